/*
 * Lets the user choose which draws of the master archive form the working archive: all of them, a
 * range narrowed by month, position in the month and weekday, or a stored personal archive.
 * CaricaImpostazioni fills the widgets from the saved settings, and from then on the widgets hold
 * the state: Impostazioni reads them back for each count and for the confirmation. The flag
 * caricamento_ silences the updates while many widgets change at once. Every way out passes
 * through done(), where chiusa_ tells whether the working archive was already dealt with or
 * ChiudiRicerca still has to run. ApriRicerca then notifies the listeners.
 */
#include "gui/archive/Ricerca.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/app/Avvisi.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureArchivio.h"
#include "core/archive/ArchiviPersonali.h"
#include "core/archive/RigaArchivio.h"
#include "gui/app/Geometria.h"
#include "gui/app/SceltaDaA.h"
#include "gui/archive/Ricercapersonale.h"

namespace {

// The key under which the window's position is kept; the constructor reads it and done() writes
// it, so both must use the same number.
constexpr int SlotPosizione = 71;

// Index 0 is a filler: months run from 1 to 12 here, in mesi_ and in the Mesi of the settings.
constexpr const char* NomiMesi[13] = {"",       "gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",  "Giugno",
                                      "Luglio", "Agosto",  "Settembre", "Ottobre", "Novembre", "Dicembre"};
// Numbered from 1 for Monday to 7 for Sunday, the same index as giorni_ and the Giorni of the
// settings.
constexpr const char* NomiGiorni[8] = {"", "Lunedi", "Martedi", "Mercoledi", "Giovedi", "Venerdi", "Sabato", "Domenica"};

// Puts a blank where a minus sign would stand: 5 gives " 5" and -5 gives "-5".
QString ConSpazio(int64_t n) { return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n); }

// The reason goes on the second of the four lines; the others keep their defaults.
void MostraErrore(Domande& d, const std::string& titolo, const std::string& motivo) {
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = titolo;
    m.Errore = true;
    m.Righe[1] = motivo;
    d.Avviso(m);
}

}  // namespace

Ricerca::Ricerca(Programma& p, Domande& d, bool archivioModificato, QWidget* proprietario)
    : QDialog(proprietario), p_(p), domande_(d), archivioModificato_(archivioModificato) {
    setObjectName("Ricerca");
    setWindowTitle("Impostazione di Ricerca   -  Sull'archivio delle colonne vincenti:");

    // Draws to look at.
    auto* esaminare = new QGroupBox("Concorsi da Esaminare:", this);
    esaminare->setObjectName("Frame1");
    auto* colonnaEsaminare = new QVBoxLayout(esaminare);
    // The options count from 1: opzioni_[1] is every draw, opzioni_[2] the selection.
    // Impostazioni, CaricaImpostazioni and AbilitaSelezione rely on these two indices.
    const char* testiOpzioni[3] = {"", "Tutti i concorsi in Archivio", "Selezione dei concorsi"};
    for (int i = 1; i <= 2; ++i) {
        opzioni_[i] = new QRadioButton(testiOpzioni[i], esaminare);
        opzioni_[i]->setObjectName(QString("OptEsaminare_%1").arg(i));
        colonnaEsaminare->addWidget(opzioni_[i]);
        // A switch toggles both buttons, so the slot runs twice; it only reads opzioni_[2] and
        // sets the enabled state, so the repetition changes nothing.
        connect(opzioni_[i], &QRadioButton::toggled, this, [this] { AbilitaSelezione(); });
    }

    // The range.
    cornici_[0] = new QGroupBox("Confronta colonne vincenti N°:", this);
    cornici_[0]->setObjectName("Frame2");
    auto* grigliaIntervallo = new QGridLayout(cornici_[0]);
    const char* testiEstremi[2] = {"Da:", "A:"};
    for (int e = 0; e < 2; ++e) {
        grigliaIntervallo->addWidget(new QLabel(testiEstremi[e], cornici_[0]), e, 0);
        estremi_[e] = new QLineEdit("0", cornici_[0]);
        estremi_[e]->setObjectName(QString("TextColUsc_%1").arg(e));
        estremi_[e]->setMaximumWidth(DaTwip(900));
        grigliaIntervallo->addWidget(estremi_[e], e, 1);
        barre_[e] = new QScrollBar(Qt::Horizontal, cornici_[0]);
        barre_[e]->setObjectName(QString("Scrol1_%1").arg(e));
        barre_[e]->setMinimumWidth(DaTwip(2400));
        grigliaIntervallo->addWidget(barre_[e], e, 2);
    }
    // Digits 0-9 only, the other keys dropped; a typed number is read whole
    // (one too long is 0) and stays as typed within bounds; the pair is put
    // in order when a text's editing finishes.
    using O = OpzioniSceltaDaA;
    // Ties each text to its bar and is the source of both ends for the rest of the window. The
    // bars' ranges are set in CaricaImpostazioni, once the size of the archive is known.
    intervallo_ = new SceltaDaA(estremi_[0], barre_[0], estremi_[1], barre_[1], this,
                                {.tasti = O::Tasti::CifreAscii,
                                 .lettura = O::Lettura::Intero64,
                                 .riscrittura = O::Riscrittura::FuoriLimiti,
                                 .ordine = O::Ordine::FineModifica,
                                 .preparaBarre = false,
                                 .sottoUnoMuoveBarra = true,
                                 .massimoDigitato = {}});
    connect(intervallo_, &SceltaDaA::Cambiato, this, [this] {
        AggiornaIntervallo();
        AggiornaConteggio();
    });
    const char* testiIntervallo[3] = {"Estrazione iniziale Anno:", "Estrazione finale   Anno:",
                                      "Estrazioni  Nell'intervallo:"};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(testiIntervallo[i], cornici_[0]);
        l->setObjectName(QString("Label1_%1").arg(i + 2));
        grigliaIntervallo->addWidget(l, 2 + i, 0, 1, 2);
        estrazioni_[i] = new QLabel(cornici_[0]);
        estrazioni_[i]->setObjectName(QString("LabelEstrazioni_%1").arg(i));
        grigliaIntervallo->addWidget(estrazioni_[i], 2 + i, 2);
    }
    for (int i = 0; i < 2; ++i) {
        date_[i] = new QLabel(cornici_[0]);
        date_[i]->setObjectName(QString("Label1_%1").arg(i));
        grigliaIntervallo->addWidget(date_[i], i, 3);
    }

    // Months, positions in the month, weekdays.
    cornici_[1] = new QGroupBox("Estrazioni del mese:", this);
    cornici_[1]->setObjectName("Frame3");
    auto* grigliaMesi = new QGridLayout(cornici_[1]);
    for (int m = 1; m <= 12; ++m) {
        mesi_[m] = new QCheckBox(NomiMesi[m], cornici_[1]);
        mesi_[m]->setObjectName(QString("CheMese_%1").arg(m));
        // Fills two columns of six from the top down: month 6 goes to row 5 of column 0, month 7
        // to row 0 of column 1.
        grigliaMesi->addWidget(mesi_[m], (m - 1) % 6, (m - 1) / 6);
    }
    cornici_[2] = new QGroupBox("Concorso mensile:", this);
    cornici_[2]->setObjectName("Frame4");
    auto* grigliaSettimane = new QGridLayout(cornici_[2]);
    for (int s = 1; s <= MaxPosizioneMensile; ++s) {
        settimane_[s] = new QCheckBox(QString("%1° Concorso Mensile").arg(s), cornici_[2]);
        settimane_[s]->setObjectName(QString("CheSettimane_%1").arg(s));
        // Seven boxes to a column: position 7 goes to row 6 of column 0, position 8 to row 0 of
        // column 1.
        grigliaSettimane->addWidget(settimane_[s], (s - 1) % 7, (s - 1) / 7);
    }
    cornici_[3] = new QGroupBox("Giorni della settimana", this);
    cornici_[3]->setObjectName("Frame5");
    auto* colonnaGiorni = new QVBoxLayout(cornici_[3]);
    for (int g = 1; g <= 7; ++g) {
        giorni_[g] = new QCheckBox(NomiGiorni[g], cornici_[3]);
        giorni_[g]->setObjectName(QString("CheGiorno_%1").arg(g));
        colonnaGiorni->addWidget(giorni_[g]);
    }
    auto collegaCasella = [this](QCheckBox* c) {
        // The arrays are walked whole, including index 0, where no box is created; the test skips
        // that entry.
        if (c) connect(c, &QCheckBox::toggled, this, [this] { AggiornaConteggio(); });
    };
    for (QCheckBox* c : mesi_) collegaCasella(c);
    for (QCheckBox* c : settimane_) collegaCasella(c);
    for (QCheckBox* c : giorni_) collegaCasella(c);

    const char* testiSeleziona[2] = {"Seleziona Tutto", "Deseleziona Tutto"};
    for (int i = 0; i < 2; ++i) {
        seleziona_[i] = new QPushButton(testiSeleziona[i], this);
        seleziona_[i]->setObjectName(QString("CommApri_%1").arg(i));
        seleziona_[i]->setAutoDefault(false);
        connect(seleziona_[i], &QPushButton::clicked, this, [this, i] {
            // Starts from what the widgets show, but only the three groups of boxes are written
            // back below; the range and the choice between all and selected draws stay untouched.
            ImpostazioniRicerca imp = Impostazioni();
            imp.SegnaTutto(i == 0);
            // One count for the whole change, not one per box.
            caricamento_ = true;
            for (int m = 1; m <= 12; ++m) mesi_[m]->setChecked(imp.Mesi[m]);
            for (int s = 1; s <= MaxPosizioneMensile; ++s) settimane_[s]->setChecked(imp.Settimane[s]);
            for (int g = 1; g <= 7; ++g) giorni_[g]->setChecked(imp.Giorni[g]);
            // Must be cleared before the call below, since AggiornaConteggio returns at once while
            // it is set.
            caricamento_ = false;
            AggiornaConteggio();
        });
    }

    // Personal archives.
    auto* personali = new QGroupBox("Archivi Personali::", this);
    personali->setObjectName("Frame6");
    auto* grigliaPersonali = new QGridLayout(personali);
    grigliaPersonali->addWidget(new QLabel("Seleziona Archivio:", personali), 0, 0);
    schede_ = new QComboBox(personali);
    schede_->setObjectName("DataSchede");
    schede_->setMinimumWidth(DaTwip(2400));
    grigliaPersonali->addWidget(schede_, 0, 1);
    auto* apri = new QPushButton("Aprimi questo Archivio", personali);
    apri->setObjectName("Cancella_2");
    apri->setAutoDefault(false);
    connect(apri, &QPushButton::clicked, this, [this] { ApriPersonale(); });
    grigliaPersonali->addWidget(apri, 1, 0);
    crea_ = new QPushButton("Crea Archivio Personale", personali);
    crea_->setObjectName("Cancella_3");
    crea_->setAutoDefault(false);
    connect(crea_, &QPushButton::clicked, this, [this] { CreaPersonale(); });
    grigliaPersonali->addWidget(crea_, 1, 1);

    // The total of the draws in play sits outside the range frame, so it stays enabled when
    // AbilitaSelezione turns the frames off.
    estrazioni_[3] = new QLabel("Concorsi in gioco ", this);
    estrazioni_[3]->setObjectName("LabelEstrazioni_3");
    QFont grassetto = estrazioni_[3]->font();
    grassetto.setBold(true);
    estrazioni_[3]->setFont(grassetto);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Cancella_0");
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] { Conferma(); });
    auto* annulla = new QPushButton("Annulla", this);
    annulla->setObjectName("Cancella_1");
    annulla->setAutoDefault(false);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);

    auto* griglia = new QGridLayout(this);
    griglia->addWidget(esaminare, 0, 0);
    griglia->addWidget(cornici_[0], 0, 1, 1, 2);
    griglia->addWidget(cornici_[1], 1, 0);
    griglia->addWidget(cornici_[2], 1, 1);
    griglia->addWidget(cornici_[3], 1, 2);
    auto* rigaSeleziona = new QHBoxLayout;
    rigaSeleziona->addWidget(seleziona_[0]);
    rigaSeleziona->addWidget(seleziona_[1]);
    rigaSeleziona->addStretch();
    rigaSeleziona->addWidget(estrazioni_[3]);
    griglia->addLayout(rigaSeleziona, 2, 0, 1, 3);
    griglia->addWidget(personali, 3, 0, 1, 2);
    auto* rigaPulsanti = new QVBoxLayout;
    rigaPulsanti->addStretch();
    rigaPulsanti->addWidget(ok);
    rigaPulsanti->addWidget(annulla);
    griglia->addLayout(rigaPulsanti, 3, 2);

    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
    // Last, because it writes to nearly every widget built above and to intervallo_'s texts and
    // bars.
    CaricaImpostazioni();
}

// Reads the master and the saved settings into the widgets. While caricamento_ is set, the signals
// these changes raise reach AggiornaConteggio and AggiornaIntervallo without effect; both run once
// at the end, when all values belong together.
void Ricerca::CaricaImpostazioni() {
    caricamento_ = true;
    LeggiArchivioMaster(p_, master_);
    m_ = ConcorsiNellIntervallo(master_.size());
    date_[1]->setText("Anno " + QString::fromStdString(DataConcorso(master_, m_)));
    // The ranges come before any value: a scroll bar clamps setValue to its range, and a new one
    // stops at 99, so a saved end of 3000 would be cut.
    for (QScrollBar* b : barre_) b->setRange(0, m_);
    barre_[1]->setValue(m_);

    ImpostazioniRicerca imp;
    const std::string errore = LeggiImpostazioniRicerca(p_.Cartella, m_, imp);
    if (!errore.empty()) {
        // Drops whatever the failed read may have left in imp and falls back to the whole
        // interval: with 4500 draws Da is 1 and A is 4500, with an empty master both are 0.
        imp = ImpostazioniRicerca();
        imp.Da = std::min(1, m_);
        imp.A = m_;
    }
    for (int m = 1; m <= 12; ++m) mesi_[m]->setChecked(imp.Mesi[m]);
    for (int s = 1; s <= MaxPosizioneMensile; ++s) settimane_[s]->setChecked(imp.Settimane[s]);
    for (int g = 1; g <= 7; ++g) giorni_[g]->setChecked(imp.Giorni[g]);
    opzioni_[imp.TuttiIConcorsi ? 1 : 2]->setChecked(true);
    for (int e = 0; e < 2; ++e) {
        const int32_t v = e == 0 ? imp.Da : imp.A;
        barre_[e]->setValue(v);
        estremi_[e]->setText(QString::number(v));
    }
    AbilitaSelezione();
    // The two updates below do nothing unless the flag is cleared first.
    caricamento_ = false;
    AggiornaIntervallo();
    AggiornaConteggio();
    ElencaArchivi();
    // Told only now, so that the message appears with the window already filled with the fallback
    // values.
    if (!errore.empty()) MostraErrore(domande_, "Impostazioni di ricerca:", errore);
}

// Collects the state of the widgets, also of those disabled because all draws are chosen. Da is
// passed on as entered and may be 0; the methods that show a label correct it themselves.
ImpostazioniRicerca Ricerca::Impostazioni() const {
    ImpostazioniRicerca imp;
    for (int m = 1; m <= 12; ++m) imp.Mesi[m] = mesi_[m]->isChecked();
    for (int s = 1; s <= MaxPosizioneMensile; ++s) imp.Settimane[s] = settimane_[s]->isChecked();
    for (int g = 1; g <= 7; ++g) imp.Giorni[g] = giorni_[g]->isChecked();
    imp.TuttiIConcorsi = opzioni_[1]->isChecked();
    imp.Da = intervallo_->Da();
    imp.A = intervallo_->A();
    return imp;
}

// Counts the draws that the present settings select and renews the total and the dates of both
// ends. It goes through the settings afresh each time, so it can follow any change of a box or of
// the range.
void Ricerca::AggiornaConteggio() {
    if (caricamento_) return;
    const ImpostazioniRicerca imp = Impostazioni();
    conteggio_ = ContaConcorsiSelezionati(master_, imp);
    estrazioni_[3]->setText("Concorsi in Gioco = " + ConSpazio(conteggio_));
    // A Da of 0 shows the date of draw 1.
    date_[0]->setText("Anno " + QString::fromStdString(DataConcorso(master_, std::max(imp.Da, 1))));
    date_[1]->setText("Anno " + QString::fromStdString(DataConcorso(master_, imp.A)));
}

// Shows for each end the year and the draw's position within that year, then the length of the
// interval. The months, positions and weekdays play no part in this length; they count only in
// AggiornaConteggio.
void Ricerca::AggiornaIntervallo() {
    if (caricamento_) return;
    // A typed 0 means from the first draw, and the label counts from there.
    const int32_t da = std::max(intervallo_->Da(), std::min(1, m_)), a = intervallo_->A();
    for (int e = 0; e < 2; ++e) {
        const ConcorsoNellAnno c = PosizioneNellAnno(master_, e == 0 ? da : a);
        estrazioni_[e]->setText(QString::fromStdString(c.Anno) + "  Concorso  " + ConSpazio(c.Posizione));
    }
    // Both ends belong to the interval: from 11 to 20 gives 20 - 11 + 1 = 10. With Da typed as 0
    // and A at 100, da is 1 and the result is 100.
    estrazioni_[2]->setText(ConSpazio(int64_t(a) - da + 1));
}

// Disabled boxes keep their ticks, so going back to the selection finds them as they were left.
void Ricerca::AbilitaSelezione() {
    const bool selezione = opzioni_[2]->isChecked();
    for (QGroupBox* c : cornici_) c->setEnabled(selezione);
    for (QPushButton* b : seleziona_) b->setEnabled(selezione);
}

// Rebuilds the list and selects its first entry; a caller that wants to keep the user's choice has
// to restore it, as CreaPersonale does.
void Ricerca::ElencaArchivi() {
    schede_->clear();
    for (const std::string& nome : ElencaArchiviPersonali(p_)) schede_->addItem(QString::fromStdString(nome));
    if (schede_->count() > 0) schede_->setCurrentIndex(0);
}

void Ricerca::Conferma() {
    archivioModificato_ = false;
    const std::string errore = ConfermaRicerca(p_, master_, Impostazioni());
    // Set before accept(), which calls done(): otherwise ChiudiRicerca would run after the
    // confirmation. It is set on an error too, and the window closes in both cases.
    chiusa_ = true;
    if (!errore.empty()) MostraErrore(domande_, "Errore:", errore);
    accept();
}

void Ricerca::ApriPersonale() {
    const std::string nome = schede_->currentText().trimmed().toStdString();
    // With no personal archive in the list there is nothing to open, and the window stays as it
    // is.
    if (nome.empty()) return;
    const std::string errore = ApriEChiudiRicerca(p_, nome);
    // The opening has its own closing steps, so done() must not add ChiudiRicerca, whether the
    // archive changed or not.
    chiusa_ = true;
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    if (errore.empty()) {
        m.Titolo = "Archivio Cambiato:";
        m.Righe = {"Archivio cambiato.", "da questo momento il programma userà ",
                   "questo archivio per fare Statistiche =  " + nome, ""};
    } else {
        m.Titolo = "Archivio non cambiato:";
        m.Errore = true;
        m.Righe = {"", errore, "Il programma continua a usare l'archivio di prima.", ""};
    }
    domande_.Avviso(m);
    accept();
}

void Ricerca::CreaPersonale() {
    ApriRicercapersonale(p_, domande_, this);
    // Taken before the list is rebuilt, because ElencaArchivi clears it and moves to the first
    // entry.
    const QString scelto = schede_->currentText();
    ElencaArchivi();
    const int i = schede_->findText(scelto);
    // If the former choice is no longer listed, findText gives -1 and the first entry stays
    // selected. The same happens when the first personal archive has just been created.
    if (i >= 0) schede_->setCurrentIndex(i);
}

// QDialog sends accept(), reject(), Esc and the window's close button through here, so the
// position is saved and the working archive settled on every way out.
void Ricerca::done(int risultato) {
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    // An empty working archive, or one the master's change left behind, is
    // rebuilt from every draw; then the delays of the numbers.
    if (!chiusa_) ChiudiRicerca(p_, archivioModificato_);
    // Keeps a further call of done() from running ChiudiRicerca again.
    chiusa_ = true;
    QDialog::done(risultato);
}

void ApriRicerca(Programma& p, Domande& d, QWidget* proprietario, bool archivioModificato) {
    {
        // The inner block destroys the window before the listeners are called, so they run with
        // the dialog gone. They are told after Annulla as well, since done() may have rebuilt the
        // working archive then.
        Ricerca finestra(p, d, archivioModificato, proprietario);
        finestra.exec();
    }
    // The archive panels of the forecast follow the draws now in play.
    for (AscoltatoreSistema* a : p.Ascoltatori) a->ArchivioInGiocoCambiato();
}
