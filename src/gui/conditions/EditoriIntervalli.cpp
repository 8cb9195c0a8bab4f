/*
 * Runs two windows that edit ranges of values, each with a statistics side that can be shown or
 * hidden. EditoreIntervalli creates the range block, activation box and buttons and checks the
 * ranges, but sets no layout; CondizAmbo and CondRitardiVari arrange these widgets and add their
 * own statistics. Block and box work on the tables returned by Tabelle(), and changes are followed
 * by Modificato and VerificaRicalcolo. CollegaEditoriIntervalli registers both as modal windows.
 */
#include "gui/conditions/EditoriIntervalli.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/program/Programma.h"
#include "core/program/ProcedureProgramma.h"
#include "core/misure/Misure.h"
#include "core/conditions/StatisticheRitardi.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/conditions/GrigliaIntervalli.h"
#include "gui/conditions/PannelloStatistiche.h"
#include "gui/app/RegistroEditori.h"
#include "gui/app/ModelloStatistiche.h"

namespace {

// A free function because its result is an argument of the base class constructor, which runs
// before any member of EditoreIntervalli exists.
EditorCondizioni::Impostazione ImpostazioneDi(int id, int codice, const char* nome, const FormaRigheIntervalli& f) {
    EditorCondizioni::Impostazione i;
    i.CodiceFinestra = codice;
    i.SlotPosizione = SlotPosizioneEditore(nome);
    i.FormaCopia = EditorCondizioni::Forma::A;
    i.Generi = {GenereIntervalli(id, f)};
    // The recovery question is VerificaIntervalli's, row by row.
    i.CercaRecuperiSenzaLivello = false;
    return i;
}

// Without auto-default, Enter in the dialog does not press the button, and with NoFocus a click
// leaves the keyboard focus where it was. The parent owns the button.
QPushButton* Pulsante(QWidget* parent, const QString& nome, const QString& testo, const QString& suggerimento) {
    auto* b = new QPushButton(testo, parent);
    b->setObjectName(nome);
    b->setToolTip(suggerimento);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(DaTwip(1000), DaTwip(555));
    return b;
}

}  // namespace

EditoreIntervalli::EditoreIntervalli(FinestraPrincipale& finestra, int id, int codice, const char* nome,
                                     const FormaRigheIntervalli& forma, QWidget* parent)
    : EditorCondizioni(finestra, ImpostazioneDi(id, codice, nome, forma), parent), forma_(forma), id_(id) {
    setObjectName(nome);
    // The block receives a function instead of a reference, so it asks for the tables whenever it
    // needs them.
    blocco_ = new GrigliaIntervalli(forma_, [this]() -> TabelleCondizioni& { return Tabelle(); }, this);
    // Evaluated at the time of the click, so the answer follows the panel's current state.
    blocco_->ClicApre = [this] { return Pannello()->isHidden(); };
    // Every modification is reported at once, while the recount check waits until the edit is
    // finished, so a half-entered range does not set it off.
    connect(blocco_, &GrigliaIntervalli::Modificato, this, [this] { Modificato(); });
    connect(blocco_, &GrigliaIntervalli::EdizioneFinita, this, [this] { VerificaRicalcolo(); });

    comandi_ = new QWidget(this);
    auto* l = new QHBoxLayout(comandi_);
    l->setContentsMargins(0, 0, 0, 0);
    attivazione_ = new QCheckBox("Attivazione", comandi_);
    attivazione_->setObjectName("CheckCol");
    // Set before the connection below, so loading the stored state does not count as a change by
    // the user.
    attivazione_->setChecked(Tabelle().CondAttiva[static_cast<size_t>(id_)] == 1);
    CasellaAttivazione(id_, attivazione_);
    // The table is written first, so that the recount check already finds the new state.
    connect(attivazione_, &QCheckBox::toggled, this, [this](bool v) {
        AttivazioneScelta(Tabelle(), id_, v);
        Modificato();
        VerificaRicalcolo();
    });
    auto* analisi = Pulsante(comandi_, "Cancella_2", "Analisi", " Analisi statistica ");
    auto* azzera = Pulsante(comandi_, "Cancella_3", "Azzera", " Azzera condizione ");
    connect(analisi, &QPushButton::clicked, this, [this] { MostraStatistiche(!StatisticheVisibili()); });
    connect(azzera, &QPushButton::clicked, this, [this] { Azzera(); });
    // The help picture opens the window's page (the program's help mechanism).
    auto* aiuto = new QToolButton(comandi_);
    aiuto->setObjectName("ImageHelp");
    aiuto->setText("?");
    aiuto->setToolTip(" Help ");
    aiuto->setFixedSize(DaTwip(315), DaTwip(315));
    l->addWidget(attivazione_);
    l->addStretch();
    l->addWidget(analisi);
    l->addWidget(azzera);
    l->addWidget(aiuto);

    // "OK" checks every range first; a refusal leaves the window and any recount as they are.
    if (auto* ok = PulsantiChiusura()->findChild<QPushButton*>("Cancella_1")) {
        // Drops the connections from this button to this window; otherwise the earlier click
        // handler would run beside the new one and the range check could be bypassed.
        ok->disconnect(this);
        connect(ok, &QPushButton::clicked, this, [this] {
            // PremiOK is reached only when ControllaMinMax returns true.
            if (ControllaMinMax(forma_.Leggi(Tabelle()), f_.Messaggi())) PremiOK();
        });
    }
}

// Checks ranges and levels together. The levels go through a local copy, one entry a row, which is
// written back and redrawn even when the check fails, so table and screen agree on either outcome.
// The two callbacks let the check move the user to the row concerned.
bool EditoreIntervalli::InputValido() {
    std::vector<int32_t> livelli(static_cast<size_t>(forma_.Righe()));
    for (int r = 0; r < forma_.Righe(); ++r) livelli[static_cast<size_t>(r)] = forma_.Livello(Tabelle(), r);
    const bool passato = VerificaIntervalli(
        forma_.Leggi(Tabelle()), livelli, f_.Messaggi(), [this](int r) { blocco_->VaiARiga(r); },
        [this](int r) { blocco_->FuocoLivello(r); });
    forma_.ScriviLivelli(Tabelle(), livelli);
    blocco_->MostraIntervalli();
    return passato;
}

// Empties the ranges but leaves the condition switched on, whatever its state was before.
void EditoreIntervalli::Azzera() {
    blocco_->AzzeraIntervalli();
    AttivazioneScelta(Tabelle(), id_, true);
    {
        // If the box was off, setChecked would run the toggled handler and repeat the update and
        // recount check that follow. The inner braces end the blocking before those calls.
        const QSignalBlocker b(attivazione_);
        attivazione_->setChecked(true);
    }
    Modificato();
    VerificaRicalcolo();
    AggiornaStatisticheSeVisibili();
}

// ------------------------------------------------------------ CondizAmbo

CondizAmbo::CondizAmbo(FinestraPrincipale& finestra, QWidget* parent)
    : EditoreIntervalli(finestra, CondRitardoAmbi, 142, "CondizAmbo", FormaRitardoAmbo(), parent) {
    setWindowTitle("Ritardo Somma Ambo   (dell'ultima colonna vincente)");
    pannello_ = new PannelloStatistiche(f_, StatisticaRitardoAmbo(), this);
    pannello_->setVisible(false);
    pannello_->Ultima()->setVisible(false);
    // ambo_ is read when the search ends, so the figures are those of the pair chosen by then.
    pannello_->DopoRicerca = [this] { pannello_->Calcola(ambo_); };

    auto* frame6 = new QGroupBox("Statistiche sull'ambo..", this);
    frame6->setObjectName("Frame6");
    auto* l6 = new QHBoxLayout(frame6);
    l6->setSpacing(2);
    auto* gruppo = new QButtonGroup(frame6);
    // The button ids are the pair numbers 1 to 10, as many as there are pairs among five positions
    // (5 * 4 / 2). The array counts from 0 and so do its positions: an entry {0, 1} is shown as
    // "1-2".
    for (int p = 1; p <= 10; ++p) {
        const auto& c = CoppiePosizioni[static_cast<size_t>(p - 1)];
        auto* o = new QRadioButton(QString("%1-%2").arg(c[0] + 1).arg(c[1] + 1), frame6);
        o->setObjectName(QString("Option1_%1").arg(p));
        o->setChecked(p == 1);
        gruppo->addButton(o, p);
        l6->addWidget(o);
    }
    // idClicked comes from user clicks and not from setChecked, so the setChecked in ScegliAmbo
    // does not call it again.
    connect(gruppo, &QButtonGroup::idClicked, this, [this](int p) { ScegliAmbo(p); });

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(Blocco());
    sinistra->addWidget(Comandi());
    sinistra->addWidget(Pannello());
    sinistra->addWidget(PulsantiChiusura());
    sinistra->addWidget(frame6);
    sinistra->addWidget(pannello_->Comandi(), 0, Qt::AlignLeft);
    sinistra->addStretch();
    auto* principale = new QHBoxLayout(this);
    // Ties the window to its layout's size hint, so it grows and shrinks with the statistics side
    // and cannot be resized by hand.
    principale->setSizeConstraint(QLayout::SetFixedSize);
    principale->addLayout(sinistra);
    principale->addWidget(pannello_);
    principale->addWidget(pannello_->Ultima(), 0, Qt::AlignTop);
    pannello_->setMinimumHeight(DaTwip(9000));

    // All three conditions must hold for the window to open with its statistics, including at
    // least one column in memory. This comes last because the calls need the panel and the layout
    // in place.
    if (p_.Sistema.TipoOrtogonale == 0 && p_.Varie.ModoFinestraCondizioni > 0 && p_.Sistema.NumColonneInMemoria > 0) {
        pannello_->MostraDistribuzione(ambo_);
        MostraStatistiche(true);
    }
}

// isHidden() reports the panel's own setting. isVisible() would be false until the window itself
// is on screen, and this can be asked before then.
bool CondizAmbo::StatisticheVisibili() const { return !pannello_->isHidden(); }

// The figures are computed before the panel appears, so old ones are not shown first. Hiding
// computes nothing.
void CondizAmbo::MostraStatistiche(bool mostra) {
    if (mostra) {
        pannello_->Calcola(ambo_);
        pannello_->MostraDistribuzione(ambo_);
    }
    pannello_->setVisible(mostra);
    pannello_->Ultima()->setVisible(mostra);
    // A child hidden explicitly stays hidden when its parent is shown again, so the label does not
    // come back by itself at the next showing.
    if (!mostra)
        if (auto* avviso = pannello_->Ultima()->findChild<QWidget*>("Label4")) avviso->setVisible(false);
    adjustSize();
}

// A number outside 1 to 10 changes nothing. The radio button is set here as well, so that a call
// from code keeps it in step with ambo_.
void CondizAmbo::ScegliAmbo(int coppia) {
    if (coppia < 1 || coppia > 10) return;
    ambo_ = coppia;
    if (auto* o = findChild<QRadioButton*>(QString("Option1_%1").arg(coppia))) o->setChecked(true);
    // With the panel hidden the pair waits for its next showing.
    if (StatisticheVisibili()) MostraStatistiche(true);
}

// Renews the figures in place, without touching visibility or window size.
void CondizAmbo::AggiornaStatisticheSeVisibili() {
    if (!StatisticheVisibili()) return;
    pannello_->Calcola(ambo_);
    pannello_->MostraDistribuzione(ambo_);
}

// Only the distribution is redrawn after a recount; Calcola is not repeated, and the panel may be
// hidden at the time.
void CondizAmbo::DopoRicalcolo() { pannello_->MostraDistribuzione(ambo_); }

void CondizAmbo::ImpostaRicerca(std::function<void()> ricerca) { pannello_->ImpostaRicerca(std::move(ricerca)); }

// ------------------------------------------------------------ CondRitardiVari

CondRitardiVari::CondRitardiVari(FinestraPrincipale& finestra, QWidget* parent)
    : EditoreIntervalli(finestra, CondRitardiVariNumeri, 78, "CondRitardiVari", FormaRitardiVari(), parent) {
    setWindowTitle("Ritardi Vari");
    auto* frame1 = new QGroupBox("Frequenza Numeri:", this);
    frame1->setObjectName("Frame1");
    frame1_ = frame1;
    modello_ = new ModelloStatistiche(this);
    QStringList titoli;
    for (const char* t : IntestazioniRitardiVari()) titoli << t;
    modello_->ImpostaIntestazioni(titoli);
    // Eight widths, one for each cell that Calcola puts in a row; the loop over the column widths
    // below uses the same count.
    griglia_ = GrigliaStatisticheCondizione(frame1, modello_, {480, 1500, 550, 840, 600, 650, 550, 650}, 210);
    connect(griglia_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { Ordina(c); });
    int larghezza = 0;
    // Sums the widths the finished grid reports, so this must follow its creation.
    for (int c = 0; c < 8; ++c) larghezza += griglia_->columnWidth(c);
    griglia_->setMinimumWidth(larghezza + 24);
    griglia_->setMinimumHeight(DaTwip(6500));
    auto* l1 = new QVBoxLayout(frame1);
    l1->addWidget(griglia_);
    frame1_->setVisible(false);

    ricerca_ = new QPushButton("Ricerca", this);
    ricerca_->setObjectName("Cancella_6");
    ricerca_->setToolTip("  Impostazione di ricerca dell'archivio  ");
    ricerca_->setAutoDefault(false);
    ricerca_->setFixedSize(DaTwip(1000), DaTwip(555));
    ricerca_->setVisible(false);
    // Stays disabled until ImpostaRicerca supplies something to open.
    ricerca_->setEnabled(false);
    connect(ricerca_, &QPushButton::clicked, this, [this] {
        if (!apriRicerca_) return;
        // The statistics are recomputed as soon as the callback returns, so it must return only
        // after the search settings have been made.
        apriRicerca_();
        Calcola();
    });

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(Blocco());
    sinistra->addWidget(Comandi());
    sinistra->addWidget(ricerca_, 0, Qt::AlignRight);
    sinistra->addWidget(Pannello());
    sinistra->addWidget(PulsantiChiusura());
    sinistra->addStretch();
    auto* principale = new QHBoxLayout(this);
    principale->setSizeConstraint(QLayout::SetFixedSize);
    principale->addLayout(sinistra);
    principale->addWidget(frame1_);

    // Placed after the frame, grid and search button have been created, since MostraStatistiche
    // uses all of them. Being called from the constructor, it runs the version of this class.
    if (p_.Sistema.TipoOrtogonale == 0 && p_.Varie.ModoFinestraCondizioni > 0 && p_.Sistema.NumColonneInMemoria > 0)
        MostraStatistiche(true);
}

bool CondRitardiVari::StatisticheVisibili() const { return !frame1_->isHidden(); }

void CondRitardiVari::Calcola() {
    const auto righe = CalcolaStatisticheRitardiVari(p_);
    // Without a result the model is left alone, and the grid keeps the rows it had.
    if (!righe) return;
    static const QColor Pesca(255, 224, 192), colori[3] = {QColor(0, 0, 0), QColor(255, 128, 0), QColor(255, 0, 0)};
    std::vector<std::vector<ModelloStatistiche::Cella>> celle;
    celle.reserve(righe->size());
    for (const RigaRitardiVari& r : *righe) {
        std::vector<ModelloStatistiche::Cella> riga(8);
        for (size_t c = 0; c < 8; ++c) riga[c].Testo = QString::fromStdString(r.Testi[c]);
        riga[1].Sfondo = Pesca;
        // Clamping keeps the index within the three colours: class 0 or less is black, 1 orange,
        // and 2 or more red, so 5 is drawn as 2. Any class above 0 is also bold.
        riga[6].Colore = colori[std::clamp(r.ClasseCiclo, 0, 2)];
        riga[6].Grassetto = r.ClasseCiclo > 0;
        celle.push_back(std::move(riga));
    }
    modello_->ImpostaCelle(std::move(celle));
}

// The search button appears and disappears with the frame, and adjustSize then fits the window to
// what is left.
void CondRitardiVari::MostraStatistiche(bool mostra) {
    if (mostra) Calcola();
    frame1_->setVisible(mostra);
    ricerca_->setVisible(mostra);
    adjustSize();
}

// One direction flag serves all columns, so each click on a header reverses it, even when the
// click is on a different column from the last.
void CondRitardiVari::Ordina(int colonna) {
    discendente_ = !discendente_;
    modello_->Ordina(colonna, discendente_);
}

void CondRitardiVari::AggiornaStatisticheSeVisibili() {
    if (StatisticheVisibili()) Calcola();
}

void CondRitardiVari::ImpostaRicerca(std::function<void()> ricerca) {
    apriRicerca_ = std::move(ricerca);
    // Tests the member, because the parameter has been moved from. An empty function disables the
    // button again.
    ricerca_->setEnabled(static_cast<bool>(apriRicerca_));
}

// Each opening builds a new editor on the stack and destroys it when exec() returns, so the chosen
// pair and sort direction do not carry over. Without the MenuArchivio_7 command no search is
// attached.
void CollegaEditoriIntervalli(FinestraPrincipale& f) {
    Registro(f).Registra("CondizAmbo", [&f] {
        CondizAmbo e(f);
        if (f.HaComando("MenuArchivio_7")) e.ImpostaRicerca([&f] { f.Esegui("MenuArchivio_7"); });
        e.exec();
    });
    Registro(f).Registra("CondRitardiVari", [&f] {
        CondRitardiVari e(f);
        if (f.HaComando("MenuArchivio_7")) e.ImpostaRicerca([&f] { f.Esegui("MenuArchivio_7"); });
        e.exec();
    });
}
