/*
 * Shows the draws of one personal archive in a grid and lets the user mark rows, then saves the
 * marked ones as a new archive or deletes the archive shown. The dialog owns the rows and the
 * marks, and the table model only reads them through references, so each change to them is
 * followed by a notice to the model. Marks come from clicks or Space on the grid, or from a small
 * table of criteria whose mouse and key events pass through the event filter. Loading replaces
 * rows, marks and their count together, and the save button follows that count.
 */
#include "gui/archive/Ricercapersonale.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/app/Avvisi.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureArchivio.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/GestioneSalva.h"
#include "gui/app/TastoPremuto.h"
#include "gui/app/Disegni.h"

namespace {

// The same slot number must go to PrendiPosizione and SalvaPosizione, or the window would not find
// the position it stored.
constexpr int SlotPosizione = 55;
const QColor AzzurroChiaro(0, 255, 255);  // colour 11 of the 16-colour palette

}  // namespace

// The draw grid: row number, "Anno", "Colonna", "5+", "Pari", "Disp", "Inte.".
class ModelloPersonale : public QAbstractTableModel {
public:
    // Keeps references, not copies: both vectors must outlive the model, and the dialog must call
    // Ricarica, Cambiata or TutteCambiate after changing them, since the model cannot notice by
    // itself.
    ModelloPersonale(const std::vector<RigaPersonale>& righe, const std::vector<bool>& segnate)
        : righe_(righe), segnate_(segnate) {}
    int rowCount(const QModelIndex& genitore = {}) const override {
        // A flat table: a valid parent is a cell, and cells have no children.
        return genitore.isValid() ? 0 : static_cast<int>(righe_.size());
    }
    int columnCount(const QModelIndex& genitore = {}) const override { return genitore.isValid() ? 0 : 7; }
    QVariant data(const QModelIndex& i, int ruolo) const override {
        if (!i.isValid()) return {};
        const auto r = static_cast<size_t>(i.row());
        const RigaPersonale& riga = righe_[r];
        switch (ruolo) {
        case Qt::DisplayRole:
            switch (i.column()) {
            case 0: return i.row() + 1;
            case 1: return QString::fromStdString(riga.Anno.Testo());
            case 2: return QString::fromStdString(riga.Colonna.Testo());
            case 3: return QString::fromStdString(riga.Cinque.Testo());
            case 4: return riga.Pari;
            case 5: return riga.Dispari;
            default: return riga.Interruzioni;
            }
        case Qt::TextAlignmentRole:
            return int(i.column() == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        case Qt::BackgroundRole:
            // Only the "Colonna" cell shows the mark, which is why the change notices below cover
            // column 2 alone. The size test keeps a row without a matching mark from being read
            // out of range.
            if (i.column() == 2 && r < segnate_.size() && segnate_[r]) return AzzurroChiaro;
            return {};
        default: return {};
        }
    }
    QVariant headerData(int sezione, Qt::Orientation o, int ruolo) const override {
        static const char* titoli[7] = {"", "Anno", "Colonna", "5+", "Pari", "Disp", "Inte."};
        if (ruolo != Qt::DisplayRole || o != Qt::Horizontal || sezione < 0 || sezione > 6) return {};
        return QString(titoli[sezione]);
    }
    // Resets the whole view, needed when the number of rows may differ; a dataChanged signal can
    // only announce new content in existing rows.
    void Ricarica() {
        beginResetModel();
        endResetModel();
    }
    void Cambiata(int riga) { emit dataChanged(index(riga, 2), index(riga, 2), {Qt::BackgroundRole}); }
    void TutteCambiate() {
        // With no rows the last index would be row -1, which is invalid, so nothing is emitted.
        if (rowCount() > 0) emit dataChanged(index(0, 2), index(rowCount() - 1, 2), {Qt::BackgroundRole});
    }

private:
    const std::vector<RigaPersonale>& righe_;
    const std::vector<bool>& segnate_;
};

Ricercapersonale::Ricercapersonale(Programma& p, Domande& d, QWidget* proprietario)
    : QDialog(proprietario), p_(p), domande_(d) {
    setObjectName("Ricercapersonale");
    setWindowTitle("Seleziona Archivio personale sulle Colonne Vincenti:");

    auto* spiegazione = new QLabel(
        "In questa finestra ti puoi creare selezionando Dall'archivio delle colonne vincenti. o da un archivio "
        "precedentemente creato, un nuovo archivio personale da usare come statistiche nel programma.",
        this);
    spiegazione->setObjectName("Label1");
    spiegazione->setWordWrap(true);
    auto* avvertenza = new QLabel("le colonne con pronostico mancante non verranno selezionate:", this);
    avvertenza->setObjectName("Label2");
    avvertenza->setWordWrap(true);

    auto* apri = new QGroupBox("Apri Archivio:", this);
    apri->setObjectName("Frame1");
    auto* colonnaApri = new QVBoxLayout(apri);
    schede_ = new QComboBox(apri);
    schede_->setObjectName("DataSchede");
    colonnaApri->addWidget(schede_);
    // The activated signal comes only from a choice by the user, so the setCurrentIndex call
    // inside Carica does not start a second load. A blank entry falls back to "archivio".
    connect(schede_, &QComboBox::activated, this, [this] {
        const std::string nome = schede_->currentText().trimmed().toStdString();
        Carica(nome.empty() ? "archivio" : nome);
        AzzeraSelezione();
    });

    // The model has no Qt parent; the unique_ptr owns it. It is declared after righe_ and
    // segnate_, so it is destroyed before the vectors it refers to.
    modello_ = std::make_unique<ModelloPersonale>(righe_, segnate_);
    griglia_ = NuovaVista(this, "MSFlColVinc", modello_.get(),
                          {.IntestazioniRighe = false,
                           .Selezione = QAbstractItemView::NoSelection,
                           .AltezzaRighe = DaTwip(240)});
    griglia_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int larghezze[7] = {700, 1450, 2200, 700, 600, 600, 600};
    for (int c = 0; c < 7; ++c) griglia_->setColumnWidth(c, DaTwip(larghezze[c]) + 6);
    griglia_->setMinimumWidth(DaTwip(7300));
    // Lets eventFilter see the Space key released on the grid, the keyboard equivalent of a click
    // on a row.
    griglia_->installEventFilter(this);
    // A click marks or unmarks the row under the mouse.
    connect(griglia_, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.isValid()) Segna(i.row(), !segnate_[static_cast<size_t>(i.row())]);
    });

    auto* criteri = new QGroupBox("Seleziona per:", this);
    criteri->setObjectName("Frame2");
    auto* colonnaCriteri = new QVBoxLayout(criteri);
    condizioni_ = new QTableWidget(3, 6, criteri);
    condizioni_->setObjectName("MSFlCondizione");
    condizioni_->setVerticalHeaderLabels({"Segni Pari", "Segni Dispari", "Interruzioni"});
    PreparaGriglia(condizioni_, {.Intestazioni = false, .Selezione = QAbstractItemView::NoSelection});
    for (int c = 0; c < 6; ++c) condizioni_->setColumnWidth(c, DaTwip(530));
    for (int r = 0; r < 3; ++r) {
        condizioni_->setRowHeight(r, DaTwip(400));
        for (int c = 0; c < 6; ++c) {
            // Each cell shows its own column number, 0 to 5, and the cell's row and column are
            // also the indexes into criteri_. The cell on row 1 with text 3 is criteri_[1][3].
            auto* cella = new QTableWidgetItem(QString::number(c));
            cella->setTextAlignment(Qt::AlignCenter);
            condizioni_->setItem(r, c, cella);
        }
    }
    condizioni_->setFixedSize(condizioni_->verticalHeader()->sizeHint().width() + DaTwip(530) * 6 + 8,
                              DaTwip(400) * 3 + 4);
    condizioni_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    condizioni_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    condizioni_->setMouseTracking(true);
    // Without tracking, Qt sends mouse moves only while a button is held, and the filter also
    // handles a move made with no button down.
    condizioni_->viewport()->setMouseTracking(true);
    // Two filters are needed: mouse events reach the viewport, key presses the table itself.
    condizioni_->viewport()->installEventFilter(this);
    condizioni_->installEventFilter(this);
    colonnaCriteri->addWidget(condizioni_);

    salva_ = new QPushButton("Salva questo Mio Archivio", this);
    salva_->setObjectName("CommSalva");
    // In a dialog, push buttons are auto-default, so Enter could press one; each button here turns
    // that off.
    salva_->setAutoDefault(false);
    salva_->setEnabled(false);
    connect(salva_, &QPushButton::clicked, this, [this] { Salva(); });
    auto* elimina = new QPushButton("Elimina Questo Archivio", this);
    elimina->setObjectName("CommElimina");
    elimina->setAutoDefault(false);
    connect(elimina, &QPushButton::clicked, this, [this] { Elimina(); });
    auto* azzera = new QPushButton(this);
    azzera->setObjectName("Cancella_0");
    azzera->setIcon(IconaPulsante("AS", QColor(200, 40, 40)));
    azzera->setToolTip("Azzera la selezione");
    azzera->setAutoDefault(false);
    connect(azzera, &QPushButton::clicked, this, [this] { AzzeraSelezione(); });
    auto* chiudi = new QPushButton("Chiudi", this);
    chiudi->setObjectName("Command1");
    chiudi->setAutoDefault(false);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);

    auto* destra = new QVBoxLayout;
    destra->addWidget(spiegazione);
    destra->addWidget(apri);
    destra->addWidget(criteri);
    destra->addWidget(avvertenza);
    destra->addStretch();
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(azzera);
    pulsanti->addWidget(salva_, 1);
    destra->addLayout(pulsanti);
    destra->addWidget(elimina);
    destra->addWidget(chiudi);
    auto* riga = new QHBoxLayout(this);
    riga->addWidget(griglia_, 1);
    riga->addLayout(destra);
    resize(DaTwip(13000), DaTwip(7500));

    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
    // The list is filled first because Carica looks the name up in it to select the matching
    // entry.
    Elenca();
    Carica(schede_->count() > 0 ? schede_->itemText(0).toStdString() : "archivio");
}

// Defined here, where ModelloPersonale is complete; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
Ricercapersonale::~Ricercapersonale() = default;

void Ricercapersonale::Elenca() {
    schede_->clear();
    for (const std::string& nome : ElencaArchiviPersonali(p_)) schede_->addItem(QString::fromStdString(nome));
}

// Reads into a local vector so that a failure touches neither the rows nor the marks. The criteria
// cells are left alone; callers that want them cleared call AzzeraSelezione.
void Ricercapersonale::Carica(const std::string& nome) {
    std::vector<RigaPersonale> lette;
    // An archive that cannot be read leaves the grid as it was.
    if (!CaricaArchivioPersonale(p_, nome, lette)) return;
    mostrato_ = nome;
    righe_ = std::move(lette);
    // segnate_ must always have one entry per row, because clicks and Space index it directly by
    // row number.
    segnate_.assign(righe_.size(), false);
    numeroSegnate_ = 0;
    modello_->Ricarica();
    const int i = schede_->findText(QString::fromStdString(nome));
    if (i >= 0) schede_->setCurrentIndex(i);
    AggiornaSalva();
}

void Ricercapersonale::AggiornaSalva() { salva_->setEnabled(numeroSegnate_ > 0); }

// Keeps numeroSegnate_ equal to the number of true entries. Marking rows 3 and 7 gives 2; marking
// row 3 again returns early, so the count stays 2.
void Ricercapersonale::Segna(int riga, bool segno) {
    if (riga < 0 || static_cast<size_t>(riga) >= segnate_.size()) return;
    const auto r = static_cast<size_t>(riga);
    if (segnate_[r] == segno) return;
    segnate_[r] = segno;
    numeroSegnate_ += segno ? 1 : -1;
    modello_->Cambiata(riga);
    AggiornaSalva();
}

// Clears the criteria as well as the marks, otherwise highlighted cells would no longer match the
// grid.
void Ricercapersonale::AzzeraSelezione() {
    segnate_.assign(righe_.size(), false);
    numeroSegnate_ = 0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c) ImpostaCriterio(r, c, false);
    modello_->TutteCambiate();
    AggiornaSalva();
}

void Ricercapersonale::ImpostaCriterio(int riga, int colonna, bool segno) {
    criteri_[static_cast<size_t>(riga)][static_cast<size_t>(colonna)] = segno;
    condizioni_->item(riga, colonna)->setBackground(segno ? QBrush(AzzurroChiaro) : QBrush());
}

void Ricercapersonale::SegnaPerCriteri() {
    // The result replaces the whole vector, so marks set by hand are lost at the next change of a
    // criterion. The count is therefore taken afresh instead of adjusted.
    segnate_ = SegnaConcorsiPerCriteri(righe_, criteri_);
    numeroSegnate_ = static_cast<size_t>(std::count(segnate_.begin(), segnate_.end(), true));
    modello_->TutteCambiate();
    AggiornaSalva();
}

bool Ricercapersonale::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == condizioni_->viewport()) {
        if (evento->type() == QEvent::MouseMove) {
            // Dragging with the left button selects the cells passed, with the
            // right button clears them; moving on after a drag marks the rows.
            auto* m = static_cast<QMouseEvent*>(evento);
            const QModelIndex i = condizioni_->indexAt(m->position().toPoint());
            const bool sinistro = m->buttons() & Qt::LeftButton, destro = m->buttons() & Qt::RightButton;
            if ((sinistro || destro) && i.isValid()) {
                const bool segno = sinistro;
                // Only a real change counts as dragging, so small movements inside a cell already
                // in the wanted state leave trascinato_ as it was.
                if (criteri_[static_cast<size_t>(i.row())][static_cast<size_t>(i.column())] != segno) {
                    ImpostaCriterio(i.row(), i.column(), segno);
                    trascinato_ = true;
                }
            } else if (!sinistro && !destro && trascinato_) {
                // Reached when a move without buttons arrives before a release has cleared the
                // flag.
                trascinato_ = false;
                SegnaPerCriteri();
            }
        } else if (evento->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(evento);
            const QModelIndex i = condizioni_->indexAt(m->position().toPoint());
            // After a drag the release must not toggle the cell under the mouse: dragging over 2
            // and 3 sets both, and a toggle would clear 3 again. A left click without a drag
            // toggles its cell.
            if (trascinato_) {
                trascinato_ = false;
            } else if (i.isValid() && m->button() == Qt::LeftButton) {
                ImpostaCriterio(i.row(), i.column(), !criteri_[static_cast<size_t>(i.row())][static_cast<size_t>(i.column())]);
                condizioni_->setCurrentCell(i.row(), i.column());
            }
            SegnaPerCriteri();
            // Consumes the release, so the table does not process it too.
            return true;
        }
    } else if (oggetto == condizioni_ && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        // With no current cell both indexes are -1, and the keys then act on cell 0, 0.
        const int r = std::max(condizioni_->currentRow(), 0), c = std::max(condizioni_->currentColumn(), 0);
        const QString t = k->text().toLower();
        bool gestito = true;
        if (k->key() == Qt::Key_Space || t == "+" || t == "s")
            ImpostaCriterio(r, c, !criteri_[static_cast<size_t>(r)][static_cast<size_t>(c)]);
        else if (k->key() == Qt::Key_Backspace || t == "-" || t == "c")
            ImpostaCriterio(r, c, false);
        else
            gestito = false;
        if (gestito) {
            // Moves one cell right so a row can be filled by repeated keys; from column 5 it
            // stays, as min(6, 5) is 5.
            condizioni_->setCurrentCell(r, std::min(c + 1, 5));
            SegnaPerCriteri();
            return true;
        }
    } else if (oggetto == griglia_ && evento->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(evento);
        const int r = griglia_->currentIndex().row();
        // The event is not consumed here and goes on to the grid.
        if (k->key() == Qt::Key_Space && r >= 0 && RilascioDelTastoPremuto(k)) Segna(r, !segnate_[static_cast<size_t>(r)]);
    }
    return QDialog::eventFilter(oggetto, evento);
}

void Ricercapersonale::Salva() {
    // A reserved name is not proposed; the user starts from an empty one.
    const std::string proposto = NomeArchivioRiservato(mostrato_) ? "" : mostrato_;
    const std::string nome = GestioneSalva::Chiedi(p_, proposto, this);
    const std::string salvato = SalvaMioArchivio(p_, domande_, nome, righe_, segnate_);
    // An empty result means nothing was saved, and the marks stay for another attempt.
    if (salvato.empty()) return;
    AzzeraSelezione();
    // Refreshes the list before loading, so that the new archive can be found and selected in it.
    Elenca();
    Carica(salvato);
}

void Ricercapersonale::Elimina() {
    // On false the list and the grid stay unchanged.
    if (!EliminaArchivioPersonale(p_, domande_, mostrato_)) return;
    Elenca();
    Carica(schede_->count() > 0 ? schede_->itemText(0).toStdString() : "archivio");
}

void Ricercapersonale::done(int risultato) {
    // Saved while the window is still open. The close button, Esc and the title bar all end in
    // done, so the position is stored whichever is used.
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    QDialog::done(risultato);
}

void ApriRicercapersonale(Programma& p, Domande& d, QWidget* proprietario) {
    Ricercapersonale finestra(p, d, proprietario);
    finestra.exec();
}
