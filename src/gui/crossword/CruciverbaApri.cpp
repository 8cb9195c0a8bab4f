/*
 * Lists the saved schemas so that one can be chosen or deleted; the chosen one is not loaded here.
 * Its name goes into scelto_ and the dialog is accepted, leaving the loading to the caller. The
 * buttons and the list's own signals lead to the same two methods, ApriCorrente and
 * EliminaCorrente.
 */
#include "gui/crossword/CruciverbaApri.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/program/Programma.h"
#include "core/crossword/Cruciverba.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaElenco.h"

CruciverbaApri::CruciverbaApri(Programma& p, Domande& d, QWidget* parent)
    : QDialog(parent),
      p_(p),
      d_(d),
      griglia_(new GrigliaElenco({1400, 2200, 600}, {Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignLeft}, this)),
      testo_(new QLineEdit(this)) {
    setObjectName("CruciverbaApri");
    setWindowTitle("Apri Cruciverba:");
    auto* cornice = new QGroupBox("Schemi salvati:", this);
    cornice->setObjectName("Frame1");
    griglia_->setMinimumSize(DaTwip(1400 + 2200 + 600) + 24, DaTwip(450) * 7);
    QPushButton* apri = PulsanteApri(this);
    QPushButton* elimina = PulsanteElimina(this, " Elimina lo schema evidenziato ");
    auto* chiudi = new QPushButton("Chiudi", this);
    chiudi->setObjectName("CommApriEsci");
    chiudi->setAutoDefault(false);
    ImpaginaElenco(this, cornice, griglia_, testo_, apri, elimina, chiudi);

    std::vector<VoceElenco> voci;
    for (const std::string& nome : ElencaSchemi(p_.Cartella)) voci.push_back({"Cruciverba", nome, 0});
    griglia_->Riempi(voci);
    testo_->setText(QString::fromStdString(griglia_->VoceCorrente().Nome));
    // Connected after the fill, so filling the list cannot open or delete anything.
    connect(griglia_, &GrigliaElenco::Apri, this, &CruciverbaApri::ApriCorrente);
    connect(griglia_, &GrigliaElenco::Elimina, this, &CruciverbaApri::EliminaCorrente);
    connect(apri, &QPushButton::clicked, this, &CruciverbaApri::ApriCorrente);
    connect(elimina, &QPushButton::clicked, this, &CruciverbaApri::EliminaCorrente);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
}

// An empty name means there is no entry to open: the window stays up, and a caller that tests the
// choice finds it empty.
void CruciverbaApri::ApriCorrente() {
    scelto_ = griglia_->VoceCorrente().Nome;
    if (!scelto_.empty()) accept();
}

void CruciverbaApri::EliminaCorrente() {
    const std::string nome = griglia_->VoceCorrente().Nome;
    if (nome.empty()) return;
    Messaggio m;
    m.Modo = ModoAvvisoSiAnnullaIcona2;
    m.Titolo = "Elimina schema  = " + nome;
    m.Righe[2] = "Eliminare questo schema = " + nome;
    // Puts the focus on the refusal, so a hasty Enter does not confirm the deletion.
    m.FuocoSulRifiuto = true;
    if (d_.Avviso(m) != RispostaSi) return;
    SuonaCestino(this);
    const std::string errore = EliminaSchema(p_.Cartella, nome);
    if (!errore.empty()) {
        AvvisoErrore(d_, "Errore:", "Lo schema " + nome + " non è stato eliminato:", errore);
        return;
    }
    // Reached after a deletion without error, so the list keeps matching the folder.
    griglia_->TogliRigaCorrente();
}
