// The customer database nebu/Clienti.txt, the participant sheets
// quv/<system>.par and andor/<schema>.par, the lines of their printed lists
// and the settings of the decorated coupon piramide/cedolag.txt.
//
// The customer and sheet files hold one field a line, written as typed; they
// are read a whole line a field, so a comma or a leading quote in a field
// survives a save and a reload (a line break typed into a field is dropped
// before it is stored).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

inline constexpr const char* FileClienti = "nebu/Clienti.txt";
inline constexpr const char* FileImpostazioniCedolina = "piramide/cedolag.txt";

// A customer: number (as shown), name, telephone, address, notes.
using Cliente = std::array<std::string, 5>;
// A participant: name, telephone, address, notes.
using Partecipante = std::array<std::string, 4>;

// Five lines a customer; a record without a name is dropped; a missing file
// reads as no customer; a last record cut short takes empty fields.
std::vector<Cliente> LeggiClienti(const std::filesystem::path& cartellaProgramma);
// Writes the customers that have a name, in the order given.  Throws ErroreScrittura.
void SalvaClienti(const std::filesystem::path& cartellaProgramma, const std::vector<Cliente>& clienti);

// Four lines a participant; a record without a name is dropped.
std::vector<Partecipante> LeggiScheda(const std::filesystem::path& file);
// Writes every row, an empty one too (it reads back as nothing).  Throws ErroreScrittura.
void SalvaScheda(const std::filesystem::path& file, const std::vector<Partecipante>& righe);

// A field as it may be stored: line breaks dropped.
std::string CampoSenzaAcapo(const std::string& testo);

// The entries of the sheet list: the systems of quv/ (".sse"), then the
// schemas of andor/ (".sck"), lower-cased, each group in name order; the
// current system's entry is selected (`selezionata`), and added when missing.
std::vector<std::string> ElencaSistemiESchemi(const std::filesystem::path& cartellaProgramma,
                                              const std::string& nomeSistema, int& selezionata);
// The sheet file of an entry ("quv/prova.par" for "prova.sse"); empty for an
// entry of another kind or one shorter than five characters.
std::string PercorsoScheda(const std::string& voce);

// A printed line of a list: four blanks, name (29), telephone (19), address (29).
std::string RigaStampaClienti(const std::string& nome, const std::string& telefono, const std::string& indirizzo);

// The coupon's colours and advertising lines.
struct ImpostazioniCedolina {
    // Lines 1..13: numbers (text, background), title, system lines, cost,
    // share numerator, denominator, fraction bar, "Quota:", total, game name,
    // personal text, advertising lines.
    std::array<int32_t, 13> Colori{};
    // No number in play: lines 1 and 2 are written as "1".
    bool NessunNumeroInGioco = false;
    std::array<std::string, 3> Pubblicita;
};
// The values of a coupon never set (those of the shipped file): dark text on
// light cells, every element readable on the white coupon.
ImpostazioniCedolina ImpostazioniCedolinaIniziali();
// A missing or empty file gives the initial values; in a short file each
// missing line takes the value of the last line read.
ImpostazioniCedolina LeggiImpostazioniCedolina(const std::filesystem::path& cartellaProgramma);
// Throws ErroreScrittura.
void SalvaImpostazioniCedolina(const std::filesystem::path& cartellaProgramma, const ImpostazioniCedolina& i);
