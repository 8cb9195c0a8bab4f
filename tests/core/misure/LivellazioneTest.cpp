#include <gtest/gtest.h>

#include "core/misure/Livellazione.h"
#include "core/conditions/ProtocolloEditor.h"

TEST(Livellazione, NomiDeiLivelli) {
    EXPECT_EQ(NomeLivello(1), "A");
    EXPECT_EQ(NomeLivello(10), "L");
    EXPECT_EQ(NomeLivello(20), "V");
    EXPECT_EQ(NomeLivello(21), "AA");
    EXPECT_EQ(IntestazioneMescolato(21), "A A");
    EXPECT_EQ(IntestazioneMescolato(40), "V V");
    EXPECT_EQ(LetteraLivello(21), "A");
}

TEST(Livellazione, ConteggioSoloDelleCondizioniInVigore) {
    TabelleCondizioni t;
    t.LivelliValori[1][0] = 3;
    t.LivelliCondizioni[11] = 3;  // 111
    t.LivelliPresenzaCifra[2][4] = 5;
    EXPECT_EQ(ContaLivelliInseriti(t)[3], 0);
    t.CondAttiva[1] = t.CondAttiva[111] = t.CondAttiva[133] = 1;
    const auto c = ContaLivelliInseriti(t);
    EXPECT_EQ(c[3], 2);
    EXPECT_EQ(c[5], 1);
}

TEST(Livellazione, AperturaAdattaILimiti) {
    TabelleCondizioni t;
    ConteggioLivelli ins{};
    ins[2] = 3;
    t.LivelliMin[2] = 5;
    t.LivelliMax[2] = 7;
    t.LivelliMax[4] = 2;
    t.LivelliMescolati[4][1] = 1;
    t.LivelliMescolati[2][1] = 1;
    t.LivelliMescolatiMax[1] = 9;
    AdattaLimitiAlleAssegnazioni(t, ins);
    EXPECT_EQ(t.LivelliMin[2], 3);
    EXPECT_EQ(t.LivelliMax[2], 3);
    EXPECT_EQ(t.LivelliMax[4], 0);
    EXPECT_EQ(t.LivelliMescolati[4][1], 0);
    EXPECT_EQ(SommaMescolato(t, ins, 1), 3);
    // The last member out: no sum, limits 0.
    EXPECT_TRUE(CommutaMembro(t, ins, 2, 1));
    EXPECT_FALSE(SommaMescolato(t, ins, 1));
    EXPECT_EQ(t.LivelliMescolatiMax[1], 0);
    // A level without assignment cannot join.
    EXPECT_FALSE(CommutaMembro(t, ins, 4, 1));
}

TEST(Livellazione, ConfermaDeiLimiti) {
    int32_t min = 2, max = 5;
    // A Max above the count becomes the count; a Max below the Min lowers it.
    auto e = ConfermaMax(min, max, "9", "2", "4");
    EXPECT_EQ(max, 4);
    EXPECT_EQ(e.Max, "4");
    e = ConfermaMax(min, max, "1", "2", "4");
    EXPECT_EQ(min, 1);
    EXPECT_EQ(e.Min, "1");
    // A level without assignment: the cell shows "---", the table holds 0.
    e = ConfermaMax(min, max, "3", "1", "---");
    EXPECT_EQ(e.Max, "---");
    EXPECT_EQ(max, 0);
    EXPECT_EQ(min, 0);
    // An empty Min commits 0; a Min above the Max is lowered to it.
    max = 6;
    e = ConfermaMin(min, max, "  ", "6");
    EXPECT_EQ(e.Min, "0");
    e = ConfermaMin(min, max, "8", "6");
    EXPECT_EQ(min, 6);
    EXPECT_EQ(e.Min, "6");
    EXPECT_EQ(ValoreCella("---"), 0);
    EXPECT_EQ(ValoreCella("999999999"), 999999999);
}

TEST(ProtocolloEditor, PosizioniCondivise) {
    EXPECT_EQ(SlotPosizioneEditore("livellazione"), 23);
    EXPECT_EQ(SlotPosizioneEditore("CondizAmbata"), 99);
    EXPECT_EQ(SlotPosizioneEditore("ConBuconero"), SlotPosizioneEditore("CondizSola"));
    EXPECT_EQ(SlotPosizioneEditore("Nessuna"), 0);
}
