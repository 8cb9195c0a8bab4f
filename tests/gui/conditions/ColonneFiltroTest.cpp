#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "core/program/Programma.h"
#include "core/archive/FileArchivio.h"
#include "core/conditions/ElencoColonneFiltro.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/ColonneFiltro.h"
#include "gui/conditions/GestioneColFiltro.h"
#include "gui/app/QuadranteNumeri.h"
#include "gui/app/RegistroEditori.h"
#include "support/DomandeProva.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"
#include "support/SupportoArchivio.h"

namespace {

QPushButton* Pulsante(QWidget* e, int i) { return e->findChild<QPushButton*>(QString("Cancella_%1").arg(i)); }
QuadranteNumeri* Quadrante(QWidget* e) { return e->findChild<QuadranteNumeri*>("MSFQuadrante"); }
QTableWidget* Pannello(QWidget* e) { return e->findChild<QTableWidget*>("MSFColFilRis"); }
QTableView* Grande(QWidget* e) { return e->findChild<QTableView*>("MSFGrande"); }

QString Testo(QWidget* e, int riga, int colonna) {
    QAbstractItemModel* m = Grande(e)->model();
    return m->data(m->index(riga - 1, colonna)).toString();
}

void ClicNumero(QWidget* e, int n, Qt::MouseButton b = Qt::LeftButton) {
    QuadranteNumeri* q = Quadrante(e);
    const QPoint c = q->visualItemRect(q->item((n - 1) / 10, (n - 1) % 10)).center();
    QTest::mouseClick(q->viewport(), b, {}, c);
}

void ClicValore(QWidget* e, int lato, int valore) {
    QTableWidget* p = Pannello(e);
    QTest::mouseClick(p->viewport(), Qt::LeftButton, {}, p->visualItemRect(p->item(lato, valore + 1)).center());
}

struct Finestra : FinestraProva {
    Finestra() : FinestraProva(1000, 10) {}
};

}  // namespace

// From the menu, with the live recount: column 1 = {1, 2, 3} scoring 0
// points keeps C(7,5) = 21 columns; "OK" leaves the trailing empty column.
TEST(ColonneFiltro, DalMenuConRicalcoloImmediato) {
    Finestra w;
    w.p.Varie.CalcoloImmediato = 1;
    ASSERT_TRUE(w.f.HaComando("CondProgramma_3"));
    bool aperta = false;
    QuandoModale([&](QWidget* e) {
        aperta = e->objectName() == "ColonneFiltro";
        EXPECT_EQ(e->windowTitle(), "Colonne filtro AND:");
        EXPECT_TRUE(e->findChild<QCheckBox*>("CheckCol")->isChecked());  // an empty first column opens in force
        EXPECT_EQ(Grande(e)->model()->rowCount(), 10000);
        EXPECT_TRUE(Pulsante(e, 16)->isEnabled());
        for (int n : {1, 2, 3}) ClicNumero(e, n);
        EXPECT_EQ(Testo(e, 1, 1), " 1    2    3    ");
        EXPECT_EQ(e->findChild<QLabel*>("texstat")->text(), " 3");
        EXPECT_EQ(w.p.Sistema.NumColonneFinali, 252);  // no value set: not judged
        ClicValore(e, 0, 0);
        EXPECT_EQ(Testo(e, 1, 2), "0");
        EXPECT_EQ(w.p.Sistema.NumColonneFinali, 21);
        EXPECT_EQ(w.p.Condizioni.NumColonneFiltro, 1);  // a recount keeps no trailing column
        EXPECT_EQ(w.p.Condizioni.CondAttiva[CondColonneFiltro], 0);  // back after the run
        Pulsante(e, 1)->click();
    });
    w.f.Esegui("CondProgramma_3");
    ASSERT_TRUE(aperta);
    EXPECT_EQ(w.p.Condizioni.NumColonneFiltro, 2);
    EXPECT_EQ(w.p.Condizioni.CondAttiva[CondColonneFiltro], 1);
    EXPECT_TRUE(w.p.Sistema.SistemaModificato);
    w.f.Servizi.AvviaSviluppo();
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, 21);

    // Opened again by id 0 through the registry: the list as left.
    QuandoModale([&](QWidget* e) {
        EXPECT_EQ(Testo(e, 1, 1), " 1    2    3    ");
        EXPECT_EQ(Testo(e, 2, 4), "------------");
        Pulsante(e, 5)->click();
    });
    EXPECT_TRUE(Registro(w.f).ApriPerId(CondColonneFiltro));
}

// The gap and the recovery without a level refuse "OK"; "Sì" keeps the focus
// on the level list, "No" stores the recovery at level 0.
TEST(ColonneFiltro, RifiutiDiOK) {
    Finestra w;
    ColonneFiltro e(w.f);
    e.show();
    ClicNumero(&e, 5);
    ClicValore(&e, 0, 1);
    // Row 3 edited from far below: it lands on row 2, the first free one.
    e.VaiARiga(100);
    ClicNumero(&e, 7);
    EXPECT_EQ(e.RigaCorrente(), 2);
    EXPECT_EQ(e.UltimaRiga(), 2);
    // Row 2: numbers, no value.
    w.d.chieste.clear();
    Pulsante(&e, 1)->click();
    EXPECT_TRUE(e.isVisible());
    ASSERT_EQ(w.d.chieste.size(), 1u);
    EXPECT_EQ(w.d.chieste[0].Titolo, "Punti o consecutivi mancanti:");
    EXPECT_EQ(e.RigaCorrente(), 2);

    e.VaiARiga(2);
    QComboBox* lista = e.findChild<QComboBox*>("CombRec2_1");
    ASSERT_TRUE(lista);
    lista->setCurrentIndex(3);
    emit lista->activated(3);
    EXPECT_EQ(Testo(&e, 2, 6), "1");
    EXPECT_EQ(Testo(&e, 2, 7), "--C --------");

    // A gap: row 4 filled by hand in the list, row 3 empty.
    e.Elenco()[4].Numeri = uint64_t{1} << 9;
    e.Elenco()[4].Punti[0] = ValorePresenza;
    w.d.chieste.clear();
    Pulsante(&e, 1)->click();
    EXPECT_TRUE(e.isVisible());
    ASSERT_EQ(w.d.chieste.size(), 1u);
    EXPECT_EQ(w.d.chieste[0].Titolo, "Colonna filtro mancante:");
    EXPECT_EQ(w.d.chieste[0].Righe[0], "Nella colonna N° 3");
    EXPECT_EQ(e.RigaCorrente(), 3);
    e.Elenco()[4] = RigaFiltro{};

    // The recovery loses its level: asked, "Sì" stays, "No" stores it at level 0.
    e.Elenco()[2].Livelli[1][1] = 0;
    w.d.chieste.clear();
    w.d.risposte = {RispostaSi};
    Pulsante(&e, 1)->click();
    EXPECT_TRUE(e.isVisible());
    ASSERT_EQ(w.d.chieste.size(), 1u);
    EXPECT_EQ(w.d.chieste[0].Titolo, "Recupero Senza Livello:");
    w.d.risposte = {RispostaNo};
    Pulsante(&e, 1)->click();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(w.p.Condizioni.NumColonneFiltro, 3);
    EXPECT_EQ(w.p.Condizioni.ConsecutiviColonneFiltro[2][1], ValoreRecupero);
    EXPECT_EQ(w.p.Condizioni.LivelliColonneFiltro[1][2][1], 0);
}

// "Annulla" after a live recount puts back the tables as they were and drops
// the result; "OK" pressed during a recount is refused once.
TEST(ColonneFiltro, AnnullaEOKDuranteIlRicalcolo) {
    Finestra w;
    w.p.Condizioni.DimensionaColonneFiltro(2);
    w.p.Condizioni.NumColonneFiltro = 1;
    w.p.Condizioni.NumeriColonneFiltro[1][10] = 1;
    w.p.Condizioni.PuntiColonneFiltro[1][1] = ValorePresenza;
    w.p.Condizioni.CondAttiva[CondColonneFiltro] = 1;
    w.f.Servizi.AvviaSviluppo();
    const int32_t prima = w.p.Sistema.NumColonneFinali;
    EXPECT_EQ(prima, 126);  // 10 in every column: C(9,4)
    w.p.Varie.CalcoloImmediato = 1;
    {
        ColonneFiltro e(w.f);
        e.show();
        EXPECT_EQ(e.RigaCorrente(), 1);
        ClicNumero(&e, 9);  // exactly one of 9 and 10: 2·C(8,4)
        EXPECT_EQ(w.p.Sistema.NumColonneFinali, 140);
        Pulsante(&e, 5)->click();
        EXPECT_FALSE(e.isVisible());
    }
    EXPECT_EQ(w.p.Condizioni.NumColonneFiltro, 1);
    EXPECT_EQ(w.p.Condizioni.NumeriColonneFiltro[1][9], 0);
    EXPECT_EQ(w.p.Condizioni.NumeriColonneFiltro[1][10], 1);
    EXPECT_EQ(w.p.Condizioni.CondAttiva[CondColonneFiltro], 1);
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, 0);  // the recount's result dropped

    // "OK" while the development runs: refused, the recount stops; the next closes.
    ColonneFiltro e(w.f);
    e.show();
    auto sviluppo = w.f.Servizi.AvviaSviluppo;
    bool rifiutato = false;
    w.f.Servizi.AvviaSviluppo = [&] {
        Pulsante(&e, 1)->click();
        rifiutato = e.isVisible();
        return sviluppo();
    };
    ClicNumero(&e, 20);
    w.f.Servizi.AvviaSviluppo = sviluppo;
    EXPECT_TRUE(rifiutato);
    EXPECT_TRUE(e.isVisible());
    EXPECT_FALSE(w.p.RicalcoloInCorso);
    Pulsante(&e, 1)->click();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(w.p.Condizioni.NumeriColonneFiltro[1][20], 1);
}

// The board and the panel: keys, a right click, a drag and its release.
TEST(ColonneFiltro, QuadranteEPannello) {
    Finestra w;
    ColonneFiltro e(w.f);
    e.show();
    QuadranteNumeri* q = Quadrante(&e);
    q->setCurrentCell(4, 9);  // 50
    QTest::keyClick(q, 'S');
    EXPECT_EQ(q->Numeri(), uint64_t{1} << 50);
    EXPECT_EQ(q->NumeroCorrente(), 1);
    ClicNumero(&e, 50, Qt::RightButton);  // a right click toggles nothing
    EXPECT_EQ(q->Numeri(), uint64_t{1} << 50);
    // A drag from 11 to 13 adds all three; the release takes none away.
    auto centro = [&](int n) { return q->visualItemRect(q->item((n - 1) / 10, (n - 1) % 10)).center(); };
    QTest::mousePress(q->viewport(), Qt::LeftButton, {}, centro(11));
    for (int n : {12, 13}) {
        QMouseEvent m(QEvent::MouseMove, centro(n), q->viewport()->mapToGlobal(centro(n)), Qt::NoButton,
                      Qt::LeftButton, {});
        QApplication::sendEvent(q->viewport(), &m);
    }
    QTest::mouseRelease(q->viewport(), Qt::LeftButton, {}, centro(13));
    EXPECT_EQ(Testo(&e, 1, 1), " 11  12  13  50  ");
    EXPECT_EQ(e.findChild<QLabel*>("texstat")->text(), " 4");

    // Panel keys: "S" admits and moves right, "C" excludes, the last value stays.
    QTableWidget* p = Pannello(&e);
    p->setCurrentCell(0, 5);
    QTest::keyClick(p, 'S');
    EXPECT_EQ(p->currentColumn(), 6);
    QTest::keyClick(p, 'S');
    EXPECT_EQ(p->currentColumn(), 6);
    EXPECT_EQ(Testo(&e, 1, 2), "45");
    // A recovery clicked becomes admitted and loses its level.
    QComboBox* lista = e.findChild<QComboBox*>("CombRec_2");
    lista->setCurrentIndex(2);
    emit lista->activated(2);
    EXPECT_EQ(Testo(&e, 1, 3), "2");
    EXPECT_EQ(Testo(&e, 1, 4), "----B ------");
    ClicValore(&e, 0, 2);
    EXPECT_EQ(Testo(&e, 1, 2), "245");
    EXPECT_EQ(lista->currentIndex(), 0);
    // A group adds its numbers to the column.
    QComboBox* gruppi = e.findChild<QComboBox*>("Combos");
    const int indice = gruppi->findText("Cadenza 1");
    if (indice > 0) {
        gruppi->setCurrentIndex(indice);
        emit gruppi->activated(indice);
        EXPECT_TRUE(q->Numeri() & (uint64_t{1} << 21));
        EXPECT_TRUE(q->Numeri() & (uint64_t{1} << 50));
    }
    e.PremiAnnulla();
}

// Delete, save to a .cac and read it back through the file manager.
TEST(ColonneFiltro, EliminaSalvaEImporta) {
    Finestra w;
    ColonneFiltro e(w.f);
    e.show();
    for (int r = 1; r <= 3; ++r) {
        e.VaiARiga(r);
        ClicNumero(&e, r);
        ClicValore(&e, 0, 1);
    }
    // Delete row 2 ("No" keeps it).
    e.VaiARiga(2);
    w.d.risposte = {RispostaNo};
    Pulsante(&e, 0)->click();
    EXPECT_EQ(Testo(&e, 2, 1), " 2    ");
    w.d.risposte = {RispostaSi};
    Pulsante(&e, 0)->click();
    EXPECT_EQ(w.d.chieste.back().Righe[1], "Eliminare la colonne N°=  2");
    EXPECT_EQ(Testo(&e, 2, 1), " 3    ");
    EXPECT_EQ(e.UltimaRiga(), 2);

    // Save as "prova" (an existing "PROVA.cac" asks first and is replaced).
    w.c.Scrivi("andor/PROVA.cac", "vecchio");
    QuandoModale([](QWidget* s) {
        if (auto* t = s->findChild<QLineEdit*>()) t->setText("prova");
        QMetaObject::invokeMethod(s, "accept");
    });
    w.d.risposte = {RispostaSi};
    Pulsante(&e, 7)->click();
    EXPECT_EQ(w.c.Leggi("andor/PROVA.cac"), "1    \r\n3    \r\n1ZZZZZZZ\r\n1ZZZZZZZ\r\n");

    // The file manager lists it in lower case and hands back the real file.
    QuandoModale([](QWidget* g) {
        auto* griglia = g->findChild<QTableWidget*>("MSFGestioneS");
        ASSERT_TRUE(griglia);
        EXPECT_EQ(griglia->item(0, 0)->text(), "Matrice");
        EXPECT_EQ(griglia->item(0, 1)->text(), "prova");
        g->findChild<QPushButton*>("CommApri")->click();
    });
    e.ImportaMatrice();
    EXPECT_EQ(Testo(&e, 4, 1), " 3    ");
    EXPECT_EQ(e.RigaCorrente(), 4);
    EXPECT_EQ(e.UltimaRiga(), 4);

    // A text file: its rows follow, without states; the count before is handed back.
    w.c.Scrivi("quv/righe.txt", "45 3 3\r\n\r\n8,9\r\n");
    EXPECT_EQ(e.ImportaTesto(w.c / "quv/righe.txt"), 4);
    EXPECT_EQ(Testo(&e, 5, 1), " 3    45  ");
    EXPECT_EQ(Testo(&e, 6, 2), "");
    EXPECT_EQ(e.RigaCorrente(), 6);
    e.PremiAnnulla();
}

TEST(ColonneFiltro, GestioneFileEliminaEApriRigaVuota) {
    Finestra w;
    w.c.Scrivi("quv/Sistema.CNA", "x");
    GestioneColFiltro g(w.p, w.d, ".cna", nullptr);
    auto* griglia = g.findChild<QTableWidget*>("MSFGestioneS");
    EXPECT_EQ(griglia->item(0, 0)->text(), "Sistemi");
    w.d.risposte = {RispostaNo};
    g.EliminaCorrente();
    EXPECT_TRUE(std::filesystem::exists(w.c / "quv/Sistema.CNA"));
    w.d.risposte = {RispostaSi};
    g.EliminaCorrente();
    EXPECT_FALSE(std::filesystem::exists(w.c / "quv/Sistema.CNA"));
    EXPECT_EQ(w.d.chieste.back().Titolo, "Nome colonne filtro = sistema.cna");
    g.ApriCorrente();  // the cleared row answers nothing
    EXPECT_FALSE(g.Scelta());
}

// The file manager through its own controls: the delete button asks and
// deletes, the name box follows the current row, an arrow key opens the row.
TEST(ColonneFiltro, GestioneFilePulsanti) {
    Finestra w;
    w.c.Scrivi("quv/Alfa.cna", "x");
    w.c.Scrivi("quv/BETA.CNA", "x");
    w.c.Scrivi("quv/gamma.cnb", "x");
    GestioneColFiltro g(w.p, w.d, ".cna", nullptr);
    g.show();
    auto* griglia = g.findChild<QTableWidget*>("MSFGestioneS");
    auto* nome = g.findChild<QLineEdit*>("Text1");
    auto* elimina = g.findChild<QPushButton*>("CommGestione");
    ASSERT_EQ(griglia->rowCount(), 2);
    EXPECT_EQ(griglia->item(1, 1)->text(), "beta");
    EXPECT_TRUE(elimina->isEnabled());
    EXPECT_TRUE(g.findChild<QPushButton*>("CommApri")->isEnabled());
    EXPECT_EQ(nome->text(), "alfa");
    w.d.risposte = {RispostaSi};
    elimina->click();
    EXPECT_FALSE(std::filesystem::exists(w.c / "quv/Alfa.cna"));
    ASSERT_EQ(griglia->rowCount(), 1);
    EXPECT_EQ(nome->text(), "beta");
    QTest::keyClick(griglia, Qt::Key_Down);
    EXPECT_FALSE(g.isVisible());
    ASSERT_TRUE(g.Scelta());
    EXPECT_EQ(g.Scelta()->Nome, "beta");
    EXPECT_EQ(g.Scelta()->File, "BETA.CNA");
}

// The three panels over a small archive and the store.
TEST(ColonneFiltro, PannelliStatistici) {
    Finestra w;
    w.c.Scrivi(FileArchivioInGioco, FileDaRighe({RigaProva({1, 2, 3, 4, 5}, "01-01-2020"),
                                                 RigaProva({1, 9, 13, 24, 35}, "05-01-2020"),
                                                 "xx-yy-13-24-35" + RigaProva({1, 2, 3, 4, 5}, "02-01-2021").substr(14),
                                                 RigaProva({6, 7, 8, 9, 10}, "02-01-2021")}));
    w.p.Archivio.ConcorsiInGioco = 4;
    w.f.Servizi.AvviaSviluppo();  // 252 columns of 1..10
    ColonneFiltro e(w.f);
    e.show();
    for (int n : {1, 2, 3}) ClicNumero(&e, n);

    Pulsante(&e, 2)->click();
    EXPECT_TRUE(e.StatisticheVisibili());
    EXPECT_TRUE(Pulsante(&e, 3)->isVisible());
    auto* valori = e.findChild<QTableWidget*>("MSFLStatistiche");
    EXPECT_EQ(valori->item(0, 1)->text(), " 2");  // the damaged draw counts with its good numbers: 0 points
    EXPECT_EQ(valori->item(3, 1)->text(), " 1");
    EXPECT_EQ(valori->item(3, 3)->text(), " 3");  // Ritardo
    EXPECT_EQ(valori->item(0, 2)->text(), "2,00");
    // The archive search, then the figures over the new working archive.
    int ricerche = 0;
    e.ImpostaRicerca([&] {
        ++ricerche;
        w.p.Archivio.ConcorsiInGioco = 1;
    });
    Pulsante(&e, 3)->click();
    EXPECT_EQ(ricerche, 1);
    EXPECT_EQ(valori->item(3, 1)->text(), " 1");
    EXPECT_EQ(valori->item(3, 3)->text(), " 0");
    w.p.Archivio.ConcorsiInGioco = 4;
    Pulsante(&e, 9)->click();
    auto* anni = e.findChild<QTableWidget*>("MSFlexGrid2");
    EXPECT_TRUE(anni->isVisible());
    ASSERT_EQ(anni->rowCount(), 3);
    EXPECT_EQ(anni->item(2, 0)->text(), "Media");
    anni->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(anni->item(2, 0)->text(), "Media");

    // "Sistema:" needs the conditions window option or the live recount.
    w.d.chieste.clear();
    Pulsante(&e, 4)->click();
    EXPECT_FALSE(e.DistribuzioneVisibile());
    EXPECT_EQ(w.d.chieste.size(), 1u);
    w.p.Varie.ModoFinestraCondizioni = 1;
    Pulsante(&e, 4)->click();
    EXPECT_TRUE(e.DistribuzioneVisibile());
    auto* d = e.findChild<QTableWidget*>("MSFLStatistiche2");
    EXPECT_EQ(d->item(0, 1)->text(), " 21");
    EXPECT_EQ(d->item(3, 1)->text(), " 21");  // C(7,2) columns hold all three

    Pulsante(&e, 8)->click();
    EXPECT_TRUE(e.FrequenzeVisibili());
    EXPECT_FALSE(e.StatisticheVisibili());
    EXPECT_FALSE(Pulsante(&e, 3)->isVisible());
    auto* f = e.findChild<QTableWidget*>("MSFrequenza");
    EXPECT_EQ(f->item(0, 1)->text(), " 2");  // number 1: drawn twice (the damaged line lost it)

    // A click on the edit frame closes them all.
    QTest::mouseClick(e.findChild<QWidget*>("FramCol"), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(e.FrequenzeVisibili() || e.DistribuzioneVisibile() || e.StatisticheVisibili());
    e.PremiAnnulla();
}

// "Sistema" of both list editors, from their menu items: the system's panel
// with the live recount or the conditions window on, else the message that
// the system may not be developed.
TEST(ColonneFiltro, SistemaDeiDueElenchiConRicalcoloOFinestraCondizioni) {
    struct Editore {
        const char* comando;
        const char* nome;
        int sistema;
    };
    for (const Editore& ed : {Editore{"CondProgramma_3", "ColonneFiltro", 4}, Editore{"CondProgramma_24", "ColAndOr", 5}})
        for (uint8_t immediato : {0, 1})
            for (uint8_t finestra : {0, 1}) {
                SCOPED_TRACE(std::string(ed.nome) + " " + std::to_string(immediato) + " " + std::to_string(finestra));
                Finestra w;
                w.p.Varie.CalcoloImmediato = immediato;
                w.p.Varie.ModoFinestraCondizioni = finestra;
                const bool atteso = immediato != 0 || finestra != 0;
                bool aperta = false;
                QuandoModale([&](QWidget* e) {
                    aperta = e->objectName() == ed.nome;
                    Pulsante(e, ed.sistema)->click();
                    EXPECT_EQ(e->findChild<QWidget*>("Frame1")->isVisible(), atteso);
                    EXPECT_EQ(w.d.chieste.size(), atteso ? 0u : 1u);
                    if (!atteso && !w.d.chieste.empty()) {
                        EXPECT_EQ(w.d.chieste[0].Titolo, "Il sistema può essere non Sviluppato:");
                    }
                    Pulsante(e, 1)->click();
                });
                w.f.Esegui(ed.comando);
                EXPECT_TRUE(aperta);
            }
}

// The import button is disabled while the import's windows are up and
// enabled again after.
TEST(ColonneFiltro, ImportaDisabilitatoDuranteLImport) {
    Finestra w;
    ColonneFiltro e(w.f);
    e.show();
    bool abilitato = true;
    QuandoModale([&](QWidget* m) {
        abilitato = Pulsante(&e, 6)->isEnabled();
        m->findChild<QPushButton*>("Command1_1")->click();
    });
    Pulsante(&e, 6)->click();
    EXPECT_FALSE(abilitato);
    EXPECT_TRUE(Pulsante(&e, 6)->isEnabled());
    e.PremiAnnulla();
}
