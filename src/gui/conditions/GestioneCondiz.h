// "Gestione Schede:": the list of the condition sheets giocate/*.cne.  It
// hands the chosen name back in PercorsoScelto (empty when it closes without
// a choice) and deletes sheets after asking.
#pragma once

#include <QDialog>

class GrigliaElenco;
class QLineEdit;
class Domande;
struct Programma;

class GestioneCondiz : public QDialog {
    Q_OBJECT
public:
    GestioneCondiz(Programma& p, Domande& d, QWidget* parent = nullptr);
    // Open (CommApri, a double click, any key but Delete): the row's name in PercorsoScelto.
    void ApriCorrente();
    // Delete (CommGestione, the Delete key), after the question.
    void EliminaCorrente();

protected:
    void showEvent(QShowEvent* evento) override;
    void done(int risultato) override;

private:
    void Riempi();
    Programma& p_;
    Domande& d_;
    GrigliaElenco* griglia_;
    QLineEdit* testo_;
};
