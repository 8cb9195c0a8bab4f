// The analysis charts of the developed system on the integral of 1..8 with
// one number missing from the columns: the win chart, the distribution of
// wins and the distribution of the numbers with its table.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include "core/program/Programma.h"
#include "gui/analysis/Comfronto.h"
#include "gui/analysis/Comfronto2.h"
#include "gui/analysis/Tortaa.h"
#include "gui/program/Quintastella.h"
#include "screenshot/Foto.h"

namespace {

// Fills the column store by hand, then opens three analysis windows on it one after another and
// saves their pictures. The system must be in place first because the windows share one Programma,
// and events are processed between show and Salva until the window's own run has ended.
void SistemaDiProva(Programma& p) {
    int32_t r = 0;
    for (int a = 1; a <= 9; ++a)
        for (int b = a + 1; b <= 9; ++b)
            for (int c = b + 1; c <= 9; ++c)
                for (int d = c + 1; d <= 9; ++d)
                    for (int e = d + 1; e <= 9; ++e) {
                        // Keeps 42 of the 126 possible columns: 1-2-3-4-5 sums to 15 and becomes
                        // row 1, 1-2-3-4-6 sums to 16 and is skipped.
                        if ((a + b + c + d + e) % 3 != 0) continue;
                        uint8_t* x = p.Sistema.Colonne.Riga(++r);
                        x[0] = static_cast<uint8_t>(a), x[1] = static_cast<uint8_t>(b), x[2] = static_cast<uint8_t>(c),
                        x[3] = static_cast<uint8_t>(d), x[4] = static_cast<uint8_t>(e);
                    }
    p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = p.Sistema.NumColonneCondizionate = r;
    p.Sistema.StatoNumeri.fill(0);
    // The loops above stop at 9, so 10 is in play but stands in no column.
    for (int n = 1; n <= 10; ++n) p.Sistema.StatoNumeri[static_cast<size_t>(n)] = NumeroInGioco;
    p.Analisi.Azzera();
}

// Processes events for at least 100 ms, even if InCorso() is false from the start, and for about
// 10 seconds at most, even if it stays true.
template <class W> void Attendi(W& w) {
    QElapsedTimer t;
    t.start();
    do QApplication::processEvents();
    while ((w.InCorso() || t.elapsed() < 100) && t.elapsed() < 10000);
}

void Fotografa(ContestoFoto& c) {
    Programma& p = c.programma;
    SistemaDiProva(p);
    {
        Comfronto w(p, c.principale.Messaggi(), &c.principale);
        w.show();
        Attendi(w);
        Salva(&w, "Comfronto");
    }
    {
        Comfronto2 w(p, c.principale.Messaggi(), &c.principale);
        w.show();
        Attendi(w);
        Salva(&w, "Comfronto2");
    }
    {
        Tortaa w(p, c.principale.Messaggi(), &c.principale);
        w.show();
        Attendi(w);
        Salva(&w, "Tortaa");
        // The click turns the same window to its table; pending events are handled before the
        // second picture.
        w.findChild<QPushButton*>("Esci_2")->click();
        QApplication::processEvents();
        Salva(&w, "Tortaa_tabella");
    }
}

}  // namespace

static RegistraFoto r("analisi", Fotografa);
