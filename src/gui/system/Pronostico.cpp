/*
 * Builds the forecast window and turns its mouse, key and button input into changes of the system
 * held in p_. A gesture on the number board writes the new state into p_.Sistema first; the cell
 * is then repainted from it, the counters are recounted and modificaInAttesa_ is set, so that
 * RicalcolaSeModificato can start one development for a whole gesture. Longer commands go out
 * through the callbacks in azioni_, and a callback that is not set leaves its command without
 * effect. A running development writes back through DisegnaAvanzamento and MostraFineSviluppo,
 * while SviluppoBloccato locks the buttons around it.
 */
#include "gui/system/Pronostico.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "gui/app/Aiuto.h"
#include "gui/app/Disegni.h"
#include "gui/app/QuadranteNumeri.h"
#include "core/program/AvvioUscita.h"
#include "core/program/ProcedureProgramma.h"
#include "core/program/Azzeramenti.h"
#include "core/program/PosizioniFinestre.h"
#include "core/program/ProcedureSistema.h"
#include "core/system/EventiSistema.h"
#include "core/system/RidottoPersonale.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/system/PronosticoArchivio.h"
#include "gui/system/PronosticoMusica.h"
#include "gui/system/Sviluppatore.h"
#include "gui/app/TastoPremuto.h"

// True for F2 to F12 pressed without Shift, Ctrl, Alt or Meta; the keypad flag is masked out and
// does not count. The shortcut override and the key release in eventFilter both ask this test, so
// a key taken from the menus is the same one that is run here.
bool TastoFunzioneProprio(const QKeyEvent* k) {
    return k->key() >= Qt::Key_F2 && k->key() <= Qt::Key_F12 &&
           (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

namespace {

// Sizes of this window are kept in twips, 15 to a pixel.
constexpr int Px(int twip) { return (twip + 7) / 15; }
// Px rounds to the nearest pixel: 8130 gives 542 wide, 7530 gives 502 high and 8800 gives 587 high
// with the music panel open.
constexpr int LarghezzaFinestra = 8130;
constexpr int AltezzaMinima = 7530;
constexpr int AltezzaConMusica = 8800;

// Giallo is more than a colour: Colora compares with it to choose black text, and
// CommutaEuroNumero reads it back from a cell to know that the number is chosen. Another shade
// painted on the strip would count as not chosen.
const QColor Nero(0, 0, 0), Rosso(255, 0, 0), Giallo(255, 255, 0);
const QColor GialloBlocco(255, 255, 128);
const QColor CianoChiaro(128, 255, 255), RosaContatore(255, 192, 192);

// A state other than the two tested, the excluded one included, is painted black.
QColor ColoreStato(int32_t stato) {
    return stato == NumeroCapogioco ? Giallo : stato == NumeroInGioco ? Rosso : Nero;
}

// The text of a cell on its colour: white on black and red, black on yellow.
void Colora(QTableWidgetItem* it, const QColor& sfondo) {
    it->setBackground(sfondo);
    it->setForeground(sfondo == Giallo ? Qt::black : Qt::white);
}

}  // namespace

// ------------------------------------------------------------------- Pronostico

Pronostico::Pronostico(Programma& programma, Domande& domande, QWidget* parent)
    : QWidget(parent), p_(programma), domande_(domande) {
    setObjectName("Pronostico");
    ImpostaArgomentoAiuto(this, 2097);
    setWindowTitle("Pronostico:");
    // The width is fixed and the height only has a minimum, because resizeEvent gives extra height
    // to the archive panels.
    setFixedWidth(Px(LarghezzaFinestra));
    setMinimumHeight(Px(AltezzaMinima));
    resize(Px(LarghezzaFinestra), Px(AltezzaMinima));

    // The forecast: number grid, extra-number strip, "Cadenze".
    frame1_ = new QGroupBox("Pronostico:", this);
    frame1_->setObjectName("Frame1");
    frame1_->setGeometry(6, 2, 300, 246);

    // Ten columns by five rows; Px makes the cells 28 by 30 pixels, so the board is 280 by 150.
    griglia_ = new QuadranteNumeri({ModoQuadrante::Gesti, TastiQuadrante::Stampabili, false, "MSFlexGrid3"}, frame1_);
    PreparaGrigliaFissa(griglia_, Px(420), Px(450));
    // With tracking on, moves arrive with no button held too; MovimentoGriglia needs those to
    // develop what a finished drag left pending.
    griglia_->setMouseTracking(true);
    griglia_->setFocusPolicy(Qt::StrongFocus);
    griglia_->setGeometry(10, 22, Px(420) * 10, Px(450) * 5);
    for (int n = 1; n <= 50; ++n) {
        // Number n sits at row (n - 1) / 10 and column (n - 1) % 10: 37 goes to row 3, column 6.
        // The gestures go back with 10 * row + column + 1, here 30 + 6 + 1 = 37.
        QTableWidgetItem* it = CellaCentrata(griglia_, (n - 1) / 10, (n - 1) % 10, QString::fromStdString(TestoConSegno(n)));
        QFont f = it->font();
        f.setBold(true);
        it->setFont(f);
    }
    connect(griglia_, &QuadranteNumeri::Movimento, this, &Pronostico::MovimentoGriglia);
    // The click signal carries only row and column, so the released button is kept here for
    // ClicGriglia, which relies on the release being reported before the click.
    connect(griglia_, &QuadranteNumeri::Rilascio, this, [this](Qt::MouseButton b) { ultimoPulsante_ = b; });
    connect(griglia_, &QuadranteNumeri::Clic, this, &Pronostico::ClicGriglia);
    connect(griglia_, &QuadranteNumeri::TastoPremuto, this, &Pronostico::TastoGriglia);

    euro_ = new QTableWidget(1, 12, frame1_);
    euro_->setObjectName("MSFlEuroNumP");
    PreparaGrigliaFissa(euro_, 24, 24);
    euro_->setGeometry(10, 182, 24 * 12, 24);
    for (int c = 0; c < 12; ++c) CellaCentrata(euro_, 0, c, QString::number(c + 1));
    connect(euro_, &QTableWidget::cellClicked, this, [this](int, int c) { CommutaEuroNumero(c); });
    // The keys of the strip are handled in eventFilter, ahead of the table's own key handling.
    euro_->installEventFilter(this);
    TabelloneDiGioco(euro_);
    // Tab leaves the strip for the next control instead of walking its cells.
    euro_->setTabKeyNavigation(false);

    labRicalcolo_ = new QLabel("Rielaborazione Sistema:", frame1_);
    labRicalcolo_->setObjectName("LabRicalcolo");
    labRicalcolo_->setStyleSheet("color: rgb(192,0,0); font-weight: bold;");
    labRicalcolo_->setGeometry(96, 208, 200, 36);
    labRicalcolo_->setWordWrap(true);
    labRicalcolo_->hide();

    // The counters.
    auto* frame2 = new QGroupBox(this);
    frame2->setObjectName("Frame2_0");
    frame2->setGeometry(312, 2, 224, 246);
    // One slot for each counter index from 0 to 10. The table below is in screen order, not index
    // order, and must name all eleven, because ScriviContatore uses the label without testing the
    // pointer.
    labba_.resize(11);
    struct Riga { int labba; const char* testo; int x, y, w; };
    const Riga righe[] = {
        {0, "In gioco", 6, 10, 60},          {6, "Capogiochi:", 112, 10, 70},
        {1, "Col.  integrali", 6, 34, 120},  {4, "Col. condizionate", 6, 58, 120},
        {3, "Col. ridotte", 6, 82, 120},     {5, "Col. Eliminate", 6, 106, 120},
        {9, "Col. Rappr.", 6, 130, 120},     {8, "Fatt. Riduz.", 6, 154, 120},
        {7, "Gar.", 6, 178, 40},             {10, "Su.", 112, 178, 30},
        {2, "Lire, Euro", 6, 202, 70},
    };
    // Starts at 1 because Label1_0 is the contest caption made after the loop.
    int indiceEtichetta = 1;
    for (const Riga& r : righe) {
        auto* cap = new QLabel(r.testo, frame2);
        cap->setObjectName(QString("Label1_%1").arg(indiceEtichetta++));
        cap->setGeometry(r.x, r.y, r.w, 20);
        auto* lab = new QLabel("0", frame2);
        lab->setObjectName(QString("Labba_%1").arg(r.labba));
        lab->setFrameShape(QFrame::Panel);
        lab->setFrameShadow(QFrame::Sunken);
        // Without the filled background, the pink or cyan set later in the palette of counter 3
        // would not show.
        lab->setAutoFillBackground(true);
        lab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The short counters share their row or follow a short caption, so they start where the
        // caption ends: counter 6 at 112 + 70 = 182. The others line up at 124.
        const bool corta = r.labba == 0 || r.labba == 6 || r.labba == 7 || r.labba == 10;
        const int x = corta ? r.x + r.w : 124;
        lab->setGeometry(x, r.y, corta ? 40 : 94, 20);
        labba_[r.labba] = lab;
        // The starting zero is recorded in the system as well, to keep the stored counters equal
        // to the labels from the beginning.
        ContatoreMostrato(p_.Sistema, r.labba, "0");
    }
    // The cost gets a wider box than the loop gives, starting where its caption ends at 6 + 70.
    labba_[2]->setGeometry(76, 202, 142, 20);
    labba_[8]->setToolTip("  Numero di colonne scartate per ogni una Accettata  ");
    labba_[9]->setToolTip("  Numero di colonne rappresentate sul sistema ridotto  ");
    auto* labConc = new QLabel("Concorso N.", frame2);
    labConc->setObjectName("Label1_0");
    labConc->setGeometry(6, 224, 80, 18);
    labNumConcorso_ = new QLabel(frame2);
    labNumConcorso_->setObjectName("LabNumConcorso");
    labNumConcorso_->setGeometry(90, 224, 60, 18);

    pictCalcolo_ = new QProgressBar(this);
    pictCalcolo_->setObjectName("PictCalcolo");
    pictCalcolo_->setGeometry(9, 252, Px(4290), 12);
    pictCalcolo_->setTextVisible(false);
    // The bar counts in thousandths, the scale MostraAvanzamento multiplies by.
    pictCalcolo_->setRange(0, 1000);
    pictCalcolo_->setValue(0);

    CostruisciComandi();


    archivio_ = new PronosticoArchivio(p_, this);
    musica_ = new PronosticoMusica(p_, domande_, this);
    // The panel lies at the bottom edge of the normal height, from y 500 for 83 pixels, so it has
    // room only after ApriMusica has enlarged the window to 587.
    musica_->setGeometry(6, Px(AltezzaMinima) - 2, 530, Px(AltezzaConMusica - AltezzaMinima) - 2);
    musica_->hide();
    connect(musica_, &PronosticoMusica::Chiudi, this, &Pronostico::ChiudiMusica);
    // Called by hand to place the archive panels just created; a null event means there is no real
    // resize to pass to the base class.
    resizeEvent(nullptr);

    // The window filters its own events, so it also sees the keys that a child widget did not
    // accept and Qt passed up to it.
    installEventFilter(this);
    // Registration comes after the widgets and both panels exist; the destructor undoes it, so p_
    // is not left with a pointer to a destroyed window.
    p_.Registra(this);
    MostraPronostico();
    MostraConcorso();
    CapitoloNome();
}

Pronostico::~Pronostico() { p_.Rimuovi(this); }

void Pronostico::CostruisciComandi() {
    auto* frame22 = new QGroupBox(this);
    frame22->setObjectName("Frame2_2");
    frame22->setGeometry(6, 262, 412, 42);
    // The slot number is also the command number given to Comando. All fifteen slots must be
    // filled before the connection loop and ImpostaAzioni at the end, which use them without a
    // test.
    calcSviluppo_.resize(15);
    // The toolbar's commands keep the toolbar's pictures; the others have their own.
    struct Pulsante { int indice; const char* testo; QIcon icona; const char* suggerimento; };
    const Pulsante inFrame[] = {
        {0, "", IconaDellaBarra("SviluppaLeColonne"), " Sviluppa Le Colonne  "},
        {1, "", IconaPulsante("IR", QColor(46, 139, 87)), " Inserisci ridotto personale "},
        {3, "", style()->standardIcon(QStyle::SP_DialogOpenButton), " Apri "},
        {4, "", IconaPulsante("IS", QColor(40, 110, 160)), " Imposta sistema "},
        {5, "", IconaPulsante("RI", QColor(46, 139, 87)), "  Ridotti Immediati  "},
        {7, "", IconaDellaBarra("Cruciverba"), "Cruciverba"},
        {8, "", IconaPulsante("P+", QColor(200, 120, 30)), " Pronostico statistico + casuale "},
        {9, "", style()->standardIcon(QStyle::SP_MessageBoxInformation), " Sequele sul sistema "},
    };
    int x = 6;
    for (const Pulsante& b : inFrame) {
        auto* pb = new QPushButton(frame22);
        pb->setObjectName(QString("CalcSviluppo_%1").arg(b.indice));
        pb->setIcon(b.icona);
        pb->setToolTip(b.suggerimento);
        pb->setGeometry(x, 6, 44, 30);
        x += 48;
        calcSviluppo_[b.indice] = pb;
    }
    // The print preview has the contents picture; the personal design a tile of its own.
    calcSviluppo_[1]->setIcon(IconaPulsante("R+", QColor(46, 139, 87)));
    // The stop button stands where the statistical forecast is, during a run.
    auto* stop = new QPushButton(frame22);
    stop->setObjectName("CalcSviluppo_2");
    stop->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    stop->setToolTip(" Interrompi Elaborazione ");
    stop->setGeometry(calcSviluppo_[8]->geometry());
    stop->hide();
    calcSviluppo_[2] = stop;
    // Stays hidden until MostraCondizioniSulSistema asks for it.
    calcSviluppo_[9]->hide();

    const struct { int indice; const char* testo; const char* suggerimento; QRect r; } altri[] = {
        {6, "St.S", " Statistiche sul pronostico ", {6, 306, 52, 22}},
        {10, "St.A", " Statistiche sull'archivio  ", {62, 306, 52, 22}},
        {11, "Musica Midi", " Musica Midi ", {118, 306, 90, 22}},
    };
    for (const auto& b : altri) {
        auto* pb = new QPushButton(b.testo, this);
        pb->setObjectName(QString("CalcSviluppo_%1").arg(b.indice));
        pb->setToolTip(b.suggerimento);
        pb->setGeometry(b.r);
        calcSviluppo_[b.indice] = pb;
    }
    auto* cadenze = new QPushButton("Cadenze", frame1_);
    cadenze->setObjectName("CalcSviluppo_12");
    cadenze->setToolTip(" Gruppi di numeri nel pronostico ");
    cadenze->setGeometry(9, 216, 80, 24);
    calcSviluppo_[12] = cadenze;
    auto* tutti = new QPushButton(this);
    tutti->setObjectName("CalcSviluppo_13");
    tutti->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
    tutti->setToolTip(" Tutti i numeri in gioco ");
    tutti->setGeometry(424, 268, 34, 30);
    calcSviluppo_[13] = tutti;
    auto* nessuno = new QPushButton(this);
    nessuno->setObjectName("CalcSviluppo_14");
    nessuno->setIcon(style()->standardIcon(QStyle::SP_DialogNoButton));
    nessuno->setToolTip(" Nessun numero in gioco ");
    nessuno->setGeometry(462, 268, 34, 30);
    calcSviluppo_[14] = nessuno;

    comRossoNero_ = new QPushButton("Blocca", this);
    comRossoNero_->setObjectName("ComRossoNero");
    comRossoNero_->setToolTip("  Blocca Pronostico  ");
    comRossoNero_->setGeometry(424, 304, 72, 24);
    comRossoNero_->setAutoFillBackground(true);
    connect(comRossoNero_, &QPushButton::clicked, this, &Pronostico::CommutaBlocco);

    for (int i = 0; i <= 14; ++i)
        connect(calcSviluppo_[i], &QPushButton::clicked, this, [this, i] { Comando(i); });
    // Passing the stored actions to itself sets the first enabled states: buttons whose callback
    // is still empty start disabled.
    ImpostaAzioni(azioni_);
}

// The enabled state depends on two things, the callback being set and no development holding the
// lock. SviluppoBloccato calls this again with the same actions just to apply a changed lock.
// Buttons 13 and 14 are not handled here but in AggiornaFrame1.
void Pronostico::ImpostaAzioni(const AzioniPronostico& azioni) {
    azioni_ = azioni;
    calcSviluppo_[0]->setEnabled(!sviluppoBloccato_ && bool(azioni_.AvviaSviluppo));
    // The personal designs are chosen in their own window: no window, no button.
    calcSviluppo_[1]->setEnabled(!sviluppoBloccato_ && bool(azioni_.ScegliRidottoPersonale));
    calcSviluppo_[3]->setEnabled(!sviluppoBloccato_ && bool(azioni_.ApriSistema));
    calcSviluppo_[5]->setEnabled(!sviluppoBloccato_ && bool(azioni_.RidottiImmediati));
    calcSviluppo_[7]->setEnabled(!sviluppoBloccato_ && bool(azioni_.Cruciverba));
    // The set-up dialog is opened by this class itself, so only the lock matters and no callback
    // is asked for.
    calcSviluppo_[4]->setEnabled(!sviluppoBloccato_);
    calcSviluppo_[8]->setEnabled(bool(azioni_.PronosticoStatistico));
    calcSviluppo_[9]->setEnabled(bool(azioni_.CondizioniSulSistema));
    calcSviluppo_[12]->setEnabled(bool(azioni_.Cadenze));
}

// ------------------------------------------------------------------- display

void Pronostico::ColoraCella(int n) {
    // n must be from 1 to 50. The colour is taken from the stored state, so the state has to be
    // written before this call.
    Colora(griglia_->item((n - 1) / 10, (n - 1) % 10), ColoreStato(p_.Sistema.StatoNumeri[n]));
}

// Besides redrawing, this puts the cursor back on number 1; RidisegnaPronostico leaves it where
// the user had it.
void Pronostico::MostraPronostico() {
    RidisegnaPronostico();
    griglia_->setCurrentCell(0, 0);
}

void Pronostico::RidisegnaPronostico() {
    const TestiContatori t = TestiPronostico(p_);
    // The states are numbered from 1 and the columns from 0, hence e - 1.
    for (int e = 1; e <= 12; ++e) Colora(euro_->item(0, e - 1), p_.Sistema.StatoEuroNumeri[e] == 1 ? Giallo : Nero);
    for (int n = 1; n <= 50; ++n) ColoraCella(n);
    for (int i = 0; i <= 10; ++i) ScriviContatore(i, QString::fromStdString(t.Labba[i]));
    emit TestoColonneFinali(QString::fromStdString(t.ColonneFinali));
    AggiornaStatistichePronostico();
}

// Repaints only numbers whose state is exactly NumeroInGioco; a capogioco is skipped. The cursor
// ends on the last one painted: with 7 and 23 in play it stops at row 2, column 2.
void Pronostico::ColoraNumeriInGioco() {
    for (int n = 1; n <= 50; ++n) {
        if (p_.Sistema.StatoNumeri[n] != NumeroInGioco) continue;
        ColoraCella(n);
        griglia_->setCurrentCell((n - 1) / 10, (n - 1) % 10);
    }
}

void Pronostico::ContaPronostico() {
    // The leading colons pick the core function; the method has the same name and would hide it.
    // Keep this call first, since its result feeds the integral columns, and the fixed numbers and
    // the cost text are read from the system after it.
    const int inGioco = ::ContaPronostico(p_);
    ScriviContatore(6, QString::fromStdString(TestoConSegno(p_.Sistema.NumFisse)));
    ScriviContatore(0, QString::fromStdString(TestoConSegno(inGioco)));
    ScriviContatore(1, QString::fromStdString(TestoConSegno(ColonneIntegrali(p_, inGioco))));
    ScriviContatore(2, QString::fromStdString(p_.Sistema.CostoSistemaTesto));
}

void Pronostico::CapitoloNome() { setWindowTitle(QString::fromStdString(CapitoloPronostico(p_))); }

// Every counter is written here, so that the counts the gestures go by are
// the ones shown.
void Pronostico::ScriviContatore(int indice, const QString& testo) {
    if (indice < 0 || indice > 10) return;
    labba_[indice]->setText(testo);
    ContatoreMostrato(p_.Sistema, indice, testo.toStdString());
}

// Gives the text on screen, or an empty string for an index outside 0 to 10.
QString Pronostico::Contatore(int indice) const {
    return indice >= 0 && indice <= 10 ? labba_[indice]->text() : QString();
}

void Pronostico::MostraAvanzamento(double frazione) {
    // The fraction is clamped first, so 0.375 shows 375 and 1.2 stays at 1000.
    pictCalcolo_->setValue(static_cast<int>(std::clamp(frazione, 0.0, 1.0) * 1000));
}

// A run's texts leave a counter as it is where they are empty.
void Pronostico::ScriviSePresente(int indice, const std::string& testo) {
    if (!testo.empty()) ScriviContatore(indice, QString::fromStdString(testo));
}

void Pronostico::DisegnaAvanzamento(const DisegnoAvanzamento& d) {
    if (!d.Disegna) return;
    // The progress comes in units of the bar's nominal width; the division turns it into the
    // fraction from 0 to 1 that MostraAvanzamento expects.
    if (d.Barra) MostraAvanzamento(d.AvanzamentoCalcolo / LarghezzaBarraPronostico);
    ScriviSePresente(4, d.ColonneCondizionate);
    ScriviSePresente(3, d.ColonneRidotte);
    ScriviSePresente(5, d.ColonneEliminate);
    ScriviSePresente(7, d.Garanzia);
    // The cost says "unchanged" by being absent, not by being empty as the texts above do, so an
    // empty cost that is present would clear the counter.
    if (d.Costo) ScriviContatore(2, QString::fromStdString(*d.Costo));
    if (d.ColoreRidotte != ColoreContatore::Invariato) {
        QPalette pal = labba_[3]->palette();
        pal.setColor(QPalette::Window, d.ColoreRidotte == ColoreContatore::RosaChiaro ? RosaContatore : CianoChiaro);
        labba_[3]->setPalette(pal);
    }
    if (!d.ColonneFinali.empty()) emit TestoColonneFinali(QString::fromStdString(d.ColonneFinali));
}

// Writes the closing figures. Counters 8 and 9 are filled only here, not during the progress, and
// here an empty cost does leave the old one standing.
void Pronostico::MostraFineSviluppo(const TestiSviluppo& t) {
    ScriviSePresente(4, t.ColonneCondizionate);
    ScriviSePresente(3, t.ColonneRidotte);
    ScriviSePresente(5, t.ColonneEliminate);
    ScriviSePresente(9, t.ColonneRappresentate);
    ScriviSePresente(8, t.FattoreRiduzione);
    ScriviSePresente(2, t.Costo);
    if (!t.ColonneFinali.empty()) emit TestoColonneFinali(QString::fromStdString(t.ColonneFinali));
}

void Pronostico::MostraConcorso() { labNumConcorso_->setText(QString::number(p_.Varie.NumeroConcorso)); }

// The flag must be set before ImpostaAzioni, which reads it. The stop button then takes the place
// of button 8, as they share one position.
void Pronostico::SviluppoBloccato(bool inCorso) {
    sviluppoBloccato_ = inCorso;
    ImpostaAzioni(azioni_);
    calcSviluppo_[8]->setVisible(!inCorso);
    calcSviluppo_[2]->setVisible(inCorso);
}

void Pronostico::MostraCondizioniSulSistema(bool mostra) { calcSviluppo_[9]->setVisible(mostra); }

// Two independent locks meet here. The user's block disables the whole frame with board, strip and
// Cadenze; a re-working disables only the board, so the strip can still be used. Either one
// disables the two buttons that set all the numbers.
void Pronostico::AggiornaFrame1() {
    frame1_->setEnabled(!bloccato_);
    calcSviluppo_[13]->setEnabled(!bloccato_ && !rielaborazione_);
    calcSviluppo_[14]->setEnabled(!bloccato_ && !rielaborazione_);
    griglia_->setEnabled(!rielaborazione_);
}

// Used after a development, which disables the frame: a block set by the user must outlast the
// run.
void Pronostico::RiabilitaPronostico() {
    if (!bloccato_) frame1_->setEnabled(true);
}

void Pronostico::ImpostaRielaborazione(bool attiva, const QString& titolo) {
    // With attiva false both captions return to their usual text, whatever titolo holds. The frame
    // is 300 wide, so a notice of more than 280 pixels goes to the label.
    rielaborazione_ = attiva;
    labRicalcolo_->setVisible(attiva);
    // The frame's caption is one line as wide as the grid: a longer notice
    // goes to the label below the grid, which wraps it.
    const bool lungo = !titolo.isEmpty() &&
                       frame1_->fontMetrics().horizontalAdvance(titolo) > frame1_->width() - 20;
    labRicalcolo_->setText(attiva && lungo ? titolo : QStringLiteral("Rielaborazione Sistema:"));
    frame1_->setTitle(attiva && !titolo.isEmpty() && !lungo ? titolo : QStringLiteral("Pronostico:"));
    AggiornaFrame1();
}

void Pronostico::SviluppoAzzerato() {
    // No counter of the dropped result may stay: the cost becomes the
    // integral's again.
    for (int i : {3, 4, 5, 8, 9}) ScriviContatore(i, "0");
    ContaPronostico();
    emit TestoColonneFinali("Colonne finali = 0");
    emit ComandiColonne(false);
}

// Also takes back what InserisciRidotto leaves behind: the cyan counter and the disabled
// SoloCalcolo command.
void Pronostico::SistemaAzzerato() {
    MostraPronostico();
    QPalette pal = labba_[3]->palette();
    pal.setColor(QPalette::Window, RosaContatore);
    labba_[3]->setPalette(pal);
    frame1_->setTitle("Pronostico:");
    emit TestoPrevisione("Previsione Colonne = 0");
    emit ComandoAbilitato("SoloCalcolo", true);
}

void Pronostico::ArchivioInGiocoCambiato() {
    if (archivio_) archivio_->AggiornaPannelliMostrati();
}

void Pronostico::AggiornaStatistichePronostico() {
    if (archivio_) archivio_->AggiornaSeStatistiche();
}

// ------------------------------------------------------------- number grid

void Pronostico::ApplicaModificaCella(int n) {
    // CellaGiaApplicata means that a drag has already written and painted the number, so only the
    // recount is left to do.
    if (modoModifica_ != CellaGiaApplicata) {
        // A false answer ends everything here: no repaint, no recount and no change of focus.
        if (!::ApplicaModificaCella(p_, n, modoModifica_, p_.Sistema.CondizionateMostrate > 0)) return;
        calcSviluppo_[0]->setDefault(true);
        ColoraCella(n);
    }
    ContaPronostico();
    AggiornaStatistichePronostico();
    griglia_->setFocus();
}

void Pronostico::MovimentoGriglia(int riga, int colonna, Qt::MouseButtons pulsanti) {
    // The cursor follows the mouse, since ClicGriglia works out its number from the current cell.
    griglia_->setCurrentCell(riga, colonna);
    trascinamentoEseguito_ = false;
    const int n = 10 * riga + colonna + 1;
    int32_t obiettivo;
    // The comparison is with exactly one button. Both buttons together fall into the last branch,
    // as does a move with none.
    if (pulsanti == Qt::LeftButton) {
        obiettivo = NumeroInGioco;
    } else if (pulsanti == Qt::RightButton) {
        obiettivo = NumeroEscluso;
    } else {
        // The drag is over, so what it changed is developed now, once, and not at every number
        // crossed.
        RicalcolaSeModificato();
        modoModifica_ = CellaCommutaCapogioco;
        return;
    }
    // Many moves arrive inside one cell, but only the first finds something to change. Dragging
    // left over 11, 12 and 13 with 12 already in play changes 11 and 13.
    if (p_.Sistema.StatoNumeri[n] == obiettivo) return;
    // Must be set before ApplicaModificaCella below, which would otherwise apply the previous mode
    // on top of the drag.
    modoModifica_ = CellaGiaApplicata;
    NumeroTrascinato(p_.Sistema, n, obiettivo);
    ColoraCella(n);
    trascinamentoEseguito_ = true;
    modificaInAttesa_ = true;
    ApplicaModificaCella(n);
}

void Pronostico::ClicGriglia(int riga, int colonna) {
    // Letting go after a drag also arrives as a click and must not toggle the last number. The
    // mode is tested too because each move clears the flag: a drag that changes 11 and ends on 12,
    // already in play, leaves the flag false but the mode at CellaGiaApplicata.
    if (trascinamentoEseguito_ || modoModifica_ == CellaGiaApplicata) {
        modoModifica_ = CellaNessuna;
    } else {
        griglia_->setCurrentCell(riga, colonna);
        modoModifica_ = (ultimoPulsante_ == Qt::RightButton || ultimoPulsante_ == Qt::MiddleButton)
                            ? CellaCommutaCapogioco : CellaCommutaInGioco;
    }
    const int n = 10 * griglia_->currentRow() + griglia_->currentColumn() + 1;
    ApplicaModificaCella(n);
    // The click closes the gesture, so changes still pending from a drag go into this same
    // development.
    modificaInAttesa_ = true;
    RicalcolaSeModificato();
}

void Pronostico::TastoGriglia(int carattere) {
    int n = 10 * griglia_->currentRow() + griglia_->currentColumn() + 1;
    // With no current cell, row and column are -1 and the formula gives -10; the key then acts on
    // number 1.
    if (n < 1 || n > 50) n = 1;
    if (const auto modo = ModoDelTasto(carattere)) {
        modoModifica_ = *modo;
        ApplicaModificaCella(n);
    }
    // The cursor moves on whether or not the key edited the cell, so a row of numbers can be typed
    // through.
    const int dopo = NumeroSuccessivo(n);
    griglia_->setCurrentCell((dopo - 1) / 10, (dopo - 1) % 10);
    // Only a key that edits the cell asks for the recount: Return or "x"
    // moves on and develops nothing.
    if (ModoDelTasto(carattere)) modificaInAttesa_ = true;
    RicalcolaSeModificato();
}

void Pronostico::CommutaEuroNumero(int colonna) {
    if (colonna < 0 || colonna > 11) return;
    QTableWidgetItem* it = euro_->item(0, colonna);
    // Whether the number is chosen is read from the cell's colour. This holds because the strip is
    // painted from the system in RidisegnaPronostico, and here colour and state change together.
    const bool scelto = it->background().color() == Giallo;
    Colora(it, scelto ? Nero : Giallo);
    EuroNumeroScelto(p_.Sistema, colonna + 1, !scelto);
    // With fewer than two chosen, the commands on the columns are switched off. The strip starts
    // no development; only the counters and the cost are brought up to date.
    if (ContaEuroNumeriScelti(p_) < 2) emit ComandiColonne(false);
    ContaPronostico();
}

void Pronostico::RicalcolaSeModificato() {
    if (!modificaInAttesa_) return;
    // Cleared before the run, so a call that comes back here while it is going finds nothing
    // pending and starts no second one.
    modificaInAttesa_ = false;
    if (!azioni_.AvviaSviluppo) return;  // no development engine to run
    RicalcoloImmediato(p_, domande_, azioni_.AvviaSviluppo, [this] { pictCalcolo_->setValue(0); }, {});
}

// ---------------------------------------------------------------- buttons

void Pronostico::Comando(int indice) {
    // The cases are the button indices. Keys reach commands 0 and 3 without passing through the
    // buttons, so the checks inside the cases are needed even though the buttons can be disabled.
    switch (indice) {
    case 0: Sviluppa(); break;
    case 1: InserisciRidotto(); break;
    case 2:
        // The stop is only a request left in two flags; nothing here waits for the run to end.
        p_.StopRicalcolo = StopRicalcoloUtente;
        p_.InterrompiSviluppo = 1;
        break;
    case 3:
        // The main window's "Apri" asks to save a modified system first.
        if (!azioni_.ApriSistema || p_.SviluppoInCorso) break;
        // The labels follow only a system really opened: "Annulla" at the
        // save question or in the system window leaves them as they are.
        if (azioni_.ApriSistema()) {
            ScriviContatore(7,
                            QString::fromStdString(TestoGaranzia(p_.Sistema.CodiceSistema, p_.Sistema.TipoOrtogonale)));
            emit TestoPrevisione("Previsione Colonne = 0");
        }
        break;
    case 4: ImpostaSistema(); break;
    case 5:
        if (azioni_.RidottiImmediati) azioni_.RidottiImmediati();
        break;
    case 6: archivio_->CommutaStatistiche(); break;
    case 11: ApriMusica(); break;
    case 10: archivio_->CommutaFrequenze(); break;
    case 7:
        if (azioni_.Cruciverba) azioni_.Cruciverba();
        break;
    case 8:
        if (azioni_.PronosticoStatistico) azioni_.PronosticoStatistico();
        break;
    case 9:
        if (azioni_.CondizioniSulSistema) azioni_.CondizioniSulSistema();
        break;
    case 12:
        if (azioni_.Cadenze) azioni_.Cadenze();
        break;
    case 13: TuttiINumeri(true); break;
    case 14: TuttiINumeri(false); break;
    default: break;
    }
}

void Pronostico::Sviluppa() {
    if (!azioni_.AvviaSviluppo || p_.SviluppoInCorso) return;
    if (p_.Varie.ModoFinestraCondizioni > 0) {
        emit ComandoAbilitato("CondizioniSulSistema", true);
        emit ComandoAbilitato("Statistiches", true);
    }
    // Asked before anything is locked, so a refusal leaves the frame and the cursor untouched.
    if (!PronosticoSviluppabile(p_, domande_)) return;
    if (p_.Varie.CalcoloReale == 1 && p_.Varie.CalcoloImmediato == 1) {
        // The command develops even when no number was touched, so the change is declared here to
        // get past the test in RicalcolaSeModificato.
        modificaInAttesa_ = true;
        RicalcolaSeModificato();
    } else {
        // The board must not change under a running development. Override cursors are stacked in
        // Qt, so the one set here needs its own restore.
        frame1_->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        azioni_.AvviaSviluppo();
        QApplication::restoreOverrideCursor();
        RiabilitaPronostico();
    }
    // "Condizioni sul sistema" shows the new result, as after the menu's development.
    if (CondizioniSulSistemaDaRicaricare(p_) && azioni_.RicaricaCondizioniSulSistema)
        azioni_.RicaricaCondizioniSulSistema();
}

void Pronostico::TuttiINumeri(bool inGioco) {
    PronosticoTuttiONessuno(p_, inGioco);
    for (int n = 1; n <= 50; ++n) ColoraCella(n);
    ContaPronostico();
    AggiornaStatistichePronostico();
    modificaInAttesa_ = true;
    RicalcolaSeModificato();
}

void Pronostico::CommutaBlocco() {
    // The block button stands outside the frame it disables, otherwise it could not be pressed
    // again to release the block.
    bloccato_ = !bloccato_;
    comRossoNero_->setText(bloccato_ ? "Sblocca" : "Blocca");
    comRossoNero_->setStyleSheet(bloccato_ ? "background-color: rgb(255,255,128);" : "");
    AggiornaFrame1();
}

void Pronostico::InserisciRidotto() {
    if (!azioni_.ScegliRidottoPersonale) return;
    const std::string nome = azioni_.ScegliRidottoPersonale();
    // An empty name means no design was chosen.
    if (nome.empty()) return;
    const EsitoRidotto esito = InserisciRidottoPersonale(p_, nome, p_.Sistema.NumeriInGiocoMostrati, domande_);
    // A refused design has changed nothing: nothing is redrawn.
    if (esito != EsitoRidotto::Inserito) return;
    // This rewrites all the counters, so the design's own texts must be written after it or they
    // would be lost.
    MostraPronostico();
    const TestiRidottoInserito t = TestiDopoRidotto(p_);
    for (const auto& [i, testo] : t) ScriviContatore(i, QString::fromStdString(testo));
    QPalette pal = labba_[3]->palette();
    pal.setColor(QPalette::Window, CianoChiaro);
    labba_[3]->setPalette(pal);
    ImpostaRielaborazione(false);
    emit ComandoAbilitato("SoloCalcolo", false);
    // The commands on the columns need at least one column in memory.
    if (p_.Sistema.NumColonneInMemoria >= 1) emit ComandiColonne(true);
}

void Pronostico::ImpostaSistema() {
    Sviluppatore dialogo(p_, domande_, this);
    // The dialog's opening effects reach the main window when it is shown.
    connect(&dialogo, &Sviluppatore::ComandoAbilitato, this, &Pronostico::ComandoAbilitato);
    connect(&dialogo, &Sviluppatore::ApriTaratura, this, [this] {
        if (azioni_.Taratura) azioni_.Taratura();
    });
    dialogo.exec();
    // Two separate questions: the labels follow whether the set-up was applied, while the
    // development further down also needs the dialog to have closed with "Ok".
    if (dialogo.Applicato()) {
        const EsitoImpostazione& e = dialogo.Risultato();
        MostraConcorso();
        ScriviContatore(7, QString::fromStdString(e.Garanzia));
        ScriviContatore(10, QString::fromStdString(e.Su));
        if (e.OrtogonaleApplicato) ImpostaRielaborazione(false);
    }
    // The pointer is left on the develop button whatever the outcome of the dialog.
    QCursor::setPos(calcSviluppo_[0]->mapToGlobal(calcSviluppo_[0]->rect().center()));
    if (dialogo.Esito() == "Ok" && p_.Varie.CalcoloImmediato == 1 && p_.Varie.CalcoloReale == 1) {
        modificaInAttesa_ = true;
        RicalcolaSeModificato();
    }
}

void Pronostico::NuovoSistema() {
    ScriviContatore(7, "5");
    // The re-working is ended both in the system and in the window, which keeps its own flag for
    // the locks.
    RielaborazioneChiusa(p_.Sistema);
    ImpostaRielaborazione(false);
}

// ------------------------------------------------------------ music panel

void Pronostico::ApriMusica(bool fuoco) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->showNormal();
        // The difference of the two heights is the sub-window's border and title: with 532 outside
        // and 502 inside it is 30, so 587 + 30 = 617. showNormal comes first so that the size
        // applies to a normal window.
        sub->resize(sub->width(), sub->height() - height() + Px(AltezzaConMusica));
    }
    resize(width(), Px(AltezzaConMusica));
    musica_->show();
    musica_->Prepara();
    // The resizes above ran while the panel was still hidden; now that it shows, the archive
    // panels must be cut to end at its top.
    resizeEvent(nullptr);
    if (fuoco) musica_->findChild<QWidget*>("MSFGestioneS")->setFocus();
    emit MusicaAperta(true);
}

void Pronostico::ChiudiMusica() {
    musica_->ChiudiMidi();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->resize(sub->width(), sub->height() - height() + Px(AltezzaMinima));
    resize(width(), Px(AltezzaMinima));
    musica_->hide();
    // Needed after the hide: during the resize the panel still counted as open and limited the
    // archive panels.
    resizeEvent(nullptr);
    emit MusicaAperta(false);
}

// ------------------------------------------------------------- life cycle

void Pronostico::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Show events can come more than once. Without this stop the connection would be made again
    // and the window would jump back to its saved place.
    if (posizionata_) return;
    posizionata_ = true;
    auto* cornice = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Inside the main window the window is activated as a child, which no
    // activation event of its own tells.
    if (cornice && cornice->mdiArea())
        connect(cornice->mdiArea(), &QMdiArea::subWindowActivated, this, [this, cornice](QMdiSubWindow* attiva) {
            if (attiva == cornice) AggiornaStatistichePronostico();
        });
    const QScreen* schermo = QGuiApplication::primaryScreen();
    if (!cornice || !schermo) return;
    const auto& pos = p_.Impostazioni.PosizioniFinestre;
    // Saved positions are in twips, so the screen is measured the same way: 1920 by 1080 becomes
    // 28800 by 16200. Slots 5 and 6 hold x and y, and 3000 means 200 pixels. Without an MDI frame
    // nothing is restored.
    const QSize s = schermo->size() * 15;
    if (PosizioneValida(pos[5], pos[6], s.width(), s.height())) cornice->move(pos[5] / 15, pos[6] / 15);
}

void Pronostico::resizeEvent(QResizeEvent* e) {
    if (e) QWidget::resizeEvent(e);
    // The archive panels take the height of the window below the buttons.
    const int fondo = musica_ && !musica_->isHidden() ? musica_->y() : AltezzaVisibile(this);
    // The panels start at y 332. With the music open the bottom is 500, which leaves 168 pixels;
    // 40 is the least they get. isHidden is used because it tells an explicit hide even while the
    // window itself is not on screen.
    if (archivio_) archivio_->setGeometry(6, Px(4950) + 2, 530, std::max(40, fondo - Px(4950) - 2));
}

void Pronostico::closeEvent(QCloseEvent* e) {
    // The forecast window lives as long as the program.
    if (p_.StopRicalcolo != 100) {
        e->ignore();
        return;
    }
    QWidget* cornice = qobject_cast<QMdiSubWindow*>(parentWidget());
    const QScreen* schermo = QGuiApplication::primaryScreen();
    if (cornice && schermo) {
        const QSize s = schermo->size() * 15;
        const QPoint q = cornice->pos() * 15;
        // A position that PosizioneValida refuses is not saved, and the earlier one stays.
        if (PosizioneValida(q.x(), q.y(), s.width(), s.height())) PosizioneLasciata(p_.Impostazioni, 5, q.x(), q.y());
    }
    emit MusicaAperta(false);
    musica_->ChiudiMidi();
    e->accept();
}

bool Pronostico::eventFilter(QObject* o, QEvent* e) {
    if (o == this && e->type() == QEvent::WindowActivate) AggiornaStatistichePronostico();
    if (o == euro_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Only a key of the play toggles, Return and Enter too: the others
        // (Tab moves the focus on, the arrows move along, a reflex Ctrl+S)
        // toggle nothing.
        if (!TastoDiGioco(k)) return false;
        // A key of the menus (the press of one whose item is disabled still
        // arrives) is no change either.
        if (ScorciatoiaDellaFinestra(k, euro_)) return true;
        // With no current cell the column is -1 and the first number is taken.
        const int c = std::max(0, euro_->currentColumn());
        CommutaEuroNumero(c);
        // The cursor goes on to the next number and from 12 back to 1, so pressing the key again
        // toggles the next one.
        euro_->setCurrentCell(0, (c + 1) % 12);
        return true;
    }
    // F2..F12 are this window's own keys while it has the focus: the main
    // menu's shortcuts for the same keys must not fire on the press as well.
    if (e->type() == QEvent::ShortcutOverride && TastoFunzioneProprio(static_cast<QKeyEvent*>(e))) {
        // Accepting the override makes Qt deliver the key as an ordinary press instead of firing
        // the shortcut; the command itself then runs on the release, below.
        e->accept();
        return true;
    }
    // Enter develops: the develop button is the window's default button.
    // Pressed on the number board or the EuroNumeri strip it stays there.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // A held Enter repeats its press, so only the first one develops. The key is consumed
            // even when the button is disabled or hidden.
            if (!k->isAutoRepeat() && calcSviluppo_[0]->isEnabled() && calcSviluppo_[0]->isVisible()) Comando(0);
            return true;
        }
    }
    if (e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (!TastoFunzioneProprio(k)) return false;
        // A key held down repeats press and release: the command runs once,
        // when the key is let go, and only where it was pressed.
        if (RilascioDelTastoPremuto(k)) EseguiTasto(k->key());
        // Consuming the release on the strip keeps it from going up to the window, where this same
        // filter would see it a second time.
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void Pronostico::EseguiTasto(int tasto) {
    // No second development and no other system while one runs.
    if (p_.SviluppoInCorso && tasto != Qt::Key_F2) return;
    switch (tasto) {
    case Qt::Key_F3: Comando(3); break;
    case Qt::Key_F5: Comando(0); break;
    default: emit TastoFunzione(tasto); break;
    }
}
