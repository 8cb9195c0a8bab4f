// The filter-column editor's import button and points change: the source
// chooser, the winning columns appended with their states and the states of
// a range rewritten, each followed by the live count of the engine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <bit>
#include <set>

#include "core/program/Programma.h"
#include "core/archive/FileArchivio.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/ColonneFiltro.h"
#include "gui/conditions/ColonneFiltroMatr.h"
#include "gui/conditions/ColonneFiltroUguali.h"
#include "gui/conditions/StrumentiIntervallo.h"
#include "support/DigitaCampo.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"
#include "support/SupportoArchivio.h"

namespace {

QPushButton* Pulsante(QWidget* e, const QString& nome) { return e->findChild<QPushButton*>(nome); }

QString Testo(QWidget* e, int riga, int colonna) {
    QAbstractItemModel* m = e->findChild<QTableView*>("MSFGrande")->model();
    return m->data(m->index(riga - 1, colonna)).toString();
}

// Clicks the presence cell of a value (lato 0 points, 1 consecutive).
void ClicValore(QWidget* w, int lato, int valore) {
    auto* g = w->findChild<QTableWidget*>("MSFColFilRis");
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(lato, valore + 1)).center());
}

const std::array<int, 5> Estrazioni[6] = {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {1, 2, 3, 5, 7},
                                          {2, 3, 4, 8, 9},  {1, 3, 4, 6, 10}, {5, 6, 7, 8, 9}};

uint64_t Maschera(const std::array<int, 5>& n) {
    uint64_t m = 0;
    for (int x : n) m |= uint64_t{1} << x;
    return m;
}

// The columns of the numbers 1..10 whose hits on every filter column are admitted.
int32_t Attese(const std::vector<std::pair<uint64_t, std::vector<int>>>& filtri) {
    int32_t n = 0;
    for (uint32_t c = 0; c < (1u << 10); ++c) {
        if (std::popcount(c) != 5) continue;
        const uint64_t colonna = uint64_t{c} << 1;
        bool passa = true;
        for (const auto& [f, ammessi] : filtri)
            passa = passa && std::find(ammessi.begin(), ammessi.end(), std::popcount(colonna & f)) != ammessi.end();
        n += passa;
    }
    return n;
}

struct Finestra : FinestraProva {
    Finestra() : FinestraProva(1000, 10) {
        std::vector<std::string> righe;
        for (const auto& e : Estrazioni) righe.push_back(RigaProva(e));
        c.Scrivi(FileArchivioInGioco, FileDaRighe(righe));
        p.Varie.CalcoloImmediato = 1;
    }
};

}  // namespace

TEST(ColonneFiltroMatr, RisposteDelleOpzioni) {
    const std::set<FonteColonne> tutte{FonteColonne::Matrici, FonteColonne::Vincenti, FonteColonne::Sistemi,
                                       FonteColonne::Testo};
    // "OK" without a click answers "Matrici"; a click on an option answers it.
    QuandoModale([](QWidget* m) {
        EXPECT_EQ(m->windowTitle(), "Inserisci Matrici Sistemi e Col. Vincenti:");
        EXPECT_EQ(m->findChild<QRadioButton*>("OptSistem_3")->text(), "File Testo (solo colonne filtro)");
        Pulsante(m, "Command1_0")->click();
    });
    EXPECT_EQ(ColonneFiltroMatr::Chiedi(tutte, nullptr), FonteColonne::Matrici);
    QuandoModale([](QWidget* m) {
        m->findChild<QRadioButton*>("OptSistem_2")->click();
        Pulsante(m, "Command1_0")->click();
    });
    EXPECT_EQ(ColonneFiltroMatr::Chiedi(tutte, nullptr), FonteColonne::Sistemi);
    // A new opening starts again on "Matrici"; the close box answers like "Annulla".
    QuandoModale([](QWidget* m) {
        EXPECT_TRUE(m->findChild<QRadioButton*>("OptSistem_0")->isChecked());
        m->close();
    });
    EXPECT_EQ(ColonneFiltroMatr::Chiedi(tutte, nullptr), FonteColonne::Nessuna);
    QuandoModale([](QWidget* m) {
        m->findChild<QRadioButton*>("OptSistem_1")->click();
        Pulsante(m, "Command1_1")->click();
    });
    EXPECT_EQ(ColonneFiltroMatr::Chiedi(tutte, nullptr), FonteColonne::Nessuna);
}

// Winning columns 1..5 imported with Punti 3, 4, 5, then the points of
// columns 2..3 changed to 2..5: each time the grid shows the rows and the
// live count is the engine's for the new tables.
TEST(ColFilUscite, ImportaVincentiEModificaPunteggi) {
    Finestra w;
    ColonneFiltro e(w.f);
    e.show();
    ASSERT_TRUE(Pulsante(&e, "Cancella_6")->isEnabled());
    ASSERT_TRUE(Pulsante(&e, "Cancella_12")->isEnabled());

    // With nothing chosen "OK" asks for the presences and the window stays open.
    QuandoModale([](QWidget* m) {
        EXPECT_TRUE(m->findChild<QRadioButton*>("OptSistem_2")->isEnabled());
        m->findChild<QRadioButton*>("OptSistem_1")->click();
        Pulsante(m, "Command1_0")->click();
    });
    bool stava = false;
    QuandoAperta("ColFilUscite", [&](QWidget* u) {
        EXPECT_EQ(u->windowTitle(), "Importazione colonne vincenti:");
        EXPECT_EQ(u->findChild<QLabel*>("Label1_3")->text(), "6");
        EXPECT_TRUE(Pulsante(u, "Command1_3")->isVisibleTo(u));
        DigitaCampo(u, "TextColUsc_1", 5);
        Pulsante(u, "Command1_0")->click();
        stava = u->isVisible();
        // Punti 3 by a click, 4 and 5 by keys: a key acts on the current cell
        // (the one clicked) and moves on.
        ClicValore(u, 0, 3);
        auto* g = u->findChild<QTableWidget*>("MSFColFilRis");
        QTest::keyClick(g, Qt::Key_Plus);
        QTest::keyClick(g, Qt::Key_Plus);
        QTest::keyClick(g, Qt::Key_S);
        Pulsante(u, "Command1_0")->click();
    });
    Pulsante(&e, "Cancella_6")->click();
    EXPECT_TRUE(stava);
    ASSERT_EQ(w.d.caselle.size(), 1u);
    EXPECT_EQ(w.d.caselle[0].Testo, "Inserisci le presenze da voler conseguire  grazie..!");
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(Testo(&e, r, 2), "345") << r;
    EXPECT_EQ(Testo(&e, 5, 1), " 1    3    4    6    10  ");
    EXPECT_TRUE(Testo(&e, 6, 1).isEmpty());
    EXPECT_EQ(e.RigaCorrente(), 5);
    EXPECT_EQ(e.UltimaRiga(), 5);
    std::vector<std::pair<uint64_t, std::vector<int>>> filtri;
    for (int k = 0; k < 5; ++k) filtri.push_back({Maschera(Estrazioni[k]), {3, 4, 5}});
    EXPECT_EQ(Attese(filtri), 18);
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, 18);
    EXPECT_EQ(w.p.Condizioni.NumColonneFiltro, 5);

    // Points of columns 2..3 become 2, 3, 4, 5: A below Da is raised at "OK".
    QuandoModale([](QWidget* u) {
        EXPECT_EQ(u->windowTitle(), "Modifica Punteggi");
        EXPECT_EQ(u->findChild<QLabel*>("Label1_3")->text(), "5");
        EXPECT_FALSE(Pulsante(u, "Command1_3")->isVisibleTo(u));
        DigitaCampo(u, "TextColUsc_0", 2);
        DigitaCampo(u, "TextColUsc_1", 3);
        for (int v = 2; v <= 5; ++v) ClicValore(u, 0, v);
        Pulsante(u, "Command1_0")->click();
    });
    Pulsante(&e, "Cancella_12")->click();
    EXPECT_EQ(Testo(&e, 2, 2), "2345");
    EXPECT_EQ(Testo(&e, 3, 2), "2345");
    EXPECT_EQ(Testo(&e, 4, 2), "345");
    EXPECT_EQ(Testo(&e, 2, 1), " 1    2    3    4    6    ");
    filtri[1].second = filtri[2].second = {2, 3, 4, 5};
    EXPECT_EQ(Attese(filtri), 36);
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, 36);

    // "Annulla" in the window and the chooser's close box write nothing.
    QuandoModale([](QWidget* m) { m->close(); });
    Pulsante(&e, "Cancella_6")->click();
    QuandoModale([](QWidget* m) {
        m->findChild<QRadioButton*>("OptSistem_1")->click();
        Pulsante(m, "Command1_0")->click();
    });
    QuandoAperta("ColFilUscite", [](QWidget* u) {
        DigitaCampo(u, "TextColUsc_1", 6);
        ClicValore(u, 0, 5);
        Pulsante(u, "Command1_1")->click();
    });
    Pulsante(&e, "Cancella_6")->click();
    EXPECT_TRUE(Testo(&e, 6, 1).isEmpty());
    EXPECT_EQ(e.RigaCorrente(), 5);

    // Rows 4..5 deleted: three filter columns are left.
    QuandoModale([](QWidget* u) {
        EXPECT_EQ(u->windowTitle(), "Elimina Colonne:");
        DigitaCampo(u, "TextColUsc_0", 4);
        DigitaCampo(u, "TextColUsc_1", 5);
        Pulsante(u, "Command1_0")->click();
    });
    Pulsante(&e, "Cancella_13")->click();
    EXPECT_TRUE(Testo(&e, 4, 1).isEmpty());
    EXPECT_EQ(e.UltimaRiga(), 3);
    filtri.resize(3);
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, Attese(filtri));

    // 5 becomes 9 in rows 1..3 (A starts at the last row): row 3 {1, 2, 3, 5, 7} -> {1, 2, 3, 7, 9}.
    QuandoModale([](QWidget* u) {
        EXPECT_EQ(u->windowTitle(), "Sostituzione di Segni:");
        u->findChild<QLineEdit*>("TexPicche")->setText("05");
        QTest::keyClicks(u->findChild<QLineEdit*>("TexPiccheDue"), "9");
        Pulsante(u, "Command1_0")->click();
    });
    Pulsante(&e, "Cancella_14")->click();
    EXPECT_EQ(Testo(&e, 1, 1), " 1    2    3    4    9    ");
    EXPECT_EQ(Testo(&e, 3, 1), " 1    2    3    7    9    ");
    EXPECT_EQ(Testo(&e, 3, 2), "2345");
    filtri[0].first = Maschera({1, 2, 3, 4, 9});
    filtri[2].first = Maschera({1, 2, 3, 7, 9});
    const int32_t attese = Attese(filtri);
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, attese);

    // The rows the windows wrote show columns 3, 5 and 6 after a blank; the
    // editor's own writing of a row has none (a value toggled twice).
    EXPECT_EQ(Testo(&e, 3, 5), " ");
    e.VaiARiga(3);
    ClicValore(&e, 1, 2);
    ClicValore(&e, 1, 2);
    EXPECT_EQ(Testo(&e, 3, 5), "");
    EXPECT_EQ(Testo(&e, 2, 5), " ");
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, attese);

    // "OK" of the editor keeps the columns in the tables.
    e.PremiOK();
    EXPECT_EQ(w.p.Condizioni.NumColonneFiltro, 4);  // with the trailing empty column
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, attese);
}

// A saved system's lines, then a text file, imported from the editor's
// import button: each time the rows carry the states chosen in "Importa
// Sistemi:" and the live count is the engine's for the new tables.
TEST(ColFilUsciteSistem, SistemaSalvatoEFileDiTesto) {
    Finestra w;
    w.c.Scrivi("quv/Prova.cna", " 1  2  3  4  5\r\n 2  3  4  5  6\r\n 1  3  5  7  9\r\n 6  7  8  9 10\r\n");
    ColonneFiltro e(w.f);
    e.show();

    QuandoModale([](QWidget* m) {
        m->findChild<QRadioButton*>("OptSistem_2")->click();
        Pulsante(m, "Command1_0")->click();
    });
    QuandoAperta("GestioneColFiltro", [](QWidget* g) {
        EXPECT_EQ(g->findChild<QTableWidget*>("MSFGestioneS")->item(0, 1)->text(), "prova");
        Pulsante(g, "CommApri")->click();
    });
    QuandoAperta("ColFilUsciteSistem", [](QWidget* u) {
        EXPECT_EQ(u->windowTitle(), "Importa Sistemi:");
        EXPECT_EQ(u->findChild<QLabel*>("Label1_3")->text(), " 4");
        // Lines 2..3 with Punti 3, 4, 5.
        DigitaCampo(u, "TextColUsc_0", 2);
        DigitaCampo(u, "TextColUsc_1", 3);
        for (int v = 3; v <= 5; ++v) ClicValore(u, 0, v);
        Pulsante(u, "Command1_0")->click();
    });
    Pulsante(&e, "Cancella_6")->click();
    EXPECT_EQ(Testo(&e, 1, 1), " 2    3    4    5    6    ");
    EXPECT_EQ(Testo(&e, 2, 1), " 1    3    5    7    9    ");
    EXPECT_EQ(Testo(&e, 2, 2), "345");
    EXPECT_TRUE(Testo(&e, 3, 1).isEmpty());
    EXPECT_EQ(e.RigaCorrente(), 2);
    std::vector<std::pair<uint64_t, std::vector<int>>> filtri{{Maschera({2, 3, 4, 5, 6}), {3, 4, 5}},
                                                              {Maschera({1, 3, 5, 7, 9}), {3, 4, 5}}};
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, Attese(filtri));

    // A text file of two lines: its rows follow and take Punti 0, 1, 2 in text mode.
    w.c.Scrivi("quv/righe.txt", "1 2 3 4 10\r\n6 7 8\r\n");
    e.ImpostaSceltaTesto([&w] { return QString::fromStdString((w.c / "quv/righe.txt").string()); });
    QuandoModale([](QWidget* m) {
        m->findChild<QRadioButton*>("OptSistem_3")->click();
        Pulsante(m, "Command1_0")->click();
    });
    QuandoAperta("ColFilUsciteSistem", [](QWidget* u) {
        EXPECT_EQ(u->windowTitle(), "Inserire i punti per le colonne di Testo:");
        EXPECT_FALSE(u->findChild<QWidget*>("FrameIntervallo")->isVisibleTo(u));
        for (int v = 0; v <= 2; ++v) ClicValore(u, 0, v);
        Pulsante(u, "Command1_0")->click();
    });
    Pulsante(&e, "Cancella_6")->click();
    EXPECT_EQ(Testo(&e, 2, 2), "345");  // the rows before keep their states
    EXPECT_EQ(Testo(&e, 3, 1), " 1    2    3    4    10  ");
    EXPECT_EQ(Testo(&e, 3, 2), "012");
    EXPECT_EQ(Testo(&e, 4, 1), " 6    7    8    ");
    EXPECT_EQ(Testo(&e, 4, 2), "012");
    filtri.push_back({Maschera({1, 2, 3, 4, 10}), {0, 1, 2}});
    filtri.push_back({uint64_t{1} << 6 | uint64_t{1} << 7 | uint64_t{1} << 8, {0, 1, 2}});
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, Attese(filtri));

    // A bad line in the chosen range refuses the import and keeps the window open.
    w.c.Scrivi("quv/rotto.cna", " 1  2  3  4  5\r\n 1  2  3  4 123\r\n");
    bool aperta = false;
    QuandoModale([](QWidget* m) {
        m->findChild<QRadioButton*>("OptSistem_2")->click();
        Pulsante(m, "Command1_0")->click();
    });
    QuandoAperta("GestioneColFiltro", [](QWidget* g) {
        auto* griglia = g->findChild<QTableWidget*>("MSFGestioneS");
        for (int r = 0; r < griglia->rowCount(); ++r)
            if (griglia->item(r, 1)->text() == "rotto") griglia->setCurrentCell(r, 1);
        Pulsante(g, "CommApri")->click();
    });
    QuandoAperta("ColFilUsciteSistem", [&aperta](QWidget* u) {
        DigitaCampo(u, "TextColUsc_1", 2);
        ClicValore(u, 0, 5);
        Pulsante(u, "Command1_0")->click();
        aperta = u->isVisible();
        Pulsante(u, "Command1_1")->click();
    });
    Pulsante(&e, "Cancella_6")->click();
    EXPECT_TRUE(aperta);
    EXPECT_EQ(w.d.chieste.back().Righe[1], "Riga 2 di rotto.cna non valida:");
    EXPECT_TRUE(Testo(&e, 5, 1).isEmpty());
    EXPECT_EQ(e.RigaCorrente(), 4);
    e.PremiAnnulla();
}

namespace {

// The columns of 1..10 that pass two all-admitting filter columns when at
// most `max2` of them give exactly 2 points.
int32_t AtteseUguali(uint64_t f1, uint64_t f2, int max2) {
    int32_t n = 0;
    for (uint32_t c = 0; c < (1u << 10); ++c) {
        if (std::popcount(c) != 5) continue;
        const uint64_t colonna = uint64_t{c} << 1;
        n += (std::popcount(colonna & f1) == 2) + (std::popcount(colonna & f2) == 2) <= max2;
    }
    return n;
}

QLineEdit* Box(QWidget* u, const char* nome) { return u->findChild<QLineEdit*>(nome); }

}  // namespace

// "Somma punti uguali:" from the editor's button 16: a typed limit recounts the
// system live on both windows; the boxes' keys; a minimum without a maximum
// refused; "Annulla" puts all 24 values back, "OK" keeps them through the
// editor's "Annulla", which drops the result of the recount.
TEST(ColonneFiltroUguali, LimitiEConteggioDalVivo) {
    Finestra w;
    ColonneFiltro e(w.f);
    e.show();
    const uint64_t f1 = Maschera({1, 2, 3, 4, 5}), f2 = Maschera({1, 2, 3, 6, 7});
    for (int r : {1, 2}) {
        e.Elenco()[r].Numeri = r == 1 ? f1 : f2;
        e.Elenco()[r].Punti.fill(ValorePresenza);
    }
    ASSERT_TRUE(Pulsante(&e, "Cancella_16")->isEnabled());
    const LimitiUgualiCopia iniziali = LeggiUguali(w.p.Condizioni);

    QuandoAperta("ColonneFiltroUguali", [&](QWidget* u) {
        EXPECT_EQ(u->windowTitle(), "Somma punti uguali:");
        EXPECT_EQ(u->findChild<QLabel*>("LabIn2_2")->text(), "2");
        EXPECT_EQ(u->findChild<QLabel*>("LabCon2_2")->text(), "0");
        EXPECT_EQ(Box(u, "TexPiccheDue_2")->text(), "0");  // no limit reads 0
        // At most one filter column with exactly 2 points.
        QTest::keyClicks(Box(u, "TexPiccheDue_2"), "1");
        EXPECT_EQ(w.p.Sistema.NumColonneFinali, AtteseUguali(f1, f2, 1));
        const QString conteggio = "Sistema " + QString::number(AtteseUguali(f1, f2, 1));
        EXPECT_EQ(u->findChild<QLabel*>("LabSegno")->text(), conteggio);
        EXPECT_EQ(e.findChild<QLabel*>("LabSegno")->text(), conteggio);
        // "007" reads 7; the arrows go round the column.
        QTest::keyClicks(Box(u, "TexPiccheQua_4"), "007");
        EXPECT_EQ(Box(u, "TexPiccheQua_4")->text(), "7");
        Box(u, "TexPicche_0")->setFocus();
        QTest::keyClick(Box(u, "TexPicche_0"), Qt::Key_Up);
        EXPECT_TRUE(Box(u, "TexPicche_5")->hasFocus());
        QTest::keyClick(Box(u, "TexPicche_5"), Qt::Key_Down);
        EXPECT_TRUE(Box(u, "TexPicche_0")->hasFocus());
        // Minimo 2 with Massimo 0 is refused and the window stays open.
        QTest::keyClicks(Box(u, "TexPicche_0"), "2");
        Pulsante(u, "Command1_0")->click();
        EXPECT_TRUE(u->isVisible());
        EXPECT_EQ(w.d.chieste.back().Titolo, "Errore:");
        EXPECT_EQ(w.p.Sistema.NumColonneFinali, 0);  // no column has two filter columns without hits
        // An emptied box reads 0.
        QTest::keyClick(Box(u, "TexPicche_0"), Qt::Key_Backspace);
        EXPECT_EQ(Box(u, "TexPicche_0")->text(), "0");
        EXPECT_EQ(w.p.Sistema.NumColonneFinali, AtteseUguali(f1, f2, 1));
        Pulsante(u, "Command1_1")->click();
    });
    Pulsante(&e, "Cancella_16")->click();
    EXPECT_EQ(LeggiUguali(w.p.Condizioni), iniziali);

    // Confirmed limits stay and mark the system modified (here without a
    // recount), through the editor's "Annulla" too.
    w.p.Sistema.SistemaModificato = false;
    w.p.Varie.CalcoloImmediato = 0;
    QuandoAperta("ColonneFiltroUguali", [](QWidget* u) {
        QTest::keyClicks(Box(u, "TexPiccheDue_2"), "1");
        Pulsante(u, "Command1_0")->click();
    });
    Pulsante(&e, "Cancella_16")->click();
    EXPECT_EQ(w.p.Condizioni.PuntiUgualiMax[2], 1);
    EXPECT_EQ(w.p.Condizioni.PuntiUgualiMax[4], UgualiSenzaLimite);
    EXPECT_TRUE(w.p.Sistema.SistemaModificato);
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, AtteseUguali(f1, f2, 1));
    // The recount run from the limits window counts as the editor's: its "Annulla" drops the result.
    e.PremiAnnulla();
    EXPECT_EQ(w.p.Condizioni.PuntiUgualiMax[2], 1);
    EXPECT_EQ(w.p.Condizioni.NumColonneFiltro, 0);
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, 0);
}

// The same live recount on a guarantee system: both windows' "Sistema" count
// the columns held after the run's last reduction, not those before it
// (both read "Sistema 12" beside 16).
TEST(ColonneFiltroUguali, ConteggioDiUnaGaranziaSuEntrambeLeFinestre) {
    Finestra w;
    w.p.Sistema.TipoSviluppo = SviluppoGaranzia4;
    w.p.Sistema.CodiceSistema = 4;
    ColonneFiltro e(w.f);
    e.show();
    for (int r : {1, 2}) {
        e.Elenco()[r].Numeri = r == 1 ? Maschera({1, 2, 3, 4, 5}) : Maschera({1, 2, 3, 6, 7});
        e.Elenco()[r].Punti.fill(ValorePresenza);
    }
    QuandoAperta("ColonneFiltroUguali", [&](QWidget* u) {
        QTest::keyClicks(Box(u, "TexPiccheDue_2"), "1");
        const SistemaCorrente& s = w.p.Sistema;
        ASSERT_GT(s.NumColonneInMemoria, 0);
        ASSERT_LT(s.NumColonneInMemoria, s.NumColonneCondizionate);
        const QString conteggio = "Sistema " + QString::number(s.NumColonneInMemoria);
        EXPECT_EQ(u->findChild<QLabel*>("LabSegno")->text(), conteggio);
        EXPECT_EQ(e.findChild<QLabel*>("LabSegno")->text(), conteggio);
        Pulsante(u, "Command1_1")->click();
    });
    Pulsante(&e, "Cancella_16")->click();
    e.PremiAnnulla();
}

// The range fields are texts with scroll bars over 0..N: typing and the bar
// reach every row; the keypad's "+" stops at 1,000 even in a longer list, its
// "-" at 1, Space gives 0; leaving a field couples the pair.
TEST(CampiDaA, TastierinoESpazio) {
    Finestra w;
    ElencoColonneFiltro e;
    DestinazioneFiltro d(e);
    ColonneFiltroElimona el(w.p.Impostazioni, d, 1200);
    auto* da = el.findChild<QLineEdit*>("TextColUsc_0");
    auto* a = el.findChild<QLineEdit*>("TextColUsc_1");
    auto* barraA = el.findChild<QScrollBar*>("Scrol1_1");
    ASSERT_TRUE(da && a && barraA);
    EXPECT_EQ(da->text(), "0");
    EXPECT_EQ(barraA->maximum(), 1200);
    barraA->setValue(1100);
    EXPECT_EQ(a->text(), "1100");
    DigitaCampo(&el, "TextColUsc_1", 5000);  // above N: N
    EXPECT_EQ(a->text(), "1200");
    DigitaCampo(&el, "TextColUsc_0", 999);
    QTest::keyClick(da, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(da->text(), "1000");
    QTest::keyClick(da, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(da->text(), "1000");
    QTest::keyClick(a, Qt::Key_Space);
    EXPECT_EQ(a->text(), "0");
    QFocusEvent fuori(QEvent::FocusOut);
    QApplication::sendEvent(a, &fuori);
    EXPECT_EQ(da->text(), "0");  // A left below Da lowers Da
    DigitaCampo(&el, "TextColUsc_0", 1);
    QTest::keyClick(da, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(da->text(), "1");
    EXPECT_EQ(a->text(), "1");  // Da left above A raises A

    // "Sostituzione di Segni:" opens with A, bar and box, at N.
    ColonneFiltroCambia cambia(w.p.Impostazioni, w.d, d, 1200);
    EXPECT_EQ(cambia.findChild<QLineEdit*>("TextColUsc_0")->text(), "0");
    EXPECT_EQ(cambia.findChild<QLineEdit*>("TextColUsc_1")->text(), "1200");
    EXPECT_EQ(cambia.findChild<QScrollBar*>("Scrol1_1")->value(), 1200);
}
