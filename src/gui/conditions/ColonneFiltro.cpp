/*
 * Edits a list of filter columns, numbered from 1, one row at a time. The board and the state
 * panel work on lavoro_, a copy of the current row; ScriviColonnaCorrente puts it back into the
 * list and tells the grid model. The list reaches the program's tables only later, through
 * CopiaGrigliaInTabelle or ConvalidaColonneFiltro, before a recount, the equal-points dialog or
 * "OK". Much of the class is overrides that the base EditorElenco calls at these moments. The row
 * current in stati_ (0 points, 1 consecutive) chooses the measure that the statistics and
 * distribution panels show.
 */
#include "gui/conditions/ColonneFiltro.h"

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
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "core/conditions/CelleConteggio.h"
#include "core/conditions/ProtocolloEditor.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "core/system/GruppiCabala.h"
#include "core/system/Pronostico.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/conditions/ColFilUscite.h"
#include "gui/conditions/ColonneFiltroMatr.h"
#include "gui/conditions/ColonneFiltroUguali.h"
#include "gui/conditions/GestioneColFiltro.h"
#include "gui/conditions/PannelliColonna.h"
#include "gui/conditions/PannelloStatiFiltro.h"
#include "gui/app/QuadranteNumeri.h"
#include "gui/conditions/StrumentiIntervallo.h"
#include "gui/app/RegistroEditori.h"
#include "gui/app/GestioneSalva.h"
#include "gui/system/ImportaDaTesto.h"
#include "gui/app/PannelloFrequenze.h"

namespace {

const QColor Ciano(0, 255, 255), Rosso(255, 0, 0), Nero(0, 0, 0), Grigio(192, 192, 192), Rosa(255, 192, 192),
    Pesca(255, 224, 192);

// Both are in twips and pass through DaTwip before Qt gets them. The width serves as minimum and
// maximum alike, so the user can change only the height.
constexpr int LarghezzaFinestra = 13035, AltezzaMinima = 8150;
// The row numbers column takes " 10000", the last of the list.
constexpr int LarghezzeGrande[8] = {680, 4500, 1000, 1000, 1600, 1000, 1000, 1600};

const DescrizioneElenco& DescrizioneFiltro() {
    // Static, so the reference handed to the base class stays valid after this function returns.
    static const DescrizioneElenco d{.CodiceFinestra = CalcoloColonneFiltro, .SlotPosizione = 27,
                                     .Righe = MaxColonneFiltro, .Estensione = ".cac", .SalvaFile = SalvaFileCac,
                                     .AccodaFile = AccodaFileCac, .AccodaTesto = AccodaFileTesto, .ElencoVuoto = MessaggioNessunaColonnaFiltro,
                                     .ErroreSalvataggio = "Le colonne filtro non sono state salvate:",
                                     .Quadro = false, .PulsanteSistema = 4, .AltezzaPulsanti = 400};
    return d;
}

}  // namespace

// ------------------------------------------------------------ the window

ColonneFiltro::ColonneFiltro(FinestraPrincipale& finestra, QWidget* parent)
    : EditorElenco(finestra, DescrizioneFiltro(), std::make_unique<ElencoColonneFiltro>(),
                   parent) {
    setObjectName("ColonneFiltro");
    setWindowTitle("Colonne filtro AND:");
    // The snapshot file is still written for whoever reads it; the restore
    // itself comes from the copy in memory, so no file failure can touch it.
    ScriviSalvataggioFiltro(p_.Percorso("andor/Salv.txt"), p_.Condizioni);
    // The widgets must exist before the steps below, which use the grid, the check box and the
    // panels.
    CostruisciFinestra();

    CompilaGriglia(*elenco_, p_.Condizioni);
    // The count comes from the tables and is brought into 0..MaxColonneFiltro before it serves as
    // a row index.
    const int n = std::clamp<int>(p_.Condizioni.NumColonneFiltro, 0, MaxColonneFiltro);
    ultimaRiga_ = n;
    for (int r = 1; r <= n; ++r) AggiornaAltezza(r);
    attivazione_ = p_.Condizioni.CondAttiva[CondColonneFiltro] == 1 ? 1 : 0;
    // A stored 0 is kept only if column 1 has the presence state on the points side. Without it
    // the list counts as not yet filled in, and the box starts ticked.
    if (attivazione_ == 0 && !elenco_->operator[](1).HaStato(0, ValorePresenza)) attivazione_ = 1;
    {
        // Without the blocker setChecked would emit toggled, and its slot would mark the editor as
        // modified while it is still being built.
        QSignalBlocker b(checkCol_);
        checkCol_->setChecked(attivazione_ == 1);
    }
    if (p_.Varie.CalcoloImmediato == 1) pannelli_->Sistema()->setTitle(TitoloDistribuzione());
    // Short lists open at the top, longer ones at their end: 20 columns start on row 1, 21 columns
    // on row 21.
    VaiARiga(n < 21 ? 1 : n);
    aperta_ = true;
}

ColonneFiltro::~ColonneFiltro() = default;

void ColonneFiltro::CostruisciFinestra() {
    // The grid.
    modello_ = new ModelloColonneFiltro(*elenco_, this);
    grande_ = NuovaGrigliaElenco(this, modello_, std::vector<int>(LarghezzeGrande, LarghezzeGrande + 8));
    grande_->setStyleSheet(
        "QTableView { background-color: black; color: white; gridline-color: rgb(96,96,96); }"
        "QTableView::item:selected { background-color: rgb(0,255,255); color: black; }");

    // The edit frame.
    framCol_ = new QWidget(this);
    framCol_->setObjectName("FramCol");
    // Lets eventFilter see clicks on the frame, which hide the floating panels.
    framCol_->installEventFilter(this);
    quadrante_ = new QuadranteNumeri(framCol_, 400, 380);
    NuovoConteggio(framCol_, "texstat");

    stati_ = new PannelloStatiFiltro(framCol_, lavoro_, {1050, 710, 380, true});
    // Moving onto the other row switches the panels to the other measure.
    connect(stati_, &PannelloStatiFiltro::RigaSotto, this, [this](int) {
        // pannelli_ is created further down in this function. The slot reads the member when the
        // signal arrives, so RigaSotto must not be emitted before then.
        if (pannelli_->StatisticheVisibili()) CalcolaStatistiche();
        if (pannelli_->SistemaVisibile()) CalcolaDistribuzione();
    });

    combos_ = NuovaSceltaGruppi(this);

    checkCol_ = new QCheckBox("Attivazione", framCol_);
    checkCol_->setObjectName("CheckCol");
    connect(checkCol_, &QCheckBox::toggled, this, [this](bool si) {
        attivazione_ = si ? 1 : 0;
        Modificato();
        Aggiorna();
    });

    // The commands.
    Pulsante(0, "Elimina", " Elimina la colonnina evidenziata ");
    Pulsante(2, "Statist.", " Analisi statistica ");
    Pulsante(3, "Ricerca", "  Impostazione di ricerca dell'archivio  ");
    Pulsante(4, "Sistema", "  Distribuzione ò previsioni sul sistema in corso  ");
    Pulsante(6, "Importa", " Importa colonne ");
    Pulsante(7, "Salva", "Salva le colonne del quadro ");
    Pulsante(8, "Frequenze", "  Frequenza Numeri  ");
    Pulsante(9, "Per anno", " Analisi statistica per Anno  ");
    Pulsante(12, "Punteggio", "  Modifica Punteggio  ");
    Pulsante(13, "Elimina da..a", "Elimina colonne dalla alla..");
    Pulsante(14, "Sostituisci", "  Sostituzione dei Segni  ");
    Pulsante(16, "5  5", "  Somma punti Uguali  ");
    // "Annulla" and "OK" of the editor base take this window's indexes.
    for (QPushButton* b : PulsantiChiusura()->findChildren<QPushButton*>()) {
        // The caption decides the index: "OK" becomes 1 and whatever else the closing panel holds
        // becomes 5, so a third button there would overwrite "Annulla" in pulsanti_.
        b->setObjectName(b->text() == "OK" ? "Cancella_1" : "Cancella_5");
        pulsanti_[b->text() == "OK" ? 1 : 5] = b;
    }
    CollegaControlli();
    connect(pulsanti_[16], &QPushButton::clicked, this, &ColonneFiltro::SommaPuntiUguali);

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(quadrante_);
    auto* sotto = new QHBoxLayout;
    sotto->addWidget(new QLabel("Numeri:", framCol_));
    sotto->addWidget(conteggio_);
    sotto->addWidget(combos_, 1);
    sinistra->addLayout(sotto);
    sinistra->addWidget(checkCol_);
    sinistra->addStretch();
    auto* comandi = new QGridLayout;
    comandi->setSpacing(2);
    // Indexes into pulsanti_ in display order, four to a row. For k = 4 the entry is 2, so
    // "Statist." goes to row 1, column 0. An index listed here must have been created above, since
    // the loop uses the pointer unchecked.
    const int ordine[] = {0, 7, 6, 16, 2, 9, 3, 8, 4, 12, 13, 14};
    for (int k = 0; k < 12; ++k) {
        QPushButton* b = pulsanti_[static_cast<size_t>(ordine[k])];
        b->setFixedWidth(DaTwip(1320));
        comandi->addWidget(b, k / 4, k % 4);
    }
    auto* centro = new QVBoxLayout;
    centro->setSpacing(2);
    centro->addWidget(stati_->Griglia());
    centro->addLayout(stati_->Livelli());
    centro->addSpacing(6);
    centro->addLayout(comandi);
    centro->addSpacing(4);
    centro->addWidget(Pannello());
    centro->addStretch();
    auto* destra = new QVBoxLayout;
    destra->addStretch();
    destra->addWidget(PulsantiChiusura());
    auto* fila = new QHBoxLayout(framCol_);
    fila->setContentsMargins(4, 4, 4, 4);
    fila->addLayout(sinistra);
    fila->addLayout(centro);
    fila->addLayout(destra, 1);

    // The statistics panels, over the grid.
    pannelli_ = new PannelliColonna(p_, this, "Fram");
    // A child of the window and not of a panel, because resizeEvent places it over whichever panel
    // is shown.
    etichettaPannelli_ = new QLabel("Punti:", this);
    etichettaPannelli_->setObjectName("Label1");
    QFont grassetto = etichettaPannelli_->font();
    grassetto.setBold(true);
    etichettaPannelli_->setFont(grassetto);
    // The label floats over other widgets; without a filled background they would show through the
    // text.
    etichettaPannelli_->setAutoFillBackground(true);
    etichettaPannelli_->hide();

    setMinimumSize(DaTwip(LarghezzaFinestra), DaTwip(AltezzaMinima));
    setMaximumWidth(DaTwip(LarghezzaFinestra));
    resize(DaTwip(LarghezzaFinestra), DaTwip(9800));
}

void ColonneFiltro::resizeEvent(QResizeEvent* e) {
    // CalcolaStatistiche calls this with a null event to repeat the layout without a change of
    // size; the base class is given real events only.
    if (e) EditorElenco::resizeEvent(e);
    // A layout request can come before the panels are built, and there is nothing to place then.
    if (!pannelli_) return;
    PannelloFrequenze* frequenze_ = pannelli_->Frequenze();
    QGroupBox *fram_ = pannelli_->Statistiche(), *frame1_ = pannelli_->Sistema();
    QTableWidget *valori_ = pannelli_->Valori(), *distribuzione_ = pannelli_->Distribuzione();
    const int w = LarghezzaVisibile(this), h = AltezzaVisibile(this);
    const int basso = DaTwip(4000);
    // The frame takes 4000 twips at the bottom and the grid stops 80 twips above it. In a very low
    // window the grid still keeps 40 pixels.
    grande_->setGeometry(4, 4, w - 8, std::max(40, h - DaTwip(4080)));
    framCol_->setGeometry(0, h - basso, w, basso);
    // The panels float over the grid, at its right.
    const int larghezzaF = PannelloFrequenze::Larghezza();
    frequenze_->setGeometry(w - larghezzaF - 12, std::max(4, h - DaTwip(8200)), larghezzaF,
                            std::min(DaTwip(4100), h - basso - 8));
    frequenze_->Griglia()->setGeometry(6, 20, larghezzaF - 12, frequenze_->height() - 26);
    const int larghezzaFram = pannelli_->LarghezzaStatistiche();
    // By year the table takes what the grid leaves; by value it fits its six rows.
    const int altezzaFram = tipoStatistica_ == 2 ? valori_->height() + 34 : h - basso - 12;
    // By year the panel starts at 8 and is h - basso - 12 high, so it ends at h - basso - 4, four
    // pixels above the frame.
    const int altoFram = tipoStatistica_ == 2 ? std::max(4, h - DaTwip(6770)) : 8;
    fram_->setGeometry(w - larghezzaFram - 12, altoFram, larghezzaFram, altezzaFram);
    // Takes the wider of the two table columns (450 + 850 twips plus 30 pixels) and the title plus
    // 24 pixels, so that a long title is not cut.
    const int larghezzaF1 = std::max(DaTwip(450 + 850) + 30, frame1_->fontMetrics().horizontalAdvance(frame1_->title()) + 24);
    frame1_->setGeometry(w - larghezzaFram - larghezzaF1 - 20, std::max(4, h - DaTwip(6770)), larghezzaF1,
                         distribuzione_->height() + 34);
    // The label says what the panels' rows count; it stands inside a panel,
    // beside the distribution's table or in the statistics' free corner,
    // never on the grid of columns the panels float over.
    const int larghezzaEtichetta = etichettaPannelli_->fontMetrics().horizontalAdvance("Consecutivi:") + 6;
    // isHidden tells whether the panel itself was hidden; isVisible would also be false while the
    // window is not yet on screen.
    if (!frame1_->isHidden())
        etichettaPannelli_->setGeometry(frame1_->x() + distribuzione_->x() + distribuzione_->frameWidth() +
                                            distribuzione_->horizontalHeader()->length() + 6,
                                        frame1_->y() + distribuzione_->y(), larghezzaEtichetta, 16);
    else
        etichettaPannelli_->setGeometry(fram_->x() + fram_->width() - larghezzaEtichetta - 8, fram_->y() + 22,
                                        larghezzaEtichetta, 16);
}

void ColonneFiltro::showEvent(QShowEvent* e) {
    EditorElenco::showEvent(e);
    // The grid has its final height only once the window is shown, so the scroll done in the
    // constructor is repeated here.
    RendiVisibileRiga();
}

// ------------------------------------------------------------ the current row

void ColonneFiltro::ScriviColonnaCorrente() {
    // An empty list is treated as ending at row 1, so that the test below can look at that row.
    // With the last row at 5 and the cursor on 9, the edit goes to row 6, or to row 5 if that one
    // is blank.
    if (ultimaRiga_ == 0) ultimaRiga_ = 1;
    // An edit on a row further down lands on the first free row.
    if (ultimaRiga_ < rigaCorrente_ && ultimaRiga_ < MaxColonneFiltro)
        rigaCorrente_ = (*elenco_)[ultimaRiga_].Vuota() ? ultimaRiga_ : ultimaRiga_ + 1;
    RigaFiltro& r = (*elenco_)[rigaCorrente_];
    // Saved before the whole row is overwritten. Each side's flag is then true if the edit has a
    // recovery state there or if it was true before, so an edit made here never clears it.
    const auto testi = r.TestoLivelli;
    lavoro_.SpazioIniziale = false;  // the editor writes no leading blank
    r = lavoro_;
    for (int lato = 0; lato < 2; ++lato)
        r.TestoLivelli[static_cast<size_t>(lato)] =
            lavoro_.HaStato(lato, ValoreRecupero) || testi[static_cast<size_t>(lato)];
    // Copied back so that the working copy and the stored row agree.
    lavoro_.TestoLivelli = r.TestoLivelli;
    // The last row in use only grows here; blanking a row does not shorten the list.
    if (ultimaRiga_ < rigaCorrente_) ultimaRiga_ = rigaCorrente_;
    AggiornaAltezza(rigaCorrente_);
    modello_->RigaCambiata(rigaCorrente_);
    // Needed when the edit was moved to another row. List rows count from 1 and model rows from 0,
    // hence the - 1.
    if (grande_->currentIndex().row() != rigaCorrente_ - 1) ImpostaRigaElenco(grande_, rigaCorrente_);
}

void ColonneFiltro::RendiVisibileRiga() {
    const QModelIndex i = grande_->currentIndex();
    if (i.isValid()) grande_->scrollTo(i, QAbstractItemView::EnsureVisible);
}

// ------------------------------------------------------------ the panel

int ColonneFiltro::LatoPannello() const { return std::clamp(stati_->Griglia()->currentRow(), 0, 1); }

// ------------------------------------------------------------ refresh

void ColonneFiltro::AggiornaPannelli() {
    if (pannelli_->SistemaVisibile()) CalcolaDistribuzione();
    if (pannelli_->StatisticheVisibili()) CalcolaStatistiche();
}

bool ColonneFiltro::InputValidoRicalcolo() {
    // A result other than 0 is the row where a column is missing. The cursor goes there, the user
    // is told, and false stops the recount before anything has to be undone.
    if (const int buco = CopiaGrigliaInTabelle(*elenco_, p_.Condizioni)) {
        modello_->TutteCambiate();
        VaiARiga(buco);
        f_.Messaggi().Avviso(MessaggioColonnaFiltroMancante(buco));
        return false;
    }
    // From here on DopoRicalcolo must follow: it ends the temporary activation and enables button
    // 16 again.
    modello_->TutteCambiate();
    // For the run the condition is in force as the check box says.
    inVigorePerRicalcolo_.emplace(p_.Condizioni, CondColonneFiltro, attivazione_);
    // The equal-points limits wait for the end of the editor's own run.
    pulsanti_[16]->setEnabled(false);
    return true;
}

void ColonneFiltro::DopoRicalcolo() {
    pulsanti_[16]->setEnabled(true);
    // Ends the temporary activation before the distribution is computed, so that step works with
    // the stored value again.
    inVigorePerRicalcolo_.reset();
    if (pannelli_->SistemaVisibile()) CalcolaDistribuzione();
}

bool ColonneFiltro::InputValido() {
    // The callback lets the validation move the cursor to a row while it is still running, for
    // instance around a question to the user.
    const EsitoConvalidaFiltro esito =
        ConvalidaColonneFiltro(*elenco_, p_.Condizioni, f_.Messaggi(), [this](int riga, int, int) { VaiARiga(riga); });
    modello_->TutteCambiate();
    if (esito.Valida) return true;
    // The row comes first, because the state panel selected below shows the current row.
    VaiARiga(esito.Riga);
    if (esito.Messaggio_) f_.Messaggi().Avviso(*esito.Messaggio_);
    // A negative Lato means that the error belongs to no single cell. Value 0 sits in grid column
    // 1, so Lato 1 with Valore 3 selects row 1, column 4, and puts the focus on that value's level
    // list.
    if (esito.Lato >= 0) {
        stati_->Griglia()->setCurrentCell(esito.Lato, esito.Valore + 1);
        stati_->Livello(esito.Lato, esito.Valore)->setFocus();
    }
    return false;
}

void ColonneFiltro::NormalizzaEditore(TabelleCondizioni& t) {
    // The check box counts only if PrimaColonnaConStati finds a column; otherwise 0 is passed,
    // even with the box ticked.
    RipristinaAttivazione(t, CondColonneFiltro, PrimaColonnaConStati(t) ? attivazione_ : 0);
}

// Source first, destination second: the copy goes over the live tables.
void ColonneFiltro::RipristinaDallaCopia(const TabelleCondizioni& copia) { CopiaTabelleFiltro(copia, p_.Condizioni); }

// "OK" always tells that the conditions changed.
bool ColonneFiltro::CambiatoDallaCopia(const TabelleCondizioni&) { return true; }

// ------------------------------------------------------------ commands

void ColonneFiltro::DopoMostraSistema() {
    Aggiorna();
    RendiVisibileRiga();
}

bool ColonneFiltro::FrequenzeVisibili() const { return pannelli_->FrequenzeVisibili(); }
bool ColonneFiltro::StatisticheVisibili() const { return pannelli_->StatisticheVisibili(); }
bool ColonneFiltro::DistribuzioneVisibile() const { return pannelli_->SistemaVisibile(); }

void ColonneFiltro::CalcolaStatistiche() {
    // LatoPannello clamps the grid's current row to 0..1, so with no current cell (-1) the points
    // are shown.
    const int lato = LatoPannello();
    etichettaPannelli_->setText(lato == 0 ? "Punti:" : "Consecutivi:");
    etichettaPannelli_->show();
    pannelli_->CalcolaStatistiche(lavoro_.Numeri, lato, tipoStatistica_ == 2);
    // The layout follows the calculation because it reads the table's height and the panel's
    // width, which differ between the by-value and by-year forms. Raising the label comes last, to
    // keep it above the panel.
    resizeEvent(nullptr);
    etichettaPannelli_->raise();
}

void ColonneFiltro::CalcolaDistribuzione() {
    const int lato = LatoPannello();
    etichettaPannelli_->setText(lato == 0 ? "Punti:" : "Consecutivi:");
    etichettaPannelli_->show();
    etichettaPannelli_->raise();
    pannelli_->CalcolaDistribuzione(lavoro_.Numeri, lato);
}

// ------------------------------------------------------------ imports

void ColonneFiltro::AccodaRighe(const EsitoAccoda& esito) {
    // Nothing was appended, so neither the cursor nor the modified state is touched.
    if (!esito.Accodato) return;
    AggiornaTutto();
    if (esito.Ultima >= 1) {
        // The cursor and the last row in use move together to the last imported row. With Ultima
        // at 0 the list is empty and both stay as they are.
        rigaCorrente_ = ultimaRiga_ = esito.Ultima;
        VaiARiga(esito.Ultima);
    }
    Modificato();
    Aggiorna();
}

// The 0 stands for the rows before the import, which AccodaRighe does not read.
void ColonneFiltro::DopoImportazione(int ultima) { AccodaRighe({true, 0, ultima}); }

void ColonneFiltro::SommaPuntiUguali() {
    if (!AperturaPermessa(p_)) return;
    // The tables describe the list on screen while the limits are edited.
    if (const int buco = CopiaGrigliaInTabelle(*elenco_, p_.Condizioni)) {
        modello_->TutteCambiate();
        VaiARiga(buco);
        f_.Messaggi().Avviso(MessaggioColonnaFiltroMancante(buco));
        return;
    }
    modello_->TutteCambiate();
    // The limits window reads the condition in force as the check box says.
    std::optional<AttivazioneTemporanea> inVigore(std::in_place, p_.Condizioni, CondColonneFiltro, attivazione_);
    // Taken before the dialog opens and compared after it closes, so that closing it without a
    // change does not mark the system as modified.
    const LimitiUgualiCopia prima = LeggiUguali(p_.Condizioni);
    ColonneFiltroUguali w(f_, Pannello(), this);
    w.exec();
    // Ended by hand and not at the end of the function, so that the recount and the check below
    // run with the stored activation.
    inVigore.reset();
    if (w.Ricalcolato()) RicalcoloDaFinestraAperta();
    // Confirmed limits are kept by this editor's "Annulla" too: the system is
    // marked modified now, so that they are saved or asked about.
    if (LeggiUguali(p_.Condizioni) != prima) SegnalaCondizioniModificate(f_);
}

std::optional<int> ColonneFiltro::ImportaTesto(const std::filesystem::path& file) {
    const EsitoAccoda esito = ImportaFileTesto(file, false);
    // A file that was read but added no row counts as no import. With 12 rows before and 20 after,
    // the result is 12 and the new rows are 13 to 20. An import into an empty list gives 0, so
    // callers must test the optional and not its value.
    if (!esito.Accodato || esito.Ultima == esito.Prima) return std::nullopt;
    return esito.Prima;
}

// ------------------------------------------------------------ events

bool ColonneFiltro::eventFilter(QObject* o, QEvent* e) {
    // The filter is installed before stati_ is created, hence the first test. Returning false lets
    // the click go on to its normal handling after the panels are hidden.
    if (stati_ && o == framCol_ && e->type() == QEvent::MouseButtonPress) {
        NascondiPannelli();
        return false;
    }
    return EditorElenco::eventFilter(o, e);
}

// ------------------------------------------------------------ hook-up

void CollegaColonneFiltro(FinestraPrincipale& f) {
    // The registry gets a factory, so a new editor, with a list of its own, is built each time the
    // factory is called.
    RegistraEditorElenco(f, "ColonneFiltro", [](FinestraPrincipale& q) { return std::make_unique<ColonneFiltro>(q); });
}
