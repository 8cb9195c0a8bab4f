// "Impostazione di Ricerca": which draws of the master archive the working
// archive holds (all of them, a range narrowed by month, by the position of
// the draw in its month and by weekday, or a personal archive).  The choices
// live in nebu/Ricerca.txt.  Every caller shows it through ApriRicerca and,
// when it returns, finds the working archive, ConcorsiInGioco and
// RitardiNumeri current (after "OK" or a personal archive opened, every
// archive statistic too).
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "core/archive/SelezioneArchivio.h"

class Domande;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class SceltaDaA;
struct Programma;

class Ricerca : public QDialog {
    Q_OBJECT
public:
    // `archivioModificato`: the master archive has just changed (the archive
    // editor's save), so the working archive is rebuilt from every draw
    // unless the user confirms a selection or opens a personal archive.
    Ricerca(Programma& p, Domande& d, bool archivioModificato, QWidget* proprietario = nullptr);

    // The choices as the controls show them.
    ImpostazioniRicerca Impostazioni() const;
    // The live count of the choices (what "OK" would write).
    int32_t ConteggioVivo() const { return conteggio_; }

protected:
    void done(int risultato) override;

private:
    void CaricaImpostazioni();
    void AggiornaConteggio();
    void AggiornaIntervallo();
    void AbilitaSelezione();
    void Conferma();
    void ApriPersonale();
    void CreaPersonale();
    void ElencaArchivi();

    Programma& p_;
    Domande& domande_;
    bool archivioModificato_;
    bool caricamento_ = true;
    bool chiusa_ = false;  // the closing steps have run
    std::vector<std::string> master_;
    int32_t m_ = 0;
    int32_t conteggio_ = 0;

    std::array<QRadioButton*, 3> opzioni_{};     // OptEsaminare(1..2)
    std::array<QLineEdit*, 2> estremi_{};        // TextColUsc(0..1)
    std::array<QScrollBar*, 2> barre_{};         // Scrol1(0..1)
    SceltaDaA* intervallo_ = nullptr;            // over TextColUsc and Scrol1
    std::array<QCheckBox*, 13> mesi_{};          // CheMese(1..12)
    std::array<QCheckBox*, 15> settimane_{};     // CheSettimane(1..14)
    std::array<QCheckBox*, 8> giorni_{};         // CheGiorno(1..7)
    std::array<QLabel*, 4> estrazioni_{};        // LabelEstrazioni(0..3)
    std::array<QLabel*, 2> date_{};              // Label1(0..1)
    std::array<QGroupBox*, 4> cornici_{};        // range, months, positions, weekdays
    std::array<QPushButton*, 2> seleziona_{};    // CommApri(0..1)
    QComboBox* schede_ = nullptr;                // DataSchede
    QPushButton* crea_ = nullptr;                // Cancella(3)
};

// Shows the search settings modally over `proprietario`; the one way every
// window opens them.
void ApriRicerca(Programma& p, Domande& d, QWidget* proprietario, bool archivioModificato = false);
