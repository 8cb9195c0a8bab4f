// "Colonne sul video:": the columns of the current system or of a saved
// column system in a grid (at most 100,000), edited through the number
// panel, saved into the current system, into the viewed system or under a
// new name, checked on screen against five marked numbers, charted (win
// chart, distribution of the numbers) and tabulated (guaranteed wins).
//
// The columns live in a ColonneVideo (core); the grid is a view of them.
// Long work (a load, the analyses) runs on the window thread and redraws
// and answers "Stop" at most every 30 ms; a close asked meanwhile stops the
// work first and is carried out when the work has returned.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QElapsedTimer>
#include <QVector>
#include <array>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/analysis/AnalisiColonne.h"
#include "core/app/Avvisi.h"
#include "core/viewer/ColonneVideo.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/app/GrigliaFissa.h"

class GraficoVideo;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
struct Programma;

// The column grid MSFlexGrid1: the row number and the row text of each
// column; an empty viewer shows one blank row.
class ModelloColonneVideo : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelloColonneVideo(const ColonneVideo& v, QObject* parent = nullptr)
        : QAbstractTableModel(parent), v_(v) {}
    int rowCount(const QModelIndex& = {}) const override { return std::max(1, v_.Numero()); }
    int columnCount(const QModelIndex& = {}) const override { return 2; }
    QVariant data(const QModelIndex& i, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation o, int ruolo) const override;
    void Ricarica() {
        beginResetModel();
        endResetModel();
    }

private:
    const ColonneVideo& v_;
};

// The table of guaranteed wins MSFlexGrid2: the rows core writes for each
// block (three, four, five numbers drawn), a cyan row before the blocks of four
// and five.
class ModelloVinciteGarantite : public ModelloCelle {
    Q_OBJECT
public:
    using ModelloCelle::ModelloCelle;
    int rowCount(const QModelIndex& genitore = {}) const override {
        return genitore.isValid() ? 0 : static_cast<int>(righe_.size());
    }
    int columnCount(const QModelIndex& genitore = {}) const override { return genitore.isValid() ? 0 : 7; }
    QVariant data(const QModelIndex& i, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation o, int ruolo) const override;
    void Svuota();
    // A block's rows, after a separator row when `separato`.
    void AggiungiBlocco(const VinciteGarantite& v, bool separato);

private:
    // The texts of each row; none for a separator row.
    std::vector<std::optional<std::array<std::string, 7>>> righe_;
};

class ColonneSulVideo : public QDialog, public AssensoChiusura {
    Q_OBJECT
public:
    ColonneSulVideo(Programma& programma, Domande& domande, QWidget* parent = nullptr);
    ~ColonneSulVideo() override;

    // Called after the columns replaced the current system's (the hook-up
    // redraws the forecast window's counters and the status bar).
    std::function<void()> SistemaSostituito;

    const ColonneVideo& Colonne() const { return v_; }
    std::mt19937& Generatore() { return generatore_; }
    // Analyses computed so far (a kept result shown again is not one).
    int Calcoli() const { return calcoli_; }
    // Called at each redraw of a long run (tests press "Stop" there).
    void ImpostaOsservatore(std::function<void()> f) { osservatore_ = std::move(f); }
    // A load or an analysis runs.
    bool Occupata() const override { return occupato_; }

protected:
    // The save question of changed columns (ChiediSalvataggioColonne), at
    // the exit as at the window's own closing.
    bool ChiediAssenso() override { return ChiediSalvataggioColonne(); }
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The chart's place: it keeps its size under the number panel and above
    // the frame of the fixed numbers, rising and then shrinking in a low window.
    void DisponiGrafico();
    enum class Analisi { Nessuna, Grafico, Torta, Spoglio, Vincite };

    void Comando(int indice);
    void Pron(int indice);
    // Loads `nome` (the current system when it is NomeSistema).
    void Carica(const std::string& nome);
    void AbilitaComandi();
    void DisabilitaComandi();
    bool Corrente() const;
    void AggiornaTitoli();
    void AggiornaCapogiochi();
    void AggiornaIntervallo();
    // The selected rows (0-based): every row when one row alone is selected.
    std::pair<int32_t, int32_t> Selezione() const;
    // Copies the selection for the analyses; false when it is the one
    // already analysed (the kept results still hold).
    void CopiaSelezione();
    void AzzeraVisualizzazione();
    void CambiaModo(Analisi a);
    bool Pausa();  // redraw at most every 30 ms; false once stopped

    void Modifica(bool inserisci);
    void ApplicaPannello(bool applica);
    void SegnaNumero(int n, int azione);
    void ColoraPannello();
    void Elimina();
    // The start of a long analysis: commands off, busy; returns the fixed
    // numbers the outcomes must hold.
    std::vector<int> AvviaCalcolo();
    void CalcolaGrafico();
    void Distribuzione();
    void SpoglioVideo();
    void CalcolaVincite();
    void EstraiVincenti();
    void Evidenzia();

    // Asks to save changed columns; false when the caller must stop (the user
    // chose "Annulla", or the save failed).
    bool ChiediSalvataggioColonne();
    bool SalvaColonneVideo();
    void SalvaColNome();
    // Closing by "Chiudi", Esc or the close box: the window's frame closes
    // (ChiudiFinestra), asking PuoChiudere through the close event.
    void Chiudi();
    // False while a load or an analysis runs (it stops, then closes the
    // window) or when the save question was answered "Annulla".
    bool PuoChiudere();

    Programma& p_;
    Domande& d_;
    ColonneVideo v_;
    ModelloColonneVideo* modello_;
    std::mt19937 generatore_;
    std::function<void()> osservatore_;

    // Selection state of the analyses.
    std::vector<Colonna5> selezionate_;
    std::array<int32_t, 51> contaSelezione_{};
    std::array<int32_t, 51> statiVideo_{};
    std::pair<int32_t, int32_t> ultimaCopia_{-1, -1};
    bool graficoFatto_ = false, tortaFatta_ = false, vinciteFatte_ = false;
    std::array<double, 6> quoteGrafico_{};
    std::array<QString, 6> etichetteGrafico_{};
    std::array<int32_t, 51> distribuzione_{};

    Analisi modo_ = Analisi::Nessuna;
    bool spoglio_ = false;        // the check mode (the panel marks NumeriVincenti)
    int modifica_ = 0;            // 1 modify, 2 insert: the panel edit under way
    std::array<int32_t, 51> segnati_{};
    bool occupato_ = false;       // a load or an analysis runs
    bool stop_ = false;           // "Stop", Esc or a close asked it to end
    bool chiusuraRichiesta_ = false;
    bool attivato_ = false;
    bool chiusa_ = false;
    int calcoli_ = 0;
    QElapsedTimer ultimoDisegno_;

    QTableView* griglia_;
    // How far the commands and panels stand right of their places, for the
    // wider row numbers column of the grid beside them.
    int sposta_ = 0;
    QTableWidget* pannello_;
    QGroupBox* framCV_;
    QGroupBox* frame1_;
    QGroupBox* frame2_;
    QGroupBox* frame3_;
    QGroupBox* frame4_;
    ModelloVinciteGarantite* modelloVincite_;
    QTableView* vincite_;
    QCheckBox* check1_;
    QLabel* label1_[2];
    QLineEdit* intervallo_[2];
    GraficoVideo* grafico_;
    QVector<QPushButton*> tasti_;
    std::array<QPushButton*, 7> pron_{};
};
