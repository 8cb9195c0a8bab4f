// The frame every condition editor follows: the backup of the tables at
// opening, the default activation of its empty kinds, the live recount after
// each change (when the immediate calculation is on), "OK" and "Annulla",
// the question for a recovery cell without a level, the normalisation of its
// kinds and the signal that the conditions changed.  An editor derives from
// EditorCondizioni, builds its own grids, calls Modificato() for each change
// and VerificaRicalcolo() at the end of each gesture.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/conditions/ProtocolloEditor.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class FinestraPrincipale;
struct DisegnoAvanzamento;
struct Programma;

// The recount panel FramSviluppo: the bar PictCalcolo, LabelCalcolo and the count LabSegno.
class PannelloRicalcolo : public QWidget {
    Q_OBJECT
public:
    explicit PannelloRicalcolo(QWidget* parent = nullptr);
    void Disegna(const DisegnoAvanzamento& d);
    // "Sistema" and the count with its leading blank.
    void MostraConteggio(int64_t colonne);
    QProgressBar* Barra() const { return barra_; }

private:
    QProgressBar* barra_;
    QLabel* segno_;
};

// SegnalaCondizioniModificate: the system modified, "Condizioni Modificate:"
// shown or hidden by the rule, the condition state redrawn.
void SegnalaCondizioniModificate(FinestraPrincipale& f);
// AvvisaRecuperoSenzaLivello: the answer (RispostaSi, RispostaNo or another value).
int AvvisaRecuperoSenzaLivello(FinestraPrincipale& f);
// AvvisaSistemaNonSviluppato.
void AvvisaSistemaNonSviluppato(FinestraPrincipale& f);

// The live recount loop of a window with code `codice`: runs developments
// while the immediate calculation is on, again after each change made during
// a run, until a run ends undisturbed or a stop is asked.  `prima` runs before
// each development and may end the loop (false); `dopo` after it.  A run
// started from a window over an editor draws on the editor's panel too
// (`secondo`).
void RicalcoloFinestra(FinestraPrincipale& f, int codice, PannelloRicalcolo* pannello, const std::function<bool()>& prima,
                       const std::function<void()>& dopo, PannelloRicalcolo* secondo = nullptr);

class EditorCondizioni : public QDialog {
    Q_OBJECT
public:
    // How the backup is kept: (A) a copy, the editing on the tables; (B) a
    // copy and a working copy written to the tables before each recount and
    // at "OK"; (C) a backup file written and read back by the editor.
    enum class Forma { A, B, C };

    struct Impostazione {
        int CodiceFinestra = 0;      // CodiceFinestraCalcolo
        int SlotPosizione = 0;       // first slot of its PosizioniFinestre pair (0 none)
        Forma FormaCopia = Forma::A;
        std::vector<GenereCondizione> Generi;
        bool AttivaGeneriVuoti = true;    // step 4 of the opening
        bool CercaRecuperiSenzaLivello = true;
        const char* NomePulsanti = "Cancella";  // "Annulla" <nome>_<IndiceAnnulla>, "OK" <nome>_1
        int IndiceAnnulla = 0;
    };

    EditorCondizioni(FinestraPrincipale& finestra, Impostazione impostazione, QWidget* parent = nullptr);
    ~EditorCondizioni() override;

    // The tables the editing acts on: the working copy in form B, else the program's.
    TabelleCondizioni& Tabelle();
    const std::vector<GenereCondizione>& Generi() const { return imp_.Generi; }

    // A change: the next VerificaRicalcolo recounts.
    void Modificato() { ricalcoloDovuto_ = true; }
    // The end of a gesture: the live recount when something changed and the panel shows.
    void VerificaRicalcolo();

    // The two closing buttons.
    void PremiOK();
    void PremiAnnulla();

    bool RicalcoloEseguito() const { return ricalcoloEseguito_; }
    // A live recount run by a window this editor opened counts as its own:
    // "Annulla" then drops the result it left.
    void RicalcoloDaFinestraAperta() { ricalcoloEseguito_ = true; }
    PannelloRicalcolo* Pannello() const { return pannello_; }
    // "Annulla" and "OK" in a row, for the editor to place.
    QWidget* PulsantiChiusura() const { return pulsanti_; }

protected:
    // Hooks of the editors.
    // A range editor's input: the recount ends and "OK" stays when false.
    virtual bool InputValido() { return true; }
    // The same check before each development of the live recount (false:
    // no development).  By default InputValido.
    virtual bool InputValidoRicalcolo() { return InputValido(); }
    // Shows kind `genere` with the recovery cell `valore` lacking a level (before the question).
    virtual void MostraRecuperoSenzaLivello(int /*genere*/, int /*valore*/) {}
    // The focus to the level combo of that kind or cell (answer "Sì").
    virtual void FuocoLivello(int /*genere*/, int /*valore*/) {}
    // The editor's own normalisation (patterns moved up...), after the kinds'.
    virtual void NormalizzaEditore(TabelleCondizioni& /*t*/) {}
    // Form C: reads back on "Annulla" the backup file that the editor wrote
    // in its own constructor.
    virtual void RipristinaCopiaFile() {}
    // Called before each development of the live recount, before form B's
    // working copy goes to the tables (an editor writes its own working
    // state, compacts...).
    virtual void PrimaDelPasso() {}
    // The "Attivazione" box of kind `id`: after each development of the live
    // recount (forms A and C) the kind's in-force flag is the box's state.
    void CasellaAttivazione(int id, QCheckBox* casella) { caselleAttivazione_.emplace_back(id, casella); }
    // Called after each development of the live recount (to refresh the statistics).
    virtual void DopoRicalcolo() {}
    // Forms A and B at "Annulla": puts back what the editor edits from the
    // backup (by default the whole condition tables).
    virtual void RipristinaDallaCopia(const TabelleCondizioni& copia);
    // Form A at "OK": whether the tables differ from the backup (by default,
    // the kinds' values, levels and in-force flags).
    virtual bool CambiatoDallaCopia(const TabelleCondizioni& copia);
    // The window has accepted to close ("OK" or "Annulla" done).
    virtual void DopoChiusura() {}

    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void done(int r) override;

    FinestraPrincipale& f_;
    Programma& p_;

private:
    bool Chiusura();
    bool ControllaRecuperi();

    Impostazione imp_;
    std::unique_ptr<CopiaCondizioni> copia_;
    std::unique_ptr<CopiaCondizioni> lavoro_;
    PannelloRicalcolo* pannello_ = nullptr;
    QWidget* pulsanti_ = nullptr;
    bool confermaOK_ = false;
    bool ricalcoloDovuto_ = false;
    bool ricalcoloEseguito_ = false;
    bool ricalcoloProprio_ = false;  // this window's live recount is running
    bool chiusa_ = false;
    std::vector<std::pair<int, QCheckBox*>> caselleAttivazione_;
};
