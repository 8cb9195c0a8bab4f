#include <gtest/gtest.h>

#include "core/conditions/CelleConteggio.h"
#include "core/misure/TabelleCondizioni.h"

TEST(CelleConteggio, GestiSuUnaCella) {
    struct Caso {
        uint8_t Stato;
        int32_t Livello;
        AzioneConteggio Azione;
        uint8_t StatoAtteso;
        int32_t LivelloAtteso;
    };
    const Caso casi[] = {
        {ValoreEscluso, 0, AzioneConteggio::Commuta, ValorePresenza, 0},
        {ValorePresenza, 0, AzioneConteggio::Commuta, ValoreEscluso, 0},
        {ValoreRecupero, 7, AzioneConteggio::Commuta, ValorePresenza, 0},   // the click drops the level
        {ValoreRecupero, 7, AzioneConteggio::Ammetti, ValorePresenza, 7},   // the key leaves it for "OK"
        {ValoreRecupero, 7, AzioneConteggio::Escludi, ValoreEscluso, 7},
        {ValorePresenza, 0, AzioneConteggio::Ammetti, ValorePresenza, 0},
    };
    for (const Caso& c : casi) {
        uint8_t s = c.Stato;
        int32_t l = c.Livello;
        ApplicaAzioneConteggio(s, l, c.Azione);
        EXPECT_EQ(s, c.StatoAtteso);
        EXPECT_EQ(l, c.LivelloAtteso);
    }
    EXPECT_EQ(AzioneDiTasto(U' ', false), AzioneConteggio::Ammetti);
    EXPECT_EQ(AzioneDiTasto(U'c', false), AzioneConteggio::Escludi);
    EXPECT_EQ(AzioneDiTasto(0, true), AzioneConteggio::Escludi);
    EXPECT_EQ(AzioneDiTasto(U'r', false), AzioneConteggio::Commuta);
    EXPECT_FALSE(AzioneDiTasto(U'x', false));
}

TEST(CelleConteggio, TrascinamentoELivelli) {
    uint8_t s = ValoreRecupero;
    int32_t l = 3;
    EXPECT_TRUE(TrascinaConteggio(s, l, true));
    EXPECT_EQ(s, ValorePresenza);
    EXPECT_EQ(l, 0);
    EXPECT_FALSE(TrascinaConteggio(s, l, true));
    EXPECT_TRUE(TrascinaConteggio(s, l, false));
    EXPECT_EQ(s, ValoreEscluso);
    ScegliLivelloConteggio(s, l, 12);
    EXPECT_EQ(s, ValoreRecupero);
    EXPECT_EQ(l, 12);
    s = ValorePresenza;
    ScegliLivelloConteggio(s, l, 0);  // "----" excludes even an admitted count
    EXPECT_EQ(s, ValoreEscluso);
    EXPECT_EQ(l, 0);
}

TEST(CelleConteggio, SequeleInseriteDaSinistra) {
    std::array<uint8_t, 6> s{0, 3, 3, 3, 3, 3};
    int modo = 0;
    EXPECT_FALSE(InserisciCasellaSequela(s, 3, modo));  // "Informazione": nothing set
    EXPECT_EQ(s, (std::array<uint8_t, 6>{0, 3, 3, 3, 3, 3}));
    // Four clicks on cell 1: D, P, PD, empty.
    for (uint8_t atteso : {0, 1, 2, 3}) {
        modo = 0;
        EXPECT_TRUE(InserisciCasellaSequela(s, 1, modo));
        EXPECT_EQ(s[1], atteso);
    }
    modo = 1;
    InserisciCasellaSequela(s, 1, modo);  // "P"
    modo = 3;
    InserisciCasellaSequela(s, 2, modo);  // "T": either
    EXPECT_EQ(s[2], 2);
    // Clearing a cell whose right neighbour is set makes it "D".
    modo = 4;
    InserisciCasellaSequela(s, 1, modo);
    EXPECT_EQ(s[1], 0);
    EXPECT_EQ(modo, 2);
    modo = 4;
    InserisciCasellaSequela(s, 2, modo);  // the last set cell empties
    EXPECT_EQ(s[2], 3);
}

TEST(CelleConteggio, CaselleDegliSchemi) {
    std::array<uint8_t, 6> s{0, 2, 2, 2, 2, 2};
    // Four clicks: "D", "P", not set, "D"; the keys whatever the cell held.
    for (uint8_t atteso : {0, 1, 2, 0}) {
        InserisciCasellaSchema(s, 1, 0);
        EXPECT_EQ(s[1], atteso);
    }
    struct Caso {
        int Modo;
        uint8_t Atteso;
    };
    for (const Caso c : {Caso{1, 1}, Caso{2, 0}, Caso{3, 2}})
        for (uint8_t prima : {0, 1, 2}) {
            s[3] = prima;
            InserisciCasellaSchema(s, 3, c.Modo);
            EXPECT_EQ(s[3], c.Atteso) << c.Modo << " " << int(prima);
        }
    const auto copia = s;
    InserisciCasellaSchema(s, 0, 0);  // the strip column changes nothing
    EXPECT_EQ(s, copia);
}
