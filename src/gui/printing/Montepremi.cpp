/*
 * Fills a fixed form with prize figures, hands the edited figures to a poster preview, and writes
 * them to disk as the window closes. The constructor copies one DatiMontepremi into the boxes, and
 * from then on the boxes are the only store: Dati() reads them back for both Anteprima() and
 * done(). The buttons never write anything themselves. They set salva_ and call close(), and
 * done() then acts on that flag.
 */
#include "gui/printing/Montepremi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "core/system/FileColonne.h"
#include "gui/app/Figlio.h"
#include "gui/printing/AnteprimaPagine.h"
#include "gui/printing/Stampanti.h"

namespace {
// The window was laid out in twips.
int T(int twip) { return twip / 15; }
}  // namespace

Montepremi::Montepremi(Programma& p, Domande& domande, QWidget* parent)
    : QDialog(parent), p_(p), domande_(domande) {
    setObjectName("Montepremi");
    setWindowTitle("Prospetto Montepremio:");
    setModal(true);
    setFixedSize(T(10300), T(9700));
    auto* titolo = Figlio(new QLabel("Quintastella", this), "Label1_2", {T(360), 0, T(9600), T(1200)});
    titolo->setStyleSheet("font-size: 48px; font-weight: bold; color: #008080");
    vinciteDel_ = Figlio(new QLabel("Vincite del", this), "Label1_0", {T(360), T(1560), T(2600), T(400)});
    vinciteDel_->setStyleSheet("font-weight: bold");
    text1_[0] = Figlio(new QLineEdit(this), "Text1_0", {T(3120), T(1320), T(2800), T(600)});
    auto* anteprima = Figlio(new QPushButton("Anteprima..", this), "PulsanteGiu_0", {T(6240), T(1560), T(1140), T(600)});
    anteprima->setToolTip(" Anteprima di stampa ");
    auto* annulla = Figlio(new QPushButton("Annulla", this), "PulsanteGiu_2", {T(7440), T(1560), T(1140), T(600)});
    auto* ok = Figlio(new QPushButton("OK:", this), "PulsanteGiu_1", {T(8640), T(1560), T(1140), T(600)});
    text1_[1] = Figlio(new QLineEdit(this), "Text1_1", {T(120), T(2400), T(9975), T(700)});
    text1_[1]->setStyleSheet("background: #ff0000; color: #ffff00; font-size: 20px; font-weight: bold");
    const char* etichette[] = {"Label1_6", "Label1_1", "Label1_3", "Label1_4", "Label1_5"};
    // k runs from 1 because it is also the index into textQ_ and textT_, whose slot 0 stays null.
    // Rows are 840 twips apart, so k = 3 gives 3360 + 1680 = 5040 twips, which is 336 pixels.
    for (int k = 1; k <= 5; ++k) {
        const int y = T(3360 + (k - 1) * 840);
        auto* categoria = Figlio(new QLabel(CategoriaMontepremi(k), this), QString("LabelN_%1").arg(k - 1), {T(120), y, T(1000), T(600)});
        categoria->setStyleSheet("font-size: 20px; font-weight: bold");
        textQ_[static_cast<std::size_t>(k)] = Figlio(new QLineEdit(this), QString("TextQ_%1").arg(k), {T(1200), y, T(975), T(600)});
        auto* euro = Figlio(new QLabel("€.", this), etichette[k - 1], {T(3000), y, T(800), T(600)});
        euro->setStyleSheet("font-size: 20px; font-weight: bold");
        textT_[static_cast<std::size_t>(k)] = Figlio(new QLineEdit(this), QString("TextT_%1").arg(k), {T(3840), y, T(6255), T(600)});
    }
    text1_[3] = Figlio(new QLineEdit(this), "Text1_3", {T(840), T(8040), T(8000), T(600)});
    text1_[2] = Figlio(new QLineEdit(this), "Text1_2", {T(840), T(8760), T(8000), T(600)});

    // The predefined figures go in first, so d already has content when the reader receives it to
    // fill.
    DatiMontepremi d = MontepremiPredefinito();
    LeggiMontepremi(p_.Cartella, d);
    text1_[0]->setText(QString::fromStdString(d.Data));
    text1_[1]->setText(QString::fromStdString(d.Slogan1));
    text1_[2]->setText(QString::fromStdString(d.Slogan2));
    text1_[3]->setText(QString::fromStdString(d.Combinazione));
    for (std::size_t k = 1; k <= 5; ++k) {
        textQ_[k]->setText(QString::fromStdString(d.Vincite[k]));
        textT_[k]->setText(QString::fromStdString(d.Importi[k]));
    }

    connect(anteprima, &QPushButton::clicked, this, [this] { Anteprima(); });
    // On a visible dialog close() ends in reject() and so in done(), where the saving happens. The
    // flag must therefore be set before the call. The dialog's result is Rejected here too, so a
    // caller cannot use it to tell this button from the other.
    connect(ok, &QPushButton::clicked, this, [this] {
        salva_ = true;
        close();
    });
    connect(annulla, &QPushButton::clicked, this, [this] {
        salva_ = false;
        close();
    });
}

// The mapping must mirror the one in the constructor, or figures would change places at each save.
// On the form box 3 (Combinazione) stands above box 2 (Slogan2), so the indexes do not follow the
// screen order.
DatiMontepremi Montepremi::Dati() const {
    DatiMontepremi d;
    d.Data = text1_[0]->text().toStdString();
    d.Slogan1 = text1_[1]->text().toStdString();
    d.Slogan2 = text1_[2]->text().toStdString();
    d.Combinazione = text1_[3]->text().toStdString();
    for (std::size_t k = 1; k <= 5; ++k) {
        d.Vincite[k] = textQ_[k]->text().toStdString();
        d.Importi[k] = textT_[k]->text().toStdString();
    }
    return d;
}

void Montepremi::Anteprima() {
    AnteprimaPagine finestra(p_, domande_, false, this);
    // Laid out on the printer the preview prints on (the one it makes current
    // when it opens), so that every line fits that printer's printable width.
    SelezionaStampante(p_, domande_, StampanteRicordata::Tabulato);
    DisegnaMontepremi(finestra.Preview(), Dati(), vinciteDel_->text().toStdString());
    // A cancelled or empty drawing opens no window. The cancel flag is cleared afterwards in
    // either case, so that it does not carry over into the next print.
    if (!p_.Stampa.StampaAnnullata && finestra.Preview().Pages() > 0) finestra.exec();
    p_.Stampa.AzzeraAnnullamento();
}

// Returning without calling QDialog::done keeps the window open, which is what happens after a
// failed write. salva_ goes back to false there, so a later Escape closes without trying to write
// again.
void Montepremi::done(int r) {
    if (salva_) {
        try {
            ScriviMontepremi(p_.Cartella, Dati());
        } catch (const ErroreScrittura& e) {
            // The figures stay in the boxes: the user may try again.
            Messaggio m = AvvisoNonSalvato("nebu/montepremi.txt", e.what());
            m.Righe[0] = "Il prospetto montepremi non è stato salvato:";
            domande_.Avviso(m);
            salva_ = false;
            return;
        }
    }
    QDialog::done(r);
}
