/*
 * Checks how grid cells lead to condition menus, and the texts built for menus and value grids.
 * The menu tests take a cell from CercaCella, pick an item of its menu by number and compare the
 * caption built from a TabelleCondizioni local to the test, so no flag carries over between tests.
 * Captions are compared character by character, spaces included. The last test needs no tables: it
 * calls the text, value and colour functions directly.
 */
#include <gtest/gtest.h>

#include "core/conditions/MappaCondizioni.h"
#include "core/misure/TabelleCondizioni.h"
#include "core/conditions/TestiDistribuzioni.h"

namespace {
// Searches by the item's own number, not its position, since the tests ask for 0 in one menu and 1
// in others. A missing number throws, which fails the test. The reference points into the menu,
// which must outlive it.
const VoceCondizione& Voce(const MenuCondizioni& m, int numero) {
    for (const VoceCondizione& v : m.Voci)
        if (v.Numero == numero) return v;
    throw std::out_of_range("voce");
}
}  // namespace

TEST(MappaCondizioni, CelleEMenu) {
    EXPECT_EQ(CelleOverview().size(), 42u);
    EXPECT_STREQ(CercaCella(8, 0)->Testo, "");
    EXPECT_STREQ(CercaCella(20, 1)->Finestra, "livellazione");
    // The "Consecutivi Tot+Max" items follow their ids.
    const MenuCondizioni& cmt = *CercaCella(4, 0)->Menu;
    TabelleCondizioni t;
    EXPECT_EQ(Voce(cmt, 1).Id, CondConsecutiviTot);
    EXPECT_EQ(TestoVoce(t, cmt, Voce(cmt, 1)), "Consecutivi Totali disattivata");
    // The caption follows the flag at the time of the call, so the flag must be set first.
    t.CondAttiva[CondConsecutiviMax] = 1;
    EXPECT_EQ(TestoVoce(t, cmt, Voce(cmt, 2)), "Consecutivi Max attivata");
}

TEST(MappaCondizioni, TestiCostruiti) {
    TabelleCondizioni t;
    t.SchemiPredefiniti();
    t.CondAttiva[CondPresenzaCifra0] = 1;
    const MenuCondizioni& cifra = *CercaCella(1, 1)->Menu;
    EXPECT_EQ(TestoVoce(t, cifra, Voce(cifra, 1)), "Presenza Cifra N° 0Attivato");
    const MenuCondizioni& resto = *CercaCella(3, 1)->Menu;
    EXPECT_EQ(TestoVoce(t, resto, Voce(resto, 0)), " 2 Diviso disattivata");
    const MenuCondizioni& casella = *CercaCella(1, 0)->Menu;
    EXPECT_EQ(TestoVoce(t, casella, Voce(casella, 3)), " 3° Casella disattivata");
    // A sequence whose cells are all unset gives a bare caption.
    for (int p = 1; p <= 5; ++p) t.SchemiSequele[1][p] = 3;
    const MenuCondizioni& seq = *CercaCella(7, 1)->Menu;
    EXPECT_EQ(TestoVoce(t, seq, Voce(seq, 1)), "  Disattivata");
    t.SchemiPariDispari[2] = {0, 1, 0, 2, 2, 2};
    const MenuCondizioni& pd = *CercaCella(17, 0)->Menu;
    EXPECT_EQ(TestoVoce(t, pd, Voce(pd, 2)), "PD -  -  -   Disattivata");
    // "Distanza media" keeps its caption.
    const MenuCondizioni& dist = *CercaCella(10, 0)->Menu;
    t.CondAttiva[CondDistanzaMedia] = 1;
    EXPECT_EQ(TestoVoce(t, dist, Voce(dist, 4)), "Distanza media");
}

TEST(MappaCondizioni, ValoriEGruppi) {
    TabelleCondizioni t;
    // Casella and Distanza look at values from 1 only.
    t.StatiCasella[1][0] = ValorePresenza;
    // Only index 0 is set in both tables; a scan starting there would make both checks below true.
    t.StatiDistanza[1][0] = ValorePresenza;
    EXPECT_FALSE(CondizioneHaValore(t, CondCasella1));
    EXPECT_FALSE(CondizioneHaValore(t, CondDistanzaEstrema));
    // The group items of "Somma Decine Un." look at 0..45 only.
    t.StatiSommaDecUnita[0][50] = ValorePresenza;
    t.StatiSommaDecUnita[1][10] = ValorePresenza;
    // Each item is judged on its own values: 50 lies past 45, so the tens stay off, while 10
    // switches the units on.
    ImpostaGruppoCondizioni(t, *CercaCella(10, 1)->Menu, true);
    EXPECT_EQ(t.CondAttiva[CondSommaDecina], 0);
    EXPECT_EQ(t.CondAttiva[CondSommaUnita], 1);
    // A direct switch needs something set.
    EXPECT_FALSE(InterruttoreDiretto(t, CondGemelli));
    t.StatiValori[CondGemelli][2] = ValorePresenza;
    EXPECT_TRUE(InterruttoreDiretto(t, CondGemelli));
    EXPECT_EQ(t.CondAttiva[CondGemelli], 1);
}

TEST(TestiDistribuzioni, TestiDelleGriglie) {
    // Zero shows as a dash for numbers and sums, but as a digit in the two texts after them.
    EXPECT_EQ(TestoNumeroGriglia(7, 12), "7 = 12");
    EXPECT_EQ(TestoNumeroGriglia(7, 0), "7 =  -");
    EXPECT_EQ(TestoSommaGriglia(5, 0), " 5 =  -");
    EXPECT_EQ(TestoConteggioGriglia(0, 0), "0 = 0");
    EXPECT_EQ(TestoValoreZero(0), " 0 =  0");
    EXPECT_EQ(TestoRighello().size(), 203u);
    EXPECT_EQ(ValoreTabellaSomma(0, 25, 0), 25);
    EXPECT_EQ(ValoreTabellaSomma(0, 0, 1), 25);
    // 65 + 24 + 1 + 6 * 25 = 240. From 65 the rows start one higher than from 0, and row 25 gives
    // -1 instead of a value.
    EXPECT_EQ(ValoreTabellaSomma(65, 24, 6), 240);
    EXPECT_EQ(ValoreTabellaSomma(65, 0, 0), 66);
    EXPECT_EQ(ValoreTabellaSomma(65, 25, 0), -1);
    EXPECT_DOUBLE_EQ(AltezzaBarra(1000, 1000), 42.0);
    EXPECT_EQ(IntestazioneSchema({0, 1, 0, 2, 2, 2}, false), "PD -  -  -");
    EXPECT_EQ(ColoreBarra(45 + 5), 0xFF00FFu);
    EXPECT_EQ(ColoreBarra(14), 0xFFFFFFu);
}
