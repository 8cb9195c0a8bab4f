// The print of a window as it looks: its editing controls hidden, the
// picture of its client area (CatturaForm) printed through the report
// engine at x, y mm from the paper's corner at the picture's own size, on A4
// portrait, with the preview or straight on the current printer; then the
// controls come back.  While it runs Stampa.StampaInCorso holds "In Stampa",
// so the window refuses to close.  The coupon windows (customer coupon,
// pyramid coupon, crossword prospect) and the column viewer's charts
// ("video") print this way.
#pragma once

#include <functional>
#include <vector>

class DideVazer;
class Domande;
class QWidget;
struct Programma;

struct OpzioniCattura {
    float X = 2;           // mm from the paper's left edge
    float Y = 5;           // mm from the paper's top edge
    bool Anteprima = true; // false: straight on the printer, no preview
    int ModoColore = 1;    // 1 monochrome (the picture printed in greys), 2 colour
    // Runs after the controls are hidden and before the picture is taken
    // (a window that wants to change something on the page only).
    std::function<void()> PrimaDellaCattura;
    // Draws on the page before the picture (headings of the window's own).
    std::function<void(DideVazer&)> SullaPagina;
};

// Returns true when a print straight on the printer went out whole (false for
// a preview, a cancelled file choice or a failure, which is told).
bool StampaFinestraCatturata(Programma& p, Domande& d, QWidget* finestra, const std::vector<QWidget*>& nascosti,
                             const OpzioniCattura& opzioni = {});
