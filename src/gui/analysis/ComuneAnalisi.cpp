/*
 * Supplies the run and closing protocol of the analysis windows, together with their drawing and
 * printing helpers. A run is bracketed by InizioCalcolo and FineCalcolo; between them `inCorso_`
 * turns every close request into `stop_`, which the run has to poll. Chiudi posts the real close
 * to the event loop, and `done` then saves the position. Printing takes a picture of the window on
 * screen and hands it to the report engine.
 */
#include "gui/analysis/ComuneAnalisi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QDate>
#include <QFrame>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include "core/app/Avvisi.h"
#include "core/program/Programma.h"
#include "core/analysis/DistribuzioneVincite.h"
#include "core/printing/DideVazer.h"
#include "core/system/Pronostico.h"
#include "gui/app/Geometria.h"
#include "gui/printing/Cattura.h"
#include "gui/printing/F_Anteprima.h"
#include "gui/printing/Stampanti.h"

// Adding 0.5 before the cast rounds to the nearest pixel, for lengths that are not negative: 10 mm
// gives 38.295, so 38.
int Mm(double mm) { return static_cast<int>(mm * 1440.0 / 25.4 / 15.0 + 0.5); }

void AvvisoTroppeColonne(Programma& p, Domande& d, const char* riga3) {
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = "Colonne N°= " + TestoConSegno(p.Sistema.NumColonneFinali);
    m.Righe[1] = "Troppe colonne,";
    m.Righe[2] = riga3;
    m.Righe[3] = "Max colonne." + TestoConSegno(p.Sistema.NumColonneInMemoria);
    d.Avviso(m);
}

QPushButton* TastoFigura(QWidget* genitore, const QString& nome, QStyle::StandardPixmap figura, const QString& suggerimento) {
    return TastoFigura(genitore, nome, genitore->style()->standardIcon(figura), suggerimento);
}

QPushButton* TastoFigura(QWidget* genitore, const QString& nome, const QIcon& figura, const QString& suggerimento) {
    auto* b = new QPushButton(genitore);
    b->setObjectName(nome);
    b->setIcon(figura);
    b->setToolTip(suggerimento);
    return b;
}

std::string DataEstesa() {
    return QLocale(QLocale::Italian, QLocale::Italy).toString(QDate::currentDate(), "dddd d MMMM  yyyy").toStdString();
}

void StampaImmagineFinestra(Programma& p, Domande& d, QWidget* finestra, const std::vector<QWidget*>& nascosti) {
    std::vector<QWidget*> visibili;
    // Only widgets visible now are remembered, so one that was already hidden stays hidden after
    // the picture.
    for (QWidget* w : nascosti)
        if (w->isVisible()) {
            visibili.push_back(w);
            w->hide();
        }
    const QPalette prima = finestra->palette();
    QPalette bianca = prima;
    bianca.setColor(QPalette::Window, Qt::white);
    finestra->setPalette(bianca);
    // The hidden widgets and the white background must be repainted before the capture.
    QApplication::processEvents();
    const QImage immagine = CatturaForm(finestra);
    finestra->setPalette(prima);
    for (QWidget* w : visibili) w->show();

    MotoreReport report(p, d, finestra);
    DideVazer& m = report.Motore();
    m.PrintQuality(-4);
    m.ColorMode(1);
    m.PaperSize(9);
    m.Orientation(1);
    m.Anteprima(true);
    m.FontSize(8);
    m.FontBold(true);
    m.PrintLeft(30, 13, "Nome Sistema = " + p.Sistema.NomeSistema);
    m.PrintLeft(100, 14, DataEstesa());
    m.PrintPicture(30, 20, ImmagineStampabile(immagine));
    m.EndDoc();
}

GrigliaPercentuali::GrigliaPercentuali(QWidget* genitore, double x0, double x1, std::vector<double> verticali)
    : QWidget(genitore), x0_(x0), x1_(x1), verticali_(std::move(verticali)) {
    // The grid may lie on top of the bars, so the mouse must pass through it for their hints to
    // appear.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GrigliaPercentuali::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.setPen(QPen(QColor(128, 128, 128), 1));
    // Eleven lines, base line included: i = 10 falls at 72.5 - 69 = 3.5 mm, pixel 13.
    for (int i = 0; i <= 10; ++i) {
        const int y = Mm(BaseGrafico - i * 6.9);
        g.drawLine(Mm(x0_), y, Mm(x1_), y);
    }
    for (double x : verticali_) g.drawLine(Mm(x), Mm(BaseGrafico - 69.0), Mm(x), Mm(BaseGrafico));
}

QFrame* BarraCalcolo(QWidget* cornice, double x) {
    auto* barra = new QFrame(cornice);
    barra->setObjectName("PictCalcolo");
    barra->setAutoFillBackground(true);
    QPalette pal = barra->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 160));
    barra->setPalette(pal);
    barra->setGeometry(Mm(x), Mm(5), 0, Mm(3.5));
    return barra;
}

FinestraAnalisi::FinestraAnalisi(Programma& p, Domande& d, QWidget* genitore, int slot)
    : QDialog(genitore), p_(p), d_(d), slot_(slot) {
    setModal(true);
}

void FinestraAnalisi::Chiudi() {
    // Runs through the virtual `done`, so a run begun in the meantime is stopped rather than
    // closed over.
    QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
}

bool FinestraAnalisi::AvvioPossibile(const char* riga3) {
    const SistemaCorrente& s = p_.Sistema;
    if (inCorso_ || s.NumColonneInMemoria == 0) return false;
    if (s.NumColonneFinali > s.Colonne.MaxColonne()) {
        AvvisoTroppeColonne(p_, d_, riga3);
        Chiudi();
        return false;
    }
    return true;
}

void FinestraAnalisi::AvvioAllaPrimaApertura(int& stato, std::function<void()> avvio) {
    if (stato != 0) return;
    // Set before the timer fires, so that a second show event cannot queue a second run.
    stato = 1;
    QTimer::singleShot(0, this, std::move(avvio));
}

void FinestraAnalisi::InizioCalcolo() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Both flags are set before events are processed: a close asked during that first redraw
    // already counts as a stop and is not cleared afterwards.
    inCorso_ = true;
    stop_ = false;
    QApplication::processEvents();
}

void FinestraAnalisi::FineCalcolo() {
    // Pairs with one setOverrideCursor, as Qt stacks these cursors. `stop_` is left as it is for
    // the caller to read.
    QApplication::restoreOverrideCursor();
    inCorso_ = false;
}

void FinestraAnalisi::done(int r) {
    // Escape arrives here through reject() without a close event, so this check is needed besides
    // the one in closeEvent.
    if (inCorso_) {
        stop_ = true;
        return;
    }
    SalvaPosizione(this, p_.Impostazioni, slot_);
    QDialog::done(r);
}

void FinestraAnalisi::closeEvent(QCloseEvent* e) {
    if (inCorso_) {
        stop_ = true;
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}
