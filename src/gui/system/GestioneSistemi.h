// "Gestione sistemi:": the list of every saved system with its type text and
// final column count.  It opens the chosen system as the current one, plain or
// as a column system to re-work (with no conditions, with its own, or with
// those of another system), and deletes systems.
#pragma once

#include <QDialog>

#include <functional>

#include "core/app/Avanzamento.h"
#include "core/system/AperturaSistemi.h"
#include "core/system/Pronostico.h"  // DoppioClicElenco

class GrigliaElenco;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
struct Programma;
class Domande;

class GestioneSistemi : public QDialog {
    Q_OBJECT
public:
    // `versionePrecedente`: opened by "Apri sistemi versione precedente".
    // `sistemaCambiato` runs after every opening: the captions, the forecast
    // window (and its lock, from ModoRielaborazione), the condition state.
    GestioneSistemi(Programma& p, Domande& d, bool versionePrecedente = false,
                    std::function<void()> sistemaCambiato = {}, QWidget* parent = nullptr);

    // The readers of the system file; by default LeggiSistema and
    // LeggiSistemaVersionePrecedente with the window's progress strip.
    using Lettore = std::function<EsitoFile(Programma&, const std::string& nome, uint8_t modo, const Avanzamento&)>;
    Lettore Leggi;
    Lettore LeggiPrecedente;

    // Opens the current row's system (the open button, a double click, a key).
    void ApriCorrente();
    // True once a system was opened (read into the current system).
    bool SistemaAperto() const { return aperto_; }
    // Deletes the current row's system (the delete button, the Delete key).
    void EliminaCorrente();

protected:
    void done(int risultato) override;
    void showEvent(QShowEvent* evento) override;

private:
    void RigaCambiata();
    void AggiornaRielaborazione();
    void MostraCaricamento(bool inCorso);

    Programma& p_;
    Domande& d_;
    std::function<void()> sistemaCambiato_;
    bool versionePrecedente_;
    StatoApertura stato_;
    bool caricamento_ = false;
    bool aperto_ = false;

    GrigliaElenco* griglia_;
    QGroupBox* cornice2_;
    QLineEdit* testo_;
    QPushButton* apri_;
    QPushButton* elimina_;
    QPushButton* chiudi_;
    QPushButton* annullaCaricamento_;
    QCheckBox* chiudiAllApertura_;
    QCheckBox* rielabora_;
    QGroupBox* cornice3_;
    QRadioButton* opzioni_[3];
    QLabel* etichetta_;
    QProgressBar* avanzamento_;
};
