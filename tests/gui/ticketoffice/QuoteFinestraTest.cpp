#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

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
        EXPECT_EQ(quotes->text(), " 4");
        EXPECT_EQ(Trova<QLabel>(w, "Labba_4")->text(), "26,25");
        quotes->selectAll();
        QTest::keyClicks(quotes, "a-3");
        EXPECT_EQ(quotes->text(), "3");
        EXPECT_EQ(Trova<QLabel>(w, "Labba_4")->text(), "35,00");
        // Emptied: "1" comes back with the whole cost.
        quotes->clear();
        EXPECT_EQ(quotes->text(), "1");
        EXPECT_EQ(Trova<QLabel>(w, "Labba_4")->text(), "105,00");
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
    EXPECT_EQ(Trova<QLineEdit>(&w, "Quotes")->text(), " 5");
    EXPECT_EQ(Trova<QLabel>(&w, "Labba_4")->text(), "");
    Trova<QPushButton>(&w, "CommQuote_1")->click();
    EXPECT_EQ(t.p.Sistema.NumeroQuote, 5);
}
