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
    int ColonnaAttiva() const { return primaColonna_ + 6; }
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
    int modo_ = 0;                    // entry mode shared by the two grids
    Qt::MouseButton ultimoTasto_ = Qt::LeftButton;
};

void CollegaEditoriConteggi(Quintastella& f);
