/*
 * Shows the cost of one share for a number of shares and stores that number through DividiInQuote.
 * The window has two inputs: the scroll bar stores each new value at once and copies it into the
 * box, while a number typed in the box only refreshes the share cost until Conferma stores it. The
 * box's textChanged signal leads to AggiornaCostoQuote from either input, so the cost must be
 * known before the box is first filled. Closing by OK, Annulla or the close box ends in done,
 * which saves the window's position.
 */
#include "gui/ticketoffice/Quote.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/program/Programma.h"
#include "core/program/ProcedureProgramma.h"
#include "core/ticketoffice/Quote.h"
#include "gui/app/Figlio.h"
#include "gui/app/Geometria.h"
#include "gui/app/TastiCifre.h"

namespace {
constexpr int SlotPosizione = 57;
}

Quote::Quote(Programma& p, Domande& d, QWidget* genitore) : Quote(p, d, QuoteDelSistema(p.Sistema), genitore) {}

Quote::Quote(Programma& p, Domande& d, QuoteDi di, QWidget* genitore) : QDialog(genitore), p_(p), d_(d), di_(di) {
    setObjectName("Quote");
    setWindowTitle("Quote:");
    setFixedSize(DaTwip(5235), DaTwip(3570));
    auto* frame = Figlio(new QGroupBox("Divisione in quote:", this), "Frame1", {8, 6, DaTwip(5235) - 16, 172});
    const char* testi[] = {"Dividi in quote da  =", "Costo del sistema :", "", "Costo  singole quote:", ""};
    const QRect posti[] = {{10, 26, 150, 22}, {10, 96, 150, 22}, {170, 96, 150, 22}, {10, 130, 150, 22}, {170, 130, 150, 22}};
    for (int i = 0; i < 5; ++i) labba_[i] = Figlio(new QLabel(testi[i], frame), QString("Labba_%1").arg(i), posti[i]);
    for (int i : {2, 4}) {
        labba_[i]->setFrameShape(QFrame::Panel);
        labba_[i]->setFrameShadow(QFrame::Sunken);
        labba_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    quotes_ = Figlio(new QLineEdit(frame), "Quotes", {170, 24, 150, 24});
    quotes_->setAlignment(Qt::AlignRight);
    // The key filter sits on the box alone, so eventFilter compares the object with quotes_ before
    // it looks at the key.
    quotes_->installEventFilter(this);
    barra_ = Figlio(new QScrollBar(Qt::Horizontal, frame), "HScrSequele2", {10, 60, 310, 18});
    auto* ok = Figlio(new QPushButton("OK", this), "CommQuote_0", {DaTwip(5235) - 208, 190, 96, 30});
    auto* annulla = Figlio(new QPushButton("Annulla", this), "CommQuote_1", {DaTwip(5235) - 104, 190, 96, 30});
    auto* aiuto = Figlio(new QLabel("?", this), "ImageHelp", {14, 194, 22, 22});
    aiuto->setAlignment(Qt::AlignCenter);
    aiuto->setToolTip(" Help ");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { Conferma(); });
    connect(annulla, &QPushButton::clicked, this, [this] { reject(); });
    connect(quotes_, &QLineEdit::textChanged, this, [this] { AggiornaCostoQuote(); });
    connect(barra_, &QScrollBar::valueChanged, this, [this](int v) {
        // Without this test the setup of the bar would store its own first value over the count in
        // di_.
        if (caricamento_) return;
        DividiInQuote(di_, v);
        quotes_->setText(QString::number(v));
    });

    // Load.
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
    // Must come before the first setText below: that call fires textChanged, and
    // AggiornaCostoQuote returns at once while the cost is still 0, which would leave the share
    // label blank.
    costoSistemaQuote_ = CostoSistemaQuote(p_, p_.Sistema.ContaNumeriInGioco());
    labba_[2]->setText(QString::fromStdString(p_.Sistema.CostoSistemaTesto));
    QuoteAlmenoUna(di_);
    // The count alone, with no blank before it, so that the box can be
    // emptied and typed over.
    quotes_->setText(QString::number(di_.Quote));
    // Raised around both calls: setRange alone can push the bar from its initial 0 up to MinQuote
    // and emit valueChanged, not just setValue.
    caricamento_ = true;
    barra_->setRange(MinQuote, MaxQuote);
    // A stored count beyond the bar leaves the bar where it is.
    if (di_.Quote >= MinQuote && di_.Quote <= MaxQuote) barra_->setValue(di_.Quote);
    caricamento_ = false;
}

void Quote::AggiornaCostoQuote() {
    // With a cost of 0 there is nothing to divide, so the share label keeps the text it has.
    if (costoSistemaQuote_ == 0) return;
    // An emptied box stays empty, to be typed into: it shows no share, as
    // any count "OK" refuses.
    bool ok = false;
    // Parsed as 64 bits, so a long row of digits is still read as a number and then turned down by
    // the range test; text too long even for that, or empty, clears ok instead.
    const qlonglong n = quotes_->text().trimmed().toLongLong(&ok);
    // A count that "OK" would refuse shows no share cost, rather than the last one.
    const std::string quota = ok && n >= MinQuote && n <= MaxQuote ? TestoQuotaFinestra(costoSistemaQuote_, n) : "";
    labba_[4]->setText(QString::fromStdString(quota));
}

void Quote::Conferma() {
    AggiornaCostoQuote();
    bool ok = false;
    const qlonglong n = quotes_->text().trimmed().toLongLong(&ok);
    if (!ok || n < MinQuote || n > MaxQuote) {
        // A refusal, not a question: the warning box.
        Casella c;
        c.Icona = IconaCasella::Esclamazione;
        c.Titolo = "Quote:";
        c.Testo = "Numero di quote non valido.\nInserire un numero da 1 a 9999.";
        d_.MostraCasella(c);
        quotes_->setFocus();
        return;
    }
    // The range test above makes the narrowing to 32 bits lossless. The dialog closes only on this
    // path; a refused number leaves it open with the focus in the box.
    DividiInQuote(di_, static_cast<int32_t>(n));
    accept();
}

// Returning true swallows the key before the box sees it. Keys without text, such as the arrows,
// pass, and so do Enter and Escape, which the dialog needs for its default button and for closing;
// a letter or a minus sign is dropped.
bool Quote::eventFilter(QObject* o, QEvent* e) {
    if (o == quotes_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        // Only the digits and Backspace pass among the keys that type.
        if (!TastoDiModifica(k) && !t.isEmpty() && k->key() != Qt::Key_Backspace && !(t.size() == 1 && t[0].isDigit()) &&
            k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter && k->key() != Qt::Key_Escape)
            return true;
    }
    return QDialog::eventFilter(o, e);
}

// accept and reject both come through here, so the position is saved whichever way the window is
// left.
void Quote::done(int r) {
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    QDialog::done(r);
}
