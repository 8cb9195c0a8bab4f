// The slip layouts of models 1 to 8 shipped in data/nebu: for each model its
// panel shape (<name>.txr, written as the calibration editor writes it) and
// a first calibration (<name>.txx: the "Reset" values, the model's panel
// arrangement and marks of 2.1 mm), so that a first print lands on the slip.
// These are the program's own layouts.  Usage: qs_genera_schedine <data folder>
#include <cstdio>
#include <filesystem>

#include "core/app/Impostazioni.h"
#include "core/app/TestoFile.h"
#include "core/printing/EditorTaratura.h"
#include "core/printing/Schedine.h"

namespace {

// Numbers down five columns of ten cells: 1-10 in the first column, 11-20 in the second...
FormaTaratura CinqueColonneDiDieci() {
    FormaTaratura f;
    f.Verticale = 1;
    f.Ascendente = 1;
    f.NumeriNellaScheda = 50;
    for (int linea = 0; linea < 5; ++linea)
        for (int posizione = 10; posizione < 16; ++posizione) f.StatoCaselle[linea][posizione] = CasellaBloccata;
    return f;
}

// Five rows across, clear of the EuroNumeri block in columns 10-12 of rows 3-6.
FormaTaratura CinqueRigheUk() {
    FormaTaratura f;
    f.Verticale = 0;
    f.Ascendente = 1;
    f.NumeriNellaScheda = 50;
    const int libere[5] = {12, 11, 9, 9, 9};
    for (int riga = 0; riga < 5; ++riga)
        for (int colonna = libere[riga]; colonna < 16; ++colonna) f.StatoCaselle[riga][colonna] = CasellaBloccata;
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: qs_genera_schedine <cartella data>\n");
        return 2;
    }
    const std::filesystem::path cartella = argv[1];
    struct Modello {
        int Numero;
        const char* Nome;
    };
    const Modello modelli[] = {{1, "FRANCIA"},  {2, "SVIZZERA"},  {3, "LUXEMBOU"}, {4, "AUTRICHI"},
                               {5, "PORTUGAIS"}, {6, "ESPAGNOL"}, {8, "UK"}};
    try {
        for (const Modello& m : modelli) {
            FormaTaratura f = m.Numero == 8 ? CinqueRigheUk() : CinqueColonneDiDieci();
            const GrigliaCaselle g = NumeraCaselle(f.StatoCaselle, f.NumeriNellaScheda, f.Verticale == 1, f.Ascendente == 1);
            CalcolaFormaPannello(g, f.FormaPannello, f.ColonnePannello, f.RighePannello);
            ScriviFormaTaratura(cartella, m.Nome, f);

            ValoriTaratura v;
            ImpostazioniShell pannelli;
            ValoriPredefinitiTaratura(m.Numero, v, pannelli);
            GeometriaSchedina geo{};
            GeometriaModello(m.Numero, geo);
            pannelli.PannelliOrizzontali = geo.PannelliOrizzontali;
            pannelli.PannelliVerticali = geo.PannelliVerticali;
            pannelli.DistanzaPannelliOrizzontale = geo.DistanzaOrizzontale;
            pannelli.DistanzaPannelliVerticale = geo.DistanzaVerticale;
            ScriviValoriTaratura(cartella, m.Nome, v, pannelli);
        }
    } catch (const ErroreScrittura& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
