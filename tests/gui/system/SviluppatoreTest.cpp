/*
 * Checks what the Sviluppatore dialog hands back when it is closed with "CalcSviluppo_1" (OK) or
 * "CalcSviluppo_0" (cancel). Each test prepares the program state, opens the dialog, works its
 * controls by object name and confirms or cancels. The outcome is then read from the program
 * state, from the dialog's own Applicato, Esito and Risultato, and from the presence of the
 * settings file on disk. The dialog object outlives its closing, so its results can still be asked
 * for.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>

#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"
#include "gui/system/Sviluppatore.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"

namespace {

// The constructor starts the program but does not open the dialog: a test can still change p
// before Apri, as the dialog takes its first values from there. s is declared last and so
// destroyed before p and d, which it refers to.
struct Dialogo {
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    DomandeProva d;
    std::unique_ptr<Sviluppatore> s;
    Dialogo() {
        AvviaProgramma(p);
        p.Varie.CostoColonna = 20000;
        p.Varie.NumeroConcorso = 12;
    }
    void Apri() {
        s = std::make_unique<Sviluppatore>(p, d);
        s->show();
    }
    template <typename T> T* Trova(const char* nome) { return s->findChild<T*>(nome); }
    // QAbstractButton is the common base of check boxes, radio buttons and push buttons, so one
    // helper presses them all.
    void Premi(const char* nome, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(Trova<QAbstractButton>(nome), b);
    }
    // Counts as a sign of saving because starting the program and opening the dialog do not create
    // this file.
    bool FileScritto() const { return std::filesystem::exists(c / "nebu/varie.csv"); }
};

}  // namespace

TEST(SviluppatoreFinestra, AnnullaNonApplicaNulla) {
    Dialogo t;
    t.Apri();
    t.Premi("Check8");
    t.Premi("Option1_2");
    t.Premi("CalcSviluppo_0");  // "Annulla"
    EXPECT_FALSE(t.s->isVisible());
    EXPECT_FALSE(t.s->Applicato());
    EXPECT_EQ(t.p.Varie.CalcoloImmediato, 0);
    // The choices made in the dialog reach the program only on OK; until then the old type stays
    // in force.
    EXPECT_EQ(t.p.Sistema.TipoSviluppo, SviluppoIntegrale);
    EXPECT_FALSE(t.FileScritto());
    EXPECT_EQ(t.p.Varie.CalcoloReale, 1);  // the opening's correction stays
}

TEST(SviluppatoreFinestra, OkSenzaModificheLasciaIlFile) {
    Dialogo t;
    t.Apri();
    t.Premi("CalcSviluppo_1");
    // Applicato tells that OK was pressed, Esito whether there was anything to apply: here the
    // first is true and the second empty.
    EXPECT_TRUE(t.s->Applicato());
    EXPECT_EQ(t.s->Esito(), "");
    EXPECT_FALSE(t.FileScritto());
}

TEST(SviluppatoreFinestra, CalcoloImmediatoConOk) {
    Dialogo t;
    t.Apri();
    t.Premi("Check8");
    t.Premi("CalcSviluppo_1");
    EXPECT_EQ(t.s->Esito(), "Ok");
    EXPECT_EQ(t.p.Varie.CalcoloImmediato, 1);
    // Immediate calculation alone gives 2; together with "Check1" it gives 3, as
    // VisualizzaCondizioniAvvisaEAbilita shows.
    EXPECT_EQ(t.p.Varie.ModoFinestraCondizioni, 2);
    EXPECT_TRUE(t.p.Sistema.SistemaModificato);
    EXPECT_TRUE(t.FileScritto());
}

TEST(SviluppatoreFinestra, GaranziaConCopertura) {
    Dialogo t;
    t.Apri();
    EXPECT_FALSE(t.Trova<QScrollBar>("HScroll1")->isEnabled());
    t.Premi("Option1_3");  // " Garanzia 2"
    auto* barra = t.Trova<QScrollBar>("HScroll1");
    ASSERT_TRUE(barra->isEnabled());
    // The bar counts tenths of a percent: 995 is shown as "99,5" and stored as 99.5.
    barra->setValue(995);
    EXPECT_EQ(t.Trova<QLineEdit>("Text1")->text(), "99,5");
    EXPECT_EQ(t.Trova<QLineEdit>("Text1")->focusPolicy(), Qt::NoFocus);  // set by the slider only
    t.Premi("CalcSviluppo_1");
    EXPECT_EQ(t.p.Sistema.TipoSviluppo, SviluppoGaranzia2);
    EXPECT_EQ(t.p.Sistema.CodiceSistema, 2);
    EXPECT_FLOAT_EQ(t.p.Sistema.CoperturaPercento, 99.5f);
    EXPECT_EQ(t.s->Risultato().Garanzia, " 2");
}

TEST(SviluppatoreFinestra, DifferenzaDisabilitaITipi) {
    Dialogo t;
    t.Apri();
    t.Premi("Check2");
    EXPECT_FALSE(t.Trova<QRadioButton>("Option1_0")->isEnabled());
    EXPECT_TRUE(t.Trova<QScrollBar>("VScroll1")->isEnabled());
    // The up arrow raises the difference, the down arrow lowers it.
    auto* freccia = t.Trova<QScrollBar>("VScroll1");
    // Points 3 pixels inside the top and bottom edges, so that the clicks land on the arrows and
    // not on the track. A plain vertical QScrollBar lowers its value on the up arrow, the reverse
    // of what is expected here.
    const QPoint su(freccia->width() / 2, 3), giu(freccia->width() / 2, freccia->height() - 3);
    EXPECT_EQ(t.Trova<QLineEdit>("TexMR")->text(), " 5");
    QTest::mouseClick(freccia, Qt::LeftButton, {}, giu);
    QTest::mouseClick(freccia, Qt::LeftButton, {}, giu);
    EXPECT_EQ(t.Trova<QLineEdit>("TexMR")->text(), " 3");
    QTest::mouseClick(freccia, Qt::LeftButton, {}, su);
    QTest::mouseClick(freccia, Qt::LeftButton, {}, giu);
    // From 5 two steps down give 3; one up and one down end at 3 again.
    EXPECT_EQ(t.Trova<QLineEdit>("TexMR")->text(), " 3");
    t.Premi("CalcSviluppo_1");
    // The difference is part of the system code: 3 gives 23.
    EXPECT_EQ(t.p.Sistema.CodiceSistema, 23);
    EXPECT_EQ(t.p.Sistema.TipoSviluppo, SviluppoDifferenza);
    EXPECT_EQ(t.s->Risultato().Garanzia, "0");
    EXPECT_EQ(t.s->Esito(), "Ok");
}

TEST(SviluppatoreFinestra, CostoEConcorso) {
    Dialogo t;
    t.p.Varie.NumeroConcorso = 118;
    t.Apri();
    EXPECT_EQ(t.Trova<QLineEdit>("TexNumConcorso")->text(), "118");
    auto* costo = t.Trova<QPushButton>("CmdCosto");
    // The stored cost is in ten-thousandths, 20000 being "2,00". A click moves it by 1000, down
    // with the right button and up with the left: 19000, then 20000 and 21000.
    EXPECT_EQ(costo->text(), "2,00");
    QTest::mouseClick(costo, Qt::RightButton);
    EXPECT_EQ(costo->text(), "1,90");
    QTest::mouseClick(costo, Qt::LeftButton);
    QTest::mouseClick(costo, Qt::LeftButton);
    EXPECT_EQ(costo->text(), "2,10");

    auto* concorso = t.Trova<QLineEdit>("TexNumConcorso");
    concorso->setFocus();
    concorso->clear();
    QTest::keyClicks(concorso, "0");
    // The contest number is held between 1 and 500 while typing: 0 becomes 1 and 999 becomes 500.
    EXPECT_EQ(concorso->text(), "1");
    concorso->clear();
    QTest::keyClicks(concorso, "999");
    EXPECT_EQ(concorso->text(), "500");
    QTest::keyClick(concorso, Qt::Key_4);  // no fourth digit
    EXPECT_EQ(concorso->text(), "500");
    QTest::keyClick(concorso, Qt::Key_A);
    EXPECT_EQ(concorso->text(), "500");
    concorso->selectAll();
    QTest::keyClick(concorso, Qt::Key_Backspace);
    // Deleting everything by key puts back 1, whereas clear() above leaves the box empty for the
    // digits that follow.
    EXPECT_EQ(concorso->text(), "1");
    t.Premi("CalcSviluppo_1");
    EXPECT_EQ(t.p.Varie.NumeroConcorso, 1);
    EXPECT_EQ(t.p.Varie.CostoColonna, 21000);
    EXPECT_TRUE(t.FileScritto());
}

TEST(SviluppatoreFinestra, VisualizzaCondizioniAvvisaEAbilita) {
    Dialogo t;
    t.Apri();
    // Attached after the opening, so the signals counted come from the click and not from the
    // first set-up.
    QSignalSpy comandi(t.s.get(), &Sviluppatore::ComandoAbilitato);
    t.Premi("Check1");
    ASSERT_EQ(t.d.chieste.size(), 1u);
    EXPECT_EQ(t.d.chieste[0].Titolo, "Visualizza condizioni");
    // Fatal, because at(0) below needs a recorded signal.
    ASSERT_GE(comandi.count(), 2);
    EXPECT_TRUE(comandi.at(0).at(1).toBool());
    t.Premi("Check8");
    t.Premi("CalcSviluppo_1");
    EXPECT_EQ(t.p.Varie.ModoFinestraCondizioni, 3);
}

TEST(SviluppatoreFinestra, ModelloPersonaleMostraIS) {
    Dialogo t;
    t.Apri();
    EXPECT_FALSE(t.Trova<QPushButton>("CommIS")->isVisible());
    t.Premi("OptItaEst_9");
    // isVisible is true only if the dialog itself is shown, which Apri has done.
    EXPECT_TRUE(t.Trova<QPushButton>("CommIS")->isVisible());
    t.Premi("CalcSviluppo_1");
    EXPECT_EQ(t.p.Varie.ModelloSchedina, 9);
    EXPECT_TRUE(t.FileScritto());
}
