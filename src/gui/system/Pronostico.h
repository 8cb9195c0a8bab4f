// The forecast window "Pronostico:": the control panel of the current system.
// It shows the 50 numbers and the 12 extra numbers, the counters of the
// system, the command buttons, the lock, the archive figures and the music
// panel.  Its gestures become calls of core/system/Pronostico.h.
#pragma once

#include <QGroupBox>
#include <QTableWidget>
#include <QVector>
#include <QWidget>
#include <functional>
#include <string>

#include "core/development/AvanzamentoSviluppo.h"
#include "core/development/Motore.h"
#include "core/app/Avvisi.h"
#include "core/program/Programma.h"
#include "core/system/Pronostico.h"

class QKeyEvent;
class QLabel;
class QProgressBar;
class QPushButton;
class PronosticoArchivio;
class PronosticoMusica;
class QuadranteNumeri;

// F2..F12 without modifiers: the keys the forecast window (and the conditions
// overview, which hands them on) answers itself instead of the main menu.
bool TastoFunzioneProprio(const QKeyEvent* k);

// Commands of other windows that the forecast window starts.  An empty one
// leaves its button disabled; the windows that provide them fill them in.
struct AzioniPronostico {
    // Runs one development as a locked run (the caller of AvviaSviluppo);
    // its progress callback processes events and stops on InterrompiSviluppo.
    std::function<void()> AvviaSviluppo;
    // Button 3, F3: true when a system was opened (false after "Annulla").
    std::function<bool()> ApriSistema;
    std::function<void()> RidottiImmediati;       // button 5, F4
    std::function<void()> Cruciverba;             // button 7
    std::function<void()> PronosticoStatistico;   // button 8
    std::function<void()> CondizioniSulSistema;   // button 9
    // Loads "Condizioni sul sistema" again after a development, to show its result.
    std::function<void()> RicaricaCondizioniSulSistema;
    std::function<void()> Cadenze;                // button 12
    std::function<void()> Taratura;               // the set-up's "I.S.": the slip calibration editor
    // The chooser of a personal reduced system: the file name in ridotti/, or
    // empty when the user cancelled.
    std::function<std::string()> ScegliRidottoPersonale;
};

class Pronostico : public QWidget, public AscoltatoreSistema {
    Q_OBJECT
public:
    Pronostico(Programma& programma, Domande& domande, QWidget* parent = nullptr);
    ~Pronostico() override;

    // Fills in the commands of other windows and enables their buttons.
    void ImpostaAzioni(const AzioniPronostico& azioni);

    // Redraws the grids and the counters from the current system; the number
    // grid's current cell goes back to number 1.
    void MostraPronostico();
    // The same, leaving the current cell where the user's keys left it (the
    // end of a development, which may follow every key).
    void RidisegnaPronostico();
    // After a number group put numbers in play: their cells turn red, the
    // current cell ends on the last of them; nothing else is redrawn.
    void ColoraNumeriInGioco();
    // The caption from the system name.
    void CapitoloNome();
    // Writes one counter label (the development writes them while it runs).
    void ScriviContatore(int indice, const QString& testo);
    QString Contatore(int indice) const;
    // Progress of a run started here or from the main window (0..1).
    void MostraAvanzamento(double frazione);
    // One progress step of a development: the bar and the three counters.
    void DisegnaAvanzamento(const DisegnoAvanzamento& d);
    // The counters the end of a development writes; empty texts are left.
    void MostraFineSviluppo(const TestiSviluppo& t);
    // A locked development starts or ends: buttons 0, 1, 3, 4, 5 and 7
    // disabled, 8 hidden and the stop button 2 shown in its place.
    void SviluppoBloccato(bool inCorso);
    // CalcSviluppo(9), which opens "Condizioni sul sistema", shown while an
    // enumeration runs with that window asked for.
    void MostraCondizioniSulSistema(bool mostra);
    // The forecast frame after a run: enabled again unless locked by the user.
    void RiabilitaPronostico();
    bool Bloccato() const { return bloccato_; }
    // The re-working of a saved column system freezes the forecast.
    void ImpostaRielaborazione(bool attiva, const QString& titolo = {});
    // The contest number label.
    void MostraConcorso();

    // The set-up dialog (button 4 and the main window's "Imposta sistema").
    void ImpostaSistema();
    // The forecast window of a new empty system.
    void NuovoSistema();
    // The music panel (button 11 and the main window's "Musica midi").
    void ApriMusica(bool fuoco = false);
    void ChiudiMusica();

    // A function key F2..F12 released in this window or handed on by the
    // conditions overview: F3 opens a system and F5 develops, as the
    // buttons do; the others go to the main window (TastoFunzione).
    void EseguiTasto(int tasto);

    // The procedures of the window.
    void ContaPronostico();
    void RicalcolaSeModificato();

    // AscoltatoreSistema
    void SviluppoAzzerato() override;
    void SistemaAzzerato() override;
    void ArchivioInGiocoCambiato() override;

signals:
    // The commands that need developed columns: enabled (only when columns are
    // in memory) or disabled.
    void ComandiColonne(bool abilita);
    // Status bar panels 4 ("Colonne finali = ...") and 1 ("Previsione Colonne = 0").
    void TestoColonneFinali(const QString& testo);
    void TestoPrevisione(const QString& testo);
    // F2, F4, F6..F12: keys whose windows belong to the main window.
    void TastoFunzione(int tasto);
    // The music panel opened (the menu item "Musica midi" is disabled) or closed.
    void MusicaAperta(bool aperta);
    // "Condizioni sul sistema" and the toolbar buttons "Statistiches" and
    // "SoloCalcolo" follow the set-up.
    void ComandoAbilitato(const QString& chiave, bool abilita);

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void CostruisciComandi();
    void ColoraCella(int n);
    void ScriviSePresente(int indice, const std::string& testo);
    void ApplicaModificaCella(int n);
    void MovimentoGriglia(int riga, int colonna, Qt::MouseButtons pulsanti);
    void ClicGriglia(int riga, int colonna);
    void TastoGriglia(int carattere);
    void CommutaEuroNumero(int colonna);
    void Comando(int indice);
    void Sviluppa();
    void InserisciRidotto();
    void TuttiINumeri(bool inGioco);
    void CommutaBlocco();
    void AggiornaFrame1();
    void AggiornaStatistichePronostico();

    Programma& p_;
    Domande& domande_;
    AzioniPronostico azioni_;

    QGroupBox* frame1_;
    QuadranteNumeri* griglia_;
    QTableWidget* euro_;
    QLabel* labRicalcolo_;
    QVector<QLabel*> labba_;
    QLabel* labNumConcorso_;
    QProgressBar* pictCalcolo_;
    QVector<QPushButton*> calcSviluppo_;
    QPushButton* comRossoNero_;
    PronosticoArchivio* archivio_ = nullptr;
    PronosticoMusica* musica_ = nullptr;

    ModoCella modoModifica_ = CellaCommutaCapogioco;
    Qt::MouseButton ultimoPulsante_ = Qt::NoButton;
    bool modificaInAttesa_ = false;
    bool trascinamentoEseguito_ = false;
    bool bloccato_ = false;
    bool rielaborazione_ = false;
    bool sviluppoBloccato_ = false;
    bool posizionata_ = false;
};
