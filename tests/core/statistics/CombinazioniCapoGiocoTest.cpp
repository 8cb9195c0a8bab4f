/*
 * Checks the CapoGioco tables and the text export of combinations. Random draws are counted twice,
 * by CalcolaTabellaCapoGioco and by the brute-force Enumerazione, and Uguali then requires the
 * same rows in the same order. Other tests drive the progress callback, whose false return stops
 * the work, and read exported files back from a CartellaProva folder.
 */
#include "core/statistics/CombinazioniCapoGioco.h"

#include <gtest/gtest.h>

#include <bit>
#include <numeric>
#include <random>

#include "core/system/Pronostico.h"
#include "support/CartellaProva.h"
#include "support/SupportoArchivio.h"

namespace {

// Builds n draws by shuffling 1..50 and taking the first five, so a draw never repeats a number. A
// seed gives the same draws on each run, but std::shuffle may order differently in another
// standard library, so expectations must not rest on particular random numbers.
EstrazioniStatistiche Casuale(int n, unsigned seme) {
    std::mt19937 g(seme);
    std::vector<std::string> linee;
    for (int i = 0; i < n; ++i) {
        std::vector<int> v(50);
        std::iota(v.begin(), v.end(), 1);
        std::shuffle(v.begin(), v.end(), g);
        linee.push_back(RigaProva({v[0], v[1], v[2], v[3], v[4]}));
    }
    return EstrazioniDaRighe(linee, n);
}

// The table as the enumeration of every combination with the CapoGioco gives
// it: each tested against every draw.
std::vector<RigaGriglia> Enumerazione(const EstrazioniStatistiche& e, int capo, int k, bool soloUscite) {
    std::vector<RigaGriglia> righe;
    std::vector<int> altri;
    for (int n = 1; n <= 50; ++n)
        if (n != capo) altri.push_back(n);
    // Holds k ascending positions in altri, not numbers: with capo 1, position 0 stands for number
    // 2.
    std::vector<int> i(static_cast<size_t>(k));
    std::iota(i.begin(), i.end(), 0);
    const int m = 49;
    for (;;) {
        // Bit n stands for number n, so bit 0 stays unused. The combination is in a draw when the
        // AND with the draw's mask gives the whole combination back.
        uint64_t maschera = uint64_t{1} << capo;
        for (int x : i) maschera |= uint64_t{1} << altri[static_cast<size_t>(x)];
        ConteggioUscite c;
        // Draws count from 1 while the masks are indexed from 0, hence d + 1.
        for (size_t d = 0; d < e.Maschere.size(); ++d)
            if ((e.Maschere[d] & maschera) == maschera) c.Uscita(static_cast<int32_t>(d + 1));
        if (!soloUscite || c.Usciti > 0) {
            const MisureGruppo mg = ChiudiMisure(c, e.Concorsi);
            righe.push_back({{EtichettaCombinazione(maschera, capo), TestoConSegno(mg.Usciti),
                              TestoDueDecimali(mg.Frequenza, ','), TestoConSegno(mg.Ritardo), TestoConSegno(mg.RitMax),
                              TestoDueDecimali(mg.Ciclo, ',')},
                             ClasseCicloFisso(mg.Ciclo)});
        }
        // Steps to the next combination in ascending order. The rightmost position not yet at its
        // limit m - k + p goes up by one and those after it follow on consecutively. With k = 2,
        // {0, 48} becomes {1, 2}, since 48 is the limit of the last place; {47, 48} has both
        // places at their limit, so p reaches -1 and the table is finished.
        int p = k - 1;
        while (p >= 0 && i[static_cast<size_t>(p)] == m - k + p) --p;
        if (p < 0) return righe;
        ++i[static_cast<size_t>(p)];
        for (int q = p + 1; q < k; ++q) i[static_cast<size_t>(q)] = i[static_cast<size_t>(q - 1)] + 1;
    }
}

// Compares row by row, so a different order counts as a difference, as does a different cycle
// class behind equal texts.
bool Uguali(const std::vector<RigaGriglia>& a, const std::vector<RigaGriglia>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].Testi != b[i].Testi || a[i].ClasseCiclo != b[i].ClasseCiclo) return false;
    return true;
}

}  // namespace

TEST(CombinazioniCapoGioco, LabelsAndTableSizes) {
    // The CapoGioco comes first whatever its size, the others follow in ascending order.
    EXPECT_EQ(EtichettaCombinazione((1ull << 7) | (1ull << 12) | (1ull << 33), 7), "07-12-33");
    EXPECT_EQ(EtichettaCombinazione((1ull << 7) | (1ull << 12) | (1ull << 33), 33), "33-07-12");
    const auto e = Casuale(300, 1);
    for (int capo : {1, 50}) {
        std::vector<RigaGriglia> ambi, terni;
        EXPECT_TRUE(CalcolaTabellaCapoGioco(e, capo, Ambo, ',', ambi));
        EXPECT_TRUE(CalcolaTabellaCapoGioco(e, capo, Terno, ',', terni));
        // One companion out of 49 gives 49 pairs; two give 49 * 48 / 2 = 1,176 triples, drawn or
        // not.
        EXPECT_EQ(ambi.size(), 49u);
        EXPECT_EQ(terni.size(), 1176u);
        const std::string c = capo == 1 ? "01" : "50";
        for (const auto& r : terni) {
            EXPECT_EQ(r.Testi[0].substr(0, 2), c);
            EXPECT_EQ(r.Testi[0].find(c, 2), std::string::npos);
        }
    }
    EXPECT_EQ(TabellaAmbate(e, ',').size(), 50u);
    EXPECT_EQ(TabellaAmbate(e, ',')[6].Testi[0], " 7");
}

TEST(CombinazioniCapoGioco, TablesFromTheDrawsEqualTheEnumeration) {
    const auto e = Casuale(400, 2);
    for (int capo : {1, 17, 50}) {
        // The CapoGioco is one of the numbers, so tipo - 1 companions are enumerated. From
        // Quaterna upwards the table holds just the combinations drawn at least once.
        for (int tipo : {Ambo, Terno, Quaterna}) {
            std::vector<RigaGriglia> righe;
            ASSERT_TRUE(CalcolaTabellaCapoGioco(e, capo, tipo, ',', righe));
            EXPECT_TRUE(Uguali(righe, Enumerazione(e, capo, tipo - 1, tipo >= Quaterna))) << capo << " " << tipo;
        }
    }
    // The Cinquina against the enumeration of its 211,876 quadruples for one CapoGioco.
    std::vector<RigaGriglia> cinquine;
    ASSERT_TRUE(CalcolaTabellaCapoGioco(e, 23, Cinquina, ',', cinquine));
    EXPECT_TRUE(Uguali(cinquine, Enumerazione(e, 23, 4, true)));
}

TEST(CombinazioniCapoGioco, PausesStopAndNoLimitOfDrawsWithTheCapoGioco) {
    // Every draw holds 1: 2,500 of them (more than the 2,000 of old).
    std::vector<std::string> linee;
    // The four varying numbers come from separate ranges (2..11, 20..26, 30..40, 45..49), so no
    // draw holds a duplicate.
    for (int i = 0; i < 2500; ++i) linee.push_back(RigaProva({1, 2 + i % 10, 20 + i % 7, 30 + i % 11, 45 + i % 5}));
    const auto e = EstrazioniDaRighe(linee, 2500);
    std::vector<RigaGriglia> ambi;
    ASSERT_TRUE(CalcolaTabellaCapoGioco(e, 1, Ambo, ',', ambi));
    // 3 comes up when i % 10 is 1, which is 250 of the 2,500 draws. The leading blank belongs to
    // the expected text.
    EXPECT_EQ(ambi[1].Testi[1], " 250");  // 01-03

    int pause = 0;
    std::vector<RigaGriglia> terni;
    ASSERT_TRUE(CalcolaTabellaCapoGioco(e, 1, Terno, ',', terni, [&](int64_t a, int64_t t) {
        ++pause;
        EXPECT_EQ(t, 50);
        EXPECT_GE(a, 2);
        return true;
    }));
    EXPECT_EQ(pause, 11);  // every 100 rows of 1,176
    terni.clear();
    // A false return at the first pause ends the calculation with the 100 rows already made.
    EXPECT_FALSE(CalcolaTabellaCapoGioco(e, 1, Terno, ',', terni, [&](int64_t, int64_t) { return false; }));
    EXPECT_EQ(terni.size(), 100u);  // the rows so far stay
    std::vector<RigaGriglia> cinquine;
    int righe = 0;
    // Here the callback runs once for each row produced, and its result is always true, so it only
    // counts.
    ASSERT_TRUE(CalcolaTabellaCapoGioco(e, 1, Cinquina, ',', cinquine, [&](int64_t, int64_t) { return ++righe > 0; }));
    EXPECT_EQ(static_cast<size_t>(righe), cinquine.size());
}

TEST(EsportazioneCombinazioni, AllPairsByteExact) {
    CartellaProva c;
    const auto e = EstrazioniDaRighe({RigaProva({1, 2, 3, 4, 5}), RigaProva({1, 2, 10, 20, 30})}, 4);
    StatoEsportazione s;
    ASSERT_EQ(EsportaTutteCombinazioni(e, 2, false, ',', c / "ambi.txt", s).Esito, EsitoEsportazione::Completa);
    const std::string t = c.Leggi("ambi.txt");
    std::vector<std::string> righe;
    for (size_t i = 0, j; (j = t.find("\r\n", i)) != std::string::npos; i = j + 2) righe.push_back(t.substr(i, j - i));
    // The heading and 50 * 49 / 2 = 1,225 pairs.
    ASSERT_EQ(righe.size(), 1226u);
    EXPECT_EQ(righe[0], IntestazioneEsportazione);
    EXPECT_EQ(righe[0].size(), 90u);
    for (size_t i = 1; i < righe.size(); ++i) ASSERT_EQ(righe[i].size(), 94u) << i;
    // 01-02 in draws 1 and 2 of 4: Frequenza 2, Ritardo 2, Rit.Max 0, Ciclo 1.
    EXPECT_EQ(righe[1], "  01-02                    2            2,00           2              0             1,00      ");
    EXPECT_EQ(righe[1225].substr(0, 7), "  49-50");
    // A pair never drawn has waited all 4 draws, N itself and not the 2 lines read; its Frequenza
    // and Ciclo are 0.
    EXPECT_EQ(righe[1225].substr(26), " 0            0,00           4              0             0,00      ");
    EXPECT_EQ(s.Righe, 1225);

    ASSERT_EQ(EsportaTutteCombinazioni(e, 2, true, '.', c / "uscite.txt", s).Esito, EsitoEsportazione::Completa);
    EXPECT_EQ(s.Righe, 10 + 9);  // the pairs of the two draws, 01-02 once
}

TEST(EsportazioneCombinazioni, FiveNumbersShortFormAndStopKeepsTheOldFile) {
    CartellaProva c;
    std::vector<std::string> linee(8, RigaProva({11, 22, 33, 44, 45}));
    linee[0] = RigaProva({1, 2, 3, 4, 5});
    linee[5] = RigaProva({1, 2, 3, 4, 5});
    const auto e = EstrazioniDaRighe(linee, 25);  // N above the lines read: 25 / 2 = 12.5
    StatoEsportazione s;
    ASSERT_EQ(EsportaTutteCombinazioni(e, 5, true, ',', c / "cinquine.txt", s).Esito, EsitoEsportazione::Completa);
    const std::string t = c.Leggi("cinquine.txt");
    const std::string prima = t.substr(t.find("\r\n") + 2, 94);
    // Draws 1 and 6 hold the five numbers: Ritardo is 25 - 6 = 19, Rit.Max the 4 draws between
    // them, Ciclo 19 / 12.5 = 1.52. This short form has a decimal point although ',' is passed.
    EXPECT_EQ(prima.substr(0, 92), "01-02-03-04-05           2             12.5          19             4              1.52     ");
    EXPECT_EQ(prima.substr(92), "\r\n");

    c.Scrivi("terni.txt", "vecchio");
    int pause = 0;
    const auto r = EsportaTutteCombinazioni(e, 3, false, ',', c / "terni.txt", s, [&](int64_t fatte, int64_t tutte) {
        // 50 * 49 * 48 / 6 triples in total. The third pause returns false, so the export stops
        // after 300 rows.
        EXPECT_EQ(tutte, 19600);
        EXPECT_EQ(fatte % 100, 0);
        return ++pause < 3;
    });
    EXPECT_EQ(r.Esito, EsitoEsportazione::Interrotta);
    EXPECT_EQ(s.Righe, 300);
    EXPECT_EQ(c.Leggi("terni.txt"), "vecchio");
    // The interrupted export must leave behind no file whose name starts with '~'.
    for (const auto& f : std::filesystem::directory_iterator(c.Percorso()))
        EXPECT_NE(f.path().filename().string()[0], '~') << f.path();

    // The folder "manca" was never created, so the file cannot be written and the result is
    // Errore.
    EXPECT_EQ(EsportaTutteCombinazioni(e, 2, false, ',', c / "manca" / "x.txt", s).Esito, EsitoEsportazione::Errore);
}
