// The shared count table: one row per count condition, the counts 0..5 and
// the in-force column in one grid, a level list CombRec<r>_<v> per cell, and
// beside it the archive statistics of the current row (the per-value grid
// MSFlexGrid2 in Frame1, the per-year table MSFlexGrid1 in Frame3).  The
// rows, their ids and captions are the configuration's:
// - "Condizioni uno:" (Sequele1): a caption column, the grid MSFlFines2;
// - "Pari e dispari:" (CondizTre) and "Sequele pari dispari" (SequeleDue):
//   no caption column, the grid MSFColFilRis, and before it the pattern grid
//   MSFColFil (Schemi), after the lists the clear column MSFlCancella; the
//   patterns are compacted before each recount and at "OK", and the links
//   and point panels follow their renumbering.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/conditions/CelleConteggio.h"
#include "gui/conditions/EditorCondizioni.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class ModelloTabellaAnnuale;
class PannelloStatistiche;
class QTableView;

struct RigaTabellaConteggi {
    int Id = 0;
    std::string Didascalia;
    // The caption of the kind in the panel (Frame1 or Label1); empty: Didascalia.
    std::string TitoloStatistica = {};
};

// One of several grids of an editor: consecutive kinds of the rows, each
// grid in its own frame FramCondizione_<g> with its caption.
struct GrigliaTabella {
    std::string Nome;
    std::string Titolo;
    int Righe = 1;
    int NumValori = 6;
};

// Where a kind is switched on and off: a column "Attivo"/"Attiva" in the
// grid (a working copy written before each recount and at "OK"), or a box
// "Attivazione" per kind (CheckCol, or CheckCol_k with several kinds) that
// writes CondAttiva at once.
enum class AttivazioneTabella { Colonna, Caselle };

// The pattern grid before the count grid: none, parity patterns (cells "D",
// "P", not set) or parity sequences (cells "D", "P", "PD", empty, entered
// from the left).
enum class SchemiTabella { Nessuno, PariDispari, Sequele };

struct DescrizioneTabellaConteggi {
    std::string Finestra;  // objectName
    std::string Titolo;    // caption
    int CodiceFinestra = 0;
    int SlotPosizione = 0;
    int ArgomentoAiuto = 0;  // the window's help topic (0: its page by name)
    std::vector<RigaTabellaConteggi> Righe;
    std::string NomeGriglia = "MSFlFines2";
    bool Didascalie = true;  // column 0 holds the row captions
    SchemiTabella Schemi = SchemiTabella::Nessuno;
    // The panel of the current row (kind = row 1..n), over the tables the
    // editor works on (its working copy for the patterns).
    std::function<DescrizioneStatistica(const Programma&, const TabelleCondizioni&)> Statistica;
    size_t LarghezzaMedia = 4;
    // The room beside its digits of a column of the yearly table (px): less
    // where many values must stand beside the panel on a small screen.
    int MargineColonnaAnno = 10;
    bool ColonnaPercento = false;  // the "%" column of the panel
    // Frame1 takes the caption of the kind shown (else its fixed title).
    bool TitoloDalGenere = false;
    // "OK" reports a change when any row's in-force flag differs from the
    // backup, an empty row's too (the frame compares only rows with a value).
    bool ConfrontaOgniAttivazione = false;
    // Closing puts the mouse pointer on the forecast window's develop button.
    bool CursoreSuSviluppa = false;

    // ---- The options of the shape editors' frame.
    AttivazioneTabella Attivazione = AttivazioneTabella::Colonna;
    // The name of the level list of grid row r, value v (default CombRec<r + 1>_<v>).
    std::function<std::string(int riga, int valore)> NomeCombo;
    // A list of the kinds (MSFlexGrid5, one row each, `VociElenco` the texts,
    // a dashed row standing for the last kind) and one grid row for the kind
    // chosen there (its lists Combos_<v>).  A level chosen again changes nothing.
    bool ElencoGeneri = false;
    std::vector<std::string> VociElenco;
    // The highest value of kind `id` a gesture may change (cells above read "--").
    std::function<int(int id)> UltimoValore;
    // The reset button Cancella_0 " Azzera condizione " (then "Annulla" is Cancella_3).
    bool Azzera = false;
    // The panel does not open by itself at the end of the frame's opening: the
    // editor built on the frame opens it (ApriPannelloSeSviluppato) once its
    // own controls, which the panel reads, are in place.
    bool PannelloDifferito = false;
    // Sizes in twips.
    int AltezzaRiga = 360;
    int LarghezzaCella = 480;
    int LarghezzaDidascalie = 1500;

    // ---- The options of the remainder and digit editors.  The cells of a
    // kind are those of core/conditions/CondizioniCifre.h (StatoCella,
    // LivelloCella), StatiValori/LivelliValori for the count conditions.
    int NumValori = 6;  // values 0..NumValori-1 of a grid row
    // The text of the cells past UltimoValore; empty: black and blank.
    std::string TestoOltre = "--";
    // One level per kind (the remainders' LivelliCondizioni) in the grid, after
    // a column "Livello -->", and no level lists: keys and clicks by the last
    // mouse button raise (up to 10, then back to "--"), lower or clear it; "R"
    // and a click after the right or middle button make a recovery cell, and
    // a key stops before a cell its kind cannot take.
    bool LivelloPerGenere = false;
    // A clear column MSFlCancella "<--Canc.", one row a kind.
    bool ColonnaCancella = false;
    // Keys move the cursor over the values only, never into the in-force column.
    bool TastiSoloValori = false;
    // The buttons' base name (<nome>_0 "Annulla" without a reset, _1 "OK", _2, _6).
    std::string NomePulsanti = "Cancella";
    std::string SuggerimentoStatistiche;  // tool tip of <nome>_2 (empty: the frame's)
    bool TitoloLivelli = false;           // "Livello -->" and the counts over the level lists (Label1_1)
    std::string TestoCasella = "Attivazione";
    bool ChiediRecuperi = true;           // "Recupero Senza Livello:" at "OK"
    // Several grids (empty: one grid NomeGriglia of every row), FramiPerRiga
    // frames side by side; with two-row grids the lists of row 0 may stand
    // above the cells and those of row 1 below.
    std::vector<GrigliaTabella> Griglie;
    int FramiPerRiga = 1;
    bool ListeSopraSotto = false;
    // The grid's header row shows the values 0..5 over their columns.
    bool IntestazioneValori = false;
    // The kind shown named in a label Label1 beside the buttons.
    bool EtichettaGenere = false;
    // A drag's last painted cell stays painted until a click, also after moves without a button.
    bool DipintoFinoAlClic = false;
    bool PannelloSotto = false;  // with the in-force column: the editing area on top, the panel below
    // The in-force column reads "Attiva"/"Disattiva" from the opening (else "Attivo"/"Disattivo" until a change).
    bool AttivaDaSubito = false;
    // Whether the caption of grid row r stands on pink (default: the even rows; the others on peach).
    std::function<bool(int riga)> DidascaliaRosa;
    int AltezzaMinima = 0;       // twips
};

// "Condizioni uno:", the values 0..5 in the header row of its grid.
const DescrizioneTabellaConteggi& TabellaCondizioniUno();
// "Pari e dispari:" (ids 51..61) and "Sequele pari dispari" (ids 23..33).
const DescrizioneTabellaConteggi& TabellaPariDispari();
const DescrizioneTabellaConteggi& TabellaSequele();

class EditoreConteggi : public EditorCondizioni {
    Q_OBJECT
public:
    EditoreConteggi(FinestraPrincipale& finestra, const DescrizioneTabellaConteggi& d, QWidget* parent = nullptr);

    // The archive search window (Cancella_6 stays hidden without it).
    void ImpostaRicerca(std::function<void()> ricerca) { ricerca_ = std::move(ricerca); }
    // Shows or hides the statistics panel (Cancella_2).
    void MostraStatistiche(bool mostra);
    // The kind shown: its grid row, or with a kind list the kind chosen (0-based).
    void MostraGenere(int genere);

protected:
    // The panel's description for the next refresh (by default the
    // configuration's, over the tables the editor works on).
    virtual DescrizioneStatistica StatisticaCorrente();
    // After the archive search window closed, before the panel is refreshed.
    virtual void DopoRicerca() {}
    // The column under the condition frame, for an editor's own controls
    // (shape editors with activation boxes only; nullptr otherwise).
    class QVBoxLayout* AreaCondizione() const { return areaCondizione_; }
    // Refreshes the panel of the current kind when it shows.
    void AggiornaPannello();
    bool PannelloAperto() const;
    // The opening's last step: the panel opens when a developed system is on hand.
    void ApriPannelloSeSviluppato();

    bool InputValidoRicalcolo() override;
    void NormalizzaEditore(TabelleCondizioni& t) override;
    bool CambiatoDallaCopia(const TabelleCondizioni& copia) override;
    void DopoChiusura() override;
    void MostraRecuperoSenzaLivello(int genere, int valore) override;
    void FuocoLivello(int genere, int valore) override;
    void DopoRicalcolo() override;
    void PrimaDelPasso() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int ColonnaValore(int v) const { return primaColonna_ + v; }
    // Values of a grid row (kind), and of the first grid.
    int NumValori(int riga) const;
    int NumValori() const { return NumValori(0); }
    // The kind's level column (-1 without one), the in-force column (-1
    // without one) and the last column the cursor reaches.
    int ColonnaLivello() const { return d_.LivelloPerGenere ? primaColonna_ + NumValori() + 1 : -1; }
    int ColonnaAttiva() const {
        return d_.Attivazione == AttivazioneTabella::Colonna ? primaColonna_ + NumValori() + (d_.LivelloPerGenere ? 2 : 0) : -1;
    }
    int UltimaColonna(int riga = 0) const {
        return ColonnaAttiva() >= 0 ? ColonnaAttiva() : primaColonna_ + NumValori(riga) - 1;
    }
    // Logical rows (kinds, or the one row of the kind list) over the grids.
    int NumRighe() const { return d_.ElencoGeneri ? 1 : static_cast<int>(d_.Righe.size()); }
    QTableWidget* GrigliaDi(int riga) const;
    int Locale(int riga) const;
    QTableWidgetItem* Cella(int riga, int colonna) const;
    void VaiA(int riga, int colonna);
    // The row shown by the panel, and a kind's caption there.
    int RigaAttuale() const;
    std::string TitoloGenere(int genere) const;
    uint8_t StatoDi(int riga, int v);
    // A rule on the cell (its level a copy, written back unless the kind has one level).
    template <class F> void SuCella(int riga, int v, F regola);
    void Livello(int riga, int azione);
    void ColoraLivello(int riga);
    void GestoGriglia(int riga, int colonna, Qt::MouseButton tasto);
    bool FiltroGriglia(int g, QObject* o, QEvent* e);
    // The kind (0-based) and the condition id of a grid row.
    int Genere(int riga) const { return d_.ElencoGeneri ? genereMostrato_ : riga; }
    size_t Id(int riga) const { return static_cast<size_t>(d_.Righe[static_cast<size_t>(Genere(riga))].Id); }
    bool Modificabile(int riga, int v) const {
        return v >= 0 && v < NumValori(riga) && (!d_.UltimoValore || v <= d_.UltimoValore(static_cast<int>(Id(riga))));
    }
    void Azzera();
    void Attivazione(int genere, bool attiva);
    std::array<uint8_t, 6>& Schema(int riga);
    void DisegnaSchemi();
    void CasellaSchema(int riga, int colonna);
    void CancellaRiga(int riga);
    void Compatta(bool allaConferma);
    bool FiltroSchemi(QEvent* e);
    void Colora(int riga);
    void ColoraAttiva(int riga, bool dopoCambio);
    void ImpostaCombo(int riga, int valore);
    void Gesto(int riga, int colonna, AzioneConteggio a);
    void Fine();
    void RigaCorrente(int riga);
    void CalcolaAnnuale();
    void OrdinaAnnuale(int colonna);
    void ScriviAttive(TabelleCondizioni& t);

    const DescrizioneTabellaConteggi& d_;
    DescrizioneStatistica statistica_;
    QTableWidget* griglia_ = nullptr;  // the first grid
    QTableWidget* schemi_ = nullptr;    // MSFColFil
    QTableWidget* cancella_ = nullptr;  // MSFlCancella
    std::vector<std::vector<QComboBox*>> combo_;  // by grid row
    struct Griglia {
        QTableWidget* w;
        int prima, righe, valori;
    };
    std::vector<Griglia> griglie_;
    class QLabel* etichetta_ = nullptr;  // Label1
    PannelloStatistiche* pannello_;
    QGroupBox* annuale_;
    ModelloTabellaAnnuale* modelloAnni_;
    QTableView* anni_;
    QPushButton* ricercaPulsante_;
    class QVBoxLayout* areaCondizione_ = nullptr;
    std::function<void()> ricerca_;
    std::vector<uint8_t> attive_;     // CondAttivaRiga
    bool aggiornamentoCombo_ = false;
    bool dipinto_ = false;            // the cell under a click was painted by the drag
    int rigaStatistiche_ = -1;
    int ordine_ = 0;                  // 4 descending, 3 ascending
    int primaColonna_ = 1;            // the grid column of count 0
    int genereMostrato_ = 0;          // with a kind list
    bool bloccoPannello_ = false;     // no refresh while a reset works
    // "Distr.Sistema" is filled at every refresh once a system is developed,
    // the kind shown changed or a recount ended (opened by hand with nothing
    // developed it stays empty until then).
    bool distribuzioneInVista_ = false;
    int genereInPannello_ = -1;       // the kind the panel last showed
    QTableWidget* elenco_ = nullptr;  // MSFlexGrid5
    std::vector<class QCheckBox*> caselle_;
    int modo_ = 0;                    // entry mode shared by the two grids
    Qt::MouseButton ultimoTasto_ = Qt::LeftButton;
};

void CollegaEditoriConteggi(FinestraPrincipale& f);
