// "Apri Cruciverba:": the list of the saved schemas andor/*.sck; it hands
// the chosen name back and deletes schemas after asking.
#pragma once

#include <QDialog>
#include <string>

class GrigliaElenco;
class QLineEdit;
class Domande;
struct Programma;

class CruciverbaApri : public QDialog {
    Q_OBJECT
public:
    CruciverbaApri(Programma& p, Domande& d, QWidget* parent = nullptr);
    // The schema chosen (empty when the window closed without a choice).
    const std::string& Scelto() const { return scelto_; }
    void ApriCorrente();
    void EliminaCorrente();

private:
    Programma& p_;
    Domande& d_;
    GrigliaElenco* griglia_;
    QLineEdit* testo_;
    std::string scelto_;
};
