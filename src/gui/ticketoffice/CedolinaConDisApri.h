// "Apri Sistema": the list of the pyramid systems saved in piramide/, a
// preview of the current one on a small 9 x 9 board, its opening (the name
// handed back) and its deletion.
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "core/ticketoffice/FilePiramide.h"

class Domande;
class GrigliaElenco;
class QLabel;
class QLineEdit;
struct Programma;

class CedolinaConDisApri : public QDialog {
    Q_OBJECT
public:
    CedolinaConDisApri(Programma& p, Domande& d, QWidget* parent = nullptr);
    // The name of the system opened (lower case, no folder, no extension);
    // empty unless the window was closed by its open command.
    const std::string& NomeSelezionato() const { return scelto_; }

    void ApriCorrente();
    void EliminaCorrente();

    // Shows the chooser modally and returns the name opened, or "".
    static std::string Scegli(Programma& p, Domande& d, QWidget* parent);

protected:
    void done(int risultato) override;

private:
    void Riempi();
    void MostraSistema();
    Programma& p_;
    Domande& d_;
    std::vector<SistemaPiramide> voci_;
    std::string scelto_;
    GrigliaElenco* griglia_;
    QLineEdit* testo_;
    std::array<QLabel*, CellePiramide + 1> celle_{};
};
