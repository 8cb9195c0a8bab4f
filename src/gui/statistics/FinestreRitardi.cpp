/*
 * Builds two statistics windows, fills them from the core calculations and registers the commands
 * that open them. NumeriSpia reads the working archive into estrazioni_, and a click on an option
 * recounts from that copy without reading the file again. StatRitardatari loads its rows once in
 * the constructor; then the draw a_, the count n_ and the two range bars decide what it shows. A
 * new draw redraws the lists, a new range reruns the simulation, a new count does both. Several
 * methods share their name with the core function they call, hence the leading :: on those calls.
 */
#include "gui/statistics/FinestreRitardi.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/program/Programma.h"
#include "core/program/ProcedureProgramma.h"
#include "core/program/ProcedureStampa.h"
#include "core/archive/FileArchivio.h"
#include "core/app/TestoFile.h"
#include "core/program/CopiePronostico.h"
#include "gui/app/Disegni.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/SceltaDaA.h"
#include "gui/app/RegistroEditori.h"
#include "gui/app/ModelloStatistiche.h"
#include "gui/statistics/StatEsportaPronostico.h"

namespace {

// Colours of the grids (0xRRGGBB).
const QColor Ciano(0x00, 0xFF, 0xFF);
const QColor CianoChiaro(0x80, 0xFF, 0xFF);
const QColor VerdeChiaro(0x80, 0xFF, 0x80);
const QColor Grigio(0xD8, 0xD8, 0xD8);

// A small grid without headers: `righe` x widths (twips), every row `altezza`
// twips high, centred texts, nothing editable; the area outside the cells in `fondo`.
QTableWidget* Griglia(const char* nome, int righe, const std::vector<int>& larghezze, int altezza, const QColor& fondo) {
    AspettoGriglia aspetto = AspettoCelle();
    aspetto.Fuoco = false;
    QTableWidget* g = NuovaGriglia(nullptr, nome, righe, static_cast<int>(larghezze.size()), aspetto);
    // The grid is fixed at the sum of its columns and rows plus 2 pixels. Each size is converted
    // from twips on its own and then added, just as the sections are set, so the total follows the
    // converted sections and not one large converted sum.
    int w = 2, h = 2;
    for (size_t c = 0; c < larghezze.size(); ++c) {
        g->setColumnWidth(static_cast<int>(c), DaTwip(larghezze[c]));
        w += DaTwip(larghezze[c]);
    }
    for (int r = 0; r < righe; ++r) {
        g->setRowHeight(r, DaTwip(altezza));
        h += DaTwip(altezza);
    }
    g->setFixedSize(w, h);
    QPalette pal = g->palette();
    pal.setColor(QPalette::Base, fondo);
    g->setPalette(pal);
    // Base now holds `fondo`, which would also show in cells without a brush of their own, so
    // every cell gets the application's Base colour. item() is used unchecked here and in the
    // helpers below, so NuovaGriglia must have put an item in every cell.
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < g->columnCount(); ++c) g->item(r, c)->setBackground(QApplication::palette().color(QPalette::Base));
    return g;
}

// r and c count from 0 and must lie inside the grid, because item() returns null for a position
// outside it.
void Scrivi(QTableWidget* g, int r, int c, const QString& t) { g->item(r, c)->setText(t); }

// Sets the text colour together with the background: white on black, black on everything else. A
// caller that turns a cell from black to cyan and back therefore never has to reset the text
// colour itself.
void Sfondo(QTableWidget* g, int r, int c, const QColor& colore) {
    QTableWidgetItem* it = g->item(r, c);
    it->setBackground(colore);
    it->setForeground(colore == Qt::black ? QColor(Qt::white) : QColor(Qt::black));
}

// The fixed cells of a grid: grey, like headings.
void Fissa(QTableWidget* g, int r, int c, const QString& t = {}) {
    // An empty t leaves the text already in the cell, so a cell can be made grey without being
    // cleared.
    if (!t.isEmpty()) Scrivi(g, r, c, t);
    g->item(r, c)->setBackground(Grigio);
}

// Puts one blank before the number: 7 gives " 7" and -7 gives " -7". Numbers joined one after the
// other stay apart without a separator.
QString ConSegno(int n) { return QString(" %1").arg(n); }

}  // namespace

// ---------------------------------------------------------------- spies

NumeriSpia::NumeriSpia(Programma& p, Domande& domande, QWidget* parent)
    : FinestraStatistica(p, domande, "NumeriSpia", " I primi 10 numeri Spia:", parent) {
    // closeEvent saves the position under slot_, so this must be the slot that
    // CollegaStatisticheRitardi passes when it opens the window. With two different slots the
    // saved position would not be the one restored.
    slot_ = SlotNumeriSpia;
    auto* l = new QVBoxLayout(this);
    auto* alto = new QHBoxLayout;
    auto* modo = new QGroupBox;
    modo->setObjectName("FrameModo");
    auto* lm = new QVBoxLayout(modo);
    piu_ = new QRadioButton("Più Frequenti");
    piu_->setObjectName("OptionPiu");
    auto* meno = new QRadioButton("Meno Frequenti");
    meno->setObjectName("Option2Meno");
    piu_->setChecked(true);
    lm->addWidget(piu_);
    lm->addWidget(meno);
    alto->addWidget(modo);
    auto* estrazioni = new QGroupBox("Estrazioni da elaborare dopo il numero Spia:");
    estrazioni->setObjectName("FrameEstrazioni");
    auto* le = new QGridLayout(estrazioni);
    const char* nomi[5] = {"Prima Estrazione", "Seconda Estrazione", "Terza Estrazione", "Quarta Estrazione",
                           "Quinta Estrazione"};
    for (int k = 0; k < 5; ++k) {
        dopo_[static_cast<size_t>(k)] = new QCheckBox(nomi[k]);
        dopo_[static_cast<size_t>(k)]->setObjectName(QString("CheckQaleEstr_%1").arg(k + 1));
        // setChecked does not emit clicked, so the starting choice runs no calculation here, while
        // the labels, the model and the view do not exist yet.
        dopo_[static_cast<size_t>(k)]->setChecked(k == 0);
        // The boxes fill the grid by columns of three: k = 2 goes to row 2, column 0, and k = 3 to
        // row 0, column 1. Column 2 stays free for the three labels.
        le->addWidget(dopo_[static_cast<size_t>(k)], k % 3, k / 3);
        connect(dopo_[static_cast<size_t>(k)], &QCheckBox::clicked, this, &NumeriSpia::CalcolaNumeriSpia);
    }
    label1_ = new QLabel("Concorsi in Gioco:");
    label1_->setObjectName("Label1");
    label2_ = new QLabel("---------------------------");
    label2_->setObjectName("Label2");
    label3_ = new QLabel("---------------------------");
    label3_->setObjectName("Label3");
    le->addWidget(label1_, 0, 2);
    le->addWidget(label2_, 1, 2);
    le->addWidget(label3_, 2, 2);
    alto->addWidget(estrazioni, 1);
    auto* com = new QToolButton;
    com->setObjectName("Com");
    com->setToolTip("  Impostazione di ricerca dell'archivio  ");
    com->setIcon(IconaRicercaArchivio());
    com->setIconSize(QSize(24, 24));
    com->setFixedSize(DaTwip(615), DaTwip(615));
    alto->addWidget(com);
    attesa_ = new QPushButton("Attendi:");
    attesa_->setObjectName("ComAttesa");
    attesa_->hide();
    alto->addWidget(attesa_);
    auto* cancella = new QPushButton("OK");
    cancella->setObjectName("Cancella");
    cancella->setDefault(true);
    cancella->setShortcut(Qt::Key_Escape);
    alto->addWidget(cancella);
    l->addLayout(alto);

    modello_ = new ModelloStatistiche(this);
    // Eleven columns: the first has no heading and holds the draw count and the spy number, the
    // others are the places 1 to 10.
    QStringList intestazioni{""};
    for (int c = 1; c <= 10; ++c) intestazioni << ConSegno(c);
    modello_->ImpostaIntestazioni(intestazioni);
    vista_ = new QTableView;
    vista_->setObjectName("MSFlexNP");
    vista_->setModel(modello_);
    PreparaVistaStatistiche(vista_, std::vector<int>(11, 700));
    QPalette pal = vista_->palette();
    pal.setColor(QPalette::Base, QColor(0xC0, 0xFF, 0xC0));
    vista_->setPalette(pal);
    l->addWidget(vista_, 1);
    auto* legenda = new QLabel(
        "In verde i numeri Spia, in Rosso i numeri che sono usciti di più dopo il numero Spia, in nero quante volte è "
        "uscito il singolo numero dopo il numero Spia. In azzurro i numeri che sono usciti di meno dopo il numero Spia.");
    legenda->setObjectName("Label4");
    legenda->setWordWrap(true);
    l->addWidget(legenda);

    connect(piu_, &QRadioButton::clicked, this, &NumeriSpia::CalcolaNumeriSpia);
    connect(meno, &QRadioButton::clicked, this, &NumeriSpia::CalcolaNumeriSpia);
    connect(com, &QToolButton::clicked, this, &NumeriSpia::ApriImpostazioneRicerca);
    connect(cancella, &QPushButton::clicked, this, [this] { ChiudiFinestra(this); });
    setFixedWidth(DaTwip(13125));
    setMinimumHeight(DaTwip(7350));
    resize(DaTwip(13125), DaTwip(7350));
    // Loading comes first because the calculation works on estrazioni_. Both must stay at the end
    // of the constructor, since they write to the labels, the wait button, the model and the view.
    CaricaEstrazioniSpia();
    CalcolaNumeriSpia();
}

void NumeriSpia::CaricaEstrazioniSpia() {
    std::vector<std::string> righe;
    // Every line: the working archive is the user's own selection of draws.
    const bool letto = LeggiRigheFile(p_.Percorso(FileArchivioInGioco), righe);
    // estrazioni_ is replaced even when the read fails, with what the lines read so far give. The
    // date labels are then left alone and keep the dashes of the constructor or the dates of an
    // earlier load.
    estrazioni_ = EstrazioniSpiaDaRighe(righe);
    if (!letto) return;
    label2_->setText(" Dal  " + QString::fromStdString(estrazioni_.PrimaData));
    label3_->setText(" al  " + QString::fromStdString(estrazioni_.UltimaData));
}

void NumeriSpia::CalcolaNumeriSpia() {
    attesa_->show();
    // The calculation blocks the event loop, so without this call the wait button would not be
    // painted before the work is over. The options are read afterwards, so a click handled here
    // already counts.
    QApplication::processEvents();
    vista_->hide();
    std::array<bool, 5> dopo{};
    for (size_t k = 0; k < 5; ++k) dopo[k] = dopo_[k]->isChecked();
    const bool piu = piu_->isChecked();
    // The :: selects the core function; without it the name would resolve to this method, which
    // takes no arguments.
    const EsitoSpie e = ::CalcolaNumeriSpia(estrazioni_.Numeri, dopo, piu);
    label1_->setText("Concorsi in Gioco:" + ConSegno(e.Giocati));
    std::vector<std::vector<ModelloStatistiche::Cella>> righe;
    // 50 numbers with three rows each make 150 rows.
    righe.reserve(150);
    const QColor verdeScuro(0x00, 0x40, 0x00), rosso(0xFF, 0x00, 0x00), blu(0x00, 0x00, 0xC0);
    for (size_t s = 1; s <= 50; ++s) {
        const RigaSpia& r = e.Spie[s];
        // Each number s takes three rows: the counts, the numbers they belong to, and an empty
        // cyan row as a separator. Counting from 0, s starts at row (s - 1) * 3, so number 7 has
        // rows 18, 19 and 20. Column c + 1 holds place c in both of the first two rows, which
        // keeps a count right above its number.
        std::vector<ModelloStatistiche::Cella> conti(11), numeri(11), vuota(11);
        conti[0].Testo = ConSegno(r.Uscite);
        numeri[0] = {ConSegno(static_cast<int>(s)), verdeScuro, true, {}};
        for (size_t c = 0; c < 10; ++c) {
            conti[c + 1].Testo = QString::number(r.Conteggi[c]);
            numeri[c + 1] = {QString::number(r.Numeri[c]), piu ? rosso : blu, true, {}};
        }
        for (auto& cella : vuota) cella.Sfondo = Ciano;
        righe.push_back(std::move(conti));
        righe.push_back(std::move(numeri));
        righe.push_back(std::move(vuota));
    }
    modello_->ImpostaCelle(std::move(righe));
    attesa_->hide();
    vista_->show();
}

// ---------------------------------------------------------------- late numbers

StatRitardatari::StatRitardatari(Programma& p, Domande& domande, QWidget* parent)
    : FinestraStatistica(p, domande, "StatRitardatari", "Giochiamo sui ritardi:", parent) {
    auto* l = new QVBoxLayout(this);
    // The draw A.
    auto* concorso = new QGroupBox("Concorso del Quintastella:");
    concorso->setObjectName("FrameConcorso");
    auto* lc = new QGridLayout(concorso);
    vscroll1_ = new QScrollBar(Qt::Horizontal);
    vscroll1_->setObjectName("VScroll1");
    vscroll1_->setMinimumWidth(DaTwip(4000));
    label2_ = new QLabel("Concorso");
    label2_->setObjectName("Label2");
    label1_ = new QLabel("Data");
    label1_->setObjectName("Label1");
    concorsi_ = Griglia("MSFConcorsi", 1, {1150, 530, 530, 530, 530, 530}, 450, VerdeChiaro);
    lc->addWidget(new QLabel("N°"), 0, 0);
    lc->addWidget(label2_, 0, 1);
    lc->addWidget(new QLabel("Data:"), 0, 2);
    lc->addWidget(label1_, 0, 3);
    lc->addWidget(vscroll1_, 1, 0, 1, 4);
    lc->addWidget(concorsi_, 2, 0, 1, 4, Qt::AlignLeft);
    auto* quanti = new QGroupBox("Quanti Ritardatari:");
    quanti->setObjectName("FrameQuanti");
    combo1_ = new QComboBox;
    combo1_->setObjectName("Combo1");
    // The list starts at 3, so the index of a choice is always N - 3: index 0 is 3 and index 27 is
    // 30. The connection below, the load and ScegliQuanti all rely on this offset.
    for (int n = 3; n <= 30; ++n) combo1_->addItem(ConSegno(n));
    (new QVBoxLayout(quanti))->addWidget(combo1_);
    grid3_ = Griglia("MSFlexGrid3", 6, {1100, 1400}, 330, CianoChiaro);
    grid4_ = Griglia("MSFlexGrid4", 2, {2500}, 350, CianoChiaro);
    auto* riga1 = new QHBoxLayout;
    riga1->addWidget(concorso);
    riga1->addWidget(quanti);
    riga1->addWidget(grid3_);
    riga1->addWidget(grid4_, 0, Qt::AlignTop);
    riga1->addStretch();
    l->addLayout(riga1);

    // The two late lists.
    auto* precedente = new QGroupBox("I Numeri più Ritardatari concorso precedente");
    precedente->setObjectName("FramePrecedente");
    auto* lp = new QGridLayout(precedente);
    ruota1_ = Griglia("MSFlRuota1", 2, std::vector<int>(30, 370), 375, Ciano);
    // Griglia has fixed the height for two rows of 375 twips. 350 and 400 also add up to 750, so
    // the new heights still fit; other values would need a new fixed size.
    ruota1_->setRowHeight(0, DaTwip(350));
    ruota1_->setRowHeight(1, DaTwip(400));
    grid5_ = Griglia("MSFlexGrid5", 1, {2500}, 350, CianoChiaro);
    lp->addWidget(new QLabel("Ritardo:"), 0, 0);
    lp->addWidget(new QLabel("Usciti:"), 1, 0);
    lp->addWidget(ruota1_, 0, 1, 2, 1);
    lp->addWidget(grid5_, 2, 1, Qt::AlignLeft);
    l->addWidget(precedente);
    auto* giocare = new QGroupBox("I Numeri più Ritardatari da Giocare");
    giocare->setObjectName("FrameGiocare");
    auto* lg = new QGridLayout(giocare);
    // Thirty columns, the largest N that can be chosen, so that a full list fits. ruota1_ above
    // has the same width for the same reason.
    ruota_ = Griglia("MSFlRuota", 2, std::vector<int>(30, 370), 375, Ciano);
    ruota_->setRowHeight(0, DaTwip(350));
    ruota_->setRowHeight(1, DaTwip(400));
    grid6_ = Griglia("MSFlexGrid6", 1, {2500}, 350, CianoChiaro);
    label4_ = new QLabel("0");
    label4_->setObjectName("Label4");
    lg->addWidget(new QLabel("Ritardo:"), 0, 0);
    lg->addWidget(new QLabel("Da giocare:"), 1, 0);
    lg->addWidget(ruota_, 0, 1, 2, 1);
    auto* sotto = new QHBoxLayout;
    sotto->addWidget(grid6_);
    sotto->addWidget(new QLabel("Ritardatari usciti: "));
    sotto->addWidget(label4_);
    sotto->addStretch();
    const char* copie[2] = {"Adatta al pronostico", "Adatta a colonne filtro"};
    for (int i = 0; i < 2; ++i) {
        copia_[static_cast<size_t>(i)] = new QPushButton(copie[i]);
        copia_[static_cast<size_t>(i)]->setObjectName(QString("Command2_%1").arg(i));
        copia_[static_cast<size_t>(i)]->setAutoDefault(false);
        sotto->addWidget(copia_[static_cast<size_t>(i)]);
    }
    lg->addLayout(sotto, 2, 1);
    l->addWidget(giocare);

    // The range of the simulation.
    auto* imposta = new QGroupBox("Imposta concorsi:");
    imposta->setObjectName("FrameImposta");
    auto* li = new QGridLayout(imposta);
    const char* etichette[2] = {"Da:", "A:"};
    for (int i = 0; i < 2; ++i) {
        scrol1_[static_cast<size_t>(i)] = new QScrollBar(Qt::Horizontal);
        scrol1_[static_cast<size_t>(i)]->setObjectName(QString("Scrol1_%1").arg(i));
        scrol1_[static_cast<size_t>(i)]->setMinimumWidth(DaTwip(4500));
        testo_[static_cast<size_t>(i)] = new QLineEdit("1");
        testo_[static_cast<size_t>(i)]->setObjectName(QString("TextColUsc_%1").arg(i));
        testo_[static_cast<size_t>(i)]->setFixedWidth(DaTwip(900));
        li->addWidget(new QLabel(etichette[i]), i, 0);
        li->addWidget(scrol1_[static_cast<size_t>(i)], i, 1);
        li->addWidget(testo_[static_cast<size_t>(i)], i, 2);
    }
    grid1_ = Griglia("MSFlexGrid1", 7, {1100, 1400}, 330, CianoChiaro);
    label33_ = new QLabel("0");
    label33_->setObjectName("Label33");
    label3_ = new QLabel("0");
    label3_->setObjectName("Label3");
    auto* conti = new QGridLayout;
    conti->addWidget(new QLabel("Colonne da Esaminate"), 0, 0);
    conti->addWidget(label33_, 0, 1);
    conti->addWidget(new QLabel("Colonne Esaminate"), 1, 0);
    conti->addWidget(label3_, 1, 1);
    auto* riga3 = new QHBoxLayout;
    riga3->addWidget(imposta);
    riga3->addWidget(grid1_);
    riga3->addLayout(conti);
    riga3->addStretch();
    auto* ok = new QPushButton(" OK");
    ok->setObjectName("Cancella_3");
    ok->setShortcut(Qt::Key_Escape);
    riga3->addWidget(ok, 0, Qt::AlignBottom);
    l->addLayout(riga3);
    l->addStretch();

    // The fixed texts.
    const char* uno[5] = {"Uno", "due", "Tre", "Quattro", "Cinque"};
    Fissa(grid3_, 0, 0);
    Fissa(grid3_, 0, 1, "Vincite");
    for (int r = 1; r <= 5; ++r) Fissa(grid3_, r, 0, uno[r - 1]);
    const char* zero[6] = {"Zero", "Uno", "due", "Tre", "Quattro", "Cinque"};
    Fissa(grid1_, 0, 0);
    Fissa(grid1_, 0, 1, "Vincite");
    // The row of an outcome h is h + 1, because row 0 holds the headings: no hit is in row 1 and
    // five hits are in row 6. grid3_ has no row for zero, so there h hits are in row h.
    for (int r = 1; r <= 6; ++r) Fissa(grid1_, r, 0, zero[r - 1]);
    // Row 0 alone is made grey, as it holds the delays. Row 1 holds the numbers, and in ruota1_
    // its background is repainted for each draw.
    for (int c = 0; c < 30; ++c) {
        Fissa(ruota_, 0, c);
        Fissa(ruota1_, 0, c);
    }
    Fissa(grid4_, 0, 0);
    Fissa(concorsi_, 0, 0);

    // activated reports a choice of the user and not a setCurrentIndex, so ScegliQuanti can set
    // the combo again without being called back.
    connect(combo1_, &QComboBox::activated, this, [this](int i) { ScegliQuanti(i + 3); });
    // valueChanged, unlike activated, also fires when the code moves the bar. ScegliConcorso
    // depends on that, and the load below blocks the signal for the same reason.
    connect(vscroll1_, &QScrollBar::valueChanged, this, &StatRitardatari::ScegliConcorso);
    // Digits and blanks (a blank reads "0"), up to the draw shown; a typed
    // value below 1 leaves its bar; a bar passing the other drags it along,
    // a typed one once its box is left.
    using O = OpzioniSceltaDaA;
    // The upper limit for typed values is a function and not a number, so it is read from a_ at
    // the time of typing and follows the draw shown.
    intervallo_ = new SceltaDaA(testo_[0], scrol1_[0], testo_[1], scrol1_[1], this,
                                {.tasti = O::Tasti::CifreESpazi,
                                 .lettura = O::Lettura::Intero32,
                                 .riscrittura = O::Riscrittura::Sempre,
                                 .ordine = O::Ordine::FineModificaEBarra,
                                 .preparaBarre = false,
                                 .sottoUnoMuoveBarra = false,
                                 .massimoDigitato = [this] { return a_; }});
    connect(intervallo_, &SceltaDaA::Cambiato, this, [this] {
        // Both ends belong to the range, hence the + 1: from 11 to 20 there are 10 draws. The "1"
        // written to label3_ is a starting value that SimulaGiocoRitardatari replaces with the
        // draws really examined.
        label33_->setText(QString::number(scrol1_[1]->value() - scrol1_[0]->value() + 1));
        label3_->setText("1");
        SimulaGiocoRitardatari();
    });
    connect(copia_[0], &QPushButton::clicked, this, &StatRitardatari::CopiaNelPronostico);
    connect(copia_[1], &QPushButton::clicked, this, &StatRitardatari::CopiaInColonnaFiltro);
    connect(ok, &QPushButton::clicked, this, [this] { ChiudiFinestra(this); });
    setFixedSize(DaTwip(13500), DaTwip(9735));

    // The load: N = 5, the newest draw, the whole range.
    combo1_->setCurrentIndex(2);
    righe_ = CaricaRigheRitardatari(p_);
    const int n = righe_.Numero();
    // Signals are blocked so that setting the range and the value does not call ScegliConcorso
    // before a_ is set. With no rows the range is still 1..1, so the bar stands at 1 while a_ is
    // 0.
    vscroll1_->blockSignals(true);
    vscroll1_->setRange(1, std::max(n, 1));
    vscroll1_->setValue(n);
    vscroll1_->blockSignals(false);
    a_ = n;
    // Until this point MostraRitardatariConcorso returns at once and ScegliQuanti just stores its
    // choice. The flag must be cleared after the rows are loaded and before the call below, or the
    // first view would stay empty.
    caricamento_ = false;
    ScegliConcorso(n);
    // intervallo_ was told not to prepare the bars, so their range is set here. a_ is still the
    // newest draw, so the bars reach the last row; choosing another draw later does not change
    // their range.
    for (QScrollBar* b : scrol1_) {
        b->blockSignals(true);
        b->setRange(1, std::max(a_, 1));
        b->blockSignals(false);
    }
    ImpostaIntervallo(1, a_);
}

void StatRitardatari::ScegliQuanti(int n) {
    // Values outside 3..30 are brought to the nearer end: 40 becomes 30 and the combo goes to
    // index 27. The upper end also keeps the lists within the 30 columns of their grids.
    n_ = std::clamp(n, 3, 30);
    combo1_->setCurrentIndex(n_ - 3);
    if (caricamento_) return;
    // Both results depend on n_, so both are refreshed: the lists of the draw and the simulated
    // play.
    MostraRitardatariConcorso();
    SimulaGiocoRitardatari();
}

void StatRitardatari::ScegliConcorso(int a) {
    // Draws are counted from 1, so draw a_ is at index a_ - 1 of righe_. The value 0 means that
    // there are no rows, and the checks on a_ >= 1 below stand for that case.
    a_ = std::clamp(a, 0, righe_.Numero());
    // When the bar is elsewhere, moving it calls this method again with the same draw. That second
    // call finds bar and a_ equal and does the update, so returning here avoids drawing everything
    // twice.
    if (vscroll1_->value() != a_ && a_ >= 1) {
        vscroll1_->setValue(a_);  // its change event comes back here
        return;
    }
    label1_->setText(a_ >= 1 ? QString::fromStdString(righe_.Date[static_cast<size_t>(a_ - 1)]) : QString());
    label2_->setText(ConSegno(a_));
    MostraRitardatariConcorso();
}

void StatRitardatari::ImpostaIntervallo(int da, int fine) {
    // The first bar moves silently, so its listeners do not react to a new start combined with the
    // old end. The box is filled from the bar and not from `da`, because the bar keeps its value
    // in range: a `da` of 0 shows as 1.
    scrol1_[0]->blockSignals(true);
    scrol1_[0]->setValue(da);
    scrol1_[0]->blockSignals(false);
    testo_[0]->setText(QString::number(scrol1_[0]->value()));
    intervallo_->Sposta(1, fine);
}

void StatRitardatari::MostraRitardatariConcorso() {
    if (caricamento_) return;
    const VistaRitardatari v = ::MostraRitardatariConcorso(righe_, a_, n_);
    // All 30 columns are cleared, not just the first n_: going from 30 to 5 numbers would
    // otherwise leave 25 old entries. Row 1 of ruota1_ goes back to black to remove the cyan marks
    // of the draw shown before.
    for (int c = 0; c < 30; ++c) {
        for (QTableWidget* g : {ruota_, ruota1_}) {
            Scrivi(g, 0, c, {});
            Scrivi(g, 1, c, {});
        }
        Sfondo(ruota1_, 1, c, Qt::black);
    }
    auto riempi = [this](QTableWidget* g, const ListaRitardatari& lista) {
        // Stops at the end of the list or at n_, whichever comes first, so a shorter list leaves
        // the remaining cells blank.
        for (size_t p = 0; p < lista.size() && p < static_cast<size_t>(n_); ++p) {
            Scrivi(g, 0, static_cast<int>(p), QString::number(lista[p].Ritardo));
            Scrivi(g, 1, static_cast<int>(p), QString::number(lista[p].Numero));
        }
    };
    riempi(ruota1_, v.Precedenti);
    riempi(ruota_, v.DaGiocare);
    label4_->setText(QString::number(v.Usciti));
    // Marks a single row with "1": with 3 late numbers drawn it is the row "Tre". With none drawn
    // no row matches and the column is emptied.
    for (int r = 1; r <= 5; ++r) Scrivi(grid3_, r, 1, r == v.Usciti ? "1" : "");

    static const std::array<uint8_t, 5> nessuno{};
    // Draw a_ is at index a_ - 1 and the one before it at a_ - 2. Draw 1 has no predecessor, so
    // its date stays empty and its numbers are shown as five zeros from `nessuno`.
    const auto& prima = a_ >= 2 ? righe_.Numeri[static_cast<size_t>(a_ - 2)] : nessuno;
    const QString dataPrima = a_ >= 2 ? QString::fromStdString(righe_.Date[static_cast<size_t>(a_ - 2)]) : QString();
    const QString data = a_ >= 1 ? QString::fromStdString(righe_.Date[static_cast<size_t>(a_ - 1)]) : QString();
    QString numeriPrima;
    for (uint8_t x : prima) numeriPrima += ConSegno(x);
    Scrivi(grid4_, 0, 0, "Data: " + dataPrima);
    Scrivi(grid4_, 1, 0, numeriPrima);
    Scrivi(grid5_, 0, 0, "Data: " + dataPrima);
    Scrivi(grid6_, 0, 0, "Data: " + data);
    const auto& estrazione = a_ >= 1 ? righe_.Numeri[static_cast<size_t>(a_ - 1)] : nessuno;
    Scrivi(concorsi_, 0, 0, data);
    for (int c = 1; c <= 5; ++c) {
        Scrivi(concorsi_, 0, c, ConSegno(estrazione[static_cast<size_t>(c - 1)]));
        // Every number starts black; the loop below turns the hits cyan, so the painting has to
        // come first.
        Sfondo(concorsi_, 0, c, Qt::black);
    }
    // The numbers of the previous list that draw A drew, on both sides.
    for (size_t p = 0; p < v.Precedenti.size() && p < static_cast<size_t>(n_); ++p) {
        // If the list holds 12 at p = 3 and draw A drew 12, column 3 of ruota1_ and the cell of 12
        // in concorsi_ both turn cyan. The check x >= 1 keeps a zero entry from matching the zeros
        // that stand for an absent draw.
        const int x = v.Precedenti[p].Numero;
        for (int c = 1; c <= 5; ++c)
            if (x >= 1 && estrazione[static_cast<size_t>(c - 1)] == x) {
                Sfondo(ruota1_, 1, static_cast<int>(p), Ciano);
                Sfondo(concorsi_, 0, c, Ciano);
            }
    }
    // Only the list after the newest draw can be copied.
    for (QPushButton* b : copia_) b->setEnabled(a_ == righe_.Numero());
}

void StatRitardatari::SimulaGiocoRitardatari() {
    // The range is taken from the bars, not from arguments, so they must be in place before the
    // call.
    const int da = scrol1_[0]->value(), fine = scrol1_[1]->value();
    const auto conti = ::SimulaGiocoRitardatari(righe_, da, fine, n_);
    for (int h = 0; h <= 5; ++h) Scrivi(grid1_, h + 1, 1, QString::number(conti[static_cast<size_t>(h)]));
    // The end is limited to the rows that exist and the result is never below 0. From 11 to 20
    // gives 10; with no rows both bars are at 1 and the sum 0 - 1 + 1 gives 0.
    label3_->setText(QString::number(std::max(0, std::min(fine, righe_.Numero()) - da + 1)));
}

std::vector<int32_t> StatRitardatari::DaGiocare() const {
    std::vector<int32_t> numeri;
    // Reads the numbers back from the grid, so what is copied is what the user sees. The result
    // always has n_ entries; a blank cell turns into 0.
    for (int c = 0; c < n_; ++c) numeri.push_back(ruota_->item(1, c)->text().toInt());
    return numeri;
}

void StatRitardatari::CopiaNelPronostico() {
    // Nothing is asked or copied while a development is running, and any answer other than OK
    // leaves the forecast as it is.
    if (p_.SviluppoInCorso) return;
    const Casella c{IconaCasella::Esclamazione, PulsantiCasella::OkAnnulla,
                    "Copia Ritardatari sulla finestra del Pronostico:",
                    "Vuoi inserire i ritardatari\nsulla finestra del Pronostico? :"};
    if (domande_.MostraCasella(c) != RispostaSi) return;
    CopiaRitardatariNelPronostico(p_, DaGiocare());
    // Runs after the copy because it shows the new forecast. It is empty unless the code that
    // creates the window sets it, so it is tested first.
    if (DopoCopiaPronostico) DopoCopiaPronostico();
}

void StatRitardatari::CopiaInColonnaFiltro() {
    if (p_.SviluppoInCorso) return;
    const Casella c{IconaCasella::Esclamazione, PulsantiCasella::OkAnnulla,
                    "Copia Ritardatari sulla finestra Colonne filtro:",
                    "Vuoi inserire i ritardatari\nsulla finestra delle colonne filtro? :"};
    if (domande_.MostraCasella(c) != RispostaSi) return;
    CopiaRitardatariInColonnaFiltro(p_, DaGiocare());
    // As with the forecast, the editor is opened after the copy, so that it starts from the column
    // just written.
    if (ApriColonneFiltro) ApriColonneFiltro();
}

// ---------------------------------------------------------------- hook-up

void CollegaStatisticheRitardi(FinestraPrincipale& f) {
    f.RegistraComando("StatistTutte_6", [&f] {
        // The name must equal the object name given in the constructor: it is how an open window
        // is found again. The inner function runs just when there is none, and f is held by
        // reference, so it must outlive the command.
        MostraFinestraStatistica(f, "NumeriSpia", SlotNumeriSpia, [&f] { return new NumeriSpia(f.Stato(), f.Messaggi()); });
    });
    f.RegistraComando("StatistTutte_14", [&f] {
        MostraFinestraStatistica(f, "StatRitardatari", SlotStatistiche, [&f] {
            auto* w = new StatRitardatari(f.Stato(), f.Messaggi());
            // The callbacks are set while the window is being created, so a window that is already
            // open keeps the ones it has.
            w->DopoCopiaPronostico = [&f] { MostraPronosticoSostituito(f); };
            w->ApriColonneFiltro = [&f] {
                // The state of the conditions is refreshed before the editor opens, if that
                // service has been set.
                if (f.Servizi.AggiornaStatoCondizioni) f.Servizi.AggiornaStatoCondizioni();
                Registro(f).ApriPerId(CondColonneFiltro);
            };
            return w;
        });
    });
}
