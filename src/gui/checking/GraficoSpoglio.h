// The bar chart of the spoglio window: one bar and one count label for each
// of the 16 outcome categories, over a grid of ten steps of 10 percent.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "core/checking/Spoglio.h"

class GraficoSpoglio : public QWidget {
    Q_OBJECT
public:
    explicit GraficoSpoglio(QWidget* parent = nullptr);
    // Every bar at its start height, every label "0".
    void Azzera();
    // The bars of the categories reached so far: 0..6 in proportion when
    // `proporzionali`, 7..15 at their fixed heights; the labels show the bets.
    void Mostra(const ContatoriSpoglio& c, bool proporzionali);
    // The share of the full height drawn for a category (tests).
    double Quota(int categoria) const { return quote_[static_cast<size_t>(categoria)]; }
    QString Etichetta(int categoria) const { return etichette_[static_cast<size_t>(categoria)]; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::array<double, NumCategorie> quote_{};
    std::array<QString, NumCategorie> etichette_{};
};
