// The window "Confronta Sistema Archivio:": the developed system against
// every draw of the working archive, with the running totals per points
// class, the listing of the draws a column held numbers of, the totals per
// year and the figures of each class.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QVector>
#include <functional>

#include "core/app/Avvisi.h"
#include "core/checking/ConfrontoArchivio.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
struct Programma;

class Confrontiamo : public QDialog {
    Q_OBJECT
public:
    Confrontiamo(Programma& programma, Domande& domande, QWidget* parent = nullptr);

    // The archive search settings (esci(2)); without it the button is disabled.
    void ImpostaRicerca(std::function<void()> ricerca);
    // Called at each redraw of a run (tests press the cancel button there).
    void ImpostaOsservatore(std::function<void()> f) { osservatore_ = std::move(f); }
    bool InCorso() const { return stato_ == 1; }
    const RisultatoConfronto& Risultato() const { return risultato_; }

    // The run sequence of the start button.
    void Avvia();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    bool Ridisegna(bool forza = false);
    void MostraStatistiche();
    void DisponiElenchi();
    void Chiudi();

    Programma& p_;
    Domande& domande_;
    std::function<void()> ricerca_;
    std::function<void()> osservatore_;
    RisultatoConfronto risultato_;
    int stato_ = 0;  // StatoConfronto: 1 while a run goes, 0 idle
    bool sequenza_ = false;  // a run sequence is under way (also after its cancel)
    bool avvioFatto_ = false;
    size_t elencoMostrato_ = 0;
    std::array<size_t, 6> campiMostrati_{};  // the widths of the rows shown
    int testoElenco_ = 0;  // the widest text of the listing, in pixels
    QElapsedTimer ultimoDisegno_;

    QVector<QPushButton*> esci_;
    QVector<QLabel*> labConfronto_;
    QGroupBox* frame2_;
    QGroupBox* frame3_;
    QLabel* labelCarica_;
    QProgressBar* pictCalcolo_;
    QTableWidget* statistiche_;
    QTableWidget* elenco_;
    QTableWidget* anni_;
    QPushButton* pannelloLista_;
};
