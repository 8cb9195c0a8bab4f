// The main window: the MDI frame every other window opens in, with its menus,
// toolbar and status bar, the start-up and the exit.
//
// How the windows of the other subsystems hook in (see CollegaFinestre.cpp):
// - every menu item is a QAction named "<array>_<index>" as the item's control
//   ("MenuFile_2" for "Apri", "Condizioni_4" for "Condizioni sul sistema"),
//   every toolbar button a QAction named by its key ("Spoglio", "SoloCalcolo");
// - RegistraComando(name, command) gives an item the command that opens its
//   window.  An item without a command stays disabled, so nothing in the menus
//   does nothing; where the shell runs a sequence around the item (the save
//   question before "Apri", StopRicalcolo = 0 before a condition editor) the
//   sequence calls the registered command at its place;
// - a toolbar button without a command of its own runs its menu twin's;
// - the services (Servizi) are the procedures of other subsystems that the
//   shell's own sequences call: saving the system, the development run...
#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "core/app/Avvisi.h"
#include "core/program/Programma.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "gui/app/FinestraPrincipale.h"

class APartenza;
class QImage;
class QLabel;
class QMdiArea;
class QMenu;
class QTimer;
class QToolBar;
class DomandeQt;
class SuoniProgramma;


class Quintastella : public QMainWindow, public AscoltatoreSistema, public FinestraPrincipale {
    Q_OBJECT
public:
    // Messages go through `domande` (tests pass scripted answers).
    Quintastella(Programma& programma, Domande& domande, QWidget* parent = nullptr);
    // Messages go through the program's message dialog, owned by the window.
    explicit Quintastella(Programma& programma, QWidget* parent = nullptr);
    ~Quintastella() override;

    // The start-up: the window disabled, the program state made ready, the
    // first windows opened, the window enabled.  False when the column store
    // could not be allocated: "Poca memoria:" has been shown and the program
    // must end without writing anything.  `prova` stands in for the store's
    // allocation (tests); by default the store itself is allocated.
    bool Avvia(const std::function<bool(int32_t)>& prova = {});

    Programma& Stato() override { return p_; }
    Domande& Messaggi() override { return domande_; }
    QMdiArea* Area() const override { return area_; }
    // Shows `finestra` as a child window of the frame, in front, at its normal
    // size.  Its MDI frame is deleted when it closes; every child closes
    // through ChiudiFinestra (ChiusuraFinestre.h), as its frame's close box.
    void MostraFiglia(QWidget* finestra) override;

    // Captions of the main window (and of the forecast window) from NomeSistema.
    void CapitoloNome() override;
    // The background picture of the frame; an empty image removes it.
    void ImpostaSfondo(const QImage& immagine) override;
    // The program's sounds and volume.
    SuoniProgramma& Suoni() override { return *suoni_; }

    // --- Menu items and toolbar buttons ---
    QAction* Azione(const QString& nome) const override;
    QMenu* Menu(const QString& nome) const override;
    QAction* PulsanteBarra(int indice) const override;  // button 1..25 of the toolbar
    void RegistraComando(const QString& nome, std::function<void()> comando) override;
    bool HaComando(const QString& nome) const override;
    // The state an item (or button, or whole menu) would have: the effective
    // state is this and "has a command".
    void AbilitaVoce(const QString& nome, bool abilitata) override;
    bool VoceAbilitata(const QString& nome) const override;
    // The tick of an item ("&Condizioni": the condition is in force).
    void SpuntaVoce(const QString& nome, bool spuntata) override;
    // Runs the item as a click would (refused while a development runs or the
    // columns of a system are transferred; the exit then waits for the transfer).
    void Esegui(const QString& nome) override;
    // The transfer of columns (FineApri) has ended: an exit asked meanwhile goes ahead.
    void TrasferimentoTerminato() override;
    // Re-reads Servizi and the registered commands into the enabled states.
    void AggiornaComandi() override;
    // The commands that need developed columns (menu items and toolbar buttons).
    void DisabilitaComandiColonne() override;
    void AbilitaComandiColonne() override;
    // The top menus and the toolbar during a development (disabled) and after it.
    void AbilitaMenu(bool abilitati) override;
    void AbilitaBarra(bool abilitata) override;

    // --- Activation popups (hidden menus shown by the conditions overview) ---
    // Enables the items whose condition has values and ticks those in force.
    void PreparaPopupAttivazione(const QString& nome) override;
    // ParametroComune = `base`, AttivazioniCambiate = 0, the popup prepared
    // and shown at `dove`; the overview then refreshes when AttivazioniCambiate is 1.
    void MostraPopupAttivazione(const QString& nome, int base, const QPoint& dove) override;

    // --- Status bar: panels 1..4 ---
    void ScriviPannello(int pannello, const QString& testo) override;
    QString TestoPannello(int pannello) const override;

    // --- Sequences of the shell that other windows call ---
    // Asks to save a modified system; true (DevoChiudere) when the user chose "Annulla".
    bool SalvareIlFile() override;
    bool ConfermaSostituzione() override;

    QWidget* Finestra() override { return this; }

    // AscoltatoreSistema
    void SviluppoAzzerato() override;
    void SistemaAzzerato() override;

signals:
    // The exit sequence has run and the main window closes: the program ends,
    // whatever other windows are still open (EseguiProgramma quits on it).
    void ProgrammaChiuso();

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    // The one rule of the commands that need developed columns: enabled while
    // the store holds columns, disabled otherwise; at the start and after "Nuovo".
    void ComandiColonneSecondoLeColonne();
    // The child window active when the main window lost the focus to another
    // window (a dialog, an editor, a file dialog): active again when the main
    // window is, whatever child the window system would pick.
    QPointer<QMdiSubWindow> attivaPrima_;

    void Costruisci();
    void CostruisciMenu();
    void CostruisciBarra();
    void CostruisciStato();
    void CostruisciPopupAttivazione();
    void SalvaDisposizioneBarra();
    void ImpostaSequenze();
    void ApplicaStato(const QString& nome);
    bool StatoEffettivo(const QString& nome) const;  // what ApplicaStato gives the item
    void ComandoRegistrato(const QString& nome);
    bool Disponibile(const QString& nome) const;
    void AbilitaCondizioniSulSistema(bool abilitata);

    void NuovoSistema(bool clessidra);
    void ApriSistema(const QString& nome);
    bool SistemaSulDisco() const;  // the current system has its file in quv/
    void SalvaColNome();
    void SviluppaColonne();
    void SviluppoBarra(bool soloCalcolo);
    bool SviluppoBloccato();  // whether the run started
    // The exit's windows, in the order they are asked and closed.
    QList<QPointer<QWidget>> FinestreDelProgramma() const;
    // The schema the crossword keeps, asked at the exit unless its editor is
    // among `finestre` (it asked); nothing marked: true when it may go.
    bool SchemaLasciatoAllUscita(const QList<QPointer<QWidget>>& finestre);
    // The exit asked while windows count: it goes on once none counts.
    void AttendiFineCalcoli();
    // Closes `finestre`, which have all agreed; false (told, the exit's marks
    // undone) when one still kept itself open.
    bool ScaricaTuttiIForm(const QList<QPointer<QWidget>>& finestre);

    void InserisciSfondo();
    void TogliSfondo();
    void StampaSchedine();

    Programma& p_;
    std::unique_ptr<DomandeQt> domandeProprie_;
    Domande& domande_;
    QMdiArea* area_;
    QToolBar* barra_ = nullptr;
    QLabel* pannelli_[5] = {};
    SuoniProgramma* suoni_ = nullptr;
    std::unique_ptr<APartenza> sfondo_;

    QHash<QString, QAction*> azioni_;
    QHash<QString, QMenu*> menu_;
    QHash<QString, QAction*> vociAttivazione_;                // the popups' items: the overview enables them
    QHash<QString, QString> gemelli_;                       // toolbar key -> menu item
    QHash<QString, std::function<void()>> comandi_;         // registered by other windows
    QHash<QString, std::function<void()>> sequenze_;        // the shell's own sequences
    QHash<QString, std::function<bool()>> requisiti_;       // what a sequence needs
    QHash<QString, bool> statoLogico_;
    bool uscitaInAttesa_ = false;  // the exit was asked while columns were transferred
    bool inUscita_ = false;        // the exit sequence runs (its save question, its save)
    QTimer* attesaCalcoli_ = nullptr;  // the exit waits for the counts it stopped
};
