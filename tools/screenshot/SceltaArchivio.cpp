// Pictures of "Nati stanchi" over a developed system, of "Faccio Tutto io..."
// grouping the sample archive, and of the sheet manager with two sheets.
#include <QCoreApplication>

#include "core/program/Programma.h"
#include "core/conditions/SchedeCondizioni.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/GestioneCondiz.h"
#include "gui/conditions/InsCondizione.h"
#include "gui/conditions/RendimentoCondizioni.h"
#include "screenshot/Foto.h"

namespace {

// Sets up a sample system with one condition in force in the shared Programma, pictures the
// condition windows over it one after another, and at the end puts back the conditions and number
// states copied at the start. Attendi holds a picture back until the window's Pronta() turns true,
// running the event loop meanwhile so that queued work can go on.
template <typename F>
void Attendi(F& finestra) {
    while (!finestra.Pronta()) QCoreApplication::processEvents();
}

void Fotografa(ContestoFoto& c) {
    Programma& p = c.programma;
    const TabelleCondizioni prima = p.Condizioni;
    const auto stati = p.Sistema.StatoNumeri;
    // Picks 1 to 5 and then each number one above a multiple of four, 9, 13 and so on up to 49: 16
    // numbers in play.
    for (int x = 1; x <= 50; ++x) p.Sistema.StatoNumeri[x] = x % 4 == 1 || x < 6 ? NumeroInGioco : NumeroEscluso;
    p.Sistema.StatoEuroNumeri[1] = p.Sistema.StatoEuroNumeri[2] = 1;
    p.Condizioni.CondAttiva[CondSegniPari] = 1;
    p.Condizioni.StatiValori[CondSegniPari] = {0, 1, 1, 1, 1, 0};
    {
        InsCondizione finestra(c.principale);
        finestra.show();
        Attendi(finestra);
        Salva(&finestra, "InsCondizione");
        finestra.reject();
    }
    {
        // The braces clear all groups first, so just 9 to 38 end up set.
        StatoGruppi s{};
        for (int g = 9; g <= 38; ++g) s[static_cast<size_t>(g)] = 1;
        SalvaScheda(p.Cartella, "Scheda", s);
        SalvaScheda(p.Cartella, "pari e ponti", s);
        RendimentoCondizioni finestra(c.principale);
        finestra.show();
        Attendi(finestra);
        Salva(&finestra, "RendimentoCondizioni");
        finestra.reject();
        GestioneCondiz gestione(p, c.principale.Messaggi(), &c.principale);
        gestione.show();
        Salva(&gestione, "GestioneCondiz");
        gestione.reject();
    }
    p.Condizioni = prima;
    p.Sistema.StatoNumeri = stati;
}

RegistraFoto registra("scelta_archivio", Fotografa);

}  // namespace
