// "QUV-Cruciverba:": the editor of the crossword schema.  The grid of cells
// (a number typed in a cell, then fixed, closed or cleared by the buttons),
// its size, the diagonals and equal-columns boxes, the setting mode with its
// guarantees, the counts of line systems, columns and cost, and the toolbar:
// new, open, save, save as, develop, shares, bet slips, check, coupon and
// prospect.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "gui/app/ChiusuraFinestre.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class Domande;
struct Programma;

class Cruciverba : public QDialog, public AssensoChiusura {
    Q_OBJECT
public:
    // What the editor asks of the program around it.
    struct Azioni {
        // Shows Cruciverba3 (the development into the current system); true when it developed.
        std::function<bool()> Sviluppa;
        // The shares window over `colonne` columns (empty: the button stays disabled).
        std::function<void(int64_t colonne)> Quote;
        // The coupon window (empty: the button stays disabled).
        std::function<void()> Informazioni;
        // The bet slips, after the preparation.
        std::function<void()> StampaSchedine;
        // The current system was replaced (the forecast window and menus follow it).
        std::function<void()> SistemaCambiato;
    };
    Cruciverba(Programma& p, Domande& d, Azioni azioni, QWidget* parent = nullptr);

    // True when the window was closed by its develop command.
    bool SviluppoRichiesto() const { return sviluppo_; }

    // The toolbar commands (tests call them as the buttons do).
    void Comando(const QString& chiave);
    // A cell of the grid: a number 1..50 typed, or the buttons' changes.
    bool ScriviNumero(int riga, int colonna, int numero);
    void FissaSelezione();
    void ChiudiSelezione();
    void CancellaSelezione();
    // The common preparation of the output commands: the memory check, the
    // development of a changed schema, the labels; false when it stopped.
    bool Preparazione();

protected:
    void done(int risultato) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // "Salvare lo schema?" for a change not saved; "No" leaves the schema
    // with the program, its change no longer asked for, once the editor goes.
    bool ChiediAssenso() override;

private:
    void MostraSchema();
    void MostraCasella(int riga, int colonna);
    void Ricalcola();
    void Cambiato();
    void ModoCambiato();
    void Dimensione(int righe, int colonne);
    bool Salva(bool conNome);
    void Apri();
    void Nuovo();
    void AnteprimaProspetto();
    void Titolo();

    Programma& p_;
    Domande& d_;
    Azioni azioni_;
    bool sviluppo_ = false;
    bool inScrittura_ = false;
    QTableWidget* griglia_;
    QTableWidget* avanzato_;
    QStackedWidget* garanzie_;
    std::array<QRadioButton*, 4> modi_{};
    std::array<QComboBox*, 6> combo_{};
    std::array<QCheckBox*, 3> check_{};
    std::array<QLabel*, 6> labSistemi_{};
    std::array<QLabel*, 5> labSistCol_{};
    std::array<QLabel*, 2> label1_{};
    QLabel* labNumeri_;
    QLabel* labUguali_;
};

// Saves the current schema under its name, or under one asked for over
// `genitore` (`conNome`, or a schema never saved).  False when it was not
// saved: no name given, a file not to be replaced, or a failure (told).
bool SalvaSchemaCruciverba(Programma& p, Domande& d, QWidget* genitore, bool conNome);
// Before the current schema is dropped or left ("Nuovo", another schema, the
// editor's closing): "Salvare lo schema?" when the user changed it since it
// was saved.  True when it may go: saved, unchanged, or "No", which leaves
// the change unasked from then on.
bool SchemaCruciverbaLasciato(Programma& p, Domande& d, QWidget* genitore);
// The same question alone, nothing marked (the exit, which may still be
// called off by another window).
bool SchemaCruciverbaDaLasciare(Programma& p, Domande& d, QWidget* genitore);

// The combo of the seven guarantee captions.
QComboBox* ComboGaranzie(QWidget* parent);
