// The value-grid editors as data: each is one DescrizioneEditoreGriglia that
// the one window (gui/conditions/EditoreGrigliaValori) is built from.  A new
// editor of this family describes its kinds, its grid, its reachable ranges
// and its statistics panel here and needs no window of its own.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/conditions/GrigliaValori.h"
#include "core/conditions/ProtocolloEditor.h"
#include "core/conditions/StatisticheValori.h"

struct Programma;
struct TabelleCondizioni;

struct GenereGriglia {
    std::string Nome;  // its row in the kinds grid ("Somma totale")
    int Id = 0;        // the condition id
    FormaGrigliaValori Forma;
};

struct DescrizioneEditoreGriglia {
    std::string Finestra;     // window name and objectName ("CondizioneDue")
    std::string Titolo;       // caption ("Somma")
    int CodiceFinestra = 0;   // CodiceFinestraCalcolo of its live recount
    std::vector<GenereGriglia> Generi;
    int LarghezzaGeneri = 1815;  // twips of the kinds grid
    int AltezzaGriglia = 5500;   // twips of the value grid
    int LarghezzaGriglia = 7620;
    // The whole state row of kind `genere` (1-based), every cell of the table.
    std::function<std::span<uint8_t>(TabelleCondizioni&, int genere)> Stati;
    // The reachable range of kind `genere` with the current forecast.
    std::function<LimitiValori(const Programma&, int genere)> Limiti;
    const DescrizioneStatistica* Statistica = nullptr;

    // The kinds as the framework sees them (in force, backup, levels): the
    // states MinimoTabella..UltimoValore of each and its one level.
    std::vector<GenereCondizione> GeneriProtocollo() const;
    // The states of the kind's table that the backup and the checks cover.
    std::span<uint8_t> StatiUsati(TabelleCondizioni& t, int genere) const;
};

// "Somma" (CondizioneDue): total, even, odd and delay sums, values 0..240.
const DescrizioneEditoreGriglia& EditoreSomma();
// "Casella" (Condizioni3): the first to fifth smallest number, values 1..50.
const DescrizioneEditoreGriglia& EditoreCasella();
