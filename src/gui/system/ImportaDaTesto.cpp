#include "gui/system/ImportaDaTesto.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/program/ProcedureFileSistema.h"
#include "core/program/Programma.h"
#include "core/system/TestoColonne.h"
#include "gui/app/Dialoghi.h"
#include "gui/app/Geometria.h"

QString ScegliFileColonne(QWidget* proprietario, bool apri, const QString& titolo, const QString& nomeIniziale,
                          Programma& p) {
    ScegliFile(p, proprietario, apri ? 1 : 0, titolo, nomeIniziale, "File testo (*.txt)",
               QString::fromStdString(p.Percorso("quv").string()));
    return QString::fromStdString(p.PercorsoScelto);
}

ImportaDaTesto::ImportaDaTesto(Programma& p, Domande& d, std::function<void()> sistemaCambiato, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), sistemaCambiato_(std::move(sistemaCambiato)) {
    setObjectName("ImportaDaTesto");
    setWindowTitle("Importa da testo..");
    ScegliFile = [this] { return ScegliFileColonne(this, true, "Apri ", {}, p_); };

    auto* cornice1 = new QGroupBox(this);
    cornice1->setObjectName("Frame1");
    aggiungi_ = new QRadioButton("Aggiungi al Sistema:", cornice1);
    aggiungi_->setObjectName("OptAggiungi_0");
    nuovo_ = new QRadioButton("Nuovo Sistema:", cornice1);
    nuovo_->setObjectName("OptAggiungi_1");
    aggiungi_->setChecked(true);
    // Only a sign: an import always gives a system to re-work.
    auto* rielabora = new QCheckBox("Rielaborazione Sistema:", cornice1);
    rielabora->setObjectName("CheckRical");
    rielabora->setChecked(true);
    connect(rielabora, &QCheckBox::toggled, rielabora, [rielabora] { rielabora->setChecked(true); });
    auto* interno1 = new QVBoxLayout(cornice1);
    interno1->addWidget(aggiungi_);
    interno1->addWidget(nuovo_);
    interno1->addWidget(rielabora);

    auto* cornice2 = new QGroupBox(this);
    cornice2->setObjectName("Frame2");
    spiegazione_ = new QLabel(cornice2);
    spiegazione_->setObjectName("Label1");
    spiegazione_->setWordWrap(true);
    spiegazione_->setFixedWidth(DaTwip(4400));
    spiegazione_->setMinimumHeight(DaTwip(1500));
    auto* interno2 = new QVBoxLayout(cornice2);
    interno2->addWidget(spiegazione_);

    auto* apri = new QPushButton("Apri sistema Testo  (.txt)", this);
    apri->setObjectName("ComApriTesto");
    auto* chiudi = new QPushButton("Chiudi", this);
    chiudi->setObjectName("Command1");
    attesa_ = new QPushButton("Attendi:", this);
    attesa_->setObjectName("ComAttesa");
    attesa_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    attesa_->hide();
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(apri);
    pulsanti->addStretch();
    pulsanti->addWidget(chiudi);
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(cornice1);
    sinistra->addWidget(cornice2);
    sinistra->addLayout(pulsanti);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(sinistra);
    layout->addWidget(attesa_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(aggiungi_, &QRadioButton::clicked, this, &ImportaDaTesto::MostraSpiegazione);
    connect(nuovo_, &QRadioButton::clicked, this, &ImportaDaTesto::MostraSpiegazione);
    connect(apri, &QPushButton::clicked, this, &ImportaDaTesto::ApriTesto);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);

    conColonne_.emplace(p_.Varie);
    MostraSpiegazione();
}

void ImportaDaTesto::MostraSpiegazione() {
    spiegazione_->setText(nuovo_->isChecked()
                              ? "Le colonne caricate Verranno salvate con un nuovo nome. Verrà inserito un nome di "
                                "default dal programma per le colonne caricate.\nLe colonne verranno salvate "
                                "automaticamente."
                              : "Le colonne verranno aggiunte al sistema in corso.. il pronostico del sistema non "
                                "potrà essere modificato perché il sistema sarà convertito alla rielaborazione.\nIl "
                                "sistema e le colonne verranno salvate automaticamente");
}

void ImportaDaTesto::ApriTesto() {
    const QString percorso = ScegliFile ? ScegliFile() : QString();
    if (percorso.isEmpty()) return;
    attesa_->show();
    QApplication::processEvents();
    const EsitoFile esito = ImportaColonneTesto(p_, d_, std::filesystem::path(percorso.toStdString()), nuovo_->isChecked());
    attesa_->hide();
    MostraEsito(d_, esito);
    if (sistemaCambiato_) sistemaCambiato_();
}

void ImportaDaTesto::done(int risultato) {
    conColonne_.reset();
    QDialog::done(risultato);
}
