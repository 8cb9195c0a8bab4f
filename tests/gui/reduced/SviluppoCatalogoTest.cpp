// A development that takes a built-in design of the catalogue, end to end
// through the main window.
#include <gtest/gtest.h>

#include "core/app/Programma.h"
#include "gui/app/Quintastella.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"

// "Gar.4  con 4 Numeri" with one fixed number and twelve in play asks for
// "O5N12F1G44V01", the 3-of-3 design of twelve numbers with the fixed number
// in front of each of its 57 rows.
TEST(SviluppoCatalogo, OrtogonaleConUnNumeroFissoPrendeIlProgettoDiDodici) {
    CartellaProva c;
    Programma p(c.Percorso(), 1000);
    DomandeProva d;
    Quintastella f{p, d};
    ASSERT_TRUE(f.Avvia());
    f.show();
    p.Sistema.StatoNumeri[1] = NumeroCapogioco;
    for (int x = 2; x <= 13; ++x) p.Sistema.StatoNumeri[x] = NumeroInGioco;
    p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
    p.Sistema.TipoOrtogonale = 1;
    p.Sistema.TipoSviluppo = SviluppoGaranzia2;
    p.Sistema.CodiceSistema = 4;
    f.Servizi.AvviaSviluppo();
    EXPECT_EQ(p.Ridotti.NomeSelezionato, "O5N12F1G44V01");
    EXPECT_EQ(p.Sistema.NumColonneFinali, 57);
    EXPECT_EQ(f.TestoPannello(4), "Colonne finali =  57");
    for (int i = 1; i <= 57; ++i) EXPECT_EQ(p.Sistema.Colonne.Riga(i)[0], 1) << i;
}
