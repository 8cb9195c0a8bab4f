/*
 * Builds and drives the window where count conditions are edited in grids whose cells are
 * excluded, present or recovery, with a level for a cell or for a whole kind. A table description
 * chooses the variant, and the constructor derives grids, lists, boxes and layout from it. Mouse
 * and key events enter through the event filter, change the condition tables by way of SuCella,
 * Gesto or CasellaSchema, repaint, call Modificato and end in Fine, which asks for the recount and
 * may refresh the statistics. In-force flags of a grid with an in-force column live in attive_ and
 * reach the tables only at set moments, such as before a recount and at confirmation.
 */
#include "gui/conditions/EditoreConteggi.h"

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
#include <QSignalBlocker>
#include <QStringListModel>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/program/Programma.h"
#include "core/program/ProcedureProgramma.h"
#include "core/conditions/CelleConteggio.h"
#include "core/conditions/CondizioniCifre.h"
#include "core/app/Avvisi.h"
#include "core/misure/Livellazione.h"
#include "core/conditions/ProtocolloEditor.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "core/system/Pronostico.h"
#include "gui/app/Aiuto.h"
#include "gui/app/Dialoghi.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/ModelloTabellaAnnuale.h"
#include "gui/app/TastoPremuto.h"
#include "gui/conditions/EditoriCifre.h"
#include "gui/conditions/EditoriForma.h"
#include "gui/conditions/PannelloStatistiche.h"
#include "gui/app/RegistroEditori.h"

namespace {

const QColor Ciano(0, 255, 255), Rosso(255, 0, 0), Nero(0, 0, 0), Grigio(159, 159, 159), Pesca(255, 224, 192),
    Rosa(255, 192, 192);

// In twips. The in-force column takes the larger of this and the width of "Disattiva" plus 10
// pixels, so the word fits whatever the font.
constexpr int LarghezzaAttiva = 1000;

// Translates the table description into the settings the base editor is constructed with. It must
// be a free function, since it runs in the initializer list before the editor's own members exist.
EditorCondizioni::Impostazione ImpostazioneDi(const DescrizioneTabellaConteggi& d) {
    EditorCondizioni::Impostazione i;
    i.CodiceFinestra = d.CodiceFinestra;
    i.SlotPosizione = d.SlotPosizione;
    // The patterns are edited on a working copy (form B): the editor writes
    // it before each recount and at "OK", and signals at every "OK".
    const bool schemi = d.Schemi != SchemiTabella::Nessuno;
    i.FormaCopia = schemi ? EditorCondizioni::Forma::B : EditorCondizioni::Forma::A;
    i.AttivaGeneriVuoti = !schemi;  // a pattern is empty only without cells too
    // With a reset button the name Cancella_0 is already taken by it, so "Annulla" gets index 3.
    if (d.Azzera) i.IndiceAnnulla = 3;
    i.NomePulsanti = d.NomePulsanti.c_str();
    i.CercaRecuperiSenzaLivello = d.ChiediRecuperi;
    // The kinds are pushed in row order, so the index of a kind is also its index in d_.Righe; the
    // methods that receive a kind index rely on that.
    for (const RigaTabellaConteggi& r : d.Righe) i.Generi.push_back(GenereCelle(r.Id));
    return i;
}

// "Livello -->" and the counts 0..valori-1 over the level lists of a row,
// which stand side by side without gaps, `lista` wide each: each count is
// centred over its own list and the caption stands before the first.  The
// caption lies at the right of the span it is given, whose right edge is the
// lists' own.
QWidget* TitoloLivelli(QWidget* parent, int valori, int lista) {
    auto* titolo = new QWidget(parent);
    titolo->setObjectName("Label1_1");
    auto* riga = new QHBoxLayout(titolo);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->setSpacing(0);
    // The stretch comes first and takes all the spare width, which presses the caption and the
    // counts against the right edge, where the lists end.
    riga->addStretch();
    auto* livello = new QLabel("Livello -->", titolo);
    livello->setObjectName("Label1_1_Livello");
    riga->addWidget(livello);
    for (int v = 0; v < valori; ++v) {
        auto* n = new QLabel(QString::number(v), titolo);
        n->setObjectName(QString("Label1_1_%1").arg(v));
        n->setAlignment(Qt::AlignCenter);
        // Fixed width and zero spacing keep count v over list v: with 6 lists of 50 pixels the
        // counts fill the last 300 pixels, and count 2 starts 100 pixels into them.
        n->setFixedWidth(lista);
        riga->addWidget(n);
    }
    return titolo;
}

// True as soon as one value of the kind is a presence or a recovery. The loop covers the values
// the kind itself admits, which may differ from the number of columns the grid shows.
bool HaValore(const TabelleCondizioni& t, int id) {
    for (int v = 0; v < NumValoriCondizione(id); ++v)
        if (*StatoCella(t, id, v) != ValoreEscluso) return true;
    return false;
}

// First title of both statistics frames; CalcolaAnnuale later replaces the one of the per-value
// panel with the title of the row.
constexpr const char* TitoloStatistiche = "Statistiche sulle colonne in archivio";

// Builds the description shared by the two pattern editors; `sequele` picks the ids, the captions
// and the statistic. Each has eleven rows and no caption column, so the count v stands in grid
// column v.
DescrizioneTabellaConteggi TabellaSchemi(bool sequele) {
    DescrizioneTabellaConteggi x;
    x.Finestra = sequele ? "SequeleDue" : "CondizTre";
    x.Titolo = sequele ? "Sequele pari dispari" : "Pari e dispari:";
    x.CodiceFinestra = sequele ? CalcoloSequeleDue : CalcoloCondizTre;
    x.SlotPosizione = SlotPosizioneEditore(x.Finestra);
    // The id just before the first row's: k starts at 1, so row 0 gets primo + 1 with the caption
    // "1" and row 10 gets primo + 11.
    const int primo = sequele ? PrimoIdSequele : PrimoIdPariDispari;
    for (int k = 1; k <= 11; ++k) x.Righe.push_back({primo + k, std::to_string(k)});
    x.NomeGriglia = "MSFColFilRis";
    x.Didascalie = false;
    x.Schemi = sequele ? SchemiTabella::Sequele : SchemiTabella::PariDispari;
    x.LarghezzaMedia = sequele ? 6 : 5;
    x.ColonnaPercento = true;
    // The patterns are read from the tables passed at each call, so a new call sees the patterns
    // as edited by then. `sequele` is captured by value because the function object outlives this
    // call.
    x.Statistica = [sequele](const Programma&, const TabelleCondizioni& t) {
        DescrizioneStatistica d = sequele ? StatisticaSequele(t.SchemiSequele) : StatisticaPariDispari(t.SchemiPariDispari);
        d.ValoreConUguale = true;
        return d;
    };
    return x;
}

// Cells 1 to 5 hold the pattern and index 0 is not looked at. A parity cell is filled with 0 or 1,
// a sequence cell also with 2, hence the two limits: five cells holding 2 are an empty parity
// pattern but a full sequence pattern of "PD".
bool SchemaVuoto(const std::array<uint8_t, 6>& schema, bool sequele) {
    for (size_t i = 1; i <= 5; ++i)
        if (schema[i] < (sequele ? 3 : 2)) return false;
    return true;
}

}  // namespace

// Built at the first call and then shared. The registration keeps a pointer to it for later
// openings, so it has to be a static object and not a temporary.
const DescrizioneTabellaConteggi& TabellaPariDispari() {
    static const DescrizioneTabellaConteggi d = TabellaSchemi(false);
    return d;
}

const DescrizioneTabellaConteggi& TabellaSequele() {
    static const DescrizioneTabellaConteggi d = TabellaSchemi(true);
    return d;
}

// The description of the count conditions, filled once by a lambda that runs at the first call.
const DescrizioneTabellaConteggi& TabellaCondizioniUno() {
    static const DescrizioneTabellaConteggi d = [] {
        DescrizioneTabellaConteggi x;
        x.Finestra = "Sequele1";
        // The values stand over their columns in the grid's header row, not in
        // blanks of the caption that a frame would cut.
        x.Titolo = "Condizioni uno:";
        x.IntestazioneValori = true;
        x.CodiceFinestra = CalcoloSequele1;
        x.SlotPosizione = 3;
        // Makes CambiatoDallaCopia compare the in-force flag of each row before it asks the base
        // class.
        x.ConfrontaOgniAttivazione = true;
        x.CursoreSuSviluppa = true;
        // The row functions count from 1 and d_.Righe from 0, so grid row 0 holds the id and the
        // caption of count row 1.
        for (int r = 1; r <= NumRigheConteggio; ++r) x.Righe.push_back({IdRigaConteggio(r), DidascaliaRigaConteggio(r)});
        // This statistic depends on the number states of the forecast and not on the condition
        // tables, which is why the second argument is unused.
        x.Statistica = [](const Programma& p, const TabelleCondizioni&) {
            DescrizioneStatistica d = StatisticaConteggio(p.Sistema.StatoNumeri);
            d.ValoreConUguale = true;
            return d;
        };
        return x;
    }();
    return d;
}

// Creates the controls first, lays them out, and only then loads the cells and sets the current
// cell. That order matters: a change of the current cell reaches RigaCorrente and
// AggiornaPannello, which use the statistics panel, so the panel must exist by then. The base
// class is built first because the statistic is computed from its tables.
EditoreConteggi::EditoreConteggi(FinestraPrincipale& finestra, const DescrizioneTabellaConteggi& d, QWidget* parent)
    : EditorCondizioni(finestra, ImpostazioneDi(d), parent), d_(d), statistica_(d.Statistica(p_, Tabelle())) {
    setObjectName(QString::fromStdString(d_.Finestra));
    setWindowTitle(QString::fromStdString(d_.Titolo));
    ImpostaArgomentoAiuto(this, d_.ArgomentoAiuto);
    // With a kind list the grid has one row, for the kind chosen.
    const int n = d_.ElencoGeneri ? 1 : static_cast<int>(d_.Righe.size());
    const bool schemi = d_.Schemi != SchemiTabella::Nessuno;
    // With captions the grid's column 0 is theirs and value v stands in column v + 1; without them
    // value v stands in column v.
    primaColonna_ = d_.Didascalie ? 1 : 0;
    const int AltezzaRiga = d_.AltezzaRiga;

    // The grids: one of every row, or the configuration's, each with its
    // level lists (one row beside each grid row, or above and below it).
    std::vector<GrigliaTabella> specifiche = d_.Griglie;
    // Without configured grids one grid holds all n rows, so the code below deals with a list of
    // grids in both cases.
    if (specifiche.empty()) specifiche.push_back({d_.NomeGriglia, "", n, d_.NumValori});
    std::vector<QGridLayout*> listeGriglie;
    // One item model for every level list (up to a hundred of them), so the window opens at once.
    QStringList voci;
    // Entry l is the text of level l and entry 0 means no level, so the index of a list can be
    // used directly as the level.
    for (int l = 0; l <= NumLivelli; ++l) voci << QString::fromStdString(VoceComboLivello(l));
    auto* modelloLivelli = new QStringListModel(voci, this);
    // With the lists over and under the grid each list is as wide as its
    // column: the value columns take the width a list needs for "MM".
    int larghezzaCella = DaTwip(d_.LarghezzaCella);
    if (d_.ListeSopraSotto) {
        // A throwaway list measured for its width. It gets the model, style and height of the real
        // ones, because all three can change the width a style asks for.
        QComboBox prova;
        prova.setModel(modelloLivelli);
        prova.setStyleSheet(QString("QComboBox { background-color: %1; }").arg(Pesca.name()));
        prova.setFixedHeight(DaTwip(315));
        larghezzaCella = LarghezzaComboPerVoci(&prova, larghezzaCella);
    }
    // Row number, across all grids, of the first row of the grid being built. With grids of 3 and
    // 4 rows the second starts at 3, and its local row 1 is row 4 of the window.
    int prima = 0;
    for (const GrigliaTabella& sg : specifiche) {
        const int righe = sg.Righe, valori = sg.NumValori;
        // The in-force column, when there is one, is the last, so its index plus one is the column
        // count; otherwise captions and values make up the whole grid.
        const int colonne = ColonnaAttiva() >= 0 ? ColonnaAttiva() + 1 : primaColonna_ + valori;
        QTableWidget* g = NuovaGriglia(this, QString::fromStdString(sg.Nome), righe, colonne, AspettoCelle());
        griglie_.push_back({g, prima, righe, valori});
        // The first grid also serves as "the" grid wherever a variant has just one, and as the
        // fallback of GrigliaDi.
        if (!griglia_) griglia_ = g;
        // Without tracking, Qt sends move events only while a button is down. The filter needs the
        // others too: the cursor follows the pointer, and a move without a stroke starts a waiting
        // recount.
        g->setMouseTracking(true);
        g->viewport()->setMouseTracking(true);
        if (d_.Didascalie) g->setColumnWidth(0, DaTwip(d_.LarghezzaDidascalie));
        for (int v = 0; v < valori; ++v) g->setColumnWidth(ColonnaValore(v), larghezzaCella);
        if (ColonnaLivello() >= 0) {
            // The column before the level cell carries the words "Livello -->", so its width
            // follows the font as well.
            g->setColumnWidth(ColonnaLivello() - 1, std::max(DaTwip(800), g->fontMetrics().horizontalAdvance("Livello -->") + 10));
            g->setColumnWidth(ColonnaLivello(), DaTwip(d_.LarghezzaCella));
        }
        if (ColonnaAttiva() >= 0)
            g->setColumnWidth(ColonnaAttiva(), std::max(DaTwip(schemi ? 720 : LarghezzaAttiva),
                                                        g->fontMetrics().horizontalAdvance("Disattiva") + 10));
        for (int r = 0; r < righe; ++r) {
            g->setRowHeight(r, DaTwip(AltezzaRiga));
            const int riga = prima + r;
            for (int c = 0; c < colonne; ++c) {
                // Negative for the caption column. Columns past the last value start blank and are
                // filled later by ColoraLivello and ColoraAttiva.
                const int v = c - primaColonna_;
                g->item(r, c)->setText(v < 0        ? QString::fromStdString(d_.Righe[static_cast<size_t>(riga)].Didascalia)
                                       : v < valori ? QString(" %1").arg(v)
                                                    : QString());
            }
            // Captions alternate by window row, not by row within the grid, unless the description
            // gives its own rule.
            const bool rosa = d_.DidascaliaRosa ? d_.DidascaliaRosa(riga) : riga % 2 == 0;
            if (d_.Didascalie) g->item(r, 0)->setBackground(rosa ? Rosa : Pesca);
            if (ColonnaLivello() >= 0) {
                g->item(r, ColonnaLivello() - 1)->setText("Livello -->");
                g->item(r, ColonnaLivello() - 1)->setBackground(rosa ? Rosa : Pesca);
            }
        }
        if (d_.Didascalie) {
            // The captions whole, whatever the font.
            g->resizeColumnToContents(0);
            // The contents decide the width, with 8 pixels to spare, but the column does not get
            // narrower than the configured width.
            g->setColumnWidth(0, std::max(g->columnWidth(0) + 8, DaTwip(d_.LarghezzaDidascalie)));
        }
        int intestazione = 0;
        if (d_.IntestazioneValori) {
            QStringList valoriSopra;
            // The header has an entry for each column, so the caption, level and in-force columns
            // need empty strings to keep the numbers over their own values.
            for (int c = 0; c < colonne; ++c) {
                const int v = c - primaColonna_;
                valoriSopra << (v >= 0 && v < valori ? QString::number(v) : QString());
            }
            g->setHorizontalHeaderLabels(valoriSopra);
            g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
            g->horizontalHeader()->setFixedHeight(DaTwip(AltezzaRiga));
            g->horizontalHeader()->show();
            intestazione = DaTwip(AltezzaRiga);
        }
        // The grid is fixed to the exact sum of its columns, rows, header and frame, so all its
        // cells show without scrolling. The clear column and the pattern grid later copy this
        // height.
        int larghezza = 2 * g->frameWidth(), altezza = 2 * g->frameWidth() + intestazione;
        for (int c = 0; c < colonne; ++c) larghezza += g->columnWidth(c);
        for (int r = 0; r < righe; ++r) altezza += g->rowHeight(r);
        g->setFixedSize(larghezza, altezza);
        // Keys arrive at the grid and mouse events at its viewport, so both are filtered;
        // FiltroGriglia tells them apart by the object.
        g->installEventFilter(this);
        g->viewport()->installEventFilter(this);
        TabelloneDiGioco(g);
        // `prima` is captured by value, since the loop goes on changing it. The row is -1 when the
        // grid has no current cell, and that is no kind.
        connect(g, &QTableWidget::currentCellChanged, this, [this, prima](int riga) {
            if (riga >= 0) RigaCorrente(prima + riga);
        });

        auto* liste = new QGridLayout;
        liste->setSpacing(0);
        // The top margin skips the grid's frame and header, so that list row r starts level with
        // grid row r. With the lists above and below, the grid is in this same layout and needs no
        // offset.
        liste->setContentsMargins(0, d_.ListeSopraSotto ? 0 : g->frameWidth() + intestazione, 0, 0);
        listeGriglie.push_back(liste);
        // When a kind has a single level, the level is a grid cell; no list is made and combo_
        // stays empty, which ImpostaCombo and FuocoLivello allow for.
        for (int r = 0; r < righe && !d_.LivelloPerGenere; ++r) {
            const int riga = prima + r;
            // One entry for each row, in window order across the grids, so combo_ is indexed by
            // the window row and not by the local one.
            combo_.emplace_back();
            for (int v = 0; v < valori; ++v) {
                auto* c = new QComboBox(this);
                c->setObjectName(d_.NomeCombo ? QString::fromStdString(d_.NomeCombo(riga, v))
                                              : QString("CombRec%1_%2").arg(riga + 1).arg(v));
                c->setModel(modelloLivelli);
                const bool sopra = d_.ListeSopraSotto && r == 0;
                c->setStyleSheet(QString("QComboBox { background-color: %1; }").arg((riga % 2 == 0 ? Pesca : Rosa).name()));
                c->setFixedHeight(DaTwip(d_.ListeSopraSotto ? 315 : AltezzaRiga));
                c->setFixedWidth(d_.ListeSopraSotto ? g->columnWidth(ColonnaValore(v)) : LarghezzaComboPerVoci(c, DaTwip(670)));
                // A list takes the focus by click and not by Tab, so moving through the window
                // with Tab does not stop at each of them.
                c->setFocusPolicy(Qt::ClickFocus);
                if (d_.ListeSopraSotto) liste->addWidget(c, sopra ? 0 : 2, ColonnaValore(v));
                else liste->addWidget(c, r, v);
                combo_.back().push_back(c);
                // Row and value are captured by value because the loops move on. The signal is
                // `activated`, which Qt sends for a choice by the user even when the entry stays
                // the same.
                connect(c, &QComboBox::activated, this, [this, riga, v](int indice) {
                    if (aggiornamentoCombo_ || !Modificabile(riga, v)) return;
                    // With a kind list, choosing the level the cell already has ends here: nothing
                    // is marked as modified and no recount is asked for.
                    if (d_.ElencoGeneri && indice == LivelloCella(Tabelle(), static_cast<int>(Id(riga)), v)) return;
                    SuCella(riga, v, [indice](uint8_t& s, int32_t& l) { ScegliLivelloConteggio(s, l, indice); });
                    VaiA(riga, ColonnaValore(v));
                    Colora(riga);
                    Modificato();
                    Fine();
                    // Fine refreshes the panel only for patterns and for a level held by the kind,
                    // so these two variants ask for it themselves.
                    if (d_.Attivazione == AttivazioneTabella::Caselle || d_.PannelloSotto) AggiornaPannello();
                });
            }
        }
        // The grid spans as many layout columns as it has columns of its own, which lets a list
        // placed at ColonnaValore(v) stand over or under its value.
        if (d_.ListeSopraSotto) liste->addWidget(g, 1, 0, 1, colonne);
        prima += righe;
    }
    // The layouts with a single grid use this one; the frames further down walk through
    // listeGriglie instead.
    QGridLayout* liste = listeGriglie.front();

    // The activation boxes, one per kind, beside the lists of its row (or
    // under one another beside the kind list).
    if (d_.Attivazione == AttivazioneTabella::Caselle)
        for (int k = 0; k < static_cast<int>(d_.Righe.size()); ++k) {
            auto* b = new QCheckBox(QString::fromStdString(d_.TestoCasella), this);
            b->setObjectName(d_.Righe.size() == 1 ? QString("CheckCol") : QString("CheckCol_%1").arg(k));
            b->setChecked(Tabelle().CondAttiva[static_cast<size_t>(d_.Righe[static_cast<size_t>(k)].Id)] == 1);
            // Connected to `clicked`, which setChecked does not emit, so the reset and the refresh
            // after a recount can set the boxes without running Attivazione.
            connect(b, &QCheckBox::clicked, this, [this, k](bool attiva) { Attivazione(k, attiva); });
            if (!d_.ElencoGeneri) {
                // Ends at the last grid whose first row is not beyond k. With first rows 0 and 3,
                // kind 2 belongs to grid 0 as its row 2 and kind 3 to grid 1 as its row 0.
                size_t g = 0;
                while (g + 1 < griglie_.size() && k >= griglie_[g + 1].prima) ++g;
                const int r = k - griglie_[g].prima;
                if (d_.ListeSopraSotto) {
                    // Beside the grid, one box a row, the lowest at the lower row.
                    auto* box = listeGriglie[g]->itemAtPosition(1, griglie_[g].w->columnCount() + 1);
                    QVBoxLayout* v = box ? static_cast<QVBoxLayout*>(box->layout()) : nullptr;
                    // The first box of a grid creates the column layout, and the following ones
                    // find it at the same position and are stacked in it.
                    if (!v) {
                        v = new QVBoxLayout;
                        v->setSpacing(0);
                        listeGriglie[g]->addLayout(v, 1, griglie_[g].w->columnCount() + 1);
                    }
                    v->addWidget(b);
                } else {
                    // The lists occupy columns 0 to valori - 1, so the box goes into the first
                    // free column of the same row.
                    listeGriglie[g]->addWidget(b, r, griglie_[g].valori);
                }
            }
            caselle_.push_back(b);
            CasellaAttivazione(d_.Righe[static_cast<size_t>(k)].Id, b);
        }
    if (d_.ElencoGeneri) {
        // The list may have more entries than there are kinds. An entry without its own text takes
        // the caption of its row.
        const int righe = static_cast<int>(std::max(d_.VociElenco.size(), d_.Righe.size()));
        elenco_ = NuovaGriglia(this, "MSFlexGrid5", righe, 1, AspettoCelle());
        elenco_->setColumnWidth(0, std::max(DaTwip(1730), elenco_->fontMetrics().horizontalAdvance("Interruzioni consecutivi") + 12));
        int a = 2 * elenco_->frameWidth();
        for (int r = 0; r < righe; ++r) {
            elenco_->setRowHeight(r, DaTwip(270) + 4);
            a += elenco_->rowHeight(r);
            elenco_->item(r, 0)->setText(QString::fromStdString(
                r < static_cast<int>(d_.VociElenco.size()) ? d_.VociElenco[static_cast<size_t>(r)] : d_.Righe[static_cast<size_t>(r)].Didascalia));
        }
        elenco_->setFixedSize(elenco_->columnWidth(0) + 2 * elenco_->frameWidth(), a);
        // An entry past the last kind shows the last kind: with 3 kinds and 4 entries, row 3 gives
        // kind 2.
        connect(elenco_, &QTableWidget::currentCellChanged, this, [this](int riga) {
            if (riga >= 0) MostraGenere(std::min(riga, static_cast<int>(d_.Righe.size()) - 1));
        });
    }

    if (schemi || d_.ColonnaCancella) {
        // The clear column: "<--Canc." beside each row.
        cancella_ = NuovaGriglia(this, "MSFlCancella", n, 1, AspettoCelle());
        // The clear column acts on mouse releases, which eventFilter picks up from the viewport.
        cancella_->installEventFilter(this);
        cancella_->viewport()->installEventFilter(this);
        TabelloneDiGioco(cancella_);
        cancella_->setColumnWidth(0, std::max(DaTwip(700), cancella_->fontMetrics().horizontalAdvance("<--Canc.") + 10));
        for (int r = 0; r < n; ++r) {
            cancella_->setRowHeight(r, DaTwip(AltezzaRiga));
            QTableWidgetItem* it = cancella_->item(r, 0);
            it->setText("<--Canc.");
            it->setBackground(r % 2 == 0 ? Pesca : Rosa);
        }
        cancella_->setFixedSize(cancella_->columnWidth(0) + 2 * cancella_->frameWidth(), griglia_->height());
    }
    if (schemi) {
        // The pattern grid: a coloured strip, then the five cells.
        schemi_ = NuovaGriglia(this, "MSFColFil", n, 6, AspettoCelle());
        schemi_->installEventFilter(this);
        schemi_->viewport()->installEventFilter(this);
        TabelloneDiGioco(schemi_);
        schemi_->setMouseTracking(true);
        schemi_->viewport()->setMouseTracking(true);
        QFont grassetto = schemi_->font();
        grassetto.setBold(true);
        schemi_->setFont(grassetto);
        const bool sequele = d_.Schemi == SchemiTabella::Sequele;
        schemi_->setColumnWidth(0, DaTwip(sequele ? 150 : 170));
        for (int c = 1; c <= 5; ++c) schemi_->setColumnWidth(c, DaTwip(sequele ? 550 : 540));
        for (int r = 0; r < n; ++r) {
            schemi_->setRowHeight(r, DaTwip(AltezzaRiga));
            schemi_->item(r, 0)->setBackground(r % 2 == 0 ? Pesca : Rosa);
        }
        int l = 2 * schemi_->frameWidth();
        for (int c = 0; c < schemi_->columnCount(); ++c) l += schemi_->columnWidth(c);
        schemi_->setFixedSize(l, griglia_->height());
        // The cursor of the pattern grid pulls the count grid to the same row, and it is that
        // grid's signal which updates the statistics. The test on the row leaves the count grid's
        // cursor alone while moving along one pattern.
        connect(schemi_, &QTableWidget::currentCellChanged, this, [this](int riga) {
            if (riga >= 0 && riga != griglia_->currentRow()) griglia_->setCurrentCell(riga, griglia_->currentColumn());
        });
        // A hidden label that CalcolaAnnuale finds by its name and fills with the marks of the
        // pattern. It exists in the pattern editors alone.
        auto* lab = new QLabel(this);
        lab->setObjectName("LabSeg");
        lab->hide();
    }

    // Statistics panel.
    pannello_ = new PannelloStatistiche(f_, statistica_, this);
    pannello_->setObjectName("Frame1");
    pannello_->Griglia()->setObjectName("MSFlexGrid2");
    pannello_->Griglia()->setColumnHidden(ColPercento, !d_.ColonnaPercento);
    pannello_->setTitle(TitoloStatistiche);
    pannello_->Comandi()->setVisible(false);
    {
        // Every value row in sight.
        QTableView* g = pannello_->Griglia();
        int a = 2 * g->frameWidth() + 2 + g->horizontalHeader()->height();
        for (int r = 0; r < g->model()->rowCount(); ++r) a += g->rowHeight(r);
        g->setMinimumHeight(std::max(g->minimumHeight(), a));
    }
    pannello_->DopoRicerca = [this] { AggiornaPannello(); };
    annuale_ = new QGroupBox(TitoloStatistiche, this);
    annuale_->setObjectName("Frame3");
    // One column for each value of the statistic, held between 1 and MaxValoriAnnuali: Minimo 0
    // and Massimo 5 give 6 columns, headed 0 to 5. The empty heading put first belongs to the
    // column of the row labels.
    const int valoriAnni = std::clamp<int>(statistica_.Massimo - statistica_.Minimo + 1, 1, MaxValoriAnnuali);
    QStringList teste{""};
    for (int v = 0; v < valoriAnni; ++v) teste << QString(" %1").arg(statistica_.Minimo + v);
    modelloAnni_ = new ModelloTabellaAnnuale(teste, this);
    anni_ = NuovaVista(annuale_, "MSFlexGrid1", modelloAnni_, {.IntestazioniRighe = false});
    // A column holds its "Media" whole (up to six characters).
    const int larghezzaAnno =
        std::max(DaTwip(510), anni_->fontMetrics().horizontalAdvance(QString(static_cast<int>(d_.LarghezzaMedia), '0')) +
                                  d_.MargineColonnaAnno);
    // Runs up to and including valoriAnni because column 0 is counted besides the values; the next
    // line then gives column 0 its own width.
    for (int c = 0; c <= valoriAnni; ++c) anni_->setColumnWidth(c, larghezzaAnno);
    anni_->setColumnWidth(0, anni_->fontMetrics().horizontalAdvance("Media") + 12);
    anni_->setFixedWidth(larghezzaAnno * valoriAnni + anni_->columnWidth(0) + 2 * anni_->frameWidth() + 20);
    anni_->setMinimumHeight(DaTwip(4000));
    // A click on a heading sorts by that column and reverses the direction used before.
    connect(anni_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { OrdinaAnnuale(c); });
    (new QVBoxLayout(annuale_))->addWidget(anni_);

    const QString nomePulsanti = QString::fromStdString(d_.NomePulsanti);
    auto* statistiche = new QPushButton("Statistiche", this);
    statistiche->setObjectName(nomePulsanti + "_2");
    statistiche->setToolTip(!d_.SuggerimentoStatistiche.empty() ? QString::fromStdString(d_.SuggerimentoStatistiche)
                            : schemi                            ? " Analisi statistica "
                                                                : " Statistiche sulle colonne vincenti ");
    statistiche->setAutoDefault(false);
    // Reads the hidden flag rather than the visibility, so the button shows the panels when they
    // are hidden and hides them otherwise.
    connect(statistiche, &QPushButton::clicked, this, [this] { MostraStatistiche(pannello_->isHidden()); });
    ricercaPulsante_ = new QPushButton("Ricerca", this);
    ricercaPulsante_->setObjectName(nomePulsanti + "_6");
    ricercaPulsante_->setToolTip("  Impostazione di ricerca dell'archivio  ");
    ricercaPulsante_->setAutoDefault(false);
    // Without a search hook the button does nothing. With one, the search runs to its end before
    // the archive statistics are computed again.
    connect(ricercaPulsante_, &QPushButton::clicked, this, [this] {
        if (!ricerca_) return;
        ricerca_();
        DopoRicerca();
        AggiornaPannello();
    });

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(ricercaPulsante_);
    pulsanti->addWidget(statistiche);
    if (d_.Azzera) {
        auto* azzera = new QPushButton("Azzera", this);
        azzera->setObjectName("Cancella_0");
        azzera->setToolTip(" Azzera condizione ");
        azzera->setAutoDefault(false);
        connect(azzera, &QPushButton::clicked, this, [this] { Azzera(); });
        pulsanti->insertWidget(0, azzera);
        if (d_.SuggerimentoStatistiche.empty()) statistiche->setToolTip(" Analisi statistica ");
    }
    if (d_.EtichettaGenere) {
        etichetta_ = new QLabel(this);
        etichetta_->setObjectName("Label1");
        etichetta_->setMinimumWidth(DaTwip(2415));
        // Inserted at the front after the reset button, so the label of the kind stands to its
        // left.
        pulsanti->insertWidget(0, etichetta_);
    }
    // Set by the layouts that only build the upper part. It stays null when the branch has laid
    // out the whole window, and the common lower part is then skipped.
    QLayout* cima = nullptr;
    if (d_.Attivazione == AttivazioneTabella::Caselle) {
        // The shape editors: the condition frames on top, the panel below.
        auto* frami = new QGridLayout;
        for (size_t g = 0; g < griglie_.size(); ++g) {
            auto* condizione = new QGroupBox(QString::fromStdString(specifiche[g].Titolo), this);
            condizione->setObjectName(QString("FramCondizione_%1").arg(g));
            auto* lc = new QHBoxLayout(condizione);
            // With a kind list the activation boxes stand in a column beside it, since the grid's
            // single row serves all the kinds.
            if (elenco_) {
                lc->addWidget(elenco_, 0, Qt::AlignTop);
                auto* box = new QVBoxLayout;
                for (QCheckBox* b : caselle_) box->addWidget(b);
                box->addStretch();
                lc->addLayout(box);
            }
            // With lists above and below, the grid is already inside the layout added next, and a
            // widget belongs to one layout.
            if (!d_.ListeSopraSotto) lc->addWidget(griglie_[g].w, 0, Qt::AlignTop);
            lc->addLayout(listeGriglie[g]);
            lc->setAlignment(listeGriglie[g], Qt::AlignTop);
            lc->addStretch();
            // At least one, so that the division is defined. With 2 frames a row, frame 3 goes to
            // row 1, column 1.
            const int per = std::max(d_.FramiPerRiga, 1);
            frami->addWidget(condizione, static_cast<int>(g) / per, static_cast<int>(g) % per);
        }
        areaCondizione_ = new QVBoxLayout;
        areaCondizione_->addLayout(frami);
        cima = areaCondizione_;
    } else if (d_.PannelloSotto) {
        // The in-force column with the panel below: the grid, its lists
        // (under their caption) and the clear column side by side.
        auto* alto = new QGridLayout;
        alto->setHorizontalSpacing(DaTwip(90));
        // The caption takes its width from the first list, so it is made only when there are
        // lists.
        if (d_.TitoloLivelli && !combo_.empty())
            alto->addWidget(TitoloLivelli(this, NumValori(0), combo_.front().front()->maximumWidth()), 0, 0, 1, 2);
        alto->addWidget(griglia_, 1, 0, Qt::AlignTop);
        alto->addLayout(liste, 1, 1, Qt::AlignTop);
        if (cancella_) alto->addWidget(cancella_, 1, 2, Qt::AlignTop);
        alto->setColumnStretch(3, 1);
        cima = alto;
    } else if (!schemi) {
        auto* destra = new QVBoxLayout;
        destra->addWidget(pannello_);
        destra->addWidget(Pannello());
        destra->addLayout(pulsanti);
        destra->addWidget(PulsantiChiusura());
        destra->addWidget(annuale_);
        destra->addStretch();
        auto* principale = new QHBoxLayout(this);
        // Ties the window to the size its contents ask for: showing or hiding the statistics
        // frames resizes it, and the user cannot.
        principale->setSizeConstraint(QLayout::SetFixedSize);
        principale->addWidget(griglia_, 0, Qt::AlignTop);
        principale->addLayout(liste);
        principale->addLayout(destra);
    } else {
        const bool sequele = d_.Schemi == SchemiTabella::Sequele;
        auto* titoloSchemi = new QLabel(sequele ? "         1           2          3          4          5"
                                                : "        1           2          3          4          5 ",
                                        this);
        titoloSchemi->setObjectName("Label1_0");
        auto* alto = new QGridLayout;
        alto->setHorizontalSpacing(DaTwip(90));
        alto->addWidget(titoloSchemi, 0, 0);
        // Patterns have the six counts 0 to 5, and the caption spans the grid and the lists, whose
        // right edge it must meet.
        alto->addWidget(TitoloLivelli(this, 6, combo_.front().front()->maximumWidth()), 0, 1, 1, 2);
        alto->addWidget(schemi_, 1, 0, Qt::AlignTop);
        alto->addWidget(griglia_, 1, 1, Qt::AlignTop);
        alto->addLayout(liste, 1, 2, Qt::AlignTop);
        alto->addWidget(cancella_, 1, 3, Qt::AlignTop);
        cima = alto;
    }
    // Common lower part of the layouts that set `cima`. The plain layout has already installed its
    // own and must not get a second one.
    if (cima) {
        // The editing area on top, then the recount panel and the buttons,
        // then the two statistics frames side by side.
        auto* mezzo = new QHBoxLayout;
        mezzo->addWidget(Pannello());
        mezzo->addStretch();
        mezzo->addLayout(pulsanti);
        mezzo->addWidget(PulsantiChiusura());
        auto* basso = new QHBoxLayout;
        basso->addWidget(pannello_, 0, Qt::AlignTop);
        basso->addWidget(annuale_, 0, Qt::AlignTop);
        basso->addStretch();
        auto* principale = new QVBoxLayout;
        principale->addLayout(cima);
        principale->addLayout(mezzo);
        principale->addLayout(basso);
        // A minimum height: a strut across the columns of an outer row.
        auto* esterno = new QHBoxLayout(this);
        esterno->setSizeConstraint(QLayout::SetFixedSize);
        if (d_.AltezzaMinima > 0) esterno->addStrut(DaTwip(d_.AltezzaMinima));
        esterno->addLayout(principale);
    }
    // Makes "OK" the button Return presses, as long as no control with the focus uses up the key
    // itself.
    if (auto* ok = PulsantiChiusura()->findChild<QPushButton*>(nomePulsanti + "_1")) ok->setDefault(true);

    // Loading: the working copy of the in-force flags (an empty condition
    // opens in force; a pattern is empty without counts and without cells).
    for (int r = 0; r < n && d_.Attivazione == AttivazioneTabella::Colonna; ++r) {
        const size_t id = static_cast<size_t>(d_.Righe[static_cast<size_t>(r)].Id);
        bool vuota = !HaValore(Tabelle(), static_cast<int>(id));
        // A pattern with cells but no counts is not empty, so its stored flag is kept.
        if (schemi) vuota = vuota && SchemaVuoto(Schema(r), d_.Schemi == SchemiTabella::Sequele);
        // An empty condition starts at 1 whatever the tables say, so a count entered in it is in
        // force at once. ScriviAttive still stores 0 for the row as long as it has no value.
        attive_.push_back(vuota ? 1 : Tabelle().CondAttiva[id]);
        // The pattern editors put the opening flag into the tables straight away, while the others
        // wait for the recount or the confirmation.
        if (schemi) RipristinaAttivazione(Tabelle(), static_cast<int>(id), attive_.back());
        Colora(r);
        for (int v = 0; v < NumValori(r); ++v) ImpostaCombo(r, v);
        ColoraAttiva(r, false);
    }
    // With boxes the flags were read when the boxes were made, so only the cells and the lists
    // remain to be filled.
    if (d_.Attivazione == AttivazioneTabella::Caselle)
        for (int r = 0; r < n; ++r) {
            Colora(r);
            for (int v = 0; v < NumValori(r); ++v) ImpostaCombo(r, v);
        }
    if (schemi) DisegnaSchemi();
    if (elenco_) MostraGenere(0);
    // Starts with the statistics closed; ApriPannelloSeSviluppato may open them at the end, when
    // the current row is known.
    MostraStatistiche(false);
    // Column 1, because column 0 is just the coloured strip.
    if (schemi_) schemi_->setCurrentCell(0, 1);
    // Set after the pattern grid, whose own change signal moves this cursor, so that the window
    // opens on the first value.
    griglia_->setCurrentCell(0, primaColonna_);
    griglia_->setFocus();
    if (!d_.PannelloDifferito) ApriPannelloSeSviluppato();
}

// Opens the statistics only when all three conditions hold, among them at least one column in
// memory. The distribution flag is set first, because MostraStatistiche refreshes the panel and
// the refresh reads it.
void EditoreConteggi::ApriPannelloSeSviluppato() {
    if (p_.Sistema.TipoOrtogonale == 0 && p_.Varie.ModoFinestraCondizioni >= 1 && p_.Sistema.NumColonneInMemoria >= 1) {
        distribuzioneInVista_ = true;
        MostraStatistiche(true);
    }
}

// Tells whether the panel was opened, not whether it is on the screen: it also gives true while
// the window itself is not shown yet.
bool EditoreConteggi::PannelloAperto() const { return !pannello_->isHidden(); }

DescrizioneStatistica EditoreConteggi::StatisticaCorrente() { return d_.Statistica(p_, Tabelle()); }

// Repaints the value cells of a row from the tables, then its level cell. It changes no condition,
// so it can be called after any edit; the in-force cell is left to ColoraAttiva.
void EditoreConteggi::Colora(int riga) {
    const int id = static_cast<int>(Id(riga));
    for (int v = 0; v < NumValori(riga); ++v) {
        QTableWidgetItem* it = Cella(riga, ColonnaValore(v));
        if (!it) continue;
        if (!Modificabile(riga, v) && d_.TestoOltre.empty()) {
            // A value the kind cannot take: black and blank.
            it->setText(QString());
            it->setBackground(Nero);
            continue;
        }
        // With a kind list the same grid row serves several kinds, so the text is written again: a
        // value one kind cannot take may be valid for the next.
        if (d_.UltimoValore) it->setText(Modificabile(riga, v) ? QString(" %1").arg(v) : QString::fromStdString(d_.TestoOltre));
        const uint8_t* stato = StatoCella(Tabelle(), id, v);
        // A value without a cell in the tables is treated as excluded.
        const uint8_t s = stato ? *stato : uint8_t{ValoreEscluso};
        // A state beyond the three known ones leaves the colours as they are.
        if (s > ValoreRecupero) continue;
        it->setBackground(s == ValorePresenza ? Ciano : s == ValoreRecupero ? Rosso : Nero);
        it->setForeground(s == ValoreEscluso ? QColor(Qt::white) : QColor(Qt::black));
    }
    ColoraLivello(riga);
}

// The kind's level cell: "--" on black, or the level's name on light cyan.
void EditoreConteggi::ColoraLivello(int riga) {
    if (ColonnaLivello() < 0) return;
    QTableWidgetItem* it = Cella(riga, ColonnaLivello());
    // The level of the whole kind is kept in the cell of value 0, where Livello writes it too.
    const int32_t l = LivelloCella(Tabelle(), static_cast<int>(Id(riga)), 0);
    // A level outside 1 to NumLivelli is shown like no level, which also keeps the index into the
    // names within range.
    const bool con = l > 0 && l <= NumLivelli;
    it->setText(QString::fromStdString(p_.Tabelle.SigleLivelli[static_cast<size_t>(con ? l : 0)]));
    it->setBackground(con ? Ciano : Nero);
    it->setForeground(con ? QColor(Qt::black) : QColor(Qt::white));
}

// Grids may differ in width, so the count depends on the grid that holds the row. With grids of 3
// and 4 rows, row 3 fails the test 3 < 3 and gets the second grid's count; a row past the end gets
// the last one's.
int EditoreConteggi::NumValori(int riga) const {
    if (d_.Griglie.empty()) return d_.NumValori;
    int prima = 0;
    for (const GrigliaTabella& g : d_.Griglie) {
        if (riga < prima + g.Righe) return g.NumValori;
        prima += g.Righe;
    }
    return d_.Griglie.back().NumValori;
}

// Finds the grid whose range holds the window row. A row outside every range falls back to the
// first grid, and Locale then returns the row unchanged.
QTableWidget* EditoreConteggi::GrigliaDi(int riga) const {
    for (const Griglia& g : griglie_)
        if (riga >= g.prima && riga < g.prima + g.righe) return g.w;
    return griglia_;
}

// The inverse of adding the grid's first row: with a grid starting at 3, row 5 is its local row 2.
int EditoreConteggi::Locale(int riga) const {
    for (const Griglia& g : griglie_)
        if (riga >= g.prima && riga < g.prima + g.righe) return riga - g.prima;
    return riga;
}

QTableWidgetItem* EditoreConteggi::Cella(int riga, int colonna) const { return GrigliaDi(riga)->item(Locale(riga), colonna); }

// Moves the cursor to a window row. With several grids the row is also announced directly, because
// Qt sends no signal when a grid's own current cell does not change, as on coming back to a grid
// left on that cell.
void EditoreConteggi::VaiA(int riga, int colonna) {
    GrigliaDi(riga)->setCurrentCell(Locale(riga), colonna);
    if (griglie_.size() > 1) RigaCorrente(riga);
}

// With several grids each keeps a current row of its own, so the last row announced decides.
// Before any row is chosen the result is 0 and not -1.
int EditoreConteggi::RigaAttuale() const {
    if (griglie_.size() > 1) return std::max(rigaStatistiche_, 0);
    return std::max(griglia_->currentRow(), 0);
}

uint8_t EditoreConteggi::StatoDi(int riga, int v) {
    const uint8_t* s = StatoCella(Tabelle(), static_cast<int>(Id(riga)), v);
    return s ? *s : uint8_t{ValoreEscluso};
}

// The way the gestures on value cells reach the tables: `regola` gets the state and the level by
// reference and may change both.
template <class F> void EditoreConteggi::SuCella(int riga, int v, F regola) {
    // A kind's one level is never touched by a gesture on a cell.
    ApplicaRegolaCella(Tabelle(), static_cast<int>(Id(riga)), v, d_.LivelloPerGenere, regola);
}

// The kind's level: 1 raise (after 10 back to none), 2 lower, 3 none.
void EditoreConteggi::Livello(int riga, int azione) {
    // Does not ask for the recount. After a click the release handler calls Fine; after a key the
    // recount waits for a later pointer event.
    const int id = static_cast<int>(Id(riga));
    ImpostaLivelloCella(Tabelle(), id, 0, LivelloResto(LivelloCella(Tabelle(), id, 0), azione));
    Modificato();
    ColoraLivello(riga);
}

// Shows the flag of a row in two wordings: "Attivo" or "Disattivo" as loaded, "Attiva" or
// "Disattiva" once changed. Pattern editors and tables with AttivaDaSubito use the second from the
// start. Without an in-force column it does nothing.
void EditoreConteggi::ColoraAttiva(int riga, bool dopoCambio) {
    if (ColonnaAttiva() < 0) return;
    QTableWidgetItem* it = griglia_->item(riga, ColonnaAttiva());
    const bool attiva = attive_[static_cast<size_t>(riga)] == 1;
    if (!dopoCambio && !schemi_ && !d_.AttivaDaSubito) {
        it->setText(attiva ? "Attivo" : "Disattivo");
        if (attiva) it->setBackground(Grigio);
        else if (d_.PannelloSotto) {
            it->setBackground(Nero);
            it->setForeground(QColor(Qt::white));
        }
        return;
    }
    it->setText(attiva ? "Attiva" : "Disattiva");
    it->setBackground(attiva ? Grigio : Nero);
    it->setForeground(attiva ? QColor(Qt::black) : QColor(Qt::white));
}

// Shows the level of a cell in its list; a row without lists is ignored and a level out of range
// appears as entry 0. The flag around the change tells the list's handler that the program, not
// the user, is acting.
void EditoreConteggi::ImpostaCombo(int riga, int valore) {
    if (riga < 0 || riga >= static_cast<int>(combo_.size()) || valore >= static_cast<int>(combo_[static_cast<size_t>(riga)].size()))
        return;
    const int32_t l = LivelloCella(Tabelle(), static_cast<int>(Id(riga)), valore);
    aggiornamentoCombo_ = true;
    combo_[static_cast<size_t>(riga)][static_cast<size_t>(valore)]->setCurrentIndex(l >= 0 && l <= NumLivelli ? l : 0);
    aggiornamentoCombo_ = false;
}

// Applies one action to a cell of the grid, from a key or a click. Positions outside the row, the
// level column and values the kind cannot take are dropped before Modificato, so they do not mark
// the conditions as changed. The caller must call Fine afterwards.
void EditoreConteggi::Gesto(int riga, int colonna, AzioneConteggio a) {
    if (riga < 0 || riga >= NumRighe() || colonna < primaColonna_ || colonna > UltimaColonna(riga)) return;
    if (colonna == ColonnaLivello() || colonna == ColonnaLivello() - 1) return;
    const int v = colonna - primaColonna_;
    if (colonna != ColonnaAttiva() && (v >= NumValori(riga) || !Modificabile(riga, v))) return;
    Modificato();
    // The in-force cell toggles whatever the action was. Only the working flag changes here; the
    // tables get it in ScriviAttive or PrimaDelPasso.
    if (colonna == ColonnaAttiva()) {
        uint8_t& x = attive_[static_cast<size_t>(riga)];
        x = x == 1 ? 0 : 1;
        ColoraAttiva(riga, true);
        return;
    }
    if (d_.LivelloPerGenere) {
        // "R" makes a recovery, the kind's level stays.
        SuCella(riga, v, [a](uint8_t& s, int32_t&) { s = AzioneTastoResto(a); });
    } else {
        // The parity editors drop a recovery's level at once, whatever the key.
        SuCella(riga, v, [this, a](uint8_t& s, int32_t& l) {
            if (schemi_ && s == ValoreRecupero) l = 0;
            ApplicaAzioneConteggio(s, l, a);
        });
        if (a == AzioneConteggio::Commuta || schemi_) ImpostaCombo(riga, v);
    }
    Colora(riga);
}

// A click on a cell by the button released: the in-force column toggles,
// the level column of a kind follows the button, a value toggles (the left
// button) or, with a kind's level, toggles a recovery (right or middle).
void EditoreConteggi::GestoGriglia(int riga, int colonna, Qt::MouseButton tasto) {
    if (!d_.LivelloPerGenere) {
        if (tasto == Qt::LeftButton) Gesto(riga, colonna, AzioneConteggio::Commuta);
        return;
    }
    // Left raises, right lowers and the middle button clears the level; other buttons, such as
    // those for back and forward, do nothing.
    const int azione = tasto == Qt::LeftButton ? 1 : tasto == Qt::RightButton ? 2 : tasto == Qt::MiddleButton ? 3 : 0;
    if (azione == 0) return;
    if (colonna == ColonnaLivello()) {
        Livello(riga, azione);
        return;
    }
    if (colonna == ColonnaAttiva()) {
        Gesto(riga, colonna, AzioneConteggio::Commuta);
        return;
    }
    const int v = colonna - primaColonna_;
    if (v < 0 || v >= NumValori(riga) || !Modificabile(riga, v)) return;
    Modificato();
    SuCella(riga, v, [azione](uint8_t& s, int32_t&) { s = AzioneClicResto(s, azione == 1); });
    Colora(riga);
}

// Closes a gesture: lets the base class decide about the recount, then refreshes the panel where
// the edit can change what it shows. It runs on plain pointer moves as well, so edits that put off
// the recount get it there.
void EditoreConteggi::Fine() {
    VerificaRicalcolo();
    if (schemi_) AggiornaPannello();  // the measure follows the working patterns
    else if (d_.LivelloPerGenere) {
        // An edit of the level or in-force column refreshes the panel.
        const int c = griglia_->currentColumn();
        if (c == ColonnaLivello() || c == ColonnaAttiva()) AggiornaPannello();
    }
}

// Returns a reference into the tables being edited, so writing to the result changes the pattern
// itself.
std::array<uint8_t, 6>& EditoreConteggi::Schema(int riga) {
    return SchemaTabelle(Tabelle(), d_.Schemi == SchemiTabella::Sequele, riga);
}

void EditoreConteggi::DisegnaSchemi() {
    if (!schemi_) return;
    const bool sequele = d_.Schemi == SchemiTabella::Sequele;
    for (int r = 0; r < schemi_->rowCount(); ++r) {
        const auto& s = Schema(r);
        for (int c = 1; c <= 5; ++c) {
            const uint8_t x = s[static_cast<size_t>(c)];
            // Stored codes: 0 is "D", 1 is "P", and 2 is "PD" in a sequence but blank in a parity
            // pattern, in line with SchemaVuoto.
            schemi_->item(r, c)->setText(x == 0 ? "D" : x == 1 ? "P" : x == 2 && sequele ? "PD" : "");
        }
    }
}

// Writes one pattern cell according to modo_, which the key and mouse handlers set beforehand.
// These are not the stored codes: 1 comes from "P", 2 from "D", and clearing is 3 for parity but 4
// for sequences, where 3 comes from "T".
void EditoreConteggi::CasellaSchema(int riga, int colonna) {
    if (riga < 0 || riga >= schemi_->rowCount() || colonna < 1 || colonna > 5) return;
    if (d_.Schemi == SchemiTabella::Sequele) {
        // A refused sequence cell gives a notice and returns before Modificato, so the refusal
        // does not count as an edit.
        if (!InserisciCasellaSequela(Schema(riga), colonna, modo_)) {
            Messaggio m;
            m.Modo = ModoAvvisoOk;
            m.Titolo = "Informazione";
            for (size_t i = 0; i < 3; ++i) m.Righe[i + 1] = RigheSequelaProgressiva[i];  // line 1 empty
            f_.Messaggi().Avviso(m);
            return;
        }
    } else {
        InserisciCasellaSchema(Schema(riga), colonna, modo_);
    }
    Modificato();
    DisegnaSchemi();
}

// Empties a row: counts with their levels and, in the pattern editors, the cells too. The working
// flag goes back to 1, the same state an empty condition has when the window opens.
void EditoreConteggi::CancellaRiga(int riga) {
    if (riga < 0 || riga >= static_cast<int>(d_.Righe.size())) return;
    const int id = d_.Righe[static_cast<size_t>(riga)].Id;
    for (int v = 0; v < NumValori(riga); ++v) EscludiCella(Tabelle(), id, v);
    if (schemi_) SvuotaSchemaTabelle(Tabelle(), d_.Schemi == SchemiTabella::Sequele, riga);
    attive_[static_cast<size_t>(riga)] = 1;
    Colora(riga);
    for (int v = 0; v < NumValori(riga); ++v) ImpostaCombo(riga, v);
    ColoraAttiva(riga, true);
    DisegnaSchemi();
    griglia_->setCurrentCell(riga, std::max(griglia_->currentColumn(), 0));
    Modificato();
    Fine();
    // For patterns Fine has already refreshed the panel.
    if (!schemi_) AggiornaPannello();
}

// Moves the patterns together in the tables, and attive_ along with them, so a flag stays with its
// pattern. Any row may hold another pattern afterwards, hence the repaint of all of them.
void EditoreConteggi::Compatta(bool allaConferma) {
    CompattaSchemiTabelle(Tabelle(), attive_, d_.Schemi == SchemiTabella::Sequele, allaConferma);
    for (int r = 0; r < static_cast<int>(d_.Righe.size()); ++r) {
        Colora(r);
        for (int v = 0; v <= 5; ++v) ImpostaCombo(r, v);
        ColoraAttiva(r, true);
    }
    DisegnaSchemi();
}

// With ConfrontaOgniAttivazione a difference in a single in-force flag counts as a change, before
// the base class makes its own comparison.
bool EditoreConteggi::CambiatoDallaCopia(const TabelleCondizioni& copia) {
    if (d_.ConfrontaOgniAttivazione)
        for (const RigaTabellaConteggi& r : d_.Righe)
            if (p_.Condizioni.CondAttiva[static_cast<size_t>(r.Id)] != copia.CondAttiva[static_cast<size_t>(r.Id)]) return true;
    return EditorCondizioni::CambiatoDallaCopia(copia);
}

void EditoreConteggi::DopoChiusura() {
    if (d_.CursoreSuSviluppa) PortaCursoreSviluppa(f_);
}

void EditoreConteggi::PrimaDelPasso() {
    if (elenco_) elenco_->setEnabled(false);  // the kind shown stays while a pass runs
    if (!schemi_) return;
    // Must precede the loop below: compacting can change which row a flag belongs to, and the
    // flags are then written by row.
    Compatta(false);
    for (size_t r = 0; r < d_.Righe.size(); ++r) RipristinaAttivazione(Tabelle(), d_.Righe[r].Id, attive_[r]);
}

void EditoreConteggi::RigaCorrente(int riga) {
    // With a kind list the grid has a single row and the kind is followed by MostraGenere instead.
    // The same row again is ignored, so moving along a row does not recompute the statistics.
    if (riga < 0 || riga == rigaStatistiche_ || elenco_) return;
    // Stored before the refresh, because RigaAttuale reads it when there are several grids.
    rigaStatistiche_ = riga;
    if (etichetta_) etichetta_->setText(QString::fromStdString(TitoloGenere(riga)));
    AggiornaPannello();
}

// Recomputes the statistics of the current kind, unless the panel is closed or locked by a reset.
// The distribution is added once there is a result or the kind has changed since the last refresh;
// a negative genereInPannello_ means no kind was shown yet.
void EditoreConteggi::AggiornaPannello() {
    if (pannello_->isHidden() || bloccoPannello_) return;
    CalcolaAnnuale();
    // The panel counts the kinds from 1.
    const int genere = Genere(RigaAttuale()) + 1;
    if (HaRisultato(p_.Sistema) || (genereInPannello_ >= 0 && genere != genereInPannello_)) distribuzioneInVista_ = true;
    genereInPannello_ = genere;
    if (distribuzioneInVista_) pannello_->MostraDistribuzione(genere);
}

void EditoreConteggi::MostraGenere(int genere) {
    if (!elenco_) {
        VaiA(genere, std::max(GrigliaDi(genere)->currentColumn(), primaColonna_));
        return;
    }
    genere = std::clamp(genere, 0, static_cast<int>(d_.Righe.size()) - 1);
    const bool cambiato = genere != genereMostrato_;
    // Stored before the repaint, since with a kind list grid row 0 stands for the kind shown.
    genereMostrato_ = genere;
    for (int r = 0; r < elenco_->rowCount(); ++r)
        elenco_->item(r, 0)->setBackground(r == genere ? QColor(0, 255, 255) : QColor(255, 255, 255));
    // A cursor on an entry past the last kind is left there: with 3 kinds and 4 entries, a click
    // on row 3 highlights row 2 but does not drag the cursor back.
    if (elenco_->currentRow() != genere && elenco_->currentRow() < static_cast<int>(d_.Righe.size())) {
        // Blocks the list's change signal, which would otherwise call this method again.
        const QSignalBlocker b(elenco_);
        elenco_->setCurrentCell(genere, 0);
    }
    Colora(0);
    for (int v = 0; v < NumValori(0); ++v) ImpostaCombo(0, v);
    if (cambiato || !pannello_->isHidden()) AggiornaPannello();
}

// Handles a click on an activation box. Unlike the in-force column, the flag goes straight into
// the tables, so the recount that follows sees it.
void EditoreConteggi::Attivazione(int genere, bool attiva) {
    AttivazioneScelta(Tabelle(), d_.Righe[static_cast<size_t>(genere)].Id, attiva);
    if (!elenco_) VaiA(genere, std::max(GrigliaDi(genere)->currentColumn(), primaColonna_));
    Modificato();
    VerificaRicalcolo();
    AggiornaPannello();
}

// The reset: the kinds of the grid (the kind shown, with a kind list) lose
// every admitted value and level and are switched on; the panel, locked
// meanwhile, is recomputed once after the recount.
void EditoreConteggi::Azzera() {
    bloccoPannello_ = true;
    for (int r = 0; r < NumRighe(); ++r) {
        const int id = static_cast<int>(Id(r));
        // Covers the values of the kind, not those of the grid; the lists below are refreshed over
        // the grid's own columns.
        for (int v = 0; v < NumValoriCondizione(id); ++v) EscludiCella(Tabelle(), id, v);
        AttivazioneScelta(Tabelle(), id, true);
        Colora(r);
        for (int v = 0; v < NumValori(r); ++v) ImpostaCombo(r, v);
        const int k = Genere(r);
        if (k < static_cast<int>(caselle_.size())) caselle_[static_cast<size_t>(k)]->setChecked(true);
    }
    Modificato();
    VerificaRicalcolo();
    bloccoPannello_ = false;
    AggiornaPannello();
}

// Fills both statistics frames for the current kind and sets their titles. The title comes from
// the row's caption, from the kind's statistic title or from the marks of the pattern, depending
// on the variant.
void EditoreConteggi::CalcolaAnnuale() {
    const int riga = RigaAttuale();
    const int genere = Genere(riga);
    if (!schemi_ && d_.Attivazione == AttivazioneTabella::Colonna && !d_.TitoloDalGenere) {
        p_.Editori.TipoScelto(riga + 1);
        pannello_->setTitle(QString::fromStdString(d_.Righe[static_cast<size_t>(riga)].Didascalia));
    } else if (d_.TitoloDalGenere) {
        pannello_->setTitle(QString::fromStdString(TitoloGenere(genere)));
    } else if (auto* lab = findChild<QLabel*>("LabSeg")) {
        const std::string segni = d_.Schemi == SchemiTabella::Sequele ? SegniSequela(Schema(riga)) : SegniSchema(Schema(riga));
        lab->setText(QString::fromStdString(segni).trimmed());
        // The sequence editor's per-value frame shows the marks last counted.
        if (d_.Schemi == SchemiTabella::Sequele) pannello_->setTitle(QString::fromStdString(segni));
    }
    if (etichetta_) etichetta_->setText(QString::fromStdString(TitoloGenere(genere)));
    statistica_ = StatisticaCorrente();  // the forecast or the patterns may have changed
    pannello_->Calcola(genere + 1);
    const auto righe = TabellaAnnualeArchivio(p_, statistica_, genere + 1, d_.LarghezzaMedia, false);
    // Without a result the table is emptied, so the years of the kind shown before do not remain.
    modelloAnni_->Imposta(righe ? *righe : std::vector<RigaAnnuale>{});
    if (righe && !righe->empty()) {
        const QModelIndex ultima = modelloAnni_->index(modelloAnni_->rowCount() - 1, 0);
        anni_->scrollTo(ultima, QAbstractItemView::PositionAtTop);
        anni_->setCurrentIndex(ultima);
    }
}

void EditoreConteggi::OrdinaAnnuale(int colonna) {
    // The direction flips at each click, whichever column is clicked: from any value below 4 it
    // becomes 4, then 3, then 4 again.
    ordine_ = ordine_ < 4 ? 4 : 3;
    modelloAnni_->Ordina(colonna, ordine_ == 4);
    if (modelloAnni_->rowCount() > 0) anni_->setCurrentIndex(modelloAnni_->index(modelloAnni_->rowCount() - 1, 0));
}

void EditoreConteggi::MostraStatistiche(bool mostra) {
    pannello_->setVisible(mostra);
    annuale_->setVisible(mostra);
    ricercaPulsante_->setVisible(mostra && ricerca_);
    if (mostra) {
        // Taken from the grid before the refresh, so a later move within the same row is
        // recognised as no change. With several grids the value is kept up by VaiA and the
        // pointer.
        if (griglie_.size() == 1) rigaStatistiche_ = griglia_->currentRow();
        AggiornaPannello();
    }
    adjustSize();
}

std::string EditoreConteggi::TitoloGenere(int genere) const {
    if (genere < 0 || genere >= static_cast<int>(d_.Righe.size())) return {};
    const RigaTabellaConteggi& r = d_.Righe[static_cast<size_t>(genere)];
    return r.TitoloStatistica.empty() ? r.Didascalia : r.TitoloStatistica;
}

// Copies the working flags into the given tables, for the variant with an in-force column. A row
// without values is stored as 0 even if its working flag is 1, so an untouched empty row is not in
// force.
void EditoreConteggi::ScriviAttive(TabelleCondizioni& t) {
    if (d_.Attivazione != AttivazioneTabella::Colonna) return;
    for (size_t r = 0; r < d_.Righe.size(); ++r) {
        const int id = d_.Righe[r].Id;
        RipristinaAttivazione(t, id, HaValore(t, id) ? attive_[r] : 0);
    }
}

// Writes the flags just before the recount reads them and accepts any input. The pattern editors
// write theirs in PrimaDelPasso instead, after compacting.
bool EditoreConteggi::InputValidoRicalcolo() {
    if (!schemi_) ScriviAttive(Tabelle());
    return true;
}

void EditoreConteggi::NormalizzaEditore(TabelleCondizioni& t) {
    if (schemi_) {
        // Compacted at "OK": a moved flag leaves its source, and whatever
        // names a pattern follows it; then a pattern without counts is off.
        Compatta(true);
        // After the compaction, because attive_ is then in the order the patterns have taken.
        ScriviAttive(t);
        NormalizzaGeneri(t, Generi());
        if (d_.Schemi == SchemiTabella::Sequele) ScriviLunghezzeSequele(t);
        return;
    }
    ScriviAttive(t);
}

// Takes the user to a recovery that has no level. With a kind list the kind is selected there and
// its cell is in grid row 0.
void EditoreConteggi::MostraRecuperoSenzaLivello(int genere, int valore) {
    MostraGenere(genere);
    VaiA(elenco_ ? 0 : genere, ColonnaValore(valore));
}

// Puts the focus where the level of the cell can be entered: the level column when there is one,
// else the list of that value. Without either, nothing happens.
void EditoreConteggi::FuocoLivello(int genere, int valore) {
    if (elenco_) MostraGenere(genere);
    const int riga = elenco_ ? 0 : genere;
    if (ColonnaLivello() >= 0) {
        // The kind's level lies in the grid.
        VaiA(riga, ColonnaLivello());
        GrigliaDi(riga)->setFocus();
        return;
    }
    if (riga < static_cast<int>(combo_.size()) && valore < static_cast<int>(combo_[static_cast<size_t>(riga)].size()))
        combo_[static_cast<size_t>(riga)][static_cast<size_t>(valore)]->setFocus();
}

void EditoreConteggi::DopoRicalcolo() {
    if (elenco_) elenco_->setEnabled(true);
    for (size_t k = 0; k < caselle_.size(); ++k)  // the boxes hold what the user set
        caselle_[k]->setChecked(Tabelle().CondAttiva[static_cast<size_t>(d_.Righe[k].Id)] == 1);
    // Set even with the panel closed, so that opening it later shows the distribution.
    distribuzioneInVista_ = true;
    if (!pannello_->isHidden()) pannello_->MostraDistribuzione(Genere(RigaAttuale()) + 1);
}

// Handles the events of the pattern grid; true means the event is used up. Cells change on keys
// and on mouse releases, while presses and moves just place the cursor.
bool EditoreConteggi::FiltroSchemi(QEvent* e) {
    const bool sequele = d_.Schemi == SchemiTabella::Sequele;
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (!TastoDiGioco(k)) return false;
        const QString t = k->text().toUpper();
        const QChar c = t.isEmpty() ? QChar() : t.at(0);
        // Arrows and the like move the cursor; Return moves on as any other key does.
        if (t.isEmpty() && k->key() != Qt::Key_Backspace && !TastoInvio(k)) return false;
        const int riga = schemi_->currentRow(), colonna = schemi_->currentColumn();
        // "F" inserts with the modo_ left by the last key or click, here or in the count grid. Any
        // other letter that is not a command inserts nothing but still moves the cursor on.
        bool inserisci = true;
        if (k->key() == Qt::Key_Backspace || c == 'C') modo_ = sequele ? 4 : 3;
        else if (c == 'D') modo_ = 2;
        else if (c == 'P') modo_ = 1;
        else if (c == 'T' && sequele) modo_ = 3;
        else if (c != 'F') inserisci = false;
        if (inserisci) CasellaSchema(riga, colonna);
        // The cursor stops at the fifth cell: typing "D" in cell 2 writes there and goes to cell
        // 3, typing it in cell 5 stays in cell 5.
        if (colonna < 5) schemi_->setCurrentCell(riga, colonna + 1);
        Fine();
        return true;
    }
    if (e->type() == QEvent::MouseMove) {
        auto* m = static_cast<QMouseEvent*>(e);
        const QModelIndex i = schemi_->indexAt(m->position().toPoint());
        if (i.isValid()) schemi_->setCurrentCell(i.row(), i.column());
        // The focus follows the pointer, so a letter typed next goes to the cell under it.
        schemi_->setFocus();
        return true;
    }
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        auto* m = static_cast<QMouseEvent*>(e);
        const QModelIndex i = schemi_->indexAt(m->position().toPoint());
        if (i.isValid()) schemi_->setCurrentCell(i.row(), i.column());
        schemi_->setFocus();
        return true;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        ultimoTasto_ = m->button();
        const QModelIndex i = schemi_->indexAt(m->position().toPoint());
        // A release away from the cells is used up without an edit.
        if (!i.isValid()) return true;
        // A click after a release of another button than the left clears the cell.
        modo_ = ultimoTasto_ != Qt::LeftButton ? (sequele ? 4 : 3) : 0;
        CasellaSchema(i.row(), i.column());
        Fine();
        return true;
    }
    return false;
}

// Sends each event to the handler of its grid. The order is free, as no widget belongs to two of
// them; an event of any other object passes on unchanged.
bool EditoreConteggi::eventFilter(QObject* o, QEvent* e) {
    if (schemi_ && (o == schemi_ || o == schemi_->viewport())) return FiltroSchemi(e);
    if (cancella_ && o == cancella_->viewport()) {
        if (e->type() == QEvent::MouseButtonRelease) {
            const QModelIndex i = cancella_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
            if (i.isValid()) {
                cancella_->setCurrentCell(i.row(), 0);
                CancellaRiga(i.row());
            }
            return true;
        }
        // Presses on the clear column are swallowed, since the row is cleared at the release.
        return e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
    }
    for (size_t g = 0; g < griglie_.size(); ++g)
        if (o == griglie_[g].w || o == griglie_[g].w->viewport()) return FiltroGriglia(static_cast<int>(g), o, e);
    return false;
}

// Keys, drags and clicks on grid g; its rows are the kinds from its first.
bool EditoreConteggi::FiltroGriglia(int g, QObject* o, QEvent* e) {
    QTableWidget* w = griglie_[static_cast<size_t>(g)].w;
    const int prima = griglie_[static_cast<size_t>(g)].prima;
    if (o == w && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Escape is the window's "Annulla" wherever the focus stands, the grid
        // too; a chord, Tab... are the window's as well.  Return moves on as
        // any other key does.
        if (!TastoDiGioco(k)) return false;
        const QString t = k->text();
        const auto a = AzioneDiTasto(t.isEmpty() ? 0 : t.at(0).unicode(), k->key() == Qt::Key_Backspace);
        if (!a && t.isEmpty() && !TastoInvio(k)) return false;  // arrows and the like move the cursor
        // Read before the edit and used for the step to the right, since the current row here is
        // local to this grid.
        const int locale = w->currentRow(), colonna = w->currentColumn();
        const int riga = prima + locale;
        if (colonna == ColonnaLivello()) {
            // The kind's level: Backspace clears it, the admit keys raise it,
            // the exclude keys lower it; the recount waits for the pointer.
            if (a && *a != AzioneConteggio::Commuta)
                Livello(riga, k->key() == Qt::Key_Backspace ? 3 : *a == AzioneConteggio::Ammetti ? 1 : 2);
            return true;
        }
        // A cell past the last value its kind can take ignores every key.
        const int v = colonna - primaColonna_;
        if (colonna >= primaColonna_ && colonna != ColonnaAttiva() && v < NumValori(riga) && !Modificabile(riga, v))
            return true;
        if (a) {
            // The mode the keys leave for a later "F" in the pattern grid.
            modo_ = *a == AzioneConteggio::Ammetti ? 1 : *a == AzioneConteggio::Escludi ? 3 : 2;
            Gesto(riga, colonna, *a);
        }
        // With TastiSoloValori the keys stop at the last value, otherwise they go on to the last
        // column, the in-force one included.
        const int ultima = d_.TastiSoloValori ? primaColonna_ + NumValori(riga) - 1 : UltimaColonna(riga);
        // With a kind's level the cursor stops before a cell the kind cannot
        // take, and the recount waits for the pointer.
        if (d_.LivelloPerGenere && v >= 0 && v + 1 < NumValori(riga) && !Modificabile(riga, v + 1)) return true;
        // Before the cursor moves: with a kind's level Fine looks at the current column to decide
        // whether the panel needs a refresh.
        Fine();
        if (colonna < ultima) w->setCurrentCell(locale, colonna + 1);
        return true;
    }
    if (o != w->viewport()) return false;
    if (e->type() == QEvent::MouseMove) {
        auto* m = static_cast<QMouseEvent*>(e);
        const QModelIndex i = w->indexAt(m->position().toPoint());
        if (!i.isValid()) return false;
        const int riga = prima + i.row();
        w->setCurrentCell(i.row(), i.column());
        if (griglie_.size() > 1) RigaCorrente(riga);  // the panel follows the grid under the pointer
        // A stroke needs exactly one button, left or right; both together count as a plain move.
        const Qt::MouseButtons b = m->buttons();
        const int v = i.column() - primaColonna_;
        // A move over the counts leaves the pattern grid's "F" to cycle: 0
        // without a stroke, 10 for a stroke that changed a cell.
        if (i.column() < primaColonna_ || i.column() == ColonnaAttiva() || (b != Qt::LeftButton && b != Qt::RightButton)) {
            if (schemi_) modo_ = 0;
            // A move without a stroke starts the recount that level keys and the like have put
            // off.
            Fine();
            if (!d_.DipintoFinoAlClic) dipinto_ = false;
            return true;
        }
        if (v >= NumValori(riga) || !Modificabile(riga, v)) return true;
        bool cambiato = false;
        // The left button paints one way and the right the other; the result tells whether the
        // cell changed, so passing again over a painted cell does nothing more.
        SuCella(riga, v, [&](uint8_t& s, int32_t& l) { cambiato = TrascinaConteggio(s, l, b == Qt::LeftButton); });
        if (cambiato) {
            if (schemi_) modo_ = 10;
            // Tells the release that the button was painting. Without it the release would act as
            // a click too and change the cell where the stroke ended. The recount also waits for
            // that release.
            dipinto_ = true;
            ImpostaCombo(riga, v);
            Colora(riga);
            Modificato();
        }
        return true;
    }
    // A press only places the cursor and the focus. The second press of a double click reaches Qt
    // as its own event type, so it is caught here as well.
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        auto* m = static_cast<QMouseEvent*>(e);
        const QModelIndex i = w->indexAt(m->position().toPoint());
        if (i.isValid()) w->setCurrentCell(i.row(), i.column());
        w->setFocus();
        return true;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        const QModelIndex i = w->indexAt(m->position().toPoint());
        ultimoTasto_ = m->button();
        if (i.isValid() && !dipinto_) {
            modo_ = 0;
            GestoGriglia(prima + i.row(), i.column(), m->button());
        }
        // With DipintoFinoAlClic only a release over a cell ends the stroke; without it any
        // release does, and so does a move without a button.
        if (i.isValid() || !d_.DipintoFinoAlClic) dipinto_ = false;
        Fine();
        return true;
    }
    return false;
}

// Registers the count editors, after the two other groups. An opening builds a fresh modal editor
// on the stack, so no window state lasts from one opening to the next. The handlers hold a
// reference to the main window, which must outlive them.
void CollegaEditoriConteggi(FinestraPrincipale& f) {
    CollegaEditoriForma(f);
    CollegaEditoriCifre(f);
    Registro(f).Registra("Sequele1", [&f] {
        EditoreConteggi e(f, TabellaCondizioniUno());
        // The archive search is hooked up only if the program has that menu command; without it
        // the search button stays hidden.
        if (f.HaComando("MenuArchivio_7")) e.ImpostaRicerca([&f] { f.Esegui("MenuArchivio_7"); });
        e.exec();
    });
    f.RegistraComando("Condizioni_8", [&f] { Registro(f).Apri("Sequele1", 0); });
    // The parity editors always open on their first pattern.
    for (const DescrizioneTabellaConteggi* d : {&TabellaPariDispari(), &TabellaSequele()})
        Registro(f).Registra(QString::fromStdString(d->Finestra), [&f, d] {
            // `d` points to one of the static tables and is captured by value, so it is still
            // valid when the editor is opened later.
            EditoreConteggi e(f, *d);
            if (f.HaComando("MenuArchivio_7")) e.ImpostaRicerca([&f] { f.Esegui("MenuArchivio_7"); });
            e.exec();
        });
}
