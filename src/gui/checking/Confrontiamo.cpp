/*
 * Compares the developed system with the archive on the GUI thread and shows the figures while
 * they grow. Avvia hands risultato_ to ConfrontaConArchivio, which calls back into Ridisegna; that
 * redraws and runs the event loop, so cancel clicks, close requests and resizes arrive in the
 * middle of a run. stato_ carries the cancel: once it is 0 the next Ridisegna returns false.
 * sequenza_ stays set until Avvia has put the controls back, which keeps a second start out. The
 * sizes of the two lists are worked out in DisponiElenchi, after a resize and after each redraw.
 */
#include "gui/checking/Confrontiamo.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include "core/program/ProcedureCondizioni.h"
#include "core/program/Programma.h"
#include "core/system/Pronostico.h"
#include "gui/app/Disegni.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"

namespace {

constexpr int SlotPosizione = 59;  // 59 left, 60 top
// Design twips, before Px adds its fifth: 12390 becomes 14868 twips and then pixels.
constexpr int LarghezzaFinestra = 12390;
constexpr int AltezzaMinima = 8250;
// Serves twice, as the bar's width in twips and as the top of its value range, so Ridisegna
// multiplies the finished share by it.
constexpr int LarghezzaBarra = 2900;

// The layout is measured in twips, drawn a fifth larger than the twip
// scale so that the texts of today's fonts fit their cells.
int Px(int twip) { return DaTwip(twip * 6 / 5); }
QRect Twip(int x, int y, int w, int h) { return QRect(Px(x), Px(y), Px(w), Px(h)); }

// The BGR colours of the running labels.
const QColor Chiaro(0xFF, 0xE0, 0xC0), Scuro(0xFF, 0xC0, 0xC0), Didascalia(0xC0, 0x40, 0x00);

void Colora(QLabel* l, const QColor& c) {
    // A label leaves its background unpainted by default; without this the palette colour set
    // below would not show.
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, c);
    l->setPalette(pal);
}

// A list grid: one text a row in a fixed-pitch font, the header in the
// horizontal header.
QTableWidget* Elenco(QWidget* genitore, const char* nome, const QString& intestazione) {
    auto* g = new QTableWidget(0, 1, genitore);
    g->setObjectName(nome);
    g->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    g->setHorizontalHeaderLabels({intestazione});
    g->horizontalHeader()->setFont(g->font());
    g->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    g->horizontalHeader()->setStretchLastSection(true);
    PreparaGriglia(g, {.IntestazioniRighe = false, .SelezioneDi = QAbstractItemView::SelectRows, .AltezzaRighe = 18});
    // One column: a row wider than the grid scrolls by pixels, not by column.
    g->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    return g;
}

// The widest of a list grid's texts, header and rows from `daRiga` on.
int TestoPiuLargo(const QTableWidget* g, int daRiga = 0) {
    const QFontMetrics fm(g->font());
    // A header without an item counts as an empty text of width 0.
    int testo = fm.horizontalAdvance(g->horizontalHeaderItem(0) ? g->horizontalHeaderItem(0)->text() : QString());
    // Ridisegna passes the first new row as daRiga, so a long listing is not measured again at
    // each redraw.
    for (int r = daRiga; r < g->rowCount(); ++r)
        if (const QTableWidgetItem* it = g->item(r, 0)) testo = std::max(testo, fm.horizontalAdvance(it->text()));
    return testo;
}

// The column width that shows a text of `testo` pixels whole.
int Colonna(const QTableWidget* g, int testo) {
    const QStyle* st = g->style();
    // With a text of 200 pixels, a focus margin of 3 and a header margin of 4 this gives 200 + 6 +
    // 8 + 4 = 218.
    return testo + 2 * st->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) +
           2 * st->pixelMetric(QStyle::PM_HeaderMargin, nullptr, g) + 4;
}

// The grid width that shows such a column with the vertical scroll bar.
int Griglia(const QTableWidget* g, int testo) {
    return Colonna(g, testo) + g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g) + 2 * g->frameWidth();
}

// The list's one column as wide as its widest text, at least the grid's:
// whole figures stay whole, a scroll bar shows them when the window has no
// room left.
void AdattaAllaRigaPiuLarga(QTableWidget* g, int testo) {
    const int larghezza = Colonna(g, testo);
    // A stretched last section takes its width from the viewport and not from setColumnWidth, so
    // the stretch goes off before a wider column is set. A column of 520 pixels in a viewport of
    // 400 keeps its 520 and scrolls.
    g->horizontalHeader()->setStretchLastSection(larghezza <= g->viewport()->width());
    if (larghezza > g->viewport()->width()) g->setColumnWidth(0, larghezza);
}

}  // namespace

Confrontiamo::Confrontiamo(Programma& programma, Domande& domande, QWidget* parent)
    : QDialog(parent), p_(programma), domande_(domande) {
    setObjectName("Confrontiamo");
    setWindowTitle("Confronta Sistema Archivio:");
    // Only the height is left to the user; resizeEvent gives what it gains to the two lists.
    setFixedWidth(Px(LarghezzaFinestra));
    setMinimumHeight(Px(AltezzaMinima));
    // A hidden widget gets its resize event just before it is shown, so resizeEvent does not run
    // here, where frame3_ is still unset.
    resize(Px(LarghezzaFinestra), Px(AltezzaMinima));

    auto* confronto = new QGroupBox("Confronto con le colonne vincenti", this);
    confronto->setObjectName("FrameConfronto");
    confronto->setGeometry(Twip(200, 100, 3450, 3480));
    confronto->setStyleSheet(QString("QGroupBox { color: %1; }").arg(Didascalia.name()));
    // Slots 0 to 5 hold the totals, 8 to 13 their captions and 16 the heading. The other slots
    // stay null, so a loop over the whole vector must test for that.
    labConfronto_.resize(17);
    auto etichetta = [&](int i, const QString& testo, const QRect& r) {
        auto* l = new QLabel(testo, confronto);
        l->setObjectName(QString("LabConfronto_%1").arg(i));
        l->setGeometry(r);
        l->setStyleSheet("color: black;");
        labConfronto_[i] = l;
        return l;
    };
    etichetta(16, "Vincite", Twip(960, 240, 1200, 255))->setAlignment(Qt::AlignCenter);
    for (int k = 0; k <= 5; ++k) {
        QLabel* uguale = etichetta(8 + k, QString("%1 =").arg(k), Twip(240, 600 + 450 * k, 615, 330));
        uguale->setAlignment(Qt::AlignCenter);
        // Caption and total take opposite shades, and the shades swap from row to row: row 0 is
        // dark then light, row 1 light then dark.
        Colora(uguale, k % 2 ? Chiaro : Scuro);
        QLabel* totale = etichetta(k, "0", Twip(960, 600 + 450 * k, 1700, 330));
        totale->setAlignment(Qt::AlignCenter);
        totale->setFrameShape(QFrame::Panel);
        totale->setFrameShadow(QFrame::Sunken);
        Colora(totale, k % 2 ? Scuro : Chiaro);
    }

    frame2_ = new QGroupBox(this);
    frame2_->setObjectName("Frame2");
    frame2_->setGeometry(Twip(4080, 360, 3135, 2415));
    labelCarica_ = new QLabel("Confronto in corso...", frame2_);
    labelCarica_->setObjectName("LabelCarica");
    labelCarica_->setGeometry(Twip(120, 1600, 2880, 300));
    labelCarica_->setStyleSheet("color: white; background-color: #008080;");
    labelCarica_->hide();
    pictCalcolo_ = new QProgressBar(frame2_);
    pictCalcolo_->setObjectName("PictCalcolo");
    pictCalcolo_->setGeometry(Twip(120, 2000, LarghezzaBarra, 255));
    pictCalcolo_->setRange(0, LarghezzaBarra);
    pictCalcolo_->setTextVisible(false);
    pictCalcolo_->hide();

    esci_.resize(3);
    auto pulsante = [&](int i, const QRect& r) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString("esci_%1").arg(i));
        b->setGeometry(r);
        // Push buttons in a dialog are auto-default, and Return would press one of them, perhaps
        // the cancel button in the middle of a run.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (i == 0) {
                // During a run this button just asks for the stop; the run itself ends when
                // Ridisegna next returns false.
                if (stato_ == 1) stato_ = 0;
                else Chiudi();
            } else if (i == 1) {
                // Events still waiting, such as the repaint of the button just released, are
                // handled before the run occupies the thread.
                QCoreApplication::processEvents();
                Avvia();
            } else if (ricerca_) {
                ricerca_();
                // Marks the automatic start as done, so that a later showEvent does not queue
                // another one.
                avvioFatto_ = true;
                Avvia();
            }
        });
        esci_[i] = b;
        return b;
    };
    pulsante(2, Twip(3960, 3000, 1000, 550))->setToolTip("  Impostazione di ricerca dell'archivio  ");
    esci_[2]->setIcon(IconaRicercaArchivio());
    esci_[2]->setEnabled(false);
    pulsante(1, Twip(5040, 3000, 1100, 570))->setToolTip(" Avvia  elaborazione ");
    esci_[1]->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    esci_[1]->setIconSize(QSize(28, 28));
    pulsante(0, Twip(6240, 3000, 1100, 570))->setText("Chiudi");

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName("Frame1");
    frame1->setGeometry(Twip(7450, 60, 4820, 3565));
    statistiche_ = new QTableWidget(7, 6, frame1);
    statistiche_->setObjectName("MSFLStatistiche");
    PreparaGrigliaFissa(statistiche_, 0, 0);
    const int larghezze[] = {620, 1080, 880, 700, 700, 620};
    int totale = 0;
    for (int c = 0; c < 6; ++c) {
        statistiche_->setColumnWidth(c, Px(larghezze[c]));
        // Adds up the widths already rounded to pixels, so that the grid fits its columns exactly;
        // scaling the sum of 4600 twips at once could differ by some pixels.
        totale += Px(larghezze[c]);
    }
    statistiche_->setRowHeight(0, Px(370));
    for (int r = 1; r <= 6; ++r) statistiche_->setRowHeight(r, Px(450));
    statistiche_->setGeometry(Px(120), Px(200), totale + 2, Px(370 + 6 * 450) + 2);
    const char* titoli[] = {"Valore", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"};
    for (int c = 0; c < 6; ++c) {
        QTableWidgetItem* it = CellaCentrata(statistiche_, 0, c, titoli[c]);
        it->setBackground(QColor(220, 220, 220));
    }
    // Class k stands in row k + 1, as row 0 holds the titles; MostraStatistiche counts on the same
    // shift.
    for (int k = 0; k <= 5; ++k) CellaCentrata(statistiche_, k + 1, 0, QString("%1 =").arg(k))->setBackground(QColor(220, 220, 220));

    frame3_ = new QGroupBox(this);
    frame3_->setObjectName("Frame3");
    elenco_ =
        Elenco(frame3_, "MSFlexGrid6", QString::fromStdString(IntestazioneElencoConfronto(risultato_.CampiElenco)));
    anni_ = Elenco(frame3_, "MSFlexGrid1", QString::fromStdString(IntestazioneAnniConfronto(risultato_.CampiAnni)));
    // The first resize lays the lists out before any run, and DisponiElenchi needs this width by
    // then.
    testoElenco_ = TestoPiuLargo(elenco_);

    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
}

void Confrontiamo::ImpostaRicerca(std::function<void()> ricerca) {
    ricerca_ = std::move(ricerca);
    // An empty function disables the button again; Avvia applies the same test when a run ends.
    esci_[2]->setEnabled(bool(ricerca_));
}

void Confrontiamo::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    const int h = AltezzaVisibile(this);
    // The frame begins at 3750 design twips and ends 120 above the bottom edge: at the least
    // height of 8250 it is 4380 high.
    frame3_->setGeometry(Px(240), Px(3750), Px(11900), h - Px(3750) - Px(120));
    DisponiElenchi();
}

// The two lists side by side at their design widths; when the year totals
// grow wider (a large system), the year list takes the room the listing
// of the draws does not need, so that its rows stay whole in sight.
void Confrontiamo::DisponiElenchi() {
    const int alto = frame3_->height() - Px(300);
    // The year rows are measured afresh because their totals change during a run; the listing uses
    // the width kept in testoElenco_.
    const int testoAnni = TestoPiuLargo(anni_);
    int elenco = Px(8000), anni = Px(3650), x = Px(8150);
    // The pixels the year list lacks to show its widest row whole; at zero or below both lists
    // keep their design places.
    const int manca = Griglia(anni_, testoAnni) - anni;
    // Say the years lack 70 pixels, the listing can spare 40 and the right margin is 20. The
    // listing shrinks by 40, the years move left by 40 and widen by 40 + 20 = 60, and the last 10
    // are left to the scroll bar.
    if (manca > 0) {
        // The room the listing does not need first, then the frame's right margin.
        const int ceduto = std::min(manca, std::max(0, elenco - Griglia(elenco_, testoElenco_)));
        const int margine = std::max(0, frame3_->width() - Px(30) - (x + anni));
        elenco -= ceduto;
        x -= ceduto;
        anni += ceduto + std::min(manca - ceduto, margine);
    }
    elenco_->setGeometry(Px(60), Px(180), elenco, alto);
    anni_->setGeometry(x, Px(180), anni, alto);
    // Comes after setGeometry, since it compares the column with the viewport's new width.
    AdattaAllaRigaPiuLarga(anni_, testoAnni);
}

void Confrontiamo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (avvioFatto_) return;
    avvioFatto_ = true;
    // Queued, so that this handler returns and the window can appear before the run takes over the
    // thread.
    QMetaObject::invokeMethod(this, [this] { Avvia(); }, Qt::QueuedConnection);
}

// The close box, Escape and the idle close button all end here, so a run is cancelled before the
// window can go, and the position is saved on a real close alone.
void Confrontiamo::Chiudi() {
    if (stato_ == 1) {
        stato_ = 0;  // cancels the run; a second request closes
        return;
    }
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    done(QDialog::Accepted);
}

void Confrontiamo::closeEvent(QCloseEvent* e) {
    // The event is refused whatever the state; the done call in Chiudi is what ends the dialog.
    e->ignore();
    Chiudi();
}

// QDialog calls this for Escape; the base version would close the window without stopping the run
// or saving the position.
void Confrontiamo::reject() { Chiudi(); }

bool Confrontiamo::Ridisegna(bool forza) {
    // Redraws come at most once in 30 milliseconds, so that drawing does not slow the comparison.
    // A skipped call still reports the state, but handles no events, so a click waits for the next
    // full redraw.
    if (!forza && ultimoDisegno_.isValid() && ultimoDisegno_.elapsed() < 30) return stato_ == 1;
    ultimoDisegno_.start();
    const RisultatoConfronto& r = risultato_;
    for (int k = 0; k <= 5; ++k) labConfronto_[k]->setText(QString::number(r.UscitePerPunti[static_cast<size_t>(k)]));
    // The columns are read first (a tenth of the bar), then the draws.
    double parte = 0;
    // With 5000 of 10000 columns read and no draw examined the share is 0.05 and the bar stands at
    // 145 of 2900; with 500 of 1000 draws examined it is 0.1 + 0.45 = 0.55, or 1595. While both
    // totals are 0 the bar stays empty, which also avoids a division by zero.
    if (r.Colonne > 0 && r.Esaminati == 0) parte = 0.1 * double(r.Preparate) / double(r.Colonne);
    else if (r.Concorsi > 0) parte = 0.1 + 0.9 * double(r.Esaminati) / double(r.Concorsi);
    pictCalcolo_->setValue(static_cast<int>(parte * LarghezzaBarra));
    // Rows shown stay until their fields widen, when the run rewrites them all.
    if (r.Elenco.size() < elencoMostrato_ || r.CampiElenco != campiMostrati_) {
        elenco_->setRowCount(0);
        elencoMostrato_ = 0;
        campiMostrati_ = r.CampiElenco;
        elenco_->horizontalHeaderItem(0)->setText(QString::fromStdString(IntestazioneElencoConfronto(r.CampiElenco)));
        testoElenco_ = TestoPiuLargo(elenco_);
    }
    // The first row not yet shown. With 500 rows in the grid and 520 in the result, rows 500 to
    // 519 are created and then measured.
    const int nuove = static_cast<int>(elencoMostrato_);
    elenco_->setRowCount(static_cast<int>(r.Elenco.size()));
    for (; elencoMostrato_ < r.Elenco.size(); ++elencoMostrato_)
        elenco_->setItem(static_cast<int>(elencoMostrato_), 0, new QTableWidgetItem(QString::fromStdString(r.Elenco[elencoMostrato_])));
    testoElenco_ = std::max(testoElenco_, TestoPiuLargo(elenco_, nuove));
    anni_->setRowCount(static_cast<int>(r.Anni.size()));
    // Written whole at each redraw, since the totals of a year already listed can still grow;
    // setItem deletes the item it replaces.
    for (size_t i = 0; i < r.Anni.size(); ++i) anni_->setItem(static_cast<int>(i), 0, new QTableWidgetItem(QString::fromStdString(r.Anni[i])));
    anni_->horizontalHeaderItem(0)->setText(QString::fromStdString(IntestazioneAnniConfronto(r.CampiAnni)));
    DisponiElenchi();
    // Called before the events are handled and the state is read, so a cancel made by the observer
    // counts in this very call.
    if (osservatore_) osservatore_();
    // Delivers the clicks that can set stato_ to 0; the value returned next must be read after it.
    QCoreApplication::processEvents();
    return stato_ == 1;
}

// Fills columns 1 to 5 and leaves the captions of column 0. Avvia calls it for a complete run
// alone, so after a cancelled one the table keeps its earlier figures.
void Confrontiamo::MostraStatistiche() {
    for (int k = 0; k <= 5; ++k) {
        const auto testi = TestiFiguraConfronto(risultato_.Figure[static_cast<size_t>(k)]);
        for (int c = 0; c < 5; ++c) CellaCentrata(statistiche_, k + 1, c + 1, QString::fromStdString(testi[static_cast<size_t>(c)]))->setText(QString::fromStdString(testi[static_cast<size_t>(c)]));
    }
}

void Confrontiamo::Avvia() {
    // A start waiting in the event queue finds the sequence under way and does nothing.
    if (sequenza_) return;
    sequenza_ = true;
    esci_[2]->setEnabled(false);
    for (int k = 0; k <= 5; ++k) labConfronto_[k]->setText("0");
    esci_[0]->setText("Annulla calcolo");
    esci_[1]->setEnabled(false);
    esci_[0]->setFocus();
    labelCarica_->show();
    pictCalcolo_->setValue(0);
    pictCalcolo_->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    stato_ = 1;
    // An invalid timer lets the first callback draw at once instead of waiting out the 30
    // milliseconds.
    ultimoDisegno_.invalidate();
    // The last run's rows may match the new ones in number and widths; counting from zero makes
    // Ridisegna write them all again.
    elencoMostrato_ = 0;
    const EsitoConfronto esito = ConfrontaConArchivio(p_, risultato_, [this](const RisultatoConfronto&) { return Ridisegna(); });
    // The throttle may have skipped the last callbacks, so the final figures are forced onto the
    // screen.
    if (esito.Eseguito) Ridisegna(true);
    if (esito.Completo) MostraStatistiche();
    stato_ = 0;
    QApplication::restoreOverrideCursor();
    labelCarica_->hide();
    pictCalcolo_->hide();
    esci_[1]->setEnabled(true);
    esci_[0]->setText("Chiudi");
    esci_[2]->setEnabled(bool(ricerca_));
    // Cleared once the controls are back and before the messages, so that the window is idle, with
    // its normal cursor, while a message waits for its answer.
    sequenza_ = false;
    if (esito.Errore) domande_.Avviso(*esito.Errore);
    if (esito.Anomalie.Totale > 0) domande_.Avviso(MessaggioAnomalie(esito.Anomalie));
}
