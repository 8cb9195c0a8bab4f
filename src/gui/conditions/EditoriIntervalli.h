// The two range-row editors: "Ritardo Somma Ambo" (CondizAmbo, condition 142:
// the delays of a column's ten pairs and their total) and "Ritardi Vari"
// (CondRitardiVari, condition 78: six sums of per-number archive measures).
// Both are the framework's editor (backup form A, live recount, "OK" and
// "Annulla") around the range-row block; "OK" first checks every range
// (ControllaMinMax), the closing checks them again with the recovery
// question (VerificaIntervalli), and an "OK" always marks the conditions
// modified.  Their statistics differ: the pair editor shows the shared
// statistics panel of the chosen pair, "Ritardi Vari" the six sums of every
// draw of the window.
#pragma once

#include <functional>

#include "core/conditions/RigheIntervalli.h"
#include "gui/conditions/EditorCondizioni.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QTableView;
class GrigliaIntervalli;
class ModelloStatistiche;
class PannelloStatistiche;

class EditoreIntervalli : public EditorCondizioni {
    Q_OBJECT
public:
    GrigliaIntervalli* Blocco() const { return blocco_; }
    // Cancella_2: the statistics shown or hidden.
    virtual void MostraStatistiche(bool mostra) = 0;
    virtual bool StatisticheVisibili() const = 0;

protected:
    EditoreIntervalli(FinestraPrincipale& finestra, int id, int codice, const char* nome, const FormaRigheIntervalli& forma,
                      QWidget* parent);
    // The common controls, for the editor to place: CheckCol, Cancella_2,
    // Cancella_3 and the help.
    QWidget* Comandi() const { return comandi_; }
    // After " Azzera condizione " while the statistics show.
    virtual void AggiornaStatisticheSeVisibili() {}

    bool InputValido() override;
    bool InputValidoRicalcolo() override { return true; }
    bool CambiatoDallaCopia(const TabelleCondizioni&) override { return true; }

    const FormaRigheIntervalli& forma_;
    int id_;

private:
    void Azzera();

    GrigliaIntervalli* blocco_;
    QWidget* comandi_;
    QCheckBox* attivazione_;
};

class CondizAmbo : public EditoreIntervalli {
    Q_OBJECT
public:
    explicit CondizAmbo(FinestraPrincipale& finestra, QWidget* parent = nullptr);
    void MostraStatistiche(bool mostra) override;
    bool StatisticheVisibili() const override;
    PannelloStatistiche* Statistiche() const { return pannello_; }
    int AmboScelto() const { return ambo_; }
    // Option1_p: the pair of the statistics.
    void ScegliAmbo(int coppia);
    void ImpostaRicerca(std::function<void()> ricerca);

protected:
    void AggiornaStatisticheSeVisibili() override;
    void DopoRicalcolo() override;

private:
    PannelloStatistiche* pannello_;
    int ambo_ = 1;
};

class CondRitardiVari : public EditoreIntervalli {
    Q_OBJECT
public:
    explicit CondRitardiVari(FinestraPrincipale& finestra, QWidget* parent = nullptr);
    void MostraStatistiche(bool mostra) override;
    bool StatisticheVisibili() const override;
    QTableView* Griglia() const { return griglia_; }
    ModelloStatistiche* Modello() const { return modello_; }
    // A click on a heading: descending the first time, then in turn.
    void Ordina(int colonna);
    void ImpostaRicerca(std::function<void()> ricerca);

protected:
    void AggiornaStatisticheSeVisibili() override;

private:
    void Calcola();

    QWidget* frame1_;
    QTableView* griglia_;
    ModelloStatistiche* modello_;
    QPushButton* ricerca_;
    std::function<void()> apriRicerca_;
    bool discendente_ = false;
};

// Registers both editors with the editors' registry.
void CollegaEditoriIntervalli(FinestraPrincipale& f);
