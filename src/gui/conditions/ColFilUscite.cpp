/*
 * Builds modal-style import dialogs around one flow: the base constructor lays out the range, the
 * target's states editor and the buttons, and the derived constructor then sets the largest row
 * that can be chosen. OK passes through Conferma, which settles the range, requires chosen states
 * and hands over to the derived Esegui, whose answer decides whether the dialog closes. Results
 * stay in piene_ and modificate_ for the caller to read afterwards. The target list is held by
 * reference throughout, so it must outlive the dialog.
 */
#include "gui/conditions/ColFilUscite.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/program/Programma.h"
#include "core/archive/FileArchivio.h"
#include "gui/app/Geometria.h"
#include "gui/app/SceltaDaA.h"
#include "gui/conditions/PannelloStatiFiltro.h"
#include "gui/conditions/StrumentiIntervallo.h"

namespace {
// The list and import windows of the filter columns share one position.
constexpr int SlotStrumentiElenco = 13;
}  // namespace

// The lambda captures d by reference and runs later, inside the window's constructor, so d must
// still exist then and for as long as the panel edits d.Stati.
BersaglioImport BersaglioFiltro(DestinazioneFiltro& d) {
    return {d, [&d](QWidget* finestra) -> QLayout* {
                auto* pannello = new PannelloStatiFiltro(finestra, d.Stati, {});
                auto* l = new QVBoxLayout;
                l->addWidget(pannello->Griglia());
                l->addLayout(pannello->Livelli());
                return l;
            }};
}

// Same lifetime rule for d as in BersaglioFiltro. Here just the panel's grid is placed, inside its
// own group box; the levels layout is not requested.
BersaglioImport BersaglioQuadro(DestinazioneQuadro& d) {
    return {d, [&d](QWidget* finestra) -> QLayout* {
                PannelloStatiFiltro::Aspetto aspetto;
                aspetto = {0, 430, 370, false, true, true};
                auto* pannello = new PannelloStatiFiltro(finestra, d.Stati, aspetto);
                auto* cornice = new QGroupBox("Presenze", finestra);
                cornice->setObjectName("FramPresenze");
                auto* lp = new QHBoxLayout(cornice);
                lp->addWidget(pannello->Griglia());
                lp->addStretch();
                auto* l = new QVBoxLayout;
                l->addWidget(cornice);
                return l;
            }};
}

// ------------------------------------------------------------ the frame

FinestraImportazione::FinestraImportazione(Programma& p, Domande& d, BersaglioImport bersaglio, const QString& titolo,
                                           const QString& cornice, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), b_(std::move(bersaglio)) {
    setWindowTitle(titolo);
    cornice_ = new QGroupBox(cornice, this);
    cornice_->setObjectName("FrameIntervallo");
    intervallo_ = CampiDaA(cornice_, this);

    valori_ = new QGroupBox("Valori  inseribili", this);
    valori_->setObjectName("FramCondizione_3");
    auto* lv = new QGridLayout(valori_);
    auto* etMin = new QLabel("Min.", valori_);
    etMin->setObjectName("Label1_4");
    auto* min = new QLabel("0", valori_);
    min->setObjectName("Label1_2");
    auto* etMax = new QLabel("Max.", valori_);
    etMax->setObjectName("Label1_5");
    max_ = new QLabel("0", valori_);
    max_->setObjectName("Label1_3");
    lv->addWidget(etMin, 0, 0);
    lv->addWidget(min, 0, 1);
    lv->addWidget(etMax, 1, 0);
    lv->addWidget(max_, 1, 1);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Command1_0");
    // Enter confirms from the fields; Annulla gives up autoDefault so that it does not take over
    // that role when it gets the focus.
    ok->setDefault(true);
    auto* annulla = new QPushButton(" Annulla", this);
    annulla->setObjectName("Command1_1");
    annulla->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &FinestraImportazione::Conferma);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);

    auto* alto = new QHBoxLayout;
    alto->addWidget(cornice_, 1);
    alto->addWidget(valori_);
    pulsanti_ = new QHBoxLayout;
    pulsanti_->addStretch();
    pulsanti_->addWidget(ok);
    pulsanti_->addWidget(annulla);
    auto* tutto = new QVBoxLayout(this);
    tutto->addLayout(alto);
    // This runs while the derived part of the object does not exist yet, so the editor may use the
    // window merely as a plain parent widget. A target without an editor leaves the row out.
    if (b_.EditorStati) tutto->addLayout(b_.EditorStati(this));
    tutto->addSpacing(6);
    tutto->addLayout(pulsanti_);
    // The window follows its layout's size hint, so it shrinks by itself when NascondiIntervallo
    // hides the two upper frames.
    tutto->setSizeConstraint(QLayout::SetFixedSize);
    PrendiPosizione(this, p_.Impostazioni, SlotStrumentiElenco);
}

// A negative count becomes 0, which leaves 0 as the sole value in range: -3 gives 0..0, while 120
// gives 0..120. Derived constructors call this once their own members are ready, since the base
// cannot know the count.
void FinestraImportazione::ImpostaMassimo(int massimo, bool conSpazio) {
    massimo_ = std::max(massimo, 0);
    max_->setText((conSpazio ? " " : "") + QString::number(massimo_));
    intervallo_->Imposta(0, massimo_);
}

void FinestraImportazione::NascondiIntervallo() {
    cornice_->hide();
    valori_->hide();
}

// The settled range is written back to the fields before the states check, so a refusal already
// shows the user the values the next OK will start from. When Esegui returns false the dialog
// stays open and OK can be pressed again.
void FinestraImportazione::Conferma() {
    const IntervalloDaA i = RegolaDaA(intervallo_->Da(), intervallo_->A());
    intervallo_->Mostra(i.Da, i.A);
    if (!b_.Elenco.StatiScelti()) {
        b_.Elenco.AvvisaStatiMancanti(d_);
        return;
    }
    if (Esegui(i)) accept();
}

// Accept, reject and the close box all end here, so the position is saved whichever way the window
// is left, and before QDialog::done hides it.
void FinestraImportazione::done(int r) {
    SalvaPosizione(this, p_.Impostazioni, SlotStrumentiElenco);
    QDialog::done(r);
}

// ------------------------------------------------------------ winning columns

ColFilUscite::ColFilUscite(Programma& p, Domande& d, BersaglioImport bersaglio, Modo modo, int colonne,
                           std::function<void()> ricerca, QWidget* parent)
    : FinestraImportazione(p, d, std::move(bersaglio),
                           modo == Modo::Importa ? "Importazione colonne vincenti:" : "Modifica Punteggi",
                           modo == Modo::Importa ? "Importa colonne sistemi:" : "Modifica dalla colonna alla ..",
                           parent),
      modo_(modo),
      colonne_(colonne),
      ricerca_(std::move(ricerca)) {
    setObjectName("ColFilUscite");
    auto* cerca = new QPushButton("Ricerca", this);
    cerca->setObjectName("Command1_3");
    cerca->setToolTip("  Impostazione di ricerca dell'archivio  ");
    cerca->setAutoDefault(false);
    cerca->setVisible(modo_ == Modo::Importa);
    // The range is prepared again after the search because its settings may change which draws the
    // archive offers.
    connect(cerca, &QPushButton::clicked, this, [this] {
        if (ricerca_) ricerca_();
        PreparaIntervallo();
    });
    // Index 0 lies before the stretch that opens the row, which keeps this button on the left and
    // OK and Annulla on the right.
    RigaPulsanti()->insertWidget(0, cerca);
    PreparaIntervallo();
}

// Import mode keeps the draws in estrazioni_, so Esegui works on the same rows that were counted
// for the maximum, without reading the archive again. Points mode limits the row count to the
// list's capacity: 1,200 rows with a capacity of 1,000 offer 1,000.
void ColFilUscite::PreparaIntervallo() {
    if (modo_ == Modo::Importa) {
        // An archive that cannot be read offers nothing to import.
        estrazioni_.clear();
        if (!LeggiNumeriArchivio(p_.Percorso(FileArchivioInGioco), estrazioni_)) estrazioni_.clear();
        ImpostaMassimo(static_cast<int>(estrazioni_.size()), false);
    } else {
        ImpostaMassimo(std::clamp(colonne_, 0, b_.Elenco.Capienza()), false);
    }
}

// Changing points closes the window even when no row was altered; modificate_ tells the two cases
// apart. An import stays open just when it ran past the capacity and the list asks to stay open in
// that case. piene_ is set before that decision, so it can be non-zero even if the user then
// cancels.
bool ColFilUscite::Esegui(const IntervalloDaA& i) {
    if (modo_ == Modo::CambiaPunteggio) {
        modificate_ = ModificaPunteggi(b_.Elenco, i.Da, i.A) > 0;
        return true;
    }
    const EsitoImportazione esito = ImportaVincenti(b_.Elenco, estrazioni_, i.Da, i.A, d_);
    piene_ = esito.Piene;
    return !(esito.OltreCapienza && b_.Elenco.ApertaOltreCapienza());
}

// ------------------------------------------------------------ systems and text

ColFilUsciteSistem::ColFilUsciteSistem(Programma& p, Domande& d, BersaglioImport bersaglio,
                                       const std::filesystem::path& file, const std::string& nome, QWidget* parent)
    : FinestraImportazione(p, d, std::move(bersaglio), "Importa Sistemi:", "Importa colonne sistemi:", parent),
      testo_(false),
      file_(file),
      nome_(nome) {
    setObjectName("ColFilUsciteSistem");
    valori_->setObjectName("FramCondizione");
    // A file longer than the list is told now; only its first lines can be chosen.
    ImpostaMassimo(RigheImportabili(b_.Elenco, file_, d_), true);
}

// The maximum stays 0 here, and the range Conferma still reads from the hidden fields is ignored
// by Esegui.
ColFilUsciteSistem::ColFilUsciteSistem(Programma& p, Domande& d, BersaglioImport bersaglio, int primaDelTesto,
                                       QWidget* parent)
    : FinestraImportazione(p, d, std::move(bersaglio), "Inserire i punti per le colonne di Testo:",
                           "Importa colonne sistemi:", parent),
      testo_(true),
      primaDelTesto_(primaDelTesto) {
    setObjectName("ColFilUsciteSistem");
    valori_->setObjectName("FramCondizione");
    NascondiIntervallo();
}

bool ColFilUsciteSistem::Esegui(const IntervalloDaA& i) {
    if (testo_) {
        const int ultima = b_.Elenco.Piene();
        // Rows count from 1: with 40 filled before the text import and 55 now, rows 41 to 55 take
        // the states. If the import added nothing, the guard avoids a reversed range, modificate_
        // stays false and the window closes.
        if (ultima > primaDelTesto_) modificate_ = ModificaPunteggi(b_.Elenco, primaDelTesto_ + 1, ultima) > 0;
        return true;
    }
    const EsitoImportazione esito = ImportaSistema(b_.Elenco, file_, nome_, i.Da, i.A, d_);
    piene_ = esito.Piene;
    // A bad file keeps the window open (another range may avoid the line).
    if (esito.Rifiutata) return false;
    return !(esito.OltreCapienza && b_.Elenco.ApertaOltreCapienza());
}
