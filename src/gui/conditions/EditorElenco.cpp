/*
 * Runs the editors whose condition is a numbered list of filter columns: a table model reads the
 * list directly, free functions build and drive its grid, and the dialog joins that grid to a
 * number board, a state panel and a group combo. The row under the cursor is copied into lavoro_;
 * board and combo change that copy, and ScriviColonnaCorrente() is then called. Moving the cursor
 * loads the copy afresh. Changes are flagged with Modificato() and followed by Aggiorna(), which
 * runs the live recount before refreshing the panels. List rows count from 1 while Qt rows count
 * from 0, so conversions by one recur throughout.
 */
#include "gui/conditions/EditorElenco.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <algorithm>

#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "core/conditions/CelleConteggio.h"
#include "core/conditions/ImportaColonneFiltro.h"
#include "core/conditions/ProtocolloEditor.h"
#include "core/conditions/QuadriAndOr.h"
#include "core/system/GruppiCabala.h"
#include "core/system/Pronostico.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/conditions/ColFilUscite.h"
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

const QColor Grigio(192, 192, 192);
// Headings of the eight-column form, indexed by section. The three-column form uses the first
// entries too, but headerData() replaces entry 2.
const char* const TitoliGrande[8] = {"", "", " Punti", "  Recupero", "Livello", "Consecutivi", "  Recupero", "Livello"};
// The shift is done in 64 bits because the numbers go up to 50, beyond an int's width; x must stay
// within 0 to 63.
constexpr uint64_t Bit(int x) { return uint64_t{1} << x; }

// A list editor keeps its backup as a copy and validates its list itself.
EditorCondizioni::Impostazione ImpostazioneElenco(const DescrizioneElenco& d) {
    // Generi stays empty, so the frame receives no kinds from a list editor. NomePulsanti keeps
    // its default, so by the frame's naming the closing buttons are Cancella_<IndiceAnnulla> and
    // Cancella_1, in the same series as the names Pulsante() gives.
    EditorCondizioni::Impostazione i;
    i.CodiceFinestra = d.CodiceFinestra;
    i.SlotPosizione = d.SlotPosizione;
    i.FormaCopia = EditorCondizioni::Forma::A;
    i.AttivaGeneriVuoti = false;
    i.CercaRecuperiSenzaLivello = false;
    i.IndiceAnnulla = d.IndiceAnnulla;
    return i;
}

}  // namespace

// ------------------------------------------------------------ the model

ModelloColonneFiltro::ModelloColonneFiltro(ElencoColonneFiltro& elenco, QObject* parent, bool quadro)
    : QAbstractTableModel(parent), elenco_(elenco), quadro_(quadro) {}

int ModelloColonneFiltro::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children: Qt expects 0 here, and
    // likewise in columnCount().
    return parent.isValid() ? 0 : elenco_.Righe();
}

int ModelloColonneFiltro::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : quadro_ ? 3 : 8;
}

QVariant ModelloColonneFiltro::data(const QModelIndex& i, int ruolo) const {
    if (!i.isValid()) return {};
    // The list is indexed from 1: model row 0 shows elenco_[1]. Column 0 is the row number itself,
    // worked out here and not stored in the list.
    const int riga = i.row() + 1, colonna = i.column();
    switch (ruolo) {
    case Qt::DisplayRole:
        if (colonna == 0) return QString::fromStdString(TestoConSegno(riga));
        return QString::fromStdString(TestoColonnaFiltro(elenco_[riga], colonna));
    case Qt::TextAlignmentRole:
        return colonna == 1 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
    case Qt::BackgroundRole:
        if (colonna == 0) return Grigio;
        return {};
    case Qt::ForegroundRole:
        if (colonna == 0) return QColor(Qt::black);
        return {};
    default: return {};
    }
}

QVariant ModelloColonneFiltro::headerData(int sezione, Qt::Orientation o, int ruolo) const {
    // The range check also keeps the index into TitoliGrande within bounds.
    if (ruolo != Qt::DisplayRole || o != Qt::Horizontal || sezione < 0 || sezione >= columnCount()) return {};
    if (quadro_ && sezione == 2) return QString(" Presenze");
    return QString(TitoliGrande[sezione]);
}

void ModelloColonneFiltro::RigaCambiata(int riga) {
    // riga counts from 1, and a row outside the list is ignored. The signal spans the whole row,
    // since one edit can alter the text of several columns.
    if (riga < 1 || riga > elenco_.Righe()) return;
    emit dataChanged(index(riga - 1, 0), index(riga - 1, columnCount() - 1));
}

void ModelloColonneFiltro::TutteCambiate() {
    // This announces new contents only. A change in the number of rows is not conveyed by
    // dataChanged.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// ------------------------------------------------------------ the grid

QTableView* NuovaGrigliaElenco(QWidget* genitore, ModelloColonneFiltro* modello, const std::vector<int>& larghezze) {
    // Selection is by whole rows in one contiguous block, which lets SelezioneElenco() describe it
    // with just a first and a last row.
    QTableView* g = NuovaVista(genitore, "MSFGrande", modello,
                               {.IntestazioniRighe = false,
                                .Selezione = QAbstractItemView::ContiguousSelection,
                                .SelezioneDi = QAbstractItemView::SelectRows});
    // Rows lower than the style's smallest: the minimum goes first.
    g->verticalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setDefaultSectionSize(DaTwip(230));
    // Fixed stops the user from dragging the rows, but setRowHeight() still works, and
    // AltezzaRigaElenco() depends on that.
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->horizontalHeader()->setFixedHeight(DaTwip(260));
    QFont testata = g->horizontalHeader()->font();
    testata.setPixelSize(11);
    g->horizontalHeader()->setFont(testata);
    // Widths are in twips, in column order; columns beyond the end of the vector keep the default
    // width.
    for (size_t c = 0; c < larghezze.size(); ++c) g->setColumnWidth(static_cast<int>(c), DaTwip(larghezze[c]));
    g->setWordWrap(true);
    return g;
}

QComboBox* NuovaSceltaGruppi(QWidget* genitore) {
    auto* c = new QComboBox(genitore);
    c->setObjectName("Combos");
    // The size is part of the array's type, so it has to agree with the parameter of
    // ElencaGruppiCabala().
    std::array<std::string, 336> nomi;
    ElencaGruppiCabala(nomi);
    // Adding the first item to an empty combo makes it current and would emit a change signal; the
    // blocker holds until the function returns.
    QSignalBlocker b(c);
    for (const std::string& n : nomi) c->addItem(QString::fromStdString(n));
    c->setCurrentIndex(0);
    c->setMaxVisibleItems(20);
    return c;
}

uint64_t NumeriGruppoScelto(const QComboBox* c) {
    std::string numeri;
    // The group is looked up by its displayed text, not by its index, so the item texts must
    // remain the names that ElencaGruppiCabala() supplied.
    TrovaNumeriCabala(c->currentText().toStdString(), numeri);
    uint64_t m = 0;
    // Builds a mask in which bit n stands for number n and bit 0 stays unused: numbers 3 and 5
    // give 8 + 32 = 40. Values outside 1 to 50 are dropped, and a repeated number sets the same
    // bit again.
    for (int n : NumeriDaSlot(numeri))
        if (n >= 1 && n <= 50) m |= Bit(n);
    return m;
}

void ImpostaRigaElenco(QTableView* g, int riga) {
    // With the selection model's signals blocked, currentRowChanged does not reach the editor. The
    // caller must therefore load the row itself, as VaiARiga() does.
    QSignalBlocker b(g->selectionModel());
    g->selectionModel()->setCurrentIndex(g->model()->index(riga - 1, 1),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

std::pair<int, int> SelezioneElenco(const QTableView* g, int riga) {
    // Starts from the single row riga and widens to the selected block containing it. With riga 5
    // and model rows 2 to 6 selected the result is {3, 7}; if no block contains riga, the result
    // is {riga, riga}.
    int alto = riga, basso = riga;
    for (const QItemSelectionRange& s : g->selectionModel()->selection())
        if (s.top() + 1 <= riga && riga <= s.bottom() + 1) {
            alto = std::min(alto, s.top() + 1);
            basso = std::max(basso, s.bottom() + 1);
        }
    return {alto, basso};
}

void AltezzaRigaElenco(QTableView* g, const ElencoColonneFiltro& e, int riga) {
    // The height depends on how many numbers the row holds, so it has to be set again after the
    // row's numbers change.
    const int altezza = DaTwip(AltezzaRigaFiltro(ContaNumeri(e[riga].Numeri)));
    // Setting the height only when it differs spares the view a needless layout.
    if (g->rowHeight(riga - 1) != altezza) g->setRowHeight(riga - 1, altezza);
}

void AltezzeElenco(QTableView* g, ModelloColonneFiltro* m, const ElencoColonneFiltro& e) {
    // Heights are adjusted row by row, then a single signal refreshes all the contents.
    for (int r = 1; r <= e.Righe(); ++r) AltezzaRigaElenco(g, e, r);
    m->TutteCambiate();
}

std::optional<std::filesystem::path> FileElencoDaSalvare(FinestraPrincipale& f, const std::string& estensione,
                                                         QWidget* parent) {
    Programma& p = f.Stato();
    // A GestioneSalva service, when set, supplies the name in place of the dialog. An empty name
    // means that nothing is to be saved.
    const std::string nome =
        f.Servizi.GestioneSalva ? f.Servizi.GestioneSalva("") : GestioneSalva::Chiedi(p, "", parent);
    if (nome.empty()) return std::nullopt;
    std::filesystem::path file = TrovaSenzaMaiuscole(p.Percorso("andor"), nome + estensione);
    // With an error code exists() does not throw. If the check itself fails it returns false, and
    // the path is returned without the replacement question.
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        // Any answer other than RispostaSi gives up the save. This function only chooses the path;
        // the writing is left to the caller.
        if (f.Messaggi().MostraCasella(CasellaSostituzione(nome + estensione)) != RispostaSi) return std::nullopt;
    }
    return file;
}

// ------------------------------------------------------------ the editor

EditorElenco::EditorElenco(FinestraPrincipale& finestra, const DescrizioneElenco& d,
                           std::unique_ptr<ElencoColonneFiltro> elenco, QWidget* parent)
    : EditorCondizioni(finestra, ImpostazioneElenco(d), parent), d_(d), elenco_(std::move(elenco)) {}

EditorElenco::~EditorElenco() = default;

QPushButton* EditorElenco::Pulsante(int indice, const QString& testo, const QString& suggerimento) {
    // The index serves both as the suffix of the object name and as the slot in pulsanti_, through
    // which CollegaControlli() later finds the button.
    auto* b = new QPushButton(testo, this);
    b->setObjectName(QString("Cancella_%1").arg(indice));
    b->setToolTip(suggerimento);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one
    // of them while the user is editing.
    b->setAutoDefault(false);
    b->setFixedHeight(DaTwip(d_.AltezzaPulsanti));
    pulsanti_[static_cast<size_t>(indice)] = b;
    return b;
}

void EditorElenco::NuovoConteggio(QWidget* genitore, const QString& nome) {
    conteggio_ = new QLabel(" 0", genitore);
    conteggio_->setObjectName(nome);
    conteggio_->setAlignment(Qt::AlignCenter);
    conteggio_->setFrameShape(QFrame::Panel);
    conteggio_->setFrameShadow(QFrame::Sunken);
    conteggio_->setFixedWidth(DaTwip(600));
}

void EditorElenco::CollegaControlli() {
    // The grid, its model, the board, the state panel, the combo and the buttons used below must
    // exist before this method runs, since it dereferences them at once. The filter installed here
    // brings the Delete key to eventFilter().
    grande_->installEventFilter(this);
    connect(grande_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& attuale) {
                // The current index becomes invalid when the grid loses its current row; the
                // working column is then left alone.
                if (!attuale.isValid()) return;
                MostraColonnaCorrente();
                Aggiorna();
            });
    quadrante_->ImpostaPronostico(p_.Sistema.StatoNumeri);
    // Cambiato stores each change and only flags the recount. The recount waits for Gesto, so a
    // gesture that alters several numbers costs one development, not one per number.
    connect(quadrante_, &QuadranteNumeri::Cambiato, this, [this] {
        lavoro_.Numeri = quadrante_->Numeri();
        conteggio_->setText(QString::fromStdString(TestoConSegno(quadrante_->Conta())));
        Modificato();
        ScriviColonnaCorrente();
    });
    connect(quadrante_, &QuadranteNumeri::Gesto, this, [this](bool) {
        RendiVisibileRiga();
        Aggiorna();
    });
    // The same division as for the board: store and flag on each change, recount at the end of the
    // gesture.
    connect(stati_, &PannelloStatiFiltro::Cambiato, this, [this] {
        Modificato();
        ScriviColonnaCorrente();
    });
    connect(stati_, &PannelloStatiFiltro::FineGesto, this, [this] {
        RendiVisibileRiga();
        Aggiorna();
    });
    // activated fires on a user's choice, even of the item already current. The group is added to
    // the numbers present and removes none: {3, 5} with group {5, 9} becomes {3, 5, 9}. One choice
    // is a complete gesture, so Aggiorna() follows at once.
    connect(combos_, &QComboBox::activated, this, [this](int) {
        lavoro_.Numeri |= NumeriGruppoScelto(combos_);
        quadrante_->ImpostaNumeri(lavoro_.Numeri);
        conteggio_->setText(QString::fromStdString(TestoConSegno(quadrante_->Conta())));
        Modificato();
        ScriviColonnaCorrente();
        Aggiorna();
    });
    // The archive search button stays hidden until MostraStatistiche() shows it; MostraFrequenze()
    // hides it again.
    pulsanti_[3]->hide();
    connect(pulsanti_[0], &QPushButton::clicked, this, &EditorElenco::EliminaColonneSelezionate);
    connect(pulsanti_[2], &QPushButton::clicked, this, [this] { MostraStatistiche(2); });
    connect(pulsanti_[9], &QPushButton::clicked, this, [this] { MostraStatistiche(9); });
    connect(pulsanti_[3], &QPushButton::clicked, this, &EditorElenco::RicercaArchivio);
    // The slot of the system button varies with the editor, so it comes from the description.
    connect(pulsanti_[static_cast<size_t>(d_.PulsanteSistema)], &QPushButton::clicked, this,
            &EditorElenco::MostraDistribuzione);
    connect(pulsanti_[6], &QPushButton::clicked, this, &EditorElenco::Importa);
    connect(pulsanti_[7], &QPushButton::clicked, this, &EditorElenco::SalvaColonne);
    connect(pulsanti_[8], &QPushButton::clicked, this, &EditorElenco::MostraFrequenze);
    connect(pulsanti_[12], &QPushButton::clicked, this, &EditorElenco::ModificaPunteggio);
    connect(pulsanti_[13], &QPushButton::clicked, this, &EditorElenco::EliminaIntervalloColonne);
    connect(pulsanti_[14], &QPushButton::clicked, this, &EditorElenco::SostituisciNumeri);
    // The system statistics do not apply to an orthogonal development.
    pulsanti_[static_cast<size_t>(d_.PulsanteSistema)]->setEnabled(p_.Sistema.TipoOrtogonale == 0);
}

// ------------------------------------------------------------ the current row

void EditorElenco::VaiARiga(int riga) {
    // Out-of-range requests land on the nearest row, 0 becoming 1; d_.Righe must be at least 1 for
    // the clamp to be valid. No recount starts here, so callers that changed the list call
    // Aggiorna() afterwards.
    riga = std::clamp(riga, 1, d_.Righe);
    ImpostaRigaElenco(grande_, riga);
    MostraColonnaCorrente();
    RendiVisibileRiga();
}

void EditorElenco::MostraColonnaCorrente() {
    const QModelIndex i = grande_->currentIndex();
    // Without a current row, row 1 is taken, so rigaCorrente_ is always usable as a list index
    // after this call.
    rigaCorrente_ = i.isValid() ? i.row() + 1 : 1;
    // This is a copy: later edits to lavoro_ do not touch the list by themselves, and a list
    // changed elsewhere needs this method again to bring the copy up to date.
    lavoro_ = (*elenco_)[rigaCorrente_];
    quadrante_->ImpostaNumeri(lavoro_.Numeri);
    stati_->Aggiorna();
    conteggio_->setText(QString::fromStdString(TestoConSegno(quadrante_->Conta())));
}

void EditorElenco::AggiornaAltezza(int riga) { AltezzaRigaElenco(grande_, *elenco_, riga); }

void EditorElenco::AggiornaTutto() { AltezzeElenco(grande_, modello_, *elenco_); }

void EditorElenco::Aggiorna() {
    // Until aperta_ is set, neither the recount nor the panel refresh runs, so filling the
    // controls beforehand triggers no development.
    if (!aperta_) return;
    // The recount precedes the panels so that they are refreshed after the new result exists.
    VerificaRicalcolo();
    AggiornaPannelli();
}

// ------------------------------------------------------------ commands

std::pair<int, int> EditorElenco::Selezione() const { return SelezioneElenco(grande_, rigaCorrente_); }

void EditorElenco::EliminaColonneSelezionate() {
    // The range is taken before the question and used for both the message and the deletion. The
    // button and the Delete key both arrive here.
    const auto [alto, basso] = Selezione();
    // Only "Sì" deletes: closing the question keeps the rows.
    if (f_.Messaggi().Avviso(MessaggioEliminaColonneFiltro(alto, basso)) != RispostaSi) return;
    // The count returned by EliminaRighe() is taken off the rows in use, never going below 0: 2 in
    // use and 3 returned gives 0.
    ImpostaRigheInUso(std::max(0, RigheInUso() - elenco_->EliminaRighe(alto, basso)));
    AggiornaTutto();
    // The cursor goes to the first position of the deleted range. VaiARiga() also reloads lavoro_,
    // which still held the old row.
    VaiARiga(std::min(alto, d_.Righe));
    DopoModificaElenco();
    // Must come before Aggiorna(), because VerificaRicalcolo() recounts only when a change has
    // been flagged.
    Modificato();
    Aggiorna();
}

void EditorElenco::SalvaColonne() {
    // The first row decides: if it is empty the list counts as empty, and no file name is asked
    // for.
    if ((*elenco_)[1].Vuota()) {
        f_.Messaggi().Avviso(d_.ElencoVuoto());
        return;
    }
    const auto file = FileElencoDaSalvare(f_, d_.Estensione, this);
    if (!file) return;
    // SalvaFile reports failure through its text; an empty string means success and shows no
    // message.
    const std::string errore = d_.SalvaFile(*file, *elenco_);
    if (!errore.empty()) AvvisoErrore(f_.Messaggi(), "Errore:", d_.ErroreSalvataggio, errore);
}

void EditorElenco::MostraStatistiche(int tipo) {
    // The type is kept in a member because CalcolaStatistiche() takes no argument, and
    // RicercaArchivio() calls it again for the type last chosen.
    tipoStatistica_ = tipo;
    pulsanti_[3]->show();
    pannelli_->Frequenze()->hide();
    pannelli_->Statistiche()->hide();
    CalcolaStatistiche();
    RendiVisibileRiga();
}

void EditorElenco::RicercaArchivio() {
    // The search is optional, set through ImpostaRicerca(). The statistics are recomputed whether
    // or not one was run.
    if (ricerca_) ricerca_();
    CalcolaStatistiche();
    RendiVisibileRiga();
}

void EditorElenco::MostraDistribuzione() {
    // The system's figures follow the live recount, or the conditions window
    // that shows the developed system.
    const auto& v = p_.Varie;
    if (v.CalcoloImmediato != 0 || v.ModoFinestraCondizioni != 0) {
        pannelli_->Sistema()->show();
        pannelli_->Sistema()->raise();
        DopoMostraSistema();
    } else {
        AvvisaSistemaNonSviluppato(f_);
    }
}

void EditorElenco::MostraFrequenze() {
    // The search button belongs to the statistics, so it goes away together with their panel.
    pulsanti_[3]->hide();
    pannelli_->Statistiche()->hide();
    pannelli_->Frequenze()->show();
    pannelli_->Frequenze()->raise();
    pannelli_->Frequenze()->Calcola();
}

void EditorElenco::NascondiPannelli() {
    pannelli_->Nascondi();
    // The label is optional and may be null.
    if (etichettaPannelli_) etichettaPannelli_->hide();
}

// ------------------------------------------------------------ imports and list tools

std::unique_ptr<DestinazioneFiltro> EditorElenco::NuovaDestinazione(bool sistemi) {
    // The concrete type follows d_.Quadro: a plain destination when it is false, a
    // DestinazioneQuadro when it is true. sistemi matters only in the second case.
    if (!d_.Quadro) return std::make_unique<DestinazioneFiltro>(*elenco_);
    auto d = std::make_unique<DestinazioneQuadro>(*elenco_);
    d->FinestraSistemi = sistemi;
    return d;
}

BersaglioImport EditorElenco::Bersaglio(DestinazioneFiltro& d) {
    // The unchecked cast is valid because NuovaDestinazione() picks the type by the same flag. A
    // destination created in any other way must keep to that pairing.
    return d_.Quadro ? BersaglioQuadro(static_cast<DestinazioneQuadro&>(d)) : BersaglioFiltro(d);
}

EsitoAccoda EditorElenco::ImportaFileTesto(const std::filesystem::path& file, bool conStati) {
    const EsitoAccoda esito = d_.AccodaTesto(*elenco_, file, f_.Messaggi());
    // The state window opens only after an accepted import in which Ultima exceeds Prima: 4 and 9
    // open it, 4 and 4 do not.
    if (conStati && esito.Accodato && esito.Ultima > esito.Prima) {
        const auto destinazione = NuovaDestinazione(true);
        ColFilUsciteSistem w(p_, f_.Messaggi(), Bersaglio(*destinazione), esito.Prima, this);
        w.exec();
    }
    // Called even when nothing was appended, so DopoAccodaFile() has to look at the outcome
    // itself. It runs after the state window has closed, and so sees the list as that window left
    // it.
    DopoAccodaFile(esito);
    return esito;
}

void EditorElenco::ImportaMatrice() {
    GestioneColFiltro g(p_, f_.Messaggi(), d_.Estensione, this);
    g.exec();
    const std::optional<FonteFiltro> scelta = g.Scelta();
    // Without a choice the list stays untouched and DopoAccodaFile() is not called.
    if (!scelta) return;
    DopoAccodaFile(d_.AccodaFile(*elenco_, p_.Percorso("andor") / scelta->File, scelta->Nome + d_.Estensione,
                                 f_.Messaggi()));
}

void EditorElenco::Importa() {
    QPushButton* importa = pulsanti_[6];
    // The dialogs below run their own event loops, so the button is disabled to prevent a second
    // import from starting inside the first. The cases leave with break, not return, because the
    // line after the switch enables it again.
    importa->setEnabled(false);
    switch (ColonneFiltroMatr::Chiedi({FonteColonne::Matrici, FonteColonne::Vincenti, FonteColonne::Sistemi,
                                       FonteColonne::Testo},
                                      this)) {
    case FonteColonne::Matrici: ImportaMatrice(); break;
    case FonteColonne::Vincenti: {
        // Declared before the window that works on it, so it is destroyed after that window.
        const auto destinazione = NuovaDestinazione(false);
        ColFilUscite w(p_, f_.Messaggi(), Bersaglio(*destinazione), ColFilUscite::Modo::Importa, 0, ricerca_, this);
        w.exec();
        // No row written: the cursor stays.
        if (w.Piene() >= 1) DopoImportazione(w.Piene());
        break;
    }
    case FonteColonne::Sistemi: {
        GestioneColFiltro g(p_, f_.Messaggi(), ".cna", this);
        g.exec();
        if (!g.Scelta()) break;
        const auto destinazione = NuovaDestinazione(true);
        ColFilUsciteSistem w(p_, f_.Messaggi(), Bersaglio(*destinazione), p_.Percorso("quv") / g.Scelta()->File,
                             g.Scelta()->Nome, this);
        w.exec();
        // As with the winning columns, the cursor and list handling run only if at least one row
        // was written.
        if (w.Piene() >= 1) DopoImportazione(w.Piene());
        break;
    }
    case FonteColonne::Testo: {
        // A cancelled dialog says nothing.
        const QString file = sceltaTesto_ ? sceltaTesto_() : ScegliFileColonne(this, true, "Apri ", {}, p_);
        if (!file.isEmpty()) ImportaFileTesto(file.toStdString());
        break;
    }
    default: break;
    }
    importa->setEnabled(true);
}

void EditorElenco::DopoStrumento() {
    // Common ending for the tools that alter rows without changing how many are in use. The
    // heights come first, as the numbers may differ, and then lavoro_ is reloaded; otherwise the
    // next edit would start from the values before the tool ran.
    AggiornaTutto();
    MostraColonnaCorrente();
    DopoModificaElenco();
    Modificato();
    Aggiorna();
}

void EditorElenco::ModificaPunteggio() {
    const auto destinazione = NuovaDestinazione(false);
    ColFilUscite w(p_, f_.Messaggi(), Bersaglio(*destinazione), ColFilUscite::Modo::CambiaPunteggio,
                   RigheStrumenti(), {}, this);
    w.exec();
    // DopoStrumento() flags a change, so it is skipped when the tool altered nothing and no
    // recount becomes due.
    if (w.Modificate()) DopoStrumento();
}

void EditorElenco::EliminaIntervalloColonne() {
    const auto destinazione = NuovaDestinazione(false);
    ColonneFiltroElimona w(p_.Impostazioni, *destinazione, RigheStrumenti(), this);
    w.exec();
    if (!w.Modificato()) return;
    // Unlike the other two tools this one removes rows, so the count in use is lowered first; the
    // cursor position below is worked out from the new count.
    ImpostaRigheInUso(std::max(0, RigheInUso() - w.Eliminate()));
    AggiornaTutto();
    // The cursor stays put unless it would fall past the rows in use: from row 12 with 8 left it
    // goes to 8, and with none left it goes to 1.
    VaiARiga(std::min(rigaCorrente_, std::max(RigheInUso(), 1)));
    DopoModificaElenco();
    Modificato();
    Aggiorna();
}

void EditorElenco::SostituisciNumeri() {
    const auto destinazione = NuovaDestinazione(false);
    ColonneFiltroCambia w(p_.Impostazioni, f_.Messaggi(), *destinazione, RigheStrumenti(), this);
    w.exec();
    if (w.Modificato()) DopoStrumento();
}

// ------------------------------------------------------------ events

void EditorElenco::mousePressEvent(QMouseEvent* e) {
    // A click on the window itself closes the statistics panels.
    NascondiPannelli();
    // The base class still receives the click, so the dialog's normal mouse handling goes on.
    EditorCondizioni::mousePressEvent(e);
}

bool EditorElenco::eventFilter(QObject* o, QEvent* e) {
    // Deletion happens on release, not on press, and only if RilascioDelTastoPremuto() accepts the
    // event. Returning true then keeps the key from the grid.
    if (grande_ && o == grande_ && e->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete && RilascioDelTastoPremuto(static_cast<QKeyEvent*>(e))) {
        EliminaColonneSelezionate();
        return true;
    }
    return EditorCondizioni::eventFilter(o, e);
}

void RegistraEditorElenco(FinestraPrincipale& f, const char* nome,
                          std::function<std::unique_ptr<EditorElenco>(FinestraPrincipale&)> nuovo) {
    // The stored function holds f by reference, so the main window must outlive the registration.
    // Each opening builds a new editor, which is destroyed when its exec() has returned, so no
    // state carries over in the dialog.
    Registro(f).Registra(nome, [&f, nuovo = std::move(nuovo)] {
        const std::unique_ptr<EditorElenco> e = nuovo(f);
        // The search is wired only if the window has that command; otherwise none is set here, a
        // case RicercaArchivio() checks for.
        if (f.HaComando("MenuArchivio_7")) e->ImpostaRicerca([&f] { f.Esegui("MenuArchivio_7"); });
        e->exec();
    });
}
