#include "gui/system/Importa.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QVBoxLayout>

#include "core/program/Programma.h"
#include "core/program/ProcedureProgramma.h"
#include "core/system/ElencoSistemi.h"
#include "gui/app/Dialoghi.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaElenco.h"
#include "gui/app/Disegni.h"

namespace {

constexpr int SlotPosizione = 89;
const char* const AltraCartella = "Altra cartella...";

// Mounted drives a user may copy to: the home folder first, then the volumes
// that are not the system's own pseudo file systems.
QList<QPair<QString, QString>> UnitaDisponibili() {
    QList<QPair<QString, QString>> unita;
    unita.append({"Cartella personale (" + QDir::homePath() + ")", QDir::homePath()});
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady()) continue;
        const QString radice = v.rootPath();
        static const char* const diSistema[] = {"/proc", "/sys", "/dev", "/run", "/snap", "/boot", "/var", "/tmp"};
        bool escluso = false;
        for (const char* s : diSistema)
            if (radice == s || radice.startsWith(QString(s) + "/")) escluso = true;
        if (radice.startsWith("/run/media/")) escluso = false;
        if (escluso) continue;
        const QString nome = v.displayName().isEmpty() || v.displayName() == radice ? radice : v.displayName() + " (" + radice + ")";
        unita.append({nome, radice});
    }
    return unita;
}

}  // namespace

Importa::Importa(Programma& p, Domande& d, QWidget* parent)
    : QDialog(parent),
      p_(p),
      d_(d),
      griglia_(new GrigliaElenco({1000, 3000, 1000}, {Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft}, this)) {
    setObjectName("Importa");
    setWindowTitle("Esporta,   Importa:");

    auto* cornice1 = new QGroupBox(this);
    cornice1->setObjectName("Frame1");
    esporta_ = new QRadioButton("Esporta", cornice1);
    esporta_->setObjectName("Option1_0");
    importa_ = new QRadioButton("Importa", cornice1);
    importa_->setObjectName("Option1_1");
    esporta_->setChecked(true);
    auto* direzione = new QHBoxLayout(cornice1);
    direzione->addWidget(esporta_);
    direzione->addWidget(importa_);

    auto* cornice2 = new QGroupBox("Apertura sistemi:", this);
    cornice2->setObjectName("Frame2");
    unita_ = new QComboBox(cornice2);
    unita_->setObjectName("Drive1");
    for (const auto& [nome, percorso] : UnitaDisponibili()) unita_->addItem(nome, percorso);
    unita_->addItem(AltraCartella);
    testo_ = new QLineEdit(cornice2);
    PreparaTestoNome(testo_);
    copia_ = PulsanteApri(this);
    copia_->setText("Esporta");
    attesa_ = new QLabel("Attendere Qualche secondo, Grazie .....!!", cornice2);
    attesa_->setObjectName("CommVisInv");
    attesa_->setStyleSheet("QLabel { background: #ffff80; border: 1px solid black; padding: 4px; }");
    attesa_->hide();
    suggerimento_ = new QLabel(cornice2);
    suggerimento_->setObjectName("Label1");
    suggerimento_->setWordWrap(true);
    griglia_->setMinimumSize(DaTwip(1000 + 3000 + 1000) + 24, DaTwip(450) * 6);

    auto* destra = new QVBoxLayout;
    destra->addWidget(unita_);
    destra->addWidget(copia_);
    destra->addWidget(attesa_);
    destra->addWidget(suggerimento_, 1);
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(griglia_);
    sinistra->addWidget(testo_);
    auto* interno2 = new QHBoxLayout(cornice2);
    interno2->addLayout(sinistra);
    interno2->addLayout(destra);
    suggerimento_->setFixedWidth(DaTwip(3000));

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("CommChiudi");
    ok->setDefault(true);
    auto* annulla = new QPushButton("Annulla", this);
    annulla->setObjectName("ComChiudi");
    annulla->setAutoDefault(false);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cornice1);
    pulsanti->addStretch();
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cornice2);
    layout->addLayout(pulsanti);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(esporta_, &QRadioButton::clicked, this, &Importa::CambiaDirezione);
    connect(importa_, &QRadioButton::clicked, this, &Importa::CambiaDirezione);
    connect(unita_, &QComboBox::activated, this, &Importa::CambiaUnita);
    connect(griglia_, &GrigliaElenco::RigaCambiata, this,
            [this] { testo_->setText(QString::fromStdString(griglia_->VoceCorrente().Nome)); });
    connect(griglia_, &GrigliaElenco::Apri, this, &Importa::CopiaCorrente);
    connect(copia_, &QPushButton::clicked, this, &Importa::CopiaCorrente);

    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
    CambiaDirezione();
}

std::filesystem::path Importa::Unita() const {
    return std::filesystem::path(unita_->currentData().toString().toStdString());
}

void Importa::ScegliUnita(const QString& cartella) {
    int i = unita_->findData(cartella);
    if (i < 0) {
        i = unita_->count() - 1;  // before "Altra cartella..."
        unita_->insertItem(i, cartella, cartella);
    }
    unita_->setCurrentIndex(i);
    ultimaUnita_ = i;
    RiempiElenco();
}

void Importa::CambiaUnita(int indice) {
    if (unita_->itemData(indice).isNull()) {
        const QString scelta = ScegliCartella(this, "Scegli la cartella", QDir::homePath());
        if (scelta.isEmpty()) {
            unita_->setCurrentIndex(ultimaUnita_);
            return;
        }
        ScegliUnita(scelta);
        return;
    }
    ultimaUnita_ = indice;
    RiempiElenco();
}

void Importa::CambiaDirezione() {
    const bool esporta = esporta_->isChecked();
    suggerimento_->setText(esporta ? "Se non avete la stampante,in questa finestra potete copiare il sistema in un "
                                     "dischetto, in modo da poterlo portare nella propria ricevitoria, per farlo "
                                     "stampare e giocarlo."
                                   : "Importa Sistema da dischetto.");
    copia_->setText(esporta ? "Esporta" : "Importa");
    copia_->setIcon(esporta ? IconaPulsante("Es", QColor(150, 100, 40)) : IconaPulsante("Im", QColor(150, 100, 40)));
    RiempiElenco();
}

void Importa::RiempiElenco() {
    griglia_->Riempi(ElencaPerCopia(p_, Unita(), esporta_->isChecked()));
}

void Importa::CopiaCorrente() {
    const VoceElenco voce = griglia_->VoceCorrente();
    if (voce.Nome.find_first_not_of(' ') == std::string::npos) return;
    attesa_->show();
    QApplication::processEvents();
    const EsitoFile esito = CopiaVoce(p_, Unita(), voce, esporta_->isChecked(), d_);
    attesa_->hide();
    MostraEsito(d_, esito);
}

void Importa::done(int risultato) {
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    QDialog::done(risultato);
}
