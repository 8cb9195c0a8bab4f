/*
 * Keeps a set of numbers from 1 to 50 in the bits of one 64-bit word and lets keys and mouse edit
 * it on a 5 by 10 grid. Keys go through Tasto, drags through the moves and clicks through the
 * release; all of them change the word by Imposta, which repaints just the cell concerned. The
 * press only records where a gesture starts, so press, move and release work together through
 * premuto_ and trascinamento_. Cambiato is emitted when the word already holds the new set, and
 * before Gesto.
 */
#include "gui/conditions/QuadranteNumeri.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <bit>

#include "gui/app/Geometria.h"

namespace {
const QColor Rosso(255, 0, 0), Grigio(159, 159, 159), Nero(0, 0, 0);
// The one must be 64 bits wide: numbers reach 50, beyond the shift range of a 32-bit int.
constexpr uint64_t Bit(int x) { return uint64_t{1} << x; }
}  // namespace

QuadranteNumeri::QuadranteNumeri(QWidget* parent, int larghezzaCella, int altezzaRiga) : QTableWidget(5, 10, parent) {
    setObjectName("MSFQuadrante");
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setTabKeyNavigation(false);
    setShowGrid(true);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    for (int c = 0; c < 10; ++c) setColumnWidth(c, DaTwip(larghezzaCella));
    for (int r = 0; r < 5; ++r) {
        setRowHeight(r, DaTwip(altezzaRiga));
        for (int c = 0; c < 10; ++c) {
            auto* i = new QTableWidgetItem(QString(" %1").arg(10 * r + c + 1));
            i->setTextAlignment(Qt::AlignCenter);
            setItem(r, c, i);
        }
    }
    // The size is exactly the cells plus the frame, since both scroll bars are off and nothing
    // could bring a hidden cell into view.
    setFixedSize(10 * DaTwip(larghezzaCella) + 2 * frameWidth(), 5 * DaTwip(altezzaRiga) + 2 * frameWidth());
    for (int n = 1; n <= 50; ++n) Colora(n);
    setCurrentCell(0, 0);
}

void QuadranteNumeri::ImpostaNumeri(uint64_t numeri) {
    // Bit 0 stands for no number and Conta counts each set bit, so it is cleared here.
    numeri_ = numeri & ~uint64_t{1};
    for (int n = 1; n <= 50; ++n) Colora(n);
}

void QuadranteNumeri::ImpostaPronostico(const std::array<int32_t, 51>& stati) {
    pronostico_ = stati;
    for (int n = 1; n <= 50; ++n) Colora(n);
}

int QuadranteNumeri::Conta() const { return std::popcount(numeri_); }

int QuadranteNumeri::NumeroCorrente() const {
    return currentRow() < 0 || currentColumn() < 0 ? 0 : 10 * currentRow() + currentColumn() + 1;
}

void QuadranteNumeri::Colora(int n) {
    QTableWidgetItem* i = item((n - 1) / 10, (n - 1) % 10);
    if (!i) return;
    const bool membro = numeri_ & Bit(n);
    // Membership wins over the forecast: a member that is also in play stays red.
    const QColor fondo = membro ? Rosso : pronostico_[static_cast<size_t>(n)] > 0 ? Grigio : Nero;
    i->setBackground(fondo);
    i->setForeground(fondo == Nero ? QColor(Qt::white) : QColor(Qt::black));
}

void QuadranteNumeri::Imposta(int n, bool membro) {
    if (n < 1 || n > 50) return;
    numeri_ = membro ? numeri_ | Bit(n) : numeri_ & ~Bit(n);
    Colora(n);
}

bool QuadranteNumeri::Tasto(const QString& t, int tasto) {
    const bool togli = tasto == Qt::Key_Backspace || t == "-" || t == "C" || t == "c";
    const bool metti = t == " " || t == "+" || t == "S" || t == "s";
    if (!togli && !metti) return false;
    const int n = NumeroCorrente();
    // Without a current cell the key still counts as the board's own and is consumed.
    if (n == 0) return true;
    Imposta(n, metti);
    const int prossimo = n % 50;  // the next number; 50 goes back to 1
    // `prossimo` is the zero-based index of the next number: from 10 it is 10, so row 1, column 0,
    // the cell of 11.
    setCurrentCell(prossimo / 10, prossimo % 10);
    emit Cambiato();
    emit Gesto(false);
    return true;
}

void QuadranteNumeri::keyPressEvent(QKeyEvent* e) {
    if (Tasto(e->text(), e->key())) return;
    if (!e->text().isEmpty()) return;  // other typed keys do nothing
    QTableWidget::keyPressEvent(e);
}

void QuadranteNumeri::mousePressEvent(QMouseEvent* e) {
    const QModelIndex i = indexAt(e->position().toPoint());
    if (i.isValid()) setCurrentCell(i.row(), i.column());
    premuto_ = i.isValid() ? 10 * i.row() + i.column() + 1 : 0;
    trascinamento_ = false;
    setFocus(Qt::MouseFocusReason);
}

void QuadranteNumeri::mouseMoveEvent(QMouseEvent* e) {
    const QModelIndex i = indexAt(e->position().toPoint());
    if (!i.isValid()) return;
    const Qt::MouseButtons b = e->buttons();
    // Must be compared before the next line moves the cursor, or leaving the pressed cell would go
    // unnoticed.
    const bool cambioCella = i.row() != currentRow() || i.column() != currentColumn();
    setCurrentCell(i.row(), i.column());
    if (b != Qt::LeftButton && b != Qt::RightButton) return;
    // A drag paints from the first move off the pressed cell on, and that cell too.
    if (!trascinamento_ && !cambioCella) return;
    const bool membro = b == Qt::LeftButton;
    const uint64_t prima = numeri_;
    // Pressing on 5 and moving to 6 sets 5 here and 6 below, with one Cambiato for both; a press
    // outside the cells leaves premuto_ at 0 and adds no starting cell.
    if (!trascinamento_ && premuto_ > 0) Imposta(premuto_, membro);
    trascinamento_ = true;
    Imposta(10 * i.row() + i.column() + 1, membro);
    if (numeri_ != prima) emit Cambiato();
}

void QuadranteNumeri::mouseReleaseEvent(QMouseEvent* e) {
    const QModelIndex i = indexAt(e->position().toPoint());
    if (!trascinamento_ && e->button() == Qt::LeftButton && i.isValid()) {
        const int n = 10 * i.row() + i.column() + 1;
        // The number toggled is the one under the release.
        Imposta(n, !(numeri_ & Bit(n)));
        emit Cambiato();
    }
    trascinamento_ = false;
    emit Gesto(true);
}

// Qt delivers the second press of a quick pair as a double click; taken as a press, it starts a
// gesture like the first.
void QuadranteNumeri::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }
