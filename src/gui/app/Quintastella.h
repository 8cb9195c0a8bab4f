// The main window: the MDI frame every other window opens in.
#pragma once

#include <QMainWindow>
#include <memory>

#include "core/app/Avvisi.h"

class QMdiArea;
struct Programma;

class Quintastella : public QMainWindow {
    Q_OBJECT
public:
    Quintastella(Programma& programma, Domande& domande, QWidget* parent = nullptr);

    QMdiArea* Area() const { return area_; }
    // Captions of the main window (and of the forecast window) from NomeSistema.
    void CapitoloNome();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    Programma& p_;
    Domande& domande_;
    QMdiArea* area_;
};
