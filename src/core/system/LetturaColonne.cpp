/*
 * Reads columns back one at a time, checking each file line, and joins the rows held in memory
 * with those left in the overflow file. FonteColonne serves the store first and then delegates to
 * a LetturaColonne; both only move forwards.
 */
#include "core/system/LetturaColonne.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "core/system/Pronostico.h"
#include "core/system/SistemaCorrente.h"

ErroreColonne ErroreFileColonne(const std::string& file, std::string motivo) {
    return {"Il file " + file + " non si può leggere:", std::move(motivo)};
}

LetturaColonne::LetturaColonne(const std::filesystem::path& cartella, const char* nome)
    : nome_(nome), righe_(cartella / nome) {
    // errno is read at once, before another library call can replace it.
    if (!righe_.Aperto()) throw ErroreFileColonne(nome_, std::generic_category().message(errno));
}

bool LetturaColonne::Prossima(uint8_t* c) {
    std::string_view riga;
    if (!righe_.Prossima(riga)) {
        if (righe_.Guasto()) throw ErroreFileColonne(nome_, "errore di lettura dopo la riga" + TestoConSegno(numero_));
        return false;
    }
    ++numero_;
    if (!LeggiRigaColonna(riga, c))
        throw ErroreFileColonne(nome_, "la riga" + TestoConSegno(numero_) + " non è una colonna");
    return true;
}

FonteColonne::FonteColonne(const SistemaCorrente& s, const std::filesystem::path& cartella) : s_(s) {
    const int32_t capacita = s.Colonne.Allocata() ? s.Colonne.MaxColonne() : 0;
    totale_ = std::max<int64_t>(s.NumColonneFinali, 0);
    // The smallest of stored count, capacity and total wins: 900 stored with room for 500 gives
    // 500, and the rest comes from the file.
    inMemoria_ = std::clamp<int64_t>(s.NumColonneInMemoria, 0, std::min<int64_t>(capacita, totale_));
    if (totale_ > inMemoria_) eccedenza_ = std::make_unique<LetturaColonne>(cartella, FileEccedenza);
}

const uint8_t* FonteColonne::Prossima() {
    if (lette_ >= totale_ || finita_) return nullptr;
    // Store rows count from 1, hence the increment before the access.
    if (lette_ < inMemoria_) return s_.Colonne.Riga(static_cast<int32_t>(++lette_));
    if (!eccedenza_->Prossima(colonna_)) {
        finita_ = true;
        return nullptr;
    }
    ++lette_;
    return colonna_;
}
