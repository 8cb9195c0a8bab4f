/*
 * Runs an operation on one or two saved systems and writes the result under a new name. Scegli
 * lays out the dialog for the chosen operator; Avvia checks the names and asks its questions;
 * Esegui copies the boxes into a SceltaOperazione and passes it to EseguiOperazione, whose
 * progress callback also keeps the dialog responsive. Three flags steer this: inCorso_ blocks
 * closing during a run, annulla_ stops it, and digitazione_ tells typed range text from text set
 * by the code. The event filter screens keys and corrects boxes when they lose focus.
 */
#include "gui/system/ConfrontaColonne.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <optional>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "core/program/AvvioUscita.h"
#include "core/program/ProcedureFileSistema.h"
#include "core/program/ProcedureSistema.h"
#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "core/system/OperazioniColonne.h"
#include "core/system/Pronostico.h"
#include "core/system/SistemaRisultato.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/TastiCifre.h"

namespace {

constexpr int SlotPosizione = 11;
// The wide form makes room for the right-hand column, which holds the points or the sign
// replacement.
constexpr int LarghezzaBase = 11085, LarghezzaEstesa = 14655;  // twips
constexpr int SinistraBarra = 120;                              // twips


// The kind of a box, kept as its properties: its array and index.
enum Casella { Intervallo = 1, Punti, PuntiDue, Consecutivita, Vecchio, Nuovo };

// The type and index stored as properties let one event filter serve all these boxes and find the
// neighbours of a box in its array. Type 0, outside the enum, marks the result's name. A length of
// 0 leaves Qt's own limit in place.
QLineEdit* NuovaCasella(QWidget* genitore, const QString& nome, int tipo, int indice, int lunghezza, int larghezza) {
    auto* e = new QLineEdit(genitore);
    e->setObjectName(nome);
    e->setProperty("tipo", tipo);
    e->setProperty("indice", indice);
    if (lunghezza > 0) e->setMaxLength(lunghezza);
    e->setFixedWidth(DaTwip(larghezza));
    e->setContextMenuPolicy(Qt::NoContextMenu);
    e->setAcceptDrops(false);
    return e;
}

QLabel* Etichetta(const QString& testo, QWidget* genitore, const QString& nome = {}) {
    auto* l = new QLabel(testo, genitore);
    if (!nome.isEmpty()) l->setObjectName(nome);
    return l;
}

}  // namespace

ConfrontaColonne::ConfrontaColonne(Programma& p, Domande& d, std::function<bool()> salvaSistema, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), salvaSistema_(std::move(salvaSistema)) {
    setObjectName("ConfrontaColonne");
    setWindowTitle("Confronta Colonne:");

    // The two system lists.
    auto* file = new QGroupBox("File da Confrontare:", this);
    file->setObjectName("Frame3");
    auto* grigliaFile = new QGridLayout(file);
    nomi_[7] = Etichetta(" Sistema N° 1 -->", file, "Labnome_7");
    nomi_[8] = Etichetta("Sistema N° 2 -->", file, "Labnome_8");
    for (int i : {0, 1}) {
        liste_[i] = new QComboBox(file);
        liste_[i]->setObjectName(QString("ComboS1_%1").arg(i));
        liste_[i]->setMinimumWidth(DaTwip(5400));
        grigliaFile->addWidget(nomi_[7 + i], i, 0);
        grigliaFile->addWidget(liste_[i], i, 1);
    }
    grigliaFile->setColumnStretch(1, 1);

    // The operator and the result's name.
    cornici_[0] = new QGroupBox("Operatore:", this);
    cornici_[0]->setObjectName("Frame2_0");
    liste_[3] = new QComboBox(cornici_[0]);
    liste_[3]->setObjectName("ComboS1_3");
    for (const char* o : OperatoriConfronto) liste_[3]->addItem(o);
    (new QVBoxLayout(cornici_[0]))->addWidget(liste_[3]);
    cornici_[1] = new QGroupBox("File Destinazione:", this);
    cornici_[1]->setObjectName("Frame2_1");
    destinazione_ = NuovaCasella(cornici_[1], "Text2", 0, 0, 8, 1500);
    destinazione_->setText("terzo");
    // Installed here because the loop at the end of the constructor skips boxes of type 0.
    destinazione_->installEventFilter(this);
    carica_ = Etichetta("Elaborazione in corso...", cornici_[1], "LabelCarica");
    carica_->hide();
    sedeBarra_ = new QWidget(cornici_[1]);
    // 3857 twips is the full bar drawn by MostraAvanzamento (13300 * 0.29). With the 120 twip
    // margin on both sides the holder is 4097 wide; change these figures together.
    sedeBarra_->setFixedSize(DaTwip(3857 + 2 * SinistraBarra), DaTwip(240));
    barraCalcolo_ = new QFrame(sedeBarra_);
    barraCalcolo_->setObjectName("PictCalcolo");
    barraCalcolo_->setStyleSheet("QFrame { background: #000080; }");
    barraCalcolo_->setGeometry(DaTwip(SinistraBarra), 0, 1, DaTwip(240));
    barraCalcolo_->hide();
    auto* dest = new QGridLayout(cornici_[1]);
    dest->addWidget(destinazione_, 0, 0);
    dest->addWidget(carica_, 0, 1);
    dest->addWidget(sedeBarra_, 1, 0, 1, 2);

    // The result's counts.
    auto* risultato = new QGroupBox("Nuovo Sistema Elaborato:", this);
    risultato->setObjectName("Frame1");
    for (int i : {2, 3, 4, 5}) nomi_[i] = Etichetta("", risultato, QString("Labnome_%1").arg(i));
    nomi_[4]->setText("Colonne Eliminate =");
    auto* grigliaRisultato = new QGridLayout(risultato);
    grigliaRisultato->addWidget(Etichetta("Sistema:", risultato), 0, 0);
    grigliaRisultato->addWidget(nomi_[2], 0, 1);
    grigliaRisultato->addWidget(Etichetta("Colonne Scritte =", risultato), 1, 0);
    grigliaRisultato->addWidget(nomi_[3], 1, 1);
    grigliaRisultato->addWidget(nomi_[4], 2, 0);
    grigliaRisultato->addWidget(nomi_[5], 2, 1);
    grigliaRisultato->setColumnStretch(1, 1);

    // The ranges: boxes 0, 1 in the range frame, 2, 3 in the replacement frame.
    auto nuovaBarra = [this](QWidget* genitore, int i) {
        barre_[i] = new QScrollBar(Qt::Horizontal, genitore);
        barre_[i]->setObjectName(QString("Scrol1_%1").arg(i));
        barre_[i]->setFocusPolicy(Qt::StrongFocus);
        barre_[i]->setMinimumWidth(DaTwip(2200));
        barre_[i]->installEventFilter(this);
        // The box follows its bar through this connection. Code that moves a bar without wanting
        // the text rewritten has to block the bar's signals.
        connect(barre_[i], &QScrollBar::valueChanged, this,
                [this, i](int v) { colUsc_[i]->setText(QString::number(v)); });
    };
    intervallo_ = new QGroupBox(this);
    intervallo_->setObjectName("Frame2_2");
    auto* grigliaIntervallo = new QGridLayout(intervallo_);
    for (int i : {0, 1}) {
        colUsc_[i] = NuovaCasella(intervallo_, QString("TextColUsc_%1").arg(i), Intervallo, i, 5, 900);
        nuovaBarra(intervallo_, i);
        grigliaIntervallo->addWidget(Etichetta(i == 0 ? "Da:" : "A:", intervallo_, QString("Label1_%1").arg(14 + i)), i, 0);
        grigliaIntervallo->addWidget(colUsc_[i], i, 1);
        grigliaIntervallo->addWidget(barre_[i], i, 2);
    }
    grigliaIntervallo->setColumnStretch(2, 1);

    // "Punti da Realizzare:".
    punti_ = new QGroupBox("Punti da Realizzare:", this);
    punti_->setObjectName("Frame6");
    auto* grigliaPunti = new QGridLayout(punti_);
    grigliaPunti->addWidget(Etichetta("Da:", punti_), 0, 1);
    grigliaPunti->addWidget(Etichetta("A:", punti_), 0, 2);
    auto* titoloCons = Etichetta("Consecutivita\nDifferenziata:", punti_);
    grigliaPunti->addWidget(titoloCons, 0, 3);
    for (int r = 0; r <= 5; ++r) {
        picche_[r] = NuovaCasella(punti_, QString("TexPicche_%1").arg(r), Punti, r, 9, 1000);
        piccheDue_[r] = NuovaCasella(punti_, QString("TexPiccheDue_%1").arg(r), PuntiDue, r, r == 2 ? 0 : 9, 1000);
        cons_[r] = NuovaCasella(punti_, QString("TexCons1_%1").arg(r), Consecutivita, r, 7, 1000);
        cons_[r]->setText(QString::fromStdString(CorreggiConsecutivita("", r)));
        grigliaPunti->addWidget(Etichetta(QString("%1 :").arg(r), punti_), r + 1, 0);
        grigliaPunti->addWidget(picche_[r], r + 1, 1);
        grigliaPunti->addWidget(piccheDue_[r], r + 1, 2);
        grigliaPunti->addWidget(cons_[r], r + 1, 3);
    }

    // "Sostituzione Segni:".
    segni_ = new QGroupBox("Sostituzione Segni:", this);
    segni_->setObjectName("Frame7");
    auto* grigliaSegni = new QGridLayout(segni_);
    grigliaSegni->addWidget(Etichetta("il numero:  con il numero:", segni_), 0, 0, 1, 2);
    for (int k = 1; k <= 5; ++k) {
        tex1_[k] = NuovaCasella(segni_, QString("Tex1_%1").arg(k), Vecchio, k, 2, 500);
        tex2_[k] = NuovaCasella(segni_, QString("Tex2_%1").arg(k), Nuovo, k, 2, 500);
        auto* coppia = new QHBoxLayout;
        coppia->addWidget(tex1_[k]);
        coppia->addSpacing(DaTwip(900));
        coppia->addWidget(tex2_[k]);
        coppia->addStretch();
        grigliaSegni->addLayout(coppia, k, 0, 1, 2);
    }
    auto* sostituisci = new QGroupBox("Sostituisci dalla alla...", segni_);
    sostituisci->setObjectName("Frame2_3");
    auto* grigliaSostituisci = new QGridLayout(sostituisci);
    for (int i : {2, 3}) {
        colUsc_[i] = NuovaCasella(sostituisci, QString("TextColUsc_%1").arg(i), Intervallo, i, 7, 1000);
        nuovaBarra(sostituisci, i);
        grigliaSostituisci->addWidget(Etichetta(i == 2 ? "Da:" : "A:", sostituisci), i - 2, 0);
        grigliaSostituisci->addWidget(colUsc_[i], i - 2, 1);
        grigliaSostituisci->addWidget(barre_[i], i - 2, 2);
    }
    grigliaSostituisci->setColumnStretch(2, 1);
    grigliaSegni->addWidget(sostituisci, 6, 0, 1, 2);
    auto* mostra = new QPushButton("Mostra Segni:", segni_);
    mostra->setObjectName("ComMostra_0");
    mostra->setAutoDefault(false);
    modelloSegni_ = new ModelloSegni(this);
    griglia_ = NuovaVista(segni_, "MSFSegni", modelloSegni_, {.Intestazioni = false, .IntestazioniRighe = false});
    // The number column is a little wider than 350 twips, so " 50" is not cut.
    griglia_->setColumnWidth(0, DaTwip(500));
    griglia_->setColumnWidth(1, DaTwip(1100));
    // There are 51 rows because the row index is the number itself; row 0 stays blank.
    for (int r = 0; r <= 50; ++r) griglia_->setRowHeight(r, DaTwip(300));
    // Both columns plus the scroll bar, with 4 pixels to spare, so the bar does not cover the
    // counts.
    griglia_->setFixedWidth(DaTwip(500 + 1100) + griglia_->verticalScrollBar()->sizeHint().width() + 4);
    grigliaSegni->addWidget(mostra, 0, 2);
    grigliaSegni->addWidget(griglia_, 1, 2, 6, 1);
    for (int k = 1; k <= 5; ++k) grigliaSegni->setRowStretch(k, 0);

    // The commands.
    comandi_[2] = new QPushButton(this);
    comandi_[2]->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    comandi_[2]->setToolTip("Esegui l'operazione");
    comandi_[2]->setMinimumSize(DaTwip(900), DaTwip(450));
    comandi_[3] = new QPushButton("Chiudi", this);
    comandi_[5] = new QPushButton("Annulla", this);
    comandi_[6] = new QPushButton("Nuovo Calcolo", this);
    for (int i : {2, 3, 5, 6}) {
        comandi_[i]->setObjectName(QString("CommElimina_%1").arg(i));
        comandi_[i]->setAutoDefault(false);
    }
    comandi_[5]->hide();
    comandi_[6]->hide();
    attesa_ = new QPushButton("Attendi:", this);
    attesa_->setObjectName("ComAttesa");
    attesa_->setEnabled(false);
    attesa_->hide();

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(file);
    auto* riga = new QHBoxLayout;
    riga->addWidget(cornici_[0]);
    riga->addWidget(cornici_[1], 1);
    sinistra->addLayout(riga);
    sinistra->addWidget(risultato);
    sinistra->addWidget(intervallo_);
    sinistra->addStretch();
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(comandi_[2]);
    pulsanti->addWidget(attesa_);
    pulsanti->addStretch();
    pulsanti->addWidget(comandi_[6]);
    pulsanti->addWidget(comandi_[5]);
    pulsanti->addWidget(comandi_[3]);
    sinistra->addLayout(pulsanti);
    auto* destra = new QVBoxLayout;
    destra->addWidget(punti_);
    destra->addWidget(segni_);
    destra->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(sinistra, 1);
    layout->addLayout(destra);

    // Runs after the boxes have been created, since findChildren sees just those that exist by
    // now.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e->property("tipo").toInt() != 0) e->installEventFilter(this);
    for (int i = 0; i < 4; ++i)
        connect(colUsc_[i], &QLineEdit::textChanged, this, [this, i] { CambioIntervallo(i); });
    // activated is sent for a user's choice, not for setCurrentIndex, so code that changes a list
    // must call Scegli itself when the layout has to follow.
    for (int i : {0, 1, 3}) connect(liste_[i], &QComboBox::activated, this, [this, i] { Scegli(i); });
    connect(comandi_[2], &QPushButton::clicked, this, &ConfrontaColonne::Avvia);
    connect(comandi_[3], &QPushButton::clicked, this, [this] {
        if (inCorso_) inCorso_ = false;
        else reject();
        attesa_->hide();
    });
    connect(comandi_[5], &QPushButton::clicked, this, [this] {
        // The flag is what stops the run: the progress callback returns it to EseguiOperazione,
        // and Esegui then tidies up.
        annulla_ = true;
        NuovoCalcolo();
    });
    connect(comandi_[6], &QPushButton::clicked, this, &ConfrontaColonne::NuovoCalcolo);
    connect(mostra, &QPushButton::clicked, this, &ConfrontaColonne::MostraSegni);

    for (int i = 0; i < 4; ++i) colUsc_[i]->setText("0");
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
    // The lists come before Scegli, which reads the column counts stored in them. Passing 3 makes
    // it act as if the operator had just been chosen.
    CompilaListeSistemi();
    liste_[3]->setCurrentIndex(0);
    Scegli(3);
}

void ConfrontaColonne::ImpostaLarghezza(int twip) {
    // Showing and hiding frames changes the minimum size; activating the layout first makes
    // minimumSizeHint current. The width follows the request down to that minimum, while the
    // height can grow but does not shrink.
    layout()->activate();
    resize(std::max(DaTwip(twip), minimumSizeHint().width()), std::max(height(), minimumSizeHint().height()));
}

void ConfrontaColonne::CompilaListeSistemi() {
    // The choices are read before the lists are cleared, and as names rather than positions,
    // because a new system can shift the rows.
    const QVariant tenuto0 = liste_[0]->currentData(), tenuto1 = liste_[1]->currentData();
    for (int i : {0, 1}) liste_[i]->clear();
    for (const SistemaConfrontabile& s : ElencaSistemiConfrontabili(p_)) {
        for (int i : {0, 1}) {
            liste_[i]->addItem(QString::fromStdString(VoceSistemaConfrontabile(s)), QString::fromStdString(s.Nome));
            // The item carries the name in the default data role and the column count in the next
            // one, so Scegli needs no file access to set its ranges.
            liste_[i]->setItemData(liste_[i]->count() - 1, static_cast<qlonglong>(s.Colonne), Qt::UserRole + 1);
        }
    }
    // The lists keep their choices; on the first filling both show the last system.
    riempimento_ = true;
    // With no systems this is -1, which selects nothing; the names then read as empty and Avvia
    // refuses operators that need two systems.
    const int ultimo = liste_[0]->count() - 1;
    const int i0 = tenuto0.isValid() ? liste_[0]->findData(tenuto0) : -1;
    const int i1 = tenuto0.isValid() ? liste_[1]->findData(tenuto1) : -1;
    liste_[0]->setCurrentIndex(i0 >= 0 ? i0 : ultimo);
    liste_[1]->setCurrentIndex(i1 >= 0 ? i1 : ultimo);
    riempimento_ = false;
}

void ConfrontaColonne::LeggiNomiSistemi() {
    nomeUno_ = liste_[0]->currentData().toString().toStdString();
    nomeDue_ = liste_[1]->currentData().toString().toStdString();
}

void ConfrontaColonne::ImpostaBarre(int a, int b, int64_t n) {
    // Bars serve counts up to 32767; from 32768 on they are hidden and the boxes work alone. The
    // limit also keeps the casts to int below within range.
    const bool visibili = n < 32768;
    // The texts set from here on are not typing, so CambioIntervallo must leave them alone.
    digitazione_ = false;
    for (int i : {a, b}) {
        barre_[i]->setVisible(visibili);
        if (visibili) {
            QSignalBlocker blocco(barre_[i]);
            barre_[i]->setRange(0, static_cast<int>(n));
        }
    }
    if (visibili) {
        // The upper bar goes to its end with signals blocked, and the box is written directly
        // below. A system of 500 columns gets the range 0 to 500 and "500" in the upper box.
        QSignalBlocker blocco(barre_[b]);
        barre_[b]->setValue(static_cast<int>(n));
    }
    colUsc_[b]->setText(QString::number(n));
}

// `lista` is the list that changed: 0 or 1 for a system, 3 for the operator. The layout is first
// reset to two systems without extra frames, then the operator's branch adds or hides what it
// needs. An operator without a branch keeps the reset layout.
void ConfrontaColonne::Scegli(int lista) {
    if (riempimento_) return;
    // The counts shown belong to the previous choice, so the grid is emptied until they are asked
    // for again.
    modelloSegni_->Imposta(std::nullopt);
    // The base layout.
    unico_ = false;
    segni_->hide();
    punti_->hide();
    liste_[1]->show();
    nomi_[8]->show();
    intervallo_->hide();
    // Undoes the hiding done by ImpostaBarre for an earlier, larger system.
    for (QScrollBar* b : barre_) b->show();
    int larghezza = LarghezzaBase;

    // Operators are recognised by their text, so these strings must match the entries of
    // OperatoriConfronto letter for letter.
    const std::string operatore = liste_[3]->currentText().toStdString();
    auto conteggio = [this](int i) -> std::optional<int64_t> {
        // An empty list gives no count, and the branches below then leave their ranges untouched.
        if (liste_[i]->currentIndex() < 0) return std::nullopt;
        return liste_[i]->currentData(Qt::UserRole + 1).toLongLong();
    };
    if (operatore == "Elimina colonne uguali" || operatore == "Mescola Colonne") {
        // unico_ lets Avvia go on without a second name.
        unico_ = true;
        liste_[1]->hide();
        nomi_[8]->hide();
    } else if (operatore == "Sostituzione di Segni") {
        larghezza = LarghezzaEstesa;
        liste_[1]->hide();
        nomi_[8]->hide();
        segni_->show();
        unico_ = true;
        if (const auto n = conteggio(0)) {
            // Set together with the bars, because CambioIntervallo corrects typed values against
            // this limit.
            limite_ = *n;
            ImpostaBarre(2, 3, *n);
        }
    } else if (operatore == "Confronta Colonne") {
        larghezza = LarghezzaEstesa;
        punti_->show();
        if (const auto n = conteggio(1)) {
            // The points depend on the second system's size, so they restart at 0 to n when that
            // system or the operator changes. Changing the first system keeps what the user typed.
            if (lista == 1 || lista == 3)
                for (int r = 0; r <= 5; ++r) {
                    piccheDue_[r]->setText(QString::number(*n));
                    picche_[r]->setText("0");
                }
            limite_ = *n;
            intervallo_->setTitle("Secondo Sistema:");
            intervallo_->show();
            ImpostaBarre(0, 1, *n);
        }
    } else if (operatore == "Spezza Colonne") {
        unico_ = true;
        liste_[1]->hide();
        nomi_[8]->hide();
        if (const auto n = conteggio(0)) {
            limite_ = *n;
            intervallo_->setTitle("Spezza Colonne:");
            intervallo_->show();
            ImpostaBarre(0, 1, *n);
        }
    }
    // Comes after the frames have been shown or hidden, since the minimum width depends on them.
    ImpostaLarghezza(larghezza);
    LeggiNomiSistemi();
}

// The checks go from the cheapest to those that ask the user, and nothing is disabled or written
// until they have passed. The names compared are the ones saved by LeggiNomiSistemi, not the
// lists' current text.
void ConfrontaColonne::Avvia() {
    if (!((!nomeUno_.empty() && !nomeDue_.empty()) || unico_)) {
        d_.Avviso(NuovoMessaggio(ModoAvvisoOk, "Unisci sistemi:", {"", "", "Apri prima i sistemi da voler confrontare.", ""}));
        if (nomeUno_.empty() && nomeDue_.empty()) AzzeraOperazione();
        attesa_->hide();
        return;
    }
    const std::string nome = destinazione_->text().toStdString();
    if (nome.empty()) return;
    if (nome == "archivio") {
        d_.Avviso(AvvisoNomeArchivio(ModoAvvisoOkManomesso));
        return;
    }
    // Compared without regard to ASCII case, so "Terzo" clashes with "terzo". The second system
    // counts just when its list is in use; isHidden tells this apart from a dialog that is not on
    // screen.
    if (MinuscoloAscii(nome) == MinuscoloAscii(nomeUno_) ||
        (!liste_[1]->isHidden() && MinuscoloAscii(nome) == MinuscoloAscii(nomeDue_))) {
        d_.Avviso(NuovoMessaggio(ModoAvvisoOk, "Unisci sistemi:",
                             {"Non è possibile cambiare con", "lo stesso nome di uno dei due sistemi,",
                              "Immettere un nome diverso dai", "due sistemi da voler confrontare!"}));
        return;
    }
    // The run drops the developed columns of the current system: they may be saved first.
    if (p_.Sistema.NumColonneFinali > 0 && ChiediSalvataggio(p_, d_, [this] { return salvaSistema_ && salvaSistema_(); }))
        return;
    const int risposta = ChiediSostituzioneFile(p_, d_, nome);
    carica_->show();
    barraCalcolo_->setGeometry(DaTwip(SinistraBarra), 0, 1, sedeBarra_->height());
    barraCalcolo_->show();
    for (QGroupBox* g : {punti_, segni_, cornici_[0], intervallo_}) g->setEnabled(false);
    // Lets the label and the disabled frames be painted before the run occupies this thread.
    QApplication::processEvents();
    // Another answer skips the run and falls through to the lines that restore the dialog.
    if (risposta == 1) Esegui();
    for (QGroupBox* g : {punti_, segni_, cornici_[0], intervallo_}) g->setEnabled(true);
    carica_->hide();
    barraCalcolo_->hide();
    attesa_->hide();
}

void ConfrontaColonne::MostraAvanzamento(int64_t colonna, int64_t totale) {
    // The full length is 13300 * 0.29 = 3857 twips; column 500 of 1000 gives 1928 after the cut to
    // int. A total of 0 avoids the division, and the bar keeps at least one pixel.
    const double larghezza = totale > 0 ? 13300.0 * (0.29 * static_cast<double>(colonna) / static_cast<double>(totale)) : 0;
    barraCalcolo_->setGeometry(DaTwip(SinistraBarra), 0, std::max(1, DaTwip(static_cast<int>(larghezza))),
                               sedeBarra_->height());
}

void ConfrontaColonne::Esegui() {
    attesa_->show();
    comandi_[2]->setEnabled(false);
    comandi_[3]->setEnabled(false);
    // From here Escape means cancel and closing the window is refused, because the callback below
    // processes events while this method is still on the stack.
    inCorso_ = true;
    annulla_ = false;
    const std::string destinazione = destinazione_->text().toStdString();
    nomi_[2]->setText(QString::fromStdString(destinazione + ".cna"));
    QApplication::processEvents();
    comandi_[5]->show();
    // Enter now cancels, as the start button is disabled.
    comandi_[5]->setDefault(true);
    for (QWidget* w : {static_cast<QWidget*>(liste_[0]), static_cast<QWidget*>(liste_[1]), static_cast<QWidget*>(destinazione_)})
        w->setEnabled(false);

    SceltaOperazione s;
    s.Operatore = liste_[3]->currentText().toStdString();
    s.SistemaUno = nomeUno_;
    s.SistemaDue = nomeDue_;
    s.Destinazione = destinazione;
    // The boxes travel as text, in the form the focus-out corrections left them.
    for (int r = 0; r <= 5; ++r) {
        s.PuntiDa[r] = picche_[r]->text().toStdString();
        s.PuntiA[r] = piccheDue_[r]->text().toStdString();
        s.Consecutivita[r] = cons_[r]->text().toStdString();
    }
    s.IntervalloDa = colUsc_[0]->text().toStdString();
    s.IntervalloA = colUsc_[1]->text().toStdString();
    s.SostituisciDa = colUsc_[2]->text().toStdString();
    s.SostituisciA = colUsc_[3]->text().toStdString();
    for (int k = 1; k <= 5; ++k) {
        // The boxes are numbered 1 to 5 and the arrays of the request 0 to 4.
        s.Vecchi[k - 1] = tex1_[k]->text().toStdString();
        s.Nuovi[k - 1] = tex2_[k]->text().toStdString();
    }

    // EseguiOperazione updates these counters through the pointer while the callback reads them,
    // so they must outlive the call.
    ContatoriOperazione vivi;
    QElapsedTimer ultimo;
    ultimo.start();
    const Avanzamento avanzamento = [&](int64_t colonna, int64_t totale) {
        // Redrawing at most once per 50 ms keeps the display from slowing the run. Clicks are
        // handled in the same step, so a cancel can wait that long.
        if (ultimo.elapsed() >= 50) {
            MostraAvanzamento(colonna, totale);
            nomi_[3]->setText(QString::fromStdString(TestoConSegno(vivi.Risultato)));
            nomi_[5]->setText(QString::fromStdString(TestoConSegno(vivi.Eliminate)));
            QApplication::processEvents();
            ultimo.restart();
        }
        // Read after processEvents, so a click handled just now stops the run in this same call.
        return !annulla_;
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const EsitoOperazione esito = EseguiOperazione(p_, d_, s, avanzamento, &vivi);
    QApplication::restoreOverrideCursor();
    colonneUno_ = esito.ColonneUno;
    // A cancelled or failed run makes the dialog usable again at once, with the names read anew
    // from the lists.
    if (esito.Fine != FineOperazione::Completata) {
        AzzeraOperazione();
        return;
    }
    // After a completed run the start button, the lists and the name box stay disabled until
    // "Nuovo Calcolo", which also reads back the names cleared below.
    comandi_[6]->show();
    inCorso_ = false;
    // Written again from the final result: the callback may have skipped the last updates.
    nomi_[3]->setText(QString::fromStdString(TestoConSegno(esito.Conteggi.Risultato)));
    nomi_[5]->setText(QString::fromStdString(TestoConSegno(esito.Conteggi.Eliminate)));
    comandi_[5]->hide();
    comandi_[3]->setEnabled(true);
    comandi_[3]->setDefault(true);
    nomeUno_.clear();
    nomeDue_.clear();
    // The lists are read again so that the system just written can be chosen.
    CompilaListeSistemi();
}

void ConfrontaColonne::AzzeraOperazione() {
    inCorso_ = false;
    comandi_[5]->hide();
    // Label 4 is left out because it holds the fixed caption "Colonne Eliminate =".
    for (int i : {2, 3, 5}) nomi_[i]->clear();
    comandi_[2]->setEnabled(true);
    comandi_[3]->setEnabled(true);
    // The choice can be changed at once after a refused or failed run.
    for (QWidget* w : {static_cast<QWidget*>(liste_[0]), static_cast<QWidget*>(liste_[1]), static_cast<QWidget*>(destinazione_)})
        w->setEnabled(true);
    LeggiNomiSistemi();
}

// Serves "Nuovo Calcolo" and "Annulla". In the second case the run is still on the stack, so
// inCorso_ is left alone here and cleared by AzzeraOperazione when Esegui gets its result back.
void ConfrontaColonne::NuovoCalcolo() {
    for (int i : {2, 3, 5}) nomi_[i]->clear();
    comandi_[2]->setEnabled(true);
    comandi_[3]->setEnabled(true);
    comandi_[6]->hide();
    for (QWidget* w : {static_cast<QWidget*>(liste_[0]), static_cast<QWidget*>(liste_[1]), static_cast<QWidget*>(destinazione_)})
        w->setEnabled(true);
    LeggiNomiSistemi();
    attesa_->hide();
}

void ConfrontaColonne::MostraSegni() {
    LeggiNomiSistemi();
    carica_->show();
    barraCalcolo_->setGeometry(DaTwip(SinistraBarra), 0, 1, sedeBarra_->height());
    barraCalcolo_->show();
    // The count processes events at its progress calls; with the dialog disabled, a click cannot
    // start a second count or a run inside this one.
    setEnabled(false);
    attesa_->show();
    QApplication::processEvents();
    // 51 places let the number be its own index; place 0 has no row of data in the grid.
    std::array<int64_t, 51> conteggi{};
    const bool contati = ContaSegniSistema(p_, nomeUno_, conteggi, [this](int64_t colonna, int64_t totale) {
        MostraAvanzamento(colonna, totale);
        QApplication::processEvents();
        // The count offers no cancel, so it is told to go on at each call.
        return true;
    });
    // A failed count leaves the grid as it was.
    if (contati) modelloSegni_->Imposta(conteggi);
    carica_->hide();
    barraCalcolo_->hide();
    setEnabled(true);
    attesa_->hide();
}

// --- The count of the numbers ---

QVariant ModelloSegni::data(const QModelIndex& i, int ruolo) const {
    const int n = i.row();
    // Without counts, and in row 0, the cells are blank; rows 1 to 50 are the numbers themselves.
    if (!conteggi_ || n < 1 || n > 50) return {};
    if (ruolo == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    if (ruolo != Qt::DisplayRole) return {};
    if (i.column() == 0) return QString::fromStdString(TestoConSegno(n));
    return QString::number((*conteggi_)[static_cast<size_t>(n)]);
}

void ModelloSegni::Imposta(const std::optional<std::array<int64_t, 51>>& conteggi) {
    conteggi_ = conteggi;
    // Covers the whole grid, since going from counts to none changes the cells in both columns.
    emit dataChanged(index(0, 0), index(50, 1));
}

// --- The boxes ---

void ConfrontaColonne::CambioIntervallo(int i) {
    // Reacts to typing alone. Text written by the bars or by ImpostaBarre would otherwise be
    // corrected and sent back to where it came from.
    if (!digitazione_) return;
    const QString testo = colUsc_[i]->text();
    const QString corretto = QString::fromStdString(CorreggiIntervallo(testo.toStdString(), limite_));
    if (corretto != testo) {
        colUsc_[i]->setText(corretto);
        return;  // the change of the corrected text comes back here
    }
    if (!barre_[i]->isHidden()) {
        // Without the blocker the bar's valueChanged would write into the box the user is still
        // typing in.
        QSignalBlocker blocco(barre_[i]);
        barre_[i]->setValue(static_cast<int>(ValoreCasella(testo.toStdString())));
    }
}

void ConfrontaColonne::OrdinaBarre(int i) {
    // "Da:" stays at or below "A:".
    const int a = i < 2 ? 0 : 2, b = a + 1;
    if (barre_[b]->value() >= barre_[a]->value()) return;
    // The end just moved wins and the other follows. With bar 0 moved to 30 and bar 1 at 20, bar 1
    // goes to 30; with bar 1 moved to 5 and bar 0 at 12, bar 0 goes to 5. Signals stay on here, so
    // the box of the moved bar is updated too.
    if (i == a) barre_[b]->setValue(barre_[a]->value());
    else barre_[a]->setValue(barre_[b]->value());
}

void ConfrontaColonne::LasciaIntervallo(int i) {
    if (!barre_[i]->isHidden()) {
        if (i < 2) OrdinaBarre(i);
        return;
    }
    // Without bars the texts are compared, for both pairs whichever box was left. The lower end
    // gives way: 40000 to 35000 becomes 35000 to 35000.
    auto valore = [this](int k) { return ValoreCasella(colUsc_[k]->text().toStdString()); };
    if (valore(1) < valore(0)) colUsc_[0]->setText(colUsc_[1]->text());
    if (valore(3) < valore(2)) colUsc_[2]->setText(colUsc_[3]->text());
}

// True swallows the key, false lets the box handle it. Movement, Enter and Escape pass first, so
// the dialog's normal keys keep working in the boxes.
bool ConfrontaColonne::TastoCasella(QObject* oggetto, int tasto, const QString& testo) {
    auto* e = static_cast<QLineEdit*>(oggetto);
    const int tipo = e->property("tipo").toInt();
    const int indice = e->property("indice").toInt();
    switch (tasto) {
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Home:
    case Qt::Key_End: case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape:
        return false;
    default:
        break;
    }
    if (tasto == Qt::Key_Up || tasto == Qt::Key_Down) {
        // The arrows go round the boxes of the same array.
        QLineEdit** serie = tipo == Punti ? picche_ : tipo == PuntiDue ? piccheDue_ : tipo == Consecutivita ? cons_
                          : tipo == Vecchio ? tex1_ : tipo == Nuovo ? tex2_ : nullptr;
        // Range boxes and the name box belong to no series; the arrows do nothing there.
        if (!serie) return true;
        const int primo = tipo == Vecchio || tipo == Nuovo ? 1 : 0;
        const int ultimo = primo == 1 ? 5 : 5;
        int prossimo = indice + (tasto == Qt::Key_Up ? -1 : 1);
        // Wraps at both ends: Up in sign box 1 gives 0, below the first, and goes to 5; Down in
        // points row 5 gives 6 and goes to 0.
        if (prossimo < primo) prossimo = ultimo;
        if (prossimo > ultimo) prossimo = primo;
        serie[prossimo]->setFocus();
        return true;
    }
    const bool modifica = tasto == Qt::Key_Backspace || tasto == Qt::Key_Delete;
    // isDigit also accepts digits of other scripts, hence the ASCII bound.
    const bool cifra = testo.size() == 1 && testo[0].isDigit() && testo[0].unicode() < 128;
    if (tipo == Intervallo) {
        // Set before the box changes, because textChanged arrives during the edit and
        // CambioIntervallo checks the flag then. Space writes "0" under it, so the bar follows; a
        // refused key clears it again.
        digitazione_ = true;
        if (tasto == Qt::Key_Space) {
            e->setText("0");
            return true;
        }
        if (modifica || cifra) return false;
        digitazione_ = false;
        return true;
    }
    if (tipo == 0) {  // the result's name: lower case, as file names are matched
        if (modifica) return false;
        if (testo.size() != 1) return true;
        const QChar c = testo[0];
        const bool lettera = c.unicode() < 128 && c.isLetter();
        if (lettera || cifra || QString("%'-_").contains(c)) {
            // The character is inserted by hand, since the case must change first, and the key is
            // then swallowed so that it does not enter twice. The limit of 8 characters still
            // applies to insert.
            e->insert(lettera ? c.toLower() : c);
        }
        return true;
    }
    return !(modifica || cifra);
}

// Corrections wait until the box is left, so a half-typed value is not rewritten. The row's boxes
// are then selected, and typing in one of them replaces its content. The name box has nothing to
// correct.
void ConfrontaColonne::LasciaCasella(QObject* oggetto) {
    auto* e = static_cast<QLineEdit*>(oggetto);
    const int tipo = e->property("tipo").toInt();
    const int indice = e->property("indice").toInt();
    const std::string testo = e->text().toStdString();
    switch (tipo) {
    case Intervallo: LasciaIntervallo(indice); return;
    case Punti:
    case PuntiDue:
        e->setText(QString::fromStdString(CorreggiPunti(testo)));
        picche_[indice]->selectAll();
        piccheDue_[indice]->selectAll();
        return;
    case Consecutivita:
        e->setText(QString::fromStdString(CorreggiConsecutivita(testo, indice)));
        e->selectAll();
        picche_[indice]->selectAll();
        return;
    case Vecchio:
    case Nuovo:
        e->setText(QString::fromStdString(CorreggiSegno(testo)));
        tex1_[indice]->selectAll();
        tex2_[indice]->selectAll();
        return;
    default: return;
    }
}

bool ConfrontaColonne::eventFilter(QObject* oggetto, QEvent* evento) {
    if (auto* barra = qobject_cast<QScrollBar*>(oggetto)) {
        // A bar puts its pair in order when it is left, so while it moves the two ends may cross.
        if (evento->type() == QEvent::FocusOut)
            for (int i = 0; i < 4; ++i)
                if (barre_[i] == barra) OrdinaBarre(i);
        return QDialog::eventFilter(oggetto, evento);
    }
    if (qobject_cast<QLineEdit*>(oggetto)) {
        if (evento->type() == QEvent::KeyPress) {
            auto* tasto = static_cast<QKeyEvent*>(evento);
            // The name box (kind 0) takes its own characters; the others only digits.
            if (oggetto->property("tipo").toInt() != 0 && TastoDiModifica(tasto)) {
                // These editing keys bypass TastoCasella, so the typing flag is set here for the
                // change they cause.
                if (oggetto->property("tipo").toInt() == Intervallo) digitazione_ = true;
                return false;
            }
            if (tasto->matches(QKeySequence::Paste)) return true;
            return TastoCasella(oggetto, tasto->key(), tasto->text());
        }
        // Composed text does not arrive as key presses and would slip past the character checks.
        if (evento->type() == QEvent::InputMethod) return true;
        // The event goes on to the base class after the correction, so the box still completes its
        // own loss of focus.
        if (evento->type() == QEvent::FocusOut) LasciaCasella(oggetto);
    }
    return QDialog::eventFilter(oggetto, evento);
}

void ConfrontaColonne::reject() {
    if (inCorso_) {  // a run goes on: Escape is its "Annulla"
        // The click sets annulla_ and returns; the dialog stays open and the run ends at its next
        // return to the callback.
        comandi_[5]->click();
        return;
    }
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    QDialog::reject();
}

void ConfrontaColonne::closeEvent(QCloseEvent* evento) {
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    if (inCorso_) {
        // Esegui is still running below this event and uses the dialog's widgets, so closing has
        // to wait until it has returned.
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}
