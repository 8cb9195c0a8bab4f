// The editor of a column list: the filter columns (ColonneFiltro) and the
// lists of the AND/OR frames (ColAndOr) are two configurations of it.
//
// The list (ElencoColonneFiltro, core) is shown by the grid MSFGrande through
// ModelloColonneFiltro; the shared number board, the group chooser Combos and
// a states panel edit the row under the cursor.  The editor owns what both
// windows do alike: the row cursor, the deletion of the selected rows, the
// save and the import of list files, the import windows and the list tools
// (points change, range deletion, number replacement) with the refresh after
// them, the "Sistema" and statistics buttons over the shared panels.  A
// window gives its DescrizioneElenco (capacity, file, which table it edits)
// and its hooks: the rows in use, what follows an import, what the result
// panels show, how the current row is brought into view.
#pragma once

#include <QAbstractTableModel>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "core/conditions/ElencoColonneFiltro.h"
#include "gui/conditions/EditorCondizioni.h"

class QComboBox;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;
class DestinazioneFiltro;
class PannelliColonna;
class PannelloStatiFiltro;
class QuadranteNumeri;
struct BersaglioImport;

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

// The file a list editor saves into: the name asked (GestioneSalva), then
// "Sostituire il file?" for an existing andor/<name><estensione>; nullopt
// when the name is cancelled or the replacement refused.
std::optional<std::filesystem::path> FileElencoDaSalvare(FinestraPrincipale& f, const std::string& estensione,
                                                         QWidget* parent);

// What tells one list editor from another.
struct DescrizioneElenco {
    int CodiceFinestra = 0;   // the editor's code for the recount
    int SlotPosizione = 0;    // its window position pair
    int IndiceAnnulla = 0;    // the index of its "Annulla" button
    int Righe = 0;            // the list's capacity
    std::string Estensione;   // its files in andor/ (".cac", ".car"); the writer and reader fix the encoding
    std::string (*SalvaFile)(const std::filesystem::path&, const ElencoColonneFiltro&) = nullptr;
    EsitoAccoda (*AccodaFile)(ElencoColonneFiltro&, const std::filesystem::path&, const std::string& nome,
                              Domande&) = nullptr;
    // The reader of a text file's lines as new rows.
    EsitoAccoda (*AccodaTesto)(ElencoColonneFiltro&, const std::filesystem::path&, Domande&) = nullptr;
    Messaggio (*ElencoVuoto)() = nullptr;  // the save with an empty first row
    std::string ErroreSalvataggio;         // the line over the cause of a failed save
    bool Quadro = false;      // a row holds presences (an AND/OR frame) rather than points and consecutives
    int PulsanteSistema = 0;  // the index of the "Sistema" button
    int AltezzaPulsanti = 0;  // twips
};

class EditorElenco : public EditorCondizioni {
    Q_OBJECT
public:
    EditorElenco(FinestraPrincipale& finestra, const DescrizioneElenco& d, std::unique_ptr<ElencoColonneFiltro> elenco,
                 QWidget* parent);
    ~EditorElenco() override;

    ElencoColonneFiltro& Elenco() { return *elenco_; }
    int RigaCorrente() const { return rigaCorrente_; }
    // Moves the grid's cursor to row r (1..capacity) and loads it for editing.
    void VaiARiga(int riga);

    // The commands (buttons Cancella_i), also used by the tests.
    void EliminaColonneSelezionate();
    void SalvaColonne();
    void MostraStatistiche(int tipo);  // 2 by value, 9 by year
    void MostraDistribuzione();
    void MostraFrequenze();
    void RicercaArchivio();
    // Cancella_6: the source chooser, then its import (the button disabled meanwhile).
    void Importa();
    // A list file of the editor's kind appended, chosen in the file manager.
    void ImportaMatrice();
    void ModificaPunteggio();
    void EliminaIntervalloColonne();
    void SostituisciNumeri();
    void NascondiPannelli();
    // The open dialog of the text import (tests answer it themselves).
    void ImpostaSceltaTesto(std::function<QString()> scelta) { sceltaTesto_ = std::move(scelta); }
    // The archive search window (Cancella_3 acts only with it).
    void ImpostaRicerca(std::function<void()> ricerca) { ricerca_ = std::move(ricerca); }

protected:
    // The rows in use (the last filled row the editor keeps).
    virtual int RigheInUso() const = 0;
    virtual void ImpostaRigheInUso(int righe) = 0;
    // The rows the list tools work on.
    virtual int RigheStrumenti() const { return RigheInUso(); }
    // After an import that filled rows up to `ultima` (0: none moved the cursor).
    virtual void DopoImportazione(int ultima) = 0;
    // After a list file was appended.
    virtual void DopoAccodaFile(const EsitoAccoda& esito) = 0;
    // The text import: the numbers of the file's lines as new rows, which then
    // take their states (a frame's rows their presences) in "Importa Sistemi:"
    // before the one refresh and recount, unless `conStati` is false; "Annulla"
    // there leaves them without.
    EsitoAccoda ImportaFileTesto(const std::filesystem::path& file, bool conStati = true);
    // What the result panels show after an edit, and the statistics of the highlighted column.
    virtual void AggiornaPannelli() = 0;
    virtual void CalcolaStatistiche() = 0;
    // The panel "Sistema:" just shown.
    virtual void DopoMostraSistema() = 0;
    // The current row brought into view.
    virtual void RendiVisibileRiga() = 0;
    // After the rows changed by a command (the frame's windows follow the list).
    virtual void DopoModificaElenco() {}
    // The row being edited written into the list.
    virtual void ScriviColonnaCorrente() = 0;

    QPushButton* Pulsante(int indice, const QString& testo, const QString& suggerimento);
    // The sunken count of the numbers on the board, named `nome`.
    void NuovoConteggio(QWidget* genitore, const QString& nome);
    // Hooks the grid, the board, the states panel, the group chooser and the
    // shared command buttons, once the window has made them.
    void CollegaControlli();
    void MostraColonnaCorrente();
    void AggiornaAltezza(int riga);
    void AggiornaTutto();
    // The recount check and the panels, once the window is open.
    void Aggiorna();
    // The refresh after a list tool changed rows.
    void DopoStrumento();
    std::pair<int, int> Selezione() const;
    std::unique_ptr<DestinazioneFiltro> NuovaDestinazione(bool sistemi);
    BersaglioImport Bersaglio(DestinazioneFiltro& d);

    bool eventFilter(QObject* o, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

    const DescrizioneElenco& d_;
    std::unique_ptr<ElencoColonneFiltro> elenco_;
    ModelloColonneFiltro* modello_ = nullptr;
    QTableView* grande_ = nullptr;        // MSFGrande
    QuadranteNumeri* quadrante_ = nullptr;
    PannelloStatiFiltro* stati_ = nullptr;  // points/consecutives, or presences
    QLabel* conteggio_ = nullptr;           // the count of numbers on the board
    QComboBox* combos_ = nullptr;
    QCheckBox* checkCol_ = nullptr;
    std::array<QPushButton*, 17> pulsanti_{};
    PannelliColonna* pannelli_ = nullptr;
    QLabel* etichettaPannelli_ = nullptr;  // hidden with the panels, when the window has one

    RigaFiltro lavoro_;  // the working copy of the row being edited
    int rigaCorrente_ = 1;
    int tipoStatistica_ = 0;
    bool aperta_ = false;
    std::function<void()> ricerca_;
    std::function<QString()> sceltaTesto_;
};

// Registers a list editor with the editors' registry under `nome`: each
// opening makes a new window, its archive search hooked to the menu's when
// the program has it.
void RegistraEditorElenco(FinestraPrincipale& f, const char* nome,
                          std::function<std::unique_ptr<EditorElenco>(FinestraPrincipale&)> nuovo);
