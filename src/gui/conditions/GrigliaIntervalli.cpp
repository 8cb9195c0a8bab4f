/*
 * Lets the user edit the range rows described by a FormaRigheIntervalli, reading and writing the
 * tables directly with no copy of its own. A key typed in the box goes through Filtro; at a commit
 * Converti turns the text into a value, kept in valore_, and Scritta stores it and emits
 * Modificato. A level picked in a chooser is stored in the same way. When the box hides,
 * eventFilter emits EdizioneFinita. Grid row 0 holds the headings, so table row r is always grid
 * row r + 1.
 */
#include "gui/conditions/GrigliaIntervalli.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/misure/TabelleCondizioni.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/conditions/EditorCellaGriglia.h"
#include "gui/app/TastiCifre.h"

namespace {

const QColor Ciano(0, 255, 255), Rosso(255, 0, 0), Verde(192, 255, 192);
constexpr int Larghezze[10] = {900, 600, 600, 600, 600, 600, 600, 500, 600, 600};
constexpr int AltezzaIntestazione = 300;

}  // namespace

// The shape is kept by reference and must outlive the widget. The tables are asked for again at
// each use, and for the first time inside this constructor, so the function must already work when
// it is passed in.
GrigliaIntervalli::GrigliaIntervalli(const FormaRigheIntervalli& forma, std::function<TabelleCondizioni&()> tabelle,
                                     QWidget* parent)
    : QWidget(parent), f_(forma), tabelle_(std::move(tabelle)) {
    setObjectName("Frame3");
    const int righe = f_.Righe();
    griglia_ = new QTableWidget(righe + 1, 10, this);
    griglia_->setObjectName("MSFPunti");
    PreparaGriglia(griglia_, {.Intestazioni = false,
                              .IntestazioniRighe = false,
                              .SezioneMinima = 1,
                              .Selezione = QAbstractItemView::SingleSelection,
                              .BarraOrizzontale = false,
                              .BarraVerticale = false});
    QFont carattere = griglia_->font();
    carattere.setPointSize(8);
    griglia_->setFont(carattere);
    static const char* testate[10] = {"", "Min.", "Max.", "Min.", "Max.", "Min.", "Max.", "", "Min.", "Max."};
    // The names on one line, whatever the font.
    int nomi = DaTwip(Larghezze[0]);
    for (const std::string& n : f_.Nomi)
        nomi = std::max(nomi, QFontMetrics(carattere).horizontalAdvance(QString::fromStdString(n)) + 12);
    int larghezza = 0;
    for (int c = 0; c < 10; ++c) {
        const int l = c == 0 ? nomi : DaTwip(Larghezze[c]);
        griglia_->setColumnWidth(c, l);
        larghezza += l;
        for (int r = 0; r <= righe; ++r) {
            auto* it = new QTableWidgetItem();
            it->setTextAlignment(Qt::AlignCenter);
            if (r == 0) {
                it->setText(testate[c]);
                if (c >= 1 && c <= 6) it->setBackground(Ciano);
                if (c >= 8) it->setBackground(Rosso);
            } else if (c == 0) {
                it->setText(QString::fromStdString(f_.Nomi[static_cast<size_t>(r - 1)]));
                it->setBackground(Verde);
            } else if (c == 7) {
                it->setText("Rec.");
                it->setBackground(Verde);
            }
            griglia_->setItem(r, c, it);
        }
    }
    griglia_->setRowHeight(0, DaTwip(AltezzaIntestazione));
    int altezza = DaTwip(AltezzaIntestazione);
    for (int r = 1; r <= righe; ++r) {
        griglia_->setRowHeight(r, DaTwip(f_.AltezzaRiga));
        altezza += DaTwip(f_.AltezzaRiga);
    }
    // The size is fixed to the exact sum of columns and rows plus the frame on both sides, since
    // the scroll bars are off and a smaller grid would cut cells away.
    griglia_->setFixedSize(larghezza + 2 * griglia_->frameWidth(), altezza + 2 * griglia_->frameWidth());
    // The box opens only over a bound: the heading row and the columns for which LimiteDiColonna
    // gives 0 are refused.
    editor_ = new EditorCellaGriglia(griglia_, "Text1", [](int r, int c) { return r >= 1 && LimiteDiColonna(c) != 0; });
    QLineEdit* testo = editor_->Box();
    testo->setMaxLength(32767);
    testo->setAlignment(Qt::AlignCenter);
    testo->installEventFilter(this);
    // With no ClicApre set, a click opens the box.
    editor_->ApriAlClic = [this] { return !ClicApre || ClicApre(); };
    // Leaves the number in valore_ for Scritta below, which gets just the cell and not the value.
    // Converti must therefore run first in each commit.
    editor_->Converti = [this](const std::string& t) -> std::optional<std::string> {
        const LimiteDigitato l = ConfermaTesto(f_, t);
        valore_ = l.Valore;
        return l.Testo;
    };
    editor_->Scritta = [this](int r, int c) {
        f_.ImpostaLimite(tabelle_(), r - 1, LimiteDiColonna(c), valore_);
        emit Modificato();
    };
    // Reduces the key to one character for FiltraTasto: Backspace becomes '\b', both Enter keys
    // '\r', plain ASCII itself. Typed text outside ASCII is passed as 0. The text given with it
    // leaves out the selected part, which the new character would replace.
    editor_->Filtro = [this](QKeyEvent* k) {
        if (TastoDiModifica(k)) return EsitoTasto::Accettato;
        char tasto = 0;
        if (k->key() == Qt::Key_Backspace) tasto = '\b';
        else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) tasto = '\r';
        else if (k->text().size() == 1 && k->text()[0].unicode() < 128) tasto = static_cast<char>(k->text()[0].unicode());
        else if (k->text().isEmpty()) return EsitoTasto::Accettato;  // arrows, Delete: the box's own
        return FiltraTasto(f_, griglia_->currentRow() - 1, TestoSenzaSelezione(editor_->Box()).toStdString(), tasto);
    };

    auto* scelte = new QVBoxLayout;
    // The top margin equals the grid's frame plus its heading row, and the spacing is 0, so
    // chooser r stands level with grid row r + 1. The chooser height must stay equal to the row
    // height for this to hold.
    scelte->setContentsMargins(0, griglia_->frameWidth() + DaTwip(AltezzaIntestazione), 0, 0);
    scelte->setSpacing(0);
    for (int r = 0; r < righe; ++r) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString("CombRec_%1").arg(r));
        for (const std::string& v : VociLivelloEditori()) c->addItem(QString::fromStdString(v));
        c->setMaxVisibleItems(20);
        c->setFixedSize(DaTwip(750), DaTwip(f_.AltezzaRiga));
        c->setStyleSheet("QComboBox { background-color: rgb(255, 192, 192); }");
        // The signal activated comes from the user's choice and not from setCurrentIndex, so
        // MostraIntervalli can set the choosers without writing to the tables or asking for a
        // recount.
        connect(c, &QComboBox::activated, this, [this, r](int i) {
            if (i < 0) return;
            f_.LivelloScelto(tabelle_(), r, i);
            emit Modificato();
        });
        livelli_.push_back(c);
        scelte->addWidget(c);
    }
    scelte->addStretch();
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->addWidget(griglia_, 0, Qt::AlignTop);
    l->addLayout(scelte);
    MostraIntervalli();
    griglia_->setCurrentCell(1, 1);
}

QLineEdit* GrigliaIntervalli::Casella() const { return editor_->Box(); }

void GrigliaIntervalli::MostraIntervalli() {
    TabelleCondizioni& t = tabelle_();
    for (int r = 0; r < f_.Righe(); ++r) {
        for (int k = 1; k <= 8; ++k)
            griglia_->item(r + 1, ColonnaDiLimite(k))->setText(QString::fromStdString(TestoLimite(f_, r, f_.Limite(t, r, k))));
        const int livello = f_.Livello(t, r);
        // A level outside 0..40 is displayed as entry 0; the table keeps its own value until the
        // user picks another.
        livelli_[static_cast<size_t>(r)]->setCurrentIndex(livello >= 0 && livello <= 40 ? livello : 0);
    }
}

// Clears the tables first and then redraws from them. It emits no Modificato itself, so announcing
// the change is left to the caller.
void GrigliaIntervalli::AzzeraIntervalli() {
    f_.Azzera(tabelle_());
    editor_->Nascondi();
    MostraIntervalli();
}

void GrigliaIntervalli::ApriEditorCella() { editor_->Apri(); }

void GrigliaIntervalli::FuocoLivello(int riga) {
    if (riga >= 0 && riga < f_.Righe()) livelli_[static_cast<size_t>(riga)]->setFocus();
}

// Keeps the current column, but moves to column 1 when the current one is the name column or there
// is none (-1).
void GrigliaIntervalli::VaiARiga(int riga) { griglia_->setCurrentCell(riga + 1, std::max(1, griglia_->currentColumn())); }

bool GrigliaIntervalli::eventFilter(QObject* o, QEvent* e) {
    // The box closes on Enter, Space, Escape or when it loses the focus: the
    // edit is over and the live recount may start.
    if (o == editor_->Box() && e->type() == QEvent::Hide) emit EdizioneFinita();
    // False lets the event go on to the box, as this filter just observes.
    return false;
}
