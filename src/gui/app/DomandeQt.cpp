/*
 * Puts messages and questions on screen. Avviso reuses one window, which Finestra creates at the
 * first message, while MostraCasella builds a new modal QMessageBox at each call and turns the
 * clicked button into an answer code. Both take proprietario_ as owner; without one, the
 * destructor frees the message window itself.
 */
#include "gui/app/DomandeQt.h"

#include "gui/app/Avviso.h"

#include <QPushButton>
#include <QMessageBox>

DomandeQt::~DomandeQt() {
    if (propria_ && finestra_) delete finestra_.data();
}

::Avviso& DomandeQt::Finestra() {
    if (!finestra_) {
        finestra_ = new ::Avviso(proprietario_);
        // Without an owner nothing else would free it.
        propria_ = proprietario_ == nullptr;
    }
    return *finestra_;
}

int DomandeQt::Avviso(const Messaggio& messaggio) { return Finestra().Mostra(messaggio); }

int DomandeQt::MostraCasella(const Casella& c) {
    QMessageBox box(proprietario_);
    switch (c.Icona) {
    case IconaCasella::Critica: box.setIcon(QMessageBox::Critical); break;
    case IconaCasella::Domanda: box.setIcon(QMessageBox::Question); break;
    case IconaCasella::Esclamazione: box.setIcon(QMessageBox::Warning); break;
    case IconaCasella::Informazione: box.setIcon(QMessageBox::Information); break;
    case IconaCasella::Nessuna: break;
    }
    box.setWindowTitle(QString::fromStdString(c.Titolo.empty() ? "Quintastella" : c.Titolo));
    box.setText(QString::fromStdString(c.Testo));
    QAbstractButton* si = nullptr;
    QAbstractButton* no = nullptr;
    switch (c.Pulsanti) {
    case PulsantiCasella::Ok: si = box.addButton(QMessageBox::Ok); break;
    case PulsantiCasella::SiNo:
        si = box.addButton(QMessageBox::Yes);
        si->setText("Sì");
        no = box.addButton(QMessageBox::No);
        break;
    case PulsantiCasella::OkAnnulla:
        si = box.addButton(QMessageBox::Ok);
        no = box.addButton(QMessageBox::Cancel);
        no->setText("Annulla");
        break;
    }
    // Escape and the close box count as the refusing button, or as the only one there is: a box
    // with OK alone closed this way answers RispostaSi, one with OK and "Annulla" answers
    // RispostaAnnulla.
    box.setEscapeButton(no ? no : si);
    // FuocoSulRifiuto makes the refusal the default button, but changes nothing in a box with OK
    // alone.
    box.setDefaultButton(qobject_cast<QPushButton*>(c.FuocoSulRifiuto && no ? no : si));
    box.exec();
    if (box.clickedButton() == si) return RispostaSi;
    return c.Pulsanti == PulsantiCasella::OkAnnulla ? RispostaAnnulla : RispostaNo;
}
