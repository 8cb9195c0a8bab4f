#include "gui/app/Avviso.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "gui/app/Disegni.h"
#include "gui/app/Geometria.h"

namespace {

constexpr int TopPulsanti = DaTwip(1650) + Avviso::MargineAlto;
constexpr int LarghezzaPulsante = DaTwip(1015);
constexpr int AltezzaPulsante = DaTwip(395);
constexpr int LeftPulsante1 = DaTwip(580);
constexpr int RientroDestro = DaTwip(1600);

enum class Posto { Nascosto, Destra, Centro };

// The pictures ImagAvv(0..2).
constexpr int ImmagineDomanda = 0;  // the yellow question mark
constexpr int ImmagineErrore = 1;   // the red exclamation mark

struct RigaModo {
    int modo;
    const char* testo2;  // caption of button 2
    bool pulsante1;
    Posto posto2;
    bool pulsante3;
    int fuoco;
    int annulla;
    int immagine;
    bool spunta;
};

constexpr RigaModo TabellaModi[] = {
    {ModoAvvisoSiNo, "No", true, Posto::Destra, false, 1, 2, 0, false},
    {ModoAvvisoSiAnnullaSpunta, "Annulla", true, Posto::Destra, false, 1, 2, 0, true},
    {ModoAvvisoSiNoBis, "No", true, Posto::Destra, false, 1, 2, 0, false},
    {ModoAvvisoSiNoIcona2, "No", true, Posto::Destra, false, 1, 2, 2, false},
    {ModoAvvisoSiAnnullaIcona2, "Annulla", true, Posto::Destra, false, 1, 2, 2, false},
    {ModoAvvisoSiAnnullaIcona1, "Annulla", true, Posto::Destra, false, 1, 2, 1, false},
    {ModoAvvisoSiNoFuocoNo, "No", true, Posto::Destra, false, 2, 2, 0, false},
    {ModoAvvisoOkSpunta, "OK", false, Posto::Centro, false, 2, 2, 0, true},
    {ModoAvvisoOk, "OK", false, Posto::Centro, false, 2, 2, 0, false},
    {ModoAvvisoOkManomesso, "OK", false, Posto::Centro, false, 2, 2, 2, false},
    {ModoAvvisoSiNoAnnulla, "No", true, Posto::Centro, true, 1, 3, 0, false},
};

// The picture a box shows: a failure, or a box that asks nothing (one answer
// alone, whoever made it), the notice's exclamation mark where the mode would
// show the question mark; the mode's other pictures stay.
int Immagine(const RigaModo& r, bool errore) {
    const bool chiede = r.pulsante1 || r.pulsante3;
    return (errore || !chiede) && r.immagine == ImmagineDomanda ? ImmagineErrore : r.immagine;
}

const RigaModo* CercaModo(int modo) {
    for (const RigaModo& r : TabellaModi)
        if (r.modo == modo) return &r;
    return nullptr;
}

}  // namespace

Avviso::Avviso(QWidget* proprietario) : QDialog(proprietario) {
    setObjectName("Avviso");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(IconaAvviso());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(103, 156, 134));
    setPalette(pal);

    QFont fontRighe = font();
    fontRighe.setPointSizeF(9.75);
    fontRighe.setBold(true);
    for (int i = 1; i <= 4; ++i) {
        auto* l = new QLabel(" ", this);
        l->setObjectName(QString("LabAvviso1_%1").arg(i));
        l->setFont(fontRighe);
        QPalette pl = l->palette();
        pl.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(pl);
        l->setAttribute(Qt::WA_TranslucentBackground);
        righe_[i] = l;
    }
    for (int i = 0; i < 3; ++i) {
        auto* im = new QLabel(this);
        im->setObjectName(QString("ImagAvv_%1").arg(i));
        im->setPixmap(ImmagineAvviso(i));
        // Its right edge a few pixels short of button 1, so that the picture
        // does not run into "Sì".
        im->setGeometry(DaTwip(580) - 32 - 4, DaTwip(1300) + MargineAlto, 32, 32);
        im->hide();
        immagini_[i] = im;
    }
    static const char* const testi[] = {"", "Sì", "No", "Annulla"};
    for (int i = 1; i <= 3; ++i) {
        auto* b = new QPushButton(testi[i], this);
        b->setObjectName(QString("CommAvv_%1").arg(i));
        b->setAutoDefault(true);
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] { Rispondi(i); });
        pulsanti_[i] = b;
    }
    spunta_ = new QCheckBox("Non visualizzare questo messaggio", this);
    spunta_->setObjectName("CheckAvv");
    QFont fontSpunta = font();
    fontSpunta.setPointSizeF(8.25);
    fontSpunta.setBold(true);
    spunta_->setFont(fontSpunta);
    QPalette ps = spunta_->palette();
    ps.setColor(QPalette::WindowText, Qt::yellow);
    ps.setColor(QPalette::Window, QColor(103, 156, 134));
    spunta_->setPalette(ps);
    const QSize hint = spunta_->sizeHint();
    spunta_->setGeometry(DaTwip(680), DaTwip(2040) + MargineAlto, std::max(DaTwip(3375), hint.width()),
                         std::max(DaTwip(255), hint.height()));
    spunta_->hide();
    setFixedSize(LarghezzaMinima + Margine, AltezzaCliente);
}

void Avviso::Prepara(const Messaggio& m) {
    Ripulisci();
    codice_ = m.Modo;
    fuocoSulRifiuto_ = m.FuocoSulRifiuto;
    errore_ = m.Errore;
    if (!m.Titolo.empty()) setWindowTitle(QString::fromStdString(m.Titolo));
    for (int i = 1; i <= 4; ++i) {
        const std::string& t = m.Righe[i - 1];
        righe_[i]->setText(t.empty() ? QStringLiteral(" ") : QString::fromStdString(t));
    }
}

int Avviso::Mostra(const Messaggio& m) {
    if (inAttesa_) return MostraSopra(m);
    Prepara(m);
    // Centred over the window it serves, frame and all, once its size for
    // these lines is known; on the screen's centre while that window is not
    // shown yet (the start's notices), not where the hidden window stands.
    Impagina();
    CentraSullaFinestraServita(this, parentWidget());
    // The arrow pointer while the message waits, whatever the caller showed.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    inAttesa_ = true;
    exec();
    inAttesa_ = false;
    QApplication::restoreOverrideCursor();
    return codice_;
}

int Avviso::MostraSopra(const Messaggio& m) {
    // This window is open and waits for its answer (the message was raised by
    // an event handled meanwhile): the new message gets a window of its own
    // over it, so the open one keeps its lines, buttons and answer.  Without
    // a title it shows the one the user has before them.
    Messaggio proprio = m;
    if (proprio.Titolo.empty()) proprio.Titolo = windowTitle().toStdString();
    Avviso sopra(this);
    return sopra.Mostra(proprio);
}

void Avviso::showEvent(QShowEvent* evento) {
    Impagina();
    QDialog::showEvent(evento);
    // The focus button takes the keyboard as soon as the message shows (the
    // focus given while the window was still hidden does not hold).
    activateWindow();
    if (fuoco_ > 0) pulsanti_[fuoco_]->setFocus(Qt::ActiveWindowFocusReason);
}

void Avviso::Impagina() {
    int piuLarga = 0;
    for (int i = 1; i <= 4; ++i) {
        righe_[i]->adjustSize();
        piuLarga = std::max(piuLarga, righe_[i]->width());
    }
    const int larghezza = std::max(LarghezzaMinima, piuLarga) + Margine;
    setFixedSize(larghezza, AltezzaCliente);
    for (int i = 1; i <= 4; ++i) {
        QLabel* l = righe_[i];
        l->move((larghezza - l->width()) / 2, MargineAlto + DaTwip(360) * (i - 1));
    }
    pulsanti_[1]->setText("Sì");
    pulsanti_[2]->setText("No");
    pulsanti_[3]->setText("Annulla");
    ApplicaModo();
}

void Avviso::ApplicaModo() {
    annulla_ = 0;
    fuoco_ = 0;
    const RigaModo* r = CercaModo(codice_);
    if (!r) return;  // an unknown mode shows nothing: only the close box ends it
    const int w = width();
    auto colloca = [&](int i, int left) {
        QPushButton* b = pulsanti_[i];
        const int larghezza = std::max(LarghezzaPulsante, b->sizeHint().width());
        b->setGeometry(left, TopPulsanti, larghezza, AltezzaPulsante);
        b->show();
    };
    pulsanti_[2]->setText(r->testo2);
    if (r->pulsante1) colloca(1, LeftPulsante1);
    if (r->posto2 == Posto::Destra) colloca(2, w - RientroDestro);
    if (r->posto2 == Posto::Centro) colloca(2, w / 2 - LarghezzaPulsante / 2);
    if (r->pulsante3) colloca(3, w - RientroDestro);
    annulla_ = r->annulla;
    // A question that overwrites or deletes takes Enter on its refusal.
    const int fuoco = fuocoSulRifiuto_ ? r->annulla : r->fuoco;
    fuoco_ = fuoco;
    for (int i = 1; i <= 3; ++i) pulsanti_[i]->setDefault(i == fuoco);
    pulsanti_[fuoco]->setFocus();
    immagini_[Immagine(*r, errore_)]->show();
    spunta_->setVisible(r->spunta);
}

void Avviso::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        if (annulla_ > 0 && pulsanti_[annulla_]->isVisible()) pulsanti_[annulla_]->click();
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void Avviso::reject() {
    // The close box: the answer Escape gives, never a silent "No".
    if (annulla_ > 0 && pulsanti_[annulla_]->isVisible()) {
        pulsanti_[annulla_]->click();
        return;
    }
    QDialog::reject();
}

void Avviso::Rispondi(int pulsante) {
    codice_ = pulsante + (spunta_->isChecked() ? RispostaNonVisualizzare : 0);
    Ripulisci();
    done(QDialog::Accepted);
}

void Avviso::Ripulisci() {
    for (int i = 1; i <= 4; ++i) righe_[i]->setText(" ");
    for (int i = 1; i <= 3; ++i) {
        pulsanti_[i]->hide();
        pulsanti_[i]->setDefault(false);
    }
    for (QLabel* im : immagini_) im->hide();
    spunta_->hide();
    spunta_->setChecked(false);
    annulla_ = 0;
}
