#include "gui/conditions/StrumentiIntervallo.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/app/Avvisi.h"
#include "core/app/Impostazioni.h"
#include "core/conditions/ImportaColonneFiltro.h"
#include "gui/app/Geometria.h"
#include "gui/conditions/SceltaDaA.h"

namespace {
// The list and import windows of the filter columns share one position.
constexpr int SlotStrumentiElenco = 13;

// The keys of a range field beyond the list's own: the keypad's "+" steps up
// by one while below 1,000 (the scroll through a long list is left to the
// list itself), its "-" down while above 1, and Space sets 0.  A step is a
// choice of the user's, with the chooser's Da/A rule.
class TastiDaA : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* c = qobject_cast<QComboBox*>(o);
        if (!c || e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool tastierino = (k->modifiers() & Qt::KeypadModifier) != 0;
        const int v = c->currentData().toInt();
        int nuovo = v;
        if (tastierino && k->key() == Qt::Key_Plus) nuovo = v < 1000 ? v + 1 : v;
        else if (tastierino && k->key() == Qt::Key_Minus) nuovo = v > 1 ? v - 1 : v;
        else if (k->key() == Qt::Key_Space) nuovo = 0;
        else return false;
        const int i = c->findData(nuovo);
        if (i >= 0 && i != c->currentIndex()) {
            c->setCurrentIndex(i);
            emit c->activated(i);
        }
        return true;
    }
};
}  // namespace

SceltaDaA* CampiDaA(QGroupBox* cornice, QObject* proprietario) {
    auto* da = new QComboBox(cornice);
    da->setObjectName("TextColUsc_0");
    auto* a = new QComboBox(cornice);
    a->setObjectName("TextColUsc_1");
    auto* tasti = new TastiDaA(cornice);
    for (QComboBox* c : {da, a}) {
        c->setMaxVisibleItems(20);
        c->setMinimumWidth(DaTwip(1100));
        c->installEventFilter(tasti);
    }
    auto* li = new QHBoxLayout(cornice);
    auto* lda = new QLabel("Da:", cornice);
    lda->setObjectName("Label1_0");
    auto* la = new QLabel("A:", cornice);
    la->setObjectName("Label1_1");
    li->addWidget(lda);
    li->addWidget(da, 1);
    li->addSpacing(8);
    li->addWidget(la);
    li->addWidget(a, 1);
    return new SceltaDaA(da, a, false, proprietario);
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
