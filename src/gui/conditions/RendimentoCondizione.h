// "Rendimento delle condizioni e del Pronostico": the conditions of the
// current system tested against the draws of the working archive.  The
// back-test is core's (RendimentoCondizione.h); the window fills its two
// grids, sorts the result rows, opens the editor of a row (right button) and
// tests again when the editor or the search settings have closed.
#pragma once

#include <QDialog>
#include <vector>

#include "core/conditions/RendimentoCondizione.h"

class QLabel;
class QTableWidget;
class FinestraPrincipale;
struct Programma;

class RendimentoCondizione : public QDialog {
    Q_OBJECT
public:
    explicit RendimentoCondizione(FinestraPrincipale& finestra, QWidget* parent = nullptr);

    // The back-test, then the grids.
    void Calcola();
    // The editor of a row's id (none for 0, 42..44, 88..99), then the
    // back-test again with the grid's position kept.
    void ApriFormCondizione(int id);
    // A click on the heading of column `colonna` of the result grid.
    void Ordina(int colonna);

    bool CalcoloInCorso() const { return inCorso_; }

protected:
    void showEvent(QShowEvent* evento) override;
    void done(int risultato) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void PreparaGriglie();
    void MostraRighe();
    void MostraPronostico(const Rendimento& r);
    void Evidenzia(int riga, int colonna, int rigaPrima, int colonnaPrima);

    FinestraPrincipale& f_;
    Programma& p_;
    std::vector<RigaRendimento> righe_;    // in the order shown
    std::vector<RigaRendimento> scritte_;  // in the order of the back-test
    bool inCorso_ = false;
    bool attivata_ = false;
    bool spostamento_ = false;  // the cursor is being moved by the window itself
    bool decrescente_ = true;   // the direction of the next sort by a count

    QTableWidget* risultati_;
    QTableWidget* pronostico_;
    QLabel* vincite_;
};

void ApriRendimentoCondizione(FinestraPrincipale& finestra);
