/*
 * Shows a recorded document page by page on a scaled white sheet and prints it whole or one page
 * at a time. The tool bar buttons send a text key to Comando, which moves the page or zoom held by
 * the window and its recorder. The sheet widget keeps no picture: each paint plays the current
 * page again from the recorder. The document must be recorded and closed before the window is
 * shown, because the first showEvent chooses the printer, sizes the sheet and shows page 1, and an
 * open document ends in the printer error box.
 */
#include "gui/printing/AnteprimaPagine.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/program/Programma.h"
#include "core/printing/TestoStampa.h"
#include "gui/printing/Stampanti.h"
#include "gui/app/Disegni.h"

namespace {

// Screen pixels of a millimetre at 100 %: the sheet shows at its real size.
constexpr double PixelPerMm = 96.0 / 25.4;

// The picture PCT: the whole sheet, the current page's printable area drawn
// at its offset on it.
class FoglioPagine : public QWidget {
public:
    FoglioPagine(cPrinterPreview& r, QWidget* parent) : QWidget(parent), r_(r) {
        setObjectName("PCT");
        // Qt no longer clears the background with this attribute, so paintEvent has to fill the
        // whole rectangle itself, even when there is no page to draw.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // Written by ApplicaZoom together with the widget's size; the two must change together or the
    // page no longer fits its sheet.
    double scala = PixelPerMm;  // pixels per millimetre of the sheet

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // While the document is still open, or the page number lies outside 1..Pages(), the sheet
        // stays blank and no page is asked of the recorder.
        if (!r_.DocClosed() || r_.Page() < 1 || r_.Page() > r_.Pages()) return;
        const MisureStampante& m = r_.Misure();
        // The page shows what prints: nothing in the printer's margins.
        p.setClipRect(QRectF(m.OffsetXMm * scala, m.OffsetYMm * scala, m.LarghezzaMm * scala, m.AltezzaMm * scala));
        // Played in the printer's pixels, as on the printer; the painter brings them to the zoom.
        PreparaPittoreAnteprima(p, QPointF(m.OffsetXMm * scala, m.OffsetYMm * scala), scala, m.DpiX / 25.4);
        // Scale 1 and a zero origin, since the painter already carries offset and zoom; giving
        // them here too would apply them twice.
        DisegnatoreQt d(p, 1, QPointF(0, 0));
        RiproduciPagina(r_.Pagina(r_.Page()), d);
    }

private:
    // Borrowed from the window, which owns the recorder. It is read again at each paint, so
    // update() is enough after a page change.
    cPrinterPreview& r_;
};

// One tool bar button. The key serves as object name and as the command that Comando compares, so
// a key changed here must change there too.
struct Pulsante {
    const char* chiave;
    const char* suggerimento;
    QIcon icona;
    bool spazioDopo;
};

}  // namespace

AnteprimaPagine::AnteprimaPagine(Programma& p, Domande& domande, bool tabulato, QWidget* parent)
    : QDialog(parent), p_(p), domande_(domande), tabulato_(tabulato) {
    setObjectName(tabulato ? "Frm_P2" : "frm_PrinterPreview");
    setWindowTitle(tabulato ? "Anteprima Tabulato:" : "Anteprima di Stampa:    QUV-Marbelon");
    setModal(true);
    resize(900, 700);
    // The recorder is built on a reference to this printer, so the printer comes first; the order
    // of the members in the class also destroys it last.
    stampante_ = std::make_unique<StampanteQt>(p, this, &domande);
    preview_ = std::make_unique<cPrinterPreview>(*stampante_, domande, p.Stampa);
    // The callback uses the sheet and the text boxes, which are created further down: no page may
    // be shown before the constructor has finished.
    preview_->PaginaCambiata = [this] {
        pct_->update();
        AggiornaTesti();
    };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bar_ = new QToolBar(this);
    bar_->setObjectName("Bar");
    bar_->setIconSize(QSize(24, 24));
    const Pulsante pulsanti[] = {
        {"StampaTutto", "  Stampa Tutto  ", IconaStampa(), false},
        {"StampaPagina", "  Stampa Pagina  ", IconaStampaPagina(), true},
        {"PrimaPagina", "  Prima Pagina  ", style()->standardIcon(QStyle::SP_MediaSkipBackward), false},
        {"PaginaMeno", "", style()->standardIcon(QStyle::SP_ArrowLeft), true},
        {"PaginaPiu", "", style()->standardIcon(QStyle::SP_ArrowRight), false},
        {"UltimaPagina", "  Ultima Pagina  ", style()->standardIcon(QStyle::SP_MediaSkipForward), true},
        {"ZoomMeno", "", style()->standardIcon(QStyle::SP_ArrowDown), false},
        {"ZoomPiu", "", style()->standardIcon(QStyle::SP_ArrowUp), true},
        {"Chiudi", "  Chiudi Finestra  ", style()->standardIcon(QStyle::SP_DialogCloseButton), !tabulato},
    };
    for (const Pulsante& b : pulsanti) {
        // A button without a tool tip shows none: its action has no text to fall back on.
        QAction* a = bar_->addAction(b.icona, *b.suggerimento ? QString(b.chiave) : QString());
        a->setObjectName(b.chiave);
        a->setToolTip(b.suggerimento);
        const QString chiave = b.chiave;
        // The key is captured as a copy, because the button table ends with the constructor while
        // the action lives on.
        connect(a, &QAction::triggered, this, [this, chiave] { Comando(chiave); });
        if (b.spazioDopo) bar_->addSeparator();
        // The page boxes go in after this button's separator and before the zoom buttons; they are
        // created only here, so the table must keep this key.
        if (QString(b.chiave) == "UltimaPagina") {
            auto* pagine = new QWidget(bar_);
            auto* accanto = new QHBoxLayout(pagine);
            accanto->setContentsMargins(4, 0, 4, 0);
            auto* v = new QVBoxLayout;
            v->setSpacing(1);
            accanto->addLayout(v);
            text1_ = new QLineEdit("0", pagine);
            text1_->setObjectName("Text1");
            text2_ = new QLineEdit("0", pagine);
            text2_->setObjectName("Text2");
            for (QLineEdit* t : {text1_, text2_}) {
                t->setFixedWidth(44);
                t->setAlignment(Qt::AlignRight);
                v->addWidget(t);
            }
            text1_->setReadOnly(true);
            // The page box takes a page number: Enter shows it.
            text2_->setValidator(new QIntValidator(0, 99999, text2_));
            text2_->installEventFilter(this);
            // The zoom beside the page.
            zoomTesto_ = new QLabel(pagine);
            zoomTesto_->setObjectName("LabZoom");
            accanto->addWidget(zoomTesto_);
            accanto->addStretch();
            bar_->addWidget(pagine);
        }
    }
    if (!tabulato) {
        auto* stampanti = new QWidget(bar_);
        auto* v = new QVBoxLayout(stampanti);
        v->setContentsMargins(4, 0, 4, 0);
        v->setSpacing(1);
        auto* text3 = new QLabel("Seleziona Stampante", stampanti);
        text3->setObjectName("Text3");
        combo1_ = new QComboBox(stampanti);
        combo1_->setObjectName("Combo1");
        combo1_->setMinimumWidth(180);
        v->addWidget(text3);
        v->addWidget(combo1_);
        bar_->addWidget(stampanti);
        // activated comes only from a choice by the user, so refilling the list from code does not
        // choose a printer again.
        connect(combo1_, &QComboBox::activated, this, [this] { ScegliStampanteLista(); });
        // A printer found removed, by this window's print or another road's,
        // leaves the list at once: it shows the one the pages print on.
        ascolto_ = std::make_unique<AscoltoStampanti>(
            p_, domande_, [this] { RiempiElencoStampanti(*combo1_, StampanteCorrente(p_)); });
    }
    layout->addWidget(bar_);

    area_ = new QScrollArea(this);
    area_->setObjectName("AreaPagina");
    area_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area_->setBackgroundRole(QPalette::Dark);
    area_->horizontalScrollBar()->setObjectName("HS");
    area_->verticalScrollBar()->setObjectName("VS");
    auto* angolo = new QWidget(area_);
    angolo->setObjectName("shape_Rettangolo");
    area_->setCornerWidget(angolo);
    // The sheet keeps the fixed size ApplicaZoom gives it, as the area does not resize its widget;
    // the scroll bars appear when it outgrows the view.
    pct_ = new FoglioPagine(*preview_, area_);
    area_->setWidget(pct_);
    layout->addWidget(area_, 1);

    auto* command1 = new QPushButton("Command1", this);
    command1->setObjectName("Command1");
    command1->hide();
    connect(command1, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where the types held by unique_ptr are complete; the header only declares them.
AnteprimaPagine::~AnteprimaPagine() = default;

// Only the first show sets the window up. A later show event, as after a minimise, keeps the page,
// zoom and printer in use.
void AnteprimaPagine::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (aperta_) return;
    aperta_ = true;
    zoom_ = 100;
    if (combo1_) {
        ProponiStampante(p_.Impostazioni, StampanteRicordata::Tabulato, ElencoStampanti().constFirst().toStdString());
        // The printer the window shows is the one its pages print on.
        SelezionaStampante(p_, domande_, StampanteRicordata::Tabulato);
        ascolto_->Aggiorna();
    }
    ApplicaZoom();
    preview_->ShowPage(1);
    AggiornaTesti();
}

// Uses the same remembered entry that showEvent proposes and selects, so a change of entry must be
// made in both places.
void AnteprimaPagine::ScegliStampanteLista() {
    ScegliStampantePer(p_, domande_, StampanteRicordata::Tabulato, combo1_->currentText());
}

// Rewrites the page box as well, so a number typed but not confirmed with Enter is lost at the
// next command.
void AnteprimaPagine::AggiornaTesti() {
    text1_->setText(QString::number(preview_->Pages()));
    text2_->setText(QString::number(preview_->Page()));
    zoomTesto_->setText(QString::number(zoom_) + " %");
}

// Enter is consumed here, so it reaches neither the line edit nor the dialog. An empty box reads
// as 0: with 5 pages, 0, 7 or nothing typed puts the current page number back.
bool AnteprimaPagine::eventFilter(QObject* o, QEvent* e) {
    if (o == text2_ && e->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(e)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            // A page of the document is shown; any other number gives way to the page shown.
            const int n = text2_->text().toInt();
            if (n >= 1 && n <= preview_->Pages()) preview_->ShowPage(n);
            AggiornaTesti();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Sizes the sheet from the paper in millimetres. At 120 % the scale is about 4.535 pixels per
// millimetre, so a 210 x 297 mm sheet becomes 952 x 1347 pixels. Without a closed document or a
// valid paper size it shows the error, cancels the print and leaves the sheet as it was.
void AnteprimaPagine::ApplicaZoom() {
    const MisureStampante& m = preview_->Misure();
    if (!preview_->DocClosed() || m.CartaLarghezzaMm <= 0 || m.CartaAltezzaMm <= 0) {
        Casella c;
        c.Icona = IconaCasella::Esclamazione;
        c.Titolo = "Errore Stampante:";
        c.Testo = MessaggioErroreStampante();
        domande_.MostraCasella(c);
        p_.Stampa.AnnullaStampa();
        return;
    }
    auto* pagina = static_cast<FoglioPagine*>(pct_);
    pagina->scala = PixelPerMm * zoom_ / 100.0;
    pct_->setFixedSize(static_cast<int>(std::lround(m.CartaLarghezzaMm * pagina->scala)),
                       static_cast<int>(std::lround(m.CartaAltezzaMm * pagina->scala)));
    // Keeps the page in view across a zoom; page 1 is taken when none has been shown yet.
    preview_->ShowPage(preview_->Page() > 0 ? preview_->Page() : 1);
    pct_->update();
}

void AnteprimaPagine::Comando(const QString& chiave) {
    cPrinterPreview& r = *preview_;
    if (chiave == "StampaTutto") {
        // Printed only once the job ended whole.
        if (r.PrintReport()) p_.Stampa.CedolinaStampata();
    } else if (chiave == "StampaPagina") {
        bar_->hide();
        // repaint() draws at once, where update() would wait for the event loop, so the bar is
        // gone from the window before printing starts.
        repaint();
        r.PrintPage();
        bar_->show();
    } else if (chiave == "PrimaPagina") {
        r.ShowPage(1);
    } else if (chiave == "PaginaMeno") {
        if (r.Page() > 1) r.ShowPage(r.Page() - 1);
    } else if (chiave == "PaginaPiu") {
        if (r.Page() < r.Pages()) r.ShowPage(r.Page() + 1);
    } else if (chiave == "UltimaPagina") {
        r.ShowPage(r.Pages());
    } else if (chiave == "ZoomMeno") {
        // Steps of 20 from 100 keep the zoom within 20 and 200: 40 goes to 20 and stays there, so
        // the scale never reaches zero.
        if (zoom_ > 20) zoom_ -= 20;
        ApplicaZoom();
    } else if (chiave == "ZoomPiu") {
        if (zoom_ < 200) zoom_ += 20;
        ApplicaZoom();
    } else if (chiave == "Chiudi") {
        accept();
    }
    // Runs after every command, so the zoom label follows even when the page stays the same.
    AggiornaTesti();
}
