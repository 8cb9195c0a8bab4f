#include "gui/conditions/SceltaDaA.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <algorithm>

SceltaDaA::SceltaDaA(QComboBox* da, QComboBox* a, bool conSpazio, QObject* parent)
    : QObject(parent), da_(da), a_(a), conSpazio_(conSpazio) {
    connect(da_, &QComboBox::activated, this, [this] { Scelta(true); });
    connect(a_, &QComboBox::activated, this, [this] { Scelta(false); });
}

void SceltaDaA::Imposta(int minimo, int massimo) {
    const int da = Da(), a = A();
    minimo_ = minimo;
    for (QComboBox* c : {da_, a_}) {
        const QSignalBlocker blocco(c);
        c->clear();
        for (int v = minimo; v <= std::max(minimo, massimo); ++v)
            c->addItem(conSpazio_ ? QString(" %1").arg(v) : QString::number(v), v);
    }
    Mostra(da, a);
}

void SceltaDaA::Mostra(int da, int a) {
    const QSignalBlocker b1(da_), b2(a_);
    da_->setCurrentIndex(std::clamp(da - minimo_, 0, da_->count() - 1));
    a_->setCurrentIndex(std::clamp(a - minimo_, 0, a_->count() - 1));
}

int SceltaDaA::Da() const { return da_->currentIndex() < 0 ? minimo_ : da_->currentData().toInt(); }
int SceltaDaA::A() const { return a_->currentIndex() < 0 ? minimo_ : a_->currentData().toInt(); }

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
