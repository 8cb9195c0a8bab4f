// The window "Stampa tabulato:" (StampaTab): the listing of the current
// system with the sections the user ticks, drawn on the page recorder of the
// listing preview Frm_P2 and then previewed or printed in copies.
//
// Other windows list a temporary system's columns alone with
// ApriTabulatoColonne: the window opens, draws the columns listing, shows its
// preview and closes itself.  This is the explicit form of the listing's
// columns-only mode (the bet-slip window's "Tabulato" button; the ready-made
// designs, pyramid and crossword windows of the ticket office).
#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "core/app/Avvisi.h"
#include "core/printing/Tabulato.h"

class AscoltoStampanti;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
struct Programma;

class StampaTab : public QDialog {
    Q_OBJECT
public:
    // `soloColonne`: the columns-only mode (see ApriTabulatoColonne).
    StampaTab(Programma& p, Domande& domande, QWidget* parent = nullptr, bool soloColonne = false);
    ~StampaTab() override;

    // The run of "Anteprima.." (and of "Stampa..." once confirmed).
    void Esegui();
    bool InCorso() const { return inCorso_; }
    const CarattereTabulato& Carattere() const { return carattere_; }
    int32_t Copie() const { return copie_; }

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Costruisci();
    void ScegliCarattere(int indice);
    void Stampa();
    void Annulla();
    void Abilita(bool abilitati);
    void CopieCambiate();

    Programma& p_;
    Domande& domande_;
    bool soloColonne_;
    bool inCorso_ = false;
    bool avviata_ = false;
    bool chiudiDopo_ = false;  // an error ended the run: the window closes
    CarattereTabulato carattere_;
    int32_t copie_ = 1;

    QGroupBox* frameSSS_ = nullptr;
    QGroupBox* frameSS_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QGroupBox* frameS_ = nullptr;
    QComboBox* combo1_ = nullptr;
    std::array<QCheckBox*, 6> chStampa_{};
    QCheckBox* chSelez_ = nullptr;
    QLineEdit* textCopie_ = nullptr;
    QScrollBar* hScroll1_ = nullptr;
    std::array<QRadioButton*, 3> opzioni_{};
    std::array<QLineEdit*, 2> textSched_{};
    QPushButton* anteprima_ = nullptr;
    std::array<QPushButton*, 3> pulsanteGiu_{};
    std::unique_ptr<AscoltoStampanti> ascolto_;
};

// The full listing from the menu: StampaTab, modal over `parent`.
void ApriStampaTabulato(Programma& p, Domande& domande, QWidget* parent);
// The listing of the columns in the store alone, headed by the system's name
// and count: the window draws it, shows the preview and closes.  Callers set
// NomeSistema and the counters of the columns they put in the store first.
void ApriTabulatoColonne(Programma& p, Domande& domande, QWidget* parent);
