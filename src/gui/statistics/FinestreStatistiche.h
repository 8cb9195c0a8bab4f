// The statistics windows of the main numbers, children of the main window
// opened from its statistics menu (items 1..5); a second choice brings the
// open one forward.  All keep their place in the position slots 81/82.
//  - StatisticheS "Ritardi:": the delay ladder of the newest 300 draws;
//  - StatAnalisi4 "Frequenza dei 50 Numeri:": the five measures of each number;
//  - StatAnalisi3 "Frequenza Numeri in Cicli:": hot and cold cycles;
// each with the commands ComandiF: 0 workbook, 1 export to the forecast,
// 2 text file, 3 print preview, 4 search settings and recount, 5 close.
#pragma once

#include <QWidget>
#include <functional>

#include "core/app/Avvisi.h"
#include "core/statistics/ImpaginazioniStatistiche.h"
#include "core/statistics/StatisticheNumeri.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QTableView;
class QToolButton;
class ModelloStatistiche;
class FinestraPrincipale;
struct Programma;

inline constexpr int SlotStatistiche = 81;

// What every statistics window does when it closes: its place kept in slots 81/82.
class FinestraStatistica : public QWidget {
    Q_OBJECT
public:
    FinestraStatistica(Programma& p, Domande& domande, const char* nome, const char* titolo, QWidget* parent);

protected:
    void closeEvent(QCloseEvent* e) override;
    // The search settings, then `ricalcola`.
    void ApriImpostazioneRicerca();
    virtual void Ricalcola() = 0;
    Programma& p_;
    Domande& domande_;
    int slot_ = SlotStatistiche;  // the first of its two position slots
};

// The windows whose figures stand in one grid MSFrequenza, with the six commands.
class FinestraGriglia : public FinestraStatistica {
    Q_OBJECT
public:
    FinestraGriglia(Programma& p, Domande& domande, const char* nome, const char* titolo, GrigliaStatistica tipo,
                      QWidget* parent);
    ModelloStatistiche& Modello() { return *modello_; }
    QTableView* Vista() const { return vista_; }
    void Comando(int indice);
    // "Esporta in Pronostico" (ComandiF_1), disabled until a window gives it its command.
    void ImpostaEsportaPronostico(std::function<void()> esporta);
    // The ladders show their end, the newest draws: the grid scrolls to its
    // last row now and whenever its scroll range changes from then on (a
    // refill or a resize lays the rows out only later).
    void MostraUltimaRiga();

protected:
    // The column of the grid the view sorts by a click on its heading (the
    // cycles and frequency grids); the ladder sorts nothing.
    void OrdinaDaIntestazione(int colonna);
    virtual TitoloCicli Titolo() const { return {}; }
    // How the grid goes out; by default the layouts of its GrigliaStatistica.
    virtual ImpaginazioneStampa LayoutStampa() const;
    virtual ImpaginazioneTesto LayoutTesto() const;
    virtual ImpaginazioneFoglio LayoutFoglio() const;
    // The label columns sort by their text (two-digit numbers in order).
    virtual bool OrdinaComeTesto(int) const { return false; }
    std::function<void()> esporta_;
    bool ultimaInVista_ = false;
    GrigliaStatistica tipo_;
    ModelloStatistiche* modello_;
    QTableView* vista_;
    QWidget* comandi_;
    std::array<bool, 7> discendente_{};
};

class StatisticheS : public FinestraGriglia {
    Q_OBJECT
public:
    StatisticheS(Programma& p, Domande& domande, QWidget* parent = nullptr);
    void CompilaScalaRitardi();

protected:
    void Ricalcola() override { CompilaScalaRitardi(); }
};

class StatAnalisi4 : public FinestraGriglia {
    Q_OBJECT
public:
    StatAnalisi4(Programma& p, Domande& domande, QWidget* parent = nullptr);
    void CalcolaFrequenzeNumeri();

protected:
    void Ricalcola() override { CalcolaFrequenzeNumeri(); }
};

class StatAnalisi3 : public FinestraGriglia {
    Q_OBJECT
public:
    StatAnalisi3(Programma& p, Domande& domande, QWidget* parent = nullptr);
    void CalcolaCicliNumeri();
    void ScegliModo(bool freddi);

protected:
    void Ricalcola() override { CalcolaCicliNumeri(); }
    TitoloCicli Titolo() const override { return titolo_; }

private:
    QComboBox* combo1_;
    QPushButton* caldiFreddi_[2];
    bool freddi_ = false;
    TitoloCicli titolo_;
};

// Shows the statistics window `nome` of the main window, made by `crea` when
// none is open, in front and at its place of slots `slot`, `slot` + 1.
void MostraFinestraStatistica(FinestraPrincipale& f, const char* nome, int slot, const std::function<QWidget*()>& crea);

// Hooks the statistics menu items to their windows.
void CollegaStatistiche(FinestraPrincipale& f);
