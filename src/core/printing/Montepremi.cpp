/*
 * Keeps the texts of the prize poster in a small text file and draws them on one page. One list of
 * pointers to the fourteen texts fixes their order for both reading and writing, so the two cannot
 * drift apart. Drawing takes the texts as they are and gets the position, prefix and colour of
 * each prize line from a constant table indexed by category, 1 to 5 outside and 0 to 4 inside.
 */
#include "core/printing/Montepremi.h"

#include "core/app/Produttore.h"
#include "core/app/TestoFile.h"
#include "core/printing/cPrinterPreview.h"

namespace {

constexpr const char* FileMontepremi = "nebu/montepremi.txt";

// Counts UTF-8 characters, not bytes: continuation bytes have the form 10xxxxxx and are skipped,
// so "€", three bytes long, counts as one.
std::size_t Lunghezza(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// One prize line of the poster. Prefisso is the name padded to four characters, Alto the top of
// the line in page units; the lines stand 300 units apart.
struct Categoria {
    const char* Nome;
    const char* Prefisso;
    int Alto;
    int32_t Colore;
};
// Colours as 0x00BBGGRR.
constexpr Categoria Categorie[] = {{"5+2", "5+2 ", 800, 0x0000FF},
                                   {"5+1", "5+1 ", 1100, 0x0080FF},
                                   {"5", "5   ", 1400, 0x80C0FF},
                                   {"4+2", "4+2 ", 1700, 0x00C000},
                                   {"4+1", "4+1 ", 2000, 0x80FF80}};

}  // namespace

DatiMontepremi MontepremiPredefinito() {
    DatiMontepremi d;
    d.Data = "16-12-2026";
    d.Slogan1 = "Realizzate in questa Ricevitoria!!!";
    d.Slogan2 = "Per Vincere bisogna Giocare!!!";
    d.Combinazione = "04-22-35-43-44--02-06";
    // Element 0 of both arrays stays empty, since the categories count from 1.
    for (int k = 1; k <= 5; ++k) {
        d.Vincite[static_cast<std::size_t>(k)] = "0";
        d.Importi[static_cast<std::size_t>(k)] = "1.234.567";
    }
    return d;
}

// A number outside 1..5 gives an empty text instead of an access beyond the table.
const char* CategoriaMontepremi(int k) { return k >= 1 && k <= 5 ? Categorie[k - 1].Nome : ""; }

namespace {
// The order here is the file format: amounts come before wins, unlike the order of the fields in
// the structure. The pointers lead into `d` and are valid only while it lives.
std::array<std::string*, 14> Voci(DatiMontepremi& d) {
    return {&d.Data,       &d.Slogan1,    &d.Slogan2,    &d.Combinazione, &d.Importi[1], &d.Importi[2], &d.Importi[3],
            &d.Importi[4], &d.Importi[5], &d.Vincite[1], &d.Vincite[2],   &d.Vincite[3], &d.Vincite[4], &d.Vincite[5]};
}
}  // namespace

void LeggiMontepremi(const std::filesystem::path& cartella, DatiMontepremi& d) {
    std::string byte;
    if (!LeggiByteFile(cartella / FileMontepremi, byte, MassimoImpostazioni)) return;
    LettoreTesto l(std::move(byte), FileMontepremi);
    try {
        for (std::string* voce : Voci(d)) {
            std::string v = l.Testo();
            // An empty item is skipped, so a text saved empty does not come back empty: the reader
            // leaves whatever `d` held before, such as the predefined text.
            if (!v.empty()) *voce = std::move(v);
        }
    } catch (const ErroreLettura&) {
        // A shorter or damaged file: the later boxes keep their texts.
    }
}

std::string TestoMontepremi(const DatiMontepremi& d) {
    // Voci needs a structure it may modify, so a copy serves it and `d` stays untouched.
    DatiMontepremi copia = d;
    ScrittoreTesto s;
    for (std::string* voce : Voci(copia)) {
        std::string v = *voce;
        for (char& c : v)
            if (c == '"') c = '\'';
        s.Grezzo("\"" + v + "\"").FineRiga();
    }
    return s.Byte();
}

void ScriviMontepremi(const std::filesystem::path& cartella, const DatiMontepremi& d) {
    ScriviFileAtomico(cartella / FileMontepremi, TestoMontepremi(d));
}

// Each round adds two characters, so the result can exceed `n` by one: the predefined first slogan
// has 35 characters and goes to 41 for `n` = 40. A text already long enough is returned unchanged
// and never cut.
std::string AllargaTesto(std::string testo, std::size_t n) {
    while (Lunghezza(testo) < n) testo = " " + testo + " ";
    return testo;
}

void DisegnaMontepremi(cPrinterPreview& r, const DatiMontepremi& d, const std::string& vinciteDel) {
    const std::string versione = TestoVersione();
    r.Orientation(1);
    r.StartDoc();
    // A4 portrait is 210 x 297 mm, so one unit is a tenth of a millimetre.
    r.ScaleMode(0, 0, 2100, 2970);
    r.FontName("Courier New");
    r.ForeColor(0);
    r.backColor(0xFFFFFF);
    r.FontItalic(false);
    r.FontStrikethru(false);
    r.LineStyle(0);
    r.FontBold(true);
    constexpr int32_t Bordo = 0xC00000, Azzurro = 0xFFFF80, Bianco = 0xFFFFFF;
    // Each box is a light blue rectangle with a white one 10 units smaller on every side over it,
    // which leaves a blue frame; the white one must come second.
    r.DrawRect(true, 40, 30, 700, 270, Bordo, Azzurro);
    r.DrawRect(true, 50, 40, 690, 260, Bordo, Bianco);
    r.DrawRect(true, 1390, 30, 2030, 270, Bordo, Azzurro);
    r.DrawRect(true, 1400, 40, 2020, 260, Bordo, Bianco);
    // A line wider than the printable width is drawn smaller, so that it
    // prints whole and ends as far from the right edge as the lines at the
    // left start from the left one.
    auto riga = [&r](int x, int y, const std::string& t, int32_t colore, std::optional<int32_t> sfondo = {},
                     int32_t destra = 2100 - 20) {
        r.DrawText(x, y, destra, 2970, t, 256 | TestoRiduciAlRiquadro, colore, sfondo);
    };
    r.FontName("Ariel");
    r.FontBold(true);
    r.FontSize(48);
    riga(800, 70, "Vincite", 0xC00000);
    r.FontSize(72);
    r.FontBold(true);
    riga(170, 280, "Quintastella", 0x808000);
    r.FontSize(12);
    r.FontBold(false);
    riga(1500, 60, "  Quintastella. " + versione, 0);
    r.FontName("Ariel");
    r.FontBold(true);
    r.FontSize(24);
    riga(1150, 550, vinciteDel + "    " + d.Data, 0);
    r.FontName("Ariel");
    r.FontSize(72);
    // With the predefined texts the first round draws "5+2 0    €.1.234.567" at height 800.
    for (int k = 1; k <= 5; ++k) {
        const Categoria& c = Categorie[k - 1];
        riga(20, c.Alto,
             std::string(c.Prefisso) + d.Vincite[static_cast<std::size_t>(k)] + "    €." + d.Importi[static_cast<std::size_t>(k)],
             c.Colore);
    }
    r.FontSize(36);
    // The red band is the slogan's own background: it ends as far from the
    // right edge as it starts from the left, not where the letters of the
    // other lines end (its fill has no margin of its own).
    riga(50, 650, AllargaTesto(d.Slogan1, 40), 0x00FFFF, 0x0000FF, 2100 - 50);
    r.FontName("Courier New");
    riga(20, 2600, AllargaTesto(d.Slogan2, 30), 0xFF8080, Bianco);
    r.FontSize(48);
    riga(20, 2400, AllargaTesto(d.Combinazione, 20), 0x0000FF, 0x00FFFF);
    r.EndDoc();
    r.ShowReport();
}
