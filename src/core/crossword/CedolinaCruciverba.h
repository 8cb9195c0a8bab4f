// The crossword coupon's values (the texts the coupon window writes when it
// opens) and its colour file piramide/cedolac.txt.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/crossword/Cruciverba.h"

struct ImpostazioniVarie;
struct SistemaCorrente;

inline constexpr const char* FileColoriCedolina = "piramide/cedolac.txt";
inline constexpr int NumeroColoriCedolina = 11;

// The eleven colours in file order: numbers' text and cells, schema's text
// and cells, personal text, share cost, share figures, fraction bar,
// "Quote:", total cost, main diagonals.
using ColoriCedolina = std::array<double, NumeroColoriCedolina>;
// Each line's leading number (0 when none); a missing file gives zeros, a
// short one repeats its last value.
ColoriCedolina LeggiColoriCedolina(const std::filesystem::path& cartella);
// Lines 1-10 the digits alone, line 11 a blank (or a minus sign) and the number.
std::string TestoColoriCedolina(const ColoriCedolina& colori);
// Written atomically; throws ErroreScrittura.
void SalvaColoriCedolina(const std::filesystem::path& cartella, const ColoriCedolina& colori);
// The schema's number colour (line 3) and the diagonals' colour (line 11).
void LeggiColoriSchema(const std::filesystem::path& cartella, double& numeri, double& diagonali);

// The texts of the coupon.
struct ValoriCedolinaCruciverba {
    std::string Titolo;          // Label1(7)
    std::string Euronumeri;      // Label1(2)
    std::string Dimensioni;      // Label1(6)
    std::string NumeriInGioco;   // Frame1's caption
    std::string Sistemi;         // Label1(10)
    std::string DiagonaliPrincipali, DiagonaliSecondarie;  // Label1(14), (15)
    std::string Sviluppo;        // Label1(11)
    std::string Colonne;         // Label1(16)
    std::string CostoTotale;     // Label1(19)
    std::string Quote = "1";     // Label1(21)
    std::string CostoQuota;      // Label1(22)
    std::array<std::string, 5> Tipi{"", "----", "----", "----", "----"};  // Label1(25), (27), (29), (31)
    std::string UgualiEliminate; // Label1(5)
    // 0 not in the schema, 1 in play, 2 fixed.
    std::array<uint8_t, 51> NumeriSchema{};
};
// The coupon of the schema as the editor leaves it after its preparation
// (the store holds the schema's columns): the cost is worked out again.
ValoriCedolinaCruciverba CompilaCedolinaCruciverba(SistemaCorrente& sistema, const ImpostazioniVarie& varie,
                                                   const StatoCruciverba& s);
// " 10  X  12".
std::string TestoDimensioniCedolina(int righe, int colonne);
// "€ " and the cost of one of `quote` shares (" 12,50"), or of the whole
// system (`costoTotale`) when there are fewer than two shares.
std::string TestoCostoQuota(int64_t colonne, int64_t costoColonna, int32_t coppie, int32_t quote,
                            const std::string& costoTotale);
// The number with a leading blank (a minus sign in its place).
std::string ConSpazio(int64_t n);
