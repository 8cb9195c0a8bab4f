// Questions of core procedures (and every message of the windows) answered
// through the program's message dialog Avviso.  One Avviso per owner, made on
// the first message and reused, so a message without a title shows the
// previous one's.
#pragma once

#include <QPointer>
#include <QWidget>

#include "core/app/Avvisi.h"

class Avviso;

class DomandeQt : public Domande {
public:
    explicit DomandeQt(QWidget* proprietario) : proprietario_(proprietario) {}
    ~DomandeQt() override;
    int Avviso(const Messaggio& messaggio) override;
    // Plain message boxes, by QMessageBox.
    int MostraCasella(const Casella& c) override;
    // The dialog (made now if it does not exist yet).
    ::Avviso& Finestra();

private:
    QWidget* proprietario_;
    QPointer<::Avviso> finestra_;
    bool propria_ = false;
};
