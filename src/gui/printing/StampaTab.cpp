/*
 * Runs the dialog that composes the system's listing, previews it and prints it. The ticked
 * sections, the typeface and the number of copies are gathered from the controls, and Esegui()
 * records the listing into a new preview window before deciding what to do with it. Stampa() asks
 * for confirmation first and leaves it in p_.Stampa, so preview and printing share one path and
 * part only at the end, on StatoStampa. That same shared state carries a cancellation back into
 * the running loops, while inCorso_ keeps the window open until the run has unwound. In the
 * columns-only mode the run starts by itself at the first showing and the window closes after it.
 */
#include "gui/printing/StampaTab.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QRegularExpression>
#include <QValidator>
#include <memory>

#include "core/app/Produttore.h"
#include "core/printing/Cedolina.h"
#include "core/printing/Dispositivo.h"
#include "core/printing/cPrinterPreview.h"
#include "core/program/ProcedureSistema.h"
#include "core/program/Programma.h"
#include "gui/app/Figlio.h"
#include "gui/app/Geometria.h"
#include "gui/printing/AnteprimaPagine.h"
#include "gui/printing/ProprietaStampante.h"
#include "gui/printing/Stampanti.h"
#include "gui/system/Pronostico.h"

namespace {

// One slot serves both reading in the constructor and writing in done(), so the two must keep the
// same number for the window to reopen where it was left.
constexpr int SlotPosizione = 17;

// Puts a blank where a minus sign would stand: 5 gives " 5" and -5 gives "-5".
QString ConSegno(int64_t v) { return (v < 0 ? "" : " ") + QString::number(v); }

}  // namespace

// Costruisci() must come first, because the later steps write to the copies field, the section
// boxes and the typeface buttons. TabulatoAperto() here is matched by TabulatoChiuso() in done().
StampaTab::StampaTab(Programma& p, Domande& domande, QWidget* parent, bool soloColonne)
    : QDialog(parent), p_(p), domande_(domande), soloColonne_(soloColonne) {
    setObjectName("StampaTab");
    setWindowTitle("Stampa tabulato:");
    setModal(true);
    Costruisci();
    TabulatoAperto(p_.Stampa);
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
    textCopie_->setText("1");
    copie_ = 1;
    // Columns beyond the store lie in the overflow file, which no listing reads.
    if (p_.Sistema.Colonne.MaxColonne() < p_.Sistema.NumColonneFinali) {
        chStampa_[4]->setChecked(false);
        chStampa_[4]->setEnabled(false);
    }
    ScegliCarattere(LeggiCarattereTabulato(p_.Cartella));
    // constFirst() requires a list that is not empty, so this relies on ElencoStampanti() giving
    // at least one name.
    ProponiStampante(p_.Impostazioni, StampanteRicordata::Tabulato, ElencoStampanti().constFirst().toStdString());
    // A listing printer found removed leaves the list as soon as it is told.
    ascolto_ = std::make_unique<AscoltoStampanti>(p_, domande_, [this] {
        RiempiElencoStampanti(*combo1_, QString::fromStdString(p_.Impostazioni.StampanteTabulato));
    });
    // Costruisci() adds no names to the combo: the callback passed above does the filling, from
    // the printer name kept in the settings.
    ascolto_->Aggiorna();
    if (soloColonne_) chStampa_[4]->setChecked(true);
}

StampaTab::~StampaTab() = default;

void StampaTab::Costruisci() {
    setFixedSize(560, 330);
    frameSSS_ = Figlio(new QGroupBox("Stampante", this), "FrameSSS", {10, 8, 300, 92});
    combo1_ = Figlio(new QComboBox(frameSSS_), "Combo1", {10, 24, 280, 26});
    // activated is emitted for a choice made by the user, not when the list is refilled from code,
    // so a refill does not change the remembered printer.
    connect(combo1_, &QComboBox::activated, this,
            [this] { ScegliStampantePer(p_, domande_, StampanteRicordata::Tabulato, combo1_->currentText()); });
    auto* proprieta = Figlio(new QPushButton("Propietà.", frameSSS_), "ComPropieta", {10, 56, 100, 28});
    connect(proprieta, &QPushButton::clicked, this, [this] {
        const QString nome = QString::fromStdString(p_.Impostazioni.StampanteTabulato).trimmed();
        if (!nome.isEmpty()) ApriProprietaStampante(p_, domande_, this, nome.toStdString());
    });

    frame2_ = Figlio(new QGroupBox("Carattere:", this), "Frame2", {320, 8, 230, 92});
    const char* opzioni[] = {"Piccolo", "Normale", "Grande"};
    for (int i = 0; i < 3; ++i) {
        opzioni_[static_cast<std::size_t>(i)] =
            Figlio(new QRadioButton(opzioni[i], frame2_), QString("OptionCarattere_%1").arg(i), {12, 20 + 22 * i, 200, 22});
        // clicked is not emitted by setChecked(), so ScegliCarattere() can tick the button without
        // being called again.
        connect(opzioni_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { ScegliCarattere(i); });
    }

    frameSS_ = Figlio(new QGroupBox(this), "FrameSS", {10, 106, 540, 160});
    auto* prospetto = Figlio(new QLabel("Imposta  prospetto:", frameSS_), "Label1", {10, 6, 200, 20});
    prospetto->setStyleSheet("font-weight: bold");
    // The order matters: Esegui() copies box i into Sezioni[i], and the constructor reaches
    // "Stampa Colonne" as index 4. Moving a label means moving its index in those places too.
    const char* sezioni[] = {"Numeri in gioco",        "Condizioni",     "Colonne filtro and",
                             "Colonne filtro  AND OR", "Stampa Colonne", "Link Condizioni, e Punti tra Condizioni"};
    const QRect posti[] = {{10, 30, 170, 22}, {10, 54, 170, 22}, {10, 78, 170, 22},
                           {190, 30, 190, 22}, {190, 54, 190, 22}, {10, 102, 370, 22}};
    for (int i = 0; i < 6; ++i) {
        QCheckBox* c = Figlio(new QCheckBox(sezioni[i], frameSS_), QString("ChStampa_%1").arg(i), posti[i]);
        chStampa_[static_cast<std::size_t>(i)] = c;
    }
    chSelez_ = Figlio(new QCheckBox("Seleziona Tutto", frameSS_), "ChStampaSelez", {10, 128, 200, 22});
    connect(chSelez_, &QCheckBox::clicked, this, [this](bool spuntata) {
        chSelez_->setText(spuntata ? "Deseleziona Tutto" : "Seleziona Tutto");
        // A disabled box ("Stampa Colonne" over the overflow file) is ticked too.
        for (QCheckBox* c : chStampa_) c->setChecked(spuntata);
    });
    Figlio(new QLabel("Numero copie", frameSS_), "Label2", {400, 30, 120, 20});
    textCopie_ = Figlio(new QLineEdit(frameSS_), "TextCopie", {400, 52, 50, 24});
    textCopie_->setMaxLength(2);
    textCopie_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), textCopie_));
    // textEdited reports typing only, not setText(). That is why the scroll bar's handler below
    // calls CopieCambiate() itself after writing its number.
    connect(textCopie_, &QLineEdit::textEdited, this, [this] { CopieCambiate(); });
    hScroll1_ = Figlio(new QScrollBar(Qt::Horizontal, frameSS_), "HScroll1", {400, 82, 120, 18});
    hScroll1_->setRange(1, 99);
    hScroll1_->setValue(1);
    connect(hScroll1_, &QScrollBar::valueChanged, this, [this](int v) {
        textCopie_->setText(QString::number(v));
        CopieCambiate();
    });
    auto* aiuto = Figlio(new QLabel("?", frameSS_), "ImageHelp", {500, 124, 24, 24});
    aiuto->setToolTip(" Help ");
    aiuto->setAlignment(Qt::AlignCenter);
    aiuto->setFrameStyle(QFrame::Panel | QFrame::Raised);

    anteprima_ = Figlio(new QPushButton("Anteprima..", this), "AnteprimaStampa", {10, 280, 130, 36});
    anteprima_->setToolTip(" Anteprima di stampa ");
    connect(anteprima_, &QPushButton::clicked, this, [this] { Esegui(); });
    pulsanteGiu_[0] = Figlio(new QPushButton("Stampa...", this), "PulsanteGiu_0", {150, 280, 130, 36});
    connect(pulsanteGiu_[0], &QPushButton::clicked, this, [this] { Stampa(); });
    pulsanteGiu_[1] = Figlio(new QPushButton("Chiudi", this), "PulsanteGiu_1", {420, 280, 130, 36});
    connect(pulsanteGiu_[1], &QPushButton::clicked, this, [this] { close(); });

    // The progress of a run, over the sections.
    frameS_ = Figlio(new QGroupBox(this), "FrameS", {10, 106, 540, 160});
    // This frame covers the same rectangle as the sections; without its own background they would
    // show through it.
    frameS_->setAutoFillBackground(true);
    Figlio(new QLabel("Numero fogli:", frameS_), "Label3", {20, 30, 140, 20});
    Figlio(new QLabel("N° Foglio", frameS_), "Label4", {180, 30, 140, 20});
    for (int i = 0; i < 2; ++i) {
        QLineEdit* t = Figlio(new QLineEdit(frameS_), QString("TextSched_%1").arg(i), {20 + 160 * i, 54, 120, 24});
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignRight);
        textSched_[static_cast<std::size_t>(i)] = t;
    }
    // A child of the progress frame, which Abilita() does not disable, so it stays clickable while
    // the rest of the window is greyed.
    pulsanteGiu_[2] = Figlio(new QPushButton("Annulla:", frameS_), "PulsanteGiu_2", {20, 100, 140, 36});
    connect(pulsanteGiu_[2], &QPushButton::clicked, this, [this] { Annulla(); });
    frameS_->hide();
}

// An index that CarattereDaIndice() refuses stops here, before it can be used on the button array,
// and no button is ticked.
void StampaTab::ScegliCarattere(int indice) {
    if (!CarattereDaIndice(indice, carattere_)) return;
    opzioni_[static_cast<std::size_t>(indice)]->setChecked(true);
}

// The field is rewritten only when the accepted text differs from the typed one, since setText()
// moves the cursor to the end and would disturb someone editing the first digit.
void StampaTab::CopieCambiate() {
    const CopieTabulato c = CopieDaTesto(textCopie_->text().toStdString());
    if (QString::fromStdString(c.Testo) != textCopie_->text()) textCopie_->setText(QString::fromStdString(c.Testo));
    copie_ = c.Copie;
}

void StampaTab::Abilita(bool abilitati) {
    for (QWidget* w : std::initializer_list<QWidget*>{frameSS_, frameSSS_, frame2_, anteprima_, pulsanteGiu_[0], pulsanteGiu_[1]})
        w->setEnabled(abilitati);
    frameS_->setVisible(!abilitati);
    if (!abilitati) frameS_->raise();
}

// Any answer other than "Sì" leaves without starting a run. The confirmation has to be recorded
// before Esegui(), which reads it once the listing is complete.
void StampaTab::Stampa() {
    const std::string nome = SelezionaStampante(p_, domande_, StampanteRicordata::Tabulato).toStdString();
    const int r = domande_.Avviso(NuovoMessaggio(ModoAvvisoSiAnnullaIcona1, "Stampante in corso... " + nome,
                                                 {"", "Accettarsi che la carta sia inserita",
                                                  " a sufficienza nella stampante.",
                                                  "Premere 'Sì' Per Procedere con la Stampa.:"}));
    if (r != RispostaSi) return;
    ConfermaStampaTabulato(p_.Stampa);
    Esegui();
}

// Only marks the request: the run stops when it next looks at the state, between two blocks of the
// listing or around a copy.
void StampaTab::Annulla() { AnnullaTabulato(p_.Stampa); }

void StampaTab::Esegui() {
    // processEvents() below can deliver another click while this call is still on the stack; a
    // second run is turned away here.
    if (inCorso_) return;
    inCorso_ = true;
    StatoStampa& st = p_.Stampa;
    st.AzzeraAnnullamento();
    // A fresh preview window each run: every run starts on an empty document.
    auto finestra = std::make_unique<AnteprimaPagine>(p_, domande_, true, this);
    cPrinterPreview& r = finestra->Preview();
    Tabulato t(p_.Sistema, p_.Stampa, p_.Condizioni, p_.Varie, p_.Tabelle, r, carattere_);
    for (std::size_t i = 0; i < 6; ++i) t.Sezioni[i] = chStampa_[i]->isChecked();
    textSched_[0]->clear();
    textSched_[1]->clear();
    t.PaginaNuova = [this](int32_t n) { textSched_[1]->setText(ConSegno(n)); };
    QElapsedTimer orologio;
    orologio.start();
    // Returning true stops the listing. The state is tested at each call, but events are handled
    // only after 30 ms: with blocks of 10 ms, about every third call.
    t.TraBlocchi = [&] {
        // Events between blocks at most every 30 ms: only "Annulla:" acts then.
        if (orologio.elapsed() >= 30) {
            QApplication::processEvents();
            orologio.restart();
        }
        return st.StatoStampa == TabulatoAnnullato;
    };
    t.ApriDocumento();
    Abilita(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents();
    // 0 means the listing was recorded; the handlers below turn each kind of failure into a
    // number, so the clean-up after them runs in either case.
    int errore = 0;
    try {
        if (soloColonne_) {
            if (!st.StampaAnnullata) t.ElencaColonneTabulato(domande_, true);
        } else {
            t.CompilaTabulato(domande_);
        }
    } catch (const ErroreTabulato& e) {
        errore = e.Numero;
    } catch (const ErroreStampa& e) {
        errore = e.Numero;
    } catch (const std::bad_alloc&) {
        errore = 7;
    }
    // Must precede any closing, because done() refuses while StampaInCorso still holds text.
    st.RegistrazioneFinita();
    QApplication::restoreOverrideCursor();
    // The listing computed the cost of the system: the forecast window shows it.
    if (!soloColonne_ && parentWidget())
        if (auto* pronostico = parentWidget()->findChild<Pronostico*>())
            pronostico->ScriviContatore(2, QString::fromStdString(p_.Sistema.CostoSistemaTesto));
    if (errore != 0) {
        // The job is dropped whole: nothing is shown or printed, and the window closes.
        MostraErroreTabulato(domande_, errore, LeggiIndirizzi(p_.Cartella).Posta);
        // Closing is put off to the end of the run: done() would return at once while inCorso_ is
        // set.
        chiudiDopo_ = true;
    } else {
        r.EndDoc();
        r.ShowReport();
        if (st.StatoStampa == TabulatoDaStampare && !st.StampaAnnullata) {
            try {
                // The state is tested on both sides of processEvents(), since "Annulla:" may be
                // pressed during it. While copies print, the first field holds the copies
                // requested and the second the number passed in.
                StampaCopie(p_, domande_, this, r, copie_, [&](int32_t i) {
                    if (st.StatoStampa == TabulatoAnnullato) return false;
                    QApplication::processEvents();
                    textSched_[0]->setText(ConSegno(copie_));
                    textSched_[1]->setText(ConSegno(i));
                    return st.StatoStampa != TabulatoAnnullato;
                });
            } catch (const ErroreLavoro& e) {
                // The printer or the file named in its own message.
                st.AnnullaStampa();
                SegnalaLavoro(domande_, e);
            } catch (const ErroreStampa& e) {
                st.AnnullaStampa();
                MostraErroreTabulato(domande_, e.Numero, LeggiIndirizzi(p_.Cartella).Posta);
            }
        } else if (st.StatoStampa != TabulatoAnnullato && !st.StampaAnnullata) {
            // The call waits here until the preview is closed, so inCorso_ stays set for all that
            // time.
            finestra->exec();
        }
    }
    finestra.reset();
    Abilita(true);
    st.AzzeraRichiesta();
    inCorso_ = false;
    // inCorso_ has to be false by now, or done() would ignore the request.
    if (chiudiDopo_ && isVisible()) done(QDialog::Rejected);
}

// A window can be shown more than once; avviata_ limits the automatic run to the first time. The
// zero timer lets the showing finish before the run takes over.
void StampaTab::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!soloColonne_ || avviata_) return;
    avviata_ = true;
    // The columns-only mode: draw, preview, close.
    QTimer::singleShot(0, this, [this] {
        Esegui();
        // After a failure Esegui() has already closed the window, hence the test.
        if (isVisible()) done(QDialog::Accepted);
    });
}

void StampaTab::closeEvent(QCloseEvent* e) {
    if (inCorso_) {
        // No way out while the listing runs; in the columns-only mode the close
        // box stops the run as "Annulla:" does, and the window closes after it.
        if (soloColonne_) AnnullaTabulato(p_.Stampa);
        e->ignore();
        return;
    }
    // The base class goes on to reject(), and so to done(), where the position and typeface are
    // saved.
    QDialog::closeEvent(e);
}

// Escape arrives here without passing through closeEvent(), so the running check is repeated.
void StampaTab::done(int r) {
    if (inCorso_) {
        if (soloColonne_) AnnullaTabulato(p_.Stampa);
        return;
    }
    if (!p_.Stampa.StampaInCorso.empty()) return;
    TabulatoChiuso(p_.Stampa);
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    ScriviCarattereTabulato(p_.Cartella, carattere_);
    QDialog::done(r);
}

void ApriStampaTabulato(Programma& p, Domande& domande, QWidget* parent) {
    // The listing prints the system's cost: not for a system that cannot be played.
    if (!EuroNumeriPerGiocare(p, domande)) return;
    // The listing prints the share of its columns' cost: one of 0,00 is asked for first.
    const int64_t colonne =
        p.Sistema.NumColonneRidotte >= 1 ? p.Sistema.NumColonneRidotte : p.Sistema.NumColonneCondizionate;
    // Reduced columns count when there is at least one: with 120 reduced and 500 conditioned the
    // share is worked out on 120, with 0 reduced on 500. No question comes back when there is
    // nothing to ask; otherwise only "Sì" goes on.
    if (const auto quota =
            QuotaSottoIlCentesimo(colonne, p.Varie.CostoColonna, p.Varie.CoppieEuroNumeri, p.Sistema.NumeroQuote);
        quota && domande.Avviso(*quota) != RispostaSi)
        return;
    StampaTab finestra(p, domande, parent);
    finestra.exec();
}

// Skips the checks on playability and share made for the full listing; the run itself starts from
// showEvent().
void ApriTabulatoColonne(Programma& p, Domande& domande, QWidget* parent) {
    StampaTab finestra(p, domande, parent, true);
    finestra.exec();
}
