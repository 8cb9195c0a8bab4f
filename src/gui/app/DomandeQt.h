// Questions of core procedures answered through the program's message dialog.
#pragma once

#include <QWidget>

#include "core/app/Avvisi.h"

class DomandeQt : public Domande {
public:
    explicit DomandeQt(QWidget* proprietario) : proprietario_(proprietario) {}
    int Avviso(const Messaggio& messaggio) override;

private:
    QWidget* proprietario_;
};
