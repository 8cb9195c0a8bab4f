/*
 * Downloads published draws, merges them into a working copy and puts that copy in the master's
 * place when the dialog closes. The constructor builds the widgets, then ApriAggiornamento
 * prepares the copy; only if that succeeds does aperta_ become true and the frame with the
 * commands appear. Scarica runs the downloads and leaves their result in esito_ and unito_, which
 * done reads to decide on the replacement and on the search window. While occupata_ is set,
 * neither a second run nor a close gets through.
 */
#include "gui/archive/Collegamento.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/Avvisi.h"
#include "gui/archive/MessaggiArchivio.h"
#include "core/app/Produttore.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureArchivio.h"
#include "core/app/TestoFile.h"
#include "core/archive/StatisticheArchivio.h"
#include "gui/app/Dialoghi.h"
#include "gui/app/EtichettaCliccabile.h"
#include "gui/app/Geometria.h"
#include "gui/app/Scaricamento.h"
#include "gui/archive/Ricerca.h"

namespace {

constexpr int SlotPosizione = 75;
constexpr const char* PercorsoArchivio = "archivi/prelquint2/archivio.txt";

}  // namespace

Collegamento::Collegamento(Programma& p, Domande& d, QWidget* proprietario)
    : QDialog(proprietario),
      p_(p),
      domande_(d),
      sito_(QString::fromStdString(LeggiIndirizzi(p.Cartella).Sito)) {
    setObjectName("Collegamento");
    setWindowTitle("Download da Internet:");

    cornice_ = new QGroupBox("Aggiornameto:", this);
    cornice_->setObjectName("Frams");
    auto* colonnaCornice = new QVBoxLayout(cornice_);
    archivio_ = new QCheckBox("Archivio (Colonne vincenti)", cornice_);
    archivio_->setObjectName("CheckMarb_0");
    // Checked before the toggled signal is connected below: AbilitaScarica uses scarica_, which
    // has not been created yet.
    archivio_->setChecked(true);
    programma_ = new QCheckBox("Controlla aggiornamento programma", cornice_);
    programma_->setObjectName("CheckMarb_1");
    colonnaCornice->addWidget(archivio_);
    colonnaCornice->addWidget(programma_);
    for (QCheckBox* c : {archivio_, programma_}) connect(c, &QCheckBox::toggled, this, [this] { AbilitaScarica(); });
    scarica_ = new QPushButton("Scarica:", cornice_);
    scarica_->setObjectName("Command2");
    scarica_->setAutoDefault(false);
    connect(scarica_, &QPushButton::clicked, this, [this] { Scarica(); });
    colonnaCornice->addWidget(scarica_, 0, Qt::AlignLeft);
    cornice_->hide();

    stato_ = new QLabel(this);
    stato_->setObjectName("Label2");
    stato_->setTextFormat(Qt::PlainText);
    stato_->setWordWrap(true);
    stato_->setMinimumHeight(DaTwip(1200));
    stato_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont grassetto = stato_->font();
    grassetto.setBold(true);
    stato_->setFont(grassetto);
    informazione_ = new QLabel(this);
    informazione_->setObjectName("TextInf");
    informazione_->setTextFormat(Qt::PlainText);  // the site's text is never markup
    informazione_->setWordWrap(true);
    informazione_->setFrameShape(QFrame::StyledPanel);
    informazione_->setStyleSheet("background: white; padding: 4px");
    informazione_->hide();

    auto* home = new EtichettaCliccabile("        Home  Page       ", this);
    home->setObjectName("Label3");
    home->setCursor(Qt::PointingHandCursor);
    QPalette ph = home->palette();
    // Blue while it works; disabled it takes the greyed text of the style.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) ph.setColor(g, QPalette::WindowText, QColor(0, 0, 192));
    home->setPalette(ph);
    connect(home, &EtichettaCliccabile::Cliccata, this, [this] {
        if (!sito_.isEmpty()) ApriDocumento(this, sito_);
    });
    if (sito_.isEmpty()) {
        home->setEnabled(false);
        home->setToolTip("Nessun sito impostato: l'indirizzo va nella prima riga del file nebu\\sito.txt.");
    }
    auto* chiudi = new QPushButton("Chiudi", this);
    chiudi->setObjectName("Command1_1");
    chiudi->setAutoDefault(false);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::close);

    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(cornice_);
    colonna->addWidget(stato_);
    colonna->addWidget(informazione_);
    auto* fondo = new QHBoxLayout;
    fondo->addWidget(home);
    fondo->addStretch();
    fondo->addWidget(chiudi);
    colonna->addLayout(fondo);
    setMinimumWidth(DaTwip(7200));
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);

    // The master must end on a draw for the merge to find its place.
    const std::string errore = ApriAggiornamento(p_, chiaveLocale_);
    // The error is told apart by its opening words, since rfind from position 0 matches only at
    // the start: a change of that wording would send it to the general message. Either way the
    // constructor returns with aperta_ false and the frame still hidden.
    if (!errore.empty()) {
        if (errore.rfind("Troppe colonne mancanti", 0) == 0)
            MostraAvviso(domande_, ModoAvvisoOk, "Archivio:", {"Troppe colonne mancanti in Archivio", "Per scaricare da internet L'archivio",
                                           "prima reinstallare il Programma.", ""});
        else
            domande_.Avviso(NuovoErrore("Archivio:", {"Impossibile preparare l'aggiornamento:", errore, "", ""}));
        return;
    }
    // A missing site does not keep the window from opening: it then shows where the address has to
    // be written, with the download controls off.
    aperta_ = true;
    cornice_->show();
    if (sito_.isEmpty()) {
        stato_->setText("Aggiornamento tramite Internet non disponibile:\nnessun sito da cui scaricare è impostato.\n"
                        "L'indirizzo del sito va scritto nella prima riga del file nebu\\sito.txt della cartella dei dati:\n" +
                        QString::fromStdString((p_.Cartella / "nebu" / "sito.txt").make_preferred().string()));
        scarica_->setEnabled(false);
        archivio_->setEnabled(false);
        programma_->setEnabled(false);
    }
}

void Collegamento::AbilitaScarica() {
    // Without a site the button stays off whatever the boxes say; with one, at least one box must
    // be checked.
    scarica_->setEnabled(!sito_.isEmpty() && (archivio_->isChecked() || programma_->isChecked()));
}

void Collegamento::Scarica() {
    if (occupata_ || sito_.isEmpty()) return;
    occupata_ = true;
    // Each run starts from a fresh result, so the report cannot repeat an earlier one. unito_ is
    // not reset: it remembers a merge made by an earlier run of this window, so that done can
    // still install it when a later run finds nothing new.
    esito_ = EsitoAggiornamento{};
    cornice_->setEnabled(false);
    // Read once, so that the steps and the final report speak of the same choice.
    const bool archivio = archivio_->isChecked(), programma = programma_->isChecked();
    // The version text is always fetched (its third line is the site's news);
    // its failure is told only when the check was asked for.
    ScaricaVersione(programma);
    if (archivio) ScaricaArchivio();
    const std::string informazione = LeggiVersione(p_);
    if (!informazione.empty()) {
        informazione_->setText(QString::fromStdString(informazione));
        informazione_->show();
    }
    occupata_ = false;
    // The report takes the place of the progress texts that the two download steps wrote here.
    stato_->setText(
        QString::fromStdString(RapportoAggiornamento(archivio, programma, esito_)).trimmed().replace("\r\n", "\n"));
    cornice_->setEnabled(true);
}

// A failure is not returned to Scarica, so a failed version check does not stop the archive step.
void Collegamento::ScaricaVersione(bool avvisa) {
    stato_->setText("Controllo per nuovo aggiornamento del Programma Quintastella in corso...");
    std::array<std::string, 4> righe{"Non è stato possibile controllare se ci sono aggiornamenti:"};
    const bool scaricato = ScaricaInFile(IndirizzoSito(sito_.toStdString(), PercorsoVersione),
                                         static_cast<qint64>(MassimoTestoVersione), p_.Percorso(FileVersioneScaricata), righe);
    if (!scaricato && avvisa) domande_.Avviso(NuovoErrore("Aggiornamento fallito", righe));
}

void Collegamento::ScaricaArchivio() {
    stato_->setText("Aggiornamento dell'archivio (Colonne vincenti) in corso...  Attendere.!");
    std::array<std::string, 4> righe{"Non è stato possibile aggiornare l'archivio (Colonne vincenti):"};
    // When the download fails, the step ends before UnisciAggiornamento: the copy gets no merge
    // and esito_ keeps the fresh value set by Scarica.
    if (!ScaricaInFile(IndirizzoSito(sito_.toStdString(), PercorsoArchivio), static_cast<qint64>(MassimoTestoScaricato),
                       p_.Percorso(FileArchivioScaricato), righe)) {
        domande_.Avviso(NuovoErrore("Aggiornamento archivio fallito.", righe));
        return;
    }
    // chiaveLocale_ was handed to ApriAggiornamento in the constructor, so the merge depends on
    // that call having gone well; the button that leads here is shown only in that case.
    esito_ = UnisciAggiornamento(p_, chiaveLocale_);
    if (esito_.Stato == AggiornamentoUnito) {
        unito_ = true;
        stato_->setText("Aggiornamento effettuato regolarmente dell'archivio (Colonne vincenti).");
    } else if (esito_.Stato == AggiornamentoNessuno) {
        MostraAvviso(domande_, ModoAvvisoOk, "Aggiornamento non disponibile.", {"", "Aggiornamento non disponibile.", "", ""});
    } else {
        // A refused text leaves the master as it is, and says why.
        domande_.Avviso(
            NuovoErrore("Aggiornamento archivio rifiutato:",
                        {"Il testo scaricato non è stato usato:", esito_.Motivo, "L'archivio resta com'era.", ""}));
    }
}

void Collegamento::mousePressEvent(QMouseEvent* evento) {
    // A click that reaches the dialog puts the site's text away; it comes back with the next run
    // that finds one.
    informazione_->hide();
    QDialog::mousePressEvent(evento);
}

void Collegamento::closeEvent(QCloseEvent* evento) {
    // Escape goes to reject and then done without a close event, so done has to test occupata_ as
    // well.
    if (occupata_) {
        evento->ignore();  // no closing while a download runs
        return;
    }
    QDialog::closeEvent(evento);
}

// The master is replaced and the draws recounted before QDialog::done; the search window opens
// only after it, over the parent, because this dialog is then closed. A window that could not open
// passes here too: it saves its position, deletes the downloaded files and recounts, but aperta_
// bars the replacement and the search.
void Collegamento::done(int risultato) {
    if (occupata_) return;
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    EliminaFileScaricati(p_);
    // A merged archive takes the master's place; a refused one never does.
    if (aperta_ && unito_ && esito_.Stato != AggiornamentoFallito) {
        // A failed replacement is told to the user but does not stop the close.
        const std::string errore = CopiaAggiornamento(p_, domande_);
        if (!errore.empty()) domande_.Avviso(NuovoErrore("Errore:", {"Archivio non aggiornato:", errore, "", ""}));
    }
    ContaConcorsi(p_);
    QDialog::done(risultato);
    if (aperta_ && esito_.Stato == AggiornamentoUnito) ApriRicerca(p_, domande_, parentWidget());
}

void ApriCollegamento(Programma& p, Domande& d, QWidget* proprietario) {
    Collegamento finestra(p, d, proprietario);
    if (!finestra.Aperta()) {
        // The window was never shown, yet reject is called so that done runs its closing steps.
        finestra.reject();
        return;
    }
    finestra.exec();
}
