#include <gtest/gtest.h>

#include "core/program/Programma.h"
#include "core/program/ProcedureArchivio.h"
#include "core/archive/EditorArchivio.h"
#include "core/archive/FileArchivio.h"
#include "core/app/TestoFile.h"
#include "core/app/Avvisi.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/SupportoArchivio.h"

namespace {

NuovaEstrazione Estrazione(std::array<std::string, 5> numeri, std::array<std::string, 2> euro = {"3", "7"},
                           std::string giorno = "16", std::string mese = "6", std::string anno = "2016") {
    NuovaEstrazione e;
    e.Giorno = std::move(giorno);
    e.Mese = std::move(mese);
    e.Anno = std::move(anno);
    e.Numeri = std::move(numeri);
    e.EuroNumeri = std::move(euro);
    return e;
}

std::vector<std::string> Master(const Programma& p) {
    std::vector<std::string> r;
    LeggiRigheFile(p.Percorso(FileArchivioColonneVincenti), r);
    return r;
}

}  // namespace

TEST(EditorArchivio, LeUltime4500RigheESalvataggioConLeRighePrima) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    DomandeProva domande;
    const std::vector<std::string> master = ArchivioProva(4600);
    c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(master));
    ArchivioEditor a = CaricaArchivioEditor(p);
    ASSERT_EQ(a.Righe.size(), 4500u);
    EXPECT_EQ(a.RighePrima, 100);
    EXPECT_EQ(a.RigaPrimaDellaGriglia, master[99]);
    EXPECT_EQ(a.Righe.front().Originale, master[100]);
    EXPECT_EQ(a.Righe.back().Cella(1), master.back().substr(0, 14));
    EXPECT_EQ(a.Righe.back().Cella(0), master.back().substr(18, 10));
    EXPECT_EQ(a.Righe.back().Cella(4), "0        12.345.678,90 ");
    EXPECT_EQ(a.Anomalie.Totale, 0);

    NuovaEstrazione e = Estrazione({"1", "2", "3", "10", "20"}, {"11", "2"});
    e.Vincitori = "3";
    e.Montepremi = "0012345678";
    ASSERT_TRUE(ControllaNuovaEstrazione(e));
    AggiungiEstrazione(a, e);
    EXPECT_EQ(a.Righe.back().Cella(4), "3        12.345.678    ");
    ASSERT_EQ(SalvaArchivio(p, domande, a), "");
    std::vector<std::string> attese = master;
    attese.push_back("01-02-03-10-20110216-06-2016   3   12.345.678");
    EXPECT_EQ(Master(p), attese);
    EXPECT_FALSE(std::filesystem::exists(c / FileArchivioCopia));
    EXPECT_NE(c.Leggi("quv/archivio.sse").find(" 4601 "), std::string::npos);

    // A master whose lines before the grid changed under the window is left alone.
    ArchivioEditor d = CaricaArchivioEditor(p);
    c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(ArchivioProva(50)));
    EXPECT_NE(SalvaArchivio(p, domande, d), "");
    EXPECT_EQ(Master(p).size(), 50u);

    // Deleting every row keeps only the lines before the grid.
    c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(attese));
    ArchivioEditor b = CaricaArchivioEditor(p);
    b.Righe.clear();
    ASSERT_EQ(SalvaArchivio(p, domande, b), "");
    EXPECT_EQ(Master(p), std::vector<std::string>(attese.begin(), attese.begin() + 101));
}

TEST(EditorArchivio, RegoleDellAggiunta) {
    struct Caso {
        NuovaEstrazione e;
        bool accettata;
    };
    const Caso casi[] = {
        {Estrazione({"3", "10", "20", "30", "40"}), true},
        {Estrazione({"3", "10", "20", "30", "40"}, {"3", "7"}, "31", "2"), true},  // only the shape of the date
        {Estrazione({"3", "10", "20", "30", "40"}, {"3", "7"}, "16", "6", "999"), false},
        {Estrazione({"3", "10", "20", "30", "40"}, {"5", "5"}), false},
        {Estrazione({"3", "3", "10", "20", "30"}), false},
        {Estrazione({"10", "3", "20", "30", "40"}), false},
        {Estrazione({"3", "10", "20", "30", "51"}), false},
        {Estrazione({"3", "10", "20", "30", "40"}, {"13", "7"}), false},
        {Estrazione({"3", "10", "20", "30", "40"}, {"3", "7"}, "0"), false},
        {Estrazione({"3", "10", "20", "30", "40"}, {"3", "7"}, "16", "13"), false},
        {Estrazione({"", "10", "20", "30", "40"}), false},
    };
    for (size_t i = 0; i < std::size(casi); ++i)
        EXPECT_EQ(ControllaNuovaEstrazione(casi[i].e), casi[i].accettata) << "caso " << i;

    // Winners above 9 become "0" without refusing the draw; empty boxes give "0" and no prize pool.
    NuovaEstrazione e = Estrazione({"3", "10", "20", "30", "40"});
    e.Vincitori = "12";
    bool azzerati = false;
    EXPECT_TRUE(ControllaNuovaEstrazione(e, &azzerati));
    EXPECT_TRUE(azzerati);
    ArchivioEditor a = CaricaArchivioEditor(std::vector<std::string>{});
    AggiungiEstrazione(a, e);
    EXPECT_EQ(a.Righe.back().Cella(4), "0" + std::string(22, ' '));
    EXPECT_EQ(RigheSalvate(a).back(), "03-10-20-30-40030716-06-2016   0");
    EXPECT_EQ(MontepremiConSeparatori("1234"), "1.234");
    EXPECT_EQ(MontepremiConSeparatori(""), "");
}

// A number typed in two boxes is what the refusal names, whatever the order
// of the boxes; the checks before the numbers still come first, and a draw
// refused for another reason names no number.
TEST(EditorArchivio, NumeroRipetutoNominato) {
    struct Caso {
        NuovaEstrazione e;
        int32_t ripetuto;
    };
    const Caso casi[] = {
        {Estrazione({"05", "05", "10", "20", "30"}), 5},
        {Estrazione({"3", "10", "20", "30", "30"}), 30},
        {Estrazione({"20", "3", "10", "3", "30"}), 3},                    // out of order as well
        {Estrazione({"10", "3", "20", "30", "40"}), 0},                   // only out of order
        {Estrazione({"5", "5", "10", "20", "51"}), 0},                    // a number beyond 50 first
        {Estrazione({"5", "5", "10", "20", "30"}, {"4", "4"}), 0},        // the EuroNumeri first
        {Estrazione({"5", "5", "10", "20", "30"}, {"3", "7"}, "32"), 0},  // the date first
        {Estrazione({"3", "10", "20", "30", "40"}), 0},
    };
    for (const Caso& c : casi) {
        int32_t ripetuto = -1;
        const bool accettata = ControllaNuovaEstrazione(c.e, nullptr, &ripetuto);
        if (c.ripetuto != 0) {
            EXPECT_FALSE(accettata);
        }
        EXPECT_EQ(ripetuto, c.ripetuto) << c.e.Numeri[0] << " " << c.e.Numeri[1] << " " << c.e.Numeri[4];
    }
    const Messaggio m = MessaggioEstrazioneRifiutata(5);
    EXPECT_EQ(m.Titolo, "Informazione:");
    EXPECT_EQ(m.Righe[0], "Numero ripetuto: il 05 è inserito due volte.");
    EXPECT_EQ(MessaggioEstrazioneRifiutata(0).Righe[0], "Inserire nel campo data la data = Es. 16  6  2016");
}

// The prize pool keeps the amount typed: ten million stays ten million, cents
// and all, and the line reads as the master's own lines do.
TEST(EditorArchivio, MontepremiComeScritto) {
    NuovaEstrazione e = Estrazione({"3", "10", "20", "30", "40"});
    e.Montepremi = "10.000.000,00";
    ArchivioEditor a = CaricaArchivioEditor(std::vector<std::string>{});
    AggiungiEstrazione(a, e);
    EXPECT_EQ(a.Righe.back().Cella(4), "0        10.000.000,00 ");
    EXPECT_EQ(RigheSalvate(a).back(), "03-10-20-30-40030716-06-2016   0   10.000.000,00");
    EXPECT_EQ(RigheSalvate(a).back().size(), 48u);
    const std::pair<const char*, const char*> casi[] = {
        {"1234,5", "1.234,50"}, {" 9.876.543 ", "9.876.543"}, {"000", "0"}, {"abc", ""}};
    for (const auto& [scritto, tenuto] : casi) EXPECT_EQ(MontepremiConSeparatori(scritto), tenuto) << scritto;
}

TEST(EditorArchivio, MisureDellEstrazione) {
    std::array<int32_t, 51> ritardi{};
    ritardi[1] = 4;
    ritardi[20] = 3;
    const auto m = CalcolaMisureEstrazione({1, 2, 3, 10, 20}, ritardi);
    auto v = [&m](int colonna) { return m[static_cast<size_t>(colonna - PrimaColonnaMisure)]; };
    const std::vector<std::pair<int, int>> attese = {
        {5, 7},   {6, 10},  {7, 2},   {8, 3},   {9, 3},   {10, 0},  {11, 1},  {12, 2},  {13, 1},  {14, 2},
        {15, 1},  {16, 10}, {17, 19}, {18, 1},  {19, 5},  {20, 1},  {21, 3},  {22, 3},  {23, 1},  {24, 3},
        {25, 3},  {26, 2},  {27, 1},  {28, 3},  {29, 4},  {30, 3},  {31, 2},  {32, 0},  {33, 0},  {34, 2},
        {35, 2},  {36, 2},  {37, 1},  {38, 0},  {43, 0},  {44, 2},  {45, 1},  {46, 1},  {47, 2},  {48, 0},
        {49, 1},  {50, 0},  {51, 36}, {52, 32}, {53, 4},  {54, 7},  {55, 3},  {56, 6},  {57, 9},  {58, 3},
        {59, 4},  {60, 7},  {61, 2},  {62, 2},  {63, 3},  {64, 3}};
    for (const auto& [colonna, valore] : attese) EXPECT_EQ(v(colonna), valore) << IntestazioniEditor[colonna];
    // A digit written six times shows 5.
    EXPECT_EQ(CalcolaMisureEstrazione({1, 10, 11, 21, 31}, {})[35 - PrimaColonnaMisure], 5);
    // "Ponte" counts every gap of 2; "Ponte P.n" the bridges that share no
    // number, as the condition of the same name: 2-4 and 6-8 in a chain of three.
    struct Ponti {
        std::array<uint8_t, 5> estrazione;
        int ponte, passoN;
    };
    for (const Ponti& c : {Ponti{{2, 4, 6, 8, 20}, 3, 2}, Ponti{{1, 3, 10, 12, 40}, 2, 2}, Ponti{{1, 3, 5, 7, 9}, 4, 2},
                           Ponti{{1, 3, 5, 20, 30}, 2, 1}, Ponti{{1, 2, 3, 10, 20}, 0, 0}}) {
        const auto p = CalcolaMisureEstrazione(c.estrazione, {});
        EXPECT_EQ(p[32 - PrimaColonnaMisure], c.ponte) << int(c.estrazione[0]) << "-" << int(c.estrazione[1]);
        EXPECT_EQ(p[33 - PrimaColonnaMisure], c.passoN) << int(c.estrazione[0]) << "-" << int(c.estrazione[1]);
    }
}

TEST(EditorArchivio, ArchivioVuotoERigheDanneggiate) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    DomandeProva domande;
    // A missing master: the typed draws become the archive.
    ArchivioEditor a = CaricaArchivioEditor(p);
    EXPECT_TRUE(a.Righe.empty());
    AggiungiEstrazione(a, Estrazione({"3", "10", "20", "30", "40"}));
    ASSERT_EQ(SalvaArchivio(p, domande, a), "");
    EXPECT_EQ(Master(p), std::vector<std::string>{"03-10-20-30-40030716-06-2016   0"});

    // A damaged line keeps its row, unmeasured, and comes back byte for byte;
    // the rows after it still load and keep counting delays.
    std::vector<std::string> master = ArchivioProva(6);
    const std::string danneggiata = "01-xx-46-99-50  ;; riga rovinata";
    master.insert(master.begin() + 3, danneggiata);
    const std::string byte = FileDaRighe(master);
    c.Scrivi(FileArchivioColonneVincenti, byte);
    ArchivioEditor b = CaricaArchivioEditor(p);
    ASSERT_EQ(b.Righe.size(), 7u);
    EXPECT_FALSE(b.Righe[3].Misurata);
    EXPECT_EQ(b.Righe[3].Cella(51), "");
    EXPECT_TRUE(b.Righe[4].Misurata);
    EXPECT_EQ(b.Anomalie.Totale, 1);
    EXPECT_EQ(b.Anomalie.Righe.at(0).Riga, 4);
    ASSERT_EQ(SalvaArchivio(p, domande, b), "");
    EXPECT_EQ(c.Leggi(FileArchivioColonneVincenti), byte);
    // The damaged line counts as a draw: 41 and 47, missing from it, are 1
    // late; 46 and 50, read in it, are not; 4 was never drawn.
    EXPECT_EQ(b.Righe[4].Misure[54 - PrimaColonnaMisure], 4 + 1 + 0 + 1 + 0);
}

// A draw written twice is named at load, the first row repeating the line
// before the grid as well; it is measured as the draw it is.
TEST(EditorArchivio, RigaCheRipeteLaPrecedente) {
    std::vector<std::string> master = ArchivioProva(MaxRigheEditor + 1);
    master.insert(master.begin() + 3, master[2]);                    // lines 3 and 4; the grid starts at line 4
    master.push_back(master.back().substr(0, 28) + "   1   5.000");  // the same draw, another prize pool
    const ArchivioEditor a = CaricaArchivioEditor(master);
    ASSERT_EQ(a.RighePrima, 3);
    ASSERT_EQ(a.Anomalie.Totale, 2);
    EXPECT_EQ(a.Anomalie.Righe[0].Riga, 4);
    EXPECT_EQ(a.Anomalie.Righe[0].Motivo, MotivoRigaRipetuta(3));
    EXPECT_EQ(a.Anomalie.Righe[1].Riga, MaxRigheEditor + 3);
    EXPECT_EQ(a.Anomalie.Righe[1].Motivo, MotivoRigaRipetuta(MaxRigheEditor + 2));
    EXPECT_TRUE(a.Righe.front().Misurata);
    EXPECT_TRUE(a.Righe.back().Misurata);
    EXPECT_EQ(RigheSalvate(a).back(), master.back());
}

TEST(EditorArchivio, PannelliSullaSelezione) {
    // Draws 1..30 of the made-up archive: numbers i+1, 41, 46, 47, 50.
    ArchivioEditor a = CaricaArchivioEditor(ArchivioProva(30));
    // With one row selected, every row; rows 10..20 give n = 11.
    PannelloEditor tutti = CalcolaPannello(a, 1, 5, 5);
    EXPECT_EQ(tutti.Righe, 30);
    ASSERT_EQ(tutti.Figure.size(), 50u);
    EXPECT_EQ(tutti.Figure[46 - 1].Usciti, 30);
    EXPECT_EQ(tutti.Figure[46 - 1].Ritardo, 0);
    EXPECT_EQ(tutti.Figure[40 - 1].Usciti, 0);
    EXPECT_EQ(tutti.Figure[40 - 1].Ritardo, 30);  // never drawn: Ritardo = n, Frequenza and Ciclo 0
    EXPECT_EQ(tutti.Figure[40 - 1].Ciclo, 0);
    PannelloEditor parte = CalcolaPannello(a, 14, 19, 9);
    EXPECT_EQ(parte.Righe, 11);
    EXPECT_TRUE(parte.ConIstogramma);
    EXPECT_EQ(parte.Istogramma[0] + parte.Istogramma[1] + parte.Istogramma[2] + parte.Istogramma[3] +
                  parte.Istogramma[4] + parte.Istogramma[5],
              11);
    EXPECT_EQ(CalcolaPannello(a, 0, 0, 0).Tipo, PannelloNascosto);
    EXPECT_EQ(CalcolaPannello(a, 2, 0, 0).Tipo, PannelloValori);

    // "Somma ritardi" above 252 gets its own rows: the sums panel grows.
    std::vector<std::string> lunghe = ArchivioProva(1);
    for (int i = 0; i < 200; ++i) lunghe.push_back(RigaMasterNumero(1));
    lunghe.push_back(RigaMasterNumero(80));  // 01 again, after 200 draws without it
    ArchivioEditor b = CaricaArchivioEditor(lunghe);
    int32_t massimo = 0;
    for (const RigaEditor& r : b.Righe) massimo = std::max(massimo, r.Misure[54 - PrimaColonnaMisure]);
    ASSERT_GT(massimo, 252);
    PannelloEditor somme = CalcolaPannello(b, 54, 0, 0);
    EXPECT_EQ(somme.Tipo, PannelloSomme);
    ASSERT_EQ(somme.Figure.size(), static_cast<size_t>(massimo) + 1);
    EXPECT_EQ(somme.Figure[static_cast<size_t>(massimo)].Usciti, 1);
    EXPECT_EQ(somme.Figure[static_cast<size_t>(massimo)].Ritardo, 0);

    EXPECT_EQ(AltezzeIstogramma({0, 5, 10, 0, 0, 0}), (std::array<int32_t, 6>{0, 550, 1100, 0, 0, 0}));
    EXPECT_EQ(AltezzeIstogramma({}), (std::array<int32_t, 6>{}));
}

TEST(EditorArchivio, EsportazionePerLaPubblicazione) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    const std::vector<std::string> master = ArchivioProva(2000);
    c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(master));
    const auto cartella = CartellaPubblicazione(c / "Documenti");
    EXPECT_EQ(cartella.filename(), "quintastella-pubblicazione");
    ASSERT_EQ(EsportaPubblicazione(p, cartella, "17-12-2026"), "");
    EXPECT_EQ(c.Leggi("Documenti/quintastella-pubblicazione/archivio.txt"),
              FileDaRighe(std::vector<std::string>(master.begin() + 1970, master.end())));
    c.Scrivi("Documenti/quintastella-pubblicazione/versione.txt", "99\r\n1\r\nNuove estrazioni, buona fortuna\r\nx\r\n");
    ASSERT_EQ(EsportaPubblicazione(p, cartella, "18-12-2026"), "");
    EXPECT_EQ(c.Leggi("Documenti/quintastella-pubblicazione/versione.txt"),
              "100\r\n2000\r\nNuove estrazioni, buona fortuna\r\n18-12-2026\r\n");
}

// The two files of the publication go together: when either cannot be
// written (the version file on a full disk) or a step of their replacement
// fails, the export says so and the previous pair stays whole; an export
// that says it succeeded left the new pair.  Nothing stays aside after the
// next export.
TEST(EditorArchivio, EsportazionePerLaPubblicazioneTuttaONiente) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(ArchivioProva(2000)));
    const auto cartella = CartellaPubblicazione(c / "Documenti");
    ASSERT_EQ(EsportaPubblicazione(p, cartella, "17-12-2026"), "");
    const std::string archivioPrima = c.Leggi("Documenti/quintastella-pubblicazione/archivio.txt");
    const std::string versionePrima = c.Leggi("Documenti/quintastella-pubblicazione/versione.txt");
    c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(ArchivioProva(2010)));
    auto pubblicati = [&] {
        return std::pair(c.Leggi("Documenti/quintastella-pubblicazione/archivio.txt"),
                         c.Leggi("Documenti/quintastella-pubblicazione/versione.txt"));
    };
    auto nienteAParte = [&] {
        for (const auto& f : std::filesystem::directory_iterator(cartella))
            if (f.path().filename().string()[0] == '~') return false;
        return true;
    };

    Sostituzione::ApriPerProva = [](const std::filesystem::path& f) -> std::FILE* {
        return f.filename() == "~versione.txt.nuovo" ? std::fopen("/dev/full", "wb") : nullptr;
    };
    EXPECT_EQ(EsportaPubblicazione(p, cartella, "18-12-2026"),
              MessaggioFileNonScritto(cartella / "versione.txt", "disco pieno"));
    Sostituzione::ApriPerProva = nullptr;
    EXPECT_EQ(pubblicati(), std::pair(archivioPrima, versionePrima));
    EXPECT_TRUE(nienteAParte());

    static int passoFallito;
    for (passoFallito = 1;; ++passoFallito) {
        ASSERT_LT(passoFallito, 20) << "the replacement never ends";
        static bool fallito;
        fallito = false;
        Sostituzione::PrimaDelPasso = [](int passo) {
            fallito = fallito || passo == passoFallito;
            return passo == passoFallito ? EACCES : 0;
        };
        const std::string errore = EsportaPubblicazione(p, cartella, "18-12-2026");
        Sostituzione::PrimaDelPasso = nullptr;
        const auto dopo = pubblicati();
        if (errore.empty()) {
            EXPECT_NE(dopo.first, archivioPrima) << "passo " << passoFallito;
            EXPECT_EQ(dopo.second, "100\r\n2010\r\n\r\n18-12-2026\r\n") << "passo " << passoFallito;
        } else {
            EXPECT_EQ(dopo, std::pair(archivioPrima, versionePrima)) << "passo " << passoFallito << ": " << errore;
            EXPECT_TRUE(nienteAParte()) << "passo " << passoFallito;
        }
        // Back to the previous pair for the next step, by an export of it.
        c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(ArchivioProva(2000)));
        ASSERT_EQ(EsportaPubblicazione(p, cartella, "17-12-2026"), "");
        EXPECT_EQ(pubblicati(), std::pair(archivioPrima, versionePrima)) << "passo " << passoFallito;
        EXPECT_TRUE(nienteAParte()) << "passo " << passoFallito;
        c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(ArchivioProva(2010)));
        if (!fallito) break;
    }
}
