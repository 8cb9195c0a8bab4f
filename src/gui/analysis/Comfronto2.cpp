/*
 * Builds the winnings table in five sections, for k = 1 to 5 numbers out of five, and offers it
 * for text, Excel and print. Avvia computes one section at a time on the GUI thread, appends it to
 * a local table and has MostraTabella redraw the whole grid. MostraTabella also copies the rows
 * into righe_, from which both exports and the printout read, so they give what is on screen. A
 * table goes into p_.Analisi only after the fifth section, and the constructor shows that one when
 * a new window opens.
 */
#include "gui/analysis/Comfronto2.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "core/analysis/DistribuzioneVincite.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureProgramma.h"
#include "core/app/TestoFile.h"
#include "core/statistics/UscitaGriglia.h"
#include "gui/app/Dialoghi.h"
#include "gui/analysis/ComuneAnalisi.h"
#include "gui/app/Disegni.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/printing/F_Anteprima.h"
#include "gui/statistics/UscitaGrigliaQt.h"

namespace {
constexpr int LarghezzaFinestra = 10140;  // twips
const QColor Ciano(0, 255, 255);
}  // namespace

Comfronto2::Comfronto2(Programma& p, Domande& d, QWidget* genitore) : FinestraAnalisi(p, d, genitore, 97) {
    setObjectName("Comfronto2");
    setWindowTitle("Distribuzione vincite:");
    setMinimumSize(DaTwip(LarghezzaFinestra), DaTwip(5775));
    // The maximum width equals the minimum, so the user can change the height only.
    setMaximumWidth(DaTwip(LarghezzaFinestra));
    resize(DaTwip(LarghezzaFinestra), DaTwip(7200));

    auto* f2 = new QGroupBox("Distribuzione vincite", this);
    f2->setObjectName("Frame2");
    frame2_ = f2;
    griglia_ = new QTableWidget(0, 7, f2);
    griglia_->setObjectName("MSFlexGrid2");
    PreparaGriglia(griglia_, {.IntestazioniRighe = false});
    const auto& intestazione = IntestazioneDistribuzione();
    const int larghezze[7] = {1120, 870, 1170, 1170, 1400, 1500, 1400};
    for (int c = 0; c < 7; ++c) {
        griglia_->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromStdString(intestazione[static_cast<size_t>(c)])));
        griglia_->setColumnWidth(c, DaTwip(larghezze[c]));
    }
    griglia_->horizontalHeader()->setFixedHeight(DaTwip(400));
    // The first column takes its heading "Numeri Indovinati" (drawn bold when current).
    QFont grassetto = griglia_->horizontalHeader()->font();
    grassetto.setBold(true);
    // Measured in bold, the wider form, with 16 pixels to spare; the column is only ever widened
    // by this, never narrowed.
    const int titolo = QFontMetrics(grassetto).horizontalAdvance(griglia_->horizontalHeaderItem(0)->text()) + 16;
    griglia_->setColumnWidth(0, std::max(griglia_->columnWidth(0), titolo));

    frame3_ = new QFrame(this);
    frame3_->setObjectName("Frame3");
    check1_ = new QCheckBox("Confronta il sistema con i capogiochi", frame3_);
    check1_->setObjectName("Check1");
    check1_->setGeometry(Mm(2), Mm(1), Mm(70), Mm(5));
    frame1_ = new QFrame(frame3_);
    frame1_->setObjectName("Frame1");
    frame1_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // The progress frame starts at the same point as the check box, so Avvia hides one while it
    // shows the other.
    frame1_->setGeometry(Mm(2), Mm(1), Mm(80), Mm(10));
    label1_ = new QLabel(frame1_);
    label1_->setObjectName("Label1");
    label1_->setGeometry(Mm(1), Mm(0.5), Mm(20), Mm(4));
    auto* carica = new QLabel("Calcolo in corso...", frame1_);
    carica->setObjectName("LabelCarica");
    carica->setGeometry(Mm(22), Mm(0.5), Mm(50), Mm(4));
    pictCalcolo_ = BarraCalcolo(frame1_, 1);
    frame1_->hide();

    auto* frame4 = new QFrame(frame3_);
    frame4->setObjectName("Frame4");
    frame4->setGeometry(Mm(92), 0, Mm(80), Mm(12));
    struct Tasto {
        int indice;
        QIcon figura;
        const char* suggerimento;
    };
    // The first field is the index in comandi_ and in the object name. No button has index 4,
    // which is why the loops in Avvia list their indices.
    const Tasto tasti[] = {{0, IconaEsportaExcel(), "Exporta in Excel"},
                           {1, style()->standardIcon(QStyle::SP_MediaPlay), "  Avvia Calcolo  "},
                           {2, IconaSalvaTesto(), " Salva in TXT "},
                           {3, IconaAnteprimaStampa(), "Anteprima di Stampa"},
                           {5, style()->standardIcon(QStyle::SP_DialogCloseButton), " Chiudi "}};
    // Buttons 9 mm wide are set every 10 mm, at 0 to 40; x ends at 50 and the help button stands a
    // little apart at 52.
    int x = 0;
    for (const Tasto& t : tasti) {
        QPushButton* b = TastoFigura(frame4, QString("ComandiF_%1").arg(t.indice), t.figura, t.suggerimento);
        b->setGeometry(Mm(x), Mm(2), Mm(9), Mm(8));
        x += 10;
        comandi_[static_cast<size_t>(t.indice)] = b;
    }
    auto* aiuto = TastoFigura(frame4, "ImageHelp", QStyle::SP_DialogHelpButton, " Help ");
    aiuto->setGeometry(Mm(x + 2), Mm(2), Mm(8), Mm(8));
    connect(comandi_[0], &QPushButton::clicked, this, &Comfronto2::EsportaExcel);
    connect(comandi_[1], &QPushButton::clicked, this, &Comfronto2::Avvia);
    connect(comandi_[2], &QPushButton::clicked, this, &Comfronto2::EsportaTesto);
    connect(comandi_[3], &QPushButton::clicked, this, &Comfronto2::Stampa);
    // Avvia leaves this button enabled during a run, because it is the one that stops it.
    connect(comandi_[5], &QPushButton::clicked, this, [this] {
        if (inCorso_) stop_ = true;
        else Chiudi();
    });

    PrendiPosizione(this, p_.Impostazioni, 97);
    check1_->setChecked(p_.Sistema.NumFisse > 0);
    check1_->setVisible(p_.Sistema.NumFisse > 0);
    if (!p_.Analisi.UltimaDistribuzione.empty()) {
        MostraTabella(p_.Analisi.UltimaDistribuzione);
        tabellaMostrata_ = 1;
    }
}

// Shares out the visible area: the table frame ends 18 mm above the bottom and the strip with the
// buttons starts 16 mm above it. Qt holds back the resize event of a hidden widget until it is
// shown, so the resize in the constructor does not reach this code before the frames exist.
void Comfronto2::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    const int alto = AltezzaVisibile(this), largo = LarghezzaVisibile(this);
    frame2_->setGeometry(Mm(2), Mm(1), largo - Mm(4), alto - Mm(19));
    griglia_->setGeometry(Mm(2), Mm(5), frame2_->width() - Mm(4), frame2_->height() - Mm(7));
    frame3_->setGeometry(Mm(2), alto - Mm(16), largo - Mm(4), Mm(14));
}

// Rebuilds every row from `righe`, which may be longer or shorter than the table before. The grid
// owns the new items, and setItem deletes the one it replaces.
void Comfronto2::MostraTabella(const std::vector<RigaDistribuzione>& righe) {
    righe_ = righe;
    griglia_->setRowCount(static_cast<int>(righe.size()));
    for (int r = 0; r < static_cast<int>(righe.size()); ++r) {
        const RigaDistribuzione& riga = righe[static_cast<size_t>(r)];
        const bool alta = riga.Tipo == TipoRigaDistribuzione::Separatore || riga.Tipo == TipoRigaDistribuzione::DiFare;
        griglia_->setRowHeight(r, DaTwip(alta ? 350 : 300));
        for (int c = 0; c < 7; ++c) {
            auto* cella = new QTableWidgetItem(QString::fromStdString(riga.Celle[static_cast<size_t>(c)]));
            cella->setTextAlignment(c == 6 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            // The first cell of a separator row keeps the normal background; the cyan band runs
            // from column 1 to 6.
            if (riga.Tipo == TipoRigaDistribuzione::Separatore && c >= 1) cella->setBackground(Ciano);
            griglia_->setItem(r, c, cella);
        }
    }
    // Moves the current cell to the last row, so that the view follows the table as sections are
    // added; an empty table has no such row.
    if (!righe.empty()) griglia_->setCurrentCell(static_cast<int>(righe.size()) - 1, 1);
}

void Comfronto2::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    AvvioAllaPrimaApertura(tabellaMostrata_, [this] { Avvia(); });
}

void Comfronto2::Avvia() {
    if (!AvvioPossibile("troppo tempo per il calcolo !")) return;
    for (int i : {0, 1, 2, 3}) comandi_[static_cast<size_t>(i)]->setEnabled(false);
    check1_->setEnabled(false);
    // Read before the box is hidden: without fixed numbers it was not visible to begin with and
    // must not appear when the run ends.
    const bool conCheck = check1_->isVisible();
    check1_->hide();
    frame1_->show();
    InizioCalcolo();
    const SottoinsiemiColonne indice = IndiceColonneInMemoria(p_);
    const std::vector<int> inGioco = NumeriPronostico(p_);
    const std::vector<int> capi = check1_->isChecked() ? CapogiochiPronostico(p_) : std::vector<int>{};
    std::vector<RigaDistribuzione> tabella;
    QElapsedTimer orologio;
    for (int k = 1; k <= 5 && !stop_; ++k) {
        label1_->setText(QString("%1  Su  5").arg(k));
        pictCalcolo_->resize(0, pictCalcolo_->height());
        // Shows the new heading and the emptied bar before the count begins. A stop clicked here
        // is seen by the callback or by the test after the count.
        QApplication::processEvents();
        orologio.start();
        DistribuzioneKSu5 d;
        const bool completo = CalcolaDistribuzioneKSu5(indice, inGioco, capi, k, d, [&](int64_t fatto, int64_t totale) {
            if (orologio.elapsed() >= 30) {
                orologio.restart();
                // Guards the division. The full bar is 75 mm, so 30 of 120 gives 18.75 mm.
                if (totale > 0)
                    pictCalcolo_->resize(Mm(75.0 * static_cast<double>(fatto) / static_cast<double>(totale)), pictCalcolo_->height());
                if (Osservatore) Osservatore(k);
                QApplication::processEvents();
            }
            return !stop_;
        });
        // Called once more after each count, even a stopped one, since a short count may end
        // before the 30 ms of the callback have passed.
        if (Osservatore) Osservatore(k);
        // The section under way is dropped, but those already finished stay in the grid and in
        // righe_ and can still be exported. p_.Analisi keeps its earlier table.
        if (!completo || stop_) break;
        const std::vector<RigaDistribuzione> sezione = SezioneDistribuzione(d);
        tabella.insert(tabella.end(), sezione.begin(), sezione.end());
        MostraTabella(tabella);
        if (d.Esaminate == 0) break;  // fewer forecast numbers than k: nothing further to show
        // Reached only when all five sections are complete and the last one examined something.
        // With four forecast numbers the loop leaves at k = 5 just above, so that table is shown
        // but not stored.
        if (k == 5) p_.Analisi.DistribuzioneCompleta(tabella);
    }
    // Every way out of the loop, finished or stopped, comes through here, so the buttons and the
    // check box are always given back.
    FineCalcolo();
    frame1_->hide();
    check1_->setVisible(conCheck);
    check1_->setEnabled(true);
    for (int i : {0, 1, 2, 3}) comandi_[static_cast<size_t>(i)]->setEnabled(true);
}

void Comfronto2::EsportaTesto() {
    const std::string file = ScegliFileStatistica(p_, this, "File testo (*.txt)");
    // An empty name means there is no file to write, and nothing is reported.
    if (file.empty()) return;
    try {
        ScriviFileAtomico(file, TestoDistribuzioneVincite(righe_));
        // Runs only if the write did not throw; on ErroreScrittura the user gets the message of
        // the exception instead.
        FileScritto(p_, file);
    } catch (const ErroreScrittura& e) {
        SegnalaFileNonScritto(d_, e.what());
    }
}

void Comfronto2::EsportaExcel() {
    // Exports all seven columns of the grid at one common width, with texts made from righe_
    // rather than read from the cells.
    ImpaginazioneFoglio l;
    l.Colonne = {0, 1, 2, 3, 4, 5, 6};
    l.LarghezzaColonne = 12;
    EsportaGrigliaExcel(p_, d_, this, l, TestiDistribuzione(righe_, true), ',');
}

void Comfronto2::Stampa() {
    {
        // The inner block destroys the report before tabellaMostrata_ changes. The rows have to be
        // registered before EndDoc closes the document.
        MotoreReport report(p_, d_, this);
        QApplication::processEvents();
        RegistraStampaDistribuzione(report.Motore(), p_.Sistema.NomeSistema, DataEstesa(), righe_);
        report.Motore().EndDoc();
    }
    tabellaMostrata_ = 10;
}
