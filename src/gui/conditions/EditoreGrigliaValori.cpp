/*
 * Builds and runs an editor window whose condition is a grid of value cells, with shapes, texts
 * and state access all taken from a DescrizioneEditoreGriglia. Keys, clicks, drags and the bulk
 * buttons change the cell states through the view Stati() returns, mark the editor modified and
 * recolour the grid. The recount is separate: a gesture ends in Fine(), so that a drag over many
 * cells is counted at its release. The chosen kind genere_ is shared by nearly all methods, which
 * derive the shape, states, limits, level and statistics from it. The last function registers the
 * windows by name.
 */
#include "gui/conditions/EditoreGrigliaValori.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/program/Programma.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/conditions/PannelloStatistiche.h"
#include "core/conditions/MappaCondizioni.h"
#include "core/program/ProcedureStatoProgramma.h"
#include "gui/app/RegistroEditori.h"
#include "gui/app/TastoPremuto.h"

namespace {

// Cyan stands for a presence and for the chosen kind, red for a recovery; the mode button takes
// the same two colours. Peach and pink alternate over the header cells.
const QColor Ciano(0, 255, 255), Rosso(255, 0, 0), Bianco(255, 255, 255), Nero(0, 0, 0), Grigio(110, 110, 110),
    Pesca(255, 224, 192), Rosa(255, 192, 192), Chiaro(128, 255, 255), GrigioChiaro(224, 224, 224);

// Rows and columns sized so the cells fill `larghezza` x `altezza` pixels.
void Dimensiona(QTableWidget* g, int larghezza, int altezza) {
    // Integer division drops the leftover pixels, and the fixed size is then rebuilt from the
    // rounded cells plus the frame: 500 px over 11 columns gives 45 px each and a width of 495
    // plus two frame widths. The grid needs at least one row and one column.
    const int lc = larghezza / g->columnCount(), ar = altezza / g->rowCount();
    for (int c = 0; c < g->columnCount(); ++c) g->setColumnWidth(c, lc);
    for (int r = 0; r < g->rowCount(); ++r) g->setRowHeight(r, ar);
    g->setFixedSize(lc * g->columnCount() + 2 * g->frameWidth(), ar * g->rowCount() + 2 * g->frameWidth());
}

// Sizes are in twips. The button never takes the focus, so a click on it leaves the keyboard on
// the value grid, where eventFilter reads the marking keys.
QPushButton* Pulsante(QWidget* parent, const QString& nome, const QString& testo, const QString& suggerimento,
                      int larghezza, int altezza) {
    auto* b = new QPushButton(testo, parent);
    b->setObjectName(nome);
    b->setToolTip(suggerimento);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(LarghezzaPulsantePerTesto(b, DaTwip(larghezza)), DaTwip(altezza));
    return b;
}

// A null colour empties the style sheet and so gives the button its normal look back.
void Colore(QPushButton* b, const QColor* c) {
    b->setStyleSheet(c ? QString("background-color: %1;").arg(c->name()) : QString());
}

// Called in the constructor's initializer list, before any member of the editor exists, so it may
// read nothing but the description.
EditorCondizioni::Impostazione ImpostazioneDi(const DescrizioneEditoreGriglia& d) {
    EditorCondizioni::Impostazione i;
    i.CodiceFinestra = d.CodiceFinestra;
    i.SlotPosizione = SlotPosizioneEditore(d.Finestra);
    i.FormaCopia = EditorCondizioni::Forma::A;
    i.Generi = d.GeneriProtocollo();
    i.NomePulsanti = "Cancella";
    return i;
}

}  // namespace

// The description needs at least one kind. The value grid is sized once, from the first kind's
// shape, and later kinds are drawn into the same items: a kind with more rows or columns would
// make Colora reach for items that do not exist.
EditoreGrigliaValori::EditoreGrigliaValori(FinestraPrincipale& finestra, const DescrizioneEditoreGriglia& d, QWidget* parent)
    : EditorCondizioni(finestra, ImpostazioneDi(d), parent), d_(d) {
    setObjectName(QString::fromStdString(d_.Finestra));
    setWindowTitle(QString::fromStdString(d_.Titolo));
    const int nGeneri = static_cast<int>(d_.Generi.size());
    const FormaGrigliaValori& f0 = d_.Generi.front().Forma;

    // The value grid.
    AspettoGriglia aspettoValori = AspettoCelle();
    aspettoValori.Selezione = QAbstractItemView::SingleSelection;
    valori_ = NuovaGriglia(this, "MSFlexGrid2", f0.Righe + 1, f0.Colonne + 1, aspettoValori);
    // The cursor tints its cell, so the cell's state still shows through.
    QPalette tinta = valori_->palette();
    tinta.setColor(QPalette::Highlight, QColor(0, 0, 160, 80));
    tinta.setColor(QPalette::HighlightedText, Qt::black);
    valori_->setPalette(tinta);
    QFont piccolo = valori_->font();
    piccolo.setPointSize(8);
    valori_->setFont(piccolo);
    Dimensiona(valori_, DaTwip(d_.LarghezzaGriglia), DaTwip(d_.AltezzaGriglia));
    // Row 0 and column 0 are headers, coloured by the parity of r + c: the corner (0,0) is peach,
    // its neighbours (0,1) and (1,0) pink, and so on alternately.
    for (int r = 0; r <= f0.Righe; ++r)
        for (int c = 0; c <= f0.Colonne; ++c)
            if (r == 0 || c == 0) {
                valori_->item(r, c)->setText(TestoIntestazione(r, c));
                valori_->item(r, c)->setBackground((r + c) % 2 == 0 ? Pesca : Rosa);
            }
    // Both filters are needed: key events reach the table itself, mouse events its viewport.
    valori_->installEventFilter(this);
    valori_->viewport()->installEventFilter(this);
    TabelloneDiGioco(valori_);
    // With tracking on, moves arrive without a pressed button too; eventFilter answers those with
    // a call to Fine().
    valori_->viewport()->setMouseTracking(true);

    // The kinds and their boxes.
    generi_ = NuovaGriglia(this, "MSFlexGrid1", nGeneri, 1, AspettoCelle());
    for (int g = 0; g < nGeneri; ++g)
        generi_->item(g, 0)->setText(QString::fromStdString(d_.Generi[static_cast<size_t>(g)].Nome));
    Dimensiona(generi_, DaTwip(d_.LarghezzaGeneri), DaTwip(nGeneri * d_.AltezzaRigaGeneri));
    connect(generi_, &QTableWidget::cellClicked, this, [this](int r, int) { ScegliGenere(r + 1); });
    // Follows a current row changed by other means than a click. When a click raises both signals,
    // the second finds genere_ already set, so ScegliGenere does not recount again.
    connect(generi_, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
        if (r >= 0 && r + 1 != genere_) ScegliGenere(r + 1);
    });
    auto* colonnaCaselle = new QVBoxLayout;
    colonnaCaselle->setSpacing(0);
    for (int g = 0; g < nGeneri; ++g) {
        auto* c = new QCheckBox("Attivazione", this);
        // An editor of one kind has no kinds grid: its one box is CheckCol.
        c->setObjectName(nGeneri == 1 ? QString("CheckCol") : QString("CheckCol_%1").arg(g));
        // Each box is as tall as its kind's row and the column has no spacing, so boxes and rows
        // line up.
        c->setFixedHeight(generi_->rowHeight(g));
        // The box of a kind can be switched without choosing that kind: the activation is written
        // for kind g, while the panel is refreshed for the current one.
        connect(c, &QCheckBox::toggled, this, [this, g](bool v) {
            if (impostazione_) return;
            AttivazioneScelta(Tabelle(), d_.Generi[static_cast<size_t>(g)].Id, v);
            Modificato();
            Fine();
            AggiornaPannello();
        });
        caselle_.push_back(c);
        CasellaAttivazione(d_.Generi[static_cast<size_t>(g)].Id, c);
        colonnaCaselle->addWidget(c);
    }
    colonnaCaselle->addStretch();

    // Marking mode, level, bulk buttons.
    comandi_.resize(8);
    comandi_[0] = Pulsante(this, "ComConRec_0", "Presenze", "", 975, 360);
    comandi_[1] = Pulsante(this, "ComConRec_1", "P", " Pari ", 375, 255);
    comandi_[2] = Pulsante(this, "ComConRec_2", "D", " Dispari ", 375, 255);
    comandi_[3] = Pulsante(this, "ComConRec_3", "Cancella", "", 750, 255);
    comandi_[4] = Pulsante(this, "ComConRec_4", "R", " Resti ", 375, 255);
    comandi_[5] = Pulsante(this, "ComConRec_5", "T", "Tutte ", 375, 255);
    comandi_[6] = Pulsante(this, "ComConRec_6", "SB", " Solo bianche ", 375, 255);
    comandi_[7] = Pulsante(this, "ComConRec_7", "TC", " Tutte le caselle ", 375, 255);
    livelli_ = new QComboBox(this);
    livelli_->setObjectName("Combos");
    for (const std::string& v : VociLivelloEditori()) livelli_->addItem(QString::fromStdString(v));
    livelli_->setStyleSheet("QComboBox { background-color: rgb(255, 192, 192); }");
    livelli_->setFixedWidth(DaTwip(670) + 20);
    livelli_->setMaxVisibleItems(20);
    livelli_->setVisible(false);
    // The signal activated comes from the user's choice and not from setCurrentIndex, so loading a
    // kind's level in ScegliGenere or clearing it in AzzeraGenere does not write it back. When
    // LivelloGenereScelto returns false there is no recount.
    connect(livelli_, &QComboBox::activated, this, [this](int i) {
        if (LivelloGenereScelto(Tabelle(), d_.Generi[static_cast<size_t>(genere_ - 1)].Id, i)) {
            Modificato();
            Fine();
        }
        AggiornaPannello();
    });
    connect(comandi_[0], &QPushButton::clicked, this, [this] { ImpostaModoRecupero(!recupero_); });
    for (OperazioneMassa op : {OperazioneMassa::Pari, OperazioneMassa::Dispari, OperazioneMassa::Cancella,
                               OperazioneMassa::Resti, OperazioneMassa::Tutte})
        connect(comandi_[static_cast<size_t>(op)], &QPushButton::clicked, this, [this, op] { Massa(op); });
    connect(comandi_[6], &QPushButton::clicked, this, [this] { ImpostaEntroLimiti(true); });
    connect(comandi_[7], &QPushButton::clicked, this, [this] { ImpostaEntroLimiti(false); });
    // Hiding the two buttons does not switch the rule off: Modo() reads the setting in every
    // editor, with or without them.
    comandi_[6]->setVisible(d_.SceltaLimiti);
    comandi_[7]->setVisible(d_.SceltaLimiti);
    // The help picture opens the window's page (the program's help mechanism).
    auto* aiuto = new QToolButton(this);
    aiuto->setObjectName("ImageHelp");
    aiuto->setText("?");
    aiuto->setToolTip(" Help ");
    aiuto->setFixedSize(DaTwip(315), DaTwip(315));

    auto* pulsantiera = new QGridLayout;
    pulsantiera->setSpacing(2);
    auto* modo = new QHBoxLayout;
    modo->addWidget(comandi_[0]);
    modo->addWidget(livelli_);
    modo->addStretch();
    pulsantiera->addLayout(modo, 0, 0, 1, 5);
    pulsantiera->addWidget(comandi_[1], 1, 1);
    pulsantiera->addWidget(comandi_[2], 1, 2);
    pulsantiera->addWidget(comandi_[4], 1, 3);
    pulsantiera->addWidget(aiuto, 1, 4);
    pulsantiera->addWidget(comandi_[6], 2, 0);
    pulsantiera->addWidget(comandi_[7], 2, 1);
    pulsantiera->addWidget(comandi_[3], 2, 2, 1, 2);
    pulsantiera->addWidget(comandi_[5], 2, 4);
    pulsantiera->setRowStretch(3, 1);

    // Statistics, reset, closing.
    auto* analisi = Pulsante(this, "Cancella_2", "Analisi", " Analisi statistica ", 1000, 555);
    auto* azzera = Pulsante(this, "Cancella_3", "Azzera", " Azzera condizione ", 1000, 555);
    connect(analisi, &QPushButton::clicked, this, [this] { MostraStatistiche(pannello_->isHidden()); });
    connect(azzera, &QPushButton::clicked, this, [this] { AzzeraGenere(); });
    // The base class makes this button, so it is looked up by its object name and may be null.
    if (auto* ok = PulsantiChiusura()->findChild<QPushButton*>("Cancella_1")) {
        ok->setStyleSheet("background-color: rgb(192, 192, 192);");
        ok->setDefault(true);
    }

    pannello_ = new PannelloStatistiche(f_, *d_.Statistica, this);
    pannello_->setVisible(false);
    // The panel's command row and its Ultima() widget are placed in this window's own layouts,
    // outside the panel. Hiding the panel therefore does not hide them, and MostraStatistiche must
    // switch all three.
    pannello_->Comandi()->setVisible(false);
    pannello_->DopoRicerca = [this] { pannello_->Calcola(genere_); };

    auto* sotto = new QHBoxLayout;
    generi_->setVisible(nGeneri > 1);
    sotto->addWidget(generi_, 0, Qt::AlignTop);
    sotto->addLayout(colonnaCaselle);
    sotto->addLayout(pulsantiera);
    sotto->addStretch();
    auto* azioni = new QHBoxLayout;
    azioni->addWidget(Pannello(), 1, Qt::AlignTop);
    // Under an orthogonal type this editor neither recounts nor shows the recount panel.
    if (d_.SenzaRicalcoloOrtogonale && p_.Sistema.TipoOrtogonale != 0) Pannello()->hide();
    azioni->addWidget(analisi);
    azioni->addWidget(azzera);
    azioni->addWidget(PulsantiChiusura());
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(valori_);
    // A value past the grid's last cell with a cell of its own, under the last column.
    if (std::any_of(d_.Generi.begin(), d_.Generi.end(), [](const GenereGriglia& g) { return g.Forma.ValoreEtichetta >= 0; })) {
        auto* riga = new QHBoxLayout;
        riga->setContentsMargins(0, 0, 0, 0);
        cornice_ = new QFrame(this);
        cornice_->setObjectName("Shape1");
        cornice_->setFrameShape(QFrame::Box);
        cornice_->setFixedSize(DaTwip(525), DaTwip(435));
        auto* dentro = new QVBoxLayout(cornice_);
        dentro->setContentsMargins(2, 2, 2, 2);
        etichetta_ = new QLabel(cornice_);
        etichetta_->setObjectName("Label1");
        etichetta_->setAlignment(Qt::AlignCenter);
        etichetta_->setAutoFillBackground(true);
        etichetta_->installEventFilter(this);
        dentro->addWidget(etichetta_);
        // This holder keeps its height when the frame inside is hidden, so changing to a kind
        // without such a value does not make the window jump.
        auto* posto = new QWidget(this);
        posto->setFixedHeight(DaTwip(435));
        auto* rp = new QHBoxLayout(posto);
        rp->setContentsMargins(0, 0, 0, 0);
        rp->addStretch();
        rp->addWidget(cornice_);
        riga->addWidget(posto);
        riga->addSpacing(valori_->frameWidth());
        sinistra->addLayout(riga);
    }
    sinistra->addLayout(sotto);
    sinistra->addLayout(azioni);
    sinistra->addWidget(pannello_->Comandi(), 0, Qt::AlignRight);
    sinistra->addStretch();
    auto* principale = new QHBoxLayout(this);
    // The window keeps to its layout's size hint: it grows and shrinks with the statistics panel,
    // and the user cannot resize it.
    principale->setSizeConstraint(QLayout::SetFixedSize);
    principale->addLayout(sinistra);
    principale->addWidget(pannello_);
    if (QWidget* u = pannello_->Ultima()) {
        u->setVisible(false);
        principale->addWidget(u);
    }

    // Loading.
    ImpostaEntroLimiti(p_.Impostazioni.SelezioneEntroLimiti == 1);
    // setChecked emits toggled; without this flag, merely opening the window would write the
    // activations, mark the editor modified and start recounts.
    impostazione_ = true;
    for (int g = 0; g < nGeneri; ++g)
        caselle_[static_cast<size_t>(g)]->setChecked(Tabelle().CondAttiva[static_cast<size_t>(d_.Generi[static_cast<size_t>(g)].Id)] == 1);
    impostazione_ = false;
    // Turns the program's condition code into a 1-based kind: with PrimoCodice 20, code 22 gives
    // kind 3. A code outside this editor's range opens kind 1.
    const int tipo = p_.Editori.TipoCondizione - d_.PrimoCodice + 1;
    // Zero is no valid kind, so the call below sees a change whichever kind it gets and also runs
    // its recount step. Forma() must not be called while this value stands.
    genere_ = 0;
    ScegliGenere(tipo >= 1 && tipo <= nGeneri ? tipo : 1);
    valori_->setCurrentCell(1, 1);
    valori_->setFocus();
    // The panel opens by itself when columns are in memory, unless the type is orthogonal. The
    // distribution is asked for here because MostraStatistiche calculates the statistics alone.
    if (p_.Sistema.TipoOrtogonale == 0 && p_.Varie.ModoFinestraCondizioni >= 1 && p_.Sistema.NumColonneInMemoria >= 1) {
        pannello_->MostraDistribuzione(genere_);
        MostraStatistiche(true);
    }
}

// The view is returned by value, but changes made through it reach the tables of Tabelle(); the
// callers rely on this when they edit through a temporary. It belongs to the current kind, so it
// is fetched anew for each use.
VistaStati EditoreGrigliaValori::Stati() { return d_.Stati(Tabelle(), genere_); }

const FormaGrigliaValori& EditoreGrigliaValori::Forma() const {
    return d_.Generi[static_cast<size_t>(genere_ - 1)].Forma;
}

// Collects what a mark depends on: the state to write, whether to respect the limits, and the
// limits themselves. These are the ones CalcolaLimiti last stored, hence valid for the current
// kind only after it has run.
ModoMarcatura EditoreGrigliaValori::Modo() const {
    ModoMarcatura m;
    m.Stato = recupero_ ? ValoreRecupero : ValorePresenza;
    m.EntroLimiti = p_.Impostazioni.SelezioneEntroLimiti == 1;
    m.Limiti = limiti_;
    return m;
}

void EditoreGrigliaValori::CalcolaLimiti() { limiti_ = d_.Limiti(p_.Sistema, p_.Archivio, genere_); }

void EditoreGrigliaValori::Colora() {
    const FormaGrigliaValori& f = Forma();
    const VistaStati stati = Stati();
    // Painting is held back so that the whole grid appears at once and not cell by cell.
    valori_->setUpdatesEnabled(false);
    const QColor faccia = palette().color(QPalette::Button);
    for (int r = 1; r <= f.Righe; ++r)
        for (int c = 1; c <= f.Colonne; ++c) {
            QTableWidgetItem* it = valori_->item(r, c);
            const int v = ValoreCella(f, r, c);
            // A negative value means the kind has no value at this place. The text and colour must
            // be cleared, since the item may still show those of the kind drawn before.
            if (v < 0) {
                it->setText(QString());
                it->setBackground(faccia);
                continue;
            }
            it->setText(QString::number(v));
            switch (ColoreDiValore(stati, v, limiti_)) {
            case ColoreValore::Nero:
                // A value out of range is drawn either black on light grey or dark grey on black,
                // as the description chooses.
                it->setBackground(d_.FuoriPortataGrigio ? GrigioChiaro : Nero);
                it->setForeground(d_.FuoriPortataGrigio ? Nero : Grigio);
                break;
            case ColoreValore::Bianco: it->setBackground(Bianco); it->setForeground(Nero); break;
            case ColoreValore::Presenza: it->setBackground(Ciano); it->setForeground(Nero); break;
            case ColoreValore::Recupero: it->setBackground(Rosso); it->setForeground(Nero); break;
            }
        }
    valori_->setUpdatesEnabled(true);
    ColoraEtichetta();
}

void EditoreGrigliaValori::ColoraEtichetta() {
    // The frame exists only when at least one kind has a value beside the grid; for the other
    // kinds of such an editor it is hidden.
    if (!cornice_) return;
    const int v = Forma().ValoreEtichetta;
    cornice_->setVisible(v >= 0);
    if (v < 0) return;
    etichetta_->setText(QString::number(v));
    QColor sfondo = palette().color(QPalette::Button);
    switch (ColoreDiValore(Stati(), v, limiti_)) {
    case ColoreValore::Presenza: sfondo = Ciano; break;
    case ColoreValore::Recupero: sfondo = Rosso; break;
    case ColoreValore::Bianco: sfondo = Bianco; break;
    // Out of range, the label keeps the button face colour, not the black or grey of the grid
    // cells.
    case ColoreValore::Nero: break;
    }
    QPalette pal = etichetta_->palette();
    pal.setColor(QPalette::Window, sfondo);
    pal.setColor(QPalette::WindowText, Nero);
    etichetta_->setPalette(pal);
}

// A click on the value beside the grid: like a value cell, whatever the range.
void EditoreGrigliaValori::AzioneEtichetta(AzioneCella a) {
    const int v = Forma().ValoreEtichetta;
    VistaStati stati = Stati();
    // This path does not go through ApplicaAzione, so the index is checked against the size of the
    // state view here.
    if (v < 0 || a == AzioneCella::Nessuna || static_cast<size_t>(v) >= stati.size()) return;
    stati.Imposta(static_cast<size_t>(v), a == AzioneCella::Ammetti ? int32_t{Modo().Stato} : int32_t{ValoreEscluso});
    Modificato();
    ColoraEtichetta();
}

void EditoreGrigliaValori::ColoraGeneri() {
    for (int g = 0; g < generi_->rowCount(); ++g) generi_->item(g, 0)->setBackground(g + 1 == genere_ ? Ciano : Bianco);
}

// Makes a kind (1-based) current; a number out of range is ignored. Choosing the current kind
// again reloads and repaints it, but skips the recount and the panel. The order matters: genere_
// must be set before the limits are computed, and the limits before Colora uses them.
void EditoreGrigliaValori::ScegliGenere(int genere) {
    if (genere < 1 || genere > static_cast<int>(d_.Generi.size())) return;
    const bool cambiato = genere != genere_;
    genere_ = genere;
    // The inverse of the mapping at the opening: kind 3 with PrimoCodice 20 gives code 22.
    p_.Editori.TipoScelto(genere - 1 + d_.PrimoCodice);
    {
        const QSignalBlocker b(generi_);
        generi_->setCurrentCell(genere - 1, 0);
    }
    ColoraGeneri();
    // The levels are stored by id less 100, so id 103 reads entry 3; an id below 100 would index
    // outside the array.
    livelli_->setCurrentIndex(Tabelle().LivelliCondizioni[static_cast<size_t>(d_.Generi[static_cast<size_t>(genere - 1)].Id - 100)]);
    CalcolaLimiti();
    Colora();
    if (cambiato) {
        Fine();
        AggiornaPannello();
    }
}

// Changes what the next marks write, not the cells already marked. The level list is shown in
// recovery mode alone.
void EditoreGrigliaValori::ImpostaModoRecupero(bool recupero) {
    recupero_ = recupero;
    comandi_[0]->setText(recupero ? "Recupero" : "Presenze");
    Colore(comandi_[0], recupero ? &Rosso : &Ciano);
    livelli_->setVisible(recupero);
}

void EditoreGrigliaValori::ImpostaEntroLimiti(bool entro) {
    SelezioneEntroLimitiScelta(p_.Impostazioni, entro);
    Colore(comandi_[6], entro ? &Rosso : nullptr);
    Colore(comandi_[7], entro ? nullptr : &Rosso);
    // In presence mode this also colours the mode button, which is how it gets its cyan at the
    // opening, before ImpostaModoRecupero has ever run.
    if (!recupero_) Colore(comandi_[0], &Ciano);
}

// Applies one key or click. When nothing was applied, the cursor stays and the editor is not
// marked modified. There is no recount here: it follows at the release of the key or button, so a
// repeated key is not slowed by one recount per cell.
void EditoreGrigliaValori::Azione(int riga, int colonna, AzioneCella a) {
    if (!ApplicaAzione(Forma(), Stati(), riga, colonna, a, Modo())) return;
    Modificato();
    Colora();
    // After a value cell the cursor goes on to the next one, so a run of values can be entered
    // with one key; on a header cell it stays.
    if (riga >= 1 && colonna >= 1) {
        const auto [r, c] = CellaSeguente(Forma(), riga, colonna);
        valori_->setCurrentCell(r, c);
    } else {
        valori_->setCurrentCell(riga, colonna);
    }
}

void EditoreGrigliaValori::Massa(OperazioneMassa op) {
    ApplicaMassa(Forma(), Stati(), op, Modo());
    Colora();
    Modificato();
    Fine();
}

void EditoreGrigliaValori::AzzeraGenere() {
    AzzeraStati(Stati());
    const GenereGriglia& g = d_.Generi[static_cast<size_t>(genere_ - 1)];
    GenereAzzerato(Tabelle(), g.Id);
    {
        // With its signals blocked the box just shows the new state; otherwise its handler would
        // add a recount and a panel refresh to those below.
        const QSignalBlocker b(caselle_[static_cast<size_t>(genere_ - 1)]);
        caselle_[static_cast<size_t>(genere_ - 1)]->setChecked(true);
    }
    livelli_->setCurrentIndex(0);
    Colora();
    Modificato();
    Fine();
    AggiornaPannello();
}

// The end of a gesture: the live recount, with the kinds fixed while it runs.
void EditoreGrigliaValori::Fine() {
    // Reached when a gesture arrives while a recount is running. The kinds are already disabled by
    // the outer call, and enabling them here would unlock them before that recount ends.
    if (p_.RicalcoloInCorso) {
        VerificaRicalcolo();
        return;
    }
    generi_->setEnabled(false);
    VerificaRicalcolo();
    generi_->setEnabled(true);
}

void EditoreGrigliaValori::AggiornaPannello() {
    // isHidden() tells whether the panel was switched off, even while the window itself is not yet
    // on screen. A hidden panel is not calculated; MostraStatistiche does that when it opens it.
    if (pannello_->isHidden()) return;
    pannello_->Calcola(genere_);
    pannello_->MostraDistribuzione(genere_);
}

void EditoreGrigliaValori::MostraStatistiche(bool mostra) {
    QWidget* ultima = pannello_->Ultima();
    if (mostra) {
        pannello_->Comandi()->setVisible(true);
        if (ultima) ultima->setVisible(true);
        // Calculated before the panel is shown, so that it does not appear with the figures of an
        // earlier kind.
        pannello_->Calcola(genere_);
        pannello_->setVisible(true);
    } else {
        pannello_->Comandi()->setVisible(false);
        pannello_->setVisible(false);
        if (ultima) {
            ultima->setVisible(false);
            // Hidden on its own account too, so that it does not come back with its parent the
            // next time the panel opens.
            if (auto* avviso = ultima->findChild<QWidget*>("Label4")) avviso->setVisible(false);
        }
    }
    adjustSize();
}

void EditoreGrigliaValori::ImpostaRicerca(std::function<void()> ricerca) { pannello_->ImpostaRicerca(std::move(ricerca)); }
void EditoreGrigliaValori::ImpostaEsportaPronostico(std::function<void()> esporta) {
    pannello_->ImpostaEsportaPronostico(std::move(esporta));
}

// The kind arrives 0-based, while ScegliGenere counts from 1. Recovery mode brings up the level
// list, the control FuocoLivello gives the focus to.
void EditoreGrigliaValori::MostraRecuperoSenzaLivello(int genere, int /*valore*/) {
    ScegliGenere(genere + 1);
    ImpostaModoRecupero(true);
}

void EditoreGrigliaValori::FuocoLivello(int /*genere*/, int /*valore*/) { livelli_->setFocus(); }

// Unlike AggiornaPannello, this refreshes the distribution alone, and also while the panel is
// hidden.
void EditoreGrigliaValori::DopoRicalcolo() { pannello_->MostraDistribuzione(genere_); }

// Handles three sources in turn: the label beside the grid, the keys of the grid and the mouse on
// its viewport. Returning true keeps the event from the widget, so the table's own selection and
// editing do not act on it.
bool EditoreGrigliaValori::eventFilter(QObject* o, QEvent* e) {
    if (etichetta_ && o == etichetta_ && e->type() == QEvent::MouseButtonPress) {
        const Qt::MouseButton b = static_cast<QMouseEvent*>(e)->button();
        AzioneEtichetta(b == Qt::LeftButton    ? AzioneCella::Ammetti
                        : b == Qt::RightButton ? AzioneCella::Cancella
                                               : AzioneCella::Nessuna);
        // The label's release is not handled, so its recount runs at the press.
        Fine();
        return true;
    }
    if (o == valori_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        AzioneCella a = AzioneCella::Nessuna;
        const QString t = k->text();
        if (!TastoDiGioco(k)) return false;
        // Space, "+" and "S" mark a value; Backspace, "-" and "C" clear it.
        if (k->key() == Qt::Key_Space || t == "+" || t == "S" || t == "s") a = AzioneCella::Ammetti;
        else if (k->key() == Qt::Key_Backspace || t == "-" || t == "C" || t == "c") a = AzioneCella::Cancella;
        if (a == AzioneCella::Nessuna) return false;  // arrows move the cursor
        Azione(valori_->currentRow(), valori_->currentColumn(), a);
        return true;
    }
    if (o == valori_ && e->type() == QEvent::KeyRelease) {
        if (RilascioDelTastoPremuto(static_cast<QKeyEvent*>(e))) Fine();
        return false;
    }
    if (o != valori_->viewport()) return false;
    // Qt reports the second press of two quick clicks as a double click; without that case, fast
    // clicking would lose every other mark.
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        auto* m = static_cast<QMouseEvent*>(e);
        const QModelIndex i = valori_->indexAt(m->position().toPoint());
        if (!i.isValid()) return true;
        valori_->setFocus();
        valori_->setCurrentCell(i.row(), i.column());
        const AzioneCella a = m->button() == Qt::LeftButton    ? AzioneCella::Ammetti
                              : m->button() == Qt::RightButton ? AzioneCella::Cancella
                                                               : AzioneCella::Nessuna;
        Azione(i.row(), i.column(), a);
        return true;
    }
    if (e->type() == QEvent::MouseMove) {
        auto* m = static_cast<QMouseEvent*>(e);
        const QModelIndex i = valori_->indexAt(m->position().toPoint());
        const Qt::MouseButtons b = m->buttons();
        // The buttons are compared exactly, so a drag with both held paints nothing. Unlike a
        // click, a drag leaves the cursor on the cell under the pointer.
        if (i.isValid() && (b == Qt::LeftButton || b == Qt::RightButton)) {
            valori_->setCurrentCell(i.row(), i.column());
            if (ApplicaTrascinamento(Forma(), Stati(), i.row(), i.column(),
                                     b == Qt::LeftButton ? AzioneCella::Ammetti : AzioneCella::Cancella, Modo())) {
                Modificato();
                Colora();
            }
            return true;
        }
        if (b == Qt::NoButton) Fine();
        return false;
    }
    // A click is complete at its release: the recount runs then (and a drag's, once).
    if (e->type() == QEvent::MouseButtonRelease) {
        Fine();
        return true;
    }
    return false;
}

// Each opening builds a new editor on the stack, which is gone when exec() returns. The lambdas
// keep a reference to the main window and a pointer to the description, so both must outlive the
// registration.
void CollegaEditoriGriglia(FinestraPrincipale& f) {
    for (const DescrizioneEditoreGriglia* d : {&EditoreSomma(), &EditoreCasella(), &EditoreDistanza(), &EditoreBaricentro(),
                                               &EditoreSommaDecUnita(), &EditoreDistanzaTraNumeri(),
                                               &EditoreRitardoAmbata()})
        Registro(f).Registra(QString::fromStdString(d->Finestra), [&f, d] {
            EditoreGrigliaValori e(f, *d);
            if (f.HaComando("MenuArchivio_7")) e.ImpostaRicerca([&f] { f.Esegui("MenuArchivio_7"); });
            // The frequency table of the 50 numbers into the forecast (source
            // 2): a button of "Somma" and "Casella" only.
            if (d == &EditoreSomma() || d == &EditoreCasella())
                e.ImpostaEsportaPronostico([&f] {
                    // The parameter must be passed before Apri, since the window opened there runs
                    // with it already set.
                    PassaParametro(f.Stato(), 2);
                    Registro(f).Apri("StatEsportaPronostico", TipoInvariato);
                });
            e.exec();
        });
}
