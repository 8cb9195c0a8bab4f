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
class PannelloStatistiche;

struct RigaTabellaConteggi {
    int Id = 0;
    std::string Didascalia;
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
    std::vector<RigaTabellaConteggi> Righe;
    std::string NomeGriglia = "MSFlFines2";
    bool Didascalie = true;  // column 0 holds the row captions
    SchemiTabella Schemi = SchemiTabella::Nessuno;
    // The panel of the current row (kind = row 1..n), over the tables the
    // editor works on (its working copy for the patterns).
    std::function<DescrizioneStatistica(const Programma&, const TabelleCondizioni&)> Statistica;
    size_t LarghezzaMedia = 4;
    bool ColonnaPercento = false;  // the "%" column of the panel
    // Frame1 takes the caption of the kind shown (else its fixed title).
    bool TitoloDalGenere = false;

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
    // Sizes in twips.
    int AltezzaRiga = 360;
    int LarghezzaCella = 480;
    int LarghezzaDidascalie = 1500;
};

// "Condizioni uno:" with its caption of 164 characters.
const DescrizioneTabellaConteggi& TabellaCondizioniUno();
// "Pari e dispari:" (ids 51..61) and "Sequele pari dispari" (ids 23..33).
const DescrizioneTabellaConteggi& TabellaPariDispari();
const DescrizioneTabellaConteggi& TabellaSequele();

class EditoreConteggi : public EditorCondizioni {
    Q_OBJECT
public:
    EditoreConteggi(Quintastella& finestra, const DescrizioneTabellaConteggi& d, QWidget* parent = nullptr);

    // The archive search window (Cancella_6 stays hidden without it).
    void ImpostaRicerca(std::function<void()> ricerca) { ricerca_ = std::move(ricerca); }
    // Shows or hides the statistics panel (Cancella_2).
    void MostraStatistiche(bool mostra);
    // The kind shown: its grid row, or with a kind list the kind chosen (0-based).
    void MostraGenere(int genere);

protected:
    bool InputValidoRicalcolo() override;
    void NormalizzaEditore(TabelleCondizioni& t) override;
    void MostraRecuperoSenzaLivello(int genere, int valore) override;
    void FuocoLivello(int genere, int valore) override;
    void DopoRicalcolo() override;
    void PrimaDelPasso() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int ColonnaValore(int v) const { return primaColonna_ + v; }
    // The in-force column (-1 without one) and the last column the cursor reaches.
    int ColonnaAttiva() const { return d_.Attivazione == AttivazioneTabella::Colonna ? primaColonna_ + 6 : -1; }
    int UltimaColonna() const { return primaColonna_ + (d_.Attivazione == AttivazioneTabella::Colonna ? 6 : 5); }
    // The kind (0-based) and the condition id of a grid row.
    int Genere(int riga) const { return d_.ElencoGeneri ? genereMostrato_ : riga; }
    size_t Id(int riga) const { return static_cast<size_t>(d_.Righe[static_cast<size_t>(Genere(riga))].Id); }
    bool Modificabile(int riga, int v) const {
        return !d_.UltimoValore || v <= d_.UltimoValore(static_cast<int>(Id(riga)));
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
    void AggiornaPannello();
    void CalcolaAnnuale();
    void OrdinaAnnuale(int colonna);
    void ScriviAttive(TabelleCondizioni& t);

    const DescrizioneTabellaConteggi& d_;
    DescrizioneStatistica statistica_;
    QTableWidget* griglia_;
    QTableWidget* schemi_ = nullptr;    // MSFColFil
    QTableWidget* cancella_ = nullptr;  // MSFlCancella
    std::vector<QComboBox*> combo_;
    PannelloStatistiche* pannello_;
    QGroupBox* annuale_;
    QTableWidget* anni_;
    QPushButton* ricercaPulsante_;
    std::function<void()> ricerca_;
    std::vector<uint8_t> attive_;     // CondAttivaRiga
    bool aggiornamentoCombo_ = false;
    bool dipinto_ = false;            // the cell under a click was painted by the drag
    int rigaStatistiche_ = -1;
    int ordine_ = 0;                  // 4 descending, 3 ascending
    int primaColonna_ = 1;            // the grid column of count 0
    int genereMostrato_ = 0;          // with a kind list
    bool bloccoPannello_ = false;     // no refresh while a reset works
    QTableWidget* elenco_ = nullptr;  // MSFlexGrid5
    std::vector<class QCheckBox*> caselle_;
    int modo_ = 0;                    // entry mode shared by the two grids
    Qt::MouseButton ultimoTasto_ = Qt::LeftButton;
};

void CollegaEditoriConteggi(Quintastella& f);
