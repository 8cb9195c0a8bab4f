/*
 * Builds the lookup tables behind the quick column measures, fills the tables of a run and extends
 * a column's features by one number. Each shape table runs the plain measures on one sample column
 * per bit pattern, so both routes share one definition. A real column's mask is then the index:
 * Estendi gathers the bits of positions 1..4 and the class adds those of N5. Start-up order
 * between source files is not fixed, so start-up code elsewhere could still read zeros here.
 */
#include "core/misure/MisureVeloci.h"

namespace {

// A column whose parities are those of `maschera` (bit i-1: N_i even):
// N_i = 2i when even, 2i - 1 when odd.
ColonnaNumeri ColonnaConParita(unsigned maschera) {
    // N_i is 2i - 1 or 2i, so the column rises strictly for every mask. Mask 1 sets only bit 0 and
    // gives 2, 3, 5, 7, 9.
    ColonnaNumeri c{};
    for (int i = 1; i <= 5; ++i) c[i - 1] = static_cast<uint8_t>(2 * i - ((maschera >> (i - 1)) & 1 ? 0 : 1));
    return c;
}

// A column whose gap k is `uguale` when bit k-2 of `maschera` is set, 3 otherwise.
ColonnaNumeri ColonnaConDistanze(unsigned maschera, int uguale) {
    // A gap of 3 is neither 1 nor 2, so a clear bit counts for neither table. Mask 5 with uguale 1
    // makes the gaps 1, 3, 1, 3 and the column 1, 2, 5, 6, 9.
    ColonnaNumeri c{1, 0, 0, 0, 0};
    for (int k = 2; k <= 5; ++k) c[k - 1] = static_cast<uint8_t>(c[k - 2] + ((maschera >> (k - 2)) & 1 ? uguale : 3));
    return c;
}

}  // namespace

const std::array<VoceParita, 32> TabellaParitaDati = [] {
    std::array<VoceParita, 32> r{};
    for (unsigned m = 0; m < 32; ++m) {
        const ColonnaNumeri c = ColonnaConParita(m);
        const AnalisiParita a = AnalizzaParita(c);
        const Vortice d = VorticeDiretto(c), inv = VorticeInverso(c);
        auto b = [](int v) { return static_cast<uint8_t>(v); };
        // Values reach the fields of VoceParita by position alone: two swapped entries would still
        // compile.
        r[m] = {b(::NumeriPari(c)), b(a.PariConsecutivi), b(a.DispariConsecutivi), b(a.Interruzioni()),
                b(a.InterruzioniPari), b(a.InterruzioniDispari), b(a.InterruzioniConsecutive),
                b(a.GruppiPari()), b(a.GruppiDispari()), b(::SimmetrieDirette(c)), b(::SimmetrieInverse(c)),
                b(d.Posizione), b(d.Bracci), b(inv.Posizione), b(inv.Bracci)};
    }
    return r;
}();

const std::array<VoceConsecutivi, 16> TabellaConsecutiviDati = [] {
    std::array<VoceConsecutivi, 16> r{};
    for (unsigned m = 0; m < 16; ++m) {
        const ColonnaNumeri c = ColonnaConDistanze(m, 1);
        const auto s = ::Sequenze(c);
        const auto k = AnalizzaConsecutivi(c);
        auto b = [](int v) { return static_cast<uint8_t>(v); };
        r[m] = {b(::Consecutivi4(c)), b(::Consecutivi3(c)), b(::Consecutivi2(c)), b(::Consecutivi2Pn(c)),
                {0, b(s[1]), b(s[2]), b(s[3]), b(s[4])}, b(k.Totale), b(k.Massimo)};
    }
    return r;
}();

const std::array<VocePonte, 16> TabellaPonteDati = [] {
    std::array<VocePonte, 16> r{};
    for (unsigned m = 0; m < 16; ++m) {
        const ColonnaNumeri c = ColonnaConDistanze(m, 2);
        r[m] = {static_cast<uint8_t>(::Ponte(c)), static_cast<uint8_t>(::PontePassoN(c))};
    }
    return r;
}();

const std::array<VoceVicini, 16> TabellaViciniDati = [] {
    std::array<VoceVicini, 16> r{};
    const ColonnaNumeri c{1, 3, 5, 7, 9};
    for (unsigned m = 0; m < 16; ++m) {
        std::array<int32_t, 51> q{};
        q[1] = 1;
        // A rank step of 1 makes two neighbours, a step of 2 breaks the chain: mask 3 gives the
        // ranks 1, 2, 3, 5, 7.
        for (int k = 2; k <= 5; ++k) q[c[k - 1]] = q[c[k - 2]] + ((m >> (k - 2)) & 1 ? 1 : 2);
        r[m] = {static_cast<uint8_t>(ConsecPronostico4(c, q)), static_cast<uint8_t>(ConsecPronostico3(c, q)),
                static_cast<uint8_t>(ConsecPronostico2(c, q))};
    }
    return r;
}();

const std::array<InfoNumero, 51> TabellaNumeriDati = [] {
    std::array<InfoNumero, 51> r{};
    for (int n = 1; n <= 50; ++n) {
        std::array<int32_t, 10> occorrenze{};
        ContaCifreScritte(n, occorrenze);
        uint64_t cifre = 0;
        // Five numbers of at most two digits reach at most 10 per digit, so the four-bit fields
        // can be added as one integer without a carry between digits.
        for (int d = 0; d < 10; ++d) cifre += static_cast<uint64_t>(occorrenze[d]) << (4 * d);
        r[n].Cifre = cifre;
        r[n].Pari = static_cast<uint8_t>(Parita(n));
        r[n].Decina = static_cast<uint8_t>(DecinaNumero(n));
        r[n].Unita = static_cast<uint8_t>(UnitaNumero(n));
        r[n].Gruppo = static_cast<uint8_t>(GruppoDecina(n));
    }
    return r;
}();

// 240 is 46 + 47 + 48 + 49 + 50, the largest sum of five different numbers; Resto indexes with the
// sum unchecked.
const std::array<std::array<uint8_t, 10>, 241> TabellaRestiDati = [] {
    std::array<std::array<uint8_t, 10>, 241> r{};
    for (int s = 0; s <= 240; ++s)
        for (int k = 2; k <= 9; ++k) r[s][k] = static_cast<uint8_t>(s % k);
    return r;
}();

void PreparazioneMisure::ImpostaRitardi(std::span<const int32_t> ritardiNumeri, std::span<const int32_t> ritardiAmbata,
                                        std::span<const int32_t> ritardiAmbi) {
    for (int n = 0; n <= 50; ++n) {
        RitardiNumeri[n] = ValoreTabella(ritardiNumeri, n);
        RitardiAmbata[n] = ValoreTabella(ritardiAmbata, n);
    }
    for (int c = 0; c <= 5050; ++c) RitardiAmbi[c] = static_cast<int32_t>(ValoreTabella(ritardiAmbi, c));
}

// The flags are reduced to 0 or 1 so that summing them over a column counts its numbers. The
// neighbour test leaves n itself out: 7 alone sets ConfrontoPM at 6 and 8.
void PreparazioneMisure::ImpostaConfronto(std::span<const int32_t> numeriColonneConfronto) {
    for (int n = 1; n <= 50; ++n) {
        Confronto[n] = ValoreTabella(numeriColonneConfronto, n) >= 1;
        ConfrontoPM[n] =
            ValoreTabella(numeriColonneConfronto, n - 1) >= 1 || ValoreTabella(numeriColonneConfronto, n + 1) >= 1;
    }
}

void PreparazioneMisure::ImpostaPronostico(std::span<const int32_t> posizione) {
    for (int n = 0; n <= 50; ++n) Posizione[n] = static_cast<int32_t>(ValoreTabella(posizione, n));
}

void PreparazioneMisure::ImpostaSchemi(std::span<const std::array<uint8_t, 6>> schemiSequele,
                                       std::span<const std::array<uint8_t, 6>> schemiPariDispari) {
    for (int tipo = 1; tipo <= 11; ++tipo)
        for (unsigned m = 0; m < 32; ++m) {
            const ColonnaNumeri c = ColonnaConParita(m);
            // A kind with no row in the span gives 0 instead of a read past its end.
            Sequele[tipo][m] = tipo < static_cast<int>(schemiSequele.size())
                                   ? static_cast<uint8_t>(ContaSequele(c, schemiSequele[tipo]))
                                   : 0;
            PariDispari[tipo][m] = tipo < static_cast<int>(schemiPariDispari.size())
                                       ? static_cast<uint8_t>(ContaPariDispari(c, schemiPariDispari[tipo]))
                                       : 0;
        }
}

// Needs livello 1..4 with the earlier positions already placed. Every field of the level is
// rewritten from the level below, so a number can be replaced without undoing the old one, but
// deeper levels are stale until placed again.
void ColonnaInEsame::Estendi(int livello, int numero) {
    const Prefisso& a = p_[livello - 1];
    Prefisso& p = p_[livello];
    const InfoNumero& i = TabellaNumeri()[numero];
    p.Somma = a.Somma + numero;
    p.SommaPari = a.SommaPari + (i.Pari ? numero : 0);
    p.SommaDecine = a.SommaDecine + i.Decina;
    p.SommaUnita = a.SommaUnita + i.Unita;
    p.Cifre = a.Cifre + i.Cifre;
    p.Gruppi = a.Gruppi | 1u << i.Gruppo;
    p.Unita = a.Unita | 1u << i.Unita;
    p.MaskPari = static_cast<uint8_t>(a.MaskPari | i.Pari << (livello - 1));
    // Position 1 has no gap. Real gaps run from 1 to 49, so 50 and 0 both give way to the first
    // one.
    if (livello == 1) {
        p.MaskUno = p.MaskDue = p.MaskGapPari = 0;
        p.MinGap = 50;
        p.MaxGap = 0;
        return;
    }
    // Gap k goes to bit k - 2. With 10 at position 2 and 12 at position 3, g is 2 and bit is 1, so
    // MaskDue and MaskGapPari gain bit 1.
    const int g = numero - n_[livello - 2], bit = livello - 2;
    p.MaskUno = static_cast<uint8_t>(a.MaskUno | (g == 1) << bit);
    p.MaskDue = static_cast<uint8_t>(a.MaskDue | (g == 2) << bit);
    p.MaskGapPari = static_cast<uint8_t>(a.MaskGapPari | (g % 2 == 0) << bit);
    p.MinGap = static_cast<uint8_t>(std::min<int>(a.MinGap, g));
    p.MaxGap = static_cast<uint8_t>(std::max<int>(a.MaxGap, g));
}
