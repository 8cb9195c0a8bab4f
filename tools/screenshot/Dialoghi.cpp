// The shared file dialog, as an export of a statistics grid opens it.
#include <QApplication>
#include <QTimer>

#include "core/program/Programma.h"
#include "gui/app/Dialoghi.h"
#include "gui/app/Quintastella.h"
#include "screenshot/Foto.h"

namespace {

void Fotografa(ContestoFoto& c) {
    Programma& p = c.programma;
    const std::string prima = p.PercorsoScelto;
    QTimer::singleShot(0, [] {
        if (QWidget* dialogo = QApplication::activeModalWidget()) {
            Salva(dialogo, "DialogoFile");
            dialogo->close();
        }
    });
    ScegliFile(p, &c.principale, 2, "Salva ", QString::fromStdString(p.Sistema.NomeSistema), "File testo (*.txt)",
               QString::fromStdString(p.Cartella.string()));
    p.PercorsoScelto = prima;
}

static RegistraFoto registra("dialoghi", Fotografa);

}  // namespace
