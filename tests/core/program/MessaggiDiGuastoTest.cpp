// Which messages report a failure (and so show the error picture): every
// family of failure the program tells through the message dialog, and the
// notices and questions beside them that keep their mode's picture.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/app/Impostazioni.h"
#include "core/archive/FileArchivio.h"
#include "core/development/FileLavoro.h"
#include "core/development/Rielaborazione.h"
#include "core/printing/Schedine.h"
#include "core/printing/Tabulato.h"
#include "core/printing/TestoStampa.h"
#include "core/program/AvvioUscita.h"
#include "core/system/FileColonne.h"
#include "core/system/TestoColonne.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"

// Works in three passes: a table of built messages compared with the flag each should carry, then
// calls that raise their message through the DomandeProva double and are checked by position in
// its record, then plain boxes that MostraCasella turns into messages.
TEST(MessaggiDiGuasto, OgniGuastoMostraLImmagineDellErroreEGliAvvisiNo) {
    CartellaProva c;
    AnomalieArchivio anomalie;
    anomalie.Azzera("nebu/archivio2.cna");
    anomalie.Aggiungi(3, "numero fuori intervallo");
    RigheImpostazioniErrate errate;
    errate.Errate = {2};
    Messaggio impostazioni;
    // The message comes back through the second argument, so a false result stops the test here;
    // otherwise the table below would copy a Messaggio that was never filled in.
    ASSERT_TRUE(MessaggioImpostazioniErrate(errate, impostazioni));
    struct Caso {
        const char* nome;
        Messaggio messaggio;
        bool errore;
    };
    // Rows copy their messages, so impostazioni has to be filled before this point.
    // MessaggioGuastoSviluppo appears three times because disk full, another errno and a failure
    // tied to a file's path must all set the flag.
    const Caso casi[] = {
        {"stampante guasta", MessaggioStampanteGuasta("Margini34", GuastoStampante::NonTerminata), true},
        {"PDF non scritto", MessaggioPdfNonScritto("a.pdf", ENOSPC), true},
        {"disco pieno", MessaggioGuastoSviluppo({ENOSPC, true}, c.Percorso()), true},
        {"errore imprevisto", MessaggioGuastoSviluppo({ENOMEM, false}, c.Percorso()), true},
        {"file di lavoro",
         MessaggioGuastoSviluppo(GuastoDaErrno(EACCES, c / "quv/quv.quv", OperazioneFile::Apertura), c.Percorso()),
         true},
        {"rielaborazione", MessaggioErroreRielaborazione(53, ""), true},
        {"cartella non scrivibile", MessaggioCartellaNonScrivibile(c.Percorso(), EROFS), true},
        {"sistema non salvato", AvvisoNonSalvato("prova", "disco pieno"), true},
        {"file di testo", AvvisoFileDiTesto(c / "a.txt", "permesso negato"), true},
        {"archivio danneggiato", MessaggioAnomalie(anomalie), true},
        {"impostazioni danneggiate", impostazioni, true},
        {"colonne discordi", AvvisoColonneDiscordi("prova", 3, 2, 3, {}), true},
        // Notices: what was asked happened, or nothing failed.
        {"stampante sostituita", MessaggioStampanteAssente("Margini635", "Margini34"), false},
        {"salvato senza colonne", AvvisoColonneNonSalvate("prova"), false},
        {"domanda", NuovoMessaggio(ModoAvvisoSiNoAnnulla, "Nome sistema = quv0.cna", {}), false},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run names every wrong
    // row.
    for (const Caso& k : casi) EXPECT_EQ(k.messaggio.Errore, k.errore) << k.nome;

    // The print failures told by number, and the shortcuts.
    DomandeProva d;
    // Each number goes through both print routes, so the loop records 3 x 2 = 6 messages, at
    // indexes 0 to 5.
    for (int numero : {483, 53, 9}) {
        MostraErroreTabulato(d, numero, "");
        SegnalaErroreStampa(d, numero, "");
    }
    AvvisoErrore(d, "Errore:", "File non salvato:", "disco pieno");
    AvvisoSemplice(d, "Cruciverba:", "Scrivi un numero da 1 a 50.");
    // Six from the loop, then AvvisoErrore at index 6 and AvvisoSemplice at 7. The count must hold
    // before indexing, and a call added above shifts the positions checked below.
    ASSERT_EQ(d.chieste.size(), 8u);
    for (size_t i = 0; i < 7; ++i) EXPECT_TRUE(d.chieste[i].Errore) << i << " " << d.chieste[i].Titolo;
    EXPECT_FALSE(d.chieste[7].Errore);

    // A plain box shown through the message dialog: the critical one reports a failure.
    struct SoloDialogo : Domande {
        std::vector<Messaggio> visti;
        // Only Avviso is overridden, so the MostraCasella inherited from Domande runs and visti
        // shows the message it passes on.
        int Avviso(const Messaggio& m) override {
            visti.push_back(m);
            return RispostaNo;
        }
    } dialogo;
    Casella critica;
    critica.Icona = IconaCasella::Critica;
    critica.Testo = "Errore nella routine di stampa";
    dialogo.MostraCasella(critica);
    // The counterpart to the critical box: a replacement question travels the same route and must
    // leave Errore false.
    dialogo.MostraCasella(CasellaSostituzione("prova.cna"));
    ASSERT_EQ(dialogo.visti.size(), 2u);
    EXPECT_TRUE(dialogo.visti[0].Errore);
    EXPECT_FALSE(dialogo.visti[1].Errore);
}
