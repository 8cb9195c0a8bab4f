// What the windows do to the current system outside the forecast's own
// procedures: the loading of columns and its cancel, the end of a re-working,
// the marks of a change, a group of numbers put in play, an extra number
// chosen, the saves under another name or with the columns.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/app/Impostazioni.h"
#include "core/app/ValoreProvvisorio.h"
#include "core/system/SistemaCorrente.h"

// A load or save of columns runs until its cancel button is pressed: the
// progress step that follows stops it.
inline void CaricamentoDaProseguire(SistemaCorrente& s) { s.ProseguiCaricamento = true; }
inline void CaricamentoAnnullato(SistemaCorrente& s) { s.ProseguiCaricamento = false; }
// The loading window is up (it holds the clicks meant for other windows).
inline void CaricamentoIniziato(SistemaCorrente& s) { s.CaricamentoInCorso = true; }
inline void CaricamentoFinito(SistemaCorrente& s) { s.CaricamentoInCorso = false; }

// A new system re-works no saved one.
inline void RielaborazioneChiusa(SistemaCorrente& s) { s.ModoRielaborazione = 0; }

// The columns of the current system were edited (in the viewer).
inline void ColonneDelSistemaModificate(SistemaCorrente& s) { s.SistemaModificato = true; }
// "No" at the save question and then no system opened: the current one stays,
// marked modified as it was before the question.
inline void SistemaRimastoAperto(SistemaCorrente& s, bool eraModificato) { s.SistemaModificato = eraModificato; }

// A drag over the number grid sets number n (1..50) to `stato` at once (the
// mode of a click is not applied) and marks the system modified.
inline void NumeroTrascinato(SistemaCorrente& s, int n, int32_t stato) {
    s.StatoNumeri[static_cast<size_t>(n)] = stato;
    s.SistemaModificato = true;
}

// Extra number e (1..12) chosen or dropped by the user.  The extra numbers
// are saved with the system, so the change marks it modified (the exit and
// "Nuovo" then ask to save it); the developed result stays and no recount
// starts.
inline void EuroNumeroScelto(SistemaCorrente& s, int e, bool scelto) {
    s.StatoEuroNumeri[static_cast<size_t>(e)] = scelto ? 1 : 0;
    s.SistemaModificato = true;
}

// Puts every number of a group in play (numbers outside 1..50 are passed
// over); true when one of them was not in play before.
bool GruppoInGioco(SistemaCorrente& s, const std::vector<int>& gruppo);

// "Salva con nome": the system takes `nome` while `conferma` asks whether a
// saved system of that name is replaced; confirmed, the columns count as not
// yet in their file (they are written with it) and `salva` runs.  A refused
// replacement or a failed save gives the system back its old name and
// developed mark: nothing was saved under the new name.  Returns whether the
// system was saved under `nome`.
bool SalvaSistemaConNome(SistemaCorrente& s, const std::string& nome, const std::function<bool()>& conferma,
                         const std::function<bool()>& salva);

// While it lives a system is saved with its columns whatever
// SalvaColonneConSistema says; the option comes back when it ends.
class SalvataggioConLeColonne : ValoreProvvisorio<int32_t> {
public:
    explicit SalvataggioConLeColonne(ImpostazioniVarie& v) : ValoreProvvisorio(v.SalvaColonneConSistema, 1) {}
};

// Saves the system with its columns (`salva`, under SalvataggioConLeColonne);
// once saved the columns are in their file and no longer wait to be saved.
// Returns whether it was saved.
bool SalvaSistemaConLeColonne(SistemaCorrente& s, ImpostazioniVarie& v, const std::function<bool()>& salva);

// While it lives the system counts `colonne` reduced columns, for a window
// that works on NumColonneRidotte (the shares of a crossword schema); the
// count comes back when it ends.
class ColonneRidotteProvvisorie : ValoreProvvisorio<int32_t> {
public:
    ColonneRidotteProvvisorie(SistemaCorrente& s, int32_t colonne) : ValoreProvvisorio(s.NumColonneRidotte, colonne) {}
};
