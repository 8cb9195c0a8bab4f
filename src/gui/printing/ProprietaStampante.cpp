#include "gui/printing/ProprietaStampante.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QWidget>

#include "core/app/Avvisi.h"
#include "core/program/Programma.h"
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
