/*
 * Shows and edits the states of the values 0 to 5 of a filter row, with a list of levels for each
 * value unless the aspect is SoloPresenze. The states belong to the caller: stati_ is a reference,
 * changed in place, and has to outlive the panel. Keys, mouse and lists all change stati_ first,
 * then call Aggiorna() to redraw from it, then emit Cambiato. FineGesto follows separately, after
 * a key, a choice in a list or a mouse release over a value, so a painting drag can send several
 * Cambiato before it.
 */
#include "gui/conditions/PannelloStatiFiltro.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTableWidget>

#include "core/conditions/CelleConteggio.h"
#include "core/conditions/ProtocolloEditor.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/TastoPremuto.h"

namespace {
const QColor Presenza(0, 255, 255), Recupero(255, 0, 0), Rosa(255, 192, 192), Pesca(255, 224, 192);
}  // namespace

// The layout is created without a parent. Once it has been placed, its parent deletes it; one that
// was never placed has to be deleted here.
PannelloStatiFiltro::~PannelloStatiFiltro() {
    if (livelli_ && !livelli_->parent()) delete livelli_.data();
}

// prima_ is the grid column of value 0. With SoloPresenze the grid is 1 × 6 and prima_ is 0;
// otherwise it is 2 × 7, column 0 holds the titles and prima_ is 1.
PannelloStatiFiltro::PannelloStatiFiltro(QWidget* genitore, RigaFiltro& stati, const Aspetto& aspetto)
    : QObject(genitore), stati_(stati), aspetto_(aspetto),
      griglia_(new QTableWidget(aspetto.SoloPresenze ? 1 : 2, aspetto.SoloPresenze ? 6 : 7, genitore)),
      livelli_(new QGridLayout), prima_(aspetto.SoloPresenze ? 0 : 1) {
    griglia_->setObjectName("MSFColFilRis");
    const int righe = griglia_->rowCount(), titoli = aspetto_.SoloPresenze ? 0 : aspetto_.LarghezzaTitoli;
    PreparaGrigliaFissa(griglia_, 0, DaTwip(aspetto_.AltezzaRiga));
    if (prima_ == 1) griglia_->setColumnWidth(0, DaTwip(titoli));
    for (int c = prima_; c <= prima_ + 5; ++c) griglia_->setColumnWidth(c, DaTwip(aspetto_.LarghezzaValori));
    // With tracking on, moves arrive without a button held, so the cursor follows the mouse and
    // RigaSotto can be emitted.
    griglia_->setMouseTracking(true);
    griglia_->viewport()->setMouseTracking(true);
    // Leaves Tab to move the focus out of the grid rather than from cell to cell.
    griglia_->setTabKeyNavigation(false);
    for (int r = 0; r < righe; ++r) {
        if (prima_ == 1)
            CellaCentrata(griglia_, r, 0, r == 0 ? "Punti" : "Consecutivi")->setBackground(r == 0 ? Rosa : Pesca);
        for (int v = 0; v <= 5; ++v) CellaCentrata(griglia_, r, v + prima_, QString(" %1").arg(v));
    }
    // The sum of the columns as drawn (each rounded to pixels on its own).
    griglia_->setFixedSize(DaTwip(titoli) + 6 * DaTwip(aspetto_.LarghezzaValori) + 2 * griglia_->frameWidth(),
                           righe * DaTwip(aspetto_.AltezzaRiga) + 2 * griglia_->frameWidth());
    // Two filters are needed: key events go to the grid itself, mouse events to its viewport.
    griglia_->installEventFilter(this);
    griglia_->viewport()->installEventFilter(this);
    TabelloneDiGioco(griglia_);
    griglia_->setCurrentCell(0, prima_);

    QStringList voci;
    for (const std::string& v : VociLivelloEditori()) voci << QString::fromStdString(v);
    livelli_->setSpacing(0);
    // The left margin equals the title column plus the frame, so each list lines up with the
    // column of its value.
    livelli_->setContentsMargins(DaTwip(titoli) + griglia_->frameWidth(), 0, 0, 0);
    for (int lato = 0; lato < 2 && !aspetto_.SoloPresenze; ++lato)
        for (int v = 0; v <= 5; ++v) {
            auto* c = new QComboBox(genitore);
            c->setObjectName(QString(lato == 0 ? "CombRec_%1" : "CombRec2_%1").arg(v));
            c->addItems(voci);
            c->setFixedWidth(DaTwip(aspetto_.LarghezzaValori));
            c->setFocusPolicy(Qt::ClickFocus);
            c->setStyleSheet(QString("QComboBox { background-color: %1; }").arg((lato == 0 ? Rosa : Pesca).name()));
            livelli_->addWidget(c, lato, v);
            combRec_[static_cast<size_t>(lato)][static_cast<size_t>(v)] = c;
            // activated is emitted for a choice by the user and not by setCurrentIndex(), so
            // redrawing the lists does not come back here.
            connect(c, &QComboBox::activated, this, [this, lato, v](int indice) {
                const size_t vv = static_cast<size_t>(v), lv = static_cast<size_t>(lato);
                // The level is stored in a byte while the call works on an int32_t, so it is
                // copied out and written back.
                int32_t livello = stati_.Livelli[lv][vv];
                ScegliLivelloConteggio(stati_.Stati(lato)[vv], livello, indice);
                stati_.Livelli[lv][vv] = static_cast<uint8_t>(livello);
                // v + 1 is right without prima_, as lists exist just in the layout with a title
                // column.
                griglia_->setCurrentCell(lato, v + 1);
                Aggiorna();
                emit Cambiato();
                emit FineGesto();
            });
        }
    Aggiorna();
}

// Callers must expect null with SoloPresenze, as ImpostaCombo() does. The indices are not checked.
QComboBox* PannelloStatiFiltro::Livello(int lato, int valore) const {
    if (aspetto_.SoloPresenze) return nullptr;
    return combRec_[static_cast<size_t>(lato)][static_cast<size_t>(valore)];
}

// Redraws cells and lists from stati_ and emits nothing, so it can be called after the caller has
// changed the states itself.
void PannelloStatiFiltro::Aggiorna() {
    for (int lato = 0; lato < griglia_->rowCount(); ++lato)
        for (int v = 0; v <= 5; ++v) {
            const uint8_t s = stati_.Stati(lato)[static_cast<size_t>(v)];
            QTableWidgetItem* it = griglia_->item(lato, v + prima_);
            if (s == ValorePresenza)
                it->setBackground(Presenza);
            else if (s == ValoreRecupero)
                it->setBackground(Recupero);
            else
                it->setBackground(aspetto_.Scuro ? QBrush(Qt::black) : QBrush());
            // White text is for the excluded state alone, whose cell is black in this aspect; the
            // two coloured states need black text.
            if (aspetto_.Scuro) it->setForeground(s == ValoreEscluso ? QColor(Qt::white) : QColor(Qt::black));
            ImpostaCombo(lato, v);
        }
}

void PannelloStatiFiltro::ImpostaCombo(int lato, int valore) {
    QComboBox* c = Livello(lato, valore);
    if (!c) return;
    const QSignalBlocker b(c);
    const int l = stati_.Livelli[static_cast<size_t>(lato)][static_cast<size_t>(valore)];
    // The entry number is the level. A recovery at level 7 selects entry 7; another state, or a
    // level above NumLivelli, selects entry 0.
    c->setCurrentIndex(stati_.Stati(lato)[static_cast<size_t>(valore)] == ValoreRecupero && l <= NumLivelli ? l : 0);
}

// Applies one action to one value. FineGesto is left to the callers, which emit it once the whole
// gesture is over.
void PannelloStatiFiltro::Gesto(int lato, int valore, int azione) {
    // Also covers a grid without a current cell, whose row is -1.
    if (lato < 0 || lato > 1 || valore < 0 || valore > 5) return;
    const size_t v = static_cast<size_t>(valore), l = static_cast<size_t>(lato);
    uint8_t& stato = stati_.Stati(lato)[v];
    int32_t livello = stati_.Livelli[l][v];
    ApplicaAzioneConteggio(stato, livello, static_cast<AzioneConteggio>(azione));
    // A level is kept with a recovery and reset to 0 with the other states, so no old level
    // returns when the value becomes a recovery again.
    stati_.Livelli[l][v] = stato == ValoreRecupero ? static_cast<uint8_t>(livello) : 0;
    Aggiorna();
    emit Cambiato();
}

bool PannelloStatiFiltro::eventFilter(QObject* o, QEvent* e) {
    if (o == griglia_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (!TastoDiGioco(k)) return false;  // a chord, Tab... are the window's
        const QString t = k->text();
        auto a = AzioneDiTasto(t.isEmpty() ? 0 : t.at(0).unicode(), k->key() == Qt::Key_Backspace);
        // A key with no text and no action goes on to the grid, except Enter, which stays here
        // even if its text is empty.
        if (!a && t.isEmpty() && !TastoInvio(k)) return false;  // the arrows move the cursor
        // In this aspect each key that gets this far toggles, whichever action its character stood
        // for.
        if (aspetto_.TastoCommuta) a = AzioneConteggio::Commuta;
        const int riga = griglia_->currentRow(), colonna = griglia_->currentColumn();
        // A key without an action still moves the cursor below and ends the gesture; on the title
        // column an action changes nothing.
        if (a && colonna >= prima_) Gesto(riga, colonna - prima_, static_cast<int>(*a));
        // Every key moves on one column, on column 0 too; a frame's row runs from 5 back to 0.
        if (colonna < prima_ + 5) griglia_->setCurrentCell(riga, colonna + 1);
        else if (aspetto_.SoloPresenze) griglia_->setCurrentCell(riga, 0);
        emit FineGesto();
        return true;
    }
    if (o != griglia_->viewport()) return false;
    // The viewport also gets paint, enter and leave events: only mouse events go on.
    auto* m = dynamic_cast<QMouseEvent*>(e);
    if (!m) return false;
    switch (e->type()) {
    case QEvent::MouseMove: {
        const QModelIndex i = griglia_->indexAt(m->position().toPoint());
        if (!i.isValid()) return true;
        griglia_->setCurrentCell(i.row(), i.column());
        const Qt::MouseButtons b = m->buttons();
        // Painting needs exactly one button: left and right held together match neither test.
        if (i.column() >= prima_ && (b == Qt::LeftButton || b == Qt::RightButton)) {
            const size_t v = static_cast<size_t>(i.column() - prima_), l = static_cast<size_t>(i.row());
            int32_t livello = stati_.Livelli[l][v];
            if (TrascinaConteggio(stati_.Stati(i.row())[v], livello, b == Qt::LeftButton)) {
                stati_.Livelli[l][v] = 0;
                // Remembered so that the release ending this drag does not toggle the last cell
                // painted.
                dipinto_ = true;
                Aggiorna();
                emit Cambiato();
            }
        }
        // Emitted on entering another row, not at each move within the same one.
        if (i.row() != rigaSotto_) {
            rigaSotto_ = i.row();
            emit RigaSotto(i.row());
        }
        // The move is consumed, so the table does not start a selection drag of its own.
        return true;
    }
    case QEvent::MouseButtonPress:
    // A press just places cursor and focus; toggling waits for the release. A double click has two
    // releases and so toggles twice.
    case QEvent::MouseButtonDblClick: {
        const QModelIndex i = griglia_->indexAt(m->position().toPoint());
        if (i.isValid()) griglia_->setCurrentCell(i.row(), i.column());
        griglia_->setFocus();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const QModelIndex i = griglia_->indexAt(m->position().toPoint());
        // Let go off the grid or on the titles, the button toggles nothing, but the painting mark
        // is still cleared for the next click.
        if (!i.isValid() || i.column() < prima_) {
            dipinto_ = false;
            return true;
        }
        // The click that ends a painting drag toggles nothing.
        if (!dipinto_ && m->button() == Qt::LeftButton)
            Gesto(i.row(), i.column() - prima_, static_cast<int>(AzioneConteggio::Commuta));
        dipinto_ = false;
        emit FineGesto();
        return true;
    }
    default: return false;
    }
}
