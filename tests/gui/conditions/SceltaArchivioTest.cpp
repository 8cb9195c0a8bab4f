// "Nati stanchi", "Faccio Tutto io..." and the sheet manager from their menu
// items: removals that develop again on the window's own bar, a grouping
// after a switch, an insertion, and the sheet commands of the "File" menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "core/program/Programma.h"
#include "core/conditions/SchedeCondizioni.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/CondizioniInGioco.h"
#include "gui/conditions/GestioneCondiz.h"
#include "gui/conditions/InsCondizione.h"
#include "gui/conditions/RendimentoCondizioni.h"
#include "VerificaTesti.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"
#include "support/SupportoArchivio.h"

namespace {

// Ten numbers in play, 252 columns developed, and an archive of 300 draws.
struct Finestra : FinestraProva {
    Finestra() : FinestraProva(1000, 10) {
        std::vector<std::string> righe;
        for (int i = 0; i < 300; ++i) righe.push_back(RigaMasterNumero(i).substr(0, 28));
        c.Scrivi("nebu/archivio2.cna", FileDaRighe(righe));
        p.Archivio.ConcorsiInGioco = 300;
        p.Condizioni.AzzeraPerNuovoSistema();
        f.Servizi.AvviaSviluppo();
        EXPECT_EQ(p.Sistema.NumColonneFinali, 252);
    }
};

template <typename T = QWidget> T* Trova(QWidget* w, const QString& nome) {
    T* x = w->findChild<T*>(nome);
    EXPECT_NE(x, nullptr) << nome.toStdString();
    return x;
}

// The first computation runs from an event the window posts to itself;
// inside QuandoModale's own event it must be sent explicitly.
template <typename F> void Attendi(F* finestra) {
    while (!finestra->Pronta()) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The next modal window, named in `aperta`, closed once its first computation ended.
void ChiudiAllaFineDelCalcolo(QString& aperta) {
    QuandoModale([&aperta](QWidget* m) {
        aperta = m->objectName();
        if (auto* n = qobject_cast<InsCondizione*>(m)) Attendi(n);
        if (auto* r = qobject_cast<RendimentoCondizioni*>(m)) Attendi(r);
        m->close();
    });
}

void DoppioClic(QTableWidget* g, int riga, int colonna) {
    g->setCurrentCell(riga, colonna);
    const QPoint centro = g->visualItemRect(g->item(riga, colonna)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, centro);
}

}  // namespace

TEST(SceltaArchivio, OgniFinestraDalleSueVoci) {
    Finestra w;
    for (const char* voce : {"ElabCondiz_1", "CondProgramma_38", "ElabCondiz_2", "CondProgramma_37"}) {
        ASSERT_TRUE(w.f.VoceAbilitata(voce)) << voce;
        QString aperta;
        ChiudiAllaFineDelCalcolo(aperta);
        w.f.Esegui(voce);
        EXPECT_EQ(aperta, QString(voce).endsWith("1") || QString(voce).endsWith("38") ? "InsCondizione"
                                                                                       : "RendimentoCondizioni")
            << voce;
    }
    // The overview's cells "Faccio Tutto io" (16, 1) and "Nati Stanchi" (17, 1).
    CondizioniInGioco* overview = TrovaCondizioniInGioco(w.f);
    ASSERT_NE(overview, nullptr);
    for (const int riga : {16, 17}) {
        QString aperta;
        ChiudiAllaFineDelCalcolo(aperta);
        overview->Clic(riga, 1, 1, QPoint());
        EXPECT_EQ(aperta, riga == 17 ? "InsCondizione" : "RendimentoCondizioni");
    }
}

TEST(SceltaArchivio, SistemaOrtogonaleNonSviluppato) {
    Finestra w;
    w.p.Sistema.TipoOrtogonale = 1;
    bool aperta = false;
    QuandoModale([&](QWidget* m) {
        aperta = true;
        m->close();
    });
    w.f.Esegui("ElabCondiz_1");
    QCoreApplication::processEvents();
    EXPECT_FALSE(aperta);
    ASSERT_FALSE(w.d.chieste.empty());
    EXPECT_EQ(w.d.chieste.back().Titolo, "Sistema non Sviluppato");
}

TEST(SceltaArchivio, NatiStanchiToglieUnValoreESviluppaDiNuovo) {
    Finestra w;
    w.p.Varie.ModoFinestraCondizioni = 0;  // the window develops for itself first
    QuandoModale([&](QWidget* m) {
        auto* n = qobject_cast<InsCondizione*>(m);
        ASSERT_NE(n, nullptr);
        Attendi(n);
        auto* g = Trova<QTableWidget>(m, "MSFLStatistiche");
        const size_t prima = n->Righe().size();
        ASSERT_GT(prima, 3u);
        EXPECT_EQ(g->horizontalHeaderItem(3)->text(), "Num. Colonne Sistema");
        EXPECT_EQ(g->item(0, 9)->text(), " 1");
        const int slot = g->item(2, 0)->text().toInt();
        const int valore = g->item(2, 2)->text().toInt();
        const int colonne = g->item(2, 3)->text().toInt();
        auto* barra = Trova<QProgressBar>(m, "PictCalcolo");
        barra->setValue(0);
        DoppioClic(g, 2, 1);
        while (n->CalcoloInCorso()) QCoreApplication::processEvents();
        EXPECT_GT(barra->value(), 30);  // the new development drew on this window
        EXPECT_EQ(w.p.Sistema.NumColonneFinali, 252 - colonne);
        EXPECT_EQ(g->currentRow(), 2);
        for (const RigaNatiStanchi& r : n->Righe()) EXPECT_FALSE(r.Slot == slot && r.Valore == valore);
        EXPECT_LT(n->Righe().size(), prima);

        // Sorting: "<>" descending first, then ascending; "R" the listing order.
        Trova<QPushButton>(m, "AggElim_3")->click();
        EXPECT_GE(g->item(0, 3)->text().toInt(), g->item(1, 3)->text().toInt());
        Trova<QPushButton>(m, "AggElim_3")->click();
        EXPECT_LE(g->item(0, 3)->text().toInt(), g->item(1, 3)->text().toInt());
        Trova<QPushButton>(m, "AggElim_0")->click();
        EXPECT_EQ(g->item(0, 9)->text(), " 1");
        Trova<QPushButton>(m, "Command3")->click();
    });
    w.f.Esegui("ElabCondiz_1");
    EXPECT_TRUE(w.p.Sistema.SistemaModificato);
    int inForza = 0;
    for (int id = 1; id <= 64; ++id) inForza += w.p.Condizioni.CondAttiva[id];
    EXPECT_EQ(inForza, 1);
}

// With no EuroNumero chosen the window's own development refuses as the
// develop button does: the message once, no list of the columns of the run
// before, which stay as they were.
TEST(SceltaArchivio, NatiStanchiSenzaEuroNumeriNonSviluppa) {
    Finestra w;
    w.p.Varie.ModoFinestraCondizioni = 0;  // the window develops for itself first
    w.p.Sistema.StatoEuroNumeri.fill(0);
    const size_t prima = w.d.chieste.size();
    bool vista = false;
    QuandoModale([&](QWidget* m) {
        auto* n = qobject_cast<InsCondizione*>(m);
        ASSERT_NE(n, nullptr);
        Attendi(n);
        vista = true;
        EXPECT_TRUE(n->Righe().empty());
        EXPECT_EQ(Trova<QTableWidget>(m, "MSFLStatistiche")->item(0, 1), nullptr);
        Trova<QPushButton>(m, "Command3")->click();
    });
    w.f.Esegui("ElabCondiz_1");
    ASSERT_TRUE(vista);
    ASSERT_EQ(w.d.chieste.size(), prima + 1);
    EXPECT_EQ(w.d.chieste.back().Titolo, "Sviluppo:");
    EXPECT_EQ(w.d.chieste.back().Righe[1], "scegliere almeno 2 EuroNumeri (ora 0)");
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, 252);
}

// A guarantee system: the development of a removal keeps the design's rows
// that pass and reduces the other passing columns at the very end of the run;
// "Sistema" then counts the columns held, not those before that last
// reduction (it read "Sistema 7" beside 14 columns).
TEST(SceltaArchivio, NatiStanchiDopoUnaRimozioneContaLeColonneDellaGaranzia) {
    Finestra w;
    w.p.Sistema.TipoSviluppo = SviluppoGaranzia4;
    w.p.Sistema.CodiceSistema = 4;
    w.f.Servizi.AvviaSviluppo();
    const int32_t ridotto = w.p.Sistema.NumColonneInMemoria;
    ASSERT_LT(ridotto, 252);
    QuandoModale([&](QWidget* m) {
        auto* n = qobject_cast<InsCondizione*>(m);
        ASSERT_NE(n, nullptr);
        Attendi(n);
        auto* segno = Trova<QLabel>(m, "LabSegno");
        EXPECT_EQ(segno->text(), "Sistema " + QString::number(ridotto));
        DoppioClic(Trova<QTableWidget>(m, "MSFLStatistiche"), 0, 1);
        while (n->CalcoloInCorso()) QCoreApplication::processEvents();
        const SistemaCorrente& s = w.p.Sistema;
        ASSERT_GT(s.NumColonneInMemoria, 0);
        ASSERT_LT(s.NumColonneInMemoria, s.NumColonneCondizionate);
        EXPECT_EQ(s.NumColonneFinali, s.NumColonneInMemoria);
        EXPECT_EQ(segno->text(), "Sistema " + QString::number(s.NumColonneInMemoria));
        Trova<QPushButton>(m, "Command3")->click();
    });
    w.f.Esegui("ElabCondiz_1");
}

TEST(SceltaArchivio, UnaChiusuraDuranteIlCalcoloLoFermaPrima) {
    Finestra w;
    InsCondizione n(w.f);
    n.show();
    Attendi(&n);
    const auto sviluppo = w.f.Servizi.AvviaSviluppo;
    int sviluppi = 0;
    w.f.Servizi.AvviaSviluppo = [&] {
        ++sviluppi;
        return sviluppo();
    };
    // The close arrives while the removal's computation yields to events.
    QTimer::singleShot(0, &n, [&] {
        n.reject();
        EXPECT_TRUE(n.isVisible());
    });
    n.TogliValoreCorrente();
    w.f.Servizi.AvviaSviluppo = sviluppo;
    QCoreApplication::processEvents();
    EXPECT_EQ(sviluppi, 0);
    EXPECT_FALSE(n.isVisible());
    EXPECT_FALSE(n.CalcoloInCorso());
}

TEST(SceltaArchivio, FaccioTuttoIoDisattivaCalcolaEInserisce) {
    Finestra w;
    QuandoModale([&](QWidget* m) {
        auto* r = qobject_cast<RendimentoCondizioni*>(m);
        ASSERT_NE(r, nullptr);
        Attendi(r);
        EXPECT_TRUE(m->windowTitle().contains("Nome Scheda =  Scheda "));
        auto* frequenza = Trova<QTableWidget>(m, "MSFrequenza");
        EXPECT_EQ(frequenza->rowCount(), 38);
        auto* seleziona = Trova<QTableWidget>(m, "MSFSeleziona");
        // "Segni Pari" off through its list.
        seleziona->setCurrentCell(0, 1);
        QTest::keyClick(seleziona, Qt::Key_Space);
        auto* lista = Trova<QComboBox>(seleziona, "List3");
        ASSERT_NE(lista, nullptr);
        // Both its entries show whole in the list's field over the cell.
        EXPECT_EQ(VerificaTesti(lista, "List3").join('\n').toStdString(), "");
        lista->setCurrentIndex(1);
        emit lista->activated(1);
        QCoreApplication::processEvents();
        EXPECT_EQ(seleziona->item(0, 1)->text(), "Disattiva");
        EXPECT_EQ(r->Stato()[1], 1);
        EXPECT_TRUE(r->SchedaModificata());

        Trova<QPushButton>(m, "CalcSviluppo")->click();
        ASSERT_EQ(frequenza->rowCount(), 37);
        EXPECT_EQ(frequenza->verticalHeaderItem(0)->text(), "Pari Consecutivi");
        int totale = 0;
        for (int k = 0; k < frequenza->columnCount(); ++k) totale += frequenza->horizontalHeaderItem(k)->text().toInt();
        EXPECT_EQ(totale, 300);

        // The first vector inserted as accepted values ("Sì").
        const int pariConsecutivi = frequenza->item(0, 0)->text().toInt();
        w.d.risposte.push_back(RispostaSi);
        DoppioClic(frequenza, 0, 0);
        EXPECT_EQ(w.d.chieste.back().Titolo, "Inserimento Condizioni:");
        EXPECT_EQ(w.p.Condizioni.StatiValori[CondPariConsecutivi][static_cast<size_t>(pariConsecutivi)], ValorePresenza);
        EXPECT_EQ(w.p.Condizioni.CondAttiva[CondPariConsecutivi], 1);
        EXPECT_EQ(w.p.Condizioni.CondAttiva[CondSegniPari], 0);
        EXPECT_EQ(frequenza->item(5, 0)->background().color(), QColor(192, 255, 192));

        // "OK": the changed switches ask to be saved; "No" closes.
        w.d.risposte.push_back(RispostaNo);
        Trova<QPushButton>(m, "Cancella")->click();
    });
    w.f.Esegui("ElabCondiz_2");
    EXPECT_EQ(w.d.chieste.back().Righe[2], "Salvare il sistema?  Scheda");
    EXPECT_TRUE(w.p.Sistema.SistemaModificato);
    EXPECT_FALSE(std::filesystem::exists(w.c / "giocate/Scheda.cne"));
}

TEST(SceltaArchivio, MenuFileDelleSchede) {
    Finestra w;
    RendimentoCondizioni r(w.f);
    r.show();
    Attendi(&r);
    auto voce = [&](int i) { Trova<QAction>(&r, QString("Filess_%1").arg(i))->trigger(); };

    voce(0);  // "Nuovo"
    EXPECT_EQ(r.NomeScheda(), "scheda0");
    EXPECT_TRUE(r.windowTitle().contains("Nome Scheda =  scheda0 "));
    r.ImpostaStato(38, false);
    voce(2);  // "Salva"
    EXPECT_FALSE(r.SchedaModificata());
    EXPECT_EQ(w.c.Leggi("giocate/scheda0.cne").size(), 200u);

    // "Salva col nome": an existing name answered "No" writes nothing.
    w.c.Scrivi("giocate/altra.cne", " 1 \r\n");
    w.f.Servizi.GestioneSalva = [](const std::string&) { return std::string("altra"); };
    r.ImpostaStato(2, false);
    voce(3);
    EXPECT_EQ(w.d.caselle.back().Testo, "File già esistente  = altra\nSostituire il file?");
    EXPECT_EQ(r.NomeScheda(), "scheda0");
    EXPECT_EQ(w.c.Leggi("giocate/altra.cne"), " 1 \r\n");
    w.d.risposte.push_back(RispostaSi);
    voce(3);
    EXPECT_EQ(r.NomeScheda(), "altra");
    EXPECT_EQ(w.c.Leggi("giocate/altra.cne").substr(0, 10), " 0 \r\n 1 \r\n");

    // A sheet that cannot be written is told and stays marked changed.
    std::filesystem::remove(w.c / "giocate/altra.cne");
    std::filesystem::create_directories(w.c / "giocate/altra.cne/dentro");
    r.ImpostaStato(3, false);
    voce(2);
    EXPECT_EQ(w.d.chieste.back().Titolo, "Errore:");
    EXPECT_TRUE(r.SchedaModificata());

    // "Apri" through the sheet manager: the chosen sheet's switches.
    QuandoModale([&](QWidget* m) {
        auto* g = Trova<QTableWidget>(m, "MSFGestioneS");
        for (int riga = 0; riga < g->rowCount(); ++riga)
            if (g->item(riga, 1)->text() == "scheda0") g->setCurrentCell(riga, 1);
        Trova<QPushButton>(m, "CommApri")->click();
    });
    voce(1);
    EXPECT_EQ(r.NomeScheda(), "scheda0");
    EXPECT_FALSE(r.SchedaModificata());
    EXPECT_EQ(r.Stato()[38], 1);
    EXPECT_EQ(r.Stato()[2], 0);
    voce(5);  // "Esci"
    EXPECT_FALSE(r.isVisible());
}

TEST(SceltaArchivio, GestioneSchedeEliminaEChiude) {
    Finestra w;
    w.c.Scrivi("giocate/Uno.cne", "");
    w.c.Scrivi("giocate/due.CNE", "");
    w.c.Scrivi("giocate/note.txt", "");
    w.p.PercorsoScelto = "qualcosa";
    GestioneCondiz g(w.p, w.d);
    auto* griglia = Trova<QTableWidget>(&g, "MSFGestioneS");
    ASSERT_EQ(griglia->rowCount(), 2);
    EXPECT_EQ(griglia->item(0, 1)->text(), "due");
    EXPECT_EQ(griglia->item(1, 1)->text(), "uno");

    w.d.risposte.push_back(RispostaAnnulla);
    g.EliminaCorrente();
    EXPECT_TRUE(std::filesystem::exists(w.c / "giocate/due.CNE"));
    w.d.risposte.push_back(RispostaSi);
    g.EliminaCorrente();
    EXPECT_EQ(w.d.chieste.back().Righe[2], "Eliminare questo sistema = due");
    EXPECT_FALSE(std::filesystem::exists(w.c / "giocate/due.CNE"));
    ASSERT_EQ(griglia->rowCount(), 1);
    EXPECT_EQ(griglia->item(0, 1)->text(), "uno");
    Trova<QPushButton>(&g, "CommApriEsci")->click();
    EXPECT_EQ(w.p.PercorsoScelto, "");
}

// A key acts on its release only where it was pressed: Enter that confirms
// the name of "Salva col nome" is let go over the grid of "Faccio Tutto
// io...", which must not ask for the insertion of a column; Enter pressed
// and let go on the grid asks once.
TEST(SceltaArchivio, IlRilascioDiInvioDelNomeNonInserisceLaColonna) {
    Finestra w;
    w.f.Servizi.GestioneSalva = [](const std::string&) {
        QLineEdit nome;  // the name box of the save window, closed by the press
        QTest::keyPress(&nome, Qt::Key_Return);
        return std::string("scelta");
    };
    auto inserimenti = [&w] {
        return std::count_if(w.d.chieste.begin(), w.d.chieste.end(),
                             [](const Messaggio& m) { return m.Titolo == "Inserimento Condizioni:"; });
    };
    std::ptrdiff_t dopoSalva = -1, dopoInvio = -1;
    QuandoModale([&](QWidget* m) {
        auto* r = qobject_cast<RendimentoCondizioni*>(m);
        ASSERT_NE(r, nullptr);
        Attendi(r);
        auto* griglia = Trova<QTableWidget>(m, "MSFrequenza");
        ASSERT_GT(griglia->columnCount(), 0);
        griglia->setFocus();
        griglia->setCurrentCell(0, 0);
        qobject_cast<QAction*>(m->findChild<QObject*>("Filess_3"))->trigger();
        QTest::keyRelease(griglia, Qt::Key_Return);
        dopoSalva = inserimenti();
        QTest::keyClick(griglia, Qt::Key_Return);
        dopoInvio = inserimenti();
        m->close();
    });
    w.f.Esegui("ElabCondiz_2");
    EXPECT_EQ(dopoSalva, 0);
    EXPECT_EQ(dopoInvio, 1);
}
