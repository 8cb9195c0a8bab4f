// Binomials and subsets for the design tools: the table of C(n, r) for
// n <= 51 and r <= 5, and the walk over the r-subsets of a sorted list.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

class TabellaBinomiali {
public:
    constexpr TabellaBinomiali() {
        for (int n = 0; n <= 51; ++n) {
            c_[n][0] = 1;
            for (int r = 1; r <= 5; ++r) c_[n][r] = n == 0 ? 0 : c_[n - 1][r - 1] + c_[n - 1][r];
        }
    }
    // C(n, r); 0 outside 0 <= n <= 51, 0 <= r <= 5.
    constexpr uint32_t operator()(int n, int r) const { return n < 0 || r < 0 || r > 5 || n > 51 ? 0 : c_[n][r]; }

private:
    std::array<std::array<uint32_t, 6>, 52> c_{};
};

inline constexpr TabellaBinomiali Binomiale{};

// Colex rank of a sorted tuple of n elements counted from `base`.
inline uint32_t RangoColex(const int* e, int n, int base = 0) {
    uint32_t r = 0;
    for (int i = 0; i < n; ++i) r += Binomiale(e[i] - base, i + 1);
    return r;
}

// Calls f(sorted subset) for every r-subset of the sorted list `da` of n, in
// lexicographic order; when f returns bool, true stops the walk.
template <typename F> void PerOgniSottoinsieme(const int* da, int n, int r, F&& f) {
    if (r > n || r <= 0) return;
    std::array<int, 6> s{}, u{};
    for (int i = 0; i < r; ++i) s[i] = i;
    while (true) {
        for (int i = 0; i < r; ++i) u[i] = da[s[i]];
        if constexpr (std::is_same_v<std::invoke_result_t<F&, const int*>, bool>) {
            if (f(static_cast<const int*>(u.data()))) return;
        } else {
            f(static_cast<const int*>(u.data()));
        }
        int i = r - 1;
        while (i >= 0 && s[i] == n - r + i) --i;
        if (i < 0) return;
        ++s[i];
        for (int j = i + 1; j < r; ++j) s[j] = s[j - 1] + 1;
    }
}
