/*
 * Fills a list of filter columns from archive draws or from a system file, and edits ranges of its
 * rows: new states, deletion, replacement of a number. A column travels as a 64-bit mask in which
 * bit n stands for number n. Each operation on a range first normalises its ends with RegolaDaA.
 * Both imports gather all their columns before Accoda writes the first row, so a refusal leaves
 * the list untouched. Imports tell the user about problems through Domande, while
 * SostituisciNumero returns its notice to the caller.
 */
#include "core/conditions/ImportaColonneFiltro.h"

#include <algorithm>

#include "core/archive/FileArchivio.h"
#include "core/app/TestoFile.h"
#include "core/system/FileColonne.h"
#include "core/system/Pronostico.h"

// Da and A keep the corrected ends as typed, while Prima and N describe real rows, which start at
// 1. (0, 3) gives Prima 1 and N 3; (7, 2) raises A to 7 and gives one row. N is 0 only when A ends
// up 0, as for (0, 0).
IntervalloDaA RegolaDaA(int da, int a) {
    IntervalloDaA i;
    i.Da = std::max(da, 0);
    i.A = std::max(a, i.Da);
    i.Prima = std::max(i.Da, 1);
    i.N = std::max(0, i.A - i.Prima + 1);
    return i;
}

RigaFiltro StatiDaApplicare(const RigaFiltro& scelta) {
    RigaFiltro r;
    r.Punti = scelta.Punti;
    r.Consecutivi = scelta.Consecutivi;
    for (int lato = 0; lato < 2; ++lato)
        for (size_t v = 0; v < 6; ++v) {
            // A level is kept only where the value is in the recovery state; under any other state
            // it is reset to 0, so no leftover level reaches the list.
            const bool recupero = r.Stati(lato)[v] == ValoreRecupero;
            r.Livelli[static_cast<size_t>(lato)][v] = recupero ? scelta.Livelli[static_cast<size_t>(lato)][v] : 0;
        }
    // Both level texts are written, "--" for a value without a level.
    r.TestoLivelli = {true, true};
    return r;
}

void DestinazioneFiltro::ScriviStati(int riga) {
    RigaFiltro& r = elenco_[riga];
    // The assignment below replaces the whole row, numbers included, so they are saved first and
    // put back afterwards.
    const uint64_t numeri = r.Numeri;
    r = StatiDaApplicare(Stati);
    r.Numeri = numeri;
    r.SpazioIniziale = true;
}

Casella CasellaPresenzeMancanti() {
    Casella c;
    c.Icona = IconaCasella::Informazione;
    c.Pulsanti = PulsantiCasella::Ok;
    c.Titolo = "Colonne filtro And:";
    c.Testo = "Inserisci le presenze da voler conseguire  grazie..!";
    return c;
}

void ElencoDestinazione::AvvisaStatiMancanti(Domande& d) const {
    Casella c = CasellaPresenzeMancanti();
    c.Titolo = TitoloAvvisi();
    d.MostraCasella(c);
}

void ElencoDestinazione::AvvisaTroppeColonne(Domande& d, int totale) const {
    d.Avviso(NuovoMessaggio(ModoAvvisoOk, TitoloAvvisi(),
                            {"", "Troppe colonne  N°=" + TestoConSegno(totale),
                             "Max " + std::to_string(Capienza()) + " colonne", ""}));
}

void ElencoDestinazione::AvvisaSistemaLungo(Domande& d, int righe) const {
    d.Avviso(NuovoMessaggio(ModoAvvisoOk, "Troppe Colonne :",
                            {"", "Sistema con troppe colonne" + TestoConSegno(righe),
                             "Verranno Caricate le prime = " + std::to_string(Capienza()) + " Colonne", ""}));
}

namespace {

// Appends one row per column after the last filled row, with the chosen
// states; refused (told, nothing written) past the capacity.
EsitoImportazione Accoda(ElencoDestinazione& e, const std::vector<uint64_t>& colonne, Domande& d) {
    EsitoImportazione esito;
    const int prima = e.Piene();
    // Filled rows are taken to be the first ones: with 3 filled and 2 new columns, rows 4 and 5
    // are written and the total is 5. A total equal to the capacity is still accepted.
    const int totale = prima + static_cast<int>(colonne.size());
    if (totale > e.Capienza()) {
        e.AvvisaTroppeColonne(d, totale);
        esito.OltreCapienza = true;
        return esito;
    }
    for (size_t k = 0; k < colonne.size(); ++k) {
        const int riga = prima + 1 + static_cast<int>(k);
        // The numbers go in first; ScriviStati then rewrites the rest of the row around them.
        e.ImpostaNumeri(riga, colonne[k]);
        e.ScriviStati(riga);
    }
    esito.Scritte = static_cast<int>(colonne.size());
    // Stays 0 when nothing was written, even if the list already held rows.
    esito.Piene = esito.Scritte > 0 ? totale : 0;
    return esito;
}

Messaggio MessaggioSistemaIllegibile(const std::string& titolo, const std::string& riga2, const std::string& riga3) {
    return NuovoErrore(titolo, {"", riga2, riga3, "Nessuna colonna importata."});
}

}  // namespace

EsitoImportazione ImportaVincenti(ElencoDestinazione& e, const std::vector<std::array<uint8_t, 5>>& estrazioni,
                                  int da, int a, Domande& d) {
    const IntervalloDaA i = RegolaDaA(da, a);
    if (i.N < 1) return {};
    std::vector<uint64_t> colonne;
    colonne.reserve(static_cast<size_t>(i.N));
    int scartate = 0;
    // A range running past the last draw is shortened without a message, unlike in ImportaSistema,
    // where missing lines refuse the import.
    for (int riga = i.Prima; riga < i.Prima + i.N && riga <= static_cast<int>(estrazioni.size()); ++riga) {
        uint64_t numeri = 0;
        int membri = 0;
        // The mask also filters repeats, so membri counts distinct numbers from 1 to 50. A draw of
        // 4, 4, 10, 20, 30 reaches only 4 and is discarded.
        for (uint8_t n : estrazioni[static_cast<size_t>(riga - 1)])
            if (n >= 1 && n <= 50 && !(numeri & (uint64_t{1} << n))) {
                numeri |= uint64_t{1} << n;
                ++membri;
            }
        // A damaged draw is no column: it is left out, and told.
        if (membri != 5) {
            ++scartate;
            continue;
        }
        colonne.push_back(numeri);
    }
    EsitoImportazione esito = Accoda(e, colonne, d);
    // When the capacity refused the import, the damaged draws are neither counted in the result
    // nor told, as nothing was imported.
    if (!esito.OltreCapienza && scartate > 0) {
        esito.Scartate = scartate;
        d.Avviso(NuovoErrore(e.TitoloAvvisi(), {"", "Estrazioni danneggiate non importate:" + TestoConSegno(scartate),
                                                "(la riga dell'archivio non ha cinque numeri)", ""}));
    }
    return esito;
}

int RigheImportabili(ElencoDestinazione& e, const std::filesystem::path& file, Domande& d) {
    int32_t righe = 0;
    // A failed count gives 0, the same result as a file without lines.
    if (!ContaRigheFile(file, righe)) return 0;
    if (righe > e.Capienza()) {
        e.AvvisaSistemaLungo(d, righe);
        // The cap is the whole capacity, not the room left; rows already filled are weighed only
        // when ImportaSistema runs.
        righe = e.Capienza();
    }
    return righe;
}

EsitoImportazione ImportaSistema(ElencoDestinazione& e, const std::filesystem::path& file, const std::string& nome,
                                 int da, int a, Domande& d) {
    const IntervalloDaA i = RegolaDaA(da, a);
    if (i.N < 1) return {};
    EsitoImportazione esito;
    // Checked before the file is opened, on the number of lines asked for: 95 filled rows and a
    // range of 10 make 105, refused when the capacity is 100. Accoda later sees the same total,
    // because a completed read yields exactly N columns.
    if (e.Piene() + i.N > e.Capienza()) {
        e.AvvisaTroppeColonne(d, e.Piene() + i.N);
        esito.OltreCapienza = true;
        return esito;
    }
    const std::string nomeFile = nome + ".cna";
    LettoreRighe lettore(file);
    if (!lettore.Aperto()) {
        d.Avviso(MessaggioSistemaIllegibile(e.TitoloAvvisi(), "Il sistema " + nomeFile, "non si può leggere."));
        esito.Rifiutata = true;
        return esito;
    }
    // The whole range is read and checked before a row is written.
    std::vector<uint64_t> colonne;
    colonne.reserve(static_cast<size_t>(i.N));
    std::string_view riga;
    // The file is read in sequence, so lines before the range are passed over without checking
    // their content. For the range 3 to 5, n runs from 1 to 5 and three columns are kept.
    for (int n = 1; n < i.Prima + i.N; ++n) {
        if (!lettore.Prossima(riga) || lettore.Guasto()) {
            // Line n could not be read, so n - 1 is the last one that was.
            d.Avviso(MessaggioSistemaIllegibile(e.TitoloAvvisi(), "Il sistema " + nomeFile + " finisce alla riga" +
                                                                      TestoConSegno(n - 1) + ":",
                                                "le righe scelte non ci sono."));
            esito.Rifiutata = true;
            return esito;
        }
        if (n < i.Prima) continue;
        uint8_t numeri[5];
        if (!LeggiRigaColonna(riga, numeri, true)) {
            d.Avviso(MessaggioSistemaIllegibile(e.TitoloAvvisi(),
                                                "Riga" + TestoConSegno(n) + " di " + nomeFile + " non valida:",
                                                "servono cinque numeri diversi da 1 a 50."));
            esito.Rifiutata = true;
            return esito;
        }
        uint64_t maschera = 0;
        for (uint8_t x : numeri) maschera |= uint64_t{1} << x;
        colonne.push_back(maschera);
    }
    return Accoda(e, colonne, d);
}

int ModificaPunteggi(ElencoDestinazione& e, int da, int a) {
    const IntervalloDaA i = RegolaDaA(da, a);
    int scritte = 0;
    // Bounded by the capacity, not by the filled rows, so rows without numbers get the states too
    // and are counted.
    for (int r = i.Prima; r < i.Prima + i.N && r <= e.Capienza(); ++r) {
        e.ScriviStati(r);
        ++scritte;
    }
    return scritte;
}

int EliminaIntervallo(ElencoDestinazione& e, int da, int a) {
    const IntervalloDaA i = RegolaDaA(da, a);
    if (i.N < 1 || i.Prima > e.Capienza()) return 0;
    int prima = i.Prima, piene = 0;
    // The list always keeps its first row: the whole list empties it.
    if (prima == 1 && i.A >= e.Capienza()) {
        // Whether row 1 held numbers must be read before it is emptied. A range that starts at 1
        // but stops short of the capacity skips this branch and is deleted like any other.
        piene += e.Numeri(1) != 0 ? 1 : 0;
        e.SvuotaRiga(1);
        prima = 2;
        // A list with a capacity of one row has nothing left to delete.
        if (prima > e.Capienza()) return piene;
    }
    return piene + e.EliminaRighe(prima, std::min(i.A, e.Capienza()));
}

// Spaces are skipped wherever they stand, so "1 2" reads as 12. Any other character that is not a
// digit, a sign included, gives no number, as does text without digits.
std::optional<int> NumeroDigitato(std::string_view testo, int massimo) {
    int64_t v = 0;
    bool cifre = false;
    for (char c : testo) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') return std::nullopt;
        // Capping at every digit keeps long input from overflowing. With a maximum of 50, "999"
        // goes 9, 50, 50: too large a number becomes the maximum rather than being rejected.
        v = std::min<int64_t>(v * 10 + (c - '0'), massimo);
        cifre = true;
    }
    if (!cifre) return std::nullopt;
    return static_cast<int>(std::min<int64_t>(v, massimo));
}

// With 3 sought and 7 new, a row 3, 10, 20, 30, 40 becomes 7, 10, 20, 30, 40. A row that already
// holds 7 counts as skipped, and one with neither is passed over uncounted. With only a new
// number, it is added and nothing is removed.
EsitoSostituzione SostituisciNumero(ElencoDestinazione& e, int da, int a, std::optional<int> cerca,
                                    std::optional<int> nuovo) {
    EsitoSostituzione esito;
    const IntervalloDaA i = RegolaDaA(da, a);
    // Bits 1 to 50; bit 0 is masked out because no number uses it.
    constexpr uint64_t Tutti = ((uint64_t{1} << 51) - 1) & ~uint64_t{1};
    // A number outside 1 to 50 gives an empty mask instead of an invalid shift. A new number of 0
    // therefore just removes the sought one.
    const auto bit = [](int n) { return n >= 1 && n <= 50 ? uint64_t{1} << n : uint64_t{0}; };
    for (int r = i.Prima; r < i.Prima + i.N && r <= e.Capienza(); ++r) {
        uint64_t numeri = e.Numeri(r);
        // The new number already there (no number: some number missing): skipped.
        const bool presente = nuovo ? (bit(*nuovo) & numeri) != 0 : numeri != Tutti;
        if (presente) {
            ++esito.Saltate;
            continue;
        }
        // No sought number stands for every number the row lacks.
        const uint64_t via = cerca ? bit(*cerca) & numeri : Tutti & ~numeri;
        if (via == 0 && cerca) continue;
        const uint64_t dopo = (numeri & ~via) | (nuovo ? bit(*nuovo) : 0);
        // A row that would come out the same is neither written nor counted as changed.
        if (dopo == numeri) continue;
        e.ImpostaNumeri(r, dopo);
        ++esito.Cambiate;
    }
    if (esito.Saltate > 0) {
        Messaggio m;
        m.Modo = ModoAvvisoOk;
        m.Titolo = "Avviso:";
        m.Righe = {"non è stato possibile verificare", "il numero in = [" + TestoConSegno(esito.Saltate) + "]  Colonne",
                   "Per il semplice motivo che il numero ", "che si vuole inserire è presente nella colonna."};
        esito.Avviso = m;
    }
    return esito;
}
