// The operators of "Confronta Colonne:": one or two saved column systems in,
// a new saved system out (quv/<Destinazione>.cna and a short .sse).
//
// Set operators compare columns as sets of five numbers through a presence
// bitmap over the column's rank; the cover operators and the comparison with
// points count the subsets the columns share (IndiceSottoinsiemi), so no
// operator scans one system once per column of the other.  Results, orders
// and counts are those of the plain scans.
//
// The run drops the developed columns of the current system once its sources
// are open (AzzeraSviluppo).  A failure, a refusal or a cancel leaves the old
// pair of files of the result's name as it was and no temporary file.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Avanzamento.h"
#include "core/app/Avvisi.h"

class Azzeramenti;
struct SistemaCorrente;

// The operator list, in its order.
inline constexpr std::array<const char*, 14> OperatoriConfronto = {
    "Confronta Colonne", "OR", "XOR", "AND", "Sottrazione", "Copertura N.1", "Copertura N.2",
    "Copertura N.3", "Copertura N.4", "Mescola Colonne", "Somma Colonne", "Spezza Colonne",
    "Sostituzione di Segni", "Elimina colonne uguali"};

// True for the operators that read the first system alone.
bool OperatoreSistemaUnico(std::string_view operatore);

// The window's choices, as the texts of its boxes.
struct SceltaOperazione {
    std::string Operatore;
    std::string SistemaUno, SistemaDue, Destinazione;
    // "Confronta Colonne": TexPicche, TexPiccheDue, TexCons1 rows 0..5; the
    // range of system 2 ("Confronta Colonne") or of system 1 ("Spezza
    // Colonne"): TextColUsc 0 and 1.
    std::array<std::string, 6> PuntiDa, PuntiA, Consecutivita;
    std::string IntervalloDa, IntervalloA;
    // "Sostituzione di Segni": Tex1 and Tex2 rows 1..5 (index 0..4) and the
    // range TextColUsc 2 and 3.
    std::array<std::string, 5> Vecchi, Nuovi;
    std::string SostituisciDa, SostituisciA;
    // "Mescola Colonne" draws from this generator; a fresh default-seeded one when null.
    std::mt19937* Casuale = nullptr;
};

// Counts while the run goes on (the window's labels read them at each step).
struct ContatoriOperazione {
    int64_t Risultato = 0;   // columns written
    int64_t Eliminate = 0;   // columns dropped
};

enum class FineOperazione {
    Completata,  // the result is saved
    Annullata,   // stopped by the user: nothing saved
    Fallita,     // a message was shown: nothing saved
};

struct EsitoOperazione {
    FineOperazione Fine = FineOperazione::Fallita;
    ContatoriOperazione Conteggi;
    int32_t ColonneUno = 0, ColonneDue = 0;  // header counts of the sources
};

// The whole run.  `avanzamento` gets (current column of the outer pass, N1)
// often; it answers false to stop (a cancel).  `vivi`, when given, holds the
// counts at each call.  Messages (failures, refusals, the unchanged columns of
// "Sostituzione di Segni") go through `d`.  The systems are those of quv/ in
// the program folder `cartella`; the developed result of `sistema` is dropped
// (through `azzera`) before the result is written.
EsitoOperazione EseguiOperazione(SistemaCorrente& sistema, const std::filesystem::path& cartella, Azzeramenti& azzera,
                                 Domande& d, const SceltaOperazione& scelta,
                                 const Avanzamento& avanzamento = {}, ContatoriOperazione* vivi = nullptr);

// Before a run: 1 when the result may be written (no file of that name, or
// "Sì" to the question), 2 "No" (also the close box), 3 "Annulla".
int ChiediSostituzioneFile(const std::filesystem::path& cartella, Domande& d, const std::string& nome);

// The saved systems the operators can read in the program folder
// `cartella`: quv/*.sse with a column file and a final column count above 0
// in the system file, alphabetical; a system whose file cannot be read is
// left out.
struct SistemaConfrontabile {
    std::string Nome;
    int32_t Colonne = 0;
};
std::vector<SistemaConfrontabile> ElencaSistemiConfrontabili(const std::filesystem::path& cartella);
// The entry of a system list: "name   N° Colonne= n".
std::string VoceSistemaConfrontabile(const SistemaConfrontabile& s);

// How many columns of quv/<nome> hold each number 1..50 ("Mostra Segni:"),
// up to the header count or the end of the file.  False, leaving `conteggi`
// as it was, for a missing, empty or damaged system; also when
// `avanzamento` (called every 101 columns) answers false.
bool ContaSegniSistema(const std::filesystem::path& cartella, const std::string& nome, std::array<int64_t, 51>& conteggi,
                       const Avanzamento& avanzamento = {});

// --- The corrections of the window's boxes ---

// A range box after a typed change: above `limite` it becomes the limit,
// below 1 "0"; digits alone.
std::string CorreggiIntervallo(std::string_view testo, int64_t limite);
// A points box left: its whole number as a number text (" 7"); empty " 0".
std::string CorreggiPunti(std::string_view testo);
// Consecutiveness box `riga` (0..5) left: the distinct digits 0..5 it holds,
// ascending; empty takes the digits 0..riga.  A character that is no digit
// counts as 0; digits above 5 are dropped.
std::string CorreggiConsecutivita(std::string_view testo, int riga);
// A sign box left: above 50, "0" or "00", it is emptied.
std::string CorreggiSegno(std::string_view testo);
