#include <gtest/gtest.h>

#include <QMdiArea>

#include "core/app/AvvioUscita.h"
#include "core/app/Programma.h"
#include "gui/app/Quintastella.h"
#include "support/CartellaProva.h"

namespace {
struct NessunaDomanda : Domande {
    int Avviso(const Messaggio& m) override { return m.Modo; }
};
}  // namespace

TEST(Quintastella, MostraLaFinestraPrincipaleConIlNomeDelSistema) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    ASSERT_TRUE(AvviaProgramma(p));
    NessunaDomanda d;
    Quintastella f(p, d);
    f.show();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), "Programma del Quintastella   ...Nome sistema = quv0.cna");
    ASSERT_NE(f.findChild<QMdiArea*>("AreaMdi"), nullptr);
    // The exit writes the settings files.
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(std::filesystem::exists(c / "nebu/varie.csv"));
    EXPECT_TRUE(std::filesystem::exists(c / "nebu/quadri.csv"));
}

TEST(Quintastella, NonSiChiudeDuranteUnoSviluppo) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    ASSERT_TRUE(AvviaProgramma(p));
    NessunaDomanda d;
    Quintastella f(p, d);
    f.show();
    p.SviluppoInCorso = true;
    EXPECT_FALSE(f.close());
    p.SviluppoInCorso = false;
    EXPECT_TRUE(f.close());
}
