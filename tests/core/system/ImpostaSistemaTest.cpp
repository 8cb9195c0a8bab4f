/*
 * Exercises the settings dialog without a window. ApriImpostazione copies the program state into a
 * CopieImpostazione, the test edits that copy as a user would, and ApplicaImpostazione writes it
 * back and reports what changed. Opening can itself correct the stored system, so the tests look
 * at the state after both steps. Each test starts its own program in its own folder, which also
 * lets them see whether the settings file was written.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/program/AvvioUscita.h"
#include "core/program/ProcedureSistema.h"
#include "core/program/Programma.h"
#include "core/system/ImpostaSistema.h"
#include "support/CartellaProva.h"

namespace {

struct ProgrammaProva {
    CartellaProva c;
    // The folder is declared before the program because the program takes its path while being
    // constructed.
    Programma p{c.Percorso(), 100};
    ProgrammaProva() {
        AvviaProgramma(p);
        p.Varie.ModelloSchedina = 1;
    }
    bool FileScritto() const { return std::filesystem::exists(c / "nebu/varie.csv"); }
};

}  // namespace

TEST(ImpostaSistema, GaranziaUnoSiApreESiApplica) {
    ProgrammaProva t;
    t.p.Sistema.TipoSviluppo = SviluppoGaranzia1;
    CopieImpostazione c = ApriImpostazione(t.p);
    // SviluppoGaranzia1 opens as type 5, and applying the unedited copy stores code 1 without
    // counting as a change.
    EXPECT_EQ(c.Tipo, 5);
    EXPECT_EQ(c.TestoCopertura, "100");
    const EsitoImpostazione e = ApplicaImpostazione(t.p, c);
    EXPECT_EQ(t.p.Sistema.CodiceSistema, 1);
    EXPECT_EQ(e.Garanzia, " 1");
    EXPECT_FALSE(e.Cambiato);
}

TEST(ImpostaSistema, DifferenzaMemorizzata) {
    ProgrammaProva t;
    SistemaCorrente& s = t.p.Sistema;
    s.CodiceSistema = 23;
    s.TipoSviluppo = SviluppoDifferenza;
    CopieImpostazione c = ApriImpostazione(t.p);
    EXPECT_TRUE(c.ConDifferenza);
    // Code 23 opens as difference 3. Applying the unedited copy leaves 23 in place, so Cambiato
    // stays false although TipoSviluppo has moved.
    EXPECT_EQ(c.Differenza, 3);
    EXPECT_EQ(s.TipoSviluppo, 1);  // corrected at opening, "Annulla" keeps it
    EXPECT_EQ(s.CodiceSistema, 23);
    EXPECT_EQ(s.DifferenzaAttiva, 1);
    const EsitoImpostazione e = ApplicaImpostazione(t.p, c);
    EXPECT_EQ(s.TipoSviluppo, 0);
    EXPECT_EQ(s.CodiceSistema, 23);
    EXPECT_EQ(e.Garanzia, "0");
    EXPECT_FALSE(e.Cambiato);
}

TEST(ImpostaSistema, Copertura) {
    ProgrammaProva t;
    SistemaCorrente& s = t.p.Sistema;
    s.TipoSviluppo = SviluppoGaranzia3;
    s.CoperturaPercento = 25.0f;
    EXPECT_EQ(ApriImpostazione(t.p).TestoCopertura, "25");
    s.CoperturaPercento = 1.0f;
    CopieImpostazione c = ApriImpostazione(t.p);
    // A stored 1 percent opens as an empty box, and an empty box is applied as 100, which is a
    // real change.
    EXPECT_EQ(c.TestoCopertura, "");
    EXPECT_TRUE(ApplicaImpostazione(t.p, c).Cambiato);
    EXPECT_EQ(s.CoperturaPercento, 100.0f);
    c = ApriImpostazione(t.p);
    // The copy holds the coverage in tenths of a percent: 995 is shown as "99.5" and stored as
    // 99.5, and 11 is shown as "1.1".
    c.Copertura = 995;
    c.TestoCopertura = TestoCopertura(995);
    EXPECT_EQ(c.TestoCopertura, "99.5");
    EXPECT_TRUE(ApplicaImpostazione(t.p, c).Cambiato);
    EXPECT_EQ(s.CoperturaPercento, 99.5f);
    EXPECT_EQ(TestoCopertura(11), "1.1");
}

TEST(ImpostaSistema, CostoEConcorso) {
    EXPECT_EQ(CambiaCostoColonna(599000, true), 599000);
    EXPECT_EQ(CambiaCostoColonna(2000, false), 2000);
    // With false the cost goes down by 1000, from 20000 to 19000, but 2000 stays where it is.
    EXPECT_EQ(CambiaCostoColonna(20000, false), 19000);
    // The contest number is held between 1 and 500, and an empty box becomes 1.
    EXPECT_EQ(CorreggiConcorso("0"), "1");
    EXPECT_EQ(CorreggiConcorso("999"), "500");
    EXPECT_EQ(CorreggiConcorso(""), "1");
    EXPECT_EQ(CorreggiConcorso("12"), "12");
}

TEST(ImpostaSistema, TipoOrtogonale) {
    ProgrammaProva t;
    SistemaCorrente& s = t.p.Sistema;
    s.TipoSviluppo = SviluppoGaranzia3;
    CopieImpostazione c = ApriImpostazione(t.p);
    c.Ortogonale = true;
    c.VoceOrtogonale = 4;  // "2 Punti con 4 estratti"
    EsitoImpostazione e = ApplicaImpostazione(t.p, c);
    // The list entry counts from 0 and the stored type from 1, so entry 4 becomes 5. The entry's
    // "2 Punti" gives the code and its "4 estratti" gives Su.
    EXPECT_EQ(s.TipoOrtogonale, 5);
    EXPECT_EQ(s.CodiceSistema, 2);
    EXPECT_EQ(s.TipoSviluppo, 3);
    EXPECT_EQ(e.Su, "4");
    EXPECT_TRUE(e.Cambiato);

    s.TipoOrtogonale = 0;
    s.TipoSviluppo = SviluppoIntegrale;
    c = ApriImpostazione(t.p);
    c.Ortogonale = true;
    c.VoceOrtogonale = 4;
    ApplicaImpostazione(t.p, c);
    // The same entry chosen from an integral development moves it to type 2, whereas type 3 above
    // was kept.
    EXPECT_EQ(s.TipoSviluppo, 2);

    // During a re-working no orthogonal type is kept.
    s.ModoRielaborazione = 1;
    c = ApriImpostazione(t.p);
    EXPECT_EQ(s.TipoOrtogonale, 0);
    EXPECT_FALSE(c.Ortogonale);
}

TEST(ImpostaSistema, CalcoloImmediatoEFinestraCondizioni) {
    ProgrammaProva t;
    t.p.Sistema.SviluppoEseguito = true;
    t.p.Sistema.NumColonneInMemoria = 4;
    CopieImpostazione c = ApriImpostazione(t.p);
    c.CalcoloImmediato = 1;
    c.StatisticheRicalcolo = true;
    const EsitoImpostazione e = ApplicaImpostazione(t.p, c);
    EXPECT_TRUE(e.Cambiato);
    EXPECT_TRUE(t.p.Sistema.SistemaModificato);
    EXPECT_EQ(t.p.Sistema.NumColonneInMemoria, 0);
    EXPECT_EQ(t.p.Varie.ModoFinestraCondizioni, 2);
    // The window mode adds 1 for showing the conditions and 2 for the statistics, so both together
    // give 3 and neither gives 0.
    const std::vector<std::tuple<bool, bool, int>> casi = {{true, true, 3}, {false, false, 0}, {true, false, 1}};
    for (const auto& [mostra, statistiche, atteso] : casi) {
        c = ApriImpostazione(t.p);
        c.MostraCondizioni = mostra;
        c.StatisticheRicalcolo = statistiche;
        c.CalcoloImmediato = statistiche;
        ApplicaImpostazione(t.p, c);
        EXPECT_EQ(t.p.Varie.ModoFinestraCondizioni, atteso);
    }
}

TEST(ImpostaSistema, OkSenzaModificheNonRiscriveIlFile) {
    ProgrammaProva t;
    // Starting the program must not create the file, otherwise the check after the apply would
    // prove nothing.
    ASSERT_FALSE(t.FileScritto());
    EsitoImpostazione e = ApplicaImpostazione(t.p, ApriImpostazione(t.p));
    EXPECT_FALSE(e.Cambiato);
    EXPECT_FALSE(t.FileScritto());
    // Changing only the slip model rewrites it with the new model.
    CopieImpostazione c = ApriImpostazione(t.p);
    c.ModelloSchedina = 8;
    e = ApplicaImpostazione(t.p, c);
    // Cambiato speaks of the system only, so a new slip model is saved while it stays false.
    EXPECT_FALSE(e.Cambiato);
    ASSERT_TRUE(t.FileScritto());
    ImpostazioniVarie letto;
    LeggiImpostazioniVarie(t.c.Percorso(), letto);
    EXPECT_EQ(letto.ModelloSchedina, 8);
    // The whole settings record is rewritten, so a field that was not edited must come back
    // unchanged.
    EXPECT_EQ(letto.NumeroConcorso, t.p.Varie.NumeroConcorso);
}
