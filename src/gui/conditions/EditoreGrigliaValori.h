// The one window of the value-grid editors ("Somma", "Casella", ...): a grid
// of values with a state each for the kind on screen, the kinds with their
// "Attivazione" boxes, the marking mode and level, the bulk buttons, the
// live recount of the framework and the statistics panel.  What differs from
// one editor to another is its DescrizioneEditoreGriglia; the rules are in
// core/conditions/GrigliaValori.h.
#pragma once

#include <QColor>
#include <functional>
#include <vector>

#include "core/conditions/EditoriGriglia.h"
#include "gui/conditions/EditorCondizioni.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;
class PannelloStatistiche;

class EditoreGrigliaValori : public EditorCondizioni {
    Q_OBJECT
public:
    EditoreGrigliaValori(FinestraPrincipale& finestra, const DescrizioneEditoreGriglia& d, QWidget* parent = nullptr);

    int Genere() const { return genere_; }
    void ScegliGenere(int genere);
    PannelloStatistiche* Statistiche() const { return pannello_; }
    // Shows or hides the statistics side (Cancella_2).
    void MostraStatistiche(bool mostra);
    // The archive selection window for ComandiF_4.
    void ImpostaRicerca(std::function<void()> ricerca);
    // "Esporta in Pronostico" of the statistics panel.
    void ImpostaEsportaPronostico(std::function<void()> esporta);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void MostraRecuperoSenzaLivello(int genere, int valore) override;
    void FuocoLivello(int genere, int valore) override;
    void DopoRicalcolo() override;

private:
    VistaStati Stati();
    const FormaGrigliaValori& Forma() const;
    ModoMarcatura Modo() const;
    void CalcolaLimiti();
    void Colora();
    void ColoraGeneri();
    void ImpostaModoRecupero(bool recupero);
    void ImpostaEntroLimiti(bool entro);
    void Azione(int riga, int colonna, AzioneCella a);
    void Massa(OperazioneMassa op);
    void AzzeraGenere();
    void AggiornaPannello();
    void Fine();
    void ColoraEtichetta();
    void AzioneEtichetta(AzioneCella a);

    const DescrizioneEditoreGriglia& d_;
    int genere_ = 1;
    LimitiValori limiti_;
    bool recupero_ = false;
    bool impostazione_ = false;  // ImpostazioneIniziale
    QTableWidget* valori_ = nullptr;    // MSFlexGrid2
    QTableWidget* generi_ = nullptr;    // MSFlexGrid1
    std::vector<QCheckBox*> caselle_;   // CheckCol_i
    std::vector<QPushButton*> comandi_; // ComConRec_0..7
    QComboBox* livelli_ = nullptr;      // Combos
    PannelloStatistiche* pannello_ = nullptr;
    QFrame* cornice_ = nullptr;         // Shape1, the frame of the value beside the grid
    QLabel* etichetta_ = nullptr;       // Label1
};

// Registers every value-grid editor with the editors' registry,
// which enables their menu items and overview cells.
void CollegaEditoriGriglia(FinestraPrincipale& f);
