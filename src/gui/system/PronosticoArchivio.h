// The two panels of archive figures of the forecast window: "Frequenza
// Numeri:" (each number) and "Statistiche sul Pronostico:" (the forecast by
// hit count).  They share one place; at most one is shown.
#pragma once

#include <QGroupBox>
#include <QWidget>
#include <array>

#include "core/system/FigureArchivio.h"
#include "gui/app/PannelloFrequenze.h"

class QTableWidget;
struct Programma;

class PronosticoArchivio : public QWidget {
    Q_OBJECT
public:
    PronosticoArchivio(Programma& programma, QWidget* parent);

    // Button 10 "St.A" and button 6 "St.S": show or hide their panel.
    void CommutaFrequenze();
    void CommutaStatistiche();
    // Recomputes "Statistiche sul Pronostico:" when it is shown.
    void AggiornaSeStatistiche();
    // Both panels that are shown, counted again (the working archive changed).
    void AggiornaPannelliMostrati();
    void MostraFrequenzeNumeri();
    void MostraStatistichePronostico();
    bool FrequenzeVisibili() const { return !framFrequenza_->isHidden(); }
    bool StatisticheVisibili() const { return !fram_->isHidden(); }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    bool LeggiArchivio(std::vector<NumeriEstrazione>& estrazioni) const;
    void AggiornaVisibilita();

    Programma& p_;
    PannelloFrequenze* framFrequenza_;
    QTableWidget* msFrequenza_;
    QGroupBox* fram_;
    QTableWidget* msStatistiche_;
};
