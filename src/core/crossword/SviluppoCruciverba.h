// The development of a crossword schema: every line system, grid line after
// grid line, into the column store of the current system, integrally
// (C(L - f, 5 - f) columns holding its f fixed numbers) or by the design of
// its guarantee (codes 1-3: reduced designs of five, 4 of 5, 3 of 5, 2 of 5;
// codes 4-6: orthogonal designs of five, 4 of 4, 3 of 3, 2 of 2), and the
// line list andor/nomecruc.s2k that tells which columns belong to which grid
// line.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app/Avanzamento.h"
#include "core/app/Avvisi.h"
#include "core/crossword/Cruciverba.h"

struct SistemaCorrente;

// The design key of a line system of L numbers with f fixed ones developed
// with `codice` 1..6 ("R5N07F1G45V01"); empty for the integral code 0.
std::string CodiceSistemaLinea(int lunghezza, int fisse, int codice);
// "Sistema Integrale", "Sistema Ridotto Garanzia 4 su 5 Numeri",
// "Sistema Ortogonale Garanzia 2 su 2 Numeri" ...
std::string TestoSistemaLinea(int codice);

// Fills ColonneSistemaLinea (and the designs behind it) from the catalogue
// and the designs of the program folder `cartella`, once a run: a line
// system with no design for its key counts integrally.
void CompilaColonneSistemaLinea(const std::filesystem::path& cartella, StatoCruciverba& s);

// The columns of one line system, each ascending; `integrale` tells whether
// no design was used.
std::vector<std::array<uint8_t, 5>> ColonneSistema(const StatoCruciverba& s, const SistemaLinea& sl, int codice,
                                                   bool* integrale = nullptr);

struct EsitoSviluppoSchema {
    bool Riuscito = false;
    bool Interrotto = false;
    int32_t Colonne = 0;            // columns put in the store
    int32_t Uguali = 0;             // equal columns removed
    std::array<bool, 51> Numeri{};  // numbers of the schema
    std::array<bool, 51> Fissi{};
    std::optional<Messaggio> Avviso;
};

// Develops the schema into rows 1.. of the store of `sistema` (the caller has
// emptied the system first) and writes the line list in `cartella`
// (atomically).  Refused with "Memoria Insufficiente:" when the columns would
// not fit and with "Cruciverba:" while a cell is empty or no line system exists.
// `avanzamento` is told the line systems done of all and can stop the run.
EsitoSviluppoSchema SviluppaSchema(SistemaCorrente& sistema, const std::filesystem::path& cartella, StatoCruciverba& s,
                                   const Avanzamento& avanzamento = {});

// The check before the development into the store of `sistema`: the message
// that refuses it, if any.
std::optional<Messaggio> SchemaNonSviluppabile(const SistemaCorrente& sistema, const StatoCruciverba& s);
// The name of the system a schema becomes: the schema's, "cruciverba" for
// a schema never named.
inline std::string NomeSistemaSchema(const StatoCruciverba& s) {
    return s.NomeSchema.empty() ? "cruciverba" : s.NomeSchema;
}
// The system in use is the schema's last development: the schema unchanged
// since, the store holding what that development left, under its name.
bool SchemaNelSistemaInUso(const SistemaCorrente& sistema, const StatoCruciverba& s);
// After the editor's shares window: while the schema's development is the
// system in use, the schema's shares are that system's (a change marks it
// modified); any other system keeps its own.
void QuoteSchemaDivise(SistemaCorrente& sistema, const StatoCruciverba& s);
