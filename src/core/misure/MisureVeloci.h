// The measures of Misure.h in the form the development uses: a column built
// position by position while the enumeration places its numbers, with the
// sums, gaps, parity and digit features of positions 1..4 kept per level, so
// that each measure of a complete column costs one or two additions and a
// table lookup.  Measures that depend only on the parities (runs,
// symmetries, vortices, patterns) or only on which gaps are 1 or 2 are read
// from tables of 32 or 16 entries built once from the plain definitions.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "core/misure/Misure.h"

// What the parities of the five numbers decide, for each of the 32 parity
// patterns (bit i-1 set when N_i is even).
struct VoceParita {
    uint8_t NumeriPari, PariConsecutivi, DispariConsecutivi;
    uint8_t Interruzioni, InterruzioniPari, InterruzioniDispari, InterruzioniConsecutive;
    uint8_t GruppiPari, GruppiDispari;
    uint8_t SimmetrieDirette, SimmetrieInverse;
    uint8_t Vortice, BracciVortice, VorticeInverso, BracciVorticeInverso;
};
extern const std::array<VoceParita, 32> TabellaParitaDati;
inline const std::array<VoceParita, 32>& TabellaParita() { return TabellaParitaDati; }

// What the gaps equal to 1 decide, for each of the 16 patterns (bit k-2 set
// when N_k - N_(k-1) = 1).
struct VoceConsecutivi {
    uint8_t Consecutivi4, Consecutivi3, Consecutivi2, Consecutivi2Pn;
    std::array<uint8_t, 5> Sequenze;  // index 1..4
    uint8_t ConsecutiviTot, ConsecutiviMax;
};
extern const std::array<VoceConsecutivi, 16> TabellaConsecutiviDati;
inline const std::array<VoceConsecutivi, 16>& TabellaConsecutivi() { return TabellaConsecutiviDati; }

// Gaps equal to 2 (bit k-2 set when the gap k is 2): ids 13 and 14.
struct VocePonte {
    uint8_t Ponte, PontePassoN;
};
extern const std::array<VocePonte, 16> TabellaPonteDati;
inline const std::array<VocePonte, 16>& TabellaPonte() { return TabellaPonteDati; }

// Neighbours in the forecast list (bit k-2 set when N_(k-1) and N_k are
// neighbours): ids 48, 49, 50.
struct VoceVicini {
    uint8_t Quaterne, Terne, Coppie;
};
extern const std::array<VoceVicini, 16> TabellaViciniDati;
inline const std::array<VoceVicini, 16>& TabellaVicini() { return TabellaViciniDati; }

// The tables are built once when the program starts, from the plain
// definitions of Misure.h, and read without any further check.

// Per number 1..50: parity, digits and the written digits packed four bits a
// digit (digit d in bits 4d..4d+3).
struct InfoNumero {
    uint8_t Pari, Decina, Unita, Gruppo;
    uint64_t Cifre;
};
extern const std::array<InfoNumero, 51> TabellaNumeriDati;
inline const std::array<InfoNumero, 51>& TabellaNumeri() { return TabellaNumeriDati; }

// Remainder of each sum 0..240 by each divisor 2..9.
extern const std::array<std::array<uint8_t, 10>, 241> TabellaRestiDati;
inline const std::array<std::array<uint8_t, 10>, 241>& TabellaResti() { return TabellaRestiDati; }

// Tables of one development: what the measures of the run read besides the
// five numbers.  Everything is copied in and bounded here, so nothing the
// column reads later can fall outside its table.
struct PreparazioneMisure {
    std::array<int64_t, 51> RitardiNumeri{};
    std::array<int64_t, 51> RitardiAmbata{};
    std::array<int32_t, 5051> RitardiAmbi{};  // by pair code 100*a + b
    ValoriRitardiVari RitardiVari{};
    std::array<uint8_t, 51> Confronto{};    // the number was drawn in the compare window
    std::array<uint8_t, 51> ConfrontoPM{};  // a neighbour of it was
    std::array<int32_t, 51> Posizione{};    // rank among the numbers in play, 0 out of play
    // Matches of the parity sequences and patterns of kind 1..11 for each
    // parity pattern of the column.
    std::array<std::array<uint8_t, 32>, 12> Sequele{};
    std::array<std::array<uint8_t, 32>, 12> PariDispari{};

    void ImpostaRitardi(std::span<const int32_t> ritardiNumeri, std::span<const int32_t> ritardiAmbata,
                        std::span<const int32_t> ritardiAmbi);
    void ImpostaConfronto(std::span<const int32_t> numeriColonneConfronto);
    // posizione[n] (0..50): rank of n among the numbers in play, 0 out of play.
    void ImpostaPronostico(std::span<const int32_t> posizione);
    void ImpostaSchemi(std::span<const std::array<uint8_t, 6>> schemiSequele,
                       std::span<const std::array<uint8_t, 6>> schemiPariDispari);
};

// The column under test.  Poni(L, n) places N_L and works out the features of
// positions 1..L from those of 1..L-1; placing N5 only stores it, and every
// measure combines the features of 1..4 with N5 when it is asked for.  The
// measures that read the tables of a run take its preparation.
class ColonnaInEsame {
public:
    void Poni(int livello, int numero) {
        n_[livello - 1] = static_cast<uint8_t>(numero);
        if (livello < 5) Estendi(livello, numero);
    }
    void Imposta(const ColonnaNumeri& c) {
        for (int l = 1; l <= 5; ++l) Poni(l, c[l - 1]);
    }

    const ColonnaNumeri& Numeri() const { return n_; }
    int Numero(int p) const { return n_[p - 1]; }  // p = 1..5

    // Sums.
    int Somma() const { return p4().Somma + N5(); }
    int SommaPari() const { return p4().SommaPari + (I5().Pari ? N5() : 0); }
    int SommaDispari() const { return Somma() - SommaPari(); }
    int NumeriPari() const { return std::popcount(MaskPari()); }
    int Resto(int k) const { return TabellaResti()[Somma()][k]; }

    // Distances, positions, centres.
    int Distanza(int k) const { return n_[k - 1] - n_[k - 2]; }
    int DistanzaEstrema() const { return N5() - n_[0]; }
    int DistanzaMinima() const { return std::min<int>(p4().MinGap, Distanza(5)); }
    int DistanzaMassima() const { return std::max<int>(p4().MaxGap, Distanza(5)); }
    int DistanzaMedia() const { return MediaDaEstrema(DistanzaEstrema()); }
    int DistanzaTraNumeri(int p) const {
        return n_[CoppiePosizioni[p - 1][1]] - n_[CoppiePosizioni[p - 1][0]];
    }
    int BaricentroTotale() const { return Somma() / 5; }
    int BaricentroPari() const {
        const int e = NumeriPari();
        return e > 0 ? SommaPari() / e : 0;
    }
    int BaricentroDispari() const {
        const int o = 5 - NumeriPari();
        return o > 0 ? SommaDispari() / o : 0;
    }

    // Digits.
    int OccorrenzeCifra(int d) const { return static_cast<int>((Cifre() >> (4 * d)) & 15); }
    int NumeroDiCifre() const {
        const uint64_t c = Cifre();
        return std::popcount((c | c >> 1 | c >> 2) & 0x1111111111ull);
    }
    int SommaDecine() const { return p4().SommaDecine + I5().Decina; }
    int SommaUnita() const { return p4().SommaUnita + I5().Unita; }
    int DecineDifferenti() const { return std::popcount(p4().Gruppi | (1u << I5().Gruppo)); }
    int UnitaDifferenti() const { return std::popcount(p4().Unita | (1u << I5().Unita)); }
    int CifraPosizione(int codice) const {
        const int k = codice - 88;
        const InfoNumero& i = TabellaNumeri()[n_[k / 2]];
        return k % 2 == 0 ? i.Decina : i.Unita;
    }

    // Shapes.
    const VoceParita& Parita() const { return TabellaParita()[MaskPari()]; }
    const VoceConsecutivi& Consecutivi() const {
        return TabellaConsecutivi()[p4().MaskUno | (Distanza(5) == 1) << 3];
    }
    const VocePonte& Ponti() const { return TabellaPonte()[p4().MaskDue | (Distanza(5) == 2) << 3]; }
    int DistanzePari() const { return std::popcount(unsigned(p4().MaskGapPari | (Distanza(5) % 2 == 0) << 3)); }
    int Gemelli() const { return ValoriDistinti(Distanza(2), Distanza(3), Distanza(4), Distanza(5)); }

    // Measures that read the tables of the run.
    int Sequele(const PreparazioneMisure& x, int tipo) const { return x.Sequele[tipo][MaskPari()]; }
    int PariDispari(const PreparazioneMisure& x, int tipo) const { return x.PariDispari[tipo][MaskPari()]; }
    int ConfrontoColVincenti(const PreparazioneMisure& x) const { return Somma5(x.Confronto); }
    int ConfrontoColVincentiPiuMeno1(const PreparazioneMisure& x) const { return Somma5(x.ConfrontoPM); }
    const VoceVicini& Vicini(const PreparazioneMisure& x) const {
        unsigned m = 0;
        for (int k = 2; k <= 5; ++k) {
            const int32_t q1 = x.Posizione[n_[k - 2]], q2 = x.Posizione[n_[k - 1]];
            m |= unsigned(q1 > 0 && q2 - q1 == 1) << (k - 2);
        }
        return TabellaVicini()[m];
    }
    int64_t SommaRitardi(const PreparazioneMisure& x) const { return Somma5(x.RitardiNumeri); }
    int64_t SommaRitardiAmbata(const PreparazioneMisure& x) const { return Somma5(x.RitardiAmbata); }
    int64_t RitardoAmbo(const PreparazioneMisure& x, int p) const { return x.RitardiAmbi[CodiceCoppia(n_, p)]; }
    int64_t SommaRitardiVari(const PreparazioneMisure& x, int riga) const { return Somma5(x.RitardiVari[riga]); }

private:
    // Features of positions 1..L.
    struct Prefisso {
        int32_t Somma = 0, SommaPari = 0, SommaDecine = 0, SommaUnita = 0;
        uint64_t Cifre = 0;
        uint32_t Gruppi = 0, Unita = 0;  // decade groups and units digits met
        uint8_t MaskPari = 0;            // bit i-1: N_i even
        uint8_t MaskUno = 0, MaskDue = 0, MaskGapPari = 0;  // bit k-2: gap k is 1, is 2, is even
        uint8_t MinGap = 50, MaxGap = 0;
    };

    void Estendi(int livello, int numero);
    const Prefisso& p4() const { return p_[4]; }
    int N5() const { return n_[4]; }
    const InfoNumero& I5() const { return TabellaNumeri()[n_[4]]; }
    unsigned MaskPari() const { return p4().MaskPari | I5().Pari << 4; }
    uint64_t Cifre() const { return p4().Cifre + I5().Cifre; }
    template <class T> int64_t Somma5(const std::array<T, 51>& t) const {
        return int64_t{t[n_[0]]} + t[n_[1]] + t[n_[2]] + t[n_[3]] + t[n_[4]];
    }

    ColonnaNumeri n_{};
    std::array<Prefisso, 5> p_{};
};
