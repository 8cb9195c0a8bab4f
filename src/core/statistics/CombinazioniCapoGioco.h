// The combination statistics of StatAnalisi2: the Ambata table of the 50
// numbers, the tables of the pairs, triples, quadruples and five-number
// combinations that hold one chosen number (the CapoGioco), and the text
// export of every combination of one size.  The five measures are those of
// MisureGruppo.h; each combination's appearances are counted once from the
// draws that hold it (each draw gives its own sub-combinations), so a table
// costs the draws, not the combinations times the draws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app/Avanzamento.h"
#include "core/statistics/StatisticheNumeri.h"

enum TipoCombinazione : int { Ambata = 1, Ambo = 2, Terno = 3, Quaterna = 4, Cinquina = 5 };

// Rows: " n", " Uscite", Frequenza, " Ritardo", " Rit.Max", Ciclo (class), for n = 1..50.
std::vector<RigaGriglia> TabellaAmbate(const EstrazioniStatistiche& e, char separatore);

// The table of `tipo` (Ambo..Cinquina) for `capo` (1..50), appended to
// `righe` in lexicographic order of the other numbers: every combination for
// the Ambo (49) and Terno (1,176) tables, those drawn at least once for the
// Quaterna and Cinquina.  The label puts the CapoGioco first ("07-12-33").
// At the pauses (every 100 rows of the Terno, 50 of the Quaterna, every row
// of the Cinquina; none in the Ambo) it calls `a`(first other number of the
// row just written, 50) and stops when it answers false.  True when complete.
bool CalcolaTabellaCapoGioco(const EstrazioniStatistiche& e, int capo, int tipo, char separatore,
                             std::vector<RigaGriglia>& righe, const Avanzamento& a = {});
// The label of a combination (mask) with `capo` first.
std::string EtichettaCombinazione(uint64_t maschera, int capo);

// --- Text export of every combination of one size ---
inline constexpr const char* IntestazioneEsportazione =
    "Combinazioni              Uscite       Frequenza      Ritardo        Rit.Max        Ciclo ";
// Where the export is: the first and second number of the last line written
// and the lines written so far.
struct StatoEsportazione {
    int Primo = 0, Secondo = 0;
    int64_t Righe = 0;
};
enum class EsitoEsportazione { Completa, Interrotta, Errore };
struct RisultatoEsportazione {
    EsitoEsportazione Esito = EsitoEsportazione::Completa;
    std::string Errore;  // the Italian reason of a failure
};
// The line of one combination (sizes 2..4 begin with two blanks; size 5 has
// no leading blanks and the short form of the two decimals, point separated).
std::string RigaEsportazione(uint64_t maschera, int dimensione, const MisureGruppo& m, char separatore);
// Writes the heading and one line per combination of `dimensione` (2..5)
// numbers in lexicographic order (only those drawn when `soloUscite`) to a
// file beside `file`, renamed over it only when complete.  At the pauses
// (every 100 lines of the triples, 50 of the quadruples, every line of the
// five-number combinations; none for the pairs) it calls `a`(lines, all
// combinations) and, when it answers false, removes the partial file and
// returns Interrotta; an existing `file` is then left whole.
RisultatoEsportazione EsportaTutteCombinazioni(const EstrazioniStatistiche& e, int dimensione, bool soloUscite,
                                               char separatore, const std::filesystem::path& file,
                                               StatoEsportazione& stato, const Avanzamento& a = {});
