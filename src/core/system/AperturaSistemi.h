// The opening of a system chosen in the system management window: plain, or
// as a column system to re-work with no conditions, with its own, or with the
// conditions of another system opened next.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/app/Avvisi.h"
#include "core/system/FileColonne.h"

struct ImpostazioniVarie;
struct SistemaCorrente;

enum class OpzioneRielaborazione {
    SenzaCondizioni = 0,     // the columns with no conditions
    ProprieCondizioni = 1,   // the columns with the conditions of their own system
    CondizioniAltrui = 2,    // the columns now, the conditions of another system next
};

// What the window remembers between the two openings of the third option.
struct StatoApertura {
    bool AttesaCondizioni = false;
    std::string NomeColonnare;
    int32_t ColonneInMemoria = 0;
    int32_t ColonneFinali = 0;
    // The other counters of the column system, kept beside the conditions of
    // the other one (its counts are of columns not loaded).
    int32_t ColonneCondizionate = 0;
    int32_t ColonneRidotte = 0;
    int32_t ColonneRappresentate = 0;
    // The EuroNumeri the columns are played with: the other system brings
    // its conditions and the forecast they measure, not these.
    std::array<int16_t, 13> EuroNumeri{};
};

// A reader of quv/<nome>.sse into the current system in a given
// ModoRielaborazione (LeggiSistema, or LeggiSistemaVersionePrecedente, with
// the state it reads into and the window's progress bound in).
using LettoreSistemaCorrente = std::function<EsitoFile(const std::string& nome, uint8_t modo)>;

// The "archivio" row can be opened only for re-working: asks first.  Returns
// false when the user gave up.
bool ConfermaAperturaArchivio(Domande& d);

// Opens the system of a listed row with `colonne` final columns.  A re-working
// (`rielabora`, honoured only when `colonne` > 0) sets CalcoloReale and leaves
// ModoRielaborazione at 1; the third option loads the columns first and
// waits, in `stato`, for the system whose conditions join them.
// ColonneDaRielaborare ends equal to NumColonneFinali.  The reader's outcome
// is returned for the caller to report; a failed read leaves the current
// system, its name and its mode as they were.
EsitoFile ApriSistemaElencato(SistemaCorrente& s, ImpostazioniVarie& v, const std::string& nome, int32_t colonne,
                              bool rielabora, OpzioneRielaborazione opzione, bool versionePrecedente,
                              StatoApertura& stato, const LettoreSistemaCorrente& leggi,
                              const LettoreSistemaCorrente& leggiPrecedente);
