// "Colonne filtro AND:", the editor of the filter columns (condition 0).
//
// The window works on its own list (ElencoColonneFiltro, core), shown by the
// grid MSFGrande through ModelloColonneFiltro: 10,000 rows drawn from the
// list, never an item per cell.  The edit frame FramCol edits the row under
// the cursor: the shared number board, the points/consecutive panel
// MSFColFilRis with its level lists CombRec_v / CombRec2_v, the group chooser
// Combos.  The tables are written from the list before each live recount and
// at "OK"; "Annulla" and the close box put back the filter-column tables and
// CondAttiva(0) as they were at opening.  Three panels show the numbers'
// frequency, the statistics of the highlighted column over the archive (by
// value or by year) and its distribution over the developed system.
#pragma once

#include <optional>

#include "gui/conditions/EditorElenco.h"

class QWidget;

class ColonneFiltro : public EditorElenco {
    Q_OBJECT
public:
    explicit ColonneFiltro(FinestraPrincipale& finestra, QWidget* parent = nullptr);
    ~ColonneFiltro() override;

    int UltimaRiga() const { return ultimaRiga_; }
    // Cancella_16: the equal-points limits, with the filter columns in force as the box says.
    void SommaPuntiUguali();
    // The rows before the import when a text file added rows (their states
    // are then given by the caller), else nullopt.
    std::optional<int> ImportaTesto(const std::filesystem::path& file);

    bool FrequenzeVisibili() const;
    bool StatisticheVisibili() const;
    bool DistribuzioneVisibile() const;

protected:
    bool InputValido() override;
    bool InputValidoRicalcolo() override;
    void NormalizzaEditore(TabelleCondizioni& t) override;
    void DopoRicalcolo() override;
    void RipristinaDallaCopia(const TabelleCondizioni& copia) override;
    bool CambiatoDallaCopia(const TabelleCondizioni& copia) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

    int RigheInUso() const override { return ultimaRiga_; }
    void ImpostaRigheInUso(int righe) override { ultimaRiga_ = righe; }
    int RigheStrumenti() const override { return elenco_->UltimaPiena(); }
    void DopoImportazione(int ultima) override;
    void DopoAccodaFile(const EsitoAccoda& esito) override { AccodaRighe(esito); }
    void AggiornaPannelli() override;
    void CalcolaStatistiche() override;
    void DopoMostraSistema() override;
    void RendiVisibileRiga() override;
    void ScriviColonnaCorrente() override;

private:
    void CostruisciFinestra();
    void CalcolaDistribuzione();
    void AccodaRighe(const EsitoAccoda& esito);
    int LatoPannello() const;

    QWidget* framCol_ = nullptr;  // FramCol
    int ultimaRiga_ = 0;
    uint8_t attivazione_ = 0;
    std::optional<AttivazioneTemporanea> inVigorePerRicalcolo_;  // CondAttiva(0) around a live recount
};

void CollegaColonneFiltro(FinestraPrincipale& f);
