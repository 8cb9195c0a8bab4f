// The statistics windows of groups and of the EuroNumeri, children of the
// main window opened from its statistics menu:
//  - StatAmbi "Analisi degli Ambi" (item 7), StataaTerni "Analisi dei Terni"
//    (8) and StatAmbiEurNum "Analisi degli Ambi Euronumeri:" (12): every pair
//    or triple, or those of the number chosen in "Imposta Segno";
//  - StatisticheSEuroNum "Ritardi Euro Numeri" (10): the EuroNumeri ladder,
//    its place in slots 45/46;
//  - StatAnalisi5 "Statistiche EuroNumeri" (11): the twelve EuroNumeri.
// Their figures come from core/statistics/StatisticheGruppi.h, their outputs
// from core/statistics/ImpaginazioniGruppi.h; the command row is the one of
// every statistics grid ("Esporta in Pronostico" disabled).
#pragma once

#include "core/statistics/ImpaginazioniGruppi.h"
#include "gui/statistics/FinestreStatistiche.h"

class QComboBox;

inline constexpr int SlotScalaEuroNumeri = 45;

// A grid of groups with the chooser Combo1 ("Tutti", "1" .. the last value).
class FinestraGruppi : public FinestraGriglia {
    Q_OBJECT
public:
    struct Descrizione {
        const char* Nome;
        const char* Titolo;
        GrigliaGruppi Griglia;
        int Massimo;  // 50 or 12
        std::vector<std::string> (*Intestazione)();
        std::vector<RigaGriglia> (*Calcola)(const EstrazioniStatistiche&, int, char);
    };
    FinestraGruppi(Programma& p, Domande& domande, const Descrizione& d, QWidget* parent);
    // The choice of Combo1: 0 "Tutti", else the number; then the grid again.
    void ScegliSegno(int segno);
    int Segno() const { return segno_; }
    void Calcola();

protected:
    void Ricalcola() override { Calcola(); }
    ImpaginazioneStampa LayoutStampa() const override { return StampaGruppi(d_.Griglia, segno_); }
    ImpaginazioneTesto LayoutTesto() const override { return TestoGruppi(d_.Griglia, segno_); }
    ImpaginazioneFoglio LayoutFoglio() const override { return FoglioGruppi(d_.Griglia); }
    bool OrdinaComeTesto(int colonna) const override { return colonna == 0; }

private:
    Descrizione d_;
    QComboBox* combo1_;
    int segno_ = 0;
};

class StatAmbi : public FinestraGruppi {
    Q_OBJECT
public:
    StatAmbi(Programma& p, Domande& domande, QWidget* parent = nullptr);
};

class StataaTerni : public FinestraGruppi {
    Q_OBJECT
public:
    StataaTerni(Programma& p, Domande& domande, QWidget* parent = nullptr);
};

class StatAmbiEurNum : public FinestraGruppi {
    Q_OBJECT
public:
    StatAmbiEurNum(Programma& p, Domande& domande, QWidget* parent = nullptr);
};

class StatisticheSEuroNum : public FinestraGriglia {
    Q_OBJECT
public:
    StatisticheSEuroNum(Programma& p, Domande& domande, QWidget* parent = nullptr);
    void CalcolaRitardiEuroNumeri();

protected:
    void Ricalcola() override { CalcolaRitardiEuroNumeri(); }
    ImpaginazioneStampa LayoutStampa() const override { return StampaGruppi(GrigliaGruppi::ScalaEuroNumeri); }
    ImpaginazioneTesto LayoutTesto() const override { return TestoGruppi(GrigliaGruppi::ScalaEuroNumeri); }
    ImpaginazioneFoglio LayoutFoglio() const override { return FoglioGruppi(GrigliaGruppi::ScalaEuroNumeri); }
};

class StatAnalisi5 : public FinestraGriglia {
    Q_OBJECT
public:
    StatAnalisi5(Programma& p, Domande& domande, QWidget* parent = nullptr);
    void CalcolaStatisticheEuroNumeri();

protected:
    void Ricalcola() override { CalcolaStatisticheEuroNumeri(); }
    ImpaginazioneStampa LayoutStampa() const override { return StampaGruppi(GrigliaGruppi::EuroNumeri); }
    ImpaginazioneTesto LayoutTesto() const override { return TestoGruppi(GrigliaGruppi::EuroNumeri); }
    ImpaginazioneFoglio LayoutFoglio() const override { return FoglioGruppi(GrigliaGruppi::EuroNumeri); }
};

// Hooks the statistics menu items 7, 8, 10, 11 and 12.
void CollegaStatisticheGruppi(FinestraPrincipale& f);
