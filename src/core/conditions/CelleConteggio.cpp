/*
 * Applies editing gestures to the cells of count tables and of sequence and pattern rows, and
 * builds the per-year table of a statistic. A typed key goes through AzioneDiTasto and then
 * ApplicaAzioneConteggio; the functions change the caller's state and level in place and keep
 * nothing between calls.
 */
#include "core/conditions/CelleConteggio.h"

#include <algorithm>

#include "core/archive/FileArchivio.h"
#include "core/conditions/ImportaColonneFiltro.h"
#include "core/misure/TabelleCondizioni.h"

std::optional<AzioneConteggio> AzioneDiTasto(char32_t c, bool backspace) {
    if (backspace || c == '-' || c == 'C' || c == 'c') return AzioneConteggio::Escludi;
    if (c == ' ' || c == '+' || c == 'S' || c == 's') return AzioneConteggio::Ammetti;
    if (c == 'R' || c == 'r') return AzioneConteggio::Commuta;
    return std::nullopt;
}

void ApplicaAzioneConteggio(uint8_t& stato, int32_t& livello, AzioneConteggio a) {
    switch (a) {
        case AzioneConteggio::Ammetti: stato = ValorePresenza; return;
        case AzioneConteggio::Escludi: stato = ValoreEscluso; return;
        case AzioneConteggio::Commuta:
            // Tested before `stato` is overwritten, since the old state decides whether the level
            // goes.
            if (stato == ValoreRecupero) livello = 0;
            stato = stato == ValorePresenza ? ValoreEscluso : ValorePresenza;
            return;
    }
}

bool TrascinaConteggio(uint8_t& stato, int32_t& livello, bool sinistro) {
    const uint8_t meta = sinistro ? ValorePresenza : ValoreEscluso;
    if (stato == meta) return false;
    if (stato == ValoreRecupero) livello = 0;
    stato = meta;
    return true;
}

void ScegliLivelloConteggio(uint8_t& stato, int32_t& livello, int indice) {
    // An index outside the list counts as 0, so it excludes the cell.
    if (indice < 0 || indice > NumLivelli) indice = 0;
    livello = indice;
    stato = indice == 0 ? ValoreEscluso : ValoreRecupero;
}

std::optional<std::vector<RigaAnnuale>> TabellaAnnualeArchivio(const std::filesystem::path& cartella, int32_t concorsi,
                                                               const DescrizioneStatistica& d, int genere,
                                                               size_t larghezzaMedia, bool riempi) {
    std::vector<NumeriEstrazione> estrazioni;
    std::vector<std::string> anni;
    size_t n = static_cast<size_t>(std::max<int32_t>(concorsi, 0));
    if (d.ConIntervallo) n = std::min(n, static_cast<size_t>(RegolaDaA(d.IntervalloDa, d.IntervalloA).A));
    if (!LeggiEstrazioniEAnni(cartella / FileArchivioInGioco, &estrazioni, anni, n)) return std::nullopt;
    // Comes after the archive is read, so an unreadable archive still gives nullopt and a panel
    // without measures gives an empty table.
    if (!d.Misure) return std::vector<RigaAnnuale>{};
    const std::vector<int32_t> misure = d.Misure(estrazioni, genere);
    const int valori = d.Minimo == 0 ? std::clamp<int>(d.Massimo + 1, 1, MaxValoriAnnuali) : 6;
    // Limited to both sizes, because subspan must not start past the end.
    const size_t prima = std::min({PrimaEstrazioneContata(d), misure.size(), anni.size()});
    return TabellaAnnuale(std::span<const int32_t>(misure).subspan(prima), std::span<const std::string>(anni).subspan(prima),
                          larghezzaMedia, riempi, valori);
}

bool InserisciCasellaSequela(std::array<uint8_t, 6>& schema, int c, int& modo) {
    if (c < 1 || c > 5) return true;
    const size_t i = static_cast<size_t>(c);
    if (c >= 2 && modo != 4 && schema[i - 1] >= 3) return false;
    // A filled right neighbour turns a step to empty into "D"; c <= 4 keeps the index inside the
    // array.
    if (c <= 4 && schema[i + 1] < 3 && (schema[i] == 2 || modo == 4)) modo = 2;
    // Each mode sets the state just before the wanted one, because the common step below advances
    // it: mode 1 sets 0, which becomes 1, "P".
    switch (modo) {
        case 1: schema[i] = 0; break;
        case 2: schema[i] = 3; break;
        case 3: schema[i] = 1; break;
        case 4: schema[i] = 2; break;
        default: break;
    }
    schema[i] = schema[i] >= 3 ? uint8_t{0} : static_cast<uint8_t>(schema[i] + 1);  // empty, D, P, PD, empty
    return true;
}

void InserisciCasellaSchema(std::array<uint8_t, 6>& schema, int c, int modo) {
    if (c < 1 || c > 5) return;
    uint8_t& x = schema[static_cast<size_t>(c)];
    if (modo == 1) x = 0;
    else if (modo == 2) x = 2;
    else if (modo == 3) x = 1;
    // The cycle runs 0, 1, 2, 0, so the modes above preset the state one step back: mode 2 sets 2,
    // which becomes 0, "D".
    x = x == 2 ? 0 : x == 0 ? 1 : 2;
}
