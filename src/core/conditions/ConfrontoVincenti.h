// The comparison of a column with the last winning columns (ids 46 "Numeri
// Uguali" and 47 "Distanza di: +1 Or -1"): the compare set of the last N
// draws of the working archive that the engine filters with, the windowed
// statistics of the editor (each draw of a range measured against the M
// draws before it), the winning columns the editor shows above them, and
// nebu/DistInVert.txt, which keeps how many it shows.  Both measures are the
// ones of Misure.h; nothing here measures a column by itself.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/app/Impostazioni.h"
#include "core/conditions/StatisticheValori.h"

struct TabelleCondizioni;

inline constexpr const char* FileRigheColonneVincenti = "nebu/DistInVert.txt";

// N, the number of last draws compared, as the editor shows it: 0 (a system
// that never set it) is 3; otherwise kept within 1..10.
int ColonneConfrontoMostrate(int32_t n);

// The compare set of the lines ultima - n + 1 .. ultima (1-based; from line 1
// when ultima <= n; lines past the end are missing): element x = x for every
// number 1..50 drawn in them, 0 elsewhere (always at 0 and 51).
std::array<int32_t, 52> InsiemeConfronto(const std::vector<NumeriEstrazione>& estrazioni, int32_t ultima, int n);

// Rebuilds NumeriColonneConfronto from the working archive with the N shown
// and sets NumColonneConfronto = n.  When the archive can't be read both stay
// as they were and the message saying so comes back.
// `cartella` is the program folder.
std::optional<Messaggio> CompilaNumeriConfronto(const std::filesystem::path& cartella, TabelleCondizioni& t, int n,
                                                int32_t ultima);

// The value of id 46 or 47 of every draw (oldest first), each against the
// set of the m draws before it (fewer at the start: draw 1 against none).  A
// draw that is not five different numbers 1..50 gets -1 (it counts for no
// value, its place kept); its good numbers still enter the later sets.
std::vector<int32_t> MisureConfrontoArchivio(const std::vector<NumeriEstrazione>& estrazioni, int id, int m);

// The editor's panel: kind 1 is id 46, kind 2 id 47; only the draws da..a
// count (Da 0 as 1, so D = a - max(da, 1) + 1 takes the place of the draw
// count), each against the m before it; "Distr.Sistema" from the engine's
// DistribuzioneValori row of the id.
DescrizioneStatistica StatisticaConfronto(int32_t da, int32_t a, int m);

// The grid of the winning columns (MSFlCVincenti): with r rows asked
// (RigheColonneVincenti, 2..11) and "A:" = a, the lines max(a, r) - r + 1 ..
// max(a, r) of the working archive that exist, each number as its two
// characters stand in the line; the last row is the draw the statistics end
// with, the rows above it the draws it is compared with.
struct ColonneVincentiMostrate {
    int32_t Prima = 0;  // line of the first row (1-based; 0 when none)
    std::vector<std::array<std::string, 5>> Righe;
    std::string Titolo;  // "Confronta colonne vincenti N°:" and r - 1 with its leading blank
    // M: the draws each draw of the statistics is compared with (the rows shown less one, at least 0).
    int Confrontate() const { return Righe.empty() ? 0 : static_cast<int>(Righe.size()) - 1; }
};
ColonneVincentiMostrate ColonneVincentiDa(const std::vector<std::string>& righeArchivio, int r, int32_t a);
// The same, reading the first `concorsi` lines of the working archive of the
// program folder `cartella` (none when it can't be read).
ColonneVincentiMostrate ColonneVincentiArchivio(const std::filesystem::path& cartella, int32_t concorsi, int r, int32_t a);

// nebu/DistInVert.txt: one number item, RigheColonneVincenti.  A missing or
// empty file gives 3; below 1 gives 3, 1 gives 2 (the least the grid shows),
// above 11 gives 11.  A content that is not a whole number gives 3 and the
// message naming the file, which is left as it is.
struct LetturaRigheColonneVincenti {
    int Righe = 3;
    std::optional<Messaggio> Errore;
};
LetturaRigheColonneVincenti LeggiRigheColonneVincenti(const std::filesystem::path& cartella);
// The bytes of the file: " 4 " and CR LF for 4.
std::string TestoRigheColonneVincenti(int righe);
// Written aside and renamed; the message when it could not be written (the
// old file is then whole).
std::optional<Messaggio> SalvaRigheColonneVincenti(const std::filesystem::path& cartella, int righe);

// The statistics' range of draws as the editor shows it, kept for its next start.
inline void IntervalloStatisticheScelto(ImpostazioniShell& imp, int32_t da, int32_t a) {
    imp.ColonnaStatDa = da;
    imp.ColonnaStatA = a;
}
// The last draw of the working archive, where the compared draws end.
inline void UltimaColonnaConfrontoLetta(ImpostazioniShell& imp, int32_t concorsi) { imp.UltimaColonnaConfronto = concorsi; }
