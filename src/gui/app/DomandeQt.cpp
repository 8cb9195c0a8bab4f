#include "gui/app/DomandeQt.h"

#include "gui/app/Avviso.h"

DomandeQt::~DomandeQt() {
    if (propria_ && finestra_) delete finestra_.data();
}

::Avviso& DomandeQt::Finestra() {
    if (!finestra_) {
        finestra_ = new ::Avviso(proprietario_);
        // Without an owner nothing else would free it.
        propria_ = proprietario_ == nullptr;
    }
    return *finestra_;
}

int DomandeQt::Avviso(const Messaggio& messaggio) { return Finestra().Mostra(messaggio); }
