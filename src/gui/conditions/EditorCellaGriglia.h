// The in-grid number editor of the weight tables, of the ranges of the
// weighted-sum condition and of the range rows of the delay editors: a text
// box laid over the current cell of a grid.
// Any character typed on the grid opens it over an editable cell with the
// cell's text selected, and is the first key typed into it (Enter, Space and
// Escape only open it); it takes digits and one comma, at most
// seven characters; every change of its text is committed to the cell at
// once (normalised, an integer part above 10000 turned into 9999), Enter or
// Space commit and close it, Escape closes it and undoes nothing.  A grid
// with other rules for its keys and its texts gives them as Filtro and
// Converti.
#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <string>

#include "core/conditions/RigheIntervalli.h"

class QKeyEvent;
class QLineEdit;
class QTableWidget;

// The keys that open an in-grid number box without being typed into it.
bool ChiaveSoloApertura(int tasto);
// The box's text as a key typed now leaves it apart from that key: the
// selection, which the key replaces, taken out.
QString TestoSenzaSelezione(const QLineEdit* box);

class EditorCellaGriglia : public QObject {
    Q_OBJECT
public:
    // The box (objectName `nomeBox`) is made over `griglia`'s viewport.
    EditorCellaGriglia(QTableWidget* griglia, const QString& nomeBox, std::function<bool(int, int)> modificabile);

    QLineEdit* Box() const { return box_; }
    // Opens the box over the current cell when it is editable.
    void Apri();
    void Nascondi();
    // Hides the box as a loss of focus does (FuocoPerso follows).
    void Chiudi();

    // The text a cell shows for what the box holds; none leaves the cell as
    // it is.  Unset: TestoCommitCella.
    std::function<std::optional<std::string>(const std::string&)> Converti;
    // A committed text of cell (row, column): false refuses it (the cell
    // keeps its text).  Unset: every commit is taken.
    std::function<bool(int, int, const std::string&)> Salva;
    // The cell (row, column) shows a committed text.
    std::function<void(int, int)> Scritta;
    // A key typed in the box other than Escape: taken, discarded, or closing
    // the box without a commit.  Unset: digits and one comma, Enter and Space
    // commit and close.
    std::function<EsitoTasto(QKeyEvent*)> Filtro;
    // Enter or Space in the box.
    std::function<void()> Conferma;
    // A digit of the main keyboard typed in the box.
    std::function<void()> Cifra;
    // The box has lost the focus, or Enter, Space or Escape closed it.
    std::function<void()> FuocoPerso;
    // A click on an editable cell also opens the box while this says so.
    std::function<bool()> ApriAlClic;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Commit();
    bool TastoBox(QKeyEvent* e);

    QTableWidget* griglia_;
    QLineEdit* box_;
    std::function<bool(int, int)> modificabile_;
    bool apertura_ = false;
    bool aperto_ = false;
};
