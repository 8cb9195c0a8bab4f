#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "core/program/Programma.h"
#include "core/system/EuroNumeri.h"
#include "core/ticketoffice/Clienti.h"
#include "core/ticketoffice/Immagini.h"
#include "core/ticketoffice/TestoCedolina.h"
#include "gui/app/CartellaProgramma.h"
#include "gui/printing/ImpostaStampa.h"
#include "gui/printing/InposCedolina.h"
#include "support/EuroNumeriProva.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"
#include "support/RispostaFile.h"
#include "support/TestoIntero.h"

namespace {
template <typename T = QWidget> T* Trova(QWidget* w, const QString& nome) {
    T* x = w->findChild<T*>(nome);
    EXPECT_NE(x, nullptr) << nome.toStdString();
    return x;
}

// A coupon of 20 in play with 5 and 9 fixed, 8,00 in 3 shares, coupon 12;
// the Natale pictures and a slip model.
struct Cedola : FinestraProva {
    Cedola() : FinestraProva(1000) {
        namespace fs = std::filesystem;
        fs::copy(CartellaDatiInstallati() / "immagini/Natale", c / "immagini/Natale", fs::copy_options::recursive);
        for (const char* f : {"nebu/Na_line2.gif", "nebu/Na_line20.gif", "nebu/FRANCIA.txx", "nebu/FRANCIA.txr"})
            fs::copy_file(CartellaDatiInstallati() / f, c / f, fs::copy_options::overwrite_existing);
        c.Scrivi("immagini/Cartella.txt", "Natale\\\r\n");
        fs::create_directories(c / "immagini/Calcio");
        p.Varie.ModelloSchedina = 1;
        p.Varie.NomeTaratura = "FRANCIA";
        p.Varie.CostoColonna = 40000;
        p.CopieStampa = 3;
        std::array<int32_t, 51> stati{};
        stati[5] = stati[9] = NumeroCapogioco;
        stati[20] = NumeroInGioco;
        ScriviTestoCedolina(c.Percorso(), CedolinaDi(stati, "Prova", "8,00", "17/12/2026", "12:00", 2, 0, 12, 3));
        p.Stampa.SegnaleFinestre = "Cedolina";
        for (int r = 1; r <= 2; ++r)
            for (int k = 1; k <= 5; ++k) p.Sistema.Colonne(r, k) = static_cast<uint8_t>(r + k);
        p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = 2;
        for (int n = 1; n <= 7; ++n) p.Sistema.StatoNumeri[n] = NumeroInGioco;
    }
};
}  // namespace

// From the slips window: "Con Disegno", "Anteprima e Stampa Cedolina", the
// coupon's texts, a colour picked, a category switched, "Chiudi" saving.
TEST(InposCedolina, DallaStampaSchedineColoriECategoria) {
    Cedola t;
    bool vista = false;
    QuandoAperta("ImpostaStampa", [&](QWidget* s) {
        Trova<QAbstractButton>(s, "OpCedola_2")->click();
        QuandoAperta("InposCedolina", [&](QWidget* w) {
            vista = true;
            EXPECT_EQ(Trova<QLabel>(w, "LabCondCostoX")->text(), "€ 8,00");
            // The shares window's figure for 8,00 in three shares.
            EXPECT_EQ(Trova<QLabel>(w, "LabCostoX")->text(), "€  2,67");
            EXPECT_EQ(Trova<QLabel>(w, "LabQuota2X")->text(), " 3");
            EXPECT_EQ(Trova<QLabel>(w, "LabCondizX_2")->text(), "3 Numeri Con 2 Fisse");
            EXPECT_EQ(Trova<QLabel>(w, "LabCondizX_7")->text(), "Nome Sistema = N12");
            // The EuroNumeri line shows whole, its commas' tails too.
            auto* euro = Trova<QLabel>(w, "LabCondizX_10");
            EXPECT_LE(euro->geometry().bottom(), euro->parentWidget()->height() - 1);
            EXPECT_LE(euro->height(), euro->parentWidget()->height() - euro->y());
            EXPECT_LE(QFontMetrics(euro->font()).height(), euro->height());
            EXPECT_EQ(Trova<QLabel>(w, "LabSqadraProX_1")->text(), "--");
            EXPECT_EQ(Trova<QLabel>(w, "LabSqadraProX_5")->palette().color(QPalette::Window), QColor(255, 255, 0));
            EXPECT_EQ(Trova<QComboBox>(w, "List3")->currentText(), "Natale");
            EXPECT_EQ(Trova<QComboBox>(w, "CombFoto")->count(), 4);
            EXPECT_TRUE(Trova<QLabel>(w, "ImagCheVoglio")->isVisible());
            // The colour panel: "Dati Sistema:" then a red cell.
            Trova<QPushButton>(w, "ComChiudi_3")->click();
            auto* pannello = Trova<QGroupBox>(w, "Frame1");
            EXPECT_TRUE(pannello->isVisible());
            // It hides no text of the coupon (the costs it colours least of all) and no list.
            for (QWidget* x : w->findChildren<QWidget*>()) {
                auto* l = qobject_cast<QLabel*>(x);
                if (!x->isVisible() || pannello->isAncestorOf(x) || x == pannello ||
                    !((l && !l->text().isEmpty()) || qobject_cast<QComboBox*>(x)))
                    continue;
                const QRect dove(x->mapTo(w, QPoint(0, 0)), x->size());
                EXPECT_FALSE(dove.intersects(pannello->geometry())) << x->objectName().toStdString();
            }
            Trova<QAbstractButton>(w, "OptColora_4")->click();
            auto* palette = Trova<QTableWidget>(w, "MSFlexColore");
            palette->cellClicked(1, 2);
            EXPECT_EQ(Trova<QLabel>(w, "LabCondizX_1")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            Trova<QLineEdit>(w, "TextPublicita_1")->setText("Tabacchi, giornali");
            // Another category: Natale's choices are saved first.
            auto* categorie = Trova<QComboBox>(w, "List3");
            categorie->setCurrentIndex(0);
            categorie->activated(0);
            EXPECT_TRUE(std::filesystem::exists(t.c / "immagini/Natale/cartac.txt"));
            Trova<QPushButton>(w, "ComChiudi_0")->click();
        });
        Trova<QPushButton>(s, "PulsanteGiu_0")->click();
        Trova<QPushButton>(s, "PulsanteGiu_1")->click();
    });
    ApriImpostaStampa(t.p, t.d, &t.f);
    EXPECT_TRUE(vista);
    const ImpostazioniCedolina i = LeggiImpostazioniCedolina(t.c.Percorso());
    EXPECT_EQ(i.Colori[3], 0x0000FF);
    EXPECT_EQ(i.Pubblicita[1], "Tabacchi, giornali");
    EXPECT_EQ(LeggiCartellaImmagini(t.c.Percorso()), "Calcio");
}

// The smallest costs are written in the plain form (".05"): the share is
// worked out from five cents, not from five euros, and rounded as the shares
// window rounds it.
TEST(InposCedolina, QuotaDelCostoPiccolo) {
    Cedola t;
    t.p.Varie.CostoColonna = 250;
    InposCedolina w(t.p, t.d);
    EXPECT_EQ(Trova<QLabel>(&w, "LabQSanaX")->text(), "€ .05");
    EXPECT_EQ(Trova<QLabel>(&w, "LabCostoX")->text(), "€  0,02");
}

// Every chosen EuroNumero stands on the coupon, inside the system frame, and
// every figure whole in its box, for the largest play the program can price:
// the whole store of columns at the dearest column with all 66 pairs.
TEST(InposCedolina, OgniEuroNumeroEOgniImportoInteri) {
    for (const int scelti : {2, 7, 12}) {
        for (const int quote : {1, 9999}) {
            SCOPED_TRACE(std::to_string(scelti) + " EuroNumeri, " + std::to_string(quote) + " quote");
            Cedola t;
            const std::string elenco = ScegliPrimiEuroNumeri(t.p, scelti);
            t.p.Varie.CostoColonna = 599000;
            t.p.CopieStampa = static_cast<int16_t>(quote);
            std::array<int32_t, 51> stati{};
            for (int n = 1; n <= 50; ++n) stati[static_cast<size_t>(n)] = NumeroInGioco;
            ScriviTestoCedolina(t.c.Percorso(), CedolinaDi(stati, "Integrale", "", "17/12/2026", "12:00", 2118760, 0, 12, quote));
            InposCedolina w(t.p, t.d);
            w.show();
            auto* euro = Trova<QLabel>(&w, "LabCondizX_10");
            EXPECT_EQ(euro->text().toStdString(), "Euronumeri      =" + elenco);
            EXPECT_TRUE(TestoInteroNelRiquadro(euro));
            EXPECT_GE(euro->font().pointSizeF(), 7);
            for (const char* nome : {"LabCondCostoX", "LabCostoX", "LabQSanaX", "LabQuota2X"}) {
                auto* l = Trova<QLabel>(&w, nome);
                if (l->isVisibleTo(&w)) {
                    EXPECT_TRUE(TestoInteroNelRiquadro(l));
                }
            }
        }
    }
}

// The slips' print command with "Con Disegno", coupon and slips on the PDF
// printer: one file, asked once, the coupon on page 1, then the slips; the
// next PDF is asked in the folder where this one went.
TEST(InposCedolina, StampaDirettaDallaStampaSchedine) {
    Cedola t;
    t.p.Stampa.StampanteCorrente = t.p.Impostazioni.StampanteSchedine = t.p.Impostazioni.StampanteCedolina = "PDF";
    std::filesystem::create_directories(t.c / "stampe");
    const std::string unico = (t.c / "stampe/cedola.pdf").string();
    int dialoghi = 0, pagineSchedine = 0;
    std::vector<std::string> cartelle;
    QuandoAperta("ImpostaStampa", [&](QWidget* s) {
        Trova<QAbstractButton>(s, "OpCedola_2")->click();
        {
            ContaDialoghiFile conta(unico);
            t.d.risposte.push_back(RispostaSi);
            Trova<QPushButton>(s, "PulsStampa_0")->click();
            dialoghi = conta.Aperti();
        }
        pagineSchedine = s->findChild<QScrollBar*>("HScrollOrizz_6")->value();
        // A second print (of the slips alone) asks where the first PDF went.
        const std::string altro = (t.c / "schedine.pdf").string();
        ContaDialoghiFile ancora(altro);
        t.d.risposte.push_back(RispostaSi);
        Trova<QPushButton>(s, "PulsStampa_0")->click();
        cartelle = ancora.cartelle;
        Trova<QPushButton>(s, "PulsanteGiu_1")->click();
    });
    ApriImpostaStampa(t.p, t.d, &t.f);
    EXPECT_EQ(dialoghi, 1);
    ASSERT_GE(pagineSchedine, 1);
    EXPECT_EQ(PaginePdf(unico), 1 + pagineSchedine);
    ASSERT_EQ(cartelle.size(), 1u);
    EXPECT_EQ(std::filesystem::path(cartelle[0]), std::filesystem::canonical(t.c / "stampe"));
    EXPECT_EQ(t.p.Stampa.SegnaleFinestre, "Stampato");
    EXPECT_TRUE(t.p.Stampa.StampaInCorso.empty());
}
