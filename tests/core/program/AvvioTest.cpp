#include <gtest/gtest.h>

#include <cerrno>
#include <deque>

#include "core/app/TestoFile.h"
#include "core/program/AvvioUscita.h"
#include "core/system/EuroNumeri.h"
#include "core/program/Programma.h"
#include "core/program/Azzeramenti.h"
#include "support/AvvioProva.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"

TEST(TabelleFisse, ValoriNoti) {
    TabelleFisse t;
    EXPECT_EQ(t.TabellaIntegrali[4], 1);
    EXPECT_EQ(t.TabellaIntegrali[5], 1);
    EXPECT_EQ(t.TabellaIntegrali[6], 6);
    EXPECT_EQ(t.TabellaIntegrali[7], 21);
    EXPECT_EQ(t.TabellaIntegrali[50], 2118760);
    EXPECT_EQ(t.SigleLivelli[0], "--");
    EXPECT_EQ(t.SigleLivelli[9], "I ");
    EXPECT_EQ(t.SigleLivelli[10], "L ");
    EXPECT_EQ(t.SigleLivelli[21], "AA");
    EXPECT_EQ(t.SigleLivelli[40], "VV");
    EXPECT_EQ(t.TabellaPari[0], 1);
    EXPECT_EQ(t.TabellaPari[49], 0);
    EXPECT_EQ(t.TabellaPari[50], 1);
    EXPECT_EQ(t.NomiQuadri[1], "A");
    EXPECT_EQ(t.NomiQuadri[20], "T");
}

TEST(Avvio, CapacitaRidottaADogniFallimento) {
    std::vector<int32_t> provate;
    auto sempreNo = [&](int32_t m) { provate.push_back(m); return false; };
    EXPECT_EQ(AllocaConRiduzione(2'120'000, sempreNo), 20'000);
    EXPECT_EQ(provate, (std::vector<int32_t>{2'120'000, 1'120'000, 120'000, 20'000}));

    CartellaProva c;
    Programma p(c.Percorso());
    EXPECT_FALSE(AvviaProgramma(p, [](int32_t m) { return m < 2'000'000; }));
    EXPECT_FALSE(std::filesystem::exists(c / "nebu/varie.csv"));  // nothing written
}

TEST(Avvio, NomePredefinitoPrendeIlPrimoBuco) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    CeilFileSi(p);
    EXPECT_EQ(p.Sistema.NomeSistema, "quv0");
    for (const char* n : {"quv/quv0.sse", "quv/quv1.sse", "quv/quv3.sse"}) c.Scrivi(n, "");
    CeilFileSi(p);
    EXPECT_EQ(p.Sistema.NomeSistema, "quv2");
}

TEST(Avvio, FileTemporaneiEliminatiAllAvvio) {
    CartellaProva c;
    c.Scrivi("~EMF1.TMP", "x");
    c.Scrivi("~archivio.cna.nuovo", "x");
    c.Scrivi("a~b.txt", "x");
    Programma p(c.Percorso(), 100);
    ASSERT_TRUE(AvviaProgramma(p));
    // Only what the program wrote aside goes; a "~" file of anyone else stays.
    EXPECT_FALSE(std::filesystem::exists(c / "~archivio.cna.nuovo"));
    EXPECT_TRUE(std::filesystem::exists(c / "~EMF1.TMP"));
    EXPECT_TRUE(std::filesystem::exists(c / "a~b.txt"));
    EXPECT_EQ(p.Sistema.Colonne.MaxColonne(), 100);
    EXPECT_EQ(CapitoloPrincipale(p), "Programma del Quintastella   ...Nome sistema = quv0.cna");
}

// A program folder in which no file can be made is found at start-up; its
// notice names the folder and the reason, and reports a failure.
TEST(Avvio, CartellaNonScrivibileTrovataAllAvvio) {
    CartellaProva c;
    Programma scrivibile(c.Percorso(), 100);
    ASSERT_TRUE(AvviaProgramma(scrivibile));
    EXPECT_EQ(scrivibile.CartellaNonScrivibile, 0);
    for (const auto& voce : std::filesystem::directory_iterator(c.Percorso()))
        EXPECT_NE(voce.path().filename().string()[0], '~') << voce.path();

    // Under a regular file the folder cannot be made, whoever runs the program.
    c.Scrivi("file", "x");
    Programma sola(c / "file/dati", 100);
    ASSERT_TRUE(AvviaProgramma(sola));
    EXPECT_EQ(sola.CartellaNonScrivibile, ENOTDIR);
    const Messaggio m = MessaggioCartellaNonScrivibile(sola.Cartella, EACCES);
    EXPECT_EQ(m.Modo, ModoAvvisoOk);
    EXPECT_TRUE(m.Errore);
    EXPECT_EQ(m.Titolo, "Cartella dei dati non scrivibile:");
    EXPECT_EQ(m.Righe, (std::array<std::string, 4>{"Impossibile scrivere nella cartella dei dati",
                                                   (c / "file/dati").string() + ":", "permesso negato.",
                                                   "Nulla potrà esservi salvato, né si potrà sviluppare un sistema."}));
}

// Below the program folder only the program's own files written aside go
// (a new file never confirmed); a user's file or folder whose name merely
// begins with "~" stays.
TEST(Avvio, ProvvisoriDelleSottocartelleEliminatiAllAvvio) {
    struct Caso {
        const char* file;
        bool resta;
    };
    const Caso casi[] = {
        {"quv/~prova.cna.nuovo", false},
        {"nebu/~varie.csv.nuovo", false},
        {"immagini/Natale/~cartac.txt.nuovo", false},
        {"nebu/~mie note.txt", true},
        // A folder the user made, and a category's pictures: not the program's.
        {"giocate/vecchie/~a.txt.nuovo", true},
        {"stampe/2024/~conti.ods.vecchio", true},
        {"immagini/Natale/~foto.nuovo", true},
        {"immagini/Natale/~foto.jpg.vecchio", true},
        {"quv/~prova", true},
        {"immagini/~foto.nuovo.png", true},
        {"quv/~note.insieme", true},
        {"quv/~.nuovo", true},
        // The program's own folders: only what has the form of a file it
        // writes there is its own.
        {"quv/~foto.nuovo", true},
        {"quv/~conti.ods.vecchio", true},
        {"andor/~foto.jpg.nuovo", true},
        {"giocate/~c123.cna.nuovo", false},
        {"andor/~nomecruc.s2k.nuovo", false},
        {"piramide/~cedolag.txt.vecchio", false},
        {"quv/~~prova.sse.insieme.nuovo", false},
        {"quv/~prova.scrittura", false},
        // The program folder itself follows the same rule: a user's "~"
        // file stays, the program's own files aside go, none comes back.
        {"~conti.ods.vecchio", true},
        {"~appunti.txt", true},
        {"~foto.nuovo", true},
        {"~note.txt.nuovo", false},
        {"~prova.scrittura", false},
    };
    CartellaProva c;
    for (const Caso& caso : casi) c.Scrivi(caso.file, "x");
    c.Scrivi("piramide/cedolag.txt", "x");
    c.Scrivi("quv/~cartella.nuovo/dentro.txt", "x");
    Programma p(c.Percorso(), 100);
    ASSERT_TRUE(AvviaProgramma(p));
    for (const Caso& caso : casi) EXPECT_EQ(std::filesystem::exists(c / caso.file), caso.resta) << caso.file;
    EXPECT_TRUE(std::filesystem::exists(c / "quv/~cartella.nuovo/dentro.txt"));
    for (const char* nonTornato : {"quv/conti.ods", "conti.ods"})
        EXPECT_FALSE(std::filesystem::exists(c / nonTornato)) << nonTornato;
    EXPECT_EQ(c.Leggi("piramide/cedolag.txt"), "x");
}

// A journal that does not read as the program's (a count whose product with
// the lines per entry wraps around, a count beyond the lines, no end) stops
// no start: it is left as it is and named once in the start's notice.
TEST(Avvio, GiornaleDanneggiatoNonFermaLAvvio) {
    const std::string giornali[] = {
        "insieme 1\r\n6148914691236517206\r\na\r\n~a.nuovo\r\nfine\r\n",
        "insieme 1\r\n12297829382473034411\r\na\r\nfine\r\n",
        "insieme 1\r\n2\r\nprova.sse\r\n~prova.sse.nuovo\r\n0 1 2\r\nfine\r\n",
        "insieme 1\r\n1\r\nprova.sse\r\n~prova.sse.nuovo\r\n0 1 2\r\n",
    };
    for (const std::string& giornale : giornali) {
        CartellaProva c;
        c.Scrivi("quv/~a.sse.insieme", giornale);
        c.Scrivi("quv/prova.sse", "vecchio");
        Programma p(c.Percorso(), 100);
        ASSERT_TRUE(AvviaProgramma(p)) << giornale;
        EXPECT_EQ(p.FileNonLettiAllAvvio, std::vector<std::string>{"quv/~a.sse.insieme"}) << giornale;
        EXPECT_EQ(c.Leggi("quv/~a.sse.insieme"), giornale);
        EXPECT_EQ(c.Leggi("quv/prova.sse"), "vecchio");
        Messaggio m;
        ASSERT_TRUE(MessaggioFileNonLetti(p.FileNonLettiAllAvvio, m));
        EXPECT_TRUE(m.Errore);
        EXPECT_EQ(m.Titolo, "File non letto:");
        EXPECT_EQ(m.Righe[1], "quv/~a.sse.insieme");
    }
    Messaggio m;
    EXPECT_FALSE(MessaggioFileNonLetti({}, m));
    ASSERT_TRUE(MessaggioFileNonLetti({"quv/~a.sse.insieme", "nebu/varie.csv", "quv/~a.sse.insieme"}, m));
    EXPECT_EQ(m.Titolo, "File non letti:");
    EXPECT_EQ(m.Righe[1], "quv/~a.sse.insieme, nebu/varie.csv");
}

TEST(Avvio, DomandaDiSalvataggio) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    p.Sistema.NomeSistema = "prova";
    DomandeProva d;
    int salvati = 0;
    auto salva = [&] {
        ++salvati;
        return true;
    };

    EXPECT_FALSE(SalvareIlFile(p, d, salva));  // not modified: nothing asked
    EXPECT_TRUE(d.chieste.empty());

    c.Scrivi("quv/quv.quv", "x");
    p.Sistema.SistemaModificato = true;
    d.risposte = {RispostaAnnulla};
    EXPECT_TRUE(SalvareIlFile(p, d, salva));
    EXPECT_TRUE(p.Sistema.SistemaModificato);
    EXPECT_EQ(d.chieste.back().Righe[2], "Salvare il sistema?  prova.cna");
    EXPECT_EQ(d.chieste.back().Titolo, "Nome sistema = prova.cna");

    d.risposte = {RispostaNo};
    int risposta = 0;
    EXPECT_FALSE(SalvareIlFile(p, d, salva, /*sistemaSostituito=*/false, &risposta));
    EXPECT_EQ(risposta, RispostaNo);  // the caller can mark the system modified again if it keeps it
    EXPECT_TRUE(std::filesystem::exists(c / "quv/quv.quv"));  // the system is kept: so is its overflow
    p.Sistema.SistemaModificato = true;
    d.risposte = {RispostaNo};
    EXPECT_FALSE(SalvareIlFile(p, d, salva));
    EXPECT_FALSE(std::filesystem::exists(c / "quv/quv.quv"));
    EXPECT_FALSE(p.Sistema.SistemaModificato);

    p.Sistema.SistemaModificato = true;
    d.risposte = {RispostaSi};
    EXPECT_FALSE(ChiediSalvataggio(p, d, salva));
    EXPECT_EQ(salvati, 1);
    d.risposte = {ModoAvvisoSiNoAnnulla};  // closed by its close box: "Annulla"
    EXPECT_TRUE(ChiediSalvataggio(p, d, salva));
    EXPECT_TRUE(p.Sistema.SistemaModificato);

    // "Sì" and a save that failed: the caller stops, nothing is lost.
    auto fallisce = [&] { return false; };
    c.Scrivi("quv/quv.quv", "x");
    d.risposte = {RispostaSi};
    EXPECT_TRUE(SalvareIlFile(p, d, fallisce));
    EXPECT_TRUE(p.Sistema.SistemaModificato);
    EXPECT_TRUE(std::filesystem::exists(c / "quv/quv.quv"));
    d.risposte = {RispostaSi};
    EXPECT_TRUE(ChiediSalvataggio(p, d, fallisce));
    EXPECT_TRUE(p.Sistema.SistemaModificato);
}

TEST(Avvio, SostituzioneChiedeSoloSeIlFileEsiste) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    p.Sistema.NomeSistema = "nuovo";
    DomandeProva d;
    EXPECT_TRUE(ConfermaSostituzione(p, d));
    EXPECT_TRUE(d.chieste.empty());
    c.Scrivi("quv/nuovo.sse", "");
    d.risposte = {RispostaNo};
    EXPECT_FALSE(ConfermaSostituzione(p, d));
    EXPECT_EQ(d.chieste.back().Righe[1], "File già esistente  = nuovo.cna");
}

TEST(Azzeramenti, SistemaNuovoTieneEuroNumeriENome) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    ASSERT_TRUE(AvviaProgramma(p));
    SistemaCorrente& s = p.Sistema;
    s.StatoEuroNumeri[3] = 1;
    s.NomeSistema = "mio";
    s.DescrizioneSistema = "Sistema Integrale";
    s.StatoNumeri[7] = NumeroCapogioco;
    s.NumeroQuote = 4;
    s.TipoSviluppo = SviluppoGaranzia3;
    s.NumColonneInMemoria = 3;
    s.NumColonneRappresentate = 9;
    s.Colonne(1, 1) = 7;
    s.SistemaModificato = true;
    s.SistemaSviluppato = true;
    p.Condizioni.CondAttiva[12] = 1;
    p.Condizioni.PuntiUgualiMax[2] = 3;

    AzzeraSviluppo(p);
    EXPECT_EQ(s.NumColonneInMemoria, 0);
    EXPECT_EQ(s.NumColonneRappresentate, 9);
    EXPECT_TRUE(s.SistemaModificato);
    EXPECT_FALSE(s.SistemaSviluppato);
    EXPECT_EQ(s.Colonne(1, 1), 0);

    AzzeraSistema(p);
    EXPECT_EQ(s.StatoEuroNumeri[3], 1);
    EXPECT_EQ(s.NomeSistema, "mio");
    EXPECT_EQ(s.DescrizioneSistema, "");  // no type text of the old system
    EXPECT_EQ(s.StatoNumeri[7], NumeroEscluso);
    EXPECT_EQ(s.NumeroQuote, 0);
    EXPECT_EQ(s.TipoSviluppo, SviluppoIntegrale);
    EXPECT_EQ(s.NumColonneRappresentate, 0);
    EXPECT_FALSE(s.SistemaModificato);
    EXPECT_EQ(p.Condizioni.CondAttiva[12], 0);
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(p.Condizioni.PuntiUgualiMax[k], UgualiSenzaLimite);
        EXPECT_EQ(p.Condizioni.ConsecutiviUgualiMax[k], UgualiSenzaLimite);
    }
    EXPECT_EQ(p.Condizioni.SchemiSequele[4][0], 0);
    EXPECT_EQ(p.Condizioni.SchemiSequele[4][5], 3);
    EXPECT_EQ(p.Condizioni.SchemiPariDispari[11][1], 2);
}

// The shipped files come in as every file of the program: a copy that fails
// half-way (a disk that takes nothing) leaves no half file that would later
// pass for the user's, and a link the user left at a name is never written
// through.
TEST(Avvio, LaCopiaDeiFileSpeditiNonLasciaMezziFile) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP();
    CartellaProva spediti, c;
    spediti.Scrivi("nebu/varie.csv", std::string(70'000, 'v'));
    spediti.Scrivi("midi/musica.mid", "MThd");
    Sostituzione::ApriPerProva = [](const std::filesystem::path&) -> std::FILE* {
        return std::fopen("/dev/full", "wb");
    };
    CopiaFileMancanti(spediti.Percorso(), c.Percorso());
    Sostituzione::ApriPerProva = nullptr;
    for (const auto& f : std::filesystem::recursive_directory_iterator(c.Percorso()))
        EXPECT_TRUE(f.is_directory()) << f.path();

    std::filesystem::create_symlink(c / "altrove.mid", c / "midi/musica.mid");
    CopiaFileMancanti(spediti.Percorso(), c.Percorso());
    EXPECT_EQ(c.Leggi("nebu/varie.csv"), std::string(70'000, 'v'));
    EXPECT_TRUE(std::filesystem::is_symlink(c / "midi/musica.mid"));
    EXPECT_FALSE(std::filesystem::exists(c / "altrove.mid"));
}

// A first start whose copy of the sample master failed (a full disk) copies
// no sample working archive either, which would mark the folder used: the
// next start is still a first one and brings both in.
TEST(Avvio, IlCampioneInGiocoArrivaSoloDopoIlMaster) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP();
    CartellaProva spediti, c;
    spediti.Scrivi("nebu/archivio.cna", "master");
    spediti.Scrivi("nebu/archivio2.cna", "in gioco");
    Sostituzione::ApriPerProva = [](const std::filesystem::path& f) -> std::FILE* {
        return f.filename() == "~archivio.cna.nuovo" ? std::fopen("/dev/full", "wb") : nullptr;
    };
    CopiaFileMancanti(spediti.Percorso(), c.Percorso());
    Sostituzione::ApriPerProva = nullptr;
    EXPECT_FALSE(std::filesystem::exists(c / "nebu/archivio.cna"));
    EXPECT_FALSE(std::filesystem::exists(c / "nebu/archivio2.cna"));
    CopiaFileMancanti(spediti.Percorso(), c.Percorso());
    EXPECT_EQ(c.Leggi("nebu/archivio.cna"), "master");
    EXPECT_EQ(c.Leggi("nebu/archivio2.cna"), "in gioco");
}

// A folder of the program that leads nowhere (a link to a disk not
// connected) or that stands empty on a used data folder (a disk not mounted
// at its link, or at the folder itself) is told at start before anything is
// copied into it, naming the folder and where it leads: a link to nothing
// gets nothing, at start or at the exit, which does not fail on it; an empty
// folder gets the shipped files only when the user answers "Sì", and never the
// sample archive, which would put the sample's draws in play on a used folder.
TEST(Avvio, UnaCartellaCheNonPortaANullaODisabitataVieneDetta) {
    namespace fs = std::filesystem;
    CartellaProva spediti;
    spediti.Scrivi("nebu/archivio.cna",
                   "05-12-23-34-450102"
                   "01-01-2020   0   12.345.678,90\r\n");
    spediti.Scrivi("nebu/archivio2.cna",
                   "05-12-23-34-450102"
                   "01-01-2020\r\n");
    spediti.Scrivi("nebu/nomir.rid", "nomi\r\n");
    spediti.Scrivi("ridotti/O3N22F0G35V01.cna", "01 02 03 04 05 \r\n");
    enum class Stato { SenzaDestinazione, PuntoDiMontaggio, Vuota };
    struct Caso {
        const char* cartella;
        Stato stato;
        int risposta;         // to the question of an empty folder
        const char* copiato;  // a shipped file then found in the folder, or nullptr
    };
    const Caso casi[] = {
        {"nebu", Stato::SenzaDestinazione, 0, nullptr},
        {"quv", Stato::SenzaDestinazione, 0, nullptr},
        {"ridotti", Stato::SenzaDestinazione, 0, nullptr},
        {"nebu", Stato::PuntoDiMontaggio, RispostaNo, nullptr},
        {"nebu", Stato::PuntoDiMontaggio, RispostaAnnulla, nullptr},
        {"nebu", Stato::PuntoDiMontaggio, RispostaSi, "nomir.rid"},
        {"ridotti", Stato::PuntoDiMontaggio, RispostaSi, "O3N22F0G35V01.cna"},
        {"nebu", Stato::Vuota, RispostaNo, nullptr},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.cartella) + " " + std::to_string(static_cast<int>(caso.stato)) + " " +
                     std::to_string(caso.risposta));
        CartellaProva c, disco;
        {
            Programma p(c.Percorso(), 100);
            AvviaComeIlProgramma(p, spediti.Percorso());
            ASSERT_EQ(p.Archivio.ConcorsiInGioco, 1);
        }
        c.Scrivi("quv/mio.sse", "sistema");  // the user's own
        const fs::path cartella = c / caso.cartella;
        const fs::path destinazione = disco / caso.cartella;
        fs::remove_all(cartella);
        fs::remove_all(destinazione);
        if (caso.stato == Stato::Vuota) {
            fs::create_directory(cartella);
        } else {
            if (caso.stato == Stato::PuntoDiMontaggio) fs::create_directory(destinazione);
            fs::create_symlink(destinazione, cartella);
        }
        const fs::path vista = caso.stato == Stato::Vuota ? cartella : destinazione;

        Programma p(c.Percorso(), 100);
        DomandeProva d;
        if (caso.risposta != 0) d.risposte.push_back(caso.risposta);
        AvviaComeIlProgramma(p, spediti.Percorso(), d);
        const std::vector<Messaggio> avvisi = MessaggiCartelleAllAvvio(p.CartellaDati);
        if (caso.stato == Stato::SenzaDestinazione) {
            EXPECT_TRUE(d.chieste.empty());
            ASSERT_EQ(avvisi.size(), 1u);
            EXPECT_EQ(avvisi[0].Titolo, "Cartella dei dati non trovata:");
            EXPECT_EQ(avvisi[0].Righe[0], "La cartella " + std::string(caso.cartella) + " è collegata a");
            EXPECT_EQ(avvisi[0].Righe[1], destinazione.string() + ", che non c'è.");
            EXPECT_TRUE(avvisi[0].Errore);
            EXPECT_EQ(ChiudiProgramma(p), "");
            EXPECT_FALSE(fs::exists(destinazione));
            continue;
        }
        EXPECT_TRUE(avvisi.empty());
        ASSERT_EQ(d.chieste.size(), 1u);
        const Messaggio& m = d.chieste[0];
        EXPECT_EQ(m.Titolo, "Cartella dei dati vuota:");
        if (caso.stato == Stato::Vuota) {
            EXPECT_EQ(m.Righe[0], "La cartella nebu è vuota, ma la cartella dei dati è già stata usata.");
        } else {
            EXPECT_EQ(m.Righe[0], "La cartella " + std::string(caso.cartella) + " è vuota ed è collegata a");
            EXPECT_EQ(m.Righe[1], destinazione.string() + ".");
        }
        EXPECT_NE(std::find(m.Righe.begin(), m.Righe.end(), "Copiarvi i file forniti col programma?"), m.Righe.end());
        EXPECT_TRUE(m.FuocoSulRifiuto);
        if (!caso.copiato) {
            EXPECT_TRUE(fs::is_empty(vista));
        } else {
            EXPECT_TRUE(fs::exists(vista / caso.copiato));
            // Never the sample: the draws in play are not the sample's.
            EXPECT_FALSE(fs::exists(vista / "archivio.cna"));
            EXPECT_FALSE(fs::exists(vista / "archivio2.cna"));
        }
        if (std::string(caso.cartella) == "nebu") {
            EXPECT_EQ(p.Archivio.ConcorsiInGioco, 0);
            EXPECT_TRUE(p.AvvioArchivio.MasterMancante);
        }
        EXPECT_EQ(c.Leggi("quv/mio.sse"), "sistema");
    }
}
