/*
 * Holds what the statistics windows have in common and three of the grids: the delays, the 50
 * numbers and the cycles. A menu command goes through Apri to MostraFinestraStatistica, which
 * brings an open window forward or creates one and restores its position. A grid window reads the
 * draws, lets a core function compute the rows and puts them in modello_, from which the export,
 * text and print commands take their texts. After the search settings have been opened, the
 * virtual Ricalcola fills whichever window is in use.
 */
#include "gui/statistics/FinestreStatistiche.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/program/Programma.h"
#include "core/program/ProcedureProgramma.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/app/Disegni.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/archive/Ricerca.h"
#include "gui/statistics/AnalisiStatistiche.h"
#include "gui/statistics/FinestreGruppi.h"
#include "gui/statistics/FinestreRitardi.h"
#include "gui/statistics/StatEsportaPronostico.h"
#include "gui/app/RegistroEditori.h"
#include "gui/app/ModelloStatistiche.h"
#include "gui/statistics/UscitaGrigliaQt.h"

namespace {

// ComandiF 0..5.
const char* const Suggerimenti[6] = {
    "Exporta in Excel", "  Esporta in Pronostico  ", " Salva in TXT ",
    "Anteprima di Stampa", "  Impostazione di ricerca dell'archivio  ", " Chiudi ",
};

// The default branch serves command 5, the close button; the other cases follow the order of
// Suggerimenti.
QIcon FiguraComando(int i, const QStyle* stile) {
    switch (i) {
    case 0: return IconaEsportaExcel();
    case 1: return IconaPulsante("EP", QColor(46, 139, 87));
    case 2: return IconaSalvaTesto();
    case 3: return IconaAnteprimaStampa();
    case 4: return IconaRicercaArchivio();
    default: return stile->standardIcon(QStyle::SP_DialogCloseButton);
    }
}

// Opens a window of type W. A `fonte` of 0 means that the window has no export to the forecast,
// and its button stays disabled.
template <class W>
void Apri(FinestraPrincipale& f, const char* nome, int fonte = 0) {
    MostraFinestraStatistica(f, nome, SlotStatistiche, [&f, fonte] {
        auto* w = new W(f.Stato(), f.Messaggi());
        // Decided at compile time, because ImpostaEsportaPronostico belongs to FinestraGriglia:
        // for another type of window the call would not compile.
        if constexpr (std::is_base_of_v<FinestraGriglia, W>)
            if (fonte != 0) w->ImpostaEsportaPronostico([&f, fonte] { ApriEsportaPronostico(f, fonte); });
        return w;
    });
}

}  // namespace

// ---------------------------------------------------------------- common

void MostraFinestraStatistica(FinestraPrincipale& f, const char* nome, int slot, const std::function<QWidget*()>& crea) {
    // Looks for the window by its object name. An MDI frame found under that name is not taken for
    // the window itself.
    if (QWidget* w = f.Area()->findChild<QWidget*>(nome); w && !w->inherits("QMdiSubWindow")) {
        f.MostraFiglia(w);
        return;
    }
    QWidget* w = crea();
    // The order matters: the window gets its frame first, then the frame is fitted to it, and the
    // stored position is applied last, so that adjustSize cannot undo it.
    f.MostraFiglia(w);
    if (QMdiSubWindow* cornice = CorniceFiglia(w)) cornice->adjustSize();
    PrendiPosizione(w, f.Stato().Impostazioni, slot);
}

FinestraStatistica::FinestraStatistica(Programma& p, Domande& domande, const char* nome, const char* titolo,
                                       QWidget* parent)
    : QWidget(parent), p_(p), domande_(domande) {
    // MostraFinestraStatistica searches for this name, so it has to be the one used in the menu
    // command.
    setObjectName(nome);
    setWindowTitle(titolo);
    // A closed window is destroyed, so opening it again builds a new one with figures computed
    // from the draws of that moment.
    setAttribute(Qt::WA_DeleteOnClose);
}

void FinestraStatistica::closeEvent(QCloseEvent* e) {
    // A minimized window does not have its working position, so nothing is saved and the position
    // stored earlier stays.
    if (!isMinimized()) SalvaPosizione(this, p_.Impostazioni, slot_);
    e->accept();
}

void FinestraStatistica::ApriImpostazioneRicerca() {
    ApriRicerca(p_, domande_, this);
    // Runs whatever the user did in the search window, since no result is checked. The virtual
    // call reaches the calculation of the actual window.
    Ricalcola();
}

FinestraGriglia::FinestraGriglia(Programma& p, Domande& domande, const char* nome, const char* titolo,
                                     GrigliaStatistica tipo, QWidget* parent)
    : FinestraStatistica(p, domande, nome, titolo, parent), tipo_(tipo) {
    // The view and the command column are created here but not placed: each derived constructor
    // must add vista_ and comandi_ to its own layout.
    modello_ = new ModelloStatistiche(this);
    vista_ = new QTableView;
    vista_->setObjectName("MSFrequenza");
    vista_->setModel(modello_);
    comandi_ = new QWidget;
    comandi_->setObjectName("FrameComandi");
    auto* colonna = new QVBoxLayout(comandi_);
    colonna->setContentsMargins(0, 0, 0, 0);
    // This is the order on screen. i stays the number of the command, which ties together the
    // object name, the tooltip, the picture and the case in Comando, so the buttons can be moved
    // without renumbering.
    for (int i : {0, 2, 4, 1, 3, 5}) {
        auto* b = new QToolButton;
        b->setObjectName(QString("ComandiF_%1").arg(i));
        b->setToolTip(Suggerimenti[i]);
        b->setIcon(FiguraComando(i, style()));
        b->setIconSize(QSize(24, 24));
        b->setFixedSize(DaTwip(615), DaTwip(615));
        connect(b, &QToolButton::clicked, this, [this, i] { Comando(i); });
        colonna->addWidget(b);
        if (i == 5) b->setShortcut(Qt::Key_Escape);
    }
    colonna->addStretch();
    // The export to the forecast needs its command (ImpostaEsportaPronostico).
    comandi_->findChild<QToolButton*>("ComandiF_1")->setEnabled(false);
}

// These three are the defaults, chosen by tipo_. Windows whose grid is of another kind, such as
// FinestraGruppi, override them.
ImpaginazioneStampa FinestraGriglia::LayoutStampa() const { return StampaStatistica(tipo_, Titolo()); }
ImpaginazioneTesto FinestraGriglia::LayoutTesto() const { return TestoStatistica(tipo_, Titolo()); }
ImpaginazioneFoglio FinestraGriglia::LayoutFoglio() const { return FoglioStatistica(tipo_); }

void FinestraGriglia::ImpostaEsportaPronostico(std::function<void()> esporta) {
    esporta_ = std::move(esporta);
    // An empty function disables the button again, so the button is enabled exactly when there is
    // something to run.
    comandi_->findChild<QToolButton*>("ComandiF_1")->setEnabled(static_cast<bool>(esporta_));
}

void FinestraGriglia::Comando(int indice) {
    // The texts are taken once, before the choice, so that the Excel sheet, the text file and the
    // print all start from the same content.
    const GrigliaTesti g = modello_->Testi();
    switch (indice) {
    case 0: EsportaGrigliaExcel(p_, domande_, this, LayoutFoglio(), g, SeparatoreDecimale()); break;
    case 1:
        if (esporta_) esporta_();
        break;
    case 2: SalvaGrigliaTesto(p_, domande_, this, LayoutTesto(), g); break;
    case 3: StampaGriglia(p_, domande_, this, LayoutStampa(), g); break;
    case 4: ApriImpostazioneRicerca(); break;
    case 5: ChiudiFinestra(this); break;
    default: break;
    }
}

void FinestraGriglia::MostraUltimaRiga() {
    // The range of the scroll bar can change after the rows are set, once the view lays them out,
    // so scrolling once may stop short. The connection follows each change of range, and the flag
    // keeps later calls from connecting again.
    if (!ultimaInVista_) {
        ultimaInVista_ = true;
        connect(vista_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
                [this](int, int massimo) { vista_->verticalScrollBar()->setValue(massimo); });
    }
    vista_->scrollToBottom();
}

void FinestraGriglia::OrdinaDaIntestazione(int colonna) {
    if (colonna < 0 || colonna >= static_cast<int>(discendente_.size())) return;
    // Each column remembers its own direction and the flag is flipped before sorting: a column at
    // false is sorted descending on the first click and ascending on the next. OrdinaComeTesto
    // decides whether its cells are compared as text.
    const bool giu = !discendente_[static_cast<size_t>(colonna)];
    discendente_[static_cast<size_t>(colonna)] = giu;
    modello_->Ordina(colonna, giu, OrdinaComeTesto(colonna));
}

// ---------------------------------------------------------------- ladder

StatisticheS::StatisticheS(Programma& p, Domande& domande, QWidget* parent)
    : FinestraGriglia(p, domande, "StatisticheS", "Ritardi:", GrigliaStatistica::Ritardi, parent) {
    auto* riga = new QHBoxLayout(this);
    riga->addWidget(vista_, 1);
    riga->addWidget(comandi_);
    modello_->ImpostaIntestazioniTesti(IntestazioneScala());
    PreparaVistaStatistiche(vista_, {500, 300, 710, 710, 710, 710, 710});
    vista_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setFixedWidth(DaTwip(6420));
    setMinimumHeight(DaTwip(6435));
    resize(DaTwip(6420), DaTwip(6435));
    // Comes last because it needs the model and the view ready.
    CompilaScalaRitardi();
}

void StatisticheS::CompilaScalaRitardi() {
    setCursor(Qt::WaitCursor);
    // The draws are read again at each call, so a changed search takes effect. The :: selects the
    // core function with the same name as this method.
    const auto righe = ::CompilaScalaRitardi(LeggiEstrazioniStatistiche(p_));
    modello_->ImpostaRighe(righe);
    modello_->ImpostaSfondoColonna(1, QColor(0xC0, 0xFF, 0xC0));
    // Called after the rows are in the model, so that there is a last row to scroll to.
    MostraUltimaRiga();
    unsetCursor();
}

// ---------------------------------------------------------------- 50 numbers

StatAnalisi4::StatAnalisi4(Programma& p, Domande& domande, QWidget* parent)
    : FinestraGriglia(p, domande, "StatAnalisi4", "Frequenza dei 50 Numeri:", GrigliaStatistica::Frequenze,
                        parent) {
    auto* riga = new QHBoxLayout(this);
    auto* cornice = new QGroupBox("Frequenza dei 50 Numeri:");
    cornice->setObjectName("FramFrequenza");
    (new QVBoxLayout(cornice))->addWidget(vista_);
    riga->addWidget(cornice, 1);
    riga->addWidget(comandi_);
    modello_->ImpostaIntestazioniTesti(IntestazioneFrequenze());
    PreparaVistaStatistiche(vista_, {750, 850, 950, 950, 950, 720}, 280);
    connect(vista_->horizontalHeader(), &QHeaderView::sectionClicked, this, &StatAnalisi4::OrdinaDaIntestazione);
    setFixedWidth(DaTwip(7605));
    setMinimumHeight(DaTwip(7440));
    resize(DaTwip(7605), DaTwip(7440));
    CalcolaFrequenzeNumeri();
}

void StatAnalisi4::CalcolaFrequenzeNumeri() {
    // The figures are written with the same decimal separator that Comando hands to the Excel
    // export, so both sides read them alike.
    modello_->ImpostaRighe(::CalcolaFrequenzeNumeri(LeggiEstrazioniStatistiche(p_), SeparatoreDecimale()), 5);
}

// ---------------------------------------------------------------- cycles

StatAnalisi3::StatAnalisi3(Programma& p, Domande& domande, QWidget* parent)
    : FinestraGriglia(p, domande, "StatAnalisi3", "Frequenza Numeri in Cicli:", GrigliaStatistica::Cicli,
                        parent) {
    auto* riga = new QHBoxLayout(this);
    auto* sinistra = new QVBoxLayout;
    auto* ciclo = new QGroupBox("Imposta Ciclo:");
    ciclo->setObjectName("FrameCiclo");
    auto* rigaCiclo = new QHBoxLayout(ciclo);
    combo1_ = new QComboBox;
    combo1_->setObjectName("Combo1");
    for (int i = 1; i <= 100; ++i) combo1_->addItem(QString::number(i));
    // The starting cycle is 10; this does not emit activated, so the calculation runs once, at the
    // end of the constructor.
    combo1_->setCurrentText("10");
    rigaCiclo->addWidget(combo1_);
    const char* modi[2] = {"Caldi", "Freddi"};
    for (int i = 0; i < 2; ++i) {
        caldiFreddi_[i] = new QPushButton(modi[i]);
        caldiFreddi_[i]->setObjectName(QString("CommCalFre_%1").arg(i));
        caldiFreddi_[i]->setAutoFillBackground(true);
        // Button 0 is "Caldi" and button 1 "Freddi", so i == 1 is the value of `freddi`.
        connect(caldiFreddi_[i], &QPushButton::clicked, this, [this, i] { ScegliModo(i == 1); });
        rigaCiclo->addWidget(caldiFreddi_[i]);
    }
    rigaCiclo->addStretch();
    sinistra->addWidget(ciclo);
    auto* cornice = new QGroupBox("Frequenza Numeri in Cicli:");
    cornice->setObjectName("FramFrequenza");
    (new QVBoxLayout(cornice))->addWidget(vista_);
    sinistra->addWidget(cornice, 1);
    riga->addLayout(sinistra, 1);
    riga->addWidget(comandi_);
    modello_->ImpostaIntestazioniTesti(IntestazioneCicli());
    PreparaVistaStatistiche(vista_, {600, 1100, 1500, 1000, 1400});
    vista_->horizontalHeader()->setMinimumHeight(DaTwip(500));
    vista_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    modello_->IntestazioniSuDueRighe(true);
    connect(vista_->horizontalHeader(), &QHeaderView::sectionClicked, this, &StatAnalisi3::OrdinaDaIntestazione);
    connect(combo1_, &QComboBox::activated, this, [this] { CalcolaCicliNumeri(); });
    setFixedWidth(DaTwip(8800));
    setMinimumHeight(DaTwip(7890));
    resize(DaTwip(8800), DaTwip(7890));
    CalcolaCicliNumeri();
}

void StatAnalisi3::ScegliModo(bool freddi) {
    freddi_ = freddi;
    for (int i = 0; i < 2; ++i) {
        QPalette pal = caldiFreddi_[i]->palette();
        // The chosen button turns cyan and the other goes back to the colour of the window, so one
        // of the two is marked after each choice.
        pal.setColor(QPalette::Button, (i == 1) == freddi ? QColor(0x55, 0xFF, 0xFF) : palette().color(QPalette::Button));
        caldiFreddi_[i]->setPalette(pal);
    }
    CalcolaCicliNumeri();
}

void StatAnalisi3::CalcolaCicliNumeri() {
    // The combo offers 1..100; a typed text outside it reads as an unsigned byte would.
    const int lunghezza = std::clamp(combo1_->currentText().toInt(), 1, 255);
    // A text that is not a number reads as 0 and becomes 1, and 300 becomes 255. The core function
    // returns the length it really used; when that differs, the combo is corrected, which does not
    // start another calculation.
    const EsitoCicli r = ::CalcolaCicliNumeri(LeggiEstrazioniStatistiche(p_), lunghezza, freddi_);
    if (r.Lunghezza != lunghezza) combo1_->setCurrentText(QString::number(r.Lunghezza));
    // Mode and length are stored together with the rows they belong to, so they describe the grid
    // on screen and not a choice that was adjusted.
    titolo_ = {freddi_, r.Lunghezza};
    modello_->ImpostaRighe(r.Righe);
}

// ---------------------------------------------------------------- hook-up

void CollegaStatistiche(FinestraPrincipale& f) {
    f.RegistraComando("StatistTutte_1", [&f] { Apri<StatisticheS>(f, "StatisticheS"); });
    f.RegistraComando("StatistTutte_2", [&f] { Apri<StatAnalisi>(f, "StatAnalisi"); });
    f.RegistraComando("StatistTutte_3", [&f] { Apri<StatAnalisi2>(f, "StatAnalisi2"); });
    // The cycles and the 50 numbers pass a source, which enables their export to the forecast; the
    // three commands above leave it at 0.
    f.RegistraComando("StatistTutte_4", [&f] { Apri<StatAnalisi3>(f, "StatAnalisi3", FonteEsportazioneCicli); });
    f.RegistraComando("StatistTutte_5", [&f] { Apri<StatAnalisi4>(f, "StatAnalisi4", FonteEsportazioneFrequenze); });
    CollegaStatisticheGruppi(f);
    CollegaStatisticheRitardi(f);
    // The condition editors open the export of the 50 numbers' table through the registry.
    Registro(f).Registra("StatEsportaPronostico", [&f] { ApriEsportaPronostico(f, f.Stato().ParametroComune); });
}
