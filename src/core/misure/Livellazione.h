// The rules of the levels editor "Imposta livelli:": how many level
// assignments the conditions in force carry for each of the 40 recovery
// levels, the limits kept within those counts, the mixed levels (sets of
// levels) with their sums, and the commit of a typed Min or Max.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/misure/TabelleCondizioni.h"

using ConteggioLivelli = std::array<int32_t, NumLivelli + 1>;

// For each level 1..40, the entries of the conditions in force that carry it
// (whatever the state of the value they belong to).  `fuori`, when given,
// counts the entries whose level lies outside 0..40 (never counted).
ConteggioLivelli ContaLivelliInseriti(const TabelleCondizioni& t, int64_t* fuori = nullptr);

// "A".."V" for 1..20 (no J, no K), "AA".."VV" for 21..40.
std::string NomeLivello(int livello);
// An item of a level combo: "----" for 0, then the names aligned with
// blanks (" A", " T ", " II", "TT ", "AA").
std::string VoceComboLivello(int livello);
// The mixed grid's header of level L: "A".."V", then "A A".."V V".
std::string IntestazioneMescolato(int livello);
// The letter a membership cell shows ("A" for both 1 and 21).
std::string LetteraLivello(int livello);

// The most digits a typed limit may have: every such number fits the tables.
constexpr int CifreMassimeLimite = 9;

// The value of a limit cell: its digits as a whole number; empty text and
// "---" read as 0.
int32_t ValoreCella(std::string_view testo);

// The five tables the editor changes, as they were at opening.
struct CopiaLivelli {
    std::array<int32_t, 41> Min{}, Max{}, MescolatiMin{}, MescolatiMax{};
    std::array<std::array<uint8_t, 41>, 41> Mescolati{};
    static CopiaLivelli Da(const TabelleCondizioni& t);
    void Ripristina(TabelleCondizioni& t) const;
    // True when any of the five tables differs at indices 0..40.
    bool Diversa(const TabelleCondizioni& t) const;
};

// At opening: each limit lowered to its level's count, and every level
// without assignment taken out of every mixed level.
void AdattaLimitiAlleAssegnazioni(TabelleCondizioni& t, const ConteggioLivelli& inseriti);

// The sum of the counts of the members of mixed level M, or nullopt when it
// has none; with none its limits become 0.
std::optional<int64_t> SommaMescolato(TabelleCondizioni& t, const ConteggioLivelli& inseriti, int mescolato);

// The texts a row's limit cells show after a commit.
struct TestiLimiti {
    std::string Min, Max;
};
// Commit of a typed Min: an empty text is 0, and a Min above the Max is lowered to it.
TestiLimiti ConfermaMin(int32_t& min, int32_t& max, std::string testo, std::string_view testoMax);
// Commit of a typed Max: a Max above `tetto` (the count "Liv. inser.", or
// the mixed level's "Somma Liv.") becomes the text of the cap; a Max below
// the Min lowers the Min to it.
TestiLimiti ConfermaMax(int32_t& min, int32_t& max, std::string testo, std::string_view testoMin,
                        std::string_view tetto);
// The same on level `livello` (1..NumLivelli) of the tables, of the levels
// or of the mixed levels (`mescolati`): the Min typed when `min`, else the
// Max (`altro` the other cell's text; `tetto` read for a Max only).
TestiLimiti ConfermaLimiteLivello(TabelleCondizioni& t, bool mescolati, int livello, bool min, std::string testo,
                                  std::string_view altro, std::string_view tetto);

// The membership toggle of level L in mixed level M: nothing when L carries
// no assignment (false); otherwise L joins or leaves M (true).
bool CommutaMembro(TabelleCondizioni& t, const ConteggioLivelli& inseriti, int livello, int mescolato);
