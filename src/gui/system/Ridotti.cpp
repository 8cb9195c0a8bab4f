/*
 * Edits a personal reduced system: a list of its columns, a grid of 50 numbers for marking one
 * column, and the choice of guarantee. The data lives in editor_, and MostraElenco redraws the
 * list from it after a change. Marks are gathered in segni_ while modoColonna_ is 1 (change a
 * column) or 2 (insert one); confirming moves them into editor_, cancelling drops them.
 * ModoModifica enables either the list and its commands or the marking grid. Opening, starting
 * anew and closing first deal with unsaved changes.
 */
#include "gui/system/Ridotti.h"

#include <QMdiSubWindow>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/program/Programma.h"
#include "core/system/Pronostico.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/system/GestioneRidotto.h"
#include "gui/app/GestioneSalva.h"
#include "gui/app/Disegni.h"
#include "gui/app/TastoPremuto.h"

namespace {

// The key of the window's saved position: closeEvent writes it and ApriRidotti reads it, so both
// must use the same one.
constexpr int SlotPosizione = 71;
const QColor CianoChiaro(0, 255, 255);
const QColor RossoChiaro(255, 0, 0);
// A click alternates a mark; the keys set or remove one and then move on to the next number.
constexpr int AzioneAlterna = 0, AzioneSegna = 1, AzioneTogli = 2;

QString Titolo(const std::string& nome) {
    return QString::fromStdString("Ridotti personali   ...Nome sistema = " + nome);
}

}  // namespace

Ridotti::Ridotti(Programma& p, Domande& d, QWidget* parent)
    : QWidget(parent), p_(p), d_(d), editor_(p.Cartella), elenco_(new QTableWidget(this)), caselle_(new QTableWidget(5, 10)) {
    setObjectName("Ridotti");
    // An accepted close destroys the window, so ApriRidotti searches for it by name instead of
    // keeping a pointer.
    setAttribute(Qt::WA_DeleteOnClose);

    // The design list: row 0 the heading with the count, then one row per column.
    elenco_->setObjectName("MSFlexGrid1");
    elenco_->setColumnCount(2);
    PreparaGriglia(elenco_, {.Intestazioni = false,
                             .IntestazioniRighe = false,
                             .Selezione = QAbstractItemView::NoSelection,
                             .TabTraCelle = false});
    elenco_->setColumnWidth(0, DaTwip(700));
    elenco_->setColumnWidth(1, DaTwip(2300));
    elenco_->setFixedWidth(DaTwip(700 + 2300) + 24);
    connect(elenco_, &QTableWidget::currentCellChanged, this, [this](int r, int c, int rp, int cp) {
        // MostraElenco is rebuilding the rows; it paints the current one itself when it has
        // finished.
        if (statoEditor_) return;
        // The view's own selection is off, so the cyan background marks the current cell. Row 0,
        // the heading, keeps its colour, and item() gives null for a position of -1.
        if (QTableWidgetItem* prima = elenco_->item(rp, cp); prima && rp > 0) prima->setData(Qt::BackgroundRole, QVariant());
        if (QTableWidgetItem* ora = elenco_->item(r, c); ora && r > 0) ora->setBackground(CianoChiaro);
    });

    // The marking grid: the numbers 1..50 in five rows of ten.
    cornice0_ = new QGroupBox("Inserimento e modifica colonna", this);
    cornice0_->setObjectName("FramCV_0");
    caselle_->setParent(cornice0_);
    caselle_->setObjectName("MSFCV");
    PreparaGriglia(caselle_, {.Intestazioni = false,
                              .IntestazioniRighe = false,
                              .Selezione = QAbstractItemView::NoSelection,
                              .TabTraCelle = false});
    caselle_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    caselle_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    caselle_->setFixedSize(DaTwip(4800), DaTwip(1800));
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 10; ++c) {
            // Row 2, column 4 holds 10 * 2 + 4 + 1 = 25; SegnaCasella uses the same formula.
            auto* cella = new QTableWidgetItem(QString(" %1").arg(10 * r + c + 1));
            cella->setTextAlignment(Qt::AlignCenter);
            caselle_->setItem(r, c, cella);
        }
    caselle_->installEventFilter(this);
    TabelloneDiGioco(caselle_);
    // Mouse events arrive at the viewport and keys at the table itself, so the filter is installed
    // on both.
    caselle_->viewport()->installEventFilter(this);
    connect(caselle_, &QTableWidget::cellClicked, this, [this](int r, int c) {
        // The signal does not say which button was used; eventFilter has noted it from the
        // release, which it sees before the table does.
        if (tastoMouse_ == Qt::RightButton || tastoMouse_ == Qt::MiddleButton) return;
        SegnaCasella(r, c, AzioneAlterna);
    });

    // The buttons: pictures with tooltips, then Chiudi and the two of the editing.
    const QStyle* s = style();
    // The order must follow the button indices 0 to 6 that are connected to their commands further
    // down.
    const std::array<std::pair<QIcon, const char*>, 7> immagini = {{
        {s->standardIcon(QStyle::SP_DialogOpenButton), " Apri  "},
        {s->standardIcon(QStyle::SP_FileIcon), " Nuovo  "},
        {s->standardIcon(QStyle::SP_DialogSaveButton), " Salva "},
        {s->standardIcon(QStyle::SP_DriveFDIcon), " Salva col nome "},
        {s->standardIcon(QStyle::SP_TrashIcon), " Elimina colonnina evidenziata "},
        {IconaPulsante("M", QColor(40, 110, 160)), " Modifica colonnina "},
        {IconaPulsante("+", QColor(46, 139, 87)), " Inserisci colonnina  "},
    }};
    for (int i = 0; i < 10; ++i) {
        tasti_[i] = new QPushButton(this);
        tasti_[i]->setObjectName(QString("TastiColViveo_%1").arg(i));
        tasti_[i]->setAutoDefault(false);
        if (i < 7) {
            tasti_[i]->setIcon(immagini[i].first);
            tasti_[i]->setIconSize(QSize(24, 24));
            tasti_[i]->setToolTip(immagini[i].second);
            tasti_[i]->setFixedSize(DaTwip(600), DaTwip(600));
        }
    }
    tasti_[7]->setText("Chiudi");
    tasti_[7]->setShortcut(Qt::Key_Escape);
    // Taken after the text is set, so the layout cannot squeeze the caption.
    tasti_[7]->setMinimumWidth(tasti_[7]->sizeHint().width());
    tasti_[8]->setToolTip(" Inserisci modifica colonnina ");
    tasti_[9]->setText("Annulla inserimento");
    tasti_[9]->setToolTip("Annulla l'inserimento o la modifica della colonnina ");
    tasti_[8]->setMinimumWidth(DaTwip(1900));

    auto* cornice2 = new QGroupBox("Numeri in gioco", this);
    cornice2->setObjectName("FramCV_2");
    auto* cornice4 = new QGroupBox("Numeri capogiochi", this);
    cornice4->setObjectName("FramCV_4");
    for (int i = 0; i < 2; ++i) {
        conti_[i] = new QLineEdit("0", i == 0 ? cornice2 : cornice4);
        conti_[i]->setObjectName(QString("Text1_%1").arg(i));
        conti_[i]->setReadOnly(true);
        conti_[i]->setAlignment(Qt::AlignHCenter);
        (new QVBoxLayout(i == 0 ? cornice2 : cornice4))->addWidget(conti_[i]);
    }
    cornice5_ = new QGroupBox("Inserisci garanzia di vincita", this);
    cornice5_->setObjectName("FramCV_5");
    auto* gar = new QVBoxLayout(cornice5_);
    for (int i = 0; i < 3; ++i) {
        garanzie_[i] = new QRadioButton(QString("Garanzia   %1").arg(i + 2), cornice5_);
        garanzie_[i]->setObjectName(QString("OptGar_%1").arg(i));
        gar->addWidget(garanzie_[i]);
        connect(garanzie_[i], &QRadioButton::toggled, this, [this, i](bool acceso) {
            // The signal also comes from the button that goes off, hence the test. Index 0 stands
            // for guarantee 2 and index 2 for guarantee 4.
            if (acceso) editor_.ImpostaGaranzia(i + 2);
        });
    }
    auto* aiuto = new QLabel("<b>?</b>", cornice5_);
    aiuto->setObjectName("ImageHelp");
    aiuto->setToolTip(" Help ");
    gar->addWidget(aiuto, 0, Qt::AlignRight);

    auto* interno0 = new QVBoxLayout(cornice0_);
    interno0->addWidget(caselle_, 0, Qt::AlignHCenter);
    auto* conferma = new QHBoxLayout;
    conferma->addWidget(tasti_[8]);
    conferma->addWidget(tasti_[9]);
    interno0->addLayout(conferma);

    auto* barra = new QHBoxLayout;
    barra->setSpacing(2);  // the picture buttons close together, so that "Chiudi" keeps its text
    for (int i = 0; i < 7; ++i) barra->addWidget(tasti_[i]);
    barra->addStretch();
    barra->addWidget(tasti_[7]);
    auto* contatori = new QHBoxLayout;
    contatori->addWidget(cornice2);
    contatori->addWidget(cornice4);
    auto* destra = new QVBoxLayout;
    destra->addLayout(barra);
    destra->addWidget(cornice0_);
    destra->addWidget(cornice5_);
    destra->addStretch();
    destra->addLayout(contatori);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(elenco_);
    layout->addLayout(destra, 1);
    // Wider than its first design (8625): the marking grid's last column and "Chiudi" need the room.
    setFixedWidth(DaTwip(9225));
    setMinimumHeight(DaTwip(6705));

    connect(tasti_[0], &QPushButton::clicked, this, &Ridotti::Apri);
    connect(tasti_[1], &QPushButton::clicked, this, &Ridotti::Nuovo);
    connect(tasti_[2], &QPushButton::clicked, this, &Ridotti::Salva);
    connect(tasti_[3], &QPushButton::clicked, this, &Ridotti::SalvaColNome);
    connect(tasti_[4], &QPushButton::clicked, this, &Ridotti::EliminaColonna);
    connect(tasti_[5], &QPushButton::clicked, this, &Ridotti::IniziaModificaColonna);
    connect(tasti_[6], &QPushButton::clicked, this, &Ridotti::IniziaInserimento);
    connect(tasti_[7], &QPushButton::clicked, this, &Ridotti::Chiudi);
    connect(tasti_[8], &QPushButton::clicked, this, &Ridotti::ConfermaColonna);
    connect(tasti_[9], &QPushButton::clicked, this, &Ridotti::AnnullaColonna);

    {
        // Checked without the handler, so building the window does not write a guarantee into
        // editor_. MostraElenco then shows the one editor_ holds.
        const QSignalBlocker blocco(garanzie_[2]);
        garanzie_[2]->setChecked(true);
    }
    // Starts in list mode, with the marking grid disabled and no marks.
    ChiudiModificaColonna();
    MostraElenco();
}

void Ridotti::AggiornaTitolo() { setWindowTitle(Titolo(editor_.Nome())); }

// Column r of the design is at row r, index r - 1 in editor_. No current row, or the heading,
// counts as row 1. In an empty design row 1 is blank, so callers must compare with NumColonne()
// before using the index.
int Ridotti::RigaSelezionata() const { return std::max(1, elenco_->currentRow()); }

void Ridotti::MostraElenco(int rigaCorrente) {
    // Silences the currentCellChanged handler while cells are replaced.
    statoEditor_ = true;
    const int colonne = editor_.NumColonne();
    elenco_->clearContents();
    // An empty design still gets one blank row under the heading, so row 1 exists to become
    // current.
    elenco_->setRowCount(std::max(colonne, 1) + 1);
    auto cella = [this](int r, int c, const std::string& testo) {
        auto* i = new QTableWidgetItem(QString::fromStdString(testo));
        i->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (r == 0 || c == 0) {
            i->setFlags(Qt::NoItemFlags);
            i->setBackground(palette().color(QPalette::Button));
        }
        i->setForeground(Qt::black);
        elenco_->setItem(r, c, i);
    };
    cella(0, 0, TestoConSegno(colonne));
    cella(0, 1, "Numero colonne =" + TestoConSegno(colonne));
    if (colonne == 0) {
        cella(1, 0, "");
        cella(1, 1, "");
    }
    for (int r = 1; r <= colonne; ++r) {
        cella(r, 0, TestoConSegno(r));
        cella(r, 1, TestoColonnaRidotto(editor_.Righe()[static_cast<size_t>(r - 1)]));
    }
    statoEditor_ = false;
    // After the last of 8 columns is deleted, the wanted row 8 becomes 7.
    const int riga = std::clamp(rigaCorrente, 1, elenco_->rowCount() - 1);
    // Leaving the current cell first makes the next call a real change even at the same position;
    // otherwise no signal would come and the new cell would stay unpainted.
    elenco_->setCurrentCell(-1, -1);
    elenco_->setCurrentCell(riga, 1);
    {
        // All three are silenced: checking one switches another off, and the handler would hand
        // the value just read back to editor_.
        const QSignalBlocker blocco(garanzie_[0]);
        const QSignalBlocker blocco1(garanzie_[1]);
        const QSignalBlocker blocco2(garanzie_[2]);
        // Needs a guarantee of 2 to 4, which gives the index 0 to 2.
        garanzie_[static_cast<size_t>(editor_.Garanzia() - 2)]->setChecked(true);
    }
    ContaNumeriRidotto();
    AggiornaTitolo();
}

void Ridotti::ContaNumeriRidotto() {
    conti_[0]->setText(QString::number(editor_.NumeriInGioco()));
    conti_[1]->setText(QString::number(editor_.NumeriCapogiochi()));
}

void Ridotti::MostraRigaCorrente() {
    const int r = RigaSelezionata();
    // Keeps up to 16 rows in view above the current one: row 20 puts row 4 at the top, while rows
    // up to 16 put row 1 there.
    if (QTableWidgetItem* i = elenco_->item(r > 16 ? r - 16 : 1, 1))
        elenco_->scrollToItem(i, QAbstractItemView::PositionAtTop);
    elenco_->setCurrentCell(r, 1);
}

// The result tells ChiediSalvataggioRidotto whether it may go on; after a failure the user has
// already been told.
bool Ridotti::Scrivi() {
    const std::string errore = editor_.Salva();
    if (errore.empty()) {
        AggiornaTitolo();
        return true;
    }
    AvvisoErrore(d_, "Errore:", "Il ridotto " + editor_.Nome() + " non è stato salvato:", errore);
    return false;
}

// True means the design may be replaced: it is unchanged, was written, or the user answered no. A
// failed save gives false, so the changes stay in the window.
bool Ridotti::ChiediSalvataggioRidotto() {
    if (!editor_.Modificato()) return true;
    Messaggio m;
    m.Modo = ModoAvvisoSiNoAnnulla;
    m.Titolo = "Nome sistema = " + editor_.Nome();
    m.Righe[1] = "Salvare le modifiche";
    m.Righe[2] = "al sistema = " + editor_.Nome();
    const int risposta = d_.Avviso(m);
    if (risposta == RispostaSi) return Scrivi();
    // A question closed without an answer loses nothing either.
    return risposta == RispostaNo;
}

void Ridotti::Apri() {
    elenco_->setEnabled(false);
    if (ChiediSalvataggioRidotto()) {
        GestioneRidotto scelta(p_, d_, this);
        scelta.exec();
        const std::string nome = scelta.NomeSelezionato();
        // An empty name means that nothing was chosen, and the design stays as it is.
        if (!nome.empty()) {
            for (int i = 0; i < 7; ++i) tasti_[i]->setEnabled(false);
            // The list is redrawn only after a successful opening.
            if (editor_.Apri(nome, d_)) MostraElenco();
            for (int i = 0; i < 7; ++i) tasti_[i]->setEnabled(true);
        }
    }
    elenco_->setEnabled(true);
    AggiornaTitolo();
}

void Ridotti::Nuovo() {
    if (!ChiediSalvataggioRidotto()) return;
    editor_.Nuovo();
    MostraElenco();
}

void Ridotti::Salva() {
    // A design with no column or just one is not written by this command.
    if (editor_.NumColonne() > 1) Scrivi();
}

void Ridotti::SalvaColNome() {
    const std::string nome = GestioneSalva::Chiedi(p_, editor_.Nome(), this);
    if (nome.empty() || editor_.NumColonne() <= 1) return;
    if (editor_.Esiste(nome)) {
        // An existing name is overwritten only after an explicit yes; any other answer leaves
        // without saving.
        if (d_.MostraCasella(CasellaSostituzione(nome)) != RispostaSi) return;
    }
    const std::string errore = editor_.SalvaConNome(nome);
    if (!errore.empty()) AvvisoErrore(d_, "Errore:", "Il ridotto " + nome + " non è stato salvato:", errore);
    AggiornaTitolo();
}

void Ridotti::EliminaColonna() {
    // RigaSelezionata answers 1 even for an empty design, and index 0 would then point at nothing.
    if (editor_.NumColonne() == 0) return;
    const int riga = RigaSelezionata();
    editor_.Elimina(static_cast<size_t>(riga - 1));
    // The column that followed moves up into this row and becomes current; MostraElenco limits the
    // row when the last one was deleted.
    MostraElenco(riga);
    MostraRigaCorrente();
}

// The two halves are never enabled together, so the selected row cannot change while a column is
// being marked. "Chiudi", button 7, is left out and works in both modes.
void Ridotti::ModoModifica(bool attivo) {
    cornice5_->setEnabled(!attivo);
    cornice0_->setEnabled(attivo);
    tasti_[8]->setEnabled(attivo);
    tasti_[9]->setEnabled(attivo);
    for (int i = 0; i < 7; ++i) tasti_[i]->setEnabled(!attivo);
    elenco_->setEnabled(!attivo);
}

void Ridotti::IniziaModificaColonna() {
    modoColonna_ = 1;
    segni_.Pulisci();
    const int riga = RigaSelezionata();
    // The blank row of an empty design has no column to load, so the grid starts without marks.
    if (riga <= editor_.NumColonne())
        for (uint8_t n : editor_.Righe()[static_cast<size_t>(riga - 1)]) segni_.Segna(n);
    DipingiSegni();
    tasti_[8]->setText("Modifica colonna");
    ModoModifica(true);
    // Comes after ModoModifica, since a disabled button cannot take the focus.
    tasti_[9]->setFocus();
    MostraRigaCorrente();
}

// Starts from an empty grid; the selected row plays no part, as the new column is added through
// Inserisci.
void Ridotti::IniziaInserimento() {
    modoColonna_ = 2;
    segni_.Pulisci();
    DipingiSegni();
    tasti_[8]->setText("Inserisci colonna");
    ModoModifica(true);
    tasti_[9]->setFocus();
}

void Ridotti::ConfermaColonna() {
    // No column is being marked, so there is nothing to confirm.
    if (modoColonna_ == 0) return;
    const std::optional<RigaRidotto> colonna = segni_.Colonna();
    // The marks do not yet make a column. The message gives their count, and marking goes on with
    // them still in place.
    if (!colonna) {
        Messaggio m;
        m.Modo = ModoAvvisoOk;
        m.Titolo = "Avviso:";
        m.Righe[1] = "Ai evidenziato = " + TestoConSegno(segni_.Conteggio());
        m.Righe[2] = "caselle, ne devi evidenziare = 5";
        d_.Avviso(m);
        caselle_->setFocus();
        return;
    }
    int riga = RigaSelezionata();
    // A change asked for on the blank row of an empty design becomes an insertion, since there is
    // no column to replace. After an insertion the last row becomes current.
    if (modoColonna_ == 1 && riga <= editor_.NumColonne()) {
        editor_.Modifica(static_cast<size_t>(riga - 1), *colonna);
    } else {
        editor_.Inserisci(*colonna);
        riga = editor_.NumColonne();
    }
    MostraElenco(riga);
    // Enables the list again, so that the row chosen by MostraElenco can then be scrolled into
    // view.
    ChiudiModificaColonna();
    MostraRigaCorrente();
}

void Ridotti::AnnullaColonna() {
    ChiudiModificaColonna();
    MostraRigaCorrente();
}

// Shared by confirming and cancelling, and by the constructor for the starting state.
void Ridotti::ChiudiModificaColonna() {
    modoColonna_ = 0;
    segni_.Pulisci();
    DipingiSegni();
    tasti_[8]->setText("");
    ModoModifica(false);
}

void Ridotti::DipingiSegni() {
    for (int n = 1; n <= 50; ++n)
        if (QTableWidgetItem* c = caselle_->item((n - 1) / 10, (n - 1) % 10)) {
            if (segni_.Segnato(n))
                c->setBackground(RossoChiaro);
            else
                c->setData(Qt::BackgroundRole, QVariant());
        }
}

void Ridotti::SegnaCasella(int riga, int colonna, int azione) {
    if (modoColonna_ == 0) return;
    const int numero = 10 * riga + colonna + 1;
    if (azione == AzioneAlterna) {
        // A click leaves the current cell alone; the advance below is for marking with the keys.
        segni_.Alterna(numero);
        DipingiSegni();
        return;
    }
    // With the maximum already marked, a new mark is refused and the current cell stays. A number
    // marked before passes, so the key still moves on.
    if (azione == AzioneSegna && !segni_.Segnato(numero) && segni_.Conteggio() >= SegniRidotto::Massimo) return;
    if (azione == AzioneSegna)
        segni_.Segna(numero);
    else
        segni_.Togli(numero);
    DipingiSegni();
    // On to the next number; after 50 comes 1.
    const int prossimo = numero % 50;
    caselle_->setCurrentCell(prossimo / 10, prossimo % 10);
}

bool Ridotti::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == caselle_->viewport() && evento->type() == QEvent::MouseButtonRelease)
        tastoMouse_ = static_cast<QMouseEvent*>(evento)->button();
    // A press puts the left button back, so an earlier right click does not block the next one;
    // the release then records the real button.
    if (oggetto == caselle_->viewport() && evento->type() == QEvent::MouseButtonPress)
        tastoMouse_ = Qt::LeftButton;
    if (oggetto == caselle_ && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        const QString t = k->text();
        // Without a current cell the keys act on number 1.
        const int r = std::max(0, caselle_->currentRow()), c = std::max(0, caselle_->currentColumn());
        // Return inserts the column marked, as the window's own key; with
        // Ctrl, Alt or Meta it inserts nothing.
        if (TastoInvio(k)) {
            ConfermaColonna();
            return true;
        }
        // Other keys are not consumed here and go on to the table.
        if (!TastoDiGioco(k)) return QWidget::eventFilter(oggetto, evento);
        // The signs are compared by their text, so the keypad and the main keys both count.
        if (k->key() == Qt::Key_Space || t == "+" || t == "S" || t == "s") {
            SegnaCasella(r, c, AzioneSegna);
            return true;
        }
        if (k->key() == Qt::Key_Backspace || t == "-" || t == "C" || t == "c") {
            SegnaCasella(r, c, AzioneTogli);
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

bool Ridotti::Chiudi() { return ChiudiFinestra(this); }

void Ridotti::closeEvent(QCloseEvent* e) {
    // "Chiudi" and the close box ask the save question here.
    if (!chiusuraConfermata_ && !ChiusuraConsentita()) {
        e->ignore();
        return;
    }
    chiusuraConfermata_ = true;
    // The parent here is the frame around the window, whose place is saved before the accepted
    // close destroys it.
    if (parentWidget()) SalvaPosizione(parentWidget(), p_.Impostazioni, SlotPosizione);
    e->accept();
}

namespace {
// Relies on the object name set in the constructor; if the two differed, a second window would
// open beside the first.
Ridotti* TrovaRidotti(FinestraPrincipale& f) { return f.Area() ? f.Area()->findChild<Ridotti*>("Ridotti") : nullptr; }
}  // namespace

void ApriRidotti(FinestraPrincipale& f) {
    // One window at a time: an open one is shown again with its design untouched.
    if (Ridotti* r = TrovaRidotti(f)) {
        f.MostraFiglia(r);
        return;
    }
    auto* r = new Ridotti(f.Stato(), f.Messaggi());
    f.MostraFiglia(r);
    if (QMdiSubWindow* cornice = CorniceFiglia(r)) {
        // The frame takes its natural size first, then the saved position is applied.
        cornice->adjustSize();
        PrendiPosizione(cornice, f.Stato().Impostazioni, SlotPosizione);
    }
    r->setFocus();
}

std::string ScegliRidottoPersonale(FinestraPrincipale& f) {
    GestRidottiP scelta(f.Stato(), f.Finestra());
    scelta.exec();
    // The dialog's return code is not used; the name alone tells whether something was chosen.
    return scelta.NomeSelezionato();
}
