// The calibration of each slip model, reached from the menu items: the
// set-up's "I.S.", the print window's "Taratura Stampante" for every model,
// and the notice of a model that has no calibration.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <map>

#include "core/app/TestoFile.h"
#include "core/program/Programma.h"
#include "gui/app/CartellaProgramma.h"
#include "gui/program/Quintastella.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"

namespace {

template <class T = QPushButton> T* Trova(QWidget* w, const QString& nome) {
    T* t = w->findChild<T*>(nome);
    EXPECT_NE(t, nullptr) << nome.toStdString();
    return t;
}

// A click near the left edge: on a radio button's circle, whatever the length of its text.
void Clic(QWidget* w, const QString& nome) {
    QAbstractButton* b = Trova<QAbstractButton>(w, nome);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

const char* const Modelli[] = {"FRANCIA", "SVIZZERA", "LUXEMBOU", "AUTRICHI", "PORTUGAIS", "ESPAGNOL", "UK"};

// The program started on a folder holding the shipped calibrations, with the
// 252 columns of the numbers 1..10 developed (with two EuroNumeri, as a
// development needs); slips go to the PDF printer.
struct Programma10 {
    CartellaProva c;
    Programma p{c.Percorso(), 1000};
    DomandeProva d;
    Quintastella f{p, d};
    std::map<std::string, std::string> spediti;  // file name -> bytes as shipped

    Programma10() {
        for (const char* nome : Modelli)
            for (const char* estensione : {".txx", ".txr"}) {
                const std::string file = std::string(nome) + estensione;
                std::filesystem::copy_file(CartellaDatiInstallati() / "nebu" / file, c / ("nebu/" + file));
                spediti[file] = c.Leggi("nebu/" + file);
            }
        EXPECT_TRUE(f.Avvia());
        f.show();
        for (int n = 1; n <= 10; ++n) p.Sistema.StatoNumeri[n] = NumeroInGioco;
        p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
        f.Servizi.AvviaSviluppo();
        EXPECT_EQ(p.Sistema.NumColonneInMemoria, 252);
        p.Stampa.StampanteCorrente = p.Impostazioni.StampanteSchedine = "PDF";
    }
    // Every shipped calibration file as it was shipped.
    void SpeditiIntatti() const {
        for (const auto& [file, byte] : spediti) EXPECT_EQ(c.Leggi("nebu/" + file), byte) << file;
    }
    // "Imposta sistema" (F11) with `azione` run on the dialog, which the action closes.
    void ImpostaSistema(std::function<void(QWidget*)> azione) {
        bool aperta = false;
        QuandoAperta("Sviluppatore", [&](QWidget* w) {
            aperta = true;
            azione(w);
        });
        f.Azione("Condizioni_1")->trigger();
        EXPECT_TRUE(aperta);
    }
    // The slip model `k` chosen there, "OK".
    void ScegliModello(int k) {
        ImpostaSistema([k](QWidget* w) {
            Clic(w, QString("OptItaEst_%1").arg(k));
            Clic(w, "CalcSviluppo_1");
        });
    }
    // "Stampa schedine" (F8) with `azione` run on the print window, then "Chiudi".
    void StampaSchedine(std::function<void(QWidget*)> azione) {
        bool aperta = false;
        QuandoAperta("ImpostaStampa", [&](QWidget* w) {
            aperta = true;
            azione(w);
            Clic(w, "PulsanteGiu_1");
        });
        QTest::keyClick(TrovaPronostico(f), Qt::Key_F8);
        EXPECT_TRUE(aperta);
    }
};

// Closes the print preview once it opens, telling that it did.
void ChiudiAnteprima(bool& vista) {
    QuandoAperta("frm_PrinterPreview", [&vista](QWidget* w) {
        vista = true;
        qobject_cast<QDialog*>(w)->reject();
    });
}

// What the calibration editor opened by a click showed: its caption, or empty
// when it did not open.  `azione` runs in it; it closes by "Annulla".
std::string EditorAperto(QWidget* w, const QString& pulsante, std::function<void(QWidget*)> azione = {}) {
    std::string titolo;
    QuandoAperta("PannelloCreazone", [&](QWidget* editor) {
        titolo = editor->windowTitle().toStdString();
        if (azione) azione(editor);
        Clic(editor, "CommOkAnn_0");
    });
    Clic(w, pulsante);
    return titolo;
}

}  // namespace

// "I.S." chooses the calibration of the model picked in the set-up before its
// editor opens: after "UK" the editor, and later the print window's, edit
// PERSONAL1 and leave the files of UK as they were.
TEST(TaratureModelli, ISOpensTheEditorOfTheModelChosenThere) {
    Programma10 t;
    t.ScegliModello(8);
    EXPECT_EQ(t.p.Varie.NomeTaratura, "UK");
    std::string titolo;
    t.ImpostaSistema([&](QWidget* w) {
        Clic(w, "OptItaEst_9");
        titolo = EditorAperto(w, "CommIS", [](QWidget* editor) {
            Clic(editor, "CommOkAnn_2");
            Clic(editor, "CommOkAnn_3");  // "Reset" of model 9
            Clic(editor, "TastiColViveo_1");
        });
        Clic(w, "CalcSviluppo_1");
    });
    EXPECT_EQ(titolo, "Taratura Stampa  -  Nome taratura = PERSONAL1");
    EXPECT_EQ(t.p.Varie.ModelloSchedina, 9);
    EXPECT_EQ(t.p.Varie.NomeTaratura, "PERSONAL1");
    EXPECT_NE(t.c.Leggi("nebu/varie.csv").find("PERSONAL1"), std::string::npos);  // "OK" kept the model
    const std::string txx = t.c.Leggi("nebu/PERSONAL1.txx");
    EXPECT_EQ(txx.substr(0, txx.find('\n') + 1), " 2200  590  450  400  210  1000  1  210 \r\n");
    t.StampaSchedine([&](QWidget* w) { titolo = EditorAperto(w, "PulsanteGiu_4"); });
    EXPECT_EQ(titolo, "Taratura Stampa  -  Nome taratura = PERSONAL1");
    t.SpeditiIntatti();

    // "Annulla" after "I.S." keeps the model "I.S." chose, with its calibration.
    t.ImpostaSistema([&](QWidget* w) {
        Clic(w, "OptItaEst_10");
        titolo = EditorAperto(w, "CommIS");
        Clic(w, "CalcSviluppo_0");
    });
    EXPECT_EQ(titolo, "Taratura Stampa  -  Nome taratura = PERSONAL2");
    EXPECT_EQ(t.p.Varie.ModelloSchedina, 10);
    EXPECT_EQ(t.p.Varie.NomeTaratura, "PERSONAL2");
    t.SpeditiIntatti();
}

// Models 1 to 8 are calibrated from the print window as 9 and 10 are: the
// editor of the model's own files, which stay as they are unless saved.
TEST(TaratureModelli, PrintWindowCalibratesEveryModel) {
    Programma10 t;
    struct Caso {
        int modello;
        const char* nome;
        bool salva;  // one step to the right, saved
    } casi[] = {{1, "FRANCIA", false}, {2, "SVIZZERA", false}, {3, "LUXEMBOU", false}, {4, "AUTRICHI", true},
                {5, "PORTUGAIS", false}, {6, "ESPAGNOL", false}, {7, "SVIZZERA", false}, {8, "UK", false}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.modello);
        t.ScegliModello(k.modello);
        std::string titolo;
        bool visibile = false;
        t.StampaSchedine([&](QWidget* w) {
            visibile = !Trova(w, "PulsanteGiu_4")->isHidden();
            titolo = EditorAperto(w, "PulsanteGiu_4", [&](QWidget* editor) {
                if (!k.salva) return;
                Clic(editor, "CommOkAnn_2");
                Clic(editor, "ComPosStampa_4");
                Clic(editor, "TastiColViveo_1");
            });
        });
        EXPECT_TRUE(visibile);
        EXPECT_EQ(titolo, std::string("Taratura Stampa  -  Nome taratura = ") + k.nome);
        if (k.salva) {
            // AUTRICHI's "Reset" position 1650, 80: ten more across.
            const std::string txx = t.c.Leggi("nebu/AUTRICHI.txx");
            EXPECT_EQ(txx.substr(0, txx.find('\n') + 1), " 1650  90  390  394  210  1000  1  210 \r\n");
            t.spediti["AUTRICHI.txx"] = txx;
            t.spediti["AUTRICHI.txr"] = t.c.Leggi("nebu/AUTRICHI.txr");
        }
        t.SpeditiIntatti();
    }
}

// A model without calibration files prints no slip: the notice names the
// files and offers the calibration; once calibrated, the slips print.
TEST(TaratureModelli, UncalibratedModelPrintsNothingAndOffersTheCalibration) {
    Programma10 t;
    t.ScegliModello(9);
    ASSERT_EQ(t.p.Varie.NomeTaratura, "PERSONAL1");
    bool anteprima = false;
    std::string titolo;
    t.StampaSchedine([&](QWidget* w) {
        ChiudiAnteprima(anteprima);
        t.d.risposte = {RispostaAnnulla};
        Clic(w, "PulsStampa_1");
        ASSERT_FALSE(t.d.chieste.empty());
        const Messaggio notizia = t.d.chieste.back();
        EXPECT_EQ(notizia.Titolo, "Schedina non tarata:");
        EXPECT_EQ(notizia.Righe[0], "La schedina PERSONAL1 non è tarata:");
        EXPECT_EQ(notizia.Righe[1], "mancano i file nebu/PERSONAL1.txx e .txr.");
        // The print: the same notice, and "Sì" opens the calibration, saved there.
        const std::size_t chieste = t.d.chieste.size();
        t.d.risposte = {RispostaSi};
        titolo = EditorAperto(w, "PulsStampa_0", [](QWidget* editor) {
            Clic(editor, "CommOkAnn_2");
            Clic(editor, "CommOkAnn_3");
            Clic(editor, "TastiColViveo_1");
        });
        EXPECT_EQ(t.d.chieste.size(), chieste + 1);  // the notice alone: no paper prompt
        EXPECT_EQ(t.d.chieste.back().Titolo, "Schedina non tarata:");
    });
    EXPECT_FALSE(anteprima);
    EXPECT_EQ(titolo, "Taratura Stampa  -  Nome taratura = PERSONAL1");
    EXPECT_NE(t.p.Stampa.SegnaleFinestre, "Stampato");
    // Calibrated now: the preview opens.
    t.StampaSchedine([&](QWidget* w) {
        ChiudiAnteprima(anteprima);
        Clic(w, "PulsStampa_1");
    });
    EXPECT_TRUE(anteprima);
    t.SpeditiIntatti();
}
