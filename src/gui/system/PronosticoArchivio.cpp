#include "gui/system/PronosticoArchivio.h"

#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>
#include <algorithm>
#include <numeric>

#include "core/app/Programma.h"
#include "core/archive/FileArchivio.h"
#include "core/system/Pronostico.h"
#include "gui/system/GrigliaFissa.h"

namespace {

constexpr int Px(int twip) { return (twip + 7) / 15; }

QTableWidget* Griglia(QWidget* genitore, const char* nome, int righe, const std::array<int, 6>& larghezze,
                      int altezzaRiga, const QStringList& intestazioni) {
    auto* g = new QTableWidget(righe, 6, genitore);
    g->setObjectName(nome);
    PreparaGrigliaFissa(g, 0, Px(altezzaRiga), true);
    g->horizontalHeader()->show();
    g->horizontalHeader()->setFixedHeight(Px(altezzaRiga) + 4);
    g->setHorizontalHeaderLabels(intestazioni);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < 6; ++c) g->setColumnWidth(c, Px(larghezze[c]));
    QFont f = g->font();
    f.setPixelSize(std::min(11, Px(altezzaRiga) - 2));
    g->setFont(f);
    f.setPixelSize(std::min(10, Px(altezzaRiga) - 2));
    g->horizontalHeader()->setFont(f);
    return g;
}

}  // namespace

PronosticoArchivio::PronosticoArchivio(Programma& programma, QWidget* parent) : QWidget(parent), p_(programma) {
    setObjectName("PannelliArchivio");
    framFrequenza_ = new QGroupBox("Frequenza Numeri:", this);
    framFrequenza_->setObjectName("FramFrequenza");
    msFrequenza_ = Griglia(framFrequenza_, "MSFrequenza", 50, {450, 650, 850, 650, 650, 600}, 210,
                           {"Val", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"});
    connect(msFrequenza_->horizontalHeader(), &QHeaderView::sectionClicked, this, &PronosticoArchivio::OrdinaFrequenze);
    std::iota(ordine_.begin(), ordine_.end(), 1);

    fram_ = new QGroupBox("Statistiche sul Pronostico:", this);
    fram_->setObjectName("Fram");
    msStatistiche_ = Griglia(fram_, "MSFLStatistiche", 6, {530, 750, 850, 650, 650, 600}, 300,
                             {"Val.", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"});
    msStatistiche_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int h = 0; h <= 5; ++h) CellaCentrata(msStatistiche_, h, 0, QString("%1 =").arg(h));
    framFrequenza_->hide();
    fram_->hide();
    AggiornaVisibilita();
}

void PronosticoArchivio::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int larghezzaF = Px(450 + 650 + 850 + 650 + 650 + 600) + 30;
    framFrequenza_->setGeometry(0, 0, larghezzaF, height());
    // Whole rows only: the last one shown is never cut.
    const int riga = msFrequenza_->rowHeight(0);
    const int testata = msFrequenza_->horizontalHeader()->height() + 2 * msFrequenza_->frameWidth();
    const int righe = std::max(1, (height() - Px(430) - testata) / std::max(1, riga));
    msFrequenza_->setGeometry(6, 20, larghezzaF - 12, testata + righe * riga);
    const int larghezzaS = Px(530 + 750 + 850 + 650 + 650 + 600) + 16;
    fram_->setGeometry(0, 0, larghezzaS, std::min(height(), Px(300) * 7 + 36));
    msStatistiche_->setGeometry(6, 20, larghezzaS - 12, Px(300) * 7 + 8);
}

void PronosticoArchivio::AggiornaVisibilita() { setVisible(!framFrequenza_->isHidden() || !fram_->isHidden()); }

bool PronosticoArchivio::LeggiArchivio(std::vector<NumeriEstrazione>& estrazioni) const {
    return LeggiNumeriArchivio(p_.Percorso(FileArchivioInGioco), estrazioni);
}

void PronosticoArchivio::ScriviRiga(QTableWidget* g, int riga, const FiguraArchivio& f) {
    const QLocale l;
    CellaCentrata(g, riga, 1, QString::fromStdString(TestoConSegno(f.Usciti)));
    const char virgola = l.decimalPoint().at(0).toLatin1();
    CellaCentrata(g, riga, 2, QString::fromStdString(TestoDecimale2(f.Frequenza, virgola)));
    CellaCentrata(g, riga, 3, QString::fromStdString(TestoConSegno(f.Ritardo)));
    CellaCentrata(g, riga, 4, QString::fromStdString(TestoConSegno(f.RitMax)));
    QTableWidgetItem* ciclo = CellaCentrata(g, riga, 5, QString::fromStdString(TestoCiclo(f.Ciclo, virgola)));
    const int classe = ClasseCiclo(f.Ciclo);
    ciclo->setForeground(classe == 2 ? QColor(255, 0, 0) : classe == 1 ? QColor(255, 128, 0) : QColor(0, 0, 0));
    QFont font = g->font();
    font.setBold(classe > 0);
    ciclo->setFont(font);
}

void PronosticoArchivio::MostraFrequenzeNumeri() {
    std::vector<NumeriEstrazione> estrazioni;
    LeggiArchivio(estrazioni);
    frequenze_ = FrequenzeNumeri(estrazioni, p_.Archivio.ConcorsiInGioco);
    // A new pass fills the grid in number order; the sort flags stay.
    std::iota(ordine_.begin(), ordine_.end(), 1);
    RiempiFrequenze();
}

void PronosticoArchivio::RiempiFrequenze() {
    for (int r = 0; r < 50; ++r) {
        const int n = ordine_[r];
        CellaCentrata(msFrequenza_, r, 0, QString::fromStdString(TestoConSegno(n)));
        ScriviRiga(msFrequenza_, r, frequenze_[n]);
    }
}

void PronosticoArchivio::OrdinaFrequenze(int colonna) {
    if (colonna < 0 || colonna > 5) return;
    auto valore = [&](int n) -> double {
        const FiguraArchivio& f = frequenze_[n];
        switch (colonna) {
        case 0: return n;
        case 1: return f.Usciti;
        case 2: return f.Frequenza;
        case 3: return f.Ritardo;
        case 4: return f.RitMax;
        default: return std::stod(TestoCiclo(f.Ciclo, '.'));  // the figure as shown
        }
    };
    const bool discendente = discendente_[colonna] == 0;
    std::stable_sort(ordine_.begin(), ordine_.end(),
                     [&](int a, int b) { return discendente ? valore(a) > valore(b) : valore(a) < valore(b); });
    discendente_[colonna] = discendente ? 1 : 0;
    RiempiFrequenze();
}

void PronosticoArchivio::MostraStatistichePronostico() {
    std::vector<NumeriEstrazione> estrazioni;
    // A missing archive leaves the figures of no draw.
    LeggiArchivio(estrazioni);
    const auto f = StatistichePronostico(estrazioni, p_.Archivio.ConcorsiInGioco, p_.Sistema.StatoNumeri);
    for (int h = 0; h <= 5; ++h) ScriviRiga(msStatistiche_, h, f[h]);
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
