/*
 * Lays the prospect out at fixed page coordinates, section by section, and gathers the data it
 * prints. A caller develops the schema into the store, takes a DatiProspetto from
 * DatiProspettoSviluppato and passes it on to DisegnaProspettoCruciverba. That function draws the
 * header, totals and shares itself, then calls Griglia and last Condizioni. The recorder keeps the
 * font from one call to the next, so the order of the drawing calls matters. The counts are read
 * from the schema as they stand, so ContaSistemiSchema must have run on it before.
 */
#include "core/crossword/ProspettoCruciverba.h"

#include <algorithm>
#include <cmath>

#include "core/system/EuroNumeri.h"
#include "core/app/Produttore.h"
#include "core/app/Impostazioni.h"
#include "core/crossword/CedolinaCruciverba.h"
#include "core/printing/Cedolina.h"
#include "core/printing/cPrinterPreview.h"
#include "core/system/SistemaCorrente.h"

namespace {

// Colours keep red in the low byte, then green, then blue: Rosso is 255, Verde 128 * 256 = 32768,
// Giallo 255 + 255 * 256 = 65535.
constexpr int32_t Nero = 0;
constexpr int32_t Bianco = 16777215;
constexpr int32_t Rosso = 255;
constexpr int32_t BluScuro = 12582912;
constexpr int32_t AzzurroChiaro = 16777088;
constexpr int32_t Verde = 32768;
constexpr int32_t Giallo = 65535;
constexpr int32_t SenzaTaglio = 256;

int32_t Intero(double v) { return static_cast<int32_t>(std::nearbyint(v)); }
// Rectangle corners are passed in 16 bits; page units end at 2970, so they fit.
int16_t Angolo(double v) { return static_cast<int16_t>(std::nearbyint(v)); }

void Font(cPrinterPreview& r, const char* nome, int punti, bool grassetto) {
    r.FontName(nome);
    r.FontSize(static_cast<int16_t>(punti));
    r.FontBold(grassetto);
}

void Testo(cPrinterPreview& r, int32_t x, int32_t y, const std::string& t, int32_t colore, int32_t destra = 2100) {
    r.DrawText(x, y, destra, 2970, t, SenzaTaglio, colore);
}

// A guarantee caption; a code outside the table prints a placeholder and the
// box goes on.
std::string Didascalia(const std::string& testo) { return testo.empty() ? " Garanzia non prevista" : testo; }

// Draws the cells in a square of 1180 units from (100, 750) to (1280, 1930), whatever the grid
// size: a 7 x 7 grid has cells of about 168.6 units, a 25 x 25 grid of 47.2. Only the font size is
// set here; its name and weight are the caller's.
void Griglia(cPrinterPreview& r, const StatoCruciverba& s, const DatiProspetto& d) {
    const int R = s.RigheGriglia, C = s.ColonneGriglia;
    const bool quadrata = R == C;
    const double w = 1180.0 / C, h = 1180.0 / R;
    const int32_t coloreNumeri = static_cast<int32_t>(std::llround(d.ColoreNumeri));
    // A diagonal colour of 0 stands for none chosen and becomes yellow, so black cannot be had for
    // the diagonals.
    const int32_t coloreDiagonali = d.ColoreDiagonali == 0 ? Giallo : static_cast<int32_t>(std::llround(d.ColoreDiagonali));
    r.LineWidth(2);
    r.DrawRect(true, 98, 749, 1282, 1932, std::nullopt, Bianco);
    r.FontSize(s.DimensioneNumeriStampa);
    for (int rr = 0; rr < R; ++rr)
        for (int c = 0; c < C; ++c) {
            const int v = s.CaselleSchema[static_cast<size_t>(rr)][static_cast<size_t>(c)];
            int32_t fondo = Bianco;
            std::string t;
            // The ranges undo the coding of the cell: 107 is the fixed number 7 and prints "7",
            // 207 is a closed cell that held 7 and prints "7" on black. An empty cell, 0, matches
            // no range and its text stays empty.
            if (v > 100 && v < 199) t = std::to_string(v - 100);
            if (v > 199) {
                fondo = Nero;
                t = std::to_string(v - 200);
            }
            if (v >= 1 && v <= 99) t = std::to_string(v);
            // Set after the black of closed cells, so on a main diagonal this colour wins. On a 7
            // x 7 grid the second diagonal is where row + column = 6, from (0, 6) to (6, 0).
            if (s.DiagonaliPrincipali == 1 && quadrata && (rr == c || rr + c == R - 1)) fondo = coloreDiagonali;
            // The right edge of a cell and the left edge of the next come from the same formula,
            // so they round to the same unit and no gap opens between cells.
            r.DrawRect(true, Angolo(100 + c * w), Angolo(750 + rr * h), Angolo(100 + (c + 1) * w), Angolo(750 + (rr + 1) * h),
                       std::nullopt, fondo);
            r.DrawText(Intero(100 + c * w + w / 7), Intero(750 + rr * h + h / 11), 2100, 2970, t, SenzaTaglio, coloreNumeri,
                       fondo);
        }
    r.LineWidth(1);
    // The secondary diagonals are drawn only after every cell, because the fill of a later cell
    // would cover the lines.
    if (s.DiagonaliSecondarie != 1) return;
    for (const TrattoCruciverba& t : TrattiCruciverba(R, C)) {
        const double x1 = 100 + t.Colonna * w, x2 = x1 + w, y1 = 750 + t.Riga * h, y2 = y1 + h;
        if (t.Discendente)
            r.DrawLine(Intero(x1), Intero(y1), Intero(x2), Intero(y2));
        else
            r.DrawLine(Intero(x2), Intero(y1), Intero(x1), Intero(y2));
    }
}

// An entry takes two text lines, the counts and below them the caption; callers move y on by 80
// for the next one.
void Voce(cPrinterPreview& r, int32_t y, const std::string& riga, const std::string& didascalia) {
    r.DrawText(1310, y, 2100, 2970, riga + "\n" + Didascalia(didascalia), SenzaTaglio, Nero);
}

// Frames the conditions. It is called after the entries because its bottom depends on how far they
// reached.
void Cornice(cPrinterPreview& r, int16_t alto, int32_t basso) {
    r.DrawRect(false, 1300, alto, 2000, static_cast<int16_t>(basso), std::nullopt, Bianco);
}

// Writes the conditions box to the right of the grid, with one entry per non-empty group
// (advanced), a single total (global) or one entry per kind of line (normal). Any other mode draws
// nothing. In the advanced mode it may open new pages, and the recorder then stays on the last
// one.
void Condizioni(cPrinterPreview& r, const StatoCruciverba& s) {
    const int modo = s.ModoImpostazioneSchema;
    if (modo < 1 || modo > 3) return;
    const std::string intestazione = modo == ModoAvanzato ? "Condizioni: sul Sistema Avanzato" : "Condizioni:  Sistema Globale";
    r.DrawText(1420, 760, 2100, 2970, intestazione, SenzaTaglio, Nero, Bianco);
    r.FontSize(10);
    r.FontBold(false);
    const std::string uguali = "Colonne Uguali Eliminate = " + ConSpazio(s.ColonneUgualiEliminate);
    auto linea = [&](int32_t y) { r.DrawText(1310, y, 2100, 2970, uguali, SenzaTaglio, Nero); };

    if (modo == ModoAvanzato) {
        int32_t y = 810;
        int g = 0;
        for (int L = 5; L <= 25; ++L)
            for (int f = 0; f <= 3; ++f) {
                // Counted before the empty groups are skipped, so that g stays equal to
                // GruppoLinea(L, f): length 7 with 2 fixed cells is 4 * 2 + 2 + 1 = 11.
                ++g;
                const int64_t n = s.SistemiPerLunghezza[L][f];
                if (n == 0) continue;
                const int G = s.GaranziaPerLinea[static_cast<size_t>(g)];
                // The table has codes 0..6 only; a code above them must not index it and gives 0
                // columns.
                const int64_t colonne = G <= 6 ? n * s.ColonneSistemaLinea[L][G][f] : 0;
                std::string didascalia;
                TestoGaranziaLinea(s, g, didascalia);
                Voce(r, y,
                     ConSpazio(n) + " Sistemi di Lunghezza" + ConSpazio(L) + "  Fisse " + std::to_string(f) + "  colonne " +
                         ConSpazio(colonne),
                     didascalia);
                y += 80;
                // The current page is framed before the new one is opened, since the frame goes on
                // the page being drawn. The first page starts at 810 and takes 25 entries (810 +
                // 25 * 80 = 2810), a later one starts at 30 and takes 35.
                if (y > 2760) {
                    Cornice(r, r.Pages() == 1 ? 750 : 10, 2820);
                    r.NewPage();
                    y = 30;
                }
            }
        if (s.EliminaColonneUguali == 1) {
            y += 80;
            linea(y);
        }
        // On the first page the frame reaches at least 1880 + 50 = 1930, level with the bottom of
        // the grid; on later pages it ends just below the last entry.
        if (r.Pages() == 1)
            Cornice(r, 750, std::max(y, 1880) + 50);
        else
            Cornice(r, 10, y + 50);
        return;
    }

    // Line systems and columns of one kind (0: every kind) with the code G.
    auto somma = [&](int solo, int G, int64_t& sistemi, int64_t& colonne) {
        sistemi = colonne = 0;
        for (int k = 1; k <= 4; ++k) {
            if (solo != 0 && k != solo) continue;
            for (int L = 5; L <= 25; ++L)
                for (int f = 0; f <= 3; ++f) {
                    // Each count is multiplied by the catalogue rows of its length, code and fixed
                    // cells: 3 line systems of 12 rows each add 3 to sistemi and 36 to colonne.
                    const int64_t c = s.ContaSistemiLinea[k][L][f];
                    sistemi += c;
                    if (c != 0 && G <= 6) colonne += c * s.ColonneSistemaLinea[L][G][f];
                }
        }
    };
    if (modo == ModoGlobale) {
        int64_t S = 0, C = 0;
        somma(0, s.GaranziaPerTipoLinea[TipoGlobale], S, C);
        if (S > 0) {
            std::string didascalia;
            TestoGaranziaTipo(s, TipoGlobale, didascalia);
            Voce(r, 810, ConSpazio(S) + "  Sistemi  " + "  colonne  " + ConSpazio(C), didascalia);
            Cornice(r, 750, 1930);
        }
        if (s.EliminaColonneUguali == 1) linea(890);
        return;
    }
    static const char* const Parole[] = {"", "  Sistemi Orizzontali ", "  Sistemi Verticali  ",
                                         " Sistemi Diagonali Principali  ", " Sistemi Diagonali Secondarie  "};
    int32_t y = 810;
    for (int k = 1; k <= 4; ++k) {
        int64_t S = 0, C = 0;
        somma(k, s.GaranziaPerTipoLinea[static_cast<size_t>(k)], S, C);
        // A kind without line systems is left out and y does not move, so the entries printed
        // follow one another without a hole.
        if (S <= 0) continue;
        std::string didascalia;
        TestoGaranziaTipo(s, k, didascalia);
        Voce(r, y, ConSpazio(S) + Parole[k] + "  colonne  " + ConSpazio(C), didascalia);
        y += 80;
    }
    if (s.EliminaColonneUguali == 1) {
        y += 80;
        linea(y);
    }
    Cornice(r, 750, std::max(y, 1880) + 50);
}

}  // namespace

// Each direction has righe + colonne - 1 diagonals, 8 of them shorter than five cells, and a
// square grid also loses its main one. 7 x 9 gives 4 + 8 + 2 = 14, 7 x 7 gives 4 + 4 + 0 = 8. Both
// sides must be at least 5.
int ContaDiagonaliSecondarie(int righe, int colonne) {
    return 2 * (righe - 5) + 2 * (colonne - 5) + (righe == colonne ? 0 : 2);
}

// The blank goes only before a real amount: an empty text must stay empty, as the caller tests it
// to leave out the shares box.
std::string TestoImportoQuota(int64_t colonne, int64_t costoColonna, int32_t coppie, int32_t quote) {
    const std::string t = TestoQuota(colonne, costoColonna, coppie, quote);
    return t.empty() ? t : " " + t;
}

void DisegnaProspettoCruciverba(cPrinterPreview& r, const SistemaCorrente& sistema, const ImpostazioniVarie& varie,
                                const StatoCruciverba& s, const DatiProspetto& d) {
    const int R = s.RigheGriglia, C = s.ColonneGriglia;
    r.Orientation(1);
    r.StartDoc();
    r.ScaleMode(0, 0, 2100, 2970);
    Font(r, "Courier New", s.DimensioneNumeriStampa, true);
    r.ForeColor(Nero);
    r.backColor(Bianco);
    r.FontItalic(false);
    r.FontStrikethru(false);
    r.LineStyle(0);

    r.DrawRect(true, 40, 30, 700, 270, BluScuro, AzzurroChiaro);
    r.DrawRect(true, 50, 40, 690, 260, BluScuro, Bianco);
    r.DrawRect(true, 1390, 30, 2030, 270, BluScuro, AzzurroChiaro);
    r.DrawRect(true, 1400, 40, 2020, 260, BluScuro, Bianco);

    Font(r, "Times New Roman", 14, true);
    Testo(r, 760, 60, "Prospetto:", Rosso);
    Font(r, "Times New Roman", 36, true);
    Testo(r, 760, 110, "Cruciverba", BluScuro);
    Font(r, "Arial", 12, false);
    Testo(r, 1500, 60, "  Quintastella. " + TestoVersione(), Nero);
    Testo(r, 1500, 120, "  " + d.Sito, Nero);
    Testo(r, 1500, 180, "  " + d.Posta, Nero);

    Font(r, "Courier New", 14, false);
    // Slot 0 holds the count of line systems, not a guarantee code like slots 1..5.
    Testo(r, 1150, 530, "  Sistemi in gioco = " + std::to_string(s.GaranziaPerTipoLinea[0]), Nero);

    Font(r, "Courier New", 16, true);
    std::string euro = "EuroNumeri";
    int qualcuno = 0;
    ElencaEuroNumeri(sistema, euro, qualcuno);
    if (qualcuno) Testo(r, 1180, 290, euro, Verde, 2150);

    Font(r, "Courier New", 12, true);
    Testo(r, 100, 290, "Nome del Sistema                  = " + s.NomeSchema, Nero);

    Testo(r, 100, 1980, "Numeri in Gioco  " + ConSpazio(s.NumeriInSchema), Nero);
    for (int k = 1; k <= 5; ++k) {
        std::string riga = "    ";
        for (int n = 10 * k - 9; n <= 10 * k; ++n) {
            std::string etichetta = s.PresenzeNumeriSchema[static_cast<size_t>(n)] < 1 ? " --" : ConSpazio(n);
            // Each label is cut or padded to three characters, so the ten columns line up in the
            // fixed-width font; row 3 holds 21..30.
            etichetta.resize(3, ' ');
            riga += etichetta;
        }
        Testo(r, 15, 2030 + 50 * (k - 1), riga, Nero);
    }
    r.DrawRect(false, 100, 2020, 830, 2500, Nero);
    r.DrawRect(false, 40, 285, 2030, 620);

    const bool quadrata = R == C;
    Testo(r, 100, 330, "Concorso                       N° =" + ConSpazio(varie.NumeroConcorso), Nero);
    Testo(r, 100, 370, "Dimensioni Cruciverba Orizzontale =" + ConSpazio(C), Nero);
    Testo(r, 100, 410, "Dimensioni Cruciverba Verticale   =" + ConSpazio(R), Nero);
    Testo(r, 100, 450, std::string("Diagonali                         = ") + (s.DiagonaliPrincipali == 1 && quadrata ? "2" : "0"),
          Nero);
    Testo(r, 100, 490,
          "Diagonali Secondari               = " +
              (s.DiagonaliSecondarie == 1 ? std::to_string(ContaDiagonaliSecondarie(R, C)) : std::string("0")),
          Nero);
    static const char* const Modi[] = {"", "Globale", "Normale", "Avanzata"};
    if (s.ModoImpostazioneSchema >= 1 && s.ModoImpostazioneSchema <= 3)
        Testo(r, 100, 530, std::string("Cruciverba con Sviluppo           = ") + Modi[s.ModoImpostazioneSchema], Nero);
    Testo(r, 100, 570,
          "Colonne uguali eliminate          = " +
              (s.EliminaColonneUguali == 1 ? std::to_string(s.ColonneUgualiEliminate) : std::string("0")),
          Nero);

    Font(r, "Courier New", 28, true);
    Testo(r, 1150, 350, "Euro:" + d.CostoTesto, Rosso);
    Font(r, "Courier New", 20, true);
    Testo(r, 1150, 450, "Combinazioni =" + ConSpazio(d.Colonne), BluScuro);
    Font(r, "Courier New", 28, true);
    Testo(r, 650, 640, "(" + ConSpazio(C) + " x" + ConSpazio(R) + " )", Rosso);

    // The shares are those of the system, not the schema's own Quote; with a single share no box
    // is drawn.
    const int32_t quote = sistema.NumeroQuote;
    const std::string importo = quote > 1 ? TestoImportoQuota(d.Colonne, varie.CostoColonna, varie.CoppieEuroNumeri, quote)
                                          : std::string();
    if (!importo.empty()) {
        // In the advanced mode the conditions may run down the right side to 2820, so the shares
        // go below the table of numbers on the left. In the other modes that box ends at 1930 and
        // the shares fit under it.
        const bool avanzato = s.ModoImpostazioneSchema == ModoAvanzato;
        Font(r, "Courier New", 26, true);
        r.DrawText(avanzato ? 850 : 1620, avanzato ? 2520 : 2040, 2050, 2970, "1", SenzaTaglio, Nero, Bianco);
        r.DrawText(avanzato ? 150 : 920, avanzato ? 2560 : 2080, 2050, 2970, "QUOTE = ", SenzaTaglio, Nero, Bianco);
        r.DrawText(avanzato ? 850 : 1620, avanzato ? 2620 : 2160, 2050, 2970, std::to_string(quote), SenzaTaglio, Nero, Bianco);
        // Six lines one unit apart make the thick bar of the fraction, 1 over the number of
        // shares.
        for (int i = 0; i <= 5; ++i) {
            if (avanzato)
                r.DrawLine(600, 2600 + i, 1150, 2600 + i);
            else
                r.DrawLine(1390, 2120 + i, 1930, 2120 + i);
        }
        if (avanzato) {
            r.DrawRect(false, 100, 2510, 1250, 2900);
        } else {
            r.DrawRect(false, 890, 2020, 2000, 2420);
            r.DrawRect(false, 100, 2020, 830, 2500);
        }
        r.FontSize(36);
        // The leading blanks leave room for the "Euro =" label, drawn afterwards in a smaller
        // size.
        r.DrawText(910, 2270, 1200, 2970, "     " + importo, SenzaTaglio, Rosso, Bianco);
        r.FontSize(26);
        r.DrawText(920, 2290, 1200, 2970, "Euro =", SenzaTaglio, Nero, Bianco);
    }

    r.FontName("Courier New");
    r.FontBold(true);
    Griglia(r, s, d);
    Font(r, "Times New Roman", 12, true);
    // Must stay the last drawing call: once it has opened a further page, anything drawn after it
    // would land there instead of on the first page.
    Condizioni(r, s);
    r.EndDoc();
    r.ShowReport();
}

DatiProspetto DatiProspettoSviluppato(SistemaCorrente& sistema, const ImpostazioniVarie& varie,
                                      const std::filesystem::path& cartella) {
    DatiProspetto dati;
    dati.Colonne = sistema.NumColonneInMemoria;
    // Has to come before the next line, which reads the cost text back from the system.
    CalcolaCostoSistema(sistema, varie, dati.Colonne);
    dati.CostoTesto = sistema.CostoSistemaTesto;
    const IndirizziProduttore indirizzi = LeggiIndirizzi(cartella);
    dati.Sito = indirizzi.Sito;
    dati.Posta = indirizzi.Posta;
    LeggiColoriSchema(cartella, dati.ColoreNumeri, dati.ColoreDiagonali);
    return dati;
}
