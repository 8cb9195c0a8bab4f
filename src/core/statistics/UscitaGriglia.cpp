/*
 * Turns a grid's cell texts into a recorded print report, the bytes of a text file or the
 * description of a sheet. The report and the text file build each row line through RigaCampi,
 * which pads or cuts its fields with Campo; the sheet takes its cells one by one through Cella and
 * tries to read data cells as numbers. The report skips row 0, since its headings come from the
 * layout, while the text file and the sheet use it. The report's layout first passes through
 * EntroLaLarghezza, which may shrink it to the printer's width.
 */
#include "core/statistics/UscitaGriglia.h"

#include <algorithm>
#include <cstdlib>

#include "core/app/TestoFile.h"
#include "core/printing/DideVazer.h"

namespace {

// A place outside the grid gives a reference to a static empty text, so short rows and the blank
// rows of a sheet block need no checks by the caller. A reference to a real cell lasts only as
// long as the grid.
const std::string& Cella(const GrigliaTesti& g, size_t riga, int colonna) {
    static const std::string vuota;
    if (riga >= g.size() || colonna < 0 || static_cast<size_t>(colonna) >= g[riga].size()) return vuota;
    return g[riga][static_cast<size_t>(colonna)];
}

// Characters of a UTF-8 text (a field's width counts characters, not bytes).
size_t Caratteri(const std::string& t) {
    // Counts the bytes that do not continue a character (10xxxxxx): "1°" has three bytes but
    // counts as 2.
    return static_cast<size_t>(std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string PrimiCaratteri(const std::string& t, size_t n) {
    size_t i = 0, visti = 0;
    while (i < t.size()) {
        if ((t[i] & 0xC0) != 0x80) {
            // Stops at the first byte of character n + 1, so the continuation bytes of character n
            // are kept and no character is split.
            if (visti == n) break;
            ++visti;
        }
        ++i;
    }
    return t.substr(0, i);
}

void StampaTesti(DideVazer& m, const std::vector<TestoPosto>& testi, int16_t& punti) {
    for (const TestoPosto& t : testi) {
        // The caller keeps in punti the size last sent, so a size command is recorded only when
        // the size changes, across pages too.
        if (t.Punti != punti) m.FontSize(punti = t.Punti);
        m.PrintLeft(t.X, t.Y, t.Testo, 0, 0);
    }
}

// A plain number: blanks, an optional minus, digits, one separator and decimals.
std::optional<double> LeggiNumero(const std::string& testo, char separatore, int& decimali) {
    // With ',' as separator " 12,50" gives 12.5 and 2 decimals. A separator before the first digit
    // or at the end refuses the text, as does a second one; decimali is written only on success.
    const size_t a = testo.find_first_not_of(' ');
    if (a == std::string::npos) return std::nullopt;
    const size_t b = testo.find_last_not_of(' ');
    std::string t = testo.substr(a, b - a + 1);
    size_t i = t[0] == '-' ? 1 : 0;
    size_t cifre = 0, virgola = std::string::npos;
    for (size_t k = i; k < t.size(); ++k) {
        if (t[k] >= '0' && t[k] <= '9') ++cifre;
        else if (t[k] == separatore && virgola == std::string::npos && k > i) virgola = k;
        else return std::nullopt;
    }
    if (cifre == 0 || virgola == t.size() - 1) return std::nullopt;
    decimali = virgola == std::string::npos ? 0 : static_cast<int>(t.size() - virgola - 1);
    if (virgola != std::string::npos) t[virgola] = '.';
    return std::strtod(t.c_str(), nullptr);
}

// Gives the index of an equal style already in the sheet, or appends it; cells refer to styles by
// this index, so the entries must keep their order.
int StileDi(FoglioDescritto& f, const StileCella& s) {
    const auto it = std::find(f.Stili.begin(), f.Stili.end(), s);
    if (it != f.Stili.end()) return static_cast<int>(it - f.Stili.begin());
    f.Stili.push_back(s);
    return static_cast<int>(f.Stili.size()) - 1;
}

}  // namespace

std::string Campo(const std::string& testo, size_t larghezza, bool rifila) {
    std::string t = testo;
    if (rifila) {
        const size_t a = t.find_first_not_of(' ');
        // A text of blanks only becomes empty here, because substr would throw on a start of npos.
        // The width is applied after the trimming.
        t = a == std::string::npos ? "" : t.substr(a, t.find_last_not_of(' ') - a + 1);
    }
    if (larghezza == 0) return t;
    const size_t n = Caratteri(t);
    if (n >= larghezza) return PrimiCaratteri(t, larghezza);
    return t + std::string(larghezza - n, ' ');
}

std::string RigaCampi(const std::vector<std::string>& riga, const std::vector<CampoRiga>& campi,
                      const std::vector<std::string>& separatori) {
    auto separatore = [&](size_t i) -> const std::string& {
        static const std::string vuoto;
        return i < separatori.size() ? separatori[i] : vuoto;
    };
    std::string r = separatore(0);
    for (size_t i = 0; i < campi.size(); ++i) {
        const int c = campi[i].Colonna;
        // A column outside the row still gives a field of blanks at its full width, so the fields
        // after it keep their place.
        const std::string& testo = c >= 0 && static_cast<size_t>(c) < riga.size() ? riga[static_cast<size_t>(c)] : "";
        r += Campo(testo, campi[i].Larghezza, campi[i].Rifila);
        r += separatore(i + 1);
    }
    return r;
}

namespace {

// The report's table (its rows, its rule and the heading lines in the rows'
// size) at the largest size, down to 5 points, that ends every line of it
// inside the printable width of the printer it is laid out for.  The places
// across shrink with the size, from the table's left edge, so the heading's
// bars stay above the rows' bars.
ImpaginazioneStampa EntroLaLarghezza(DideVazer& m, const ImpaginazioneStampa& l, const GrigliaTesti& g) {
    struct Linea {
        float X;
        std::string Testo;
    };
    std::vector<Linea> linee;
    for (const auto* testata : {&l.Testata, &l.TestataSeguenti})
        for (const TestoPosto& t : *testata)
            if (t.Punti == l.Punti) linee.push_back({t.X, t.Testo});
    // Headings in other sizes than the rows' are neither measured nor moved; row 0 of the grid is
    // not printed and so does not count.
    for (size_t r = 1; r < g.size(); ++r) linee.push_back({l.XRiga, RigaCampi(g[r], l.Campi, l.Separatori)});
    if (!l.Regola.empty()) linee.push_back({l.XRegola, l.Regola});
    if (linee.empty() || l.Punti <= 5) return l;
    float sinistra = linee.front().X;
    for (const Linea& x : linee) sinistra = std::min(sinistra, x.X);
    // X counts from the paper's corner, so the non-printable margin is added to the page width to
    // get the right limit.
    const float spazio = m.PageWidth() + m.AreaNonStampabileX();
    // Measured once in the size the printer holds now, and scaled: a size set
    // only to measure would stand among the page's commands.
    const float adesso = static_cast<float>(m.FontSize());
    if (adesso <= 0) return l;
    std::vector<float> larghezze;
    // To where the ink ends: a row's last bar stands in the middle of its
    // character's cell, and the blanks after it print nothing.
    for (const Linea& x : linee) larghezze.push_back(m.FineInchiostro(x.Testo) / adesso);
    // Both the distance from the left edge and the text width scale with the size: a line at X 23
    // with the edge at 5 moves from 9 to 8 points to 5 + 18 * 8 / 9 = 21.
    const auto entra = [&](int16_t punti) {
        const float k = static_cast<float>(punti) / static_cast<float>(l.Punti);
        for (size_t i = 0; i < linee.size(); ++i)
            if (sinistra + (linee[i].X - sinistra) * k + larghezze[i] * static_cast<float>(punti) > spazio) return false;
        return true;
    };
    // The search goes down one point at a time and stops at 5, whether or not the lines fit there.
    int16_t punti = l.Punti;
    while (punti > 5 && !entra(punti)) --punti;
    if (punti == l.Punti) return l;
    // Only sizes and X places change; Y places, Passo and the page limits stay, so shrinking does
    // not move the page breaks.
    ImpaginazioneStampa ridotta = l;
    const float k = static_cast<float>(punti) / static_cast<float>(l.Punti);
    const auto riduci = [&](float& x) { x = sinistra + (x - sinistra) * k; };
    for (auto* testata : {&ridotta.Testata, &ridotta.TestataSeguenti})
        for (TestoPosto& t : *testata)
            if (t.Punti == l.Punti) {
                t.Punti = punti;
                riduci(t.X);
            }
    riduci(ridotta.XRiga);
    riduci(ridotta.XRegola);
    ridotta.Punti = punti;
    return ridotta;
}

}  // namespace

void RegistraStampaGriglia(DideVazer& m, const ImpaginazioneStampa& impaginazione, const GrigliaTesti& g) {
    m.PrintQuality(-4);
    m.ColorMode(1);
    m.PaperSize(9);
    m.Orientation(1);
    m.Anteprima(true);
    m.FontBold(true);
    m.FontName(impaginazione.Font);
    // Measuring relies on the printer's current font, so the name and the bold weight must be set
    // before this call.
    const ImpaginazioneStampa l = EntroLaLarghezza(m, impaginazione, g);
    // No text has this size, so the first one printed sends its own.
    int16_t punti = -1;
    StampaTesti(m, l.Testata, punti);
    if (punti != l.Punti) m.FontSize(punti = l.Punti);
    float y = l.PrimaY;
    int sullaPagina = 0;
    auto nuovaPagina = [&] {
        m.NewPage();
        sullaPagina = 0;
        y = l.YSeguenti;
        StampaTesti(m, l.TestataSeguenti, punti);
        if (punti != l.Punti) m.FontSize(punti = l.Punti);
    };
    for (size_t r = 1; r < g.size(); ++r) {
        // With RighePerPagina 3, row 4 raises the count to 4, opens page 2 and resets the count to
        // 0; rows 5 to 7 count 1 to 3 and row 8 opens page 3.
        if (!l.InterruzioneDopoRiga && l.RighePerPagina > 0 && ++sullaPagina > l.RighePerPagina) nuovaPagina();
        else if (l.YMassima > 0 && y + l.Passo > l.YMassima) nuovaPagina();
        // Y grows before the row is printed, so with PrimaY 20 and Passo 4 the first row stands at
        // 24. The YMassima test above looks at this same next Y.
        y += l.Passo;
        m.PrintLeft(l.XRiga, y, RigaCampi(g[r], l.Campi, l.Separatori), 0, 0);
        if (l.InterruzioneDopoRiga && l.RighePerPagina > 0 && ++sullaPagina == l.RighePerPagina) nuovaPagina();
    }
    // If the last row has just opened a new page, y is YSeguenti and the rule stands there, under
    // that page's headings.
    if (!l.Regola.empty()) m.PrintLeft(l.XRegola, y + l.DistanzaRegola, l.Regola, 0, 0);
    m.FontBold(false);
}

std::string TestoGriglia(const ImpaginazioneTesto& l, const GrigliaTesti& g) {
    ScrittoreTesto s;
    for (const std::string& riga : l.Apertura) s.Testo(riga);
    for (size_t r = 0; r < g.size(); ++r) s.Testo((r == 0 ? l.PrefissoIntestazione : "") + RigaCampi(g[r], l.Campi, {}));
    return s.Byte();
}

FoglioDescritto DescriviFoglio(const ImpaginazioneFoglio& l, const GrigliaTesti& g, char separatore) {
    FoglioDescritto f;
    // Subtracting 1 from the size of an empty grid would wrap to a huge unsigned count.
    const size_t dati = g.empty() ? 0 : g.size() - 1;
    // The heading row is added to the larger count: 50 data rows with RigheBlocco 60 make 61 rows,
    // with 0 they make 51. A negative RigheBlocco counts as 0 before the cast.
    const size_t righe = 1 + std::max(dati, static_cast<size_t>(std::max(l.RigheBlocco, 0)));
    const size_t colonne = l.Colonne.size();
    StileCella base;
    base.Font = l.Font;
    base.Allineamento = AllineamentoCella::Centrato;
    StileCella intestazione = base;
    intestazione.Sfondo = l.SfondoIntestazione;
    StileCella dato = base;
    dato.Punti = l.PuntiDati;
    const int si = StileDi(f, intestazione), sd = StileDi(f, dato);
    f.Celle.assign(righe, std::vector<CellaFoglio>(colonne));
    for (size_t r = 0; r < righe; ++r)
        for (size_t c = 0; c < colonne; ++c) {
            CellaFoglio& cella = f.Celle[r][c];
            cella.Stile = r == 0 ? si : sd;
            cella.Testo = Cella(g, r, l.Colonne[c]);
            // ColonneTesto names grid columns, so the test uses l.Colonne[c] and not the sheet
            // column c.
            const bool testo = std::find(l.ColonneTesto.begin(), l.ColonneTesto.end(), l.Colonne[c]) != l.ColonneTesto.end();
            if (r > 0 && !testo) cella.Numero = LeggiNumero(cella.Testo, separatore, cella.Decimali);
        }
    f.LarghezzeColonne.assign(colonne, 0);
    for (size_t c = 1; c < colonne; ++c) f.LarghezzeColonne[c] = l.LarghezzaColonne;
    f.AltezzeRighe.assign(righe, l.AltezzaRighe);
    if (!f.AltezzeRighe.empty()) f.AltezzeRighe[0] = 0;
    return f;
}
