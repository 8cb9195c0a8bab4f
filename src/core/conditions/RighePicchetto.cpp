/*
 * Carries the rows of the condition between the grid text of its editor, the condition tables and
 * the row-set files. Ranges and levels are kept in the tables, while sets and weight-table numbers
 * come from the grid text through PrendiRighe, the last step of both AggiornaTabellePicchetto and
 * a successful VerificaColonnePicchetto. Rows count from 1 in the grid, ranges, levels and sets,
 * but PicchettoRiga counts from 0, hence the r - 1. The 20 range values of a row are four planes
 * of five lines: admitted Min 0..4, admitted Max 5..9, recovery Min 10..14, recovery Max 15..19.
 */
#include "core/conditions/RighePicchetto.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/app/TestoFile.h"

namespace {

// The numeric value of the two characters at 0-based `i` (blanks ignored,
// nothing or no number = 0), as the row reader takes them.
int ValoreCoppia(const std::string& t, size_t i) {
    int v = 0;
    bool cifre = false;
    for (size_t k = i; k < i + 2 && k < t.size(); ++k) {
        const char c = t[k];
        // A blank is skipped instead of ending the number, so "3 " and " 3" both give 3; any other
        // character that is no digit ends it, so "1x" gives 1.
        if (c == ' ') continue;
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
        cifre = true;
    }
    return cifre ? v : 0;
}

void AzzeraIntervalliELivelli(TabelleCondizioni& t, int r) {
    t.IntervalliPicchetto[r].fill(0);
    t.LivelliPicchetto[r].fill(0);
}

// Step 3 of both conversions: sets and tables of rows 1..n from the grid.
void PrendiRighe(TabelleCondizioni& t, const GrigliaRighePicchetto& g, int n) {
    // Clearing first leaves the rows beyond n without a set or weight table. Ranges and levels are
    // not touched here: the callers clear those of the empty row before this step.
    t.PicchettoRiga.fill(0);
    for (auto& r : t.NumeriRighePicchetto) r.fill(0);
    for (int r = 1; r <= n; ++r) {
        t.PicchettoRiga[r - 1] = PicchettoDaTesto(g.Misura[r]);
        t.NumeriRighePicchetto[r] = LeggiTestoRigaPicchetto(g.Numeri[r]);
    }
    t.NumRighePicchetto = n;
}

// A minus sign takes the place of the leading blank: 7 gives " 7", -7 gives "-7".
std::string ConBlank(int64_t v) { return (v < 0 ? "" : " ") + std::to_string(v); }

// A number of the caption: a leading blank (or the sign), a point, no trailing zeros.
std::string NumeroDidascalia(int64_t centesimi) {
    const std::string t = TestoDecimale(static_cast<double>(centesimi) / 100.0);
    return t[0] == '-' ? t : " " + t;
}

}  // namespace

std::string TestoRigaPicchetto(const RigaNumeri& insieme) {
    std::string t;
    // A number with its blanks takes five characters for 1..9 and four for 10..50.
    // LeggiTestoRigaPicchetto advances by the same widths, so the two must change together.
    for (int n = 1; n <= 50; ++n)
        if (insieme[n] == 1) t += std::to_string(n) + (n <= 9 ? "    " : "  ");
    return t.empty() ? t : " " + t;
}

RigaNumeri LeggiTestoRigaPicchetto(const std::string& testo) {
    RigaNumeri r{};
    // p is 1-based as in the grid's text: the first pair starts at character 2.
    for (size_t p = 2; p - 1 <= testo.size();) {
        // With " 3    12  ", p = 2 reads "3 " as 3 and moves to 7; there "12" is read and p
        // becomes 11, just past the text, where the pair is worth 0 and the loop ends.
        const int v = ValoreCoppia(testo, p - 1);
        if (v == 0) break;
        // The step depends on the value read, not on its being in range: 73 sets nothing but still
        // advances by 4, so the numbers after it are found.
        p += v > 9 ? 4 : 5;
        if (v >= 1 && v <= 50) r[v] = 1;
    }
    return r;
}

// Looks at index 1, the place where LeggiTestoRigaPicchetto reads its first pair, so a row is
// empty here exactly when the reader would stop at once.
bool RigaPicchettoVuota(const std::string& testo) { return ValoreCoppia(testo, 1) == 0; }

int AltezzaRigaPicchetto(int numeri) { return numeri <= 16 ? 230 : numeri <= 32 ? 420 : 630; }

std::string TestoMisuraPicchetto(int picchetto) { return picchetto == 0 ? "Somma" : " " + std::to_string(picchetto); }

uint8_t PicchettoDaTesto(const std::string& testo) {
    const size_t a = testo.find_first_not_of(' ');
    // "Somma", a blank text and a text starting with a minus sign all end here as 0, the plain
    // sum.
    if (a == std::string::npos || testo[a] < '0' || testo[a] > '9') return 0;
    const double v = std::atof(testo.c_str() + a);
    // In the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4. The
    // cap at 10 comes before the cast, so a large typed value cannot wrap around in the uint8_t.
    const double r = std::nearbyint(v);
    return r <= 0 ? 0 : static_cast<uint8_t>(std::min(r, 10.0));
}

bool RigaHaIntervalli(const TabelleCondizioni& t, int r) {
    for (int32_t v : t.IntervalliPicchetto[r])
        if (v > 0) return true;
    return false;
}

void AggiornaTabellePicchetto(TabelleCondizioni& t, const GrigliaRighePicchetto& g) {
    // This must run before the count below: with its ranges cleared, the first row without text
    // also stops the count. If row 3 has no text, at most rows 1 and 2 stay in force, even when
    // row 3 still had ranges.
    for (int r = 1; r <= MaxRighePicchetto; ++r)
        if (g.Numeri[r].empty()) {
            AzzeraIntervalliELivelli(t, r);
            break;
        }
    int n = MaxRighePicchetto;
    for (int r = 1; r <= MaxRighePicchetto; ++r)
        if (!RigaHaIntervalli(t, r)) {
            n = r - 1;
            break;
        }
    PrendiRighe(t, g, n);
}

std::optional<int> ControllaIntervalliPicchetto(const TabelleCondizioni& t) {
    // The clamp keeps the row index inside the tables whatever count they hold.
    const int n = std::clamp(t.NumRighePicchetto, 0, MaxRighePicchetto);
    for (int r = 1; r <= n; ++r)
        for (int k = 0; k < 5; ++k) {
            // A Max of 0 means a range not in use, so a Min alone passes: Min 500 with Max 0 is
            // accepted here but refused by VerificaColonnePicchetto.
            const auto& i = t.IntervalliPicchetto[r];
            if ((i[5 + k] > 0 && i[5 + k] < i[k]) || (i[15 + k] > 0 && i[15 + k] < i[10 + k])) return r;
        }
    return std::nullopt;
}

Casella CasellaErroreIntervalli() {
    return {IconaCasella::Nessuna, PulsantiCasella::Ok, "Errore:",
            "Errore di intervalli..\nErrore di inserimento somma ammessa\nil valore Minimo è superiore a quello Massimo\n"};
}

// Stops at the first fault, in row order, so the user corrects one thing at a time. Sets and
// weight tables are taken from the grid only on success, but the clearing of the first empty row
// and of levels without a recovery range stays in the tables even when false is returned. Both
// callbacks may be empty.
bool VerificaColonnePicchetto(TabelleCondizioni& t, const GrigliaRighePicchetto& g, Domande& d,
                              const std::function<void(int)>& seleziona,
                              const std::function<void(int, int)>& fuocoLivello) {
    auto scegli = [&](int r) {
        if (seleziona) seleziona(r);
    };
    int vuota = 0;
    for (int j = 1; j <= MaxRighePicchetto; ++j) {
        if (RigaPicchettoVuota(g.Numeri[j])) {
            AzzeraIntervalliELivelli(t, j);
            vuota = j;
            break;
        }
        auto& i = t.IntervalliPicchetto[j];
        // Plain comparison, with no exception for a Max of 0, so a Min alone is a fault too. Line
        // k of the message is 1-based while the planes start at 0: for k = 1 the pairs are 0 with
        // 5 and 10 with 15.
        for (int k = 1; k <= 5; ++k)
            if (i[k - 1] > i[k + 4] || i[k + 9] > i[k + 14]) {
                scegli(j);
                d.MostraCasella({IconaCasella::Nessuna, PulsantiCasella::Ok, "Il valore Max. è Minore del valore Min:",
                                 "Nella colonna N° " + std::to_string(k) +
                                     "\nIl valore Min. è superiore a quello Max.\nIl valore Max deve essere superiore o "
                                     "uguale a quello Min.\n"});
                return false;
            }
        for (int k = 1; k <= 5; ++k) {
            // A level has a meaning only beside a recovery range; without one it is reset so that
            // no stale level stays in the row.
            if (i[k + 9] == 0 && i[k + 14] == 0) {
                t.LivelliPicchetto[j][k] = 0;
            } else if (t.LivelliPicchetto[j][k] == 0) {
                scegli(j);
                if (fuocoLivello) fuocoLivello(j, k);
                const int r = d.MostraCasella(
                    {IconaCasella::Critica, PulsantiCasella::SiNo, "inserito Recupero Senza Livello:",
                     "Si è inserito un recupero (Casella Rossa), ma si è\ndimenticato di inserire un livello, se non "
                     "si inserisce un\nlivello la condizione verrà processata come se fosse stata\n inserita "
                     "normalmente (di Colore blu). Inserire il Livello?"});
                // "Sì" refuses the closing, with the focus already on the level to fill in. Any
                // other answer keeps the level at 0 and goes on to the next line.
                if (r == RispostaSi) return false;
            }
        }
        // A Min above 0 without its Max was stopped by the first loop, so what is caught here is a
        // row that has a set but no Max above 0 in either kind of range.
        bool massimo = false;
        for (int k = 1; k <= 5; ++k) massimo = massimo || i[k + 4] > 0 || i[k + 14] > 0;
        if (!massimo) {
            scegli(j);
            const std::string n = std::to_string(j);
            d.MostraCasella({IconaCasella::Nessuna, PulsantiCasella::Ok, "Punti mancanti:",
                             "Nella colonna N° " + n +
                                 "\nNon è inserito alcun valore. O è inserito solo il valore Min.\nBisogna inserire la "
                                 "somma ammessa da voler\nconseguire nella colonna filtro N° " +
                                 n});
            return false;
        }
    }
    // The rows in use must be contiguous. The scan above stopped at the first empty row, so any
    // set found below it marks a gap, and the empty row is the one selected.
    if (vuota != 0)
        for (int i = vuota + 1; i <= MaxRighePicchetto; ++i)
            if (!RigaPicchettoVuota(g.Numeri[i])) {
                scegli(vuota);
                d.MostraCasella({IconaCasella::Nessuna, PulsantiCasella::Ok, "tra una colonna filtro e l'altra:",
                                 "Nella colonna N° " + std::to_string(i) +
                                     "\nNon è inserito nessuna colonna filtro.\nNon si devono lasciare spazi vuoti " +
                                     std::to_string(vuota)});
                return false;
            }
    // When no row is empty all 50 are taken; when row 1 is empty the count becomes 0 and the check
    // still succeeds.
    PrendiRighe(t, g, vuota == 0 ? MaxRighePicchetto : vuota - 1);
    return true;
}

void EliminaRighePicchettoTabelle(TabelleCondizioni& t, int alto, int basso) {
    alto = std::clamp(alto, 1, MaxRighePicchetto);
    basso = std::clamp(basso, alto, MaxRighePicchetto);
    const int n = basso - alto + 1;
    // Going upwards, each source row is read before it is overwritten. Deleting rows 3..4 gives n
    // = 2: row 5 moves to 3, and so on to row 50, which moves to 48; rows 49 and 50 are then
    // cleared. NumRighePicchetto is not changed here.
    for (int i = alto; i + n <= MaxRighePicchetto; ++i) {
        t.IntervalliPicchetto[i] = t.IntervalliPicchetto[i + n];
        t.LivelliPicchetto[i] = t.LivelliPicchetto[i + n];
        t.PicchettoRiga[i - 1] = t.PicchettoRiga[i + n - 1];
    }
    // The rows left free at the end hold nothing of the rows that moved up.
    for (int i = std::max(alto, MaxRighePicchetto - n + 1); i <= MaxRighePicchetto; ++i) {
        AzzeraIntervalliELivelli(t, i);
        t.PicchettoRiga[i - 1] = 0;
    }
}

Messaggio MessaggioEliminaRighe(int alto, int basso) {
    Messaggio m;
    m.Modo = ModoAvvisoSiNo;
    m.Titolo = "Elimina Colonne:";
    m.Righe[1] = alto == basso ? "Eliminare la colonne N°= " + ConBlank(basso)
                               : "Eliminare le colonne dalla= " + ConBlank(alto) + " Alla= " + ConBlank(basso);
    m.FuocoSulRifiuto = true;
    return m;
}

std::string TestoSommaAmmessa(const RigaNumeri& insieme, int picchetto, const TabellePicchetti& valori) {
    int64_t minimo = 0, massimo = 0;
    // Any number outside 1..10 is taken as the plain sum.
    if (picchetto >= 1 && picchetto <= 10) {
        // All 50 slots are sorted together, those outside the set holding 0, and the five lowest
        // and five highest are added.
        std::array<int64_t, 50> v{};
        for (int n = 1; n <= 50; ++n) v[n - 1] = insieme[n] == 1 ? valori[picchetto][n] : 0;
        std::sort(v.begin(), v.end());
        for (int k = 0; k < 5; ++k) {
            minimo += v[k];
            massimo += v[49 - k];
        }
    } else {
        // Collected in ascending order, so no sort is needed, and in hundredths like the amount
        // the caption prints. With the whole set 1..50 the ends give 1+2+3+4+5 = 15 and
        // 46+47+48+49+50 = 240; with fewer than five numbers both sums add the whole set.
        std::vector<int64_t> scelti;
        for (int n = 1; n <= 50; ++n)
            if (insieme[n] == 1) scelti.push_back(100 * n);
        const size_t k = std::min<size_t>(5, scelti.size());
        for (size_t i = 0; i < k; ++i) {
            minimo += scelti[i];
            massimo += scelti[scelti.size() - 1 - i];
        }
    }
    return " Somma Ammessa:    Min = " + NumeroDidascalia(minimo) + "    Max = " + NumeroDidascalia(massimo);
}

// ------------------------------------------------------------ row-set files

InsiemeRighePicchetto RighePicchettoDaTabelle(const TabelleCondizioni& t, uint8_t attiva) {
    InsiemeRighePicchetto s;
    s.Attiva = attiva;
    const int n = std::clamp(t.NumRighePicchetto, 0, MaxRighePicchetto);
    for (int r = 1; r <= n; ++r)
        s.Righe.push_back({t.IntervalliPicchetto[r], t.LivelliPicchetto[r], t.NumeriRighePicchetto[r], t.PicchettoRiga[r - 1]});
    return s;
}

// The file is laid out by section, not row after row: first 25 lines of ranges and levels for each
// row, then 50 set flags for each row, then one weight-table number for each row. That makes 76
// lines a row, so two rows take 1 + 152 = 153 lines. LeggiRighePicchetto reads in this same order.
std::string TestoRighePicchetto(const InsiemeRighePicchetto& s) {
    ScrittoreTesto w;
    // The first number fills a print zone of 14 columns.
    std::string prima = " " + std::to_string(s.Righe.size()) + " ";
    prima.resize(std::max<size_t>(prima.size(), 14), ' ');
    w.Grezzo(prima).Numero(s.Attiva).FineRiga();
    for (const RigaPicchettoFile& r : s.Righe)
        for (int k = 1; k <= 5; ++k) {
            w.Numero(r.Intervalli[k - 1]).FineRiga();
            w.Numero(r.Intervalli[k + 4]).FineRiga();
            w.Numero(r.Intervalli[k + 9]).FineRiga();
            w.Numero(r.Intervalli[k + 14]).FineRiga();
            w.Numero(r.Livelli[k]).FineRiga();
        }
    for (const RigaPicchettoFile& r : s.Righe)
        for (int n = 1; n <= 50; ++n) w.Numero(r.Numeri[n]).FineRiga();
    for (const RigaPicchettoFile& r : s.Righe) w.Numero(r.Picchetto).FineRiga();
    return w.Byte();
}

InsiemeRighePicchetto LeggiRighePicchetto(const std::filesystem::path& file) {
    LettoreTesto l = LettoreTesto::DaFile(file);
    InsiemeRighePicchetto s;
    // The count is checked against 50 before it sizes the vector, and it decides how many values
    // each later section must hold.
    const auto n = static_cast<size_t>(l.Intero(0, MaxRighePicchetto));
    s.Attiva = static_cast<uint8_t>(l.Intero(0, 1));
    s.Righe.resize(n);
    constexpr int64_t MaxLimite = std::numeric_limits<int32_t>::max();
    for (RigaPicchettoFile& r : s.Righe)
        for (int k = 1; k <= 5; ++k) {
            r.Intervalli[k - 1] = static_cast<int32_t>(l.Intero(0, MaxLimite));
            r.Intervalli[k + 4] = static_cast<int32_t>(l.Intero(0, MaxLimite));
            r.Intervalli[k + 9] = static_cast<int32_t>(l.Intero(0, MaxLimite));
            r.Intervalli[k + 14] = static_cast<int32_t>(l.Intero(0, MaxLimite));
            r.Livelli[k] = static_cast<uint8_t>(l.Intero(0, NumLivelli));
        }
    for (RigaPicchettoFile& r : s.Righe)
        for (int x = 1; x <= 50; ++x) r.Numeri[x] = static_cast<uint8_t>(l.Intero(0, 1));
    for (RigaPicchettoFile& r : s.Righe) r.Picchetto = static_cast<uint8_t>(l.Intero(0, 10));
    // Values left after the last section mean that the count and the content disagree, so the file
    // is refused rather than read in part.
    if (!l.Fine()) l.Errore("dati oltre l'ultima riga");
    return s;
}

bool AccodaRighePicchetto(TabelleCondizioni& t, const InsiemeRighePicchetto& s) {
    const int a = std::clamp(t.NumRighePicchetto, 0, MaxRighePicchetto);
    // Tested before the first write, so a refusal leaves the tables as they were: 48 rows in force
    // plus 3 from a file are refused, plus 2 are accepted.
    if (a + static_cast<int>(s.Righe.size()) > MaxRighePicchetto) return false;
    int r = a;
    for (const RigaPicchettoFile& x : s.Righe) {
        ++r;
        t.IntervalliPicchetto[r] = x.Intervalli;
        t.LivelliPicchetto[r] = x.Livelli;
        t.NumeriRighePicchetto[r] = x.Numeri;
        t.PicchettoRiga[r - 1] = x.Picchetto;
    }
    t.NumRighePicchetto = r;
    t.CondAttiva[CondSommaPicchetto] = s.Attiva;
    return true;
}

void RipristinaRighePicchetto(TabelleCondizioni& t, const InsiemeRighePicchetto& s) {
    t.PicchettoRiga.fill(0);
    for (auto& r : t.NumeriRighePicchetto) r.fill(0);
    for (auto& r : t.IntervalliPicchetto) r.fill(0);
    for (auto& r : t.LivelliPicchetto) r.fill(0);
    // With the count at 0 the append starts at row 1 and has all 50 rows available.
    t.NumRighePicchetto = 0;
    AccodaRighePicchetto(t, s);
}

bool NomeRighePicchettoRiservato(const std::string& nome) {
    std::string n = MinuscoloAscii(nome);
    // Outer blanks and ASCII case are ignored, so " Picchetto " is reserved too; a name of blanks
    // only becomes "" and matches neither.
    const size_t a = n.find_first_not_of(' ');
    n = a == std::string::npos ? "" : n.substr(a, n.find_last_not_of(' ') - a + 1);
    return n == "picchetto" || n == "salvpicchetto";
}
