// The three archive-delay editors as the user meets them: from the menu with
// the immediate recount, their closing rules, their statistics and exports.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "core/program/Programma.h"
#include "core/program/ProcedureArchivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/conditions/EditoriGriglia.h"
#include "core/misure/Misure.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/EditoreGrigliaValori.h"
#include "gui/conditions/EditoriIntervalli.h"
#include "gui/conditions/GrigliaIntervalli.h"
#include "gui/conditions/PannelloStatistiche.h"
#include "gui/printing/Stampanti.h"
#include "gui/statistics/AiutoStatistiche.h"
#include "gui/app/ModelloStatistiche.h"
#include "support/FinestraProva.h"
#include "support/LetturaXlsx.h"
#include "support/QuandoModale.h"
#include "support/SupportoArchivio.h"

namespace {

// Numbers 1..10 in play over the working archive 06-07-08-09-10 then
// 01-02-03-04-05: 1..5 are 0 draws late, 6..10 one draw.
struct Finestra : FinestraProva {
    explicit Finestra(int immediato = 1) : FinestraProva(1000, 10) {
        c.Scrivi("nebu/archivio2.cna", FileDaRighe({RigaProva({6, 7, 8, 9, 10}), RigaProva({1, 2, 3, 4, 5})}));
        CalcolaStatisticheArchivio(p);
        p.Varie.CalcoloImmediato = immediato;
    }
};

QPushButton* Pulsante(QWidget* e, const char* nome) { return e->findChild<QPushButton*>(nome); }
QString Segno(QWidget* e) { return e->findChild<QLabel*>("LabSegno")->text(); }

// Types `testo` into the bound at (grid row, grid column) and closes the box with Enter.
void Digita(QWidget* e, int riga, int colonna, const char* testo) {
    auto* g = e->findChild<QTableWidget*>("MSFPunti");
    g->setCurrentCell(riga, colonna);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(riga, colonna)).center());
    if (!e->findChild<QLineEdit*>("Text1")->isVisible()) QTest::keyClick(g, Qt::Key_0);  // the box opens on a key
    auto* box = e->findChild<QLineEdit*>("Text1");
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, testo);
    QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace

// From the menu, with the immediate recount: one edit each, the count on the
// window's own label, OK keeps it.
TEST(EditoriRitardi, DalMenuConRicalcoloImmediato) {
    struct Caso {
        const char* voce;
        const char* finestra;
        std::function<void(QWidget*)> modifica;
        const char* segno;
    };
    const Caso casi[] = {
        {"CondProgramma_19", "CondizAmbata",
         [](QWidget* e) {
             // The sum 2 sits in row 1, column 2: two numbers of 6..10, three of 1..5.
             auto* g = e->findChild<QTableWidget*>("MSFlexGrid2");
             EXPECT_EQ(g->item(1, 2)->text(), "2");
             EXPECT_EQ(g->item(14, 15)->text(), "210");
             QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(1, 2)).center());
         },
         "Sistema 100"},
        // Total of the ten pair delays at most 18: three numbers of 6..10 or more.
        {"CondProgramma_8", "CondizAmbo", [](QWidget* e) { Digita(e, 1, 2, "18"); }, "Sistema 126"},
        // The current delays add up to at most 2: two numbers of 6..10 or fewer.
        {"CondProgramma_35", "CondRitardiVari", [](QWidget* e) { Digita(e, 3, 2, "2"); }, "Sistema 126"},
    };
    for (const Caso& c : casi) {
        Finestra w;
        // "Ritardi Vari" needs a developed system, as the other commands of the columns.
        w.f.Servizi.AvviaSviluppo();
        w.f.AbilitaComandiColonne();
        ASSERT_TRUE(w.f.VoceAbilitata(c.voce)) << c.voce;
        bool aperta = false;
        QuandoModale([&](QWidget* e) {
            aperta = e->objectName() == c.finestra;
            EXPECT_TRUE(e->findChild<QCheckBox*>("CheckCol")->isChecked());  // an empty condition opens in force
            c.modifica(e);
            QApplication::processEvents();
            EXPECT_EQ(Segno(e), c.segno) << c.finestra;
            Pulsante(e, "Cancella_1")->click();
        });
        w.f.Esegui(c.voce);
        EXPECT_TRUE(aperta) << c.finestra;
        EXPECT_EQ(w.p.Sistema.NumColonneFinali, QString(c.segno).mid(8).toInt()) << c.finestra;
        EXPECT_TRUE(w.p.Sistema.SistemaModificato);
    }
}

// The bounds typed in the grid keep every key: the key that opens the box is
// its first character and replaces the cell's text; Escape keeps what the
// keys wrote.  "Usciti" takes whole numbers, "Frequenza" a comma.
TEST(EditoriRitardi, IlPrimoTastoDigitatoResta) {
    struct Caso {
        int riga;  // grid row
        const char* tasti;
        Qt::Key fine;
        int64_t min;  // ten-thousandths
    };
    Finestra w(0);
    CondRitardiVari e(w.f);
    e.show();
    auto* g = e.findChild<QTableWidget*>("MSFPunti");
    auto* box = e.findChild<QLineEdit*>("Text1");
    for (const Caso c : {Caso{1, "10", Qt::Key_Return, 100000}, Caso{1, "15", Qt::Key_Return, 150000},
                         Caso{2, "12,5", Qt::Key_Return, 125000}, Caso{2, ",5", Qt::Key_Return, 5000},
                         Caso{1, "100001", Qt::Key_Return, 999990000}, Caso{1, "7", Qt::Key_Escape, 70000}}) {
        g->setFocus();
        g->setCurrentCell(c.riga, 1);
        const QString tasti = c.tasti;
        QTest::keyClicks(g, tasti.left(1));
        ASSERT_TRUE(box->isVisible());
        QTest::keyClicks(box, tasti.mid(1));
        QTest::keyClick(box, c.fine);
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(w.p.Condizioni.IntervalliRitardiVari[static_cast<size_t>(c.riga - 1)][1], c.min) << c.tasti;
    }
}

// OK writes the tables and always reports; Annulla after a recount restores
// them and drops the result; a Min alone is refused at closing, naming its row.
TEST(EditoriRitardi, ChiusureDeiDueEditoriAIntervalli) {
    Finestra w;
    {
        CondRitardiVari e(w.f);
        e.show();
        Digita(&e, 1, 1, "40");  // "Usciti" Min 40 with no Max
        Digita(&e, 2, 2, "12,5");
        EXPECT_EQ(w.p.Condizioni.IntervalliRitardiVari[1][2], 125000);
        EXPECT_EQ(e.findChild<QTableWidget*>("MSFPunti")->item(2, 2)->text(), "12,5");
        w.d.risposte.clear();
        Pulsante(&e, "Cancella_1")->click();
        EXPECT_TRUE(e.isVisible());
        ASSERT_FALSE(w.d.caselle.empty());
        EXPECT_EQ(w.d.caselle.back().Titolo, "Il valore Max. è Minore del valore Min:");
        EXPECT_EQ(w.d.caselle.back().Testo.substr(0, w.d.caselle.back().Testo.find('\n')), "Nella colonna N\xc2\xb0 1");
        EXPECT_EQ(e.findChild<QTableWidget*>("MSFPunti")->currentRow(), 1);
        Digita(&e, 1, 1, "0");
        Pulsante(&e, "Cancella_1")->click();
        EXPECT_FALSE(e.isVisible());
    }
    EXPECT_EQ(w.p.Condizioni.IntervalliRitardiVari[1][2], 125000);
    EXPECT_EQ(w.p.Condizioni.CondAttiva[CondRitardiVariNumeri], 1);
    const int64_t colonne = w.p.Sistema.NumColonneFinali;
    EXPECT_GT(colonne, 0);

    // Unchanged, OK still marks the conditions modified.
    w.p.Sistema.SistemaModificato = false;
    {
        CondRitardiVari e(w.f);
        e.show();
        e.PremiOK();
    }
    EXPECT_TRUE(w.p.Sistema.SistemaModificato);

    // Annulla after a recount: the pair tables as they were, the result dropped.
    {
        CondizAmbo e(w.f);
        e.show();
        Digita(&e, 2, 2, "1");  // pair 1-2 at most 1 draw late
        EXPECT_EQ(w.p.Condizioni.IntervalliRitardoAmbo[1][2], 1);
        EXPECT_EQ(Segno(&e), "Sistema 1");  // all five of 6..10
        e.PremiAnnulla();
    }
    EXPECT_EQ(w.p.Condizioni.IntervalliRitardoAmbo[1][2], 0);
    EXPECT_EQ(w.p.Condizioni.CondAttiva[CondRitardoAmbi], 0);
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, 0);
}

// "Ritardo Somma Ambata": the sum 0 has no cell, so "T" never admits it and
// the reset clears it; "Ritardo Ambi" at 12345 stores 9,999; the level
// question of a recovery range.
TEST(EditoriRitardi, CellaZeroTettoELivello) {
    Finestra w(0);
    {
        EditoreGrigliaValori e(w.f, EditoreRitardoAmbata());
        e.show();
        EXPECT_EQ(e.windowTitle(), "Ritardo Somma Ambata   (dell'ultima colonna vincente)");
        Pulsante(&e, "ComConRec_5")->click();  // "T"
        EXPECT_EQ(w.p.Condizioni.StatiRitardoAmbata[0], ValoreEscluso);
        EXPECT_EQ(w.p.Condizioni.StatiRitardoAmbata[210], ValorePresenza);
        w.p.Condizioni.StatiRitardoAmbata[0] = ValorePresenza;  // as a file may hold it
        Pulsante(&e, "Cancella_3")->click();
        EXPECT_EQ(w.p.Condizioni.StatiRitardoAmbata[0], ValoreEscluso);
        EXPECT_EQ(w.p.Condizioni.StatiRitardoAmbata[210], ValoreEscluso);
        e.PremiAnnulla();
    }
    CondizAmbo e(w.f);
    e.show();
    Digita(&e, 1, 2, "12345");
    EXPECT_EQ(w.p.Condizioni.IntervalliRitardoAmbo[0][2], 9999);
    EXPECT_EQ(e.findChild<QTableWidget*>("MSFPunti")->item(1, 2)->text(), "9999");
    Digita(&e, 3, 9, "40");  // the recovery range of pair 1-3, no level
    w.d.risposte = {RispostaSi};
    Pulsante(&e, "Cancella_1")->click();
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(w.d.caselle.back().Titolo, "inserito Recupero Senza Livello:");
    auto* livello = e.findChild<QComboBox*>("CombRec_2");
    livello->setCurrentIndex(1);
    emit livello->activated(1);
    Pulsante(&e, "Cancella_1")->click();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(w.p.Condizioni.LivelliRitardoAmbo[2], 1);
}

// The panels open with the newest draw and its delays; a pair chosen with the
// panel hidden is shown when it opens; "Ritardi Vari" lists every draw.
TEST(EditoriRitardi, Statistiche) {
    Finestra w(0);
    {
        EditoreGrigliaValori e(w.f, EditoreRitardoAmbata());
        e.show();
        Pulsante(&e, "Cancella_2")->click();
        PannelloStatistiche* s = e.Statistiche();
        ASSERT_TRUE(s->isVisible());
        EXPECT_EQ(s->Griglia()->model()->rowCount(), 211);
        EXPECT_EQ(s->Testo(0, 7), "%Uscit");
        EXPECT_EQ(s->Testo(6, 2), " 1");  // the newest draw: five numbers one draw late
        EXPECT_EQ(e.findChild<QLabel*>("Label1")->text(), "01-02-03-04-05");
        EXPECT_EQ(e.findChild<QLabel*>("LabelS_0")->text(), "Tot. Ambi =  5");
        EXPECT_FALSE(e.findChild<QLabel*>("Label4")->isVisible());
        e.PremiAnnulla();
    }
    {
        CondizAmbo e(w.f);
        e.show();
        EXPECT_EQ(e.AmboScelto(), 1);
        e.findChild<QRadioButton*>("Option1_8")->click();  // 3-4 with the panel hidden
        EXPECT_FALSE(e.StatisticheVisibili());
        Pulsante(&e, "Cancella_2")->click();
        PannelloStatistiche* s = e.Statistiche();
        ASSERT_TRUE(s->isVisible());
        EXPECT_EQ(s->Griglia()->model()->rowCount(), 1200);
        // Pair 3-4 of the newest draw (3, 4) was never out before it: 1 draw.
        EXPECT_EQ(s->Testo(1, 2), " 1");
        EXPECT_EQ(e.findChild<QLabel*>("LabelS_8")->text(), "Ambo 3-4 =  1");
        s->Ordina(2);
        EXPECT_EQ(s->Testo(1, 1), "1");
        e.PremiAnnulla();
    }
    CondRitardiVari e(w.f);
    e.show();
    EXPECT_FALSE(Pulsante(&e, "Cancella_6")->isVisible());
    Pulsante(&e, "Cancella_2")->click();
    EXPECT_TRUE(Pulsante(&e, "Cancella_6")->isVisible());
    ModelloStatistiche* m = e.Modello();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->Testo(1, 1), "01-02-03-04-05");
    EXPECT_EQ(m->Testo(0, 4), " 5");  // 6..10 one draw late now
    e.Ordina(4);  // descending first
    EXPECT_EQ(m->Testo(0, 0), "1");
    e.Ordina(4);
    EXPECT_EQ(m->Testo(0, 0), "2");
    e.PremiAnnulla();
}

// The exports of both panels: the text file's 111-character lines, the
// workbook's block and the printed pages.
TEST(EditoriRitardi, Esportazioni) {
    Finestra w(0);
    w.p.Stampa.StampanteCorrente = StampantePdf;
    struct Caso {
        const char* nome;
        int righe;
        int pagine;
    };
    for (const Caso c : {Caso{"ambata", 211, 3}, Caso{"ambo", 1200, 14}}) {
        std::unique_ptr<QDialog> e;
        PannelloStatistiche* s = nullptr;
        if (c.righe == 211) {
            auto* x = new EditoreGrigliaValori(w.f, EditoreRitardoAmbata());
            e.reset(x);
            x->MostraStatistiche(true);
            s = x->Statistiche();
        } else {
            auto* x = new CondizAmbo(w.f);
            e.reset(x);
            x->MostraStatistiche(true);
            s = x->Statistiche();
        }
        e->show();
        const std::string txt = (w.c / (std::string(c.nome) + ".txt")).string();
        RispondiFile(txt);
        Pulsante(e.get(), "ComandiF_2")->click();
        const std::string testo = w.c.Leggi(std::string(c.nome) + ".txt");
        size_t righe = 0, i = 0, j;
        while ((j = testo.find("\r\n", i)) != std::string::npos) {
            if (righe >= 3) {
                EXPECT_EQ(j - i, 111u) << c.nome << " " << righe;
            }
            ++righe;
            i = j + 2;
        }
        EXPECT_EQ(righe, 3u + 1u + static_cast<size_t>(c.righe));

        const std::string xlsx = (w.c / (std::string(c.nome) + ".xlsx")).string();
        RispondiFile(xlsx);
        Pulsante(e.get(), "ComandiF_0")->click();
        const FoglioLetto f = LeggiXlsx(xlsx);
        const QString ultima = QString::number(c.righe + 1);
        EXPECT_EQ(f.Celle["G1"].Testo, "Ciclo");
        EXPECT_TRUE(f.Celle.contains("H" + ultima)) << c.nome;
        EXPECT_FALSE(f.Celle.contains("H" + QString::number(c.righe + 2))) << c.nome;

        const std::string pdf = (w.c / (std::string(c.nome) + ".pdf")).string();
        StampaDallAnteprima(pdf);
        Pulsante(e.get(), "ComandiF_3")->click();
        EXPECT_EQ(PaginePdf(pdf), c.pagine) << c.nome;
        static_cast<EditorCondizioni*>(e.get())->PremiAnnulla();
        (void)s;
    }
}
