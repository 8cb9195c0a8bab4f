// The exit asks every window that holds work first and closes after: an
// "Annulla" (or a closed box) in any of them leaves every window open and the
// program as it was; a window in the middle of its count stops it and the exit
// goes on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/archive/FileArchivio.h"
#include "core/crossword/Cruciverba.h"
#include "core/printing/FileTaratura.h"
#include "core/program/Programma.h"
#include "core/statistics/CombinazioniCapoGioco.h"
#include "gui/archive/ColonneUscite.h"
#include "gui/crossword/Cruciverba.h"
#include "gui/printing/PannelloCreazone.h"
#include "gui/program/Quintastella.h"
#include "gui/statistics/AiutoStatistiche.h"
#include "gui/statistics/AnalisiStatistiche.h"
#include "gui/system/Ridotti.h"
#include "gui/ticketoffice/CedolinaConDisegno.h"
#include "gui/ticketoffice/DatiClienti.h"
#include "gui/viewer/ColonneSulVideo.h"
#include "support/CartellaProva.h"
#include "support/QuandoModale.h"
#include "support/SistemiProva.h"
#include "support/SupportoArchivio.h"

namespace {

template <class T = QPushButton>
T* Trova(QWidget* w, const QString& nome) {
    T* t = w->findChild<T*>(nome);
    EXPECT_NE(t, nullptr) << nome.toStdString();
    return t;
}

void Clic(QWidget* w, const QString& nome) { QTest::mouseClick(Trova<QWidget>(w, nome), Qt::LeftButton); }

void Scrivi(QWidget* w, const QString& nome, const QString& testo) {
    auto* e = Trova<QLineEdit>(w, nome);
    e->clear();
    QTest::keyClicks(e, testo);
}

// Which window's question a message is, by its own words.
std::string Famiglia(const Messaggio& m) {
    auto inizia = [](const std::string& riga, const char* testo) { return riga.rfind(testo, 0) == 0; };
    if (inizia(m.Righe[2], "al sistema = rquv")) return "Ridotti personali";
    if (inizia(m.Righe[0], "Salvare le modifiche al sistema = salvato")) return "visore";
    if (m.Righe[1] == "Il sistema in uso è stato modificato,") return "visore sul sistema";
    if (inizia(m.Righe[2], "Salvare il disegno?")) return "piramide";
    if (inizia(m.Righe[2], "Salvare lo schema?")) return "cruciverba";
    if (m.Titolo == "Colonne vincenti:") return "archivio";
    if (inizia(m.Righe[2], "Salvare la Taratura?")) return "taratura";
    if (inizia(m.Righe[2], "Salvare il sistema?")) return "sistema";
    if (m.Titolo == "Database Modificatato:") return "partecipanti";
    return m.Titolo + " / " + m.Righe[1];
}

// Answers each window's question as `risposte` says ("No" where it says
// nothing; 0 is the question's box closed, which gives the question's own
// mode); every question is kept by its window, in order, with whether the
// windows of `aperte` all still stood when it was asked.
struct DomandeUscita : Domande {
    std::map<std::string, int> risposte;
    std::vector<std::string> ordine;
    std::map<std::string, int> chieste;
    std::function<bool()> tutteAperte;
    int chiesteConFinestreChiuse = 0;
    int Avviso(const Messaggio& m) override {
        const std::string f = Famiglia(m);
        ordine.push_back(f);
        ++chieste[f];
        if (tutteAperte && !tutteAperte()) ++chiesteConFinestreChiuse;
        const auto r = risposte.find(f);
        if (r == risposte.end()) return RispostaNo;
        return r->second ? r->second : m.Modo;
    }
};

// The started main window over a folder with an archive, a saved system and
// a calibration, the numbers 1..7 developed.
struct Programma7 {
    CartellaProva c;
    Programma p;
    DomandeUscita d;
    std::unique_ptr<Quintastella> f;
    Programma7() : p(c.Percorso(), 2000) {
        c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(ArchivioProva(60)));
        std::vector<ColonnaProva> colonne;
        for (uint8_t i = 1; i <= 12; ++i)
            colonne.push_back({i, uint8_t(i + 1), uint8_t(i + 2), uint8_t(i + 3), uint8_t(i + 4)});
        ScriviSistemaProva(c, "salvato", colonne);
        f = std::make_unique<Quintastella>(p, d);
        EXPECT_TRUE(f->Avvia());
        f->show();
        for (int n = 1; n <= 7; ++n) p.Sistema.StatoNumeri[n] = NumeroInGioco;
        p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
        f->Servizi.AvviaSviluppo();
        EXPECT_EQ(p.Sistema.NumColonneFinali, 21);
    }
    // "Colonne sul video" from its menu item, once it shows the system's 21 columns.
    ColonneSulVideo* VisoreSulSistema() {
        f->Esegui("ColonneSistema_1");
        auto* w = qobject_cast<ColonneSulVideo*>(Figlia("ColonneSulVideo"));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(QTest::qWaitFor([w] { return w->Colonne().Numero() == 21; }));
        }
        return w;
    }
    QWidget* Figlia(const char* nome) const {
        for (QMdiSubWindow* s : f->Area()->subWindowList())
            if (s->widget() && s->widget()->objectName() == nome) return s->widget();
        return nullptr;
    }
};

// The viewer's command button `i`.
void Tasto(QWidget* w, int i) { Clic(w, QString("TastiColViveo_%1").arg(i)); }

void CancellaPrimaColonna(QWidget* visore) {
    auto* g = Trova<QTableView>(visore, "MSFlexGrid1");
    g->setCurrentIndex(g->model()->index(0, 1));
    Tasto(visore, 1);
}

}  // namespace

// Every family of window that holds work is open with its work changed: the
// personal designs, a viewer on a saved system and one on the current system
// (a column deleted in each), the pyramid, the crossword, the archive editor,
// the calibration editor, and the system itself.  The exit called off from
// any of them ("Annulla" or its closed box) leaves every window open with its
// work and the exit's stop mark undone; every question of an exit is asked
// while every window still stands, and an exit that goes on asks each once.
TEST(Uscita, AnnullataDaUnaFinestraLasciaTuttoComEra) {
    const char* famiglie[] = {"Ridotti personali", "visore",   "visore sul sistema", "piramide",    "cruciverba",
                              "archivio",          "taratura", "partecipanti",       "sistema"};
    for (const char* rifiuta : famiglie)
        for (const int rifiuto : {static_cast<int>(RispostaAnnulla), 0}) {
            SCOPED_TRACE(std::string(rifiuta) + (rifiuto ? ", Annulla" : ", closed box"));
            Programma7 t;
            Programma& p = t.p;
            Quintastella& f = *t.f;

            f.Esegui("MenuColVincenti_0");
            auto* ridotti = qobject_cast<Ridotti*>(t.Figlia("Ridotti"));
            ASSERT_NE(ridotti, nullptr);
            Clic(ridotti, "TastiColViveo_6");
            for (int n = 1; n <= 5; ++n) {
                auto* caselle = Trova<QTableWidget>(ridotti, "MSFCV");
                QTest::mouseClick(caselle->viewport(), Qt::LeftButton, {},
                                  caselle->visualRect(caselle->model()->index(0, n - 1)).center());
            }
            Clic(ridotti, "TastiColViveo_8");

            ColonneSulVideo* sulSistema = t.VisoreSulSistema();
            ASSERT_NE(sulSistema, nullptr);
            CancellaPrimaColonna(sulSistema);
            auto* visore = new ColonneSulVideo(p, t.d);
            f.MostraFiglia(visore);
            QuandoModale([](QWidget* m) {
                auto* g = m->findChild<QTableWidget*>("MSFGestioneS");
                for (int r = 0; r < g->rowCount(); ++r)
                    if (g->item(r, 1) && g->item(r, 1)->text().trimmed() == "salvato") g->setCurrentCell(r, 1);
                m->findChild<QPushButton*>("CommApri")->click();
            });
            Tasto(visore, 6);
            ASSERT_EQ(visore->Colonne().Numero(), 12);
            CancellaPrimaColonna(visore);

            // The windows shown modally by their menu items stand here over
            // the main window together.
            auto* piramide = new CedolinaConDisegno(p, t.d, &f);
            piramide->show();
            for (int k : {4, 5, 6}) Clic(piramide, QString("LabNumeri_%1").arg(k));
            auto* cruciverba = new Cruciverba(p, t.d, {}, &f);
            cruciverba->show();
            Trova<QTableWidget>(cruciverba, "MsCruc")->item(0, 0)->setText("7");
            auto* archivio = new ColonneUscite(p, t.d, &f);
            archivio->show();
            Scrivi(archivio, "TextNumUsc_0", "7");
            Scrivi(archivio, "TextNumUsc_1", "5");
            Scrivi(archivio, "TextNumUsc_2", "2024");
            int numeri[] = {2, 15, 20, 33, 48};
            for (int i = 0; i < 5; ++i)
                Scrivi(archivio, QString("TextNumCol_%1").arg(i + 1), QString::number(numeri[i]));
            Scrivi(archivio, "TextNumEur_1", "4");
            Scrivi(archivio, "TextNumEur_2", "9");
            Scrivi(archivio, "TextNumCol_0", "1");
            Scrivi(archivio, "TextSei", "9876543");
            Clic(archivio, "AggElim_1");
            p.Varie.ModelloSchedina = 9;
            p.Varie.NomeTaratura = "PERSONAL1";
            ImpostazioniShell pannelli;
            pannelli.PannelliOrizzontali = 3;
            pannelli.PannelliVerticali = 2;
            pannelli.DistanzaPannelliOrizzontale = pannelli.DistanzaPannelliVerticale = 300;
            ScriviValoriTaratura(t.c.Percorso(), "PERSONAL1", {3000, 1000, 400, 389, 210, 1000, 1, 210}, pannelli);
            auto* taratura = new PannelloCreazone(p, t.d, &f);
            taratura->show();
            Clic(taratura, "CommOkAnn_2");
            Clic(taratura, "ComPosStampa_4");
            auto* partecipanti = new DatiClienti(p, t.d, &f);
            partecipanti->show();
            auto* clienti = Trova<QTableWidget>(partecipanti, "MSFlNomiClienti");
            clienti->setFocus();
            clienti->setCurrentCell(0, 1);
            QTest::keyClick(clienti, Qt::Key_A);
            Trova<QLineEdit>(partecipanti, "Text1")->setText("Anna Bianchi");
            QTest::keyClick(Trova<QLineEdit>(partecipanti, "Text1"), Qt::Key_Return);
            p.Sistema.SistemaModificato = true;

            const QList<QPointer<QWidget>> finestre = {t.Figlia("Pronostico"),
                                                       t.Figlia("CondizioniInGioco"),
                                                       ridotti,
                                                       sulSistema,
                                                       visore,
                                                       piramide,
                                                       cruciverba,
                                                       archivio,
                                                       taratura,
                                                       partecipanti};
            for (const QPointer<QWidget>& w : finestre) ASSERT_TRUE(w && w->isVisible());
            t.d.tutteAperte = [&finestre] {
                for (const QPointer<QWidget>& w : finestre)
                    if (!w || !w->isVisible()) return false;
                return true;
            };
            ASSERT_TRUE(t.d.chieste.empty()) << t.d.chieste.begin()->first;

            t.d.risposte = {{rifiuta, rifiuto}};
            EXPECT_FALSE(f.close());
            EXPECT_EQ(t.d.chieste[rifiuta], 1);
            EXPECT_EQ(t.d.chiesteConFinestreChiuse, 0);
            EXPECT_TRUE(f.isVisible());
            for (const QPointer<QWidget>& w : finestre) EXPECT_TRUE(w && w->isVisible());
            EXPECT_EQ(p.StopRicalcolo, 0);
            // Every work still held, asked for again at the next exit.
            EXPECT_TRUE(ridotti->Editor().Modificato());
            EXPECT_TRUE(sulSistema->Colonne().Modificate);
            EXPECT_TRUE(visore->Colonne().Modificate);
            EXPECT_TRUE(piramide->DisegnoCambiato());
            EXPECT_TRUE(p.Cruciverba.SchemaDaSalvare);
            EXPECT_TRUE(archivio->Modificato());
            EXPECT_TRUE(partecipanti->DatabaseModificato());
            EXPECT_TRUE(p.Sistema.SistemaModificato);
            EXPECT_EQ(p.Sistema.NumColonneFinali, 21);

            // Then "No" everywhere: each window is asked once, and the program ends.
            t.d.chieste.clear();
            t.d.risposte.clear();
            EXPECT_TRUE(f.close());
            for (const char* famiglia : famiglie) EXPECT_EQ(t.d.chieste[famiglia], 1) << famiglia;
            EXPECT_EQ(t.d.chieste.size(), std::size(famiglie));
            EXPECT_EQ(t.d.chiesteConFinestreChiuse, 0);
            EXPECT_EQ(p.StopRicalcolo, 100);
        }
}

// The viewer on the current system at the exit asks as at its own closing:
// "Sì" puts its columns into the system, which the system's question then
// asks to save.
TEST(Uscita, IlVisoreSulSistemaInUsoChiedePrimaDelSistema) {
    Programma7 t;
    t.p.Sistema.SistemaModificato = false;
    ColonneSulVideo* visore = t.VisoreSulSistema();
    ASSERT_NE(visore, nullptr);
    CancellaPrimaColonna(visore);
    t.d.risposte = {{"visore sul sistema", RispostaSi}, {"sistema", RispostaAnnulla}};
    EXPECT_FALSE(t.f->close());
    EXPECT_EQ(t.d.ordine, (std::vector<std::string>{"visore sul sistema", "sistema"}));
    EXPECT_EQ(t.p.Sistema.NumColonneFinali, 20);
    EXPECT_TRUE(t.p.Sistema.SistemaModificato);
    EXPECT_TRUE(visore->isVisible());
    EXPECT_EQ(t.p.StopRicalcolo, 0);
    // The viewer holds nothing more: the next exit asks the system alone.
    t.d.ordine.clear();
    t.d.risposte.clear();
    EXPECT_TRUE(t.f->close());
    EXPECT_EQ(t.d.ordine, (std::vector<std::string>{"sistema"}));
}

// A window in the middle of its count when the exit is asked stops it, closes,
// and the exit goes on by itself: the program ends, never silently held.  The
// statistics' count of the quintuples over 400 draws, the viewer's load of
// the current system's 1,287 columns.
TEST(Uscita, UnaFinestraCheContaSiFermaEIlProgrammaEsce) {
    for (const bool statistiche : {true, false}) {
        SCOPED_TRACE(statistiche ? "statistiche" : "visore");
        AmbienteStatistiche a;
        Quintastella f(a.p, a.d);
        ASSERT_TRUE(f.Avvia());
        f.show();
        bool chiuso = false;
        QObject::connect(&f, &Quintastella::ProgrammaChiuso, [&chiuso] { chiuso = true; });
        QWidget* occupata = nullptr;
        bool rifiutata = false;
        auto esci = [&] {
            if (occupata) return;
            occupata = f.Area()->activeSubWindow()->widget();
            rifiutata = !f.close();
        };
        if (statistiche) {
            f.Esegui("StatistTutte_3");
            auto* w = qobject_cast<StatAnalisi2*>(f.Area()->activeSubWindow()->widget());
            ASSERT_NE(w, nullptr);
            QTimer controllo;
            QObject::connect(&controllo, &QTimer::timeout, [&] {
                if (w->InCalcolo()) esci();
            });
            w->ScegliCapoGioco(12);
            controllo.start(1);
            w->ScegliTab(Cinquina);
        } else {
            for (int n = 1; n <= 13; ++n) a.p.Sistema.StatoNumeri[n] = NumeroInGioco;
            a.p.Sistema.StatoEuroNumeri[1] = a.p.Sistema.StatoEuroNumeri[2] = 1;
            f.Servizi.AvviaSviluppo();
            ASSERT_EQ(a.p.Sistema.NumColonneFinali, 1287);
            a.p.Sistema.SistemaModificato = false;
            f.Esegui("ColonneSistema_1");
            auto* w = qobject_cast<ColonneSulVideo*>(f.Area()->activeSubWindow()->widget());
            ASSERT_NE(w, nullptr);
            w->ImpostaOsservatore(esci);  // the load runs once the window is shown
        }
        EXPECT_TRUE(QTest::qWaitFor([&chiuso] { return chiuso; }, 20000));
        EXPECT_NE(occupata, nullptr);
        EXPECT_TRUE(rifiutata);  // asked during the count, the exit waited for its end
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(a.p.StopRicalcolo, 100);
    }
}
