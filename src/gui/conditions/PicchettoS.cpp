/*
 * Edits ten weight tables for the numbers 1 to 50 through a single grid. The grid holds the shown
 * table's working text and p_.Condizioni the tables themselves: LeggiGriglia copies grid to
 * memory, MostraPicchetto does the reverse, and a tab change runs them in that order. Generation
 * writes to the grid alone. However the dialog ends, Chiusura does its work once and looks at
 * modificati_ to choose between restoring the tables read at opening and compacting and saving the
 * current ones. The grid helpers are free functions that PicchettoSomma also uses.
 */
#include "gui/conditions/PicchettoS.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "core/archive/FileArchivio.h"
#include "gui/app/Disegni.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/archive/Ricerca.h"
#include "gui/conditions/EditorCellaGriglia.h"

namespace {

constexpr int SlotPosizione = 99;
const QColor Azzurro(0, 255, 255);

// Numbers stand in the even columns and their values in the odd ones, so columns 1, 3, 5, 7 and 9
// can be edited.
bool CellaValore(int, int c) { return c % 2 == 1; }

}  // namespace

PicchettoS::PicchettoS(Programma& p, Domande& d, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), schede_(new QTabBar(this)), griglia_(new QTableWidget(10, 10, this)) {
    setObjectName("PicchettoS");
    setWindowTitle("Generazione e inserimento Picchetto");
    setModal(true);

    schede_->setObjectName("TabStrip1");
    for (int k = 1; k <= 10; ++k) schede_->addTab(k < 10 ? QString("  %1").arg(k) : QString(" %1").arg(k));
    schede_->setExpanding(false);
    griglia_->setObjectName("Picchetto90");
    editor_ = new EditorCellaGriglia(griglia_, "Text1", CellaValore);
    // Either callback of the cell editor marks the tables as changed, which makes the closing save
    // them.
    editor_->Conferma = [this] { modificati_ = true; };
    editor_->Cifra = [this] { modificati_ = true; };

    auto* generazione = new QGroupBox("Generazione del picchetto:", this);
    generazione->setObjectName("Frame1");
    auto* lg = new QHBoxLayout(generazione);
    const char* nomi[5] = {"Usciti", "Frequenza", "Ritardo", "Ritardo Massimo", "Ciclo"};
    for (int i = 0; i < 5; ++i) {
        opzioni_[i] = new QRadioButton(nomi[i], generazione);
        opzioni_[i]->setObjectName(QString("OptGenerazione_%1").arg(i));
        connect(opzioni_[i], &QRadioButton::clicked, this, [this, i] { statistica_ = i; });
        lg->addWidget(opzioni_[i]);
    }
    // setChecked doesn't emit clicked, so statistica_ keeps its initial StatUsciti here.
    opzioni_[0]->setChecked(true);
    auto* inserisci = new QPushButton("Inserisci", generazione);
    inserisci->setObjectName("Cancella_2");
    lg->addWidget(inserisci);

    auto pulsante = [this](const char* nome, const QString& testo, const QString& suggerimento) {
        auto* b = new QPushButton(testo, this);
        b->setObjectName(nome);
        b->setToolTip(suggerimento);
        b->setAutoDefault(false);
        return b;
    };
    auto* azzera = pulsante("Cancella_3", "", " Azzera picchetto  ");
    azzera->setIcon(IconaPulsante("0", QColor(200, 40, 40)));
    auto* ricerca = pulsante("Cancella_6", "", "  Impostazione di ricerca dell'archivio  ");
    ricerca->setIcon(IconaRicercaArchivio());
    // A question mark is the help picture: it opens this window's page.
    auto* aiuto = pulsante("ImageHelp", "", " Help ");
    aiuto->setIcon(IconaPulsante("?", QColor(40, 90, 200)));
    for (QPushButton* b : {azzera, ricerca, aiuto}) {
        b->setIconSize(QSize(24, 24));
        b->setFixedSize(DaTwip(600), DaTwip(500));
    }
    auto* annulla = pulsante("Cancella_0", "Annulla", "  Annulla modifiche apportate  ");
    auto* ok = pulsante("Cancella_1", "OK", "  Salva modifiche apportate  ");
    inserisci->setAutoDefault(false);

    PreparaGriglia();

    auto* basso = new QHBoxLayout;
    basso->addWidget(azzera);
    basso->addWidget(ricerca);
    basso->addWidget(aiuto);
    basso->addStretch();
    basso->addWidget(annulla);
    basso->addWidget(ok);
    auto* l = new QVBoxLayout(this);
    l->addWidget(schede_);
    l->addWidget(griglia_);
    l->addWidget(generazione);
    l->addLayout(basso);
    l->setSizeConstraint(QLayout::SetFixedSize);

    // The grid is read while picchettoCorrente_ still names the old table; the other order would
    // write the old values into the new one. Connected after the tabs were added, because adding
    // the first tab emits currentChanged too.
    connect(schede_, &QTabBar::currentChanged, this, [this](int indice) {
        LeggiGriglia();
        picchettoCorrente_ = indice + 1;
        MostraPicchetto();
    });
    connect(inserisci, &QPushButton::clicked, this, [this] {
        modificati_ = true;
        GeneraPicchetto();
    });
    connect(azzera, &QPushButton::clicked, this, &PicchettoS::Azzera);
    connect(ricerca, &QPushButton::clicked, this, [this] {
        ApriRicerca(p_, d_, this);
        GeneraPicchetto();
    });
    // Chiusura restores the opening tables when this flag is false, so clearing it must come
    // before done.
    connect(annulla, &QPushButton::clicked, this, [this] {
        modificati_ = false;
        done(Rejected);
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        modificati_ = true;
        done(Accepted);
    });

    // The tables as the file holds them, and that copy kept for "Annulla".
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
    const auto esito = PicchettiAllApertura(p_.Condizioni, p_.Percorso(FilePicchetti));
    lettiAllApertura_ = p_.Condizioni.ValoriPicchetti;
    if (!esito.Errore.empty())
        AvvisoErrore(d_, "Picchetto danneggiato:", "picchetto\\picchetto.txt: " + esito.Errore,
                     "Sono stati letti i valori che lo precedono.");
    MostraPicchetto();
    griglia_->setCurrentCell(0, 1);
}

void PreparaGrigliaPicchetto(QTableWidget* g, int twipNumero, int twipValore) {
    AspettoGriglia aspetto = AspettoFisso();
    aspetto.Cornice = QFrame::StyledPanel;
    PreparaGrigliaFissa(g, 0, DaTwip(350), aspetto);
    int larghezza = 0;
    for (int c = 0; c < 10; ++c) {
        g->setColumnWidth(c, DaTwip(c % 2 ? twipValore : twipNumero));
        larghezza += g->columnWidth(c);
    }
    g->setFixedSize(larghezza + 2 * g->frameWidth(), 10 * DaTwip(350) + 2 * g->frameWidth());
    for (int n = 1; n <= 50; ++n) {
        // Ten numbers run down each pair of columns: 23 gives row 2 and column 4, with its value
        // in column 5.
        const int r = (n - 1) % 10, c = 2 * ((n - 1) / 10);
        auto* numero = new QTableWidgetItem(QString::number(n));
        numero->setTextAlignment(Qt::AlignCenter);
        numero->setFlags(Qt::ItemIsEnabled);
        g->setItem(r, c, numero);
        auto* valore = new QTableWidgetItem;
        valore->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        valore->setForeground(QColor(255, 0, 0));
        valore->setFlags(Qt::ItemIsEnabled);
        g->setItem(r, c + 1, valore);
    }
}

// n must be 1 to 50 on a grid already laid out by PreparaGrigliaPicchetto; 50 gives row 9, column
// 9. Callers use the item without a null test.
QTableWidgetItem* CellaValorePicchetto(QTableWidget* g, int n) { return g->item((n - 1) % 10, 2 * ((n - 1) / 10) + 1); }

void ScriviPicchetto(QTableWidget* g, const std::array<int32_t, 51>& valori) {
    for (int n = 1; n <= 50; ++n) CellaValorePicchetto(g, n)->setText(QString::fromStdString(TestoCentesimi(valori[n])));
}

void PicchettoS::PreparaGriglia() {
    PreparaGrigliaPicchetto(griglia_, 500, 1000);
    // The current value cell in light cyan, the others on the grid's background.
    connect(griglia_, &QTableWidget::currentCellChanged, this, [this](int r, int c, int pr, int pc) {
        if (pr >= 0 && pc >= 0 && CellaValore(pr, pc)) griglia_->item(pr, pc)->setBackground(QBrush());
        if (r >= 0 && c >= 0 && CellaValore(r, c)) griglia_->item(r, c)->setBackground(Azzurro);
    });
}

void PicchettoS::MostraPicchetto() { ScriviPicchetto(griglia_, p_.Condizioni.ValoriPicchetti[picchettoCorrente_]); }

// Writes to the table picchettoCorrente_ names, which must be the one on screen. Text that
// CentesimiDaTesto can't read becomes 0.
void PicchettoS::LeggiGriglia() {
    for (int n = 1; n <= 50; ++n) {
        const auto v =
            CentesimiDaTesto(CellaValorePicchetto(griglia_, n)->text().toStdString()).value_or(0);
        ValorePicchettoScritto(p_.Condizioni, picchettoCorrente_, n, v);
    }
}

void PicchettoS::Azzera() {
    editor_->Nascondi();
    AzzeraPicchetto(p_.Condizioni, picchettoCorrente_);
    MostraPicchetto();
    modificati_ = true;
}

void PicchettoS::GeneraPicchetto() {
    std::vector<NumeriEstrazione> estrazioni;
    // On failure the grid keeps its values; nothing has been written yet.
    if (!LeggiNumeriArchivio(p_.Percorso(FileArchivioInGioco), estrazioni)) {
        AvvisoErrore(d_, "Archivio non leggibile:", "Non si riesce a leggere l'archivio in gioco:",
                     "il picchetto non è stato generato.");
        return;
    }
    // The :: is needed because the member of the same name hides the free function. The texts go
    // to the grid only and reach the tables through LeggiGriglia, at the next tab change or at a
    // closing that saves.
    const auto testi = ::GeneraPicchetto(estrazioni, p_.Archivio.ConcorsiInGioco, statistica_);
    for (int n = 1; n <= 50; ++n)
        CellaValorePicchetto(griglia_, n)->setText(QString::fromStdString(testi[n]));
}

void PicchettoS::Chiusura() {
    // Closing the window runs closeEvent, whose base version can call done in turn. Without this
    // test a second pass would compact again and replace the renumbering the caller needs.
    if (chiusa_) return;
    chiusa_ = true;
    editor_->Nascondi();
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    // Nothing to keep: memory goes back to the opening copy and rinumerazione_ stays empty, which
    // tells the caller that no table moved.
    if (!modificati_) {
        RipristinaPicchetti(p_.Condizioni, lettiAllApertura_);
        return;
    }
    // The shown table may exist only in the grid, so it is read first; compaction then moves the
    // tables, and the file gets the compacted ones.
    LeggiGriglia();
    rinumerazione_ = ConfermaPicchetti(p_.Condizioni);
    try {
        SalvaPicchetti(p_.Percorso(FilePicchetti), p_.Condizioni.ValoriPicchetti);
    } catch (const ErroreScrittura& e) {
        // The failure is reported and the dialog still closes, with the new tables in memory.
        AvvisoErrore(d_, "Picchetto non salvato:", "picchetto\\picchetto.txt non è stato scritto:", e.what());
    }
}

void PicchettoS::closeEvent(QCloseEvent* e) {
    Chiusura();
    QDialog::closeEvent(e);
}

// Escape also arrives here, through reject, and saves when modificati_ is set.
void PicchettoS::done(int r) {
    Chiusura();
    QDialog::done(r);
}
