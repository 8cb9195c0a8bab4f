// Pictures of the print previews, over a sample report of each engine.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <cerrno>

#include "core/printing/TestoStampa.h"
#include "core/program/Programma.h"
#include "gui/app/Dialoghi.h"
#include "gui/program/Quintastella.h"
#include "gui/printing/AnteprimaPagine.h"
#include "gui/printing/F_Anteprima.h"
#include "gui/printing/F_SelPagine.h"
#include "gui/printing/ImpostaStampante.h"
#include "gui/printing/ProprietaStampante.h"
#include "screenshot/Foto.h"

namespace {

// Fills two preview engines with invented pages, pictures the windows that show them, and then
// goes on to the printer dialogs and the print notices. ReportDiProva draws three pages for one
// engine and PagineDiProva two for the other, while FotografaStampa owns the windows and sets the
// order. A modal dialog would hold that function up, so a zero timer is queued before each such
// call, and it pictures and rejects the dialog from within the dialog's own event loop.
void ReportDiProva(DideVazer& m) {
    m.Anteprima(true);
    for (int pagina = 1; pagina <= 3; ++pagina) {
        // Set again on each page, because the table below leaves the font at Courier New, size 10,
        // not bold.
        m.FontName("Arial");
        m.FontSize(16);
        m.FontBold(true);
        m.PrintCentre(105, 15, "Ritardi dei numeri - pagina " + std::to_string(pagina));
        m.FontSize(10);
        m.FontBold(false);
        m.PrintShape(15, 25, 180, 10, 2);
        m.FontName("Courier New");
        m.PrintLeft(20, 27, "Numero   Ritardo   Frequenza   Ultima uscita");
        for (int riga = 0; riga < 40; ++riga) {
            char testo[80];
            // The figures are worked out from the row and page, so each run gives the same
            // picture. Row 0 of page 1 has delay 1, frequency 40 and date 01/01; row 39 has 274 %
            // 90 = 4, 40 + 507 % 30 = 67 and 12/04.
            std::snprintf(testo, sizeof testo, "  %2d       %3d        %3d      %02d/%02d/2026", riga + 1,
                          (riga * 7 + pagina) % 90, 40 + (riga * 13) % 30, 1 + riga % 28, 1 + riga % 12);
            m.PrintLeft(20, 40 + riga * 5.5f, testo);
        }
        // Called between pages only; a call after the third would open a fourth page with nothing
        // on it.
        if (pagina < 3) m.NewPage();
    }
    m.EndDoc();
}

void PagineDiProva(cPrinterPreview& r) {
    r.StartDoc();
    // Sets the coordinates to 210 by 297, the millimetres of an A4 sheet, and the positions below
    // count on that.
    r.ScaleMode(0, 0, 210, 297);
    for (int pagina = 1; pagina <= 2; ++pagina) {
        r.FontName("Courier New");
        r.FontSize(14);
        r.ForeColor(0);
        r.backColor(0xFFFFFF);
        r.FontBold(true);
        r.DrawText(10, 10, 200, 20, "Sistema di prova - pagina " + std::to_string(pagina), 1);
        r.FontBold(false);
        r.FontSize(10);
        r.LineWidth(2);
        r.DrawRect(false, 10, 25, 200, 280);
        for (int riga = 0; riga < 30; ++riga) {
            char testo[64];
            // The five ranges, 1-10, 12-18, 20-28, 33-37 and 41-49, do not overlap, so each row is
            // ascending and has no repeated number.
            std::snprintf(testo, sizeof testo, "%4d)  %02d  %02d  %02d  %02d  %02d", riga + 1, 1 + riga % 10,
                          12 + riga % 7, 20 + riga % 9, 33 + riga % 5, 41 + riga % 9);
            // Boxes are 6 high at a step of 8: row 0 spans 30 to 36 and row 29 spans 262 to 268,
            // still inside the frame that ends at 280.
            r.DrawText(20, 30 + riga * 8, 190, 36 + riga * 8, testo, 256);
        }
        r.DrawCircle(true, 180, 40, 20, 0xFF0000, 0xFFE0E0);
        if (pagina < 2) r.NewPage();
    }
    r.EndDoc();
    r.ShowReport();
}

void FotografaStampa(ContestoFoto& c) {
    Programma& p = c.programma;
    Domande& d = c.principale.Messaggi();
    p.Stampa.StampanteCorrente = "PDF";
    {
        MotoreReport report(p, d, &c.principale);
        // Must be set before ReportDiProva runs, since the report is drawn there. Capturing by
        // reference holds because report and the other captured objects outlive that call.
        report.Ospite().Preparata = [&](F_Anteprima& f) {
            f.show();
            Salva(&f, "F_Anteprima");
            F_SelPagine selezione(p, d, &f);
            selezione.Init(report.Motore());
            selezione.show();
            Salva(&selezione, "F_SelPagine");
            selezione.hide();
            f.hide();
            // Queued and not called directly, so that the dialog is rejected after this callback
            // has returned. With f as context, the call is dropped if f is destroyed first.
            QTimer::singleShot(0, &f, &QDialog::reject);
        };
        ReportDiProva(report.Motore());
    }
    for (const bool tabulato : {false, true}) {
        AnteprimaPagine finestra(p, d, tabulato, &c.principale);
        PagineDiProva(finestra.Preview());
        finestra.show();
        Salva(&finestra, tabulato ? "Frm_P2" : "frm_PrinterPreview");
        finestra.hide();
    }
    // "Imposta stampa": the choice of the printer, closed before its page set-up.
    QTimer::singleShot(0, &c.principale, [] {
        // With no modal window open the cast gives null and nothing is done.
        if (auto* scelta = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            Salva(scelta, "ImpostaStampante");
            scelta->reject();
        }
    });
    ImpostaStampante(p, d, &c.principale);
    // The page set-up of "Propietà." and of the report preview's printer button.
    QTimer::singleShot(0, &c.principale, [] {
        if (auto* impostazione = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            Salva(impostazione, "ProprietaStampante");
            impostazione->reject();
        }
    });
    ApriProprietaStampante(p, d, &c.principale, "PDF");
    // The one message of a print that did not go out, and of a chosen printer gone.
    FotografaAvviso(&c.principale, "Avviso_stampa_pdf_non_scritto",
                    MessaggioPdfNonScritto("/home/utente/Documenti/manca/Stampa.pdf", ENOENT));
    FotografaAvviso(&c.principale, "Avviso_stampa_stampante_ferma",
                    MessaggioStampanteGuasta("Ufficio-Laser", GuastoStampante::Ferma, "carta esaurita"));
    FotografaAvviso(&c.principale, "Avviso_stampante_non_trovata", MessaggioStampanteAssente("Ufficio-Laser", "PDF"));
}

static RegistraFoto registra("stampa", FotografaStampa);

}  // namespace
