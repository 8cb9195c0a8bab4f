/*
 * Fills the lookup tables in the constructor, using Combinazioni for the binomial one;
 * CompilaTabellaIntegrali rewrites that whole table, so it can be called again at any time.
 */
#include "core/app/TabelleFisse.h"

int64_t Combinazioni(int n, int k) {
    if (k < 0 || n < 0 || k > n) return 0;
    if (k > n - k) k = n - k;
    int64_t r = 1;
    // Multiplying before dividing keeps each division exact, as r is then C(n-k+i, i): for C(5,2)
    // it goes 4, then 4 * 5 / 2 = 10.
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

TabelleFisse::TabelleFisse() {
    for (int i = 1; i <= 20; ++i) NomiQuadri[i] = std::string(1, static_cast<char>('A' + i - 1));
    TabellaPari[0] = 1;
    for (int n = 2; n <= 50; n += 2) {
        TabellaPari[n] = 1;
        TabellaPari[n - 1] = 0;
    }
    LettereLivello();
    CompilaTabellaIntegrali();
}

void TabelleFisse::LettereLivello() {
    static constexpr char Lettere[] = "ABCDEFGHILMNOPQRSTUV";
    SigleLivelli[0] = "--";
    for (int i = 1; i <= 20; ++i) {
        SigleLivelli[i] = std::string(1, Lettere[i - 1]) + " ";
        SigleLivelli[i + 20] = std::string(2, Lettere[i - 1]);
    }
}

void TabelleFisse::CompilaTabellaIntegrali() {
    for (int n = 0; n <= 50; ++n) TabellaIntegrali[n] = n < 5 ? 1 : static_cast<int32_t>(Combinazioni(n, 5));
}
