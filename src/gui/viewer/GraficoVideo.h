// The chart of the column viewer: six bars of the points 0..5 with their
// labels over a scale of ten steps (the win chart and the on-screen check),
// or fifty thin bars of the numbers 1..50 above a ruler (the distribution).
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

class GraficoVideo : public QWidget {
    Q_OBJECT
public:
    enum class Modo { Nessuno, Punti, Numeri };
    explicit GraficoVideo(QWidget* parent = nullptr);

    // Clears the bars and shows the chart of `modo` with its title.
    void Prepara(Modo modo, const QString& titolo);
    Modo ModoAttuale() const { return modo_; }
    // Bar k (0..5) at `quota` (0..1 of the full height) with its label.
    void ImpostaBarra(int k, double quota, const QString& etichetta);
    // Bar of number n (1..50) and the count its tool tip shows; a negative
    // share hides it.
    void ImpostaNumero(int n, double quota, int32_t conteggio = 0);
    double Quota(int k) const { return quote_[static_cast<size_t>(k)]; }
    QString Etichetta(int k) const { return etichette_[static_cast<size_t>(k)]; }
    double QuotaNumero(int n) const { return numeri_[static_cast<size_t>(n)]; }

    // The tool tip of the bar at `x` (" count "), empty off the bars.
    QString SuggerimentoA(int x) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    void DisegnaPunti(class QPainter& g);
    void DisegnaNumeri(class QPainter& g);
    Modo modo_ = Modo::Nessuno;
    QString titolo_;
    std::array<double, 6> quote_{};
    std::array<QString, 6> etichette_{};
    std::array<double, 51> numeri_{};
    std::array<int32_t, 51> conteggi_{};
    // Horizontal geometry of the bars of the numbers, as drawn.
    int SinistraNumeri() const;
    double PassoNumeri() const;
};
