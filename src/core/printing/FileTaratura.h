// The three files of a bet-slip calibration, all in nebu/: <name>.txx (where
// the marks go: print offset, cell pitches, mark size, label position and the
// arrangement of the panels), <name>.txr (the panel shape: which cell of a
// 16 x 16 grid carries which number, the editor's blocked cells and numbering)
// and variestampa.txt (the slip print options).  Every number is written in
// the program's number form (" 12 ", "-3 "); a reader takes numbers one after
// another regardless of line breaks.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class Domande;
struct ImpostazioniShell;

// Calibration values of one slip model, in slip page units (1/100 mm of a
// 200 x 287 mm printable area), in the order of line 1 of the .txx file.
struct ValoriTaratura {
    int32_t PosizioneStampaY = 0;
    int32_t PosizioneStampaX = 0;
    int32_t DistanzaNumeriX = 0;
    int32_t DistanzaNumeriY = 0;
    int32_t MarcatoreY = 0;
    int32_t PosizioneCommentoX = 0;
    int32_t PosizioneCommentoY = 0;
    int32_t MarcatoreX = 0;
    bool operator==(const ValoriTaratura&) const = default;
};

// The slip print options of nebu/variestampa.txt.
struct OpzioniStampaSchedine {
    int32_t StampaNumeroSchedina = 0;  // 1: every slip carries its label text
    int32_t ModoStampaSchedine = 0;    // 0 "Solo Schedine", 1 "Con Cedolina", 2 "Con Disegno"
    int32_t OrientamentoSchedina = 0;  // 1: the coupon texts of model 1 turned by 90 degrees
    int32_t ConsumoInchiostro = 0;     // 1 black, 2 grey, 3 light grey marks
};

inline constexpr int32_t CasellaLibera = 0;
inline constexpr int32_t CasellaBloccata = 200;

using TabellaFormaPannello = std::array<std::array<int32_t, 23>, 23>;  // (row, column) 1..16
using TabellaStatoCaselle = std::array<std::array<int32_t, 16>, 16>;   // (line, position) 0..15

// The contents of a .txr file.
struct FormaTaratura {
    int32_t ColonnePannello = 0;
    int32_t RighePannello = 0;
    TabellaFormaPannello FormaPannello{};
    TabellaStatoCaselle StatoCaselle{};
    int32_t NumeriNellaScheda = 0;
    int32_t Verticale = 0;   // 1: the numbering runs down the grid's columns
    int32_t Ascendente = 0;  // 1: left to right (top to bottom when vertical)
};

// The files of a calibration name, found without regard to case.
std::filesystem::path FileValoriTaratura(const std::filesystem::path& cartella, const std::string& nome);
std::filesystem::path FileFormaTaratura(const std::filesystem::path& cartella, const std::string& nome);
std::filesystem::path FileOpzioniStampa(const std::filesystem::path& cartella);

// The files of calibration `nome` that are missing or empty, "<name>.txx"
// then "<name>.txr": without both a slip has no mark (no mark size, no cell
// carrying a number), so a slip model is calibrated only when this is empty.
std::vector<std::string> FileTaraturaMancanti(const std::filesystem::path& cartella, const std::string& nome);
// The notice that slip calibration `nome` is missing: it names the files and
// offers the calibration editor.  True for "Sì"; "Annulla" or a closed box is false.
bool ProponiTaratura(Domande& d, const std::string& nome, const std::vector<std::string>& mancanti);

// Readers.  A missing file changes nothing and reports nothing.  A short file
// gives what it holds: every number read takes its place, the values after
// the file's end stay as they were.  An item that is no number ends the
// reading: the values read before it stay, and the result is the Italian
// description of the fault (empty when the file was sound or short).
// `letta`, when given, tells whether any value was taken: a calibration never
// read must not be written back (it would be a file of zeros).
std::string LeggiValoriTaratura(const std::filesystem::path& cartella, const std::string& nome, ValoriTaratura& v,
                                ImpostazioniShell& pannelli, bool* letta = nullptr);
std::string LeggiOpzioniStampa(const std::filesystem::path& cartella, OpzioniStampaSchedine& o);
// The editor's reader of the .txr: the cell states pair by pair (a file cut
// short keeps the states it does not reach), then, when all 256 pairs were
// there, the count of numbers (0 becomes 50), orientation and direction.
std::string LeggiStatoCaselle(const std::filesystem::path& cartella, const std::string& nome, FormaTaratura& f);

// Writers: the file is replaced only by a complete new one; throw ErroreScrittura.
void ScriviValoriTaratura(const std::filesystem::path& cartella, const std::string& nome, const ValoriTaratura& v,
                          const ImpostazioniShell& pannelli);
void ScriviOpzioniStampa(const std::filesystem::path& cartella, const OpzioniStampaSchedine& o);
void ScriviFormaTaratura(const std::filesystem::path& cartella, const std::string& nome, const FormaTaratura& f);
// The files of one save of a calibration window, replaced together (one
// set in nebu/): a crash or a failure leaves all of them old or all new.  A
// file whose pointer is null is not written.  Throws ErroreScrittura.
struct SalvataggioTaratura {
    const FormaTaratura* Forma = nullptr;
    const OpzioniStampaSchedine* Opzioni = nullptr;
    const ValoriTaratura* Valori = nullptr;
};
void SalvaTaratura(const std::filesystem::path& cartella, const std::string& nome, const SalvataggioTaratura& file,
                   const ImpostazioniShell& pannelli);
// The bytes the writers put in the files.
std::string ByteValoriTaratura(const ValoriTaratura& v, const ImpostazioniShell& pannelli);
std::string ByteFormaTaratura(const FormaTaratura& f);
