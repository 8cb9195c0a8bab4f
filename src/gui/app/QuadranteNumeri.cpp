/*
 * Shows the numbers 1..50 on a 5 by 10 grid and turns mouse and key events into changes of its own
 * set or into signals, as opzioni_.Modo decides. In Segna mode the set lives in numeri_; clicks,
 * drags and keys change it through Imposta, which recolours the one cell touched. Press, move and
 * release share premuto_ and trascinamento_ to tell a click from a drag, so they rely on arriving
 * in that order. Keys come in through keyPressEvent or a direct call of Tasto.
 */
#include "gui/app/QuadranteNumeri.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <bit>

#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/TastoPremuto.h"

namespace {
const QColor Rosso(255, 0, 0), Grigio(159, 159, 159), Nero(0, 0, 0);
// The number itself is the bit position, so bit 0 stands for nothing. The one must be 64 bits
// wide, since shifting an int by 32 or more is undefined.
constexpr uint64_t Bit(int x) { return uint64_t{1} << x; }

// Row 2, column 3 gives 24; Colora goes back with 23 / 10 = 2 and 23 % 10 = 3.
int Numero(int riga, int colonna) { return 10 * riga + colonna + 1; }

// The key as the board reports it: 8 for Backspace, 13 for Return and Enter,
// else its first character (0 none).
int Carattere(const QString& testo, int tasto) {
    if (tasto == Qt::Key_Backspace) return 8;
    if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) return 13;
    // A key without text, such as an arrow, gives 0, which belongs to none of the sets.
    return testo.isEmpty() ? 0 : testo.at(0).unicode();
}

bool NelSegno(int k) { return k == 8 || k == '-' || k == 'C' || k == 'c' || k == ' ' || k == '+' || k == 'S' || k == 's'; }

bool DelQuadrante(TastiQuadrante tasti, int k) {
    switch (tasti) {
    case TastiQuadrante::Nessuno: return false;
    case TastiQuadrante::Segno: return NelSegno(k);
    case TastiQuadrante::Stampabili: return k == 8 || k == 13 || (k >= 32 && k < 127);
    }
    return false;
}
}  // namespace

QuadranteNumeri::QuadranteNumeri(QWidget* parent, int larghezzaCella, int altezzaRiga)
    : QuadranteNumeri(OpzioniQuadrante{ModoQuadrante::Segna, TastiQuadrante::Segno, false, "MSFQuadrante"}, parent) {
    PreparaGriglia(this, {.Intestazioni = false,
                          .IntestazioniRighe = false,
                          .SezioneMinima = 1,
                          .Selezione = NoSelection,
                          .BarraOrizzontale = false,
                          .BarraVerticale = false});
    setMouseTracking(true);
    // Moves with no button held arrive too, which lets the current cell follow the mouse in
    // mouseMoveEvent.
    viewport()->setMouseTracking(true);
    // Tab then moves the focus on to the next widget instead of stepping through the cells.
    setTabKeyNavigation(false);
    setShowGrid(true);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    for (int c = 0; c < 10; ++c) setColumnWidth(c, DaTwip(larghezzaCella));
    for (int r = 0; r < 5; ++r) {
        setRowHeight(r, DaTwip(altezzaRiga));
        for (int c = 0; c < 10; ++c) {
            auto* i = new QTableWidgetItem(QString(" %1").arg(Numero(r, c)));
            i->setTextAlignment(Qt::AlignCenter);
            setItem(r, c, i);
        }
    }
    setFixedSize(10 * DaTwip(larghezzaCella) + 2 * frameWidth(), 5 * DaTwip(altezzaRiga) + 2 * frameWidth());
    // Colouring waits until every item exists, since Colora skips a cell without one.
    for (int n = 1; n <= 50; ++n) Colora(n);
    setCurrentCell(0, 0);
}

QuadranteNumeri::QuadranteNumeri(const OpzioniQuadrante& opzioni, QWidget* parent)
    : QTableWidget(5, 10, parent), opzioni_(opzioni) {
    if (!opzioni_.Nome.isEmpty()) setObjectName(opzioni_.Nome);
    TabelloneDiGioco(this);
}

QuadranteNumeri::QuadranteNumeri(const OpzioniQuadrante& opzioni, QWidget* parent, const QRect& g)
    : QuadranteNumeri(opzioni, parent) {
    setGeometry(g);
    PreparaGriglia(this, {.Intestazioni = false,
                          .IntestazioniRighe = false,
                          .Selezione = NoSelection,
                          .BarraOrizzontale = false,
                          .BarraVerticale = false});
    // Whole-pixel division: an inner width of 301 gives ten columns of 30 and leaves one pixel at
    // the right edge.
    const int l = (g.width() - 2 * frameWidth()) / 10, a = (g.height() - 2 * frameWidth()) / 5;
    for (int c = 0; c < 10; ++c) setColumnWidth(c, l);
    for (int r = 0; r < 5; ++r) {
        setRowHeight(r, a);
        for (int c = 0; c < 10; ++c) {
            auto* i = new QTableWidgetItem(" " + QString::number(Numero(r, c)));
            i->setTextAlignment(Qt::AlignCenter);
            // This colour lasts until ImpostaNumeri, ImpostaPronostico or Imposta recolours the
            // cell.
            i->setBackground(palette().color(QPalette::Button));
            setItem(r, c, i);
        }
    }
    setCurrentCell(0, 0);
}

void QuadranteNumeri::ImpostaNumeri(uint64_t numeri) {
    // Bit 0 is dropped because Conta counts every bit set. Bits above 50 are kept and would be
    // counted, so the caller must leave them clear. No Cambiato is emitted for a set given from
    // outside.
    numeri_ = numeri & ~uint64_t{1};
    for (int n = 1; n <= 50; ++n) Colora(n);
}

void QuadranteNumeri::ImpostaPronostico(const std::array<int32_t, 51>& stati) {
    pronostico_ = stati;
    for (int n = 1; n <= 50; ++n) Colora(n);
}

int QuadranteNumeri::Conta() const { return std::popcount(numeri_); }

int QuadranteNumeri::NumeroCorrente() const {
    // Row and column are -1 when no cell is current.
    return currentRow() < 0 || currentColumn() < 0 ? 0 : Numero(currentRow(), currentColumn());
}

void QuadranteNumeri::Colora(int n) {
    QTableWidgetItem* i = item((n - 1) / 10, (n - 1) % 10);
    if (!i) return;
    const bool membro = numeri_ & Bit(n);
    // Membership wins over the forecast: a member that is also in play shows red, not grey.
    const QColor fondo = membro ? Rosso : pronostico_[static_cast<size_t>(n)] > 0 ? Grigio : Nero;
    i->setBackground(fondo);
    i->setForeground(fondo == Nero ? QColor(Qt::white) : QColor(Qt::black));
}

void QuadranteNumeri::Imposta(int n, bool membro) {
    if (n < 1 || n > 50) return;
    numeri_ = membro ? numeri_ | Bit(n) : numeri_ & ~Bit(n);
    Colora(n);
}

bool QuadranteNumeri::Tasto(const QKeyEvent* e) {
    if (!TastoDiGioco(e)) return false;
    // Segna mode has its own fixed keys and does not consult opzioni_.Tasti.
    if (opzioni_.Modo == ModoQuadrante::Segna) return Segna(e->text(), e->key());
    const int k = Carattere(e->text(), e->key());
    if (!DelQuadrante(opzioni_.Tasti, k)) return false;
    emit TastoPremuto(k);
    return true;
}

// The result says whether the key belongs to the board, not whether the set changed.
bool QuadranteNumeri::Segna(const QString& t, int tasto) {
    const bool togli = tasto == Qt::Key_Backspace || t == "-" || t == "C" || t == "c";
    const bool metti = t == " " || t == "+" || t == "S" || t == "s";
    if (!togli && !metti) return false;
    const int n = NumeroCorrente();
    // The key still counts as handled when no cell is current, so it is not passed on.
    if (n == 0) return true;
    // Exactly one of the two flags is true here, so metti alone tells adding from removing.
    Imposta(n, metti);
    // The remainder is also the zero-based position of the next number: 10 gives row 1, column 0,
    // which is 11, and 50 gives 0, which is 1.
    const int prossimo = n % 50;  // the next number; 50 goes back to 1
    setCurrentCell(prossimo / 10, prossimo % 10);
    emit Cambiato();
    emit Gesto(false);
    return true;
}

void QuadranteNumeri::keyPressEvent(QKeyEvent* e) {
    if (Tasto(e)) return;
    // Other keys of the play that type (Return too) do nothing on a board
    // that marks its members; the window's keys (Escape, a chord) go on to it.
    if (opzioni_.Modo == ModoQuadrante::Segna && TastoDiGioco(e) && (!e->text().isEmpty() || TastoInvio(e))) return;
    QTableWidget::keyPressEvent(e);
}

void QuadranteNumeri::mousePressEvent(QMouseEvent* e) {
    switch (opzioni_.Modo) {
    case ModoQuadrante::Segna: {
        const QModelIndex i = indexAt(e->position().toPoint());
        if (i.isValid()) setCurrentCell(i.row(), i.column());
        // 0 records a press off the cells, so a drag from there paints only the cells it enters.
        premuto_ = i.isValid() ? Numero(i.row(), i.column()) : 0;
        trascinamento_ = false;
        setFocus(Qt::MouseFocusReason);
        return;
    }
    case ModoQuadrante::Gesti:
        // Set for a press anywhere on the board, even off a cell; only the release must land on
        // one for Clic.
        premutoQui_ = true;
        setFocus(Qt::MouseFocusReason);
        e->accept();
        return;
    case ModoQuadrante::Tabella: QTableWidget::mousePressEvent(e); return;
    }
}

void QuadranteNumeri::mouseMoveEvent(QMouseEvent* e) {
    const QModelIndex i = indexAt(e->position().toPoint());
    if (opzioni_.Modo == ModoQuadrante::Tabella) {
        QTableWidget::mouseMoveEvent(e);
        return;
    }
    if (opzioni_.Modo == ModoQuadrante::Gesti) {
        if (i.isValid()) emit Movimento(i.row(), i.column(), e->buttons());
        e->accept();
        return;
    }
    if (!i.isValid()) return;
    const Qt::MouseButtons b = e->buttons();
    // Must be worked out before setCurrentCell, which makes the cell under the mouse the current
    // one.
    const bool cambioCella = i.row() != currentRow() || i.column() != currentColumn();
    setCurrentCell(i.row(), i.column());
    // Exactly one button must be held: with both down, or none, the cursor moves but nothing is
    // painted.
    if (b != Qt::LeftButton && b != Qt::RightButton) return;
    // A drag paints from the first move off the pressed cell on, and that cell too.
    if (!trascinamento_ && !cambioCella) return;
    const bool membro = b == Qt::LeftButton;
    const uint64_t prima = numeri_;
    // Press on 12 with the left button and move to 13: this step adds 12, the later one adds 13,
    // and a single Cambiato covers both. Moving back over 12 changes nothing and emits nothing.
    if (!trascinamento_ && premuto_ > 0) Imposta(premuto_, membro);
    trascinamento_ = true;
    Imposta(Numero(i.row(), i.column()), membro);
    if (numeri_ != prima) emit Cambiato();
}

void QuadranteNumeri::mouseReleaseEvent(QMouseEvent* e) {
    const QModelIndex i = indexAt(e->position().toPoint());
    switch (opzioni_.Modo) {
    case ModoQuadrante::Segna:
        // Small moves inside the pressed cell leave trascinamento_ false, so they still end as a
        // click. The cell toggled is the one under the release.
        if (!trascinamento_ && e->button() == Qt::LeftButton && i.isValid()) {
            const int n = Numero(i.row(), i.column());
            Imposta(n, !(numeri_ & Bit(n)));
            emit Cambiato();
        }
        trascinamento_ = false;
        emit Gesto(true);
        return;
    case ModoQuadrante::Gesti:
        // Sent before Clic, and also when the release falls off the cells, so an owner can end a
        // drag on it.
        emit Rilascio(e->button());
        if (premutoQui_ && i.isValid()) emit Clic(i.row(), i.column(), e->button());
        premutoQui_ = false;
        e->accept();
        return;
    case ModoQuadrante::Tabella:
        if (opzioni_.ClicAlRilascio && i.isValid()) {
            // The cell is made current first, so a receiver of Clic already finds it through
            // NumeroCorrente.
            setCurrentCell(i.row(), i.column());
            emit Clic(i.row(), i.column(), e->button());
        }
        QTableWidget::mouseReleaseEvent(e);
        return;
    }
}

// In Segna mode each release toggles, so a double click on 7 toggles it twice and leaves it as it
// was.
void QuadranteNumeri::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double click is a press like any other, but on a plain table.
    if (opzioni_.Modo == ModoQuadrante::Tabella) QTableWidget::mouseDoubleClickEvent(e);
    else mousePressEvent(e);
}
