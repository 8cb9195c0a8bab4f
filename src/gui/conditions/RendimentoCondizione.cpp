/*
 * Runs the back-test of the current system's conditions and shows its outcome in two grids, with a
 * message when the run reports an error or anomalies. Calcola is the centre: the first show, the
 * search button and ApriFormCondizione all end in it, and it refills both grids from one
 * Rendimento. The rows are held twice, righe_ as shown and scritte_ as returned, so that sorting
 * can start again from the original order. Grid row i is always righe_[i], which is how a right
 * click finds its id. inCorso_ bars sorting, opening, closing and a second run while one is under
 * way.
 */
#include "gui/conditions/RendimentoCondizione.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/program/ProcedureCondizioni.h"
#include "core/program/Programma.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/Disegni.h"
#include "gui/app/RegistroEditori.h"

namespace {

// The constructor restores the window's position from this slot and done() saves it there, so both
// must use the same number.
constexpr int SlotPosizione = 81;
constexpr int Larghezza = 9735;
constexpr int AltezzaMinima = 7110;
const QColor CianoChiaro(0, 255, 255);

// Ids whose row opens no editor.
bool SenzaEditore(int id) { return id == 0 || (id >= 42 && id <= 44) || (id >= 88 && id <= 99); }

}  // namespace

RendimentoCondizione::RendimentoCondizione(FinestraPrincipale& finestra, QWidget* parent)
    : QDialog(parent ? parent : finestra.Finestra()), f_(finestra), p_(finestra.Stato()) {
    setObjectName("RendimentoCondizione");
    setWindowTitle("Rendimento delle condizioni e del Pronostico inserito Sull'Archivio delle colonne vincenti:");

    auto* cornice = new QFrame(this);
    cornice->setObjectName("Frame2");
    cornice->setFrameShape(QFrame::StyledPanel);

    auto* titolo = new QLabel("Analisi Condizioni indovinate e sbagliate tramite l'archivio", cornice);
    titolo->setObjectName("Label7");
    titolo->setStyleSheet("QLabel { font-weight: bold; }");
    titolo->setWordWrap(true);
    risultati_ = new QTableWidget(0, 4, cornice);
    risultati_->setObjectName("MSFLStatistiche1");
    risultati_->setHorizontalHeaderLabels({"Condizione", "Sbagliata", "Indovinata", ""});
    auto* titoloPronostico = new QLabel("Vincite che avremmo realizzate con il Pronostico inserito:", cornice);
    titoloPronostico->setObjectName("Label8");
    titoloPronostico->setStyleSheet("QLabel { font-weight: bold; }");
    titoloPronostico->setWordWrap(true);
    pronostico_ = new QTableWidget(6, 6, cornice);
    pronostico_->setObjectName("MSFLStatistiche");
    vincite_ = new QLabel(cornice);
    vincite_->setObjectName("Label9");
    vincite_->setWordWrap(true);
    vincite_->setStyleSheet("QLabel { color: #000080; font-weight: bold; }");

    auto* ricerca = new QPushButton(IconaRicercaArchivio(), "", cornice);
    ricerca->setObjectName("Com");
    ricerca->setToolTip("  Impostazione di ricerca dell'archivio  ");
    ricerca->setAutoDefault(false);
    ricerca->setFixedSize(DaTwip(700), DaTwip(500));
    auto* ok = new QPushButton(" OK ", cornice);
    ok->setObjectName("Cancella");
    ok->setAutoDefault(false);
    ok->setMinimumHeight(DaTwip(500));
    auto* aiuto = new QLabel("?", cornice);
    aiuto->setObjectName("ImageHelp");
    aiuto->setToolTip(" Help ");
    aiuto->setAlignment(Qt::AlignCenter);
    aiuto->setFixedSize(DaTwip(400), DaTwip(400));

    auto* l = new QGridLayout(cornice);
    l->addWidget(titolo, 0, 0);
    l->addWidget(risultati_, 1, 0, 4, 1);
    l->addWidget(titoloPronostico, 0, 1, 1, 2);
    l->addWidget(pronostico_, 1, 1, 1, 2);
    l->addWidget(vincite_, 2, 1, 1, 2);
    l->addWidget(ricerca, 3, 1, Qt::AlignLeft);
    l->addWidget(aiuto, 3, 2, Qt::AlignRight);
    l->addWidget(ok, 4, 1, 1, 2, Qt::AlignBottom);
    l->setRowStretch(4, 1);
    l->setColumnStretch(1, 1);
    auto* esterno = new QVBoxLayout(this);
    esterno->addWidget(cornice);

    // The cells are created before the signals are connected, so this preparation does not reach
    // Evidenzia or Ordina.
    PreparaGriglie();
    // reject() ends in done(), which saves the position; the button needs no code of its own for
    // that.
    connect(ok, &QPushButton::clicked, this, &QDialog::reject);
    connect(ricerca, &QPushButton::clicked, this, [this] {
        if (inCorso_) return;
        if (f_.HaComando("MenuArchivio_7")) f_.Esegui("MenuArchivio_7");
        // The test runs again even when the search command is not available.
        Calcola();
    });
    connect(risultati_->horizontalHeader(), &QHeaderView::sectionClicked, this, &RendimentoCondizione::Ordina);
    connect(risultati_, &QTableWidget::currentCellChanged, this, &RendimentoCondizione::Evidenzia);
    // Mouse events reach the viewports of the table and of its heading, not the widgets
    // themselves, so the filter has to sit there.
    risultati_->viewport()->installEventFilter(this);
    risultati_->horizontalHeader()->viewport()->installEventFilter(this);

    setFixedWidth(DaTwip(Larghezza));
    setMinimumHeight(DaTwip(AltezzaMinima));
    resize(DaTwip(Larghezza), DaTwip(AltezzaMinima));
    AllargaPerTitolo(this);
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
}

void RendimentoCondizione::PreparaGriglie() {
    pronostico_->setHorizontalHeaderLabels({"Valore", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"});
    PreparaGriglia(pronostico_, {.IntestazioniRighe = false,
                                 .Selezione = QAbstractItemView::NoSelection,
                                 .BarraOrizzontale = false,
                                 .BarraVerticale = false,
                                 .Fuoco = false,
                                 .AltezzaRighe = DaTwip(450)});
    pronostico_->horizontalHeader()->setFixedHeight(DaTwip(450));
    const int larghezze[6] = {550, 750, 870, 700, 700, 620};  // "Frequenza" whole in its heading
    for (int c = 0; c < 6; ++c) pronostico_->setColumnWidth(c, DaTwip(larghezze[c]));
    // These cells are made once and then only rewritten: MostraPronostico uses item(h, c) without
    // checking it, so each of the 6 by 6 places must be filled here.
    for (int h = 0; h <= 5; ++h) {
        pronostico_->setItem(h, 0, NuovaCella(QString("%1 =").arg(h)));
        for (int c = 1; c < 6; ++c) pronostico_->setItem(h, c, NuovaCella(""));
    }
    // Seven heights of 450 twips: the heading and the six rows, for 0 to 5.
    pronostico_->setFixedSize(DaTwip(4170) + 4, DaTwip(450 * 7) + 4);

    PreparaGriglia(risultati_, {.IntestazioniRighe = false,
                                .Selezione = QAbstractItemView::NoSelection,
                                .BarraOrizzontale = false,
                                .AltezzaRighe = DaTwip(255)});
    risultati_->horizontalHeader()->setFixedHeight(DaTwip(350));
    // The id column is narrower than the others: it only has to be readable.
    const int colonne[4] = {1800, 950, 900, 700};
    for (int c = 0; c < 4; ++c) risultati_->setColumnWidth(c, DaTwip(colonne[c]));
    risultati_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The heading emits sectionClicked, which drives Ordina, only when its sections are clickable.
    risultati_->horizontalHeader()->setSectionsClickable(true);
    // The sum repeats the column widths set above and must change with them; the scroll bar's
    // width is added so that it does not cover the last column.
    risultati_->setFixedWidth(DaTwip(1800 + 950 + 900 + 700) + risultati_->verticalScrollBar()->sizeHint().width() + 4);
    for (QTableWidget* g : {risultati_, pronostico_}) g->horizontalHeader()->setStyleSheet("QHeaderView { font-size: 8pt; }");
}

void RendimentoCondizione::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // A window can be shown again, for instance when it is restored after being minimised; the
    // test starts by itself only the first time.
    if (attivata_) return;
    attivata_ = true;
    Calcola();
}

void RendimentoCondizione::Calcola() {
    if (inCorso_) return;
    inCorso_ = true;
    // The run processes no events: nothing can re-enter it.
    const Rendimento r = CalcolaRendimento(p_);
    // Each run drops the sorting in force: the grid returns to the back-test's order, and the next
    // sort by a count is descending.
    righe_ = scritte_ = r.Righe;
    decrescente_ = true;
    MostraRighe();
    MostraPronostico(r);
    vincite_->setText(QString::fromStdString(r.Vincite));
    // Cleared before the messages, because done() refuses to close the window while the flag is
    // set.
    inCorso_ = false;
    // An error takes precedence: the anomalies are shown only for a run without one.
    if (r.Errore) f_.Messaggi().Avviso(*r.Errore);
    else if (r.Anomalie) f_.Messaggi().Avviso(*r.Anomalie);
}

void RendimentoCondizione::MostraRighe() {
    // While the flag is set, Evidenzia does not queue its move out of the id column, which would
    // otherwise act on rows being replaced.
    spostamento_ = true;
    risultati_->setUpdatesEnabled(false);
    // The cursor leaves the grid while the old cells still exist, so Evidenzia can take the
    // highlight off; the caller decides where it goes next.
    risultati_->setCurrentCell(-1, -1);
    risultati_->setRowCount(static_cast<int>(righe_.size()));
    for (int i = 0; i < static_cast<int>(righe_.size()); ++i) {
        const RigaRendimento& x = righe_[static_cast<size_t>(i)];
        risultati_->setItem(i, 0, NuovaCella(QString::fromStdString(x.Condizione), Qt::AlignLeft | Qt::AlignVCenter));
        risultati_->setItem(i, 1, NuovaCella(QString::number(x.Sbagliata)));
        risultati_->setItem(i, 2, NuovaCella(QString::number(x.Indovinata)));
        risultati_->setItem(i, 3, NuovaCella(QString::number(x.Id)));
    }
    risultati_->setUpdatesEnabled(true);
    spostamento_ = false;
}

void RendimentoCondizione::MostraPronostico(const Rendimento& r) {
    // A run that could not be made shows empty figures, never the last ones.
    const bool vuoto = r.Errore.has_value();
    for (int h = 0; h <= 5; ++h) {
        const RigaIndovinati& x = r.Pronostico[static_cast<size_t>(h)];
        const std::string testi[5] = {x.Usciti, x.Frequenza, x.Ritardo, x.RitMax, x.Ciclo};
        // Column 0 keeps its fixed label, hence the shift: column 1 takes testi[0] and column 5
        // takes testi[4].
        for (int c = 1; c < 6; ++c)
            pronostico_->item(h, c)->setText(vuoto ? QString() : QString::fromStdString(testi[c - 1]));
        QTableWidgetItem* ciclo = pronostico_->item(h, 5);
        QFont font = ciclo->font();
        // Classe 0 gives plain black, 1 bold orange and 2 or more bold red. Font and colour are
        // set on each run because the cells are reused and would keep the look of the previous
        // one.
        font.setBold(!vuoto && x.Classe > 0);
        ciclo->setFont(font);
        ciclo->setForeground(vuoto || x.Classe == 0 ? QColor(Qt::black)
                                                    : x.Classe == 1 ? QColor(255, 128, 0) : QColor(255, 0, 0));
    }
}

void RendimentoCondizione::Ordina(int colonna) {
    if (inCorso_ || colonna == 3) return;
    // Starting from scritte_ matters because the sort is stable: applied to righe_, it would leave
    // equal ids in the order of the last sort by a count.
    if (colonna == 0) {
        // The id order; the rows of one pseudo-id keep the order they were written in.
        righe_ = scritte_;
        std::stable_sort(righe_.begin(), righe_.end(),
                         [](const RigaRendimento& a, const RigaRendimento& b) { return a.Id < b.Id; });
    } else {
        // The counts are sorted from the order now shown, so ties keep it: after a sort by
        // Sbagliata, rows with equal Indovinata stay arranged by Sbagliata.
        auto valore = [colonna](const RigaRendimento& x) { return colonna == 1 ? x.Sbagliata : x.Indovinata; };
        const bool giu = decrescente_;
        std::stable_sort(righe_.begin(), righe_.end(), [&](const RigaRendimento& a, const RigaRendimento& b) {
            return giu ? valore(a) > valore(b) : valore(a) < valore(b);
        });
        // One direction serves both counts. After a run, a click on column 1 sorts downwards and a
        // following click on column 2 sorts upwards; a sort by id leaves the direction as it is.
        decrescente_ = !decrescente_;
    }
    MostraRighe();
    if (!righe_.empty()) risultati_->setCurrentCell(0, std::min(colonna, 2));
}

void RendimentoCondizione::Evidenzia(int riga, int colonna, int rigaPrima, int colonnaPrima) {
    // An empty QVariant removes the cell's own background, so the table's normal look returns.
    // With no previous cell the indices are -1 and item() gives null.
    if (QTableWidgetItem* prima = risultati_->item(rigaPrima, colonnaPrima)) prima->setData(Qt::BackgroundRole, QVariant());
    // The move is queued so that the current change finishes first; it then calls Evidenzia again,
    // which colours column 2. Until then no cell is highlighted.
    if (!spostamento_ && colonna > 2 && riga >= 0) {
        // The id column cannot hold the cursor.
        QTimer::singleShot(0, this, [this, riga] { risultati_->setCurrentCell(riga, 2); });
        return;
    }
    if (QTableWidgetItem* ora = risultati_->item(riga, colonna)) ora->setBackground(CianoChiaro);
}

void RendimentoCondizione::ApriFormCondizione(int id) {
    if (inCorso_) return;
    // Row, column and scroll value are read first because Calcola rebuilds the grid and takes the
    // cursor away. The position is kept, not the condition: the rows come back in the back-test's
    // order, so another condition may stand there.
    const int riga = risultati_->currentRow();
    const int colonna = std::max(risultati_->currentColumn(), 0);
    const int cima = risultati_->verticalScrollBar()->value();
    if (!SenzaEditore(id)) Registro(f_).ApriPerId(id);
    Calcola();
    if (riga >= 0 && riga < risultati_->rowCount()) {
        risultati_->setCurrentCell(riga, std::min(colonna, 2));
        // Follows setCurrentCell, which may itself scroll to show the cell and would undo the
        // restored value.
        risultati_->verticalScrollBar()->setValue(cima);
    }
}

bool RendimentoCondizione::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
        if (oggetto == risultati_->viewport()) {
            const QModelIndex i = risultati_->indexAt(static_cast<QMouseEvent*>(evento)->position().toPoint());
            // A release below the last row is consumed with no effect.
            if (!i.isValid()) return true;
            risultati_->setCurrentCell(i.row(), std::min(i.column(), 2));
            // The id is passed by value, since Calcola replaces righe_ before the call returns.
            ApriFormCondizione(righe_[static_cast<size_t>(i.row())].Id);
            return true;
        }
        if (oggetto == risultati_->horizontalHeader()->viewport()) {
            // The heading holds no id: nothing opens, the test runs again.
            ApriFormCondizione(0);
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void RendimentoCondizione::done(int risultato) {
    // Every way of closing through QDialog arrives here, so this one test keeps the window open
    // for the length of a run.
    if (inCorso_) return;
    // Must precede QDialog::done, while the window is still shown with its final geometry; a
    // window of 2400 twips or less leaves the stored position alone.
    if (width() > DaTwip(2400)) SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    QDialog::done(risultato);
}

void ApriRendimentoCondizione(FinestraPrincipale& f) {
    // The dialog lives on the stack and exec() returns when it closes, so each opening starts with
    // fresh state and a new test.
    RendimentoCondizione finestra(f);
    finestra.exec();
}
