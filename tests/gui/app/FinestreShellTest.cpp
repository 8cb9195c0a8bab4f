/*
 * Drives the shell's windows, dialogs and sounds as a user would, and checks the widgets, the
 * program object and the files left in the data folder. Tests that need a program build their own
 * Ambiente, so no setting or file passes from one to another; the tile and sound tests need none.
 * A modal dialog blocks the call that opens it, so its answer is queued on a zero timer before
 * that call. The update tests put a site address in nebu/sito.txt, run Controlla() and then read
 * the labels, the recorded messages and the fetched file.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"
#include "gui/app/CollegamentoAgg.h"
#include "gui/app/Dialoghi.h"
#include "gui/app/FineApri.h"
#include "gui/app/Forum.h"
#include "gui/program/Quintastella.h"
#include "gui/program/Sfondo.h"
#include "gui/app/Suoni.h"
#include "support/CartellaProva.h"
#include "support/ServerProva.h"

namespace {

// Takes the user's place: each message is kept in order and answered No, so a test can check the
// wording and also that nothing was asked.
struct Registro : Domande {
    std::vector<Messaggio> visti;
    int Avviso(const Messaggio& m) override {
        visti.push_back(m);
        return RispostaNo;
    }
};

// Cancels the modal dialog that is open (the file dialog of a test).
void ChiudiDialogoModale() {
    // qobject_cast gives null both when no modal widget is open and when the open one is not a
    // dialog; nothing is rejected then.
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
}

// The order of the members matters: p is built from the path of c, so c comes first and is
// destroyed after p. The 100 is the version the tests compare with: Forum shows it as 1.0.0, a
// site offering 100 has no update and one offering 101 has.
struct Ambiente {
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    Registro d;
};

// Label2 holds the outcome of the check. It is found by object name, so renaming it in the window
// breaks these tests.
QString Stato(CollegamentoAgg& f) { return f.findChild<QLabel*>("Label2")->text(); }

}  // namespace

// Cancelling takes two steps. The button only records the request; the writer learns of it when
// its next progress call returns false, and the window stays open until Termina() says the writer
// has stopped.
TEST(FineApri, AnnullaFermaIlTrasferimentoESoloAllaFineLaFinestraSiChiude) {
    Ambiente a;
    Quintastella principale(a.p, a.d);
    principale.show();
    FineApri f(principale);
    f.Inizia("quv3", 4000);
    EXPECT_EQ(f.windowTitle(), "Carica sistema = quv3.cna");
    EXPECT_EQ(f.findChild<QLabel*>("LabCarSal_0")->text(), "Salvataggio sistema \nquv3\n ATTENDI");
    EXPECT_EQ(f.findChild<QLabel*>("LabCarSal_1")->text(), "4000");
    EXPECT_TRUE(a.p.Sistema.CaricamentoInCorso);
    // This is the function the writer calls with the amount done and the total. True means go on,
    // and the amount done appears in LabCarSal_2.
    const Avanzamento avanza = f.Avanzamento();
    EXPECT_TRUE(avanza(1000, 4000));
    EXPECT_EQ(f.findChild<QLabel*>("LabCarSal_2")->text(), "1000");

    QTest::mouseClick(f.findChild<QPushButton*>("CommAnn"), Qt::LeftButton);
    // The writer has not seen the cancel yet: the window will not close.
    EXPECT_FALSE(f.parentWidget()->close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(avanza(2000, 4000));
    f.Termina();
    EXPECT_FALSE(a.p.Sistema.CaricamentoInCorso);
    EXPECT_FALSE(f.isVisible());
}

// ParametroComune decides whether the box may close: with 12345 in it close() is refused, and once
// it is back to 0 the same call succeeds.
TEST(Forum, VersioneERifiutoDiChiudereMentreFaDaAttesa) {
    Ambiente a;
    Forum f(a.p, nullptr);
    EXPECT_EQ(f.windowTitle(), "Informazioni su  QUV-Quintastella");
    EXPECT_EQ(f.findChild<QLabel*>("lblVersion")->text(), "Versione 1.0.0");
    EXPECT_EQ(f.findChild<QLabel*>("lblTitle")->text(), "QUV-Quintastella");
    // No site address set: no caption ends in a colon with nothing after it.
    EXPECT_FALSE(f.findChild<QLabel*>("lblDescription")->text().trimmed().endsWith(':'));
    f.show();
    EXPECT_EQ(f.height(), Forum::AltezzaCliente);
    EXPECT_FALSE(f.findChild<QWidget*>("ComAttesa")->geometry().intersects(f.rect()));
    EXPECT_FALSE(f.findChild<QWidget*>("ComAttesa")->isVisible());  // not a widget hanging below the box
    a.p.ParametroComune = 12345;
    f.ComeAttesa();
    // Before ComeAttesa() the widget lay outside the box; now its bottom edge must be inside,
    // whether the box grew or the widget moved.
    EXPECT_TRUE(f.findChild<QWidget*>("ComAttesa")->geometry().bottom() < f.height());
    EXPECT_TRUE(f.findChild<QWidget*>("ComAttesa")->isVisible());
    EXPECT_FALSE(f.findChild<QPushButton*>("cmdOK")->isVisible());
    EXPECT_FALSE(f.close());
    a.p.ParametroComune = 0;
    EXPECT_TRUE(f.close());
}

// The counts round up so that no strip stays bare: 1024 / 100 needs 11 columns and 768 / 80 needs
// 10 rows. The last tile starts at 10 * 100, 9 * 80 and runs past both edges. A picture with no
// width gives no tiles.
TEST(Sfondo, LeTessereCopronoLoSchermoELUltimaFilaEsceDalBordo) {
    const QList<QPoint> posizioni = PosizioniTessere(QSize(100, 80), QSize(1024, 768));
    EXPECT_EQ(posizioni.size(), 11 * 10);
    EXPECT_EQ(posizioni.back(), QPoint(1000, 720));
    EXPECT_TRUE(PosizioniTessere(QSize(0, 80), QSize(1024, 768)).isEmpty());
}

// "Togli sfondo" is there only for a background set: not at the start (the
// background is not rebuilt then), where it was enabled, nor once taken away.
TEST(Sfondo, TogliSfondoLasciaUnaRigaVuotaEInserisciAnnullatoRicostruisceDalFile) {
    Ambiente a;
    QImage tessera(10, 10, QImage::Format_RGB32);
    tessera.fill(Qt::red);
    const std::string foto = (a.c / "rosso.png").string();
    tessera.save(QString::fromStdString(foto));
    // The file names a background before the program starts, yet Avvia() leaves the command
    // disabled, and running it in that state must not touch the file.
    a.c.Scrivi("nebu/foto.txt", foto + "\r\n");
    Quintastella principale(a.p, a.d);
    ASSERT_TRUE(principale.Avvia());
    QAction* togli = principale.Azione("MenuColVincenti_5");
    ASSERT_NE(togli, nullptr);
    EXPECT_FALSE(togli->isEnabled());
    principale.Esegui("MenuColVincenti_5");
    EXPECT_EQ(a.c.Leggi("nebu/foto.txt"), foto + "\r\n");

    // "Inserisci sfondo" cancelled: the file stays and the picture it names
    // is tiled over the frame.
    a.p.PercorsoScelto = "scelta precedente";
    // Queued before Esegui(), which does not return while the dialog is open; the timer fires
    // inside the dialog's own event loop.
    QTimer::singleShot(0, [] { ChiudiDialogoModale(); });
    principale.Esegui("MenuColVincenti_4");
    EXPECT_EQ(a.p.ParametroComune, 0);
    // A bare ScegliFile() empties the path when cancelled; this command must leave the earlier
    // choice in place.
    EXPECT_EQ(a.p.PercorsoScelto, "scelta precedente");
    const QImage fondo = principale.Area()->background().textureImage();
    ASSERT_FALSE(fondo.isNull());
    // Pixel 15, 15 lies beyond the 10 by 10 picture, so it is red only if the texture holds the
    // picture repeated.
    EXPECT_EQ(fondo.pixelColor(15, 15), QColor(Qt::red));
    EXPECT_EQ(a.c.Leggi("nebu/foto.txt"), foto + "\r\n");
    EXPECT_TRUE(togli->isEnabled());

    // The second run finds the command disabled again and must change nothing: the file keeps
    // exactly one empty line.
    principale.Esegui("MenuColVincenti_5");
    principale.Esegui("MenuColVincenti_5");
    EXPECT_EQ(a.c.Leggi("nebu/foto.txt"), "\r\n");
    EXPECT_EQ(principale.Area()->background().style(), Qt::SolidPattern);
    EXPECT_FALSE(togli->isEnabled());
}

// The old path is set first so that the empty result proves the cancel cleared it. The number
// passed goes with the kind of dialog: 2 for saving, 1 for opening.
TEST(Dialoghi, UnDialogoDiFileAnnullatoLasciaIlPercorsoVuoto) {
    Ambiente a;
    a.p.PercorsoScelto = "vecchio";
    QTimer::singleShot(0, [] { ChiudiDialogoModale(); });
    ScegliFile(a.p, nullptr, 2, "Salva ", "quv0", "File testo (*.txt)", QString::fromStdString(a.c.Percorso().string()));
    EXPECT_EQ(a.p.PercorsoScelto, "");

    // A chosen file comes back whole.
    a.c.Scrivi("quv/colonne.txt", "1 2 3 4 5\r\n");
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->selectFile(QString::fromStdString((a.c / "quv/colonne.txt").string()));
        QMetaObject::invokeMethod(d, "accept");
    });
    ScegliFile(a.p, nullptr, 1, "Apri ", "", "File testo (*.txt)", QString::fromStdString((a.c / "quv").string()));
    EXPECT_EQ(a.p.PercorsoScelto, (a.c / "quv/colonne.txt").string());
}

// A name saved without an extension takes that of the selected filter (or
// the caller's); a name with one keeps it.  The dialog opens where its
// filter was last used, the first time in the caller's folder.
TEST(Dialoghi, IlNomeSenzaEstensionePrendeQuellaDelFiltroEIlFiltroRicordaLaCartella) {
    // An empty estensione leaves the suffix to the filter's pattern, so "a" under *.xlsx becomes
    // a.xlsx. The typed and expected names are both relative to the folder altrove.
    struct Caso {
        const char* filtro;
        const char* estensione;
        const char* digitato;
        const char* atteso;
    };
    const Caso casi[] = {
        {"File testo (*.txt)", "", "a", "a.txt"},
        {"File testo (*.txt)", "", "a.txt", "a.txt"},
        {"File Excel (*.xlsx)", "", "a", "a.xlsx"},
        {"File Excel (*.xlsx)", "", "a.txt", "a.txt"},
        {"File PDF (*.pdf)", "pdf", "a", "a.pdf"},
        {"File PDF (*.pdf)", "pdf", "a.txt", "a.txt"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.filtro) + " " + k.digitato);
        // Made anew for each case: filters repeat in the table, and a folder remembered from the
        // case before would break the first check of aperta.
        Ambiente a;
        a.c.Scrivi("altrove/x", "");  // the folder
        const QString iniziale = QString::fromStdString(a.c.Percorso().string());
        const QString altrove = QString::fromStdString((a.c / "altrove").string());
        QString aperta;
        // Queues the answer to the next dialog and notes the folder it opened in; an empty name
        // cancels. The name is captured by copy because this call returns before the timer fires.
        auto rispondi = [&aperta](const QString& nome) {
            QTimer::singleShot(0, [&aperta, nome] {
                auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(d, nullptr);
                aperta = d->directory().absolutePath();
                if (nome.isEmpty()) return d->reject();
                // fileNameEdit is the name Qt gives the line edit of its own file dialog, so this
                // works only while ScegliFile() does not use the platform's native one.
                d->findChild<QLineEdit*>("fileNameEdit")->setText(nome);
                // accept() is protected in QFileDialog, so it is called by name through the
                // meta-object.
                QMetaObject::invokeMethod(d, "accept");
            });
        };
        // The full path takes the choice out of the folder the dialog opened in, so the two can be
        // told apart afterwards.
        rispondi(altrove + "/" + k.digitato);
        ScegliFile(a.p, nullptr, 2, "Salva ", "quv0", k.filtro, iniziale, k.estensione);
        EXPECT_EQ(a.p.PercorsoScelto, (a.c / "altrove" / k.atteso).string());
        EXPECT_EQ(aperta, iniziale);
        // A save's folder is offered again only once the file was written there.
        const std::string scelto = a.p.PercorsoScelto;
        rispondi("");
        ScegliFile(a.p, nullptr, 2, "Salva ", "", k.filtro, iniziale, k.estensione);
        EXPECT_EQ(aperta, iniziale);
        // Uses the copy in scelto, since the cancelled dialog just before has emptied
        // PercorsoScelto.
        FileScritto(a.p, scelto);

        // The same filter opens where it was used, open or save; another filter in its own folder.
        rispondi("b");
        ScegliFile(a.p, nullptr, 2, "Salva ", "", k.filtro, iniziale, k.estensione);
        EXPECT_EQ(aperta, altrove);
        rispondi("");
        ScegliFile(a.p, nullptr, 1, "Apri ", "", "Tutti (*)", iniziale);
        EXPECT_EQ(aperta, iniziale);
    }
}

// Only choice 1 is tried that gives Notify; 0 and the out-of-range 7 both fall to Ding.
TEST(Suoni, IlSuonoDiFineSviluppoSegueLaSceltaEIlVolumeEQuelloDelProgramma) {
    SuoniProgramma s;
    for (const char* nome : {"Notify", "Ding", "Recycle"})
        EXPECT_TRUE(QFile::exists(QString(":/suoni/%1.wav").arg(nome))) << nome;
    s.SuonaFineSviluppo(1);
    EXPECT_EQ(s.UltimoSuono(), "Notify");
    s.SuonaFineSviluppo(0);
    EXPECT_EQ(s.UltimoSuono(), "Ding");
    s.SuonaFineSviluppo(7);
    EXPECT_EQ(s.UltimoSuono(), "Ding");
    s.SuonaCestino();
    EXPECT_EQ(s.UltimoSuono(), "Recycle");

    // A control that TrovaVolumeMixer() has not filled in is refused with its own error, even
    // though the volume 100 is in range.
    ControlloVolume nessuno;
    EXPECT_FALSE(s.ImpostaVolumeMixer(nessuno, 100));
    EXPECT_EQ(s.EsitoMixer(), SuoniProgramma::ErroreControllo);
    ControlloVolume c;
    ASSERT_TRUE(s.TrovaVolumeMixer(c));
    EXPECT_EQ(c.Valore, 65535u);
    // 70000 is above the full volume of 65535, so it is refused as a bad parameter rather than cut
    // down to the maximum.
    EXPECT_FALSE(s.ImpostaVolumeMixer(c, 70000));
    EXPECT_EQ(s.EsitoMixer(), SuoniProgramma::ErroreParametro);
    // Starts at -1, which no gain can be, so the later 0.5 proves that the signal arrived. 32768 /
    // 65535 is slightly over one half, hence the tolerance.
    double sentito = -1;
    QObject::connect(&s, &SuoniProgramma::VolumeCambiato, [&](double g) { sentito = g; });
    EXPECT_TRUE(s.ImpostaVolumeMixer(c, 32768));
    EXPECT_EQ(s.EsitoMixer(), 0);
    EXPECT_NEAR(sentito, 0.5, 0.001);
    EXPECT_NEAR(s.Guadagno(), 0.5, 0.001);
}

// No check is made without a site: the window says that the check waits
// for the address, not that no update exists.
TEST(CollegamentoAgg, SenzaSitoImpostatoDiceCheIlControlloNonEDisponibile) {
    Ambiente a;
    CollegamentoAgg f(a.p, a.d, nullptr);
    f.Controlla();
    EXPECT_FALSE(f.Disponibile());
    EXPECT_TRUE(Stato(f).startsWith("Controllo aggiornamento non disponibile..! "));
    // contains() is case sensitive: the "non disponibile" expected above passes, while "Non
    // Disponibile" is the wording of a check that was made and failed.
    EXPECT_FALSE(Stato(f).contains("Non Disponibile"));
    EXPECT_TRUE(a.d.visti.empty());
    EXPECT_FALSE(std::filesystem::exists(a.c / "nebu/versione.quw"));
}

TEST(CollegamentoAgg, UnaVersioneNuovaSulSitoEDisponibile) {
    Ambiente a;
    ServerProva server("101,\"Archivio al concorso 12\"\r\nNovita\r\n");
    a.c.Scrivi("nebu/sito.txt", server.Sito() + "\r\n");
    a.c.Scrivi("nebu/versione.quw", std::string(500, 'x'));  // a longer file of an earlier fetch
    CollegamentoAgg f(a.p, a.d, nullptr);
    f.Controlla();
    ASSERT_EQ(server.richieste_.size(), 1);
    EXPECT_EQ(server.richieste_[0], "GET /archivi/prelquint2/versione.txt HTTP/1.1");
    EXPECT_TRUE(f.Disponibile());
    EXPECT_TRUE(Stato(f).contains("Nuova Versione  N°=   101"));
    // With an update the link leads to the update page; without one it stays on the site's own
    // address.
    EXPECT_EQ(f.DestinazioneLink(), QString::fromStdString(server.Sito()) + "/aggiornamento.html");
    // The exact comparison also shows that nothing of the 500 older characters is left behind the
    // shorter answer.
    EXPECT_EQ(a.c.Leggi("nebu/versione.quw"), "101,\"Archivio al concorso 12\"\r\nNovita\r\n");
    // The window is never shown here, so isVisible() would be false in any case; isVisibleTo()
    // tells whether the label itself was hidden.
    EXPECT_FALSE(f.findChild<QLabel*>("Label1")->isVisibleTo(&f));
}

TEST(CollegamentoAgg, LaStessaVersioneNonEUnAggiornamento) {
    Ambiente a;
    ServerProva server("100\r\n");
    // The address ends in a slash here, and both the link and Label3 must give it back with that
    // slash.
    a.c.Scrivi("nebu/sito.txt", server.Sito() + "/\r\n");
    CollegamentoAgg f(a.p, a.d, nullptr);
    f.Controlla();
    EXPECT_FALSE(f.Disponibile());
    EXPECT_EQ(f.DestinazioneLink(), QString::fromStdString(server.Sito()) + "/");
    EXPECT_TRUE(f.findChild<QLabel*>("Label1")->isVisibleTo(&f));
    EXPECT_EQ(f.findChild<QLabel*>("Label3")->text(), "Sito ufficiale:   " + QString::fromStdString(server.Sito()) + "/");
    EXPECT_TRUE(a.d.visti.empty());
}

TEST(CollegamentoAgg, UnSitoIrraggiungibileDopoDueTentativiLoDiceENonAggiorna) {
    Ambiente a;
    const PortaRifiutata chiusa;
    const int porta = chiusa.Porta();
    ASSERT_NE(porta, 0);
    a.c.Scrivi("nebu/sito.txt", "http://127.0.0.1:" + std::to_string(porta) + "\r\n");
    CollegamentoAgg f(a.p, a.d, nullptr);
    f.Controlla();
    // Both attempts fail, but the user is told once.
    ASSERT_EQ(a.d.visti.size(), 1u);
    EXPECT_EQ(a.d.visti[0].Titolo, "Aggiornamento fallito:");
    // Where it was tried and why it failed, in words.
    EXPECT_EQ(a.d.visti[0].Righe[0], "Non è stato possibile controllare se ci sono aggiornamenti:");
    EXPECT_EQ(a.d.visti[0].Righe[1], "Indirizzo: http://127.0.0.1:" + std::to_string(porta) + "/archivi/prelquint2/versione.txt");
    // rfind(text, 0) == 0 tests for a prefix, leaving free whatever detail follows the cause.
    EXPECT_EQ(a.d.visti[0].Righe[2].rfind("Causa: connessione rifiutata", 0), 0u) << a.d.visti[0].Righe[2];
    EXPECT_EQ(a.d.visti[0].Righe[3].rfind("Errore N°= ", 0), 0u);
    EXPECT_FALSE(f.Disponibile());
    EXPECT_TRUE(Stato(f).startsWith("Aggiornamento Programma.. Non Disponibile..! "));
}

TEST(CollegamentoAgg, UnaRispostaTroppoLungaNonEUnaVersione) {
    Ambiente a;
    // The body is all digits, so it resembles a version number in everything but its length.
    ServerProva server(QByteArray(200'000, '7'));
    a.c.Scrivi("nebu/sito.txt", server.Sito() + "\r\n");
    CollegamentoAgg f(a.p, a.d, nullptr);
    f.Controlla();
    // An overlong answer counts as a failed attempt and is asked for again, with one message at
    // the end and no file written.
    EXPECT_EQ(server.richieste_.size(), 2);
    ASSERT_EQ(a.d.visti.size(), 1u);
    EXPECT_FALSE(f.Disponibile());
    EXPECT_FALSE(std::filesystem::exists(a.c / "nebu/versione.quw"));
}

// The server does answer here, but with an error status; the text of its page must not end up in
// the label as if it were news of a version.
TEST(CollegamentoAgg, UnaPaginaDiErroreNonEUnAggiornamento) {
    Ambiente a;
    ServerProva server("<html>Non trovato</html>", "404 Not Found");
    a.c.Scrivi("nebu/sito.txt", server.Sito() + "\r\n");
    CollegamentoAgg f(a.p, a.d, nullptr);
    f.Controlla();
    EXPECT_FALSE(f.Disponibile());
    EXPECT_FALSE(Stato(f).contains("html"));
}
