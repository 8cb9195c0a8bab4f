#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "core/program/Programma.h"
#include "core/conditions/MappaCondizioni.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "core/program/Azzeramenti.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/CondizioniInGioco.h"
#include "gui/conditions/EditorCondizioni.h"
#include "gui/conditions/Livellazione.h"
#include "gui/app/Geometria.h"
#include "gui/app/RegistroEditori.h"
#include "gui/conditions/Video.h"
#include "support/CartellaProva.h"
#include "support/Sistemata.h"
#include "support/DomandeProva.h"
#include "support/InVista.h"
#include "support/QuandoModale.h"

namespace {

// The started main window with the numbers 1..n in play and two EuroNumeri;
// every development run is counted.
struct Finestra {
    CartellaProva c;
    Programma p;
    DomandeProva d;
    Quintastella f{p, d};
    int sviluppi = 0;
    Finestra(int32_t capacita, int n) : p(c.Percorso(), capacita) {
        EXPECT_TRUE(f.Avvia());
        f.show();
        for (int x = 1; x <= n; ++x) p.Sistema.StatoNumeri[x] = NumeroInGioco;
        p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
        auto reale = f.Servizi.AvviaSviluppo;
        f.Servizi.AvviaSviluppo = [this, reale] {
            ++sviluppi;
            return reale();
        };
    }
    CondizioniInGioco* Overview() { return TrovaCondizioniInGioco(f); }
    QTableWidget* Griglia() { return Overview()->findChild<QTableWidget*>("MSFlexGrid3"); }
    void Clic(int r, int c, Qt::MouseButton b) {
        QTableWidget* g = Griglia();
        QTest::mouseClick(g->viewport(), b, {}, g->visualItemRect(g->item(r, c)).center());
    }
};

// A small editor over the one value table of "Pari" (id 1), form A.
class EditorProva : public EditorCondizioni {
public:
    explicit EditorProva(Quintastella& f) : EditorCondizioni(f, Impostazione{CalcoloConBuconero, 0, Forma::A, {GenereValori(1)}}) {}
    void Segna(int valore, uint8_t stato) {
        Tabelle().StatiValori[1][valore] = stato;
        Modificato();
        VerificaRicalcolo();
    }
};

QPushButton* Pulsante(QWidget* w, const char* nome) { return w->findChild<QPushButton*>(nome); }

// Runs `azione` on the pop-up menu once it shows, then closes it.
void QuandoMenu(std::function<void(QMenu*)> azione) {
    QTimer::singleShot(0, [azione] {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(m, nullptr);
        azione(m);
        m->close();
    });
}

QAction* VoceMenu(QMenu* m, const QString& nome) {
    for (QAction* a : m->actions())
        if (a->objectName() == nome) return a;
    return nullptr;
}

}  // namespace

// ------------------------------------------------------------------ editor frame

TEST(EditorCondizioni, UnaModificaDuranteLoSviluppoDaUnSoloNuovoSviluppo) {
    Finestra w(2200000, 40);
    w.p.Varie.CalcoloImmediato = 1;
    EditorProva e(w.f);
    e.show();
    EXPECT_EQ(w.p.Condizioni.CondAttiva[1], 1);  // empty kind in force while open
    bool durante = false;
    QTimer::singleShot(0, [&] {
        durante = w.p.RicalcoloInCorso;
        e.Segna(3, ValorePresenza);
    });
    e.Segna(2, ValorePresenza);
    EXPECT_TRUE(durante);
    EXPECT_EQ(w.sviluppi, 2);
    EXPECT_FALSE(w.p.RicalcoloInCorso);
    EXPECT_EQ(w.p.Varie.CalcoloImmediato, 1);
    EXPECT_GT(w.p.Sistema.NumColonneCondizionate, 0);
    EXPECT_TRUE(w.p.Sistema.SviluppoEseguito);
    Pulsante(&e, "Cancella_1")->click();
    EXPECT_FALSE(e.isVisible());
}

TEST(EditorCondizioni, OKDuranteLoSviluppoRifiutatoIlSecondoChiude) {
    Finestra w(2200000, 40);
    w.p.Varie.CalcoloImmediato = 1;
    EditorProva e(w.f);
    e.show();
    bool apertaDopoOK = false;
    QTimer::singleShot(0, [&] {
        Pulsante(&e, "Cancella_1")->click();
        apertaDopoOK = e.isVisible();
    });
    e.Segna(2, ValorePresenza);
    EXPECT_TRUE(apertaDopoOK);
    EXPECT_EQ(w.sviluppi, 1);  // the stop ended the loop
    EXPECT_EQ(w.p.StopRicalcolo, 0);
    Pulsante(&e, "Cancella_1")->click();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(w.p.Condizioni.StatiValori[1][2], ValorePresenza);
    EXPECT_TRUE(w.p.Sistema.SistemaModificato);
}

// A run this window did not start does not hold it open.
TEST(EditorCondizioni, UnRicalcoloAltruiNonTrattieneLaChiusura) {
    Finestra w(1000, 10);
    EditorProva e(w.f);
    e.show();
    w.p.RicalcoloInCorso = true;
    Pulsante(&e, "Cancella_1")->click();
    w.p.RicalcoloInCorso = false;
    EXPECT_FALSE(e.isVisible());
}

TEST(EditorCondizioni, AnnullaDopoIlRicalcoloRipristinaEAzzera) {
    Finestra w(1000, 10);
    w.p.Varie.CalcoloImmediato = 1;
    w.p.Condizioni.StatiValori[1][4] = ValorePresenza;
    w.p.Condizioni.CondAttiva[1] = 1;
    EditorProva e(w.f);
    e.show();
    e.Segna(4, ValoreEscluso);
    e.Segna(1, ValorePresenza);
    EXPECT_GT(w.p.Sistema.NumColonneInMemoria, 0);
    Pulsante(&e, "Cancella_0")->click();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(w.p.Condizioni.StatiValori[1][4], ValorePresenza);
    EXPECT_EQ(w.p.Condizioni.StatiValori[1][1], ValoreEscluso);
    EXPECT_EQ(w.p.Sistema.NumColonneInMemoria, 0);
    EXPECT_FALSE(w.p.Sistema.SviluppoEseguito);
}

// The close box means "Annulla", also after an "OK" a running recount refused.
TEST(EditorCondizioni, LaCrocettaDopoUnOKRifiutatoAnnulla) {
    Finestra w(2200000, 40);
    w.p.Varie.CalcoloImmediato = 1;
    EditorProva e(w.f);
    e.show();
    QTimer::singleShot(0, [&] { Pulsante(&e, "Cancella_1")->click(); });
    e.Segna(2, ValorePresenza);
    e.close();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(w.p.Condizioni.StatiValori[1][2], ValoreEscluso);
    EXPECT_EQ(w.p.Condizioni.CondAttiva[1], 0);
}

TEST(EditorCondizioni, CalcoloRealeEImmediatoNonMostranoCondizioniModificate) {
    Finestra w(1000, 10);
    w.f.Servizi.AvviaSviluppo();
    ASSERT_TRUE(w.p.Sistema.SviluppoEseguito);
    QLabel* etichetta = w.Overview()->findChild<QLabel*>("LabModifichato");
    for (uint8_t reale : {1, 0}) {
        w.p.Varie.CalcoloReale = reale;
        w.p.Varie.CalcoloImmediato = reale;
        w.p.Sistema.CondizioniModificate = false;
        EditorProva e(w.f);
        e.show();
        e.Segna(reale + 1, ValorePresenza);
        Pulsante(&e, "Cancella_1")->click();
        EXPECT_EQ(etichetta->isVisibleTo(w.Overview()), reale == 0);
        EXPECT_EQ(w.p.Sistema.CondizioniModificate, reale == 0);
    }
}

// "Condizioni Modificate:" goes with the result it qualifies: a dropped
// result and a new system hide it.
TEST(EditorCondizioni, CondizioniModificateSparisconoColRisultato) {
    for (void (*azzera)(Programma&) : {&AzzeraSviluppo, &AzzeraSistema}) {
        Finestra w(1000, 10);
        w.f.Servizi.AvviaSviluppo();
        QLabel* etichetta = w.Overview()->findChild<QLabel*>("LabModifichato");
        EditorProva e(w.f);
        e.show();
        e.Segna(2, ValorePresenza);
        Pulsante(&e, "Cancella_1")->click();
        ASSERT_TRUE(etichetta->isVisibleTo(w.Overview()));
        azzera(w.p);
        EXPECT_FALSE(etichetta->isVisibleTo(w.Overview()));
    }
}

TEST(EditorCondizioni, RecuperoSenzaLivello) {
    Finestra w(1000, 10);
    EditorProva e(w.f);
    e.show();
    e.Segna(2, ValoreRecupero);
    w.d.risposte = {RispostaSi};
    Pulsante(&e, "Cancella_1")->click();
    EXPECT_TRUE(e.isVisible());
    ASSERT_EQ(w.d.chieste.size(), 1u);
    EXPECT_EQ(w.d.chieste[0].Titolo, "Recupero Senza Livello:");
    w.d.risposte = {RispostaNo};
    Pulsante(&e, "Cancella_1")->click();
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(w.p.Condizioni.StatiValori[1][2], ValoreRecupero);
    EXPECT_EQ(w.p.Condizioni.CondAttiva[1], 1);
}

// ------------------------------------------------------------------ overview

TEST(CondizioniInGioco, CelleTestiEColori) {
    Finestra w(1000, 10);
    QTableWidget* g = w.Griglia();
    ASSERT_NE(g, nullptr);
    int testi = 0;
    for (int r = 0; r < 21; ++r)
        for (int c = 0; c < 2; ++c)
            if (!g->item(r, c)->text().isEmpty()) ++testi;
    EXPECT_EQ(testi, 41);
    EXPECT_TRUE(g->item(8, 0)->text().isEmpty());
    EXPECT_EQ(g->item(0, 0)->text(), "Baricentro");
    EXPECT_EQ(g->item(20, 1)->text(), "Livelli");
    for (auto [r, c] : {std::pair{16, 1}, {17, 1}, {19, 0}, {20, 0}})
        EXPECT_EQ(g->item(r, c)->background().color(), QColor(192, 255, 192));
    EXPECT_EQ(g->item(0, 0)->background().color(), QColor(0, 0, 0));
    // The close box never closes it.
    QWidget* cornice = w.Overview()->parentWidget();
    cornice->close();
    EXPECT_TRUE(w.Overview()->isVisible());
}

TEST(CondizioniInGioco, MenuBaricentroCommutaERisviluppaUnaVolta) {
    Finestra w(1000, 10);
    w.p.Varie.CalcoloImmediato = 1;
    w.p.Condizioni.StatiBaricentro[2][20] = ValorePresenza;
    w.p.Condizioni.CondAttiva[CondBaricentroPari] = 1;
    bool abilitate[3] = {};
    QuandoMenu([&](QMenu* m) {
        for (int i = 1; i <= 3; ++i) abilitate[i - 1] = VoceMenu(m, QString("BaCentroo_%1").arg(i))->isEnabled();
        EXPECT_EQ(VoceMenu(m, "BaCentroo_2")->text(), "Baricentro pari attivata");
        VoceMenu(m, "BaCentroo_2")->trigger();
    });
    w.Clic(0, 0, Qt::RightButton);
    EXPECT_FALSE(abilitate[0]);
    EXPECT_TRUE(abilitate[1]);
    EXPECT_FALSE(abilitate[2]);
    EXPECT_EQ(w.p.Condizioni.CondAttiva[CondBaricentroPari], 0);
    EXPECT_EQ(w.sviluppi, 1);
    EXPECT_TRUE(w.p.Sistema.SistemaModificato);
    EXPECT_EQ(w.Griglia()->item(0, 0)->background().color(), QColor(255, 255, 128));
    // A group none of whose conditions has a value shows no menu.
    w.Clic(5, 0, Qt::RightButton);
    EXPECT_EQ(w.sviluppi, 1);
}

// Enter and Space open the current cell's editor, but not while the
// window's own recount develops (the editor would hold the suspended run).
TEST(CondizioniInGioco, InvioDuranteIlRicalcoloNonApre) {
    Finestra w(1000, 10);
    w.p.Varie.CalcoloImmediato = 1;
    w.p.Condizioni.StatiBaricentro[2][20] = ValorePresenza;
    w.p.Condizioni.CondAttiva[CondBaricentroPari] = 1;
    const CellaOverview* somma = nullptr;
    for (const CellaOverview& c : CelleOverview())
        if (QString(c.Finestra) == "CondizioneDue") somma = &c;
    ASSERT_TRUE(somma);
    int aperture = 0;
    Registro(w.f).Registra("CondizioneDue", [&] { ++aperture; });
    auto sviluppo = w.f.Servizi.AvviaSviluppo;
    w.f.Servizi.AvviaSviluppo = [&] {
        w.Griglia()->setCurrentCell(somma->Riga, somma->Colonna);
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Space}) QTest::keyClick(w.Griglia(), k);
        return sviluppo();
    };
    QuandoMenu([](QMenu* m) { VoceMenu(m, "BaCentroo_2")->trigger(); });
    w.Clic(0, 0, Qt::RightButton);
    w.f.Servizi.AvviaSviluppo = sviluppo;
    EXPECT_EQ(w.sviluppi, 1);
    EXPECT_EQ(aperture, 0);
    w.Griglia()->setCurrentCell(somma->Riga, somma->Colonna);
    QTest::keyClick(w.Griglia(), Qt::Key_Return);
    EXPECT_EQ(aperture, 1);
}

TEST(CondizioniInGioco, DidascaliaPresenzaCifra) {
    Finestra w(1000, 10);
    w.p.Condizioni.StatiPresenzaCifra[0][1] = ValorePresenza;
    w.p.Condizioni.CondAttiva[CondPresenzaCifra0] = 1;
    QMenu* m = w.Overview()->PreparaMenu(*CercaCella(1, 1));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(VoceMenu(m, "ContaCifre1_1")->text(), "Presenza Cifra N° 0Attivato");
    EXPECT_TRUE(VoceMenu(m, "ContaCifre1_1")->isChecked());
    EXPECT_FALSE(VoceMenu(m, "ContaCifre1_2")->isEnabled());
}

TEST(CondizioniInGioco, CellaSenzaEditorFinoAllaRegistrazione) {
    Finestra w(1000, 10);
    QTableWidget* g = w.Griglia();
    // Whichever editor is not built yet when the test runs; when every one is,
    // there is nothing left to see disabled.
    const CellaOverview* cella = nullptr;
    for (const CellaOverview& c : CelleOverview())
        if (*c.Finestra && !c.Strumento && !Registro(w.f).Presente(QString::fromLatin1(c.Finestra))) {
            cella = &c;
            break;
        }
    if (!cella) GTEST_SKIP() << "every condition editor is registered";
    const QString finestra = QString::fromLatin1(cella->Finestra);
    QTableWidgetItem* it = g->item(cella->Riga, cella->Colonna);
    EXPECT_FALSE(it->flags() & Qt::ItemIsEnabled) << cella->Testo;
    EXPECT_EQ(it->toolTip(), "Editor non ancora disponibile");
    // Its "&Condizioni" items: those that become commands at its registration.
    std::vector<QString> voci;
    for (int v = 1; v <= 44; ++v)
        if (!w.f.HaComando(QString("CondProgramma_%1").arg(v))) voci.push_back(QString("CondProgramma_%1").arg(v));
    int aperture = 0;
    Registro(w.f).Registra(finestra, [&] {
        ++aperture;
        if (cella->Tipo != TipoInvariato) {
            EXPECT_EQ(w.p.Editori.TipoCondizione, cella->Tipo);
        }
    });
    EXPECT_TRUE(it->flags() & Qt::ItemIsEnabled);
    EXPECT_TRUE(it->toolTip().isEmpty());
    w.Clic(cella->Riga, cella->Colonna, Qt::LeftButton);
    EXPECT_EQ(aperture, 1);
    QString voce;
    for (const QString& v : voci)
        if (w.f.HaComando(v)) voce = v;
    if (voce.isEmpty()) return;  // a window the menu does not open
    w.f.Esegui(voce);
    EXPECT_EQ(aperture, 2);
}

// ------------------------------------------------------------------ levels editor

TEST(Livellazione, NessunaCondizioneEOKAnnulla) {
    Finestra w(1000, 10);
    w.p.Condizioni.LivelliMax[3] = 4;  // above its count: lowered at opening
    {
        Livellazione l(w.f);
        auto* g = l.findChild<QTableWidget*>("MSFLivello");
        auto* m = l.findChild<QTableWidget*>("MSFLiv2");
        for (int r = 1; r <= 40; ++r) EXPECT_EQ(g->item(r, 3)->text(), "---");
        EXPECT_EQ(m->item(0, 21)->text(), "A\nA");
        EXPECT_EQ(m->item(0, 40)->text(), "V\nV");
        EXPECT_EQ(m->item(0, 1)->text(), "A");
        EXPECT_EQ(w.p.Condizioni.LivelliMax[3], 0);
        l.show();
        Pulsante(&l, "ComButt_0")->click();
    }
    EXPECT_EQ(w.p.Condizioni.LivelliMax[3], 4);
    // A level with assignments: its Max is typed and kept by "OK".
    w.p.Condizioni.CondAttiva[1] = 1;
    w.p.Condizioni.LivelliValori[1][0] = 2;
    w.p.Condizioni.LivelliValori[1][1] = 2;
    Livellazione l(w.f);
    l.show();
    auto* g = l.findChild<QTableWidget*>("MSFLivello");
    EXPECT_EQ(g->item(2, 3)->text(), "2");
    g->setCurrentCell(2, 2);
    l.ApriEditor(0);
    auto* editore = l.findChild<QLineEdit*>("ListUna");
    ASSERT_TRUE(editore->isVisible());
    editore->setText("");
    QTest::keyClicks(editore, "12345678901");
    EXPECT_EQ(editore->text(), "123456789");  // at most nine digits
    QTest::keyClick(editore, Qt::Key_Return);
    EXPECT_EQ(g->item(2, 2)->text(), "2");  // capped by "Liv. inser."
    Pulsante(&l, "ComButt_1")->click();
    EXPECT_EQ(w.p.Condizioni.LivelliMax[2], 2);
    EXPECT_TRUE(w.p.Sistema.SistemaModificato);
}

// The headings of the doubled levels show both their letters, one a line,
// the wide ones ("CC", "MM", "OO") too: ink in each half of the heading.
TEST(Livellazione, LeIntestazioniDeiLivelliDoppiMostranoDueLettere) {
    Finestra w(1000, 10);
    Livellazione l(w.f);
    l.show();
    auto* m = l.findChild<QTableWidget*>("MSFLiv2");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&l));
    const QImage quadro = m->viewport()->grab().toImage();
    const QColor sfondo[2] = {m->item(0, 21)->background().color(), m->item(0, 22)->background().color()};
    for (int c = 21; c <= 40; ++c) {
        SCOPED_TRACE(m->item(0, c)->text().toStdString());
        const QRect cella = m->visualItemRect(m->item(0, c));
        const int meta = cella.top() + cella.height() / 2;
        int inchiostro[2] = {0, 0};  // pixels of a letter above and below the middle
        for (int y = cella.top() + 1; y < cella.bottom(); ++y)
            for (int x = cella.left() + 1; x < cella.right(); ++x) {
                const QColor px = quadro.pixelColor(x, y);
                if (px.lightness() < sfondo[(c - 21) % 2].lightness() - 80) ++inchiostro[y < meta ? 0 : 1];
            }
        EXPECT_GT(inchiostro[0], 3);
        EXPECT_GT(inchiostro[1], 3);
    }
}

// On a screen of 1024 x 720 the editor, 1,030 px wide, gives up the border
// beyond its grids rather than scroll sideways to it: every control whole in
// view, the window on the screen.
TEST(Livellazione, SuUnoSchermoPiccoloNonScorreDiLatoPerIlBordo) {
    Finestra w(1000, 10);
    bool vista = false;
    QuandoAperta("livellazione", [&](QWidget* l) {
        vista = true;
        EXPECT_TRUE(QTest::qWaitFor([&] { return Sistemata(*l); }));
        auto* scorre = l->findChild<QScrollArea*>("ScorrimentoFinestra");
        if (scorre) {
            EXPECT_EQ(scorre->horizontalScrollBar()->maximum(), 0);
            EXPECT_FALSE(scorre->horizontalScrollBar()->isVisible());
        }
        for (const char* nome : {"MSFLivello", "MSFLiv2", "Frame1"}) {
            SCOPED_TRACE(nome);
            auto* c = l->findChild<QWidget*>(nome);
            ASSERT_NE(c, nullptr);
            EXPECT_TRUE(TuttoInVista(l, c)) << InVista(l, c).width() << " of " << c->width() << " px in view";
        }
        EXPECT_TRUE(l->screen()->availableGeometry().contains(l->frameGeometry()));
        Pulsante(l, "ComButt_0")->click();
    });
    w.f.Esegui("CondProgramma_44");
    EXPECT_TRUE(vista);
}

// ------------------------------------------------------------------ distributions

TEST(Video, ConteggiVuotiPoiDopoLoSviluppo) {
    Finestra w(1000, 10);
    w.f.AbilitaVoce("Condizioni_4", true);
    w.f.Esegui("Condizioni_4");
    auto* v = w.f.Area()->findChild<Video*>("video");
    ASSERT_NE(v, nullptr);
    v->ScegliFamiglia(0);
    auto* numeri = v->findChild<QTableWidget*>("MSFlex_0");
    for (int k = 1; k <= 50; ++k)
        EXPECT_TRUE(numeri->item((k - 1) % 10, (k - 1) / 10)->text().endsWith(" =  -")) << k;

    w.p.Varie.ModoFinestraCondizioni = 1;
    w.f.Esegui("Condizioni_3");
    v = w.f.Area()->findChild<Video*>("video");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->findChild<QLabel*>("Label5")->text(), "Col.Elaborate = 252");
    v->ScegliFamiglia(0);
    EXPECT_EQ(v->findChild<QLabel*>("Label3")->text().size(), 203);
    numeri = v->findChild<QTableWidget*>("MSFlex_0");
    EXPECT_EQ(numeri->item(0, 0)->text(), "1 = 126");
    // All ten rows in sight: 10, 20, .. 50 with no scroll bar.
    for (int c = 0; c < 5; ++c)
        EXPECT_TRUE(numeri->viewport()->rect().contains(numeri->visualItemRect(numeri->item(9, c)))) << c;
    EXPECT_FALSE(numeri->verticalScrollBar()->isVisible());
    v->ScegliFamiglia(3);
    v->findChild<QScrollBar*>("Scrol")->setValue(65);
    EXPECT_EQ(v->findChild<QTableWidget*>("MSFlex_33")->item(24, 6)->text(), " 240 =  -");

    // "Stampa" opens the program's own preview of one page; the buttons come back.
    v->ScegliFamiglia(11);
    int pagine = 0;
    bool bottoniNascosti = false;
    QuandoAperta("F_Anteprima", [&](QWidget* a) {
        pagine = a->findChild<QLineEdit*>("Text1")->text().toInt();
        bottoniNascosti = v->findChild<QPushButton*>("Commvid_10")->isHidden();
        qobject_cast<QDialog*>(a)->reject();
    });
    v->findChild<QPushButton*>("ComStampa")->click();
    EXPECT_EQ(pagine, 1);
    EXPECT_TRUE(bottoniNascosti);
    EXPECT_TRUE(v->findChild<QPushButton*>("Commvid_10")->isVisible());
}

// F5 released in the overview develops as in the forecast window; the cell
// "Livelli" opens the levels editor and leaves TipoCondizione at 87.
TEST(CondizioniInGioco, TastoF5ELivelli) {
    Finestra w(1000, 10);
    QTest::keyClick(w.Griglia(), Qt::Key_F5);
    EXPECT_EQ(w.sviluppi, 1);
    EXPECT_EQ(w.p.Sistema.NumColonneFinali, 252);
    bool aperta = false;
    QTimer::singleShot(0, [&] {
        QWidget* l = QApplication::activeModalWidget();
        aperta = l && l->objectName() == "livellazione";
        if (l) Pulsante(l, "ComButt_0")->click();
    });
    w.Clic(20, 1, Qt::LeftButton);
    EXPECT_TRUE(aperta);
    EXPECT_EQ(w.p.Editori.TipoCondizione, 87);
    // The same window from the "&Condizioni" item "Livello".
    EXPECT_TRUE(w.f.HaComando("CondProgramma_44"));
}

// The sum table at its last position has a value for rows 0..24 only: the
// last row shows nothing, whatever position the bar comes from, and takes its
// values again one step back.
TEST(Video, InFondoAllaSommaLUltimaRigaEVuota) {
    Finestra w(1000, 10);
    ApriVideo(w.f);
    auto* v = w.f.Area()->findChild<Video*>("video");
    ASSERT_NE(v, nullptr);
    v->ScegliFamiglia(3);
    auto* scrol = v->findChild<QScrollBar*>("Scrol");
    auto* somme = v->findChild<QTableWidget*>("MSFlex_33");
    auto valore = [somme](int r, int c) { return somme->item(r, c)->text().section('=', 0, 0).trimmed(); };
    for (int da : {0, 64}) {
        scrol->setValue(da);
        QTest::keyClick(scrol, Qt::Key_End);
        ASSERT_EQ(scrol->value(), 65);
        for (int c = 0; c < 7; ++c) {
            EXPECT_EQ(somme->item(25, c)->text().toStdString(), "") << da << " " << c;
            EXPECT_EQ(valore(24, c), QString::number(90 + 25 * c)) << da << " " << c;
        }
    }
    // The bar's left arrow.
    scrol->triggerAction(QAbstractSlider::SliderSingleStepSub);
    ASSERT_EQ(scrol->value(), 64);
    for (int c = 0; c < 7; ++c) EXPECT_EQ(valore(25, c), QString::number(89 + 25 * c)) << c;
}

// A right click on a grid opens the editor of the condition shown once it is
// registered; before, it opens nothing; the family is drawn again either way.
TEST(Video, ClicDestroApreLEditoreRegistrato) {
    Finestra w(1000, 10);
    ApriVideo(w.f);
    auto* v = w.f.Area()->findChild<Video*>("video");
    ASSERT_NE(v, nullptr);
    auto* gemelli = v->findChild<QTableWidget*>("MSFlex_12");
    // The real editor "Gemelli" opens on id 12.
    QString aperta;
    QuandoModale([&](QWidget* e) {
        aperta = e->objectName();
        e->close();
    });
    QTest::mouseClick(gemelli->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(aperta, "CondizSola");
    int tipo = -1;
    Registro(w.f).Registra("CondizSola", [&] { tipo = w.p.Editori.TipoCondizione; });
    QTest::mouseClick(gemelli->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(tipo, 12);
    EXPECT_TRUE(gemelli->isVisible());
    // The family "Somma" with "S.Pari" shown opens the sum editor on kind 2.
    Registro(w.f).Registra("CondizioneDue", [&] { tipo = w.p.Editori.TipoCondizione; });
    v->ScegliFamiglia(3);
    v->ScegliSottotipo(2);
    QTest::mouseClick(v->findChild<QTableWidget*>("MSFlex_33")->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(tipo, 2);
    EXPECT_EQ(v->findChild<QLabel*>("Label1")->text(), "  Somma pari  ");
}
