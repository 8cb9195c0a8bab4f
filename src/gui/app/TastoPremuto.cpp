#include "gui/app/TastoPremuto.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* ProprietaTabellone = "qs_tabelloneDiGioco";

// True when `w`, or a widget between it and `fino` (excluded), is a board of the play.
bool SulTabellone(const QWidget* w, const QWidget* fino) {
    for (; w && w != fino; w = w->parentWidget())
        if (w->property(ProprietaTabellone).toBool()) return true;
    return false;
}

// True when what a shortcut goes to lies outside the open modal dialog: a
// widget, an action through the widgets that show it (none: it stays), a
// shortcut object through the widget that owns it.
bool SottoUnaModale(QObject* o) {
    if (auto* azione = qobject_cast<QAction*>(o)) {
        bool mostrata = false;
        for (QObject* dove : azione->associatedObjects()) {
            auto* w = qobject_cast<QWidget*>(dove);
            if (!w) continue;
            if (!FuoriDallaModale(w)) return false;
            mostrata = true;
        }
        return mostrata;
    }
    while (o && !o->isWidgetType()) o = o->parent();
    return o && FuoriDallaModale(static_cast<QWidget*>(o));
}

// Sees every key event of the application before its widgets do.  An event
// goes to the focus widget first and then up its parents: only its first
// widget counts.
class Pressioni : public QObject {
public:
    using QObject::QObject;

    bool Valido(const QKeyEvent* k) const { return k == ultimo_ && rilascioValido_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type tipo = e->type();
        // A key pressed while a modal dialog is open belongs to the dialog; the
        // window system may still deliver it to a window the dialog blocks
        // (the one a window manager left active), whose shortcuts would fire:
        // the Escape of a closing button would close the window under the dialog.
        if (tipo == QEvent::Shortcut) return SottoUnaModale(o);
        if (tipo != QEvent::ShortcutOverride && tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // Return and Enter that a board of the play left unused go no further:
        // its window's default button is not theirs to press.
        if (e == ultimo_ && tipo == tipoUltimo_ && primo_ && w->isAncestorOf(primo_))
            return tipo == QEvent::KeyPress && TastoInvio(k) && SulTabellone(primo_, w);
        ultimo_ = e;
        tipoUltimo_ = tipo;
        primo_ = w;
        switch (tipo) {
        case QEvent::ShortcutOverride:
            // A shortcut may take this press: it reaches no widget then.  On a
            // board of the play no shortcut takes Return or Enter.
            premuti_.remove(k->key());
            if (TastoInvio(k) && SulTabellone(w, nullptr)) {
                k->accept();
                return true;
            }
            break;
        case QEvent::KeyPress: premuti_.insert(k->key(), w); break;
        default:
            rilascioValido_ = false;
            if (k->isAutoRepeat()) break;
            rilascioValido_ = premuti_.value(k->key()) == w;
            premuti_.remove(k->key());
            break;
        }
        return false;
    }

private:
    QHash<int, QPointer<QWidget>> premuti_;
    const QEvent* ultimo_ = nullptr;
    QEvent::Type tipoUltimo_ = QEvent::None;
    QPointer<QWidget> primo_;
    bool rilascioValido_ = false;
};

Pressioni* pressioni = nullptr;

void SeguiPressioni() {
    pressioni = new Pressioni(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(pressioni);
    QObject::connect(pressioni, &QObject::destroyed, [] { pressioni = nullptr; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(SeguiPressioni)

bool RilascioDelTastoPremuto(const QKeyEvent* rilascio) {
    return rilascio->type() == QEvent::KeyRelease && pressioni && pressioni->Valido(rilascio);
}

bool FuoriDallaModale(const QWidget* w) {
    const QWidget* modale = QApplication::activeModalWidget();
    if (!modale || !w) return false;
    // The dialog and the windows it opened are its own.
    for (const QObject* o = w->window(); o; o = o->parent())
        if (o == modale) return false;
    return true;
}

bool SoloModificatore(const QKeyEvent* k) {
    switch (k->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_unknown:
    case 0: return true;
    default: return false;
    }
}

bool ScorciatoiaDellaFinestra(const QKeyEvent* k, const QWidget* w) {
    if (!w || SoloModificatore(k)) return false;
    const QKeySequence premuto(k->keyCombination());
    const auto legato = [&premuto](const QList<QKeySequence>& sequenze) {
        return std::any_of(sequenze.begin(), sequenze.end(), [&premuto](const QKeySequence& s) {
            return premuto.matches(s) == QKeySequence::ExactMatch;
        });
    };
    const QWidget* finestra = w->window();
    QList<QAction*> azioni = finestra->findChildren<QAction*>();
    azioni += finestra->actions();
    for (const QAction* a : azioni)
        if (legato(a->shortcuts())) return true;
    for (const QShortcut* s : finestra->findChildren<QShortcut*>())
        if (legato(s->keys())) return true;
    return false;
}

bool TastoConModificatore(const QKeyEvent* k) {
    return k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

bool TastoInvio(const QKeyEvent* k) {
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !TastoConModificatore(k);
}

bool TastoDiGioco(const QKeyEvent* k) {
    if (TastoConModificatore(k) || SoloModificatore(k)) return false;
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Delete: return true;
    // Escape is the first of the keys that type no character: Tab, the
    // function and navigation keys, Insert, the Menu key...
    default: return k->key() < Qt::Key_Escape;
    }
}

void TabelloneDiGioco(QWidget* tabellone) { tabellone->setProperty(ProprietaTabellone, true); }

void PulsantiSenzaInvio(QWidget* finestra) {
    for (QPushButton* b : finestra->findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}
