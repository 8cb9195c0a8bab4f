// The AND/OR frame editor "Quadro" with two frames filled, its statistics
// panel over the sample archive, and its two import windows on the frame.
#include <fstream>

#include "core/program/Programma.h"
#include "core/conditions/QuadriAndOr.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/ColAndOr.h"
#include "gui/conditions/ColFilUscite.h"
#include "screenshot/Foto.h"

namespace {

// Builds one list of five filter rows, stores it in frames 1 and 3, and pictures the frame editor
// in three states. The same list then serves as the target of the import windows, which reach it
// through one destination object. That object is shared by the windows, so its settings carry over
// from one to the next. The conditions are reset before and after.
void QuadriFoto(ContestoFoto& c) {
    Programma& p = c.programma;
    Quintastella& f = c.principale;
    p.Condizioni.AzzeraPerNuovoSistema();
    for (int x = 1; x <= 50; ++x) p.Sistema.StatoNumeri[x] = x <= 20 ? NumeroInGioco : NumeroEscluso;
    p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
    ElencoColonneFiltro e = NuovoElencoQuadro();
    // Short rows are padded with 0, which the loop below skips.
    const int insiemi[5][8] = {{1, 2, 3, 4, 5, 6, 0, 0},       {7, 12, 18, 25, 33, 41, 0, 0},
                               {10, 20, 30, 40, 50, 0, 0, 0}, {3, 9, 15, 0, 0, 0, 0, 0},
                               {2, 4, 6, 8, 11, 13, 17, 19}};
    for (int r = 0; r < 5; ++r) {
        // List rows are used from 1, hence r + 1. Number x becomes bit x of a 64-bit mask, wide
        // enough for 50: the row 3, 9, 15 gives 8 + 512 + 32768 = 33288.
        RigaFiltro& riga = e[r + 1];
        for (int x : insiemi[r])
            if (x) riga.Numeri |= uint64_t{1} << x;
        riga.Punti[0] = riga.Punti[1] = ValorePresenza;
        // This holds for r = 1 and 3, so list rows 2 and 4 also mark a third point value.
        if (r % 2 == 1) riga.Punti[2] = ValorePresenza;
    }
    ConvalidaQuadro(e, p.Condizioni, 1);
    ConvalidaQuadro(e, p.Condizioni, 3);
    p.Condizioni.QuadriAttivi[1] = p.Condizioni.QuadriAttivi[3] = 1;
    p.Condizioni.LogicaQuadri[1] = 1;
    p.Condizioni.IndovinateMin[1] = 3;
    p.Condizioni.QuadriInOrDaIndovinare[1] = 1;
    p.Varie.ModoFinestraCondizioni = 1;
    if (f.Servizi.AvviaSviluppo) f.Servizi.AvviaSviluppo();
    {
        ColAndOr w(f);
        w.show();
        w.VaiARiga(2);
        Salva(&w, "ColAndOr");
        w.MostraStatistiche(2);
        w.MostraDistribuzione();
        Salva(&w, "ColAndOr_statistiche");
        // The panels opened for the previous picture are hidden first, so they do not stay over
        // the next one.
        w.NascondiPannelli();
        w.MostraStatistiche(9);
        Salva(&w, "ColAndOr_per_anno");
        w.PremiAnnulla();
    }
    // The import windows on the frame: winning columns, points change, a system's lines.
    DestinazioneQuadro destinazione(e);
    for (const auto modo : {ColFilUscite::Modo::Importa, ColFilUscite::Modo::CambiaPunteggio}) {
        ColFilUscite u(p, f.Messaggi(), BersaglioQuadro(destinazione), modo, 5, {}, &f);
        u.show();
        Salva(&u, modo == ColFilUscite::Modo::Importa ? "ColAndOrUscite" : "ColAndOrUscite_punteggi");
        u.reject();
    }
    {
        std::string righe;
        // Forty rows share 1 to 4, and the fifth number runs from 5 to 44.
        for (int k = 0; k < 40; ++k) righe += " 1  2  3  4 " + std::to_string(5 + k) + "\r\n";
        // The temporary stream is closed by the end of this line, so the window below finds the
        // whole file.
        std::ofstream(p.Percorso("quv/fotoquadro.cna"), std::ios::binary) << righe;
        // Set only now, after the two windows above have used the same destination without it.
        destinazione.FinestraSistemi = true;
        ColFilUsciteSistem s(p, f.Messaggi(), BersaglioQuadro(destinazione), p.Percorso("quv/fotoquadro.cna"),
                             "fotoquadro", &f);
        s.show();
        Salva(&s, "ColAndOrUsciteSist");
        s.reject();
        // The file exists just for this picture, so it is deleted to leave the sample folder
        // without it.
        std::filesystem::remove(p.Percorso("quv/fotoquadro.cna"));
    }
    p.Condizioni.AzzeraPerNuovoSistema();
}

RegistraFoto registra("QuadriAndOr", QuadriFoto);

}  // namespace
