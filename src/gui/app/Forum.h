// The about box "Informazioni su  QUV-Quintastella".  It also serves as the
// waiting notice while the background picture is built: then it is taller,
// shows "Attendi:" and refuses to close while ParametroComune is 12345.
#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;
struct Programma;

class Forum : public QDialog {
    Q_OBJECT
public:
    Forum(Programma& programma, QWidget* proprietario);

    // The box as the waiting notice: "OK" hidden, "Attendi:" in view.
    void ComeAttesa();

    static constexpr int AltezzaCliente = 212;  // 3180 twips
    static constexpr int AltezzaAttesa = 376;   // the box made 6090 twips high

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    Programma& p_;
    QPushButton* ok_;
    QGroupBox* attesa_;
};
