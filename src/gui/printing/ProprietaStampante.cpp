#include "gui/printing/ProprietaStampante.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QWidget>

#include "core/app/Avvisi.h"
#include "core/program/Programma.h"
#include "gui/app/Geometria.h"
#include "gui/printing/Stampanti.h"

bool ApriProprietaStampante(Programma& p, Domande& d, QWidget* proprietario, const std::string& nomeDispositivo) {
    const QString nome = QString::fromStdString(nomeDispositivo).trimmed();
    if (nome.isEmpty() || !ElencoStampanti().contains(nome)) return false;
    QPrinter stampante(QPrinter::HighResolution);
    ConfiguraQPrinter(p, stampante, nome);
    // The set-up shows the margins the printouts use, in millimetres.
    QPageLayout usata = stampante.pageLayout();
    usata.setUnits(QPageLayout::Millimeter);
    usata.setMargins(MarginiUsati(usata));
    stampante.setPageLayout(usata);
    QPageSetupDialog dialogo(&stampante, proprietario);
    dialogo.setObjectName("ProprietaStampante");
    dialogo.setWindowModality(Qt::ApplicationModal);
    // Centred on the window it serves, frame and all (the toolkit's own
    // placing leaves it a title bar higher).
    CentraSullaFinestraServita(&dialogo, proprietario);
    // The set-up of a printer of the print server starts its margin fields at
    // 0 whatever the printer's layout: they are given the margins used, in the
    // unit it shows.
    const auto* unita = dialogo.findChild<QComboBox*>("unitCombo");
    const QVariant scelta = unita ? unita->currentData() : QVariant();
    const QMarginsF margini =
        usata.margins(scelta.isValid() ? qvariant_cast<QPageLayout::Unit>(scelta) : QPageLayout::Millimeter);
    const std::pair<const char*, double> campi[] = {{"leftMargin", margini.left()},
                                                    {"topMargin", margini.top()},
                                                    {"rightMargin", margini.right()},
                                                    {"bottomMargin", margini.bottom()}};
    for (const auto& [nome, valore] : campi)
        if (auto* campo = dialogo.findChild<QDoubleSpinBox*>(nome)) campo->setValue(valore);
    // Every printout is portrait, and pages per sheet are never kept: neither is offered.
    for (const char* voce : {"groupBox_3", "portrait", "landscape", "reverseLandscape", "reversePortrait",
                             "pagesPerSheetButtonGroup"})
        if (auto* w = dialogo.findChild<QWidget*>(voce)) w->hide();
    if (dialogo.exec() != QDialog::Accepted) return false;
    if (!TieniPaginaStampante(p, nome, stampante.pageLayout()))
        d.Avviso(NuovoErrore("Errore:", {"", "Impostazione della pagina non salvata:",
                                         "vale fino alla chiusura del programma.", "(nebu/pagine.txt)"}));
    return true;
}
