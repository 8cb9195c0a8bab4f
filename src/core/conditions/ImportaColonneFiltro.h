// The list tools' rules over a filter-column list: the Da/A range of a tool,
// the winning columns of the working archive appended as filter columns with
// one set of states, and the rewrite of the states of a range of rows.  The
// windows only gather the choices and call these.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/conditions/ElencoColonneFiltro.h"

// A Da/A pair as typed: A below Da is raised to Da; Da 0 counts as 1, so
// "0".."5" means rows 1..5 and "0".."0" nothing.
struct IntervalloDaA {
    int Da = 0;     // the pair as it is shown after the rule (A raised)
    int A = 0;
    int Prima = 1;  // the first row or line the tool works on
    int N = 0;      // how many (0: nothing to do)
};
IntervalloDaA RegolaDaA(int da, int a);

// Where the states of a tool come from: the twelve states and their levels of
// a row (its numbers unused).  Levels stay only on recoveries.
RigaFiltro StatiDaApplicare(const RigaFiltro& scelta);

// ---- The list a tool writes ----------------------------------------------------

// The list an import or range tool works on, and what each row it writes
// takes.  The filter-column list is DestinazioneFiltro (10,000 rows, points
// and consecutive states with levels); an AND/OR frame is another
// implementation (1,000 rows, presences only).  The tools go only through
// this interface; the editor that owns the list takes it as edited afterwards
// and alone writes the condition tables.
class ElencoDestinazione {
public:
    virtual ~ElencoDestinazione() = default;
    virtual int Capienza() const = 0;
    // The last row holding numbers (0 none): new rows go after it.
    virtual int Piene() const = 0;
    virtual uint64_t Numeri(int riga) const = 0;
    virtual void ImpostaNumeri(int riga, uint64_t numeri) = 0;
    // Removes rows da..a (1 <= da <= a <= Capienza); the rows below move up
    // and empty rows fill the end.  Returns how many of them held numbers.
    virtual int EliminaRighe(int da, int a) = 0;
    // Empties a row in place (numbers and states).
    virtual void SvuotaRiga(int riga) = 0;
    // The states chosen in the tool's window: whether any, and writing them
    // on a row (its numbers stay).
    virtual bool StatiScelti() const = 0;
    virtual void ScriviStati(int riga) = 0;

    // The title of the tools' messages.
    virtual std::string TitoloAvvisi() const = 0;
    // "OK" with no state chosen.
    virtual void AvvisaStatiMancanti(Domande& d) const;
    // F + N above the capacity: "Troppe colonne  N°= <totale>", "Max <capacity> colonne".
    virtual void AvvisaTroppeColonne(Domande& d, int totale) const;
    // A system file longer than the capacity: only its first lines can be chosen.
    virtual void AvvisaSistemaLungo(Domande& d, int righe) const;
    // Whether the import window stays open after the capacity refused a range.
    virtual bool ApertaOltreCapienza() const { return false; }
};

// The editor's list of filter columns with the states chosen for the rows written.
class DestinazioneFiltro : public ElencoDestinazione {
public:
    explicit DestinazioneFiltro(ElencoColonneFiltro& elenco) : elenco_(elenco) {}
    RigaFiltro Stati;  // the twelve states and levels chosen (numbers unused)

    int Capienza() const override { return elenco_.Righe(); }
    int Piene() const override { return elenco_.UltimaPiena(); }
    uint64_t Numeri(int riga) const override { return elenco_[riga].Numeri; }
    void ImpostaNumeri(int riga, uint64_t numeri) override { elenco_[riga].Numeri = numeri; }
    int EliminaRighe(int da, int a) override { return elenco_.EliminaRighe(da, a); }
    void SvuotaRiga(int riga) override { elenco_[riga] = RigaFiltro{}; }
    bool StatiScelti() const override { return Stati.HaStati(); }
    void ScriviStati(int riga) override;
    std::string TitoloAvvisi() const override { return "Colonne filtro And:"; }

private:
    ElencoColonneFiltro& elenco_;
};

// "Colonne filtro And:" with "Inserisci le presenze da voler conseguire  grazie..!":
// the answer of a tool asked to write no state at all.
Casella CasellaPresenzeMancanti();

// How an import ended.
struct EsitoImportazione {
    int Scritte = 0;   // rows appended
    int Piene = 0;     // the filled rows after the import; 0 when none was written
    int Scartate = 0;  // damaged draws of the range left out
    bool OltreCapienza = false;  // refused by the capacity: nothing written
    bool Rifiutata = false;      // refused by a bad or unreadable file: nothing written
};
// Appends the draws Da..A of `estrazioni` (line 1 first) after the last filled
// row, each with the chosen states.  A draw whose line does not hold five
// numbers 1..50 is left out, counted and told; a range passing the capacity
// is refused, told and writes nothing.
EsitoImportazione ImportaVincenti(ElencoDestinazione& e, const std::vector<std::array<uint8_t, 5>>& estrazioni,
                                  int da, int a, Domande& d);

// The lines a system's column file offers: its count, at most the capacity
// (a longer file is told).  0 when the file cannot be read.
int RigheImportabili(ElencoDestinazione& e, const std::filesystem::path& file, Domande& d);
// Appends the lines Da..A of a system's column file (quv/<nome>.cna), each
// with the chosen states.  Every line of the range must be five different
// numbers 1..50 and is checked before any row is written: a bad or missing
// line refuses the whole import, naming the line.
EsitoImportazione ImportaSistema(ElencoDestinazione& e, const std::filesystem::path& file, const std::string& nome,
                                 int da, int a, Domande& d);

// Gives the rows Da..A the chosen states (their numbers stay); returns how
// many rows were written.
int ModificaPunteggi(ElencoDestinazione& e, int da, int a);

// Deletes the rows Da..A (the rows below move up); a range over the whole
// full list empties row 1 instead of removing it.  Returns how many deleted
// rows held numbers.
int EliminaIntervallo(ElencoDestinazione& e, int da, int a);

// The number typed in a box of the replacement: blanks dropped, leading zeros
// read away ("05" is 5); nullopt for an empty box.  `massimo` caps the value
// ("Sostituisci con:" 50; "Ricerca:" none).
std::optional<int> NumeroDigitato(std::string_view testo, int massimo = 1'000'000);

struct EsitoSostituzione {
    int Cambiate = 0;  // rows whose numbers changed
    int Saltate = 0;   // rows already holding the new number, left alone
    std::optional<Messaggio> Avviso;  // the count of the skipped rows, when any
};
// In the rows Da..A, the number `cerca` becomes `nuovo`: a row already holding
// `nuovo` is skipped and counted; a row without `cerca` stays.  No `cerca`
// (an empty box) matches every number a row lacks, so `nuovo` is added; a
// `nuovo` of 0 removes `cerca`; no `nuovo` skips every row lacking a number.
// Only the numbers change, the states stay.
EsitoSostituzione SostituisciNumero(ElencoDestinazione& e, int da, int a, std::optional<int> cerca,
                                    std::optional<int> nuovo);
