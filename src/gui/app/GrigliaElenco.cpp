/*
 * Shows a list of entries in a three-column table and turns keys, double clicks and row moves into
 * signals for the window around it. Row r of the table is always meant to be voci_[r], so filling
 * and deleting change both together, with inCostruzione_ silencing the highlight handler
 * meanwhile. They then reset the current cell and set it again, which makes the handler colour it
 * and announce the row. The free functions lay out the window around the grid, with a name box
 * that follows those announcements, and reach the main window by climbing the parents.
 */
#include "gui/app/GrigliaElenco.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "gui/app/Dialoghi.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/Suoni.h"

namespace {

const QColor CianoChiaro(0, 255, 255);
const QColor RosaChiaro(255, 192, 192);
const QColor ArancioChiaro(255, 224, 192);

}  // namespace

// The signals are connected before the first Riempi, so that the empty row it makes is highlighted
// like any later one.
GrigliaElenco::GrigliaElenco(std::array<int, 3> larghezze, std::array<Qt::Alignment, 3> allineamenti, QWidget* parent)
    : QTableWidget(1, 3, parent), allineamenti_(allineamenti) {
    setObjectName("MSFGestioneS");
    PreparaGriglia(this, {.Intestazioni = false,
                          .IntestazioniRighe = false,
                          .Selezione = QAbstractItemView::NoSelection,
                          .TabTraCelle = false,
                          .AltezzaRighe = DaTwip(450)});
    for (int c = 0; c < 3; ++c) setColumnWidth(c, DaTwip(larghezze[c]));
    // Read back after the widths are set: AdattaColonnaTipo starts from this width for each new
    // list.
    larghezzaTipo_ = columnWidth(0);
    setWordWrap(true);
    connect(this, &QTableWidget::currentCellChanged, this, &GrigliaElenco::EvidenziaCorrente);
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
        emit DoppioClic();
        emit Apri();
    });
    Riempi({});
}

// An entry without a name shows no count. The leading blank stands where a minus sign would: 8 is
// written " 8" and -1 is written "-1". The table owns the new items and deletes those they
// replace.
void GrigliaElenco::ImpostaRiga(int riga, const VoceElenco& voce, bool conConteggio) {
    const QString testi[3] = {QString::fromStdString(voce.Tipo), QString::fromStdString(voce.Nome),
                              conConteggio && !voce.Nome.empty()
                                  ? (voce.Colonne < 0 ? QString::number(voce.Colonne) : QString(" %1").arg(voce.Colonne))
                                  : QString()};
    for (int c = 0; c < 3; ++c) {
        auto* cella = new QTableWidgetItem(testi[c]);
        cella->setTextAlignment(allineamenti_[c] | Qt::AlignVCenter);
        // The first column is fixed: the user cannot make it current.
        cella->setFlags(c == 0 ? Qt::NoItemFlags : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        cella->setForeground(Qt::black);
        setItem(riga, c, cella);
    }
}

void GrigliaElenco::ColoraPrimaColonna() {
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* c = item(r, 0)) c->setBackground(r % 2 == 0 ? RosaChiaro : ArancioChiaro);
}

// An empty list becomes one blank entry, so voci_ and the table have at least one row from here
// on.
void GrigliaElenco::Riempi(const std::vector<VoceElenco>& voci, bool conConteggio) {
    inCostruzione_ = true;
    voci_ = voci;
    if (voci_.empty()) voci_.push_back({});
    clearContents();
    setRowCount(static_cast<int>(voci_.size()));
    for (int r = 0; r < rowCount(); ++r) ImpostaRiga(r, voci_[r], conConteggio);
    ColoraPrimaColonna();
    AdattaColonnaTipo();
    inCostruzione_ = false;
    // Going through no cell at all makes the next call a real change even when row 0, column 1 was
    // already current. The reset itself sends no RigaCambiata, as its row is negative.
    setCurrentCell(-1, -1);
    setCurrentCell(0, 1);
}

// The type column keeps its width unless a type text (a ready-made design's
// "Ridotto Gar. di 1 '4' con 10 N°") does not fit in the row's two lines: then
// it widens, and the grid with it, so that no type is cut.
void GrigliaElenco::AdattaColonnaTipo() {
    const QFontMetrics fm(font());
    const int margine = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // The row height less one pixel for the grid line.
    const int alta = DaTwip(450) - 1;
    // Starts from the original width, not the present one, so a list with short types takes the
    // column back. The widest need of all entries wins, since the value carries over from one
    // entry to the next.
    int larga = larghezzaTipo_;
    for (const VoceElenco& v : voci_) {
        const QString testo = QString::fromStdString(v.Tipo);
        // Grows by 4 pixels until the wrapped text is low enough, or until four times the original
        // width: from 100 the search ends at 400 at the latest.
        while (larga < 4 * larghezzaTipo_ &&
               fm.boundingRect(QRect(0, 0, larga - 1 - 2 * margine, 100000), Qt::TextWordWrap, testo).height() > alta)
            larga += 4;
    }
    // Negative when the column shrinks: after 120, a list that fits in 100 gives -20, and the
    // minimum width of the grid goes back by the same amount.
    const int crescita = larga - columnWidth(0);
    if (crescita == 0) return;
    setColumnWidth(0, larga);
    setMinimumWidth(minimumWidth() + crescita);
}

// Returns a copy, blank when no row is current.
VoceElenco GrigliaElenco::VoceCorrente() const {
    const int r = currentRow();
    if (r < 0 || r >= static_cast<int>(voci_.size())) return {};
    return voci_[r];
}

void GrigliaElenco::TogliRigaCorrente() {
    const int r = currentRow();
    if (r < 0) return;
    if (rowCount() > 1) {
        // removeRow moves the current cell by itself; the flag keeps that move from being
        // announced before the rows are settled.
        inCostruzione_ = true;
        voci_.erase(voci_.begin() + r);
        removeRow(r);
        // The rows below have moved up by one and changed parity, so the pink and orange must be
        // dealt again.
        ColoraPrimaColonna();
        inCostruzione_ = false;
        // The row that moved up takes the place of the deleted one. Deleting row 2 of rows 0 to 2
        // leaves 1 as the last, so 1 becomes current.
        const int nuova = std::min(r, rowCount() - 1);
        setCurrentCell(-1, -1);
        setCurrentCell(nuova, 1);
    } else {
        voci_[0] = {};
        for (int c = 0; c < 3; ++c)
            if (QTableWidgetItem* cella = item(0, c)) cella->setText("");
        // The current cell has not moved here, so Qt reports nothing and the change is announced
        // by hand.
        emit RigaCambiata();
    }
}

// An empty background gives the left cell its default look again. Column 0 is skipped both times
// to keep its alternating colours. RigaCambiata is also sent when only the column changes.
void GrigliaElenco::EvidenziaCorrente(int riga, int colonna, int rigaPrima, int colonnaPrima) {
    if (inCostruzione_) return;
    if (QTableWidgetItem* prima = item(rigaPrima, colonnaPrima); prima && colonnaPrima > 0)
        prima->setData(Qt::BackgroundRole, QVariant());
    if (QTableWidgetItem* ora = item(riga, colonna); ora && colonna > 0) ora->setBackground(CianoChiaro);
    if (riga >= 0) emit RigaCambiata();
}

// Modifiers are listed because each sends a key press of its own: Shift alone would open the row.
bool TastoApreElenco(int tasto) {
    switch (tasto) {
    case Qt::Key_F1:  // left to the help
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return false;
    default:
        return true;
    }
}

// The base class is not called, so an arrow key asks to open instead of moving the current cell.
// Ignored keys travel on to the parent widget.
void GrigliaElenco::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Delete)
        emit Elimina();
    else if (TastoApreElenco(e->key()))
        emit Apri();
    else
        e->ignore();
}

namespace {

// The main window a dialog was opened over, if any.
FinestraPrincipale* Principale(QWidget* w) {
    // Starts from the widget itself and goes through window borders, since a dialog's parentWidget
    // is the window it was opened over.
    for (; w; w = w->parentWidget())
        if (auto* q = dynamic_cast<FinestraPrincipale*>(w)) return q;
    return nullptr;
}

}  // namespace

void ImpaginaElenco(QWidget* finestra, QGroupBox* cornice, GrigliaElenco* griglia, QLineEdit* testo, QPushButton* apri,
                    QPushButton* elimina, QPushButton* chiudi) {
    PreparaTestoNome(testo);
    testo->setParent(cornice);
    griglia->setParent(cornice);
    auto* sinistra = new QVBoxLayout(cornice);
    sinistra->addWidget(griglia, 1);
    sinistra->addWidget(testo);
    auto* destra = new QVBoxLayout;
    destra->addWidget(apri);
    destra->addWidget(elimina);
    destra->addStretch();
    destra->addWidget(chiudi);
    auto* layout = new QHBoxLayout(finestra);
    layout->addWidget(cornice, 1);
    layout->addLayout(destra);
    // The name box is the context, so the connection ends with it. Fill the grid after this call:
    // a row announced earlier does not reach the box.
    QObject::connect(griglia, &GrigliaElenco::RigaCambiata, testo,
                     [griglia, testo] { testo->setText(QString::fromStdString(griglia->VoceCorrente().Nome)); });
}

// Silent when no main window is found among the parents.
void SuonaCestino(QWidget* finestra) {
    if (FinestraPrincipale* q = Principale(finestra)) q->Suoni().SuonaCestino();
}

void PortaCursoreSviluppa(QWidget* finestra) {
    // The reference selects the overload for the main window, not this function again.
    if (FinestraPrincipale* q = Principale(finestra)) PortaCursoreSviluppa(*q);
}

QPushButton* PulsanteApri(QWidget* parent) {
    auto* b = new QPushButton(parent->style()->standardIcon(QStyle::SP_DialogOpenButton), "Apri", parent);
    b->setObjectName("CommApri");
    // Buttons in a dialog are otherwise auto-default, and Enter could press this one.
    b->setAutoDefault(false);
    b->setMinimumHeight(DaTwip(600));
    return b;
}

QPushButton* PulsanteElimina(QWidget* parent, const QString& suggerimento) {
    auto* b = new QPushButton(parent->style()->standardIcon(QStyle::SP_TrashIcon), "Elimina", parent);
    b->setObjectName("CommGestione");
    b->setToolTip(suggerimento);
    b->setAutoDefault(false);
    b->setMinimumHeight(DaTwip(600));
    return b;
}

void PreparaTestoNome(QLineEdit* testo) {
    testo->setObjectName("Text1");
    QPalette tavolozza = testo->palette();
    // Only the Base colour changes; the rest of the box's palette stays.
    tavolozza.setColor(QPalette::Base, tavolozza.color(QPalette::Button));
    testo->setPalette(tavolozza);
    testo->setAlignment(Qt::AlignHCenter);
}
