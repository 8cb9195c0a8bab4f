#include "core/reduced/VerificaRidotti.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/reduced/MatriceRidotto.h"

namespace {

// Code of a sorted tuple of up to four indices 1..50: base 51 digits.
inline uint32_t Codice(const int* t, int n) {
    uint32_t c = 0;
    for (int i = 0; i < n; ++i) c = c * 51 + static_cast<uint32_t>(t[i]);
    return c;
}

uint32_t Potenza51(int n) {
    uint32_t p = 1;
    for (int i = 0; i < n; ++i) p *= 51;
    return p;
}

// Calls f(tuple) for every sorted t-subset of the sorted list `da`.
template <typename F> void PerSottoinsiemi(const int* da, int n, int t, F&& f) {
    std::array<int, 5> scelta{};
    std::array<int, 5> tupla{};
    if (t > n) return;
    for (int i = 0; i < t; ++i) scelta[i] = i;
    while (true) {
        for (int i = 0; i < t; ++i) tupla[i] = da[scelta[i]];
        if (f(tupla.data())) return;
        int i = t - 1;
        while (i >= 0 && scelta[i] == n - t + i) --i;
        if (i < 0) return;
        ++scelta[i];
        for (int j = i + 1; j < t; ++j) scelta[j] = scelta[j - 1] + 1;
    }
}

}  // namespace

RigaIndici IndiciRiga(std::string_view riga, bool& valida) {
    valida = true;
    RigaIndici indici;
    const int celle = static_cast<int>((riga.size() + 1) / 2);
    for (int j = 1; j <= celle; ++j) {
        const int r = ValoreCella(riga, j);
        if (r < 1 || r > 50) {
            valida = false;
            return {};
        }
        indici.push_back(r);
    }
    return indici;
}

EsitoVerifica VerificaGaranzia(const std::vector<RigaIndici>& righe, int nn, int g1, int g2) {
    EsitoVerifica esito;
    if (g1 <= 0 || g2 > nn) return esito;
    if (g1 > 4 || g2 > 5 || g1 > g2 || nn > 50) {
        esito.Valido = false;
        esito.Motivo = "garanzia non verificabile";
        return esito;
    }
    const int t = g1, m = g2;
    std::vector<uint8_t> coperto(Potenza51(t), 0);
    for (size_t i = 0; i < righe.size(); ++i) {
        RigaIndici r = righe[i];
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        if (r.empty() || r.front() < 1 || r.back() > nn) {
            esito.Valido = false;
            esito.Motivo = "riga " + std::to_string(i + 1) + ": indice fuori da 1.." + std::to_string(nn);
            return esito;
        }
        PerSottoinsiemi(r.data(), static_cast<int>(r.size()), t, [&](const int* tu) {
            coperto[Codice(tu, t)] = 1;
            return false;
        });
    }
    // Every m-subset of 1..nn must hold a covered t-subset.
    std::array<int, 5> s{};
    for (int i = 0; i < m; ++i) s[i] = i + 1;
    while (true) {
        bool incontrato = false;
        PerSottoinsiemi(s.data(), m, t, [&](const int* tu) { return incontrato = coperto[Codice(tu, t)] != 0; });
        if (!incontrato) {
            esito.Valido = false;
            esito.Motivo = "garanzia " + std::to_string(g1) + " su " + std::to_string(g2) + " non rispettata";
            esito.Controesempio.assign(s.begin(), s.begin() + m);
            return esito;
        }
        int i = m - 1;
        while (i >= 0 && s[i] == nn - m + 1 + i) --i;
        if (i < 0) break;
        ++s[i];
        for (int j = i + 1; j < m; ++j) s[j] = s[j - 1] + 1;
    }
    return esito;
}

long long LimiteSchoenheim(int v, int k, int t) {
    long long limite = 1;
    for (int i = t - 1; i >= 0; --i) {
        const long long num = static_cast<long long>(v - i) * limite;
        const long long den = k - i;
        limite = (num + den - 1) / den;
    }
    return limite;
}
