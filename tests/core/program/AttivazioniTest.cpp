#include <gtest/gtest.h>

#include "core/program/Attivazioni.h"
#include "core/misure/TabelleCondizioni.h"

namespace {
const PopupAttivazione& P(const char* nome) { return *CercaPopupAttivazione(nome); }
const VoceAttivazione& Voce(const PopupAttivazione& p, int indice) {
    for (const VoceAttivazione& v : p.Voci)
        if (v.Indice == indice) return v;
    throw std::out_of_range("voce");
}
}  // namespace

TEST(Attivazioni, UnaVoceSiCommutaSoloSeLaSpuntaConcordaColSlot) {
    TabelleCondizioni t;
    uint8_t cambiate = 0;
    const PopupAttivazione& resti = P("Restiaa");
    EXPECT_EQ(CommutaVoce(t, resti, 103, false, cambiate), std::optional<bool>(true));
    EXPECT_EQ(t.CondAttiva[103], 1);
    EXPECT_EQ(cambiate, 1);

    cambiate = 0;
    EXPECT_EQ(CommutaVoce(t, resti, 103, false, cambiate), std::nullopt);  // unticked but in force
    EXPECT_EQ(t.CondAttiva[103], 1);
    EXPECT_EQ(cambiate, 0);
    EXPECT_EQ(CommutaVoce(t, resti, 103, true, cambiate), std::optional<bool>(false));
    EXPECT_EQ(t.CondAttiva[103], 0);

    // The shared popups add the overview's base.
    const PopupAttivazione& seq = P("SeqMiee");
    EXPECT_EQ(SlotVoce(seq, Voce(seq, 3), 50), std::optional<int>(53));
    EXPECT_EQ(SlotVoce(seq, Voce(seq, 3), 199), std::nullopt);  // outside CondAttiva
    // "Attiva 6° Casella " has no action.
    EXPECT_EQ(SlotVoce(P("Attivacc"), Voce(P("Attivacc"), 6), 0), std::nullopt);
    EXPECT_EQ(SlotVoce(P("Attivacc"), Voce(P("Attivacc"), 5), 0), std::optional<int>(123));
}

TEST(Attivazioni, TuttoSiApplicaSoloAlleCondizioniConValori) {
    TabelleCondizioni t;
    uint8_t cambiate = 0;
    // Distances: values only for "Distanza minima" (116) and "Distanza Media" (118).
    for (int s = 115; s <= 118; ++s) t.CondAttiva[s] = 1;
    t.StatiDistanza[116 - 114][7] = 1;
    t.StatiDistanza[118 - 114][50] = 2;
    t.StatiDistanza[115 - 114][0] = 1;  // value 0 lies outside the range tested
    ImpostaFamiglia(t, P("Distanzai"), 0, 0, cambiate);
    EXPECT_EQ(cambiate, 1);
    EXPECT_EQ(t.CondAttiva[115], 1);
    EXPECT_EQ(t.CondAttiva[116], 0);
    EXPECT_EQ(t.CondAttiva[117], 1);
    EXPECT_EQ(t.CondAttiva[118], 0);

    // Tens and units sums: all three have values, all three go off.
    for (int s = 128; s <= 130; ++s) {
        t.CondAttiva[s] = 1;
        t.StatiSommaDecUnita[s - 128][45] = 1;
    }
    ImpostaFamiglia(t, P("Sommduu"), 0, 0, cambiate);
    for (int s = 128; s <= 130; ++s) EXPECT_EQ(t.CondAttiva[s], 0) << s;

    // Frames: exactly those that hold columns.
    t.NumColonneQuadri[2] = 5;
    t.NumColonneQuadri[20] = 1;
    ImpostaFamiglia(t, P("Attivaqq"), 0, 1, cambiate);
    for (int f = 1; f <= 20; ++f) EXPECT_EQ(t.QuadriAttivi[f], (f == 2 || f == 20) ? 1 : 0) << f;
}

TEST(Attivazioni, LeFamiglieDeiPopupCondivisiSeguonoLaBase) {
    const PopupAttivazione& seq = P("Seq33");
    EXPECT_EQ(SlotFamiglia(seq, 4), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(SlotFamiglia(seq, 8), (std::vector<int>{9, 10, 11}));
    EXPECT_EQ(SlotFamiglia(seq, 37), (std::vector<int>{38, 39, 40, 41}));
    EXPECT_EQ(SlotFamiglia(P("SeqMiee"), 22).size(), 11u);
    EXPECT_EQ(SlotFamiglia(P("SDUD2"), 0), (std::vector<int>{45, 62, 79}));

    TabelleCondizioni t;
    uint8_t cambiate = 0;
    t.StatiValori[6][2] = 1;
    t.StatiValori[8][5] = 1;
    ImpostaFamiglia(t, seq, 4, 1, cambiate);
    EXPECT_EQ(t.CondAttiva[5], 0);
    EXPECT_EQ(t.CondAttiva[6], 1);
    EXPECT_EQ(t.CondAttiva[7], 0);
    EXPECT_EQ(t.CondAttiva[8], 1);
    // The digits-sum condition 79 tests its own table.
    t.StatiDecineUnitaDiff[10] = 1;
    EXPECT_TRUE(HaValori(t, P("SDUD2"), 79));
    EXPECT_FALSE(HaValori(t, P("SDUD2"), 45));
}
