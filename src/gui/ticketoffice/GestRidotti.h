// The window "Ridotti Immediati:" (GestRidotti): the ready-made designs of
// the catalogue that fit the window's own forecast, with their cost and win
// statistics; a design is adopted as the current system, printed on bet
// slips with its coupon text and played record, or shown in the listing
// and the analysis windows over a temporary system that gives the user's
// system back whole afterwards.
#pragma once

#include <QDialog>
#include <QTableWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ticketoffice/RidottiImmediati.h"

class Domande;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
struct Programma;

// The forecast grid: a release remembers its button and edits the number
// under the mouse; a key edits the current number and moves on.
class GrigliaPronosticoRidotto : public QTableWidget {
    Q_OBJECT
public:
    using QTableWidget::QTableWidget;
signals:
    void Modifica(int numero, int modo);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

class GestRidotti : public QDialog {
    Q_OBJECT
public:
    GestRidotti(Programma& p, Domande& d, QWidget* genitore = nullptr);
    void done(int r) override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Costruisci();
    void ColoraNumero(int n);
    void AggiornaPronosticoRidotti();
    void CompilaListaRidotti();
    void Selezione();
    void MostraCostoRidotto();
    void MostraStatisticheRidotto();
    void EvidenziaRigaStatistiche(int riga);
    void Ordina(int colonna);
    void PronosticoCasualeComando();
    void Cancella();
    void ApriComando(int indice);
    void Adatta();
    void Stampa();
    void Analizza(int indice);
    // The preparation of every command: compatibility, lookup, conversion.
    // False when the command must end (its message has been shown).
    bool Prepara(bool leggiCifre);
    std::string TestoLista(int colonna) const;

    Programma& p_;
    Domande& d_;
    PronosticoRidotto pronostico_{};
    std::vector<std::string> nomi_;
    CelleElencoRidotti celle_;
    std::vector<int> righe_;  // the name index of each list row
    bool aggiornamento_ = false;
    bool disponibili_ = false;
    std::array<int, 6> ordine_{};
    int numeriCasuali_ = 0;
    int inGioco_ = 0, fisse_ = 0;
    std::vector<std::array<uint8_t, 5>> colonne_;  // the prepared design
    ImpostazioneRidotto impostazione_;

    QGroupBox* frame_[6] = {};
    GrigliaPronosticoRidotto* griglia_ = nullptr;
    QTableWidget* elenco_ = nullptr;
    QTableWidget* statistiche_ = nullptr;
    QLineEdit* texNumComp_ = nullptr;
    QPushButton* commApri_[3] = {};
    QPushButton* comTabulato_[6] = {};
    QLabel* labPrezzo_ = nullptr;
    QLabel* labNumCol_ = nullptr;
    QLabel* quotes_ = nullptr;
    QLabel* labNome_ = nullptr;
    QScrollBar* hScrQuoteS_ = nullptr;
    QScrollBar* hScrNome_ = nullptr;
};
