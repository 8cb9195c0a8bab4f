// "Quadro", the editor of the twenty AND/OR frames A..T.
//
// One frame is edited at a time, in its own list (1,000 rows, core
// QuadriAndOr.h) shown by the grid MSFGrande through the filter columns'
// table model; the shared number board and the presence row edit the row
// under the cursor.  A switch of frame (MSFlQuadri) and "OK" validate the
// list and store it into the frame tables; each round of the live recount
// stores it as it is, leaving frames without columns out of that run only.
// "Annulla" and the close box put back all twenty frames from the copy
// taken at opening (andor/AndOr.txt is still written then for whoever reads
// it).  The statistics panels of the highlighted column and the imports are
// the filter columns' own, on the frame's list.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>

#include <QString>

#include "core/conditions/ElencoColonneFiltro.h"
#include "gui/conditions/EditorCondizioni.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
class QTableWidget;
class ModelloColonneFiltro;
class PannelliColonna;
class PannelloStatiFiltro;
class QuadranteNumeri;

class ColAndOr : public EditorCondizioni {
    Q_OBJECT
public:
    explicit ColAndOr(Quintastella& finestra, QWidget* parent = nullptr);
    ~ColAndOr() override;

    ElencoColonneFiltro& Elenco() { return *elenco_; }
    int Quadro() const { return quadro_; }
    int RigaCorrente() const { return rigaCorrente_; }
    int NumRighe() const { return numRighe_; }

    // Switches to frame f (1..20) after validating the current one; false
    // when the validation refused (the message shown).
    bool CambiaQuadro(int quadro);
    // Moves the grid's cursor to row r (1..1000) and loads it on the board.
    void VaiARiga(int riga);

    // The commands (buttons Cancella_i), also used by the tests.
    void EliminaColonneSelezionate();
    void SalvaColonne();
    void MostraStatistiche(int tipo);  // 2 by value, 9 by year
    void MostraDistribuzione();
    void MostraFrequenze();
    void RicercaArchivio();
    void Importa();
    void ImportaMatrice();
    // The text import: the numbers of the file's lines as new rows, which
    // then take their presences in "Importa Sistemi:".
    void ImportaTesto(const std::filesystem::path& file);
    // The open dialog of the text import (tests answer it).
    void ImpostaSceltaTesto(std::function<QString()> scelta) { sceltaTesto_ = std::move(scelta); }
    void ModificaPunteggio();
    void EliminaIntervalloColonne();
    void SostituisciNumeri();
    void ImpostaRicerca(std::function<void()> ricerca) { ricerca_ = std::move(ricerca); }
    void NascondiPannelli();

protected:
    bool InputValido() override;
    bool InputValidoRicalcolo() override;
    void PrimaDelPasso() override;
    void DopoRicalcolo() override;
    void RipristinaDallaCopia(const TabelleCondizioni& copia) override;
    bool CambiatoDallaCopia(const TabelleCondizioni& copia) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void CostruisciFinestra();
    QPushButton* Pulsante(int indice, const QString& testo, const QString& suggerimento);
    // The logic taken from its option, then ConvalidaQuadro; a refusal shown on its row.
    bool Convalida();
    void MostraQuadro();
    void MostraAttivazione();
    void ColoraElencoQuadri();
    void ColoraQuadriInOr();
    void CambiaQuadroInOr(int k);
    void AggiornaListe();
    void SceltaLimite(int lista, int valore);
    void MostraColonnaCorrente();
    void ScriviColonnaCorrente();
    void MostraRigaCorrente();
    void AggiornaAltezza(int riga);
    void AggiornaTutto();
    void Fine();
    void AggiornaPannelli();
    void CalcolaStatistiche();
    void DopoImportazione(int ultima);
    std::pair<int, int> Selezione() const;

    std::unique_ptr<ElencoColonneFiltro> elenco_;
    ModelloColonneFiltro* modello_ = nullptr;
    QTableView* grande_ = nullptr;             // MSFGrande
    QuadranteNumeri* quadrante_ = nullptr;     // MSFQuadrante
    PannelloStatiFiltro* presenze_ = nullptr;  // MSFColFilRis
    QLabel* texstati_ = nullptr;
    QComboBox* combos_ = nullptr;
    QCheckBox* checkCol_ = nullptr;
    std::array<QRadioButton*, 2> logica_{};     // Option1_0 "AND", Option1_1 "OR"
    std::array<QComboBox*, 4> limiti_{};        // Combo1_0..3
    std::array<QLabel*, 4> etichetteLimiti_{};  // texstat11, texstat22, texstat1, texstat2
    QTableWidget* quadriInOr_ = nullptr;        // MSFQuadro
    QTableWidget* elencoQuadri_ = nullptr;      // MSFlQuadri
    std::array<QPushButton*, 15> pulsanti_{};
    PannelliColonna* pannelli_ = nullptr;

    RigaFiltro lavoro_;  // the row being edited
    int quadro_ = 1;
    int rigaCorrente_ = 1;
    int numRighe_ = 0;
    int numQuadriInOr_ = 20;
    int tipoStatistica_ = 0;
    bool aperta_ = false;
    bool trascinaInOr_ = false;
    std::array<uint8_t, 21> attiviPrima_{};  // QuadriAttivi around a recount round
    std::function<void()> ricerca_;
    std::function<QString()> sceltaTesto_;
};

void CollegaColAndOr(Quintastella& f);
