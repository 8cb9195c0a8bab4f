// The line pieces of the system listing, written once for every section: the
// table of condition names, the value marks and level codes, the value list,
// the split value list and the run list of a condition, the rows of the
// delay-range tables, the factor and share texts of the prospect.  Pure
// functions of their inputs; a level outside 0..40 throws ErroreTabulato(9).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TabelleCondizioni;
struct TabelleFisse;

// The 20-character names of the listing by entry 0..200 (the entry is the
// condition id, but condition 79 stands at 80 and the remainders 100..107 at
// 70..77); the sequence and parity patterns are spelled from the tables.
std::array<std::string, 201> NomiCondizioniTabulato(const TabelleCondizioni& t);
// Two blanks and the entry's name.
std::string CampoNome(const std::array<std::string, 201>& nomi, int voce);

// The level code of SigleLivelli; throws ErroreTabulato(9) outside 0..40.
const std::string& SiglaLivello(const TabelleFisse& f, int64_t livello);
// The code as a levels line shows it: "--" becomes "- ".
std::string SiglaColonna(const TabelleFisse& f, int64_t livello);

// The text a line is filled to: blanks added up to `n` characters (a longer
// text stays as it is).
std::string Riempi(std::string testo, std::size_t n);

// What a value list draws from: the state (0, 1 presence, 2 recovery) and the
// level of each value 0..M.
struct ValoriCondizione {
    std::vector<int> Stati;
    std::vector<int64_t> Livelli;
};

// The value list: admitted marks closed by `chiusura` ("   |" or "|"),
// recovery marks from column 43, then a levels line of `rientro` blanks.
// `rigaVuotaSenzaRecupero`: a printed line without recovery values is
// followed by an empty line (the digits of a sorted position).
std::vector<std::string> ListaValori(const TabelleFisse& f, const std::string& nome, const ValoriCondizione& v,
                                     const std::string& chiusura, int rientro, bool rigaVuotaSenzaRecupero = false);
// The split value list: the admitted part (marks and `chiusura`) and the
// recovery part joined at column 43.  `livelliDa` > 0: a levels line of 43
// blanks and the codes of the values 0..livelliDa-1; `livelloCondizione` >= 0
// (the remainders): "Liv=" and the condition's code at column 62 instead.
std::vector<std::string> ListaSeparata(const TabelleFisse& f, const std::string& nome, const ValoriCondizione& v,
                                       const std::string& chiusura, int livelliDa, int64_t livelloCondizione = -1);
// The items of a run list for one state over values da..a: "(a-b)" weighs 2,
// "[a]" weighs 1; a line is closed as soon as its weight passes `limite`.
std::vector<std::string> RigheIntervalli(const std::vector<int>& stati, int da, int stato, int limite);
// The run list of a condition: title, admitted runs, recovery title with the
// condition's level code, recovery runs (the opening rule is the caller's).
std::vector<std::string> ListaIntervalli(const TabelleFisse& f, const std::string& nome, const std::vector<int>& stati,
                                         int da, int limite, int64_t livello);

// A row of the delay-range tables: the eight bound texts (empty when unset),
// value width `w` ("...." or "....." when empty) and the row's level.
std::string CelleIntervalli(const TabelleFisse& f, const std::array<std::string, 9>& limiti, int w, int64_t livello);
// A value of "Ritardi Vari" in ten-thousandths, shortest form with a point ("12.5", "0.5", "7").
std::string TestoDecimillesimi(int64_t valore);
// A weight-table bound in hundredths, as the listing prints it: "7.25", "9", empty up to 99.
std::string TestoCentesimiTabulato(int64_t valore);

// The reduction factor of the prospect, 7 characters: "3,45   ", "12,5   ", "4,     ".
std::string FattoreTabulato(float r);
// The number cells of the grid: " 7 ", " 17", " --".
std::string CellaNumero(int numero, bool inGioco);
