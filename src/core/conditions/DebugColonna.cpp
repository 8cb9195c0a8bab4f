/*
 * Turns the marks of one column into 82 measured values and writes both as file bytes, an export
 * and a printed page. The marks come from LeggiColonnaDebug or from calls to Applica, Numeri packs
 * them into a column, and ValoriColonnaDebug measures it. The export and the page then pair names
 * and values by index alone, so the order of the name list and the row numbers of the measures
 * must change together. Each text function and its saving twin share one writer, which keeps the
 * returned bytes and the saved ones the same.
 */
#include "core/conditions/DebugColonna.h"

#include <limits>

#include "core/app/TestoFile.h"
#include "core/printing/TestoStampa.h"

namespace {

// The place in the list is the row number less one. A name left out would still compile: the names
// after it would move up one row and the last would be empty.
std::array<std::string_view, NumValoriDebug> CompilaNomi() {
    return {"Segni Pari", "Pari Consecutivi", "Segni Dispari", "Dispari Consecutivi", "Consecutivi 4",
            "Consecutivi 3", "Consecutivi 2", "Consecutivi 2  P.n ", "Simmetrie Totali", "Simmetrie Diretta",
            "Simmetrie Inversa", "Gemelli", "Ponte", "Ponte Passo n", "Interruzioni", "Interruzioni Pari",
            "Interruz. Dispari", "Interr. Consecutivi", "Distanze Pari", "Distanze Dispari", "Gruppi Pari",
            "Gruppi Dispari", "Vortice diretto", "Vortice Bracci diretto", "Vortice inverso",
            "Vortice Bracci inverso", "Sequenze 1", "Sequenze 2", "Sequenze 3", "Sequenze 4",
            "Somma Unita+Decine Differenti", "Unità Differenti", "Decine Differenti", "Somma Decina+Unità",
            "Somma Decina", "Somma Unità", "Numero di Cifre", "Presenza Cifra N° 0", "Presenza Cifra N° 1",
            "Presenza Cifra N° 2", "Presenza Cifra N° 3", "Presenza Cifra N° 4", "Presenza Cifra N° 5",
            "Presenza Cifra N° 6", "Presenza Cifra N° 7", "Presenza Cifra N° 8", "Presenza Cifra N° 9",
            "Somma Totale", "Somma Pari", "Somma Dispari", "Somma Ritardi", "Baricentro Totale", "Baricentro Pari",
            "Baricentro Dispari", "Distanza Estrema", "Distanza Minima", "Distanza Massima", "Distanza Media",
            " 1° Casella", " 2° Casella", " 3° Casella", " 4° Casella", " 5° Casella", "Ritardo somma Ambata",
            "Resto Diviso 2", "Resto Diviso 3", "Resto Diviso 4", "Resto Diviso 5", "Resto Diviso 6",
            "Resto Diviso 7", "Resto Diviso 8", "Resto Diviso 9", "Distanza tra caselle 1 2",
            "Distanza tra caselle 1 3", "Distanza tra caselle 1 4", "Distanza tra caselle 1 5",
            "Distanza tra caselle 2 3", "Distanza tra caselle 2 4", "Distanza tra caselle 2 5",
            "Distanza tra caselle 3 4", "Distanza tra caselle 3 5", "Distanza tra caselle 4 5"};
}

// A text cut or padded with blanks to `larghezza` characters.
std::string Campo(std::string_view testo, size_t larghezza) {
    // The width is counted in the pieces CaratteriTesto gives and not in bytes, so names with
    // accented letters, such as "Unità Differenti", still line up.
    std::vector<std::string> c = CaratteriTesto(std::string(testo));
    if (c.size() > larghezza) c.resize(larghezza);
    std::string s;
    for (const std::string& x : c) s += x;
    // After the cut c.size() is at most larghezza, so the unsigned difference can't wrap: "Ponte"
    // in a field of 35 gets 30 blanks.
    s.append(larghezza - c.size(), ' ');
    return s;
}

// Turns an exception of the writer into its text, so the callers test a string and need no
// handler; "" means the file was written.
std::string Salva(const std::filesystem::path& file, const ScrittoreTesto& s) {
    try {
        s.Salva(file);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace

const std::array<std::string_view, NumValoriDebug>& NomiValoriDebug() {
    // Built at the first call and kept to the end of the program, so the reference returned stays
    // valid.
    static const std::array<std::string_view, NumValoriDebug> nomi = CompilaNomi();
    return nomi;
}

std::array<int64_t, NumValoriDebug> ValoriColonnaDebug(const ColonnaNumeri& c, std::span<const int32_t> ritardiNumeri,
                                                       std::span<const int32_t> ritardiAmbata) {
    std::array<int64_t, NumValoriDebug> v{};
    // Takes the row number from 1 and returns a reference, so a row can be written and then read
    // back by the sums below.
    auto riga = [&v](int r) -> int64_t& { return v[static_cast<size_t>(r - 1)]; };
    // Rows 1..22 and 23..30 are the count conditions 1..22 and 34..41.
    const ContestoMisure senza;
    for (int id = 1; id <= 22; ++id) riga(id) = MisuraConteggio(id, c, senza);
    for (int id = 34; id <= 41; ++id) riga(id - 11) = MisuraConteggio(id, c, senza);
    const AnalisiCifre cifre = AnalizzaCifre(c);
    riga(32) = cifre.UnitaDifferenti;
    riga(33) = cifre.DecineDifferenti;
    // Rows 31 and 34 add up rows filled just before them, so they must stay after 32 and 33, and
    // after 35 and 36.
    riga(31) = riga(32) + riga(33);
    riga(35) = cifre.SommaDecine;
    riga(36) = cifre.SommaUnita;
    riga(34) = riga(35) + riga(36);
    riga(37) = cifre.NumeroDiCifre;
    // Digit 0 goes to row 38 and digit 9 to row 47.
    for (int d = 0; d <= 9; ++d) riga(38 + d) = cifre.OccorrenzeCifre[static_cast<size_t>(d)];
    riga(48) = SommaColonna(c);
    riga(49) = SommaPari(c);
    riga(50) = SommaDispari(c);
    riga(51) = SommaRitardi(c, ritardiNumeri);
    riga(52) = BaricentroTotale(c);
    riga(53) = BaricentroPari(c);
    riga(54) = BaricentroDispari(c);
    riga(55) = DistanzaEstrema(c);
    riga(56) = DistanzaMinima(c);
    riga(57) = DistanzaMassima(c);
    riga(58) = DistanzaMedia(c);
    for (int k = 0; k < 5; ++k) riga(59 + k) = c[static_cast<size_t>(k)];
    riga(64) = SommaRitardiAmbata(c, ritardiAmbata);
    // Divisor 2 goes to row 65 and divisor 9 to row 72.
    for (int k = 2; k <= 9; ++k) riga(63 + k) = RestoSomma(c, k);
    // Pair 1 goes to row 73 and pair 10 to row 82, the last one.
    for (int p = 1; p <= 10; ++p) riga(72 + p) = DistanzaTraNumeri(c, p);
    return v;
}

void ColonnaDebug::Applica(int numero, Azione a) {
    // Index 0 of Segni belongs to no number, so 0 is refused like anything above 50.
    if (numero < 1 || numero > 50) return;
    int32_t& s = Segni[static_cast<size_t>(numero)];
    switch (a) {
        case Azione::Commuta:
            // Unmarking is tried first, so a marked number can be cleared even when five are
            // marked.
            if (s != 0) s = 0;
            else if (Segnati() < 5) s = 1;
            break;
        case Azione::Segna:
            if (Segnati() < 5) s = 1;
            break;
        case Azione::Togli: s = 0; break;
    }
}

int ColonnaDebug::Segnati() const {
    int n = 0;
    for (int x = 1; x <= 50; ++x) n += Segni[static_cast<size_t>(x)] == 1;
    return n;
}

ColonnaNumeri ColonnaDebug::Numeri() const {
    ColonnaNumeri c{};
    size_t k = 0;
    // The scan gives ascending order. The bound on k matters because Segni is public and may hold
    // more than five marks; with only 3 and 17 marked the result is 3, 17, 0, 0, 0.
    for (int x = 1; x <= 50 && k < 5; ++x)
        if (Segni[static_cast<size_t>(x)] == 1) c[k++] = static_cast<uint8_t>(x);
    return c;
}

ColonnaDebug LeggiColonnaDebug(const std::filesystem::path& file) {
    ColonnaDebug c;
    try {
        // Opened inside the try, so a failure to open gives an unmarked column like any other
        // reading error.
        LettoreTesto l = LettoreTesto::DaFile(file);
        // A short file leaves the remaining numbers at 0. The number of marks isn't limited here;
        // with more than five Completa is false.
        for (int x = 1; x <= 50 && !l.Fine(); ++x) {
            // A value other than 1 (a file edited by hand) marks nothing.
            const int64_t v = l.Intero(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
            c.Segni[static_cast<size_t>(x)] = v == 1 ? 1 : 0;
        }
    } catch (const std::exception&) {
        // An unreadable line leaves the numbers after it unmarked.
    }
    return c;
}

namespace {

ScrittoreTesto Segni(const ColonnaDebug& c) {
    ScrittoreTesto s;
    for (int x = 1; x <= 50; ++x) s.Numero(c.Segni[static_cast<size_t>(x)] == 1 ? 1 : 0).FineRiga();
    return s;
}

}  // namespace

std::string TestoColonnaDebug(const ColonnaDebug& c) { return Segni(c).Byte(); }

std::string SalvaColonnaDebug(const std::filesystem::path& file, const ColonnaDebug& c) { return Salva(file, Segni(c)); }

namespace {

ScrittoreTesto Esportazione(const std::array<int64_t, NumValoriDebug>& valori) {
    ScrittoreTesto s;
    const auto& nomi = NomiValoriDebug();
    // Each value stands at the left of its field: 2 becomes "2" and seven blanks, in a line of 43
    // characters.
    for (size_t r = 0; r < NumValoriDebug; ++r) s.Testo(Campo(nomi[r], 35) + Campo(std::to_string(valori[r]), 8));
    return s;
}

}  // namespace

std::string TestoEsportazioneDebug(const std::array<int64_t, NumValoriDebug>& valori) {
    return Esportazione(valori).Byte();
}

std::string SalvaEsportazioneDebug(const std::filesystem::path& file,
                                   const std::array<int64_t, NumValoriDebug>& valori) {
    return Salva(file, Esportazione(valori));
}

std::vector<std::string> RighePaginaDebug(const ColonnaDebug& c, const std::array<int64_t, NumValoriDebug>& valori) {
    std::vector<std::string> r = {"", std::string(35, ' ') + "DEBUG", ""};
    // Each mark adds its number and " -", so 3 and 17 give "-3 -17 -" after the 24 blanks.
    std::string colonna = std::string(24, ' ') + "-";
    for (int x = 1; x <= 50; ++x)
        if (c.Segni[static_cast<size_t>(x)] > 0) colonna += std::to_string(x) + " -";
    r.push_back(colonna);
    r.push_back("");
    // Every value, in three columns of 28 rows; a blank keeps each value
    // apart from a name that fills its field.
    const auto& nomi = NomiValoriDebug();
    // Division rounded up: 84 / 3 = 28 lines.
    constexpr size_t Righe = (NumValoriDebug + 2) / 3;
    for (size_t i = 0; i < Righe; ++i) {
        std::string riga;
        // The third column starts at index 56 and holds 26 values, so the last two lines stop
        // after two columns.
        for (size_t k = 0; k < 3 && i + Righe * k < NumValoriDebug; ++k)
            riga += Campo(nomi[i + Righe * k], 25) + Campo(" " + std::to_string(valori[i + Righe * k]), 6);
        r.push_back(riga);
    }
    return r;
}
