#include "gui/printing/ProprietaStampante.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QWidget>

#include "core/app/Avvisi.h"
#include "core/program/Programma.h"
#include "gui/printing/Stampanti.h"

void ApriProprietaStampante(Programma& p, Domande& d, QWidget* proprietario, const std::string& nomeDispositivo) {
    const QString nome = QString::fromStdString(nomeDispositivo).trimmed();
    if (nome.isEmpty() || !ElencoStampanti().contains(nome)) return;
    QPrinter stampante(QPrinter::HighResolution);
    ConfiguraQPrinter(p, stampante, nome);
    QPageSetupDialog dialogo(&stampante, proprietario);
    dialogo.setObjectName("ProprietaStampante");
    dialogo.setWindowModality(Qt::ApplicationModal);
    // Every printout is portrait: the orientation is not the user's to choose.
    for (const char* voce : {"portrait", "landscape", "reverseLandscape", "reversePortrait"})
        if (auto* w = dialogo.findChild<QWidget*>(voce)) w->setEnabled(false);
    if (dialogo.exec() != QDialog::Accepted) return;
    if (!TieniPaginaStampante(p, nome, stampante.pageLayout()))
        d.Avviso(NuovoMessaggio(ModoAvvisoOk, "Errore:",
                                {"", "Impostazione della pagina non salvata:", "vale fino alla chiusura del programma.",
                                 "(nebu/pagine.txt)"}));
}
