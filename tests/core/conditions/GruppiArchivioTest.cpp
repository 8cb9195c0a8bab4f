// "Faccio Tutto io...": the groups' values of a draw, the grouping of the
// archive (the last 6,000 draws, order by count then first draw, damaged
// lines left out) and the insertion of a chosen vector.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "core/program/Programma.h"
#include "core/conditions/GruppiArchivio.h"
#include "core/conditions/NatiStanchi.h"

namespace {

// Group values of a draw by display name.
std::map<std::string, int> Valori(const ColonnaNumeri& c) {
    // Names are the keys, so two groups sharing a display name would leave just the later measure.
    std::map<std::string, int> v;
    for (int g = 1; g <= NumGruppiArchivio; ++g)
        v[GruppiCondizioniArchivio(g).Nome] = MisuraGruppoArchivio(g, c, AnalizzaCifre(c));
    return v;
}

// Lines holding a 0 are reported as damaged up front, numbered from 1; other damage, such as a
// repeated number, is left for the tested code to find.
EstrazioniCondizioni Estrazioni(const std::vector<std::array<uint8_t, 5>>& numeri) {
    AnomalieArchivio a;
    a.Azzera("archivio2.cna");
    for (size_t i = 0; i < numeri.size(); ++i)
        for (uint8_t n : numeri[i])
            if (n == 0) {
                a.Aggiungi(static_cast<int32_t>(i + 1), "un numero non e tra 1 e 50");
                // One report per line is enough: a second 0 in the same draw would count the line
                // twice.
                break;
            }
    return EstrazioniDaNumeri(numeri, a);
}

// A 0 switches a group on and a 1 switches it off, so everything is filled with 1 first and the
// chosen groups are then set to 0.
StatoGruppi SoloGruppi(std::initializer_list<int> gruppi) {
    StatoGruppi s;
    s.fill(1);
    for (int g : gruppi) s[static_cast<size_t>(g)] = 0;
    return s;
}

TEST(GruppiArchivio, MeasuresOfADraw) {
    struct Caso {
        ColonnaNumeri Colonna;
        std::map<std::string, int> Attesi;
    };
    // Each case lists just the groups it is about. For 1 10 11 12 13 the digit 1 occurs six times,
    // twice in 11, and the digits 0, 1, 2, 3 make four. The 5 in the previous draw adds no leading
    // 0.
    const Caso casi[] = {
        // The engine's "Ponte Passo n": 1 3 5 7 9 gives 2.
        {{1, 3, 5, 7, 9}, {{"Ponte", 4}, {"Ponte Passo n", 2}, {"Distanze Pari", 4}}},
        {{2, 4, 10, 20, 30}, {{"Ponte", 1}, {"Ponte Passo n", 1}}},
        {{1, 2, 3, 4, 5},
         {{"Consecutivi 4", 2}, {"Consecutivi 3", 3}, {"Consecutivi 2", 4}, {"Consecutivi 2  P.n", 2},
          {"Simmetrie Diretta", 0}, {"Simmetrie Inversa", 2}, {"Interruzioni", 4}, {"Interr. Consecutivi", 4},
          {"Gruppi Dispari", 5}}},
        {{5, 15, 25, 35, 50}, {{"Decine Differenti", 4}, {"Presenza Cifra N°5", 5}, {"Presenza Cifra N°0", 1}}},
        {{1, 10, 11, 12, 13}, {{"Presenza Cifra N°1", 6}, {"Numero di Cifre", 4}}},
        {{1, 3, 5, 8, 10}, {{"Vortice diretto", 2}, {"Bracci diretto", 2}, {"Vortice inverso", 4}, {"Bracci inverso", 1}}},
    };
    for (const Caso& k : casi) {
        const auto v = Valori(k.Colonna);
        // The lookup with at() throws on an unknown name, so names must match the display text
        // exactly, double spaces included.
        for (const auto& [nome, atteso] : k.Attesi) EXPECT_EQ(v.at(nome), atteso) << nome << " " << int(k.Colonna[0]);
    }
}

TEST(GruppiArchivio, LastSixThousandDraws) {
    for (const size_t n : {size_t{6000}, size_t{6001}}) {
        std::vector<std::array<uint8_t, 5>> numeri(n, {1, 3, 5, 7, 9});
        numeri[0] = {2, 4, 6, 8, 10};  // "Segni Pari" 5, only on the first line
        // With 6,001 lines the first one falls out of the last 6,000, and its vector of value 5
        // goes with it. With 6,000 it stays as a second vector, behind the one counted 5,999
        // times.
        const Raggruppamento r = RaggruppaEstrazioni(Estrazioni(numeri), SoloGruppi({1}));
        EXPECT_EQ(r.Tagliato, n > 6000);
        EXPECT_EQ(r.Raggruppate, 6000);
        ASSERT_EQ(r.Vettori.size(), n > 6000 ? 1u : 2u);
        EXPECT_EQ(r.Vettori[0].Valori, std::vector<int32_t>{0});
    }
}

TEST(GruppiArchivio, OrderByCountThenFirstDraw) {
    // "Segni Pari" 1, 3, -, 2, 1, -, 4, 3, 0: two damaged lines among them.
    const std::vector<std::array<uint8_t, 5>> numeri = {
        {1, 2, 3, 5, 7}, {2, 4, 6, 7, 9}, {0, 4, 6, 7, 9}, {1, 2, 3, 4, 5}, {1, 3, 5, 7, 8},
        {2, 4, 6, 9, 9}, {2, 4, 6, 8, 9}, {2, 4, 6, 7, 11}, {1, 3, 5, 7, 9}};
    const Raggruppamento r = RaggruppaEstrazioni(Estrazioni(numeri), SoloGruppi({1}));
    std::vector<std::pair<int32_t, int32_t>> pari;  // (count, Segni Pari)
    for (const VettoreArchivio& v : r.Vettori) pari.emplace_back(v.Conteggio, v.Valori[0]);
    EXPECT_EQ(pari, (std::vector<std::pair<int32_t, int32_t>>{{2, 1}, {2, 3}, {1, 2}, {1, 4}, {1, 0}}));
    EXPECT_EQ(r.Raggruppate, 7);
    EXPECT_EQ(r.Anomalie.Totale, 2);
    ASSERT_EQ(r.Anomalie.Righe.size(), 2u);
    EXPECT_EQ(r.Anomalie.Righe[0].Riga, 3);
    EXPECT_EQ(r.Anomalie.Righe[1].Riga, 6);
    EXPECT_EQ(r.Anomalie.Righe[1].Motivo, "numeri ripetuti");
    // Active groups come back in ascending order, whatever order they were chosen in.
    EXPECT_EQ(GruppiAttivi(SoloGruppi({38, 1, 13})), (std::vector<int>{1, 13, 38}));

    // Every group off: one empty vector counting every draw.
    const Raggruppamento vuoto = RaggruppaEstrazioni(Estrazioni(numeri), SoloGruppi({}));
    ASSERT_EQ(vuoto.Vettori.size(), 1u);
    EXPECT_TRUE(vuoto.Vettori[0].Valori.empty());
    EXPECT_EQ(vuoto.Vettori[0].Conteggio, 7);

    // A cancel stops the grouping.
    std::vector<std::array<uint8_t, 5>> molti(2000, {1, 2, 3, 4, 5});
    // The callback asks to stop by returning false; the archive must be long enough for it to be
    // called at least once.
    EXPECT_TRUE(RaggruppaEstrazioni(Estrazioni(molti), SoloGruppi({1}), [](int64_t, int64_t) { return false; }).Annullato);
}

TEST(GruppiArchivio, Insertion) {
    Programma p(std::filesystem::temp_directory_path());
    p.Condizioni.AzzeraPerNuovoSistema();
    auto& t = p.Condizioni;
    // Groups and values are matched by position: group 1 gets value 3, group 13 gets value 0.
    EXPECT_TRUE(InserisciVettoreGruppi(p.Sistema, p.Condizioni, {1, 13}, {3, 0}));
    EXPECT_TRUE(InserisciVettoreGruppi(p.Sistema, p.Condizioni, {1, 30, 23}, {2, 6, 4}));
    // Insertions add up: the 3 of the first vector is still admitted next to the 2 of the second.
    EXPECT_EQ(t.StatiValori[CondSegniPari], (std::array<uint8_t, 6>{0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(t.StatiValori[CondPonte][0], ValorePresenza);
    EXPECT_EQ(t.StatiPresenzaCifra[1][6], ValorePresenza);
    EXPECT_EQ(t.StatiNumeroCifre[4], ValorePresenza);
    for (const int id : {1, 13, 132, 110}) EXPECT_EQ(t.CondAttiva[id], 1) << id;
    EXPECT_TRUE(p.Sistema.SistemaModificato);
    // The changed-conditions flag stays off as long as SviluppoEseguito is not set; the failing
    // insertion below sets it.
    EXPECT_FALSE(p.Sistema.CondizioniModificate);

    // A value outside its table stops the insertion there.
    p.Sistema.SviluppoEseguito = true;
    // The 9 does not fit its table, so the third pair is not reached. The first pair is already
    // written and is not undone, which is why the call returns false and still leaves the
    // conditions flagged as changed.
    EXPECT_FALSE(InserisciVettoreGruppi(p.Sistema, p.Condizioni, {2, 3, 4}, {1, 9, 1}));
    EXPECT_EQ(t.StatiValori[CondPariConsecutivi][1], ValorePresenza);
    EXPECT_EQ(t.CondAttiva[CondSegniDispari], 0);
    EXPECT_EQ(t.CondAttiva[CondDispariConsecutivi], 0);
    EXPECT_TRUE(p.Sistema.CondizioniModificate);
}

}  // namespace
