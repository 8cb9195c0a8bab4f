// The two lists of personal designs, twins in look and keys:
//  - GestioneRidotto "Ridotti personali:": the editor's open and delete list,
//    personal designs and then saved column systems of at most 10,000 columns;
//  - GestRidottiP "Ridotti personali": the chooser of a personal design for
//    the development, with its numbers in play, guarantee, fixed numbers and
//    column count.
// Both hand back the real file name (extension included) of the chosen row,
// empty when the user closes them without choosing.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "core/system/EditorRidotti.h"

class GrigliaElenco;
class QLineEdit;
class QPushButton;
class QTableWidget;
struct Programma;
class Domande;

class GestioneRidotto : public QDialog {
    Q_OBJECT
public:
    GestioneRidotto(Programma& p, Domande& d, QWidget* parent = nullptr);
    // The real file name of the opened row ("….rid" or "….cna"), empty when none.
    const std::string& NomeSelezionato() const { return scelto_; }
    void ApriCorrente();
    void EliminaCorrente();

protected:
    void done(int risultato) override;

private:
    void Riempi();
    Programma& p_;
    Domande& d_;
    std::vector<VoceRidotto> voci_;
    std::string scelto_;
    GrigliaElenco* griglia_;
    QLineEdit* testo_;
};

class GestRidottiP : public QDialog {
    Q_OBJECT
public:
    GestRidottiP(Programma& p, QWidget* parent = nullptr);
    const std::string& NomeSelezionato() const { return scelto_; }
    void ApriCorrente();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void done(int risultato) override;

private:
    void Evidenzia(int riga, int colonna, int rigaPrima, int colonnaPrima);
    Programma& p_;
    std::vector<VoceRidottoSviluppo> voci_;
    std::string scelto_;
    QTableWidget* griglia_;
    QLineEdit* testo_;
    bool inCostruzione_ = false;
};
