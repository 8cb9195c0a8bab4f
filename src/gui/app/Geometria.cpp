#include "gui/app/Geometria.h"

#include <functional>
#include <tuple>
#include <utility>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QMainWindow>
#include <QPointer>
#include <QResizeEvent>
#include <QSet>
#include <QHeaderView>
#include <QLayout>
#include <QStyleOption>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "core/app/Impostazioni.h"
#include "core/program/PosizioniFinestre.h"

namespace {

// The screen size in twips: the screen the window is on, or the primary one.
QSize SchermoTwip(const QWidget* finestra) {
    const QScreen* schermo = finestra->screen();
    const QSize s = schermo ? schermo->geometry().size() : QSize(1024, 768);
    return QSize(ATwip(s.width()), ATwip(s.height()));
}

// The kept position a window not yet framed by the main window's area takes there.
constexpr const char* PosizioneTenuta = "PosizioneTenuta";

QWidget* Cornice(QWidget* finestra) {
    // A child of an MDI area is moved by its sub-window frame.
    QWidget* p = finestra->parentWidget();
    return (p && p->inherits("QMdiSubWindow")) ? p : finestra;
}

// Centres a window over its owner when it is first shown, once its size is
// known: a top-level window over the window that owns it (or the active one),
// wholly on its screen; a child of the MDI area within the area.  A window
// that its opener placed meanwhile keeps that place.
class CentraAllaMostra : public QObject {
public:
    explicit CentraAllaMostra(QWidget* finestra) : QObject(finestra), cornice_(Cornice(finestra)) {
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

// The available area of the screen a top-level window is on (or of the
// primary screen).
QRect SchermoUtile(const QWidget* finestra) {
    const QScreen* schermo = finestra->screen();
    if (!schermo) schermo = QGuiApplication::primaryScreen();
    return schermo ? schermo->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The top-left that puts a top-level window's frame `cornice` wholly on the
// available screen area, moved as little as needed.
QPoint SulloSchermo(const QWidget* finestra, const QRect& cornice) { return EntroArea(cornice, SchermoUtile(finestra)); }

// The frame margins a window manager gives the program's windows, as the
// window's owner (else the active window, else any window shown) has them;
// none where no window has a frame.
QMargins MarginiNoti(const QWidget* finestra) {
    QList<const QWidget*> candidati;
    if (finestra->parentWidget()) candidati << finestra->parentWidget()->window();
    candidati << QApplication::activeWindow();
    for (const QWidget* w : QApplication::topLevelWidgets()) candidati << w;
    for (const QWidget* w : candidati) {
        if (!w || w == finestra || !w->isVisible() || !w->windowHandle()) continue;
        const QMargins m = w->windowHandle()->frameMargins();
        if (!m.isNull()) return m;
    }
    return {};
}

// The frame a window being shown will get, while its own is not known yet;
// none where the window system knows it, for a window that asks for none, or
// where no window has one.
QMargins CorniceInArrivo(const QWidget* cornice) {
    const QWindow* w = cornice->isWindow() ? cornice->windowHandle() : nullptr;
    const Qt::WindowType tipo = cornice->windowType();
    const bool senza = (cornice->windowFlags() & Qt::FramelessWindowHint) || tipo == Qt::Popup ||
                       tipo == Qt::ToolTip || tipo == Qt::SplashScreen;
    return w && !senza && w->frameMargins().isNull() ? MarginiNoti(cornice) : QMargins();
}

// A window manager tells a window's frame only some time after the window is
// shown, and no event says when: `pronta` is looked at at once, then every
// 20 ms for up to ten seconds (a manager on a busy machine takes its time),
// until it holds or `finestra` is hidden or gone; then, while `finestra` is
// still shown, `poi` runs.
void QuandoPronta(QWidget* finestra, std::function<bool()> pronta, std::function<void()> poi) {
    auto* sguardo = new QTimer(finestra);
    // Named, so that whoever waits for the window to be placed (a test) can
    // see that a look is still to come.
    sguardo->setObjectName(NomeSguardoCornice);
    sguardo->setInterval(0);
    QObject::connect(sguardo, &QTimer::timeout, sguardo,
                     [sguardo, finestra, pronta = std::move(pronta), poi = std::move(poi), volte = 0]() mutable {
                         if (finestra->isVisible() && !pronta() && ++volte < 500) {
                             sguardo->setInterval(20);
                             return;
                         }
                         sguardo->stop();
                         sguardo->deleteLater();
                         if (finestra->isVisible()) poi();
                     });
    sguardo->start();
}

// A window manager frames a top-level window only once it is shown: until
// then the window system cannot tell the frame from the inside, and the
// manager puts the INSIDE where the frame was asked for, lower by its title
// bar (and in by its border).  At the showing, a window whose own frame is
// not known yet is put inside by the frame the program's other windows have,
// so that it appears where it belongs with no jump; once the manager framed
// it (no event tells: the frame is looked at for a short while), a frame that
// still differs is put where it was asked for.  A window whose frame is
// known before it shows (offscreen) is left to the window system.
class PosaLaCornice : public QObject {
public:
    // At the showing of `cornice`, already moved to `voluto` (its frame's top-left).
    static void AllaMostra(QWidget* cornice, QPoint voluto) {
        const QMargins m = CorniceInArrivo(cornice);
        if (m.isNull()) return;
        voluto = SulloSchermo(cornice, QRect(voluto, cornice->size().grownBy(m)));
        cornice->move(voluto + QPoint(m.left(), m.top()));
        auto incorniciata = [cornice] {
            const QWindow* w = cornice->windowHandle();
            return w && w->isExposed() && !w->frameMargins().isNull();
        };
        QuandoPronta(cornice, incorniciata, [cornice, voluto, incorniciata] {
            if (!incorniciata()) return;
            // The real frame may be larger than the one foreseen.
            QWindow* w = cornice->windowHandle();
            const QPoint dove = SulloSchermo(cornice, QRect(voluto, w->frameGeometry().size()));
            if (w->framePosition() != dove) w->setFramePosition(dove);
        });
    }

    // Waits for the showing of `cornice`, moved to `voluto` before it.
    static void AllaPrimaMostra(QWidget* cornice, QPoint voluto) {
        cornice->installEventFilter(new PosaLaCornice(cornice, voluto));
    }

    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            finestra_->removeEventFilter(this);
            AllaMostra(finestra_, voluto_);
            deleteLater();
        }
        return false;
    }

private:
    PosaLaCornice(QWidget* finestra, QPoint voluto) : QObject(finestra), finestra_(finestra), voluto_(voluto) {}

    QWidget* finestra_;
    QPoint voluto_;
};

// The main window at its first showing: once the window manager framed it, a
// frame beyond the available screen is made smaller and moved onto it, once.
// A size given meanwhile that fits is kept.
class EntraAllaMostra : public QObject {
public:
    explicit EntraAllaMostra(QWidget* finestra) : QObject(finestra), finestra_(finestra) {
        finestra->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            finestra_->removeEventFilter(this);
            QWidget* f = finestra_;
            QuandoPronta(
                f, [f] { return f->windowHandle() && !f->windowHandle()->frameMargins().isNull(); },
                [f] { Entra(f); });
            deleteLater();
        }
        return false;
    }

private:
    static void Entra(QWidget* finestra) {
        if (finestra->windowState() != Qt::WindowNoState) return;
        QWindow* w = finestra->windowHandle();
        const QMargins m = w ? w->frameMargins() : QMargins();
        const QRect utile = SchermoUtile(finestra);
        const QSize entra = MisuraEntro(finestra->size(), m, utile);
        if (entra != finestra->size()) finestra->resize(entra);
        const QRect cornice(w ? w->framePosition() : finestra->pos(), entra.grownBy(m));
        const QPoint dove = EntroArea(cornice, utile);
        if (dove != cornice.topLeft()) {
            if (w)
                w->setFramePosition(dove);
            else
                finestra->move(dove);
        }
    }

    QWidget* finestra_;
};

// What of the size `intera` a window laid out by hand, its controls in
// `contenitore`, must show: on a side it fixed, no more than its controls
// reach (hidden ones too: a panel that opens later must be within reach),
// since the rest is only its border, given up where the window must be
// smaller rather than scrolled to; on a free side all of it.
QSize DaMostrare(QSize intera, const QWidget* contenitore, bool larghezzaFissa, bool altezzaFissa) {
    QRect r;
    for (const QWidget* w : contenitore->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow()) r |= w->geometry();
    return QSize(larghezzaFissa ? std::min(intera.width(), std::max(0, r.right() + 1)) : intera.width(),
                 altezzaFissa ? std::min(intera.height(), std::max(0, r.bottom() + 1)) : intera.height());
}

// The content of a window that must be smaller than it is, in a view that
// scrolls: the window's controls (and its layout, if it has one) move, as
// they stand, into one content widget of the window's whole size, shown by a
// scroll area that fills the window.  The controls keep their names, places
// and order; a control the window makes later goes into the content too.
class VistaScorrevole : public QObject {
public:
    static constexpr const char* Nome = "VistaScorrevole";

    static VistaScorrevole* Di(const QWidget* finestra) {
        return static_cast<VistaScorrevole*>(finestra->findChild<QObject*>(Nome, Qt::FindDirectChildrenOnly));
    }

    static VistaScorrevole* Avvolgi(QWidget* finestra) {
        if (VistaScorrevole* v = Di(finestra)) return v;
        return new VistaScorrevole(finestra);
    }

    // The size the window asks for; by hand, never less than its controls reach.
    void Intera(QSize chiesta) {
        if (!contenuto_->layout()) {
            const QRect r = contenuto_->childrenRect();
            chiesta = chiesta.expandedTo(QSize(r.right() + 1, r.bottom() + 1));
        }
        intera_ = chiesta;
        if (!contenuto_->layout()) contenuto_->resize(Mostrata());
    }
    QSize Intera() const { return intera_; }

    void Riempi() {
        if (!contenuto_->layout()) contenuto_->resize(Mostrata());
        vista_->setGeometry(finestra_->rect());
    }

    // The size of a content laid out by hand: on a side the window fixed, or
    // one larger than the window, what it asks where its controls reach
    // beyond the view (it scrolls there), else no more than the view shows;
    // on a free side it has room for, what the view shows, less the other
    // side's bar: the window lays its controls out by it (`AltezzaVisibile`),
    // and no bar scrolls the few pixels the other one takes, nor a border.
    QSize Mostrata() const {
        const QSize f = finestra_->size();
        const int barraO = vista_->horizontalScrollBar()->sizeHint().height();
        const int barraV = vista_->verticalScrollBar()->sizeHint().width();
        const QSize serve = DaMostrare(intera_, contenuto_, larghezzaFissa_, altezzaFissa_);
        const bool segueL = !larghezzaFissa_ && intera_.width() <= f.width();
        const bool segueA = !altezzaFissa_ && intera_.height() <= f.height();
        bool conO = !segueL && serve.width() > f.width();
        bool conV = !segueA && serve.height() > f.height();
        // One side's bar may make a content of fixed size scroll on the other.
        for (int volta = 0; volta < 2; ++volta) {
            conV = conV || (!segueA && conO && serve.height() > f.height() - barraO);
            conO = conO || (!segueL && conV && serve.width() > f.width() - barraV);
        }
        const int larghezza = f.width() - (conV ? barraV : 0), altezza = f.height() - (conO ? barraO : 0);
        return QSize(segueL ? larghezza
                     : conO ? intera_.width()
                            : std::min(intera_.width(), larghezza),
                     segueA ? altezza
                     : conV ? intera_.height()
                            : std::min(intera_.height(), altezza));
    }
    bool AMano() const { return !contenuto_->layout(); }
    // What of the size it asks the content must show (`DaMostrare`).
    QSize Serve() { return DaMostrare(intera_, contenuto_, LarghezzaFissa(), AltezzaFissa()); }

    // Whether the window fixed a side: the rule eases the limits of a fixed
    // size to fit it on the screen, and still takes it as fixed after that.
    bool AltezzaFissa() { return altezzaFissa_ |= finestra_->minimumHeight() == finestra_->maximumHeight(); }
    bool LarghezzaFissa() { return larghezzaFissa_ |= finestra_->minimumWidth() == finestra_->maximumWidth(); }
    // The least size of a content laid out by a layout (empty: laid out by hand).
    QSize Minima() const { return contenuto_->layout() ? contenuto_->minimumSizeHint() : QSize(); }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == finestra_ && e->type() == QEvent::ChildAdded) {
            // A control made later (a panel that opens) joins the content;
            // moved once it is a widget, so after its constructor.
            QPointer<QObject> figlio(static_cast<QChildEvent*>(e)->child());
            QTimer::singleShot(0, this, [this, figlio] {
                auto* w = qobject_cast<QWidget*>(figlio.data());
                if (w && w->parentWidget() == finestra_ && w != vista_ && !w->isWindow()) Sposta(w);
            });
        }
        return false;
    }

private:
    explicit VistaScorrevole(QWidget* finestra)
        : QObject(finestra), finestra_(finestra), vista_(new QScrollArea(finestra)), contenuto_(new QWidget),
          intera_(finestra->size()) {
        setObjectName(Nome);
        vista_->setObjectName("ScorrimentoFinestra");
        vista_->setFrameShape(QFrame::NoFrame);
        contenuto_->setObjectName("ContenutoFinestra");
        contenuto_->resize(intera_);
        // A layout takes its controls with it; the content then follows the
        // view down to the layout's smallest size, and scrolls below it.
        if (QLayout* disposizione = finestra->layout()) {
            contenuto_->setLayout(disposizione);
            vista_->setWidgetResizable(true);
        }
        for (QWidget* w : finestra->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != vista_ && !w->isWindow()) Sposta(w);
        // The sides the window fixed, while its limits still say so.
        AltezzaFissa();
        LarghezzaFissa();
        Intera(intera_);
        vista_->setWidget(contenuto_);
        vista_->viewport()->setAutoFillBackground(false);
        contenuto_->setAutoFillBackground(false);
        Riempi();
        vista_->show();
        finestra->installEventFilter(this);
    }

    void Sposta(QWidget* w) {
        const bool mostrato = !w->isHidden();
        w->setParent(contenuto_);
        if (mostrato) w->show();
    }

    QWidget* finestra_;
    QScrollArea* vista_;
    QWidget* contenuto_;
    QSize intera_;
    bool altezzaFissa_ = false, larghezzaFissa_ = false;
};

// The one rule of the windows' size and place: a window that opens or grows
// lies wholly on the available screen (a child of the main window within its
// area), moved as little as needed, and is made smaller, its content
// scrolling, only where it is larger than that.  The main window is the
// user's to size.
class SulloSchermoSempre : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* o, QEvent* e) override {
        if ((e->type() != QEvent::Show && e->type() != QEvent::Resize) || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::Resize && (!w->isVisible() || Occupate().contains(w))) return false;
        if (auto* sotto = qobject_cast<QMdiSubWindow*>(w)) {
            // A frame of the area takes its window's size as it shows: until
            // then what it adds to the window is not known.
            if (sotto->widget() && sotto->rect().contains(sotto->widget()->geometry())) Tieni(sotto, sotto->widget());
            if (e->type() == QEvent::Show) PoiAncora(sotto, sotto->widget());
        } else if (auto* sotto = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
            // The window in a frame of the area asks for a new size.
            if (e->type() == QEvent::Resize && sotto->widget() == w && VistaScorrevole::Di(w)) {
                VistaScorrevole::Di(w)->Intera(static_cast<QResizeEvent*>(e)->size());
                Tieni(sotto, w);
            }
        } else if (Tenuta(w)) {
            if (VistaScorrevole* v = VistaScorrevole::Di(w); v && e->type() == QEvent::Resize)
                v->Intera(static_cast<QResizeEvent*>(e)->size());
            Tieni(w, w);
            // A frame the window system tells only once the window is up.
            if (e->type() == QEvent::Show) PoiAncora(w, w);
        }
        return false;
    }

    // Once the events of the showing are done, and a top-level window once
    // the window system tells its frame (no event says when: it is looked at
    // for a short while).
    static void PoiAncora(QWidget* cornice, QWidget* finestra) {
        // Known: a frame of the area, a frame told, or none to come.
        QuandoPronta(
            cornice, [cornice] { return !cornice->isWindow() || CorniceInArrivo(cornice).isNull(); },
            [cornice, f = QPointer<QWidget>(finestra)] {
                if (f) Tieni(cornice, f);
            });
    }

    static bool Tenuta(const QWidget* w) {
        if (!w->isWindow() || qobject_cast<const QMainWindow*>(w)) return false;
        const Qt::WindowType tipo = w->windowType();
        return tipo == Qt::Window || tipo == Qt::Dialog;
    }

    // `cornice` is what moves (the window, or its frame in the area),
    // `finestra` what scrolls.
    static void Tieni(QWidget* cornice, QWidget* finestra) {
        QSet<const QWidget*>& occupate = Occupate();
        if (!finestra || occupate.contains(cornice)) return;
        QRect area;
        QRect fuori;
        if (auto* sotto = qobject_cast<QMdiSubWindow*>(cornice)) {
            if (!sotto->mdiArea()) return;
            area = sotto->mdiArea()->viewport()->rect();
            fuori = sotto->geometry();
        } else {
            area = SchermoUtile(cornice);
            // A frame still to come goes round the window where it stands:
            // the manager puts the inside where the window was asked to be.
            const QMargins m = CorniceInArrivo(cornice);
            fuori = cornice->frameGeometry().marginsAdded(m);
        }
        if (area.isEmpty()) return;
        occupate.insert(cornice);
        occupate.insert(finestra);
        // What the frame takes beyond the window inside it.
        const QSize bordo = fuori.size() - finestra->size();
        VistaScorrevole* vista = VistaScorrevole::Di(finestra);
        const QSize intera = vista ? vista->Intera() : finestra->size();
        QSize entra = (intera + bordo).boundedTo(area.size()) - bordo;
        // A window laid out by a layout first gives way down to its layout's
        // smallest size; scrolling only comes below it.  One whose controls
        // follow its size always gives way; one laid out by hand down to where
        // its controls end (beyond them is only its border).
        const QLayout* disposizione = finestra->layout();
        const bool segue = finestra->property(ProprietaSegueLaMisura).toBool();
        const bool aMano = vista ? vista->AMano() : !disposizione && !segue;
        const QSize serve = !aMano  ? intera
                            : vista ? vista->Serve()
                                    : DaMostrare(intera, finestra, finestra->minimumWidth() == finestra->maximumWidth(),
                                                 finestra->minimumHeight() == finestra->maximumHeight());
        const bool cede =
            !vista && ((disposizione && disposizione->minimumSize().boundedTo(entra) == disposizione->minimumSize()) ||
                       segue || (aMano && serve.boundedTo(entra) == serve));
        if (entra != intera && !vista && !cede) vista = VistaScorrevole::Avvolgi(finestra);
        if (vista && entra != intera) {
            // The scroll bar of one side takes room from the other: given
            // back where the area has it, to a side of fixed size (one the
            // window lays out by its own size would fill it) and to a layout
            // whose least size leaves no room for the bar.
            const int barra = finestra->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, finestra);
            const QSize massima = area.size() - bordo;
            const QSize minima = vista->Minima();
            const bool altezzaFissa = vista->AltezzaFissa() || entra.height() - barra < minima.height();
            const bool larghezzaFissa = vista->LarghezzaFissa() || entra.width() - barra < minima.width();
            if (entra.width() < serve.width() && entra.height() == intera.height() && altezzaFissa)
                entra.setHeight(std::min(intera.height() + barra, massima.height()));
            else if (entra.height() < serve.height() && entra.width() == intera.width() && larghezzaFissa)
                entra.setWidth(std::min(intera.width() + barra, massima.width()));
        }
        if ((vista || cede) && entra != finestra->size()) {
            // Smaller than its content asks: the limits of a fixed size give way.
            finestra->setMinimumSize(finestra->minimumSize().boundedTo(entra));
            finestra->setMaximumSize(finestra->maximumSize().expandedTo(intera).expandedTo(entra));
            if (cornice != finestra) cornice->setMinimumSize(cornice->minimumSize().boundedTo(entra + bordo));
            cornice->resize(cornice == finestra ? entra : entra + bordo);
            fuori.setSize(entra + bordo);
        }
        if (vista) vista->Riempi();
        const QPoint dove = EntroArea(fuori, area);
        if (dove != fuori.topLeft()) {
            // Kept on the screen is no placing by the window's opener.
            const bool posta = cornice->testAttribute(Qt::WA_Moved);
            cornice->move(cornice->pos() + (dove - fuori.topLeft()));
            cornice->setAttribute(Qt::WA_Moved, posta);
        }
        occupate.remove(cornice);
        occupate.remove(finestra);
    }

    // The windows being moved or resized by the rule, whose own events it lets pass.
    static QSet<const QWidget*>& Occupate() {
        static QSet<const QWidget*> occupate;
        return occupate;
    }
};

// The frame of the window `servita` belongs to, in screen coordinates: its
// sub-window frame for a widget inside the MDI area, else its top-level window
// with the frame the window system gives it.
QRect CorniceServita(QWidget* servita) {
    for (QWidget* w = servita; w && !w->isWindow(); w = w->parentWidget())
        if (auto* sotto = qobject_cast<QMdiSubWindow*>(w)) return QRect(sotto->mapToGlobal(QPoint(0, 0)), sotto->size());
    const QWidget* finestra = servita->window();
    return finestra->windowHandle() ? finestra->windowHandle()->frameGeometry() : finestra->frameGeometry();
}

// Centres a dialog over the window it serves at its showing.
class CentraSullaServitaAllaMostra : public QObject {
public:
    CentraSullaServitaAllaMostra(QWidget* dialogo, QWidget* servita) : QObject(dialogo), servita_(servita) {
        dialogo->installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            o->removeEventFilter(this);
            CentraSullaFinestraServita(static_cast<QWidget*>(o), servita_);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> servita_;
};

}  // namespace

void TieniSulloSchermo(QObject* proprietario) {
    static QPointer<QObject> regola;
    if (regola) return;
    regola = new SulloSchermoSempre(proprietario);
    qApp->installEventFilter(regola);
}

QPoint EntroArea(const QRect& cornice, const QRect& area) {
    // The right and bottom edges first, then the top-left corner, which wins
    // for a window larger than the area.
    const int x = std::max(area.left(), std::min(cornice.x(), area.right() + 1 - cornice.width()));
    const int y = std::max(area.top(), std::min(cornice.y(), area.bottom() + 1 - cornice.height()));
    return QPoint(x, y);
}

namespace {

// Moves the top-level window `finestra` so that its frame (the one to come
// too) is centred over the frame of `su` that `cornice` gives, wholly on the
// available area of the screen of `su` (its own screen, and the area's
// centre, when `su` is none or not shown).
template <class DaCornice>
void CentraSu(QWidget* finestra, QWidget* su, DaCornice cornice) {
    if (su == finestra) su = nullptr;
    const QScreen* schermo = su ? su->screen() : finestra->screen();
    if (!schermo) schermo = QGuiApplication::primaryScreen();
    if (!schermo) return;
    const QRect utile = schermo->availableGeometry();
    const QRect sopra = su && su->isVisible() ? cornice(su) : utile;
    const QMargins m = CorniceInArrivo(finestra);
    const QSize d = finestra->frameGeometry().size() + QSize(m.left() + m.right(), m.top() + m.bottom());
    const QPoint angolo = EntroArea(QRect(sopra.center() - QPoint(d.width() / 2, d.height() / 2), d), utile);
    finestra->move(angolo);
    PosaLaCornice::AllaMostra(finestra, angolo);
}

}  // namespace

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
    CentraSu(finestra, proprietario, [](const QWidget* w) { return w->frameGeometry(); });
}

void CentraAllaPrimaApertura(QWidget* finestra) { new CentraAllaMostra(finestra); }

QSize DimensioneVisibile(const QWidget* finestra) {
    const VistaScorrevole* vista = VistaScorrevole::Di(finestra);
    return vista && vista->AMano() ? vista->Mostrata() : finestra->size();
}

int AltezzaVisibile(const QWidget* finestra) { return DimensioneVisibile(finestra).height(); }

int LarghezzaVisibile(const QWidget* finestra) { return DimensioneVisibile(finestra).width(); }

void PortaInVista(QWidget* controllo) {
    const VistaScorrevole* vista = VistaScorrevole::Di(controllo->window());
    if (!vista) return;
    auto* area = controllo->window()->findChild<QScrollArea*>("ScorrimentoFinestra", Qt::FindDirectChildrenOnly);
    if (!area || !area->widget() || !area->widget()->isAncestorOf(controllo)) return;
    const QRect r(controllo->mapTo(area->widget(), QPoint(0, 0)), controllo->size());
    const QSize vede = area->viewport()->size();
    for (auto [barra, inizio, fine, lato] :
         {std::tuple{area->horizontalScrollBar(), r.left(), r.right(), vede.width()},
          std::tuple{area->verticalScrollBar(), r.top(), r.bottom(), vede.height()}}) {
        const int v = barra->value();
        if (fine - inizio + 1 > lato || inizio < v)
            barra->setValue(inizio);
        else if (fine >= v + lato)
            barra->setValue(fine - lato + 1);
    }
}

void CentraSullaFinestraServita(QWidget* dialogo, QWidget* servita) {
    if (!dialogo->isVisible()) {
        new CentraSullaServitaAllaMostra(dialogo, servita);
        return;
    }
    CentraSu(dialogo, servita ? servita : QApplication::activeWindow(), CorniceServita);
}

QSize MisuraEntro(QSize voluta, const QMargins& cornice, const QRect& utile) {
    const QSize bordo(cornice.left() + cornice.right(), cornice.top() + cornice.bottom());
    return voluta.boundedTo(utile.size() - bordo).expandedTo(QSize(1, 1));
}

int LarghezzaEntroSchermo(const QWidget* finestra) {
    // Before its first showing a window has no frame of its own to tell: it
    // will get the one the program's other windows have.
    const QWindow* w = finestra->windowHandle();
    const QMargins cornice = !w                            ? MarginiNoti(finestra)
                             : !w->frameMargins().isNull() ? w->frameMargins()
                                                           : CorniceInArrivo(finestra);
    return MisuraEntro(QSize(QWIDGETSIZE_MAX, 1), cornice, SchermoUtile(finestra)).width();
}

void MisuraIniziale(QWidget* finestra, QSize voluta) {
    finestra->resize(MisuraEntro(voluta, CorniceInArrivo(finestra), SchermoUtile(finestra)));
    new EntraAllaMostra(finestra);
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
            CentraAllaPrimaApertura(finestra);
        return;
    }
    if (!PosizioneValida(left, top, schermo.width(), schermo.height())) return;
    QWidget* cornice = Cornice(finestra);
    const QPoint voluto(DaTwip(left), DaTwip(top));
    cornice->move(voluto);
    // A window the main window's area will frame takes the place when it gets
    // its frame (the area would place the frame by its own rule).
    if (cornice == finestra) finestra->setProperty(PosizioneTenuta, voluto);
    if (cornice->isWindow() && !cornice->isVisible()) PosaLaCornice::AllaPrimaMostra(cornice, voluto);
    // A window already shown is put wholly on the screen now; one still to
    // show is when it shows.
    if (cornice->isVisible() && (cornice != finestra || SulloSchermoSempre::Tenuta(finestra)))
        SulloSchermoSempre::Tieni(cornice, finestra);
}

void PosaNellArea(QMdiSubWindow* sotto) {
    const QVariant tenuta = sotto->widget() ? sotto->widget()->property(PosizioneTenuta) : QVariant();
    if (tenuta.isValid()) sotto->move(tenuta.toPoint());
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
    PosizioneLasciata(imp, slot, left, top);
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

int LarghezzaColonnaPerTesti(const QTableView* griglia, int colonna, int minima, const QStringList& altri) {
    const QStyle* st = griglia->style();
    // A cell's text has the focus frame's margin and one pixel on each side;
    // a header's the header margin.
    const int cella = 2 * (st->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, griglia) + 1) + 2;
    const QFontMetrics fm(griglia->font());
    int larghezza = minima;
    for (const QString& t : altri) larghezza = std::max(larghezza, fm.horizontalAdvance(t) + cella);
    if (const QAbstractItemModel* m = griglia->model()) {
        const QHeaderView* h = griglia->horizontalHeader();
        const QString titolo = m->headerData(colonna, Qt::Horizontal, Qt::DisplayRole).toString();
        larghezza = std::max(larghezza, QFontMetrics(h->font()).horizontalAdvance(titolo) +
                                            2 * st->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 2);
        for (int r = 0; r < m->rowCount(); ++r)
            larghezza = std::max(larghezza, fm.horizontalAdvance(m->index(r, colonna).data(Qt::DisplayRole).toString()) + cella);
    }
    return larghezza;
}

namespace {

// A window inside the MDI area wears the program's own title bar; any other
// one the window manager's.
bool NellArea(const QWidget* finestra) {
    const QWidget* p = finestra->parentWidget();
    return finestra->inherits("QMdiSubWindow") || (p && p->inherits("QMdiSubWindow"));
}

}  // namespace

int LarghezzaTitolo(const QWidget* finestra) {
    QFont f = QApplication::font("QMdiSubWindowTitleBar");
    f.setBold(true);
    const QString titolo = finestra->windowTitle();
    const int nostra = QFontMetrics(f).horizontalAdvance(titolo);
    if (NellArea(finestra)) return nostra;
    // A window manager draws the caption in the desktop's sans-serif face,
    // which is often wider than the program's.
    QFont desktop(QStringLiteral("Sans"));
    desktop.setStyleHint(QFont::SansSerif);
    if (f.pointSizeF() > 0) desktop.setPointSizeF(f.pointSizeF());
    else desktop.setPixelSize(f.pixelSize());
    desktop.setBold(true);
    return std::max(nostra, QFontMetrics(desktop).horizontalAdvance(titolo));
}

int IngombroTitolo(const QWidget* finestra) {
    const QStyle* s = finestra->style();
    const int pulsante = std::max(s->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, finestra), 28);
    const int bordo = std::max(s->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, finestra), 4);
    // A window manager may offer to maximise a window of fixed size too.
    const bool fissa = NellArea(finestra) && (finestra->minimumSize() == finestra->maximumSize() ||
                                              (finestra->windowFlags() & Qt::MSWindowsFixedSizeDialogHint));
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
