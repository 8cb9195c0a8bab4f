// The range tools of a list of filter columns: "Elimina Colonne:"
// (ColonneFiltroElimona) deletes the rows Da..A, "Sostituzione di Segni:"
// (ColonneFiltroCambia) replaces one number by another in them.  Both work on
// a list through its ElencoDestinazione (the filter columns, or a frame of
// the AND/OR frames) only; its editor then takes it as edited.
#pragma once

#include <QDialog>

#include "core/conditions/ImportaColonneFiltro.h"

class QGroupBox;
class QLineEdit;
class QVBoxLayout;
class Domande;
class SceltaDaA;
struct ImpostazioniShell;

// The fields "Da:" and "A:" (TextColUsc_0, TextColUsc_1, each with its scroll
// bar Scrol1_0, Scrol1_1) laid out in a frame, over the one range chooser;
// the keypad's "+" and "-" step a field by one (up to 1,000, down to 1) and
// Space sets it to 0.
SceltaDaA* CampiDaA(QGroupBox* cornice, QObject* proprietario);

// The frame with the range "Da:" / "A:" over 0..N and the two buttons.
class FinestraIntervallo : public QDialog {
    Q_OBJECT
public:
    bool Modificato() const { return modificato_; }

protected:
    FinestraIntervallo(ImpostazioniShell& imp, int righe, int capienza, const QString& titolo, const QString& cornice,
                       const QString& annulla, QWidget* parent);
    void done(int r) override;
    virtual void Esegui(int da, int a) = 0;
    QVBoxLayout* Corpo() const { return corpo_; }
    SceltaDaA* Intervallo() const { return intervallo_; }
    bool modificato_ = false;

private:
    ImpostazioniShell& imp_;
    SceltaDaA* intervallo_ = nullptr;
    QVBoxLayout* corpo_ = nullptr;
};

class ColonneFiltroElimona : public FinestraIntervallo {
    Q_OBJECT
public:
    ColonneFiltroElimona(ImpostazioniShell& imp, ElencoDestinazione& elenco, int righe, QWidget* parent = nullptr);
    // How many deleted rows held numbers.
    int Eliminate() const { return eliminate_; }

protected:
    void Esegui(int da, int a) override;

private:
    ElencoDestinazione& elenco_;
    int eliminate_ = 0;
};

class ColonneFiltroCambia : public FinestraIntervallo {
    Q_OBJECT
public:
    ColonneFiltroCambia(ImpostazioniShell& imp, Domande& d, ElencoDestinazione& elenco, int righe,
                        QWidget* parent = nullptr);

protected:
    void Esegui(int da, int a) override;

private:
    Domande& d_;
    ElencoDestinazione& elenco_;
    QLineEdit* cerca_ = nullptr;  // TexPicche
    QLineEdit* nuovo_ = nullptr;  // TexPiccheDue
};
