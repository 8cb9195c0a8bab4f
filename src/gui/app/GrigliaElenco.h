// The list grid shared by the file windows (systems, column systems, weight
// tables, drive copies): a fixed first column with the type text on
// alternating light pink and light orange, the name in lower case, a count;
// the current cell light cyan.  Delete asks to delete the row, F1 is left to
// the help, a double click or any other key asks to open it.
#pragma once

#include <QTableWidget>
#include <array>
#include <vector>

#include "core/system/ElencoSistemi.h"

struct Programma;

class GrigliaElenco : public QTableWidget {
    Q_OBJECT
public:
    // Column widths in twips; alignment of columns 0..2.
    GrigliaElenco(std::array<int, 3> larghezzeTwips, std::array<Qt::Alignment, 3> allineamenti, QWidget* parent = nullptr);

    // Fills the grid with one row per entry (a single empty row when there is
    // none) and makes row 0, column 1 current.  `conConteggio`: column 2 shows
    // the column count with a leading blank.
    void Riempi(const std::vector<VoceElenco>& voci, bool conConteggio = false);
    // The row's entry as listed (empty for the empty row); column 2 counts as column 1.
    VoceElenco VoceCorrente() const;
    // Removes the current row; the last remaining row is emptied instead.
    void TogliRigaCorrente();

signals:
    void Apri();
    // A double click, announced just before the Apri it causes.
    void DoppioClic();
    void Elimina();
    // The current row changed (also when the grid moves it itself).
    void RigaCambiata();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void EvidenziaCorrente(int riga, int colonna, int rigaPrima, int colonnaPrima);
    void ColoraPrimaColonna();
    void AdattaColonnaTipo();
    void ImpostaRiga(int riga, const VoceElenco& voce, bool conConteggio);
    std::array<Qt::Alignment, 3> allineamenti_;
    std::vector<VoceElenco> voci_;
    bool inCostruzione_ = false;
    int larghezzaTipo_ = 0;  // the type column's own width
};

// True for a key that opens the current row of a list: every key but F1 (the
// help), Escape, Tab and the modifiers, which keep their usual meaning.
bool TastoApreElenco(int tasto);

// The open and delete buttons of the choosers (objectNames CommApri, CommGestione).
class QPushButton;
class QLineEdit;
QPushButton* PulsanteApri(QWidget* parent);
QPushButton* PulsanteElimina(QWidget* parent, const QString& suggerimento);
// The name box under a list (Text1): button-face colour; what is typed there is not read.
void PreparaTestoNome(QLineEdit* testo);
// The layout of an open-and-delete list: the frame `cornice` holding the
// grid and the name box (which follows the current row) on the left, the open
// and delete buttons at the top right and the closing button at the bottom.
class QGroupBox;
void ImpaginaElenco(QWidget* finestra, QGroupBox* cornice, GrigliaElenco* griglia, QLineEdit* testo, QPushButton* apri,
                    QPushButton* elimina, QPushButton* chiudi);
// The bin sound of a deletion, through the main window that `finestra` opens over.
void SuonaCestino(QWidget* finestra);
// The forecast window's develop button gets the pointer back when a chooser closes.
void PortaCursoreSviluppa(QWidget* finestra);
