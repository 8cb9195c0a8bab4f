// What the three analysis windows of the developed system share: their
// millimetre geometry (a window's layout is measured in mm, drawn at the
// program's 15 twips to a pixel), the notice of a system too large for
// them, the picture buttons and the print of the window's own image.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>
#include <QStyle>
#include <QWidget>
#include <functional>
#include <vector>

#include "gui/app/ChiusuraFinestre.h"

class QPushButton;
class Domande;
struct Programma;

// Pixels of a length in millimetres.
int Mm(double mm);

// "Colonne N°= ..", "Troppe colonne,": part of the system lies in the
// overflow file and the window does not read it.
void AvvisoTroppeColonne(Programma& p, Domande& d, const char* riga3);

// A picture button with its hint.
QPushButton* TastoFigura(QWidget* genitore, const QString& nome, QStyle::StandardPixmap figura, const QString& suggerimento);
QPushButton* TastoFigura(QWidget* genitore, const QString& nome, const QIcon& figura, const QString& suggerimento);

// Prints the image of `finestra`: "Nome Sistema = .." and the date above it,
// on one A4 portrait page through the preview.  `nascosti` are hidden and
// the window's background is white while its image is taken.
void StampaImmagineFinestra(Programma& p, Domande& d, QWidget* finestra, const std::vector<QWidget*>& nascosti);

// Today's date as the printouts write it: "giovedì 17 dicembre  2026".
std::string DataEstesa();

// Draws the percentage grid of a chart: a line every 10 % (6.9 mm) from the
// base line at 72.5 mm, between x0 and x1 (mm).
class GrigliaPercentuali : public QWidget {
public:
    GrigliaPercentuali(QWidget* genitore, double x0, double x1, std::vector<double> verticali = {});

protected:
    void paintEvent(class QPaintEvent*) override;

private:
    double x0_, x1_;
    std::vector<double> verticali_;
};

// The empty progress bar PictCalcolo of a run, 3.5 mm high at (x, 5) mm of
// `cornice`; its width grows with the run.
class QFrame* BarraCalcolo(QWidget* cornice, double x);

// The frame of the three windows: modal; a close asked while a run is in
// progress only stops it (`stop_`), and the window's run decides what
// follows; the position is kept in slots `slot`, `slot` + 1.
class FinestraAnalisi : public QDialog, public AssensoChiusura {
    Q_OBJECT
public:
    FinestraAnalisi(Programma& p, Domande& d, QWidget* genitore, int slot);
    bool InCorso() const { return inCorso_; }
    bool Occupata() const override { return inCorso_; }

protected:
    void done(int r) override;
    void closeEvent(class QCloseEvent* e) override;
    // Closes once the current event (a run included) has returned.
    void Chiudi();
    // Whether a run can start: not already running, columns in memory, and
    // every final column in the store (otherwise the "Troppe colonne," notice
    // with `riga3` as its third line, and the window closes).
    bool AvvioPossibile(const char* riga3);
    // From showEvent: while `stato` is 0 (never shown), it becomes 1 and
    // `avvio` runs once the window is on screen.
    void AvvioAllaPrimaApertura(int& stato, std::function<void()> avvio);
    // A run begins: the wait cursor, `inCorso_`, no stop asked, the window
    // drawn.
    void InizioCalcolo();
    // The run is over: the normal cursor, `inCorso_` false.
    void FineCalcolo();

    Programma& p_;
    Domande& d_;
    bool inCorso_ = false;
    bool stop_ = false;

private:
    int slot_;
};
