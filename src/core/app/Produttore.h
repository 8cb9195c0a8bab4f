// The program's version, the maker's addresses (a setting, empty by default)
// and the update check: the published version text, its comparison with the
// program's own version and the texts that report the outcome.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct VersioneProgramma {
    int Maggiore = 1;
    int Minore = 0;
    int Revisione = 0;
};
inline constexpr VersioneProgramma Versione{};

// "1.0.0": the three numbers joined by points.
std::string TestoVersione(const VersioneProgramma& v = Versione);
// The three numbers written one after another: 1.0.0 is 100, 3.1.26 is 3126.
int64_t NumeroVersione(const VersioneProgramma& v = Versione);

// The maker's web-site address and e-mail address, from nebu/sito.txt (line
// 1 the address, line 2 the e-mail); both empty when the file is missing.
struct IndirizziProduttore {
    std::string Sito;
    std::string Posta;
};
IndirizziProduttore LeggiIndirizzi(const std::filesystem::path& cartella);

// Address of a page of the site: the site and the path joined by one "/".
std::string IndirizzoSito(std::string_view sito, std::string_view percorso);
inline constexpr const char* PercorsoVersione = "archivi/prelquint2/versione.txt";
inline constexpr const char* PaginaAggiornamento = "aggiornamento.html";
// The version file kept in the program folder.
inline constexpr const char* FileVersione = "nebu/versione.quw";
// The most a version text may hold: anything longer is not a version text.
inline constexpr std::size_t MassimoTestoVersione = 4096;

// Item 1 of a version text: up to the first comma or line end, without
// surrounding blanks and enclosing quotes.
std::string PrimoItemVersione(std::string_view byte);
// True when `pubblicata` is a whole number of at least 1 that differs from
// the program's own number (a lower number counts as an update too).
bool AggiornamentoDisponibile(std::string_view pubblicata, int64_t propria = NumeroVersione());

// The status texts of the update window (lines ended by a line feed).
std::string TestoAggiornamentoDisponibile(std::string_view pubblicata, std::string_view sito,
                                          int64_t propria = NumeroVersione());
std::string TestoNessunAggiornamento();
// With no site address set no check is made: the window says so instead of
// reporting that no update exists.
std::string TestoControlloNonDisponibile();
