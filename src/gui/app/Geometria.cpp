#include "gui/app/Geometria.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOption>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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

// Centres a window over its owner when it is first shown, once its size is
// known: a top-level window over the window that owns it (or the active one),
// wholly on its screen; a child of the MDI area within the area.  A window
// that its opener placed meanwhile keeps that place.
class CentraAllaPrimaApertura : public QObject {
public:
    explicit CentraAllaPrimaApertura(QWidget* finestra) : QObject(finestra), cornice_(Cornice(finestra)) {
        // From here on a move means the opener placed the window itself (the
        // dialogs' own centring clears the mark again).
        Cornice(finestra)->setAttribute(Qt::WA_Moved, false);
        finestra->installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            auto* finestra = static_cast<QWidget*>(o);
            // A frame of its own given since (a child of the MDI area) is no placing.
            const QWidget* cornice = Cornice(finestra);
            if (cornice != cornice_ || !cornice->testAttribute(Qt::WA_Moved)) CentraSulProprietario(finestra);
            finestra->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    const QWidget* cornice_;
};

// A window manager frames a top-level window only once it is shown.  Until
// then Qt cannot tell the frame from the window's inside, and the window
// manager places the inside where the frame was asked for: the window would
// open lower by its title bar (and in by its border) at every opening.  Once
// the frame is known, this puts the frame where it was asked for.  The inside
// does not move when the frame comes, so no event tells: the frame is looked
// at for a short while after the showing.  A window with no frame (offscreen,
// or a manager that draws none) is left where it is.
class PosaLaCornice : public QObject {
public:
    PosaLaCornice(QWidget* finestra, QPoint voluto) : QObject(finestra), finestra_(finestra), voluto_(voluto) {
        finestra->installEventFilter(this);
        sguardo_.setInterval(20);
        connect(&sguardo_, &QTimer::timeout, this, &PosaLaCornice::Guarda);
    }

    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            finestra_->removeEventFilter(this);
            sguardo_.start();
        }
        return false;
    }

private:
    void Guarda() {
        const QWindow* w = finestra_->windowHandle();
        const bool incorniciata = finestra_->isVisible() && w && !w->frameMargins().isNull();
        if (!incorniciata && finestra_->isVisible() && ++sguardi_ < 100) return;
        sguardo_.stop();
        if (incorniciata && w->framePosition() != voluto_) finestra_->windowHandle()->setFramePosition(voluto_);
        deleteLater();
    }

    QWidget* finestra_;
    QPoint voluto_;
    QTimer sguardo_;
    int sguardi_ = 0;
};

}  // namespace

QPoint EntroArea(const QRect& cornice, const QRect& area) {
    // The right and bottom edges first, then the top-left corner, which wins
    // for a window larger than the area.
    const int x = std::max(area.left(), std::min(cornice.x(), area.right() + 1 - cornice.width()));
    const int y = std::max(area.top(), std::min(cornice.y(), area.bottom() + 1 - cornice.height()));
    return QPoint(x, y);
}

void CentraSulProprietario(QWidget* finestra) {
    QWidget* cornice = Cornice(finestra);
    if (auto* sotto = qobject_cast<QMdiSubWindow*>(cornice)) {
        QWidget* area = sotto->mdiArea() ? sotto->mdiArea()->viewport() : sotto->parentWidget();
        if (!area) return;
        const QSize d = sotto->size();
        const int x = std::max(0, (area->width() - d.width()) / 2);
        const int y = std::max(0, (area->height() - d.height()) / 2);
        sotto->move(x, y);
        return;
    }
    QWidget* proprietario = finestra->parentWidget() ? finestra->parentWidget()->window() : QApplication::activeWindow();
    if (proprietario == finestra) proprietario = nullptr;
    const QScreen* schermo = proprietario ? proprietario->screen() : finestra->screen();
    if (!schermo) schermo = QGuiApplication::primaryScreen();
    if (!schermo) return;
    const QRect utile = schermo->availableGeometry();
    const QRect sopra = proprietario && proprietario->isVisible() ? proprietario->frameGeometry() : utile;
    const QSize d = finestra->frameGeometry().size();
    QPoint angolo = sopra.center() - QPoint(d.width() / 2, d.height() / 2);
    finestra->move(EntroArea(QRect(angolo, d), utile));
}

void PrendiPosizione(QWidget* finestra, const ImpostazioniShell& imp, int slot) {
    if (slot < 1 || slot + 1 >= static_cast<int>(imp.PosizioniFinestre.size())) return;
    const QSize schermo = SchermoTwip(finestra);
    const int32_t left = imp.PosizioniFinestre[slot];
    const int32_t top = imp.PosizioniFinestre[slot + 1];
    // Both slots 0: no position was ever kept; the window opens over its owner.
    if (left == 0 && top == 0) {
        if (finestra->isVisible())
            CentraSulProprietario(finestra);
        else
            new CentraAllaPrimaApertura(finestra);
        return;
    }
    if (!PosizioneValida(left, top, schermo.width(), schermo.height())) return;
    QWidget* cornice = Cornice(finestra);
    const QPoint voluto(DaTwip(left), DaTwip(top));
    cornice->move(voluto);
    if (cornice->isWindow() && !cornice->isVisible()) new PosaLaCornice(cornice, voluto);
}

void SalvaPosizione(const QWidget* finestra, ImpostazioniShell& imp, int slot) {
    if (slot < 1 || slot + 1 >= static_cast<int>(imp.PosizioniFinestre.size())) return;
    const QSize schermo = SchermoTwip(finestra);
    // The frame as the window system has it now: the widget's own idea of its
    // frame may be older than the frame a window manager gave it.
    const QWidget* cornice = Cornice(const_cast<QWidget*>(finestra));
    const QPoint pos = cornice->isWindow() && cornice->windowHandle() ? cornice->windowHandle()->framePosition()
                                                                      : cornice->pos();
    const int32_t left = ATwip(pos.x());
    const int32_t top = ATwip(pos.y());
    if (!PosizioneValida(left, top, schermo.width(), schermo.height())) return;
    imp.PosizioniFinestre[slot] = left;
    imp.PosizioniFinestre[slot + 1] = top;
}

int LarghezzaComboPerVoci(QComboBox* combo, int minima) {
    combo->ensurePolished();
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    opt.frame = combo->hasFrame();
    opt.rect = QRect(0, 0, minima, std::max(combo->height(), combo->minimumHeight()));
    const QRect campo = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    const int intorno = minima - campo.width();
    int voce = 0;
    // The field draws its text a pixel in from each side.
    for (int i = 0; i < combo->count(); ++i) voce = std::max(voce, combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + 2);
    return std::max(minima, voce + intorno);
}

int LarghezzaPulsantePerTesto(QPushButton* pulsante, int minima) {
    pulsante->ensurePolished();
    QStyleOptionButton opt;
    opt.initFrom(pulsante);
    opt.text = pulsante->text();
    if (pulsante->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
    // The style's room around a text, measured on a text wide enough to pass any minimum width.
    const QSize largo(1000, pulsante->fontMetrics().height());
    const int intorno = pulsante->style()->sizeFromContents(QStyle::CT_PushButton, &opt, largo, pulsante).width() - largo.width();
    const QString testo = QString(pulsante->text()).remove(QRegularExpression("&(?!&)"));
    return std::max(minima, pulsante->fontMetrics().horizontalAdvance(testo) + intorno);
}

int LarghezzaTitolo(const QWidget* finestra) {
    QFont f = QApplication::font("QMdiSubWindowTitleBar");
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(finestra->windowTitle());
}

int IngombroTitolo(const QWidget* finestra) {
    const QStyle* s = finestra->style();
    const int pulsante = std::max(s->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, finestra), 28);
    const int bordo = std::max(s->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, finestra), 4);
    const bool fissa = finestra->minimumSize() == finestra->maximumSize() ||
                       (finestra->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    int pulsanti = fissa ? 2 : 3;
    if (finestra->windowFlags() & Qt::WindowContextHelpButtonHint) ++pulsanti;
    const int icona = s->pixelMetric(QStyle::PM_SmallIconSize, nullptr, finestra) + 12;
    return 2 * bordo + icona + pulsanti * pulsante;
}

void AllargaPerTitolo(QWidget* finestra) {
    const int serve = LarghezzaTitolo(finestra) + IngombroTitolo(finestra);
    if (finestra->minimumWidth() == finestra->maximumWidth()) {
        if (finestra->width() < serve) finestra->setFixedWidth(serve);
    } else if (finestra->minimumWidth() < serve) {
        finestra->setMinimumWidth(serve);
    }
}
