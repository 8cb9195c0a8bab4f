/*
 * Shows the state of the conditions as a coloured grid and turns its clicks and keys into actions.
 * The grid reports them as signals; the window looks the cell up in the overview table, then opens
 * a registered editor or switches conditions. A switch marks the program state as changed, and
 * Clic reads that mark once the menu has closed, to flag the conditions and recalculate.
 * Background colours come from the condition tables and availability from the editor registry; the
 * text colour depends on both, so it is set after either changes.
 */
#include "gui/conditions/CondizioniInGioco.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>

#include "gui/app/Aiuto.h"
#include "core/program/ProcedureSistema.h"
#include "core/program/Programma.h"
#include "core/conditions/MappaCondizioni.h"
#include "core/conditions/StatoCondizioni.h"
#include "core/system/Pronostico.h"
#include "core/program/ProcedureStatoProgramma.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/TastoPremuto.h"
#include "gui/conditions/EditorCondizioni.h"
#include "gui/app/RegistroEditori.h"
#include "gui/system/Pronostico.h"

namespace {

constexpr int SlotPosizione = 41;
// The value of StopRicalcolo with which closeEvent lets the window go.
constexpr int StopUscita = 100;
const QColor VerdeStrumento(192, 255, 192);
const char* TestoSenzaEditor = "Editor non ancora disponibile";

QColor Colore(ColoreStato c) {
    // Red is in bits 16-23, green in 8-15 and blue in 0-7: 0xFF8000 gives 255, 128, 0.
    const uint32_t rgb = RgbColoreStato(c);
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace

// ------------------------------------------------------------------ grid

void GrigliaCondizioni::mouseReleaseEvent(QMouseEvent* e) {
    // The base class finishes its own handling first, since the receiver of the signal may open a
    // menu or an editor. The cell reported is the one under the release, even if the press was on
    // another.
    QTableWidget::mouseReleaseEvent(e);
    const QModelIndex i = indexAt(e->position().toPoint());
    if (!i.isValid()) return;
    emit Rilascio(i.row(), i.column(), e->button(), e->globalPosition().toPoint());
}

void GrigliaCondizioni::mouseMoveEvent(QMouseEvent* e) {
    // The cell under the pointer is the current cell, on which Enter and Space act.
    const QModelIndex i = indexAt(e->position().toPoint());
    // With a button held the current cell stays where it is.
    if (i.isValid() && e->buttons() == Qt::NoButton) setCurrentCell(i.row(), i.column());
    QTableWidget::mouseMoveEvent(e);
}

void GrigliaCondizioni::keyPressEvent(QKeyEvent* e) {
    // The signal carries no cell, so the receiver reads the grid's current one. The table itself
    // does not get these keys.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
        emit Invio();
        return;
    }
    QTableWidget::keyPressEvent(e);
}

// ------------------------------------------------------------------ window

CondizioniInGioco::CondizioniInGioco(FinestraPrincipale& finestra, QWidget* parent)
    : QWidget(parent), f_(finestra), p_(finestra.Stato()) {
    // The program state notifies this window until the destructor removes it, so the two calls
    // must stay paired.
    p_.Registra(this);
    setObjectName("CondizioniInGioco");
    ImpostaArgomentoAiuto(this, ArgomentoAiutoCondizioniInGioco);
    setWindowTitle("Condizioni:");
    setFixedSize(DaTwip(4005), DaTwip(7530 - 400));

    griglia_ = new GrigliaCondizioni(RigheOverview, ColonneOverview, this);
    griglia_->setObjectName("MSFlexGrid3");
    griglia_->setGeometry(DaTwip(150), DaTwip(45), DaTwip(3580), DaTwip(6660));
    PreparaGriglia(griglia_, {.Intestazioni = false,
                              .IntestazioniRighe = false,
                              .Selezione = QAbstractItemView::NoSelection,
                              .BarraOrizzontale = false,
                              .BarraVerticale = false});
    // Without tracking, Qt sends moves only while a button is down and the current cell would not
    // follow the pointer.
    griglia_->setMouseTracking(true);
    griglia_->setStyleSheet("QTableWidget { background-color: rgb(0, 255, 255); }");
    QFont carattere = griglia_->font();
    carattere.setPixelSize(10);
    griglia_->setFont(carattere);
    // In integers 6670 / 21 is 317, and 21 rows of 317 take 6657 of the grid's 6660 twips.
    const int altezza = DaTwip((6660 + 10) / 21);
    for (int r = 0; r < RigheOverview; ++r) griglia_->setRowHeight(r, altezza);
    griglia_->setColumnWidth(0, DaTwip(1800));
    griglia_->setColumnWidth(1, DaTwip(1730));
    const QColor faccia = palette().color(QPalette::Button);
    for (int r = 0; r < RigheOverview; ++r)
        for (int c = 0; c < ColonneOverview; ++c) {
            // Positions without an entry in the overview table get an item too, because the other
            // methods use item(r, c) without a null test.
            auto* it = new QTableWidgetItem();
            it->setTextAlignment(Qt::AlignCenter);
            it->setBackground(faccia);
            griglia_->setItem(r, c, it);
        }
    for (const CellaOverview& c : CelleOverview()) {
        QTableWidgetItem* it = griglia_->item(c.Riga, c.Colonna);
        it->setText(QString::fromUtf8(c.Testo));
        if (c.Strumento) it->setBackground(VerdeStrumento);
    }

    modificate_ = new QLabel("Condizioni Modificate:", this);
    modificate_->setObjectName("LabModifichato");
    modificate_->setStyleSheet("color: rgb(255, 0, 0); font-weight: bold;");
    modificate_->setToolTip(" Condizioni modificate dall'ultimo sviluppo effettuato: ");
    modificate_->setGeometry(DaTwip(240), DaTwip(6840), DaTwip(2580), DaTwip(240));
    modificate_->hide();

    auto* aiuto = new QLabel("?", this);
    aiuto->setObjectName("ImageHelp");
    aiuto->setToolTip(" Help ");
    aiuto->setAlignment(Qt::AlignCenter);
    aiuto->setStyleSheet("border: 1px solid gray; border-radius: 10px; font-weight: bold;");
    aiuto->setGeometry(DaTwip(2880), DaTwip(6720), DaTwip(315), DaTwip(315));

    // Buttons other than left and right become 0, for which Clic neither opens nor switches
    // anything.
    connect(griglia_, &GrigliaCondizioni::Rilascio, this,
            [this](int r, int c, Qt::MouseButton b, const QPoint& g) {
                Clic(r, c, b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : 0, g);
            });
    connect(griglia_, &GrigliaCondizioni::Invio, this,
            [this] { ApriFormCella(griglia_->currentRow(), griglia_->currentColumn()); });
    griglia_->installEventFilter(this);
    // An editor registered after this window was built becomes available through this signal.
    connect(&Registro(f_), &RegistroEditori::Registrato, this, [this] { AggiornaCelle(); });
    AggiornaCelle();
    AggiornaStatoCondizioni();
}

CondizioniInGioco::~CondizioniInGioco() { p_.Rimuovi(this); }

// A cell without a window name keeps the flags it was created with. A disabled cell still reports
// its releases, because the grid finds it by position, so a right click goes on working there.
void CondizioniInGioco::AggiornaCelle() {
    RegistroEditori& r = Registro(f_);
    for (const CellaOverview& c : CelleOverview()) {
        if (!*c.Finestra) continue;
        QTableWidgetItem* it = griglia_->item(c.Riga, c.Colonna);
        const bool presente = r.Presente(QString::fromLatin1(c.Finestra));
        it->setFlags(presente ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
        it->setToolTip(presente ? QString() : QString::fromUtf8(TestoSenzaEditor));
    }
    Contrasto();
}

// The text stays readable on every state colour: white on the dark ones.
void CondizioniInGioco::Contrasto() {
    for (int r = 0; r < RigheOverview; ++r)
        for (int c = 0; c < ColonneOverview; ++c) {
            QTableWidgetItem* it = griglia_->item(r, c);
            // Pure red needs a test of its own: its lightness is (255 + 0) / 2 = 127, above the
            // threshold, yet it takes the light text.
            const bool scuro = it->background().color().lightness() < 100 || it->background().color() == QColor(255, 0, 0);
            // Text is dimmed where a cell names a window but is disabled. The null test has to
            // precede the last one, since a position without an entry has no Finestra to read.
            const bool attiva = it->flags() & Qt::ItemIsEnabled || it->text().isEmpty() || CercaCella(r, c) == nullptr ||
                                !*CercaCella(r, c)->Finestra;
            it->setForeground(scuro ? (attiva ? QColor(255, 255, 255) : QColor(170, 170, 170))
                                    : (attiva ? QColor(0, 0, 0) : QColor(100, 100, 100)));
        }
}

void CondizioniInGioco::AggiornaStatoCondizioni() {
    // The display only reads the tables: whatever happens here leaves the
    // tables and the system as they are.
    try {
        const StatoCondizioniMostrato s = CalcolaStatoCondizioni(p_.Condizioni);
        griglia_->setUpdatesEnabled(false);
        // A position for which no state was calculated keeps the colour it has.
        for (int r = 0; r < RigheOverview; ++r)
            for (int c = 0; c < ColonneOverview; ++c)
                if (s.Celle[r][c]) griglia_->item(r, c)->setBackground(Colore(*s.Celle[r][c]));
        Contrasto();
        griglia_->setUpdatesEnabled(true);
        for (int v = 1; v < static_cast<int>(s.Spunte.size()); ++v)
            if (s.Spunte[v]) f_.SpuntaVoce(QString("CondProgramma_%1").arg(v), *s.Spunte[v]);
    } catch (...) {
        // An exception after updates were switched off would otherwise leave the grid without
        // repainting.
        griglia_->setUpdatesEnabled(true);
    }
}

void CondizioniInGioco::MostraModificate(bool visibile) { modificate_->setVisible(visibile); }

void CondizioniInGioco::Clic(int riga, int colonna, int pulsante, const QPoint& dove) {
    p_.StopRicalcolo = 0;
    // Done before the cell is even looked up, so that the test at the end answers for this click
    // and not for an earlier one.
    AttivazioniInvariate(p_);
    f_.Servizi.FinestraCalcolo = CalcoloPronostico;
    const CellaOverview* cella = CercaCella(riga, colonna);
    if (!cella) return;
    griglia_->setCurrentCell(riga, colonna);
    if (pulsante == 1) {
        ApriFormCella(riga, colonna);
    } else if (pulsante == 2) {
        // A cell with a menu does not use its direct switch. A negative Interruttore means there
        // is none, and the change is marked only when InterruttoreDiretto returns true.
        if (cella->Menu) ClicDestro(*cella, dove);
        else if (cella->Interruttore >= 0 && InterruttoreDiretto(p_.Condizioni, cella->Interruttore))
            AttivazioniModificate(p_);
    }
    // The menu runs inside ClicDestro until it closes, so a mark set by one of its entries is
    // already in place here.
    if (p_.AttivazioniCambiate != 1) return;
    // A switch is a change of the system like an editor's "OK".
    SegnalaCondizioniModificate(f_);
    RicalcolaCondizioniInGioco();
}

QMenu* CondizioniInGioco::PreparaMenu(const CellaOverview& cella) {
    const MenuCondizioni& m = *cella.Menu;
    // The previous menu goes with its actions and connections: a pointer returned by an earlier
    // call is no longer valid.
    delete menu_;
    menu_ = new QMenu(this);
    menu_->setObjectName(QString::fromLatin1(m.Nome));
    const QString vettore = QString::fromLatin1(m.Vettore);
    bool qualcuno = false;
    for (const VoceCondizione& v : m.Voci) {
        QAction* a = menu_->addAction(QString::fromStdString(TestoVoce(p_.Condizioni, m, v)));
        a->setObjectName(QString("%1_%2").arg(vettore).arg(v.Numero));
        a->setCheckable(true);
        a->setChecked(p_.Condizioni.CondAttiva[v.Id] == 1);
        const bool valore = CondizioneHaValore(p_.Condizioni, v.Id);
        a->setEnabled(valore);
        qualcuno = qualcuno || valore;
        // Copied, so that the connected function holds a plain number and no reference to the
        // loop's entry.
        const int id = v.Id;
        connect(a, &QAction::triggered, this, [this, id] {
            CommutaCondizione(p_.Condizioni, id);
            AttivazioniModificate(p_);
        });
    }
    // No group entries are added here. The menu built so far stays in menu_ until the next call,
    // or the window, deletes it.
    if (!qualcuno) return nullptr;
    for (const VoceGruppo& g : m.Gruppo) {
        QAction* a = menu_->addAction(QString::fromUtf8(g.Testo));
        a->setObjectName(QString("%1_%2").arg(vettore).arg(g.Numero));
        const bool attiva = g.Attiva;
        // The connected function keeps this address after the method returns, so the menu
        // description must live at least as long as menu_.
        const MenuCondizioni* pm = &m;
        connect(a, &QAction::triggered, this, [this, pm, attiva] {
            ImpostaGruppoCondizioni(p_.Condizioni, *pm, attiva);
            AttivazioniModificate(p_);
        });
    }
    return menu_;
}

void CondizioniInGioco::ClicDestro(const CellaOverview& cella, const QPoint& dove) {
    // The cell must have a menu, which Clic has tested. A negative Base means there is no
    // parameter to pass.
    if (cella.Menu->Base >= 0) PassaParametro(p_, cella.Menu->Base);
    if (QMenu* m = PreparaMenu(cella)) m->exec(dove);
}

void CondizioniInGioco::ApriFormCella(int riga, int colonna) {
    const CellaOverview* cella = CercaCella(riga, colonna);
    if (!cella || !*cella->Finestra) return;
    // If the opening fails, neither the chosen type nor the colours are touched.
    if (!Registro(f_).Apri(QString::fromLatin1(cella->Finestra), cella->Tipo)) return;
    // Turned into a QString so that the texts are compared; == between two char pointers would
    // compare addresses.
    if (QString(cella->Finestra) == "livellazione") p_.Editori.TipoScelto(87);
    AggiornaStatoCondizioni();
}

void CondizioniInGioco::RicalcolaCondizioniInGioco() {
    if (!f_.Servizi.AvviaSviluppo) return;
    QWidget* pronostico = f_.Area()->findChild<QWidget*>("Pronostico");
    // With no forecast window this stays null; the calculation runs all the same and the two
    // functions that switch the frame do nothing.
    QWidget* frame1 = pronostico ? pronostico->findChild<QWidget*>("Frame1") : nullptr;
    RicalcoloImmediato(
        p_, f_.Messaggi(), [this] { f_.Servizi.AvviaSviluppo(); },
        [frame1] {
            if (frame1) frame1->setEnabled(false);
        },
        [this, frame1] {
            // The frame stays disabled if the forecast is locked when this function runs; an unset
            // PronosticoBloccato counts as not locked.
            if (frame1 && !(f_.Servizi.PronosticoBloccato && f_.Servizi.PronosticoBloccato()))
                frame1->setEnabled(true);
        });
}

bool CondizioniInGioco::eventFilter(QObject* o, QEvent* e) {
    // Accepting ShortcutOverride makes Qt deliver the key as an ordinary press instead of firing a
    // shortcut, so its release can reach the branch below.
    if (o == griglia_ && e->type() == QEvent::ShortcutOverride && TastoFunzioneProprio(static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    if (o == griglia_ && e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (TastoFunzioneProprio(k) && RilascioDelTastoPremuto(k)) PassaTastoAlPronostico(k->key());
        // Consumed for every key: passed on, a function key would climb to this window's
        // keyReleaseEvent and act twice.
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// Serves the releases that do not come from the grid, for instance when the window itself has the
// focus.
void CondizioniInGioco::keyReleaseEvent(QKeyEvent* e) {
    if (TastoFunzioneProprio(e) && RilascioDelTastoPremuto(e)) PassaTastoAlPronostico(e->key());
}

void CondizioniInGioco::PassaTastoAlPronostico(int tasto) {
    auto* pronostico = f_.Area()->findChild<Pronostico*>("Pronostico");
    if (!pronostico) return;
    pronostico->setFocus();
    pronostico->EseguiTasto(tasto);
}

void CondizioniInGioco::closeEvent(QCloseEvent* e) {
    // The position is saved even when the close is then refused.
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    if (p_.StopRicalcolo == StopUscita) e->accept();
    else e->ignore();
}

CondizioniInGioco* TrovaCondizioniInGioco(FinestraPrincipale& f) {
    // Null when there is no area or the overview is not in it, so callers have to test the result.
    return f.Area() ? f.Area()->findChild<CondizioniInGioco*>("CondizioniInGioco") : nullptr;
}

CondizioniInGioco* ApriCondizioniInGioco(FinestraPrincipale& f) {
    auto* o = new CondizioniInGioco(f);
    f.MostraFiglia(o);
    if (QWidget* cornice = o->parentWidget(); cornice && cornice->inherits("QMdiSubWindow")) {
        // A fixed single border: no resizing, no minimising or maximising.
        cornice->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        // setWindowFlags hides the widget, so it must be shown again.
        cornice->show();
    }
    // Comes last, when the frame has its final flags.
    PrendiPosizione(o, f.Stato().Impostazioni, SlotPosizione);
    return o;
}
