/*
 * Shows the columns held in v_ in a grid, lets the user change, add, delete and save them, and
 * runs four analyses over the selected rows. Comando receives the twelve main buttons and Pron the
 * smaller ones. An analysis copies the selection into selezionate_, works on that copy and calls
 * Pausa regularly, which lets the window react while the work is still on the stack. Three flags
 * hold this together: occupato_ blocks new commands, stop_ asks the work to end, and
 * chiusuraRichiesta_ closes the window once it has ended.
 */
#include "gui/viewer/ColonneSulVideo.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <chrono>

#include "core/program/ProcedureSistema.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureStatoProgramma.h"
#include "core/program/ProcedureStampa.h"
#include "core/system/EventiSistema.h"
#include "core/system/SistemaRisultato.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/GestioneSalva.h"
#include "gui/app/TastoPremuto.h"
#include "gui/system/GestioneUnione.h"
#include "gui/viewer/GraficoVideo.h"

namespace {

constexpr int SlotPosizione = 35;  // 35 left, 36 top
constexpr int LarghezzaFinestra = 12000;
constexpr int AltezzaMinima = 5325;
constexpr int AltezzaIniziale = 6300;

const QColor Ciano(0, 255, 255), Rosso(255, 0, 0), Grigio(159, 159, 159);

// The values index both the Tasti table and tasti_, and are the numbers passed to Comando, so the
// order of all three must agree. TChiudi is last on purpose for the loops over 0 to 10, which
// leave it out and keep it enabled.
enum Tasto { TModifica = 0, TElimina = 1, TInserisci = 2, TGrafico = 3, TTorta = 4, TInCorso = 5, TApri = 6, TSalva = 7,
             TSalvaNome = 8, TSpoglio = 9, TVincite = 10, TChiudi = 11 };
// No button is created for 4, so code that touches pron_ names the indexes it wants instead of
// running through the whole range.
enum PronIndice { PInser = 0, PApplica = 1, PAnnulla = 2, PStop = 3, PCan = 5, PEvidenzia = 6 };

struct DefinizioneTasto {
    const char* Testo;
    const char* Suggerimento;
};
const DefinizioneTasto Tasti[12] = {
    {"Modifica", " Modifica la colonnina evidenziata "},
    {"Elimina", " Elimina la colonnina evidenziata "},
    {"Inserisci", " Inserisci una nuova colonnina "},
    {"Grafico", " Grafico vincite "},
    {"Segni", " Distribuzione dei segni "},
    {"S. In Corso", " Visualizza  sistema in corso "},
    {"Apri", " Apri  "},
    {"Salva", " Salva "},
    {"Col nome", " Salva col nome "},
    {"Spoglio", " Spoglio "},
    {"Vincite", " Distribuzione vincite "},
    {"Chiudi", ""},
};

// The layout is measured in twips, drawn a quarter larger so that today's
// fonts fit, as the other checking windows.
int Px(int twip) { return DaTwip(twip * 5 / 4); }
// Each part is scaled by itself in whole numbers: a height of 390 becomes 390 * 5 / 4 = 487 twips
// before the conversion to pixels.
QRect Twip(int x, int y, int w, int h) { return QRect(Px(x), Px(y), Px(w), Px(h)); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// ------------------------------------------------------------------ the grid

QVariant ModelloColonneVideo::data(const QModelIndex& i, int ruolo) const {
    if (ruolo != Qt::DisplayRole) return {};
    const int r = i.row();
    // v_ is changed first and the view is told by Ricarica afterwards, so in between the view may
    // still ask for a row that no longer exists; it gets an empty cell.
    if (r >= v_.Numero()) return {};
    if (i.column() == 0) return " " + QString::number(r + 1);
    return Q(TestoRigaVideo(v_.Colonne()[static_cast<size_t>(r)].data()));
}

QVariant ModelloColonneVideo::headerData(int sezione, Qt::Orientation o, int ruolo) const {
    if (ruolo != Qt::DisplayRole || o != Qt::Horizontal) return {};
    if (sezione == 0) return QString::number(v_.Numero());
    return "Numero colonne = " + QString::number(v_.Numero());
}

// ------------------------------------------------------------------ the guaranteed wins

QVariant ModelloVinciteGarantite::data(const QModelIndex& i, int ruolo) const {
    const auto& riga = righe_[static_cast<size_t>(i.row())];
    const int c = i.column();
    // An empty optional in righe_ is a separator row: it has no text and is painted cyan from
    // column 1 on, leaving the first column plain.
    if (!riga) return ruolo == Qt::BackgroundRole && c >= 1 ? QVariant(QBrush(Ciano)) : QVariant();
    if (ruolo == Qt::DisplayRole) return Q((*riga)[static_cast<size_t>(c)]);
    if (ruolo == Qt::TextAlignmentRole)
        return QVariant::fromValue(c == 6 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment(Qt::AlignCenter));
    return {};
}

QVariant ModelloVinciteGarantite::headerData(int sezione, Qt::Orientation o, int ruolo) const {
    static const char* const Teste[7] = {"Numeri", "", "Cinque", "Quattro", "Tre", "Due", "Per%"};
    if (o == Qt::Horizontal) return ruolo == Qt::DisplayRole ? QString(Teste[sezione]) : QVariant();
    return ModelloCelle::headerData(sezione, o, ruolo);
}

void ModelloVinciteGarantite::Svuota() {
    // An empty table would give beginRemoveRows the range 0 to -1, which is not a valid range.
    if (righe_.empty()) return;
    beginRemoveRows({}, 0, rowCount() - 1);
    righe_.clear();
    endRemoveRows();
}

// Appends one block of results below those already there. With 3 rows present, a separator and 4
// new texts, nuove is 5 and the view is told of rows 3 to 7. Both numbers must be worked out
// before righe_ grows, because the view has to hear of the rows before they are added.
void ModelloVinciteGarantite::AggiungiBlocco(const VinciteGarantite& v, bool separato) {
    const auto testi = RigheVinciteGarantite(v);
    const int prima = rowCount(), nuove = (separato ? 1 : 0) + static_cast<int>(testi.size());
    if (nuove == 0) return;
    beginInsertRows({}, prima, prima + nuove - 1);
    if (separato) righe_.emplace_back();
    righe_.insert(righe_.end(), testi.begin(), testi.end());
    endInsertRows();
}

// ------------------------------------------------------------------ the window

ColonneSulVideo::ColonneSulVideo(Programma& programma, Domande& domande, QWidget* parent)
    : QDialog(parent), p_(programma), d_(domande),
      generatore_(static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count())) {
    setObjectName("ColonneSulVideo");
    setWindowTitle("Colonne sul video:");

    // The model reads v_ directly and keeps no copy, so a change to v_ has to be followed by
    // Ricarica before the grid is used again.
    modello_ = new ModelloColonneVideo(v_, this);
    // Only whole, adjoining rows can be selected. Selezione and Elimina rely on this, since they
    // reduce the selection to its first and last row.
    griglia_ = NuovaVista(this, "MSFlexGrid1", modello_,
                          {.IntestazioniRighe = false,
                           .Selezione = QAbstractItemView::ContiguousSelection,
                           .SelezioneDi = QAbstractItemView::SelectRows});
    griglia_->verticalHeader()->setDefaultSectionSize(griglia_->fontMetrics().height() + 4);
    griglia_->horizontalHeader()->setHighlightSections(false);
    griglia_->horizontalHeader()->setStretchLastSection(true);
    griglia_->setWordWrap(false);
    QFont fisso("Liberation Mono");
    fisso.setStyleHint(QFont::Monospace);
    griglia_->setFont(fisso);
    // The row numbers column takes the number of the last row the viewer holds.
    const QString ultima = " " + QString::number(MaxColonneVideo);
    griglia_->setColumnWidth(0, std::max(Px(560), griglia_->fontMetrics().horizontalAdvance(ultima) + 10));
    // The amount by which the number column exceeds its design width of 560, or 0 when the design
    // width was enough. The grid is widened by it and everything to its right is shifted by it,
    // here and again in resizeEvent and DisponiGrafico.
    sposta_ = griglia_->columnWidth(0) - Px(560);
    QPalette tavolozza = griglia_->palette();
    tavolozza.setColor(QPalette::Highlight, Ciano);
    tavolozza.setColor(QPalette::HighlightedText, Qt::black);
    // The inactive colours are set too, so the selected rows keep their cyan while the focus is in
    // the number panel or on a button.
    tavolozza.setColor(QPalette::Inactive, QPalette::Highlight, Ciano);
    tavolozza.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    griglia_->setPalette(tavolozza);

    // The twelve commands, two columns of six.
    for (int i = 0; i < 12; ++i) {
        auto* b = new QPushButton(Tasti[i].Testo, this);
        b->setObjectName(QString("TastiColViveo_%1").arg(i));
        b->setToolTip(Tasti[i].Suggerimento);
        // In a dialog push buttons are auto-default unless told otherwise, and Enter in a range
        // box could then press one of them.
        b->setAutoDefault(false);
        // Even indexes go left and odd ones right: button 5 gets column 1 and row 2, so x = 3960 +
        // 1000 = 4960 and y = 60 + 2 * 430 = 920.
        b->setGeometry(Twip(3960 + (i % 2) * 1000, 60 + (i / 2) * 430, 960, 390));
        connect(b, &QPushButton::clicked, this, [this, i] { Comando(i); });
        tasti_.push_back(b);
    }

    frame4_ = new QGroupBox("Evidenzia Colonne:", this);
    frame4_->setObjectName("Frame4");
    frame4_->setGeometry(Twip(3960, 2700, 1960, 1420));
    const char* etichette[2] = {"Dalla:", "Alla:"};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(etichette[i], frame4_);
        l->setGeometry(Twip(90, 280 + i * 400, 700, 330));
        intervallo_[i] = new QLineEdit("0", frame4_);
        intervallo_[i]->setObjectName(QString("TextColUsc_%1").arg(i));
        intervallo_[i]->setGeometry(Twip(800, 280 + i * 400, 1070, 330));
        intervallo_[i]->setValidator(new QIntValidator(0, MaxColonneVideo, intervallo_[i]));
        intervallo_[i]->installEventFilter(this);
        // textEdited reports only what the user types, so the setText calls in here do not trigger
        // the handler again. The validator knows just the overall maximum; the present number of
        // columns is checked here.
        connect(intervallo_[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            // Beyond the count: the count; below 1: "0".
            const int v = t.toInt();
            if (v > v_.Numero()) intervallo_[i]->setText(QString::number(v_.Numero()));
            else if (v < 1) intervallo_[i]->setText("0");
        });
    }
    // Creates a button, files it in pron_ under its index and routes its click to Pron. The index
    // must be a valid place in pron_.
    auto pron = [this](int i, const QString& testo, QWidget* dove, const QRect& g, const QString& suggerimento) {
        auto* b = new QPushButton(testo, dove);
        b->setObjectName(QString("Pron_%1").arg(i));
        b->setGeometry(g);
        b->setToolTip(suggerimento);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { Pron(i); });
        pron_[static_cast<size_t>(i)] = b;
        return b;
    };
    pron(PEvidenzia, "Evidenzia", frame4_, Twip(90, 1040, 1780, 330), " Evidenzia le colonne da Dalla: ad Alla: ");
    pron(PStop, "Stop", this, Twip(3960, 4200, 1960, 390), " Interrompi elaborazione ")->hide();

    frame1_ = new QGroupBox("Carica sistema", this);
    frame1_->setObjectName("Frame1");
    frame1_->setGeometry(Twip(3960, 4650, 1960, 1000));
    for (int i = 0; i < 2; ++i) {
        label1_[i] = new QLabel(frame1_);
        label1_[i]->setObjectName(QString("Label1_%1").arg(i));
        label1_[i]->setGeometry(Twip(90, 230 + i * 420, 1900, i == 0 ? 420 : 300));
    }
    frame1_->hide();

    // The chart of the analyses, to the right.
    grafico_ = new GraficoVideo(this);
    grafico_->setGeometry(Twip(6040, 2950, 5900, 2500));
    grafico_->hide();

    // The number panel.
    framCV_ = new QGroupBox(this);
    framCV_->setObjectName("FramCV");
    framCV_->setGeometry(Twip(6040, 0, 5600, 2900));
    pannello_ = new QTableWidget(5, 10, framCV_);
    pannello_->setObjectName("MSFCV");
    pannello_->setGeometry(Twip(90, 240, 5300, 2030));
    PreparaGrigliaFissa(pannello_, Px(5300) / 10, Px(2030) / 5);
    pannello_->setFocusPolicy(Qt::StrongFocus);
    pannello_->setSelectionMode(QAbstractItemView::NoSelection);
    // Number n sits at row (n - 1) / 10 and column (n - 1) % 10: 27 is at row 2, column 6. The
    // mouse and key handlers go back with r * 10 + c + 1, which gives 27 again.
    for (int n = 1; n <= 50; ++n) CellaCentrata(pannello_, (n - 1) / 10, (n - 1) % 10, " " + QString::number(n));
    pannello_->installEventFilter(this);
    TabelloneDiGioco(pannello_);
    connect(pannello_, &QTableWidget::cellPressed, this, [this](int r, int c) { SegnaNumero(r * 10 + c + 1, 5); });
    pron(PApplica, "Inserisci", framCV_, Twip(90, 2380, 1300, 400), " Inserisci modifica la colonnina ");
    pron(PAnnulla, "Annulla", framCV_, Twip(1450, 2380, 1300, 400), "Annulla l'inserimento o la modifica della colonnina ");
    pron(PInser, "Inser.", framCV_, Twip(2810, 2380, 1100, 400), " Estrae a caso i numeri vincenti ");
    pron(PCan, "Can.", framCV_, Twip(3970, 2380, 1100, 400), " Cancella i numeri segnati ");
    framCV_->hide();

    frame3_ = new QGroupBox(this);
    frame3_->setObjectName("Frame3");
    frame3_->setGeometry(Twip(6040, 5500, 5900, 600));
    check1_ = new QCheckBox("Confronta il sistema con i capogiochi", frame3_);
    check1_->setObjectName("Check1");
    check1_->setGeometry(Twip(120, 250, 5600, 300));
    check1_->setChecked(true);
    // The tick decides which numbers AvviaCalcolo hands on as fixed, so results made with the
    // other setting must not be reused. Connected after setChecked, so the initial tick does not
    // come through here.
    connect(check1_, &QCheckBox::toggled, this, [this] {
        graficoFatto_ = tortaFatta_ = vinciteFatte_ = false;
    });
    frame3_->hide();

    // The table of guaranteed wins.
    frame2_ = new QGroupBox("Distribuzione  vincite", this);
    frame2_->setObjectName("Frame2");
    frame2_->setGeometry(Twip(6040, 0, 5900, 5400));
    modelloVincite_ = new ModelloVinciteGarantite(this);
    vincite_ =
        NuovaVista(frame2_, "MSFlexGrid2", modelloVincite_, {.IntestazioniRighe = false, .AltezzaRighe = Px(300)});
    const int larghezze[7] = {620, 50, 850, 950, 950, 950, 900};
    for (int c = 0; c < 7; ++c) vincite_->setColumnWidth(c, Px(larghezze[c]));
    vincite_->horizontalHeader()->setStretchLastSection(true);
    frame2_->hide();

    // The grid grows by its wider first column; what stands right of it moves.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != griglia_) w->move(w->x() + sposta_, w->y());
    setFixedWidth(Px(LarghezzaFinestra) + sposta_);
    setMinimumHeight(Px(AltezzaMinima));
    resize(Px(LarghezzaFinestra) + sposta_, Px(AltezzaIniziale));
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
    if (p_.Sistema.NumColonneInMemoria == 0) tasti_[TInCorso]->hide();
    // The chart makes room for the panels above and below it as they come and go.
    framCV_->installEventFilter(this);
    frame3_->installEventFilter(this);
    // Lays everything out once before the window is shown. The null event tells resizeEvent to
    // skip the base class, which needs a real one.
    resizeEvent(nullptr);
}

ColonneSulVideo::~ColonneSulVideo() = default;

// The name alone decides whether the viewed system is the current one. Saving takes a different
// path on this answer, and the two save buttons are switched by it.
bool ColonneSulVideo::Corrente() const { return v_.Nome == p_.Sistema.NomeSistema; }

void ColonneSulVideo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The window can be shown again after being hidden or minimised; a second load would replace
    // what the user is looking at.
    if (attivato_) return;
    attivato_ = true;
    // The first activation shows the current system.
    QTimer::singleShot(0, this, [this] { Comando(TInCorso); });
}

void ColonneSulVideo::resizeEvent(QResizeEvent* e) {
    if (e) QDialog::resizeEvent(e);
    const int h = AltezzaVisibile(this);
    griglia_->setGeometry(Px(60), Px(60), Px(3840) + sposta_, std::max(Px(1000), h - Px(120)));
    // The table of guaranteed wins ends above the frame of the fixed numbers.
    const int destra = Px(6040) + sposta_;
    // In design units this table ends 950 above the bottom edge and the frame below it starts at
    // 800, which leaves a gap of 150 between them.
    frame2_->setGeometry(destra, 0, Px(5900), std::max(Px(1500), h - Px(950)));
    vincite_->setGeometry(Px(90), Px(280), Px(5720), frame2_->height() - Px(370));
    frame3_->move(destra, h - Px(800));
    DisponiGrafico();
}

// Places the chart between the number panel and the frame of the fixed numbers. At a visible
// height of 6300 design units it starts at 2950, ends at 5450 and just fits. At 5325 the frame
// stands at 4525, so the limit is 4475: with the panel hidden the chart rises to 1975 and keeps
// its 2500, with the panel shown it stays at 2950 and shrinks to 1525.
void ColonneSulVideo::DisponiGrafico() {
    // Its design place, moving down as the window grows.
    const int h = AltezzaVisibile(this);
    int alto = std::max(Px(2950), h - Px(3350));
    int altezza = Px(2500);
    // A lower window: the chart rises into the room the number panel leaves
    // free above it and shrinks only when that is not enough, so that the
    // frame of the fixed numbers does not cover it nor the window cut it.
    const int fondo = (frame3_->isVisibleTo(this) ? frame3_->y() : h) - Px(50);
    if (alto + altezza > fondo) {
        // isVisibleTo gives the state the panel would have with the dialog on screen, so the
        // layout is also right before the first show. bottom() is the last pixel inside the
        // rectangle, hence the + 1.
        const int cima = framCV_->isVisibleTo(this) ? framCV_->geometry().bottom() + 1 + Px(50) : Px(60);
        alto = std::max(cima, fondo - altezza);
        altezza = std::max(0, fondo - alto);
    }
    grafico_->setGeometry(Px(6040) + sposta_, alto, Px(5900), altezza);
}

// Serves three kinds of watched objects: the two frames whose coming and going moves the chart,
// the number panel with its keys, and the two range boxes. The frame events are only observed and
// go on their way.
bool ColonneSulVideo::eventFilter(QObject* o, QEvent* e) {
    if ((o == framCV_ || o == frame3_) && (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent))
        DisponiGrafico();
    if (o == pannello_ && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        if (!TastoDiGioco(k)) return false;
        // 0 means that the cursor moves without marking anything, which is what Enter does; 1
        // marks and 2 unmarks, as SegnaNumero expects.
        int azione = 0;
        if (k->key() == Qt::Key_Backspace || t == "-" || t == "c" || t == "C") azione = 2;
        else if (k->key() == Qt::Key_Space || t == "+" || t == "s" || t == "S") azione = 1;
        else if (t.isEmpty() && !TastoInvio(k))
            return false;
        // Without a current cell the table answers -1 for row and column; the panel then starts
        // from number 1.
        int r = std::max(0, pannello_->currentRow()), c = std::max(0, pannello_->currentColumn());
        if (azione) SegnaNumero(r * 10 + c + 1, azione);
        // The cursor moves on to the next number, 50 back to 1.
        const int prossimo = (r * 10 + c + 1) % 50;
        // prossimo counts from 0: from number 10, at row 0 and column 9, it is 10 and leads to row
        // 1, column 0; from 50 it is 0.
        pannello_->setCurrentCell(prossimo / 10, prossimo % 10);
        // The key ends here; passed on, the table could act on it as well and move the cursor a
        // second time.
        return true;
    }
    for (int i = 0; i < 2; ++i) {
        // A blank in a range box sets it to "0".
        if (o == intervallo_[i] && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
            intervallo_[i]->setText("0");
            return true;
        }
        if (o == intervallo_[i] && e->type() == QEvent::FocusOut) {
            // Leaving "Dalla:" above "Alla:" (or "Alla:" below "Dalla:") copies it over.
            const int da = intervallo_[0]->text().toInt(), a = intervallo_[1]->text().toInt();
            if (i == 0 && da > a) intervallo_[1]->setText(intervallo_[0]->text());
            if (i == 1 && a < da) intervallo_[0]->setText(intervallo_[1]->text());
        }
    }
    return QDialog::eventFilter(o, e);
}

// ------------------------------------------------------------------ state and display

void ColonneSulVideo::AbilitaComandi() {
    // The Chiudi button is outside the loop and so stays available. For the current system the two
    // save buttons remain off; its changes are offered for saving when another system is loaded.
    for (int i = 0; i <= 10; ++i) tasti_[i]->setEnabled(!((i == TSalva || i == TSalvaNome) && Corrente()));
    griglia_->setEnabled(true);
}

void ColonneSulVideo::DisabilitaComandi() {
    for (int i = 0; i <= 10; ++i) tasti_[i]->setEnabled(false);
}

void ColonneSulVideo::AggiornaTitoli() {
    modello_->Ricarica();
}

// Shows or hides the frame of the fixed numbers. With no columns it returns without touching the
// frame, so Carica hides it beforehand. During an edit or a check against the winning numbers the
// frame stays hidden even when there are such numbers.
void ColonneSulVideo::AggiornaCapogiochi() {
    if (v_.Numero() == 0) return;
    if (v_.Capogiochi().empty()) {
        frame3_->hide();
        return;
    }
    frame3_->setTitle(Q(v_.TitoloCapogiochi()));
    frame3_->setVisible(modifica_ == 0 && !spoglio_);
}

void ColonneSulVideo::AggiornaIntervallo() {
    intervallo_[1]->setText(QString::number(v_.Numero()));
    if (intervallo_[0]->text().toInt() > v_.Numero()) intervallo_[0]->setText("0");
}

// Returns the first and last row to analyse, both included and counted from 0. A single selected
// row counts as no selection, because the cursor alone selects one. Of 10 columns, rows 3 to 7
// selected give {3, 7}, while row 4 alone gives {0, 9}.
std::pair<int32_t, int32_t> ColonneSulVideo::Selezione() const {
    const QModelIndexList righe = griglia_->selectionModel()->selectedRows();
    int32_t prima = -1, ultima = -1;
    for (const QModelIndex& i : righe) {
        if (prima < 0 || i.row() < prima) prima = i.row();
        if (ultima < 0 || i.row() > ultima) ultima = i.row();
    }
    if (prima < 0 || prima == ultima) return {0, v_.Numero() - 1};
    return {prima, std::min(ultima, v_.Numero() - 1)};
}

// Takes the copy on which the analyses work. It is kept as long as the range is the same and at
// least one result is still valid, so a chart and a distribution of the same rows share it. Code
// that changes v_ must clear the three result flags, or the old copy would be used with the new
// columns.
void ColonneSulVideo::CopiaSelezione() {
    const auto s = Selezione();
    if ((graficoFatto_ || tortaFatta_ || vinciteFatte_) && s == ultimaCopia_) return;
    ultimaCopia_ = s;
    graficoFatto_ = tortaFatta_ = vinciteFatte_ = false;
    const auto& tutte = v_.Colonne();
    // The last row is included in the pair, while the end of an iterator range is not, hence the +
    // 1.
    selezionate_.assign(tutte.begin() + s.first, tutte.begin() + s.second + 1);
    contaSelezione_ = DistribuzioneNumeri(selezionate_);
    // The viewed system's forecast as it stands now; a missing file gives states 0.
    statiVideo_ = StatiSistemaVideo(p_, v_.Nome);
}

// Clears the display of the last analysis and leaves stop_ set. Whoever starts work afterwards has
// to reset stop_ itself, or the first Pausa would end it. The table of wins is only hidden, not
// emptied, so CalcolaVincite can show it again.
void ColonneSulVideo::AzzeraVisualizzazione() {
    stop_ = true;
    grafico_->Prepara(GraficoVideo::Modo::Nessuno, {});
    frame2_->hide();
    pron_[PStop]->hide();
    if (spoglio_) {
        spoglio_ = false;
        framCV_->hide();
        tasti_[TSpoglio]->setDefault(false);
    }
    pron_[PCan]->setEnabled(false);
    pron_[PInser]->setEnabled(false);
}

// Running the same analysis again keeps its display and panel; only a change to another one clears
// them. modo_ is set last because the comparison needs the old value.
void ColonneSulVideo::CambiaModo(Analisi a) {
    if (modo_ != a) AzzeraVisualizzazione();
    modo_ = a;
}

// Called from inside the long loops. At most once every 30 ms it handles waiting events, which is
// how a click on Stop or on the close box gets through during the work. It restarts the timer, so
// callers that draw progress test the same 30 ms before calling it. An invalidated timer makes the
// first call pause at once. The result is false as soon as stop_ is set.
bool ColonneSulVideo::Pausa() {
    if (!ultimoDisegno_.isValid() || ultimoDisegno_.elapsed() >= 30) {
        ultimoDisegno_.start();
        if (osservatore_) osservatore_();
        QCoreApplication::processEvents();
    }
    return !stop_;
}

// ------------------------------------------------------------------ commands

void ColonneSulVideo::Comando(int indice) {
    // Pausa handles events in the middle of the work, so a command could arrive here while another
    // is still running. Only closing is let through, and PuoChiudere then postpones it.
    if (occupato_ && indice != TChiudi) return;
    const bool vuoto = v_.Numero() == 0;
    if (vuoto && (indice == TGrafico || indice == TTorta || indice == TSpoglio || indice == TVincite)) return;
    switch (indice) {
    case TModifica: Modifica(false); break;
    case TInserisci:
        if (v_.Numero() >= MaxColonneVideo) {
            AvvisoSemplice(d_, "Massimo 100.000 colonne:", "Non si possono più", "inserire colonne Max 100.000");
            break;
        }
        Modifica(true);
        break;
    case TElimina: Elimina(); break;
    case TGrafico: CalcolaGrafico(); break;
    case TTorta: Distribuzione(); break;
    case TInCorso:
    case TApri: {
        if (!ChiediSalvataggioColonne()) break;
        std::string nome = p_.Sistema.NomeSistema;
        if (indice == TApri) {
            nome = GestioneUnione::Scegli(p_, d_, "", this);
            // The last four characters are the extension, so "prova.cna" becomes "prova". An
            // answer shorter than that, the empty one included, cannot hold a name and loads
            // nothing.
            if (nome.size() < 4) break;
            nome.resize(nome.size() - 4);  // ".cna"
        }
        // Returns without the common ending below: Carica sets the range boxes itself and may
        // already have closed the window.
        Carica(nome);
        return;
    }
    case TSalva:
        if (v_.Modificate) ChiediSalvataggioColonne();
        break;
    case TSalvaNome: SalvaColNome(); break;
    case TSpoglio: SpoglioVideo(); return;
    case TVincite: CalcolaVincite(); return;
    case TChiudi: Chiudi(); return;
    }
    AggiornaIntervallo();
}

// Replaces the contents of v_ with the named system. AzzeraVisualizzazione must run before stop_
// is reset, since it sets it. The impossible range {-1, -1} and the cleared flags make the next
// analysis take a new copy even if the same rows are selected.
void ColonneSulVideo::Carica(const std::string& nome) {
    AzzeraVisualizzazione();
    modo_ = Analisi::Nessuna;
    DisabilitaComandi();
    occupato_ = true;
    stop_ = false;
    ultimaCopia_ = {-1, -1};
    graficoFatto_ = tortaFatta_ = vinciteFatte_ = false;
    frame1_->show();
    label1_[0]->setText(Q(nome) + ".cna");
    label1_[1]->setText(" 0");
    setWindowTitle("Colonne sul video   ...Nome sistema = " + Q(nome) + ".cna");
    ultimoDisegno_.invalidate();
    const CaricamentoVideo esito = CaricaColonneVideo(p_, nome, v_, [this](int64_t fatto, int64_t) {
        // Written before Pausa, which restarts the timer and then handles the events that bring
        // the new text to the screen.
        if (!ultimoDisegno_.isValid() || ultimoDisegno_.elapsed() >= 30) label1_[1]->setText(" " + QString::number(fatto));
        return Pausa();
    });
    occupato_ = false;
    frame1_->hide();
    // The view learns of the new rows only now, when v_ is no longer changing.
    modello_->Ricarica();
    label1_[0]->setText(Q(nome) + ".cna\n " + QString::number(v_.Numero()));
    if (esito.Avviso) d_.Avviso(*esito.Avviso);
    // Chiudi works here only because occupato_ is already false; otherwise PuoChiudere would
    // merely record the request again.
    if (esito.Esito == EsitoCaricamentoVideo::Troppe || esito.Esito == EsitoCaricamentoVideo::Annullato ||
        chiusuraRichiesta_) {
        // A refused or abandoned load closes the window.
        chiusuraRichiesta_ = true;
        Chiudi();
        return;
    }
    AbilitaComandi();
    frame3_->hide();
    AggiornaCapogiochi();
    if (v_.Numero() > 0) griglia_->setCurrentIndex(modello_->index(0, 1));
    AggiornaIntervallo();
}

// Opens the number panel for an edit, modifica_ = 1, or a new column, modifica_ = 2; 0 means that
// no edit is open. AzzeraVisualizzazione comes first because leaving a check against the winning
// numbers hides this same panel.
void ColonneSulVideo::Modifica(bool inserisci) {
    AzzeraVisualizzazione();
    modifica_ = inserisci ? 2 : 1;
    segnati_.fill(0);
    if (!inserisci) {
        // Without a current row the first column is taken. If there are no columns at all nothing
        // is marked, and ApplicaPannello then adds a column instead of changing one.
        const int r = griglia_->currentIndex().isValid() ? griglia_->currentIndex().row() : 0;
        if (r < v_.Numero())
            for (uint8_t n : v_.Colonne()[static_cast<size_t>(r)]) segnati_[n] = 1;
    }
    frame3_->hide();
    framCV_->setTitle(inserisci ? "Inserisci nuova colonna" : "Modifica  colonna");
    for (int i : {PApplica, PAnnulla}) pron_[static_cast<size_t>(i)]->show();
    for (int i : {PInser, PCan}) pron_[static_cast<size_t>(i)]->hide();
    ColoraPannello();
    framCV_->show();
    DisabilitaComandi();
    // The grid is locked so that the current row cannot change before ApplicaPannello reads it
    // again to know which column to replace.
    griglia_->setEnabled(false);
    pron_[PApplica]->setDefault(true);
    pron_[PAnnulla]->setFocus();
}

void ColonneSulVideo::ApplicaPannello(bool applica) {
    if (applica) {
        Colonna5 c{};
        int quanti = 0;
        // Anything but five marked numbers shows the notice and leaves the panel open with its
        // marks, so the user can correct them.
        if (!ColonnaDaSegni(segnati_, c, quanti)) {
            AvvisoSemplice(d_, "Avviso", "Ai evidenziato =  " + std::to_string(quanti) + "  Caselle", "Ne devi evidenziare = 5");
            pannello_->setFocus();
            return;
        }
        int r = griglia_->currentIndex().isValid() ? griglia_->currentIndex().row() : 0;
        if (modifica_ == 1 && r < v_.Numero()) {
            v_.Modifica(r, c);
        } else {
            v_.Inserisci(c);
            // The new column is taken to be the last one, so the cursor goes to the end of the
            // grid.
            r = v_.Numero() - 1;
        }
        if (Corrente()) ColonneDelSistemaModificate(p_.Sistema);
        // The copy no longer matches v_; clearing all three makes CopiaSelezione take a new one
        // even for an unchanged range.
        graficoFatto_ = tortaFatta_ = vinciteFatte_ = false;
        modello_->Ricarica();
        griglia_->setCurrentIndex(modello_->index(r, 1));
        griglia_->scrollTo(modello_->index(r, 1));
    }
    const int ultima = modifica_;
    // Must be 0 before AggiornaCapogiochi runs, as that shows the frame only when no edit is open.
    // The old value is kept in ultima to choose the button that gets the focus back, which in turn
    // has to be enabled first.
    modifica_ = 0;
    segnati_.fill(0);
    pron_[PApplica]->setDefault(false);
    framCV_->hide();
    AbilitaComandi();
    AggiornaCapogiochi();
    AggiornaIntervallo();
    tasti_[ultima == 2 ? TInserisci : TModifica]->setFocus();
}

void ColonneSulVideo::ColoraPannello() {
    // The panel serves two purposes: during a check it shows and changes the winning numbers in
    // p_, otherwise the marks of the column being edited. Red for a marked number wins over the
    // grey of a number with a state in v_.
    const auto& segni = spoglio_ ? p_.NumeriVincenti : segnati_;
    for (int n = 1; n <= 50; ++n) {
        QTableWidgetItem* c = pannello_->item((n - 1) / 10, (n - 1) % 10);
        if (segni[static_cast<size_t>(n)] == 1) c->setBackground(Rosso);
        else if (v_.Stati[static_cast<size_t>(n)] > 0) c->setBackground(Grigio);
        else c->setBackground(QBrush());
    }
}

// azione: 1 mark (key), 2 unmark (key), 5 toggle (mouse).
void ColonneSulVideo::SegnaNumero(int n, int azione) {
    // The panel is disabled while SpoglioVideo counts, so the winning numbers cannot change under
    // the running count.
    if (n < 1 || n > 50 || !framCV_->isVisible() || !pannello_->isEnabled()) return;
    // In an edit the keys that mark toggle; Backspace does nothing.
    if (!SegnaNumeroPannello(spoglio_ ? p_.NumeriVincenti : segnati_, n, azione, spoglio_)) return;
    ColoraPannello();
}

void ColonneSulVideo::Elimina() {
    frame3_->setVisible(!v_.Capogiochi().empty());
    AzzeraVisualizzazione();
    graficoFatto_ = tortaFatta_ = vinciteFatte_ = false;
    if (v_.Numero() == 0) return;
    const QModelIndexList righe = griglia_->selectionModel()->selectedRows();
    // Starts from the current row and widens to the selected ones, so with no selection the
    // current column alone is deleted. Both ends belong to the range.
    int32_t prima = griglia_->currentIndex().isValid() ? griglia_->currentIndex().row() : 0, ultima = prima;
    for (const QModelIndex& i : righe) {
        prima = std::min(prima, i.row());
        ultima = std::max(ultima, i.row());
    }
    v_.Elimina(prima, ultima);
    modello_->Ricarica();
    if (v_.Numero() > 0) {
        // The cursor stays at the place of the deletion or falls back to the last row: deleting
        // rows 8 and 9 of 10 leaves 8 columns, and min(8, 7) puts it on row 7.
        const int r = std::min(prima, v_.Numero() - 1);
        griglia_->setCurrentIndex(modello_->index(r, 1));
        griglia_->scrollTo(modello_->index(r, 1));
    }
    AggiornaCapogiochi();
}

// The common start of the two long calculations; it returns the numbers to hold fixed, or none.
// The caller has to undo it on every path: restore the cursor once, since override cursors stack,
// clear occupato_ and enable the commands again.
std::vector<int> ColonneSulVideo::AvviaCalcolo() {
    DisabilitaComandi();
    griglia_->setEnabled(false);
    occupato_ = true;
    stop_ = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++calcoli_;
    // With "Confronta il sistema con i capogiochi" ticked and numbers common to
    // every viewed column, the outcomes must hold those of the selection.
    if (v_.Capogiochi().empty() || !check1_->isChecked()) return {};
    return NumeriComuni(contaSelezione_, static_cast<int64_t>(selezionate_.size()));
}

// Draws the win chart for the selection, from the stored bars if they are still valid, otherwise
// by a calculation that redraws as it goes. An interrupted run leaves graficoFatto_ false, so the
// next click starts from the beginning.
void ColonneSulVideo::CalcolaGrafico() {
    // The fixed numbers the on-screen check hid come back, as for the distribution.
    frame3_->setVisible(!v_.Capogiochi().empty());
    frame3_->setEnabled(false);
    CambiaModo(Analisi::Grafico);
    grafico_->Prepara(GraficoVideo::Modo::Punti, "Grafico vincite");
    pron_[PStop]->show();
    pron_[PStop]->setFocus();
    CopiaSelezione();
    if (graficoFatto_) {
        // Prepara has just been called for a new chart, so the stored shares and labels are put
        // back bar by bar without calculating anything.
        for (int k = 0; k <= 5; ++k) grafico_->ImpostaBarra(k, quoteGrafico_[static_cast<size_t>(k)], etichetteGrafico_[static_cast<size_t>(k)]);
        frame3_->setEnabled(true);
        return;
    }
    const std::vector<int> fissi = AvviaCalcolo();
    const SottoinsiemiColonne indice(selezionate_);
    GraficoVincite r;
    // While the work runs the total is the planned number of cases, so the bars grow towards their
    // final height; at the end it is the number really examined. A count of 25 over 100 gives a
    // bar of 0.25. A total of 0 gives empty bars instead of a division by zero.
    auto disegna = [this, &r](int64_t totale) {
        for (int k = 0; k <= 5; ++k) {
            const int64_t c = r.PerPunti[static_cast<size_t>(k)];
            grafico_->ImpostaBarra(k, totale > 0 ? static_cast<double>(c) / static_cast<double>(totale) : 0.0,
                                   totale > 0 ? Q(PercentualeGrafico(c, totale)) : QString());
        }
    };
    ultimoDisegno_.invalidate();
    const bool completo = CalcolaGraficoVincite(indice, NumeriInGiocoDi(statiVideo_), fissi, r, [&](int64_t, int64_t) {
        if (!ultimoDisegno_.isValid() || ultimoDisegno_.elapsed() >= 30) disegna(r.Previsti);
        return Pausa();
    });
    QApplication::restoreOverrideCursor();
    occupato_ = false;
    // stop_ is tested as well, because Stop may be pressed at the last pause, when the calculation
    // has nothing left to interrupt.
    if (completo && !stop_) {
        if (r.Esaminati > 0) disegna(r.Esaminati);
        graficoFatto_ = true;
        for (int k = 0; k <= 5; ++k) {
            // Taken back from the chart, so that a later click shows exactly what was drawn here.
            quoteGrafico_[static_cast<size_t>(k)] = grafico_->Quota(k);
            etichetteGrafico_[static_cast<size_t>(k)] = grafico_->Etichetta(k);
        }
    } else if (!chiusuraRichiesta_) {
        grafico_->Prepara(GraficoVideo::Modo::Nessuno, {});
    }
    AbilitaComandi();
    frame3_->setEnabled(true);
    // A close asked for during the work was only noted; it is carried out here, after occupato_
    // has been cleared and the cursor restored.
    if (chiusuraRichiesta_) Chiudi();
}

// Needs no loop with pauses, since CopiaSelezione has already counted the numbers. Each share is
// the count over the number of columns: a number found in 30 of 120 columns gets 0.25.
void ColonneSulVideo::Distribuzione() {
    frame3_->setVisible(!v_.Capogiochi().empty());
    CambiaModo(Analisi::Torta);
    grafico_->Prepara(GraficoVideo::Modo::Numeri, "Distribuzione dei segni:");
    CopiaSelezione();
    if (!tortaFatta_) ++calcoli_;
    // One pass over the selection: the counts are those of the copy.
    distribuzione_ = contaSelezione_;
    const double n = static_cast<double>(selezionate_.size());
    for (int k = 1; k <= 50; ++k)
        if (distribuzione_[static_cast<size_t>(k)] > 0)
            grafico_->ImpostaNumero(k, distribuzione_[static_cast<size_t>(k)] / n, distribuzione_[static_cast<size_t>(k)]);
    tortaFatta_ = true;
    // Nothing is running at this point; the button serves to clear the chart, which Pron does when
    // the window is not busy.
    pron_[PStop]->show();
}

// Counts how many columns reach 0 to 5 points against the winning numbers in p_. It counts again
// on each call and keeps no flag for its result, because those numbers can be changed in the panel
// between two calls.
void ColonneSulVideo::SpoglioVideo() {
    CopiaSelezione();
    CambiaModo(Analisi::Spoglio);
    frame3_->hide();
    tasti_[TSpoglio]->setDefault(true);
    framCV_->setTitle("Spoglio");
    for (int i : {PApplica, PAnnulla}) pron_[static_cast<size_t>(i)]->hide();
    for (int i : {PInser, PCan}) {
        pron_[static_cast<size_t>(i)]->show();
        pron_[static_cast<size_t>(i)]->setEnabled(true);
    }
    // On a repeated count the panel is already open, so it is coloured and shown only on entering
    // this mode.
    if (!spoglio_) {
        spoglio_ = true;
        ColoraPannello();
        framCV_->show();
    }
    grafico_->Prepara(GraficoVideo::Modo::Punti, "Spoglio");
    pron_[PStop]->show();
    for (int i : {TGrafico, TTorta, TVincite}) tasti_[i]->setEnabled(false);
    for (int i : {TModifica, TElimina, TInserisci, TInCorso, TApri, TSalva, TSalvaNome, TSpoglio}) tasti_[i]->setEnabled(false);
    griglia_->setEnabled(false);
    framCV_->setEnabled(false);
    occupato_ = true;
    stop_ = false;
    std::array<int64_t, 6> punti{};
    const double totale = static_cast<double>(selezionate_.size());
    auto disegna = [&] {
        for (int k = 0; k <= 5; ++k) {
            // For 0 to 3 points the height is the share of the copy, 30 of 120 giving 0.25. For 4
            // or 5 points any count above 0 gives a fixed height, about 0.60 and 0.80, so only the
            // label tells how many there are.
            const int64_t c = punti[static_cast<size_t>(k)];
            // Four and five points stand tall whenever a column reaches them.
            const double quota = k <= 3 ? c / totale : (c > 0 ? (k == 4 ? 1240.0 : 1670.0) / 2080.0 : 0.0);
            grafico_->ImpostaBarra(k, quota, " " + QString::number(c));
        }
    };
    ultimoDisegno_.invalidate();
    // The result is not looked at: a stopped count keeps what it has found so far, and the bars
    // drawn below then show that part.
    PuntiColonne(selezionate_, p_.NumeriVincenti, punti, [&](int64_t, int64_t) {
        if (!ultimoDisegno_.isValid() || ultimoDisegno_.elapsed() >= 30) disegna();
        return Pausa();
    });
    occupato_ = false;
    if (!chiusuraRichiesta_) disegna();
    AbilitaComandi();
    framCV_->setEnabled(true);
    pannello_->setFocus();
    if (chiusuraRichiesta_) Chiudi();
}

void ColonneSulVideo::EstraiVincenti() {
    // Relies on statiVideo_, which CopiaSelezione filled when the check was opened. The drawn
    // numbers replace the winning ones in p_ and are counted at once.
    EstraiVincentiVideo(statiVideo_, check1_->isChecked(), generatore_, p_.NumeriVincenti);
    ColoraPannello();
    SpoglioVideo();
}

void ColonneSulVideo::CalcolaVincite() {
    frame3_->setEnabled(false);
    frame3_->setVisible(!v_.Capogiochi().empty());
    CambiaModo(Analisi::Vincite);
    pron_[PStop]->show();
    CopiaSelezione();
    frame2_->show();
    // The table still holds its rows, as it was only hidden in the meantime, so showing the frame
    // was enough.
    if (vinciteFatte_) {
        frame3_->setEnabled(true);
        return;
    }
    modelloVincite_->Svuota();
    const std::vector<int> comuni = AvviaCalcolo();
    const SottoinsiemiColonne indice(selezionate_);
    const std::vector<int> inGioco = NumeriInGiocoDi(statiVideo_);
    bool completo = true;
    ultimoDisegno_.invalidate();
    // Each size from 3 to 5 is calculated by itself and added to the table when complete, so the
    // user sees the first block while the next is in progress. A stop drops the unfinished block,
    // and the frame is then hidden; the rows left in the table are cleared by Svuota at the next
    // run.
    for (int k = 3; k <= 5 && completo; ++k) {
        VinciteGarantite r;
        completo = CalcolaVinciteGarantite(indice, inGioco, comuni, k, r, [this](int64_t, int64_t) { return Pausa(); }) && !stop_;
        if (!completo) break;
        // The blocks of 4 and 5 after a separator row.
        modelloVincite_->AggiungiBlocco(r, k > 3);
    }
    QApplication::restoreOverrideCursor();
    occupato_ = false;
    if (completo) vinciteFatte_ = true;
    else frame2_->hide();
    AbilitaComandi();
    frame3_->setEnabled(true);
    if (chiusuraRichiesta_) Chiudi();
}

void ColonneSulVideo::Evidenzia() {
    // Without columns the upper limit of clamp would be 0, below its lower limit of 1, which clamp
    // does not allow.
    if (v_.Numero() == 0) return;
    // The boxes count from 1 and the rows from 0. A "0" is read as 1, and an end below the start
    // is raised to it: 8 and 5 select column 8 alone, which Selezione later treats as no
    // selection.
    const int da = std::clamp(intervallo_[0]->text().toInt(), 1, v_.Numero());
    const int a = std::clamp(std::max(intervallo_[1]->text().toInt(), da), 1, v_.Numero());
    // Setting the current cell also resets the selection to that row, so it has to come before the
    // range is selected.
    griglia_->setCurrentIndex(modello_->index(da - 1, 1));
    griglia_->selectionModel()->select(QItemSelection(modello_->index(da - 1, 0), modello_->index(a - 1, 1)),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    griglia_->scrollTo(modello_->index(da - 1, 1));
}

void ColonneSulVideo::Pron(int indice) {
    switch (indice) {
    case PInser: EstraiVincenti(); break;
    case PApplica: ApplicaPannello(true); break;
    case PAnnulla: ApplicaPannello(false); break;
    case PStop:
        // During a check Stop only ends the count and leaves the panel and the partial bars; a
        // second press, with nothing running, clears them. In the other analyses the display is
        // cleared at once, and the work itself ends at its next pause.
        if (occupato_) {
            stop_ = true;
            if (modo_ == Analisi::Spoglio) break;
        }
        AzzeraVisualizzazione();
        frame3_->setVisible(!v_.Capogiochi().empty());
        break;
    case PCan:
        ColonnaVincenteCancellata(p_);
        segnati_.fill(0);
        ColoraPannello();
        break;
    case PEvidenzia: Evidenzia(); break;
    }
}

// ------------------------------------------------------------------ saving and closing

bool ColonneSulVideo::ChiediSalvataggioColonne() {
    if (!v_.Modificate) return true;
    // A box closed without an answer is "Annulla": the columns stay.
    const int r = d_.Avviso(DomandaSalvaColonne(v_, p_.Sistema.NomeSistema));
    if (r == RispostaNo) return true;
    if (r != RispostaSi) return false;
    if (Corrente()) ColonneDelSistemaModificate(p_.Sistema);
    return SalvaColonneVideo();
}

bool ColonneSulVideo::SalvaColonneVideo() {
    if (!v_.Modificate) return true;
    // Tested before Corrente, which compares names and would take an empty name for the current
    // system if that has none either.
    if (v_.Nome.empty()) {
        AvvisoSemplice(d_, "Senza nome:", "Sistema senza nome,", "inserisci prima un nome al sistema!");
        return false;
    }
    std::optional<Messaggio> avviso;
    bool fatto;
    if (Corrente()) {
        // The current system changed under the viewer: its columns are replaced only when confirmed.
        if (v_.ImprontaCorrente != ImprontaSistemaCorrente(p_) &&
            d_.Avviso(DomandaSistemaCambiato(p_.Sistema.NomeSistema)) != RispostaSi)
            return false;
        fatto = SalvaVideoNelSistemaCorrente(p_, v_, avviso);
        // The owner of the window sets this hook to refresh its own counters and commands; without
        // one the save is complete all the same.
        if (fatto && SistemaSostituito) SistemaSostituito();
    } else {
        fatto = SalvaVideoSuFile(p_, v_.Nome, v_, true, avviso);
        if (fatto) {
            v_.Modificate = false;
            v_.Descrizione = "Sistema Colonnare";
        }
    }
    // The notice is shown whether or not the save worked; the result depends on fatto alone.
    if (avviso) d_.Avviso(*avviso);
    return fatto;
}

void ColonneSulVideo::SalvaColNome() {
    const std::string nome = GestioneSalva::Chiedi(p_, v_.Nome, this);
    if (nome.empty()) return;
    // Same name and no changes: there is nothing to write. With changes the same name goes on to
    // the question about replacing the file.
    if (nome == v_.Nome && !v_.Modificate) return;
    if (nome == p_.Sistema.NomeSistema) {
        d_.Avviso(AvvisoNomeInUso(nome));
        return;
    }
    if (nome == "archivio") {
        d_.Avviso(AvvisoNomeArchivio(ModoAvvisoOk));
        return;
    }
    if (EsisteSistema(p_, nome)) {
        // Any answer but yes, a closed box included, leaves both the existing file and the viewer
        // as they were.
        if (d_.MostraCasella(CasellaSostituzione(nome + ".cna")) != RispostaSi) return;
    }
    std::optional<Messaggio> avviso;
    if (!SalvaVideoSuFile(p_, nome, v_, false, avviso)) {
        if (avviso) d_.Avviso(*avviso);
        return;
    }
    // Name and flag change only after the file has been written, so a failed save leaves the
    // viewer on its old system with its changes still marked.
    v_.Nome = nome;
    v_.Descrizione = "Sistema Colonnare";
    v_.Modificate = false;
    setWindowTitle("Colonne sul video   ...Sistema colonnare = " + Q(nome) + ".cna");
    // The save buttons depend on the name, which has just changed. The current system's name was
    // refused above, so both are enabled now.
    AbilitaComandi();
}

void ColonneSulVideo::Chiudi() { ChiudiFinestra(this); }

// The base class would simply hide the dialog on Esc; going through Chiudi makes Esc ask the same
// questions as the button.
void ColonneSulVideo::reject() { Chiudi(); }

// Decides whether the window may close, and prepares the close when it may. While work is running
// it refuses, but leaves stop_ and chiusuraRichiesta_ set, and the running method calls Chiudi
// again as it ends.
bool ColonneSulVideo::PuoChiudere() {
    if (chiusa_) return true;
    if (occupato_) {
        // The work stops at its next pause and then closes the window.
        stop_ = true;
        chiusuraRichiesta_ = true;
        return false;
    }
    // The request is dropped before asking, so a user who then decides to stay does not find the
    // window closing after the next analysis.
    chiusuraRichiesta_ = false;
    if (!ChiusuraConsentita()) return false;
    // The size or state of a minimised or very narrow window is not worth keeping, so the stored
    // position stays as it was.
    if (width() > DaTwip(2400) && !isMinimized()) SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    // Further requests for the same close are granted at once, without asking about the columns a
    // second time.
    chiusa_ = true;
    return true;
}

void ColonneSulVideo::closeEvent(QCloseEvent* e) {
    // Inside the main window the frame's close asks here; alone, the
    // window's own close (Chiudi, Esc, the close box) does.
    if (PuoChiudere()) e->accept();
    else e->ignore();
}
