/*
 * Builds the panels once, hidden, as children of the window, and refills their cells on request.
 * CalcolaStatistiche() fills the grid by value and the one by year in the same call, then shows
 * one of them and raises their frame. CalcolaDistribuzione() just writes its cells, so showing
 * frame1_ is up to the caller, as it is for frequenze_. The year table has no store of its own:
 * OrdinaAnni() reads the rows back from the cells, sorts them and writes them again.
 */
#include "gui/conditions/PannelliColonna.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/program/Programma.h"
#include "core/program/ProcedureProgramma.h"
#include "core/conditions/CelleConteggio.h"
#include "core/conditions/ElencoColonneFiltro.h"
#include "core/system/Pronostico.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/PannelloFrequenze.h"

namespace {

// Heading and rows have the same height of 320 twips, which the fixed heights in the constructor
// count on.
QTableWidget* GrigliaPiccola(QWidget* genitore, const char* nome, int righe, int colonne) {
    AspettoGriglia aspetto;
    aspetto.IntestazioniRighe = false;
    aspetto.Selezione = QAbstractItemView::SingleSelection;
    aspetto.BarraOrizzontale = false;
    aspetto.AltezzaRighe = DaTwip(320);
    QTableWidget* g = NuovaGriglia(genitore, nome, righe, colonne, aspetto);
    g->horizontalHeader()->setFixedHeight(DaTwip(320));
    return g;
}

}  // namespace

PannelliColonna::PannelliColonna(Programma& p, QWidget* finestra, const char* nomeStatistiche)
    : QObject(finestra), p_(p) {
    // The frequencies panel is given the address of the same seven sort flags that OrdinaAnni()
    // flips, so this object must not go away while the panel still uses them.
    frequenze_ = new PannelloFrequenze(p_, finestra, &ordinamento_);
    fram_ = new QGroupBox("Statistiche sulla colonna evidenziata:", finestra);
    fram_->setObjectName(nomeStatistiche);
    valori_ = GrigliaPiccola(fram_, "MSFLStatistiche", 6, 6);
    valori_->setHorizontalHeaderLabels({"Valore", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"});
    // "Valore", "Frequenza" and "Rit.Max" take the room of their headings.
    const int larghezzeValori[6] = {600, 750, 960, 640, 700, 470};
    for (int c = 0; c < 6; ++c) valori_->setColumnWidth(c, DaTwip(larghezzeValori[c]));
    for (int v = 0; v <= 5; ++v) CellaCentrata(valori_, v, 0, QString("%1 =").arg(v));
    valori_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Seven heights are one heading and six values. The converted height is multiplied, not the
    // twips, so rounding cannot cut the last row, which no scroll bar could reach.
    valori_->setFixedHeight(DaTwip(320) * 7 + 2 * valori_->frameWidth());
    // Starts without rows; CalcolaStatistiche() sets their number from the archive's table.
    anni_ = GrigliaPiccola(fram_, "MSFlexGrid2", 0, 7);
    QStringList teste{"Anno"};
    for (int v = 0; v <= 5; ++v) teste << QString::fromStdString(TestoConSegno(v));
    anni_->setHorizontalHeaderLabels(teste);
    // Wide enough for "Media" and a mean such as "52,95".
    for (int c = 0; c < 7; ++c) anni_->setColumnWidth(c, DaTwip(600));
    anni_->verticalHeader()->setDefaultSectionSize(DaTwip(260));
    connect(anni_->horizontalHeader(), &QHeaderView::sectionClicked, this, &PannelliColonna::OrdinaAnni);
    // Either table shows whole: the year table keeps room for its scroll bar.
    auto larghezza = [](const QTableWidget* g, int oltre) {
        int w = 2 * g->frameWidth() + oltre;
        for (int c = 0; c < g->columnCount(); ++c) w += g->columnWidth(c);
        return w;
    };
    valori_->setMinimumWidth(larghezza(valori_, 0));
    anni_->setMinimumWidth(larghezza(anni_, anni_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, anni_)));
    auto* lf = new QVBoxLayout(fram_);
    lf->addWidget(valori_);
    lf->addWidget(anni_);
    frame1_ = new QGroupBox("Sistema:", finestra);
    frame1_->setObjectName("Frame1");
    distribuzione_ = GrigliaPiccola(frame1_, "MSFLStatistiche2", 6, 2);
    distribuzione_->setHorizontalHeaderLabels({"Val.", "Distribuz."});
    distribuzione_->setColumnWidth(0, DaTwip(450));
    distribuzione_->setColumnWidth(1, DaTwip(850));
    for (int v = 0; v <= 5; ++v)
        CellaCentrata(distribuzione_, v, 0, QString::fromStdString(TestoConSegno(v)) + " =");
    distribuzione_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    distribuzione_->setFixedHeight(DaTwip(320) * 7 + 2 * distribuzione_->frameWidth());
    (new QVBoxLayout(frame1_))->addWidget(distribuzione_);
    for (QWidget* w : std::initializer_list<QWidget*>{frequenze_, fram_, frame1_}) {
        // A child widget paints no background of its own by default, so whatever lies beneath a
        // raised panel would show through.
        w->setAutoFillBackground(true);
        // Hidden explicitly, so that showing the window does not bring the panels up with it.
        w->hide();
    }
}

int PannelliColonna::LarghezzaStatistiche() const { return fram_->minimumSizeHint().width(); }

void PannelliColonna::Nascondi() {
    for (QWidget* w : std::initializer_list<QWidget*>{frequenze_, fram_, frame1_}) w->hide();
}

// isHidden() looks at the panel's own flag, so the answer also holds while the window itself is
// not on screen.
bool PannelliColonna::StatisticheVisibili() const { return !fram_->isHidden(); }
bool PannelliColonna::SistemaVisibile() const { return !frame1_->isHidden(); }
bool PannelliColonna::FrequenzeVisibili() const { return !frequenze_->isHidden(); }

void PannelliColonna::CalcolaStatistiche(uint64_t numeri, int lato, bool perValore) {
    const DescrizioneStatistica d = StatisticaColonnaFiltro(numeri);
    // A damaged line keeps its place with its good numbers; an archive that
    // cannot be read leaves the figures of no draw.
    const auto righe = CalcolaStatisticheValori(p_, d, lato);
    const auto anni = TabellaAnnualeArchivio(p_, d, lato, 5, false);
    for (int v = 0; v <= 5; ++v) {
        // Without a result, or for a value beyond its rows, the default row is shown, so no figure
        // of the previous column is left behind.
        RigaStatistica r;
        if (righe && static_cast<size_t>(v) < righe->size()) r = (*righe)[static_cast<size_t>(v)];
        // Maps the source columns to the grid's: entry k goes to grid column k + 1, so ColRitardo,
        // at k = 2, lands in column 3, "Ritardo".
        const int colonne[5] = {ColUsciti, ColFrequenza, ColRitardo, ColRitMax, ColCiclo};
        for (int k = 0; k < 5; ++k)
            CellaCentrata(valori_, v, k + 1, QString::fromStdString(r.Testi[static_cast<size_t>(colonne[k])]));
        QTableWidgetItem* ciclo = valori_->item(v, 5);
        ciclo->setForeground(r.ClasseCiclo == 2   ? QColor(255, 0, 0)
                             : r.ClasseCiclo == 1 ? QColor(255, 128, 0)
                                                  : QColor(0, 0, 0));
        // The font starts from the grid's own each time; otherwise the bold of an earlier column
        // would stay on a cycle of class 0.
        QFont f = valori_->font();
        f.setBold(r.ClasseCiclo > 0);
        ciclo->setFont(f);
    }
    // Read before the rows are removed, since that also loses the current row. With no current
    // row, -1 becomes 0.
    const int prima = std::max(anni_->currentRow(), 0);
    anni_->setRowCount(0);
    if (anni) {
        anni_->setRowCount(static_cast<int>(anni->size()));
        for (int r = 0; r < anni_->rowCount(); ++r)
            for (int c = 0; c < 7; ++c)
                CellaCentrata(anni_, r, c,
                              QString::fromStdString((*anni)[static_cast<size_t>(r)][static_cast<size_t>(c)]));
        // A narrower archive has fewer year rows: the remembered row is clamped.
        if (anni_->rowCount() > 0) {
            // With row 30 remembered and 12 rows now, row 11 is chosen. The test above keeps an
            // empty table from giving -1.
            const int riga = std::min(prima, anni_->rowCount() - 1);
            anni_->setCurrentCell(riga, 0);
            anni_->scrollToItem(anni_->item(riga, 0), QAbstractItemView::PositionAtTop);
        }
    }
    valori_->setVisible(perValore);
    anni_->setVisible(!perValore);
    fram_->setTitle(perValore ? "Statistiche sulla colonna evidenziata:"
                              : "Statistiche sulla colonna evidenziata: per anno");
    // Shown and raised after the cells are filled, so the frame comes up with the new figures,
    // above its sibling widgets.
    fram_->show();
    fram_->raise();
}

void PannelliColonna::CalcolaDistribuzione(uint64_t numeri, int lato) {
    const auto conti = DistribuzioneColonnaFiltro(p_.Sistema.Colonne, p_.Sistema.NumColonneInMemoria, numeri, lato);
    // A missing result is reported as a message spelled down the first four cells. A later result
    // rewrites all six, so the message does not linger.
    if (!conti) {
        const char* testi[4] = {"Troppe", "Colonne", "Max:", "2000000"};
        for (int r = 0; r < 4; ++r) CellaCentrata(distribuzione_, r, 1, testi[r]);
        return;
    }
    for (int v = 0; v <= 5; ++v)
        CellaCentrata(distribuzione_, v, 1, QString::fromStdString(TestoConSegno((*conti)[static_cast<size_t>(v)])));
}

// Sorts by the clicked heading, alternating the direction at each call.
void PannelliColonna::OrdinaAnni(int colonna) {
    // The same range protects both the row arrays and the seven sort flags.
    if (colonna < 0 || colonna > 6) return;
    std::vector<RigaAnnuale> righe(static_cast<size_t>(anni_->rowCount()));
    for (int r = 0; r < anni_->rowCount(); ++r)
        for (int c = 0; c < 7; ++c)
            righe[static_cast<size_t>(r)][static_cast<size_t>(c)] =
                anni_->item(r, c) ? anni_->item(r, c)->text().toStdString() : std::string();
    // Each column has its own flag. Starting from 0, successive clicks on one heading pass true,
    // false and true again, as long as nothing else changes the flag.
    uint8_t& f = ordinamento_[static_cast<size_t>(colonna)];
    OrdinaTabellaAnnuale(righe, colonna, f == 0);
    f = f == 0 ? 1 : 0;
    // setText() needs existing items, which CalcolaStatistiche() has created for each cell.
    for (int r = 0; r < anni_->rowCount(); ++r)
        for (int c = 0; c < 7; ++c)
            anni_->item(r, c)->setText(QString::fromStdString(righe[static_cast<size_t>(r)][static_cast<size_t>(c)]));
    // The cursor goes to the last row, and the next CalcolaStatistiche() starts from that row when
    // it restores the position.
    if (anni_->rowCount() > 0) anni_->setCurrentCell(anni_->rowCount() - 1, 0);
}
