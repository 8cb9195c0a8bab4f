// The statistics panel of every value-grid editor: the frame "Statistiche
// sulle colonne in archivio:" (Frame1) with its grid MSFlexGrid3 (one row per
// value: the system's distribution, the value and its archive figures; a
// QTableView over the one statistics model, the headings its header), and
// the frame "Per Statistiche:" (Frame4) with the buttons that change the
// archive selection (ComandiF_4) and export the grid (ComandiF_0 workbook,
// ComandiF_2 text file, ComandiF_3 printed report).  The editor places both
// frames and says when to recompute; what a row holds comes from its
// DescrizioneStatistica (core/conditions/StatisticheValori.h).  A panel
// whose description has delay labels (EtichetteUltima) also has the newest
// draw of its window (Frame2 with Label1), its delay labels (Frame5 with
// LabelS_0..), the notice Label4 and the wait button ComAttesa, in a block
// (Ultima()) for the editor to place.
#pragma once

#include <QGroupBox>
#include <QString>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/conditions/StatisticheValori.h"

class QLabel;
class QPushButton;
class QTableView;
class ModelloStatistiche;
class FinestraPrincipale;
struct Programma;

class PannelloStatistiche : public QGroupBox {
    Q_OBJECT
public:
    PannelloStatistiche(FinestraPrincipale& finestra, const DescrizioneStatistica& d, QWidget* parent);

    // Frame4 "Per Statistiche:", for the editor to place.
    QGroupBox* Comandi() const { return comandi_; }
    QTableView* Griglia() const { return griglia_; }
    // The block of the newest draw and its delays (nullptr without delay labels).
    QWidget* Ultima() const { return ultima_; }
    // The text shown at (riga, colonna); row 0 the headings.
    QString Testo(int riga, int colonna) const;

    // The archive columns of kind `genere` (CalcolaStatisticheValori) and
    // the newest draw's block; an archive that can't be read leaves the grid
    // as it was.
    void Calcola(int genere);
    // The "Distr.Sistema" column of kind `genere`.
    void MostraDistribuzione(int genere);
    // Sorts by a column as a click on its heading does: descending the first
    // time, then ascending and descending in turn.
    void Ordina(int colonna);

    // The texts of the grid in its current order, row 0 the headings.
    std::vector<std::vector<std::string>> Testi() const;

    // The archive selection window; ComandiF_4 stays disabled without it.
    void ImpostaRicerca(std::function<void()> ricerca);
    // "Esporta in Pronostico" (ComandiF_1): shown only for the editors that
    // export the 50 numbers' frequency table into the forecast.
    void ImpostaEsportaPronostico(std::function<void()> esporta);
    // Called after the archive selection closed (the editor recomputes).
    std::function<void()> DopoRicerca;

private:
    struct Riga {
        std::array<QString, NumColonneStatistica> Testi;
        int Classe = 0;
    };
    void Ridisegna();
    void RipristinaOrdine();
    void CreaUltima(QWidget* parent);
    void MostraUltima();

    FinestraPrincipale& f_;
    Programma& p_;
    const DescrizioneStatistica& d_;
    QTableView* griglia_;
    ModelloStatistiche* modello_;
    QGroupBox* comandi_;
    QWidget* ultima_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label4_ = nullptr;
    QPushButton* attesa_ = nullptr;
    std::vector<QLabel*> ritardi_;  // LabelS_0..
    std::array<QPushButton*, 5> pulsanti_{};  // ComandiF_0..4
    std::function<void()> esporta_;
    std::function<void()> ricerca_;
    std::vector<Riga> righe_;   // in value order
    std::vector<int> ordine_;   // the row shown at each place
    int verso_ = 0;             // last sort: 4 descending, 3 ascending (0 none yet)
};
