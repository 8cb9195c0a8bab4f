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
// the filter columns' own, on the frame's list: the window is a configuration
// of the column-list editor (EditorElenco).
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>

#include "gui/conditions/EditorElenco.h"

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

class ColAndOr : public EditorElenco {
    Q_OBJECT
public:
    explicit ColAndOr(FinestraPrincipale& finestra, QWidget* parent = nullptr);
    ~ColAndOr() override;

    int Quadro() const { return quadro_; }
    int NumRighe() const { return numRighe_; }

    // Switches to frame f (1..20) after validating the current one; false
    // when the validation refused (the message shown).
    bool CambiaQuadro(int quadro);

protected:
    bool InputValido() override;
    bool InputValidoRicalcolo() override;
    void PrimaDelPasso() override;
    void DopoRicalcolo() override;
    void RipristinaDallaCopia(const TabelleCondizioni& copia) override;
    bool CambiatoDallaCopia(const TabelleCondizioni& copia) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

    int RigheInUso() const override { return numRighe_; }
    void ImpostaRigheInUso(int righe) override { numRighe_ = righe; }
    void DopoImportazione(int ultima) override;
    void DopoAccodaFile(const EsitoAccoda& esito) override;
    void AggiornaPannelli() override;
    void CalcolaStatistiche() override;
    void DopoMostraSistema() override;
    void RendiVisibileRiga() override;
    void DopoModificaElenco() override { AggiornaListe(); }
    void ScriviColonnaCorrente() override;

private:
    void CostruisciFinestra();
    // The logic taken from its option, then ConvalidaQuadro; a refusal shown on its row.
    bool Convalida();
    void MostraQuadro();
    void MostraAttivazione();
    void ColoraElencoQuadri();
    void ColoraQuadriInOr();
    void CambiaQuadroInOr(int k);
    void AggiornaListe();
    void SceltaLimite(int lista, int valore);

    std::array<QRadioButton*, 2> logica_{};     // Option1_0 "AND", Option1_1 "OR"
    std::array<QComboBox*, 4> limiti_{};        // Combo1_0..3
    std::array<QLabel*, 4> etichetteLimiti_{};  // texstat11, texstat22, texstat1, texstat2
    QTableWidget* quadriInOr_ = nullptr;        // MSFQuadro
    QTableWidget* elencoQuadri_ = nullptr;      // MSFlQuadri
    int quadro_ = 1;
    int numRighe_ = 0;
    int numQuadriInOr_ = 20;
    bool trascinaInOr_ = false;
    std::array<uint8_t, 21> attiviPrima_{};  // QuadriAttivi around a recount round
};

void CollegaColAndOr(FinestraPrincipale& f);
