// Links and point panels: compaction, lists, ranges, copies, the engine's
// judgement of groups with a gap, and the statistics over the archive.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <thread>

#include "core/program/ProcedureCondizioni.h"
#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/conditions/LinkPunti.h"
#include "core/development/LavoroParallelo.h"
#include "core/development/Preparazione.h"
#include "core/development/Valutatore.h"
#include "support/CartellaProva.h"
#include "support/GeneratoreCondizioni.h"
#include "support/SupportoArchivio.h"

namespace {

struct Gruppi : ::testing::Test {
    CartellaProva c;
    std::unique_ptr<Programma> programma = std::make_unique<Programma>(c.Percorso());
    Programma& p = *programma;
    TabelleCondizioni& t = p.Condizioni;
    Gruppi() { t.AzzeraPerNuovoSistema(); }
    void InForza(std::initializer_list<int> ids) {
        for (int id : ids) {
            t.CondAttiva[id] = 1;
            if (id <= 64) t.StatiValori[id].fill(ValorePresenza);
        }
    }
};

}  // namespace

TEST_F(Gruppi, CompattazioneDeiLinkEAnnulla) {
    InForza({1, 2, 3, 4, 5});
    GruppiCondizioni l(t, TipoGruppi::Link);
    for (int g = 1; g <= 4; ++g) {
        l.Metti(g, g);
        l.Da(g) = 0;
        l.A(g) = static_cast<int16_t>(g % 2);
    }
    l.Metti(4, 5);
    l.Compatta();
    const CopiaGruppi apertura = l.Copia();
    // "Elimina Link" on link 2: links 3 and 4 move to 2 and 3 with their ranges.
    for (int id = 1; id <= 200; ++id) l.Togli(2, id);
    l.Da(2) = l.A(2) = 0;
    l.Compatta();
    EXPECT_TRUE(l.Contiene(2, 3));
    EXPECT_TRUE(l.Contiene(3, 4));
    EXPECT_TRUE(l.Contiene(3, 5));
    EXPECT_EQ(l.A(2), 1);
    EXPECT_EQ(l.A(3), 0);
    EXPECT_EQ(l.Conteggio(4), 0);
    EXPECT_EQ(t.LinkInUso[3], 1);
    EXPECT_EQ(t.LinkInUso[4], 0);
    EXPECT_EQ(t.LinkDellaCondizione[5], 3);
    EXPECT_TRUE(l.DiversoDa(apertura));
    // "Annulla": everything as at opening.
    l.Ripristina(apertura);
    EXPECT_FALSE(l.DiversoDa(apertura));
    EXPECT_TRUE(l.Contiene(2, 2));
    // Only an overall range changed: still a change.
    t.LinkSbagliatiA = 3;
    EXPECT_TRUE(l.DiversoDa(apertura));

    // A condition no longer in force leaves every link at the next compaction,
    // and the link shown at its listing.
    t.CondAttiva[5] = 0;
    const auto elenchi = l.Elenca(4);
    EXPECT_FALSE(l.Contiene(4, 5));
    EXPECT_EQ(elenchi.NelGruppo, (std::vector<int>{4}));
    EXPECT_EQ(elenchi.InGioco, (std::vector<int>{1, 2, 3}));
}

TEST_F(Gruppi, QuadriElencoIntervalloEAnnulla) {
    InForza({1, 2, 3});
    t.CondAttiva[CondSommaTotale] = 1;
    t.CondAttiva[142] = 1;  // in force but never listed
    GruppiCondizioni q(t, TipoGruppi::Punti);
    q.Metti(1, 1);
    q.Metti(2, 2);
    q.Metti(3, 3);
    q.Compatta();
    const CopiaGruppi apertura = q.Copia();
    for (int id = 1; id <= 200; ++id) q.Togli(2, id);
    q.Compatta();
    EXPECT_TRUE(q.Contiene(2, 3));
    EXPECT_EQ(t.QuadroPuntiInUso[3], 0);
    q.Ripristina(apertura);
    EXPECT_TRUE(q.Contiene(2, 2));
    EXPECT_EQ(t.QuadroPuntiInUso[3], 1);
    EXPECT_EQ(t.CondizioneInQuadroPunti[3], 1);

    // Points: an empty panel 0..0; "Somma Totale" admitting 100..150 turns 20..90 into 100..100.
    EXPECT_EQ(IntervalloPuntiQuadro(t, 4).Massimo, 0);
    q.Metti(4, CondSommaTotale);
    for (int v = 100; v <= 150; ++v) t.StatiSomma[1][v] = ValorePresenza;
    const IntervalloPunti i = IntervalloPuntiQuadro(t, 4);
    EXPECT_EQ(i.Minimo, 100);
    EXPECT_EQ(i.Massimo, 150);
    t.PuntiIndovinatiQuadro[0][4] = 20;
    t.PuntiIndovinatiQuadro[1][4] = 90;
    LimitaIntervalloQuadro(t, 4);
    EXPECT_EQ(t.PuntiIndovinatiQuadro[0][4], 100);
    EXPECT_EQ(t.PuntiIndovinatiQuadro[1][4], 100);
    // With "Segni Pari" (0..5) added the panel reaches 100..155.
    q.Metti(4, 1);
    EXPECT_EQ(IntervalloPuntiQuadro(t, 4).Massimo, 155);
    const auto elenchi = q.Elenca(4);
    EXPECT_EQ(elenchi.NelGruppo, (std::vector<int>{1, CondSommaTotale}));
    EXPECT_EQ(std::count(elenchi.InGioco.begin(), elenchi.InGioco.end(), 142), 0);
    EXPECT_EQ(NomeCondizioneGruppo(TipoGruppi::Punti, 35), "Bracci diretto");
    EXPECT_EQ(NomeCondizioneGruppo(TipoGruppi::Link, 35), "Vortice Bracci diretto");

    // A link's range follows its count.
    GruppiCondizioni l(t, TipoGruppi::Link);
    l.Metti(1, 1);
    l.Da(1) = 3;
    l.A(1) = 5;
    LimitaIntervalloLink(t, 1);
    EXPECT_EQ(l.Da(1), 1);
    EXPECT_EQ(l.A(1), 1);
}

// A link in use after an empty one (a loaded file with a gap) is judged, and
// two wrong links with a total distance of 3 pass only within both overall ranges.
TEST_F(Gruppi, LaDecisioneContaILinkInUsoAncheDopoUnBuco) {
    InForza({1, 3});
    t.StatiValori[1] = {1, 0, 0, 0, 0, 0};  // "Segni Pari": only 0 even numbers
    GruppiCondizioni l(t, TipoGruppi::Link);
    l.Metti(1, 3);
    l.Metti(3, 1);
    l.Ricostruisci();
    ASSERT_EQ(t.LinkInUso[2], 0);
    l.Da(1) = 0, l.A(1) = 1;
    l.Da(3) = 0, l.A(3) = 0;
    const uint8_t colonna[5] = {1, 2, 3, 4, 5};  // two even numbers: fails "Segni Pari"
    auto accetta = [&] {
        ContestoProve c;
        PreparaContesto(p, c);
        return ValutatoreCondizioni(c).Accetta(colonna);
    };
    EXPECT_FALSE(accetta());
    t.ErroriTraLinkA = 1;
    t.LinkSbagliatiA = 1;
    EXPECT_TRUE(accetta());

    // Link 1 (range 1..2) at 0 errors, link 2 (range 0..1) at 3 errors.
    t.AzzeraPerNuovoSistema();
    for (int id : {1, 2, 3, 4}) {
        t.CondAttiva[id] = 1;
        t.StatiValori[id].fill(ValorePresenza);
    }
    t.StatiValori[1] = {1, 0, 0, 0, 0, 0};  // fails
    t.StatiValori[3] = {1, 0, 0, 0, 0, 0};  // fails
    t.StatiValori[4] = {1, 0, 0, 0, 0, 0};  // fails ("Dispari consecutivi" is 1 here)
    l.Metti(1, 2);
    for (int id : {1, 3, 4}) l.Metti(2, id);
    l.Ricostruisci();
    l.Da(1) = 1, l.A(1) = 2;
    l.Da(2) = 0, l.A(2) = 1;
    struct Caso {
        int tra, sbagliati;
        bool passa;
    };
    for (const Caso& k : {Caso{3, 2, true}, Caso{2, 2, false}, Caso{3, 1, false}}) {
        t.ErroriTraLinkDa = 0, t.ErroriTraLinkA = k.tra;
        t.LinkSbagliatiDa = 0, t.LinkSbagliatiA = k.sbagliati;
        EXPECT_EQ(accetta(), k.passa) << k.tra << " " << k.sbagliati;
    }
}

TEST_F(Gruppi, StatisticheSullArchivio) {
    InForza({1});
    t.CondAttiva[CondCasella1] = 1;
    t.StatiCasella[1][12] = ValorePresenza;
    t.CondAttiva[CondSommaRitardi] = 1;
    t.StatiSomma[4].fill(ValorePresenza);
    GruppiCondizioni q(t, TipoGruppi::Punti);
    q.Metti(1, CondCasella1);
    q.Ricostruisci();
    // Four draws: three valid with 12 points, one wrong; and a damaged line left out.
    c.Scrivi("nebu/archivio2.cna", FileDaRighe({RigaProva({12, 20, 30, 40, 45}), RigaProva({12, 13, 14, 15, 16}),
                                                RigaProva({5, 12, 30, 40, 45}), RigaProva({45, 12, 20, 30, 31}),
                                                RigaProva({12, 12, 30, 40, 45})}));
    const auto l1 = t.LinkDellaCondizione;
    StatisticheGruppo s = CalcolaStatisticheGruppo(p, TipoGruppi::Punti, 1);
    ASSERT_TRUE(s.Letto);
    EXPECT_EQ(s.Concorsi, 4);
    EXPECT_EQ(s.Scartati, 1);
    EXPECT_EQ(s.Righe[12], 3);
    EXPECT_EQ(s.Sbagliati, 1);
    EXPECT_EQ(TestoQuota(s.Righe[12], s.Concorsi, 5), "75,00");
    EXPECT_EQ(TestoQuota(s.Sbagliati, s.Concorsi, 5), "25,00");
    EXPECT_EQ(t.LinkDellaCondizione, l1);  // the statistics change nothing
    EXPECT_EQ(t.QuadriPuntiSbagliatiA, 0);

    // An empty link: every draw fails none of its conditions.
    s = CalcolaStatisticheGruppo(p, TipoGruppi::Link, 1);
    EXPECT_EQ(s.Righe[0], 4);
    EXPECT_EQ(TestoQuota(s.Righe[0], s.Concorsi, 4), "100,");
    // A link of "1° Casella" and "Somma Ritardi": one failure on the draw not led by 12.
    GruppiCondizioni l(t, TipoGruppi::Link);
    l.Metti(1, CondCasella1);
    l.Metti(1, CondSommaRitardi);
    l.Ricostruisci();
    s = CalcolaStatisticheGruppo(p, TipoGruppi::Link, 1);
    EXPECT_EQ(s.Righe[0], 3);
    EXPECT_EQ(s.Righe[1], 1);
    // A delay sum beyond its table fails, as in the development.
    p.Archivio.RitardiNumeri.fill(60);
    s = CalcolaStatisticheGruppo(p, TipoGruppi::Link, 1);
    EXPECT_EQ(s.Righe[1], 3);
    EXPECT_EQ(s.Righe[2], 1);

    // No archive: every row zero.
    std::filesystem::remove(c / "nebu/archivio2.cna");
    s = CalcolaStatisticheGruppo(p, TipoGruppi::Link, 1);
    EXPECT_FALSE(s.Letto);
    EXPECT_EQ(s.Concorsi, 0);
    EXPECT_EQ(TestoQuota(0, 0, 5), "0,00 ");
}

// A condition in force that admits no value rejects nothing in a
// development, so in a link's statistics it fails no draw: the rows are the
// link's without it.
TEST_F(Gruppi, UnaCondizioneSenzaValoriNonFallisceNelLink) {
    t.CondAttiva[CondCasella1] = 1;
    t.StatiCasella[1][12] = ValorePresenza;
    t.CondAttiva[2] = 1;  // in force, every value excluded
    c.Scrivi("nebu/archivio2.cna", FileDaRighe({RigaProva({12, 20, 30, 40, 45}), RigaProva({1, 13, 14, 15, 16}),
                                                RigaProva({5, 12, 30, 40, 45})}));
    GruppiCondizioni l(t, TipoGruppi::Link);
    l.Metti(1, CondCasella1);
    l.Ricostruisci();
    const StatisticheGruppo senza = CalcolaStatisticheGruppo(p, TipoGruppi::Link, 1);
    EXPECT_EQ(senza.Righe[0], 1);
    EXPECT_EQ(senza.Righe[1], 2);
    GruppiCondizioni l2(t, TipoGruppi::Link);
    l2.Metti(1, 2);
    l2.Ricostruisci();
    ASSERT_EQ(t.LinkDellaCondizione[2], 1);
    ASSERT_EQ(t.LinkDellaCondizione[CondCasella1], 1);
    const StatisticheGruppo con = CalcolaStatisticheGruppo(p, TipoGruppi::Link, 1);
    EXPECT_EQ(con.Righe, senza.Righe);
}

// On many threads a link's and a panel's statistics are the one-thread
// counts, on random tables and draws of which some are no column.
TEST_F(Gruppi, StatistichePiuLavoratoriComeUno) {
    std::mt19937 g(7578);
    const int tutti = std::max(3, static_cast<int>(std::thread::hardware_concurrency()));
    int contati = 0;
    for (int giro = 0; giro < 30; ++giro) {
        Generatore gen(g, p);
        gen.Genera();
        std::vector<std::array<uint8_t, 5>> estrazioni;
        for (int k = 0; k < 600; ++k) {
            std::array<uint8_t, 5> e{};
            for (auto& x : e) x = static_cast<uint8_t>(g() % 50 + 1);
            if (k % 40 != 3) std::sort(e.begin(), e.end());
            estrazioni.push_back(e);
        }
        for (TipoGruppi tipo : {TipoGruppi::Link, TipoGruppi::Punti}) {
            std::vector<StatisticheGruppo> r;
            for (int lavoratori : {1, 2, tutti}) {
                ImpostaLavoratoriSviluppo(lavoratori);
                r.push_back(StatisticheGruppoDi(p, tipo, 1, estrazioni));
            }
            ImpostaLavoratoriSviluppo(0);
            for (size_t i = 1; i < r.size(); ++i) {
                EXPECT_EQ(r[i].Concorsi, r[0].Concorsi) << giro;
                EXPECT_EQ(r[i].Scartati, r[0].Scartati) << giro;
                EXPECT_EQ(r[i].Sbagliati, r[0].Sbagliati) << giro;
                EXPECT_EQ(r[i].Righe, r[0].Righe) << giro;
            }
            contati += r[0].Concorsi;
        }
    }
    EXPECT_GT(contati, 10000);
}
