/*
 * Lets the user set a winning column and checks the system, or all saved systems, against it.
 * Clicks, keys, the archive's arrows and the random draw write p_.NumeriVincenti and euro_. A
 * check runs on the GUI thread between Inizio and Fine and calls Ridisegna, which runs the event
 * loop; inCorso_ therefore turns away handlers that would disturb it, and stato_ carries a stop or
 * close request to its end. The two grid models read tabella_ and diagnosi_ in place and must be
 * told after each change. From the diagnosis the user opens a condition's editor and then has the
 * column checked again.
 */
#include "gui/checking/Spoglio.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QStyle>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QWindow>
#include <chrono>

#include "core/program/Programma.h"
#include "core/checking/Spoglio.h"
#include "core/program/ProcedureCondizioni.h"
#include "core/program/ProcedureProgramma.h"
#include "core/program/ProcedureStatoProgramma.h"
#include "core/system/Pronostico.h"
#include "gui/app/Dialoghi.h"
#include "gui/app/Disegni.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/QuadranteNumeri.h"
#include "gui/checking/GraficoSpoglio.h"
#include "gui/printing/F_Anteprima.h"
#include "gui/printing/Stampanti.h"
#include "gui/app/TastoPremuto.h"

namespace {

constexpr int SlotPosizione = 87;  // 87 left, 88 top
// Design twips, before Px adds its quarter: 5600 becomes 7000.
constexpr int AltezzaFinestra = 5600;
// Tall enough for the fifteen rows of a diagnosis of every kind of condition.
constexpr int AltezzaConDiagnosi = 8600;
constexpr int LarghezzaFinestra = 12880;  // the design's, before the grid's columns fit their texts
constexpr int LarghezzaNomi = 900;  // the names' column, twips
// Every tier column takes at least a four-digit figure (with its sign's
// blank), the widths of most checks, so that the grid keeps its size from one
// check to the next.
const QString CifreMinime = " 0000";
// The values of stato_: Avvio while a check goes on, Stop or Esci once its end is asked for. Fine
// clears it, and idle is the cleared string.
const QString Avvio = "Avvio", Stop = "Stop", Esci = "Esci";
// The diagnosis grid: light green cells on a mauve ground, red failed values.
const QColor VerdeDiagnosi(192, 255, 192), FondoDiagnosi(236, 224, 237), RossoDiagnosi(255, 0, 0);

// The numbers are at once the indexes into vai_, the arguments of Comando and part of the buttons'
// object names, so they must stay below the size given to vai_ and agree in all three uses.
enum Pulsante { Cancella = 0, Inizia = 1, Interrompi = 2, Chiudi = 3, Tutti = 4, Grafico = 5, Vincite = 6, Debug = 7,
                Casuale = 8, SoloErrori = 9 };

// The layout is measured in twips, drawn a quarter larger than the twip
// scale so that the texts of today's fonts fit their cells.
int Px(int twip) { return DaTwip(twip * 5 / 4); }
QRect Twip(int x, int y, int w, int h) { return QRect(Px(x), Px(y), Px(w), Px(h)); }

// The mark of the winning column comes before the number's state in the system: a number marked 1
// is red even when its state is 1, and the same number unmarked is grey.
QColor ColoreNumero(int segno, int stato) {
    if (segno == 1) return QColor(255, 0, 0);
    if (segno == 2) return QColor(255, 255, 0);
    return stato >= 1 ? QColor(159, 159, 159) : QColor(0, 0, 0);
}

}  // namespace

// ------------------------------------------------------------------ ModelloVincite

QVariant ModelloVincite::data(const QModelIndex& i, int ruolo) const {
    const size_t r = static_cast<size_t>(i.row());
    if (ruolo == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    // During a check the model announces more rows than the table holds, and those not yet filled
    // must come out blank instead of being read past the end.
    if (r >= t_.Righe.size()) return {};
    if (ruolo == Qt::DisplayRole) return QString::fromStdString(t_.Righe[r][static_cast<size_t>(i.column())]);
    // Separator rows are white in the tier columns alone; the names' column keeps the view's own
    // background.
    if (ruolo == Qt::BackgroundRole && t_.Separatore[r] && i.column() >= 1 && i.column() <= NumFasce)
        return QColor(255, 255, 255);
    return {};
}

QVariant ModelloVincite::headerData(int sezione, Qt::Orientation o, int ruolo) const {
    if (ruolo != Qt::DisplayRole) return {};
    if (o == Qt::Vertical) return sezione + 1;
    return QString::fromStdString(t_.Intestazione[static_cast<size_t>(sezione)]);
}

void ModelloVincite::Righe(bool inCorso) {
    beginResetModel();
    // A running check gets a fixed number of rows, so that the grid need not be reset as lines
    // arrive; the true number is set by the call with false at the end. The reset makes the view
    // forget its current cell.
    righe_ = inCorso ? RigheGrigliaVincite - 1 : static_cast<int>(t_.Righe.size());
    endResetModel();
}

void ModelloVincite::Aggiorna() {
    emit headerDataChanged(Qt::Horizontal, 0, ColonneTabella - 1);
    // Announces the whole grid, since the check may have changed figures anywhere in it. Without
    // rows there is no valid index to announce.
    if (righe_ > 0) emit dataChanged(index(0, 0), index(righe_ - 1, ColonneTabella - 1));
}

// ------------------------------------------------------------------ ModelloDiagnosi

QVariant ModelloDiagnosi::data(const QModelIndex& i, int ruolo) const {
    const size_t r = static_cast<size_t>(i.row());
    // righe_ follows diagnosi_ only in Aggiorna, so between the two the view may ask for a row
    // that is gone.
    if (r >= d_.Righe.size()) return {};
    const RigaDiagnosi& d = d_.Righe[r];
    const int c = i.column();
    switch (ruolo) {
    case Qt::DisplayRole:
        if (c == 2) return QString(d.Segnata ? "1" : "");
        return QString::fromStdString(c == 0 ? d.Didascalia : d.Valore);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment(Qt::AlignCenter));
    // Red marks the value cell of a failed row; its caption and its mark stay green.
    case Qt::BackgroundRole: return QBrush(c == 1 && d.Rossa ? RossoDiagnosi : VerdeDiagnosi);
    case Qt::ForegroundRole: return QBrush(Qt::black);
    default: return {};
    }
}

// Inserts or removes the difference at the end instead of resetting, which lets the view keep its
// current cell and scroll position. From 10 to 13 rows it inserts 10 to 12; from 13 to 9 it
// removes 9 to 12. righe_ must change between the begin and end calls, as Qt's models require.
void ModelloDiagnosi::Aggiorna() {
    const int n = static_cast<int>(d_.Righe.size());
    if (n > righe_) {
        beginInsertRows({}, righe_, n - 1);
        righe_ = n;
        endInsertRows();
    } else if (n < righe_) {
        beginRemoveRows({}, n, righe_ - 1);
        righe_ = n;
        endRemoveRows();
    }
    // The rows kept may now hold other conditions, so they are all announced as changed.
    if (righe_ > 0) emit dataChanged(index(0, 0), index(righe_ - 1, 2));
}

// ------------------------------------------------------------------ Spoglio

Spoglio::Spoglio(Programma& programma, Domande& domande, QWidget* parent)
    : QDialog(parent), p_(programma), domande_(domande),
      generatore_(static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count())) {
    setObjectName("spoglio");
    setWindowTitle("Spoglio:");
    resize(Px(LarghezzaFinestra), Px(AltezzaFinestra));
    // headerData indexes the header texts, so they must be in place before a view asks for them.
    tabella_.Svuota(IntestazioneVincite());

    auto* fram = new QGroupBox(this);
    fram->setObjectName("FramSpoglio");
    fram->setGeometry(Twip(0, 0, 3495, 4855));

    euroGriglia_ = new QTableWidget(1, 12, fram);
    euroGriglia_->setObjectName("MSFlEuroNum");
    euroGriglia_->setGeometry(Twip(90, 240, 3315, 465));
    PreparaGrigliaFissa(euroGriglia_, Px(3315) / 12, Px(465));
    for (int c = 0; c < 12; ++c) CellaCentrata(euroGriglia_, 0, c, QString::number(c + 1));
    euroGriglia_->setFocusPolicy(Qt::StrongFocus);
    // The grid's key presses go through eventFilter, which toggles a EuroNumero and moves on; the
    // strong focus set above lets it receive them.
    euroGriglia_->installEventFilter(this);
    TabelloneDiGioco(euroGriglia_);
    connect(euroGriglia_, &QTableWidget::cellClicked, this, [this](int, int c) { CommutaEuro(c); });

    numeri_ = new QuadranteNumeri({ModoQuadrante::Gesti, TastiQuadrante::Stampabili, false, "MSFSpoglio"}, fram);
    numeri_->setGeometry(Twip(90, 840, 3315, 2025));
    PreparaGrigliaFissa(numeri_, Px(3315) / 10, Px(2025) / 5);
    numeri_->setFocusPolicy(Qt::StrongFocus);
    numeri_->setTextElideMode(Qt::ElideNone);
    QFont grassetto = numeri_->font();
    grassetto.setBold(true);
    grassetto.setPointSizeF(grassetto.pointSizeF() * 0.9);
    // Number 37 falls in row 3, column 6; SegnaNumero turns the cell back with 10 * 3 + 6 + 1.
    for (int n = 1; n <= 50; ++n)
        CellaCentrata(numeri_, (n - 1) / 10, (n - 1) % 10, QString::fromStdString(TestoConSegno(n)))->setFont(grassetto);
    connect(numeri_, &QuadranteNumeri::Clic, this, [this](int r, int c) {
        numeri_->setCurrentCell(r, c);
        SegnaNumero(r, c, ModoSegno::Commuta);
    });
    connect(numeri_, &QuadranteNumeri::TastoPremuto, this, &Spoglio::TastoNumeri);

    check1_ = new QCheckBox("<--  Con fisse", fram);
    check1_->setObjectName("Check1");
    check1_->setGeometry(Twip(100, 3000, 1500, 280));
    check1_->hide();

    vai_.resize(10);
    auto pulsante = [&](int i, QWidget* genitore, const QRect& r, const QString& segno, const QColor& colore,
                        const QString& suggerimento) {
        auto* b = new QPushButton(genitore);
        b->setObjectName(QString("SpoglioVai_%1").arg(i));
        b->setGeometry(r);
        if (!segno.isEmpty()) {
            b->setIcon(IconaPulsante(segno, colore));
            b->setIconSize(QSize(r.height() - 8, r.height() - 8));
        }
        b->setToolTip(suggerimento);
        // Keeps Return for the one button made the default, the start button.
        b->setAutoDefault(false);
        // Lets eventFilter catch the letter P on a focused button.
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, i] { Comando(i); });
        vai_[i] = b;
        return b;
    };
    pulsante(Casuale, fram, Twip(1680, 3000, 505, 330), "", {}, " Inserisci Sei Numeri A Pronostico ")->setText("<P>");
    label3_ = new QLabel(" 5", fram);
    label3_->setObjectName("Label3");
    label3_->setGeometry(Twip(2520, 2880, 450, 225));
    scroll_ = new QScrollBar(Qt::Horizontal, fram);
    scroll_->setObjectName("HScroll2");
    scroll_->setGeometry(Twip(2400, 3120, 695, 200));
    scroll_->setRange(1, 5);
    // Set before the connection below, so the slot first runs when the user moves the bar; the
    // label already reads 5.
    scroll_->setValue(5);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) {
        estratti_ = v;
        label3_->setText(QString::fromStdString(TestoConSegno(v)));
    });
    pulsante(Tutti, fram, Twip(120, 3480, 1000, 555), "Σ", QColor(70, 120, 200), " Spoglia tutti i sistemi ");
    pulsante(Inizia, fram, Twip(1250, 3480, 1000, 555), "▶", QColor(40, 150, 60), " Inizia spoglio ")->setDefault(true);
    pulsante(Debug, fram, Twip(2340, 3480, 1000, 550), "?", QColor(200, 140, 40), " Debug ");
    pulsante(Cancella, fram, Twip(120, 4200, 1000, 555), "C", QColor(150, 150, 150), " Cancella colonna ");
    pulsante(Interrompi, fram, Twip(1250, 4200, 1000, 555), "■", QColor(200, 50, 50), " Interrompi lo spoglio ");
    pulsante(Chiudi, fram, Twip(2340, 4200, 1000, 555), "×", QColor(90, 90, 90), " Chiudi ");
    // MostraColonnaVincente enables it once five numbers are marked.
    vai_[Debug]->setEnabled(false);

    frame1_ = new QGroupBox("Spoglio dell'archivio:", this);
    frame1_->setObjectName("Frame1");
    frame1_->setToolTip(" Spoglio Dell'archivio  ");
    frame1_->setGeometry(Twip(3600, 0, 3015, 570));
    frame1_->setMinimumWidth(Px(3015));
    labArch_ = new QLabel(frame1_);
    labArch_->setObjectName("LabArch");
    labArch_->setGeometry(Twip(80, 240, 1180, 280));
    commArc_.resize(4);
    // The index is what Archivio understands: 0 back, 1 forward, 2 first, 3 last. The order of the
    // list is the order on the screen, left to right.
    const struct { int indice, x, w; const char* testo; } frecce[] = {
        {2, 1250, 300, "<<"}, {0, 1550, 500, "<---"}, {1, 2050, 500, "-->"}, {3, 2550, 400, ">>"}};
    for (const auto& f : frecce) {
        auto* b = new QPushButton(f.testo, frame1_);
        b->setObjectName(QString("CommArc_%1").arg(f.indice));
        b->setGeometry(Twip(f.x, 200, f.w, 330));
        b->setAutoDefault(false);
        const int i = f.indice;
        connect(b, &QPushButton::clicked, this, [this, i] { Archivio(i); });
        commArc_[f.indice] = b;
    }
    pulsante(Grafico, this, Twip(6720, 0, 1100, 555), "▥", QColor(70, 120, 200), " Grafico ");
    pulsante(Vincite, this, Twip(7920, 0, 1100, 555), "▤", QColor(70, 160, 120), " Vincite ");
    labIncompleto_ = new QLabel("Risultato incompleto", this);
    labIncompleto_->setObjectName("LabIncompleto");
    labIncompleto_->setStyleSheet("color: rgb(200,0,0); font-weight: bold;");
    labIncompleto_->setGeometry(Twip(9150, 120, 3000, 330));
    // Cut to the width of its text, because AdattaLarghezza takes its right edge as the least
    // width of the window.
    labIncompleto_->resize(labIncompleto_->sizeHint().width(), labIncompleto_->height());
    labIncompleto_->hide();

    modello_ = new ModelloVincite(tabella_, this);
    vincite_ = NuovaVista(this, "MSFVincite", modello_, {.IntestazioniRighe = false, .AltezzaRighe = Px(255)});
    vincite_->setGeometry(Twip(3480, 600, 9300, 4290));
    vincite_->horizontalHeader()->setSectionsClickable(true);
    vincite_->horizontalHeader()->setMinimumSectionSize(10);
    connect(vincite_->horizontalHeader(), &QHeaderView::sectionClicked, this, &Spoglio::Ordina);
    grafico_ = new GraficoSpoglio(this);
    grafico_->hide();
    // Measures the grid, the chart and the label of incomplete results, so it has to come after
    // all three are built.
    AdattaLarghezza();
    setMinimumHeight(Px(AltezzaFinestra));
    resize(width(), Px(AltezzaFinestra));

    // The diagnosis of the winning column, under the entry frame; the window
    // grows to show it.
    modelloDiagnosi_ = new ModelloDiagnosi(diagnosi_, this);
    diagnosiGriglia_ = NuovaVista(this, "MSFlCondizion", modelloDiagnosi_,
                                  {.Intestazioni = false,
                                   .IntestazioniRighe = false,
                                   .Selezione = QAbstractItemView::NoSelection,
                                   .BarraOrizzontale = false,
                                   .AltezzaRighe = Px(240)});
    diagnosiGriglia_->setGeometry(Twip(0, 4900, 3510, 2995));
    diagnosiGriglia_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    diagnosiGriglia_->setColumnWidth(1, Px(820));
    diagnosiGriglia_->setColumnWidth(2, Px(260));
    QPalette tavolozza = diagnosiGriglia_->palette();
    tavolozza.setColor(QPalette::Base, FondoDiagnosi);
    diagnosiGriglia_->setPalette(tavolozza);
    // Without tracking, moves arrive only with a button held, and the current cell could not
    // follow the pointer.
    diagnosiGriglia_->viewport()->setMouseTracking(true);
    diagnosiGriglia_->viewport()->installEventFilter(this);
    // Mouse events reach the viewport but keys reach the view itself, so both carry the filter.
    diagnosiGriglia_->installEventFilter(this);
    pulsante(SoloErrori, this, Twip(3600, 6720, 735, 330), "", {}, " Solo le condizioni sbagliate ")->setText("<>");
    stampaDebug_.resize(2);
    const struct { int indice, x, w; const char* testo; } stampe[] = {{1, 3600, 1700, "Stampa Debug Errori"},
                                                                       {0, 5400, 1300, "Stampa Debug"}};
    for (const auto& d : stampe) {
        auto* b = new QPushButton(d.testo, this);
        b->setObjectName(QString("ComStampaDebug_%1").arg(d.indice));
        b->setGeometry(Twip(d.x, 7200, d.w, 495));
        b->setAutoDefault(false);
        const bool errori = d.indice == 1;
        connect(b, &QPushButton::clicked, this, [this, errori] { StampaDebug(errori); });
        stampaDebug_[d.indice] = b;
    }
    labDiagnosi_ = new QLabel("Diagnosi incompleta", this);
    labDiagnosi_->setObjectName("LabDiagnosi");
    labDiagnosi_->setStyleSheet("color: rgb(200,0,0); font-weight: bold;");
    labDiagnosi_->setGeometry(Twip(4500, 6720, 3000, 330));
    labDiagnosi_->hide();
    MostraComandiDiagnosi(false);

    if (p_.Sistema.NumFisse > 0) {
        check1_->show();
        check1_->setChecked(true);
    }
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
    if (auto errore = LeggiColonnaVincente(p_, p_.NumeriVincenti)) domande_.Avviso(*errore);
    MostraColonnaVincente();
    ColoraEuro();
    numeri_->setCurrentCell(0, 0);
    CaricaArchivioSpoglio(p_, archivio_);
    // Positions count from 1, so this is the newest line by place, and one step back shows the
    // line before it. An empty archive gives 0, and Archivio then returns before using it.
    posizione_ = static_cast<int>(archivio_.size());
    // MostraColonnaVincente above looked the date up while the archive was still empty; now the
    // lookup can find it.
    MostraDataColonna();
}

Spoglio::~Spoglio() = default;

void Spoglio::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A window hidden and shown again gets this event again, but the automatic check is meant for
    // the first time alone.
    if (avviato_) return;
    avviato_ = true;
    PortaCursoreSu(vai_[Inizia]);
    // The first check runs once the window is on the screen.
    QMetaObject::invokeMethod(this, [this] { Comando(Inizia); }, Qt::QueuedConnection);
}

// ------------------------------------------------------------------ closing

void Spoglio::RichiestaChiusura() {
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    if (stato_ == Avvio) {
        stato_ = Esci;
        return;
    }
    stato_.clear();
    SalvaColonnaVincente(p_, p_.NumeriVincenti);
    done(QDialog::Accepted);
}

void Spoglio::closeEvent(QCloseEvent* e) {
    // Refused in each case; the done call in RichiestaChiusura is what closes the dialog.
    e->ignore();
    RichiestaChiusura();
}

// Escape arrives here, and has to wait for a running check just as the close button does.
void Spoglio::reject() { RichiestaChiusura(); }

void Spoglio::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The grid takes the height left under the entry frame, down to 0 in a low window. The test
    // covers a resize before the grid exists.
    if (diagnosiGriglia_)
        diagnosiGriglia_->resize(diagnosiGriglia_->width(), std::max(0, AltezzaVisibile(this) - Px(4900) - Px(60)));
}

// ------------------------------------------------------------------ commands

bool Spoglio::eventFilter(QObject* o, QEvent* e) {
    if (diagnosiGriglia_ && o == diagnosiGriglia_->viewport()) {
        // The viewport also gets paint, enter and leave events: only mouse events go on.
        auto* m = dynamic_cast<QMouseEvent*>(e);
        if (!m) return QDialog::eventFilter(o, e);
        if (e->type() == QEvent::MouseMove) {
            // The current cell follows the pointer: a later click acts on the row under it.
            diagnosiGriglia_->setFocus();
            const int r = diagnosiGriglia_->rowAt(m->position().toPoint().y());
            const int c = diagnosiGriglia_->columnAt(m->position().toPoint().x());
            // rowAt and columnAt give -1 beside the cells, and then the current cell stays where
            // it was.
            if (r >= 0 && c >= 0) diagnosiGriglia_->setCurrentIndex(modelloDiagnosi_->index(r, c));
        } else if (e->type() == QEvent::MouseButtonPress) {
            const int r = diagnosiGriglia_->rowAt(m->position().toPoint().y());
            const int c = diagnosiGriglia_->columnAt(m->position().toPoint().x());
            if (r >= 0 && c >= 0) diagnosiGriglia_->setCurrentIndex(modelloDiagnosi_->index(r, c));
            diagnosiGriglia_->setFocus();
            // The press is consumed, so the view's own handling of it does not run; the current
            // cell was set by hand above.
            return true;
        } else if (e->type() == QEvent::MouseButtonRelease) {
            // Codes for ApriEditoreRiga: 1 left, 2 right, 4 middle. It ignores 1, so a left click
            // only selects the row.
            const int pulsante = m->button() == Qt::RightButton ? 2 : m->button() == Qt::MiddleButton ? 4 : 1;
            // Remembered now, because the editor and the new check both run before the cell is set
            // again and may move it.
            const int r = diagnosiGriglia_->currentIndex().row(), c = diagnosiGriglia_->currentIndex().column();
            ApriEditoreRiga(pulsante);
            // The right button also repeats the check with the edited condition; the middle one
            // opens the editor and leaves the results alone.
            if (pulsante == 2) Comando(Inizia);
            // The new diagnosis may be shorter, for instance when a corrected condition leaves the
            // list of failed ones.
            if (r >= 0 && r < modelloDiagnosi_->rowCount())
                diagnosiGriglia_->setCurrentIndex(modelloDiagnosi_->index(r, c));
            diagnosiGriglia_->setFocus();
            return true;
        }
        return QDialog::eventFilter(o, e);
    }
    if (diagnosiGriglia_ && o == diagnosiGriglia_ && e->type() == QEvent::KeyRelease) {
        // Only a key pressed on the grid counts: the release of the key that
        // closed an editor must not open it again.
        if (!RilascioDelTastoPremuto(static_cast<QKeyEvent*>(e))) return false;
        const int r = diagnosiGriglia_->currentIndex().row(), c = diagnosiGriglia_->currentIndex().column();
        // A key acts as the right button does: editor first, then a new check.
        ApriEditoreRiga(2);
        Comando(Inizia);
        if (r >= 0 && r < modelloDiagnosi_->rowCount())
            diagnosiGriglia_->setCurrentIndex(modelloDiagnosi_->index(r, c));
        diagnosiGriglia_->setFocus();
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (o == euroGriglia_) {
            // Only a key of the play toggles the winning EuroNumero, Return
            // too, and checks nothing: a reflex Ctrl+S or F5 passes on to the
            // window, the arrows move along.
            if (!TastoDiGioco(k)) return false;
            // Without a current cell the column is -1 and the first EuroNumero is taken.
            const int c = std::max(euroGriglia_->currentColumn(), 0);
            CommutaEuro(c);
            // Moves on to the next cell and wraps: after the twelfth, column 11, comes (11 + 1) %
            // 12 = 0.
            euroGriglia_->setCurrentCell(0, (c + 1) % 12);
            return true;
        }
        // "P" on a button draws a random column, as "<P>" does; a reflex Ctrl+P does not.
        if (qobject_cast<QPushButton*>(o) && TastoDiGioco(k) && (k->text() == "P" || k->text() == "p")) {
            // During a check the letter is swallowed without effect.
            if (!inCorso_) {
                Comando(Casuale);
                numeri_->setFocus();
            }
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void Spoglio::Comando(int indice) {
    generatore_.seed(static_cast<std::mt19937::result_type>(generatore_()));
    switch (indice) {
    case Cancella:
        ColonnaVincenteCancellata(p_);
        MostraColonnaVincente();
        break;
    case Inizia: EseguiSpoglio(); break;
    case Interrompi:
        // Replaces Avvio alone, so a close request already noted as Esci is not weakened to a mere
        // stop.
        if (stato_ == Avvio) stato_ = Stop;
        break;
    case Chiudi: RichiestaChiusura(); break;
    case Tutti: SpoglioSistemi(); break;
    case Grafico: MostraGrafico(true); break;
    case Vincite: MostraGrafico(false); break;
    case Debug: MostraDiagnosi(); break;
    case SoloErrori:
        // The filter works when the diagnosis is built, so the list is made again at once.
        soloErrori_ = !soloErrori_;
        VerificaCondizioniVincente();
        break;
    case Casuale: {
        if (inCorso_) return;
        const int segnati = ColonnaCasuale(p_, estratti_, check1_->isChecked(), generatore_, p_.NumeriVincenti, euro_);
        debugPossibile_ = segnati > 4;
        // The new numbers are coloured before the check, whose redraws then already show the
        // column being checked.
        MostraColonnaVincente();
        ColoraEuro();
        EseguiSpoglio();
        break;
    }
    default: break;
    }
}

// AdattaLarghezza lays the chart exactly over the grid, so one of the two has to be hidden
// whenever the other shows.
void Spoglio::MostraGrafico(bool grafico) {
    grafico_->setVisible(grafico);
    vincite_->setVisible(!grafico);
}

// ------------------------------------------------------------------ the winning column

void Spoglio::MostraColonnaVincente() {
    for (int n = 1; n <= 50; ++n) {
        QTableWidgetItem* it = numeri_->item((n - 1) / 10, (n - 1) % 10);
        const QColor sfondo = ColoreNumero(p_.NumeriVincenti[n], p_.Sistema.StatoNumeri[n]);
        it->setBackground(sfondo);
        // Red, yellow and grey have a lightness above 100 and take black figures; the black cells
        // of unmarked numbers outside the system take white ones.
        it->setForeground(sfondo.lightness() < 100 ? Qt::white : Qt::black);
    }
    // The diagnosis needs five drawn numbers.
    debugPossibile_ = ContaVincenti(p_.NumeriVincenti) == MaxNumeriVincenti;
    vai_[Debug]->setEnabled(debugPossibile_);
    // Any change of the numbers may make the column match another draw or none, so the date is
    // looked up each time.
    MostraDataColonna();
}

// The date beside the archive's arrows names the winning column's own draw, or nothing.
void Spoglio::MostraDataColonna() {
    labArch_->setText(QString::fromStdString(DataColonnaVincente(archivio_, p_.NumeriVincenti)));
}

void Spoglio::ColoraEuro() {
    for (int e = 1; e <= 12; ++e) {
        QTableWidgetItem* it = euroGriglia_->item(0, e - 1);
        // euro_ is indexed by the EuroNumero itself, 1 to 12, while the cells count from 0.
        it->setBackground(euro_[e] == 1 ? QColor(255, 255, 0) : QColor(0, 0, 0));
        it->setForeground(euro_[e] == 1 ? Qt::black : Qt::white);
    }
}

void Spoglio::SegnaNumero(int riga, int colonna, ModoSegno modo) {
    // A running check reads these numbers, so they must not change under it.
    if (inCorso_ || !numeri_->isEnabled()) return;
    SegnaNumeroVincente(p_.NumeriVincenti, 10 * riga + colonna + 1, modo);
    MostraColonnaVincente();
}

// Handles a printable key on the number grid: it marks or clears the current cell and steps to the
// next, so that a column can be typed in one go. A key with no meaning here still moves the cell.
void Spoglio::TastoNumeri(int carattere) {
    if (inCorso_) return;
    vai_[Inizia]->setDefault(true);
    // A grid without a current cell reports -1, read here as the first row and column.
    const int r = std::max(numeri_->currentRow(), 0), c = std::max(numeri_->currentColumn(), 0);
    switch (carattere) {
    case ' ':
    case '+':
    case 'S':
    case 's': SegnaNumero(r, c, ModoSegno::Segna); break;
    // Character 8 is Backspace, which clears like the minus sign.
    case 8:
    case '-':
    case 'C':
    case 'c': SegnaNumero(r, c, ModoSegno::Cancella); break;
    case 'P':
    // Returns at once: the draw sets the whole column, so the current cell does not step on.
    case 'p': Comando(Casuale); return;
    default: break;
    }
    // Cell 36, number 37, leads to cell 37; the last one, (49 + 1) % 50 = 0, leads back to number
    // 1.
    const int cella = (10 * r + c + 1) % 50;
    numeri_->setCurrentCell(cella / 10, cella % 10);
}

void Spoglio::CommutaEuro(int colonna) {
    if (inCorso_) return;
    CommutaEuroVincente(euro_, colonna + 1);
    ColoraEuro();
}

// ------------------------------------------------------------------ archive

void Spoglio::Archivio(int indice) {
    if (inCorso_ || archivio_.empty()) return;
    const int ultima = static_cast<int>(archivio_.size());
    switch (indice) {
    case 0: posizione_ = std::max(posizione_ - 1, 1); break;
    case 1: posizione_ = std::min(posizione_ + 1, ultima); break;
    case 2: posizione_ = 1; break;
    case 3: posizione_ = ultima; break;
    default: return;
    }
    const std::string& riga = archivio_[static_cast<size_t>(posizione_ - 1)];
    frame1_->setTitle("Archivio" + QString::fromStdString(TestoConSegno(posizione_)));
    ColonnaDaArchivio(riga, p_.NumeriVincenti, euro_);
    // Has to come before the date is set below, since it writes the same label from a lookup by
    // numbers, which can find another draw.
    MostraColonnaVincente();
    labArch_->setText(QString::fromStdString(DataSpoglio(riga)));  // this draw, whatever others hold its numbers
    ColoraEuro();
    EseguiSpoglio();
    // Fine has moved the focus to the number grid; giving it back lets the arrow be pressed again
    // from the keyboard.
    if (isVisible() && commArc_[indice]) commArc_[indice]->setFocus();
}

// ------------------------------------------------------------------ the checks

void Spoglio::Inizio() {
    inCorso_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // These could start a second check, change the column or switch the view. Stop and close stay
    // enabled, because Ridisegna lets their clicks through.
    for (int i : {Tutti, Inizia, Cancella, Casuale, Grafico, Vincite}) vai_[i]->setEnabled(false);
    numeri_->setEnabled(false);
    check1_->setEnabled(false);
    diagnosiGriglia_->setEnabled(false);
    // With the focus here, the space bar stops the check.
    vai_[Interrompi]->setFocus();
    labIncompleto_->hide();
    stato_ = Avvio;
    // Makes the first callback draw at once.
    ultimoDisegno_.invalidate();
}

// The check's progress callback. It redraws and handles events at most once in 30 milliseconds, so
// a stop takes effect at the first full redraw after the click; its result tells the check whether
// to go on.
bool Spoglio::Ridisegna(bool forza) {
    if (forza || !ultimoDisegno_.isValid() || ultimoDisegno_.elapsed() >= 30) {
        ultimoDisegno_.start();
        grafico_->Mostra(contatori_, true);
        modello_->Aggiorna();
        if (osservatore_) osservatore_();
        // A click handled here may turn stato_ into Stop or Esci, so the state is read after it.
        QCoreApplication::processEvents();
    }
    return stato_ == Avvio;
}

// Each column as wide as its header and the texts it shows ("2+2" the
// "avanzamento" of the row that ends a long listing), the names' at least its
// design's, a tier's at least a four-digit figure.  Returns the width of the
// grid that shows them all.
int Spoglio::AdattaColonne() {
    // Begins with the frame and the scroll bar, so that the sum is the grid's outer width and not
    // just that of its columns.
    int larghezza = 2 * vincite_->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vincite_);
    for (int c = 0; c < ColonneTabella; ++c) {
        const int w = c == 0 ? LarghezzaColonnaPerTesti(vincite_, c, Px(LarghezzaNomi))
                             : LarghezzaColonnaPerTesti(vincite_, c, 0, {CifreMinime});
        vincite_->setColumnWidth(c, w);
        larghezza += w;
    }
    return larghezza;
}

// The window as wide as the grid's columns and the row of commands above it
// ask, fixed there (its controls stand where they are laid out), and never
// wider than its screen: there the grid, and the chart over it, give way and
// the grid scrolls its last columns into view itself.  Where the diagnosis
// makes the window scroll down it is given the bar's room.
void Spoglio::AdattaLarghezza() {
    const int margine = Px(100);
    const int colonne = AdattaColonne();
    // right() is the last pixel inside the label, hence the 1 added. This is the least width at
    // which the row of commands stays whole.
    const int comandi = labIncompleto_->geometry().right() + 1 + margine;
    const int voluta = std::max(vincite_->x() + colonne + margine, comandi);
    // If the grid asks for 1500 pixels, the commands for 1100 and the screen allows 1366, the
    // window gets 1366 and the grid scrolls. With room for just 1000 the commands win and it gets
    // 1100.
    const int larghezza = std::max(std::min(voluta, LarghezzaEntroSchermo(this)), comandi);
    vincite_->resize(std::min(colonne, larghezza - margine - vincite_->x()), vincite_->height());
    // The chart has to cover the same rectangle as the grid, so it follows each change of the
    // grid's width.
    grafico_->setGeometry(vincite_->geometry());
    setFixedWidth(larghezza);
}

// Undoes Inizio and shows the outcome. The order counts: the true rows before their widths are
// measured, the idle state before the diagnosis is renewed, the messages once the controls work
// again, and a postponed close last of all.
void Spoglio::Fine(const EsitoSpoglio& esito) {
    modello_->Righe(false);
    // The window follows the grid.
    AdattaLarghezza();
    // The grid under the chart lays its new rows out only when shown: laid
    // out now, it takes the scroll to its last rows, the totals among them.
    vincite_->doItemsLayout();
    // Puts the last 14 rows in view: of 40 rows, row 26 comes to the top. A shorter table starts
    // at its first row.
    if (tabella_.Righe.size() > 14) vincite_->scrollTo(modello_->index(static_cast<int>(tabella_.Righe.size()) - 14, 0), QAbstractItemView::PositionAtTop);
    else vincite_->scrollToTop();
    for (int i : {Tutti, Inizia, Cancella, Casuale, Grafico, Vincite}) vai_[i]->setEnabled(true);
    numeri_->setEnabled(true);
    check1_->setEnabled(true);
    QApplication::restoreOverrideCursor();
    labIncompleto_->setVisible(!esito.Completo && stato_ != Esci);
    // Kept before stato_ is cleared, since the postponed close is decided at the end of the
    // method.
    const bool esci = stato_ == Esci;
    stato_.clear();
    // Must be false before the next step: VerificaCondizioniVincente returns at once while a check
    // is marked as running.
    inCorso_ = false;
    if (!esci && diagnosiGriglia_->isVisible()) VerificaCondizioniVincente();
    diagnosiGriglia_->setEnabled(true);
    if (esito.Errore) domande_.Avviso(*esito.Errore);
    if (!esito.NonLetti.empty()) {
        Messaggio m;
        m.Titolo = "Spoglio di tutti i sistemi:";
        m.Errore = true;
        // Names the first unread system and counts the rest: with three of them the line ends in
        // "e altri 2".
        m.Righe = {"Alcuni sistemi non si possono leggere", "e non sono nell'elenco:",
                   esito.NonLetti.front() + (esito.NonLetti.size() > 1 ? " e altri" + TestoConSegno(static_cast<int64_t>(esito.NonLetti.size() - 1)) : ""),
                   ""};
        domande_.Avviso(m);
    }
    // stato_ is clear by now, so this time the request goes through and the dialog ends.
    if (esci) RichiestaChiusura();
    else if (isVisible()) numeri_->setFocus();
}

void Spoglio::EseguiSpoglio() {
    if (inCorso_) return;
    Inizio();
    // Mostra skips categories without columns, so the bars of the last check have to be reset
    // here.
    grafico_->Azzera();
    modello_->Righe(true);
    vincite_->scrollToTop();
    // The leading colons pick the free function; without them the name would mean this method.
    const EsitoSpoglio esito =
        ::EseguiSpoglio(p_, euro_, tabella_, contatori_, [this](const ContatoriSpoglio&) { return Ridisegna(); });
    // The lower categories, 0 to 6, are brought to their final proportion after a complete check
    // alone; after a stopped one they keep the height of the last redraw. After an error the chart
    // is left as it stands.
    if (!esito.Errore) grafico_->Mostra(contatori_, esito.Completo);
    Fine(esito);
}

void Spoglio::SpoglioSistemi() {
    if (inCorso_) return;
    Inizio();
    // The results of this check go to the table and not to the chart's counters, so the table is
    // brought to the front.
    MostraGrafico(false);
    modello_->Righe(true);
    vincite_->scrollToTop();
    const EsitoSpoglio esito = SpoglioSistemiSalvati(p_, euro_, tabella_, [this] { return Ridisegna(); });
    // A stop or a close request ends this check only: the window stays open.
    if (stato_ == Esci) stato_ = Stop;
    // With Stop in place of Esci, Fine shows the label of incomplete results and does not close
    // the window.
    Fine(esito);
}

// Sorts by the clicked column and turns the direction at each click on it. Every column keeps a
// flag of its own, so sorting by another one in between does not disturb it. Above 15,000 rows the
// click does nothing.
void Spoglio::Ordina(int colonna) {
    if (modello_->rowCount() > 15'000 || colonna < 0 || colonna >= ColonneTabella) return;
    int& flag = ordine_[static_cast<size_t>(colonna)];
    OrdinaVincite(tabella_, colonna, flag == 0);
    flag = flag == 0 ? 1 : 0;
    // The rows have moved, so the model is reset; the current cell is lost with that and has to be
    // set after it.
    modello_->Righe(false);
    if (!tabella_.Righe.empty()) vincite_->setCurrentIndex(modello_->index(static_cast<int>(tabella_.Righe.size()) - 1, colonna));
}

// ------------------------------------------------------------------ the diagnosis

void Spoglio::MostraDiagnosi() {
    if (inCorso_) return;
    // A maximized or minimized window keeps its size; resizing it would break that state.
    const bool normale = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    if (diagnosiGriglia_->isVisible()) {
        MostraComandiDiagnosi(false);
        if (normale) resize(width(), Px(AltezzaFinestra));
        return;
    }
    if (normale) resize(width(), Px(AltezzaConDiagnosi));
    MostraComandiDiagnosi(true);
    VerificaCondizioniVincente();
    diagnosiGriglia_->setCurrentIndex(modelloDiagnosi_->index(0, 0));
}

// The diagnosis grid and its buttons show together: below the window's
// normal height they would stand outside it.
void Spoglio::MostraComandiDiagnosi(bool mostra) {
    for (QWidget* w : {static_cast<QWidget*>(diagnosiGriglia_), static_cast<QWidget*>(vai_[SoloErrori]),
                       static_cast<QWidget*>(stampaDebug_[0]), static_cast<QWidget*>(stampaDebug_[1])})
        w->setVisible(mostra);
}

void Spoglio::VerificaCondizioniVincente() {
    if (inCorso_) return;
    // Taken before the model changes, as removed rows can shift the current cell.
    const int riga = diagnosiGriglia_->currentIndex().row(), colonna = diagnosiGriglia_->currentIndex().column();
    diagnosi_ = DiagnosiColonnaVincente(p_, p_.NumeriVincenti, soloErrori_);
    // Holds painting back until rows and texts agree, so that no half-changed list appears.
    diagnosiGriglia_->setUpdatesEnabled(false);
    modelloDiagnosi_->Aggiorna();
    diagnosiGriglia_->setUpdatesEnabled(true);
    // The old row is chosen again if it still exists; a missing column, -1, becomes the first.
    if (riga >= 0 && riga < modelloDiagnosi_->rowCount())
        diagnosiGriglia_->setCurrentIndex(modelloDiagnosi_->index(riga, std::max(colonna, 0)));
    labDiagnosi_->setVisible(!diagnosi_.Completa);
    if (diagnosi_.Errore) domande_.Avviso(*diagnosi_.Errore);
}

// Opens the editor of the condition in the current row. The row's Etichetta leads to the editor
// through EditoreDellaRiga; without a valid row 0 is passed.
void Spoglio::ApriEditoreRiga(int pulsante) {
    if (pulsante == 1 || inCorso_) return;
    const int riga = diagnosiGriglia_->currentIndex().row();
    const int32_t etichetta =
        riga >= 0 && riga < static_cast<int>(diagnosi_.Righe.size()) ? diagnosi_.Righe[static_cast<size_t>(riga)].Etichetta : 0;
    const std::optional<EditoreRiga> e = EditoreDellaRiga(etichetta);
    // Nothing to open for this row, or ImpostaEditori has not supplied the callback.
    if (!e || !apriEditore_) return;
    // Levels and state are refreshed only when the editor call returned true and the row's editor
    // is one with Livelli set.
    if (apriEditore_(e->Finestra, e->Tipo) && e->Livelli) {
        LivelliCambiatiDallaDiagnosi(p_.Editori);
        if (aggiornaStato_) aggiornaStato_();
    }
}

// Prints the rows of diagnosi_ as last built, all or just the failed ones, without checking the
// column anew.
void Spoglio::StampaDebug(bool soloErrori) {
    // The prints are of the grid on the screen.
    if (inCorso_ || !diagnosiGriglia_->isVisible()) return;
    // Chosen first, because the question below names the printer in its title.
    const QString stampante = SelezionaStampante(p_, domande_, StampanteRicordata::Tabulato);
    Messaggio m;
    m.Modo = ModoAvvisoSiAnnullaIcona1;
    m.Titolo = "Stampante in corso... " + stampante.toStdString();
    m.Righe = {"", "Accettarsi che la carta sia inserita", "è che la stampante sia accesa.",
               "Premere 'Sì' Per Procedere con la Stampa."};
    // Any answer but yes leaves without printing.
    if (domande_.Avviso(m) != RispostaSi) return;
    const std::vector<std::string> righe = RigheStampaDebug(diagnosi_, soloErrori);
    // Straight to the printer: no preview, no heading, one line a row.
    StampaRigheDirette(p_, domande_, this, righe, 9, 15);
}
