#include "gui/app/TastoPremuto.h"

#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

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
        if (tipo != QEvent::ShortcutOverride && tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) return false;
        if (e == ultimo_ && tipo == tipoUltimo_ && primo_ && w->isAncestorOf(primo_)) return false;
        ultimo_ = e;
        tipoUltimo_ = tipo;
        primo_ = w;
        auto* k = static_cast<QKeyEvent*>(e);
        switch (tipo) {
        case QEvent::ShortcutOverride:
            // A shortcut may take this press: it reaches no widget then.
            premuti_.remove(k->key());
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
