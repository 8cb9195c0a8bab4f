/*
 * Counts how often each combination of group values occurs among the latest draws, and writes a
 * chosen combination into the condition tables as accepted values. Measuring and inserting both
 * look a group up through GruppiCondizioniArchivio, so they agree on its condition and on the
 * table it belongs to. RaggruppaEstrazioni returns the groups it used beside the vectors;
 * InserisciVettoreGruppi pairs the two lists by position, so they must be passed on in the same
 * order.
 */
#include "core/conditions/GruppiArchivio.h"

#include <algorithm>
#include <unordered_map>

#include "core/misure/TabelleCondizioni.h"
#include "core/system/SistemaCorrente.h"
#include "core/conditions/NatiStanchi.h"

namespace {

using enum TabellaGruppo;

// The index is the group number, so moving a row changes which switch controls it. Row 0 is a
// placeholder with Id 0 that answers for numbers out of range. The digit rows need their condition
// ids to be consecutive from CondPresenzaCifra0, because the digit is recovered by subtraction.
constexpr std::array<GruppoArchivio, NumGruppiArchivio + 1> Gruppi{{
    {"", 0, StatiValori},
    {"Segni Pari", CondSegniPari, StatiValori},
    {"Pari Consecutivi", CondPariConsecutivi, StatiValori},
    {"Segni Dispari", CondSegniDispari, StatiValori},
    {"Dispari Consecutivi", CondDispariConsecutivi, StatiValori},
    {"Consecutivi 4", CondConsecutivi4, StatiValori},
    {"Consecutivi 3", CondConsecutivi3, StatiValori},
    {"Consecutivi 2", CondConsecutivi2, StatiValori},
    {"Consecutivi 2  P.n", CondConsecutivi2Pn, StatiValori},
    {"Simmetrie Totali", CondSimmetrieTotali, StatiValori},
    {"Simmetrie Diretta", CondSimmetrieDiretta, StatiValori},
    {"Simmetrie Inversa", CondSimmetrieInversa, StatiValori},
    {"Gemelli", CondGemelli, StatiValori},
    {"Ponte", CondPonte, StatiValori},
    {"Ponte Passo n", CondPontePassoN, StatiValori},
    {"Interruzioni", CondInterruzioni, StatiValori},
    {"Interruzioni Pari", CondInterruzioniPari, StatiValori},
    {"Interruzioni Dispari", CondInterruzioniDispari, StatiValori},
    {"Interr. Consecutivi", CondInterruzioniConsecutivi, StatiValori},
    {"Distanze Pari", CondDistanzePari, StatiValori},
    {"Distanze Dispari", CondDistanzeDispari, StatiValori},
    {"Gruppi Pari", CondGruppiPari, StatiValori},
    {"Gruppi Dispari", CondGruppiDispari, StatiValori},
    {"Numero di Cifre", CondNumeroDiCifre, NumeroCifre},
    {"Decine Differenti", CondDecineDifferenti, StatiValori},
    {"Vortice diretto", CondVorticeDiretto, StatiValori},
    {"Bracci diretto", CondVorticeBracciDiretto, StatiValori},
    {"Vortice inverso", CondVorticeInverso, StatiValori},
    {"Bracci inverso", CondVorticeBracciInverso, StatiValori},
    {"Presenza Cifra N°0", CondPresenzaCifra0, PresenzaCifra},
    {"Presenza Cifra N°1", CondPresenzaCifra0 + 1, PresenzaCifra},
    {"Presenza Cifra N°2", CondPresenzaCifra0 + 2, PresenzaCifra},
    {"Presenza Cifra N°3", CondPresenzaCifra0 + 3, PresenzaCifra},
    {"Presenza Cifra N°4", CondPresenzaCifra0 + 4, PresenzaCifra},
    {"Presenza Cifra N°5", CondPresenzaCifra0 + 5, PresenzaCifra},
    {"Presenza Cifra N°6", CondPresenzaCifra0 + 6, PresenzaCifra},
    {"Presenza Cifra N°7", CondPresenzaCifra0 + 7, PresenzaCifra},
    {"Presenza Cifra N°8", CondPresenzaCifra0 + 8, PresenzaCifra},
    {"Presenza Cifra N°9", CondPresenzaCifra0 + 9, PresenzaCifra},
}};

}  // namespace

// Does not fail on a bad number: it returns row 0, which callers recognise by Id 0.
const GruppoArchivio& GruppiCondizioniArchivio(int g) {
    return Gruppi[g >= 1 && g <= NumGruppiArchivio ? static_cast<size_t>(g) : 0];
}

int MisuraGruppoArchivio(int g, const ColonnaNumeri& c, const AnalisiCifre& cifre) {
    const GruppoArchivio& gruppo = GruppiCondizioniArchivio(g);
    switch (gruppo.Tabella) {
    case NumeroCifre: return cifre.NumeroDiCifre;
    // The offset from the first digit condition is the digit itself: CondPresenzaCifra0 + 3 reads
    // the occurrences of digit 3.
    case PresenzaCifra: return cifre.OccorrenzeCifre[static_cast<size_t>(gruppo.Id - CondPresenzaCifra0)];
    case StatiValori: break;
    }
    // The placeholder row measures 0 without reaching the engine. The other groups are measured
    // with a default context, from the column alone.
    return gruppo.Id == 0 ? 0 : MisuraConteggio(gruppo.Id, c, ContestoMisure{});
}

std::vector<int> GruppiAttivi(const StatoGruppi& stato) {
    std::vector<int> g;
    for (int k = 1; k <= NumGruppiArchivio; ++k)
        if (stato[static_cast<size_t>(k)] == 0) g.push_back(k);
    return g;
}

Raggruppamento RaggruppaEstrazioni(const EstrazioniCondizioni& e, const StatoGruppi& stato,
                                   const Avanzamento& avanzamento) {
    Raggruppamento r;
    r.Gruppi = GruppiAttivi(stato);
    r.Anomalie.Azzera(e.Anomalie.File);
    const size_t n = e.Colonne.size();
    // With 6500 draws the first 500 are skipped and grouping starts at index 500; with exactly
    // 6000 nothing is cut.
    const size_t inizio = n > static_cast<size_t>(MaxEstrazioniRaggruppate) ? n - MaxEstrazioniRaggruppate : 0;
    r.Tagliato = inizio > 0;

    // Distinct vectors in order of their first draw; the key is the values as bytes.
    std::unordered_map<std::string, size_t> indice;
    // One byte per group, allocated once and overwritten for each draw. Zero bytes inside it are
    // harmless because std::string compares by length. Only the low eight bits of a value enter
    // the key, so values must fit in a byte for different vectors to stay apart.
    std::string chiave(r.Gruppi.size(), '\0');
    std::vector<int32_t> valori(r.Gruppi.size());
    size_t anomalia = 0;
    for (size_t i = inizio; i < n; ++i) {
        // The check falls on offsets 499, 999 and so on, just before that draw is handled, and
        // reports 500, 1000. A stretch shorter than 500 draws makes no call. Cancelling returns
        // before the sort.
        if ((i - inizio) % 500 == 499 && !Prosegui(avanzamento, static_cast<int64_t>(i - inizio + 1),
                                                   static_cast<int64_t>(n - inizio))) {
            r.Annullato = true;
            return r;
        }
        if (!e.Valide[i]) {
            // Lines are numbered from 1 over the whole archive, even when the start was cut. The
            // anomaly index only moves forward, so the noted lines must be in ascending order; an
            // invalid draw without a note gets MotivoNumeriRipetuti.
            const auto riga = static_cast<int32_t>(i + 1);
            while (anomalia < e.Anomalie.Righe.size() && e.Anomalie.Righe[anomalia].Riga < riga) ++anomalia;
            const bool nota = anomalia < e.Anomalie.Righe.size() && e.Anomalie.Righe[anomalia].Riga == riga;
            r.Anomalie.Aggiungi(riga, nota ? e.Anomalie.Righe[anomalia].Motivo : MotivoNumeriRipetuti);
            continue;
        }
        const ColonnaNumeri& c = e.Colonne[i];
        const AnalisiCifre cifre = AnalizzaCifre(c);
        for (size_t k = 0; k < r.Gruppi.size(); ++k) {
            valori[k] = MisuraGruppoArchivio(r.Gruppi[k], c, cifre);
            chiave[k] = static_cast<char>(valori[k]);
        }
        ++r.Raggruppate;
        // The map stores the vector's position in r.Vettori. The size is read before the push, so
        // it is exactly the index the new vector will take.
        const auto [posto, nuovo] = indice.try_emplace(chiave, r.Vettori.size());
        if (nuovo)
            r.Vettori.push_back({1, valori});
        else
            ++r.Vettori[posto->second].Conteggio;
    }
    // Must wait until all draws are counted, since sorting makes the positions held in indice
    // stale. Stability is what keeps ties in order of first draw.
    std::stable_sort(r.Vettori.begin(), r.Vettori.end(),
                     [](const VettoreArchivio& a, const VettoreArchivio& b) { return a.Conteggio > b.Conteggio; });
    return r;
}

bool InserisciVettoreGruppi(SistemaCorrente& s, TabelleCondizioni& t, const std::vector<int>& gruppi,
                           const std::vector<int32_t>& valori) {
    // Surplus entries of the longer list are ignored. With an empty list nothing is marked
    // modified and the result is true.
    for (size_t k = 0; k < gruppi.size() && k < valori.size(); ++k) {
        const GruppoArchivio& g = GruppiCondizioniArchivio(gruppi[k]);
        const int32_t v = valori[k];
        if (g.Id == 0) return false;
        s.SistemaModificato = true;
        if (s.SviluppoEseguito) s.CondizioniModificate = true;
        switch (g.Tabella) {
        case StatiValori:
            // The sign is tested before the cast, which would turn -1 into a huge index.
            if (v < 0 || v > 5) return false;
            t.StatiValori[static_cast<size_t>(g.Id)][static_cast<size_t>(v)] = ValorePresenza;
            break;
        case NumeroCifre:
            if (v < 0 || v >= static_cast<int32_t>(t.StatiNumeroCifre.size())) return false;
            t.StatiNumeroCifre[static_cast<size_t>(v)] = ValorePresenza;
            break;
        case PresenzaCifra: {
            auto& riga = t.StatiPresenzaCifra[static_cast<size_t>(g.Id - CondPresenzaCifra0)];
            if (v < 0 || v >= static_cast<int32_t>(riga.size())) return false;
            riga[static_cast<size_t>(v)] = ValorePresenza;
            break;
        }
        }
        // Reached only once the value is stored, so a refused value leaves its own condition's
        // activation as it was.
        t.CondAttiva[static_cast<size_t>(g.Id)] = 1;
    }
    return true;
}
