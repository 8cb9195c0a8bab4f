// The crossword schema: a grid of numbers whose rows, columns and diagonals
// ("grid lines") hold line systems, runs of at least five cells with a number,
// each developed integrally or by a covering design of the catalogue.  This
// header holds the schema as the program keeps it, the count of its line
// systems, the captions of its guarantees and its file andor/<name>.sck.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/app/Avvisi.h"

enum ModoSchema : int16_t { ModoGlobale = 1, ModoNormale = 2, ModoAvanzato = 3 };
enum TipoLinea : int { TipoOrizzontale = 1, TipoVerticale = 2, TipoDiagonale = 3, TipoDiagonaleSecondaria = 4, TipoGlobale = 5 };
enum GaranziaLinea : uint8_t {
    GaranziaIntegrale = 0,
    Garanzia4Su5 = 1,
    Garanzia3Su5 = 2,
    Garanzia2Su5 = 3,
    Garanzia4Su4 = 4,
    Garanzia3Su3 = 5,
    Garanzia2Su2 = 6,
};

inline constexpr int LatoMassimoCaselle = 45;  // size of the cell table
inline constexpr int LatoMinimoGriglia = 5;
inline constexpr int LatoMassimoGriglia = 25;
inline constexpr int MaxFisseSchema = 3;
inline constexpr int16_t SchemaFisso = 100;   // a fixed number is held as number + 100
inline constexpr int16_t SchemaChiuso = 200;  // closing a cell adds 200 to what it held
inline constexpr const char* CartellaSchemi = "andor";
inline constexpr const char* FileLineeCruciverba = "andor/nomecruc.s2k";

// The group of line systems of length L (5..25) with f fixed cells (0..3) in
// the advanced mode: 1..84.
constexpr int GruppoLinea(int lunghezza, int fisse) { return 4 * (lunghezza - 5) + fisse + 1; }

struct StatoCruciverba {
    std::string NomeSchema;
    // 0 empty, 1..50 a number, 101..150 a fixed number, 200 and above closed.
    std::array<std::array<int16_t, LatoMassimoCaselle>, LatoMassimoCaselle> CaselleSchema{};
    int RigheGriglia = 7, ColonneGriglia = 7;
    uint8_t DiagonaliPrincipali = 0, DiagonaliSecondarie = 0;
    int16_t ModoImpostazioneSchema = ModoGlobale;
    // 1..4 the code of each kind, 5 the code of the global mode, 0 the count
    // of line systems, 6 the flag of the editor's output commands.
    std::array<uint8_t, 7> GaranziaPerTipoLinea{};
    std::array<uint8_t, 86> GaranziaPerLinea{};  // 1..84: code of each group (advanced mode)
    uint8_t EliminaColonneUguali = 0;
    int32_t ColonneUgualiEliminate = 0;

    // What ContaSistemiSchema counted.
    int32_t ContaSistemiLinea[5][29][4] = {};   // kind 1..4, length 5..28, fixed cells 0..3
    int32_t SistemiPerLunghezza[26][5] = {};    // length 2..25, fixed cells 0..4
    std::array<int32_t, 51> PresenzeNumeriSchema{};  // 0: empty cells
    int32_t NumeriInSchema = 0;
    int64_t ColonneSchema = 0;                  // columns of every line system together
    std::array<int64_t, 5> ColonneTipo{};       // 1..4: columns of the line systems of each kind
    uint8_t DimensioneNumeriStampa = 26;

    // Catalogue row counts of one line system: length 2..25, code 0..6,
    // fixed cells 0..3 (CompilaColonneSistemaLinea, once a run).
    int32_t ColonneSistemaLinea[26][7][4] = {};
    bool ColonneCompilate = false;
    // The designs behind the counts, in relative numbers 1..L (fixed ones
    // first); no entry: the line system is developed integrally.
    std::map<std::tuple<int, int, int>, std::vector<std::array<uint8_t, 5>>> Disegni;

    // The schema changed since its last development.
    bool SchemaCambiato = true;
    // The user changed the schema since it was last saved, opened or begun
    // anew: it is asked for before anything drops it.
    bool SchemaDaSalvare = false;
    int32_t ColonneUltimoSviluppo = -1;  // store count the last development left
    // The shares the editor divides the schema into: the crossword's own, in
    // no file; the system the schema becomes takes them.
    int32_t Quote = 1;
};

// One line system found along a grid line.
struct SistemaLinea {
    int Tipo = 0;                   // TipoLinea 1..4
    std::vector<int> Numeri;        // distinct numbers, fixed ones first, then ascending
    int Fisse = 0;
    int Lunghezza() const { return static_cast<int>(Numeri.size()); }
};
// A grid line of the line list: block 1 columns, 2 rows, 3 and 4 the main
// diagonals, 5..8 the secondary diagonals; its number in the block; its cells.
struct LineaGriglia {
    int Blocco = 0;
    int Numero = 0;
    std::vector<std::pair<int, int>> Celle;  // (row, column)
};

// Every grid line in the order of the line list (block by block).  The
// secondary diagonals (blocks 5..8) only when DiagonaliSecondarie is set, the
// main ones only on a square grid with DiagonaliPrincipali set.
std::vector<LineaGriglia> LineeGriglia(const StatoCruciverba& s);
// The cells a result row of the check walks (block 1..8, line number n).
std::vector<std::pair<int, int>> CelleLinea(int righe, int colonne, int blocco, int numero);
// The line systems of one grid line: runs of at least 5 cells with a number
// between closed cells or the edge; a number repeated in a run counts once,
// and a run of fewer than 5 distinct numbers is none.
std::vector<SistemaLinea> SistemiDellaLinea(const StatoCruciverba& s, const LineaGriglia& linea);
int TipoDelBlocco(int blocco);

// The guarantee code that develops a line system, by the setting mode.
int CodiceGaranzia(const StatoCruciverba& s, int tipo, int lunghezza, int fisse);

// Counts the line systems (ContaSistemiLinea, SistemiPerLunghezza,
// GaranziaPerTipoLinea(0)), the numbers (PresenzeNumeriSchema,
// NumeriInSchema) and the columns (ColonneSchema, ColonneTipo; needs
// CompilaColonneSistemaLinea first).  While any cell is empty every count of
// line systems stays 0.
void ContaSistemiSchema(StatoCruciverba& s);
// Fixed cells of the grid in use.
int ContaCaselleFisse(const StatoCruciverba& s);

// " Garanzia integrale", " Garanzia 4 punti  su 5 Numeri" ... by code 0..6;
// "" for another code.
std::string TestoGaranzia(int codice);
// The caption of the code of a kind (1..5) or of an advanced group (0..85):
// a code above 6 leaves `testo` as it was.
void TestoGaranziaTipo(const StatoCruciverba& s, int tipo, std::string& testo);
void TestoGaranziaLinea(const StatoCruciverba& s, int gruppo, std::string& testo);

// The size in points of the numbers of the printed grid, by the grid size.
uint8_t DimensioneNumeriPerGriglia(int righe, int colonne);

// A new empty schema of the given size (every cell empty, global mode,
// integral guarantee); the catalogue counts are kept.
void NuovoSchema(StatoCruciverba& s, int righe, int colonne);
// Grows or shrinks the grid by one row or column within 5..25; new cells
// are empty.  False when the limit is reached.  A change of the schema to
// save.
bool CambiaDimensioneGriglia(StatoCruciverba& s, int deltaRighe, int deltaColonne);

// The schema file andor/<name>.sck.  Our own format, written atomically:
// format number, rows, columns, the cells row by row, the two diagonal
// flags, the mode, the seven kind codes, the 86 group codes and the
// equal-columns option, each a number item.
inline constexpr int FormatoSchema = 1;
std::filesystem::path PercorsoSchema(const std::filesystem::path& cartella, const std::string& nome);
// Throws ErroreScrittura (through ScriviFileAtomico) when it cannot be written.
void SalvaSchema(const std::filesystem::path& cartella, const StatoCruciverba& s);
// Reads a schema into `s` only when the whole file is good; otherwise
// returns the message to show and leaves `s` as it was.
std::optional<Messaggio> ApriSchema(const std::filesystem::path& cartella, const std::string& nome, StatoCruciverba& s);
// The saved schemas, names in lower case, alphabetical.
std::vector<std::string> ElencaSchemi(const std::filesystem::path& cartella);
// Deletes andor/<name>.sck; the reason when it could not.
std::string EliminaSchema(const std::filesystem::path& cartella, const std::string& nome);

// The editor's gestures on the schema.  Each changes what it names; the
// editor then marks the schema changed (SchemaModificato) and counts it again.

// A schema with no mode set opens in the global mode.
inline void ModoSchemaAllApertura(StatoCruciverba& s) {
    if (s.ModoImpostazioneSchema == 0) s.ModoImpostazioneSchema = ModoGlobale;
}
// Option 0 the main diagonals, 1 the secondary ones, 2 the removal of equal columns.
void OpzioneSchemaScelta(StatoCruciverba& s, int opzione, bool attiva);
inline void ModoSchemaScelto(StatoCruciverba& s, int16_t modo) { s.ModoImpostazioneSchema = modo; }
// The code of a kind of line (1..5) or of an advanced group (1..84).
inline void GaranziaTipoScelta(StatoCruciverba& s, int tipo, uint8_t codice) {
    s.GaranziaPerTipoLinea[static_cast<size_t>(tipo)] = codice;
}
inline void GaranziaGruppoScelta(StatoCruciverba& s, int gruppo, uint8_t codice) {
    s.GaranziaPerLinea[static_cast<size_t>(gruppo)] = codice;
}
inline void SchemaModificato(StatoCruciverba& s) {
    s.SchemaCambiato = true;
    s.SchemaDaSalvare = true;
}
// The user chose to drop the changes ("No" to the save question): the schema
// stays as it is, and is not asked for again until it changes.
inline void ModificheSchemaLasciate(StatoCruciverba& s) { s.SchemaDaSalvare = false; }

// Number 1..50 written into a cell of the grid, or 0 to empty it: a fixed
// cell keeps its fixing for the new number, an emptied one loses it.  False
// (nothing written) outside the grid, for a closed cell or another number.
bool ScriviCasellaSchema(StatoCruciverba& s, int riga, int colonna, int numero);
// A fixed cell is freed, a cell with a number fixed unless MaxFisseSchema
// are fixed already: then nothing changes and the answer is false.  Other
// cells stay as they are.
bool FissaCasellaSchema(StatoCruciverba& s, int riga, int colonna);
// A cell is closed, or a closed one opened again with what it held.
void ChiudiCasellaSchema(StatoCruciverba& s, int riga, int colonna);
void SvuotaCasellaSchema(StatoCruciverba& s, int riga, int colonna);

// Saves the schema under `nome`, which it takes; when the file cannot be
// written the old name comes back and the error (ErroreScrittura) goes on.
void SalvaSchemaConNome(const std::filesystem::path& cartella, StatoCruciverba& s, const std::string& nome);

// While it lives one of the editor's output commands runs (the slips, the
// coupon, the prospectus): flag 6 of GaranziaPerTipoLinea is up.
class UscitaSchemaInCorso {
public:
    explicit UscitaSchemaInCorso(StatoCruciverba& s) : s_(s) { s_.GaranziaPerTipoLinea[6] = 1; }
    ~UscitaSchemaInCorso() { s_.GaranziaPerTipoLinea[6] = 0; }
    UscitaSchemaInCorso(const UscitaSchemaInCorso&) = delete;
    UscitaSchemaInCorso& operator=(const UscitaSchemaInCorso&) = delete;

private:
    StatoCruciverba& s_;
};
