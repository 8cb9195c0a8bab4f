/*
 * Builds the dialog of the development settings, fills it from the values ApriImpostazione returns
 * and hands them to ApplicaImpostazione on OK. Between the two, the widgets' handlers write into
 * c_, so that cancelling simply drops those edits. AggiornaAbilitazioni derives from the same
 * values which controls can be used, and is called again after the changes that matter to it.
 * Commands of the opener are switched through Effetto, which holds its requests back until the
 * first show event. Both ways of ending, OK and cancel, pass through done.
 */
#include "gui/system/Sviluppatore.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include "core/app/Impostazioni.h"
#include "core/program/ProcedureSistema.h"
#include "core/program/Programma.h"
#include "gui/app/Geometria.h"
#include "gui/app/TastiCifre.h"

namespace {

// Slots of the window's kept position.
constexpr int SlotPosizione = 29;

// Names and places a new widget and returns it with its own type, so that it can be created,
// placed and stored in one expression. Ownership stays with the parent given to the widget's
// constructor.
template <typename T>
T* Figlio(T* w, const QString& nome, const QRect& r) {
    w->setObjectName(nome);
    w->setGeometry(r);
    return w;
}

// The coverage as the box shows it: the decimal comma of the interface.
QString CoperturaMostrata(const std::string& testo) { return QString::fromStdString(testo).replace('.', ','); }

}  // namespace

Sviluppatore::Sviluppatore(Programma& programma, Domande& domande, QWidget* parent)
    : QDialog(parent), p_(programma), domande_(domande) {
    setObjectName("Sviluppatore");
    setWindowTitle("Imposta sistema:");
    setFixedSize(600, 400);
    // The widgets must exist and be connected before MostraCopie, which fills them and relies on
    // some of their handlers. The flag caricamento_ is cleared only afterwards, because the
    // handler of check1_ gives its warning when it finds it off.
    Costruisci();
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
    c_ = ApriImpostazione(p_);
    MostraCopie();
    caricamento_ = false;
}

void Sviluppatore::Costruisci() {
    auto* fram1 = Figlio(new QGroupBox("Sviluppo:", this), "Fram_1", {8, 6, 288, 252});
    const char* tipi[] = {"  Integrale", " Garanzia 4", " Garanzia 3", " Garanzia 2", " Garanzia 1"};
    auto* gruppoTipi = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        auto* o = Figlio(new QRadioButton(tipi[i], fram1), QString("Option1_%1").arg(i), {10, 22 + 22 * i, 110, 20});
        gruppoTipi->addButton(o, i);
        // Connected to clicked, which setChecked does not emit: selecting the loaded type in
        // MostraCopie therefore neither rewrites the type nor sends an effect.
        connect(o, &QRadioButton::clicked, this, [this, i] { ScegliTipoSviluppo(i); });
        option1_.push_back(o);
    }
    check2_ = Figlio(new QCheckBox("Differenza  tra Colonne:", fram1), "Check2", {112, 22, 174, 20});
    vScroll1_ = Figlio(new QScrollBar(Qt::Vertical, fram1), "VScroll1", {140, 48, 18, 44});
    // A vertical bar's up arrow lowers its value: the bar runs over -5..-2,
    // so that the up arrow raises the difference it shows.
    vScroll1_->setRange(-5, -2);
    texMR_ = Figlio(new QLineEdit(fram1), "TexMR", {164, 58, 44, 22});
    texMR_->setReadOnly(true);
    texMR_->setAlignment(Qt::AlignCenter);
    texMR_->setFocusPolicy(Qt::NoFocus);
    texMR_->setStyleSheet("QLineEdit { background: palette(window); }");
    Figlio(new QLabel("Copertura del sistema %", fram1), "LabCopertura", {10, 136, 200, 18});
    hScroll1_ = Figlio(new QScrollBar(Qt::Horizontal, fram1), "HScroll1", {10, 158, 206, 18});
    hScroll1_->setRange(11, 1000);
    // Set before the handlers are connected, so this starting value does not reach c_.
    hScroll1_->setValue(250);
    text1_ = Figlio(new QLineEdit(fram1), "Text1", {222, 156, 50, 22});
    text1_->setReadOnly(true);
    text1_->setMaxLength(4);
    text1_->setAlignment(Qt::AlignCenter);
    // Set by the slider only: it must not look like a box to type in.
    text1_->setFocusPolicy(Qt::NoFocus);
    text1_->setStyleSheet("QLineEdit { background: palette(window); }");
    check3_ = Figlio(new QCheckBox("Sviluppo Ortogonale", fram1), "Check3", {10, 190, 200, 20});
    combs_ = Figlio(new QComboBox(fram1), "Combs", {10, 214, 262, 26});
    combs_->setEditable(true);
    for (const TipoOrtogonaleVoce& t : TipiOrtogonali()) combs_->addItem(t.Testo);

    auto* frame1 = Figlio(new QGroupBox("Ricalcolo automatico:", this), "Frame1", {298, 6, 294, 52});
    check8_ = Figlio(new QCheckBox("Calcolo Immediato:", frame1), "Check8", {8, 24, 150, 20});
    optImmediato_ = Figlio(new QRadioButton("Calcolo Reale", frame1), "OptImmediato", {164, 24, 120, 20});
    optImmediato_->setChecked(true);
    check7_ = Figlio(new QCheckBox("Mescola le Colonne dello Sviluppo:", this), "Check7", {302, 64, 290, 20});
    check5_ = Figlio(new QCheckBox("Avvisa alla fine del calcolo", this), "Check5", {302, 88, 200, 20});
    auto* gruppoSuoni = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto* o = Figlio(new QRadioButton(i ? "B 2" : "B 1", this), QString("Option2_%1").arg(i), {330 + 60 * i, 110, 56, 20});
        gruppoSuoni->addButton(o, i);
        connect(o, &QRadioButton::clicked, this, [this, i] { c_.SceltaSuonoFine = static_cast<uint8_t>(i); });
        option2_.push_back(o);
    }
    check4_ = Figlio(new QCheckBox("Salva le Colonne insieme al sistema:", this), "Check4", {302, 134, 290, 20});
    check1_ = Figlio(new QCheckBox("Visualizza finestra: condizioni sul sistema.", this), "Check1", {302, 158, 290, 20});

    auto* fram2 = Figlio(new QGroupBox("Costo della colonna:", this), "Fram_2", {298, 184, 150, 72});
    cmdCosto_ = Figlio(new QPushButton(fram2), "CmdCosto", {8, 26, 72, 32});
    cmdCosto_->installEventFilter(this);
    Figlio(new QLabel(" +  -", fram2), "LabPiuMeno", {86, 24, 50, 16});
    Figlio(new QLabel("Euro", fram2), "LabEuro", {86, 42, 50, 16});
    Figlio(new QLabel("Concorso N.", this), "LabConcorso", {462, 196, 120, 18});
    texNumConcorso_ = Figlio(new QLineEdit(this), "TexNumConcorso", {462, 218, 70, 26});
    texNumConcorso_->setMaxLength(3);
    texNumConcorso_->setAlignment(Qt::AlignCenter);
    texNumConcorso_->installEventFilter(this);

    auto* frame2 = Figlio(new QGroupBox("Stampa ticket..?", this), "Frame2", {8, 264, 584, 82});
    const char* modelli[] = {"Francais", "suisse", "Luxembourg", "autrichien", "Portugais",
                             "Espagnol", "Belgique", "UK",         "Personal1",  "Personal2"};
    auto* gruppoModelli = new QButtonGroup(this);
    // Slot 0 is a filler: the models are numbered from 1, and ModelloSchedina indexes this list
    // directly.
    optItaEst_.push_back(nullptr);
    for (int k = 1; k <= 10; ++k) {
        // Five models to a row: k = 7 gives row 1 and column 1, placed at x 114 and y 48.
        const int riga = (k - 1) / 5, colonna = (k - 1) % 5;
        auto* o = Figlio(new QRadioButton(modelli[k - 1], frame2), QString("OptItaEst_%1").arg(k),
                         {10 + 104 * colonna, 22 + 26 * riga, 100, 22});
        gruppoModelli->addButton(o, k);
        connect(o, &QRadioButton::toggled, this, [this, k](bool on) {
            // Changing the choice toggles two buttons, the old one off and the new one on; only
            // the one switched on may store its number.
            if (!on) return;
            c_.ModelloSchedina = static_cast<int16_t>(k);
            commIS_->setVisible(k == 9 || k == 10);
        });
        optItaEst_.push_back(o);
    }
    commIS_ = Figlio(new QPushButton("I.S.", frame2), "CommIS", {530, 48, 44, 26});
    commIS_->setStyleSheet("color: rgb(255,0,0); font-weight: bold;");
    commIS_->setToolTip("  Imposta Stampa  ");
    commIS_->hide();
    connect(commIS_, &QPushButton::clicked, this, [this] {
        // The chosen model is applied here without waiting for OK, and before ApriTaratura goes
        // out, so that the receiver of the signal comes after it.
        ApplicaModelloSchedina(p_, c_.ModelloSchedina);
        emit ApriTaratura();
    });

    auto* annulla = Figlio(new QPushButton("Annulla", this), "CalcSviluppo_0", {402, 360, 90, 30});
    auto* ok = Figlio(new QPushButton("OK", this), "CalcSviluppo_1", {502, 360, 90, 30});
    ok->setDefault(true);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    connect(hScroll1_, &QScrollBar::valueChanged, this, [this](int v) {
        c_.Copertura = v;
        // The stored text is kept as TestoCopertura gives it; only the copy shown in the box has
        // its point changed to a comma.
        c_.TestoCopertura = TestoCopertura(v);
        text1_->setText(CoperturaMostrata(c_.TestoCopertura));
    });
    connect(vScroll1_, &QScrollBar::valueChanged, this, [this](int v) {
        c_.Differenza = -v;
        texMR_->setText(" " + QString::number(-v));
    });
    connect(check2_, &QCheckBox::toggled, this, [this](bool on) {
        c_.ConDifferenza = on;
        // Plain calculation goes with the integral type and no difference between columns, so
        // ticking the box withdraws it and unticking gives it back only for type 1.
        Effetto("SoloCalcolo", !on && c_.Tipo == 1);
        AggiornaAbilitazioni();
    });
    connect(check3_, &QCheckBox::toggled, this, [this](bool on) {
        c_.Ortogonale = on;
        const int32_t modo = p_.Varie.ModoFinestraCondizioni;
        // Orthogonal development switches off all three commands. Leaving it does not simply
        // switch them on again: statistics and conditions return only in window modes 1 and 3, and
        // plain calculation only with type 1 and no difference.
        if (on) {
            for (const char* k : {"Statistiches", "SoloCalcolo", "CondizioniSulSistema"}) Effetto(k, false);
        } else {
            if (modo == 1 || modo == 3)
                for (const char* k : {"Statistiches", "CondizioniSulSistema"}) Effetto(k, true);
            if (!c_.ConDifferenza && c_.Tipo == 1) Effetto("SoloCalcolo", true);
        }
        AggiornaAbilitazioni();
    });
    connect(combs_, &QComboBox::currentIndexChanged, this, [this](int i) { c_.VoceOrtogonale = i; });
    // The box is editable, so typed text is looked up as well; findText gives -1 when it equals no
    // entry, and that -1 is what gets stored.
    connect(combs_, &QComboBox::editTextChanged, this,
            [this](const QString& t) { c_.VoceOrtogonale = combs_->findText(t, Qt::MatchExactly); });
    connect(check8_, &QCheckBox::toggled, this, [this](bool on) {
        c_.CalcoloImmediato = on ? 1 : 0;
        c_.StatisticheRicalcolo = on;
        AggiornaAbilitazioni();
    });
    connect(check7_, &QCheckBox::toggled, this, [this](bool on) { c_.MescolaColonne = on ? 1 : 0; });
    connect(check4_, &QCheckBox::toggled, this, [this](bool on) { c_.SalvaColonneConSistema = on ? 1 : 0; });
    connect(check5_, &QCheckBox::toggled, this, [this](bool on) {
        c_.AvvisaFineCalcolo = on ? 1 : 0;
        AggiornaAbilitazioni();
    });
    connect(check1_, &QCheckBox::toggled, this, [this](bool on) {
        c_.MostraCondizioni = on;
        Effetto("CondizioniSulSistema", on);
        Effetto("Statistiches", on);
        // The slowdown warning is meant for the user's own tick; a tick set while the stored
        // settings are loaded must not open a message.
        if (on && !caricamento_) {
            Messaggio m;
            m.Modo = ModoAvvisoOk;
            m.Titolo = "Visualizza condizioni";
            m.Righe = {"Selezionando questa casella si ridurrà di molto",
                       "la velocità dello sviluppo o calcolo del programma,",
                       "per il semplice motivo che il programma dovrà trovare",
                       "in base al pronostico inserito tutti i valori delle condizioni."};
            domande_.Avviso(m);
        }
    });
    // textEdited is not emitted by setText, so putting the corrected text back does not call this
    // handler again.
    connect(texNumConcorso_, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString corretto = QString::fromStdString(CorreggiConcorso(t.toStdString()));
        if (corretto != t) texNumConcorso_->setText(corretto);
        c_.Concorso = corretto.toStdString();
    });
}

void Sviluppatore::Effetto(const QString& chiave, bool abilita) {
    // What the opening does reaches the opener once it has connected and
    // shows the window; later changes go out at once.
    if (!mostrata_) effettiApertura_.append({chiave, abilita});
    else emit ComandoAbilitato(chiave, abilita);
}

void Sviluppatore::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (mostrata_) return;
    // Set before the loop: if a receiver causes another Effetto, it is emitted directly and not
    // appended to the list being walked.
    mostrata_ = true;
    for (const auto& [chiave, abilita] : effettiApertura_) emit ComandoAbilitato(chiave, abilita);
    effettiApertura_.clear();
}

void Sviluppatore::MostraCopie() {
    const SistemaCorrente& s = p_.Sistema;
    // Needs a model from 1 to 10, as entry 0 holds no button. Checking the button also runs its
    // toggled handler.
    optItaEst_[c_.ModelloSchedina]->setChecked(true);
    commIS_->setVisible(c_.ModelloSchedina == 9 || c_.ModelloSchedina == 10);
    // Blocked because the handler would replace the loaded text with one made from the slider's
    // value, and would store that value after the bar had limited it to 11..1000.
    hScroll1_->blockSignals(true);
    hScroll1_->setValue(c_.Copertura);
    hScroll1_->blockSignals(false);
    text1_->setText(CoperturaMostrata(c_.TestoCopertura));
    check8_->setChecked(c_.CalcoloImmediato == 1);
    check7_->setChecked(c_.MescolaColonne == 1);
    check4_->setChecked(c_.SalvaColonneConSistema == 1);
    check5_->setChecked(c_.AvvisaFineCalcolo == 1);
    option2_[c_.SceltaSuonoFine == 1 ? 1 : 0]->setChecked(true);
    // Stored by hand, since setChecked emits no clicked; a value other than 1 becomes 0, in step
    // with the button just selected.
    c_.SceltaSuonoFine = c_.SceltaSuonoFine == 1 ? 1 : 0;
    // Kept aside because the bar limits what it is given and its handler writes the result back.
    // With 7, the bar stops at -5 and the handler stores 5; the lines below restore 7 and show it.
    const int32_t d = c_.Differenza;
    vScroll1_->setValue(-d);
    c_.Differenza = d;
    texMR_->setText(" " + QString::number(d));
    check2_->setChecked(c_.ConDifferenza);
    check1_->setChecked(c_.MostraCondizioni);
    // The box starts unticked, so loading an unticked state emits no toggled and its handler never
    // runs; the two effects must be sent from here. A ticked state sends them through the handler.
    if (!c_.MostraCondizioni) {
        Effetto("CondizioniSulSistema", false);
        Effetto("Statistiches", false);
    }
    // Types run from 1 to 5 and the buttons from 0 to 4.
    option1_[c_.Tipo - 1]->setChecked(true);
    MostraCosto();
    // AggiornaAbilitazioni does not touch this box, so it stays disabled for the life of the
    // dialog.
    if (s.ModoRielaborazione == 1) check3_->setEnabled(false);
    const int voce = c_.Ortogonale ? c_.VoceOrtogonale : 0;
    combs_->setCurrentIndex(voce);
    // Selecting the entry may already have run the handlers that store the index; this line makes
    // the value certain even when the selection did not change.
    c_.VoceOrtogonale = voce;
    check3_->setChecked(c_.Ortogonale);
    // The box holds three digits: the number without its sign position.
    texNumConcorso_->setText(QString::fromStdString(c_.Concorso).trimmed());
    AggiornaAbilitazioni();
}

void Sviluppatore::AggiornaAbilitazioni() {
    // Orthogonal development excludes the other choices, and a difference between columns excludes
    // the types. Coverage therefore needs neither of them and a guarantee: type 3 without the two
    // ticks enables the slider, type 1 does not.
    const bool orto = c_.Ortogonale, diff = c_.ConDifferenza, garanzia = c_.Tipo >= 2;
    combs_->setEnabled(orto);
    check1_->setEnabled(!orto);
    check2_->setEnabled(!orto);
    for (QRadioButton* o : option1_) o->setEnabled(!orto && !diff);
    vScroll1_->setEnabled(!orto && diff);
    texMR_->setEnabled(!orto && diff);
    const bool copertura = !orto && !diff && garanzia;
    hScroll1_->setEnabled(copertura);
    text1_->setEnabled(copertura);
    // "Calcolo Reale" is the only option of its frame and always selected.
    optImmediato_->setEnabled(check8_->isChecked() && !diff && !orto && !garanzia);
    for (QRadioButton* o : option2_) o->setEnabled(check5_->isChecked());
}

void Sviluppatore::ScegliTipoSviluppo(int indice) {
    c_.Tipo = indice + 1;
    Effetto("SoloCalcolo", indice == 0);
    AggiornaAbilitazioni();
}

void Sviluppatore::MostraCosto() {
    // The cost is held in ten-thousandths of a euro: 12500 is shown as 1.25, with the decimal sign
    // of the default locale.
    cmdCosto_->setText(QLocale().toString(static_cast<double>(c_.CostoColonna) / 10000.0, 'f', 2));
}

bool Sviluppatore::eventFilter(QObject* o, QEvent* e) {
    if (o == cmdCosto_) {
        if (e->type() == QEvent::MouseButtonRelease) {
            const auto b = static_cast<QMouseEvent*>(e)->button();
            if (b == Qt::LeftButton || b == Qt::RightButton) {
                // The left button acts like the plus key and the right one like the minus key; the
                // value returned replaces the cost and is shown at once.
                c_.CostoColonna = CambiaCostoColonna(c_.CostoColonna, b == Qt::LeftButton);
                MostraCosto();
            }
            return true;
        }
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Only plus and minus of the numeric keypad change the cost; other keys go on to the
            // button as usual.
            if (k->modifiers() & Qt::KeypadModifier && (k->key() == Qt::Key_Plus || k->key() == Qt::Key_Minus)) {
                c_.CostoColonna = CambiaCostoColonna(c_.CostoColonna, k->key() == Qt::Key_Plus);
                MostraCosto();
                return true;
            }
            return false;
        }
    }
    if (o == texNumConcorso_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Space) {
            // Space deletes backwards instead of being typed, and textEdited then lets the handler
            // correct and store the shortened number.
            texNumConcorso_->backspace();
            emit texNumConcorso_->textEdited(texNumConcorso_->text());
            return true;
        }
        const QString t = k->text();
        const bool cifra = t.size() == 1 && t.at(0).isDigit();
        const bool navigazione = TastoDiModifica(k) || k->key() == Qt::Key_Tab ||
                                 k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
                                 k->key() == Qt::Key_Escape || t.isEmpty();
        // Swallows typed characters that are neither digits nor editing keys. Pasted text does not
        // come as single characters through here and is left to CorreggiConcorso in the textEdited
        // handler.
        return !(cifra || navigazione);
    }
    return QDialog::eventFilter(o, e);
}

// accept and reject both end in this method, so the position is saved either way, while the
// settings are applied only on OK.
void Sviluppatore::done(int r) {
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    if (r == QDialog::Accepted) {
        esito_ = ApplicaImpostazione(p_, c_);
        // The result and this flag are set before QDialog::done, which emits the closing signals,
        // so that receivers can already read them. A save error is shown, but the dialog still
        // closes as accepted.
        applicato_ = true;
        if (!esito_.Errore.empty()) AvvisoErrore(domande_, "Errore:", "Impostazioni non salvate:", esito_.Errore);
    }
    QDialog::done(r);
}
