/*
 * Turns weights between typed text and integer hundredths, and carries the ten weight tables
 * between memory, their file and the rows that refer to them. Typed text is first normalised, then
 * parsed with integer arithmetic alone, so no weight passes through floating point on its way in.
 * The reader and the writer walk the tables in the same order, ten numbers per group. When editing
 * is confirmed, compaction yields a map from old to new table numbers, and the rows are renumbered
 * with that same map. Generation from archive statistics yields only cell texts and leaves the
 * tables alone.
 */
#include "core/conditions/Picchetto.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/app/TestoFile.h"

namespace {

bool Cifra(char c) { return c >= '0' && c <= '9'; }

std::string SenzaBlank(const std::string& t) {
    const size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    const size_t b = t.find_last_not_of(' ');
    return t.substr(a, b - a + 1);
}

// The work buffer of the editor and of the generation: seven characters.
std::string Buffer7(const std::string& t) { return t.substr(0, std::min<size_t>(t.size(), 7)); }

}  // namespace

// Zeros are dropped before the separator is looked for, so "0,5" passes through ",5" and gets its
// "0" back at the end. Other characters are copied unchanged; rejecting them is left to
// CentesimiDaTesto.
std::string NormalizzaDecimale(const std::string& testo) {
    std::string t = SenzaBlank(testo);
    size_t zeri = 0;
    while (zeri < t.size() && t[zeri] == '0') ++zeri;
    t.erase(0, zeri);
    if (t.empty()) return "0";
    std::string r;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == ',' || t[i] == '.') {
            r += ',';
            // A separator at the very end is accepted: substr at the string's length gives an
            // empty text, so "12," stays "12,".
            r += t.substr(i + 1, 2);
            break;
        }
        r += t[i];
    }
    if (r.front() == ',') r.insert(r.begin(), '0');
    return r;
}

std::string TestoCentesimi(int64_t centesimi) {
    const bool negativo = centesimi < 0;
    // The magnitude is taken in unsigned arithmetic because negating the lowest int64_t would
    // overflow.
    const uint64_t v = negativo ? 0 - static_cast<uint64_t>(centesimi) : static_cast<uint64_t>(centesimi);
    std::string t = std::to_string(v / 100);
    const uint64_t frazione = v % 100;
    // The tens digit is written even when it is 0, the units digit only when it is not: 1205 gives
    // "12,05" and 1250 gives "12,5".
    if (frazione != 0) {
        t += ',';
        t += static_cast<char>('0' + frazione / 10);
        if (frazione % 10 != 0) t += static_cast<char>('0' + frazione % 10);
    }
    return negativo ? "-" + t : t;
}

// The clamp must come before the cast, which would otherwise wrap a large value into an unrelated
// one.
int32_t CentesimiNeiLimiti(int64_t centesimi) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(centesimi, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The sign is kept aside and applied last, so that "-0,29" gives -29 although its integer part is
// 0.
std::optional<int64_t> CentesimiDaTesto(const std::string& testo) {
    const std::string t = SenzaBlank(testo);
    size_t i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negativo = t[i++] == '-';
    int64_t intero = 0;
    int cifre = 0;
    for (; i < t.size() && Cifra(t[i]); ++i) {
        // Fifteen digits at most, leading zeros included, keep the multiplication by 100 well
        // inside int64_t.
        if (++cifre > 15) return std::nullopt;
        intero = intero * 10 + (t[i] - '0');
    }
    int64_t centesimi = intero * 100;
    if (i < t.size() && (t[i] == ',' || t[i] == '.')) {
        ++i;
        int decimali = 0;
        for (; i < t.size() && Cifra(t[i]); ++i, ++decimali) {
            // The first decimal counts tens of hundredths, the second counts units: "2,5" gives
            // 250 and "2,05" gives 205. Further digits are consumed without effect, so that the
            // end check below still passes.
            if (decimali == 0) centesimi += 10 * (t[i] - '0');
            else if (decimali == 1) centesimi += t[i] - '0';
        }
    }
    // Anything left over, such as a letter or a second separator, rejects the whole text.
    if (i != t.size()) return std::nullopt;
    return negativo ? -centesimi : centesimi;
}

// The cut to seven characters comes before the normalisation, so leading zeros use up room:
// "0001234567" becomes "0001234" and then "1234".
std::optional<std::string> TestoCommitCella(const std::string& testo) {
    std::string b = NormalizzaDecimale(Buffer7(testo));
    const auto valore = CentesimiDaTesto(b);
    if (!valore) return std::nullopt;
    const size_t virgola = b.find(',');
    const std::string intera = b.substr(0, virgola);
    // Comparing text works here because two strings of five digits sort as their numbers do.
    // "10000" stays, while "10001" and "12345,6" become "9999".
    if (intera.size() > 5 || (intera.size() == 5 && intera > "10000")) b = "9999";
    else if (*valore == 0) b = "0";
    return SenzaBlank(b);
}

// `valori` is written in place and not cleared first, so cells the file does not reach keep what
// they held. `Valori` tells how many were replaced.
EsitoLetturaPicchetti LeggiPicchetti(const std::filesystem::path& file, TabellePicchetti& valori) {
    EsitoLetturaPicchetti esito;
    std::string byte;
    if (!LeggiByteFile(file, byte)) {
        std::error_code e;
        // The error_code overload keeps exists from throwing; if the check itself fails, the file
        // is reported as missing.
        if (std::filesystem::exists(file, e)) esito.Errore = "Il file non si può leggere.";
        else esito.FileMancante = true;
        return esito;
    }
    LettoreTesto l(std::move(byte), file.filename().string());
    try {
        for (int p = 1; p <= 10; ++p)
            for (int b = 0; b < 5; ++b) {
                if (l.Fine()) return esito;
                // Each value stays as soon as it is read: a short or damaged
                // file keeps everything before the point where it ends.
                for (int n = 10 * b + 1; n <= 10 * b + 10; ++n) {
                    if (l.Fine()) return esito;
                    valori[p][n] = static_cast<int32_t>(
                        l.Intero(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
                    ++esito.Valori;
                }
            }
    } catch (const ErroreLettura& e) {
        esito.Errore = "Riga " + std::to_string(e.Riga) + ": " + e.Motivo;
    }
    return esito;
}

// Index 0 of the tables and of their numbers is unused and not written. The order must stay that
// of LeggiPicchetti, which relies on position alone.
std::string TestoPicchetti(const TabellePicchetti& valori) {
    ScrittoreTesto s;
    for (int p = 1; p <= 10; ++p)
        for (int b = 0; b < 5; ++b) {
            for (int n = 10 * b + 1; n <= 10 * b + 10; ++n) s.Numero(valori[p][n]);
            s.FineRiga();
        }
    return s.Byte();
}

void SalvaPicchetti(const std::filesystem::path& file, const TabellePicchetti& valori) {
    ScriviFileAtomico(file, TestoPicchetti(valori));
}

// Negative weights do not count: a table holding only zeros and negative values is empty, and
// CompattaPicchetti then replaces it with zeros.
bool PicchettoVuoto(const TabellePicchetti& valori, int tabella) {
    for (int n = 1; n <= 50; ++n)
        if (valori[tabella][n] > 0) return false;
    return true;
}

// With only tables 1 and 3 filled, the first pass maps 1 to 1 and 3 to 2; the second maps 2 to 3
// and leaves 4..10 where they were. The map is thus a permutation of 1..10.
std::array<uint8_t, 11> CompattaPicchetti(TabellePicchetti& valori) {
    std::array<uint8_t, 11> mappa{};
    TabellePicchetti nuovi{};
    uint8_t prossimo = 1;
    for (int p = 1; p <= 10; ++p)
        if (!PicchettoVuoto(valori, p)) {
            mappa[p] = prossimo;
            nuovi[prossimo++] = valori[p];
        }
    // The empty tables follow in their former order, all zero.
    for (int p = 1; p <= 10; ++p)
        if (PicchettoVuoto(valori, p)) mappa[p] = prossimo++;
    // Replaced only after both passes, since the second still tests the tables under their old
    // numbers.
    valori = nuovi;
    return mappa;
}

// Numbers outside 1..10, 0 among them, stay as they are. The map goes from old to new numbers, so
// it must be applied just once for each compaction.
void RinumeraPicchetti(std::span<uint8_t> picchettoRiga, const std::array<uint8_t, 11>& mappa) {
    for (uint8_t& p : picchettoRiga)
        if (p >= 1 && p <= 10) p = mappa[p];
}

namespace {
// "Frequenza" and "Ciclo": up to four decimals with a comma, no trailing
// zeros, then through the seven-character buffer and the normalisation.
std::string TestoQuattroDecimali(double v) {
    // Rounding to four decimals comes before the cut to two, so 2.99996 counts as 3 and is not cut
    // down to 2,99.
    std::string t = TestoDecimale(std::nearbyint(v * 10000.0) / 10000.0);
    std::replace(t.begin(), t.end(), '.', ',');
    return SenzaBlank(Buffer7(NormalizzaDecimale(Buffer7(t))));
}
}  // namespace

std::array<std::string, 51> GeneraPicchetto(const std::vector<NumeriEstrazione>& estrazioni, int32_t concorsi,
                                            int statistica) {
    // A negative count is taken as 0, and a count beyond the archive uses the draws there are.
    // FrequenzeNumeri still receives the requested count, not the number of draws used.
    const size_t usate = std::min<size_t>(estrazioni.size(), static_cast<size_t>(std::max(concorsi, 0)));
    const std::vector<NumeriEstrazione> prime(estrazioni.begin(), estrazioni.begin() + static_cast<ptrdiff_t>(usate));
    const auto figure = FrequenzeNumeri(prime, std::max(concorsi, 0));
    std::array<std::string, 51> testi;
    for (int n = 1; n <= 50; ++n) {
        const FiguraArchivio& f = figure[n];
        switch (statistica) {
        case StatFrequenza: testi[n] = TestoQuattroDecimali(f.Frequenza); break;
        case StatRitardo: testi[n] = std::to_string(f.Ritardo); break;
        case StatRitardoMassimo: testi[n] = std::to_string(f.RitMax); break;
        case StatCiclo: testi[n] = TestoQuattroDecimali(f.Ciclo); break;
        // Also serves StatUsciti and any value outside the enumeration.
        default: testi[n] = std::to_string(f.Usciti); break;
        }
    }
    return testi;
}

// ---- The editor's changes of the tables ----------------------------------------------

EsitoLetturaPicchetti PicchettiDalFile(TabelleCondizioni& t, const std::filesystem::path& file) {
    return LeggiPicchetti(file, t.ValoriPicchetti);
}

// Clearing first means that a missing, short or damaged file leaves zeros, not weights from an
// earlier session.
EsitoLetturaPicchetti PicchettiAllApertura(TabelleCondizioni& t, const std::filesystem::path& file) {
    t.ValoriPicchetti = {};
    return PicchettiDalFile(t, file);
}

// The indices are not checked: the caller must pass a table in 1..10 and a number in 1..50.
void ValorePicchettoScritto(TabelleCondizioni& t, int tabella, int n, int64_t centesimi) {
    t.ValoriPicchetti[static_cast<size_t>(tabella)][static_cast<size_t>(n)] = CentesimiNeiLimiti(centesimi);
}

std::array<uint8_t, 11> ConfermaPicchetti(TabelleCondizioni& t) {
    const std::array<uint8_t, 11> mappa = CompattaPicchetti(t.ValoriPicchetti);
    RinumeraPicchetti(t.PicchettoRiga, mappa);
    return mappa;
}
