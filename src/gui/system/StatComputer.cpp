/*
 * Builds the dialog of the statistical forecast and turns its buttons into immediate changes of
 * the forecast. Comando receives the button presses and runs the matching procedure; when the
 * forecast was written, Scritto emits PronosticoScritto and then asks for a recount. The recount
 * runs only with the progress frame shown and a function given through ImpostaSviluppo, and its
 * steps come back through DisegnaAvanzamento. The typed size reaches the random draw through
 * richiesti_, while the sliders are read at the moment they are needed. A request to close during
 * a recount stops the run and leaves the window open.
 */
#include "gui/system/StatComputer.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QStyle>
#include <chrono>

#include "core/program/ProcedureSistema.h"
#include "core/program/Programma.h"
#include "core/archive/FileArchivio.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "core/system/Pronostico.h"
#include "core/system/PronosticoStatistico.h"
#include "gui/app/Dialoghi.h"
#include "gui/app/Geometria.h"
#include "gui/app/TastiCifre.h"
#include "gui/app/Disegni.h"

namespace {

constexpr int SlotPosizione = 31;  // 31 left, 32 top
constexpr int LarghezzaBarra = LarghezzaBarraEditor;  // twips
constexpr int InizioBarra = 30;                       // twips drawn when a run starts

// The values are the indices handed to Comando. Casuale, Aggiungi and Togli must stay 0, 1 and 2,
// because the constructor's loop connects its three buttons by their position among the captions.
enum Pulsante { Casuale = 0, Aggiungi = 1, Togli = 2, Chiudi = 3, Ricerca = 4, Inserisci = 5 };

QString ConSegno(int64_t v) { return QString::fromStdString(TestoConSegno(v)); }

void ColoraSfondo(QLabel* l, const QColor& c) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
}

}  // namespace

StatComputer::StatComputer(Programma& programma, Domande& domande, QWidget* parent)
    : QDialog(parent), p_(programma), domande_(domande) {
    setObjectName("StatComputer");
    setWindowTitle("Pronostico statistico:");
    setFixedSize(430, 246);
    // The default draw reads generatore_ when it is called, so the reseeding at the start of
    // Comando reaches it. ImpostaEstrattore replaces the whole function.
    estrai_ = [this] { return std::uniform_int_distribution<int>(1, 50)(generatore_); };

    // Random forecast.
    auto* casuale = new QGroupBox("Pronostico Casuale:", this);
    casuale->setObjectName("FramStatistico");
    casuale->setGeometry(8, 6, 204, 176);
    texNumComp_ = new QLineEdit(casuale);
    texNumComp_->setObjectName("texNumComp");
    texNumComp_->setGeometry(12, 26, 44, 24);
    texNumComp_->setMaxLength(2);
    texNumComp_->setAlignment(Qt::AlignCenter);
    // Pasted text too must be digits only.
    texNumComp_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), texNumComp_));
    texNumComp_->installEventFilter(this);
    connect(texNumComp_, &QLineEdit::textChanged, this, &StatComputer::NumeroDigitato);
    auto* da = new QLabel(" Da  1  a  50", casuale);
    da->setObjectName("LabDa");
    da->setGeometry(62, 28, 130, 20);

    const char* testi[] = {"Pronostico casuale", "Aggiungi casualmente", "Togli casualmente"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(testi[i], casuale);
        b->setObjectName(QString("commComputer_%1").arg(i));
        b->setGeometry(12, 62 + 36 * i, 180, 30);
        connect(b, &QPushButton::clicked, this, [this, i] { Comando(i); });
    }

    // Forecast by archive frequency.
    auto* frequenza = new QGroupBox("Frequenza Usciti:", this);
    frequenza->setObjectName("Frame2");
    frequenza->setGeometry(218, 6, 204, 176);
    const char* suggerimenti[] = {"  Numeri Più Frequenti  ", "  Numeri Media Frequenza  ",
                                  "  Numeri Meno Frequenti  "};
    // Slot 0 stays null so that the index equals the number in the object names, 1 to 3; loops
    // over these lists must start at 1.
    slider_.push_back(nullptr);
    labelPro_.push_back(nullptr);
    for (int i = 1; i <= 3; ++i) {
        auto* s = new QSlider(Qt::Horizontal, frequenza);
        s->setObjectName(QString("Slider1_%1").arg(i));
        s->setRange(0, 50);
        s->setToolTip(QString::fromUtf8(suggerimenti[i - 1]));
        s->setGeometry(10, 28 + 36 * (i - 1), 136, 24);
        auto* l = new QLabel("0", frequenza);
        l->setObjectName(QString("LabelPro_%1").arg(i));
        l->setGeometry(152, 28 + 36 * (i - 1), 42, 22);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        ColoraSfondo(l, Qt::white);
        connect(s, &QSlider::valueChanged, this, [this, i](int v) {
            labelPro_[i]->setText(ConSegno(v));
            SliderCambiato();
        });
        slider_.push_back(s);
        labelPro_.push_back(l);
    }
    commPron_ = new QPushButton("Inserisci", frequenza);
    commPron_->setObjectName("CommPron");
    commPron_->setToolTip("  Inserisci Numeri Selezionati  ");
    commPron_->setGeometry(10, 134, 184, 30);
    connect(commPron_, &QPushButton::clicked, this, [this] { Comando(Inserisci); });

    ricercaPulsante_ = new QPushButton(this);
    ricercaPulsante_->setObjectName("commComputer_4");
    ricercaPulsante_->setIcon(IconaRicercaArchivio());
    ricercaPulsante_->setToolTip("  Impostazione di ricerca dell'archivio  ");
    ricercaPulsante_->setGeometry(8, 194, 40, 34);
    ricercaPulsante_->setAutoDefault(false);
    ricercaPulsante_->setEnabled(false);
    connect(ricercaPulsante_, &QPushButton::clicked, this, [this] { Comando(Ricerca); });

    // Progress of the recount.
    framSviluppo_ = new QGroupBox(this);
    framSviluppo_->setObjectName("FramSviluppo");
    framSviluppo_->setGeometry(56, 186, 270, 50);
    pictCalcolo_ = new QProgressBar(framSviluppo_);
    pictCalcolo_->setObjectName("PictCalcolo");
    pictCalcolo_->setGeometry(10, 20, DaTwip(LarghezzaBarra), 14);
    pictCalcolo_->setRange(0, LarghezzaBarra);
    pictCalcolo_->setValue(0);
    pictCalcolo_->setTextVisible(false);
    labSegno_ = new QLabel(framSviluppo_);
    labSegno_->setObjectName("LabSegno");
    labSegno_->setGeometry(178, 16, 88, 22);
    framSviluppo_->hide();

    auto* chiudi = new QPushButton("Chiudi", this);
    chiudi->setObjectName("commComputer_3");
    chiudi->setGeometry(332, 196, 90, 30);
    chiudi->setDefault(true);
    connect(chiudi, &QPushButton::clicked, this, [this] { Comando(Chiudi); });

    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
    // Showing this frame is also the switch for the recount: RicalcolaSeRichiesto does nothing
    // while it is hidden.
    if (p_.Varie.CalcoloImmediato == 1) {
        framSviluppo_->show();
        ricalcoloInAttesa_ = false;
        labSegno_->setText("Sistema" + ConSegno(p_.Sistema.NumColonneInMemoria));
    }
}

void StatComputer::ImpostaRicerca(std::function<void()> ricerca) {
    ricerca_ = std::move(ricerca);
    ricercaPulsante_->setEnabled(bool(ricerca_));
}

void StatComputer::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A dialog hidden and shown again gets another show event; the flag limits the cursor's move
    // to the first one.
    if (cursorePosto_) return;
    cursorePosto_ = true;
    PortaCursoreSu(texNumComp_);
}

// ------------------------------------------------------------------ size box

bool StatComputer::eventFilter(QObject* o, QEvent* e) {
    // For the size box, false lets the key go on to the box and true swallows it.
    if (o != texNumComp_ || e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    switch (k->key()) {
    // The keys of the dialog itself: Enter and Escape close it, Tab moves on, F1 is the help.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_F1: return false;
    // Space empties the box, and the textChanged that follows brings richiesti_ back to 0.
    case Qt::Key_Space: texNumComp_->clear(); return true;
    case Qt::Key_Backspace: return false;
    default: break;
    }
    // Digits and the editing keys pass; every other key is dropped.
    if (TastoDiModifica(k)) return false;
    const QString t = k->text();
    return !(t.size() == 1 && t.at(0) >= '0' && t.at(0) <= '9' && !(k->modifiers() & Qt::ControlModifier));
}

void StatComputer::NumeroDigitato(const QString& testo) {
    // The asked size always follows the box, so that what the user sees is what is drawn.
    const int v = testo.toInt();
    // With 73 typed, setText calls this slot again with 50 and that inner call stores 50; the
    // outer call must return, or it would go on and store 73.
    if (v > 50) {
        texNumComp_->setText("50");  // comes back here once with the final value
        return;
    }
    // A lone 0 is wiped at once, and the inner call with the empty text stores 0. A pasted 07
    // passes and stores 7.
    if (v < 1 && !testo.isEmpty()) {
        texNumComp_->clear();
        return;
    }
    richiesti_ = testo.isEmpty() ? 0 : v;
}

// ------------------------------------------------------------------- sliders

void StatComputer::SliderCambiato() {
    // The three amounts are judged together, since moving one slider can make the whole choice
    // impossible. The button is then disabled and all three labels turn red, whichever slider
    // caused it.
    const bool possibile = FrequenzePossibili(p_, slider_[1]->value(), slider_[2]->value(), slider_[3]->value());
    commPron_->setEnabled(possibile);
    for (int i = 1; i <= 3; ++i) ColoraSfondo(labelPro_[i], possibile ? QColor(255, 255, 255) : QColor(255, 0, 0));
}

// ------------------------------------------------------------------- buttons

void StatComputer::Comando(int indice) {
    // Each press draws from a generator seeded afresh from the clock.
    generatore_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    bool scritto = false;
    switch (indice) {
    // The random procedures report whether the forecast was written; when it was not, there is
    // neither a signal nor a recount.
    case Casuale: scritto = PronosticoCasuale(p_, richiesti_, estrai_); break;
    case Aggiungi: scritto = AggiungiCasuale(p_, estrai_); break;
    case Togli: scritto = TogliCasuale(p_, estrai_); break;
    case Chiudi: reject(); break;
    case Ricerca:
        if (ricerca_) ricerca_();
        break;
    case Inserisci:
        InserisciPerFrequenza();
        scritto = true;
        break;
    default: break;
    }
    if (scritto) Scritto();
}

void StatComputer::InserisciPerFrequenza() {
    // A missing or damaged archive leaves the frequencies as counted so far
    // (all 0 when it is missing); the numbers are chosen by those.
    std::vector<NumeriEstrazione> estrazioni;
    LeggiNumeriArchivio(p_.Percorso(FileArchivioInGioco), estrazioni);
    PronosticoPerFrequenza(p_, estrazioni, slider_[1]->value(), slider_[2]->value(), slider_[3]->value());
}

void StatComputer::Scritto() {
    // The signal goes out before the recount, which may take long, so that directly connected
    // receivers can react to the new forecast first.
    emit PronosticoScritto();
    ricalcoloInAttesa_ = true;
    RicalcolaSeRichiesto();
}

// ------------------------------------------------------------------- recount

void StatComputer::RicalcolaSeRichiesto() {
    // isHidden looks at the frame's own state and not at whether it is on screen, so the test does
    // not depend on the dialog being visible.
    if (!ricalcoloInAttesa_ || framSviluppo_->isHidden()) return;
    // Cleared before the run, because the run yields to the events: a press made meanwhile sets
    // the flag again and passes through here itself.
    ricalcoloInAttesa_ = false;
    CicloRicalcolo();
}

void StatComputer::CicloRicalcolo() {
    if (!sviluppa_) return;
    // Called again while a run yields to the events, this only stops that run
    // and the loop of the first call develops the newer forecast.
    RicalcoloImmediato(p_, domande_, sviluppa_, [this] { pictCalcolo_->setValue(InizioBarra); });
}

void StatComputer::DisegnaAvanzamento(const DisegnoAvanzamento& d) {
    if (!d.Disegna) return;
    // QProgressBar ignores a value above its maximum, so a step past the end is cut to the full
    // width; uncut, it would leave the bar where it was.
    if (d.Barra) pictCalcolo_->setValue(static_cast<int>(std::min<double>(d.AvanzamentoCalcolo, LarghezzaBarra)));
    if (d.Etichetta) labSegno_->setText(QString::fromStdString(d.LabSegno));
}

// ------------------------------------------------------------------- closing

void StatComputer::reject() {
    // The button, Escape and the close box all arrive here. During a recount the dialog must
    // outlive the request, since the run still draws into its bar and label; the two flags ask the
    // run to stop.
    if (p_.RicalcoloInCorso) {
        // The first close stops the running recount; the user closes again.
        p_.StopRicalcolo = StopRicalcoloUtente;
        p_.InterrompiSviluppo = 1;
        return;
    }
    // Reached only when no recount is running, so the position is saved by the close that really
    // hides the window.
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    QDialog::reject();
}
