// Pictures of the personal designs: the editor "Editor ridotti" holding a
// small design while a column is inserted, its open-and-delete list and the
// development's chooser.
#include <QApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <fstream>

#include "core/program/Programma.h"
#include "core/system/EditorRidotti.h"
#include "gui/program/Quintastella.h"
#include "gui/system/GestioneRidotto.h"
#include "gui/system/Ridotti.h"
#include "screenshot/Foto.h"

namespace {

void Fotografa(ContestoFoto& c) {
    // Two designs and a small column system to list.
    {
        EditorRidotto e(c.cartella);
        for (const RigaRidotto& r : {RigaRidotto{1, 2, 3, 4, 5}, RigaRidotto{1, 2, 6, 7, 8}, RigaRidotto{3, 4, 6, 9, 10},
                                     RigaRidotto{5, 7, 9, 10, 12}, RigaRidotto{8, 11, 12, 13, 14}})
            e.Inserisci(r);
        e.ImpostaGaranzia(3);
        e.SalvaConNome("quattordici");
        e.Nuovo();
        e.Inserisci({10, 20, 30, 40, 50});
        e.Inserisci({11, 21, 31, 41, 49});
        e.SalvaConNome("decine");
    }

    ApriRidotti(c.principale);
    auto* editor = c.principale.Area()->findChild<Ridotti*>("Ridotti");
    if (!editor) return;
    // Open "quattordici" through the list, then start an insertion with three marks.
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            auto* g = w->findChild<QTableWidget*>("MSFGestioneS");
            for (int r = 0; r < g->rowCount(); ++r)
                if (g->item(r, 1) && g->item(r, 1)->text() == "quattordici") g->setCurrentCell(r, 1);
            Salva(w, "GestioneRidotto");
            w->findChild<QPushButton*>("CommApri")->click();
        }
    });
    editor->Apri();
    editor->IniziaInserimento();
    auto* caselle = editor->findChild<QTableWidget*>("MSFCV");
    for (int n : {15, 22, 37}) {
        caselle->setCurrentCell((n - 1) / 10, (n - 1) % 10);
        emit caselle->cellClicked((n - 1) / 10, (n - 1) % 10);
    }
    Salva(editor->parentWidget(), "Ridotti");
    editor->AnnullaColonna();

    GestRidottiP scelta(c.programma, &c.principale);
    scelta.show();
    Salva(&scelta, "GestRidottiP");
    scelta.reject();
    editor->parentWidget()->close();
}

RegistraFoto registra("ridotti", Fotografa);

}  // namespace
