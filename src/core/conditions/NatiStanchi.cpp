/*
 * Ranks condition values by how often the developed system uses them against how often the archive
 * shows them, and lets one be excluded. CalcolaTabellaNatiStanchi renews stale distributions,
 * reads the draws in play, has CalcolaTabellaValori score them and passes the table to
 * ElencoNatiStanchi for ordering. TogliValoreNatiStanchi writes an exclusion into
 * TabelleCondizioni and marks the system as modified. The slot number ties these steps together,
 * and IdSlotNatiStanchi translates it into a condition id.
 */
#include "core/conditions/NatiStanchi.h"

#include <algorithm>
#include <cmath>

#include "core/app/Impostazioni.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/conditions/CondizioniConteggio.h"
#include "core/conditions/StatisticheSistema.h"
#include "core/conditions/StatisticheValori.h"
#include "core/misure/TabelleCondizioni.h"
#include "core/system/Pronostico.h"
#include "core/system/SistemaCorrente.h"

namespace {

// Indexed by slot, so the order must match IdSlotNatiStanchi. The empty names at 31 to 33 hold the
// place of slots that have no id.
constexpr std::array<const char*, NumSlotNatiStanchi + 1> NomiSlot{
    "",
    "Pari",
    "Pari consecutivi",
    "Dispari",
    "Dispari consecutivi",
    "Consecutivi 4",
    "Consecutivi 3",
    "Consecutivi 2",
    "Consecutivi 2 Pn",
    "Simmetrie totali",
    "Simmetrie dirette",
    "Simmetrie inverse",
    "Gemelli",
    "Ponte",
    "Ponte Passo n",
    "Interruzioni",
    "Interruzioni pari",
    "Interruzioni dispari",
    "Interruzioni consec.",
    "Distanze pari",
    "Distanze dispari",
    "Gruppi pari",
    "Gruppi dispari",
    "Vortice diretto",
    "Bracci diretto",
    "Vortice inverso",
    "Bracci inverso",
    "Sequenze uno",
    "Sequenze due",
    "Sequenze tre",
    "Sequenze quatro",
    "",
    "",
    "",
    "Decine Differenti",
    "Confr. col. Vin",
    "Confr.Con.Vin.-1 +1",
    "Consec.Pron.MMMM",
    "Consec.Pron.MMM",
    "Consec.Pron.MM",
    "Unità Differenti",
};

// Nearest whole number, a half going to the even neighbour.
int64_t ArrotondaPari(double x) {
    const double giu = std::floor(x);
    const double resto = x - giu;
    auto n = static_cast<int64_t>(giu);
    // An exact half goes up only from an odd number: 2.5 gives 2, 3.5 gives 4.
    if (resto > 0.5 || (resto == 0.5 && (n % 2 != 0))) ++n;
    return n;
}

// Both tests are needed: a value absent from the system has no distribution, and one drawn very
// often scores too low. With distribution 1 and 6000 appearances the score is about 0.0008, so it
// is left out.
bool Qualifica(const ValoreNatiStanchi& v) { return v.Punteggio > 0.001 && v.Distribuzione > 0; }

}  // namespace

// Slots skip some ids, hence the offset: 23 gives 34 and 39 gives 50. The 0 for gaps and bad slots
// is the signal callers use to skip or refuse.
int IdSlotNatiStanchi(int slot) {
    if (slot >= 1 && slot <= 22) return slot;
    if (slot >= 23 && slot <= 30) return slot + 11;
    if (slot >= 34 && slot <= 39) return slot + 11;
    if (slot == 40) return CondUnitaDifferenti;
    return 0;
}

const char* NomeSlotNatiStanchi(int slot) {
    return slot >= 1 && slot <= NumSlotNatiStanchi ? NomiSlot[static_cast<size_t>(slot)] : "";
}

// ---------------------------------------------------------------- draws

EstrazioniCondizioni EstrazioniDaNumeri(const std::vector<std::array<uint8_t, 5>>& numeri,
                                        const AnomalieArchivio& lettore) {
    // Invalid draws stay in place with Valide false, so index i still means line i + 1 and both
    // vectors keep the same length.
    EstrazioniCondizioni e;
    e.Anomalie.Azzera(lettore.File);
    e.Colonne.reserve(numeri.size());
    e.Valide.reserve(numeri.size());
    size_t indiceLettore = 0;
    for (size_t i = 0; i < numeri.size(); ++i) {
        ColonnaNumeri c = numeri[i];
        std::sort(c.begin(), c.end());
        const bool valida = ColonnaValida(c);
        e.Colonne.push_back(c);
        e.Valide.push_back(valida);
        if (valida) continue;
        const auto riga = static_cast<int32_t>(i + 1);
        // The reader's own reason when it named the line (its list is in line order).
        while (indiceLettore < lettore.Righe.size() && lettore.Righe[indiceLettore].Riga < riga) ++indiceLettore;
        // The index into the reader's list only moves forward. If the reader did not name this
        // line, the reason falls back to repeated numbers.
        if (indiceLettore < lettore.Righe.size() && lettore.Righe[indiceLettore].Riga == riga)
            e.Anomalie.Aggiungi(riga, lettore.Righe[indiceLettore].Motivo);
        else
            e.Anomalie.Aggiungi(riga, MotivoNumeriRipetuti);
    }
    return e;
}

bool LeggiEstrazioniCondizioni(const std::filesystem::path& cartella, int32_t concorsiInGioco,
                               EstrazioniCondizioni& e) {
    std::vector<std::array<uint8_t, 5>> numeri;
    AnomalieArchivio lettore;
    if (!LeggiNumeriArchivio(cartella / FileArchivioInGioco, numeri, &lettore)) {
        e = {};
        return false;
    }
    // A negative count becomes 0, which yields no draws but still counts as a successful read.
    const auto n = static_cast<size_t>(std::max<int32_t>(concorsiInGioco, 0));
    // The cut comes before the check, so bad lines beyond the draws in play are not reported.
    if (numeri.size() > n) numeri.resize(n);
    e = EstrazioniDaNumeri(numeri, lettore);
    return true;
}

TabelleMisureSistema::TabelleMisureSistema(const SistemaCorrente& s, const TabelleCondizioni& t)
    : Posizioni(PosizioniInGioco(s.StatoNumeri)), Confronto(t.NumeriColonneConfronto) {}

ContestoMisure TabelleMisureSistema::Contesto() const {
    ContestoMisure x;
    x.PosizioneInGioco = Posizioni;
    x.NumeriColonneConfronto = Confronto;
    return x;
}

// ---------------------------------------------------------------- table

TabellaNatiStanchi CalcolaTabellaValori(const EstrazioniCondizioni& e, int32_t concorsi, const ContestoMisure& x,
                                        const std::array<std::array<int32_t, 6>, 43>& distribuzione) {
    TabellaNatiStanchi t;
    t.Concorsi = concorsi;
    std::vector<int32_t> misure(e.Colonne.size());
    for (int s = 1; s <= NumSlotNatiStanchi; ++s) {
        const int id = IdSlotNatiStanchi(s);
        if (id == 0) continue;
        // An invalid draw is measured as -1, outside the values 0 to 5, yet keeps its position in
        // the series.
        for (size_t i = 0; i < e.Colonne.size(); ++i) misure[i] = e.Valide[i] ? MisuraConteggio(id, e.Colonne[i], x) : -1;
        const std::vector<FiguraArchivio> f = FigureMisura(misure, concorsi, 0, 5);
        for (size_t v = 0; v <= 5; ++v) {
            ValoreNatiStanchi& c = t.Valori[static_cast<size_t>(s)][v];
            c.Figura = f[v];
            c.Distribuzione = distribuzione[static_cast<size_t>(s)][v];
            const auto d = static_cast<double>(c.Distribuzione);
            const auto u = static_cast<double>(c.Figura.Usciti);
            // Distribution 40 with 8 appearances scores 5 * 40 / 8 = 25. With no appearances the
            // division is skipped and the score is 200, doubled below to 400.
            double punteggio = c.Figura.Usciti >= 1 ? 5.0 * d / u : 5.0 * d;
            if (punteggio == 0) punteggio = 0.0000001;
            if (c.Figura.Usciti == 0) punteggio *= 2;
            c.Punteggio = punteggio;
        }
    }
    return t;
}

// Finds the first step whose threshold lies below s. With massimo 125 the thresholds are 115, 105,
// 95, then 94.999 and so on: a score of 110 gets step 2, and 94.5 gets step 504.
int64_t PassoSoglia(double s, int64_t massimo) {
    // The negated comparison also catches NaN, for which the last loop would not end.
    if (!(s > 0.001)) return 0;  // below the last threshold: never taken
    // Thresholds in ten-thousandths: M - 10, M - 20 ... while the previous one
    // is above 100, then down by 0.001.
    const int64_t m = massimo * 10000;
    const int64_t alti = m > 1000000 ? (m - 1000000 + 99999) / 100000 : 0;
    // Whole ten-thousandths keep each threshold free of the drift that repeated subtraction of
    // 0.001 would build up.
    auto soglia = [&](int64_t passo) {
        const int64_t t = passo <= alti ? m - 100000 * passo : m - 100000 * alti - 10 * (passo - alti);
        return static_cast<double>(t) / 10000.0;
    };
    int64_t passo = 1;
    if (alti > 0) {
        passo = std::max<int64_t>(1, static_cast<int64_t>(std::floor((static_cast<double>(massimo) - s) / 10.0)) + 1);
        passo = std::min(passo, alti + 1);
    }
    if (passo > alti) {
        const double base = static_cast<double>(m - 100000 * alti) / 10000.0;
        passo = alti + std::max<int64_t>(1, static_cast<int64_t>(std::floor((base - s) * 1000.0)) + 1);
    }
    while (passo > 1 && s > soglia(passo - 1)) --passo;
    while (!(s > soglia(passo))) ++passo;
    // The two loops above correct an estimate that floating-point rounding put on a neighbouring
    // step.
    return passo;
}

std::vector<RigaNatiStanchi> ElencoNatiStanchi(TabellaNatiStanchi& t) {
    int64_t massimo = 0;
    int64_t qualificati = 0;
    for (int s = 1; s <= NumSlotNatiStanchi; ++s)
        for (const ValoreNatiStanchi& v : t.Valori[static_cast<size_t>(s)]) {
            // Rounding can leave massimo below the real top score: 10.4 gives 10. PassoSoglia then
            // returns step 1.
            if (v.Punteggio > static_cast<double>(massimo)) massimo = ArrotondaPari(v.Punteggio);
            qualificati += Qualifica(v);
        }
    std::vector<RigaNatiStanchi> righe;
    if (qualificati == 0) return righe;
    // The starting threshold is at least the number of qualified values: a top score of 40 with 60
    // of them starts from 60.
    massimo = std::max(massimo, qualificati);

    struct Voce {
        int64_t Passo;
        int Slot, Valore;
    };
    std::vector<Voce> voci;
    for (int s = 1; s <= NumSlotNatiStanchi; ++s)
        for (int v = 0; v <= 5; ++v) {
            const ValoreNatiStanchi& c = t.Valori[static_cast<size_t>(s)][static_cast<size_t>(v)];
            if (Qualifica(c)) voci.push_back({PassoSoglia(c.Punteggio, massimo), s, v});
        }
    // Scores in the same step keep slot and value order. With massimo 130, both 112 and 118 fall
    // in step 2, so the lower one comes first if its slot does.
    std::stable_sort(voci.begin(), voci.end(), [](const Voce& a, const Voce& b) { return a.Passo < b.Passo; });

    for (const Voce& voce : voci) {
        ValoreNatiStanchi& c = t.Valori[static_cast<size_t>(voce.Slot)][static_cast<size_t>(voce.Valore)];
        // Listing uses up the score in the caller's table, so a second call on the same table
        // returns no rows.
        c.Punteggio = 0;
        const RigaStatistica f = TestiFigura(voce.Valore, c.Figura, t.Concorsi);
        RigaNatiStanchi r;
        r.Slot = voce.Slot;
        r.Valore = voce.Valore;
        r.Testi[0] = std::to_string(voce.Slot);
        r.Testi[1] = NomeSlotNatiStanchi(voce.Slot);
        r.Testi[2] = std::to_string(voce.Valore);
        r.Testi[3] = std::to_string(c.Distribuzione);
        r.Testi[4] = std::to_string(c.Figura.Usciti);
        r.Testi[5] = f.Testi[ColFrequenza];
        r.Testi[6] = f.Testi[ColRitardo];
        r.Testi[7] = f.Testi[ColRitMax];
        r.Testi[8] = f.Testi[ColCiclo];
        r.ClasseCiclo = f.ClasseCiclo;
        r.Testi[9] = TestoConSegno(static_cast<int64_t>(righe.size() + 1));
        righe.push_back(std::move(r));
    }
    return righe;
}

// ---------------------------------------------------------------- removal

bool TogliValoreNatiStanchi(SistemaCorrente& s, TabelleCondizioni& t, int slot, int valore) {
    const int id = IdSlotNatiStanchi(slot);
    // Checked before the marks are set, so a refused request leaves the system untouched.
    if (id == 0 || valore < 0 || valore > 5) return false;
    s.SistemaModificato = true;
    if (s.SviluppoEseguito) s.CondizioniModificate = true;
    auto& stati = t.StatiValori[static_cast<size_t>(id)];
    // A condition that was off gets its other values admitted first, so that only the chosen one
    // is excluded. One already on keeps its other values as set.
    if (t.CondAttiva[static_cast<size_t>(id)] == 0) {
        // Sequences of two reach 0..3 runs, of three and four 0..1.
        const int fine = slot == 28 ? 4 : slot == 29 || slot == 30 ? 2 : 6;
        // For slot 28 and value 1, entries 0, 2 and 3 become present while 4 and 5 are not
        // touched.
        for (int i = 0; i < fine; ++i)
            if (i != valore) stati[static_cast<size_t>(i)] = ValorePresenza;
    }
    stati[static_cast<size_t>(valore)] = ValoreEscluso;
    t.CondAttiva[static_cast<size_t>(id)] = 1;
    return true;
}

// ---------------------------------------------------------------- computation

EsitoNatiStanchi CalcolaTabellaNatiStanchi(SistemaCorrente& s, ImpostazioniVarie& varie, const TabelleCondizioni& t,
                                           const TabelleArchivio& a, const StatisticheSistema& statistiche,
                                           const std::filesystem::path& cartella, int32_t& interrompi,
                                           StatoNatiStanchi& stato, const std::function<void()>& sviluppa) {
    // A removal marked the system; its own development must not clear that mark.
    const bool modificato = s.SistemaModificato;
    if (!stato.DistribuzioniCorrenti) {
        // Set before the run, so a stopped development is not tried again at the next call;
        // SviluppoDaRifare then keeps the list empty until the distributions are declared stale
        // again.
        stato.DistribuzioniCorrenti = true;
        stato.SviluppoDaRifare = false;
        // A run that really starts clears the mark; one stopped or refused leaves it.
        interrompi = 1;
        // The mode is 2 only during the development and goes back to its earlier value afterwards.
        const int32_t modo = varie.ModoFinestraCondizioni;
        varie.ModoFinestraCondizioni = 2;
        if (sviluppa) sviluppa();
        varie.ModoFinestraCondizioni = modo;
        if (interrompi == 1) stato.SviluppoDaRifare = true;
    }
    EsitoNatiStanchi esito;
    // A development refused (no EuroNumeri) leaves the columns of the one
    // before, which the last change of the conditions no longer describes:
    // no list, as after a stopped run, and the system keeps its marks.
    if (s.NumColonneFinali == 0 || stato.SviluppoDaRifare) {
        // Left at 1, this mark would make RifiutoNatiStanchi answer with a message even for an
        // admitted type.
        interrompi = 0;
        return esito;
    }
    // Puts back the mark read before the development. With SviluppoEseguito now false, a later
    // removal sets SistemaModificato but not CondizioniModificate.
    s.SistemaModificato = modificato;
    s.SviluppoEseguito = false;
    s.CondizioniModificate = false;

    EstrazioniCondizioni e;
    if (!LeggiEstrazioniCondizioni(cartella, a.ConcorsiInGioco, e)) {
        interrompi = 0;
        return esito;
    }
    const TabelleMisureSistema tabelle(s, t);
    TabellaNatiStanchi tabella =
        CalcolaTabellaValori(e, a.ConcorsiInGioco, tabelle.Contesto(), statistiche.DistribuzioneValori);
    esito.Righe = ElencoNatiStanchi(tabella);
    // True even when no value qualified, which separates an empty list from a calculation that did
    // not take place.
    esito.ConElenco = true;
    if (e.Anomalie.Totale > 0) esito.Anomalie = MessaggioAnomalie(e.Anomalie);
    return esito;
}

std::optional<Messaggio> RifiutoNatiStanchi(const SistemaCorrente& s, int32_t interrompi) {
    if (s.ModoRielaborazione == 1) return std::nullopt;
    const bool tipoAmmesso = s.TipoOrtogonale <= 0 && s.DifferenzaColonne <= 0;
    // With an admitted type, only a development still marked as stopped leads to a message.
    if (interrompi != 1 && tipoAmmesso) return std::nullopt;
    // A system of the right type left undeveloped for want of EuroNumeri (a
    // live recount refused) is told what is missing, not blamed for its type.
    if (tipoAmmesso)
        if (std::optional<Messaggio> euro = EuroNumeriMancanti(s)) return euro;
    return NuovoMessaggio(ModoAvvisoOk, "Sistema non Sviluppato",
                          {"Sistema non sviluppato.", "Per avere queste statistiche, il sistema",
                           "deve essere un sistema condizionato, e non un sistema",
                           "Ortogonale, o differenza tra colonne"});
}
