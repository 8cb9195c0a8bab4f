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

#include <QAbstractTableModel>
#include <array>
#include <memory>
#include <vector>

#include "core/conditions/CelleConteggio.h"
#include "core/conditions/ElencoColonneFiltro.h"
#include "gui/conditions/EditorCondizioni.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;
class PannelliColonna;
class PannelloStatiFiltro;
class QuadranteNumeri;

// The list as a table model: column 0 the row number, 1..7 the row notation
// (an AND/OR frame's list: 1 the numbers, 2 " Presenze").
class ModelloColonneFiltro : public QAbstractTableModel {
    Q_OBJECT
public:
    ModelloColonneFiltro(ElencoColonneFiltro& elenco, QObject* parent = nullptr, bool quadro = false);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation o, int ruolo) const override;
    // Row r (1-based) changed; every row changed.
    void RigaCambiata(int riga);
    void TutteCambiate();
    const ElencoColonneFiltro& Elenco() const { return elenco_; }

private:
    ElencoColonneFiltro& elenco_;
    bool quadro_;
};

// The grid MSFGrande of a list editor over its model: fixed rows 230 twips
// high by default, whole rows selected, no typing; `larghezze` in twips.
QTableView* NuovaGrigliaElenco(QWidget* genitore, ModelloColonneFiltro* modello, const std::vector<int>& larghezze);
// Makes row r (1-based) the grid's current row without telling the editor.
void ImpostaRigaElenco(QTableView* g, int riga);
// The rows of the selection that holds row r (r alone when none does).
std::pair<int, int> SelezioneElenco(const QTableView* g, int riga);
// Row heights by the count of numbers: one row, every row.
void AltezzaRigaElenco(QTableView* g, const ElencoColonneFiltro& e, int riga);
void AltezzeElenco(QTableView* g, ModelloColonneFiltro* m, const ElencoColonneFiltro& e);

// The chooser Combos of the number groups (the list head "Inser. Cabala"
// first) and the numbers 1..50 of the group chosen in it (none for the head).
QComboBox* NuovaSceltaGruppi(QWidget* genitore);
uint64_t NumeriGruppoScelto(const QComboBox* c);

class ColonneFiltro : public EditorCondizioni {
    Q_OBJECT
public:
    explicit ColonneFiltro(Quintastella& finestra, QWidget* parent = nullptr);
    ~ColonneFiltro() override;

    ElencoColonneFiltro& Elenco() { return *elenco_; }
    int RigaCorrente() const { return rigaCorrente_; }
    int UltimaRiga() const { return ultimaRiga_; }
    // Moves the grid's cursor to row r (1..10000) and loads it into the frame.
    void VaiARiga(int riga);

    // The commands (buttons Cancella_i), also used by the tests.
    void EliminaColonneSelezionate();
    void SalvaColonne();
    void MostraStatistiche(int tipo);  // 2 by value, 9 by year
    void MostraDistribuzione();
    void MostraFrequenze();
    void RicercaArchivio();
    // Appending a stored file (the import's sources "Matrici" and "File di
    // Testo"): the file manager, or the open dialog of a text file.  The
    // list tools of the import call these.
    void ImportaMatrice();
    // Cancella_6: the source chooser, then its import; Cancella_12: the
    // states of a range of filter columns rewritten.
    void Importa();
    void ModificaPunteggio();
    // Cancella_13 and Cancella_14: a range of rows deleted, a number replaced in it.
    void EliminaIntervalloColonne();
    void SostituisciNumeri();
    // Cancella_16: the equal-points limits, with the filter columns in force as the box says.
    void SommaPuntiUguali();
    // The rows before the import when a text file added rows (their states
    // are then given by the caller), else nullopt.
    std::optional<int> ImportaTesto(const std::filesystem::path& file);
    // The open dialog of the text import (tests answer it themselves).
    void ImpostaSceltaTesto(std::function<QString()> scelta) { sceltaTesto_ = std::move(scelta); }
    // The archive search window (Cancella_3 acts only with it).
    void ImpostaRicerca(std::function<void()> ricerca) { ricerca_ = std::move(ricerca); }

    bool FrequenzeVisibili() const;
    bool StatisticheVisibili() const;
    bool DistribuzioneVisibile() const;
    void NascondiPannelli();

protected:
    bool InputValido() override;
    bool InputValidoRicalcolo() override;
    void NormalizzaEditore(TabelleCondizioni& t) override;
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
    void MostraColonnaCorrente();
    void ScriviColonnaCorrente();
    void RendiVisibileRiga();
    void AggiornaAltezza(int riga);
    void AggiornaTutto();
    void Fine();
    void AggiornaRisultati();
    void AggiornaPannelli();
    void CalcolaStatistiche();
    void CalcolaDistribuzione();
    void AccodaRighe(const EsitoAccoda& esito);
    int LatoPannello() const;
    std::pair<int, int> Selezione() const;

    std::unique_ptr<ElencoColonneFiltro> elenco_;
    ModelloColonneFiltro* modello_ = nullptr;
    QTableView* grande_ = nullptr;        // MSFGrande
    QWidget* framCol_ = nullptr;          // FramCol
    QuadranteNumeri* quadrante_ = nullptr;
    PannelloStatiFiltro* pannello_ = nullptr;  // MSFColFilRis and its level lists
    QComboBox* combos_ = nullptr;
    QLabel* texstat_ = nullptr;
    QCheckBox* checkCol_ = nullptr;
    std::array<QPushButton*, 17> pulsanti_{};
    PannelliColonna* pannelli_ = nullptr;     // Fram, Frame1 "Sistema:", FramFrequenza
    QLabel* label1_ = nullptr;

    RigaFiltro lavoro_;  // the working copy of the row being edited
    int rigaCorrente_ = 1;
    int ultimaRiga_ = 0;
    uint8_t attivazione_ = 0;
    uint8_t attivaPrima_ = 0;  // CondAttiva(0) around a live recount
    int tipoStatistica_ = 0;
    bool aperta_ = false;
    std::function<void()> ricerca_;
    std::function<QString()> sceltaTesto_;
};

// The file a list editor saves into: the name asked (GestioneSalva), then
// "Sostituire il file?" for an existing andor/<name><estensione>; nullopt
// when the name is cancelled or the replacement refused.
std::optional<std::filesystem::path> FileElencoDaSalvare(Quintastella& f, const std::string& estensione,
                                                         QWidget* parent);

void CollegaColonneFiltro(Quintastella& f);
