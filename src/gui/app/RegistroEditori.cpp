/*
 * Maps window names to the commands that open them, and creates itself on first use as a child of
 * the main window. Registra stores a command; Apri and ApriPerId run it if the program's state
 * permits.
 */
#include "gui/app/RegistroEditori.h"

#include <QWidget>

#include "core/program/Programma.h"
#include "core/conditions/MappaCondizioni.h"
#include "gui/app/FinestraPrincipale.h"

RegistroEditori::RegistroEditori(FinestraPrincipale& finestra) : QObject(finestra.Finestra()), f_(finestra) {
    setObjectName("RegistroEditori");
}

void RegistroEditori::Registra(const QString& finestra, std::function<void()> apri) {
    apri_[finestra] = std::move(apri);
    // Emitted after storing, so a listener can call Apri at once.
    emit Registrato(finestra);
}

bool RegistroEditori::Apri(const QString& finestra, int tipo) {
    const auto it = apri_.constFind(finestra);
    if (it == apri_.constEnd()) return false;
    Programma& p = f_.Stato();
    // Checked before any state changes, so a refused opening leaves StopRicalcolo and the chosen
    // type untouched.
    if (!AperturaPermessa(p)) return false;
    p.StopRicalcolo = 0;
    if (tipo != TipoInvariato) p.Editori.TipoScelto(tipo);
    // A copy: the window may register or replace commands while it is open.
    const std::function<void()> apri = it.value();
    apri();
    return true;
}

bool RegistroEditori::ApriPerId(int id) {
    const auto e = EditoreDellaCondizione(id);
    if (!e) return false;
    // The length is passed explicitly, so the name needs no terminating null.
    return Apri(QString::fromLatin1(e->Finestra.data(), static_cast<int>(e->Finestra.size())), e->Tipo);
}

bool AperturaPermessa(const Programma& p) { return !p.SviluppoInCorso && !p.RicalcoloInCorso; }

RegistroEditori& Registro(FinestraPrincipale& finestra) {
    // Found by the object name the constructor sets; changing it in one place only would create a
    // new registry at every call.
    if (auto* r = finestra.Finestra()->findChild<RegistroEditori*>("RegistroEditori", Qt::FindDirectChildrenOnly)) return *r;
    return *new RegistroEditori(finestra);
}
