// The import windows of a column list, over a target (BersaglioImport): the
// list they write with its rules (ElencoDestinazione) and the editor of the
// states every written row takes.  The filter-column editor passes its list
// with the points/consecutive panel (BersaglioFiltro); an AND/OR frame passes
// its frame with its presence row.
//  - "Importazione colonne vincenti:" (ColFilUscite): the draws Da..A of the
//    working archive appended, or ("Modifica Punteggi") the states of the
//    rows Da..A rewritten, their numbers kept.
//  - "Importa Sistemi:" (ColFilUsciteSistem): the lines Da..A of a saved
//    system's column file appended, or (text mode) the rows a text import has
//    just appended given their states.
// Every row written takes the same chosen states.  The windows write only the
// target's list; its editor then takes it as edited.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/conditions/ImportaColonneFiltro.h"
#include "core/conditions/QuadriAndOr.h"

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class Domande;
class SceltaDaA;
struct IntervalloDaA;
struct Programma;

struct BersaglioImport {
    ElencoDestinazione& Elenco;
    // Builds the editor of the chosen states inside the window, returning its layout.
    std::function<QLayout*(QWidget* finestra)> EditorStati;
};
// The filter-column list with the shared points/consecutive panel over d.Stati.
BersaglioImport BersaglioFiltro(DestinazioneFiltro& d);
// A frame's list with its presence row "Presenze" over d.Stati (every key toggles).
BersaglioImport BersaglioQuadro(DestinazioneQuadro& d);

// The frame of both import windows: the range "Da:" / "A:" (the one range
// chooser) with its "Valori  inseribili" frame, the states editor of the
// target, "OK" and " Annulla", and the position shared by the list tools.
class FinestraImportazione : public QDialog {
    Q_OBJECT
public:
    // An import: the filled rows after it, 0 when none was written.
    int Piene() const { return piene_; }
    // Points change and text mode: whether rows took the states.
    bool Modificate() const { return modificate_; }
    // The largest Da and A offered.
    int Massimo() const { return massimo_; }

protected:
    FinestraImportazione(Programma& p, Domande& d, BersaglioImport bersaglio, const QString& titolo,
                         const QString& cornice, QWidget* parent);
    // The largest Da and A (the label "Max." shows it, with a leading blank when asked).
    void ImpostaMassimo(int massimo, bool conSpazio);
    // Text mode: no range to choose.
    void NascondiIntervallo();
    QHBoxLayout* RigaPulsanti() const { return pulsanti_; }
    QGroupBox* valori_ = nullptr;  // "Valori  inseribili"
    // "OK" after the presence check: the window's writer; false keeps it open.
    virtual bool Esegui(const IntervalloDaA& i) = 0;
    void done(int r) override;

    Programma& p_;
    Domande& d_;
    BersaglioImport b_;
    int massimo_ = 0;
    int piene_ = 0;
    bool modificate_ = false;

private:
    void Conferma();
    SceltaDaA* intervallo_ = nullptr;
    QGroupBox* cornice_ = nullptr;
    QLabel* max_ = nullptr;
    QHBoxLayout* pulsanti_ = nullptr;
};

class ColFilUscite : public FinestraImportazione {
    Q_OBJECT
public:
    enum class Modo { Importa, CambiaPunteggio };
    // `colonne`: the list's number of rows (points-change mode);
    // `ricerca`: the archive's search settings (import mode), may be empty.
    ColFilUscite(Programma& p, Domande& d, BersaglioImport bersaglio, Modo modo, int colonne,
                 std::function<void()> ricerca, QWidget* parent = nullptr);

protected:
    bool Esegui(const IntervalloDaA& i) override;

private:
    void PreparaIntervallo();

    Modo modo_;
    int colonne_;
    std::function<void()> ricerca_;
    std::vector<std::array<uint8_t, 5>> estrazioni_;
};

class ColFilUsciteSistem : public FinestraImportazione {
    Q_OBJECT
public:
    // System mode: the lines of the column file `file` (the system `nome`).
    ColFilUsciteSistem(Programma& p, Domande& d, BersaglioImport bersaglio, const std::filesystem::path& file,
                       const std::string& nome, QWidget* parent = nullptr);
    // Text mode: the rows after `primaDelTesto` (the filled rows before the
    // text import) up to the last filled one take the chosen states.
    ColFilUsciteSistem(Programma& p, Domande& d, BersaglioImport bersaglio, int primaDelTesto,
                       QWidget* parent = nullptr);

protected:
    bool Esegui(const IntervalloDaA& i) override;

private:
    bool testo_;
    std::filesystem::path file_;
    std::string nome_;
    int primaDelTesto_ = 0;
};
