// "Gestione matrici   ...Colonne filtro:": the chooser of a stored source of
// columns for an import (filter-column files .cac, frame files .car, saved
// systems .cna), which also deletes them.  It only lists, answers and
// deletes; reading the chosen file is the caller's work.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "core/conditions/ElencoColonneFiltro.h"

class Domande;
class GrigliaElenco;
class QLineEdit;
struct Programma;

class GestioneColFiltro : public QDialog {
    Q_OBJECT
public:
    // `estensione`: ".cac", ".car" or ".cna".
    GestioneColFiltro(Programma& p, Domande& d, std::string estensione, QWidget* parent = nullptr);

    // The source opened (its lower-case name and real file), nullopt when none.
    const std::optional<FonteFiltro>& Scelta() const { return scelta_; }
    const std::string& Estensione() const { return estensione_; }
    void ApriCorrente();
    void EliminaCorrente();

protected:
    void done(int risultato) override;

private:
    Programma& p_;
    Domande& d_;
    std::string estensione_;
    std::vector<FonteFiltro> fonti_;
    std::optional<FonteFiltro> scelta_;
    GrigliaElenco* griglia_;
    QLineEdit* testo_;
};
