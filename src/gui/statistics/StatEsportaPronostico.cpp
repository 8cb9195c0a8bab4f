/*
 * Carries rows of a statistics table into the forecast. ApriEsportaPronostico passes on the
 * source, collects its texts with RigheFonteEsportazione and runs the dialog, which works on its
 * own copy of them. Confirming copies the chosen rows and emits PronosticoSostituito, at which
 * MostraPronosticoSostituito refreshes the forecast window while the dialog is still open.
 */
#include "gui/statistics/StatEsportaPronostico.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/program/Programma.h"
#include "core/program/ProcedureProgramma.h"
#include "core/program/CopiePronostico.h"
#include "core/program/ProcedureStatoProgramma.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/Geometria.h"
#include "gui/statistics/FinestreStatistiche.h"
#include "gui/app/ModelloStatistiche.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"

StatEsportaPronostico::StatEsportaPronostico(Programma& p, std::vector<std::string> righe, QWidget* parent)
    : QDialog(parent), p_(p), righe_(std::move(righe)) {
    setObjectName("StatEsportaPronostico");
    setWindowTitle("Esporta sul Pronostico:");
    auto* l = new QVBoxLayout(this);
    auto* cornice = new QGroupBox("Righe da esportare sul Pronostico:");
    cornice->setObjectName("Frame1");
    auto* g = new QGridLayout(cornice);
    const char* etichette[2] = {"Riga iniziale:", "Riga finale:"};
    for (int i = 0; i < 2; ++i) {
        combo1_[i] = new QComboBox;
        combo1_[i]->setObjectName(QString("Combo1_%1").arg(i));
        // Entry index and row number differ by one: index 0 is row 1, index 49 is row 50.
        // ScegliRiga and the export both convert on this basis.
        for (int r = 1; r <= 50; ++r) combo1_[i]->addItem(QString::number(r));
        g->addWidget(new QLabel(etichette[i]), i, 0);
        g->addWidget(combo1_[i], i, 1);
        // `activated` comes only from the user's choice, not from setCurrentIndex, so the changes
        // ScegliRiga makes do not call it again.
        connect(combo1_[i], &QComboBox::activated, this, [this, i](int indice) { ScegliRiga(i, indice + 1); });
    }
    combo1_[0]->setCurrentIndex(0);
    combo1_[1]->setCurrentIndex(49);
    l->addWidget(cornice);
    check1_ = new QCheckBox("Aggiungi ai numeri già presenti");
    check1_->setObjectName("Check1");
    check1_->setChecked(true);
    l->addWidget(check1_);
    auto* pulsanti = new QHBoxLayout;
    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "");
    ok->setObjectName("ComandiF_0");
    ok->setToolTip(" OK ");
    ok->setDefault(true);
    auto* annulla = new QPushButton(" Annulla ");
    annulla->setObjectName("ComandiF_1");
    pulsanti->addStretch();
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);
    l->addLayout(pulsanti);
    connect(ok, &QPushButton::clicked, this, &StatEsportaPronostico::EsportaRigheSulPronostico);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    AllargaPerTitolo(this);
}

// The row is held to 1..50, and when the two lists cross, the one not touched follows the one just
// chosen. With 10..20, choosing 30 as the start gives 30..30; choosing 5 as the end then gives
// 5..5.
void StatEsportaPronostico::ScegliRiga(int lista, int riga) {
    riga = std::clamp(riga, 1, 50);
    combo1_[lista]->setCurrentIndex(riga - 1);
    const int da = combo1_[0]->currentIndex(), a = combo1_[1]->currentIndex();
    if (da > a) combo1_[lista == 0 ? 1 : 0]->setCurrentIndex(riga - 1);
}

// The leading :: reaches the free procedure of the same name, which this method hides. It receives
// row numbers counted from 1. The signal goes out before accept() ends the dialog.
void StatEsportaPronostico::EsportaRigheSulPronostico() {
    ::EsportaRigheSulPronostico(p_, righe_, combo1_[0]->currentIndex() + 1, combo1_[1]->currentIndex() + 1,
                                check1_->isChecked());
    emit PronosticoSostituito();
    accept();
}

// An open window is preferred because its model holds the rows as it has them now. With the window
// closed, only the frequencies are computed afresh; the cycles, like an unknown `fonte`, give an
// empty list.
std::vector<std::string> RigheFonteEsportazione(FinestraPrincipale& f, int fonte) {
    const char* nome = fonte == FonteEsportazioneCicli      ? "StatAnalisi3"
                       : fonte == FonteEsportazioneFrequenze ? "StatAnalisi4"
                                                             : nullptr;
    std::vector<std::string> righe;
    if (!nome) return righe;
    if (auto* w = f.Area()->findChild<FinestraGriglia*>(nome)) {
        const GrigliaTesti g = w->Modello().Testi();
        // Row 0 of the grid is left out, and a row without cells still adds an empty text, so that
        // row n stays at righe[n - 1].
        for (size_t r = 1; r < g.size(); ++r) righe.push_back(g[r].empty() ? "" : g[r][0]);
    } else if (fonte == FonteEsportazioneFrequenze) {
        // The table of the 50 numbers as its window would open: in number order.
        for (const RigaGriglia& r : CalcolaFrequenzeNumeri(LeggiEstrazioniStatistiche(f.Stato()), SeparatoreDecimale()))
            righe.push_back(r.Testi[0]);
    }
    return righe;
}

void MostraPronosticoSostituito(FinestraPrincipale& f) {
    QApplication::processEvents();
    // With no forecast window found there is nothing to refresh. The re-working is switched off
    // before the window shows its forecast.
    if (Pronostico* pr = TrovaPronostico(f)) {
        pr->ImpostaRielaborazione(false);
        pr->MostraPronostico();
    }
}

void ApriEsportaPronostico(FinestraPrincipale& f, int fonte) {
    PassaParametro(f.Stato(), fonte);
    StatEsportaPronostico w(f.Stato(), RigheFonteEsportazione(f, fonte), QApplication::activeWindow());
    PrendiPosizione(&w, f.Stato().Impostazioni, SlotStatistiche);
    // Capturing `f` by reference holds because exec() blocks until the dialog is closed, and the
    // connection ends with `w`.
    QObject::connect(&w, &StatEsportaPronostico::PronosticoSostituito, f.Finestra(), [&f] { MostraPronosticoSostituito(f); });
    w.exec();
}
