// The current system: forecast, set-up, identity, state flags, column counters
// and the column store.  The condition tables live in TabelleCondizioni.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/app/StatoNumero.h"
#include "core/system/ColonneSviluppate.h"

enum TipoSviluppoCodice : int32_t {
    SviluppoDifferenza = 0,
    SviluppoIntegrale = 1,
    SviluppoGaranzia4 = 2,
    SviluppoGaranzia3 = 3,
    SviluppoGaranzia2 = 4,
    SviluppoGaranzia1 = 5,
};

// A forecast holds at most this many fixed numbers.
constexpr int MaxNumeriFissi = 4;

struct SistemaCorrente {
    // Forecast (index 1..50 / 1..12; element 0 unused).
    std::array<int32_t, 51> StatoNumeri{};
    std::array<int16_t, 13> StatoEuroNumeri{};
    int32_t NumFisse = 0;

    // Set-up.
    int32_t TipoSviluppo = SviluppoIntegrale;
    int32_t CodiceSistema = 0;
    float CoperturaPercento = 100.0f;
    int32_t DifferenzaColonne = 0;
    int32_t DifferenzaAttiva = 0;
    int32_t TipoOrtogonale = 0;
    int32_t NumeroQuote = 0;
    std::string CostoSistemaTesto;

    // Identity and state flags.
    std::string NomeSistema;
    std::string DescrizioneSistema;
    bool SistemaModificato = false;
    uint8_t ModoRielaborazione = 0;  // 0 normal, 1 re-working, 10 settings and conditions only
    bool SistemaSviluppato = false;   // the store holds columns the column file lacks
    bool SviluppoEseguito = false;    // a development result is current
    bool ColonneDaSalvare = false;
    bool CondizioniModificate = false;
    // The columns travel with the system whatever SalvaColonneConSistema
    // says: no development of the forecast gives them back (a text import, a
    // personal design) or they were read from, or written to, the column file.
    bool ColonneDaConservare = false;

    // Column counters.
    int32_t NumColonneInMemoria = 0;
    int32_t NumColonneFinali = 0;
    int32_t NumColonneCondizionate = 0;
    int32_t NumColonneRidotte = 0;
    int32_t NumColonneRappresentate = 0;
    int32_t ColonneDaRielaborare = 0;

    // Column store; columns beyond its capacity go to the overflow file.
    ColonneSviluppate Colonne;

    // Loading and saving of columns.
    bool ProseguiCaricamento = true;
    bool CaricamentoInCorso = false;

    // The counts the forecast window's "Numeri in gioco" and "Col.
    // Condizionate" show now (ContatoreMostrato, core/system/Pronostico.h).
    int32_t NumeriInGiocoMostrati = 0;
    int64_t CondizionateMostrate = 0;

    int ContaNumeriInGioco() const;  // numbers in play, fixed ones included
    int ContaNumeriFissi() const;
};

// Relative name of the overflow file.
inline constexpr const char* FileEccedenza = "quv/quv.quv";
