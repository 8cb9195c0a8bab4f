#include <gtest/gtest.h>

#include <QAction>

#include "core/app/Programma.h"
#include "gui/app/Quintastella.h"
#include "support/CartellaProva.h"

namespace {
struct NessunaDomanda : Domande {
    int Avviso(const Messaggio& m) override { return m.Modo; }
};
}  // namespace

TEST(CollegaSviluppo, SviluppaColonneDalMenuRiempieIlSistema) {
    CartellaProva c;
    Programma p(c.Percorso(), 1000);
    NessunaDomanda d;
    Quintastella f(p, d);
    ASSERT_TRUE(f.Avvia());
    f.show();
    for (int n = 1; n <= 10; ++n) p.Sistema.StatoNumeri[n] = NumeroInGioco;
    p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
    ASSERT_TRUE(static_cast<bool>(f.Servizi.AvviaSviluppo));
    f.Servizi.AvviaSviluppo();
    EXPECT_EQ(p.Sistema.NumColonneFinali, 252);
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 252);
    EXPECT_FALSE(p.SviluppoInCorso);
    const uint8_t* ultima = p.Sistema.Colonne.Riga(252);
    EXPECT_EQ(std::vector<int>(ultima, ultima + 5), (std::vector<int>{6, 7, 8, 9, 10}));
}
