// Run preparation: the compiled lists of the conditions in force.
#include <gtest/gtest.h>

#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/development/Decisione.h"
#include "core/development/Preparazione.h"
#include "support/CartellaProva.h"

namespace {

// Fills the condition tables by hand, has PreparaContesto compile them into a run context, and
// compares the resulting lists, masks and counts with exact values, order included. The tables
// belong to the program and are reached through a reference, so whatever a test writes is what the
// next preparation reads. Preparation also writes back: links and point panels not in use are
// zeroed in the tables themselves. Each test gets its own folder, program and context, but a
// second preparation inside one test reuses the same context and must replace the earlier result.
struct Preparazione : ::testing::Test {
    CartellaProva cartella;
    Programma p{cartella.Percorso(), 1000};
    ContestoProve c;
    TabelleCondizioni& t = p.Condizioni;
    void Prepara() { PreparaContesto(p, c); }
};

}  // namespace

TEST_F(Preparazione, QuadriAttiviInOrdine) {
    Prepara();
    // With no frame enabled the list still holds one entry, 0, rather than being empty.
    EXPECT_EQ(c.ElencoQuadri, std::vector<int32_t>{0});
    EXPECT_EQ(c.NumQuadriOr, 0);
    for (int f : {3, 7, 12}) {
        t.QuadriAttivi[f] = 1;
        // Only frame 7 gets 0, which means OR; frames 3 and 12 are AND, hence the single OR frame
        // counted below.
        t.LogicaQuadri[f] = f == 7 ? 0 : 1;
    }
    t.NumColonneQuadri[3] = 1;
    // Frame columns count from 1, so one column needs two rows and row 0 stays unused.
    t.NumeriQuadro[3].resize(2);
    t.NumeriQuadro[3][1][5] = 1;
    t.NumeriQuadro[3][1][50] = 1;
    t.PresenzeQuadri[3][1][2] = 1;
    Prepara();
    // Four entries for three frames: the lowest number, 3, comes twice, while Quadri holds three
    // compiled frames.
    EXPECT_EQ(c.ElencoQuadri, (std::vector<int32_t>{3, 3, 7, 12}));
    EXPECT_EQ(c.NumQuadriOr, 1);
    // The sizes are asserted, not just expected, because the lines below index into these vectors.
    ASSERT_EQ(c.Quadri.size(), 3u);
    ASSERT_EQ(c.Quadri[0].Colonne.size(), 1u);
    // Number x becomes bit x, so 50 needs a 64-bit constant.
    EXPECT_EQ(c.Quadri[0].Colonne[0].Numeri, (1ull << 5) | (1ull << 50));
    EXPECT_EQ(c.Quadri[0].Colonne[0].Presenze, 1 << 2);
    EXPECT_EQ(c.Quadri[0].IndovinateMax, QuadroSenzaLimite);  // 0 reads as no limit during a run
    EXPECT_FALSE(c.Quadri[1].And);
}

TEST_F(Preparazione, LinkNonInUsoAzzerati) {
    t.LinkDellaCondizione[5] = 1;
    t.CondizioniLink[1][5] = 5;
    t.ErroriTraLinkA = 3;
    t.LinkSbagliatiA = 2;
    t.CondizioneInQuadroPunti[5] = 1;
    t.QuadriPuntiSbagliatiA = 4;
    Prepara();
    EXPECT_EQ(t.LinkDellaCondizione[5], 0);
    EXPECT_EQ(t.ErroriTraLinkA, 0);
    EXPECT_EQ(t.LinkSbagliatiA, 0);
    EXPECT_EQ(t.CondizioneInQuadroPunti[5], 0);
    EXPECT_EQ(t.QuadriPuntiSbagliatiA, 0);
    EXPECT_EQ(c.InLink[5], 0);

    t.LinkInUso[1] = 1;
    // Assigned again because the first preparation zeroed this entry while link 1 was not in use.
    t.LinkDellaCondizione[5] = 1;
    Prepara();
    EXPECT_EQ(c.NumeroLink, 1);
    EXPECT_EQ(c.InLink[5], 1);
    EXPECT_EQ(c.LinkDellId[5], 1 << 1);
}

TEST_F(Preparazione, ColonneFiltroInUsoFinoAllaPrimaVuota) {
    t.CondAttiva[CondColonneFiltro] = 1;
    t.DimensionaColonneFiltro(5);
    t.NumColonneFiltro = 4;
    // Columns 1, 2 and 4 get the numbers 3, 6 and 12; column 3 stays empty, so the count in use
    // stops at 2 although four columns are declared.
    for (int col : {1, 2, 4}) t.NumeriColonneFiltro[col][col * 3] = 1;
    t.PuntiColonneFiltro[4][2] = 1;
    Prepara();
    EXPECT_EQ(c.NumColonneFiltroInUso, 2);
    // The points flag is set even for column 4, which lies past the empty one.
    EXPECT_EQ(c.PuntiFiltroImpostati[4], 1);
    EXPECT_EQ(c.PuntiFiltroImpostati[1], 0);
    EXPECT_EQ(c.ListaBlocchi, std::vector<int32_t>{2});
}

TEST_F(Preparazione, OrdineDeiCodici) {
    t.CondAttiva[CondRestoDiviso4] = 1;
    t.StatiResti[2][1] = 1;
    t.CondAttiva[CondRitardiVariNumeri] = 1;
    t.IntervalliRitardiVari[0][4] = 10000;  // second range, Max 1
    t.CondAttiva[CondNumero1Decina] = 1;
    t.StatiPosizioneCifra[0][3] = 1;
    t.CondAttiva[CondSegniPari] = 1;
    t.StatiValori[CondSegniPari][2] = 1;
    t.CondAttiva[CondConsecutiviMax] = 1;
    t.StatiValori[CondConsecutiviMax][1] = 2;
    t.CondAttiva[CondSommaUnitaDecineDiff] = 1;
    t.StatiDecineUnitaDiff[4] = 1;
    t.CondAttiva[CondSommaPicchetto] = 1;
    t.NumRighePicchetto = 1;
    t.CondAttiva[CondRitardoAmbi] = 1;
    t.IntervalliRitardoAmbo[3][8] = 5;
    t.CondAttiva[CondRitardoSommaAmbata] = 1;
    t.StatiRitardoAmbata[7] = 1;
    Prepara();
    // The expected order is neither ascending nor the order of the assignments above: 78 comes
    // before 53, and 143 before 141.
    EXPECT_EQ(c.ListaCodiciCondizione, (std::vector<int32_t>{1, 64, 78, 53, 88, 79, 143, 141, 142}));
    EXPECT_TRUE(c.ListaBlocchi.empty());
}

TEST_F(Preparazione, CondizioniNonAggiunte) {
    // "Ritardi Vari" whose only range is a first range with Max 0.4.
    t.CondAttiva[CondRitardiVariNumeri] = 1;
    // Limits are kept in ten-thousandths, so 4000 is 0.4.
    t.IntervalliRitardiVari[2][2] = 4000;
    // A distance whose only state is on value 0.
    t.CondAttiva[CondDistanzaEstrema] = 1;
    t.StatiDistanza[1][0] = 1;
    // States without the condition in force.
    t.StatiSomma[1][100] = 1;
    // In force, every cell excluded.
    t.CondAttiva[CondCasella2] = 1;
    Prepara();
    EXPECT_TRUE(c.ListaCodiciCondizione.empty());
    EXPECT_TRUE(c.ListaBlocchi.empty());
    EXPECT_TRUE(c.Vuoto());
}

TEST_F(Preparazione, BlocchiInOrdine) {
    p.Sistema.StatoNumeri[7] = NumeroCapogioco;
    t.CondAttiva[CondDistTraNumeri45] = 1;
    // State 2 marks a recovery cell, the kind that uses a level.
    t.StatiDistanzaTraNumeri[10][3] = 2;
    // Levels are stored from index 0 for ids starting at 100, hence the subtraction.
    t.LivelliCondizioni[CondDistTraNumeri45 - 100] = 40;
    t.CondAttiva[CondSommaTotale] = 1;
    t.StatiSomma[1][120] = 1;
    t.CondAttiva[CondBaricentroPari] = 1;
    t.StatiBaricentro[2][20] = 1;
    t.CondAttiva[CondPresenzaCifra9] = 1;
    t.StatiPresenzaCifra[9][1] = 1;
    t.StatiValori[CondPariDispari3][2] = 1;  // parity patterns: states alone put block 3 in the list
    Prepara();
    EXPECT_EQ(c.ListaBlocchi, (std::vector<int32_t>{1, 3, 4, 46, 19, 34}));
    EXPECT_EQ(c.MascheraFisse, 1ull << 7);
    // The built-in fixed-number block is compiled into a step.
    ASSERT_FALSE(c.Passi.empty());
    EXPECT_EQ(c.Passi[0].Codice, 1);
    // The level of a pair distance is a level in use.
    EXPECT_EQ(c.LivelloMassimoUsato, 40);
}
