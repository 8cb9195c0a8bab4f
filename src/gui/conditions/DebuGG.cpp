/*
 * Runs the window that marks one column on a board of 50 numbers and lists its measures. Board
 * keys and clicks arrive through the event filter, change colonna_ and repaint the board; the
 * measures are then recomputed if the column is complete and blanked if not. Printing and text
 * export read the measures stored by the last computation, so both refuse an incomplete column.
 * The constructor loads the column file and closing the window writes it back.
 */
#include "gui/conditions/DebuGG.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/program/Programma.h"
#include "core/program/ProcedureStatoProgramma.h"
#include "gui/app/Dialoghi.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/printing/F_Anteprima.h"
#include "gui/printing/Stampanti.h"
#include "gui/statistics/FinestreStatistiche.h"
#include "gui/app/Disegni.h"
#include "gui/app/TastoPremuto.h"

namespace {

// Used both when the position is saved on closing and when the window is opened, so the two stay
// in step.
constexpr int SlotPosizione = 73;
const QColor Rosso(255, 0, 0);

// Serves both failed writes, the text export and the column file; `motivo` is the error string
// returned by the function that wrote.
Messaggio Errore(const std::string& riga1, const std::string& motivo) {
    Messaggio m;
    m.Titolo = "Errore:";
    m.Errore = true;
    m.Righe = {riga1, motivo, "", ""};
    return m;
}

}  // namespace

DebuGG::DebuGG(Programma& p, Domande& domande, QWidget* parent) : QWidget(parent), p_(p), domande_(domande) {
    setObjectName("DebuGG");
    setWindowTitle("Debug della colonna Vincente.!");

    numeri_ = new QTableWidget(5, 10, this);
    numeri_->setObjectName("MSFSpoglio");
    PreparaGriglia(numeri_, {.Intestazioni = false,
                             .IntestazioniRighe = false,
                             .Selezione = QAbstractItemView::NoSelection,
                             .BarraOrizzontale = false,
                             .BarraVerticale = false,
                             .AltezzaRighe = DaTwip(330),
                             .LarghezzaColonne = DaTwip(385)});
    // Ten columns and five rows in sight, within the frame.
    numeri_->setFixedSize(10 * DaTwip(385) + 2 * numeri_->frameWidth(), 5 * DaTwip(330) + 2 * numeri_->frameWidth());
    // Cell (r, c) holds 10 * r + c + 1, so row 2, column 3 shows 24. Colora and SegnaNumero rely
    // on this same layout.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 10; ++c) numeri_->setItem(r, c, NuovaCella(QString::number(10 * r + c + 1)));
    // SegnaNumero and Avanza read the current cell. Without one, row and column are -1 and the
    // number would come out as -10.
    numeri_->setCurrentCell(0, 0);

    auto* fila = new QHBoxLayout;
    const QIcon icone[4] = {style()->standardIcon(QStyle::SP_DialogResetButton),
                            style()->standardIcon(QStyle::SP_DialogCloseButton), IconaPulsante("StC", QColor(60, 90, 140)),
                            IconaSalvaTesto()};
    const char* suggerimenti[4] = {" Azzera la colonna ", " Chiudi ", "  Stasmpa Condizioni  ", " Salva in TXT "};
    for (int i = 0; i < 4; ++i) {
        pulsanti_[i] = new QPushButton(icone[i], i == 3 ? "Salva in TXT" : "", this);
        pulsanti_[i]->setObjectName(QString("SpoglioVai_%1").arg(i));
        pulsanti_[i]->setToolTip(suggerimenti[i]);
        pulsanti_[i]->setAutoDefault(false);
        // The filter is on the buttons too, so "p" closes the window when one of them has the
        // focus.
        pulsanti_[i]->installEventFilter(this);
        fila->addWidget(pulsanti_[i]);
    }
    connect(pulsanti_[0], &QPushButton::clicked, this, &DebuGG::Azzera);
    pulsanti_[1]->setShortcut(Qt::Key_Escape);
    connect(pulsanti_[1], &QPushButton::clicked, this, &DebuGG::Chiudi);
    connect(pulsanti_[2], &QPushButton::clicked, this, &DebuGG::Stampa);
    connect(pulsanti_[3], &QPushButton::clicked, this, &DebuGG::SalvaTesto);

    // One row more than there are measures: row 0 stays blank and measure r - 1 sits in row r.
    valoriGriglia_ = new QTableWidget(NumValoriDebug + 1, 2, this);
    valoriGriglia_->setObjectName("MSFLink1");
    PreparaGriglia(valoriGriglia_, {.Intestazioni = false, .IntestazioniRighe = false, .AltezzaRighe = DaTwip(300)});
    valoriGriglia_->setColumnWidth(0, DaTwip(2860));
    valoriGriglia_->setColumnWidth(1, DaTwip(600));
    valoriGriglia_->setFixedWidth(DaTwip(2860 + 600) + valoriGriglia_->verticalScrollBar()->sizeHint().width() + 4);
    for (int r = 0; r <= NumValoriDebug; ++r) {
        valoriGriglia_->setItem(r, 0, NuovaCella("", Qt::AlignLeft | Qt::AlignVCenter));
        valoriGriglia_->setItem(r, 1, NuovaCella(""));
    }

    auto* l = new QVBoxLayout(this);
    l->addWidget(numeri_, 0, Qt::AlignHCenter);
    l->addLayout(fila);
    l->addWidget(valoriGriglia_, 1, Qt::AlignHCenter);
    for (QWidget* w : {static_cast<QWidget*>(numeri_), static_cast<QWidget*>(valoriGriglia_)}) w->installEventFilter(this);
    // Mouse events of a table go to its viewport, not to the table, so the clicks need this second
    // filter.
    numeri_->viewport()->installEventFilter(this);
    TabelloneDiGioco(numeri_);

    // Loaded only after grids and buttons exist, because Colora enables buttons and MostraValori
    // writes into cells made above.
    colonna_ = LeggiColonnaDebug(p_.Percorso(FileColonnaDebug));
    Colora();
    MostraValori();
    setFixedWidth(DaTwip(4275));
    resize(DaTwip(4275), DaTwip(8580));
    AllargaPerTitolo(this);
    resize(std::max(width(), minimumWidth()), height());
    setMinimumHeight(DaTwip(8580) - DaTwip(600));
}

// Repaints all 50 cells from colonna_, so it can follow any change without knowing which number
// moved. Segni is indexed by the number itself, from 1: number 24 is row 23 / 10 = 2, column 23 %
// 10 = 3.
void DebuGG::Colora() {
    for (int x = 1; x <= 50; ++x) {
        QTableWidgetItem* c = numeri_->item((x - 1) / 10, (x - 1) % 10);
        // An empty QVariant removes the cell's own background, so an unmarked cell falls back to
        // the grid's normal colour.
        if (colonna_.Segni[static_cast<size_t>(x)] == 1) c->setBackground(Rosso);
        else c->setData(Qt::BackgroundRole, QVariant());
    }
    const bool completa = colonna_.Completa();
    pulsanti_[2]->setEnabled(completa);
    pulsanti_[3]->setEnabled(completa);
}

// The names are written again each time because SvuotaValori blanks them along with the values.
// With an incomplete column only the names appear, as can happen when the window opens.
void DebuGG::MostraValori() {
    const auto& nomi = NomiValoriDebug();
    for (int r = 1; r <= NumValoriDebug; ++r)
        valoriGriglia_->item(r, 0)->setText(QString::fromUtf8(nomi[static_cast<size_t>(r - 1)].data(),
                                                              static_cast<int>(nomi[static_cast<size_t>(r - 1)].size())));
    if (!colonna_.Completa()) return;
    // Computed from the delays the archive holds at this moment; valori_ keeps the result for
    // Stampa and SalvaTesto.
    valori_ = ValoriColonnaDebug(colonna_.Numeri(), p_.Archivio.RitardiNumeri, p_.Archivio.RitardiAmbata);
    for (int r = 1; r <= NumValoriDebug; ++r)
        valoriGriglia_->item(r, 1)->setText(QString::number(valori_[static_cast<size_t>(r - 1)]));
}

void DebuGG::SvuotaValori() {
    for (int r = 0; r <= NumValoriDebug; ++r) {
        valoriGriglia_->item(r, 0)->setText("");
        valoriGriglia_->item(r, 1)->setText("");
    }
}

// Acts on the current cell and does not move it: the key handler calls Avanza afterwards, while a
// click stays on its number.
void DebuGG::SegnaNumero(ColonnaDebug::Azione azione) {
    const int numero = numeri_->currentRow() * 10 + numeri_->currentColumn() + 1;
    colonna_.Applica(numero, azione);
    Colora();
    if (colonna_.Completa()) MostraValori();
    else SvuotaValori();
}

// Goes left to right, then to the start of the next row; from 50, at row 4 and column 9, it wraps
// to 1.
void DebuGG::Avanza() {
    int r = numeri_->currentRow(), c = numeri_->currentColumn() + 1;
    if (c > 9) {
        c = 0;
        r = r >= 4 ? 0 : r + 1;
    }
    numeri_->setCurrentCell(r, c);
}

// valori_ keeps its old numbers, but they cannot be printed or exported: both need a complete
// column, and completing one through SegnaNumero recomputes them.
void DebuGG::Azzera() {
    colonna_.Azzera();
    Colora();
    SvuotaValori();
}

void DebuGG::Stampa() {
    if (!colonna_.Completa()) return;
    Casella domanda;
    domanda.Icona = IconaCasella::Informazione;
    domanda.Pulsanti = PulsantiCasella::SiNo;
    domanda.Titolo = " Stampa Debug:";
    domanda.Testo = "Stampante in corso... " + StampanteDaUsare(p_, domande_).toStdString() +
                    "\n Accettarsi che la carta sia inserita\n Premere 'Sì' Per Procedere con la Stampa.:";
    // Any answer other than yes, including a dismissed box, prints nothing.
    if (domande_.MostraCasella(domanda) != RispostaSi) return;
    StampaRigheDirette(p_, domande_, this, RighePaginaDebug(colonna_, valori_), 10, 10);
}

void DebuGG::SalvaTesto() {
    if (!colonna_.Completa()) return;
    ScegliFile(p_, this, 2, "Salva ", QString::fromStdString(p_.Sistema.NomeSistema), "File testo (*.txt)",
               QString::fromStdString(p_.Cartella.string()));
    // The dialog hands its choice back through the shared PercorsoScelto, so the path is copied
    // before NessunPercorsoScelto is called. An empty path ends the export without a message.
    const std::string percorso = p_.PercorsoScelto;
    NessunPercorsoScelto(p_);
    if (percorso.empty()) return;
    // An empty string means the file was written; otherwise it is the reason shown to the user.
    const std::string errore = SalvaEsportazioneDebug(percorso, valori_);
    if (errore.empty()) FileScritto(p_, percorso);
    else domande_.Avviso(Errore("Il file dei valori non è stato scritto:", errore));
}

// Returning true consumes the event. The "p" test comes first and applies to every watched widget,
// while the marking keys count only on the board.
bool DebuGG::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(evento)->text();
        if (t == "p") {
            Chiudi();
            return true;
        }
        if (oggetto == numeri_) {
            if (!TastoDiGioco(static_cast<QKeyEvent*>(evento))) return QWidget::eventFilter(oggetto, evento);
            const int tasto = static_cast<QKeyEvent*>(evento)->key();
            // Backspace, "-" and "C" unmark; space, "+" and "S" mark. Other keys with a text, and
            // Enter, change no mark and only move to the next cell.
            if (tasto == Qt::Key_Backspace || t == "-" || t == "C" || t == "c") SegnaNumero(ColonnaDebug::Azione::Togli);
            else if (t == " " || t == "+" || t == "S" || t == "s") SegnaNumero(ColonnaDebug::Azione::Segna);
            else if (t.isEmpty() && !TastoInvio(static_cast<QKeyEvent*>(evento)))
                return QWidget::eventFilter(oggetto, evento);  // arrows and the like
            Avanza();
            return true;
        }
    }
    if (oggetto == numeri_->viewport() && evento->type() == QEvent::MouseButtonRelease) {
        const QModelIndex i = numeri_->indexAt(static_cast<QMouseEvent*>(evento)->position().toPoint());
        if (i.isValid()) {
            // The clicked cell must become current first, since SegnaNumero takes its number from
            // the current cell. A click outside the cells marks nothing.
            numeri_->setCurrentCell(i.row(), i.column());
            SegnaNumero(ColonnaDebug::Azione::Commuta);
        }
        return true;
    }
    return QWidget::eventFilter(oggetto, evento);
}

void DebuGG::Chiudi() { ChiudiFinestra(this); }

void DebuGG::closeEvent(QCloseEvent* evento) {
    // A minimised window has no useful geometry, so the position saved earlier is kept.
    if (!isMinimized()) SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    // A failed save is reported, but the window closes all the same and those marks are lost.
    const std::string errore = SalvaColonnaDebug(p_.Percorso(FileColonnaDebug), colonna_);
    if (!errore.empty()) domande_.Avviso(Errore("La colonna di debug non è stata salvata:", errore));
    evento->accept();
}

void ApriDebuGG(FinestraPrincipale& f) {
    // The window is passed as a factory, so the column file is read only when a DebuGG is really
    // constructed.
    MostraFinestraStatistica(f, "DebuGG", SlotPosizione,
                             [&f] { return new DebuGG(f.Stato(), f.Messaggi()); });
}
