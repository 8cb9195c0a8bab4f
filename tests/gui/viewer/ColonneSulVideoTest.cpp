#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "core/program/AvvioUscita.h"
#include "core/program/ProcedureFileSistema.h"
#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "core/system/FileSistema.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/app/Geometria.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/CondizioniInGioco.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"
#include "gui/viewer/ColonneSulVideo.h"
#include "gui/viewer/GraficoVideo.h"
#include "support/CartellaProva.h"
#include "support/CellaGriglia.h"
#include "support/DomandeProva.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"
#include "support/TastiNonDiGioco.h"

namespace fs = std::filesystem;

namespace {

template <class T = QPushButton> T* Trova(QWidget* w, const QString& nome) {
    T* t = w->findChild<T*>(nome);
    EXPECT_NE(t, nullptr) << nome.toStdString();
    return t;
}

void Tasto(QWidget* w, int i) { QTest::mouseClick(Trova(w, QString("TastiColViveo_%1").arg(i)), Qt::LeftButton); }
void Pron(QWidget* w, int i) { QTest::mouseClick(Trova(w, QString("Pron_%1").arg(i)), Qt::LeftButton); }

QTableView* Griglia(QWidget* w) { return Trova<QTableView>(w, "MSFlexGrid1"); }
int Righe(QWidget* w) { return Griglia(w)->model()->rowCount(); }

void ClicNumero(QWidget* w, int n) {
    auto* g = Trova<QTableWidget>(w, "MSFCV");
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index((n - 1) / 10, (n - 1) % 10)).center());
}

int ContaRighe(const std::string& testo) {
    int n = 0;
    for (char c : testo) n += c == '\n';
    return n;
}

// A saved column system of `n` columns beside the program's own files.
void Salvato(CartellaProva& c, const std::string& nome, int n) {
    std::string cna;
    for (int i = 0; i < n; ++i) {
        char r[32];
        std::snprintf(r, sizeof r, " %-2d %-2d %-2d %-2d %-2d\r\n", i + 1, i + 2, i + 3, i + 4, i + 5);
        cna += r;
    }
    c.Scrivi("quv/" + nome + ".cna", cna);
    std::string sse = " 0  0  0  0  0  " + std::to_string(n) + "  0  " + std::to_string(n) + "  " + std::to_string(n) +
                      "  0  0  0  0  0  0  0  0  0  0  0 \r\n";
    for (int k = 1; k <= 50; ++k) sse += k <= n + 4 ? " 1 " : " 0 ";
    sse += "\r\n 0  0  0  0  0  0  0  0  0  0  0 \r\nSistema\r\nCondizioni che vanno perse\r\n";
    c.Scrivi("quv/" + nome + ".sse", sse);
}

struct Finestra {
    CartellaProva c;
    Programma p;
    DomandeProva d;
    std::unique_ptr<ColonneSulVideo> w;
    Finestra() : p(c.Percorso(), 2000) {
        AvviaProgramma(p);
        p.Sistema.NomeSistema = "corrente";
    }
    ColonneSulVideo* Apri() {
        w = std::make_unique<ColonneSulVideo>(p, d);
        w->show();
        QApplication::processEvents();
        QApplication::processEvents();
        return w.get();
    }
    // Opens the saved system `nome` with " Apri ".
    void ApriSalvato(const std::string& nome) {
        QuandoModale([nome](QWidget* m) {
            auto* g = m->findChild<QTableWidget*>("MSFGestioneS");
            ASSERT_NE(g, nullptr);
            for (int r = 0; r < g->rowCount(); ++r)
                if (g->item(r, 1) && g->item(r, 1)->text().trimmed() == QString::fromStdString(nome)) g->setCurrentCell(r, 1);
            m->findChild<QPushButton*>("CommApri")->click();
        });
        Tasto(w.get(), 6);
    }
};

// "Colonne sul video" opened from its menu item: the viewer's child window.
ColonneSulVideo* ApriDalMenu(Quintastella& f) {
    f.Esegui("ColonneSistema_1");
    QApplication::processEvents();
    QApplication::processEvents();
    ColonneSulVideo* w = nullptr;
    for (QMdiSubWindow* s : f.Area()->subWindowList())
        if (auto* x = qobject_cast<ColonneSulVideo*>(s->widget())) w = x;
    return w;
}

}  // namespace

// 6,293 columns over 32 numbers are 1/32 of the C(32,5) outcomes, an exact
// 3.125 %: the chart shows it rounded up, as the program's other decimals.
TEST(ColonneSulVideo, TheChartRoundsAnExactHalfUp) {
    FinestraProva s(10000, 32);
    // Every 32nd column of the integral: no number common to all of them.
    int32_t r = 0, i = 0;
    for (int a = 1; a <= 32; ++a)
        for (int b = a + 1; b <= 32; ++b)
            for (int x = b + 1; x <= 32; ++x)
                for (int y = x + 1; y <= 32; ++y)
                    for (int z = y + 1; z <= 32; ++z) {
                        if (i++ % 32 != 0) continue;
                        uint8_t* k = s.p.Sistema.Colonne.Riga(++r);
                        k[0] = uint8_t(a), k[1] = uint8_t(b), k[2] = uint8_t(x), k[3] = uint8_t(y), k[4] = uint8_t(z);
                    }
    ASSERT_EQ(r, 6293);
    s.p.Sistema.NumColonneInMemoria = s.p.Sistema.NumColonneFinali = r;
    s.p.Sistema.SistemaSviluppato = true;
    s.f.AbilitaComandiColonne();
    ColonneSulVideo* w = ApriDalMenu(s.f);
    ASSERT_NE(w, nullptr);
    Tasto(w, 3);
    EXPECT_EQ(Trova<GraficoVideo>(w, "GraficoVideo")->Etichetta(5), "003,13");
}

// A child of the main window's area opens at the position it kept, not where
// the area would place it (beside the windows already open), and reopens where
// it was closed.
TEST(ColonneSulVideo, OpensWhereItWasKeptAndReopensWhereItClosed) {
    FinestraProva s(1000, 7);
    s.f.resize(1400, 900);
    s.f.show();
    s.p.Impostazioni.PosizioniFinestre[35] = ATwip(300);
    s.p.Impostazioni.PosizioniFinestre[36] = ATwip(120);
    uint8_t* k = s.p.Sistema.Colonne.Riga(1);
    k[0] = 1, k[1] = 2, k[2] = 3, k[3] = 4, k[4] = 5;
    s.p.Sistema.NumColonneInMemoria = s.p.Sistema.NumColonneFinali = 1;
    s.p.Sistema.SistemaSviluppato = true;
    s.f.AbilitaComandiColonne();
    ColonneSulVideo* w = ApriDalMenu(s.f);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget()->pos(), QPoint(300, 120));
    w->parentWidget()->move(250, 90);
    ASSERT_TRUE(ChiudiFinestra(w));
    QApplication::processEvents();
    w = ApriDalMenu(s.f);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget()->pos(), QPoint(250, 90));
}

TEST(ColonneSulVideo, FromTheMenuAnIntegralOfSevenChartsAndTabulates) {
    CartellaProva c;
    Programma p(c.Percorso(), 1000);
    DomandeProva d;
    Quintastella f(p, d);
    ASSERT_TRUE(f.Avvia());
    f.show();
    for (int n = 1; n <= 7; ++n) p.Sistema.StatoNumeri[n] = NumeroInGioco;
    p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
    f.Servizi.AvviaSviluppo();
    ASSERT_EQ(p.Sistema.NumColonneFinali, 21);
    ASSERT_TRUE(f.Azione("ColonneSistema_1")->isEnabled());
    ColonneSulVideo* w = ApriDalMenu(f);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Righe(w), 21);
    EXPECT_EQ(Griglia(w)->model()->headerData(1, Qt::Horizontal).toString(), "Numero colonne = 21");
    // The current system is viewed: no save commands.
    EXPECT_FALSE(Trova(w, "TastiColViveo_7")->isEnabled());
    EXPECT_FALSE(Trova(w, "TastiColViveo_8")->isEnabled());

    Tasto(w, 3);
    auto* grafico = Trova<GraficoVideo>(w, "GraficoVideo");
    EXPECT_EQ(grafico->Etichetta(5), "100,00");
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(grafico->Etichetta(k), "000,00") << k;
    EXPECT_EQ(w->Calcoli(), 1);
    Tasto(w, 3);
    EXPECT_EQ(w->Calcoli(), 1);
    EXPECT_EQ(grafico->Etichetta(5), "100,00");
    // The distribution: each number in C(6,4) = 15 of the 21 columns.
    Tasto(w, 4);
    EXPECT_DOUBLE_EQ(grafico->QuotaNumero(1), 15.0 / 21.0);
    EXPECT_LT(grafico->QuotaNumero(8), 0);

    // Guaranteed wins: three blocks with their separator rows.
    Tasto(w, 10);
    auto* tabella = Trova<QTableView>(w, "MSFlexGrid2");
    EXPECT_TRUE(Trova<QWidget>(w, "Frame2")->isVisible());
    int separatori = 0;
    for (int r = 0; r < RigheGriglia(tabella); ++r)
        if (SfondoCella(tabella, r, 1) == QColor(0, 255, 255) && TestoCella(tabella, r, 0).isEmpty()) ++separatori;
    EXPECT_EQ(separatori, 2);
    ASSERT_GE(RigheGriglia(tabella), 5);
    EXPECT_EQ(TestoCella(tabella, 0, 0), "3");
    // Every three numbers of seven are held by C(4,2) = 6 columns.
    EXPECT_EQ(TestoCella(tabella, 0, 4), "6");
    EXPECT_EQ(TestoCella(tabella, 0, 6), "100,000");
    EXPECT_EQ(TestoCella(tabella, RigheGriglia(tabella) - 1, 2), "1");  // five drawn: one column with 5

    // An edit of the current system, saved by "Chiudi": store and counters follow.
    Griglia(w)->setCurrentIndex(Griglia(w)->model()->index(0, 1));
    Tasto(w, 1);
    EXPECT_EQ(Righe(w), 20);
    p.Analisi.UltimoGraficoVincite[5].Alto = 100;  // as "Grafico vincite:" of the 21 columns leaves it
    CondizioniInGioco* stato = TrovaCondizioniInGioco(f);
    ASSERT_NE(stato, nullptr);
    stato->MostraModificate(true);
    d.risposte = {RispostaSi};
    Tasto(w, 11);
    QApplication::processEvents();
    EXPECT_EQ(p.Sistema.NumColonneFinali, 20);
    EXPECT_TRUE(p.Sistema.SistemaModificato);
    // The chart of the 21 columns is gone with them; the 20 are not "modified" against the conditions.
    EXPECT_FALSE(p.Analisi.GraficoSalvato());
    EXPECT_FALSE(stato->findChild<QLabel*>("LabModifichato")->isVisible());
    EXPECT_EQ(TrovaPronostico(f)->Contatore(4), " 20");
    EXPECT_EQ(f.TestoPannello(4), "Colonne finali =  20");
    bool aperta = false;
    for (QMdiSubWindow* s : f.Area()->subWindowList()) aperta |= qobject_cast<ColonneSulVideo*>(s->widget()) != nullptr;
    EXPECT_FALSE(aperta);

    // The forecast window's F6 opens it as the menu item does, on the current system.
    QTest::keyClick(TrovaPronostico(f), Qt::Key_F6);
    ColonneSulVideo* figlia = nullptr;
    for (QMdiSubWindow* s : f.Area()->subWindowList())
        if (auto* v = qobject_cast<ColonneSulVideo*>(s->widget())) figlia = v;
    ASSERT_NE(figlia, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(Righe(figlia), 20);
}

TEST(ColonneSulVideo, ASavedSystemOpenedEditedAndSaved) {
    Finestra t;
    Salvato(t.c, "salvato", 12);
    ColonneSulVideo* w = t.Apri();
    EXPECT_EQ(Righe(w), 1);  // nothing developed: one blank row
    t.ApriSalvato("salvato");
    ASSERT_EQ(w->Colonne().Numero(), 12);
    EXPECT_EQ(Righe(w), 12);
    EXPECT_TRUE(Trova(w, "TastiColViveo_7")->isEnabled());
    EXPECT_EQ(Griglia(w)->model()->index(0, 1).data().toString(), "   1     2     3     4     5    ");

    // Delete row 3, modify row 1, insert a column.
    Griglia(w)->setCurrentIndex(Griglia(w)->model()->index(2, 1));
    Tasto(w, 1);
    EXPECT_EQ(Righe(w), 11);
    Griglia(w)->setCurrentIndex(Griglia(w)->model()->index(0, 1));
    Tasto(w, 0);
    EXPECT_TRUE(Trova<QWidget>(w, "FramCV")->isVisible());
    ClicNumero(w, 5);   // unmark 5
    ClicNumero(w, 44);  // mark 44
    Pron(w, 1);
    EXPECT_EQ(w->Colonne().Colonne()[0], (Colonna5{1, 2, 3, 4, 44}));
    Tasto(w, 2);
    for (int n : {47, 3, 33, 12}) ClicNumero(w, n);
    Pron(w, 1);  // four marks: refused, the edit stays open
    ASSERT_EQ(t.d.chieste.size(), 1u);
    EXPECT_EQ(t.d.chieste[0].Righe[1], "Ai evidenziato =  4  Caselle");
    EXPECT_EQ(t.d.chieste[0].Righe[2], "Ne devi evidenziare = 5");
    ClicNumero(w, 25);
    ClicNumero(w, 26);  // a sixth mark is refused
    Pron(w, 1);
    ASSERT_EQ(w->Colonne().Numero(), 12);
    EXPECT_EQ(Griglia(w)->model()->index(11, 1).data().toString().size(), 28);
    EXPECT_EQ(w->Colonne().Colonne()[11], (Colonna5{3, 12, 25, 33, 47}));
    EXPECT_FALSE(t.p.Sistema.SistemaModificato);

    // Delete one more and " Salva ": files one line shorter, a column system of four lines.
    Tasto(w, 1);
    t.d.risposte = {RispostaSi};
    Tasto(w, 7);
    EXPECT_FALSE(w->Colonne().Modificate);
    EXPECT_EQ(ContaRighe(t.c.Leggi("quv/salvato.cna")), 11);
    const std::string sse = t.c.Leggi("quv/salvato.sse");
    EXPECT_EQ(ContaRighe(sse), 4);
    EXPECT_EQ(sse.substr(sse.size() - 19), "Sistema Colonnare\r\n");

    // " Salva col nome " onto the current system's name is refused; a new name saves.
    QuandoModale([](QWidget* m) {
        m->findChild<QLineEdit*>()->setText("corrente");
        QTest::keyClick(m->findChild<QLineEdit*>(), Qt::Key_Return);
    });
    Tasto(w, 8);
    EXPECT_EQ(t.d.chieste.back().Righe[1], "Il nome corrente è quello del sistema in uso:");
    EXPECT_FALSE(fs::exists(t.c / "quv/corrente.cna"));
    QuandoModale([](QWidget* m) {
        m->findChild<QLineEdit*>()->setText("copia");
        QTest::keyClick(m->findChild<QLineEdit*>(), Qt::Key_Return);
    });
    Tasto(w, 8);
    EXPECT_EQ(ContaRighe(t.c.Leggi("quv/copia.cna")), 11);
    EXPECT_EQ(w->windowTitle(), "Colonne sul video   ...Sistema colonnare = copia.cna");
    EXPECT_EQ(w->Colonne().Nome, "copia");
}

// A whole saved system edited in the viewer keeps its EuroNumeri and its
// conditions, with the viewer's counts and "Sistema Colonnare", through
// " Salva " and " Salva col nome " alike.
TEST(ColonneSulVideo, UnSistemaInteroSalvatoDalVisoreTieneEuroNumeriECondizioni) {
    Finestra t;
    {
        Programma q(t.c.Percorso(), 100);
        AvviaProgramma(q);
        for (int n = 1; n <= 10; ++n) q.Sistema.StatoNumeri[n] = NumeroInGioco;
        for (int e : {3, 8, 11}) q.Sistema.StatoEuroNumeri[e] = 1;
        q.Condizioni.CondAttiva[12] = 1;
        for (int r = 1; r <= 6; ++r) {
            uint8_t* x = q.Sistema.Colonne.Riga(r);
            x[0] = 1, x[1] = 2, x[2] = 3, x[3] = 4, x[4] = static_cast<uint8_t>(r + 4);
        }
        q.Sistema.NumColonneInMemoria = q.Sistema.NumColonneFinali = q.Sistema.NumColonneCondizionate = 6;
        q.Sistema.SistemaSviluppato = true;
        q.Varie.SalvaColonneConSistema = 1;
        q.Sistema.NomeSistema = "int10";
        ASSERT_TRUE(SalvaSistema(q).Riuscito);
    }
    ColonneSulVideo* w = t.Apri();
    t.ApriSalvato("int10");
    ASSERT_EQ(w->Colonne().Numero(), 6);
    Griglia(w)->setCurrentIndex(Griglia(w)->model()->index(0, 1));
    Tasto(w, 1);
    t.d.risposte = {RispostaSi};
    Tasto(w, 7);
    QuandoModale([](QWidget* m) {
        m->findChild<QLineEdit*>()->setText("copia");
        QTest::keyClick(m->findChild<QLineEdit*>(), Qt::Key_Return);
    });
    Tasto(w, 8);
    for (const char* nome : {"int10", "copia"}) {
        SCOPED_TRACE(nome);
        Programma r(t.c.Percorso(), 100);
        AvviaProgramma(r);
        ASSERT_TRUE(LeggiSistema(r, nome, 0).Riuscito);
        for (int e = 1; e <= 12; ++e) EXPECT_EQ(r.Sistema.StatoEuroNumeri[e], e == 3 || e == 8 || e == 11 ? 1 : 0) << e;
        EXPECT_EQ(r.Condizioni.CondAttiva[12], 1);
        EXPECT_EQ(r.Sistema.NumColonneFinali, 5);
        EXPECT_EQ(r.Sistema.NumColonneInMemoria, 5);
        EXPECT_EQ(r.Sistema.DescrizioneSistema, "Sistema Colonnare");
    }
}

TEST(ColonneSulVideo, AFailedSaveKeepsTheChangesAndTheWindow) {
    Finestra t;
    Salvato(t.c, "salvato", 5);
    ColonneSulVideo* w = t.Apri();
    t.ApriSalvato("salvato");
    ASSERT_EQ(w->Colonne().Numero(), 5);
    Tasto(w, 1);
    fs::create_directories(PercorsoAccanto(t.c / "quv/salvato.cna"));
    const std::string prima = t.c.Leggi("quv/salvato.cna");

    // "Chiudi", "Sì": the save fails, is reported, and the window stays.
    t.d.risposte = {RispostaSi, RispostaSi};
    Tasto(w, 11);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Colonne().Modificate);
    EXPECT_EQ(t.d.chieste.back().Titolo, "Errore:");
    EXPECT_EQ(t.c.Leggi("quv/salvato.cna"), prima);
    // "Annulla" keeps the window; Esc asks the same question.
    t.d.risposte = {RispostaAnnulla};
    Tasto(w, 11);
    EXPECT_TRUE(w->isVisible());
    t.d.risposte = {RispostaAnnulla};
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(t.d.chieste.back().Modo, ModoAvvisoSiNoAnnulla);
    // "No" closes without saving.
    t.d.risposte = {RispostaNo};
    Tasto(w, 11);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(t.c.Leggi("quv/salvato.cna"), prima);
}

// At the window's least height the chart stays whole in the window: above
// the frame of the fixed numbers for the win chart, under the number panel
// for the on-screen check; back at its height it stands where it stood.
TEST(ColonneSulVideo, AtTheLeastHeightTheChartStaysWholeAndUncovered) {
    Finestra t;
    // The C(11, 4) columns of 3..14 that hold 3: one fixed number.
    int32_t r = 0;
    for (int b = 4; b <= 14; ++b)
        for (int c = b + 1; c <= 14; ++c)
            for (int d = c + 1; d <= 14; ++d)
                for (int e = d + 1; e <= 14; ++e) {
                    uint8_t* x = t.p.Sistema.Colonne.Riga(++r);
                    x[0] = 3, x[1] = uint8_t(b), x[2] = uint8_t(c), x[3] = uint8_t(d), x[4] = uint8_t(e);
                }
    t.p.Sistema.NumColonneInMemoria = t.p.Sistema.NumColonneFinali = t.p.Sistema.NumColonneCondizionate = r;
    for (int n = 3; n <= 14; ++n) t.p.Sistema.StatoNumeri[n] = NumeroInGioco;
    ColonneSulVideo* w = t.Apri();
    auto* grafico = Trova<GraficoVideo>(w, "GraficoVideo");
    auto* capogiochi = Trova<QWidget>(w, "Frame3");
    Tasto(w, 3);
    const QRect alta = grafico->geometry();
    const int altezza = w->height();
    w->resize(w->width(), w->minimumHeight());
    QApplication::processEvents();
    ASSERT_TRUE(capogiochi->isVisible());
    EXPECT_TRUE(w->rect().contains(grafico->geometry()));
    EXPECT_FALSE(grafico->geometry().intersects(capogiochi->geometry()));
    EXPECT_EQ(grafico->height(), alta.height());  // the room the hidden panel leaves above

    t.p.NumeriVincenti.fill(0);
    for (int n : {3, 5, 8, 11, 20}) t.p.NumeriVincenti[static_cast<size_t>(n)] = 1;
    Tasto(w, 9);
    auto* pannello = Trova<QWidget>(w, "FramCV");
    ASSERT_TRUE(pannello->isVisible());
    EXPECT_TRUE(w->rect().contains(grafico->geometry()));
    EXPECT_GT(grafico->y(), pannello->geometry().bottom());

    // The win chart after the check: the fixed numbers back in sight, under it.
    Tasto(w, 3);
    EXPECT_FALSE(pannello->isVisible());
    ASSERT_TRUE(capogiochi->isVisible());
    EXPECT_FALSE(grafico->geometry().intersects(capogiochi->geometry()));
    EXPECT_TRUE(w->rect().contains(grafico->geometry()));
    w->resize(w->width(), altezza);
    QApplication::processEvents();
    EXPECT_EQ(grafico->geometry(), alta);
}

TEST(ColonneSulVideo, CheckMarksSelectionAndStop) {
    Finestra t;
    Salvato(t.c, "salvato", 30);
    ColonneSulVideo* w = t.Apri();
    t.ApriSalvato("salvato");
    // Rows 2..4 by "Evidenzia", then the on-screen check against 2 3 4 5 6.
    Trova<QLineEdit>(w, "TextColUsc_0")->setText("2");
    Trova<QLineEdit>(w, "TextColUsc_1")->setText("4");
    Pron(w, 6);
    t.p.NumeriVincenti.fill(0);
    for (int n : {2, 3, 4, 5, 6}) t.p.NumeriVincenti[static_cast<size_t>(n)] = 1;
    Tasto(w, 9);
    auto* grafico = Trova<GraficoVideo>(w, "GraficoVideo");
    // Rows 2..4: 2-6 (5 points), 3-7 (4), 4-8 (3).
    EXPECT_EQ(grafico->Etichetta(5), " 1");
    EXPECT_EQ(grafico->Etichetta(4), " 1");
    EXPECT_EQ(grafico->Etichetta(3), " 1");
    EXPECT_EQ(grafico->Etichetta(0), " 0");
    // "Can." then marks on the panel change the winning numbers.
    Pron(w, 5);
    EXPECT_EQ(t.p.NumeriVincenti[2], 0);
    ClicNumero(w, 30);
    EXPECT_EQ(t.p.NumeriVincenti[30], 1);

    // "Inser.": five winning numbers drawn among the forecast's, then the check.
    w->Generatore().seed(9);
    Pron(w, 0);
    int segnati = 0;
    for (int n = 1; n <= 50; ++n) {
        segnati += t.p.NumeriVincenti[static_cast<size_t>(n)];
        if (t.p.NumeriVincenti[static_cast<size_t>(n)]) {
            EXPECT_LE(n, 34);
        }
    }
    EXPECT_EQ(segnati, 5);
    int contate = 0;
    for (int k = 0; k <= 5; ++k) contate += grafico->Etichetta(k).trimmed().toInt();
    EXPECT_EQ(contate, 3);
    // A range typed beyond the count is pulled back to it.
    Trova<QLineEdit>(w, "TextColUsc_1")->clear();
    QTest::keyClicks(Trova<QLineEdit>(w, "TextColUsc_1"), "250");
    EXPECT_EQ(Trova<QLineEdit>(w, "TextColUsc_1")->text(), "30");

    // A stop during the guaranteed wins leaves no table and no kept result.
    Griglia(w)->clearSelection();
    w->ImpostaOsservatore([w] { Pron(w, 3); });
    const int prima = w->Calcoli();
    Tasto(w, 10);
    EXPECT_FALSE(Trova<QWidget>(w, "Frame2")->isVisible());
    w->ImpostaOsservatore({});
    Tasto(w, 10);
    EXPECT_EQ(w->Calcoli(), prima + 2);
    EXPECT_TRUE(Trova<QWidget>(w, "Frame2")->isVisible());
}

TEST(ColonneSulVideo, TooManyColumnsRefusedAndTheWindowCloses) {
    Finestra t;
    Salvato(t.c, "grande", 3);
    std::string sse = t.c.Leggi("quv/grande.sse");
    sse.replace(sse.find("3  0  3  3"), 10, "100001  0  100001  100001");
    t.c.Scrivi("quv/grande.sse", sse);
    ColonneSulVideo* w = t.Apri();
    t.ApriSalvato("grande");
    EXPECT_FALSE(w->isVisible());
    ASSERT_FALSE(t.d.chieste.empty());
    EXPECT_EQ(t.d.chieste.back().Righe[1], "Troppe colonne");
}

TEST(ColonneSulVideo, ASaveIntoACurrentSystemChangedMeanwhileAsksFirst) {
    Finestra t;
    for (int r = 1; r <= 5; ++r) {
        uint8_t* x = t.p.Sistema.Colonne.Riga(r);
        x[0] = 1, x[1] = 2, x[2] = 3, x[3] = 4, x[4] = static_cast<uint8_t>(r + 4);
    }
    t.p.Sistema.NumColonneInMemoria = t.p.Sistema.NumColonneFinali = t.p.Sistema.NumColonneCondizionate = 5;
    ColonneSulVideo* w = t.Apri();
    ASSERT_EQ(w->Colonne().Numero(), 5);
    Tasto(w, 1);
    // Another window changes the current system while the viewer is open.
    t.p.Sistema.Colonne(5, 5) = 40;
    t.d.risposte = {RispostaSi, RispostaNo};
    Tasto(w, 11);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(t.p.Sistema.NumColonneFinali, 5);
    EXPECT_EQ(t.d.chieste.back().Righe[1], "Il sistema in uso è cambiato dopo il caricamento:");
    t.d.risposte = {RispostaSi, RispostaSi};
    Tasto(w, 11);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(t.p.Sistema.NumColonneFinali, 4);
    EXPECT_TRUE(t.p.Sistema.SistemaModificato);
}

// The check's number panel follows the one rule of the boards of the play: a
// chord, a function key, Return, Escape, Tab or a key that only moves marks no
// winning number; a plain Space still marks the current one.
TEST(ColonneSulVideo, SoloUnTastoDiGiocoSegnaUnVincente) {
    Finestra t;
    Salvato(t.c, "salvato", 30);
    ColonneSulVideo* w = t.Apri();
    t.ApriSalvato("salvato");
    Tasto(w, 9);
    Pron(w, 5);  // "Can.": the panel marks the winning numbers
    auto* g = Trova<QTableWidget>(w, "MSFCV");
    for (const auto* tasti : {&TastiNonDiGioco(), &TastiInvio()})
        for (const TastoNonDiGioco& k : *tasti) {
            SCOPED_TRACE(k.Nome);
            if (!w->isVisible()) w->show();  // Escape closed it
            g->setFocus();
            g->setCurrentCell(0, 3);
            const auto prima = t.p.NumeriVincenti;
            Premi(g, k);
            EXPECT_EQ(t.p.NumeriVincenti, prima);
            if (tasti == &TastiInvio()) {
                EXPECT_TRUE(w->isVisible());
            }
        }
    if (!w->isVisible()) w->show();
    g->setCurrentCell(0, 3);
    QTest::keyClick(g, Qt::Key_Space);
    EXPECT_EQ(t.p.NumeriVincenti[4], 1);
}
