/*
 * Turns the user's choice of pages, a from-to range or rows picked in a list, into one run of
 * calls on the engine that holds the recorded document. The constructor builds the controls; Init
 * must then hand over the engine, since until then Conferma does nothing. Conferma starts the
 * printing that matches the chosen radio button, and both ways pass VerificaCoerenza first. The
 * pages then go out one by one, a new sheet between them and FineStampa at the end. The cancel
 * flag in p_.Stampa is shared with the rest of the program: it is cleared before a run and tested
 * before each page.
 */
#include "gui/printing/F_SelPagine.h"
#include "gui/app/TastiCifre.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "core/printing/DideVazer.h"
#include "core/program/Programma.h"
#include "gui/app/Geometria.h"
#include "gui/printing/Stampanti.h"

namespace {
// The number a box's text starts with (0 when none).
double NumeroIniziale(const QString& testo) {
    // Anchored at the start, so "12abc" gives 12 and "-2" gives 0. The key filter lets digits
    // through one key at a time, but pasted text does not pass it, hence the tolerance here.
    static const QRegularExpression numero("^\\s*(\\d+(?:[.,]\\d+)?)");
    const auto m = numero.match(testo);
    if (!m.hasMatch()) return 0;
    QString t = m.captured(1);
    t.replace(',', '.');
    return t.toDouble();
}
}  // namespace

F_SelPagine::F_SelPagine(Programma& p, Domande& domande, QWidget* parent) : QDialog(parent), p_(p), domande_(domande) {
    setObjectName("F_SelPagine");
    setWindowTitle("Seleziona pagine da stampare:");
    setModal(true);
    // Centred on the preview, frame and all (the toolkit's own placing leaves
    // it a title bar higher).
    CentraSullaFinestraServita(this, parent);
    auto* layout = new QVBoxLayout(this);

    auto* riga = new QHBoxLayout;
    auto* label0 = new QLabel("Stampante  :", this);
    label0->setObjectName("Label1_0");
    combo1_ = new QComboBox(this);
    combo1_->setObjectName("Combo1");
    combo1_->setMinimumWidth(220);
    riga->addWidget(label0);
    riga->addWidget(combo1_, 1);
    layout->addLayout(riga);

    frame1_ = new QGroupBox(this);
    frame1_->setObjectName("Frame1");
    auto* f1 = new QGridLayout(frame1_);
    auto* label1 = new QLabel("Selezione pagine", frame1_);
    label1->setObjectName("Label1_1");
    f1->addWidget(label1, 0, 0, 1, 2);
    option1_[0] = new QRadioButton("Usa un range", frame1_);
    option1_[1] = new QRadioButton("Seleziona numeri", frame1_);
    for (int i = 0; i < 2; ++i) {
        option1_[i]->setObjectName(QString("Option1_%1").arg(i));
        f1->addWidget(option1_[i], 1 + i, 0);
        // A switch makes both buttons signal; the slot reads the current state, so running twice
        // does no harm.
        connect(option1_[i], &QRadioButton::toggled, this, [this] { VisualizzaFrameSelez(); });
    }

    // Both mode frames take the same place.
    frame2_[0] = new QWidget(frame1_);
    frame2_[0]->setObjectName("Frame2_0");
    auto* r = new QGridLayout(frame2_[0]);
    const char* etichette[] = {"Da pagina :", "A pagina :"};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(etichette[i], frame2_[0]);
        l->setObjectName(QString("Label1_%1").arg(2 + i));
        text1_[i] = new QLineEdit(frame2_[0]);
        text1_[i]->setObjectName(QString("Text1_%1").arg(i));
        text1_[i]->setFixedWidth(70);
        text1_[i]->installEventFilter(this);
        r->addWidget(l, i, 0);
        r->addWidget(text1_[i], i, 1);
    }
    // An empty third row takes the spare height and keeps the two boxes at the top.
    r->setRowStretch(2, 1);
    frame2_[1] = new QWidget(frame1_);
    frame2_[1]->setObjectName("Frame2_1");
    auto* l = new QVBoxLayout(frame2_[1]);
    auto* label5 = new QLabel("Numeri pagina", frame2_[1]);
    label5->setObjectName("Label1_5");
    list1_ = new QListWidget(frame2_[1]);
    list1_->setObjectName("List1");
    list1_->setSelectionMode(QAbstractItemView::MultiSelection);
    list1_->setFont(QFont("Liberation Mono"));
    labNumSel_ = new QLabel(frame2_[1]);
    labNumSel_->setObjectName("LabNumSel");
    l->addWidget(label5);
    l->addWidget(list1_, 1);
    l->addWidget(labNumSel_);
    connect(list1_, &QListWidget::itemSelectionChanged, this, [this] {
        labNumSel_->setText(QString("Pagine selezionate %1").arg(list1_->selectedItems().size()));
    });
    f1->addWidget(frame2_[0], 1, 1, 3, 1);
    f1->addWidget(frame2_[1], 1, 1, 3, 1);
    f1->setColumnStretch(1, 1);
    f1->setRowStretch(4, 1);
    layout->addWidget(frame1_, 1);

    auto* pulsanti = new QHBoxLayout;
    const char* testi[] = {"CONFERMA", "CHIUDI"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(testi[i], this);
        b->setObjectName(QString("Command1_%1").arg(i));
        // With auto-default left on, a focused CHIUDI would become the default button and Return
        // would close the window.
        b->setAutoDefault(false);
        pulsanti->addWidget(b);
        // Return, where a box does not take it, confirms.
        b->setDefault(i == 0);
        if (i == 0)
            connect(b, &QPushButton::clicked, this, [this] { Conferma(); });
        else
            connect(b, &QPushButton::clicked, this, &QDialog::reject);
    }
    layout->addLayout(pulsanti);
    resize(440, 360);
    // Must come after both frames exist: checking the button signals at once, and the slot uses
    // frame2_.
    option1_[0]->setChecked(true);
    VisualizzaFrameSelez();
}

// Defined here because the header only forward-declares AscoltoStampanti, and unique_ptr needs the
// whole type to delete it.
F_SelPagine::~F_SelPagine() = default;

// Keeps a pointer to the engine, not a copy, so the engine must outlive this window's use of it.
void F_SelPagine::Init(DideVazer& cEasy) {
    motore_ = &cEasy;
    LoadLstPagine();
    // A current printer removed since the preview opened is told before the
    // list shows the printer used instead; one removed while the window is
    // open leaves the list at once.
    StampanteDaUsare(p_, domande_);
    ascolto_ = std::make_unique<AscoltoStampanti>(p_, domande_, [this] { CaricaStampanti(); });
    CaricaStampanti();
    // The box just shows the printer in use; it cannot be changed from here.
    combo1_->setEnabled(false);
}

// Runs again whenever the listener calls it, so it starts from an empty box. Adding the first item
// makes it current by itself, which is why the index is set after the loop; -1 leaves no printer
// shown.
void F_SelPagine::CaricaStampanti() {
    int corrente = -1;
    combo1_->clear();
    for (const std::string& n : motore_->ElencoStampanti(corrente)) combo1_->addItem(QString::fromStdString(n));
    combo1_->setCurrentIndex(corrente);
}

void F_SelPagine::LoadLstPagine() {
    list1_->clear();
    const int32_t n = motore_->PagineTotAnteprima();
    // Row i - 1 holds page i, and StampaConNumeri relies on that. The number is padded to 7
    // places, which lines up in the list's fixed-width font.
    for (int32_t i = 1; i <= n; ++i) list1_->addItem(QString("Pagina %1").arg(i, 7));
    text1_[0]->setText("1");
    // With no pages the range reads 1 to 0, which VerificaCoerenza refuses.
    text1_[1]->setText(QString::number(n));
    labNumSel_->setText("Pagine selezionate 0");
}

void F_SelPagine::VisualizzaFrameSelez() {
    const bool range = option1_[0]->isChecked();
    frame2_[0]->setVisible(range);
    frame2_[1]->setVisible(!range);
}

void F_SelPagine::Avvisa(const std::string& testo) {
    Casella c;
    c.Titolo = "Seleziona pagine da stampare:";
    c.Testo = testo;
    domande_.MostraCasella(c);
}

// Shows one message at most, for the first test that fails. With 5 pages, 4 to 2 fails the second
// test, 8 to 9 the third and 4 to 7 the last. In list mode one selected row is enough, as the rows
// come from the document itself.
bool F_SelPagine::VerificaCoerenza() {
    const int32_t n = motore_ ? motore_->PagineTotAnteprima() : 0;
    if (option1_[0]->isChecked()) {
        const double da = NumeroIniziale(text1_[0]->text()), a = NumeroIniziale(text1_[1]->text());
        if (da <= 0) return Avvisa("Pagina DA non valida"), false;
        if (a < da) return Avvisa("Pagina DA non può essere maggiore di Pagina A"), false;
        if (da > n) return Avvisa("Pagina DA non valida le pagine totali sono " + std::to_string(n)), false;
        if (a > n) return Avvisa("Pagina A non valida  le pagine totali sono " + std::to_string(n)), false;
        return true;
    }
    if (list1_->selectedItems().isEmpty()) return Avvisa("Nessun numero di pagina è stato selezionato"), false;
    return true;
}

void F_SelPagine::StampaRange() {
    if (!VerificaCoerenza()) return;
    // The check has already refused numbers above the page count, so the conversion cannot
    // overflow. Decimals are cut: "2,7" starts from page 2.
    const auto primo = static_cast<int32_t>(NumeroIniziale(text1_[0]->text()));
    const auto ultimo = static_cast<int32_t>(NumeroIniziale(text1_[1]->text()));
    // For 2 to 4 the calls are page 2, new sheet, page 3, new sheet, page 4: no sheet follows the
    // last page. A cancellation stops the loop before the next page, and FineStampa is still
    // called.
    for (int32_t p = primo; p <= ultimo && !p_.Stampa.StampaAnnullata; ++p) {
        motore_->StampaPaginaAnteprima(p);
        if (p != ultimo) motore_->NuovoFoglio();
    }
    motore_->FineStampa();
}

// Pages go out in list order, whatever order they were clicked in. Rows 1 and 4 selected print
// pages 2 and 5 with one NuovoFoglio between them.
void F_SelPagine::StampaConNumeri() {
    if (!VerificaCoerenza()) return;
    const int scelte = static_cast<int>(list1_->selectedItems().size());
    int stampate = 0;
    for (int i = 0; i < list1_->count() && !p_.Stampa.StampaAnnullata; ++i) {
        if (!list1_->item(i)->isSelected()) continue;
        motore_->StampaPaginaAnteprima(i + 1);
        // The count of pages done, not the row, tells the last one, since unselected rows may
        // follow it.
        if (++stampate != scelte) motore_->NuovoFoglio();
    }
    motore_->FineStampa();
}

// occupata_ turns away a second confirmation that arrives while a run is still going, and the
// disabled frame keeps the choice as it was, which matters because the list is read during the
// loop. The window stays open afterwards, ready for another selection.
void F_SelPagine::Conferma() {
    if (occupata_ || !motore_) return;
    occupata_ = true;
    frame1_->setEnabled(false);
    // A cancellation left from an earlier run would otherwise stop the loops before their first
    // page.
    p_.Stampa.AzzeraAnnullamento();
    if (option1_[0]->isChecked())
        StampaRange();
    else
        StampaConNumeri();
    frame1_->setEnabled(true);
    occupata_ = false;
}

bool F_SelPagine::eventFilter(QObject* o, QEvent* e) {
    if ((o == text1_[0] || o == text1_[1]) && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Return moves on to the next control instead of reaching the default button and
            // starting the print.
            focusNextChild();
            return true;
        }
        const QString t = k->text();
        // isDigit also accepts digits of other scripts, which NumeroIniziale would not read, hence
        // the ASCII limit.
        const bool cifra = t.size() == 1 && t[0].isDigit() && t[0].unicode() < 128;
        const bool modifica = TastoDiModifica(k) || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
        // True swallows the key; Tab and Backtab are let through so the focus can still move.
        return !(cifra || modifica);
    }
    return QDialog::eventFilter(o, e);
}
