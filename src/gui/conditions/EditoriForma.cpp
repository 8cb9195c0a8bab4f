/*
 * Turns lists of condition groups into table settings and opens EditoreConteggi on the group
 * wanted. Base makes the settings of one group, and TabellaConBuconero and TabellaSequenze keep
 * the finished ones in maps built on first use. A lookup finds the group that contains the id,
 * then takes the map entry under the group's first id. The openers for these two windows read
 * TipoCondizione from the program state, so it must be set before they run; an id outside the
 * groups opens nothing.
 */
#include "gui/conditions/EditoriForma.h"

#include <map>
#include <string>
#include <vector>

#include "core/program/Programma.h"
#include "core/conditions/CondizioniConteggio.h"
#include "core/conditions/ProtocolloEditor.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/conditions/ConfrontoVincenti.h"
#include "gui/app/RegistroEditori.h"

namespace {

// A group covers consecutive ids: entry k of Voci belongs to id Primo + k, so reordering the
// labels attaches them to other conditions.
struct Gruppo {
    // Also the key of the group's table in the maps below. It must be unique within a list, since
    // emplace drops a second entry with the same key.
    int Primo;
    const char* Titolo;
    std::vector<const char*> Voci;
    int Argomento;  // the group's help topic
};

// ConBuconero: the first id of each pair, its caption and the two row labels.
const std::vector<Gruppo>& GruppiBuconero() {
    static const std::vector<Gruppo> g = {
        {1, "Numeri Pari:", {"Pari", "Pari consecutivi"}, 2046},
        {3, "Numeri Dispari:", {"Dispari", "Dispari consecutivi"}, 2056},
        {13, "Ponte:", {"Ponte", "Ponte Passo n"}, 2055},
        {19, "Distanze pari dispari:", {"Distanze pari", "Distanze dispari"}, 2047},
        {21, "Gruppi pari dispari:", {"Gruppi pari", "Gruppi dispari"}, 2022},
        {34, "Vortice:", {"Vortice diretto", "Bracci diretto"}, 2068},
        {36, "Vortice:", {"Vortice inverso", "Bracci inverso"}, 2068},
        {63, "Consecutivita Tot", {"Consecutivita Tot", "Consecutivita Max"}, 2089},
    };
    return g;
}

// CondizSequenze: the five groups and the rows of their kind list (a dashed
// row in the groups of three).
const std::vector<Gruppo>& GruppiSequenze() {
    static const std::vector<Gruppo> g = {
        {5, "Consecutivi:", {"Consecutivi 4", "Consecutivi 3", "Consecutivi 2", "Consecutivi 2 P.n"}, 2050},
        {9, "Simmetria:", {"Simmetrie totale", "Simmetrie diretta", "Simmetrie inversa"}, 2062},
        {15, "Interruzioni:", {"Interruzioni", "Interruzioni pari", "Interruzioni dispari", "Interruzioni consecutivi"}, 2039},
        {38, "Sequenze:", {"Sequenze uno", "Sequenze due", "Sequenze tre", "Sequenze quattro"}, 2021},
        {48, "Consecutivi sul Pronostico", {"Consecutivi 4", "Consecutivi 3", "Consecutivi 2"}, 2093},
    };
    return g;
}

// What every shape editor shares: the frame's boxes, reset and panel.
DescrizioneTabellaConteggi Base(const char* finestra, const std::string& titolo, int codice, int primo,
                                const std::vector<const char*>& voci, bool percentoIntero) {
    DescrizioneTabellaConteggi x;
    x.Finestra = finestra;
    x.Titolo = titolo;
    x.CodiceFinestra = codice;
    x.SlotPosizione = SlotPosizioneEditore(finestra);
    // Holds the same ids as Righe, in the same order, for the statistics panel: primo 19 with two
    // labels gives 19 and 20.
    std::vector<int> ids;
    for (size_t k = 0; k < voci.size(); ++k) {
        x.Righe.push_back({primo + static_cast<int>(k), voci[k]});
        ids.push_back(primo + static_cast<int>(k));
    }
    x.NomeGriglia = "MSFColFilRis";
    x.Didascalie = false;
    x.Attivazione = AttivazioneTabella::Caselle;
    x.Azzera = true;
    x.ColonnaPercento = true;
    x.AltezzaRiga = 420;
    x.LarghezzaCella = 700;
    // The ids and the flag are copied because the closure outlives this call. StatoNumeri is read
    // when the panel is described, so it reflects the program's state at that moment.
    x.Statistica = [ids, percentoIntero](const Programma& p, const TabelleCondizioni&) {
        DescrizioneStatistica d = StatisticaConteggioIds(ids, p.Sistema.StatoNumeri);
        d.ValoreConUguale = true;
        d.PercentoIntero = percentoIntero;
        d.AltezzaRiga = 420;
        return d;
    };
    return x;
}

// The upper bound is exclusive: in the group starting at 34 with two labels, 35 matches and 36
// belongs to the next group. An id in a gap, such as 12 among the sequences, gives nullptr. The
// result points into the list passed in, which must outlive it.
const Gruppo* GruppoDi(const std::vector<Gruppo>& gruppi, int id) {
    for (const Gruppo& g : gruppi)
        if (id >= g.Primo && id < g.Primo + static_cast<int>(g.Voci.size())) return &g;
    return nullptr;
}

}  // namespace

// Takes no id, as there is one condition only, and the result is never null.
const DescrizioneTabellaConteggi* TabellaGemelli() {
    static const DescrizioneTabellaConteggi d = [] {
        DescrizioneTabellaConteggi x = Base("CondizSola", "Gemelli", CalcoloCondizSola, CondGemelli, {"Gemelli"}, false);
        x.ArgomentoAiuto = 2041;
        x.NomeCombo = [](int, int v) { return "CombRec_" + std::to_string(v); };
        x.LarghezzaMedia = 5;
        return x;
    }();
    return &d;
}

const DescrizioneTabellaConteggi* TabellaConBuconero(int id) {
    // The map is complete before the first lookup and const afterwards, so pointers to its entries
    // stay valid until the program ends.
    static const std::map<int, DescrizioneTabellaConteggi> tabelle = [] {
        std::map<int, DescrizioneTabellaConteggi> m;
        for (const Gruppo& g : GruppiBuconero()) {
            DescrizioneTabellaConteggi x = Base("ConBuconero", g.Titolo, CalcoloConBuconero, g.Primo, g.Voci, true);
            x.ArgomentoAiuto = g.Argomento;
            // Replaces the false set by Base, because two rows stand in one grid and need their
            // captions.
            x.Didascalie = true;
            x.LarghezzaDidascalie = 1300;
            x.LarghezzaCella = 680;
            x.TitoloDalGenere = true;
            x.LarghezzaMedia = 6;
            // Two prefixes are enough because each group in this list has two rows: row 1, value 3
            // gives CombRec2_3.
            x.NomeCombo = [](int r, int v) { return (r == 0 ? "CombRec_" : "CombRec2_") + std::to_string(v); };
            m.emplace(g.Primo, std::move(x));
        }
        return m;
    }();
    const Gruppo* g = GruppoDi(GruppiBuconero(), id);
    // at() cannot fail here, since the map was filled from the same list that GruppoDi searches.
    return g ? &tabelle.at(g->Primo) : nullptr;
}

const DescrizioneTabellaConteggi* TabellaSequenze(int id) {
    static const std::map<int, DescrizioneTabellaConteggi> tabelle = [] {
        std::map<int, DescrizioneTabellaConteggi> m;
        for (const Gruppo& g : GruppiSequenze()) {
            DescrizioneTabellaConteggi x = Base("CondizSequenze", g.Titolo, CalcoloCondizSequenze, g.Primo, g.Voci, false);
            x.ArgomentoAiuto = g.Argomento;
            x.NomeGriglia = "MSFlCondizione";
            x.ElencoGeneri = true;
            for (const char* v : g.Voci) x.VociElenco.push_back(v);
            // The filler goes into the list only. Righe keeps its three rows, so the fourth entry
            // has no condition behind it.
            if (x.VociElenco.size() < 4) x.VociElenco.push_back("-----------------");
            x.AltezzaRiga = 490;
            x.LarghezzaMedia = 6;
            // One kind is on screen at a time, so the names need only the value: value 2 gives
            // Combos_2 whichever kind is shown.
            x.NomeCombo = [](int, int v) { return "Combos_" + std::to_string(v); };
            // The runs of two, three and four consecutive numbers reach fewer values.
            x.UltimoValore = [](int i) { return i == 39 ? 3 : i == 40 ? 2 : i == 41 ? 1 : 5; };
            m.emplace(g.Primo, std::move(x));
        }
        return m;
    }();
    const Gruppo* g = GruppoDi(GruppiSequenze(), id);
    return g ? &tabelle.at(g->Primo) : nullptr;
}

void CollegaEditoriForma(FinestraPrincipale& f) {
    CollegaConfrontoVincenti(f);
    // A null table means the id belongs to no group, and the opener returns without showing a
    // window. The kind is chosen before exec(), so the window appears with it already selected.
    auto apri = [&f](const DescrizioneTabellaConteggi* d, int genere) {
        if (!d) return;
        EditoreConteggi e(f, *d);
        if (f.HaComando("MenuArchivio_7")) e.ImpostaRicerca([&f] { f.Esegui("MenuArchivio_7"); });
        e.MostraGenere(genere);
        e.exec();
    };
    Registro(f).Registra("CondizSola", [&f, apri] {
        f.Stato().Editori.TipoScelto(CondGemelli);
        apri(TabellaGemelli(), 0);
    });
    Registro(f).Registra("ConBuconero", [&f, apri] {
        // Read at each opening, not at registration, so every opening follows the current choice.
        // The kind passed on is 0 because both rows of a pair are visible together.
        const int tipo = f.Stato().Editori.TipoCondizione;
        apri(TabellaConBuconero(tipo), 0);
    });
    Registro(f).Registra("CondizSequenze", [&f, apri] {
        const int tipo = f.Stato().Editori.TipoCondizione;
        const DescrizioneTabellaConteggi* d = TabellaSequenze(tipo);
        // The kind is the distance from the group's first id: type 17 lies in the group starting
        // at 15 and gives 2, "Interruzioni dispari". The test on d keeps a null table from being
        // read before apri can turn it away.
        apri(d, d ? tipo - d->Righe.front().Id : 0);
    });
}
