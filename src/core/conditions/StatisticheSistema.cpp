/*
 * Counts each developed column into the distribution tables of StatisticheSistema. The development
 * hands a kept column to AccumulaColonnaSviluppata, which builds the shared measure tables when
 * there are none and passes both on to AccumulaStatisticheColonna. That method reads the column's
 * features and adds to one table after another. Azzera has to come between two runs, because it
 * clears the counts and also drops the measure tables, which belong to one archive and one set of
 * conditions.
 */
#include "core/conditions/StatisticheSistema.h"

#include <algorithm>

#include "core/misure/TabelleCondizioni.h"
#include "core/misure/MisureVeloci.h"
#include "core/conditions/TestCondizioni.h"

// The span's length is k, so the remainders 0..k-1 are exactly its valid indexes. Any other k
// gives an empty span, which has no cell to write to.
std::span<int32_t> StatisticheSistema::DistribuzioneResto(int k) {
    switch (k) {
        case 2: return DistribuzioneResto2;
        case 3: return DistribuzioneResto3;
        case 4: return DistribuzioneResto4;
        case 5: return DistribuzioneResto5;
        case 6: return DistribuzioneResto6;
        case 7: return DistribuzioneResto7;
        case 8: return DistribuzioneResto8;
        case 9: return DistribuzioneResto9;
        default: return {};
    }
}

// The cast only reaches the overload above, which picks a table and writes nothing; the span
// handed back is read-only again.
std::span<const int32_t> StatisticheSistema::DistribuzioneResto(int k) const {
    return const_cast<StatisticheSistema*>(this)->DistribuzioneResto(k);
}

void StatisticheSistema::Azzera() {
    // Assigning a fresh object would build ~240 KB on the stack first.
    DistribuzioneValori = {};
    DistribuzioneMisureSistema = {};
    DistribuzioneSomma = {};
    for (int k = 2; k <= 9; ++k) std::ranges::fill(DistribuzioneResto(k), 0);
    DistribuzionePariDispari = {};
    DistribuzioneSequele = {};
    DistribuzioneCifre = {};
    DistribuzionePosizioneCifra = {};
    DistribuzioneSommaDecUnita = {};
    DistribuzioneDecineUnitaDiff = {};
    DistribuzioneRitardoAmbata = {};
    // Cleared row by row because the whole table is 10 x 5001 x 4 = 200040 bytes, too much for a
    // temporary on the stack.
    for (auto& riga : DistribuzioneRitardoAmbi) riga.fill(0);
    // Without this the next run would still be measured with the delays and patterns of the
    // previous one.
    Misure.reset();
}

namespace {
// Adds one at v when the table has a cell for it.
template <size_t N>
void Conta(std::array<int32_t, N>& t, int64_t v) {
    // The test is made on the signed value: a -1 is dropped here, before the cast would turn it
    // into a huge index.
    if (v >= 0 && v < static_cast<int64_t>(N)) ++t[static_cast<size_t>(v)];
}
}  // namespace

void AccumulaStatisticheColonna(StatisticheSistema& s, const ColonnaInEsame& c, const PreparazioneMisure& x,
                                int numSchemiPariDispari, int numSchemiSequele) {
    auto& valori = s.DistribuzioneValori;
    const VoceParita& p = c.Parita();
    const VoceConsecutivi& k = c.Consecutivi();
    const VoceVicini& v = c.Vicini(x);
    const int pari = p.NumeriPari;
    // The position in this list is the row of DistribuzioneValori, so an entry inserted or moved
    // shifts the rows after it. Slot 0 is a filler the loop below skips, and the three -1 are
    // refused by Conta, which keeps rows 31..33 at 0.
    const std::array<int, 43> riga = {
        0,
        pari, p.PariConsecutivi, 5 - pari, p.DispariConsecutivi,                        // 1..4
        k.Consecutivi4, k.Consecutivi3, k.Consecutivi2, k.Consecutivi2Pn,               // 5..8
        p.SimmetrieDirette + p.SimmetrieInverse, p.SimmetrieDirette, p.SimmetrieInverse,  // 9..11
        c.Gemelli(), c.Ponti().Ponte, c.Ponti().PontePassoN,                            // 12..14
        p.Interruzioni, p.InterruzioniPari, p.InterruzioniDispari, p.InterruzioniConsecutive,  // 15..18
        c.DistanzePari(), 4 - c.DistanzePari(), p.GruppiPari, p.GruppiDispari,          // 19..22
        p.Vortice, p.BracciVortice, p.VorticeInverso, p.BracciVorticeInverso,           // 23..26
        k.Sequenze[1], k.Sequenze[2], k.Sequenze[3], k.Sequenze[4],                     // 27..30
        -1, -1, -1,                                                                     // 31..33
        c.DecineDifferenti(), c.ConfrontoColVincenti(x), c.ConfrontoColVincentiPiuMeno1(x),  // 34..36
        v.Quaterne, v.Terne, v.Coppie,                                                  // 37..39
        c.UnitaDifferenti(), k.ConsecutiviTot, k.ConsecutiviMax,                        // 40..42
    };
    for (int r = 1; r <= 42; ++r) Conta(valori[r], riga[r]);

    auto& misure = s.DistribuzioneMisureSistema;
    for (int i = 1; i <= 5; ++i) {
        ++misure[0][c.Numero(i)];
        ++misure[3 + i][c.Numero(i)];
    }
    // From here on most indexes are used unchecked, so each measure has to lie within its table,
    // here 0..50. Only the values that can run past their table go through Conta.
    ++misure[1][c.DistanzaMassima()];
    ++misure[2][c.DistanzaEstrema()];
    ++misure[3][c.DistanzaMinima()];
    ++misure[10][c.DistanzaMedia()];
    ++misure[12][c.BaricentroTotale()];
    ++misure[13][c.BaricentroPari()];
    ++misure[14][c.BaricentroDispari()];
    for (int q = 1; q <= 10; ++q) ++misure[14 + q][c.DistanzaTraNumeri(q)];

    const int somma = c.Somma();
    ++s.DistribuzioneSomma[0][somma];
    ++s.DistribuzioneSomma[1][c.SommaPari()];
    ++s.DistribuzioneSomma[2][c.SommaDispari()];
    Conta(s.DistribuzioneSomma[3], c.SommaRitardi(x));
    for (int d = 2; d <= 9; ++d) ++s.DistribuzioneResto(d)[c.Resto(d)];

    for (int d = 0; d < 10; ++d) ++s.DistribuzioneCifre[d][c.OccorrenzeCifra(d)];
    ++s.DistribuzioneCifre[10][c.NumeroDiCifre()];
    for (int i = 1; i <= 5; ++i) {
        // Digit positions are numbered 88..97, two to a number: i = 1 reads 88 and 89 into rows 0
        // and 1, i = 5 reads 96 and 97 into rows 8 and 9.
        ++s.DistribuzionePosizioneCifra[2 * (i - 1)][c.CifraPosizione(88 + 2 * (i - 1))];
        ++s.DistribuzionePosizioneCifra[2 * (i - 1) + 1][c.CifraPosizione(89 + 2 * (i - 1))];
    }
    ++s.DistribuzioneSommaDecUnita[0][c.SommaDecine()];
    ++s.DistribuzioneSommaDecUnita[1][c.SommaUnita()];
    ++s.DistribuzioneSommaDecUnita[2][c.SommaDecine() + c.SommaUnita()];
    ++s.DistribuzioneDecineUnitaDiff[c.DecineDifferenti() + c.UnitaDifferenti()];

    // The tables have 11 rows, so a larger pattern count is cut to 11; kind j goes to row j - 1.
    for (int j = 1; j <= std::min(numSchemiPariDispari, 11); ++j) ++s.DistribuzionePariDispari[j - 1][c.PariDispari(x, j)];
    for (int j = 1; j <= std::min(numSchemiSequele, 11); ++j) ++s.DistribuzioneSequele[j - 1][c.Sequele(x, j)];

    Conta(s.DistribuzioneRitardoAmbata, c.SommaRitardiAmbata(x));
    // Pairs are numbered from 0 here, but from 1 in DistanzaTraNumeri above. A delay over 5000 is
    // counted in no cell.
    for (int q = 0; q < 10; ++q) Conta(s.DistribuzioneRitardoAmbi[q], c.RitardoAmbo(x, q));
}

void AccumulaColonnaSviluppata(StatisticheSistema& s, ProvaColonna& colonna) {
    const ContestoProve& c = colonna.Contesto();
    // Built once and reused for each later column, since the tables depend on the run and not on
    // the column.
    if (!s.Misure) {
        auto x = std::make_shared<PreparazioneMisure>();
        PreparaMisure(c.Archivio(), c.Condizioni(), c, *x);
        s.Misure = std::move(x);
    }
    AccumulaStatisticheColonna(s, colonna.Colonna.Misure, *s.Misure, c.NumSchemiPariDispari, c.NumSchemiSequele);
}
