#include "gui/system/GestioneSistemi.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/program/ProcedureFileSistema.h"
#include "core/program/ProcedureSistema.h"
#include "core/program/Programma.h"
#include "core/program/PosizioniFinestre.h"
#include "core/program/ProcedureStatoProgramma.h"
#include "core/program/ProcedureProgramma.h"
#include "core/system/ElencoSistemi.h"
#include "core/system/EventiSistema.h"
#include "core/system/FileSistema.h"
#include "gui/app/Geometria.h"
#include "gui/app/Dialoghi.h"
#include "gui/app/GrigliaElenco.h"

namespace {
constexpr int SlotPosizione = 95;
// The readers' forms on the whole state, out of those on its parts.
using LettoreProgramma = EsitoFile (*)(Programma&, const std::string&, uint8_t, const Avanzamento&);
}  // namespace

GestioneSistemi::GestioneSistemi(Programma& p, Domande& d, bool versionePrecedente,
                                 std::function<void()> sistemaCambiato, QWidget* parent)
    : QDialog(parent),
      Leggi(static_cast<LettoreProgramma>(LeggiSistema)),
      LeggiPrecedente(static_cast<LettoreProgramma>(LeggiSistemaVersionePrecedente)),
      p_(p),
      d_(d),
      sistemaCambiato_(std::move(sistemaCambiato)),
      versionePrecedente_(versionePrecedente),
      griglia_(new GrigliaElenco({1200, 1800, 1000}, {Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft}, this)) {
    setObjectName("GestioneSistemi");
    setWindowTitle("Gestione sistemi:");

    cornice2_ = new QGroupBox("Apertura sistemi:", this);
    cornice2_->setObjectName("Frame2");
    testo_ = new QLineEdit(this);
    PreparaTestoNome(testo_);
    griglia_->setMinimumSize(DaTwip(1200 + 1800 + 1000) + 24, DaTwip(450) * 8);
    auto* interno2 = new QVBoxLayout(cornice2_);
    interno2->addWidget(griglia_);
    interno2->addWidget(testo_);

    auto* cornice1 = new QGroupBox(this);
    cornice1->setObjectName("Frame1");
    apri_ = PulsanteApri(this);
    elimina_ = PulsanteElimina(this, " Elimina sistema evidenziato ");
    chiudi_ = new QPushButton("Chiudi", this);
    chiudi_->setObjectName("CommApriEsci");
    chiudi_->setAutoDefault(false);
    annullaCaricamento_ = new QPushButton("Annulla", this);
    annullaCaricamento_->setObjectName("CommAnnCaric");
    annullaCaricamento_->setAutoDefault(false);
    avanzamento_ = new QProgressBar(this);
    avanzamento_->setObjectName("PictCalcolo");
    avanzamento_->setTextVisible(false);
    avanzamento_->setStyleSheet("QProgressBar { background: #008080; border: none; }"
                                "QProgressBar::chunk { background: #00ffff; }");
    auto* interno1 = new QVBoxLayout(cornice1);
    interno1->addWidget(apri_);
    interno1->addWidget(elimina_);
    interno1->addWidget(avanzamento_);
    interno1->addWidget(annullaCaricamento_);
    interno1->addStretch();
    interno1->addWidget(chiudi_);

    chiudiAllApertura_ = new QCheckBox("Chiudi all'apertura del sistema:", this);
    chiudiAllApertura_->setObjectName("CheckAprChiudi");
    rielabora_ = new QCheckBox("Rielabora Sistema:", this);
    rielabora_->setObjectName("CheckRical");
    rielabora_->setToolTip(" Nella rielaborazione non è possibile modificare il pronostico! ");

    cornice3_ = new QGroupBox(this);
    cornice3_->setObjectName("Frame3");
    const char* testiOpzioni[3] = {"Rielabora il sistema colonnare senza inserire le condizioni.",
                                   "Rielabora il sistema colonnare con le proprie condizioni.",
                                   "Rielabora il sistema colonnare con le condizioni di un altro sistema."};
    auto* interno3 = new QVBoxLayout(cornice3_);
    for (int i = 0; i < 3; ++i) {
        opzioni_[i] = new QRadioButton(testiOpzioni[i], cornice3_);
        opzioni_[i]->setObjectName(QString("OptRielaborazione_%1").arg(i));
        interno3->addWidget(opzioni_[i]);
        connect(opzioni_[i], &QRadioButton::clicked, this, [this, i] { etichetta_->setVisible(i == 2); });
    }
    opzioni_[0]->setChecked(true);
    etichetta_ = new QLabel(" Apri prima il file colonnare!", cornice3_);
    etichetta_->setObjectName("Label1");
    etichetta_->setWordWrap(true);
    etichetta_->setAutoFillBackground(true);
    etichetta_->setStyleSheet("QLabel { color: #ff0000; background: #ffffc0; }");
    etichetta_->hide();
    interno3->addWidget(etichetta_);
    interno3->addStretch();
    cornice3_->hide();

    auto* sinistra = new QVBoxLayout;
    auto* riga = new QHBoxLayout;
    riga->addWidget(cornice2_);
    riga->addWidget(cornice1);
    sinistra->addLayout(riga);
    sinistra->addWidget(chiudiAllApertura_);
    sinistra->addWidget(rielabora_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(sinistra);
    layout->addWidget(cornice3_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    chiudiAllApertura_->setChecked(ChiudiAllAperturaIniziale(p_.Impostazioni));
    connect(chiudiAllApertura_, &QCheckBox::toggled, this,
            [this](bool si) { ChiudiAllAperturaScelto(p_.Impostazioni, si); });
    connect(rielabora_, &QCheckBox::toggled, this, &GestioneSistemi::AggiornaRielaborazione);
    connect(griglia_, &GrigliaElenco::RigaCambiata, this, &GestioneSistemi::RigaCambiata);
    connect(griglia_, &GrigliaElenco::Apri, this, &GestioneSistemi::ApriCorrente);
    connect(griglia_, &GrigliaElenco::Elimina, this, &GestioneSistemi::EliminaCorrente);
    connect(apri_, &QPushButton::clicked, this, &GestioneSistemi::ApriCorrente);
    connect(elimina_, &QPushButton::clicked, this, &GestioneSistemi::EliminaCorrente);
    connect(chiudi_, &QPushButton::clicked, this, &QDialog::reject);
    connect(annullaCaricamento_, &QPushButton::clicked, this, [this] { CaricamentoAnnullato(p_.Sistema); });
    // A double click leaves its mark for the forecast grid before opening.
    connect(griglia_, &GrigliaElenco::DoppioClic, this, [this] { PassaParametro(p_, DoppioClicElenco); });

    CaricamentoAnnullato(p_.Sistema);
    MostraCaricamento(false);
    griglia_->Riempi(ElencaSistemi(p_), true);
    RigaCambiata();
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
    griglia_->setFocus();
}

void GestioneSistemi::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    PortaCursoreSu(apri_);
}

void GestioneSistemi::RigaCambiata() {
    const VoceElenco voce = griglia_->VoceCorrente();
    rielabora_->setEnabled(voce.Colonne > 0);
    testo_->setText(QString::fromStdString(voce.Nome));
}

void GestioneSistemi::AggiornaRielaborazione() { cornice3_->setVisible(rielabora_->isChecked()); }

void GestioneSistemi::MostraCaricamento(bool inCorso) {
    caricamento_ = inCorso;
    apri_->setVisible(!inCorso);
    chiudiAllApertura_->setVisible(!inCorso);
    annullaCaricamento_->setVisible(inCorso);
    avanzamento_->setVisible(inCorso);
    cornice2_->setEnabled(!inCorso);
    chiudi_->setEnabled(!inCorso);
    elimina_->setEnabled(!inCorso);
    if (inCorso) {
        avanzamento_->setRange(0, 1000);
        avanzamento_->setValue(0);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
    }
}

void GestioneSistemi::ApriCorrente() {
    if (caricamento_) return;
    const VoceElenco voce = griglia_->VoceCorrente();
    if (voce.Nome.empty()) return;  // the empty row of an empty folder opens nothing
    if (voce.Nome == "archivio") {
        // The archive copy is a column system fit only for re-working.
        if (!ConfermaAperturaArchivio(d_)) return;
        rielabora_->setChecked(true);
    }
    int opzione = 0;
    for (int i = 0; i < 3; ++i)
        if (opzioni_[i]->isChecked()) opzione = i;

    MostraCaricamento(true);
    const Avanzamento avanza = [this](int64_t fatto, int64_t totale) {
        if (totale > 0) avanzamento_->setValue(static_cast<int>(std::min<int64_t>(1000, fatto * 1000 / totale)));
        QApplication::processEvents();
        return p_.Sistema.ProseguiCaricamento;
    };
    auto conAvanzamento = [&](const Lettore& lettore) -> LettoreSistema {
        return [&, lettore](Programma& q, const std::string& nome, uint8_t modo) { return lettore(q, nome, modo, avanza); };
    };
    const EsitoFile esito =
        ApriSistemaElencato(p_, voce.Nome, voce.Colonne, rielabora_->isChecked(), static_cast<OpzioneRielaborazione>(opzione),
                            versionePrecedente_, stato_, conAvanzamento(Leggi), conAvanzamento(LeggiPrecedente));
    aperto_ = aperto_ || esito.Riuscito;
    MostraCaricamento(false);
    MostraEsito(d_, esito);
    if (sistemaCambiato_) sistemaCambiato_();

    if (stato_.AttesaCondizioni) {
        etichetta_->setText("Adesso apri le condizioni che vuoi associare al file colonnare");
        etichetta_->setStyleSheet("QLabel { color: #ffffc0; background: #ff0000; }");
        etichetta_->show();
    } else if (p_.Impostazioni.PosizioniFinestre[SlotChiudiAllApertura] == 1) {
        accept();
    }
}

void GestioneSistemi::EliminaCorrente() {
    if (caricamento_) return;
    if (EliminaSistema(p_, d_, griglia_->VoceCorrente().Nome)) {
        SuonaCestino(this);
        griglia_->TogliRigaCorrente();
    }
}

void GestioneSistemi::done(int risultato) {
    if (caricamento_) return;  // the load ends first ("Annulla" stops it)
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    PortaCursoreSviluppa(parentWidget());
    QDialog::done(risultato);
}
