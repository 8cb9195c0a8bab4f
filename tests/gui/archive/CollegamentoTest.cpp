/*
 * Drives the archive download window against a local test server and checks the file of winning
 * draws byte for byte afterwards. Each case builds its own data folder with a 2000-draw master and
 * a site address, chooses what the server answers, then starts the download by button or by direct
 * call. Outcomes are read from the status label, the recorded message boxes and the files left on
 * disk. A successful download is merged on close, which then opens another window, so a handler
 * for that window must be armed before closing.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/program/Programma.h"
#include "core/archive/AggiornamentoArchivio.h"
#include "core/archive/FileArchivio.h"
#include "gui/program/Quintastella.h"
#include "gui/archive/Collegamento.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"
#include "support/ServerProva.h"
#include "support/SupportoArchivio.h"

namespace fs = std::filesystem;

namespace {

// The server's archive text: draws da..a (1-based, inclusive) of the made-up archive.
QByteArray Testo(int da, int a) {
    std::vector<std::string> r;
    // RigaMasterNumero counts from 0 while draws count from 1, so draw 1971 is row 1970.
    for (int i = da; i <= a; ++i) r.push_back(RigaMasterNumero(i - 1));
    return QByteArray::fromStdString(FileDaRighe(r));
}

// A complete setting for one case. Members are built in declaration order: the folder must precede
// the program that receives its path, and the files are written only after both exist.
struct Ambiente {
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    DomandeProva d;
    // Text given to the server at construction; its third line is what TextInf is expected to show
    // after a download.
    ServerProva server{"100\r\n1\r\nNuove estrazioni\r\n"};
    std::string master = FileDaRighe(ArchivioProva(2000));
    explicit Ambiente(bool conSito = true) {
        c.Scrivi(FileArchivioColonneVincenti, master);
        c.Scrivi(FileArchivioInGioco, FileDaRighe({ArchivioProva(1)[0].substr(0, 28)}));
        // Without this file the window has no address to download from, the state the false
        // argument sets up.
        if (conSito) c.Scrivi("nebu/sito.txt", server.Sito() + "\r\n");
    }
    void Archivio(QByteArray testo) { server.Pagina("/archivi/prelquint2/archivio.txt", std::move(testo)); }
    QString Stato(Collegamento& f) { return f.findChild<QLabel*>("Label2")->text(); }
};

}  // namespace

TEST(Collegamento, UnioneDalMenuEApreLaRicerca) {
    Ambiente a;
    a.Archivio(Testo(1971, 2010));
    Quintastella principale(a.p, a.d);
    QString ricerca;
    // Armed before the menu command, because the command shows a modal window and the checks must
    // run while it is open.
    QuandoModale([&](QWidget* w) {
        auto* f = qobject_cast<Collegamento*>(w);
        ASSERT_NE(f, nullptr);
        QTest::mouseClick(f->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        EXPECT_EQ(a.Stato(*f), "Archivio scaricato regolarmente.");
        EXPECT_EQ(f->findChild<QLabel*>("TextInf")->text(), "Nuove estrazioni");
        EXPECT_TRUE(fs::exists(a.c / FileArchivioScaricato));
        // The master is touched only when the window closes.
        EXPECT_EQ(a.c.Leggi(FileArchivioColonneVincenti), a.master);
        // Closing leads straight to the next modal window, so its handler is armed first; it
        // records the name and closes that window, letting the outer calls return.
        QuandoModale([&](QWidget* r) {
            ricerca = r->objectName();
            r->close();
        });
        f->close();
    });
    principale.Esegui("MenuArchivio_2");
    EXPECT_EQ(ricerca, "Ricerca");
    // The master holds draws 1 to 2000 and the download 1971 to 2010. The 30 draws they share must
    // appear once: 1970 rows plus 40 give 2010.
    std::vector<std::string> attese = ArchivioProva(1970);
    for (int i = 1971; i <= 2010; ++i) attese.push_back(RigaMasterNumero(i - 1));
    EXPECT_EQ(a.c.Leggi(FileArchivioColonneVincenti), FileDaRighe(attese));
    EXPECT_FALSE(fs::exists(a.c / FileArchivioScaricato));
    EXPECT_FALSE(fs::exists(a.c / FileVersioneScaricata));
    EXPECT_TRUE(a.d.chieste.empty());
}

TEST(Collegamento, TestiRifiutatiLascianoIlMaster) {
    struct Caso {
        const char* nome;
        QByteArray testo;
        std::string titolo;
    };
    std::string danneggiato = Testo(1971, 2010).toStdString();
    // Overwrites the first two characters after the first line break, so one row is damaged while
    // the text keeps its length.
    danneggiato.replace(danneggiato.find("\r\n") + 2, 2, "xx");
    // The first text ends at draw 2000, which the master already has, so it brings nothing new.
    // The second starts at 2001 and lacks draw 2000, so nothing ties it to the master. The last
    // exceeds the size limit by 10 bytes.
    const Caso casi[] = {
        {"stessa ultima estrazione", Testo(1971, 2000), "Aggiornamento non disponibile."},
        {"ultima estrazione assente", Testo(2001, 2010), "Aggiornamento archivio rifiutato:"},
        {"riga danneggiata", QByteArray::fromStdString(danneggiato), "Aggiornamento archivio rifiutato:"},
        {"risposta troppo lunga", QByteArray(int(MassimoTestoScaricato) + 10, '1'), "Aggiornamento archivio fallito."},
    };
    for (const Caso& caso : casi) {
        Ambiente a;
        a.Archivio(caso.testo);
        Collegamento f(a.p, a.d);
        ASSERT_TRUE(f.Aperta());
        f.show();
        f.Scarica();
        ASSERT_FALSE(a.d.chieste.empty()) << caso.nome;
        EXPECT_EQ(a.d.chieste.back().Titolo, caso.titolo) << caso.nome;
        EXPECT_NE(a.Stato(f).toStdString().find("Archivio non scaricato."), std::string::npos) << caso.nome;
        // Only a refused text is required to give a reason on the box's second line.
        if (caso.titolo == "Aggiornamento archivio rifiutato:") { EXPECT_FALSE(a.d.chieste.back().Righe[1].empty()); }
        f.close();
        EXPECT_EQ(a.c.Leggi(FileArchivioColonneVincenti), a.master) << caso.nome;
        EXPECT_EQ(a.d.chieste.back().Titolo, caso.titolo) << caso.nome;  // no search settings opened
    }
}

// A site that refuses or answers 404: one box per failure, naming the address
// tried and the cause in words; the version check only when it was asked for.
TEST(Collegamento, SitoIrraggiungibileONonImpostato) {
    const PortaRifiutata chiusa;
    ASSERT_NE(chiusa.Porta(), 0);
    const std::string rifiuta = chiusa.Sito();
    ServerProva assente{"Pagina non trovata", "404 Not Found"};
    // With the version check on, two boxes are expected in this order: a failed check does not
    // stop the archive download from being tried.
    struct Caso {
        std::string sito;
        bool versione;
        std::vector<std::string> titoli;
        std::string causa;
    } casi[] = {
        {rifiuta, false, {"Aggiornamento archivio fallito."}, "Causa: connessione rifiutata"},
        {rifiuta, true, {"Aggiornamento fallito", "Aggiornamento archivio fallito."}, "Causa: connessione rifiutata"},
        {assente.Sito(), false, {"Aggiornamento archivio fallito."}, "Causa: risposta HTTP 404 Not Found."},
    };
    for (const Caso& k : casi) {
        Ambiente a;
        // Replaces the address Ambiente wrote, before the window is built.
        a.c.Scrivi("nebu/sito.txt", k.sito + "\r\n");
        Collegamento f(a.p, a.d);
        f.show();
        if (k.versione) f.findChild<QCheckBox*>("CheckMarb_1")->setChecked(true);
        f.Scarica();
        // Must stop the test on a mismatch, since the loop below indexes the boxes by the expected
        // titles.
        ASSERT_EQ(a.d.chieste.size(), k.titoli.size()) << k.sito;
        for (size_t i = 0; i < k.titoli.size(); ++i) {
            const Messaggio& m = a.d.chieste[i];
            EXPECT_EQ(m.Titolo, k.titoli[i]);
            // rfind with position 0 compared to 0 tests for a prefix, so the rest of the address
            // is left free.
            EXPECT_EQ(m.Righe[1].rfind("Indirizzo: " + k.sito + "/archivi/prelquint2/", 0), 0u) << m.Righe[1];
            EXPECT_EQ(m.Righe[2].rfind(k.causa, 0), 0u) << m.Righe[2];
            EXPECT_EQ(m.Righe[3].rfind("Errore N°= ", 0), 0u) << m.Righe[3];
        }
        f.close();
        EXPECT_EQ(a.c.Leggi(FileArchivioColonneVincenti), a.master);
    }
    // No site: the window says where the address goes, and "Home Page" is off.
    Ambiente senza(false);
    Collegamento g(senza.p, senza.d);
    g.show();
    EXPECT_FALSE(g.findChild<QPushButton*>("Command2")->isEnabled());
    const std::string stato = senza.Stato(g).toStdString();
    EXPECT_NE(stato.find("nessun sito da cui scaricare è impostato."), std::string::npos) << stato;
    EXPECT_NE(stato.find("prima riga del file nebu\\sito.txt della cartella dei dati"), std::string::npos) << stato;
    // The message must also give the real folder on disk, not just the relative file name.
    EXPECT_NE(stato.find((senza.c / "nebu").string()), std::string::npos) << stato;
    QWidget* home = g.findChild<QWidget*>("Label3");
    EXPECT_FALSE(home->isEnabled());
    EXPECT_NE(home->toolTip().indexOf("nebu\\sito.txt"), -1);
}

TEST(Collegamento, NessunaChiusuraDuranteloScaricamento) {
    Ambiente a;
    a.Archivio(Testo(1971, 2010));
    a.server.Ritardo(300);
    Collegamento f(a.p, a.d);
    f.show();
    // Starts as true so that the test also fails if the timer never fires.
    bool chiusa = true;
    // The server's delay keeps Scarica waiting; the timer fires inside that wait and tries to
    // close the window.
    QTimer::singleShot(100, &f, [&] {
        EXPECT_TRUE(f.InCorso());
        chiusa = f.close();
    });
    f.Scarica();
    EXPECT_FALSE(chiusa);
    EXPECT_TRUE(f.isVisible());
    // The refused close did not interrupt the download, which still ended with a merged archive.
    EXPECT_EQ(f.StatoAggiornamento(), AggiornamentoUnito);
    QuandoModale([](QWidget* r) { r->close(); });
    EXPECT_TRUE(f.close());
}

TEST(Collegamento, ArchivioSenzaUltimaEstrazioneNonSiApre) {
    Ambiente a;
    // Empties the master after the setup, leaving no last draw to join a download to; one message
    // is expected and the file must stay empty.
    a.c.Scrivi(FileArchivioColonneVincenti, "");
    ApriCollegamento(a.p, a.d, nullptr);
    ASSERT_EQ(a.d.chieste.size(), 1u);
    EXPECT_EQ(a.d.chieste[0].Righe[0], "Troppe colonne mancanti in Archivio");
    EXPECT_EQ(a.c.Leggi(FileArchivioColonneVincenti), "");
}
