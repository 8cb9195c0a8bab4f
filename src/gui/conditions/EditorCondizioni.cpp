/*
 * Provides the common base of the condition editors: the progress panel, the recount loop and the
 * rules for closing with "OK" or "Annulla". Edits go through Tabelle(), which is either the
 * program's live tables or, for form B, a working copy that is carried over before each recount
 * pass and at "OK". A snapshot taken at opening serves to undo the edits and to detect changes.
 * The ways of closing all end in Chiusura, which may refuse; the recount and the buttons
 * communicate through StopRicalcolo and InterrompiSviluppo.
 */
#include "gui/conditions/EditorCondizioni.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <algorithm>

#include "core/program/Programma.h"
#include "core/program/ProcedureCondizioni.h"
#include "core/program/ProcedureProgramma.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "core/program/Azzeramenti.h"
#include "core/system/Pronostico.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/conditions/CondizioniInGioco.h"

// ------------------------------------------------------------ recount panel

PannelloRicalcolo::PannelloRicalcolo(QWidget* parent) : QWidget(parent) {
    setObjectName("FramSviluppo");
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* calcolo = new QLabel("Calcolo:", this);
    calcolo->setObjectName("LabelCalcolo");
    barra_ = new QProgressBar(this);
    barra_->setObjectName("PictCalcolo");
    // The range equals the bar's width before DaTwip converts it, so progress is given as a length
    // and not as a percentage.
    barra_->setRange(0, LarghezzaBarraEditor);
    barra_->setTextVisible(false);
    barra_->setFixedWidth(DaTwip(LarghezzaBarraEditor));
    segno_ = new QLabel(this);
    segno_->setObjectName("LabSegno");
    l->addWidget(calcolo);
    l->addWidget(barra_);
    l->addWidget(segno_, 1);
}

void PannelloRicalcolo::Disegna(const DisegnoAvanzamento& d) {
    if (!d.Disegna) return;
    // QProgressBar ignores a value outside its range, so an overshoot is capped to show a full
    // bar.
    if (d.Barra) barra_->setValue(static_cast<int>(std::min<double>(d.AvanzamentoCalcolo, LarghezzaBarraEditor)));
    if (d.Etichetta) segno_->setText(QString::fromStdString(d.LabSegno));
}

void PannelloRicalcolo::MostraConteggio(int64_t colonne) {
    segno_->setText("Sistema" + QString::fromStdString(TestoConSegno(colonne)));
}

// ------------------------------------------------------------ shared procedures

void SegnalaCondizioniModificate(FinestraPrincipale& f) {
    // The conditions window is told only if there is something to show and it is open; the status
    // refresh happens in either case.
    if (const auto mostra = SegnaCondizioniModificate(f.Stato()))
        if (CondizioniInGioco* o = TrovaCondizioniInGioco(f)) o->MostraModificate(*mostra);
    if (f.Servizi.AggiornaStatoCondizioni) f.Servizi.AggiornaStatoCondizioni();
}

int AvvisaRecuperoSenzaLivello(FinestraPrincipale& f) { return f.Messaggi().Avviso(MessaggioRecuperoSenzaLivello()); }

void AvvisaSistemaNonSviluppato(FinestraPrincipale& f) { f.Messaggi().Avviso(MessaggioSistemaNonSviluppato()); }

// Repeats the development while immediate calculation is on and a new request is pending. `prima`
// prepares each pass and can refuse it by returning false; `dopo` runs after each pass that was
// attempted, even one that did not start. Either panel may be null.
void RicalcoloFinestra(FinestraPrincipale& f, int codice, PannelloRicalcolo* pannello, const std::function<bool()>& prima,
                       const std::function<void()>& dopo, PannelloRicalcolo* secondo) {
    Programma& p = f.Stato();
    p.InterrompiSviluppo = 1;
    while (p.Varie.CalcoloImmediato == 1) {
        if (prima && !prima()) break;
        for (PannelloRicalcolo* q : {pannello, secondo})
            if (q) q->Barra()->setValue(30);
        f.Servizi.FinestraCalcolo = codice;
        f.Servizi.DisegnaFinestraCalcolo = [pannello, secondo](const DisegnoAvanzamento& d) {
            for (PannelloRicalcolo* q : {pannello, secondo})
                if (q) q->Disegna(d);
        };
        bool avviato = false;
        {
            // The scopes set the order: `dopo` runs once CalcoloImmediatoSospeso has ended but
            // while SegnoRicalcolo still lasts.
            const SegnoRicalcolo segno(p);
            {
                const CalcoloImmediatoSospeso sospeso(p.Varie);
                if (f.Servizi.AvviaSviluppo) avviato = f.Servizi.AvviaSviluppo();
                // The drawing function holds raw panel pointers, so it is removed after the run; a
                // later development must not draw into an editor that is gone.
                f.Servizi.FinestraCalcolo = CalcoloPronostico;
                f.Servizi.DisegnaFinestraCalcolo = {};
            }
            if (dopo) dopo();
        }
        // Tested before InterrompiSviluppo because the closing buttons set both during a run: the
        // other way round, "OK" or "Annulla" would start another pass.
        if (p.StopRicalcolo == StopRicalcoloUtente) {
            p.StopRicalcolo = 0;
            break;
        }
        // A run refused by its check (and told once) is not asked for again.
        if (!avviato) break;
        // A value of 1 here asks for one more pass. It is reset and the loop restarts from
        // `prima`, which picks up edits made in the meantime.
        if (p.InterrompiSviluppo != 1) break;
        p.InterrompiSviluppo = 0;
    }
}

// ------------------------------------------------------------ the editor

namespace {
QWidget* CreaPulsanti(EditorCondizioni* e, const QString& nome, int indiceAnnulla) {
    auto* w = new QWidget(e);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto* annulla = new QPushButton("Annulla", w);
    annulla->setObjectName(nome + "_" + QString::number(indiceAnnulla));
    auto* ok = new QPushButton("OK", w);
    ok->setObjectName(nome + "_1");
    for (QPushButton* b : {annulla, ok}) {
        // In a QDialog an auto-default button is pressed by Enter, which would close the editor
        // while a value is being typed.
        b->setAutoDefault(false);
        b->setFixedSize(DaTwip(975), DaTwip(375));
    }
    QObject::connect(annulla, &QPushButton::clicked, e, &EditorCondizioni::PremiAnnulla);
    QObject::connect(ok, &QPushButton::clicked, e, &EditorCondizioni::PremiOK);
    l->addStretch();
    l->addWidget(annulla);
    l->addWidget(ok);
    return w;
}
}  // namespace

EditorCondizioni::EditorCondizioni(FinestraPrincipale& finestra, Impostazione impostazione, QWidget* parent)
    : QDialog(parent ? parent : finestra.Finestra()), f_(finestra), p_(finestra.Stato()), imp_(std::move(impostazione)) {
    setModal(true);
    if (imp_.SlotPosizione > 0) PrendiPosizione(this, p_.Impostazioni, imp_.SlotPosizione);
    // Both copies are taken before empty kinds are switched on, so "Annulla" also undoes that
    // switch, and with form B it touches the working copy alone.
    copia_ = std::make_unique<CopiaCondizioni>(p_.Condizioni);
    if (imp_.FormaCopia == Forma::B) lavoro_ = std::make_unique<CopiaCondizioni>(p_.Condizioni);
    if (imp_.AttivaGeneriVuoti) AttivaGeneriVuoti(Tabelle(), imp_.Generi);
    pannello_ = new PannelloRicalcolo(this);
    pannello_->setVisible(p_.Varie.CalcoloImmediato == 1);
    pannello_->MostraConteggio(p_.Sistema.NumColonneInMemoria);
    pulsanti_ = CreaPulsanti(this, QString::fromLatin1(imp_.NomePulsanti), imp_.IndiceAnnulla);
}

EditorCondizioni::~EditorCondizioni() = default;

// Edits must go through here: written directly to p_.Condizioni under form B, they would be
// overwritten at the next pass or at "OK".
TabelleCondizioni& EditorCondizioni::Tabelle() { return lavoro_ ? lavoro_->Tabelle() : p_.Condizioni; }

void EditorCondizioni::RipristinaDallaCopia(const TabelleCondizioni& copia) { SostituisciTabelle(p_.Condizioni, copia); }

// Compares only the kinds this editor declares; one that keeps other data overrides it, as
// CondizUguVerticale does.
bool EditorCondizioni::CambiatoDallaCopia(const TabelleCondizioni& copia) {
    return GeneriModificati(p_.Condizioni, copia, imp_.Generi);
}


void EditorCondizioni::VerificaRicalcolo() {
    // isVisible() is also false until the dialog is shown, and the request then stays due. The
    // mark is cleared before the run so that one set during it is not lost.
    if (!ricalcoloDovuto_ || !pannello_->isVisible()) return;
    ricalcoloDovuto_ = false;
    // A kind left empty is out of force for each development (so it rejects
    // nothing); after it the flags are what the boxes show, also when a box
    // changed while the development ran.  A kind without a box gets back the
    // flag it had before the development.
    std::vector<uint8_t> prima;
    // Lets Chiusura tell this editor's recount from one started elsewhere; the old value returns
    // on every way out.
    const QScopedValueRollback<bool> proprio(ricalcoloProprio_, true);
    RicalcoloFinestra(
        f_, imp_.CodiceFinestra, pannello_,
        [this, &prima] {
            // The order matters: PrimaDelPasso may still change the tables, then the working copy
            // is carried over, and the flags are saved before the empty kinds are switched off.
            PrimaDelPasso();
            if (lavoro_) SostituisciTabelle(p_.Condizioni, lavoro_->Tabelle());
            // Each pass saves the flags anew; without this they would pile up and no longer match
            // the positions in Generi.
            prima.clear();
            for (const GenereCondizione& g : imp_.Generi) prima.push_back(p_.Condizioni.CondAttiva[g.Id]);
            DisattivaGeneriVuoti(p_.Condizioni, imp_.Generi);
            if (!InputValidoRicalcolo()) return false;
            ricalcoloEseguito_ = true;
            return true;
        },
        [this, &prima] {
            // With a working copy the flags need no repair, since p_.Condizioni is replaced as a
            // whole at the next pass, at "OK" or at "Annulla".
            if (!lavoro_) {
                RipristinaAttivazioni(p_.Condizioni, imp_.Generi, prima);
                for (const auto& [id, casella] : caselleAttivazione_)
                    AttivazioneScelta(p_.Condizioni, id, casella->isChecked());
            }
            DopoRicalcolo();
        });
}

void EditorCondizioni::PremiOK() {
    // Set before Chiusura so that a running recount stops instead of starting another pass. If
    // Chiusura refuses, the dialog stays open.
    p_.StopRicalcolo = StopRicalcoloUtente;
    if (p_.RicalcoloInCorso) p_.InterrompiSviluppo = 1;
    confermaOK_ = true;
    if (Chiusura()) QDialog::done(Accepted);
}

void EditorCondizioni::PremiAnnulla() {
    p_.StopRicalcolo = StopRicalcoloUtente;
    if (p_.RicalcoloInCorso) p_.InterrompiSviluppo = 1;
    confermaOK_ = false;
    if (Chiusura()) QDialog::done(Rejected);
}

// The close box and Escape mean "Annulla", also after an "OK" that a running
// recount refused: only a pressed "OK" commits the edits.
void EditorCondizioni::closeEvent(QCloseEvent* e) {
    // The event is ignored because Chiusura may refuse; when it agrees, QDialog::done hides the
    // window.
    e->ignore();
    if (chiusa_) return;
    PremiAnnulla();
}

void EditorCondizioni::reject() { PremiAnnulla(); }

void EditorCondizioni::done(int r) {
    // Until Chiusura has succeeded, accept() and done() are redirected to the button handlers, so
    // they cannot skip validation or the undo. Those handlers call QDialog::done directly and do
    // not come back here.
    if (chiusa_) QDialog::done(r);
    else if (r == Accepted) PremiOK();
    else PremiAnnulla();
}

// Yes moves the focus to the value concerned and blocks the closing; No skips the remaining values
// of that kind and goes on with the next kind; any other answer goes on to the next value.
bool EditorCondizioni::ControllaRecuperi() {
    if (!imp_.CercaRecuperiSenzaLivello) return true;
    for (size_t g = 0; g < imp_.Generi.size(); ++g) {
        const GenereCondizione& genere = imp_.Generi[g];
        if (!genere.RecuperiSenzaLivello) continue;
        for (int valore : genere.RecuperiSenzaLivello(Tabelle())) {
            MostraRecuperoSenzaLivello(static_cast<int>(g), valore);
            const int risposta = AvvisaRecuperoSenzaLivello(f_);
            if (risposta == RispostaSi) {
                FuocoLivello(static_cast<int>(g), valore);
                return false;
            }
            if (risposta == RispostaNo) break;
        }
    }
    return true;
}

bool EditorCondizioni::Chiusura() {
    // Only this window's own recount holds it open: a run started elsewhere
    // is not this window's to stop.
    if (ricalcoloProprio_ && p_.RicalcoloInCorso) {
        p_.StopRicalcolo = StopRicalcoloUtente;
        p_.InterrompiSviluppo = 1;
        return false;
    }
    if (imp_.SlotPosizione > 0) SalvaPosizione(this, p_.Impostazioni, imp_.SlotPosizione);
    if (!confermaOK_) {
        // The conditions are restored before the development is cleared; the clearing is needed
        // only if a recount ran, because its result came from the discarded edits.
        if (imp_.FormaCopia == Forma::C) RipristinaCopiaFile();
        else RipristinaDallaCopia(copia_->Tabelle());
        if (ricalcoloEseguito_) AzzeraSviluppo(p_);
        if (f_.Servizi.AggiornaStatoCondizioni) f_.Servizi.AggiornaStatoCondizioni();
        chiusa_ = true;
        DopoChiusura();
        return true;
    }
    // Both checks come before any normalising or copying, so a refused "OK" leaves the edits as
    // they were.
    if (!InputValido()) return false;
    if (!ControllaRecuperi()) return false;
    NormalizzaGeneri(Tabelle(), imp_.Generi);
    NormalizzaEditore(Tabelle());
    if (lavoro_) SostituisciTabelle(p_.Condizioni, lavoro_->Tabelle());
    // Compared after normalising, so edits that normalise back to the snapshot do not count as a
    // change. Forms other than A signal a change at every "OK".
    const bool segnala = imp_.FormaCopia != Forma::A || CambiatoDallaCopia(copia_->Tabelle());
    if (segnala) SegnalaCondizioniModificate(f_);
    else if (f_.Servizi.AggiornaStatoCondizioni) f_.Servizi.AggiornaStatoCondizioni();
    // Set before DopoChiusura, so a close event or a done() arriving from there does not run the
    // closing again.
    chiusa_ = true;
    DopoChiusura();
    return true;
}
