// The levels editor "Imposta livelli:": the Min and Max of the 40 recovery
// levels (grid MSFLivello) and of the 40 mixed levels with their members
// (grid MSFLiv2), with the count of the assignments the conditions in force
// carry ("Liv. inser.").  It follows the condition editor frame, with the
// buttons ComButt(0) "Annulla" and ComButt(1) "OK" and no kinds of its own.
#pragma once

#include <QLineEdit>
#include <QTableWidget>

#include "core/misure/Livellazione.h"
#include "gui/conditions/EditorCondizioni.h"

class QLabel;

// The in-cell editors ListUna and ListDue: digits only, at most nine.
class EditorLimite : public QLineEdit {
    Q_OBJECT
public:
    explicit EditorLimite(QWidget* parent);
signals:
    void Conferma();
    void Rinuncia();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

public:
    bool AperturaDoppioClic = false;
};

class Livellazione : public EditorCondizioni {
    Q_OBJECT
public:
    explicit Livellazione(FinestraPrincipale& finestra, QWidget* parent = nullptr);

    const ConteggioLivelli& Inseriti() const { return inseriti_; }
    // Opens the in-cell editor on the current cell of grid 0 (MSFLivello) or 1 (MSFLiv2).
    void ApriEditor(int griglia);
    // The membership toggle of row M, column L of MSFLiv2.
    void CambiaLivelloMescolato(int mescolato, int livello);

protected:
    bool CambiatoDallaCopia(const TabelleCondizioni& copia) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ImpostaGriglie();
    void ContaLivelliInseriti();
    void SommaLivelliMescolati(int mescolato);
    void Conferma(int griglia);
    void CellaCorrenteCambiata(int griglia, int riga, int colonna, int rigaPrima, int colonnaPrima);

    QTableWidget* livello_;
    QTableWidget* mescolati_;
    EditorLimite* editori_[2];
    QWidget* frame1_;
    CopiaLivelli copia_;
    ConteggioLivelli inseriti_{};
    int minPrecedente_[2] = {0, 0};
    int maxPrecedente_[2] = {0, 0};
};
