#include "gui/conditions/StrumentiIntervallo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>
#include <array>

#include "core/app/Avvisi.h"
#include "core/app/Impostazioni.h"
#include "core/conditions/ImportaColonneFiltro.h"
#include "gui/app/Geometria.h"
#include "gui/app/SceltaDaA.h"

namespace {
// The list and import windows of the filter columns share one position.
constexpr int SlotStrumentiElenco = 13;

// The keypad's "+" steps a range field up by one while below 1,000, its "-"
// down while above 1; the field's scroll bar takes the value (the typed text,
// Space and the bar itself are the chooser's).
class TastiDaA : public QObject {
public:
    TastiDaA(QLineEdit* testo, QScrollBar* barra) : QObject(testo), barra_(barra) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (!(k->modifiers() & Qt::KeypadModifier) || (k->key() != Qt::Key_Plus && k->key() != Qt::Key_Minus)) return false;
        const int v = barra_->value();
        if (k->key() == Qt::Key_Plus && v < 1000) barra_->setValue(v + 1);
        if (k->key() == Qt::Key_Minus && v > 1) barra_->setValue(v - 1);
        return true;
    }

private:
    QScrollBar* barra_;
};
}  // namespace

SceltaDaA* CampiDaA(QGroupBox* cornice, QObject* proprietario) {
    auto* griglia = new QGridLayout(cornice);
    std::array<QLineEdit*, 2> testi{};
    std::array<QScrollBar*, 2> barre{};
    for (int i = 0; i < 2; ++i) {
        auto* etichetta = new QLabel(i == 0 ? "Da:" : "A:", cornice);
        etichetta->setObjectName(QString("Label1_%1").arg(i));
        auto* t = new QLineEdit(cornice);
        t->setObjectName(QString("TextColUsc_%1").arg(i));
        t->setFixedWidth(DaTwip(1100));
        auto* b = new QScrollBar(Qt::Horizontal, cornice);
        b->setObjectName(QString("Scrol1_%1").arg(i));
        b->setRange(0, 0);
        b->setMinimumWidth(DaTwip(1800));
        griglia->addWidget(etichetta, i, 0);
        griglia->addWidget(t, i, 1);
        griglia->addWidget(b, i, 2);
        testi[static_cast<size_t>(i)] = t;
        barre[static_cast<size_t>(i)] = b;
    }
    auto* scelta = new SceltaDaA(testi[0], barre[0], testi[1], barre[1], proprietario);
    // Installed after the chooser's filter, so that it runs first and takes the keypad.
    for (size_t i = 0; i < 2; ++i) testi[i]->installEventFilter(new TastiDaA(testi[i], barre[i]));
    return scelta;
}

FinestraIntervallo::FinestraIntervallo(ImpostazioniShell& imp, int righe, int capienza, const QString& titolo,
                                       const QString& cornice, const QString& annulla, QWidget* parent)
    : QDialog(parent), imp_(imp) {
    setWindowTitle(titolo);
    auto* gruppo = new QGroupBox(cornice, this);
    intervallo_ = CampiDaA(gruppo, this);
    intervallo_->Imposta(0, std::clamp(righe, 0, capienza));

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Command1_0");
    ok->setDefault(true);
    auto* no = new QPushButton(annulla, this);
    no->setObjectName("Command1_1");
    no->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] {
        // A reversed range is the single row Da.
        const IntervalloDaA i = RegolaDaA(intervallo_->Da(), intervallo_->A());
        intervallo_->Mostra(i.Da, i.A);
        Esegui(i.Da, i.A);
        accept();
    });
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(ok);
    pulsanti->addWidget(no);
    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(gruppo);
    corpo_ = new QVBoxLayout;
    tutto->addLayout(corpo_);
    tutto->addLayout(pulsanti);
    tutto->setSizeConstraint(QLayout::SetFixedSize);
    PrendiPosizione(this, imp_, SlotStrumentiElenco);
}

void FinestraIntervallo::done(int r) {
    SalvaPosizione(this, imp_, SlotStrumentiElenco);
    QDialog::done(r);
}

ColonneFiltroElimona::ColonneFiltroElimona(ImpostazioniShell& imp, ElencoDestinazione& elenco, int righe,
                                           QWidget* parent)
    : FinestraIntervallo(imp, righe, elenco.Capienza(), "Elimina Colonne:", "Elimina dalla alla...", " Annulla", parent),
      elenco_(elenco) {
    setObjectName("ColonneFiltroElimona");
}

void ColonneFiltroElimona::Esegui(int da, int a) {
    const IntervalloDaA i = RegolaDaA(da, a);
    if (i.N < 1) return;
    eliminate_ = EliminaIntervallo(elenco_, da, a);
    modificato_ = true;
}

ColonneFiltroCambia::ColonneFiltroCambia(ImpostazioniShell& imp, Domande& d, ElencoDestinazione& elenco, int righe,
                                         QWidget* parent)
    : FinestraIntervallo(imp, righe, elenco.Capienza(), "Sostituzione di Segni:", "Sostituisci dalla alla...", "Annulla", parent),
      d_(d),
      elenco_(elenco) {
    setObjectName("ColonneFiltroCambia");
    Intervallo()->Mostra(0, righe);
    auto* riga = new QHBoxLayout;
    auto* soloCifre = new QRegularExpressionValidator(QRegularExpression("[0-9]{0,6}"), this);
    for (int k = 0; k < 2; ++k) {
        auto* colonna = new QVBoxLayout;
        colonna->addWidget(new QLabel(k == 0 ? "Ricerca:" : "Sostituisci con:", this));
        auto* campo = new QLineEdit(this);
        campo->setObjectName(k == 0 ? "TexPicche" : "TexPiccheDue");
        campo->setValidator(soloCifre);
        campo->setAlignment(Qt::AlignCenter);
        colonna->addWidget(campo);
        riga->addLayout(colonna);
        (k == 0 ? cerca_ : nuovo_) = campo;
    }
    // A new number above 50 is written as 50.
    connect(nuovo_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (const auto v = NumeroDigitato(t.toStdString()); v && *v > 50) nuovo_->setText("50");
    });
    Corpo()->addLayout(riga);
}

void ColonneFiltroCambia::Esegui(int da, int a) {
    const EsitoSostituzione esito = SostituisciNumero(elenco_, da, a, NumeroDigitato(cerca_->text().toStdString()),
                                                      NumeroDigitato(nuovo_->text().toStdString(), 50));
    modificato_ = esito.Cambiate > 0;
    if (esito.Avviso) d_.Avviso(*esito.Avviso);
}
