/*
 * Works out how the wins of a column system spread over the draws of its forecast numbers, and
 * turns the figures into grid rows, a text file and a printed page. A subset index built from the
 * columns in memory is queried for each k-combination, which lands in a class by its best score
 * and the number of columns reaching it. Those classes become rows of seven texts, and both
 * exports take these rows, widening fields where a text needs it. Separately, it counts how often
 * each number occurs over the final columns, reading the store first and the overflow file for the
 * remainder, and sizes chart bars from such counts.
 */
#include "core/analysis/DistribuzioneVincite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/app/Binomiali.h"
#include "core/app/Produttore.h"
#include "core/printing/DideVazer.h"
#include "core/system/FileColonne.h"
#include "core/system/SistemaCorrente.h"

namespace {

// `modello` must consume exactly one double. The point is swapped for a comma after formatting, so
// a width in the pattern counts the separator as one character.
std::string Formato(double valore, const char* modello) {
    char testo[32];
    std::snprintf(testo, sizeof testo, modello, valore);
    std::string s(testo);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// Calls f(numbers) for every k-combination of `base` (ascending, positions
// 0..k-1 of the array) that holds every number of `richiesti`, in
// lexicographic order.  False when f answered false.
template <class F> bool PerOgniCombinazione(const std::vector<int>& base, const std::vector<int>& richiesti, int k, F&& f) {
    const int n = static_cast<int>(base.size());
    // An impossible size makes no calls and still answers true, because false is reserved for a
    // stop asked for by `f`. The fixed arrays limit k to 5.
    if (k < 1 || k > n) return true;
    std::array<int, 5> pos{};
    for (int i = 0; i < k; ++i) pos[static_cast<size_t>(i)] = i;
    std::array<uint8_t, 5> c{};
    for (;;) {
        for (int i = 0; i < k; ++i) c[static_cast<size_t>(i)] = static_cast<uint8_t>(base[static_cast<size_t>(pos[static_cast<size_t>(i)])]);
        bool tiene = true;
        // The filter runs on combinations already generated, so required numbers reduce the calls
        // to `f` but not the enumeration. A required number absent from `base` rejects every
        // combination.
        for (int r : richiesti)
            if (std::find(c.begin(), c.begin() + k, r) == c.begin() + k) {
                tiene = false;
                break;
            }
        if (tiene && !f(c.data())) return false;
        // Finds the rightmost position that can still move, advances it and packs the following
        // ones right behind it. With n = 5 and k = 3, positions 0,3,4 have their last two at the
        // limit, so the next are 1,2,3. When no position can move, the enumeration is complete.
        int i = k - 1;
        while (i >= 0 && pos[static_cast<size_t>(i)] == n - k + i) --i;
        if (i < 0) return true;
        ++pos[static_cast<size_t>(i)];
        for (int j = i + 1; j < k; ++j) pos[static_cast<size_t>(j)] = pos[static_cast<size_t>(j - 1)] + 1;
    }
}

// The leading blank stands where a minus sign would, so signed and unsigned figures line up.
std::string TestoNumero(int64_t v) { return v < 0 ? std::to_string(v) : " " + std::to_string(v); }

// A negative minimum means no value was recorded, and then the maximum stands alone. Otherwise 3
// and 7 give " 3-7", while 4 and 4 give " 4".
std::string Intervallo(int32_t mn, int32_t mx) {
    if (mn < 0 || mn == mx) return TestoNumero(mx);
    return TestoNumero(mn) + "-" + std::to_string(mx);
}

}  // namespace

std::array<int32_t, 51> TabellaCombinazioni(int k) {
    std::array<int32_t, 51> t{};
    if (k < 1 || k > 4) {
        for (int n = 0; n <= 50; ++n) t[static_cast<size_t>(n)] = n <= 5 ? 1 : BinomialiCinque.c[n][5];
        return t;
    }
    for (int n = 0; n <= 50; ++n) t[static_cast<size_t>(n)] = BinomialiCinque.c[n][k];
    return t;
}

std::array<int32_t, 51> TabellaConFisse(int i) {
    std::array<int32_t, 51> t{};
    i = std::clamp(i, 1, 4);
    // The test on n comes first so that n - i cannot become a negative index: the smallest n
    // reaching the table is 6, and i is at most 4. For n = 10 and i = 2 the entry is C(8,3) = 56.
    for (int n = 0; n <= 50; ++n) t[static_cast<size_t>(n)] = n <= 5 ? 1 : BinomialiCinque.c[n - i][5 - i];
    return t;
}

std::vector<int> NumeriPronostico(const SistemaCorrente& s) { return NumeriInGiocoDi(s.StatoNumeri); }

std::vector<int> CapogiochiPronostico(const SistemaCorrente& s) {
    std::vector<int> v;
    for (int n = 1; n <= 50; ++n)
        if (s.StatoNumeri[static_cast<size_t>(n)] == NumeroCapogioco) v.push_back(n);
    return v;
}

// Store rows are numbered from 1. If the store is not allocated the index stays empty, whatever
// the row count says.
SottoinsiemiColonne IndiceColonneInMemoria(const SistemaCorrente& s) {
    SottoinsiemiColonne indice;
    if (s.Colonne.Allocata())
        for (int32_t r = 1; r <= s.NumColonneInMemoria; ++r) indice.Aggiungi(s.Colonne.Riga(r));
    return indice;
}

// The pattern's width of 8 includes the comma, so 1 of 19 reads "005,2632". A total of zero gives
// a zero label instead of a division by zero.
std::string PercentualeBarra(int64_t parte, int64_t totale) {
    if (totale <= 0) return "000,0000";
    return Formato(static_cast<double>(parte) / (static_cast<double>(totale) / 100.0), "%08.4f");
}

std::array<BarraGraficoVincite, 6> BarreGrafico(const GraficoVincite& g, int64_t denominatore) {
    std::array<BarraGraficoVincite, 6> b;
    for (size_t s = 0; s < 6; ++s) {
        // Half of the outcomes give 50 * 0.69 = 34.5 mm, so the bar's top lies at 72.5 - 34.5 = 38
        // mm. Without a denominator the bar is flat on the base line.
        const double altezza =
            denominatore > 0 ? static_cast<double>(g.PerPunti[s]) * MmPerCento / static_cast<double>(denominatore) * 100.0 : 0.0;
        b[s].Altezza = altezza;
        b[s].Alto = BaseGrafico - altezza;
        b[s].Didascalia = PercentualeBarra(g.PerPunti[s], denominatore);
    }
    return b;
}

bool CalcolaDistribuzioneKSu5(const SottoinsiemiColonne& indice, const std::vector<int>& inGioco,
                              const std::vector<int>& capogiochi, int k, DistribuzioneKSu5& r,
                              const Avanzamento& avanzamento) {
    r = DistribuzioneKSu5{};
    r.K = k;
    if (k < 1 || k > 5) return true;
    // This order of insertion is what the index computed further down relies on: five consecutive
    // classes for each best score, from k downwards. Changing one requires changing the other.
    for (int b = k; b >= 1; --b)
        for (int classe = 5; classe >= 1; --classe) {
            ClasseDistribuzione c;
            c.Migliore = b;
            c.Classe = classe;
            r.Classi.push_back(c);
        }
    const size_t richiesti = std::min({capogiochi.size(), static_cast<size_t>(k), size_t{4}});
    const std::vector<int> fisse(capogiochi.begin(), capogiochi.begin() + static_cast<ptrdiff_t>(richiesti));
    const int n = static_cast<int>(inGioco.size());
    const auto m = static_cast<int>(fisse.size());
    // With m numbers fixed, only k - m are chosen among the other n - m: 10 numbers, 2 fixed and k
    // = 4 give C(8,2) = 28. The guard keeps the table from being read when too few numbers remain.
    const int64_t previsti = n - m >= k - m ? BinomialiCinque.c[n - m][k - m] : 0;
    const bool fatto = PerOgniCombinazione(inGioco, fisse, k, [&](const uint8_t* c) {
        // Columns scoring exactly h, not at least h. For k = 2, if 2 columns hold the first
        // number, 3 the second and 1 both, then W(2) = 1 and W(1) = 2 + 3 - 2 * 1 = 3.
        const std::array<int64_t, 6> W = ColonnePerPunti(indice, c, k);
        ++r.Esaminate;
        int b = 0;
        for (int h = k; h >= 1; --h)
            if (W[static_cast<size_t>(h)] >= 1) {
                b = h;
                break;
            }
        if (b == 0) {
            ++r.SenzaVincita;
        } else {
            const int v = static_cast<int>(std::min<int64_t>(W[static_cast<size_t>(b)], 5));
            // For k = 3, a best score of 2 reached by 4 columns gives (3 - 2) * 5 + (5 - 4) = 6,
            // the second class of the second block. Capping v at 5 keeps the index inside the
            // block.
            ClasseDistribuzione& cl = r.Classi[static_cast<size_t>((k - b) * 5 + (5 - v))];
            ++cl.Combinazioni;
            // Scores above b have no columns, so only b and below get a range. A lower score may
            // have a true minimum of 0, which is why the unset mark is negative and tested before
            // the comparison.
            for (int h = b; h >= 1; --h) {
                const auto w = static_cast<int32_t>(W[static_cast<size_t>(h)]);
                int32_t& mn = cl.Min[static_cast<size_t>(h)];
                if (mn < 0 || w < mn) mn = w;
                cl.Max[static_cast<size_t>(h)] = std::max(cl.Max[static_cast<size_t>(h)], w);
            }
        }
        // Reports depend on combinations that passed the filter, the same unit as `previsti`. A
        // false answer travels through the enumeration to the caller and leaves `r` partly filled.
        if (r.Esaminate % PassoAnalisi == 0) return Prosegui(avanzamento, r.Esaminate, previsti);
        return true;
    });
    return fatto;
}

std::string PercentualeDistribuzione(int64_t parte, int64_t totale) {
    if (totale <= 0) return {};
    return Formato(static_cast<double>(parte) / (static_cast<double>(totale) / 100.0), "%06.3f");
}

std::string ParolaNumero(int k) {
    static const char* const parole[] = {"", "Uno", "Due", "Tre", "Quattro", "Cinque"};
    return k >= 1 && k <= 5 ? parole[k] : std::string();
}

const std::array<std::string, 7>& IntestazioneDistribuzione() {
    static const std::array<std::string, 7> t{"Numeri Indovinati", "Cinque", "Quattro", "Tre", "Due", "Uno", "Per%"};
    return t;
}

std::vector<RigaDistribuzione> SezioneDistribuzione(const DistribuzioneKSu5& d) {
    std::vector<RigaDistribuzione> righe;
    const int k = d.K;
    if (k >= 2) righe.push_back({TipoRigaDistribuzione::Separatore, {}});
    RigaDistribuzione chiusura{TipoRigaDistribuzione::DiFare, {}};
    chiusura.Celle[0] = "Di Fare..";
    if (d.Esaminate <= 0) {
        righe.push_back(chiusura);
        return righe;
    }
    std::array<int64_t, 6> totali{};
    for (const ClasseDistribuzione& c : d.Classi) {
        // An empty class still has its minimums at -1 and would add a row without meaning.
        if (c.Combinazioni == 0) continue;
        RigaDistribuzione r{TipoRigaDistribuzione::Classe, {}};
        r.Celle[0] = ParolaNumero(k);
        // Cell 6 - h matches the headings, from five points in cell 1 to one point in cell 5.
        // Cells for scores above the class's best stay empty.
        for (int h = c.Migliore; h >= 1; --h)
            r.Celle[static_cast<size_t>(6 - h)] = Intervallo(c.Min[static_cast<size_t>(h)], c.Max[static_cast<size_t>(h)]);
        r.Celle[6] = PercentualeDistribuzione(c.Combinazioni, d.Esaminate);
        totali[static_cast<size_t>(c.Migliore)] += c.Combinazioni;
        righe.push_back(r);
    }
    if (d.SenzaVincita > 0) {
        RigaDistribuzione r{TipoRigaDistribuzione::SenzaVincita, {}};
        r.Celle[0] = ParolaNumero(k);
        r.Celle[6] = PercentualeDistribuzione(d.SenzaVincita, d.Esaminate);
        righe.push_back(r);
    }
    // The closing row holds shares of combinations by best score, not ranges of columns. Each
    // combination is counted under one best score or as no win, so these shares add up to 100
    // apart from rounding.
    for (int b = k; b >= 1; --b) chiusura.Celle[static_cast<size_t>(6 - b)] = PercentualeDistribuzione(totali[static_cast<size_t>(b)], d.Esaminate);
    chiusura.Celle[6] = PercentualeDistribuzione(d.SenzaVincita, d.Esaminate);
    righe.push_back(chiusura);
    return righe;
}

// The counts are cleared first and filled as columns are read, so any result other than `Completo`
// leaves them partial.
EsitoConteggio ContaNumeriColonne(const SistemaCorrente& s, const std::filesystem::path& cartella,
                                  std::array<int32_t, 51>& conteggi, const Avanzamento& avanzamento) {
    conteggi.fill(0);
    const int64_t finali = s.NumColonneFinali;
    const int64_t inMemoria = std::min<int64_t>(s.NumColonneInMemoria, finali);
    int64_t fatte = 0;
    // Shared by both sources, so `fatte` and the progress reports run on from the store into the
    // file. It answers false only when the callback asks to stop; the range test keeps a stray
    // value from indexing outside the 51 counts.
    auto conta = [&](const uint8_t* c) {
        for (int i = 0; i < 5; ++i)
            if (c[i] >= 1 && c[i] <= 50) ++conteggi[c[i]];
        return ++fatte % PassoAnalisi != 0 || Prosegui(avanzamento, fatte, finali);
    };
    if (s.Colonne.Allocata())
        for (int32_t r = 1; r <= inMemoria; ++r)
            if (!conta(s.Colonne.Riga(r))) return EsitoConteggio::Interrotto;
    // The file is opened only if the store did not cover the final columns. When the store is not
    // allocated, `fatte` is still 0 and the whole number is expected from the file. Lines beyond
    // that number are not read.
    if (fatte < finali) {
        LettoreRighe f(cartella / FileEccedenza);
        if (!f.Aperto()) return EsitoConteggio::Errore;
        std::string_view riga;
        uint8_t c[5];
        while (fatte < finali) {
            if (!f.Prossima(riga) || !LeggiRigaColonna(riga, c)) return EsitoConteggio::Errore;
            if (!conta(c)) return EsitoConteggio::Interrotto;
        }
        if (f.Guasto()) return EsitoConteggio::Errore;
    }
    return EsitoConteggio::Completo;
}

double AltezzaBarraNumero(int64_t conteggio, int64_t colonneFinali) {
    if (colonneFinali <= 0) return 0.0;
    // A number held by 200 of 1000 columns is at 20 percent, a bar of 13.8 mm.
    return static_cast<double>(conteggio) * MmPerCento / static_cast<double>(colonneFinali) * 100.0;
}

namespace {

// A text left-justified in a field of `larghezza` (never cut: the fields are
// made to fit their texts).
std::string Riempi(const std::string& testo, size_t larghezza) {
    std::string s = testo;
    if (s.size() < larghezza) s.resize(larghezza, ' ');
    return s;
}

// Also true for an empty string. Both exports recognise a separator row by applying this to its
// first cell.
bool Vuoto(const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; }

// The fields of the seven columns: each as wide as its own width, or as its
// column's widest text and a blank when that is wider, so that no figure is
// cut ("374517-449879" cut to six reads as another figure).  Separator rows
// (an empty first cell) hold no text.
std::array<size_t, 7> LarghezzeCampi(const std::vector<std::vector<std::string>>& testi, const std::array<size_t, 7>& minime) {
    std::array<size_t, 7> w = minime;
    for (const std::vector<std::string>& r : testi) {
        if (Vuoto(r[0])) continue;
        for (size_t i = 0; i < 7; ++i) w[i] = std::max(w[i], r[i].size() + 1);
    }
    return w;
}

// Built on the first call and kept, so the returned reference stays valid.
const std::string& TitoloVersione() {
    static const std::string t = "QUV-Marbelon   Quintastella   Versione: " + TestoVersione();
    return t;
}

}  // namespace

std::vector<std::vector<std::string>> TestiDistribuzione(const std::vector<RigaDistribuzione>& righe, bool tratteggia) {
    std::vector<std::vector<std::string>> g;
    const auto& t = IntestazioneDistribuzione();
    g.emplace_back(t.begin(), t.end());
    for (const RigaDistribuzione& r : righe) {
        // Both exports in this code pass false, since they look for the empty first cell to draw
        // their own line; dashes in the cells would make separators pass for ordinary rows.
        if (tratteggia && r.Tipo == TipoRigaDistribuzione::Separatore) g.emplace_back(7, "--------");
        else g.emplace_back(r.Celle.begin(), r.Celle.end());
    }
    return g;
}

std::string TestoDistribuzioneVincite(const std::vector<RigaDistribuzione>& righe) {
    std::string s = TitoloVersione() + "\r\n\r\n" + std::string(47, ' ') + "Distribuzione Vincite\r\n \r\n";
    const auto testi = TestiDistribuzione(righe, false);
    std::array<size_t, 7> campi{};
    campi.fill(15);
    campi = LarghezzeCampi(testi, campi);
    size_t larghezza = 0;
    for (size_t w : campi) larghezza += w;
    for (const std::vector<std::string>& r : testi) {
        if (Vuoto(r[0])) {
            // With no field widened this is 7 * 15 + 6 = 111 dashes, and it grows with the fields.
            s += std::string(larghezza + 6, '-');
        } else {
            for (size_t i = 0; i < 7; ++i) s += Riempi(r[i], campi[i]);
        }
        s += "\r\n";
    }
    return s;
}

void RegistraStampaDistribuzione(DideVazer& m, const std::string& nomeSistema, const std::string& data,
                                 const std::vector<RigaDistribuzione>& righe) {
    m.PrintQuality(-4);
    m.ColorMode(1);
    m.PaperSize(9);
    m.Orientation(1);
    m.Anteprima(true);
    m.FontBold(false);
    m.FontName("Courier New");
    m.FontSize(9);
    m.PrintLeft(30, 3, TitoloVersione());
    m.PrintLeft(15, 8, "Nome Sistema = " + nomeSistema);
    m.PrintLeft(15, 11, data);

    // A row: "   |    ", the seven fields, "|"; a field is its cell of six and
    // the blanks after it (7, 8, 9, 9, 9, 9, 3), wider where a text needs it.
    const auto testi = TestiDistribuzione(righe, false);
    const std::array<size_t, 7> campi = LarghezzeCampi(testi, {13, 14, 15, 15, 15, 15, 9});
    // Eight characters of prefix plus the closing bar; the minimum fields add 96, so a line has at
    // least 105 characters. That lower bound keeps the unsigned subtraction of 105 below from
    // wrapping.
    size_t larghezza = 8 + 1;
    for (size_t w : campi) larghezza += w;
    // At 105 characters the title has 39 blanks before it, and half of any extra width is added
    // there. The 22 subtracted for the trailing blanks is the title's own length, so the two must
    // change together.
    const size_t prima = 39 + (larghezza - 105) / 2;
    const std::string titolo = std::string(prima, ' ') + "DISTRIBUZIONE  VINCITE" + std::string(larghezza - prima - 22, ' ');
    const std::string regola = "   " + std::string(larghezza - 3, '-');
    std::string tratteggio = "  ";
    // Groups of four characters, the last without its blank: at 105 there are 26, and 2 + 26 * 4 -
    // 1 = 105. For widths in between, the resize pads with blanks.
    for (size_t i = 0, n = (larghezza - 1) / 4; i < n; ++i) tratteggio += " --" + std::string(i + 1 < n ? 1 : 0, ' ');
    tratteggio.resize(larghezza, ' ');

    // The table takes a smaller font when its lines run past the printable width.
    constexpr float X = 5;
    int16_t punti = 9;
    const float spazio = m.PageWidth() + m.AreaNonStampabileX() - X;
    // The rule has as many characters as a table row, so in a fixed-pitch font its width stands
    // for every line. It must be measured while the 9-point font is set, because the scaling
    // starts from 9.
    const float larga = m.TextWidth(regola);
    if (larga > spazio && larga > 0) {
        // A first estimate by proportion: 210 wide in a space of 195 gives 9 * 195 / 210 = 8.36,
        // so 8 points. Widths need not scale exactly, so the loop measures again and steps down,
        // stopping at 5 points.
        punti = static_cast<int16_t>(std::max(5.0f, std::floor(9.0f * spazio / larga)));
        m.FontSize(punti);
        while (punti > 5 && m.TextWidth(regola) > spazio) m.FontSize(--punti);
    }

    m.PrintLeft(X, 14, titolo);
    m.PrintLeft(X, 17, regola);
    float y = 16;
    for (const std::vector<std::string>& r : testi) {
        // Advancing before printing puts the headings at 18.8, just below the upper rule at 17.
        // Separators take a full step too, and the closing rule goes one step after the last row.
        y += 2.8f;
        if (Vuoto(r[0])) {
            m.PrintLeft(X, y, tratteggio);
            continue;
        }
        std::string riga = "   |    ";
        for (size_t i = 0; i < 7; ++i) riga += Riempi(r[i], campi[i]);
        m.PrintLeft(X, y, riga + "|");
    }
    m.PrintLeft(X, y + 2.8f, regola);
}
