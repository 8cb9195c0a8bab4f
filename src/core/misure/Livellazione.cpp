/*
 * Counts the condition cells assigned to each level, names the levels for display, and keeps their
 * minimum and maximum limits consistent. The counts from ContaLivelliInseriti are the input for
 * trimming limits, summing mixed levels and allowing a level to join one. Limits typed as text
 * pass through ConfermaLimiteLivello, which changes the tables directly and hands back the texts
 * to show.
 */
#include "core/misure/Livellazione.h"

#include <algorithm>
#include <limits>

namespace {

// Twenty letters, without J and K; the modulo 20 in the naming functions depends on this length.
constexpr const char* Lettere = "ABCDEFGHILMNOPQRSTUV";

// Level 0 means unassigned and is counted nowhere. Negative levels and those above NumLivelli go
// to `fuori` when the caller gave one.
void Aggiungi(ConteggioLivelli& c, int64_t livello, int64_t* fuori) {
    if (livello >= 1 && livello <= NumLivelli) ++c[livello];
    else if (fuori && (livello < 0 || livello > NumLivelli)) ++*fuori;
}

// Strips spaces at both ends, not tabs; a text of spaces alone becomes empty.
std::string Senza(std::string s) {
    const auto da = s.find_first_not_of(' ');
    if (da == std::string::npos) return {};
    return s.substr(da, s.find_last_not_of(' ') - da + 1);
}

}  // namespace

// Only conditions whose CondAttiva is exactly 1 contribute. `fuori` is added to, not reset, so the
// caller must set its starting value.
ConteggioLivelli ContaLivelliInseriti(const TabelleCondizioni& t, int64_t* fuori) {
    ConteggioLivelli c{};
    auto attiva = [&t](int id) { return t.CondAttiva[id] == 1; };
    for (int id = 100; id <= MaxIdCondizione; ++id)
        if (attiva(id)) Aggiungi(c, t.LivelliCondizioni[id - 100], fuori);
    for (int id = 1; id <= 87; ++id)
        if (attiva(id))
            for (int v = 0; v <= 5; ++v) Aggiungi(c, t.LivelliValori[id][v], fuori);
    // Ids 88 to 97 map to rows 0 to 9: id 90 reads row 2.
    for (int p = 0; p <= 9; ++p)
        if (attiva(88 + p))
            for (int d = 0; d <= 9; ++d) Aggiungi(c, t.LivelliPosizioneCifra[p][d], fuori);
    for (int d = 0; d <= 9; ++d)
        if (attiva(131 + d))
            for (int n = 0; n <= 6; ++n) Aggiungi(c, t.LivelliPresenzaCifra[d][n], fuori);
    if (attiva(CondNumeroDiCifre))
        for (int v = 0; v <= 10; ++v) Aggiungi(c, t.LivelliNumeroCifre[v], fuori);
    if (attiva(CondSommaUnitaDecineDiff))
        for (int v = 0; v <= 10; ++v) Aggiungi(c, t.LivelliDecineUnitaDiff[v], fuori);
    if (attiva(CondColonneFiltro)) {
        // The stored count is clamped so that a bad value cannot index past the table; a negative
        // one reads no column.
        const int n = std::clamp<int>(t.NumColonneFiltro, 0, MaxColonneFiltro);
        for (int lato = 0; lato <= 1; ++lato)
            for (int col = 1; col <= n; ++col)
                for (int v = 0; v <= 5; ++v) Aggiungi(c, t.LivelliColonneFiltro[lato][col][v], fuori);
    }
    if (attiva(CondSommaPicchetto)) {
        const int n = std::clamp<int>(t.NumRighePicchetto, 0, MaxRighePicchetto);
        for (int r = 1; r <= n; ++r)
            for (int k = 1; k <= 5; ++k) Aggiungi(c, t.LivelliPicchetto[r][k], fuori);
    }
    if (attiva(CondRitardiVariNumeri))
        for (int r = 0; r <= 5; ++r) Aggiungi(c, t.LivelliRitardiVari[r], fuori);
    if (attiva(CondRitardoAmbi))
        for (int r = 0; r <= 10; ++r) Aggiungi(c, t.LivelliRitardoAmbo[r], fuori);
    return c;
}

// Level 10 has index 9 and gives "L"; level 30 has the same index and gives "LL". Out of range
// gives an empty name.
std::string NomeLivello(int livello) {
    if (livello < 1 || livello > NumLivelli) return {};
    const char l = Lettere[(livello - 1) % 20];
    return livello <= 20 ? std::string(1, l) : std::string(2, l);
}

std::string VoceComboLivello(int livello) {
    if (livello == 0) return "----";
    std::string n = NomeLivello(livello);
    if (n.size() == 1 || n == "II" || n == "LL") n = " " + n;
    // Runs after the padding above, so a single T is already " T" here and ends as " T ".
    if (n == " T" || n == "TT") n += " ";
    return n;
}

std::string IntestazioneMescolato(int livello) {
    if (livello < 1 || livello > NumLivelli) return {};
    const char l = Lettere[(livello - 1) % 20];
    // The braces build a string of three characters, so level 21 gives "A A".
    return livello <= 20 ? std::string(1, l) : std::string{l, ' ', l};
}

std::string LetteraLivello(int livello) {
    if (livello < 1 || livello > NumLivelli) return {};
    return std::string(1, Lettere[(livello - 1) % 20]);
}

// Skips everything but digits: "1.200" gives 1200, "-5" gives 5 and an empty text 0. Checking
// after each digit caps the result at the int32 maximum before the 64-bit value can overflow.
int32_t ValoreCella(std::string_view testo) {
    int64_t v = 0;
    for (char ch : testo) {
        if (ch < '0' || ch > '9') continue;
        v = v * 10 + (ch - '0');
        if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(v);
}

CopiaLivelli CopiaLivelli::Da(const TabelleCondizioni& t) {
    CopiaLivelli c;
    c.Min = t.LivelliMin;
    c.Max = t.LivelliMax;
    c.MescolatiMin = t.LivelliMescolatiMin;
    c.MescolatiMax = t.LivelliMescolatiMax;
    c.Mescolati = t.LivelliMescolati;
    return c;
}

void CopiaLivelli::Ripristina(TabelleCondizioni& t) const {
    t.LivelliMin = Min;
    t.LivelliMax = Max;
    t.LivelliMescolatiMin = MescolatiMin;
    t.LivelliMescolatiMax = MescolatiMax;
    t.LivelliMescolati = Mescolati;
}

bool CopiaLivelli::Diversa(const TabelleCondizioni& t) const {
    return t.LivelliMin != Min || t.LivelliMax != Max || t.LivelliMescolatiMin != MescolatiMin ||
           t.LivelliMescolatiMax != MescolatiMax || t.LivelliMescolati != Mescolati;
}

// Limits are only lowered, never raised: with 3 cells, limits 5 and 8 both become 3. A level with
// no cells also leaves every mixed level it belonged to.
void AdattaLimitiAlleAssegnazioni(TabelleCondizioni& t, const ConteggioLivelli& inseriti) {
    for (int l = 1; l <= NumLivelli; ++l) {
        if (inseriti[l] < t.LivelliMin[l]) t.LivelliMin[l] = inseriti[l];
        if (inseriti[l] < t.LivelliMax[l]) t.LivelliMax[l] = inseriti[l];
        if (inseriti[l] < 1)
            for (int m = 1; m <= NumLivelli; ++m) t.LivelliMescolati[l][m] = 0;
    }
}

// No value means that the mixed level has no members, and its limits are then zeroed; a sum of 0
// means members without cells. Members with 4 and 3 cells give 7.
std::optional<int64_t> SommaMescolato(TabelleCondizioni& t, const ConteggioLivelli& inseriti, int m) {
    bool membri = false;
    int64_t somma = 0;
    for (int l = 1; l <= NumLivelli; ++l)
        if (t.LivelliMescolati[l][m] == 1) {
            membri = true;
            somma += inseriti[l];
        }
    if (membri) return somma;
    t.LivelliMescolatiMin[m] = 0;
    t.LivelliMescolatiMax[m] = 0;
    return std::nullopt;
}

// The maximum wins: with maximum 4, typing 6 stores 4 and shows "4". Otherwise the trimmed text is
// returned as typed.
TestiLimiti ConfermaMin(int32_t& min, int32_t& max, std::string testo, std::string_view testoMax) {
    testo = Senza(std::move(testo));
    if (testo.empty()) testo = "0";
    min = ValoreCella(testo);
    if (max < min) {
        min = max;
        testo = std::to_string(max);
    }
    return {testo, std::string(testoMax)};
}

// Here the new maximum wins and pulls the minimum down. With ceiling 7 and minimum 5, typing 9
// stores 7, while typing 3 sets both limits to 3.
TestiLimiti ConfermaMax(int32_t& min, int32_t& max, std::string testo, std::string_view testoMin,
                        std::string_view tetto) {
    testo = Senza(std::move(testo));
    if (ValoreCella(tetto) < ValoreCella(testo)) testo = std::string(tetto);
    // Must follow the ceiling test, since an empty ceiling counts as 0 and may have replaced the
    // text with an empty one.
    if (testo.empty()) testo = "0";
    max = ValoreCella(testo);
    TestiLimiti esito{std::string(testoMin), testo};
    if (max < min) {
        min = max;
        esito.Min = testo;
    }
    return esito;
}

// `altro` is the text of the limit not being edited, and `tetto` matters only for a maximum.
// `livello` is not checked here, so the caller must pass a valid index.
TestiLimiti ConfermaLimiteLivello(TabelleCondizioni& t, bool mescolati, int livello, bool min, std::string testo,
                                  std::string_view altro, std::string_view tetto) {
    const size_t l = static_cast<size_t>(livello);
    int32_t& lo = mescolati ? t.LivelliMescolatiMin[l] : t.LivelliMin[l];
    int32_t& hi = mescolati ? t.LivelliMescolatiMax[l] : t.LivelliMax[l];
    return min ? ConfermaMin(lo, hi, std::move(testo), altro) : ConfermaMax(lo, hi, std::move(testo), altro, tetto);
}

bool CommutaMembro(TabelleCondizioni& t, const ConteggioLivelli& inseriti, int livello, int mescolato) {
    if (livello < 1 || livello > NumLivelli || mescolato < 1 || mescolato > NumLivelli) return false;
    // A level with no cells can neither join nor leave; false means that nothing changed.
    if (inseriti[livello] < 1) return false;
    uint8_t& m = t.LivelliMescolati[livello][mescolato];
    m = m == 1 ? 0 : 1;
    return true;
}
