/*
 * Connects the crossword editor to the rest of the program: a menu command opens the editor, and a
 * set of callbacks lets it start development, printing, shares and information without knowing the
 * main window. The callbacks share one pointer to the editor, used as parent for the windows they
 * open, and work on the program's state in place.
 */
#include "gui/crossword/CollegaCruciverba.h"

#include "core/program/Programma.h"
#include "core/printing/Cedolina.h"
#include "core/system/EventiSistema.h"
#include "core/crossword/SviluppoCruciverba.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/crossword/Cruciverba.h"
#include "gui/crossword/Cruciverba3.h"
#include "gui/crossword/CruciverbaInformazioni.h"
#include "gui/printing/ImpostaStampa.h"
#include "gui/system/CollegaFinestreFile.h"
#include "gui/ticketoffice/Quote.h"

namespace {

// The development window over `genitore`; true when the schema was developed.
bool Sviluppa(FinestraPrincipale& f, QWidget* genitore) {
    Cruciverba3 finestra(f.Stato(), f.Messaggi(), genitore);
    const bool sviluppato = finestra.exec() == QDialog::Accepted;
    // Runs after a cancel too, since the result is saved first and returned afterwards.
    MostraSistemaAperto(f);
    return sviluppato;
}

SchemaCedolina SchemaPerCedolina(const StatoCruciverba& s) {
    SchemaCedolina c;
    c.Righe = s.RigheGriglia;
    c.Colonne = s.ColonneGriglia;
    for (int r = 0; r < s.RigheGriglia; ++r)
        for (int k = 0; k < s.ColonneGriglia; ++k)
            c.Caselle[static_cast<size_t>(r)][static_cast<size_t>(k)] = s.CaselleSchema[static_cast<size_t>(r)][static_cast<size_t>(k)];
    // Only the value 1 counts as set: 0 or 2 would both give false.
    c.DiagonaliPrincipali = s.DiagonaliPrincipali == 1;
    c.DiagonaliSecondarie = s.DiagonaliSecondarie == 1;
    c.Modo = s.ModoImpostazioneSchema;
    for (int k = 0; k <= 5; ++k) c.Garanzie[static_cast<size_t>(k)] = s.GaranziaPerTipoLinea[static_cast<size_t>(k)];
    c.NomeSchema = s.NomeSchema;
    return c;
}

}  // namespace

void ApriCruciverba(FinestraPrincipale& f) {
    Programma& p = f.Stato();
    // The callbacks must exist before the editor is built, so they capture this pointer by
    // reference; a copy would stay null.
    Cruciverba* editore = nullptr;
    Cruciverba::Azioni azioni;
    azioni.Sviluppa = [&f, &editore] { return Sviluppa(f, editore); };
    azioni.SistemaCambiato = [&f] { MostraSistemaAperto(f); };
    azioni.StampaSchedine = [&f, &p, &editore] {
        const SchemaCedolina schema = SchemaPerCedolina(p.Cruciverba);
        // The schema is a local copy, so its address holds only until this callback returns.
        ApriStampaGiocata(p, f.Messaggi(), editore, &schema);
    };
    // The shares window works on NumColonneRidotte: it gets the schema's
    // columns for the time the window is open.  The shares are the schema's:
    // the system in use takes them only when it is the schema's development.
    azioni.Quote = [&f, &p, &editore](int64_t colonne) {
        {
            ColonneRidotteProvvisorie ridotte(p.Sistema, static_cast<int32_t>(colonne));
            Quote finestra(p, f.Messaggi(), QuoteDi{p.Cruciverba.Quote}, editore);
            finestra.exec();
        }
        // The inner block has ended, so the temporary column count is already destroyed here.
        QuoteSchemaDivise(p.Sistema, p.Cruciverba);
    };
    azioni.Informazioni = [&f, &p, &editore] {
        CruciverbaInformazioni finestra(p, f.Messaggi(), editore);
        finestra.exec();
    };
    Cruciverba finestra(p, f.Messaggi(), azioni, f.Finestra());
    editore = &finestra;
    finestra.exec();
    editore = nullptr;
    // The editor has closed by now, so the main window is the parent.
    if (finestra.SviluppoRichiesto()) Sviluppa(f, f.Finestra());
}

void CollegaCruciverba(FinestraPrincipale& f) { f.RegistraComando("Condizioni_5", [&f] { ApriCruciverba(f); }); }
