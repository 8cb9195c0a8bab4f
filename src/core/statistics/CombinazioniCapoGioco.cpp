/*
 * Tallies groups of numbers by breaking each draw's mask into its sub-masks of the wanted size, so
 * a group's measures come from one map lookup instead of a search of the archive. Draws are read
 * in archive order because each tally is fed the draw's number. Rows then come out in
 * lexicographic order, either from a walk over all groups or from the sorted keys of the map. The
 * export builds on the same tally and walk, but writes to a provisional file that takes the final
 * name at the end.
 */
#include "core/statistics/CombinazioniCapoGioco.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <unordered_map>

#include "core/app/Binomiali.h"
#include "core/app/TestoFile.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/misure/MisureGruppo.h"
#include "core/system/Pronostico.h"

namespace {

using Conteggi = std::unordered_map<uint64_t, ConteggioUscite>;

// Calls f(sub) for every sub-mask of `m` with `k` bits.
template <typename F>
void Sottoinsiemi(uint64_t m, int k, uint64_t parziale, F&& f) {
    if (k == 0) return f(parziale);
    while (m) {
        // Isolates the lowest set bit. It is then dropped from m, so deeper calls add higher bits
        // only and each sub-mask comes up once.
        const uint64_t bit = m & (~m + 1);
        m &= m - 1;
        // With this bit taken, fewer than k bits would be at hand, and later rounds have fewer
        // still. For three bits and k = 2 the third round ends here, after three pairs.
        if (std::popcount(m) + 1 < k) return;
        Sottoinsiemi(m, k - 1, parziale | bit, f);
    }
}

// True when `a` comes before `b` in lexicographic order of their ascending numbers.
bool PrimaLessicale(uint64_t a, uint64_t b) {
    // The lowest differing bit decides: {1,9} comes before {2,3} because 1 is only in the first,
    // though its mask is the larger integer. This holds for masks of equal size; equal masks give
    // false, as std::sort requires.
    const uint64_t d = a ^ b;
    return (a & d & (~d + 1)) != 0;
}

std::string DueCifre(int n) {
    char b[3] = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10), 0};
    return b;
}

// Calls f(mask, first number) for every mask of `k` numbers from 1..50 without
// the bits of `escludi`, in lexicographic order; stops when f returns false.
template <typename F>
bool Enumera(int k, uint64_t escludi, F&& f) {
    std::vector<int> liberi;
    for (int n = 1; n <= 50; ++n)
        if (!(escludi >> n & 1)) liberi.push_back(n);
    const int m = static_cast<int>(liberi.size());
    // No group to visit counts as a complete walk, and f is not called.
    if (k == 0 || k > m) return true;
    std::vector<int> i(static_cast<size_t>(k));
    for (int x = 0; x < k; ++x) i[static_cast<size_t>(x)] = x;
    for (;;) {
        uint64_t maschera = 0;
        for (int x : i) maschera |= uint64_t{1} << liberi[static_cast<size_t>(x)];
        if (!f(maschera, liberi[static_cast<size_t>(i[0])])) return false;
        // Finds the rightmost index that can still grow; index p ends at m - k + p. With m = 5 and
        // k = 3, 0 3 4 moves on to 1 2 3.
        int p = k - 1;
        while (p >= 0 && i[static_cast<size_t>(p)] == m - k + p) --p;
        if (p < 0) return true;
        ++i[static_cast<size_t>(p)];
        for (int q = p + 1; q < k; ++q) i[static_cast<size_t>(q)] = i[static_cast<size_t>(q - 1)] + 1;
    }
}

RigaGriglia RigaTabella(std::string etichetta, const MisureGruppo& m, char separatore) {
    return {{std::move(etichetta), TestoConSegno(m.Usciti), TestoDueDecimali(m.Frequenza, separatore),
             TestoConSegno(m.Ritardo), TestoConSegno(m.RitMax), TestoDueDecimali(m.Ciclo, separatore)},
            ClasseCicloFisso(m.Ciclo)};
}

// The short form of a two-decimal value: "10", "12.5", "0.25".
std::string FormaBreve(int64_t fisso) {
    // Hundredths: 125000 becomes 1250, written "12.5" with the final zero dropped, while 5
    // hundredths keep theirs as ".05".
    int64_t due = ArrotondaDueDecimali(fisso) / 100;
    std::string t = std::to_string(due / 100);
    int64_t dec = due % 100;
    if (dec != 0) {
        t += '.';
        t += static_cast<char>('0' + dec / 10);
        if (dec % 10) t += static_cast<char>('0' + dec % 10);
    }
    return t;
}

}  // namespace

std::string EtichettaCombinazione(uint64_t maschera, int capo) {
    std::string t;
    // A `capo` outside 1..50, such as the 0 of the export, leaves plain ascending order. Otherwise
    // its bit is cleared so that it is not written twice: 7, 12, 33 with capo 12 gives "12-07-33".
    if (capo >= 1 && capo <= 50) {
        t = DueCifre(capo);
        maschera &= ~(uint64_t{1} << capo);
    }
    for (int n = 1; n <= 50; ++n)
        if (maschera >> n & 1) {
            if (!t.empty()) t += '-';
            t += DueCifre(n);
        }
    return t;
}

std::vector<RigaGriglia> TabellaAmbate(const EstrazioniStatistiche& e, char separatore) {
    std::vector<RigaGriglia> righe;
    const auto f = CalcolaFrequenzeNumeri(e, separatore);
    for (int n = 1; n <= 50; ++n) {
        RigaGriglia r = f[static_cast<size_t>(n - 1)];
        r.Testi[0] = TestoConSegno(n);
        righe.push_back(std::move(r));
    }
    return righe;
}

bool CalcolaTabellaCapoGioco(const EstrazioniStatistiche& e, int capo, int tipo, char separatore,
                             std::vector<RigaGriglia>& righe, const Avanzamento& a) {
    // Out of range, Ambata included, counts as complete and leaves `righe` as it was.
    if (capo < 1 || capo > 50 || tipo < Ambo || tipo > Cinquina) return true;
    const uint64_t bitCapo = uint64_t{1} << capo;
    const int k = tipo - 1;  // numbers besides the CapoGioco
    Conteggi conteggi;
    for (size_t i = 0; i < e.Maschere.size(); ++i) {
        if (!(e.Maschere[i] & bitCapo)) continue;
        const auto numero = static_cast<int32_t>(i + 1);
        // The keys leave the CapoGioco out; scrivi puts its bit back for the label. A draw with
        // four other numbers gives four keys for a Quaterna.
        Sottoinsiemi(e.Maschere[i] & ~bitCapo, k, 0, [&](uint64_t s) { conteggi[s].Uscita(numero); });
    }
    const int pausa = tipo == Terno ? 100 : tipo == Quaterna ? 50 : tipo == Cinquina ? 1 : 0;
    int64_t scritte = 0;
    auto scrivi = [&](uint64_t m, int primo) {
        const auto it = conteggi.find(m);
        const MisureGruppo misure = ChiudiMisure(it == conteggi.end() ? ConteggioUscite{} : it->second, e.Concorsi);
        righe.push_back(RigaTabella(EtichettaCombinazione(m | bitCapo, capo), misure, separatore));
        // The row is already in `righe` when the pause comes, so a stopped table keeps it. A zero
        // `pausa` short-circuits before the remainder is taken.
        return !(pausa && ++scritte % pausa == 0) || Prosegui(a, primo, 50);
    };
    if (tipo <= Terno) return Enumera(k, bitCapo, scrivi);
    std::vector<uint64_t> uscite;
    uscite.reserve(conteggi.size());
    for (const auto& [m, c] : conteggi) uscite.push_back(m);
    // The map has no order of its own, so the drawn groups are sorted to match the order of
    // Enumera.
    std::sort(uscite.begin(), uscite.end(), PrimaLessicale);
    for (uint64_t m : uscite)
        if (!scrivi(m, std::countr_zero(m))) return false;
    return true;
}

std::string RigaEsportazione(uint64_t maschera, int dimensione, const MisureGruppo& m, char separatore) {
    const bool breve = dimensione == 5;
    auto decimale = [&](int64_t v) { return breve ? " " + FormaBreve(v) : TestoDueDecimali(v, separatore); };
    std::string r = breve ? "" : "  ";
    r += Campo(EtichettaCombinazione(maschera, 0), 24);
    r += Campo(TestoConSegno(m.Usciti), 14);
    r += Campo(decimale(m.Frequenza), 14);
    r += Campo(TestoConSegno(m.Ritardo), 15);
    r += Campo(TestoConSegno(m.RitMax), 15);
    r += Campo(decimale(m.Ciclo), 10);
    return r;
}

RisultatoEsportazione EsportaTutteCombinazioni(const EstrazioniStatistiche& e, int dimensione, bool soloUscite,
                                               char separatore, const std::filesystem::path& file,
                                               StatoEsportazione& stato, const Avanzamento& a) {
    RisultatoEsportazione r;
    stato = {};
    const std::filesystem::path provvisorio = PercorsoAccanto(file);
    FILE* f = ApriFileNuovo(provvisorio);
    if (!f) {
        r.Esito = EsitoEsportazione::Errore;
        r.Errore = MessaggioFileNonScritto(file, MotivoErrore(errno));
        return r;
    }
    // The stream writes through this buffer until fclose, so it must outlive that call.
    std::vector<char> memoria(1 << 20);
    std::setvbuf(f, memoria.data(), _IOFBF, memoria.size());
    PrimoErrore errore;
    bool ok = true;
    auto riga = [&](const std::string& t) {
        // `ok` stands last so that errore sees each result, and once false it stays false.
        ok = errore(std::fwrite(t.data(), 1, t.size(), f) == t.size() && std::fwrite("\r\n", 1, 2, f) == 2) && ok;
    };
    riga(IntestazioneEsportazione);

    Conteggi conteggi;
    if (dimensione >= 2 && dimensione <= 5)
        for (size_t i = 0; i < e.Maschere.size(); ++i) {
            const auto numero = static_cast<int32_t>(i + 1);
            Sottoinsiemi(e.Maschere[i], dimensione, 0, [&](uint64_t s) { conteggi[s].Uscita(numero); });
        }
    const int pausa = dimensione == 3 ? 100 : dimensione == 4 ? 50 : dimensione == 5 ? 1 : 0;
    const int64_t tutte = dimensione >= 2 && dimensione <= 5 ? BinomialiCinque.c[50][dimensione] : 0;
    // A size outside 2..5 counts as complete and yields a file with the heading alone.
    const bool completa = dimensione < 2 || dimensione > 5 || Enumera(dimensione, 0, [&](uint64_t m, int primo) {
        const auto it = conteggi.find(m);
        if (soloUscite && it == conteggi.end()) return true;
        const MisureGruppo misure = ChiudiMisure(it == conteggi.end() ? ConteggioUscite{} : it->second, e.Concorsi);
        riga(RigaEsportazione(m, dimensione, misure, separatore));
        stato.Primo = primo;
        // With the first number's bit cleared, the lowest one left is the second: 3, 8, 20 gives
        // 8.
        stato.Secondo = std::countr_zero(m & ~(uint64_t{1} << primo));
        ++stato.Righe;
        // A failed write also ends the walk. Pauses count written lines, so with `soloUscite` the
        // progress may end well below `tutte`.
        return ok && (!(pausa && stato.Righe % pausa == 0) || Prosegui(a, stato.Righe, tutte));
    });
    // fflush must come before fsync, which reaches only data already handed to the system. Both
    // precede the rename, so the final name is not given to contents still waiting in memory.
    if (completa && ok) {
        ok = errore(std::fflush(f) == 0);
        ok = errore(::fsync(fileno(f)) == 0) && ok;
    }
    // Closed on every path, since the descriptor must be released after a failure or a stop too;
    // an error on closing also spoils the export.
    ok = errore(std::fclose(f) == 0) && ok;
    std::error_code ec;
    // Tested before `completa`, because a write error leaves both false and must be reported as
    // Errore, not Interrotta.
    if (!ok) {
        std::filesystem::remove(provvisorio, ec);
        r.Esito = EsitoEsportazione::Errore;
        r.Errore = MessaggioFileNonScritto(file, MotivoErrore(errore.Codice()));
        return r;
    }
    if (!completa) {
        std::filesystem::remove(provvisorio, ec);
        r.Esito = EsitoEsportazione::Interrotta;
        return r;
    }
    // Replaces an existing `file` in one step; if it fails, the old file stays and the provisional
    // one is removed.
    std::filesystem::rename(provvisorio, file, ec);
    if (ec) {
        r.Esito = EsitoEsportazione::Errore;
        r.Errore = "Impossibile sostituire il file " + file.string() + ": " + MotivoErrore(ec);
        std::filesystem::remove(provvisorio, ec);
    }
    return r;
}
