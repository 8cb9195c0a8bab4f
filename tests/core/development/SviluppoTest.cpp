// The run command, the ready designs and the shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/program/ProcedureFileSistema.h"
#include "core/program/ProcedureSistema.h"
#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "core/development/RiduzioneCopertura.h"
#include "core/development/Sviluppo.h"
#include "core/program/Azzeramenti.h"
#include "core/system/FileSistema.h"
#include "core/system/Pronostico.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"

namespace {

struct ComandoSviluppo : ::testing::Test {
    CartellaProva cartella;
    Programma p{cartella.Percorso()};
    OpzioniSviluppo opzioni;
    ComandoSviluppo() { p.Sistema.Colonne.Alloca(ColonneSviluppate::CapacitaNormale); }
    void Pronostico(int da, int a) {
        for (int x = da; x <= a; ++x) p.Sistema.StatoNumeri[x] = NumeroInGioco;
    }
    std::vector<ColonnaSviluppo> Colonne() const {
        std::vector<ColonnaSviluppo> v;
        for (int32_t r = 1; r <= p.Sistema.NumColonneInMemoria; ++r) {
            const uint8_t* c = p.Sistema.Colonne.Riga(r);
            v.push_back({c[0], c[1], c[2], c[3], c[4]});
        }
        return v;
    }
};

}  // namespace

TEST_F(ComandoSviluppo, MenoDiCinqueNumeriNonSviluppa) {
    Pronostico(1, 4);
    p.Sistema.NumColonneFinali = 9;
    EXPECT_FALSE(AvviaSviluppo(p, opzioni));
    EXPECT_EQ(p.Sistema.NumColonneFinali, 9);
    // Two in play and three fixed are five.
    for (int x : {10, 11, 12}) p.Sistema.StatoNumeri[x] = NumeroCapogioco;
    p.Sistema.StatoNumeri[3] = p.Sistema.StatoNumeri[4] = NumeroEscluso;
    EXPECT_TRUE(AvviaSviluppo(p, opzioni));
    EXPECT_EQ(p.Sistema.NumColonneFinali, 1);
}

TEST_F(ComandoSviluppo, IntegraleDiSetteNumeri) {
    Pronostico(1, 7);
    p.Sistema.CondizioniModificate = true;
    EXPECT_TRUE(AvviaSviluppo(p, opzioni));
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 21);
    EXPECT_EQ(p.Sistema.DescrizioneSistema, "Sistema Integrale");
    EXPECT_FALSE(p.Sistema.CondizioniModificate);
    EXPECT_FALSE(p.SviluppoInCorso);
}

TEST_F(ComandoSviluppo, OrtogonaleQuattroSuSeiNumeri) {
    // "Gar.4  con 4 Numeri" on six numbers: every four numbers of the forecast
    // lie in one kept column, and none of them is redundant.
    Pronostico(1, 6);
    p.Sistema.TipoOrtogonale = 1;
    p.Sistema.TipoSviluppo = SviluppoGaranzia2;
    p.Sistema.CodiceSistema = 4;
    EXPECT_TRUE(AvviaSviluppo(p, opzioni));
    const auto kept = Colonne();
    EXPECT_EQ(p.Sistema.DescrizioneSistema, "Ortogonale Gar.4  con 4 Numeri");
    EXPECT_EQ(kept.size(), 5u);
    EXPECT_EQ(p.Sistema.NumColonneRidotte, 5);
    EXPECT_EQ(std::set<ColonnaSviluppo>(kept.begin(), kept.end()).size(), kept.size());
    for (int a = 1; a <= 6; ++a)
        for (int b = a + 1; b <= 6; ++b)
            for (int c = b + 1; c <= 6; ++c)
                for (int d = c + 1; d <= 6; ++d)
                    EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [&](const ColonnaSviluppo& k) {
                        int n = 0;
                        for (uint8_t x : k) n += x == a || x == b || x == c || x == d;
                        return n == 4;
                    }));
}

// A guarantee taken whole from a design writes its own type text, whatever
// the run before left; a new system has none.
TEST_F(ComandoSviluppo, IlTipoDelSistemaEQuelloDellUltimoSviluppo) {
    for (const char* prima : {"Differ. tra Colonne: 3", "Sistema Integrale", "Sistema Rielaborato"}) {
        SCOPED_TRACE(prima);
        Pronostico(1, 10);
        p.Sistema.TipoSviluppo = SviluppoGaranzia3;
        p.Sistema.CodiceSistema = 3;
        p.Sistema.DifferenzaColonne = 0;
        p.Sistema.DescrizioneSistema = prima;
        EXPECT_TRUE(AvviaSviluppo(p, opzioni));
        EXPECT_GT(p.Sistema.NumColonneInMemoria, 0);
        EXPECT_LT(p.Sistema.NumColonneInMemoria, 252);
        EXPECT_EQ(p.Sistema.DescrizioneSistema, "Sistema Cond. + Rid.");
    }
    AzzeraSistema(p);
    EXPECT_EQ(p.Sistema.DescrizioneSistema, "");
}

TEST_F(ComandoSviluppo, GaranziaSenzaRidottoNonDuplica) {
    // Three fixed numbers and guarantee 3: no design is admitted, and the
    // enumeration builds the covering without a repeated column.
    Pronostico(1, 9);
    for (int x : {1, 2, 3}) p.Sistema.StatoNumeri[x] = NumeroCapogioco;
    p.Sistema.TipoSviluppo = SviluppoGaranzia3;
    p.Sistema.CodiceSistema = 3;
    EXPECT_TRUE(PreparaRidottoSviluppo(p, nullptr).Nessuno);
    EXPECT_TRUE(AvviaSviluppo(p, opzioni));
    const auto kept = Colonne();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(std::set<ColonnaSviluppo>(kept.begin(), kept.end()).size(), kept.size());
}

TEST_F(ComandoSviluppo, ColonneCasualiDelleOrtogonali) {
    // e = 6: one random column (6 / 5 = 1.2); e = 15: 601 (3,003 / 5 = 600.6).
    Pronostico(1, 6);
    p.Sistema.TipoOrtogonale = 2;
    p.Sistema.CodiceSistema = 3;
    const RidottoPreparato sei = PreparaRidottoSviluppo(p, nullptr);
    Pronostico(7, 15);
    const RidottoPreparato quindici = PreparaRidottoSviluppo(p, nullptr);
    const RidottoPreparato ancora = PreparaRidottoSviluppo(p, nullptr);
    EXPECT_FALSE(quindici.Nessuno);
    EXPECT_GE(quindici.Colonne.size(), 601u);
    EXPECT_EQ(quindici.Colonne, ancora.Colonne);  // the same draws every time
    for (const auto& c : quindici.Colonne) {
        EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
        EXPECT_EQ(std::set<uint8_t>(c.begin(), c.end()).size(), 5u);
        EXPECT_GE(c[0], 1);
        EXPECT_LE(c[4], 15);
    }
    EXPECT_GE(sei.Colonne.size(), 1u);
}

TEST_F(ComandoSviluppo, Mescola) {
    auto riempi = [&](int32_t n) {
        p.Sistema.NumColonneInMemoria = n;
        for (int32_t r = 1; r <= n; ++r) {
            uint8_t* c = p.Sistema.Colonne.Riga(r);
            c[0] = uint8_t(1 + r % 40);
            c[1] = uint8_t(c[0] + 1);
            c[2] = uint8_t(c[0] + 2);
            c[3] = uint8_t(c[0] + 3);
            c[4] = uint8_t(r % 7 + 45);
        }
    };
    riempi(LimiteMescolamento);
    const auto prima = Colonne();
    MescolaColonneSviluppate(p);
    const auto dopo = Colonne();
    EXPECT_NE(prima, dopo);
    EXPECT_EQ(std::multiset<ColonnaSviluppo>(prima.begin(), prima.end()), std::multiset<ColonnaSviluppo>(dopo.begin(), dopo.end()));
    riempi(LimiteMescolamento);
    MescolaColonneSviluppate(p);
    EXPECT_EQ(Colonne(), dopo);  // the same permutation for the same count
    riempi(LimiteMescolamento + 1);
    const auto lunga = Colonne();
    MescolaColonneSviluppate(p);
    EXPECT_EQ(Colonne(), lunga);
}

// A run that throws (a worker whose file cannot be read, memory run out)
// leaves no development marked as running: the mark would keep every editor
// from opening and the exit waiting.
TEST_F(ComandoSviluppo, UnoSviluppoInterrottoDaUnEccezioneNonRestaInCorso) {
    RegistraRielaborazione([](const StatoSviluppo&, const OpzioniSviluppo&) -> TestiSviluppo {
        throw std::runtime_error("rielaborazione");
    });
    Pronostico(1, 7);
    p.Sistema.ModoRielaborazione = 1;
    EXPECT_THROW(AvviaSviluppo(p, opzioni), std::runtime_error);
    RegistraRielaborazione({});
    EXPECT_FALSE(p.SviluppoInCorso);
}

TEST_F(ComandoSviluppo, RielaborazioneSenzaLavoroRegistratoAvvisaENonTocca) {
    // A system opened for re-working keeps its columns when no re-working
    // worker is there; the user is told and the run counts as interrupted.
    RegistraRielaborazione({});
    Pronostico(1, 7);
    p.Sistema.ModoRielaborazione = 1;
    p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = 1;
    uint8_t* c = p.Sistema.Colonne.Riga(1);
    for (int i = 0; i < 5; ++i) c[i] = uint8_t(i + 1);
    DomandeProva d;
    opzioni.Messaggi = &d;
    std::optional<TestiSviluppo> fine;
    opzioni.MostraFine = [&](const TestiSviluppo& t) { fine = t; };
    EXPECT_TRUE(AvviaSviluppo(p, opzioni));
    ASSERT_TRUE(fine);
    EXPECT_TRUE(fine->ColonneFinali.empty());  // the counters stay as they are
    opzioni.MostraFine = {};
    ASSERT_EQ(d.chieste.size(), 1u);
    EXPECT_EQ(d.chieste[0].Titolo, "Rielaborazione:");
    EXPECT_EQ(p.InterrompiSviluppo, 1);
    EXPECT_EQ(p.Sistema.NumColonneFinali, 1);
    EXPECT_EQ(Colonne().size(), 1u);

    int chiamate = 0;
    RegistraRielaborazione([&](const StatoSviluppo&, const OpzioniSviluppo&) {
        ++chiamate;
        return TestiSviluppo{};
    });
    EXPECT_TRUE(AvviaSviluppo(p, opzioni));
    RegistraRielaborazione({});
    EXPECT_EQ(chiamate, 1);
    EXPECT_EQ(d.chieste.size(), 1u);
}

// Which worker a run chooses: the orthogonal construction counts the whole
// integral as conditioned, the engine counts what passed; the coverage reduction leaves
// its represented count.
TEST_F(ComandoSviluppo, SceltaDelLavoro) {
    Pronostico(1, 12);
    p.Sistema.TipoOrtogonale = 2;
    p.Sistema.CodiceSistema = 3;
    p.Sistema.TipoSviluppo = SviluppoGaranzia3;
    p.Sistema.ModoRielaborazione = 1;  // not looked at by an orthogonal set-up
    DomandeProva d;
    opzioni.Messaggi = &d;
    ASSERT_TRUE(AvviaSviluppo(p, opzioni));
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 792);
    EXPECT_GT(p.Sistema.NumColonneFinali, 0);
    EXPECT_TRUE(d.chieste.empty());

    p.Sistema.ModoRielaborazione = 0;
    p.Condizioni.QuadriAttivi[1] = 1;  // a frame in force sends the run to the engine
    p.Condizioni.LogicaQuadri[1] = 1;  // an AND frame of no column that every column meets
    p.Sistema.TipoOrtogonale = 1;
    p.Sistema.CoperturaPercento = 50;  // and no coverage reduction follows an orthogonal set-up
    ASSERT_TRUE(AvviaSviluppo(p, opzioni));
    EXPECT_GT(p.Sistema.NumColonneCondizionate, 0);
    EXPECT_FALSE(std::filesystem::exists(cartella / FileRiduzione));

    p.Condizioni.QuadriAttivi[1] = 0;
    p.Sistema.TipoOrtogonale = 0;
    p.Sistema.TipoSviluppo = SviluppoGaranzia4;
    p.Sistema.CodiceSistema = 2;
    // A guarantee at 50 %: every one of the 792 columns is conditioned once,
    // and the reduction keeps columns representing at least half of them.
    ASSERT_TRUE(AvviaSviluppo(p, opzioni));
    EXPECT_TRUE(std::filesystem::exists(cartella / FileRiduzione));
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 792);
    EXPECT_GE(p.Sistema.NumColonneRappresentate, 396);
    EXPECT_LT(p.Sistema.NumColonneFinali, 792);
    EXPECT_EQ(p.Sistema.NumColonneFinali, p.Sistema.NumColonneInMemoria);
}

TEST_F(ComandoSviluppo, UnoSviluppoInterrottoNonRiduce) {
    Pronostico(1, 30);
    p.Sistema.TipoSviluppo = SviluppoGaranzia4;
    p.Sistema.CodiceSistema = 2;
    p.Sistema.CoperturaPercento = 50;
    int passi = 0;
    opzioni.Progresso = [&](int64_t, int64_t) { return ++passi < 2; };
    ASSERT_TRUE(AvviaSviluppo(p, opzioni));
    EXPECT_EQ(p.InterrompiSviluppo, 1);
    EXPECT_EQ(p.Sistema.NumColonneFinali, 0);
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 0);
    EXPECT_EQ(p.Sistema.NumColonneRappresentate, 0);
}

// An orthogonal type whose guarantee is not above the fixed numbers admits no
// design: with conditions in force the engine develops what they admit,
// never the same column twice.
TEST_F(ComandoSviluppo, OrtogonaleSenzaRidottoConCondizioniNonDuplica) {
    Pronostico(1, 10);
    for (int x : {40, 45}) p.Sistema.StatoNumeri[x] = NumeroCapogioco;
    p.Condizioni.CondAttiva[CondSommaTotale] = 1;
    p.Condizioni.StatiSomma[1].fill(ValorePresenza);
    for (int tipo : {5, 6, 7, 8, 9}) {
        SCOPED_TRACE(tipo);
        p.Sistema.TipoOrtogonale = tipo;
        p.Sistema.TipoSviluppo = SviluppoGaranzia4;
        p.Sistema.CodiceSistema = tipo == 5 || tipo == 7 ? 2 : 1;
        EXPECT_TRUE(PreparaRidottoSviluppo(p, nullptr).Nessuno);
        EXPECT_EQ(p.Sistema.DescrizioneSistema.rfind("Ortogonale Gar.", 0), 0u);
        ASSERT_TRUE(AvviaSviluppo(p, opzioni));
        const auto kept = Colonne();
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(kept[0], (ColonnaSviluppo{1, 2, 3, 40, 45}));
        EXPECT_EQ(std::set<ColonnaSviluppo>(kept.begin(), kept.end()).size(), kept.size());
        EXPECT_EQ(p.Sistema.NumColonneFinali, static_cast<int32_t>(kept.size()));
        if (tipo == 7) { EXPECT_GT(kept.size(), 1u); }  // the enumeration ran
    }
}

// The coverage percentage belongs to guarantee set-ups: an orthogonal type 1
// with conditions in force and a coverage below 100 left from an earlier
// set-up still prepares its design and is described as orthogonal.
TEST_F(ComandoSviluppo, OrtogonaleUnoConCoperturaParziale) {
    Pronostico(1, 8);
    p.Condizioni.CondAttiva[CondSommaTotale] = 1;
    p.Condizioni.StatiSomma[1].fill(ValorePresenza);
    p.Sistema.TipoOrtogonale = 1;
    p.Sistema.TipoSviluppo = SviluppoGaranzia3;
    p.Sistema.CodiceSistema = 4;
    p.Sistema.CoperturaPercento = 50;
    p.Sistema.DescrizioneSistema = "Sistema Integrale";
    ASSERT_TRUE(AvviaSviluppo(p, opzioni));
    EXPECT_EQ(p.Sistema.DescrizioneSistema, "Ortogonale Gar.4  con 4 Numeri");
    EXPECT_GT(p.Sistema.NumColonneFinali, 0);
}

// A damaged design file is told once in a run, although the ready-design
// shortcut and the design seeding both ask for its key.
TEST_F(ComandoSviluppo, RidottoDanneggiatoDettoUnaVolta) {
    cartella.Scrivi("ridotti/R5N20F0G45V01.cna", "questo non e un ridotto\r\n");
    Pronostico(1, 20);
    p.Sistema.TipoSviluppo = SviluppoGaranzia4;
    p.Sistema.CodiceSistema = 4;
    DomandeProva d;
    opzioni.Messaggi = &d;
    ASSERT_TRUE(AvviaSviluppo(p, opzioni));
    ASSERT_EQ(d.chieste.size(), 1u);
    EXPECT_EQ(d.chieste[0].Titolo, "Ridotto danneggiato:");
    EXPECT_GT(p.Sistema.NumColonneFinali, 0);
}

// Whatever road a run takes (a guarantee's ready design, an orthogonal
// construction), a condition or a frame in force is tested on every kept
// column: each of the ten pair distances alone, no condition, one frame.
TEST_F(ComandoSviluppo, CondizioniSuOgniStrada) {
    static constexpr int coppie[10][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
    struct Impianto {
        const char* nome;
        int ultimo, ortogonale, tipoSviluppo, codice;
    };
    static constexpr Impianto impianti[] = {{"Garanzia 4 su 1..20", 20, 0, SviluppoGaranzia4, 4},
                                            {"Ortogonale 1 su 1..12", 12, 1, SviluppoGaranzia2, 4},
                                            {"Ortogonale 2 su 1..12", 12, 2, SviluppoGaranzia3, 3}};
    // -1 nothing in force, 0 the frame, 1..10 the pair distance id 144 + k.
    for (const Impianto& im : impianti) {
        for (int caso = -1; caso <= 10; ++caso) {
            SCOPED_TRACE(std::string(im.nome) + " caso " + std::to_string(caso));
            p.Condizioni = TabelleCondizioni{};
            p.Sistema.StatoNumeri.fill(NumeroEscluso);
            Pronostico(1, im.ultimo);
            p.Sistema.TipoOrtogonale = im.ortogonale;
            p.Sistema.TipoSviluppo = im.tipoSviluppo;
            p.Sistema.CodiceSistema = im.codice;
            TabelleCondizioni& t = p.Condizioni;
            if (caso == 0) {
                // One AND frame: at most one number of 1..5.
                t.QuadriAttivi[1] = 1;
                t.LogicaQuadri[1] = 1;
                t.NumColonneQuadri[1] = 1;
                t.NumeriQuadro[1].assign(2, RigaNumeri{});
                for (int x = 1; x <= 5; ++x) t.NumeriQuadro[1][1][x] = 1;
                t.PresenzeQuadri[1][1][0] = t.PresenzeQuadri[1][1][1] = 1;
                t.IndovinateMin[1] = t.IndovinateMax[1] = 1;
                t.PuntiTraMax[1] = 5;
            } else if (caso > 0) {
                t.CondAttiva[144 + caso] = 1;
                for (int v = 1; v <= 3; ++v) t.StatiDistanzaTraNumeri[caso][v] = ValorePresenza;
            }
            auto passa = [&](const ColonnaSviluppo& c) {
                if (caso == 0) return std::count_if(c.begin(), c.end(), [](uint8_t x) { return x <= 5; }) <= 1;
                if (caso < 0) return true;
                const int d = c[coppie[caso - 1][1]] - c[coppie[caso - 1][0]];
                return d >= 1 && d <= 3;
            };
            int32_t ammesse = 0;
            for (int a = 1; a <= im.ultimo; ++a)
                for (int b = a + 1; b <= im.ultimo; ++b)
                    for (int c = b + 1; c <= im.ultimo; ++c)
                        for (int d = c + 1; d <= im.ultimo; ++d)
                            for (int e = d + 1; e <= im.ultimo; ++e)
                                ammesse += passa(ColonnaSviluppo{uint8_t(a), uint8_t(b), uint8_t(c), uint8_t(d), uint8_t(e)});
            ASSERT_TRUE(AvviaSviluppo(p, opzioni));
            const auto kept = Colonne();
            EXPECT_EQ(kept.empty(), ammesse == 0);
            EXPECT_EQ(std::count_if(kept.begin(), kept.end(), passa), static_cast<long>(kept.size()));
            EXPECT_EQ(std::set<ColonnaSviluppo>(kept.begin(), kept.end()).size(), kept.size());
            EXPECT_EQ(p.Sistema.NumColonneFinali, static_cast<int32_t>(kept.size()));
            if (caso >= 0) { EXPECT_EQ(p.Sistema.NumColonneCondizionate, ammesse); }
        }
    }
}

// Garanzia 2 on 1..20: the full design has 4 rows, the greedy cover of 97 %
// would keep 5; with nothing in force the design is kept and the user told,
// with a condition in force the reduction's rows stand.
TEST_F(ComandoSviluppo, CoperturaNonSuperaIlRidottoCompleto) {
    struct Caso {
        bool somma;
        int percento;
        size_t righe;
        bool detto;
    };
    for (const Caso& c : {Caso{false, 100, 4, false}, Caso{false, 97, 4, true}, Caso{false, 90, 4, false},
                          Caso{true, 97, 5, false}, Caso{true, 90, 4, false}}) {
        SCOPED_TRACE(std::to_string(c.percento) + (c.somma ? " con Somma" : ""));
        p.Condizioni = TabelleCondizioni{};
        if (c.somma) {
            p.Condizioni.CondAttiva[CondSommaTotale] = 1;
            p.Condizioni.StatiSomma[1].fill(ValorePresenza);
        }
        Pronostico(1, 20);
        p.Sistema.TipoSviluppo = SviluppoGaranzia2;
        p.Sistema.CodiceSistema = 2;
        p.Sistema.CoperturaPercento = c.percento;
        DomandeProva d;
        opzioni.Messaggi = &d;
        std::optional<TestiSviluppo> fine;
        opzioni.MostraFine = [&](const TestiSviluppo& t) {
            fine = t;
            EXPECT_TRUE(d.chieste.empty());  // told after the end counters
        };
        ASSERT_TRUE(AvviaSviluppo(p, opzioni));
        EXPECT_EQ(Colonne().size(), c.righe);
        EXPECT_EQ(p.Sistema.NumColonneFinali, static_cast<int32_t>(c.righe));
        ASSERT_TRUE(fine);
        EXPECT_EQ(fine->ColonneFinali, "Colonne finali = " + TestoConSegno(static_cast<int64_t>(c.righe)));
        ASSERT_EQ(d.chieste.size(), c.detto ? 1u : 0u);
        if (!c.detto) continue;
        EXPECT_EQ(p.Sistema.NumColonneCondizionate, 15504);
        EXPECT_EQ(p.Sistema.NumColonneRappresentate, 15504);
        EXPECT_EQ(fine->ColonneCondizionate, TestoConSegno(15504));
        EXPECT_EQ(d.chieste[0].Titolo, "Copertura:");
        EXPECT_EQ(d.chieste[0].Righe[0], "Il ridotto completo ha 4 colonne, quello al 97 % ne avrebbe 5:");
        EXPECT_EQ(d.chieste[0].Righe[1], "sono state tenute le 4 colonne del ridotto completo.");
    }
    opzioni.MostraFine = {};
}

// "Col. Eliminate" as the end of a run writes it, as its last progress step
// draws it, and as the counters show it again, right after the run and after
// the system is saved and opened: one figure.  The columns without a fixed
// number are none of the system's; after a reduction below full coverage the
// figure counts the columns it represented.
TEST_F(ComandoSviluppo, ColonneEliminateDellaCorsaEDelSistemaRiaperto) {
    const struct Caso {
        const char* nome;
        int numeri;
        bool fisso, somma;
        int tipo, percento;
        const char* eliminate;
    } casi[] = {
        {"un fisso", 7, true, false, SviluppoIntegrale, 100, " 0"},          // 15 of 15, was 6
        {"un fisso e la somma", 7, true, true, SviluppoIntegrale, 100, " 9"},  // 6 of 15 add up to 15..18
        {"copertura 90 e la somma", 14, false, true, SviluppoGaranzia4, 90, nullptr},
    };
    p.Varie.SalvaColonneConSistema = 1;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        AzzeraSviluppo(p);
        p.Condizioni = TabelleCondizioni{};
        p.Sistema.StatoNumeri.fill(NumeroEscluso);
        Pronostico(1, k.numeri);
        if (k.fisso) p.Sistema.StatoNumeri[1] = NumeroCapogioco;
        p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
        if (k.somma) {
            p.Condizioni.CondAttiva[CondSommaTotale] = 1;
            for (int v = 15; v <= (k.numeri == 7 ? 18 : 40); ++v) p.Condizioni.StatiSomma[1][v] = ValorePresenza;
        }
        p.Sistema.TipoSviluppo = k.tipo;
        p.Sistema.CodiceSistema = k.tipo == SviluppoIntegrale ? 0 : 4;
        p.Sistema.CoperturaPercento = static_cast<float>(k.percento);
        std::optional<TestiSviluppo> fine;
        std::string disegnata;
        opzioni.MostraFine = [&](const TestiSviluppo& t) { fine = t; };
        opzioni.Disegna = [&](const DisegnoAvanzamento& d) {
            if (!d.ColonneEliminate.empty()) disegnata = d.ColonneEliminate;
        };
        ASSERT_TRUE(AvviaSviluppo(p, opzioni));
        ASSERT_TRUE(fine);
        const SistemaCorrente& s = p.Sistema;
        const std::string atteso =
            k.eliminate ? k.eliminate : TestoConSegno(int64_t{s.NumColonneRappresentate} - s.NumColonneRidotte);
        if (!k.eliminate) {
            ASSERT_GT(s.NumColonneRidotte, 0);
            EXPECT_LT(s.NumColonneRappresentate, s.NumColonneCondizionate);
        }
        EXPECT_EQ(fine->ColonneEliminate, atteso);
        EXPECT_EQ(disegnata, atteso);
        EXPECT_EQ(TestiPronostico(p).Labba[5], atteso);
        p.Sistema.NomeSistema = "eliminate";
        ASSERT_TRUE(SalvaSistema(p).Riuscito);
        AzzeraSviluppo(p);
        ASSERT_TRUE(LeggiSistema(p, "eliminate", 0).Riuscito);
        EXPECT_EQ(TestiPronostico(p).Labba[5], atteso);
    }
    opzioni.MostraFine = {};
    opzioni.Disegna = {};
}

// A ready design taken whole with a fixed number represents the integral shown,
// whose columns all hold it: 7 numbers and 1 fixed of 8 are 35 columns, not
// the 21 of the seven others nor the 56 of every five of the eight.  Its
// progress step, its drawing and its counters give that one figure, whether
// the design is the system at once or every row of it passes a condition in
// force (which then counts the rows it accepted as conditioned).
TEST_F(ComandoSviluppo, RidottoProntoConUnFissoRappresentaLIntegrale) {
    for (const bool somma : {false, true}) {
        SCOPED_TRACE(somma ? "ogni riga passa la somma" : "nessuna condizione");
        p.Condizioni = TabelleCondizioni{};
        if (somma) {
            p.Condizioni.CondAttiva[CondSommaTotale] = 1;
            p.Condizioni.StatiSomma[1].fill(ValorePresenza);
        }
        Pronostico(1, 8);
        p.Sistema.StatoNumeri[1] = NumeroCapogioco;
        p.Sistema.TipoSviluppo = SviluppoGaranzia4;
        p.Sistema.CodiceSistema = 4;
        std::optional<TestiSviluppo> fine;
        std::vector<DisegnoAvanzamento> disegni;
        std::vector<std::pair<int64_t, int64_t>> passi;
        opzioni.MostraFine = [&](const TestiSviluppo& t) { fine = t; };
        opzioni.Disegna = [&](const DisegnoAvanzamento& d) { disegni.push_back(d); };
        opzioni.Progresso = [&](int64_t fatto, int64_t totale) {
            passi.emplace_back(fatto, totale);
            return true;
        };
        ASSERT_TRUE(AvviaSviluppo(p, opzioni));
        ASSERT_TRUE(fine);
        const SistemaCorrente& s = p.Sistema;
        ASSERT_EQ(p.Ridotti.NomeSelezionato, "R5N07F1G45");
        ASSERT_GT(s.NumColonneRidotte, 0);
        const int32_t condizionate = somma ? s.NumColonneRidotte : 35;
        EXPECT_EQ(s.NumColonneCondizionate, condizionate);
        EXPECT_EQ(s.NumColonneRappresentate, condizionate);
        EXPECT_EQ(fine->ColonneCondizionate, TestoConSegno(condizionate));
        EXPECT_EQ(passi, (std::vector<std::pair<int64_t, int64_t>>{{35, 35}}));
        const std::string eliminate = TestoConSegno(35 - s.NumColonneRidotte);
        EXPECT_EQ(fine->ColonneEliminate, eliminate);
        ASSERT_FALSE(disegni.empty());
        EXPECT_EQ(disegni.back().ColonneEliminate, eliminate);
        EXPECT_DOUBLE_EQ(disegni.back().AvanzamentoCalcolo, LarghezzaBarraPronostico);
        EXPECT_EQ(TestiPronostico(p).Labba[5], eliminate);
    }
    opzioni.MostraFine = {};
    opzioni.Disegna = {};
    opzioni.Progresso = {};
}
