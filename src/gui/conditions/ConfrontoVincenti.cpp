/*
 * Specialises the generic count editor to compare draws with winning columns, one row for equal
 * numbers and one for numbers at distance 1. The bar N sets how many last draws the filter uses,
 * and CompilaConfronto rebuilds the comparison numbers from it before each pass. A separate range
 * and number of rows steer the statistics. MostraColonneVincenti fills the grid and records how
 * many columns are compared; StatisticaCorrente relies on that count, so the grid is redrawn
 * before the panel.
 */
#include "gui/conditions/ConfrontoVincenti.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/program/Programma.h"
#include "core/program/ProcedureProgramma.h"
#include "core/conditions/ConfrontoVincenti.h"
#include "core/conditions/ProtocolloEditor.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/SceltaDaA.h"
#include "gui/app/RegistroEditori.h"

namespace {

constexpr const char* TitoloConfronto = "Confronta colonne vincenti N°:";

QLabel* Etichetta(const QString& testo, const char* nome, QWidget* parent) {
    auto* l = new QLabel(testo, parent);
    l->setObjectName(nome);
    return l;
}

// With both steps at 1, a click beside the handle moves by a single value like the arrows; Qt's
// default page step is 10.
QScrollBar* Barra(const char* nome, int minimo, int massimo, QWidget* parent) {
    auto* b = new QScrollBar(Qt::Horizontal, parent);
    b->setObjectName(nome);
    b->setRange(minimo, massimo);
    b->setSingleStep(1);
    b->setPageStep(1);
    b->setMinimumWidth(DaTwip(1200));
    return b;
}

}  // namespace

const DescrizioneTabellaConteggi& TabellaConfronto() {
    // Built at the first call and shared by later editors. Being static, it outlives any editor
    // that holds the reference.
    static const DescrizioneTabellaConteggi d = [] {
        DescrizioneTabellaConteggi x;
        x.Finestra = "CondizUguVerticale";
        x.ArgomentoAiuto = 2092;
        x.Titolo = "Confronta colonne vincenti:    Uguali + Distanza di:  (1 or -1) :";
        x.CodiceFinestra = CalcoloCondizUguVerticale;
        // Reads x.Finestra, so the name has to be set before this line.
        x.SlotPosizione = SlotPosizioneEditore(x.Finestra);
        x.Righe = {{CondConfrontoColVincenti, "Numeri Uguali"}, {CondConfrontoColVincentiPiuMeno1, "Distanza di: +1 Or -1"}};
        x.NomeGriglia = "MSFColFilRis";
        x.Didascalie = true;
        x.LarghezzaDidascalie = 1500;
        x.LarghezzaCella = 680;
        x.AltezzaRiga = 420;
        x.Attivazione = AttivazioneTabella::Caselle;
        x.Azzera = true;
        x.ColonnaPercento = true;
        x.TitoloDalGenere = true;
        x.LarghezzaMedia = 5;
        x.PannelloDifferito = true;
        // Row 0 with value 3 gives CombRec_3, row 1 with value 3 gives CombRec2_3.
        x.NomeCombo = [](int r, int v) { return (r == 0 ? "CombRec_" : "CombRec2_") + std::to_string(v); };
        // Replaced by the window's own range before any refresh.
        x.Statistica = [](const Programma& p, const TabelleCondizioni&) {
            return StatisticaConfronto(p.Impostazioni.ColonnaStatDa, p.Impostazioni.ColonnaStatA, 2);
        };
        return x;
    }();
    return d;
}

CondizUguVerticale::CondizUguVerticale(FinestraPrincipale& finestra, QWidget* parent)
    : EditoreConteggi(finestra, TabellaConfronto(), parent) {
    // N: how many last draws the engine compares.
    n_ = Barra("HScroll1", 1, 10, this);
    etichettaN_ = Etichetta("", "Label2", this);
    // Room for two digits, so that going from 9 to 10 does not shift the row.
    etichettaN_->setMinimumWidth(fontMetrics().horizontalAdvance("00") + 6);
    auto* rigaN = new QHBoxLayout;
    rigaN->addWidget(Etichetta("Ultime colonne uscite da confrontare:", "Label1", this));
    rigaN->addWidget(n_);
    rigaN->addWidget(etichettaN_);
    rigaN->addStretch();

    // The range of the statistics.
    auto* frame2 = new QGroupBox(TitoloConfronto, this);
    frame2->setObjectName("Frame2");
    auto* da = new QLineEdit(frame2);
    da->setObjectName("TextColUsc2_0");
    auto* a = new QLineEdit(frame2);
    a->setObjectName("TextColUsc2_1");
    for (QLineEdit* t : {da, a}) t->setFixedWidth(fontMetrics().horizontalAdvance("0000000") + 12);
    // The two bars have an empty range until ImpostaIntervallo sets the bounds from the archive.
    QScrollBar* barraDa = Barra("Scrol1_0", 0, 0, frame2);
    QScrollBar* barraA = Barra("Scrol1_1", 0, 0, frame2);
    auto* vai = new QPushButton("Vai", frame2);
    vai->setObjectName("CommVai");
    vai->setAutoDefault(false);
    auto* g2 = new QGridLayout(frame2);
    g2->addWidget(Etichetta("Da:", "LabPiu_3", frame2), 0, 0);
    g2->addWidget(da, 0, 1);
    g2->addWidget(barraDa, 0, 2);
    g2->addWidget(Etichetta("A:", "LabPiu_6", frame2), 1, 0);
    g2->addWidget(a, 1, 1);
    g2->addWidget(barraA, 1, 2);
    g2->addWidget(vai, 0, 3, 2, 1, Qt::AlignVCenter);
    intervallo_ = new SceltaDaA(da, barraDa, a, barraA, this);

    // The winning columns each draw of the range is compared with.
    vincentiCornice_ = new QGroupBox(this);
    vincentiCornice_->setObjectName("Frame5");
    // The 11 rows match the upper end of the Scrol1_2 bar below; change both together.
    vincenti_ = NuovaGriglia(vincentiCornice_, "MSFlCVincenti", 11, 5, AspettoCelle());
    // A large font wins over the 220 twips, so the digits are not cut.
    const int altezzaRiga = std::max(DaTwip(220), fontMetrics().height() + 2);
    for (int c = 0; c < 5; ++c) vincenti_->setColumnWidth(c, DaTwip(450));
    for (int r = 0; r < 11; ++r) vincenti_->setRowHeight(r, altezzaRiga);
    // Five columns and eleven rows plus the frame on both sides, which leaves nothing to scroll.
    vincenti_->setFixedSize(5 * DaTwip(450) + 2 * vincenti_->frameWidth(), 11 * altezzaRiga + 2 * vincenti_->frameWidth());
    righe_ = Barra("Scrol1_2", 2, 11, vincentiCornice_);
    auto* g5 = new QGridLayout(vincentiCornice_);
    g5->addWidget(Etichetta("Da:", "LabPiu_4", vincentiCornice_), 0, 0, Qt::AlignTop);
    g5->addWidget(Etichetta("A:", "LabPiu_5", vincentiCornice_), 1, 0, Qt::AlignBottom);
    g5->addWidget(vincenti_, 0, 1, 2, 1);
    g5->addWidget(righe_, 2, 1);

    auto* sinistra = new QVBoxLayout;
    sinistra->addLayout(rigaN);
    sinistra->addWidget(frame2);
    sinistra->addStretch();
    auto* sotto = new QHBoxLayout;
    sotto->addLayout(sinistra);
    sotto->addWidget(vincentiCornice_, 0, Qt::AlignTop);
    sotto->addStretch();
    AreaCondizione()->addLayout(sotto);

    // The opening: the range, the rows of the grid, N, then the panel.
    ImpostaIntervallo(true);
    const LetturaRigheColonneVincenti letti = LeggiRigheColonneVincenti(p_.Cartella);
    // A failed read is reported, and the window still opens with the number of rows the result
    // carries.
    if (letti.Errore) f_.Messaggi().Avviso(*letti.Errore);
    // The bar keeps the value within 2..11 whatever was read. No signal of this window is
    // connected yet, so filling the controls neither marks the editor as modified nor starts a
    // recalculation.
    righe_->setValue(letti.Righe);
    MostraColonneVincenti();
    n_->setValue(ColonneConfrontoMostrate(Tabelle().NumColonneConfronto));
    // Written by hand, because the connection that updates the label is made just below.
    etichettaN_->setText(QString::number(n_->value()));

    // N changes the filter itself, hence the modified mark and the recalculation; the controls
    // connected after it touch the grid and the statistics.
    connect(n_, &QScrollBar::valueChanged, this, [this](int v) {
        etichettaN_->setText(QString::number(v));
        Modificato();
        VerificaRicalcolo();
    });
    connect(intervallo_, &SceltaDaA::Cambiato, this, [this](int campo) {
        // The grid is built from A() and does not read Da(), so other fields need no redraw. The
        // panel is not refreshed here but by "Vai".
        if (campo == 1) MostraColonneVincenti();
    });
    connect(righe_, &QScrollBar::valueChanged, this, [this] {
        // The order counts: this call sets confrontate_, which the statistics of the panel then
        // read.
        MostraColonneVincenti();
        AggiornaPannello();
    });
    connect(vai, &QPushButton::clicked, this, [this] {
        MostraColonneVincenti();
        // The range is the statistics' even with the panel closed.
        IntervalloStatisticheScelto(p_.Impostazioni, intervallo_->Da(), intervallo_->A());
        AggiornaPannello();
    });
    ApriPannelloSeSviluppato();
}

int CondizUguVerticale::ColonneConfronto() const { return n_->value(); }

void CondizUguVerticale::ImpostaIntervallo(bool apertura) {
    const ImpostazioniShell& imp = p_.Impostazioni;
    // A negative number of draws is treated as an empty archive.
    const int32_t concorsi = std::max<int32_t>(p_.Archivio.ConcorsiInGioco, 0);
    UltimaColonnaConfrontoLetta(p_.Impostazioni, concorsi);
    if (apertura) {
        intervallo_->Imposta(0, concorsi);
        // No range kept yet (the first start): the whole working archive.
        if (imp.ColonnaStatDa == 0 && imp.ColonnaStatA == 0) {
            // An empty archive gives 0 to 0, one of 100 draws gives 1 to 100.
            intervallo_->Mostra(std::min(1, concorsi), concorsi);
            return;
        }
        // A start beyond the archive falls back to 0, while an end beyond it is cut to the last
        // draw. With 100 draws, a kept pair 120-150 opens as 0-100 and 20-150 as 20-100.
        intervallo_->Mostra(imp.ColonnaStatDa <= concorsi ? std::max(imp.ColonnaStatDa, 0) : 0,
                            std::clamp(imp.ColonnaStatA, 0, concorsi));
        return;
    }
    // After a search: the bounds follow the new archive, the pair kept where it fits.
    intervallo_->Imposta(0, concorsi);
}

void CondizUguVerticale::MostraColonneVincenti() {
    const ColonneVincentiMostrate c = ColonneVincentiArchivio(p_, righe_->value(), intervallo_->A());
    vincentiCornice_->setTitle(QString::fromStdString(c.Titolo));
    // Without this, a list shorter than the previous one would leave old rows at the bottom.
    vincenti_->clearContents();
    QFont grassetto = vincenti_->font();
    grassetto.setBold(true);
    for (int r = 0; r < static_cast<int>(c.Righe.size()); ++r)
        for (int k = 0; k < 5; ++k) {
            // The table owns the item from setItem on and deletes it at the next clearContents.
            auto* it = new QTableWidgetItem(QString::fromStdString(c.Righe[static_cast<size_t>(r)][static_cast<size_t>(k)]));
            it->setTextAlignment(Qt::AlignCenter);
            // The draw the range ends with, below the ones it is compared with.
            if (r + 1 == static_cast<int>(c.Righe.size())) {
                it->setFont(grassetto);
                it->setForeground(QColor(255, 128, 0));
            }
            vincenti_->setItem(r, k, it);
        }
    // Kept for StatisticaCorrente: after a change of the rows or of the range's end this method
    // must run first, or the statistics use the previous count.
    confrontate_ = c.Confrontate();
}

DescrizioneStatistica CondizUguVerticale::StatisticaCorrente() {
    // The statistics read the texts; the range is kept for the next start.
    IntervalloStatisticheScelto(p_.Impostazioni, intervallo_->Da(), intervallo_->A());
    return StatisticaConfronto(intervallo_->Da(), intervallo_->A(), confrontate_);
}

void CondizUguVerticale::DopoRicerca() {
    // The bounds come first, because the grid is drawn from A(), which has to fit the archive
    // found by the search.
    ImpostaIntervallo(false);
    MostraColonneVincenti();
}

void CondizUguVerticale::CompilaConfronto() {
    const auto errore = CompilaNumeriConfronto(p_, Tabelle(), ColonneConfronto(), p_.Impostazioni.UltimaColonnaConfronto);
    // Compilation is repeated at each pass, so the flag lets the warning appear at the first
    // failure and keeps later ones silent.
    if (errore && !archivioAvvisato_) {
        archivioAvvisato_ = true;
        f_.Messaggi().Avviso(*errore);
    }
}

void CondizUguVerticale::PrimaDelPasso() {
    EditoreConteggi::PrimaDelPasso();
    CompilaConfronto();  // each pass filters with the N shown
}

void CondizUguVerticale::NormalizzaEditore(TabelleCondizioni& t) {
    EditoreConteggi::NormalizzaEditore(t);
    // A failed write is reported and the work goes on: the number of rows kept here plays no part
    // in CompilaConfronto.
    if (const auto errore = SalvaRigheColonneVincenti(p_.Cartella, righe_->value())) f_.Messaggi().Avviso(*errore);
    CompilaConfronto();
}

bool CondizUguVerticale::CambiatoDallaCopia(const TabelleCondizioni& copia) {
    if (EditoreConteggi::CambiatoDallaCopia(copia)) return true;
    const TabelleCondizioni& t = p_.Condizioni;
    // A new N must count as a change even when the base class finds none.
    return t.NumeriColonneConfronto != copia.NumeriColonneConfronto || t.NumColonneConfronto != copia.NumColonneConfronto;
}

// An overview cell finds this editor by the same name in its Finestra. The registered function
// keeps a reference to f, which must outlive the registration.
void CollegaConfrontoVincenti(FinestraPrincipale& f) {
    Registro(f).Registra("CondizUguVerticale", [&f] {
        f.Stato().Editori.TipoScelto(CondConfrontoColVincenti);  // 47 opens the pair too
        // Built after the type has been chosen. The editor lives on the stack and is destroyed
        // when exec returns, so the next opening reads the tables anew.
        CondizUguVerticale e(f);
        // The search is offered only where the main window has the command that carries it out.
        if (f.HaComando("MenuArchivio_7")) e.ImpostaRicerca([&f] { f.Esegui("MenuArchivio_7"); });
        e.exec();
    });
}
