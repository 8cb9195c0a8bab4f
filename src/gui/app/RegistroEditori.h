// The registry of the condition editors and tool windows: each editor's own
// hook-up registers the command that opens its window, by window name; the
// conditions overview, the "&Condizioni" menu, the distributions window and
// the windows that open a condition by id open it through here.  A window
// not registered yet opens nothing, and the places that would open it stay
// disabled.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class FinestraPrincipale;
struct Programma;

class RegistroEditori : public QObject {
    Q_OBJECT
public:
    explicit RegistroEditori(FinestraPrincipale& finestra);

    // `apri` shows the window (modally for an editor); TipoCondizione and
    // StopRicalcolo are already set when it runs.
    void Registra(const QString& finestra, std::function<void()> apri);
    bool Presente(const QString& finestra) const { return apri_.contains(finestra); }

    // StopRicalcolo = 0, TipoCondizione = `tipo` (unless TipoInvariato), then
    // the window.  False when none is registered, and while a development or
    // a live recount runs: a window opened then would hold the suspended run
    // until it closed, and could not close while the run it suspends counts.
    bool Apri(const QString& finestra, int tipo);
    // The editor of condition `id` (or of a pseudo-id), on the kind of that id.
    bool ApriPerId(int id);

signals:
    void Registrato(const QString& finestra);

private:
    FinestraPrincipale& f_;
    QHash<QString, std::function<void()>> apri_;
};

// Whether a window may open now: no development and no live recount running.
bool AperturaPermessa(const Programma& p);

// The main window's registry (created at the first call).
RegistroEditori& Registro(FinestraPrincipale& finestra);
