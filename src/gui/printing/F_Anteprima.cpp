/*
 * Shows a laid-out report page by page in a modal dialog with zoom, grid, dragging, page deletion
 * and printing, and holds the hosts that open it and a direct printout of text lines. Init ties
 * the dialog to the engine and must come before ShowFirstPage, since most methods read the engine.
 * A change of zoom or printer first lays out the controls, which sizes the sheet, and then redraws
 * the page into an image of that size. The sheet widget only paints the two shared images, grid
 * and page. Positions and scroll values are kept in millimetres and turned into pixels at 96 an
 * inch.
 */
#include "gui/printing/F_Anteprima.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "core/program/Programma.h"
#include "gui/app/Geometria.h"
#include "gui/printing/Cattura.h"
#include "gui/printing/F_SelPagine.h"
#include "gui/printing/Stampanti.h"
#include "gui/app/TastiCifre.h"
#include "gui/app/Disegni.h"

namespace {

// About 3.78 pixels to a millimetre, whatever screen is in use. Px rounds to whole pixels, so a
// trip there and back is not exact: 10 mm becomes 38 pixels, which Mm reads as 10.05.
constexpr double PixelPerMmSchermo = 96.0 / 25.4;
// The resolution a page is laid out at when the printer object tells none.
constexpr double RisoluzioneRiserva = 600;
int Px(double mm) { return static_cast<int>(std::lround(mm * PixelPerMmSchermo)); }
double Mm(int px) { return px / PixelPerMmSchermo; }

// The sheet PicPrinter: white paper, the grid of its base image, then the drawing.
class FoglioAnteprima : public QWidget {
public:
    FoglioAnteprima(const QImage& base, const QImage& disegno, QWidget* parent)
        : QWidget(parent), base_(base), disegno_(disegno) {
        setObjectName("PicPrinter");
        // Qt does not erase the background under this attribute, so paintEvent has to cover the
        // whole rectangle itself; its white fill does that before the two images.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (!base_.isNull()) p.drawImage(0, 0, base_);
        if (!disegno_.isNull()) p.drawImage(0, 0, disegno_);
    }

private:
    // References to the dialog's own images: it assigns a new picture and calls update(), and the
    // sheet has nothing to be told. Both images must exist whenever the sheet paints.
    const QImage& base_;
    const QImage& disegno_;
};



}  // namespace

F_Anteprima::F_Anteprima(Programma& p, Domande& domande, QWidget* parent) : QDialog(parent), p_(p), domande_(domande) {
    setObjectName("F_Anteprima");
    setWindowTitle("Anteprima di stampa");
    setModal(true);
    resize(980, 760);
    // Its controls follow its size and the page has its own scroll bars: on a
    // small screen the window is made smaller, its toolbar always in view.
    setProperty(ProprietaSegueLaMisura, true);
    // The surface asks for its painter through this function, because a painter exists only while
    // VisualizzaPagina draws; at other times the pointer is null. The geometry given here is
    // provisional and is replaced before each page.
    superficie_ = std::make_unique<SuperficiePittore>([this] { return pittoreCorrente_; }, PixelPerMmSchermo, 96,
                                                      QPointF(), 0.f, 0.f);
    // A printer found removed, by this window's print or another road's,
    // leaves the toolbar's list at once, which shows the printer used.
    ascolto_ = std::make_unique<AscoltoStampanti>(p_, domande_, [this] {
        // The listener exists from construction on, while the engine arrives only with Init.
        if (!motore_) return;
        CaricaStampanti();
        // The printer used now has other margins: the page is laid out again for it.
        if (motore_->StampanteCambiata()) AggiornaDopoStampante();
    });

    toolbar1_ = new QToolBar(this);
    toolbar1_->setObjectName("Toolbar1");
    toolbar1_->setIconSize(QSize(24, 24));
    // A command's picture: a standard one, or the program's own where the standard one is another command's.
    auto pulsante = [&](const char* chiave, const char* suggerimento, auto icona, bool interruttore = false) {
        QIcon figura;
        // Chosen at compile time by the argument's type: standardIcon does not accept a QIcon, so
        // the branch that does not fit must not be compiled at all.
        if constexpr (std::is_same_v<decltype(icona), QIcon>) figura = icona;
        else figura = style()->standardIcon(icona);
        QAction* a = toolbar1_->addAction(figura, chiave);
        // The key serves as object name too: ApplicaZoom finds the grid button by it to learn
        // whether the grid is on.
        a->setObjectName(chiave);
        a->setToolTip(suggerimento);
        a->setCheckable(interruttore);
        const QString k = chiave;
        connect(a, &QAction::triggered, this, [this, k](bool premuto) { Comando(k, premuto); });
    };
    pulsante("Stampa", "  Stampa  ", IconaStampa());
    pulsante("PaginaCorrente", "  Stampa pagina Corrente  ", IconaStampaPagina());
    toolbar1_->addSeparator();
    pulsante("Prima", "  Prima Pagina  ", QStyle::SP_MediaSkipBackward);
    pulsante("Indietro", "Indietro", QStyle::SP_ArrowLeft);
    {
        auto* pagine = new QWidget(toolbar1_);
        auto* v = new QVBoxLayout(pagine);
        v->setContentsMargins(4, 0, 4, 0);
        v->setSpacing(1);
        text1_ = new QLineEdit("0", pagine);
        text1_->setObjectName("Text1");
        // Holds the number of pages, which Avanti and Ultima compare with the page shown; it has
        // to be refreshed when a page is deleted.
        text1_->setReadOnly(true);
        txtPag_ = new QLineEdit("0", pagine);
        txtPag_->setObjectName("TxtPag");
        for (QLineEdit* t : {text1_, txtPag_}) {
            t->setFixedWidth(48);
            t->setAlignment(Qt::AlignRight);
            v->addWidget(t);
        }
        // The filter lets only digits and editing keys into the page box and acts on Return.
        txtPag_->installEventFilter(this);
        toolbar1_->addWidget(pagine);
    }
    pulsante("Avanti", "Avanti", QStyle::SP_ArrowRight);
    pulsante("Ultima", "Ultima pagina", QStyle::SP_MediaSkipForward);
    toolbar1_->addSeparator();
    pulsante("Adatta", "Adatta dimensione", QStyle::SP_TitleBarNormalButton);
    pulsante("Zoom", "Zoom al 100 %", QStyle::SP_TitleBarMaxButton);
    cmbZoom_ = new QComboBox(toolbar1_);
    cmbZoom_->setObjectName("CmbZoom");
    toolbar1_->addWidget(cmbZoom_);
    pulsante("Elimina", "Elimina pagina", QStyle::SP_TrashIcon);
    pulsante("Griglia", "Griglia", IconaPulsante("#", QColor(90, 90, 90)), true);
    pulsante("Margini", "Reimposta margini", QStyle::SP_BrowserReload);
    toolbar1_->addSeparator();
    cmbPrinter_ = new QComboBox(toolbar1_);
    cmbPrinter_->setObjectName("CmbPrinter");
    cmbPrinter_->setMinimumWidth(150);
    toolbar1_->addWidget(cmbPrinter_);
    pulsante("ShowPrinter", "Apri finestra selezione stampante", QStyle::SP_ComputerIcon);
    pulsante("Chiudi", "  Chiudi Finestra  ", QStyle::SP_DialogCloseButton);

    picContainer_ = new QWidget(this);
    picContainer_->setObjectName("PicContainer");
    picContainer_->setProperty(ProprietaScorreAMano, true);  // the page moves by VScroll1/HScroll1
    picContainer_->setAutoFillBackground(true);
    for (int i = 0; i < 2; ++i) {
        ombra_[i] = new QFrame(picContainer_);
        ombra_[i]->setObjectName(QString("Ombra_%1").arg(i));
        ombra_[i]->setFrameShape(QFrame::Box);
        ombra_[i]->setAutoFillBackground(true);
        QPalette pal = ombra_[i]->palette();
        pal.setColor(QPalette::Window, i == 0 ? QColor(224, 224, 224) : QColor(176, 176, 176));
        ombra_[i]->setPalette(pal);
    }
    picPrinter_ = new FoglioAnteprima(base_, disegno_, picContainer_);
    picPrinter_->installEventFilter(this);
    picContainer_->installEventFilter(this);  // the wheel over the grey area too
    picPrinter_->setCursor(Qt::OpenHandCursor);
    vScroll1_ = new QScrollBar(Qt::Vertical, this);
    vScroll1_->setObjectName("VScroll1");
    hScroll1_ = new QScrollBar(Qt::Horizontal, this);
    hScroll1_->setObjectName("HScroll1");
    for (QScrollBar* s : {vScroll1_, hScroll1_}) {
        s->setMinimum(0);
        // One step of a bar is one millimetre of the sheet.
        s->setSingleStep(1);
        s->setPageStep(1);
        connect(s, &QScrollBar::valueChanged, this, [this] {
            // While the sheet is dragged, the mouse handler sets both bars and then moves the
            // sheet once itself; reacting here too would move it up to three times for one mouse
            // event.
            if (!trascinamento_) SpostaPagina();
        });
    }
    auto* command1 = new QPushButton("Command1", this);
    command1->setObjectName("Command1");
    command1->hide();
    connect(command1, &QPushButton::clicked, this, &QDialog::reject);

    connect(cmbZoom_, &QComboBox::currentIndexChanged, this, [this] {
        // Filling the list also changes its index; the flag keeps that from laying out and drawing
        // a page halfway through.
        if (!caricamentoZoom_) ApplicaZoom();
    });
    connect(cmbPrinter_, &QComboBox::currentIndexChanged, this, [this] {
        if (!caricamentoStampanti_) {
            CambiaStampante();
            AggiornaDopoStampante();
        }
    });
}

F_Anteprima::~F_Anteprima() {
    // The surface belongs to this dialog and goes with it, while the engine was only lent and may
    // live on; it must not keep the pointer.
    if (motore_) motore_->ImpostaSuperficieAnteprima(nullptr);
}

// Screen pixels for one millimetre of paper at the current zoom. The sheet's width counts the
// printable width plus the unprintable strip on both sides: a 210 mm sheet shown 397 pixels wide
// gives about 1.89. Without an engine or a usable width it falls back to the 100 % scale.
double F_Anteprima::PixelMm() const {
    if (!motore_) return PixelPerMmSchermo;
    const double w = motore_->Stampante().ScaleWidth() + 2 * std::abs(motore_->AreaNonStampabileX());
    return w > 0 ? picPrinter_->width() / w : PixelPerMmSchermo;
}

int F_Anteprima::Zoom() const {
    const QVariant d = cmbZoom_->currentData();
    // With no entry selected the data is invalid, and the zoom counts as 100.
    return d.isValid() ? d.toInt() : 100;
}

// The order matters: the zoom list is filled before DisponiControlli, which reads the zoom to size
// the sheet, and the printer is verified before its list is loaded. No page is drawn yet, as the
// page number stays 0 until ShowFirstPage.
void F_Anteprima::Init(DideVazer& cEasy) {
    motore_ = &cEasy;
    motore_->ImpostaSuperficieAnteprima(superficie_.get());
    ImpostaColori();
    paginaVisualizzata_ = 0;
    CaricaComboZoom();
    // A current printer removed since the report was laid out is told now,
    // as on every print road; the list shows the printer used.
    StampanteDaUsare(p_, domande_);
    motore_->StampanteCambiata();
    CaricaStampanti();
    DisponiControlli();
    text1_->setText(QString::number(motore_->PagineTotAnteprima()));
}

void F_Anteprima::CaricaStampanti() {
    // clear(), the first addItem() and setCurrentIndex() can each signal a new index; without the
    // flag, loading the list would act as if the user had chosen another printer.
    caricamentoStampanti_ = true;
    int corrente = -1;
    cmbPrinter_->clear();
    for (const std::string& n : motore_->ElencoStampanti(corrente)) cmbPrinter_->addItem(QString::fromStdString(n));
    // Read after the loop, because the call that lists the printers receives this variable and can
    // set it; left at -1, the combo box shows no printer.
    cmbPrinter_->setCurrentIndex(corrente);
    caricamentoStampanti_ = false;
}

void F_Anteprima::ImpostaColori() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColoreQt(motore_->ColoreSfondoFormAnteprima));
    setPalette(pal);
    QPalette area = picContainer_->palette();
    area.setColor(QPalette::Window, ColoreQt(motore_->ColoreSfondoAreaAnteprima));
    picContainer_->setPalette(area);
}

void F_Anteprima::CaricaComboZoom() {
    caricamentoZoom_ = true;
    cmbZoom_->clear();
    // Entry i stands for 10 + 5 * i percent, from 10 % to 250 %. Comando and AdattaZoom count on
    // this: entry 18 is 100 %, and a change of range or step must be carried over to both.
    for (int i = 0; i <= 48; ++i) cmbZoom_->addItem(QString("%1 %").arg(10 + 5 * i), 10 + 5 * i);
    ZoomPredefinito();
    caricamentoZoom_ = false;
}

void F_Anteprima::ZoomPredefinito() { SelezionaVoceCombo("100 %", cmbZoom_); }

void F_Anteprima::ShowFirstPage() {
    paginaVisualizzata_ = 1;
    VisualizzaPagina();
}

void F_Anteprima::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Qt can send a resize before Init, when there is no engine to give the sheet's measures.
    if (motore_) DisponiControlli();
}

// Places toolbar, page area and scroll bars for the window's present size, then sizes the sheet
// and sets the bars' ranges. The last two steps keep this order, since the ranges are computed
// from the sheet's new size. The bars end up back at zero.
void F_Anteprima::DisponiControlli() {
    const int larghezza = LarghezzaVisibile(this), altezza = AltezzaVisibile(this);
    const int barra = toolbar1_->sizeHint().height();
    toolbar1_->setGeometry(0, 0, larghezza, barra);
    const int vs = vScroll1_->sizeHint().width(), hs = hScroll1_->sizeHint().height();
    // The bar across shows only for a page wider than its area, which it
    // would move: else its room goes to the page.
    const int largo = std::max(0, larghezza - vs);
    // Millimetres by which the sheet exceeds its area, less a 10 mm border on each side. The
    // roundings are those of GestioneLimitiScroll, so the bar shows exactly when it has a range: a
    // sheet of 794 pixels in an area of 700 gives 210.08 - 165.21, rounded to 45.
    const double sporge = Mm(std::max(1, Px(MisuraPagina().width()))) - (Mm(largo) - 20);
    const bool traverso = std::lround(sporge) > 0;
    const int alto = std::max(0, altezza - barra - (traverso ? hs : 0));
    picContainer_->setGeometry(0, barra, largo, alto);
    vScroll1_->setGeometry(larghezza - vs, barra, vs, alto);
    hScroll1_->setGeometry(0, altezza - hs, largo, hs);
    hScroll1_->setVisible(traverso);
    DimensionaPagina();
    GestioneLimitiScroll();
}

// The sheet's size at the current zoom, in mm of the screen.
QSizeF F_Anteprima::MisuraPagina() const {
    const double W = motore_->Stampante().ScaleWidth() + 2 * std::abs(motore_->AreaNonStampabileX());
    const double H = motore_->Stampante().ScaleHeight() + 2 * std::abs(motore_->AreaNonStampabileY());
    const int z = Zoom();
    return {ScalaPercentuale(W, z), ScalaPercentuale(H, z)};
}

void F_Anteprima::DimensionaPagina() {
    if (!motore_) return;
    const QSizeF pagina = MisuraPagina();
    const double larghezza = pagina.width(), altezza = pagina.height();
    // At least one pixel each way, so that images made in the sheet's size are not null.
    picPrinter_->resize(std::max(1, Px(larghezza)), std::max(1, Px(altezza)));
    // Centres the sheet in what the borders leave, or keeps it 10 mm from the edge when it is too
    // large. An area 300 mm wide with a 210 mm sheet gives (300 - 20 - 210) / 2 = 35, plus 10: the
    // sheet starts at 45 mm.
    const double e = std::max(0.0, std::floor((Mm(picContainer_->width()) - 20 - larghezza) / 2));
    const double f = std::max(0.0, std::floor((Mm(picContainer_->height()) - 20 - altezza) / 2));
    origineX_ = static_cast<int32_t>(e) + 10;
    origineY_ = static_cast<int32_t>(f) + 10;
    picPrinter_->move(Px(origineX_), Px(origineY_));
    // A grid drawn for another size would no longer match the page, so it is dropped; ApplicaZoom
    // draws a new one while the grid button is down.
    if (base_.size() != picPrinter_->size()) base_ = QImage();
    PosizionaOmbre();
}

// Sets the two shadows 1 and 2 mm down and to the right of the sheet. The stacking is rebuilt on
// each call: the sheet on top, then the nearer shadow, then the farther one.
void F_Anteprima::PosizionaOmbre() {
    const QPoint p = picPrinter_->pos();
    for (int i = 0; i < 2; ++i) {
        const int spostamento = Px(i + 1);
        ombra_[i]->setGeometry(p.x() + spostamento, p.y() + spostamento, picPrinter_->width(), picPrinter_->height());
        ombra_[i]->lower();
    }
    ombra_[0]->raise();
    picPrinter_->raise();
}

// Returns both bars to the start and gives them the millimetres that do not fit. A 297 mm sheet in
// an area 200 mm high has 180 mm to show in, so the maximum is 117; at that value the sheet's
// lower edge lies at 10 - 117 + 297 = 190 mm, which keeps the 10 mm border.
void F_Anteprima::GestioneLimitiScroll() {
    const double alto = Mm(picContainer_->height()) - 20, largo = Mm(picContainer_->width()) - 20;
    const double h = Mm(picPrinter_->height()), w = Mm(picPrinter_->width());
    vScroll1_->setValue(0);
    vScroll1_->setMaximum(alto >= h ? 0 : static_cast<int>(std::lround(h - alto)));
    hScroll1_->setValue(0);
    hScroll1_->setMaximum(largo >= w ? 0 : static_cast<int>(std::lround(w - largo)));
}

void F_Anteprima::SpostaPagina() {
    // Worked out from the origin each time and not from the present position, so the rounding to
    // pixels does not add up over many moves.
    picPrinter_->move(Px(origineX_ - hScroll1_->value()), Px(origineY_ - vScroll1_->value()));
    PosizionaOmbre();
}

void F_Anteprima::AzzeraScroll() {
    vScroll1_->setValue(0);
    hScroll1_->setValue(0);
}

void F_Anteprima::VisualizzaPagina() {
    if (!motore_) return;
    // Takes the sheet's present size, so any new layout must come before this call. The ground is
    // transparent to let the white paper and the grid show through.
    disegno_ = QImage(picPrinter_->size(), QImage::Format_ARGB32_Premultiplied);
    disegno_.fill(Qt::transparent);
    // Page 0 means there is nothing to show, as after the last remaining page is deleted: the
    // drawing stays empty and the page box is cleared.
    if (paginaVisualizzata_ <= 0) {
        txtPag_->clear();
    } else {
        // The page is laid out at the printer's resolution, in its sizes, and
        // the painter alone brings it to the zoom: fonts scaled by the zoom
        // would round to other widths and move the text off its place.
        const double pixelMm = PixelMm();
        double pixelStampante = RisoluzioneRiserva / 25.4, dpiStampante = RisoluzioneRiserva;
        if (const auto* s = dynamic_cast<const SuperficiePittore*>(&motore_->Stampante()); s && s->PixelMm() > 0) {
            pixelStampante = s->PixelMm();
            dpiStampante = s->DpiFont();
        }
        superficie_->ImpostaGeometria(pixelStampante, dpiStampante, QPointF(), motore_->Stampante().ScaleWidth(),
                                      motore_->Stampante().ScaleHeight());
        QApplication::setOverrideCursor(Qt::WaitCursor);
        {
            QPainter pittore(&disegno_);
            // Page coordinates start at the corner of the printable area, so the origin is moved
            // in by the unprintable strip: 4 mm at 1.89 pixels a millimetre is a shift of about
            // 7.6 pixels.
            PreparaPittoreAnteprima(pittore,
                                    QPointF(std::abs(motore_->AreaNonStampabileX()) * pixelMm,
                                            std::abs(motore_->AreaNonStampabileY()) * pixelMm),
                                    pixelMm, pixelStampante);
            pittoreCorrente_ = &pittore;
            // Passes 100 at every zoom, because the painter already carries the scaling; the real
            // zoom here would apply it twice.
            motore_->VisualizzaPaginaAnteprima(paginaVisualizzata_, 100);
            // Cleared before the painter goes out of scope, so the surface cannot reach a painter
            // that no longer exists. The block also ends the painting before the sheet is asked to
            // show the image.
            pittoreCorrente_ = nullptr;
        }
        QApplication::restoreOverrideCursor();
        txtPag_->setText(QString::number(paginaVisualizzata_));
    }
    picPrinter_->update();
    AbilitaControlli();
}

void F_Anteprima::AbilitaControlli() {
    const int32_t n = motore_->PagineTotAnteprima();
    // With a single page there is nowhere to go, so the page box works only from two pages up; the
    // sheet, the bars and the lists need at least one.
    txtPag_->setEnabled(n > 1);
    picPrinter_->setVisible(n > 0);
    for (QWidget* w : {static_cast<QWidget*>(hScroll1_), static_cast<QWidget*>(vScroll1_),
                       static_cast<QWidget*>(cmbZoom_), static_cast<QWidget*>(cmbPrinter_)})
        w->setEnabled(n > 0);
}

// Grabs the widget as it paints itself, so the picture has the white paper and any grid along with
// the page, at the current zoom.
QImage F_Anteprima::Foglio() const { return picPrinter_->grab().toImage(); }

// Does not check the range: the callers in Comando compare with the first page or the total
// beforehand.
void F_Anteprima::VaiAPagina(int32_t n) {
    AzzeraScroll();
    paginaVisualizzata_ = n;
    VisualizzaPagina();
}

void F_Anteprima::Comando(const QString& chiave, bool premuto) {
    if (!motore_) return;
    const int32_t totale = motore_->PagineTotAnteprima();
    if (chiave == "Stampa") {
        StampaConSelezione();
    } else if (chiave == "PaginaCorrente") {
        StampaPaginaCorrente();
    } else if (chiave == "Prima") {
        if (paginaVisualizzata_ > 1) VaiAPagina(1);
    } else if (chiave == "Indietro") {
        if (paginaVisualizzata_ > 1) VaiAPagina(paginaVisualizzata_ - 1);
    } else if (chiave == "Avanti") {
        if (text1_->text().toInt() > paginaVisualizzata_) VaiAPagina(paginaVisualizzata_ + 1);
    } else if (chiave == "Ultima") {
        if (text1_->text().toInt() > paginaVisualizzata_) VaiAPagina(totale);
    } else if (chiave == "Adatta") {
        AdattaZoom();
    } else if (chiave == "Zoom") {
        // Entry 18 is 100 %. Choosing the entry already selected sends no signal, so the zoom is
        // then applied directly; otherwise the list's own signal does it, and the page is drawn
        // once either way.
        if (cmbZoom_->currentIndex() == 18)
            ApplicaZoom();
        else
            cmbZoom_->setCurrentIndex(18);
    } else if (chiave == "Elimina") {
        ConfermaEliminaPagina();
    } else if (chiave == "Griglia") {
        if (premuto)
            DisegnaGriglia();
        else
            base_ = QImage();
        VisualizzaPagina();
    } else if (chiave == "Margini") {
        AzzeraScroll();
        VisualizzaPagina();
    } else if (chiave == "ShowPrinter") {
        ApriImpostazioniStampante();
    } else if (chiave == "Chiudi") {
        accept();
    }
}

// The layout comes first because the grid and the page are both drawn in the sheet's new size;
// VisualizzaPagina comes last because its update() shows the two together.
void F_Anteprima::ApplicaZoom() {
    AzzeraScroll();
    DisponiControlli();
    const QAction* griglia = findChild<QAction*>("Griglia");
    if (griglia && griglia->isChecked()) DisegnaGriglia();
    VisualizzaPagina();
}

void F_Anteprima::AdattaZoom() {
    AzzeraScroll();
    const double altezza = motore_->Stampante().ScaleHeight();
    // Turns the height available into a percentage and that into an entry of the zoom list,
    // (percent - 10) / 5. With 210 mm available and a printable height of 280 mm it gives 75 %,
    // then 75 / 5 - 2 = 13, and entry 13 is indeed 75 %. With no height known it takes 100 %.
    int k = altezza > 0 ? static_cast<int>(std::lround(100.0 / altezza * (Mm(picContainer_->height()) - 20) / 5 - 2)) : 18;
    // A very small or very large area would give an entry outside the list's 0 to 48.
    k = std::clamp(k, 0, 48);
    if (cmbZoom_->currentIndex() == k)
        ApplicaZoom();
    else
        cmbZoom_->setCurrentIndex(k);
}

void F_Anteprima::DisegnaGriglia() {
    base_ = QImage(picPrinter_->size(), QImage::Format_ARGB32_Premultiplied);
    base_.fill(Qt::transparent);
    QPainter p(&base_);
    QPen penna(ColoreQt(motore_->ColoreGrigliaAnteprima));
    penna.setStyle(Qt::DotLine);
    penna.setWidth(1);
    p.setPen(penna);
    const double pixelMm = PixelMm();
    // Lines every 5 mm, counted from the unprintable margin as a whole number
    // of millimetres, so they keep step with the printer's margins.
    const double y0 = std::lround(motore_->AreaNonStampabileY()), x0 = std::lround(motore_->AreaNonStampabileX());
    for (double y = y0; y * pixelMm <= base_.height(); y += 5) p.drawLine(QPointF(0, y * pixelMm), QPointF(base_.width(), y * pixelMm));
    for (double x = x0; x * pixelMm <= base_.width(); x += 5) p.drawLine(QPointF(x * pixelMm, 0), QPointF(x * pixelMm, base_.height()));
}

void F_Anteprima::ConfermaEliminaPagina() {
    Casella domanda;
    domanda.Icona = IconaCasella::Domanda;
    domanda.Pulsanti = PulsantiCasella::SiNo;
    domanda.Titolo = "Conferma eliminazione pagina";
    domanda.Testo = "Eliminare la pagina corrente n° " + std::to_string(paginaVisualizzata_) + " ?";
    domanda.FuocoSulRifiuto = true;
    // Any answer but yes leaves the pages as they are.
    if (domande_.MostraCasella(domanda) == RispostaSi) {
        if (motore_->EliminaPagina(paginaVisualizzata_)) {
            // Deleting page 5 of 5 leaves 4 pages, so page 4 is shown next; deleting the only page
            // leaves 0, and the sheet is then hidden. From the middle the number stays, and the
            // page that followed takes its place.
            if (motore_->PagineTotAnteprima() < paginaVisualizzata_) paginaVisualizzata_ = motore_->PagineTotAnteprima();
            VisualizzaPagina();
        } else {
            Casella errore;
            errore.Titolo = "Quintastella";
            errore.Testo = "Errore pagina non eliminata";
            domande_.MostraCasella(errore);
        }
    }
    text1_->setText(QString::number(motore_->PagineTotAnteprima()));
}

void F_Anteprima::StampaConSelezione() {
    F_SelPagine selezione(p_, domande_, this);
    selezione.Init(*motore_);
    selezione.exec();
}

void F_Anteprima::StampaPaginaCorrente() {
    motore_->StampaPaginaAnteprima(paginaVisualizzata_);
    motore_->FineStampa();
}

// With true it notes the current printer's settings, with false it writes the noted ones to the
// printer then in use. CambiaStampante calls it on either side of the switch, so a writing call
// needs a reading one before it.
void F_Anteprima::MemImpParamPrinter(bool salva) {
    StampanteMotore& s = motore_->Stampante();
    if (salva) {
        paramPrinter_.Orientation = s.Orientamento();
        paramPrinter_.PaperSize = s.FormatoCarta();
        paramPrinter_.Copies = s.Copie();
        paramPrinter_.PrintQuality = s.Qualita();
        paramPrinter_.ColorMode = s.ModoColore();
        return;
    }
    s.ImpostaOrientamento(paramPrinter_.Orientation);
    if (paramPrinter_.Copies > 0) s.ImpostaCopie(paramPrinter_.Copies);
    // Only the qualities from -4 to -1 are carried over; a positive value such as 600 is left out,
    // and the new printer keeps its own. Copies and colour mode are likewise passed on only within
    // the values tested here.
    if (paramPrinter_.PrintQuality >= -4 && paramPrinter_.PrintQuality <= -1) s.ImpostaQualita(paramPrinter_.PrintQuality);
    if (paramPrinter_.ColorMode == 1 || paramPrinter_.ColorMode == 2) s.ImpostaModoColore(paramPrinter_.ColorMode);
    // Last, because it can open a message box when the printer refuses the paper; the other
    // settings are in place by then.
    ImpostaFormatoCarta(paramPrinter_.PaperSize);
}

void F_Anteprima::ImpostaFormatoCarta(int16_t codice) {
    StampanteMotore& s = motore_->Stampante();
    if (s.ImpostaFormatoCarta(codice)) return;
    Casella c;
    c.Titolo = "Anteprima di stampa";
    c.Testo = "Impossibile impostare il formato di carta codice " + std::to_string(codice) + " su " +
              s.NomeDispositivo();
    domande_.MostraCasella(c);
}

void F_Anteprima::CambiaStampante() {
    // Noted before the choice below, while the printer object still answers for the old printer.
    MemImpParamPrinter(true);
    const std::string nome = cmbPrinter_->currentText().toStdString();
    // A printer removed since the list was filled: told, and the list shows the one used.
    if (!motore_->Stampante().ScegliStampante(nome)) VerificaStampante(p_, domande_, nome);
    // Runs after a failed choice too: the settings then go to whichever printer is in use.
    MemImpParamPrinter(false);
    motore_->StampanteCambiata();
}

void F_Anteprima::AggiornaDopoStampante() {
    // Under the flag the list returns to 100 % silently; otherwise its signal would lay out and
    // draw the page once more, ahead of the two calls below.
    caricamentoZoom_ = true;
    ZoomPredefinito();
    caricamentoZoom_ = false;
    DisponiControlli();
    VisualizzaPagina();
}

void F_Anteprima::ApriImpostazioniStampante() {
    std::string nome;
    if (!motore_->ShowPrinterSetup(nome)) return;
    CambiaStampante();
    AggiornaDopoStampante();
}

// Takes the page box's keys, the wheel over sheet or grey area, and the dragging of the sheet.
// Returning true ends the event here; whatever is not handled goes on to QDialog.
bool F_Anteprima::eventFilter(QObject* o, QEvent* e) {
    if (o == txtPag_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            const int32_t n = txtPag_->text().toInt();
            // toInt() gives 0 for an empty or unreadable text, so that case is refused together
            // with numbers out of range, and the page shown does not change.
            if (n <= 0 || n > motore_->PagineTotAnteprima()) {
                Casella c;
                c.Titolo = "Quintastella";
                c.Testo = "Numero di pagina non valido";
                domande_.MostraCasella(c);
            } else {
                paginaVisualizzata_ = n;
                VisualizzaPagina();
            }
            return true;
        }
        const QString t = k->text();
        // isDigit() alone also accepts the digits of other scripts; the limit of 128 leaves 0 to
        // 9.
        const bool cifra = t.size() == 1 && t[0].isDigit() && t[0].unicode() < 128;
        const bool modifica = TastoDiModifica(k) || k->key() == Qt::Key_Tab;
        return !(cifra || modifica);
    }
    if ((o == picPrinter_ || o == picContainer_) && e->type() == QEvent::Wheel) {
        Rotella(*static_cast<QWheelEvent*>(e));
        return true;
    }
    if (o == picPrinter_) {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() != Qt::LeftButton) return false;
            // Global coordinates, because the sheet moves under the mouse: positions relative to
            // it would shift with every move.
            inizioTrascinamento_ = m->globalPosition().toPoint();
            scrollInizioX_ = hScroll1_->value();
            scrollInizioY_ = vScroll1_->value();
            picPrinter_->setCursor(Qt::ClosedHandCursor);
            trascinamento_ = true;
            return true;
        }
        if (e->type() == QEvent::MouseMove && trascinamento_) {
            const QPoint ora = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
            // Measured from the start of the drag, not from the last event, so the rounding to
            // millimetres does not build up. Dragging 38 pixels to the left gives 10 mm, which
            // raises the bar and moves the sheet left.
            const int dx = static_cast<int>(std::lround(Mm(inizioTrascinamento_.x() - ora.x())));
            const int dy = static_cast<int>(std::lround(Mm(inizioTrascinamento_.y() - ora.y())));
            // A target outside the range is passed over and the bar keeps its last value; the two
            // directions are tested apart, so one can still move when the other cannot.
            if (scrollInizioX_ + dx >= 0 && scrollInizioX_ + dx <= hScroll1_->maximum()) hScroll1_->setValue(scrollInizioX_ + dx);
            if (scrollInizioY_ + dy >= 0 && scrollInizioY_ + dy <= vScroll1_->maximum()) vScroll1_->setValue(scrollInizioY_ + dy);
            SpostaPagina();
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            trascinamento_ = false;
            picPrinter_->setCursor(Qt::OpenHandCursor);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void F_Anteprima::Rotella(const QWheelEvent& e) {
    // The page moves as a text view does, a wheel's notch the system's lines
    // of a text (taken as 5 mm, the grid's step); the bars hold the millimetres.
    const QPoint gradi = e.angleDelta();
    const bool traverso = std::abs(gradi.x()) > std::abs(gradi.y());
    QScrollBar* barra = traverso ? hScroll1_ : vScroll1_;
    // A notch is 120 units: with 3 lines a notch it makes 120 * 3 * 5 / 120 = 15 mm. Fine wheels
    // and touchpads send less, and 4 units make 0.5 mm, so the fraction is kept until it adds up
    // to a whole millimetre.
    rotellaResto_ += (traverso ? gradi.x() : gradi.y()) * QApplication::wheelScrollLines() * 5 / 120.0;
    const int mm = static_cast<int>(rotellaResto_);
    if (mm == 0) return;
    rotellaResto_ -= mm;
    // Subtracted because a positive turn moves towards the top or left, where the bar's value is
    // smaller.
    barra->setValue(std::clamp(barra->value() - mm, barra->minimum(), barra->maximum()));
}

// ---- hosts ------------------------------------------------------------------

void OspiteAnteprimaQt::MostraAnteprima(DideVazer& motore) {
    F_Anteprima finestra(p_, domande_, proprietario_);
    // While the preview shows, what it prints asks over the preview, not over
    // the window hidden under it.
    auto* stampante = dynamic_cast<StampanteQt*>(&motore.Stampante());
    // Gives the printer its former owner back on every way out of the function. Being declared
    // after the dialog it is destroyed before it, so the printer is not left with a window that is
    // gone. With another kind of printer the pointer is null and nothing is changed.
    struct Ripristina {
        StampanteQt* stampante;
        QWidget* prima;
        ~Ripristina() {
            if (stampante) stampante->CambiaProprietario(prima);
        }
    } ripristina{stampante, stampante ? stampante->CambiaProprietario(&finestra) : nullptr};
    finestra.Init(motore);
    finestra.ShowFirstPage();
    // Called with the first page already drawn and before exec(), which returns only when the
    // dialog closes.
    if (Preparata) Preparata(finestra);
    finestra.exec();
}

// The engine is built on the printer and on the host's address. Members are initialised in the
// order the class declares them, so stampante_ must stay declared before motore_.
MotoreReport::MotoreReport(Programma& p, Domande& domande, QWidget* proprietario)
    : stampante_(std::make_unique<StampanteQt>(p, proprietario, &domande)),
      ospite_(p, domande, proprietario),
      motore_(std::make_unique<DideVazer>(*stampante_, domande, p.Stampa, &ospite_)) {}

MotoreReport::~MotoreReport() = default;

bool MotoreReport::DocumentoStampato() const { return stampante_->DocumentoStampato(); }

void StampaRigheDirette(Programma& p, Domande& domande, QWidget* proprietario, const std::vector<std::string>& righe,
                        int16_t punti, float margine) {
    MotoreReport report(p, domande, proprietario);
    DideVazer& s = report.Motore();
    s.PaperSize(9);  // A4
    s.FontName("Courier New");
    s.FontSize(punti);
    s.FontBold(false);
    // Measured after the font is set, since the line height depends on it.
    const float passo = s.TextHeight("Ag");
    float y = margine;
    for (const std::string& r : righe) {
        // Breaks before a line that would run into the lower margin. With a page height of 280, a
        // margin of 10 and a step of 5, the line at 265 still fits, as it ends at 270; the next
        // one opens a new page.
        if (y + passo > s.PageHeight() - margine) {
            s.NewPage();
            y = margine;
        }
        s.PrintLeft(margine, y, r);
        y += passo;
    }
    s.EndDoc();
}
