/*
 * Builds statistics windows out of a grid, a command row and a calculation that turns the draws
 * into rows. FinestraGruppi is one implementation driven by a Descrizione, which supplies the
 * names, the largest selectable number and the functions for headings and rows; three thin classes
 * differ in that record. The two EuroNumeri windows bring their own layout and calculation. The
 * constructors set headings and column widths before the first calculation fills the model.
 * CollegaStatisticheGruppi ties the windows to commands of the main window, handing over a factory
 * with which a window can be created.
 */
#include "gui/statistics/FinestreGruppi.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "core/statistics/StatisticheGruppi.h"
#include "core/program/ProcedureProgramma.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/ModelloStatistiche.h"

namespace {

// The number is the last entry of the selection box and the upper limit in ScegliSegno. The
// headings and the rows come from separate functions, so the two must agree on the columns.
const FinestraGruppi::Descrizione Ambi{"StatAmbi",     "Analisi degli Ambi", GrigliaGruppi::Ambi, 50,
                                       IntestazioneAmbi, CalcolaStatisticheAmbi};
const FinestraGruppi::Descrizione Terni{"StataaTerni",    "Analisi dei Terni", GrigliaGruppi::Terni, 50,
                                        IntestazioneTerni, CalcolaStatisticheTerni};
const FinestraGruppi::Descrizione AmbiEuro{"StatAmbiEurNum",
                                           "Analisi degli Ambi Euronumeri:",
                                           GrigliaGruppi::AmbiEuroNumeri,
                                           12,
                                           IntestazioneAmbi,
                                           CalcolaStatisticheAmbiEuroNumeri};

// The grid in the frame FramFrequenza beside the command row.
QGroupBox* CorniceGriglia(QTableView* vista, const char* titolo = "") {
    // The frame starts without a parent and gets one from the layout the caller adds it to. Its
    // own layout makes it the parent of the grid.
    auto* cornice = new QGroupBox(titolo);
    cornice->setObjectName("FramFrequenza");
    (new QVBoxLayout(cornice))->addWidget(vista);
    return cornice;
}

}  // namespace

// ---------------------------------------------------------------- groups

FinestraGruppi::FinestraGruppi(Programma& p, Domande& domande, const Descrizione& d, QWidget* parent)
    : FinestraGriglia(p, domande, d.Nome, d.Titolo, GrigliaStatistica::Frequenze, parent), d_(d) {
    auto* riga = new QHBoxLayout(this);
    auto* sinistra = new QVBoxLayout;
    auto* segno = new QGroupBox("Imposta Segno");
    segno->setObjectName("FrameSegno");
    auto* rigaSegno = new QHBoxLayout(segno);
    combo1_ = new QComboBox;
    combo1_->setObjectName("Combo1");
    combo1_->addItem("Tutti");
    // "Tutti" holds index 0, so an entry's index equals its number and can be passed to
    // ScegliSegno unchanged.
    for (int i = 1; i <= d.Massimo; ++i) combo1_->addItem(QString::number(i));
    rigaSegno->addWidget(combo1_);
    rigaSegno->addStretch();
    sinistra->addWidget(segno);
    sinistra->addWidget(CorniceGriglia(vista_), 1);
    riga->addLayout(sinistra, 1);
    riga->addWidget(comandi_);
    modello_->ImpostaIntestazioniTesti(d.Intestazione());
    // The first column takes a triple ("01,02,03").
    PreparaVistaStatistiche(vista_, {850, 920, 950, 950, 950, 650}, 280);
    vista_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    connect(vista_->horizontalHeader(), &QHeaderView::sectionClicked, this, &FinestraGruppi::OrdinaDaIntestazione);
    // activated is emitted for the user's choice and not for setCurrentIndex, so the call in
    // ScegliSegno does not calculate twice.
    connect(combo1_, &QComboBox::activated, this, [this](int i) { ScegliSegno(i); });
    setFixedWidth(DaTwip(8085));
    setMinimumHeight(DaTwip(7605));
    resize(DaTwip(8085), DaTwip(7605));
    Calcola();
}

void FinestraGruppi::ScegliSegno(int segno) {
    // Values out of range are moved to the nearest limit: with Massimo 12, 40 becomes 12 and -1
    // becomes 0. The box is then brought in line for calls that did not come from it.
    segno_ = std::clamp(segno, 0, d_.Massimo);
    if (combo1_->currentIndex() != segno_) combo1_->setCurrentIndex(segno_);
    Calcola();
}

void FinestraGruppi::Calcola() {
    setCursor(Qt::WaitCursor);
    // Painting is held back while the rows are replaced, and the view then returns to the top,
    // since the old scroll position belonged to other rows.
    vista_->setUpdatesEnabled(false);
    modello_->ImpostaRighe(d_.Calcola(LeggiEstrazioniStatistiche(p_), segno_, SeparatoreDecimale()), 5);
    vista_->setUpdatesEnabled(true);
    vista_->scrollToTop();
    unsetCursor();
}

// Separate types give the factory in CollegaStatisticheGruppi a class it can construct from the
// program and the messages alone.
StatAmbi::StatAmbi(Programma& p, Domande& domande, QWidget* parent) : FinestraGruppi(p, domande, Ambi, parent) {}
StataaTerni::StataaTerni(Programma& p, Domande& domande, QWidget* parent) : FinestraGruppi(p, domande, Terni, parent) {}
StatAmbiEurNum::StatAmbiEurNum(Programma& p, Domande& domande, QWidget* parent)
    : FinestraGruppi(p, domande, AmbiEuro, parent) {}

// ---------------------------------------------------------------- EuroNumeri ladder

StatisticheSEuroNum::StatisticheSEuroNum(Programma& p, Domande& domande, QWidget* parent)
    : FinestraGriglia(p, domande, "StatisticheSEuroNum", "Ritardi Euro Numeri", GrigliaStatistica::Ritardi, parent) {
    // The same slot is given for this window in CollegaStatisticheGruppi; change both together.
    slot_ = SlotScalaEuroNumeri;
    auto* riga = new QHBoxLayout(this);
    riga->addWidget(vista_, 1);
    riga->addWidget(comandi_);
    modello_->ImpostaIntestazioniTesti(IntestazioneScalaEuroNumeri());
    PreparaVistaStatistiche(vista_, {800, 300, 1000, 1000});
    vista_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setFixedWidth(DaTwip(5295));
    setMinimumHeight(DaTwip(6030));
    resize(DaTwip(5295), DaTwip(7850));
    CalcolaRitardiEuroNumeri();
}

// The column colour and the jump to the last row are applied again after every fill, once the new
// rows are in the model.
void StatisticheSEuroNum::CalcolaRitardiEuroNumeri() {
    setCursor(Qt::WaitCursor);
    modello_->ImpostaRighe(CompilaScalaEuroNumeri(LeggiEstrazioniStatistiche(p_)));
    modello_->ImpostaSfondoColonna(1, QColor(0xC0, 0xFF, 0xC0));
    MostraUltimaRiga();
    unsetCursor();
}

// ---------------------------------------------------------------- twelve EuroNumeri

StatAnalisi5::StatAnalisi5(Programma& p, Domande& domande, QWidget* parent)
    : FinestraGriglia(p, domande, "StatAnalisi5", "Statistiche EuroNumeri", GrigliaStatistica::Frequenze, parent) {
    auto* riga = new QHBoxLayout(this);
    riga->addWidget(CorniceGriglia(vista_, "Statistiche EuroNumeri"), 1);
    riga->addWidget(comandi_);
    modello_->ImpostaIntestazioniTesti(IntestazioneEuroNumeri());
    PreparaVistaStatistiche(vista_, {850, 900, 950, 950, 950, 800}, 300);
    vista_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    connect(vista_->horizontalHeader(), &QHeaderView::sectionClicked, this, &StatAnalisi5::OrdinaDaIntestazione);
    setFixedWidth(DaTwip(7605));
    // At least its own height inside the program's frame too, so that the
    // twelve EuroNumeri show without scrolling.
    setMinimumHeight(DaTwip(5200));
    resize(DaTwip(7605), DaTwip(5200));
    CalcolaStatisticheEuroNumeri();
}

// The leading :: is needed because the plain name would find this member, which takes no
// arguments. The sort flag is set after the fill, as new rows bring back the EuroNumero order.
void StatAnalisi5::CalcolaStatisticheEuroNumeri() {
    modello_->ImpostaRighe(::CalcolaStatisticheEuroNumeri(LeggiEstrazioniStatistiche(p_), SeparatoreDecimale()), 5);
    // The rows stand in EuroNumero order: the first click on "Val" sorts ascending.
    discendente_[0] = true;
}

// ---------------------------------------------------------------- hook-up

void CollegaStatisticheGruppi(FinestraPrincipale& f) {
    // W cannot be deduced from the arguments, hence the explicit operator() calls below. The name
    // and slot are copied into the command, while f is held by reference and must outlive it.
    auto apri = [&f]<class W>(const char* voce, const char* nome, int slot) {
        f.RegistraComando(voce, [&f, nome, slot] {
            MostraFinestraStatistica(f, nome, slot, [&f] { return new W(f.Stato(), f.Messaggi()); });
        });
    };
    // The second argument repeats the name the window passes to its base class, so the two have to
    // stay equal.
    apri.operator()<StatAmbi>("StatistTutte_7", "StatAmbi", SlotStatistiche);
    apri.operator()<StataaTerni>("StatistTutte_8", "StataaTerni", SlotStatistiche);
    apri.operator()<StatisticheSEuroNum>("StatistTutte_10", "StatisticheSEuroNum", SlotScalaEuroNumeri);
    apri.operator()<StatAnalisi5>("StatistTutte_11", "StatAnalisi5", SlotStatistiche);
    apri.operator()<StatAmbiEurNum>("StatistTutte_12", "StatAmbiEurNum", SlotStatistiche);
}
