// The late numbers of the master archive ("Giochiamo sui ritardi:"): the
// delays of a scan of the draws, the list of the N most delayed numbers, its
// hits on a draw, the view of one draw and the simulation of playing the late
// numbers before every draw of a range.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>


// The newest draws the window studies.
inline constexpr int32_t MassimoRigheRitardatari = 12000;

// The draws 1..n (oldest first): the five numbers of each line (a field that
// holds no number 1..50 reads 0 and marks nothing) and its date (columns 19..28).
struct RigheRitardatari {
    std::vector<std::array<uint8_t, 5>> Numeri;
    std::vector<std::string> Date;
    int32_t Numero() const { return static_cast<int32_t>(Numeri.size()); }
};
// The last 12,000 lines of the master archive (all of them when fewer); a
// file that cannot be read gives what was read before the failure.
// `cartella` is the program folder.
RigheRitardatari CaricaRigheRitardatari(const std::filesystem::path& cartella);
RigheRitardatari RigheRitardatariDa(const std::vector<std::string>& righe);

// One place of a late list: the number (0 for an empty place) and its delay.
struct Ritardatario {
    int32_t Numero = 0;
    int32_t Ritardo = 0;
    bool operator==(const Ritardatario&) const = default;
};
using ListaRitardatari = std::vector<Ritardatario>;

// The delays of a scan: after draw k, k - j for a number last drawn in j, the
// scanned draws for one never drawn.
struct ScansioneRitardi {
    std::array<int32_t, 51> Ritardi{};
    void Estrazione(const std::array<uint8_t, 5>& numeri);
};
// The n numbers with the largest delays, in rank order (the lower number
// first among equal delays); a delay of 0 is never chosen, and a place with
// nothing to choose holds 0 with delay 0.
ListaRitardatari ScegliRitardatari(const std::array<int32_t, 51>& ritardi, int n);
// How many numbers of the list the draw holds (0..5).
int ContaRitardatariUsciti(const ListaRitardatari& lista, const std::array<uint8_t, 5>& estrazione);

// The view of draw a (1..n): the list after draw a-1 (empty for a = 1), the
// list after draw a, and the hits of the first on draw a.
struct VistaRitardatari {
    ListaRitardatari Precedenti;
    ListaRitardatari DaGiocare;
    int Usciti = 0;
};
VistaRitardatari MostraRitardatariConcorso(const RigheRitardatari& r, int32_t a, int n);

// Playing the n late numbers before each draw da..fine: the draws by hits
// 0..5 (they add up to fine - da + 1).  The delays start 100 draws before da,
// or at the first draw; the first draw of the archive, with no list before
// it, counts 0 hits.
std::array<int32_t, 6> SimulaGiocoRitardatari(const RigheRitardatari& r, int32_t da, int32_t fine, int n);
