// The check of a schema's developed line systems against one winning column
// and a winning pair of EuroNumeri: sixteen prize categories, in total and per
// grid line, over the columns the last development left in the store, as the
// line list andor/nomecruc.s2k divides them.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/checking/Spoglio.h"

struct SistemaCorrente;

inline constexpr int MaxRecordLinee = 350;

// The line list: records (first number, second number) in file order, a
// first number of 1000 and above a block header; the description text of
// each line record.
struct ElencoLinee {
    std::vector<std::pair<int32_t, int32_t>> Record;
    std::vector<std::string> Testi;  // one per line record, in order
};
// Reads andor/nomecruc.s2k; a failure ends the reading there, keeping what was read.
ElencoLinee LeggiSistemiCruciverba(const std::filesystem::path& cartella);
// The message that refuses a check on `elenco` for a store of `colonne`
// columns: a missing or short list, second numbers that do not grow, a last
// one that is not colonne + 1, more than 350 records.
std::optional<Messaggio> ElencoNonValido(const ElencoLinee& elenco, int32_t colonne);

struct RigaSpoglio {
    std::array<int64_t, NumCategorie> Punti{};
    int32_t Linea = 0;
    int32_t Blocco = 0;
};

// One run of the check, advanced a slice at a time by its window.
class SpoglioCruciverba {
public:
    // `vincenti`: index 1..50, 1 a winning number; `euroInGioco` and
    // `euroVincenti`: index 1..12, 1 in play / winning.
    SpoglioCruciverba(ElencoLinee elenco, const std::array<int32_t, 51>& vincenti,
                      const std::array<int16_t, 13>& euroInGioco, const std::array<int16_t, 13>& euroVincenti);
    // Scores up to `quante` more columns of the store of `s`; true when the run is over.
    bool Avanza(const SistemaCorrente& s, int32_t quante);
    bool Finito() const { return finito_; }
    int32_t ColonneFatte() const { return m_ - 1; }
    const std::array<int64_t, NumCategorie>& Totali() const { return totali_; }
    const std::vector<RigaSpoglio>& Righe() const { return righe_; }
    const ElencoLinee& Elenco() const { return elenco_; }
    // What a column with no winning number adds to category 0 and the pair
    // counts of 0, 1 and 2 winning EuroNumeri.
    const std::array<int64_t, 3>& Coppie() const { return coppie_; }

private:
    void PassaIntestazioni();
    void ChiudiLinea();
    ElencoLinee elenco_;
    std::array<int32_t, 51> vincenti_;
    std::array<int64_t, 3> coppie_{};
    std::array<int64_t, NumCategorie> totali_{};
    std::array<int64_t, NumCategorie> linea_{};
    std::vector<RigaSpoglio> righe_;
    size_t l_ = 0;
    int32_t blocco_ = 0;
    int32_t m_ = 1;
    bool finito_ = false;
};
