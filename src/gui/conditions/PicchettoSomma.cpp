/*
 * Edits a condition of up to 50 rows, each a set of numbers measured by plain sum or by one of ten
 * weight tables, with five admitted ranges, five recovery ranges and their levels. Sets and
 * measures live as text in the rows grid until AggiornaTabellePicchetto copies them to
 * p_.Condizioni, while ranges and levels go to the tables at once. The current row passes from
 * grid to board in CaricaRigaSulQuadrante and back in ScriviRigaDaQuadrante. Edits report through
 * Modificato and VerificaRicalcolo. Moves made by code raise riempimento_, which keeps the grid's
 * handler from loading a half-updated row.
 */
#include "gui/conditions/PicchettoSomma.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "core/misure/Livellazione.h"
#include "core/conditions/Picchetto.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "gui/app/Disegni.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/conditions/EditorCellaGriglia.h"
#include "gui/conditions/PicchettoS.h"
#include "gui/app/QuadranteNumeri.h"
#include "gui/app/GestioneSalva.h"
#include "gui/system/GestioneUnione.h"
#include "gui/app/TastoPremuto.h"

namespace {

const QColor Azzurro(0, 255, 255);

EditorCondizioni::Impostazione Impostazioni() {
    EditorCondizioni::Impostazione i;
    i.CodiceFinestra = CalcoloPicchettoSomma;
    i.SlotPosizione = SlotPosizioneEditore("PicchettoSomma");
    // The rows are put back from a copy in memory; the weight tables, which
    // live in their own file, are not.
    i.FormaCopia = EditorCondizioni::Forma::C;
    i.AttivaGeneriVuoti = false;
    i.CercaRecuperiSenzaLivello = false;
    return i;
}

// Row 0 holds the headings, column 0 the line labels and column 3 the recovery caption; the rest
// can be edited.
bool CellaIntervallo(int r, int c) { return r >= 1 && r <= 5 && (c == 1 || c == 2 || c == 4 || c == 5); }

// The plane of IntervalliPicchetto that cell (r, c) of the ranges grid edits.
int Piano(int r, int c) {
    // Gives planes 0 to 19: admitted minimum 0..4, admitted maximum 5..9, recovery minimum 10..14,
    // recovery maximum 15..19. Cell (2, 4) has genere 2 and so plane 1 + 10 = 11. Test the cell
    // with CellaIntervallo first: row 0 could give -1, and any other column would count as a
    // recovery maximum.
    const int genere = c == 1 ? 0 : c == 2 ? 1 : c == 4 ? 2 : 3;
    return (r - 1) + 5 * genere;
}

int Conta(const RigaNumeri& r) {
    int c = 0;
    for (int n = 1; n <= 50; ++n) c += r[n] == 1;
    return c;
}

QTableWidgetItem* Cella(QTableWidget* g, int r, int c) {
    QTableWidgetItem* i = g->item(r, c);
    if (!i) {
        i = new QTableWidgetItem;
        i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        g->setItem(r, c, i);
    }
    return i;
}

void GrigliaSemplice(QTableWidget* g) {
    AspettoGriglia aspetto = AspettoFisso();
    aspetto.Cornice = QFrame::StyledPanel;
    PreparaGriglia(g, aspetto);
}

}  // namespace

// The grids are built before the window that lays them out, and the rows are filled before the
// options and the weight tables are read; the current row is loaded last because it needs them
// all.
PicchettoSomma::PicchettoSomma(FinestraPrincipale& f, QWidget* parent) : EditorCondizioni(f, Impostazioni(), parent) {
    setObjectName("PicchettoSomma");
    setWindowTitle("Somma + Somma Picchetto");
    const TabelleCondizioni& t = p_.Condizioni;
    copia_ = RighePicchettoDaTabelle(t, t.CondAttiva[CondSommaPicchetto]);

    CostruisciGriglie();
    CostruisciFinestra();

    attivazioneRichiesta_ = t.CondAttiva[CondSommaPicchetto] == 1;
    RiempiGrigliaRighe();
    checkCol_->setChecked(attivazioneRichiesta_);
    // A new condition starts in force.
    if (!attivazioneRichiesta_ && RigaPicchettoVuota(Testo(1, 1).toStdString())) {
        // Setting the box from code doesn't emit clicked, so the request must be set beside it.
        attivazioneRichiesta_ = true;
        checkCol_->setChecked(true);
    }
    quadrante_->setCurrentCell(0, 0);

    const int riga = std::clamp(t.NumRighePicchetto, 1, MaxRighePicchetto);
    riempimento_ = true;
    grande_->setCurrentCell(riga - 1, 1);
    riempimento_ = false;
    RendiVisibileRiga();

    opzione1_[0]->setChecked(true);
    // Row 1's table, since PicchettoRiga counts from 0. A value outside 1..10 starts the choice at
    // table 1.
    const int primo = t.PicchettoRiga[0];
    picchettoRigaCorrente_ = ultimoPicchettoScelto_ = primo >= 1 && primo <= 10 ? primo : 1;
    opzione2_[ultimoPicchettoScelto_]->setChecked(true);

    // The weight tables as the file holds them, over the ones in memory.
    const auto esito = PicchettiDalFile(p_.Condizioni, p_.Percorso(FilePicchetti));
    if (!esito.Errore.empty())
        AvvisoErrore(f_.Messaggi(), "Picchetto danneggiato:", "picchetto\\picchetto.txt: " + esito.Errore,
                     "Sono stati letti i valori che lo precedono.");
    CaricaRigaSulQuadrante();
    MostraSommaAmmessa();
}

PicchettoSomma::~PicchettoSomma() = default;

// ------------------------------------------------------------ layout

void PicchettoSomma::CostruisciGriglie() {
    // Rows grid: the condition's rows 1..50, with the headers as row 0.
    grande_ = new QTableWidget(MaxRighePicchetto, 3, this);
    grande_->setObjectName("MSFGrande");
    grande_->setHorizontalHeaderLabels({"N°", "Numeri", "N° Picc."});
    PreparaGriglia(grande_, {.IntestazioniRighe = false,
                             .Selezione = QAbstractItemView::ContiguousSelection,
                             .SelezioneDi = QAbstractItemView::SelectRows,
                             .BarraOrizzontale = false});
    grande_->setWordWrap(true);
    grande_->setTextElideMode(Qt::ElideNone);
    // A set of 50 numbers fits its three lines.
    QFont piccolo = grande_->font();
    piccolo.setPixelSize(10);
    const int larghezze[3] = {500, 4670, 800};
    int w = 0;
    for (int c = 0; c < 3; ++c) {
        grande_->setColumnWidth(c, DaTwip(larghezze[c]));
        w += DaTwip(larghezze[c]);
    }
    grande_->setFixedWidth(w + grande_->verticalScrollBar()->sizeHint().width() + 2 * grande_->frameWidth());
    // Rows of the condition count from 1 and those of the widget from 0, hence the r - 1 here and
    // in the other methods.
    for (int r = 1; r <= MaxRighePicchetto; ++r) {
        grande_->setRowHeight(r - 1, DaTwip(AltezzaRigaPicchetto(0)));
        Cella(grande_, r - 1, 0)->setTextAlignment(Qt::AlignCenter);
        Cella(grande_, r - 1, 1)->setFont(piccolo);
        Cella(grande_, r - 1, 2)->setTextAlignment(Qt::AlignCenter);
    }
    grande_->installEventFilter(this);
    connect(grande_, &QTableWidget::currentCellChanged, this, [this](int r, int c, int pr, int pc) {
        // The old highlight goes even while riempimento_ is up; the new one isn't painted then,
        // which is why RiempiGrigliaRighe and ScriviRigaDaQuadrante paint it themselves.
        if (pr >= 0 && pc >= 0) Cella(grande_, pr, pc)->setBackground(QBrush());
        if (riempimento_) return;
        if (r >= 0 && c >= 0) Cella(grande_, r, c)->setBackground(Azzurro);
        CaricaRigaSulQuadrante();
        MostraSommaAmmessa();
        VerificaRicalcolo();
    });

    // Ranges grid: five lines of an admitted and a recovery range.
    punti_ = new QTableWidget(6, 6, this);
    punti_->setObjectName("MSFPunti");
    GrigliaSemplice(punti_);
    int wp = 0;
    for (int c = 0; c < 6; ++c) {
        punti_->setColumnWidth(c, DaTwip(c == 0 ? 800 : 1000));
        wp += punti_->columnWidth(c);
    }
    for (int r = 0; r < 6; ++r) {
        punti_->setRowHeight(r, DaTwip(510));
        for (int c = 0; c < 6; ++c) Cella(punti_, r, c)->setTextAlignment(Qt::AlignCenter);
    }
    punti_->setFixedSize(wp + 2 * punti_->frameWidth(), 6 * DaTwip(510) + 2 * punti_->frameWidth());
    for (int c : {1, 4}) punti_->item(0, c)->setText("Min.");
    for (int c : {2, 5}) punti_->item(0, c)->setText("Max.");
    for (int c : {1, 2}) punti_->item(0, c)->setBackground(QColor(0, 255, 255));
    for (int c : {4, 5}) punti_->item(0, c)->setBackground(QColor(255, 0, 0));
    for (int r = 1; r <= 5; ++r) {
        punti_->item(r, 0)->setText(QString("%1)   OR").arg(r));
        punti_->item(r, 3)->setText("Recupero");
    }
    punti_->setCurrentCell(1, 1);
    punti_->installEventFilter(this);
    editor_ = new EditorCellaGriglia(punti_, "Text1", CellaIntervallo);
    editor_->ApriAlClic = [this] { return !Pannello()->isVisible(); };
    // Refuses text that can't be converted, a missing current row and cells outside the ranges by
    // returning false. An accepted value goes straight into the current row's plane in the tables,
    // without passing through AggiornaTabellePicchetto.
    editor_->Salva = [this](int r, int c, const std::string& testo) {
        const auto v = CentesimiDaTesto(testo);
        if (!v || rigaCorrente_ < 1 || rigaCorrente_ > MaxRighePicchetto || !CellaIntervallo(r, c)) return false;
        IntervalloPicchettoScritto(p_.Condizioni, rigaCorrente_, Piano(r, c), *v);
        Modificato();
        return true;
    };
    editor_->FuocoPerso = [this] {
        Modificato();
        VerificaRicalcolo();
    };

    // Number board: 1..50 in five rows of ten.
    quadrante_ = new QuadranteNumeri(this, 420, 400);
    quadrante_->ImpostaPronostico(p_.Sistema.StatoNumeri);
    // Bit n of the mask stands for number n and bit 0 is unused: a mask of 10, bits 1 and 3, is
    // the set 1, 3.
    connect(quadrante_, &QuadranteNumeri::Cambiato, this, [this] {
        const uint64_t numeri = quadrante_->Numeri();
        for (int n = 1; n <= 50; ++n) numeriRigaCorrente_[n] = (numeri >> n) & 1;
        Modificato();
        if (Conta(numeriRigaCorrente_) > 0) ScriviMisura(grande_->currentRow() + 1);
        texstat_->setText(QString(" %1").arg(Conta(numeriRigaCorrente_)));
        ScriviRigaDaQuadrante();
    });
    // A click may delete the row it has emptied; the key path has no deletion, so a set can be
    // cleared by key and its row stays.
    connect(quadrante_, &QuadranteNumeri::Gesto, this, [this](bool clic) {
        if (clic) ClicQuadrante();
        else Tasto();
    });

    // The chosen weight table.
    picchetto90_ = new QTableWidget(10, 10, this);
    picchetto90_->setObjectName("Picchetto90");
    PreparaGrigliaPicchetto(picchetto90_, 450, 720);
}

void PicchettoSomma::CostruisciFinestra() {
    frame1_ = new QGroupBox("Somma Ammessa:", this);
    frame1_->setObjectName("Frame1");
    auto* frame3 = new QFrame(frame1_);
    frame3->setObjectName("Frame3");
    auto* l3 = new QHBoxLayout(frame3);
    l3->setContentsMargins(4, 0, 4, 0);
    const char* misure[2] = {"Picchetto", "Somma"};
    for (int i = 0; i < 2; ++i) {
        // setChecked emits neither pressed nor clicked, so CaricaRigaSulQuadrante can set these
        // options without running a choice.
        opzione1_[i] = new QRadioButton(misure[i], frame3);
        opzione1_[i]->setObjectName(QString("Option1_%1").arg(i));
        l3->addWidget(opzione1_[i]);
        // A press runs the choice at once, before the click.
        connect(opzione1_[i], &QRadioButton::pressed, this, [this, i] { SceltaSomma(i == 1); });
    }
    l3->addStretch();
    frame2_ = new QGroupBox("Picchetto N°:", frame1_);
    frame2_->setObjectName("Frame2");
    auto* l2 = new QVBoxLayout(frame2_);
    l2->setContentsMargins(6, 2, 6, 4);
    l2->setSpacing(2);
    auto* riga2 = new QHBoxLayout;
    riga2->setSpacing(2);
    for (int k = 1; k <= 10; ++k) {
        opzione2_[k] = new QRadioButton(QString::number(k), frame2_);
        opzione2_[k]->setObjectName(QString("Option2_%1").arg(k));
        riga2->addWidget(opzione2_[k]);
        connect(opzione2_[k], &QRadioButton::clicked, this, [this, k] { SceltaPicchetto(k); });
    }
    l2->addLayout(riga2);
    l2->addWidget(picchetto90_);
    auto* l1 = new QVBoxLayout(frame1_);
    l1->setContentsMargins(6, 4, 6, 4);
    l1->setSpacing(2);
    l1->addWidget(frame3);
    l1->addWidget(frame2_);
    l1->addStretch();

    // The lower block: board, ranges, levels, buttons, activation, recount.
    framCol_ = new QWidget(this);
    framCol_->setObjectName("FramCol");
    texstat_ = new QLabel("0", framCol_);
    texstat_->setObjectName("texstat");
    texstat_->setMinimumWidth(DaTwip(500));
    texstat_->setFrameShape(QFrame::Panel);
    texstat_->setFrameShadow(QFrame::Sunken);
    texstat_->setAlignment(Qt::AlignCenter);
    auto pulsante = [this](const char* nome, const QString& segno, const QColor& colore, const QString& suggerimento) {
        auto* b = new QPushButton(framCol_);
        b->setObjectName(nome);
        b->setIcon(IconaPulsante(segno, colore));
        b->setIconSize(QSize(22, 22));
        b->setToolTip(suggerimento);
        b->setAutoDefault(false);
        b->setFixedSize(DaTwip(600), DaTwip(500));
        return b;
    };
    auto* elimina = pulsante("Cancella_0", "X", QColor(200, 40, 40), " Elimina la colonnina evidenziata ");
    auto* importa = pulsante("Cancella_6", "↓", QColor(40, 90, 200), " Importa colonne ");
    auto* salva = pulsante("Cancella_7", "↑", QColor(40, 150, 60), "Salva le colonne del quadro ");
    auto* modifica = new QPushButton("Modifica Picchetti", framCol_);
    modifica->setObjectName("Cancella_2");
    modifica->setAutoDefault(false);
    // The framework's "Annulla" is this window's Cancella(5).
    if (auto* annulla = PulsantiChiusura()->findChild<QPushButton*>("Cancella_0")) annulla->setObjectName("Cancella_5");

    auto* livelli = new QVBoxLayout;
    livelli->setSpacing(0);
    // Skips the height of the ranges grid's heading row; with lists as high as its rows, 510
    // twips, list k stands beside range k. The heights must change together.
    livelli->addSpacing(DaTwip(510));
    for (int k = 1; k <= 5; ++k) {
        auto* c = new QComboBox(framCol_);
        c->setObjectName(QString("CombRec_%1").arg(k));
        // Entry l is level l, starting with 0, so the index of a choice can be stored as the
        // level.
        for (int l = 0; l <= NumLivelli; ++l) c->addItem(QString::fromStdString(VoceComboLivello(l)));
        c->setFixedHeight(DaTwip(510));
        c->installEventFilter(this);
        // activated fires for the user's choices and not for setCurrentIndex. The level is stored
        // for the current row and list k, with no recount requested here.
        connect(c, &QComboBox::activated, this, [this, k](int indice) {
            if (ignoraLivelli_ || indice < 0 || rigaCorrente_ < 1) return;
            LivelloPicchettoScelto(p_.Condizioni, rigaCorrente_, k, static_cast<uint8_t>(indice));
            Modificato();
        });
        combRec_[k] = c;
        livelli->addWidget(c);
    }
    livelli->addStretch();

    checkCol_ = new QCheckBox("Attivazione", framCol_);
    checkCol_->setObjectName("CheckCol");
    // Records the wish alone; InputValidoRicalcolo and NormalizzaEditore bring it to the tables.
    connect(checkCol_, &QCheckBox::clicked, this, [this](bool spuntata) {
        attivazioneRichiesta_ = spuntata;
        Modificato();
        VerificaRicalcolo();
    });

    auto* comandi = new QHBoxLayout;
    comandi->addWidget(texstat_);
    comandi->addWidget(elimina);
    comandi->addWidget(importa);
    comandi->addWidget(salva);
    comandi->addWidget(modifica);
    comandi->addStretch();
    auto* lc = new QGridLayout(framCol_);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->addWidget(quadrante_, 0, 0, Qt::AlignTop);
    lc->addLayout(comandi, 1, 0);
    lc->addWidget(punti_, 0, 1, Qt::AlignTop);
    lc->addLayout(livelli, 0, 2);
    auto* stato = new QHBoxLayout;
    stato->addWidget(checkCol_);
    stato->addWidget(Pannello(), 1);
    lc->addLayout(stato, 1, 1, 1, 2);
    lc->addWidget(PulsantiChiusura(), 2, 1, 1, 2);

    auto* alto = new QHBoxLayout;
    alto->addWidget(grande_);
    alto->addWidget(frame1_, 1);
    auto* l = new QVBoxLayout(this);
    l->addLayout(alto, 1);
    l->addWidget(framCol_);

    connect(elimina, &QPushButton::clicked, this, [this] { DopoEliminazione(EliminaRighe()); });
    connect(importa, &QPushButton::clicked, this, &PicchettoSomma::ImportaRighe);
    connect(salva, &QPushButton::clicked, this, &PicchettoSomma::SalvaRighe);
    connect(modifica, &QPushButton::clicked, this, &PicchettoSomma::ModificaPicchetti);

    // The window only grows downwards, the rows grid with it.
    setFixedWidth(DaTwip(14370));
    const int altezza = std::max(DaTwip(9360), l->minimumSize().height());
    setMinimumHeight(altezza);
    resize(DaTwip(14370), altezza);
}

void PicchettoSomma::showEvent(QShowEvent* e) {
    EditorCondizioni::showEvent(e);
    // The constructor's calls had no effect, as the grid wasn't visible yet, so the current row is
    // scrolled to here.
    RendiVisibileRiga();
}

// ------------------------------------------------------------ grid texts

QString PicchettoSomma::Testo(int riga, int colonna) const {
    // Rows count from 1; any other row reads as empty, which covers the 0 that currentRow() + 1
    // gives when no cell is current.
    if (riga < 1 || riga > MaxRighePicchetto) return {};
    const QTableWidgetItem* i = grande_->item(riga - 1, colonna);
    return i ? i->text() : QString();
}

void PicchettoSomma::ImpostaTesto(int riga, int colonna, const QString& testo) {
    if (riga < 1 || riga > MaxRighePicchetto) return;
    Cella(grande_, riga - 1, colonna)->setText(testo);
}

// The grid's texts are the working copy of sets and measures; the tables catch up when this
// snapshot goes to AggiornaTabellePicchetto.
GrigliaRighePicchetto PicchettoSomma::Griglia() const {
    GrigliaRighePicchetto g;
    for (int r = 1; r <= MaxRighePicchetto; ++r) {
        g.Numeri[r] = Testo(r, 1).toStdString();
        g.Misura[r] = Testo(r, 2).toStdString();
    }
    return g;
}

// Writes rows 1 to n and doesn't clear those below, so it suits a new grid or one whose rows have
// grown in number, as after an import.
void PicchettoSomma::RiempiGrigliaRighe() {
    riempimento_ = true;
    const TabelleCondizioni& t = p_.Condizioni;
    for (int r = 1; r <= MaxRighePicchetto; ++r) ImpostaTesto(r, 0, QString(" %1").arg(r));
    const int n = std::clamp(t.NumRighePicchetto, 0, MaxRighePicchetto);
    for (int r = 1; r <= n; ++r) {
        ImpostaTesto(r, 1, QString::fromStdString(TestoRigaPicchetto(t.NumeriRighePicchetto[r])));
        grande_->setRowHeight(r - 1, DaTwip(AltezzaRigaPicchetto(Conta(t.NumeriRighePicchetto[r]))));
        // Sets are indexed from 1 and measures from 0: row 3 uses NumeriRighePicchetto[3] and
        // PicchettoRiga[2].
        ImpostaTesto(r, 2, QString::fromStdString(TestoMisuraPicchetto(t.PicchettoRiga[r - 1])));
    }
    // With no rows the first grid row still becomes current, while rigaCorrente_ and
    // righeMostrate_ are 0.
    grande_->setCurrentCell(std::max(n, 1) - 1, 1);
    Cella(grande_, std::max(n, 1) - 1, 1)->setBackground(Azzurro);
    RendiVisibileRiga();
    rigaCorrente_ = righeMostrate_ = n;
    riempimento_ = false;
}

// ------------------------------------------------------------ the current row

void PicchettoSomma::CaricaRigaSulQuadrante() {
    // Qt reports -1 when no cell is current; row 1 is then taken with the flag up, so the handler
    // doesn't call back into this method.
    if (grande_->currentRow() < 0) {
        riempimento_ = true;
        grande_->setCurrentCell(0, 1);
        riempimento_ = false;
    }
    rigaCorrente_ = grande_->currentRow() + 1;
    numeriRigaCorrente_ = LeggiTestoRigaPicchetto(Testo(rigaCorrente_, 1).toStdString());
    ColoraQuadrante();
    MostraIntervalliRiga();
    texstat_->setText(QString(" %1").arg(Conta(numeriRigaCorrente_)));
    const QString misura = Testo(rigaCorrente_, 2);
    // Must match the literal ScriviMisura and SceltaSomma write. 0 in picchettoRigaCorrente_
    // stands for the plain sum, and ultimoPicchettoScelto_ keeps the last table for a later
    // return.
    if (misura == "Somma") {
        frame2_->hide();
        if (!opzione1_[1]->isChecked()) {
            opzione1_[1]->setChecked(true);
            picchettoRigaCorrente_ = 0;
        }
        picchettoRigaCorrente_ = 0;
        MostraSommaAmmessa();
        return;
    }
    const int v = PicchettoDaTesto(misura.toStdString());
    // A row without a measure yet leaves the options as they are, so a new row takes over the
    // choice of the row visited before.
    if (v < 1) return;
    frame2_->show();
    opzione1_[0]->setChecked(true);
    ultimoPicchettoScelto_ = v;
    opzione2_[v]->setChecked(true);
    picchettoRigaCorrente_ = v;
    MostraSommaAmmessa();
}

void PicchettoSomma::MostraIntervalliRiga() {
    if (rigaCorrente_ < 1 || rigaCorrente_ > MaxRighePicchetto) return;
    const auto& i = p_.Condizioni.IntervalliPicchetto[rigaCorrente_];
    for (int k = 1; k <= 5; ++k)
        for (int c : {1, 2, 4, 5}) punti_->item(k, c)->setText(QString::fromStdString(TestoCentesimi(i[Piano(k, c)])));
    ignoraLivelli_ = true;
    // The remainder keeps the index in 0..40: 40 stays 40 and 41 would become 0.
    for (int k = 1; k <= 5; ++k) combRec_[k]->setCurrentIndex(p_.Condizioni.LivelliPicchetto[rigaCorrente_][k] % 41);
    ignoraLivelli_ = false;
}

void PicchettoSomma::ColoraQuadrante() {
    uint64_t numeri = 0;
    for (int n = 1; n <= 50; ++n)
        if (numeriRigaCorrente_[n] == 1) numeri |= uint64_t{1} << n;
    quadrante_->ImpostaNumeri(numeri);
}

void PicchettoSomma::ScriviMisura(int riga) {
    if (Conta(numeriRigaCorrente_) == 0) return;
    ImpostaTesto(riga, 2,
                 opzione1_[0]->isChecked() ? QString(" %1").arg(ultimoPicchettoScelto_) : QString("Somma"));
}

// Copies the board's set to its row and may move it up. It also runs before other commands, so
// that what the board shows is in the grid when they read it.
void PicchettoSomma::ScriviRigaDaQuadrante() {
    riempimento_ = true;
    const std::string testo = TestoRigaPicchetto(numeriRigaCorrente_);
    if (righeMostrate_ == 0) righeMostrate_ = 1;
    // A set never lands below the first free row: the rows in use stay contiguous.
    if (righeMostrate_ < rigaCorrente_ && righeMostrate_ < MaxRighePicchetto) {
        // With 3 rows in use and row 7 current, the set goes to row 4, or to row 3 if that one is
        // empty. The count can include an empty last row, because it grows below whatever the set
        // holds.
        rigaCorrente_ = Testo(righeMostrate_, 1).isEmpty() ? righeMostrate_ : righeMostrate_ + 1;
        ScriviMisura(rigaCorrente_);
    }
    if (rigaCorrente_ >= 1) {
        grande_->setRowHeight(rigaCorrente_ - 1, DaTwip(AltezzaRigaPicchetto(Conta(numeriRigaCorrente_))));
        ImpostaTesto(rigaCorrente_, 1, QString::fromStdString(testo));
    }
    if (righeMostrate_ < rigaCorrente_) righeMostrate_ = rigaCorrente_;
    if (rigaCorrente_ > 0) {
        grande_->setCurrentCell(rigaCorrente_ - 1, 1);
        MostraIntervalliRiga();
    }
    riempimento_ = false;
    if (grande_->currentRow() >= 0) Cella(grande_, grande_->currentRow(), 1)->setBackground(Azzurro);
    MostraSommaAmmessa();
}

void PicchettoSomma::RendiVisibileRiga() {
    // Before the window shows, the grid has no height to scroll by.
    if (!grande_->isVisible()) return;
    if (QTableWidgetItem* i = grande_->item(std::max(grande_->currentRow(), 0), 1)) grande_->scrollToItem(i);
}

void PicchettoSomma::SelezionaRiga(int riga) {
    riempimento_ = true;
    grande_->setCurrentCell(std::clamp(riga, 1, MaxRighePicchetto) - 1, 1);
    riempimento_ = false;
    CaricaRigaSulQuadrante();
    RendiVisibileRiga();
}

void PicchettoSomma::MostraSommaAmmessa() {
    const auto& valori = p_.Condizioni.ValoriPicchetti;
    if (picchettoRigaCorrente_ >= 1 && picchettoRigaCorrente_ <= 10) ScriviPicchetto(picchetto90_, valori[picchettoRigaCorrente_]);
    frame1_->setTitle(QString::fromStdString(TestoSommaAmmessa(numeriRigaCorrente_, picchettoRigaCorrente_, valori)));
}

// ------------------------------------------------------------ options

void PicchettoSomma::SceltaSomma(bool somma) {
    if (ignoraOpzioni_) return;
    // The set is written first since this can change the current row; the measure must go to the
    // row it ended in, so riga is read afterwards.
    ScriviRigaDaQuadrante();
    const int riga = grande_->currentRow() + 1;
    if (somma) {
        picchettoRigaCorrente_ = 0;
        MostraSommaAmmessa();
        ImpostaTesto(riga, 2, "Somma");
        frame2_->hide();
    } else {
        // Returning to the tables takes the one still checked in the list, or table 1 if none is.
        int k = 1;
        for (int i = 1; i <= 10; ++i)
            if (opzione2_[i]->isChecked()) k = i;
        picchettoRigaCorrente_ = ultimoPicchettoScelto_ = k;
        MostraSommaAmmessa();
        ImpostaTesto(riga, 2, QString(" %1").arg(k));
        frame2_->show();
    }
    Modificato();
    VerificaRicalcolo();
}

void PicchettoSomma::SceltaPicchetto(int k) {
    if (ignoraOpzioni_) return;
    ScriviRigaDaQuadrante();
    picchettoRigaCorrente_ = ultimoPicchettoScelto_ = k;
    MostraSommaAmmessa();
    ImpostaTesto(grande_->currentRow() + 1, 2, QString(" %1").arg(k));
    Modificato();
    VerificaRicalcolo();
}

// ------------------------------------------------------------ the board

void PicchettoSomma::Tasto() {
    RendiVisibileRiga();
    ScriviRigaDaQuadrante();
    VerificaRicalcolo();
}

void PicchettoSomma::ClicQuadrante() {
    ScriviMisura(grande_->currentRow() + 1);
    RendiVisibileRiga();
    ScriviRigaDaQuadrante();
    // A row whose last number went is deleted at once, without a question.
    ignoraOpzioni_ = true;
    // ignoraOpzioni_ is up meanwhile, so the option handlers would return at once. The row deleted
    // is the current one after a possible move by ScriviRigaDaQuadrante.
    if (Testo(grande_->currentRow() + 1, 1).trimmed().isEmpty()) EliminaRighe(true);
    ignoraOpzioni_ = false;
    // rigaCorrente_ is read after the deletion, which may have loaded another row; a row without
    // ranges starts no recount.
    if (rigaCorrente_ >= 1 && RigaHaIntervalli(p_.Condizioni, rigaCorrente_)) VerificaRicalcolo();
}

bool PicchettoSomma::eventFilter(QObject* oggetto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (!quadrante_ || !combRec_[5]) return EditorCondizioni::eventFilter(oggetto, evento);  // still being built
    // Deletion waits for the key's release and for RilascioDelTastoPremuto to accept it; returning
    // true keeps the event from the base class.
    if (oggetto == grande_ && tipo == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete && RilascioDelTastoPremuto(static_cast<QKeyEvent*>(evento))) {
        DopoEliminazione(EliminaRighe());
        return true;
    }
    // Ranges and levels are stored under rigaCorrente_, so the set is settled in its final row
    // before one of them can be edited.
    if (tipo == QEvent::FocusIn && (oggetto == punti_ || std::find(combRec_.begin(), combRec_.end(), oggetto) != combRec_.end())) {
        RendiVisibileRiga();
        ScriviRigaDaQuadrante();
    }
    return EditorCondizioni::eventFilter(oggetto, evento);
}

// ------------------------------------------------------------ deletion

bool PicchettoSomma::EliminaRighe(bool senzaDomanda) {
    // Starts from the current row and widens to the selected block around it: current row 5 in a
    // selection of 3 to 7 gives 3 and 7. A selected block that doesn't contain the row is left
    // out.
    int alto = grande_->currentRow() + 1, basso = alto;
    for (const QTableWidgetSelectionRange& s : grande_->selectedRanges())
        if (s.topRow() + 1 <= alto && alto <= s.bottomRow() + 1) {
            alto = std::min(alto, s.topRow() + 1);
            basso = std::max(basso, s.bottomRow() + 1);
        }
    if (alto < 1) return false;
    if (!senzaDomanda && !ignoraOpzioni_ && f_.Messaggi().Avviso(MessaggioEliminaRighe(alto, basso)) != RispostaSi)
        return false;
    riempimento_ = true;
    // contate is how much righeMostrate_ drops: 6 rows in use minus filled rows 3 and 4 leaves 4.
    // An empty row counts too when it is deleted alone within the rows in use. primaTolta ends as
    // the topmost row removed.
    int contate = 0, primaTolta = basso + 1;
    // From the bottom up, because a removal shifts the rows below it and would spoil their
    // numbers.
    for (int i = basso; i >= alto; --i) {
        // The last data row stays: deleting all 50 removes rows 50..2.
        if (grande_->rowCount() < 2) break;
        if (!Testo(i, 1).trimmed().isEmpty() || (alto == basso && i <= righeMostrate_)) ++contate;
        grande_->removeRow(i - 1);
        primaTolta = i;
    }
    // The grid is brought back to 50 rows with fresh ones at the end; the font comes from the
    // first row, which the loop above leaves in place.
    while (grande_->rowCount() < MaxRighePicchetto) {
        const int r = grande_->rowCount();
        grande_->insertRow(r);
        grande_->setRowHeight(r, DaTwip(AltezzaRigaPicchetto(0)));
        Cella(grande_, r, 0)->setTextAlignment(Qt::AlignCenter);
        Cella(grande_, r, 1)->setFont(grande_->item(0, 1)->font());
        Cella(grande_, r, 2)->setTextAlignment(Qt::AlignCenter);
    }
    righeMostrate_ = std::max(0, righeMostrate_ - contate);
    // The tables lose the same rows, so ranges and levels stay beside their sets; with no row
    // removed the call is skipped.
    if (primaTolta <= basso) EliminaRighePicchettoTabelle(p_.Condizioni, primaTolta, basso);
    for (int r = 1; r <= MaxRighePicchetto; ++r) ImpostaTesto(r, 0, QString(" %1").arg(r));
    grande_->clearSelection();
    // The top of the deleted block now holds the row that followed it, and that one becomes
    // current and is loaded.
    grande_->setCurrentCell(std::clamp(alto, 1, MaxRighePicchetto) - 1, 1);
    riempimento_ = false;
    CaricaRigaSulQuadrante();
    Cella(grande_, grande_->currentRow(), 1)->setBackground(Azzurro);
    riempimento_ = true;
    grande_->setCurrentCell(std::max(rigaCorrente_, 1) - 1, 1);
    riempimento_ = false;
    return true;
}

void PicchettoSomma::DopoEliminazione(bool eseguita) {
    if (!eseguita) return;
    Modificato();
    VerificaRicalcolo();
}

// ------------------------------------------------------------ tables, recount, closing

bool PicchettoSomma::ControllaIntervalli() {
    // The result is the number of an offending row, if there is one; it is selected first so that
    // the message comes with that row on show.
    if (const auto r = ControllaIntervalliPicchetto(p_.Condizioni)) {
        SelezionaRiga(*r);
        f_.Messaggi().MostraCasella(CasellaErroreIntervalli());
        return false;
    }
    return true;
}

bool PicchettoSomma::InputValidoRicalcolo() {
    // The checks read the tables, so the grid's texts must be copied there first.
    AggiornaTabellePicchetto(p_.Condizioni, Griglia());
    if (!ControllaIntervalli()) return false;
    // Without rows there is nothing to recount, and the activation stays as it was.
    if (p_.Condizioni.NumRighePicchetto == 0) return false;
    AttivazioneScelta(p_.Condizioni, CondSommaPicchetto, attivazioneRichiesta_);
    return true;
}

bool PicchettoSomma::InputValido() {
    // The cell editor is hidden before the tables are brought up to date. Then come the range
    // check and the column check, whose callbacks select a row and put the focus on one of its
    // level lists.
    editor_->Nascondi();
    AggiornaTabellePicchetto(p_.Condizioni, Griglia());
    if (!ControllaIntervalli()) return false;
    return VerificaColonnePicchetto(
        p_.Condizioni, Griglia(), f_.Messaggi(), [this](int r) { SelezionaRiga(r); },
        [this](int, int k) { combRec_[k]->setFocus(Qt::OtherFocusReason); });
}

void PicchettoSomma::NormalizzaEditore(TabelleCondizioni& t) {
    // In force only as asked, and only with a first row that holds a range.
    AttivazioneScelta(t, CondSommaPicchetto,
                      attivazioneRichiesta_ && t.NumRighePicchetto > 0 && RigaHaIntervalli(t, 1));
}

// copia_ may have been renumbered by ModificaPicchetti, so restored rows still name the right
// weight tables.
void PicchettoSomma::RipristinaCopiaFile() { RipristinaRighePicchetto(p_.Condizioni, copia_); }

// ------------------------------------------------------------ commands

void PicchettoSomma::ModificaPicchetti() {
    ScriviRigaDaQuadrante();
    PicchettoS finestra(p_, f_.Messaggi(), this);
    finestra.exec();
    // There is a renumbering only if the dialog compacted its tables; (*mappa)[v] is the new place
    // of former table v. If it is 2 for 3, rows measured with table 3 now show 2.
    if (const auto& mappa = finestra.Rinumerazione()) {
        // The rows follow their tables to the places the compaction gave them.
        for (int r = 1; r <= MaxRighePicchetto; ++r) {
            const int v = PicchettoDaTesto(Testo(r, 2).toStdString());
            if (v >= 1) ImpostaTesto(r, 2, QString::fromStdString(TestoMisuraPicchetto((*mappa)[v])));
        }
        // The undo copy follows too, because the weight tables are not undone with the rows and
        // old numbers would point at other tables.
        for (RigaPicchettoFile& r : copia_.Righe)
            if (r.Picchetto >= 1 && r.Picchetto <= 10) r.Picchetto = (*mappa)[r.Picchetto];
        ultimoPicchettoScelto_ = (*mappa)[ultimoPicchettoScelto_];
        if (picchettoRigaCorrente_ >= 1) picchettoRigaCorrente_ = ultimoPicchettoScelto_;
        opzione2_[ultimoPicchettoScelto_]->setChecked(true);
    }
    LeggiPicchetti(p_.Percorso(FilePicchetti), p_.Condizioni.ValoriPicchetti);
    MostraSommaAmmessa();
    Modificato();
    VerificaRicalcolo();
}

void PicchettoSomma::ImportaRighe() {
    ScriviRigaDaQuadrante();
    const std::string scelto = GestioneUnione::Scegli(p_, f_.Messaggi(), ModoPicchettoPiu, this);
    // The chooser's own mode name or an empty string means that no file was picked.
    if (scelto == ModoPicchettoPiu || scelto.empty()) return;
    nomeSelezionato_ = scelto;
    // Rows entered since the last update are still only in the grid; without this the refill below
    // would lose them.
    AggiornaTabellePicchetto(p_.Condizioni, Griglia());
    InsiemeRighePicchetto s;
    try {
        s = LeggiRighePicchetto(TrovaSenzaMaiuscole(p_.Percorso("picchetto"), scelto + ".txt"));
    } catch (const ErroreLettura& e) {
        AvvisoErrore(f_.Messaggi(), "Colonne non importate:", "Il file " + scelto + ".txt non è valido:",
                     "riga " + std::to_string(e.Riga) + ", " + e.Motivo);
        return;
    }
    // 45 rows and 6 from the file would make 51, one over the limit, so the import is refused and
    // the grid isn't refilled.
    if (!AccodaRighePicchetto(p_.Condizioni, s)) {
        AvvisoSemplice(f_.Messaggi(), "Colonne non importate:",
                       "Con le " + std::to_string(s.Righe.size()) + " colonne del file si supererebbe",
                       "il massimo di 50 colonne filtro.");
        return;
    }
    RiempiGrigliaRighe();
    CaricaRigaSulQuadrante();
    Modificato();
    VerificaRicalcolo();
}

void PicchettoSomma::SalvaRighe() {
    ScriviRigaDaQuadrante();
    Domande& d = f_.Messaggi();
    // Rows in use are contiguous, so an empty first row means there is nothing to save.
    if (Testo(1, 1).isEmpty()) {
        d.MostraCasella({IconaCasella::Nessuna, PulsantiCasella::Ok, "Colonne filtro mancante:",
                         "Non ci sono colonne filtro\ninserite nel quadro da salvare!\n"});
        return;
    }
    // A service set on the main window takes the place of the name dialog; an empty name from
    // either ends the save.
    const std::string nome = f_.Servizi.GestioneSalva ? f_.Servizi.GestioneSalva(nomeSelezionato_)
                                                      : GestioneSalva::Chiedi(p_, nomeSelezionato_, this);
    if (nome.empty()) return;
    // Row files share a folder with the weight tables' picchetto.txt, which a free choice of name
    // could overwrite.
    if (NomeRighePicchettoRiservato(nome)) {
        AvvisoSemplice(d, "Nome non valido:", "Il nome \"" + nome + "\" è riservato ai file del programma:",
                       "scegliere un altro nome.");
        return;
    }
    const auto file = TrovaSenzaMaiuscole(p_.Percorso("picchetto"), nome + ".txt");
    // With an error_code exists doesn't throw; if the lookup fails it returns false and no
    // question is asked.
    std::error_code e;
    if (std::filesystem::exists(file, e) &&
        d.MostraCasella(CasellaSostituzione(nome + ".txt")) != RispostaSi)
        return;
    if (!VerificaColonnePicchetto(p_.Condizioni, Griglia(), d, [this](int r) { SelezionaRiga(r); },
                                  [this](int, int k) { combRec_[k]->setFocus(Qt::OtherFocusReason); }))
        return;
    try {
        ScriviFileAtomico(file, TestoRighePicchetto(RighePicchettoDaTabelle(
                                    p_.Condizioni, p_.Condizioni.CondAttiva[CondSommaPicchetto])));
        // Reached only after a successful write, so a failed save keeps the earlier name as the
        // next suggestion.
        nomeSelezionato_ = nome;
    } catch (const ErroreScrittura& x) {
        AvvisoErrore(d, "Colonne non salvate:", "Il file " + nome + ".txt non è stato scritto:", x.what());
    }
}
