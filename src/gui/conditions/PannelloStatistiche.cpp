/*
 * Shows archive figures for a range of values in a sortable grid and exports them as a workbook,
 * text file or printed report. The data stays in value order in righe_, while ordine_ says which
 * row stands at each place, so sorting only permutes indices. Calcola and MostraDistribuzione fill
 * their columns of righe_, put the order back and call Ridisegna, which rebuilds the model's
 * cells. The exports read the model, so they carry the order on screen. When the description has
 * delay labels, a separate block with the newest draw is built once and refreshed by a successful
 * Calcola.
 */
#include "gui/conditions/PannelloStatistiche.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

#include "core/program/Programma.h"
#include "core/program/ProcedureProgramma.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/ModelloStatistiche.h"
#include "gui/statistics/UscitaGrigliaQt.h"

namespace {

const QColor Pesca(255, 224, 192), Arancio(255, 128, 0), Rosso(255, 0, 0);
constexpr int Larghezze[NumColonneStatistica] = {1000, 400, 550, 840, 650, 650, 500, 550};

}  // namespace

// The description is kept by reference, so it must outlive the panel. Rows and order are sized
// before the closing Ridisegna, which walks both.
PannelloStatistiche::PannelloStatistiche(FinestraPrincipale& finestra, const DescrizioneStatistica& d, QWidget* parent)
    : QGroupBox("Statistiche sulle colonne in archivio:", parent), f_(finestra), p_(finestra.Stato()), d_(d) {
    setObjectName("Frame1");
    const int valori = d_.Massimo - d_.Minimo + 1;
    modello_ = new ModelloStatistiche(this);
    const auto titoli = IntestazioniStatistica(d_);
    modello_->ImpostaIntestazioniTesti(std::vector<std::string>(titoli.begin(), titoli.end()));
    griglia_ = GrigliaStatisticheCondizione(this, modello_, std::vector<int>(std::begin(Larghezze), std::end(Larghezze)),
                                            d_.AltezzaRiga);
    for (int c = 0; c < NumColonneStatistica; ++c) griglia_->setColumnWidth(c, DaTwip(Larghezze[c]) + 6);
    // A value v lives at index v - Minimo, so with Minimo 3 the value 5 is row 2. Calcola relies
    // on the same order for the rows it receives.
    righe_.resize(static_cast<size_t>(valori));
    for (int v = d_.Minimo; v <= d_.Massimo; ++v)
        righe_[static_cast<size_t>(v - d_.Minimo)].Testi[ColValore] = QString::number(v) + (d_.ValoreConUguale ? " =" : "");
    ordine_.resize(righe_.size());
    std::iota(ordine_.begin(), ordine_.end(), 0);
    // A click on a heading sorts by that column.
    connect(griglia_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { Ordina(c); });
    int larghezza = 0;
    for (int c = 0; c < NumColonneStatistica; ++c) larghezza += griglia_->columnWidth(c);
    griglia_->setMinimumWidth(larghezza + griglia_->verticalScrollBar()->sizeHint().width() + 4);
    griglia_->setMinimumHeight(200);
    auto* l = new QVBoxLayout(this);
    l->addWidget(griglia_);
    // Built under the panel's parent, not the panel, so the editor can lay it out elsewhere;
    // without labels ultima_ and attesa_ stay null and the other methods test for that.
    if (d_.EtichetteUltima) CreaUltima(parent);

    comandi_ = new QGroupBox("Per Statistiche:", parent);
    comandi_->setObjectName("Frame4");
    auto* lc = new QHBoxLayout(comandi_);
    struct Voce {
        int Indice;
        const char* Testo;
        const char* Suggerimento;
    };
    // The list's order is the order on screen, while Indice picks the slot in pulsanti_ and the
    // object name: the search button comes first but is pulsanti_[4].
    const Voce voci[] = {{4, "Ricerca", "  Impostazione di ricerca dell'archivio  "},
                         {0, "Excel", "Exporta in Excel"},
                         {2, "TXT", " Salva in TXT "},
                         {3, "Stampa", "Anteprima di Stampa"},
                         {1, "Pronostico", "  Esporta in Pronostico  "}};
    for (const Voce& v : voci) {
        auto* b = new QPushButton(v.Testo, comandi_);
        b->setObjectName(QString("ComandiF_%1").arg(v.Indice));
        b->setToolTip(v.Suggerimento);
        b->setAutoDefault(false);
        b->setFixedSize(LarghezzaPulsantePerTesto(b, DaTwip(615) + 10), DaTwip(615) - 10);
        pulsanti_[static_cast<size_t>(v.Indice)] = b;
        lc->addWidget(b);
    }
    pulsanti_[4]->setEnabled(false);
    pulsanti_[1]->hide();
    connect(pulsanti_[1], &QPushButton::clicked, this, [this] {
        if (esporta_) esporta_();
    });
    // DopoRicerca runs after ricerca_ has returned, so a recomputation started there finds
    // whatever the search changed.
    connect(pulsanti_[4], &QPushButton::clicked, this, [this] {
        if (!ricerca_) return;
        ricerca_();
        if (DopoRicerca) DopoRicerca();
    });
    connect(pulsanti_[2], &QPushButton::clicked, this,
            [this] { SalvaGrigliaTesto(p_, f_.Messaggi(), window(), TestoStatisticheValori(), Testi()); });
    connect(pulsanti_[3], &QPushButton::clicked, this,
            [this] { StampaGriglia(p_, f_.Messaggi(), window(), StampaStatisticheValori(), Testi()); });
    connect(pulsanti_[0], &QPushButton::clicked, this, [this] {
        EsportaGrigliaExcel(p_, f_.Messaggi(), window(), FoglioStatisticheValori(), Testi(), SeparatoreStatistiche);
    });
    Ridisegna();
}

// Passing an empty function hides the button again.
void PannelloStatistiche::ImpostaEsportaPronostico(std::function<void()> esporta) {
    esporta_ = std::move(esporta);
    pulsanti_[1]->setVisible(static_cast<bool>(esporta_));
}

void PannelloStatistiche::ImpostaRicerca(std::function<void()> ricerca) {
    ricerca_ = std::move(ricerca);
    pulsanti_[4]->setEnabled(static_cast<bool>(ricerca_));
}

void PannelloStatistiche::RipristinaOrdine() { std::iota(ordine_.begin(), ordine_.end(), 0); }

// Fills the columns from ColUsciti on and the cycle class, then shows the rows in value order. The
// newest draw's block is refreshed only when the archive was read; otherwise it keeps its texts.
void PannelloStatistiche::Calcola(int genere) {
    if (attesa_) {
        attesa_->setVisible(true);
        // The calculation blocks the event loop, so repaint draws the notice now; a plain update
        // would wait until the work was over.
        attesa_->repaint();
    }
    // An archive that can't be read shows the figures of an empty one, never
    // those of the kind or the archive shown before.
    auto righe = CalcolaStatisticheValori(p_, d_, genere);
    if (attesa_) attesa_->setVisible(false);
    if (righe) MostraUltima();
    else righe = StatisticheValoriDi(d_, {}, 0, genere);
    RipristinaOrdine();
    for (size_t i = 0; i < righe->size() && i < righe_.size(); ++i) {
        Riga& r = righe_[i];
        // Columns before ColUsciti aren't written here and keep their texts.
        for (int c = ColUsciti; c < NumColonneStatistica; ++c)
            r.Testi[static_cast<size_t>(c)] = QString::fromStdString((*righe)[i].Testi[static_cast<size_t>(c)]);
        r.Classe = (*righe)[i].ClasseCiclo;
    }
    Ridisegna();
}

void PannelloStatistiche::MostraDistribuzione(int genere) {
    RipristinaOrdine();
    for (int v = d_.Minimo; v <= d_.Massimo; ++v)
        righe_[static_cast<size_t>(v - d_.Minimo)].Testi[ColDistribuzione] =
            QString::fromStdString(TestoDistribuzione(d_, p_.Statistiche, genere, v));
    Ridisegna();
}

// Each valid call turns the direction, whichever the column: from 0 the first sort is 4,
// descending, the second 3, ascending, the third 4 again.
void PannelloStatistiche::Ordina(int colonna) {
    if (colonna < 0 || colonna >= NumColonneStatistica) return;
    verso_ = verso_ == 4 ? 3 : 4;
    const bool discendente = verso_ == 4;
    // Cells compare as the numbers ValoreTesto reads from them, not as strings. The sort starts
    // from the order on screen and is stable, so rows with equal numbers keep the places the
    // previous sort gave them.
    std::stable_sort(ordine_.begin(), ordine_.end(), [&](int a, int b) {
        const double x = ValoreTesto(righe_[static_cast<size_t>(a)].Testi[static_cast<size_t>(colonna)]);
        const double y = ValoreTesto(righe_[static_cast<size_t>(b)].Testi[static_cast<size_t>(colonna)]);
        return discendente ? x > y : x < y;
    });
    Ridisegna();
}

// Must follow each change to righe_ or ordine_, since the model is handed copies of the texts and
// doesn't look here.
void PannelloStatistiche::Ridisegna() {
    std::vector<std::vector<ModelloStatistiche::Cella>> celle;
    celle.reserve(ordine_.size());
    for (int i : ordine_) {
        const Riga& r = righe_[static_cast<size_t>(i)];
        std::vector<ModelloStatistiche::Cella> riga(NumColonneStatistica);
        for (int c = 0; c < NumColonneStatistica; ++c) riga[static_cast<size_t>(c)].Testo = r.Testi[static_cast<size_t>(c)];
        riga[ColDistribuzione].Sfondo = Pesca;
        // Class 2 is red and 1 orange, both bold; 0 stays plain black.
        riga[ColCiclo].Colore = r.Classe == 2 ? Rosso : r.Classe == 1 ? Arancio : QColor(Qt::black);
        riga[ColCiclo].Grassetto = r.Classe > 0;
        celle.push_back(std::move(riga));
    }
    modello_->ImpostaCelle(std::move(celle));
}

QString PannelloStatistiche::Testo(int riga, int colonna) const {
    if (riga == 0) return modello_->headerData(colonna, Qt::Horizontal, Qt::DisplayRole).toString();
    return modello_->Testo(riga - 1, colonna);
}

std::vector<std::vector<std::string>> PannelloStatistiche::Testi() const { return modello_->Testi(); }

void PannelloStatistiche::CreaUltima(QWidget* parent) {
    ultima_ = new QWidget(parent);
    ultima_->setObjectName("BloccoUltima");
    auto* l = new QVBoxLayout(ultima_);
    l->setContentsMargins(0, 0, 0, 0);
    frame2_ = new QGroupBox("Ultima Colonna di Ricerca ", ultima_);
    frame2_->setObjectName("Frame2");
    auto* l2 = new QVBoxLayout(frame2_);
    label1_ = new QLabel(frame2_);
    label1_->setObjectName("Label1");
    QFont grande = label1_->font();
    grande.setPointSize(11);
    grande.setBold(true);
    label1_->setFont(grande);
    label1_->setAlignment(Qt::AlignCenter);
    l2->addWidget(label1_);
    l->addWidget(frame2_);
    auto* frame5 = new QGroupBox("Ritardo Ambo:", ultima_);
    frame5->setObjectName("Frame5");
    auto* l5 = new QGridLayout(frame5);
    l5->setVerticalSpacing(1);
    // Called with an empty argument just to learn how many labels the block needs; the texts
    // arrive in MostraUltima.
    const size_t quante = d_.EtichetteUltima({}).size();
    for (size_t i = 0; i < quante; ++i) {
        auto* e = new QLabel(frame5);
        e->setObjectName(QString("LabelS_%1").arg(i));
        ritardi_.push_back(e);
    }
    // The total under the others, the others in two columns when they are many.
    const int colonne = quante > 6 ? 2 : 1;
    // Label 0, the total, is placed afterwards. With more than six labels the rest run down in
    // columns of five: label 7 has k = 6 and lands in row 1, column 1. With six or fewer, k is
    // simply the row.
    for (size_t i = 1; i < quante; ++i) {
        const int k = static_cast<int>(i) - 1;
        l5->addWidget(ritardi_[i], colonne == 2 ? k % 5 : k, colonne == 2 ? k / 5 : 0);
    }
    if (!ritardi_.empty()) {
        QFont grassetto = ritardi_[0]->font();
        grassetto.setBold(true);
        ritardi_[0]->setFont(grassetto);
        // Row 6 lies below both layouts, whose rows end at 4.
        l5->addWidget(ritardi_[0], 6, 0, 1, colonne);
    }
    l->addWidget(frame5);
    label4_ = new QLabel("Le statistiche vengono effettuate sulle ultime " + QString::number(d_.Finestra) +
                             " colonne uscite",
                         ultima_);
    label4_->setObjectName("Label4");
    label4_->setWordWrap(true);
    label4_->setStyleSheet("color: rgb(192, 0, 0);");
    label4_->setVisible(false);
    l->addWidget(label4_);
    attesa_ = new QPushButton("Attendi:", ultima_);
    attesa_->setObjectName("ComAttesa");
    attesa_->setFocusPolicy(Qt::NoFocus);
    attesa_->setVisible(false);
    l->addWidget(attesa_);
    l->addStretch();
}

// Leaves the previous texts when no draw can be computed.
void PannelloStatistiche::MostraUltima() {
    if (!ultima_) return;
    const auto u = CalcolaUltimaEstrazione(p_, d_);
    if (!u) return;
    label1_->setText(QString::fromStdString(u->Numeri));
    frame2_->setTitle(QString::fromStdString(u->Titolo));
    for (size_t i = 0; i < ritardi_.size() && i < u->Ritardi.size(); ++i)
        ritardi_[i]->setText(QString::fromStdString(u->Ritardi[i]));
    // Once shown, the notice stays until the panel closes.
    if (u->OltreFinestra) label4_->setVisible(true);
}
