// The run of the program on its data folder: one program a folder, and the
// program ends with its main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <filesystem>

#include "core/program/BloccoCartella.h"
#include "gui/app/CartellaProgramma.h"
#include "gui/program/EsecuzioneProgramma.h"
#include "gui/program/Quintastella.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"
#include "support/SupportoArchivio.h"

namespace fs = std::filesystem;

namespace {

int FinestrePrincipali() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Quintastella*>(w)) ++n;
    return n;
}

}  // namespace

// A second start on a folder in use says so in the program's message dialog,
// naming the folder, and brings nothing up: no main window, not even the
// start's clean-up or the copy of the shipped files.
TEST(EsecuzioneProgramma, UnaCartellaInUsoVieneDettaENullAltroParte) {
    CartellaProva c;
    c.Scrivi("~EMF1.TMP", "x");
    const BloccoCartella primo(c.Percorso());
    ASSERT_EQ(primo.Stato(), BloccoCartella::Esito::Preso);

    QString titolo, cartella;
    int principali = -1;
    QuandoAperta("Avviso", [&](QWidget* w) {
        titolo = w->windowTitle();
        cartella = w->findChild<QLabel*>("LabAvviso1_2")->text();
        principali = FinestrePrincipali();
        w->close();
    });
    bool mostrata = false;
    EXPECT_EQ(EseguiProgramma(c.Percorso(), CartellaDatiInstallati(), nullptr,
                              [&](Quintastella& f) {
                                  mostrata = true;
                                  QTimer::singleShot(0, &f, [&f] { f.close(); });
                              }),
              1);
    EXPECT_FALSE(mostrata);
    EXPECT_EQ(titolo.toStdString(), "Cartella dei dati in uso:");
    EXPECT_EQ(cartella.toStdString(), c.Percorso().string());
    EXPECT_EQ(principali, 0);
    EXPECT_EQ(FinestrePrincipali(), 0);
    EXPECT_TRUE(fs::exists(c / "~EMF1.TMP"));
    EXPECT_FALSE(fs::exists(c / "nebu/archivio.cna"));
}

// The main window's close ends the event loop though a window of the program
// without an owner is still open, and the folder is free again afterwards.
TEST(EsecuzioneProgramma, LaChiusuraDellaFinestraPrincipaleFinisceIlProgramma) {
    CartellaProva c;
    DomandeProva d;
    QWidget altra;
    altra.setObjectName("FinestraSenzaProprietario");
    BloccoCartella::Esito duranteLEsecuzione = BloccoCartella::Esito::SenzaBlocco;
    const int stato = EseguiProgramma(c.Percorso(), CartellaDatiInstallati(), &d, [&](Quintastella& f) {
        duranteLEsecuzione = BloccoCartella(c.Percorso()).Stato();
        altra.show();
        QTimer::singleShot(0, &f, [&f] { f.close(); });
        // Only a loop that failed to end meets this: the test then fails
        // instead of hanging.
        QTimer::singleShot(60'000, &altra, [&altra] { altra.close(); });
    });
    EXPECT_EQ(stato, 0);
    EXPECT_EQ(duranteLEsecuzione, BloccoCartella::Esito::InUso);
    EXPECT_TRUE(altra.isVisible());
    EXPECT_TRUE(fs::exists(c / "nebu/archivio.cna"));  // the shipped files came in under the lock
    EXPECT_EQ(BloccoCartella(c.Percorso()).Stato(), BloccoCartella::Esito::Preso);
}

// A data folder whose lock cannot be taken (a folder stands at the lock
// file) is told once, naming the lock file and the reason, and the program
// runs all the same.
TEST(EsecuzioneProgramma, UnBloccoCheNonSiPrendeVieneDettoUnaVolta) {
    CartellaProva c;
    fs::create_directory(c / FileBlocco);
    DomandeProva d;
    bool mostrata = false;
    const int stato = EseguiProgramma(c.Percorso(), CartellaDatiInstallati(), &d, [&](Quintastella& f) {
        mostrata = true;
        QTimer::singleShot(0, &f, [&f] { f.close(); });
    });
    EXPECT_EQ(stato, 0);
    EXPECT_TRUE(mostrata);
    int dette = 0;
    for (const Messaggio& m : d.chieste) {
        if (m.Titolo != "Cartella dei dati non riservata:") continue;
        ++dette;
        EXPECT_EQ(m.Righe[1], (c / FileBlocco).string());
        EXPECT_EQ(m.Righe[2], "al suo posto c'è una cartella.");
    }
    EXPECT_EQ(dette, 1);
    EXPECT_TRUE(fs::is_directory(c / FileBlocco));
}

// With nebu/ on another disk and linked back, a master moved aside by a save
// that a crash cut short comes back at the next start: it is never taken for
// a missing file that the shipped sample fills.
TEST(EsecuzioneProgramma, UnArchivioMessoDaParteDaUnSalvataggioTroncatoTornaInCartellaCollegata) {
    CartellaProva c;
    fs::create_directories(c / "altro-disco");
    fs::rename(c / "nebu", c / "altro-disco/nebu");
    fs::create_directory_symlink(c / "altro-disco/nebu", c / "nebu");
    const std::string propri = FileDaRighe(ArchivioProva(50));
    c.Scrivi("nebu/~archivio.cna.vecchio", propri);
    DomandeProva d;
    const int stato = EseguiProgramma(c.Percorso(), CartellaDatiInstallati(), &d, [&](Quintastella& f) {
        QTimer::singleShot(0, &f, [&f] { f.close(); });
    });
    EXPECT_EQ(stato, 0);
    EXPECT_EQ(c.Leggi("nebu/archivio.cna"), propri);
    EXPECT_FALSE(fs::exists(c / "nebu/~archivio.cna.vecchio"));
    EXPECT_TRUE(fs::is_symlink(c / "nebu"));
}

// On a used data folder, nebu/ a link to nothing (a disk not connected) is
// told once the program is ready, naming the folder and where it leads, and
// the exit neither writes there nor fails on it; nebu/ a link to an empty
// folder (a disk not mounted) is asked about before anything is copied into
// it, and without a "Sì" gets nothing, the sample least of all.
TEST(EsecuzioneProgramma, UnaCartellaCollegataANullaOVuotaVieneDettaPrimaDellaCopia) {
    struct DomandeCartella : DomandeProva {
        fs::path vuota;
        bool vuotaAllaDomanda = false;
        int domandeNebu = 0;
        int Avviso(const Messaggio& m) override {
            if (m.Titolo == "Cartella dei dati vuota:" && m.Righe[0].rfind("La cartella nebu ", 0) == 0) {
                ++domandeNebu;
                vuotaAllaDomanda = fs::is_empty(vuota);
            }
            return DomandeProva::Avviso(m);
        }
    };
    for (const bool montaggio : {false, true}) {
        SCOPED_TRACE(montaggio ? "punto di montaggio vuoto" : "collegamento a nulla");
        CartellaProva c;
        c.Scrivi("quv/mio.sse", "sistema");
        const fs::path disco = c / "disco/nebu";
        fs::remove_all(c / "nebu");
        if (montaggio) fs::create_directories(disco);
        fs::create_directory_symlink(disco, c / "nebu");
        DomandeCartella d;
        d.vuota = disco;
        const int stato = EseguiProgramma(c.Percorso(), CartellaDatiInstallati(), &d,
                                          [&](Quintastella& f) { QTimer::singleShot(0, &f, [&f] { f.close(); }); });
        EXPECT_EQ(stato, 0);
        std::vector<std::string> titoli;
        for (const Messaggio& m : d.chieste) titoli.push_back(m.Titolo);
        const auto detto = [&titoli](const char* t) { return std::count(titoli.begin(), titoli.end(), t); };
        EXPECT_EQ(detto("Impostazioni non salvate:") + detto("Errore:"), 0);
        EXPECT_EQ(detto("Archivio mancante:"), 1);
        if (montaggio) {
            EXPECT_EQ(d.domandeNebu, 1);
            EXPECT_TRUE(d.vuotaAllaDomanda);
            EXPECT_FALSE(fs::exists(disco / "archivio.cna"));
            EXPECT_FALSE(fs::exists(disco / "FRANCIA.txr"));
        } else {
            EXPECT_EQ(detto("Cartella dei dati non trovata:"), 1);
            EXPECT_FALSE(fs::exists(c / "disco"));
        }
        EXPECT_EQ(c.Leggi("quv/mio.sse"), "sistema");
    }
}
