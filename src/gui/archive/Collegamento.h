// "Download da Internet:": brings the master archive up to date with the
// draws published on the maker's site.  The window works on the copy
// nebu/archivio.cnn and puts it in place of the master only when it closes;
// after a merge it opens the search settings so the working archive can take
// the new draws.
#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "core/archive/AggiornamentoArchivio.h"

class Domande;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
struct Programma;

class Collegamento : public QDialog {
    Q_OBJECT
public:
    Collegamento(Programma& p, Domande& d, QWidget* proprietario = nullptr);

    // False when the master has no last draw to start from: the window
    // must close at once (the message has been shown).
    bool Aperta() const { return aperta_; }
    // The download sequence of "Scarica:".
    void Scarica();
    bool InCorso() const { return occupata_; }
    int32_t StatoAggiornamento() const { return esito_.Stato; }

protected:
    void done(int risultato) override;
    void closeEvent(QCloseEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    void ScaricaVersione(bool avvisa);
    void ScaricaArchivio();
    void AbilitaScarica();

    Programma& p_;
    Domande& domande_;
    QString sito_;
    std::string chiaveLocale_;
    bool aperta_ = false;
    bool occupata_ = false;
    bool unito_ = false;  // a merge has put a new archive in nebu/archivio.cnn
    EsitoAggiornamento esito_;
    QGroupBox* cornice_;   // Frams
    QCheckBox* archivio_;  // CheckMarb(0)
    QCheckBox* programma_; // CheckMarb(1)
    QPushButton* scarica_; // Command2
    QLabel* stato_;        // Label2
    QLabel* informazione_; // TextInf
};

// Shows the window modally over `proprietario` (closing it at once when it cannot open).
void ApriCollegamento(Programma& p, Domande& d, QWidget* proprietario);
