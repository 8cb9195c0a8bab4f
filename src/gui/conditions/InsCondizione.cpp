/*
 * Shows a table of condition values computed by CalcolaTabellaNatiStanchi and lets the user remove
 * the value of a row, after which everything is computed again. The first show posts Calcola,
 * which switches the window to its busy state, runs the computation with Sviluppa as the
 * development callback, and hands the result to Mostra and ScriviRighe. Because events are handled
 * while it works, inCorso_ blocks a second computation, sorting and removal. A close asked
 * meanwhile is remembered in chiudiDopo_ and carried out at the end. The rows live in righe_; the
 * grid is rewritten from them after each result or sort.
 */
#include "gui/conditions/InsCondizione.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/program/Programma.h"
#include "core/program/ProcedureCondizioni.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "core/system/Pronostico.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/conditions/EditorCondizioni.h"
#include "gui/app/TastoPremuto.h"
#include "gui/app/Disegni.h"

namespace {

constexpr int SlotPosizione = 77;
constexpr int AltezzaMinima = 6660;
// The slot column holds two digits and the rank column less than its 1,000.
constexpr std::array<int, 10> LarghezzeColonne{420, 1870, 950, 1150, 800, 900, 800, 800, 800, 880};
const QColor CianoChiaro(0, 255, 255);
const QColor Arancio(255, 128, 0);
const QColor Rosso(255, 0, 0);

// A cell's text read as a number (the Italian comma read); an empty cell reads 0.
double NumeroCella(const std::string& testo) {
    std::string t = testo;
    std::replace(t.begin(), t.end(), ',', '.');
    char* fine = nullptr;
    const double v = std::strtod(t.c_str(), &fine);
    return fine == t.c_str() ? 0.0 : v;
}

// Cuts off the decimals ("12,7" gives 12) and reads a missing cell as 0.
int NumeroCella(const QTableWidgetItem* cella) {
    return cella ? static_cast<int>(NumeroCella(cella->text().toStdString())) : 0;
}

}  // namespace

InsCondizione::InsCondizione(FinestraPrincipale& finestra, QWidget* parent)
    : QDialog(parent ? parent : finestra.Finestra()), f_(finestra), p_(finestra.Stato()) {
    setObjectName("InsCondizione");
    setWindowTitle("Nati stanchi:     (Seleziona le condizioni da togliere)");

    griglia_ = new QTableWidget(1, 10, this);
    griglia_->setObjectName("MSFLStatistiche");
    PreparaGriglia(griglia_, {.IntestazioniRighe = false,
                              .Selezione = QAbstractItemView::NoSelection,
                              .TabTraCelle = false,
                              .AltezzaRighe = DaTwip(255)});
    griglia_->horizontalHeader()->setFixedHeight(DaTwip(450));
    griglia_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    griglia_->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    griglia_->horizontalHeader()->setStyleSheet("QHeaderView::section { font-size: 8pt; }");
    // With tracking on, cellEntered fires without a pressed button, so the current cell, and with
    // it the highlight, follows the pointer.
    griglia_->setMouseTracking(true);
    for (int c = 0; c < 10; ++c) griglia_->setColumnWidth(c, DaTwip(LarghezzeColonne[static_cast<size_t>(c)]));
    // Two filters are needed: keys arrive at the table itself, mouse events at its viewport.
    griglia_->installEventFilter(this);
    griglia_->viewport()->installEventFilter(this);

    // The sort buttons stand over their columns: "<>" over 0 and 2..8, "R" over 9.
    barra_ = new QWidget(this);
    barra_->setFixedHeight(DaTwip(300));
    for (int k = 0; k <= 8; ++k) {
        auto* b = new QPushButton(k == 0 ? "R" : "<>", barra_);
        b->setObjectName(QString("AggElim_%1").arg(k));
        // An auto-default button would take the Enter key in a dialog, while here Enter on the
        // grid removes the current value.
        b->setAutoDefault(false);
        b->setToolTip(k == 0 ? " Ordine dell'elenco " : " Ordina la colonna ");
        connect(b, &QPushButton::clicked, this, [this, k] { Ordina(k); });
        ordina_[static_cast<size_t>(k)] = b;
    }
    // The buttons are not in a layout with the columns, so each column resize and each horizontal
    // scroll must move them again.
    connect(griglia_->horizontalHeader(), &QHeaderView::sectionResized, this, &InsCondizione::PosizionaPulsanti);
    connect(griglia_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &InsCondizione::PosizionaPulsanti);

    frame4_ = new QGroupBox(this);
    frame4_->setObjectName("Frame4");
    pannello_ = new PannelloRicalcolo(frame4_);
    // The archive search, then the count: a picture of its own.
    ricerca_ = new QPushButton(IconaPulsante("RC", QColor(40, 110, 160)), "", frame4_);
    ricerca_->setObjectName("Cancella");
    ricerca_->setToolTip(" Impostazioni di ricerca, poi calcola ");
    vai_ = new QPushButton("Avvia Calcolo", frame4_);
    vai_->setObjectName("CommVai");
    chiudi_ = new QPushButton("Chiudi", frame4_);
    chiudi_->setObjectName("Command3");
    auto* aiuto = new QLabel("?", frame4_);
    aiuto->setObjectName("ImageHelp");
    aiuto->setToolTip(" Help ");
    aiuto->setAlignment(Qt::AlignCenter);
    for (QPushButton* b : {ricerca_, vai_, chiudi_}) {
        b->setAutoDefault(false);
        b->setMinimumHeight(DaTwip(400));
    }
    auto* interno = new QHBoxLayout(frame4_);
    interno->addWidget(pannello_, 1);
    interno->addWidget(ricerca_);
    interno->addWidget(vai_);
    interno->addWidget(chiudi_);
    interno->addWidget(aiuto);

    annulla_ = new QPushButton("Annulla Sviluppo", this);
    annulla_->setObjectName("ComAnnulla");
    attesa_ = new QPushButton("Attendi:", this);
    attesa_->setObjectName("ComAttesa");
    attesa_->setStyleSheet("QPushButton { color: #c00000; font-weight: bold; }");
    for (QPushButton* b : {annulla_, attesa_}) {
        b->setAutoDefault(false);
        b->setMinimumHeight(DaTwip(400));
        b->hide();
    }
    auto* sotto = new QHBoxLayout;
    sotto->addWidget(annulla_);
    sotto->addWidget(attesa_);
    sotto->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(DaTwip(90), DaTwip(90), DaTwip(90), DaTwip(90));
    layout->addWidget(barra_);
    layout->addWidget(griglia_, 1);
    layout->addLayout(sotto);
    layout->addWidget(frame4_);

    connect(griglia_, &QTableWidget::currentCellChanged, this, &InsCondizione::Evidenzia);
    connect(griglia_, &QTableWidget::cellEntered, this, [this](int r, int c) { griglia_->setCurrentCell(r, c); });
    connect(griglia_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { TogliValoreCorrente(); });
    connect(vai_, &QPushButton::clicked, this, &InsCondizione::Calcola);
    // The search settings command is run only if it is registered; the computation follows in
    // either case.
    connect(ricerca_, &QPushButton::clicked, this, [this] {
        if (f_.HaComando("MenuArchivio_7")) f_.Esegui("MenuArchivio_7");
        Calcola();
    });
    connect(annulla_, &QPushButton::clicked, this, &InsCondizione::AnnullaSviluppo);
    connect(chiudi_, &QPushButton::clicked, this, &QDialog::reject);

    // The slots' names before any computation, as at opening.
    griglia_->setRowCount(34);
    // Slot s goes into row s - 1, and the second limit keeps the loop within the known slots.
    for (int s = 1; s <= 34 && s <= NumSlotNatiStanchi; ++s)
        griglia_->setItem(s - 1, 1, new QTableWidgetItem(QString::fromUtf8(NomeSlotNatiStanchi(s))));
    pannello_->MostraConteggio(p_.Sistema.NumColonneInMemoria);
    // The width the columns need, the scroll bar and the margins included.
    int colonne = 0;
    for (int l : LarghezzeColonne) colonne += DaTwip(l);
    // The width is fixed to the sum of the columns, the scroll bar, the frame and both side
    // margins, so just the height can be changed.
    setFixedWidth(colonne + griglia_->verticalScrollBar()->sizeHint().width() + 2 * griglia_->frameWidth() +
                  2 * DaTwip(90));
    setMinimumHeight(DaTwip(AltezzaMinima));
    resize(width(), DaTwip(AltezzaMinima));
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
}

// Places each button over its column, using the header's viewport position, which already takes
// scrolling into account. Column 9 uses button 0, column 0 button 1, columns 2 to 8 the button of
// their own number, and column 1 has none. Ordina holds the inverse mapping; change the two
// together.
void InsCondizione::PosizionaPulsanti() {
    const QHeaderView* h = griglia_->horizontalHeader();
    const int x0 = griglia_->geometry().x() - barra_->geometry().x() + griglia_->frameWidth();
    for (int c = 0; c < 10; ++c) {
        if (c == 1) continue;
        QPushButton* b = ordina_[static_cast<size_t>(c == 9 ? 0 : c == 0 ? 1 : c)];
        b->setGeometry(x0 + h->sectionViewportPosition(c), 0, h->sectionSize(c), barra_->height());
    }
}

void InsCondizione::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    PosizionaPulsanti();
}

void InsCondizione::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    PosizionaPulsanti();
    // A later show, such as after minimizing, only places the buttons again and doesn't start a
    // new computation.
    if (attivata_) return;
    attivata_ = true;
    primoInAttesa_ = true;
    Occupato(true);
    // Posted to the event loop so that the show can finish before the long computation begins.
    QTimer::singleShot(0, this, [this] {
        primoInAttesa_ = false;
        // The last development already counted the values: no new one.
        if (p_.Sistema.NumColonneInMemoria != 0 && p_.Varie.ModoFinestraCondizioni != 0)
            stato_.DistribuzioniGiaContate();
        Calcola();
        griglia_->setFocus();
    });
}

void InsCondizione::Occupato(bool si) {
    // Qt stacks override cursors, so each one set must be restored once. The first show calls this
    // with true and Calcola does so again, but clessidra_ lets just the first call push a cursor.
    if (si != clessidra_) {
        if (si)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
        clessidra_ = si;
    }
    chiudi_->setVisible(!si);
    attesa_->setVisible(si);
    annulla_->setVisible(si);
    griglia_->setEnabled(!si);
    vai_->setVisible(!si);
    ricerca_->setVisible(!si);
    for (QPushButton* b : ordina_)
        if (b) b->setEnabled(!si);
}

void InsCondizione::Sviluppa() {
    // A close asked before the run starts: no run (the table keeps what it had).
    if (chiudiDopo_) return;
    frame4_->setEnabled(false);
    pannello_->Barra()->setValue(30);
    // While the run lasts, the progress drawing is directed to this dialog's panel.
    f_.Servizi.FinestraCalcolo = CalcoloInsCondizione;
    f_.Servizi.DisegnaFinestraCalcolo = [this](const DisegnoAvanzamento& d) { pannello_->Disegna(d); };
    {
        const SegnoRicalcolo segno(p_);
        if (f_.Servizi.AvviaSviluppo) f_.Servizi.AvviaSviluppo();
    }
    f_.Servizi.FinestraCalcolo = CalcoloPronostico;
    // The drawing function captures this dialog, so it must be emptied before the dialog can go
    // away.
    f_.Servizi.DisegnaFinestraCalcolo = {};
    frame4_->setEnabled(true);
}

void InsCondizione::Calcola() {
    if (inCorso_) return;
    // Set before processEvents, which may deliver a click or a close: done then sees a computation
    // under way and defers the close, and a second Calcola returns at once.
    inCorso_ = true;
    Occupato(true);
    QCoreApplication::processEvents();
    const EsitoNatiStanchi esito = CalcolaTabellaNatiStanchi(p_, stato_, [this] { Sviluppa(); });
    Mostra(esito);
    // Cleared before the warning and the delayed close; with it still set, done would put the
    // close off again. The warning comes after the busy state has ended, so it isn't shown under
    // the wait cursor.
    inCorso_ = false;
    Occupato(false);
    if (esito.Anomalie) f_.Messaggi().Avviso(*esito.Anomalie);
    // Posted and not called directly, so that a caller such as TogliValoreCorrente can finish its
    // work on the grid first.
    if (chiudiDopo_) QTimer::singleShot(0, this, &QDialog::reject);
}

// Just raises the flag in the shared state; the window leaves the busy state when Calcola gets
// control back.
void InsCondizione::AnnullaSviluppo() { p_.InterrompiSviluppo = 1; }

void InsCondizione::Svuota() {
    righe_.clear();
    griglia_->clearContents();
    for (int c = 0; c < 10; ++c) griglia_->setHorizontalHeaderItem(c, new QTableWidgetItem(""));
}

void InsCondizione::Mostra(const EsitoNatiStanchi& esito) {
    // A result without a list empties the table, headings included, and drops the old rows so that
    // a sort can't bring them back.
    if (!esito.ConElenco) {
        Svuota();
        return;
    }
    righe_ = esito.Righe;
    for (int c = 0; c < 10; ++c)
        griglia_->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(IntestazioniNatiStanchi[c])));
    ScriviRighe();
}

void InsCondizione::ScriviRighe() {
    griglia_->clearContents();
    // At least one row remains, so an empty result still shows a blank line.
    griglia_->setRowCount(std::max<int>(1, static_cast<int>(righe_.size())));
    for (int r = 0; r < static_cast<int>(righe_.size()); ++r) {
        const RigaNatiStanchi& riga = righe_[static_cast<size_t>(r)];
        for (int c = 0; c < 10; ++c) {
            auto* cella = new QTableWidgetItem(QString::fromStdString(riga.Testi[static_cast<size_t>(c)]));
            // Enabled only: the cells can't be edited or selected, and the current one is marked
            // by Evidenzia through its background.
            cella->setFlags(Qt::ItemIsEnabled);
            if (c == 9)
                cella->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
            else if (c != 1)
                cella->setTextAlignment(Qt::AlignCenter);
            // Class 1 is drawn in orange and any higher class in red, both bold; 0 keeps the
            // normal look.
            if (c == 8 && riga.ClasseCiclo > 0) {
                cella->setForeground(riga.ClasseCiclo == 1 ? Arancio : Rosso);
                QFont grassetto = cella->font();
                grassetto.setBold(true);
                cella->setFont(grassetto);
            }
            griglia_->setItem(r, c, cella);
        }
    }
    // Going through "no cell" forces currentCellChanged. If the current cell were already (0, 1),
    // setting it again would emit nothing and the new item would stay without its highlight.
    griglia_->setCurrentCell(-1, -1);
    griglia_->setCurrentCell(0, 1);
}

void InsCondizione::Evidenzia(int riga, int colonna, int rigaPrima, int colonnaPrima) {
    // item returns null for -1 or an empty cell, so the first move and a cleared table need no
    // case of their own. An empty QVariant gives the old cell its default background back.
    if (QTableWidgetItem* prima = griglia_->item(rigaPrima, colonnaPrima)) prima->setData(Qt::BackgroundRole, QVariant());
    if (QTableWidgetItem* ora = griglia_->item(riga, colonna)) ora->setBackground(CianoChiaro);
}

void InsCondizione::Ordina(int k) {
    if (inCorso_ || k < 0 || k > 8) return;
    // Button 0 sorts by column 9 and button 1 by column 0, always ascending. Buttons 2 to 8 sort
    // by the column of the same number and turn their own direction at each click.
    const int colonna = k == 0 ? 9 : k == 1 ? 0 : k;
    bool discendente = false;
    if (k >= 2) {
        discendente = !decrescente_[static_cast<size_t>(k)];
        decrescente_[static_cast<size_t>(k)] = discendente;
    }
    // The sort is stable, so rows with equal values keep the order of the previous sort: sorting
    // by one column and then by another orders the ties of the second by the first.
    std::stable_sort(righe_.begin(), righe_.end(), [&](const RigaNatiStanchi& a, const RigaNatiStanchi& b) {
        const double x = NumeroCella(a.Testi[static_cast<size_t>(colonna)]);
        const double y = NumeroCella(b.Testi[static_cast<size_t>(colonna)]);
        return discendente ? x > y : x < y;
    });
    ScriviRighe();
    griglia_->setCurrentCell(0, colonna);
}

void InsCondizione::TogliValoreCorrente() {
    if (inCorso_) return;
    int riga = std::max(0, griglia_->currentRow());
    const int colonna = std::max(0, griglia_->currentColumn());
    // Slot and value are read from columns 0 and 2 of the row, whichever column is current, and
    // before Calcola replaces the cells.
    const int slot = NumeroCella(griglia_->item(riga, 0));
    const int valore = NumeroCella(griglia_->item(riga, 2));
    if (TogliValoreNatiStanchi(p_, slot, valore) && f_.Servizi.AggiornaStatoCondizioni)
        f_.Servizi.AggiornaStatoCondizioni();
    // Whatever the row held, the table is computed again after a new development.
    stato_.DistribuzioniDaRifare();
    Calcola();
    // The new table may be shorter: after removing row 5 of a table that now has five rows, the
    // current row becomes 4.
    riga = std::min(riga, griglia_->rowCount() - 1);
    griglia_->setCurrentCell(riga, colonna);
    griglia_->setFocus();
}

bool InsCondizione::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == griglia_->viewport() && evento->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(evento);
        if (m->button() == Qt::RightButton) {
            // The cell under the pointer is made current first, because the removal acts on the
            // current row.
            const QModelIndex i = griglia_->indexAt(m->position().toPoint());
            if (i.isValid()) griglia_->setCurrentCell(i.row(), i.column());
            TogliValoreCorrente();
            return true;
        }
    }
    if (oggetto == griglia_ && evento->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (RilascioDelTastoPremuto(k) && (k->key() == Qt::Key_Space || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            TogliValoreCorrente();
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void InsCondizione::done(int risultato) {
    // A close asked during a computation stops it first and closes at its end.
    if (inCorso_) {
        chiudiDopo_ = true;
        p_.InterrompiSviluppo = 1;
        return;
    }
    // The dialog may close while the first computation is still only posted; the wait cursor is
    // taken off here, or it would stay on for the whole application.
    if (clessidra_) {
        QApplication::restoreOverrideCursor();
        clessidra_ = false;
    }
    if (width() > DaTwip(2400)) SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    QDialog::done(risultato);
}

void ApriInsCondizione(FinestraPrincipale& f) {
    // The refusal is checked before the dialog is built, so a state that can't be computed just
    // gives its message. Otherwise exec blocks until the dialog closes, which lets it live on the
    // stack.
    if (const auto rifiuto = RifiutoNatiStanchi(f.Stato())) {
        f.Messaggi().Avviso(*rifiuto);
        return;
    }
    InsCondizione finestra(f);
    finestra.exec();
}
