/*
 * Back-tests the conditions in force by running past draws through the evaluator and turning the
 * failures into table rows. RendimentoDi sorts each draw, sets aside lines that are no valid
 * column, and judges the rest in pieces spread over worker threads. While a draw is judged, an
 * observer collects the ids that failed, and its flags then go into the tallies of the piece. The
 * tallies of the pieces are summed before any row is built, since the right count of a row is
 * derived from the total of draws analysed. CalcolaRendimento wraps this with reading the archive
 * and turning failures into a message.
 */
#include "core/conditions/RendimentoCondizione.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <exception>
#include <memory>
#include <new>

#include "core/app/TabelleFisse.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/misure/TabelleCondizioni.h"
#include "core/system/SistemaCorrente.h"
#include "core/archive/FileArchivio.h"
#include "core/conditions/StatisticheValori.h"
#include "core/development/LavoroParallelo.h"
#include "core/development/Preparazione.h"
#include "core/development/Valutatore.h"
#include "core/system/Pronostico.h"

namespace {

// Builds the table by giving poni a starting id and a run of names, each taking the next id.
// Inserting a name in the middle of a run shifts the later ones of that run to other ids. Ids that
// no run covers, such as 65 to 77 or 144, keep the empty view from the initialisation. The views
// point at string literals, so they stay valid after the function returns.
std::array<std::string_view, 201> CompilaNomi() {
    std::array<std::string_view, 201> n{};
    auto poni = [&n](int da, std::initializer_list<std::string_view> nomi) {
        for (std::string_view nome : nomi) n[static_cast<size_t>(da++)] = nome;
    };
    poni(0, {"Colonne Filtro", "Segni Pari", "Pari Consecutivi", "Segni Dispari", "Dispari Consecutivi",
             "Consecutivi 4", "Consecutivi 3", "Consecutivi 2", "Consecutivi 2  P.n ", "Simmetrie Totali",
             "Simmetrie Diretta", "Simmetrie Inversa", "Gemelli", "Ponte", "Ponte Passo n", "Interruzioni",
             "Interruzioni Pari", "Interruz. Dispari", "Interr. Consecutivi", "Distanze Pari", "Distanze Dispari",
             "Gruppi Pari", "Gruppi Dispari"});
    poni(23, {" 1 ) Sequele Pari Dispari", " 2 ) Sequele Pari Dispari", " 3 ) Sequele Pari Dispari",
              " 4 ) Sequele Pari Dispari", " 5 ) Sequele Pari Dispari", " 6 ) Sequele Pari Dispari",
              " 7 ) Sequele Pari Dispari", " 8 ) Sequele Pari Dispari", " 9 ) Sequele Pari Dispari",
              " 10) Sequele Pari Dispari", " 11) Sequele Pari Dispari"});
    poni(34, {"Vortice diretto", "Vortice Bracci diretto", "Vortice inverso", "Vortice Bracci inverso", "Sequenze 1",
              "Sequenze 2", "Sequenze 3", "Sequenze 4", "Somma    3", "Somma    4", "Somma    5", "Decine Differenti",
              "Confr. col. Vin", "Confr. Con. Vin. -1 +1", "Consec. pronostico 4", "Consec. pronostico 3",
              "Consec. pronostico 2"});
    poni(51, {" 1 ) Pari Dispari", " 2 ) Pari Dispari", " 3 ) Pari Dispari", " 4 ) Pari Dispari",
              " 5 ) Pari Dispari", " 6 ) Pari Dispari", " 7 ) Pari Dispari", " 8 ) Pari Dispari",
              " 9 ) Pari Dispari", " 10) Pari Dispari", " 11) Pari Dispari", "unità Differenti", "Consecutivi Tot",
              "Consecutivi Max"});
    poni(78, {"Ritardi Vari", "Somma Unità+Decine Diff."});
    poni(88, {"1° Numero Decina", "1° Numero Unita", "2° Numero Decina", "2° Numero Unita", "3° Numero Decina",
              "3° Numero Unita", "4° Numero Decina", "4° Numero Unita", "5° Numero Decina", "5° Numero Unita",
              "6° Numero Decina", "6° Numero Unita", "Resto Diviso 2", "Resto Diviso 3", "Resto Diviso 4",
              "Resto Diviso 5", "Resto Diviso 6", "Resto Diviso 7", "Resto Diviso 8", "Resto Diviso 9"});
    poni(110, {"Numero di Cifre", "Somma Totale", "Somma Pari", "Somma Dispari", "Somma Ritardi", "Distanza Estrema",
               "Distanza Minima", "Distanza Massima", "Distanza Media", " 1° Casella", " 2° Casella", " 3° Casella",
               " 4° Casella", " 5° Casella"});
    poni(125, {"Baricentro Totale", "Baricentro Pari", "Baricentro Dispari", "Somma Decina", "Somma Unita",
               "Somma Tot. Dec.+Uni.", "Presenza Cifra N° 0", "Presenza Cifra N° 1", "Presenza Cifra N° 2",
               "Presenza Cifra N° 3", "Presenza Cifra N° 4", "Presenza Cifra N° 5", "Presenza Cifra N° 6",
               "Presenza Cifra N° 7", "Presenza Cifra N° 8", "Presenza Cifra N° 9", "Ritardo Somma Ambata",
               "Ritardo Ambi", "Somma+Somma Picchetto"});
    poni(145, {"Dist. Tra Numeri 1 2", "Dist. Tra Numeri 1 3", "Dist. Tra Numeri 1 4", "Dist. Tra Numeri 1 5",
               "Dist. Tra Numeri 2 3", "Dist. Tra Numeri 2 4", "Dist. Tra Numeri 2 5", "Dist. Tra Numeri 3 4",
               "Dist. Tra Numeri 3 5", "Dist. Tra Numeri 4 5"});
    return n;
}

// What one draw did to the conditions: the ids whose own cell excluded the
// draw's value, and whether a filter column failed on its points or on its
// run of hits.
class EsitiDelConcorso : public OsservatoreProva {
public:
    void Cella(const CellaProva& c) override {
        // A value that is present or accepted as a recovery is no error, so only the remaining
        // states reach the flags below.
        if (c.Stato == ValorePresenza || c.Stato == ValoreRecupero) return;
        // The id becomes a bit position, and bitset::set throws when the position is out of range,
        // so foreign ids are dropped first.
        if (c.Id < 0 || c.Id > MaxIdCondizione) return;
        // Filter columns are split by side because they fill two separate rows; their bit in
        // Sbagliate therefore stays clear.
        if (c.Id == CondColonneFiltro) {
            (c.Dove.Lato == 0 ? FiltroPunti : FiltroConsecutivi) = true;
            return;
        }
        // Setting a bit twice changes nothing, so a condition with several failing cells on one
        // draw still counts as one wrong draw.
        Sbagliate.set(static_cast<size_t>(c.Id));
    }
    bool RigheDopoErrore() const override { return false; }
    // Must run before every draw: Cella only sets flags, so a failure left over from the previous
    // draw would be counted again.
    void Azzera() {
        Sbagliate.reset();
        FiltroPunti = FiltroConsecutivi = false;
    }

    std::bitset<MaxIdCondizione + 1> Sbagliate;
    bool FiltroPunti = false, FiltroConsecutivi = false;
};

// The counters of the grouped checks.
struct Controlli {
    int32_t Fisse = 0;
    int32_t FiltroPunti = 0, FiltroConsecutivi = 0;
    int32_t Quadri = 0;
    // Indexed directly by level number, which is also the bit number in the evaluator's masks;
    // hence the extra slot for index 0.
    std::array<int32_t, NumLivelli + 1> Livelli{}, Mescolati{};
    int32_t Link = 0, ScartoLink = 0, LinkSbagliati = 0;
    int32_t QuadriPunti = 0, QuadriPuntiSbagliati = 0;
};

// What a run of draws did: the draws tested and won, each id's wrong draws,
// the grouped checks.  Whole counts, so the tallies of pieces of the draws
// add up to those of the whole.
struct Conteggi {
    int32_t Analizzati = 0, Vincenti = 0;
    std::array<int32_t, MaxIdCondizione + 1> Sbagliate{};
    Controlli K;

    // Adds one judged draw. The observer must hold the flags of this same draw, and the conditions
    // turned into 0 or 1 here keep a tally from rising by more than one per draw.
    void Conta(const EsitoValutazione& v, const EsitiDelConcorso& osservatore) {
        ++Analizzati;
        Vincenti += v.Accettata;
        // A bitset bit adds 0 or 1, so after all draws each entry is the number of draws on which
        // that id failed.
        for (size_t id = 0; id <= MaxIdCondizione; ++id) Sbagliate[id] += osservatore.Sbagliate[id];
        Controlli& k = K;
        k.Fisse += v.FisseMancanti;
        // The points side first: when the equal-points limits fail there, the
        // run of hits is not counted for the draw (a column failing on its
        // points does not hide the runs).
        k.FiltroPunti += osservatore.FiltroPunti || v.PuntiUgualiFuori != 0;
        k.FiltroConsecutivi +=
            v.PuntiUgualiFuori == 0 && (osservatore.FiltroConsecutivi || v.ConsecutiviUgualiFuori != 0);
        k.Quadri += v.QuadriFalliti;
        // Visits only the set bits: m &= m - 1 clears the lowest one. With levels 1 and 3 out, m
        // is 1010 in binary; the first pass counts level 1 and leaves 1000, the second counts
        // level 3 and leaves 0.
        for (uint64_t m = v.LivelliFuori; m; m &= m - 1) ++k.Livelli[static_cast<size_t>(std::countr_zero(m))];
        for (uint64_t m = v.MescolatiFuori; m; m &= m - 1) ++k.Mescolati[static_cast<size_t>(std::countr_zero(m))];
        // The number of wrong links is reduced to yes or no, so three wrong links on one draw
        // still make one wrong draw in the row.
        k.Link += v.NumLinkSbagliati > 0;
        k.ScartoLink += v.ScartoLinkFuori;
        k.LinkSbagliati += v.LinkSbagliatiFuori;
        k.QuadriPunti += v.NumQuadriPuntiSbagliati > 0;
        k.QuadriPuntiSbagliati += v.QuadriPuntiFalliti;
    }

    // Adds the tallies of another piece, field by field. A counter added to Controlli needs a line
    // here as well as in Conta, or its total stays at zero whatever the pieces counted.
    void Somma(const Conteggi& c) {
        Analizzati += c.Analizzati;
        Vincenti += c.Vincenti;
        for (size_t id = 0; id <= MaxIdCondizione; ++id) Sbagliate[id] += c.Sbagliate[id];
        Controlli& k = K;
        const Controlli& d = c.K;
        k.Fisse += d.Fisse;
        k.FiltroPunti += d.FiltroPunti;
        k.FiltroConsecutivi += d.FiltroConsecutivi;
        k.Quadri += d.Quadri;
        for (size_t l = 0; l <= NumLivelli; ++l) {
            k.Livelli[l] += d.Livelli[l];
            k.Mescolati[l] += d.Mescolati[l];
        }
        k.Link += d.Link;
        k.ScartoLink += d.ScartoLink;
        k.LinkSbagliati += d.LinkSbagliati;
        k.QuadriPunti += d.QuadriPunti;
        k.QuadriPuntiSbagliati += d.QuadriPuntiSbagliati;
    }
};

// Expects the numbers already sorted: the strict comparison with the previous one then rejects
// duplicates too. 3 7 12 30 50 passes, while 3 7 7 30 50 fails at the third number.
bool ColonnaRegolare(const NumeriEstrazione& c) {
    for (size_t k = 0; k < 5; ++k)
        if (c[k] < 1 || c[k] > 50 || (k > 0 && c[k] <= c[k - 1])) return false;
    return true;
}

Messaggio ErroreRendimento(std::string riga1, std::string riga2) {
    Messaggio m;
    m.Titolo = "Rendimento Condizioni:";
    m.Righe = {std::move(riga1), std::move(riga2), "", ""};
    return m;
}

}  // namespace

// The table is built on the first call and shared afterwards. Initialisation of a local static is
// thread-safe in C++, and the returned reference stays valid until the program ends.
const std::array<std::string_view, 201>& NomiCondizioni() {
    static const std::array<std::string_view, 201> nomi = CompilaNomi();
    return nomi;
}

// The index in f is the hit count itself, so f[3] gives the row "3 =" for the draws that held
// three forecast numbers.
std::array<RigaIndovinati, 6> TestiIndovinati(const std::array<FiguraArchivio, 6>& f) {
    std::array<RigaIndovinati, 6> r;
    for (size_t h = 0; h <= 5; ++h) {
        RigaIndovinati& x = r[h];
        x.Valore = std::to_string(h) + " =";
        x.Usciti = TestoConSegno(f[h].Usciti);
        x.Frequenza = TestoDecimale2(f[h].Frequenza, SeparatoreStatistiche);
        x.Ritardo = TestoConSegno(f[h].Ritardo);
        x.RitMax = TestoConSegno(f[h].RitMax);
        x.Ciclo = TestoCiclo(f[h].Ciclo, SeparatoreStatistiche, 4);
        // Forces exactly four characters, cutting a longer text and padding a shorter one with
        // blanks.
        x.Ciclo.resize(4, ' ');
        // The colour goes by the value as shown.
        std::string numero = x.Ciclo;
        // strtod stops at a character it cannot read, so the separator becomes a point first. With
        // a comma as separator, "8,3 " turns into "8.3 " and gives 8.3; left as it was, it would
        // give 8. The padding blank is ignored.
        std::replace(numero.begin(), numero.end(), SeparatoreStatistiche, '.');
        x.Classe = ClasseCiclo(std::strtod(numero.c_str(), nullptr));
    }
    return r;
}

Rendimento RendimentoDi(const SistemaCorrente& sistema, TabelleCondizioni& condizioni, const TabelleArchivio& archivio,
                        const TabelleFisse& tabelle, const std::vector<NumeriEstrazione>& estrazioni,
                        int32_t concorsi) {
    Rendimento r;
    const TabelleCondizioni& t = condizioni;
    // This context serves worker 0 and is also read further down to decide which grouped rows
    // exist, so it must outlive the run.
    ContestoProve x;
    PreparaContestoSenzaModifiche(sistema, condizioni, archivio, x);

    // The lines that are no column are told in their order; the others are
    // tested on the threads, each with its own prepared conditions, in pieces
    // whose tallies add up.
    AnomalieArchivio anomalie;
    anomalie.Azzera(FileArchivioInGioco);
    std::vector<NumeriEstrazione> colonne;
    colonne.reserve(estrazioni.size());
    int32_t riga = 0;
    for (const NumeriEstrazione& e : estrazioni) {
        // Counted before the line is judged, so the number reported for an anomaly is its position
        // in the list, with skipped lines included.
        ++riga;
        const NumeriEstrazione c = EstrazioneOrdinata(e);
        if (ColonnaRegolare(c)) {
            colonne.push_back(c);
            continue;
        }
        // A zero takes precedence over a repetition: a line holding 0 0 5 9 12 is reported as out
        // of range, not as repeated.
        const bool fuori = std::find(c.begin(), c.end(), 0) != c.end();
        anomalie.Aggiungi(riga, fuori ? "un numero non è tra 1 e 50" : MotivoNumeriRipetuti);
    }
    constexpr size_t Pezzo = 64;
    // Rounds up so that a last, partly filled piece is kept: 130 columns give (130 + 63) / 64 = 3
    // pieces, the third covering only indexes 128 and 129. No columns give no pieces.
    const size_t pezzi = (colonne.size() + Pezzo - 1) / Pezzo;
    const int lavoratori = LavoratoriPer(pezzi);
    // One context fewer than the workers, because worker 0 uses x; worker w finds its own at index
    // w - 1.
    const auto contesti = PreparaContestiLavoratori(sistema, condizioni, archivio, lavoratori - 1, true);
    // One slot per piece lets the threads count without a lock, since each piece writes only its
    // own slot.
    std::vector<Conteggi> parziali(pezzi);
    Conteggi tutti;
    EseguiInOrdine(
        pezzi, lavoratori,
        [&](size_t k, int w) {
            ValutatoreCondizioni valutatore(w == 0 ? x : *contesti[static_cast<size_t>(w) - 1]);
            EsitiDelConcorso osservatore;
            for (size_t i = k * Pezzo; i < std::min(colonne.size(), (k + 1) * Pezzo); ++i) {
                // The observer is reused for the whole piece, so it is cleared ahead of each
                // evaluation and read right after it.
                osservatore.Azzera();
                const EsitoValutazione v = valutatore.Valuta(colonne[i].data(), &osservatore);
                parziali[k].Conta(v, osservatore);
            }
        },
        [&](size_t k) {
            tutti.Somma(parziali[k]);
            return true;
        });
    r.ConcorsiAnalizzati = tutti.Analizzati;
    r.ConcorsiVincenti = tutti.Vincenti;
    const auto& sbagliate = tutti.Sbagliate;
    const Controlli& k = tutti.K;

    // Skipped lines are not part of n, so wrong plus right equals the draws analysed, which can be
    // fewer than the lines of the archive.
    const int32_t n = r.ConcorsiAnalizzati;
    // Derives the right count from the wrong one: with 200 draws analysed and 30 wrong, the row
    // shows 30 and 170. Rows appear in the order of these calls.
    auto riga_ = [&r, n](std::string caption, int32_t sbagliata, int32_t id) {
        r.Righe.push_back({std::move(caption), sbagliata, n - sbagliata, id});
    };
    const auto& nomi = NomiCondizioni();
    // Starts at 1 because id 0, the filter columns, gets its two rows below, and stops at 154, the
    // last id with a name.
    for (int id = 1; id <= 154; ++id)
        if (t.CondAttiva[static_cast<size_t>(id)] == 1)
            riga_(std::string(nomi[static_cast<size_t>(id)]), sbagliate[static_cast<size_t>(id)], id);
    if (x.MascheraFisse != 0) riga_("Fisse", k.Fisse, CondColonneFisse);
    if (t.CondAttiva[CondColonneFiltro] == 1) {
        riga_("Colonne Filtro", k.FiltroPunti, CondColonneFisse);
        riga_("Colonne Filtro Consec.", k.FiltroConsecutivi, CondColonneFisse);
    }
    if (!x.Quadri.empty()) riga_("Quardi And Or", k.Quadri, CondQuadriAndOr);
    // Level 0 gets no row, and neither does a level in the used range that holds no conditions,
    // since its zero errors would read as a perfect score.
    for (int L = 1; L <= x.LivelloMassimoUsato; ++L)
        if (x.CondizioniPerLivello[static_cast<size_t>(L)] > 0)
            riga_("Livelli " + tabelle.SigleLivelli[static_cast<size_t>(L)], k.Livelli[static_cast<size_t>(L)],
                  CondLivelli);
    for (int M = 1; M <= x.MescolatoMassimoUsato; ++M)
        if (x.MembriMescolato[static_cast<size_t>(M)] != 0)
            riga_("Livelli Mescolati N° " + TestoConSegno(M), k.Mescolati[static_cast<size_t>(M)], CondLivelliMescolati);
    // The three link rows are independent tallies of the same draws, so a single draw can be wrong
    // in more than one of them.
    if (x.NumeroLink > 0) {
        riga_("Link", k.Link, CondLink);
        riga_("Errori ammessi tra tutte le Link", k.ScartoLink, CondLink);
        riga_("Link sbagliati", k.LinkSbagliati, CondLink);
    }
    if (x.NumeroQuadriPunti > 0) {
        riga_("Link Punti", k.QuadriPunti, CondLinkPunti);
        riga_("Link sbagliati", k.QuadriPuntiSbagliati, CondLinkPunti);
    }

    r.Vincite = "Quante vincite avremmo realizzate con tutti i 50 numeri, e con tutte le condizioni che abbiamo "
                "inserito:" +
                TestoConSegno(r.ConcorsiVincenti);
    // Takes the full list of draws, not the filtered columns, so lines left out of the rows above
    // are still handed to these statistics.
    r.Pronostico = TestiIndovinati(StatistichePronostico(estrazioni, concorsi, sistema.StatoNumeri));
    r.Scartati = anomalie.Totale;
    if (anomalie.Totale > 0) r.Anomalie = MessaggioAnomalie(anomalie);
    return r;
}

// Reports a failure through Errore on a fresh result, so rows gathered before an exception are
// never returned along with the message. Exceptions not derived from std::exception pass through
// to the caller.
Rendimento CalcolaRendimento(const SistemaCorrente& sistema, TabelleCondizioni& condizioni,
                              const TabelleArchivio& archivio, const TabelleFisse& tabelle,
                              const std::filesystem::path& cartella) {
    try {
        std::vector<NumeriEstrazione> estrazioni;
        if (!LeggiNumeriArchivio(cartella / FileArchivioInGioco, estrazioni)) {
            Rendimento r;
            r.Errore = ErroreRendimento("Non riesco a leggere l'archivio di ricerca " + std::string(FileArchivioInGioco) + ":",
                                        "nessun concorso è stato provato.");
            return r;
        }
        // A negative count becomes 0, which leaves no draws to test, instead of turning into a
        // huge size in the cast below.
        const int32_t concorsi = std::max<int32_t>(archivio.ConcorsiInGioco, 0);
        // Lines beyond the count are dropped from the end: 300 lines with a count of 250 keep the
        // first 250. A shorter archive is used whole, while concorsi keeps its value.
        if (estrazioni.size() > static_cast<size_t>(concorsi)) estrazioni.resize(static_cast<size_t>(concorsi));
        return RendimentoDi(sistema, condizioni, archivio, tabelle, estrazioni, concorsi);
    } catch (const std::exception& e) {
        Rendimento r;
        // Running out of memory gets a readable text of its own; other exceptions show what() as
        // it is.
        r.Errore = ErroreRendimento("Il rendimento delle condizioni si è interrotto:",
                                    dynamic_cast<const std::bad_alloc*>(&e) ? "memoria insufficiente." : e.what());
        return r;
    }
}
