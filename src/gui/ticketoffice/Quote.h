// The window "Quote:": the cost of the current system divided into shares.
// The scroll bar stores the shares at once; "OK" stores the number typed
// (only 1..9999); "Annulla" and the close box drop a typed number.  The
// shares are the current system's unless the window is given whose they are
// (the crossword's, divided over its cost).
#pragma once

#include <QDialog>
#include <cstdint>

#include "core/ticketoffice/Quote.h"

class Domande;
class QLabel;
class QLineEdit;
class QScrollBar;
struct Programma;

class Quote : public QDialog {
    Q_OBJECT
public:
    Quote(Programma& p, Domande& d, QWidget* genitore = nullptr);
    Quote(Programma& p, Domande& d, QuoteDi di, QWidget* genitore = nullptr);

    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void AggiornaCostoQuote();
    void Conferma();

    Programma& p_;
    Domande& d_;
    QuoteDi di_;
    int64_t costoSistemaQuote_ = 0;
    bool caricamento_ = false;
    QLineEdit* quotes_ = nullptr;
    QScrollBar* barra_ = nullptr;
    QLabel* labba_[5] = {};
};
