/*
 * Lets the user pick two saved column files, choose how equal or near columns are treated, and
 * merge them under a new name. Each choice stores a source name and locks its button; saving
 * checks both names, asks for the result's name and runs the merge in the GUI thread. The merge
 * calls back into the window, which redraws the counts and processes events, so a flag marks the
 * run and another carries the cancel request. A reset returns the window to its state before the
 * choices.
 */
#include "gui/system/UnisciColonne.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/program/ProcedureSistema.h"
#include "core/program/Programma.h"
#include "core/system/EventiSistema.h"
#include "core/system/Pronostico.h"
#include "core/system/SistemaRisultato.h"
#include "core/system/UnioneSistemi.h"
#include "gui/app/Geometria.h"
#include "gui/app/GestioneSalva.h"
#include "gui/system/GestioneUnione.h"

namespace {

constexpr int SlotPosizione = 17;  // shared with "Stampa tabulato:"


}  // namespace

UnisciColonne::UnisciColonne(Programma& p, Domande& d, std::function<bool()> salvaSistema, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), salvaSistema_(std::move(salvaSistema)) {
    setObjectName("UnisciColonne");
    setWindowTitle("Unisci sistemi:");

    // The position in this table is the button's identity in the whole class: 0 and 1 choose the
    // sources, 2 saves, 3 closes, 4 resets and 5 cancels a running merge. Reordering the titles
    // means changing every index.
    static const char* const titoli[6] = {"Sistema 1", "Sistema 2", "Salva col nome", "Chiudi", "Azzera", "Annulla"};
    for (int i = 0; i < 6; ++i) {
        comandi_[i] = new QPushButton(titoli[i], this);
        comandi_[i]->setObjectName(QString("CommElimina_%1").arg(i));
        comandi_[i]->setAutoDefault(false);
        comandi_[i]->setMinimumWidth(DaTwip(1500));
    }
    comandi_[5]->hide();
    for (int i = 0; i < 7; ++i) {
        nomi_[i] = new QLabel(this);
        nomi_[i]->setObjectName(QString("Labnome_%1").arg(i));
    }
    nomi_[4]->setText("Eliminate =");
    nomi_[6]->setText("Calcolo annullato ");
    nomi_[6]->setStyleSheet("QLabel { color: #c00000; font-weight: bold; }");
    nomi_[6]->hide();
    for (int i : {0, 1}) {
        nomi_[i]->setMinimumSize(DaTwip(3600), DaTwip(480));
        nomi_[i]->setFrameShape(QFrame::Panel);
        nomi_[i]->setFrameShadow(QFrame::Sunken);
    }

    auto* cornice = new QGroupBox("Unisci sistema", this);
    cornice->setObjectName("FramElimina");
    elimina_ = new QCheckBox("    Elimina le colonne                       uguali!", cornice);
    elimina_->setObjectName("Check1");
    static const char* const opzioni[4] = {"Garanzia 5", "Ridotto con garanzia 4", "Ridotto con garanzia 3",
                                           "Ridotto con garanzia 2"};
    auto* interno = new QVBoxLayout(cornice);
    interno->addWidget(elimina_);
    for (int i = 0; i < 4; ++i) {
        opzioni_[i] = new QRadioButton(opzioni[i], cornice);
        opzioni_[i]->setObjectName(QString("OptElimina_%1").arg(i));
        interno->addWidget(opzioni_[i]);
    }

    auto* unito = new QGroupBox("Sistema unito :", this);
    unito->setObjectName("Frame1");
    auto* griglia = new QGridLayout(unito);
    griglia->addWidget(nomi_[2], 0, 0, 1, 2);
    griglia->addWidget(nomi_[3], 1, 0, 1, 2);
    griglia->addWidget(nomi_[4], 2, 0);
    griglia->addWidget(nomi_[5], 2, 1);
    griglia->setColumnStretch(1, 1);
    unito->setMinimumWidth(DaTwip(3000));

    auto* sistemi = new QGridLayout;
    sistemi->addWidget(comandi_[0], 0, 0);
    sistemi->addWidget(nomi_[0], 0, 1);
    sistemi->addWidget(comandi_[1], 1, 0);
    sistemi->addWidget(nomi_[1], 1, 1);
    auto* mezzo = new QHBoxLayout;
    mezzo->addWidget(cornice);
    mezzo->addWidget(unito, 1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(comandi_[2]);
    pulsanti->addWidget(comandi_[4]);
    pulsanti->addWidget(nomi_[6]);
    pulsanti->addStretch();
    pulsanti->addWidget(comandi_[5]);
    pulsanti->addWidget(comandi_[3]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sistemi);
    layout->addLayout(mezzo);
    layout->addLayout(pulsanti);

    connect(comandi_[0], &QPushButton::clicked, this, [this] { ScegliSistema(0); });
    connect(comandi_[1], &QPushButton::clicked, this, [this] { ScegliSistema(1); });
    connect(comandi_[2], &QPushButton::clicked, this, &UnisciColonne::SalvaColNome);
    connect(comandi_[3], &QPushButton::clicked, this, &UnisciColonne::reject);
    connect(comandi_[4], &QPushButton::clicked, this, &UnisciColonne::AzzeraUnione);
    connect(comandi_[5], &QPushButton::clicked, this, [this] {
        nomi_[6]->show();
        annullata_ = true;
    });
    connect(elimina_, &QCheckBox::clicked, this, &UnisciColonne::CambiaElimina);

    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
    elimina_->setChecked(true);
    opzioni_[0]->setChecked(true);
    // setChecked does not emit clicked, so the radio buttons have to be aligned with the check box
    // by hand here.
    CambiaElimina();
}

// Turns the checked option into a number from 1 to 4: "Garanzia 5" gives 1, "Ridotto con garanzia
// 3", at index 2, gives 3. Disabled radio buttons keep their check, so the value stays readable
// after the choices are locked.
int UnisciColonne::SogliaDiversi() const {
    for (int i = 0; i < 4; ++i)
        if (opzioni_[i]->isChecked()) return i + 1;
    return 1;
}

void UnisciColonne::CambiaElimina() {
    for (QRadioButton* o : opzioni_) o->setEnabled(elimina_->isChecked());
}

// Stores the source without its four-character extension, so "prova.cna" becomes "prova"; the
// chooser's result must therefore end in ".cna". The treatment options are locked from the first
// choice on, and AzzeraUnione unlocks them.
void UnisciColonne::ScegliSistema(int indice) {
    const std::string scelto = GestioneUnione::Scegli(p_, d_, "", this);
    if (scelto.empty()) return;
    elimina_->setEnabled(false);
    for (QRadioButton* o : opzioni_) o->setEnabled(false);
    const SistemaCorrente& s = p_.Sistema;
    // Matters when the chosen file belongs to the system now open, whose file may be behind
    // memory. Columns waiting to be saved count by themselves just when SalvaColonneConSistema is
    // 0; SistemaModificato is enough in either case.
    if (scelto == s.NomeSistema + ".cna" &&
        (s.SistemaModificato || (p_.Varie.SalvaColonneConSistema == 0 && s.ColonneDaSalvare))) {
        const Messaggio m = NuovoMessaggio(ModoAvvisoSiNoBis, "Unisci sistemi:",
                                       {"Il sistema in corso è stato modificato,", "per poter procedere all'unione di questo sistema",
                                        "bisogna salvare prima le combinazioni,", "procedere al salvataggio?"});
        if (d_.Avviso(m) == RispostaSi) {
            // The columns must be in their file to be merged; unsaved
            // columns cannot be: the choice is not taken.
            if (!SalvaSistemaConLeColonne(p_.Sistema, p_.Varie, salvaSistema_)) return;
        } else if (indice == 0) {
            return;
        } else {
            AzzeraUnione();
        }
    }
    (indice == 0 ? primo_ : secondo_) = scelto.substr(0, scelto.size() - 4);
    comandi_[indice]->setEnabled(false);
    MostraSistema(indice);
}

void UnisciColonne::MostraSistema(int indice) {
    const std::string& nome = indice == 0 ? primo_ : secondo_;
    // Starts at 0, so the label has a defined count even if the header read does not set one.
    int32_t colonne = 0;
    LeggiTestataSorgente(p_, nome, colonne);
    nomi_[indice]->setText(QString::fromStdString((indice == 0 ? "1° Sistema = " : "2° Sistema = ") + nome + ".cna\n" +
                                                  "   colonne = " + TestoConSegno(colonne)));
}

void UnisciColonne::SalvaColNome() {
    // Two sources with different names are required. Two empty names also compare equal, so
    // pressing the button before any choice shows the message and resets the window, while a
    // single chosen source is kept.
    if (primo_.empty() || secondo_.empty() || primo_ == secondo_) {
        d_.Avviso(NuovoMessaggio(ModoAvvisoOk, "Unisci sistemi:",
                             {"", "Apri prima i sistemi da voler unire", "non aprire due volte lo stesso sistema!", ""}));
        if (primo_ == secondo_) AzzeraUnione();
        return;
    }
    // Repeats until a name is settled. A name equal to a source asks again, since the result would
    // land on a file being merged; answer 1 merges and ends, 2 asks for another name, and other
    // answers end without merging.
    for (;;) {
        const std::string nome = GestioneSalva::Chiedi(p_, "", this);
        if (nome.empty()) return;
        if (nome == "archivio") {
            d_.Avviso(AvvisoNomeArchivio(ModoAvvisoOk));
            return;
        }
        if (nome == primo_ || nome == secondo_) {
            d_.Avviso(NuovoMessaggio(ModoAvvisoOk, "Unisci sistemi:",
                                 {"Non è possibile cambiare con lo stesso", "nome di uno dei due sistemi,",
                                  "immettere un nome diverso dai due", "sistemi da voler unire!"}));
            continue;
        }
        const int risposta = ChiediSovrascritturaUnione(p_, d_, nome);
        if (risposta == 1) Unisci(nome);
        if (risposta != 2) return;
    }
}

void UnisciColonne::Unisci(const std::string& nome) {
    // The progress callback processes events, so a click here could otherwise start a second merge
    // or a reset inside the running one. The two source buttons are already disabled, because
    // storing a name locks its button.
    comandi_[2]->setEnabled(false);
    comandi_[3]->setEnabled(false);
    comandi_[4]->setEnabled(false);
    comandi_[5]->show();
    comandi_[5]->setDefault(true);
    inCorso_ = true;
    annullata_ = false;
    nomi_[2]->setText(QString::fromStdString(nome + ".cna"));
    nomi_[3]->clear();
    nomi_[5]->clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);

    ContatoriUnione vivi;
    auto mostra = [this](const ContatoriUnione& c) {
        nomi_[3]->setText(QString::fromStdString(TestoConSegno(c.Unite)));
        nomi_[5]->setText(QString::fromStdString(TestoConSegno(c.Eliminate)));
    };
    // The merge yields very often: the window is redrawn and "Annulla" heard
    // every 50 ms.
    QElapsedTimer ultimo;
    ultimo.start();
    // The merge updates vivi and this callback reads it, so the counts shown are those of the work
    // in progress. Override cursors stack, hence the pair around processEvents: the wait cursor is
    // lifted while input is handled and put back once. A click on "Annulla" during processEvents
    // sets annullata_, and the false returned here asks the merge to stop.
    const Avanzamento avanzamento = [&](int64_t, int64_t) {
        if (ultimo.elapsed() >= 50) {
            mostra(vivi);
            QApplication::restoreOverrideCursor();
            QApplication::processEvents();
            QApplication::setOverrideCursor(Qt::WaitCursor);
            ultimo.restart();
        }
        return !annullata_;
    };
    const SceltaUnione scelta{primo_, secondo_, nome, elimina_->isChecked(), SogliaDiversi()};
    const EsitoUnione esito = UnisciSistemi(p_, d_, scelta, avanzamento, &vivi);
    QApplication::restoreOverrideCursor();
    inCorso_ = false;
    switch (esito.Fine) {
    case FineUnione::Completata:
        // The last timed redraw can be up to 50 ms or more behind, so the final counts are written
        // again. Saving and resetting stay disabled after a completed merge, which leaves closing
        // as the next step.
        mostra(esito.Conteggi);
        comandi_[5]->hide();
        comandi_[3]->setEnabled(true);
        comandi_[3]->setDefault(true);
        primo_.clear();
        secondo_.clear();
        break;
    case FineUnione::SistemaVuoto:
        QDialog::reject();
        break;
    case FineUnione::Annullata:
    case FineUnione::Fallita:
        AzzeraUnione();
        break;
    }
}

// Forgets both sources and makes the choices available again, also after a cancelled or failed
// merge. The check box and the chosen reduction keep their values. Label 4 is left out of the
// clearing because it holds the fixed caption "Eliminate =".
void UnisciColonne::AzzeraUnione() {
    inCorso_ = false;
    for (int i : {0, 1, 2, 3, 4}) comandi_[i]->setEnabled(true);
    elimina_->setEnabled(true);
    comandi_[5]->hide();
    for (int i : {0, 1, 2, 3, 5}) nomi_[i]->clear();
    // Has to follow the enabling of the check box's group: the radio buttons become available
    // again just when equal columns are to be eliminated.
    CambiaElimina();
    primo_.clear();
    secondo_.clear();
}

void UnisciColonne::reject() {
    // Going through click() runs the same handler as the mouse, so the dialog stays open until the
    // merge has seen the flag and returned.
    if (inCorso_) {  // a merge runs: Escape is its "Annulla"
        comandi_[5]->click();
        return;
    }
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    QDialog::reject();
}

void UnisciColonne::closeEvent(QCloseEvent* evento) {
    // Unlike Escape, closing the window during a merge does not cancel it; the request is dropped,
    // since the callback still writes to this window's labels.
    if (inCorso_) {
        evento->ignore();
        return;
    }
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    QDialog::closeEvent(evento);
}
