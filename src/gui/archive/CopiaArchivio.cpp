/*
 * Lets the user pick a folder, then either copies the master archive into it or restores the
 * master from a copy found there; the flag given to the constructor decides which, and with it the
 * captions, the file list and whether the action button shows. ImpostaCartella is where the folder
 * changes, so path, list and button stay in agreement. Copia hands the work to a core procedure
 * and keeps the window open when that fails. After a restore it recounts the draws and opens the
 * search window, so that the working archive is chosen from the new master.
 */
#include "gui/archive/CopiaArchivio.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/app/Avvisi.h"
#include "gui/archive/MessaggiArchivio.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureArchivio.h"
#include "core/archive/CopiaArchivio.h"
#include "core/archive/FileArchivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "gui/app/Dialoghi.h"
#include "gui/app/Geometria.h"
#include "gui/archive/Ricerca.h"

namespace {


// The folder with a separator at its end.
std::string ConSeparatore(const QString& cartella) {
    QString c = QDir::toNativeSeparators(cartella);
    // A root folder already ends in its separator and gets no second one: "/" stays "/", while
    // "/home/dati" becomes "/home/dati/".
    if (!c.endsWith(QDir::separator())) c += QDir::separator();
    return c.toStdString();
}

}  // namespace

CopiaArchivio::CopiaArchivio(Programma& p, Domande& d, bool backup, QWidget* proprietario)
    : QDialog(proprietario), p_(p), domande_(d), backup_(backup) {
    setObjectName("CopiaArchivio");
    setWindowTitle(backup ? "Copia di riserva Dell'archivio:" : "Ripristina Archivio:");
    auto* etichetta = new QLabel(backup ? "Cartella in cui copiare l'archivio:" : "Cartella da cui ripristinare l'archivio:",
                                 this);
    percorso_ = new QLabel(this);
    percorso_->setObjectName("Dir1");
    percorso_->setFrameShape(QFrame::StyledPanel);
    // Folder names may hold characters that look like markup; plain text shows them as they are.
    percorso_->setTextFormat(Qt::PlainText);
    percorso_->setMinimumWidth(DaTwip(5000));
    auto* sfoglia = new QPushButton("Sfoglia...", this);
    sfoglia->setObjectName("Drive1");
    // Buttons in a QDialog take the Enter key by default; switching that off on all three leaves
    // the actions to a click or to the focused button.
    sfoglia->setAutoDefault(false);
    connect(sfoglia, &QPushButton::clicked, this, [this] { Sfoglia(); });
    file_ = new QListWidget(this);
    file_->setObjectName("File1");
    file_->setSelectionMode(QAbstractItemView::NoSelection);
    copia_ = new QPushButton("Copia", this);
    copia_->setObjectName("CommEseg");
    copia_->setAutoDefault(false);
    connect(copia_, &QPushButton::clicked, this, [this] { Copia(); });
    auto* chiudi = new QPushButton("Chiudi", this);
    chiudi->setObjectName("Command1");
    chiudi->setAutoDefault(false);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);

    auto* griglia = new QGridLayout(this);
    griglia->addWidget(etichetta, 0, 0, 1, 2);
    griglia->addWidget(percorso_, 1, 0);
    griglia->addWidget(sfoglia, 1, 1);
    griglia->addWidget(file_, 2, 0, 3, 1);
    griglia->addWidget(copia_, 2, 1);
    griglia->addWidget(chiudi, 3, 1);
    griglia->setRowStretch(4, 1);
    resize(DaTwip(7500), DaTwip(4500));
    // Comes last because it writes to percorso_, file_ and copia_, which must all exist by now.
    ImpostaCartella(QDir::homePath());
}

void CopiaArchivio::ImpostaCartella(const QString& cartella) {
    cartella_ = cartella;
    percorso_->setText(QDir::toNativeSeparators(cartella));
    file_->clear();
    QDir dir(cartella);
    bool copiaPresente = false;
    for (const QString& nome : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        // The case is ignored, so "ARCHIVIO.CNA" and "archivio.cna" both count as the copy on a
        // file system that keeps case.
        const bool copia = nome.compare(NomeCopiaArchivio, Qt::CaseInsensitive) == 0;
        copiaPresente = copiaPresente || copia;
        // A restore lists only the copies.
        if (backup_ || copia) file_->addItem(nome);
    }
    // A restore needs a copy in the folder.
    copia_->setVisible(backup_ || copiaPresente);
}

void CopiaArchivio::Sfoglia() {
    const QString scelta = ScegliCartella(this, windowTitle(), cartella_);
    // An empty choice leaves the folder, the list and the button as they were.
    if (!scelta.isEmpty()) ImpostaCartella(scelta);
}

void CopiaArchivio::Copia() {
    const std::filesystem::path cartella = cartella_.toStdString();
    if (backup_) {
        const std::string errore = CopiaDiRiservaArchivio(p_, cartella);
        // Reads the same folder again so that the list shows what the copy left there, whether it
        // succeeded or not.
        ImpostaCartella(cartella_);
        if (!errore.empty()) {
            domande_.Avviso(NuovoErrore("Copia Fallita", {"Copia Non effettuata:", errore, "Riprova:", ""}));
            return;
        }
        MostraAvviso(domande_, ModoAvvisoOk, "Copia:", {"", "Copia effettuata con successo:", ConSeparatore(cartella_) + "Archivio.cna", ""});
        accept();
        return;
    }
    const ControlloCopia esito = RipristinaArchivio(p_, domande_, cartella);
    switch (esito.Esito) {
    case CopiaVuota:  // nothing to restore; the window stays open
    case CopiaNonValida:
        domande_.Avviso(NuovoErrore("Errore:", {"Ripristino non effettuato:", esito.Motivo, esito.Dettaglio, ""}));
        return;
    case CopiaNonRiuscita:
        domande_.Avviso(NuovoErrore("Copia Fallita", {"Copia Non effettuata:", esito.Motivo, "Riprova:", ""}));
        return;
    // Outcomes other than the three failures go on below as a completed restore; a new failure
    // value needs its own case here.
    default: break;
    }
    ImpostaCartella(cartella_);
    // The file written, as it is named.
    MostraAvviso(domande_, ModoAvvisoOk, "Ripristico:",
                 {"", "Ripristino effettuato con successo:",
                  QDir::toNativeSeparators(QString::fromStdString(p_.Percorso(FileArchivioColonneVincenti).string()))
                      .toStdString(),
                  ""});
    // Closes the window, but exec() in ApriCopiaArchivio returns only after this slot ends, so the
    // members are still valid in the lines below.
    accept();
    // The working archive, its count and every statistic follow the restored
    // master, as after the editor's save.
    ContaConcorsi(p_);
    // The owner becomes the parent because this window is already closed. The true marks the
    // master as changed, and the search window passes it to ChiudiRicerca if the user leaves with
    // Annulla.
    ApriRicerca(p_, domande_, parentWidget(), true);
}

void ApriCopiaArchivio(Programma& p, Domande& d, bool backup, QWidget* proprietario) {
    CopiaArchivio finestra(p, d, backup, proprietario);
    finestra.exec();
}
