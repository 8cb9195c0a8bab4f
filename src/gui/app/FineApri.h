// The progress window of a transfer of columns: three lines (what happens,
// the total, the count reached) and "Annulla".  A child window of the main
// window; it refuses to close while the transfer runs.  While it runs the
// store is being read, so the user's clicks and keys reach only this window
// ("Annulla"); the main window refuses its commands and makes its exit wait.
//
//     FineApri finestra(principale);
//     finestra.Inizia(p.Sistema.NomeSistema, p.Sistema.NumColonneFinali);
//     EsitoFile esito = SalvaColonneSistema(p, finestra.Avanzamento());
//     finestra.Termina();
#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "core/app/Avanzamento.h"

class QLabel;
class QPushButton;
class FinestraPrincipale;
struct Programma;

class FineApri : public QWidget {
    Q_OBJECT
public:
    explicit FineApri(FinestraPrincipale& principale);
    ~FineApri() override;

    // Shows the window for the columns of `nomeSistema`, `totale` of them:
    // ProseguiCaricamento and CaricamentoInCorso become true.
    void Inizia(const std::string& nomeSistema, int64_t totale);
    // The callback of the transfer: writes the count reached, lets pending
    // events run (so "Annulla" is heard) and answers ProseguiCaricamento.
    ::Avanzamento Avanzamento();
    // The transfer has ended: CaricamentoInCorso false, the window closes.
    void Termina();

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    Programma& p_;
    FinestraPrincipale& principale_;
    std::array<QLabel*, 3> righe_{};  // LabCarSal(0..2)
    QPushButton* annulla_;            // CommAnn
};
