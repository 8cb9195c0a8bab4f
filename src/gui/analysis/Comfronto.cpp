/*
 * Counts how the outcomes spread over 0 to 5 points and draws the shares as six bars, all on the
 * GUI thread. The constructor builds the widgets and redraws the finished chart if p_.Analisi
 * holds one; showEvent then hands Avvia to AvvioAllaPrimaApertura as the run to start. Avvia fills
 * a local result, redraws through Barra as the count goes on and polls stop_, which the close
 * button sets while inCorso_ is true. Only a run that reaches its end replaces the chart in
 * p_.Analisi.
 */
#include "gui/analysis/Comfronto.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "core/analysis/DistribuzioneVincite.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureProgramma.h"
#include "gui/analysis/ComuneAnalisi.h"
#include "gui/app/Disegni.h"
#include "gui/app/Geometria.h"

namespace {
// Millimetres: bar k starts at 24 + 19k and is 11 wide, so bar 5 spans 119 to 130 and neighbours
// are 8 apart.
constexpr double SinistraBarra = 24, PassoBarra = 19, LarghezzaBarra = 11;
constexpr double LarghezzaProgresso = 100;  // mm, the full bar
}  // namespace

Comfronto::Comfronto(Programma& p, Domande& d, QWidget* genitore) : FinestraAnalisi(p, d, genitore, 47) {
    setObjectName("Comfronto");
    setWindowTitle("Grafico vincite:");
    resize(Mm(150), Mm(102));
    setMinimumSize(Mm(150), Mm(102));
    const double destra = SinistraBarra + 6 * PassoBarra;
    std::vector<double> verticali;
    // Each line falls in the middle of the 8 mm gap beside a bar: 24 - 4 + 19i gives 20, 39, ...
    // 134, and 39 lies halfway between 35, where bar 0 ends, and 43, where bar 1 starts.
    for (int i = 0; i <= 6; ++i) verticali.push_back(SinistraBarra - (PassoBarra - LarghezzaBarra) / 2 + i * PassoBarra);
    auto* griglia = new GrigliaPercentuali(this, SinistraBarra - 6, destra, verticali);
    griglia->setGeometry(0, 0, Mm(destra + 2), Mm(BaseGrafico + 1));
    // The scale figures on both sides.
    int indice = 7;
    for (int lato = 0; lato < 2; ++lato)
        for (int i = 1; i <= 10; ++i) {
            auto* l = new QLabel(QString::number(i * 10), this);
            l->setObjectName(QString("Label1_%1").arg(indice));
            // The number 8 is skipped because the caption "Punti  0" takes it: the left scale gets
            // 7 and 9..17, the right one 18..27. With 0..5 for the percentages and the captions'
            // own numbers, each object name Label1_0 to Label1_31 occurs once.
            indice = indice == 7 ? 9 : indice + 1;
            l->setAlignment(lato == 0 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
            l->setGeometry(Mm(lato == 0 ? SinistraBarra - 16 : destra + 0.5), Mm(BaseGrafico - i * 6.9 - 2), Mm(9), Mm(4));
        }
    const int didascalie[6] = {8, 28, 29, 30, 31, 6};
    for (int k = 0; k <= 5; ++k) {
        auto* b = new QFrame(this);
        b->setObjectName(QString("Picture1_%1").arg(k));
        b->setFrameStyle(QFrame::Box | QFrame::Plain);
        b->setAutoFillBackground(true);
        QPalette pal = b->palette();
        pal.setColor(QPalette::Window, QColor(0, 0, 192));
        b->setPalette(pal);
        barre_[static_cast<size_t>(k)] = b;
        auto* e = new QLabel(this);
        e->setObjectName(QString("Label1_%1").arg(k));
        e->setAlignment(Qt::AlignCenter);
        // As tall as a line of text: the percentages above the bars.
        e->setGeometry(Mm(SinistraBarra + k * PassoBarra - 4), 0, Mm(LarghezzaBarra + 8),
                       std::max(Mm(3.7), e->fontMetrics().height()));
        etichette_[static_cast<size_t>(k)] = e;
        auto* punti = new QLabel(QString("Punti  %1").arg(k), this);
        punti->setObjectName(QString("Label1_%1").arg(didascalie[k]));
        punti->setAlignment(Qt::AlignCenter);
        punti->setGeometry(Mm(SinistraBarra + k * PassoBarra - 4), Mm(BaseGrafico + 1), Mm(LarghezzaBarra + 8), Mm(4));
        // Barra writes through barre_ and etichette_, so both entries for k must be stored before
        // this call. It leaves a sliver of 0.1 mm on the base line as the empty bar.
        Barra(k, BaseGrafico - 0.1, 0.1, {});
    }
    // Sibling widgets stack in creation order, so the grid, made first, would otherwise lie under
    // the bars.
    griglia->raise();

    frame1_ = new QFrame(this);
    frame1_->setObjectName("Frame1");
    frame1_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame1_->setGeometry(Mm(SinistraBarra - 6), Mm(BaseGrafico + 6), Mm(LarghezzaProgresso + 4), Mm(10));
    labelCarica_ = new QLabel("Calcolo in corso...", frame1_);
    labelCarica_->setObjectName("LabelCarica");
    labelCarica_->setGeometry(Mm(2), Mm(0.5), Mm(LarghezzaProgresso), Mm(4));
    pictCalcolo_ = BarraCalcolo(frame1_, 2);
    frame1_->hide();

    check1_ = new QCheckBox("Confronta il sistema con i capogiochi", this);
    check1_->setObjectName("Check1");
    check1_->setGeometry(Mm(SinistraBarra - 6), Mm(BaseGrafico + 17), Mm(80), Mm(5));
    esci0_ = new QPushButton("Chiudi", this);
    esci0_->setObjectName("Esci_0");
    esci0_->setGeometry(Mm(110), Mm(BaseGrafico + 16), Mm(26), Mm(7));
    esci1_ = TastoFigura(this, "Esci_1", QStyle::SP_MediaPlay, " Avvia  elaborazione ");
    stampa_ = TastoFigura(this, "ComStampa", IconaAnteprimaStampa(), "  Anteprima di Stampa  ");
    aiuto_ = TastoFigura(this, "ImageHelp", QStyle::SP_DialogHelpButton, " Help ");
    esci1_->setGeometry(Mm(86), Mm(BaseGrafico + 16), Mm(7), Mm(7));
    stampa_->setGeometry(Mm(94), Mm(BaseGrafico + 16), Mm(7), Mm(7));
    aiuto_->setGeometry(Mm(102), Mm(BaseGrafico + 16), Mm(7), Mm(7));
    // One button with two roles: during a computation it only asks for a stop, and Avvia does the
    // closing once the count has returned.
    connect(esci0_, &QPushButton::clicked, this, [this] {
        if (inCorso_) stop_ = true;
        else Chiudi();
    });
    connect(esci1_, &QPushButton::clicked, this, &Comfronto::Avvia);
    connect(stampa_, &QPushButton::clicked, this, &Comfronto::Stampa);
    connect(aiuto_, &QPushButton::clicked, this, [] {});

    PrendiPosizione(this, p_.Impostazioni, 47);
    // A forecast with capogiochi is compared with them unless the user says otherwise.
    check1_->setChecked(p_.Sistema.NumFisse > 0);
    // Without fixed numbers the box is both hidden and unchecked, so Avvia passes an empty list
    // and compares with the whole forecast.
    check1_->setVisible(p_.Sistema.NumFisse > 0);
    if (p_.Analisi.GraficoSalvato()) {
        for (int k = 0; k <= 5; ++k) {
            const BarraGraficoVincite& b = p_.Analisi.UltimoGraficoVincite[static_cast<size_t>(k)];
            // A saved bar without height keeps the sliver drawn above and only gets its caption.
            if (b.Altezza > 0) Barra(k, b.Alto, b.Altezza, QString::fromStdString(b.Didascalia));
            else etichette_[static_cast<size_t>(k)]->setText(QString::fromStdString(b.Didascalia));
        }
        graficoMostrato_ = 1;
    }
}

// Places bar `punti` from `alto` and `altezza` in millimetres, `alto` measured from the top of the
// window. The height is at least one pixel, so a share that rounds to nothing still leaves a line.
void Comfronto::Barra(int punti, double alto, double altezza, const QString& didascalia) {
    barre_[static_cast<size_t>(punti)]->setGeometry(Mm(SinistraBarra + punti * PassoBarra), Mm(alto), Mm(LarghezzaBarra),
                                                    std::max(1, Mm(altezza)));
    etichette_[static_cast<size_t>(punti)]->setText(didascalia);
}

void Comfronto::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    AvvioAllaPrimaApertura(graficoMostrato_, [this] { Avvia(); });
}

void Comfronto::Avvia() {
    if (!AvvioPossibile("troppo tempo per il calcolo!")) return;
    const std::vector<int> fissi = check1_->isChecked() ? CapogiochiPronostico(p_) : std::vector<int>{};
    // Checked before any widget changes or the calculation starts, so this way out has nothing to
    // restore. Four fixed numbers pass; five would already fill a whole column.
    if (fissi.size() >= 5) {
        Messaggio m;
        m.Titolo = "Troppi capogiochi:";
        m.Righe[2] = "Troppe Fisse: Max 4 fisse !";
        d_.Avviso(m);
        Chiudi();
        return;
    }
    esci0_->setText("Annulla calcolo");
    esci1_->setEnabled(false);
    check1_->setEnabled(false);
    for (int k = 0; k <= 5; ++k) Barra(k, BaseGrafico - 0.1, 0.1, {});
    frame1_->show();
    pictCalcolo_->resize(0, pictCalcolo_->height());
    InizioCalcolo();
    const SottoinsiemiColonne indice = IndiceColonneInMemoria(p_);
    GraficoVincite r;
    // Reads `r` while the count is still filling it, hence the capture by reference. The caller
    // picks the denominator: with the planned total the bars grow towards their final height
    // during the run.
    auto disegna = [this, &r](int64_t denominatore) {
        const auto barre = BarreGrafico(r, denominatore);
        for (int k = 0; k <= 5; ++k)
            Barra(k, barre[static_cast<size_t>(k)].Alto, barre[static_cast<size_t>(k)].Altezza,
                  QString::fromStdString(barre[static_cast<size_t>(k)].Didascalia));
        // With 200 of 1000 outcomes examined the quota is 0.2 and the bar 20 mm long; when nothing
        // is planned it counts as full, which also avoids a division by zero.
        const double quota = r.Previsti > 0 ? static_cast<double>(r.Esaminati) / static_cast<double>(r.Previsti) : 1.0;
        pictCalcolo_->resize(Mm(LarghezzaProgresso * quota), pictCalcolo_->height());
    };
    QElapsedTimer orologio;
    orologio.start();
    const bool completo = CalcolaGraficoVincite(indice, NumeriPronostico(p_), fissi, r, [&](int64_t, int64_t) {
        // Redrawing at most about every 30 ms keeps the painting from slowing the count.
        // processEvents is what lets a click on "Annulla calcolo" arrive and set stop_, since the
        // loop occupies the GUI thread.
        if (orologio.elapsed() >= 30) {
            orologio.restart();
            disegna(r.Previsti);
            QApplication::processEvents();
        }
        return !stop_;
    });
    FineCalcolo();
    if (!completo || stop_) {
        // A stop closes the window and keeps the chart saved before.
        Chiudi();
        return;
    }
    // The last drawing divides by the outcomes really examined, so the shares shown are the final
    // ones and match those stored on the next line.
    disegna(r.Esaminati);
    p_.Analisi.GraficoVinciteCompleto(BarreGrafico(r, r.Esaminati));
    frame1_->hide();
    esci0_->setText("Chiudi");
    esci1_->setEnabled(true);
    check1_->setEnabled(true);
}

void Comfronto::Stampa() {
    StampaImmagineFinestra(p_, d_, this, {esci0_, esci1_, stampa_, aiuto_, check1_});
    // The value 10 differs from both the initial 0 and the 1 of a restored chart; showEvent passes
    // it on if the window is shown again.
    graficoMostrato_ = 10;
}
