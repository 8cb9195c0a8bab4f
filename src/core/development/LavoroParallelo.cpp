/*
 * Runs pieces of work on several threads while the calling thread takes their results up in piece
 * order, and cuts a column enumeration into such pieces. Workers draw piece numbers from a shared
 * counter and publish completion, or the exception caught, under one mutex; the caller waits for
 * piece k before consuming it. A refusal or a failure raises a shared flag that stops further
 * draws.
 */
#include "core/development/LavoroParallelo.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace {

std::atomic<int> lavoratoriImpostati{0};

}  // namespace

int LavoratoriSviluppo() {
    const int impostati = lavoratoriImpostati.load();
    if (impostati > 0) return impostati;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void ImpostaLavoratoriSviluppo(int lavoratori) { lavoratoriImpostati.store(std::max(0, lavoratori)); }

bool EseguiInOrdine(size_t pezzi, int lavoratori, const std::function<void(size_t, int)>& lavora,
                    const std::function<bool(size_t)>& consuma) {
    if (lavoratori <= 1 || pezzi <= 1) {
        for (size_t k = 0; k < pezzi; ++k) {
            lavora(k, 0);
            if (!consuma(k)) return false;
        }
        return true;
    }
    std::vector<char> pronti(pezzi, 0);
    std::vector<std::exception_ptr> guasti(pezzi);
    std::atomic<size_t> prossimo{0};
    std::atomic<bool> basta{false};
    std::mutex m;
    std::condition_variable cv;
    bool esito = true;
    size_t guasto = pezzi;
    {
        // Declared before the guard below, so on leaving the block the guard raises the flag first
        // and the jthread destructors then join; the other way round the join would wait for all
        // the remaining pieces.
        std::vector<std::jthread> fili;
        const int n = static_cast<int>(std::min<size_t>(static_cast<size_t>(lavoratori), pezzi));
        fili.reserve(static_cast<size_t>(n));
        for (int w = 0; w < n; ++w) {
            fili.emplace_back([&, w] {
                while (!basta.load(std::memory_order_relaxed)) {
                    const size_t k = prossimo.fetch_add(1);
                    if (k >= pezzi) return;
                    std::exception_ptr e;
                    try {
                        lavora(k, w);
                    } catch (...) {
                        e = std::current_exception();
                    }
                    {
                        std::lock_guard<std::mutex> l(m);
                        guasti[k] = e;
                        pronti[k] = 1;
                    }
                    cv.notify_all();
                    // Only this thread ends here; the others go on, because earlier pieces must
                    // still be consumed before the failure is reported.
                    if (e) return;
                }
            });
        }
        // The threads stop after their piece however this loop ends (a
        // failure thrown by `consuma` included).
        struct Basta {
            std::atomic<bool>& b;
            ~Basta() { b.store(true); }
        } basta_alla_fine{basta};
        for (size_t k = 0; k < pezzi; ++k) {
            {
                std::unique_lock<std::mutex> l(m);
                cv.wait(l, [&] { return pronti[k] != 0; });
                if (guasti[k]) {
                    guasto = k;
                    break;
                }
            }
            // Called with the mutex released, so workers can publish other pieces meanwhile.
            if (!consuma(k)) {
                esito = false;
                break;
            }
        }
    }  // the threads end here
    // All threads have been joined, so the slot is read without the lock.
    if (guasto < pezzi) std::rethrow_exception(guasti[guasto]);
    return esito;
}

int LavoratoriPer(size_t pezzi) {
    // Zero pieces count as one, so the answer is never 0.
    return static_cast<int>(std::min<size_t>(static_cast<size_t>(LavoratoriSviluppo()), std::max<size_t>(pezzi, 1)));
}

PianoColonne TagliaColonne(int n, int64_t colonnePerPezzo) {
    PianoColonne piano;
    if (n < 5) return piano;
    const int64_t soglia = std::max<int64_t>(1, colonnePerPezzo);
    PezzoColonne pezzo;
    for (int i1 = 1; i1 <= n - 4; ++i1)
        for (int i2 = i1 + 1; i2 <= n - 3; ++i2)
            for (int i3 = i2 + 1; i3 <= n - 2; ++i3) {
                const int64_t resto = n - i3;
                piano.Prefissi.push_back({static_cast<uint8_t>(i1), static_cast<uint8_t>(i2), static_cast<uint8_t>(i3)});
                // The last two numbers are any pair above i3: for n = 6 and i3 = 3 that is 3 * 2 /
                // 2 = 3 columns.
                pezzo.Colonne += resto * (resto - 1) / 2;
                pezzo.A = piano.Prefissi.size();
                // A piece closes only after a whole prefix, so it may exceed the threshold. With n
                // = 6 and a threshold of 3, the prefixes hold 3, 1, 1 and 1 columns, giving pieces
                // [0, 1) and [1, 4).
                if (pezzo.Colonne >= soglia) {
                    piano.Pezzi.push_back(pezzo);
                    pezzo = {pezzo.A, pezzo.A, 0};
                }
            }
    // The prefixes left under the threshold form a last, smaller piece.
    if (pezzo.A > pezzo.Da) piano.Pezzi.push_back(pezzo);
    return piano;
}
