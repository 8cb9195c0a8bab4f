// "Importazione colonne vincenti:" over the filter-column editor's list, in
// one of two modes: the draws Da..A of the working archive appended as new
// filter columns, or ("Modifica Punteggi") the states of the filter columns
// Da..A rewritten, their numbers kept.  Either way every row written takes
// the same twelve states and levels chosen in the window's presence grid.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/conditions/ElencoColonneFiltro.h"

class QComboBox;
class QLabel;
class QPushButton;
class PannelloStatiFiltro;
class Domande;
class SceltaDaA;
struct Programma;

class ColFilUscite : public QDialog {
    Q_OBJECT
public:
    enum class Modo { Importa, CambiaPunteggio };
    // `colonne`: the editor's number of filter columns (points-change mode);
    // `ricerca`: the archive's search settings (import mode), may be empty.
    ColFilUscite(Programma& p, Domande& d, ElencoColonneFiltro& elenco, Modo modo, int colonne,
                 std::function<void()> ricerca, QWidget* parent = nullptr);
    ~ColFilUscite() override;

    // Import mode: the filled rows after the import, 0 when none was written.
    int Piene() const { return piene_; }
    // Points-change mode: whether rows were rewritten.
    bool Modificate() const { return modificate_; }
    int Massimo() const { return massimo_; }

protected:
    void done(int r) override;

private:
    void PreparaIntervallo();
    void Conferma();

    Programma& p_;
    Domande& d_;
    ElencoColonneFiltro& elenco_;
    Modo modo_;
    int colonne_;
    std::function<void()> ricerca_;
    std::vector<std::array<uint8_t, 5>> estrazioni_;
    int massimo_ = 0;
    int piene_ = 0;
    bool modificate_ = false;
    RigaFiltro stati_;  // the chosen states and levels
    SceltaDaA* intervallo_ = nullptr;
    QLabel* max_ = nullptr;
    PannelloStatiFiltro* pannello_ = nullptr;
};
