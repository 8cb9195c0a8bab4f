/*
 * Lays a single line edit over the current cell of a grid and writes its text into that cell as it
 * is typed. A key on the grid opens the box and is sent on to it; the box's filter accepts or
 * discards the key, and each accepted edit triggers a commit through Converti, Salva and Scritta
 * in that order. Two flags govern focus: aperto_ says the box is in use, apertura_ that it is just
 * being placed.
 */
#include "gui/conditions/EditorCellaGriglia.h"
#include "gui/app/TastiCifre.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>

#include "core/conditions/Picchetto.h"

// In the box these keys commit or close by default, so passing on the opening key would shut the
// box at once.
bool ChiaveSoloApertura(int tasto) {
    return tasto == Qt::Key_Return || tasto == Qt::Key_Enter || tasto == Qt::Key_Space || tasto == Qt::Key_Escape;
}

// With "12,5" in the box and ",5" selected the result is "12", so a comma typed now is accepted.
QString TestoSenzaSelezione(const QLineEdit* box) {
    QString t = box->text();
    if (box->hasSelectedText()) t.remove(box->selectionStart(), box->selectionLength());
    return t;
}

EditorCellaGriglia::EditorCellaGriglia(QTableWidget* griglia, const QString& nomeBox,
                                       std::function<bool(int, int)> modificabile)
    : QObject(griglia), griglia_(griglia), box_(new QLineEdit(griglia->viewport())),
      modificabile_(std::move(modificabile)) {
    box_->setObjectName(nomeBox);
    box_->setMaxLength(7);
    box_->setFrame(false);
    box_->hide();
    griglia_->installEventFilter(this);
    box_->installEventFilter(this);
    // textEdited fires for the user's edits but not for setText, so filling the box in Apri
    // commits nothing.
    connect(box_, &QLineEdit::textEdited, this, &EditorCellaGriglia::Commit);
    // Scrolling moves the cells under the box, which would then lie over the wrong one.
    connect(griglia_->verticalScrollBar(), &QScrollBar::valueChanged, this, &EditorCellaGriglia::Nascondi);
    connect(griglia_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &EditorCellaGriglia::Nascondi);
    connect(griglia_, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (!modificabile_(r, c)) return;
        const QTableWidgetItem* i = griglia_->item(r, c);
        box_->setText(i ? i->text() : QString());
        if (ApriAlClic && ApriAlClic()) Apri();
    });
}

void EditorCellaGriglia::Apri() {
    const int r = griglia_->currentRow(), c = griglia_->currentColumn();
    if (r < 0 || c < 0 || !modificabile_(r, c)) {
        Chiudi();
        return;
    }
    const QTableWidgetItem* i = griglia_->item(r, c);
    // Hiding a box that has the focus raises FocusOut; apertura_ keeps the event filter from
    // taking that as the end of the edit and calling FuocoPerso.
    apertura_ = true;
    aperto_ = true;
    box_->hide();
    box_->setText(i ? i->text() : QString());
    box_->setGeometry(griglia_->visualRect(griglia_->model()->index(r, c)));
    box_->show();
    box_->setFocus(Qt::OtherFocusReason);
    // The text selected: what is typed next replaces it.
    box_->selectAll();
    apertura_ = false;
}

// aperto_ is cleared before hiding, so the FocusOut that follows finds Chiudi with nothing to do
// and FuocoPerso is not called.
void EditorCellaGriglia::Nascondi() {
    aperto_ = false;
    box_->hide();
}

void EditorCellaGriglia::Chiudi() {
    // hide() can bring control back here through FocusOut; this test makes FuocoPerso run once per
    // opening.
    if (!aperto_) return;
    aperto_ = false;
    box_->hide();
    if (FuocoPerso) FuocoPerso();
}

// Writes to the grid's current cell at commit time. A text without conversion, or one refused by
// Salva, leaves the cell as it was while the box keeps what was typed.
void EditorCellaGriglia::Commit() {
    const int r = griglia_->currentRow(), c = griglia_->currentColumn();
    if (r < 0 || c < 0 || !modificabile_(r, c)) return;
    const std::string digitato = box_->text().toStdString();
    const auto testo = Converti ? Converti(digitato) : TestoCommitCella(digitato);
    if (!testo) return;
    if (Salva && !Salva(r, c, *testo)) return;
    QTableWidgetItem* i = griglia_->item(r, c);
    if (!i) griglia_->setItem(r, c, i = new QTableWidgetItem);
    i->setText(QString::fromStdString(*testo));
    if (Scritta) Scritta(r, c);
}

bool EditorCellaGriglia::TastoBox(QKeyEvent* e) {
    // Escape bypasses Filtro, so a custom filter cannot keep the box open. With a filter set, the
    // three outcomes all return and the default rules below do not apply.
    if (Filtro && e->key() != Qt::Key_Escape) {
        switch (Filtro(e)) {
        case EsitoTasto::Rifiutato: return true;
        case EsitoTasto::Accettato: return false;
        case EsitoTasto::Chiudi:
            Chiudi();
            griglia_->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Needed even when nothing was typed, since textEdited has not fired then. Conferma runs
        // after the commit and before FuocoPerso.
        Commit();
        if (Conferma) Conferma();
        Chiudi();
        griglia_->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Escape:
        Chiudi();
        griglia_->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return false;
    default: break;
    }
    const QString t = e->text();
    if (t.isEmpty() || TastoDiModifica(e)) return false;
    const QChar ch = t.at(0);
    // isDigit() also accepts digits of other scripts; the second test leaves 0 to 9. Cifra is
    // called before the digit enters the box.
    if (ch.isDigit() && ch.unicode() < 128) {
        if (Cifra && !(e->modifiers() & Qt::KeypadModifier)) Cifra();
        return false;
    }
    // One comma at most; every other character is discarded.
    if (ch == ',' && !TestoSenzaSelezione(box_).contains(',')) return false;
    return true;
}

bool EditorCellaGriglia::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == griglia_ && evento->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(evento);
        // Any character opens the box; the arrow keys only move the current cell.
        if (!e->text().isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            Apri();
            // The opening key is the first one typed into the box (the box's
            // own filter takes or discards it); Enter, Space and Escape only open.
            if (aperto_ && !ChiaveSoloApertura(e->key())) QCoreApplication::sendEvent(box_, e);
            // Consumed even if Apri found the cell not editable, so the grid's own handling of
            // typed characters does not start.
            return true;
        }
    } else if (oggetto == box_) {
        if (evento->type() == QEvent::KeyPress) return TastoBox(static_cast<QKeyEvent*>(evento));
        if (evento->type() == QEvent::FocusOut && !apertura_) Chiudi();
    }
    return QObject::eventFilter(oggetto, evento);
}
