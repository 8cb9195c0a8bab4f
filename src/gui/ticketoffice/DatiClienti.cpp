/*
 * Runs a window with two five-column grids side by side: the customer database on the left and the
 * participants' sheet of one system on the right. The grid cells are the working data: files fill
 * them on loading, and saving, sorting and printing read the texts back from them. Choosing a
 * customer copies the row's texts into the sheet, after which the two are independent. Each grid
 * has its own modified flag, which decides whether leaving the sheet or closing the window asks
 * about saving. One line editor, laid over the current cell, serves the customer grid alone; the
 * sheet changes by whole rows.
 */
#include "gui/ticketoffice/DatiClienti.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <vector>

#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "core/ticketoffice/Clienti.h"
#include "gui/app/Figlio.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/printing/F_Anteprima.h"
#include "gui/printing/Stampanti.h"
#include "gui/app/Disegni.h"

namespace {

const QColor Ciano(0, 255, 255);

// A cell without an item reads as empty text, so rows just added by setRowCount can be scanned
// before anything is written in them.
std::string Testo(const QTableWidget* g, int r, int c) {
    const QTableWidgetItem* it = g->item(r, c);
    return it ? it->text().toStdString() : std::string();
}

// Makes the item when the cell has none; the grid then owns it. Column 0, the row number, is
// centred and the texts start at the top left.
void Scrivi(QTableWidget* g, int r, int c, const std::string& t) {
    QTableWidgetItem* it = g->item(r, c);
    if (!it) g->setItem(r, c, it = new QTableWidgetItem);
    it->setText(QString::fromStdString(t));
    it->setTextAlignment(c == 0 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
}

void PreparaGrigliaClienti(QTableWidget* g, int larghezza) {
    g->setColumnCount(5);
    const char* titoli[] = {"", "Nome e Cognome", "Telefono", "Indirizzo", "Note"};
    // Widths in twips, converted by DaTwip below. The last one is provisional: the notes column is
    // resized to the room left over once the other four are set.
    const int larghezze[] = {350, 2000, 1200, 1670, 4900};
    QFont grassetto = g->font();
    grassetto.setBold(true);
    grassetto.setPointSize(10);
    for (int c = 0; c < 5; ++c) {
        auto* it = new QTableWidgetItem(titoli[c]);
        it->setFont(grassetto);
        g->setHorizontalHeaderItem(c, it);
        g->setColumnWidth(c, DaTwip(larghezze[c]));
    }
    g->horizontalHeader()->setFixedHeight(DaTwip(380));
    PreparaGriglia(g, {.IntestazioniRighe = false,
                       .Selezione = QAbstractItemView::NoSelection,
                       .AltezzaRighe = DaTwip(300)});
    // The notes take what the other columns leave within the grid's frame and
    // the room of its vertical scroll bar.
    int resto = larghezza - 2 * g->frameWidth() - g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
    for (int c = 0; c < 4; ++c) resto -= g->columnWidth(c);
    g->setColumnWidth(4, resto);
    g->setRowCount(1);
    // With selection off, this handler is what marks the current cell. The colour lives on the
    // item, so an empty cell gets one first. Ordina sets the current cell to -1, -1: the old mark
    // is removed and nothing new is painted.
    QObject::connect(g, &QTableWidget::currentCellChanged, g, [g](int r, int c, int r0, int c0) {
        if (QTableWidgetItem* it = g->item(r0, c0)) it->setBackground(QBrush());
        if (r < 0 || c < 0) return;
        if (!g->item(r, c)) g->setItem(r, c, new QTableWidgetItem);
        g->item(r, c)->setBackground(Ciano);
    });
}

void Errore(Domande& d, const std::string& riga2, const std::string& riga3) {
    d.Avviso(NuovoErrore("Errore:", {"", riga2, riga3, ""}));
}

// Generic order: numbers by value, other texts alphabetically.
bool Prima(const QString& a, const QString& b) {
    bool na = false, nb = false;
    // Both conversions ignore outer blanks. "9" comes before "10" because both are numbers, while
    // as texts the order would be the opposite.
    const double va = a.trimmed().toDouble(&na), vb = b.trimmed().toDouble(&nb);
    if (na && nb) return va < vb;
    // When just one of the two is a number it goes first, so empty cells, which do not convert,
    // sort among the texts.
    if (na != nb) return na;
    return QString::localeAwareCompare(a, b) < 0;
}

}  // namespace

// The widgets must exist before anything is loaded, and the combo must have its entry chosen
// before the sheet is read, because CaricaSchedaPartecipanti takes the name from the combo's
// current text.
DatiClienti::DatiClienti(Programma& p, Domande& d, QWidget* genitore) : QDialog(genitore), p_(p), d_(d) {
    setObjectName("DatiClienti");
    setWindowTitle("Partecipanti:");
    Costruisci();
    CaricaClienti();
    int sel = 0;
    const auto voci = ElencaSistemiESchemi(p_.Cartella, p_.Sistema.NomeSistema, sel);
    for (const std::string& v : voci) dataSchede_->addItem(QString::fromStdString(v));
    dataSchede_->setCurrentIndex(sel);
    voceScheda_ = sel;
    CaricaSchedaPartecipanti();
    MostraFineScheda();
    clienti_->setCurrentCell(0, 1);
}

namespace {

// The two grids side by side within a small screen's 1024 px: the number,
// name, telephone and address keep their widths and the notes take what is
// left beside the vertical scroll bar of a long list, so that no column lies
// beyond the grid's edge.
constexpr int LarghezzaGriglia = 486;
// 8 + 486 + 12 = 506, so the window set in Costruisci is 506 + 486 + 8 = 1000 pixels wide.
constexpr int SinistraScheda = 8 + LarghezzaGriglia + 12;

}  // namespace

void DatiClienti::Costruisci() {
    setFixedSize(SinistraScheda + LarghezzaGriglia + 8, 566);
    Figlio(new QLabel("Database:", this), "Label3", {8, 4, 300, 20});
    clienti_ = Figlio(new QTableWidget(this), "MSFlNomiClienti", {8, 24, LarghezzaGriglia, 400});
    label2_ = Figlio(new QLabel("Scheda del Sistema:", this), "Label2", {SinistraScheda, 4, LarghezzaGriglia, 20});
    scheda_ = Figlio(new QTableWidget(this), "MSFlPartec", {SinistraScheda, 24, LarghezzaGriglia, 400});
    PreparaGrigliaClienti(clienti_, LarghezzaGriglia);
    PreparaGrigliaClienti(scheda_, LarghezzaGriglia);
    // A child of the viewport, not of the grid, so that the rectangle visualRect gives for a cell
    // can be used as the editor's geometry unchanged.
    editore_ = Figlio(new QLineEdit(clienti_->viewport()), "Text1", {0, 0, 10, 10});
    editore_->hide();
    editore_->installEventFilter(this);
    clienti_->installEventFilter(this);
    scheda_->installEventFilter(this);
    // The editor does not move with the rows: after a scroll it would lie over another customer's
    // cell, so it is closed and its text dropped.
    connect(clienti_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { ChiudiEditore(false); });
    // Each grid passes its own array of directions, so sorting one does not turn round the next
    // sort of the other.
    connect(clienti_->horizontalHeader(), &QHeaderView::sectionPressed, this,
            [this](int c) { Ordina(clienti_, c, ordineClienti_); });
    connect(scheda_->horizontalHeader(), &QHeaderView::sectionPressed, this,
            [this](int c) { Ordina(scheda_, c, ordinePartecipanti_); });
    connect(clienti_, &QTableWidget::cellDoubleClicked, this, [this] { AggiungiPartecipante(); });
    connect(scheda_, &QTableWidget::cellDoubleClicked, this, [this] { EliminaPartecipante(); });

    auto* inserisci = Figlio(new QPushButton(">  Inserisci  ^", this), "ComInserisci", {SinistraScheda - 76, 432, 140, 30});
    connect(inserisci, &QPushButton::clicked, this, [this] { AggiungiPartecipante(); });

    auto* frameDb = Figlio(new QGroupBox(this), "Frame1", {8, 468, LarghezzaGriglia, 90});
    const char* db[] = {"Inserisci Riga", "Elimina Riga", "Salva Database"};
    QPushButton* pulsanti[5] = {};
    for (int i = 0; i < 3; ++i)
        pulsanti[i] = Figlio(new QPushButton(db[i], frameDb), QString("ComPulsanti_%1").arg(i), {10 + i * 120, 14, 112, 30});
    connect(pulsanti[0], &QPushButton::clicked, this, [this] { InserisciRiga(); });
    connect(pulsanti[1], &QPushButton::clicked, this, [this] { EliminaRigaClienti(); });
    connect(pulsanti[2], &QPushButton::clicked, this, [this] {
        // The flag falls only after a successful write; after a failed one, closing the window
        // still asks.
        if (SalvaClienti()) databaseModificato_ = false;
    });
    auto* stampa0 = Figlio(new QPushButton(frameDb), "ComStampa_0", {372, 14, 40, 30});
    stampa0->setIcon(IconaPulsante("SD", QColor(50, 50, 120)));
    stampa0->setToolTip(" Stampa Database ");
    connect(stampa0, &QPushButton::clicked, this, [this] { Stampa(0); });
    auto* aiuto = Figlio(new QLabel("?", frameDb), "ImageHelp", {430, 18, 22, 22});
    aiuto->setAlignment(Qt::AlignCenter);
    aiuto->setToolTip(" Help ");

    auto* frameScheda = Figlio(new QGroupBox(this), "Frame2", {SinistraScheda, 468, LarghezzaGriglia, 90});
    dataSchede_ = Figlio(new QComboBox(frameScheda), "DataSchede", {10, 12, 200, 26});
    // The activated signal comes from the user's choice and not from setCurrentIndex, so the
    // constructor and ScegliScheda can set the entry without loading a sheet through this
    // connection.
    connect(dataSchede_, &QComboBox::activated, this, [this](int i) { ScegliScheda(i); });
    Figlio(new QLabel("  .sse = Sistemi\n   .sck = Cruciverba\n", frameScheda), "Label1", {10, 40, 200, 46});
    auto* salva = Figlio(new QPushButton("Salva Scheda", frameScheda), "ComSalva", {218, 12, 104, 30});
    connect(salva, &QPushButton::clicked, this, [this] {
        if (SalvaScheda()) schedaModificata_ = false;
    });
    pulsanti[3] = Figlio(new QPushButton("Elimina Riga", frameScheda), "ComPulsanti_3", {328, 12, 100, 30});
    connect(pulsanti[3], &QPushButton::clicked, this, [this] { EliminaPartecipante(); });
    auto* stampa1 = Figlio(new QPushButton(frameScheda), "ComStampa_1", {434, 12, 40, 30});
    stampa1->setIcon(IconaPulsante("Sch", QColor(50, 50, 120)));
    stampa1->setToolTip(" Stampa Scheda ");
    connect(stampa1, &QPushButton::clicked, this, [this] { Stampa(1); });
    pulsanti[4] = Figlio(new QPushButton(frameScheda), "ComPulsanti_4", {434, 46, 40, 30});
    pulsanti[4]->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    pulsanti[4]->setToolTip(" Chiudi ");
    connect(pulsanti[4], &QPushButton::clicked, this, [this] { close(); });
}

void DatiClienti::CaricaClienti() {
    const std::vector<Cliente> v = LeggiClienti(p_.Cartella);
    // The grid keeps at least one row. An empty database shows a single row numbered 1, which
    // InserisciRiga recognises and fills instead of adding a second.
    clienti_->setRowCount(std::max<int>(1, static_cast<int>(v.size())));
    for (int r = 0; r < static_cast<int>(v.size()); ++r)
        for (int c = 0; c < 5; ++c) Scrivi(clienti_, r, c, v[r][c]);
    if (v.empty()) Scrivi(clienti_, 0, 0, "1");
}

// Passes on every row in the order shown, so a sort made by the headings reaches the writer too. A
// failed write is told here and returned as false; the modified flag is left to the caller. The ::
// in the call picks the free function of the same name, not this method.
bool DatiClienti::SalvaClienti() {
    std::vector<Cliente> v;
    for (int r = 0; r < clienti_->rowCount(); ++r) {
        Cliente c;
        for (int k = 0; k < 5; ++k) c[k] = Testo(clienti_, r, k);
        v.push_back(c);
    }
    try {
        ::SalvaClienti(p_.Cartella, v);
    } catch (const ErroreScrittura& e) {
        Errore(d_, "Database non salvato:", e.what());
        return false;
    }
    return true;
}

void DatiClienti::ApriEditorCella() {
    editore_->hide();
    const int r = clienti_->currentRow(), c = clienti_->currentColumn();
    // Column 0 holds the row number and is not edited. The row is -1 when no cell is current, as
    // after a sort; the editor then stays hidden, which eventFilter checks.
    if (r < 0 || c < 1 || c > 4) return;
    const QRect cella = clienti_->visualRect(clienti_->model()->index(r, c));
    editore_->setGeometry(cella);
    editore_->setText(QString::fromStdString(Testo(clienti_, r, c)));
    editore_->show();
    editore_->setFocus();
}

// Writes into the current cell, so it has to be called before the current cell moves. It does
// nothing when the editor is already hidden, which lets Ordina and the scroll bar call it freely.
void DatiClienti::ChiudiEditore(bool scrivi) {
    if (!editore_->isVisible()) return;
    if (scrivi) {
        const int r = clienti_->currentRow(), c = clienti_->currentColumn();
        if (r >= 0 && c >= 1 && c <= 4) Scrivi(clienti_, r, c, CampoSenzaAcapo(editore_->text().toStdString()));
        databaseModificato_ = true;
    }
    // The focus first: a focused editor hidden inside the grid would hand the
    // focus on as a Tab does, moving the current cell.
    clienti_->setFocus();
    editore_->hide();
}

bool DatiClienti::eventFilter(QObject* o, QEvent* e) {
    if (o == editore_) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Escape drops the edit only. Returning true keeps the key from the dialog, which
            // would otherwise take it as a request to close.
            if (k->key() == Qt::Key_Escape) {
                ChiudiEditore(false);
                return true;
            }
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Tab ||
                k->key() == Qt::Key_Backtab) {
                // Written, then on to the next cell of columns 1-4 (Shift+Tab the
                // previous one), so the next field typed goes to its own cell.
                const int r = clienti_->currentRow(), c = clienti_->currentColumn();
                ChiudiEditore(true);
                // Shift+Tab may arrive as its own key, Backtab, or as Tab with the Shift modifier;
                // both go back.
                const bool indietro = k->key() == Qt::Key_Backtab ||
                                      ((k->key() == Qt::Key_Tab) && (k->modifiers() & Qt::ShiftModifier));
                PassaACella(r, c, indietro ? -1 : 1);
                return true;
            }
        } else if (e->type() == QEvent::FocusOut) {
            // Hides without writing. It also runs inside ChiudiEditore, when the focus returns to
            // the grid, but by then the text has already been read.
            editore_->hide();
        }
    } else if (o == scheda_ && e->type() == QEvent::KeyPress) {
        // Return moves down the sheet; it never reaches the dialog's buttons.
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // The column is at least 1, so Return never lands on the row number, even when no
            // column was current. On the last row the key is consumed without effect.
            if (const int r = scheda_->currentRow(); r + 1 < scheda_->rowCount())
                scheda_->setCurrentCell(r + 1, std::max(scheda_->currentColumn(), 1));
            return true;
        }
    } else if (o == clienti_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Return moves on to the next cell, as it does at the end of an edit: a
        // customer goes to the sheet only by its button or a double click.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            PassaACella(clienti_->currentRow(), clienti_->currentColumn(), 1);
            return true;
        }
        if (k->key() == Qt::Key_Delete) {
            const int r = clienti_->currentRow(), c = clienti_->currentColumn();
            if (r >= 0 && c >= 1) Scrivi(clienti_, r, c, "");
            return true;
        }
        const QString t = k->text();
        if (!t.isEmpty() && t[0].isPrint()) {
            // The key that opens the editor is the first character of the new text.
            ApriEditorCella();
            // The editor is still hidden when the current cell is in column 0 or there is none;
            // the key is then consumed without effect.
            if (editore_->isVisible()) editore_->setText(t);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Steps through columns 1 to 4 and wraps between rows: from row 2, column 4, a step of 1 gives
// column 5 and so row 3, column 1; from row 2, column 1, a step of -1 gives row 1, column 4.
// Stepping back from the start of row 0 does nothing, nor does a step forward with no current
// cell, where column -1 becomes 0.
void DatiClienti::PassaACella(int r, int c, int verso) {
    c += verso;
    if (c > 4) {
        if (r + 1 >= clienti_->rowCount()) {
            bool vuota = true;
            // A blank last row is not followed by another: the cell goes back to its column 1, so
            // repeated Return cannot pile up empty rows.
            for (int k = 1; k < 5 && vuota; ++k) vuota = Testo(clienti_, r, k).empty();
            if (vuota) {
                clienti_->setCurrentCell(r, 1);
                return;
            }
            // A row without a name is never written: this one alone changes nothing.
            clienti_->setRowCount(r + 2);
            // The shown numbers start at 1 and the rows at 0: leaving row 4, the last of five,
            // adds row 5 with the number 6.
            Scrivi(clienti_, r + 1, 0, std::to_string(r + 2));
        }
        ++r;
        c = 1;
    } else if (c < 1) {
        if (r <= 0) return;
        --r;
        c = 4;
    }
    clienti_->setCurrentCell(r, c);
}

void DatiClienti::InserisciRiga() {
    // The empty database's one row (no name, no other field) is the first row inserted.
    bool vuoto = clienti_->rowCount() == 1;
    for (int c = 1; c < 5 && vuoto; ++c) vuoto = Testo(clienti_, 0, c).empty();
    if (vuoto) {
        Scrivi(clienti_, 0, 0, "1");
        clienti_->setCurrentCell(0, 1);
        ApriEditorCella();
        return;
    }
    // The new row goes to the bottom, wherever the current cell is.
    const int r = clienti_->rowCount();
    clienti_->setRowCount(r + 1);
    Scrivi(clienti_, r, 0, std::to_string(r + 1));
    // Made current before the editor opens: ApriEditorCella works on the current cell, and the
    // change may scroll the grid, which closes an open editor.
    clienti_->setCurrentCell(r, 1);
    ApriEditorCella();
}

namespace {
Messaggio DomandaElimina(const std::string& numero) {
    const QString n = QString::fromStdString(numero).trimmed();
    bool ok = false;
    const long long v = n.toLongLong(&ok);
    // A number that is not negative gets a leading blank: "7" gives " 7", "-3" stays "-3". A text
    // that is not a number, the empty one included, is shown as it is after a blank.
    const std::string testo = ok ? (v >= 0 ? " " : "") + std::to_string(v) : " " + numero;
    Messaggio m = NuovoMessaggio(ModoAvvisoSiNoIcona2, "Eliminazione:", {"", "", "Eliminare la Riga N° = " + testo, ""});
    m.FuocoSulRifiuto = true;
    return m;
}

// Numbers follow the position, not the old values: rows showing 3, 1, 2 after a sort become 1, 2,
// 3 from the top.
void Rinumera(QTableWidget* g) {
    for (int r = 0; r < g->rowCount(); ++r) Scrivi(g, r, 0, std::to_string(r + 1));
}
}  // namespace

void DatiClienti::EliminaRigaClienti() {
    // An edit still open is dropped first, so the editor does not stay over a row that is about to
    // go.
    ChiudiEditore(false);
    const int r = clienti_->currentRow();
    if (d_.Avviso(DomandaElimina(r >= 0 ? Testo(clienti_, r, 0) : "")) != RispostaSi) return;
    if (r < 0) return;  // the header row: no data row goes
    databaseModificato_ = true;
    // The only row is blanked instead of removed, number included; InserisciRiga then finds it
    // empty and writes the 1 again.
    if (clienti_->rowCount() == 1) {
        for (int c = 0; c < 5; ++c) Scrivi(clienti_, 0, c, "");
        return;
    }
    clienti_->removeRow(r);
    Rinumera(clienti_);
    ApriEditorCella();
}

void DatiClienti::CaricaSchedaPartecipanti() {
    nomeScheda_.clear();
    scheda_->setRowCount(1);
    for (int c = 0; c < 5; ++c) Scrivi(scheda_, 0, c, "");
    const std::string voce = dataSchede_->currentText().toStdString();
    const std::string percorso = PercorsoScheda(voce);
    if (percorso.empty()) return;
    // Cuts the four characters of the extension, .sse or .sck: "Prova.sse" gives "Prova". The
    // check above has already sent away the entries that have no sheet path.
    nomeScheda_ = voce.substr(0, voce.size() - 4);
    percorsoScheda_ = percorso;
    const std::filesystem::path file = p_.Percorso(percorso);
    std::error_code ec;
    // A system without a sheet gets an empty file as soon as it is chosen. If that fails the user
    // is told and loading goes on.
    if (!std::filesystem::exists(file, ec)) {
        try {
            ScriviFileAtomico(file, "");
        } catch (const ErroreScrittura& e) {
            Errore(d_, "Scheda non creata:", e.what());
        }
    }
    const std::vector<Partecipante> v = LeggiScheda(file);
    // An empty sheet keeps the single blank row set above, the one AggiungiPartecipante fills
    // first.
    if (!v.empty()) scheda_->setRowCount(static_cast<int>(v.size()));
    for (int r = 0; r < static_cast<int>(v.size()); ++r) {
        Scrivi(scheda_, r, 0, std::to_string(r + 1));
        // A participant has four fields and no number, so field c goes to column c + 1 and the
        // number comes from the position.
        for (int c = 0; c < 4; ++c) Scrivi(scheda_, r, c + 1, v[r][c]);
    }
    label2_->setText("Scheda Partecipanti del Sistema: = " + QString::fromStdString(nomeScheda_));
}

void DatiClienti::MostraFineScheda() {
    scheda_->scrollToBottom();
    if (scheda_->rowCount() > 0) scheda_->setCurrentCell(scheda_->rowCount() - 1, 1);
}

// The combo already shows the new entry here, but nomeScheda_ and percorsoScheda_ still belong to
// the old sheet, so the question names it and SalvaScheda writes to its file. Both change only in
// CaricaSchedaPartecipanti, which must therefore come after the save. Answers other than yes drop
// the changes.
void DatiClienti::ScegliScheda(int indice) {
    if (schedaModificata_) {
        const int r = d_.Avviso(NuovoMessaggio(ModoAvvisoSiNoIcona2, "Scheda Modificata:",
                                               {"", "La scheda col nome = " + nomeScheda_, "È stata modificata.",
                                                "Salvare le modifiche apportate."}));
        if (r == RispostaSi && !SalvaScheda()) {
            dataSchede_->setCurrentIndex(voceScheda_);  // not written: the sheet stays on view
            return;
        }
        schedaModificata_ = false;
    }
    voceScheda_ = indice;
    CaricaSchedaPartecipanti();
    MostraFineScheda();
}

// Copies the texts as the customer grid shows them, saved or not. A customer without a name is not
// added.
void DatiClienti::AggiungiPartecipante() {
    const int rc = clienti_->currentRow();
    if (rc < 0) return;
    Partecipante nuovo;
    for (int c = 0; c < 4; ++c) nuovo[c] = Testo(clienti_, rc, c + 1);
    if (!nuovo[0].empty()) {
        for (int r = 0; r < scheda_->rowCount(); ++r) {
            bool uguale = true;
            for (int c = 0; c < 4; ++c) uguale = uguale && Testo(scheda_, r, c + 1) == nuovo[c];
            // A duplicate is a row equal in all four fields; the same name with another telephone
            // passes unasked. The question comes once for each equal row, and one refusal is
            // enough to stop.
            if (uguale &&
                d_.Avviso(NuovoMessaggio(ModoAvvisoSiNoFuocoNo, "Partecipante fià inserito:",
                                         {"", "È stato già inserito questo partecipante,",
                                          "Si desidera inserirlo un'altra volta.", ""})) != RispostaSi)
                return;
        }
        int r = scheda_->rowCount() - 1;
        // A last row without a name is reused. Otherwise one is added: with three filled rows r
        // goes from 2 to 3, the count becomes 4 and the new row is numbered 4.
        if (!Testo(scheda_, r, 1).empty()) scheda_->setRowCount(++r + 1);
        Scrivi(scheda_, r, 0, std::to_string(r + 1));
        for (int c = 0; c < 4; ++c) Scrivi(scheda_, r, c + 1, nuovo[c]);
        schedaModificata_ = true;
    }
    MostraFineScheda();
}

void DatiClienti::EliminaPartecipante() {
    const int r = scheda_->currentRow();
    if (d_.Avviso(DomandaElimina(r >= 0 ? Testo(scheda_, r, 0) : "")) != RispostaSi) return;
    if (r < 0) return;
    schedaModificata_ = true;
    // The last remaining row is blanked and kept, because AggiungiPartecipante needs a last row to
    // look at and fill.
    if (scheda_->rowCount() == 1) {
        for (int c = 0; c < 5; ++c) Scrivi(scheda_, 0, c, "");
        return;
    }
    scheda_->removeRow(r);
    Rinumera(scheda_);
}

bool DatiClienti::SalvaScheda() {
    // With no sheet file there is nothing to write; this counts as success so that the callers can
    // go on.
    if (percorsoScheda_.empty()) return true;
    std::vector<Partecipante> v;
    for (int r = 0; r < scheda_->rowCount(); ++r) {
        Partecipante x;
        // The number in column 0 is not saved; loading makes it again from the position.
        for (int c = 0; c < 4; ++c) x[c] = Testo(scheda_, r, c + 1);
        v.push_back(x);
    }
    try {
        ::SalvaScheda(p_.Percorso(percorsoScheda_), v);
    } catch (const ErroreScrittura& e) {
        Errore(d_, "Scheda non salvata:", e.what());
        return false;
    }
    return true;
}

void DatiClienti::Ordina(QTableWidget* g, int colonna, std::array<int, 6>& ordine) {
    if (colonna < 0 || colonna > 4) return;
    // The rows are about to change places under the editor, so an open edit is dropped first.
    ChiudiEditore(false);
    std::vector<std::array<QString, 5>> righe(static_cast<size_t>(g->rowCount()));
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < 5; ++c) righe[r][c] = QString::fromStdString(Testo(g, r, c));
    // The direction is kept per column: a value of 1 sorts descending and leaves 0, any other
    // sorts ascending and leaves 1, so pressing the same heading again turns the order round.
    const bool discendente = ordine[colonna] == 1;
    ordine[colonna] = discendente ? 0 : 1;
    // Stable, so rows equal in this column keep their order: sorting by address and then by name
    // leaves customers of the same name in address order. Descending swaps the arguments instead
    // of negating the result, since a negated comparison would call equal rows smaller than each
    // other, which the sort does not allow.
    std::stable_sort(righe.begin(), righe.end(), [&](const auto& a, const auto& b) {
        return discendente ? Prima(b[colonna], a[colonna]) : Prima(a[colonna], b[colonna]);
    });
    // The texts move but the cells stay, so a current cell left in place would now point at
    // another customer. Until a cell is chosen again, actions on the current row find -1.
    g->setCurrentCell(-1, -1);
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < 5; ++c) {
            Scrivi(g, r, c, righe[r][c].toStdString());
            g->item(r, c)->setBackground(QBrush());
        }
}

void DatiClienti::Stampa(int quale) {
    // Prints from the grid, so the paper shows the current order and also changes not yet saved.
    QTableWidget* g = quale == 0 ? clienti_ : scheda_;
    const std::string stampante = SelezionaStampante(p_, d_, StampanteRicordata::Tabulato).toStdString();
    if (d_.Avviso(NuovoMessaggio(ModoAvvisoSiAnnullaIcona1, "Stampante in corso... " + stampante,
                                 {"", "Accettarsi che la carta sia inserita", "è che la stampante sia accesa.",
                                  "Premere 'Sì' Per Procedere con la Stampa."})) != RispostaSi)
        return;
    MotoreReport report(p_, d_, this);
    DideVazer& m = report.Motore();
    m.PaperSize(9);
    m.Orientation(1);
    m.Anteprima(false);
    m.FontName("Courier New");
    m.FontBold(true);
    float y = 10;
    auto riga = [&](const std::string& t) {
        // The step is measured at each line because the font size changes between title and list.
        // With a page height of 290 and a step of 5, a line at 275 still fits, as it ends at 280;
        // one at 276 starts a new page at 10.
        const float passo = m.TextHeight("X") * 1.15f;
        if (y + passo > m.PageHeight() - 10) {
            m.NewPage();
            y = 10;
        }
        m.PrintLeft(10, y, t);
        y += passo;
    };
    const std::string intestazione = RigaStampaClienti("Nome e Cognome", "Telefono", "Indirizzo");
    m.FontSize(14);
    riga("");
    riga(quale == 1 ? "           Scheda Partecipanti al Sistema = " + dataSchede_->currentText().toStdString()
                    : "                     Database Partecipanti");
    m.FontSize(10);
    riga("    " + QDate::currentDate().toString("dd/MM/yyyy").toStdString());
    riga("");
    riga(intestazione);
    riga("");
    m.FontBold(false);
    // The notes in column 4 are left out of the printout, as they are from its heading.
    for (int r = 0; r < g->rowCount(); ++r) riga(RigaStampaClienti(Testo(g, r, 1), Testo(g, r, 2), Testo(g, r, 3)));
    m.EndDoc();
}

// Asks about the database first and then about the sheet, each only if modified. "No" goes on
// without saving; a refused question or a failed write keeps the window open, with the texts still
// in the grids.
bool DatiClienti::PuoChiudere() {
    if (databaseModificato_) {
        const int r = d_.Avviso(NuovoMessaggio(ModoAvvisoSiNoAnnulla, "Database Modificatato:",
                                               {"", "Il database è stata modificata.", "Salvare le modifiche apportate.", ""}));
        if (r != RispostaSi && r != RispostaNo) return false;  // "Annulla", or the box closed
        if (r == RispostaSi && !SalvaClienti()) return false;  // told; nothing is lost
    }
    if (schedaModificata_) {
        const int r = d_.Avviso(NuovoMessaggio(ModoAvvisoSiNoAnnulla, "Scheda Modificata:",
                                               {"", "La scheda col nome = " + nomeScheda_, "È stata modificata.",
                                                "Salvare le modifiche apportate."}));
        if (r != RispostaSi && r != RispostaNo) return false;  // "Annulla", or the box closed
        if (r == RispostaSi && !SalvaScheda()) return false;
    }
    return true;
}

// Escape and other ways of ending the dialog without a close event arrive here directly, so the
// consent is checked here as well as in closeEvent.
void DatiClienti::done(int r) {
    if (!chiusuraConfermata_ && !ChiusuraConsentita()) return;
    chiusuraConfermata_ = true;
    QDialog::done(r);
}

void DatiClienti::closeEvent(QCloseEvent* e) {
    if (!chiusuraConfermata_ && !ChiusuraConsentita()) {
        e->ignore();
        return;
    }
    // Set before the base call: QDialog::closeEvent rejects the dialog, which leads to done, and
    // without the flag the same questions would be asked twice.
    chiusuraConfermata_ = true;
    QDialog::closeEvent(e);
}
