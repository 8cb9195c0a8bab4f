// "Debug della colonna Vincente.!": one column of five numbers marked on a
// board of the 50 numbers, its 82 measures (core's DebugColonna.h), their
// text export and printed page.  A modeless child of the main window, one
// at a time; the marks are kept in nebu/colonnadebug.txt when it closes.
#pragma once

#include <QWidget>

#include "core/conditions/DebugColonna.h"

class QPushButton;
class QTableWidget;
class FinestraPrincipale;
struct Programma;
class Domande;

class DebuGG : public QWidget {
    Q_OBJECT
public:
    DebuGG(Programma& p, Domande& domande, QWidget* parent = nullptr);

    const ColonnaDebug& Colonna() const { return colonna_; }
    // The number grid's current cell gets the action, then moves on.
    void SegnaNumero(ColonnaDebug::Azione azione);
    void Azzera();
    void Stampa();
    void SalvaTesto();
    // The close button and the key "p": the column file is written.
    void Chiudi();

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Colora();
    void MostraValori();
    void SvuotaValori();
    void Avanza();

    Programma& p_;
    Domande& domande_;
    ColonnaDebug colonna_;
    std::array<int64_t, NumValoriDebug> valori_{};
    QTableWidget* numeri_;
    QTableWidget* valoriGriglia_;
    QPushButton* pulsanti_[4];
};

// Opens the window, or brings the open one forward.
void ApriDebuGG(FinestraPrincipale& finestra);
