/*
 * Checks a winning column against the stored crossword systems and shows the hits while they are
 * counted. The winning numbers live in the program's state, the winning EuroNumeri in euro_;
 * Comando reads the list of lines, builds spoglio_ and starts timer_. Each timeout runs Passo,
 * which advances the count a little, refreshes the tables and starts the timer again, so the
 * window stays usable without a second thread. stato_ is "Avvio" during a count and empty
 * otherwise, and most commands look at it before acting.
 */
#include "gui/crossword/CruciverbaSpoglio.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/program/Programma.h"
#include "core/program/ProcedureProgramma.h"
#include "core/program/ProcedureStatoProgramma.h"
#include "core/crossword/Cruciverba.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/QuadranteNumeri.h"

namespace {

// Vincente marks a winning number in both the number grid and the schema; VincenteLinea takes its
// place inside the highlighted line. Fisso has two uses: schema cells above 50 and the EuroNumeri
// marked as winning.
const QColor Vincente(0, 255, 255);
const QColor Fisso(255, 255, 0);
const QColor VincenteLinea(255, 0, 0);
const QColor GrigioChiaro(192, 192, 192);
const QColor GrigioScuro(128, 128, 128);
const QColor InGioco(159, 159, 159);
const QColor Chiusa(2, 2, 2);

// The constructor and the colouring methods write through item() without making items first, so
// the grids made here must come with an item in each cell.
QTableWidget* Griglia(int righe, int colonne, const char* nome, QWidget* parent) {
    return NuovaGriglia(parent, nome, righe, colonne,
                        {.Intestazioni = false, .IntestazioniRighe = false, .CelleCentrate = true});
}

}  // namespace

// The schema grid takes its size from the program once, here. MostraSchema, ColoraSchema and
// Evidenzia later index it by the program's current size, so the two must stay equal while the
// window is open.
CruciverbaSpoglio::CruciverbaSpoglio(Programma& p, Domande& d, QWidget* parent)
    : QDialog(parent),
      p_(p),
      d_(d),
      generatore_(std::random_device{}()),
      euroGriglia_(Griglia(1, 12, "MSFlEuroNum", this)),
      numeri_(new QuadranteNumeri({ModoQuadrante::Gesti, TastiQuadrante::Stampabili, false, "MSFSpoglio"}, this)),
      totali_(Griglia(8, 4, "MSPunti", this)),
      schema_(Griglia(p.Cruciverba.RigheGriglia, p.Cruciverba.ColonneGriglia, "MsCruc", this)),
      risultati_(new QTableWidget(0, 18, this)),
      testoLinea_(new QLabel(this)),
      pausaTesto_(new QLabel("0", this)),
      estrattiTesto_(new QLabel(this)),
      pausaBarra_(new QScrollBar(Qt::Horizontal, this)),
      estrattiBarra_(new QScrollBar(Qt::Horizontal, this)) {
    setObjectName("CruciverbaSpoglio");
    setWindowTitle("Spoglio Cruciverba:");
    // Passo starts the timer again itself when its work is done, so a slow step cannot pile up
    // timeouts.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &CruciverbaSpoglio::Passo);

    for (int c = 0; c < 12; ++c) {
        euroGriglia_->item(0, c)->setText(QString::number(c + 1));
        euroGriglia_->setColumnWidth(c, DaTwip(4665 / 12));
    }
    euroGriglia_->setRowHeight(0, DaTwip(420));
    euroGriglia_->setFixedSize(DaTwip(4665) + 4, DaTwip(465));
    connect(euroGriglia_, &QTableWidget::cellClicked, this, [this](int, int c) { CommutaEuro(c + 1); });

    PreparaGriglia(numeri_, {.Intestazioni = false, .IntestazioniRighe = false});
    for (int r = 0; r < 5; ++r) {
        numeri_->setRowHeight(r, DaTwip(3045 / 5));
        for (int c = 0; c < 10; ++c) {
            auto* it = new QTableWidgetItem(QString::number(10 * r + c + 1));
            it->setTextAlignment(Qt::AlignCenter);
            numeri_->setItem(r, c, it);
        }
    }
    for (int c = 0; c < 10; ++c) numeri_->setColumnWidth(c, DaTwip(4665 / 10));
    numeri_->setFixedSize(DaTwip(4665) + 4, DaTwip(3045) + 4);
    // The reverse of the numbering above: row 4, column 9 is number 50.
    connect(numeri_, &QuadranteNumeri::Clic, this, [this](int r, int c) { SegnaNumero(10 * r + c + 1); });

    auto* fram = new QGroupBox(this);
    fram->setObjectName("FramSpoglio");
    auto* lf = new QGridLayout(fram);
    // The number beside each caption is both the index in vai_ and the command given to Comando;
    // the order here is only the order of creation.
    const std::pair<int, const char*> pulsanti[] = {{8, "< P >"}, {0, "Cancella"}, {1, "Spoglio"}, {2, "Stop"}, {3, "Chiudi"}};
    for (const auto& [i, testo] : pulsanti) {
        vai_[i] = new QPushButton(testo, fram);
        vai_[i]->setObjectName(QString("SpoglioVai_%1").arg(i));
        vai_[i]->setAutoDefault(false);
        const int k = i;
        connect(vai_[i], &QPushButton::clicked, this, [this, k] { Comando(k); });
    }
    vai_[8]->setToolTip(" Inserisci Sei Numeri A Pronostico ");
    vai_[0]->setToolTip(" Cancella colonna ");
    vai_[1]->setToolTip(" Inizia spoglio ");
    vai_[2]->setToolTip(" Interrompi lo spoglio ");
    estrattiBarra_->setObjectName("HScroll2");
    estrattiBarra_->setRange(1, 5);
    estrattiTesto_->setObjectName("Label3");
    pausaBarra_->setObjectName("HScroll1");
    pausaBarra_->setRange(0, 9999);
    pausaBarra_->setSingleStep(10);
    pausaBarra_->setPageStep(10);
    pausaTesto_->setObjectName("labe");
    auto* rallenta = new QLabel("Rallenta Spoglio:", fram);
    rallenta->setObjectName("Label1");
    lf->addWidget(vai_[8], 0, 0);
    lf->addWidget(estrattiTesto_, 0, 1);
    lf->addWidget(estrattiBarra_, 0, 2);
    lf->addWidget(vai_[0], 1, 0);
    lf->addWidget(vai_[1], 1, 1);
    lf->addWidget(vai_[2], 1, 2);
    lf->addWidget(rallenta, 2, 0);
    lf->addWidget(pausaBarra_, 2, 1);
    lf->addWidget(vai_[3], 2, 2);
    lf->addWidget(pausaTesto_, 3, 1);
    connect(pausaBarra_, &QScrollBar::valueChanged, this, [this](int v) {
        // The bar counts ten-thousandths of a second: 2,500 is a pause of 0.25, which Passo turns
        // into 250 ms.
        pausa_ = v / 10000.0;
        pausaTesto_->setText(QString::number(pausa_));
    });
    connect(estrattiBarra_, &QScrollBar::valueChanged, this, [this](int v) {
        estratti_ = v;
        estrattiTesto_->setText(QString::number(v));
    });
    estrattiBarra_->setValue(estratti_);
    // setValue sends no signal when the bar already has that value, so the caption is written here
    // as well.
    estrattiTesto_->setText(QString::number(estratti_));

    static const int Larghezze[] = {600, 800, 600, 800};
    for (int c = 0; c < 4; ++c) totali_->setColumnWidth(c, DaTwip(Larghezze[c]));
    for (int r = 0; r < 8; ++r) {
        totali_->setRowHeight(r, DaTwip(280));
        for (int c = 0; c < 4; ++c) totali_->item(r, c)->setBackground(r % 2 ? QColor(255, 192, 192) : QColor(255, 224, 192));
        // The sixteen categories fill two halves of eight rows: category 11 has its name in row 3,
        // column 2, and its total in column 3. MostraTotali follows the same rule.
        totali_->item(r, 0)->setText(QString::fromLatin1(NomeCategoria(r)).leftJustified(3));
        totali_->item(r, 2)->setText(QString::fromLatin1(NomeCategoria(r + 8)).leftJustified(3));
    }
    totali_->setFixedSize(DaTwip(2800) + 4, DaTwip(280) * 8 + 4);

    risultati_->setObjectName("MSFPunT");
    PreparaGriglia(risultati_, {.IntestazioniRighe = false, .SelezioneDi = QAbstractItemView::SelectRows});
    QStringList intestazioni;
    for (int c = 0; c < NumCategorie; ++c) intestazioni << QString::fromLatin1(NomeCategoria(c));
    // These two headings come after the categories, and MostraRighe writes them at columns 16 and
    // 17; a different number of categories would need both places and the 18 columns changed.
    intestazioni << "Linea" << "Tipo";
    risultati_->setHorizontalHeaderLabels(intestazioni);
    for (int c = 0; c < 18; ++c) risultati_->setColumnWidth(c, DaTwip(490));
    // "Linea" is a little wider than the figures under the other headings.
    risultati_->setColumnWidth(NumCategorie, DaTwip(525));
    // Emptying the table can report row -1 here, which Evidenzia accepts.
    connect(risultati_, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) { Evidenzia(r); });
    testoLinea_->setObjectName("Label2_0");
    testoLinea_->setWordWrap(true);

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(euroGriglia_);
    sinistra->addWidget(numeri_);
    sinistra->addWidget(fram);
    sinistra->addWidget(totali_);
    auto* destra = new QVBoxLayout;
    destra->addWidget(schema_, 1);
    destra->addWidget(testoLinea_);
    auto* alto = new QHBoxLayout;
    alto->addLayout(sinistra);
    alto->addLayout(destra, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(alto, 1);
    layout->addWidget(risultati_);
    risultati_->setMinimumHeight(DaTwip(1755));

    MostraSchema();
    ColoraNumeri();
    ColoraSchema();
    AzzeraRisultati();
    resize(DaTwip(11650), DaTwip(8630));
    PrendiPosizione(this, p_.Impostazioni, 103);
}

CruciverbaSpoglio::~CruciverbaSpoglio() = default;

// Writes the figures and blackens the closed cells; it runs once. The schema needs at least one
// row and one column, because the cell sizes divide by them.
void CruciverbaSpoglio::MostraSchema() {
    const StatoCruciverba& s = p_.Cruciverba;
    const int h = DaTwip(5900 / s.RigheGriglia), w = DaTwip(6200 / s.ColonneGriglia);
    for (int r = 0; r < s.RigheGriglia; ++r) schema_->setRowHeight(r, h);
    for (int c = 0; c < s.ColonneGriglia; ++c) schema_->setColumnWidth(c, w);
    for (int r = 0; r < s.RigheGriglia; ++r)
        for (int c = 0; c < s.ColonneGriglia; ++c) {
            const int16_t v = s.CaselleSchema[static_cast<size_t>(r)][static_cast<size_t>(c)];
            QTableWidgetItem* it = schema_->item(r, c);
            if (v >= SchemaChiuso) {
                it->setBackground(Chiusa);
                it->setText({});
            } else {
                // A value above 50 is a fixed number stored with SchemaFisso added; the sum is
                // undone for display, and again wherever the number is looked up.
                it->setText(QString::number(v > 50 ? v - SchemaFisso : v));
            }
        }
}

void CruciverbaSpoglio::ColoraNumeri() {
    for (int n = 1; n <= 50; ++n) {
        QTableWidgetItem* it = numeri_->item((n - 1) / 10, (n - 1) % 10);
        // Winning is tested first, so a number that is both winning and in play shows as winning.
        // An empty brush gives the cell back its normal background.
        if (p_.NumeriVincenti[static_cast<size_t>(n)] == 1)
            it->setBackground(Vincente);
        else
            it->setBackground(p_.Sistema.StatoNumeri[static_cast<size_t>(n)] > 0 ? QBrush(InGioco) : QBrush());
    }
    for (int e = 1; e <= 12; ++e)
        euroGriglia_->item(0, e - 1)->setBackground(euro_[static_cast<size_t>(e)] == 1 ? QBrush(Fisso) : QBrush());
}

// Repaints all the open cells, which also removes the line highlighted by Evidenzia. Closed cells
// are skipped and keep the black given by MostraSchema.
void CruciverbaSpoglio::ColoraSchema() {
    const StatoCruciverba& s = p_.Cruciverba;
    for (int r = 0; r < s.RigheGriglia; ++r)
        for (int c = 0; c < s.ColonneGriglia; ++c) {
            const int16_t v = s.CaselleSchema[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (v >= SchemaChiuso) continue;
            const int n = v > 50 ? v - SchemaFisso : v;
            QTableWidgetItem* it = schema_->item(r, c);
            if (n >= 1 && n <= 50 && p_.NumeriVincenti[static_cast<size_t>(n)] == 1)
                it->setBackground(Vincente);
            else
                it->setBackground(v > 50 ? QBrush(Fisso) : QBrush());
        }
}

// Drops the count before emptying the table, so that an Evidenzia set off by the removal of the
// rows finds no results to read. righeMostrate_ must go back to 0 as well, or MostraRighe would
// skip the first rows of the next count.
void CruciverbaSpoglio::AzzeraRisultati() {
    spoglio_.reset();
    for (int r = 0; r < 8; ++r) {
        totali_->item(r, 1)->setText({});
        totali_->item(r, 3)->setText({});
    }
    risultati_->setRowCount(0);
    righeMostrate_ = 0;
    testoLinea_->clear();
}

void CruciverbaSpoglio::MostraTotali() {
    if (!spoglio_) return;
    for (int c = 0; c < NumCategorie; ++c) {
        const int64_t t = spoglio_->Totali()[static_cast<size_t>(c)];
        // A zero stays blank while the count runs and is written only once it has finished, when
        // it is a result and no longer a missing one.
        totali_->item(c % 8, c < 8 ? 1 : 3)->setText(t == 0 && !spoglio_->Finito() ? QString() : QString::number(t));
    }
}

void CruciverbaSpoglio::MostraRighe() {
    if (!spoglio_) return;
    const auto& righe = spoglio_->Righe();
    risultati_->setRowCount(static_cast<int>(righe.size()));
    // Adds only the rows found since the last call; righeMostrate_ remembers how many are drawn.
    // Rows already in the table are not refreshed, so this relies on results being appended at the
    // end.
    for (; righeMostrate_ < righe.size(); ++righeMostrate_) {
        const RigaSpoglio& r = righe[righeMostrate_];
        const int i = static_cast<int>(righeMostrate_);
        for (int c = 0; c < NumCategorie; ++c) {
            auto* it = new QTableWidgetItem(QString::number(r.Punti[static_cast<size_t>(c)]));
            it->setTextAlignment(Qt::AlignCenter);
            risultati_->setItem(i, c, it);
        }
        risultati_->setItem(i, 16, new QTableWidgetItem(QString::number(r.Linea)));
        risultati_->setItem(i, 17, new QTableWidgetItem(QString::number(r.Blocco)));
    }
}

// Highlights in the schema the line of the selected result. The repaint comes first to clear the
// previous highlight, and it happens even when no row is selected.
void CruciverbaSpoglio::Evidenzia(int riga) {
    ColoraSchema();
    if (!spoglio_ || riga < 0 || riga >= static_cast<int>(spoglio_->Righe().size())) return;
    const RigaSpoglio& r = spoglio_->Righe()[static_cast<size_t>(riga)];
    const StatoCruciverba& s = p_.Cruciverba;
    for (const auto& [rr, cc] : CelleLinea(s.RigheGriglia, s.ColonneGriglia, r.Blocco, r.Linea)) {
        const int16_t v = s.CaselleSchema[static_cast<size_t>(rr)][static_cast<size_t>(cc)];
        if (v >= SchemaChiuso) continue;
        const int n = v > 50 ? v - SchemaFisso : v;
        const bool vince = n >= 1 && n <= 50 && p_.NumeriVincenti[static_cast<size_t>(n)] == 1;
        // A winning number in the line is red; the other cells are light grey for blocks up to 2
        // and dark grey for the higher ones.
        schema_->item(rr, cc)->setBackground(vince ? VincenteLinea : r.Blocco <= 2 ? GrigioChiaro : GrigioScuro);
    }
    const auto& testi = spoglio_->Elenco().Testi;
    // Result row i takes text i of the list, and the label is emptied when there are fewer texts
    // than rows.
    testoLinea_->setText(riga < static_cast<int>(testi.size()) ? QString::fromStdString(testi[static_cast<size_t>(riga)]) : QString());
}

// Ignored during a count. The results on view belong to the previous column, so they go before the
// number is toggled. Clearing rifiutato_ lets the window start a check by itself again.
void CruciverbaSpoglio::SegnaNumero(int n) {
    if (stato_ == "Avvio") return;
    AzzeraRisultati();
    SegnaNumeroVincente(p_.NumeriVincenti, n, ModoSegno::Commuta);
    rifiutato_ = false;
    ColoraNumeri();
    ColoraSchema();
}

void CruciverbaSpoglio::CommutaEuro(int e) {
    CommutaEuroVincente(euro_, e);
    rifiutato_ = false;
    ColoraNumeri();
}

// The one place where commands run: the buttons come here, and so do changeEvent with 1 and
// reject() with 3. The numbers are those given to the buttons in the constructor.
void CruciverbaSpoglio::Comando(int i) {
    switch (i) {
        case 0:
            if (stato_ == "Avvio") return;
            AzzeraRisultati();
            ColonnaVincenteCancellata(p_);
            ColoraNumeri();
            ColoraSchema();
            break;
        case 1: {
            if (stato_ == "Avvio") return;
            ElencoLinee elenco = LeggiSistemiCruciverba(p_.Cartella);
            // The list is checked before anything is cleared, so a refusal leaves the earlier
            // results on view.
            if (auto rifiuto = ElencoNonValido(elenco, p_.Sistema.NumColonneFinali)) {
                // Set before the message, because closing the message makes this window active
                // again: changeEvent would otherwise repeat the check and show the same refusal
                // without end.
                rifiutato_ = true;
                d_.Avviso(*rifiuto);
                return;
            }
            AzzeraRisultati();
            spoglio_ = std::make_unique<SpoglioCruciverba>(std::move(elenco), p_.NumeriVincenti, p_.Sistema.StatoEuroNumeri, euro_);
            stato_ = "Avvio";
            // Stop and Chiudi stay enabled, so a count can always be interrupted.
            for (int k : {0, 1, 8}) vai_[k]->setEnabled(false);
            numeri_->setEnabled(false);
            setCursor(Qt::WaitCursor);
            // A delay of 0 lets the event loop run first, so the window is repainted before the
            // count begins.
            timer_.start(0);
            break;
        }
        case 2:
            if (stato_ == "Avvio") Fine();
            break;
        case 3:
            if (stato_ == "Avvio") Fine();
            // Calls the base class directly; this class's reject() comes back to command 3 and
            // would never end.
            QDialog::reject();
            break;
        // Draws a column at random, makes it the winning one and checks it at once. The count has
        // not started yet, so Comando(1) is not turned away by its own test of stato_.
        case 8: {
            if (stato_ == "Avvio") return;
            AzzeraRisultati();
            MarcheNumeri marche{};
            ColonnaCasuale(p_, estratti_, false, generatore_, marche, euro_);
            ColonnaVincenteScelta(p_, marche);
            ColoraNumeri();
            ColoraSchema();
            Comando(1);
            break;
        }
        default: break;
    }
}

// The test makes a timeout that comes after the end of a count harmless.
void CruciverbaSpoglio::Passo() {
    if (stato_ != "Avvio" || !spoglio_) return;
    bool finito = false;
    if (pausa_ > 0) {
        // One column a tick, the tick as long as the pause.
        finito = spoglio_->Avanza(p_.Sistema, 1);
    } else {
        // Without a pause the work is done in groups of 51 for about 25 ms, then control goes back
        // to the event loop, so that Stop answers and the tables are redrawn. The clock is read
        // between groups only.
        tempo_.start();
        while (!finito && tempo_.elapsed() < 25) finito = spoglio_->Avanza(p_.Sistema, 51);
    }
    MostraTotali();
    MostraRighe();
    if (finito) {
        Fine();
        return;
    }
    timer_.start(static_cast<int>(pausa_ * 1000));
}

// Serves the natural end and an interruption alike. spoglio_ is kept, so the partial or full
// results stay on view and their rows can still be selected.
void CruciverbaSpoglio::Fine() {
    timer_.stop();
    stato_.clear();
    for (int k : {0, 1, 8}) vai_[k]->setEnabled(true);
    numeri_->setEnabled(true);
    unsetCursor();
    MostraTotali();
    MostraRighe();
}

// Activation also comes when the window first opens, so a winning column already present is
// checked without a click. The tests leave out the loss of activation, a count in progress and a
// list refused since the last change.
void CruciverbaSpoglio::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // Coming back to the window checks the winning column again.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && stato_.isEmpty() && !rifiutato_ &&
        ContaVincenti(p_.NumeriVincenti) > 0)
        Comando(1);
}

// Escape and the window's close button arrive here, so a count in progress is stopped before the
// dialog closes.
void CruciverbaSpoglio::reject() { Comando(3); }
