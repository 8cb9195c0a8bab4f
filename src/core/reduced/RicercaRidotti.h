// The design lookup: a design key becomes the rows of a covering design from
// the built-in catalogue or from a design file ridotti/<key>.cna, with the
// fixed numbers put in front of every row, and then the design matrix.
//
// Two entry points, as the callers expect them:
//  - ApriRidProgramma, the R chain: Cinque, Quattro, Tre, Due, Uno;
//  - ApriRidProgramma2, the O chain: OrtogonaleCinque, OrtogonaleQuattro,
//    OrtogonaleTre, then the key's R form through the R chain.
// The caller presets the row count to a value outside 1..199,999 (200,000 or
// 0); a count in 1..199,999 afterwards means rows 1..count of the matrix hold
// the design.  A key no index knows leaves the count as preset.
//
// For the development run, SviluppaRidotto does the whole road: lookup,
// check of the design and its turning into columns of forecast numbers.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/reduced/CodiceRidotto.h"
#include "core/reduced/MatriceRidotto.h"


// The lookup's program-wide state.
struct StatoRidotti {
    // The key of the current lookup.  The O entry rewrites it ("V01"
    // appended, R form after a fallback); the loader normalises it to 13.
    std::string NomeSelezionato;
    // Fixed numbers the lookup puts in front of every row (0..5).
    int32_t NumFisseRidotto = 0;
    // The design matrix: (row, relative index) flags after a lookup; shared
    // work space of its callers afterwards.
    MatriceRidotto Matrice;
    // Why the last design file could not be used (empty when it could), for
    // the caller that wants to tell the user more than "no design".
    std::string ErroreFile;
};

// Where a lookup reads its files and what it may ask.
struct ContestoRicerca {
    std::filesystem::path Cartella;  // program folder
    int32_t ParametroComune = 0;     // extra matrix rows the caller appends
    Domande* D = nullptr;            // for "Ridotto non compatibile:"
};

// The design-file loader.  Normalises `nomeSelezionato`, reads
// ridotti/<F0 form>.cna into rows 1..n of `righe` and returns n; returns 0
// when the file is missing, empty, has more than 200,000 rows or a row that
// is not in the cell layout (then `errore` says which file and what).
int32_t CaricaRidottoDaFile(const std::filesystem::path& cartella, std::string& nomeSelezionato, RigheRidotto& righe,
                            std::string& errore);

void ApriRidProgramma(StatoRidotti& stato, const ContestoRicerca& contesto, int32_t& conteggio);
void ApriRidProgramma2(StatoRidotti& stato, const ContestoRicerca& contesto, int32_t& conteggio);

// The lookup without the matrix: rows 1..count of the design as the lookup
// leaves them before building the matrix (fixed numbers in front).  For tests
// and for tools that show a design.
struct RigheTrovate {
    int32_t Conteggio = 0;
    RigheRidotto Righe;
};
RigheTrovate CercaRigheRidotto(StatoRidotti& stato, const ContestoRicerca& contesto, bool ortogonale,
                               int32_t conteggioIniziale);

// Start of ErroreFile when the catalogue simply has no file for the key.
inline constexpr const char* PrefissoRidottoMancante = "File del ridotto mancante: ";

// After a lookup for a development: tells the user (when `d` is set) that a
// design file of the catalogue is there but cannot be used ("Ridotto
// danneggiato:"), so the system is developed without it.  A missing file
// says nothing: the catalogue then has no design for the key.
void AvvisaRidottoInutilizzabile(const StatoRidotti& stato, Domande* d);

// The message of a design that cannot become columns ("Ridotto manomesso:").
Messaggio MessaggioRidottoManomesso(const std::string& nomeRidotto);

// Turns rows 1..count of the matrix into columns of five forecast numbers,
// written into cells 1..5 of each row and sorted ascending.  Fixed numbers
// (state 2) take indices 1..f; an index equal to a free forecast number takes
// it; the other numbers take the remaining indices in the order they first
// appear.  Returns false, leaving the rows unusable, when a position cannot
// hold a forecast number (a damaged design): the caller must then treat the
// lookup as "no design".  A design of one row takes the fixed numbers and
// the lowest numbers in play, unless `rigaSingolaComeLeAltre` asks for the
// rule of the longer designs (the orthogonal development places every design
// by that one rule).
// The forecast number each relative index becomes by the rule of
// ApplicaRidotto; `indici` lists the indices the rows use, in the order they
// first appear (0 for an index left without a number).
std::array<int, 51> NumeriDegliIndici(const std::vector<int>& indici, const std::array<int32_t, 51>& statoNumeri);

bool ApplicaRidotto(MatriceRidotto& matrice, int32_t conteggio, const std::array<int32_t, 51>& statoNumeri,
                    bool rigaSingolaComeLeAltre = false);

// The whole road for a development: the lookup of `codice` (R or O chain by
// its type letter), the check of every row and the columns.
struct RidottoSviluppato {
    bool Trovato = false;             // a design of at least one row is in Colonne
    int32_t Conteggio = 0;            // the count the lookup returned
    std::string Codice;               // the key as the lookup left it
    std::vector<std::array<uint8_t, 5>> Colonne;
    bool Manomesso = false;           // the design could not become columns
    Messaggio Errore;                 // "Ridotto manomesso:" when Manomesso
    std::string ErroreFile;           // why a design file gave no rows, if it did not
};
RidottoSviluppato SviluppaRidotto(StatoRidotti& stato, const ContestoRicerca& contesto,
                                  const std::array<int32_t, 51>& statoNumeri, const std::string& codice);
