// The ticket office's windows: the shares window over a reduced system.
#include <QApplication>

#include "core/program/Programma.h"
#include "gui/program/Quintastella.h"
#include <QPushButton>
#include <QScrollBar>

#include "core/ticketoffice/Clienti.h"
#include "core/ticketoffice/Immagini.h"
#include "core/ticketoffice/TestoCedolina.h"
#include "gui/ticketoffice/DatiClienti.h"
#include "gui/ticketoffice/GestRidotti.h"
#include "gui/printing/InposCedolina.h"
#include "gui/ticketoffice/Quote.h"
#include "screenshot/Foto.h"

namespace {

// Holds four independent picture functions, one for each ticket office window. Each puts sample
// data into the program state or the sample folder, builds its window on it, and then puts back
// the state fields it changed. The window sits in an inner block, so it is destroyed before the
// restoring lines run.
void FotoQuote(ContestoFoto& c) {
    Programma& p = c.programma;
    const auto prima = p.Sistema.NumColonneRidotte;
    const auto quote = p.Sistema.NumeroQuote;
    const auto costo = p.Varie.CostoColonna;
    p.Sistema.NumColonneRidotte = 210;
    p.Sistema.NumeroQuote = 4;
    // A cost already set is kept; 5000 is used only when it is 0.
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
    // The states are cleared first, so exactly the twelve numbers below are in play.
    p.Sistema.StatoNumeri.fill(0);
    for (int n : {3, 7, 11, 15, 18, 22, 26, 31, 34, 38, 42, 47}) p.Sistema.StatoNumeri[n] = NumeroInGioco;
    {
        GestRidotti w(p, c.principale.Messaggi(), &c.principale);
        w.show();
        QApplication::processEvents();
        Salva(&w, "ricevitoria-gestridotti");
        // The longest name the name bar gives.
        auto* nome = w.findChild<QScrollBar*>("HScrNome");
        // Moving the bar to its end emits its change signal, so the window updates before the
        // second picture.
        nome->setValue(nome->maximum());
        Salva(&w, "ricevitoria-gestridotti_nome");
        w.reject();
    }
    p.Sistema.StatoNumeri = prima;
    // Nothing in this function sets this field; it is put back in case it changed while the window
    // was open.
    p.Stampa.SegnaleFinestre = segnale;
}

void FotoDatiClienti(ContestoFoto& c) {
    Programma& p = c.programma;
    std::vector<Cliente> clienti = {{"1", "Mario Rossi", "06 5551234", "Via Roma, 1", "Socio dal 2020"},
                                    {"2", "Lucia Bianchi", "02 5559876", "Corso Italia 12", ""},
                                    {"3", "Paolo Verdi", "011 555321", "Piazza Duomo 3", "Quota doppia"}};
    const std::string prima = p.Sistema.NomeSistema;
    SalvaClienti(p.Cartella, clienti);
    // The system's name matches the name of the card file written next, which lists two of the
    // three clients saved above.
    p.Sistema.NomeSistema = "ricevitoria";
    SalvaScheda(p.Percorso("quv/ricevitoria.par"), {{"Mario Rossi", "06 5551234", "Via Roma, 1", ""},
                                                     {"Paolo Verdi", "011 555321", "Piazza Duomo 3", ""}});
    {
        DatiClienti w(p, c.principale.Messaggi(), &c.principale);
        w.show();
        QApplication::processEvents();
        Salva(&w, "ricevitoria-daticlienti");
        w.reject();
    }
    p.Sistema.NomeSistema = prima;
}

void FotoInposCedolina(ContestoFoto& c) {
    Programma& p = c.programma;
    // A local array, all zero at first, so the coupon's numbers do not touch the system's own
    // states.
    std::array<int32_t, 51> stati{};
    for (int n : {4, 12, 19, 23, 31, 38, 44, 47}) stati[n] = NumeroInGioco;
    stati[7] = NumeroCapogioco;
    // The coupon's text goes to the program folder before the window is built, and is emptied
    // again at the end.
    ScriviTestoCedolina(p.Cartella, CedolinaDi(stati, "Ridotto Gar. di 1 '3' con 5 N°", "35,00", "17/12/2026", "12:00",
                                               70, 3, 12, 4));
    const int16_t copie = p.CopieStampa;
    // The category is read before it is overwritten, since the last lines write this value back.
    const std::string categoria = LeggiCartellaImmagini(p.Cartella);
    ScriviCartellaImmagini(p.Cartella, "Natale");
    p.CopieStampa = 4;
    {
        InposCedolina w(p, c.principale.Messaggi(), &c.principale);
        w.show();
        // The button is clicked only if found, so without it the picture is still taken.
        if (auto* colori = w.findChild<QPushButton*>("ComChiudi_3")) colori->click();
        QApplication::processEvents();
        Salva(&w, "ricevitoria-inposcedolina");
        w.reject();
    }
    p.CopieStampa = copie;
    ScriviCartellaImmagini(p.Cartella, categoria);
    SvuotaTestoCedolina(p.Cartella);
}

// The order of these four lines has no effect, as the functions run by name: r3, r2, r4, then r1.
static RegistraFoto r3("ricevitoria-daticlienti", FotoDatiClienti);
static RegistraFoto r4("ricevitoria-inposcedolina", FotoInposCedolina);
static RegistraFoto r2("ricevitoria-gestridotti", FotoGestRidotti);
static RegistraFoto r1("ricevitoria-quote", FotoQuote);

}  // namespace
