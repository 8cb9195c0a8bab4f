/*
 * Edits the equal-points limits directly in the program's condition tables and, if the immediate
 * calculation was on at opening, recounts the system after a change. The maxima have two forms,
 * the window's with 0 for no limit and the development's with 11111: the constructor takes the
 * first, a recount switches to the second and back, and the close leaves the second. A released
 * key runs from the event filter to the limit, the box text and the recount. "OK", "Annulla", Esc
 * and the close box all pass through Chiusura, which refuses while this window's own recount runs.
 */
#include "gui/conditions/ColonneFiltroUguali.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "core/program/Programma.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "core/system/Pronostico.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/conditions/EditorCondizioni.h"
#include "gui/app/TastoPremuto.h"

namespace {
// The list and import windows of the filter columns share one position.
constexpr int SlotStrumentiElenco = 13;
const char* const NomiCaselle[4] = {"TexPicche", "TexPiccheDue", "TexPiccheTre", "TexPiccheQua"};
}  // namespace

ColonneFiltroUguali::ColonneFiltroUguali(FinestraPrincipale& f, PannelloRicalcolo* pannelloEditore, QWidget* parent)
    : QDialog(parent), f_(f), p_(f.Stato()), pannelloEditore_(pannelloEditore) {
    setObjectName("ColonneFiltroUguali");
    setWindowTitle("Somma punti uguali:");
    setModal(true);
    MassimiUgualiPerFinestra(p_.Condizioni);
    // Taken after the maxima are in the window's form, because Chiusura writes the copy back first
    // and converts to the development's form afterwards.
    copia_ = LeggiUguali(p_.Condizioni);
    // Cornice prints these values in the "A:" labels, so both arrays must be ready before the two
    // frames are built.
    puntiAmmessi_ = ColonneAmmesse(p_.Condizioni, 0);
    consecutiviAmmessi_ = ColonneAmmesse(p_.Condizioni, 1);

    auto* cornici = new QHBoxLayout;
    cornici->addWidget(Cornice(0));
    cornici->addWidget(Cornice(1));

    // Read once; the window keeps this choice until it closes.
    calcolo_ = p_.Varie.CalcoloImmediato == 1;
    pannello_ = new PannelloRicalcolo(this);
    pannello_->MostraConteggio(p_.Sistema.NumColonneInMemoria);
    pannello_->setVisible(calcolo_);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Command1_0");
    auto* annulla = new QPushButton("Annulla", this);
    annulla->setObjectName("Command1_1");
    for (QPushButton* b : {ok, annulla}) {
        // With auto-default left on, Enter in a box would press one of the two buttons.
        b->setAutoDefault(false);
        b->setFixedSize(DaTwip(975), DaTwip(375));
    }
    connect(ok, &QPushButton::clicked, this, &ColonneFiltroUguali::PremiOK);
    connect(annulla, &QPushButton::clicked, this, &ColonneFiltroUguali::PremiAnnulla);
    auto* basso = new QHBoxLayout;
    basso->addWidget(pannello_);
    basso->addStretch();
    basso->addWidget(annulla);
    basso->addWidget(ok);
    auto* tutto = new QVBoxLayout(this);
    tutto->addLayout(cornici);
    tutto->addLayout(basso);
    tutto->setSizeConstraint(QLayout::SetFixedSize);
    PrendiPosizione(this, p_.Impostazioni, SlotStrumentiElenco);
    caselle_[PuntiMin][0]->setFocus();
}

QWidget* ColonneFiltroUguali::Cornice(int lato) {
    auto* cornice = new QGroupBox(lato == 0 ? "Punti:" : "Consecutivi:", this);
    cornice->setObjectName(lato == 0 ? "FramePunti" : "FrameConsecutivi");
    auto* g = new QGridLayout(cornice);
    g->setVerticalSpacing(2);
    const auto testata = [&](const QString& testo, int colonna, int campate = 1) {
        auto* l = new QLabel(testo, cornice);
        l->setAlignment(Qt::AlignCenter);
        g->addWidget(l, 1, colonna, 1, campate);
    };
    auto* inseribili = new QLabel("Valori Inseribili", cornice);
    inseribili->setAlignment(Qt::AlignCenter);
    g->addWidget(inseribili, 0, 3, 1, 2);
    testata("Minimo", 1);
    testata("Massimo", 2);
    testata("Da:", 3);
    testata("A:", 4);
    // The pattern admits an empty box too, so LimiteUgualiDigitato has to give a number for empty
    // text, which Digitato then writes back.
    auto* cifre = new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this);
    const int min = lato == 0 ? PuntiMin : ConsecutiviMin;
    const int max = lato == 0 ? PuntiMax : ConsecutiviMax;
    const auto& ammessi = lato == 0 ? puntiAmmessi_ : consecutiviAmmessi_;
    for (int k = 0; k < 6; ++k) {
        // Rows 0 and 1 hold the headings: values 0..5 take rows 2..7 and the bin button goes below
        // them in row 8.
        const int riga = k + 2;
        g->addWidget(new QLabel(lato == 0 ? QString("Punti %1").arg(k) : QString("Consecutivi  %1").arg(k), cornice),
                     riga, 0);
        for (int quale : {min, max}) {
            auto* c = new QLineEdit(cornice);
            c->setObjectName(QString("%1_%2").arg(NomiCaselle[quale]).arg(k));
            c->setValidator(cifre);
            c->setAlignment(Qt::AlignCenter);
            c->setFixedWidth(DaTwip(800));
            c->setText(QString::number(ArrayUguali(p_.Condizioni, quale)[static_cast<size_t>(k)]));
            c->installEventFilter(this);
            g->addWidget(c, riga, quale == min ? 1 : 2);
            caselle_[static_cast<size_t>(quale)][static_cast<size_t>(k)] = c;
        }
        auto* da = new QLabel("0", cornice);
        da->setObjectName(QString(lato == 0 ? "LabIns_%1" : "LabCons_%1").arg(k));
        auto* a = new QLabel(QString::number(ammessi[static_cast<size_t>(k)]), cornice);
        a->setObjectName(QString(lato == 0 ? "LabIn2_%1" : "LabCon2_%1").arg(k));
        for (QLabel* l : {da, a}) {
            l->setAlignment(Qt::AlignCenter);
            l->setFrameShape(QFrame::Panel);
            l->setFrameShadow(QFrame::Sunken);
            l->setFixedWidth(DaTwip(700));
        }
        g->addWidget(da, riga, 3);
        g->addWidget(a, riga, 4);
    }
    auto* azzera = new QPushButton(style()->standardIcon(QStyle::SP_TrashIcon), "", cornice);
    azzera->setObjectName(QString("Command1_%1").arg(lato == 0 ? 2 : 3));
    azzera->setToolTip(" Elimina la colonnina evidenziata ");
    azzera->setAutoDefault(false);
    connect(azzera, &QPushButton::clicked, this, [this, lato] { Azzera(lato); });
    g->addWidget(azzera, 8, 0, Qt::AlignLeft);
    return cornice;
}

QLineEdit* ColonneFiltroUguali::Casella(int quale, int k) const {
    return caselle_[static_cast<size_t>(quale)][static_cast<size_t>(k)];
}

bool ColonneFiltroUguali::eventFilter(QObject* o, QEvent* e) {
    for (int quale = 0; quale < 4; ++quale)
        for (int k = 0; k < 6; ++k) {
            // The filter is already active while Cornice is still creating the later boxes. Their
            // entries are null, match no object and are skipped before any use.
            QLineEdit* c = Casella(quale, k);
            if (o != c) continue;
            if (e->type() == QEvent::FocusIn) {
                // Deferred to the next turn of the event loop: the mouse press that gives the
                // focus still has to place the cursor, which would drop a selection made now.
                QTimer::singleShot(0, c, &QLineEdit::selectAll);
            } else if (e->type() == QEvent::KeyPress) {
                // The arrows move within the column, round from the last row to the first.
                const int tasto = static_cast<QKeyEvent*>(e)->key();
                if (tasto == Qt::Key_Up || tasto == Qt::Key_Down) {
                    // Adding 5 modulo 6 is one step back: Up from row 3 gives 2 and from row 0
                    // gives 5, while Down from row 5 gives 0.
                    Casella(quale, (k + (tasto == Qt::Key_Up ? 5 : 1)) % 6)->setFocus();
                    return true;
                }
            } else if (e->type() == QEvent::KeyRelease && RilascioDelTastoPremuto(static_cast<QKeyEvent*>(e))) {
                Digitato(quale, k);
            }
            return QDialog::eventFilter(o, e);
        }
    return QDialog::eventFilter(o, e);
}

void ColonneFiltroUguali::Digitato(int quale, int k) {
    QLineEdit* c = Casella(quale, k);
    const int32_t valore = LimiteUgualiDigitato(c->text().toStdString());
    // While a run holds the development's form, an unchanged "no limit" reads 11111.
    const bool uguale = LimiteUgualiScritto(p_.Condizioni, quale, k, valore);
    // Replaced only where it differs, since setText moves the cursor to the end. A text such as
    // "007" never equals a printed number, so it is always rewritten.
    if (c->text() != QString::number(valore)) c->setText(QString::number(valore));
    // A key that leaves the limit as it was, such as Tab, starts no recount.
    if (!uguale) Ricalcola();
}

void ColonneFiltroUguali::Azzera(int lato) {
    // The minima and maxima of the side are both cleared before the single recount, which runs
    // even if they were 0 already.
    for (int quale : {lato == 0 ? PuntiMin : ConsecutiviMin, lato == 0 ? PuntiMax : ConsecutiviMax}) {
        AzzeraUguali(p_.Condizioni, quale);
        for (QLineEdit* c : caselle_[static_cast<size_t>(quale)]) c->setText("0");
    }
    Ricalcola();
}

void ColonneFiltroUguali::Ricalcola() {
    if (!calcolo_) return;
    // Set before the run, so that a recount the user interrupts counts as well.
    ricalcolato_ = true;
    // The former value comes back on leaving, also through an exception. If a key handled during a
    // run leads here again, the inner call puts back true and the outer run is still known as this
    // window's.
    const QScopedValueRollback<bool> proprio(ricalcoloProprio_, true);
    RicalcoloFinestra(
        f_, CalcoloColonneFiltroUguali, pannello_,
        [this] {
            // The count works on the development's form; the function after this one gives the
            // maxima back their window form for the boxes.
            MassimiUgualiPerSviluppo(p_.Condizioni);
            return true;
        },
        [this] { MassimiUgualiPerFinestra(p_.Condizioni); }, pannelloEditore_);
}

void ColonneFiltroUguali::PremiOK() {
    p_.StopRicalcolo = StopRicalcoloUtente;
    if (p_.RicalcoloInCorso) p_.InterrompiSviluppo = 1;
    // When a minimum fails, the window stays open with the limits as typed, and the box of that
    // side and value is selected for a new entry.
    if (const auto riga = VerificaPuntiUguali(p_.Condizioni, puntiAmmessi_, consecutiviAmmessi_)) {
        confermati_ = false;
        f_.Messaggi().Avviso(MessaggioMinimoUguali());
        QLineEdit* c = Casella(riga->Lato == 0 ? PuntiMin : ConsecutiviMin, riga->Valore);
        c->setFocus();
        c->selectAll();
        return;
    }
    confermati_ = true;
    // The base class is named on purpose: this class's own done would lead back here.
    if (Chiusura()) QDialog::done(Accepted);
}

void ColonneFiltroUguali::PremiAnnulla() {
    p_.StopRicalcolo = StopRicalcoloUtente;
    if (p_.RicalcoloInCorso) p_.InterrompiSviluppo = 1;
    if (Chiusura()) QDialog::done(Rejected);
}

// A close asked during this window's run stops it and is refused; the user
// closes again.
bool ColonneFiltroUguali::Chiusura() {
    if (chiusa_) return true;
    // Closing now would convert the maxima for good, and then the run's last step would turn them
    // to the window's form again, through functions that still use this object. A run started
    // elsewhere does not hold the window back.
    if (ricalcoloProprio_ && p_.RicalcoloInCorso) {
        p_.StopRicalcolo = StopRicalcoloUtente;
        p_.InterrompiSviluppo = 1;
        return false;
    }
    SalvaPosizione(this, p_.Impostazioni, SlotStrumentiElenco);
    if (!confermati_) ScriviUguali(p_.Condizioni, copia_);
    MassimiUgualiPerSviluppo(p_.Condizioni);
    // From here on a repeated call returns at once, without saving, restoring or converting a
    // second time.
    chiusa_ = true;
    return true;
}

void ColonneFiltroUguali::closeEvent(QCloseEvent* e) {
    // Refused because the window is ended by QDialog::done, once Chiusura has agreed.
    e->ignore();
    if (!chiusa_) PremiAnnulla();
}

// QDialog sends Esc here, so it follows the path of the "Annulla" button.
void ColonneFiltroUguali::reject() { PremiAnnulla(); }

// accept() and direct calls of done go through the buttons' checks until Chiusura has succeeded;
// after that the result passes to the base class.
void ColonneFiltroUguali::done(int r) {
    if (chiusa_) QDialog::done(r);
    else if (r == Accepted) PremiOK();
    else PremiAnnulla();
}
