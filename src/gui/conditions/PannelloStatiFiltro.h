// The points/consecutive panel of a filter column, shared by the editor and
// its list tools: the grid MSFColFilRis (row names "Punti" and "Consecutivi",
// the values 0..5 coloured by state) and a level list per value (CombRec_v,
// CombRec2_v) over the twelve states and levels of a RigaFiltro.  Keys,
// clicks, drags and level choices follow the shared count-table rules; a key
// moves on one column, the click that ends a painting drag changes nothing,
// and a value that stops being a recovery loses its level at once.
#pragma once

#include <QObject>
#include <QGridLayout>
#include <QPointer>
#include <array>

#include "core/conditions/ElencoColonneFiltro.h"

class QComboBox;
class QTableWidget;
class QWidget;

class PannelloStatiFiltro : public QObject {
    Q_OBJECT
public:
    struct Aspetto {
        int LarghezzaTitoli = 1200;  // twips
        int LarghezzaValori = 700;
        int AltezzaRiga = 420;
        bool Scuro = false;  // excluded values black with white digits
        // An AND/OR frame's row: the presences alone (one row of six cells,
        // no row name, no level lists), a key moving on from 5 back to 0.
        bool SoloPresenze = false;
        // With SoloPresenze: every key toggles the cell (the import windows).
        bool TastoCommuta = false;
    };
    // `stati`: the row whose states the panel shows and edits (kept by the caller).
    PannelloStatiFiltro(QWidget* genitore, RigaFiltro& stati, const Aspetto& aspetto);
    ~PannelloStatiFiltro() override;

    QTableWidget* Griglia() const { return griglia_; }
    // The level lists, laid out under the value columns.
    QGridLayout* Livelli() const { return livelli_; }
    QComboBox* Livello(int lato, int valore) const;
    // Redraws the colours and the level lists from the states.
    void Aggiorna();

signals:
    // A state or level changed (already redrawn).
    void Cambiato();
    // A key, a click or a level choice ended.
    void FineGesto();
    // The pointer moved onto the other row (0 points, 1 consecutive).
    void RigaSotto(int riga);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Gesto(int lato, int valore, int azione);
    void ImpostaCombo(int lato, int valore);

    RigaFiltro& stati_;
    Aspetto aspetto_;
    QTableWidget* griglia_;
    // Owned by the layout the window puts it in; a presences-only panel's
    // empty row of level lists may be put nowhere, and is then freed here.
    QPointer<QGridLayout> livelli_;
    std::array<std::array<QComboBox*, 6>, 2> combRec_{};
    bool dipinto_ = false;  // a drag changed a cell: the release toggles nothing
    int rigaSotto_ = -1;
    int prima_ = 1;  // the grid column of value 0
};
