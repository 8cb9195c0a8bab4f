/*
 * Checks the number pyramid: its board of cells and grid of numbers, the text file it is kept in,
 * the picture list, and the loading of a reduced design's columns onto its numbers. Boards are
 * built with Forma and then changed step by step, so the checks in a test depend on the steps
 * before them. NumeriScelti marks a number 0 for out, 1 for chosen and 2 for fixed, and the cells
 * take up a change of these marks when DisponiNumeri runs. Tests that need files work in a
 * CartellaProva folder.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureStampa.h"
#include "core/app/Importi.h"
#include "core/app/TestoFile.h"
#include "core/ticketoffice/ColonnePiramide.h"
#include "core/ticketoffice/FilePiramide.h"
#include "core/ticketoffice/Immagini.h"
#include "core/ticketoffice/Piramide.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"

namespace {

// A shape of the given cells, the numbers chosen (fixed ones among them) and
// placed.
Piramide Forma(std::initializer_list<int> celle, std::initializer_list<int> numeri = {},
               std::initializer_list<int> fisse = {}) {
    // On a new pyramid each click opens a cell, so a cell listed twice would be closed again. The
    // fixed numbers are marked after the chosen ones, so a number in both lists ends up fixed. The
    // placing comes last because it needs both the cells and the marks.
    Piramide p;
    for (int k : celle) CliccaCellaPiramide(p, k);
    for (int n : numeri) p.NumeriScelti[n] = 1;
    for (int n : fisse) p.NumeriScelti[n] = 2;
    DisponiNumeri(p);
    return p;
}

// Splits at CRLF. The final terminator adds no line, but a terminated blank line is kept: "a\r\n"
// gives one line, "a\r\n\r\n" gives "a" and "". Without a final terminator the rest of the text is
// the last line, as substr clamps the oversized length.
std::vector<std::string> Righe(const std::string& byte) {
    std::vector<std::string> r;
    size_t inizio = 0;
    while (inizio < byte.size()) {
        const size_t fine = byte.find("\r\n", inizio);
        r.push_back(byte.substr(inizio, fine - inizio));
        if (fine == std::string::npos) break;
        inizio = fine + 2;
    }
    return r;
}

}  // namespace

TEST(Piramide, PosizionaNumeriInOrdineEColoraLeFisse) {
    // The order of the lists does not matter: 3, 17 and 40 go in ascending order into cells 5, 14
    // and 23, so the fixed 17 lands in the middle.
    Piramide p = Forma({5, 14, 23}, {3, 40}, {17});
    EXPECT_EQ(p.Celle[5].Testo, "3");
    EXPECT_EQ(p.Celle[14].Testo, "17");
    EXPECT_EQ(p.Celle[23].Testo, "40");
    EXPECT_EQ(p.Celle[5].Colore, p.ColoreNumeri);
    EXPECT_EQ(p.Celle[14].Colore, ColoreNumeroFisso);
    EXPECT_EQ(p.Celle[23].Colore, p.ColoreNumeri);
    EXPECT_EQ(p.Celle[14].Stato, CasellaFissa);
    EXPECT_TRUE(ConteggiPiramideUguali(p));

    // The fixed number moves to another cell: the cell it left is a plain
    // shape cell again, so the counts of "Inserisci" and of the file agree.
    p.NumeriScelti[17] = 0;
    p.NumeriScelti[1] = 2;
    // Now 1, 3 and 40 fill the cells: the fixed 1 comes first and cell 14 takes the plain 3.
    DisponiNumeri(p);
    EXPECT_EQ(p.Celle[5].Testo, "1");
    EXPECT_EQ(p.Celle[5].Stato, CasellaFissa);
    EXPECT_EQ(p.Celle[14].Stato, CasellaForma);
    EXPECT_EQ(p.Celle[14].Colore, p.ColoreNumeri);
    EXPECT_EQ(ContaCaselleInStato(p, CasellaFissa), 1);

    // Fewer numbers than cells: the last cell empties and is no longer fixed.
    p.NumeriScelti[40] = 0;
    p.NumeriScelti[1] = 0;
    p.NumeriScelti[45] = 2;
    // Only 3 and 45 are left for three cells: cell 5 takes 3, cell 14 the fixed 45, and cell 23
    // shows "0", the text of a cell without a number.
    DisponiNumeri(p);
    EXPECT_EQ(p.Celle[23].Testo, "0");
    EXPECT_EQ(p.Celle[23].Stato, CasellaForma);

    // More numbers than cells: the placing stops at the last cell.
    Piramide q = Forma({1}, {4, 9});
    EXPECT_EQ(q.Celle[1].Testo, "4");
    EXPECT_EQ(ContaCaselle(Forma({})), 0);
}

TEST(Piramide, CellaCliccataEsceDallaFormaSubito) {
    Piramide p = Forma({1, 2, 3}, {7, 8, 9});
    // A click on an open cell closes it and resets its state, text and colour at once, but the
    // other numbers do not move up: 9 stays in cell 3 although two cells now face three numbers.
    CliccaCellaPiramide(p, 2);
    EXPECT_EQ(p.Celle[2].Stato, CasellaFuori);
    EXPECT_EQ(p.Celle[2].Testo, "0");
    EXPECT_EQ(p.Celle[2].Colore, ColoreFuoriForma);
    EXPECT_EQ(p.Celle[3].Testo, "9");  // until the next placing
    EXPECT_EQ(ContaCaselle(p), 2);
}

TEST(Piramide, RigheSpostateDiMezzaCella) {
    Piramide p;
    EXPECT_NEAR(p.Celle[10].Sinistra, 8.47, 0.005);
    SpostaRigaPiramide(p, 2);
    // A row has nine cells, so row 2 is cells 10 to 18 and k - 9 is the place in the row, 1 to 9.
    // The move is 6.5 to the left: 8.47 becomes 1.97.
    for (int k = 10; k <= 18; ++k) EXPECT_NEAR(p.Celle[k].Sinistra, SinistraCasaPiramide(k - 9) - 6.5, 1e-9);
    EXPECT_NEAR(p.Celle[10].Sinistra, 1.97, 0.005);
    EXPECT_EQ(p.Celle[1].Sinistra, SinistraCasaPiramide(1));  // other rows stay
    // A second call on the same row brings it back. The comparison is exact, so no rounding may be
    // left over from the way out and back.
    SpostaRigaPiramide(p, 2);
    for (int k = 10; k <= 18; ++k) EXPECT_EQ(p.Celle[k].Sinistra, SinistraCasaPiramide(k - 9));

    // A new workspace brings moved rows home and empties board and grid.
    p = Forma({1, 40}, {5, 6});
    SpostaRigaPiramide(p, 1);
    SpostaRigaPiramide(p, 9);
    // The share count is set to something other than its default to show that the reset leaves it
    // alone.
    p.Quote = 4;
    AzzeraPiramide(p);
    for (int k = 1; k <= CellePiramide; ++k) {
        EXPECT_EQ(p.Celle[k].Sinistra, SinistraCasaPiramide(PostoCella(k))) << k;
        EXPECT_EQ(p.Celle[k].Stato, CasellaFuori);
        EXPECT_EQ(p.Celle[k].Testo, "0");
    }
    EXPECT_EQ(ContaNumeriScelti(p, 0), 50);
    EXPECT_EQ(p.Quote, 4);
}

TEST(Piramide, AzioniDellaGrigliaNumeri) {
    // Without any open cell there is nothing to choose numbers for: the call returns false and the
    // mark stays 0.
    Piramide vuota;
    EXPECT_FALSE(CambiaStatoNumero(vuota, 5, AzioneInverti));
    EXPECT_EQ(vuota.NumeriScelti[5], 0);

    Piramide p = Forma({1, 2, 3, 4, 5});
    struct Caso {
        int n;
        int32_t azione;
        int32_t atteso;
    };
    // The cases share one board and run in order. With 3, 4 and 5 fixed the limit of three is
    // reached, so 6 cannot be fixed by mouse or key, and a second mouse fix on 5 takes it out.
    // Once 5 and 6 are in play, the numbers 2 to 6 match the five cells and 7 is refused. A mouse
    // fix on 2, already in play, puts it out instead of fixing it.
    const Caso casi[] = {
        {1, AzioneInverti, 1},       {1, AzioneInverti, 0},       {2, AzioneInGioco, 1},
        {3, AzioneFissaMouse, 2},    {4, AzioneFissaTastiera, 2}, {5, AzioneFissaMouse, 2},
        {6, AzioneFissaTastiera, 0}, {6, AzioneFissaMouse, 0},    {5, AzioneFissaMouse, 0},  // fourth fixed refused
        {5, AzioneInGioco, 1},       {6, AzioneInGioco, 1},       {7, AzioneInverti, 0},  // shape full
        {7, AzioneInGioco, 0},
        {2, AzioneFissaMouse, 0},    {3, AzioneTogli, 0},
    };
    for (const Caso& c : casi) {
        // True means that the grid accepts gestures, not that the mark changed: it also comes back
        // for the refused ones, so the mark is checked separately.
        EXPECT_TRUE(CambiaStatoNumero(p, c.n, c.azione));
        EXPECT_EQ(p.NumeriScelti[c.n], c.atteso) << c.n << " " << c.azione;
    }
    // The key is given by its character code, 8 being Backspace; -1 stands for a key without an
    // action.
    EXPECT_EQ(AzioneTastoNumero('f'), AzioneFissaTastiera);
    EXPECT_EQ(AzioneTastoNumero(8), AzioneTogli);
    EXPECT_EQ(AzioneTastoNumero('+'), AzioneInGioco);
    EXPECT_EQ(AzioneTastoNumero('x'), -1);
}

TEST(Piramide, VociDellElencoRidotti) {
    struct Caso {
        const char* nome;
        const char* descrizione;
        int32_t colonne;
        const char* codice;
    };
    // The two digits after G make the guarantee text: G35 reads '3' con 5 N°. The column count
    // follows the code after any number of blanks, so "   345" is 345.
    const Caso casi[] = {
        {"R5N08F0G35V01 2", "Gar.di 1   '3' con 5 N°", 2, "R5N08F0G35V01"},
        {"O5N12F1G44V12   345", "Gar.di 12 '4' con 4 N° ", 345, "O5N12F1G44V12"},
    };
    // One function builds the entry and the other takes it apart, so a change to the entry's
    // layout has to be made in both.
    for (const Caso& c : casi) {
        const std::string voce = VoceRidottoPiramide(c.nome);
        const DatiVoceRidotto d = LeggiVoceRidotto(voce);
        EXPECT_EQ(d.Descrizione, c.descrizione) << voce;
        EXPECT_EQ(d.Colonne, c.colonne) << voce;
        EXPECT_EQ(d.Codice, c.codice) << voce;
    }
    EXPECT_EQ(LeggiVoceRidotto(VoceNessunRidotto).Colonne, 0);

    const std::vector<std::string> nomi = {"R5N08F0G35V01 2", "R4N08F0G34V01 7", "R5N08F1G35V01 3",
                                           "R5N09F0G35V01 4", "",               "O5N08F0G44V02 9"};
    // For 8 numbers and 0 fixed the name must carry N08F0. The R4 name is dropped although it
    // does, the F1, N09 and empty names because they do not. The order of the names is kept.
    const auto voci = ElencaRidottiForma(nomi, 8, 0);
    ASSERT_EQ(voci.size(), 2u);
    EXPECT_EQ(LeggiVoceRidotto(voci[0]).Codice, "R5N08F0G35V01");
    EXPECT_EQ(LeggiVoceRidotto(voci[1]).Codice, "O5N08F0G44V02");
}

TEST(Piramide, CostoDiUnaQuota) {
    EXPECT_EQ(TestoCostoQuota(100000, 3), "3,33");
    EXPECT_EQ(TestoCostoQuota(262500, 1), "26,25");
    // An amount of zero gives an empty text, unlike a share too small to show, which gives "0,00"
    // as in the case of 100 among 3 below.
    EXPECT_EQ(TestoCostoQuota(0, 3), "");
    // The figures the shares window shows, worked out by hand: the amount in ten-thousandths of a euro divided
    // among the shares, then to the cent, half away from zero.
    struct Caso {
        int64_t totale;
        int32_t quote;
        const char* atteso;
    };
    // 12'500 between 2 is 6'250, or 0,625, and the half cent goes up to 0,63. The last total does
    // not fit in 32 bits, and its text has no thousands separator.
    for (const Caso& c : {Caso{155'000, 3, "5,17"}, Caso{80'000, 3, "2,67"}, Caso{13'000'000, 3, "433,33"},
                          Caso{100, 3, "0,00"}, Caso{12'500, 2, "0,63"}, Caso{99'999'999'990, 7, "1428571,43"}})
        EXPECT_EQ(TestoCostoQuota(c.totale, c.quote), c.atteso) << c.totale << "/" << c.quote;
    // The fixed 9 is not counted among the "Numeri" here, which leaves 4 as the one plain number.
    EXPECT_EQ(TestoConteggiPiramide(Forma({1, 2}, {4}, {9})), " 1 Numeri Con 1 Fisse");
}

TEST(FilePiramide, VuotaScrive320Righe) {
    const auto righe = Righe(TestoFilePiramide(Piramide{}));
    // The lines are checked by index, so a line added or dropped by the writer shifts all that
    // follow. Index 164 is the first cell's left edge and 244, which is 164 + 80, that of the last
    // of the 81 cells.
    ASSERT_EQ(righe.size(), 320u);
    EXPECT_EQ(righe[0], " 0  0 ");
    EXPECT_EQ(righe[1], " 0");
    EXPECT_EQ(righe[2], " 0 ");
    EXPECT_EQ(righe[83], "0");
    EXPECT_EQ(righe[164], " 8.466667");
    EXPECT_EQ(righe[249], righe[244]);  // filler: the last cell's Left
    EXPECT_EQ(righe[258], " 1");        // shares
    EXPECT_EQ(righe[312], " 0");        // list position
    EXPECT_EQ(righe[316], " 0");
    EXPECT_EQ(righe[317], "Spazio Pubblicitario:");
}

TEST(FilePiramide, AndataERitorno) {
    CartellaProva c;
    Piramide p = Forma({3, 4, 12, 13, 14}, {2, 11, 30, 48}, {7});
    SpostaRigaPiramide(p, 2);
    p.ColoreNumeri = ColoreValore(0, 0, 255);
    // Placing again repaints the cells with the new ColoreNumeri; otherwise they would be saved in
    // the earlier colour.
    DisponiNumeri(p);
    p.ColoreConvalida = 1;
    p.ColoreDatiSistema = {2, 3, 4, 5};
    p.ColoreCosto = 6;
    p.ColoreQuota1 = 7;
    p.ColoreQuota2 = 8;
    p.ColoreLinea = 9;
    p.ColoreScrittaQuota = 10;
    p.ColoreTotale = 11;
    p.ColoreNomeGioco = 12;
    p.ColoreScritta = 13;
    p.ColorePubblicita = 14;
    // The line break comes back as a blank. The commas here and the leading blanks in the
    // advertising lines have to survive the trip through the file.
    p.Scritta = "Auguri, a tutti\nda noi";
    p.Pubblicita = {"Bar Sport, via Roma 1", "", "  tel. 0123"};
    p.Quote = 1000;
    p.PosizioneElenco = 3;
    SalvaPiramide(c.Percorso(), "prima", p);

    Piramide letta;
    // A share count unlike the saved one shows that the value comes from the file.
    letta.Quote = 5;
    LeggiPiramide(FilePiramide(c.Percorso(), "prima"), letta);
    for (int k = 1; k <= CellePiramide; ++k) {
        EXPECT_EQ(letta.Celle[k].Stato, p.Celle[k].Stato) << k;
        EXPECT_EQ(letta.Celle[k].Testo, p.Celle[k].Testo) << k;
        EXPECT_EQ(letta.Celle[k].Colore, p.Celle[k].Colore) << k;
        EXPECT_EQ(letta.Celle[k].Sinistra, p.Celle[k].Sinistra) << k;
    }
    EXPECT_EQ(letta.NumeriScelti, p.NumeriScelti);
    EXPECT_EQ(letta.ColoreNumeri, p.ColoreNumeri);
    EXPECT_EQ(letta.ColoreDatiSistema, p.ColoreDatiSistema);
    EXPECT_EQ(letta.ColorePubblicita, 14u);
    EXPECT_EQ(letta.ColoreLinea, 9u);
    EXPECT_EQ(letta.Scritta, "Auguri, a tutti da noi");
    EXPECT_EQ(letta.Pubblicita, p.Pubblicita);
    EXPECT_EQ(letta.Quote, 1000);
    EXPECT_EQ(letta.PosizioneElenco, 3);

    // Shares outside 1..1000 read as one share.
    for (int32_t quote : {0, 1001}) {
        p.Quote = quote;
        SalvaPiramide(c.Percorso(), "quote", p);
        LeggiPiramide(FilePiramide(c.Percorso(), "quote"), letta);
        EXPECT_EQ(letta.Quote, 1) << quote;
    }
}

TEST(FilePiramide, FileMancanteOTroncoNonCambiaNulla) {
    CartellaProva c;
    Piramide p = Forma({1, 2}, {5, 6});
    const std::string intero = TestoFilePiramide(p);
    // The target already holds another board, so that a partly applied read would show: after a
    // throw the caller must find it as it was.
    Piramide finestra = Forma({9}, {44});
    const Piramide prima = finestra;
    EXPECT_THROW(LeggiPiramide(c / "piramide/manca.psc", finestra), ErroreLettura);
    // The cuts leave nothing, half the text, and all but the last line. The text ends with CRLF at
    // size - 2, so a search back from size - 3 passes over it and finds the break before the last
    // line. One missing line is thus enough to refuse the file.
    for (size_t taglio : {size_t{0}, intero.size() / 2, intero.rfind("\r\n", intero.size() - 3)}) {
        c.Scrivi("piramide/tronca.psc", intero.substr(0, taglio));
        EXPECT_THROW(LeggiPiramide(c / "piramide/tronca.psc", finestra), ErroreLettura) << taglio;
        EXPECT_EQ(finestra.NumeriScelti, prima.NumeriScelti);
        EXPECT_EQ(finestra.Celle[9].Testo, "44");
    }
    // A name that leads out of the pyramid folder is refused.
    EXPECT_THROW(SalvaPiramide(c.Percorso(), "../fuori", p), ErroreScrittura);
}

TEST(FilePiramide, NomiNuoviEdElenco) {
    CartellaProva c;
    EXPECT_EQ(NuovoNomePiramide(c.Percorso()), "quv0");
    c.Scrivi("piramide/quv0.psc", "");
    c.Scrivi("piramide/QUV1.psc", "");
    // The first free number is taken. Empty files count as used, and so does QUV1 in capitals.
    EXPECT_EQ(NuovoNomePiramide(c.Percorso()), "quv2");

    c.Scrivi("piramide/Prova.PSC", TestoFilePiramide(Forma({1, 2, 3}, {5, 6}, {7})));
    c.Scrivi("piramide/altro.txt", "x");
    c.Scrivi("piramide/rotto.psc", "x y\r\n");
    // The extension is matched without regard to case, and names come back in lower case and in
    // alphabetical order. An empty file is listed with empty counts, while rotto.psc, whose first
    // line holds no numbers, is left out.
    const auto elenco = ElencaSistemiPiramide(c.Percorso());
    ASSERT_EQ(elenco.size(), 3u);
    EXPECT_EQ(elenco[0].Nome, "prova");
    // The three numbers are 5, 6 and the fixed 7, so here the fixed one is counted in both
    // figures.
    EXPECT_EQ(elenco[0].Conteggi, "Numeri: 3   Fisse 1");
    EXPECT_EQ(elenco[1].Nome, "quv0");
    EXPECT_EQ(elenco[1].Conteggi, "");
    EXPECT_EQ(elenco[2].Nome, "quv1");
    // The lookup ignores case too, but returns the name as it is spelled on disk.
    EXPECT_EQ(FilePiramide(c.Percorso(), "prova").filename(), "Prova.PSC");
}

TEST(FilePiramide, CartpirEAdattamentoImmagine) {
    CartellaProva c;
    FileImmagini dati;
    dati.ImmagineScelta = 3;
    dati.Nomi[0] = "palla.gif";
    dati.Nomi[1] = "coppa.bmp";
    ScriviFileImmagini(c / "cartpir.txt", dati, true);
    const auto righe = Righe(c.Leggi("cartpir.txt"));
    // The picture names start at index 4, after the header and three lines of zeros. The last line
    // is blank but terminated, so Righe counts it.
    ASSERT_EQ(righe.size(), 155u);
    EXPECT_EQ(righe[0], " 3  0 ");
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(righe[r], " 0  0  0  0 ");
    EXPECT_EQ(righe[4], "palla.gif");
    EXPECT_EQ(righe[5], "coppa.bmp");
    EXPECT_EQ(righe[154], "");

    struct Caso {
        int h, w, altezza, larghezza;
    };
    // The proportions are kept up to whole units: 40 by 30 grows to 58 by 43, 60 by 90 shrinks to
    // 38 by 58.
    for (const Caso& k : {Caso{40, 30, 58, 43}, Caso{100, 100, 64, 64}, Caso{60, 90, 38, 58}}) {
        const ImmagineAdattata a = AdattaImmagine(k.h, k.w, SogliePiramide);
        EXPECT_EQ(a.Altezza, k.altezza) << k.h << "x" << k.w;
        EXPECT_EQ(a.Larghezza, k.larghezza) << k.h << "x" << k.w;
    }
    EXPECT_GE(AdattaImmagine(1, 1, SogliePiramide).Altezza, 55);  // a tiny picture still ends
}

TEST(ColonnePiramide, IndiciDiventanoINumeriScelti) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    AvviaProgramma(p);
    DomandeProva d;
    Piramide pir = Forma({1, 2, 3, 4, 5, 6}, {2, 5, 7, 11, 13, 17});
    const ColonnePiramide esito = CaricaColonnePiramide(p, d, pir, "O5N06F0G22V01 3");
    ASSERT_EQ(esito.Esito, EsitoColonnePiramide::Caricate);
    ASSERT_GE(p.Sistema.NumColonneInMemoria, 1);
    EXPECT_EQ(p.Sistema.NumColonneRidotte, esito.Colonne);
    // The first row 1 2 3 4 5: 2 and 5 keep their numbers, 1 takes 7, 3 11, 4 13.
    const uint8_t* prima = p.Sistema.Colonne.Riga(1);
    // The exchange turns 1 2 3 4 5 into 7 2 11 13 5, and the row is stored in ascending order
    // again.
    EXPECT_EQ(std::vector<int>(prima, prima + 5), (std::vector<int>{2, 5, 7, 11, 13}));
    // 1 2 3 4 6: index 6 takes 17.
    const uint8_t* seconda = p.Sistema.Colonne.Riga(2);
    EXPECT_EQ(std::vector<int>(seconda, seconda + 5), (std::vector<int>{2, 7, 11, 13, 17}));
    for (int32_t r = 1; r <= p.Sistema.NumColonneInMemoria; ++r)
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(pir.NumeriScelti[p.Sistema.Colonne.Riga(r)[i]] > 0);
    EXPECT_EQ(p.Sistema.StatoNumeri[17], 1);

    // An unknown key and a design that does not fit the chosen numbers leave
    // the system as it was.
    p.Sistema.StatoNumeri.fill(0);
    p.Sistema.NumColonneInMemoria = 0;
    EXPECT_EQ(CaricaColonnePiramide(p, d, pir, "R5N06F0G99V01").Esito, EsitoColonnePiramide::NessunRidotto);
    // Three chosen numbers cannot replace the six indices of this design.
    Piramide poche = Forma({1, 2, 3, 4, 5, 6}, {2, 5, 7});
    const ColonnePiramide rotto = CaricaColonnePiramide(p, d, poche, "O5N06F0G22V01");
    EXPECT_EQ(rotto.Esito, EsitoColonnePiramide::Manomesso);
    EXPECT_EQ(rotto.Errore.Titolo, "Ridotto manomesso:");
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 0);
    EXPECT_EQ(p.Sistema.StatoNumeri[2], 0);
}
