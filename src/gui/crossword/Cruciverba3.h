// "Sviluppo Cruciverba:": the development of the schema into the current
// system, with its bar and its stop button; it starts as soon as it shows
// and closes when it ends (accepted when the schema was developed).
#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QPushButton;
class Domande;
struct Programma;

class Cruciverba3 : public QDialog {
    Q_OBJECT
public:
    Cruciverba3(Programma& p, Domande& d, QWidget* parent = nullptr);
    // Runs the development (the window's first showing calls it, unless
    // SenzaAvvio was called: a picture of the window before its run).
    void Esegui();
    void SenzaAvvio() { avviato_ = true; }

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    Programma& p_;
    Domande& d_;
    QProgressBar* barra_;
    QLabel* testo_;
    QPushButton* stop_;
    QElapsedTimer disegno_;
    bool avviato_ = false;
    bool inCorso_ = false;
    bool fermato_ = false;
};
