/*
 * Lists saved calibrations or saved systems in a grid and hands the chosen name back through the
 * program's chosen path. That path works both ways: its value on entry sets the mode, it is
 * cleared at once, and Apri writes the result into it. Closing in any other way clears it again in
 * done. Riempi fills the grid once, and later deletions change the grid directly instead of
 * reading the folder again.
 */
#include "gui/printing/GestionePanello.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>

#include "core/program/Programma.h"
#include "core/program/ProcedureStatoProgramma.h"
#include "core/app/TestoFile.h"
#include "core/printing/EditorTaratura.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"

namespace {
// The pair of position slots this window shares with the filter-column chooser.
constexpr int SlotPosizione = 19;
}  // namespace

GestionePanello::GestionePanello(Programma& p, Domande& domande, QWidget* parent)
    : QDialog(parent), p_(p), domande_(domande) {
    setObjectName("GestionePanello");
    setWindowTitle("Apri Tararura di stampa:");
    setModal(true);
    setFixedSize(330, 360);
    griglia_ = new QTableWidget(0, 2, this);
    griglia_->setObjectName("MSFGestioneS");
    griglia_->setGeometry(10, 10, 310, 240);
    PreparaGriglia(griglia_, {.Intestazioni = false,
                              .IntestazioniRighe = false,
                              .Selezione = QAbstractItemView::SingleSelection});
    griglia_->setColumnWidth(0, 100);
    griglia_->setColumnWidth(1, 186);
    griglia_->installEventFilter(this);
    // The signal also comes with row -1 when no cell is current, and then the box is emptied.
    connect(griglia_, &QTableWidget::currentCellChanged, this, [this](int riga) {
        text1_->setText(riga >= 0 && griglia_->item(riga, 1) ? griglia_->item(riga, 1)->text() : QString());
    });
    connect(griglia_, &QTableWidget::cellDoubleClicked, this, [this] { Apri(); });
    text1_ = new QLineEdit(this);
    text1_->setObjectName("Text1");
    text1_->setGeometry(10, 258, 310, 26);
    text1_->setReadOnly(true);
    auto* apri = new QPushButton("Apri", this);
    apri->setObjectName("CommApri");
    apri->setGeometry(10, 318, 96, 32);
    elimina_ = new QPushButton("Elimina", this);
    elimina_->setObjectName("CommGestione");
    elimina_->setGeometry(117, 318, 96, 32);
    auto* annulla = new QPushButton("Annulla", this);
    annulla->setObjectName("CommApriEsci");
    annulla->setGeometry(224, 318, 96, 32);
    connect(apri, &QPushButton::clicked, this, [this] { Apri(); });
    connect(elimina_, &QPushButton::clicked, this, [this] { Elimina(); });
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);

    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
    // Read before the next call, which drops the path that carries the mode.
    tarature_ = p_.PercorsoScelto == ".txx";
    NessunPercorsoScelto(p_);
    // Systems are only listed here: their files are deleted by the system windows.
    elimina_->setEnabled(tarature_);
    // Comes last because selecting the first row fires the handler that writes text1_, and the
    // listing depends on tarature_.
    Riempi();
}

void GestionePanello::Riempi() {
    std::vector<std::string> nomi;
    if (tarature_) {
        nomi = ElencaTarature(p_.Cartella);
    } else {
        std::error_code ec;
        // With the error_code forms a missing or unreadable folder does not throw: the loop ends
        // and the names found so far are listed.
        for (std::filesystem::directory_iterator it(p_.Percorso("quv"), ec), fine; !ec && it != fine; it.increment(ec)) {
            const std::string nome = it->path().filename().string();
            // The length test leaves out a file called just ".cna"; "Uno.CNA" is listed as "Uno".
            if (nome.size() > 4 && MinuscoloAscii(nome.substr(nome.size() - 4)) == ".cna")
                nomi.push_back(nome.substr(0, nome.size() - 4));
        }
        // Compared in lower case, so "alfa" comes before "Beta"; plain byte order would put the
        // capital first.
        std::sort(nomi.begin(), nomi.end(),
                  [](const std::string& a, const std::string& b) { return MinuscoloAscii(a) < MinuscoloAscii(b); });
    }
    griglia_->setRowCount(static_cast<int>(nomi.size()));
    for (int r = 0; r < static_cast<int>(nomi.size()); ++r) {
        auto* tipo = new QTableWidgetItem(tarature_ ? "Taratura" : "Sistema");
        auto* nome = new QTableWidgetItem(QString::fromStdString(nomi[static_cast<std::size_t>(r)]));
        tipo->setTextAlignment(Qt::AlignCenter);
        nome->setTextAlignment(Qt::AlignCenter);
        tipo->setBackground(r % 2 == 0 ? QColor(0xFF, 0xC0, 0xC0) : QColor(0xFF, 0xE0, 0xC0));
        // The table takes ownership of the items. Column 1 must hold the bare name, since
        // NomeCorrente builds on it for opening and deleting.
        griglia_->setItem(r, 0, tipo);
        griglia_->setItem(r, 1, nome);
        griglia_->setRowHeight(r, 30);
    }
    if (!nomi.empty()) griglia_->setCurrentCell(0, 1);
}

// Empty both when no row is current and when the last row has been blanked.
QString GestionePanello::NomeCorrente() const {
    const int riga = griglia_->currentRow();
    return riga >= 0 && griglia_->item(riga, 1) ? griglia_->item(riga, 1)->text() : QString();
}

void GestionePanello::Apri() {
    // Set before accept, which runs done: with the flag still false, done would clear the path
    // just chosen. "Rossi" becomes "Rossi.txx" as a calibration and "Rossi." as a system.
    aperto_ = true;
    ScegliPercorso(p_, NomeCorrente().toStdString() + (tarature_ ? ".txx" : "."));
    accept();
}

void GestionePanello::Elimina() {
    // The Delete key gets here even while the button is disabled, so the mode is tested again.
    if (!tarature_) return;
    const std::string nome = NomeCorrente().toStdString();
    if (!nome.empty()) {
        Messaggio domanda = NuovoMessaggio(ModoAvvisoSiNoIcona2, "Nome Taratura di Stampa = " + nome + ".txx",
                                           {"", "", "Eliminare la taratura..?   = " + nome + ".txx", ""});
        domanda.FuocoSulRifiuto = true;
        // Any answer other than yes leaves the file and the grid as they were.
        if (domande_.Avviso(domanda) != RispostaSi) return;
    }
    // The sound is optional: calling an empty std::function would throw.
    if (SuonoCestino) SuonoCestino();
    if (!nome.empty()) EliminaTaratura(p_.Cartella, nome);
    const int riga = griglia_->currentRow();
    // Starting from two rows, the first delete removes one and sets ultima_, and the second blanks
    // the row that is left. With no rows riga is -1, item gives null and nothing changes.
    if (ultima_) {
        // The grid keeps its last row: its cells are emptied.
        for (int c = 0; c < griglia_->columnCount(); ++c)
            if (QTableWidgetItem* cella = griglia_->item(riga, c)) cella->setText({});
    } else {
        if (griglia_->rowCount() > 1) griglia_->removeRow(riga);  // the only row is never removed
        ultima_ = griglia_->rowCount() <= 1 && griglia_->currentRow() <= 0;
    }
    // Blanking cells does not change the current cell, so the handler that fills this box would
    // not run by itself.
    text1_->setText(NomeCorrente());
}

// Returning true keeps the key from the grid, so the arrows too open the entry instead of moving
// between rows.
bool GestionePanello::eventFilter(QObject* o, QEvent* e) {
    if (o == griglia_ && e->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(e)->key();
        if (tasto == Qt::Key_Delete) {
            Elimina();
            return true;
        }
        // Any other key opens the current entry (a modifier alone is no key).
        if (tasto != Qt::Key_Shift && tasto != Qt::Key_Control && tasto != Qt::Key_Alt && tasto != Qt::Key_Meta &&
            tasto != Qt::Key_AltGr) {
            Apri();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Both accept and reject pass through here, which makes it the one place to save the position and
// settle the path. The position is saved while the window is still open.
void GestionePanello::done(int r) {
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    if (!aperto_) NessunPercorsoScelto(p_);
    QDialog::done(r);
}
