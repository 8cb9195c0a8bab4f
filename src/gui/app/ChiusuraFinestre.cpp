#include "gui/app/ChiusuraFinestre.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QWidget>

QMdiSubWindow* CorniceFiglia(const QWidget* finestra) {
    return finestra ? qobject_cast<QMdiSubWindow*>(finestra->parentWidget()) : nullptr;
}

bool ChiudiFinestra(QWidget* finestra) {
    if (!finestra) return false;
    // A modal dialog of the window's own (a preview, a page set-up opened from
    // it, a question, a file dialog) runs its loop inside the window's code,
    // over objects the window owns: the window stays until it is answered.
    // A modal window itself, with nothing open over it, closes.
    if (const QWidget* modale = QApplication::activeModalWidget(); modale != finestra)
        for (const QObject* o = modale; o; o = o->parent())
            if (o == finestra) return false;
    // The frame's close event closes the window inside it first, and is
    // refused when the window refuses.
    if (QMdiSubWindow* cornice = CorniceFiglia(finestra)) return cornice->close();
    return finestra->close();
}

bool AssensoChiusura::AssensoAnticipato() {
    if (!assenso_) assenso_ = ChiediAssenso();
    return assenso_;
}

bool AssensoChiusura::ChiusuraConsentita() {
    const bool consentita = assenso_ || ChiediAssenso();
    assenso_ = false;
    return consentita;
}

bool AssensoDiTutte(const QList<QPointer<QWidget>>& finestre) {
    for (const QPointer<QWidget>& w : finestre) {
        auto* a = dynamic_cast<AssensoChiusura*>(w.data());
        if (a && !a->AssensoAnticipato()) {
            RitiraAssensi(finestre);
            return false;
        }
    }
    return true;
}

void RitiraAssensi(const QList<QPointer<QWidget>>& finestre) {
    for (const QPointer<QWidget>& w : finestre)
        if (auto* a = dynamic_cast<AssensoChiusura*>(w.data())) a->RitiraAssenso();
}

QList<QPointer<QWidget>> FinestreOccupate(const QList<QPointer<QWidget>>& finestre) {
    QList<QPointer<QWidget>> occupate;
    for (const QPointer<QWidget>& w : finestre)
        if (auto* a = dynamic_cast<const AssensoChiusura*>(w.data()); a && a->Occupata()) occupate.append(w);
    return occupate;
}
