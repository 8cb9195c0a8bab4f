#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <sstream>
#include <string>

#include "core/program/Programma.h"
#include "gui/ticketoffice/Quote.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"

namespace {
template <typename T = QWidget> T* Trova(QWidget* w, const QString& nome) {
    T* x = w->findChild<T*>(nome);
    EXPECT_NE(x, nullptr) << nome.toStdString();
    return x;
}

// The share item of the system file's header: its fourth number.
int QuoteNelFile(const CartellaProva& c, const std::string& nome) {
    const std::string file = c.Leggi("quv/" + nome + ".sse");
    std::istringstream testata(file.substr(0, file.find('\n')));
    int voce = -1;
    for (int i = 0; i < 4; ++i) testata >> voce;
    return voce;
}

// "OK" in the shares window over `testo` typed as the count.
void DividiDalMenu(FinestraProva& t, const QString& testo) {
    bool vista = false;
    QuandoAperta("Quote", [&](QWidget* w) {
        vista = true;
        auto* quotes = Trova<QLineEdit>(w, "Quotes");
        quotes->selectAll();
        QTest::keyClicks(quotes, testo);
        Trova<QPushButton>(w, "CommQuote_0")->click();
    });
    t.f.Esegui("MenuColVincenti_2");
    EXPECT_TRUE(vista);
}
}  // namespace

// From the menu and the toolbar: the cost of 210 reduced columns in 4 shares,
// typing refused but for digits, the share cost following every count typed
// and gone for a count "OK" refuses, "OK" refusing 0 with a warning and
// storing 7.
TEST(QuoteFinestra, DalMenuQuoteECostoDiUnaQuota) {
    FinestraProva t(1000, 7);
    t.p.Varie.CostoColonna = 5000;
    t.p.Varie.CoppieEuroNumeri = 1;
    t.p.Sistema.NumColonneRidotte = 210;
    t.p.Sistema.NumeroQuote = 4;
    ASSERT_TRUE(t.f.VoceAbilitata("MenuColVincenti_2"));
    bool vista = false;
    QuandoAperta("Quote", [&](QWidget* w) {
        vista = true;
        EXPECT_EQ(Trova<QLabel>(w, "Labba_2")->text(), "105,00");
        auto* quotes = Trova<QLineEdit>(w, "Quotes");
        EXPECT_EQ(quotes->text(), "4");
        EXPECT_EQ(Trova<QLabel>(w, "Labba_4")->text(), "26,25");
        quotes->selectAll();
        QTest::keyClicks(quotes, "a-3");
        EXPECT_EQ(quotes->text(), "3");
        EXPECT_EQ(Trova<QLabel>(w, "Labba_4")->text(), "35,00");
        // Emptied, the box stays empty and shows no share; typed over, it
        // holds what was typed: Backspace on "1", then "450"; a double click
        // on "450", then "2".
        quotes->setText("1");
        quotes->end(false);
        QTest::keyClick(quotes, Qt::Key_Backspace);
        EXPECT_EQ(quotes->text(), "");
        EXPECT_EQ(Trova<QLabel>(w, "Labba_4")->text(), "");
        QTest::keyClicks(quotes, "450");
        EXPECT_EQ(quotes->text(), "450");
        EXPECT_EQ(Trova<QLabel>(w, "Labba_4")->text(), "0,23");
        QTest::mouseDClick(quotes, Qt::LeftButton, {}, quotes->rect().center());
        QTest::keyClicks(quotes, "2");
        EXPECT_EQ(quotes->text(), "2");
        EXPECT_EQ(Trova<QLabel>(w, "Labba_4")->text(), "52,50");
        // Typed as a user types, over the count shown: each count its share
        // cost, a count "OK" refuses none.
        const std::pair<const char*, const char*> battute[] = {
            {"5", "21,00"}, {"0", ""}, {"10000", ""}, {"9999", "0,01"}, {"0", ""}};
        for (const auto& [tasti, quota] : battute) {
            quotes->selectAll();
            QTest::keyClicks(quotes, tasti);
            EXPECT_EQ(Trova<QLabel>(w, "Labba_4")->text(), quota) << tasti;
        }
        Trova<QPushButton>(w, "CommQuote_0")->click();
        EXPECT_TRUE(w->isVisible());  // refused, told
        ASSERT_EQ(t.d.caselle.size(), 1u);
        EXPECT_EQ(t.d.caselle[0].Icona, IconaCasella::Esclamazione);
        EXPECT_EQ(t.d.caselle[0].Testo, "Numero di quote non valido.\nInserire un numero da 1 a 9999.");
        // An empty box is no count either.
        quotes->clear();
        Trova<QPushButton>(w, "CommQuote_0")->click();
        EXPECT_TRUE(w->isVisible());
        ASSERT_EQ(t.d.caselle.size(), 2u);
        EXPECT_EQ(t.d.caselle[1].Testo, t.d.caselle[0].Testo);
        quotes->setText("7");
        Trova<QPushButton>(w, "CommQuote_0")->click();
    });
    t.f.Esegui("MenuColVincenti_2");
    EXPECT_TRUE(vista);
    EXPECT_EQ(t.p.Sistema.NumeroQuote, 7);
}

// The scroll bar stores at once, "Annulla" keeps it; no cost: no share shown.
TEST(QuoteFinestra, BarraEAnnulla) {
    FinestraProva t(1000, 7);
    t.p.Varie.CostoColonna = 0;
    t.p.Sistema.NumeroQuote = 0;
    Quote w(t.p, t.d, &t.f);
    EXPECT_EQ(t.p.Sistema.NumeroQuote, 1);
    Trova<QScrollBar>(&w, "HScrSequele2")->setValue(5);
    EXPECT_EQ(Trova<QLineEdit>(&w, "Quotes")->text(), "5");
    EXPECT_EQ(Trova<QLabel>(&w, "Labba_4")->text(), "");
    Trova<QPushButton>(&w, "CommQuote_1")->click();
    EXPECT_EQ(t.p.Sistema.NumeroQuote, 5);
}

// The shares are saved with the system: a count set after the save is asked
// for at the exit and at "Nuovo" as any change of the system.  "Sì" writes it
// into the file's header, "No" leaves the file as saved, "Annulla" (the
// closed box) keeps the program and the shares.  The count already held changes nothing.
TEST(QuoteFinestra, LeQuoteCambiateDopoIlSalvataggioVengonoChieste) {
    struct Caso {
        const char* nome;
        bool uscita;               // the exit, else "Nuovo"
        int risposta;
        bool via;                  // the program ended, or the new system came
        int quoteNelFile;
    };
    const Caso casi[] = {
        // The question's close box answers "Annulla" (LaCasellaDiChiusuraDelSalvataggioEAnnulla).
        {"esci, Sì", true, RispostaSi, true, 3},
        {"esci, No", true, RispostaNo, true, 0},
        {"esci, Annulla", true, RispostaAnnulla, false, 0},
        {"Nuovo, Sì", false, RispostaSi, true, 3},
        {"Nuovo, No", false, RispostaNo, true, 0},
        {"Nuovo, Annulla", false, RispostaAnnulla, false, 0},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        FinestraProva t(1000, 7);
        QuandoModale([](QWidget* w) {
            auto* nome = w->findChild<QLineEdit*>("TextNome");
            nome->setText("sera");
            QTest::keyClick(nome, Qt::Key_Return);
        });
        t.f.Esegui("MenuFile_5");
        ASSERT_EQ(t.p.Sistema.NomeSistema, "sera");
        ASSERT_FALSE(t.p.Sistema.SistemaModificato);
        ASSERT_EQ(QuoteNelFile(t.c, "sera"), 0);

        // The one share a system never divided has: nothing changed.
        DividiDalMenu(t, "1");
        EXPECT_FALSE(t.p.Sistema.SistemaModificato);
        DividiDalMenu(t, "3");
        ASSERT_EQ(t.p.Sistema.NumeroQuote, 3);
        EXPECT_TRUE(t.p.Sistema.SistemaModificato);

        t.d.chieste.clear();
        t.d.risposte = {k.risposta};
        if (k.uscita) EXPECT_EQ(t.f.close(), k.via);
        else t.f.Esegui("MenuFile_1");
        ASSERT_EQ(t.d.chieste.size(), 1u);
        EXPECT_EQ(t.d.chieste[0].Righe[2], "Salvare il sistema?  sera.cna");
        EXPECT_EQ(QuoteNelFile(t.c, "sera"), k.quoteNelFile);
        if (!k.via) {
            EXPECT_TRUE(t.f.isVisible());
            EXPECT_EQ(t.p.Sistema.NomeSistema, "sera");
            EXPECT_EQ(t.p.Sistema.NumeroQuote, 3);
            EXPECT_TRUE(t.p.Sistema.SistemaModificato);
        } else if (!k.uscita) {
            EXPECT_NE(t.p.Sistema.NomeSistema, "sera");
            EXPECT_FALSE(t.p.Sistema.SistemaModificato);
        }
    }
}
