/*
 * Two modal lists of designs are filled once from the program's folder and hand back the file name
 * of the row the user opens. In both, a vector of entries runs parallel to the grid, so a row
 * number is also the index into that vector, and any change to one must be matched in the other.
 * Opening stores the chosen file name first and then accepts the dialog. Every way of closing ends
 * in done(), which saves the window position under the slot the constructor restored it from.
 */
#include "gui/system/GestioneRidotto.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/app/Aiuto.h"
#include "core/program/Programma.h"
#include "core/system/Pronostico.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/GrigliaElenco.h"

namespace {

constexpr int SlotGestioneRidotto = 89;
constexpr int SlotGestRidottiP = 95;
// In the second list orange and pink shade alternate rows, and cyan marks the current cell.
const QColor CianoChiaro(0, 255, 255);
const QColor RosaChiaro(255, 192, 192);
const QColor ArancioChiaro(255, 224, 192);

QPushButton* PulsanteChiudi(QWidget* parent, const QString& testo) {
    auto* b = new QPushButton(testo, parent);
    b->setObjectName("ComChiudi");
    // Qt makes push buttons in a dialog auto-default, so without this Enter could trigger the
    // closing button.
    b->setAutoDefault(false);
    b->setMinimumHeight(DaTwip(600));
    return b;
}

}  // namespace

// The grid's own signals and the two buttons lead to the same open and delete methods, so the
// checks on the current row live there and not in the connections.
GestioneRidotto::GestioneRidotto(Programma& p, Domande& d, QWidget* parent)
    : QDialog(parent),
      p_(p),
      d_(d),
      griglia_(new GrigliaElenco({1200, 1500, 1000}, {Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft}, this)),
      testo_(new QLineEdit(this)) {
    setObjectName("GestioneRidotto");
    ImpostaArgomentoAiuto(this, 2064);
    setWindowTitle("Ridotti personali:");
    auto* cornice = new QGroupBox("Apertura, eliminazione, ridotti", this);
    cornice->setObjectName("Frame1");
    griglia_->setMinimumSize(DaTwip(1200 + 1500 + 1000) + 24, DaTwip(450) * 7);
    QPushButton* apri = PulsanteApri(this);
    QPushButton* elimina = PulsanteElimina(this, " Elimina ridotto personale evidenziato ");
    QPushButton* chiudi = PulsanteChiudi(this, "Chiudi");
    ImpaginaElenco(this, cornice, griglia_, testo_, apri, elimina, chiudi);
    connect(griglia_, &GrigliaElenco::Apri, this, &GestioneRidotto::ApriCorrente);
    connect(griglia_, &GrigliaElenco::Elimina, this, &GestioneRidotto::EliminaCorrente);
    connect(apri, &QPushButton::clicked, this, &GestioneRidotto::ApriCorrente);
    connect(elimina, &QPushButton::clicked, this, &GestioneRidotto::EliminaCorrente);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);

    Riempi();
    PrendiPosizione(this, p_.Impostazioni, SlotGestioneRidotto);
}

void GestioneRidotto::Riempi() {
    voci_ = ElencaRidottiEditor(p_.Cartella);
    std::vector<VoceElenco> righe;
    // One row per entry, in the order of voci_: opening and deleting use the grid's row number
    // directly as an index.
    for (const VoceRidotto& v : voci_) righe.push_back({v.Tipo, v.Nome, v.Colonne});
    griglia_->Riempi(righe, true);
    // A design whose count cannot be read keeps its row with the count empty.
    for (size_t r = 0; r < voci_.size(); ++r)
        if (!voci_[r].Conteggio)
            if (QTableWidgetItem* cella = griglia_->item(static_cast<int>(r), 2)) cella->setText("");
}

void GestioneRidotto::ApriCorrente() {
    const int r = griglia_->currentRow();
    // With no current row currentRow() is -1 and the name becomes empty, yet the dialog is still
    // accepted. A caller therefore has to test the name and not just the result code.
    scelto_ = r >= 0 && r < static_cast<int>(voci_.size()) ? voci_[r].File : std::string();
    accept();
}

// Deletes the current design after a confirmation, and touches the list only once the file
// deletion has reported success. A row out of range, an entry without a name, and any type other
// than "Ridotto" all stop before the question is asked.
void GestioneRidotto::EliminaCorrente() {
    const int r = griglia_->currentRow();
    if (r < 0 || r >= static_cast<int>(voci_.size())) return;
    const VoceRidotto voce = voci_[r];
    if (voce.Nome.empty()) return;
    if (voce.Tipo != "Ridotto") {
        AvvisoSemplice(d_, "Questo è un Sistema!", "", "Non è possibile eliminare un sistema da questa finestra!");
        return;
    }
    Messaggio m;
    m.Modo = ModoAvvisoSiNoIcona2;
    m.Titolo = "Ridotto personale  = " + voce.Nome + ".rid";
    m.Righe[2] = "Eliminare il mio ridotto personale = " + voce.Nome + ".rid";
    m.FuocoSulRifiuto = true;
    // Any answer other than RispostaSi leaves both file and row as they were.
    if (d_.Avviso(m) != RispostaSi) return;
    SuonaCestino(this);
    // An empty string means success; otherwise the text is the reason shown to the user.
    const std::string errore = EliminaRidottoPersonale(p_.Cartella, voce.File);
    if (!errore.empty()) {
        // The file is still there (or was never): the row stays, and the user is told why.
        AvvisoErrore(d_, "Errore:", "Il ridotto " + voce.Nome + " non è stato eliminato:", errore);
        return;
    }
    // Keeps voci_ in step with the grid: with entries A, B, C and r = 1, B goes and C moves to
    // index 1. The last remaining entry is blanked instead of erased, so voci_ keeps one element,
    // and the empty-name test above stops a further delete on it.
    if (voci_.size() > 1)
        voci_.erase(voci_.begin() + r);
    else
        voci_[0] = {};
    griglia_->TogliRigaCorrente();
}

void GestioneRidotto::done(int risultato) {
    // Saved before the base class hides the dialog.
    SalvaPosizione(this, p_.Impostazioni, SlotGestioneRidotto);
    QDialog::done(risultato);
}

GestRidottiP::GestRidottiP(Programma& p, QWidget* parent)
    : QDialog(parent), p_(p), griglia_(new QTableWidget(this)), testo_(new QLineEdit(this)) {
    setObjectName("GestRidottiP");
    ImpostaArgomentoAiuto(this, 2064);
    setWindowTitle("Ridotti personali");
    auto* cornice = new QGroupBox("Apertura: ridotti personali", this);
    cornice->setObjectName("Frame1");
    griglia_->setParent(cornice);
    griglia_->setObjectName("MSFGestioneS");
    PreparaTestoNome(testo_);
    testo_->setParent(cornice);

    // Widths in twips, in the same order as the headings and as the texts of each row below.
    static const int larghezze[] = {950, 950, 850, 950, 1570};
    static const char* const intestazioni[] = {"Numeri in gioco", "Garanzia di vincita", "Fisse", "Colonne", "Nome"};
    griglia_->setColumnCount(5);
    griglia_->verticalHeader()->hide();
    griglia_->verticalHeader()->setDefaultSectionSize(DaTwip(450));
    // Twice the height of one 400-twip line, because headings such as "Garanzia di vincita" wrap
    // in their narrow columns.
    griglia_->horizontalHeader()->setFixedHeight(DaTwip(400) * 2);
    griglia_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    griglia_->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // The same colour as RosaChiaro, written out as text; change the two together.
    griglia_->setStyleSheet("QHeaderView::section { background: rgb(255,192,192); }");
    int larghezza = 0;
    for (int c = 0; c < 5; ++c) {
        griglia_->setColumnWidth(c, DaTwip(larghezze[c]));
        // Adds the converted widths, not the twips, so the total matches the real columns whatever
        // the rounding.
        larghezza += DaTwip(larghezze[c]);
        auto* titolo = new QTableWidgetItem(intestazioni[c]);
        griglia_->setHorizontalHeaderItem(c, titolo);
    }
    griglia_->setWordWrap(true);
    // Qt's selection is off; Evidenzia shows the current cell by its background instead.
    PreparaGriglia(griglia_, {.Selezione = QAbstractItemView::NoSelection, .TabTraCelle = false});
    griglia_->setMinimumSize(larghezza + 24, DaTwip(400) * 2 + DaTwip(450) * 6);
    griglia_->installEventFilter(this);

    QPushButton* apri = PulsanteApri(this);
    QPushButton* annulla = PulsanteChiudi(this, "Annulla");
    auto* aiuto = new QLabel("<b>?</b>", this);
    aiuto->setObjectName("ImageHelp");
    aiuto->setToolTip(" Help ");
    aiuto->setAlignment(Qt::AlignCenter);

    auto* sinistra = new QVBoxLayout(cornice);
    sinistra->addWidget(griglia_, 1);
    sinistra->addWidget(testo_);
    auto* destra = new QVBoxLayout;
    destra->addWidget(apri);
    destra->addWidget(aiuto);
    destra->addStretch();
    destra->addWidget(annulla);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(cornice, 1);
    layout->addLayout(destra);

    // Connected before the rows exist, so inCostruzione_ has to hold Evidenzia back while the grid
    // is being filled.
    connect(griglia_, &QTableWidget::currentCellChanged, this, &GestRidottiP::Evidenzia);
    connect(griglia_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { ApriCorrente(); });
    connect(apri, &QPushButton::clicked, this, &GestRidottiP::ApriCorrente);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);

    // The listing: one row per design, shaded by rows alternately.
    inCostruzione_ = true;
    voci_ = ElencaRidottiSviluppo(p_.Cartella);
    griglia_->setRowCount(static_cast<int>(voci_.size()));
    for (int r = 0; r < griglia_->rowCount(); ++r) {
        const VoceRidottoSviluppo& v = voci_[r];
        const QString testi[5] = {QString::fromStdString(TestoConSegno(v.NumeriInGioco)),
                                  QString::fromStdString(TestoConSegno(v.Garanzia)),
                                  QString::fromStdString(TestoConSegno(v.Fisse)),
                                  QString::fromStdString(TestoConSegno(v.Colonne)), QString::fromStdString(v.Nome)};
        for (int c = 0; c < 5; ++c) {
            auto* cella = new QTableWidgetItem(testi[c]);
            cella->setTextAlignment(Qt::AlignCenter);
            cella->setForeground(Qt::black);
            // The first design row is grid row 1 below the heading: odd rows light orange.
            cella->setBackground(r % 2 == 0 ? ArancioChiaro : RosaChiaro);
            griglia_->setItem(r, c, cella);
        }
    }
    // Must be lowered before the first cell is made current, or Evidenzia would return at once and
    // leave no highlight and no name.
    inCostruzione_ = false;
    if (griglia_->rowCount() > 0) {
        griglia_->setCurrentCell(0, 0);
        // The direct call makes the first highlight independent of whether setCurrentCell emits a
        // change. Running twice does no harm: there is no item at (-1, -1), so nothing is
        // restored.
        Evidenzia(0, 0, -1, -1);
    }
    PrendiPosizione(this, p_.Impostazioni, SlotGestRidottiP);
}

// Moves the cyan mark from the previous cell to the current one and copies the row's name into the
// text box. The old cell gets its colour back from the parity of its row: row 2 returns to orange,
// row 3 to pink. This must use the same rule as the filling loop. Restoring comes first, so the
// new cell ends up cyan even if both are the same.
void GestRidottiP::Evidenzia(int riga, int colonna, int rigaPrima, int colonnaPrima) {
    if (inCostruzione_) return;
    if (QTableWidgetItem* prima = griglia_->item(rigaPrima, colonnaPrima))
        prima->setBackground(rigaPrima % 2 == 0 ? ArancioChiaro : RosaChiaro);
    if (QTableWidgetItem* ora = griglia_->item(riga, colonna)) ora->setBackground(CianoChiaro);
    if (riga >= 0 && riga < static_cast<int>(voci_.size())) testo_->setText(QString::fromStdString(voci_[riga].Nome));
}

void GestRidottiP::ApriCorrente() {
    const int r = griglia_->currentRow();
    scelto_ = r >= 0 && r < static_cast<int>(voci_.size()) ? voci_[r].File : std::string();
    accept();
}

bool GestRidottiP::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == griglia_ && evento->type() == QEvent::KeyPress) {
        // Returning false lets the table handle other keys itself, such as the arrows that move
        // the current cell.
        if (!TastoApreElenco(static_cast<QKeyEvent*>(evento)->key())) return false;
        // The design that is current opens, before the key can move the cell.
        ApriCorrente();
        return true;
    }
    return QDialog::eventFilter(oggetto, evento);
}

void GestRidottiP::done(int risultato) {
    // Closing without a choice, by "Annulla" or Esc, must yield an empty name. ApriCorrente sets
    // the name before accept(), so on that path it survives.
    if (risultato != QDialog::Accepted) scelto_.clear();
    SalvaPosizione(this, p_.Impostazioni, SlotGestRidottiP);
    QDialog::done(risultato);
}
