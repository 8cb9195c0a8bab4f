/*
 * Checks the functions that fill or change a forecast, by random draw or by how often numbers came
 * out in an archive. Each test that needs a program builds its own, so no state passes between
 * tests, and chance is replaced by a predictable counter so that exact numbers can be expected.
 * Within a test the calls build on each other: later expectations depend on the numbers left in
 * play or fixed by earlier steps.
 */
#include <gtest/gtest.h>

#include <deque>

#include "core/program/AvvioUscita.h"
#include "core/program/ProcedureSistema.h"
#include "core/program/Programma.h"
#include "core/system/PronosticoStatistico.h"
#include "support/CartellaProva.h"

namespace {

struct ProgrammaProva {
    // Must stay declared before p: members are built in declaration order and p's initializer
    // calls c.Percorso(). Destruction runs in reverse, so c outlives p.
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    ProgrammaProva() { AvviaProgramma(p); }
};

// Draws 1, 2, 3, ... 50, 1, 2, ...
Estrattore InSequenza() {
    // The counter is shared, so copies of the returned callable continue one sequence, while each
    // new call to InSequenza starts again from 1.
    auto n = std::make_shared<int>(0);
    return [n] { return *n = *n % 50 + 1; };
}

// An archive where number n comes out n times (draws of five numbers, padded with 0).
std::vector<NumeriEstrazione> ArchivioCrescente() {
    std::vector<int> uscite;
    for (int n = 1; n <= 50; ++n)
        for (int k = 0; k < n; ++k) uscite.push_back(n);
    // 1 + 2 + ... + 50 gives 1275 entries, which fill exactly 255 draws. Equal numbers sit side by
    // side, so a draw can repeat one: the last ten hold only 50.
    std::vector<NumeriEstrazione> e;
    for (size_t i = 0; i < uscite.size(); i += 5) {
        NumeriEstrazione r{};
        for (size_t k = 0; k < 5 && i + k < uscite.size(); ++k) r[k] = static_cast<uint8_t>(uscite[i + k]);
        e.push_back(r);
    }
    return e;
}

}  // namespace

TEST(PronosticoStatistico, CasualeRispettaIFissi) {
    ProgrammaProva t;
    SistemaCorrente& s = t.p.Sistema;
    s.StatoNumeri[10] = s.StatoNumeri[20] = NumeroCapogioco;
    // With two numbers fixed only 48 places are free, so 49 is refused and 48 accepted; a request
    // for 0 is refused too.
    EXPECT_FALSE(PronosticoCasuale(t.p, 49, InSequenza()));
    EXPECT_FALSE(PronosticoCasuale(t.p, 0, InSequenza()));
    ASSERT_TRUE(PronosticoCasuale(t.p, 48, InSequenza()));
    EXPECT_EQ(s.ContaNumeriInGioco(), 50);
    EXPECT_EQ(s.StatoNumeri[10], NumeroCapogioco);
    EXPECT_TRUE(s.SistemaModificato);
    // The sequence gives 1, 2, 3; the 48 numbers of the previous call are cleared, leaving 3 drawn
    // plus 2 fixed.
    ASSERT_TRUE(PronosticoCasuale(t.p, 3, InSequenza()));
    EXPECT_EQ(s.StatoNumeri[1], NumeroInGioco);
    EXPECT_EQ(s.StatoNumeri[3], NumeroInGioco);
    EXPECT_EQ(s.StatoNumeri[4], NumeroEscluso);
    EXPECT_EQ(s.ContaNumeriInGioco(), 5);
}

TEST(PronosticoStatistico, AggiungiETogli) {
    ProgrammaProva t;
    SistemaCorrente& s = t.p.Sistema;
    EXPECT_FALSE(TogliCasuale(t.p, InSequenza()));  // no number in play
    ASSERT_TRUE(AggiungiCasuale(t.p, InSequenza()));
    EXPECT_EQ(s.StatoNumeri[1], NumeroInGioco);
    for (int n = 1; n <= 50; ++n) s.StatoNumeri[n] = n % 2 ? NumeroInGioco : NumeroCapogioco;
    EXPECT_FALSE(AggiungiCasuale(t.p, InSequenza()));  // every number in play or fixed
    // The first number drawn is 1, which is odd and so in play; the 25 even numbers are fixed and
    // must survive.
    ASSERT_TRUE(TogliCasuale(t.p, InSequenza()));
    EXPECT_EQ(s.StatoNumeri[1], NumeroEscluso);
    EXPECT_EQ(s.ContaNumeriFissi(), 25);
}

TEST(PronosticoStatistico, SceltePerFrequenza) {
    ProgrammaProva t;
    SistemaCorrente& s = t.p.Sistema;
    const auto archivio = ArchivioCrescente();
    t.p.Archivio.ConcorsiInGioco = static_cast<int32_t>(archivio.size());
    // All sliders at 0: only the fixed numbers stay.
    s.StatoNumeri[5] = NumeroCapogioco;
    s.StatoNumeri[6] = NumeroInGioco;
    PronosticoPerFrequenza(t.p, archivio, 0, 0, 0);
    EXPECT_EQ(s.ContaNumeriInGioco(), 1);
    // Number 5 would otherwise stay as fixed and add one to every count below.
    s.StatoNumeri[5] = NumeroEscluso;
    // Most frequent: 50; least frequent: 1.
    PronosticoPerFrequenza(t.p, archivio, 1, 0, 1);
    EXPECT_EQ(s.StatoNumeri[50], NumeroInGioco);
    EXPECT_EQ(s.StatoNumeri[1], NumeroInGioco);
    EXPECT_EQ(s.ContaNumeriInGioco(), 2);
    // Middle: 10 skips the 21 least frequent and takes ranks 22..31.
    PronosticoPerFrequenza(t.p, archivio, 0, 10, 0);
    // Number n comes out n times, so a number's rank from the least frequent equals the number
    // itself.
    for (int n = 1; n <= 50; ++n) EXPECT_EQ(s.StatoNumeri[n], n >= 22 && n <= 31 ? NumeroInGioco : NumeroEscluso) << n;
    // 49: no skip, the 49 least frequent.
    PronosticoPerFrequenza(t.p, archivio, 0, 49, 0);
    EXPECT_EQ(s.StatoNumeri[50], NumeroEscluso);
    EXPECT_EQ(s.ContaNumeriInGioco(), 49);
    // An empty archive chooses nothing.
    t.p.Archivio.ConcorsiInGioco = 0;
    // The 49 numbers still in play from the previous call are cleared as well.
    PronosticoPerFrequenza(t.p, {}, 5, 5, 5);
    EXPECT_EQ(s.ContaNumeriInGioco(), 0);
}

TEST(PronosticoStatistico, PariMeritoVinceIlNumeroPiuBasso) {
    FrequenzeStatistiche f{};
    // 7 and 21 tie at 9, so the single choice must go to 7.
    f[7] = f[21] = 9;
    f[30] = 3;
    SelezioneStatistica s{};
    ScegliPiuFrequenti(f, s, 1);
    EXPECT_EQ(s[7], 1);
    EXPECT_EQ(s[21], 0);
    ProgrammaProva t;
    // The three amounts may total at most 50: 20 + 20 + 11 is 51.
    EXPECT_FALSE(FrequenzePossibili(t.p, 20, 20, 11));
    EXPECT_TRUE(FrequenzePossibili(t.p, 20, 20, 10));
}

TEST(PronosticoStatistico, IlRisultatoSviluppatoCadeTranneDuranteUnoSviluppo) {
    ProgrammaProva t;
    SistemaCorrente& s = t.p.Sistema;
    // Stages an unsaved result of one column, with 9 as a marker to show whether the store was
    // touched.
    auto sviluppato = [&] {
        s.ColonneDaSalvare = true;
        s.NumColonneInMemoria = 1;
        s.Colonne(1, 1) = 9;
    };
    // The result of the old forecast goes, in every mode of calculation.
    sviluppato();
    t.p.Varie.CalcoloReale = 1;
    ASSERT_TRUE(AggiungiCasuale(t.p, InSequenza()));
    EXPECT_EQ(s.NumColonneInMemoria, 0);
    sviluppato();
    // A running development keeps its store: the change stops it instead.
    t.p.Varie.CalcoloReale = 0;
    t.p.SviluppoInCorso = true;
    const uint8_t* store = s.Colonne.Riga(1);
    ASSERT_TRUE(AggiungiCasuale(t.p, InSequenza()));
    // An equal address shows the store was not reallocated, and the marker that its content was
    // kept.
    EXPECT_EQ(s.Colonne.Riga(1), store);
    EXPECT_EQ(s.Colonne(1, 1), 9);
    // Otherwise the result is dropped.
    t.p.SviluppoInCorso = false;
    ASSERT_TRUE(AggiungiCasuale(t.p, InSequenza()));
    EXPECT_EQ(s.NumColonneInMemoria, 0);
    EXPECT_FALSE(s.ColonneDaSalvare);
}
