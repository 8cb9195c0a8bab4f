// "Editor ridotti": the editor of personal designs, a modeless child of the
// main window.  The user marks five numbers on a 5 x 10 grid to insert or
// modify a column, chooses the guarantee, and opens, saves or names the
// design (ridotti/<name>.rid); a saved column system can be taken over.
#pragma once

#include <QWidget>
#include <array>

#include "core/system/EditorRidotti.h"
#include "gui/app/ChiusuraFinestre.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
struct Programma;
class Domande;

class Ridotti : public QWidget, public AssensoChiusura {
    Q_OBJECT
public:
    Ridotti(Programma& p, Domande& d, QWidget* parent = nullptr);

    const EditorRidotto& Editor() const { return editor_; }

    // The buttons' operations (TastiColViveo 0..9).
    void Apri();
    void Nuovo();
    void Salva();
    void SalvaColNome();
    void EliminaColonna();
    void IniziaModificaColonna();
    void IniziaInserimento();
    void ConfermaColonna();
    void AnnullaColonna();
    // "Chiudi": closes the window as its close box does (the save question
    // first); false when the user stopped it.
    bool Chiudi();

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    // The save question of a changed design (ChiediSalvataggioRidotto).
    bool ChiediAssenso() override { return ChiediSalvataggioRidotto(); }

private:
    // The save question; false when the user answered "Annulla" or a save failed.
    bool ChiediSalvataggioRidotto();
    bool Scrivi();
    void MostraElenco(int rigaCorrente = 1);
    void ContaNumeriRidotto();
    void MostraRigaCorrente();
    void AggiornaTitolo();
    void ChiudiModificaColonna();
    void ModoModifica(bool attivo);
    void DipingiSegni();
    void SegnaCasella(int riga, int colonna, int azione);
    int RigaSelezionata() const;

    Programma& p_;
    Domande& d_;
    EditorRidotto editor_;
    SegniRidotto segni_;
    int modoColonna_ = 0;  // 0 none, 1 modifying the selected column, 2 inserting
    bool statoEditor_ = false;
    Qt::MouseButton tastoMouse_ = Qt::LeftButton;
    bool chiusuraConfermata_ = false;

    QTableWidget* elenco_;
    QTableWidget* caselle_;
    QGroupBox* cornice0_;
    QGroupBox* cornice5_;
    std::array<QLineEdit*, 2> conti_;
    std::array<QRadioButton*, 3> garanzie_;
    std::array<QPushButton*, 10> tasti_;
};

class FinestraPrincipale;
// Opens the editor, or brings the open one forward.
void ApriRidotti(FinestraPrincipale& f);
// The development's chooser of a personal design, modal: the real file name
// of the chosen design, empty when none.
std::string ScegliRidottoPersonale(FinestraPrincipale& f);
