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

struct SistemaCorrente;
struct TabelleArchivio;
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
    int AltezzaRigaGeneri = 260;  // twips of a row of the kinds grid
    // The code TipoCondizione gives the first kind (the digit sums count from 0).
    int PrimoCodice = 1;
    // Whether the window offers "SB" and "TC" (ranges that never skip a value need not).
    bool SceltaLimiti = true;
    // An excluded value out of reach: light grey with black digits rather than black.
    bool FuoriPortataGrigio = false;
    // No live recount (and no recount panel) while the system has an orthogonal type.
    bool SenzaRicalcoloOrtogonale = false;
    // The whole state row of kind `genere` (1-based), every cell of the table.
    std::function<VistaStati(TabelleCondizioni&, int genere)> Stati;
    // Whether Stati gives 32-bit states (as the system file keeps them).
    bool StatiLunghi = false;
    // The reachable range of kind `genere` with the current forecast (and, for
    // the delay sum, the delays of the working archive).
    std::function<LimitiValori(const SistemaCorrente&, const TabelleArchivio&, int genere)> Limiti;
    const DescrizioneStatistica* Statistica = nullptr;

    // The kinds as the framework sees them (in force, backup, levels): the
    // states MinimoTabella..UltimoValore of each and its one level.
    std::vector<GenereCondizione> GeneriProtocollo() const;
    // The states of the kind's table that the backup and the checks cover.
    VistaStati StatiUsati(TabelleCondizioni& t, int genere) const;
};

// "Somma" (CondizioneDue): total, even, odd and delay sums, values 0..240.
const DescrizioneEditoreGriglia& EditoreSomma();
// "Casella" (Condizioni3): the first to fifth smallest number, values 1..50.
const DescrizioneEditoreGriglia& EditoreCasella();
// "Distanza" (CondizioniTre): the span, the smallest, largest and mean gap, values 1..50.
const DescrizioneEditoreGriglia& EditoreDistanza();
// "Baricentro" (CondBaricentro): the centre of all, of the even and of the odd
// numbers; Totale shows 1..50, Pari 0..49 and its 50 beside the grid, Dispari 0..49.
const DescrizioneEditoreGriglia& EditoreBaricentro();
// "Somma Decine e Unità" (CondDecUnita): digit sums 0..59 in a 4 x 15 grid, codes from 0.
const DescrizioneEditoreGriglia& EditoreSommaDecUnita();
// "Distanza Tra Numeri" (Condizioni4): the distance of each of the ten pairs, values 1..50.
const DescrizioneEditoreGriglia& EditoreDistanzaTraNumeri();
// "Ritardo Somma Ambata" (CondizAmbata): the sum of the five numbers' delays,
// one kind, 14 x 15 cells for 1..210 (the table holds 0..210).
const DescrizioneEditoreGriglia& EditoreRitardoAmbata();

// The value-grid editors' bulk and header actions chosen to reach only the
// values within the limits, or every value (kept for the next start).
inline void SelezioneEntroLimitiScelta(ImpostazioniShell& imp, bool entro) { imp.SelezioneEntroLimiti = entro ? 1 : 0; }
