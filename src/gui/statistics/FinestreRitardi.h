// Two statistics windows of the main numbers, children of the main window:
//  - NumeriSpia " I primi 10 numeri Spia:" (statistics item 6, slots 27/28):
//    for every number, the ten numbers drawn most (or least) often in the
//    chosen draws after it, over every draw of the working archive;
//  - StatRitardatari "Giochiamo sui ritardi:" (item 14): the late numbers of
//    the newest 12,000 draws of the master archive, the view of one draw, the
//    simulated play over a range, and the copies of the list to play into
//    the forecast or the last filter column.
#pragma once

#include <array>
#include <functional>

#include "core/statistics/Ritardatari.h"
#include "core/statistics/StatisticheGruppi.h"
#include "gui/statistics/FinestreStatistiche.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QTableWidget;
class SceltaDaA;

inline constexpr int SlotNumeriSpia = 27;

class NumeriSpia : public FinestraStatistica {
    Q_OBJECT
public:
    NumeriSpia(Programma& p, Domande& domande, QWidget* parent = nullptr);
    void CaricaEstrazioniSpia();
    void CalcolaNumeriSpia();
    ModelloStatistiche& Modello() { return *modello_; }

protected:
    void Ricalcola() override {
        CaricaEstrazioniSpia();
        CalcolaNumeriSpia();
    }

private:
    EstrazioniSpia estrazioni_;
    ModelloStatistiche* modello_;
    QTableView* vista_;
    QRadioButton* piu_;
    std::array<QCheckBox*, 5> dopo_{};
    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
    QPushButton* attesa_;
};

class StatRitardatari : public FinestraStatistica {
    Q_OBJECT
public:
    StatRitardatari(Programma& p, Domande& domande, QWidget* parent = nullptr);
    // N (3..30), as a choice of Combo1.
    void ScegliQuanti(int n);
    // The draw A shown (VScroll1).
    void ScegliConcorso(int a);
    // The range Da..A of the simulation (Scrol1_0, Scrol1_1).
    void ImpostaIntervallo(int da, int fine);
    void MostraRitardatariConcorso();
    void SimulaGiocoRitardatari();
    // "Adatta al pronostico" and "Adatta a colonne filtro".
    void CopiaNelPronostico();
    void CopiaInColonnaFiltro();
    const RigheRitardatari& Righe() const { return righe_; }
    // What the main window does after each copy: the forecast shown again,
    // the filter-column editor opened.
    std::function<void()> DopoCopiaPronostico;
    std::function<void()> ApriColonneFiltro;

protected:
    void Ricalcola() override {}

private:
    std::vector<int32_t> DaGiocare() const;
    RigheRitardatari righe_;
    int n_ = 5;
    int a_ = 0;
    bool caricamento_ = true;
    QComboBox* combo1_;
    QScrollBar* vscroll1_;
    std::array<QScrollBar*, 2> scrol1_{};
    std::array<QLineEdit*, 2> testo_{};
    SceltaDaA* intervallo_ = nullptr;  // over Scrol1 and TextColUsc
    QTableWidget* concorsi_;
    QTableWidget* ruota_;
    QTableWidget* ruota1_;
    QTableWidget* grid1_;
    QTableWidget* grid3_;
    QTableWidget* grid4_;
    QTableWidget* grid5_;
    QTableWidget* grid6_;
    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
    QLabel* label33_;
    QLabel* label4_;
    std::array<QPushButton*, 2> copia_{};
};

// Hooks the statistics items 6 and 14.
void CollegaStatisticheRitardi(FinestraPrincipale& f);
