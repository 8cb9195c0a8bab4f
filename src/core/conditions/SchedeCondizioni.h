// Condition sheets: giocate/<name>.cne, the switches of the 38 groups of
// "Faccio Tutto io..." (and two spare ones), one number a line:
// " 0 " ("Attiva") or " 1 " ("Disattiva"), 40 lines, 200 bytes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/conditions/GruppiArchivio.h"

inline constexpr const char* CartellaSchede = "giocate";
inline constexpr const char* NomeSchedaIniziale = "Scheda";

// The file of a sheet, looked up without regard to case (giocate/<nome>.cne
// when there is none yet).
std::filesystem::path FileScheda(const std::filesystem::path& cartellaProgramma, const std::string& nome);
bool EsisteScheda(const std::filesystem::path& cartellaProgramma, const std::string& nome);

// The bytes of a sheet: the 40 switches, one a line.
std::string TestoScheda(const StatoGruppi& stato);
// Writes the sheet (aside, then renamed).  "" or the Italian reason of the failure.
std::string SalvaScheda(const std::filesystem::path& cartellaProgramma, const std::string& nome,
                        const StatoGruppi& stato);

// The switches of a sheet: the first 40 number items whatever separates them,
// any value above 1 reading 1.  A missing sheet gives every group "Attiva".
// A damaged sheet keeps the switches read before the damage (the others
// "Attiva") and returns the message that tells it.
std::optional<Messaggio> LeggiScheda(const std::filesystem::path& cartellaProgramma, const std::string& nome,
                                     StatoGruppi& stato);

// "scheda<n>" for the first n whose sheet does not exist.
std::string NuovoNomeScheda(const std::filesystem::path& cartellaProgramma);

// The sheets of the folder: the names in lower case without ".cne", in
// alphabetical order; files of any other extension are not listed.
std::vector<std::string> ElencaSchede(const std::filesystem::path& cartellaProgramma);

// Deletes a sheet.  "" or the Italian reason why it could not be deleted.
std::string EliminaScheda(const std::filesystem::path& cartellaProgramma, const std::string& nome);

// The window's caption for a sheet.
std::string TitoloScheda(const std::string& nome);
