#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <random>

#include "core/archive/EditorArchivio.h"
#include "core/archive/FileArchivio.h"
#include "core/archive/SelezioneArchivio.h"
#include "core/program/AvvioUscita.h"
#include "core/program/ProcedureFileSistema.h"
#include "core/program/ProcedureSistema.h"
#include "core/program/Programma.h"
#include "core/system/ElencoSistemi.h"
#include "core/system/OperazioniColonne.h"
#include "gui/app/Avviso.h"
#include "gui/app/DomandeQt.h"
#include "gui/app/Geometria.h"
#include "gui/program/Quintastella.h"
#include "support/CartellaProva.h"
#include "support/QuandoModale.h"
#include "support/Sistemata.h"

namespace {

Messaggio Msg(int modo, std::string titolo, std::array<std::string, 4> righe = {}) {
    Messaggio m;
    m.Modo = modo;
    m.Titolo = std::move(titolo);
    m.Righe = std::move(righe);
    return m;
}

QPushButton* Pulsante(Avviso& a, int i) { return a.findChild<QPushButton*>(QString("CommAvv_%1").arg(i)); }
QLabel* Riga(Avviso& a, int i) { return a.findChild<QLabel*>(QString("LabAvviso1_%1").arg(i)); }

// What a person sees: the captions of the visible buttons, left to right.
QStringList PulsantiVisibili(Avviso& a) {
    QList<QPushButton*> visibili;
    for (int i = 1; i <= 3; ++i)
        if (Pulsante(a, i)->isVisible()) visibili << Pulsante(a, i);
    std::sort(visibili.begin(), visibili.end(), [](auto* x, auto* y) { return x->x() < y->x(); });
    QStringList testi;
    for (auto* b : visibili) testi << b->text();
    return testi;
}

int ImmagineVisibile(Avviso& a) {
    for (int i = 0; i < 3; ++i)
        if (a.findChild<QLabel*>(QString("ImagAvv_%1").arg(i))->isVisible()) return i;
    return -1;
}

}  // namespace

TEST(Avviso, OgniModoMostraPulsantiImmagineSpuntaERisposteDiInvioEdEsc) {
    struct Caso {
        int modo;
        QStringList pulsanti;
        int immagine;
        bool spunta;
        int invio, esc;
    };
    const Caso casi[] = {
        {100, {"Sì", "No"}, 0, false, 1, 2},
        {101, {"Sì", "Annulla"}, 0, true, 1, 2},
        {102, {"Sì", "No"}, 0, false, 1, 2},
        {103, {"Sì", "No"}, 2, false, 1, 2},
        {104, {"Sì", "Annulla"}, 2, false, 1, 2},
        {105, {"Sì", "Annulla"}, 1, false, 1, 2},
        {106, {"Sì", "No"}, 0, false, 2, 2},
        {112, {"OK"}, 1, true, 2, 2},  // one answer asks nothing: the notice's picture
        {113, {"OK"}, 1, false, 2, 2},
        {114, {"OK"}, 2, false, 2, 2},
        {120, {"Sì", "No", "Annulla"}, 0, false, 1, 3},
    };
    Avviso a;
    // 0 stands for the close box, which answers as Escape; a question that
    // overwrites or deletes takes Enter on its refusal too.  A message that
    // reports a failure shows the error picture (1) where the mode has the
    // question mark, and the next message without it the mode's own again.
    for (const Caso& c : casi) {
        for (bool rifiuto : {false, true}) {
            for (int tasto : {int(Qt::Key_Return), int(Qt::Key_Escape), 0}) {
                const bool errore = tasto != Qt::Key_Escape;
                SCOPED_TRACE(testing::Message() << c.modo << " rifiuto " << rifiuto << " tasto " << tasto);
                Messaggio m = Msg(c.modo, "Prova:", {"", "riga due", "", ""});
                m.FuocoSulRifiuto = rifiuto;
                m.Errore = errore;
                a.Prepara(m);
                a.show();
                EXPECT_EQ(PulsantiVisibili(a), c.pulsanti);
                EXPECT_EQ(ImmagineVisibile(a), errore && c.immagine == 0 ? 1 : c.immagine);
                EXPECT_EQ(a.findChild<QCheckBox*>("CheckAvv")->isVisible(), c.spunta);
                EXPECT_EQ(a.CodiceAvviso(), c.modo);
                if (tasto == 0) a.close(); else QTest::keyClick(&a, Qt::Key(tasto));
                EXPECT_EQ(a.CodiceAvviso(), tasto == Qt::Key_Return && !rifiuto ? c.invio : c.esc);
                EXPECT_FALSE(a.isVisible());
            }
        }
    }
}

// A box that asks nothing shows the notice's picture whoever built it and
// whatever its title; a question keeps its question mark.
TEST(Avviso, UnaCasellaCheNonChiedeNullaMostraLImmagineDellAvviso) {
    const std::pair<Messaggio, int> casi[] = {
        {MessaggioEstrazioneRifiutata(12), 1},
        {MessaggioEstrazioneRifiutata(0), 1},
        {Msg(ModoAvvisoOk, " Sistema trasferito:", {"", "Sistema trasferito", "sull'unità con successo.", ""}), 1},
        {Msg(ModoAvvisoOk, "Visualizza condizioni", {"Selezionando questa casella si ridurrà di molto", "", "", ""}), 1},
        {Msg(ModoAvvisoOkSpunta, "Informazione:", {"", "riga", "", ""}), 1},
        {NuovoAvvertimento("Stampante non trovata:", {"", "riga", "", ""}), 1},
        {Msg(ModoAvvisoSiNo, "Domanda:", {"", "riga", "", ""}), 0},
        {Msg(ModoAvvisoSiNoAnnulla, "Domanda:", {"", "riga", "", ""}), 0},
    };
    Avviso a;
    for (const auto& [m, immagine] : casi) {
        SCOPED_TRACE(m.Titolo);
        a.Prepara(m);
        a.show();
        EXPECT_EQ(ImmagineVisibile(a), immagine);
        a.close();
    }
}

TEST(Avviso, LaLarghezzaSegueLaRigaPiuLungaEIPulsantiSiCollocanoDiConseguenza) {
    Avviso a;
    // Four blank lines: 4800 + 240 twips.
    a.Prepara(Msg(ModoAvvisoSiNo, "Vuoto:"));
    a.show();
    EXPECT_EQ(a.width(), DaTwip(5040));
    EXPECT_EQ(Pulsante(a, 1)->x(), DaTwip(580));
    EXPECT_EQ(Pulsante(a, 2)->x(), a.width() - DaTwip(1600));
    QTest::mouseClick(Pulsante(a, 2), Qt::LeftButton);
    EXPECT_EQ(a.CodiceAvviso(), RispostaNo);

    // A line wider than the minimum: the window is that line plus the margin,
    // the line at the margin's half, button 2 at the right place.
    const std::string lunga(80, 'W');
    a.Prepara(Msg(ModoAvvisoSiNo, "", {"", lunga, "corta", ""}));
    a.show();
    const int larghezzaRiga = Riga(a, 2)->width();
    ASSERT_GT(larghezzaRiga, Avviso::LarghezzaMinima);
    EXPECT_EQ(a.width(), larghezzaRiga + Avviso::Margine);
    EXPECT_EQ(Riga(a, 2)->x(), Avviso::Margine / 2);
    EXPECT_EQ(Riga(a, 3)->x(), (a.width() - Riga(a, 3)->width()) / 2);
    EXPECT_EQ(Pulsante(a, 1)->x(), DaTwip(580));
    EXPECT_EQ(Pulsante(a, 2)->x(), a.width() - DaTwip(1600));
    EXPECT_EQ(a.height(), Avviso::AltezzaCliente);
    // The title of the previous message stays when none is given.
    EXPECT_EQ(a.windowTitle(), "Vuoto:");
    QTest::mouseClick(Pulsante(a, 1), Qt::LeftButton);
    EXPECT_EQ(a.CodiceAvviso(), RispostaSi);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Riga(a, i)->text(), " ");

    // Mode 120: three buttons, "No" centred.
    a.Prepara(Msg(ModoAvvisoSiNoAnnulla, "Salva:"));
    a.show();
    EXPECT_EQ(Pulsante(a, 2)->x(), a.width() / 2 - DaTwip(1015) / 2);
    EXPECT_EQ(Pulsante(a, 3)->x(), a.width() - DaTwip(1600));
    QTest::mouseClick(Pulsante(a, 3), Qt::LeftButton);
    EXPECT_EQ(a.CodiceAvviso(), RispostaAnnulla);
}

TEST(Avviso, LaSpuntaSiAggiungeAllaRispostaENonSopravviveAlMessaggio) {
    Avviso a;
    a.Prepara(Msg(ModoAvvisoSiAnnullaSpunta, "Diagonali:", {"", "Azzerare lo schema?", "", ""}));
    a.show();
    auto* spunta = a.findChild<QCheckBox*>("CheckAvv");
    QTest::mouseClick(spunta, Qt::LeftButton, {}, QPoint(6, spunta->height() / 2));
    ASSERT_TRUE(spunta->isChecked());
    QTest::mouseClick(Pulsante(a, 2), Qt::LeftButton);
    EXPECT_EQ(a.CodiceAvviso(), RispostaNo + RispostaNonVisualizzare);

    a.Prepara(Msg(ModoAvvisoOkSpunta, "Selezione insufficiente:"));
    a.show();
    EXPECT_TRUE(spunta->isVisible());
    EXPECT_FALSE(spunta->isChecked());
    QTest::keyClick(&a, Qt::Key_Return);
    EXPECT_EQ(a.CodiceAvviso(), RispostaNo);

    a.Prepara(Msg(ModoAvvisoOk, "Errore:"));
    a.show();
    EXPECT_FALSE(spunta->isVisible());
    a.close();
}

TEST(Avviso, UnModoSconosciutoNonMostraPulsantiEChiudereLasciaIlModo) {
    Avviso a;
    a.Prepara(Msg(999, "Strano:"));
    a.show();
    EXPECT_TRUE(PulsantiVisibili(a).isEmpty());
    EXPECT_EQ(ImmagineVisibile(a), -1);
    QTest::keyClick(&a, Qt::Key_Escape);
    EXPECT_TRUE(a.isVisible());
    a.close();
    EXPECT_EQ(a.CodiceAvviso(), 999);
}

TEST(Avviso, DomandeQtMostraIlMessaggioModaleERestituisceLaRisposta) {
    DomandeQt d(nullptr);
    QTimer::singleShot(0, [&d] {
        EXPECT_EQ(d.Finestra().windowTitle(), "Nome sistema = quv0.cna");
        QTest::mouseClick(d.Finestra().findChild<QPushButton*>("CommAvv_3"), Qt::LeftButton);
    });
    Messaggio m = Msg(ModoAvvisoSiNoAnnulla, "Nome sistema = quv0.cna", {"", "", "Salvare il sistema?  quv0.cna", ""});
    EXPECT_EQ(d.Avviso(m), RispostaAnnulla);
}

// A stray Enter on a question that overwrites or deletes answers "No": the
// file stays byte for byte.  "Salvare il sistema?" keeps Enter on "Sì".
TEST(Avviso, InvioSuUnaDomandaCheSostituisceOEliminaLasciaIlFile) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    const std::string byte = " 1  2  3  4  5 \r\n";
    c.Scrivi("quv/tc4.cna", byte);
    c.Scrivi("quv/tc4.sse", byte);
    DomandeQt d(nullptr);
    auto invio = [] {
        QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); });
    };
    invio();
    EXPECT_EQ(ChiediSostituzioneFile(p, d, "tc4"), RispostaNo);
    invio();
    EXPECT_FALSE(EliminaColonnare(p.Cartella, d, "tc4", false));
    EXPECT_EQ(c.Leggi("quv/tc4.cna"), byte);
    invio();
    EXPECT_EQ(d.MostraCasella(CasellaSostituzione("tc4.cna")), RispostaNo);
    invio();
    EXPECT_EQ(d.Avviso(Msg(ModoAvvisoSiNoAnnulla, "Nome sistema = quv0.cna", {"", "", "Salvare il sistema?  quv0.cna", ""})),
              RispostaSi);
}

// The key goes where the focus is: the focus button holds it as soon as the
// message shows, so Enter pressed at once answers with that button.  The
// lines keep a margin under the title bar and the picture stays clear of the
// buttons.
TEST(Avviso, IlPulsanteDelFuocoHaIlFuocoSubitoETestiEImmagineHannoMargine) {
    for (int modo : {ModoAvvisoOk, ModoAvvisoSiNo, ModoAvvisoSiNoFuocoNo, ModoAvvisoSiNoAnnulla}) {
        SCOPED_TRACE(modo);
        // As at start-up: the owner not shown yet.
        QWidget proprietario;
        DomandeQt d(&proprietario);
        QString fuoco;
        QTimer::singleShot(0, [&] {
            Avviso& a = d.Finestra();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&a));
            QWidget* w = QApplication::focusWidget();
            fuoco = w ? w->objectName() : QString();
            EXPECT_GE(Riga(a, 1)->y(), DaTwip(120));
            for (int i = 0; i < 3; ++i) {
                const QLabel* im = a.findChild<QLabel*>(QString("ImagAvv_%1").arg(i));
                if (!im->isVisible()) continue;
                for (int b = 1; b <= 3; ++b)
                    if (Pulsante(a, b)->isVisible()) {
                        EXPECT_FALSE(im->geometry().intersects(Pulsante(a, b)->geometry()));
                    }
            }
            QTest::keyClick(w ? w : QApplication::activeModalWidget(), Qt::Key_Return);
        });
        const int risposta = d.Avviso(Msg(modo, "Archivio danneggiato:", {"riga uno", "riga due", "", ""}));
        const int atteso = modo == ModoAvvisoOk || modo == ModoAvvisoSiNoFuocoNo ? 2 : 1;
        EXPECT_EQ(fuoco.toStdString(), QString("CommAvv_%1").arg(atteso).toStdString());
        EXPECT_EQ(risposta, atteso);
    }
}

// A message raised while another waits for its answer (a timer, a download
// that ends) gets a window of its own over it: each caller receives the
// answer of its own message, never a mode number, and the open message keeps
// its lines, title and button.  A second message without a title shows the
// open one's.
TEST(Avviso, UnMessaggioSopraUnAltroHaLaSuaFinestraELaSuaRisposta) {
    static QStringList avvertimenti;
    avvertimenti.clear();
    const QtMessageHandler prima = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& testo) { avvertimenti << testo; });
    DomandeQt d(nullptr);
    int rispostaSopra = 0;
    QString titoloSopra;
    QTimer::singleShot(0, [&] {
        Avviso& aperto = d.Finestra();
        QuandoApreSopra(&aperto, [&](QWidget* w) {
            titoloSopra = w->windowTitle();
            EXPECT_NE(w, &aperto);
            auto* sopra = qobject_cast<Avviso*>(w);
            ASSERT_TRUE(sopra);
            EXPECT_EQ(Riga(*sopra, 2)->text(), "Sostituire?");
            QTest::mouseClick(Pulsante(*sopra, 1), Qt::LeftButton);
        });
        rispostaSopra = d.Avviso(Msg(ModoAvvisoSiNo, "", {"", "Sostituire?", "", ""}));
        EXPECT_TRUE(aperto.isVisible());
        EXPECT_EQ(aperto.windowTitle(), "Primo:");
        EXPECT_EQ(Riga(aperto, 2)->text(), "riga del primo");
        EXPECT_EQ(PulsantiVisibili(aperto), QStringList{"OK"});
        QTest::mouseClick(Pulsante(aperto, 2), Qt::LeftButton);
    });
    const int rispostaAperto = d.Avviso(Msg(ModoAvvisoOk, "Primo:", {"", "riga del primo", "", ""}));
    qInstallMessageHandler(prima);
    EXPECT_EQ(rispostaAperto, RispostaNo);
    EXPECT_EQ(rispostaSopra, RispostaSi);
    EXPECT_EQ(titoloSopra, "Primo:");
    EXPECT_TRUE(avvertimenti.filter("Recursive").isEmpty()) << avvertimenti.join("\n").toStdString();
    // The one window serves the next message as before.
    QTimer::singleShot(0, [&d] { QTest::keyClick(&d.Finestra(), Qt::Key_Escape); });
    EXPECT_EQ(d.Avviso(Msg(ModoAvvisoSiNoAnnulla, "Terzo:")), RispostaAnnulla);
}

// The notices of damage and the start's notices of the master, however bad
// the file they tell of (a master of random bytes, a system file holding a
// line of 300,000 "7"), lie within a 1024 x 720 screen: a bad value is
// quoted only briefly.
TEST(Avviso, GliAvvisiDiGuastoStannoInUnoSchermoPiccolo) {
    std::vector<std::pair<std::string, Messaggio>> avvisi;
    std::mt19937 caso(103);
    std::string byte(4000, '\0');
    for (char& b : byte) b = static_cast<char>(caso() % 256);
    {
        CartellaProva c;
        c.Scrivi("nebu/archivio.cna", byte);
        Programma p(c.Percorso(), 100);
        ASSERT_TRUE(AvviaProgramma(p));
        ASSERT_GT(p.Archivio.Anomalie.Totale, 0);
        avvisi.emplace_back("master a caso", MessaggioAnomalie(AnomalieNellaFonte(p.Archivio.Anomalie, c.Percorso())));
    }
    {
        CartellaProva c;
        Programma p(c.Percorso(), 100);
        ASSERT_TRUE(AvviaProgramma(p));
        p.Sistema.NomeSistema = "sette";
        ASSERT_TRUE(SalvaSistema(p).Riuscito);
        std::string sse = c.Leggi("quv/sette.sse");
        const size_t riga7 = [&sse] {
            size_t a = 0;
            for (int r = 1; r < 7; ++r) a = sse.find('\n', a) + 1;
            return a;
        }();
        sse.replace(riga7, sse.find('\n', riga7) - riga7, std::string(300'000, '7') + "\r");
        c.Scrivi("quv/sette.sse", sse);
        const EsitoFile e = LeggiSistema(p, "sette", 0);
        ASSERT_TRUE(e.Avviso);
        avvisi.emplace_back("sistema con un valore lunghissimo", *e.Avviso);
    }
    ArchivioAllAvvio esito;
    esito.MasterVuoto = esito.MasterMancante = esito.MasterIlleggibile = esito.MasterNonTesto = true;
    esito.RigheMaster = 2'000'000;
    esito.ConcorsiPrima = 2'000'000;
    esito.ConcorsiUsciti = 1'999'911;
    esito.PersonaleAccantonato = std::string(60, 'n');
    for (const Messaggio& m : MessaggiArchivioAllAvvio(esito, 1'999'999)) avvisi.emplace_back(m.Titolo, m);
    for (const auto& [nome, m] : avvisi) {
        SCOPED_TRACE(nome);
        Avviso a;
        a.Prepara(m);
        EXPECT_LE(a.width(), 1024);
        EXPECT_LE(a.height(), 720);
    }
}

// The message dialog opens centred over the window it serves: the start's
// notices, raised before the main window shows, centred on the screen, where
// they stood at its upper left; a notice once the main window shows, over it.
TEST(Avviso, SiApreAlCentroDellaFinestraCheServeEPrimaAlCentroDelloSchermo) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    Quintastella f(p);  // with its own message dialog
    for (const bool mostrata : {false, true}) {
        SCOPED_TRACE(mostrata ? "finestra principale mostrata" : "all'avvio");
        if (mostrata) {
            f.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
            ASSERT_TRUE(AttendiSistemate());
        }
        QRect dove;
        QTimer::singleShot(0, [&dove] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            dove = w->frameGeometry();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        f.Messaggi().Avviso(Msg(ModoAvvisoOk, "Avvio:", {"", "Un avviso dell'avvio", "", ""}));
        const QRect sotto = mostrata ? f.frameGeometry() : f.screen()->availableGeometry();
        EXPECT_NEAR(dove.center().x(), sotto.center().x(), 2) << dove.x() << "," << dove.y();
        EXPECT_NEAR(dove.center().y(), sotto.center().y(), 2) << dove.x() << "," << dove.y();
    }
}
