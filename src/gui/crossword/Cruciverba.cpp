/*
 * Edits the crossword schema held in the program itself: the dialog keeps no copy, so an edit
 * takes effect at once and closing rolls nothing back. A control's signal writes through a core
 * function, then Cambiato marks the schema and Ricalcola refreshes counts and cost. The other way,
 * MostraSchema and MostraCasella load the widgets with inScrittura_ raised, which silences the
 * handlers that would write back. Commands that need developed columns pass through Preparazione
 * first. The free functions for saving and leaving need the program and a parent widget, not this
 * dialog.
 */
#include "gui/crossword/Cruciverba.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/program/ProcedureProgramma.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureSistema.h"
#include "core/program/ProcedureStampa.h"
#include "core/crossword/Cruciverba.h"
#include "core/crossword/CedolinaCruciverba.h"
#include "core/crossword/ProspettoCruciverba.h"
#include "core/crossword/SviluppoCruciverba.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/TastoPremuto.h"
#include "gui/crossword/CruciverbaApri.h"
#include "gui/crossword/CruciverbaSpoglio.h"
#include "gui/printing/AnteprimaPagine.h"
#include "gui/printing/Stampanti.h"
#include "gui/app/GestioneSalva.h"

namespace {

constexpr int SlotPosizione = 103;
const QColor Giallo(255, 255, 0);
const QColor Chiusa(40, 40, 40);

}  // namespace

// Captions go in by code from 0 to 6, so a combo's index is the guarantee code itself: the
// handlers store the index as it comes and MostraSchema selects by it. A caption inserted or
// sorted here would shift the codes.
QComboBox* ComboGaranzie(QWidget* parent) {
    auto* c = new QComboBox(parent);
    for (int codice = 0; codice <= 6; ++codice) c->addItem(QString::fromStdString(TestoGaranzia(codice)).trimmed());
    return c;
}

// Prepares the schema, builds and connects the widgets, and loads them at the end through
// MostraSchema, which dereferences the check boxes, radio buttons and combos and so cannot run
// before they exist. The advanced table has 84 rows: 21 lengths (5 to 25) by 4 counts of fixed
// cells (0 to 3).
Cruciverba::Cruciverba(Programma& p, Domande& d, Azioni azioni, QWidget* parent)
    : QDialog(parent),
      p_(p),
      d_(d),
      azioni_(std::move(azioni)),
      griglia_(new QTableWidget(this)),
      avanzato_(new QTableWidget(84, 4, this)),
      garanzie_(new QStackedWidget(this)),
      labNumeri_(new QLabel(this)),
      labUguali_(new QLabel(this)) {
    setObjectName("Cruciverba");
    ModoSchemaAllApertura(p_.Cruciverba);
    CompilaColonneSistemaLinea(p_, p_.Cruciverba);

    auto* barra = new QToolBar(this);
    barra->setObjectName("Toolbar1");
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const std::pair<const char*, const char*> comandi[] = {
        {"Nuovo", "Nuovo"},           {"Apri", "Apri"},
        {"Salva", "Salva"},           {"SalvaConNome", "Salva con nome"},
        {"Sviluppa", "Sviluppa"},     {"Quote", "Quote"},
        {"StampaSchedine", "Schedine"}, {"CruciverbaSpoglio", "Spoglio"},
        {"Informazioni", "Cedolina"}, {"AnteprimaProspetto", "Prospetto"},
    };
    // The first text is both the action's object name, looked up below with findChild, and the key
    // Comando compares; the second is just the caption. A key changed here and not in Comando
    // gives a button that does nothing.
    for (const auto& [chiave, testo] : comandi) {
        QAction* a = barra->addAction(QString::fromUtf8(testo));
        a->setObjectName(chiave);
        const QString k = chiave;
        connect(a, &QAction::triggered, this, [this, k] { Comando(k); });
    }
    barra->findChild<QAction*>("Quote")->setEnabled(bool(azioni_.Quote));
    barra->findChild<QAction*>("Informazioni")->setEnabled(bool(azioni_.Informazioni));
    barra->findChild<QAction*>("StampaSchedine")->setEnabled(bool(azioni_.StampaSchedine));

    griglia_->setObjectName("MsCruc");
    griglia_->horizontalHeader()->hide();
    griglia_->verticalHeader()->hide();
    griglia_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    griglia_->setMinimumSize(DaTwip(6600), DaTwip(6200));
    griglia_->installEventFilter(this);
    TabelloneDiGioco(griglia_);
    connect(griglia_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        // itemChanged also fires for the text, background and flags set by MostraCasella; without
        // this test a redraw would come back as typing.
        if (inScrittura_) return;
        bool ok = false;
        const int n = it->text().trimmed().toInt(&ok);
        // Tested before the number because toInt fails on an empty text too: emptying a cell
        // writes 0, while "0", "51" or "abc" is refused below and the stored value is shown again.
        if (it->text().trimmed().isEmpty()) {
            ScriviNumero(it->row(), it->column(), 0);
        } else if (!ok || n < 1 || n > 50) {
            AvvisoSemplice(d_, "Cruciverba:", "Scrivi un numero da 1 a 50.");
            MostraCasella(it->row(), it->column());
        } else {
            ScriviNumero(it->row(), it->column(), n);
        }
    });

    // Cell commands and size.
    auto* celle = new QGroupBox("Caselle:", this);
    auto* lc = new QGridLayout(celle);
    const std::pair<const char*, const char*> pulsanti[] = {
        {"ComCasella_0", "Fissa"}, {"ComCasella_1", "Chiudi / Apri"}, {"ComCasella_2", "Cancella"}};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(pulsanti[i].second, celle);
        b->setObjectName(pulsanti[i].first);
        b->setAutoDefault(false);
        lc->addWidget(b, 0, i);
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (i == 0) FissaSelezione();
            if (i == 1) ChiudiSelezione();
            if (i == 2) CancellaSelezione();
        });
    }
    const std::pair<const char*, const char*> dimensioni[] = {
        {"ComDimensione_0", "Righe +"}, {"ComDimensione_1", "Righe -"}, {"ComDimensione_2", "Colonne +"}, {"ComDimensione_3", "Colonne -"}};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(dimensioni[i].second, celle);
        b->setObjectName(dimensioni[i].first);
        b->setAutoDefault(false);
        lc->addWidget(b, 1 + i / 2, i % 2);
        // Button 1 gives dr -1 and dc 0, one row less; button 2 gives dr 0 and dc 1, one column
        // more.
        const int dr = i == 0 ? 1 : i == 1 ? -1 : 0, dc = i == 2 ? 1 : i == 3 ? -1 : 0;
        connect(b, &QPushButton::clicked, this, [this, dr, dc] { Dimensione(dr, dc); });
    }

    auto* opzioni = new QGroupBox("Linee:", this);
    auto* lo = new QVBoxLayout(opzioni);
    const char* testiCheck[] = {"Diagonali  Principali", "Diag.  Secondarie", "Elimina le colonne uguali !"};
    for (int i = 0; i < 3; ++i) {
        check_[i] = new QCheckBox(testiCheck[i], opzioni);
        check_[i]->setObjectName(QString("Check1_%1").arg(i));
        lo->addWidget(check_[i]);
        connect(check_[i], &QCheckBox::toggled, this, [this, i](bool v) {
            // MostraSchema's setChecked raises toggled as well, and loading a schema must not mark
            // it changed.
            if (inScrittura_) return;
            OpzioneSchemaScelta(p_.Cruciverba, i, v);
            Cambiato();
        });
    }

    auto* modo = new QGroupBox("Sviluppo:", this);
    auto* lm = new QVBoxLayout(modo);
    auto* riga = new QHBoxLayout;
    const char* testiModi[] = {"", "Globale", "Normale", "Avanzato"};
    for (int m = 1; m <= 3; ++m) {
        modi_[m] = new QRadioButton(testiModi[m], modo);
        modi_[m]->setObjectName(QString("OptionModo_%1").arg(m));
        riga->addWidget(modi_[m]);
        connect(modi_[m], &QRadioButton::toggled, this, [this, m](bool v) {
            // Moving the choice raises toggled twice, off for the old mode and on for the new; the
            // second one writes.
            if (!v || inScrittura_) return;
            ModoSchemaScelto(p_.Cruciverba, static_cast<int16_t>(m));
            ModoCambiato();
        });
    }
    lm->addLayout(riga);
    // Page 0: the global guarantee; page 1: one per kind; page 2: the 84 groups.
    auto* globale = new QWidget(garanzie_);
    auto* lg = new QHBoxLayout(globale);
    lg->addWidget(new QLabel("Tutti i sistemi:", globale));
    auto* normale = new QWidget(garanzie_);
    auto* ln = new QGridLayout(normale);
    const char* tipi[] = {"", "Orizzontali:", "Verticali:", "Diagonali:", "Diag. Secondarie:", ""};
    // Kinds 1 to 4 sit on the normal page in rows 0 to 3; 5 is the guarantee for all systems and
    // goes on the global page. They all write through GaranziaTipoScelta with their own k.
    for (int k = 1; k <= 5; ++k) {
        QWidget* dove = k == 5 ? globale : normale;
        combo_[k] = ComboGaranzie(dove);
        combo_[k]->setObjectName(QString("ComboGaranzia_%1").arg(k));
        if (k == 5) {
            lg->addWidget(combo_[k], 1);
        } else {
            ln->addWidget(new QLabel(tipi[k], normale), k - 1, 0);
            ln->addWidget(combo_[k], k - 1, 1);
        }
        connect(combo_[k], &QComboBox::currentIndexChanged, this, [this, k](int i) {
            // Index -1 means no selection in a combo and would turn into 255 in the cast to
            // uint8_t.
            if (inScrittura_ || i < 0) return;
            GaranziaTipoScelta(p_.Cruciverba, k, static_cast<uint8_t>(i));
            Cambiato();
        });
    }
    avanzato_->setObjectName("MSFlexGrid1");
    avanzato_->setHorizontalHeaderLabels({"Lunghezza", "Fisse", "Sistemi", "Garanzia"});
    PreparaGriglia(avanzato_, {.IntestazioniRighe = false});
    for (int L = 5; L <= 25; ++L)
        for (int f = 0; f <= 3; ++f) {
            // Groups count from 1 and table rows from 0, hence the -1 here and the r + 1 kept in g
            // for the handler.
            const int r = GruppoLinea(L, f) - 1;
            avanzato_->setItem(r, 0, new QTableWidgetItem(QString::number(L)));
            avanzato_->setItem(r, 1, new QTableWidgetItem(QString::number(f)));
            avanzato_->setItem(r, 2, new QTableWidgetItem("0"));
            auto* c = ComboGaranzie(avanzato_);
            c->setObjectName(QString("ComboGruppo_%1").arg(r + 1));
            avanzato_->setCellWidget(r, 3, c);
            const int g = r + 1;
            connect(c, &QComboBox::currentIndexChanged, this, [this, g](int i) {
                if (inScrittura_ || i < 0) return;
                GaranziaGruppoScelta(p_.Cruciverba, g, static_cast<uint8_t>(i));
                Cambiato();
            });
        }
    avanzato_->resizeColumnsToContents();
    avanzato_->setColumnWidth(3, DaTwip(3600));
    // The order of adding sets the page index, which MostraSchema and ModoCambiato work out as the
    // mode minus one: mode 3 must find the groups at index 2.
    garanzie_->addWidget(globale);
    garanzie_->addWidget(normale);
    garanzie_->addWidget(avanzato_);
    lm->addWidget(garanzie_, 1);

    auto* conteggi = new QGroupBox("Sistemi:", this);
    auto* lt = new QGridLayout(conteggi);
    for (int k = 1; k <= 5; ++k) {
        labSistemi_[k] = new QLabel(conteggi);
        labSistemi_[k]->setObjectName(QString("LabSistemi_%1").arg(k));
        lt->addWidget(labSistemi_[k], k - 1, 0);
        if (k <= 4) {
            labSistCol_[k] = new QLabel(conteggi);
            labSistCol_[k]->setObjectName(QString("LabSistCol_%1").arg(k));
            lt->addWidget(labSistCol_[k], k - 1, 1);
        }
    }
    labNumeri_->setObjectName("LabNumeri");
    labUguali_->setObjectName("LabUguali");
    lt->addWidget(labNumeri_, 5, 0);
    lt->addWidget(labUguali_, 5, 1);
    for (int i = 0; i < 2; ++i) {
        label1_[i] = new QLabel(i == 0 ? "Colonne:" : "Euro:", conteggi);
        label1_[i]->setObjectName(QString("Label1_%1").arg(i));
        QFont f = label1_[i]->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 2);
        label1_[i]->setFont(f);
        lt->addWidget(label1_[i], 6 + i, 0, 1, 2);
    }

    auto* destra = new QVBoxLayout;
    destra->addWidget(celle);
    destra->addWidget(opzioni);
    destra->addWidget(modo, 1);
    destra->addWidget(conteggi);
    auto* centro = new QHBoxLayout;
    centro->addWidget(griglia_, 1);
    centro->addLayout(destra);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(barra);
    layout->addLayout(centro);

    MostraSchema();
    resize(DaTwip(12800), DaTwip(8600));
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
}

void Cruciverba::Titolo() {
    const std::string& nome = p_.Cruciverba.NomeSchema;
    setWindowTitle(QString::fromStdString("QUV-Cruciverba:  " + (nome.empty() ? std::string("(nuovo schema)") : nome + ".sck")));
}

// One number codes a cell: 0 empty, 1 to 50 a free number, above 50 a fixed one stored as the
// number plus SchemaFisso, from SchemaChiuso up a closed cell. The closed test comes first because
// such a value would also pass the test for fixed. A fixed 12 is held as SchemaFisso + 12, and the
// subtraction shows 12 on yellow.
void Cruciverba::MostraCasella(int r, int c) {
    const int16_t v = p_.Cruciverba.CaselleSchema[static_cast<size_t>(r)][static_cast<size_t>(c)];
    QTableWidgetItem* it = griglia_->item(r, c);
    if (!it) {
        it = new QTableWidgetItem;
        it->setTextAlignment(Qt::AlignCenter);
        griglia_->setItem(r, c, it);
    }
    // MostraSchema calls this with the flag already up; restoring the earlier value, rather than
    // false, keeps the handlers silent for the rest of its loading.
    const bool prima = inScrittura_;
    inScrittura_ = true;
    if (v >= SchemaChiuso) {
        it->setText({});
        it->setBackground(Chiusa);
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    } else {
        it->setText(v == 0 ? QString() : QString::number(v > 50 ? v - SchemaFisso : v));
        it->setBackground(v > 50 ? QBrush(Giallo) : QBrush());
        it->setFlags(it->flags() | Qt::ItemIsEditable);
    }
    inScrittura_ = prima;
}

// Redraws everything from the schema, as needed when the grid's size or the whole schema has been
// replaced. It ends with Ricalcola and not Cambiato, because showing a schema is no edit.
void Cruciverba::MostraSchema() {
    const StatoCruciverba& s = p_.Cruciverba;
    inScrittura_ = true;
    griglia_->setRowCount(s.RigheGriglia);
    griglia_->setColumnCount(s.ColonneGriglia);
    QFont f = griglia_->font();
    f.setPointSize(std::max(7, s.DimensioneNumeriStampa / 2));
    f.setBold(true);
    griglia_->setFont(f);
    // Cells are square and sized by the longer side of the grid: if the space comes to 400 pixels,
    // 10 rows by 8 columns give 40. The clamp keeps them from 18 to 60, so 30 rows get 18 rather
    // than 13 and the table scrolls.
    const int lato = std::clamp(DaTwip(6200) / std::max(s.RigheGriglia, s.ColonneGriglia), 18, 60);
    for (int r = 0; r < s.RigheGriglia; ++r) griglia_->setRowHeight(r, lato);
    for (int c = 0; c < s.ColonneGriglia; ++c) griglia_->setColumnWidth(c, lato);
    for (int r = 0; r < s.RigheGriglia; ++r)
        for (int c = 0; c < s.ColonneGriglia; ++c) MostraCasella(r, c);
    check_[0]->setChecked(s.DiagonaliPrincipali == 1);
    check_[1]->setChecked(s.DiagonaliSecondarie == 1);
    check_[2]->setChecked(s.EliminaColonneUguali == 1);
    // A mode outside 1 to 3 would reach a null slot of modi_ or go past its end.
    const int modo = std::clamp<int>(s.ModoImpostazioneSchema, 1, 3);
    modi_[modo]->setChecked(true);
    garanzie_->setCurrentIndex(modo - 1);
    // A code above 6 has no caption and is shown as the last one; the schema keeps its own value,
    // since the handlers are silent.
    for (int k = 1; k <= 5; ++k) combo_[k]->setCurrentIndex(std::min<int>(s.GaranziaPerTipoLinea[static_cast<size_t>(k)], 6));
    for (int g = 1; g <= 84; ++g)
        if (auto* c = qobject_cast<QComboBox*>(avanzato_->cellWidget(g - 1, 3)))
            c->setCurrentIndex(std::min<int>(s.GaranziaPerLinea[static_cast<size_t>(g)], 6));
    inScrittura_ = false;
    Titolo();
    Ricalcola();
}

// ContaSistemiSchema comes first because the labels read the counts it leaves in the schema.
// CalcolaCostoSistema puts its text in the current system's CostoSistemaTesto, so after this call
// that text is the cost of the schema's counted columns, not of those in memory.
void Cruciverba::Ricalcola() {
    ContaSistemiSchema(p_.Cruciverba);
    const StatoCruciverba& s = p_.Cruciverba;
    auto somma = [&](int k) {
        int64_t n = 0;
        for (int L = 5; L <= 28; ++L)
            for (int f = 0; f <= 3; ++f) n += s.ContaSistemiLinea[k][L][f];
        return n;
    };
    labSistemi_[1]->setText(QString("%1 Sist. Orizzontali:").arg(somma(1)));
    labSistemi_[2]->setText(QString("%1 Sist. Verticali:").arg(somma(2)));
    labSistemi_[3]->setText(QString("%1  Diagonali").arg(s.RigheGriglia == s.ColonneGriglia ? somma(3) : 0));
    labSistemi_[4]->setText(QString("%1 Diagonali sec.").arg(somma(4)));
    // Slot 0 of the guarantees carries the number of systems shown here; the combos use slots 1 to
    // 5.
    labSistemi_[5]->setText(QString("%1 Sistemi").arg(s.GaranziaPerTipoLinea[0]));
    for (int k = 1; k <= 4; ++k) labSistCol_[k]->setText(QString::number(s.ColonneTipo[static_cast<size_t>(k)]));
    labNumeri_->setText(QString("Numeri in gioco: %1").arg(s.NumeriInSchema));
    labUguali_->setText(s.EliminaColonneUguali == 1 ? QString("Uguali eliminate: %1").arg(s.ColonneUgualiEliminate) : QString());
    label1_[0]->setText(QString::fromStdString("Colonne = " + ConSpazio(s.ColonneSchema)));
    CalcolaCostoSistema(p_, s.ColonneSchema);
    label1_[1]->setText(QString::fromStdString("Euro:     =   " + p_.Sistema.CostoSistemaTesto));
    for (int L = 5; L <= 25; ++L)
        for (int f = 0; f <= 3; ++f)
            if (QTableWidgetItem* it = avanzato_->item(GruppoLinea(L, f) - 1, 2)) it->setText(QString::number(s.SistemiPerLunghezza[L][f]));
}

// The common end of the user's edits to cells and options. Code that merely loads or redraws must
// call Ricalcola instead, or an untouched schema would be marked as modified.
void Cruciverba::Cambiato() {
    SchemaModificato(p_.Cruciverba);
    Ricalcola();
}

void Cruciverba::ModoCambiato() {
    garanzie_->setCurrentIndex(p_.Cruciverba.ModoImpostazioneSchema - 1);
    Cambiato();
}

bool Cruciverba::ScriviNumero(int r, int c, int numero) {
    if (!ScriviCasellaSchema(p_.Cruciverba, r, c, numero)) return false;
    MostraCasella(r, c);
    Cambiato();
    return true;
}

// Fixes the selected cells one by one and stops at the first refusal. If the fourth of five is
// refused, the first three keep their change and the fifth is not tried. The recount waits for the
// end of the loop, so a selection costs one.
void Cruciverba::FissaSelezione() {
    for (QTableWidgetItem* it : griglia_->selectedItems()) {
        if (!FissaCasellaSchema(p_.Cruciverba, it->row(), it->column())) {
            AvvisoSemplice(d_, "Cruciverba:", "Uno schema ha al massimo tre caselle fisse.");
            break;
        }
        MostraCasella(it->row(), it->column());
    }
    Cambiato();
}

void Cruciverba::ChiudiSelezione() {
    for (QTableWidgetItem* it : griglia_->selectedItems()) {
        ChiudiCasellaSchema(p_.Cruciverba, it->row(), it->column());
        MostraCasella(it->row(), it->column());
    }
    Cambiato();
}

void Cruciverba::CancellaSelezione() {
    for (QTableWidgetItem* it : griglia_->selectedItems()) {
        SvuotaCasellaSchema(p_.Cruciverba, it->row(), it->column());
        MostraCasella(it->row(), it->column());
    }
    Cambiato();
}

// A refused size leaves the table alone; an accepted one needs the full redraw, as the cells' side
// depends on it.
void Cruciverba::Dimensione(int dr, int dc) {
    if (CambiaDimensioneGriglia(p_.Cruciverba, dr, dc)) MostraSchema();
}

void Cruciverba::Nuovo() {
    if (!SchemaCruciverbaLasciato(p_, d_, this)) return;
    NuovoSchema(p_.Cruciverba, p_.Cruciverba.RigheGriglia, p_.Cruciverba.ColonneGriglia);
    MostraSchema();
}

// The file is chosen before the question on unsaved changes, so closing the list asks nothing and
// loses nothing.
void Cruciverba::Apri() {
    CruciverbaApri scelta(p_, d_, this);
    if (scelta.exec() != QDialog::Accepted || scelta.Scelto().empty()) return;
    if (!SchemaCruciverbaLasciato(p_, d_, this)) return;
    if (auto errore = ApriSchema(p_.Cartella, scelta.Scelto(), p_.Cruciverba)) {
        d_.Avviso(*errore);
        return;
    }
    MostraSchema();
}

// Works on a copy of the name, so giving up along the way leaves the schema's own name as it was.
// An empty answer from Chiedi counts as not saved.
bool SalvaSchemaCruciverba(Programma& p, Domande& d, QWidget* genitore, bool conNome) {
    const StatoCruciverba& s = p.Cruciverba;
    std::string nome = s.NomeSchema;
    if (conNome || nome.empty()) {
        nome = GestioneSalva::Chiedi(p, nome.empty() ? "cruciverba" : nome, genitore);
        if (nome.empty()) return false;
        // Saving over the schema's own file needs no question: schema "a" saved as "a" goes on,
        // saved as an existing "b" asks first.
        if (std::filesystem::exists(PercorsoSchema(p.Cartella, nome)) && nome != s.NomeSchema) {
            Messaggio m;
            m.Modo = ModoAvvisoSiNo;
            m.Titolo = "Salva Cruciverba:";
            m.Righe[1] = "Lo schema " + nome + " esiste già.";
            m.Righe[2] = "Sostituirlo?";
            if (d.Avviso(m) != RispostaSi) return false;
        }
    }
    try {
        SalvaSchemaConNome(p.Cartella, p.Cruciverba, nome);
    } catch (const std::exception& e) {
        // A failed write becomes a message and false, so that a caller about to drop the schema
        // can stop.
        AvvisoErrore(d, "Errore:", "Lo schema non è stato salvato:", e.what());
        return false;
    }
    return true;
}

// With no unsaved changes it answers true and asks nothing. Otherwise the saving is passed as a
// function for the question to start, and it reports false when the save fails or is given up.
bool SchemaCruciverbaDaLasciare(Programma& p, Domande& d, QWidget* genitore) {
    const StatoCruciverba& s = p.Cruciverba;
    if (!s.SchemaDaSalvare) return true;
    const std::string file = s.NomeSchema.empty() ? "" : s.NomeSchema + ".sck";
    return ProcedereDopoDomanda(d, DomandaSalvare("Cruciverba:", "lo schema", file),
                                [&] { return SalvaSchemaCruciverba(p, d, genitore, false); });
}

bool SchemaCruciverbaLasciato(Programma& p, Domande& d, QWidget* genitore) {
    const bool lasciato = SchemaCruciverbaDaLasciare(p, d, genitore);
    // Marked once leaving is agreed; after a refusal the changes stay pending.
    if (lasciato) ModificheSchemaLasciate(p.Cruciverba);
    return lasciato;
}

bool Cruciverba::Salva(bool conNome) {
    if (!SalvaSchemaCruciverba(p_, d_, this, conNome)) return false;
    Titolo();
    return true;
}

// Brings the current system in line with the schema before an output uses its columns: recount,
// check the room, develop if needed, refresh the labels. The caller must stop on false. As s is a
// reference, the test after the development sees what that run changed.
bool Cruciverba::Preparazione() {
    const StatoCruciverba& s = p_.Cruciverba;
    Ricalcola();
    if (s.ColonneSchema > p_.Sistema.Colonne.MaxColonne()) {
        AvvisoSemplice(d_, "Memoria Insufficiente:", "Le colonne dello schema sono troppe:",
                       "Max Colonne = " + std::to_string(p_.Sistema.Colonne.MaxColonne()));
        return false;
    }
    // A schema already in the current system is not developed again, so two outputs in a row can
    // share one development. Without a Sviluppa callback, or when it reports failure, the command
    // ends here.
    if (!SchemaNelSistemaInUso(p_.Sistema, s)) {
        if (!azioni_.Sviluppa || !azioni_.Sviluppa()) return false;
        if (s.SchemaCambiato) return false;
    }
    Ricalcola();
    // Must follow Ricalcola, which writes the same two labels from the schema's count; here they
    // take the columns really in memory, and CostoSistemaTesto ends with their cost.
    label1_[0]->setText(QString::fromStdString("Colonne = " + ConSpazio(p_.Sistema.NumColonneInMemoria)));
    CalcolaCostoSistema(p_, p_.Sistema.NumColonneInMemoria);
    label1_[1]->setText(QString::fromStdString("Euro:     =   " + p_.Sistema.CostoSistemaTesto));
    return true;
}

void Cruciverba::AnteprimaProspetto() {
    // The prospect prints the schema's cost: refused, before anything is developed, without its EuroNumeri.
    if (!EuroNumeriPerGiocare(p_, d_)) return;
    if (!Preparazione()) return;
    const StatoCruciverba& s = p_.Cruciverba;
    UscitaSchemaInCorso uscita(p_.Cruciverba);
    SelezionaStampante(p_, d_, StampanteRicordata::Tabulato);
    const DatiProspetto dati = DatiProspettoSviluppato(p_);
    // StampaAnnullata is tested before the preview opens, so a cancellation left by an earlier
    // print must not survive to this one.
    p_.Stampa.AzzeraAnnullamento();
    {
        AnteprimaPagine finestra(p_, d_, false, this);
        finestra.setObjectName("frm_PrinterPreview");
        bool riuscito = true;
        try {
            DisegnaProspettoCruciverba(finestra.Preview(), p_, s, dati);
        } catch (const std::exception& e) {
            // The document is dropped with the window; nothing half-drawn is shown.
            riuscito = false;
            AvvisoErrore(d_, "Errore Stampa:", "Il prospetto non è stato preparato:", e.what());
        }
        // The pages are drawn before the window is shown; a cancelled, failed or empty document is
        // dropped without a preview appearing.
        if (riuscito && !p_.Stampa.StampaAnnullata && finestra.Preview().Pages() > 0) finestra.exec();
    }
}

// Runs the command for a key. A key not listed, or one whose callback is empty, does nothing; the
// callbacks are tested here too because a caller need not go through the toolbar and its disabled
// buttons.
void Cruciverba::Comando(const QString& k) {
    const StatoCruciverba& s = p_.Cruciverba;
    if (k == "Nuovo") {
        Nuovo();
    } else if (k == "Apri") {
        Apri();
    } else if (k == "Salva") {
        Salva(false);
    } else if (k == "SalvaConNome") {
        Salva(true);
    } else if (k == "Sviluppa") {
        Ricalcola();
        if (auto rifiuto = SchemaNonSviluppabile(p_, s)) {
            d_.Avviso(*rifiuto);
            return;
        }
        // Set before accept, since SviluppoRichiesto is read once the dialog has closed. The
        // development is not run here, and done lets an accepted close through without the
        // question on saving.
        sviluppo_ = true;
        accept();
    } else if (k == "Quote" && azioni_.Quote) {
        Ricalcola();
        azioni_.Quote(s.ColonneSchema);
    } else if (k == "StampaSchedine" && azioni_.StampaSchedine) {
        // Refused before the schema is developed for slips that could not be played.
        if (!EuroNumeriPerGiocare(p_, d_)) return;
        if (!Preparazione()) return;
        UscitaSchemaInCorso uscita(p_.Cruciverba);
        azioni_.StampaSchedine();
    } else if (k == "CruciverbaSpoglio") {
        CruciverbaSpoglio finestra(p_, d_, this);
        finestra.exec();
    } else if (k == "Informazioni" && azioni_.Informazioni) {
        if (!Preparazione()) return;
        UscitaSchemaInCorso uscita(p_.Cruciverba);
        azioni_.Informazioni();
    } else if (k == "AnteprimaProspetto") {
        AnteprimaProspetto();
    }
}

bool Cruciverba::eventFilter(QObject* o, QEvent* e) {
    // Only a key of the play opens a cell: the others (Ctrl+Space, which
    // selects, F2, a chord) keep the table's work but open no cell, so they
    // never change a number.
    if (o == griglia_ && e->type() == QEvent::KeyPress && !TastoDiGioco(static_cast<QKeyEvent*>(e)) &&
        griglia_->editTriggers() != QAbstractItemView::NoEditTriggers) {
        const QAbstractItemView::EditTriggers apertura = griglia_->editTriggers();
        griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The resent event passes through this filter again; with the triggers off the condition
        // is now false, so it goes on to the table instead of looping. The true returned below
        // then stops the original, which the table has already had.
        QCoreApplication::sendEvent(griglia_, e);
        griglia_->setEditTriggers(apertura);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// Uses the question that marks nothing, because the closing may still be called off; done marks
// the changes once consent is given.
bool Cruciverba::ChiediAssenso() { return SchemaCruciverbaDaLasciare(p_, d_, this); }

void Cruciverba::done(int risultato) {
    // Escape or the close box: the schema stays with the program, but a
    // change not saved is asked for now, while the editor shows it.  The
    // development closes the editor on its own way, the schema developed.
    if (risultato != QDialog::Accepted) {
        // Returning without QDialog::done leaves the editor open with its changes.
        if (!ChiusuraConsentita()) return;
        ModificheSchemaLasciate(p_.Cruciverba);
    }
    // Reached on both ways out, so the position is kept when the editor closes to develop as well.
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    QDialog::done(risultato);
}
