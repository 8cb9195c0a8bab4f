#include <gtest/gtest.h>

#include "core/program/Programma.h"
#include "core/program/ProcedureProgramma.h"
#include "core/printing/DideVazer.h"
#include "core/printing/FintaStampante.h"
#include "core/printing/StatoStampa.h"
#include "core/archive/FileArchivio.h"
#include "core/conditions/StatisticheSistema.h"
#include "core/conditions/StatisticheValori.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/SupportoArchivio.h"

namespace {

const RigaStatistica& Riga(const std::vector<RigaStatistica>& r, int32_t v, const DescrizioneStatistica& d) {
    return r.at(static_cast<size_t>(v - d.Minimo));
}

TEST(StatisticheValori, TextFormsAndCycleColour) {
    struct Caso {
        double ciclo;
        const char* testo;
        int classe;
    };
    for (const Caso c : {Caso{12.345, "12,3", 2}, Caso{0.996, "1,00", 1}, Caso{0.994, "0,99", 0}, Caso{0.995, "1,00", 1},
                         Caso{2.0, "2,00", 2}, Caso{100.0, "100,", 2}}) {
        FiguraArchivio f;
        f.Usciti = 1;
        f.Ciclo = c.ciclo;
        const RigaStatistica r = TestiFigura(7, f, 10);
        EXPECT_EQ(r.Testi[ColCiclo], c.testo) << c.ciclo;
        EXPECT_EQ(r.ClasseCiclo, c.classe) << c.ciclo;
    }
    EXPECT_EQ(TestoCiclo(10.35, ','), "10,3");
    EXPECT_EQ(TestoDecimale2(12.345, ','), "12,35");
    EXPECT_EQ(TestoDecimale2(0, ','), "0,00");
    EXPECT_EQ(TestoDecimale2(1234.5, '.'), "1234.50");
}

TEST(StatisticheValori, FiguresOfTheSums) {
    const DescrizioneStatistica& d = StatisticaSomma();
    // Sums 15, 20, 15, 30, 15 then 40 in the latest draw.
    const std::vector<NumeriEstrazione> e = {
        {1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}, {1, 2, 3, 4, 5}, {4, 5, 6, 7, 8}, {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10},
    };
    const auto r = StatisticheValoriDi(d, e, 6, 1);
    ASSERT_EQ(r.size(), 241u);
    const RigaStatistica& mai = Riga(r, 100, d);
    EXPECT_EQ(mai.Testi[ColValore], "100");
    EXPECT_EQ(mai.Testi[ColUsciti], " 0");
    EXPECT_EQ(mai.Testi[ColRitardo], " 6");
    EXPECT_EQ(mai.Testi[ColRitMax], " 0");
    EXPECT_EQ(mai.Testi[ColFrequenza], "0,00");
    EXPECT_EQ(mai.Testi[ColCiclo], "0,00");
    EXPECT_EQ(mai.Testi[ColPercento], "0,00");
    // Only in the latest draw: delay 0, the longest gap the draws before it.
    const RigaStatistica& ultima = Riga(r, 40, d);
    EXPECT_EQ(ultima.Testi[ColRitardo], " 0");
    EXPECT_EQ(ultima.Testi[ColRitMax], " 5");
    EXPECT_EQ(ultima.Testi[ColPercento], "16,6");
    // 15: out 3 times of 6, frequency 2, current delay 1, longest closed gap 1.
    const RigaStatistica& q = Riga(r, 15, d);
    EXPECT_EQ(q.Testi[ColUsciti], " 3");
    EXPECT_EQ(q.Testi[ColFrequenza], "2,00");
    EXPECT_EQ(q.Testi[ColRitardo], " 1");
    EXPECT_EQ(q.Testi[ColRitMax], " 1");
    EXPECT_EQ(q.Testi[ColCiclo], "0,50");
    EXPECT_EQ(q.Testi[ColPercento], "50,0");
    // 20: out in draw 2, then a delay of 4 longer than its earlier gap of 1.
    const RigaStatistica& v = Riga(r, 20, d);
    EXPECT_EQ(v.Testi[ColRitardo], " 4");
    EXPECT_EQ(v.Testi[ColRitMax], " 1");
    // With more draws counted than read (ConcorsiInGioco above the lines), every delay grows.
    EXPECT_EQ(Riga(StatisticheValoriDi(d, e, 8, 1), 40, d).Testi[ColRitardo], " 2");
}

TEST(StatisticheValori, MeasuresOfADraw) {
    // Kind 4: each number waited 60 draws, so 300, shown as 240.
    std::vector<NumeriEstrazione> e;
    for (int i = 0; i < 60; ++i) e.push_back({41, 42, 43, 44, 45});
    e.push_back({1, 2, 3, 4, 5});
    e.push_back({1, 2, 3, 4, 6});
    const auto m = MisureSommaArchivio(e, 4);
    EXPECT_EQ(m[0], 0);         // counted from the first line
    EXPECT_EQ(m[60], 240);      // 5 x 60
    EXPECT_EQ(m[61], 61);       // 1..4 at once again, 6 after 61 draws
    // Even, odd; a damaged field reads 0 and the numbers are sorted first.
    EXPECT_EQ(MisureSommaArchivio({{1, 2, 3, 4, 5}}, 2)[0], 6);
    EXPECT_EQ(MisureSommaArchivio({{1, 2, 3, 4, 5}}, 3)[0], 9);
    EXPECT_EQ(MisureCasellaArchivio({{30, 0, 12, 7, 44}}, 2)[0], 7);
    EXPECT_EQ(MisureCasellaArchivio({{30, 0, 12, 7, 44}}, 1)[0], 0);  // outside 1..50: counts nowhere
    const auto r = StatisticheValoriDi(StatisticaCasella(), {{30, 0, 12, 7, 44}}, 1, 1);
    ASSERT_EQ(r.size(), 50u);
    EXPECT_EQ(r[0].Valore, 1);  // row 1 is the value 1
    for (const RigaStatistica& x : r) EXPECT_EQ(x.Testi[ColUsciti], " 0");
}

TEST(StatisticheValori, FromTheWorkingArchiveWithADamagedLine) {
    CartellaProva c;
    Programma p(c.Percorso(), 1000);
    std::string damaged = RigaProva({1, 2, 3, 4, 5});
    damaged[3] = 'x';  // second field "x2" holds no number
    c.Scrivi(FileArchivioInGioco,
             FileDaRighe({RigaProva({1, 2, 3, 4, 5}), damaged, RigaProva({10, 11, 12, 13, 14}), RigaProva({1, 2, 3, 4, 6})}));
    p.Archivio.ConcorsiInGioco = 3;  // the fourth line is beyond the working archive
    const auto r = CalcolaStatisticheValori(p, StatisticaSomma(), 1);
    ASSERT_TRUE(r);
    const DescrizioneStatistica& d = StatisticaSomma();
    EXPECT_EQ(Riga(*r, 15, d).Testi[ColUsciti], " 1");
    EXPECT_EQ(Riga(*r, 13, d).Testi[ColUsciti], " 1");  // 1+0+3+4+5: the line keeps its place
    EXPECT_EQ(Riga(*r, 60, d).Testi[ColRitardo], " 0");
    EXPECT_EQ(Riga(*r, 16, d).Testi[ColUsciti], " 0");
    // No archive: nothing to show.
    std::filesystem::remove(c / FileArchivioInGioco);
    EXPECT_FALSE(CalcolaStatisticheValori(p, d, 1));
}

TEST(StatisticheValori, DistributionColumn) {
    StatisticheSistema s;
    s.DistribuzioneSomma[0][120] = 12;
    s.DistribuzioneMisureSistema[5][8] = 7;  // second number 8
    EXPECT_EQ(TestoDistribuzione(StatisticaSomma(), s, 1, 120), " 12");
    EXPECT_EQ(TestoDistribuzione(StatisticaSomma(), s, 2, 120), " 0");
    EXPECT_EQ(TestoDistribuzione(StatisticaCasella(), s, 2, 8), "7");
    EXPECT_EQ(IntestazioniStatistica(StatisticaCasella())[7], "%Uscit");
}

}  // namespace

// ------------------------------------------------------------ exports

namespace {

// The grid of an editor as the panel shows it, row 0 the headings.
GrigliaTesti GrigliaDi(const DescrizioneStatistica& d) {
    std::vector<NumeriEstrazione> e;
    for (int i = 0; i < 40; ++i) e.push_back({uint8_t(1 + i % 40), uint8_t(2 + i % 40), 44, 46, 50});
    const auto righe = StatisticheValoriDi(d, e, 40, 1);
    const auto titoli = IntestazioniStatistica(d);
    GrigliaTesti g{std::vector<std::string>(titoli.begin(), titoli.end())};
    for (const RigaStatistica& r : righe) {
        std::vector<std::string> t(r.Testi.begin(), r.Testi.end());
        t[ColDistribuzione] = " 12345678901234567890";  // longer than its field
        g.push_back(t);
    }
    return g;
}

std::vector<std::string> Linee(const std::string& byte) {
    std::vector<std::string> r;
    size_t i = 0, j;
    while ((j = byte.find("\r\n", i)) != std::string::npos) {
        r.push_back(byte.substr(i, j - i));
        i = j + 2;
    }
    EXPECT_EQ(i, byte.size());
    return r;
}

}  // namespace

TEST(StatisticheValori, TextFileOfTheGrid) {
    const auto righe = Linee(TestoGriglia(TestoStatisticheValori(), GrigliaDi(StatisticaSomma())));
    ASSERT_EQ(righe.size(), 245u);
    EXPECT_EQ(righe[0], "QUV-Marbelon  Versione: 1.0.0");
    EXPECT_EQ(righe[1], "");
    EXPECT_EQ(righe[2], "");
    for (size_t i = 3; i < righe.size(); ++i) EXPECT_EQ(righe[i].size(), 111u) << i;
    EXPECT_EQ(righe[3].find("Val."), 16u);
    EXPECT_EQ(righe[3].find('%'), 101u);
    EXPECT_EQ(righe[3].substr(102), std::string(9, ' '));
    EXPECT_EQ(righe[4].substr(0, 17), " 123456789012345" + std::string("0"));  // cut at 16, then "Val."
    EXPECT_EQ(righe[4].substr(16, 15), "0" + std::string(14, ' '));
    EXPECT_EQ(Linee(TestoGriglia(TestoStatisticheValori(), GrigliaDi(StatisticaCasella()))).size(), 54u);
}

TEST(StatisticheValori, PrintedReportPages) {
    FintaStampante stampante;
    DomandeProva domande;
    StatoStampa stato;
    DideVazer m{stampante, domande, stato};
    RegistraStampaGriglia(m, StampaStatisticheValori(), GrigliaDi(StatisticaSomma()));
    auto testi = [&](size_t p) {
        std::vector<std::pair<float, std::string>> v;
        for (const ClsComandi& c : m.Pagine().at(p).Param)
            if (c.Comando == ComandoStampa::PrintLeft)
                v.push_back({std::get<float>(c.P[1]), std::get<std::string>(c.P[2])});
        return v;
    };
    ASSERT_EQ(m.Pagine().size(), 2u);  // the last page is still open
    m.NewPage();
    ASSERT_EQ(m.Pagine().size(), 3u);
    const auto p1 = testi(0), p2 = testi(1), p3 = testi(2);
    ASSERT_EQ(p1.size(), 3u + 90u);
    ASSERT_EQ(p2.size(), 2u + 90u);
    ASSERT_EQ(p3.size(), 2u + 61u + 1u);
    EXPECT_EQ(p1[0].second, "QUV-Marbelon   Versione: 1.0.0");
    EXPECT_EQ(p1[2].second.size(), 103u);
    EXPECT_FLOAT_EQ(p1[3].first, 17.8f);
    EXPECT_EQ(p2[1].second.size(), 105u);
    EXPECT_FLOAT_EQ(p2[2].first, 15.8f);
    // A row: fixed separators, the percentage trimmed and the closing bar after one blank.
    const std::string& riga = p1[3].second;
    EXPECT_EQ(riga.substr(0, 9), "   |     ");
    EXPECT_EQ(riga.substr(22, 10), "0         ");
    EXPECT_EQ(riga.substr(riga.size() - 2), " |");
    EXPECT_EQ(riga.size(), 106u);  // "0,00"
    // The closing rule 4 mm below the 61st row of the third page.
    EXPECT_EQ(p3.back().second, "   " + std::string(102, '-'));
    EXPECT_FLOAT_EQ(p3.back().first, p3[p3.size() - 2].first + 4);
}

// The distance and digit-sum panels leave through the same text file: the
// opening lines, the headings and one line a value.
TEST(StatisticheValori, TextFilesOfTheDistanceAndDigitPanels) {
    for (auto [d, linee] : {std::pair{&StatisticaDistanza(), 54u}, std::pair{&StatisticaBaricentro(), 55u},
                            std::pair{&StatisticaSommaDecUnita(), 64u}, std::pair{&StatisticaDistanzaTraNumeri(), 54u}})
        EXPECT_EQ(Linee(TestoGriglia(TestoStatisticheValori(), GrigliaDi(*d))).size(), linee);
}
