/*
 * Thins a buffer of candidate columns held as 64-bit masks: one pass weighs every pair, then a
 * greedy loop hands the chosen columns to a callback and drops the rows they cover. Removals do
 * not update the remaining weights, so the loop treats them as upper bounds.
 */
#include "core/development/RiduzioneGaranzia.h"

#include <bit>

RiduttoreGaranzia::RiduttoreGaranzia(int condivisi, size_t soglia, size_t residuo)
    : condivisi_(condivisi), soglia_(soglia), residuo_(residuo) {
    attesa_.reserve(soglia + 2);
}

inline bool RiduttoreGaranzia::Copre(uint64_t a, uint64_t b) const { return std::popcount(a & b) >= condivisi_; }

bool RiduttoreGaranzia::Riduci(bool parziale, const std::function<bool()>& prosegui,
                               const std::function<void(const uint8_t*)>& conserva) {
    const size_t n = attesa_.size();
    for (Riga& a : attesa_) a.Peso = 1;
    int passi = 0;
    for (size_t i = 0; i < n; ++i) {
        const uint64_t mi = attesa_[i].Maschera;
        // Covering is symmetric, so each pair is tested once and credits both rows.
        for (size_t j = i + 1; j < n; ++j) {
            if (Copre(mi, attesa_[j].Maschera)) {
                ++attesa_[i].Peso;
                ++attesa_[j].Peso;
            }
        }
        if (++passi > 200) {
            passi = 0;
            if (prosegui && !prosegui()) return false;
        }
    }
    Scegli(parziale, conserva);
    return true;
}

void RiduttoreGaranzia::Scegli(bool parziale, const std::function<void(const uint8_t*)>& conserva) {
    while (true) {
        size_t b = 0;
        int32_t massimo = 0;
        for (size_t i = 0; i < attesa_.size(); ++i)
            if (attesa_[i].Peso > massimo) {
                massimo = attesa_[i].Peso;
                b = i;
            }
        if (massimo <= 0) return;
        // A copy, because the removals below overwrite this row.
        const Riga scelta = attesa_[b];
        int32_t coperte = 0;
        for (const Riga& a : attesa_) coperte += Copre(scelta.Maschera, a.Maschera);
        // Counts can only fall as rows leave: a weight of 5 recounted as 3 is stored as 3 and the
        // search restarts, so a count that holds is the true maximum.
        if (coperte < scelta.Peso) {
            attesa_[b].Peso = coperte;
            continue;
        }
        conserva(scelta.Numeri.data());
        for (size_t i = 0; i < attesa_.size();) {
            if (Copre(scelta.Maschera, attesa_[i].Maschera)) {
                // The index stays put, since the row moved in is still untested.
                attesa_[i] = attesa_.back();
                attesa_.pop_back();
            } else {
                ++i;
            }
        }
        if (parziale && attesa_.size() <= residuo_) return;
    }
}
