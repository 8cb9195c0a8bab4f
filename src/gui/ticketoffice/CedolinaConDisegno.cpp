/*
 * Lets the user shape a pyramid board on a betting coupon, choose numbers, pick a reduced system
 * that fits their counts, and then analyse, print or save the result. The drawing lives in pir_:
 * handlers change it first and the Mostra functions then copy it to the widgets. Two flags gate
 * the system commands: formaModificata_ demands a fresh "Inserisci", and colonneCaricate_ tells
 * whether the shared program data already holds this design's columns. Toolbar keys enter through
 * Comando, pass to ComandoSistema and load columns on demand. Closing runs through done(), which
 * gives back the set-aside system.
 */
#include "gui/ticketoffice/CedolinaConDisegno.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolBar>
#include <algorithm>

#include "core/program/ProcedureProgramma.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureStatoProgramma.h"
#include "core/program/ProcedureSistema.h"
#include "core/program/ProcedureStampa.h"
#include "core/app/TestoFile.h"
#include "core/system/Pronostico.h"
#include "core/ticketoffice/ColonnePiramide.h"
#include "core/ticketoffice/FilePiramide.h"
#include "core/ticketoffice/RidottiImmediati.h"
#include "core/ticketoffice/SistemaAccantonato.h"
#include "core/ticketoffice/StampaPiramide.h"
#include "gui/analysis/Comfronto.h"
#include "gui/analysis/Comfronto2.h"
#include "gui/analysis/Tortaa.h"
#include "gui/app/Disegni.h"
#include "gui/app/FiguraFile.h"
#include "gui/app/EtichettaCliccabile.h"
#include "gui/app/Figlio.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/TastoPremuto.h"
#include "gui/app/TestoIntero.h"
#include "gui/checking/Confrontiamo.h"
#include "gui/checking/Spoglio.h"
#include "gui/printing/ImpostaStampa.h"
#include "gui/printing/ProprietaStampante.h"
#include "gui/printing/StampaCattura.h"
#include "gui/printing/StampaTab.h"
#include "gui/printing/Stampanti.h"
#include "gui/app/GestioneSalva.h"
#include "gui/ticketoffice/CedolinaConDisApri.h"
#include "gui/printing/TavolozzaColori.h"

namespace {

// The constructor restores the window's position from this slot and done() stores it there, so
// both must keep using the same number.
constexpr int SlotPiramide = 103;
constexpr int AltezzaBarra = 34;
constexpr int LarghezzaCornici = 3720;  // twips: the panels, 3705 at first, hold the wider number grid
const QColor Verde(0, 255, 0);
const char* const TitoloFinestra = "Ridotti a Piramide  -  Nome Sistema   = ";

// Millimetres to pixels at 96 per inch, rounded: 25.4 mm gives 96 pixels and 10 mm gives 37.8, so
// 38. The small mm conversion in MostraImmagine goes the opposite way.
int Px(double mm) { return qRound(mm * 96.0 / 25.4); }
QRect Twip(int x, int y, int w, int h) { return {DaTwip(x), DaTwip(y), DaTwip(w), DaTwip(h)}; }
QColor Qt1(uint32_t c) { return ColoreQt(static_cast<int32_t>(c)); }

// Labels draw their text with the WindowText role and line edits with Text; setting both lets one
// helper serve either kind of widget.
void ColoraTesto(QWidget* w, uint32_t colore) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, Qt1(colore));
    pal.setColor(QPalette::Text, Qt1(colore));
    w->setPalette(pal);
}

QFont Carattere(const char* famiglia, double punti, bool grassetto) {
    QFont f(famiglia);
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}

QLabel* Etichetta(QWidget* genitore, const QString& nome, const QString& testo, const QRect& r, const QFont& f) {
    auto* l = Figlio(new QLabel(testo, genitore), nome, r);
    l->setFont(f);
    return l;
}

// The toolbar: key, tip text, sign of its picture; a null key is a separator.
struct Pulsante {
    // The key is the action's object name, its index in azioni_ and the word that Comando and
    // ComandoSistema compare. Renaming one here means renaming it there, and in ComandiSistema
    // too.
    const char* Chiave;
    const char* Suggerimento;
    const char* Segno;
};
constexpr Pulsante PulsantiBarra[] = {
    {"Nuovo", "  Nuovo ", "N"},
    {"Apri", "  Apri Disegno  ", "A"},
    {"Salva", "  Salva Disegno  ", "S"},
    {"SalvaColNome", "  Salva Col Nome  ", "SN"},
    {nullptr, nullptr, nullptr},
    {"DistribuzioneSegni", "  Distribuzione Segni  ", "DS"},
    {"ConfrontoSistema", "  Confronto Sistema  ", "CA"},
    {"GraficoVincite", "  Grafico  Vincite  ", "GV"},
    {"DistribuzioneVincite", "  Distribuzione Vincite  ", "DV"},
    {"Spoglio", "  Spoglio  ", "Sp"},
    {nullptr, nullptr, nullptr},
    {"StampaSchedine", "  Stampa Schedine  ", "SS"},
    {"StampaTabulato", "  Stampa Tabulato  ", "ST"},
    {"StampaCedolina", "  Stampa Cedolina  ", "SC"},
    {nullptr, nullptr, nullptr},
    {"SelezionaNumeri", "  Selezione del Sistema  ", "#"},
    {nullptr, nullptr, nullptr},
    {"CambiaColori", "  Modifica Colori  ", "Co"},
    {"Chiudi", "  Chiudi  ", "X"},
};
// The buttons that are greyed until a design fits the numbers. Each entry must also be a key of
// PulsantiBarra, because AbilitaComandi looks it up in azioni_ and uses the action found without
// testing it.
const char* const ComandiSistema[] = {"DistribuzioneSegni", "ConfrontoSistema", "GraficoVincite", "DistribuzioneVincite",
                                      "Spoglio",            "StampaSchedine",   "StampaTabulato", "StampaCedolina"};

}  // namespace

// The build order matters: the side column takes its place and height from the coupon, and the two
// panels are moved beside the side column once it exists. The workspace is filled after every
// widget is made, since the Mostra functions write to them without null checks.
CedolinaConDisegno::CedolinaConDisegno(Programma& p, Domande& d, QWidget* parent) : QDialog(parent), p_(p), d_(d) {
    setObjectName("CedolinaConDisegno");
    // Made before anything below touches the shared data: ElencaRidotti ends in a cost calculation
    // that works through p_. Its counterpart is the Restituisci() call in done().
    accantonato_ =
        std::make_unique<SistemaAccantonato>(p_.Sistema, p_.Statistiche, p_.Analisi, p_.Ridotti, p_.CopieStampa);
    // The names are read once: every change of the grid filters them again.
    nomiRidotti_ = LeggiNomiRidotti(p_.Cartella);

    CostruisciBarra();
    CostruisciCedola();
    CostruisciSelezione();
    CostruisciColori();
    CostruisciLaterale();
    // The two panels open beside the side column, the window widening for
    // them (on a narrow screen partly over the side column: PosaPannello), so
    // that they hide no text of the coupon (its costs least of all).
    for (QGroupBox* g : {selezione_, colori_}) {
        g->move(laterale_->geometry().right() + 7, AltezzaBarra + 4);
        // From here on, showing or hiding a panel goes through eventFilter, which places it and
        // resizes the window. Code that opens a panel therefore needs no layout step of its own.
        g->installEventFilter(this);
    }
    AdattaLarghezza();

    // The name comes first because both the title and the coupon's name line, written by
    // SceltaRidotto at the end of ElencaRidotti, are built from it.
    nome_ = NuovoNomePiramide(p_.Cartella);
    AzzeraPiramide(pir_);
    MostraTavola();
    MostraGrigliaNumeri();
    // Needs the cleared board and grid: it compares their counts to set the "Inserisci" button and
    // filters the designs by them. It also works out the first cost, which the CambiaQuote call
    // below then shows for one share.
    ElencaRidotti();
    AggiornaTitolo();
    CambiaQuote(1);
    MostraColori();
    // Option 0 is "Si", so the window starts with frames drawn round the cells of the shape.
    ApplicaCornice(0);
    ContaCaselleForma();
    // These three go in this order: the first sets categoria_, the second reads that category's
    // file into immagini_, and the third overwrites the names there with the pictures found in the
    // folder.
    ElencaCategorieImmagini();
    LeggiImmaginiCategoria();
    ElencaImmagini();

    std::string euro = "Euronumeri";
    int qualcuno = 0;
    ElencaEuroNumeri(p_, euro, qualcuno);
    condiz_[4]->setText(QString::fromStdString(euro));
    condiz_[4]->setVisible(qualcuno != 0);
    // Every EuroNumero on the coupon: a long list takes the room between the
    // advertising box and the lower line, on two lines or in a smaller type.
    TestoIntero(condiz_[4], Carattere("Arial", 12, true), Twip(960, 6640, 3280, 470), true);

    AbilitaComandi(false);
    // Taken after the calls above have set the share count and the list position in pir_. Taken
    // earlier, an untouched drawing would differ from its reference text and closing would ask to
    // save it.
    DisegnoAlSicuro();
    PrendiPosizione(this, p_.Impostazioni, SlotPiramide);
}

// Defined here rather than left to the class declaration because destroying a std::unique_ptr
// needs the complete type it owns, and the header of SistemaAccantonato is included in this file.
CedolinaConDisegno::~CedolinaConDisegno() = default;

// --- Construction --------------------------------------------------------

void CedolinaConDisegno::CostruisciBarra() {
    barra_ = Figlio(new QToolBar(this), "Toolbar2", QRect(0, 0, 960, AltezzaBarra));
    barra_->setIconSize(QSize(24, 24));
    const QColor colori[] = {QColor(60, 110, 180), QColor(40, 140, 90), QColor(170, 90, 40), QColor(110, 70, 150)};
    int gruppo = 0;
    // A separator also moves on to the next icon colour. There are four separators and so five
    // groups but four colours; the last group, "CambiaColori" and "Chiudi", has index 4, and 4 % 4
    // brings back the first colour.
    for (const Pulsante& b : PulsantiBarra) {
        if (!b.Chiave) {
            barra_->addSeparator();
            ++gruppo;
            continue;
        }
        QAction* a = barra_->addAction(IconaPulsante(b.Segno, colori[gruppo % 4]), QString(b.Suggerimento).trimmed());
        a->setObjectName(b.Chiave);
        a->setToolTip(b.Suggerimento);
        // Copied into a QString that the lambda captures by value, as the handler runs long after
        // this loop has ended.
        const QString chiave = b.Chiave;
        connect(a, &QAction::triggered, this, [this, chiave] { Comando(chiave); });
        azioni_[chiave] = a;
    }
}

void CedolinaConDisegno::CostruisciCedola() {
    // Holds everything that belongs to the printed coupon. StampaCedolinaPiramide captures this
    // widget, so any child added here appears on paper unless it is put on the list of hidden
    // widgets there.
    cedola_ = Figlio(new QWidget(this), "Cedola", QRect(0, AltezzaBarra, DaTwip(11400), DaTwip(7815)));
    cedola_->setAutoFillBackground(true);
    QPalette sfondo = cedola_->palette();
    sfondo.setColor(QPalette::Window, Qt::white);
    cedola_->setPalette(sfondo);

    const QFont arial12 = Carattere("Arial", 12, true);
    const QFont times = Carattere("Times New Roman", 27.75, true);
    scritta_ = Figlio(new QLineEdit(cedola_), "TexScritta", Twip(720, 600, 5655, 510));
    scritta_->setFont(Carattere("Arial", 18, true));
    scritta_->setFrame(false);
    // textEdited fires for typing and not for setText, so when MostraColori fills the field from
    // pir_ nothing is written back.
    connect(scritta_, &QLineEdit::textEdited, this, [this](const QString& t) { pir_.Scritta = t.toStdString(); });

    // The two decorative lines: their pictures, or a plain rule when a picture is missing.
    auto* lineaSu = Figlio(new QLabel(cedola_), "Image1_1", Twip(2280, 120, 2325, 315));
    // Below the design's texts, which end at 7085.
    auto* lineaGiu = Figlio(new QLabel(cedola_), "Image1_0", Twip(360, 7120, 8220, 360));
    // Without its picture a label shrinks to a rule three pixels high at the bottom of the space
    // it had, which keeps the distance to what lies below it.
    for (auto [l, file] : {std::pair{lineaSu, "nebu/Na_line2.gif"}, std::pair{lineaGiu, "nebu/Na_line20.gif"}}) {
        const QPixmap figura = FiguraDaFile(p_.Percorso(file));
        l->setScaledContents(true);
        if (!figura.isNull()) {
            l->setPixmap(figura);
        } else {
            l->setFrameShape(QFrame::HLine);
            l->setGeometry(l->x(), l->y() + l->height() - 3, l->width(), 3);
        }
    }
    immagine_ = Figlio(new QLabel(cedola_), "ImagCheVoglio", Twip(8160, 2160, 1710, 2730));
    immagine_->setScaledContents(true);
    qSana_ = Etichetta(cedola_, "LabQSana", "Costo Totale", Twip(6915, 0, 1470, 285), arial12);
    // "Quota:" a little wider than its first design (1140), up to the fraction bar.
    labelQ_ = Etichetta(cedola_, "LabelQ", "Quota:", Twip(6960, 360, 1200, 435), Carattere("Arial", 18, true));
    quota1_ = Etichetta(cedola_, "LabQuota1", "1", Twip(8790, 0, 285, 630), times);
    linea_ = Figlio(new QFrame(cedola_), "Line1", QRect(DaTwip(8160), DaTwip(600) - 1, DaTwip(1560), 3));
    linea_->setAutoFillBackground(true);
    quota2_ = Etichetta(cedola_, "LabQuota2", "1", Twip(8760, 560, 700, 630), times);
    costo_ = Etichetta(cedola_, "LabCosto", "", Twip(7680, 960, 3340, 1095), Carattere("Times New Roman", 40, true));
    quote_ = Figlio(new QScrollBar(Qt::Vertical, cedola_), "VScQuote", Twip(10320, 0, 255, 900));
    // Set before the signal is connected: a new scroll bar stands at 0, so this range moves it to
    // 1, and that change must not reach CambiaQuote while the window is still being built.
    quote_->setRange(1, 1000);
    quote_->setInvertedAppearance(true);  // the top end gives 1000
    connect(quote_, &QScrollBar::valueChanged, this, &CedolinaConDisegno::CambiaQuote);

    const QFont numeri = Carattere("Arial", 20, true);
    // Cells count from 1, like pir_.Celle, and index 0 stays unused. No position is given here;
    // MostraCella moves each label to its place from the cell's own left edge and its row.
    for (int k = 1; k <= CellePiramide; ++k) {
        auto* l = new EtichettaCliccabile("0", cedola_);
        l->setObjectName(QString("LabNumeri_%1").arg(k));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(numeri);
        l->resize(Px(LarghezzaCellaPiramide), Px(AltezzaCellaPiramide));
        connect(l, &EtichettaCliccabile::Cliccata, this, [this, k] { CliccaCella(k); });
        celle_[k] = l;
    }
    for (int r = 1; r <= RighePiramide; ++r) {
        righe_[r] = Figlio(new QPushButton("<>", cedola_), QString("ComSinDest_%1").arg(r),
                           QRect(DaTwip(6800), DaTwip(1200 + 480 * (r - 1)) + 4, 26, 24));
        // Push buttons in a QDialog are auto-default, so without this Return in a text field could
        // press one of them. The other buttons of the window are treated the same way.
        righe_[r]->setAutoDefault(false);
        connect(righe_[r], &QPushButton::clicked, this, [this, r] { SpostaRiga(r); });
    }

    vimerondo_ = Etichetta(cedola_, "LabVimerondo", "Quintastella", Twip(4560, 5550, 2475, 480),
                           Carattere("Arial", 20.25, true));
    for (auto [nome, r] : {std::pair{"Shape1_0", Twip(7680, 5640, 3625, 1455)}, std::pair{"Shape1_1", Twip(290, 5790, 3880, 835)}}) {
        auto* f = Figlio(new QFrame(cedola_), nome, r);
        f->setFrameShape(QFrame::Box);
        // Sent behind its siblings. The boxes are created after the board, and a later sibling
        // would otherwise lie over an earlier one wherever they overlap and take its mouse clicks.
        f->lower();
    }
    convalida_ = Etichetta(cedola_, "Label1_0", "Convalida:", Twip(7720, 5660, 1200, 240), font());
    const int alti[] = {5810, 6070, 6350};
    const int altezze[] = {240, 270, 270};
    for (int i = 0; i < 3; ++i) {
        pubblicita_[i] = Figlio(new QLineEdit(cedola_), QString("TextPublicita_%1").arg(i), Twip(300, alti[i], 3855, altezze[i]));
        pubblicita_[i]->setFont(Carattere("Arial", 9.75, false));
        pubblicita_[i]->setFrame(false);
        connect(pubblicita_[i], &QLineEdit::textEdited, this, [this, i](const QString& t) { pir_.Pubblicita[i] = t.toStdString(); });
    }
    // The design's description needs the whole room up to the validation box.
    const QRect posti[] = {Twip(4320, 6080, 3350, 285), Twip(4250, 6320, 2600, 285), Twip(4320, 6560, 2600, 285),
                           Twip(4320, 6800, 3200, 285), Twip(960, 6720, 3300, 285)};
    // The five lines are, by index: design description, counts of the board, number of columns,
    // system name and EuroNumeri. MostraColori recolours the first four from pir_; the last keeps
    // the red set here.
    for (int i = 0; i < 5; ++i) condiz_[i] = Etichetta(cedola_, QString("LabCondizIns_%1").arg(i), "", posti[i], arial12);
    ColoraTesto(condiz_[4], ColoreRosso);
    condiz_[0]->setText(VoceNessunRidotto);
}

void CedolinaConDisegno::CostruisciSelezione() {
    selezione_ = Figlio(new QGroupBox("Selezione del sistema:", this), "Frame2",
                        QRect(0, 0, DaTwip(LarghezzaCornici), DaTwip(4400)));
    selezione_->setAutoFillBackground(true);
    // A pixel a column wider than its first design (3465) for the numbers' leading blank.
    numeri_ = Figlio(new QTableWidget(5, 10, selezione_), "MsCasuale", QRect(DaTwip(120), 24, DaTwip(3480), DaTwip(2850)));
    PreparaGriglia(numeri_, {.Intestazioni = false,
                             .IntestazioniRighe = false,
                             .Selezione = QAbstractItemView::NoSelection,
                             .BarraOrizzontale = false,
                             .BarraVerticale = false});
    QFont piccolo = numeri_->font();
    piccolo.setPointSize(8);
    numeri_->setFont(piccolo);
    numeri_->setTextElideMode(Qt::ElideNone);
    numeri_->setStyleSheet("QTableView::item { padding: 0px; }");
    // Two pixels go to the table's border and the rest is shared out by whole-number division, so
    // the cells stay inside the view and a few pixels may be left over at the right and bottom.
    const int w = (numeri_->width() - 2) / 10, h = (numeri_->height() - 2) / 5;
    for (int c = 0; c < 10; ++c) numeri_->setColumnWidth(c, w);
    for (int r = 0; r < 5; ++r) numeri_->setRowHeight(r, h);
    for (int n = 1; n <= 50; ++n) {
        auto* cella = new QTableWidgetItem(" " + QString::number(n));
        cella->setTextAlignment(Qt::AlignCenter);
        // Number n sits at row (n - 1) / 10 and column (n - 1) % 10: 23 goes to row 2, column 2,
        // and 50 to row 4, column 9. MostraNumero, CliccaNumero and eventFilter rely on the same
        // layout.
        numeri_->setItem((n - 1) / 10, (n - 1) % 10, cella);
    }
    numeri_->setCurrentCell(0, 0);
    // The filter is needed on both objects, because a Qt item view receives mouse events on its
    // viewport and key events on itself. It is installed after numeri_ is assigned, since
    // eventFilter reads numeri_->viewport() for the events it is given.
    numeri_->viewport()->installEventFilter(this);
    numeri_->installEventFilter(this);
    TabelloneDiGioco(numeri_);

    const int y = 24 + DaTwip(2850) + 6;
    ridotti_ = Figlio(new QComboBox(selezione_), "CombRid", QRect(DaTwip(120), y, DaTwip(3480), 24));
    // activated reports the user's choices and not changes made by code, so the clear, fill and
    // setCurrentIndex calls in ElencaRidotti do not come back through here.
    connect(ridotti_, &QComboBox::activated, this, &CedolinaConDisegno::ScegliRidotto);
    inserisci_ = Figlio(new QPushButton("Inserisci", selezione_), "commInserisci", QRect(DaTwip(120), y + 32, 80, 26));
    auto* azzera = Figlio(new QPushButton("Azzera", selezione_), "CommAzzera", QRect(DaTwip(120) + 86, y + 32, 70, 26));
    auto* chiudi = Figlio(new QPushButton("Chiudi", selezione_), "ComChiudi_0", QRect(DaTwip(120) + 162, y + 32, 70, 26));
    for (QPushButton* b : {inserisci_, azzera, chiudi}) b->setAutoDefault(false);
    inserisci_->setAutoFillBackground(true);
    connect(inserisci_, &QPushButton::clicked, this, &CedolinaConDisegno::Inserisci);
    connect(azzera, &QPushButton::clicked, this, [this] {
        pir_.NumeriScelti.fill(0);
        MostraGrigliaNumeri();
    });
    connect(chiudi, &QPushButton::clicked, this, [this] {
        selezione_->hide();
        colori_->hide();
    });
    selezione_->resize(selezione_->width(), y + 32 + 34);
    selezione_->hide();
}

void CedolinaConDisegno::CostruisciColori() {
    colori_ = Figlio(new QGroupBox("Nuovi Colori:", this), "Frame1", QRect(0, 0, DaTwip(LarghezzaCornici), DaTwip(4400)));
    colori_->setAutoFillBackground(true);
    opzioniColore_ = new QButtonGroup(this);
    // The button id is the element's index, and a click stores it in elementoColore_. The order of
    // NomiElementiColore must therefore agree with the ColoreElemento constants that ApplicaColore
    // switches on.
    for (int i = 0; i < ElementiColorePiramide; ++i) {
        auto* o = Figlio(new QRadioButton(NomiElementiColore[i], colori_), QString("OptColora_%1").arg(i),
                         QRect(8, 22 + 20 * i, 132, 20));
        opzioniColore_->addButton(o, i);
    }
    connect(opzioniColore_, &QButtonGroup::idClicked, this, [this](int i) { elementoColore_ = i; });
    // Prepared with the picks switched off, as the palette fills its cells.
    elementoColore_ = 100;
    auto* tavolozza = new TavolozzaColori(PalettePiramide, DaTwip(300), DaTwip(340), true, colori_);
    // Five columns by eight rows, the same limits that ApplicaColore checks before it reads
    // PalettePiramide.
    palette_ = Figlio(tavolozza, "MSFlexColore", QRect(142, 22, 5 * DaTwip(300) + 2, 8 * DaTwip(340) + 2));
    // Back to element 0, which is what a pick in the palette colours until another option is
    // clicked.
    elementoColore_ = 0;
    connect(tavolozza, &TavolozzaColori::Scelto, this, [this](int r, int c, int32_t) { ApplicaColore(r, c); });
    // The 11 is the number of option rows, 20 pixels each, and matches the eleven cases of
    // ApplicaColore. A further element would need a larger value here and in the resize below, or
    // the button would cover its option.
    auto* chiudi = Figlio(new QPushButton("Chiudi", colori_), "ComChiudi_1", QRect(8, 22 + 20 * 11 + 6, 60, 24));
    chiudi->setAutoDefault(false);
    connect(chiudi, &QPushButton::clicked, this, [this] {
        selezione_->hide();
        colori_->hide();
    });
    colori_->resize(colori_->width(), 22 + 20 * 11 + 38);
    colori_->hide();
}

void CedolinaConDisegno::CostruisciLaterale() {
    // Starts 6 pixels to the right of the coupon and shares its height. The panels and the
    // window's width are in turn measured from this column's right edge.
    laterale_ = Figlio(new QWidget(this), "Laterale", QRect(cedola_->width() + 6, AltezzaBarra, 190, cedola_->height()));
    labNT_ = Figlio(new QLabel("N° 0", laterale_), "LabNT", QRect(4, 4, 180, 28));
    labNT_->setFont(Carattere("Arial", 14, true));

    cornice_ = Figlio(new QGroupBox("Cornice:", laterale_), "Frame3", QRect(4, 40, 180, 52));
    opzioniCornice_ = new QButtonGroup(this);
    const char* const testi[] = {"Si", "No"};
    for (int i = 0; i < 2; ++i) {
        auto* o = Figlio(new QRadioButton(testi[i], cornice_), QString("OptCornice_%1").arg(i), QRect(10 + 80 * i, 22, 70, 22));
        opzioniCornice_->addButton(o, i);
    }
    connect(opzioniCornice_, &QButtonGroup::idClicked, this, &CedolinaConDisegno::ApplicaCornice);

    stampante_ = Figlio(new QGroupBox("Stampante", laterale_), "Frames", QRect(4, 100, 180, 86));
    stampanti_ = Figlio(new QComboBox(stampante_), "Combo1", QRect(8, 22, 164, 24));
    // constFirst() takes for granted that ElencoStampanti() returns at least one entry.
    ProponiStampante(p_.Impostazioni, StampanteRicordata::Tabulato, ElencoStampanti().constFirst().toStdString());
    // A printer found removed leaves the list as soon as it is told.
    ascoltoStampanti_ = std::make_unique<AscoltoStampanti>(p_, d_, [this] {
        RiempiElencoStampanti(*stampanti_, QString::fromStdString(p_.Impostazioni.StampanteTabulato));
    });
    ascoltoStampanti_->Aggiorna();
    connect(stampanti_, &QComboBox::activated, this,
            [this](int) { ScegliStampantePer(p_, d_, StampanteRicordata::Tabulato, stampanti_->currentText()); });
    auto* proprieta = Figlio(new QPushButton("Propietà.", stampante_), "ComPropieta", QRect(8, 52, 90, 26));
    proprieta->setAutoDefault(false);
    connect(proprieta, &QPushButton::clicked, this, [this] {
        // Copied, because p_ is handed to the called window as well and the setting could change
        // while the name is in use. An empty or all-blank name means that no printer is chosen,
        // and the button then does nothing.
        const std::string nome = p_.Impostazioni.StampanteTabulato;
        if (nome.find_first_not_of(' ') != std::string::npos) ApriProprietaStampante(p_, d_, this, nome);
    });

    auto* titoloFoto = Figlio(new QLabel("Immagine:", laterale_), "LabelFoto", QRect(4, 196, 180, 20));
    titoloFoto->setFont(font());
    categorie_ = Figlio(new QComboBox(laterale_), "List3", QRect(4, 218, 120, 24));
    foto_ = Figlio(new QComboBox(laterale_), "CombFoto", QRect(130, 218, 54, 24));
    connect(categorie_, &QComboBox::activated, this, [this](int) { CambiaCategoriaImmagini(); });
    connect(foto_, &QComboBox::activated, this, [this](int i) {
        indiceImmagine_ = i;
        MostraImmagine();
    });

    chiudi_ = Figlio(new QPushButton("Chiudi", laterale_), "CommChiudi", QRect(4, cedola_->height() - 40, 100, 32));
    chiudi_->setAutoDefault(false);
    // The picture choice is written before accept(), which leads to done(). If the user then
    // declines to close, the window stays open with that choice already on disk. The toolbar's
    // "Chiudi" goes to reject() and writes no picture choice.
    connect(chiudi_, &QPushButton::clicked, this, [this] {
        SalvaImmaginiCategoria();
        accept();
    });

}

// --- Showing the workspace ------------------------------------------------

void CedolinaConDisegno::MostraCella(int k) {
    // Draws one cell from pir_. The left edge is stored per cell, which is what lets a row be
    // shifted, while the top follows from the row the cell belongs to. The frame needs both a
    // state above zero and the "Si" option.
    const CasellaPiramide& c = pir_.Celle[k];
    EtichettaCliccabile* l = celle_[k];
    l->setText(QString::fromStdString(c.Testo));
    ColoraTesto(l, c.Colore);
    l->setFrameShape(c.Stato > 0 && indiceCornice_ == 0 ? QFrame::Box : QFrame::NoFrame);
    l->move(Px(c.Sinistra), Px(AltoRigaPiramide(RigaCella(k))));
}

void CedolinaConDisegno::MostraTavola() {
    for (int k = 1; k <= CellePiramide; ++k) MostraCella(k);
}

// Brings the coupon's texts as well as its colours up to date from pir_, apart from the board,
// whose cells carry their own colour and are drawn by MostraCella. Opening a drawing therefore
// needs both this and MostraTavola.
void CedolinaConDisegno::MostraColori() {
    ColoraTesto(convalida_, pir_.ColoreConvalida);
    for (int i = 0; i < 4; ++i) ColoraTesto(condiz_[i], pir_.ColoreDatiSistema[i]);
    ColoraTesto(costo_, pir_.ColoreCosto);
    ColoraTesto(quota1_, pir_.ColoreQuota1);
    ColoraTesto(quota2_, pir_.ColoreQuota2);
    QPalette pal = linea_->palette();
    pal.setColor(QPalette::Window, Qt1(pir_.ColoreLinea));
    linea_->setPalette(pal);
    ColoraTesto(labelQ_, pir_.ColoreScrittaQuota);
    ColoraTesto(qSana_, pir_.ColoreTotale);
    ColoraTesto(vimerondo_, pir_.ColoreNomeGioco);
    ColoraTesto(scritta_, pir_.ColoreScritta);
    for (QLineEdit* t : pubblicita_) ColoraTesto(t, pir_.ColorePubblicita);
    scritta_->setText(QString::fromStdString(pir_.Scritta));
    for (int i = 0; i < 3; ++i) pubblicita_[i]->setText(QString::fromStdString(pir_.Pubblicita[i]));
}

void CedolinaConDisegno::MostraNumero(int n) {
    QTableWidgetItem* cella = numeri_->item((n - 1) / 10, (n - 1) % 10);
    // State 0 leaves the cell plain, 1 paints it red and any other value yellow. ElencaRidotti
    // counts states 1 and 2 separately to filter the designs.
    const int32_t s = pir_.NumeriScelti[n];
    cella->setBackground(s == 0 ? QBrush() : QBrush(s == 1 ? QColor(255, 0, 0) : QColor(255, 255, 0)));
}

void CedolinaConDisegno::MostraGrigliaNumeri() {
    for (int n = 1; n <= 50; ++n) MostraNumero(n);
}

void CedolinaConDisegno::ContaCaselleForma() { labNT_->setText(QString::fromStdString("N°" + TestoConSegno(ContaCaselle(pir_)))); }

void CedolinaConDisegno::AbilitaComandi(bool abilitati) {
    for (const char* chiave : ComandiSistema) azioni_[chiave]->setEnabled(abilitati);
}

// The button's enabled state is also read back: SceltaRidotto takes it as the sign that the chosen
// numbers match the board's counts. Disabling it for another reason would keep the system commands
// off too.
void CedolinaConDisegno::AbilitaInserisci(bool abilitato) {
    inserisci_->setEnabled(abilitato);
    inserisci_->setStyleSheet(abilitato ? "background: rgb(0,255,0);" : "");
}

void CedolinaConDisegno::AggiornaTitolo() { setWindowTitle(QString::fromStdString(TitoloFinestra + nome_ + ".psc")); }

// --- Board ----------------------------------------------------------------

void CedolinaConDisegno::CliccaCella(int k) {
    // A new shape makes the loaded columns stale and calls for "Inserisci" again. That button goes
    // off as well; it comes back when a number is changed and ElencaRidotti finds the counts
    // equal.
    formaModificata_ = true;
    colonneCaricate_ = false;
    CliccaCellaPiramide(pir_, k);
    MostraCella(k);
    ContaCaselleForma();
    AbilitaInserisci(false);
    AbilitaComandi(false);
}

void CedolinaConDisegno::SpostaRiga(int riga) {
    SpostaRigaPiramide(pir_, riga);
    // Nine cells to a row, so row 3 covers cells 19 to 27. The shift moves cells without adding or
    // removing any, and neither of the two flags is touched.
    for (int k = 9 * (riga - 1) + 1; k <= 9 * riga; ++k) MostraCella(k);
}

// Confirms the numbers on the board. With no design picked (index 0, the "none" entry, or -1) it
// sends the user to the list. formaModificata_ is already cleared by then, so a design picked
// afterwards makes the commands usable through SceltaRidotto without a second press.
void CedolinaConDisegno::Inserisci() {
    DisponiNumeri(pir_);
    MostraTavola();
    formaModificata_ = false;
    colonneCaricate_ = false;
    if (ridotti_->currentIndex() <= 0) {
        ridotti_->setFocus();
        return;
    }
    AbilitaComandi(true);
}

// --- Number grid and design list -------------------------------------------

void CedolinaConDisegno::CliccaNumero(int n, bool destro) {
    formaModificata_ = true;
    colonneCaricate_ = false;
    // The clicked cell becomes the current one, so that typing carries on from there.
    numeri_->setCurrentCell((n - 1) / 10, (n - 1) % 10);
    CambiaNumero(n, destro ? AzioneFissaMouse : AzioneInverti);
}

// Both mouse and keyboard changes end here. A refused change leaves the screen as it was and tells
// the user to shape the board first; an accepted one places the numbers again and rebuilds the
// design list, which resets the chosen design to "none".
void CedolinaConDisegno::CambiaNumero(int n, int32_t azione) {
    if (!CambiaStatoNumero(pir_, n, azione)) {
        Casella c;
        c.Icona = IconaCasella::Informazione;
        c.Titolo = "Crea la Forma da voler giocare:";
        c.Testo = "Premi sui zeri per dare la forma al\nridotto che vuoi creare.";
        d_.MostraCasella(c);
        return;
    }
    MostraNumero(n);
    // The numbers are placed before the counts are compared, so that
    // "Inserisci" answers the board as it now is.
    DisponiNumeri(pir_);
    MostraTavola();
    ElencaRidotti();
}

// Applies a typed key to the current number and steps on, even when the key has no action (a
// negative code). Since n counts from 1, n % 50 is already the zero-based place of the next
// number: 23 leads to row 2, column 3, which holds 24, and 50 wraps round to 1.
void CedolinaConDisegno::TastoNumero(int codice) {
    const int n = numeri_->currentRow() * 10 + numeri_->currentColumn() + 1;
    const int32_t azione = AzioneTastoNumero(codice);
    if (azione >= 0 && n >= 1 && n <= 50) CambiaNumero(n, azione);
    const int prossimo = n % 50;
    numeri_->setCurrentCell(prossimo / 10, prossimo % 10);
}

void CedolinaConDisegno::ElencaRidotti() {
    // Must come before SceltaRidotto below, which reads the button's state. The count above zero
    // is needed because an empty board with no numbers chosen would also compare as equal.
    AbilitaInserisci(ContaCaselle(pir_) > 0 && ConteggiPiramideUguali(pir_));
    ridotti_->clear();
    // The "none" entry always takes index 0, so elsewhere an index above 0 means a real design.
    ridotti_->addItem(VoceNessunRidotto, VoceNessunRidotto);
    // The list shows each entry's description and column count; the design
    // key after them is read from the whole entry, kept with it.
    for (const std::string& v :
         ElencaRidottiForma(nomiRidotti_, ContaNumeriScelti(pir_, 1), ContaNumeriScelti(pir_, 2))) {
        const QString voce = QString::fromStdString(v);
        ridotti_->addItem(voce.left(40).trimmed(), voce);
    }
    ridotti_->setCurrentIndex(0);
    SceltaRidotto();
}

// Returns the full entry kept as item data, not the shortened text on screen, because
// LeggiVoceRidotto needs the design key that follows the visible part.
std::string CedolinaConDisegno::VoceRidottoScelta() const {
    return ridotti_->currentData().toString().toStdString();
}

// Serves the user's pick and the restoring of a saved position in ApriPiramide. An index outside
// the list is ignored.
void CedolinaConDisegno::ScegliRidotto(int indice) {
    if (indice < 0 || indice >= ridotti_->count()) return;
    ridotti_->setCurrentIndex(indice);
    SceltaRidotto();
}

void CedolinaConDisegno::SceltaRidotto() {
    colonneCaricate_ = false;
    // Kept in the drawing so that it is saved with it. Every rebuild of the list passes here with
    // index 0, so a position read from a file has to be copied before ElencaRidotti runs.
    pir_.PosizioneElenco = ridotti_->currentIndex();
    condiz_[1]->setText(QString::fromStdString(TestoConteggiPiramide(pir_)));
    condiz_[3]->setText(QString::fromStdString("Nome          = " + nome_));
    const std::string voce = VoceRidottoScelta();
    const DatiVoceRidotto dati = LeggiVoceRidotto(voce);
    if (ridotti_->currentIndex() > 0) {
        condiz_[0]->setText(QString::fromStdString("Ridotto " + dati.Descrizione));
        // A long description keeps clear of the validation box: a smaller size, never a cut.
        TestoIntero(condiz_[0], Carattere("Arial", 12, true), condiz_[0]->geometry());
        // A design alone is not enough: the numbers must match the board too. If the shape has
        // changed since the last "Inserisci", the commands light up here but ComandoSistema still
        // stops them.
        if (inserisci_->isEnabled()) AbilitaComandi(true);
        colonneRidotto_ = dati.Colonne;
    } else {
        condiz_[0]->setText(VoceNessunRidotto);
        AbilitaComandi(false);
        colonneRidotto_ = 0;
    }
    condiz_[2]->setText(QString::fromStdString("Colonne     =" + TestoConSegno(colonneRidotto_)));
    // Leaves its result as text in p_.Sistema, which the next line shows. With no design the
    // column count is 0 and the cost is worked out for that.
    CalcolaCostoSistema(p_, colonneRidotto_);
    qSana_->setText(QString::fromStdString("€ " + p_.Sistema.CostoSistemaTesto));
    // A large total takes the room up to the fraction's "1", then a smaller type.
    TestoIntero(qSana_, Carattere("Arial", 12, true), Twip(6915, 0, 1860, 285));
    costoCalcolato_ = true;
    MostraCostoQuota();
}

void CedolinaConDisegno::MostraCostoQuota() {
    // Casting the first factor makes the whole product 64-bit. With 3,000,000 columns at 200 each
    // and 5 pairs it is 3,000,000,000, more than the 2,147,483,647 a 32-bit integer can hold.
    const int64_t totale = int64_t{colonneRidotto_} * p_.Varie.CostoColonna * p_.Varie.CoppieEuroNumeri;
    // The narrowing is harmless for the scroll bar's range, as 1 to 1000 fits well within 16 bits.
    ImpostaCopieStampa(p_, static_cast<int16_t>(pir_.Quote));
    const std::string quota = TestoCostoQuota(totale, pir_.Quote);
    // An empty result means there is no separate share to show, and the total already written in
    // qSana_ is repeated. That label must therefore be filled first, as SceltaRidotto does.
    costo_->setText(quota.empty() ? qSana_->text() : QString::fromStdString("€ " + quota));
    TestoIntero(costo_, Carattere("Times New Roman", 40, true), costo_->geometry());
}

// Called by the scroll bar and also directly, with the value of a new or opened drawing. In the
// direct case the bar is moved with its signals blocked; otherwise its valueChanged would call
// this function again from within.
void CedolinaConDisegno::CambiaQuote(int valore) {
    pir_.Quote = valore;
    if (quote_->value() != valore) {
        const QSignalBlocker blocco(quote_);
        quote_->setValue(valore);
    }
    quota2_->setText(QString::fromStdString(TestoConSegno(valore)));
    // Four digits take the room up to the scroll bar, then a smaller type.
    TestoIntero(quota2_, Carattere("Times New Roman", 27.75, true), Twip(8760, 560, 1540, 630));
    // The flag is set in SceltaRidotto. Before that there is neither a column count nor a total
    // text for the share to be worked out from.
    if (costoCalcolato_) MostraCostoQuota();
}

// --- Colours and frame ----------------------------------------------------

void CedolinaConDisegno::ApplicaColore(int riga, int colonna) {
    if (riga < 0 || riga >= 8 || colonna < 0 || colonna >= 5) return;
    const auto c = static_cast<uint32_t>(PalettePiramide[riga][colonna]);
    switch (elementoColore_) {
    // The new colour is remembered in the drawing and given to cells in the CasellaForma state;
    // cells in other states keep theirs. It returns at once because MostraColori does not draw the
    // board.
    case ColoreElementoNumeri:
        pir_.ColoreNumeri = c;
        for (int k = 1; k <= CellePiramide; ++k)
            if (pir_.Celle[k].Stato == CasellaForma) {
                pir_.Celle[k].Colore = c;
                MostraCella(k);
            }
        return;
    case ColoreElementoScritta: pir_.ColoreScritta = c; break;
    case ColoreElementoPubblicita: pir_.ColorePubblicita = c; break;
    case ColoreElementoConvalida: pir_.ColoreConvalida = c; break;
    case ColoreElementoDatiSistema: pir_.ColoreDatiSistema.fill(c); break;
    case ColoreElementoCosto: pir_.ColoreCosto = c; break;
    // One option covers both halves of the fraction, the fixed 1 and the number of shares.
    case ColoreElementoQuote: pir_.ColoreQuota1 = pir_.ColoreQuota2 = c; break;
    case ColoreElementoLinea: pir_.ColoreLinea = c; break;
    case ColoreElementoScrittaQuota: pir_.ColoreScrittaQuota = c; break;
    case ColoreElementoTotale: pir_.ColoreTotale = c; break;
    case ColoreElementoNomeGioco: pir_.ColoreNomeGioco = c; break;
    default: return;
    }
    MostraColori();
}

// The frame option belongs to the window and not to pir_, which is why opening or starting a
// drawing applies the current index again. setChecked does not raise idClicked, so checking the
// button here causes no second call.
void CedolinaConDisegno::ApplicaCornice(int indice) {
    indiceCornice_ = indice;
    if (QAbstractButton* b = opzioniCornice_->button(indice)) b->setChecked(true);
    MostraTavola();
}

// --- Toolbar ----------------------------------------------------------------

void CedolinaConDisegno::Comando(const QString& chiave) {
    // Commands on the drawing and the window are handled here. Whatever is left goes to
    // ComandoSistema, which insists on confirmed numbers and loaded columns; "StampaCedolina"
    // stays here because it prints the coupon as drawn and needs no columns.
    if (chiave == "Nuovo") {
        NuovaPiramide();
    } else if (chiave == "Apri") {
        ApriPiramide();
    } else if (chiave == "Salva") {
        Salva();
    } else if (chiave == "SalvaColNome") {
        SalvaColNome();
    } else if (chiave == "CambiaColori") {
        AlternaCornice(colori_, selezione_);
    } else if (chiave == "SelezionaNumeri") {
        AlternaCornice(selezione_, colori_);
    } else if (chiave == "StampaCedolina") {
        // The coupon is a play: without the EuroNumeri it is played with, no paper.
        if (!EuroNumeriPerGiocare(p_, d_)) return;
        SelezionaStampante(p_, d_, StampanteRicordata::Tabulato);
        StampaCedolinaPiramide();
    } else if (chiave == "Chiudi") {
        reject();
    } else {
        ComandoSistema(chiave);
    }
}

void CedolinaConDisegno::AlternaCornice(QGroupBox* mostra, QGroupBox* nascondi) {
    // Both panels use the same place, so the other one is hidden first. Each of the two steps
    // reaches eventFilter, which fits the window's width again.
    nascondi->hide();
    mostra->setVisible(!mostra->isVisible());
    if (mostra->isVisible()) mostra->raise();
}

void CedolinaConDisegno::NuovaPiramide() {
    // Asked before anything is changed, so a refusal leaves the current drawing as it was.
    if (!DisegnoLasciato()) return;
    formaModificata_ = true;
    colonneCaricate_ = false;
    nome_ = NuovoNomePiramide(p_.Cartella);
    AzzeraPiramide(pir_);
    MostraGrigliaNumeri();
    ElencaRidotti();
    AggiornaTitolo();
    ContaCaselleForma();
    ApplicaCornice(indiceCornice_);
    // The blank drawing becomes the reference, after ElencaRidotti has stored its list position in
    // pir_, so leaving it untouched raises no question.
    DisegnoAlSicuro();
}

void CedolinaConDisegno::ApriPiramide() {
    const std::string nome = CedolinaConDisApri::Scegli(p_, d_, this);
    // The file is chosen first and the unsaved drawing asked about second: cancelling the chooser
    // costs no question, and refusing the question opens nothing.
    if (nome.empty() || !DisegnoLasciato()) return;
    colonneCaricate_ = false;
    // Read into a copy, so an error halfway through the file cannot leave pir_ partly overwritten.
    // The move below happens once the whole file has been read.
    Piramide letta = pir_;
    try {
        LeggiPiramide(FilePiramide(p_.Cartella, nome), letta);
    } catch (const ErroreLettura& e) {
        // A missing, short or damaged file changes nothing in the window.
        AvvisoErrore(d_, "Sistema non leggibile:", "Il sistema " + nome + ".psc non può essere aperto:",
                     e.Motivo + " (riga " + std::to_string(e.Riga) + ")");
        return;
    }
    pir_ = std::move(letta);
    nome_ = nome;
    AggiornaTitolo();
    ContaCaselleForma();
    MostraColori();
    MostraGrigliaNumeri();
    CambiaQuote(pir_.Quote);
    // Saved now because ElencaRidotti resets PosizioneElenco to 0. If the position is 3 and the
    // rebuilt list has 5 entries, entry 3 is chosen again; with 3 entries or fewer the choice
    // stays at "none".
    const int32_t posizione = pir_.PosizioneElenco;
    ElencaRidotti();
    if (posizione >= 0 && posizione < ridotti_->count()) ScegliRidotto(posizione);
    // A saved drawing counts as confirmed, so its commands work without pressing "Inserisci"
    // again.
    formaModificata_ = false;
    ApplicaCornice(indiceCornice_);
    // Taken last, because the list position may have fallen back to "none" above and that alone
    // should not count as an edit.
    DisegnoAlSicuro();
}

// Compares the text that would go to the file with the text last known to be saved or loaded. An
// edit that is undone by hand therefore counts as no change.
bool CedolinaConDisegno::DisegnoCambiato() const { return TestoFilePiramide(pir_) != testoSalvato_; }

void CedolinaConDisegno::DisegnoAlSicuro() { testoSalvato_ = TestoFilePiramide(pir_); }

// True means the caller may discard the drawing. Salva is passed in as the saving step, and its
// result tells whether the file was really written.
bool CedolinaConDisegno::DisegnoLasciato() {
    if (!DisegnoCambiato()) return true;
    const std::string file = nome_ + ".psc";
    return ProcedereDopoDomanda(d_, DomandaSalvare("Nome sistema = " + file, "il disegno", file), [this] { return Salva(); });
}

bool CedolinaConDisegno::Salva() {
    try {
        SalvaPiramide(p_.Cartella, nome_, pir_);
        // Reached when the write did not throw. After a failed save the reference text stays the
        // old one, and the drawing still counts as changed.
        DisegnoAlSicuro();
        return true;
    } catch (const ErroreScrittura& e) {
        AvvisoErrore(d_, "Errore di scrittura:", "Il sistema " + nome_ + ".psc non è stato salvato:", e.what());
        return false;
    }
}

void CedolinaConDisegno::SalvaColNome() {
    const std::string nome = GestioneSalva::Chiedi(p_, nome_, this);
    if (nome.empty()) return;
    std::error_code ec;
    // The error_code form does not throw. If the check itself fails it returns false, no question
    // is asked, and trouble with the folder is reported by Salva instead.
    if (std::filesystem::exists(FilePiramide(p_.Cartella, nome), ec)) {
        Messaggio m;
        m.Modo = ModoAvvisoSiNo;
        m.Titolo = "Nome sistema = " + nome;
        m.Righe[1] = "File già esistente     =  " + nome;
        m.Righe[2] = "Sostituire il file?";
        m.FuocoSulRifiuto = true;
        if (d_.Avviso(m) == RispostaNo) return;
    }
    // Salva writes under nome_, so the new name must be in place before the call. On failure the
    // old one returns, and the title, which has not been touched yet, still agrees with it.
    const std::string vecchio = nome_;
    nome_ = nome;
    if (!Salva()) {
        nome_ = vecchio;
        return;
    }
    AggiornaTitolo();
    condiz_[3]->setText(QString::fromStdString("Nome          = " + nome_));
}

// --- The eight system commands ----------------------------------------------

bool CedolinaConDisegno::CaricaColonne() {
    // Columns are loaded once and reused by the commands that follow. A change of shape, numbers
    // or design clears the flag, as do "Inserisci", "Nuovo" and "Apri".
    if (colonneCaricate_) return true;
    const std::string codice = LeggiVoceRidotto(VoceRidottoScelta()).Codice;
    const ColonnePiramide esito = CaricaColonnePiramide(p_, d_, pir_, codice);
    // This outcome carries a message for the user to see. Any result other than Caricate, this one
    // included, then switches the commands off and returns false.
    if (esito.Esito == EsitoColonnePiramide::Manomesso) d_.Avviso(esito.Errore);
    if (esito.Esito != EsitoColonnePiramide::Caricate) {
        // No design, or one that cannot become columns: nothing to work on.
        AbilitaComandi(false);
        return false;
    }
    // The count of the columns really loaded replaces the one taken from the list entry, and the
    // table printout uses it from here.
    colonneRidotto_ = esito.Colonne;
    colonneCaricate_ = true;
    return true;
}

void CedolinaConDisegno::ComandoSistema(const QString& chiave) {
    // The numbers on the board have not been confirmed since the last change. The selection panel
    // is brought up so that the button named in the message is in view, and the commands stay off
    // until it is pressed.
    if (formaModificata_) {
        colori_->hide();
        selezione_->show();
        selezione_->raise();
        Casella c;
        c.Icona = IconaCasella::Informazione;
        c.Titolo = "Pronostico Modificato:";
        c.Testo = "Per procedere al calcolo premere il pulsante\n ''Inserisci'' nella finestra ''Seleziona il Sistema''.";
        d_.MostraCasella(c);
        AbilitaComandi(false);
        return;
    }
    if (!CaricaColonne()) return;
    if (chiave == "StampaSchedine") {
        StampaSchedinePiramide();
    } else if (chiave == "StampaTabulato") {
        StampaTabulatoPiramide();
    } else if (chiave == "ConfrontoSistema") {
        Confrontiamo w(p_, d_, this);
        w.exec();
    } else if (chiave == "DistribuzioneSegni") {
        Tortaa w(p_, d_, this);
        w.exec();
    } else if (chiave == "GraficoVincite") {
        Comfronto w(p_, d_, this);
        w.exec();
    } else if (chiave == "DistribuzioneVincite") {
        Comfronto2 w(p_, d_, this);
        w.exec();
    } else if (chiave == "Spoglio") {
        Spoglio w(p_, d_, this);
        // These three buttons are hidden for a pyramid system. They are found by object name, so a
        // renamed button would simply stay visible, with no error.
        for (int i : {4, 7, 9})
            if (auto* b = w.findChild<QWidget*>(QString("SpoglioVai_%1").arg(i))) b->setVisible(false);
        w.exec();
    }
}

void CedolinaConDisegno::StampaSchedinePiramide() {
    // Both helpers are named locals, so they last until the print window returns; as unnamed
    // temporaries they would end on their own line.
    const SegnaleDiStampa segnale(p_.Stampa, "Piramide");
    PiramideInStampa piramide(p_.Sistema, nome_);
    piramide.PerLeSchedine(pir_.Quote, condiz_[0]->text().toStdString());
    ApriStampaGiocata(p_, d_, this);
}

void CedolinaConDisegno::StampaTabulatoPiramide() {
    PiramideInStampa piramide(p_.Sistema, nome_);
    // ComandoSistema has run CaricaColonne by now, so this is the loaded count and not the one
    // read from the list.
    piramide.PerIlTabulato(colonneRidotto_);
    ApriTabulatoColonne(p_, d_, this);
}

void CedolinaConDisegno::StampaCedolinaPiramide() {
    // The coupon is the window's coupon area as it looks, without its
    // editing controls and without the cells outside the shape.
    selezione_->hide();
    colori_->hide();
    // The row buttons start at index 1, hence the + 1 that skips the unused slot. The scroll bar
    // and the cells outside the shape join the list below.
    std::vector<QWidget*> nascosti(righe_.begin() + 1, righe_.end());
    nascosti.push_back(quote_);
    for (int k = 1; k <= CellePiramide; ++k)
        if (pir_.Celle[k].Stato == CasellaFuori) nascosti.push_back(celle_[k]);
    // Takes the focus away from the text fields, so that no blinking cursor or selection ends up
    // on the printed coupon.
    setFocus();
    OpzioniCattura opzioni;
    opzioni.X = 3;
    opzioni.Y = 10;
    StampaFinestraCatturata(p_, d_, cedola_, nascosti, opzioni);
}

// --- The coupon's picture -------------------------------------------------------

void CedolinaConDisegno::ElencaCategorieImmagini() {
    categorie_->clear();
    for (const char* c : CategorieImmagini) categorie_->addItem(c);
    categoria_ = LeggiCartellaImmagini(p_.Cartella);
    // findText returns -1 for a category that is not in the list, and the combo then shows no
    // choice.
    const int i = categorie_->findText(QString::fromStdString(categoria_));
    categorie_->setCurrentIndex(i);
}

void CedolinaConDisegno::CambiaCategoriaImmagini() {
    // With no category set yet there is no old one to write for, so the newly chosen one is used
    // for the save as well.
    if (categoria_.empty()) categoria_ = categorie_->currentText().toStdString();
    // The files of the category left are written, then the new one is read.
    SalvaImmaginiCategoria();
    // Emptied before the next read, so names from the category just left cannot remain in the new
    // one's rows.
    immagini_ = FileImmagini();
    categoria_ = categorie_->currentText().toStdString();
    LeggiImmaginiCategoria();
    ElencaImmagini();
}

void CedolinaConDisegno::LeggiImmaginiCategoria() {
    // The category becomes part of a file path and may come from a saved file, so one that is not
    // valid is refused. An empty category is allowed and passes on to CartellaCategoria.
    if (!categoria_.empty() && !CategoriaValida(categoria_)) return;
    LeggiFileImmagini(p_.Percorso(CartellaCategoria(categoria_) + "cartac.txt"), immagini_);
}

void CedolinaConDisegno::ElencaImmagini() {
    foto_->clear();
    const std::vector<std::string> nomi = ElencaImmaginiCartella(p_.Percorso(CartellaCategoria(categoria_)));
    // Stops at the fixed number of rows, so pictures beyond it are not offered. The combo shows
    // the row index, which is what MostraImmagine uses to find the name.
    for (size_t i = 0; i < nomi.size() && i < RigheImmagini; ++i) {
        foto_->addItem(QString::number(i));
        immagini_.Nomi[i] = nomi[i];
    }
    // An empty folder still gets one entry. Picking it finds no file name, unless the category's
    // file supplied one for row 0.
    if (nomi.empty()) foto_->addItem("0");
    indiceImmagine_ = 0;
    foto_->setCurrentIndex(0);
    if (!nomi.empty()) MostraImmagine();
}

void CedolinaConDisegno::MostraImmagine() {
    if (indiceImmagine_ < 0 || indiceImmagine_ >= RigheImmagini) return;
    // A copy is trimmed of its trailing blanks, so a row holding nothing but blanks counts as
    // empty and leaves the picture unchanged.
    std::string nome = immagini_.Nomi[indiceImmagine_];
    while (!nome.empty() && nome.back() == ' ') nome.pop_back();
    if (nome.empty()) return;
    // A picture that does not load leaves the one shown before.
    const QPixmap figura = FiguraDaFile(p_.Percorso(CartellaCategoria(categoria_) + nome));
    if (figura.isNull()) return;
    const auto mm = [](int pixel) { return static_cast<int32_t>(qRound(pixel * 25.4 / 96.0)); };
    // The height is passed before the width, both as whole millimetres: a picture 96 pixels wide
    // is 25.4 mm, so 25.
    const ImmagineAdattata a = AdattaImmagine(mm(figura.height()), mm(figura.width()), SogliePiramide);
    if (!a.Mostrabile) return;
    immagine_->setPixmap(figura);
    // Centred on a fixed axis of the coupon. Dividing by 2.0 keeps the half millimetre: a width of
    // 45 puts the left edge 22.5 mm before the centre, where whole-number division would give 22.
    immagine_->setGeometry(Px(CentroImmaginePiramide - a.Larghezza / 2.0), DaTwip(2160), Px(a.Larghezza), Px(a.Altezza));
    immagine_->show();
}

void CedolinaConDisegno::SalvaImmaginiCategoria() {
    if (!categoria_.empty() && !CategoriaValida(categoria_)) return;
    // Changed on a copy, so that clearing the drawing option for the file does not alter the data
    // in memory.
    FileImmagini dati = immagini_;
    dati.OpzioneDisegno = 0;
    try {
        ScriviFileImmagini(p_.Percorso(CartellaCategoria(categoria_) + "cartpir.txt"), dati, true);
        // Written after the picture file. If that one fails, the remembered category is left as it
        // was, and a single message covers either failure.
        if (!categoria_.empty()) ScriviCartellaImmagini(p_.Cartella, categoria_);
    } catch (const ErroreScrittura& e) {
        AvvisoErrore(d_, "Errore di scrittura:", "La scelta dell'immagine non è stata salvata:", e.what());
    }
}

// --- Events -------------------------------------------------------------------

// A panel opens beside the side column, the window widening for it, where the
// screen has the room; on a narrower screen it moves over the side column as
// far as it must, never over the coupon, so that the window keeps within the
// screen with the whole coupon, its board too, in view.
void CedolinaConDisegno::PosaPannello(QGroupBox* pannello) {
    // The place beside the side column is preferred, the screen's limit pulls it left, and the
    // coupon's edge has the last word. If the first is 964 and the screen allows 900, the panel
    // goes to 900; if it allows 700 and the coupon ends at 759, it stops at 762.
    const int accanto = laterale_->geometry().right() + 7;
    const int entro = LarghezzaEntroSchermo(this) - pannello->width() - 2;
    pannello->move(std::max(std::min(accanto, entro), cedola_->geometry().right() + 3), pannello->y());
    pannello->raise();
}

void CedolinaConDisegno::AdattaLarghezza() {
    // Starts from the width without panels and grows for one that is open. With a panel's right
    // edge at 1200, a screen allowing 2000 gives 1207, one allowing 1205 gives 1205, and one
    // allowing 1100 gives 1203. isHidden() looks at the panel's own state, where isVisible() is
    // also false while the window itself is not shown.
    int larghezza = laterale_->geometry().right() + 7;
    // The border beyond an open panel narrows to what the screen leaves.
    for (QGroupBox* g : {selezione_, colori_})
        if (!g->isHidden())
            larghezza = std::max(larghezza, std::clamp(LarghezzaEntroSchermo(this), g->geometry().right() + 3,
                                                       g->geometry().right() + 7));
    setFixedSize(larghezza, AltezzaBarra + cedola_->height() + 6);
}

bool CedolinaConDisegno::eventFilter(QObject* oggetto, QEvent* evento) {
    if ((oggetto == selezione_ || oggetto == colori_) &&
        (evento->type() == QEvent::Show || evento->type() == QEvent::Hide)) {
        // The panel is placed before the width is computed, because AdattaLarghezza reads its
        // right edge. The event is not consumed and goes on to the base class.
        if (evento->type() == QEvent::Show) PosaPannello(static_cast<QGroupBox*>(oggetto));
        AdattaLarghezza();
        // On a screen too narrow for the window widened for it, the content scrolls to the panel.
        if (evento->type() == QEvent::Show) PortaInVista(static_cast<QWidget*>(oggetto));
    }
    if (oggetto == numeri_->viewport() && evento->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(evento);
        const QModelIndex i = numeri_->indexAt(m->position().toPoint());
        // The cell is turned back into its number: row 2, column 2 gives 23. The right and middle
        // buttons ask for the fixed state, the left one toggles. A release outside the cells
        // changes nothing but is still consumed.
        if (i.isValid()) CliccaNumero(i.row() * 10 + i.column() + 1, m->button() == Qt::RightButton || m->button() == Qt::MiddleButton);
        return true;
    }
    if (oggetto == numeri_ && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (!TastoDiGioco(k)) return QDialog::eventFilter(oggetto, evento);
        // These two keys are passed on as the control codes 8 and 13. Returning true also keeps
        // Return away from the dialog, which could otherwise treat it as a press of its default
        // button.
        if (k->key() == Qt::Key_Backspace || TastoInvio(k)) {
            TastoNumero(k->key() == Qt::Key_Backspace ? 8 : 13);  // Return moves on
            return true;
        }
        // Keys without printable text, such as the arrows, fall through, so the table still moves
        // its current cell by itself.
        if (!k->text().isEmpty() && k->text()[0].isPrint()) {
            TastoNumero(k->text()[0].toLatin1());
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void CedolinaConDisegno::done(int risultato) {
    // accept(), reject(), Escape and the close box all arrive here. Returning before QDialog::done
    // keeps the window open, which is what happens while a print is in progress.
    if (!p_.Stampa.StampaInCorso.empty()) return;
    // Every way of closing (Escape, "Chiudi", the close box) asks before the drawing goes.
    if (!ChiusuraConsentita()) return;
    // Position and shared system are dealt with once closing is certain. Given back any earlier, a
    // refused close would leave the window working on data that is no longer its own.
    SalvaPosizione(this, p_.Impostazioni, SlotPiramide);
    accantonato_->Restituisci();
    QDialog::done(risultato);
}

// exec() returns when the window has closed, so the dialog can live on the stack and its
// references to p and d stay valid throughout.
void ApriCedolinaConDisegno(Programma& p, Domande& d, QWidget* parent) {
    CedolinaConDisegno finestra(p, d, parent);
    finestra.exec();
}
