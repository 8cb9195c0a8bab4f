// "Generazione e inserimento Picchetto": the ten weight tables, one at a time
// in a grid of the numbers 1..50 and their values, typed or generated from a
// statistic of the working archive.  "OK" (or the close box after a change)
// compacts the tables and writes picchetto/picchetto.txt; "Annulla" puts back
// the tables read at the opening.
#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "core/conditions/Picchetto.h"

class EditorCellaGriglia;
class QRadioButton;
class QTabBar;
class QTableWidget;
class QTableWidgetItem;
struct Programma;
class Domande;

// Lays out a grid of the numbers 1..50 (columns 0, 2, .. 8, `twipNumero`
// wide) each with its value to the right (red, `twipValore` wide).
void PreparaGrigliaPicchetto(QTableWidget* g, int twipNumero, int twipValore);
// The value cell of number n; ScriviPicchetto writes a table into them.
QTableWidgetItem* CellaValorePicchetto(QTableWidget* g, int n);
void ScriviPicchetto(QTableWidget* g, const std::array<int32_t, 51>& valori);

class PicchettoS : public QDialog {
    Q_OBJECT
public:
    PicchettoS(Programma& p, Domande& d, QWidget* parent = nullptr);

    // The new number of every former table when the closing compacted them
    // (the rows of the condition in memory have already followed them).
    const std::optional<std::array<uint8_t, 11>>& Rinumerazione() const { return rinumerazione_; }
    int PicchettoCorrente() const { return picchettoCorrente_; }
    bool PicchettiModificati() const { return modificati_; }
    // The generation of the shown table from the chosen statistic ("Inserisci").
    void GeneraPicchetto();

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

private:
    void PreparaGriglia();
    void MostraPicchetto();
    void LeggiGriglia();
    void Azzera();
    void Chiusura();

    Programma& p_;
    Domande& d_;
    QTabBar* schede_;
    QTableWidget* griglia_;
    EditorCellaGriglia* editor_;
    std::array<QRadioButton*, 5> opzioni_{};
    TabellePicchetti lettiAllApertura_{};
    std::optional<std::array<uint8_t, 11>> rinumerazione_;
    int picchettoCorrente_ = 1;
    int statistica_ = StatUsciti;
    bool modificati_ = false;
    bool chiusa_ = false;
};
