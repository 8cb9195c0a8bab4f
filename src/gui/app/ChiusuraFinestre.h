// The one way a window of the program closes, whatever asked for it: its
// own button ("Chiudi", " OK"...), Escape, or the close box of its frame.
#pragma once

#include <QList>
#include <QPointer>

class QMdiSubWindow;
class QWidget;

// The frame the main window gave `finestra` (Quintastella::MostraFiglia);
// null for a window on its own, such as a modal dialog.
QMdiSubWindow* CorniceFiglia(const QWidget* finestra);

// Closes `finestra` as the close box of its frame does.  A child of the main
// window closes its frame: the frame asks the window first (its closeEvent
// may refuse, or put the closing off: a computation still running, a save
// question answered "Annulla") and, once the window agrees, goes with it, so
// that no empty titled frame stays behind.  A window on its own closes
// itself the same way (a dialog through its reject path).  A window stays
// while a modal dialog of its own (or of a dialog it opened) is open.  True
// when the window closed.
bool ChiudiFinestra(QWidget* finestra);

// A window that holds work the user may want kept (a changed design, the
// viewer's columns, a drawing, a schema, the draws, a calibration, the
// customers and their sheet) answers "may I close?" without closing.  Its
// question is its own: "Sì" saves at once, "No" agrees that the work goes
// with the window (nothing is dropped before the window really closes),
// "Annulla" or a closed box refuses.  Its
// close path (done or closeEvent, which ChiudiFinestra and every other way
// reach) closes only with the answer of ChiusuraConsentita, so the exit can
// ask every window first (AssensoDiTutte) and close them after: the answer a
// window gave the exit holds for the close that follows, and is taken back
// when the exit is called off.
class AssensoChiusura {
public:
    virtual ~AssensoChiusura() = default;
    // While the window's own computation runs (a load, a count) a close
    // asked only stops it; the window closes by itself once it has stopped.
    virtual bool Occupata() const { return false; }
    // The exit's question, before anything closes: true when the window may
    // close.  Asked once; the answer holds until the window closes or
    // RitiraAssenso.
    bool AssensoAnticipato();
    // The exit was called off: the answer is forgotten, the work still held,
    // and the next closing asks again.
    void RitiraAssenso() { assenso_ = false; }

protected:
    // For the window's close path: true when it may close now, asked unless
    // the exit asked already.  The answer is spent: a window shown again asks
    // at its next closing.
    bool ChiusuraConsentita();
    // The window's question (above).  Closes nothing and drops nothing.  A
    // window that holds no work (only a count to stop) agrees.
    virtual bool ChiediAssenso() { return true; }

private:
    bool assenso_ = false;
};

// The windows of the program, each asked in turn (AssensoAnticipato) until
// one refuses; then every answer given is taken back (RitiraAssenso), so that
// the program stays as it was.  A window that holds no work agrees.  True
// when every window agreed.
bool AssensoDiTutte(const QList<QPointer<QWidget>>& finestre);
// Takes back the answers of the windows (an exit called off after them).
void RitiraAssensi(const QList<QPointer<QWidget>>& finestre);
// The windows whose computation runs (AssensoChiusura::Occupata).
QList<QPointer<QWidget>> FinestreOccupate(const QList<QPointer<QWidget>>& finestre);
