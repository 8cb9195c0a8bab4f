/*
 * Gives the condition editors one common way to check, compare and tidy the conditions they edit.
 * Each condition is described by a GenereCondizione, a set of functions that receive the tables at
 * each call, so the same description reads both the live tables and a saved copy. One factory
 * serves conditions with a level for each value, the other those with a single level for all their
 * values. The functions further down take a list of these descriptions and handle activation,
 * normalisation and change detection without knowing how the cells are stored.
 */
#include "core/conditions/ProtocolloEditor.h"

#include "core/app/Impostazioni.h"
#include "core/system/SistemaCorrente.h"

// The id is captured by value, so the description stays usable after this call returns. It covers
// the values 0..5, each with its own state and level.
GenereCondizione GenereValori(int id) {
    GenereCondizione g;
    g.Id = id;
    g.HaValoreAmmesso = [id](const TabelleCondizioni& t) {
        for (int v = 0; v <= 5; ++v)
            if (t.StatiValori[id][v] != ValoreEscluso) return true;
        return false;
    };
    g.Celle = [id](const TabelleCondizioni& t) {
        // Six states, then six levels. The order matters only in being the same for both tables
        // that GeneriModificati compares.
        std::vector<int64_t> c;
        for (int v = 0; v <= 5; ++v) c.push_back(t.StatiValori[id][v]);
        for (int v = 0; v <= 5; ++v) c.push_back(t.LivelliValori[id][v]);
        return c;
    };
    g.RecuperiSenzaLivello = [id](const TabelleCondizioni& t) {
        std::vector<int> celle;
        for (int v = 0; v <= 5; ++v)
            if (t.StatiValori[id][v] == ValoreRecupero && t.LivelliValori[id][v] == 0) celle.push_back(v);
        return celle;
    };
    g.AzzeraLivelliInutili = [id](TabelleCondizioni& t) {
        // A level has meaning only for a recovery value; clearing the others keeps a forgotten
        // level from coming back if the value later becomes a recovery.
        for (int v = 0; v <= 5; ++v)
            if (t.StatiValori[id][v] != ValoreRecupero) t.LivelliValori[id][v] = 0;
    };
    return g;
}

namespace {

// Shared body of the two public overloads, which differ in the width of the stored states. The
// single level sits at LivelliCondizioni[id - 100], so id 105 uses entry 5 and ids below 100 must
// not come here.
template <class T>
GenereCondizione ConLivelloUnico(int id, std::function<std::span<const T>(const TabelleCondizioni&)> stati) {
    GenereCondizione g;
    g.Id = id;
    g.HaValoreAmmesso = [stati](const TabelleCondizioni& t) {
        for (T s : stati(t))
            if (s != ValoreEscluso) return true;
        return false;
    };
    g.Celle = [id, stati](const TabelleCondizioni& t) {
        // The accessor is called twice, so it must return a view of storage inside `t`; a span
        // over a temporary would give iterators that do not match.
        std::vector<int64_t> c(stati(t).begin(), stati(t).end());
        c.push_back(t.LivelliCondizioni[id - 100]);
        return c;
    };
    g.RecuperiSenzaLivello = [id, stati](const TabelleCondizioni& t) {
        std::vector<int> celle;
        // One level above the recoveries serves them all, so as soon as it is set no cell is
        // lacking.
        if (t.LivelliCondizioni[id - 100] != 0) return celle;
        const auto s = stati(t);
        for (size_t v = 0; v < s.size(); ++v)
            if (s[v] == ValoreRecupero) celle.push_back(static_cast<int>(v));
        return celle;
    };
    g.AzzeraLivelliInutili = [id, stati](TabelleCondizioni& t) {
        // A single recovery is enough to keep the shared level; it is cleared only when none is
        // left.
        for (T s : stati(t))
            if (s == ValoreRecupero) return;
        t.LivelliCondizioni[id - 100] = 0;
    };
    return g;
}

}  // namespace

// The element type of the accessor's span selects between this overload and the next.
GenereCondizione GenereConLivelloUnico(int id,
                                       std::function<std::span<const uint8_t>(const TabelleCondizioni&)> stati) {
    return ConLivelloUnico<uint8_t>(id, std::move(stati));
}

GenereCondizione GenereConLivelloUnico(int id,
                                       std::function<std::span<const int32_t>(const TabelleCondizioni&)> stati) {
    return ConLivelloUnico<int32_t>(id, std::move(stati));
}

// Returns only the ids it switched on itself; conditions already active are not listed. The values
// stay untouched, so a condition that is still empty later is switched off again by
// DisattivaGeneriVuoti.
std::vector<int> AttivaGeneriVuoti(TabelleCondizioni& t, std::span<const GenereCondizione> generi) {
    std::vector<int> attivati;
    for (const GenereCondizione& g : generi)
        if (t.CondAttiva[g.Id] != 1 && !g.HaValoreAmmesso(t)) {
            t.CondAttiva[g.Id] = 1;
            attivati.push_back(g.Id);
        }
    return attivati;
}

void DisattivaGeneriVuoti(TabelleCondizioni& t, std::span<const GenereCondizione> generi) {
    for (const GenereCondizione& g : generi)
        if (t.CondAttiva[g.Id] == 1 && !g.HaValoreAmmesso(t)) t.CondAttiva[g.Id] = 0;
}

// AzzeraLivelliInutili may be left unset in a description; calling an empty std::function would
// throw, hence the test.
void NormalizzaGeneri(TabelleCondizioni& t, std::span<const GenereCondizione> generi) {
    DisattivaGeneriVuoti(t, generi);
    for (const GenereCondizione& g : generi)
        if (g.AzzeraLivelliInutili) g.AzzeraLivelliInutili(t);
}

// A differing activation counts only when the condition admits some value. An empty condition
// switched on by AttivaGeneriVuoti therefore does not pass for a change by itself.
bool GeneriModificati(const TabelleCondizioni& t, const TabelleCondizioni& copia,
                      std::span<const GenereCondizione> generi) {
    for (const GenereCondizione& g : generi) {
        if (g.Celle(t) != g.Celle(copia)) return true;
        if (g.HaValoreAmmesso(t) && t.CondAttiva[g.Id] != copia.CondAttiva[g.Id]) return true;
    }
    return false;
}

// `prima` must list the activations in the order of `generi`, as they are matched by position; if
// the lengths differ, the surplus is ignored.
void RipristinaAttivazioni(TabelleCondizioni& t, std::span<const GenereCondizione> generi,
                           std::span<const uint8_t> prima) {
    for (size_t i = 0; i < generi.size() && i < prima.size(); ++i)
        t.CondAttiva[static_cast<size_t>(generi[i].Id)] = prima[i];
}

// A negative level, or the one already set, changes nothing and returns false, so the caller can
// tell whether there is a change to mark.
bool LivelloGenereScelto(TabelleCondizioni& t, int id, int livello) {
    int32_t& l = t.LivelliCondizioni[static_cast<size_t>(id - 100)];
    if (livello < 0 || livello == l) return false;
    l = livello;
    return true;
}

void GenereAzzerato(TabelleCondizioni& t, int id) {
    t.LivelliCondizioni[static_cast<size_t>(id - 100)] = 0;
    AttivazioneScelta(t, id, true);
}

// The system is marked modified in every case. With both calculation settings at 1 the result is
// nullopt and CondizioniModificate is left alone. Otherwise the flag rises only after a
// development, and its current value is returned, so a flag raised earlier still gives true.
std::optional<bool> SegnaCondizioniModificate(SistemaCorrente& s, const ImpostazioniVarie& v) {
    s.SistemaModificato = true;
    if (v.CalcoloReale == 1 && v.CalcoloImmediato == 1) return std::nullopt;
    if (s.SviluppoEseguito) s.CondizioniModificate = true;
    return s.CondizioniModificate;
}

Messaggio MessaggioRecuperoSenzaLivello() {
    Messaggio m;
    m.Modo = ModoAvvisoSiNoBis;
    m.Titolo = "Recupero Senza Livello:";
    m.Righe = {"Si è inserito un recupero (Casella Rossa), ma si è",
               "dimenticato di inserire un livello, se non si inserisce un",
               "livello la condizione verrà processata come se fosse stata",
               "inserita normalmente (di Colore blu). Inserire il Livello?"};
    return m;
}

Messaggio MessaggioSistemaNonSviluppato() {
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = "Il sistema può essere non Sviluppato:";
    m.Righe = {"Per poter avere queste statistiche, Bisogna selezionare",
               "la caselle (Visualizza finestra condizioni sul sistema.)",
               "o Spuntare la casella (Calcolo immediato) Che si trovano nella",
               "finestra (Imposta sistema) e mandare poi il programma allo sviluppo."};
    return m;
}

// The name must match exactly, including case; an unknown window gives 0. Several windows share a
// slot, so a slot does not identify its window.
int SlotPosizioneEditore(std::string_view f) {
    struct Coppia {
        std::string_view Finestra;
        int Slot;
    };
    static constexpr Coppia Slot[] = {
        {"Sequele1", 3},           {"ColAndOr", 11},           {"livellazione", 23},
        {"ColonneFiltro", 27},     {"PicchettoSomma", 27},     {"CondizAmbo", 27},
        {"CondRitardiVari", 27},   {"SequeleDue", 43},         {"ConBuconero", 43},
        {"CondizCifree", 43},      {"CondizUguVerticale", 43}, {"CondizSola", 43},
        {"ConDecPiuUniDiff", 43},  {"CondizioneDue", 49},      {"CondizTre", 51},
        {"CondizCifre", 51},       {"CondResti", 79},          {"Condizioni3", 99},
        {"CondizioniTre", 99},     {"CondBaricentro", 99},     {"CondizSequenze", 99},
        {"CondDecUnita", 99},      {"CondizCifrePerCasella", 99}, {"CondizAmbata", 99},
        {"Condizioni4", 99},       {"Links", 111},             {"LinksPunti", 111},
    };
    for (const Coppia& c : Slot)
        if (c.Finestra == f) return c.Slot;
    return 0;
}

// Built at the first call and kept for the whole run, so the reference stays valid. Position 0 is
// "----", 1..20 are the single letters and 21..40 the doubled ones, with "AA" at 21. The padding
// blanks belong to the texts and count in a comparison.
const std::vector<std::string>& VociLivelloEditori() {
    static const std::vector<std::string> v = {
        "----", " A",  " B", " C",  " D",  " E",  " F",  " G",  " H",  " I",  " L",  " M",  " N",  " O",
        " P",   " Q",  " R", " S",  " T ", " U",  " V",  "AA",  "BB",  "CC",  "DD",  "EE",  "FF",  "GG",
        "HH",   " II", " LL", "MM", "NN",  "OO",  "PP",  "QQ",  "RR",  "SS",  "TT ", "UU",  "VV"};
    return v;
}
