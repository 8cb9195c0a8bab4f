#include "gui/conditions/GrigliaIntervalli.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/conditions/TabelleCondizioni.h"
#include "gui/app/Geometria.h"
#include "gui/conditions/EditorCellaGriglia.h"

namespace {

const QColor Ciano(0, 255, 255), Rosso(255, 0, 0), Verde(192, 255, 192);
constexpr int Larghezze[10] = {900, 600, 600, 600, 600, 600, 600, 500, 600, 600};
constexpr int AltezzaIntestazione = 300;

}  // namespace

GrigliaIntervalli::GrigliaIntervalli(const FormaRigheIntervalli& forma, std::function<TabelleCondizioni&()> tabelle,
                                     QWidget* parent)
    : QWidget(parent), f_(forma), tabelle_(std::move(tabelle)) {
    setObjectName("Frame3");
    const int righe = f_.Righe();
    griglia_ = new QTableWidget(righe + 1, 10, this);
    griglia_->setObjectName("MSFPunti");
    griglia_->horizontalHeader()->hide();
    griglia_->verticalHeader()->hide();
    griglia_->horizontalHeader()->setMinimumSectionSize(1);
    griglia_->verticalHeader()->setMinimumSectionSize(1);
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia_->setSelectionMode(QAbstractItemView::SingleSelection);
    griglia_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    griglia_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
    griglia_->setFixedSize(larghezza + 2 * griglia_->frameWidth(), altezza + 2 * griglia_->frameWidth());
    griglia_->installEventFilter(this);
    connect(griglia_, &QTableWidget::cellClicked, this, [this](int, int c) {
        if (LimiteDiColonna(c) == 0) return;
        if (!ClicApre || ClicApre()) ApriEditorCella();
    });

    testo_ = new QLineEdit(griglia_->viewport());
    testo_->setObjectName("Text1");
    testo_->setAlignment(Qt::AlignCenter);
    testo_->setFrame(false);
    testo_->hide();
    testo_->installEventFilter(this);
    connect(testo_, &QLineEdit::textChanged, this, [this] { Conferma(); });

    auto* scelte = new QVBoxLayout;
    scelte->setContentsMargins(0, griglia_->frameWidth() + DaTwip(AltezzaIntestazione), 0, 0);
    scelte->setSpacing(0);
    for (int r = 0; r < righe; ++r) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString("CombRec_%1").arg(r));
        for (const std::string& v : VociLivelloEditori()) c->addItem(QString::fromStdString(v));
        c->setMaxVisibleItems(20);
        c->setFixedSize(DaTwip(750), DaTwip(f_.AltezzaRiga));
        c->setStyleSheet("QComboBox { background-color: rgb(255, 192, 192); }");
        connect(c, &QComboBox::activated, this, [this, r](int i) {
            if (i < 0) return;
            f_.Livello(tabelle_(), r) = i;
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

void GrigliaIntervalli::MostraIntervalli() {
    caricamento_ = true;
    TabelleCondizioni& t = tabelle_();
    for (int r = 0; r < f_.Righe(); ++r) {
        for (int k = 1; k <= 8; ++k)
            griglia_->item(r + 1, ColonnaDiLimite(k))->setText(QString::fromStdString(TestoLimite(f_, r, f_.Limite(t, r, k))));
        const int livello = f_.Livello(t, r);
        livelli_[static_cast<size_t>(r)]->setCurrentIndex(livello >= 0 && livello <= 40 ? livello : 0);
    }
    caricamento_ = false;
}

void GrigliaIntervalli::AzzeraIntervalli() {
    TabelleCondizioni& t = tabelle_();
    for (int r = 0; r < f_.Righe(); ++r) {
        for (int k = 1; k <= 8; ++k) f_.ImpostaLimite(t, r, k, 0);
        f_.Livello(t, r) = 0;
    }
    testo_->hide();
    MostraIntervalli();
}

void GrigliaIntervalli::ApriEditorCella() {
    testo_->hide();
    const int r = griglia_->currentRow(), c = griglia_->currentColumn();
    if (r < 1 || LimiteDiColonna(c) == 0) return;
    riga_ = r;
    colonna_ = c;
    const QRect cella = griglia_->visualItemRect(griglia_->item(r, c));
    testo_->setGeometry(cella);
    caricamento_ = true;
    testo_->setText(griglia_->item(r, c)->text());
    caricamento_ = false;
    testo_->show();
    testo_->setFocus();
    testo_->selectAll();  // what is typed next replaces it
}

void GrigliaIntervalli::Conferma() {
    if (caricamento_ || riga_ < 1 || LimiteDiColonna(colonna_) == 0) return;
    const LimiteDigitato l = ConfermaTesto(f_, testo_->text().toStdString());
    griglia_->item(riga_, colonna_)->setText(QString::fromStdString(l.Testo));
    f_.ImpostaLimite(tabelle_(), riga_ - 1, LimiteDiColonna(colonna_), l.Valore);
    emit Modificato();
}

void GrigliaIntervalli::ChiudiCasella(bool fuoco) {
    testo_->hide();
    if (fuoco) griglia_->setFocus();
}

void GrigliaIntervalli::FuocoLivello(int riga) {
    if (riga >= 0 && riga < f_.Righe()) livelli_[static_cast<size_t>(riga)]->setFocus();
}

void GrigliaIntervalli::VaiARiga(int riga) { griglia_->setCurrentCell(riga + 1, std::max(1, griglia_->currentColumn())); }

bool GrigliaIntervalli::eventFilter(QObject* o, QEvent* e) {
    if (o == griglia_ && e->type() == QEvent::KeyPress) {
        // A character key opens the box on the current cell and is the first
        // key typed into it; the arrows move.
        auto* k = static_cast<QKeyEvent*>(e);
        if (!k->text().isEmpty()) {
            ApriEditorCella();
            if (testo_->isVisible() && !ChiaveSoloApertura(k->key())) QCoreApplication::sendEvent(testo_, k);
            return true;
        }
        return false;
    }
    if (o != testo_) return false;
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) {
            ChiudiCasella(true);
            return true;
        }
        char tasto = 0;
        if (k->key() == Qt::Key_Backspace) tasto = '\b';
        else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) tasto = '\r';
        else if (k->text().size() == 1 && k->text()[0].unicode() < 128) tasto = static_cast<char>(k->text()[0].unicode());
        else if (k->text().isEmpty()) return false;  // arrows, Delete: the box's own
        switch (FiltraTasto(f_, riga_ - 1, TestoSenzaSelezione(testo_).toStdString(), tasto)) {
        case EsitoTasto::Rifiutato: return true;
        case EsitoTasto::Chiudi: ChiudiCasella(true); return true;
        case EsitoTasto::Accettato: return false;
        }
    }
    if (e->type() == QEvent::FocusOut && testo_->isVisible()) testo_->hide();
    // The box closes on Enter, Space, Escape or when it loses the focus: the
    // edit is over and the live recount may start.
    if (e->type() == QEvent::Hide) emit EdizioneFinita();
    return false;
}
