#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>

#include "core/program/Programma.h"
#include "core/archive/FileArchivio.h"
#include "core/conditions/EditoriGriglia.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/EditoreGrigliaValori.h"
#include "gui/conditions/PannelloStatistiche.h"
#include "gui/printing/Stampanti.h"
#include "gui/statistics/AiutoStatistiche.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/FinestraProva.h"
#include "support/LetturaXlsx.h"
#include "support/QuandoModale.h"
#include "support/SupportoArchivio.h"

namespace {

// The started main window with the numbers 1..n in play.
struct Finestra : FinestraProva {
    explicit Finestra(int n) : FinestraProva(1000, n) {}
};

QTableWidget* Valori(QWidget* e) { return e->findChild<QTableWidget*>("MSFlexGrid2"); }
QPushButton* Pulsante(QWidget* e, const char* nome) { return e->findChild<QPushButton*>(nome); }

void Tasto(QWidget* e, int riga, int colonna, Qt::Key k, int volte = 1) {
    QTableWidget* g = Valori(e);
    g->setCurrentCell(riga, colonna);
    for (int i = 0; i < volte; ++i) QTest::keyClick(g, k);
}

void Clic(QWidget* e, int riga, int colonna, Qt::MouseButton b) {
    QTableWidget* g = Valori(e);
    QTest::mouseClick(g->viewport(), b, {}, g->visualItemRect(g->item(riga, colonna)).center());
}

// From the menu, as the user: the item opens the editor on the kind set for it.
TEST(EditoreGrigliaValori, SommaDalMenuSviluppa183Colonne) {
    Finestra w(10);
    ASSERT_TRUE(w.f.VoceAbilitata("CondProgramma_28"));
    bool aperta = false;
    QuandoModale([&](QWidget* e) {
        aperta = e->objectName() == "CondizioneDue" && e->windowTitle() == "Somma";
        // 15 lies in row 2, column 1 of "Somma totale"; Space admits it and moves on.
        Tasto(e, 2, 1, Qt::Key_Space, 16);
        EXPECT_EQ(Valori(e)->currentRow(), 3);
        EXPECT_EQ(Valori(e)->currentColumn(), 3);
        Pulsante(e, "Cancella_1")->click();
    });
    w.f.Esegui("CondProgramma_28");
    ASSERT_TRUE(aperta);
    for (int v = 0; v <= 240; ++v) EXPECT_EQ(w.p.Condizioni.StatiSomma[1][v], v >= 15 && v <= 30 ? ValorePresenza : ValoreEscluso) << v;
    EXPECT_EQ(w.p.Condizioni.CondAttiva[CondSommaTotale], 1);
    EXPECT_EQ(w.p.Condizioni.CondAttiva[CondSommaPari], 0);  // empty kinds leave force at OK
    EXPECT_TRUE(w.p.Sistema.SistemaModificato);
    w.f.Servizi.AvviaSviluppo();
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, 183);
}

TEST(EditoreGrigliaValori, CasellaUnoSoloUnoSviluppa126Colonne) {
    Finestra w(10);
    ASSERT_TRUE(w.f.VoceAbilitata("CondProgramma_2"));
    QuandoModale([&](QWidget* e) {
        EXPECT_EQ(e->objectName(), "Condizioni3");
        Clic(e, 1, 1, Qt::LeftButton);  // the value 1
        // "--->" of row 2 with "TC": 11..20 admitted, then cleared by a right click.
        Pulsante(e, "ComConRec_7")->click();
        Clic(e, 2, 0, Qt::LeftButton);
        EXPECT_EQ(w.p.Condizioni.StatiCasella[1][15], ValorePresenza);
        Clic(e, 2, 0, Qt::RightButton);
        Pulsante(e, "Cancella_1")->click();
    });
    w.f.Esegui("CondProgramma_2");
    for (int v = 0; v <= 50; ++v) EXPECT_EQ(w.p.Condizioni.StatiCasella[1][v], v == 1 ? ValorePresenza : ValoreEscluso) << v;
    EXPECT_EQ(w.p.Impostazioni.SelezioneEntroLimiti, 0);
    w.f.Servizi.AvviaSviluppo();
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, 126);
}

TEST(EditoreGrigliaValori, AnnullaDopoIlRicalcoloRipristinaEAbbandonaIlRisultato) {
    Finestra w(10);
    w.p.Varie.CalcoloImmediato = 1;
    w.p.Condizioni.StatiCasella[2][5] = ValorePresenza;
    w.p.Condizioni.CondAttiva[CondCasella2] = 1;
    w.p.Editori.TipoCondizione = 2;
    EditoreGrigliaValori e(w.f, EditoreCasella());
    e.show();
    EXPECT_EQ(e.Genere(), 2);
    EXPECT_TRUE(e.findChild<QCheckBox*>("CheckCol_1")->isChecked());
    EXPECT_TRUE(e.findChild<QCheckBox*>("CheckCol_0")->isChecked());  // empty kinds open ticked
    Clic(&e, 1, 6, Qt::RightButton);  // 6: nothing to clear, a recount all the same
    Pulsante(&e, "ComConRec_5")->click();  // "T" on position 2
    EXPECT_GT(w.p.Sistema.NumColonneInMemoria, 0);
    EXPECT_EQ(w.p.Condizioni.StatiCasella[2][40], ValorePresenza);
    Pulsante(&e, "Cancella_0")->click();
    EXPECT_FALSE(e.isVisible());
    for (int v = 0; v <= 50; ++v) EXPECT_EQ(w.p.Condizioni.StatiCasella[2][v], v == 5 ? ValorePresenza : ValoreEscluso);
    EXPECT_EQ(w.p.Condizioni.CondAttiva[CondCasella1], 0);
    EXPECT_EQ(w.p.Sistema.NumColonneInMemoria, 0);
    EXPECT_FALSE(w.p.Sistema.SviluppoEseguito);
}

// Cells past 240 are blank and do nothing; a recovery without a level asks.
TEST(EditoreGrigliaValori, CellePassate240InertiERecuperoSenzaLivello) {
    Finestra w(10);
    w.p.Editori.TipoCondizione = 4;
    EditoreGrigliaValori e(w.f, EditoreSomma());
    e.show();
    QTableWidget* g = Valori(&e);
    EXPECT_EQ(g->item(1, 1)->text(), "0");
    EXPECT_EQ(g->item(18, 3)->text(), "240");
    EXPECT_EQ(g->item(18, 4)->text(), "");
    Clic(&e, 18, 4, Qt::LeftButton);
    Clic(&e, 0, 14, Qt::LeftButton);  // "v" of the last column: 13 .. 251
    for (int v = 241; v < 254; ++v) EXPECT_EQ(w.p.Condizioni.StatiSomma[4][v], ValoreEscluso) << v;
    EXPECT_EQ(w.p.Condizioni.StatiSomma[4][237], ValorePresenza);
    // Recovery mode: the level list shows; a red value without a level asks at OK.
    Pulsante(&e, "ComConRec_0")->click();
    EXPECT_EQ(Pulsante(&e, "ComConRec_0")->text(), "Recupero");
    EXPECT_TRUE(e.findChild<QComboBox*>("Combos")->isVisible());
    Clic(&e, 2, 1, Qt::LeftButton);  // 14
    EXPECT_EQ(w.p.Condizioni.StatiSomma[4][14], ValoreRecupero);
    e.ScegliGenere(1);
    w.d.risposte = {RispostaSi};
    Pulsante(&e, "Cancella_1")->click();
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.Genere(), 4);  // back on the kind to set its level
    QComboBox* livelli = e.findChild<QComboBox*>("Combos");
    EXPECT_EQ(livelli->count(), 41);
    EXPECT_EQ(livelli->itemText(29), " II");
    livelli->setCurrentIndex(3);
    emit livelli->activated(3);
    EXPECT_EQ(w.p.Condizioni.LivelliCondizioni[14], 3);
    Pulsante(&e, "Cancella_1")->click();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(w.p.Condizioni.CondAttiva[CondSommaRitardi], 1);
}

// The panel: figures per value over the working archive, a header click sorts,
// a change of kind brings the "Val." order back.
TEST(EditoreGrigliaValori, PannelloStatistiche) {
    Finestra w(10);
    w.c.Scrivi(FileArchivioInGioco, FileDaRighe({RigaProva({1, 2, 3, 4, 5}), RigaProva({2, 3, 4, 5, 6}),
                                                 RigaProva({1, 2, 3, 4, 5})}));
    w.p.Archivio.ConcorsiInGioco = 3;
    EditoreGrigliaValori e(w.f, EditoreSomma());
    e.show();
    PannelloStatistiche* s = e.Statistiche();
    EXPECT_TRUE(s->isHidden());
    Pulsante(&e, "Cancella_2")->click();
    EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(e.findChild<QWidget*>("Frame4")->isVisible());
    EXPECT_FALSE(Pulsante(&e, "ComandiF_4")->isEnabled());  // no archive selection given
    ASSERT_EQ(s->Griglia()->model()->rowCount(), 241);
    EXPECT_EQ(s->Testo(0, 1), "Val.");
    EXPECT_EQ(s->Testo(16, 1), "15");
    EXPECT_EQ(s->Testo(16, 2), " 2");
    EXPECT_EQ(s->Testo(16, 3), "1,50");
    EXPECT_EQ(s->Testo(16, 7), "66,6");
    EXPECT_EQ(s->Testo(21, 4), " 1");  // 20 came out in the middle draw
    s->Ordina(2);  // "Usciti", descending
    EXPECT_EQ(s->Testo(1, 1), "15");
    EXPECT_EQ(s->Testo(2, 1), "20");
    const auto testi = s->Testi();
    EXPECT_EQ(testi[1][1], "15");
    e.ScegliGenere(2);  // even sums: 6, 12, 6
    EXPECT_EQ(s->Testo(7, 1), "6");
    EXPECT_EQ(s->Testo(7, 2), " 2");
    EXPECT_EQ(s->Testo(13, 2), " 1");
    Pulsante(&e, "Cancella_2")->click();
    EXPECT_TRUE(s->isHidden());
}


// The three exports of the panel, from its buttons: the text file, the
// workbook read back and the report printed to a PDF from the preview.
TEST(EditoreGrigliaValori, EsportazioniDelPannello) {
    Finestra w(10);
    w.p.Stampa.StampanteCorrente = StampantePdf;
    w.c.Scrivi(FileArchivioInGioco, FileDaRighe({RigaProva({1, 2, 3, 4, 5}), RigaProva({2, 3, 4, 5, 6})}));
    w.p.Archivio.ConcorsiInGioco = 2;
    EditoreGrigliaValori e(w.f, EditoreSomma());
    e.show();
    e.MostraStatistiche(true);
    e.Statistiche()->Ordina(2);  // "Usciti", descending: the exports follow the order shown

    const std::string txt = (w.c / "somma.txt").string();
    RispondiFile(txt);
    Pulsante(&e, "ComandiF_2")->click();
    const std::string testo = w.c.Leggi("somma.txt");
    EXPECT_EQ(std::count(testo.begin(), testo.end(), '\n'), 245);
    EXPECT_NE(testo.find("\r\n" + std::string(16, ' ') + "15 "), std::string::npos);

    const std::string xlsx = (w.c / "somma.xlsx").string();
    RispondiFile(xlsx);
    Pulsante(&e, "ComandiF_0")->click();
    const FoglioLetto f = LeggiXlsx(xlsx);
    const char* titoli[] = {"Distr.Sistema", "Val.", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo", "%"};
    for (int k = 0; k < 8; ++k) {
        const QString a = QString(QChar('A' + k)) + "1";
        EXPECT_EQ(f.Celle[a].Testo, titoli[k]);
        EXPECT_EQ(f.Celle[a].Sfondo, "FF00FFFF");
        EXPECT_TRUE(f.Celle.contains(QString(QChar('A' + k)) + "242"));
    }
    EXPECT_EQ(f.Celle["B2"].Testo, "15");
    // The figures are numbers a spreadsheet computes with.
    EXPECT_TRUE(f.Celle["B2"].Numero);
    EXPECT_TRUE(f.Celle["D2"].Numero);
    EXPECT_EQ(f.Celle["D2"].Testo, "2");
    EXPECT_EQ(f.Celle["C2"].Punti, 8);
    EXPECT_FALSE(f.Celle.contains("A243"));

    const std::string pdf = (w.c / "somma.pdf").string();
    StampaDallAnteprima(pdf);
    Pulsante(&e, "ComandiF_3")->click();
    EXPECT_EQ(PaginePdf(pdf), 3);
    EXPECT_TRUE(w.d.chieste.empty());
    e.PremiAnnulla();
}

}  // namespace
