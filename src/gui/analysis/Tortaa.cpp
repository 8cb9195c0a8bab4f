/*
 * Counts how many final columns hold each number from 1 to 50 and shows the result as bars and as
 * a table. The constructor builds all the widgets and, if a count is already kept in `p_.Analisi`,
 * draws it and marks the window as started; otherwise the first show event queues Conta. Conta
 * redraws through Disegna while it counts, and stores the result only if it completes with no stop
 * asked. `statoDistribuzione_` guards the automatic start, while `inCorso_` and `stop_` come from
 * the base class.
 */
#include "gui/analysis/Tortaa.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "core/analysis/DistribuzioneVincite.h"
#include "core/app/Avvisi.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureProgramma.h"
#include "core/system/Pronostico.h"
#include "gui/analysis/ComuneAnalisi.h"
#include "gui/app/Disegni.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"

namespace {
// Left edge in mm of the bar of number n: 12.38 for 1 and 129 for 50. Bars are 2 mm wide, which
// leaves 0.38 mm between neighbours.
double SinistraNumero(int n) { return 10 + 2.38 * n; }
}  // namespace

Tortaa::Tortaa(Programma& p, Domande& d, QWidget* genitore) : FinestraAnalisi(p, d, genitore, 47) {
    setObjectName("Tortaa");
    setWindowTitle("Distribuzione segni:");
    setMinimumSize(DaTwip(8400), DaTwip(5500));
    resize(DaTwip(8400), DaTwip(5900));
    const double destra = SinistraNumero(50) + 4;
    auto* griglia = new GrigliaPercentuali(this, 10, destra);
    griglia->setGeometry(0, 0, Mm(destra + 1), Mm(BaseGrafico + 1));
    for (int i = 1; i <= 10; ++i)
        for (int lato = 0; lato < 2; ++lato) {
            auto* l = new QLabel(QString::number(i * 10), this);
            // Names 0 to 9 are the left-hand scale, 10 to 19 the right-hand one.
            l->setObjectName(QString("Label1_%1").arg((i - 1) + lato * 10));
            l->setAlignment(lato == 0 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
            // The label is 4 mm high and starts 2 mm above its grid line, which centres it on the
            // line.
            l->setGeometry(Mm(lato == 0 ? 1 : destra + 0.5), Mm(BaseGrafico - i * 6.9 - 2), Mm(8), Mm(4));
        }
    for (int n = 1; n <= 50; ++n) {
        auto* b = new QFrame(this);
        b->setObjectName(QString("PictNome_%1").arg(n));
        b->setAutoFillBackground(true);
        QPalette pal = b->palette();
        pal.setColor(QPalette::Window, QColor(0, 0, 192));
        b->setPalette(pal);
        // Numbers whose state is 0 get a bar too, but hidden, so Disegna can address all fifty
        // without null checks. Element 0 of `barre_` stays null.
        b->setVisible(p_.Sistema.StatoNumeri[static_cast<size_t>(n)] > 0);
        barre_[static_cast<size_t>(n)] = b;
    }
    // The number axis: a mark under every fifth bar.
    auto* label3 = new QWidget(this);
    label3->setObjectName("Label3");
    label3->setGeometry(0, Mm(BaseGrafico + 1), Mm(destra + 4), Mm(4));
    for (int n : {1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50}) {
        auto* l = new QLabel(QString::number(n), label3);
        l->setAlignment(Qt::AlignCenter);
        // The extra 1 mm is half a bar: the 8 mm label is centred under the middle of its bar.
        l->setGeometry(Mm(SinistraNumero(n) + 1 - 4), 0, Mm(8), Mm(4));
    }
    // The grid was created before the bars and would lie under them. The table's frame is created
    // after this call, so it still covers the grid when opened.
    griglia->raise();

    auto* f1 = new QGroupBox("Distribuzione Segni:", this);
    f1->setObjectName("Frame1");
    frame1_ = f1;
    tabella_ = new QTableWidget(11, 10, f1);
    tabella_->setObjectName("MSFLStatistiche");
    PreparaGriglia(tabella_, {.Intestazioni = false, .IntestazioniRighe = false});
    int larghezza = 0;
    for (int c = 0; c < 10; ++c) {
        tabella_->setColumnWidth(c, DaTwip(c % 2 == 0 ? 550 : 950));
        larghezza += tabella_->columnWidth(c);
        tabella_->setItem(0, c, new QTableWidgetItem(c % 2 == 0 ? "Val." : "Distribuz."));
    }
    tabella_->setRowHeight(0, DaTwip(300));
    for (int r = 1; r <= 10; ++r) {
        tabella_->setRowHeight(r, DaTwip(370));
        // Five pairs of columns, ten numbers each: row 7 of pair k = 3 is number 37. Disegna
        // writes into the count cells without checking them, so each one must have its item here.
        for (int k = 0; k < 5; ++k) {
            auto* v = new QTableWidgetItem(QString::fromStdString(TestoConSegno(r + 10 * k) + " ="));
            tabella_->setItem(r, 2 * k, v);
            tabella_->setItem(r, 2 * k + 1, new QTableWidgetItem(" 0"));
        }
    }
    for (int r = 0; r <= 10; ++r)
        for (int c = 0; c < 4; ++c) tabella_->item(r, c)->setTextAlignment(Qt::AlignCenter);
    tabella_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabella_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The sum of the rows as drawn, each rounded to pixels on its own.
    tabella_->setGeometry(Mm(1.5), Mm(4.5), larghezza + 2, DaTwip(300) + 10 * DaTwip(370) + 2);
    f1->setAutoFillBackground(true);
    f1->setGeometry(Mm(4), Mm(0.5), tabella_->width() + Mm(3), tabella_->height() + Mm(6));
    f1->hide();

    const char* testi[3] = {"Chiudi", nullptr, "Distribuzione"};
    for (int i = 0; i < 3; ++i) {
        esci_[static_cast<size_t>(i)] = testi[i] ? new QPushButton(testi[i], this)
                                                 : TastoFigura(this, "", QStyle::SP_MediaPlay, " Avvia  elaborazione ");
        esci_[static_cast<size_t>(i)]->setObjectName(QString("Esci_%1").arg(i));
    }
    stampa_ = TastoFigura(this, "ComStampa", IconaAnteprimaStampa(), "  Anteprima di Stampa  ");
    aiuto_ = TastoFigura(this, "ImageHelp", QStyle::SP_DialogHelpButton, " Help ");
    const double y = BaseGrafico + 7;
    esci_[2]->setGeometry(Mm(12), Mm(y), Mm(28), Mm(7));
    esci_[1]->setGeometry(Mm(80), Mm(y), Mm(7), Mm(7));
    stampa_->setGeometry(Mm(88), Mm(y), Mm(7), Mm(7));
    aiuto_->setGeometry(Mm(96), Mm(y), Mm(7), Mm(7));
    esci_[0]->setGeometry(Mm(106), Mm(y), Mm(30), Mm(7));
    // The same button closes the window or, during a run, only asks it to stop; Conta then does
    // the closing.
    connect(esci_[0], &QPushButton::clicked, this, [this] {
        if (inCorso_) stop_ = true;
        else Chiudi();
    });
    connect(esci_[1], &QPushButton::clicked, this, &Tortaa::Conta);
    connect(esci_[2], &QPushButton::clicked, this, [this] { frame1_->setVisible(!frame1_->isVisible()); });
    connect(stampa_, &QPushButton::clicked, this, &Tortaa::Stampa);

    // The slot must be the one given to the base constructor, because `done` saves the position
    // there.
    PrendiPosizione(this, p_.Impostazioni, 47);
    if (p_.Analisi.NumeriSalvati()) {
        Disegna(p_.Analisi.DistribuzioneNumeri, 0.1);
        // Any value other than 0 keeps showEvent from counting again. It is set after the drawing
        // because Disegna tests for 0 when it decides whether to reveal bars.
        statoDistribuzione_ = 1;
    }
}

// Draws final and partial counts alike, against the full number of final columns in both cases.
// `base` is the height in mm of a bar whose count is 0: 1 gives 4 pixels, while 0.1 rounds to 0
// and is raised to 1 pixel.
void Tortaa::Disegna(const std::array<int32_t, 51>& conteggi, double base) {
    const int64_t finali = p_.Sistema.NumColonneFinali;
    for (int n = 1; n <= 50; ++n) {
        const int32_t c = conteggi[static_cast<size_t>(n)];
        const double h = c > 0 ? AltezzaBarraNumero(c, finali) : base;
        QFrame* b = barre_[static_cast<size_t>(n)];
        // Applies to counts drawn before the first show, such as the kept ones: a number that has
        // a count gets its bar even if its present state is 0.
        if (c > 0 && statoDistribuzione_ == 0 && inCorso_ == false) b->setVisible(b->isVisible() || c > 0);
        // The top moves up by the height so that the foot stays on the base line: with h = 1 the
        // bar starts at pixel 270, is 4 high and ends at 274.
        b->setGeometry(Mm(SinistraNumero(n)), Mm(BaseGrafico - h), Mm(2), std::max(1, Mm(h)));
        b->setToolTip(c > 0 ? QString::fromStdString(TestoConSegno(c) + " ") : QString());
        // The inverse of the constructor's layout: 37 goes to row 36 % 10 + 1 = 7, column 2 * 3 +
        // 1 = 7.
        tabella_->item((n - 1) % 10 + 1, 2 * ((n - 1) / 10) + 1)->setText(QString::fromStdString(TestoConSegno(c)));
    }
}

void Tortaa::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    AvvioAllaPrimaApertura(statoDistribuzione_, [this] { Conta(); });
}

void Tortaa::Conta() {
    // Events are processed during the count, so a second call could arrive while the first is
    // still running.
    if (inCorso_) return;
    esci_[1]->setEnabled(false);
    esci_[0]->setText("Annulla calcolo");
    std::array<int32_t, 51> zero{};
    Disegna(zero, 1);
    inCorso_ = true;
    stop_ = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::array<int32_t, 51> conteggi{};
    QElapsedTimer orologio;
    orologio.start();
    const EsitoConteggio esito = ContaNumeriColonne(p_, conteggi, [&](int64_t, int64_t) {
        // Redrawing at most once every 30 ms keeps the drawing from slowing the count. Clicks are
        // handled only here, so a stop takes effect at the next redraw.
        if (orologio.elapsed() >= 30) {
            orologio.restart();
            Disegna(conteggi, 1);
            QApplication::processEvents();
        }
        return !stop_;
    });
    // Must come before the notice and the close: it gives the normal cursor back, and while
    // `inCorso_` is true `done` would refuse to close.
    FineCalcolo();
    esci_[0]->setText("Chiudi");
    if (esito == EsitoConteggio::Errore) {
        const std::string nome = p_.Sistema.NomeSistema;
        Messaggio m;
        m.Titolo = "Sistema senza sviluppato = " + nome + ".cna";
        m.Righe[1] = "Il sistema  =  " + nome + ".cna";
        m.Righe[2] = "non è sviluppato, sviluppa il sistema prima!";
        d_.Avviso(m);
    }
    // An error also ends here after its notice. `stop_` is tested as well because a stop may be
    // asked too late to interrupt a count that then completes.
    if (esito != EsitoConteggio::Completo || stop_) {
        Chiudi();  // nothing is kept
        return;
    }
    p_.Analisi.DistribuzioneNumeriCompleta(conteggi);
    // The last redraw inside the count may have been skipped by the 30 ms limit, so the final
    // figures are drawn once more.
    Disegna(conteggi, 1);
    esci_[1]->setEnabled(true);
}

void Tortaa::Stampa() {
    // Only the buttons are left out of the picture; the table is printed too if it is open.
    StampaImmagineFinestra(p_, d_, this, {esci_[0], esci_[1], esci_[2], stampa_, aiuto_});
    statoDistribuzione_ = 10;
}
