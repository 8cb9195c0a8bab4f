// The statistics panels of the highlighted column of a list editor (the
// filter columns, an AND/OR frame): "Statistiche sulla colonna evidenziata:"
// with its grid by value (MSFLStatistiche) and its table by year
// (MSFlexGrid2), the distribution over the developed system "Sistema:"
// (MSFLStatistiche2) and the numbers' frequencies "Frequenza Numeri:".  The
// figures are the one archive pass of a filter column's measure; the window
// places the panels and decides when to recompute them.
#pragma once

#include <QObject>
#include <array>
#include <cstdint>

class QGroupBox;
class QTableWidget;
class QWidget;
class PannelloFrequenze;
struct Programma;

class PannelliColonna : public QObject {
    Q_OBJECT
public:
    // `nomeStatistiche`: the objectName of the statistics frame.
    PannelliColonna(Programma& p, QWidget* finestra, const char* nomeStatistiche);

    QGroupBox* Statistiche() const { return fram_; }
    QGroupBox* Sistema() const { return frame1_; }
    PannelloFrequenze* Frequenze() const { return frequenze_; }
    QTableWidget* Valori() const { return valori_; }
    QTableWidget* Anni() const { return anni_; }
    QTableWidget* Distribuzione() const { return distribuzione_; }
    // The width of "Statistiche sulla colonna evidenziata:" that shows
    // either table whole.
    int LarghezzaStatistiche() const;

    // Both tables of the column `numeri` by its measure `lato` (0 the hits,
    // 1 the consecutive hits); `perValore` shows the table by value, else by
    // year.  The year table keeps its current row, or its last when it has
    // fewer rows now.
    void CalcolaStatistiche(uint64_t numeri, int lato, bool perValore);
    void CalcolaDistribuzione(uint64_t numeri, int lato);
    // Sorts the year table by a column ("Media" stays last).
    void OrdinaAnni(int colonna);
    void Nascondi();
    bool StatisticheVisibili() const;
    bool SistemaVisibile() const;
    bool FrequenzeVisibili() const;

private:
    Programma& p_;
    std::array<uint8_t, 7> ordinamento_{};
    PannelloFrequenze* frequenze_ = nullptr;
    QGroupBox* fram_ = nullptr;
    QTableWidget* valori_ = nullptr;
    QTableWidget* anni_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QTableWidget* distribuzione_ = nullptr;
};
