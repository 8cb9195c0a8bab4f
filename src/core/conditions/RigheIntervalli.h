// The range rows of the pair-delay and "Ritardi Vari" conditions: one row per
// measure, each with up to three admitted Min..Max ranges and a recovery
// range (bounds k = 1..8: Min and Max of ranges 1, 2, 3, then of the recovery
// range; a range is in use when its Max is above 0), and the level of the
// recovery range.  Here are the rules of the editing block that both editors
// embed: the text of a bound, the keys its box takes, the commit of a typed
// text, and the two checks at "OK".  The window only turns gestures into
// these calls.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/conditions/ProtocolloEditor.h"

struct TabelleCondizioni;

// The bounds of one row, k 1..8 (index 0 unused), in the table's units.
using LimitiRiga = std::array<int64_t, 9>;

// What differs between the editors that embed the block.
struct FormaRigheIntervalli {
    std::vector<std::string> Nomi;   // the row names, grid rows 1..
    // Bounds held in ten-thousandths (fixed point) rather than whole numbers.
    bool Decimale = false;
    // The rows (0-based) whose bounds take a decimal comma.
    std::vector<int> RigheConVirgola;
    int64_t Tetto = 0;           // a typed value above this becomes Sostituto
    const char* Sostituto = "";  // "99999", "9999"
    int AltezzaRiga = 400;       // twips
    // The condition's tables.
    std::function<int64_t(const TabelleCondizioni&, int riga, int k)> Limite;
    std::function<void(TabelleCondizioni&, int riga, int k, int64_t valore)> ImpostaLimite;
    std::function<int32_t&(TabelleCondizioni&, int riga)> Livello;

    int Righe() const { return static_cast<int>(Nomi.size()); }
    bool ConVirgola(int riga) const;
    std::vector<LimitiRiga> Leggi(const TabelleCondizioni& t) const;

    // The level of a row chosen.
    void LivelloScelto(TabelleCondizioni& t, int riga, int32_t livello) const { Livello(t, riga) = livello; }
    // The levels of every row as a check left them (one for each row).
    void ScriviLivelli(TabelleCondizioni& t, std::span<const int32_t> livelli) const;
    // Every bound and level of every row to 0.
    void Azzera(TabelleCondizioni& t) const;
};

// "Ritardo Ambi" (id 142): the total and the ten pairs, whole numbers, cap 10,000.
const FormaRigheIntervalli& FormaRitardoAmbo();
// "Ritardi Vari" (id 78): six rows in ten-thousandths, cap 100,000; commas in
// "Frequenza", "Ciclo" and "%Uscita".
const FormaRigheIntervalli& FormaRitardiVari();

// The bound k of a grid column (1..6 the same, 8 and 9 the recovery range
// 7 and 8), 0 for a column that holds none (the names, "Rec.").
int LimiteDiColonna(int colonna);
int ColonnaDiLimite(int k);

// What a key typed in the box does.
enum class EsitoTasto { Rifiutato, Accettato, Chiudi };
// `testo` is the box's text before the key; Backspace is '\b', Enter '\r'.
EsitoTasto FiltraTasto(const FormaRigheIntervalli& f, int riga, const std::string& testo, char tasto);

// The commit of the box's text (cut to seven characters, put in normal form by
// NormalizzaDecimale of the weight tables, cut again, capped): the text the
// cell shows and the bound stored.
struct LimiteDigitato {
    std::string Testo;
    int64_t Valore = 0;
};
LimiteDigitato ConfermaTesto(const FormaRigheIntervalli& f, const std::string& testo);
// The text of a stored bound in its cell: "0" for 0 or less, "###0,00" in a
// comma row, else the whole number.
std::string TestoLimite(const FormaRigheIntervalli& f, int riga, int64_t valore);

// Whether some row has a range in use.
bool IntervalliInUso(std::span<const LimitiRiga> righe);
// The condition `id` edited through the block, as the editors' framework sees
// it: in force with a range in use; its bounds and levels as its cells.  The
// recovery question is VerificaIntervalli's.
GenereCondizione GenereIntervalli(int id, const FormaRigheIntervalli& f);

// The first check, at the "OK" button: a range in use whose Max is below its
// Min stops the closing with the box "Errore:".  True when passed.
bool ControllaMinMax(std::span<const LimitiRiga> righe, Domande& domande);
// The second check, as the window closes after "OK": a range whose Max is
// below its Min while a bound is set (a Min alone included) is refused naming
// its grid row, after `vaiARiga`(row); then the level of each row without a
// recovery range goes to 0, and each row with one but no level asks whether
// to set it ("Sì" refuses the closing, after every row asked; `fuoco`(row)
// runs before each question).  True when passed.
bool VerificaIntervalli(std::span<const LimitiRiga> righe, std::span<int32_t> livelli, Domande& domande,
                        const std::function<void(int riga)>& vaiARiga, const std::function<void(int riga)>& fuoco);
