// "Importa da testo..": the front of the import of columns from a text file.
// The user chooses whether the columns join the current system or start a
// new one, then picks the file; the import makes the result a column system
// to re-work and saves it with its columns.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "core/system/EventiSistema.h"

class QLabel;
class QPushButton;
class QRadioButton;
struct Programma;
class Domande;

class ImportaDaTesto : public QDialog {
    Q_OBJECT
public:
    // `sistemaCambiato` shows the imported system (captions, forecast, commands).
    ImportaDaTesto(Programma& p, Domande& d, std::function<void()> sistemaCambiato = {}, QWidget* parent = nullptr);

    // Asks for the text file; empty when the user cancelled (tests replace it).
    std::function<QString()> ScegliFile;

    // Picks a file and imports it ("Apri sistema Testo  (.txt)").
    void ApriTesto();

protected:
    void done(int risultato) override;

private:
    void MostraSpiegazione();

    Programma& p_;
    Domande& d_;
    std::function<void()> sistemaCambiato_;
    // While the window is open a system is saved with its columns.
    std::optional<SalvataggioConLeColonne> conColonne_;
    QRadioButton* aggiungi_;
    QRadioButton* nuovo_;
    QLabel* spiegazione_;
    QPushButton* attesa_;
};

// The file dialog of the column text files: open (import) or save (export),
// the filter "File testo (*.txt)", starting in the program's quv folder.
// Returns the chosen path (also left in PercorsoScelto), empty when cancelled.
QString ScegliFileColonne(QWidget* proprietario, bool apri, const QString& titolo, const QString& nomeIniziale,
                          Programma& p);
