// "Confronta Colonne:": the fourteen operators on one or two saved column
// systems.  The window lists the systems with columns, takes the operator,
// its parameters (points, runs, ranges, number pairs) and the result's name,
// and runs core's operator (OperazioniColonne.h); "Mostra Segni:" counts the
// numbers of the first system.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "gui/app/GrigliaFissa.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTableView;
struct Programma;
class Domande;

// The grid MSFSegni over the counts of the first system's numbers: row n holds
// the number n and the columns that hold it; row 0, and every row before a
// count, is empty.
class ModelloSegni : public ModelloCelle {
    Q_OBJECT
public:
    using ModelloCelle::ModelloCelle;
    int rowCount(const QModelIndex& genitore = {}) const override { return genitore.isValid() ? 0 : 51; }
    int columnCount(const QModelIndex& genitore = {}) const override { return genitore.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& i, int ruolo) const override;
    // The counts shown, or none.
    void Imposta(const std::optional<std::array<int64_t, 51>>& conteggi);

private:
    std::optional<std::array<int64_t, 51>> conteggi_;
};

class ConfrontaColonne : public QDialog {
    Q_OBJECT
public:
    // `salvaSistema` saves the current system (the main window's save), for
    // the question asked before a run drops its developed columns.
    ConfrontaColonne(Programma& p, Domande& d, std::function<bool()> salvaSistema, QWidget* parent = nullptr);

    bool OperazioneInCorso() const { return inCorso_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

private:
    void CompilaListeSistemi();
    void LeggiNomiSistemi();
    void Scegli(int lista);
    void ImpostaBarre(int a, int b, int64_t n);
    void Avvia();
    void Esegui();
    void AzzeraOperazione();
    void NuovoCalcolo();
    void MostraSegni();
    void MostraAvanzamento(int64_t colonna, int64_t totale);
    void CambioIntervallo(int i);
    void OrdinaBarre(int i);
    void LasciaIntervallo(int i);
    bool TastoCasella(QObject* oggetto, int tasto, const QString& testo);
    void LasciaCasella(QObject* oggetto);
    void ImpostaLarghezza(int twip);

    Programma& p_;
    Domande& d_;
    std::function<bool()> salvaSistema_;
    QComboBox* liste_[4] = {};  // 0, 1 the systems, 3 the operator
    QLabel* nomi_[9] = {};
    QLineEdit* destinazione_;
    QLabel* carica_;
    QFrame* barraCalcolo_;
    QWidget* sedeBarra_;
    QGroupBox* intervallo_;
    QGroupBox* punti_;
    QGroupBox* segni_;
    QGroupBox* cornici_[2] = {};  // "Operatore:", "File Destinazione:"
    QLineEdit* colUsc_[4] = {};
    QScrollBar* barre_[4] = {};
    QLineEdit* picche_[6] = {};
    QLineEdit* piccheDue_[6] = {};
    QLineEdit* cons_[6] = {};
    QLineEdit* tex1_[6] = {};  // 1..5
    QLineEdit* tex2_[6] = {};
    ModelloSegni* modelloSegni_;
    QTableView* griglia_;
    QPushButton* comandi_[7] = {};  // 2 start, 3 "Chiudi", 5 "Annulla", 6 "Nuovo Calcolo"
    QPushButton* attesa_;

    std::string nomeUno_, nomeDue_;
    int64_t colonneUno_ = 0;
    int64_t limite_ = 0;
    bool unico_ = false;
    bool inCorso_ = false;
    bool annulla_ = false;
    bool riempimento_ = false;
    bool digitazione_ = false;
};
