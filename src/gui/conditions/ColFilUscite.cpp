#include "gui/conditions/ColFilUscite.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/app/Programma.h"
#include "core/archive/FileArchivio.h"
#include "core/conditions/ImportaColonneFiltro.h"
#include "gui/app/Geometria.h"
#include "gui/conditions/PannelloStatiFiltro.h"
#include "gui/conditions/SceltaDaA.h"
#include "gui/conditions/StrumentiIntervallo.h"

namespace {
// The list and import windows of the filter columns share one position.
constexpr int SlotStrumentiElenco = 13;
}  // namespace

ColFilUscite::ColFilUscite(Programma& p, Domande& d, ElencoColonneFiltro& elenco, Modo modo, int colonne,
                           std::function<void()> ricerca, QWidget* parent)
    : QDialog(parent),
      p_(p),
      d_(d),
      elenco_(elenco),
      modo_(modo),
      colonne_(colonne),
      ricerca_(std::move(ricerca)) {
    setObjectName("ColFilUscite");
    const bool importa = modo_ == Modo::Importa;
    setWindowTitle(importa ? "Importazione colonne vincenti:" : "Modifica Punteggi");

    auto* intervallo = new QGroupBox(importa ? "Importa colonne sistemi:" : "Modifica dalla colonna alla ..", this);
    intervallo->setObjectName("FrameIntervallo");
    intervallo_ = CampiDaA(intervallo, this);

    auto* valori = new QGroupBox("Valori  inseribili", this);
    valori->setObjectName("FramCondizione_3");
    auto* lv = new QGridLayout(valori);
    auto* etMin = new QLabel("Min.", valori);
    etMin->setObjectName("Label1_4");
    auto* min = new QLabel("0", valori);
    min->setObjectName("Label1_2");
    auto* etMax = new QLabel("Max.", valori);
    etMax->setObjectName("Label1_5");
    max_ = new QLabel("0", valori);
    max_->setObjectName("Label1_3");
    lv->addWidget(etMin, 0, 0);
    lv->addWidget(min, 0, 1);
    lv->addWidget(etMax, 1, 0);
    lv->addWidget(max_, 1, 1);

    pannello_ = new PannelloStatiFiltro(this, stati_, {});

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Command1_0");
    ok->setDefault(true);
    auto* annulla = new QPushButton(" Annulla", this);
    annulla->setObjectName("Command1_1");
    annulla->setAutoDefault(false);
    auto* cerca = new QPushButton("Ricerca", this);
    cerca->setObjectName("Command1_3");
    cerca->setToolTip("  Impostazione di ricerca dell'archivio  ");
    cerca->setAutoDefault(false);
    cerca->setVisible(importa);
    connect(ok, &QPushButton::clicked, this, &ColFilUscite::Conferma);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(cerca, &QPushButton::clicked, this, [this] {
        if (ricerca_) ricerca_();
        PreparaIntervallo();
    });

    auto* alto = new QHBoxLayout;
    alto->addWidget(intervallo, 1);
    alto->addWidget(valori);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cerca);
    pulsanti->addStretch();
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);
    auto* tutto = new QVBoxLayout(this);
    tutto->addLayout(alto);
    tutto->addWidget(pannello_->Griglia());
    tutto->addLayout(pannello_->Livelli());
    tutto->addSpacing(6);
    tutto->addLayout(pulsanti);
    tutto->setSizeConstraint(QLayout::SetFixedSize);

    PreparaIntervallo();
    PrendiPosizione(this, p_.Impostazioni, SlotStrumentiElenco);
}

ColFilUscite::~ColFilUscite() = default;

void ColFilUscite::PreparaIntervallo() {
    if (modo_ == Modo::Importa) {
        // An archive that cannot be read offers nothing to import.
        estrazioni_.clear();
        if (!LeggiNumeriArchivio(p_.Percorso(FileArchivioInGioco), estrazioni_)) estrazioni_.clear();
        massimo_ = static_cast<int>(estrazioni_.size());
    } else {
        massimo_ = std::clamp(colonne_, 0, ElencoColonneFiltro::Righe());
    }
    max_->setText(QString::number(massimo_));
    intervallo_->Imposta(0, massimo_);
}

void ColFilUscite::Conferma() {
    const IntervalloDaA i = RegolaDaA(intervallo_->Da(), intervallo_->A());
    intervallo_->Mostra(i.Da, i.A);
    if (!stati_.HaStati()) {
        d_.MostraCasella(CasellaPresenzeMancanti());
        return;
    }
    if (modo_ == Modo::CambiaPunteggio) {
        modificate_ = ModificaPunteggi(elenco_, i.Da, i.A, stati_) > 0;
    } else {
        const EsitoImportaVincenti esito = ImportaVincenti(elenco_, estrazioni_, i.Da, i.A, stati_);
        piene_ = esito.Piene;
        if (esito.Avviso) d_.Avviso(*esito.Avviso);
    }
    accept();
}

void ColFilUscite::done(int r) {
    SalvaPosizione(this, p_.Impostazioni, SlotStrumentiElenco);
    QDialog::done(r);
}
