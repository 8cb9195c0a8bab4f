#include "gui/app/DomandeQt.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

int DomandeQt::Avviso(const Messaggio& m) {
    QStringList righe;
    for (const std::string& r : m.Righe)
        if (!r.empty()) righe << QString::fromStdString(r);
    QMessageBox box(proprietario_);
    box.setWindowTitle(QString::fromStdString(m.Titolo));
    box.setText(righe.join('\n'));
    QPushButton* si = nullptr;
    QPushButton* no = nullptr;
    QPushButton* annulla = nullptr;
    switch (m.Modo) {
    case ModoAvvisoOk: case ModoAvvisoOkSpunta: case ModoAvvisoOkManomesso:
        no = box.addButton("OK", QMessageBox::AcceptRole);
        break;
    case ModoAvvisoSiNoAnnulla:
        si = box.addButton("Sì", QMessageBox::YesRole);
        no = box.addButton("No", QMessageBox::NoRole);
        annulla = box.addButton("Annulla", QMessageBox::RejectRole);
        break;
    case ModoAvvisoSiAnnullaSpunta: case ModoAvvisoSiAnnullaIcona1: case ModoAvvisoSiAnnullaIcona2:
        si = box.addButton("Sì", QMessageBox::YesRole);
        no = box.addButton("Annulla", QMessageBox::RejectRole);
        break;
    default:
        si = box.addButton("Sì", QMessageBox::YesRole);
        no = box.addButton("No", QMessageBox::NoRole);
        break;
    }
    box.exec();
    if (box.clickedButton() == si && si) return RispostaSi;
    if (box.clickedButton() == no && no) return RispostaNo;
    if (box.clickedButton() == annulla && annulla) return RispostaAnnulla;
    return m.Modo;
}
