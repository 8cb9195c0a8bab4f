#include "gui/conditions/PannelloStatistiche.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

#include "core/app/Programma.h"
#include "gui/app/Geometria.h"
#include "gui/app/Quintastella.h"
#include "gui/statistics/UscitaGrigliaQt.h"

namespace {

const QColor Pesca(255, 224, 192), Arancio(255, 128, 0), Rosso(255, 0, 0);
constexpr int Larghezze[NumColonneStatistica] = {1000, 400, 550, 840, 650, 650, 500, 550};

// A cell's text as a number for the sort: the comma read as a point, a text
// without digits as 0.
double Numero(const QString& t) {
    QString s = t.trimmed();
    s.replace(',', '.');
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (ok) return v;
    // "100," and the like: the digits before the first other character.
    double n = 0;
    for (QChar c : s) {
        if (!c.isDigit()) break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

}  // namespace

PannelloStatistiche::PannelloStatistiche(Quintastella& finestra, const DescrizioneStatistica& d, QWidget* parent)
    : QGroupBox("Statistiche sulle colonne in archivio:", parent), f_(finestra), p_(finestra.Stato()), d_(d) {
    setObjectName("Frame1");
    const int valori = d_.Massimo - d_.Minimo + 1;
    griglia_ = new QTableWidget(valori + 1, NumColonneStatistica, this);
    griglia_->setObjectName("MSFlexGrid3");
    griglia_->horizontalHeader()->hide();
    griglia_->verticalHeader()->hide();
    griglia_->verticalHeader()->setMinimumSectionSize(1);
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia_->setSelectionMode(QAbstractItemView::NoSelection);
    griglia_->setFocusPolicy(Qt::NoFocus);
    QFont carattere = griglia_->font();
    carattere.setPointSize(8);
    griglia_->setFont(carattere);
    const auto titoli = IntestazioniStatistica(d_);
    for (int c = 0; c < NumColonneStatistica; ++c) {
        griglia_->setColumnWidth(c, DaTwip(Larghezze[c]) + 6);
        for (int r = 0; r <= valori; ++r) {
            auto* it = new QTableWidgetItem();
            it->setTextAlignment(Qt::AlignCenter);
            if (r == 0) {
                it->setText(QString::fromStdString(titoli[static_cast<size_t>(c)]));
                it->setBackground(palette().color(QPalette::Button));
            }
            griglia_->setItem(r, c, it);
        }
    }
    for (int r = 1; r <= valori; ++r) griglia_->setRowHeight(r, DaTwip(d_.AltezzaRiga) + 1);
    griglia_->setRowHeight(0, DaTwip(d_.AltezzaRiga) + 4);
    righe_.resize(static_cast<size_t>(valori));
    for (int v = d_.Minimo; v <= d_.Massimo; ++v)
        righe_[static_cast<size_t>(v - d_.Minimo)].Testi[ColValore] = QString::number(v);
    ordine_.resize(righe_.size());
    std::iota(ordine_.begin(), ordine_.end(), 0);
    // A click on the heading row sorts by that column.
    connect(griglia_, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (r == 0) Ordina(c);
    });
    int larghezza = 0;
    for (int c = 0; c < NumColonneStatistica; ++c) larghezza += griglia_->columnWidth(c);
    griglia_->setMinimumWidth(larghezza + griglia_->verticalScrollBar()->sizeHint().width() + 4);
    griglia_->setMinimumHeight(200);
    auto* l = new QVBoxLayout(this);
    l->addWidget(griglia_);

    comandi_ = new QGroupBox("Per Statistiche:", parent);
    comandi_->setObjectName("Frame4");
    auto* lc = new QHBoxLayout(comandi_);
    struct Voce {
        int Indice;
        const char* Testo;
        const char* Suggerimento;
    };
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
        b->setFixedSize(DaTwip(615) + 10, DaTwip(615) - 10);
        pulsanti_[static_cast<size_t>(v.Indice)] = b;
        lc->addWidget(b);
    }
    pulsanti_[4]->setEnabled(false);
    pulsanti_[1]->hide();
    connect(pulsanti_[1], &QPushButton::clicked, this, [this] {
        if (esporta_) esporta_();
    });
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

void PannelloStatistiche::ImpostaEsportaPronostico(std::function<void()> esporta) {
    esporta_ = std::move(esporta);
    pulsanti_[1]->setVisible(static_cast<bool>(esporta_));
}

void PannelloStatistiche::ImpostaRicerca(std::function<void()> ricerca) {
    ricerca_ = std::move(ricerca);
    pulsanti_[4]->setEnabled(static_cast<bool>(ricerca_));
}

void PannelloStatistiche::RipristinaOrdine() { std::iota(ordine_.begin(), ordine_.end(), 0); }

void PannelloStatistiche::Calcola(int genere) {
    const auto righe = CalcolaStatisticheValori(p_, d_, genere);
    if (!righe) return;
    RipristinaOrdine();
    for (size_t i = 0; i < righe->size() && i < righe_.size(); ++i) {
        Riga& r = righe_[i];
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

void PannelloStatistiche::Ordina(int colonna) {
    if (colonna < 0 || colonna >= NumColonneStatistica) return;
    verso_ = verso_ == 4 ? 3 : 4;
    const bool discendente = verso_ == 4;
    std::stable_sort(ordine_.begin(), ordine_.end(), [&](int a, int b) {
        const double x = Numero(righe_[static_cast<size_t>(a)].Testi[static_cast<size_t>(colonna)]);
        const double y = Numero(righe_[static_cast<size_t>(b)].Testi[static_cast<size_t>(colonna)]);
        return discendente ? x > y : x < y;
    });
    Ridisegna();
}

void PannelloStatistiche::Ridisegna() {
    griglia_->setUpdatesEnabled(false);
    QFont normale = griglia_->font(), grassetto = normale;
    grassetto.setBold(true);
    for (size_t i = 0; i < ordine_.size(); ++i) {
        const Riga& r = righe_[static_cast<size_t>(ordine_[i])];
        const int riga = static_cast<int>(i) + 1;
        for (int c = 0; c < NumColonneStatistica; ++c) griglia_->item(riga, c)->setText(r.Testi[static_cast<size_t>(c)]);
        griglia_->item(riga, ColDistribuzione)->setBackground(Pesca);
        QTableWidgetItem* ciclo = griglia_->item(riga, ColCiclo);
        ciclo->setForeground(r.Classe == 2 ? Rosso : r.Classe == 1 ? Arancio : QColor(Qt::black));
        ciclo->setFont(r.Classe > 0 ? grassetto : normale);
    }
    griglia_->setUpdatesEnabled(true);
}

std::vector<std::vector<std::string>> PannelloStatistiche::Testi() const {
    std::vector<std::vector<std::string>> t;
    for (int r = 0; r < griglia_->rowCount(); ++r) {
        std::vector<std::string> riga;
        for (int c = 0; c < NumColonneStatistica; ++c) riga.push_back(griglia_->item(r, c)->text().toStdString());
        t.push_back(std::move(riga));
    }
    return t;
}

