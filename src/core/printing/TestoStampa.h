// Text helpers of the print engines (UTF-8 texts, characters as code points)
// and the messages they show.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/app/TestoFile.h"  // Rifila, MotivoErrore

// The lines of a text for the aligned prints: pieces between carriage returns
// (a line feed after one belongs to it), each trimmed of blanks; a text with
// no carriage return is one line, untrimmed.
std::vector<std::string> RigheTesto(const std::string& testo);
// Paragraphs: the pieces between CR LF pairs.
std::vector<std::string> Paragrafi(const std::string& testo);
// The characters of a text, one code point each.
std::vector<std::string> CaratteriTesto(const std::string& testo);
std::string UnisciSpazi(std::string testo);          // runs of blanks made one
std::vector<std::string> Parole(const std::string& testo);  // split at blanks (an empty text has none)
// True when the first character is 0-9, A-Z or a-z.
bool Alfanumerico(const std::string& testo);
std::string UltimoCarattere(const std::string& testo);
void TogliUltimoCarattere(std::string& testo);
void TogliPrimoCarattere(std::string& testo);

// The printer error message ("Errore Stampante:").
std::string MessaggioErroreStampante();

// Why a printer took no job, or did not end one.
enum class GuastoStampante {
    NonInstallata,  // no longer among the installed printers
    Ferma,          // its queue takes no job (stopped, or in error)
    RifiutaLavori,  // its queue is set to refuse jobs, though the printer is idle
    NonAperta,      // the job could not be opened on it
    NonTerminata,   // the job did not end whole
};
// The one message of a job that printer did not take: it names the printer,
// and gives the print server's own words on its state when there are some.
Messaggio MessaggioStampanteGuasta(const std::string& stampante, GuastoStampante guasto,
                                   const std::string& motivoCoda = "");
// The one message of a PDF file that could not be written: the file and the
// system's reason (an errno value).
Messaggio MessaggioPdfNonScritto(const std::string& file, int codiceErrno);
// The notice of a chosen printer that is no longer installed: the printouts
// go to `usata` instead.  It asks nothing: it shows the notice's picture.
Messaggio MessaggioStampanteAssente(const std::string& scelta, const std::string& usata);
// The four lines of the "Errore:" message of an unforeseen error: the first,
// then the request to write to the address (left out when there is none).
std::array<std::string, 4> RigheErroreImprevisto(const std::string& prima, const std::string& invito,
                                                 const std::string& indirizzo);
