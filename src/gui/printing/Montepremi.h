// The window "Prospetto Montepremio:" (Montepremi): the prize-pool figures of
// a draw typed by the ticket office, kept in nebu/montepremi.txt on "OK:",
// and the one-page poster previewed from them ("Anteprima..").
#pragma once

#include <QDialog>
#include <array>

#include "core/app/Avvisi.h"
#include "core/printing/Montepremi.h"

class QLabel;
class QLineEdit;
struct Programma;

class Montepremi : public QDialog {
    Q_OBJECT
public:
    Montepremi(Programma& p, Domande& domande, QWidget* parent = nullptr);
    // The figures as the boxes hold them.
    DatiMontepremi Dati() const;
    // "Anteprima..": the poster in the preview window.
    void Anteprima();

    void done(int r) override;

private:
    Programma& p_;
    Domande& domande_;
    bool salva_ = false;  // SalvaAllaChiusura: set only by "OK:"
    std::array<QLineEdit*, 4> text1_{};
    std::array<QLineEdit*, 6> textQ_{}, textT_{};
    QLabel* vinciteDel_ = nullptr;
};
