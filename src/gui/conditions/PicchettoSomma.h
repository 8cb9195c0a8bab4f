// "Somma + Somma Picchetto": the editor of the weighted-sum condition (id
// 143).  Its rows grid holds one number set a row with its measure (the plain
// sum or a weight table); the board below switches the numbers of the row
// being edited; the ranges grid takes its five admitted and recovery ranges,
// the combos their levels.  Rows can be deleted, saved as a row set and
// imported from one; "Modifica Picchetti" opens the weight tables.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/conditions/RighePicchetto.h"
#include "gui/conditions/EditorCondizioni.h"

class EditorCellaGriglia;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QuadranteNumeri;

class PicchettoSomma : public EditorCondizioni {
    Q_OBJECT
public:
    explicit PicchettoSomma(FinestraPrincipale& f, QWidget* parent = nullptr);
    ~PicchettoSomma() override;

    int RigaCorrente() const { return rigaCorrente_; }
    int RigheMostrate() const { return righeMostrate_; }
    const RigaNumeri& NumeriRigaCorrente() const { return numeriRigaCorrente_; }

    // The gestures of the window, also used by the tests.
    // Deletes the highlighted rows (with the question unless `senzaDomanda`);
    // false when the user declined.
    bool EliminaRighe(bool senzaDomanda = false);
    void ModificaPicchetti();
    void ImportaRighe();
    void SalvaRighe();

protected:
    bool InputValido() override;
    bool InputValidoRicalcolo() override;
    void NormalizzaEditore(TabelleCondizioni& t) override;
    void RipristinaCopiaFile() override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void showEvent(QShowEvent* e) override;

private:
    void CostruisciGriglie();
    void CostruisciFinestra();
    void RiempiGrigliaRighe();
    void CaricaRigaSulQuadrante();
    void MostraIntervalliRiga();
    void ColoraQuadrante();
    void ScriviRigaDaQuadrante();
    void RendiVisibileRiga();
    void MostraSommaAmmessa();
    void ScriviMisura(int riga);
    void SelezionaRiga(int riga);
    void SceltaSomma(bool somma);
    void SceltaPicchetto(int k);
    void ClicQuadrante();
    void Tasto();
    void DopoEliminazione(bool eseguita);
    GrigliaRighePicchetto Griglia() const;
    QString Testo(int riga, int colonna) const;
    void ImpostaTesto(int riga, int colonna, const QString& testo);
    bool ControllaIntervalli();

    QTableWidget* grande_ = nullptr;      // MSFGrande, widget row r - 1 = row r
    QTableWidget* punti_ = nullptr;       // MSFPunti
    QuadranteNumeri* quadrante_ = nullptr;  // MSFQuadrante
    QTableWidget* picchetto90_ = nullptr; // Picchetto90
    EditorCellaGriglia* editor_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    std::array<QRadioButton*, 2> opzione1_{};
    std::array<QRadioButton*, 11> opzione2_{};
    std::array<QComboBox*, 6> combRec_{};
    QCheckBox* checkCol_ = nullptr;
    QLabel* texstat_ = nullptr;
    QWidget* framCol_ = nullptr;

    InsiemeRighePicchetto copia_;  // the rows as they were at the opening
    RigaNumeri numeriRigaCorrente_{};
    int rigaCorrente_ = 0;
    int righeMostrate_ = 0;
    int picchettoRigaCorrente_ = 1;
    int ultimoPicchettoScelto_ = 1;
    bool attivazioneRichiesta_ = false;
    bool riempimento_ = false;
    bool ignoraLivelli_ = false;
    bool ignoraOpzioni_ = false;
    std::string nomeSelezionato_;
};
