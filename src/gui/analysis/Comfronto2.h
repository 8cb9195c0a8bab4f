// "Distribuzione vincite:": for k = 1..5, how the developed columns score
// when k of the drawn numbers are forecast numbers, one section of the grid
// per k.  A complete run is kept in Programma::Analisi and shown at once
// when the window opens again; the grid is exported to a text file and a
// sheet and printed.
#pragma once

#include "gui/analysis/ComuneAnalisi.h"
#include <array>
#include <vector>

#include "core/analysis/RisultatiAnalisi.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;
class Domande;
struct Programma;

class Comfronto2 : public FinestraAnalisi {
    Q_OBJECT
public:
    Comfronto2(Programma& p, Domande& d, QWidget* genitore = nullptr);
    void Avvia();
    void EsportaTesto();
    void EsportaExcel();
    void Stampa();
    // Called at each progress report of a run (tests stop the run from here).
    std::function<void(int k)> Osservatore;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void MostraTabella(const std::vector<RigaDistribuzione>& righe);

    std::vector<RigaDistribuzione> righe_;
    QWidget* frame2_;
    QTableWidget* griglia_;
    QFrame* frame1_;
    QFrame* frame3_;
    QFrame* pictCalcolo_;
    QLabel* label1_;
    QCheckBox* check1_;
    std::array<QPushButton*, 6> comandi_{};
    int tabellaMostrata_ = 0;
};
