/*
 * Builds the coupon dialog, fills it from the program's state and keeps the user's picture texts
 * and colours. The constructor makes the widgets first and then runs the loading steps, each of
 * which reads what an earlier one left in categoria_, immagini_, valori_ or colori_. After that
 * the handlers work on immagini_ and colori_ in memory, and Conferma writes both to disk. A change
 * of picture category is the exception: it writes the pictures file at once. Typed text reaches
 * immagini_ only through TienScritta, so the handlers that switch picture or category, confirm or
 * print call it first.
 */
#include "gui/crossword/CruciverbaInformazioni.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <cmath>

#include "core/app/Avvisi.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureProgramma.h"
#include "core/program/ProcedureSistema.h"
#include "core/app/TestoFile.h"
#include "gui/app/Figlio.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/TestoIntero.h"
#include "gui/printing/StampaCattura.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/TavolozzaColori.h"
#include "gui/app/Disegni.h"
#include "gui/app/FiguraFile.h"

namespace {

// The slot PrendiPosizione reads when the window opens and SalvaPosizione writes in done(); both
// must use the same number.
constexpr int SlotPosizione = 103;
// The picture is fitted by tenths up to 2,700 twips high, then by twentieths
// down to it, then by tenths to 3,900 wide, and centred in its frame.
constexpr SoglieAdattamento SoglieCruciverba{2700, 2700, 3900, 10, 20, 10};
// In twips. It sizes the frame and also gives MostraFotoScelta the middle to centre on, so the two
// cannot drift apart.
constexpr int LarghezzaFrameImmagine = 4085;

// Layout figures are in twips, 1,440 to the inch. Position and size are each turned into pixels on
// their own.
QRect Tw(int x, int y, int w, int h) { return {DaTwip(x), DaTwip(y), DaTwip(w), DaTwip(h)}; }

// The size is in points and may be a fraction, such as 8.25 or 15.75, hence setPointSizeF and not
// the integer setter.
QFont Carattere(const char* nome, double punti, bool grassetto = false) {
    QFont f(nome);
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}

// A colour of the file as Qt takes it (a value out of range keeps its low bytes).
QColor Colore(double c) { return ColoreQt(static_cast<int32_t>(static_cast<int64_t>(std::llround(c)) & 0xFFFFFF)); }
// A cell colour: 0 is the grid's normal background.
QColor Sfondo(double c) { return std::llround(c) == 0 ? QColor(Qt::white) : Colore(c); }

// A QLabel draws its text with WindowText and a QLineEdit with Text; setting both roles lets one
// helper serve the labels and scritta_.
void ColoreTesto(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    w->setPalette(pal);
}

// A grid for display only: it takes no selection and no focus. It starts with no rows or columns;
// PreparaGrigliaNumeri and DisegnaSchemaCedolina give it its size later.
QTableWidget* GrigliaCedolina(QWidget* genitore, const char* nome) {
    QTableWidget* g = NuovaGriglia(genitore, nome, 0, 0,
                                   {.Intestazioni = false,
                                    .IntestazioniRighe = false,
                                    .Selezione = QAbstractItemView::NoSelection,
                                    .BarraOrizzontale = false,
                                    .BarraVerticale = false,
                                    .Fuoco = false,
                                    .Cornice = QFrame::Box});
    g->setFrameShadow(QFrame::Plain);
    return g;
}

// The eleven elements a palette colour goes to, in the order of the file.
constexpr const char* ElementiColore[NumeroColoriCedolina] = {
    "Numeri:",      "Casella Numeri", "Numeri:",        "Casella Numeri:", "Scritta Personale:", "Costo:",
    "Quota numeri", "Quota Linea:",   "Quota Scritta:", "Quota Totale:",   "Diagonali:"};

}  // namespace

// The picture steps depend on their order: CaricaCategorieFoto sets categoria_, from which the
// next two build their paths, and LeggiCartaCategoria fills immagini_ before ElencaFotoCategoria
// hands it on and MostraFotoScelta takes the text and the name from it.
CruciverbaInformazioni::CruciverbaInformazioni(Programma& p, Domande& d, QWidget* genitore)
    : QDialog(genitore), p_(p), d_(d) {
    setObjectName("CruciverbaInformazioni");
    Costruisci();
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
    CaricaCategorieFoto();
    LeggiCartaCategoria();
    ElencaFotoCategoria();
    MostraFotoScelta();
    setWindowTitle(QString::fromStdString("Cedolina Cruciverba:  " + p_.Cruciverba.NomeSchema + ".sck"));
    // The decoration and the category's start picture (one equal to the
    // count of pictures selects nothing: picture 0 stays).
    if (immagini_.ImmagineScelta >= 0 && immagini_.ImmagineScelta < foto_->count()) SelezionaFoto(immagini_.ImmagineScelta);
    // ColoraNumeriInGioco needs three things ready: valori_ from this call, the cells made by
    // PreparaGrigliaNumeri and the colours read from the file.
    ScriviValori();
    PreparaGrigliaNumeri();
    // The member starts at 100, which ApplicaColoreScelto refuses. From here on a palette colour
    // picked before any option is clicked goes to element 0.
    elementoScelto_ = 0;
    colori_ = LeggiColoriCedolina(p_.Cartella);
    ColoraNumeriInGioco();
    DisegnaSchemaCedolina();
    ColoraTesti();
}

CruciverbaInformazioni::~CruciverbaInformazioni() {
    // A window destroyed while shown loses the focus afterwards, when its
    // members are gone: the personal text must not be stored then.
    QObject::disconnect(scritta_, nullptr, this, nullptr);
}

// Everything is placed at fixed positions, without layouts, and belongs to its Qt parent. Among
// children of the dialog the later ones lie above the earlier ones, which is how OK, Annulla and
// the colour panel show over the coupon; cedola_ must therefore stay the first one made.
void CruciverbaInformazioni::Costruisci() {
    // Below the coupon a strip of its own holds the picture's choice (see below).
    setFixedSize(DaTwip(11400), DaTwip(8535));
    // StampaCedolina hands this widget alone to the print, so whatever has to appear on paper must
    // be a child of cedola_ and not of the dialog.
    cedola_ = Figlio(new QWidget(this), "Picture1", Tw(0, 0, 11160, 8085));
    cedola_->setAutoFillBackground(true);
    QPalette bianco = cedola_->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    bianco.setColor(QPalette::Base, Qt::white);
    cedola_->setPalette(bianco);

    label1_[7] = Figlio(new QLabel(cedola_), "Label1_7", Tw(600, 0, 6135, 255));
    label1_[7]->setFont(Carattere("Arial", 8.25));
    schema_ = GrigliaCedolina(cedola_, "MsCruc");
    schema_->move(DaTwip(600), DaTwip(240));

    frameNumeri_ = Figlio(new QGroupBox("Numeri in Gioco", cedola_), "Frame1", Tw(7080, 120, 4085, 2500));
    frameNumeri_->setFont(Carattere("Arial", 9.75, true));
    frameNumeri_->setStyleSheet("QGroupBox { color: #008000; }");
    numeri_ = GrigliaCedolina(frameNumeri_, "MsCasuale");
    numeri_->setGeometry(Tw(150, 240, 3750, 2160));
    numeri_->setFont(Carattere("Arial", 8.25, true));

    frameImmagine_ = Figlio(new QGroupBox(cedola_), "FramImmagine", Tw(7080, 2630, LarghezzaFrameImmagine, 2735));
    immagine_ = Figlio(new QLabel(frameImmagine_), "ImagCheVoglio", Tw(0, 120, 10, 10));
    immagine_->setScaledContents(true);
    immagine_->hide();

    // Taller than its first design (2535), so that the cost of one share stands
    // under the fraction instead of across its lower number.
    auto* testi = Figlio(new QFrame(cedola_), "Frame2", Tw(600, 5350, 10565, 2700));
    testi->setFrameShape(QFrame::Box);
    CostruisciTesti(testi);

    // The editing controls float over the coupon, but for the picture's
    // choice: the picture fills its frame down to the text block, so the row
    // stands in the strip below the coupon, clear of both (and off the page,
    // which prints the coupon alone).
    constexpr int RigaFoto = 8145;
    foto_ = Figlio(new QComboBox(this), "CombFoto", Tw(7240, RigaFoto, 675, 315));
    // The activated signal comes only from a choice of the user, so the setCurrentIndex calls in
    // ElencaFotoCategoria and SelezionaFoto do not run this handler. The text has to be stored
    // before fotoCorrente_ changes, or it would land on the newly chosen picture.
    connect(foto_, &QComboBox::activated, this, [this](int i) {
        TienScritta();
        fotoCorrente_ = i;
        MostraFotoScelta();
    });
    categorie_ = Figlio(new QComboBox(this), "List3", Tw(7920, RigaFoto, 1575, 315));
    connect(categorie_, &QComboBox::activated, this, [this](int i) { CambiaCategoriaFoto(i); });
    const char* titoli[] = {"OK", "Annulla", "Chiudi", "Cambia Colori"};
    const QRect posti[] = {
        Tw(10320, 6240, 800, 375), Tw(10320, 6600, 795, 360), {}, Tw(9720, RigaFoto + 10, 1395, 300)};
    // Number 2 is left out, and its place is empty, because that button belongs to the colour
    // panel and is made in CostruisciColori.
    for (int i : {0, 1, 3}) {
        chiudi_[i] = Figlio(new QPushButton(titoli[i], this), QString("ComChiudi_%1").arg(i), posti[i]);
        // Push buttons in a QDialog are auto-default ones; without this, Enter in the personal
        // text could press one of them.
        chiudi_[i]->setAutoDefault(false);
    }
    connect(chiudi_[0], &QPushButton::clicked, this, [this] { Conferma(); });
    connect(chiudi_[1], &QPushButton::clicked, this, [this] { reject(); });
    connect(chiudi_[3], &QPushButton::clicked, this, [this] { pannello_->setVisible(!pannello_->isVisible()); });
    CostruisciColori();
}

// The index in label1_ is the number by which ScriviValori and ColoraTesti find a label, so it
// must not be reassigned here alone. Label 7 is made in Costruisci, because it stands above the
// grid; entries 8, 9, 18 and 23 have no label and stay null.
void CruciverbaInformazioni::CostruisciTesti(QFrame* f) {
    const QFont normale = Carattere("Arial", 8.25);
    // Gives back the label, so that a caller can replace the normal font in the same statement.
    auto etichetta = [&](int i, const QString& testo, const QRect& r, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        label1_[static_cast<size_t>(i)] = Figlio(new QLabel(testo, f), QString("Label1_%1").arg(i), r);
        label1_[static_cast<size_t>(i)]->setFont(normale);
        label1_[static_cast<size_t>(i)]->setAlignment(a);
        return label1_[static_cast<size_t>(i)];
    };
    const auto destra = Qt::AlignRight | Qt::AlignVCenter;
    // Captions end where the values start: x 1,800 on the left, 8,580 on the right.
    struct Riga {
        int didascalia, valore, x, y;
        const char* testo;
        int larghezza;
    };
    const Riga sinistra[] = {{1, 6, 480, 240, "Cruciverba:", 700},
                             {12, 14, 120, 480, "Diagonali Principali:", 700},
                             {13, 15, 120, 720, "Diagonali Secondarie:", 700},
                             {4, 11, 480, 1080, "Sviluppo:", 4900},
                             {24, 25, 120, 1320, "Sistemi Orizzontali:", 4900},
                             {26, 27, 120, 1560, "Sistemi Verticali:", 4900},
                             {28, 29, 120, 1800, "Sistemi Diagonali:", 4900},
                             {30, 31, 120, 2040, "Sist. Diag. Secondari", 4900}};
    for (const Riga& r : sinistra) {
        // The caption's width makes it end at 1,760 wherever it begins: from x 480 it is 1,280
        // wide, which leaves 40 twips before the value at 1,800.
        etichetta(r.didascalia, r.testo, Tw(r.x, r.y, 1760 - r.x, 240), destra);
        etichetta(r.valore, "----", Tw(1800, r.y, r.larghezza, 240));
    }
    label1_[6]->clear();
    label1_[11]->setText("Sviluppo");
    const Riga dx[] = {{3, 10, 7920, 165, "Sistemi:", 1000},
                       {32, 5, 6705, 345, "Colonne Uguali Eliminate:", 1000},
                       {17, 16, 7230, 555, "Numero Colonne:", 1000}};
    for (const Riga& r : dx) {
        // The caption starts 600 twips before its x and still ends at 8,540: for x 7,920 it runs
        // from 7,320 with a width of 1,220.
        etichetta(r.didascalia, r.testo, Tw(r.x - 600, r.y, 8540 - r.x + 600, 240), destra);
        etichetta(r.valore, "", Tw(8580, r.y, r.larghezza, 240));
    }
    scritta_ = Figlio(new QLineEdit(f), "TexScritta", Tw(2520, 240, 4095, 510));
    scritta_->setFont(Carattere("Arial", 18, true));
    scritta_->setAlignment(Qt::AlignCenter);
    // The field accepts twenty characters more than are kept, as TienScritta trims the blanks at
    // both ends before it cuts the text to length.
    scritta_->setMaxLength(LunghezzaScrittaImmagine + 20);
    // editingFinished comes on Enter and also when the field loses the focus, which is the case
    // the destructor guards against.
    connect(scritta_, &QLineEdit::editingFinished, this, [this] { TienScritta(); });
    etichetta(2, "", Tw(3300, 750, 3300, 330))->setFont(Carattere("Arial", 12, true));
    ColoreTesto(label1_[2], QColor(255, 0, 0));
    // The total cost ends where the share fraction starts.
    etichetta(19, "", Tw(7705, 825, 2400, 360))->setFont(Carattere("Times New Roman", 15.75));
    etichetta(20, "Quote:", Tw(6705, 1370, 930, 360), destra)->setFont(Carattere("MS Sans Serif", 13.5));
    // The share fraction: "1" over the number of shares, both centred on the bar.
    etichetta(0, "1", Tw(7750, 1185, 1490, 435), Qt::AlignCenter)->setFont(Carattere("MS Sans Serif", 18, true));
    // The bar of the fraction is a thin filled frame: its colour is the palette's Window role, set
    // in ColoraTesti, and shows only because the background is filled.
    linea_ = Figlio(new QFrame(f), "Line1", Tw(7750, 1590, 1490, 30));
    linea_->setAutoFillBackground(true);
    etichetta(21, "1", Tw(7750, 1590, 1490, 435), Qt::AlignCenter)->setFont(Carattere("MS Sans Serif", 18, true));
    etichetta(22, "", Tw(7250, 2040, 3200, 630))->setFont(Carattere("Times New Roman", 27.75, true));
    auto* decorazione = Figlio(new QLabel(f), "Image1", Tw(9375, 2140, 1170, 315));  // inside the frame's right edge
    decorazione->setScaledContents(true);
    decorazione->setPixmap(FiguraDaFile(p_.Percorso("nebu/Ln_snail3.gif")));
    // The decoration overlaps the right part of label 22, the cost of a share, so it goes behind
    // its siblings to leave the figure readable.
    decorazione->lower();
    aiuto_ = Figlio(new QLabel("?", f), "ImageHelp", Tw(10200, 1680, 315, 315));
    aiuto_->setAlignment(Qt::AlignCenter);
    aiuto_->setFrameShape(QFrame::Box);
    aiuto_->setToolTip(" Help ");
    stampa_ = Figlio(new QPushButton(f), "ComStampa", Tw(9600, 120, 900, 615));
    stampa_->setIcon(IconaAnteprimaStampa());
    stampa_->setToolTip("  Anteprima Stampa  ");
    stampa_->setAutoDefault(false);
    connect(stampa_, &QPushButton::clicked, this, [this] { StampaCedolina(); });
}

// The panel is a child of the dialog that starts hidden and is shown or hidden by button 3. A
// colour is changed in two steps: an option sets elementoScelto_, then a click on the palette
// applies the colour to that element.
void CruciverbaInformazioni::CostruisciColori() {
    pannello_ = Figlio(new QGroupBox("Nuovi Colori:", this), "Frame7", Tw(8040, 2040, 3315, 3180));
    pannello_->setAutoFillBackground(true);
    opzioni_ = new QButtonGroup(this);
    // The button's id is also the index in colori_ and in ElementiColore, so the options must keep
    // the order of the colours file.
    for (int i = 0; i < NumeroColoriCedolina; ++i) {
        auto* o = Figlio(new QRadioButton(ElementiColore[i], pannello_), QString("OptColora_%1").arg(i),
                         Tw(60, 240 + 240 * i, 1680, 240));
        opzioni_->addButton(o, i);
    }
    connect(opzioni_, &QButtonGroup::idClicked, this, [this](int i) { elementoScelto_ = i; });
    auto* tavolozza = new TavolozzaColori(PaletteCedolina, DaTwip(300) - 1, DaTwip(340) - 1, true, pannello_);
    Figlio(tavolozza, "MSFlexColore", Tw(1755, 120, 1515, 2750));
    connect(tavolozza, &TavolozzaColori::Scelto, this, [this](int, int, int32_t c) { ApplicaColoreScelto(c); });
    // The button comes after eleven option rows: 240 + 2,640 + 30 = 2,910, and with its height of
    // 270 it ends exactly at the panel's 3,180. A twelfth element would need a taller panel.
    chiudi_[2] = Figlio(new QPushButton("Chiudi", pannello_), "ComChiudi_2", Tw(120, 240 + 240 * 11 + 30, 735, 270));
    chiudi_[2]->setAutoDefault(false);
    connect(chiudi_[2], &QPushButton::clicked, this, [this] { pannello_->hide(); });
    pannello_->hide();
}

// --- The coupon's content ------------------------------------------------------

void CruciverbaInformazioni::ScriviValori() {
    // The values are kept in a member because ColoraNumeriInGioco reads NumeriSchema again at each
    // change of colour.
    valori_ = CompilaCedolinaCruciverba(p_, p_.Cruciverba);
    const ValoriCedolinaCruciverba& v = valori_;
    auto metti = [this](int i, const std::string& t) { label1_[static_cast<size_t>(i)]->setText(QString::fromStdString(t)); };
    metti(2, v.Euronumeri);
    metti(6, v.Dimensioni);
    frameNumeri_->setTitle(QString::fromStdString(v.NumeriInGioco));
    metti(10, v.Sistemi);
    metti(14, v.DiagonaliPrincipali);
    metti(15, v.DiagonaliSecondarie);
    metti(11, v.Sviluppo);
    metti(16, v.Colonne);
    metti(19, v.CostoTotale);
    metti(21, v.Quote);
    metti(22, v.CostoQuota);
    // Maps the system types 1 to 4 to their value labels, so type 3 goes to label 29. Entry 0 only
    // fills the place, as the loop starts at 1.
    const int valoriTipo[] = {0, 25, 27, 29, 31};
    for (int k = 1; k <= 4; ++k) metti(valoriTipo[k], v.Tipi[static_cast<size_t>(k)]);
    metti(5, v.UgualiEliminate);
    metti(7, v.Titolo);
    // Every EuroNumero and every figure whole on the coupon: a long list takes
    // the room between the diagonals' answers and the column count, a large
    // amount a smaller type.
    TestoIntero(label1_[2], label1_[2]->font(), Tw(2600, 750, 4000, 325), true);
    for (int i : {16, 19, 21, 22}) {
        QLabel* l = label1_[static_cast<size_t>(i)];
        TestoIntero(l, l->font(), l->geometry());
    }
}

// Number n stands in row (n - 1) / 10 and column (n - 1) % 10: 37 is in row 3, column 6.
// ColoraNumeriInGioco finds its cells by the same rule. The table takes ownership of the items.
void CruciverbaInformazioni::PreparaGrigliaNumeri() {
    numeri_->setRowCount(5);
    numeri_->setColumnCount(10);
    // The 2 is the box frame, one pixel on each side. What the integer divisions leave over stays
    // unused at the right and bottom edges.
    const int larghezza = (numeri_->width() - 2) / 10, altezza = (numeri_->height() - 2) / 5;
    for (int c = 0; c < 10; ++c) numeri_->setColumnWidth(c, larghezza);
    for (int r = 0; r < 5; ++r) {
        numeri_->setRowHeight(r, altezza);
        for (int c = 0; c < 10; ++c) {
            auto* cella = new QTableWidgetItem(QString::number(10 * r + c + 1));
            cella->setTextAlignment(Qt::AlignCenter);
            numeri_->setItem(r, c, cella);
        }
    }
}

// Runs at opening and again when colour 0 or 1 changes. A number whose NumeriSchema entry is 0 has
// its figure replaced by a dash, which is final: valori_ is filled once, so the number cannot come
// into play while the window is open.
void CruciverbaInformazioni::ColoraNumeriInGioco() {
    const QColor testo = Colore(colori_[0]), casella = Sfondo(colori_[1]);
    for (int n = 1; n <= 50; ++n) {
        QTableWidgetItem* cella = numeri_->item((n - 1) / 10, (n - 1) % 10);
        if (!cella) continue;
        cella->setForeground(testo);
        if (valori_.NumeriSchema[static_cast<size_t>(n)] == 0) {
            cella->setBackground(Qt::white);
            cella->setText("-");
        } else {
            cella->setBackground(casella);
        }
    }
}

// Rebuilds the whole grid from the program's schema, so it can be called again after a change of
// colour. It reads colours 2, 3 and 10 and leaves the schema itself untouched.
void CruciverbaInformazioni::DisegnaSchemaCedolina() {
    const StatoCruciverba& s = p_.Cruciverba;
    const int righe = s.RigheGriglia, colonne = s.ColonneGriglia;
    // An empty schema must stop here, because the cell sizes below divide by the rows and columns.
    if (righe < 1 || colonne < 1) return;
    schema_->clear();
    schema_->setRowCount(righe);
    schema_->setColumnCount(colonne);
    // The cells share an area of 6,200 by 4,850 twips: a schema of 10 by 10 gets cells 620 wide
    // and 485 high. The grid is then resized to the rounded cells plus a small margin, so no gap
    // is left inside it.
    const int alta = DaTwip(static_cast<int>(std::lround(4850.0 / righe)));
    const int larga = DaTwip(static_cast<int>(std::lround(6200.0 / colonne)));
    for (int r = 0; r < righe; ++r) schema_->setRowHeight(r, alta);
    for (int c = 0; c < colonne; ++c) schema_->setColumnWidth(c, larga);
    schema_->resize(larga * colonne + DaTwip(70), alta * righe + DaTwip(70));
    QFont font("Arial");
    font.setBold(true);
    // The figures take eleven twentieths of the cell's shorter side and never go under 6 pixels: a
    // cell of 41 by 32 pixels gives 32 * 11 / 20 = 17.
    font.setPixelSize(std::max(6, std::min(alta, larga) * 11 / 20));
    schema_->setFont(font);
    // The diagonals are coloured only when they are in play and the grid is square. In a 5 by 5
    // grid they are the cells with r == c or r == 4 - c, which meet in the centre.
    const bool diagonali = s.DiagonaliPrincipali == 1 && righe == colonne;
    const QColor testo = Colore(colori_[2]), casella = Sfondo(colori_[3]), diagonale = Sfondo(colori_[10]);
    for (int c = 0; c < colonne; ++c)
        for (int r = 0; r < righe; ++r) {
            const int v = s.CaselleSchema[static_cast<size_t>(r)][static_cast<size_t>(c)];
            auto* cella = new QTableWidgetItem;
            cella->setTextAlignment(Qt::AlignCenter);
            cella->setForeground(testo);
            cella->setBackground(diagonali && (r == c || r == righe - 1 - c) ? diagonale : casella);
            if (v >= SchemaChiuso) {
                // A closed cell is black and shows nothing.
                cella->setBackground(ColoreQt(0x000001));
            } else {
                // An open cell above 50 holds its number plus 100, so 137 is shown as 37. A cell
                // at 0 holds no number and stays without text.
                const int n = v > 50 ? v - 100 : v;
                if (n > 0) cella->setText(QString::number(n));
            }
            schema_->setItem(r, c, cella);
        }
}

// Applies colours 4 to 9, those that belong to texts and not to grids. Colour 6 goes to both
// halves of the share fraction, labels 0 and 21, and colour 7 to the bar between them.
void CruciverbaInformazioni::ColoraTesti() {
    ColoreTesto(scritta_, Colore(colori_[4]));
    ColoreTesto(label1_[22], Colore(colori_[5]));
    ColoreTesto(label1_[0], Colore(colori_[6]));
    ColoreTesto(label1_[21], Colore(colori_[6]));
    QPalette pal = linea_->palette();
    pal.setColor(QPalette::Window, Colore(colori_[7]));
    linea_->setPalette(pal);
    ColoreTesto(label1_[20], Colore(colori_[8]));
    ColoreTesto(label1_[19], Colore(colori_[9]));
}

// Stores the colour in memory and redraws only the part that uses it. Nothing is written until
// Conferma, so leaving with Annulla drops the change. The check also keeps the index within
// colori_.
void CruciverbaInformazioni::ApplicaColoreScelto(int32_t colore) {
    if (elementoScelto_ < 0 || elementoScelto_ >= NumeroColoriCedolina) return;
    colori_[static_cast<size_t>(elementoScelto_)] = colore;
    switch (elementoScelto_) {
    case 0:
    case 1: ColoraNumeriInGioco(); break;
    case 2:
    case 3:
    case 10: DisegnaSchemaCedolina(); break;
    default: ColoraTesti(); break;
    }
}

// --- The pictures --------------------------------------------------------------

void CruciverbaInformazioni::CaricaCategorieFoto() {
    // The list is filled before the category is looked up in it. When categoria_ is not among the
    // entries, findText gives -1 and the combo shows no choice.
    categorie_->clear();
    for (const char* c : CategorieImmagini) categorie_->addItem(c);
    categoria_ = LeggiCartellaImmagini(p_.Cartella);
    categorie_->setCurrentIndex(categorie_->findText(QString::fromStdString(categoria_)));
}

// SalvaCartaCategoria builds the same path from categoria_; the two must stay alike, or texts
// would be read from one file and saved to another.
void CruciverbaInformazioni::LeggiCartaCategoria() {
    LeggiFileImmagini(p_.Percorso(CartellaCategoria(categoria_) + "cartac.txt"), immagini_);
}

// The combo lists positions, not file names: entry i stands for row i of Nomi and Scritte in
// immagini_. A folder without pictures still gives one entry, "0", so the personal text of row 0
// can be edited.
void CruciverbaInformazioni::ElencaFotoCategoria() {
    foto_->clear();
    const std::vector<std::string> nomi = ElencaImmaginiInFile(p_.Percorso(CartellaCategoria(categoria_)), immagini_);
    for (size_t i = 0; i < nomi.size(); ++i) foto_->addItem(QString::number(i));
    if (nomi.empty()) foto_->addItem("0");
    fotoCorrente_ = 0;
    foto_->setCurrentIndex(0);
}

// The text is set before the picture is looked for, so it follows the choice even when the row has
// no name or the picture cannot be shown.
void CruciverbaInformazioni::MostraFotoScelta() {
    if (fotoCorrente_ < 0 || fotoCorrente_ >= RigheImmagini) return;
    scritta_->setText(QString::fromStdString(Rifila(immagini_.Scritte[static_cast<size_t>(fotoCorrente_)])));
    scritta_->setCursorPosition(0);
    const std::string nome = Rifila(immagini_.Nomi[static_cast<size_t>(fotoCorrente_)]);
    if (nome.empty()) return;
    const QPixmap figura = FiguraDaFile(p_.Percorso(CartellaCategoria(categoria_) + nome));
    // A picture that does not load leaves the one shown before.
    if (figura.isNull()) return;
    // The fitting works in twips, so the pixel sizes are converted first; the height goes before
    // the width.
    const ImmagineAdattata a = AdattaImmagine(ATwip(figura.height()), ATwip(figura.width()), SoglieCruciverba);
    if (!a.Mostrabile) return;
    immagine_->setPixmap(figura);
    // Centres the fitted picture in the frame: a width of 3,000 starts at 2,042 - 1,500 = 542
    // twips.
    immagine_->setGeometry(Tw(LarghezzaFrameImmagine / 2 - a.Larghezza / 2, 120, a.Larghezza, a.Altezza));
    immagine_->show();
}

// Selects a picture from code. An index outside the list changes nothing, and the text in the
// field is not stored here: CambiaCategoriaFoto has already done so.
void CruciverbaInformazioni::SelezionaFoto(int indice) {
    if (indice < 0 || indice >= foto_->count()) return;
    foto_->setCurrentIndex(indice);
    fotoCorrente_ = indice;
    MostraFotoScelta();
}

void CruciverbaInformazioni::TienScritta() {
    if (fotoCorrente_ < 0 || fotoCorrente_ >= RigheImmagini) return;
    // Forty characters at most; the file pads the rest.
    const std::string t = scritta_->text().trimmed().left(LunghezzaScrittaImmagine).toStdString();
    // This changes the copy in memory only; SalvaCartaCategoria takes it to disk.
    immagini_.Scritte[static_cast<size_t>(fotoCorrente_)] = t;
}

// Writes the texts and then the category's name. An empty category is allowed and means the base
// folder, for which no name is recorded; a name that is not valid returns false with no message.
bool CruciverbaInformazioni::SalvaCartaCategoria() {
    if (!categoria_.empty() && !CategoriaValida(categoria_)) return false;
    try {
        std::filesystem::create_directories(p_.Percorso(CartellaCategoria(categoria_)));
        // The pictures file goes before the category's name, so a failed write leaves the name
        // recorded earlier as it was.
        ScriviFileImmagini(p_.Percorso(CartellaCategoria(categoria_) + "cartac.txt"), immagini_);
        if (!categoria_.empty()) ScriviCartellaImmagini(p_.Cartella, categoria_);
    } catch (const std::exception& e) {
        // A failure is reported and turned into false, never thrown on: both callers continue, one
        // to the new category and the other to closing the window.
        AvvisoErrore(d_, "Errore di scrittura:", "Le scritte delle immagini non sono state salvate:", e.what());
        return false;
    }
    return true;
}

// Moves the window to another category. Until categoria_ is replaced, the steps still concern the
// old one, so storing and saving must stay above that line. The new name is recorded only by the
// next save.
void CruciverbaInformazioni::CambiaCategoriaFoto(int voce) {
    if (voce < 0) return;
    TienScritta();
    const std::string scelta = categorie_->itemText(voce).toStdString();
    // The texts on view go back to the file they came from: with no category
    // in use that is immagini/cartac.txt, never the chosen category's file,
    // which is read next.
    SalvaCartaCategoria();
    // The names come from the new folder; the texts stay until its file gives its own.
    for (std::string& n : immagini_.Nomi) n.assign(static_cast<size_t>(LunghezzaNomeImmagine), ' ');
    categoria_ = scelta;
    // Set before the reading, so that picture 1 is the start picture unless the file gives
    // another.
    immagini_.ImmagineScelta = 1;
    LeggiCartaCategoria();
    ElencaFotoCategoria();
    MostraFotoScelta();
    const int voci = foto_->count();
    // With 3 pictures and a start picture of 5, one is drawn at random. With 1 picture and a start
    // picture of 1 nothing is drawn, and SelezionaFoto refuses the index, so picture 0 stays.
    if (voci < immagini_.ImmagineScelta)
        immagini_.ImmagineScelta = ImmagineACaso(voci);
    SelezionaFoto(immagini_.ImmagineScelta);
}

// --- Commands ----------------------------------------------------------------

void CruciverbaInformazioni::Conferma() {
    // Clicking OK or pressing it by keyboard must not depend on the field having lost the focus,
    // so the text is taken here. A failure to save the colours is reported but stops neither the
    // pictures file nor the closing.
    TienScritta();
    try {
        SalvaColoriCedolina(p_.Cartella, colori_);
    } catch (const std::exception& e) {
        AvvisoErrore(d_, "Errore di scrittura:", "I colori della cedolina non sono stati salvati:", e.what());
    }
    SalvaCartaCategoria();
    accept();
}

void CruciverbaInformazioni::StampaCedolina() {
    // The coupon is a play's: its EuroNumeri and its cost, which they make.
    if (!EuroNumeriPerGiocare(p_, d_)) return;
    pannello_->hide();
    // A text wider than its box is printed from its beginning.
    TienScritta();
    scritta_->setCursorPosition(0);
    setFocus();  // no text cursor on the page
    // The frames of the text and of the picture are taken off for the print only; the lines after
    // the print put them back, so a return added in between would leave the window without them.
    scritta_->setFrame(false);
    frameImmagine_->setFlat(true);
    frameImmagine_->setStyleSheet("QGroupBox { border: none; }");
    OpzioniCattura o;
    o.X = 2;
    o.Y = 7;
    // The coupon itself: the dialog's grey beyond its right and bottom edges
    // would print as a strip.
    StampaFinestraCatturata(p_, d_, cedola_, {chiudi_[0], chiudi_[1], chiudi_[3], foto_, aiuto_, stampa_, categorie_},
                            o);
    scritta_->setFrame(true);
    frameImmagine_->setFlat(false);
    frameImmagine_->setStyleSheet({});
}

// accept() and reject() both end here, so one check keeps the window open while a print is in
// progress, and the position is saved whichever way it closes.
void CruciverbaInformazioni::done(int risultato) {
    if (!p_.Stampa.StampaInCorso.empty()) return;
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    QDialog::done(risultato);
}

// Refuses the window's own close button during a print. Otherwise QDialog turns the event into
// reject(), which reaches done() and saves the position.
void CruciverbaInformazioni::closeEvent(QCloseEvent* e) {
    if (!p_.Stampa.StampaInCorso.empty()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}
