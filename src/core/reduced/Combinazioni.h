// Binomials and subsets for the design tools: the table of C(n, r) for
// n <= 51 and r <= 5, and the walk over the r-subsets of a sorted list.
#pragma once

#include <algorithm>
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

// The sorted n-subset of 0..49 whose colex rank is `rango`.
inline void DaRangoColex(uint32_t rango, int n, int* e) {
    int x = 49;
    for (int i = n; i >= 1; --i) {
        while (Binomiale(x, i) > rango) --x;
        e[i - 1] = x;
        rango -= Binomiale(x, i);
        --x;
    }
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

// Calls f(sorted M) for every m-subset M of 0..v-1 holding the sorted t-subset U.
template <typename F> void PerOgniSovrainsieme(const int* U, int t, int v, int m, F&& f) {
    if (m == t) {
        f(U);
        return;
    }
    std::array<int, 51> altri{};
    int n = 0;
    for (int x = 0, j = 0; x < v; ++x) {
        if (j < t && U[j] == x) {
            ++j;
            continue;
        }
        altri[n++] = x;
    }
    PerOgniSottoinsieme(altri.data(), n, m - t, [&](const int* e) {
        std::array<int, 5> M{};
        std::merge(U, U + t, e, e + (m - t), M.begin());
        f(static_cast<const int*>(M.data()));
    });
}
