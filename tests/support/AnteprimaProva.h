// A report of one line previewed in the report preview, for the tests of what
// the preview's controls do.
#pragma once

#include <QTimer>
#include <functional>

#include "gui/printing/F_Anteprima.h"

// Runs `azione` on the preview of a one-line report on the current printer
// once the preview is shown, then closes the preview.
inline void SullAnteprimaDiUnaRiga(Programma& p, Domande& d, QWidget* proprietario,
                                   const std::function<void(F_Anteprima&)>& azione) {
    MotoreReport report(p, d, proprietario);
    DideVazer& m = report.Motore();
    m.Anteprima(true);
    m.PrintLeft(20, 20, "Riga");
    report.Ospite().Preparata = [&](F_Anteprima& a) {
        QTimer::singleShot(0, &a, [&] {
            azione(a);
            a.reject();
        });
    };
    m.EndDoc();
}
