// The diagnosis grid of a winning column: the rows of the conditions in force
// with the values of the worked examples, the structural rows, the failed-rows
// view, the editor of a row, the debug print, and the agreement of the marked
// rows with the development's own verdict on random tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>

#include "core/program/ProcedureCondizioni.h"
#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/conditions/DiagnosiVincente.h"
#include "core/conditions/MappaCondizioni.h"
#include "core/development/Preparazione.h"
#include "core/development/Valutatore.h"
#include "support/CartellaProva.h"
#include "support/GeneratoreCondizioni.h"

namespace {

// Starts with every number in the forecast and no condition in force; each test switches on what
// it needs. Member order matters: the folder must exist before the program built on its path, and
// the references p and t need the program already constructed.
struct Griglia : ::testing::Test {
    CartellaProva c;
    std::unique_ptr<Programma> programma = std::make_unique<Programma>(c.Percorso());
    Programma& p = *programma;
    TabelleCondizioni& t = p.Condizioni;
    Griglia() {
        t.AzzeraPerNuovoSistema();
        for (int n = 1; n <= 50; ++n) p.Sistema.StatoNumeri[n] = NumeroInGioco;
    }
    // Clears the previous winning column before marking the new one, so a test can call it
    // repeatedly while changing the tables in between. Fewer than five numbers are allowed and
    // give an incomplete column.
    Diagnosi D(std::initializer_list<int> colonna, bool soloErrori = false) {
        p.NumeriVincenti.fill(0);
        for (int n : colonna) p.NumeriVincenti[n] = 1;
        return DiagnosiColonnaVincente(p, p.NumeriVincenti, soloErrori);
    }
    // With ammessi, every value of ids up to 64 is admitted, so those rows pass until a test
    // excludes a cell. Higher ids get just the flag here, since their admitted values sit in other
    // tables, such as StatiSomma for id 114.
    void InForza(int da, int a, bool ammessi = true) {
        for (int id = da; id <= a; ++id) {
            t.CondAttiva[id] = 1;
            if (ammessi && id <= 64) t.StatiValori[id].fill(ValorePresenza);
        }
    }
};

// Returns the first row with exactly this caption, or null. The pointer leads into d.Righe, so it
// must not be kept once d is assigned a new diagnosis.
const RigaDiagnosi* Cerca(const Diagnosi& d, const std::string& didascalia) {
    for (const RigaDiagnosi& r : d.Righe)
        if (r.Didascalia == didascalia) return &r;
    return nullptr;
}

// The text for a missing row makes a failed comparison say so, instead of dereferencing null.
std::string Valore(const Diagnosi& d, const std::string& didascalia) {
    const RigaDiagnosi* r = Cerca(d, didascalia);
    return r ? r->Valore : "(nessuna riga)";
}

}  // namespace

// Every condition with a row of one number in force (nothing admitted: the
// rows show their values and nothing is marked), on the worked columns.
TEST_F(Griglia, ValoriDelleColonneDiEsempio) {
    // Ids 78, 142 and 143 are left out because their rows depend on the ranges set: one id can
    // give several rows or none. Other tests cover them.
    for (int id = 1; id <= 154; ++id)
        if (id != 78 && id != 142 && id != 143) t.CondAttiva[id] = 1;
    // Cell 0 is not a position here; in cells 1 to 5 a 1 means even and a 0 odd. The column 2 3 4
    // 5 6 therefore matches all five places of scheme 1 and none of scheme 2.
    t.SchemiPariDispari[1] = {0, 1, 0, 1, 0, 1};  // even, odd, even, odd, even
    t.SchemiPariDispari[2] = {0, 0, 1, 0, 1, 0};
    // Cell 0 holds the length and the next cells the pattern: 1 even, 0 odd, 2 either. Occurrences
    // may overlap: 1 2 3 4 5 holds odd, either, odd twice, as 1 2 3 and 3 4 5.
    t.SchemiSequele[1] = {2, 1, 0, 3, 3, 3};      // length 2: even, odd
    t.SchemiSequele[2] = {3, 0, 2, 0, 3, 3};      // length 3: odd, either, odd
    // With each delay equal to its number, "Somma Ritardi" must equal "Somma Totale", 128 for the
    // first column.
    for (int n = 1; n <= 50; ++n) p.Archivio.RitardiNumeri[n] = n;
    // The centres of gravity are cut: 14 + 36 + 50 over 3 gives 33. The mean distance rounds
    // instead: 47 / 4 = 11.75 gives 12, while the tie 42 / 4 = 10.5 for the column from 2 to 44
    // goes to the even 10.
    const std::vector<std::pair<std::vector<int>, std::map<std::string, std::string>>> casi = {
        {{3, 14, 25, 36, 50},
         {{"Somma Totale", " 128"}, {"Resti 2", " 0"}, {"Resti 3", " 2"}, {"Resti 4", " 0"}, {"Resti 5", " 3"},
          {"Resti 6", " 2"}, {"Resti 7", " 2"}, {"Resti 8", " 0"}, {"Resti 9", " 2"}, {"Numero di Cifre", " 7"},
          {"Somma pari", " 100"}, {"Somma dispari", " 28"}, {"Distanza estrema", " 47"}, {"Distanza minima", " 11"},
          {"Distanza massima", " 14"}, {"Distanza Media", " 12"}, {"Baricentro totale", " 25"},
          {"Baricentro pari", " 33"}, {"Baricentro dispari", " 14"}, {"Somma Decine", " 11"},
          {"Somma Unità", " 18"}, {"Somma Tot. Dec.+Uni.", " 29"}, {"Casella  5°", " 50"},
          {"Somma Ritardi", " 128"}}},
        {{3, 4, 5, 17, 40},
         {{"Numeri pari", " 2"}, {"Simmetrie inverse", " 0"}, {"Simmetrie dirette", " 2"}, {"Consecutivi 2", " 2"},
          {"Consecutivi 3", " 1"}, {"Consecutivi Passo n", " 1"}, {"Sequenze uno", " 2"}, {"Sequenze tre", " 1"},
          {"Somma Totale", " 69"}, {"Distanza Media", " 9"}, {"Distanza minima", " 1"}, {"Distanza massima", " 23"},
          {"Baricentro pari", " 22"}, {"Baricentro dispari", " 8"}, {"Gruppi pari", " 1"}, {"Gruppi dispari", " 3"},
          {"Dispari consecutivi", " 2"}, {"Interruzioni pari", " 2"}, {"Interruzioni dispari", " 1"},
          {"Interruzioni consecutivi", " 2"}, {"Gemelli", " 3"}, {"Vortice diretto", " 3"},
          {"Vortice diretto bracci", " 2"}, {"Vortice inverso", " 4"}, {"Vortice inverso bracci", " 3"}}},
        {{2, 9, 16, 23, 44}, {{"Distanza Media", " 10"}, {"Gemelli", " 2"}, {"Interruzioni", " 4"}}},
        {{10, 12, 14, 16, 18},
         {{"Ponte", " 4"}, {"Ponte Passo n", " 2"}, {"Pari consecutivi", " 5"}, {"Gruppi dispari", " 1"},
          {"Baricentro dispari", " 0"}, {"Sequele pari dispari  = 1", " 0"}}},
        {{7, 18, 29, 40, 50},
         {{"Somma Unita+Decine Diff.", " 8"}, {"Posizione 5° Decina", " 5"}, {"Posizione 5° Unita", " 0"},
          {"Posizione 1° Unita", " 7"}, {"Posizione 4° Decina", " 4"}}},
        {{11, 22, 33, 44, 50},
         {{"Presenza Cifra N° 1", " 2"}, {"Presenza Cifra N° 4", " 2"}, {"Presenza Cifra N° 0", " 1"},
          {"Presenza Cifra N° 5", " 1"}, {"Presenza Cifra N° 6", " 0"}}},
        {{1, 10, 11, 12, 21},
         {{"Presenza Cifra N° 0", " 1"}, {"Presenza Cifra N° 1", " 6"}, {"Presenza Cifra N° 2", " 2"},
          {"Somma Decine", " 5"}, {"Somma Unità", " 5"}, {"Unita Differenti", " 3"}, {"Decine Differenti", " 3"}}},
        {{5, 15, 25, 35, 50}, {{"Decine Differenti", " 4"}, {"Unita Differenti", " 2"}, {"Somma Decine", " 11"},
                               {"Somma Unità", " 20"}}},
        {{1, 2, 3, 4, 5},
         {{"Distanza tra Casella 1 2", " 1"}, {"Distanza tra Casella 4 5", " 1"}, {"Distanza tra Casella 1 5", " 4"},
          {"Consecutivita Tot.", " 5"}, {"Consecutivita Max.", " 5"}, {"Consecutivita Pronostico MM", " 4"},
          {"Consecutivita Pronostico MMM", " 3"}, {"Consecutivita Pronostico MMMM", " 2"},
          {"Sequele pari dispari  = 2", " 2"}}},
        {{2, 3, 4, 5, 6}, {{"Pari dispari  = 1", " 5"}, {"Pari dispari  = 2", " 0"}, {"Sequele pari dispari  = 1", " 2"}}},
    };
    for (const auto& [colonna, attesi] : casi) {
        p.NumeriVincenti.fill(0);
        for (int n : colonna) p.NumeriVincenti[n] = 1;
        const Diagnosi d = DiagnosiColonnaVincente(p, p.NumeriVincenti, false);
        // Just the listed captions are compared; the other rows of the grid are free to vary.
        for (const auto& [didascalia, valore] : attesi)
            EXPECT_EQ(Valore(d, didascalia), valore) << didascalia << " su " << colonna[0] << " " << colonna[1] << " "
                                                     << colonna[2] << " " << colonna[3] << " " << colonna[4];
        for (const RigaDiagnosi& r : d.Righe) EXPECT_FALSE(r.Segnata) << r.Didascalia;
    }
}

TEST_F(Griglia, OrdineEtichetteERigheVuote) {
    // Rows come out by ascending id, not in the order the flags are set here: 24 comes before 25,
    // and 113 before 141.
    InForza(1, 1);
    InForza(25, 25);
    InForza(24, 24);
    InForza(43, 43, false);
    InForza(53, 53);
    InForza(51, 51);
    t.CondAttiva[141] = 1;
    t.CondAttiva[113] = 1;
    const Diagnosi d = D({1, 2, 3, 4, 5});
    // Eight ids in force plus row 0, the count of winning numbers found in the forecast. The empty
    // row of id 43 counts as well.
    ASSERT_EQ(d.Righe.size(), 9u);
    // The number in a caption is the position within its family, not the id: id 24 is the second
    // sequence and id 53 the third scheme.
    const std::vector<std::pair<std::string, int>> attese = {
        {"Pronostico", 0},       {"Numeri pari", 1},      {"Sequele pari dispari  = 2", 24},
        {"Sequele pari dispari  = 3", 25}, {"", 43},       {"Pari dispari  = 1", 51},
        {"Pari dispari  = 3", 53}, {"Somma dispari", 113}, {"Ritardo Somma Ambata", EtichettaRitardoSommaAmbata}};
    for (size_t i = 0; i < attese.size(); ++i) {
        EXPECT_EQ(d.Righe[i].Didascalia, attese[i].first) << i;
        EXPECT_EQ(d.Righe[i].Etichetta, attese[i].second) << i;
    }
    EXPECT_EQ(d.Righe[4].Valore, "");  // id 43 keeps an empty row
    EXPECT_EQ(d.Righe[0].Valore, " 5");
    EXPECT_FALSE(d.Righe[0].Rossa);
}

TEST_F(Griglia, PronosticoEColonnaIncompleta) {
    InForza(1, 1);
    Diagnosi d = D({1, 2, 3, 4});
    // With four numbers the grid stops after the count: condition 1 is in force but gets no row.
    ASSERT_EQ(d.Righe.size(), 1u);
    EXPECT_EQ(d.Righe[0].Valore, " 4");
    EXPECT_TRUE(d.Righe[0].Rossa);
    // Three winning numbers outside the forecast: the count on red, the rows follow.
    for (int n : {3, 4, 5}) p.Sistema.StatoNumeri[n] = NumeroEscluso;
    d = D({1, 2, 3, 4, 5});
    EXPECT_EQ(d.Righe[0].Valore, " 2");
    EXPECT_TRUE(d.Righe[0].Rossa);
    // Red and marked are separate flags. The count turns red without being marked, so code looking
    // for failed conditions must not rely on the colour.
    EXPECT_FALSE(d.Righe[0].Segnata);
    // The conditions still see the whole column: the excluded 4 counts with 2 as an even number.
    EXPECT_EQ(Valore(d, "Numeri pari"), " 2");
}

// Where the engine decides otherwise than a plain reading of the tables:
// a delay sum past the last cell of "Somma" fails, a delay sum of id 141
// past 210 is not tested, a condition in force with no value admitted is not
// tested.
TEST_F(Griglia, CondizioniCheIlMotoreNonProva) {
    t.CondAttiva[114] = 1;
    // Every cell is admitted, so the mark on "Somma Ritardi" can come only from 300 lying past the
    // end of the table, not from an excluded value.
    t.StatiSomma[4].fill(ValorePresenza);
    t.CondAttiva[141] = 1;
    // One admitted cell keeps the condition from being skipped as having no value admitted. All
    // the others are excluded, so bringing 300 back to the last cell would mark the row.
    t.StatiRitardoAmbata.fill(ValoreEscluso);
    t.StatiRitardoAmbata[0] = ValorePresenza;
    InForza(1, 1, false);
    // Five delays of 60 give both sums the value 300.
    for (int n = 1; n <= 50; ++n) p.Archivio.RitardiNumeri[n] = p.Archivio.RitardiAmbata[n] = 60;
    const Diagnosi d = D({1, 2, 3, 4, 5});
    EXPECT_EQ(Valore(d, "Somma Ritardi"), " 300");
    EXPECT_TRUE(Cerca(d, "Somma Ritardi")->Segnata);
    EXPECT_EQ(Valore(d, "Ritardo Somma Ambata"), " 300");
    EXPECT_FALSE(Cerca(d, "Ritardo Somma Ambata")->Segnata);
    EXPECT_FALSE(Cerca(d, "Numeri pari")->Segnata);
}

TEST_F(Griglia, RecuperiLivelliLinkEPannelli) {
    // Ids 1 and 3 recover at level 1 ("A "), id 2 fails, id 4 passes.
    InForza(1, 4);
    // The states are indexed by id and then by the value the column gives: 2 even numbers and 3
    // odd ones. A recovered value does not fail its condition but adds one to the level named in
    // LivelliValori.
    t.StatiValori[1][2] = t.StatiValori[3][3] = ValoreRecupero;
    t.LivelliValori[1][2] = t.LivelliValori[3][3] = 1;
    t.StatiValori[2][1] = ValoreEscluso;
    // Level A accepts one or two recoveries, so the two above pass and a third breaks it.
    t.LivelliMin[1] = 1;
    t.LivelliMax[1] = 2;
    // Mixed level 1 takes in level 1 alone and wants 3 to 5 recoveries; with two it falls short
    // and is marked.
    t.LivelliMescolati[1][1] = 1;
    t.LivelliMescolatiMin[1] = 3;
    t.LivelliMescolatiMax[1] = 5;
    // Link 1 holds 2, 5, 6 (all failing) with range 0..1; panel 1 holds 4 and 7.
    InForza(5, 7);
    t.StatiValori[5][1] = t.StatiValori[6][2] = ValoreEscluso;
    t.LinkInUso[1] = 1;
    t.ErroriAmmessiLink[1][1] = 1;
    for (int id : {2, 5, 6}) t.CondizioniLink[1][id] = static_cast<int16_t>(id), t.LinkDellaCondizione[id] = 1;
    // This limit applies to the errors beyond each link's own range. Link 1 has 3 failures with 1
    // allowed, so 2 lie outside, above the limit of 1.
    t.ErroriTraLinkA = 1;
    // One link may be wrong, so link 1 is marked on its own row while the "Link Sbagliati" row
    // stays unmarked.
    t.LinkSbagliatiA = 1;
    t.QuadroPuntiInUso[1] = 1;
    for (int id : {4, 7}) t.CondizioniQuadroPunti[1][id] = static_cast<int16_t>(id), t.CondizioneInQuadroPunti[id] = 1;
    t.PuntiIndovinatiQuadro[0][1] = 0;
    // The panel allows up to 3 points. Its members 4 and 7 give 2 and 3, so 5 breaks the panel,
    // but one wrong panel is permitted by the next line.
    t.PuntiIndovinatiQuadro[1][1] = 3;
    t.QuadriPuntiSbagliatiA = 1;
    // 2 3 4 5 7: 2 even (recovered), even runs of 1 (failed), 3 odd
    // (recovered), odd run 2, gaps 1 1 1 2.
    Diagnosi d = D({2, 3, 4, 5, 7});
    EXPECT_FALSE(Cerca(d, "Numeri pari")->Segnata);     // recovered
    EXPECT_TRUE(Cerca(d, "Pari consecutivi")->Segnata);
    EXPECT_TRUE(Cerca(d, "Pari consecutivi")->Rossa);
    EXPECT_EQ(Valore(d, "Livello A "), " 2");
    EXPECT_FALSE(Cerca(d, "Livello A ")->Rossa);
    EXPECT_EQ(Cerca(d, "Livello A ")->Etichetta, EtichettaLivelli);
    EXPECT_EQ(Valore(d, "Livelli Mescolati N° 1"), " 2");
    EXPECT_TRUE(Cerca(d, "Livelli Mescolati N° 1")->Segnata);
    // Three failed members of link 1 (range 0..1): 3 on red, 2 outside.
    EXPECT_EQ(Valore(d, "Link N°  1"), " 3");
    EXPECT_TRUE(Cerca(d, "Link N°  1")->Segnata);
    EXPECT_EQ(Valore(d, "Errori ammessi tra tutte le Link"), " 2");
    EXPECT_TRUE(Cerca(d, "Errori ammessi tra tutte le Link")->Segnata);
    EXPECT_EQ(Valore(d, "Link Sbagliati "), " 1");
    EXPECT_FALSE(Cerca(d, "Link Sbagliati ")->Segnata);
    EXPECT_EQ(Cerca(d, "Link Sbagliati ")->Etichetta, EtichettaLink);
    // The panel gains the values of its passed members: odd run 2 + "Consecutivi 2" 3.
    EXPECT_EQ(Valore(d, "Link Punti N°  1"), " 5");
    EXPECT_TRUE(Cerca(d, "Link Punti N°  1")->Segnata);
    EXPECT_EQ(Valore(d, "Link Punti Sbagliati"), " 1");
    EXPECT_FALSE(Cerca(d, "Link Punti Sbagliati")->Segnata);
    EXPECT_EQ(Cerca(d, "Link Punti Sbagliati")->Etichetta, EtichettaQuadriPunti);

    // A third recovery ("Consecutivi Passo n" 2) breaks level A.
    InForza(8, 8);
    t.StatiValori[8][2] = ValoreRecupero;
    t.LivelliValori[8][2] = 1;
    d = D({2, 3, 4, 5, 7});
    EXPECT_EQ(Valore(d, "Livello A "), " 3");
    EXPECT_TRUE(Cerca(d, "Livello A ")->Segnata);
}

TEST_F(Griglia, ColonneFiltroELimitiUguali) {
    // Cell 0 of the flags switches on the filter columns, which have no condition id of their own.
    t.CondAttiva[0] = 1;
    // The tables must be sized before the lambda below writes to columns 1 to 5.
    t.DimensionaColonneFiltro(6);
    t.NumColonneFiltro = 5;
    // Marks the numbers of filter column c and admits every score, so a column fails only after a
    // later line excludes the score it reaches.
    auto colonna = [&](int c, std::initializer_list<int> numeri) {
        for (int n : numeri) t.NumeriColonneFiltro[c][n] = 1;
        t.PuntiColonneFiltro[c].fill(ValorePresenza);
    };
    colonna(1, {3, 5, 9, 11});
    colonna(2, {1, 2});
    colonna(3, {3, 4, 20});
    colonna(5, {3, 4, 5});  // after the empty column 4: never scored
    // Column 5 would score 3 on the next draw, and with every score excluded it would fail. The
    // "OK" below shows that scoring ended at the empty column 4.
    t.PuntiColonneFiltro[5].fill(ValoreEscluso);
    Diagnosi d = D({3, 4, 5, 9, 40});
    ASSERT_NE(Cerca(d, "Colonne filtro"), nullptr);
    EXPECT_EQ(Valore(d, "Colonne filtro"), "OK");
    EXPECT_EQ(Cerca(d, "Colonne filtro")->Etichetta, EtichettaColonneFiltro);

    // Columns 1 (3 points) and 3 (2 points) fail: the first takes the heading's row.
    t.PuntiColonneFiltro[1][3] = ValoreEscluso;
    t.PuntiColonneFiltro[3][2] = ValoreEscluso;
    // The run of hits: 3 5 9 follow one another in {3, 5, 9, 11}; with 11 in
    // place of 9 the member 9 lies between 5 and 11.
    t.ConsecutiviColonneFiltro[1] = {1, 1, 0, 1, 1, 1};
    // Column 1 scores 3 with 3, 5 and 9, column 3 scores 2 with 3 and 4. Each failed column gets
    // its own row and the plain "Colonne filtro" heading disappears.
    d = D({3, 4, 5, 9, 40});
    EXPECT_EQ(Cerca(d, "Colonne filtro"), nullptr);
    EXPECT_EQ(Valore(d, "Colonne filtro N° 1"), " 3");
    EXPECT_EQ(Valore(d, "Colonne filtro N° 3"), " 2");
    EXPECT_EQ(Cerca(d, "Colonne filtro N° 3")->Etichetta, EtichettaColonneFiltro);
    // The cells of ConsecutiviColonneFiltro are run lengths and just length 2 is refused. The run
    // 3 5 9 has length 3, so no row appears.
    EXPECT_EQ(Cerca(d, "Colonna filtro Consecutivi N° 1"), nullptr);
    // Score 3 is admitted again because 3, 5 and 11 also make three points; otherwise the score
    // would fail along with the run.
    t.PuntiColonneFiltro[1][3] = ValorePresenza;
    d = D({3, 4, 5, 11, 40});
    EXPECT_EQ(Valore(d, "Colonna filtro Consecutivi N° 1"), " 2");
    EXPECT_TRUE(Cerca(d, "Colonna filtro Consecutivi N° 1")->Segnata);
    EXPECT_EQ(Cerca(d, "Colonna filtro Consecutivi N° 1")->Etichetta, EtichettaColonneFiltro);

    // Equal points: values 0 and 2 both outside their limits; only 0 gets a row.
    t.PuntiColonneFiltro[3][2] = ValorePresenza;
    t.PuntiUgualiMax[0] = 0;  // columns 2 scores 0
    // One column scores 2, namely column 3, which is below this minimum of 3. Value 0 has already
    // failed with one column against a maximum of 0, and the row goes to that first failure.
    t.PuntiUgualiMin[2] = 3;
    d = D({3, 4, 5, 11, 40});
    EXPECT_EQ(Valore(d, "Col. Filtro Somma Punti 0"), " 1");
    EXPECT_EQ(Cerca(d, "Col. Filtro Somma Punti 2"), nullptr);
    EXPECT_EQ(Cerca(d, "Col. Filtro Somma Punti 0")->Etichetta, EtichettaColonneFiltro);
}

TEST_F(Griglia, QuadriSenzaMassimoELimitiIntatti) {
    t.QuadriAttivi[1] = 1;
    t.LogicaQuadri[1] = 1;
    t.NumColonneQuadri[1] = 1;
    // Rows are numbered from 1, so one column needs two rows, with row 0 left blank.
    t.NumeriQuadro[1].assign(2, RigaNumeri{});
    for (int n : {1, 2, 3}) t.NumeriQuadro[1][1][n] = 1;
    // The index is the number of hits: this column of the frame holds with 2 or 3. The draw with 1
    // and 2 passes, the one with just 1 gives "Errore".
    t.PresenzeQuadri[1][1] = {0, 0, 1, 1, 0, 0};
    t.IndovinateMin[1] = 1;
    t.IndovinateMax[1] = 0;  // no upper limit
    t.PuntiTraMin[1] = 2;
    t.PuntiTraMax[1] = 0;
    Diagnosi d = D({1, 2, 10, 20, 30});
    EXPECT_EQ(Valore(d, "Quadri And Or"), "OK");
    EXPECT_EQ(Cerca(d, "Quadri And Or")->Etichetta, EtichettaQuadri);
    // A zero maximum has to act as "no limit" without being replaced in the tables, since these
    // belong to the program and outlive the diagnosis.
    EXPECT_EQ(t.IndovinateMax[1], 0);
    EXPECT_EQ(t.PuntiTraMax[1], 0);
    d = D({1, 10, 20, 30, 40});
    EXPECT_EQ(Valore(d, "Quadri And Or"), "Errore");
    EXPECT_TRUE(Cerca(d, "Quadri And Or")->Segnata);
}

TEST_F(Griglia, RigheDegliIntervalli) {
    // Ritardi Vari: ranges for "Usciti" and "Ritardi" only.
    t.CondAttiva[78] = 1;
    t.CondAttiva[79] = 1;
    t.StatiDecineUnitaDiff.fill(ValorePresenza);
    for (int n = 1; n <= 50; ++n) {
        p.Archivio.UsciteNumeri[n] = 10;
        p.Archivio.RitardoAttualeNumeri[n] = n;
        p.Archivio.CicloMedioNumeri[n] = 12345;  // 1,2345
    }
    // Values are stored times 10000. Cells 1 and 2 bound the admitted range, 7 and 8 the recovery
    // range, both ends included: five numbers drawn 10 times each give 50 and still hold.
    t.IntervalliRitardiVari[0][1] = 40 * 10000;
    t.IntervalliRitardiVari[0][2] = 50 * 10000;
    t.IntervalliRitardiVari[2][7] = 0;
    t.IntervalliRitardiVari[2][8] = 10 * 10000;  // recovery only: 15 is outside
    t.IntervalliRitardiVari[1][1] = 1;
    t.IntervalliRitardiVari[1][2] = 100000;      // 6,1725 holds
    Diagnosi d = D({1, 2, 3, 4, 5});
    // Row 0, one row for each of the three measures with a range, and the row of id 79.
    ASSERT_EQ(d.Righe.size(), 5u);
    EXPECT_EQ(d.Righe[1].Didascalia, "Ritardi Vari 'Usciti'");
    EXPECT_EQ(d.Righe[1].Valore, " 50");
    EXPECT_FALSE(d.Righe[1].Segnata);
    EXPECT_EQ(d.Righe[2].Valore, " 6,1725");
    EXPECT_EQ(d.Righe[3].Didascalia, "Ritardi Vari 'Ritardi'");
    EXPECT_TRUE(d.Righe[3].Segnata);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(d.Righe[static_cast<size_t>(i)].Etichetta, 78);
    EXPECT_EQ(d.Righe[4].Didascalia, "Somma Unita+Decine Diff.");

    // No range set: no row, and the next id follows at once.
    t.IntervalliRitardiVari = {};
    d = D({1, 2, 3, 4, 5});
    ASSERT_EQ(d.Righe.size(), 2u);
    EXPECT_EQ(d.Righe[1].Didascalia, "Somma Unita+Decine Diff.");

    // Ritardo Ambi: the total and pair 1 have ranges.
    t.CondAttiva[142] = 1;
    // Five numbers form ten pairs, so a delay of 7 for each pair totals 70, one past the limit of
    // 69.
    for (auto& r : p.Archivio.RitardiAmbi) r = 7;
    t.IntervalliRitardoAmbo[0][1] = 0;
    t.IntervalliRitardoAmbo[0][2] = 69;   // total 70 fails
    t.IntervalliRitardoAmbo[1][2] = 7;    // 7 holds
    d = D({3, 11, 27, 40, 50});
    EXPECT_EQ(Valore(d, "Ritardo Totale Ambo"), " 70");
    EXPECT_TRUE(Cerca(d, "Ritardo Totale Ambo")->Segnata);
    EXPECT_EQ(Valore(d, "Ritardo Ambo N°1"), " 7");
    EXPECT_FALSE(Cerca(d, "Ritardo Ambo N°1")->Segnata);
    EXPECT_EQ(Cerca(d, "Ritardo Ambo N°1")->Etichetta, EtichettaRitardoAmbi);
    // A pair without a range gets no row, even though its delay is known.
    EXPECT_EQ(Cerca(d, "Ritardo Ambo N°2"), nullptr);
}

TEST_F(Griglia, RigheDelPicchetto) {
    t.CondAttiva[143] = 1;
    t.CondAttiva[145] = 1;
    t.StatiDistanzaTraNumeri[1].fill(ValorePresenza);
    // No row: id 143 writes nothing and id 145 follows.
    Diagnosi d = D({3, 14, 25, 36, 50});
    ASSERT_EQ(d.Righe.size(), 2u);
    EXPECT_EQ(d.Righe[1].Didascalia, "Distanza tra Casella 1 2");

    t.NumRighePicchetto = 3;
    t.NumeriRighePicchetto[1].fill(1);  // plain sum of every number: 128
    // Bounds are stored times 100: cells 0 and 5 hold the admitted range, here 100 to 150, and
    // cells 10 and 15 the recovery range used by row 3.
    t.IntervalliPicchetto[1][0] = 10000;
    t.IntervalliPicchetto[1][5] = 15000;
    t.NumeriRighePicchetto[2].fill(1);  // no range at all: fails
    t.PicchettoRiga[2] = 1;             // row 3: weight table 1
    t.NumeriRighePicchetto[3][3] = t.NumeriRighePicchetto[3][14] = 1;
    // Weights are stored times 100 too. Of the numbers chosen for row 3 the column has both, so
    // -1.25 + 0.50 gives -0.75.
    t.ValoriPicchetti[1][3] = -125;
    t.ValoriPicchetti[1][14] = 50;
    t.IntervalliPicchetto[3][10] = -100;  // recovery -1..1 holds -0,75
    t.IntervalliPicchetto[3][15] = 100;
    // The recovery of row 3 goes to level 2, shown as "Livello B". Its maximum of 1 leaves room
    // for exactly this one.
    t.LivelliPicchetto[3][1] = 2;
    t.LivelliMax[2] = 1;
    d = D({3, 14, 25, 36, 50});
    ASSERT_EQ(d.Righe.size(), 6u);
    EXPECT_EQ(d.Righe[1].Didascalia, "Somma + Somma Picchetto N° 1");
    EXPECT_EQ(d.Righe[1].Valore, " 128");
    EXPECT_FALSE(d.Righe[1].Segnata);
    EXPECT_EQ(d.Righe[2].Valore, " 128");
    EXPECT_TRUE(d.Righe[2].Segnata);
    // These values use a decimal point, unlike the comma of "Ritardi Vari", and the minus sign
    // takes the place of the leading blank.
    EXPECT_EQ(d.Righe[3].Valore, "-0.75");
    EXPECT_FALSE(d.Righe[3].Segnata);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(d.Righe[static_cast<size_t>(i)].Etichetta, EtichettaPicchetto);
    EXPECT_EQ(d.Righe[5].Didascalia, "Livello B ");
    EXPECT_EQ(d.Righe[5].Valore, " 1");
}

TEST_F(Griglia, VistaDegliErrori) {
    InForza(1, 3);
    Diagnosi d = D({1, 2, 3, 4, 5}, true);
    ASSERT_EQ(d.Righe.size(), 2u);  // row 0 and one empty row
    EXPECT_EQ(d.Righe[1].Didascalia, "");
    t.StatiValori[3][3] = ValoreEscluso;
    t.StatiValori[1][2] = ValoreEscluso;
    d = D({1, 2, 3, 4, 5}, true);
    // The count, the two failed conditions and one further row, as in the view without failures.
    // Id 2 passes and is left out, so ids 1 and 3 become neighbours.
    ASSERT_EQ(d.Righe.size(), 4u);
    EXPECT_EQ(d.Righe[1].Didascalia, "Numeri pari");
    EXPECT_EQ(d.Righe[2].Didascalia, "Numeri dispari");
    EXPECT_EQ(d.Righe[2].Etichetta, 3);
    EXPECT_TRUE(d.Righe[2].Rossa);
    // In this view a failed row is red but not marked, unlike in the full grid, so the decision
    // test below asks for the full one.
    EXPECT_FALSE(d.Righe[2].Segnata);
}

// With no fixed number, the development drops a column exactly when the
// diagnosis marks a row that decides alone: a condition in no link, a range
// row, the filter columns, the frames, a level, a mixed level, or a link or
// panel summary.
TEST_F(Griglia, LeRigheDecisiveConcordanoConLoSviluppo) {
    std::mt19937 g(40);
    // Both verdicts are counted over the 3000 columns, because agreement would prove little if
    // nearly all of them were accepted or refused.
    int rifiutate = 0, accettate = 0;
    for (int giro = 0; giro < 300; ++giro) {
        Generatore gen(g, p);
        gen.ConQuadriAndOr = giro % 3 == 0;
        gen.Genera();
        for (int n = 1; n <= 50; ++n)
            if (p.Sistema.StatoNumeri[n] == NumeroCapogioco) p.Sistema.StatoNumeri[n] = NumeroInGioco;
        // Fixed numbers must be gone before PreparaContesto reads the program. The evaluator and
        // the diagnosis would otherwise work from different settings.
        p.Sistema.NumFisse = 0;
        ContestoProve x;
        PreparaContesto(p, x);
        for (int k = 0; k < 10; ++k) {
            // Half the columns from the forecast, half from every number.
            std::vector<int> n = gen.NumeriPronostico();
            if (k % 2 == 1) {
                n.resize(50);
                for (int i = 0; i < 50; ++i) n[static_cast<size_t>(i)] = i + 1;
            }
            // Shuffling distinct numbers and taking the first five gives a column without repeats;
            // it is then sorted into ascending order. The forecast must hold at least five
            // numbers.
            std::shuffle(n.begin(), n.end(), g);
            std::array<uint8_t, 5> col{};
            for (int i = 0; i < 5; ++i) col[static_cast<size_t>(i)] = static_cast<uint8_t>(n[static_cast<size_t>(i)]);
            std::sort(col.begin(), col.end());
            const bool accetta = ValutatoreCondizioni(x).Accetta(col.data());
            p.NumeriVincenti.fill(0);
            for (uint8_t v : col) p.NumeriVincenti[v] = 1;
            const Diagnosi d = DiagnosiColonnaVincente(p, p.NumeriVincenti, false);
            // Becomes true as soon as one marked row is enough by itself to refuse the column.
            bool decisa = false;
            // Row 0 is skipped: it tells how many numbers lie in the forecast and is no condition.
            // Half the columns may contain numbers from outside it.
            for (size_t i = 1; i < d.Righe.size(); ++i) {
                const RigaDiagnosi& r = d.Righe[i];
                if (!r.Segnata) continue;
                const int e = r.Etichetta;
                // A single "Link N°" row does not decide, since a wrong link may be allowed; the
                // summary rows do. The same goes for panels. A condition inside a link counts
                // through that link, while the range rows of id 78 decide directly.
                if (e == EtichettaLink) decisa |= r.Didascalia.rfind("Link N°", 0) != 0;
                else if (e == EtichettaQuadriPunti) decisa |= r.Didascalia == "Link Punti Sbagliati";
                else if (e == EtichettaRitardoSommaAmbata) decisa |= !x.InLink[141];
                else if (e == EtichettaLivelli) decisa = true;
                else if (e >= 1 && e <= MaxIdCondizione && e != 78) decisa |= !x.InLink[static_cast<size_t>(e)];
                else decisa = true;
            }
            ASSERT_EQ(accetta, !decisa) << "giro " << giro << " colonna " << int(col[0]) << " " << int(col[1]) << " "
                                        << int(col[2]) << " " << int(col[3]) << " " << int(col[4]);
            (accetta ? accettate : rifiutate) += 1;
        }
    }
    // Guards against a generator whose tables are so loose or so strict that one verdict is hardly
    // tested.
    EXPECT_GT(accettate, 100);
    EXPECT_GT(rifiutate, 100);
}

TEST(DiagnosiVincente, EditoreDiOgniRiga) {
    // Each case gives the row's label, the editor window, the type to open it with and whether it
    // opens on the levels. The type is not always the id: 55 opens with 51 and 92 with 88, while
    // 113 opens with 3.
    const std::vector<std::tuple<int, std::string, int, bool>> casi = {
        {1, "ConBuconero", 1, false},        {3, "ConBuconero", 3, false},
        {25, "SequeleDue", 25, false},       {113, "CondizioneDue", 3, false},
        {129, "CondDecUnita", 1, false},     {150, "Condizioni4", 6, false},
        {EtichettaLivelli, "livellazione", TipoInvariato, true},
        {78, "CondRitardiVari", TipoInvariato, false},
        {EtichettaRitardoSommaAmbata, "CondizAmbata", TipoInvariato, false},
        {EtichettaRitardoAmbi, "CondizAmbo", TipoInvariato, false},
        {EtichettaPicchetto, "PicchettoSomma", TipoInvariato, false},
        {EtichettaLink, "Links", TipoInvariato, false},
        {EtichettaQuadriPunti, "LinksPunti", TipoInvariato, false},
        {EtichettaQuadri, "ColAndOr", 1, false},
        {EtichettaColonneFiltro, "ColonneFiltro", 1, false},
        {104, "CondResti", 1, false},        {55, "CondizTre", 51, false},
        {110, "CondizCifree", 110, false},   {92, "CondizCifrePerCasella", 88, false},
    };
    for (const auto& [etichetta, finestra, tipo, livelli] : casi) {
        const auto e = EditoreDellaRiga(etichetta);
        ASSERT_TRUE(e) << etichetta;
        EXPECT_EQ(e->Finestra, finestra) << etichetta;
        EXPECT_EQ(e->Tipo, tipo) << etichetta;
        EXPECT_EQ(e->Livelli, livelli) << etichetta;
    }
    // Row 0 and the empty row of id 43 have no editor, and neither do labels outside the known
    // ones.
    for (int nessuna : {0, 43, 100000, -1}) EXPECT_FALSE(EditoreDellaRiga(nessuna)) << nessuna;
}

TEST(DiagnosiVincente, RigheDellaStampaDebug) {
    // Longer than the 36 places of the caption, with the accented letter after the cut, so the
    // byte positions checked below equal character positions.
    const std::string lunga = "Errori ammessi tra tutte le Link ma più lunga";
    EXPECT_EQ(RigaStampaDebug("Pronostico", " 5"),
              "Pronostico" + std::string(26, ' ') + "   \\   " + " 5" + std::string(6, ' '));
    // A printed row has 36 places for the caption, 7 for the separator and 8 for the value. Longer
    // texts are cut, so the value loses its last two digits.
    const std::string r = RigaStampaDebug(lunga, " 123456789");
    EXPECT_EQ(r.substr(0, 36), "Errori ammessi tra tutte le Link ma ");
    EXPECT_EQ(r.substr(36, 7), "   \\   ");
    EXPECT_EQ(r.substr(r.size() - 8), " 1234567");
    // Code points, not bytes: "°" takes one place.
    EXPECT_EQ(RigaStampaDebug("Link N°  1", " 3").find('\\'), std::string("Link N°  1").size() + 26 + 3);

    Diagnosi d;
    // After caption and value come the marked flag, the red flag and the label.
    d.Righe = {{"Pronostico", " 4", false, true, 0}, {"Numeri pari", " 2", true, true, 1}, {"", "", false, false, 43},
               {"Gemelli", " 3", false, false, 12}};
    const auto tutte = RigheStampaDebug(d, false);
    // The row with an empty caption is not printed, which leaves three of the four.
    ASSERT_EQ(tutte.size(), 3u);
    EXPECT_EQ(tutte[0].substr(0, 10), "Pronostico");
    EXPECT_EQ(tutte[2].substr(0, 7), "Gemelli");
    const auto errori = RigheStampaDebug(d, true);
    // "Gemelli", neither marked nor red, drops out of the errors, while the "Pronostico" row stays
    // at the top.
    ASSERT_EQ(errori.size(), 2u);
    EXPECT_EQ(errori[1].substr(0, 11), "Numeri pari");
}
