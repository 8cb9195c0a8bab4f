// The first start on a fresh copy of the shipped data folder, then a second
// start on the same folder after a quit: both show and do the same, and what
// they do is what the windows show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "core/program/AvvioUscita.h"
#include "core/program/ProcedureCondizioni.h"
#include "core/program/ProcedureSistema.h"
#include "core/system/EuroNumeri.h"
#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "core/checking/Spoglio.h"
#include "core/system/ImpostaSistema.h"
#include "core/ticketoffice/Clienti.h"
#include "core/ticketoffice/Immagini.h"
#include "gui/app/CartellaProgramma.h"
#include "gui/program/Quintastella.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"

namespace fs = std::filesystem;

namespace {

// What one run shows.
struct Visto {
    int16_t Modello = 0;
    int16_t ModelloDelDialogo = 0;
    std::string Taratura;
    QString Conteggio21;  // the print window's count for 7 numbers
    int64_t Spoglio252 = 0;  // slips the spoglio counts for 6..15
    std::array<int32_t, 13> Colori{};
    std::string Categoria;
    QString RicercaDa, RicercaIntervallo, RicercaConcorsi;
    QString ConfrontoDa, ConfrontoA;
    QRect Ricerca;
    // Compares field by field, so a field added to this struct joins the comparison of the two
    // runs by itself.
    bool operator==(const Visto&) const = default;
};

// The columns are the combinations of five of the numbers in play: 1..7 gives 21, and 6..15, ten
// numbers, gives 252. The single pair of euro numbers, 1 and 2, does not multiply them.
void Sviluppa(Quintastella& f, Programma& p, int da, int a) {
    // Without this the second call would add 6..15 to the earlier 1..7 and put fifteen numbers in
    // play, which is 3003 combinations instead of 252.
    p.Sistema.StatoNumeri.fill(0);
    for (int n = da; n <= a; ++n) p.Sistema.StatoNumeri[n] = NumeroInGioco;
    p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
    f.Servizi.AvviaSviluppo();
}

// The Programma and the window are local and end with the run, so the folder is what two runs
// share. The checks are EXPECT because ASSERT needs a function that returns void.
Visto Esegui(const fs::path& cartella) {
    Visto v;
    Programma p(cartella, 1000);
    DomandeProva d;
    Quintastella f(p, d);
    EXPECT_TRUE(f.Avvia());
    f.show();
    QApplication::processEvents();
    v.Modello = p.Varie.ModelloSchedina;
    v.Taratura = p.Varie.NomeTaratura;
    {
        // ApriImpostazione gets a Programma of its own with the settings copied in, so whatever it
        // changes there stays out of p.
        Programma copia(cartella, 10);
        copia.Varie = p.Varie;
        v.ModelloDelDialogo = ApriImpostazione(copia).ModelloSchedina;
    }

    Sviluppa(f, p, 1, 7);
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 21);
    // Set up before F8 is sent, so that the handler is ready when the window opens; it fills v by
    // reference.
    QuandoAperta("ImpostaStampa", [&](QWidget* w) {
        v.Conteggio21 = w->findChild<QLabel*>("LabConteggio")->text();
        QTest::mouseClick(w->findChild<QWidget*>("PulsanteGiu_1"), Qt::LeftButton);  // Chiudi
    });
    QTest::keyClick(TrovaPronostico(f), Qt::Key_F8);

    Sviluppa(f, p, 6, 15);
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 252);
    TabellaVincite tabella;
    ContatoriSpoglio contatori;
    v.Spoglio252 = EseguiSpoglio(p, EuroVincenti{}, tabella, contatori).Schedine;

    // The colours and the category are read through the folder, not from p.
    v.Colori = LeggiImpostazioniCedolina(cartella).Colori;
    v.Categoria = LeggiCartellaImmagini(cartella);

    // Set up before the command that opens the window; the handler closes it so that the run can
    // go on.
    QuandoModale([&](QWidget* w) {
        v.RicercaDa = w->findChild<QLineEdit*>("TextColUsc_0")->text();
        v.RicercaIntervallo = w->findChild<QLabel*>("LabelEstrazioni_2")->text();
        v.RicercaConcorsi = w->findChild<QLabel*>("LabelEstrazioni_3")->text();
        v.Ricerca = w->frameGeometry();
        // Over the main window (centred as far as the screen allows), not
        // at the screen's top-left corner, and wholly on the screen.
        EXPECT_TRUE(f.frameGeometry().contains(v.Ricerca.center()));
        // One pixel of tolerance, because the centre of a QRect is rounded to whole pixels.
        EXPECT_LE(std::abs(v.Ricerca.center().y() - f.frameGeometry().center().y()), 1);
        EXPECT_GT(v.Ricerca.x(), 0);
        EXPECT_TRUE(w->screen()->availableGeometry().contains(v.Ricerca));
        w->close();
    });
    f.Esegui("MenuArchivio_7");
    QuandoModale([&](QWidget* w) {
        v.ConfrontoDa = w->findChild<QLineEdit*>("TextColUsc2_0")->text();
        v.ConfrontoA = w->findChild<QLineEdit*>("TextColUsc2_1")->text();
        w->close();
    });
    f.Esegui("CondProgramma_4");
    // With this flag set, closing would ask whether to save the system.
    p.Sistema.SistemaModificato = false;
    // The exit writes the settings into the folder, where the next run finds them.
    f.close();
    return v;
}

}  // namespace

TEST(PrimoAvvio, LaSecondaPartenzaEUgualeAllaPrimaEAQuelloCheMostranoLeFinestre) {
    CartellaProva c;
    CopiaFileMancanti(CartellaDatiInstallati(), c.Percorso());
    std::string taratura;
    // Kept from before the first run, to compare with the file after its exit.
    ASSERT_TRUE(LeggiByteFile(c / "nebu/FRANCIA.txx", taratura));

    const Visto prima = Esegui(c.Percorso());
    EXPECT_EQ(prima.Modello, 1);
    EXPECT_EQ(prima.ModelloDelDialogo, prima.Modello);  // "Imposta sistema:" shows the model in use
    EXPECT_EQ(prima.Taratura, "FRANCIA");
    EXPECT_EQ(prima.Conteggio21, "Colonne: 21\nSchedine: 5 (5 colonne a schedina)");
    // Five columns to a slip, rounded up: 252 / 5 is 50.4, so 51, as 21 / 5 gives 5 above.
    EXPECT_EQ(prima.Spoglio252, 51);
    EXPECT_EQ(prima.Colori, ImpostazioniCedolinaIniziali().Colori);
    EXPECT_EQ(prima.Categoria, "Varie");
    EXPECT_EQ(prima.RicercaDa, "1");
    EXPECT_EQ(prima.RicercaIntervallo, " 2000");
    EXPECT_EQ(prima.RicercaConcorsi, "Concorsi in Gioco =  2000");
    EXPECT_EQ(prima.ConfrontoDa, "1");
    EXPECT_EQ(prima.ConfrontoA, "2000");
    // The print window's "Chiudi" wrote no calibration of zeros.
    EXPECT_FALSE(fs::exists(c / "nebu/Prova.txx"));
    std::string dopo;
    ASSERT_TRUE(LeggiByteFile(c / "nebu/FRANCIA.txx", dopo));
    // Only the first line must match; without a line break, find returns npos and substr takes the
    // whole text.
    EXPECT_EQ(dopo.substr(0, dopo.find('\n')), taratura.substr(0, taratura.find('\n')));

    const Visto seconda = Esegui(c.Percorso());
    // This tells only equal or not; the three checks below print their values when they differ.
    EXPECT_TRUE(seconda == prima);
    EXPECT_EQ(seconda.Conteggio21, prima.Conteggio21);
    EXPECT_EQ(seconda.Ricerca, prima.Ricerca);
    EXPECT_EQ(seconda.ConfrontoA, prima.ConfrontoA);
}
