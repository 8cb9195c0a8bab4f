// "Spoglio Cruciverba:": the check of the schema's developed line systems
// against a winning column marked or drawn here (the marks are the program's
// winning column, shared with the system check) and a winning pair of
// EuroNumeri.  The run goes a slice at a time on a timer, paced by the
// slider "Rallenta Spoglio:", so stop, close and the sliders answer at once.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <array>
#include <memory>
#include <random>

#include "core/checking/ColonnaVincente.h"
#include "core/crossword/SpoglioCruciverba.h"

class QuadranteNumeri;
class QLabel;
class QPushButton;
class QScrollBar;
class QTableWidget;
class Domande;
struct Programma;

class CruciverbaSpoglio : public QDialog {
    Q_OBJECT
public:
    CruciverbaSpoglio(Programma& p, Domande& d, QWidget* parent = nullptr);
    ~CruciverbaSpoglio() override;

    // "Avvio" while a check runs, else empty.
    const QString& StatoSpoglio() const { return stato_; }
    const SpoglioCruciverba* Corrente() const { return spoglio_.get(); }
    std::mt19937& Generatore() { return generatore_; }
    // The commands of SpoglioVai(i): 0 clear, 1 start, 2 stop, 3 close, 8 random column and start.
    void Comando(int indice);
    // Marks a number of the grid of winning marks (toggle).
    void SegnaNumero(int numero);
    void CommutaEuro(int euro);

protected:
    void changeEvent(QEvent* e) override;
    void reject() override;

private:
    void Passo();
    void Fine();
    void AzzeraRisultati();
    void ColoraNumeri();
    void ColoraSchema();
    void MostraSchema();
    void MostraTotali();
    void MostraRighe();
    void Evidenzia(int riga);

    Programma& p_;
    Domande& d_;
    EuroVincenti euro_{};
    QString stato_;
    std::unique_ptr<SpoglioCruciverba> spoglio_;
    QTimer timer_;
    QElapsedTimer tempo_;
    double pausa_ = 0;
    int estratti_ = 5;
    bool rifiutato_ = false;
    std::mt19937 generatore_;
    QTableWidget* euroGriglia_;
    QuadranteNumeri* numeri_;
    QTableWidget* totali_;
    QTableWidget* schema_;
    QTableWidget* risultati_;
    QLabel* testoLinea_;
    QLabel* pausaTesto_;
    QLabel* estrattiTesto_;
    QScrollBar* pausaBarra_;
    QScrollBar* estrattiBarra_;
    std::array<QPushButton*, 9> vai_{};
    size_t righeMostrate_ = 0;
};
