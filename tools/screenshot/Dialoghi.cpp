// The shared file dialog, as an export of a statistics grid opens it.
#include <QApplication>
#include <QTimer>

#include "core/program/Programma.h"
#include "gui/app/Dialoghi.h"
#include "gui/program/Quintastella.h"
#include "screenshot/Foto.h"

namespace {

void Fotografa(ContestoFoto& c) {
    Programma& p = c.programma;
    const std::string prima = p.PercorsoScelto;
    // Looked for until it shows: the dialog may take a few turns of the event loop to open.
    auto* attesa = new QTimer;
    QObject::connect(attesa, &QTimer::timeout, attesa, [attesa] {
        QWidget* dialogo = QApplication::activeModalWidget();
        if (!dialogo || dialogo->objectName() != "DialogoFile") return;
        attesa->stop();
        attesa->deleteLater();
        Salva(dialogo, "DialogoFile");
        dialogo->close();
    });
    attesa->start(10);
    ScegliFile(p, &c.principale, 2, "Salva ", QString::fromStdString(p.Sistema.NomeSistema), "File testo (*.txt)",
               QString::fromStdString(p.Cartella.string()));
    p.PercorsoScelto = prima;
}

static RegistraFoto registra("dialoghi", Fotografa);

}  // namespace
