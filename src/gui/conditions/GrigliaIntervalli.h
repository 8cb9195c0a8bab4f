// The range-row block of the pair-delay and "Ritardi Vari" editors (Frame3):
// the grid MSFPunti (one row per measure: its name, three Min..Max ranges,
// "Rec." and the recovery range), the box Text1 laid over the cell being
// edited, and a level chooser CombRec_r beside each row.  It writes straight
// into the condition's tables; the rules are core/conditions/RigheIntervalli.h.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "core/conditions/RigheIntervalli.h"

class EditorCellaGriglia;
class QComboBox;
class QLineEdit;
class QTableWidget;

class GrigliaIntervalli : public QWidget {
    Q_OBJECT
public:
    // `tabelle` gives the tables the editor edits.
    GrigliaIntervalli(const FormaRigheIntervalli& forma, std::function<TabelleCondizioni&()> tabelle,
                      QWidget* parent = nullptr);

    // Every bound and level shown from the tables (MostraIntervalli).
    void MostraIntervalli();
    // Every bound and level to 0.
    void AzzeraIntervalli();
    // The box over the current cell, when it is a bound's (ApriEditorCella).
    void ApriEditorCella();
    // Whether a click opens the box (not while the live-recount display shows).
    std::function<bool()> ClicApre;

    QTableWidget* Griglia() const { return griglia_; }
    QLineEdit* Casella() const;
    QComboBox* Livello(int riga) const { return livelli_[static_cast<size_t>(riga)]; }
    // Before the recovery question of a row: its chooser takes the focus.
    void FuocoLivello(int riga);
    // The grid's current row moves to table row `riga`.
    void VaiARiga(int riga);

signals:
    // A bound or a level changed (a recount is due).
    void Modificato();
    // The box lost the focus after an edit: the live recount may start.
    void EdizioneFinita();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    const FormaRigheIntervalli& f_;
    std::function<TabelleCondizioni&()> tabelle_;
    QTableWidget* griglia_;
    EditorCellaGriglia* editor_;
    std::vector<QComboBox*> livelli_;
    int valore_ = 0;  // the bound the box's last commit gives
};
