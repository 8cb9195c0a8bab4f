// The filter columns as the editor "Colonne filtro AND:" and its list tools
// hold them: a list of up to 10,000 rows (numbers, the six points and six
// consecutive states, a level per value), the row notation the grid shows
// and the files keep (numbers text, digits, twelve-character level codes),
// the transfers between the list and the condition tables with their
// refusals, the range deletion, the .cac file, the text import, the undo
// snapshot andor/Salv.txt and the statistics of one filter column over the
// working archive and over the developed system.
//
// The list is the editor's working copy: the tables change only through
// CopiaGrigliaInTabelle (a live recount, a list tool) and
// ConvalidaColonneFiltro ("OK").  Later windows (list tools, AND/OR frames)
// work on the same list and call the same codecs.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/conditions/StatisticheValori.h"
#include "core/misure/TabelleCondizioni.h"

class ColonneSviluppate;

// ---- One row -----------------------------------------------------------------

struct RigaFiltro {
    uint64_t Numeri = 0;                  // bit x for a member x (1..50)
    RigaValori Punti{};                   // StatoValore of the points values 0..5
    RigaValori Consecutivi{};             // StatoValore of the consecutive values 0..5
    std::array<RigaValori, 2> Livelli{};  // [side 0 points / 1 consecutive][value]: level 0..40
    // Whether the level text of a side is written (twelve characters) or
    // empty: a row read from the tables shows it, a row never given a
    // recovery on that side does not.  It travels into the .cac file.
    std::array<bool, 2> TestoLivelli{};
    // Whether the texts of columns 3, 5 and 6 start with a blank, as the
    // import windows write them; the editor's own writing of a row has none.
    bool SpazioIniziale = false;

    bool Vuota() const { return Numeri == 0; }
    const RigaValori& Stati(int lato) const { return lato == 0 ? Punti : Consecutivi; }
    RigaValori& Stati(int lato) { return lato == 0 ? Punti : Consecutivi; }
    bool HaStato(int lato, uint8_t stato) const;
    bool HaStati() const;  // some points or consecutive value not excluded
    bool operator==(const RigaFiltro&) const = default;
};

int ContaNumeri(uint64_t numeri);

// ---- Row notation --------------------------------------------------------------

// " 3    17  45  ": a blank, then each member ascending, 1..9 as the digit and
// four blanks, 10..50 as two digits and two blanks; empty for no member.
std::string TestoNumeriFiltro(uint64_t numeri);
// The same for numbers in a given order (the text import keeps the line's order).
std::string TestoNumeriInOrdine(const std::vector<int>& numeri);
// Reads a numbers text from character 2 (the one after the leading blank):
// two characters at a time, moving on by 5 after a member 1..9, by 4 after
// 10..50; a value 0 ends the text.  nullopt for a member above 50 or
// anything but blanks after the end.
std::optional<uint64_t> LeggiTestoNumeriFiltro(std::string_view testo, size_t inizio = 1);
// The digits of the values holding `stato`, ascending ("012").
std::string CifreStato(const RigaValori& stati, uint8_t stato);
// The two-character code of a level: "--", "A ".."V ", "AA".."VV".
std::string SiglaLivello(int livello);
// The level of a code trimmed of blanks: "" and "--" 0, a known code its
// level, anything else nullopt.
std::optional<int> LivelloDaSigla(std::string_view sigla);
// The six codes of a side (twelve characters).
std::string TestoLivelli(const RigaValori& livelli);
// The texts of grid columns 1..7 of a row (0 is the row number).
std::string TestoColonnaFiltro(const RigaFiltro& r, int colonna);
// Row height (twips) by the number of members: 230, 420, 630 or 840.
int AltezzaRigaFiltro(int membri);

// ---- The list -------------------------------------------------------------------

class ElencoColonneFiltro {
public:
    // `capacita`: the rows of the list (10,000 filter columns; an AND/OR
    // frame holds 1,000).
    explicit ElencoColonneFiltro(int capacita = MaxColonneFiltro)
        : capacita_(capacita), righe_(static_cast<size_t>(capacita) + 1) {}

    // Row 1..Righe() (row 0 exists and stays empty).
    RigaFiltro& operator[](int riga) { return righe_[static_cast<size_t>(riga)]; }
    const RigaFiltro& operator[](int riga) const { return righe_[static_cast<size_t>(riga)]; }
    int Righe() const { return capacita_; }

    // The highest row holding numbers (0 none).
    int UltimaPiena() const;
    // Rows 1, 2, ... holding numbers, up to the first without (Righe() when none lacks them).
    int PieneConsecutive() const;
    void Svuota();
    // Removes rows da..a (1-based, in any order), from the last down, while
    // more than one row is left, and pads the list back to its rows.
    // Returns how many removed rows held numbers.
    int EliminaRighe(int da, int a);
    // Appends rows after the last filled one; false (nothing appended) when
    // they would pass the list's rows.
    bool Accoda(const std::vector<RigaFiltro>& nuove);

private:
    int capacita_;
    std::vector<RigaFiltro> righe_;
};

// ---- List <-> tables ---------------------------------------------------------------

// CompilaGriglia: the list from the tables (rows 1..NumColonneFiltro, both
// level texts shown); the rest emptied.
void CompilaGriglia(ElencoColonneFiltro& e, const TabelleCondizioni& t);

// The first empty row with a filled row after it (0 when the filled rows are contiguous).
int RigaBucoFiltro(const ElencoColonneFiltro& e);

// CopiaGrigliaInTabelle (a live recount, a list tool): refused when a row
// with no numbers lies before a filled one (its number returned, the tables
// untouched).  Otherwise the tables hold the filled rows (NumColonneFiltro =
// their count); a side without a recovery has its levels cleared, in the
// list too.  Returns 0.
int CopiaGrigliaInTabelle(ElencoColonneFiltro& e, TabelleCondizioni& t);

// ConvalidaColonneFiltro ("OK").  The rows are checked in order: a gap
// refuses; each recovery without a level asks "Recupero Senza Livello:"
// (after `mostra(riga, lato, valore)` has shown it), and "Sì" refuses with
// that cell to focus; a row with numbers and no value refuses.  When it
// passes, the tables hold the filled rows and the empty row after them
// (NumColonneFiltro = filled + 1, or 10000), every non-recovery level is 0
// and both level texts of those rows are shown.
struct EsitoConvalidaFiltro {
    bool Valida = true;
    int Riga = 0;                         // the row refused (cursor)
    int Lato = -1, Valore = -1;           // the level chooser to focus ("Sì")
    std::optional<Messaggio> Messaggio_;  // the refusal to show (gap, no values)
};
EsitoConvalidaFiltro ConvalidaColonneFiltro(ElencoColonneFiltro& e, TabelleCondizioni& t, Domande& d,
                                            const std::function<void(int riga, int lato, int valore)>& mostra);

// Whether filter column 1 of the tables has a state that is not 0 (the
// activation at "OK" follows the check box only then).
bool PrimaColonnaConStati(const TabelleCondizioni& t);

// The filter-column part of the tables (counts, the three row tables, the
// levels, CondAttiva(0)): what "Annulla" puts back.  The equal-points
// limits are not part of it.
void CopiaTabelleFiltro(const TabelleCondizioni& da, TabelleCondizioni& a);

// ---- Messages ----------------------------------------------------------------------

Messaggio MessaggioColonnaFiltroMancante(int riga);  // "Colonna filtro mancante:"
Messaggio MessaggioPuntiMancanti(int riga);          // "Punti o consecutivi mancanti:"
Messaggio MessaggioEliminaColonneFiltro(int da, int a);
Messaggio MessaggioNessunaColonnaFiltro();           // save with an empty first row
Messaggio MessaggioTroppeColonneFiltro(int totale);  // "Troppe colonne filtro: Max 10000"
Messaggio MessaggioMatriceManomessa(const std::string& nome);

// ---- Files -------------------------------------------------------------------------

// The lines of the .cac file of the list: rows 1.. up to the first without
// numbers; the numbers texts without their leading blank, then the states
// lines P "Z" R "Z" C "Z" S "ZZ" LP "ZZ" LC.  Empty for no filled row.
std::vector<std::string> RigheFileCac(const ElencoColonneFiltro& e);
// The states line of a row.
std::string RigaStatiCac(const RigaFiltro& r);
// Writes andor/<nome>.cac aside and renames it; "" or the reason of the failure.
std::string SalvaFileCac(const std::filesystem::path& file, const ElencoColonneFiltro& e);

// The rows of a .cac file's lines: n = half the lines, halves to the even
// one.  nullopt when a line is missing or does not read as a row.
std::optional<std::vector<RigaFiltro>> RigheDaFileCac(const std::vector<std::string>& righe);

// The numbers of a line of a user's text file, in the line's order: a digit
// starts a number, the character after it is taken too (a second digit, or
// passed over); numbers 0 and above 50 and repeats are dropped.
std::vector<int> NumeriRigaTesto(std::string_view riga);

// Appending a file to the list.  Nothing happens (silently) for an empty
// .cac file or one above 20,000 lines, and for an empty text file; too many
// columns and a damaged file are told and append nothing.  `Ultima` is the
// last appended row; `Prima` the number of filled rows before (the text
// import's new rows start after it).
struct EsitoAccoda {
    bool Accodato = false;
    int Prima = 0;
    int Ultima = 0;
};
EsitoAccoda AccodaFileCac(ElencoColonneFiltro& e, const std::filesystem::path& file, const std::string& nome,
                          Domande& d);
EsitoAccoda AccodaFileTesto(ElencoColonneFiltro& e, const std::filesystem::path& file, Domande& d);

// The undo snapshot andor/Salv.txt of the filter-column tables
// (1 + 3 (n + 1) + 7 n lines), and its atomic write ("" or the reason).
std::string TestoSalvataggioFiltro(const TabelleCondizioni& t);
std::string ScriviSalvataggioFiltro(const std::filesystem::path& file, const TabelleCondizioni& t);

// ---- The file manager ---------------------------------------------------------------

// A stored source of columns: andor/*.cac, andor/*.car (label "Matrice") or
// quv/*.cna ("Sistemi"), listed in lower case, kept with the real file name.
struct FonteFiltro {
    std::string Nome;  // lower case, without the extension
    std::string File;  // the file's name on disk
};
// The folder of an extension (".cac", ".car": andor; else quv) and its label.
std::string CartellaFonte(const std::string& estensione);
std::string EtichettaFonte(const std::string& estensione);
// The files of that folder whose lower-case name ends in the extension, in
// alphabetical order.
std::vector<FonteFiltro> ElencaFontiFiltro(const std::filesystem::path& programma, const std::string& estensione);
// Deletes the file of a source; "" or the reason of the failure.
std::string EliminaFonteFiltro(const std::filesystem::path& programma, const std::string& estensione,
                               const FonteFiltro& fonte);

// ---- Statistics of one filter column --------------------------------------------------

// The points (lato 0) or consecutive hits (lato 1) of each draw against the
// filter column; a damaged field (0) is no hit, the draw keeps its place.
std::vector<int32_t> MisureFiltroArchivio(const std::vector<NumeriEstrazione>& estrazioni, uint64_t filtro, int lato);
// The panel of values 0..5 of the filter column; kind 0 points, 1 consecutive.
DescrizioneStatistica StatisticaColonnaFiltro(uint64_t filtro);
// "Sistema:": the developed columns 1..n by value 0..5 of the measure;
// nullopt above 2,000,000 columns.
inline constexpr int32_t MaxColonneDistribuzioneFiltro = 2'000'000;
std::optional<std::array<int64_t, 6>> DistribuzioneColonnaFiltro(const ColonneSviluppate& c, int32_t n,
                                                                 uint64_t filtro, int lato);
