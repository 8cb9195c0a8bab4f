// "Faccio Tutto io...": the 38 condition groups switched on and off (kept on
// condition sheets, menu "File"), the draws of the working archive grouped
// by the values of the groups switched on, and the insertion of a chosen
// vector's values as accepted values of the conditions.  The grouping, the
// insertion and the sheet file are core's (GruppiArchivio.h, SchedeCondizioni.h).
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "core/program/ProcedureProgramma.h"

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class QTableWidget;
class FinestraPrincipale;

class RendimentoCondizioni : public QDialog {
    Q_OBJECT
public:
    explicit RendimentoCondizioni(FinestraPrincipale& finestra, QWidget* parent = nullptr);

    // The computation command (CalcSviluppo; Com after the search settings).
    void Calcola();
    // The insertion of the current column of MSFrequenza, after the question.
    void InserisciCondizioniColonna();
    // The commands of the "File" menu: 0 Nuovo, 1 Apri, 2 Salva, 3 Salva col nome, 5 Esci.
    void ComandoFile(int voce);
    // A switch set from the list: row r = group 1..38.
    void ImpostaStato(int gruppo, bool attiva);

    const std::string& NomeScheda() const { return nomeScheda_; }
    bool SchedaModificata() const { return schedaModificata_; }
    const StatoGruppi& Stato() const { return stato_; }
    bool CalcoloInCorso() const { return inCorso_; }
    bool Pronta() const { return attivata_ && !inCorso_ && !primoInAttesa_; }

protected:
    void showEvent(QShowEvent* evento) override;
    void done(int risultato) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void LeggiScheda();
    // Writes the sheet; false (told to the user) when it could not be written.
    bool SalvaScheda();
    // "Salvare il sistema?": true when the user cancelled (or the save failed).
    bool ChiediSalvataggioScheda();
    void Titolo();
    void Occupato(bool si);
    void MostraGruppi(const Raggruppamento& r);
    void ColoraColonna(int colonna, bool verde);
    void EvidenziaFrequenza(int riga, int colonna, int rigaPrima, int colonnaPrima);
    void EvidenziaSeleziona(int riga, int colonna, int rigaPrima, int colonnaPrima);

    FinestraPrincipale& f_;
    Programma& p_;
    std::string nomeScheda_;
    StatoGruppi stato_{};
    bool schedaModificata_ = false;
    bool attivata_ = false;
    bool primoInAttesa_ = false;
    bool inCorso_ = false;
    bool annullaCalcolo_ = false;
    bool chiudiDopo_ = false;
    bool riempimento_ = false;
    bool evidenziazione_ = false;
    // The groups and vectors the grid shows (its row r is gruppi_[r], its column k vettori_[k]).
    std::vector<int> gruppi_;
    std::vector<VettoreArchivio> vettori_;
    std::vector<bool> verdi_;

    QMenuBar* menu_;
    QTableWidget* frequenza_;
    QTableWidget* seleziona_;
    QLabel* angolo_;
    QLabel* label2_;
    QPushButton* ok_;
    QPushButton* calcola_;
    QPushButton* ricerca_;
    QPushButton* annulla_;
    QPushButton* attesa_;
};

void ApriRendimentoCondizioni(FinestraPrincipale& finestra);
