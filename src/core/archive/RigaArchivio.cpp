/*
 * Takes archive lines apart by fixed 1-based columns and builds them again. Reading comes in two
 * strengths: NumeriRiga and EuroNumeriRiga accept whatever line they get and put 0 where a field
 * is bad, while LeggiRigaArchivio converts a line only after ControllaRigaArchivio has found no
 * fault in it. Both cut fields with Colonne and convert them with ValoreCampo, which never fail. A
 * reason is an Italian text, and an empty one means the line passed. No state is kept between
 * calls.
 */
#include "core/archive/RigaArchivio.h"

#include <chrono>
#include <cstdio>

#include "core/app/TestoFile.h"

// The result points into `riga` and lives no longer than it. A field that runs past the end comes
// back shorter: columns 13-14 of a 13-character line give one character.
std::string_view Colonne(std::string_view riga, int da, int larghezza) {
    const size_t inizio = static_cast<size_t>(da - 1);
    if (da < 1 || larghezza <= 0 || inizio >= riga.size()) return {};
    return riga.substr(inizio, static_cast<size_t>(larghezza));
}

// Tells a field without a number from a written zero, since ValoreCampo gives 0 for both: "  " and
// "x7" are true, "00" is false.
bool CampoSenzaNumero(std::string_view campo) {
    const size_t i = campo.find_first_not_of(' ');
    return i == std::string_view::npos || campo[i] < '0' || campo[i] > '9';
}

std::string_view ColonneDa(std::string_view riga, int da) {
    const size_t inizio = static_cast<size_t>(da - 1);
    if (da < 1 || inizio >= riga.size()) return {};
    return riga.substr(inizio);
}

// Skips leading blanks and stops at the first character that is not a digit: " 7" gives 7, "1x"
// gives 1, "-7" gives 0.
int32_t ValoreCampo(std::string_view campo) {
    size_t i = 0;
    while (i < campo.size() && campo[i] == ' ') ++i;
    int32_t v = 0;
    // The bound is tested before the multiplication, so v reaches at most 99,999,999 * 10 + 9 =
    // 999,999,999 and fits int32_t; further digits are ignored.
    for (; i < campo.size() && campo[i] >= '0' && campo[i] <= '9' && v < 100'000'000; ++i) v = v * 10 + (campo[i] - '0');
    return v;
}

// Returns how many of the five fields were refused; LeggiNumeriArchivio words its reason by that
// count. Order and repeated numbers are not looked at.
int NumeriRiga(std::string_view riga, std::array<uint8_t, 5>& numeri) {
    int fuori = 0;
    for (int k = 0; k < 5; ++k) {
        const int32_t v = ValoreCampo(riga, ColonneNumeri[k], 2);
        if (v >= 1 && v <= 50) {
            numeri[k] = static_cast<uint8_t>(v);
        } else {
            numeri[k] = 0;
            ++fuori;
        }
    }
    return fuori;
}

std::array<uint8_t, 2> EuroNumeriRiga(std::string_view riga) {
    std::array<uint8_t, 2> e{};
    for (int k = 0; k < 2; ++k) {
        std::string_view campo = Colonne(riga, ColonneEuroNumeri[k], 2);
        // A first field such as "-7" reads as 7; with the dash left in, ValoreCampo would stop at
        // once and give 0.
        if (k == 0 && !campo.empty() && campo[0] == '-') campo.remove_prefix(1);
        const int32_t v = ValoreCampo(campo);
        e[k] = (v >= 1 && v <= 12) ? static_cast<uint8_t>(v) : 0;
    }
    return e;
}

bool DataValida(int32_t giorno, int32_t mese, int32_t anno) {
    if (anno < 1 || anno > 9999 || mese < 1 || mese > 12 || giorno < 1 || giorno > 31) return false;
    using namespace std::chrono;
    // The calendar settles month lengths and leap years: 29-02-2024 passes, 29-02-2023 does not.
    return year_month_day{year{anno}, month{static_cast<unsigned>(mese)}, day{static_cast<unsigned>(giorno)}}.ok();
}

int GiornoSettimana(int32_t giorno, int32_t mese, int32_t anno) {
    if (!DataValida(giorno, mese, anno)) return 0;
    using namespace std::chrono;
    const year_month_day d{year{anno}, month{static_cast<unsigned>(mese)}, day{static_cast<unsigned>(giorno)}};
    // ISO numbering, Monday 1 to Sunday 7, which leaves 0 free for a date that does not exist.
    return static_cast<int>(weekday{sys_days{d}}.iso_encoding());
}

namespace {

bool DueCifre(std::string_view riga, int da) {
    const std::string_view c = Colonne(riga, da, 2);
    return c.size() == 2 && c[0] >= '0' && c[0] <= '9' && c[1] >= '0' && c[1] <= '9';
}

bool Carattere(std::string_view riga, int colonna, char atteso) {
    const std::string_view c = Colonne(riga, colonna, 1);
    return c.size() == 1 && c[0] == atteso;
}

}  // namespace

std::string MotivoRigaCorta(std::string_view riga) {
    if (riga.size() >= static_cast<size_t>(LunghezzaRigaInGioco)) return "";
    return "riga di " + std::to_string(riga.size()) + " caratteri: ne servono almeno 28";
}

// Returns the first fault found, going from left to right. What follows column 28 is not checked.
std::string ControllaRigaArchivio(std::string_view riga, bool soloFormaData) {
    if (SenzaSpaziEsterni(riga).empty()) return "riga vuota";
    if (std::string corta = MotivoRigaCorta(riga); !corta.empty()) return corta;
    int precedente = 0;
    for (int k = 0; k < 5; ++k) {
        if (!DueCifre(riga, ColonneNumeri[k])) return "il " + std::to_string(k + 1) + "° numero non è di due cifre";
        if (k < 4 && !Carattere(riga, ColonneNumeri[k] + 2, '-'))
            return "manca il \"-\" alla colonna " + std::to_string(ColonneNumeri[k] + 2);
        const int32_t v = ValoreCampo(riga, ColonneNumeri[k], 2);
        if (v < 1 || v > 50) return "il " + std::to_string(k + 1) + "° numero (" + std::to_string(v) + ") non è tra 1 e 50";
        // Strictly ascending also rules out a repeated number: 05 after 05 is refused here.
        if (v <= precedente) return "i cinque numeri non sono in ordine crescente";
        precedente = v;
    }
    int32_t euro[2];
    for (int k = 0; k < 2; ++k) {
        if (!DueCifre(riga, ColonneEuroNumeri[k])) return "il " + std::to_string(k + 1) + "° EuroNumero non è di due cifre";
        euro[k] = ValoreCampo(riga, ColonneEuroNumeri[k], 2);
        if (euro[k] < 1 || euro[k] > 12)
            return "il " + std::to_string(k + 1) + "° EuroNumero (" + std::to_string(euro[k]) + ") non è tra 1 e 12";
    }
    if (euro[0] == euro[1]) return "i due EuroNumeri sono uguali";
    const std::string_view anno = Colonne(riga, ColonnaAnno, 4);
    bool annoCifre = anno.size() == 4;
    for (char c : anno) annoCifre = annoCifre && c >= '0' && c <= '9';
    if (!DueCifre(riga, ColonnaGiorno) || !Carattere(riga, 21, '-') || !DueCifre(riga, ColonnaMese) ||
        !Carattere(riga, 24, '-') || !annoCifre)
        return "la data " + CitazioneBreve(Colonne(riga, ColonnaData, 10)) + " non è scritta gg-mm-aaaa";
    const int32_t giorno = ValoreCampo(riga, ColonnaGiorno, 2), mese = ValoreCampo(riga, ColonnaMese, 2);
    // With `soloFormaData` 31-02 passes, and so does any four-digit year, even 0000; the full
    // check refuses both.
    const bool valida = soloFormaData ? (giorno >= 1 && giorno <= 31 && mese >= 1 && mese <= 12)
                                      : DataValida(giorno, mese, ValoreCampo(anno));
    if (!valida)
        return "la data " + CitazioneBreve(Colonne(riga, ColonnaData, 10)) + " non esiste";
    return "";
}

bool LeggiRigaArchivio(std::string_view riga, RigaArchivio& r, std::string* motivo) {
    // On a fault `r` is left untouched; on success `motivo` is not written, so the caller must go
    // by the return value.
    std::string errore = ControllaRigaArchivio(riga);
    if (!errore.empty()) {
        if (motivo) *motivo = std::move(errore);
        return false;
    }
    for (int k = 0; k < 5; ++k) r.Numeri[k] = ValoreCampo(riga, ColonneNumeri[k], 2);
    for (int k = 0; k < 2; ++k) r.EuroNumeri[k] = ValoreCampo(riga, ColonneEuroNumeri[k], 2);
    r.Giorno = ValoreCampo(riga, ColonnaGiorno, 2);
    r.Mese = ValoreCampo(riga, ColonnaMese, 2);
    r.Anno = ValoreCampo(riga, ColonnaAnno, 4);
    const std::string_view v = Colonne(riga, ColonnaVincitori, 1);
    // Winners and prize pool lie outside the checks, so a missing or non-digit winners column
    // counts as 0 and the rest of the line is taken as it stands.
    r.Vincitori = (v.size() == 1 && v[0] >= '0' && v[0] <= '9') ? v[0] - '0' : 0;
    r.Montepremi = std::string(ColonneDa(riga, ColonnaMontepremi));
    return true;
}

std::string TestoRigaArchivio(const RigaArchivio& r) {
    char testa[96];
    // The remainders keep values from 0 up within their field width, so the later columns do not
    // shift: the date stays at 19-28 and the prize pool starts at 36.
    std::snprintf(testa, sizeof testa, "%02d-%02d-%02d-%02d-%02d%02d%02d%02d-%02d-%04d   %d   ", r.Numeri[0] % 100,
                  r.Numeri[1] % 100, r.Numeri[2] % 100, r.Numeri[3] % 100, r.Numeri[4] % 100, r.EuroNumeri[0] % 100,
                  r.EuroNumeri[1] % 100, r.Giorno % 100, r.Mese % 100, r.Anno % 10000, r.Vincitori % 10);
    // The copy must be made in this same expression, because the trimmed view points into a
    // temporary. Without a prize pool the trim also drops the three closing blanks, and the line
    // ends at the winners digit.
    return std::string(SenzaSpaziEsterni(std::string(testa) + r.Montepremi));
}

std::string_view SenzaSpaziEsterni(std::string_view testo) {
    while (!testo.empty() && (testo.front() == ' ' || testo.front() == '\t')) testo.remove_prefix(1);
    while (!testo.empty() && (testo.back() == ' ' || testo.back() == '\t')) testo.remove_suffix(1);
    return testo;
}
