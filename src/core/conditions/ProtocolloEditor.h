// What every condition editor shares outside its window: the kind the next
// editor shows first, the backup of the tables it edits and the comparison
// and restore at closing, the normalisation of its kinds at "OK", and the rule
// that marks the conditions modified.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/app/Impostazioni.h"
#include "core/app/ValoreProvvisorio.h"
#include "core/misure/TabelleCondizioni.h"

struct SistemaCorrente;

// The editors' shared state (one member of Programma).
struct StatoEditori {
    // The kind the next editor shows first; inside an editor, the kind selected.
    int32_t TipoCondizione = 0;

    // An opener names the kind its editor shows first, or an editor's
    // selection moved to another kind.
    void TipoScelto(int32_t tipo) { TipoCondizione = tipo; }
};

// One kind an editor edits: its in-force id and its cells.
struct GenereCondizione {
    int Id = 0;
    // Some value is admitted (not ValoreEscluso; for a range kind a range with a Max above 0).
    std::function<bool(const TabelleCondizioni&)> HaValoreAmmesso;
    // Its values and levels, in a fixed order, to tell whether they changed.
    std::function<std::vector<int64_t>(const TabelleCondizioni&)> Celle;
    // The recovery cells without a level (their values), in order.  Empty
    // for the kinds whose editor does not look for them.
    std::function<std::vector<int>(const TabelleCondizioni&)> RecuperiSenzaLivello;
    // Sets to 0 the levels of its cells, and its own level, where no recovery
    // cell is left.  May be empty.
    std::function<void(TabelleCondizioni&)> AzzeraLivelliInutili;
};

// A count condition (ids 1..64): StatiValori[id][0..5] with LivelliValori.
GenereCondizione GenereValori(int id);
// A condition of ids 100..200 whose values lie in `stati` and whose recovery
// cells share the one level LivelliCondizioni[id - 100].
GenereCondizione GenereConLivelloUnico(int id, std::function<std::span<const uint8_t>(const TabelleCondizioni&)> stati);
// The same over a table of 32-bit states.
GenereCondizione GenereConLivelloUnico(int id, std::function<std::span<const int32_t>(const TabelleCondizioni&)> stati);

// The backup an editor takes at opening (and, in the working-copy editors,
// the working copy): the whole tables, put back whole.
class CopiaCondizioni {
public:
    explicit CopiaCondizioni(const TabelleCondizioni& t) : copia_(std::make_unique<TabelleCondizioni>(t)) {}
    const TabelleCondizioni& Tabelle() const { return *copia_; }
    TabelleCondizioni& Tabelle() { return *copia_; }
    void Ripristina(TabelleCondizioni& t) const { t = *copia_; }
    void Aggiorna(const TabelleCondizioni& t) { *copia_ = t; }

private:
    std::unique_ptr<TabelleCondizioni> copia_;
};

// At opening: each kind out of force and with no admitted value is put in
// force (so the first mark counts at once); the ids put in force are returned.
std::vector<int> AttivaGeneriVuoti(TabelleCondizioni& t, std::span<const GenereCondizione> generi);
// Each kind in force with no admitted value is taken out of force (before a
// recount and at closing).
void DisattivaGeneriVuoti(TabelleCondizioni& t, std::span<const GenereCondizione> generi);
// The closing normalisation: empty kinds out of force, unused levels to 0.
void NormalizzaGeneri(TabelleCondizioni& t, std::span<const GenereCondizione> generi);
// True when a value or a level of a kind differs from the backup, or its
// in-force flag does while the kind holds an admitted value.
bool GeneriModificati(const TabelleCondizioni& t, const TabelleCondizioni& copia,
                      std::span<const GenereCondizione> generi);

// SegnalaCondizioniModificate: the system is marked modified and, unless the
// recount is both immediate and real, the conditions are marked modified when
// a developed result exists.  Returns whether the overview's "Condizioni
// Modificate:" must be shown, or nullopt when it is left as it is.
std::optional<bool> SegnaCondizioniModificate(SistemaCorrente& s, const ImpostazioniVarie& v);

// The first of the two PosizioniFinestre slots (Left, Top) where an editor
// window keeps its position; several windows share a pair.  0 for a name
// that has none.
int SlotPosizioneEditore(std::string_view finestra);

// The 41 items of every level drop-down list of the editors; the index is the
// level ("----" none, " A".." V", "AA".."VV").
const std::vector<std::string>& VociLivelloEditori();

// "Recupero Senza Livello:": a recovery cell has no level; set one? (Sì / No).
Messaggio MessaggioRecuperoSenzaLivello();
// "Il sistema può essere non Sviluppato:": the statistics over the developed
// system need the conditions window option or the immediate calculation.
Messaggio MessaggioSistemaNonSviluppato();
// The caption of a frame that shows the distribution over the developed system.
inline const char* TitoloDistribuzione() { return "Distribuzione del sistema in corso:"; }

// ------------------------------------------------------------ the editors' changes of the tables

// The tables replaced whole: by an editor's backup at "Annulla", by its
// working copy's edits before each recount and at "OK".
inline void SostituisciTabelle(TabelleCondizioni& t, const TabelleCondizioni& nuove) { t = nuove; }

// A condition's in-force box was ticked or cleared.
inline void AttivazioneScelta(TabelleCondizioni& t, int id, bool attiva) {
    t.CondAttiva[static_cast<size_t>(id)] = attiva ? 1 : 0;
}
// A condition's in-force flag put back as an editor kept it aside.
inline void RipristinaAttivazione(TabelleCondizioni& t, int id, uint8_t attiva) {
    t.CondAttiva[static_cast<size_t>(id)] = attiva;
}
// The one level of a kind of ids 100..200 (LivelliCondizioni[id - 100])
// chosen from its list; whether it changed (a negative index changes nothing).
bool LivelloGenereScelto(TabelleCondizioni& t, int id, int livello);
// A kind of ids 100..200 reset (its cells emptied beforehand): no level, in force.
void GenereAzzerato(TabelleCondizioni& t, int id);
// After an editor's recount the kinds get back the in-force flags they had
// before it (`prima`, one for each kind in order, as many as it holds).
void RipristinaAttivazioni(TabelleCondizioni& t, std::span<const GenereCondizione> generi,
                           std::span<const uint8_t> prima);

// A condition's in-force flag as a recount or a window opened from the editor
// needs it, for the guard's life; then the flag it had.
class AttivazioneTemporanea : ValoreProvvisorio<uint8_t> {
public:
    AttivazioneTemporanea(TabelleCondizioni& t, int id, uint8_t attiva)
        : ValoreProvvisorio(t.CondAttiva[static_cast<size_t>(id)], attiva) {}
};

// While an editor's immediate recount develops, the immediate calculation is
// held off, so that nothing the run does starts a recount of its own; when the
// development ends it is back as it was.
class CalcoloImmediatoSospeso : ValoreProvvisorio<uint8_t> {
public:
    explicit CalcoloImmediatoSospeso(ImpostazioniVarie& v) : ValoreProvvisorio(v.CalcoloImmediato, 0) {}
};

// "Visualizza le condizioni del sistema elaborato:" ticked or cleared: the
// conditions window's first option (the others kept).
inline void CondizioniSulSistemaScelte(ImpostazioniVarie& v, bool visibili) {
    if (visibili) v.ModoFinestraCondizioni |= 1;
    else v.ModoFinestraCondizioni &= ~1;
}
