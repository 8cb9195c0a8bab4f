/*
 * Counts how often groups of numbers came out by walking the draws once and adding each group a
 * draw holds to a slot computed from its members; the rows are then read from the slots. Pairs of
 * main numbers and of EuroNumeri share one template, while triples and single EuroNumeri have
 * their own counting, and RigaMisure turns all of these counts into grid rows. The spy numbers use
 * no such measures: they count which numbers follow each spy at the ticked distances and rank
 * them. Draws are numbered by position from 1, so a draw without usable numbers must still keep
 * its place.
 */
#include "core/statistics/StatisticheGruppi.h"

#include <algorithm>

#include "core/archive/RigaArchivio.h"
#include "core/system/Pronostico.h"

namespace {

std::string DueCifre(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The colour class is taken from the numeric Ciclo, not from its text, so the decimal separator
// has no influence on it. `concorsi` is the total the measures are closed with, which need not
// equal the number of draws counted.
RigaGriglia RigaMisure(std::string etichetta, const ConteggioUscite& c, int32_t concorsi, char separatore) {
    const MisureGruppo m = ChiudiMisure(c, concorsi);
    return {{std::move(etichetta), TestoConSegno(m.Usciti), TestoDueDecimali(m.Frequenza, separatore),
             TestoConSegno(m.Ritardo), TestoConSegno(m.RitMax), TestoDueDecimali(m.Ciclo, separatore)},
            ClasseCicloFisso(m.Ciclo)};
}

// The distinct values 1..massimo of a draw, ascending.
template <size_t K>
int Distinti(const std::array<uint8_t, K>& valori, int massimo, std::array<int, K>& fuori) {
    // Insertion into a sorted list: {23, 7, 0, 23, 50} with massimo 50 gives 7, 23, 50 and returns
    // 3. Entries of `fuori` from the returned count on hold no result and must not be read.
    int k = 0;
    for (uint8_t x : valori) {
        if (x < 1 || x > massimo) continue;
        int i = 0;
        while (i < k && fuori[static_cast<size_t>(i)] < x) ++i;
        if (i < k && fuori[static_cast<size_t>(i)] == x) continue;
        // Moves the larger values one place up, from the end backwards so that none is
        // overwritten. The array cannot overflow, as each of the K fields adds at most one value.
        for (int j = k; j > i; --j) fuori[static_cast<size_t>(j)] = fuori[static_cast<size_t>(j - 1)];
        fuori[static_cast<size_t>(i)] = x;
        ++k;
    }
    return k;
}

// Pairs of values 1..massimo: the appearances of {a, b} at a * 64 + b (a < b).
template <size_t K>
std::vector<ConteggioUscite> ContaCoppie(const std::vector<std::array<uint8_t, K>>& estrazioni, int massimo) {
    // The factor 64 exceeds every value in use (50 or 12), so two different pairs cannot share a
    // slot.
    std::vector<ConteggioUscite> c(64 * 64);
    for (size_t i = 0; i < estrazioni.size(); ++i) {
        std::array<int, K> v{};
        const int n = Distinti(estrazioni[i], massimo, v);
        // The values are distinct and ascending, so x < y yields a < b as the slot needs: 7 and 23
        // go to 7 * 64 + 23 = 471. Five different numbers add ten pairs, each once per draw.
        for (int x = 0; x < n; ++x)
            for (int y = x + 1; y < n; ++y)
                c[static_cast<size_t>(v[static_cast<size_t>(x)] * 64 + v[static_cast<size_t>(y)])].Uscita(
                    static_cast<int32_t>(i + 1));
    }
    return c;
}

template <size_t K>
std::vector<RigaGriglia> RigheCoppie(const std::vector<std::array<uint8_t, K>>& estrazioni, int32_t concorsi,
                                     int massimo, int segno, char separatore) {
    // All pairs are counted even when a number is chosen; `segno` only decides which rows are read
    // out.
    const auto c = ContaCoppie(estrazioni, massimo);
    // Accepts the two numbers in either order. With segno 23 the row of 7 is labelled "23,07" but
    // its count lies in the slot of 7 and 23.
    auto conteggio = [&c](int a, int b) -> const ConteggioUscite& {
        return c[static_cast<size_t>(std::min(a, b) * 64 + std::max(a, b))];
    };
    std::vector<RigaGriglia> righe;
    // A chosen number gives massimo - 1 rows (49 or 11). A value outside 1..massimo, not just 0,
    // falls to the full list of 1225 or 66 pairs.
    if (segno >= 1 && segno <= massimo) {
        for (int q = 1; q <= massimo; ++q)
            if (q != segno) righe.push_back(RigaMisure(EtichettaGruppo({segno, q}), conteggio(segno, q), concorsi, separatore));
    } else {
        for (int a = 1; a < massimo; ++a)
            for (int b = a + 1; b <= massimo; ++b)
                righe.push_back(RigaMisure(EtichettaGruppo({a, b}), conteggio(a, b), concorsi, separatore));
    }
    return righe;
}

}  // namespace

std::string EtichettaGruppo(std::initializer_list<int> numeri) {
    std::string t;
    for (int n : numeri) t += (t.empty() ? "" : ",") + DueCifre(n);
    return t;
}

std::vector<std::string> IntestazioneAmbi() { return {"Ambi", "Usciti", "Frequenza", "Ritardo", "Rit Max", "Ciclo"}; }
std::vector<std::string> IntestazioneTerni() { return {"Terni", "Usciti", "Frequenza", "Ritardo", "Rit Max", "Ciclo"}; }
std::vector<std::string> IntestazioneEuroNumeri() {
    return {"Val", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"};
}

std::vector<RigaGriglia> CalcolaStatisticheAmbi(const EstrazioniStatistiche& e, int segno, char separatore) {
    return RigheCoppie(e.Numeri, e.Concorsi, 50, segno, separatore);
}

std::vector<RigaGriglia> CalcolaStatisticheAmbiEuroNumeri(const EstrazioniStatistiche& e, int segno, char separatore) {
    return RigheCoppie(e.EuroNumeri, e.Concorsi, 12, segno, separatore);
}

std::vector<RigaGriglia> CalcolaStatisticheTerni(const EstrazioniStatistiche& e, int segno, char separatore) {
    // {a, b, c}, a < b < c, at (a * 51 + b) * 51 + c: each draw adds its ten triples.
    std::vector<ConteggioUscite> c(51 * 51 * 51);
    // Sorting first lets callers pass the chosen number in front. 23, 7 and 41 become (7 * 51 +
    // 23) * 51 + 41 = 19421; base 51 leaves room for values up to 50 without collisions.
    auto indice = [](int a, int b, int d) {
        int v[3] = {a, b, d};
        std::sort(v, v + 3);
        return static_cast<size_t>((v[0] * 51 + v[1]) * 51 + v[2]);
    };
    for (size_t i = 0; i < e.Numeri.size(); ++i) {
        std::array<int, 5> v{};
        const int n = Distinti(e.Numeri[i], 50, v);
        // When a number is chosen, the rows below read just the triples that hold it, so other
        // draws can be passed over. The draw number comes from i and stays right despite the skip.
        if (segno >= 1 && segno <= 50 && std::find(v.begin(), v.begin() + n, segno) == v.begin() + n) continue;
        for (int x = 0; x < n; ++x)
            for (int y = x + 1; y < n; ++y)
                for (int z = y + 1; z < n; ++z)
                    c[indice(v[static_cast<size_t>(x)], v[static_cast<size_t>(y)], v[static_cast<size_t>(z)])].Uscita(
                        static_cast<int32_t>(i + 1));
    }
    std::vector<RigaGriglia> righe;
    if (segno >= 1 && segno <= 50) {
        // 49 * 48 / 2 pairs can join the chosen number.
        righe.reserve(1176);
        for (int x = 1; x <= 50; ++x)
            for (int y = x + 1; y <= 50; ++y)
                if (x != segno && y != segno)
                    righe.push_back(RigaMisure(EtichettaGruppo({segno, x, y}), c[indice(segno, x, y)], e.Concorsi, separatore));
    } else {
        // 50 * 49 * 48 / 6 triples in all.
        righe.reserve(19600);
        for (int a = 1; a <= 48; ++a)
            for (int b = a + 1; b <= 49; ++b)
                for (int d = b + 1; d <= 50; ++d)
                    righe.push_back(RigaMisure(EtichettaGruppo({a, b, d}), c[indice(a, b, d)], e.Concorsi, separatore));
    }
    return righe;
}

std::vector<RigaGriglia> CalcolaStatisticheEuroNumeri(const EstrazioniStatistiche& e, char separatore) {
    std::array<ConteggioUscite, 13> c{};
    for (size_t i = 0; i < e.EuroNumeri.size(); ++i) {
        const auto numero = static_cast<int32_t>(i + 1);
        // The comparison with Ultima keeps a value written twice in one draw from counting twice.
        // The range test also guards the index, since c ends at 12.
        for (uint8_t n : e.EuroNumeri[i])
            if (n >= 1 && n <= 12 && c[n].Ultima != numero) c[n].Uscita(numero);
    }
    std::vector<RigaGriglia> righe;
    for (int n = 1; n <= 12; ++n) righe.push_back(RigaMisure(TestoConSegno(n), c[static_cast<size_t>(n)], e.Concorsi, separatore));
    return righe;
}

// ---------------------------------------------------------------- spies

EsitoSpie CalcolaNumeriSpia(const std::vector<std::array<uint8_t, 5>>& estrazioni, const std::array<bool, 5>& dopo,
                            bool piuFrequenti) {
    EsitoSpie r;
    const auto d = static_cast<int64_t>(estrazioni.size());
    const auto spuntate = static_cast<int64_t>(std::count(dopo.begin(), dopo.end(), true));
    // The number of ticks is subtracted, not the largest distance: 100 draws with two ticks leave
    // 98. The minimum keeps the result at 0 when there are fewer draws than ticks.
    r.Giocati = static_cast<int32_t>(d - std::min(spuntate, d));
    // seguaci[s][x]: how often x came out in the ticked draws after s.
    std::vector<std::array<int32_t, 51>> seguaci(51);
    for (int64_t b = 0; b < r.Giocati; ++b) {
        std::array<int, 5> spie{};
        const int n = Distinti(estrazioni[static_cast<size_t>(b)], 50, spie);
        for (int i = 0; i < n; ++i) {
            const auto s = static_cast<size_t>(spie[static_cast<size_t>(i)]);
            // Counted once per draw and whether or not later draws exist at the ticked distances,
            // because Distinti has removed repeats.
            ++r.Spie[s].Uscite;
            for (int k = 1; k <= 5; ++k) {
                // dopo[k - 1] stands for the draw k places later. The bound is needed because a
                // single tick at 5 in 100 draws still plays b = 98, whose follower would be index
                // 103.
                if (!dopo[static_cast<size_t>(k - 1)] || b + k >= d) continue;
                // A number written twice in the later draw came out once.
                std::array<int, 5> usciti{};
                const int m = Distinti(estrazioni[static_cast<size_t>(b + k)], 50, usciti);
                for (int j = 0; j < m; ++j) ++seguaci[s][static_cast<size_t>(usciti[static_cast<size_t>(j)])];
            }
        }
    }
    // Ten rounds of selection per spy; `preso` bars a number already placed, and the strict
    // comparisons leave ties with the lower number.
    for (size_t s = 1; s <= 50; ++s) {
        std::array<bool, 51> preso{};
        for (size_t posto = 0; posto < 10; ++posto) {
            int scelto = 0;
            for (int x = 1; x <= 50; ++x) {
                if (preso[static_cast<size_t>(x)]) continue;
                const int32_t v = seguaci[s][static_cast<size_t>(x)];
                // The conditional splits the whole test in two: the most frequent need a count
                // above 0, whereas the least frequent accept 0, so numbers that did not follow the
                // spy come first there.
                if (piuFrequenti ? v > 0 && (scelto == 0 || v > seguaci[s][static_cast<size_t>(scelto)])
                                 : scelto == 0 || v < seguaci[s][static_cast<size_t>(scelto)])
                    scelto = x;
            }
            // Reached when the most frequent run out of counts above 0; the remaining places keep
            // their initial 0. The least frequent have 50 candidates for ten places and do not run
            // out.
            if (scelto == 0) continue;
            preso[static_cast<size_t>(scelto)] = true;
            r.Spie[s].Numeri[posto] = scelto;
            r.Spie[s].Conteggi[posto] = seguaci[s][static_cast<size_t>(scelto)];
        }
    }
    return r;
}

EstrazioniSpia EstrazioniSpiaDaRighe(const std::vector<std::string>& righe) {
    EstrazioniSpia e;
    e.Letto = true;
    e.Numeri.reserve(righe.size());
    // Each line adds one entry, even when it yields no number, because CalcolaNumeriSpia measures
    // its distances in positions.
    for (size_t i = 0; i < righe.size(); ++i) {
        // Read from the line as it stands, before trimming; the shifted layout below replaces it
        // with the date three columns on.
        if (i == 0) e.PrimaData = std::string(Colonne(righe[i], ColonnaData, 10));
        const std::string riga(SenzaSpaziEsterni(righe[i]));
        std::array<uint8_t, 5> n{};
        NumeriRiga(riga, n);
        // The test looks at the trimmed line. When it succeeds, the second reading writes over the
        // numbers of the first.
        if (CampoSenzaNumero(Colonne(riga, ColonneNumeri[0], 2))) {
            // A line that begins before the numbers: they stand three columns on.
            NumeriRiga(ColonneDa(riga, 4), n);
            if (i == 0) e.PrimaData = std::string(Colonne(riga, ColonnaData + 3, 10));
        }
        e.Numeri.push_back(n);
        if (i + 1 == righe.size()) e.UltimaData = std::string(Colonne(riga, ColonnaData, 10));
    }
    return e;
}
