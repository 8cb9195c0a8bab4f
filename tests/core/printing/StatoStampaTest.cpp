/*
 * Exercises the state a print run keeps: the window signal, the printer settings and page layouts,
 * the printers remembered by the shell, and the panel layout of the calibration editor. Each test
 * builds fresh objects and checks values after a few calls, with no real printer. Where a value
 * must come back after a scope or from disk, the inner block ends the first object's life before
 * the check.
 */
#include <gtest/gtest.h>

#include "core/printing/EditorTaratura.h"
#include "core/printing/StampantiRicordate.h"
#include "core/printing/StatoStampa.h"
#include "support/CartellaProva.h"

TEST(StatoStampa, SoloUnaCedolinaInAttesaDiventaStampata) {
    const struct {
        const char* Prima;
        const char* Dopo;
    } casi[] = {{"Cedolina", "Stampato"}, {"Stampato", "Stampato"}, {"Piramide", "Piramide"}, {"", ""}, {"1x", "1x"}};
    for (const auto& c : casi) {
        StatoStampa st;
        st.SegnaleFinestre = c.Prima;
        st.CedolinaStampata();
        EXPECT_EQ(st.SegnaleFinestre, c.Dopo) << c.Prima;
    }
}

TEST(StatoStampa, IlSegnaleDiUnaStampaTornaQuelloDiPrima) {
    StatoStampa st;
    // Any text but "Cedolina" would do here. The guard must bring back this value even though the
    // signal has meanwhile moved on from the one it set.
    st.SegnaleFinestre = "N12F0";
    {
        const SegnaleDiStampa segnale(st, "Cedolina");
        EXPECT_EQ(st.SegnaleFinestre, "Cedolina");
        st.CedolinaStampata();
        EXPECT_EQ(st.SegnaleFinestre, "Stampato");
    }
    EXPECT_EQ(st.SegnaleFinestre, "N12F0");
}

TEST(StatoStampa, LeImpostazioniRifiutanoIValoriCheLeStampantiNonConoscono) {
    ImpostazioniStampante imp;
    // A refused value returns false and leaves the field alone, so the copies still read 1 and the
    // quality below still reads -4.
    EXPECT_FALSE(imp.ImpostaCopie(0));
    EXPECT_EQ(imp.Copie, 1);
    EXPECT_TRUE(imp.ImpostaCopie(3));
    EXPECT_EQ(imp.Copie, 3);
    for (int16_t q : {0, -5, 2401}) EXPECT_FALSE(imp.ImpostaQualita(q)) << q;
    EXPECT_EQ(imp.Qualita, -4);
    // Zero, -5 and 2401 were refused while -1, 1 and 2400 pass, so both ends of the range are
    // probed. The last accepted value, 2400, is the one that stays.
    for (int16_t q : {-1, 1, 2400}) EXPECT_TRUE(imp.ImpostaQualita(q)) << q;
    EXPECT_EQ(imp.Qualita, 2400);
    for (int16_t m : {0, 3}) {
        EXPECT_FALSE(imp.ImpostaModoColore(m));
        EXPECT_FALSE(imp.ImpostaOrientamento(m));
    }
    EXPECT_EQ(imp.ModoColore, 1);
    EXPECT_EQ(imp.Orientamento, 1);
    EXPECT_TRUE(imp.ImpostaModoColore(2));
    EXPECT_TRUE(imp.ImpostaOrientamento(2));
    EXPECT_EQ(imp.ModoColore, 2);
    EXPECT_EQ(imp.Orientamento, 2);
}

TEST(StatoStampa, LePagineTenuteSiLeggonoUnaVoltaESiScrivonoTutte) {
    CartellaProva c;
    const PaginaStampante a{9, 5, 6, 7, 8}, b{11, 10, 10, 10, 10};
    {
        StatoStampa st;
        // Asking before any page is kept makes this object read the folder while it is empty. The
        // two additions must then reach the map in memory as well as the file.
        EXPECT_TRUE(st.PagineTenute(c.Percorso()).empty());
        st.TieniPagina(c.Percorso(), "Alfa", a);
        st.TieniPagina(c.Percorso(), "Beta", b);
        EXPECT_EQ(st.PagineTenute(c.Percorso()).size(), 2u);
    }
    // A second object has nothing in memory, so the two pages it finds can only come from the
    // file.
    StatoStampa st;
    const PagineStampanti& lette = st.PagineTenute(c.Percorso());
    ASSERT_EQ(lette.size(), 2u);
    EXPECT_EQ(lette.at("Alfa"), a);
    EXPECT_EQ(lette.at("Beta"), b);
    // Read once: a file changed since is not read again in the session.
    ScriviPagineStampanti(c.Percorso(), {});
    EXPECT_EQ(st.PagineTenute(c.Percorso()).size(), 2u);
}

TEST(StampantiRicordate, LaStampanteDelTabulatoSiPrestaPerUnaStampa) {
    ImpostazioniShell imp;
    ProponiStampante(imp, StampanteRicordata::Schedine, "Prima");
    EXPECT_EQ(imp.StampanteSchedine, "Prima");
    ProponiStampante(imp, StampanteRicordata::Schedine, "Seconda");  // a choice stays
    EXPECT_EQ(imp.StampanteSchedine, "Prima");
    RicordaStampante(imp, StampanteRicordata::Tabulato, "Tabulati");
    {
        // While the loan lives, the listing's printer is the slip printer "Prima". Its end puts
        // back "Tabulati" and drops the "Altra" chosen meanwhile, leaving the slip printer
        // untouched.
        const StampanteTabulatoPrestata prestito(imp);
        EXPECT_EQ(imp.StampanteTabulato, "Prima");
        RicordaStampante(imp, StampanteRicordata::Tabulato, "Altra");  // the preview's list
    }
    EXPECT_EQ(imp.StampanteTabulato, "Tabulati");
    EXPECT_EQ(imp.StampanteSchedine, "Prima");
}

TEST(EditorTaratura, UnaChiusuraSenzaSalvareRimetteIPannelli) {
    ImpostazioniShell imp;
    ImpostazioniVarie varie;
    imp.PannelliOrizzontali = 6;
    imp.DistanzaPannelliVerticale = 5000;
    varie.ColonnePannello = 10;
    varie.FormaPannello[1][1] = 1;
    // The copy must be taken before the edits below. It covers fields of both settings objects, so
    // the restore needs both.
    const PannelliTaratura salvati = PannelliCorrenti(imp, varie);
    ScegliPannelliOrizzontali(imp, 3);
    ValoriTaratura v{};
    SpostaValoreTaratura(v, imp, 3, 1);  // panels down, down
    varie.ColonnePannello = 4;
    varie.FormaPannello[1][1] = 0;
    RipristinaPannelli(imp, varie, salvati);
    EXPECT_EQ(imp.PannelliOrizzontali, 6);
    EXPECT_EQ(imp.DistanzaPannelliVerticale, 5000);
    EXPECT_EQ(varie.ColonnePannello, 10);
    EXPECT_EQ(varie.FormaPannello[1][1], 1);
}
