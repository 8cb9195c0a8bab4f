/*
 * Builds two windows over the archive's draws and keeps their grids in step with what the user
 * picks. In StatAnalisi a click or key changes the bit set scelti_, recolours the cell and refills
 * the grids straight away. StatAnalisi2 runs longer work that calls back into Pausa, which lets Qt
 * deliver events, so the window's own slots can run in the middle of a computation. They therefore
 * leave a wish in richiesta_ or chiudiDopo_, and the running method acts on it once the
 * computation has returned. calcolo_ marks that period and keeps a second computation from
 * starting inside the first.
 */
#include "gui/statistics/AnalisiStatistiche.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <bit>

#include "core/program/Programma.h"
#include "core/program/ProcedureProgramma.h"
#include "core/statistics/AnalisiCombinazioni.h"
#include "core/statistics/CombinazioniCapoGioco.h"
#include "gui/app/Disegni.h"
#include "gui/app/Dialoghi.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/ModelloStatistiche.h"
#include "gui/app/QuadranteNumeri.h"
#include "gui/statistics/UscitaGrigliaQt.h"

namespace {

const QColor Rosso(255, 0, 0), Grigio(159, 159, 159), VerdeChiaro(192, 255, 192);

QRect Twip(int x, int y, int l, int a) { return QRect(DaTwip(x), DaTwip(y), DaTwip(l), DaTwip(a)); }

QPushButton* Pulsante(QWidget* parent, const QString& nome, const QString& testo, const QRect& g) {
    auto* b = new QPushButton(testo, parent);
    b->setObjectName(nome);
    b->setGeometry(g);
    return b;
}

// The view does not take ownership of the model; the models here have the window as parent and are
// destroyed with it.
QTableView* Vista(QWidget* parent, const char* nome, ModelloStatistiche* m, const QRect& g) {
    auto* v = new QTableView(parent);
    v->setObjectName(nome);
    v->setModel(m);
    v->setGeometry(g);
    return v;
}

QToolButton* PulsanteRicerca(QWidget* parent, const QRect& g) {
    auto* b = new QToolButton(parent);
    b->setObjectName("Com");
    b->setToolTip("  Impostazione di ricerca dell'archivio  ");
    b->setIcon(IconaRicercaArchivio());
    b->setIconSize(QSize(24, 24));
    b->setGeometry(g);
    return b;
}

}  // namespace

// ====================================================================== StatAnalisi

StatAnalisi::StatAnalisi(Programma& p, Domande& domande, QWidget* parent)
    : FinestraStatistica(p, domande, "StatAnalisi", "Analisi sulle Combinazioni:", parent) {
    // resizeEvent uses the views without a null check, yet the size is set here before they exist.
    // This relies on Qt holding back the resize event of a hidden widget until it is shown, so the
    // window must not be shown before the views are created.
    setFixedWidth(DaTwip(12600));
    setMinimumHeight(DaTwip(7090));
    resize(DaTwip(12600), DaTwip(7090));
    // The board makes a released cell current and hands on its keys; the choice is this window's.
    quadrante_ = new QuadranteNumeri({ModoQuadrante::Tabella, TastiQuadrante::Segno, true, "MSFQuadrante"}, this,
                                     Twip(120, 120, 4365, 2565));
    // Right becomes 2, middle 4, and any other button counts as 1, the one that toggles a number.
    connect(quadrante_, &QuadranteNumeri::Clic, this, [this](int r, int c, Qt::MouseButton b) {
        ClicQuadrante(r, c, b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 1);
    });
    connect(quadrante_, &QuadranteNumeri::TastoPremuto, this, &StatAnalisi::TastoQuadrante);
    quadrante_->setFocusPolicy(Qt::StrongFocus);
    for (int n = 1; n <= 50; ++n) ColoraCella(n);

    modelloUscite_ = new ModelloStatistiche(this);
    modelloUscite_->ImpostaIntestazioni({"N°", "Concorso", "Colonna", "Ritardo"});
    uscite_ = Vista(this, "MSFlUscite", modelloUscite_, Twip(120, 2880, 4365, 3555));
    PreparaVistaStatistiche(uscite_, {600, 1200, 1650, 750});
    modelloAnni_ = new ModelloStatistiche(this);
    modelloAnni_->ImpostaIntestazioni({"Anno", "Usciti"});
    anni_ = Vista(this, "MSFlAnnoUscite", modelloAnni_, Twip(4560, 120, 1485, 6315));
    PreparaVistaStatistiche(anni_, {700, 540});
    modelloInsieme_ = new ModelloStatistiche(this);
    modelloInsieme_->ImpostaIntestazioni({"N°", "Insieme.."});
    // The second column takes its heading "Insieme.."; the grid grows by as
    // much and the details beside it move right.
    insieme_ = Vista(this, "MSFInsieme", modelloInsieme_, Twip(6120, 120, 1655, 6315));
    PreparaVistaStatistiche(insieme_, {500, 820});
    // The headers are 350 twips high so that the sort buttons, 345 high with the same top edge,
    // lie over them. The buttons are created after the grids, which puts them above in Qt's
    // stacking order.
    for (QTableView* v : {anni_, insieme_}) v->horizontalHeader()->setFixedHeight(DaTwip(350));

    dettagli_ = new QTableWidget(10, 2, this);
    dettagli_->setObjectName("MSFDettagli");
    dettagli_->setGeometry(Twip(7850, 120, 4700, 3485));
    PreparaGriglia(dettagli_,
                   {.Intestazioni = false, .IntestazioniRighe = false, .Selezione = QAbstractItemView::NoSelection});
    dettagli_->setColumnWidth(0, DaTwip(2500));
    dettagli_->setColumnWidth(1, DaTwip(2100));
    // CalcolaUsciteCombinazione writes through item(k, 1) without testing for null, so all ten
    // value cells must be created here.
    for (int r = 0; r < 10; ++r) {
        dettagli_->setRowHeight(r, DaTwip(330));
        auto* etichetta = new QTableWidgetItem(EtichetteDettagli[static_cast<size_t>(r)]);
        etichetta->setBackground(palette().color(QPalette::Button));
        dettagli_->setItem(r, 0, etichetta);
        auto* valore = new QTableWidgetItem;
        valore->setTextAlignment(Qt::AlignCenter);
        dettagli_->setItem(r, 1, valore);
    }

    const struct {
        const char* testo;
        QRect g;
    } ordina[4] = {{"Anno <>", Twip(4530, 120, 845, 345)},
                   {"<>", Twip(5370, 120, 420, 345)},
                   {"N° <>", Twip(6120, 120, 760, 345)},
                   {"<>", Twip(6880, 120, 480, 345)}};
    for (int k = 0; k < 4; ++k) {
        auto* b = Pulsante(this, QString("AggElim_%1").arg(k), ordina[k].testo, ordina[k].g);
        connect(b, &QPushButton::clicked, this, [this, k] { Ordina(k); });
    }
    auto* com = PulsanteRicerca(this, Twip(9000, 5760, 1000, 550));
    connect(com, &QToolButton::clicked, this, [this] { ApriImpostazioneRicerca(); });
    auto* chiudi = Pulsante(this, "commComputer", "Chiudi", Twip(10500, 5760, 1095, 525));
    chiudi->setShortcut(Qt::Key_Escape);
    connect(chiudi, &QPushButton::clicked, this, [this] { ChiudiFinestra(this); });

    // The 50 companions start at 0; nothing is read until the first choice.
    std::vector<RigaGriglia> righe;
    for (int n = 1; n <= 50; ++n) righe.push_back({{" " + std::to_string(n), ""}});
    modelloInsieme_->ImpostaRighe(righe);
}

// The width is fixed, so only heights change. The floor of 1000 twips keeps a very low window from
// giving a list a negative height.
void StatAnalisi::resizeEvent(QResizeEvent* e) {
    FinestraStatistica::resizeEvent(e);
    // The lists grow with the window.
    uscite_->resize(uscite_->width(), std::max(DaTwip(1000), AltezzaVisibile(this) - DaTwip(3500)));
    for (QTableView* v : {anni_, insieme_})
        v->resize(v->width(), std::max(DaTwip(1000), AltezzaVisibile(this) - DaTwip(750)));
}

// Red for a chosen number wins over the grey of a number that has a state in the system. Number 24
// sits at row 2, column 3. The shift binds tighter than the &, so the test reads bit n.
void StatAnalisi::ColoraCella(int n) {
    QTableWidgetItem* item = quadrante_->item((n - 1) / 10, (n - 1) % 10);
    if (!item) return;
    QColor c = palette().color(QPalette::Button);
    if (scelti_ >> n & 1) c = Rosso;
    else if (p_.Sistema.StatoNumeri[static_cast<size_t>(n)] >= 1) c = Grigio;
    item->setBackground(c);
}

// Buttons 2 and 4 leave the choice as it is and just repeat the calculation. The current cell has
// to be set first, because SegnaNumeroQuadrante works on the current cell and takes no position.
void StatAnalisi::ClicQuadrante(int riga, int colonna, int pulsante) {
    setCursor(Qt::WaitCursor);
    quadrante_->setCurrentCell(riga, colonna);
    if (pulsante != 2 && pulsante != 4) SegnaNumeroQuadrante(0);
    CalcolaUsciteCombinazione();
    unsetCursor();
}

// Backspace (8), minus and C take the current number out; any other key code that arrives here
// adds it.
void StatAnalisi::TastoQuadrante(int k) {
    const bool togli = k == 8 || k == '-' || k == 'C' || k == 'c';
    SegnaNumeroQuadrante(togli ? 1 : 2);
    CalcolaUsciteCombinazione();
}

void StatAnalisi::SegnaNumeroQuadrante(int modo) {
    // Qt reports -1 when there is no current cell; raising it to 0 makes number 1 the target.
    const int r = std::max(quadrante_->currentRow(), 0), c = std::max(quadrante_->currentColumn(), 0);
    const int n = 10 * r + c + 1;
    // Bit n stands for number n and bit 0 stays clear, so popcount gives the amount of chosen
    // numbers. The 1 must be 64 bits wide because n reaches 50.
    const uint64_t bit = uint64_t{1} << n;
    if (modo == 0) scelti_ ^= bit;
    else if (modo == 2) scelti_ |= bit;
    else scelti_ &= ~bit;
    ColoraCella(n);
    // A key moves on to the next number, a click stays where it is. For 24, dopo is 24 and the
    // cell becomes row 2, column 4, which is 25.
    if (modo != 0) {
        const int dopo = n % 50;  // after 50 comes 1
        quadrante_->setCurrentCell(dopo / 10, dopo % 10);
    }
}

// The sort directions are reset together with the rows, so the first click on a sort button after
// a calculation gives the same direction whatever was clicked before.
void StatAnalisi::CalcolaUsciteCombinazione() {
    modelloUscite_->Svuota();
    modelloAnni_->Svuota();
    verso_.fill(false);
    std::vector<RigaGriglia> insieme;
    const int j = std::popcount(scelti_);
    EsitoAnalisi r;
    // With nothing chosen the draws are not read and r keeps its default state; the loop below
    // then writes 0 beside all 50 numbers without looking into r.Insieme.
    if (j > 0) r = AnalizzaCombinazione(LeggiEstrazioniStatistiche(p_), scelti_, SeparatoreDecimale());
    for (int n = 1; n <= 50; ++n) insieme.push_back({{" " + std::to_string(n), j > 0 ? " " + std::to_string(r.Insieme[static_cast<size_t>(n)]) : "0"}});
    modelloInsieme_->ImpostaRighe(insieme);
    if (j == 0) return;
    std::vector<RigaGriglia> uscite, anni;
    for (const auto& u : r.Uscite) uscite.push_back({{u[0], u[1], u[2], u[3]}});
    for (const auto& [anno, quante] : r.Anni) anni.push_back({{anno, std::to_string(quante)}});
    modelloUscite_->ImpostaRighe(uscite);
    modelloAnni_->ImpostaRighe(anni);
    for (int k = 0; k < 10; ++k)
        dettagli_->item(k, 1)->setText(QString::fromStdString(r.Dettagli[static_cast<size_t>(k)]));
}

// Indices 0 and 1 act on the years, 2 and 3 on the companions; even ones sort the first column,
// odd ones the second. Index 3 flips verso_[4] and sorts the companions by their second column.
void StatAnalisi::Ordina(int indice) {
    const bool giu = !verso_[static_cast<size_t>(indice + 1)];
    verso_[static_cast<size_t>(indice + 1)] = giu;
    ModelloStatistiche* m = indice < 2 ? modelloAnni_ : modelloInsieme_;
    if (indice % 2 == 0) {
        m->Ordina(0, giu);
    } else {
        // The first column is put in a fixed order beforehand, so the sort on the second starts
        // from the same row order however the grid was sorted before.
        m->Ordina(0, false);
        m->Ordina(1, giu);
    }
}

// ====================================================================== StatAnalisi2

StatAnalisi2::StatAnalisi2(Programma& p, Domande& domande, QWidget* parent)
    : FinestraStatistica(p, domande, "StatAnalisi2", "Analisi sulle Combinazioni  2:", parent) {
    setFixedWidth(DaTwip(11730));
    setMinimumHeight(DaTwip(7215));
    resize(DaTwip(11730), DaTwip(7215));

    tab_ = new QTabBar(this);
    tab_->setObjectName("TabStrip1");
    for (const char* t : {"Ambata", "Ambo", "Terno", "Quaterna", "Cinquina"}) tab_->addTab(t);
    tab_->setGeometry(Twip(120, 60, 6500, 400));
    // tabBarClicked comes from the mouse alone, so setCurrentIndex in ScegliTab does not lead back
    // here, and a click on the current tab calculates again. Qt reports -1 for a click beside the
    // tabs.
    connect(tab_, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i >= 0) ScegliTab(i + 1);
    });

    modello_ = new ModelloStatistiche(this);
    modello_->ImpostaIntestazioni({"", "", "", "", "", ""});
    // "Ritardo <>" takes its button's caption, within the grid's spare room.
    const std::vector<int> larghezze = {1300, 950, 1300, 1000, 1100, 900};
    vista_ = Vista(this, "MSFLStatistiche", modello_, Twip(120, 830, 6860, 6215 - 830));
    PreparaVistaStatistiche(vista_, larghezze);
    vista_->horizontalHeader()->hide();
    const char* titoli[6] = {"Combizioni <>", "Uscite <>", "Frequenza <>", "Ritardo <>", "Rit. Max <>", "Ciclo <>"};
    // The buttons replace the hidden header, so they share the columns' widths. They start at 150,
    // 1450, 2400, 3700, 4700 and 5800 twips and end at 6700, inside the grid's right edge at 6980.
    int x = 120 + 30;
    for (int k = 0; k < 6; ++k) {
        aggElim_[static_cast<size_t>(k)] =
            Pulsante(this, QString("AggElim_%1").arg(k), titoli[k], Twip(x, 480, larghezze[static_cast<size_t>(k)], 350));
        aggElim_[static_cast<size_t>(k)]->setStyleSheet("background-color: rgb(192, 255, 192);");
        connect(aggElim_[static_cast<size_t>(k)], &QPushButton::clicked, this, [this, k] { Ordina(k); });
        x += larghezze[static_cast<size_t>(k)];
    }
    // A disabled button serves as the waiting notice, raised over the grid's place while a table
    // or an export is computed.
    comAttesa_ = Pulsante(this, "ComAttesa", "Attendi:", Twip(2000, 2800, 2900, 1200));
    comAttesa_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    comAttesa_->setEnabled(false);
    comAttesa_->hide();

    auto* f1 = new QGroupBox("Inserisci Capogioco:", this);
    f1->setObjectName("Frame1");
    f1->setGeometry(Twip(7080, 60, 4560, 2500));
    frame1_ = f1;
    quadrante_ = new QuadranteNumeri({ModoQuadrante::Tabella, TastiQuadrante::Nessuno, false, "MSFQuadrante"}, f1,
                                     Twip(100, 300, 4360, 2100));
    connect(quadrante_, &QTableWidget::cellClicked, this, [this](int r, int c) { ScegliCapoGioco(10 * r + c + 1); });

    auto* sviluppo = new QGroupBox(this);
    sviluppo->setObjectName("FramSviluppo");
    sviluppo->setGeometry(Twip(7080, 2600, 4560, 700));
    // This frame is the progress bar, and Avanzamento sets its width. The palette colour shows
    // because autoFillBackground is on.
    pictCalcolo_ = new QFrame(sviluppo);
    pictCalcolo_->setObjectName("PictCalcolo");
    pictCalcolo_->setAutoFillBackground(true);
    QPalette pal = pictCalcolo_->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 192));
    pictCalcolo_->setPalette(pal);
    pictCalcolo_->setGeometry(Twip(120, 250, 30, 300));
    label1_ = new QLabel("0000", sviluppo);
    label1_->setObjectName("Label1");
    label1_->setGeometry(Twip(2900, 0, 1500, 250));

    auto* f2 = new QGroupBox("Salva in formato Testo:", this);
    f2->setObjectName("Frame2");
    f2->setGeometry(Twip(7080, 3350, 4560, 2300));
    frame2_ = f2;
    // Entry 0 is a filler: index i runs from 1 to 4 and stands for groups of i + 1 numbers, which
    // is how SalvaTesto reads it back. option1_[0] stays null.
    const char* dimensioni[5] = {"", "Tutti Gli Ambi", "Tutti i terni", "Tutti le quaterne", "Tutti le cinquine"};
    // Radio buttons with the same parent exclude one another by default. The two groups keep the
    // choice of size apart from the choice of what to save.
    auto* gruppo1 = new QButtonGroup(this);
    for (int i = 1; i <= 4; ++i) {
        option1_[static_cast<size_t>(i)] = new QRadioButton(dimensioni[i], f2);
        option1_[static_cast<size_t>(i)]->setObjectName(QString("Option1_%1").arg(i));
        option1_[static_cast<size_t>(i)]->setGeometry(Twip(120, 250 + (i - 1) * 330, 2200, 300));
        gruppo1->addButton(option1_[static_cast<size_t>(i)]);
    }
    const char* modi[2] = {"Salva tutte le combinazioni", "Salva solo combinazioni uscite"};
    auto* gruppo2 = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        option2_[static_cast<size_t>(i)] = new QRadioButton(modi[i], f2);
        option2_[static_cast<size_t>(i)]->setObjectName(QString("Option2_%1").arg(i));
        option2_[static_cast<size_t>(i)]->setGeometry(Twip(120, 1600 + i * 330, 3000, 300));
        gruppo2->addButton(option2_[static_cast<size_t>(i)]);
    }
    option2_[0]->setChecked(true);
    commSalvaTXT_ = Pulsante(f2, "CommSalvaTXT", "Avvia e Salva in TXT", Twip(2450, 300, 1950, 500));
    connect(commSalvaTXT_, &QPushButton::clicked, this, &StatAnalisi2::SalvaTesto);
    auto* label2 = new QLabel("50/", f2);
    label2->setObjectName("Label2");
    label2->setGeometry(Twip(2600, 950, 500, 300));
    label3_ = new QLabel("00", f2);
    label3_->setObjectName("Label3");
    label3_->setGeometry(Twip(3100, 950, 600, 300));

    com_ = PulsanteRicerca(this, Twip(7080, 5800, 800, 700));
    connect(com_, &QToolButton::clicked, this, [this] { ApriImpostazioneRicerca(); });
    calcSviluppo_ = Pulsante(this, "CalcSviluppo", "", Twip(9300, 5750, 1000, 450));
    calcSviluppo_->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    calcSviluppo_->setToolTip("Ferma");
    calcSviluppo_->hide();
    connect(calcSviluppo_, &QPushButton::clicked, this, &StatAnalisi2::Ferma);
    auto* chiudi = Pulsante(this, "commComputer", "Chiudi", Twip(10400, 5750, 1095, 500));
    chiudi->setShortcut(Qt::Key_Escape);
    connect(chiudi, &QPushButton::clicked, this, [this] {
        richiesta_ = Richiesta::Ferma;
        ChiudiFinestra(this);
    });

    // Comes last because it writes to the model, the label and the progress bar. It matches tipo_,
    // which starts at 1, and the tab bar, which starts on its first tab.
    CalcolaAmbate();
}

StatAnalisi2::~StatAnalisi2() = default;

// Adding 0.5 before the cast rounds to the nearest twip: 26.3 * 51 is 1341.3 and gives 1341. The
// bar keeps at least one pixel.
void StatAnalisi2::Avanzamento(double twip) {
    pictCalcolo_->setFixedWidth(std::max(1, DaTwip(static_cast<int>(twip + 0.5))));
}

// Can run from inside Pausa while a table is being computed. The new number is then stored and
// Ricomincia requested; CalcolaCorrente starts nothing, and the running loop begins again with the
// new capo_. Numbers outside 1..50 are ignored.
void StatAnalisi2::ScegliCapoGioco(int numero) {
    if (numero < 1 || numero > 50) return;
    if (calcolo_) richiesta_ = Richiesta::Ricomincia;
    capo_ = numero;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 10; ++c)
            quadrante_->item(r, c)->setBackground(10 * r + c + 1 == numero ? Rosso : palette().color(QPalette::Button));
    quadrante_->setCurrentCell((numero - 1) / 10, (numero - 1) % 10);
    CalcolaCorrente();
}

void StatAnalisi2::ScegliTab(int tipo) {
    if (tipo < Ambata || tipo > Cinquina) return;
    tipo_ = tipo;
    if (tab_->currentIndex() != tipo - 1) tab_->setCurrentIndex(tipo - 1);
    if (calcolo_) richiesta_ = Richiesta::Ricomincia;
    CalcolaCorrente();
}

// While a computation runs, both branches do nothing: the running loop finds the request and
// switches to the new table itself, Ambata included.
void StatAnalisi2::CalcolaCorrente() {
    if (tipo_ == Ambata) {
        if (!calcolo_) CalcolaAmbate();
    } else {
        AnalizzaCombinazioni();
    }
}

// Setting verso_[0] to true lets Ordina flip it back to false, so all directions end up false and
// ultimaColonna_ is 0. That sort works on the old rows, which are replaced right after it.
void StatAnalisi2::CalcolaAmbate() {
    verso_.fill(false);
    verso_[0] = true;
    Ordina(0);
    modello_->ImpostaRighe(TabellaAmbate(LeggiEstrazioniStatistiche(p_), SeparatoreDecimale()), 5);
    label1_->setText("50");
    Avanzamento(26.3 * 51);
}

// Switches the window between computing and idle. The idle branch also undoes what the callers hid
// or disabled themselves, so they can finish with this one call; AnalizzaCombinazioni alone has to
// enable commSalvaTXT_ again. The board is not disabled here, which lets the user pick another
// CapoGioco during a table.
void StatAnalisi2::MostraCalcolo(bool inCorso) {
    calcolo_ = inCorso;
    for (QPushButton* b : aggElim_) b->setEnabled(!inCorso);
    frame2_->setEnabled(!inCorso);
    calcSviluppo_->setVisible(inCorso);
    com_->setVisible(!inCorso);
    QPalette pal = label1_->palette();
    pal.setColor(QPalette::WindowText, inCorso ? Rosso : QColor(0, 0, 0));
    label1_->setPalette(pal);
    if (inCorso) setCursor(Qt::WaitCursor);
    else unsetCursor();
    if (!inCorso) {
        comAttesa_->hide();
        tab_->setEnabled(true);
        vista_->show();
        frame1_->setEnabled(true);
        vista_->setEnabled(true);
    }
}

bool StatAnalisi2::Pausa() {
    // The first pause yields at once, then at most every 30 ms, so that a long
    // table stays fast and the window still answers.
    if (!ultimaPausa_.isValid() || ultimaPausa_.elapsed() >= 30) {
        QApplication::processEvents();
        // The timer restarts after the events are handled, so the 30 ms measure computing time.
        // The request is read afterwards too, so a click just delivered stops the computation at
        // once.
        ultimaPausa_.start();
    }
    return richiesta_ == Richiesta::Nessuna;
}

void StatAnalisi2::AnalizzaCombinazioni() {
    // Slots called from Pausa can arrive here while the loop below is still running further up the
    // stack.
    if (calcolo_) return;
    // One round computes one table. A restart goes round again and reads the draws, capo_ and
    // tipo_ afresh.
    for (;;) {
        modello_->Svuota();
        Avanzamento(30);
        MostraCalcolo(true);
        commSalvaTXT_->setEnabled(false);
        const EstrazioniStatistiche e = LeggiEstrazioniStatistiche(p_);
        if (capo_ == 0) {
            Casella c;
            c.Icona = IconaCasella::Nessuna;
            c.Testo = "Inserire un CapoGioco..\nSelezionare un numero nel quadrante accanto";
            domande_.MostraCasella(c);
            break;
        }
        comAttesa_->show();
        comAttesa_->raise();
        tab_->setEnabled(false);
        vista_->hide();
        std::vector<RigaGriglia> righe;
        // tipo_ can change during a pause, so the round keeps the type it began with for its label
        // and progress bar.
        const int tipo = tipo_;
        // An invalid timer makes the first Pausa deliver events immediately, so the waiting notice
        // is painted before the long work.
        ultimaPausa_.invalidate();
        CalcolaTabellaCapoGioco(e, capo_, tipo, SeparatoreDecimale(), righe, [&](int64_t a, int64_t) {
            Avanzamento(26.3 * static_cast<double>(a));
            // The label shows one more than the rows gathered, except for Cinquina: 10 rows read
            // as 11 for Ambo and as 10 for Cinquina.
            label1_->setText(QString::number(righe.size() + (tipo == Cinquina ? 0 : 1)));
            return Pausa();
        });
        label1_->setText(QString::number(righe.size() + (tipo == Cinquina ? 0 : 1)));
        // The rows go into the grid before the request is looked at, so a stopped table shows what
        // righe holds at that point.
        modello_->ImpostaRighe(righe, 5);
        comAttesa_->hide();
        tab_->setEnabled(true);
        const Richiesta r = richiesta_;
        // The request must be cleared before the next round; otherwise its first Pausa would
        // return false and the loop would restart endlessly.
        richiesta_ = Richiesta::Nessuna;
        // chiudiDopo_ is tested as well because a later click on the board can overwrite Ferma
        // with Ricomincia, and closing has to win.
        if (r == Richiesta::Ferma || chiudiDopo_) break;
        if (r == Richiesta::Ricomincia) {
            // The Ambata table needs no pauses, so the window goes back to idle first and the loop
            // is left.
            if (tipo_ == Ambata) {
                MostraCalcolo(false);
                commSalvaTXT_->setEnabled(true);
                CalcolaAmbate();
                return;
            }
            continue;
        }
        Avanzamento(26.3 * (tipo == Ambo ? 51 : 50));
        RiordinaDopoCalcolo();
        break;
    }
    MostraCalcolo(false);
    commSalvaTXT_->setEnabled(true);
    // calcolo_ is false by now, so closeEvent lets the window close.
    if (chiudiDopo_) ChiudiFinestra(this);
}

// Ordina flips the direction itself, so flipping it beforehand cancels out: the new table is
// sorted by the last column used, in the direction it already had.
void StatAnalisi2::RiordinaDopoCalcolo() {
    const auto k = static_cast<size_t>(ultimaColonna_);
    verso_[k] = !verso_[k];
    Ordina(ultimaColonna_);
}

void StatAnalisi2::Ordina(int colonna) {
    if (colonna < 0 || colonna > 5) return;
    const auto k = static_cast<size_t>(colonna);
    const bool giu = !verso_[k];
    verso_[k] = giu;
    modello_->Ordina(colonna, giu, colonna == 0 && tipo_ != Ambata);
    ultimaColonna_ = colonna;
}

// Ends nothing by itself; the computation sees the request at its next callback.
void StatAnalisi2::Ferma() { richiesta_ = Richiesta::Ferma; }

// The export shares calcolo_, richiesta_ and Pausa with the tables, but any request interrupts it
// and none restarts it. Cancelling the file dialog leaves the window untouched.
void StatAnalisi2::SalvaTesto() {
    int dimensione = 0;
    for (int i = 1; i <= 4; ++i)
        if (option1_[static_cast<size_t>(i)]->isChecked()) dimensione = i + 1;
    const bool soloUscite = option2_[1]->isChecked();
    const std::string file = ScegliFileStatistica(p_, this, "File testo (*.txt)");
    if (file.empty()) return;
    // Tested after the file dialog, so that a computation begun while it was open is noticed too.
    if (calcolo_) {
        AvvisoSemplice(domande_, "Esportazione non eseguita:", "Un calcolo è in corso: il file non è stato scritto.", file);
        return;
    }
    modello_->Svuota();
    vista_->setEnabled(false);
    // With the board and the tabs disabled, the user cannot ask for another table during the
    // export.
    frame1_->setEnabled(false);
    Avanzamento(30);
    MostraCalcolo(true);
    frame2_->setEnabled(false);
    label1_->setText("0");
    label3_->setText(" 1");
    const EstrazioniStatistiche e = LeggiEstrazioniStatistiche(p_);
    comAttesa_->show();
    comAttesa_->raise();
    tab_->setEnabled(false);
    // The export updates this as it goes, and the callback and the final label read it, so it must
    // be declared before the callback that captures it.
    StatoEsportazione stato;
    ultimaPausa_.invalidate();
    const RisultatoEsportazione r =
        EsportaTutteCombinazioni(e, dimensione, soloUscite, SeparatoreDecimale(), file, stato, [&](int64_t, int64_t) {
            // Between pauses the labels are left alone and just the request is checked. When 30 ms
            // have passed the labels are set first, so the events handled in Pausa can repaint
            // them.
            if (ultimaPausa_.isValid() && ultimaPausa_.elapsed() < 30) return richiesta_ == Richiesta::Nessuna;
            label1_->setText(QString::number(stato.Righe));
            label3_->setText(" " + QString::number(stato.Primo + 1));
            Avanzamento(26.3 * stato.Secondo);
            return Pausa();
        });
    label1_->setText(QString::number(stato.Righe));
    // A request left standing would stop the next computation at its first callback.
    richiesta_ = Richiesta::Nessuna;
    MostraCalcolo(false);
    switch (r.Esito) {
    case EsitoEsportazione::Completa:
        FileScritto(p_, file);
        domande_.Avviso(NuovoMessaggio(ModoAvvisoOk, "File salvato:", {"", "File salvato nella cartella?", file, ""}));
        break;
    case EsitoEsportazione::Interrotta:
        domande_.Avviso(NuovoMessaggio(ModoAvvisoOk, "Esportazione interrotta:",
                                       {"", "Esportazione interrotta: il file non è stato salvato.", file, ""}));
        break;
    case EsitoEsportazione::Errore: SegnalaFileNonScritto(domande_, r.Errore); break;
    }
    if (chiudiDopo_) ChiudiFinestra(this);
}

void StatAnalisi2::resizeEvent(QResizeEvent* e) {
    FinestraStatistica::resizeEvent(e);
    vista_->resize(vista_->width(), std::max(DaTwip(1000), AltezzaVisibile(this) - DaTwip(1000)));
}

void StatAnalisi2::closeEvent(QCloseEvent* e) {
    // The computation up the stack still uses the window's members. chiudiDopo_ makes
    // AnalizzaCombinazioni or SalvaTesto repeat the close at its end.
    if (calcolo_) {
        // The computation is stopped first; the window closes when it has ended.
        richiesta_ = Richiesta::Ferma;
        chiudiDopo_ = true;
        e->ignore();
        return;
    }
    FinestraStatistica::closeEvent(e);
}
