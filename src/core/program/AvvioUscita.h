// Start-up and exit of the program, and the procedures the windows call when
// the current system changes: captions, save and overwrite questions, the
// default name of a new system, the overflow and temporary files.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"

struct Programma;
struct CartellaDatiAllAvvio;

// Looks at the data folder `cartella` as the start finds it, before anything
// is copied into it: whether it is used (CartellaDatiAllAvvio::Usata), which
// folders of the program (those it writes in and those `spediti` ships) are
// links to no folder, and, on a used folder, which of those the shipped files
// fill are empty (none without `spediti`).
CartellaDatiAllAvvio EsaminaCartellaDati(const std::filesystem::path& cartella, const std::filesystem::path& spediti);
// Copies the shipped folders and files that the program folder lacks; never
// overwrites a file the user already has, nor copies into a folder of
// `esame.NonRiempite`.  The sample archive (the master and its working
// archive) only into a folder not used, and the sample's working archive
// only beside the sample's master: it is no selection of another.
void CopiaFileMancanti(const std::filesystem::path& origine, const std::filesystem::path& destinazione,
                       const CartellaDatiAllAvvio& esame);
// The same on the data folder as it stands now, asking nothing (tests and
// tools preparing a folder): empty folders are filled too.  Returns what it
// found.
CartellaDatiAllAvvio CopiaFileMancanti(const std::filesystem::path& origine, const std::filesystem::path& destinazione);
// The start's preparation of the program folder, under its lock and after the
// clean-up: EsaminaCartellaDati into p.CartellaDati, then, for each empty
// folder of a used data folder, the question whether to fill it with the
// shipped files (DomandaCartellaVuota; any answer but "Sì" leaves it empty),
// then the copy of the shipped files.
void PreparaCartellaDati(Programma& p, const std::filesystem::path& spediti, Domande& d);
// The question asked of an empty folder of a used data folder.
Messaggio DomandaCartellaVuota(const std::string& nome, const std::filesystem::path& destinazione);
// The start's notices of the folders of the program that lead nowhere, one
// each: which folder, where its link leads, and that nothing is written there.
std::vector<Messaggio> MessaggiCartelleAllAvvio(const CartellaDatiAllAvvio& esame);

// Start-up steps that need no window.  Returns false when the column store
// could not be allocated at full capacity: the caller shows "Poca memoria:"
// and ends the program without writing anything.  `prova` allocates the store
// (tests inject failures); by default the store itself is allocated.
bool AvviaProgramma(Programma& p, const std::function<bool(int32_t)>& prova = {});
// The notice of a program folder in which no file can be made, for the
// reason `codiceErrno` (MotivoErrore): it names the folder and what cannot be kept.
Messaggio MessaggioCartellaNonScrivibile(const std::filesystem::path& cartella, int codiceErrno);
// Exit steps after the windows are closed: settings written, store freed,
// overflow file deleted.  Returns the text of a settings write failure.
std::string ChiudiProgramma(Programma& p);

// Captions of the main window and of the forecast window.
std::string CapitoloPrincipale(const Programma& p);
std::string CapitoloPronostico(const Programma& p);

// NomeSistema <- the first of quv0, quv1, ... whose quv/<name>.sse does not open.
void CeilFileSi(Programma& p);
void EliminaFileEccedenza(const Programma& p);
// The start's clean-up, before anything is read: in the program folder and
// in the folders of it that the program writes in (quv, nebu, ridotti, ...;
// not the folders a user made below them) the interrupted replacements of a
// set of files are finished or undone (RecuperaInsiemi) and the program's own
// files written aside removed (EliminaProvvisori: only those of the files the
// program writes in that folder, by their extension), the program folder's
// root included: a user's own "~" file stays wherever it is.  A folder of
// the program that is a link to a folder (moved to another disk) is one of
// its folders.  Returns the journals that did not read, left as they were.
std::vector<std::filesystem::path> EliminaFileTemporanei(const Programma& p);
// The notice of the files the start could not read and left alone
// (Programma::FileNonLettiAllAvvio), each named once; false when there is none.
bool MessaggioFileNonLetti(const std::vector<std::string>& file, Messaggio& m);

// Asks whether to save a modified system before it is replaced.  Returns
// true (DevoChiudere) when the user chose "Annulla", or chose "Sì" and the
// save (`salva`, true when the system was written) failed or was cancelled:
// the caller stops, and the system stays as it was, still modified.
// The overflow file is deleted on "No" only when `sistemaSostituito` says the
// caller is really replacing the system.  `risposta`, when given, receives the
// answer (0 when nothing was asked).
bool SalvareIlFile(Programma& p, Domande& d, const std::function<bool()>& salva, bool sistemaSostituito = true,
                   int* risposta = nullptr);
// The exit's twin question: "Annulla" (a closed box too), or "Sì" with a
// save that did not happen, returns true; neither the overflow file nor
// SistemaModificato is touched.
bool ChiediSalvataggio(Programma& p, Domande& d, const std::function<bool()>& salva);

// True when quv/<NomeSistema>.sse may be written: no such file, or the user
// answered "Sì" to "Sostituire il file?".
bool ConfermaSostituzione(const Programma& p, Domande& d);
