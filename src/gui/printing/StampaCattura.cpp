#include "gui/printing/StampaCattura.h"

#include <QApplication>
#include <QWidget>

#include "core/program/Programma.h"
#include "gui/printing/Cattura.h"
#include "gui/printing/F_Anteprima.h"
#include "gui/printing/Stampanti.h"

bool StampaFinestraCatturata(Programma& p, Domande& d, QWidget* finestra, const std::vector<QWidget*>& nascosti,
                             const OpzioniCattura& o) {
    if (!finestra) return false;
    std::vector<QWidget*> visibili;
    // Whatever happens in the engine, the window gets its controls back and
    // the run flag is cleared.
    struct Ripristino {
        Programma& p;
        std::vector<QWidget*>& v;
        ~Ripristino() {
            p.Stampa.RegistrazioneFinita();
            for (QWidget* w : v) w->show();
        }
    } ripristino{p, visibili};
    MotoreReport report(p, d, finestra);
    DideVazer& m = report.Motore();
    m.PrintQuality(-4);
    m.ColorMode(o.ModoColore);
    m.PaperSize(9);
    m.Orientation(1);
    m.Anteprima(o.Anteprima);
    p.Stampa.RegistrazioneIniziata("In Stampa");
    for (QWidget* w : nascosti)
        // Hidden only when shown: a window loaded but never shown (a direct
        // print) still has its controls, which must not reach the page.
        if (w && !w->isHidden()) {
            visibili.push_back(w);
            w->hide();
        }
    if (o.PrimaDellaCattura) o.PrimaDellaCattura();
    QApplication::processEvents();
    QImage immagine = CatturaForm(finestra);
    // Monochrome is made here: the PDF file, and many a printer driver, would
    // print a picture in its own colours whatever the colour mode says.
    if (o.ModoColore == 1) immagine = immagine.convertToFormat(QImage::Format_Grayscale8);
    if (o.SullaPagina) o.SullaPagina(m);
    m.PrintPicture(o.X, o.Y, ImmagineStampabile(immagine));
    m.EndDoc();
    return !o.Anteprima && report.DocumentoStampato();
}
