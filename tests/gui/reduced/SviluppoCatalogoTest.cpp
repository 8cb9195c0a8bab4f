// A development that takes a built-in design of the catalogue, end to end
// through the main window.
#include <gtest/gtest.h>

#include "core/program/Programma.h"
#include "gui/program/Quintastella.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"

namespace {

// The orthogonal type `tipo` ("4 Punti con 4 estratti" is 1) with guarantee
// `codice` over the numbers 1..fisse fixed and the next inGioco
// in play, developed through the main window.
void SviluppaGaranzia(Programma& p, Quintastella& f, int tipo, int codice, int fisse, int inGioco) {
    ASSERT_TRUE(f.Avvia());
    f.show();
    for (int x = 1; x <= fisse; ++x) p.Sistema.StatoNumeri[x] = NumeroCapogioco;
    for (int x = fisse + 1; x <= fisse + inGioco; ++x) p.Sistema.StatoNumeri[x] = NumeroInGioco;
    p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
    p.Sistema.TipoOrtogonale = tipo;
    p.Sistema.TipoSviluppo = SviluppoGaranzia2;
    p.Sistema.CodiceSistema = codice;
    f.Servizi.AvviaSviluppo();
}

}  // namespace

// "Gar.4  con 4 Numeri" with one fixed number and twelve in play asks for
// "O5N12F1G44V01", the 3-of-3 design of twelve numbers with the fixed number
// in front of each of its 57 rows.
TEST(SviluppoCatalogo, OrtogonaleConUnNumeroFissoPrendeIlProgettoDiDodici) {
    CartellaProva c;
    Programma p(c.Percorso(), 1000);
    DomandeProva d;
    Quintastella f{p, d};
    SviluppaGaranzia(p, f, 1, 4, 1, 12);
    EXPECT_EQ(p.Ridotti.NomeSelezionato, "O5N12F1G44V01");
    EXPECT_EQ(p.Sistema.NumColonneFinali, 57);
    EXPECT_EQ(f.TestoPannello(4), "Colonne finali =  57");
    for (int i = 1; i <= 57; ++i) EXPECT_EQ(p.Sistema.Colonne.Riga(i)[0], 1) << i;
}

// With two fixed numbers and 42 in play the same guarantee asks for
// "O5N42F2G44V01": the 2-of-2 design of three of 42 numbers, both fixed
// numbers in front of each of its 294 rows.
TEST(SviluppoCatalogo, OrtogonaleConDueNumeriFissiPrendeIlProgettoDiTreDiQuarantadue) {
    CartellaProva c;
    Programma p(c.Percorso(), 1000);
    DomandeProva d;
    Quintastella f{p, d};
    SviluppaGaranzia(p, f, 1, 4, 2, 42);
    EXPECT_EQ(p.Ridotti.NomeSelezionato, "O5N42F2G44V01");
    EXPECT_EQ(p.Sistema.NumColonneFinali, 294);
    EXPECT_EQ(f.TestoPannello(4), "Colonne finali =  294");
    for (int i = 1; i <= 294; ++i) {
        EXPECT_EQ(p.Sistema.Colonne.Riga(i)[0], 1) << i;
        EXPECT_EQ(p.Sistema.Colonne.Riga(i)[1], 2) << i;
    }
}

// "3 Punti con 3 estratti" over seventeen numbers and no condition: the Steiner
// system of 68 rows, every set of three numbers in play in one column.
TEST(SviluppoCatalogo, OrtogonaleTreDiTreSuDiciassetteNumeri) {
    CartellaProva c;
    Programma p(c.Percorso(), 1000);
    DomandeProva d;
    Quintastella f{p, d};
    SviluppaGaranzia(p, f, 2, 3, 0, 17);
    EXPECT_EQ(p.Ridotti.NomeSelezionato, "O5N17F0G33V01");
    EXPECT_EQ(p.Sistema.NumColonneFinali, 68);
    EXPECT_EQ(f.TestoPannello(4), "Colonne finali =  68");
}
