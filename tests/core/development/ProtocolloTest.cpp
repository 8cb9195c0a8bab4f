// The column features, the common protocol, the decision and the frame test.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/development/Decisione.h"
#include "core/development/Valutatore.h"

namespace {

std::array<int32_t, 51> Posizioni(std::initializer_list<int> pronostico) {
    std::array<int32_t, 51> pos{};
    int n = 0;
    for (int x : pronostico) pos[x] = ++n + 4;
    return pos;
}

// A column placed level by level, with the run's tables of a forecast.
struct ColonnaPosta {
    ColonnaInProva c;
    PreparazioneMisure tavole;
    ColonnaPosta(std::array<uint8_t, 5> numeri, std::initializer_list<int> pronostico) {
        const auto pos = Posizioni(pronostico);
        c.Imposta(numeri.data());
        tavole.ImpostaPronostico(pos);
    }
};

}  // namespace

// The measures the families read of the examples of the column's features:
// the gaps, runs and neighbours in the forecast of each position, summed as
// the conditions sum them.
TEST(CaratteristicheColonna, EsempiDelleDistanzeEConsecutivi) {
    const ColonnaPosta x({3, 4, 5, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const ColonnaInEsame& m = x.c.Misure;
    EXPECT_EQ((std::array<int, 4>{m.Distanza(2), m.Distanza(3), m.Distanza(4), m.Distanza(5)}),
              (std::array<int, 4>{1, 1, 4, 1}));
    EXPECT_EQ(m.DistanzaMassima(), 4);
    EXPECT_EQ(m.Consecutivi().Consecutivi2, 3);    // gaps of 1 at positions 2, 3, 5
    EXPECT_EQ(m.Consecutivi().Consecutivi2Pn, 2);  // disjoint pairs from the left: 3-4, 9-10
    EXPECT_EQ(m.Consecutivi().Consecutivi3, 1);    // 3, 4, 5
    EXPECT_EQ(m.Consecutivi().Consecutivi4, 0);
    EXPECT_EQ(m.Vicini(x.tavole).Coppie, 3);
    EXPECT_EQ(m.Vicini(x.tavole).Terne, 1);
    EXPECT_EQ(m.Somma(), 31);
    EXPECT_EQ(x.c.Maschera, (1ull << 3) | (1ull << 4) | (1ull << 5) | (1ull << 9) | (1ull << 10));
}

TEST(CaratteristicheColonna, ParitaEDistanzaDue) {
    const ColonnaPosta x({2, 4, 6, 8, 9}, {2, 4, 6, 8, 9});
    const ColonnaInEsame& m = x.c.Misure;
    EXPECT_EQ(m.Ponti().Ponte, 3);        // gaps of 2 at positions 2, 3, 4
    EXPECT_EQ(m.Ponti().PontePassoN, 2);  // disjoint from the left: 2-4, 6-8
    EXPECT_EQ(m.NumeriPari(), 4);
    EXPECT_EQ(m.SommaPari(), 20);
    EXPECT_EQ(m.SommaDispari(), 9);
}

TEST(CaratteristicheColonna, VicineNelPronosticoSenzaConsecutivi) {
    const ColonnaPosta x({3, 10, 20, 30, 40}, {1, 2, 3, 10, 20, 30, 40, 41});
    const ColonnaInEsame& m = x.c.Misure;
    EXPECT_EQ(m.Vicini(x.tavole).Coppie, 4);
    EXPECT_EQ(m.Vicini(x.tavole).Quaterne, 2);
    EXPECT_EQ(m.Consecutivi().Consecutivi2, 0);
}

namespace {

// A test family over the total sum (id 111): the states and the levels of the
// cells come through the step's data.
struct TabellaSomma {
    std::array<uint8_t, 241> Stati{};
    std::array<int32_t, 241> Livelli{};
};

bool ProvaSommaDiProva(ProvaColonna& p, const PassoProva& passo) {
    const auto& t = *static_cast<const TabellaSomma*>(passo.Dati);
    const int v = p.Colonna.Misure.Somma();
    return p.Protocollo(passo.Id, v, t.Stati[v], t.Livelli[v]);
}

// Three conditions on the column's first, second and third number being odd
// (ids 1, 2, 3): excluded when the number is even.
bool ProvaDispari(ProvaColonna& p, const PassoProva& passo) {
    const int v = p.Colonna.N[passo.Id];
    return p.Protocollo(passo.Id, v, (v & 1) ? 1 : 0, 0);
}

struct Fixture {
    ContestoProve c;
    TabellaSomma somma;
    std::array<int32_t, 51> pos{};

    Fixture() {
        for (int x = 1; x <= 50; ++x) pos[x] = x + 4;
        c.PosizionePronostico = pos;
    }
    void AggiungiSomma() { c.Passi.push_back({ProvaSommaDiProva, Passata::Blocchi, 4, 111, &somma}); }
    void AggiungiDispari(int id) { c.Passi.push_back({ProvaDispari, Passata::Codici, id, id, nullptr}); }
    bool Accetta(std::array<uint8_t, 5> n) { return ValutatoreCondizioni(c).Accetta(n.data()); }
};

}  // namespace

TEST(ProtocolloCondizioni, CellaEsclusaSenzaLinkRifiuta) {
    Fixture f;
    f.somma.Stati.fill(1);
    f.somma.Stati[15] = 0;
    f.AggiungiSomma();
    EXPECT_FALSE(f.Accetta({1, 2, 3, 4, 5}));
    EXPECT_TRUE(f.Accetta({1, 2, 3, 4, 6}));
}

TEST(ProtocolloCondizioni, LinkAssorbeGliErrori) {
    Fixture f;
    f.AggiungiDispari(1);
    f.c.NumeroLink = 1;
    f.c.LinkUsati = 1 << 1;
    f.c.InLink[1] = 1;
    f.c.LinkDellId[1] = 1 << 1;
    f.c.ErroriTraLinkDa = 0;
    f.c.ErroriTraLinkA = 5;
    // Range 0..0: the failed cell puts link 1 out of range, and no wrong link is allowed.
    EXPECT_FALSE(f.Accetta({2, 3, 5, 7, 9}));
    EXPECT_TRUE(f.Accetta({1, 3, 5, 7, 9}));
    f.c.ErroriAmmessiA[1] = 1;
    EXPECT_TRUE(f.Accetta({2, 3, 5, 7, 9}));
}

TEST(ProtocolloCondizioni, ErroriFuoriLinkSommati) {
    Fixture f;
    for (int id = 1; id <= 3; ++id) {
        f.AggiungiDispari(id);
        f.c.InLink[id] = 1;
        f.c.LinkDellId[id] = 1 << 1;
    }
    f.c.NumeroLink = 1;
    f.c.LinkUsati = 1 << 1;
    f.c.ErroriAmmessiA[1] = 1;
    f.c.ErroriTraLinkA = 1;
    const std::array<uint8_t, 5> tuttiPari{2, 4, 6, 7, 9};
    EXPECT_FALSE(f.Accetta(tuttiPari));  // three errors, range 0..1: 2 above, ErroriFuoriLink 2 > 1
    f.c.ErroriTraLinkA = 2;
    f.c.LinkSbagliatiA = 1;
    EXPECT_TRUE(f.Accetta(tuttiPari));
}

TEST(ProtocolloCondizioni, LivelloDiRecupero) {
    Fixture f;
    f.somma.Stati.fill(1);
    for (int v : {15, 16}) {
        f.somma.Stati[v] = 2;
        f.somma.Livelli[v] = 3;
    }
    f.AggiungiSomma();
    f.AggiungiDispari(1);
    f.c.LivelloMassimoUsato = 3;
    f.c.CondizioniPerLivello[3] = 2;
    f.c.LivelliMin[3] = 1;
    f.c.LivelliMax[3] = 1;
    EXPECT_FALSE(f.Accetta({1, 2, 3, 4, 7}));  // no level-3 recovery: 0 < 1
    EXPECT_TRUE(f.Accetta({1, 2, 3, 4, 5}));   // sum 15: exactly one
    // A recovery cell without a level counts at level 0, which nothing checks.
    f.somma.Livelli[15] = 0;
    f.c.LivelliMin[3] = 0;
    EXPECT_TRUE(f.Accetta({1, 2, 3, 4, 5}));
}

TEST(ProtocolloCondizioni, LivelliMescolati) {
    Fixture f;
    f.somma.Stati.fill(2);
    f.somma.Livelli.fill(2);
    f.AggiungiSomma();
    f.c.LivelloMassimoUsato = 2;
    f.c.CondizioniPerLivello[2] = 1;
    f.c.LivelliMax[2] = 5;
    f.c.MescolatoMassimoUsato = 2;
    f.c.MembriMescolato[2] = (1ull << 2) | (1ull << 7);
    f.c.MescolatiMin[2] = 2;
    f.c.MescolatiMax[2] = 3;
    EXPECT_FALSE(f.Accetta({1, 2, 3, 4, 5}));  // one recovery at 2: sum 1 < 2
    f.c.MescolatiMin[2] = 1;
    EXPECT_TRUE(f.Accetta({1, 2, 3, 4, 5}));
    // Mixed level 1 has no member but a higher one has: it is tested with the sum 0.
    f.c.MescolatiMin[1] = 1;
    f.c.MescolatiMax[1] = 1;
    EXPECT_FALSE(f.Accetta({1, 2, 3, 4, 5}));
}

TEST(ProtocolloCondizioni, QuadroPuntiConLaSomma) {
    Fixture f;
    f.somma.Stati.fill(1);
    f.AggiungiSomma();
    f.c.NumeroQuadriPunti = 1;
    f.c.QuadriPuntiUsati = 1 << 1;
    f.c.QuadriPuntiDellId[111] = 1 << 1;
    f.c.PuntiQuadroDa[1] = 100;
    f.c.PuntiQuadroA[1] = 150;
    EXPECT_TRUE(f.Accetta({10, 20, 30, 40, 45}));   // 145 points
    EXPECT_FALSE(f.Accetta({20, 25, 30, 40, 45}));  // 160 points
    // A failed cell in a link gives the panel nothing.
    f.somma.Stati[145] = 0;
    f.c.NumeroLink = 1;
    f.c.LinkUsati = 1 << 1;
    f.c.InLink[111] = 1;
    f.c.LinkDellId[111] = 1 << 1;
    f.c.ErroriAmmessiA[1] = 1;
    f.c.ErroriTraLinkA = 5;
    f.c.PuntiQuadroDa[1] = 0;
    f.c.PuntiQuadroA[1] = 0;
    EXPECT_TRUE(f.Accetta({10, 20, 30, 40, 45}));
}

TEST(ProtocolloCondizioni, ValutaTuttoRegistraOgniFallimento) {
    Fixture f;
    f.somma.Stati.fill(1);
    f.somma.Stati[15] = 0;
    f.AggiungiSomma();
    f.AggiungiDispari(1);
    f.AggiungiDispari(2);
    struct Conta : OsservatoreProva {
        int celle = 0;
        void Cella(const CellaProva&) override { ++celle; }
    } conta;
    const std::array<uint8_t, 5> n{2, 4, 5, 6, 7};  // sum 24: passes; ids 1 and 2 fail
    const EsitoValutazione e = ValutatoreCondizioni(f.c).Valuta(n.data(), &conta);
    EXPECT_FALSE(e.Accettata);
    EXPECT_EQ(e.NumFallite, 2);
    EXPECT_TRUE(e.Fallite[1] && e.Fallite[2] && !e.Fallite[111]);
    EXPECT_EQ(conta.celle, 3);
}

namespace {

ColonnaQuadro ColonnaF(std::initializer_list<int> numeri, std::initializer_list<int> presenze) {
    ColonnaQuadro c;
    for (int x : numeri) c.Numeri |= 1ull << x;
    for (int h : presenze) c.Presenze |= 1 << h;
    return c;
}

uint64_t Maschera(std::initializer_list<int> numeri) {
    uint64_t m = 0;
    for (int x : numeri) m |= 1ull << x;
    return m;
}

}  // namespace

TEST(VerificaQuadri, AndOrEdIntervalli) {
    ContestoProve c;
    QuadroCompilato a;
    a.Numero = 1;
    a.And = true;
    a.IndovinateMin = 2;
    a.IndovinateMax = 3;
    a.PuntiTraMax = QuadroSenzaLimite;
    for (int i = 0; i < 4; ++i) a.Colonne.push_back(ColonnaF({1 + i, 10 + i}, {1}));
    c.Quadri.push_back(a);
    // Allowed hit counts in exactly 4 filter columns: rejected although "Punti Tra:" holds.
    EXPECT_EQ(VerificaQuadri(c, Maschera({1, 2, 3, 4, 30})), QuadroRifiutato);
    EXPECT_EQ(VerificaQuadri(c, Maschera({1, 2, 3, 40, 30})), 0);

    // An AND frame with no filter columns holds when both lower limits are 0.
    c.Quadri[0].Colonne.clear();
    c.Quadri[0].IndovinateMin = 0;
    EXPECT_EQ(VerificaQuadri(c, Maschera({1, 2, 3, 4, 5})), 0);
    // Upper limits of 0 are read as 0.
    c.Quadri[0].Colonne.push_back(ColonnaF({1}, {0, 1}));
    c.Quadri[0].IndovinateMax = 0;
    c.Quadri[0].PuntiTraMax = 0;
    EXPECT_EQ(VerificaQuadri(c, Maschera({1, 2, 3, 4, 5})), QuadroRifiutato);
}

TEST(VerificaQuadri, QuadriInOrDaIndovinare) {
    ContestoProve c;
    for (int numero : {2, 5}) {
        QuadroCompilato q;
        q.Numero = numero;
        q.IndovinateMin = 1;
        q.IndovinateMax = QuadroSenzaLimite;
        q.PuntiTraMax = QuadroSenzaLimite;
        q.Colonne.push_back(ColonnaF({numero}, {1}));
        c.Quadri.push_back(q);
    }
    c.NumQuadriOr = 2;
    c.QuadriInOrAmmessi[1] = 1;
    EXPECT_EQ(VerificaQuadri(c, Maschera({2, 5, 7, 8, 9})), QuadroRifiutato);  // both hold, 2 not ticked
    EXPECT_EQ(VerificaQuadri(c, Maschera({5, 6, 7, 8, 9})), 1);
    EXPECT_EQ(VerificaQuadri(c, Maschera({6, 7, 8, 9, 10})), QuadroRifiutato);  // none, 0 not ticked
    c.QuadriInOrAmmessi[0] = 1;
    EXPECT_EQ(VerificaQuadri(c, Maschera({6, 7, 8, 9, 10})), 0);
    // An AND frame that fails after an OR frame held rejects.
    QuadroCompilato e;
    e.Numero = 9;
    e.And = true;
    e.IndovinateMin = 1;
    e.IndovinateMax = 1;
    e.PuntiTraMax = QuadroSenzaLimite;
    e.Colonne.push_back(ColonnaF({40}, {1}));
    c.Quadri.push_back(e);
    EXPECT_EQ(VerificaQuadri(c, Maschera({5, 6, 7, 8, 9})), QuadroRifiutato);
    // A hit count of 5 is looked up like any other.
    c.Quadri = {e};
    c.Quadri[0].Colonne = {ColonnaF({1, 2, 3, 4, 5}, {5})};
    c.NumQuadriOr = 0;
    EXPECT_EQ(VerificaQuadri(c, Maschera({1, 2, 3, 4, 5})), 0);
}
