#include "gui/app/Geometria.h"

#include <QScreen>
#include <QWidget>

#include "core/app/Impostazioni.h"

namespace {

// The screen size in twips: the screen the window is on, or the primary one.
QSize SchermoTwip(const QWidget* finestra) {
    const QScreen* schermo = finestra->screen();
    const QSize s = schermo ? schermo->geometry().size() : QSize(1024, 768);
    return QSize(ATwip(s.width()), ATwip(s.height()));
}

QWidget* Cornice(QWidget* finestra) {
    // A child of an MDI area is moved by its sub-window frame.
    QWidget* p = finestra->parentWidget();
    return (p && p->inherits("QMdiSubWindow")) ? p : finestra;
}

}  // namespace

void PrendiPosizione(QWidget* finestra, const ImpostazioniShell& imp, int slot) {
    if (slot < 1 || slot + 1 >= static_cast<int>(imp.PosizioniFinestre.size())) return;
    const QSize schermo = SchermoTwip(finestra);
    const int32_t left = imp.PosizioniFinestre[slot];
    const int32_t top = imp.PosizioniFinestre[slot + 1];
    if (PosizioneValida(left, top, schermo.width(), schermo.height()))
        Cornice(finestra)->move(DaTwip(left), DaTwip(top));
}

void SalvaPosizione(const QWidget* finestra, ImpostazioniShell& imp, int slot) {
    if (slot < 1 || slot + 1 >= static_cast<int>(imp.PosizioniFinestre.size())) return;
    const QSize schermo = SchermoTwip(finestra);
    const QPoint pos = Cornice(const_cast<QWidget*>(finestra))->pos();
    const int32_t left = ATwip(pos.x());
    const int32_t top = ATwip(pos.y());
    if (!PosizioneValida(left, top, schermo.width(), schermo.height())) return;
    imp.PosizioniFinestre[slot] = left;
    imp.PosizioniFinestre[slot + 1] = top;
}
