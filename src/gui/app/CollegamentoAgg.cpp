/*
 * Builds the dialog and carries a version check from download to wording. The constructor reads
 * the site address into sito_ and wires the two links; the first show queues Controlla, which
 * downloads the version file, reads it back into versione_ and ends in Mostra. Mostra derives
 * disponibile_ from versione_ and words the labels, and DestinazioneLink reads disponibile_ again
 * at each click. With an empty sito_ nothing is downloaded and neither link opens a page.
 */
#include "gui/app/CollegamentoAgg.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/app/Avvisi.h"
#include "core/app/Produttore.h"
#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "gui/app/Dialoghi.h"
#include "gui/app/EtichettaCliccabile.h"
#include "gui/app/Geometria.h"
#include "gui/app/Scaricamento.h"

namespace {
// PrendiPosizione and SalvaPosizione must use the same slot, or the window would not come back
// where it was closed.
constexpr int SlotPosizione = 75;
}  // namespace

CollegamentoAgg::CollegamentoAgg(Programma& programma, Domande& domande, QWidget* proprietario)
    : QDialog(proprietario),
      p_(programma),
      domande_(domande),
      sito_(QString::fromStdString(LeggiIndirizzi(programma.Cartella).Sito)),
      stato_(new QLabel(this)),
      pagina_(new EtichettaCliccabile(this)),
      invito_(new EtichettaCliccabile(this)) {
    setObjectName("CollegamentoAgg");
    setWindowTitle("Controlla aggiornamento Programma");
    const QString aggiornamento = QString::fromStdString(IndirizzoSito(sito_.toStdString(), PaginaAggiornamento));

    stato_->setObjectName("Label2");
    stato_->setTextFormat(Qt::PlainText);  // the site's text is never markup
    stato_->setWordWrap(true);
    stato_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stato_->setMinimumHeight(DaTwip(1800));
    QFont grassetto = stato_->font();
    grassetto.setBold(true);
    stato_->setFont(grassetto);

    auto* cornice = new QGroupBox(this);
    cornice->setObjectName("Frame1");
    for (EtichettaCliccabile* l : {pagina_, invito_}) {
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setCursor(Qt::PointingHandCursor);
        QPalette pl = l->palette();
        pl.setColor(QPalette::WindowText, QColor(0, 0, 192));
        l->setPalette(pl);
    }
    pagina_->setObjectName("Label1");
    pagina_->setText("Pagina  Aggiornamento " + aggiornamento);
    // Stays hidden until Mostra finds a site but no update; when there is an update, the second
    // link already carries this address.
    pagina_->hide();
    invito_->setObjectName("Label3");
    invito_->setText("Per scaricare l'aggiornamento del programma andare sul sito ufficiale:   " + aggiornamento);
    connect(pagina_, &EtichettaCliccabile::Cliccata, this, [this, aggiornamento] {
        if (!sito_.isEmpty()) ApriDocumento(this, aggiornamento);
    });
    // The target is worked out at the click, not here, since disponibile_ is still false while the
    // window is being built.
    connect(invito_, &EtichettaCliccabile::Cliccata, this, [this] {
        if (!sito_.isEmpty()) ApriDocumento(this, DestinazioneLink());
    });
    auto* colonnaCornice = new QVBoxLayout(cornice);
    colonnaCornice->addWidget(pagina_);
    colonnaCornice->addWidget(invito_);

    auto* chiudi = new QPushButton("Chiudi", this);
    chiudi->setObjectName("Command1_1");
    connect(chiudi, &QPushButton::clicked, this, &QDialog::close);

    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(stato_);
    colonna->addWidget(cornice);
    colonna->addWidget(chiudi, 0, Qt::AlignRight);
    setMinimumWidth(DaTwip(7200));
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
}

CollegamentoAgg::~CollegamentoAgg() = default;

QString CollegamentoAgg::DestinazioneLink() const {
    return disponibile_ ? QString::fromStdString(IndirizzoSito(sito_.toStdString(), PaginaAggiornamento)) : sito_;
}

void CollegamentoAgg::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // The zero timer puts the check off until control is back in the event loop, after this show
    // event. controllato_ is tested again when it fires, because a second show or a direct call of
    // Controlla may have come in between.
    if (!controllato_) QTimer::singleShot(0, this, [this] {
        if (!controllato_) Controlla();
    });
}

void CollegamentoAgg::closeEvent(QCloseEvent* evento) {
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    QDialog::closeEvent(evento);
}

void CollegamentoAgg::Controlla() {
    // Set before the download, so that a show event or a timer arriving later starts no second
    // check.
    controllato_ = true;
    // A repeated check that fails must not keep the version read by the previous one.
    versione_.clear();
    if (!sito_.isEmpty()) {
        stato_->setText("Controllo per nuovo aggiornamento del Programma Quintastella in corso...");
        // Paints the new text at once, without waiting for the event loop, because the download
        // comes next in this same call.
        stato_->repaint();
        Messaggio m;
        m.Modo = ModoAvvisoOk;
        m.Titolo = "Aggiornamento fallito:";
        m.Errore = true;
        m.Righe[0] = "Non è stato possibile controllare se ci sono aggiornamenti:";
        if (ScaricaInFile(IndirizzoSito(sito_.toStdString(), PercorsoVersione), static_cast<qint64>(MassimoTestoVersione),
                          p_.Percorso(FileVersione), m.Righe, AttesaMassima)) {
            std::string letti;
            // When the file cannot be read back, versione_ stays empty and Mostra runs all the
            // same. The bytes are taken as Windows-1252 and converted to UTF-8 before they become
            // a QString.
            if (LeggiByteFile(p_.Percorso(FileVersione), letti, MassimoImpostazioni))
                versione_ = QString::fromStdString(Cp1252AUtf8(PrimoItemVersione(letti)));
        } else {
            domande_.Avviso(m);
        }
    }
    Mostra();
}

void CollegamentoAgg::Mostra() {
    const std::string v = versione_.toStdString();
    disponibile_ = AggiornamentoDisponibile(v);
    if (disponibile_) {
        stato_->setText(QString::fromStdString(TestoAggiornamentoDisponibile(v, sito_.toStdString())));
        invito_->setText("Per scaricare l'aggiornamento del programma andare sul sito:   " +
                         QString::fromStdString(IndirizzoSito(sito_.toStdString(), PaginaAggiornamento)));
    } else if (sito_.isEmpty()) {
        stato_->setText(QString::fromStdString(TestoControlloNonDisponibile()));
        invito_->setText(QString());
        pagina_->setVisible(false);
    } else {
        stato_->setText(QString::fromStdString(TestoNessunAggiornamento()));
        // No address set: no caption left hanging.
        invito_->setText(sito_.isEmpty() ? QString() : "Sito ufficiale:   " + sito_);
        pagina_->setVisible(!sito_.isEmpty());
    }
}
