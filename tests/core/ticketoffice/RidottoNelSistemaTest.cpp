/*
 * Checks how a reduced design passes from its window into the current system, and how a pyramid's
 * print borrows that system for a while. The windows talk through SegnaleFinestre in the print
 * state: it holds the forecast's key while a design is being chosen, and after an adoption a
 * signal that can be collected once.
 */
#include <gtest/gtest.h>

#include "core/printing/StatoStampa.h"
#include "core/reduced/RicercaRidotti.h"
#include "core/system/SistemaCorrente.h"
#include "core/ticketoffice/RidottoNelSistema.h"
#include "core/ticketoffice/StampaPiramide.h"

TEST(RidottoNelSistema, SoloUnRidottoDelPronosticoSiSceglie) {
    StatoRidotti r;
    StatoStampa st;
    PronosticoRidottiCambiato(r, st, 12, 2);
    EXPECT_EQ(st.SegnaleFinestre, "N12F2");
    EXPECT_EQ(r.NumFisseRidotto, 2);
    const struct {
        const char* Nome;
        bool Scelto;
    } casi[] = {{"R1N12F2G2", true}, {"R1N12F0G2", false}, {"R1N12F", false}, {"", false}};
    for (const auto& c : casi) {
        // Both fields are set before each case to show what a refusal does: it empties the earlier
        // choice instead of keeping it.
        r.NomeSelezionato = "prima";
        r.NumFisseRidotto = 0;
        EXPECT_EQ(ScegliRidottoCompatibile(r, st, c.Nome, 2), c.Scelto) << c.Nome;
        EXPECT_EQ(r.NomeSelezionato, c.Scelto ? c.Nome : "") << c.Nome;
        EXPECT_EQ(r.NumFisseRidotto, c.Scelto ? 2 : 0) << c.Nome;
    }
}

TEST(RidottoNelSistema, IlSegnaleDiUnRidottoAdattatoSiRaccoglieUnaVolta) {
    StatoRidotti r;
    StatoStampa st;
    st.SegnaleFinestre = "N12F0";
    RidottiImmediatiChiusi(r, st);
    // Closing without an adoption clears the key, so it cannot be taken for an adopted design.
    EXPECT_EQ(st.SegnaleFinestre, "");
    EXPECT_FALSE(RaccogliRidottoAdattato(st));

    SistemaCorrente s;
    ImpostazioneRidotto imp;
    imp.Descrizione = "Ridotto Gar. di 1 '2' con 5 N°";
    imp.TipoSviluppo = 3;
    PronosticoRidotto pronostico{};
    pronostico[7] = 1;
    s.NumColonneRappresentate = 40;
    // The adoption marks the system as modified and developed, sets the old represented count back
    // to 0 and takes the 4 as its number of shares.
    RidottoAdottato(s, st, imp, true, pronostico, 0, 4);
    EXPECT_TRUE(s.SistemaModificato && s.ColonneDaConservare && s.SviluppoEseguito);
    EXPECT_EQ(s.NumColonneRappresentate, 0);
    EXPECT_EQ(s.NumeroQuote, 4);
    EXPECT_EQ(s.StatoNumeri[7], 1);
    EXPECT_EQ(s.DescrizioneSistema, imp.Descrizione);
    RidottiImmediatiChiusi(r, st);  // an adopted design keeps its signal past the close
    EXPECT_TRUE(RaccogliRidottoAdattato(st));
    EXPECT_EQ(st.SegnaleFinestre, "");
    EXPECT_FALSE(RaccogliRidottoAdattato(st));
}

TEST(StampaPiramide, IlSistemaRiprendeNomeEQuote) {
    SistemaCorrente s;
    s.NomeSistema = "Mio";
    s.NumeroQuote = 3;
    s.DescrizioneSistema = "Sistema";
    {
        // The name is lent for the life of this object, and its destructor puts back name and
        // shares; the inner braces decide when that happens.
        PiramideInStampa piramide(s, "P0001");
        piramide.PerLeSchedine(7, "Ridotto");
        EXPECT_EQ(s.NomeSistema, "P0001");
        EXPECT_EQ(s.NumeroQuote, 7);
    }
    EXPECT_EQ(s.NomeSistema, "Mio");
    EXPECT_EQ(s.NumeroQuote, 3);
    EXPECT_EQ(s.DescrizioneSistema, "Ridotto");  // as the print left it
    {
        PiramideInStampa piramide(s, "P0002");
        piramide.PerIlTabulato(21);
    }
    EXPECT_EQ(s.NomeSistema, "Mio");
    // Like the description above, the column counts set for the printout remain in the system
    // after the object is gone.
    EXPECT_EQ(s.NumColonneCondizionate, 21);
    EXPECT_EQ(s.NumColonneRidotte, 21);
}
