#include "gui/system/Cadenze.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/program/ProcedureSistema.h"
#include "core/program/Programma.h"
#include "core/system/EventiSistema.h"
#include "core/system/GruppiCabala.h"
#include "core/system/Pronostico.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaElenco.h"

namespace {

constexpr int SlotPosizione = 107;
constexpr int NumeroListe = 23;

// One list per family: its name, the first and last group, and whether the
// family name itself heads the list.
struct Famiglia {
    const char* Nome;
    int Da;
    int A;
    bool Intestazione;
};

// The lists as the window has always offered them; a few reach past the
// catalogue, and those items put nothing in play.
constexpr Famiglia Famiglie[NumeroListe] = {
    {"Cadenze", 0, 9, true},
    {"CifraImpura", 1, 9, true},
    {"CifraPura", 1, 9, true},
    {"Cinquine di numeri dispari", 1, 9, true},
    {"Cinquine di numeri pari", 1, 9, true},
    {"Cinquine pentagonali", 1, 18, true},
    {"Controfigure", 1, 10, true},
    {"Decine cabalistiche", 1, 9, true},
    {"Decine naturali", 1, 9, true},
    {"Figure", 1, 9, true},
    {"Gemelli", 1, 8, true},
    {"Ottine Radicali", 1, 28, false},
    {"Quartine bicifriche", 1, 28, false},
    {"Quartine di cifra composta", 1, 28, false},
    {"Quartine di cifra zerata", 1, 28, false},
    {"Quartine Simmetriche", 1, 22, true},
    {"Radicali", 1, 8, true},
    {"Sestine bicifriche", 1, 28, true},
    {"Sestine Esagonali", 1, 15, true},
    {"Sestine di Renard", 7, 28, false},
    {"Terzine Simmetriche", 1, 30, true},
    {"Tricifriche", 1, 6, true},
    {"Vertibili", 1, 28, true},
};

}  // namespace

QStringList Cadenze::Voci(int lista) {
    QStringList voci;
    if (lista < 0 || lista >= NumeroListe) return voci;
    const Famiglia& f = Famiglie[lista];
    if (f.Intestazione) voci << f.Nome;
    for (int k = f.Da; k <= f.A; ++k) voci << QString("%1 %2").arg(f.Nome).arg(k);
    return voci;
}

Cadenze::Cadenze(Programma& p, std::function<void()> pronosticoCambiato, QWidget* parent)
    : QWidget(parent), p_(p), pronosticoCambiato_(std::move(pronosticoCambiato)) {
    setObjectName("Cadenze");
    setWindowTitle("Cadenze:");
    auto* cornice = new QGroupBox(this);
    cornice->setObjectName("Frame4");
    auto* griglia = new QGridLayout(cornice);
    for (int i = 0; i < NumeroListe; ++i) {
        auto* lista = new QComboBox(cornice);
        lista->setObjectName(QString("Combo1_%1").arg(i));
        lista->addItems(Voci(i));
        lista->setCurrentIndex(0);
        lista->setMinimumContentsLength(22);
        lista->setMaxVisibleItems(20);
        griglia->addWidget(lista, i / 3, i % 3);
        connect(lista, &QComboBox::activated, this, [this, lista](int indice) { Applica(lista->itemText(indice)); });
    }
    auto* chiudi = new QPushButton("Chiudi", this);
    chiudi->setObjectName("Command1");
    chiudi->setShortcut(Qt::Key_Escape);
    connect(chiudi, &QPushButton::clicked, this, [this] { ChiudiFinestra(this); });
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(chiudi);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cornice);
    layout->addLayout(pulsanti);
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
    inPreparazione_ = false;
}

void Cadenze::Applica(const QString& voce) {
    if (inPreparazione_) return;
    // A name the catalogue lacks (a family heading) gives no numbers.
    std::string numeri;
    TrovaNumeriCabala(voce.toStdString(), numeri);
    const std::vector<int> gruppo = NumeriDaSlot(numeri);
    // Only a forecast that changed drops the result of the old one.
    if (GruppoInGioco(p_.Sistema, gruppo)) PronosticoRiscritto(p_);
    // The grid is recoloured from the states, the group empty or not.
    if (pronosticoCambiato_) pronosticoCambiato_();
}

void Cadenze::closeEvent(QCloseEvent* evento) {
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    QWidget::closeEvent(evento);
}
