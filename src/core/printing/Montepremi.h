// The prize-pool poster "Prospetto Montepremio:": the figures a ticket office
// types (date, slogans, winning combination, wins and amount of the five
// prize categories), kept in nebu/montepremi.txt, and the one-page poster
// drawn from them on the page recorder.  Every value is free text, printed
// as typed.
#pragma once

#include <array>
#include <filesystem>
#include <string>

class cPrinterPreview;

struct DatiMontepremi {
    std::string Data;          // Text1(0)
    std::string Slogan1;       // Text1(1), large on red
    std::string Slogan2;       // Text1(2), at the foot
    std::string Combinazione;  // Text1(3)
    std::array<std::string, 6> Vincite;  // TextQ(1..5): wins of 5+2, 5+1, 5, 4+2, 4+1
    std::array<std::string, 6> Importi;  // TextT(1..5): their amounts
};

// The texts the window shows before anything was saved.
DatiMontepremi MontepremiPredefinito();
// The categories 1..5: "5+2" ... "4+1".
const char* CategoriaMontepremi(int k);

// Reads the fourteen quoted items (date, slogans, combination, amounts 1..5,
// wins 1..5); a non-empty item replaces its text, an empty one or a missing
// file keeps what `d` holds; a damaged file keeps what was read before it.
void LeggiMontepremi(const std::filesystem::path& cartella, DatiMontepremi& d);
// The bytes of the file: fourteen quoted lines; a double quote typed in a
// box becomes a single quote, so that the file reads back whole.
std::string TestoMontepremi(const DatiMontepremi& d);
// Written atomically; throws ErroreScrittura.
void ScriviMontepremi(const std::filesystem::path& cartella, const DatiMontepremi& d);

// A slogan widened to at least `n` characters, one blank at each side at a time.
std::string AllargaTesto(std::string testo, std::size_t n);
// The poster on the recorder (a new document of one page): 2100 x 2970
// units on A4 portrait.  `vinciteDel` is the caption before the date.
void DisegnaMontepremi(cPrinterPreview& r, const DatiMontepremi& d, const std::string& vinciteDel = "Vincite del");
