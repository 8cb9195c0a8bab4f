#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "core/app/TestoFile.h"
#include "core/program/ProcedureFileSistema.h"
#include "core/program/Programma.h"
#include "core/system/TestoColonne.h"
#include "gui/program/Quintastella.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"

namespace fs = std::filesystem;

namespace {

// The main window as a new user meets it, with a forecast of eight numbers.
struct Strada {
    CartellaProva c;
    Programma p{c.Percorso(), 5000};
    DomandeProva d;
    Quintastella f{p, d};
    QWidget* pronostico = nullptr;
    Strada() {
        EXPECT_TRUE(f.Avvia());
        f.show();
        pronostico = f.findChild<QWidget*>("Pronostico");
    }
    QString Labba(int i) const { return pronostico->findChild<QLabel*>(QString("Labba_%1").arg(i))->text().trimmed(); }
    void Salva(const QString& nome) {
        QuandoModale([nome](QWidget* w) {
            auto* box = w->findChild<QLineEdit*>("TextNome");
            box->setText(nome);
            QTest::keyClick(box, Qt::Key_Return);
        });
        f.Esegui("MenuFile_5");
    }
    void Apri(const QString& nome) {
        QuandoModale([nome](QWidget* w) {
            auto* griglia = w->findChild<QTableWidget*>("MSFGestioneS");
            for (int r = 0; r < griglia->rowCount(); ++r)
                if (griglia->item(r, 1) && griglia->item(r, 1)->text() == nome) griglia->setCurrentCell(r, 1);
            w->findChild<QPushButton*>("CommApri")->click();
        });
        f.Esegui("MenuFile_2");
    }
};

}  // namespace

TEST(StradaPrincipale, SviluppaCambiaSalvaRiapriImporta) {
    Strada t;
    Programma& p = t.p;
    SistemaCorrente& s = p.Sistema;
    for (int n : {3, 7, 12, 21, 33, 40, 44, 49}) s.StatoNumeri[n] = NumeroInGioco;
    s.StatoEuroNumeri[2] = s.StatoEuroNumeri[9] = 1;
    s.TipoSviluppo = SviluppoGaranzia3;
    s.CodiceSistema = 3;
    p.Impostazioni.PosizioniFinestre[21] = 1;
    p.Varie.CalcoloImmediato = 0;  // no recount of its own after a change
    t.f.Esegui("Condizioni_3");  // "Sviluppa colonne"
    ASSERT_GT(s.NumColonneRidotte, 0);
    ASSERT_EQ(t.Labba(4), "56");
    const int32_t ridotte = s.NumColonneRidotte;
    EXPECT_EQ(t.Labba(3), QString::number(ridotte));

    // The statistical forecast adds a number: every counter of the old result goes.
    QuandoModale([](QWidget* w) {
        w->findChild<QPushButton*>("commComputer_1")->click();  // one more at random
        w->findChild<QPushButton*>("commComputer_3")->click();  // close
    });
    t.f.Esegui("Condizioni_2");
    EXPECT_EQ(t.Labba(0), "9");
    EXPECT_EQ(t.Labba(1), "126");
    for (int i : {3, 4, 5, 8, 9}) EXPECT_EQ(t.Labba(i), "0") << i;
    EXPECT_EQ(s.NumColonneFinali, 0);

    // Saved without its columns (the default set-up) and reopened: no count of
    // columns that are not there, and the user is told.
    p.Varie.SalvaColonneConSistema = 0;
    t.f.Esegui("Condizioni_3");
    ASSERT_GT(s.NumColonneRidotte, 0);
    t.Salva("senza");
    t.f.Esegui("MenuFile_1");
    t.d.chieste.clear();
    t.Apri("senza");
    EXPECT_EQ(s.NomeSistema, "senza");
    EXPECT_EQ(s.NumColonneFinali, 0);
    for (int i : {3, 4, 5}) EXPECT_EQ(t.Labba(i), "0") << i;
    ASSERT_FALSE(t.d.chieste.empty());
    EXPECT_EQ(t.d.chieste.back().Righe[0], "Il sistema ( senza ) è stato salvato senza le sue colonne:");

    // Saved with its columns: what comes back is what was saved.
    p.Varie.SalvaColonneConSistema = 1;
    t.f.Esegui("Condizioni_3");
    const QString condizionate = t.Labba(4), rid = t.Labba(3), eliminate = t.Labba(5), costo = t.Labba(2);
    t.Salva("con");
    t.f.Esegui("MenuFile_1");
    t.Apri("con");
    EXPECT_EQ(t.Labba(4), condizionate);
    EXPECT_EQ(t.Labba(3), rid);
    EXPECT_EQ(t.Labba(5), eliminate);
    EXPECT_EQ(t.Labba(2), costo);

    // Columns imported from text, saved under a new name with the default
    // set-up, come back with the system.
    p.Varie.SalvaColonneConSistema = 0;
    t.c.Scrivi("colonne.txt", "1 2 3 4 5\r\n6 7 8 9 10\r\n11 12 13 14 15\r\n");
    DomandeProva nessuna;
    nessuna.risposte = {RispostaNo};
    ASSERT_TRUE(ImportaColonneTesto(p, nessuna, t.c / "colonne.txt", true).Riuscito);
    t.Salva("importato");
    t.f.Esegui("MenuFile_1");
    t.Apri("importato");
    EXPECT_EQ(s.NomeSistema, "importato");
    ASSERT_EQ(s.NumColonneFinali, 3);
    EXPECT_EQ(s.Colonne(3, 5), 15);
}

// An EuroNumero chosen or dropped in the forecast window, by click or key, is
// a change of the system: the exit asks to save it.  Opening a saved system
// or starting a new one changes nothing of the user's.
TEST(StradaPrincipale, UnEuroNumeroCambiatoFaChiedereDiSalvareAllUscita) {
    Strada t;
    SistemaCorrente& s = t.p.Sistema;
    t.p.Impostazioni.PosizioniFinestre[21] = 1;
    auto* euro = t.pronostico->findChild<QTableWidget*>("MSFlEuroNumP");
    ASSERT_NE(euro, nullptr);
    // "Esci" answered "Annulla": true when the program asked about `nome` and stayed open.
    auto esciAnnullando = [&t](const std::string& nome) {
        t.d.chieste.clear();
        t.d.risposte = {RispostaAnnulla};
        const bool chiusa = t.f.close();
        return !chiusa && t.f.isVisible() && t.d.chieste.size() == 1 &&
               t.d.chieste[0].Righe[2] == "Salvare il sistema?  " + nome + ".cna";
    };
    EXPECT_FALSE(s.SistemaModificato);

    QTest::mouseClick(euro->viewport(), Qt::LeftButton, {}, euro->visualRect(euro->model()->index(0, 2)).center());
    ASSERT_EQ(s.StatoEuroNumeri[3], 1);
    EXPECT_TRUE(s.SistemaModificato);
    ASSERT_TRUE(esciAnnullando("quv0"));

    t.Salva("euro");
    t.Apri("euro");
    EXPECT_EQ(s.NomeSistema, "euro");
    EXPECT_EQ(s.StatoEuroNumeri[3], 1);
    EXPECT_FALSE(s.SistemaModificato);

    euro->setCurrentCell(0, 3);
    QTest::keyClick(euro, Qt::Key_Space);
    ASSERT_EQ(s.StatoEuroNumeri[4], 1);
    EXPECT_TRUE(s.SistemaModificato);
    ASSERT_TRUE(esciAnnullando("euro"));

    // "No" to the save question of "Nuovo": the new system has nothing to
    // save, and the exit asks nothing.
    t.d.risposte = {RispostaNo};
    t.f.Esegui("MenuFile_1");
    EXPECT_FALSE(s.SistemaModificato);
    t.d.chieste.clear();
    EXPECT_TRUE(t.f.close());
    EXPECT_TRUE(t.d.chieste.empty());
}

// A "Salva col nome" whose file cannot be written leaves the system under
// the name it had: in the state, the captions and the participants sheet.
TEST(StradaPrincipale, UnSalvaColNomeFallitoTieneIlVecchioNome) {
    Strada t;
    SistemaCorrente& s = t.p.Sistema;
    t.Salva("vecchio");
    ASSERT_EQ(s.NomeSistema, "vecchio");
    const std::string salvato = t.c.Leggi("quv/vecchio.sse");
    const std::string titolo = t.f.windowTitle().toStdString(), capitolo = t.pronostico->windowTitle().toStdString();
    EXPECT_EQ(titolo, "Programma del Quintastella   ...Nome sistema = vecchio.cna");
    EXPECT_EQ(capitolo, "Pronostico   ...Nome sistema = vecchio.cna");
    t.p.Varie.CalcoloImmediato = 0;
    auto* griglia = t.pronostico->findChild<QTableWidget*>("MSFlexGrid3");
    QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {},
                      griglia->visualRect(griglia->model()->index(0, 6)).center());
    ASSERT_EQ(s.StatoNumeri[7], NumeroInGioco);
    ASSERT_TRUE(s.SistemaModificato);

    // A folder where the new file is written: the write fails, for root too.
    fs::create_directories(PercorsoAccanto(t.c / "quv/nuovo.sse") / "occupato");
    t.d.chieste.clear();
    t.Salva("nuovo");
    ASSERT_FALSE(t.d.chieste.empty());
    EXPECT_EQ(t.d.chieste.back().Titolo, "Errore:");
    EXPECT_EQ(t.d.chieste.back().Righe[0], "Il sistema nuovo non è stato salvato:");
    EXPECT_EQ(s.NomeSistema, "vecchio");
    EXPECT_TRUE(s.SistemaModificato);
    EXPECT_EQ(t.f.windowTitle().toStdString(), titolo);
    EXPECT_EQ(t.pronostico->windowTitle().toStdString(), capitolo);

    QString scheda;
    QuandoAperta("DatiClienti", [&scheda](QWidget* w) {
        scheda = w->findChild<QComboBox*>("DataSchede")->currentText();
        w->close();
    });
    t.f.Esegui("Ricevitori_4");
    EXPECT_EQ(scheda.toStdString(), "vecchio.sse");
    EXPECT_FALSE(fs::exists(t.c / "quv/nuovo.par"));
    ASSERT_EQ(s.NomeSistema, "vecchio");  // under a name never saved "Salva" would ask for a name

    // "Salva" then writes the changed system under its old name.
    t.f.Esegui("MenuFile_4");
    EXPECT_FALSE(s.SistemaModificato);
    EXPECT_TRUE(t.c.Leggi("quv/vecchio.sse") != salvato);
}
