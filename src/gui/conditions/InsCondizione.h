// "Nati stanchi:": the values of 37 count conditions ordered by how much more
// often the developed columns take them than the archive produced them.  A
// double click (a right click, Space or Enter) on a row excludes its value;
// the window then develops the system again, on its own progress bar, and
// lists anew.  The computation is core's (conditions/NatiStanchi.h).
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "core/conditions/NatiStanchi.h"
#include "core/program/Programma.h"

class PannelloRicalcolo;
class QGroupBox;
class QPushButton;
class QTableWidget;
class FinestraPrincipale;

class InsCondizione : public QDialog {
    Q_OBJECT
public:
    explicit InsCondizione(FinestraPrincipale& finestra, QWidget* parent = nullptr);

    // "Avvia Calcolo": the table again (a development only when one is due).
    void Calcola();
    // The removal gesture on the current row.
    void TogliValoreCorrente();
    // The sort button k (0 "R" listing order, 1 slot order, 2..8 that column).
    void Ordina(int k);
    // "Annulla Sviluppo": the running development stops at its next check.
    void AnnullaSviluppo();
    bool CalcoloInCorso() const { return inCorso_; }
    // The first computation (at the first showing) has ended.
    bool Pronta() const { return attivata_ && !inCorso_ && !primoInAttesa_; }
    const std::vector<RigaNatiStanchi>& Righe() const { return righe_; }

protected:
    void showEvent(QShowEvent* evento) override;
    void done(int risultato) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Occupato(bool si);
    void Mostra(const EsitoNatiStanchi& esito);
    void Svuota();
    void ScriviRighe();
    void Evidenzia(int riga, int colonna, int rigaPrima, int colonnaPrima);
    void Sviluppa();
    void PosizionaPulsanti();

    FinestraPrincipale& f_;
    Programma& p_;
    StatoNatiStanchi stato_;
    std::vector<RigaNatiStanchi> righe_;
    std::array<bool, 9> decrescente_{};
    bool attivata_ = false;
    bool inCorso_ = false;
    bool chiudiDopo_ = false;
    bool primoInAttesa_ = false;
    bool clessidra_ = false;  // the hourglass pointer is ours

    QTableWidget* griglia_;
    QWidget* barra_;
    std::array<QPushButton*, 9> ordina_{};
    QGroupBox* frame4_;
    PannelloRicalcolo* pannello_;
    QPushButton* vai_;
    QPushButton* ricerca_;
    QPushButton* annulla_;
    QPushButton* attesa_;
    QPushButton* chiudi_;
};

// Opens "Nati stanchi:" modally, unless the system was developed in a way it
// cannot list ("Sistema non Sviluppato").
void ApriInsCondizione(FinestraPrincipale& finestra);
