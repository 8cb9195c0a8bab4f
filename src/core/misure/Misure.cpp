/*
 * Each measure is worked out afresh from the column and any table passed in; nothing is stored
 * between calls. Most of them reduce to two readings, the parity of a number and the gap between
 * neighbours, which small loops count, add up or follow as runs. MisuraConteggio sits on top and
 * picks the count measure for a condition id, handing on the tables or patterns it needs. Only
 * ColonnaValida examines the numbers themselves: the rest rely on a column that would pass it, and
 * some use its numbers directly as array indexes.
 */
#include "core/misure/Misure.h"

#include <algorithm>

ColonnaNumeri ColonnaDaRiga(const uint8_t* riga) { return {riga[0], riga[1], riga[2], riga[3], riga[4]}; }

// Checking only the two ends against 1 and 50 is enough, because strict ascent confines the three
// numbers between them; it also rules out duplicates.
bool ColonnaValida(const ColonnaNumeri& c) {
    if (c[0] < 1 || c[4] > 50) return false;
    for (int i = 1; i < 5; ++i)
        if (c[i] <= c[i - 1]) return false;
    return true;
}

// Ascending order puts the smaller number first, so 7 and 32 give 732 and never 3207. Here p runs
// from 0, while DistanzaTraNumeri counts the same pairs from 1; neither checks it.
int CodiceCoppia(const ColonnaNumeri& c, int p) {
    return 100 * c[CoppiePosizioni[p][0]] + c[CoppiePosizioni[p][1]];
}

int SommaColonna(const ColonnaNumeri& c) { return c[0] + c[1] + c[2] + c[3] + c[4]; }

int SommaPari(const ColonnaNumeri& c) {
    int s = 0;
    for (int n : c)
        if (Parita(n)) s += n;
    return s;
}

int SommaDispari(const ColonnaNumeri& c) { return SommaColonna(c) - SommaPari(c); }

int NumeriPari(const ColonnaNumeri& c) {
    int k = 0;
    for (int n : c) k += Parita(n);
    return k;
}

// The total is 64-bit because five 32-bit delays can add up to more than 32 bits hold.
int64_t SommaRitardi(const ColonnaNumeri& c, std::span<const int32_t> ritardiNumeri) {
    int64_t s = 0;
    for (int n : c) s += ValoreTabella(ritardiNumeri, n);
    return s;
}

int DistanzaEstrema(const ColonnaNumeri& c) { return c[4] - c[0]; }

int DistanzaMinima(const ColonnaNumeri& c) {
    // The start value 50 is above the widest gap a valid column can have (46, in 1 2 3 4 50), so
    // the first gap always replaces it.
    int v = 50;
    for (int k = 2; k <= 5; ++k)
        if (Distanza(c, k) < v) v = Distanza(c, k);
    return v;
}

int DistanzaMassima(const ColonnaNumeri& c) {
    int v = 0;
    for (int k = 2; k <= 5; ++k) v = std::max(v, Distanza(c, k));
    return v;
}

// The four gaps add up to N5 - N1, so the ends alone give their mean: an extreme distance of 10
// (2.5) gives 2, one of 14 (3.5) gives 4.
int DistanzaMedia(const ColonnaNumeri& c) { return MediaDaEstrema(DistanzaEstrema(c)); }

int DistanzaTraNumeri(const ColonnaNumeri& c, int p) {
    return c[CoppiePosizioni[p - 1][1]] - c[CoppiePosizioni[p - 1][0]];
}

// The centres drop the fraction, unlike DistanzaMedia, which rounds: 1 2 3 4 6 adds up to 16 and
// gives 3.
int BaricentroTotale(const ColonnaNumeri& c) { return SommaColonna(c) / 5; }

int BaricentroPari(const ColonnaNumeri& c) {
    const int e = NumeriPari(c);
    return e > 0 ? SommaPari(c) / e : 0;
}

int BaricentroDispari(const ColonnaNumeri& c) {
    const int o = 5 - NumeriPari(c);
    return o > 0 ? SommaDispari(c) / o : 0;
}

int RestoSomma(const ColonnaNumeri& c, int k) { return SommaColonna(c) % k; }

void ContaCifreScritte(int n, std::array<int32_t, 10>& occorrenze) {
    // Without this test a number such as 7 would also count a 0 that is not written.
    if (n >= 10) ++occorrenze[DecinaNumero(n)];
    ++occorrenze[UnitaNumero(n)];
}

AnalisiCifre AnalizzaCifre(const ColonnaNumeri& c) {
    AnalisiCifre a;
    std::array<bool, 10> unita{};
    std::array<bool, 5> gruppi{};
    for (int i = 0; i < 5; ++i) {
        const int n = c[i], t = DecinaNumero(n), u = UnitaNumero(n);
        ContaCifreScritte(n, a.OccorrenzeCifre);
        a.DecinaPosizione[i] = t;
        a.UnitaPosizione[i] = u;
        a.SommaDecine += t;
        a.SommaUnita += u;
        unita[u] = true;
        // GruppoDecina must be used here, not the tens digit t: for 50 that digit is 5, past the
        // end of the five cells. For 5 12 18 33 50 the groups are 0, 1, 1, 3, 0, so
        // DecineDifferenti is 3, while SommaDecine still adds the 5 of 50.
        gruppi[GruppoDecina(n)] = true;
    }
    a.UnitaDifferenti = static_cast<int32_t>(std::count(unita.begin(), unita.end(), true));
    a.DecineDifferenti = static_cast<int32_t>(std::count(gruppi.begin(), gruppi.end(), true));
    for (int d = 0; d < 10; ++d) a.NumeroDiCifre += a.OccorrenzeCifre[d] >= 1;
    return a;
}

int CifraPosizione(const ColonnaNumeri& c, int codice) {
    const int k = codice - 88;
    const int n = c[k / 2];
    return k % 2 == 0 ? DecinaNumero(n) : UnitaNumero(n);
}

// Follows the runs of equal parity from left to right. For 2 4 7 10 13 the runs have lengths 2, 1,
// 1, 1: PariConsecutivi is 2, DispariConsecutivi 1, InterruzioniPari 1, InterruzioniDispari 2. The
// three changes come one right after the other, so InterruzioniConsecutive is 3.
AnalisiParita AnalizzaParita(const ColonnaNumeri& c) {
    AnalisiParita a;
    int lunghezza = 1, catena = 0;
    auto chiudi = [&](int parita) {
        int32_t& piuLunga = parita ? a.PariConsecutivi : a.DispariConsecutivi;
        piuLunga = std::max(piuLunga, lunghezza);
        ++a.GruppiPerLunghezza[lunghezza];
    };
    for (int i = 1; i < 5; ++i) {
        const int p = Parita(c[i]), prima = Parita(c[i - 1]);
        if (p == prima) {
            ++lunghezza;
            // Two neighbours of equal parity break the chain of back-to-back changes.
            catena = 0;
            continue;
        }
        // The run that ends has the parity of the number before the change, and it must be
        // recorded before its length is reset below.
        chiudi(prima);
        ++(p ? a.InterruzioniPari : a.InterruzioniDispari);
        ++catena;
        a.InterruzioniConsecutive = std::max(a.InterruzioniConsecutive, catena);
        lunghezza = 1;
    }
    chiudi(Parita(c[4]));  // the last run closes too, but it is no change
    return a;
}

int SimmetrieDirette(const ColonnaNumeri& c) {
    return (Parita(c[0]) == Parita(c[3])) + (Parita(c[1]) == Parita(c[4]));
}

int SimmetrieInverse(const ColonnaNumeri& c) {
    return (Parita(c[0]) == Parita(c[4])) + (Parita(c[1]) == Parita(c[3]));
}

namespace {
// Gaps taken from the left, a counted gap hiding the next one.
int ContaDistanzeDisgiunte(const ColonnaNumeri& c, int distanza) {
    int k = 0;
    bool contata = false;
    for (int i = 2; i <= 5; ++i) {
        // On the right, `contata` still tells whether the previous gap was counted. For 4 5 6 7 20
        // and distance 1 the gaps 1, 1, 1, 13 count as yes, no, yes, no: 2, where ContaDistanze
        // gives 3.
        contata = Distanza(c, i) == distanza && !contata;
        k += contata;
    }
    return k;
}

int ContaDistanze(const ColonnaNumeri& c, int distanza) {
    int k = 0;
    for (int i = 2; i <= 5; ++i) k += Distanza(c, i) == distanza;
    return k;
}
}  // namespace

// Here i is the last gap of a window of three. Windows overlap, so five consecutive numbers count
// 2 here, 3 in Consecutivi3 and 4 in Consecutivi2.
int Consecutivi4(const ColonnaNumeri& c) {
    int k = 0;
    for (int i = 4; i <= 5; ++i) k += Distanza(c, i - 2) == 1 && Distanza(c, i - 1) == 1 && Distanza(c, i) == 1;
    return k;
}

int Consecutivi3(const ColonnaNumeri& c) {
    int k = 0;
    for (int i = 3; i <= 5; ++i) k += Distanza(c, i - 1) == 1 && Distanza(c, i) == 1;
    return k;
}

int Consecutivi2(const ColonnaNumeri& c) { return ContaDistanze(c, 1); }
int Consecutivi2Pn(const ColonnaNumeri& c) { return ContaDistanzeDisgiunte(c, 1); }
int Ponte(const ColonnaNumeri& c) { return ContaDistanze(c, 2); }
int PontePassoN(const ColonnaNumeri& c) { return ContaDistanzeDisgiunte(c, 2); }

// The result is 1 when all gaps are equal and 4 when all differ; gaps 3, 3, 5, 3 give 2.
int Gemelli(const ColonnaNumeri& c) {
    return ValoriDistinti(Distanza(c, 2), Distanza(c, 3), Distanza(c, 4), Distanza(c, 5));
}

int DistanzePari(const ColonnaNumeri& c) {
    int k = 0;
    for (int i = 2; i <= 5; ++i) k += Parita(Distanza(c, i));
    return k;
}

// A gap is odd exactly when its two numbers differ in parity, so this equals
// AnalisiParita::Interruzioni().
int DistanzeDispari(const ColonnaNumeri& c) { return 4 - DistanzePari(c); }

namespace {
// Two ends walk towards each other over the positions 1..5 comparing the
// parities at the two ends; each turn from one end to the other is an arm.
Vortice CamminaVortice(const std::array<int, 6>& p) {
    // `hi` starts at 6, one past the column, so that its first step lands on position 5; cell 0 of
    // p is never read. `passi` counts the steps since the last turn, and `loSalvato` and
    // `hiSalvato` hold where each end stood before its current walk. With five equal parities
    // every step finds a match, and the walk ends at position 3 with 4 arms.
    int lo = 1, hi = 6, loSalvato = 1, hiSalvato = 6, passi = 0, bracci = 0, pos = 0;
    enum Passo { MuoviDestra, GiraSinistra, MuoviSinistra, GiraDestra } passo = MuoviDestra;
    // Every parity pattern stops within a few dozen steps; the bound only
    // keeps a mistake from hanging the program.
    for (int giri = 0; giri < 200; ++giri) {
        switch (passo) {
            case MuoviDestra:
                --hi;
                ++passi;
                pos = hi;
                if (lo == hi) {  // the ends met while the right end moved
                    // The end that found no match goes back to where it started. If it had taken a
                    // single step there is no room left and the walk is over; `pos` was set before
                    // the restore, so it keeps the meeting point. Otherwise the other end gives up
                    // its number, moves one inwards and the search starts again: parities 1 0 0 0
                    // 0 lose position 1 this way and end at position 4 with 4 arms.
                    hi = hiSalvato;
                    if (passi == 1) return {pos, bracci};
                    ++lo;
                    passo = GiraDestra;
                } else if (p[lo] == p[hi]) {
                    passo = GiraSinistra;
                }
                break;
            case GiraSinistra:
                passi = 0;
                loSalvato = lo;
                ++bracci;
                passo = MuoviSinistra;
                break;
            case MuoviSinistra:
                ++lo;
                ++passi;
                pos = lo;
                if (lo == hi) {  // the ends met while the left end moved
                    lo = loSalvato;
                    if (passi == 1) return {pos, bracci};
                    --hi;
                    passo = GiraSinistra;
                } else if (p[lo] == p[hi]) {
                    passo = GiraDestra;
                }
                break;
            case GiraDestra:
                hiSalvato = hi;
                passi = 0;
                ++bracci;
                passo = MuoviDestra;
                break;
        }
    }
    return {pos, bracci};
}
}  // namespace

Vortice VorticeDiretto(const ColonnaNumeri& c) {
    std::array<int, 6> p{};
    for (int i = 1; i <= 5; ++i) p[i] = Parita(c[i - 1]);
    return CamminaVortice(p);
}

Vortice VorticeInverso(const ColonnaNumeri& c) {
    std::array<int, 6> p{};
    for (int i = 1; i <= 5; ++i) p[i] = Parita(c[5 - i]);
    Vortice v = CamminaVortice(p);
    // Parities 0 0 0 0 1 are walked as 1 0 0 0 0, which stops at 4, so the position given back is
    // 2.
    v.Posizione = 6 - v.Posizione;
    return v;
}

std::array<int32_t, 5> Sequenze(const ColonnaNumeri& c) {
    std::array<int32_t, 5> s{};
    int lunghezza = 1;
    // The extra turn at 6 closes the run that reaches N5; testing i <= 5 first keeps Distanza from
    // reading past the column.
    for (int i = 2; i <= 6; ++i) {
        if (i <= 5 && Distanza(c, i) == 1) {
            ++lunghezza;
            continue;
        }
        // A run of five has no cell in s, so this test also guards the array. Lone numbers count
        // as runs of length 1.
        if (lunghezza <= 4) ++s[lunghezza];
        lunghezza = 1;
    }
    return s;
}

Consecutivi AnalizzaConsecutivi(const ColonnaNumeri& c) {
    Consecutivi r;
    int corsa = 1;
    bool visto = false;  // a run already ended: the next run adds its first number too
    for (int j = 2; j <= 5; ++j) {
        if (Distanza(c, j) == 1) {
            // Totale starts at 1, which already stands for the first number of the first run; a
            // later run has to add its own. For 3 4 9 10 11 it goes 1, 2, 4, 5, and Massimo ends
            // at 3.
            r.Totale += 1 + visto;
            visto = false;
            ++corsa;
            r.Massimo = std::max(r.Massimo, corsa);
        } else {
            // While Totale is 1 no run has been met, so gaps before the first run must not set
            // `visto`.
            if (r.Totale > 1) visto = true;
            corsa = 1;
        }
    }
    return r;
}

int ContaSequele(const ColonnaNumeri& c, std::span<const uint8_t> schema) {
    if (schema.size() < 6) return 0;
    const int l = schema[0];
    if (l < 1 || l > 5) return 0;
    int k = 0;
    // Windows may overlap, and there are 6 - L of them. The sequence even, odd over parities 1 0 1
    // 0 0 matches at the first and third number and gives 2.
    for (int s = 0; s + l <= 5; ++s) {
        bool uguale = true;
        for (int j = 1; j <= l && uguale; ++j) {
            const int cella = schema[j];
            // A cell of 3 equals no parity, so a sequence with one inside its length never
            // matches.
            uguale = cella == 2 || cella == Parita(c[s + j - 1]);
        }
        k += uguale;
    }
    return k;
}

int ContaPariDispari(const ColonnaNumeri& c, std::span<const uint8_t> schema) {
    if (schema.size() < 6) return 0;
    int m = 0;
    // A cell of 2 equals no parity and adds nothing here, whereas in ContaSequele it matches both.
    for (int p = 1; p <= 5; ++p) m += schema[p] == Parita(c[p - 1]);
    return m;
}

int ConfrontoColVincenti(const ColonnaNumeri& c, std::span<const int32_t> confronto) {
    int k = 0;
    for (int n : c) k += ValoreTabella(confronto, n) >= 1;
    return k;
}

int ConfrontoColVincentiPiuMeno1(const ColonnaNumeri& c, std::span<const int32_t> confronto) {
    int k = 0;
    // A number counts once even when both its neighbours were drawn, and its own presence in the
    // table plays no part.
    for (int n : c) k += ValoreTabella(confronto, n - 1) >= 1 || ValoreTabella(confronto, n + 1) >= 1;
    return k;
}

namespace {
// a[k] (k = 2..5) is 1 when N_(k-1) and N_k are neighbours among the numbers in play.
std::array<int, 6> Vicini(const ColonnaNumeri& c, std::span<const int32_t> posizione) {
    std::array<int, 6> a{};
    for (int k = 2; k <= 5; ++k) {
        const int64_t q1 = ValoreTabella(posizione, c[k - 2]), q2 = ValoreTabella(posizione, c[k - 1]);
        // Without q1 > 0, a number out of play (0) followed by the one of rank 1 would pass as
        // neighbours. A positive q1 makes q2 at least 2, so q2 needs no test of its own.
        a[k] = q1 > 0 && q2 - q1 == 1;
    }
    return a;
}
}  // namespace

int ConsecPronostico4(const ColonnaNumeri& c, std::span<const int32_t> posizione) {
    const auto a = Vicini(c, posizione);
    return (a[2] && a[3] && a[4]) + (a[3] && a[4] && a[5]);
}

int ConsecPronostico3(const ColonnaNumeri& c, std::span<const int32_t> posizione) {
    const auto a = Vicini(c, posizione);
    return (a[2] && a[3]) + (a[3] && a[4]) + (a[4] && a[5]);
}

int ConsecPronostico2(const ColonnaNumeri& c, std::span<const int32_t> posizione) {
    const auto a = Vicini(c, posizione);
    return a[2] + a[3] + a[4] + a[5];
}

int64_t SommaRitardiAmbata(const ColonnaNumeri& c, std::span<const int32_t> ritardiAmbata) {
    return SommaRitardi(c, ritardiAmbata);
}

int64_t RitardoAmbo(const ColonnaNumeri& c, int p, std::span<const int32_t> ritardiAmbi) {
    return ValoreTabella(ritardiAmbi, CodiceCoppia(c, p));
}

int64_t RitardoTotaleAmbi(const ColonnaNumeri& c, std::span<const int32_t> ritardiAmbi) {
    int64_t s = 0;
    for (int p = 0; p < 10; ++p) s += RitardoAmbo(c, p, ritardiAmbi);
    return s;
}

int64_t SommaRitardiVari(const ColonnaNumeri& c, const std::array<int64_t, 51>& riga) {
    int64_t s = 0;
    // The row is indexed directly, without the bounds check of ValoreTabella, so the numbers must
    // not exceed 50; the same holds for SommaPicchetto.
    for (int n : c) s += riga[n];
    return s;
}

int64_t SommaPicchetto(const ColonnaNumeri& c, const std::array<int64_t, 51>& peso) {
    int64_t s = 0;
    for (int n : c) s += peso[n];
    return s;
}

// Each call repeats the whole analysis and keeps one field of it; code that needs several fields
// can call the Analizza functions once instead.
int MisuraConteggio(int id, const ColonnaNumeri& c, const ContestoMisure& x) {
    auto schema = [](std::span<const std::array<uint8_t, 6>> t, int tipo) {
        // A kind beyond the table gives an empty span, which both pattern functions turn into 0.
        return tipo < static_cast<int>(t.size()) ? std::span<const uint8_t>(t[tipo]) : std::span<const uint8_t>();
    };
    switch (id) {
        case 1: return NumeriPari(c);
        case 2: return AnalizzaParita(c).PariConsecutivi;
        case 3: return 5 - NumeriPari(c);
        case 4: return AnalizzaParita(c).DispariConsecutivi;
        case 5: return Consecutivi4(c);
        case 6: return Consecutivi3(c);
        case 7: return Consecutivi2(c);
        case 8: return Consecutivi2Pn(c);
        case 9: return SimmetrieDirette(c) + SimmetrieInverse(c);
        case 10: return SimmetrieDirette(c);
        case 11: return SimmetrieInverse(c);
        case 12: return Gemelli(c);
        case 13: return Ponte(c);
        case 14: return PontePassoN(c);
        case 15: return AnalizzaParita(c).Interruzioni();
        case 16: return AnalizzaParita(c).InterruzioniPari;
        case 17: return AnalizzaParita(c).InterruzioniDispari;
        case 18: return AnalizzaParita(c).InterruzioniConsecutive;
        case 19: return DistanzePari(c);
        case 20: return DistanzeDispari(c);
        // Pari and Dispari refer here to the length of the runs, not to the parity of their
        // numbers.
        case 21: return AnalizzaParita(c).GruppiPari();
        case 22: return AnalizzaParita(c).GruppiDispari();
        case 34: return VorticeDiretto(c).Posizione;
        case 35: return VorticeDiretto(c).Bracci;
        case 36: return VorticeInverso(c).Posizione;
        case 37: return VorticeInverso(c).Bracci;
        case 38: case 39: case 40: case 41: return Sequenze(c)[id - 37];
        case 45: return AnalizzaCifre(c).DecineDifferenti;
        case 46: return ConfrontoColVincenti(c, x.NumeriColonneConfronto);
        case 47: return ConfrontoColVincentiPiuMeno1(c, x.NumeriColonneConfronto);
        case 48: return ConsecPronostico4(c, x.PosizioneInGioco);
        case 49: return ConsecPronostico3(c, x.PosizioneInGioco);
        case 50: return ConsecPronostico2(c, x.PosizioneInGioco);
        case 62: return AnalizzaCifre(c).UnitaDifferenti;
        case 63: return AnalizzaConsecutivi(c).Totale;
        case 64: return AnalizzaConsecutivi(c).Massimo;
        default: break;
    }
    // Both pattern tables are read from row 1: ids 23 and 51 use kind 1, ids 33 and 61 kind 11.
    if (id >= 23 && id <= 33) return ContaSequele(c, schema(x.SchemiSequele, id - 22));
    if (id >= 51 && id <= 61) return ContaPariDispari(c, schema(x.SchemiPariDispari, id - 50));
    return -1;
}
