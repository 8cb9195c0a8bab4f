// Personal reduced systems: the design file ridotti/<name>.rid that the user
// writes by hand, and its insertion into the current system, which maps the
// design's numbers onto the forecast.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/app/Avvisi.h"

class Azzeramenti;
struct ImpostazioniVarie;
struct SistemaCorrente;

using RigaRidotto = std::array<uint8_t, 5>;

// A personal design as its file holds it.
struct RidottoPersonale {
    int32_t NumeriInGioco = 0;  // N: numbers of the design, fixed ones included
    int32_t NumeriFissi = 0;    // F: numbers present in every column
    int32_t Garanzia = 0;       // G: 2..4
    std::vector<RigaRidotto> Righe;
};

constexpr int32_t MaxRigheRidottoEditor = 10'000;
constexpr int32_t MaxRigheRidottoInserito = 15'000;

// Writes ridotti/<nome>.rid (replaced whole): C, N, F, G, "*", then one line
// of five three-character fields per column.  Returns the Italian text of a
// failure, empty when written.
std::string ScriviRidottoPersonale(const std::filesystem::path& cartella, const std::string& nome,
                                   const RidottoPersonale& r);
// The column line of a design file: " 1  5  12 30 45" style fields.
std::string RigaFileRidotto(const RigaRidotto& riga);

enum class LetturaRidotto { Letto, TroppeRighe, GaranziaNonValida, Incompleto, Mancante };
// The editor's reader.  A count above 10,000 refuses the file; a guarantee
// outside 2..4 stops before the columns; a file that ends early or holds a
// column that is not five different ascending numbers 1..50 is Incompleto
// (the columns before it stay in `r`).  `rigaErrore`, when given, receives
// the line of the file where a refusal was found.
LetturaRidotto LeggiRidottoPersonale(const std::filesystem::path& file, RidottoPersonale& r, int* rigaErrore = nullptr);
// "rquv" followed by the first number whose ridotti/rquv<N>.rid does not exist.
std::string NuovoNomeRidotto(const std::filesystem::path& cartella);

// Maps the design rows onto the forecast: values present in every row take
// the fixed numbers in order, values that are numbers in play keep them, the
// rest take the remaining numbers in play in order of first appearance.  Then
// each row is sorted.
enum class EsitoRidotto { Inserito, Inesistente, Manomesso };
EsitoRidotto MappaRidottoSulPronostico(std::vector<RigaRidotto>& righe, const std::array<int32_t, 51>& statoNumeri);

// Inserts the personal design ridotti/<nome> of the program folder `cartella`
// (the name carries its extension) as the developed result of the current
// system.  `numeriMostrati` is the count of numbers in play the forecast
// window shows.  A refusal shows its message through `d` and leaves the
// current system as it was.
EsitoRidotto InserisciRidottoPersonale(SistemaCorrente& s, Azzeramenti& azzera, const std::filesystem::path& cartella,
                                       const std::string& nome, int numeriMostrati, Domande& d);

// The counter labels (index, text) written after an insertion.
std::vector<std::pair<int, std::string>> TestiDopoRidotto(SistemaCorrente& s, const ImpostazioniVarie& v);
using TestiRidottoInserito = std::vector<std::pair<int, std::string>>;
