#include "gui/conditions/SceltaDaA.h"
#include "gui/app/TastiCifre.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

SceltaDaA::SceltaDaA(QComboBox* da, QComboBox* a, bool conSpazio, QObject* parent)
    : QObject(parent), da_(da), a_(a), conSpazio_(conSpazio) {
    connect(da_, &QComboBox::activated, this, [this] { Scelta(true); });
    connect(a_, &QComboBox::activated, this, [this] { Scelta(false); });
}

SceltaDaA::SceltaDaA(QLineEdit* testoDa, QScrollBar* barraDa, QLineEdit* testoA, QScrollBar* barraA, QObject* parent)
    : QObject(parent), testo_{testoDa, testoA}, barra_{barraDa, barraA} {
    for (int i = 0; i < 2; ++i) {
        QLineEdit* t = testo_[static_cast<size_t>(i)];
        QScrollBar* b = barra_[static_cast<size_t>(i)];
        b->setSingleStep(1);
        b->setPageStep(1);
        b->setFocusPolicy(Qt::StrongFocus);  // so that leaving it couples the pair
        t->setText(QString::number(b->value()));
        t->installEventFilter(this);
        b->installEventFilter(this);
        connect(t, &QLineEdit::textEdited, this, [this, i] { Digitato(i); });
        connect(b, &QScrollBar::valueChanged, this, [this, i, t](int v) {
            if (t->text() != QString::number(v)) t->setText(QString::number(v));
            if (!daCodice_) emit Cambiato(i, v);
        });
    }
}

void SceltaDaA::Imposta(int minimo, int massimo) {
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
        for (size_t i = 0; i < 2; ++i) testo_[i]->setText(QString::number(barra_[i]->value()));
        return;
    }
    const QSignalBlocker b1(da_), b2(a_);
    da_->setCurrentIndex(std::clamp(da - minimo_, 0, da_->count() - 1));
    a_->setCurrentIndex(std::clamp(a - minimo_, 0, a_->count() - 1));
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

// A typed text: within the bar's range (a number past the maximum is the
// maximum, below 1 or none "0"), then the bar takes it.
void SceltaDaA::Digitato(int campo) {
    QLineEdit* t = testo_[static_cast<size_t>(campo)];
    QScrollBar* b = barra_[static_cast<size_t>(campo)];
    int64_t v = 0;
    for (QChar c : t->text()) {
        if (!c.isDigit()) continue;  // a paste may bring other characters
        v = std::min<int64_t>(v * 10 + c.digitValue(), int64_t{1} << 40);
    }
    const int valore = v > b->maximum() ? b->maximum() : v < 1 ? 0 : static_cast<int>(v);
    if (b->value() != valore) b->setValue(valore);
    if (t->text() != QString::number(valore)) t->setText(QString::number(valore));
}

void SceltaDaA::Lasciato(int campo) {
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

bool SceltaDaA::eventFilter(QObject* o, QEvent* e) {
    for (int i = 0; i < 2; ++i) {
        QLineEdit* t = testo_[static_cast<size_t>(i)];
        if (o != t && o != barra_[static_cast<size_t>(i)]) continue;
        if (e->type() == QEvent::FocusOut) Lasciato(i);
        if (o != t || e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const QString testo = k->text();
        if (testo.isEmpty() || TastoDiModifica(k) || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab ||
            k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
            k->key() == Qt::Key_Escape)
            return false;  // cursor keys, Delete, Backspace and the dialog's keys pass
        if (testo.at(0).isDigit()) return false;
        if (testo.at(0) == ' ') {
            t->setText("0");
            Digitato(i);
        }
        return true;  // every other character is dropped
    }
    return false;
}
