// Distributions of the developed columns.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <numeric>

#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/misure/MisureVeloci.h"
#include "core/conditions/StatisticheSistema.h"
#include "core/development/Motore.h"
#include "support/CartellaProva.h"

namespace {

// Feeds hand-picked columns one at a time into a fresh set of counters, so that each cell can be
// checked against a value worked out by hand. A test first sets its delays or patterns on prep,
// because Aggiungi measures the column with whatever prep holds at that moment, and then reads the
// counters through s. The last test runs the whole development instead and compares row totals
// with the columns kept.
struct Fixture {
    PreparazioneMisure prep;
    std::unique_ptr<StatisticheSistema> s = std::make_unique<StatisticheSistema>();
    Fixture() {
        std::array<int32_t, 51> q{};
        for (int n = 1; n <= 10; ++n) q[n] = n;
        prep.ImpostaPronostico(q);
    }
    // With both counts left at 0 no parity pattern or sequence is counted, not even as a zero
    // result.
    void Aggiungi(const ColonnaNumeri& c, int schemi = 0, int sequele = 0) {
        ColonnaInEsame x;
        x.Imposta(c);
        AccumulaStatisticheColonna(*s, x, prep, schemi, sequele);
    }
};

TEST(StatisticheSistema, LaColonnaUnoCinque) {
    Fixture f;
    f.Aggiungi({1, 2, 3, 4, 5});
    const StatisticheSistema& s = *f.s;
    // After a single column the first non-empty cell is that column's value; -1 means the row was
    // not counted in cells 0 to 5.
    auto valore = [&](int riga) {
        for (int v = 0; v <= 5; ++v)
            if (s.DistribuzioneValori[riga][v]) return v;
        return -1;
    };
    const std::map<int, int> righe = {{1, 2}, {3, 3}, {5, 2}, {6, 3}, {7, 4}, {8, 2}, {27, 0}, {28, 0},
                                      {29, 0}, {30, 0}, {35, 0}, {36, 0}, {37, 2}, {38, 3}, {39, 4}};
    for (auto [r, v] : righe) EXPECT_EQ(valore(r), v) << "riga " << r;
    for (int r = 31; r <= 33; ++r) EXPECT_EQ(valore(r), -1);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(s.DistribuzioneMisureSistema[0][n], 1);
    for (int m : {1, 3, 10}) EXPECT_EQ(s.DistribuzioneMisureSistema[m][1], 1) << m;
    EXPECT_EQ(s.DistribuzioneMisureSistema[2][4], 1);
    for (int m : {12, 13, 14}) EXPECT_EQ(s.DistribuzioneMisureSistema[m][3], 1) << m;
    for (int m : {9, 11})
        EXPECT_EQ(std::accumulate(s.DistribuzioneMisureSistema[m].begin(), s.DistribuzioneMisureSistema[m].end(), 0), 0);
    EXPECT_EQ(s.DistribuzioneSomma[0][15], 1);
    // The even numbers give 2 + 4 = 6 and the odd ones 1 + 3 + 5 = 9.
    EXPECT_EQ(s.DistribuzioneSomma[1][6], 1);
    EXPECT_EQ(s.DistribuzioneSomma[2][9], 1);
    // Remainders of the sum 15 for the divisors 2 to 9, so divisor k sits at k - 2: 15 by 4 leaves
    // 3, by 8 leaves 7.
    const std::array<int, 8> resti = {1, 0, 3, 0, 3, 1, 7, 6};
    for (int k = 2; k <= 9; ++k) EXPECT_EQ(s.DistribuzioneResto(k)[resti[k - 2]], 1) << k;
    for (int d = 1; d <= 5; ++d) EXPECT_EQ(s.DistribuzioneCifre[d][1], 1);
    // An absent digit is counted in cell 0. Digit 0 is absent too: the missing tens of 1 to 5 are
    // not zeros here.
    for (int d : {0, 6, 7, 8, 9}) EXPECT_EQ(s.DistribuzioneCifre[d][0], 1);
    EXPECT_EQ(s.DistribuzioneCifre[10][5], 1);
    EXPECT_EQ(s.DistribuzioneSommaDecUnita[0][0], 1);
    EXPECT_EQ(s.DistribuzioneSommaDecUnita[1][15], 1);
    EXPECT_EQ(s.DistribuzioneSommaDecUnita[2][15], 1);
    // One distinct tens digit (0) plus five distinct units digits gives 6.
    EXPECT_EQ(s.DistribuzioneDecineUnitaDiff[6], 1);
    // Rows go in pairs, tens then units of the number at position i; here the missing tens do read
    // as 0.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s.DistribuzionePosizioneCifra[2 * i][0], 1);
        EXPECT_EQ(s.DistribuzionePosizioneCifra[2 * i + 1][i + 1], 1);
    }
    // Without patterns nothing is counted for them.
    for (int j = 0; j < 11; ++j)
        for (int v = 0; v <= 5; ++v) EXPECT_EQ(s.DistribuzionePariDispari[j][v] + s.DistribuzioneSequele[j][v], 0);
}

// A sum beyond its table is dropped, not moved to the last cell, and the column still counts
// everywhere else.
TEST(StatisticheSistema, SommeDiRitardiFuoriTabellaNonContano) {
    Fixture f;
    std::array<int32_t, 51> numeri{}, ambata{};
    // A pair is found at first * 100 + second, so 1-2 is at 102 and 5051 cells reach up to 5050.
    std::vector<int32_t> ambi(5051, 0);
    for (int n = 1; n <= 5; ++n) {
        numeri[n] = 50;      // 250: beyond the 240 of the delay sums
        ambata[n] = 42;      // 210: the last cell
        ambata[n + 5] = 43;  // 215 for 6..10
    }
    ambi[102] = 6000;  // beyond the pair table
    f.prep.ImpostaRitardi(numeri, ambata, ambi);
    f.Aggiungi({1, 2, 3, 4, 5});
    f.Aggiungi({6, 7, 8, 9, 10});
    const StatisticheSistema& s = *f.s;
    EXPECT_EQ(std::accumulate(s.DistribuzioneSomma[3].begin(), s.DistribuzioneSomma[3].end(), 0), 1);
    EXPECT_EQ(s.DistribuzioneSomma[3][0], 1);  // only 6..10, whose delays are 0
    EXPECT_EQ(std::accumulate(s.DistribuzioneRitardoAmbata.begin(), s.DistribuzioneRitardoAmbata.end(), 0), 1);
    EXPECT_EQ(s.DistribuzioneRitardoAmbata[210], 1);
    EXPECT_EQ(s.DistribuzioneRitardoAmbi[0][0], 1);  // pair 6-7; pair 1-2 is not counted
    EXPECT_EQ(s.DistribuzioneRitardoAmbi[1][0], 2);
    // Every other table counts both columns.
    EXPECT_EQ(std::accumulate(s.DistribuzioneSomma[0].begin(), s.DistribuzioneSomma[0].end(), 0), 2);

    f.s->Azzera();
    for (const auto& riga : s.DistribuzioneValori)
        for (int v : riga) EXPECT_EQ(v, 0);
    EXPECT_EQ(s.DistribuzioneRitardoAmbata[210], 0);
    // The sum 15 leaves 6 by 9, so this cell held a count before the reset.
    EXPECT_EQ(s.DistribuzioneResto9[6], 0);
}

TEST(StatisticheSistema, SchemiContatiFinoAlNumeroDato) {
    Fixture f;
    std::array<std::array<uint8_t, 6>, 12> sequele{}, pariDispari{};
    // In a pattern 2 means a position not set, while in a sequence 2 stands for either parity and
    // 3 for not set. Cell 0 of a sequence is its length.
    for (auto& r : pariDispari) r.fill(2);
    pariDispari[1] = {0, 0, 1, 0, 1, 0};  // the parities of 1 2 3 4 5
    sequele[1] = {1, 2, 3, 3, 3, 3};      // length 1, either parity: 5 windows
    sequele[3] = {2, 1, 0, 3, 3, 3};      // sequence 2 has no length
    f.prep.ImpostaSchemi(sequele, pariDispari);
    // Two patterns and three sequences are counted. Definitions start at row 1 and counters at row
    // 0, so pattern 1 is read from row 0.
    f.Aggiungi({1, 2, 3, 4, 5}, 2, 3);
    const StatisticheSistema& s = *f.s;
    EXPECT_EQ(s.DistribuzionePariDispari[0][5], 1);
    EXPECT_EQ(s.DistribuzionePariDispari[1][0], 1);  // a pattern without positions matches none
    EXPECT_EQ(s.DistribuzioneSequele[0][5], 1);
    EXPECT_EQ(s.DistribuzioneSequele[1][0], 1);
    EXPECT_EQ(s.DistribuzioneSequele[2][2], 1);  // even then odd: at 2-3 and at 4-5
    EXPECT_EQ(s.DistribuzionePariDispari[2][0] + s.DistribuzioneSequele[3][0], 0);
}

// The development counts every column it keeps, only when asked, and each run
// from zero.
TEST(StatisticheSistema, LoSviluppoContaLeColonneTenute) {
    CartellaProva cartella;
    auto p = std::make_unique<Programma>(cartella.Percorso());
    p->Sistema.Colonne.Alloca(1000);
    for (int x = 1; x <= 10; ++x) p->Sistema.StatoNumeri[x] = NumeroInGioco;
    p->Condizioni.AzzeraPerNuovoSistema();
    p->Condizioni.CondAttiva[CondSommaTotale] = 1;
    // Ten numbers make 252 columns; the limit of 30 on the sum keeps some and rejects others,
    // which the two assertions on tenute confirm.
    for (int v = 0; v <= 253; ++v) p->Condizioni.StatiSomma[1][v] = v <= 30;
    auto totale = [&](int riga) {
        const auto& r = p->Statistiche.DistribuzioneValori[riga];
        return std::accumulate(r.begin(), r.end(), 0);
    };

    SviluppaCombinazioni(*p, {});
    const int32_t tenute = p->Sistema.NumColonneInMemoria;
    ASSERT_GT(tenute, 0);
    ASSERT_LT(tenute, 252);
    EXPECT_EQ(totale(1), 0);  // the option is off

    p->Varie.ModoFinestraCondizioni = 1;
    // The second run would show twice tenute if the counters were not cleared at the start of each
    // run.
    for (int volta = 0; volta < 2; ++volta) {
        SviluppaCombinazioni(*p, {});
        for (int riga : {1, 22, 35, 42}) EXPECT_EQ(totale(riga), tenute) << riga;
        for (int riga = 31; riga <= 33; ++riga) EXPECT_EQ(totale(riga), 0);
        const auto& s = p->Statistiche.DistribuzioneSomma[0];
        // Cells above 30 stay empty only if rejected columns are never counted.
        EXPECT_EQ(std::accumulate(s.begin() + 31, s.end(), 0), 0);
        EXPECT_EQ(p->Statistiche.DistribuzioneSomma[0][15], 1);
        const auto& pos = p->Statistiche.DistribuzionePosizioneCifra[1];
        EXPECT_EQ(std::accumulate(pos.begin(), pos.end(), 0), tenute);
    }
}

}  // namespace
