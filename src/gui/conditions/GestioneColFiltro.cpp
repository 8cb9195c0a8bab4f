/*
 * Builds a modal list of the stored sources with one extension and answers which one was opened.
 * The constructor loads fonti_ and fills the grid from it in the same order, so the grid's current
 * row is also the index into fonti_. Opening copies that source into scelta_ and accepts; deleting
 * asks first, removes the file, then takes the entry out of both fonti_ and the grid to keep them
 * in step. Both ways of closing pass through done, which stores the window's position.
 */
#include "gui/conditions/GestioneColFiltro.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/app/Aiuto.h"
#include "core/program/Programma.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaElenco.h"

namespace {
// The constructor reads the window position from this slot and done writes it back, so both must
// use the same number.
constexpr int SlotGestioneColFiltro = 19;
}  // namespace

GestioneColFiltro::GestioneColFiltro(Programma& p, Domande& d, std::string estensione, QWidget* parent)
    : QDialog(parent),
      p_(p),
      d_(d),
      estensione_(std::move(estensione)),
      griglia_(new GrigliaElenco({1200, 2170, 0}, {Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter}, this)),
      testo_(new QLineEdit(this)) {
    setObjectName("GestioneColFiltro");
    ImpostaArgomentoAiuto(this, estensione_ == ".cac" ? 2031 : 2063);
    setWindowTitle("Gestione matrici   ...Colonne filtro:");
    auto* cornice = new QGroupBox("Inserisci  matrici + sistemi:", this);
    cornice->setObjectName("Frame1");
    griglia_->setObjectName("MSFGestioneS");
    // The third column is given width 0 and hidden; the minimum width below counts just the two
    // visible ones.
    griglia_->setColumnHidden(2, true);
    griglia_->setMinimumSize(DaTwip(1200 + 2170) + 24, DaTwip(450) * 7);
    QPushButton* apri = PulsanteApri(this);
    QPushButton* elimina = PulsanteElimina(this, estensione_ == ".cna" ? " Elimina il sistema evidenziato "
                                                                       : " Elimina la matrice evidenziata ");
    auto* annulla = new QPushButton("Annulla", this);
    annulla->setObjectName("CommApriEsci");
    annulla->setAutoDefault(false);
    annulla->setMinimumHeight(DaTwip(600));

    ImpaginaElenco(this, cornice, griglia_, testo_, apri, elimina, annulla);
    connect(griglia_, &GrigliaElenco::Apri, this, &GestioneColFiltro::ApriCorrente);
    connect(griglia_, &GrigliaElenco::Elimina, this, &GestioneColFiltro::EliminaCorrente);
    connect(apri, &QPushButton::clicked, this, &GestioneColFiltro::ApriCorrente);
    connect(elimina, &QPushButton::clicked, this, &GestioneColFiltro::EliminaCorrente);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);

    // The grid rows are pushed in the order of fonti_. Sorting one without the other would open or
    // delete the wrong file.
    fonti_ = ElencaFontiFiltro(p_.Cartella, estensione_);
    std::vector<VoceElenco> righe;
    const std::string etichetta = EtichettaFonte(estensione_);
    for (const FonteFiltro& f : fonti_) righe.push_back({etichetta, f.Nome, 0});
    griglia_->Riempi(righe);
    testo_->setText(QString::fromStdString(griglia_->VoceCorrente().Nome));
    PrendiPosizione(this, p_.Impostazioni, SlotGestioneColFiltro);
}

// Accepts even on an empty row; scelta_ then stays nullopt, so the caller must test Scelta() and
// not rely on the dialog's result.
void GestioneColFiltro::ApriCorrente() {
    const int r = griglia_->currentRow();
    // An empty row (no file, or the last one deleted) answers nothing.
    if (r >= 0 && r < static_cast<int>(fonti_.size()) && !fonti_[static_cast<size_t>(r)].Nome.empty())
        scelta_ = fonti_[static_cast<size_t>(r)];
    accept();
}

void GestioneColFiltro::EliminaCorrente() {
    const int r = griglia_->currentRow();
    if (r < 0 || r >= static_cast<int>(fonti_.size())) return;
    const FonteFiltro fonte = fonti_[static_cast<size_t>(r)];
    if (fonte.Nome.empty()) return;
    Messaggio m;
    m.Modo = ModoAvvisoSiNoIcona2;
    m.Titolo = "Nome colonne filtro = " + fonte.Nome + estensione_;
    m.Righe[2] = "Eliminare le colonne filtro   = " + fonte.Nome + estensione_;
    m.FuocoSulRifiuto = true;
    // Any answer but RispostaSi leaves the file alone.
    if (d_.Avviso(m) != RispostaSi) return;
    SuonaCestino(this);
    const std::string errore = EliminaFonteFiltro(p_.Cartella, estensione_, fonte);
    if (!errore.empty()) {
        // The file is still there: its row stays, and the user is told why.
        AvvisoErrore(d_, "Errore:", "Il file " + fonte.Nome + estensione_ + " non è stato eliminato:", errore);
        return;
    }
    // With three sources and r = 1, the old third one moves to index 1, as its row does in the
    // grid. The last source is blanked instead of erased, so fonti_ keeps one entry with an empty
    // Nome, which ApriCorrente and EliminaCorrente both test for.
    if (fonti_.size() > 1) fonti_.erase(fonti_.begin() + r);
    else fonti_[0] = {};
    griglia_->TogliRigaCorrente();
    testo_->setText(QString::fromStdString(griglia_->VoceCorrente().Nome));
}

void GestioneColFiltro::done(int risultato) {
    SalvaPosizione(this, p_.Impostazioni, SlotGestioneColFiltro);
    QDialog::done(risultato);
}
