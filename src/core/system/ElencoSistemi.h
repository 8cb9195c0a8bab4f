// The saved systems as the file windows list them, and the file work behind
// those windows: deleting a system, copying systems and crossword schemas to
// and from another folder (a drive's root, a mount point).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/system/FileColonne.h"

struct SistemaCorrente;

struct VoceElenco {
    std::string Tipo;     // type text of the system, "Picchetto", "Sistema", "Cruciverba"
    std::string Nome;     // the file name less its extension, in lower case
    int32_t Colonne = 0;  // final column count of a system
};

// The type text (line 4) and the final column count (header item 9) of a
// system file, as the lists show them: "Sistema Sconosciuto" for an empty
// type text or an empty file, 0 for a header that cannot be read.  False when
// the file does not open.
bool IntestazioneSistema(const std::filesystem::path& file, std::string& tipo, int32_t& colonne);

// quv/*.sse in alphabetical order (the system management window); a link
// there is listed as the file it leads to, and only when it reads as one.
std::vector<VoceElenco> ElencaSistemi(const std::filesystem::path& cartellaProgramma);
// quv/*.cna that have their system file, each row with the counter and type
// text of its file, the current system's too (the column-file chooser).
std::vector<VoceElenco> ElencaColonnari(const std::filesystem::path& cartellaProgramma);
// picchetto/*.txt less the two working files (the chooser of weight tables).
std::vector<VoceElenco> ElencaPicchetti(const std::filesystem::path& cartellaProgramma);

// Deletes quv/<nome>.cna and quv/<nome>.sse after asking; a participants
// sheet with content is deleted only when the user says so.  False when the
// user gave up.
bool EliminaSistema(SistemaCorrente& sistema, const std::filesystem::path& cartellaProgramma, Domande& d,
                    const std::string& nome);

// Deletes a column system (its .cna and .sse, never its .par) or a saved
// weight table, after the question of the chooser.
bool EliminaColonnare(const std::filesystem::path& cartellaProgramma, Domande& d, const std::string& nome, bool picchetto);

// The systems (.sse) and crossword schemas (.sck) for a copy: of the program
// folders for an export, of `cartella` for an import; alphabetical, names in
// lower case, kind "Sistema" or "Cruciverba".  For an import, a copy to or
// from `cartella` that a crash interrupted is made whole first.
std::vector<VoceElenco> ElencaPerCopia(const std::filesystem::path& cartellaProgramma, const std::filesystem::path& cartella,
                                       bool esporta);

// Copies a listed system (with its column file, when there is one) or schema
// between the program folders and `cartella`.  A name already at the
// destination (either file of a system's pair) is asked for first, as "Salva
// col nome" asks: Sì replaces the pair as one set, any other answer copies
// nothing and tells nothing (Annullato).  The outcome carries the success
// notice, which warns when the system replaced in the program folder is
// `sistemaInUso` (the one on screen stays as it was), or, for any
// destination, the failure notice.
EsitoFile CopiaVoce(const std::filesystem::path& cartellaProgramma, const std::filesystem::path& cartella,
                    const VoceElenco& voce, bool esporta, Domande& d, const std::string& sistemaInUso = {});
