/*
 * Keeps the board and the number grid of a pyramid system and carries the grid's numbers onto the
 * board. Clicks first build the shape, CambiaStatoNumero then sets numbers against the count of
 * shape cells, and DisponiNumeri writes them into those cells, after which ConteggiPiramideUguali
 * can compare the two sides. A second group turns design names into list items with fixed
 * character positions and reads them back by the same positions. The Piramide passed in holds all
 * the state; its cells and numbers count from 1, and slot 0 stays out of every count.
 */
#include "core/ticketoffice/Piramide.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/app/Importi.h"
#include "core/app/TestoFile.h"
#include "core/system/Pronostico.h"

const std::array<const char*, ElementiColorePiramide> NomiElementiColore = {
    "Numeri",         "Scritta in Alto:", "Spazio Pubbliciario:", "Convalida:",     "Dati Sistema:", "Costo:",
    "Quota numeri",   "Quota Linea:",     "Quota Scritta:",       "Quota Totale:", "Vimerondo:",
};

namespace {
// The palette holds int32_t while ColoreValore gives uint32_t; the highest colour is 0xFFFFFF, so
// the cast changes no value.
constexpr int32_t CV(int r, int g, int b) { return static_cast<int32_t>(ColoreValore(r, g, b)); }
}  // namespace

const PaletteColori PalettePiramide = {{
    {CV(224, 224, 224), CV(192, 192, 192), CV(128, 128, 128), CV(64, 64, 64),
     CV(1, 0, 0)},
    {CV(255, 192, 192), CV(255, 128, 128), CV(255, 0, 0), CV(192, 0, 0),
     CV(128, 0, 0)},
    {CV(255, 224, 192), CV(255, 192, 128), CV(255, 128, 0), CV(128, 64, 0),
     CV(128, 64, 64)},
    {CV(255, 255, 192), CV(255, 255, 128), CV(255, 255, 0), CV(192, 192, 0),
     CV(128, 128, 0)},
    {CV(192, 255, 192), CV(128, 255, 128), CV(0, 255, 0), CV(0, 192, 0),
     CV(0, 128, 0)},
    {CV(192, 192, 255), CV(128, 128, 255), CV(0, 0, 255), CV(0, 0, 192),
     CV(0, 0, 128)},
    {CV(255, 192, 255), CV(255, 128, 255), CV(255, 0, 255), CV(192, 0, 192),
     CV(128, 0, 128)},
    {CV(40, 147, 113), CV(134, 150, 41), CV(164, 137, 45), CV(128, 128, 81),
     CV(18, 140, 199)},
}};

// The value goes through its 7-digit text and back, so 480 twips, 8.46666... mm, are held as
// 8.466667, the same number a file written with those digits gives back.
double ArrotondaMm(double mm) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.7g", mm);
    return std::strtod(buf, nullptr);
}
double TwipAMm(double twip) { return twip * 25.4 / 1440.0; }
double SinistraCasaPiramide(int colonna) { return ArrotondaMm(TwipAMm(480.0 + 700.0 * (colonna - 1))); }
double AltoRigaPiramide(int riga) { return ArrotondaMm(TwipAMm(1200.0 + 480.0 * (riga - 1))); }

Piramide::Piramide() {
    for (int k = 1; k <= CellePiramide; ++k) Celle[k].Sinistra = SinistraCasaPiramide(PostoCella(k));
}

// The fore colour decides here, not Stato, so code that takes a cell in or out of the shape has to
// set both together.
void CliccaCellaPiramide(Piramide& p, int k) {
    if (k < 1 || k > CellePiramide) return;
    CasellaPiramide& c = p.Celle[k];
    if (c.Colore == ColoreFuoriForma) {
        c.Colore = p.ColoreNumeri;
        c.Stato = CasellaForma;
    } else {
        c.Colore = ColoreFuoriForma;
        c.Stato = CasellaFuori;
    }
    c.Testo = "0";
}

int ContaCaselle(const Piramide& p) {
    int n = 0;
    for (int k = 1; k <= CellePiramide; ++k) n += p.Celle[k].Stato > 0;
    return n;
}

int ContaCaselleInStato(const Piramide& p, int32_t stato) {
    int n = 0;
    for (int k = 1; k <= CellePiramide; ++k) n += p.Celle[k].Stato == stato;
    return n;
}

void SpostaRigaPiramide(Piramide& p, int riga) {
    if (riga < 1 || riga > RighePiramide) return;
    const int f = 9 * (riga - 1) + 1;
    // The first cell speaks for the whole row: at home its Left is 8.466667, moved it is 1.966667,
    // and 6 lies between the two. The same call therefore moves a row and brings it back.
    const double passo = p.Celle[f].Sinistra >= 6 ? -SpostamentoRigaPiramide : SpostamentoRigaPiramide;
    for (int k = f; k < f + 9; ++k) p.Celle[k].Sinistra = ArrotondaMm(p.Celle[k].Sinistra + passo);
}

void AzzeraPiramide(Piramide& p) {
    for (int k = 1; k <= CellePiramide; ++k) {
        p.Celle[k].Colore = ColoreFuoriForma;
        p.Celle[k].Testo = "0";
        p.Celle[k].Stato = CasellaFuori;
    }
    // SpostaRigaPiramide toggles, so only rows whose first cell is below 3 mm (1.966667 when
    // moved) may be passed to it; a row at home would be pushed out.
    for (int r = 1; r <= RighePiramide; ++r)
        if (p.Celle[9 * (r - 1) + 1].Sinistra < 3) SpostaRigaPiramide(p, r);
    p.NumeriScelti.fill(0);
    p.PosizioneElenco = 0;
}

void DisponiNumeri(Piramide& p) {
    // Captions and fixed marks of the previous placing go first; otherwise a cell that held a
    // fixed number would keep state 2 and its colour under another number.
    for (int k = 1; k <= CellePiramide; ++k) {
        CasellaPiramide& c = p.Celle[k];
        c.Testo = "0";
        if (c.Stato > 0) {
            c.Colore = p.ColoreNumeri;
            c.Stato = CasellaForma;
        }
    }
    // The cell index runs on from one number to the next. With shape cells 5, 14 and 15 and the
    // numbers 3, 20 (fixed) and 41, cell 5 gets 3, cell 14 gets 20 with state 2, and cell 15 gets
    // 41.
    int cella = 0;
    for (int n = 1; n <= 50; ++n) {
        const int32_t s = p.NumeriScelti[n];
        if (s != 1 && s != 2) continue;
        do ++cella;
        while (cella <= CellePiramide && p.Celle[cella].Stato <= 0);
        // Numbers beyond the last shape cell are left off the board but stay chosen on the grid.
        if (cella > CellePiramide) return;
        CasellaPiramide& c = p.Celle[cella];
        c.Stato = s;
        c.Testo = std::to_string(n);
        if (s == CasellaFissa) c.Colore = ColoreNumeroFisso;
    }
}

int ContaNumeriScelti(const Piramide& p, int32_t stato) {
    // Slot 0 is skipped because it holds 0 and would add one to the count of numbers not chosen.
    return static_cast<int>(std::count(p.NumeriScelti.begin() + 1, p.NumeriScelti.end(), stato));
}

bool CambiaStatoNumero(Piramide& p, int n, int32_t azione) {
    if (n < 1 || n > 50) return true;
    const int s = ContaCaselle(p);
    if (s == 0) return false;
    const int scelti = 50 - ContaNumeriScelti(p, 0);
    const int fisse = ContaNumeriScelti(p, 2);
    // This overrides even an action without a meaning, so a caller has to drop the -1 of
    // AzioneTastoNumero before coming here. On a shape of 6 cells with 6 numbers chosen, acting on
    // a chosen one removes it and acting on another changes nothing.
    if (scelti >= s) azione = AzioneTogli;
    int32_t& stato = p.NumeriScelti[n];
    switch (azione) {
    case AzioneInverti: stato = stato == 0 ? 1 : 0; break;
    case AzioneInGioco: stato = 1; break;
    // With three numbers already fixed the mouse clears the number, even one in play, whereas the
    // keyboard action below leaves it as it is.
    case AzioneFissaMouse: stato = fisse > 2 ? 0 : 2; break;
    case AzioneTogli: stato = 0; break;
    case AzioneFissaTastiera:
        if (fisse < 3) stato = 2;
        break;
    default: break;
    }
    return true;
}

int32_t AzioneTastoNumero(int codice) {
    switch (codice) {
    case 8: case '-': case 'C': case 'c': return AzioneTogli;
    case ' ': case '+': case 'S': case 's': return AzioneInGioco;
    case 'F': case 'f': return AzioneFissaTastiera;
    default: return -1;
    }
}

// A clicked cell has state 1, so fixed numbers match only once DisponiNumeri has given their cells
// state 2.
bool ConteggiPiramideUguali(const Piramide& p) {
    return ContaNumeriScelti(p, 1) == ContaCaselleInStato(p, CasellaForma) &&
           ContaNumeriScelti(p, 2) == ContaCaselleInStato(p, CasellaFissa);
}

double ValoreTesto(std::string_view t) {
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    // Only a sign, digits and one point are copied, so strtod never sees an exponent: "1e5" reads
    // 1, "1.5.2" reads 1.5 and "2,5" reads 2.
    std::string numero;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) numero += t[i++];
    bool punto = false, cifre = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            cifre = true;
            numero += c;
        } else if (c == '.' && !punto) {
            punto = true;
            numero += c;
        } else {
            break;
        }
    }
    if (!cifre) return 0;
    return std::strtod(numero.c_str(), nullptr);
}

namespace {

// The characters from 1-based position `da`, at most `quanti`.
std::string_view Pezzo(std::string_view t, size_t da, size_t quanti) {
    // A position past the end gives an empty piece, where substr would throw; short names
    // therefore read as 0 in their missing fields.
    if (da < 1 || da > t.size()) return {};
    return t.substr(da - 1, quanti);
}

std::string Spazio(int64_t x) { return " " + std::to_string(x); }

}  // namespace

std::string VoceRidottoPiramide(const std::string& nome) {
    const auto w = static_cast<int64_t>(ValoreTesto(Pezzo(nome, 12, 2)));
    const auto colonne = static_cast<int64_t>(ValoreTesto(Pezzo(nome, 15, 7)));
    std::string v = "Gar.di" + Spazio(w);
    // The padding keeps the later fields nearly in place: the column digits start at character 32
    // after a one-digit figure and at 31 after a two-digit one, both within the 31..40 that
    // LeggiVoceRidotto reads.
    if (w < 10) v += "  ";
    v += " '";
    v += Pezzo(nome, 9, 1);
    v += "'";
    v += " con";
    v += Spazio(static_cast<int64_t>(ValoreTesto(Pezzo(nome, 10, 1))));
    v += " N°";
    v += "   Col.";
    v += Spazio(colonne);
    v += std::string(15, ' ');
    v += nome;
    return v;
}

namespace {

std::string Taglia(std::string t) {
    const auto a = t.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const auto b = t.find_last_not_of(' ');
    return t.substr(a, b - a + 1);
}

}  // namespace

DatiVoceRidotto LeggiVoceRidotto(std::string_view voce) {
    // Positions count characters as the file's code page holds them ("°" is one).
    const std::string byte = Utf8ACp1252(voce);
    auto pezzo = [&](size_t da, size_t quanti) { return Cp1252AUtf8(Pezzo(byte, da, quanti)); };
    DatiVoceRidotto d;
    d.Descrizione = pezzo(1, 23);
    d.Colonne = static_cast<int32_t>(std::llround(ValoreTesto(pezzo(31, 10))));
    // The name's start shifts with the length of the column count, so blanks are trimmed before
    // the cut to 13. With a one-digit figure and a three-digit count it starts at character 50,
    // seven blanks into this piece.
    d.Codice = Taglia(pezzo(43, 30)).substr(0, 13);
    return d;
}

std::vector<std::string> ElencaRidottiForma(const std::vector<std::string>& nomi, int inGioco, int fisse) {
    std::vector<std::string> voci;
    for (const std::string& e : nomi) {
        if (e.empty()) continue;
        // A name such as R5N10F2 passes for 10 in play and 2 fixed. Reading characters 2..3 as
        // well as 2 alone turns away names where another digit follows the 5.
        if (ValoreTesto(Pezzo(e, 4, 2)) != inGioco || ValoreTesto(Pezzo(e, 2, 2)) != 5 ||
            ValoreTesto(Pezzo(e, 7, 1)) != fisse || ValoreTesto(Pezzo(e, 2, 1)) != 5)
            continue;
        voci.push_back(VoceRidottoPiramide(e));
    }
    return voci;
}

std::string TestoConteggiPiramide(const Piramide& p) {
    return TestoConSegno(ContaNumeriScelti(p, 1)) + " Numeri Con" + TestoConSegno(ContaNumeriScelti(p, 2)) + " Fisse";
}

std::string TestoCostoQuota(int64_t totale, int32_t quote) {
    if (totale <= 0 || quote <= 0) return {};
    // The shares window's own figure: one amount reads one way everywhere.
    return TestoQuotaImporto(totale, quote);
}
