#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/system/EventiSistema.h"

TEST(EventiSistema, UnGruppoEntraInGiocoEDiceSeHaCambiatoIlPronostico) {
    SistemaCorrente s;
    s.StatoNumeri[7] = NumeroCapogioco;
    // Numbers outside 1..50 are passed over; a fixed number is put in play too.
    EXPECT_TRUE(GruppoInGioco(s, {0, 7, 17, 51}));
    EXPECT_EQ(s.StatoNumeri[7], NumeroInGioco);
    EXPECT_EQ(s.StatoNumeri[17], NumeroInGioco);
    EXPECT_EQ(s.StatoNumeri[0], 0);
    EXPECT_FALSE(GruppoInGioco(s, {7, 17}));
    EXPECT_FALSE(GruppoInGioco(s, {}));
}

TEST(EventiSistema, SalvaConNomeRendeIlVecchioNomeSeLaSostituzioneERifiutata) {
    SistemaCorrente s;
    s.NomeSistema = "vecchio";
    std::string nomeAllaDomanda;
    int salvataggi = 0;
    auto salva = [&] {
        ++salvataggi;
        return true;
    };
    EXPECT_FALSE(SalvaSistemaConNome(
        s, "nuovo",
        [&] {
            nomeAllaDomanda = s.NomeSistema;
            return false;
        },
        salva));
    EXPECT_EQ(nomeAllaDomanda, "nuovo");  // the question is asked of the new name
    EXPECT_EQ(s.NomeSistema, "vecchio");
    EXPECT_FALSE(s.SistemaSviluppato);
    EXPECT_EQ(salvataggi, 0);

    bool sviluppatoAlSalvataggio = false;
    EXPECT_TRUE(SalvaSistemaConNome(
        s, "nuovo", [] { return true; },
        [&] {
            sviluppatoAlSalvataggio = s.SistemaSviluppato;
            return true;
        }));
    EXPECT_EQ(s.NomeSistema, "nuovo");
    EXPECT_TRUE(sviluppatoAlSalvataggio);  // the columns are written with the system
}

// A save that fails leaves the system as it was: its old name, and not
// counted as developed when it was not.
TEST(EventiSistema, SalvaConNomeFallitoRendeIlVecchioNome) {
    SistemaCorrente s;
    s.NomeSistema = "vecchio";
    std::string nomeAlSalvataggio;
    EXPECT_FALSE(SalvaSistemaConNome(
        s, "nuovo", [] { return true; },
        [&] {
            nomeAlSalvataggio = s.NomeSistema;
            return false;
        }));
    EXPECT_EQ(nomeAlSalvataggio, "nuovo");  // the save was tried under the new name
    EXPECT_EQ(s.NomeSistema, "vecchio");
    EXPECT_FALSE(s.SistemaSviluppato);
}

TEST(EventiSistema, IlSalvataggioConLeColonneRendeLOpzioneESegnaLeColonneSoloSeRiesce) {
    SistemaCorrente s;
    ImpostazioniVarie v;
    for (const bool riesce : {false, true}) {
        v.SalvaColonneConSistema = 0;
        s.ColonneDaSalvare = true;
        int opzioneAlSalvataggio = -1;
        EXPECT_EQ(SalvaSistemaConLeColonne(s, v,
                                           [&] {
                                               opzioneAlSalvataggio = v.SalvaColonneConSistema;
                                               return riesce;
                                           }),
                  riesce);
        EXPECT_EQ(opzioneAlSalvataggio, 1);
        EXPECT_EQ(v.SalvaColonneConSistema, 0);
        EXPECT_EQ(s.ColonneDaSalvare, !riesce);
    }
    // No save to run: nothing saved, nothing marked.
    s.ColonneDaSalvare = true;
    EXPECT_FALSE(SalvaSistemaConLeColonne(s, v, {}));
    EXPECT_TRUE(s.ColonneDaSalvare);
}

TEST(EventiSistema, LeColonneRidotteProvvisorieTornanoAllaFine) {
    SistemaCorrente s;
    s.NumColonneRidotte = 40;
    {
        ColonneRidotteProvvisorie provvisorie(s, 1234);
        EXPECT_EQ(s.NumColonneRidotte, 1234);
    }
    EXPECT_EQ(s.NumColonneRidotte, 40);
}
