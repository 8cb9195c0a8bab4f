// "Apri sistemi colonnari:": the chooser of a saved column system (or, in the
// weight-table mode, of a saved weight table) for windows that load the file
// themselves.  It returns the chosen name and can delete files.
#pragma once

#include <QDialog>
#include <string>

class GrigliaElenco;
class QLineEdit;
struct Programma;
class Domande;

// The mode that asks for saved weight tables instead of column systems.
inline constexpr const char* ModoPicchettoPiu = "PicchettoPiu";

class GestioneUnione : public QDialog {
    Q_OBJECT
public:
    // `nomeSelezionato`: "" for column systems, "PicchettoPiu" for weight tables.
    GestioneUnione(Programma& p, Domande& d, const QString& nomeSelezionato, QWidget* parent = nullptr);

    // After the window closed: "<name>.cna" for a column system, the bare name
    // for a weight table, or the mode the caller set when nothing was chosen.
    QString NomeSelezionato() const { return nomeSelezionato_; }

    // Shows the chooser modally; returns the chosen name, or `modo` unchanged.
    static std::string Scegli(Programma& p, Domande& d, const std::string& modo, QWidget* parent);

protected:
    void done(int risultato) override;
    void showEvent(QShowEvent* evento) override;

private:
    void ScegliRiga();
    void Elimina();

    Programma& p_;
    Domande& d_;
    bool picchetto_;
    QString nomeSelezionato_;
    GrigliaElenco* griglia_;
    QLineEdit* testo_;
};
