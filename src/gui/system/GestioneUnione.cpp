#include "gui/system/GestioneUnione.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/program/Programma.h"
#include "core/program/ProcedureProgramma.h"
#include "core/system/ElencoSistemi.h"
#include "core/system/NomeFile.h"
#include "gui/app/Geometria.h"
#include "gui/app/Dialoghi.h"
#include "gui/app/GrigliaElenco.h"

namespace {
constexpr int SlotPosizione = 95;
}

GestioneUnione::GestioneUnione(Programma& p, Domande& d, const QString& nomeSelezionato, QWidget* parent)
    : QDialog(parent),
      p_(p),
      d_(d),
      picchetto_(nomeSelezionato == ModoPicchettoPiu),
      nomeSelezionato_(nomeSelezionato),
      griglia_(new GrigliaElenco({1200, 1500, 1000}, {Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft}, this)),
      testo_(new QLineEdit(this)) {
    setObjectName("GestioneUnione");
    const QString titolo = picchetto_ ? "Apri Colonne Picchetto Salvate" : "Apri sistemi colonnari:";
    setWindowTitle(titolo);
    auto* cornice = new QGroupBox(picchetto_ ? "Apri Colonne Picchetto Salvate" : "Apri, sistemi colonnari", this);
    cornice->setObjectName("Frame2");
    PreparaTestoNome(testo_);

    auto* apri = PulsanteApri(this);
    auto* elimina = PulsanteElimina(this, " Elimina Sistema Evidenziato ");
    auto* chiudi = new QPushButton("Annulla", this);
    chiudi->setObjectName("ComChiudi");
    chiudi->setAutoDefault(false);

    auto* colonna = new QVBoxLayout;
    colonna->addWidget(apri);
    colonna->addWidget(elimina);
    colonna->addStretch();
    colonna->addWidget(chiudi);
    auto* interno = new QVBoxLayout(cornice);
    interno->addWidget(griglia_);
    interno->addWidget(testo_);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(cornice);
    layout->addLayout(colonna);
    griglia_->setMinimumSize(DaTwip(1200 + 1500 + 1000) + 24, DaTwip(450) * 8);

    connect(griglia_, &GrigliaElenco::RigaCambiata, this,
            [this] { testo_->setText(QString::fromStdString(griglia_->VoceCorrente().Nome)); });
    connect(griglia_, &GrigliaElenco::Apri, this, &GestioneUnione::ScegliRiga);
    connect(apri, &QPushButton::clicked, this, &GestioneUnione::ScegliRiga);
    connect(griglia_, &GrigliaElenco::Elimina, this, &GestioneUnione::Elimina);
    connect(elimina, &QPushButton::clicked, this, &GestioneUnione::Elimina);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);

    griglia_->Riempi(picchetto_ ? ElencaPicchetti(p_) : ElencaColonnari(p_), !picchetto_);
    testo_->setText(QString::fromStdString(griglia_->VoceCorrente().Nome));
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
    griglia_->setFocus();
}

void GestioneUnione::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    PortaCursoreSu(findChild<QWidget*>("CommApri"));
}

void GestioneUnione::ScegliRiga() {
    const std::string nome = NomeFileDigitato(griglia_->VoceCorrente().Nome);
    // An empty row names no file: nothing is chosen.
    if (nome.empty()) return;
    nomeSelezionato_ = QString::fromStdString(picchetto_ ? nome : nome + ".cna");
    accept();
}

void GestioneUnione::Elimina() {
    if (EliminaColonnare(p_, d_, griglia_->VoceCorrente().Nome, picchetto_)) {
        SuonaCestino(this);
        griglia_->TogliRigaCorrente();
    }
}

void GestioneUnione::done(int risultato) {
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    QDialog::done(risultato);
}

std::string GestioneUnione::Scegli(Programma& p, Domande& d, const std::string& modo, QWidget* parent) {
    GestioneUnione finestra(p, d, QString::fromStdString(modo), parent);
    finestra.exec();
    return finestra.NomeSelezionato().toStdString();
}
