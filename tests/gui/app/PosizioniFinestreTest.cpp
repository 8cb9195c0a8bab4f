// Where windows open: a window with no kept position opens centred over its
// owner, wholly on the screen; a kept one keeps the position rule; the
// forecast and the conditions overview start side by side, and the forecast
// stays the active window.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include "core/program/Programma.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/app/Geometria.h"
#include "gui/program/Quintastella.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"
#include "gui/system/Sviluppatore.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"

namespace {

struct Avviato {
    CartellaProva c;
    Programma p{c.Percorso(), 1000};
    DomandeProva d;
    Quintastella f{p, d};
    Avviato() {
        EXPECT_TRUE(f.Avvia());
        f.show();
        QApplication::processEvents();
    }
    QMdiSubWindow* Cornice(const char* nome) {
        return CorniceFiglia(f.Area()->findChild<QWidget*>(nome));
    }
    QString Attiva() {
        QMdiSubWindow* s = f.Area()->activeSubWindow();
        return s && s->widget() ? s->widget()->objectName() : QString();
    }
};

}  // namespace

TEST(PosizioniFinestre, SenzaPosizioneSopraIlProprietarioConPosizioneLaRegola) {
    Avviato a;
    QWidget* principale = &a.f;
    // A dialog over the main window, then one opened by it: each over its owner.
    QDialog primo(principale);
    primo.resize(300, 200);
    PrendiPosizione(&primo, a.p.Impostazioni, 71);
    primo.show();
    EXPECT_LE(std::abs(primo.frameGeometry().center().y() - principale->frameGeometry().center().y()), 1);
    EXPECT_TRUE(primo.screen()->availableGeometry().contains(primo.frameGeometry()));
    QDialog secondo(&primo);
    secondo.resize(100, 60);
    PrendiPosizione(&secondo, a.p.Impostazioni, 95);
    secondo.show();
    EXPECT_LE((secondo.frameGeometry().center() - primo.frameGeometry().center()).manhattanLength(), 2);
    // "Imposta sistema:", opened by the forecast inside the main window.
    Sviluppatore imposta(a.p, a.d, TrovaPronostico(a.f));
    imposta.show();
    EXPECT_LE(std::abs(imposta.frameGeometry().center().y() - principale->frameGeometry().center().y()), 1);
    EXPECT_GT(imposta.x(), 0);
    EXPECT_TRUE(imposta.screen()->availableGeometry().contains(imposta.frameGeometry()));
    imposta.reject();
    // A kept position is used as it stands.
    a.p.Impostazioni.PosizioniFinestre[89] = 1500;
    a.p.Impostazioni.PosizioniFinestre[90] = 750;
    QDialog tenuto(principale);
    PrendiPosizione(&tenuto, a.p.Impostazioni, 89);
    tenuto.show();
    EXPECT_EQ(tenuto.pos(), QPoint(100, 50));
    // A child of the main window's area: centred within the area.
    auto* figlio = new QWidget;
    figlio->setObjectName("Figlio");
    figlio->resize(200, 100);
    a.f.MostraFiglia(figlio);
    PrendiPosizione(figlio, a.p.Impostazioni, 83);
    QMdiSubWindow* cornice = a.Cornice("Figlio");
    ASSERT_NE(cornice, nullptr);
    const QPoint scarto = cornice->geometry().center() - a.f.Area()->viewport()->rect().center();
    EXPECT_LE(scarto.manhattanLength(), 2) << scarto.x() << " " << scarto.y();
}

TEST(PosizioniFinestre, PronosticoECondizioniAffiancatiEIlPronosticoRestaAttivo) {
    Avviato a;
    QMdiSubWindow* pronostico = a.Cornice("Pronostico");
    QMdiSubWindow* condizioni = a.Cornice("CondizioniInGioco");
    ASSERT_TRUE(pronostico && condizioni);
    EXPECT_EQ(pronostico->pos(), QPoint(0, 0));
    EXPECT_FALSE(pronostico->geometry().intersects(condizioni->geometry()));
    EXPECT_EQ(condizioni->y(), 0);
    EXPECT_EQ(a.Attiva(), "Pronostico");

    for (int n = 1; n <= 7; ++n) a.p.Sistema.StatoNumeri[n] = NumeroInGioco;
    a.f.Servizi.AvviaSviluppo();
    QApplication::processEvents();
    EXPECT_EQ(a.Attiva(), "Pronostico");

    // A child window that closes gives the activation back to the forecast,
    // not to the first child opened.
    auto* figlio = new QWidget;
    figlio->setObjectName("Figlio");
    figlio->setAttribute(Qt::WA_DeleteOnClose);
    a.f.MostraFiglia(figlio);
    EXPECT_EQ(a.Attiva(), "Figlio");
    a.Cornice("Figlio")->close();
    QApplication::processEvents();
    EXPECT_EQ(a.Attiva(), "Pronostico");

    // The main window loses the focus to a dialog; when it is back, the window
    // system may pick another child: the forecast is active again.
    QEvent perde(QEvent::WindowDeactivate);
    QApplication::sendEvent(&a.f, &perde);
    a.f.Area()->setActiveSubWindow(condizioni);
    QEvent torna(QEvent::WindowActivate);
    QApplication::sendEvent(&a.f, &torna);
    QApplication::processEvents();
    EXPECT_EQ(a.Attiva(), "Pronostico");
}

// The windows of the menu on a fresh folder: each over the main window, not at
// the screen's corner, and wholly on the screen.
TEST(PosizioniFinestre, LeFinestreDeiMenuSiApronoSopraLaFinestraPrincipale) {
    Avviato a;
    const char* comandi[] = {"MenuArchivio_1", "MenuArchivio_7", "MenuFile_2", "MenuFile_5",
                             "CondProgramma_4"};
    for (const char* comando : comandi) {
        QString nome;
        QRect dove;
        QRect schermo;
        QuandoModale([&](QWidget* w) {
            nome = w->objectName();
            dove = w->frameGeometry();
            schermo = w->screen()->availableGeometry();
            w->close();
        });
        a.f.Esegui(comando);
        ASSERT_FALSE(nome.isEmpty()) << comando;
        const QRect principale = a.f.frameGeometry();
        const std::string cosa = std::string(comando) + " " + nome.toStdString();
        EXPECT_TRUE(principale.contains(dove.center())) << cosa;
        EXPECT_LE(std::abs(dove.center().y() - principale.center().y()), 1) << cosa;
        // Wholly on the screen: centred over the main window, moved in as
        // little as needed where that would cross the screen's edge.
        EXPECT_TRUE(schermo.contains(dove)) << cosa;
        const int centrata =
            std::clamp(principale.center().x() - dove.width() / 2, schermo.left(), schermo.right() + 1 - dove.width());
        EXPECT_LE(std::abs(dove.x() - centrata), 1) << cosa << " " << dove.x();
    }
}

// A window reopened again and again from what it stored when it closed opens
// where it closed: the slots hold its frame's top-left in twips, with a frame
// (the offscreen window system gives top-level windows one) or without.
TEST(PosizioniFinestre, UnaFinestraRiapertaSiApreDoveSiEraChiusa) {
    Avviato a;
    for (const bool cornice : {true, false}) {
        SCOPED_TRACE(cornice ? "cornice" : "senza cornice");
        ImpostazioniShell& imp = a.p.Impostazioni;
        imp.PosizioniFinestre[71] = ATwip(130);
        imp.PosizioniFinestre[72] = ATwip(90);
        for (int apertura = 1; apertura <= 5; ++apertura) {
            QDialog d(&a.f);
            if (!cornice) d.setWindowFlag(Qt::FramelessWindowHint);
            d.resize(200, 120);
            PrendiPosizione(&d, imp, 71);
            d.show();
            QApplication::processEvents();
            EXPECT_EQ(d.frameGeometry().topLeft(), QPoint(130, 90)) << apertura;
            EXPECT_EQ(d.geometry().topLeft() != QPoint(130, 90), cornice) << apertura;
            SalvaPosizione(&d, imp, 71);
            EXPECT_EQ(imp.PosizioniFinestre[71], 1950);
            EXPECT_EQ(imp.PosizioniFinestre[72], 1350);
            d.close();
        }
    }
}
