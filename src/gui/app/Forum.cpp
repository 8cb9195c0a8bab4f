/*
 * Builds the about box by hand, with positions in twips turned into pixels, and lays out the
 * waiting panel beneath the visible part from the start. ComeAttesa then only has to reveal that
 * panel and make the box taller. Whether the box may close depends on ParametroComune in the
 * shared program state, not on which of the two forms is showing.
 */
#include "gui/app/Forum.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/Produttore.h"
#include "core/program/Programma.h"
#include "gui/app/Dialoghi.h"
#include "gui/app/Disegni.h"
#include "gui/app/EtichettaCliccabile.h"
#include "gui/app/Geometria.h"

namespace {
// This class only compares ParametroComune with it; whoever sets the value must change it again
// before the box can close.
constexpr int32_t ParametroAttesa = 12345;
// At 15 twips to the pixel (3180 give the 212 of AltezzaCliente) this is 382 pixels.
constexpr int Larghezza = DaTwip(5730);
}  // namespace

Forum::Forum(Programma& programma, QWidget* proprietario)
    : QDialog(proprietario), p_(programma), ok_(new QPushButton("OK", this)), attesa_(new QGroupBox("Attendi:", this)) {
    setObjectName("Forum");
    // CustomizeWindowHint drops the default title bar buttons, so only the title and the close
    // button asked for here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle("Informazioni su  QUV-Quintastella");
    const IndirizziProduttore indirizzi = LeggiIndirizzi(p_.Cartella);
    const QString sito = QString::fromStdString(indirizzi.Sito);

    auto* icona = new QLabel(this);
    icona->setObjectName("picIcon");
    icona->setPixmap(ImmagineProgramma(DaTwip(540)));
    icona->setGeometry(DaTwip(240), DaTwip(240), DaTwip(540), DaTwip(540));

    const int left = DaTwip(1050);
    // Leaves 240 twips free on the right: 5730 - 1050 - 240 = 4440 twips, or 296 pixels.
    const int largo = Larghezza - left - DaTwip(240);
    auto* titolo = new QLabel("QUV-Quintastella", this);
    titolo->setObjectName("lblTitle");
    QFont ft = titolo->font();
    ft.setPointSizeF(ft.pointSizeF() * 1.5);
    ft.setBold(true);
    titolo->setFont(ft);
    titolo->setGeometry(left, DaTwip(200), largo, DaTwip(480));

    auto* versione = new QLabel("Versione " + QString::fromStdString(TestoVersione()), this);
    versione->setObjectName("lblVersion");
    versione->setGeometry(left, DaTwip(780), largo, DaTwip(300));

    auto* descrizione = new EtichettaCliccabile(
        sito.isEmpty() ? QStringLiteral("Programma per il gioco al Quintastella.")
                       : "Programma per il gioco al Quintastella: " + sito, this);
    descrizione->setObjectName("lblDescription");
    descrizione->setWordWrap(true);
    descrizione->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    descrizione->setGeometry(left, DaTwip(1125), largo, DaTwip(1170));
    if (!sito.isEmpty()) descrizione->setCursor(Qt::PointingHandCursor);
    // The address is captured by value, since `sito` ends with the constructor and the click comes
    // later.
    connect(descrizione, &EtichettaCliccabile::Cliccata, this, [this, sito] { ApriDocumento(this, sito); });

    auto* avvertenza = new QLabel(this);
    avvertenza->setObjectName("lblDisclaimer");
    if (!indirizzi.Posta.empty()) avvertenza->setText("Posta: " + QString::fromStdString(indirizzi.Posta));
    avvertenza->setWordWrap(true);
    avvertenza->setGeometry(DaTwip(255), DaTwip(2500), DaTwip(3870), DaTwip(600));

    ok_->setObjectName("cmdOK");
    ok_->setDefault(true);
    ok_->setGeometry(DaTwip(4245), DaTwip(2625), DaTwip(1260), DaTwip(375));
    connect(ok_, &QPushButton::clicked, this, &QDialog::close);

    attesa_->setObjectName("ComAttesa");
    auto* animazione = new QProgressBar(attesa_);
    animazione->setRange(0, 0);  // the busy animation
    animazione->setTextVisible(false);
    auto* colonna = new QVBoxLayout(attesa_);
    colonna->addWidget(animazione);
    // The panel starts at 216 pixels, past the 212 of the about box, and is 376 - 216 - 12 = 148
    // high, which leaves 12 free at the bottom.
    attesa_->setGeometry(DaTwip(240), DaTwip(3240), Larghezza - DaTwip(480), AltezzaAttesa - DaTwip(3240) - 12);
    // Below the about box's own height: shown only by the waiting notice.
    attesa_->hide();
    setFixedSize(Larghezza, AltezzaCliente);
}

// Nothing here turns the notice back into the about box.
void Forum::ComeAttesa() {
    ok_->hide();
    attesa_->show();
    // Both limits are fixed anew: a plain resize would be held to the height the constructor
    // fixed.
    setFixedSize(Larghezza, AltezzaAttesa);
}

void Forum::closeEvent(QCloseEvent* evento) {
    if (p_.ParametroComune == ParametroAttesa) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}
