// The window "Partecipanti:" (DatiClienti): the customer database
// nebu/Clienti.txt on the left, edited in place, and the participant sheet
// of a system or crossword schema on the right, filled from the customers;
// both grids sort by a header click and print as plain lists on the
// listing printer.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "gui/app/ChiusuraFinestre.h"

class Domande;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
struct Programma;

class DatiClienti : public QDialog, public AssensoChiusura {
    Q_OBJECT
public:
    DatiClienti(Programma& p, Domande& d, QWidget* genitore = nullptr);
    bool DatabaseModificato() const { return databaseModificato_; }
    bool SchedaModificata() const { return schedaModificata_; }

    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // The two close questions, asked by the exit before anything closes too.
    bool ChiediAssenso() override { return PuoChiudere(); }

private:
    void Costruisci();
    void CaricaClienti();
    bool SalvaClienti();
    void ApriEditorCella();
    void ChiudiEditore(bool scrivi);
    // Makes the cell after (`verso` 1) or before (-1) row `r`, column `c`
    // current among columns 1-4, over the row's end to the next or previous row.
    // Past the last cell a new row's name cell is current (the last row's own
    // when it is still blank), so the next text typed never replaces a field.
    void PassaACella(int r, int c, int verso);
    void InserisciRiga();
    void EliminaRigaClienti();
    void CaricaSchedaPartecipanti();
    void MostraFineScheda();
    void AggiungiPartecipante();
    void EliminaPartecipante();
    bool SalvaScheda();
    void ScegliScheda(int indice);
    void Ordina(QTableWidget* g, int colonna, std::array<int, 6>& ordine);
    void Stampa(int quale);
    // The two close questions; false when the window must stay open.
    bool PuoChiudere();

    Programma& p_;
    Domande& d_;
    bool databaseModificato_ = false;
    bool schedaModificata_ = false;
    std::string nomeScheda_;
    std::string percorsoScheda_;
    int voceScheda_ = -1;
    std::array<int, 6> ordineClienti_{};
    std::array<int, 6> ordinePartecipanti_{};
    bool chiusuraConfermata_ = false;

    QTableWidget* clienti_ = nullptr;
    QTableWidget* scheda_ = nullptr;
    QLineEdit* editore_ = nullptr;
    QComboBox* dataSchede_ = nullptr;
    QLabel* label2_ = nullptr;
};
