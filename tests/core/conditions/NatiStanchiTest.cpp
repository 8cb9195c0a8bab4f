// "Nati stanchi": the rows from an archive and a system's distribution, the
// cycle texts and colours, the order of the threshold walk, the removal of a
// value and the flags a computation leaves.
#include <gtest/gtest.h>

#include <memory>

#include "core/program/Programma.h"
#include "core/program/ProcedureCondizioni.h"
#include "core/conditions/NatiStanchi.h"
#include "support/CartellaProva.h"
#include "support/SupportoArchivio.h"

namespace {

using Testi = std::array<std::string, 10>;

struct NatiStanchi : ::testing::Test {
    CartellaProva c;
    std::unique_ptr<Programma> programma = std::make_unique<Programma>(c.Percorso());
    Programma& p = *programma;
    StatoNatiStanchi stato;

    NatiStanchi() {
        p.Condizioni.AzzeraPerNuovoSistema();
        p.Sistema.NumColonneFinali = 100;
        stato.DistribuzioniCorrenti = true;  // no development unless a test asks for one
    }
    void Archivio(const std::vector<std::array<int, 5>>& estrazioni) {
        std::vector<std::string> righe;
        for (const auto& e : estrazioni) righe.push_back(RigaProva(e));
        c.Scrivi("nebu/archivio2.cna", FileDaRighe(righe));
        p.Archivio.ConcorsiInGioco = static_cast<int32_t>(righe.size());
    }
    EsitoNatiStanchi Calcola(const std::function<void()>& sviluppa = {}) {
        return CalcolaTabellaNatiStanchi(p, stato, sviluppa);
    }
};

TEST_F(NatiStanchi, RowsOfAFixtureInTheOrderOfTheWalk) {
    // Pari: 2, 5, 0, 4.  Ponte: 0, 4, 4, 0.
    Archivio({{1, 2, 3, 4, 5}, {2, 4, 6, 8, 10}, {1, 3, 5, 7, 9}, {10, 20, 30, 40, 45}});
    auto& d = p.Statistiche.DistribuzioneValori;
    d[1][2] = 40;  // score 5 * 40 / 1 = 200
    d[1][3] = 30;  // never drawn: 10 * 30 = 300
    d[13][4] = 5;  // 5 * 5 / 2 = 12.5
    const EsitoNatiStanchi e = Calcola();
    ASSERT_TRUE(e.ConElenco);
    EXPECT_FALSE(e.Anomalie);
    ASSERT_EQ(e.Righe.size(), 3u);
    EXPECT_EQ(e.Righe[0].Testi, (Testi{"1", "Pari", "3", "30", "0", "0,00", " 4", " 0", "0,00", " 1"}));
    EXPECT_EQ(e.Righe[1].Testi, (Testi{"1", "Pari", "2", "40", "1", "4,00", " 3", " 0", "0,75", " 2"}));
    EXPECT_EQ(e.Righe[2].Testi, (Testi{"13", "Ponte", "4", "5", "2", "2,00", " 1", " 1", "0,50", " 3"}));
    for (const RigaNatiStanchi& r : e.Righe) EXPECT_EQ(r.ClasseCiclo, 0);
}

TEST_F(NatiStanchi, CycleTextAndColour) {
    // 1,000 draws; "Pari" 5 drawn 100 times, the last `ritardo` draws ago.
    for (const int ritardo : {25, 125}) {
        std::vector<std::array<int, 5>> estrazioni(1000, {1, 3, 5, 7, 9});
        for (int k = 0; k < 100; ++k) estrazioni[static_cast<size_t>(999 - ritardo - 8 * k)] = {2, 4, 6, 8, 10};
        Archivio(estrazioni);
        p.Statistiche.DistribuzioneValori = {};
        p.Statistiche.DistribuzioneValori[1][5] = 7;
        const EsitoNatiStanchi e = Calcola();
        ASSERT_EQ(e.Righe.size(), 1u);
        const RigaNatiStanchi& r = e.Righe[0];
        EXPECT_EQ(r.Testi[4], "100");
        EXPECT_EQ(r.Testi[5], "10,00");
        EXPECT_EQ(r.Testi[6], " " + std::to_string(ritardo));
        EXPECT_EQ(r.Testi[8], ritardo == 25 ? "2,50" : "12,5");
        EXPECT_EQ(r.ClasseCiclo, 2);
    }
}

TEST_F(NatiStanchi, ThresholdWalk) {
    // Both above 140 are taken in the first pass, whatever their order.
    EXPECT_EQ(PassoSoglia(150.2, 150), 1);
    EXPECT_EQ(PassoSoglia(141, 150), 1);
    EXPECT_EQ(PassoSoglia(140, 150), 2);
    // Below 100 the threshold falls by 0.001 from the last ten's step.
    EXPECT_EQ(PassoSoglia(100.5, 150), 5);
    EXPECT_EQ(PassoSoglia(99.9995, 150), 6);
    EXPECT_EQ(PassoSoglia(99.999, 150), 7);
    EXPECT_EQ(PassoSoglia(0.0015, 3), 2999);
    EXPECT_EQ(PassoSoglia(0.001, 3), 0);  // never listed

    // Very high scores no longer leave the low ones out; ties in slot order.
    TabellaNatiStanchi t;
    t.Concorsi = 10;
    auto metti = [&](int slot, int v, double punteggio) {
        t.Valori[slot][v].Punteggio = punteggio;
        t.Valori[slot][v].Distribuzione = 1;
    };
    metti(40, 1, 9'500'000);
    metti(2, 0, 0.5);
    metti(1, 3, 0.5004);
    metti(3, 2, 141);
    metti(1, 1, 145);
    metti(5, 5, 0.0009);  // not above 0.001
    t.Valori[6][1].Punteggio = 200;  // no developed column: never listed
    const auto righe = ElencoNatiStanchi(t);
    std::vector<std::pair<int, int>> ordine;
    for (const auto& r : righe) ordine.emplace_back(r.Slot, r.Valore);
    EXPECT_EQ(ordine, (std::vector<std::pair<int, int>>{{40, 1}, {1, 1}, {3, 2}, {1, 3}, {2, 0}}));
    EXPECT_EQ(t.Valori[1][1].Punteggio, 0);

    // All scores below 1: the walk starts at the number of values.
    TabellaNatiStanchi piccoli;
    piccoli.Valori[7][0] = {3, {}, 0.4};
    piccoli.Valori[8][0] = {3, {}, 0.6};
    const auto due = ElencoNatiStanchi(piccoli);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].Slot, 8);
}

TEST_F(NatiStanchi, Removal) {
    auto& s = p.Condizioni.StatiValori;
    auto& attiva = p.Condizioni.CondAttiva;
    struct Caso {
        int Slot, Valore, Id;
        std::array<uint8_t, 6> Stati;
    };
    const Caso casi[] = {
        {28, 1, CondSequenze2, {1, 0, 1, 1, 0, 0}},
        {29, 0, CondSequenze3, {0, 1, 0, 0, 0, 0}},
        {30, 1, CondSequenze4, {1, 0, 0, 0, 0, 0}},
        {40, 2, CondUnitaDifferenti, {1, 1, 0, 1, 1, 1}},
        {1, 5, CondSegniPari, {1, 1, 1, 1, 1, 0}},
    };
    for (const Caso& k : casi) {
        EXPECT_TRUE(TogliValoreNatiStanchi(p, k.Slot, k.Valore)) << k.Slot;
        EXPECT_EQ(s[k.Id], k.Stati) << k.Slot;
        EXPECT_EQ(attiva[k.Id], 1) << k.Slot;
    }
    EXPECT_TRUE(p.Sistema.SistemaModificato);
    EXPECT_FALSE(p.Sistema.CondizioniModificate);  // no development was current

    // A condition in force: only the value goes; a recovery elsewhere stays.
    s[CondPonte] = {1, 2, 0, 1, 1, 1};
    attiva[CondPonte] = 1;
    p.Sistema.SviluppoEseguito = true;
    EXPECT_TRUE(TogliValoreNatiStanchi(p, 13, 0));
    EXPECT_EQ(s[CondPonte], (std::array<uint8_t, 6>{0, 2, 0, 1, 1, 1}));
    EXPECT_TRUE(p.Sistema.CondizioniModificate);

    // An empty slot changes nothing.
    const auto prima = p.Condizioni.StatiValori;
    for (const int slot : {0, 31, 33, 41}) EXPECT_FALSE(TogliValoreNatiStanchi(p, slot, 1));
    EXPECT_EQ(p.Condizioni.StatiValori, prima);
}

TEST_F(NatiStanchi, ComputationDevelopsForTheWindowAndKeepsTheSavedMark) {
    Archivio({{1, 2, 3, 4, 5}});
    p.Varie.ModoFinestraCondizioni = 0;
    stato.DistribuzioniCorrenti = false;
    TogliValoreNatiStanchi(p, 1, 2);  // marks the system modified
    int32_t modoDurante = -1;
    const EsitoNatiStanchi e = Calcola([&] {
        modoDurante = p.Varie.ModoFinestraCondizioni;
        p.InterrompiSviluppo = 0;
        p.Sistema.SviluppoEseguito = true;
        p.Sistema.SistemaModificato = true;
        p.Statistiche.DistribuzioneValori[7][4] = 3;
    });
    EXPECT_EQ(modoDurante, 2);
    EXPECT_EQ(p.Varie.ModoFinestraCondizioni, 0);
    EXPECT_TRUE(stato.DistribuzioniCorrenti);
    EXPECT_FALSE(stato.SviluppoDaRifare);
    EXPECT_TRUE(e.ConElenco);
    EXPECT_TRUE(p.Sistema.SistemaModificato);  // still asks to be saved at exit
    EXPECT_FALSE(p.Sistema.SviluppoEseguito);
    EXPECT_FALSE(p.Sistema.CondizioniModificate);

    // A second computation does not develop again.
    bool sviluppato = false;
    Calcola([&] { sviluppato = true; });
    EXPECT_FALSE(sviluppato);

    // A stopped (or refused) run asks for another; no columns: no list at all.
    stato.DistribuzioniCorrenti = false;
    p.Sistema.NumColonneFinali = 0;
    const EsitoNatiStanchi vuoto = Calcola([] {});
    EXPECT_TRUE(stato.SviluppoDaRifare);
    EXPECT_FALSE(vuoto.ConElenco);
    EXPECT_EQ(p.InterrompiSviluppo, 0);
}

// A development refused by its check (no EuroNumeri) leaves the store with
// the columns of the run before the removal: no list of them, and the removal
// still marks the conditions as changed since that run.
TEST_F(NatiStanchi, ARefusedDevelopmentListsNothingAndKeepsTheMarks) {
    Archivio({{1, 2, 3, 4, 5}});
    p.Statistiche.DistribuzioneValori[1][2] = 40;
    p.Sistema.SviluppoEseguito = true;
    ASSERT_TRUE(TogliValoreNatiStanchi(p, 1, 3));
    ASSERT_TRUE(p.Sistema.CondizioniModificate);
    stato.DistribuzioniCorrenti = false;
    bool chiesto = false;
    const EsitoNatiStanchi e = Calcola([&] { chiesto = true; });  // refused: the stop flag stays raised
    EXPECT_TRUE(chiesto);
    EXPECT_FALSE(e.ConElenco);
    EXPECT_TRUE(e.Righe.empty());
    EXPECT_TRUE(p.Sistema.CondizioniModificate);
    EXPECT_TRUE(p.Sistema.SviluppoEseguito);
    EXPECT_EQ(p.Sistema.NumColonneFinali, 100);
}

TEST_F(NatiStanchi, DamagedLinesKeepTheirPlaceAndAreNamed) {
    // Line 2 has a field that is no number, line 3 a number twice.
    std::string testo = FileDaRighe({RigaProva({2, 4, 6, 8, 10}), "01-xx-03-04-050102" + std::string("01-01-2020"),
                                     RigaProva({1, 3, 3, 7, 9}), RigaProva({1, 3, 5, 7, 9})});
    c.Scrivi("nebu/archivio2.cna", testo);
    p.Archivio.ConcorsiInGioco = 4;
    p.Statistiche.DistribuzioneValori[1][5] = 2;
    const EsitoNatiStanchi e = Calcola();
    ASSERT_EQ(e.Righe.size(), 1u);
    EXPECT_EQ(e.Righe[0].Testi[4], "1");
    EXPECT_EQ(e.Righe[0].Testi[6], " 3");  // the two damaged lines count in the delay
    ASSERT_TRUE(e.Anomalie);
    EXPECT_EQ(e.Anomalie->Titolo, "Archivio danneggiato:");
    EXPECT_EQ(e.Anomalie->Righe[0], "Righe danneggiate in archivio2.cna: 2");
    EXPECT_EQ(e.Anomalie->Righe[2], "Riga 3: numeri ripetuti");
}

TEST_F(NatiStanchi, RefusedSystems) {
    EXPECT_FALSE(RifiutoNatiStanchi(p));
    p.Sistema.TipoOrtogonale = 2;
    const auto m = RifiutoNatiStanchi(p);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Titolo, "Sistema non Sviluppato");
    EXPECT_EQ(m->Righe[3], "Ortogonale, o differenza tra colonne");
    p.Sistema.ModoRielaborazione = 1;
    EXPECT_FALSE(RifiutoNatiStanchi(p));
    p.Sistema.ModoRielaborazione = 0;
    p.Sistema.TipoOrtogonale = 0;
    p.Sistema.DifferenzaColonne = 3;
    EXPECT_TRUE(RifiutoNatiStanchi(p));
    p.Sistema.DifferenzaColonne = 0;
    p.InterrompiSviluppo = 1;
    EXPECT_TRUE(RifiutoNatiStanchi(p));
}

// A system of the right type that a refused recount left undeveloped for want
// of EuroNumeri is told that, in the develop button's words; a wrong type is
// still blamed first, and a system with its EuroNumeri keeps the old refusal.
TEST(NatiStanchiRifiuto, SenzaEuroNumeriNonIncolpaIlTipo) {
    struct Caso {
        int32_t ortogonale, differenza, interrompi;
        int euro;
        const char* titolo;  // nullptr: no refusal
        const char* riga1;
    };
    const Caso casi[] = {
        {0, 0, 1, 0, "Sviluppo:", "scegliere almeno 2 EuroNumeri (ora 0)"},
        {0, 0, 1, 1, "Sviluppo:", "scegliere almeno 2 EuroNumeri (ora 1)"},
        {0, 0, 1, 2, "Sistema non Sviluppato", "Per avere queste statistiche, il sistema"},
        {2, 0, 1, 0, "Sistema non Sviluppato", "Per avere queste statistiche, il sistema"},
        {0, 3, 0, 0, "Sistema non Sviluppato", "Per avere queste statistiche, il sistema"},
        {0, 0, 0, 0, nullptr, nullptr},
    };
    for (const Caso& k : casi) {
        SistemaCorrente s;
        s.TipoOrtogonale = k.ortogonale;
        s.DifferenzaColonne = k.differenza;
        for (int e = 1; e <= k.euro; ++e) s.StatoEuroNumeri[e] = 1;
        const auto m = RifiutoNatiStanchi(s, k.interrompi);
        const std::string caso = std::to_string(k.ortogonale) + "/" + std::to_string(k.differenza) + "/" +
                                 std::to_string(k.interrompi) + "/" + std::to_string(k.euro);
        ASSERT_EQ(m.has_value(), k.titolo != nullptr) << caso;
        if (!m) continue;
        EXPECT_EQ(m->Titolo, k.titolo) << caso;
        EXPECT_EQ(m->Righe[1], k.riga1) << caso;
    }
}

}  // namespace
