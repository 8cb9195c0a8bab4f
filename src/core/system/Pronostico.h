// What the forecast window computes: the change of one number of the
// forecast, the counters it shows, the texts of its labels and the immediate
// recount that follows a change.  The window only turns gestures into these
// calls and paints what they return.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/app/Avvisi.h"

class Azzeramenti;
struct ImpostazioniVarie;
struct SistemaCorrente;
struct TabelleFisse;

// What a change of one number does to it.
enum ModoCella : int32_t {
    CellaCommutaCapogioco = 0,  // in play or fixed, or four fixed already: out; else fixed
    CellaInGioco = 1,
    CellaCapogioco = 2,         // only while fewer than four are fixed
    CellaEsclusa = 3,
    CellaCommutaInGioco = 5,    // out: in play; else out
    CellaGiaApplicata = 10,     // a mouse drag has already changed it
    CellaNessuna = 50,          // the click that ends a drag
};

// ParametroComune left by a double click in a list: the next change of the
// number grid is dropped.
constexpr int32_t DoppioClicElenco = 981;

// The number form with a sign position: " 5", "-3".
std::string TestoConSegno(int64_t valore);

// Applies `modo` to number n (1..50) of the forecast; the limit of four fixed
// numbers is read from NumFisse.  Returns true when the state changed.
bool ApplicaModoCella(SistemaCorrente& s, int n, ModoCella modo);

// The change of one cell of the number grid as the window applies it: unless
// the mode is CellaGiaApplicata, a pending double click (`parametroComune`
// DoppioClicElenco, then cleared) drops the change (returns false), a
// developed result is dropped (when `condizionateMostrate` or
// SviluppoEseguito), the system is marked modified and the mode applied.
bool ApplicaModificaCella(SistemaCorrente& s, Azzeramenti& azzera, int32_t& parametroComune, bool sviluppoInCorso,
                          int n, ModoCella modo, bool condizionateMostrate);

// Every change of the forecast, whoever makes it (the number grid, the
// statistical forecast, the number groups, the all/none buttons), passes
// here: a developed result no longer matches the forecast and is dropped
// (unless a development is running: the change stops it), and the system is
// marked modified.
void PronosticoCambiato(SistemaCorrente& s, Azzeramenti& azzera, bool sviluppoInCorso);
// Whether the current system holds a developed result (counters or flag).
bool HaRisultato(const SistemaCorrente& s);

// The columns of the integral system of n numbers in play (the fixed ones,
// NumFisse, included): C(n - f, 5 - f), as every column holds the f fixed
// numbers; 0 below five numbers or above five fixed.
int32_t ColonneIntegrali(const SistemaCorrente& s, const TabelleFisse& tabelle, int inGioco);

// The same of the forecast as StatoNumeri holds it (NumFisse not read).
int64_t IntegraleDelPronostico(const SistemaCorrente& s);

// "Col. Eliminate", by one rule for the end of every run and for every redraw
// of the counters: after a reduction below full coverage, the columns it
// represented less the kept ones; else the columns examined less the kept
// ones (the accepted ones when nothing was reduced).  Never below 0.
int64_t ColonneEliminate(const SistemaCorrente& s, int64_t esaminate);
// The columns the current result was drawn from: the columns of the system
// opened for re-working, else the integral of the forecast.
int64_t ColonneEsaminate(const SistemaCorrente& s);

// The mode of a key pressed on the number grid; nothing for other keys.
std::optional<ModoCella> ModoDelTasto(int carattere);
// The cell after number n (1..50): 50 is followed by 1.
inline int NumeroSuccessivo(int n) { return n >= 50 ? 1 : n + 1; }

// A development needs five numbers in play or fixed and two EuroNumeri; when
// they are missing the user is told ("Sviluppo:") and the answer is false.
bool PronosticoSviluppabile(const SistemaCorrente& s, Domande& domande);
// Whether a run would start now (both of the above), asking nothing.
bool SviluppoPossibile(const SistemaCorrente& s);
// The run command's own check, which every road to a development passes (the
// menu, the toolbar, the forecast window, the editors' live recounts, "Nati
// stanchi"): under five numbers it refuses silently (a road that offers the
// run to the user has said so already, a recount has nothing to count); with
// five or more and fewer than two EuroNumeri it refuses as the develop button
// does, with the same message.
bool SviluppoAmmesso(const SistemaCorrente& s, Domande& domande);
// Every print road of a play or of a system's cost (the slips, the coupons,
// the listing, the crossword prospect) checks this first: what is printed is
// played with the EuroNumeri a development needs.  Fewer than two refuse,
// once, with the one message of a refused print ("Stampa:").
bool EuroNumeriPerGiocare(const SistemaCorrente& s, Domande& domande);
// The develop button's refusal for want of EuroNumeri, for a development road
// that returns it rather than shows it; none with two EuroNumeri or more.
std::optional<Messaggio> EuroNumeriMancanti(const SistemaCorrente& s);

// After a development started by the user (the menu, the toolbar, the forecast
// window's button): whether "Condizioni sul sistema" is loaded again to show
// the new result.  The set-up shows that window; a stopped run and an
// orthogonal one have no result for it (`interrompi` is InterrompiSviluppo).
bool CondizioniSulSistemaDaRicaricare(const SistemaCorrente& s, const ImpostazioniVarie& v, int32_t interrompi);

// The one step after a window other than the number grid rewrote the
// forecast (the statistics copies, the number groups, the statistical and
// random forecasts): the developed result dropped (its listeners disable the
// column commands), the system modified, the forecast counted again.
// Returns the numbers in play.
int PronosticoRiscritto(SistemaCorrente& s, ImpostazioniVarie& v, const TabelleFisse& tabelle, Azzeramenti& azzera,
                        bool sviluppoInCorso);

// Recounts NumFisse, the pairs of extra numbers and the cost (of the final
// columns when the system holds them, else of the integral); returns the
// numbers in play (fixed ones included).
int ContaPronostico(SistemaCorrente& s, ImpostazioniVarie& v, const TabelleFisse& tabelle);

// Texts of the counter labels Labba(0..10) and of the status bar's panel 4.
struct TestiContatori {
    std::array<std::string, 11> Labba;
    std::string ColonneFinali;  // "Colonne finali = " ...
};

// Everything MostraPronostico writes: recounts NumFisse, marks ColonneDaSalvare
// when there are final columns and computes the cost text of the system.
TestiContatori TestiPronostico(SistemaCorrente& s, const ImpostazioniVarie& v, const TabelleFisse& tabelle);

// The reduction factor as every counter shows it: two decimals after a comma.
std::string FattoreRiduzioneMostrato(float r);
// "Su." from TipoOrtogonale, "Gar." from CodiceSistema and TipoOrtogonale;
// an orthogonal type shows its design's points and numbers drawn.
std::string TestoSu(int32_t tipoOrtogonale);
std::string TestoGaranzia(int32_t codiceSistema, int32_t tipoOrtogonale);

// The immediate recount loop.  `sviluppa` runs one development; while it
// yields to the event loop a newer change calls RicalcoloImmediato again,
// which (CalcoloImmediato being 0 during the run) only sets
// InterrompiSviluppo: the running development stops and the loop develops
// once more with the newer forecast.  The stop button sets StopRicalcolo to
// 200 and InterrompiSviluppo, which ends the loop after the current run.
// `prima` and `dopo` run around each development (the window disables and
// enables the conditions overview there).  It refuses as the develop button
// does: with five numbers or more in play but fewer than two EuroNumeri it
// asks for them through `domande` and develops nothing (with fewer numbers
// the development does nothing, and nothing is said).  `interrompi`,
// `ricalcoloInCorso` and `stopRicalcolo` are the run flags InterrompiSviluppo,
// RicalcoloInCorso and StopRicalcolo, which the development and the newer
// change write while the loop runs.
void RicalcoloImmediato(const SistemaCorrente& s, ImpostazioniVarie& v, int32_t& interrompi, bool& ricalcoloInCorso,
                        int32_t& stopRicalcolo, Domande& domande, const std::function<void()>& sviluppa,
                        const std::function<void()>& prima = {}, const std::function<void()>& dopo = {});

// StopRicalcolo value of the stop button.
constexpr int32_t StopRicalcoloUtente = 200;

// The window's counters are written by many hands at moments of their own (a
// run's steps and its end, the resets, a personal design, the viewer), and
// not always from the counts the state holds then; a change of a number and
// the insertion of a personal design go by what "Numeri in gioco" (counter 0)
// and "Col. Condizionate" (counter 4) show.  Every text written into a
// counter passes here, and those two are kept as the counts they show
// (NumeriInGiocoMostrati, CondizionateMostrate).
void ContatoreMostrato(SistemaCorrente& s, int indice, const std::string& testo);
// The whole number a counter's text shows: blanks around it and a sign
// allowed; 0 for any other text, or one beyond 64 bits.
int64_t ValoreContatore(const std::string& testo);

// "Tutti" and "Nessuno" of the forecast window: the change is told first
// (PronosticoCambiato), then every number is put in play, or out.
void PronosticoTuttiONessuno(SistemaCorrente& s, Azzeramenti& azzera, bool sviluppoInCorso, bool tutti);
