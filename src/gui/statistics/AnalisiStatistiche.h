// The two combination windows of the statistics menu:
//  - StatAnalisi "Analisi sulle Combinazioni:": the numbers chosen on a board
//    of 1..50, the draws that hold them all with their gaps, the details, the
//    hits per year and the companions;
//  - StatAnalisi2 "Analisi sulle Combinazioni  2:": the Ambata table and the
//    tables of the combinations with a CapoGioco, computed with pauses that
//    let the user stop or pick another CapoGioco (which starts the table
//    again), and the text export of every combination of one size.
#pragma once

#include <QElapsedTimer>
#include <array>
#include <cstdint>

#include "gui/app/ChiusuraFinestre.h"
#include "gui/statistics/FinestreStatistiche.h"

class QButtonGroup;
class QFrame;
class QLabel;
class QRadioButton;
class QTabBar;
class QTableWidget;
class QuadranteNumeri;

class StatAnalisi : public FinestraStatistica {
    Q_OBJECT
public:
    StatAnalisi(Programma& p, Domande& domande, QWidget* parent = nullptr);
    // The board's gestures: a mouse release on a cell (button 1 left, 2 right,
    // 4 middle) and a key.
    void ClicQuadrante(int riga, int colonna, int pulsante);
    void TastoQuadrante(int carattere);
    void CalcolaUsciteCombinazione();
    void Ordina(int indice);
    uint64_t Scelti() const { return scelti_; }

protected:
    void Ricalcola() override { CalcolaUsciteCombinazione(); }
    void resizeEvent(QResizeEvent* e) override;

private:
    void SegnaNumeroQuadrante(int modo);
    void ColoraCella(int numero);
    QuadranteNumeri* quadrante_;
    QTableView* uscite_;
    QTableView* anni_;
    QTableView* insieme_;
    QTableWidget* dettagli_;
    ModelloStatistiche* modelloUscite_;
    ModelloStatistiche* modelloAnni_;
    ModelloStatistiche* modelloInsieme_;
    uint64_t scelti_ = 0;
    std::array<bool, 5> verso_{};
};

class StatAnalisi2 : public FinestraStatistica, public AssensoChiusura {
    Q_OBJECT
public:
    StatAnalisi2(Programma& p, Domande& domande, QWidget* parent = nullptr);
    ~StatAnalisi2() override;
    void ScegliCapoGioco(int numero);
    void ScegliTab(int tipo);  // 1 Ambata .. 5 Cinquina
    void Ordina(int colonna);
    void Ferma();
    void SalvaTesto();
    bool InCalcolo() const { return calcolo_; }
    bool Occupata() const override { return calcolo_; }
    int CapoGioco() const { return capo_; }
    ModelloStatistiche& Modello() { return *modello_; }

protected:
    void Ricalcola() override { CalcolaCorrente(); }
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    enum class Richiesta { Nessuna, Ricomincia, Ferma };
    void CalcolaCorrente();
    void CalcolaAmbate();
    void AnalizzaCombinazioni();
    void MostraCalcolo(bool inCorso);
    void Avanzamento(double twip);
    bool Pausa();
    void RiordinaDopoCalcolo();

    QTabBar* tab_;
    QuadranteNumeri* quadrante_;
    QTableView* vista_;
    ModelloStatistiche* modello_;
    std::array<QPushButton*, 6> aggElim_{};
    QLabel* label1_;
    QLabel* label3_;
    QFrame* pictCalcolo_;
    QPushButton* comAttesa_;
    QPushButton* calcSviluppo_;
    QToolButton* com_;
    QWidget* frame1_;
    QWidget* frame2_;
    QPushButton* commSalvaTXT_;
    std::array<QRadioButton*, 5> option1_{};
    std::array<QRadioButton*, 2> option2_{};
    int capo_ = 0;
    int tipo_ = 1;
    bool calcolo_ = false;
    bool chiudiDopo_ = false;
    Richiesta richiesta_ = Richiesta::Nessuna;
    std::array<bool, 6> verso_{};
    int ultimaColonna_ = 0;
    QElapsedTimer ultimaPausa_;
};
