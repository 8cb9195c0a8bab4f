// "Somma punti uguali:", the equal-points limits of the filter columns: for
// each value k = 0..5 the fewest ("Minimo") and most ("Massimo", 0 for no
// limit) filter columns that may give a column exactly k points or k
// consecutive.  Each key released in a box goes straight to the limits and
// recounts the system live (code 24, drawn on this window and on the
// filter-column editor's panel); "OK" checks the minima; "Annulla" and the
// close box put back the limits of the moment the window opened.
#pragma once

#include <QDialog>
#include <array>

#include "core/conditions/PuntiUguali.h"

class QLabel;
class QLineEdit;
class PannelloRicalcolo;
class FinestraPrincipale;
struct Programma;

class ColonneFiltroUguali : public QDialog {
    Q_OBJECT
public:
    // `pannelloEditore`: the filter-column editor's recount panel, which a
    // run draws too (may be null).  The filter-column tables must describe
    // the editor's list when the window opens.
    ColonneFiltroUguali(FinestraPrincipale& f, PannelloRicalcolo* pannelloEditore, QWidget* parent = nullptr);

    // Whether a live recount ran (it counts as one of the editor's).
    bool Ricalcolato() const { return ricalcolato_; }
    // Whether "OK" confirmed the limits.
    bool Confermati() const { return confermati_; }
    // The box of a limit array (LimiteUguali) and value k.
    QLineEdit* Casella(int quale, int k) const;

    void PremiOK();
    void PremiAnnulla();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void done(int r) override;

private:
    QWidget* Cornice(int lato);
    void Digitato(int quale, int k);
    void Azzera(int lato);
    void Ricalcola();
    bool Chiusura();

    FinestraPrincipale& f_;
    Programma& p_;
    PannelloRicalcolo* pannelloEditore_;
    PannelloRicalcolo* pannello_ = nullptr;
    LimitiUgualiCopia copia_{};
    std::array<int32_t, 6> puntiAmmessi_{}, consecutiviAmmessi_{};
    std::array<std::array<QLineEdit*, 6>, 4> caselle_{};
    bool calcolo_ = false;
    bool ricalcolato_ = false;
    bool ricalcoloProprio_ = false;  // this window's live recount is running
    bool confermati_ = false;
    bool chiusa_ = false;
};
