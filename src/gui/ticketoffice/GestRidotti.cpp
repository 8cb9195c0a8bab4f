/*
 * Lets the user mark a forecast on a grid of 50 numbers, lists the reduced designs that go with
 * it, and adapts, prints or analyses the one selected. A change to the forecast runs from the
 * grid's signal to AggiornaPronosticoRidotti, which recounts the numbers and rebuilds the list; a
 * selected row then feeds the cost and the statistics. The commands go through Prepara, which
 * loads the design's matrix, applies it to the forecast and copies the result to colonne_. They
 * work on the program's shared current system, so each first creates a SistemaAccantonato. The
 * flag aggiornamento_ keeps list signals from starting a selection while the rows are being
 * rebuilt.
 */
#include "gui/ticketoffice/GestRidotti.h"

#include <QApplication>
#include <QDateTime>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <chrono>

#include "core/app/Binomiali.h"
#include "core/program/ProcedureProgramma.h"
#include "core/program/ProcedureSistema.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureStampa.h"
#include "core/app/TestoFile.h"
#include "core/program/Azzeramenti.h"
#include "core/program/ProcedureStatoProgramma.h"
#include "core/ticketoffice/RidottoNelSistema.h"
#include "core/ticketoffice/SistemaAccantonato.h"
#include "core/ticketoffice/TestoCedolina.h"
#include "gui/analysis/Comfronto.h"
#include "gui/analysis/Comfronto2.h"
#include "gui/analysis/Tortaa.h"
#include "gui/app/Disegni.h"
#include "gui/app/Figlio.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/TastoPremuto.h"
#include "gui/checking/Confrontiamo.h"
#include "gui/checking/Spoglio.h"
#include "gui/printing/ImpostaStampa.h"
#include "gui/printing/StampaTab.h"

namespace {

// The constructor reads the window position under this slot and done() writes it back under the
// same one, so the two must stay in step.
constexpr int SlotPosizione = 39;
// Taller than its first design (8130), so that the design list shows a
// dozen designs without scrolling.
constexpr int Larghezza = 12855, AltezzaMinima = 8700;
// Red marks a number in play and yellow a capogioco on the forecast; cyan marks the current cell
// of the list and the separator rows of the statistics.
const QColor Rosso(255, 0, 0), Giallo(255, 255, 0), Ciano(0, 255, 255);

void Errore(Domande& d, const std::string& riga2, const std::string& riga3) {
    d.Avviso(NuovoErrore("Errore:", {"", riga2, riga3, ""}));
}

// The statistics grid's columns as wide as their texts: at least the
// group labels and, for the shares, "100,000" (every record ends with the
// shares), wider where the record shown holds a wider figure.
void AdattaColonneStatistiche(QTableWidget* g) {
    for (int c = 0; c < g->columnCount(); ++c) {
        const QStringList attesi = c == 0 ? QStringList{"Quattro", "Cinque"} : c == 6 ? QStringList{} : QStringList{"100,000"};
        g->setColumnWidth(c, LarghezzaColonnaPerTesti(g, c, 0, attesi));
    }
}

}  // namespace

// The number comes from the cell under the pointer at release, not at press: row 2, column 4 gives
// 2 * 10 + 4 + 1 = 25. A release outside the cells changes nothing. The right and middle buttons
// send mode 0, the others mode 5.
void GrigliaPronosticoRidotto::mouseReleaseEvent(QMouseEvent* e) {
    QTableWidget::mouseReleaseEvent(e);
    const QModelIndex i = indexAt(e->position().toPoint());
    if (!i.isValid()) return;
    setCurrentCell(i.row(), i.column());
    const int modo = (e->button() == Qt::RightButton || e->button() == Qt::MiddleButton) ? 0 : 5;
    emit Modifica(i.row() * 10 + i.column() + 1, modo);
}

// Keys that are not for the game go to the base class, as do those without text other than
// Backspace and Return. The same test guarantees that t[0] exists when it is read below.
void GrigliaPronosticoRidotto::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    const bool invio = TastoInvio(e);
    if (!TastoDiGioco(e) || (t.isEmpty() && e->key() != Qt::Key_Backspace && !invio))
        return QTableWidget::keyPressEvent(e);
    const int c = e->key() == Qt::Key_Backspace ? 8 : invio ? 13 : t[0].unicode();
    // With no current cell Qt reports -1 for row and column, so typing then starts at number 1.
    const int r = std::max(0, currentRow()), k = std::max(0, currentColumn());
    // A negative mode changes no number, but the cursor still moves on.
    const int modo = ModoDaTasto(c);
    if (modo >= 0) emit Modifica(r * 10 + k + 1, modo);
    // Every key moves the cursor on in reading order, 50 back to 1.
    const int prossimo = (r * 10 + k + 1) % 50;
    // From number 10 (row 0, column 9) the index is 10, so row 1, column 0; from number 50 it is
    // 50 % 50 = 0, the first cell.
    setCurrentCell(prossimo / 10, prossimo % 10);
}

GestRidotti::GestRidotti(Programma& p, Domande& d, QWidget* genitore) : QDialog(genitore), p_(p), d_(d) {
    setObjectName("GestRidotti");
    setWindowTitle("Ridotti Immediati:");
    // Held until the list is complete, so that filling it does not trigger Selezione through
    // currentCellChanged.
    aggiornamento_ = true;
    // Names and cells are read once for the life of the window; later rebuilds and sorts refer to
    // them by index.
    nomi_ = LeggiNomiRidotti(p_.Cartella);
    celle_ = PreparaColonneRidotti(nomi_);
    Costruisci();
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
    for (int n = 1; n <= 50; ++n) {
        const int s = p_.Sistema.StatoNumeri[n];
        // Of the current system's states just two carry over; any other counts as excluded. The
        // array is indexed by the number itself, 1 to 50, and element 0 stands for no number.
        pronostico_[n] = (s == NumeroInGioco || s == NumeroCapogioco) ? s : NumeroEscluso;
        ColoraNumero(n);
    }
    griglia_->setCurrentCell(0, 0);
    AggiornaPronosticoRidotti();
    aggiornamento_ = false;
    const int32_t inizio = InizioNumeroCedolina(LeggiNumeroCedolina(p_.Cartella, p_.Varie.NumeroConcorso));
    hScrNome_->setValue(inizio);
    // Written here as well because a scroll bar emits no valueChanged when it is given the value
    // it already has.
    labNome_->setText("N" + QString::number(hScrNome_->value()));
    if (elenco_->rowCount() > 0) {
        elenco_->setCurrentCell(0, 0);
        // Called directly because setCurrentCell gives no signal if the first cell is already
        // current.
        Selezione();
    }
}

// Builds the widgets and their connections but fills in no forecast or design; the constructor
// does that afterwards, once the grid's items exist.
void GestRidotti::Costruisci() {
    // The list of designs, wide enough for all its columns beside the scroll
    // bar of a long list ("Vincite Garantite" and "Ortogonale" a little wider
    // than their first widths, 800 and 900); the window grows with it.  The
    // design's file name and its cost again take the room their texts need
    // (2800 and 800 at first), so that the window fits a 1024 px screen whole.
    const char* intestazioni[] = {"Numeri In Gioco", "Fisse", "Vincite Garantite", "Punti", "Costo", "", "", ""};
    // Widths in twips. The last three columns have no heading, yet the code depends on them: 5
    // holds the design's name, 6 the text shown beside "Col N°" and 7 the type, "Ridotto" or
    // "Ortogonale".
    const int larghezze[] = {900, 600, 825, 1100, 800, 2200, 600, 1000};
    int larghezzaElenco = 2 + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int l : larghezze) larghezzaElenco += DaTwip(l);
    const int destra = larghezzaElenco + 24;  // where the right half starts (first at 432)
    // The window widens by as much as the right half has moved from its first place: with destra
    // at 600 it gains 168 pixels.
    const int larghezza = DaTwip(Larghezza) + destra - 432;
    resize(larghezza, DaTwip(AltezzaMinima));
    setMinimumHeight(DaTwip(AltezzaMinima));
    // The width is fixed and the height is free, which is why resizeEvent rearranges the frames
    // vertically only.
    setFixedWidth(larghezza);

    frame_[2] = Figlio(new QGroupBox("Inserisci  ridotto", this), "Frame2", {6, 0, larghezzaElenco + 12, 250});
    elenco_ = Figlio(new QTableWidget(0, 8, frame_[2]), "MSFGestioneS", {6, 18, larghezzaElenco, 226});
    for (int c = 0; c < 8; ++c) {
        elenco_->setHorizontalHeaderItem(c, new QTableWidgetItem(intestazioni[c]));
        elenco_->setColumnWidth(c, DaTwip(larghezze[c]));
    }
    elenco_->horizontalHeader()->setFixedHeight(DaTwip(560));
    elenco_->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    elenco_->horizontalHeader()->setSectionsClickable(true);
    PreparaGriglia(elenco_, {.IntestazioniRighe = false,
                             .Selezione = QAbstractItemView::NoSelection,
                             .AltezzaRighe = DaTwip(320)});
    connect(elenco_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { Ordina(c); });
    connect(elenco_, &QTableWidget::currentCellChanged, this, [this](int r, int c, int r0, int c0) {
        // The previous cell loses its highlight even while aggiornamento_ is set. Its coordinates
        // are -1 when there was none, and its item may be gone after a rebuild.
        if (r0 >= 0 && c0 >= 0)
            if (QTableWidgetItem* it = elenco_->item(r0, c0)) it->setBackground(QBrush());
        if (aggiornamento_ || r < 0) return;
        // A click in the columns without heading moves to column 4 of the same row. That
        // setCurrentCell enters this handler again, and the inner call runs Selezione, so the
        // outer one returns.
        if (c >= 5) {
            elenco_->setCurrentCell(r, 4);
            return;
        }
        Selezione();
    });

    // The forecast.
    frame_[1] = Figlio(new QGroupBox("Pronostico", this), "Frame1", {6, 256, larghezzaElenco + 12, 200});
    // Ten columns of 40 and five rows of 25 take 400 by 125 pixels, which fits the 404 by 127
    // given here without scroll bars.
    griglia_ = Figlio(new GrigliaPronosticoRidotto(5, 10, frame_[1]), "MSFlexGrid3", {8, 20, 404, 127});
    TabelloneDiGioco(griglia_);
    PreparaGriglia(griglia_, {.Intestazioni = false,
                              .IntestazioniRighe = false,
                              .Selezione = QAbstractItemView::NoSelection,
                              .BarraOrizzontale = false,
                              .BarraVerticale = false});
    for (int c = 0; c < 10; ++c) griglia_->setColumnWidth(c, 40);
    for (int r = 0; r < 5; ++r) griglia_->setRowHeight(r, 25);
    for (int n = 1; n <= 50; ++n) {
        auto* it = new QTableWidgetItem(QString::number(n));
        it->setTextAlignment(Qt::AlignCenter);
        griglia_->setItem((n - 1) / 10, (n - 1) % 10, it);
    }
    // The state must change first: the colour, the counts and the list are all derived from
    // pronostico_.
    connect(griglia_, &GrigliaPronosticoRidotto::Modifica, this, [this](int n, int modo) {
        CambiaStatoNumero(pronostico_, n, modo);
        ColoraNumero(n);
        AggiornaPronosticoRidotti();
        MostraCostoRidotto();
    });
    auto* da = Figlio(new QLabel(" Da  1  a  50", frame_[1]), "Label1_0", {8, 156, 90, 20});
    (void)da;
    texNumComp_ = Figlio(new QLineEdit(frame_[1]), "texNumComp", {100, 154, 40, 24});
    // The pattern limits the length to two digits but still lets 0 and 51 to 99 through; the
    // handler below deals with those.
    texNumComp_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), texNumComp_));
    connect(texNumComp_, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int v = t.toInt();
        // Typing 73 leaves 50, and typing 0 empties the field. setText and clear do not emit
        // textEdited, so the handler does not call itself.
        if (v > 50) texNumComp_->setText("50");
        else if (!t.isEmpty() && v < 1) texNumComp_->clear();
        // Read back from the field after the correction; an empty field gives 0.
        numeriCasuali_ = texNumComp_->text().toInt();
    });
    auto* computer = Figlio(new QPushButton("Pronostico casuale", frame_[1]), "commComputer", {148, 152, 150, 28});
    connect(computer, &QPushButton::clicked, this, [this] { PronosticoCasualeComando(); });
    auto* canc = Figlio(new QPushButton("Cancella:", frame_[1]), "CommCanc", {306, 152, 106, 28});
    connect(canc, &QPushButton::clicked, this, [this] { Cancella(); });

    // The win statistics.
    frame_[3] = Figlio(new QGroupBox("Distribuzione  vincite", this), "Frame3", {destra, 0, 419, 368});
    statistiche_ = Figlio(new QTableWidget(50, 8, frame_[3]), "MSFlexGrid2", {6, 18, 407, 344});
    const char* titoli[] = {"Numeri", "Cinque", "Quattro", "Tre", "Due", "Uno", "Zero", "Per%"};
    // The grid's own widths do not fit beside the list: a smaller font and
    // columns as wide as their texts.
    QFont piccolo = statistiche_->font();
    piccolo.setPointSizeF(8);
    statistiche_->setFont(piccolo);
    statistiche_->horizontalHeader()->setFont(piccolo);
    for (int c = 0; c < 8; ++c) statistiche_->setHorizontalHeaderItem(c, new QTableWidgetItem(titoli[c]));
    AdattaColonneStatistiche(statistiche_);
    statistiche_->horizontalHeader()->setFixedHeight(DaTwip(350));
    PreparaGriglia(statistiche_, {.IntestazioniRighe = false,
                                  .Selezione = QAbstractItemView::NoSelection,
                                  .AltezzaRighe = DaTwip(250)});

    // The commands, the cost, the shares and the coupon number.
    frame_[5] = Figlio(new QGroupBox(this), "Frame5", {destra, 375, 419, 160});
    const char* apri[] = {"&Adatta al pronostico", "", "&Chiudi"};
    const QRect posti[] = {{6, 8, 160, 30}, {172, 8, 40, 30}, {330, 8, 80, 30}};
    for (int i = 0; i < 3; ++i) {
        commApri_[i] = Figlio(new QPushButton(apri[i], frame_[5]), QString("CommApri_%1").arg(i), posti[i]);
        connect(commApri_[i], &QPushButton::clicked, this, [this, i] { ApriComando(i); });
    }
    commApri_[1]->setIcon(IconaPulsante("IP", QColor(50, 50, 120)));
    commApri_[1]->setToolTip("  Imposta Per Stampa  ");
    // The analyses open the windows the main toolbar opens on the current
    // system, so each button wears that command's picture and names it as
    // the toolbar does: one picture a command, one name a picture.
    const char* suggerimenti[] = {"  Visualizza Ridotto  ", " Distribuzione vincite ", " Grafico vincite ",
                                  " Confronto sistema ",    " Distribuzione segni ",   " Spoglio "};
    const QIcon figure[] = {
        IconaPulsante("VR", QColor(40, 110, 160)), IconaDellaBarra("DistVincite"), IconaDellaBarra("Probabilita"),
        IconaDellaBarra("ConfrontoStema"),         IconaDellaBarra("Torta"),       IconaDellaBarra("Spoglio")};
    // The index is also the case Analizza runs, so pictures, tooltips and cases must keep one
    // order. The buttons stand 42 pixels apart, the last at 6 + 5 * 42 = 216.
    for (int i = 0; i < 6; ++i) {
        comTabulato_[i] = Figlio(new QPushButton(frame_[5]), QString("ComTabulato_%1").arg(i), {6 + i * 42, 44, 38, 30});
        comTabulato_[i]->setIcon(figure[i]);
        comTabulato_[i]->setToolTip(suggerimenti[i]);
        connect(comTabulato_[i], &QPushButton::clicked, this, [this, i] { Analizza(i); });
    }
    auto* aiuto = Figlio(new QLabel("?", frame_[5]), "ImageHelp", {388, 48, 22, 22});
    aiuto->setAlignment(Qt::AlignCenter);
    aiuto->setToolTip(" Help ");
    frame_[4] = Figlio(new QGroupBox("Costo del Ridotto:", frame_[5]), "Frame4", {6, 80, 170, 74});
    labPrezzo_ = Figlio(new QLabel(frame_[4]), "LabPrezzo", {8, 20, 90, 20});
    labPrezzo_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Figlio(new QLabel("Lire, Euro", frame_[4]), "Label1_2", {102, 20, 64, 20});
    labNumCol_ = Figlio(new QLabel(frame_[4]), "LabNumCol", {8, 46, 90, 20});
    labNumCol_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Figlio(new QLabel("Col N°", frame_[4]), "Label1_4", {102, 46, 64, 20});
    Figlio(new QLabel("Quote:", frame_[5]), "Label1_1", {200, 84, 50, 20});
    quotes_ = Figlio(new QLabel("1", frame_[5]), "Quotes", {252, 84, 40, 20});
    hScrQuoteS_ = Figlio(new QScrollBar(Qt::Horizontal, frame_[5]), "HScrQuoteS", {200, 104, 210, 16});
    // The upper end of 1000 fits the int16_t that the handler casts to. The range is set before
    // the connection, so the starting value does not reach ImpostaCopieStampa.
    hScrQuoteS_->setRange(1, 1000);
    connect(hScrQuoteS_, &QScrollBar::valueChanged, this, [this](int v) {
        quotes_->setText(QString::number(v));
        ImpostaCopieStampa(p_, static_cast<int16_t>(v));
    });
    Figlio(new QLabel("Nome:", frame_[5]), "Label3", {200, 124, 50, 20});
    labNome_ = Figlio(new QLabel("N1", frame_[5]), "LabNome", {252, 124, 80, 20});
    hScrNome_ = Figlio(new QScrollBar(Qt::Horizontal, frame_[5]), "HScrNome", {200, 142, 210, 14});
    hScrNome_->setRange(1, 32760);
    connect(hScrNome_, &QScrollBar::valueChanged, this, [this](int v) { labNome_->setText("N" + QString::number(v)); });
    // A Return typed after the count of a random forecast draws no forecast.
    PulsantiSenzaInvio(this);
}

// Keeps the lower frames at the bottom edge and gives the spare height to the design list and the
// statistics. Qt sends a hidden widget its resize event when it is about to be shown, so the
// frames already exist despite the early resize in Costruisci.
void GestRidotti::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    const int h = AltezzaVisibile(this);
    frame_[5]->move(frame_[5]->x(), h - DaTwip(2500));
    frame_[3]->resize(frame_[3]->width(), h - DaTwip(2600));
    // The tables start 18 pixels down in their frames, so taking off 24 leaves 6 below them.
    statistiche_->resize(statistiche_->width(), frame_[3]->height() - 24);
    frame_[2]->resize(frame_[2]->width(), h - DaTwip(4360));
    elenco_->resize(elenco_->width(), frame_[2]->height() - 24);
    frame_[1]->move(frame_[1]->x(), h - DaTwip(4270) + 6);
    // The forecast starts at h - DaTwip(4270) + 6 and is DaTwip(4270) - 12 high, so it ends 6
    // pixels above the bottom.
    frame_[1]->resize(frame_[1]->width(), DaTwip(4270) - 12);
}

// Turns a number back into its cell, the inverse of row * 10 + column + 1: 30 gives row 2, column
// 9. An empty brush returns the cell to its default background.
void GestRidotti::ColoraNumero(int n) {
    QTableWidgetItem* it = griglia_->item((n - 1) / 10, (n - 1) % 10);
    if (!it) return;
    switch (pronostico_[n]) {
    case NumeroInGioco: it->setBackground(Rosso); break;
    case NumeroCapogioco: it->setBackground(Giallo); break;
    default: it->setBackground(QBrush()); break;
    }
}

// Must follow each change to pronostico_, since it refreshes the counts, the title, the system
// cost and the list together.
void GestRidotti::AggiornaPronosticoRidotti() {
    // The earlier value is restored at the end instead of false, because the constructor calls
    // this with the flag already set and needs it to stay so.
    const bool prima = aggiornamento_;
    // Counting starts at element 1, as element 0 is not a number of the forecast.
    inGioco_ = static_cast<int>(std::count(pronostico_.begin() + 1, pronostico_.end(), NumeroInGioco));
    fisse_ = static_cast<int>(std::count(pronostico_.begin() + 1, pronostico_.end(), NumeroCapogioco));
    frame_[1]->setTitle(QString::fromStdString(TitoloPronostico(inGioco_, fisse_)));
    // Below five numbers in play the cost is that of one column; from five on, the table gives the
    // column count. The fixed numbers do not enter this figure.
    CalcolaCostoSistema(p_, inGioco_ < 5 ? 1 : BinomialiCinque.c[inGioco_][5]);
    PronosticoRidottiCambiato(p_.Ridotti, p_.Stampa, inGioco_, fisse_);
    aggiornamento_ = true;
    CompilaListaRidotti();
    // Set after the list, because CompilaListaRidotti passes disponibili_ to RigheElencoRidotti.
    // The close button is left out and stays usable.
    for (QPushButton* b : {commApri_[0], commApri_[1]}) b->setEnabled(disponibili_);
    for (QPushButton* b : comTabulato_) b->setEnabled(disponibili_);
    aggiornamento_ = prima;
}

void GestRidotti::CompilaListaRidotti() {
    elenco_->setUpdatesEnabled(false);
    // Dropping all rows deletes the old items and their highlight and leaves the list without a
    // current cell.
    elenco_->setRowCount(0);
    // righe_ holds indices into celle_, one for each row shown. Ordina reorders these indices and
    // leaves celle_ as it is.
    righe_ = RigheElencoRidotti(nomi_, celle_, ChiavePronostico(inGioco_, fisse_), inGioco_ + fisse_ == 0, disponibili_);
    elenco_->setRowCount(static_cast<int>(righe_.size()));
    for (int i = 0; i < static_cast<int>(righe_.size()); ++i) {
        const auto& c = celle_[righe_[i]];
        for (int k = 0; k < 8; ++k) {
            // A design without cells still gets eight blank items, since Ordina writes to the
            // items without testing for null.
            auto* it = new QTableWidgetItem(c ? QString::fromStdString((*c)[k]) : QString());
            if (k <= 5) it->setTextAlignment(k == 5 ? (Qt::AlignHCenter | Qt::AlignBottom) : Qt::AlignCenter);
            elenco_->setItem(i, k, it);
        }
    }
    elenco_->setUpdatesEnabled(true);
}

// Without a current row the item is null and the result is an empty string, so callers need no
// check of their own.
std::string GestRidotti::TestoLista(int colonna) const {
    const QTableWidgetItem* it = elenco_->item(elenco_->currentRow(), colonna);
    return it ? it->text().toStdString() : std::string();
}

// The cost comes first: MostraCostoRidotto hands the row's name to RidottoSelezionato, and the
// statistics are then looked up by p_.Ridotti.NomeSelezionato.
void GestRidotti::Selezione() {
    if (QTableWidgetItem* it = elenco_->item(elenco_->currentRow(), elenco_->currentColumn())) it->setBackground(Ciano);
    MostraCostoRidotto();
    MostraStatisticheRidotto();
}

void GestRidotti::MostraCostoRidotto() {
    if (elenco_->currentRow() < 0) return;
    RidottoSelezionato(p_.Ridotti, TestoLista(5));
    labNumCol_->setText(QString::fromStdString(TestoLista(6)));
    // The text under "Costo" is taken as a number of columns, from which the price is worked out.
    // Blank or non-numeric text converts to 0 and leaves the price label as it was.
    const long long colonne = QString::fromStdString(TestoLista(4)).trimmed().toLongLong();
    if (colonne > 0) {
        CalcolaCostoSistema(p_, colonne);
        labPrezzo_->setText(QString::fromStdString(p_.Sistema.CostoSistemaTesto));
    }
}

// Makes a row taller and colours columns 1 to 7, leaving the label column alone. Items are created
// where missing, because clearContents has deleted them.
void GestRidotti::EvidenziaRigaStatistiche(int riga) {
    statistiche_->setRowHeight(riga, DaTwip(350));
    for (int c = 1; c <= 7; ++c) {
        QTableWidgetItem* it = statistiche_->item(riga, c);
        if (!it) statistiche_->setItem(riga, c, it = new QTableWidgetItem);
        it->setBackground(Ciano);
    }
}

void GestRidotti::MostraStatisticheRidotto() {
    const std::string tipo = TestoLista(7);
    // For another type, or when no record is found, the table keeps what it showed before.
    if (tipo != "Ridotto" && tipo != "Ortogonale") return;
    const StatisticheRidotto s = LeggiStatisticheRidotto(p_.Cartella, p_.Ridotti.NomeSelezionato);
    if (!s.Trovato || s.Conteggio < 1) return;
    // Row i of the record is table row i - 1 (the headings are the header).
    statistiche_->clearContents();
    statistiche_->setRowCount(s.Conteggio);
    int g = 0;
    // The loop stops one row short of the count: with a Conteggio of 10 it fills rows 0 to 8, and
    // row 9 is highlighted after it as the closing row.
    for (int i = 1; i < s.Conteggio; ++i) {
        const int r = i - 1;
        statistiche_->setRowHeight(r, DaTwip(250));
        // If the record has fewer lines than its count says, the remaining rows are treated as
        // empty text.
        const std::string riga = i - 1 < static_cast<int>(s.Righe.size()) ? s.Righe[i - 1] : std::string();
        // A separator closes a group: its row is highlighted, and the rows after it take the next
        // label from GruppiStatistiche.
        if (riga == SeparatoreRecordStatistiche) {
            EvidenziaRigaStatistiche(r);
            ++g;
            continue;
        }
        // Six labels are used, 0 to 5; rows after a sixth separator get a blank one.
        auto* etichetta = new QTableWidgetItem(g < 6 ? GruppiStatistiche[g] : "");
        etichetta->setTextAlignment(Qt::AlignCenter);
        statistiche_->setItem(r, 0, etichetta);
        const auto campi = CampiStatistiche(riga);
        // Seven fields go one column to the right of their index, since column 0 holds the group
        // label.
        for (int c = 0; c < 7; ++c) {
            auto* it = new QTableWidgetItem(QString::fromStdString(campi[c]));
            it->setTextAlignment(c == 6 ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
            statistiche_->setItem(r, c + 1, it);
        }
    }
    EvidenziaRigaStatistiche(s.Conteggio - 1);
    AdattaColonneStatistiche(statistiche_);
    // Brings the end of the record into view: 30 rows ask for position 24. Qt keeps the value
    // within the bar's range.
    if (s.Conteggio > 6) statistiche_->verticalScrollBar()->setValue(s.Conteggio - 6);
}

// Each column remembers its own direction: the first click sorts descending, the next ascending,
// whatever was sorted in between. The unnamed columns 6 and 7 do not sort.
void GestRidotti::Ordina(int colonna) {
    if (colonna < 0 || colonna > 5 || righe_.empty()) return;
    const bool discendente = ordine_[colonna] == 0;
    ordine_[colonna] = discendente ? 1 : 0;
    auto valore = [&](int nome) {
        const auto& c = celle_[nome];
        return c ? QString::fromStdString((*c)[colonna]).trimmed().toDouble() : 0.0;
    };
    // The sort is stable, so rows with equal values keep the order of the previous sort. Designs
    // without cells count as 0.
    std::stable_sort(righe_.begin(), righe_.end(), [&](int a, int b) {
        return discendente ? valore(a) > valore(b) : valore(a) < valore(b);
    });
    // Holds back the selection that setCurrentCell would start, so that it runs once, below, when
    // all texts are in place.
    aggiornamento_ = true;
    for (int i = 0; i < static_cast<int>(righe_.size()); ++i)
        for (int k = 0; k < 8; ++k) {
            const auto& c = celle_[righe_[i]];
            // The items are reused with new texts, which keeps their alignment; the background is
            // cleared because the highlight belongs to the old row.
            elenco_->item(i, k)->setText(c ? QString::fromStdString((*c)[k]) : QString());
            elenco_->item(i, k)->setBackground(QBrush());
        }
    // A sort by column 5 puts the cursor in column 4, as the redirection in the cell handler does
    // not run while the flag is set.
    elenco_->setCurrentCell(0, std::min(colonna, 4));
    aggiornamento_ = false;
    Selezione();
}

void GestRidotti::PronosticoCasualeComando() {
    // Seeded once, at the first use, so later draws continue the same sequence.
    static std::mt19937 caso(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // When no forecast is drawn the command ends here, before the list is rebuilt.
    if (!PronosticoCasuale(pronostico_, numeriCasuali_, caso)) return;
    griglia_->setUpdatesEnabled(false);
    for (int n = 1; n <= 50; ++n) ColoraNumero(n);
    griglia_->setCurrentCell(0, 0);
    AggiornaPronosticoRidotti();
    MostraCostoRidotto();
    // The rebuild left no current row, so the first design is selected again, if there is one.
    if (elenco_->rowCount() > 0) {
        elenco_->setCurrentCell(0, 0);
        Selezione();
    }
    griglia_->setUpdatesEnabled(true);
}

void GestRidotti::Cancella() {
    pronostico_.fill(NumeroEscluso);
    for (int n = 1; n <= 50; ++n) ColoraNumero(n);
    AggiornaPronosticoRidotti();
}

void GestRidotti::ApriComando(int indice) {
    switch (indice) {
    case 0: Adatta(); break;
    case 1: Stampa(); break;
    default:
        // Closing by the button clears the window signal first; accepting after Adatta does not
        // pass through here.
        p_.Stampa.AzzeraSegnale();
        accept();
        break;
    }
}

// Loads the selected design and leaves its columns, applied to the forecast, in colonne_. On false
// the caller must stop, as colonne_ may still hold an earlier design. With leggiCifre the settings
// read from the name go to impostazione_, which Adatta and Stampa use and Analizza does not.
bool GestRidotti::Prepara(bool leggiCifre) {
    if (elenco_->currentRow() < 0) return false;
    const std::string nome = TestoLista(5);
    if (!ScegliRidottoCompatibile(p_.Ridotti, p_.Stampa, nome, fisse_)) {
        d_.Avviso(NuovoMessaggio(ModoAvvisoOk, "Ridotto non compatibile:",
                                 {"Ridotto non compatibile al pronostico inserito!",
                                  "Evidenziare il ridotto da voler inserire nella",
                                  "finestra in alto a sinistra. I ridotti che si",
                                  "possono inserire sono segnati di colore rosso."}));
        return false;
    }
    const bool ortogonale = TestoLista(7) != "Ridotto";
    // Starts at the limit, which the test after loading rejects along with zero: a usable design
    // has from 1 to MaxRigheRidotto - 1 rows.
    int32_t righe = MaxRigheRidotto;
    if (ortogonale) ApriRidProgramma2(p_, d_, righe);
    else ApriRidProgramma(p_, d_, righe);
    if (righe < 1 || righe >= MaxRigheRidotto) {
        d_.Avviso(NuovoMessaggio(ModoAvvisoOk, "Ridotto non trovato:",
                                 {"", "Il ridotto non è presente nel programma.", "Nome ridotto = " + nome, ""}));
        return false;
    }
    if (leggiCifre) impostazione_ = ImpostazioneDaNome(nome, ortogonale);
    // A damaged design ends the command: no value outside 1..50 goes on.
    if (!ApplicaRidotto(p_.Ridotti.Matrice, righe, pronostico_, true)) {
        d_.Avviso(MessaggioRidottoManomesso(nome));
        return false;
    }
    // The matrix counts its rows from 1 and colonne_ from 0, so row 1 goes to colonne_[0], five
    // numbers a row.
    colonne_.assign(static_cast<size_t>(righe), {});
    for (int32_t i = 1; i <= righe; ++i) std::copy_n(p_.Ridotti.Matrice.Riga(i), 5, colonne_[i - 1].begin());
    return true;
}

void GestRidotti::Adatta() {
    // Created before Prepara, which already writes to the shared data. An early return leaves
    // without Conserva().
    SistemaAccantonato via(p_.Sistema, p_.Statistiche, p_.Analisi, p_.Ridotti, p_.CopieStampa);
    if (!Prepara(true)) return;
    ColonneTemporanee(p_, colonne_);
    RidottoAdottato(p_.Sistema, p_.Stampa, impostazione_, TestoLista(7) == "Ortogonale", pronostico_, fisse_,
                    hScrQuoteS_->value());
    // This is the one command that calls Conserva(): the adapted design is meant to remain the
    // current system after the window closes.
    via.Conserva();
    accept();
}

void GestRidotti::Stampa() {
    // The slips, the coupon and the played record all carry the EuroNumeri:
    // without them nothing is printed, written or recorded.
    if (!EuroNumeriPerGiocare(p_, d_)) return;
    SistemaAccantonato via(p_.Sistema, p_.Statistiche, p_.Analisi, p_.Ridotti, p_.CopieStampa);
    if (!Prepara(true)) return;
    // A reference, so the column count and the cost text below are those set by ColonneTemporanee
    // and CalcolaCostoSistema, not earlier values.
    const SistemaCorrente& s = p_.Sistema;
    ColonneTemporanee(p_, colonne_);
    const int32_t n = s.NumColonneInMemoria;
    CalcolaCostoSistema(p_, n);
    // Read once, so that date and time on the coupon belong to the same moment, even around
    // midnight.
    const QDateTime adesso = QDateTime::currentDateTime();
    const TestoCedolina t = CedolinaDi(pronostico_, impostazione_.Descrizione, s.CostoSistemaTesto,
                                       adesso.date().toString("dd/MM/yyyy").toStdString(),
                                       adesso.time().toString("HH:mm:ss").toStdString(), n, impostazione_.CodiceSistema,
                                       hScrNome_->value(), hScrQuoteS_->value());
    // A failed write is reported, but the printing goes on.
    try {
        ScriviTestoCedolina(p_.Cartella, t);
    } catch (const ErroreScrittura& e) {
        Errore(d_, "Testo della cedolina non scritto:", e.what());
    }
    // The slips of a design print as a coupon awaiting print: its record
    // follows only once they all went out.
    const SegnaleDiStampa segnale(p_.Stampa, "Cedolina");
    RidottoInStampa(p_.Sistema, impostazione_, pronostico_, fisse_, labNome_->text().toStdString(),
                    hScrQuoteS_->value());
    ImpostaCopieStampa(p_, static_cast<int16_t>(hScrQuoteS_->value()));
    ApriStampaGiocata(p_, d_, this);
    // Any other signal means no record is written. The title joins type and guarantee: a "Ridotto"
    // with G1 equal to 3 becomes "Ridotto Garanzia 3".
    if (p_.Stampa.SegnaleFinestre == "Stampato") {
        const std::string titolo = std::string(TestoLista(7) == "Ridotto" ? "Ridotto Garanzia" : "Ortogonale Garanzia") +
                                   " " + std::to_string(impostazione_.G1);
        try {
            RegistraGiocata(p_.Cartella, p_.Varie.NumeroConcorso, t, titolo, colonne_);
        } catch (const ErroreScrittura& e) {
            Errore(d_, "Giocata non registrata:", e.what());
        }
    }
}

// The analysis windows run modally, so the temporary columns stay in place until the user closes
// them, and `via` must live to the end of the method.
void GestRidotti::Analizza(int indice) {
    SistemaAccantonato via(p_.Sistema, p_.Statistiche, p_.Analisi, p_.Ridotti, p_.CopieStampa);
    if (!Prepara(false)) return;
    ColonneTemporanee(p_, colonne_);
    RidottoInAnalisi(p_.Sistema, labNome_->text().toStdString(), pronostico_, fisse_);
    switch (indice) {
    case 0: ApriTabulatoColonne(p_, d_, this); break;
    case 1: Comfronto2(p_, d_, this).exec(); break;
    case 2: Comfronto(p_, d_, this).exec(); break;
    case 3: Confrontiamo(p_, d_, this).exec(); break;
    case 4: Tortaa(p_, d_, this).exec(); break;
    default: {
        Spoglio w(p_, d_, this);
        // These buttons are hidden before the window opens. They are found by object name, and a
        // name that is not found is skipped.
        for (int k : {4, 7, 9})
            if (QWidget* b = w.findChild<QWidget*>(QString("SpoglioVai_%1").arg(k))) b->hide();
        w.exec();
        break;
    }
    }
}

// Accepting and rejecting a QDialog both end here, so this cleanup runs for Adatta as well as for
// a plain close. A failure to empty the coupon text is reported and does not stop the closing.
void GestRidotti::done(int r) {
    try {
        SvuotaTestoCedolina(p_.Cartella);
    } catch (const ErroreScrittura& e) {
        Errore(d_, "Testo della cedolina non svuotato:", e.what());
    }
    if (width() > DaTwip(2400)) SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    if (!disponibili_) NessunPercorsoScelto(p_);
    RidottiImmediatiChiusi(p_.Ridotti, p_.Stampa);
    // Comes last because it hides the dialog and ends exec(); the position is saved while the
    // window is still open.
    QDialog::done(r);
}
