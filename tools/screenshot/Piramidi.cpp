// Pictures of the pyramid systems: the window "Ridotti a Piramide" with a
// drawn shape, its numbers and the panel "Selezione del sistema:" open, and
// the list that opens and deletes saved pyramids.
#include <QAction>
#include <filesystem>
#include <fstream>

#include "core/program/Programma.h"
#include "core/ticketoffice/FilePiramide.h"
#include "gui/program/Quintastella.h"
#include "gui/ticketoffice/CedolinaConDisApri.h"
#include "gui/ticketoffice/CedolinaConDisegno.h"
#include "screenshot/Foto.h"

namespace {

void Fotografa(ContestoFoto& c) {
    // The design list needs the names file; a sample folder without one gets
    // the single name the picture uses.
    if (!std::filesystem::exists(c.cartella / "nebu/nomir.rid")) {
        std::ofstream nomi(c.cartella / "nebu/nomir.rid", std::ios::binary);
        nomi << "R5N08F1G45V01 6\r\n";
    }
    CedolinaConDisegno w(c.programma, c.principale.Messaggi(), &c.principale);
    // A pyramid of 1 + 3 + 5 cells with nine numbers, one fixed.
    for (int k : {5, 13, 14, 15, 21, 22, 23, 24, 25}) w.CliccaCella(k);
    for (int r : {2, 4}) w.SpostaRiga(r);
    for (int n : {3, 8, 12, 19, 23, 31, 37, 44}) w.CliccaNumero(n);
    w.CliccaNumero(27, true);
    w.ScegliRidotto(1);
    w.Inserisci();
    w.Comando("SelezionaNumeri");
    w.show();
    Salva(&w, "CedolinaConDisegno");
    w.Comando("Salva");
    w.Comando("SelezionaNumeri");

    Piramide altra;
    for (int k : {1, 2, 3, 10, 11, 19}) CliccaCellaPiramide(altra, k);
    for (int n : {5, 10, 15, 20, 25, 30}) altra.NumeriScelti[n] = 1;
    DisponiNumeri(altra);
    SalvaPiramide(c.programma.Cartella, "angolo", altra);
    CedolinaConDisApri apri(c.programma, c.principale.Messaggi(), &c.principale);
    apri.show();
    Salva(&apri, "CedolinaConDisApri");
}

static RegistraFoto registra("piramidi", Fotografa);

}  // namespace
