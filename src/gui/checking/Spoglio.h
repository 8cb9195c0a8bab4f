// The window "Spoglio:": the winning column (five numbers and two
// EuroNumeri) entered by hand, loaded from the last 5,000 draws of the master
// archive or drawn at random from the forecast, and the check of the current
// system (or of every saved system) against it after every change.  The
// winning column outlives the window in Programma::NumeriVincenti and in
// nebu/colonnavincente.txt.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QElapsedTimer>
#include <QVector>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/checking/ColonnaVincente.h"
#include "core/checking/Spoglio.h"
#include "core/conditions/DiagnosiVincente.h"
#include "gui/app/GrigliaFissa.h"

class QuadranteNumeri;
class GraficoSpoglio;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTableView;
class QTableWidget;
struct Programma;

// The results grid MSFVincite over a TabellaVincite: while a check runs it
// has the full 15,002 rows, afterwards only the filled ones.
class ModelloVincite : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelloVincite(TabellaVincite& t, QObject* parent = nullptr) : QAbstractTableModel(parent), t_(t) {}
    int rowCount(const QModelIndex& = {}) const override { return righe_; }
    int columnCount(const QModelIndex& = {}) const override { return ColonneTabella; }
    QVariant data(const QModelIndex& i, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation o, int ruolo) const override;
    // The grid of a check under way (15,002 rows) or cut to the table's rows.
    void Righe(bool inCorso);
    // The rows written since the last call are shown.
    void Aggiorna();

private:
    TabellaVincite& t_;
    int righe_ = 0;
};

// The diagnosis grid MSFlCondizion over the window's diagnosis: a row's
// caption, its value (on red where it fails, else on green) and "1" where the
// row is marked.
class ModelloDiagnosi : public ModelloCelle {
    Q_OBJECT
public:
    explicit ModelloDiagnosi(const Diagnosi& d, QObject* parent = nullptr) : ModelloCelle(parent), d_(d) {}
    int rowCount(const QModelIndex& genitore = {}) const override { return genitore.isValid() ? 0 : righe_; }
    int columnCount(const QModelIndex& genitore = {}) const override { return genitore.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& i, int ruolo) const override;
    // The diagnosis as now written: rows come or go at the end, the others are written again.
    void Aggiorna();

private:
    const Diagnosi& d_;
    int righe_ = 0;
};

class Spoglio : public QDialog {
    Q_OBJECT
public:
    Spoglio(Programma& programma, Domande& domande, QWidget* parent = nullptr);
    ~Spoglio() override;

    // The random winning column's generator (tests seed it).
    std::mt19937& Generatore() { return generatore_; }
    const EuroVincenti& EuroNumeriVincenti() const { return euro_; }
    const TabellaVincite& Tabella() const { return tabella_; }
    const ContatoriSpoglio& Contatori() const { return contatori_; }
    // "Avvio" while a check runs, "Stop", "Esci", or empty.
    const QString& StatoSpoglio() const { return stato_; }
    // Called at each redraw of a check (tests press the stop button there).
    void ImpostaOsservatore(std::function<void()> f) { osservatore_ = std::move(f); }

    // Runs the check of the current system, as the start button does.
    void EseguiSpoglio();

    // How the window opens a condition editor (by window name, with the kind
    // stored first) and refreshes the condition state display; without them
    // a row of the diagnosis opens nothing.
    void ImpostaEditori(std::function<bool(const std::string& finestra, int tipo)> apri,
                        std::function<void()> aggiornaStato) {
        apriEditore_ = std::move(apri);
        aggiornaStato_ = std::move(aggiornaStato);
    }
    // The diagnosis grid as last written.
    const Diagnosi& DiagnosiCorrente() const { return diagnosi_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Comando(int indice);
    void Archivio(int indice);
    void SpoglioSistemi();
    bool Ridisegna(bool forza = false);
    void Inizio();
    void Fine(const EsitoSpoglio& esito);
    int AdattaColonne();
    void AdattaLarghezza();
    void MostraColonnaVincente();
    void MostraDataColonna();
    void ColoraEuro();
    void SegnaNumero(int riga, int colonna, ModoSegno modo);
    void TastoNumeri(int carattere);
    void CommutaEuro(int colonna);
    void Ordina(int colonna);
    void MostraGrafico(bool grafico);
    void RichiestaChiusura();
    // The diagnosis of the winning column: the grid shown or hidden, the run
    // that fills it, a row's editor and the two debug prints.
    void MostraDiagnosi();
    void MostraComandiDiagnosi(bool mostra);
    void VerificaCondizioniVincente();
    void ApriEditoreRiga(int pulsante);
    void StampaDebug(bool soloErrori);

    Programma& p_;
    Domande& domande_;
    EuroVincenti euro_{};
    TabellaVincite tabella_;
    ContatoriSpoglio contatori_;
    QString stato_;
    std::vector<std::string> archivio_;
    int posizione_ = 0;
    int estratti_ = 5;  // EstrattiDalPronostico
    bool debugPossibile_ = false;
    bool avviato_ = false;
    bool inCorso_ = false;  // a check is under way (also after its stop)
    std::array<int, ColonneTabella> ordine_{};
    std::mt19937 generatore_;
    QElapsedTimer ultimoDisegno_;
    std::function<void()> osservatore_;

    QVector<QPushButton*> vai_;
    QVector<QPushButton*> commArc_;
    QuadranteNumeri* numeri_;
    QTableWidget* euroGriglia_;
    QCheckBox* check1_;
    QLabel* label3_;
    QScrollBar* scroll_;
    QGroupBox* frame1_;
    QLabel* labArch_;
    QLabel* labIncompleto_;
    ModelloVincite* modello_;
    QTableView* vincite_;
    GraficoSpoglio* grafico_;
    ModelloDiagnosi* modelloDiagnosi_ = nullptr;
    QTableView* diagnosiGriglia_ = nullptr;
    QVector<QPushButton*> stampaDebug_;
    QLabel* labDiagnosi_;
    Diagnosi diagnosi_;
    bool soloErrori_ = false;
    std::function<bool(const std::string&, int)> apriEditore_;
    std::function<void()> aggiornaStato_;
};
