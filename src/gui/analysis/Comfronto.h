// "Grafico vincite:": the share of the outcomes of the forecast (or of those
// holding every capogioco) on which the best developed column scores 0..5
// points, as six bars over a percentage grid.  The finished chart is kept
// in Programma::Analisi and shown at once when the window opens again.
#pragma once

#include "gui/analysis/ComuneAnalisi.h"
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class Domande;
struct Programma;
struct BarraGraficoVincite;

class Comfronto : public FinestraAnalisi {
    Q_OBJECT
public:
    Comfronto(Programma& p, Domande& d, QWidget* genitore = nullptr);
    // Starts the computation (the button " Avvia  elaborazione ").
    void Avvia();
    void Stampa();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Barra(int punti, double alto, double altezza, const QString& didascalia);

    std::array<QFrame*, 6> barre_{};
    std::array<QLabel*, 6> etichette_{};
    QFrame* frame1_;
    QFrame* pictCalcolo_;
    QLabel* labelCarica_;
    QPushButton* esci0_;
    QPushButton* esci1_;
    QPushButton* stampa_;
    QPushButton* aiuto_;
    QCheckBox* check1_;
    int graficoMostrato_ = 0;
};
