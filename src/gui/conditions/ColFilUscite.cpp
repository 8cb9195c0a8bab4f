#include "gui/conditions/ColFilUscite.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/app/Programma.h"
#include "core/archive/FileArchivio.h"
#include "core/conditions/CelleConteggio.h"
#include "core/conditions/ImportaColonneFiltro.h"
#include "core/conditions/ProtocolloEditor.h"
#include "gui/app/Geometria.h"
#include "gui/conditions/SceltaDaA.h"
#include "gui/system/GrigliaFissa.h"

namespace {
// The list and import windows of the filter columns share one position.
constexpr int SlotStrumentiElenco = 13;
const QColor Presenza(0, 255, 255), Recupero(255, 0, 0), Rosa(255, 192, 192), Pesca(255, 224, 192);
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
    auto* da = new QComboBox(intervallo);
    da->setObjectName("TextColUsc_0");
    auto* a = new QComboBox(intervallo);
    a->setObjectName("TextColUsc_1");
    for (QComboBox* c : {da, a}) {
        c->setMaxVisibleItems(20);
        c->setMinimumWidth(DaTwip(1100));
    }
    intervallo_ = new SceltaDaA(da, a, false, this);
    auto* li = new QHBoxLayout(intervallo);
    auto* lda = new QLabel("Da:", intervallo);
    lda->setObjectName("Label1_0");
    auto* la = new QLabel("A:", intervallo);
    la->setObjectName("Label1_1");
    li->addWidget(lda);
    li->addWidget(da, 1);
    li->addSpacing(8);
    li->addWidget(la);
    li->addWidget(a, 1);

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

    griglia_ = new QTableWidget(2, 7, this);
    griglia_->setObjectName("MSFColFilRis");
    PreparaGrigliaFissa(griglia_, 0, DaTwip(420));
    griglia_->setColumnWidth(0, DaTwip(1200));
    for (int c = 1; c <= 6; ++c) griglia_->setColumnWidth(c, DaTwip(700));
    griglia_->setMouseTracking(true);
    griglia_->viewport()->setMouseTracking(true);
    griglia_->setTabKeyNavigation(false);
    for (int r = 0; r < 2; ++r) {
        CellaCentrata(griglia_, r, 0, r == 0 ? "Punti" : "Consecutivi")->setBackground(r == 0 ? Rosa : Pesca);
        for (int v = 0; v <= 5; ++v) CellaCentrata(griglia_, r, v + 1, QString(" %1").arg(v));
    }
    griglia_->setFixedSize(DaTwip(1200 + 6 * 700) + 2 * griglia_->frameWidth(),
                           2 * DaTwip(420) + 2 * griglia_->frameWidth());
    griglia_->installEventFilter(this);
    griglia_->viewport()->installEventFilter(this);
    griglia_->setCurrentCell(0, 1);

    QStringList voci;
    for (const std::string& v : VociLivelloEditori()) voci << QString::fromStdString(v);
    auto* livelli = new QGridLayout;
    livelli->setSpacing(0);
    livelli->setContentsMargins(DaTwip(1200) + griglia_->frameWidth(), 0, 0, 0);
    for (int lato = 0; lato < 2; ++lato)
        for (int v = 0; v <= 5; ++v) {
            auto* c = new QComboBox(this);
            c->setObjectName(QString(lato == 0 ? "CombRec_%1" : "CombRec2_%1").arg(v));
            c->addItems(voci);
            c->setFixedWidth(DaTwip(700));
            c->setFocusPolicy(Qt::ClickFocus);
            c->setStyleSheet(QString("QComboBox { background-color: %1; }").arg((lato == 0 ? Rosa : Pesca).name()));
            livelli->addWidget(c, lato, v);
            combRec_[static_cast<size_t>(lato)][static_cast<size_t>(v)] = c;
            connect(c, &QComboBox::activated, this, [this, lato, v](int indice) {
                const size_t vv = static_cast<size_t>(v), lv = static_cast<size_t>(lato);
                int32_t livello = stati_.Livelli[lv][vv];
                ScegliLivelloConteggio(stati_.Stati(lato)[vv], livello, indice);
                stati_.Livelli[lv][vv] = static_cast<uint8_t>(livello);
                griglia_->setCurrentCell(lato, v + 1);
                Colora();
            });
        }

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
    tutto->addWidget(griglia_);
    tutto->addLayout(livelli);
    tutto->addSpacing(6);
    tutto->addLayout(pulsanti);
    tutto->setSizeConstraint(QLayout::SetFixedSize);

    PreparaIntervallo();
    Colora();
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

// ------------------------------------------------------------ the presence grid

void ColFilUscite::Gesto(int lato, int valore, int azione) {
    if (lato < 0 || lato > 1 || valore < 0 || valore > 5) return;
    const size_t v = static_cast<size_t>(valore), l = static_cast<size_t>(lato);
    uint8_t& stato = stati_.Stati(lato)[v];
    int32_t livello = stati_.Livelli[l][v];
    ApplicaAzioneConteggio(stato, livello, static_cast<AzioneConteggio>(azione));
    // A value that stops being a recovery loses its level at once.
    stati_.Livelli[l][v] = stato == ValoreRecupero ? static_cast<uint8_t>(livello) : 0;
    ImpostaCombo(lato, valore);
    Colora();
}

void ColFilUscite::Colora() {
    for (int lato = 0; lato < 2; ++lato)
        for (int v = 0; v <= 5; ++v) {
            const uint8_t s = stati_.Stati(lato)[static_cast<size_t>(v)];
            QTableWidgetItem* it = griglia_->item(lato, v + 1);
            if (s == ValorePresenza)
                it->setBackground(Presenza);
            else if (s == ValoreRecupero)
                it->setBackground(Recupero);
            else
                it->setBackground(QBrush());
        }
}

void ColFilUscite::ImpostaCombo(int lato, int valore) {
    QComboBox* c = combRec_[static_cast<size_t>(lato)][static_cast<size_t>(valore)];
    const QSignalBlocker b(c);
    const int l = stati_.Livelli[static_cast<size_t>(lato)][static_cast<size_t>(valore)];
    c->setCurrentIndex(stati_.Stati(lato)[static_cast<size_t>(valore)] == ValoreRecupero && l <= NumLivelli ? l : 0);
}

bool ColFilUscite::eventFilter(QObject* o, QEvent* e) {
    if (!griglia_) return QDialog::eventFilter(o, e);
    if (o == griglia_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        const auto a = AzioneDiTasto(t.isEmpty() ? 0 : t.at(0).unicode(), k->key() == Qt::Key_Backspace);
        if (!a && t.isEmpty()) return false;  // the arrows move the cursor
        const int riga = griglia_->currentRow(), colonna = griglia_->currentColumn();
        if (a && colonna >= 1) Gesto(riga, colonna - 1, static_cast<int>(*a));
        // Every key moves on one column, on column 0 too.
        if (colonna < 6) griglia_->setCurrentCell(riga, colonna + 1);
        return true;
    }
    if (o != griglia_->viewport()) return QDialog::eventFilter(o, e);
    auto* m = static_cast<QMouseEvent*>(e);
    switch (e->type()) {
    case QEvent::MouseMove: {
        const QModelIndex i = griglia_->indexAt(m->position().toPoint());
        if (!i.isValid()) return true;
        griglia_->setCurrentCell(i.row(), i.column());
        const Qt::MouseButtons b = m->buttons();
        if (b != Qt::LeftButton && b != Qt::RightButton) {
            dipinto_ = false;
            return true;
        }
        const int cella = i.row() * 7 + i.column();
        if (i.column() == 0 || cella == ultimaTrascinata_) return true;
        ultimaTrascinata_ = cella;
        const size_t v = static_cast<size_t>(i.column() - 1), l = static_cast<size_t>(i.row());
        int32_t livello = stati_.Livelli[l][v];
        if (TrascinaConteggio(stati_.Stati(i.row())[v], livello, b == Qt::LeftButton)) {
            stati_.Livelli[l][v] = 0;
            dipinto_ = true;
            ImpostaCombo(i.row(), static_cast<int>(v));
            Colora();
        }
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const QModelIndex i = griglia_->indexAt(m->position().toPoint());
        if (i.isValid()) griglia_->setCurrentCell(i.row(), i.column());
        griglia_->setFocus();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const QModelIndex i = griglia_->indexAt(m->position().toPoint());
        // The click that ends a painting drag toggles nothing.
        if (i.isValid() && i.column() >= 1 && !dipinto_ && m->button() == Qt::LeftButton)
            Gesto(i.row(), i.column() - 1, static_cast<int>(AzioneConteggio::Commuta));
        dipinto_ = false;
        return true;
    }
    default: return QDialog::eventFilter(o, e);
    }
}
