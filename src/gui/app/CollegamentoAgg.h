// The update check "Controlla aggiornamento Programma": fetches the version
// text from the maker's site (nebu/sito.txt; with no site set the check says
// no update is available), keeps it in nebu/versione.quw, compares it with
// the program's own version and shows the outcome with a link to the update
// page or the home page.
#pragma once

#include <QDialog>
#include <QByteArray>

#include "gui/app/Scaricamento.h"

class QLabel;
class EtichettaCliccabile;
class Domande;
struct Programma;

class CollegamentoAgg : public QDialog {
    Q_OBJECT
public:
    CollegamentoAgg(Programma& programma, Domande& domande, QWidget* proprietario);
    ~CollegamentoAgg() override;

    // The fetch and the check; the window runs them once when first shown.
    void Controlla();
    bool Disponibile() const { return disponibile_; }
    // The page the second link opens: the update page or the home page.
    QString DestinazioneLink() const;

    // Seconds a fetch may take before it counts as failed.
    static constexpr int AttesaMassima = AttesaScaricamento;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    // One attempt: the bytes, or the error number of the failure.
    void Mostra();

    Programma& p_;
    Domande& domande_;
    QString sito_;
    QString versione_;
    bool disponibile_ = false;
    bool controllato_ = false;
    QLabel* stato_;                 // Label2
    EtichettaCliccabile* pagina_;   // Label1
    EtichettaCliccabile* invito_;   // Label3
};
