/*
 * Shows one of two groups of archive figures in the same corner of the widget. Opening one hides
 * the other, and the widget hides itself when both are closed. Figures are counted when a panel
 * opens or when a refresh finds it shown, so a hidden panel may hold old numbers until it is
 * opened again.
 */
#include "gui/system/PronosticoArchivio.h"

#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>
#include <algorithm>
#include <numeric>

#include "core/program/Programma.h"
#include "core/archive/FileArchivio.h"
#include "core/system/Pronostico.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/PannelloFrequenze.h"

namespace {
// Twips to pixels at 15 to the pixel, rounded to the nearest for sizes from zero up: 430 gives 437
// / 15 = 29.
constexpr int Px(int twip) { return (twip + 7) / 15; }
}  // namespace

PronosticoArchivio::PronosticoArchivio(Programma& programma, QWidget* parent) : QWidget(parent), p_(programma) {
    setObjectName("PannelliArchivio");
    framFrequenza_ = new PannelloFrequenze(p_, this);
    msFrequenza_ = framFrequenza_->Griglia();

    fram_ = new QGroupBox("Statistiche sul Pronostico:", this);
    fram_->setObjectName("Fram");
    msStatistiche_ = GrigliaFigureArchivio(fram_, "MSFLStatistiche", 6, {530, 750, 850, 650, 650, 600}, 300,
                             {"Val.", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"});
    msStatistiche_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int h = 0; h <= 5; ++h) CellaCentrata(msStatistiche_, h, 0, QString("%1 =").arg(h));
    framFrequenza_->hide();
    fram_->hide();
    // Both children were hidden explicitly, so showing the parent does not bring them up.
    AggiornaVisibilita();
}

void PronosticoArchivio::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int larghezzaF = PannelloFrequenze::Larghezza();
    framFrequenza_->setGeometry(0, 0, larghezzaF, height());
    // Whole rows only: the last one shown is never cut.
    const int riga = msFrequenza_->rowHeight(0);
    const int testata = msFrequenza_->horizontalHeader()->height() + 2 * msFrequenza_->frameWidth();
    // With a height of 400, a testata of 26 and rows of 20: (400 - 29 - 26) / 20 = 17 rows. The
    // inner max keeps a row height of 0 from dividing by zero.
    const int righe = std::max(1, (height() - Px(430) - testata) / std::max(1, riga));
    msFrequenza_->setGeometry(6, 20, larghezzaF - 12, testata + righe * riga);
    const int larghezzaS = Px(530 + 750 + 850 + 650 + 650 + 600) + 16;
    // Seven rows of 20 pixels, the heading and the hits 0 to 5, plus 36 for the frame: 176 at
    // most.
    fram_->setGeometry(0, 0, larghezzaS, std::min(height(), Px(300) * 7 + 36));
    msStatistiche_->setGeometry(6, 20, larghezzaS - 12, Px(300) * 7 + 8);
}

// isHidden() reads the panel's own flag. isVisible() would also be false while this widget is
// hidden, and it could never come back.
void PronosticoArchivio::AggiornaVisibilita() { setVisible(!framFrequenza_->isHidden() || !fram_->isHidden()); }

bool PronosticoArchivio::LeggiArchivio(std::vector<NumeriEstrazione>& estrazioni) const {
    return LeggiNumeriArchivio(p_.Percorso(FileArchivioInGioco), estrazioni);
}

void PronosticoArchivio::MostraFrequenzeNumeri() { framFrequenza_->Calcola(); }

void PronosticoArchivio::MostraStatistichePronostico() {
    std::vector<NumeriEstrazione> estrazioni;
    // A missing archive leaves the figures of no draw.
    LeggiArchivio(estrazioni);
    const auto f = StatistichePronostico(estrazioni, p_.Archivio.ConcorsiInGioco, p_.Sistema.StatoNumeri);
    for (int h = 0; h <= 5; ++h) ScriviFiguraArchivio(msStatistiche_, h, f[static_cast<size_t>(h)]);
}

void PronosticoArchivio::CommutaFrequenze() {
    if (!framFrequenza_->isHidden()) {
        framFrequenza_->hide();
    } else {
        fram_->hide();
        framFrequenza_->show();
        MostraFrequenzeNumeri();
    }
    AggiornaVisibilita();
}

void PronosticoArchivio::CommutaStatistiche() {
    if (!fram_->isHidden()) {
        fram_->hide();
    } else {
        MostraStatistichePronostico();
        framFrequenza_->hide();
        fram_->show();
    }
    AggiornaVisibilita();
}

void PronosticoArchivio::AggiornaSeStatistiche() {
    if (!fram_->isHidden()) MostraStatistichePronostico();
}

// The two toggles keep the panels exclusive, so at most one count runs here.
void PronosticoArchivio::AggiornaPannelliMostrati() {
    if (!framFrequenza_->isHidden()) MostraFrequenzeNumeri();
    AggiornaSeStatistiche();
}
