/*
 * Checks columns against a winning column and sorts the outcomes into prize tiers, either for the
 * system in use or for the systems saved on disk. Both checks turn the EuroNumeri into pair counts
 * through CoppieDelSistema, then take each column's drawn count k and add to Categoria(k, j) for
 * each pair score j that is played. The results fill a TabellaVincite, which OrdinaVincite can
 * reorder afterwards. An ErroreColonne ends the first check with a message, while an ErroreLettura
 * only drops that saved system and lists its name.
 */
#include "core/checking/Spoglio.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <numeric>

#include "core/system/EuroNumeri.h"
#include "core/app/Impostazioni.h"
#include "core/system/SistemaCorrente.h"
#include "core/app/TestoFile.h"
#include "core/system/FileColonne.h"
#include "core/system/LetturaColonne.h"
#include "core/system/Pronostico.h"

namespace fs = std::filesystem;

namespace {

// The order must match Categoria(k, j) = 3k - 2 + j: "1+2" has k = 1 and j = 2, so index 3, and
// "5+2" is index 15. Index 0 lies outside the formula, because a column without drawn numbers is
// not split by EuroNumeri.
constexpr const char* NomiCategorie[NumCategorie] = {"0",   "1", "1+1", "1+2", "2",   "2+1", "2+2", "3",
                                                     "3+1", "3+2", "4", "4+1", "4+2", "5",   "5+1", "5+2"};

RigaTabella Intestazione(const char* ultima) {
    RigaTabella r;
    r[0] = "Nome Sist.";
    // Tier t is category t + 2, so column 1 gets "1+2" and column 13 gets "5+2". The checks below
    // use the same shift of 2 when they fill the rows.
    for (int t = 1; t <= NumFasce; ++t) r[t] = NomiCategorie[t + 2];
    r[14] = ultima;
    return r;
}

std::string ConSegno(int64_t v) { return TestoConSegno(v); }

// The columns of a bet slip: the panels of the chosen slip model.  Without
// a calibration (no panels) every column is a slip of its own.
int64_t ColonneSchedina(const ImpostazioniShell& impostazioni) {
    const int64_t n = int64_t{impostazioni.PannelliOrizzontali} * impostazioni.PannelliVerticali;
    return n >= 1 ? n : 1;
}

// The k of a column: how many of its numbers are marked 1.
inline int Indovinati(const uint8_t* c, const MarcheNumeri& m) {
    int k = 0;
    // The range test must come first: && stops there, so a number above 50 is never used as an
    // index.
    for (int i = 0; i < 5; ++i) k += c[i] <= 50 && m[c[i]] == 1;
    return k;
}

Messaggio MessaggioErrore(const ErroreColonne& e) {
    Messaggio m;
    m.Titolo = "Spoglio:";
    m.Errore = true;
    m.Righe = {e.Cosa, e.Motivo, "Spoglio interrotto: i risultati", "mostrati sono incompleti."};
    return m;
}

}  // namespace

// An index outside 0..15 gives an empty text, not a null pointer, so the result can be used as a
// string directly.
const char* NomeCategoria(int c) { return c >= 0 && c < NumCategorie ? NomiCategorie[c] : ""; }

RigaTabella IntestazioneVincite() { return Intestazione("N°Sch."); }
RigaTabella IntestazioneSistemi() { return Intestazione("N° Sch."); }

void TabellaVincite::Svuota(const RigaTabella& intestazione) {
    Intestazione = intestazione;
    Righe.clear();
    Separatore.clear();
}

// Both vectors grow in one step to keep the same length, which OrdinaVincite relies on when it
// reads Separatore[i]. The returned size is the new row's grid position, counted from 1.
size_t TabellaVincite::Aggiungi(RigaTabella r, bool separatore) {
    Righe.push_back(std::move(r));
    Separatore.push_back(separatore ? 1 : 0);
    return Righe.size();
}

CoppieSpoglio CoppieDelSistema(const std::array<int16_t, 13>& stato, const EuroVincenti& euro) {
    int scelti = 0, indovinati = 0;
    for (int e = 1; e <= 12; ++e)
        if (stato[e] == 1) {
            ++scelti;
            indovinati += euro[e] == 1;
        }
    // With 3 EuroNumeri chosen and 1 of them winning there are 3 pairs: 1 without a winner, 2 with
    // one and 0 with both, so PerPunti becomes {1, 2, 0}.
    const PunteggioCoppie pp = ContaCoppiePerPunti(indovinati, scelti);
    CoppieSpoglio c;
    c.PerPunti = {pp.Nessuno, pp.Uno, pp.Due};
    // `indovinati` now holds the pairs played; none (no EuroNumero chosen)
    // is one bet without a winning EuroNumero.
    if (indovinati == 0) {
        indovinati = 1;
        c.PerPunti[0] = 1;
    }
    // A column without drawn numbers falls in category "0" whatever its EuroNumeri score, so its
    // bets are all the pairs played, not split by score.
    c.SenzaNumeri = indovinati;
    return c;
}

// Walks the columns once and counts for the slip and for the whole check together. `fasce` holds
// the tiers of the slip in progress, and `vincente` tells whether it has any. Slip rows count
// columns, while the totals row counts bets: a column with 2 pairs in a tier adds 1 to its slip
// row and 2 to the total.
EsitoSpoglio EseguiSpoglio(const SistemaCorrente& sistema, const ImpostazioniShell& impostazioni,
                           const std::filesystem::path& cartella, const MarcheNumeri& numeriVincenti,
                           const EuroVincenti& euro, TabellaVincite& t, ContatoriSpoglio& c,
                           const AvanzamentoSpoglio& avanzamento) {
    t.Svuota(IntestazioneVincite());
    c = ContatoriSpoglio{};
    EsitoSpoglio esito;
    const MarcheNumeri& marche = numeriVincenti;
    const CoppieSpoglio coppie = CoppieDelSistema(sistema.StatoEuroNumeri, euro);
    const int64_t perSchedina = ColonneSchedina(impostazioni);
    const std::string& nome = sistema.NomeSistema;

    std::array<int64_t, NumFasce + 1> fasce{};
    int64_t nellaSchedina = 0;
    bool vincente = false;
    // A slip that finds the table full gets no row of its own but stays in the totals, which come
    // from the counters in `c`.
    auto scriviSchedina = [&](bool segnaTroppe) {
        if (t.Righe.size() >= MaxRigheVincite) {
            if (segnaTroppe) {
                RigaTabella& r = t.Righe[MaxRigheVincite - 1];
                r[1] = "Troppe";
                r[2] = "vincite";
                r[3] = "fine...!";
                r[4] = "avanzamento";
                r[5].clear();
            }
        } else {
            RigaTabella r;
            r[0] = nome;
            for (int f = 1; f <= NumFasce; ++f)
                if (fasce[f] > 0) r[f] = ConSegno(fasce[f]);
            r[14] = std::to_string(esito.Schedine);
            t.Aggiungi(std::move(r));
        }
        // Cleared even when no row was written, or these tiers would run into the next winning
        // slip. A slip without a win leaves `fasce` at zero and needs no reset.
        fasce.fill(0);
    };

    try {
        FonteColonne fonte(sistema, cartella);
        c.Totale = fonte.Totale();
        bool fermato = false;
        while (const uint8_t* col = fonte.Prossima()) {
            const int k = Indovinati(col, marche);
            ++nellaSchedina;
            // Handled apart because Categoria needs k >= 1; k = 0 with j = 0 would give index -2.
            if (k == 0) {
                ++c.ColonneCategoria[0];
                c.GiocateCategoria[0] += coppie.SenzaNumeri;
                c.CategoriaCorrente = 0;
            } else {
                for (int j = 0; j < 3; ++j) {
                    // One column can count in several categories. With pairs {1, 2, 0} and k = 3
                    // it adds 1 bet to "3" (index 7) and 2 bets to "3+1" (index 8), and the score
                    // j = 2 is skipped.
                    if (coppie.PerPunti[j] <= 0) continue;
                    const int cat = Categoria(k, j);
                    c.CategoriaCorrente = cat;
                    c.GiocateCategoria[cat] += coppie.PerPunti[j];
                    ++c.ColonneCategoria[cat];
                    if (cat >= 3) {
                        ++fasce[cat - 2];
                        vincente = true;
                    }
                }
            }
            if (nellaSchedina == perSchedina) {
                // Raised before the row is written, because scriviSchedina prints this count as
                // the slip's number, starting at 1.
                ++esito.Schedine;
                nellaSchedina = 0;
                if (vincente) {
                    vincente = false;
                    scriviSchedina(true);
                }
            }
            // The counter moves first, so the first progress call comes after 4,096 columns and a
            // shorter system gets none. An empty callback is tested before it is called.
            if (++c.Esaminate % PassoSpoglio == 0 && avanzamento && !avanzamento(c)) {
                fermato = true;
                break;
            }
        }
        if (fonte.Mancanti() > 0) {
            esito.Errore = MessaggioErrore(ErroreFileColonne(
                FileEccedenza, "mancano" + ConSegno(fonte.Mancanti()) + " colonne alla fine"));
        }
        esito.Completo = !fermato && !esito.Errore;
    } catch (const ErroreColonne& e) {
        // Rows already listed stay in the table, but returning here skips the unfinished slip and
        // the totals row.
        esito.Errore = MessaggioErrore(e);
        return esito;
    }
    // Columns left over at the end or at a stop form one more slip: 20 columns at 6 per slip make
    // 3 full slips and one of 2.
    if (nellaSchedina > 0) {
        ++esito.Schedine;
        if (vincente) scriviSchedina(false);
    }
    RigaTabella totali;
    totali[0] = "Vincite";
    for (int f = 1; f <= NumFasce; ++f) totali[f] = ConSegno(c.GiocateCategoria[f + 2]);
    // Added without testing the row limit, so a full table ends with 10,002 rows.
    t.Aggiungi(std::move(totali));
    return esito;
}

namespace {

// The first three lines of a system file: the column count (item 9 of line
// 1) and the chosen EuroNumeri (item 12 of line 1, then line 3).  False when
// the file is empty; throws ErroreLettura when it is damaged.
bool LeggiTestataSalvata(const fs::path& file, int64_t& colonne, std::array<int16_t, 13>& stato) {
    LettoreRighe righe(file);
    if (!righe.Aperto()) throw ErroreLettura(file.filename().string(), 0, "non si può aprire");
    std::string_view riga;
    if (!righe.Prossima(riga)) {
        // Prossima returns false both at the end of the file and on a failed read; Guasto tells
        // the two apart.
        if (righe.Guasto()) throw ErroreLettura(file.filename().string(), 1, "errore di lettura");
        return false;
    }
    const std::string nome = file.filename().string();
    LettoreTesto prima{std::string(riga), nome};
    stato.fill(0);
    for (int i = 1; i <= 20; ++i) {
        const int64_t v = prima.Intero(INT64_MIN, INT64_MAX);
        // A negative count becomes 0, so the caller's column loop does not run.
        if (i == 9) colonne = std::max<int64_t>(v, 0);
        if (i == 12) stato[12] = v == 1;
    }
    std::string_view seconda, terza;
    if (!righe.Prossima(seconda) || !righe.Prossima(terza)) throw ErroreLettura(nome, 2, "file troppo corto");
    LettoreTesto euro{std::string(terza), nome};
    for (int e = 1; e <= 11; ++e) stato[e] = euro.Intero(INT64_MIN, INT64_MAX) == 1;
    return true;
}

}  // namespace

EsitoSpoglio SpoglioSistemiSalvati(const fs::path& cartella, const MarcheNumeri& marche, const EuroVincenti& euro,
                                   TabellaVincite& t, const std::function<bool()>& prosegui) {
    t.Svuota(IntestazioneSistemi());
    EsitoSpoglio esito;
    const fs::path quv = cartella / "quv";
    std::vector<std::pair<std::string, fs::path>> voci;
    std::error_code ec;
    // If the folder cannot be opened, `ec` is set and the loop is skipped; the check then ends
    // complete with an empty table.
    for (fs::directory_iterator it(quv, ec), fine; !ec && it != fine; it.increment(ec)) {
        const std::string basso = MinuscoloAscii(it->path().filename().string());
        if (basso.size() > 4 && basso.ends_with(".cna") && it->is_regular_file(ec)) voci.emplace_back(basso, it->path());
    }
    // Directory order is unspecified, so the list is sorted to give a stable, alphabetical result.
    std::sort(voci.begin(), voci.end());
    bool fermato = false;
    for (const auto& [basso, colonneFile] : voci) {
        const std::string nome = basso.substr(0, basso.size() - 4);
        const fs::path sse = TrovaSenzaMaiuscole(quv, nome + ".sse");
        if (!fs::is_regular_file(sse, ec)) continue;  // a column file without its system
        int64_t dichiarate = 0;
        std::array<int16_t, 13> stato{};
        std::array<int64_t, NumCategorie> categorie{};
        try {
            // An empty system file is passed over without a row and without an entry in NonLetti.
            if (!LeggiTestataSalvata(sse, dichiarate, stato)) continue;
            const CoppieSpoglio coppie = CoppieDelSistema(stato, euro);
            LettoreRighe righe(colonneFile);
            if (!righe.Aperto()) throw ErroreLettura(basso, 0, "non si può aprire");
            std::string_view riga;
            int64_t passo = 0;
            // Stops at the declared count or at the end of the file, whichever comes first. The
            // row still shows the declared count.
            for (int64_t n = 1; n <= dichiarate && righe.Prossima(riga); ++n) {
                LettoreTesto in{std::string(riga), basso};
                int k = 0;
                for (int i = 0; i < 5; ++i) k += marche[static_cast<size_t>(std::clamp<int64_t>(in.Intero(INT64_MIN, INT64_MAX), 0, 50))] == 1;
                if (k > 0)
                    for (int j = 0; j < 3; ++j)
                        if (coppie.PerPunti[j] > 0) ++categorie[Categoria(k, j)];
                if (++passo > 1000) {
                    passo = 0;
                    if (prosegui && !prosegui()) {
                        // The break leaves only the column loop: the system still gets its row
                        // with the counts so far, and the test after the row ends the outer loop.
                        fermato = true;
                        break;
                    }
                }
            }
            if (righe.Guasto()) throw ErroreLettura(basso, 0, "errore di lettura");
        } catch (const ErroreLettura&) {
            esito.NonLetti.push_back(nome);
            continue;
        }
        // Each system adds two rows, so the limit is met at 10,002 rows, after 5,001 systems. The
        // last row is then a white separator, and the notice overwrites no system's results.
        if (t.Righe.size() >= MaxRigheVincite) {
            RigaTabella& r = t.Righe.back();
            r[1] = "Troppi";
            r[2] = "sistemi...";
            fermato = true;
            break;
        }
        RigaTabella r;
        r[0] = nome;
        for (int f = 1; f <= NumFasce; ++f) r[f] = ConSegno(categorie[f + 2]);
        r[14] = ConSegno(dichiarate);
        t.Aggiungi(std::move(r));
        t.Intestazione[14] = "Colonne";
        t.Aggiungi(RigaTabella{}, true);
        if (fermato || (prosegui && !prosegui())) {
            fermato = true;
            break;
        }
    }
    esito.Completo = !fermato;
    return esito;
}

double QuotaBarra(int c, int64_t colonne, int64_t totale) {
    constexpr double Piena = 3490;
    if (c < 0 || c >= NumCategorie) return 0;
    if (c <= 6) return totale > 0 ? static_cast<double>(colonne) / static_cast<double>(totale) : 0;
    if (colonne <= 0) return 0;
    // Category 8 ("3+1") gives 1900 / 3490, about 0.54 of the height, however many columns it has;
    // categories 13 to 15 fill the bar.
    constexpr int Fisse[] = {1600, 1900, 2300, 2430, 2790, 3190, 3490, 3490, 3490};
    return Fisse[c - 7] / Piena;
}

namespace {

double ValoreCella(const std::string& s) {
    const char* a = s.data();
    const char* b = a + s.size();
    while (a < b && *a == ' ') ++a;
    int64_t v = 0;
    const bool negativo = a < b && *a == '-';
    if (negativo) ++a;
    // Parsing stops at the first character that is not a digit, so "12abc" counts 12 and a plain
    // name counts 0.
    if (std::from_chars(a, b, v).ec != std::errc()) return 0;
    return negativo ? -static_cast<double>(v) : static_cast<double>(v);
}

}  // namespace

// Sorts row indices, not rows, and moves the texts once at the end. Rows with equal values keep
// their order, and a column outside the table changes nothing.
void OrdinaVincite(TabellaVincite& t, int colonna, bool discendente) {
    if (colonna < 0 || colonna >= ColonneTabella) return;
    std::vector<size_t> ordine(t.Righe.size());
    std::iota(ordine.begin(), ordine.end(), 0);
    auto totali = std::find_if(ordine.begin(), ordine.end(), [&](size_t i) { return t.Righe[i][0] == "Vincite"; });
    std::optional<size_t> riga;
    if (totali != ordine.end()) {
        // The index is copied out before erase, which invalidates the iterator.
        riga = *totali;
        ordine.erase(totali);
    }
    std::stable_sort(ordine.begin(), ordine.end(), [&](size_t a, size_t b) {
        const double x = ValoreCella(t.Righe[a][colonna]), y = ValoreCella(t.Righe[b][colonna]);
        return discendente ? x > y : x < y;
    });
    if (riga) {
        // The totals row, trimmed of blanks, goes last.
        ordine.push_back(*riga);
        for (std::string& s : t.Righe[*riga]) {
            const size_t a = s.find_first_not_of(' ');
            s = a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1);
        }
    }
    TabellaVincite nuova;
    nuova.Intestazione = t.Intestazione;
    // Each index occurs once in `ordine`, so no row is moved twice, and its separator flag travels
    // with it.
    for (size_t i : ordine) nuova.Aggiungi(std::move(t.Righe[i]), t.Separatore[i] != 0);
    t = std::move(nuova);
}
