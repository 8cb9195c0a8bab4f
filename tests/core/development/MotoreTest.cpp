// The development engine: enumeration, acceptance roads, storage, overflow
// file, cancel and disk errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/app/TestoFile.h"
#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/development/Motore.h"
#include "core/system/Pronostico.h"
#include "support/CartellaProva.h"

namespace {

// Records each message and answers No at once, so a run that has something to report never waits
// for a user. Tests then check how many messages came and what their lines say.
class DomandeRegistrate : public Domande {
public:
    int Avviso(const Messaggio& m) override {
        messaggi.push_back(m);
        return RispostaNo;
    }
    std::vector<Messaggio> messaggi;
};

// One fresh program per test, working in its own scratch folder. Member order matters: cartella
// must exist before p is built from its path, and domande must outlive the runs because opzioni
// only holds its address.
struct Motore : ::testing::Test {
    CartellaProva cartella;
    Programma p{cartella.Percorso()};
    DomandeRegistrate domande;
    OpzioniSviluppo opzioni;

    Motore() {
        // Room for a full development by default; tests that want an overflow call Alloca again
        // with a small figure before they run.
        p.Sistema.Colonne.Alloca(ColonneSviluppate::CapacitaNormale);
        opzioni.Messaggi = &domande;
    }
    // Adds da..a to the forecast and leaves the other numbers as they are, so a second call widens
    // the forecast instead of replacing it.
    void Pronostico(int da, int a) {
        for (int x = da; x <= a; ++x) p.Sistema.StatoNumeri[x] = NumeroInGioco;
    }
    void Sviluppa() { SviluppaCombinazioni(p, opzioni); }

    // Copies the stored columns out, so a result stays valid after a later run overwrites the
    // store. Rows in the store count from 1, while the returned vector counts from 0.
    std::vector<std::array<uint8_t, 5>> Colonne() const {
        std::vector<std::array<uint8_t, 5>> v;
        for (int32_t r = 1; r <= p.Sistema.NumColonneInMemoria; ++r) {
            const uint8_t* c = p.Sistema.Colonne.Riga(r);
            v.push_back({c[0], c[1], c[2], c[3], c[4]});
        }
        return v;
    }
    std::string Eccedenza() const { return cartella.Leggi("quv/quv.quv"); }
};

// Sets bit x for number x. The numbers end at 50, so 64 bits are enough; the constant must be 64
// bits wide, since shifting a plain int that far is undefined.
uint64_t Maschera(const std::array<uint8_t, 5>& c) {
    uint64_t m = 0;
    for (uint8_t x : c) m |= uint64_t{1} << x;
    return m;
}

// Counts the numbers two columns have in common, wherever they sit: 1 2 3 4 5 and 1 2 3 6 7 give
// 3. The guarantee and difference checks below all rest on this.
int Condivisi(const std::array<uint8_t, 5>& a, const std::array<uint8_t, 5>& b) {
    return std::popcount(Maschera(a) & Maschera(b));
}

// Every column of the numbers a..b.
std::vector<std::array<uint8_t, 5>> Tutte(int da, int a) {
    // Ascending within a column and lexicographic between columns, which is the order the overflow
    // test expects from the engine. 1..7 gives 21 columns, from 1 2 3 4 5 to 3 4 5 6 7; fewer than
    // five numbers give none.
    std::vector<std::array<uint8_t, 5>> v;
    for (int i = da; i <= a; ++i)
        for (int j = i + 1; j <= a; ++j)
            for (int k = j + 1; k <= a; ++k)
                for (int l = k + 1; l <= a; ++l)
                    for (int m = l + 1; m <= a; ++m)
                        v.push_back({uint8_t(i), uint8_t(j), uint8_t(k), uint8_t(l), uint8_t(m)});
    return v;
}

}  // namespace

TEST_F(Motore, CinqueNumeriUnaColonna) {
    for (int x : {3, 17, 22, 41, 50}) p.Sistema.StatoNumeri[x] = NumeroInGioco;
    Sviluppa();
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 1);
    EXPECT_EQ(p.Sistema.NumColonneFinali, 1);
    ASSERT_EQ(Colonne().size(), 1u);
    EXPECT_EQ(Colonne()[0], (std::array<uint8_t, 5>{3, 17, 22, 41, 50}));
    EXPECT_EQ(p.Sistema.DescrizioneSistema, "Sistema Integrale");
    EXPECT_TRUE(p.Sistema.SistemaSviluppato);
    EXPECT_EQ(p.InterrompiSviluppo, 0);
}

TEST_F(Motore, CinquantaNumeriTutteInMemoria) {
    Pronostico(1, 50);
    int64_t passi = 0;
    // Returning true lets the run go on. The total is 50 choose 5 = 2,118,760, which holds four
    // full steps of 500,000, hence the four middle calls counted below.
    opzioni.Progresso = [&](int64_t fatto, int64_t totale) {
        EXPECT_EQ(totale, 2'118'760);
        EXPECT_LE(fatto, totale);
        ++passi;
        return true;
    };
    Sviluppa();
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 2'118'760);
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 2'118'760);
    EXPECT_EQ(p.Sistema.NumColonneFinali, 2'118'760);
    EXPECT_EQ(p.Sistema.NumColonneRidotte, 0);
    // The last row must be the last column in enumeration order; a skipped or shifted row would
    // show here even if the counts agreed.
    const uint8_t* ultima = p.Sistema.Colonne.Riga(2'118'760);
    EXPECT_EQ((std::array<uint8_t, 5>{ultima[0], ultima[1], ultima[2], ultima[3], ultima[4]}),
              (std::array<uint8_t, 5>{46, 47, 48, 49, 50}));
    // The overflow file is created even when nothing overflows, so it must exist and be empty.
    EXPECT_TRUE(std::filesystem::exists(cartella / "quv/quv.quv"));
    EXPECT_EQ(Eccedenza(), "");
    EXPECT_EQ(passi, 1 + 4 + 1);  // the start, every 500,000 units, the end
    EXPECT_EQ(p.Sistema.DescrizioneSistema, "Sistema Integrale");
}

TEST_F(Motore, EccedenzaOltreLaCapacita) {
    // Seven numbers give 21 columns, so 15 fill the store and 6 go to the file. The 15 are exactly
    // those starting with 1 (6 choose 4), which is why the file opens with 2 3 4 5 6.
    p.Sistema.Colonne.Alloca(15);
    Pronostico(1, 7);
    Sviluppa();
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 15);
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 21);
    EXPECT_EQ(p.Sistema.NumColonneFinali, 21);
    const auto tutte = Tutte(1, 7);
    for (size_t r = 0; r < 15; ++r) EXPECT_EQ(Colonne()[r], tutte[r]);
    std::string atteso;
    for (size_t r = 15; r < 21; ++r) {
        // Each number has a space on both sides, so neighbours are two spaces apart. A row of
        // single digits takes 15 characters plus CR LF, and the 22 characters compared below reach
        // 5 into the second row.
        for (uint8_t x : tutte[r]) atteso += " " + std::to_string(x) + " ";
        atteso += "\r\n";
    }
    EXPECT_EQ(Eccedenza(), atteso);
    EXPECT_EQ(Eccedenza().substr(0, 22), " 2  3  4  5  6 \r\n 2  3");
    // Not every column is in memory: the system is not named integral.
    EXPECT_EQ(p.Sistema.DescrizioneSistema, "Sistema Condizionato");
}

TEST_F(Motore, GaranziaTreSuOttoNumeri) {
    Pronostico(1, 8);
    p.Sistema.TipoSviluppo = SviluppoGaranzia3;
    p.Sistema.CodiceSistema = 3;
    Sviluppa();
    const auto kept = Colonne();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(p.Sistema.NumColonneRidotte, static_cast<int32_t>(kept.size()));
    // Counts the candidates before reduction, 8 choose 5 = 56, while NumColonneRidotte counts what
    // the reduction kept.
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 56);
    EXPECT_EQ(p.Sistema.NumColonneFinali, p.Sistema.NumColonneRidotte);
    EXPECT_EQ(p.Sistema.NumColonneRappresentate, 56);
    EXPECT_EQ(p.Sistema.DescrizioneSistema, "Sistema Cond. + Rid.");
    // Every column of the forecast shares three numbers with a kept column,
    // and no two kept columns do.
    for (const auto& c : Tutte(1, 8))
        EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [&](const auto& k) { return Condivisi(c, k) >= 3; }));
    for (size_t i = 0; i < kept.size(); ++i)
        for (size_t j = i + 1; j < kept.size(); ++j) EXPECT_LT(Condivisi(kept[i], kept[j]), 3);
}

TEST_F(Motore, GaranziaConPiuLotti) {
    // 20 numbers, guarantee 4: enough candidates for several partial reductions.
    Pronostico(1, 20);
    p.Sistema.TipoSviluppo = SviluppoGaranzia4;
    Sviluppa();
    const auto kept = Colonne();
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 15504);
    // ASSERT rather than EXPECT: the loop covers 15,504 columns, and a broken reduction would
    // otherwise report thousands of failures.
    for (const auto& c : Tutte(1, 20))
        ASSERT_TRUE(std::any_of(kept.begin(), kept.end(), [&](const auto& k) { return Condivisi(c, k) >= 4; }));
}

TEST_F(Motore, DifferenzaTre) {
    Pronostico(1, 10);
    p.Sistema.CodiceSistema = 23;
    p.Sistema.TipoSviluppo = SviluppoDifferenza;
    Sviluppa();
    // The run itself derives the difference from code 23 and turns the type back to integral, so
    // both fields differ afterwards from what was set above.
    EXPECT_EQ(p.Sistema.DifferenzaColonne, 3);
    EXPECT_EQ(p.Sistema.TipoSviluppo, SviluppoIntegrale);
    EXPECT_EQ(p.Sistema.DescrizioneSistema, "Differ. tra Colonne: 3");
    const auto kept = Colonne();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept[0], (std::array<uint8_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(p.Sistema.NumColonneRidotte, static_cast<int32_t>(kept.size()));
    // A difference of 3 means two columns of five share at most 5 - 3 = 2 numbers.
    for (size_t i = 0; i < kept.size(); ++i)
        for (size_t j = i + 1; j < kept.size(); ++j) EXPECT_LE(Condivisi(kept[i], kept[j]), 2);
    // Greedy in enumeration order: every dropped column shares three numbers with a kept one.
    for (const auto& c : Tutte(1, 10))
        EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [&](const auto& k) { return Condivisi(c, k) >= 3; }));
}

TEST_F(Motore, OrtogonaleTipoTre) {
    // "Gar.2  con 2 Numeri": a candidate is dropped when each of its pairs is
    // in some kept column; what remains holds every pair of the forecast and
    // no kept column is made redundant by the others.
    Pronostico(1, 12);
    p.Sistema.TipoOrtogonale = 3;
    p.Sistema.TipoSviluppo = SviluppoGaranzia4;
    p.Sistema.CodiceSistema = 2;
    Sviluppa();
    const auto kept = Colonne();
    EXPECT_EQ(p.Sistema.NumColonneRidotte, static_cast<int32_t>(kept.size()));
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 792);
    // Tells whether some kept column other than number escluso holds both a and b. Passing
    // kept.size() excludes none, as no column has that index.
    auto coperta = [&](int a, int b, size_t escluso) {
        for (size_t k = 0; k < kept.size(); ++k)
            if (k != escluso && (Maschera(kept[k]) >> a & 1) && (Maschera(kept[k]) >> b & 1)) return true;
        return false;
    };
    for (int a = 1; a <= 12; ++a)
        for (int b = a + 1; b <= 12; ++b) EXPECT_TRUE(coperta(a, b, kept.size())) << a << " " << b;
    for (size_t k = 0; k < kept.size(); ++k) {
        // A column is redundant only if all ten of its pairs also occur in other kept columns; a
        // single pair found nowhere else turns the flag false for good.
        bool ridondante = true;
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 5; ++j) ridondante &= coperta(kept[k][i], kept[k][j], k);
        EXPECT_FALSE(ridondante) << k;
    }
}

TEST_F(Motore, EliminaColonneInPiu) {
    const std::array<std::array<uint8_t, 5>, 5> righe{{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {6, 7, 8, 9, 10},
                                                        {11, 12, 13, 14, 15}, {11, 12, 13, 14, 15}}};
    for (size_t r = 0; r < righe.size(); ++r) std::copy(righe[r].begin(), righe[r].end(), p.Sistema.Colonne.Riga(int32_t(r) + 1));
    p.Sistema.NumColonneInMemoria = 5;
    p.Sistema.NumColonneRidotte = 5;
    p.Sistema.TipoOrtogonale = 3;
    int64_t esaminate = 0;
    EXPECT_TRUE(EliminaColonneInPiu(p, {}, esaminate, 100));
    EXPECT_EQ(esaminate, 5);
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 3);
    EXPECT_EQ(p.Sistema.NumColonneRidotte, 3);
    // The order is not preserved: the place of a dropped row is taken by one from the end, so
    // 11..15 now stands before 6..10. The duplicated rows are equal, so righe[4] could as well be
    // righe[3].
    EXPECT_EQ(Colonne(), (std::vector<std::array<uint8_t, 5>>{righe[0], righe[4], righe[2]}));
    // Types other than 1..3 change nothing.
    p.Sistema.TipoOrtogonale = 4;
    // The count is put back to 5 by hand, so finding 5 again shows that no row was dropped.
    p.Sistema.NumColonneInMemoria = 5;
    EXPECT_TRUE(EliminaColonneInPiu(p, {}, esaminate, 100));
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 5);
}

TEST_F(Motore, CoperturaParzialeConservaTutto) {
    Pronostico(1, 9);
    p.Sistema.TipoSviluppo = SviluppoGaranzia3;
    // With coverage at 80 percent this guarantee run drops nothing: all 9 choose 5 = 126
    // candidates stay and the reduced count remains 0.
    p.Sistema.CoperturaPercento = 80;
    Sviluppa();
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 126);
    EXPECT_EQ(p.Sistema.NumColonneRidotte, 0);
    EXPECT_EQ(p.Sistema.NumColonneFinali, 126);
}

TEST_F(Motore, SoloConteggio) {
    Pronostico(1, 9);
    // A count-only run tallies the accepted columns but stores none. The stale 77 set next makes
    // the final 0 proof of a reset, not just of an untouched field.
    p.SoloCalcoloInCorso = 1;
    p.Sistema.NumColonneFinali = 77;
    Sviluppa();
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 126);
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 0);
    EXPECT_EQ(p.Sistema.NumColonneFinali, 0);  // the run's set-up cleared it; the end leaves it

    // On the difference road the count is the count a stored run keeps.
    p.SoloCalcoloInCorso = 0;
    p.Sistema.CodiceSistema = 23;
    Sviluppa();
    // Saved now because the count-only run below writes the same field.
    const int32_t conservate = p.Sistema.NumColonneRidotte;
    p.SoloCalcoloInCorso = 1;
    Sviluppa();
    EXPECT_EQ(p.Sistema.NumColonneRidotte, conservate);
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 0);
}

TEST_F(Motore, NumeriFissi) {
    Pronostico(1, 7);
    p.Sistema.StatoNumeri[7] = NumeroCapogioco;
    // The state of number 7 and the count of fixed numbers are separate fields, and the test has
    // to set both in step.
    p.Sistema.NumFisse = 1;
    Sviluppa();
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 15);
    // Columns are ascending and 7 is the highest number, so it must stand in the last cell. The
    // other four come from 1..6: 6 choose 4 = 15.
    for (const auto& c : Colonne()) EXPECT_EQ(c[4], 7);
    EXPECT_EQ(p.Sistema.DescrizioneSistema, "Sistema Condizionato");
}

TEST_F(Motore, QuadroCheRifiutaUnaColonna) {
    Pronostico(1, 7);
    TabelleCondizioni& t = p.Condizioni;
    t.QuadriAttivi[1] = 1;
    t.LogicaQuadri[1] = 1;
    t.NumColonneQuadri[1] = 1;
    // Panel columns count from 1, so one column needs two entries and entry 0 stays unused.
    t.NumeriQuadro[1].resize(2);
    for (int x = 1; x <= 5; ++x) t.NumeriQuadro[1][1][x] = 1;
    // The panel column holds 1..5 and admits 0 to 4 hits but not 5. Only 1 2 3 4 5 has five hits,
    // so 20 of the 21 columns pass and the first one stored is 1 2 3 4 6.
    for (int h = 0; h <= 4; ++h) t.PresenzeQuadri[1][1][h] = 1;
    t.IndovinateMin[1] = 1;
    Sviluppa();
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 20);
    EXPECT_EQ(Colonne()[0], (std::array<uint8_t, 5>{1, 2, 3, 4, 6}));
    EXPECT_EQ(p.Sistema.DescrizioneSistema, "Sistema Condizionato");
    EXPECT_EQ(t.IndovinateMax[1], 0);  // the run reads 0 as no limit and leaves the table alone
}

TEST_F(Motore, InterruzioneSvuotaIlRisultato) {
    Pronostico(1, 50);
    p.Sistema.TipoSviluppo = SviluppoGaranzia2;
    // Old content in the overflow file shows that a cancelled run leaves the file present but
    // emptied.
    cartella.Scrivi("quv/quv.quv", "vecchio\r\n");
    int chiamate = 0;
    // Lets the first call pass, then cancels at the next one that reports work done: call 1 gives
    // 1 < 2 and goes on, call 2 with fatto above 0 returns false.
    opzioni.Progresso = [&](int64_t fatto, int64_t) { return ++chiamate < 2 || fatto == 0; };
    Sviluppa();
    EXPECT_EQ(p.InterrompiSviluppo, 1);
    EXPECT_FALSE(p.Sistema.SistemaSviluppato);
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 0);
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 0);
    EXPECT_EQ(p.Sistema.NumColonneRidotte, 0);
    EXPECT_EQ(p.Sistema.NumColonneFinali, 0);
    EXPECT_TRUE(std::filesystem::exists(cartella / "quv/quv.quv"));
    EXPECT_EQ(Eccedenza(), "");
    // Cancelling is the user's own choice, not an error, so no message appears.
    EXPECT_TRUE(domande.messaggi.empty());
    const TestiSviluppo testi = TestiFineSviluppo(p, 0);
    EXPECT_EQ(testi.ColonneFinali, "Colonne finali = 0");
    EXPECT_EQ(testi.Costo, "0");
    // What the set-up changed stays.
    EXPECT_EQ(p.Sistema.DescrizioneSistema, "Sistema Cond. + Rid.");
    EXPECT_TRUE(p.Sistema.SistemaModificato);
}

TEST_F(Motore, DiscoPienoNellEccedenza) {
    // /dev/full is a Linux device that opens normally and fails writes for lack of space;
    // elsewhere the test is skipped.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP();
    // Ten places for 15,504 columns send thousands of rows to the file, far more than a stream
    // buffer holds, so the write error comes up during the run.
    p.Sistema.Colonne.Alloca(10);
    Pronostico(1, 20);
    // The overflow file on a disk that takes nothing.
    Sostituzione::ApriPerProva = [](const std::filesystem::path& f) -> std::FILE* {
        return f.filename() == "quv.quv" ? std::fopen("/dev/full", "wb") : nullptr;
    };
    Sviluppa();
    // The hook is static and would reach into later tests. It is cleared before the first ASSERT,
    // which could otherwise leave the test with the hook still set.
    Sostituzione::ApriPerProva = nullptr;
    ASSERT_EQ(domande.messaggi.size(), 1u);
    EXPECT_EQ(domande.messaggi[0].Titolo, "Disco pieno:");
    EXPECT_EQ(domande.messaggi[0].Righe[2], "Spazio sul disco esaurito elaborazione interrotta");
    EXPECT_EQ(domande.messaggi[0].Modo, ModoAvvisoOk);
    // The result is emptied as after a cancel, but here a message is shown and StopRicalcolo is
    // set to 200 as well.
    EXPECT_EQ(p.InterrompiSviluppo, 1);
    EXPECT_EQ(p.StopRicalcolo, 200);
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 0);
    EXPECT_EQ(p.Sistema.NumColonneFinali, 0);
    EXPECT_FALSE(p.Sistema.SistemaSviluppato);
}

TEST_F(Motore, CartellaDellEccedenzaNonScrivibile) {
    // quv is a file: the overflow file cannot be opened, and the run says
    // which file and why, not an error number.
    std::filesystem::remove_all(cartella / "quv");
    cartella.Scrivi("quv", "");
    Pronostico(1, 6);
    Sviluppa();
    ASSERT_EQ(domande.messaggi.size(), 1u);
    EXPECT_EQ(domande.messaggi[0].Titolo, "Errore:");
    // Comparing the whole array fixes all four lines: what failed, the full path with a colon, the
    // reason, and that the run stopped.
    EXPECT_EQ(domande.messaggi[0].Righe,
              (std::array<std::string, 4>{"Impossibile scrivere il file", (cartella / "quv/quv.quv").string() + ":",
                                          "cartella inesistente.", "Elaborazione interrotta."}));
    EXPECT_TRUE(domande.messaggi[0].Errore);
    // Six numbers would give 6 columns; the count of 0 shows that nothing is left over from the
    // failed run.
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 0);
}

TEST(TestiSviluppo, FattoreDiRiduzione) {
    // The end of a run writes the factor as the counters do.
    EXPECT_EQ(TestoFattoreRiduzioneSviluppo(100.0f / 40.0f), FattoreRiduzioneMostrato(2.5f));
    // The factor has a decimal comma and is cut to two places, not rounded: 123.456 gives 123,45
    // and not 123,46.
    EXPECT_EQ(TestoFattoreRiduzioneSviluppo(123.456f), "123,45");
    // A positive number gets a space where a negative one has its minus sign.
    EXPECT_EQ(TestoConSegno(21), " 21");
    EXPECT_EQ(TestoConSegno(-3), "-3");
}
