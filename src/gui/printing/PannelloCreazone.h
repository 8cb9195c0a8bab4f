// The calibration editor "Taratura Stampa:" (PannelloCreazone): the shape of
// one panel of the slip (which cells of a 16 x 16 grid carry the numbers, in
// which order), how the panels stand on the slip, and where the marks fall
// on the sheet, with a picture of the marks, a test slip to preview or print,
// and the three calibration files of NomeTaratura.
#pragma once

#include <QDialog>
#include <QWidget>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/app/Impostazioni.h"
#include "core/printing/EditorTaratura.h"
#include "core/printing/FileTaratura.h"
#include "gui/app/ChiusuraFinestre.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QTableWidget;
struct Programma;

// The picture of the marks (Picture1): positions and sizes in twips of the
// picture, one to one with the calibration's values.
class AnteprimaMarche : public QWidget {
public:
    explicit AnteprimaMarche(QWidget* parent);
    void Imposta(std::vector<MarcaAnteprima> marche, QPoint etichetta);
    int Mostrate() const { return static_cast<int>(marche_.size()); }
    const std::vector<MarcaAnteprima>& Marche() const { return marche_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<MarcaAnteprima> marche_;
    QPoint etichetta_;
};

class PannelloCreazone : public QDialog, public AssensoChiusura {
    Q_OBJECT
public:
    PannelloCreazone(Programma& p, Domande& domande, QWidget* parent = nullptr);

    const ValoriTaratura& Valori() const { return v_; }
    int32_t Consumo() const { return consumo_; }
    bool Modificata() const { return modificata_; }
    AnteprimaMarche* Anteprima() const { return picture1_; }

    // Every closing ("OK", "Annulla", Escape, the close box) asks "Salvare la
    // Taratura?" when the calibration changed; "Annulla" keeps the window.
    void done(int r) override;

protected:
    // "Salvare la Taratura?" for a changed calibration.
    bool ChiediAssenso() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Costruisci();
    void Carica();
    void MostraValoriTaratura();
    void MostraValori();  // shows the values as they stand
    void ColoraCaselle();
    void NumeraCaselle();
    void InvertiCasella(int riga, int colonna);
    void CalcolaFormaPannello();
    GrigliaCaselle GrigliaMostrata() const;
    void AggiornaAnteprima();
    bool Salva();
    void Freccia(int croce, int direzione);
    void ProvaStampa(bool stampa);
    void CambiaPagina();
    void Modifica() { modificata_ = true; }

    Programma& p_;
    Domande& domande_;
    std::string nome_;
    ValoriTaratura v_;
    int32_t consumo_ = 0;
    OpzioniStampaSchedine opzioni_;  // written back as read, but the ink
    FormaTaratura forma_;            // the cell states, count, orientation and direction
    bool modificata_ = false;
    bool caricamento_ = false;
    // The program-wide panel values and shape as they stood at the last save
    // (or at opening): a close without saving puts them back.
    PannelliTaratura salvati_{};

    QTableWidget* griglia_ = nullptr;
    QRadioButton* optPannelli_[13] = {};
    QRadioButton* optRighe_[9] = {};
    QRadioButton* optVerOri_[2] = {};
    QRadioButton* optScrittaN_[2] = {};
    QComboBox* combNumeri_ = nullptr;
    QLabel* label2_ = nullptr;
    QGroupBox* fram_[4] = {};
    QGroupBox* frame2_ = nullptr;
    QGroupBox* framnfor_ = nullptr;  // the grid's page, which the set-up page replaces
    QLabel* labFinestre_[9] = {};
    QSlider* slider_[5] = {};
    AnteprimaMarche* picture1_ = nullptr;
    QPushButton* commOkAnn_[7] = {};
};
