/*
 * Shows the stored condition sheets in a grid and passes the outcome to the rest of the program
 * through the state p_, not through a getter. The constructor first clears any earlier choice,
 * then wires the signals and fills the list. Opening writes the current name into the state and
 * accepts; closing any other way makes done clear the choice again. Deleting acts on the current
 * row after a question and leaves the dialog open.
 */
#include "gui/conditions/GestioneCondiz.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/program/Programma.h"
#include "core/conditions/SchedeCondizioni.h"
#include "core/system/Pronostico.h"
#include "core/program/ProcedureStatoProgramma.h"
#include "gui/app/Dialoghi.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaElenco.h"

namespace {
// Shared by the constructor, which restores the position, and done, which saves it.
constexpr int SlotPosizione = 95;
const char* const Trattini = "------";
}  // namespace

GestioneCondiz::GestioneCondiz(Programma& p, Domande& d, QWidget* parent)
    : QDialog(parent),
      p_(p),
      d_(d),
      griglia_(new GrigliaElenco({1200, 1500, 1000}, {Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft}, this)),
      testo_(new QLineEdit(this)) {
    setObjectName("GestioneCondiz");
    setWindowTitle("Gestione Schede:");
    // Cleared before the list appears, so a name left by an earlier opening can't be taken for a
    // new choice.
    NessunPercorsoScelto(p_);

    auto* cornice = new QGroupBox("Apertura Schede:", this);
    cornice->setObjectName("Frame1");
    PreparaTestoNome(testo_);
    testo_->setParent(cornice);
    griglia_->setParent(cornice);
    griglia_->setMinimumSize(DaTwip(1200 + 1500 + 1000) + 24, DaTwip(450) * 7);
    auto* sinistra = new QVBoxLayout(cornice);
    sinistra->addWidget(griglia_, 1);
    sinistra->addWidget(testo_);

    auto* cornice2 = new QGroupBox(this);
    cornice2->setObjectName("Frame2");
    QPushButton* apri = PulsanteApri(this);
    QPushButton* elimina = PulsanteElimina(this, " Elimina la scheda evidenziata ");
    auto* chiudi = new QPushButton("Chiudi", this);
    chiudi->setObjectName("CommApriEsci");
    chiudi->setAutoDefault(false);
    chiudi->setMinimumHeight(DaTwip(600));
    auto* aiuto = new QLabel("?", this);
    aiuto->setObjectName("ImageHelp");
    aiuto->setToolTip(" Help ");
    aiuto->setAlignment(Qt::AlignCenter);
    auto* destra = new QVBoxLayout(cornice2);
    destra->addWidget(apri);
    destra->addWidget(elimina);
    destra->addStretch();
    destra->addWidget(aiuto);
    destra->addWidget(chiudi);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(cornice, 1);
    layout->addWidget(cornice2);

    // Keeps the name box in step with the current row; Riempi sets it once more by itself after
    // filling the grid.
    connect(griglia_, &GrigliaElenco::RigaCambiata, this,
            [this] { testo_->setText(QString::fromStdString(griglia_->VoceCorrente().Nome)); });
    connect(griglia_, &GrigliaElenco::Apri, this, &GestioneCondiz::ApriCorrente);
    connect(griglia_, &GrigliaElenco::Elimina, this, &GestioneCondiz::EliminaCorrente);
    // A double click leaves its mark for the forecast grid before opening.
    connect(griglia_, &GrigliaElenco::DoppioClic, this, [this] { PassaParametro(p_, DoppioClicElenco); });
    connect(apri, &QPushButton::clicked, this, &GestioneCondiz::ApriCorrente);
    connect(elimina, &QPushButton::clicked, this, &GestioneCondiz::EliminaCorrente);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);

    Riempi();
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
}

// Builds one row per sheet name, with dashes in the columns for which this list has no value.
void GestioneCondiz::Riempi() {
    std::vector<VoceElenco> voci;
    for (const std::string& nome : ElencaSchede(p_.Cartella)) voci.push_back({Trattini, nome, 0});
    griglia_->Riempi(voci);
    // The third field of a VoceElenco is given as the number 0, so the dashes are written over the
    // cells after the grid has been filled. A missing cell is skipped.
    for (int r = 0; r < static_cast<int>(voci.size()); ++r)
        if (QTableWidgetItem* cella = griglia_->item(r, 2)) cella->setText(Trattini);
    testo_->setText(QString::fromStdString(griglia_->VoceCorrente().Nome));
}

// The pointer is moved after the base class has handled the show. The button is looked up by its
// object name, so that name must stay "CommApri".
void GestioneCondiz::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    PortaCursoreSu(findChild<QPushButton*>("CommApri"));
}

// The name goes into the state before accept, because accept runs done, and done leaves the choice
// in place just for an accepted result.
void GestioneCondiz::ApriCorrente() {
    ScegliPercorso(p_, griglia_->VoceCorrente().Nome);
    accept();
}

void GestioneCondiz::EliminaCorrente() {
    const std::string nome = griglia_->VoceCorrente().Nome;
    // An empty name means that there is no sheet on the row, so no question is asked.
    if (nome.empty()) return;
    Messaggio m;
    m.Modo = ModoAvvisoSiAnnullaIcona2;
    m.Titolo = "Elimina sistema  = " + nome;
    m.Righe[2] = "Eliminare questo sistema = " + nome;
    m.FuocoSulRifiuto = true;
    // Every answer other than RispostaSi, a dismissed question included, keeps the sheet.
    if (d_.Avviso(m) != RispostaSi) return;
    SuonaCestino(this);
    const std::string errore = EliminaScheda(p_.Cartella, nome);
    if (!errore.empty()) {
        // The sheet is still there: its row stays and the user is told why.
        AvvisoErrore(d_, "Errore:", "La scheda " + nome + " non è stata eliminata:", errore);
        return;
    }
    griglia_->TogliRigaCorrente();
}

// Closing with "Chiudi" or Escape arrives here as a rejection, and the choice is emptied. The
// position is saved before the base class closes the dialog; the pointer is moved once it has
// closed.
void GestioneCondiz::done(int risultato) {
    if (risultato != QDialog::Accepted) NessunPercorsoScelto(p_);
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    QDialog::done(risultato);
    PortaCursoreSviluppa(this);
}
