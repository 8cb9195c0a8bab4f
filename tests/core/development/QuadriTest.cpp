// The AND/OR frame test of a development against its literal form, on random
// frames of 1 to 1,000 frame columns: the same result for every column of the
// forecast, whether the columns come in the order of the development or in
// any order, with limits at the edges of what the columns score.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/development/Decisione.h"
#include "core/development/Motore.h"
#include "core/development/Preparazione.h"
#include "support/CartellaProva.h"
#include "support/ColonnePronostico.h"

namespace {

using Colonna = std::array<int, 5>;

// Frame f on the column: frame columns whose hit count is allowed, hits over the frame.
std::pair<int32_t, int32_t> Misura(const TabelleCondizioni& t, int f, const Colonna& col) {
    int32_t n = 0, l = 0;
    for (int c = 1; c <= t.NumColonneQuadri[f]; ++c) {
        int h = 0;
        for (int a : col) h += t.NumeriQuadro[f][c][a] == 1;
        n += t.PresenzeQuadri[f][c][h] == 1;
        l += h;
    }
    return {n, l};
}

// The literal form: every enabled frame in ascending order, every frame
// column in turn, the first AND frame that fails rejects, then the count of
// OR frames that hold.  `senzaLimite`: an upper limit of 0 bounds nothing.
int32_t Letterale(const TabelleCondizioni& t, const Colonna& col, bool senzaLimite) {
    auto alto = [&](int32_t v) { return senzaLimite && v == 0 ? QuadroSenzaLimite : v; };
    int32_t risultato = 0, quadriOr = 0;
    for (int f = 1; f <= NumQuadri; ++f) {
        if (t.QuadriAttivi[f] != 1) continue;
        quadriOr += t.LogicaQuadri[f] == 0;
        const auto [n, l] = Misura(t, f, col);
        const bool tiene = t.IndovinateMin[f] <= n && n <= alto(t.IndovinateMax[f]) && t.PuntiTraMin[f] <= l &&
                           l <= alto(t.PuntiTraMax[f]);
        if (t.LogicaQuadri[f] == 1) {
            if (!tiene) return QuadroRifiutato;
        } else if (tiene) {
            ++risultato;
        }
    }
    if (quadriOr > 0 && t.QuadriInOrDaIndovinare[risultato] == 0) return QuadroRifiutato;
    return risultato;
}

class QuadriMolti : public ::testing::Test {
protected:
    void SetUp() override {
        p = std::make_unique<Programma>(cartella.Percorso());
        p->Sistema.Colonne.Alloca(ColonneSviluppate::CapacitaNormale);
    }

    int Casuale(int da, int a) { return da + static_cast<int>(g() % static_cast<uint32_t>(a - da + 1)); }

    // A forecast of 14..18 numbers spread over 1..50.
    void Pronostico() {
        std::vector<int> tutti(50);
        for (int x = 1; x <= 50; ++x) tutti[x - 1] = x;
        std::shuffle(tutti.begin(), tutti.end(), g);
        pronostico.assign(tutti.begin(), tutti.begin() + Casuale(14, 18));
        std::sort(pronostico.begin(), pronostico.end());
        p->Sistema.StatoNumeri.fill(0);
        for (int x : pronostico) p->Sistema.StatoNumeri[x] = NumeroInGioco;
    }

    Colonna ColonnaACaso() {
        std::vector<int> l = pronostico;
        std::shuffle(l.begin(), l.end(), g);
        Colonna c{l[0], l[1], l[2], l[3], l[4]};
        std::sort(c.begin(), c.end());
        return c;
    }

    // A limit pair around what a column of the forecast scores: at it, just
    // beside it, open (0 or a wide bound), or crossed.
    std::pair<int16_t, int16_t> Limiti(int32_t v, int32_t massimo) {
        const int32_t d = Casuale(0, 3);
        int32_t da = 0, a = 0;
        switch (Casuale(0, 6)) {
        case 0: da = v; a = v; break;
        case 1: da = std::max(0, v - d); a = v + d; break;
        case 2: da = v; a = 0; break;
        case 3: da = 0; a = v; break;
        case 4: da = v + 1; a = massimo; break;
        case 5: da = v; a = v > 0 ? v - 1 : 0; break;
        default: da = 0; a = 0; break;
        }
        return {static_cast<int16_t>(da), static_cast<int16_t>(a)};
    }

    // Frames `dimensioni` (their filter-column counts) at random frame numbers.
    void Quadri(const std::vector<int>& dimensioni) {
        TabelleCondizioni& t = p->Condizioni;
        t.QuadriAttivi.fill(0);
        std::vector<int> numeri(NumQuadri);
        for (int f = 1; f <= NumQuadri; ++f) numeri[f - 1] = f;
        std::shuffle(numeri.begin(), numeri.end(), g);
        for (size_t i = 0; i < dimensioni.size(); ++i) {
            const int f = numeri[i], n = dimensioni[i];
            t.QuadriAttivi[f] = 1;
            t.LogicaQuadri[f] = static_cast<uint8_t>(Casuale(0, 2) == 0);  // mostly OR: they all run
            t.NumColonneQuadri[f] = n;
            t.NumeriQuadro[f].assign(static_cast<size_t>(n) + 1, RigaNumeri{});
            for (int c = 1; c <= n; ++c) {
                for (int k = Casuale(0, 10); k > 0; --k)
                    t.NumeriQuadro[f][c][Casuale(0, 3) ? pronostico[g() % pronostico.size()] : Casuale(1, 50)] = 1;
                for (int h = 0; h <= 5; ++h) t.PresenzeQuadri[f][c][h] = static_cast<uint8_t>(Casuale(0, 2) > 0);
            }
            const auto [n0, l0] = Misura(t, f, ColonnaACaso());
            std::tie(t.IndovinateMin[f], t.IndovinateMax[f]) = Limiti(n0, n);
            std::tie(t.PuntiTraMin[f], t.PuntiTraMax[f]) = Limiti(l0, 5 * n);
        }
        for (auto& k : t.QuadriInOrDaIndovinare) k = static_cast<uint8_t>(Casuale(0, 3) > 0);
    }

    void Confronta(const std::string& caso, bool senzaLimite) {
        auto c = std::make_unique<ContestoProve>();
        PreparaContesto(*p, *c, senzaLimite);
        ASSERT_TRUE(c->PianiDeiQuadri) << caso;
        auto colonne = ColonneDelPronostico(pronostico);
        int errori = 0;
        ProvaColonna prova(*c);
        auto verifica = [&](const Colonna& col) {
            const int32_t atteso = Letterale(p->Condizioni, col, senzaLimite);
            for (int L = 1; L <= 5; ++L) prova.Colonna.Posiziona(L, col[L - 1]);
            const int32_t r = VerificaQuadri(*c, prova.Colonna);
            const int32_t letterale = VerificaQuadri(*c, prova.Colonna.Maschera);
            ++risultati[atteso == QuadroRifiutato ? 0 : 1 + std::min(atteso, 2)];
            if ((r != atteso || letterale != atteso) && ++errori <= 3)
                ADD_FAILURE() << caso << ": colonna " << col[0] << ' ' << col[1] << ' ' << col[2] << ' ' << col[3]
                              << ' ' << col[4] << " dà " << r << " (a una a una " << letterale << ") invece di "
                              << atteso;
        };
        std::vector<Colonna> tenute;
        for (const Colonna& col : colonne) {
            verifica(col);
            if (Letterale(p->Condizioni, col, senzaLimite) != QuadroRifiutato) tenute.push_back(col);
        }
        std::shuffle(colonne.begin(), colonne.end(), g);
        for (const Colonna& col : colonne) verifica(col);
        EXPECT_EQ(errori, 0) << caso;

        // The development keeps the same columns.
        if (!senzaLimite) return;
        SviluppaCombinazioni(*p, {});
        std::vector<Colonna> sviluppate;
        for (int32_t r = 1; r <= p->Sistema.NumColonneInMemoria; ++r) {
            const uint8_t* k = p->Sistema.Colonne.Riga(r);
            sviluppate.push_back({k[0], k[1], k[2], k[3], k[4]});
        }
        EXPECT_EQ(sviluppate, tenute) << caso;
    }

    CartellaProva cartella;
    std::unique_ptr<Programma> p;
    std::mt19937 g{8};
    std::vector<int> pronostico;
    // Results met: rejected, 0, 1, 2 or more OR frames holding.
    std::array<int, 4> risultati{};
};

TEST_F(QuadriMolti, UgualeAllaFormaLetterale) {
    const std::vector<std::vector<int>> casi = {
        {1}, {63}, {64}, {65}, {1000}, {1, 64}, {63, 65, 1}, {0, 5}, {1000, 64, 65},
        {20, 7, 1, 3, 64, 9, 2, 63, 11, 5, 1, 4, 65, 8, 6, 2, 1, 30, 12, 10},
    };
    for (int giro = 0; giro < 3; ++giro) {
        for (size_t i = 0; i < casi.size(); ++i) {
            Pronostico();
            Quadri(casi[i]);
            const bool senzaLimite = (giro + i) % 4 != 3;
            Confronta("caso " + std::to_string(i) + " giro " + std::to_string(giro), senzaLimite);
        }
    }
    // Every kind of result is met often enough to mean something.
    for (int k : risultati) EXPECT_GT(k, 1000);
}

}  // namespace
