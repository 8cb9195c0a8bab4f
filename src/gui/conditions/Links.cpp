/*
 * Edits groups of conditions in one of two configurations, links or point panels, chosen by the
 * type given at construction. The condition tables hold the real state: a move, a deletion or a
 * chosen range is written there first, and the lists, the range chooser and the statistics are
 * then reloaded from them. The group number and the last active list are the state the handlers
 * share, and reloading the lists resets the second. Groups are compacted at opening, after a
 * deletion and before a recount, so they stay numbered without gaps. Right clicks reach the
 * condition editors through the registry.
 */
#include "gui/conditions/Links.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/program/ProcedureCondizioni.h"
#include "core/program/Programma.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/Disegni.h"
#include "gui/app/SceltaDaA.h"
#include "gui/archive/Ricerca.h"
#include "gui/app/RegistroEditori.h"

namespace {

constexpr int SlotPosizione = 111;
const QColor CianoChiaro(0, 255, 255);

// Builds the base class settings as a free function, because the constructor needs them in its
// initializer list, before any member of the window exists. The two configurations differ here
// only in the window code.
EditorCondizioni::Impostazione Impostazioni(TipoGruppi tipo) {
    EditorCondizioni::Impostazione i;
    i.CodiceFinestra = tipo == TipoGruppi::Link ? CalcoloLinks : CalcoloLinksPunti;
    i.SlotPosizione = SlotPosizione;
    i.FormaCopia = EditorCondizioni::Forma::A;
    i.AttivaGeneriVuoti = false;
    i.CercaRecuperiSenzaLivello = false;
    i.NomePulsanti = "CommOkAnn";
    return i;
}

// Builds one of the two lists: column 0 carries the condition's name and column 1 its id.
// Selection is off, so the background painted by the handler below is what shows the current row.
QTableWidget* GrigliaCondizioni(QWidget* parent, const QString& nome) {
    AspettoGriglia aspetto;
    aspetto.IntestazioniRighe = false;
    aspetto.AltezzaRighe = DaTwip(300);
    aspetto.Selezione = QAbstractItemView::NoSelection;
    aspetto.TabTraCelle = false;
    QTableWidget* g = NuovaGriglia(parent, nome, 0, 2, aspetto);
    g->setColumnWidth(0, DaTwip(2880));
    g->setColumnWidth(1, DaTwip(500));
    g->horizontalHeader()->setStretchLastSection(true);
    g->setMinimumSize(DaTwip(3500), DaTwip(300) * 12);
    // The current cell light cyan, the name column current.
    QObject::connect(g, &QTableWidget::currentCellChanged, g, [g](int r, int c, int rp, int cp) {
        // An empty QVariant removes the old cell's own background, which returns it to the table's
        // default. The item is null when no cell was current or the row is blank.
        if (QTableWidgetItem* prima = g->item(rp, cp)) prima->setData(Qt::BackgroundRole, QVariant());
        // A move to the id column is sent back to the name column of the same row. That call emits
        // the signal again, and the nested run paints the name cell; returning here keeps the id
        // cell unpainted.
        if (c > 0 && r >= 0) {
            g->setCurrentCell(r, 0);
            return;
        }
        if (QTableWidgetItem* ora = g->item(r, c)) ora->setBackground(CianoChiaro);
    });
    return g;
}

// Reloads a list from a set of ids and puts the cursor on the first row. An empty set still leaves
// one row, without items, for which IdDellaRiga gives 0, so moving or opening it does nothing.
void Riempi(QTableWidget* g, const std::vector<int>& ids, TipoGruppi tipo) {
    // The highlight handler hangs on a signal of this table, so it does not run while the list is
    // rebuilt. That is why the first cell is painted by hand further down.
    const QSignalBlocker blocco(g);
    g->clearContents();
    g->setRowCount(std::max<int>(static_cast<int>(ids.size()), 1));
    for (size_t r = 0; r < ids.size(); ++r) {
        auto* nome = new QTableWidgetItem(QString::fromStdString(NomeCondizioneGruppo(tipo, ids[r])));
        nome->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto* id = new QTableWidgetItem(QString(" %1").arg(ids[r]));
        // The number is kept apart from the displayed text, which has a leading space, so reading
        // the id back needs no parsing.
        id->setData(Qt::UserRole, ids[r]);
        g->setItem(static_cast<int>(r), 0, nome);
        g->setItem(static_cast<int>(r), 1, id);
    }
    g->setCurrentCell(-1, -1);
    if (!ids.empty()) {
        g->setCurrentCell(0, 0);
        g->item(0, 0)->setBackground(CianoChiaro);
    }
    g->scrollToTop();
}

// Gives 0 for a row without items and for row -1, that is, when there is no current row. Callers
// take an id of 0 or less as "no condition".
int IdDellaRiga(QTableWidget* g, int riga) {
    QTableWidgetItem* i = g->item(riga, 1);
    return i ? i->data(Qt::UserRole).toInt() : 0;
}

QPushButton* Pulsante(QWidget* parent, int i, const QString& testo) {
    auto* b = new QPushButton(testo, parent);
    b->setObjectName(QString("ComTogAgg_%1").arg(i));
    // In a dialog an auto-default button can be pressed by Enter; turning this off keeps Enter in
    // a list or a combo box from moving or deleting conditions.
    b->setAutoDefault(false);
    return b;
}

// Builds a framed pair of combo boxes and hands them back through the two reference parameters;
// the frame owns them. The constructor reuses the same two pointers for each pair, so a pair must
// go to its SceltaDaA before the next call overwrites them.
QGroupBox* CoppiaDaA(QWidget* parent, const QString& titolo, QComboBox*& da, QComboBox*& a, const QString& nome) {
    auto* cornice = new QGroupBox(titolo, parent);
    da = new QComboBox(cornice);
    a = new QComboBox(cornice);
    da->setObjectName(nome + "_0");
    a->setObjectName(nome + "_1");
    da->setMinimumContentsLength(5);
    a->setMinimumContentsLength(5);
    auto* l = new QHBoxLayout(cornice);
    l->addWidget(new QLabel("Da:", cornice));
    l->addWidget(da);
    l->addWidget(new QLabel("A:", cornice));
    l->addWidget(a);
    l->addStretch();
    return cornice;
}

}  // namespace

// Builds both configurations. Two members stay null depending on the type: tra_ exists only for
// links and sbagliatiStatistiche_ only for point panels, so code shared by the two must test them
// before use.
Links::Links(FinestraPrincipale& f, TipoGruppi tipo, QWidget* parent) : EditorCondizioni(f, Impostazioni(tipo), parent), tipo_(tipo) {
    const bool link = tipo_ == TipoGruppi::Link;
    setObjectName(link ? "Links" : "LinksPunti");
    setWindowTitle(link ? "Link:" : "Punti tra Condizioni:");

    auto* cornice0 = new QGroupBox(this);
    cornice0->setObjectName("Frame1_0");
    inGioco_ = GrigliaCondizioni(cornice0, "MSFLink1");
    inGioco_->setHorizontalHeaderLabels({"Condizioni in Gioco", ""});
    (new QVBoxLayout(cornice0))->addWidget(inGioco_);
    corniceGruppo_ = new QGroupBox(this);
    corniceGruppo_->setObjectName("Frame1_1");
    nelGruppo_ = GrigliaCondizioni(corniceGruppo_, "MSFLink2");
    (new QVBoxLayout(corniceGruppo_))->addWidget(nelGruppo_);
    // Focus events arrive at the table itself while mouse events arrive at its viewport, so both
    // need the filter. It is installed once both lists exist, because eventFilter reads both
    // pointers.
    for (QTableWidget* g : {inGioco_, nelGruppo_}) {
        g->installEventFilter(this);
        g->viewport()->installEventFilter(this);
    }

    QPushButton* sposta = Pulsante(this, 0, "<>");
    sposta->setMinimumHeight(DaTwip(1500));
    QPushButton* precedente = Pulsante(this, 1, "--");
    successivo_ = Pulsante(this, 2, "+");
    QPushButton* elimina = Pulsante(this, 3, link ? "Elimina Link" : "Elimina Quadro");
    QPushButton* ordina = Pulsante(this, 4, "Ordina");
    QPushButton* mostra = Pulsante(this, 5, "");
    mostra->setIcon(IconaPulsante("%", QColor(138, 63, 168)));
    mostra->setToolTip(" Statistiche sulle colonne vincenti ");
    ricerca_ = Pulsante(this, 6, "");
    ricerca_->setIcon(IconaRicercaArchivio());
    ricerca_->setToolTip("  Impostazione di ricerca dell'archivio  ");
    ricerca_->hide();
    numeroGruppo_ = new QLabel(" 1", this);
    numeroGruppo_->setObjectName("LabLinkNum");
    numero_ = new QLabel(this);
    numero_->setObjectName("Label1_0");

    QComboBox *da = nullptr, *a = nullptr;
    QGroupBox* intervallo =
        CoppiaDaA(this, link ? "Errori ammessi nella  Link" : "Punti Indovinati nella Link:", da, a, "Combo1");
    intervallo_ = new SceltaDaA(da, a, true, this);
    QGroupBox* tra = nullptr;
    if (link) {
        tra = CoppiaDaA(this, "Errori ammessi tra tutte le Link", da, a, "CombTra");
        tra_ = new SceltaDaA(da, a, true, this);
        tra_->Imposta(0, 2000);
        tra_->Mostra(p_.Condizioni.ErroriTraLinkDa, p_.Condizioni.ErroriTraLinkA);
    }
    QGroupBox* sbagliati = CoppiaDaA(this, "Link Sbagliati:", da, a, "CombTraL");
    sbagliati_ = new SceltaDaA(da, a, false, this);
    sbagliati_->Imposta(0, 15);
    sbagliati_->Mostra(link ? p_.Condizioni.LinkSbagliatiDa : p_.Condizioni.QuadriPuntiSbagliatiDa,
                       link ? p_.Condizioni.LinkSbagliatiA : p_.Condizioni.QuadriPuntiSbagliatiA);

    corniceStatistiche_ = new QGroupBox(link ? "Statistiche del Link:" : "Statistiche del Quadro:", this);
    corniceStatistiche_->setObjectName("Frame1_4");
    AspettoGriglia aspettoStatistiche;
    aspettoStatistiche.Intestazioni = aspettoStatistiche.IntestazioniRighe = false;
    aspettoStatistiche.AltezzaRighe = DaTwip(220);
    // Row r stands for the value r, so 201 rows cover 0 to 200 and 3001 rows cover 0 to 3000.
    statistiche_ = NuovaGriglia(corniceStatistiche_, "MSFColFilRis", link ? 201 : 3001, 2, aspettoStatistiche);
    // The first column holds the four digits of the points up to 3000.
    statistiche_->setColumnWidth(0, DaTwip(510));
    statistiche_->setColumnWidth(1, DaTwip(960));
    statistiche_->setFixedWidth(DaTwip(510 + 960) + 24);
    // Every cell gets its item here, once. AggiornaStatistiche relies on this: it changes the text
    // of the items in column 1 without checking for null.
    for (int r = 0; r < statistiche_->rowCount(); ++r) {
        for (int c = 0; c < 2; ++c) {
            auto* i = new QTableWidgetItem(c == 0 ? QString::number(r) : (link ? "0" : " 0"));
            i->setTextAlignment(Qt::AlignCenter);
            statistiche_->setItem(r, c, i);
        }
    }
    auto* ls = new QVBoxLayout(corniceStatistiche_);
    ls->addWidget(statistiche_, 1);
    if (!link) {
        sbagliatiStatistiche_ = new QLabel(corniceStatistiche_);
        sbagliatiStatistiche_->setObjectName("LabSt");
        ls->addWidget(sbagliatiStatistiche_);
    }
    scartati_ = new QLabel(corniceStatistiche_);
    scartati_->setObjectName("LabScartati");
    scartati_->setWordWrap(true);
    scartati_->hide();
    ls->addWidget(scartati_);
    // Hidden at the start, in step with statisticheVisibili_, which begins as false.
    corniceStatistiche_->hide();

    // Layout: the two lists with the move buttons between them, the group
    // stepping and the ranges below, the statistics on the right.
    auto* centro = new QVBoxLayout;
    centro->addStretch();
    centro->addWidget(sposta);
    centro->addWidget(ordina);
    centro->addStretch();
    auto* liste = new QHBoxLayout;
    liste->addWidget(cornice0, 1);
    liste->addLayout(centro);
    liste->addWidget(corniceGruppo_, 1);
    auto* passi = new QHBoxLayout;
    passi->addWidget(new QLabel(link ? "Link N°" : "Quadr  N°", this));
    passi->addWidget(numeroGruppo_);
    passi->addWidget(precedente);
    passi->addWidget(successivo_);
    passi->addWidget(elimina);
    passi->addStretch();
    passi->addWidget(mostra);
    passi->addWidget(ricerca_);
    auto* intervalli = new QGridLayout;
    intervalli->addWidget(numero_, 0, 0);
    intervalli->addWidget(intervallo, 1, 0);
    if (tra) intervalli->addWidget(tra, 1, 1);
    // With links the frame goes below the other two, at row 2, column 0; without the "tra" frame
    // it takes the free place beside the range, at row 1, column 1.
    intervalli->addWidget(sbagliati, tra ? 2 : 1, tra ? 0 : 1);
    auto* fondo = new QHBoxLayout;
    fondo->addWidget(Pannello(), 1);
    fondo->addWidget(PulsantiChiusura());
    auto* sinistra = new QVBoxLayout;
    sinistra->addLayout(liste, 1);
    sinistra->addLayout(passi);
    sinistra->addLayout(intervalli);
    sinistra->addLayout(fondo);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(sinistra, 1);
    layout->addWidget(corniceStatistiche_);

    connect(sposta, &QPushButton::clicked, this, &Links::Sposta);
    connect(precedente, &QPushButton::clicked, this, &Links::Precedente);
    connect(successivo_, &QPushButton::clicked, this, &Links::Successivo);
    connect(elimina, &QPushButton::clicked, this, &Links::EliminaGruppo);
    connect(ordina, &QPushButton::clicked, this, &Links::Ordina);
    connect(mostra, &QPushButton::clicked, this, [this] { MostraStatistiche(!statisticheVisibili_); });
    connect(ricerca_, &QPushButton::clicked, this, &Links::ApriRicercaEStatistiche);
    // The group number is read when the choice is made, not when the connection is set up, so the
    // range goes to the group then on screen.
    connect(intervallo_, &SceltaDaA::Scelto, this, [this](int da, int a) {
        Gruppi().IntervalloScelto(corrente_, da, a);
    });
    if (tra_)
        connect(tra_, &SceltaDaA::Scelto, this, [this](int da, int a) {
            Gruppi().ErroriTraLinkScelti(da, a);
        });
    connect(sbagliati_, &SceltaDaA::Scelto, this, [this](int da, int a) {
        Gruppi().SbagliatiScelti(da, a);
    });
    // A changed range goes through the same two steps as a move or a deletion: mark the editor as
    // modified, then check whether to recount. tra_ is null for point panels and is skipped.
    for (SceltaDaA* s : {intervallo_, tra_, sbagliati_})
        if (s)
            connect(s, &SceltaDaA::DaRicalcolare, this, [this] {
                Modificato();
                VerificaRicalcolo();
            });

    // The groups are compacted at opening, after the copy "Annulla" restores.
    Gruppi().Compatta();
    Mostra();
    if (Pannello()->isVisible()) Pannello()->MostraConteggio(p_.Sistema.NumColonneInMemoria);
}

// Makes a fresh accessor at each call. It works directly on the program's tables, so a change made
// through one is seen by the next and nothing has to be written back.
GruppiCondizioni Links::Gruppi() { return GruppiCondizioni(p_.Condizioni, tipo_); }

// Reloads both lists, the titles and the range for the current group. It also puts the cursor on
// the first row and makes the first list the active one, so a caller that wants to keep either
// must save it beforehand.
void Links::Mostra() {
    GruppiCondizioni g = Gruppi();
    const GruppiCondizioni::Elenchi e = g.Elenca(corrente_);
    Riempi(inGioco_, e.InGioco, tipo_);
    Riempi(nelGruppo_, e.NelGruppo, tipo_);
    grigliaAttiva_ = 1;
    const bool link = tipo_ == TipoGruppi::Link;
    const QString n = QString(" %1").arg(corrente_);
    nelGruppo_->setHorizontalHeaderLabels({(link ? "Link N° " : "Quadro N° ") + n, ""});
    corniceGruppo_->setTitle((link ? "Condizioni Inserite nella Link " : "Condizioni Inserite nel Quadro: ") +
                             QString(" %1").arg(e.NelGruppo.size()));
    numero_->setText("Numero =" + n);
    numeroGruppo_->setText(n);
    successivo_->setEnabled(corrente_ < NumLink);
    AggiornaIntervallo();
}

// The stored range is limited first, because the group may just have gained or lost a condition;
// then the chooser gets its bounds, and last the stored pair. A link of 4 conditions offers 0 to 4
// errors, while a panel takes its bounds from the values its conditions can add up to.
void Links::AggiornaIntervallo() {
    GruppiCondizioni g = Gruppi();
    if (tipo_ == TipoGruppi::Link) {
        LimitaIntervalloLink(p_.Condizioni, corrente_);
        intervallo_->Imposta(0, g.Conteggio(corrente_));
    } else {
        LimitaIntervalloQuadro(p_.Condizioni, corrente_);
        const IntervalloPunti i = IntervalloPuntiQuadro(p_.Condizioni, corrente_);
        intervallo_->Imposta(i.Minimo, i.Massimo);
    }
    intervallo_->Mostra(g.Da(corrente_), g.A(corrente_));
}

// Moves the current condition out of the list that was active last: from the group it is taken
// away, from the conditions in play it is put into the group.
void Links::Sposta() {
    QTableWidget* da = grigliaAttiva_ == 2 ? nelGruppo_ : inGioco_;
    const int id = IdDellaRiga(da, da->currentRow());
    if (id > 0) {
        GruppiCondizioni g = Gruppi();
        if (grigliaAttiva_ == 2)
            g.Togli(corrente_, id);
        else
            g.Metti(corrente_, id);
        // Both values are saved before Mostra, which resets the active list to 1 and the cursor to
        // the first row.
        const int attiva = grigliaAttiva_;
        const int riga = da->currentRow();
        Mostra();
        // The cursor stays on the list it moved from, on the row that follows.
        grigliaAttiva_ = attiva;
        QTableWidget* stessa = attiva == 2 ? nelGruppo_ : inGioco_;
        // The row is held within the reloaded list. If the last of six rows (row 5) was moved and
        // five remain, min(5, 4) puts the cursor on row 4. Signals are active again here, so the
        // highlight follows.
        if (stessa->rowCount() > 0) stessa->setCurrentCell(std::min(riga, stessa->rowCount() - 1), 0);
    }
    AggiornaStatistiche();
    Modificato();
    VerificaRicalcolo();
}

void Links::Precedente() {
    if (corrente_ <= 1) return;
    --corrente_;
    Mostra();
    statistiche_->scrollToTop();
    AggiornaStatistiche();
}

// Steps forward only from a group that holds at least one condition, so a new group is not started
// beyond an empty one. With group 3 empty, the button leaves the window on 3.
void Links::Successivo() {
    if (corrente_ < NumLink && Gruppi().Conteggio(corrente_) > 0) {
        ++corrente_;
        Mostra();
        statistiche_->scrollToTop();
        AggiornaStatistiche();
    }
    successivo_->setEnabled(corrente_ < NumLink);
}

// Compacting after the deletion closes the gap while the group number stays the same. Deleting
// group 2 of 3 therefore shows the former group 3, now number 2.
void Links::EliminaGruppo() {
    GruppiCondizioni g = Gruppi();
    g.Elimina(corrente_);
    g.Compatta();
    Mostra();
    AggiornaStatistiche();
    Modificato();
    VerificaRicalcolo();
}

// Listing again from the tables restores the order Elenca gives, and takes the cursor back to the
// top.
void Links::Ordina() { Mostra(); }

void Links::MostraStatistiche(bool visibili) {
    // The flag must be set before AggiornaStatistiche is called, since that method returns at once
    // while it is false.
    statisticheVisibili_ = visibili;
    ricerca_->setVisible(visibili);
    corniceStatistiche_->setVisible(visibili);
    AggiornaStatistiche();
    adjustSize();
}

// The statistics are shown and computed again after the search settings close, even if they were
// already visible, so that they follow the archive search now in force.
void Links::ApriRicercaEStatistiche() {
    ApriRicerca(p_, f_.Messaggi(), this);
    MostraStatistiche(true);
}

void Links::AggiornaStatistiche() {
    // The calculation over the archive is skipped while the frame is hidden; MostraStatistiche
    // runs it when the frame appears.
    if (!statisticheVisibili_) return;
    const StatisticheGruppo s = CalcolaStatisticheGruppo(p_, tipo_, corrente_);
    const bool link = tipo_ == TipoGruppi::Link;
    for (int r = 0; r < statistiche_->rowCount() && r < static_cast<int>(s.Righe.size()); ++r) {
        QString testo;
        if (link)
            testo = QString::fromStdString(TestoQuota(s.Righe[r], s.Concorsi, 4));
        else
            testo = s.Righe[r] > 0 ? QString::fromStdString(TestoQuota(s.Righe[r], s.Concorsi, 5)) + "%" : " 0";
        statistiche_->item(r, 1)->setText(testo);
    }
    if (sbagliatiStatistiche_)
        sbagliatiStatistiche_->setText("Condizioni Sbagliate= " + QString::fromStdString(TestoQuota(s.Sbagliati, s.Concorsi, 5)) + "%");
    // Lines of the archive that are not five different numbers count nowhere, and are told.
    scartati_->setVisible(s.Scartati > 0);
    scartati_->setText(QString("Estrazioni non valide escluse: %1").arg(s.Scartati));
}

// Opens the editor of the condition under the pointer. The point is in viewport coordinates, as
// rowAt expects, and a click below the last row gives -1 and is ignored. Nothing opens while a
// recount is running.
void Links::ApriEditore(QTableWidget* griglia, const QPoint& punto) {
    if (p_.RicalcoloInCorso) return;
    const int riga = griglia->rowAt(punto.y());
    if (riga < 0) return;
    griglia->setCurrentCell(riga, 0);
    const int id = IdDellaRiga(griglia, riga);
    p_.StopRicalcolo = 0;
    if (id <= 0 || !Registro(f_).ApriPerId(id)) return;
    // The editor may have changed the condition, and with it the lists and the bounds of the
    // range, so everything is read again. This is skipped when the registry reports that nothing
    // was opened.
    Mostra();
    AggiornaStatistiche();
}

// Keeps track of the list Sposta takes from. Clicking the move button takes the focus off a list,
// and that FocusOut records it as the source; a press inside a list records it directly. A
// right-button release opens the editor and goes no further.
bool Links::eventFilter(QObject* oggetto, QEvent* evento) {
    for (QTableWidget* g : {inGioco_, nelGruppo_}) {
        if (oggetto == g && evento->type() == QEvent::FocusOut) grigliaAttiva_ = g == inGioco_ ? 1 : 2;
        if (oggetto == g->viewport() && evento->type() == QEvent::MouseButtonPress) grigliaAttiva_ = g == inGioco_ ? 1 : 2;
        if (oggetto == g->viewport() && evento->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(evento);
            if (m->button() == Qt::RightButton) {
                ApriEditore(g, m->position().toPoint());
                return true;
            }
        }
    }
    return EditorCondizioni::eventFilter(oggetto, evento);
}

// At "OK" and before every live recount the groups are compacted, so the
// development never tests an empty group while ignoring a full one after it.
void Links::NormalizzaEditore(TabelleCondizioni& t) { GruppiCondizioni(t, tipo_).Compatta(); }

// Used as the moment to compact the tables before a recount; it accepts any input.
bool Links::InputValidoRicalcolo() {
    Gruppi().Compatta();
    return true;
}

// Compacting before the recount may have renumbered the groups, so the current number can now hold
// different conditions and the lists are reloaded.
void Links::DopoRicalcolo() {
    corrente_ = std::min(corrente_, NumLink);
    Mostra();
}

// Only the part of the copy that belongs to this window's type is compared, so links and point
// panels do not report each other's changes.
bool Links::CambiatoDallaCopia(const TabelleCondizioni& copia) {
    const CopiaGruppi prima = CopiaGruppiDi(copia, tipo_);
    return Gruppi().DiversoDa(prima);
}

void Links::RipristinaDallaCopia(const TabelleCondizioni& copia) { Gruppi().Ripristina(CopiaGruppiDi(copia, tipo_)); }

// Each opening builds a new window on the stack and runs it modally, so it starts from group 1
// with the statistics hidden. The registered functions hold f by reference, so it must outlive
// their last call.
void CollegaLinks(FinestraPrincipale& f) {
    Registro(f).Registra("Links", [&f] {
        Links finestra(f, TipoGruppi::Link, f.Finestra());
        finestra.exec();
    });
    Registro(f).Registra("LinksPunti", [&f] {
        Links finestra(f, TipoGruppi::Punti, f.Finestra());
        finestra.exec();
    });
}
