// The conditions tested against the past draws: the rows of a fixture system
// over a fixture archive (conditions, a link, a point panel, a level and a
// mixed level, a frame, filter columns, a fixed number), the measures of the
// worked draws as the evaluator takes them, the decisions on links, the
// filter-column split, the hit-table texts, the failures, and the agreement
// of "won" with the development's own verdict on random tables.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <thread>

#include "core/program/ProcedureCondizioni.h"
#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/conditions/RendimentoCondizione.h"
#include "core/development/LavoroParallelo.h"
#include "core/development/Preparazione.h"
#include "core/development/Valutatore.h"
#include "support/CartellaProva.h"
#include "support/GeneratoreCondizioni.h"
#include "support/SupportoArchivio.h"

namespace {

struct Rendimenti : ::testing::Test {
    CartellaProva c;
    std::unique_ptr<Programma> programma = std::make_unique<Programma>(c.Percorso());
    Programma& p = *programma;
    TabelleCondizioni& t = p.Condizioni;
    Rendimenti() {
        t.AzzeraPerNuovoSistema();
        for (int n = 1; n <= 50; ++n) p.Sistema.StatoNumeri[n] = NumeroInGioco;
    }
    void Archivio(const std::vector<std::array<int, 5>>& estrazioni) {
        std::vector<std::string> righe;
        for (const auto& e : estrazioni) righe.push_back(RigaProva(e));
        c.Scrivi("nebu/archivio2.cna", FileDaRighe(righe));
        p.Archivio.ConcorsiInGioco = static_cast<int32_t>(righe.size());
    }
    const RigaRendimento* Riga(const Rendimento& r, const std::string& nome, int id) const {
        for (const RigaRendimento& x : r.Righe)
            if (x.Condizione == nome && x.Id == id) return &x;
        return nullptr;
    }
    // The wrong count of the condition `id` over the archive.
    int32_t Sbagliata(int id) {
        const Rendimento r = CalcolaRendimento(p);
        for (const RigaRendimento& x : r.Righe)
            if (x.Id == id) return x.Sbagliata;
        return -1;
    }
};

// The value cells of a condition id as one row of bytes.
std::span<uint8_t> Celle(TabelleCondizioni& t, int id) {
    if (id <= 64) return t.StatiValori[static_cast<size_t>(id)];
    if (id == 79) return t.StatiDecineUnitaDiff;
    if (id >= 88 && id <= 97) return t.StatiPosizioneCifra[static_cast<size_t>(id - 88)];
    if (id >= 100 && id <= 107) return std::span(t.StatiResti[static_cast<size_t>(id - 100)]).first(static_cast<size_t>(id - 98));
    if (id == 110) return t.StatiNumeroCifre;
    if (id <= 114) return t.StatiSomma[static_cast<size_t>(id - 110)];
    if (id <= 118) return t.StatiDistanza[static_cast<size_t>(id - 114)];
    if (id <= 123) return t.StatiCasella[static_cast<size_t>(id - 118)];
    if (id <= 127) return t.StatiBaricentro[static_cast<size_t>(id - 124)];
    if (id <= 130) return t.StatiSommaDecUnita[static_cast<size_t>(id - 128)];
    if (id <= 140) return std::span(t.StatiPresenzaCifra[static_cast<size_t>(id - 131)]).first(7);
    return t.StatiDistanzaTraNumeri[static_cast<size_t>(id - 144)];
}

}  // namespace

// The fixture: numbers 1..25 in play with 7 fixed; "Somma Totale" admits
// 15..140, recovers 151..160 at level A (which allows no recovery) and
// excludes 141..150; "Segni Pari" 0..3 and "Segni Dispari" 1..5 in link 1
// (0 or 1 error); "Distanza Estrema" admits all and gives its value to panel 1
// (10..45 points, no wrong panel allowed); mixed level 1 holds level A; frame
// A fails a draw with three or more numbers of 1..10; filter column 1
// {3, 7, 20} must not score 3, filter column 2 {3, 5, 7, 20} must not hold a
// run of two.  Line 18 repeats a number.
TEST_F(Rendimenti, SistemaDiProvaSuVentiConcorsi) {
    Archivio({{1, 2, 3, 4, 5},      {3, 7, 15, 20, 41},   {10, 20, 30, 40, 50}, {2, 4, 6, 8, 10},
              {7, 11, 19, 28, 36},  {5, 17, 25, 33, 48},  {12, 5, 40, 33, 1},   {7, 9, 22, 35, 44},
              {1, 3, 5, 7, 9},      {14, 21, 27, 38, 49}, {6, 7, 18, 29, 45},   {2, 13, 24, 35, 46},
              {8, 16, 23, 31, 42},  {7, 20, 33, 39, 47},  {4, 15, 26, 37, 50},  {9, 10, 30, 31, 32},
              {3, 7, 20, 44, 50},   {5, 5, 10, 20, 30},   {11, 22, 33, 44, 49}, {7, 8, 9, 10, 11}});
    for (int n = 26; n <= 50; ++n) p.Sistema.StatoNumeri[n] = NumeroEscluso;
    p.Sistema.StatoNumeri[7] = NumeroCapogioco;

    t.CondAttiva[CondSommaTotale] = 1;
    for (int v = 15; v <= 140; ++v) t.StatiSomma[1][v] = ValorePresenza;
    for (int v = 151; v <= 160; ++v) t.StatiSomma[1][v] = ValoreRecupero;
    t.LivelliCondizioni[11] = 1;
    t.LivelliMin[1] = t.LivelliMax[1] = 0;
    t.LivelliMescolati[1][1] = 1;
    t.LivelliMescolatiMin[1] = 0;
    t.LivelliMescolatiMax[1] = 5;

    t.CondAttiva[CondSegniPari] = t.CondAttiva[CondSegniDispari] = 1;
    t.StatiValori[CondSegniPari] = {1, 1, 1, 1, 0, 0};
    t.StatiValori[CondSegniDispari] = {0, 1, 1, 1, 1, 1};
    t.LinkInUso[1] = 1;
    t.CondizioniLink[1][CondSegniPari] = CondSegniPari;
    t.CondizioniLink[1][CondSegniDispari] = CondSegniDispari;
    t.LinkDellaCondizione[CondSegniPari] = t.LinkDellaCondizione[CondSegniDispari] = 1;
    t.ErroriAmmessiLink[0][1] = 0;
    t.ErroriAmmessiLink[1][1] = 1;

    t.CondAttiva[CondDistanzaEstrema] = 1;
    t.StatiDistanza[1].fill(ValorePresenza);
    t.QuadroPuntiInUso[1] = 1;
    t.CondizioniQuadroPunti[1][CondDistanzaEstrema] = CondDistanzaEstrema;
    t.CondizioneInQuadroPunti[CondDistanzaEstrema] = 1;
    t.PuntiIndovinatiQuadro[0][1] = 10;
    t.PuntiIndovinatiQuadro[1][1] = 45;

    t.QuadriAttivi[1] = 1;
    t.LogicaQuadri[1] = 1;
    t.NumColonneQuadri[1] = 1;
    t.NumeriQuadro[1].assign(2, RigaNumeri{});
    for (int x = 1; x <= 10; ++x) t.NumeriQuadro[1][1][x] = 1;
    t.PresenzeQuadri[1][1] = {1, 1, 1, 0, 0, 0};
    t.IndovinateMin[1] = 1;  // no maximum set, and none on "Punti Tra:"

    t.CondAttiva[CondColonneFiltro] = 1;
    t.DimensionaColonneFiltro(3);
    t.NumColonneFiltro = 2;
    for (int x : {3, 7, 20}) t.NumeriColonneFiltro[1][x] = 1;
    for (int x : {3, 5, 7, 20}) t.NumeriColonneFiltro[2][x] = 1;
    t.PuntiColonneFiltro[1] = {1, 1, 1, 0, 1, 1};
    t.ConsecutiviColonneFiltro[2] = {1, 1, 0, 0, 0, 0};
    const TabelleCondizioni prima = t;

    const Rendimento r = CalcolaRendimento(p);
    ASSERT_FALSE(r.Errore);
    EXPECT_EQ(r.ConcorsiAnalizzati, 19);
    EXPECT_EQ(r.ConcorsiVincenti, 3);
    const std::vector<std::tuple<std::string, int, int, int>> attese = {
        {"Segni Pari", 2, 17, 1},
        {"Segni Dispari", 2, 17, 3},
        {"Somma Totale", 3, 16, 111},
        {"Distanza Estrema", 0, 19, 115},
        {"Fisse", 11, 8, 501},
        {"Colonne Filtro", 2, 17, 501},
        {"Colonne Filtro Consec.", 5, 14, 501},
        {"Quardi And Or", 4, 15, 506},
        {"Livelli A ", 1, 18, 502},
        {"Livelli Mescolati N°  1", 0, 19, 503},
        {"Link", 2, 17, 504},
        {"Errori ammessi tra tutte le Link", 2, 17, 504},
        {"Link sbagliati", 2, 17, 504},
        {"Link Punti", 6, 13, 505},
        {"Link sbagliati", 6, 13, 505},
    };
    ASSERT_EQ(r.Righe.size(), attese.size());
    for (size_t i = 0; i < attese.size(); ++i) {
        const auto& [nome, sbagliata, indovinata, id] = attese[i];
        EXPECT_EQ(r.Righe[i].Condizione, nome) << i;
        EXPECT_EQ(r.Righe[i].Sbagliata, sbagliata) << nome;
        EXPECT_EQ(r.Righe[i].Indovinata, indovinata) << nome;
        EXPECT_EQ(r.Righe[i].Id, id) << nome;
    }
    EXPECT_EQ(r.Vincite,
              "Quante vincite avremmo realizzate con tutti i 50 numeri, e con tutte le condizioni che abbiamo "
              "inserito: 3");
    EXPECT_EQ(r.Scartati, 1);
    ASSERT_TRUE(r.Anomalie);
    EXPECT_EQ(r.Anomalie->Righe[1], "Riga 18: numeri ripetuti");

    // The hit table counts every line, the damaged one in its place.
    const std::vector<std::array<std::string, 6>> pronostico = {
        {"0 =", " 0", "0,00", " 20", " 0", "0,00"},  {"1 =", " 0", "0,00", " 20", " 0", "0,00"},
        {"2 =", " 6", "3,33", " 1", " 6", "0,30"},   {"3 =", " 8", "2,50", " 3", " 4", "1,20"},
        {"4 =", " 2", "10,00", " 2", " 15", "0,20"}, {"5 =", " 4", "5,00", " 0", " 10", "0,00"}};
    for (size_t h = 0; h <= 5; ++h) {
        const RigaIndovinati& x = r.Pronostico[h];
        EXPECT_EQ((std::array<std::string, 6>{x.Valore, x.Usciti, x.Frequenza, x.Ritardo, x.RitMax, x.Ciclo}),
                  pronostico[h]) << h;
        EXPECT_EQ(x.Classe, h == 3 ? 1 : 0) << h;
    }

    // The system is left as it was: the frame keeps no maximum, the links their tables.
    EXPECT_EQ(t.IndovinateMax[1], 0);
    EXPECT_EQ(t.PuntiTraMax[1], 0);
    EXPECT_EQ(t.LinkDellaCondizione, prima.LinkDellaCondizione);
    EXPECT_EQ(t.CondizioneInQuadroPunti, prima.CondizioneInQuadroPunti);
}

// Each measure of the worked draws as the evaluator takes it: the condition
// admitting only the value is never wrong, admitting every other value it is
// wrong once.  The draw is given in the archive's order, not sorted.
TEST_F(Rendimenti, MisureDeiConcorsiDiEsempio) {
    struct Caso {
        std::array<int, 5> Concorso;
        std::vector<std::pair<int, int>> Valori;  // id, value
    };
    const std::vector<Caso> casi = {
        {{1, 2, 3, 4, 5},
         {{111, 15}, {112, 6}, {113, 9}, {115, 4}, {116, 1}, {117, 1}, {118, 1}, {119, 1}, {120, 2}, {121, 3},
          {122, 4}, {123, 5}, {125, 3}, {126, 3}, {127, 3}, {128, 0}, {129, 15}, {130, 15}, {110, 5}, {45, 1},
          {62, 5}, {63, 5}, {64, 5}, {79, 6}, {88, 0}, {89, 1}, {97, 5}, {100, 1}, {101, 0}, {102, 3}, {103, 0},
          {104, 3}, {105, 1}, {106, 7}, {107, 6}, {145, 1}, {148, 4}, {154, 1}, {5, 2}, {6, 3}, {7, 4}, {41, 0}}},
        {{50, 40, 30, 20, 10},
         {{111, 150}, {112, 150}, {113, 0}, {125, 30}, {126, 30}, {127, 0}, {118, 10}, {128, 15}, {129, 0},
          {130, 15}, {110, 6}, {45, 5}, {62, 1}, {63, 1}, {64, 1}, {96, 5}, {97, 0}, {131, 5}, {100, 0}, {106, 6}}},
        {{40, 33, 12, 5, 1}, {{119, 1}, {120, 5}, {121, 12}, {122, 33}, {123, 40}}},
        {{1, 2, 3, 4, 15}, {{118, 4}}},
        {{1, 2, 3, 4, 19}, {{118, 4}}},
        {{1, 2, 3, 4, 11}, {{118, 2}}},
        {{1, 2, 3, 4, 23}, {{118, 6}}},
        {{1, 2, 4, 7, 9}, {{125, 4}, {126, 3}, {127, 5}}},
        {{1, 10, 11, 12, 21}, {{110, 3}}},
        {{1, 2, 4, 5, 7}, {{63, 4}, {64, 2}}},
        {{1, 2, 3, 5, 6}, {{63, 5}, {64, 3}}},
        {{10, 20, 30, 40, 41}, {{63, 2}, {64, 2}}},
        {{3, 8, 15, 27, 44}, {{63, 1}, {64, 1}}},
        {{11, 22, 33, 44, 50}, {{45, 5}, {62, 5}, {132, 2}, {131, 1}, {135, 2}}},
        {{1, 3, 5, 7, 9}, {{13, 4}, {14, 2}, {3, 5}, {4, 5}, {15, 0}, {22, 1}}},
        {{2, 4, 5, 6, 30}, {{2, 2}, {16, 1}, {17, 1}, {18, 2}, {21, 2}, {22, 1}, {8, 1}, {38, 2}, {40, 1}}},
        {{3, 17, 25, 33, 48}, {{12, 3}, {126, 48}, {127, 19}, {118, 11}, {110, 7}, {134, 3}}},
    };
    for (const Caso& k : casi) {
        Archivio({k.Concorso});
        for (const auto& [id, v] : k.Valori) {
            t.AzzeraPerNuovoSistema();
            t.CondAttiva[static_cast<size_t>(id)] = 1;
            std::span<uint8_t> celle = Celle(t, id);
            std::fill(celle.begin(), celle.end(), ValoreEscluso);
            celle[static_cast<size_t>(v)] = ValorePresenza;
            EXPECT_EQ(Sbagliata(id), 0) << "id " << id << " valore " << v << " su " << k.Concorso[0];
            std::fill(celle.begin(), celle.end(), ValorePresenza);
            celle[static_cast<size_t>(v)] = ValoreEscluso;
            EXPECT_EQ(Sbagliata(id), 1) << "id " << id << " escluso " << v << " su " << k.Concorso[0];
        }
    }
}

TEST_F(Rendimenti, ViciniNelPronostico) {
    for (int n = 1; n <= 50; ++n) p.Sistema.StatoNumeri[n] = NumeroEscluso;
    for (int n : {3, 7, 8, 12, 20, 21, 33}) p.Sistema.StatoNumeri[n] = NumeroInGioco;
    Archivio({{7, 8, 12, 20, 40}});
    for (const auto& [id, v] : std::vector<std::pair<int, int>>{{50, 3}, {49, 2}, {48, 1}}) {
        t.AzzeraPerNuovoSistema();
        t.CondAttiva[static_cast<size_t>(id)] = 1;
        t.StatiValori[static_cast<size_t>(id)].fill(ValorePresenza);
        t.StatiValori[static_cast<size_t>(id)][static_cast<size_t>(v)] = ValoreEscluso;
        EXPECT_EQ(Sbagliata(id), 1) << id;
    }
}

// A wrong condition in a link is a wrong row, and fails the draw only
// through the link checks: with one error allowed the draw is won.  The same
// for a digit per position.  Out of any link it fails the draw.
TEST_F(Rendimenti, CondizioneSbagliataInUnLink) {
    Archivio({{3, 8, 15, 27, 44}});
    t.CondAttiva[CondSommaTotale] = 1;  // sum 97 excluded
    t.StatiSomma[1].fill(ValorePresenza);
    t.StatiSomma[1][97] = ValoreEscluso;
    t.CondAttiva[93] = 1;  // "3° Numero Unita": 15 gives 5, excluded
    t.StatiPosizioneCifra[93 - 88].fill(ValorePresenza);
    t.StatiPosizioneCifra[93 - 88][5] = ValoreEscluso;
    Rendimento r = CalcolaRendimento(p);
    EXPECT_EQ(r.ConcorsiVincenti, 0);
    ASSERT_EQ(r.Righe.size(), 2u);
    EXPECT_EQ(r.Righe[0].Condizione, "3° Numero Unita");
    EXPECT_EQ(r.Righe[0].Sbagliata, 1);
    EXPECT_EQ(r.Righe[1].Sbagliata, 1);

    t.LinkInUso[2] = 1;
    for (int id : {93, 111}) {
        t.CondizioniLink[2][id] = static_cast<int16_t>(id);
        t.LinkDellaCondizione[id] = 2;
    }
    t.ErroriAmmessiLink[1][2] = 2;
    t.ErroriTraLinkA = t.LinkSbagliatiA = 5;
    r = CalcolaRendimento(p);
    EXPECT_EQ(r.ConcorsiVincenti, 1);
    EXPECT_EQ(r.Righe[0].Sbagliata, 1);
    EXPECT_EQ(r.Righe[1].Sbagliata, 1);
    const RigaRendimento* link = Riga(r, "Link", CondLink);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->Sbagliata, 0);

    t.ErroriAmmessiLink[1][2] = 1;  // two errors: the link is wrong, by one
    t.ErroriTraLinkA = 0;
    r = CalcolaRendimento(p);
    EXPECT_EQ(r.ConcorsiVincenti, 0);
    EXPECT_EQ(Riga(r, "Link", CondLink)->Sbagliata, 1);
    EXPECT_EQ(Riga(r, "Errori ammessi tra tutte le Link", CondLink)->Sbagliata, 1);
    EXPECT_EQ(Riga(r, "Link sbagliati", CondLink)->Sbagliata, 0);
}

// Two filter columns failing their points on a draw count once; when the
// equal-points limits fail, the run of hits is not counted for that draw.
// An empty filter column ends the list: the column after it is not tested.
TEST_F(Rendimenti, ColonneFiltroPuntiPoiConsecutivi) {
    Archivio({{3, 7, 15, 20, 41}, {1, 2, 4, 6, 8}});
    t.CondAttiva[CondColonneFiltro] = 1;
    t.DimensionaColonneFiltro(4);
    t.NumColonneFiltro = 4;
    for (int x : {3, 7, 20}) t.NumeriColonneFiltro[1][x] = 1;
    for (int x : {3, 5, 7, 20}) t.NumeriColonneFiltro[2][x] = 1;
    for (int x : {1, 2}) t.NumeriColonneFiltro[4][x] = 1;  // after the empty column 3
    t.PuntiColonneFiltro[1] = {1, 1, 1, 0, 1, 1};
    t.PuntiColonneFiltro[2] = {1, 1, 1, 0, 1, 1};
    t.ConsecutiviColonneFiltro[2] = {1, 1, 0, 0, 0, 0};
    t.PuntiColonneFiltro[4] = {1, 1, 0, 1, 1, 1};
    auto righe = [&] {
        const Rendimento r = CalcolaRendimento(p);
        return std::pair{Riga(r, "Colonne Filtro", CondColonneFisse)->Sbagliata,
                         Riga(r, "Colonne Filtro Consec.", CondColonneFisse)->Sbagliata};
    };
    EXPECT_EQ(righe(), std::pair(1, 1));

    t.PuntiUgualiMax.fill(UgualiSenzaLimite);
    t.ConsecutiviUgualiMax.fill(UgualiSenzaLimite);
    t.PuntiUgualiMax[3] = 1;  // the first draw has two filter columns of 3 points
    EXPECT_EQ(righe(), std::pair(1, 0));
}

TEST_F(Rendimenti, ArchivioVuotoCortoOAssente) {
    t.CondAttiva[CondSommaTotale] = 1;
    t.StatiSomma[1].fill(ValorePresenza);
    Archivio({});
    Rendimento r = CalcolaRendimento(p);
    ASSERT_FALSE(r.Errore);
    ASSERT_EQ(r.Righe.size(), 1u);
    EXPECT_EQ(r.Righe[0].Sbagliata, 0);
    EXPECT_EQ(r.Righe[0].Indovinata, 0);
    EXPECT_EQ(r.Vincite.substr(r.Vincite.size() - 3), ": 0");
    EXPECT_EQ(r.Pronostico[0].Ritardo, " 0");

    // Only the first ConcorsiInGioco lines are tested.
    Archivio({{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {1, 2, 3, 4, 7}});
    p.Archivio.ConcorsiInGioco = 2;
    r = CalcolaRendimento(p);
    EXPECT_EQ(r.ConcorsiAnalizzati, 2);
    EXPECT_EQ(r.Pronostico[5].Usciti, " 2");
    p.Archivio.ConcorsiInGioco = 0;
    EXPECT_EQ(CalcolaRendimento(p).ConcorsiAnalizzati, 0);

    std::filesystem::remove(c / "nebu/archivio2.cna");
    r = CalcolaRendimento(p);
    ASSERT_TRUE(r.Errore);
    EXPECT_TRUE(r.Righe.empty());
    EXPECT_TRUE(r.Vincite.empty());
}

TEST(Rendimento, TestiDellaTabellaDelPronostico) {
    std::array<FiguraArchivio, 6> f{};
    f[0].Ciclo = 12.34;
    f[1].Ciclo = 1.50;
    f[2].Ciclo = 0.99;
    f[3].Ciclo = 1.999;  // shown as 2,00: red
    f[4].Ciclo = 123.4;
    const auto r = TestiIndovinati(f);
    EXPECT_EQ(r[0].Ciclo, "12,3");
    EXPECT_EQ(r[0].Classe, 2);
    EXPECT_EQ(r[1].Ciclo, "1,50");
    EXPECT_EQ(r[1].Classe, 1);
    EXPECT_EQ(r[2].Ciclo, "0,99");
    EXPECT_EQ(r[2].Classe, 0);
    EXPECT_EQ(r[3].Classe, 2);
    EXPECT_EQ(r[4].Ciclo, "123,");
}

// On random tables and draws a draw is won exactly when the development
// would keep the column.
TEST_F(Rendimenti, VinteComeLoSviluppo) {
    std::mt19937 g(41);
    int vinte = 0, perse = 0;
    for (int giro = 0; giro < 150; ++giro) {
        Generatore gen(g, p);
        gen.ConQuadriAndOr = giro % 3 == 0;
        gen.Genera();
        std::vector<NumeriEstrazione> estrazioni;
        for (int k = 0; k < 12; ++k) {
            std::vector<int> n = gen.NumeriPronostico();
            if (k % 2 == 1) {
                n.resize(50);
                for (int i = 0; i < 50; ++i) n[static_cast<size_t>(i)] = i + 1;
            }
            std::shuffle(n.begin(), n.end(), g);
            NumeriEstrazione e{};
            for (int i = 0; i < 5; ++i) e[static_cast<size_t>(i)] = static_cast<uint8_t>(n[static_cast<size_t>(i)]);
            estrazioni.push_back(e);
        }
        ContestoProve x;
        PreparaContestoSenzaModifiche(p, x);
        int attese = 0;
        for (const NumeriEstrazione& e : estrazioni) {
            const NumeriEstrazione c = EstrazioneOrdinata(e);
            attese += ValutatoreCondizioni(x).Accetta(c.data());
        }
        const Rendimento r = RendimentoDi(p, estrazioni, 12);
        ASSERT_EQ(r.ConcorsiVincenti, attese) << "giro " << giro;
        vinte += attese;
        perse += 12 - attese;
    }
    EXPECT_GT(vinte, 50);
    EXPECT_GT(perse, 50);
}

// On many threads the back-test gives the one-thread figures: every row, the
// draws tested and won, the forecast-hit table and the left-out lines, on
// random tables (links, point panels, levels, frames) and draws of which some
// are no column.
TEST_F(Rendimenti, PiuLavoratoriComeUno) {
    std::mt19937 g(4175);
    const int tutti = std::max(3, static_cast<int>(std::thread::hardware_concurrency()));
    int sbagliate = 0;
    for (int giro = 0; giro < 40; ++giro) {
        Generatore gen(g, p);
        gen.ConQuadriAndOr = giro % 3 == 0;
        gen.Genera();
        std::vector<NumeriEstrazione> estrazioni;
        for (int k = 0; k < 700; ++k) {
            NumeriEstrazione e{};
            for (auto& x : e) x = static_cast<uint8_t>(g() % 50 + (k % 50 == 7 ? 0 : 1));
            estrazioni.push_back(e);
        }
        std::vector<Rendimento> r;
        for (int lavoratori : {1, 2, tutti}) {
            ImpostaLavoratoriSviluppo(lavoratori);
            r.push_back(RendimentoDi(p, estrazioni, 700));
        }
        ImpostaLavoratoriSviluppo(0);
        for (size_t i = 1; i < r.size(); ++i) {
            ASSERT_EQ(r[i].Righe.size(), r[0].Righe.size()) << giro;
            for (size_t k = 0; k < r[0].Righe.size(); ++k) {
                EXPECT_EQ(r[i].Righe[k].Condizione, r[0].Righe[k].Condizione) << giro;
                EXPECT_EQ(r[i].Righe[k].Sbagliata, r[0].Righe[k].Sbagliata) << giro << " " << r[0].Righe[k].Condizione;
                EXPECT_EQ(r[i].Righe[k].Indovinata, r[0].Righe[k].Indovinata) << giro;
                EXPECT_EQ(r[i].Righe[k].Id, r[0].Righe[k].Id) << giro;
            }
            EXPECT_EQ(r[i].ConcorsiAnalizzati, r[0].ConcorsiAnalizzati) << giro;
            EXPECT_EQ(r[i].ConcorsiVincenti, r[0].ConcorsiVincenti) << giro;
            EXPECT_EQ(r[i].Vincite, r[0].Vincite) << giro;
            EXPECT_EQ(r[i].Scartati, r[0].Scartati) << giro;
            ASSERT_EQ(r[i].Anomalie.has_value(), r[0].Anomalie.has_value()) << giro;
            if (r[0].Anomalie) {
                EXPECT_EQ(r[i].Anomalie->Righe, r[0].Anomalie->Righe) << giro;
            }
            for (size_t h = 0; h < 6; ++h) EXPECT_EQ(r[i].Pronostico[h].Usciti, r[0].Pronostico[h].Usciti) << giro;
        }
        for (const RigaRendimento& x : r[0].Righe) sbagliate += x.Sbagliata;
    }
    EXPECT_GT(sbagliate, 1000);
}

// A condition of several rows ends at its first wrong row: the recovery of a
// later row counts for no level.  Row 0 holds no draw, row 1 recovers every
// draw at level A, which allows none ("Somma Totale" admits all and puts
// level A in use).
TEST_F(Rendimenti, RigheDopoLaPrimaSbagliataNonRecuperano) {
    Archivio({{1, 2, 3, 4, 5}, {10, 20, 30, 40, 50}, {7, 11, 19, 28, 36}, {40, 41, 42, 43, 44}});
    for (int id : {CondRitardiVariNumeri, CondRitardoAmbi, CondSommaPicchetto}) {
        SCOPED_TRACE(id);
        t.AzzeraPerNuovoSistema();
        t.CondAttiva[CondSommaTotale] = 1;
        t.StatiSomma[1].fill(ValorePresenza);
        t.LivelliCondizioni[11] = 1;
        t.LivelliMin[1] = t.LivelliMax[1] = 0;
        t.CondAttiva[static_cast<size_t>(id)] = 1;
        constexpr int32_t Lontano = 2'000'000'000;
        if (id == CondRitardiVariNumeri) {
            t.IntervalliRitardiVari[0][1] = t.IntervalliRitardiVari[0][2] = int64_t{Lontano} * 1000;
            t.IntervalliRitardiVari[1][8] = int64_t{Lontano} * 1000;
            t.LivelliRitardiVari[1] = 1;
        } else if (id == CondRitardoAmbi) {
            t.IntervalliRitardoAmbo[0][1] = t.IntervalliRitardoAmbo[0][2] = Lontano;
            t.IntervalliRitardoAmbo[1][8] = Lontano;
            t.LivelliRitardoAmbo[1] = 1;
        } else {
            t.NumRighePicchetto = 2;
            for (int r = 1; r <= 2; ++r) t.NumeriRighePicchetto[r].fill(1);
            t.IntervalliPicchetto[1][0] = t.IntervalliPicchetto[1][5] = Lontano;
            t.IntervalliPicchetto[2][15] = Lontano;
            t.LivelliPicchetto[2][1] = 1;
        }
        const Rendimento r = CalcolaRendimento(p);
        ASSERT_EQ(r.ConcorsiAnalizzati, 4);
        ASSERT_NE(Riga(r, "Livelli A ", CondLivelli), nullptr);
        EXPECT_EQ(Riga(r, "Livelli A ", CondLivelli)->Sbagliata, 0);
        EXPECT_EQ(Sbagliata(id), 4);
    }
}
