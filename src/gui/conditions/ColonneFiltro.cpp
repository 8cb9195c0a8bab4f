#include "gui/conditions/ColonneFiltro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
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

#include "core/app/Programma.h"
#include "core/app/TestoFile.h"
#include "core/conditions/CelleConteggio.h"
#include "core/conditions/ProtocolloEditor.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "core/system/GruppiCabala.h"
#include "core/system/Pronostico.h"
#include "gui/app/Geometria.h"
#include "gui/app/Quintastella.h"
#include "gui/conditions/ColFilUscite.h"
#include "gui/conditions/ColonneFiltroMatr.h"
#include "gui/conditions/ColonneFiltroUguali.h"
#include "gui/conditions/GestioneColFiltro.h"
#include "gui/conditions/PannelliColonna.h"
#include "gui/conditions/PannelloStatiFiltro.h"
#include "gui/conditions/QuadranteNumeri.h"
#include "gui/conditions/StrumentiIntervallo.h"
#include "gui/conditions/RegistroEditori.h"
#include "gui/system/GestioneSalva.h"
#include "gui/system/GrigliaFissa.h"
#include "gui/system/ImportaDaTesto.h"
#include "gui/system/PannelloFrequenze.h"

namespace {

const QColor Ciano(0, 255, 255), Rosso(255, 0, 0), Nero(0, 0, 0), Grigio(192, 192, 192), Rosa(255, 192, 192),
    Pesca(255, 224, 192);

constexpr int LarghezzaFinestra = 13035, AltezzaMinima = 8150;
constexpr int LarghezzeGrande[8] = {500, 4500, 1000, 1000, 1600, 1000, 1000, 1600};
const char* const TitoliGrande[8] = {"", "", " Punti", "  Recupero", "Livello", "Consecutivi", "  Recupero", "Livello"};
constexpr uint64_t Bit(int x) { return uint64_t{1} << x; }

EditorCondizioni::Impostazione ImpostazioneFiltro() {
    EditorCondizioni::Impostazione i;
    i.CodiceFinestra = CalcoloColonneFiltro;
    i.SlotPosizione = 27;
    i.FormaCopia = EditorCondizioni::Forma::A;
    i.AttivaGeneriVuoti = false;
    i.CercaRecuperiSenzaLivello = false;  // the list's own validation asks
    return i;
}

}  // namespace

// ------------------------------------------------------------ the model

ModelloColonneFiltro::ModelloColonneFiltro(ElencoColonneFiltro& elenco, QObject* parent, bool quadro)
    : QAbstractTableModel(parent), elenco_(elenco), quadro_(quadro) {}

int ModelloColonneFiltro::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : elenco_.Righe();
}

int ModelloColonneFiltro::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : quadro_ ? 3 : 8;
}

QVariant ModelloColonneFiltro::data(const QModelIndex& i, int ruolo) const {
    if (!i.isValid()) return {};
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
    if (ruolo != Qt::DisplayRole || o != Qt::Horizontal || sezione < 0 || sezione >= columnCount()) return {};
    if (quadro_ && sezione == 2) return QString(" Presenze");
    return QString(TitoliGrande[sezione]);
}

void ModelloColonneFiltro::RigaCambiata(int riga) {
    if (riga < 1 || riga > elenco_.Righe()) return;
    emit dataChanged(index(riga - 1, 0), index(riga - 1, columnCount() - 1));
}

void ModelloColonneFiltro::TutteCambiate() {
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// ------------------------------------------------------------ the grid

QTableView* NuovaGrigliaElenco(QWidget* genitore, ModelloColonneFiltro* modello, const std::vector<int>& larghezze) {
    auto* g = new QTableView(genitore);
    g->setObjectName("MSFGrande");
    g->setModel(modello);
    g->verticalHeader()->hide();
    g->verticalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setDefaultSectionSize(DaTwip(230));
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->horizontalHeader()->setFixedHeight(DaTwip(260));
    QFont testata = g->horizontalHeader()->font();
    testata.setPixelSize(11);
    g->horizontalHeader()->setFont(testata);
    for (size_t c = 0; c < larghezze.size(); ++c) g->setColumnWidth(static_cast<int>(c), DaTwip(larghezze[c]));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::ContiguousSelection);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setWordWrap(true);
    return g;
}

QComboBox* NuovaSceltaGruppi(QWidget* genitore) {
    auto* c = new QComboBox(genitore);
    c->setObjectName("Combos");
    std::array<std::string, 336> nomi;
    ElencaGruppiCabala(nomi);
    QSignalBlocker b(c);
    for (const std::string& n : nomi) c->addItem(QString::fromStdString(n));
    c->setCurrentIndex(0);
    c->setMaxVisibleItems(20);
    return c;
}

uint64_t NumeriGruppoScelto(const QComboBox* c) {
    std::string numeri;
    TrovaNumeriCabala(c->currentText().toStdString(), numeri);
    uint64_t m = 0;
    for (int n : NumeriDaSlot(numeri))
        if (n >= 1 && n <= 50) m |= Bit(n);
    return m;
}

void ImpostaRigaElenco(QTableView* g, int riga) {
    QSignalBlocker b(g->selectionModel());
    g->selectionModel()->setCurrentIndex(g->model()->index(riga - 1, 1),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

std::pair<int, int> SelezioneElenco(const QTableView* g, int riga) {
    int alto = riga, basso = riga;
    for (const QItemSelectionRange& s : g->selectionModel()->selection())
        if (s.top() + 1 <= riga && riga <= s.bottom() + 1) {
            alto = std::min(alto, s.top() + 1);
            basso = std::max(basso, s.bottom() + 1);
        }
    return {alto, basso};
}

void AltezzaRigaElenco(QTableView* g, const ElencoColonneFiltro& e, int riga) {
    const int altezza = DaTwip(AltezzaRigaFiltro(ContaNumeri(e[riga].Numeri)));
    if (g->rowHeight(riga - 1) != altezza) g->setRowHeight(riga - 1, altezza);
}

void AltezzeElenco(QTableView* g, ModelloColonneFiltro* m, const ElencoColonneFiltro& e) {
    for (int r = 1; r <= e.Righe(); ++r) AltezzaRigaElenco(g, e, r);
    m->TutteCambiate();
}

// ------------------------------------------------------------ the window

ColonneFiltro::ColonneFiltro(Quintastella& finestra, QWidget* parent)
    : EditorCondizioni(finestra, ImpostazioneFiltro(), parent), elenco_(std::make_unique<ElencoColonneFiltro>()) {
    setObjectName("ColonneFiltro");
    setWindowTitle("Colonne filtro AND:");
    // The snapshot file is still written for whoever reads it; the restore
    // itself comes from the copy in memory, so no file failure can touch it.
    ScriviSalvataggioFiltro(p_.Percorso("andor/Salv.txt"), p_.Condizioni);
    CostruisciFinestra();

    CompilaGriglia(*elenco_, p_.Condizioni);
    const int n = std::clamp<int>(p_.Condizioni.NumColonneFiltro, 0, MaxColonneFiltro);
    ultimaRiga_ = n;
    for (int r = 1; r <= n; ++r) AggiornaAltezza(r);
    attivazione_ = p_.Condizioni.CondAttiva[CondColonneFiltro] == 1 ? 1 : 0;
    if (attivazione_ == 0 && !elenco_->operator[](1).HaStato(0, ValorePresenza)) attivazione_ = 1;
    {
        QSignalBlocker b(checkCol_);
        checkCol_->setChecked(attivazione_ == 1);
    }
    if (p_.Varie.CalcoloImmediato == 1) pannelli_->Sistema()->setTitle(TitoloDistribuzione());
    pulsanti_[4]->setEnabled(p_.Sistema.TipoOrtogonale == 0);
    VaiARiga(n < 21 ? 1 : n);
    aperta_ = true;
}

ColonneFiltro::~ColonneFiltro() = default;

QPushButton* ColonneFiltro::Pulsante(int indice, const QString& testo, const QString& suggerimento) {
    auto* b = new QPushButton(testo, this);
    b->setObjectName(QString("Cancella_%1").arg(indice));
    b->setToolTip(suggerimento);
    b->setAutoDefault(false);
    b->setFixedHeight(DaTwip(400));
    pulsanti_[static_cast<size_t>(indice)] = b;
    return b;
}

void ColonneFiltro::CostruisciFinestra() {
    // The grid.
    modello_ = new ModelloColonneFiltro(*elenco_, this);
    grande_ = NuovaGrigliaElenco(this, modello_, std::vector<int>(LarghezzeGrande, LarghezzeGrande + 8));
    grande_->setStyleSheet(
        "QTableView { background-color: black; color: white; gridline-color: rgb(96,96,96); }"
        "QTableView::item:selected { background-color: rgb(0,255,255); color: black; }");
    grande_->installEventFilter(this);
    connect(grande_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& attuale) {
                if (!attuale.isValid()) return;
                MostraColonnaCorrente();
                AggiornaRisultati();
            });

    // The edit frame.
    framCol_ = new QWidget(this);
    framCol_->setObjectName("FramCol");
    framCol_->installEventFilter(this);
    quadrante_ = new QuadranteNumeri(framCol_, 400, 380);
    quadrante_->ImpostaPronostico(p_.Sistema.StatoNumeri);
    connect(quadrante_, &QuadranteNumeri::Cambiato, this, [this] {
        lavoro_.Numeri = quadrante_->Numeri();
        texstat_->setText(QString::fromStdString(TestoConSegno(quadrante_->Conta())));
        Modificato();
        ScriviColonnaCorrente();
    });
    connect(quadrante_, &QuadranteNumeri::Gesto, this, [this](bool) {
        RendiVisibileRiga();
        Fine();
    });
    texstat_ = new QLabel(" 0", framCol_);
    texstat_->setObjectName("texstat");
    texstat_->setAlignment(Qt::AlignCenter);
    texstat_->setFrameShape(QFrame::Panel);
    texstat_->setFrameShadow(QFrame::Sunken);
    texstat_->setFixedWidth(DaTwip(600));

    pannello_ = new PannelloStatiFiltro(framCol_, lavoro_, {1050, 710, 380, true});
    connect(pannello_, &PannelloStatiFiltro::Cambiato, this, [this] {
        Modificato();
        ScriviColonnaCorrente();
    });
    connect(pannello_, &PannelloStatiFiltro::FineGesto, this, [this] {
        RendiVisibileRiga();
        Fine();
    });
    // Moving onto the other row switches the panels to the other measure.
    connect(pannello_, &PannelloStatiFiltro::RigaSotto, this, [this](int) {
        if (pannelli_->StatisticheVisibili()) CalcolaStatistiche();
        if (pannelli_->SistemaVisibile()) CalcolaDistribuzione();
    });

    combos_ = NuovaSceltaGruppi(this);
    connect(combos_, &QComboBox::activated, this, [this](int) {
        lavoro_.Numeri |= NumeriGruppoScelto(combos_);
        quadrante_->ImpostaNumeri(lavoro_.Numeri);
        texstat_->setText(QString::fromStdString(TestoConSegno(quadrante_->Conta())));
        Modificato();
        ScriviColonnaCorrente();
        Fine();
    });

    checkCol_ = new QCheckBox("Attivazione", framCol_);
    checkCol_->setObjectName("CheckCol");
    connect(checkCol_, &QCheckBox::toggled, this, [this](bool si) {
        attivazione_ = si ? 1 : 0;
        Modificato();
        Fine();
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
    pulsanti_[3]->hide();
    // "Annulla" and "OK" of the editor base take this window's indexes.
    for (QPushButton* b : PulsantiChiusura()->findChildren<QPushButton*>()) {
        b->setObjectName(b->text() == "OK" ? "Cancella_1" : "Cancella_5");
        pulsanti_[b->text() == "OK" ? 1 : 5] = b;
    }
    connect(pulsanti_[0], &QPushButton::clicked, this, &ColonneFiltro::EliminaColonneSelezionate);
    connect(pulsanti_[2], &QPushButton::clicked, this, [this] { MostraStatistiche(2); });
    connect(pulsanti_[9], &QPushButton::clicked, this, [this] { MostraStatistiche(9); });
    connect(pulsanti_[3], &QPushButton::clicked, this, &ColonneFiltro::RicercaArchivio);
    connect(pulsanti_[4], &QPushButton::clicked, this, &ColonneFiltro::MostraDistribuzione);
    connect(pulsanti_[7], &QPushButton::clicked, this, &ColonneFiltro::SalvaColonne);
    connect(pulsanti_[6], &QPushButton::clicked, this, &ColonneFiltro::Importa);
    connect(pulsanti_[12], &QPushButton::clicked, this, &ColonneFiltro::ModificaPunteggio);
    connect(pulsanti_[13], &QPushButton::clicked, this, &ColonneFiltro::EliminaIntervalloColonne);
    connect(pulsanti_[14], &QPushButton::clicked, this, &ColonneFiltro::SostituisciNumeri);
    connect(pulsanti_[16], &QPushButton::clicked, this, &ColonneFiltro::SommaPuntiUguali);
    connect(pulsanti_[8], &QPushButton::clicked, this, &ColonneFiltro::MostraFrequenze);

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(quadrante_);
    auto* sotto = new QHBoxLayout;
    sotto->addWidget(new QLabel("Numeri:", framCol_));
    sotto->addWidget(texstat_);
    sotto->addWidget(combos_, 1);
    sinistra->addLayout(sotto);
    sinistra->addWidget(checkCol_);
    sinistra->addStretch();
    auto* comandi = new QGridLayout;
    comandi->setSpacing(2);
    const int ordine[] = {0, 7, 6, 16, 2, 9, 3, 8, 4, 12, 13, 14};
    for (int k = 0; k < 12; ++k) {
        QPushButton* b = pulsanti_[static_cast<size_t>(ordine[k])];
        b->setFixedWidth(DaTwip(1320));
        comandi->addWidget(b, k / 4, k % 4);
    }
    auto* centro = new QVBoxLayout;
    centro->setSpacing(2);
    centro->addWidget(pannello_->Griglia());
    centro->addLayout(pannello_->Livelli());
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
    label1_ = new QLabel("Punti:", this);
    label1_->setObjectName("Label1");
    QFont grassetto = label1_->font();
    grassetto.setBold(true);
    label1_->setFont(grassetto);
    label1_->setAutoFillBackground(true);
    label1_->hide();

    setMinimumSize(DaTwip(LarghezzaFinestra), DaTwip(AltezzaMinima));
    setMaximumWidth(DaTwip(LarghezzaFinestra));
    resize(DaTwip(LarghezzaFinestra), DaTwip(9800));
}

void ColonneFiltro::resizeEvent(QResizeEvent* e) {
    if (e) EditorCondizioni::resizeEvent(e);
    if (!pannelli_) return;
    PannelloFrequenze* frequenze_ = pannelli_->Frequenze();
    QGroupBox *fram_ = pannelli_->Statistiche(), *frame1_ = pannelli_->Sistema();
    QTableWidget *valori_ = pannelli_->Valori(), *distribuzione_ = pannelli_->Distribuzione();
    const int w = width(), h = height();
    const int basso = DaTwip(4000);
    grande_->setGeometry(4, 4, w - 8, std::max(40, h - DaTwip(4080)));
    framCol_->setGeometry(0, h - basso, w, basso);
    // The panels float over the grid, at its right.
    const int larghezzaF = PannelloFrequenze::Larghezza();
    frequenze_->setGeometry(w - larghezzaF - 12, std::max(4, h - DaTwip(8200)), larghezzaF,
                            std::min(DaTwip(4100), h - basso - 8));
    frequenze_->Griglia()->setGeometry(6, 20, larghezzaF - 12, frequenze_->height() - 26);
    const int larghezzaFram = DaTwip(540 + 750 + 850 + 640 + 650 + 470) + 30;
    // By year the table takes what the grid leaves; by value it fits its six rows.
    const int altezzaFram = tipoStatistica_ == 2 ? valori_->height() + 34 : h - basso - 12;
    const int altoFram = tipoStatistica_ == 2 ? std::max(4, h - DaTwip(6770)) : 8;
    fram_->setGeometry(w - larghezzaFram - 12, altoFram, larghezzaFram, altezzaFram);
    const int larghezzaF1 = std::max(DaTwip(450 + 850) + 30, frame1_->fontMetrics().horizontalAdvance(frame1_->title()) + 24);
    frame1_->setGeometry(w - larghezzaFram - larghezzaF1 - 20, std::max(4, h - DaTwip(6770)), larghezzaF1,
                         distribuzione_->height() + 34);
    if (!frame1_->isHidden() || tipoStatistica_ == 2)
        label1_->setGeometry(frame1_->isHidden() ? fram_->x() : frame1_->x(), frame1_->y() - 18, 120, 16);
    else
        label1_->setGeometry(fram_->x() + fram_->width() - 100, fram_->y() + 22, 90, 16);
}

void ColonneFiltro::showEvent(QShowEvent* e) {
    EditorCondizioni::showEvent(e);
    RendiVisibileRiga();
}

// ------------------------------------------------------------ the current row

void ColonneFiltro::VaiARiga(int riga) {
    riga = std::clamp(riga, 1, MaxColonneFiltro);
    ImpostaRigaElenco(grande_, riga);
    MostraColonnaCorrente();
    RendiVisibileRiga();
}

void ColonneFiltro::MostraColonnaCorrente() {
    const QModelIndex i = grande_->currentIndex();
    rigaCorrente_ = i.isValid() ? i.row() + 1 : 1;
    lavoro_ = (*elenco_)[rigaCorrente_];
    quadrante_->ImpostaNumeri(lavoro_.Numeri);
    pannello_->Aggiorna();
    texstat_->setText(QString::fromStdString(TestoConSegno(quadrante_->Conta())));
}

void ColonneFiltro::ScriviColonnaCorrente() {
    if (ultimaRiga_ == 0) ultimaRiga_ = 1;
    // An edit on a row further down lands on the first free row.
    if (ultimaRiga_ < rigaCorrente_ && ultimaRiga_ < MaxColonneFiltro)
        rigaCorrente_ = (*elenco_)[ultimaRiga_].Vuota() ? ultimaRiga_ : ultimaRiga_ + 1;
    RigaFiltro& r = (*elenco_)[rigaCorrente_];
    const auto testi = r.TestoLivelli;
    lavoro_.SpazioIniziale = false;  // the editor writes no leading blank
    r = lavoro_;
    for (int lato = 0; lato < 2; ++lato)
        r.TestoLivelli[static_cast<size_t>(lato)] =
            lavoro_.HaStato(lato, ValoreRecupero) || testi[static_cast<size_t>(lato)];
    lavoro_.TestoLivelli = r.TestoLivelli;
    if (ultimaRiga_ < rigaCorrente_) ultimaRiga_ = rigaCorrente_;
    AggiornaAltezza(rigaCorrente_);
    modello_->RigaCambiata(rigaCorrente_);
    if (grande_->currentIndex().row() != rigaCorrente_ - 1) ImpostaRigaElenco(grande_, rigaCorrente_);
}

void ColonneFiltro::RendiVisibileRiga() {
    const QModelIndex i = grande_->currentIndex();
    if (i.isValid()) grande_->scrollTo(i, QAbstractItemView::EnsureVisible);
}

void ColonneFiltro::AggiornaAltezza(int riga) { AltezzaRigaElenco(grande_, *elenco_, riga); }

void ColonneFiltro::AggiornaTutto() { AltezzeElenco(grande_, modello_, *elenco_); }

// ------------------------------------------------------------ the panel

int ColonneFiltro::LatoPannello() const { return std::clamp(pannello_->Griglia()->currentRow(), 0, 1); }

// ------------------------------------------------------------ refresh

void ColonneFiltro::Fine() { AggiornaRisultati(); }

void ColonneFiltro::AggiornaRisultati() {
    if (!aperta_) return;
    VerificaRicalcolo();
    AggiornaPannelli();
}

void ColonneFiltro::AggiornaPannelli() {
    if (pannelli_->SistemaVisibile()) CalcolaDistribuzione();
    if (pannelli_->StatisticheVisibili()) CalcolaStatistiche();
}

bool ColonneFiltro::InputValidoRicalcolo() {
    if (const int buco = CopiaGrigliaInTabelle(*elenco_, p_.Condizioni)) {
        modello_->TutteCambiate();
        VaiARiga(buco);
        f_.Messaggi().Avviso(MessaggioColonnaFiltroMancante(buco));
        return false;
    }
    modello_->TutteCambiate();
    // For the run the condition is in force as the check box says.
    attivaPrima_ = p_.Condizioni.CondAttiva[CondColonneFiltro];
    p_.Condizioni.CondAttiva[CondColonneFiltro] = attivazione_;
    // The equal-points limits wait for the end of the editor's own run.
    pulsanti_[16]->setEnabled(false);
    return true;
}

void ColonneFiltro::DopoRicalcolo() {
    pulsanti_[16]->setEnabled(true);
    p_.Condizioni.CondAttiva[CondColonneFiltro] = attivaPrima_;
    if (pannelli_->SistemaVisibile()) CalcolaDistribuzione();
}

bool ColonneFiltro::InputValido() {
    const EsitoConvalidaFiltro esito =
        ConvalidaColonneFiltro(*elenco_, p_.Condizioni, f_.Messaggi(), [this](int riga, int, int) { VaiARiga(riga); });
    modello_->TutteCambiate();
    if (esito.Valida) return true;
    VaiARiga(esito.Riga);
    if (esito.Messaggio_) f_.Messaggi().Avviso(*esito.Messaggio_);
    if (esito.Lato >= 0) {
        pannello_->Griglia()->setCurrentCell(esito.Lato, esito.Valore + 1);
        pannello_->Livello(esito.Lato, esito.Valore)->setFocus();
    }
    return false;
}

void ColonneFiltro::NormalizzaEditore(TabelleCondizioni& t) {
    t.CondAttiva[CondColonneFiltro] = PrimaColonnaConStati(t) ? attivazione_ : 0;
}

void ColonneFiltro::RipristinaDallaCopia(const TabelleCondizioni& copia) { CopiaTabelleFiltro(copia, p_.Condizioni); }

// "OK" always tells that the conditions changed.
bool ColonneFiltro::CambiatoDallaCopia(const TabelleCondizioni&) { return true; }

// ------------------------------------------------------------ commands

std::pair<int, int> ColonneFiltro::Selezione() const { return SelezioneElenco(grande_, rigaCorrente_); }

void ColonneFiltro::EliminaColonneSelezionate() {
    const auto [alto, basso] = Selezione();
    // Only "Sì" deletes: closing the question keeps the rows.
    if (f_.Messaggi().Avviso(MessaggioEliminaColonneFiltro(alto, basso)) != RispostaSi) return;
    const int piene = elenco_->EliminaRighe(alto, basso);
    ultimaRiga_ = std::max(0, ultimaRiga_ - piene);
    AggiornaTutto();
    VaiARiga(std::min(alto, MaxColonneFiltro));
    Modificato();
    AggiornaRisultati();
}

void ColonneFiltro::SalvaColonne() {
    if ((*elenco_)[1].Vuota()) {
        f_.Messaggi().Avviso(MessaggioNessunaColonnaFiltro());
        return;
    }
    const auto file = FileElencoDaSalvare(f_, ".cac", this);
    if (!file) return;
    const std::string errore = SalvaFileCac(*file, *elenco_);
    if (!errore.empty()) AvvisoSemplice(f_.Messaggi(), "Errore:", "Le colonne filtro non sono state salvate:", errore);
}

void ColonneFiltro::MostraStatistiche(int tipo) {
    tipoStatistica_ = tipo;
    pulsanti_[3]->show();
    pannelli_->Frequenze()->hide();
    pannelli_->Statistiche()->hide();
    CalcolaStatistiche();
    RendiVisibileRiga();
}

void ColonneFiltro::RicercaArchivio() {
    if (ricerca_) ricerca_();
    CalcolaStatistiche();
    RendiVisibileRiga();
}

void ColonneFiltro::MostraDistribuzione() {
    if (p_.Varie.CalcoloImmediato != 0 || p_.Varie.ModoFinestraCondizioni != 0) {
        pannelli_->Sistema()->show();
        pannelli_->Sistema()->raise();
        AggiornaRisultati();
        RendiVisibileRiga();
    } else {
        AvvisaSistemaNonSviluppato(f_);
    }
}

void ColonneFiltro::MostraFrequenze() {
    pulsanti_[3]->hide();
    pannelli_->Statistiche()->hide();
    pannelli_->Frequenze()->show();
    pannelli_->Frequenze()->raise();
    pannelli_->Frequenze()->Calcola();
}

bool ColonneFiltro::FrequenzeVisibili() const { return pannelli_->FrequenzeVisibili(); }
bool ColonneFiltro::StatisticheVisibili() const { return pannelli_->StatisticheVisibili(); }
bool ColonneFiltro::DistribuzioneVisibile() const { return pannelli_->SistemaVisibile(); }

void ColonneFiltro::NascondiPannelli() {
    pannelli_->Nascondi();
    label1_->hide();
}

void ColonneFiltro::CalcolaStatistiche() {
    const int lato = LatoPannello();
    label1_->setText(lato == 0 ? "Punti:" : "Consecutivi:");
    label1_->show();
    pannelli_->CalcolaStatistiche(lavoro_.Numeri, lato, tipoStatistica_ == 2);
    resizeEvent(nullptr);
    label1_->raise();
}

void ColonneFiltro::CalcolaDistribuzione() {
    const int lato = LatoPannello();
    label1_->setText(lato == 0 ? "Punti:" : "Consecutivi:");
    label1_->show();
    label1_->raise();
    pannelli_->CalcolaDistribuzione(lavoro_.Numeri, lato);
}

// ------------------------------------------------------------ imports

void ColonneFiltro::AccodaRighe(const EsitoAccoda& esito) {
    if (!esito.Accodato) return;
    AggiornaTutto();
    if (esito.Ultima >= 1) {
        rigaCorrente_ = ultimaRiga_ = esito.Ultima;
        VaiARiga(esito.Ultima);
    }
    Modificato();
    AggiornaRisultati();
}

void ColonneFiltro::ImportaMatrice() {
    GestioneColFiltro g(p_, f_.Messaggi(), ".cac", this);
    g.exec();
    const std::optional<FonteFiltro> scelta = g.Scelta();
    if (!scelta) return;
    const auto file = p_.Percorso("andor") / scelta->File;
    AccodaRighe(AccodaFileCac(*elenco_, file, scelta->Nome + ".cac", f_.Messaggi()));
}

void ColonneFiltro::Importa() {
    DestinazioneFiltro destinazione(*elenco_);
    switch (ColonneFiltroMatr::Chiedi({FonteColonne::Matrici, FonteColonne::Vincenti, FonteColonne::Sistemi,
                                       FonteColonne::Testo},
                                      this)) {
    case FonteColonne::Matrici: ImportaMatrice(); break;
    case FonteColonne::Vincenti: {
        const int prima = elenco_->UltimaPiena();
        ColFilUscite w(p_, f_.Messaggi(), BersaglioFiltro(destinazione), ColFilUscite::Modo::Importa, 0, ricerca_,
                       this);
        w.exec();
        // No row written: the cursor stays.
        if (w.Piene() >= 1) AccodaRighe({true, prima, w.Piene()});
        break;
    }
    case FonteColonne::Sistemi: {
        GestioneColFiltro g(p_, f_.Messaggi(), ".cna", this);
        g.exec();
        if (!g.Scelta()) break;
        const int prima = elenco_->UltimaPiena();
        ColFilUsciteSistem w(p_, f_.Messaggi(), BersaglioFiltro(destinazione), p_.Percorso("quv") / g.Scelta()->File,
                             g.Scelta()->Nome, this);
        w.exec();
        if (w.Piene() >= 1) AccodaRighe({true, prima, w.Piene()});
        break;
    }
    case FonteColonne::Testo: {
        const QString file = sceltaTesto_ ? sceltaTesto_() : ScegliFileColonne(this, true, "Apri ", {}, p_);
        if (file.isEmpty()) break;
        const EsitoAccoda esito = AccodaFileTesto(*elenco_, file.toStdString(), f_.Messaggi());
        // The new rows take their states before the one refresh and recount;
        // "Annulla" leaves them without.
        if (esito.Accodato && esito.Ultima > esito.Prima) {
            ColFilUsciteSistem w(p_, f_.Messaggi(), BersaglioFiltro(destinazione), esito.Prima, this);
            w.exec();
        }
        AccodaRighe(esito);
        break;
    }
    default: break;
    }
}

void ColonneFiltro::ModificaPunteggio() {
    DestinazioneFiltro destinazione(*elenco_);
    ColFilUscite w(p_, f_.Messaggi(), BersaglioFiltro(destinazione), ColFilUscite::Modo::CambiaPunteggio,
                   elenco_->UltimaPiena(), {}, this);
    w.exec();
    if (!w.Modificate()) return;
    modello_->TutteCambiate();
    MostraColonnaCorrente();
    Modificato();
    AggiornaRisultati();
}

void ColonneFiltro::EliminaIntervalloColonne() {
    DestinazioneFiltro destinazione(*elenco_);
    ColonneFiltroElimona w(p_.Impostazioni, destinazione, elenco_->UltimaPiena(), this);
    w.exec();
    if (!w.Modificato()) return;
    ultimaRiga_ = std::max(0, ultimaRiga_ - w.Eliminate());
    AggiornaTutto();
    VaiARiga(std::min(rigaCorrente_, std::max(ultimaRiga_, 1)));
    Modificato();
    AggiornaRisultati();
}

void ColonneFiltro::SostituisciNumeri() {
    DestinazioneFiltro destinazione(*elenco_);
    ColonneFiltroCambia w(p_.Impostazioni, f_.Messaggi(), destinazione, elenco_->UltimaPiena(), this);
    w.exec();
    if (!w.Modificato()) return;
    AggiornaTutto();
    MostraColonnaCorrente();
    Modificato();
    AggiornaRisultati();
}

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
    const uint8_t attiva = p_.Condizioni.CondAttiva[CondColonneFiltro];
    p_.Condizioni.CondAttiva[CondColonneFiltro] = attivazione_;
    const LimitiUgualiCopia prima = LeggiUguali(p_.Condizioni);
    ColonneFiltroUguali w(f_, Pannello(), this);
    w.exec();
    p_.Condizioni.CondAttiva[CondColonneFiltro] = attiva;
    if (w.Ricalcolato()) RicalcoloDaFinestraAperta();
    // Confirmed limits are kept by this editor's "Annulla" too: the system is
    // marked modified now, so that they are saved or asked about.
    if (LeggiUguali(p_.Condizioni) != prima) SegnalaCondizioniModificate(f_);
}

std::optional<int> ColonneFiltro::ImportaTesto(const std::filesystem::path& file) {
    const EsitoAccoda esito = AccodaFileTesto(*elenco_, file, f_.Messaggi());
    AccodaRighe(esito);
    if (!esito.Accodato || esito.Ultima == esito.Prima) return std::nullopt;
    return esito.Prima;
}

// ------------------------------------------------------------ events

void ColonneFiltro::mousePressEvent(QMouseEvent* e) {
    // A click on the window itself closes the statistics panels.
    NascondiPannelli();
    EditorCondizioni::mousePressEvent(e);
}

bool ColonneFiltro::eventFilter(QObject* o, QEvent* e) {
    if (!pannello_) return EditorCondizioni::eventFilter(o, e);
    if (o == framCol_ && e->type() == QEvent::MouseButtonPress) {
        NascondiPannelli();
        return false;
    }
    if (o == grande_ && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        EliminaColonneSelezionate();
        return true;
    }
    return EditorCondizioni::eventFilter(o, e);
}

// ------------------------------------------------------------ hook-up

std::optional<std::filesystem::path> FileElencoDaSalvare(Quintastella& f, const std::string& estensione,
                                                         QWidget* parent) {
    Programma& p = f.Stato();
    const std::string nome =
        f.Servizi.GestioneSalva ? f.Servizi.GestioneSalva("") : GestioneSalva::Chiedi(p, "", parent);
    if (nome.empty()) return std::nullopt;
    std::filesystem::path file = TrovaSenzaMaiuscole(p.Percorso("andor"), nome + estensione);
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        if (f.Messaggi().MostraCasella(CasellaSostituzione(nome + estensione)) != RispostaSi) return std::nullopt;
    }
    return file;
}

void CollegaColonneFiltro(Quintastella& f) {
    Registro(f).Registra("ColonneFiltro", [&f] {
        ColonneFiltro e(f);
        if (f.HaComando("MenuArchivio_7")) e.ImpostaRicerca([&f] { f.Esegui("MenuArchivio_7"); });
        e.exec();
    });
}
