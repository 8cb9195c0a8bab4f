/*
 * Runs the operators that combine or filter two systems of five-number columns, and compares the
 * files they write with slow models working on plain lists. A test writes systems "uno" and "due"
 * to a temporary folder, fills the shared SceltaOperazione, calls Esegui and reads "terzo" back.
 * Random runs check agreement with the models, while the fixed cases pin down the forecast lines,
 * messages, memory limit and cancelling. The choices stay in the fixture between calls, so a test
 * resets those that matter to its next operator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "core/program/ProcedureFileSistema.h"
#include "core/program/ProcedureSistema.h"
#include "core/program/Programma.h"
#include "core/system/FileSistema.h"
#include "core/system/OperazioniColonne.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/SistemiProva.h"

namespace fs = std::filesystem;

namespace {

// --- The operators as their descriptions read: lists of texts and scans ---

struct Letterale {
    // Expected rows in the order the operator must write them, since the results are compared as
    // sequences and not as sets.
    std::vector<std::string> righe;
    int64_t eliminate = 0;
};

bool Trova(const std::vector<std::string>& lista, const std::string& t) {
    for (const auto& e : lista)
        if (e == t) return true;
    return false;
}

// Models compare columns as text, so both sides must go through the same formatter or equal
// columns would look different.
std::vector<std::string> Testi(const std::vector<ColonnaProva>& colonne) {
    std::vector<std::string> t;
    for (const auto& c : colonne) t.push_back(TestoColonnaProva(c));
    return t;
}

// Models the four set operators and the removal of duplicates. Except when removing duplicates,
// repeated columns within one system are kept as often as they occur.
Letterale InsiemiLetterale(const std::string& op, const std::vector<ColonnaProva>& uno, const std::vector<ColonnaProva>& due) {
    Letterale r;
    const auto t1 = Testi(uno), t2 = Testi(due);
    if (op == "Elimina colonne uguali") {
        std::vector<std::string> lista = t1;
        for (size_t m = 0; m < lista.size(); ++m) {
            // An empty text marks a copy already dropped. Skipping it keeps empty entries from
            // matching each other and being counted again.
            if (lista[m].empty()) continue;
            for (size_t n = m + 1; n < lista.size(); ++n)
                if (lista[n] == lista[m]) lista[n].clear(), ++r.eliminate;
        }
        for (const auto& e : lista)
            if (!e.empty()) r.righe.push_back(e);
        return r;
    }
    for (const auto& t : t1) {
        const bool trovata = Trova(t2, t);
        // AND keeps the columns of system 1 found in system 2; OR, XOR and Sottrazione keep those
        // not found. The single comparison covers both cases.
        if (trovata == (op == "AND")) r.righe.push_back(t);
        else ++r.eliminate;
    }
    // OR drops the shared columns from system 1 and then appends system 2 whole, so a shared
    // column appears in system 2's place.
    if (op == "OR") r.righe.insert(r.righe.end(), t2.begin(), t2.end());
    // The second pass mirrors the first. A column present in both systems is therefore counted as
    // eliminated twice, once for each side.
    if (op == "XOR")
        for (const auto& t : t2) {
            if (!Trova(t1, t)) r.righe.push_back(t);
            else ++r.eliminate;
        }
    return r;
}

int Condivisi(const ColonnaProva& a, const ColonnaProva& b) {
    int n = 0;
    // The comparison adds 1 or 0, so a number of a counts once however often b holds it.
    for (uint8_t x : a) n += std::count(b.begin(), b.end(), x) > 0;
    return n;
}

// Greedy reduction of system 2: a column is dropped when it shares more than soglia numbers with a
// column of system 1 or with one already kept. The result depends on the order of system 2, and
// system 1 is only a reference that is never written. With soglia 3, a column sharing four numbers
// goes and one sharing three stays.
Letterale CoperturaLetterale(int soglia, const std::vector<ColonnaProva>& uno, const std::vector<ColonnaProva>& due) {
    Letterale r;
    std::vector<ColonnaProva> voci = uno;
    for (const auto& c : due) {
        bool tolta = false;
        for (const auto& v : voci)
            if (Condivisi(v, c) > soglia) {
                tolta = true;
                break;
            }
        if (tolta) ++r.eliminate;
        else voci.push_back(c), r.righe.push_back(TestoColonnaProva(c));
    }
    return r;
}

// Points and run of a compared column s against c, by the position scan.
std::pair<int, int> PuntiLetterali(const ColonnaProva& s, const ColonnaProva& c, bool differenziata) {
    // Run 0 fits the plain case, because the default list of runs for each points count begins
    // with 0.
    if (!differenziata) return {Condivisi(s, c), 0};
    int run = 0, r = 0, l = 0;
    for (int p = 0; p < 5; ++p) {
        bool fine = false;
        // The scan moves along both columns at once and relies on them being ascending. A match
        // advances p inside the loop, so the next number is sought from the following q; a miss
        // resets the run. A run means neighbouring positions in both columns, not consecutive
        // values. With s = 1 3 5 7 9 and c = 1 2 3 4 5, the 2 and the 4 break the run, giving 3
        // points and a longest run of 1.
        for (int q = 0; q < 5; ++q) {
            if (s[p] == c[q]) {
                ++run, ++l, r = std::max(r, run);
                // Once the last number of s has matched, the scan has to stop, or advancing p
                // would read past the column.
                if (p == 4) {
                    fine = true;
                    break;
                }
                ++p;
            } else {
                run = 0;
            }
        }
        if (fine) break;
    }
    return {l, r};
}

// Reads a text box as a number: leading spaces are skipped, reading stops at the first non-digit,
// and an empty box gives 0. So " 7" is 7.
int64_t Val(const std::string& t) {
    int64_t v = 0;
    size_t i = t.find_first_not_of(' ');
    for (; i < t.size() && isdigit(static_cast<unsigned char>(t[i])); ++i) v = v * 10 + (t[i] - '0');
    return v;
}

// Keeps a column of system 1 when, for each points count from 0 to 5, the number of compared
// columns reaching it lies within that count's limits. Consecutivita lists the run lengths
// accepted for each points count; a pair whose run is not listed is not counted at all.
Letterale ConfrontaLetterale(const SceltaOperazione& s, const std::vector<ColonnaProva>& uno, const std::vector<ColonnaProva>& due) {
    Letterale r;
    bool differenziata = false;
    bool ammessa[6][6] = {};
    for (int m = 0; m <= 5; ++m) {
        const std::string& t = s.Consecutivita[m];
        for (int i = 1; i <= m + 1; ++i) {
            // A missing or non-digit position reads as 0. The list for m is the default only if it
            // starts with 0, 1 and so on up to m; for m = 2 that is "012".
            const int v = size_t(i) <= t.size() && isdigit(static_cast<unsigned char>(t[i - 1])) ? t[i - 1] - '0' : 0;
            // One list that departs from its default switches all the comparisons to the position
            // scan.
            if (v != i - 1) differenziata = true;
        }
        for (char ch : t) ammessa[m][isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : 0] = true;
    }
    std::vector<ColonnaProva> confrontate;
    // Rows count from 1 and both ends are included, so a start of 0 selects the same rows as a
    // start of 1.
    for (size_t m = 1; m <= due.size(); ++m)
        if (int64_t(m) >= Val(s.IntervalloDa) && int64_t(m) <= Val(s.IntervalloA)) confrontate.push_back(due[m - 1]);
    for (const auto& c : uno) {
        int64_t conteggio[6] = {};
        for (const auto& k : confrontate) {
            const auto [l, run] = PuntiLetterali(k, c, differenziata);
            if (ammessa[l][run]) ++conteggio[l];
        }
        bool passa = true;
        // Both limits are inclusive, and a lower limit above the upper one lets no column through.
        for (int p = 0; p <= 5 && passa; ++p) passa = conteggio[p] >= Val(s.PuntiDa[p]) && conteggio[p] <= Val(s.PuntiA[p]);
        if (passa) r.righe.push_back(TestoColonnaProva(c));
        else ++r.eliminate;
    }
    return r;
}

// Applies the five pairs in order to the columns of the range and writes the others unchanged.
// nonModificate counts columns with at least one blocked pair, even if another pair did change
// them.
Letterale SostituzioneLetterale(const SceltaOperazione& s, const std::vector<ColonnaProva>& uno, int64_t& nonModificate) {
    Letterale r;
    nonModificate = 0;
    for (size_t m = 1; m <= uno.size(); ++m) {
        ColonnaProva c = uno[m - 1];
        if (int64_t(m) >= Val(s.SostituisciDa) && int64_t(m) <= Val(s.SostituisciA)) {
            bool ferma = false;
            for (int k = 0; k < 5; ++k) {
                const int a = int(Val(s.Vecchi[k])), b = int(Val(s.Nuovi[k]));
                // An unused pair reads as 0 and is skipped.
                if (a == 0) continue;
                for (int i = 0; i < 5; ++i) {
                    if (c[i] != a) continue;
                    // A new number already in the column would appear twice, so the pair is
                    // blocked. This also covers a number replaced by itself.
                    if (std::count(c.begin(), c.end(), b)) ferma = true;
                    else c[i] = uint8_t(b);
                    break;
                }
                // Sorting after each pair restores the ascending order before the next pair and
                // before the row is written.
                for (int x = 0; x < 4; ++x) {
                    int minimo = x;
                    for (int y = x + 1; y < 5; ++y)
                        if (c[y] < c[minimo]) minimo = y;
                    std::swap(c[x], c[minimo]);
                }
            }
            nonModificate += ferma;
        }
        r.righe.push_back(TestoColonnaProva(c));
    }
    return r;
}

// Draws random positions until too many draws in a row hit an entry already taken. The generator
// is passed by value, so the model replays a sequence from its seed without disturbing the
// caller's. It needs at least one row.
std::vector<std::string> MescolaLetterale(const std::vector<std::string>& righe, std::mt19937 g) {
    std::vector<std::string> lista = righe, uscita;
    const int64_t n = int64_t(lista.size());
    int64_t mancati = 0;
    for (;;) {
        const double r = g() / 4294967296.0;
        // The quotient is at least 0 and below 1, so x runs from 1 to n.
        const int64_t x = int64_t(r * n + 1);
        if (!lista[x - 1].empty()) {
            mancati = 0;
            uscita.push_back(lista[x - 1]);
            lista[x - 1].clear();
        } else if ((mancati += n) > 5000000) {
            // Each miss adds n and a hit resets the sum. With 20 rows, 250000 misses make exactly
            // 5000000 and the next one ends the drawing. The loop also ends this way when nothing
            // is left to draw.
            break;
        }
    }
    // Rows that were never drawn follow in their original order, so no row is lost.
    for (const auto& e : lista)
        if (!e.empty()) uscita.push_back(e);
    return uscita;
}

// --- Fixture ---

struct Ambiente {
    CartellaProva c;
    // Built after the folder, whose path it needs.
    Programma p{c.Percorso(), 100};
    DomandeProva d;
    SceltaOperazione s;
    Ambiente() {
        // Room for 100 columns, the limit that the memory test steps over by one.
        p.Sistema.Colonne.Alloca(100);
        s.SistemaUno = "uno";
        s.SistemaDue = "due";
        s.Destinazione = "terzo";
        for (int i = 0; i <= 5; ++i) {
            s.PuntiDa[i] = "0";
            s.Consecutivita[i] = CorreggiConsecutivita("", i);
        }
    }
    // The boxes the window fills when system 2 is chosen for "Confronta Colonne".
    void Predefiniti(int64_t n2) {
        // No points count can be reached by more columns than system 2 has, so with these limits
        // every column passes.
        for (auto& t : s.PuntiA) t = std::to_string(n2);
        s.IntervalloDa = "0";
        s.IntervalloA = std::to_string(n2);
    }
    // Only the operator is set here; every other choice keeps its value from the previous call.
    EsitoOperazione Esegui(const std::string& op, const Avanzamento& a = {}) {
        s.Operatore = op;
        return EseguiOperazione(p, d, s, a);
    }
    std::vector<std::string> Risultato() const { return RigheProva(c, "quv/terzo.cna"); }
};

}  // namespace

TEST(OperazioniColonne, OgniOperatoreComeLaDescrizione) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 g(46);
    for (int prova = 0; prova < 8; ++prova) {
        Ambiente a;
        // Up to 29 columns, possibly none, are drawn from a small pool of numbers. That makes
        // shared columns and high points frequent; with 7 numbers only 21 different columns exist.
        const auto uno = ColonneCasuali(g, int(g() % 30), 7 + int(g() % 3));
        const auto due = ColonneCasuali(g, int(g() % 30), 7 + int(g() % 3));
        ScriviSistemaProva(a.c, "uno", uno);
        ScriviSistemaProva(a.c, "due", due);
        auto verifica = [&](const std::string& op, const Letterale& atteso) {
            const EsitoOperazione e = a.Esegui(op);
            // A failed ASSERT leaves only the lambda, so the remaining operators are still tried.
            ASSERT_EQ(e.Fine, FineOperazione::Completata) << op;
            EXPECT_EQ(a.Risultato(), atteso.righe) << op;
            EXPECT_EQ(e.Conteggi.Risultato, int64_t(atteso.righe.size())) << op;
            EXPECT_EQ(e.Conteggi.Eliminate, atteso.eliminate) << op;
        };
        for (const char* op : {"OR", "AND", "XOR", "Sottrazione", "Elimina colonne uguali"})
            verifica(op, InsiemiLetterale(op, uno, due));
        // N.1 uses threshold 4 and drops only identical columns; N.4 uses threshold 1 and drops a
        // column at two shared numbers.
        for (int k = 1; k <= 4; ++k) verifica("Copertura N." + std::to_string(k), CoperturaLetterale(5 - k, uno, due));

        // Points with the window's defaults, then random limits, ranges and runs.
        a.Predefiniti(int64_t(due.size()));
        verifica("Confronta Colonne", ConfrontaLetterale(a.s, uno, due));
        for (int giro = 0; giro < 4; ++giro) {
            for (int p = 0; p <= 5; ++p) {
                a.s.PuntiDa[p] = std::to_string(g() % 3);
                a.s.PuntiA[p] = std::to_string(g() % 12);
                std::string cifre;
                for (int r = 0; r <= 5; ++r)
                    if (g() % 3) cifre += char('0' + r);
                // Odd rounds restore the default run lists and so test plain counting; even rounds
                // pick random digits, which nearly always brings in the position scan.
                a.s.Consecutivita[p] = giro % 2 ? CorreggiConsecutivita("", p) : cifre;
            }
            // The start can lie beyond the end and the end beyond the last column, so empty and
            // overlong ranges are covered too.
            a.s.IntervalloDa = std::to_string(g() % 5);
            a.s.IntervalloA = std::to_string(g() % 35);
            verifica("Confronta Colonne", ConfrontaLetterale(a.s, uno, due));
        }

        for (int giro = 0; giro < 4; ++giro) {
            for (int k = 0; k < 5; ++k) {
                // Both boxes of a pair are emptied together, because a pair with just one number
                // is refused.
                const bool vuota = g() % 3 == 0;
                a.s.Vecchi[k] = vuota ? "" : std::to_string(1 + g() % 10);
                a.s.Nuovi[k] = vuota ? "" : std::to_string(1 + g() % 10);
            }
            a.s.SostituisciDa = std::to_string(g() % 6);
            a.s.SostituisciA = std::to_string(g() % 35);
            int64_t nonModificate = 0;
            const Letterale atteso = SostituzioneLetterale(a.s, uno, nonModificate);
            // Notices pile up in the fixture, so they are cleared to count only those of this run.
            a.d.chieste.clear();
            verifica("Sostituzione di Segni", atteso);
            // Blocked columns bring a single notice, however many there are.
            EXPECT_EQ(a.d.chieste.size(), nonModificate > 0 ? 1u : 0u);
        }

        // Joining keeps duplicates and eliminates nothing.
        Letterale somma{Testi(uno), 0};
        for (const auto& t : Testi(due)) somma.righe.push_back(t);
        verifica("Somma Colonne", somma);
        a.s.IntervalloDa = std::to_string(g() % 8);
        a.s.IntervalloA = std::to_string(g() % 35);
        // The eliminated count stays 0, as columns outside the range are not reported as dropped.
        Letterale spezza;
        for (size_t m = 1; m <= uno.size(); ++m)
            if (int64_t(m) >= Val(a.s.IntervalloDa) && int64_t(m) <= Val(a.s.IntervalloA)) spezza.righe.push_back(TestoColonnaProva(uno[m - 1]));
        verifica("Spezza Colonne", spezza);

        // Operator and model start from the same seed, so they must use their draws in exactly the
        // same way to agree.
        std::mt19937 casuale(prova);
        a.s.Casuale = &casuale;
        if (!uno.empty()) verifica("Mescola Colonne", Letterale{MescolaLetterale(Testi(uno), std::mt19937(prova)), 0});
        // The choice holds only a pointer to the local generator, so it is cleared once the run is
        // over.
        a.s.Casuale = nullptr;
    }
}

TEST(OperazioniColonne, StessoSistemaERipetizioni) {
    Ambiente a;
    std::mt19937 g(1);
    const auto uno = ColonneCasuali(g, 20, 50);
    ScriviSistemaProva(a.c, "uno", uno);
    ScriviSistemaProva(a.c, "due", uno);
    struct Caso {
        const char* op;
        size_t scritte;
        int64_t eliminate;
    };
    // With identical systems, OR drops the 20 columns of system 1 and writes those of system 2,
    // while XOR drops 20 on each side. In each Copertura case every column of system 2 meets its
    // own copy in system 1.
    for (const Caso& k : {Caso{"OR", 20, 20}, Caso{"AND", 20, 0}, Caso{"Sottrazione", 0, 20}, Caso{"XOR", 0, 40},
                          Caso{"Copertura N.1", 0, 20}, Caso{"Copertura N.2", 0, 20}, Caso{"Copertura N.3", 0, 20},
                          Caso{"Copertura N.4", 0, 20}, Caso{"Somma Colonne", 40, 0}}) {
        const EsitoOperazione e = a.Esegui(k.op);
        ASSERT_EQ(e.Fine, FineOperazione::Completata);
        EXPECT_EQ(a.Risultato().size(), k.scritte) << k.op;
        EXPECT_EQ(e.Conteggi.Eliminate, k.eliminate) << k.op;
    }
    // One column repeated k times, with other spacing: written once, k - 1 dropped.
    ScriviSistemaProva(a.c, "uno", std::vector<std::string>(7, "1 2 3 4 5"));
    const EsitoOperazione e = a.Esegui("Elimina colonne uguali");
    EXPECT_EQ(a.Risultato(), std::vector<std::string>{" 1  2  3  4  5 "});
    EXPECT_EQ(e.Conteggi.Eliminate, 6);
    // A system whose count is 0 takes part with no columns.
    ScriviSistemaProva(a.c, "due", std::vector<std::string>{}, {}, 0);
    // System 1 still holds the seven equal rows, and against no columns AND drops them all.
    EXPECT_EQ(a.Esegui("AND").Conteggi.Eliminate, 7);
    EXPECT_TRUE(a.Risultato().empty());
    EXPECT_EQ(RigheProva(a.c, "quv/terzo.sse")[0].substr(0, 33), " 0  0  0  0  0  0  0  0  0  0    ");
}

TEST(OperazioniColonne, BlocchiDiNumeriConsecutivi) {
    // Columns of system 1 and 2, the points they share and the longest block.
    struct Caso {
        ColonnaProva uno, due;
        int punti, blocco;
    };
    // 1 2 3 are neighbours in both columns, so the block is 3. In the second case 2 and 4 separate
    // the shared numbers. In the third, 6 7 form a block of 2 and the 8 cuts off the 9.
    for (const Caso& k : {Caso{{1, 2, 3, 4, 5}, {1, 2, 3, 10, 11}, 3, 3}, Caso{{1, 2, 3, 4, 5}, {1, 3, 5, 7, 9}, 3, 1},
                          Caso{{1, 2, 6, 7, 9}, {5, 6, 7, 8, 9}, 3, 2}}) {
        for (int ammesso = 1; ammesso <= 3; ++ammesso) {
            Ambiente a;
            ScriviSistemaProva(a.c, "uno", std::vector<ColonnaProva>{k.uno});
            ScriviSistemaProva(a.c, "due", std::vector<ColonnaProva>{k.due});
            a.Predefiniti(1);
            a.s.Consecutivita[k.punti] = std::to_string(ammesso);  // only blocks of this length count
            // At least one compared column must reach these points. There is only one, so the
            // column survives just when its block has the accepted length.
            a.s.PuntiDa[k.punti] = "1";
            ASSERT_EQ(a.Esegui("Confronta Colonne").Fine, FineOperazione::Completata);
            EXPECT_EQ(a.Risultato().size(), ammesso == k.blocco ? 1u : 0u) << k.punti << " " << ammesso;
        }
    }
}

TEST(OperazioniColonne, PronosticoDelRisultato) {
    Ambiente a;
    std::array<int32_t, 51> uno{}, due{};
    for (int n = 1; n <= 10; ++n) uno[n] = 1;
    // Number 5 is 1 in one system and 2 in the other; the result must keep 2. The remaining
    // numbers are in play if either system has them.
    due[5] = 2;
    for (int n = 20; n <= 30; ++n) due[n] = 1;
    ScriviSistemaProva(a.c, "uno", std::vector<ColonnaProva>{{1, 2, 3, 4, 5}}, uno);
    ScriviSistemaProva(a.c, "due", std::vector<ColonnaProva>{{20, 21, 22, 23, 24}}, due);
    ASSERT_EQ(a.Esegui("OR").Fine, FineOperazione::Completata);
    std::array<int32_t, 51> atteso{};
    for (int n = 1; n <= 10; ++n) atteso[n] = 1;
    for (int n = 20; n <= 30; ++n) atteso[n] = 1;
    atteso[5] = 2;
    const auto righe = RigheProva(a.c, "quv/terzo.sse");
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[1], RigaStati(atteso));
    EXPECT_EQ(righe[2], " 0  0  0  0  0  0  0  0  0  0  0 ");
    EXPECT_EQ(righe[3], "Sistema Colonnare");

    // "Sottrazione" copies the first forecast line as it stands.
    std::string sse = a.c.Leggi("quv/uno.sse");
    // The forecast is the second line, so it begins right after the first line break.
    const size_t a2 = sse.find("\r\n") + 2;
    // The odd spacing is deliberate: a line rebuilt from the states would lose it, so only a
    // verbatim copy can match.
    std::string riga = " 1";
    for (int n = 2; n <= 50; ++n) riga += n <= 10 ? "    1" : "   0";
    sse.replace(a2, sse.find("\r\n", a2) - a2, riga);
    a.c.Scrivi("quv/uno.sse", sse);
    ASSERT_EQ(a.Esegui("Sottrazione").Fine, FineOperazione::Completata);
    EXPECT_EQ(RigheProva(a.c, "quv/terzo.sse")[1], riga);

    // The replaced numbers: 7 -> 45 on 7 in play; a fixed number goes out;
    // a pair on a number out of play changes nothing.
    std::array<int32_t, 51> st{};
    st[7] = 1, st[8] = 2, st[9] = 1;
    ScriviSistemaProva(a.c, "uno", std::vector<ColonnaProva>{{1, 7, 9, 20, 33}}, st);
    a.s.Vecchi = {"7", "12", "", "", ""};
    a.s.Nuovi = {"45", "13", "", "", ""};
    a.s.SostituisciDa = "0";
    a.s.SostituisciA = "1";
    ASSERT_EQ(a.Esegui("Sostituzione di Segni").Fine, FineOperazione::Completata);
    std::array<int32_t, 51> sostituito{};
    // 45 takes over the state of 7, 8 drops out because its state was 2, and 9 stays. Neither 12
    // nor 13 appears, as 12 was not in play.
    sostituito[9] = sostituito[45] = 1;
    EXPECT_EQ(RigheProva(a.c, "quv/terzo.sse")[1], RigaStati(sostituito));
    EXPECT_EQ(a.Risultato(), std::vector<std::string>{" 1  9  20 33 45"});
}

TEST(OperazioniColonne, SostituzioneDiSegni) {
    Ambiente a;
    const ColonnaProva base{1, 5, 9, 20, 33};
    // Five equal columns make the number of blocked columns either 0 or 5.
    ScriviSistemaProva(a.c, "uno", std::vector<ColonnaProva>(5, base));
    a.s.SostituisciDa = "0";
    a.s.SostituisciA = "5";
    struct Caso {
        std::array<std::string, 5> vecchi, nuovi;
        std::string colonna;
        int64_t ferme;
    };
    // Replacing 33 by 2 shows the re-sorting. 5 to 9 is blocked because 9 is present, and 9 to 9
    // because a number blocks itself. In the three-pair case 5 becomes 8, that 8 becomes 40, and 1
    // to 9 is blocked while the earlier changes stay.
    for (const Caso& k : {Caso{{"5"}, {"8"}, " 1  8  9  20 33", 0}, Caso{{"33"}, {"2"}, " 1  2  5  9  20", 0},
                          Caso{{"5"}, {"9"}, " 1  5  9  20 33", 5}, Caso{{"9"}, {"9"}, " 1  5  9  20 33", 5},
                          // every pair in row order; a blocked pair blocks only itself
                          Caso{{"5", "8", "1"}, {"8", "40", "9"}, " 1  9  20 33 40", 5}, Caso{{}, {}, " 1  5  9  20 33", 0}}) {
        a.s.Vecchi = k.vecchi;
        a.s.Nuovi = k.nuovi;
        a.d.chieste.clear();
        const EsitoOperazione e = a.Esegui("Sostituzione di Segni");
        ASSERT_EQ(e.Fine, FineOperazione::Completata);
        EXPECT_EQ(a.Risultato(), std::vector<std::string>(5, k.colonna)) << k.colonna;
        if (k.ferme == 0) {
            EXPECT_TRUE(a.d.chieste.empty());
        } else {
            ASSERT_EQ(a.d.chieste.size(), 1u);
            EXPECT_EQ(a.d.chieste[0].Titolo, "Avviso:");
            EXPECT_EQ(a.d.chieste[0].Righe[1], "il numero in = [ " + std::to_string(k.ferme) + "]  Colonne");
        }
    }
    // Only the columns of the range change; a pair with one number is refused.
    a.s.Vecchi = {"5"};
    a.s.Nuovi = {"8"};
    // Both ends are included, so exactly the third and fourth rows change.
    a.s.SostituisciDa = "3";
    a.s.SostituisciA = "4";
    a.Esegui("Sostituzione di Segni");
    EXPECT_EQ(a.Risultato(), (std::vector<std::string>{" 1  5  9  20 33", " 1  5  9  20 33", " 1  8  9  20 33",
                                                       " 1  8  9  20 33", " 1  5  9  20 33"}));
    ScriviSistemaProva(a.c, "uno", std::vector<ColonnaProva>{{1, 5, 9, 20, 33}});
    const std::string prima = a.c.Leggi("quv/terzo.cna");
    // The first pair is complete, yet the lone 7 makes the whole operation fail and the earlier
    // result must stay as it was.
    a.s.Vecchi = {"5", "", "7"};
    a.s.Nuovi = {"8", "", ""};
    a.d.chieste.clear();
    EXPECT_EQ(a.Esegui("Sostituzione di Segni").Fine, FineOperazione::Fallita);
    ASSERT_EQ(a.d.chieste.size(), 1u);
    EXPECT_EQ(a.d.chieste[0].Titolo, "Segno Mancante o Uguale");
    EXPECT_EQ(a.c.Leggi("quv/terzo.cna"), prima);
}

TEST(OperazioniColonne, CaselleDellaFinestra) {
    // A value over the limit falls back to the limit, and an empty box becomes 0.
    EXPECT_EQ(CorreggiIntervallo("999", 120), "120");
    EXPECT_EQ(CorreggiIntervallo("", 120), "0");
    EXPECT_EQ(CorreggiIntervallo("0", 120), "0");
    EXPECT_EQ(CorreggiIntervallo("45", 120), "45");
    // Leading zeros go and one digit is padded to two characters, but a text already holding " 12"
    // keeps its space.
    EXPECT_EQ(CorreggiPunti("007"), " 7");
    EXPECT_EQ(CorreggiPunti(""), " 0");
    EXPECT_EQ(CorreggiPunti(" 12"), " 12");
    // An empty list becomes all the runs from 0 to the points count. Otherwise the digits are
    // sorted and made unique, and 7, 8 and 9 are removed.
    EXPECT_EQ(CorreggiConsecutivita("", 3), "0123");
    EXPECT_EQ(CorreggiConsecutivita("531", 2), "135");
    EXPECT_EQ(CorreggiConsecutivita("31", 3), "13");
    EXPECT_EQ(CorreggiConsecutivita("55", 3), "5");
    EXPECT_EQ(CorreggiConsecutivita("789", 3), "");
    // Only 1 to 50 is accepted; other values empty the box, and a leading zero as in "05" is kept.
    EXPECT_EQ(CorreggiSegno("55"), "");
    EXPECT_EQ(CorreggiSegno("0"), "");
    EXPECT_EQ(CorreggiSegno("00"), "");
    EXPECT_EQ(CorreggiSegno("05"), "05");
    EXPECT_EQ(CorreggiSegno("50"), "50");
}

TEST(OperazioniColonne, CapacitaDellaMemoria) {
    for (const char* op : {"Copertura N.2", "Confronta Colonne"}) {
        // One count exactly fills the memory and the other exceeds it by one.
        for (int colonne : {100, 101}) {
            Ambiente a;
            std::mt19937 g(colonne);
            ScriviSistemaProva(a.c, "uno", ColonneCasuali(g, colonne, 50));
            ScriviSistemaProva(a.c, "due", ColonneCasuali(g, colonne, 50));
            a.Predefiniti(colonne);
            const EsitoOperazione e = a.Esegui(op);
            if (colonne == 100) {
                EXPECT_EQ(e.Fine, FineOperazione::Completata);
                EXPECT_TRUE(a.d.chieste.empty());
                continue;
            }
            EXPECT_EQ(e.Fine, FineOperazione::Fallita);
            ASSERT_EQ(a.d.chieste.size(), 1u);
            EXPECT_EQ(a.d.chieste[0].Titolo, "Colonne N° =  101");
            // Both names start with "Co", so the third letter tells them apart. The limit applies
            // to system 1 in the reduction and to system 2 in the comparison.
            EXPECT_EQ(a.d.chieste[0].Righe[1], std::string(op)[0] == 'C' && op[1] == 'o' && op[2] == 'p'
                                                   ? "Il primo sistema nella riduzione"
                                                   : "Il secondo sistema nel confronta colonne");
            EXPECT_EQ(a.d.chieste[0].Righe[2], "non deve superare le 100");
            // The refusal must come before a result file is created.
            EXPECT_FALSE(fs::exists(a.c / "quv/terzo.cna"));
        }
    }
}

TEST(OperazioniColonne, IlRisultatoNonGuastaIlSistemaDiPrima) {
    Ambiente a;
    std::mt19937 g(9);
    ScriviSistemaProva(a.c, "uno", ColonneCasuali(g, 30, 50));
    ScriviSistemaProva(a.c, "due", ColonneCasuali(g, 30, 50));
    a.c.Scrivi("quv/terzo.cna", "colonne di prima\r\n");
    a.c.Scrivi("quv/terzo.sse", "sistema di prima\r\n");
    // Checks after each failed run that the earlier result is byte for byte the same and that no
    // temporary file is left behind.
    auto intatto = [&] {
        EXPECT_EQ(a.c.Leggi("quv/terzo.cna"), "colonne di prima\r\n");
        EXPECT_EQ(a.c.Leggi("quv/terzo.sse"), "sistema di prima\r\n");
        EXPECT_TRUE(NessunProvvisorio(a.c));
    };
    // The question: either file of the name; "No", "Annulla" and the close box do not go on.
    a.d.risposte = {RispostaNo, RispostaAnnulla, ModoAvvisoSiNo, RispostaSi};
    // The queued answers are used up in order: No gives 2, Annulla 3, the close box 2 like No, and
    // Yes 1.
    EXPECT_EQ(ChiediSostituzioneFile(a.p, a.d, "terzo"), 2);
    EXPECT_EQ(ChiediSostituzioneFile(a.p, a.d, "terzo"), 3);
    EXPECT_EQ(ChiediSostituzioneFile(a.p, a.d, "terzo"), 2);
    EXPECT_EQ(ChiediSostituzioneFile(a.p, a.d, "terzo"), 1);
    EXPECT_EQ(a.d.chieste[0].Righe[2], "Sostituire il file?");
    // No file has this name, so the outcome is 1, as after a Yes.
    EXPECT_EQ(ChiediSostituzioneFile(a.p, a.d, "quarto"), 1);

    // A cancel, a short reference system, a damaged line, an empty system file.
    a.d.chieste.clear();
    EXPECT_EQ(a.Esegui("OR", [](int64_t, int64_t) { return false; }).Fine, FineOperazione::Completata);  // too short to be asked
    // The completed run above replaced the earlier result, so the marker files are put back before
    // the failures are tried.
    a.c.Scrivi("quv/terzo.cna", "colonne di prima\r\n");
    a.c.Scrivi("quv/terzo.sse", "sistema di prima\r\n");
    // With 5000 columns the run lasts long enough for the progress callback to be asked, and its
    // false cancels it.
    ScriviSistemaProva(a.c, "uno", ColonneCasuali(g, 5000, 50));
    EXPECT_EQ(a.Esegui("OR", [](int64_t, int64_t) { return false; }).Fine, FineOperazione::Annullata);
    intatto();
    const std::string due = a.c.Leggi("quv/due.cna");
    // Only the column file is cut; the .sse file still describes the full system, so the two
    // disagree.
    a.c.Scrivi("quv/due.cna", due.substr(0, due.size() - 17));
    for (const char* op : {"OR", "Somma Colonne", "Confronta Colonne"}) {
        a.d.chieste.clear();
        a.Predefiniti(30);
        EXPECT_EQ(a.Esegui(op).Fine, FineOperazione::Fallita) << op;
        ASSERT_EQ(a.d.chieste.size(), 1u);
        EXPECT_EQ(a.d.chieste[0].Titolo, "Sistema non....?");
        EXPECT_EQ(a.d.chieste[0].Righe[2], "inesistente o manomesso.");
        intatto();
    }
    // The rows are complete again, but a line of six numbers comes before them.
    a.c.Scrivi("quv/due.cna", "1 2 3 4 5 6\r\n" + due);
    EXPECT_EQ(a.Esegui("AND").Fine, FineOperazione::Fallita);
    intatto();
    // An empty system file is reported under a different title from damaged columns.
    a.c.Scrivi("quv/due.sse", "");
    a.d.chieste.clear();
    EXPECT_EQ(a.Esegui("XOR").Fine, FineOperazione::Fallita);
    EXPECT_EQ(a.d.chieste.at(0).Titolo, "Un sistema non è stato elaborato:");
    intatto();
    // An operator of the first system alone never opens the second.
    fs::remove(a.c / "quv/due.sse");
    EXPECT_EQ(a.Esegui("Elimina colonne uguali").Fine, FineOperazione::Completata);
    EXPECT_TRUE(NessunProvvisorio(a.c));
}

TEST(OperazioniColonne, LoSviluppoInCorsoVieneAzzeratoEIlRisultatoSiApre) {
    Ambiente a;
    // Pretends that a development with three columns is in memory, so that its reset can be seen.
    a.p.Sistema.NumColonneInMemoria = a.p.Sistema.NumColonneFinali = 3;
    ScriviSistemaProva(a.c, "uno", std::vector<ColonnaProva>{{1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}}, StatiProva({{1, 1}, {6, 2}}));
    ScriviSistemaProva(a.c, "due", std::vector<ColonnaProva>{{2, 3, 4, 5, 6}, {7, 8, 9, 10, 11}}, StatiProva({{7, 1}}));
    // The shared column 2 3 4 5 6 cancels out, leaving one column from each system.
    ASSERT_EQ(a.Esegui("XOR").Fine, FineOperazione::Completata);
    EXPECT_EQ(a.p.Sistema.NumColonneFinali, 0);
    EXPECT_EQ(a.p.Sistema.NumColonneInMemoria, 0);
    // Reading the result back shows that the written pair of files forms a system the program can
    // open.
    ASSERT_TRUE(LeggiSistema(a.p, "terzo", 0).Riuscito);
    EXPECT_EQ(a.p.Sistema.NumColonneFinali, 2);
    EXPECT_EQ(a.p.Sistema.StatoNumeri[6], 2);
    EXPECT_EQ(a.p.Sistema.StatoNumeri[7], 1);
    // Rows count from 1 and numbers within a row from 0, so this is the last number of 7 8 9 10
    // 11.
    EXPECT_EQ(a.p.Sistema.Colonne.Riga(2)[4], 11);
}
