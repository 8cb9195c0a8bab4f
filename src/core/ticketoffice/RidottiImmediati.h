// The ready-made designs of the ticket office: the design names of
// nebu/nomir.rid and their list texts, the forecast key of the list filter,
// the editing of the window's own forecast, the win statistics of
// ridotti/RidStat.txt, the coupon number and the set-up a design gives the
// current system when it is adopted.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

inline constexpr const char* FileNomiRidotti = "nebu/nomir.rid";
inline constexpr const char* FileStatisticheRidotti = "ridotti/RidStat.txt";
// Room of the names (elements 1..5000 of the old array).
inline constexpr int MaxNomiRidotti = 5000;

// The names of nebu/nomir.rid, item by item (a comma also ends an item), in
// file order, at most MaxNomiRidotti; a missing file gives none, a damaged
// item ends the reading with the names before it.
std::vector<std::string> LeggiNomiRidotti(const std::filesystem::path& cartellaProgramma);

// The eight list texts of a name (numbers in play, fixed, wins, "2 su 5 Num.",
// the column count with a leading blank, the first 22 characters, the count
// again, "Ridotto" or "Ortogonale"); none for a name of 10 characters or fewer.
std::optional<std::array<std::string, 8>> CelleElencoRidotto(const std::string& nome);
// The list texts of every name, by the name's own index (none for a short
// name), so that the filter never pairs a name with another's texts.
using CelleElencoRidotti = std::vector<std::optional<std::array<std::string, 8>>>;
CelleElencoRidotti PreparaColonneRidotti(const std::vector<std::string>& nomi);

// "N12F0", "N09F2": the forecast part of a design key.
std::string ChiavePronostico(int inGioco, int fisse);
// "Pronostico    12 + 2 Fisse".
std::string TitoloPronostico(int inGioco, int fisse);

// The rows of the list for a forecast key: the names of columns of five whose
// key part matches (`disponibili` true when any); with none and an empty
// forecast, every name in order (the commands stay disabled).
std::vector<int> RigheElencoRidotti(const std::vector<std::string>& nomi, const CelleElencoRidotti& celle,
                                    const std::string& chiave, bool pronosticoVuoto, bool& disponibili);

// The window's forecast (1..50: 0 out, 1 in play, 2 fixed).
using PronosticoRidotto = std::array<int32_t, 51>;
// An edit of number n: 1 key "in play", 2 key "fixed", 3 key "out",
// 5 left click, 0 right or middle click.  At most 4 fixed numbers.
void CambiaStatoNumero(PronosticoRidotto& pronostico, int n, int modo);
// The edit mode of a key of the forecast grid (-1: no edit).
int ModoDaTasto(int carattere);
// k numbers drawn in play, the fixed ones kept, every other number out;
// nothing when k is 0 or k plus the fixed numbers exceeds 50.
bool PronosticoCasuale(PronosticoRidotto& pronostico, int k, std::mt19937& caso);

// The record of a design in ridotti/RidStat.txt: the lines after the count
// line (at most 100).  Not found when the file or the name is missing.
struct StatisticheRidotto {
    bool Trovato = false;
    int32_t Conteggio = 0;           // N of the record
    std::vector<std::string> Righe;  // lines 1..N-1
};
StatisticheRidotto LeggiStatisticheRidotto(const std::filesystem::path& cartellaProgramma, const std::string& nome);
// The seven fields of a data line ("3w0w" gives "3", "0" and five empty ones).
std::array<std::string, 7> CampiStatistiche(const std::string& riga);
inline constexpr const char* SeparatoreRecordStatistiche = "wwwwwww";
// The group labels of the statistics grid: "Zero" .. "Cinque".
inline constexpr std::array<const char*, 6> GruppiStatistiche = {"Zero", "Uno", "Due", "Tre", "Quattro", "Cinque"};

// giocate/C<concorso>.txt's first number; 1 when it is missing or unreadable.
int32_t LeggiNumeroCedolina(const std::filesystem::path& cartellaProgramma, int32_t concorso);
// Where the coupon bar (1..32760) starts: the next coupon, or 1 past 32758.
int32_t InizioNumeroCedolina(int32_t numeroCedolina);

// What adopting or printing a design sets: the description, the system code
// (g1), the development type and, for an orthogonal design, its type.
struct ImpostazioneRidotto {
    int32_t G1 = 0, G2 = 0, Vincite = 0;
    std::string Descrizione;       // "Ridotto Gar. di 1 '2' con 5 N°"
    int32_t CodiceSistema = 0;
    int32_t TipoSviluppo = 1;
    int32_t TipoOrtogonale = 0;    // 0 for a reduced design
};
ImpostazioneRidotto ImpostazioneDaNome(const std::string& nome, bool ortogonale);
