/*
 * Edits one lettered frame of filter columns at a time: its columns, its AND/OR logic, its
 * activation and its two min/max windows, plus the counts of OR frames to be guessed. The columns
 * live in elenco_, filled from the program's condition tables by MostraQuadro and written back by
 * PrimaDelPasso, while limits, activation and OR counts go into those tables at once. Convalida
 * must pass before another frame replaces the list, since elenco_ holds only the frame in quadro_.
 * Rows and frames are numbered from 1, their grid cells from 0, so index shifts by one recur
 * throughout.
 */
#include "gui/conditions/ColAndOr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/program/Programma.h"
#include "core/program/ProcedureCondizioni.h"
#include "core/program/ProcedureProgramma.h"
#include "core/app/TestoFile.h"
#include "core/conditions/ImportaColonneFiltro.h"
#include "core/conditions/ProtocolloEditor.h"
#include "core/conditions/QuadriAndOr.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "core/system/FileQuadri.h"
#include "core/system/GruppiCabala.h"
#include "core/system/Pronostico.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/conditions/ColFilUscite.h"
#include "gui/conditions/ColonneFiltro.h"
#include "gui/conditions/ColonneFiltroMatr.h"
#include "gui/conditions/GestioneColFiltro.h"
#include "gui/conditions/PannelliColonna.h"
#include "gui/conditions/PannelloStatiFiltro.h"
#include "gui/app/QuadranteNumeri.h"
#include "gui/app/RegistroEditori.h"
#include "gui/conditions/StrumentiIntervallo.h"
#include "gui/app/GestioneSalva.h"
#include "gui/system/ImportaDaTesto.h"
#include "gui/app/PannelloFrequenze.h"
#include "gui/app/TastoPremuto.h"

namespace {

const QColor Ciano(0, 255, 255), RossoChiaro(255, 0, 0), Grigio(159, 159, 159), Bianco(255, 255, 255),
    Giallo(255, 255, 0);

constexpr int LarghezzaFinestra = 11290, AltezzaMinima = 8685;
// The row numbers column takes " 1000", the last of the list; the window
// grows by as much.
constexpr int LarghezzeGrande[3] = {600, 4400, 900};

// Built once, at the first call, and shared by later windows. IndiceAnnulla = 4 has to agree with
// the slot that CostruisciFinestra gives the closing button that is not "OK", and PulsanteSistema
// = 5 with the index of "Sistema".
const DescrizioneElenco& DescrizioneQuadri() {
    static const DescrizioneElenco d{.CodiceFinestra = CalcoloColAndOr, .SlotPosizione = 11, .IndiceAnnulla = 4,
                                     .Righe = MaxColonneQuadro, .Estensione = ".car", .SalvaFile = SalvaFileCar,
                                     .AccodaFile = AccodaFileCar, .AccodaTesto = AccodaTestoQuadro, .ElencoVuoto = MessaggioColonneQuadroMancanti,
                                     .ErroreSalvataggio = "Le colonne del quadro non sono state salvate:",
                                     .Quadro = true, .PulsanteSistema = 5, .AltezzaPulsanti = 360};
    return d;
}

}  // namespace

// The snapshot is written before any widget exists, so it holds the tables as they were on
// opening. The widgets must then be built before MostraQuadro, which writes to nearly all of them,
// and aperta_ is set last, once the frame is on screen.
ColAndOr::ColAndOr(FinestraPrincipale& finestra, QWidget* parent)
    : EditorElenco(finestra, DescrizioneQuadri(),
                   std::make_unique<ElencoColonneFiltro>(NuovoElencoQuadro()), parent) {
    setObjectName("ColAndOr");
    // The snapshot file is still written for whoever reads it; "Annulla"
    // restores from the copy in memory, so no file failure can keep the edits.
    SalvaQuadriAndOr(p_);
    CostruisciFinestra();
    MostraQuadro();
    aperta_ = true;
}

ColAndOr::~ColAndOr() = default;

void ColAndOr::CostruisciFinestra() {
    // The grid of the frame's columns.
    modello_ = new ModelloColonneFiltro(*elenco_, this, true);
    grande_ = NuovaGrigliaElenco(this, modello_, std::vector<int>(LarghezzeGrande, LarghezzeGrande + 3));
    // The width is fixed at the three columns (600 + 4400 + 900 = 5900 twips, converted to pixels)
    // plus the vertical scroll bar and 4 pixels, so that no horizontal scrolling is needed and the
    // right side of the window gets the rest.
    grande_->setFixedWidth(DaTwip(LarghezzeGrande[0] + LarghezzeGrande[1] + LarghezzeGrande[2]) +
                          grande_->verticalScrollBar()->sizeHint().width() + 4);
    grande_->setStyleSheet("QTableView::item:selected { background-color: rgb(0,255,255); color: black; }");

    // The number board and the presence row of the row under the cursor.
    quadrante_ = new QuadranteNumeri(this, 420, 300);
    quadrante_->setObjectName("MSFQuadrante");
    NuovoConteggio(this, "texstati");
    PannelloStatiFiltro::Aspetto aspetto;
    aspetto = {0, 480, 360, false, true, false};
    stati_ = new PannelloStatiFiltro(this, lavoro_, aspetto);
    auto* framPresenze = new QGroupBox("Presenze:", this);
    auto* lp = new QHBoxLayout(framPresenze);
    lp->setContentsMargins(4, 2, 4, 2);
    lp->addWidget(stati_->Griglia());

    combos_ = NuovaSceltaGruppi(this);

    // Logic and activation.
    auto* framLogica = new QGroupBox("Logica del quadro:", this);
    auto* ll = new QHBoxLayout(framLogica);
    ll->setContentsMargins(4, 2, 4, 2);
    // Index 0 is AND, 1 is OR. The handler stores nothing itself: Convalida and PrimaDelPasso read
    // button 0 into the tables. It hangs on clicked, which setChecked does not emit, so showing
    // another frame does not count as an edit.
    for (int k = 0; k < 2; ++k) {
        logica_[static_cast<size_t>(k)] = new QRadioButton(k == 0 ? "AND" : "OR", framLogica);
        logica_[static_cast<size_t>(k)]->setObjectName(QString("Option1_%1").arg(k));
        ll->addWidget(logica_[static_cast<size_t>(k)]);
        connect(logica_[static_cast<size_t>(k)], &QRadioButton::clicked, this, [this] {
            Modificato();
            Aggiorna();
        });
    }
    checkCol_ = new QCheckBox("Attivazione", this);
    checkCol_->setObjectName("CheckCol");
    // The flag is stored before the frame list is coloured and the refresh runs, as both work from
    // the tables. The box stays disabled until Aggiorna returns, so it takes no click in the
    // meantime.
    connect(checkCol_, &QCheckBox::clicked, this, [this](bool si) {
        AttivazioneQuadroScelta(p_.Condizioni, quadro_, si);
        checkCol_->setEnabled(false);
        ColoraElencoQuadri();
        Modificato();
        Aggiorna();
        checkCol_->setEnabled(true);
    });
    ll->addWidget(checkCol_);

    // The two windows of the frame.
    const char* nomiEtichette[4] = {"texstat11", "texstat22", "texstat1", "texstat2"};
    QGroupBox* finestre[2] = {new QGroupBox("Colonne Indovinate:", this), new QGroupBox("Punti Tra:", this)};
    // Box i belongs to group i / 2, and an even i is a minimum, an odd one a maximum: 0 and 1
    // limit the columns guessed, 2 and 3 the points. SceltaLimite, AggiornaListe and the table
    // functions use the same numbering.
    for (int i = 0; i < 4; ++i) {
        QGroupBox* g = finestre[i / 2];
        auto* c = new QComboBox(g);
        c->setObjectName(QString("Combo1_%1").arg(i));
        c->setMaxVisibleItems(20);
        c->setFixedWidth(DaTwip(800));
        limiti_[static_cast<size_t>(i)] = c;
        connect(c, &QComboBox::activated, this, [this, i](int indice) { SceltaLimite(i, indice); });
        etichetteLimiti_[static_cast<size_t>(i)] = new QLabel(g);
        etichetteLimiti_[static_cast<size_t>(i)]->setObjectName(nomiEtichette[i]);
    }
    for (int k = 0; k < 2; ++k) {
        auto* lg = new QGridLayout(finestre[k]);
        lg->setContentsMargins(4, 2, 4, 2);
        lg->setVerticalSpacing(1);
        for (int m = 0; m < 2; ++m) {
            auto* etichetta = new QLabel(m == 0 ? "Min:" : "Max:", finestre[k]);
            // The object names run backwards against the rows: the first group gets LabPiu_3 for
            // "Min:" and LabPiu_2 for "Max:", the second LabPiu_5 and LabPiu_4. The boxes beside
            // them go forwards, 2 * k + m.
            etichetta->setObjectName(QString("LabPiu_%1").arg(k == 0 ? 3 - m : 5 - m));
            lg->addWidget(etichetta, m, 0);
            lg->addWidget(limiti_[static_cast<size_t>(2 * k + m)], m, 1);
            lg->addWidget(etichetteLimiti_[static_cast<size_t>(2 * k + m)], m, 2);
        }
    }

    // "Quadri in OR da indovinare:" and the frame list.
    // One row of cells in a frame box.
    auto rigaDiCelle = [this](const char* nome, int celle, int larghezza, int altezza, const char* titolo,
                              QTableWidget*& griglia) {
        // The new grid is stored through the reference, so the member pointer is set before the
        // caller fills the cells. The event filter goes on both the viewport, which receives the
        // mouse, and the grid, which receives the keys; eventFilter tells the two apart by object.
        griglia = NuovaGriglia(this, nome, 1, celle, AspettoCelle());
        for (int k = 0; k < celle; ++k) griglia->setColumnWidth(k, DaTwip(larghezza));
        griglia->setRowHeight(0, DaTwip(altezza));
        griglia->setFixedSize(celle * DaTwip(larghezza) + 2 * griglia->frameWidth(),
                              DaTwip(altezza) + 2 * griglia->frameWidth());
        griglia->setFocusPolicy(Qt::StrongFocus);
        griglia->setMouseTracking(true);
        griglia->viewport()->installEventFilter(this);
        griglia->installEventFilter(this);
        TabelloneDiGioco(griglia);
        auto* cornice = new QGroupBox(titolo, this);
        auto* l = new QHBoxLayout(cornice);
        l->setContentsMargins(4, 2, 4, 2);
        l->addWidget(griglia);
        l->addStretch();
        return cornice;
    };
    QGroupBox* framOr = rigaDiCelle("MSFQuadro", 21, 500, 380, "Quadri in OR da indovinare:", quadriInOr_);
    for (int k = 0; k <= 20; ++k) quadriInOr_->item(0, k)->setText(QString::number(k));
    QGroupBox* framElenco = rigaDiCelle("MSFlQuadri", NumQuadri, 525, 370, " quadro attivo:", elencoQuadri_);
    // Frame f sits in column f - 1 under the letter 'A' + f - 1, so frame 3 is in column 2 as "C".
    for (int f = 1; f <= NumQuadri; ++f) elencoQuadri_->item(0, f - 1)->setText(QString(QChar('A' + f - 1)));

    // The commands.
    Pulsante(0, "Elimina", " Elimina la colonnina evidenziata ");
    Pulsante(2, "Statist.", " Statistiche sulla colonna evidenziata ");
    Pulsante(3, "Ricerca", "  Impostazione di ricerca dell'archivio  ");
    Pulsante(5, "Sistema", "  Distribuzione ò previsioni sul sistema in corso  ");
    Pulsante(6, "Apri", " Apri ");
    Pulsante(7, "Salva", "Salva le colonne del quadro ");
    Pulsante(8, "Frequenze", "  Frequenza Numeri  ");
    Pulsante(9, "Per anno", " Analisi statistica per Anno  ");
    Pulsante(12, "Punteggio", "  Modifica Punteggio  ");
    Pulsante(13, "Elimina da..a", "Elimina colonne dalla alla..");
    Pulsante(14, "Sostituisci", "  Sostituzione dei Segni  ");
    // The closing buttons come from the base class and are recognised by their text: "OK" goes to
    // slot 1, the other to slot 4. Changing the caption "OK" would leave slot 1 unset, and the
    // next line uses it.
    for (QPushButton* b : PulsantiChiusura()->findChildren<QPushButton*>())
        pulsanti_[b->text() == "OK" ? 1 : 4] = b;
    pulsanti_[1]->setDefault(true);
    CollegaControlli();

    auto* comandi = new QGridLayout;
    comandi->setSpacing(2);
    // Four buttons to a row in this order, not by index: k = 5 gives button 3, "Ricerca", at row
    // 1, column 1. Slots 1 and 4 are absent because they have their own place at the bottom.
    const int ordine[] = {0, 7, 6, 2, 9, 3, 8, 5, 12, 13, 14};
    for (int k = 0; k < 11; ++k) {
        QPushButton* b = pulsanti_[static_cast<size_t>(ordine[k])];
        b->setFixedWidth(DaTwip(1180));
        comandi->addWidget(b, k / 4, k % 4);
    }

    auto* numeri = new QHBoxLayout;
    numeri->addWidget(new QLabel("Numeri:", this));
    numeri->addWidget(conteggio_);
    numeri->addWidget(combos_, 1);
    auto* limiti = new QHBoxLayout;
    limiti->addWidget(finestre[0]);
    limiti->addWidget(finestre[1]);
    auto* destra = new QVBoxLayout;
    destra->setSpacing(3);
    destra->addWidget(quadrante_);
    destra->addLayout(numeri);
    auto* presenzeRiga = new QHBoxLayout;
    presenzeRiga->addWidget(framPresenze);
    presenzeRiga->addStretch();
    destra->addLayout(presenzeRiga);
    destra->addWidget(framLogica);
    destra->addLayout(limiti);
    destra->addLayout(comandi);
    destra->addStretch();
    destra->addWidget(Pannello());
    destra->addWidget(PulsantiChiusura());
    auto* alto = new QHBoxLayout;
    alto->addWidget(grande_);
    alto->addLayout(destra, 1);
    auto* tutto = new QVBoxLayout(this);
    tutto->setContentsMargins(4, 4, 4, 4);
    tutto->addLayout(alto, 1);
    tutto->addWidget(framOr);
    tutto->addWidget(framElenco);

    // The statistics panels float over the grid.
    pannelli_ = new PannelliColonna(p_, this, "Framm");
    // The panels are in no layout; resizeEvent places them by hand. Until pannelli_ is set,
    // resizeEvent and eventFilter leave early, which matters because the filters were installed
    // further up, while the window was still half built.
    pannelli_->Frequenze()->setObjectName("FramFrequenza");

    // The OR counts: 20 may be toggled until an "OK" counts the OR frames.
    ColoraQuadriInOr();
    // Minimum and maximum width are the same, so only the height can be changed by the user.
    setMinimumSize(DaTwip(LarghezzaFinestra), DaTwip(AltezzaMinima));
    setMaximumWidth(DaTwip(LarghezzaFinestra));
    resize(DaTwip(LarghezzaFinestra), DaTwip(AltezzaMinima));
}

// Also called with a null event, simply to place the floating panels again after their content or
// the window has changed; the base class is told only of real resizes.
void ColAndOr::resizeEvent(QResizeEvent* e) {
    if (e) EditorElenco::resizeEvent(e);
    if (!pannelli_) return;
    const QRect g = grande_->geometry();
    const int larghezzaF = PannelloFrequenze::Larghezza();
    PannelloFrequenze* frequenze = pannelli_->Frequenze();
    frequenze->setGeometry(g.x() + 4, g.y() + 4, larghezzaF, std::max(60, g.height() - 8));
    frequenze->Griglia()->setGeometry(6, 20, larghezzaF - 12, frequenze->height() - 26);
    const int larghezzaFram = pannelli_->LarghezzaStatistiche();
    QGroupBox* fram = pannelli_->Statistiche();
    // Statistics of type 2 get a box just tall enough for their values, set against the bottom of
    // the grid. Other types cover the grid from top to bottom less 8 pixels, but never under 60: a
    // grid 500 high gives 492, one 50 high gives 60.
    const int altezzaFram =
        tipoStatistica_ == 2 ? pannelli_->Valori()->height() + 34 : std::max(60, g.height() - 8);
    fram->setGeometry(g.x() + 4, tipoStatistica_ == 2 ? g.bottom() - altezzaFram - 4 : g.y() + 4,
                      std::min(larghezzaFram, LarghezzaVisibile(this) - 8), altezzaFram);
    QGroupBox* sistema = pannelli_->Sistema();
    // Wide enough for the two columns or for the title, whichever is larger, so a long title is
    // not cut. The box is then placed from the right edge of the grid.
    const int larghezzaS =
        std::max(DaTwip(450 + 850) + 30, sistema->fontMetrics().horizontalAdvance(sistema->title()) + 24);
    sistema->setGeometry(g.right() - larghezzaS - 20, g.y() + 24, larghezzaS, pannelli_->Distribuzione()->height() + 34);
}

void ColAndOr::showEvent(QShowEvent* e) {
    EditorElenco::showEvent(e);
    // The panels are placed and the current row is sought only after the base class has handled
    // the show, since both depend on the real size of the grid.
    resizeEvent(nullptr);
    RendiVisibileRiga();
}

// ------------------------------------------------------------ the frame shown

void ColAndOr::MostraQuadro() {
    // The list is replaced first, then its row count, and only then is the grid redrawn, with
    // updates off to avoid flicker. The stored count is clamped to the list's size, and an empty
    // frame puts the cursor on row 1, ready for its first column.
    CompilaQuadro(*elenco_, p_.Condizioni, quadro_);
    numRighe_ = std::clamp<int>(p_.Condizioni.NumColonneQuadri[static_cast<size_t>(quadro_)], 0, MaxColonneQuadro);
    grande_->setUpdatesEnabled(false);
    AggiornaTutto();
    grande_->setUpdatesEnabled(true);
    VaiARiga(std::max(numRighe_, 1));
    // The top row: 1 up to row 25, else fifteen rows above the current one.
    grande_->verticalScrollBar()->setValue(rigaCorrente_ < 26 ? 0 : rigaCorrente_ - 16);
    MostraAttivazione();
    {
        // The two buttons exclude each other, and Qt ignores setChecked(false) on the one that is
        // checked. Going from AND to OR, the first call therefore does nothing and the second
        // checks OR, which releases AND; both calls are needed.
        const bool e = p_.Condizioni.LogicaQuadri[static_cast<size_t>(quadro_)] == 1;
        logica_[0]->setChecked(e);
        logica_[1]->setChecked(!e);
    }
    ColoraElencoQuadri();
    AggiornaListe();
}

void ColAndOr::MostraAttivazione() {
    // A frame without columns is shown ticked, so that its first column counts at once.
    const uint8_t attivo = AttivaQuadroSenzaColonne(p_.Condizioni, quadro_, HaPresenze((*elenco_)[1]));
    QSignalBlocker b(checkCol_);
    checkCol_->setChecked(attivo == 1);
}

// The order of the tests decides: the frame being edited is red whatever its state, a frame
// without columns has no colour even if its flag is on, and the rest are grey when active, white
// when not.
void ColAndOr::ColoraElencoQuadri() {
    const TabelleCondizioni& t = p_.Condizioni;
    for (int f = 1; f <= NumQuadri; ++f) {
        QTableWidgetItem* it = elencoQuadri_->item(0, f - 1);
        const size_t i = static_cast<size_t>(f);
        if (f == quadro_) it->setBackground(RossoChiaro);
        else if (t.NumColonneQuadri[i] < 1) it->setBackground(QBrush());
        else it->setBackground(t.QuadriAttivi[i] == 1 ? Grigio : Bianco);
    }
    setWindowTitle(QString::fromStdString(TitoloQuadro(quadro_)));
}

// The logic button is stored first so that the check sees the tables as the window shows them. On
// failure the cursor goes to the offending row before the message, if there is one, and false
// tells the caller to stay on this frame.
bool ColAndOr::Convalida() {
    LogicaQuadroScelta(p_.Condizioni, quadro_, logica_[0]->isChecked());
    const EsitoConvalidaQuadro esito = ConvalidaQuadro(*elenco_, p_.Condizioni, quadro_);
    if (esito.Valida) return true;
    VaiARiga(esito.Riga);
    if (esito.Rifiuto) f_.Messaggi().Avviso(*esito.Rifiuto);
    return false;
}

// True means that nothing stands in the way, also when the frame is already shown or the number is
// out of range; false only means that the current frame was refused. Convalida has to run while
// quadro_ still names the old frame, because MostraQuadro then overwrites elenco_.
bool ColAndOr::CambiaQuadro(int quadro) {
    if (quadro == quadro_ || quadro < 1 || quadro > NumQuadri) return true;
    if (!Convalida()) return false;
    quadro_ = quadro;
    MostraQuadro();
    // The panels shown stay, recomputed for the new frame's current column.
    Aggiorna();
    elencoQuadri_->setFocus();
    return true;
}

// ------------------------------------------------------------ OR counts

void ColAndOr::ColoraQuadriInOr() {
    for (int k = 0; k <= 20; ++k) {
        QTableWidgetItem* it = quadriInOr_->item(0, k);
        if (k > numQuadriInOr_) continue;
        it->setBackground(p_.Condizioni.QuadriInOrDaIndovinare[static_cast<size_t>(k)] == 1 ? QBrush(Ciano)
                                                                                                : QBrush());
    }
}

// Toggles one count in the tables and colours its cell to match. The lower bound also catches -1,
// the column Qt gives when no cell is current. Calling Modificato and Aggiorna is left to the
// caller.
void ColAndOr::CambiaQuadroInOr(int k) {
    if (k < 0 || k > numQuadriInOr_) return;
    const uint8_t v = CommutaQuadroInOr(p_, k);
    quadriInOr_->item(0, k)->setBackground(v == 1 ? QBrush(Ciano) : QBrush());
}

// ------------------------------------------------------------ the two windows

void ColAndOr::AggiornaListe() {
    // Runs after every change to the number of columns: the stored limits are first brought within
    // what the columns now allow, and the boxes then follow the tables.
    const LimitiQuadro l = AbbassaLimitiQuadro(p_.Condizioni, quadro_, ColonneConPresenze(*elenco_));
    for (int i = 0; i < 4; ++i) {
        QComboBox* c = limiti_[static_cast<size_t>(i)];
        const int cima = i < 2 ? l.MaxIndovinate : l.MaxPunti;
        QSignalBlocker b(c);
        c->setUpdatesEnabled(false);
        // A box offers 0 to cima, so cima = 6 needs 7 entries. It is refilled only when that
        // number differs, which spares the work when a column is edited without changing the
        // maximum.
        if (c->count() != cima + 1) {
            c->clear();
            QStringList voci;
            for (int v = 0; v <= cima; ++v) voci << QString::number(v);
            c->addItems(voci);
        }
        c->setCurrentIndex(std::clamp(LimiteQuadro(p_.Condizioni, quadro_, i), 0, cima));
        c->setUpdatesEnabled(true);
        etichetteLimiti_[static_cast<size_t>(i)]->setText(
            i % 2 == 0 ? QString("Min= 0") : "Max=" + QString::fromStdString(TestoConSegno(cima)));
    }
}

void ColAndOr::SceltaLimite(int lista, int valore) {
    // The entries start at 0, so the index chosen is the limit itself. All four boxes are read
    // back from the tables, not just the one used, so that they show whatever ScegliLimiteQuadro
    // has stored.
    ScegliLimiteQuadro(p_.Condizioni, quadro_, lista, valore);
    for (int i = 0; i < 4; ++i) {
        QSignalBlocker b(limiti_[static_cast<size_t>(i)]);
        limiti_[static_cast<size_t>(i)]->setCurrentIndex(LimiteQuadro(p_.Condizioni, quadro_, i));
    }
    Modificato();
    Aggiorna();
}

// ------------------------------------------------------------ the current row

void ColAndOr::ScriviColonnaCorrente() {
    // A new column always lands on the first free row.
    if (rigaCorrente_ > numRighe_ && numRighe_ < elenco_->Righe()) rigaCorrente_ = numRighe_ + 1;
    // With 12 columns and the cursor on row 20, the row has just become 13, so no gap arises;
    // numRighe_ then grows to 13. Writing over an existing row leaves the count alone. The limits
    // are refreshed last, since they depend on which columns now have presences.
    RigaFiltro& r = (*elenco_)[rigaCorrente_];
    r.Numeri = lavoro_.Numeri;
    r.Punti = lavoro_.Punti;
    if (numRighe_ < rigaCorrente_) numRighe_ = rigaCorrente_;
    AggiornaAltezza(rigaCorrente_);
    modello_->RigaCambiata(rigaCorrente_);
    if (grande_->currentIndex().row() != rigaCorrente_ - 1) ImpostaRigaElenco(grande_, rigaCorrente_);
    AggiornaListe();
}

void ColAndOr::RendiVisibileRiga() {
    // The current row counts from 1, the grid's from 0. rowAt gives -1 below the last row, so a
    // negative ultimo means that the list ends inside the view and any row from primo on is
    // visible; the grid is then left where it is.
    const int riga = rigaCorrente_ - 1;
    const int primo = grande_->rowAt(0), ultimo = grande_->rowAt(grande_->viewport()->height() - 1);
    if (primo >= 0 && riga >= primo && (ultimo < 0 || riga <= ultimo)) return;
    // Beyond row 20 the current row shows as the eleventh visible one; the
    // top never goes above row 1.
    const int alto = primo > 20 ? std::max(riga - 10, 0) : riga;
    // With row index 30 at the top and the cursor at index 24, the top becomes 14 and the cursor
    // the eleventh row. With index 10 at the top and the cursor at 40, the cursor's row itself
    // goes to the top.
    grande_->scrollTo(modello_->index(alto, 1), QAbstractItemView::PositionAtTop);
}

// ------------------------------------------------------------ refresh and recount

void ColAndOr::AggiornaPannelli() {
    // The distribution over the system is left out while a recalculation is under way; the column
    // statistics do not depend on that flag. Hidden panels are not computed at all.
    if (!p_.RicalcoloInCorso && pannelli_->SistemaVisibile())
        pannelli_->CalcolaDistribuzione(lavoro_.Numeri, 0);
    if (pannelli_->StatisticheVisibili()) CalcolaStatistiche();
}

void ColAndOr::PrimaDelPasso() {
    // Brings the condition tables level with the window: the logic button and the edited rows,
    // which until here exist only in elenco_.
    LogicaQuadroScelta(p_.Condizioni, quadro_, logica_[0]->isChecked());
    MemorizzaGriglia(*elenco_, numRighe_, p_.Condizioni, quadro_);
}

// Refuses nothing. It switches off the flags of frames without columns and keeps the earlier ones
// in attiviPrima_, which DopoRicalcolo needs to put them back; without that second call those
// frames would stay off.
bool ColAndOr::InputValidoRicalcolo() {
    // Frames without columns sit out this run only.
    attiviPrima_ = SospendiQuadriSenzaColonne(p_.Condizioni);
    return true;
}

void ColAndOr::DopoRicalcolo() {
    // The flags back, the current frame's as its box shows now (a toggle
    // made during the run survives).
    RipristinaQuadriAttivi(p_.Condizioni, attiviPrima_, quadro_, checkCol_->isChecked());
}

// The frame shown is checked first, then the OR counts. A refusal there also sets the highest
// count that can apply: with 3 OR frames, cells 0 to 3 turn yellow after the message, 4 to 20 are
// cleared, and CambiaQuadroInOr ignores counts above 3 from then on.
bool ColAndOr::InputValido() {
    if (!Convalida()) return false;
    const EsitoQuadriInOr inOr = ControllaQuadriInOr(p_.Condizioni);
    if (!inOr.Rifiuto) return true;
    NascondiPannelli();
    numQuadriInOr_ = inOr.QuadriInOr;
    ColoraQuadriInOr();
    f_.Messaggi().Avviso(*inOr.Rifiuto);
    for (int k = 0; k <= numQuadriInOr_; ++k) quadriInOr_->item(0, k)->setBackground(Giallo);
    for (int k = numQuadriInOr_ + 1; k <= 20; ++k) quadriInOr_->item(0, k)->setBackground(QBrush());
    quadriInOr_->setCurrentCell(0, 0);
    quadriInOr_->setFocus();
    return false;
}

// Limits, activation and OR counts are edited directly in the live tables, so undoing means
// copying the frame tables back over them.
void ColAndOr::RipristinaDallaCopia(const TabelleCondizioni& copia) { CopiaTabelleQuadri(copia, p_.Condizioni); }

// "OK" always tells that the conditions changed.
bool ColAndOr::CambiatoDallaCopia(const TabelleCondizioni&) { return true; }

// ------------------------------------------------------------ commands

void ColAndOr::CalcolaStatistiche() {
    pannelli_->CalcolaStatistiche(lavoro_.Numeri, 0, tipoStatistica_ == 2);
    // The box changes size and position with the kind of statistics, so it has to be placed again
    // after each calculation.
    resizeEvent(nullptr);
}

void ColAndOr::DopoMostraSistema() {
    resizeEvent(nullptr);
    AggiornaPannelli();
    RendiVisibileRiga();
}

// ------------------------------------------------------------ imports and list tools

void ColAndOr::DopoImportazione(int ultima) {
    // The list was changed from outside, so the whole grid is refreshed first. The count only
    // grows: 10 columns and a last imported row of 14 give 14, a last row of 8 leaves 10. With
    // ultima below 1 the cursor stays and only its column is shown again.
    AggiornaTutto();
    if (ultima >= 1) {
        numRighe_ = std::max(numRighe_, ultima);
        VaiARiga(ultima);
    } else {
        MostraColonnaCorrente();
    }
    AggiornaListe();
    Modificato();
    Aggiorna();
}

void ColAndOr::DopoAccodaFile(const EsitoAccoda& esito) {
    // A file that was read but added no row (Ultima equal to Prima) leaves the window unmodified.
    if (esito.Accodato && esito.Ultima > esito.Prima) DopoImportazione(esito.Ultima);
}

// ------------------------------------------------------------ events

bool ColAndOr::eventFilter(QObject* o, QEvent* e) {
    if (!pannelli_) return EditorElenco::eventFilter(o, e);
    // The frame list: a click or a key switches to the frame of the current cell.
    if (o == elencoQuadri_->viewport() && e->type() == QEvent::MouseButtonRelease) {
        const QModelIndex i = elencoQuadri_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        if (i.isValid()) {
            elencoQuadri_->setCurrentCell(0, i.column());
            // CambiaQuadro also returns true for the frame already shown, so clicking it again
            // just returns to the current row. After a refusal the cursor stays on the row that
            // Convalida pointed out.
            if (CambiaQuadro(i.column() + 1)) VaiARiga(rigaCorrente_);
        }
        return true;
    }
    // The release is used, not the press, because the grid moves its current cell on the press: by
    // now currentColumn is the new one. Returning false lets the grid handle the release as well.
    if (o == elencoQuadri_ && e->type() == QEvent::KeyRelease && RilascioDelTastoPremuto(static_cast<QKeyEvent*>(e))) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Return || k == Qt::Key_Space)
            CambiaQuadro(elencoQuadri_->currentColumn() + 1);
        return false;
    }
    // The OR counts: a click or a key toggles the current count, a drag paints.
    if (o == quadriInOr_->viewport()) {
        // Paint, enter and other events that are not mouse events go on to the grid untouched.
        auto* m = dynamic_cast<QMouseEvent*>(e);
        if (!m) return false;
        const QModelIndex i = quadriInOr_->indexAt(m->position().toPoint());
        // The buttons are compared as a whole: left alone marks, right alone clears, and both
        // together do neither.
        if (e->type() == QEvent::MouseMove && i.isValid() &&
            (m->buttons() == Qt::LeftButton || m->buttons() == Qt::RightButton)) {
            quadriInOr_->setCurrentCell(0, i.column());
            const uint8_t meta = m->buttons() == Qt::LeftButton ? 1 : 0;
            // trascinaInOr_ is set only when SegnaQuadroInOr returns true. If the mouse moves
            // slightly during a click on an unmarked cell, the move marks it, and the flag keeps
            // the release from toggling it off again.
            if (SegnaQuadroInOr(p_.Condizioni, i.column(), meta)) {
                trascinaInOr_ = true;
                quadriInOr_->item(0, i.column())->setBackground(meta ? QBrush(Ciano) : QBrush());
                Modificato();
            }
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            // The release that ends a painting drag toggles nothing.
            if (!trascinaInOr_ && i.isValid() && m->button() == Qt::LeftButton) {
                quadriInOr_->setCurrentCell(0, i.column());
                CambiaQuadroInOr(i.column());
                Modificato();
            }
            // Reset at every release, so that the next click toggles again. The refresh waits for
            // this moment too, once per gesture and not at each cell painted.
            trascinaInOr_ = false;
            Aggiorna();
            return true;
        }
        // Presses and double clicks are swallowed so that the grid starts no selection of its own;
        // the work is done on the move and the release.
        return e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
    }
    if (o == quadriInOr_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Every key that types toggles, Return and Enter too; the arrows move the cursor.
        if ((k->text().isEmpty() && !TastoInvio(k)) || !TastoDiGioco(k)) return false;
        CambiaQuadroInOr(quadriInOr_->currentColumn());
        Modificato();
        Aggiorna();
        return true;
    }
    return EditorElenco::eventFilter(o, e);
}

// ------------------------------------------------------------ hook-up

void CollegaColAndOr(FinestraPrincipale& f) {
    // Nothing is built here: the window is created when the registered function is called, a new
    // one each time.
    RegistraEditorElenco(f, "ColAndOr", [](FinestraPrincipale& q) { return std::make_unique<ColAndOr>(q); });
}
