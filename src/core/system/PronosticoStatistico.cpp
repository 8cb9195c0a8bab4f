/*
 * Builds and edits the forecast held in StatoNumeri, either by chance or by how often the numbers
 * came out in the archive. The frequency choosers work on a table that they spoil as they pick,
 * and on a shared selection in which a number marked 1 or 2 is no longer free.
 * PronosticoPerFrequenza gives each chooser a fresh copy of the table but the same selection, so
 * that no number is picked twice. Each path that changes the forecast ends in
 * ScriviPronosticoStatistico, which leaves fixed numbers alone and hands over to
 * PronosticoRiscritto.
 */
#include "core/system/PronosticoStatistico.h"

#include <cmath>

#include "core/system/Pronostico.h"
#include "core/system/SistemaCorrente.h"

void ScegliPiuFrequenti(FrequenzeStatistiche& f, SelezioneStatistica& s, int quanti) {
    for (int k = 0; k < quanti; ++k) {
        // massimo starts at 0 and the test is strict, so a number that never came out is not
        // chosen, even if fewer than `quanti` are then found.
        int scelto = 0, massimo = 0;
        for (int n = 1; n <= 50; ++n)
            if (s[n] == 0 && f[n] > massimo) massimo = f[n], scelto = n;
        f[scelto] = 0;
        if (scelto) s[scelto] = 1;
    }
}

namespace {

// The free number with the lowest frequency below `concorsi` (0 when none);
// its frequency becomes `concorsi`, so that it is not found again.
int MenoFrequente(FrequenzeStatistiche& f, const SelezioneStatistica& s, int32_t concorsi) {
    int scelto = 0;
    int32_t minimo = concorsi;
    for (int n = 1; n <= 50; ++n)
        if (s[n] == 0 && f[n] < minimo) minimo = f[n], scelto = n;
    if (scelto) f[scelto] = concorsi;
    return scelto;
}

}  // namespace

void ScegliMenoFrequenti(FrequenzeStatistiche& f, SelezioneStatistica& s, int quanti, int32_t concorsi) {
    for (int k = 0; k < quanti; ++k)
        if (const int n = MenoFrequente(f, s, concorsi)) s[n] = 1;
}

void ScegliMediaFrequenza(FrequenzeStatistiche& f, SelezioneStatistica& s, int quanti, int32_t concorsi) {
    // quanti = 5 gives 23.5, rounded to 24, so the 25th to 29th least frequent are chosen. quanti
    // = 49 gives 1.5, rounded to 2, and 49 + 2 exceeds 50, so nothing is skipped.
    int salto = static_cast<int>(std::nearbyint(26.0 - quanti / 2.0));
    if (quanti + salto > 50) salto = 0;
    for (int k = 0; k < quanti + salto; ++k) {
        // A skipped number is spent in f but keeps selection 0, so another chooser can still take
        // it. When no number is found n is 0 and fewer than `quanti` are chosen.
        const int n = MenoFrequente(f, s, concorsi);
        if (n && k >= salto) s[n] = 1;
    }
}

FrequenzeStatistiche ContaFrequenzeArchivio(const std::vector<NumeriEstrazione>& estrazioni, int32_t concorsi) {
    FrequenzeStatistiche f{};
    // The cast keeps a negative `concorsi` from turning into a huge unsigned bound; it simply
    // counts no draw.
    for (size_t i = 0; i < estrazioni.size() && static_cast<int64_t>(i) < concorsi; ++i)
        for (uint8_t n : estrazioni[i])
            if (n >= 1 && n <= 50) ++f[n];
    return f;
}

int ScriviPronosticoStatistico(SistemaCorrente& sc, ImpostazioniVarie& v, const TabelleFisse& tabelle,
                               Azzeramenti& azzera, bool sviluppoInCorso, const SelezioneStatistica& s) {
    sc.ModoRielaborazione = 0;
    for (int n = 1; n <= 50; ++n)
        if (sc.StatoNumeri[n] != NumeroCapogioco) sc.StatoNumeri[n] = s[n] == 1 ? NumeroInGioco : NumeroEscluso;
    return PronosticoRiscritto(sc, v, tabelle, azzera, sviluppoInCorso);
}

namespace {

SelezioneStatistica SelezioneDaPronostico(const SistemaCorrente& sc) {
    SelezioneStatistica s{};
    for (int n = 1; n <= 50; ++n) s[n] = sc.StatoNumeri[n] == NumeroInGioco ? 1 : 0;
    return s;
}

bool EsisteStato(const SistemaCorrente& sc, int32_t stato) {
    for (int n = 1; n <= 50; ++n)
        if (sc.StatoNumeri[n] == stato) return true;
    return false;
}

// Draws until the number has state `stato`, then gives it `nuovo`.
void CambiaACaso(SistemaCorrente& sc, const Estrattore& estrai, int32_t stato, int32_t nuovo) {
    for (;;) {
        const int n = estrai();
        if (n >= 1 && n <= 50 && sc.StatoNumeri[n] == stato) {
            sc.StatoNumeri[n] = nuovo;
            return;
        }
    }
}

}  // namespace

bool PronosticoCasuale(SistemaCorrente& sc, ImpostazioniVarie& v, const TabelleFisse& tabelle, Azzeramenti& azzera,
                       bool sviluppoInCorso, int richiesti, const Estrattore& estrai) {
    const int fissi = sc.ContaNumeriFissi();
    // Fixed numbers are not part of `richiesti`: with 4 of them at most 46 can be asked for. The
    // check also leaves a free number for each round of the draw loop below, which could not end
    // without one.
    if (richiesti <= 0 || richiesti + fissi > 50) return false;
    SelezioneStatistica s{};
    for (int n = 1; n <= 50; ++n) s[n] = sc.StatoNumeri[n] == NumeroCapogioco ? 2 : 0;
    for (int k = 0; k < richiesti; ++k)
        for (;;) {
            const int n = estrai();
            if (n >= 1 && n <= 50 && s[n] == 0) {
                s[n] = 1;
                break;
            }
        }
    ScriviPronosticoStatistico(sc, v, tabelle, azzera, sviluppoInCorso, s);
    return true;
}

bool AggiungiCasuale(SistemaCorrente& sc, ImpostazioniVarie& v, const TabelleFisse& tabelle, Azzeramenti& azzera,
                     bool sviluppoInCorso, const Estrattore& estrai) {
    // CambiaACaso draws until it hits the state it wants, so it would not return if no number had
    // it.
    if (!EsisteStato(sc, NumeroEscluso)) return false;
    CambiaACaso(sc, estrai, NumeroEscluso, NumeroInGioco);
    ScriviPronosticoStatistico(sc, v, tabelle, azzera, sviluppoInCorso, SelezioneDaPronostico(sc));
    return true;
}

bool TogliCasuale(SistemaCorrente& sc, ImpostazioniVarie& v, const TabelleFisse& tabelle, Azzeramenti& azzera,
                  bool sviluppoInCorso, const Estrattore& estrai) {
    if (!EsisteStato(sc, NumeroInGioco)) return false;
    CambiaACaso(sc, estrai, NumeroInGioco, NumeroEscluso);
    ScriviPronosticoStatistico(sc, v, tabelle, azzera, sviluppoInCorso, SelezioneDaPronostico(sc));
    return true;
}

bool FrequenzePossibili(const SistemaCorrente& sc, int piu, int media, int meno) {
    return piu + media + meno + sc.ContaNumeriFissi() < 51;
}

void PronosticoPerFrequenza(SistemaCorrente& sc, ImpostazioniVarie& v, const TabelleFisse& tabelle, Azzeramenti& azzera,
                            bool sviluppoInCorso, int32_t concorsi, const std::vector<NumeriEstrazione>& estrazioni,
                            int piu, int media, int meno) {
    const FrequenzeStatistiche copia = ContaFrequenzeArchivio(estrazioni, concorsi);
    SelezioneStatistica s{};
    for (int n = 1; n <= 50; ++n) s[n] = sc.StatoNumeri[n] == NumeroCapogioco ? 2 : 0;
    FrequenzeStatistiche f = copia;
    // The middle choice goes first because its skip must count from the least frequent of all the
    // free numbers, not of those the other two leave.
    ScegliMediaFrequenza(f, s, media, concorsi);
    f = copia;
    ScegliPiuFrequenti(f, s, piu);
    f = copia;
    ScegliMenoFrequenti(f, s, meno, concorsi);
    ScriviPronosticoStatistico(sc, v, tabelle, azzera, sviluppoInCorso, s);
}
