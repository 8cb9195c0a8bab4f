#include "gui/printing/ProprietaStampante.h"

#include <QPageSetupDialog>
#include <QPrinter>

#include "gui/printing/Stampanti.h"

void ApriProprietaStampante(const Programma& p, QWidget* proprietario, const std::string& nomeDispositivo) {
    const QString nome = QString::fromStdString(nomeDispositivo).trimmed();
    if (nome.isEmpty() || !ElencoStampanti().contains(nome)) return;
    QPrinter stampante(QPrinter::HighResolution);
    ConfiguraQPrinter(p, stampante, nome);
    QPageSetupDialog dialogo(&stampante, proprietario);
    dialogo.setObjectName("ProprietaStampante");
    dialogo.setWindowModality(Qt::ApplicationModal);
    dialogo.exec();
}
