/*
 * Reads draws from archive lines into parallel vectors and derives three tables from them: the
 * ladder of latest appearances, the frequencies of the numbers and their cycles. EstrazioniDaRighe
 * gives the vectors one common length, so one index means the same draw in each, and the cycles
 * rely on that when they match masks with lines. Lines run from the oldest to the newest; the
 * frequencies follow that order, while the ladder and the cycles walk back from the newest draw.
 */
#include "core/statistics/StatisticheNumeri.h"

#include <algorithm>

#include "core/archive/FileArchivio.h"
#include "core/app/TestoFile.h"
#include "core/archive/RigaArchivio.h"
#include "core/system/Pronostico.h"

namespace {

// Number x sets bit x, so 1 and 3 give 2 + 8 = 10 and bit 0 stays clear. The range test also keeps
// the shift below the 64 bits of the mask.
uint64_t Maschera(const std::array<uint8_t, 5>& n) {
    uint64_t m = 0;
    for (uint8_t x : n)
        if (x >= 1 && x <= 50) m |= uint64_t{1} << x;
    return m;
}

std::string DueCifre(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

// Concorsi keeps the requested total even when fewer lines exist: 100 requested with 80 lines
// gives 80 entries but Concorsi 100, and the measures are closed with that total. A negative
// request counts as 0.
EstrazioniStatistiche EstrazioniDaRighe(const std::vector<std::string>& righe, int32_t concorsi) {
    EstrazioniStatistiche e;
    e.Concorsi = std::max(concorsi, 0);
    e.Letto = true;
    const size_t n = std::min(righe.size(), static_cast<size_t>(e.Concorsi));
    e.Numeri.resize(n);
    e.EuroNumeri.resize(n);
    e.Maschere.resize(n);
    e.Righe.resize(n);
    for (size_t i = 0; i < n; ++i) {
        NumeriRiga(righe[i], e.Numeri[i]);
        e.EuroNumeri[i] = EuroNumeriRiga(righe[i]);
        e.Maschere[i] = Maschera(e.Numeri[i]);
        // 28 columns reach to the end of the date; a shorter line is kept whole.
        e.Righe[i] = righe[i].substr(0, 28);
    }
    return e;
}

EstrazioniStatistiche LeggiEstrazioniStatistiche(const std::filesystem::path& cartella, int32_t concorsi) {
    std::vector<std::string> righe;
    const int32_t n = std::max(concorsi, 0);
    const bool letto = LeggiRigheFile(cartella / FileArchivioInGioco, righe, static_cast<size_t>(n));
    EstrazioniStatistiche e = EstrazioniDaRighe(righe, n);
    // Replaces the true set by EstrazioniDaRighe, so that a failed reading can be told from an
    // empty archive.
    e.Letto = letto;
    return e;
}

// ---------------------------------------------------------------- ladder

std::vector<std::string> IntestazioneScala() { return {"Rit.", "", "1°", "2°", "3°", "4°", "5°"}; }

namespace {

// The ladder of the newest min(N, 300) draws of `posti` fields each: every
// value drawn there stands once, in the row of its latest draw and the column
// of its place; the newest row when it placed nothing, then the top rows that
// placed nothing, are removed.  A value 0 places nothing.
template <size_t K>
std::vector<RigaGriglia> Scala(const std::vector<std::array<uint8_t, K>>& estrazioni, size_t massimoValore) {
    // With 1000 draws and a limit of 300, `salta` is 700 and row i shows draw index 700 + i.
    const size_t n = std::min(estrazioni.size(), static_cast<size_t>(MassimoScala));
    const size_t salta = estrazioni.size() - n;
    std::vector<RigaGriglia> righe(n);
    std::vector<bool> colloca(n, false);
    std::vector<bool> collocato(massimoValore + 1, false);
    // From the newest draw back, so the first time a value is met is its latest appearance and
    // `collocato` shuts out the older ones. The decrement inside the condition lets the unsigned
    // index reach 0 without wrapping.
    for (size_t i = n; i-- > 0;) {
        RigaGriglia& r = righe[i];
        // Text 0 is for the delay and text 1 stays empty, which puts place p in column p + 2, in
        // step with the headings.
        r.Testi.assign(K + 2, "");
        const auto& valori = estrazioni[salta + i];
        for (size_t p = 0; p < K; ++p) {
            const uint8_t v = valori[p];
            if (v == 0 || v > massimoValore || collocato[v]) continue;
            collocato[v] = true;
            colloca[i] = true;
            r.Testi[p + 2] = TestoConSegno(v);
        }
    }
    // Also covers n = 0, where fine - 1 below would wrap.
    if (std::find(colloca.begin(), colloca.end(), true) == colloca.end()) return {};
    size_t fine = n;
    if (!colloca[fine - 1]) --fine;
    size_t inizio = 0;
    while (inizio + 1 < fine && !colloca[inizio]) ++inizio;
    std::vector<RigaGriglia> scala(righe.begin() + static_cast<std::ptrdiff_t>(inizio),
                                   righe.begin() + static_cast<std::ptrdiff_t>(fine));
    // Numbered after the cut: four rows read 3, 2, 1, 0 from top to bottom. Rows in the middle
    // that placed nothing stay, because they count in the delay of the rows above them.
    for (size_t k = 0; k < scala.size(); ++k) scala[k].Testi[0] = TestoConSegno(static_cast<int64_t>(scala.size() - 1 - k));
    return scala;
}

}  // namespace

std::vector<RigaGriglia> CompilaScalaRitardi(const EstrazioniStatistiche& e) { return Scala(e.Numeri, 50); }

std::vector<std::string> IntestazioneScalaEuroNumeri() { return {"Rit.", "", "1°", "2°"}; }

std::vector<RigaGriglia> CompilaScalaEuroNumeri(const EstrazioniStatistiche& e) { return Scala(e.EuroNumeri, 12); }

// ---------------------------------------------------------------- frequencies

std::vector<std::string> IntestazioneFrequenze() { return {"Val", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"}; }

std::vector<RigaGriglia> CalcolaFrequenzeNumeri(const EstrazioniStatistiche& e, char separatore) {
    std::array<ConteggioUscite, 51> c{};
    for (size_t i = 0; i < e.Numeri.size(); ++i) {
        // Ultima already equals this draw's number when a value is repeated within the draw, so
        // the repeat is not counted.
        const auto numero = static_cast<int32_t>(i + 1);
        for (uint8_t n : e.Numeri[i])
            if (n >= 1 && n <= 50 && c[n].Ultima != numero) c[n].Uscita(numero);
    }
    std::vector<RigaGriglia> righe;
    for (int n = 1; n <= 50; ++n) {
        const MisureGruppo m = ChiudiMisure(c[static_cast<size_t>(n)], e.Concorsi);
        righe.push_back({{DueCifre(n), TestoConSegno(m.Usciti), TestoDueDecimali(m.Frequenza, separatore),
                          TestoConSegno(m.Ritardo), TestoConSegno(m.RitMax), TestoDueDecimali(m.Ciclo, separatore)},
                         ClasseCicloFisso(m.Ciclo)});
    }
    return righe;
}

// ---------------------------------------------------------------- cycles

std::vector<std::string> IntestazioneCicli() {
    return {"Val", "Cicli Consecutivi", "Cicli Consecutivi Max", "Cicli Usciti", "Cicli non Usciti"};
}

// Lists outcomes from the newest back: 1 for an appearance, 0 for a full cycle without one.
// `recenti` must be newest first. With length 3, four misses and then an appearance give 0, 1;
// three misses and then an appearance give just 1, since the 0 is written when a further miss
// follows the full count. Draws left over at the old end add nothing.
std::vector<uint8_t> EsitiCicli(const std::vector<uint64_t>& recenti, int numero, int32_t lunghezza) {
    std::vector<uint8_t> esiti;
    const uint64_t bit = uint64_t{1} << numero;
    int32_t conta = 0;
    for (uint64_t m : recenti) {
        if (m & bit) {
            esiti.push_back(1);
            conta = 0;
        }
        if (conta == lunghezza) {
            esiti.push_back(0);
            conta = 0;
        }
        ++conta;
    }
    return esiti;
}

// Returns the current run, the longest run, the appearances and the missed cycles. For {1, 0, 0,
// 1, 0} the cold mode gives 2, 2, 2, 3 and the warm mode 0, 1, 2, 3. In warm mode a list that
// begins with 0 has no current run, so the start is set past the end.
std::array<int32_t, 4> ConteggiCicli(const std::vector<uint8_t>& e, bool freddi) {
    std::array<int32_t, 4> c{};
    if (e.empty()) return c;
    const uint8_t tipo = freddi ? 0 : 1;
    // The run of the mode's kind at the present end.
    size_t da = 0;
    if (e[0] == 1) da = 1;  // an appearance first: the run counts from the second outcome
    else if (!freddi) da = e.size();
    int32_t corsa = 0;
    for (size_t i = da; i < e.size() && e[i] == tipo; ++i) ++corsa;
    c[0] = corsa;
    int32_t attuale = 0;
    for (uint8_t x : e) {
        attuale = x == tipo ? attuale + 1 : 0;
        c[1] = std::max(c[1], attuale);
        c[2] += x == 1;
        c[3] += x == 0;
    }
    return c;
}

EsitoCicli CalcolaCicliNumeri(const EstrazioniStatistiche& e, int32_t lunghezza, bool freddi) {
    EsitoCicli r;
    r.Lunghezza = std::min(lunghezza, e.Concorsi);
    const size_t quante = std::min(e.Maschere.size(), static_cast<size_t>(MassimoCicli));
    // Reversed, as EsitiCicli and the current run expect the newest draw first.
    std::vector<uint64_t> recenti(e.Maschere.rbegin(), e.Maschere.rbegin() + static_cast<std::ptrdiff_t>(quante));
    // A line whose first field holds no number is passed over.
    std::vector<uint64_t> valide;
    // recenti[i] belongs to the line i places before the last. Lines passed over do not count
    // towards the length of a cycle.
    for (size_t i = 0; i < quante; ++i)
        if (!CampoSenzaNumero(Colonne(e.Righe[e.Righe.size() - 1 - i], ColonneNumeri[0], 2))) valide.push_back(recenti[i]);
    for (int n = 1; n <= 50; ++n) {
        const auto c = ConteggiCicli(EsitiCicli(valide, n, r.Lunghezza), freddi);
        r.Righe.push_back({{TestoConSegno(n), std::to_string(c[0]), std::to_string(c[1]), std::to_string(c[2]),
                            std::to_string(c[3])}});
    }
    return r;
}
