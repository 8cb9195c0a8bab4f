// The shared count table: one row per count condition, the counts 0..5 and
// the in-force column in the grid MSFlFines2, a level list CombRec<r>_<v> per
// cell, and beside it the archive statistics of the current row (the
// per-value grid MSFlexGrid2 in Frame1, the per-year table MSFlexGrid1 in
// Frame3).  "Condizioni uno:" (Sequele1) is one configuration of it; the
// rows, their ids and captions are the configuration's.
#pragma once

#include <QString>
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

struct DescrizioneTabellaConteggi {
    std::string Finestra;  // objectName
    std::string Titolo;    // caption
    int CodiceFinestra = 0;
    int SlotPosizione = 0;
    std::vector<RigaTabellaConteggi> Righe;
    // The panel of the current row (kind = row 1..n).
    std::function<DescrizioneStatistica(const Programma&)> Statistica;
    size_t LarghezzaMedia = 4;
};

// "Condizioni uno:" with its caption of 164 characters.
const DescrizioneTabellaConteggi& TabellaCondizioniUno();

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
    bool eventFilter(QObject* o, QEvent* e) override;

private:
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
    std::vector<QComboBox*> combo_;
    PannelloStatistiche* pannello_;
    QGroupBox* annuale_;
    QTableWidget* anni_;
    QPushButton* ricercaPulsante_;
    std::function<void()> ricerca_;
    std::vector<uint8_t> attive_;     // CondAttivaRiga
    std::vector<uint8_t> copiaAttive_;
    bool aggiornamentoCombo_ = false;
    bool dipinto_ = false;            // the cell under a click was painted by the drag
    int rigaStatistiche_ = -1;
    int ordine_ = 0;                  // 4 descending, 3 ascending
};

void CollegaEditoriConteggi(Quintastella& f);
