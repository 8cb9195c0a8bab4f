// "Cadenze:": puts whole groups of numbers of the traditional number lore in
// play in the forecast, one drop-down list per family.  A child window of the
// main window, opened by the forecast window's "Cadenze" button, so the user
// can pick several groups and watch them appear in the forecast.
#pragma once

#include <QWidget>
#include <functional>

class QComboBox;
struct Programma;

class Cadenze : public QWidget {
    Q_OBJECT
public:
    // `pronosticoCambiato` redraws the forecast grid after a group was applied.
    Cadenze(Programma& p, std::function<void()> pronosticoCambiato, QWidget* parent = nullptr);

    // The fixed items of list i (0..22).
    static QStringList Voci(int lista);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void Applica(const QString& voce);

    Programma& p_;
    std::function<void()> pronosticoCambiato_;
    bool inPreparazione_ = true;
};
