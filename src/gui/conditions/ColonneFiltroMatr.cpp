/*
 * Asks for a source of columns with four radio buttons and returns the choice. Chiedi builds the
 * dialog, runs it modally and reads the answer once it has closed. A click on an option stores
 * only its index in scelta_; "OK" turns that index into risposta_, so the other ways out leave the
 * answer at its initial value.
 */
#include "gui/conditions/ColonneFiltroMatr.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/app/Geometria.h"

namespace {
// Runs parallel to Testi: index i gives the source, its caption and the name OptSistem_i. A new
// entry needs the same place in both arrays, and the loop bound must follow.
constexpr FonteColonne Fonti[4] = {FonteColonne::Matrici, FonteColonne::Vincenti, FonteColonne::Sistemi,
                                   FonteColonne::Testo};
const char* const Testi[4] = {"Matrici", "Colonne Vincenti", "Sistemi", "File Testo (solo colonne filtro)"};
}  // namespace

ColonneFiltroMatr::ColonneFiltroMatr(const std::set<FonteColonne>& disponibili, QWidget* parent) : QDialog(parent) {
    setObjectName("ColonneFiltroMatr");
    setWindowTitle("Inserisci Matrici Sistemi e Col. Vincenti:");
    auto* cornice = new QGroupBox(this);
    auto* lo = new QVBoxLayout(cornice);
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(Testi[i], cornice);
        o->setObjectName(QString("OptSistem_%1").arg(i));
        // A source that is not available stays in view but disabled, so the indexes do not shift.
        o->setEnabled(disponibili.count(Fonti[i]) > 0);
        o->setMinimumHeight(DaTwip(360));
        // Unlike toggled, clicked is not emitted by setChecked, so the preselection below does not
        // run this slot.
        connect(o, &QRadioButton::clicked, this, [this, i] { scelta_ = i; });
        lo->addWidget(o);
        opzioni_[static_cast<size_t>(i)] = o;
    }
    opzioni_[0]->setChecked(true);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Command1_0");
    ok->setDefault(true);
    auto* annulla = new QPushButton("Annulla", this);
    annulla->setObjectName("Command1_1");
    annulla->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] {
        risposta_ = Fonti[scelta_];
        accept();
    });
    // Esc and the close box land here too: no choice.
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);
    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(cornice);
    tutto->addLayout(pulsanti);
    setMinimumWidth(DaTwip(4600));
    AllargaPerTitolo(this);
}

FonteColonne ColonneFiltroMatr::Chiedi(const std::set<FonteColonne>& disponibili, QWidget* parent) {
    ColonneFiltroMatr m(disponibili, parent);
    m.exec();
    return m.Risposta();
}
