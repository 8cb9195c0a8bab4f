// The filtering of a ready design by the conditions in force: the rows that
// pass, in design order, at the head of the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/program/ProcedureSistema.h"
#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/development/FiltroRidotto.h"
#include "core/development/Motore.h"
#include "core/development/Sviluppo.h"
#include "core/reduced/RicercaRidotti.h"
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
    // No support address set: the request to write is left out whole.
    EXPECT_EQ(domande.messaggi[0].Righe[1], "");
    EXPECT_EQ(domande.messaggi[0].Righe[2], "");
    EXPECT_EQ(domande.messaggi[0].Righe[3], "");

    // With an address, line 2 asks to write to it, as the re-working's.
    cartella.Scrivi("nebu/sito.txt", "https://esempio.it\r\nposta@esempio.it\r\n");
    domande.messaggi.clear();
    Filtra(righe);
    ASSERT_EQ(domande.messaggi.size(), 1u);
    EXPECT_EQ(domande.messaggi[0].Righe[1], "Mandare un E-Mail a   posta@esempio.it");
    EXPECT_EQ(domande.messaggi[0].Righe[2], "con il numero dell'errore e Il nome");
}

// The archive and weight-table conditions are tested on design rows like
// every condition in force: a design that passes whole must not become a
// system holding columns they reject.
TEST_F(Filtro, RigheRespinteDaRitardiVariPicchettoESommaRitardi) {
    TabelleCondizioni& t = p.Condizioni;
    const ColonnaSviluppo bassa{1, 2, 3, 4, 5}, alta{10, 20, 30, 40, 50};
    const std::vector<ColonnaSviluppo> righe = {alta, bassa};
    const std::vector<ColonnaSviluppo> soloBassa = {bassa};

    // "Ritardi Vari", row Usciti: number x came out x times, so the row sums
    // are 15 and 150 (fixed point, times 10,000).
    for (int x = 1; x <= 50; ++x) p.Archivio.UsciteNumeri[x] = x;
    t.AzzeraPerNuovoSistema();
    t.CondAttiva[CondRitardiVariNumeri] = 1;
    t.IntervalliRitardiVari[0][1] = 10 * 10000;
    t.IntervalliRitardiVari[0][2] = 20 * 10000;
    EXPECT_EQ(Filtra(righe), soloBassa);

    // A plain-sum weight row over every number admitting 15..30 (in hundredths).
    t.AzzeraPerNuovoSistema();
    t.CondAttiva[CondSommaPicchetto] = 1;
    t.NumRighePicchetto = 1;
    t.PicchettoRiga[0] = 0;
    for (int x = 1; x <= 50; ++x) t.NumeriRighePicchetto[1][x] = 1;
    t.IntervalliPicchetto[1][0] = 1500;
    t.IntervalliPicchetto[1][5] = 3000;
    EXPECT_EQ(Filtra(righe), soloBassa);

    // A delay sum above 240 has no admitted cell: with every sum 0..240
    // admitted, the row whose numbers are each 49 draws late (245) goes.
    t.AzzeraPerNuovoSistema();
    t.CondAttiva[CondSommaRitardi] = 1;
    for (int v = 0; v <= 240; ++v) t.StatiSomma[4][v] = ValorePresenza;
    p.Archivio.RitardiNumeri.fill(0);
    for (int x : {10, 20, 30, 40, 50}) p.Archivio.RitardiNumeri[x] = 49;
    EXPECT_EQ(Filtra(righe), soloBassa);
}

namespace {

// The shipped design of 20 numbers at guarantee 4 (rows of relative indexes
// 1..20, which over the forecast 1..20 are the numbers themselves).
const char* const ChiaveSpedita = "R5N20F0G45V01";

std::vector<ColonnaSviluppo> RigheDelFile(const std::filesystem::path& cartella) {
    std::string chiave = ChiaveSpedita, errore;
    RigheRidotto righe;
    const int32_t n = CaricaRidottoDaFile(cartella, chiave, righe, errore);
    std::vector<ColonnaSviluppo> colonne;
    for (int32_t r = 1; r <= n; ++r) {
        ColonnaSviluppo c{};
        for (int k = 0; k < 5; ++k) c[k] = static_cast<uint8_t>(ValoreCella(righe[r], k + 1));
        std::sort(c.begin(), c.end());
        colonne.push_back(c);
    }
    return colonne;
}

int Somma(const ColonnaSviluppo& c) { return c[0] + c[1] + c[2] + c[3] + c[4]; }

}  // namespace

// The main road: a guarantee set-up whose design ships, with a sum condition
// in force.  The design rows that pass head the store in design order, and
// the enumeration completes the system from them with columns that pass too.
TEST_F(Filtro, GaranziaConRidottoSpeditoESommaInVigore) {
    const std::filesystem::path origine = std::filesystem::path(QS_DATI_SORGENTE) / "ridotti" / (std::string(ChiaveSpedita) + ".cna");
    std::filesystem::create_directories(cartella / "ridotti");
    std::filesystem::copy_file(origine, cartella / "ridotti" / origine.filename());
    const std::vector<ColonnaSviluppo> disegno = RigheDelFile(cartella.Percorso());
    ASSERT_GT(disegno.size(), 100u);

    std::vector<int> numeri;
    for (int x = 1; x <= 20; ++x) numeri.push_back(x);
    p.Sistema.StatoNumeri.fill(NumeroEscluso);
    for (int x : numeri) p.Sistema.StatoNumeri[x] = NumeroInGioco;
    p.Sistema.TipoSviluppo = SviluppoGaranzia4;
    p.Sistema.CodiceSistema = 4;
    p.Sistema.CoperturaPercento = 100;
    TabelleCondizioni& t = p.Condizioni;
    t.CondAttiva[CondSommaTotale] = 1;
    for (int v = 40; v <= 65; ++v) t.StatiSomma[1][v] = ValorePresenza;

    std::vector<ColonnaSviluppo> attese;
    for (const ColonnaSviluppo& c : disegno)
        if (Somma(c) >= 40 && Somma(c) <= 65) attese.push_back(c);
    ASSERT_FALSE(attese.empty());
    ASSERT_LT(attese.size(), disegno.size());

    ASSERT_TRUE(AvviaSviluppo(p, opzioni));
    EXPECT_EQ(p.InterrompiSviluppo, 0);
    const std::vector<ColonnaSviluppo> finali = Colonne();
    ASSERT_GE(finali.size(), attese.size());
    EXPECT_TRUE(std::equal(attese.begin(), attese.end(), finali.begin()));
    for (const ColonnaSviluppo& c : finali) {
        EXPECT_GE(Somma(c), 40);
        EXPECT_LE(Somma(c), 65);
    }
    EXPECT_TRUE(p.Sistema.SistemaSviluppato);
    EXPECT_TRUE(domande.messaggi.empty());

    // The same run with a store too small for the accepted rows ends as a
    // failure, and the run leaves the empty state of a cancelled development.
    domande.messaggi.clear();
    p.Sistema.Colonne.Alloca(static_cast<int32_t>(attese.size() / 2));
    p.Sistema.SistemaSviluppato = false;
    ASSERT_TRUE(AvviaSviluppo(p, opzioni));
    EXPECT_EQ(p.InterrompiSviluppo, 1);
    EXPECT_EQ(p.StopRicalcolo, 200);
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 0);
    EXPECT_EQ(p.Sistema.NumColonneFinali, 0);
    EXPECT_FALSE(p.Sistema.SistemaSviluppato);
    ASSERT_EQ(domande.messaggi.size(), 1u);
    EXPECT_EQ(domande.messaggi[0].Righe[0], "Errore  imprevisto  N° =  9");
}
