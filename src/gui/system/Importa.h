// "Esporta,   Importa:": copies saved systems (with their column files) and
// crossword schemas between the program folder and a folder the user chooses:
// a mounted drive, a memory stick, or any folder.
#pragma once

#include <QDialog>
#include <filesystem>

class GrigliaElenco;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct Programma;
class Domande;

class Importa : public QDialog {
    Q_OBJECT
public:
    Importa(Programma& p, Domande& d, QWidget* parent = nullptr);

    // Chooses a folder as the drive side (added to the drive box when new).
    void ScegliUnita(const QString& cartella);
    std::filesystem::path Unita() const;
    // Copies the current row in the selected direction.
    void CopiaCorrente();

protected:
    void done(int risultato) override;

private:
    void CambiaDirezione();
    void CambiaUnita(int indice);
    void RiempiElenco();

    Programma& p_;
    Domande& d_;
    QRadioButton* esporta_;
    QRadioButton* importa_;
    QComboBox* unita_;
    GrigliaElenco* griglia_;
    QLineEdit* testo_;
    QPushButton* copia_;
    QLabel* attesa_;
    QLabel* suggerimento_;
    int ultimaUnita_ = 0;
};
