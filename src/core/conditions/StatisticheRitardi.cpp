/*
 * Turns the draws of the archive into the delay measures, labels and rows shown by the statistics
 * windows. For single numbers and for pairs, each draw is measured against the draws before it;
 * the resulting series and the labels of the newest draw are handed over as callbacks in a
 * DescrizioneStatistica. For "Ritardi Vari", CalcolaStatisticheRitardiVari reads the window of
 * draws and RigheRitardiVari builds one row per draw in two passes. Draws are expected oldest
 * first throughout.
 */
#include "core/conditions/StatisticheRitardi.h"

#include <algorithm>
#include <functional>

#include "core/archive/FileArchivio.h"
#include "core/archive/RigaArchivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/misure/Misure.h"
#include "core/conditions/Picchetto.h"
#include "core/conditions/StatisticheSistema.h"
#include "core/misure/MisureGruppo.h"
#include "core/system/Pronostico.h"

std::vector<std::array<int32_t, 5>> RitardiAmbataEstrazioni(const std::vector<NumeriEstrazione>& estrazioni) {
    std::vector<std::array<int32_t, 5>> r(estrazioni.size());
    UltimeUscite u;
    for (size_t j = 0; j < estrazioni.size(); ++j) {
        // The delays are read before the draw itself is added, so a draw is compared only with
        // earlier ones. The entries keep the order of the numbers in the draw's line.
        for (size_t k = 0; k < 5; ++k) r[j][k] = u.RitardoNumero(estrazioni[j][k]);
        u.Aggiungi(estrazioni[j]);
    }
    return r;
}

std::vector<std::array<int32_t, 10>> RitardiAmbiEstrazioni(const std::vector<NumeriEstrazione>& estrazioni) {
    std::vector<std::array<int32_t, 10>> r(estrazioni.size());
    UltimeUscite u;
    for (size_t j = 0; j < estrazioni.size(); ++j) {
        // Pairs are taken from the sorted draw, so pair q means the same two positions by size in
        // every draw, whatever the order of the line.
        const ColonnaNumeri c = EstrazioneOrdinata(estrazioni[j]);
        for (size_t q = 0; q < 10; ++q)
            r[j][q] = u.EstrazioniDopoAmbo(c[CoppiePosizioni[q][0]], c[CoppiePosizioni[q][1]]);
        u.Aggiungi(estrazioni[j]);
    }
    return r;
}

std::vector<int32_t> MisureRitardoAmbataArchivio(const std::vector<NumeriEstrazione>& estrazioni, int /*genere*/) {
    const auto ritardi = RitardiAmbataEstrazioni(estrazioni);
    // -1 stays for a draw whose column is not valid, which is different from a draw that only
    // counts.
    std::vector<int32_t> m(estrazioni.size(), -1);
    // The first draw has no draws before it to be measured by: it counts in
    // the delays, not in the runs.
    if (!m.empty()) m[0] = MisuraSoloConteggio;
    for (size_t j = 1; j < estrazioni.size(); ++j) {
        if (!ColonnaValida(EstrazioneOrdinata(estrazioni[j]))) continue;
        int32_t s = 0;
        for (int32_t d : ritardi[j]) s += d;
        // All five 0: the line repeats the one before it, which measures it
        // no more than the first draw is measured; it ages no run either.
        m[j] = s > 0 ? s : MisuraSoloConteggio;
    }
    return m;
}

// `coppia` is 1-based, 1..10; any other value gives -1 for every draw. The delays are computed for
// all ten pairs and the chosen one is picked out.
std::vector<int32_t> MisureRitardoAmboArchivio(const std::vector<NumeriEstrazione>& estrazioni, int coppia) {
    std::vector<int32_t> m(estrazioni.size(), -1);
    if (coppia < 1 || coppia > 10) return m;
    const auto ritardi = RitardiAmbiEstrazioni(estrazioni);
    // As in the delay sums, the first draw is measured by no earlier one.
    if (!m.empty()) m[0] = MisuraSoloConteggio;
    for (size_t j = 1; j < estrazioni.size(); ++j) {
        if (!ColonnaValida(EstrazioneOrdinata(estrazioni[j]))) continue;
        m[j] = ritardi[j][static_cast<size_t>(coppia - 1)];
        // A delay beyond the panel's last value moves nothing.
        if (m[j] > MassimoRitardoAmboPannello) m[j] = MisuraIgnorata;
    }
    return m;
}

namespace {

// "Tot. Ambi = " and the sum, then each delay after its caption.
template <size_t N>
std::vector<std::string> Etichette(const std::array<int32_t, N>& ritardi, const std::function<std::string(size_t)>& nome) {
    // Summed in 64 bits, so large delays cannot overflow the total.
    int64_t somma = 0;
    for (int32_t v : ritardi) somma += v;
    std::vector<std::string> t{"Tot. Ambi = " + TestoConSegno(somma)};
    for (size_t i = 0; i < N; ++i) t.push_back(nome(i) + TestoConSegno(ritardi[i]));
    return t;
}

}  // namespace

const DescrizioneStatistica& StatisticaRitardoAmbata() {
    // Built once at the first call and then shared; callers get a reference that stays valid.
    static const DescrizioneStatistica d = [] {
        DescrizioneStatistica x = DescrizionePannello(0, 210, "%Uscit");
        x.Finestra = FinestraStatistiche;
        x.Misure = MisureRitardoAmbataArchivio;
        // Values outside the table answer 0 instead of reading past its end.
        x.Distribuzione = [](const StatisticheSistema& s, int, int32_t v) -> int64_t {
            return v >= 0 && v <= 210 ? s.DistribuzioneRitardoAmbata[static_cast<size_t>(v)] : 0;
        };
        // LabelS_0 the total, LabelS_1..5 the newest draw's numbers in the order of its line.
        x.EtichetteUltima = [](const std::vector<NumeriEstrazione>& e) {
            std::array<int32_t, 5> d{};
            // The whole series is computed because the delays of the newest draw depend on all the
            // draws before it. Without draws the labels show zeros.
            if (!e.empty()) d = RitardiAmbataEstrazioni(e).back();
            return Etichette(d, [](size_t k) { return std::to_string(k + 1) + "\xc2\xb0 Ambata = "; });
        };
        return x;
    }();
    return d;
}

const DescrizioneStatistica& StatisticaRitardoAmbo() {
    static const DescrizioneStatistica d = [] {
        DescrizioneStatistica x = DescrizionePannello(1, MassimoRitardoAmboPannello, "%Uscit");
        x.Finestra = FinestraStatistiche;
        x.Misure = MisureRitardoAmboArchivio;
        x.Distribuzione = [](const StatisticheSistema& s, int coppia, int32_t v) -> int64_t {
            // The pair and the value are both checked before they index the table, and a
            // combination outside it counts 0. The pair is 1-based here, the table 0-based.
            if (coppia < 1 || coppia > 10 || v < 0 || v > 5000) return 0;
            return s.DistribuzioneRitardoAmbi[static_cast<size_t>(coppia - 1)][static_cast<size_t>(v)];
        };
        // LabelS_0 the total, LabelS_1..10 the pairs 1-2 .. 4-5.
        x.EtichetteUltima = [](const std::vector<NumeriEstrazione>& e) {
            std::array<int32_t, 10> d{};
            if (!e.empty()) d = RitardiAmbiEstrazioni(e).back();
            // Positions are stored from 0 and shown from 1, so positions 0 and 1 read "Ambo 1-2".
            return Etichette(d, [](size_t q) {
                return "Ambo " + std::to_string(CoppiePosizioni[q][0] + 1) + "-" + std::to_string(CoppiePosizioni[q][1] + 1) +
                       " = ";
            });
        };
        return x;
    }();
    return d;
}

// ------------------------------------------------------------ "Ritardi Vari"

const std::array<const char*, 8>& IntestazioniRitardiVari() {
    static const std::array<const char*, 8> t{"Val",     "Col.Vincente", "Usciti", "Frequenza",
                                              "Ritardo", "Rit.Max",      "Ciclo",  "%Uscita"};
    return t;
}

std::string TestoSommaRitardiVari(int64_t fisso, bool decimale) {
    // `fisso` is in ten-thousandths. 123456 stands for 12.3456: the decimal form rounds it to two
    // decimals, 1235 hundredths, while the whole form drops the fraction and shows 12.
    return decimale ? TestoCentesimi(ArrotondaDueDecimali(fisso) / 100) : TestoConSegno(fisso / 10000);
}

// The first pass goes through the draws in order and sums, for the numbers of each draw, the
// measures as they stand at that draw. The delay and its index are known only at the end of the
// window, so a second pass adds those. The sums are held in ten-thousandths and become text only
// once both passes have filled them.
std::vector<RigaRitardiVari> RigheRitardiVari(const std::vector<std::string>& righe,
                                              const std::vector<NumeriEstrazione>& estrazioni) {
    const auto w = static_cast<int32_t>(estrazioni.size());
    std::vector<RigaRitardiVari> r(estrazioni.size());
    // All indexed by the number 1..50: times drawn, draws missed since the last appearance,
    // longest completed run of misses, and the 1-based position of the last appearance.
    std::array<int32_t, 51> conta{}, corsa{}, massimo{}, ultima{};
    for (int32_t i = 0; i < w; ++i) {
        const NumeriEstrazione& e = estrazioni[static_cast<size_t>(i)];
        std::array<bool, 51> presente{};
        for (uint8_t x : e)
            if (x >= 1 && x <= 50 && !presente[x]) {
                presente[x] = true;
                ++conta[x];
                ultima[x] = i + 1;
            }
        for (int x = 1; x <= 50; ++x) {
            if (!presente[static_cast<size_t>(x)]) {
                ++corsa[static_cast<size_t>(x)];
                continue;
            }
            // A run of misses enters the maximum only when the number comes out again. Drawn at
            // positions 1 and 5, a number has missed 3 draws, so its maximum becomes 3; a run
            // still open at the end is not counted. The misses before a first appearance count as
            // a run.
            massimo[static_cast<size_t>(x)] = std::max(massimo[static_cast<size_t>(x)], corsa[static_cast<size_t>(x)]);
            corsa[static_cast<size_t>(x)] = 0;
        }
        RigaRitardiVari& riga = r[static_cast<size_t>(i)];
        for (int x = 1; x <= 50; ++x) {
            if (!presente[static_cast<size_t>(x)]) continue;
            // Counts and maxima are those reached at this draw, but the window length is the full
            // w even for early rows. The delay is passed as 0 because entries 2 and 4, which need
            // it, are left to the second pass.
            const auto m = MisureRitardiVari(conta[static_cast<size_t>(x)], 0, massimo[static_cast<size_t>(x)], w);
            riga.Somme[0] += m[0];
            riga.Somme[1] += m[1];
            riga.Somme[3] += m[3];
            riga.Somme[5] += m[5];
        }
        riga.Testi[0] = std::to_string(i + 1);
        // A draw without a matching archive line gets an empty text instead of an access past the
        // end.
        riga.Testi[1] = std::string(Colonne(static_cast<size_t>(i) < righe.size() ? righe[static_cast<size_t>(i)] : "", 1, 14));
    }
    // The delays and their index as they stand at the end of the window.
    std::array<std::array<int64_t, 6>, 51> finali{};
    for (int x = 1; x <= 50; ++x) {
        const int32_t n = conta[static_cast<size_t>(x)];
        // The delay is the number of draws after the last appearance: with w = 10 and the last one
        // at position 7 it is 3. A number that never came out has the whole window as its delay.
        finali[static_cast<size_t>(x)] =
            MisureRitardiVari(n, n == 0 ? w : w - ultima[static_cast<size_t>(x)], massimo[static_cast<size_t>(x)], w);
    }
    for (int32_t i = 0; i < w; ++i) {
        RigaRitardiVari& riga = r[static_cast<size_t>(i)];
        std::array<bool, 51> presente{};
        for (uint8_t x : estrazioni[static_cast<size_t>(i)])
            if (x >= 1 && x <= 50 && !presente[x]) {
                presente[x] = true;
                // Every row containing a number adds the same end-of-window value for it,
                // whichever draw the row shows.
                riga.Somme[2] += finali[x][2];
                riga.Somme[4] += finali[x][4];
            }
        // True for the sums shown under "Frequenza", "Ciclo" and "%Uscita"; sum k goes to text k +
        // 2, after the row number and the winning column.
        static constexpr bool decimale[6] = {false, true, false, false, true, true};
        for (int k = 0; k < 6; ++k) riga.Testi[static_cast<size_t>(k + 2)] = TestoSommaRitardiVari(riga.Somme[static_cast<size_t>(k)], decimale[k]);
        riga.ClasseCiclo = ClasseCicloFisso(riga.Somme[4]);
    }
    return r;
}

std::optional<std::vector<RigaRitardiVari>> CalcolaStatisticheRitardiVari(const std::filesystem::path& cartella,
                                                                          int32_t concorsiInGioco) {
    DescrizioneStatistica d;
    // The window kind is the only field set here; the rest of the description keeps its defaults.
    d.Finestra = FinestraStatistiche;
    std::vector<NumeriEstrazione> estrazioni;
    int32_t n = 0;
    std::vector<std::string> righe;
    if (!LeggiFinestraERighe(cartella, concorsiInGioco, d, estrazioni, n, righe)) return std::nullopt;
    // Surplus lines are dropped from the front, the oldest, so that line i and draw i belong
    // together again: with 1003 lines and 1000 draws the first 3 go.
    if (righe.size() > estrazioni.size())
        righe.erase(righe.begin(), righe.begin() + static_cast<std::ptrdiff_t>(righe.size() - estrazioni.size()));
    return RigheRitardiVari(righe, estrazioni);
}
