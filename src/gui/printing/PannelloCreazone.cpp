/*
 * Edits one print calibration: which cells of a 16 by 16 grid carry numbers, how many panels there
 * are, and the distances and offsets of the marks. Carica() reads it into forma_, v_, opzioni_ and
 * the program's shared settings, and the controls then change those directly. The grid's texts are
 * themselves data: NumeraCaselle() writes them and GrigliaMostrata() reads them back to derive the
 * panel shape for the picture, the test print and the save. Since panels and shape live in the
 * shared program state, salvati_ keeps the last saved copy and done() puts it back when the window
 * closes.
 */
#include "gui/printing/PannelloCreazone.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTableWidget>

#include "core/program/Programma.h"
#include "core/program/ProcedureStampa.h"
#include "gui/app/Figlio.h"
#include "core/app/TestoFile.h"
#include "core/printing/Schedine.h"
#include "core/printing/cPrinterPreview.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/printing/AnteprimaPagine.h"
#include "gui/printing/ImpostaStampa.h"
#include "gui/printing/Stampanti.h"
#include "gui/app/TastoPremuto.h"

namespace {

// The grey of a blocked cell, used both by the full repaint in ColoraCaselle() and by the single
// toggle in InvertiCasella().
const QColor Bloccata(0xC0, 0xC0, 0xC0);

// The same sample text is drawn in the picture and printed on the test slip, so the two can be
// compared.
constexpr const char* EtichettaProva = "Nome Schedina N° 5+";

}  // namespace

// ---- the picture of the marks -------------------------------------------------

AnteprimaMarche::AnteprimaMarche(QWidget* parent) : QWidget(parent) { setObjectName("Picture1"); }

// The marks are taken by value and moved in, so a caller that moves its vector causes no copy.
// update() only queues a repaint, so several calls in a row may be painted once.
void AnteprimaMarche::Imposta(std::vector<MarcaAnteprima> marche, QPoint etichetta) {
    marche_ = std::move(marche);
    etichetta_ = etichetta;
    update();
}

void AnteprimaMarche::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::lightGray);
    // drawRect with a one-pixel pen paints one pixel beyond the given width and height. Without
    // the -1 the right and bottom edges would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // Twips: fifteen to a pixel.
    constexpr double scala = 1.0 / 15;
    // With no pen a mark covers just its own rectangle. The one-pixel minimum in the loop keeps
    // thin marks visible: 9 twips would be 0.6 pixels and is drawn as 1.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const MarcaAnteprima& m : marche_)
        p.drawRect(QRectF(m.Sinistra * scala, m.Alto * scala, std::max(1.0, m.Larghezza * scala),
                          std::max(1.0, m.Altezza * scala)));
    QFont f = font();
    f.setPixelSize(9);
    p.setFont(f);
    p.setPen(QColor(0, 0, 160));
    // drawText takes the baseline as y. Adding the 9 pixels of the font size makes the stored
    // position the top of the text rather than its foot.
    p.drawText(QPointF(etichetta_.x() * scala, etichetta_.y() * scala + 9), EtichettaProva);
}

// ---- the window ---------------------------------------------------------------

PannelloCreazone::PannelloCreazone(Programma& p, Domande& domande, QWidget* parent)
    : QDialog(parent), p_(p), domande_(domande) {
    setObjectName("PannelloCreazone");
    setModal(true);
    // The controls must exist before the load, because Carica() writes straight into them.
    Costruisci();
    Carica();
}

void PannelloCreazone::Costruisci() {
    setFixedSize(960, 466);
    auto* framnfor = framnfor_ = Figlio(new QGroupBox("Forma del Pannello:", this), "Framnfor_3", {10, 8, 700, 448});
    griglia_ = Figlio(new QTableWidget(16, 16, framnfor), "MSFlStampa", {12, 24, 548, 356});
    griglia_->horizontalHeader()->hide();
    griglia_->verticalHeader()->hide();
    griglia_->horizontalHeader()->setMinimumSectionSize(10);
    griglia_->verticalHeader()->setMinimumSectionSize(10);
    for (int i = 0; i < 16; ++i) {
        griglia_->setColumnWidth(i, 34);
        griglia_->setRowHeight(i, 22);
    }
    PreparaGriglia(griglia_, {.Selezione = QAbstractItemView::NoSelection,
                              .BarraOrizzontale = false,
                              .BarraVerticale = false});
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            // Every cell gets an item at once, since the colouring, numbering and reading loops
            // use item(r, c) without a null check. The table owns the items.
            auto* cella = new QTableWidgetItem;
            cella->setTextAlignment(Qt::AlignCenter);
            griglia_->setItem(r, c, cella);
        }
    connect(griglia_, &QTableWidget::cellClicked, this, [this](int r, int c) { InvertiCasella(r, c); });
    // Key releases in the grid go through eventFilter(), which toggles cells from the keyboard;
    // the mouse uses cellClicked above.
    griglia_->installEventFilter(this);
    auto* nota = Figlio(new QLabel("Un clic su una casella la blocca o la libera: i numeri saltano le caselle grigie.",
                                   framnfor),
                        "LabNotaGriglia", {12, 388, 548, 40});
    nota->setWordWrap(true);

    // Panels, numbering and count, on the right.
    fram_[0] = Figlio(new QGroupBox("Pannelli in Orizzontali", this), "Fram_0", {720, 8, 230, 96});
    // Buttons are indexed by the panel count they stand for, from 1, and laid out four to a row.
    // Button 6 falls in column 1 of row 1, at x = 64 and y = 46.
    for (int i = 1; i <= 12; ++i) {
        optPannelli_[i] = Figlio(new QRadioButton(QString::number(i), fram_[0]), QString("OptPannelli_%1").arg(i),
                                 {10 + 54 * ((i - 1) % 4), 22 + 24 * ((i - 1) / 4), 50, 22});
        // clicked comes from the user and not from setChecked(), so MostraValori() can tick a
        // button without running this.
        connect(optPannelli_[i], &QRadioButton::clicked, this, [this, i] {
            ScegliPannelliOrizzontali(p_.Impostazioni, i);
            Modifica();  // the picture follows at the next redraw
        });
    }
    fram_[2] = Figlio(new QGroupBox("Panneli in Verticali", this), "Fram_2", {720, 108, 230, 72});
    for (int i = 1; i <= 8; ++i) {
        optRighe_[i] = Figlio(new QRadioButton(QString("%1:").arg(i), fram_[2]), QString("OptRighe_%1").arg(i),
                              {10 + 54 * ((i - 1) % 4), 22 + 24 * ((i - 1) / 4), 50, 22});
        connect(optRighe_[i], &QRadioButton::clicked, this, [this, i] {
            ScegliPannelliVerticali(p_.Impostazioni, i);
            Modifica();
        });
    }
    fram_[1] = Figlio(new QGroupBox("Scritta in:", this), "Fram_1", {720, 184, 230, 50});
    optVerOri_[0] = Figlio(new QRadioButton("Orizontale", fram_[1]), "OptVerOri_0", {10, 22, 100, 22});
    optVerOri_[1] = Figlio(new QRadioButton("Verticale:", fram_[1]), "OptVerOri_1", {116, 22, 100, 22});
    fram_[3] = Figlio(new QGroupBox("Scritta numeri:", this), "Fram_3", {720, 238, 230, 72});
    // The index is the value stored in forma_.Ascendente: 1 for left to right, 0 for right to
    // left. The orientation pair above follows the same scheme with forma_.Verticale.
    optScrittaN_[1] = Figlio(new QRadioButton("Sinistra a Destra", fram_[3]), "OptScrittaN_1", {10, 20, 210, 22});
    optScrittaN_[0] = Figlio(new QRadioButton("Destra a Sinistra", fram_[3]), "OptScrittaN_0", {10, 44, 210, 22});
    for (int i = 0; i < 2; ++i) {
        connect(optVerOri_[i], &QRadioButton::clicked, this, [this, i] {
            if (caricamento_) return;
            forma_.Verticale = i;
            Modifica();
            // Orientation decides which grid cell each stored state belongs to, so both the grey
            // cells and the numbers have to be redone.
            ColoraCaselle();
            NumeraCaselle();
            if (i == 1) {
                optScrittaN_[1]->setText("Dall'alto in Basso");
                optScrittaN_[0]->setText("Dal basso in Alto");
            } else {
                optScrittaN_[0]->setText("da Destra a Sinistra");
                optScrittaN_[1]->setText("da Sinistra a destra");
            }
        });
        connect(optScrittaN_[i], &QRadioButton::clicked, this, [this, i] {
            forma_.Ascendente = i;
            Modifica();
            ColoraCaselle();
            NumeraCaselle();
        });
    }
    label2_ = Figlio(new QLabel("Numeri nella Scheda", this), "Label2", {720, 318, 140, 24});
    combNumeri_ = Figlio(new QComboBox(this), "CombNumeri", {870, 316, 80, 26});
    // Entry i sits at index i - 1, which Carica() relies on when it selects the stored count.
    for (int i = 1; i <= 50; ++i) combNumeri_->addItem(QString::number(i));
    // activated is sent only for a choice by the user, so setting the index during the load does
    // not come through here.
    connect(combNumeri_, &QComboBox::activated, this, [this] {
        forma_.NumeriNellaScheda = combNumeri_->currentText().toInt();
        Modifica();
        NumeraCaselle();
    });

    // The print set-up page, over the grid while it is shown.
    frame2_ = Figlio(new QGroupBox("Imposta Stampa:", this), "Frame2", {10, 8, 700, 448});
    // This page has the same rectangle as the grid's box, so it needs its own background to cover
    // what lies beneath.
    frame2_->setAutoFillBackground(true);
    struct Croce {
        const char* titolo;
        int frame;
        const char* nomi[5];  // up, down, left, right, centre
        int etichette[2];     // across, down
        const char* testi[2];
    };
    // The order of this table is part of the logic. The row and the button position are passed to
    // Freccia() as cross and direction, and the etichette numbers pick the slots of labFinestre_
    // that MostraValori() fills. The marker row has {6, 5} because slot 6 shows MarcatoreX, its
    // width, and slot 5 MarcatoreY, its height.
    const Croce croci[4] = {
        {"Posizione stampa:", 0, {"ComPosStampa_1", "ComPosStampa_2", "ComPosStampa_3", "ComPosStampa_4", "ComSpazAB_0"}, {1, 2}, {"Orizon.", "Vertical."}},
        {"Distanza tra numeri:", 1, {"ComSpazAB_1", "ComSpazAB_2", "ComSpazAB_3", "ComSpazAB_4", "ComSpazAB_9"}, {3, 4}, {"Orizon", "Vertical."}},
        {"Marcatore:", 2, {"ComSpazAB_5", "ComSpazAB_7", "ComSpazAB_6", "ComSpazAB_8", "ComSpazAB_10"}, {6, 5}, {"Largh.", "Altezza"}},
        {"Distanza tra Pannelli:", 4, {"ComSpazAB_12", "ComSpazAB_13", "ComSpazAB_14", "ComSpazAB_15", "ComSpazAB_11"}, {7, 8}, {"Orizon", "Vertical."}},
    };
    // The crosses stand two by two: k = 3 lands at x = 170, y = 170.
    for (int k = 0; k < 4; ++k) {
        const Croce& c = croci[k];
        auto* g = Figlio(new QGroupBox(c.titolo, frame2_), QString("Frame1_%1").arg(c.frame),
                         {10 + 160 * (k % 2), 20 + 150 * (k / 2), 154, 146});
        const QRect posti[5] = {{57, 20, 40, 24}, {57, 72, 40, 24}, {12, 46, 40, 24}, {102, 46, 40, 24}, {57, 46, 40, 24}};
        const QStyle::StandardPixmap icone[4] = {QStyle::SP_ArrowUp, QStyle::SP_ArrowDown, QStyle::SP_ArrowLeft,
                                                 QStyle::SP_ArrowRight};
        for (int d = 0; d < 5; ++d) {
            auto* b = Figlio(new QPushButton(g), c.nomi[d], posti[d]);
            // The centre button, d = 4, has no arrow, and icone holds only four entries.
            if (d < 4) b->setIcon(style()->standardIcon(icone[d]));
            connect(b, &QPushButton::clicked, this, [this, k, d] { Freccia(k, d); });
        }
        for (int e = 0; e < 2; ++e) {
            Figlio(new QLabel(c.testi[e], g), QString("LabCroce_%1_%2").arg(k).arg(e), {10, 100 + 20 * e, 64, 18});
            labFinestre_[c.etichette[e]] = Figlio(new QLabel(g), QString("LabFinestre_%1").arg(c.etichette[e]),
                                                  {78, 100 + 20 * e, 66, 18});
        }
    }
    auto* commento = Figlio(new QGroupBox("Posiz. commento:", frame2_), "Frame1_3", {10, 324, 314, 112});
    const char* assi[2] = {"Orizontale", "Verticale"};
    for (int i = 2; i <= 3; ++i) {
        Figlio(new QLabel(assi[i - 2], commento), QString("LabSlider_%1").arg(i), {10, 24 + 40 * (i - 2), 80, 20});
        slider_[i] = Figlio(new QSlider(Qt::Horizontal, commento), QString("Slider1_%1").arg(i), {90, 24 + 40 * (i - 2), 210, 24});
        slider_[i]->setRange(1, i == 2 ? MassimoCommentoX : MassimoCommentoY);
        // Unlike clicked, valueChanged is also sent when the code moves the slider. Without the
        // caricamento_ test, showing loaded values would write them back and count as a change by
        // the user.
        connect(slider_[i], &QSlider::valueChanged, this, [this, i](int v) {
            if (caricamento_) return;
            (i == 2 ? v_.PosizioneCommentoX : v_.PosizioneCommentoY) = v;
            Modifica();
            AggiornaAnteprima();
        });
    }
    picture1_ = new AnteprimaMarche(frame2_);
    picture1_->setGeometry(334, 24, 353, 273);
    Figlio(new QLabel("Visualizza solo 600 puntini", frame2_), "Label1_9", {334, 300, 200, 18});
    auto* inchiostro = Figlio(new QGroupBox("Consume ink:", frame2_), "FrameS_10", {334, 320, 353, 70});
    slider_[4] = Figlio(new QSlider(Qt::Horizontal, inchiostro), "Slider1_4", {10, 20, 330, 22});
    slider_[4]->setRange(1, 3);
    slider_[4]->setTickPosition(QSlider::TicksBelow);
    Figlio(new QLabel("Alta                                  Media                                 Bassa", inchiostro),
           "LabInchiostro", {10, 44, 336, 18});
    connect(slider_[4], &QSlider::valueChanged, this, [this](int v) {
        if (caricamento_) return;
        consumo_ = v;
        Modifica();
        AggiornaAnteprima();
    });
    commOkAnn_[3] = Figlio(new QPushButton("Reset", frame2_), "CommOkAnn_3", {334, 400, 120, 32});
    // The defaults replace v_ and the panel settings in memory only. The file keeps the old
    // calibration until Salva() succeeds.
    connect(commOkAnn_[3], &QPushButton::clicked, this, [this] {
        ValoriPredefinitiTaratura(p_.Varie.ModelloSchedina, v_, p_.Impostazioni);
        Modifica();
        MostraValoriTaratura();
        AggiornaAnteprima();
    });
    frame2_->hide();

    commOkAnn_[2] = Figlio(new QPushButton("Imposta Taratura", this), "CommOkAnn_2", {720, 350, 230, 30});
    connect(commOkAnn_[2], &QPushButton::clicked, this, [this] { CambiaPagina(); });
    commOkAnn_[5] = Figlio(new QPushButton("Anteprima", this), "CommOkAnn_5", {720, 386, 110, 30});
    commOkAnn_[6] = Figlio(new QPushButton("Prova Stampa", this), "CommOkAnn_6", {840, 386, 110, 30});
    connect(commOkAnn_[5], &QPushButton::clicked, this, [this] { ProvaStampa(false); });
    connect(commOkAnn_[6], &QPushButton::clicked, this, [this] { ProvaStampa(true); });
    auto* salva = Figlio(new QPushButton(this), "TastiColViveo_1", {720, 422, 40, 32});
    salva->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    salva->setToolTip(" Salva la taratura ");
    connect(salva, &QPushButton::clicked, this, [this] { Salva(); });
    commOkAnn_[1] = Figlio(new QPushButton("OK", this), "CommOkAnn_1", {770, 422, 85, 32});
    commOkAnn_[0] = Figlio(new QPushButton("Annulla", this), "CommOkAnn_0", {865, 422, 85, 32});
    // Both buttons end in done(), so neither skips the question about unsaved changes.
    connect(commOkAnn_[0], &QPushButton::clicked, this, &QDialog::reject);
    connect(commOkAnn_[1], &QPushButton::clicked, this, &QDialog::accept);
}

// Runs under caricamento_, so that filling the controls does not look like editing. Colouring and
// numbering come last because they need the cell states, orientation and count that have just been
// read.
void PannelloCreazone::Carica() {
    nome_ = ProponiNomeTaratura(p_.Varie);
    setWindowTitle(QString::fromStdString("Taratura Stampa  -  Nome taratura = " + nome_));
    ImpostazioniShell& imp = p_.Impostazioni;
    // This copy must be taken before the reads and corrections below receive the shared settings,
    // because it is what done() restores if nothing gets saved.
    salvati_ = PannelliCorrenti(imp, p_.Varie);
    caricamento_ = true;
    std::string errore = LeggiOpzioniStampa(p_.Cartella, opzioni_);
    consumo_ = opzioni_.ConsumoInchiostro;
    const std::string erroreValori = LeggiValoriTaratura(p_.Cartella, nome_, v_, imp);
    const std::string erroreForma = LeggiStatoCaselle(p_.Cartella, nome_, forma_);
    // All three reads are tried even when one fails, but only the first error text is shown:
    // options, then values, then shape.
    for (const std::string* e : {&erroreValori, &erroreForma})
        if (errore.empty()) errore = *e;
    if (!errore.empty())
        domande_.Avviso(NuovoErrore("File manomesso o inesistente:",
                                    {"", "Taratura danneggiata:", errore, "Restano i valori letti prima."}));
    MostraValoriTaratura();
    optVerOri_[forma_.Verticale == 1 ? 1 : 0]->setChecked(true);
    optScrittaN_[forma_.Ascendente == 1 ? 1 : 0]->setChecked(true);
    // A count of 45 selects index 44. A count outside 1 to 50 leaves the box with no selection
    // instead of showing a wrong number.
    if (forma_.NumeriNellaScheda >= 1 && forma_.NumeriNellaScheda <= 50)
        combNumeri_->setCurrentIndex(forma_.NumeriNellaScheda - 1);
    else
        combNumeri_->setCurrentIndex(-1);
    PannelliAlmenoUno(imp);
    ColoraCaselle();
    NumeraCaselle();
    caricamento_ = false;
    modificata_ = false;
}

// Checks the values before showing them, for the load, "Reset" and the test print. Freccia() calls
// MostraValori() directly and so skips the check.
void PannelloCreazone::MostraValoriTaratura() {
    ControllaValoriTaratura(v_, p_.Impostazioni, consumo_);
    MostraValori();
}

void PannelloCreazone::MostraValori() {
    const ImpostazioniShell& imp = p_.Impostazioni;
    // The earlier state is restored rather than set to false, because Carica() calls this while
    // its own loading is still going on.
    const bool prima = caricamento_;
    caricamento_ = true;
    // A panel count with no button of its own leaves the ticked button as it was; the test also
    // keeps the array index in range.
    if (imp.PannelliOrizzontali >= 1 && imp.PannelliOrizzontali <= 12) optPannelli_[imp.PannelliOrizzontali]->setChecked(true);
    if (imp.PannelliVerticali >= 1 && imp.PannelliVerticali <= 8) optRighe_[imp.PannelliVerticali]->setChecked(true);
    slider_[4]->setValue(consumo_);
    slider_[2]->setValue(v_.PosizioneCommentoX);
    slider_[3]->setValue(v_.PosizioneCommentoY);
    caricamento_ = prima;
    // The position in this list is the label number used by the crosses. Slot 0 is only filler,
    // and the marker's Y comes before its X.
    const int32_t valori[9] = {0,
                               v_.PosizioneStampaX,
                               v_.PosizioneStampaY,
                               v_.DistanzaNumeriX,
                               v_.DistanzaNumeriY,
                               v_.MarcatoreY,
                               v_.MarcatoreX,
                               imp.DistanzaPannelliOrizzontale,
                               imp.DistanzaPannelliVerticale};
    for (int i = 1; i <= 8; ++i) labFinestre_[i]->setText(QString::number(valori[i]));
}

void PannelloCreazone::ColoraCaselle() {
    // With updates off, the 256 background changes lead to one repaint instead of many.
    griglia_->setUpdatesEnabled(false);
    const bool verticale = forma_.Verticale == 1;
    for (int a = 0; a < 16; ++a)
        for (int b = 0; b < 16; ++b) {
            // The states are stored by line and position, not by row and column. CellaDiLinea
            // gives the grid cell for the current orientation, the reverse of the swap done in
            // InvertiCasella().
            const auto [r, c] = CellaDiLinea(a, b, verticale);
            griglia_->item(r, c)->setBackground(forma_.StatoCaselle[a][b] == CasellaBloccata ? QBrush(Bloccata) : QBrush());
        }
    griglia_->setUpdatesEnabled(true);
}

void PannelloCreazone::NumeraCaselle() {
    // The :: is needed to reach the free function, since the method of the same name would hide
    // it. Cells without a number come back as 0 and are shown empty.
    const GrigliaCaselle g =
        ::NumeraCaselle(forma_.StatoCaselle, forma_.NumeriNellaScheda, forma_.Verticale == 1, forma_.Ascendente == 1);
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) griglia_->item(r, c)->setText(g[r][c] > 0 ? QString::number(g[r][c]) : QString());
}

// Turns the clicked cell into line and position: when vertical, row 2 and column 5 change
// StatoCaselle[5][2]; otherwise they change StatoCaselle[2][5]. Only this cell is recoloured, but
// all numbers are redone because those after it may shift.
void PannelloCreazone::InvertiCasella(int riga, int colonna) {
    const bool verticale = forma_.Verticale == 1;
    const int a = verticale ? colonna : riga, b = verticale ? riga : colonna;
    int32_t& stato = forma_.StatoCaselle[a][b];
    stato = stato == CasellaBloccata ? CasellaLibera : CasellaBloccata;
    griglia_->item(riga, colonna)->setBackground(stato == CasellaBloccata ? QBrush(Bloccata) : QBrush());
    NumeraCaselle();
    Modifica();
}

// Takes the numbers from the cell texts, where an empty text converts to 0. NumeraCaselle() must
// therefore have run after any change to the form. It also works while the grid is hidden.
GrigliaCaselle PannelloCreazone::GrigliaMostrata() const {
    GrigliaCaselle g{};
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) g[r][c] = griglia_->item(r, c)->text().toInt();
    return g;
}

// Writes the shape into the shared program state, where the test print and Salva() pick it up.
// AggiornaAnteprima() uses local variables instead, so refreshing the picture changes nothing
// outside the window.
void PannelloCreazone::CalcolaFormaPannello() {
    ::CalcolaFormaPannello(GrigliaMostrata(), p_.Varie.FormaPannello, p_.Varie.ColonnePannello, p_.Varie.RighePannello);
}

void PannelloCreazone::AggiornaAnteprima() {
    // Every numbered cell of every panel as the grid shows it; the program's
    // panel shape is left as it is.
    TabellaFormaPannello forma{};
    int32_t colonne = 0, righe = 0;
    ::CalcolaFormaPannello(GrigliaMostrata(), forma, colonne, righe);
    auto marche = MarcheAnteprimaTaratura(v_, p_.Impostazioni, forma, colonne, righe);
    picture1_->Imposta(std::move(marche), QPoint(v_.PosizioneCommentoX, v_.PosizioneCommentoY));
}

// direzione follows the button order of the cross: 0 up, 1 down, 2 left, 3 right, 4 centre.
void PannelloCreazone::Freccia(int croce, int direzione) {
    Modifica();
    // An arrow moves its value by the step alone: the range checks belong to
    // the load, "Reset" and the orientation options.
    SpostaValoreTaratura(v_, p_.Impostazioni, croce, direzione);
    MostraValori();
    AggiornaAnteprima();
}

// The page's own visibility is the only record of which side is showing. The shape and picture are
// recomputed on each switch, so the set-up page opens with the numbering just edited in the grid.
void PannelloCreazone::CambiaPagina() {
    const bool impostazione = !frame2_->isVisible();
    frame2_->setVisible(impostazione);
    if (impostazione) frame2_->raise();
    commOkAnn_[2]->setText(impostazione ? "Chiudi Imposta Taratura" : "Imposta Taratura");
    for (QGroupBox* f : fram_) f->setVisible(!impostazione);
    framnfor_->setVisible(!impostazione);
    combNumeri_->setVisible(!impostazione);
    label2_->setVisible(!impostazione);
    CalcolaFormaPannello();
    AggiornaAnteprima();
}

void PannelloCreazone::ProvaStampa(bool stampa) {
    CalcolaFormaPannello();
    TabellaColonneSchedina tutte;
    // Every entry is set to 1, as are euro entries 1 to 25, so the test slip is drawn from full
    // tables instead of from a real bet.
    for (auto& riga : tutte) riga.fill(1);
    CaselleEuroNumeri euro{};
    for (int q = 1; q <= 25; ++q) euro[q] = 1;
    SelezionaStampante(p_, domande_, StampanteRicordata::Schedine);
    AnteprimaPagine finestra(p_, domande_, false, this);
    cPrinterPreview& r = finestra.Preview();
    ApriDocumentoSchedine(r);
    // The print may be cancelled while the document is being opened. The flag is cleared before
    // leaving, or the next print would find itself already cancelled.
    if (p_.Stampa.StampaAnnullata) {
        p_.Stampa.AzzeraAnnullamento();
        return;
    }
    r.FontSize(12);
    const ImpostazioniShell& imp = p_.Impostazioni;
    // The panel count passed on is the vertical one for model 8 and the horizontal one for the
    // other models.
    DatiSchedina d{1, v_, consumo_, EtichettaProva, p_.Varie.ModelloSchedina == 8 ? imp.PannelliVerticali : imp.PannelliOrizzontali};
    DisegnaPannelloSchedina(p_, r, tutte, euro, d);
    // The document has to be ended before the report is shown, printed or opened in the preview
    // window.
    r.EndDoc();
    r.ShowReport();
    // Models 1 to 8 have their own panels: the window now shows them.
    MostraValoriTaratura();
    if (stampa) {
        r.PrintReport();
    } else {
        // The preview prints the test slip on the slip printer too.
        const StampanteTabulatoPrestata prestito(p_.Impostazioni);
        finestra.exec();
    }
}

// Returns true only when the files were written. The shape goes into a copy of forma_, and
// salvati_ and modificata_ change only after the write, so a failure leaves the calibration marked
// as changed and the restore point as it was.
bool PannelloCreazone::Salva() {
    CalcolaFormaPannello();
    FormaTaratura f = forma_;
    f.FormaPannello = p_.Varie.FormaPannello;
    f.ColonnePannello = p_.Varie.ColonnePannello;
    f.RighePannello = p_.Varie.RighePannello;
    opzioni_.ConsumoInchiostro = consumo_;
    try {
        SalvaTaratura(p_.Cartella, nome_, {&f, &opzioni_, &v_}, p_.Impostazioni);
    } catch (const ErroreScrittura& e) {
        domande_.Avviso(NuovoErrore("Errore:", {"", "Taratura non salvata:", e.what(), ""}));
        return false;
    }
    // From here done() restores the panels and shape just written, not those found when the window
    // opened.
    salvati_ = PannelliCorrenti(p_.Impostazioni, p_.Varie);
    modificata_ = false;
    return true;
}

bool PannelloCreazone::eventFilter(QObject* o, QEvent* e) {
    // Any key released in the grid toggles the cell it leaves current, so the
    // arrows walk and toggle.
    if (o == griglia_ && e->type() == QEvent::KeyRelease && RilascioDelTastoPremuto(static_cast<QKeyEvent*>(e)) &&
        griglia_->currentRow() >= 0 && griglia_->currentColumn() >= 0)
        InvertiCasella(griglia_->currentRow(), griglia_->currentColumn());
    // The event is passed on and not consumed, so the table still does its own key handling.
    return QDialog::eventFilter(o, e);
}

// True means the window may go on. An unchanged calibration passes without a question; otherwise
// Salva() is supplied as the action for saving, and its result tells whether the file was written.
bool PannelloCreazone::ChiediAssenso() {
    return !modificata_ ||
           ProcedereDopoDomanda(domande_, DomandaSalvare("Nome Taratura = " + nome_, "la Taratura", nome_),
                                [this] { return Salva(); });
}

// The consent must come before the restore: a refusal has to leave the edited panels in place,
// since the window stays open on them. After a successful save the restore puts back the same
// values that were saved.
void PannelloCreazone::done(int r) {
    // Every way out ("OK", "Annulla", Escape, the close box) asks before a
    // changed calibration goes; "Annulla" and a file not written keep the
    // window open with it.
    if (!ChiusuraConsentita()) return;
    // What was not saved goes: the program keeps the panels and shape of the last save.
    RipristinaPannelli(p_.Impostazioni, p_.Varie, salvati_);
    QDialog::done(r);
}
