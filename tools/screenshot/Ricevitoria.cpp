// The ticket office's windows: the shares window over a reduced system.
#include <QApplication>

#include "core/app/Programma.h"
#include "gui/app/Quintastella.h"
#include "gui/ticketoffice/GestRidotti.h"
#include "gui/ticketoffice/Quote.h"
#include "screenshot/Foto.h"

namespace {

void FotoQuote(ContestoFoto& c) {
    Programma& p = c.programma;
    const auto prima = p.Sistema.NumColonneRidotte;
    const auto quote = p.Sistema.NumeroQuote;
    const auto costo = p.Varie.CostoColonna;
    p.Sistema.NumColonneRidotte = 210;
    p.Sistema.NumeroQuote = 4;
    if (p.Varie.CostoColonna == 0) p.Varie.CostoColonna = 5000;
    {
        Quote w(p, c.principale.Messaggi(), &c.principale);
        w.show();
        QApplication::processEvents();
        Salva(&w, "ricevitoria-quote");
    }
    p.Sistema.NumColonneRidotte = prima;
    p.Sistema.NumeroQuote = quote;
    p.Varie.CostoColonna = costo;
}

void FotoGestRidotti(ContestoFoto& c) {
    Programma& p = c.programma;
    const auto prima = p.Sistema.StatoNumeri;
    const std::string segnale = p.Stampa.SegnaleFinestre;
    p.Sistema.StatoNumeri.fill(0);
    for (int n : {3, 7, 11, 15, 18, 22, 26, 31, 34, 38, 42, 47}) p.Sistema.StatoNumeri[n] = NumeroInGioco;
    {
        GestRidotti w(p, c.principale.Messaggi(), &c.principale);
        w.show();
        QApplication::processEvents();
        Salva(&w, "ricevitoria-gestridotti");
        w.reject();
    }
    p.Sistema.StatoNumeri = prima;
    p.Stampa.SegnaleFinestre = segnale;
}

static RegistraFoto r2("ricevitoria-gestridotti", FotoGestRidotti);
static RegistraFoto r1("ricevitoria-quote", FotoQuote);

}  // namespace
