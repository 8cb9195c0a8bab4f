// The chooser "Apri Tararura di stampa:" (GestionePanello): the saved slip
// calibrations (PercorsoScelto = ".txx" on opening) or the saved systems (any
// other value), to pick one to open or, for calibrations, delete one.  The
// choice comes back in PercorsoScelto ("<name>.txx", "<name>." for a system,
// "" when the window was left otherwise).  No command of the program opens it.
#pragma once

#include <QDialog>
#include <functional>

#include "core/app/Avvisi.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
struct Programma;

class GestionePanello : public QDialog {
    Q_OBJECT
public:
    GestionePanello(Programma& p, Domande& domande, QWidget* parent = nullptr);
    bool ModoTarature() const { return tarature_; }
    // The sound of a deletion (the main window's waste-bin sound).
    std::function<void()> SuonoCestino;

    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Riempi();
    void Apri();
    void Elimina();
    QString NomeCorrente() const;

    Programma& p_;
    Domande& domande_;
    bool tarature_ = false;
    bool aperto_ = false;
    bool ultima_ = false;  // one row is left: a delete empties it instead of removing it
    QTableWidget* griglia_;
    QLineEdit* text1_;
    QPushButton* elimina_;
};
