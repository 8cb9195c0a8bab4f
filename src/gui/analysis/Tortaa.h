// "Distribuzione segni:": how many final columns (store and overflow file)
// hold each number 1..50, as fifty bars over a percentage grid and a table
// of the counts.  The count is kept in Programma::Analisi.
#pragma once

#include "gui/analysis/ComuneAnalisi.h"
#include <array>

class QFrame;
class QPushButton;
class QTableWidget;
class Domande;
struct Programma;

class Tortaa : public FinestraAnalisi {
    Q_OBJECT
public:
    Tortaa(Programma& p, Domande& d, QWidget* genitore = nullptr);
    void Conta();
    void Stampa();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Disegna(const std::array<int32_t, 51>& conteggi, double base);

    std::array<QFrame*, 51> barre_{};
    QWidget* frame1_;
    QTableWidget* tabella_;
    std::array<QPushButton*, 3> esci_{};
    QPushButton* stampa_;
    QPushButton* aiuto_;
    int statoDistribuzione_ = 0;
};
