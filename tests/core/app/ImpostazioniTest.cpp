#include <gtest/gtest.h>

#include "core/app/Impostazioni.h"
#include "support/CartellaProva.h"

TEST(Impostazioni, PosizioniStampantiEConfronto) {
    CartellaProva c;
    std::string quadri;
    for (int i = 1; i <= 30; ++i) quadri += (i == 5 ? "-40" : " " + std::to_string(i * 10)) + " \r\n";
    c.Scrivi("nebu/quadri.csv", quadri);
    c.Scrivi("nebu/stampante.csv", "Laser, ufficio\r\nTabulati\r\n");
    c.Scrivi("nebu/couscit2.txt", " 7  3  12  121  121 \r\n");
    ImpostazioniShell imp;
    LeggiImpostazioni(c.Percorso(), imp);
    EXPECT_EQ(imp.PosizioniFinestre[5], 0);  // negative read as 0
    EXPECT_EQ(imp.PosizioniFinestre[30], 300);
    EXPECT_EQ(imp.PosizioniFinestre[31], 0);
    EXPECT_EQ(imp.SelezioneEntroLimiti, 220);
    EXPECT_EQ(imp.StampanteSchedine, "Laser, ufficio");
    EXPECT_EQ(imp.StampanteCedolina, "");
    EXPECT_EQ(imp.UltimaColonnaConfronto, 12);

    int32_t salta = 0;
    EXPECT_EQ(SalvaImpostazioni(c.Percorso(), imp, salta), "");
    const std::string scritto = c.Leggi("nebu/quadri.csv");
    EXPECT_EQ(std::count(scritto.begin(), scritto.end(), '\n'), 120);
    EXPECT_EQ(c.Leggi("nebu/couscit2.txt"), " 7  3  12  121  121 \r\n");
    ImpostazioniShell riletto;
    LeggiImpostazioni(c.Percorso(), riletto);
    EXPECT_EQ(riletto.PosizioniFinestre, imp.PosizioniFinestre);
    EXPECT_EQ(riletto.StampanteSchedine, "Laser, ufficio");

    salta = 1;
    imp.PosizioniFinestre[1] = 999;
    SalvaImpostazioni(c.Percorso(), imp, salta);
    EXPECT_EQ(salta, 0);
    EXPECT_EQ(c.Leggi("nebu/couscit2.txt"), " 7  3  12  0  0 \r\n");
    LeggiImpostazioni(c.Percorso(), riletto);
    EXPECT_EQ(riletto.PosizioniFinestre[1], 10);
}

// A bad item of the compare range is skipped: the items after it are read,
// and the exit writes back what the user had.
TEST(Impostazioni, UnaVoceErrataDelConfrontoNonFermaLaLettura) {
    CartellaProva c;
    c.Scrivi("nebu/couscit2.txt", " 7  x3  12  121  121 \r\n");
    ImpostazioniShell imp;
    imp.ColonnaStatDa = 5;
    LeggiImpostazioni(c.Percorso(), imp);
    EXPECT_EQ(imp.ColonnaStatA, 7);
    EXPECT_EQ(imp.ColonnaStatDa, 5);
    EXPECT_EQ(imp.UltimaColonnaConfronto, 12);
    int32_t salta = 0;
    SalvaImpostazioni(c.Percorso(), imp, salta);
    EXPECT_EQ(c.Leggi("nebu/couscit2.txt"), " 7  5  12  121  121 \r\n");
}

TEST(Impostazioni, RegolaDellaPosizione) {
    EXPECT_TRUE(PosizioneValida(0, 0, 15000, 12000));
    EXPECT_FALSE(PosizioneValida(13500, 0, 15000, 12000));
    EXPECT_FALSE(PosizioneValida(0, 10000, 15000, 12000));
}

TEST(ImpostazioniVarie, ValoriPredefinitiSenzaFile) {
    CartellaProva c;
    ImpostazioniVarie v;
    LeggiImpostazioniVarie(c.Percorso(), v);
    EXPECT_EQ(v.NumeroConcorso, 1);
    EXPECT_EQ(v.CostoColonna, 5000);
    EXPECT_EQ(v.ModelloSchedina, 0);

    c.Scrivi("nebu/varie.csv", "");
    ImpostazioniVarie vuoto;
    LeggiImpostazioniVarie(c.Percorso(), vuoto);
    EXPECT_EQ(vuoto.NumeroConcorso, 0);  // an empty file changes nothing
}

TEST(ImpostazioniVarie, FileCortiEValoriErrati) {
    CartellaProva c;
    c.Scrivi("nebu/varie.csv", " 1.5\r\n 3 \r\n 1 \r\n 1 \r\n 2 \r\n");
    ImpostazioniVarie cinque;
    LeggiImpostazioniVarie(c.Percorso(), cinque);
    EXPECT_EQ(cinque.ModoFinestraCondizioni, 3);
    EXPECT_EQ(cinque.SceltaSuonoFine, 2);
    EXPECT_EQ(cinque.CostoColonna, 0);  // five lines: not converted

    c.Scrivi("nebu/varie.csv", " 0\r\n 3 \r\n 1 \r\n 1 \r\n 2 \r\n 12\r\n 0 \r\n 1 \r\n");
    ImpostazioniVarie otto;
    LeggiImpostazioniVarie(c.Percorso(), otto);
    EXPECT_EQ(otto.CostoColonna, 20000);  // 0 becomes 2.00
    EXPECT_EQ(otto.NumeroConcorso, 12);
    EXPECT_EQ(otto.ModelloSchedina, 1);

    c.Scrivi("nebu/varie.csv", " 1\r\n 3 \r\n 1 \r\n 300 \r\n");
    ImpostazioniVarie errato;
    LeggiImpostazioniVarie(c.Percorso(), errato);
    EXPECT_EQ(errato.ModoFinestraCondizioni, 0);
    EXPECT_EQ(errato.SalvaColonneConSistema, 0);
    EXPECT_EQ(errato.CostoColonna, 5000);
    EXPECT_EQ(errato.NumeroConcorso, 1);
}

TEST(ImpostazioniVarie, AndataERitorno) {
    CartellaProva c;
    ImpostazioniVarie v;
    v.CostoColonna = 25000;
    v.ModoFinestraCondizioni = 3;
    v.SalvaColonneConSistema = 1;
    v.NumeroConcorso = 12;
    v.MescolaColonne = 1;
    v.CalcoloImmediato = 1;
    v.NomeTaratura = "UK";
    v.ModelloSchedina = 8;
    ASSERT_EQ(SalvaImpostazioniVarie(c.Percorso(), v), "");
    const std::string byte = c.Leggi("nebu/varie.csv");
    EXPECT_EQ(byte.substr(0, 17), " 2.5\r\n 3 \r\n 1 \r\n ");
    EXPECT_EQ(std::count(byte.begin(), byte.end(), '\n'), 17);
    ImpostazioniVarie r;
    LeggiImpostazioniVarie(c.Percorso(), r);
    EXPECT_EQ(r.CostoColonna, 25000);
    EXPECT_EQ(r.NumeroConcorso, 12);
    EXPECT_EQ(r.NomeTaratura, "UK");
    EXPECT_EQ(r.ModelloSchedina, 8);
    ASSERT_EQ(SalvaImpostazioniVarie(c.Percorso(), v, "12"), "");  // line 6 as the dialog writes it
    LeggiImpostazioniVarie(c.Percorso(), r);
    EXPECT_EQ(r.NumeroConcorso, 12);
}

// No calibration name leaves line 11 empty: it is read as the empty name,
// and the slip model of line 12 stays the model.
TEST(ImpostazioniVarie, NomeDiTaraturaVuoto) {
    CartellaProva c;
    ImpostazioniVarie v;
    v.NomeTaratura = "";
    v.ModelloSchedina = 7;
    ASSERT_EQ(SalvaImpostazioniVarie(c.Percorso(), v), "");
    ImpostazioniVarie r;
    r.NomeTaratura = "vecchio";
    LeggiImpostazioniVarie(c.Percorso(), r);
    EXPECT_EQ(r.NomeTaratura, "");
    EXPECT_EQ(r.ModelloSchedina, 7);
}

TEST(ImpostazioniVarie, CifreMonetarie) {
    const struct { const char* testo; int64_t atteso; } casi[] = {
        {"12.5", 125000}, {" -0.0001", -1}, {"+3", 30000}, {"", 0}, {"abc", 0}, {"1.23456", 12346},
        // a run of digits too long for the type saturates, with its sign
        {"-1122222222222222222222222222222222222222", -std::numeric_limits<int64_t>::max()},
        {"99999999999999999999", std::numeric_limits<int64_t>::max()},
    };
    for (const auto& c : casi) EXPECT_EQ(ValoreMonetario(c.testo), c.atteso) << c.testo;
    EXPECT_EQ(TestoMonetario(125000), " 12.5");
    EXPECT_EQ(TestoMonetario(-1), "-0.0001");
}
