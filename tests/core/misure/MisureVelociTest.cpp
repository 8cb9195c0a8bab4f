// The table-driven measures of the development agree with the plain
// definitions on every column of a small forecast and on random columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "core/misure/MisureVeloci.h"

namespace {

// Random input tables for one forecast, handed both to prep, which feeds the table-driven
// measures, and to contesto, which feeds the plain dispatcher. Confronta also passes the raw
// arrays to some plain functions, so all three must describe the same values for a comparison to
// mean anything. Slot 0 of the tables indexed by number stays zero, since numbers run from 1 to
// 50.
struct Tavole {
    std::array<int32_t, 51> ritardiNumeri{}, ritardiAmbata{}, posizione{};
    std::vector<int32_t> ritardiAmbi = std::vector<int32_t>(5051);
    std::array<int32_t, 52> confronto{};
    std::array<std::array<uint8_t, 6>, 12> sequele{}, pariDispari{};
    std::array<std::array<int64_t, 51>, 6> vari{};
    PreparazioneMisure prep;
    ContestoMisure contesto;

    Tavole(std::mt19937& g, const std::vector<int>& pronostico) {
        std::uniform_int_distribution<int> ritardo(0, 300), cella(0, 3), bit(0, 1);
        for (int n = 1; n <= 50; ++n) {
            ritardiNumeri[n] = ritardo(g);
            ritardiAmbata[n] = ritardo(g) / 5;
            // Marks about one number in four. The second draw happens only when the first gives 1,
            // so how many values are taken from the generator varies; adding or moving a draw
            // changes the tables filled after it, even with the same seed.
            confronto[n] = bit(g) && bit(g);
            for (auto& riga : vari) riga[n] = int64_t(ritardo(g)) * 10000 + ritardo(g);
        }
        for (auto& r : ritardiAmbi) r = ritardo(g) * 10;
        // Positions count from 1, which leaves zero for numbers outside the forecast: with 1 to 10
        // and 50, number 50 gets 11 while number 11 keeps 0.
        for (size_t i = 0; i < pronostico.size(); ++i) posizione[pronostico[i]] = int32_t(i + 1);
        for (int tipo = 1; tipo <= 11; ++tipo) {
            sequele[tipo][0] = static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 6)(g));
            for (int p = 1; p <= 5; ++p) {
                sequele[tipo][p] = static_cast<uint8_t>(cella(g));
                // Folds a drawn 3 into 2, so these cells hold 0 to 2, with 2 twice as likely as 0
                // or 1. The sequele cells keep all four values.
                pariDispari[tipo][p] = static_cast<uint8_t>(std::min(cella(g), 2));
            }
        }
        prep.ImpostaRitardi(ritardiNumeri, ritardiAmbata, ritardiAmbi);
        prep.ImpostaConfronto(confronto);
        prep.ImpostaPronostico(posizione);
        prep.ImpostaSchemi(sequele, pariDispari);
        prep.RitardiVari = vari;
        contesto.PosizioneInGioco = posizione;
        contesto.NumeriColonneConfronto = confronto;
        contesto.SchemiSequele = sequele;
        contesto.SchemiPariDispari = pariDispari;
    }
};

// Every measure of the fast form against its plain definition.
void Confronta(const ColonnaInEsame& x, const Tavole& t) {
    // Read back from x rather than passed in, so both forms measure exactly the numbers x holds.
    const ColonnaNumeri c = x.Numeri();
    SCOPED_TRACE(::testing::Message() << int(c[0]) << " " << int(c[1]) << " " << int(c[2]) << " " << int(c[3])
                                      << " " << int(c[4]));
    // A failed ASSERT leaves only this function, not the test that called it, which is why both
    // tests also look at HasFailure.
    ASSERT_TRUE(ColonnaValida(c));
    EXPECT_EQ(x.Somma(), SommaColonna(c));
    EXPECT_EQ(x.SommaPari(), SommaPari(c));
    EXPECT_EQ(x.SommaDispari(), SommaDispari(c));
    EXPECT_EQ(x.NumeriPari(), NumeriPari(c));
    EXPECT_EQ(x.SommaRitardi(t.prep), SommaRitardi(c, t.ritardiNumeri));
    EXPECT_EQ(x.SommaRitardiAmbata(t.prep), SommaRitardiAmbata(c, t.ritardiAmbata));
    for (int k = 2; k <= 9; ++k) EXPECT_EQ(x.Resto(k), RestoSomma(c, k));
    EXPECT_EQ(x.DistanzaEstrema(), DistanzaEstrema(c));
    EXPECT_EQ(x.DistanzaMinima(), DistanzaMinima(c));
    EXPECT_EQ(x.DistanzaMassima(), DistanzaMassima(c));
    EXPECT_EQ(x.DistanzaMedia(), DistanzaMedia(c));
    // Five numbers form ten pairs, counted here from 1; RitardoAmbo below counts its ten pairs
    // from 0.
    for (int p = 1; p <= 10; ++p) EXPECT_EQ(x.DistanzaTraNumeri(p), DistanzaTraNumeri(c, p));
    EXPECT_EQ(x.BaricentroTotale(), BaricentroTotale(c));
    EXPECT_EQ(x.BaricentroPari(), BaricentroPari(c));
    EXPECT_EQ(x.BaricentroDispari(), BaricentroDispari(c));

    const AnalisiCifre a = AnalizzaCifre(c);
    for (int d = 0; d < 10; ++d) EXPECT_EQ(x.OccorrenzeCifra(d), a.OccorrenzeCifre[d]);
    EXPECT_EQ(x.NumeroDiCifre(), a.NumeroDiCifre);
    EXPECT_EQ(x.SommaDecine(), a.SommaDecine);
    EXPECT_EQ(x.SommaUnita(), a.SommaUnita);
    EXPECT_EQ(x.DecineDifferenti(), a.DecineDifferenti);
    EXPECT_EQ(x.UnitaDifferenti(), a.UnitaDifferenti);
    for (int codice = 88; codice <= 97; ++codice) EXPECT_EQ(x.CifraPosizione(codice), CifraPosizione(c, codice));

    // Every count condition through the one dispatcher of the plain form.
    auto misura = [&](int id) { return MisuraConteggio(id, c, t.contesto); };
    const VoceParita& p = x.Parita();
    EXPECT_EQ(p.NumeriPari, misura(1));
    EXPECT_EQ(p.PariConsecutivi, misura(2));
    EXPECT_EQ(p.DispariConsecutivi, misura(4));
    // Id 9 has no field of its own in the fast form: it must equal the direct and inverse
    // symmetries together, ids 10 and 11.
    EXPECT_EQ(p.SimmetrieDirette + p.SimmetrieInverse, misura(9));
    EXPECT_EQ(p.SimmetrieDirette, misura(10));
    EXPECT_EQ(p.SimmetrieInverse, misura(11));
    EXPECT_EQ(p.Interruzioni, misura(15));
    EXPECT_EQ(p.InterruzioniPari, misura(16));
    EXPECT_EQ(p.InterruzioniDispari, misura(17));
    EXPECT_EQ(p.InterruzioniConsecutive, misura(18));
    EXPECT_EQ(p.GruppiPari, misura(21));
    EXPECT_EQ(p.GruppiDispari, misura(22));
    EXPECT_EQ(p.Vortice, misura(34));
    EXPECT_EQ(p.BracciVortice, misura(35));
    EXPECT_EQ(p.VorticeInverso, misura(36));
    EXPECT_EQ(p.BracciVorticeInverso, misura(37));
    const VoceConsecutivi& k = x.Consecutivi();
    EXPECT_EQ(k.Consecutivi4, misura(5));
    EXPECT_EQ(k.Consecutivi3, misura(6));
    EXPECT_EQ(k.Consecutivi2, misura(7));
    EXPECT_EQ(k.Consecutivi2Pn, misura(8));
    // Lengths 1 to 4 map to ids 38 to 41.
    for (int l = 1; l <= 4; ++l) EXPECT_EQ(k.Sequenze[l], misura(37 + l));
    EXPECT_EQ(k.ConsecutiviTot, misura(63));
    EXPECT_EQ(k.ConsecutiviMax, misura(64));
    EXPECT_EQ(x.Gemelli(), misura(12));
    EXPECT_EQ(x.Ponti().Ponte, misura(13));
    EXPECT_EQ(x.Ponti().PontePassoN, misura(14));
    EXPECT_EQ(x.DistanzePari(), misura(19));
    // Id 20 is what id 19 leaves of four, the number of gaps between five ordered numbers: if id
    // 19 gives 3, id 20 must give 1.
    EXPECT_EQ(4 - x.DistanzePari(), misura(20));
    for (int tipo = 1; tipo <= 11; ++tipo) {
        // The eleven types map to ids 23 to 33 here and to ids 51 to 61 on the next line.
        EXPECT_EQ(x.Sequele(t.prep, tipo), misura(22 + tipo));
        EXPECT_EQ(x.PariDispari(t.prep, tipo), misura(50 + tipo));
    }
    // Already compared with the digit analysis above; this checks that the dispatcher gives the
    // same value under its own id.
    EXPECT_EQ(x.DecineDifferenti(), misura(45));
    EXPECT_EQ(x.ConfrontoColVincenti(t.prep), misura(46));
    EXPECT_EQ(x.ConfrontoColVincentiPiuMeno1(t.prep), misura(47));
    EXPECT_EQ(x.Vicini(t.prep).Quaterne, misura(48));
    EXPECT_EQ(x.Vicini(t.prep).Terne, misura(49));
    EXPECT_EQ(x.Vicini(t.prep).Coppie, misura(50));
    EXPECT_EQ(x.UnitaDifferenti(), misura(62));

    for (int coppia = 0; coppia < 10; ++coppia) EXPECT_EQ(x.RitardoAmbo(t.prep, coppia), RitardoAmbo(c, coppia, t.ritardiAmbi));
    for (int riga = 0; riga < 6; ++riga) EXPECT_EQ(x.SommaRitardiVari(t.prep, riga), SommaRitardiVari(c, t.vari[riga]));
}

TEST(MisureVeloci, OgniColonnaDiUnPronosticoPiccolo) {
    std::mt19937 g(7);
    std::vector<int> numeri(50);
    for (int n = 1; n <= 50; ++n) numeri[n - 1] = n;
    for (int prova = 0; prova < 3; ++prova) {
        std::shuffle(numeri.begin(), numeri.end(), g);
        std::vector<int> pronostico(numeri.begin(), numeri.begin() + 11);
        if (prova == 0) pronostico = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 50};  // runs, 50 with 1..9
        // The loops below pick rising indexes, so sorting the forecast is what makes every column
        // come out in ascending order.
        std::sort(pronostico.begin(), pronostico.end());
        Tavole t(g, pronostico);
        ColonnaInEsame x;
        const int n = static_cast<int>(pronostico.size());
        int colonne = 0;
        // Placed level by level, as the enumeration does.
        for (int i1 = 0; i1 < n - 4; ++i1) {
            // One x serves the whole enumeration, and a number placed at an outer level stays
            // while the inner ones change. After 1 2 3 4 50 comes 1 2 3 5 6, with only levels 4
            // and 5 placed again, so nothing left over from the old deeper levels may show in the
            // measures.
            x.Poni(1, pronostico[i1]);
            for (int i2 = i1 + 1; i2 < n - 3; ++i2) {
                x.Poni(2, pronostico[i2]);
                for (int i3 = i2 + 1; i3 < n - 2; ++i3) {
                    x.Poni(3, pronostico[i3]);
                    for (int i4 = i3 + 1; i4 < n - 1; ++i4) {
                        x.Poni(4, pronostico[i4]);
                        for (int i5 = i4 + 1; i5 < n; ++i5) {
                            x.Poni(5, pronostico[i5]);
                            Confronta(x, t);
                            ++colonne;
                        }
                    }
                }
            }
        }
        // Choosing 5 of 11 numbers gives 462 columns, so a wrong loop bound shows up here.
        EXPECT_EQ(colonne, 462);
        if (HasFailure()) return;
    }
}

TEST(MisureVeloci, ColonneACasoDiCinquantaNumeri) {
    std::mt19937 g(11);
    std::vector<int> tutti(50);
    for (int n = 1; n <= 50; ++n) tutti[n - 1] = n;
    Tavole t(g, tutti);
    ColonnaInEsame x;
    std::vector<int> numeri = tutti;
    // Stops at the first column that disagrees, so one error does not fill the log with thousands
    // of repeats.
    for (int prova = 0; prova < 20000 && !HasFailure(); ++prova) {
        std::shuffle(numeri.begin(), numeri.end(), g);
        ColonnaNumeri c{};
        // The first five entries of a shuffled permutation are distinct; the sort that follows
        // puts them in ascending order.
        std::copy_n(numeri.begin(), 5, c.begin());
        std::sort(c.begin(), c.end());
        // Sets all five numbers at once on an x that still holds the previous column, the other
        // way in besides Poni level by level.
        x.Imposta(c);
        Confronta(x, t);
    }
}

}  // namespace
