#include <gtest/gtest.h>

#include "core/app/Avvisi.h"
#include "core/app/Impostazioni.h"
#include "support/CartellaProva.h"

namespace {

// Options that differ from their start values, written and read back.
ImpostazioniVarie Scelte() {
    ImpostazioniVarie v;
    v.CostoColonna = 25000;
    v.ModoFinestraCondizioni = 3;
    v.SalvaColonneConSistema = 1;
    v.NumeroConcorso = 12;
    v.MescolaColonne = 1;
    v.CalcoloImmediato = 1;
    v.NomeTaratura = "UK";
    v.ModelloSchedina = 8;
    return v;
}

}  // namespace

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
    const RigheImpostazioniErrate e = LeggiImpostazioniVarie(c.Percorso(), v);
    EXPECT_EQ(v.NumeroConcorso, 1);
    EXPECT_EQ(v.CostoColonna, 5000);
    EXPECT_EQ(v.ModelloSchedina, 1);  // the model the set-up dialog shows
    Messaggio m;
    EXPECT_FALSE(MessaggioImpostazioniErrate(e, m));  // the first start has no file: nothing to tell
}

// A damaged file: every line is read on its own, a bad one gives only its
// item the default, and the good lines around it are kept.
TEST(ImpostazioniVarie, OgniRigaPerConto) {
    CartellaProva c;
    // "abc" as the cost, a contest too large for its item, cut after line 8.
    c.Scrivi("nebu/varie.csv", "abc\r\n 3 \r\n 1 \r\n 1 \r\n 2 \r\n 99999999999 \r\n 1 \r\n 1 \r\n");
    ImpostazioniVarie v;
    const RigheImpostazioniErrate e = LeggiImpostazioniVarie(c.Percorso(), v);
    EXPECT_EQ(v.CostoColonna, 5000);
    EXPECT_EQ(v.ModoFinestraCondizioni, 3);
    EXPECT_EQ(v.SalvaColonneConSistema, 1);
    EXPECT_EQ(v.AvvisaFineCalcolo, 1);
    EXPECT_EQ(v.SceltaSuonoFine, 2);
    EXPECT_EQ(v.NumeroConcorso, 1);
    EXPECT_EQ(v.MescolaColonne, 1);
    EXPECT_EQ(v.CalcoloReale, 1);
    EXPECT_EQ(v.ModelloSchedina, 1);
    EXPECT_EQ(e.Errate, (std::vector<int>{1, 6}));
    EXPECT_EQ(e.Mancanti, (std::vector<int>{9, 10, 11, 12}));
    Messaggio m;
    ASSERT_TRUE(MessaggioImpostazioniErrate(e, m));
    EXPECT_EQ(m.Titolo, "Impostazioni danneggiate:");
    EXPECT_EQ(m.Righe[0], "File nebu/varie.csv");
    EXPECT_EQ(m.Righe[1], "Righe errate 1, 6, mancanti 9-12: valori iniziali.");
    EXPECT_EQ(m.Righe[2], "Le altre righe sono state lette.");
    // The exit writes back the good lines: the columns are still saved with the system.
    ASSERT_EQ(SalvaImpostazioniVarie(c.Percorso(), v), "");
    EXPECT_EQ(c.Leggi("nebu/varie.csv").substr(0, 17), " 0.5\r\n 3 \r\n 1 \r\n ");
}

TEST(ImpostazioniVarie, RigheErrateEConversioni) {
    const struct {
        const char* file;
        int64_t costo;
        int32_t modo, concorso;
        uint8_t avvisa;
        int16_t modello;
        std::vector<int> errate, mancanti;
    } casi[] = {
        // a cost of 0 becomes 2.00, a slip model of 0 becomes 1
        {" 0\r\n 3 \r\n 1 \r\n 1 \r\n 2 \r\n 12\r\n 0 \r\n 1 \r\n 0 \r\n0\r\nUK\r\n 0 \r\n", 20000, 3, 12, 1, 1,
         {}, {}},
        // a byte item of 300 keeps its value; the lines after it are still read
        {" 1\r\n 3 \r\n 1 \r\n 300 \r\n 2 \r\n 7 \r\n 0 \r\n 0 \r\n 0 \r\n0\r\nUK\r\n 8 \r\n", 10000, 3, 7, 0, 8,
         {4}, {}},
        // a number line with more after it, an empty number line
        {" 2.5\r\n 3, 4 \r\n\r\n 1 \r\n 2 \r\n 7 \r\n", 25000, 0, 7, 1, 1, {2, 3}, {7, 8, 9, 10, 11, 12}},
        // an empty file: every item its default
        {"", 5000, 0, 1, 0, 1, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        // a text line with an opening quote and no closing one, as the cost and as the calibration name
        {" \"0 \r\n 3 \r\n 1 \r\n 1 \r\n 2 \r\n 7 \r\n 0 \r\n 0 \r\n 0 \r\n0\r\n\"UK\r\n 8 \r\n", 5000, 3, 7, 1, 8,
         {1, 11}, {}},
    };
    for (const auto& k : casi) {
        CartellaProva c;
        c.Scrivi("nebu/varie.csv", k.file);
        ImpostazioniVarie v;
        v.ModoFinestraCondizioni = 9;
        const RigheImpostazioniErrate e = LeggiImpostazioniVarie(c.Percorso(), v);
        EXPECT_EQ(v.CostoColonna, k.costo) << k.file;
        EXPECT_EQ(v.ModoFinestraCondizioni, k.modo) << k.file;
        EXPECT_EQ(v.NumeroConcorso, k.concorso) << k.file;
        EXPECT_EQ(v.AvvisaFineCalcolo, k.avvisa) << k.file;
        EXPECT_EQ(v.ModelloSchedina, k.modello) << k.file;
        EXPECT_EQ(e.Errate, k.errate) << k.file;
        EXPECT_EQ(e.Mancanti, k.mancanti) << k.file;
    }
}

// A file that lost or gained a line: the items from the first one that may
// have moved take their defaults, never a neighbour's value, and the file's
// line count is named.
TEST(ImpostazioniVarie, RigaPersaOAggiunta) {
    CartellaProva c;
    ASSERT_EQ(SalvaImpostazioniVarie(c.Percorso(), Scelte()), "");
    const std::string buono = c.Leggi("nebu/varie.csv");
    auto senzaRiga = [&](size_t n) {
        size_t inizio = 0;
        for (size_t i = 1; i < n; ++i) inizio = buono.find('\n', inizio) + 1;
        return buono.substr(0, inizio) + buono.substr(buono.find('\n', inizio) + 1);
    };
    auto piu = [&](size_t dopo, const std::string& riga) {
        size_t inizio = 0;
        for (size_t i = 0; i < dopo; ++i) inizio = buono.find('\n', inizio) + 1;
        return buono.substr(0, inizio) + riga + "\r\n" + buono.substr(inizio);
    };
    const std::vector<int> da2a12 = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    std::vector<int> da1a12 = da2a12;
    da1a12.insert(da1a12.begin(), 1);
    const struct {
        const char* nome;
        std::string file;
        int64_t costo;
        int32_t modo, concorso;
        std::string taratura;
        int16_t modello;
        std::vector<int> errate;
        int righeNelFile;
        const char* riga2;  // the line of the notice after the count
    } casi[] = {
        // the contest line lost: the later lines would shift by one (contest 0)
        {"riga 6 persa", senzaRiga(6), 25000, 0, 1, "", 1, da2a12, 16, "Righe errate 2-12: valori iniziali."},
        {"riga 1 persa", senzaRiga(1), 5000, 0, 1, "", 1, da1a12, 16, "Righe errate 1-12: valori iniziali."},
        {"riga 12 persa", senzaRiga(12), 25000, 3, 12, "UK", 1, {12}, 16, "Righe errate 12: valori iniziali."},
        {"riga aggiunta dopo la 3", piu(3, " 5 "), 25000, 0, 1, "", 1, da2a12, 18,
         "Righe errate 2-12: valori iniziali."},
        // lines past the values: every value is in its place
        {"riempitivo perso", senzaRiga(14), 25000, 3, 12, "UK", 8, {}, 16, "Tutti i valori sono stati letti."},
        {"riga aggiunta in fondo", piu(17, "0"), 25000, 3, 12, "UK", 8, {}, 18, "Tutti i valori sono stati letti."},
        {"righe vuote in fondo", buono + "\r\n  \r\n", 25000, 3, 12, "UK", 8, {}, 0, ""},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        c.Scrivi("nebu/varie.csv", k.file);
        ImpostazioniVarie v;
        const RigheImpostazioniErrate e = LeggiImpostazioniVarie(c.Percorso(), v);
        EXPECT_EQ(v.CostoColonna, k.costo);
        EXPECT_EQ(v.ModoFinestraCondizioni, k.modo);
        EXPECT_EQ(v.NumeroConcorso, k.concorso);
        EXPECT_EQ(v.NomeTaratura, k.taratura);
        EXPECT_EQ(v.ModelloSchedina, k.modello);
        EXPECT_EQ(e.Errate, k.errate);
        EXPECT_TRUE(e.Mancanti.empty());
        EXPECT_EQ(e.RigheNelFile, k.righeNelFile);
        Messaggio m;
        ASSERT_EQ(MessaggioImpostazioniErrate(e, m), k.righeNelFile != 0);
        if (k.righeNelFile == 0) continue;
        EXPECT_EQ(m.Righe[0], "File nebu/varie.csv");
        EXPECT_EQ(m.Righe[1], "Il file ha " + std::to_string(k.righeNelFile) + " righe invece di 17.");
        EXPECT_EQ(m.Righe[2], k.riga2);
    }
}

TEST(ImpostazioniVarie, AndataERitorno) {
    CartellaProva c;
    const ImpostazioniVarie v = Scelte();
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

// A printer name holding a control byte keeps the value it would replace and
// names the file; so does a line beyond the four, or a bad position.  A
// short file, or a name with a comma, is no damage.
TEST(Impostazioni, FileCheNonSiLeggonoComeIlLoroFormato) {
    const struct {
        const char* file;
        std::string byte;
        bool danneggiato;
    } casi[] = {
        {"nebu/stampante.csv", "Laser, ufficio\r\nTabulati\r\n", false},
        {"nebu/stampante.csv", "Laser\x01\x02\r\nTabulati\r\n", true},
        {"nebu/stampante.csv", "a\r\nb\r\nc\r\nd\r\ne\r\n", true},
        {"nebu/quadri.csv", " 10 \r\n 20 \r\n", false},
        {"nebu/quadri.csv", " 10 \r\n\x7f\x03 \r\n", true},
        {"nebu/couscit2.txt", " 7  3 \r\n", false},
    };
    for (const auto& caso : casi) {
        CartellaProva c;
        c.Scrivi(caso.file, caso.byte);
        ImpostazioniShell imp;
        imp.StampanteSchedine = "prima";
        const std::vector<std::string> danneggiati = LeggiImpostazioni(c.Percorso(), imp);
        EXPECT_EQ(danneggiati, caso.danneggiato ? std::vector<std::string>{caso.file} : std::vector<std::string>{})
            << caso.byte;
        if (caso.byte.starts_with("Laser\x01")) {
            EXPECT_EQ(imp.StampanteSchedine, "prima");
            EXPECT_EQ(imp.StampanteTabulato, "Tabulati");
        }
    }
    Messaggio m;
    EXPECT_FALSE(MessaggioImpostazioniDanneggiate({}, m));
    ASSERT_TRUE(MessaggioImpostazioniDanneggiate({"nebu/quadri.csv", "nebu/UK.txx", "nebu/quadri.csv"}, m));
    EXPECT_EQ(m.Titolo, "Impostazioni danneggiate:");
    EXPECT_TRUE(m.Errore);
    EXPECT_EQ(m.Righe[0], "File nebu/quadri.csv, nebu/UK.txx");
    EXPECT_EQ(m.Righe[1], "Questi file non si leggono come file di impostazioni:");
    // Files beyond their size cap are told as such, alone or beside damaged ones.
    ASSERT_TRUE(MessaggioImpostazioniDanneggiate({"nebu/varie.csv", "nebu/quadri.csv"}, m,
                                                 {"nebu/varie.csv", "nebu/quadri.csv"}));
    EXPECT_EQ(m.Titolo, "Impostazioni troppo grandi:");
    EXPECT_EQ(m.Righe, (std::array<std::string, 4>{"File nebu/varie.csv, nebu/quadri.csv",
                                                   "Questi file superano 1 MB, il massimo di un file di impostazioni:",
                                                   "i valori non letti restano quelli iniziali.", ""}));
    ASSERT_TRUE(MessaggioImpostazioniDanneggiate({"nebu/quadri.csv", "nebu/varie.csv"}, m, {"nebu/varie.csv"}));
    EXPECT_EQ(m.Titolo, "Impostazioni non lette:");
    EXPECT_TRUE(m.Errore);
    EXPECT_EQ(m.Righe,
              (std::array<std::string, 4>{"File nebu/quadri.csv", "Il file non si legge come un file di impostazioni.",
                                          "File nebu/varie.csv: supera 1 MB, il massimo di un file di impostazioni.",
                                          "I valori non letti restano quelli iniziali."}));
}
