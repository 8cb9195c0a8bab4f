/*
 * Runs a modal choice of printer ahead of the page set-up: the name picked in the dialog is passed
 * to ApriProprietaStampante, and leaving the dialog in another way opens nothing.
 */
#include "gui/printing/ImpostaStampante.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/program/Programma.h"
#include "gui/app/Geometria.h"
#include "gui/printing/ProprietaStampante.h"
#include "gui/printing/Stampanti.h"

void ImpostaStampante(Programma& p, Domande& d, QWidget* proprietario) {
    QDialog scelta(proprietario);
    scelta.setObjectName("ImpostaStampante");
    scelta.setWindowTitle("Imposta stampa");
    auto* layout = new QVBoxLayout(&scelta);
    layout->addWidget(new QLabel("Stampante:", &scelta));
    auto* stampanti = new QComboBox(&scelta);
    stampanti->setObjectName("Combo1");
    stampanti->addItems(ElencoStampanti());
    // The list is not editable, so a name it does not hold changes nothing and the first printer
    // stays selected.
    stampanti->setCurrentText(StampanteCorrente(p));
    layout->addWidget(stampanti);
    auto* pulsanti = new QDialogButtonBox(&scelta);
    auto* imposta = pulsanti->addButton("Imposta pagina", QDialogButtonBox::AcceptRole);
    imposta->setObjectName("ImpostaPagina");
    pulsanti->addButton("Annulla", QDialogButtonBox::RejectRole)->setObjectName("Annulla");
    QObject::connect(pulsanti, &QDialogButtonBox::accepted, &scelta, &QDialog::accept);
    QObject::connect(pulsanti, &QDialogButtonBox::rejected, &scelta, &QDialog::reject);
    layout->addWidget(pulsanti);
    AllargaPerTitolo(&scelta);
    if (scelta.exec() != QDialog::Accepted) return;
    // The name is read after exec has returned but before `scelta` goes out of scope and deletes
    // the list with it.
    ApriProprietaStampante(p, d, proprietario, stampanti->currentText().toStdString());
}
