/*
 * Builds a fixed catalogue of named number groups, all within 1..50, and answers look-ups by name.
 * The catalogue is computed on first use and then kept for the life of the program; the name list
 * and the name index are both drawn from it, so they agree. Group numbers travel as text in
 * three-character slots, which NumeriDaSlot turns back into integers. Position matters in that
 * text, so the writer, the literal tables and the reader must keep the same slot width.
 */
#include "core/system/GruppiCabala.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

struct Gruppo {
    std::string Nome;
    // Slot text, not a free list: the number at index i starts at character 3 * i.
    std::string Numeri;
};

// The slot text of a group: each number in a slot of three characters,
// the last one without trailing blanks; `zeri` writes 1..9 as "01".."09".
std::string Slot(const std::vector<int>& numeri, bool zeri) {
    std::string testo;
    for (size_t i = 0; i < numeri.size(); ++i) {
        std::string n = std::to_string(numeri[i]);
        if (zeri && n.size() == 1) n = "0" + n;
        // Padding puts the next number on a multiple of three: {1, 11, 13} gives "1  11 13". The
        // last number stays unpadded, so the text has no trailing blanks.
        if (i + 1 < numeri.size()) n.resize(3, ' ');
        testo += n;
    }
    return testo;
}

// Lets the formulas below overshoot: whatever falls outside 1..50 is dropped and the order of the
// rest is kept.
std::vector<int> FinoA50(std::vector<int> numeri) {
    numeri.erase(std::remove_if(numeri.begin(), numeri.end(), [](int n) { return n < 1 || n > 50; }), numeri.end());
    return numeri;
}

std::vector<int> Crescenti(std::vector<int> numeri) {
    numeri = FinoA50(std::move(numeri));
    // Sorting must come before unique, which removes only adjacent duplicates.
    std::sort(numeri.begin(), numeri.end());
    numeri.erase(std::unique(numeri.begin(), numeri.end()), numeri.end());
    return numeri;
}

// The 28 digit pairs a < b in 1..8, ordered by a and then b. Group numbers index this list as k -
// 1, so its order decides which numbers a name such as "Sestine bicifriche 9" stands for: (2, 4).
std::vector<std::pair<int, int>> Coppie() {
    std::vector<std::pair<int, int>> c;
    for (int a = 1; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b) c.emplace_back(a, b);
    return c;
}

// For d = 1 this gives 1, 10, 11, 19; for d = 5 only 5 and 50 remain, since 55 and 59 are out of
// range.
std::vector<int> Radicale(int d) { return FinoA50({d, 10 * d, 11 * d, 10 * d + 9}); }

// The order of the blocks is the order of the name list, and the loop limits add up to 335 groups,
// exactly the entries ElencaGruppiCabala has after its heading.
std::vector<Gruppo> Costruisci() {
    std::vector<Gruppo> g;
    auto aggiungi = [&g](const std::string& famiglia, int k, const std::vector<int>& numeri, bool zeri = false) {
        g.push_back({famiglia + " " + std::to_string(k), Slot(numeri, zeri)});
    };
    const auto coppie = Coppie();

    for (int k = 0; k <= 9; ++k) {
        std::vector<int> n;
        for (int x = 1; x <= 50; ++x)
            if (x % 10 == k) n.push_back(x);
        aggiungi("Cadenze", k, n);
    }
    // These literals bypass Slot, so a one-digit number needs two blanks after it to keep the next
    // one in its slot.
    const char* impure[] = {"10 12 14 16 18 21 41", "12 21 23 25 27 29 32", "23 30 32 34 36 38 43",
                            "14 34 41 43 45 47 49", "25 45", "16 36", "27 47", "18 38", "10 30 50 29 49"};
    const char* pure[] = {"1  11 13 15 17 19 31", "2  20 22 24 26 28 42", "3  13 31 33 35 37 39",
                          "4  24 40 42 44 46 48", "5  15 35", "6  26 46", "7  17 37", "8  28 48", "9  19 39"};
    for (int k = 1; k <= 9; ++k) g.push_back({"CifraImpura " + std::to_string(k), impure[k - 1]});
    for (int k = 1; k <= 9; ++k) g.push_back({"CifraPura " + std::to_string(k), pure[k - 1]});
    for (int k = 1; k <= 5; ++k)
        aggiungi("Cinquine di numeri dispari", k, {10 * k - 9, 10 * k - 7, 10 * k - 5, 10 * k - 3, 10 * k - 1});
    for (int k = 1; k <= 5; ++k)
        aggiungi("Cinquine di numeri pari", k, {10 * k - 8, 10 * k - 6, 10 * k - 4, 10 * k - 2, 10 * k});
    for (int k = 1; k <= 18; ++k) aggiungi("Cinquine pentagonali", k, FinoA50({k, k + 18, k + 36}));
    const char* controfigure[] = {"1  12 23 34 45", "2  13 24 35 46", "3  14 25 36 47 11", "4  15 26 37 48 22",
                                  "5  16 27 38 49 33", "6  17 28 39 44", "7  18 29 40", "8  19 30 41",
                                  "9  20 31 42", "10 21 32 43"};
    for (int k = 1; k <= 10; ++k) g.push_back({"Controfigure " + std::to_string(k), controfigure[k - 1]});
    for (int k = 1; k <= 5; ++k) {
        std::vector<int> n;
        // Integer division gives 1..9 for k = 1 and 10..19 for k = 2; 50 belongs to none of these
        // groups.
        for (int x = 1; x <= 49; ++x)
            if (x / 10 == k - 1) n.push_back(x);
        aggiungi("Decine cabalistiche", k, n);
    }
    for (int k = 1; k <= 5; ++k) {
        std::vector<int> n;
        for (int x = 10 * k - 9; x <= 10 * k; ++x) n.push_back(x);
        aggiungi("Decine naturali", k, n);
    }
    for (int k = 1; k <= 9; ++k) {
        std::vector<int> n;
        for (int x = k; x <= 50; x += 9) n.push_back(x);
        aggiungi("Figure", k, n);
    }
    for (int k = 1; k <= 4; ++k) aggiungi("Gemelli", k, {11 * k});
    for (int k = 1; k <= 28; ++k) {
        auto [a, b] = coppie[k - 1];
        std::vector<int> n = Radicale(a);
        const auto rb = Radicale(b);
        n.insert(n.end(), rb.begin(), rb.end());
        aggiungi("Ottine Radicali", k, Crescenti(n));
    }
    // Stops at 22, the pair (4, 8), which still yields 44 and 48. From (5, 6) on, all four numbers
    // exceed 50 and the group would be empty.
    for (int k = 1; k <= 22; ++k) {
        auto [a, b] = coppie[k - 1];
        aggiungi("Quartine bicifriche", k, Crescenti({11 * a, 10 * a + b, 10 * b + a, 11 * b}));
    }
    for (int k = 1; k <= 28; ++k) {
        auto [a, b] = coppie[k - 1];
        aggiungi("Quartine di cifra composta", k, Crescenti({a, b, 10 * a + b, 10 * b + a}), true);
    }
    for (int k = 1; k <= 28; ++k) {
        auto [a, b] = coppie[k - 1];
        aggiungi("Quartine di cifra zerata", k, Crescenti({a, b, 10 * a, 10 * b}), true);
    }
    for (int k = 1; k <= 22; ++k) {
        std::vector<int> n = {k, 46 - k};
        // 45 + k stays within 50 only up to k = 5: group 1 is 1, 45, 46, while group 22 is just
        // 22, 24.
        if (k <= 5) n.push_back(45 + k);
        aggiungi("Quartine Simmetriche", k, Crescenti(n));
    }
    for (int k = 1; k <= 5; ++k) aggiungi("Radicali", k, Crescenti(Radicale(k)));
    for (int k = 1; k <= 28; ++k) {
        auto [a, b] = coppie[k - 1];
        aggiungi("Sestine bicifriche", k, Crescenti({a, b, 11 * a, 10 * a + b, 10 * b + a, 11 * b}));
    }
    for (int k = 1; k <= 15; ++k) aggiungi("Sestine Esagonali", k, FinoA50({k, k + 15, k + 30, k + 45}));
    for (int k = 1; k <= 28; ++k) {
        auto [a, b] = coppie[k - 1];
        // Kept in formula order, not sorted: the pair (1, 2) gives "01 02 11 22 12 21 03".
        aggiungi("Sestine di Renard", k, FinoA50({a, b, 11 * a, 11 * b, 10 * a + b, 10 * b + a, a + b}), true);
    }
    // Above k = 20 the partner k + 30 would pass 50, so groups 21..30 hold a single number.
    for (int k = 1; k <= 30; ++k) aggiungi("Terzine Simmetriche", k, k <= 20 ? std::vector<int>{k, k + 30} : std::vector<int>{k});
    for (int k = 1; k <= 6; ++k) aggiungi("Tricifriche", k, FinoA50({k, k + 1, k + 2, 11 * k, 11 * (k + 1), 11 * (k + 2)}));
    // A separate table because Coppie reaches (1, 5) in fourth place, whose reversal 51 is out of
    // range; digits up to 4 keep both numbers valid.
    const std::pair<int, int> vertibili[] = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
    for (int k = 1; k <= 6; ++k) {
        auto [a, b] = vertibili[k - 1];
        aggiungi("Vertibili", k, {10 * a + b, 10 * b + a});
    }
    return g;
}

const std::vector<Gruppo>& Catalogo() {
    // Initialised once, on the first call; later calls return the same vector.
    static const std::vector<Gruppo> c = Costruisci();
    return c;
}

const std::map<std::string, std::string>& Indice() {
    static const std::map<std::string, std::string> indice = [] {
        std::map<std::string, std::string> m;
        for (const Gruppo& g : Catalogo()) m.emplace(g.Nome, g.Numeri);
        return m;
    }();
    return indice;
}

}  // namespace

void ElencaGruppiCabala(std::array<std::string, 336>& nomi) {
    nomi[0] = "Inser. Cabala";
    const auto& c = Catalogo();
    // Entry 0 is the heading, so group i lands at i + 1. The 335 limit guards the array: a group
    // added beyond it would be missing from the list yet still found by name.
    for (size_t i = 0; i < c.size() && i < 335; ++i) nomi[i + 1] = c[i].Nome;
}

void TrovaNumeriCabala(const std::string& nome, std::string& numeri) {
    const auto& indice = Indice();
    const auto it = indice.find(nome);
    // An unknown name, the heading of entry 0 included, leaves `numeri` as the caller passed it.
    if (it != indice.end()) numeri = it->second;
}

// Reads by position, three characters at a time, and not by separators: "01 10" gives 1, 10. Empty
// text gives an empty vector.
std::vector<int> NumeriDaSlot(const std::string& numeri) {
    std::vector<int> n;
    for (size_t i = 0; i < numeri.size(); i += 3) {
        int valore = 0;
        bool cifre = false;
        // The last slot may be shorter than three characters, hence the bound on the text length.
        for (size_t j = i; j < std::min(i + 3, numeri.size()); ++j)
            if (numeri[j] >= '0' && numeri[j] <= '9') {
                valore = valore * 10 + (numeri[j] - '0');
                cifre = true;
            }
        // A slot without digits is skipped and does not become a 0.
        if (cifre) n.push_back(valore);
    }
    return n;
}
