#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "core/program/AvvioUscita.h"
#include "core/program/ProcedureSistema.h"
#include "core/program/Programma.h"
#include "gui/app/DomandeQt.h"
#include "gui/program/Quintastella.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"
#include "support/CartellaProva.h"
#include "support/ColonnePronostico.h"
#include "support/DomandeProva.h"
#include "support/SistemiProva.h"
#include "support/SupportoArchivio.h"

namespace {

struct Ambiente {
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    DomandeProva d;
};

QStringList Voci(QMenu* m) {
    QStringList voci;
    for (QAction* a : m->actions()) {
        QString v = a->isSeparator() ? "-" : a->text();
        if (!a->shortcut().isEmpty()) v += " [" + a->shortcut().toString() + "]";
        if (!a->isVisible()) v += " {nascosta}";
        voci << v;
    }
    return voci;
}

}  // namespace

TEST(Quintastella, LAvvioConUnaCartellaVuotaArrivaAUnaFinestraAbilitata) {
    Ambiente a;
    Quintastella f(a.p, a.d);
    ASSERT_TRUE(f.Avvia());
    f.show();
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(f.windowTitle(), "Programma del Quintastella   ...Nome sistema = quv0.cna");
    ASSERT_NE(f.findChild<QMdiArea*>("AreaMdi"), nullptr);
    EXPECT_EQ(f.TestoPannello(1), "Previsione Colonne =");
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(f.TestoPannello(i), "");
    EXPECT_TRUE(a.d.chieste.empty());
}

// Damaged lines of the working archive are skipped by the start-up
// statistics and told to the user once the window is ready; so is a line
// that holds a number twice.  The working archive stands without its master:
// that is told first.
TEST(Quintastella, LAvvioDiceQualiRigheDellArchivioSonoDanneggiate) {
    for (const char* riga : {"questa non e una estrazione", "05-05-07-09-1101022007"}) {
        SCOPED_TRACE(riga);
        Ambiente a;
        a.c.Scrivi("nebu/archivio2.cna", "01-02-03-04-0501022007\r\n" + std::string(riga) + "\r\n");
        Quintastella f(a.p, a.d);
        ASSERT_TRUE(f.Avvia());
        ASSERT_EQ(a.d.chieste.size(), 2u);
        EXPECT_EQ(a.d.chieste[0].Titolo, "Archivio mancante:");
        EXPECT_EQ(a.d.chieste[1].Titolo, "Archivio danneggiato:");
        EXPECT_EQ(a.d.chieste[1].Righe[0], "Righe danneggiate in nebu/archivio2.cna: 1");
        EXPECT_EQ(a.d.chieste[1].Righe[1].substr(0, 8), "Riga 2: ");
        EXPECT_TRUE(f.isEnabled());
    }
}

// A damaged set-up settings file is told once at start, naming its bad
// lines; its good lines survive the exit's rewrite.
TEST(Quintastella, LAvvioDiceQualiRigheDelleImpostazioniSonoErrate) {
    Ambiente a;
    a.c.Scrivi("nebu/archivio.cna", FileDaRighe(ArchivioProva(5)));  // a used folder has its master
    a.c.Scrivi("nebu/varie.csv", "abc\r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n 99999999999 \r\n 0 \r\n 0 \r\n");
    Quintastella f(a.p, a.d);
    ASSERT_TRUE(f.Avvia());
    ASSERT_EQ(a.d.chieste.size(), 1u);
    EXPECT_EQ(a.d.chieste[0].Titolo, "Impostazioni danneggiate:");
    EXPECT_EQ(a.d.chieste[0].Righe[1], "Righe errate 1, 6, mancanti 9-12: valori iniziali.");
    EXPECT_EQ(a.d.chieste[0].Righe[2], "Le altre righe sono state lette.");
    f.show();
    EXPECT_TRUE(f.close());
    EXPECT_EQ(a.c.Leggi("nebu/varie.csv").substr(0, 21), " 0.5\r\n 0 \r\n 1 \r\n 0 \r\n");
}

// A data folder that cannot be written (here under a regular file, which
// holds for the super-user too) is told once at start, naming it; F5 then
// says which file it could not make and why, not an error number.
TEST(Quintastella, LaCartellaNonScrivibileEDettaAllAvvioEF5DiceIlPerche) {
    CartellaProva c;
    c.Scrivi("file", "x");
    const std::filesystem::path cartella = c / "file/dati";
    Programma p(cartella, 100);
    DomandeProva d;
    Quintastella f(p, d);
    ASSERT_TRUE(f.Avvia());
    ASSERT_EQ(d.chieste.size(), 1u);
    EXPECT_EQ(d.chieste[0].Titolo, "Cartella dei dati non scrivibile:");
    EXPECT_EQ(d.chieste[0].Righe[1], cartella.string() + ":");
    EXPECT_EQ(d.chieste[0].Righe[2], "cartella inesistente.");
    EXPECT_TRUE(d.chieste[0].Errore);

    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    for (int n = 1; n <= 7; ++n) p.Sistema.StatoNumeri[n] = NumeroInGioco;
    p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
    QTest::keyClick(&f, Qt::Key_F5);
    ASSERT_EQ(d.chieste.size(), 2u);
    EXPECT_EQ(d.chieste[1].Righe,
              (std::array<std::string, 4>{"Impossibile scrivere il file", (cartella / "quv/quv.quv").string() + ":",
                                          "cartella inesistente.", "Elaborazione interrotta."}));
    EXPECT_TRUE(d.chieste[1].Errore);
    EXPECT_EQ(p.Sistema.NumColonneFinali, 0);
}

// A settings file that lost a line is named once at start, with its line
// count; the values after the loss take their defaults instead of their
// neighbours' (the contest is 1, not the 0 of the next line).
TEST(Quintastella, LAvvioDiceCheAlleImpostazioniMancaUnaRiga) {
    Ambiente a;
    a.c.Scrivi("nebu/archivio.cna", FileDaRighe(ArchivioProva(5)));  // a used folder has its master
    ImpostazioniVarie v;
    v.NumeroConcorso = 12;
    ASSERT_EQ(SalvaImpostazioniVarie(a.c.Percorso(), v), "");
    std::string file = a.c.Leggi("nebu/varie.csv");
    const size_t riga6 = file.find(" 12 \r\n");
    ASSERT_NE(riga6, std::string::npos);
    a.c.Scrivi("nebu/varie.csv", file.erase(riga6, 6));
    Quintastella f(a.p, a.d);
    ASSERT_TRUE(f.Avvia());
    ASSERT_EQ(a.d.chieste.size(), 1u);
    EXPECT_EQ(a.d.chieste[0].Titolo, "Impostazioni danneggiate:");
    EXPECT_EQ(a.d.chieste[0].Righe[0], "File nebu/varie.csv");
    EXPECT_EQ(a.d.chieste[0].Righe[1], "Il file ha 16 righe invece di 17.");
    Pronostico* pronostico = TrovaPronostico(f);
    ASSERT_NE(pronostico, nullptr);
    EXPECT_EQ(pronostico->findChild<QLabel*>("LabNumConcorso")->text(), "1");
}

// A master archive cut mid-line, copied into the working archive at start:
// the one notice names the master and its line, the file to mend.
TEST(Quintastella, LAvvioNominaIlMasterTroncatoNonLaSuaCopia) {
    Ambiente a;
    const std::vector<std::string> master = ArchivioProva(20);
    a.c.Scrivi("nebu/archivio.cna", FileDaRighe(master));
    {
        Programma prima(a.c.Percorso(), 100);
        ASSERT_TRUE(AvviaProgramma(prima));
    }
    const std::string intero = FileDaRighe(master);
    a.c.Scrivi("nebu/archivio.cna", intero.substr(0, intero.size() - 2 - master.back().size() + 8));
    Quintastella f(a.p, a.d);
    ASSERT_TRUE(f.Avvia());
    ASSERT_EQ(a.d.chieste.size(), 1u);
    EXPECT_EQ(a.d.chieste[0].Titolo, "Archivio danneggiato:");
    EXPECT_EQ(a.d.chieste[0].Righe[0], "Righe danneggiate in nebu/archivio.cna: 1");
    EXPECT_EQ(a.d.chieste[0].Righe[1].rfind("Riga 20: ", 0), 0u) << a.d.chieste[0].Righe[1];
}

// An emptied master is told once at start, with the draws still in play; a
// master cut inside its last line's date, its line count unchanged, is named.
TEST(Quintastella, LAvvioDiceIlMasterVuotoOTroncatoNellaData) {
    const std::vector<std::string> master = ArchivioProva(20);
    const std::string intero = FileDaRighe(master);
    struct Caso {
        const char* nome;
        std::string master;
        std::string riga0;
    };
    const Caso casi[] = {
        {"vuoto", "", "Il file nebu/archivio.cna è vuoto: non contiene alcuna estrazione."},
        {"tagliato nella data", intero.substr(0, intero.size() - 2 - master.back().size() + 20),
         "Righe danneggiate in nebu/archivio.cna: 1"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Ambiente a;
        a.c.Scrivi("nebu/archivio.cna", intero);
        {
            Programma prima(a.c.Percorso(), 100);
            ASSERT_TRUE(AvviaProgramma(prima));
        }
        a.c.Scrivi("nebu/archivio.cna", caso.master);
        Quintastella f(a.p, a.d);
        ASSERT_TRUE(f.Avvia());
        ASSERT_EQ(a.d.chieste.size(), 1u);
        EXPECT_EQ(a.d.chieste[0].Titolo, "Archivio danneggiato:");
        EXPECT_EQ(a.d.chieste[0].Righe[0], caso.riga0);
        EXPECT_EQ(a.p.Archivio.ConcorsiInGioco, 20);
    }
}

TEST(Quintastella, LaMemoriaInsufficienteMostraPocaMemoriaENonScriveNulla) {
    Ambiente a;
    a.p.MaxColonneRichiesto = 2'120'000;
    Quintastella f(a.p, a.d);
    // Any lowering of the capacity ends the program, even when a smaller store fitted.
    EXPECT_FALSE(f.Avvia([](int32_t max) { return max < 2'000'000; }));
    ASSERT_EQ(a.d.chieste.size(), 1u);
    EXPECT_EQ(a.d.chieste[0].Titolo, "Poca memoria:");
    EXPECT_EQ(a.d.chieste[0].Righe[1], "Memoria insufficiente per aprire");
    EXPECT_EQ(a.d.chieste[0].Righe[2], "l'applicazione.");
    EXPECT_FALSE(std::filesystem::exists(a.c / "nebu/varie.csv"));
}

TEST(Quintastella, CondizioniSulSistemaSegueModoFinestraCondizioniAllAvvio) {
    for (int modo : {0, 1, 2, 3}) {
        SCOPED_TRACE(modo);
        Ambiente a;
        ImpostazioniVarie v;
        v.ModoFinestraCondizioni = modo;
        ASSERT_EQ(SalvaImpostazioniVarie(a.c.Percorso(), v), "");
        Quintastella f(a.p, a.d);
        ASSERT_TRUE(f.Avvia());
        const bool atteso = modo == 1 || modo == 3;
        EXPECT_EQ(f.VoceAbilitata("Condizioni_4"), atteso);
        EXPECT_EQ(f.VoceAbilitata("Statistiches"), atteso);
        EXPECT_EQ(f.PulsanteBarra(22)->objectName(), "Statistiches");
    }
}

TEST(Quintastella, IlMenuHaLeVociLeScorciatoieEGliStatiIniziali) {
    Ambiente a;
    Quintastella f(a.p, a.d);
    QStringList titoli;
    for (QAction* m : f.menuBar()->actions()) titoli << m->text();
    EXPECT_EQ(titoli, QStringList({"&Sistemi", "&Condizioni", "&Elaborazione", "A&nalizza sistema", "&Utilità",
                                   "Elabora Condi&zioni", "&Archivio", "Statist&iche", "S&tampa", "&Ricevitoria",
                                   "&Help"}));
    EXPECT_EQ(Voci(f.Menu("MenuFile1")),
              QStringList({"Nuovo", "Apri [F3]", "Apri sistemi versione precedente", "Salva", "Salva col nome",
                           "Import\\Export", "-", "Salva colonne su file di testo",
                           "Importa colonne da file di testo", "-", "Esci [F2]"}));
    EXPECT_EQ(Voci(f.Menu("Condizion")),
              QStringList({"Imposta sistema [F11]", "Pronostico statistico", "Sviluppa Colonne [F5]",
                           "Condizioni sul sistema", "Cruciverba [F12]", "-", "Condizioni uno",
                           "Pronostico {nascosta}", "Condizioni {nascosta}", "-", "Inserisci Picchetti"}));
    EXPECT_EQ(Voci(f.Menu("MenuColSistema")),
              QStringList({"Colonne sul video [F6]", "Spoglio [F7]", "Distribuzione segni", "Grafico vincite",
                           "Distribuzione vincite [F4]", "Confronto Sistema Archivio"}));
    EXPECT_EQ(Voci(f.Menu("MenuStamp")),
              QStringList({"Taratura stampante {nascosta}", " {nascosta}", "Stampa schedine [F8]", "Stampa tabulato",
                           "Imposta stampa", "-", "Import\\Export", "Prospetto Montepremio"}));
    EXPECT_EQ(Voci(f.Menu("Ricevitorie")),
              QStringList({"Ridotti Immediati [Ctrl+A]", "Schedine da Banco [Ctrl+B] {nascosta}",
                           "Ridotti Automatici [Ctrl+C] {nascosta}", "Ridotti a Piramide", "Partecipanti"}));
    EXPECT_EQ(f.Menu("CondProgramm")->actions().size(), 44);
    EXPECT_EQ(f.Azione("CondProgramma_38")->text(), "Nati Stanchi");
    EXPECT_EQ(f.Azione("CondProgramma_44")->text(), "Livello");
    EXPECT_EQ(f.Azione("StatistTutte_8")->text(), "Tutti i Terrni");
    EXPECT_EQ(f.Azione("MenHelp_6")->text(), "Informazioni su: QUV-Quintastella");
    EXPECT_EQ(Voci(f.Menu("MenHel")), (QStringList{"Help", "Controlla aggiornamento Programma", "Home Page",
                                                   "Informazioni su: QUV-Quintastella"}));
    // A tick shows a condition in force; a click does not change it.
    f.SpuntaVoce("CondProgramma_28", true);
    f.RegistraComando("CondProgramma_28", [] {});
    f.Azione("CondProgramma_28")->trigger();
    EXPECT_TRUE(f.Azione("CondProgramma_28")->isChecked());
    f.SpuntaVoce("CondProgramma_28", false);
    EXPECT_FALSE(f.Azione("CondProgramma_28")->isChecked());

    // The states the program starts with.
    for (const char* n : {"MenuFile_8", "CondProgramma_38", "Condizioni_4", "MenuColSistema", "ElabCondiz_1",
                          "MenuStampa_2", "MenuStampa_3"})
        EXPECT_FALSE(f.VoceAbilitata(n)) << n;
    for (const char* n : {"MenuFile_1", "MenuFile_2", "Condizioni_3", "CondProgramma_1", "MenuArchivio_7"})
        EXPECT_TRUE(f.VoceAbilitata(n)) << n;
    EXPECT_FALSE(f.Azione("MenuColSistema")->isEnabled());
    // The shell's own commands work at once.
    for (const char* n : {"MenuFile_1", "MenuFile_11", "Nuovo", "Chiudi"}) EXPECT_TRUE(f.Azione(n)->isEnabled()) << n;
}

TEST(Quintastella, UnaVoceSenzaFinestraRestaDisabilitataFinoAllaRegistrazione) {
    Ambiente a;
    Quintastella f(a.p, a.d);
    if (f.HaComando("MenuArchivio_7")) GTEST_SKIP() << "the search settings window is hooked in";
    QAction* voce = f.Azione("MenuArchivio_7");
    EXPECT_FALSE(voce->isEnabled());
    int aperture = 0;
    f.RegistraComando("MenuArchivio_7", [&] { ++aperture; });
    EXPECT_TRUE(voce->isEnabled());
    voce->trigger();
    EXPECT_EQ(aperture, 1);

    // A toolbar button runs its menu twin's command until it has its own.
    int twin = 0;
    f.RegistraComando("MenuArchivio_1", [&] { ++twin; });
    ASSERT_TRUE(f.Azione("Archivio")->isEnabled());
    f.Azione("Archivio")->trigger();
    EXPECT_EQ(twin, 1);

    // An item in a disabled menu answers nothing, shortcut included.
    int spogli = 0;
    f.RegistraComando("ColonneSistema_2", [&] { ++spogli; });
    EXPECT_FALSE(f.Azione("ColonneSistema_2")->isEnabled());
    a.p.Sistema.NumColonneInMemoria = 10;
    f.AbilitaComandiColonne();
    EXPECT_TRUE(f.Azione("ColonneSistema_2")->isEnabled());
    EXPECT_TRUE(f.Azione("Spoglio")->isEnabled());
    f.Azione("Spoglio")->trigger();
    EXPECT_EQ(spogli, 1);
    f.DisabilitaComandiColonne();
    EXPECT_FALSE(f.Azione("ColonneSistema_2")->isEnabled());
    EXPECT_FALSE(f.Azione("Spoglio")->isEnabled());
}

// The commands that need developed columns follow one rule at the start and
// after "Nuovo": disabled without columns, "Ritardi Vari" among them; a start
// over a store that holds columns finds them enabled.
TEST(Quintastella, IComandiDelleColonneSeguonoUnaRegolaAllAvvioEDopoNuovo) {
    const char* comandi[] = {"CondProgramma_35", "MenuStampa_2", "MenuFile_8", "MenuColSistema", "ElabCondiz_1",
                             "ColonneVideo", "StampaSchedine"};
    Ambiente a;
    Quintastella f(a.p, a.d);
    ASSERT_TRUE(f.Avvia());
    for (const char* n : comandi) EXPECT_FALSE(f.VoceAbilitata(n)) << "start " << n;
    a.p.Sistema.NumColonneInMemoria = 10;
    f.AbilitaComandiColonne();
    for (const char* n : comandi) EXPECT_TRUE(f.VoceAbilitata(n)) << "columns " << n;
    a.d.risposte = {RispostaNo};
    f.Esegui("MenuFile_1");
    ASSERT_EQ(a.p.Sistema.NumColonneInMemoria, 0);
    for (const char* n : comandi) EXPECT_FALSE(f.VoceAbilitata(n)) << "Nuovo " << n;

    Ambiente b;
    b.p.Sistema.NumColonneInMemoria = 10;
    Quintastella g(b.p, b.d);
    for (const char* n : comandi) EXPECT_TRUE(g.VoceAbilitata(n)) << "start with columns " << n;
}

TEST(Quintastella, AbilitaComandiColonneSenzaColonneNonCambiaNulla) {
    Ambiente a;
    Quintastella f(a.p, a.d);
    a.p.Sistema.NumColonneInMemoria = 0;
    f.AbilitaComandiColonne();
    EXPECT_FALSE(f.VoceAbilitata("MenuColSistema"));
    EXPECT_FALSE(f.VoceAbilitata("MenuStampa_2"));
    EXPECT_FALSE(f.VoceAbilitata("StampaSchedine"));
}

TEST(Quintastella, LaBarraHaVenticinquePulsantiConChiaviESuggerimenti) {
    Ambiente a;
    Quintastella f(a.p, a.d);
    auto* barra = f.findChild<QToolBar*>("Bar");
    ASSERT_NE(barra, nullptr);
    ASSERT_EQ(barra->actions().size(), 25);
    EXPECT_TRUE(f.PulsanteBarra(4)->isSeparator());
    EXPECT_TRUE(f.PulsanteBarra(11)->isSeparator());
    EXPECT_TRUE(f.PulsanteBarra(19)->isSeparator());
    EXPECT_EQ(f.PulsanteBarra(1)->toolTip(), " Nuovo sistema ");
    EXPECT_EQ(f.PulsanteBarra(13)->toolTip(), "  Cruciverba  ");
    EXPECT_EQ(f.PulsanteBarra(24)->objectName(), "Collegamen");
    EXPECT_EQ(f.PulsanteBarra(24)->toolTip(), " Aggiornamento tramite Internet  ");
    EXPECT_EQ(f.PulsanteBarra(25)->toolTip(), "  Chiudi   ");
    for (int i : {5, 6, 7, 8, 9, 10, 16, 17}) EXPECT_FALSE(f.VoceAbilitata(f.PulsanteBarra(i)->objectName())) << i;
}

TEST(Quintastella, DuranteUnoSviluppoAprireESviluppareSonoRifiutati) {
    Ambiente a;
    Quintastella f(a.p, a.d);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    int aperture = 0, sviluppi = 0;
    f.RegistraComando("MenuFile_2", [&] { ++aperture; });
    f.Servizi.AvviaSviluppo = [&] {
        ++sviluppi;
        return true;
    };
    f.AggiornaComandi();
    for (int n = 1; n <= 5; ++n) a.p.Sistema.StatoNumeri[n] = NumeroInGioco;
    a.p.Sistema.StatoEuroNumeri[1] = a.p.Sistema.StatoEuroNumeri[2] = 1;

    a.p.SviluppoInCorso = true;
    QTest::keyClick(&f, Qt::Key_F3);
    QTest::keyClick(&f, Qt::Key_F5);
    f.Esegui("SviluppaLeColonne");
    f.Esegui("Nuovo");
    EXPECT_EQ(aperture, 0);
    EXPECT_EQ(sviluppi, 0);
    EXPECT_FALSE(f.close());

    a.p.SviluppoInCorso = false;
    QTest::keyClick(&f, Qt::Key_F3);
    QTest::keyClick(&f, Qt::Key_F5);
    EXPECT_EQ(aperture, 1);
    EXPECT_EQ(sviluppi, 1);
    EXPECT_TRUE(a.d.chieste.empty());
}

TEST(Quintastella, SviluppaColonneRifiutaUnPronosticoTroppoPiccolo) {
    Ambiente a;
    Quintastella f(a.p, a.d);
    int sviluppi = 0;
    f.Servizi.AvviaSviluppo = [&] {
        ++sviluppi;
        return true;
    };
    f.AggiornaComandi();
    for (int n = 1; n <= 5; ++n) a.p.Sistema.StatoNumeri[n] = NumeroInGioco;
    a.p.Sistema.StatoEuroNumeri[3] = 1;  // one extra number only
    f.Esegui("Condizioni_3");
    EXPECT_EQ(sviluppi, 0);
    ASSERT_EQ(a.d.chieste.size(), 1u);
    EXPECT_EQ(a.d.chieste[0].Modo, ModoAvvisoOkManomesso);
    EXPECT_EQ(a.d.chieste[0].Titolo, "Sviluppo:");
    EXPECT_EQ(a.d.chieste[0].Righe[0], "per poter andare allo sviluppo");
    // Only what is missing is asked for.
    EXPECT_EQ(a.d.chieste[0].Righe[1], "scegliere almeno 2 EuroNumeri (ora 1)");
    EXPECT_EQ(a.d.chieste[0].Righe[2], "");

    // The toolbar's run checks the numbers only, silently; SoloCalcolo
    // switches "Condizioni sul sistema" off.
    a.p.Sistema.StatoNumeri[5] = NumeroEscluso;
    f.Esegui("SoloCalcolo");
    EXPECT_EQ(sviluppi, 0);
    EXPECT_EQ(a.p.SoloCalcoloInCorso, 0);
    EXPECT_FALSE(f.VoceAbilitata("Condizioni_4"));
    EXPECT_EQ(a.d.chieste.size(), 1u);
    a.p.Sistema.StatoNumeri[5] = NumeroInGioco;
    f.Esegui("SviluppaLeColonne");
    EXPECT_EQ(sviluppi, 1);
}

TEST(Quintastella, NuovoChiedeDiSalvareEAnnullaLasciaTuttoCom_era) {
    Ambiente a;
    Quintastella f(a.p, a.d);
    ASSERT_TRUE(f.Avvia());
    a.c.Scrivi("quv/quv0.sse", "x");
    a.p.Sistema.SistemaModificato = true;
    a.p.Sistema.StatoNumeri[7] = NumeroInGioco;
    a.d.risposte = {RispostaAnnulla};
    f.Esegui("MenuFile_1");
    EXPECT_TRUE(a.p.Sistema.SistemaModificato);
    EXPECT_EQ(a.p.Sistema.StatoNumeri[7], NumeroInGioco);
    EXPECT_EQ(a.p.Sistema.NomeSistema, "quv0");

    a.d.risposte = {RispostaNo};
    f.Esegui("MenuFile_1");
    EXPECT_FALSE(a.p.Sistema.SistemaModificato);
    EXPECT_EQ(a.p.Sistema.StatoNumeri[7], NumeroEscluso);
    EXPECT_EQ(a.p.Sistema.NomeSistema, "quv1");
    EXPECT_EQ(f.windowTitle(), "Programma del Quintastella   ...Nome sistema = quv1.cna");
    EXPECT_EQ(f.TestoPannello(1), "Previsione Colonne = 0");
    ASSERT_EQ(a.d.chieste.size(), 2u);
    EXPECT_EQ(a.d.chieste[0].Modo, ModoAvvisoSiNoAnnulla);
    EXPECT_EQ(a.d.chieste[0].Righe[2], "Salvare il sistema?  quv0.cna");
}

TEST(Quintastella, SalvaColNomeRifiutaArchivioEChiedePrimaDiSostituire) {
    Ambiente a;
    Quintastella f(a.p, a.d);
    ASSERT_TRUE(f.Avvia());
    std::string risposta;
    int salvataggi = 0;
    f.Servizi.GestioneSalva = [&](const std::string&) { return risposta; };
    f.Servizi.SalvaSistema = [&] {
        ++salvataggi;
        return true;
    };
    f.AggiornaComandi();

    risposta = "archivio";
    f.Esegui("MenuFile_5");
    ASSERT_EQ(a.d.chieste.size(), 1u);
    EXPECT_EQ(a.d.chieste[0].Modo, ModoAvvisoOkManomesso);
    EXPECT_EQ(a.d.chieste[0].Righe[1], "Non è possibile salvare un sistema col nome ''archivio''");
    EXPECT_EQ(salvataggi, 0);

    // The default name of a system never saved is saved when confirmed; the
    // same name of a saved system with nothing changed: nothing happens.
    risposta = "quv0";
    f.Esegui("MenuFile_5");
    EXPECT_EQ(salvataggi, 1);
    a.c.Scrivi("quv/quv0.sse", "x");
    f.Esegui("MenuFile_5");
    EXPECT_EQ(salvataggi, 1);
    salvataggi = 0;

    // An existing file: "No" keeps the old name.
    a.c.Scrivi("quv/mio.sse", "x");
    risposta = "mio";
    a.d.risposte = {RispostaNo};
    f.Esegui("MenuFile_5");
    EXPECT_EQ(salvataggi, 0);
    EXPECT_EQ(a.p.Sistema.NomeSistema, "quv0");
    a.d.risposte = {RispostaSi};
    f.Esegui("MenuFile_5");
    EXPECT_EQ(salvataggi, 1);
    EXPECT_EQ(a.p.Sistema.NomeSistema, "mio");
    EXPECT_EQ(f.windowTitle(), "Programma del Quintastella   ...Nome sistema = mio.cna");
}

TEST(Quintastella, LUscitaScriveLeImpostazioniECancellaIlFileDiEccedenza) {
    Ambiente a;
    Quintastella f(a.p, a.d);
    ASSERT_TRUE(f.Avvia());
    f.show();
    a.c.Scrivi("quv/quv.quv", "colonne");
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(std::filesystem::exists(a.c / "nebu/varie.csv"));
    EXPECT_TRUE(std::filesystem::exists(a.c / "nebu/quadri.csv"));
    EXPECT_TRUE(std::filesystem::exists(a.c / "nebu/stampante.csv"));
    EXPECT_TRUE(std::filesystem::exists(a.c / "nebu/couscit2.txt"));
    EXPECT_FALSE(std::filesystem::exists(a.c / "quv/quv.quv"));
    EXPECT_EQ(a.p.StopRicalcolo, 100);
}

// The close box of "Salvare il sistema?" is "Annulla": "Esci" and "Nuovo"
// keep the system, still modified.
TEST(Quintastella, LaCasellaDiChiusuraDelSalvataggioEAnnulla) {
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    DomandeQt d(nullptr);
    Quintastella f(p, d);
    ASSERT_TRUE(f.Avvia());
    f.show();
    for (int n = 1; n <= 6; ++n) p.Sistema.StatoNumeri[n] = NumeroInGioco;
    auto chiudiDomanda = [] {
        QTimer::singleShot(0, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
    };
    for (const char* comando : {"esci", "MenuFile_1"}) {
        SCOPED_TRACE(comando);
        p.Sistema.SistemaModificato = true;
        chiudiDomanda();
        if (std::string(comando) == "esci") EXPECT_FALSE(f.close());
        else f.Esegui(comando);
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(p.Sistema.SistemaModificato);
        EXPECT_EQ(p.Sistema.StatoNumeri[6], NumeroInGioco);
    }
}

TEST(Quintastella, LUscitaConUnSistemaModificatoEAnnullaRestaAperta) {
    Ambiente a;
    Quintastella f(a.p, a.d);
    ASSERT_TRUE(f.Avvia());
    f.show();
    a.c.Scrivi("quv/quv.quv", "colonne");
    a.p.Sistema.SistemaModificato = true;
    a.d.risposte = {RispostaAnnulla};
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(a.p.Sistema.SistemaModificato);
    EXPECT_TRUE(std::filesystem::exists(a.c / "quv/quv.quv"));
    EXPECT_FALSE(std::filesystem::exists(a.c / "nebu/varie.csv"));

    // "Sì" saves, then the program ends.
    int salvataggi = 0;
    f.Servizi.SalvaSistema = [&] {
        ++salvataggi;
        return true;
    };
    a.d.risposte = {RispostaSi};
    EXPECT_TRUE(f.close());
    EXPECT_EQ(salvataggi, 1);
}

TEST(Quintastella, IPopupDiAttivazioneCommutanoLeCondizioniESegnanoIlCambio) {
    Ambiente a;
    Quintastella f(a.p, a.d);
    QMenu* distanza = f.Menu("Distanzai");
    ASSERT_NE(distanza, nullptr);
    EXPECT_FALSE(f.menuBar()->actions().contains(distanza->menuAction()));
    EXPECT_EQ(distanza->title(), "Distanza");

    a.p.Condizioni.StatiDistanza[2][10] = 1;  // "Distanza minima" has values
    a.p.Condizioni.CondAttiva[117] = 1;       // "Distanza massima" in force
    f.PreparaPopupAttivazione("Distanzai");
    QAction* minima = f.Azione("Distanzaa_2");
    QAction* massima = f.Azione("Distanzaa_3");
    EXPECT_TRUE(minima->isEnabled());
    EXPECT_FALSE(massima->isEnabled());
    EXPECT_TRUE(massima->isChecked());

    minima->trigger();
    EXPECT_TRUE(minima->isChecked());
    EXPECT_EQ(a.p.Condizioni.CondAttiva[116], 1);
    EXPECT_EQ(a.p.AttivazioniCambiate, 1);

    // A tick that disagrees with the table changes nothing.
    a.p.AttivazioniCambiate = 0;
    a.p.Condizioni.CondAttiva[116] = 0;
    minima->trigger();
    EXPECT_TRUE(minima->isChecked());
    EXPECT_EQ(a.p.Condizioni.CondAttiva[116], 0);
    EXPECT_EQ(a.p.AttivazioniCambiate, 0);

    // A shared popup takes its base from ParametroComune.
    a.p.ParametroComune = 22;
    a.p.Condizioni.StatiValori[25][1] = 1;
    f.PreparaPopupAttivazione("SeqMiee");
    EXPECT_FALSE(f.Azione("SeqMies_4")->isEnabled());
    f.Azione("SeqMies_3")->trigger();
    EXPECT_EQ(a.p.Condizioni.CondAttiva[25], 1);
    a.p.Condizioni.StatiValori[30][0] = 1;
    f.Azione("SeqMies_12")->trigger();  // "Tutto attivato"
    EXPECT_EQ(a.p.Condizioni.CondAttiva[30], 1);
    EXPECT_EQ(a.p.Condizioni.CondAttiva[31], 0);
}

TEST(Quintastella, LaDisposizioneDellaBarraSiSalvaQuandoLUtenteLaSposta) {
    CartellaProva impostazioni;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(impostazioni.Percorso().string()));
    Ambiente a;
    Quintastella f(a.p, a.d);
    f.show();
    EXPECT_FALSE(QSettings("Barquv", "Marbquv").contains("BarraStrumenti"));
    auto* barra = f.findChild<QToolBar*>("Bar");
    emit barra->topLevelChanged(true);
    EXPECT_FALSE(QSettings("Barquv", "Marbquv").value("BarraStrumenti").toByteArray().isEmpty());
    // Never read back: a new window shows the toolbar as designed, at the top.
    Quintastella nuova(a.p, a.d);
    EXPECT_EQ(nuova.toolBarArea(nuova.findChild<QToolBar*>("Bar")), Qt::TopToolBarArea);
}

namespace {

// A developed system of 2,002 columns (the integral of fourteen numbers), modified
// and not yet saved, whose save writes its columns with the progress window.
void SistemaDaSalvare(Programma& p) {
    SistemaCorrente& s = p.Sistema;
    s.NomeSistema = "prova";
    for (int n = 1; n <= 14; ++n) s.StatoNumeri[n] = NumeroInGioco;
    s.StatoEuroNumeri[1] = s.StatoEuroNumeri[2] = 1;
    const auto colonne = ColonneIntegrali(s.StatoNumeri);
    for (size_t i = 0; i < colonne.size(); ++i)
        std::copy(colonne[i].begin(), colonne[i].end(), s.Colonne.Riga(static_cast<int32_t>(i) + 1));
    s.NumColonneInMemoria = s.NumColonneFinali = s.NumColonneCondizionate = static_cast<int32_t>(colonne.size());
    s.SistemaSviluppato = true;
    s.SistemaModificato = true;
    p.Varie.SalvaColonneConSistema = 1;
}

}  // namespace

// The column writer lets events run: an exit, "Nuovo" or "Esci" asked then
// must neither free nor replace the store it reads.  A plain save makes the
// exit wait for its end; the exit's own save goes on alone.
TEST(Quintastella, DuranteIlSalvataggioNullaLiberaIlSistemaEdEsciAspetta) {
    for (const bool dallUscita : {false, true}) {
        SCOPED_TRACE(dallUscita);
        CartellaProva c;
        Programma p{c.Percorso(), 3000};
        DomandeProva d;
        Quintastella f(p, d);
        ASSERT_TRUE(f.Avvia());
        f.show();
        SistemaDaSalvare(p);
        c.Scrivi("quv/prova.sse", "");  // "Salva" writes a system already on the disk
        int durante = 0;
        QTimer::singleShot(0, [&] {
            ++durante;
            EXPECT_TRUE(p.Sistema.CaricamentoInCorso);
            f.close();                // the close box
            f.Esegui("MenuFile_11");  // "Esci"
            f.Esegui("MenuFile_1");   // "Nuovo"
            EXPECT_EQ(p.Sistema.NomeSistema, "prova");
        });
        d.risposte = {RispostaSi, RispostaSi};
        if (dallUscita) {
            EXPECT_TRUE(f.close());
        } else {
            f.Esegui("MenuFile_4");
            EXPECT_TRUE(f.isVisible());
            QTRY_VERIFY(!f.isVisible());  // the exit asked during the save, after it
        }
        EXPECT_EQ(durante, 1);
        EXPECT_EQ(d.chieste.size(), dallUscita ? 1u : 0u);  // one save question at most
        EXPECT_EQ(RigheProva(c, "quv/prova.cna").size(), 2002u);
        EXPECT_FALSE(p.Sistema.CaricamentoInCorso);
    }
}

// "Sì" at the save question and a save that did not happen: "Nuovo" and the
// exit stop, and the modified system stays.
TEST(Quintastella, UnSalvataggioFallitoFermaNuovoEdEsci) {
    Ambiente a;
    Quintastella f(a.p, a.d);
    ASSERT_TRUE(f.Avvia());
    f.show();
    f.Servizi.SalvaSistema = [] { return false; };
    a.p.Sistema.NomeSistema = "mio";
    a.p.Sistema.StatoNumeri[7] = NumeroInGioco;
    a.p.Sistema.SistemaModificato = true;
    a.d.risposte = {RispostaSi, RispostaSi};
    f.Esegui("MenuFile_1");
    EXPECT_FALSE(f.close());
    EXPECT_EQ(a.d.chieste.size(), 2u);
    EXPECT_EQ(a.p.Sistema.NomeSistema, "mio");
    EXPECT_EQ(a.p.Sistema.StatoNumeri[7], NumeroInGioco);
    EXPECT_TRUE(a.p.Sistema.SistemaModificato);
    EXPECT_TRUE(f.isVisible());
}

// After "Sviluppa Colonne" (menu or toolbar) and the forecast window's
// development (its button, F5) "Condizioni sul sistema" is loaded again to
// show the new result, but not after a stopped run.
TEST(Quintastella, CondizioniSulSistemaRicaricateSoloDopoUnoSviluppoCompleto) {
    for (const bool interrotto : {false, true}) {
        SCOPED_TRACE(interrotto);
        Ambiente a;
        Quintastella f(a.p, a.d);
        ASSERT_TRUE(f.Avvia());
        a.p.Varie.ModoFinestraCondizioni = 1;
        for (int n = 1; n <= 5; ++n) a.p.Sistema.StatoNumeri[n] = NumeroInGioco;
        a.p.Sistema.StatoEuroNumeri[1] = a.p.Sistema.StatoEuroNumeri[2] = 1;
        int ricariche = 0;
        f.Servizi.AvviaSviluppo = [&] {
            a.p.InterrompiSviluppo = interrotto ? 1 : 0;
            return true;
        };
        f.Servizi.RicaricaCondizioniSulSistema = [&] { ++ricariche; };
        f.AggiornaComandi();
        f.Esegui("Condizioni_3");
        f.Esegui("SviluppaLeColonne");
        EXPECT_EQ(ricariche, interrotto ? 0 : 2);
        Pronostico* pronostico = TrovaPronostico(f);
        ASSERT_NE(pronostico, nullptr);
        pronostico->findChild<QPushButton*>("CalcSviluppo_0")->click();
        EXPECT_EQ(ricariche, interrotto ? 0 : 3);
        QTest::keyClick(pronostico->findChild<QWidget*>("MSFlexGrid3"), Qt::Key_F5);
        EXPECT_EQ(ricariche, interrotto ? 0 : 4);
    }
}
