// What a window asks of the main window: the program state and its messages,
// the frame's area and its child windows, the menu items, toolbar buttons and
// status bar, the shell's sequences and the services of other subsystems.
// The windows hold this and nothing more of the main window
// (gui/program/Quintastella implements it), so they stand on the ground floor
// and not on the main window.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "core/development/AvanzamentoSviluppo.h"

class Domande;
class QAction;
class QImage;
class QMdiArea;
class QMenu;
class QPoint;
class QWidget;
class SuoniProgramma;
struct Programma;

struct ServiziFinestre {
    // Writes the current system (SalvaSistema): "Salva" and the "Sì" of the
    // save questions.  False when the system was not written (a failure, told
    // to the user, or a cancel): the command that asked for the save stops.
    std::function<bool()> SalvaSistema;
    // The name entry GestioneSalva: the proposed name in, the typed one out ("" = cancelled).
    std::function<std::string(const std::string&)> GestioneSalva;
    // The development run AvviaSviluppo: true when the run started, false
    // when its check refused it (SviluppoAmmesso: told to the user once,
    // nothing changed), so that a recount loop does not ask again.
    std::function<bool()> AvviaSviluppo;
    // The window that starts the next development (FinestraCalcolo) and how
    // it draws the progress; the forecast window's own when left as they are.
    int32_t FinestraCalcolo = CalcoloPronostico;
    std::function<void(const DisegnoAvanzamento&)> DisegnaFinestraCalcolo;
    // Redraws the condition state (overview colours, ticks of the "&Condizioni" items).
    std::function<void()> AggiornaStatoCondizioni;
    // The forecast window after "Nuovo": its labels, grid and buttons for an empty system.
    std::function<void()> PronosticoNuovoSistema;
    // True while the forecast window is locked (its lock button not in the normal colour).
    std::function<bool()> PronosticoBloccato;
    // Closes and reopens "Condizioni sul sistema" (the window `video`) after a development.
    std::function<void()> RicaricaCondizioniSulSistema;
};

class FinestraPrincipale {
public:
    // The main window itself, owner of the dialogs the windows open over it.
    virtual QWidget* Finestra() = 0;

    virtual Programma& Stato() = 0;
    virtual Domande& Messaggi() = 0;
    virtual QMdiArea* Area() const = 0;
    // Shows `finestra` as a child window of the frame, in front, at its normal
    // size.  Its MDI frame is deleted when it closes; every child closes
    // through ChiudiFinestra (ChiusuraFinestre.h), as its frame's close box.
    virtual void MostraFiglia(QWidget* finestra) = 0;
    // Captions of the main window (and of the forecast window) from NomeSistema.
    virtual void CapitoloNome() = 0;
    // The background picture of the frame; an empty image removes it.
    virtual void ImpostaSfondo(const QImage& immagine) = 0;
    // The program's sounds and volume.
    virtual SuoniProgramma& Suoni() = 0;

    // --- Menu items and toolbar buttons ---
    virtual QAction* Azione(const QString& nome) const = 0;
    virtual QMenu* Menu(const QString& nome) const = 0;
    virtual QAction* PulsanteBarra(int indice) const = 0;  // button 1..25 of the toolbar
    // Gives an item the command that opens its window; an item without one stays disabled.
    virtual void RegistraComando(const QString& nome, std::function<void()> comando) = 0;
    virtual bool HaComando(const QString& nome) const = 0;
    // The state an item (or button, or whole menu) would have: the effective
    // state is this and "has a command".
    virtual void AbilitaVoce(const QString& nome, bool abilitata) = 0;
    virtual bool VoceAbilitata(const QString& nome) const = 0;
    // The tick of an item ("&Condizioni": the condition is in force).
    virtual void SpuntaVoce(const QString& nome, bool spuntata) = 0;
    // Runs the item as a click would (refused while a development runs or the
    // columns of a system are transferred; the exit then waits for the transfer).
    virtual void Esegui(const QString& nome) = 0;
    // The transfer of columns (FineApri) has ended: an exit asked meanwhile goes ahead.
    virtual void TrasferimentoTerminato() = 0;
    // Re-reads Servizi and the registered commands into the enabled states.
    virtual void AggiornaComandi() = 0;
    // The commands that need developed columns (menu items and toolbar buttons).
    virtual void DisabilitaComandiColonne() = 0;
    virtual void AbilitaComandiColonne() = 0;
    // The top menus and the toolbar during a development (disabled) and after it.
    virtual void AbilitaMenu(bool abilitati) = 0;
    virtual void AbilitaBarra(bool abilitata) = 0;

    // --- Activation popups (hidden menus shown by the conditions overview) ---
    virtual void PreparaPopupAttivazione(const QString& nome) = 0;
    virtual void MostraPopupAttivazione(const QString& nome, int base, const QPoint& dove) = 0;

    // --- Status bar: panels 1..4 ---
    virtual void ScriviPannello(int pannello, const QString& testo) = 0;
    virtual QString TestoPannello(int pannello) const = 0;

    // --- Sequences of the shell that other windows call ---
    // Asks to save a modified system; true (DevoChiudere) when the user chose "Annulla".
    virtual bool SalvareIlFile() = 0;
    virtual bool ConfermaSostituzione() = 0;

    ServiziFinestre Servizi;

protected:
    ~FinestraPrincipale() = default;
};
