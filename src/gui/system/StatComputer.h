// The statistical forecast "Pronostico statistico:": a random forecast, or
// one chosen by the frequency of the numbers in the working archive.  Its
// changes are immediate (there is no "Annulla"); with the immediate
// calculation on, each change develops the system again at once and the run
// draws its progress in this window.
#pragma once

#include <QDialog>
#include <QVector>
#include <functional>
#include <random>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class Domande;
struct DisegnoAvanzamento;
struct Programma;

class StatComputer : public QDialog {
    Q_OBJECT
public:
    StatComputer(Programma& programma, Domande& domande, QWidget* parent = nullptr);

    // One development of the recount; without it a change is not developed.
    void ImpostaSviluppo(std::function<void()> sviluppa) { sviluppa_ = std::move(sviluppa); }
    // The archive search settings (picture button); without it the button is disabled.
    void ImpostaRicerca(std::function<void()> ricerca);
    // The generator of the random draws, 1..50 (tests give their own).
    void ImpostaEstrattore(std::function<int()> estrai) { estrai_ = std::move(estrai); }

    // A progress step of the recount: the bar and the columns so far.
    void DisegnaAvanzamento(const DisegnoAvanzamento& d);

signals:
    // The forecast changed: the forecast window repaints its grid and counters.
    void PronosticoScritto();

protected:
    void reject() override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Comando(int indice);
    void InserisciPerFrequenza();
    void Scritto();
    void RicalcolaSeRichiesto();
    void CicloRicalcolo();
    void SliderCambiato();
    void NumeroDigitato(const QString& testo);

    Programma& p_;
    Domande& domande_;  // the recount's refusal
    std::function<void()> sviluppa_;
    std::function<void()> ricerca_;
    std::function<int()> estrai_;
    std::mt19937 generatore_;
    int richiesti_ = 0;  // the size typed for the random forecast, 0..50
    bool ricalcoloInAttesa_ = false;
    bool cursorePosto_ = false;

    QLineEdit* texNumComp_;
    QPushButton* ricercaPulsante_;
    QVector<QSlider*> slider_;
    QVector<QLabel*> labelPro_;
    QPushButton* commPron_;
    QGroupBox* framSviluppo_;
    QProgressBar* pictCalcolo_;
    QLabel* labSegno_;
};
