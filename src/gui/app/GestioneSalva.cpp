/*
 * Checks a file name while it is being typed and keeps the dialog open until the name is usable or
 * the user gives up. The event filter sees the events of the name box first and inserts the
 * admitted characters itself, writing the reason for a refusal in the label below. Both buttons
 * end in done, which tidies the text, stores the result and closes. Chiedi runs that whole cycle
 * for a caller and reads the result once exec has returned.
 */
#include "gui/app/GestioneSalva.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/program/Programma.h"
#include "core/system/NomeFile.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaElenco.h"

namespace {
// Read by the constructor and written by done: both must use the same slot, or the saved position
// would not come back.
constexpr int SlotPosizione = 63;
}

GestioneSalva::GestioneSalva(Programma& p, const QString& proposto, QWidget* parent)
    : QDialog(parent), p_(p), nome_(new QLineEdit(this)), motivo_(new QLabel(this)) {
    setObjectName("GestioneSalva");
    setWindowTitle("Salva col nome:");
    nome_->setObjectName("TextNome");
    // Also cuts a longer proposal when setText puts it in the box.
    nome_->setMaxLength(LunghezzaMaxNomeFile);
    nome_->setText(proposto);  // the proposal itself is not filtered
    nome_->setContextMenuPolicy(Qt::NoContextMenu);
    nome_->setAcceptDrops(false);
    nome_->installEventFilter(this);
    nome_->setMinimumWidth(DaTwip(4200));

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("CommChiudi_0");
    ok->setDefault(true);
    ok->setAutoDefault(true);
    auto* annulla = new QPushButton("Annulla", this);
    annulla->setObjectName("CommChiudi_1");
    // Keeps Enter on OK even while this button has the focus.
    annulla->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);
    auto* etichetta = new QLabel("Nome del sistema:", this);
    etichetta->setObjectName("LabNome");
    etichetta->setBuddy(nome_);
    // Why a character or an empty name is refused.
    motivo_->setObjectName("LabMotivo");
    motivo_->setStyleSheet("color: rgb(192,0,0);");
    motivo_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(etichetta);
    layout->addWidget(nome_);
    layout->addWidget(motivo_);
    layout->addLayout(pulsanti);
    setTabOrder(nome_, ok);
    setTabOrder(ok, annulla);
    nome_->setFocus();
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
}

// True swallows the event, false lets the box handle it as usual.
bool GestioneSalva::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto != nome_) return QDialog::eventFilter(oggetto, evento);
    if (evento->type() == QEvent::KeyPress) {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        if (tasto->matches(QKeySequence::Paste)) return true;
        switch (tasto->key()) {
        case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape: case Qt::Key_Backspace:
        case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Home: case Qt::Key_End: case Qt::Key_Delete:
        case Qt::Key_Tab: case Qt::Key_Backtab:
            return false;
        default:
            break;
        }
        const QString testo = tasto->text();
        if (testo.isEmpty()) return false;  // bare modifiers and the like
        // Each typed character goes in lower case, or is refused with its reason.
        motivo_->clear();
        // Whole code points, so a character stored as a surrogate pair is judged once. The length
        // is read again for each one, less the selection that insert replaces: with a limit of 70,
        // a full box with 3 characters selected counts 67 and still takes a letter.
        for (const char32_t c : testo.toUcs4()) {
            const char32_t ammesso = CarattereNomeFile(c);
            // A character past the longest name is refused aloud, not dropped unseen.
            if (ammesso && nome_->text().size() - nome_->selectedText().size() >= LunghezzaMaxNomeFile)
                motivo_->setText(QString::fromStdString(MotivoNomeTroppoLungo()));
            else if (ammesso)
                nome_->insert(QString::fromUcs4(&ammesso, 1));
            else
                motivo_->setText(QString::fromStdString(MotivoCarattereRifiutato(c)));
        }
        return true;
    }
    // Composed text arrives without key presses and would go around the checks above.
    if (evento->type() == QEvent::InputMethod) return true;
    return QDialog::eventFilter(oggetto, evento);
}

// Reached through accept and reject. Accepting a name that is empty once tidied returns before
// QDialog::done, so the dialog stays open and exec keeps running.
void GestioneSalva::done(int risultato) {
    if (risultato == QDialog::Accepted && NomeFileDigitato(nome_->text().toStdString()).empty()) {
        motivo_->setText("Scrivere il nome del sistema.");
        nome_->setFocus();
        return;
    }
    // Tidied here as well because the proposal never went through the key filter.
    testoComando_ = risultato == QDialog::Accepted ? QString::fromStdString(NomeFileDigitato(nome_->text().toStdString()))
                                                  : QString();
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    QDialog::done(risultato);
}

// An empty result can only mean that the user gave up, since done does not accept an empty name.
std::string GestioneSalva::Chiedi(Programma& p, const std::string& proposto, QWidget* parent) {
    GestioneSalva finestra(p, QString::fromStdString(proposto), parent);
    finestra.exec();
    return finestra.TestoComando().toStdString();
}
