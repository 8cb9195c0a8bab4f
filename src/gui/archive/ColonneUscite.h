// "Aggiornamento archivio:": the editor of the master archive.  The newest
// 4,500 draws with 60 measures each, the statistics panel and bar chart of
// the column the user is on (over the selected rows, or all of them), a new
// draw appended at the end, the newest one deleted.  Changed rows are asked
// for at every closing; "Sì" writes the master back and then lets the user
// choose the working archive anew.
#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "core/archive/EditorArchivio.h"
#include "gui/app/ChiusuraFinestre.h"

class Domande;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableView;
class QTableWidget;
class ModelloArchivio;
struct Programma;

class ColonneUscite : public QDialog, public AssensoChiusura {
    Q_OBJECT
public:
    ColonneUscite(Programma& p, Domande& d, QWidget* proprietario = nullptr);
    ~ColonneUscite() override;

    const ArchivioEditor& Archivio() const { return archivio_; }
    bool Modificato() const { return modificato_; }
    // The grid column the statistics panel shows.
    int ColonnaPannello() const { return colonnaPannello_; }

    // Refills the panel and the chart for the panel's column over the selection.
    void AggiornaStatisticheColonna();

protected:
    void done(int risultato) override;
    // "Salvare le modifiche alle colonne vincenti?" for draws added or deleted.
    bool ChiediAssenso() override;
    void keyPressEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void Aggiungi();
    void Elimina();
    void Pubblica();
    // Writes the master back (SalvaArchivio); a failure is told and the rows stay.
    bool SalvaModifiche();
    void VaiAllUltima();
    void RiempiPannello();
    void OrdinaPannello(int colonna);
    void DisegnaIstogramma(const std::array<int32_t, 6>& conteggi, bool visibile);

    Programma& p_;
    Domande& domande_;
    ArchivioEditor archivio_;
    bool modificato_ = false;  // ArchivioModificato
    bool salvato_ = false;     // the master was written: the working archive is chosen after the closing
    bool anomalieMostrate_ = false;
    int colonnaPannello_ = 1;
    bool pannelloFermo_ = false;  // the grid's cell moves leave the panel as it is
    PannelloEditor pannello_;
    std::vector<int> ordine_;  // the panel's rows in their shown order
    int colonnaOrdine_ = -1;
    bool discendente_ = false;

    std::unique_ptr<ModelloArchivio> modello_;
    QTableView* griglia_;            // MSFlexGrid6
    QGroupBox* cornice_;             // Frame1
    QTableWidget* statistiche_;      // MSFlexGrid1
    std::array<QLineEdit*, 3> data_{};    // TextNumUsc(0..2)
    std::array<QLineEdit*, 6> numeri_{};  // TextNumCol(0..5): 0 the winners
    std::array<QLineEdit*, 3> euro_{};    // TextNumEur(1..2)
    QLineEdit* montepremi_;          // TextSei
    std::array<QFrame*, 6> barre_{};      // PictNome(0..5)
    std::array<QLabel*, 13> totali_{};    // LabelTot(0..12)
};

// Shows the archive editor modally over `proprietario`.
void ApriColonneUscite(Programma& p, Domande& d, QWidget* proprietario);
