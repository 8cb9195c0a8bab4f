/*
 * Turns the archive's draws into figures for each number and shows them in a fifty-row grid that a
 * header click sorts. The figures in frequenze_ are indexed by number, while ordine_ says which
 * number each row shows, so a sort permutes ordine_ alone and Riempi rewrites the cells from both.
 * The two free functions that build a grid and write a figure depend on no panel.
 */
#include "gui/app/PannelloFrequenze.h"
#include "gui/app/GrigliaFissa.h"

#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>
#include <algorithm>
#include <numeric>

#include "core/program/Programma.h"
#include "core/archive/FileArchivio.h"
#include "core/system/Pronostico.h"

namespace {
// Rounds to the nearest pixel at 15 twips each: 450 gives 457 / 15 = 30 and 650 gives 657 / 15 =
// 43.
constexpr int Px(int twip) { return (twip + 7) / 15; }
constexpr std::array<int, 6> LarghezzeFrequenze{450, 650, 850, 650, 650, 600};
}  // namespace

QTableWidget* GrigliaFigureArchivio(QWidget* genitore, const char* nome, int righe, const std::array<int, 6>& larghezze,
                                    int altezzaRiga, const QStringList& intestazioni) {
    auto* g = new QTableWidget(righe, 6, genitore);
    g->setObjectName(nome);
    AspettoGriglia aspetto = AspettoFisso(true);
    aspetto.Intestazioni = true;
    aspetto.BarraOrizzontale = false;
    PreparaGrigliaFissa(g, 0, Px(altezzaRiga), aspetto);
    g->horizontalHeader()->setFixedHeight(Px(altezzaRiga) + 4);
    g->setHorizontalHeaderLabels(intestazioni);
    for (int c = 0; c < 6; ++c) g->setColumnWidth(c, Px(larghezze[static_cast<size_t>(c)]));
    QFont f = g->font();
    // The type shrinks to fit low rows: 210 twips make 14 pixels, so the cells keep 11, while a
    // 10-pixel row would get 8. The height must exceed 2 pixels, or the size would not be
    // positive.
    f.setPixelSize(std::min(11, Px(altezzaRiga) - 2));
    g->setFont(f);
    f.setPixelSize(std::min(10, Px(altezzaRiga) - 2));
    g->horizontalHeader()->setFont(f);
    return g;
}

// Column 0 is left to the caller, which knows what the row stands for.
void ScriviFiguraArchivio(QTableWidget* g, int riga, const FiguraArchivio& f) {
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

// Shared flags are held by pointer, so the caller's array must outlive the panel; without one the
// pointer leads to the panel's own propri_.
PannelloFrequenze::PannelloFrequenze(Programma& p, QWidget* parent, std::array<uint8_t, 7>* ordinamento)
    : QGroupBox("Frequenza Numeri:", parent), p_(p), discendente_(ordinamento ? ordinamento : &propri_) {
    setObjectName("FramFrequenza");
    griglia_ = GrigliaFigureArchivio(this, "MSFrequenza", 50, LarghezzeFrequenze, 210,
                                     {"Val", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"});
    connect(griglia_->horizontalHeader(), &QHeaderView::sectionClicked, this, &PannelloFrequenze::Ordina);
    // Filled here so that a header click before the first Calcola already sorts the numbers 1..50.
    std::iota(ordine_.begin(), ordine_.end(), 1);
}

int PannelloFrequenze::Larghezza() {
    // The columns come to 30 + 43 + 57 + 43 + 43 + 40 = 256 pixels, so the result is 286.
    int l = 30;
    for (int w : LarghezzeFrequenze) l += Px(w);
    return l;
}

void PannelloFrequenze::Calcola() {
    std::vector<NumeriEstrazione> estrazioni;
    // A missing archive leaves the figures of no draw.
    LeggiNumeriArchivio(p_.Percorso(FileArchivioInGioco), estrazioni);
    frequenze_ = FrequenzeNumeri(estrazioni, p_.Archivio.ConcorsiInGioco);
    // A new pass fills the grid in number order; the sort flags stay.
    std::iota(ordine_.begin(), ordine_.end(), 1);
    Riempi();
}

void PannelloFrequenze::Riempi() {
    for (int r = 0; r < 50; ++r) {
        const int n = ordine_[static_cast<size_t>(r)];
        CellaCentrata(griglia_, r, 0, QString::fromStdString(TestoConSegno(n)));
        ScriviFiguraArchivio(griglia_, r, frequenze_[static_cast<size_t>(n)]);
    }
}

void PannelloFrequenze::Ordina(int colonna) {
    if (colonna < 0 || colonna > 5) return;
    auto valore = [&](int n) -> double {
        const FiguraArchivio& f = frequenze_[static_cast<size_t>(n)];
        switch (colonna) {
        case 0: return n;
        case 1: return static_cast<double>(f.Usciti);
        case 2: return f.Frequenza;
        case 3: return f.Ritardo;
        case 4: return f.RitMax;
        // Cycles that read the same when rounded count as equal and keep their order. The text
        // must begin with a number, since stod throws otherwise.
        default: return std::stod(TestoCiclo(f.Ciclo, '.'));  // the figure as shown
        }
    };
    // With shared flags, a click on this column in one grid also flips the direction of the next
    // click in the others. Flags of other columns stay as they are.
    uint8_t& flag = (*discendente_)[static_cast<size_t>(colonna)];
    const bool discendente = flag == 0;
    // Equal values keep their previous order in both directions, so sorting by one column and then
    // another leaves the first as the tie-break.
    std::stable_sort(ordine_.begin(), ordine_.end(),
                     [&](int a, int b) { return discendente ? valore(a) > valore(b) : valore(a) < valore(b); });
    flag = discendente ? 1 : 0;
    Riempi();
}
