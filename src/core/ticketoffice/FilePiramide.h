// The files of the pyramid systems: piramide/<name>.psc (one pyramid, 320
// lines), the names of new pyramids, the list of the open window and the
// picture file immagini/<category>/cartpir.txt, which the picture library
// writes (ScriviFileImmagini, names only).
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ticketoffice/Piramide.h"

inline constexpr const char* CartellaPiramidi = "piramide";

// The bytes of the .psc file of `p`.  Texts are written on one line each (a
// line break typed into them becomes a blank).
std::string TestoFilePiramide(const Piramide& p);
// Writes piramide/<nome>.psc aside and renames it over the old file; throws
// ErroreScrittura with an Italian message when it cannot.
void SalvaPiramide(const std::filesystem::path& cartella, const std::string& nome, const Piramide& p);

// Reads a .psc file into `p` only when it is whole: throws ErroreLettura for
// a missing, short or damaged file and leaves `p` untouched.  The design
// entry, the shares and the coupon's colours and texts are taken as stored;
// the top and advertising texts are read as whole lines.
void LeggiPiramide(const std::filesystem::path& file, Piramide& p);
// The file of a pyramid named `nome` (its name as listed, in lower case),
// found without regard to case.
std::filesystem::path FilePiramide(const std::filesystem::path& cartella, const std::string& nome);

// "quv" followed by the first N from 0 for which piramide/quv<N>.psc is
// missing.
std::string NuovoNomePiramide(const std::filesystem::path& cartella);

// The number text of the file: a blank for a value of 0 or more (a minus
// sign otherwise), the digits and "." with up to 7 significant digits.
std::string TestoNumeroSingolo(double valore);

// One row of the open window's list.
struct SistemaPiramide {
    std::string Nome;             // the file name in lower case without ".psc"
    std::filesystem::path File;   // the file as it is on disk
    std::string Conteggi;         // "Numeri: 5   Fisse 1" ("" for an empty file)
};
// Every file of piramide/ whose name ends in ".psc" (any case), in name
// order; a file that cannot be read is left out.
std::vector<SistemaPiramide> ElencaSistemiPiramide(const std::filesystem::path& cartella);
