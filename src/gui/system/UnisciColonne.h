// "Unisci sistemi:": two saved column systems chosen with the chooser of
// column systems, the treatment of equal or near columns, and the name of the
// merged system asked with the name entry; the merge itself is core's
// (UnioneSistemi.h).
#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
struct Programma;
class Domande;

class UnisciColonne : public QDialog {
    Q_OBJECT
public:
    // `salvaSistema` saves the current system (the main window's save, with
    // its progress), for a current system chosen while it is modified.
    UnisciColonne(Programma& p, Domande& d, std::function<bool()> salvaSistema, QWidget* parent = nullptr);

    bool UnioneInCorso() const { return inCorso_; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

private:
    void ScegliSistema(int indice);
    void MostraSistema(int indice);
    void SalvaColNome();
    void Unisci(const std::string& nome);
    void AzzeraUnione();
    void CambiaElimina();
    int SogliaDiversi() const;

    Programma& p_;
    Domande& d_;
    std::function<bool()> salvaSistema_;
    QPushButton* comandi_[6];
    QCheckBox* elimina_;
    QRadioButton* opzioni_[4];
    QLabel* nomi_[7];
    std::string primo_, secondo_;
    bool inCorso_ = false;
    bool annullata_ = false;
};
