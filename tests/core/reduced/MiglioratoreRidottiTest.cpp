// The improver of the design files: from a poor valid design it reaches the
// known smallest coverings, and whatever the budget it gives back a design
// that keeps its guarantee and is no larger than the one it was given.
#include <gtest/gtest.h>

#include "core/reduced/GeneratoreRidotti.h"
#include "core/reduced/MiglioratoreRidotti.h"

namespace {

// Every k-subset of 1..v: valid for any guarantee, as poor a start as there is.
std::vector<RigaIndici> Tutte(int v, int k) {
    std::vector<RigaIndici> righe;
    RigaIndici r(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i) r[static_cast<size_t>(i)] = i + 1;
    while (true) {
        righe.push_back(r);
        int i = k - 1;
        while (i >= 0 && r[static_cast<size_t>(i)] == v - k + i + 1) --i;
        if (i < 0) return righe;
        ++r[static_cast<size_t>(i)];
        for (int j = i + 1; j < k; ++j) r[static_cast<size_t>(j)] = r[static_cast<size_t>(j - 1)] + 1;
    }
}

}  // namespace

TEST(MiglioratoreRidotti, RaggiungeLeCopertureMinimeNote) {
    struct Caso {
        int v, k, t, minimo;
    };
    // The Fano plane, the affine plane of order 3 plus its parallel-class
    // overhead, and the projective plane of order 3.
    for (const Caso c : {Caso{7, 3, 2, 7}, Caso{9, 3, 2, 12}, Caso{13, 4, 2, 13}}) {
        OpzioniMiglioratore o;
        o.Secondi = 20;
        size_t ultimo = 0;
        o.Progresso = [&](size_t righe, double) { ultimo = righe; };
        o.Seme = 7;
        // Stop as soon as the optimum is reached: the budget is only a cap.
        std::vector<RigaIndici> righe = Tutte(c.v, c.k);
        for (int giro = 0; giro < 20 && righe.size() > static_cast<size_t>(c.minimo); ++giro) {
            o.Secondi = 1;
            o.Seme = static_cast<uint32_t>(giro + 1);
            righe = MiglioraRidotto(righe, c.v, c.k, c.t, c.t, o);
        }
        EXPECT_EQ(righe.size(), static_cast<size_t>(c.minimo)) << c.v << " " << c.k;
        EXPECT_TRUE(VerificaGaranzia(righe, c.v, c.t, c.t).Valido);
        EXPECT_EQ(ultimo, righe.size());
    }
}

TEST(MiglioratoreRidotti, MaiUnDisegnoNonValidoNePiuGrande) {
    struct Caso {
        int v, k, t, m;
    };
    for (const Caso c : {Caso{12, 5, 3, 5}, Caso{14, 5, 4, 5}, Caso{13, 3, 3, 5}, Caso{12, 4, 3, 4}, Caso{11, 5, 4, 4}}) {
        OpzioniGeneratore g;
        g.Tentativi = 1;
        g.SecondiMassimi = 0.1;
        g.Migliora = false;
        const auto partenza = GeneraRidotto(c.v, c.k, c.t, c.m, g);
        ASSERT_TRUE(VerificaGaranzia(partenza, c.v, c.t, c.m).Valido);
        // Budgets cut at any point of the search, from nothing to a little.
        for (int64_t passi : {1, 37, 1000, 20000}) {
            OpzioniMiglioratore o;
            o.PassiMassimi = passi;
            const auto righe = MiglioraRidotto(partenza, c.v, c.k, c.t, c.m, o);
            EXPECT_LE(righe.size(), partenza.size());
            EXPECT_TRUE(VerificaGaranzia(righe, c.v, c.t, c.m).Valido) << c.v << " " << c.t << "/" << c.m;
            for (const RigaIndici& r : righe) EXPECT_EQ(r.size(), static_cast<size_t>(c.k));
        }
    }
    // A design that does not hold comes back as it was.
    const std::vector<RigaIndici> rotto = {{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(MiglioraRidotto(rotto, 7, 3, 2, 2), rotto);
}

TEST(MiglioratoreRidotti, LeRigheTengonoLaForma) {
    // 3 of 4 over 12 numbers in three parts of four: every row that holds no
    // index of each part, a start the search must shrink without crossing.
    auto parte = [](int x) { return (x - 1) / 4; };
    auto attraversa = [&](const int* r, int k) {
        bool viste[3] = {};
        for (int j = 0; j < k; ++j) viste[parte(r[j])] = true;
        return viste[0] && viste[1] && viste[2];
    };
    std::vector<RigaIndici> partenza;
    for (const RigaIndici& r : Tutte(12, 4))
        if (!attraversa(r.data(), 4)) partenza.push_back(r);
    // Rows of four in one part are counted, at most two of them.
    auto quattroInUna = [&](const int* r, int) { return parte(r[0]) == parte(r[3]); };
    OpzioniMiglioratore o;
    o.Secondi = 2;
    o.Forma = [&](const int* r, int k) {
        return attraversa(r, k) ? RigaVietata : quattroInUna(r, k) ? RigaContata : RigaLibera;
    };
    o.MassimoContate = 2;
    // The start holds all three rows of four in one part: over the bound, so it comes back as it was.
    EXPECT_EQ(MiglioraRidotto(partenza, 12, 4, 3, 4, o), partenza);
    std::erase_if(partenza, [&](const RigaIndici& r) { return quattroInUna(r.data(), 4) && r[0] > 1; });
    const auto righe = MiglioraRidotto(partenza, 12, 4, 3, 4, o);
    EXPECT_LT(righe.size(), 40u);
    EXPECT_TRUE(VerificaGaranzia(righe, 12, 3, 4).Valido);
    int contate = 0;
    for (const RigaIndici& r : righe) {
        EXPECT_FALSE(attraversa(r.data(), 4));
        contate += quattroInUna(r.data(), 4);
    }
    EXPECT_LE(contate, 2);
}
