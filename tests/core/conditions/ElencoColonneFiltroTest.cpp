// The filter-column list of the editor: its row notation, the transfers to
// and from the condition tables with their refusals, the .cac file, the text
// import, the undo snapshot, the file manager's listing and the statistics of
// one filter column.
#include <gtest/gtest.h>

#include <fstream>

#include "core/program/Programma.h"
#include "core/archive/FileArchivio.h"
#include "core/conditions/CelleConteggio.h"
#include "core/conditions/ElencoColonneFiltro.h"
#include "core/system/ColonneSviluppate.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/SupportoArchivio.h"

namespace {

uint64_t Insieme(std::initializer_list<int> numeri) {
    uint64_t m = 0;
    for (int x : numeri) m |= uint64_t{1} << x;
    return m;
}

// A filled row: numbers, admitted points, admitted consecutive values.
RigaFiltro Riga(std::initializer_list<int> numeri, std::initializer_list<int> punti,
                std::initializer_list<int> consecutivi = {}) {
    RigaFiltro r;
    r.Numeri = Insieme(numeri);
    for (int v : punti) r.Punti[static_cast<size_t>(v)] = ValorePresenza;
    for (int v : consecutivi) r.Consecutivi[static_cast<size_t>(v)] = ValorePresenza;
    return r;
}

std::vector<std::string> Righe(const std::string& testo) {
    std::vector<std::string> r;
    size_t da = 0;
    for (size_t a = testo.find("\r\n"); a != std::string::npos; a = testo.find("\r\n", da)) {
        r.push_back(testo.substr(da, a - da));
        da = a + 2;
    }
    return r;
}

}  // namespace

TEST(ElencoColonneFiltro, NotazioneDelleRighe) {
    EXPECT_EQ(TestoNumeriFiltro(Insieme({3, 17, 45})), " 3    17  45  ");
    EXPECT_EQ(TestoNumeriFiltro(0), "");
    EXPECT_EQ(LeggiTestoNumeriFiltro(" 3    17  45  "), Insieme({3, 17, 45}));
    EXPECT_EQ(LeggiTestoNumeriFiltro("3    17  45", 0), Insieme({3, 17, 45}));
    EXPECT_EQ(LeggiTestoNumeriFiltro(""), 0u);
    EXPECT_FALSE(LeggiTestoNumeriFiltro(" 61  "));    // no member above 50
    EXPECT_FALSE(LeggiTestoNumeriFiltro(" 3    x"));  // nothing but blanks after the end

    // Heights by the member count.
    const std::pair<int, int> altezze[] = {{3, 230}, {16, 230}, {17, 420}, {32, 420}, {33, 630}, {48, 630}, {49, 840}};
    for (auto [membri, altezza] : altezze) EXPECT_EQ(AltezzaRigaFiltro(membri), altezza) << membri;

    // Level codes both ways; an unknown code is none of them.
    EXPECT_EQ(SiglaLivello(0), "--");
    EXPECT_EQ(SiglaLivello(2), "B ");
    EXPECT_EQ(SiglaLivello(10), "L ");
    EXPECT_EQ(SiglaLivello(40), "VV");
    for (int l = 0; l <= 40; ++l) EXPECT_EQ(LivelloDaSigla(SiglaLivello(l)), l);
    EXPECT_EQ(LivelloDaSigla("  "), 0);
    EXPECT_FALSE(LivelloDaSigla("J"));

    RigaFiltro r = Riga({3, 17, 45}, {0, 1, 2}, {0, 1});
    r.Punti[3] = ValoreRecupero;
    r.Livelli[0][3] = 2;
    r.TestoLivelli = {true, false};
    EXPECT_EQ(TestoColonnaFiltro(r, 2), "012");
    EXPECT_EQ(TestoColonnaFiltro(r, 3), "3");
    EXPECT_EQ(TestoColonnaFiltro(r, 4), "------B ----");
    EXPECT_EQ(TestoColonnaFiltro(r, 7), "");
    EXPECT_EQ(RigaStatiCac(r), "012Z3Z01ZZZ------B ----ZZ");
}

// "OK" keeps one trailing empty column, a live recount none; gaps refuse both.
TEST(ElencoColonneFiltro, TrasferimentiAlleTabelle) {
    DomandeProva d;
    auto t = std::make_unique<TabelleCondizioni>();
    ElencoColonneFiltro e;
    for (int c = 1; c <= 4; ++c) e[c] = Riga({c, c + 1}, {1, 2});
    e[2].Punti[5] = ValorePresenza;  // a stale level on an admitted value
    e[2].Livelli[0][5] = 3;
    e[2].TestoLivelli[0] = true;

    EXPECT_EQ(CopiaGrigliaInTabelle(e, *t), 0);
    EXPECT_EQ(t->NumColonneFiltro, 4);
    EXPECT_EQ(t->NumeriColonneFiltro[3][4], 1);
    EXPECT_EQ(t->LivelliColonneFiltro[0][2][5], 0);  // no recovery on that side: levels cleared
    EXPECT_FALSE(e[2].TestoLivelli[0]);

    const auto esito = ConvalidaColonneFiltro(e, *t, d, {});
    EXPECT_TRUE(esito.Valida);
    EXPECT_EQ(t->NumColonneFiltro, 5);
    EXPECT_EQ(t->PuntiColonneFiltro.size(), 7u);
    ElencoColonneFiltro riletto;
    CompilaGriglia(riletto, *t);
    EXPECT_TRUE(riletto[5].Vuota());
    EXPECT_EQ(TestoColonnaFiltro(riletto[5], 4), "------------");
    EXPECT_EQ(TestoColonnaFiltro(riletto[5], 7), "------------");
    EXPECT_EQ(riletto[3].Numeri, e[3].Numeri);

    // Row 6 filled after the empty row 5.
    e[6] = Riga({9}, {0});
    EXPECT_EQ(CopiaGrigliaInTabelle(e, *t), 5);
    EXPECT_EQ(t->NumColonneFiltro, 5);  // untouched
    const auto buco = ConvalidaColonneFiltro(e, *t, d, {});
    EXPECT_FALSE(buco.Valida);
    EXPECT_EQ(buco.Riga, 5);
    ASSERT_TRUE(buco.Messaggio_);
    EXPECT_EQ(buco.Messaggio_->Titolo, "Colonna filtro mancante:");
    EXPECT_EQ(buco.Messaggio_->Righe[0], "Nella colonna N° 5");

    // A full list: both give 10000.
    ElencoColonneFiltro pieno;
    for (int c = 1; c <= MaxColonneFiltro; ++c) pieno[c] = Riga({c % 50 + 1}, {0});
    EXPECT_EQ(CopiaGrigliaInTabelle(pieno, *t), 0);
    EXPECT_EQ(t->NumColonneFiltro, 10000);
    EXPECT_TRUE(ConvalidaColonneFiltro(pieno, *t, d, {}).Valida);
    EXPECT_EQ(t->NumColonneFiltro, 10000);
}

TEST(ElencoColonneFiltro, ConvalidaRecuperiSenzaLivelloERigheSenzaValori) {
    auto t = std::make_unique<TabelleCondizioni>();
    ElencoColonneFiltro e;
    e[1] = Riga({1, 2}, {1});
    e[2] = Riga({3, 4}, {0});
    e[2].Consecutivi[2] = ValoreRecupero;  // no level
    e[2].Punti[4] = ValoreRecupero;        // a level given, on an unknown-code-free side
    e[2].Livelli[0][4] = 7;
    e[2].Punti[1] = ValorePresenza;
    e[2].Livelli[0][1] = 5;  // stale: not a recovery

    // "Sì": refused on that cell, the tables untouched.
    DomandeProva si;
    si.risposte = {RispostaSi};
    std::vector<std::array<int, 3>> mostrati;
    auto mostra = [&](int r, int l, int v) { mostrati.push_back({r, l, v}); };
    auto esito = ConvalidaColonneFiltro(e, *t, si, mostra);
    EXPECT_FALSE(esito.Valida);
    EXPECT_EQ(esito.Riga, 2);
    EXPECT_EQ(esito.Lato, 1);
    EXPECT_EQ(esito.Valore, 2);
    EXPECT_FALSE(esito.Messaggio_);
    EXPECT_EQ(si.chieste.at(0).Titolo, "Recupero Senza Livello:");
    EXPECT_EQ(mostrati, (std::vector<std::array<int, 3>>{{2, 1, 2}}));
    EXPECT_EQ(t->NumColonneFiltro, 0);

    // "No": stored with level 0; a non-recovery level becomes 0.
    DomandeProva no;
    no.risposte = {RispostaNo};
    esito = ConvalidaColonneFiltro(e, *t, no, mostra);
    EXPECT_TRUE(esito.Valida);
    EXPECT_EQ(t->NumColonneFiltro, 3);
    EXPECT_EQ(t->ConsecutiviColonneFiltro[2][2], ValoreRecupero);
    EXPECT_EQ(t->LivelliColonneFiltro[1][2][2], 0);
    EXPECT_EQ(t->LivelliColonneFiltro[0][2][4], 7);
    EXPECT_EQ(t->LivelliColonneFiltro[0][2][1], 0);
    EXPECT_EQ(TestoColonnaFiltro(e[2], 4), "--------G --");

    // Numbers without any value.
    e[3] = Riga({5, 6}, {});
    DomandeProva d;
    esito = ConvalidaColonneFiltro(e, *t, d, {});
    EXPECT_FALSE(esito.Valida);
    EXPECT_EQ(esito.Riga, 3);
    ASSERT_TRUE(esito.Messaggio_);
    EXPECT_EQ(esito.Messaggio_->Titolo, "Punti o consecutivi mancanti:");
    EXPECT_EQ(esito.Messaggio_->Righe[3], "conseguire nella colonna filtro N° 3");
}

TEST(ElencoColonneFiltro, EliminazioneDiUnIntervallo) {
    ElencoColonneFiltro e;
    for (int c = 1; c <= 6; ++c) e[c] = Riga({c}, {0});
    EXPECT_EQ(e.EliminaRighe(4, 2), 3);  // upwards or downwards, the same rows
    EXPECT_EQ(e.UltimaPiena(), 3);
    EXPECT_EQ(e[2].Numeri, Insieme({5}));
    EXPECT_EQ(e.EliminaRighe(100, 200), 0);  // empty rows held no numbers
    EXPECT_EQ(e.EliminaRighe(1, MaxColonneFiltro), 2);  // row 1 always stays
    EXPECT_EQ(e[1].Numeri, Insieme({1}));
    EXPECT_EQ(MessaggioEliminaColonneFiltro(7, 7).Righe[1], "Eliminare la colonne N°=  7");
    EXPECT_EQ(MessaggioEliminaColonneFiltro(9, 3).Righe[1], "Eliminare le colonne dalla=  3 Alla=  9");
}

// Saved, read back, appended; a damaged or too long file appends nothing.
TEST(ElencoColonneFiltro, FileCac) {
    CartellaProva c;
    DomandeProva d;
    ElencoColonneFiltro e;
    e[1] = Riga({3, 17, 45}, {0, 1, 2}, {0, 1});
    e[1].Punti[3] = ValoreRecupero;
    e[1].Livelli[0][3] = 2;
    e[1].TestoLivelli = {true, false};
    e[2] = Riga({1, 2, 50}, {}, {5});
    e[2].Consecutivi[4] = ValoreRecupero;
    e[2].Livelli[1][4] = 40;
    e[2].TestoLivelli = {false, true};
    e[3] = Riga({7}, {1});
    e[5] = Riga({8}, {1});  // after the empty row 4: not saved

    const auto file = c / "andor/prova.cac";
    ASSERT_EQ(SalvaFileCac(file, e), "");
    const auto righe = Righe(c.Leggi("andor/prova.cac"));
    ASSERT_EQ(righe.size(), 6u);
    EXPECT_EQ(righe[0], "3    17  45  ");
    EXPECT_EQ(righe[3], "012Z3Z01ZZZ------B ----ZZ");
    EXPECT_EQ(righe[4], "ZZ5Z4ZZZZ--------VV--");  // no points levels: four Z in a row

    // Appended after the last filled row (5): rows 6..8, the texts as saved.
    const EsitoAccoda a = AccodaFileCac(e, file, "prova.cac", d);
    EXPECT_TRUE(a.Accodato);
    EXPECT_EQ(a.Ultima, 8);
    for (int r = 1; r <= 3; ++r)
        for (int col = 1; col <= 7; ++col) EXPECT_EQ(TestoColonnaFiltro(e[r + 5], col), TestoColonnaFiltro(e[r], col));
    EXPECT_TRUE(d.chieste.empty());

    // Three lines: the second states line is missing.
    c.Scrivi("andor/tre.cac", "1    2  \r\n3    \r\n1Z\r\n");
    ElencoColonneFiltro prima = e;
    EsitoAccoda b = AccodaFileCac(e, c / "andor/tre.cac", "tre.cac", d);
    EXPECT_FALSE(b.Accodato);
    ASSERT_EQ(d.chieste.size(), 1u);
    EXPECT_EQ(d.chieste[0].Titolo, "Matrice manomessa:");
    EXPECT_EQ(d.chieste[0].Righe[2], "Eliminata = tre.cac");
    EXPECT_EQ(e.UltimaPiena(), prima.UltimaPiena());

    // A digit outside 0..5, a number above 50: damaged too.
    for (const char* testo : {"1    \r\n7ZZZZZZZ\r\n", "61  \r\n1ZZZZZZZ\r\n", "1    \r\n1ZZZ\r\n"}) {
        c.Scrivi("andor/x.cac", testo);
        EXPECT_FALSE(AccodaFileCac(e, c / "andor/x.cac", "x.cac", d).Accodato) << testo;
    }
    // One line is no column: nothing appended, the cursor to the last filled
    // row; an empty file does nothing at all.  Neither is told.
    d.chieste.clear();
    c.Scrivi("andor/uno.cac", "1    \r\n");
    const EsitoAccoda uno = AccodaFileCac(e, c / "andor/uno.cac", "uno.cac", d);
    EXPECT_EQ(uno.Ultima, 8);
    EXPECT_EQ(e.UltimaPiena(), 8);
    c.Scrivi("andor/vuoto.cac", "");
    EXPECT_FALSE(AccodaFileCac(e, c / "andor/vuoto.cac", "vuoto.cac", d).Accodato);
    EXPECT_TRUE(d.chieste.empty());

    // 6,000 columns onto 4,001 filled rows: refused before reading.
    ElencoColonneFiltro grande;
    for (int r = 1; r <= 4001; ++r) grande[r] = Riga({1}, {0});
    std::string testo;
    for (int k = 0; k < 6000; ++k) testo += "1    \r\n";
    for (int k = 0; k < 6000; ++k) testo += "0ZZZZZZ\r\n";
    c.Scrivi("andor/grande.cac", testo);
    EXPECT_FALSE(AccodaFileCac(grande, c / "andor/grande.cac", "grande.cac", d).Accodato);
    ASSERT_EQ(d.chieste.size(), 1u);
    EXPECT_EQ(d.chieste[0].Titolo, "Troppe colonne filtro: Max 10000");
    EXPECT_EQ(d.chieste[0].Righe[1], "Troppe colonne  N°= 10001");
    EXPECT_EQ(grande.UltimaPiena(), 4001);
}

TEST(ElencoColonneFiltro, ImportazioneDaTesto) {
    struct Caso {
        const char* riga;
        std::vector<int> numeri;
    };
    const Caso casi[] = {{"7 7 12 61 0 3", {7, 12, 3}},
                         {"1,2,3", {1, 2, 3}},
                         {"123", {12, 3}},
                         {"05", {5}},
                         {"nessun numero", {}}};
    for (const Caso& k : casi) EXPECT_EQ(NumeriRigaTesto(k.riga), k.numeri) << k.riga;

    CartellaProva c;
    DomandeProva d;
    ElencoColonneFiltro e;
    e[1] = Riga({1}, {0});
    c.Scrivi("quv/righe.txt", "7 7 12 61 0 3\r\n\r\n\r\n10 20\r\n");
    const EsitoAccoda a = AccodaFileTesto(e, c / "quv/righe.txt", d);
    EXPECT_TRUE(a.Accodato);
    EXPECT_EQ(a.Prima, 1);
    EXPECT_EQ(a.Ultima, 3);  // blank lines make no rows
    EXPECT_EQ(e[2].Numeri, Insieme({3, 7, 12}));
    EXPECT_FALSE(e[2].HaStati());

    // 10,000 lines onto a list holding one column: refused, even with empty lines.
    std::string testo;
    for (int k = 0; k < 10000; ++k) testo += k % 2 ? "\r\n" : "1 2\r\n";
    c.Scrivi("quv/molte.txt", testo);
    ElencoColonneFiltro una;
    una[1] = Riga({1}, {0});
    EXPECT_FALSE(AccodaFileTesto(una, c / "quv/molte.txt", d).Accodato);
    ASSERT_EQ(d.chieste.size(), 1u);
    EXPECT_EQ(d.chieste[0].Righe[1], "Troppe colonne  N°= 10001");
    c.Scrivi("quv/vuoto.txt", "");
    EXPECT_FALSE(AccodaFileTesto(una, c / "quv/vuoto.txt", d).Accodato);
    EXPECT_EQ(d.chieste.size(), 1u);  // an empty file ends silently
}

TEST(ElencoColonneFiltro, SalvataggioDelleTabelle) {
    auto t = std::make_unique<TabelleCondizioni>();
    t->DimensionaColonneFiltro(4);
    t->NumColonneFiltro = 3;
    t->CondAttiva[CondColonneFiltro] = 1;
    t->NumeriColonneFiltro[1][2] = 1;
    t->PuntiColonneFiltro[2][3] = ValoreRecupero;
    t->LivelliColonneFiltro[0][2][3] = 12;
    const std::vector<std::string> r = Righe(TestoSalvataggioFiltro(*t));
    ASSERT_EQ(r.size(), 1u + 3u * 4u + 7u * 3u);
    EXPECT_EQ(r[0], " 3 " + std::string(11, ' ') + " 1 ");
    EXPECT_EQ(r[4].substr(0, 9), " 0  1  0 ");             // column 1, numbers 1..3
    EXPECT_TRUE(r[4].ends_with(" 51  51  51  51 "));
    const std::string zona = " 0 " + std::string(11, ' ');
    EXPECT_EQ(r[8], zona + zona + zona + " 12 " + std::string(10, ' ') + zona + " 0 ");
    EXPECT_EQ(r[13 + 7 + 3], " 2  0 ");  // column 2, value 3
    EXPECT_EQ(r[13 + 6], " 6  6 ");

    CartellaProva c;
    ASSERT_EQ(ScriviSalvataggioFiltro(c / "andor/Salv.txt", *t), "");
    EXPECT_EQ(Righe(c.Leggi("andor/Salv.txt")), r);
}

TEST(ElencoColonneFiltro, FontiDelGestoreFile) {
    CartellaProva c;
    c.Scrivi("andor/Uno.CAC", "x");
    c.Scrivi("andor/due.cac", "x");
    c.Scrivi("andor/tre.car", "x");
    c.Scrivi("andor/.cac", "x");
    const auto fonti = ElencaFontiFiltro(c.Percorso(), ".cac");
    ASSERT_EQ(fonti.size(), 2u);
    EXPECT_EQ(fonti[0].Nome, "due");
    EXPECT_EQ(fonti[1].Nome, "uno");
    EXPECT_EQ(fonti[1].File, "Uno.CAC");
    EXPECT_EQ(ElencaFontiFiltro(c.Percorso(), ".car").size(), 1u);
    EXPECT_EQ(EliminaFonteFiltro(c.Percorso(), ".cac", fonti[1]), "");
    EXPECT_FALSE(std::filesystem::exists(c / "andor/Uno.CAC"));
    // A deletion that fails says why (here the name has become a folder with content).
    std::filesystem::remove(c / "andor/due.cac");
    c.Scrivi("andor/due.cac/dentro", "x");
    EXPECT_NE(EliminaFonteFiltro(c.Percorso(), ".cac", fonti[0]), "");
    EXPECT_TRUE(std::filesystem::exists(c / "andor/due.cac"));
    EXPECT_EQ(EtichettaFonte(".cna"), "Sistemi");
    EXPECT_EQ(CartellaFonte(".cna"), "quv");
}

// The measures of the filter column, the archive figures by value, the year
// table and the distribution over the store.
TEST(ElencoColonneFiltro, Statistiche) {
    struct Caso {
        uint64_t filtro;
        NumeriEstrazione estrazione;
        int punti, consecutivi;
    };
    uint64_t tutti = 0;
    for (int x = 1; x <= 50; ++x) tutti |= uint64_t{1} << x;
    const Caso casi[] = {
        {tutti, {4, 5, 6, 7, 8}, 5, 5},
        {tutti, {4, 9, 20, 33, 41}, 5, 1},  // every gap holds a member
        {Insieme({3, 7, 12, 20}), {3, 5, 7, 20, 30}, 3, 2},
        {Insieme({10, 15, 20}), {10, 20, 30, 40, 50}, 2, 1},
        {Insieme({10, 20}), {10, 20, 30, 40, 50}, 2, 2},
        {Insieme({3, 10, 20}), {3, 5, 10, 20, 40}, 3, 3},
        {Insieme({3, 10, 20}), {23, 20, 21, 22, 3}, 2, 1},
        {Insieme({3, 10, 20}), {1, 2, 4, 5, 6}, 0, 0},
        {Insieme({3, 10, 20}), {3, 0, 10, 0, 0}, 2, 2},  // a damaged line: its good numbers count
    };
    for (const Caso& k : casi) {
        const std::vector<NumeriEstrazione> e{k.estrazione};
        EXPECT_EQ(MisureFiltroArchivio(e, k.filtro, 0), std::vector<int32_t>{k.punti});
        EXPECT_EQ(MisureFiltroArchivio(e, k.filtro, 1), std::vector<int32_t>{k.consecutivi});
    }

    // An empty board over four draws: value 0 every time.
    const std::vector<NumeriEstrazione> quattro(4, NumeriEstrazione{1, 2, 3, 4, 5});
    const auto righe = StatisticheValoriDi(StatisticaColonnaFiltro(0), quattro, 4, 0);
    ASSERT_EQ(righe.size(), 6u);
    EXPECT_EQ(righe[0].Testi[ColUsciti], " 4");
    EXPECT_EQ(righe[0].Testi[ColFrequenza], "1,00");
    EXPECT_EQ(righe[0].Testi[ColRitardo], " 0");
    EXPECT_EQ(righe[0].Testi[ColCiclo], "0,00");
    EXPECT_EQ(righe[3].Testi[ColUsciti], " 0");
    EXPECT_EQ(righe[3].Testi[ColFrequenza], "0,00");
    EXPECT_EQ(righe[3].Testi[ColRitardo], " 4");
    EXPECT_EQ(righe[3].Testi[ColRitMax], " 0");

    // The year table over an archive file.
    CartellaProva c;
    Programma p(c.Percorso(), 10);
    c.Scrivi(FileArchivioInGioco, FileDaRighe({RigaProva({1, 2, 3, 4, 5}, "01-01-2020"),
                                               RigaProva({1, 9, 13, 24, 35}, "05-01-2020"),
                                               RigaProva({6, 7, 8, 9, 10}, "02-01-2021")}));
    p.Archivio.ConcorsiInGioco = 3;
    const auto anni = TabellaAnnualeArchivio(p.Cartella, p.Archivio.ConcorsiInGioco, StatisticaColonnaFiltro(Insieme({1, 2, 3})), 0, 5, false);
    ASSERT_TRUE(anni);
    ASSERT_EQ(anni->size(), 3u);
    EXPECT_EQ((*anni)[0][0], "2020");
    EXPECT_EQ((*anni)[0][2], "1");  // one draw with 1 point
    EXPECT_EQ((*anni)[0][4], "1");  // one with 3
    EXPECT_EQ((*anni)[1][1], "1");
    EXPECT_EQ((*anni)[2][0], "Media");
    EXPECT_EQ((*anni)[2][1], "0,50");

    // The store: 0 columns six zeros; 2,000,000 counted; above, nothing.
    ColonneSviluppate s;
    ASSERT_TRUE(s.Alloca(3));
    const uint8_t colonne[3][5] = {{1, 2, 3, 4, 5}, {1, 3, 10, 20, 30}, {6, 7, 8, 9, 11}};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 5; ++k) s(r + 1, k + 1) = colonne[r][k];
    EXPECT_EQ(DistribuzioneColonnaFiltro(s, 0, Insieme({1, 2}), 0), (std::array<int64_t, 6>{}));
    EXPECT_EQ(DistribuzioneColonnaFiltro(s, 3, Insieme({1, 2, 3}), 0), (std::array<int64_t, 6>{1, 0, 1, 1, 0, 0}));
    EXPECT_EQ(DistribuzioneColonnaFiltro(s, 3, Insieme({1, 2, 3}), 1), (std::array<int64_t, 6>{1, 1, 0, 1, 0, 0}));
    EXPECT_EQ(DistribuzioneColonnaFiltro(s, 3, Insieme({1, 2, 10}), 1), (std::array<int64_t, 6>{1, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(DistribuzioneColonnaFiltro(s, MaxColonneDistribuzioneFiltro, 0, 0));
    EXPECT_FALSE(DistribuzioneColonnaFiltro(s, MaxColonneDistribuzioneFiltro + 1, 0, 0));
}
