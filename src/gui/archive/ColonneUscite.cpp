/*
 * Edits the archive of draws in a grid and shows statistics of the current column beside it. The
 * rows live in archivio_, which ModelloArchivio reads in place; Aggiungi and Elimina change them
 * in memory and set modificato_, and SalvaArchivio writes them. A new current cell or selection
 * runs AggiornaStatisticheColonna, which computes pannello_, resets ordine_ and lets
 * RiempiPannello draw the table and the bars. Closing goes through done, which asks about unsaved
 * changes; salvato_ tells it whether that question led to a save.
 */
#include "gui/archive/ColonneUscite.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/app/Avvisi.h"
#include "core/app/Importi.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/archive/MessaggiArchivio.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureArchivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "gui/app/Geometria.h"
#include "gui/archive/Ricerca.h"

namespace {

// Used both to take the window's position and to save it, so the two calls must keep the same
// slot.
constexpr int SlotPosizione = 55;
const QColor AzzurroChiaro(0, 255, 255);  // colour 11 of the 16-colour palette

QString Testo(const std::string& s) { return QString::fromStdString(s); }


}  // namespace

// The draw grid's rows, read straight from the editor's archive.
class ModelloArchivio : public QAbstractTableModel {
public:
    // Keeps a reference, not a copy: the archive must outlive the model. Rows may be added or
    // removed only together with Aggiunta or TogliUltima, or the view would go on with an old row
    // count.
    explicit ModelloArchivio(ArchivioEditor& a) : a_(a) {}
    int rowCount(const QModelIndex& genitore = {}) const override {
        return genitore.isValid() ? 0 : static_cast<int>(a_.Righe.size());
    }
    int columnCount(const QModelIndex& genitore = {}) const override { return genitore.isValid() ? 0 : ColonneEditor; }
    QVariant data(const QModelIndex& i, int ruolo) const override {
        if (!i.isValid()) return {};
        if (ruolo == Qt::DisplayRole) return Testo(a_.Righe[static_cast<size_t>(i.row())].Cella(i.column()));
        if (ruolo == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        // Only damaged rows get a tooltip; for the others, and for roles not handled here, the
        // empty value leaves the view to its defaults.
        if (ruolo == Qt::ToolTipRole && !a_.Righe[static_cast<size_t>(i.row())].Misurata)
            return QStringLiteral("Riga danneggiata: non misurata, salvata così com'è");
        return {};
    }
    QVariant headerData(int sezione, Qt::Orientation o, int ruolo) const override {
        if (ruolo != Qt::DisplayRole) return {};
        if (o == Qt::Horizontal) return sezione >= 0 && sezione < ColonneEditor ? QString(IntestazioniEditor[sezione]) : QString();
        // Row headings count from 1, while the model's rows count from 0.
        return sezione + 1;
    }
    // Announces a row that the caller has already put in the archive, so the count read here
    // includes it: with 101 rows now, the announced row is 100.
    void Aggiunta() {
        const int r = rowCount() - 1;
        beginInsertRows({}, r, r);
        endInsertRows();
    }
    // Unlike Aggiunta, this changes the archive itself, between the two notices. It needs at least
    // one row, as pop_back on an empty list is undefined; Elimina checks that first.
    void TogliUltima() {
        const int r = rowCount() - 1;
        beginRemoveRows({}, r, r);
        a_.Righe.pop_back();
        endRemoveRows();
    }

private:
    ArchivioEditor& a_;
};

ColonneUscite::ColonneUscite(Programma& p, Domande& d, QWidget* proprietario)
    : QDialog(proprietario), p_(p), domande_(d), archivio_(CaricaArchivioEditor(p)) {
    setObjectName("ColonneUscite");
    setWindowTitle("Aggiornamento archivio:");
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    modello_ = std::make_unique<ModelloArchivio>(archivio_);
    griglia_ = NuovaVista(this, "MSFlexGrid6", modello_.get(),
                          {.Selezione = QAbstractItemView::ContiguousSelection,
                           .AltezzaRighe = DaTwip(240),
                           .LarghezzaColonne = DaTwip(1250)});
    // Two lines of heading, so the long measure names wrap instead of being cut.
    griglia_->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    griglia_->horizontalHeader()->setFixedHeight(griglia_->fontMetrics().height() * 2 + 10);
    griglia_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The EuroNumeri columns take the word "EuroNum" of their headings.
    const int larghezze[5] = {1000, 1600, 850, 850, 1800};
    for (int c = 0; c < 5; ++c) griglia_->setColumnWidth(c, DaTwip(larghezze[c]));
    // The width is the larger of the fixed one and the measured sample plus a margin, so a wide
    // screen font does not cut the date.
    griglia_->setColumnWidth(0, std::max(DaTwip(larghezze[0]), griglia_->fontMetrics().horizontalAdvance("00-00-0000") + 16));
    // The winners and prize pool need room for their 23 characters.
    griglia_->setColumnWidth(4, std::max(DaTwip(larghezze[4]),
                                         griglia_->fontMetrics().horizontalAdvance("0        15.000.000,00") + 16));
    QPalette pg = griglia_->palette();
    pg.setColor(QPalette::Highlight, AzzurroChiaro);
    pg.setColor(QPalette::HighlightedText, Qt::black);
    griglia_->setPalette(pg);
    connect(griglia_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& nuovo) {
        // Set while Elimina moves the grid to the last row for its question: the panel must not
        // follow that move.
        if (pannelloFermo_) return;
        if (nuovo.isValid() && nuovo.column() != colonnaPannello_) colonnaPannello_ = nuovo.column();
        AggiornaStatisticheColonna();
    });
    // The panel takes its column from the current cell and its row range from the selection, so a
    // change of either has to recompute it.
    connect(griglia_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!pannelloFermo_) AggiornaStatisticheColonna();
    });

    // The statistics panel of the current column and its bar chart.
    cornice_ = new QGroupBox(this);
    cornice_->setObjectName("Frame1");
    cornice_->setFixedWidth(DaTwip(5700));
    statistiche_ = new QTableWidget(0, 6, cornice_);
    statistiche_->setObjectName("MSFlexGrid1");
    statistiche_->setHorizontalHeaderLabels({"Val.", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"});
    PreparaGriglia(statistiche_, {.IntestazioniRighe = false, .AltezzaRighe = DaTwip(240)});
    const int larghezzePannello[6] = {560, 760, 1010, 810, 820, 910};
    for (int c = 0; c < 6; ++c) statistiche_->setColumnWidth(c, DaTwip(larghezzePannello[c]));
    connect(statistiche_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { OrdinaPannello(c); });
    auto* grafico = new QWidget(cornice_);
    grafico->setObjectName("Istogramma");
    // Tall enough for the totals under the bars and, under them, the axis.
    grafico->setFixedHeight(DaTwip(2060));
    for (int v = 0; v < 6; ++v) {
        barre_[v] = new QFrame(grafico);
        barre_[v]->setObjectName(QString("PictNome_%1").arg(v));
        barre_[v]->setAutoFillBackground(true);
        QPalette pb = barre_[v]->palette();
        pb.setColor(QPalette::Window, QColor(0, 0, 192));
        barre_[v]->setPalette(pb);
        barre_[v]->hide();
        totali_[v] = new QLabel("0", grafico);
        totali_[v]->setObjectName(QString("LabelTot_%1").arg(v));
        totali_[v]->setAlignment(Qt::AlignCenter);
        // Each total is centred under its bar: for column 0 the label spans 500 to 1040 twips and
        // the bar of DisegnaIstogramma 600 to 940, both with their middle at 770. Changing one
        // offset or width means changing the other.
        totali_[v]->setGeometry(DaTwip(500 + v * 560), DaTwip(1560), DaTwip(540), DaTwip(240));
    }
    const char* assi[6] = {" 0        1        2        3        4        5", "100", "80", "60", "40", "20"};
    // The axis texts use indices 7 to 12 of totali_, after the totals at 0 to 5. Index 7 is the
    // line of values under the bars, 8 to 12 the marks from "100" down to "20".
    for (int i = 7; i <= 12; ++i) {
        totali_[i] = new QLabel(assi[i - 7], grafico);
        totali_[i]->setObjectName(QString("LabelTot_%1").arg(i));
        if (i == 7) totali_[i]->setGeometry(DaTwip(620), DaTwip(1820), DaTwip(3500), DaTwip(220));
        else totali_[i]->setGeometry(0, DaTwip(445 + (i - 8) * 220) - DaTwip(100), DaTwip(400), DaTwip(200));
        totali_[i]->setStyleSheet("color: gray; font-size: 8pt");
    }
    auto* vincite = new QLabel("Vincite", grafico);
    vincite->setObjectName("Labe_6");
    vincite->setGeometry(DaTwip(1400), 0, DaTwip(1200), DaTwip(240));
    auto* base = new QFrame(grafico);
    base->setObjectName("Line1_0");
    base->setFrameShape(QFrame::HLine);
    base->setGeometry(DaTwip(450), DaTwip(1545), DaTwip(3450), 2);
    auto* colonnaCornice = new QVBoxLayout(cornice_);
    colonnaCornice->addWidget(statistiche_, 1);
    colonnaCornice->addWidget(grafico);

    // The band of the new draw.
    auto* banda = new QGroupBox(this);
    banda->setObjectName("FramGrande");
    auto* grigliaBanda = new QGridLayout(banda);
    // Prepares one entry box. The digits-only validator also accepts an empty text, so missing
    // values are left to the checks in Aggiungi. The box owns its validator, and its width follows
    // the length: 2 characters give 500 twips, 4 give 700 and more give 1800.
    auto cifre = [](QLineEdit* e, int lunghezza, bool soloCifre = true) {
        if (soloCifre) e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e));
        e->setMaxLength(lunghezza);
        e->setAlignment(Qt::AlignCenter);
        e->setFixedWidth(DaTwip(lunghezza <= 2 ? 500 : lunghezza <= 4 ? 700 : 1800));
    };
    auto etichetta = [banda](const char* t) { return new QLabel(t, banda); };
    grigliaBanda->addWidget(etichetta("Data:"), 0, 0);
    const char* testiData[3] = {"G.", "M:", "A:"};
    for (int i = 0; i < 3; ++i) {
        data_[i] = new QLineEdit(banda);
        data_[i]->setObjectName(QString("TextNumUsc_%1").arg(i));
        cifre(data_[i], i == 2 ? 4 : 2);
        grigliaBanda->addWidget(etichetta(testiData[i]), 0, 1 + 2 * i, Qt::AlignRight);
        grigliaBanda->addWidget(data_[i], 0, 2 + 2 * i);
    }
    grigliaBanda->addWidget(etichetta("Colonna vincente:"), 1, 0);
    // The winning numbers sit at 1 to 5 of numeri_; index 0, built further down, is the box that
    // Aggiungi reads as the number of winners.
    for (int i = 1; i <= 5; ++i) {
        numeri_[i] = new QLineEdit(banda);
        numeri_[i]->setObjectName(QString("TextNumCol_%1").arg(i));
        cifre(numeri_[i], 2);
        grigliaBanda->addWidget(numeri_[i], 1, i);
    }
    grigliaBanda->addWidget(etichetta("EuroNum."), 1, 7, Qt::AlignRight);
    // Only indices 1 and 2 of euro_ get a box, which is why the clearing loop in Aggiungi tests
    // each pointer.
    for (int i = 1; i <= 2; ++i) {
        euro_[i] = new QLineEdit(banda);
        euro_[i]->setObjectName(QString("TextNumEur_%1").arg(i));
        cifre(euro_[i], 2);
        grigliaBanda->addWidget(euro_[i], 1, 7 + i);
    }
    numeri_[0] = new QLineEdit(banda);
    numeri_[0]->setObjectName("TextNumCol_0");
    cifre(numeri_[0], 2);
    grigliaBanda->addWidget(etichetta("C. V."), 2, 0);
    grigliaBanda->addWidget(numeri_[0], 2, 1);
    montepremi_ = new QLineEdit(banda);
    montepremi_->setObjectName("TextSei");
    // An amount as written ("10.000.000,00"): every key reaches the box and
    // the amount reader judges the text on "Aggiungi", so nothing typed is
    // dropped unseen.  Long enough for the largest amount written in full.
    cifre(montepremi_, 22, false);
    grigliaBanda->addWidget(etichetta("Montepremi:"), 2, 2, 1, 2, Qt::AlignRight);
    grigliaBanda->addWidget(montepremi_, 2, 4, 1, 4);
    // The order of the pairs is the order on the screen; the number is the button's identity, used
    // for its object name and for the switch below. The two can therefore change independently.
    const std::pair<int, const char*> pulsanti[4] = {{1, "Aggiungi"}, {0, "Elimina"}, {3, "OK"}, {2, "Annulla"}};
    // The commands in a row under the boxes rather than beside them: the band,
    // and with it the window, fits a 1024 px screen whole beside the panel.
    auto* filaPulsanti = new QHBoxLayout;
    filaPulsanti->addStretch();
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(pulsanti[i].second, banda);
        b->setObjectName(QString("AggElim_%1").arg(pulsanti[i].first));
        b->setAutoDefault(false);
        b->setMinimumWidth(DaTwip(1300));
        filaPulsanti->addWidget(b);
        switch (pulsanti[i].first) {
        case 1: connect(b, &QPushButton::clicked, this, [this] { Aggiungi(); }); break;
        case 0: connect(b, &QPushButton::clicked, this, [this] { Elimina(); }); break;
        // "OK" does not save by itself: like "Annulla" it ends in done, which asks the same
        // question when there are changes.
        case 3: connect(b, &QPushButton::clicked, this, &QDialog::accept); break;
        default: connect(b, &QPushButton::clicked, this, &QDialog::reject);
        }
    }
    grigliaBanda->addLayout(filaPulsanti, 3, 0, 1, 11);
    grigliaBanda->setColumnStretch(10, 1);

    auto* griglia = new QGridLayout(this);
    griglia->addWidget(griglia_, 0, 0);
    griglia->addWidget(banda, 1, 0);
    griglia->addWidget(cornice_, 0, 1, 2, 1);
    griglia->setRowStretch(0, 1);
    // Never smaller than the program's minimum, nor than what the controls need.
    const QSize minimo = griglia->totalMinimumSize();
    setMinimumSize(std::max(DaTwip(13900), minimo.width()), std::max(DaTwip(8000), minimo.height()));
    resize(std::max(DaTwip(17000), minimo.width()), DaTwip(9600));

    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
    VaiAllUltima();
}

// Defined here, where ModelloArchivio is a complete type, because destroying the unique_ptr that
// holds it needs that.
ColonneUscite::~ColonneUscite() = default;

void ColonneUscite::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Repeated after the call in the constructor, because the grid has its real height only once
    // the window is shown, and the scroll depends on it.
    VaiAllUltima();
    if (!anomalieMostrate_ && archivio_.Anomalie.Totale > 0) {
        // Set before the message, so that a later show of the window does not repeat it.
        anomalieMostrate_ = true;
        domande_.Avviso(MessaggioAnomalie(archivio_.Anomalie));
    }
}

void ColonneUscite::VaiAllUltima() {
    const int ultima = modello_->rowCount() - 1;
    // With no rows there is no cell to make current and so no signal to refresh the panel: it is
    // refreshed directly.
    if (ultima < 0) {
        AggiornaStatisticheColonna();
        return;
    }
    // Column 1 becomes current, and the panel follows it through currentChanged. The scroll aims
    // at column 0 instead, so that the date stays in view.
    griglia_->setCurrentIndex(modello_->index(ultima, 1));
    griglia_->scrollTo(modello_->index(ultima, 0), QAbstractItemView::PositionAtTop);
}

// ------------------------------------------------------------------- buttons

void ColonneUscite::Aggiungi() {
    // Everything is checked before the archive is touched: a refused draw or amount returns with
    // nothing added and the boxes still filled, ready to be corrected.
    NuovaEstrazione e;
    e.Giorno = data_[0]->text().toStdString();
    e.Mese = data_[1]->text().toStdString();
    e.Anno = data_[2]->text().toStdString();
    // The boxes count from 1 and the fields of the draw from 0: numeri_[1] goes to Numeri[0].
    for (int i = 0; i < 5; ++i) e.Numeri[static_cast<size_t>(i)] = numeri_[i + 1]->text().toStdString();
    for (int i = 0; i < 2; ++i) e.EuroNumeri[static_cast<size_t>(i)] = euro_[i + 1]->text().toStdString();
    e.Vincitori = numeri_[0]->text().toStdString();
    e.Montepremi = montepremi_->text().toStdString();
    bool azzerati = false;
    int32_t ripetuto = 0;
    const bool valida = ControllaNuovaEstrazione(e, &azzerati, &ripetuto);
    // Done before the validity test, so the box shows the zero even when the draw is then refused.
    if (azzerati) numeri_[0]->setText("0");
    if (!valida) {
        domande_.Avviso(MessaggioEstrazioneRifiutata(ripetuto));
        return;
    }
    const ImportoLetto montepremi = LeggiImporto(e.Montepremi);
    if (!montepremi.Errore.empty()) {
        domande_.Avviso(MessaggioImportoRifiutato("Montepremi:", e.Montepremi, montepremi));
        return;
    }
    // The row must be in the archive before Aggiunta, which takes the new row's index from the
    // current count.
    AggiungiEstrazione(archivio_, e);
    modello_->Aggiunta();
    modificato_ = true;
    for (QLineEdit* t : data_) t->clear();
    for (QLineEdit* t : numeri_) t->clear();
    for (QLineEdit* t : euro_)
        if (t) t->clear();
    montepremi_->clear();
    VaiAllUltima();
}

// Removes only the newest draw, whatever cell is selected. The grid jumps to that row for the
// question, and the current cell, selection and scroll position are saved first so that a refusal
// can restore them.
void ColonneUscite::Elimina() {
    if (archivio_.Righe.empty()) return;
    const int ultima = modello_->rowCount() - 1;
    // The date of the newest draw is shown while the question asks, the panel
    // left as it is: hidden for the date, it would move the commands under
    // the pointer.  Any answer but "Sì" puts the grid back as it was.
    const QModelIndex corrente = griglia_->currentIndex();
    const QItemSelection scelta = griglia_->selectionModel()->selection();
    const QPoint vista(griglia_->horizontalScrollBar()->value(), griglia_->verticalScrollBar()->value());
    // From here the handlers of the grid's signals do nothing; each way out of this method must
    // clear the flag again, or the panel would stay frozen.
    pannelloFermo_ = true;
    griglia_->setCurrentIndex(modello_->index(ultima, 0));
    griglia_->scrollTo(modello_->index(ultima, 0), QAbstractItemView::PositionAtTop);
    Messaggio domanda = NuovoMessaggio(ModoAvvisoSiNoIcona2, "Eliminazione:",
                                       {"", "", "Eliminare la colonna con Data = " + archivio_.Righe.back().Data, ""});
    domanda.FuocoSulRifiuto = true;
    const int risposta = domande_.Avviso(domanda);
    if (risposta != RispostaSi) {
        // The current cell is put back with NoUpdate and the selection separately: making the cell
        // current in the usual way would select it alone and lose a range of several rows. The
        // scroll bars come last, because a change of current cell can itself scroll the grid.
        griglia_->selectionModel()->setCurrentIndex(corrente, QItemSelectionModel::NoUpdate);
        griglia_->selectionModel()->select(scelta, QItemSelectionModel::ClearAndSelect);
        griglia_->horizontalScrollBar()->setValue(vista.x());
        griglia_->verticalScrollBar()->setValue(vista.y());
        // Cleared only after the grid is restored: the panel was not touched meanwhile and still
        // matches the old selection, so no new calculation is needed.
        pannelloFermo_ = false;
        return;
    }
    // Cleared before the removal, so that the panel follows the move to the new last row.
    pannelloFermo_ = false;
    modello_->TogliUltima();
    modificato_ = true;
    VaiAllUltima();
}

bool ColonneUscite::SalvaModifiche() {
    const std::string errore = SalvaArchivio(p_, domande_, archivio_);
    if (!errore.empty()) {
        // Nothing typed is lost: the window stays open with its rows.
        domande_.Avviso(NuovoErrore("Errore:", {"Archivio non salvato:", errore, "", ""}));
        return false;
    }
    // Reached only after a successful save; after a failure modificato_ stays true and the next
    // close asks again.
    modificato_ = false;
    return true;
}

bool ColonneUscite::ChiediAssenso() {
    // Without changes the answer is yes and no question is shown. Otherwise the lambda is the save
    // to run, and it also stores its result in salvato_, which done reads after closing.
    return !modificato_ ||
           ProcedereDopoDomanda(domande_,
                                NuovoMessaggio(ModoAvvisoSiNoAnnulla, "Colonne vincenti:",
                                               {"", "Salvare le modifiche", "alle colonne vincenti?", ""}),
                                [this] { return salvato_ = SalvaModifiche(); });
}

void ColonneUscite::done(int risultato) {
    // Every way out ("OK", "Annulla", Escape, the close box) asks before the
    // draws added or deleted go; a saved master is followed by the choice of
    // the working archive, but for the exit, which ends the program.
    if (!ChiusuraConsentita()) return;  // the window stays as it was
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    QDialog::done(risultato);
    // Only a save made through the closing question sets this flag. Pubblica saves without setting
    // it and makes its own recount, so an export does not by itself open the search window.
    if (!salvato_) return;
    // Cleared before the search window opens, so that another call of done does not repeat these
    // steps.
    salvato_ = false;
    ContaConcorsi(p_);
    if (p_.StopRicalcolo != 100) ApriRicerca(p_, domande_, parentWidget(), true);
}

void ColonneUscite::keyPressEvent(QKeyEvent* evento) {
    // Shift is kept in the mask so that it spoils the match: Ctrl+Alt+C starts the export, while
    // Ctrl+Alt+Shift+C goes on to QDialog like any other key.
    const Qt::KeyboardModifiers mod = evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (evento->key() == Qt::Key_C && mod == (Qt::ControlModifier | Qt::AltModifier)) {
        Pubblica();
        return;
    }
    QDialog::keyPressEvent(evento);
}

// The export for whoever publishes the archive on the web site.
void ColonneUscite::Pubblica() {
    if (MostraAvviso(domande_, ModoAvvisoSiNoIcona2, "Salvataggiò colonne vincenti per Internet:",
               {"", "Salvare le colonne vincenti", "per poterle inserire in internet.", ""}) != RispostaSi)
        return;
    // The archive is saved first and exported only if that went well. Both steps leave their error
    // in the same string, so one message below serves for either; after a failed export the rows
    // are already saved and modificato_ is false.
    std::string errore = SalvaArchivio(p_, domande_, archivio_);
    if (errore.empty()) {
        modificato_ = false;
        ContaConcorsi(p_);
        const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        errore = EsportaPubblicazione(p_, CartellaPubblicazione(documenti.toStdString()),
                                      QDate::currentDate().toString("dd-MM-yyyy").toStdString());
    }
    if (!errore.empty()) {
        domande_.Avviso(NuovoErrore("Errore:", {"Esportazione non effettuata:", errore, "", ""}));
        return;
    }
    done(Accepted);
}

// ------------------------------------------------------------------- panel

void ColonneUscite::AggiornaStatisticheColonna() {
    // The range runs from the lowest to the highest selected row: cells in rows 40 to 45 give 40
    // and 45, a single cell gives its own row twice. With nothing selected both stay 0.
    int da = 0, al = 0;
    const QModelIndexList scelte = griglia_->selectionModel()->selectedIndexes();
    if (!scelte.isEmpty()) {
        da = al = scelte.first().row();
        for (const QModelIndex& i : scelte) {
            da = std::min(da, i.row());
            al = std::max(al, i.row());
        }
    }
    pannello_ = CalcolaPannello(archivio_, colonnaPannello_, da, al);
    // New figures drop the sort chosen by a click: ordine_ becomes 0, 1, 2 and so on, and -1
    // matches no column, so the next click starts descending again.
    colonnaOrdine_ = -1;
    ordine_.resize(pannello_.Figure.size());
    for (size_t i = 0; i < ordine_.size(); ++i) ordine_[i] = static_cast<int>(i);
    RiempiPannello();
}

void ColonneUscite::RiempiPannello() {
    const bool visibile = pannello_.Tipo != PannelloNascosto && !archivio_.Righe.empty();
    // The frame is hidden only when the archive has rows and the column has no panel. With an
    // empty archive it stays, holding an empty table and no bars.
    cornice_->setVisible(visibile || archivio_.Righe.empty());
    DisegnaIstogramma(pannello_.Istogramma, pannello_.ConIstogramma);
    if (!visibile) {
        statistiche_->setRowCount(0);
        return;
    }
    QString titolo = QString::fromUtf8(IntestazioniEditor[colonnaPannello_]) + "   --    Num.Col. " +
                     QString::number(pannello_.Righe);
    if (pannello_.Danneggiate > 0) titolo += QString("   (righe danneggiate: %1)").arg(pannello_.Danneggiate);
    cornice_->setTitle(titolo);
    const size_t taglio = pannello_.Tipo == PannelloNumeri ? 7 : pannello_.Tipo == PannelloSomme ? 4 : 5;
    const QLocale locale;
    const char virgola = locale.decimalPoint().at(0).toLatin1();
    statistiche_->setUpdatesEnabled(false);
    statistiche_->setRowCount(static_cast<int>(ordine_.size()));
    for (int r = 0; r < static_cast<int>(ordine_.size()); ++r) {
        // ordine_ holds indices into Figure, so sorting never moves the figures themselves. The
        // value shown is the index plus PrimoValore: with a first value of 1, index 0 is shown as
        // 1.
        const int v = ordine_[static_cast<size_t>(r)];
        const FiguraArchivio& f = pannello_.Figure[static_cast<size_t>(v)];
        const std::string ciclo = TestoCiclo(f.Ciclo, virgola, taglio);
        const QString testi[6] = {QString::number(v + pannello_.PrimoValore), QString::number(f.Usciti),
                                  QString::fromStdString(TestoDecimale2(f.Frequenza, virgola)), QString::number(f.Ritardo),
                                  QString::number(f.RitMax), Testo(ciclo).trimmed()};
        for (int c = 0; c < 6; ++c) {
            // Cells are created once and reused by later refreshes, so whatever is set on them
            // must be set again each time.
            QTableWidgetItem* cella = statistiche_->item(r, c);
            if (!cella) {
                cella = new QTableWidgetItem;
                cella->setTextAlignment(Qt::AlignCenter);
                statistiche_->setItem(r, c, cella);
            }
            cella->setText(testi[c]);
        }
        // The cycle cell by the value it shows: orange from 1, red from 2, bold.
        std::string punto = ciclo;
        std::replace(punto.begin(), punto.end(), virgola, '.');
        const int classe = ClasseCiclo(std::strtod(punto.c_str(), nullptr));
        QTableWidgetItem* cella = statistiche_->item(r, 5);
        // Black and the plain weight are set explicitly as well: the reused cell may still be red
        // and bold from the figure it showed before.
        cella->setForeground(classe == 2 ? QColor(255, 0, 0) : classe == 1 ? QColor(255, 128, 0) : QColor(Qt::black));
        QFont font = cella->font();
        font.setBold(classe > 0);
        cella->setFont(font);
    }
    statistiche_->setUpdatesEnabled(true);
}

void ColonneUscite::OrdinaPannello(int colonna) {
    // Descending at the first click of a column, then in turn.
    discendente_ = colonna == colonnaOrdine_ ? !discendente_ : true;
    colonnaOrdine_ = colonna;
    // Turns each figure into a double, so that one comparison serves all six columns. For column 0
    // the index is enough, as it rises together with the value shown.
    auto chiave = [this, colonna](int v) -> double {
        const FiguraArchivio& f = pannello_.Figure[static_cast<size_t>(v)];
        switch (colonna) {
        case 0: return v;
        case 1: return f.Usciti;
        case 2: return f.Frequenza;
        case 3: return f.Ritardo;
        case 4: return f.RitMax;
        default: return f.Ciclo;
        }
    };
    // The stable sort leaves equal keys in their previous order, so two clicks combine: "Ritardo"
    // and then "Usciti" lists values drawn equally often by descending delay. Both comparisons are
    // strict, as the sort requires.
    std::stable_sort(ordine_.begin(), ordine_.end(), [&](int x, int y) {
        return discendente_ ? chiave(x) > chiave(y) : chiave(x) < chiave(y);
    });
    // Only the drawing is repeated: AggiornaStatisticheColonna would reset the order just made.
    RiempiPannello();
}

void ColonneUscite::DisegnaIstogramma(const std::array<int32_t, 6>& conteggi, bool visibile) {
    // A hidden chart gets six zero counts, so no bar keeps an old height, and the totals below are
    // written as 0.
    const std::array<int32_t, 6> altezze = AltezzeIstogramma(visibile ? conteggi : std::array<int32_t, 6>{});
    for (int v = 0; v < 6; ++v) {
        const int h = DaTwip(altezze[static_cast<size_t>(v)]);
        barre_[v]->setVisible(visibile && h > 0);
        // The top is the base line minus the height already converted to pixels, so the foot of
        // every bar meets the line exactly, without a rounding gap. A height of 440 twips puts the
        // top at 1105, level with the mark "40".
        barre_[v]->setGeometry(DaTwip(600 + v * 560), DaTwip(1545) - h, DaTwip(340), h);
        totali_[v]->setText(QString::number(visibile ? conteggi[static_cast<size_t>(v)] : 0));
    }
}

void ApriColonneUscite(Programma& p, Domande& d, QWidget* proprietario) {
    // The editor loads its own archive here and drops it on return: whatever was not saved by then
    // is gone.
    ColonneUscite finestra(p, d, proprietario);
    finestra.exec();
}
