/*
 * Groups the draws of the archive by the values their conditions take and shows one column for
 * each group of equal values, which the user can insert as conditions of the system. The switches
 * in stato_ are handed to the grouping and are read from and written to a named sheet by the File
 * menu. Calcola processes events while it works, so the window stays alive: inCorso_ blocks a
 * second run, annullaCalcolo_ stops the one under way and chiudiDopo_ closes the window after it.
 * Insertion works on gruppi_ and vettori_, the result of the last completed grouping.
 */
#include "gui/conditions/RendimentoCondizioni.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/program/Programma.h"
#include "core/program/ProcedureCondizioni.h"
#include "core/program/ProcedureProgramma.h"
#include "core/conditions/NatiStanchi.h"
#include "core/conditions/SchedeCondizioni.h"
#include "core/program/ProcedureStatoProgramma.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/conditions/GestioneCondiz.h"
#include "gui/app/TastoPremuto.h"
#include "gui/app/Disegni.h"

namespace {

constexpr int SlotPosizione = 81;
constexpr int LarghezzaMinima = 12825;
constexpr int AltezzaMinima = 7605;
const QColor CianoChiaro(0, 255, 255);
const QColor VerdeChiaro(192, 255, 192);
const QColor GialloChiaro(255, 255, 192);
// These texts are also data: the switch column is read back by comparing its text with Disattiva,
// and the list must offer Attiva at index 0 and Disattiva at index 1, as setModelData expects.
const char* const Attiva = "Attiva";
const char* const Disattiva = "Disattiva";

// The list "Attiva" / "Disattiva" over a switch cell: a choice is applied at once.
class ListaStato : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* lista = new QComboBox(parent);
        lista->setObjectName("List3");
        lista->addItems({Attiva, Disattiva});
        // `activated` comes from a choice of the user and not from setCurrentIndex, so loading the
        // list does not commit anything. The value is committed before the editor closes; the cast
        // is needed because this method is const and the two signals are not.
        connect(lista, &QComboBox::activated, this, [this, lista] {
            auto* self = const_cast<ListaStato*>(this);
            emit self->commitData(lista);
            emit self->closeEditor(lista);
        });
        return lista;
    }
    // The list keeps the height its text needs over the lower row, centred on
    // the cell and within the table.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& opzione, const QModelIndex&) const override {
        QRect r = opzione.rect;
        // With a cell 17 pixels high and a list that needs 25, the top moves up by (25 - 17) / 2 =
        // 4 and the height becomes 25.
        const int alta = std::max(r.height(), editor->sizeHint().height());
        r.adjust(0, -(alta - r.height()) / 2, 0, 0);
        r.setHeight(alta);
        // The inner max keeps the upper limit from going below 0 when the list is taller than the
        // table, as std::clamp needs its limits in order.
        if (const QWidget* area = editor->parentWidget()) r.moveTop(std::clamp(r.top(), 0, std::max(0, area->height() - alta)));
        editor->setGeometry(r);
    }
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override {
        auto* lista = static_cast<QComboBox*>(editor);
        // A text that is not in the list gives -1, which leaves the list with no item chosen.
        const int i = lista->findText(indice.data().toString());
        lista->setCurrentIndex(i);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* modello, const QModelIndex& indice) const override {
        auto* lista = static_cast<QComboBox*>(editor);
        // With no item chosen the switch is "Attiva".
        modello->setData(indice, lista->currentIndex() == 1 ? Disattiva : Attiva);
    }
};

}  // namespace

RendimentoCondizioni::RendimentoCondizioni(FinestraPrincipale& finestra, QWidget* parent)
    : QDialog(parent ? parent : finestra.Finestra()), f_(finestra), p_(finestra.Stato()) {
    setObjectName("RendimentoCondizioni");

    menu_ = new QMenuBar(this);
    QMenu* file = menu_->addMenu("File");
    file->setObjectName("Files");
    const char* voci[] = {"Nuovo", "Apri", "Salva", "Salva col nome", "-", "Esci"};
    // The position in `voci` is the command number that ComandoFile switches on, so the entries
    // cannot be reordered alone; 4 is the separator and has no command.
    for (int v = 0; v < 6; ++v) {
        QAction* a = v == 4 ? file->addSeparator() : file->addAction(voci[v]);
        a->setObjectName(QString("Filess_%1").arg(v));
        if (v != 4) connect(a, &QAction::triggered, this, [this, v] { ComandoFile(v); });
    }

    frequenza_ = new QTableWidget(0, 0, this);
    frequenza_->setObjectName("MSFrequenza");
    frequenza_->horizontalHeader()->setFixedHeight(DaTwip(500));
    PreparaGriglia(frequenza_, {.Selezione = QAbstractItemView::NoSelection,
                                .TabTraCelle = false,
                                .AltezzaRighe = DaTwip(255),
                                .LarghezzaColonne = DaTwip(500)});
    frequenza_->horizontalHeader()->setMinimumSectionSize(DaTwip(300));
    frequenza_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frequenza_->verticalHeader()->setFixedWidth(DaTwip(1600));
    frequenza_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    frequenza_->setCornerButtonEnabled(false);
    // Needed for cellEntered to arrive with no button held: the cursor of this grid follows the
    // mouse.
    frequenza_->setMouseTracking(true);
    // Two filters, because keys are delivered to the table and mouse buttons to its viewport.
    frequenza_->installEventFilter(this);
    frequenza_->viewport()->installEventFilter(this);
    angolo_ = new QLabel("Colonne dell'archivio con valore uguale ->", frequenza_);
    angolo_->setObjectName("AngoloFrequenza");
    angolo_->setWordWrap(true);
    angolo_->setAlignment(Qt::AlignCenter);
    angolo_->setStyleSheet("QLabel { font-size: 7pt; background: palette(button); }");
    // The label covers the corner between the two headings, so its size follows the 1600 of the
    // row heading and the 500 of the column heading set above.
    angolo_->setGeometry(1, 1, DaTwip(1600) - 2, DaTwip(500) - 2);

    auto* label1 = new QLabel("Attiva Disattiva Condizioni:", this);
    label1->setObjectName("Label1");
    // One row for each group, with group g in row g - 1; the code below converts between the two
    // wherever it reads or writes a switch.
    seleziona_ = new QTableWidget(NumGruppiArchivio, 2, this);
    seleziona_->setObjectName("MSFSeleziona");
    seleziona_->setHorizontalHeaderLabels({"Condizioni", "Att. Dis."});
    seleziona_->verticalHeader()->hide();
    seleziona_->verticalHeader()->setDefaultSectionSize(DaTwip(255));
    seleziona_->setColumnWidth(0, DaTwip(1800));
    // The switch column takes its list whole when the list opens on a cell.
    QComboBox misura;
    misura.setFont(seleziona_->font());
    misura.addItems({Attiva, Disattiva});
    const int colonnaStato = LarghezzaComboPerVoci(&misura, DaTwip(800)) + 1;  // and the grid line
    seleziona_->setColumnWidth(1, colonnaStato);
    seleziona_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    seleziona_->setSelectionMode(QAbstractItemView::NoSelection);
    seleziona_->setEditTriggers(QAbstractItemView::DoubleClicked);
    // The view does not own its delegate; the table is given as parent so that it deletes it.
    seleziona_->setItemDelegateForColumn(1, new ListaStato(seleziona_));
    seleziona_->setTabKeyNavigation(false);
    seleziona_->setFixedWidth(DaTwip(1800) + colonnaStato + seleziona_->verticalScrollBar()->sizeHint().width() +
                              2 * seleziona_->frameWidth());
    // Only the table is filtered here, as the filter handles keys alone for this grid.
    seleziona_->installEventFilter(this);

    label2_ = new QLabel("Se su Inpostazione di ricerca sono state selezionate  più di 6000 colonne vengono calcolate "
                         "le ultime 6000 colonne",
                         this);
    label2_->setObjectName("Label2");
    label2_->setWordWrap(true);
    label2_->setStyleSheet("QLabel { color: #c00000; }");
    label2_->hide();

    auto* pulsanti = new QGroupBox(this);
    pulsanti->setObjectName("Frame1");
    calcola_ = new QPushButton(IconaPulsante("Σ", QColor(46, 139, 87)), "Calcola", pulsanti);
    calcola_->setObjectName("CalcSviluppo");
    calcola_->setToolTip(" Raggruppa le colonne dell'archivio ");
    // The archive search, then the grouping: a picture of its own.
    ricerca_ = new QPushButton(IconaPulsante("RG", QColor(40, 110, 160)), "Ricerca", pulsanti);
    ricerca_->setObjectName("Com");
    ricerca_->setToolTip(" Impostazioni di ricerca, poi raggruppa ");
    ok_ = new QPushButton("OK", pulsanti);
    ok_->setObjectName("Cancella");
    annulla_ = new QPushButton("Annulla Calcolo", pulsanti);
    annulla_->setObjectName("ComAnnulla");
    attesa_ = new QPushButton("Attendi:", pulsanti);
    attesa_->setObjectName("ComAttesa");
    attesa_->setStyleSheet("QPushButton { color: #c00000; font-weight: bold; }");
    auto* aiuto = new QLabel("?", pulsanti);
    aiuto->setObjectName("ImageHelp");
    aiuto->setToolTip(" Help ");
    aiuto->setAlignment(Qt::AlignCenter);
    auto* colonnaPulsanti = new QVBoxLayout(pulsanti);
    for (QPushButton* b : {calcola_, ricerca_, attesa_, annulla_, ok_}) {
        // Without this a QDialog would let Return press one of the buttons, while here Return
        // belongs to the grids.
        b->setAutoDefault(false);
        b->setMinimumHeight(DaTwip(500));
    }
    colonnaPulsanti->addWidget(calcola_);
    colonnaPulsanti->addWidget(ricerca_);
    colonnaPulsanti->addWidget(attesa_);
    colonnaPulsanti->addStretch();
    colonnaPulsanti->addWidget(aiuto);
    colonnaPulsanti->addWidget(annulla_);
    colonnaPulsanti->addWidget(ok_);
    annulla_->hide();
    attesa_->hide();

    auto* destra = new QVBoxLayout;
    destra->addWidget(label1);
    destra->addWidget(seleziona_, 1);
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(frequenza_, 1);
    sinistra->addWidget(label2_);
    auto* layout = new QHBoxLayout(this);
    layout->setMenuBar(menu_);
    layout->addLayout(sinistra, 1);
    layout->addLayout(destra);
    layout->addWidget(pulsanti);

    connect(frequenza_, &QTableWidget::currentCellChanged, this, &RendimentoCondizioni::EvidenziaFrequenza);
    connect(frequenza_, &QTableWidget::cellEntered, this, [this](int r, int c) { frequenza_->setCurrentCell(r, c); });
    connect(frequenza_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { InserisciCondizioniColonna(); });
    connect(seleziona_, &QTableWidget::currentCellChanged, this, &RendimentoCondizioni::EvidenziaSeleziona);
    connect(seleziona_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* cella) {
        // riempimento_ marks the texts that LeggiScheda and ImpostaStato write themselves, which
        // must not come back here as choices of the user.
        if (riempimento_ || cella->column() != 1) return;
        // Any text other than Disattiva counts as active.
        ImpostaStato(cella->row() + 1, cella->text() != Disattiva);
    });
    connect(calcola_, &QPushButton::clicked, this, &RendimentoCondizioni::Calcola);
    connect(ricerca_, &QPushButton::clicked, this, [this] {
        if (f_.HaComando("MenuArchivio_7")) f_.Esegui("MenuArchivio_7");
        Calcola();
    });
    // The flag alone does not stop anything: the grouping reads it at its next progress call.
    connect(annulla_, &QPushButton::clicked, this, [this] { annullaCalcolo_ = true; });
    connect(ok_, &QPushButton::clicked, this, [this] {
        annullaCalcolo_ = true;
        reject();
    });

    setMinimumSize(DaTwip(LarghezzaMinima), DaTwip(AltezzaMinima));
    resize(DaTwip(LarghezzaMinima), DaTwip(AltezzaMinima));
    // The name comes first, as both the caption and the reading of the sheet depend on it.
    nomeScheda_ = NomeSchedaIniziale;
    Titolo();
    LeggiScheda();
    // Comes last, so that a restored position is applied over the default size.
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
}

void RendimentoCondizioni::Titolo() {
    // The caption carries the card's name: the window grows with it.
    setWindowTitle(QString::fromStdString(TitoloScheda(nomeScheda_)));
    AllargaPerTitolo(this);
}

void RendimentoCondizioni::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (attivata_) return;
    attivata_ = true;
    primoInAttesa_ = true;
    // The show event arrives before the window is painted. The zero timer lets it return to the
    // event loop first, so the window can appear before the long grouping begins.
    QTimer::singleShot(0, this, [this] {
        primoInAttesa_ = false;
        // The window starts with nothing to save: any mark left while it was being opened is
        // dropped.
        schedaModificata_ = false;
        Calcola();
    });
}

// ------------------------------------------------------------ the grouping

void RendimentoCondizioni::Occupato(bool si) {
    // Events are processed during a grouping, so clicks and keys do get through; what could change
    // the switches, the sheet or the grid is disabled until it ends. OK gives way to the cancel
    // button for the same time.
    menu_->setEnabled(!si);
    frequenza_->setEnabled(!si);
    seleziona_->setEnabled(!si);
    calcola_->setEnabled(!si);
    // A second grouping never starts inside the first.
    ricerca_->setEnabled(!si);
    ok_->setVisible(!si);
    annulla_->setVisible(si);
    attesa_->setVisible(si);
}

void RendimentoCondizioni::Calcola() {
    // The progress callback processes events, so this method can be reached again from inside
    // itself.
    if (inCorso_) return;
    inCorso_ = true;
    annullaCalcolo_ = false;
    Occupato(true);
    // Lets the disabled controls and the waiting button be drawn before the archive is read.
    QCoreApplication::processEvents();
    // Kept aside so that the message appears only when the window is usable again.
    std::optional<Messaggio> anomalie;
    EstrazioniCondizioni e;
    // When the draws cannot be read the old grid stays, and the code still falls through to the
    // steps below that release the window.
    if (LeggiEstrazioniCondizioni(p_, e)) {
        const Raggruppamento r = RaggruppaEstrazioni(e, stato_, [this](int64_t, int64_t) {
            QCoreApplication::processEvents();
            // True means go on. The cancel button and done() set the flag, and the grouping ends
            // at the call that returns false.
            return !annullaCalcolo_;
        });
        // A cancelled grouping leaves the grid as it was.
        if (!r.Annullato) {
            MostraGruppi(r);
            if (r.Tagliato) label2_->show();
            if (r.Anomalie.Totale > 0) anomalie = MessaggioAnomalie(r.Anomalie);
        }
    }
    annullaCalcolo_ = false;
    inCorso_ = false;
    Occupato(false);
    // The grid lost the focus when it was disabled; it gets it back so that Space and Return work
    // at once.
    frequenza_->setFocus();
    if (anomalie) f_.Messaggi().Avviso(*anomalie);
    // done() was called during the run and had to wait. The call is queued so that Calcola has
    // returned before the window closes.
    if (chiudiDopo_) QTimer::singleShot(0, this, &QDialog::reject);
}

void RendimentoCondizioni::MostraGruppi(const Raggruppamento& r) {
    // Copies are kept because an insertion can come long after the Raggruppamento is gone.
    gruppi_ = r.Gruppi;
    vettori_ = r.Vettori;
    // One mark for each column, reset before the grid is rebuilt: a new grouping has no green
    // column, and the highlight code looks the marks up by column.
    verdi_.assign(vettori_.size(), false);
    const int righe = static_cast<int>(gruppi_.size());
    const int colonne = static_cast<int>(vettori_.size());
    frequenza_->setUpdatesEnabled(false);
    frequenza_->clear();
    frequenza_->setRowCount(righe);
    frequenza_->setColumnCount(colonne);
    for (int k = 0; k < colonne; ++k) {
        // Valori is indexed by the grid row and not by the group number: row g belongs to group
        // gruppi_[g]. The heading carries the number of draws that share the column's values.
        const VettoreArchivio& v = vettori_[static_cast<size_t>(k)];
        frequenza_->setHorizontalHeaderItem(k, new QTableWidgetItem(QString::number(v.Conteggio)));
        for (int g = 0; g < righe; ++g)
            frequenza_->setItem(g, k, NuovaCella(QString::number(v.Valori[static_cast<size_t>(g)]), Qt::AlignCenter,
                                                 Qt::ItemIsEnabled));
    }
    for (int g = 0; g < righe; ++g)
        frequenza_->setVerticalHeaderItem(
            g, new QTableWidgetItem(QString::fromUtf8(GruppiCondizioniArchivio(gruppi_[static_cast<size_t>(g)]).Nome)));
    frequenza_->setUpdatesEnabled(true);
    // The cursor leaves the grid and comes back, so that currentCellChanged fires for cell (0, 0)
    // and the new cell gets its highlight.
    frequenza_->setCurrentCell(-1, -1);
    if (righe > 0 && colonne > 0) frequenza_->setCurrentCell(0, 0);
    // The label is a child of the table like the headings, and has to be above them to be seen.
    angolo_->raise();
}

void RendimentoCondizioni::EvidenziaFrequenza(int riga, int colonna, int rigaPrima, int colonnaPrima) {
    // The limits are tested because the index is -1 when there is no cell, before or after the
    // move.
    auto verde = [this](int k) { return k >= 0 && k < static_cast<int>(verdi_.size()) && verdi_[static_cast<size_t>(k)]; };
    // A cell in a green column keeps its colour when the cursor leaves it; elsewhere the cell's
    // own background is removed and the normal look returns.
    if (QTableWidgetItem* prima = frequenza_->item(rigaPrima, colonnaPrima); prima && !verde(colonnaPrima) && !evidenziazione_)
        prima->setData(Qt::BackgroundRole, QVariant());
    if (QTableWidgetItem* ora = frequenza_->item(riga, colonna); ora && !verde(colonna)) ora->setBackground(CianoChiaro);
}

void RendimentoCondizioni::ColoraColonna(int colonna, bool verde) {
    // The mark is set before the cells are painted, since the highlight relies on it to leave this
    // column alone. The caller must pass an existing column: the index is not tested here.
    verdi_[static_cast<size_t>(colonna)] = verde;
    for (int r = 0; r < frequenza_->rowCount(); ++r)
        if (QTableWidgetItem* c = frequenza_->item(r, colonna)) {
            if (verde)
                c->setBackground(VerdeChiaro);
            else
                c->setData(Qt::BackgroundRole, QVariant());
        }
}

void RendimentoCondizioni::InserisciCondizioniColonna() {
    const int k = frequenza_->currentColumn();
    // A column can be inserted only from a finished grouping that has groups, and with the cursor
    // on one of its columns.
    if (inCorso_ || gruppi_.empty() || k < 0 || k >= static_cast<int>(vettori_.size())) return;
    evidenziazione_ = true;
    // Painted before the question, whose text speaks of the highlighted column. After a yes it
    // stays green, as a sign of the columns already taken.
    ColoraColonna(k, true);
    evidenziazione_ = false;
    Messaggio m;
    m.Modo = ModoAvvisoSiNoIcona2;
    m.Titolo = "Inserimento Condizioni:";
    m.Righe[1] = "Inserire le condizioni della";
    m.Righe[2] = "colonna evidenziata.";
    // Whatever is not a yes counts as a refusal and takes the green off again.
    if (f_.Messaggi().Avviso(m) != RispostaSi) {
        ColoraColonna(k, false);
        return;
    }
    // The values are paired with gruppi_, the groups they were computed for, and not with stato_,
    // whose switches may have changed since. The main window's refresh runs only after a
    // successful insertion and if that service is set.
    if (InserisciVettoreGruppi(p_, gruppi_, vettori_[static_cast<size_t>(k)].Valori) && f_.Servizi.AggiornaStatoCondizioni)
        f_.Servizi.AggiornaStatoCondizioni();
}

// ------------------------------------------------------------ the switches

void RendimentoCondizioni::LeggiScheda() {
    // The leading :: reaches the free function; without it the name would find this method. The
    // grid is filled from stato_ even when a problem is returned, and the message follows.
    const std::optional<Messaggio> danno = ::LeggiScheda(p_.Cartella, nomeScheda_, stato_);
    riempimento_ = true;
    for (int g = 1; g <= NumGruppiArchivio; ++g) {
        QTableWidgetItem* nome =
            NuovaCella(QString::fromUtf8(GruppiCondizioniArchivio(g).Nome), Qt::AlignCenter, Qt::ItemIsEnabled);
        nome->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        seleziona_->setItem(g - 1, 0, nome);
        // The sense is inverted: 0 in stato_ is active and any other value inactive.
        auto* c = NuovaCella(stato_[static_cast<size_t>(g)] == 0 ? Attiva : Disattiva, Qt::AlignCenter,
                             Qt::ItemIsEnabled | Qt::ItemIsEditable);
        seleziona_->setItem(g - 1, 1, c);
    }
    riempimento_ = false;
    if (danno) f_.Messaggi().Avviso(*danno);
}

void RendimentoCondizioni::ImpostaStato(int gruppo, bool attiva) {
    if (gruppo < 1 || gruppo > NumGruppiArchivio) return;
    // Each call marks the sheet as changed, even when the switch already had this value.
    schedaModificata_ = true;
    stato_[static_cast<size_t>(gruppo)] = attiva ? 0 : 1;
    // The text is written again so that a change made by code shows too; the flag keeps setText
    // from calling this method a second time through itemChanged.
    riempimento_ = true;
    if (QTableWidgetItem* c = seleziona_->item(gruppo - 1, 1)) c->setText(attiva ? Attiva : Disattiva);
    riempimento_ = false;
}

void RendimentoCondizioni::EvidenziaSeleziona(int riga, int colonna, int rigaPrima, int colonnaPrima) {
    if (QTableWidgetItem* prima = seleziona_->item(rigaPrima, colonnaPrima)) prima->setData(Qt::BackgroundRole, QVariant());
    if (QTableWidgetItem* ora = seleziona_->item(riga, colonna)) ora->setBackground(GialloChiaro);
}

// ------------------------------------------------------------ sheets

bool RendimentoCondizioni::SalvaScheda() {
    // Writes under the current nomeScheda_, so a caller that wants another name must set it first.
    // An empty result means success; otherwise the user has already been told when this returns
    // false.
    const std::string errore = ::SalvaScheda(p_.Cartella, nomeScheda_, stato_);
    if (errore.empty()) return true;
    AvvisoErrore(f_.Messaggi(), "Errore:", "La scheda " + nomeScheda_ + " non è stata salvata:", errore);
    return false;
}

bool RendimentoCondizioni::ChiediSalvataggioScheda() {
    Messaggio m;
    m.Modo = ModoAvvisoSiNoAnnulla;
    m.Titolo = "Nome sistema = " + nomeScheda_;
    m.Righe[2] = "Salvare il sistema?  " + nomeScheda_;
    // True tells the caller to stop: the user cancelled, or said yes and the sheet could not be
    // written. False lets it go on, after a successful save or a no.
    switch (f_.Messaggi().Avviso(m)) {
    case RispostaSi: return !SalvaScheda();
    case RispostaAnnulla: return true;
    default: return false;
    }
}

void RendimentoCondizioni::ComandoFile(int voce) {
    if (inCorso_) return;
    switch (voce) {
    case 0:  // "Nuovo": its "Annulla" does not stop it
        if (schedaModificata_) ChiediSalvataggioScheda();
        nomeScheda_ = NuovoNomeScheda(p_.Cartella);
        Titolo();
        LeggiScheda();
        break;
    case 1: {  // "Apri": unsaved switches are dropped
        GestioneCondiz g(p_, f_.Messaggi(), this);
        g.exec();
        // Closing the manager without a choice leaves the current sheet and its switches
        // untouched.
        if (p_.PercorsoScelto.empty()) return;
        nomeScheda_ = p_.PercorsoScelto;
        NessunPercorsoScelto(p_);
        LeggiScheda();
        Titolo();
        schedaModificata_ = false;
        break;
    }
    case 2:  // "Salva": a sheet that was not written stays marked
        // SalvaScheda reports its own failure, so nothing more is said here.
        if (SalvaScheda()) schedaModificata_ = false;
        break;
    case 3: {  // "Salva col nome"
        if (!f_.Servizi.GestioneSalva) return;
        const std::string nome = f_.Servizi.GestioneSalva(nomeScheda_);
        if (nome.empty()) return;
        if (nome == nomeScheda_ && !p_.Sistema.SistemaModificato) return;
        if (EsisteScheda(p_.Cartella, nome)) {
            // An existing sheet is replaced only after a yes.
            if (f_.Messaggi().MostraCasella(CasellaSostituzione(nome)) != RispostaSi) return;
        }
        // SalvaScheda writes under nomeScheda_, so the new name goes in before the call and the
        // old one comes back if the write fails. The caption changes only after success and so
        // keeps matching the name.
        const std::string vecchio = nomeScheda_;
        nomeScheda_ = nome;
        if (!SalvaScheda()) {
            nomeScheda_ = vecchio;
            return;
        }
        Titolo();
        schedaModificata_ = false;
        break;
    }
    case 5:  // "Esci"
        reject();
        annullaCalcolo_ = true;
        break;
    default: break;
    }
}

// ------------------------------------------------------------ events and closing

bool RendimentoCondizioni::eventFilter(QObject* oggetto, QEvent* evento) {
    // Space, Return and Enter act on their release, and only if RilascioDelTastoPremuto accepts
    // it. The test is made once because both grids use it.
    const bool invio = [&] {
        if (evento->type() != QEvent::KeyRelease) return false;
        auto* k = static_cast<QKeyEvent*>(evento);
        return RilascioDelTastoPremuto(k) && (k->key() == Qt::Key_Space || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter);
    }();
    if (oggetto == frequenza_->viewport() && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
        const QModelIndex i = frequenza_->indexAt(static_cast<QMouseEvent*>(evento)->position().toPoint());
        // A right click outside the cells leaves the cursor where it is, and the insertion then
        // concerns the current column.
        if (i.isValid()) frequenza_->setCurrentCell(i.row(), i.column());
        InserisciCondizioniColonna();
        return true;
    }
    if (oggetto == frequenza_ && invio) {
        InserisciCondizioniColonna();
        return true;
    }
    if (oggetto == seleziona_ && invio) {
        // editItem opens the list directly, without going through the double click set as edit
        // trigger; in the name column the key is consumed with no effect.
        if (QTableWidgetItem* c = seleziona_->currentItem(); c && c->column() == 1) seleziona_->editItem(c);
        return true;
    }
    if (oggetto == seleziona_ && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
        // Blanks the text shown; the switch keeps its state.
        if (QTableWidgetItem* c = seleziona_->currentItem()) {
            riempimento_ = true;
            c->setData(Qt::UserRole, c->text());
            c->setText("");
            riempimento_ = false;
        }
        return true;
    }
    return QDialog::eventFilter(oggetto, evento);
}

void RendimentoCondizioni::done(int risultato) {
    // The window cannot close here, because Calcola is still running further up the call stack.
    // Both flags are set: the grouping stops at its next progress call, and Calcola then queues
    // reject(), which returns here with inCorso_ false.
    if (inCorso_) {
        annullaCalcolo_ = true;
        chiudiDopo_ = true;
        return;
    }
    // Cleared before the question: if the user cancels it the window stays open, and the next
    // grouping must not close it at its end.
    chiudiDopo_ = false;
    // Runs for every way of closing, so unsaved switches are asked about once and a failed save
    // keeps the window open.
    if (schedaModificata_ && ChiediSalvataggioScheda()) return;
    // Saved while the window still has its final geometry; at 2400 twips or less the stored
    // position is left as it was.
    if (width() > DaTwip(2400)) SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    QDialog::done(risultato);
}

void ApriRendimentoCondizioni(FinestraPrincipale& f) {
    // A stack object run by exec(): the switches and groups last as long as the window, and what
    // must survive is in the sheet or in the program's state.
    RendimentoCondizioni finestra(f);
    finestra.exec();
}
