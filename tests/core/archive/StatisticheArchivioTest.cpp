#include <gtest/gtest.h>

#include "support/SupportoArchivio.h"
#include "core/program/AvvioUscita.h"
#include "core/app/Avvisi.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureArchivio.h"
#include "core/archive/RigaArchivio.h"
#include "core/archive/SelezioneArchivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/misure/MisureGruppo.h"
#include "core/statistics/AnalisiCombinazioni.h"
#include "core/statistics/StatisticheGruppi.h"
#include "core/statistics/StatisticheNumeri.h"
#include "support/CartellaProva.h"

namespace {

// Filler numbers that never hold 7 (or 1..4): the draws only differ where a
// test puts its own numbers.
constexpr std::array<int, 5> Riempitivo{10, 20, 30, 40, 50};

struct Statistiche : ::testing::Test {
    CartellaProva c;
    Programma p{c.Percorso(), 100};

    void InGioco(const std::vector<std::string>& righe) { c.Scrivi("nebu/archivio2.cna", FileDaRighe(righe)); }
    void Calcola() {
        CalcolaStatisticheArchivio(p);
        CalcolaRitardiNumeri(p);
    }
};

}  // namespace

TEST_F(Statistiche, EsempioDiRiferimento) {
    // Ten draws; number 7 at window positions 2 and 7 only.
    std::vector<std::string> r(10, RigaProva(Riempitivo));
    r[1] = r[6] = RigaProva({7, 20, 30, 40, 50});
    InGioco(r);
    Calcola();
    const TabelleArchivio& a = p.Archivio;
    EXPECT_EQ(a.ConcorsiInGioco, 10);
    EXPECT_EQ(a.UsciteNumeri[7], 2);
    EXPECT_EQ(a.RitardoAttualeNumeri[7], 3);
    EXPECT_EQ(a.RitardoMassimoNumeri[7], 4);
    EXPECT_EQ(a.FrequenzaNumeri[7], 200000);   // 20.00
    EXPECT_EQ(a.CicloMedioNumeri[7], 50000);   // 5.00
    EXPECT_EQ(a.IndiceRitardoNumeri[7], 6000);  // 0.60
    EXPECT_EQ(a.RitardiAmbata[7], 3);
    EXPECT_EQ(a.RitardiNumeri[7], 3);
    EXPECT_EQ(a.RitardiAmbi[CodiceAmbo(7, 20)], 3);
    EXPECT_EQ(a.RitardiAmbi[CodiceAmbo(7, 8)], 10);  // never drawn: the window size
}

TEST_F(Statistiche, UltimaEstrazioneNumeroAssenteEPrimaEstrazione) {
    std::vector<std::string> r(6, RigaProva(Riempitivo));
    r.front() = RigaProva({1, 20, 30, 40, 50});
    r.back() = RigaProva({2, 3, 30, 40, 50});
    InGioco(r);
    Calcola();
    const TabelleArchivio& a = p.Archivio;
    const int w = 6;
    // In the newest draw: delay 0, but a pair of it holds the window size.
    EXPECT_EQ(a.RitardiAmbata[2], 0);
    EXPECT_EQ(a.RitardoAttualeNumeri[2], 0);
    EXPECT_EQ(a.RitardiNumeri[2], 0);
    EXPECT_EQ(a.RitardiAmbi[CodiceAmbo(2, 3)], w);
    EXPECT_EQ(a.RitardiAmbi[CodiceAmbo(40, 50)], w);
    // Never drawn.
    EXPECT_EQ(a.RitardiAmbata[9], w);
    EXPECT_EQ(a.RitardoAttualeNumeri[9], w);
    EXPECT_EQ(a.RitardiNumeri[9], w);
    EXPECT_EQ(a.UsciteNumeri[9], 0);
    EXPECT_EQ(a.FrequenzaNumeri[9], 0);
    EXPECT_EQ(a.CicloMedioNumeri[9], 0);
    EXPECT_EQ(a.IndiceRitardoNumeri[9], 0);
    EXPECT_EQ(a.RitardoMassimoNumeri[9], 0);
    // Only in the oldest draw.
    EXPECT_EQ(a.RitardoMassimoNumeri[1], 0);
    EXPECT_EQ(a.RitardoAttualeNumeri[1], w - 1);
    // Codes that name no pair keep the value of a pair never drawn.
    EXPECT_EQ(a.RitardiAmbi[5], w);
    EXPECT_EQ(a.RitardiAmbi[0], 0);
}

TEST_F(Statistiche, ArchivioVuotoOMancante) {
    p.Archivio.RitardiAmbata[3] = 9;
    Calcola();  // no file at all
    EXPECT_EQ(p.Archivio.ConcorsiInGioco, 0);
    EXPECT_EQ(p.Archivio.RitardiAmbata[3], 0);

    InGioco({});
    Calcola();
    const TabelleArchivio& a = p.Archivio;
    EXPECT_EQ(a.ConcorsiInGioco, 0);
    for (int x = 0; x <= 50; ++x) {
        EXPECT_EQ(a.RitardiNumeri[x] + a.RitardiAmbata[x] + a.UsciteNumeri[x] + a.RitardoAttualeNumeri[x] +
                      a.RitardoMassimoNumeri[x], 0);
        EXPECT_EQ(a.FrequenzaNumeri[x] + a.CicloMedioNumeri[x] + a.IndiceRitardoNumeri[x], 0);
    }
    for (int32_t v : a.RitardiAmbi) ASSERT_EQ(v, 0);
}

TEST_F(Statistiche, FinestraDiCinquemilaEstrazioni) {
    std::vector<std::string> r(5200, RigaProva(Riempitivo));
    r[99] = RigaProva({1, 20, 30, 40, 50});    // line 100: outside the window
    r[250] = RigaProva({2, 20, 30, 40, 50});   // line 251 = window position 51
    InGioco(r);
    Calcola();
    const TabelleArchivio& a = p.Archivio;
    EXPECT_EQ(a.ConcorsiInGioco, 5200);
    EXPECT_EQ(a.RitardiNumeri[1], 5100);
    EXPECT_EQ(a.RitardiAmbata[1], 5000);
    EXPECT_EQ(a.UsciteNumeri[1], 0);
    EXPECT_EQ(a.RitardiAmbi[CodiceAmbo(1, 20)], 5000);
    EXPECT_EQ(a.RitardiAmbata[2], 4949);
    EXPECT_EQ(a.RitardoMassimoNumeri[2], 50);
    EXPECT_EQ(a.UsciteNumeri[10], 4999);
}

TEST_F(Statistiche, CampiVuotiODanneggiatiNonFermanoLaLettura) {
    InGioco({RigaProva({5, 6, 7, 8, 9}),
             "  -06-07-08-09010201-01-2020",  // blank first field
             "77-06-07-08-09010201-01-2020",  // a value no number has
             RigaProva({11, 12, 13, 14, 15})});
    Calcola();
    const TabelleArchivio& a = p.Archivio;
    EXPECT_EQ(a.ConcorsiInGioco, 4);
    EXPECT_EQ(a.UsciteNumeri[5], 1);
    EXPECT_EQ(a.UsciteNumeri[6], 3);
    EXPECT_EQ(a.RitardiAmbata[11], 0);
    EXPECT_EQ(a.RitardiAmbi[CodiceAmbo(6, 7)], 1);
    EXPECT_EQ(a.RitardiAmbi[6], 4);          // the blank field formed no pair
    ASSERT_EQ(a.Anomalie.Totale, 2);
    EXPECT_EQ(a.Anomalie.File, "archivio2.cna");
    EXPECT_EQ(a.Anomalie.Righe[0].Riga, 2);
    EXPECT_EQ(a.Anomalie.Righe[1].Riga, 3);
    EXPECT_NE(a.Anomalie.Righe[1].Motivo.find("\"77\""), std::string::npos);
    const Messaggio m = MessaggioAnomalie(a.Anomalie);
    EXPECT_EQ(m.Righe[0], "Righe danneggiate in archivio2.cna: 2");
    EXPECT_EQ(m.Righe[2].substr(0, 8), "Riga 3: ");
}

// A number written twice in a line is one exit of its draw, and the line is
// named among the damaged ones, once, whatever else is wrong with it; two
// fields without a number are no number twice.
TEST_F(Statistiche, UnNumeroScrittoDueVolteContaUnaVoltaEVieneNominato) {
    struct Caso {
        const char* riga;
        const char* motivo;  // "" when the line is not named
    };
    const Caso casi[] = {
        {"05-06-07-09-1101022007", ""},
        {"09-07-05-06-1101022007", ""},  // out of order, five different numbers
        {"05-05-07-09-1101022007", "numeri ripetuti"},
        {"05-07-09-11-0501022007", "numeri ripetuti"},
        {"  -  -07-09-1101022007", "il 1° numero (\"  \") non è tra 1 e 50; il 2° numero (\"  \") non è tra 1 e 50"},
        {"77-05-05-09-1101022007", "il 1° numero (\"77\") non è tra 1 e 50; numeri ripetuti"},
    };
    std::vector<std::string> tutte = {RigaProva(Riempitivo)};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.riga);
        InGioco({RigaProva(Riempitivo), caso.riga});
        Calcola();
        EXPECT_EQ(p.Archivio.ConcorsiInGioco, 2);
        const bool nominata = *caso.motivo != '\0';
        ASSERT_EQ(p.Archivio.Anomalie.Totale, nominata ? 1 : 0);
        if (nominata) {
            EXPECT_EQ(p.Archivio.Anomalie.Righe[0].Riga, 2);
            EXPECT_EQ(p.Archivio.Anomalie.Righe[0].Motivo, caso.motivo);
        }
        EXPECT_EQ(p.Archivio.UsciteNumeri[9], 1);
        EXPECT_EQ(p.Archivio.RitardiNumeri[9], 0);
        tutte.emplace_back(caso.riga);
    }

    // At start: the lines named once, each in its place, counting once.
    InGioco(tutte);
    Programma avvio(c.Percorso(), 100);
    ASSERT_TRUE(AvviaProgramma(avvio));
    const AnomalieArchivio& a = avvio.Archivio.Anomalie;
    ASSERT_EQ(a.Totale, 4);
    EXPECT_EQ(a.Righe[0].Riga, 4);
    EXPECT_EQ(a.Righe[3].Riga, 7);
    EXPECT_EQ(avvio.Archivio.UsciteNumeri[5], 5);
    EXPECT_EQ(avvio.Archivio.UsciteNumeri[9], 6);
    const Messaggio m = MessaggioAnomalie(a);
    EXPECT_EQ(m.Righe[0], "Righe danneggiate in archivio2.cna: 4");
    EXPECT_EQ(m.Righe[1], "Riga 4: numeri ripetuti");
    EXPECT_EQ(m.Righe[2], "Riga 5: numeri ripetuti");
}

// A line that repeats the one before (numbers, EuroNumeri and date) is named
// as the damaged lines are, naming the line it repeats; it is a whole draw,
// so it keeps its place and counts.  The same numbers on another date or with
// other EuroNumeri are another draw; blank lines are damaged, not repeats.
TEST_F(Statistiche, UnaRigaCheRipeteLaPrecedenteVieneNominata) {
    const std::string ripete = MotivoRigaRipetuta(2);
    struct Caso {
        std::string seconda, terza;
        std::string motivo;  // of line 3, "" when it is not named
    };
    const std::string doppia = "05-05-07-09-11010201-01-2020";
    const Caso casi[] = {
        {RigaProva({5, 6, 7, 8, 9}), RigaProva({5, 6, 7, 8, 9}), ripete},
        {RigaProva({5, 6, 7, 8, 9}), RigaProva({5, 6, 7, 8, 9}, "04-01-2020"), ""},
        {RigaProva({5, 6, 7, 8, 9}), "05-06-07-08-09010301-01-2020", ""},
        {doppia, doppia, std::string(MotivoNumeriRipetuti) + "; " + ripete},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.terza);
        InGioco({RigaProva(Riempitivo), caso.seconda, caso.terza});
        Calcola();
        EXPECT_EQ(p.Archivio.ConcorsiInGioco, 3);
        const AnomalieArchivio& a = p.Archivio.Anomalie;
        const int32_t attese = (caso.motivo.empty() ? 0 : 1) + (caso.seconda == doppia ? 1 : 0);
        ASSERT_EQ(a.Totale, attese);
        if (caso.motivo.empty()) continue;
        EXPECT_EQ(a.Righe.back().Riga, 3);
        EXPECT_EQ(a.Righe.back().Motivo, caso.motivo);
        EXPECT_EQ(p.Archivio.UsciteNumeri[7], 2);  // both draws count
    }
    InGioco({RigaProva(Riempitivo), "", ""});
    Calcola();
    ASSERT_EQ(p.Archivio.Anomalie.Totale, 2);
    EXPECT_EQ(p.Archivio.Anomalie.Righe[1].Motivo.find("ripete"), std::string::npos);

    // At start, in the master the working archive was selected from: both
    // lines by their place there.
    std::vector<std::string> master = ArchivioProva(20);
    master[9] = master[8];
    c.Scrivi("nebu/archivio.cna", FileDaRighe(master));
    ImpostazioniRicerca imp;
    imp.TuttiIConcorsi = false;
    imp.Da = 3;
    imp.A = 20;
    ASSERT_EQ(SalvaImpostazioniRicerca(c.Percorso(), imp), "");
    Programma avvio(c.Percorso(), 100);
    ASSERT_TRUE(AvviaProgramma(avvio));
    ASSERT_EQ(avvio.Archivio.ConcorsiInGioco, 18);
    ASSERT_EQ(avvio.Archivio.Anomalie.Totale, 1);
    EXPECT_EQ(avvio.Archivio.Anomalie.Righe[0].Riga, 8);
    const Messaggio m = MessaggioAnomalie(AnomalieNellaFonte(avvio.Archivio.Anomalie, c.Percorso()));
    EXPECT_EQ(m.Righe[0], "Righe danneggiate in nebu/archivio.cna: 1");
    EXPECT_EQ(m.Righe[1], "Riga 10: " + MotivoRigaRipetuta(9));
}

TEST_F(Statistiche, ArrotondamentiDellIndiceEDellaFrequenza) {
    // W = 8, number 7 once at position 7: frequency 12.50, cycle 8.00, delay 1,
    // index 1/8 = 0.125 -> 0.13 (a tie, away from zero).
    std::vector<std::string> r(8, RigaProva(Riempitivo));
    r[6] = RigaProva({7, 20, 30, 40, 50});
    InGioco(r);
    Calcola();
    EXPECT_EQ(p.Archivio.FrequenzaNumeri[7], 125000);
    EXPECT_EQ(p.Archivio.CicloMedioNumeri[7], 80000);
    EXPECT_EQ(p.Archivio.IndiceRitardoNumeri[7], 1300);

    // W = 3, once at position 1: cycle 3.0000, index 2/3 -> 0.67, frequency 33.33.
    InGioco({RigaProva({7, 20, 30, 40, 50}), RigaProva(Riempitivo), RigaProva(Riempitivo)});
    Calcola();
    EXPECT_EQ(p.Archivio.FrequenzaNumeri[7], 333300);
    EXPECT_EQ(p.Archivio.IndiceRitardoNumeri[7], 6700);
}

TEST(DecimaliArchivio, DivisioneEArrotondamento) {
    struct Caso { int64_t a, b, atteso; };
    for (const Caso& k : {Caso{1, 3, 3333}, Caso{2, 3, 6667}, Caso{1, 8, 1250}, Caso{1, 160000, 0},
                          Caso{1, 20000, 0},     // 0.00005: a tie, to even
                          Caso{3, 20000, 2},     // 0.00015: a tie, to even (up)
                          Caso{100, 160, 6250}, Caso{10, 2, 50000}})
        EXPECT_EQ(DivisioneDecimale(k.a, k.b), k.atteso) << k.a << "/" << k.b;
    struct Tondo { int64_t v, atteso; };
    for (const Tondo& t : {Tondo{6250, 6300}, Tondo{6249, 6200}, Tondo{1250, 1300}, Tondo{-1250, -1300},
                           Tondo{333333, 333300}, Tondo{0, 0}})
        EXPECT_EQ(ArrotondaDueDecimali(t.v), t.atteso) << t.v;
}

TEST_F(Statistiche, ContaRigheEItem) {
    // The last line has no line end; an empty line counts too.
    c.Scrivi("nebu/archivio2.cna", RigaProva(Riempitivo) + "\r\n\r\n" + RigaProva(Riempitivo));
    EXPECT_TRUE(ArchivioF(p));
    EXPECT_EQ(p.Archivio.ConcorsiInGioco, 3);
    p.Archivio.ConcorsiInGioco = 99;
    EXPECT_TRUE(ContaConcorsi(p));
    EXPECT_EQ(p.Archivio.ConcorsiInGioco, 3);
}

TEST_F(Statistiche, ConteggioStantioNonProduceNumeriSbagliati) {
    InGioco({RigaProva({1, 2, 3, 4, 5}), RigaProva(Riempitivo)});
    Calcola();
    const auto vari = p.Archivio.UsciteNumeri;
    InGioco({RigaProva({1, 2, 3, 4, 5}), RigaProva(Riempitivo), RigaProva(Riempitivo)});
    EXPECT_FALSE(AmbataC(p));  // ConcorsiInGioco still says 2
    EXPECT_EQ(p.Archivio.RitardiAmbata[1], 0);
    EXPECT_FALSE(RitardiVari(p));
    EXPECT_EQ(p.Archivio.UsciteNumeri, vari);  // kept as they were
}

TEST(AvvioArchivio, LAvvioCalcolaLeStatistiche) {
    CartellaProva c;
    c.Scrivi("nebu/archivio2.cna", FileDaRighe({RigaProva({1, 2, 3, 4, 5}), RigaProva(Riempitivo)}));
    Programma p(c.Percorso(), 100);
    ASSERT_TRUE(AvviaProgramma(p));
    EXPECT_EQ(p.Archivio.ConcorsiInGioco, 2);
    EXPECT_EQ(p.Archivio.RitardiNumeri[1], 1);
    EXPECT_EQ(p.Archivio.RitardiAmbata[1], 1);
    EXPECT_EQ(p.Archivio.RitardiAmbi[CodiceAmbo(10, 20)], 2);
    EXPECT_EQ(p.Archivio.UsciteNumeri[50], 1);
}

// Damaged lines keep their place and the draw count is the line count, in the
// start-up tables and in the statistics windows alike: a number written twice
// in a draw is one exit; a comma or a quote in a line splits nothing; a first
// field of 77 holds a number (of no 1..50), so the line keeps its layout and
// its draw.
TEST_F(Statistiche, OgniPassaggioContaLeRighe) {
    const std::string terza = "10-20-30-40-5001022007";
    InGioco({"05-05-07-09-1101022007", "01-02-03-04-0601022007", terza});
    ContaConcorsi(p);
    Calcola();
    EXPECT_EQ(p.Archivio.ConcorsiInGioco, 3);
    EXPECT_EQ(p.Archivio.UsciteNumeri[5], 1);
    EXPECT_EQ(p.Archivio.FrequenzaNumeri[5], 333300);  // 33,33 %
    EXPECT_EQ(CalcolaFrequenzeNumeri(LeggiEstrazioniStatistiche(p.Cartella, p.Archivio.ConcorsiInGioco), ',')[4].Testi[1], " 1");
    EXPECT_EQ(AnalizzaCombinazione(LeggiEstrazioniStatistiche(p.Cartella, p.Archivio.ConcorsiInGioco), uint64_t{1} << 7, ',').Insieme[5], 1);
    InGioco({"05-05-05-05-0501022007", terza});
    Calcola();
    EXPECT_EQ(p.Archivio.UsciteNumeri[5], 1);
    EXPECT_EQ(p.Archivio.FrequenzaNumeri[5], 500000);

    // The same figures as with a clean third line.
    InGioco({"05-06-07-09-1101022007", "01-02-03-04-0601022007", terza});
    ContaConcorsi(p);
    Calcola();
    const auto pulite = CalcolaFrequenzeNumeri(LeggiEstrazioniStatistiche(p.Cartella, p.Archivio.ConcorsiInGioco), ',');
    const auto uscite = p.Archivio.FrequenzaNumeri;
    for (const std::string& danneggiata : {std::string("10,20-30-40-5001022007"), std::string("\"10-20-30-40-5001022007")}) {
        SCOPED_TRACE(danneggiata);
        InGioco({"05-06-07-09-1101022007", "01-02-03-04-0601022007", danneggiata});
        ASSERT_TRUE(ContaConcorsi(p));
        EXPECT_EQ(p.Archivio.ConcorsiInGioco, 3);
        Calcola();
        const auto righe = CalcolaFrequenzeNumeri(LeggiEstrazioniStatistiche(p.Cartella, p.Archivio.ConcorsiInGioco), ',');
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(p.Archivio.FrequenzaNumeri[static_cast<size_t>(n)], uscite[static_cast<size_t>(n)]);
            EXPECT_EQ(righe[static_cast<size_t>(n - 1)].Testi, pulite[static_cast<size_t>(n - 1)].Testi);
        }
        InGioco({"05-06-07-09-1101022007", "01-02-03-04-0601022007", danneggiata, terza});
        ContaConcorsi(p);
        EXPECT_EQ(p.Archivio.ConcorsiInGioco, 4);
    }

    const std::string settantasette = "77-42-41-14-32010523-01-2001";
    const EstrazioniSpia spia = EstrazioniSpiaDaRighe({settantasette, "42-43-44-45-4601022007"});
    EXPECT_EQ(spia.Numeri[0], (std::array<uint8_t, 5>{0, 42, 41, 14, 32}));
    EXPECT_EQ(spia.PrimaData, "23-01-2001");
    // The spy 42's followers: 05 written twice in the next draw came out once.
    std::array<uint8_t, 5> doppio{};
    NumeriRiga("05-05-07-09-1101022007", doppio);
    const EsitoSpie seguaci = CalcolaNumeriSpia({spia.Numeri[0], doppio}, {true, false, false, false, false}, true);
    EXPECT_EQ(seguaci.Spie[42].Numeri[0], 5);
    EXPECT_EQ(seguaci.Spie[42].Conteggi[0], 1);
    // The newest line holds 42: a cycle of one draw is an exit, not a line passed over.
    const auto cicli = CalcolaCicliNumeri(EstrazioniDaRighe({"01-02-03-04-0501022007", settantasette}, 2), 1, false);
    EXPECT_EQ(cicli.Righe[41].Testi[3], "1");
    EXPECT_EQ(cicli.Righe[9].Testi[3], "0");
}
