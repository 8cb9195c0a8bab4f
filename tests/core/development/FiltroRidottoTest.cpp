// The filtering of a ready design by the conditions in force: the rows that
// pass, in design order, at the head of the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/app/Programma.h"
#include "core/development/FiltroRidotto.h"
#include "core/development/Motore.h"
#include "core/development/Sviluppo.h"
#include "support/CartellaProva.h"
#include "support/ColonnePronostico.h"
#include "support/GeneratoreCondizioni.h"

namespace {

class DomandeRegistrate : public Domande {
public:
    int Avviso(const Messaggio& m) override {
        messaggi.push_back(m);
        return RispostaSi;
    }
    std::vector<Messaggio> messaggi;
};

struct Filtro : ::testing::Test {
    CartellaProva cartella;
    std::unique_ptr<Programma> programma = std::make_unique<Programma>(cartella.Percorso());
    Programma& p = *programma;
    DomandeRegistrate domande;
    OpzioniSviluppo opzioni;

    Filtro() {
        p.Sistema.Colonne.Alloca(100000);
        opzioni.Messaggi = &domande;
    }
    void Pronostico(std::initializer_list<int> numeri) {
        p.Sistema.StatoNumeri.fill(NumeroEscluso);
        for (int x : numeri) p.Sistema.StatoNumeri[x] = NumeroInGioco;
    }
    std::vector<ColonnaSviluppo> Filtra(const std::vector<ColonnaSviluppo>& righe) {
        FiltraRidotto(p, opzioni, righe);
        return Colonne();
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

// A design of every column of the forecast in shuffled order keeps exactly
// the columns the integral development keeps, in design order, for random
// tables of every family (archive delays and weight tables included), filter
// columns with equal-count limits, links, panels, levels and frames.
TEST_F(Filtro, DisegnoMescolatoTieneLeColonneDelloSviluppo) {
    std::mt19937 g(44);
    Generatore generatore(g, p);
    generatore.ConQuadriAndOr = true;
    for (int prova = 0; prova < 80; ++prova) {
        generatore.Genera();
        p.Sistema.TipoSviluppo = SviluppoIntegrale;
        p.Sistema.CodiceSistema = 0;
        p.Sistema.DifferenzaColonne = 0;
        SviluppaCombinazioni(p, {});
        const std::vector<ColonnaSviluppo> sviluppate = Colonne();
        const std::set<ColonnaSviluppo> tenute(sviluppate.begin(), sviluppate.end());
        std::vector<ColonnaSviluppo> disegno = ColonneIntegrali(p.Sistema.StatoNumeri);
        std::shuffle(disegno.begin(), disegno.end(), g);
        std::vector<ColonnaSviluppo> attese;
        for (const ColonnaSviluppo& c : disegno)
            if (tenute.count(c)) attese.push_back(c);
        EXPECT_EQ(Filtra(disegno), attese) << prova;
        EXPECT_EQ(p.Sistema.NumColonneCondizionate, int32_t(attese.size()));
        EXPECT_EQ(p.Sistema.NumColonneFinali, 0);
        EXPECT_EQ(p.Sistema.NumColonneRidotte, 0);
        ASSERT_EQ(p.InterrompiSviluppo, 0);
    }
    EXPECT_TRUE(domande.messaggi.empty());
}

// The measures of the example rows: a row passes when only its measured
// value is admitted and is dropped when only that value is excluded.
TEST_F(Filtro, MisureDelleRigheDiEsempio) {
    struct Caso {
        ColonnaSviluppo c;
        int id;
        int valore;
    };
    std::vector<Caso> casi;
    // Gaps, bridges and parity changes (ids 12..22).
    const std::vector<std::pair<ColonnaSviluppo, std::array<int, 11>>> forme = {
        {{1, 3, 5, 7, 9}, {1, 4, 2, 0, 0, 0, 0, 4, 0, 0, 1}},
        {{1, 2, 3, 4, 5}, {1, 0, 0, 4, 2, 2, 4, 0, 4, 0, 5}},
        {{1, 3, 5, 20, 22}, {2, 3, 2, 1, 1, 0, 1, 3, 1, 1, 1}},
        {{1, 3, 5, 10, 30}, {3, 2, 1, 1, 1, 0, 1, 3, 1, 1, 1}},
        {{2, 3, 5, 6, 8}, {2, 2, 2, 2, 1, 1, 1, 2, 2, 2, 1}},
        {{1, 2, 3, 10, 20}, {3, 0, 0, 3, 2, 1, 3, 1, 3, 1, 3}},
        {{1, 2, 10, 11, 12}, {2, 0, 0, 3, 2, 1, 2, 1, 3, 1, 3}},
    };
    for (const auto& [c, v] : forme)
        for (int k = 0; k < 11; ++k) casi.push_back({c, 12 + k, v[k]});
    // Vortices and runs (ids 34..41).
    const std::vector<std::pair<ColonnaSviluppo, std::array<int, 8>>> vortici = {
        {{1, 3, 5, 7, 9}, {3, 4, 3, 4, 5, 0, 0, 0}},
        {{1, 2, 3, 4, 5}, {4, 3, 2, 3, 0, 0, 0, 0}},
        {{2, 4, 7, 9, 10}, {4, 4, 2, 2, 3, 1, 0, 0}},
        {{1, 2, 3, 10, 20}, {2, 2, 3, 3, 2, 0, 1, 0}},
        {{1, 3, 5, 8, 10}, {2, 2, 4, 1, 5, 0, 0, 0}},
        {{1, 10, 12, 14, 16}, {4, 4, 3, 3, 5, 0, 0, 0}},
        {{5, 6, 7, 8, 40}, {2, 2, 3, 3, 1, 0, 0, 1}},
    };
    for (const auto& [c, v] : vortici)
        for (int k = 0; k < 8; ++k) casi.push_back({c, 34 + k, v[k]});
    // Digit groups and sums.
    casi.push_back({{3, 15, 26, 37, 50}, 45, 4});
    casi.push_back({{3, 15, 26, 37, 50}, 62, 5});
    casi.push_back({{3, 15, 26, 37, 50}, 79, 9});
    casi.push_back({{10, 20, 30, 40, 50}, 45, 5});
    casi.push_back({{10, 20, 30, 40, 50}, 79, 6});
    casi.push_back({{46, 47, 48, 49, 50}, 45, 2});
    casi.push_back({{1, 2, 3, 4, 5}, 111, 15});
    casi.push_back({{10, 20, 30, 40, 50}, 111, 150});
    casi.push_back({{3, 8, 20, 21, 49}, 111, 101});

    TabelleCondizioni& t = p.Condizioni;
    auto cella = [&](int id, int v) -> uint8_t& {
        if (id == 79) return t.StatiDecineUnitaDiff[v];
        if (id == 111) return t.StatiSomma[1][v];
        return t.StatiValori[id][v];
    };
    for (const Caso& k : casi) {
        for (bool ammesso : {true, false}) {
            t.AzzeraPerNuovoSistema();
            t.CondAttiva[k.id] = 1;
            const int massimo = k.id == 79 ? 10 : k.id == 111 ? 240 : 5;
            for (int v = 0; v <= massimo; ++v) cella(k.id, v) = !ammesso;
            cella(k.id, k.valore) = ammesso;
            const std::vector<ColonnaSviluppo> tenute = Filtra({{1, 2, 3, 4, 6}, k.c});
            const bool tenuta = std::ranges::count(tenute, k.c) == 1;
            EXPECT_EQ(tenuta, ammesso) << "id " << k.id << " valore " << k.valore << " riga " << int(k.c[0]) << " "
                                       << int(k.c[1]) << " " << int(k.c[2]) << " " << int(k.c[3]) << " " << int(k.c[4]);
        }
    }
}

// Runs over the forecast: each row measured afresh, nothing carried over
// from the row before.
TEST_F(Filtro, ViciniNelPronosticoRigaPerRiga) {
    Pronostico({5, 8, 13, 21, 22, 30});
    TabelleCondizioni& t = p.Condizioni;
    const std::vector<std::pair<int, int>> misure = {{50, 3}, {49, 1}, {48, 0}};
    for (const auto& [id, v] : misure) {
        t.AzzeraPerNuovoSistema();
        t.CondAttiva[id] = 1;
        t.StatiValori[id][v] = ValorePresenza;
        EXPECT_EQ(Filtra({{5, 8, 13, 22, 30}}).size(), 1u) << id;
    }
    Pronostico({1, 5, 9, 13, 17, 21});
    const std::vector<ColonnaSviluppo> righe = {{5, 9, 13, 17, 21}, {1, 9, 13, 17, 21}, {1, 5, 13, 17, 21}};
    const std::vector<std::tuple<int, int, size_t>> casi = {
        {50, 4, 0}, {49, 3, 0}, {48, 2, 0}, {49, 2, 1}, {48, 1, 1}, {49, 1, 2}, {48, 0, 2}};
    for (const auto& [id, v, riga] : casi) {
        t.AzzeraPerNuovoSistema();
        t.CondAttiva[id] = 1;
        t.StatiValori[id][v] = ValorePresenza;
        EXPECT_EQ(Filtra(righe), (std::vector<ColonnaSviluppo>{righe[riga]})) << id << " " << v;
    }
}

TEST_F(Filtro, EsempiDelleRighe) {
    TabelleCondizioni& t = p.Condizioni;
    // No condition: every row, in design order.
    Pronostico({1, 2, 3, 4, 5, 6, 7});
    std::vector<ColonnaSviluppo> tutte = ColonneIntegrali(p.Sistema.StatoNumeri);
    std::reverse(tutte.begin(), tutte.end());
    EXPECT_EQ(Filtra(tutte), tutte);
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 21);
    EXPECT_TRUE(p.Sistema.SistemaSviluppato);
    EXPECT_TRUE(p.Sistema.ColonneDaSalvare);

    // Fixed numbers 7 and 33.
    Pronostico({7, 12, 20, 30, 33, 40});
    p.Sistema.StatoNumeri[7] = p.Sistema.StatoNumeri[33] = NumeroCapogioco;
    EXPECT_EQ(Filtra({{7, 12, 20, 33, 40}, {7, 12, 20, 30, 40}}), (std::vector<ColonnaSviluppo>{{7, 12, 20, 33, 40}}));

    // A point panel of 100..150 holding the total sum: 127 kept, 160 dropped.
    Pronostico({10, 20, 22, 27, 30, 33, 35, 40});
    t.AzzeraPerNuovoSistema();
    t.CondAttiva[CondSommaTotale] = 1;
    t.StatiSomma[1].fill(ValorePresenza);
    t.QuadroPuntiInUso[1] = 1;
    t.CondizioniQuadroPunti[1][CondSommaTotale] = CondSommaTotale;
    t.CondizioneInQuadroPunti[CondSommaTotale] = 1;
    t.PuntiIndovinatiQuadro[0][1] = 100;
    t.PuntiIndovinatiQuadro[1][1] = 150;
    EXPECT_EQ(Filtra({{10, 20, 27, 30, 40}, {22, 30, 33, 35, 40}}), (std::vector<ColonnaSviluppo>{{10, 20, 27, 30, 40}}));

    // Link 1 allowing 0..1 errors: two failed conditions of the link lie 1 above it.
    t.AzzeraPerNuovoSistema();
    for (int id : {CondSommaTotale, CondSommaPari}) {
        t.CondAttiva[id] = 1;
        t.StatiSomma[id - 110][0] = ValorePresenza;  // every real sum fails
        t.CondizioniLink[1][id] = static_cast<int16_t>(id);
        t.LinkDellaCondizione[id] = 1;
    }
    t.LinkInUso[1] = 1;
    t.ErroriAmmessiLink[1][1] = 1;
    const std::vector<ColonnaSviluppo> riga = {{10, 20, 27, 30, 40}};
    EXPECT_TRUE(Filtra(riga).empty());
    t.ErroriTraLinkA = 1;
    t.LinkSbagliatiA = 1;
    EXPECT_EQ(Filtra(riga), riga);

    // Level 3 in use with 1..2 recoveries: 0 and 3 dropped, 1 and 2 kept.
    t.AzzeraPerNuovoSistema();
    const int ids[] = {CondSommaTotale, CondSommaPari, CondSommaDispari};
    for (int id : ids) {
        t.CondAttiva[id] = 1;
        t.StatiSomma[id - 110].fill(ValorePresenza);
        t.LivelliCondizioni[id - 100] = 3;
    }
    t.LivelliMin[3] = 1;
    t.LivelliMax[3] = 2;
    // 10 20 27 30 40: total 127, even 100, odd 27.
    for (int recuperi = 0; recuperi <= 3; ++recuperi) {
        for (int i = 0; i < 3; ++i) {
            const int v = i == 0 ? 127 : i == 1 ? 100 : 27;
            t.StatiSomma[ids[i] - 110][v] = i < recuperi ? ValoreRecupero : ValorePresenza;
        }
        EXPECT_EQ(Filtra(riga).size(), recuperi == 1 || recuperi == 2 ? 1u : 0u) << recuperi;
    }
}

// An accepted row that finds the store full ends the run as a failure: the
// rows before it stay, the message carries the number 9.
TEST_F(Filtro, MemoriaPienaFermaIlFiltro) {
    p.Sistema.Colonne.Alloca(2);
    Pronostico({1, 2, 3, 4, 5, 6, 7});
    const std::vector<ColonnaSviluppo> righe = ColonneIntegrali(p.Sistema.StatoNumeri);
    EXPECT_EQ(Filtra(righe), (std::vector<ColonnaSviluppo>{righe[0], righe[1]}));
    EXPECT_EQ(p.InterrompiSviluppo, 1);
    EXPECT_EQ(p.StopRicalcolo, 200);
    ASSERT_EQ(domande.messaggi.size(), 1u);
    EXPECT_EQ(domande.messaggi[0].Titolo, "Errore:");
    EXPECT_EQ(domande.messaggi[0].Righe[0], "Errore  imprevisto  N° =  9");
}
