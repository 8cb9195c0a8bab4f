/*
 * Keeps a pair of numbers in order in either of two forms, told apart by whether `barra_[0]` is
 * set. With lists, a choice goes through Scelta, which moves the other list if needed. With texts,
 * the bars hold the values: Digitato brings a typed number to its bar, BarraMossa writes the bar
 * back into the text, and Lasciato orders the pair when a field is left. Scelta and Lasciato share
 * `ultimi_`, the last pair chosen. Lists must be filled by Imposta before Mostra is called.
 */
#include "gui/app/SceltaDaA.h"
#include "gui/app/TastiCifre.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

SceltaDaA::SceltaDaA(QComboBox* da, QComboBox* a, bool conSpazio, QObject* parent)
    : QObject(parent), da_(da), a_(a), conSpazio_(conSpazio) {
    // activated() comes only from the user, not from setCurrentIndex(), so Imposta and Mostra do
    // not end up in Scelta.
    connect(da_, &QComboBox::activated, this, [this] { Scelta(true); });
    connect(a_, &QComboBox::activated, this, [this] { Scelta(false); });
}

SceltaDaA::SceltaDaA(QLineEdit* testoDa, QScrollBar* barraDa, QLineEdit* testoA, QScrollBar* barraA, QObject* parent,
                     OpzioniSceltaDaA opzioni)
    : QObject(parent), testo_{testoDa, testoA}, barra_{barraDa, barraA}, opzioni_(std::move(opzioni)) {
    using Ordine = OpzioniSceltaDaA::Ordine;
    for (int i = 0; i < 2; ++i) {
        QLineEdit* t = testo_[static_cast<size_t>(i)];
        QScrollBar* b = barra_[static_cast<size_t>(i)];
        if (opzioni_.preparaBarre) {
            b->setSingleStep(1);
            b->setPageStep(1);
            b->setFocusPolicy(Qt::StrongFocus);  // so that leaving it orders the pair
            t->setText(QString::number(b->value()));
        }
        if (opzioni_.tasti == OpzioniSceltaDaA::Tasti::CifreESpazi)
            t->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9 ]*"), t));
        t->installEventFilter(this);
        b->installEventFilter(this);
        connect(t, &QLineEdit::textEdited, this, [this, i] { Digitato(i); });
        // editingFinished() comes on losing the focus too: with UscitaDalCampo the event filter
        // already calls Lasciato then, and a connection here would run it twice.
        if (opzioni_.ordine != Ordine::UscitaDalCampo)
            connect(t, &QLineEdit::editingFinished, this, [this, i] { Lasciato(i); });
        connect(b, &QScrollBar::valueChanged, this, [this, i](int v) { BarraMossa(i, v); });
    }
}

void SceltaDaA::Imposta(int minimo, int massimo) {
    // The pair is read before the range changes, which would clamp it or empty the lists. With
    // 0..50 cut to 0..30, the pair 10 and 40 becomes 10 and 30. A `massimo` below `minimo` leaves
    // the single value `minimo`.
    const int da = Da(), a = A();
    minimo_ = minimo;
    if (barra_[0]) {
        for (QScrollBar* b : barra_) {
            const QSignalBlocker blocco(b);
            b->setRange(minimo, std::max(minimo, massimo));
        }
        Mostra(da, a);
        return;
    }
    for (QComboBox* c : {da_, a_}) {
        const QSignalBlocker blocco(c);
        c->clear();
        for (int v = minimo; v <= std::max(minimo, massimo); ++v)
            c->addItem(conSpazio_ ? QString(" %1").arg(v) : QString::number(v), v);
    }
    Mostra(da, a);
}

void SceltaDaA::Mostra(int da, int a) {
    if (barra_[0]) {
        daCodice_ = true;
        barra_[0]->setValue(da);
        barra_[1]->setValue(a);
        daCodice_ = false;
        // setValue() is silent when the bar already holds the value, and Imposta changes the
        // ranges with signals blocked, so the texts are written in any case, with the value as the
        // bar bounded it.
        for (size_t i = 0; i < 2; ++i) testo_[i]->setText(QString::number(barra_[i]->value()));
        return;
    }
    const QSignalBlocker b1(da_), b2(a_);
    // Items run one by one from `minimo_`: with a minimum of 1, value 5 is index 4; a value
    // outside goes to the nearest end.
    da_->setCurrentIndex(std::clamp(da - minimo_, 0, da_->count() - 1));
    a_->setCurrentIndex(std::clamp(a - minimo_, 0, a_->count() - 1));
}

void SceltaDaA::Sposta(int campo, int valore) {
    QScrollBar* b = barra_[static_cast<size_t>(campo)];
    // setValue() with the same value emits nothing, so BarraMossa is called directly.
    if (b->value() == valore) BarraMossa(campo, valore);
    else b->setValue(valore);
}

int SceltaDaA::Da() const {
    if (barra_[0]) return barra_[0]->value();
    return da_->currentIndex() < 0 ? minimo_ : da_->currentData().toInt();
}

int SceltaDaA::A() const {
    if (barra_[1]) return barra_[1]->value();
    return a_->currentIndex() < 0 ? minimo_ : a_->currentData().toInt();
}

void SceltaDaA::Scelta(bool daCambiato) {
    {
        // Both lists hold the same values, so indexes compare like numbers: with 3 and 7 shown,
        // choosing 9 as Da gives 9 and 9.
        const QSignalBlocker b1(da_), b2(a_);
        if (daCambiato && a_->currentIndex() < da_->currentIndex()) a_->setCurrentIndex(da_->currentIndex());
        if (!daCambiato && da_->currentIndex() > a_->currentIndex()) da_->setCurrentIndex(a_->currentIndex());
    }
    const std::pair<int, int> coppia{Da(), A()};
    emit Scelto(coppia.first, coppia.second);
    if (coppia == ultimi_) return;
    ultimi_ = coppia;
    emit DaRicalcolare();
}

// The number a text holds, before its bounds (never below 0).
int64_t SceltaDaA::Letto(int campo) const {
    const QString testo = testo_[static_cast<size_t>(campo)]->text();
    switch (opzioni_.lettura) {
    case OpzioniSceltaDaA::Lettura::SoleCifre: {
        int64_t v = 0;
        for (QChar c : testo) {
            if (!c.isDigit()) continue;  // a paste may bring other characters
            // The ceiling of 2^40 keeps the next `v * 10` within 64 bits and still exceeds any int
            // bound, so a long row of digits ends as the maximum.
            v = std::min<int64_t>(v * 10 + c.digitValue(), int64_t{1} << 40);
        }
        return v;
    }
    case OpzioniSceltaDaA::Lettura::Intero64: {
        bool ok = false;
        const qlonglong v = testo.toLongLong(&ok);
        return ok ? std::max<qlonglong>(v, 0) : 0;
    }
    // toInt() ignores blanks at either end, so " 5" would read 5 without the test.
    case OpzioniSceltaDaA::Lettura::Intero32: return testo.contains(' ') ? 0 : std::max(testo.toInt(), 0);
    }
    return 0;
}

// A typed text: within bounds (a number past the maximum is the maximum,
// below 1 or none "0"), then the bar takes it.
void SceltaDaA::Digitato(int campo) {
    using Riscrittura = OpzioniSceltaDaA::Riscrittura;
    QLineEdit* t = testo_[static_cast<size_t>(campo)];
    QScrollBar* b = barra_[static_cast<size_t>(campo)];
    const int massimo = opzioni_.massimoDigitato ? opzioni_.massimoDigitato() : b->maximum();
    const int64_t letto = Letto(campo);
    const int valore = letto > massimo ? massimo : letto < 1 ? 0 : static_cast<int>(letto);
    const QString mostrato = QString::number(valore);
    const bool fuoriLimiti = letto < 1 || letto > massimo;
    if (opzioni_.riscrittura == Riscrittura::Sempre) t->setText(mostrato);
    if (opzioni_.riscrittura == Riscrittura::FuoriLimiti && fuoriLimiti && t->text() != mostrato) t->setText(mostrato);
    // Only the text changes here: Da() and A() keep returning the bar's old value.
    if (valore < 1 && !opzioni_.sottoUnoMuoveBarra) {
        if (opzioni_.riscrittura == Riscrittura::SeDiverso && t->text() != mostrato) t->setText(mostrato);
        return;
    }
    // setValue() runs BarraMossa before it returns; the flag keeps a half-typed number from
    // dragging the other bar.
    digitando_ = true;
    if (b->value() != valore) b->setValue(valore);
    digitando_ = false;
    // Needed when the bar did not move: "007" over a bar already at 7 becomes "7" here.
    if (opzioni_.riscrittura == Riscrittura::SeDiverso && t->text() != mostrato) t->setText(mostrato);
}

void SceltaDaA::BarraMossa(int campo, int valore) {
    QLineEdit* t = testo_[static_cast<size_t>(campo)];
    // setText() sends the cursor to the end, so an equal text is left alone unless Sempre asks for
    // it.
    if (opzioni_.riscrittura == OpzioniSceltaDaA::Riscrittura::Sempre || t->text() != QString::number(valore))
        t->setText(QString::number(valore));
    if (daCodice_) return;
    // Da moved to 8 with A at 5 sets A to 8; that nested call finds the pair in order and emits
    // Cambiato(1, 8), and none goes out for Da.
    if (opzioni_.ordine == OpzioniSceltaDaA::Ordine::FineModificaEBarra && Da() > A()) {
        // While a number is typed its first digits may stand below Da or
        // above A: the pair is put in order once the text is left.  Otherwise
        // the other bar follows, and its own move tells the pair.
        if (!digitando_) barra_[campo == 0 ? 1 : 0]->setValue(valore);
        return;
    }
    emit Cambiato(campo, valore);
}

void SceltaDaA::Lasciato(int campo) {
    // The field just left wins: with Da 9 and A 5, leaving Da gives 9 and 9, leaving A gives 5 and
    // 5.
    if (A() < Da()) {
        QScrollBar* altra = barra_[campo == 0 ? 1 : 0];
        altra->setValue(barra_[static_cast<size_t>(campo)]->value());
    }
    const std::pair<int, int> coppia{Da(), A()};
    emit Scelto(coppia.first, coppia.second);
    if (coppia == ultimi_) return;
    ultimi_ = coppia;
    emit DaRicalcolare();
}

// True when the key goes no further than the chooser.
bool SceltaDaA::TastoFiltrato(int campo, const QKeyEvent* k) {
    QLineEdit* t = testo_[static_cast<size_t>(campo)];
    const QString testo = k->text();
    switch (opzioni_.tasti) {
    case OpzioniSceltaDaA::Tasti::Cifre:
        // Backspace, Tab, Enter and Escape may carry a control character as text, so the
        // empty-text test alone would not let them pass.
        if (testo.isEmpty() || TastoDiModifica(k) || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab ||
            k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
            k->key() == Qt::Key_Escape)
            return false;  // cursor keys, Delete, Backspace and the dialog's keys pass
        if (testo.at(0).isDigit()) return false;
        if (testo.at(0) == ' ') {
            // setText() does not emit textEdited(), so Digitato is called by hand to move the bar.
            t->setText("0");
            Digitato(campo);
        }
        return true;  // every other character is dropped
    case OpzioniSceltaDaA::Tasti::CifreAscii: {
        if (k->key() == Qt::Key_Space) {
            t->setText("0");
            Digitato(campo);
            return true;
        }
        const bool cifra = testo.size() == 1 && testo[0].isDigit() && testo[0].unicode() < 128;
        return !(cifra || TastoDiModifica(k) || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab ||
                 k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter);
    }
    case OpzioniSceltaDaA::Tasti::CifreESpazi: return false;  // the validator's
    }
    return false;
}

bool SceltaDaA::eventFilter(QObject* o, QEvent* e) {
    using Ordine = OpzioniSceltaDaA::Ordine;
    for (int i = 0; i < 2; ++i) {
        QLineEdit* t = testo_[static_cast<size_t>(i)];
        QScrollBar* b = barra_[static_cast<size_t>(i)];
        if (o != t && o != b) continue;
        // With FineModifica a text reports through editingFinished(), so only the bar is handled
        // here; with FineModificaEBarra a moved bar has already dragged the other. The event still
        // reaches its widget, as the filter then returns false.
        if (e->type() == QEvent::FocusOut &&
            (opzioni_.ordine == Ordine::UscitaDalCampo || (o == b && opzioni_.ordine == Ordine::FineModifica)))
            Lasciato(i);
        if (o != t || e->type() != QEvent::KeyPress) return false;
        return TastoFiltrato(i, static_cast<QKeyEvent*>(e));
    }
    return false;
}
