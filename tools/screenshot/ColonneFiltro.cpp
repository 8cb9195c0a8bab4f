// The filter-column editor "Colonne filtro AND:" with a few filter columns,
// its statistics panels over the sample archive, and the file manager.
#include <QPushButton>
#include <fstream>

#include "core/program/Programma.h"
#include "core/conditions/ElencoColonneFiltro.h"
#include "core/conditions/ImportaColonneFiltro.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/ColFilUscite.h"
#include "gui/conditions/ColonneFiltro.h"
#include "gui/conditions/ColonneFiltroMatr.h"
#include "gui/conditions/ColonneFiltroUguali.h"
#include "gui/conditions/GestioneColFiltro.h"
#include "gui/conditions/StrumentiIntervallo.h"
#include "screenshot/Foto.h"

namespace {

// Builds four filter columns in memory, puts them into the program's condition tables and runs a
// development, then photographs the editor and the windows around it. The list e feeds both the
// tables and destinazione, which the import windows and the range tools share. Files that a window
// needs on disk are written just before it opens and removed after it closes. The conditions are
// reset at both ends, so the sample columns start from cleared tables and are not left for the
// next pictures.
void ColonneFiltroFoto(ContestoFoto& c) {
    Programma& p = c.programma;
    Quintastella& f = c.principale;
    p.Condizioni.AzzeraPerNuovoSistema();
    for (int x = 1; x <= 50; ++x) p.Sistema.StatoNumeri[x] = x <= 20 ? NumeroInGioco : NumeroEscluso;
    p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
    ElencoColonneFiltro e;
    // Shorter sets are filled up with 0, which the loop below skips: the third has five numbers,
    // the fourth three.
    const int insiemi[4][6] = {{1, 2, 3, 4, 5, 6}, {7, 12, 18, 25, 33, 41}, {10, 20, 30, 40, 50, 0}, {3, 9, 15, 0, 0, 0}};
    for (int r = 0; r < 4; ++r) {
        // Rows of e count from 1, hence r + 1.
        RigaFiltro& riga = e[r + 1];
        // Number x becomes bit x of the mask, so 3, 9 and 15 give 8 + 512 + 32768 = 33288. The
        // shifted 1 must be 64 bits wide because the numbers go up to 50.
        for (int x : insiemi[r])
            if (x) riga.Numeri |= uint64_t{1} << x;
        // Points 0, 1 and 2 are marked in each row; only the second row has its 2 points as
        // ValoreRecupero, with level 2.
        riga.Punti[0] = riga.Punti[1] = ValorePresenza;
        riga.Punti[2] = r == 1 ? ValoreRecupero : ValorePresenza;
        riga.Livelli[0][2] = r == 1 ? 2 : 0;
        riga.Consecutivi[0] = riga.Consecutivi[1] = ValorePresenza;
    }
    // The columns are validated into a heap copy of the tables, and only the filter tables are
    // copied back. This has to come before the condition is switched on and the development
    // starts.
    auto t = std::make_unique<TabelleCondizioni>(p.Condizioni);
    ConvalidaColonneFiltro(e, *t, f.Messaggi(), {});
    CopiaTabelleFiltro(*t, p.Condizioni);
    p.Condizioni.CondAttiva[CondColonneFiltro] = 1;
    p.Varie.ModoFinestraCondizioni = 1;
    // The service may be unset; the windows then open without a new development.
    if (f.Servizi.AvviaSviluppo) f.Servizi.AvviaSviluppo();
    {
        ColonneFiltro w(f);
        w.show();
        w.VaiARiga(2);
        Salva(&w, "ColonneFiltro");
        w.MostraStatistiche(2);
        w.MostraDistribuzione();
        Salva(&w, "ColonneFiltro_statistiche");
        // The panels are hidden before the next statistics are shown, so each picture has only its
        // own.
        w.NascondiPannelli();
        w.MostraStatistiche(9);
        Salva(&w, "ColonneFiltro_per_anno");
        w.NascondiPannelli();
        w.MostraFrequenze();
        Salva(&w, "ColonneFiltro_frequenze");
        w.PremiAnnulla();
    }
    // The import's source chooser and the winning-columns window in both modes.
    {
        ColonneFiltroMatr m({FonteColonne::Matrici, FonteColonne::Vincenti}, &f);
        m.show();
        Salva(&m, "ColonneFiltroMatr");
        m.reject();
    }
    // One destination serves the windows from here to the range tools; its 2 points are set to
    // ValoreRecupero with level 3.
    DestinazioneFiltro destinazione(e);
    destinazione.Stati.Punti[3] = destinazione.Stati.Punti[4] = ValorePresenza;
    destinazione.Stati.Punti[2] = ValoreRecupero;
    destinazione.Stati.Livelli[0][2] = 3;
    for (const auto modo : {ColFilUscite::Modo::Importa, ColFilUscite::Modo::CambiaPunteggio}) {
        ColFilUscite u(p, f.Messaggi(), BersaglioFiltro(destinazione), modo, 4, {}, &f);
        u.show();
        Salva(&u, modo == ColFilUscite::Modo::Importa ? "ColFilUscite" : "ColFilUscite_punteggi");
        u.reject();
    }
    // The system import over a saved column file, and its text mode.
    {
        std::string righe;
        // Forty lines share 1 2 3 4 and end in 5 to 44, so no column is repeated.
        for (int k = 0; k < 40; ++k) righe += " 1  2  3  4 " + std::to_string(5 + k) + "\r\n";
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the window below is given the file. Binary mode keeps the \r\n as written.
        std::ofstream(p.Percorso("quv/foto.cna"), std::ios::binary) << righe;
        ColFilUsciteSistem s(p, f.Messaggi(), BersaglioFiltro(destinazione), p.Percorso("quv/foto.cna"), "foto", &f);
        s.show();
        Salva(&s, "ColFilUsciteSistem");
        s.reject();
        ColFilUsciteSistem t(p, f.Messaggi(), BersaglioFiltro(destinazione), 2, &f);
        t.show();
        Salva(&t, "ColFilUsciteSistem_testo");
        t.reject();
        std::filesystem::remove(p.Percorso("quv/foto.cna"));
    }
    // The equal-points limits over the four filter columns, with the recount panel.
    {
        // The previous value is kept and put back after the window, since this setting is not part
        // of the conditions reset at the end.
        const int32_t calcolo = p.Varie.CalcoloImmediato;
        p.Varie.CalcoloImmediato = 1;
        p.Condizioni.PuntiUgualiMax[2] = 3;
        p.Condizioni.ConsecutiviUgualiMin[1] = 1;
        ColonneFiltroUguali u(f, nullptr, &f);
        u.show();
        Salva(&u, "ColonneFiltroUguali");
        u.PremiAnnulla();
        p.Varie.CalcoloImmediato = calcolo;
    }
    // The range tools.
    {
        ColonneFiltroElimona el(p.Impostazioni, destinazione, 4, &f);
        el.show();
        Salva(&el, "ColonneFiltroElimona");
        el.reject();
        ColonneFiltroCambia ca(p.Impostazioni, f.Messaggi(), destinazione, 4, &f);
        ca.show();
        Salva(&ca, "ColonneFiltroCambia");
        ca.reject();
    }
    // The file manager over two saved filter-column files.
    SalvaFileCac(p.Percorso("andor/prova.cac"), e);
    SalvaFileCac(p.Percorso("andor/Ritardatari.cac"), e);
    {
        GestioneColFiltro g(p, f.Messaggi(), ".cac", &f);
        g.show();
        Salva(&g, "GestioneColFiltro");
        g.reject();
    }
    // Both files are removed only after the manager that lists them has been closed.
    std::filesystem::remove(p.Percorso("andor/prova.cac"));
    std::filesystem::remove(p.Percorso("andor/Ritardatari.cac"));
    p.Varie.ModoFinestraCondizioni = 0;
    p.Condizioni.AzzeraPerNuovoSistema();
}

static RegistraFoto r("colonne_filtro", ColonneFiltroFoto);

}  // namespace
