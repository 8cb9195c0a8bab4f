// The conditions overview "Condizioni:": one cell per condition group and per
// condition tool.  A left click (or Enter, Space) opens the cell's editor or
// tool; a right click switches the group's conditions through its pop-up menu
// or a direct switch and, with the immediate calculation on, develops the
// system again; F2..F12 act as in the forecast window.  Loaded at start-up, it
// closes only when the program ends.
#pragma once

#include <QTableWidget>
#include <QWidget>

#include "core/program/Programma.h"

class QLabel;
class QMenu;
class FinestraPrincipale;
struct MenuCondizioni;
struct CellaOverview;
struct Programma;

// The grid MSFlexGrid3: reports the button of each release with its cell.
class GrigliaCondizioni : public QTableWidget {
    Q_OBJECT
public:
    using QTableWidget::QTableWidget;
signals:
    void Rilascio(int riga, int colonna, Qt::MouseButton pulsante, const QPoint& globale);
    void Invio();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

class CondizioniInGioco : public QWidget, public AscoltatoreSistema {
    Q_OBJECT
public:
    explicit CondizioniInGioco(FinestraPrincipale& finestra, QWidget* parent = nullptr);
    ~CondizioniInGioco() override;

    // A dropped result or a new system leaves no changed conditions to show.
    void SviluppoAzzerato() override { MostraModificate(false); }
    void SistemaAzzerato() override { MostraModificate(false); }

    // AggiornaStatoCondizioni: the cells' colours and the ticks of "&Condizioni".
    void AggiornaStatoCondizioni();
    // "Condizioni Modificate:".
    void MostraModificate(bool visibile);
    // The cells whose window is registered take clicks; the others show the
    // state only, with a tool tip.
    void AggiornaCelle();
    // The click of a cell as the mouse gives it (1 left, 2 right).
    void Clic(int riga, int colonna, int pulsante, const QPoint& dove);
    // The menu of a cell as the next right click shows it (nullptr when none
    // of its conditions has a value); it belongs to the window.
    QMenu* PreparaMenu(const CellaOverview& cella);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ApriFormCella(int riga, int colonna);
    void Contrasto();
    void ClicDestro(const CellaOverview& cella, const QPoint& dove);
    void RicalcolaCondizioniInGioco();
    // F2..F12 released here do what they do in the forecast window.
    void PassaTastoAlPronostico(int tasto);

    FinestraPrincipale& f_;
    Programma& p_;
    GrigliaCondizioni* griglia_;
    QLabel* modificate_;
    QMenu* menu_ = nullptr;
};

CondizioniInGioco* TrovaCondizioniInGioco(FinestraPrincipale& f);
// Opens the overview as a child window of the frame (start-up).
CondizioniInGioco* ApriCondizioniInGioco(FinestraPrincipale& f);
