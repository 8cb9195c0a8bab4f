#include "gui/conditions/EditoreConteggi.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/app/Programma.h"
#include "core/conditions/CelleConteggio.h"
#include "core/conditions/Livellazione.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "gui/app/Geometria.h"
#include "gui/app/Quintastella.h"
#include "gui/conditions/PannelloStatistiche.h"
#include "gui/conditions/RegistroEditori.h"

namespace {

const QColor Ciano(0, 255, 255), Rosso(255, 0, 0), Nero(0, 0, 0), Grigio(159, 159, 159), Pesca(255, 224, 192),
    Rosa(255, 192, 192);

constexpr int AltezzaRiga = 360, LarghezzaDidascalie = 1500, LarghezzaValore = 480, LarghezzaAttiva = 1000;

EditorCondizioni::Impostazione ImpostazioneDi(const DescrizioneTabellaConteggi& d) {
    EditorCondizioni::Impostazione i;
    i.CodiceFinestra = d.CodiceFinestra;
    i.SlotPosizione = d.SlotPosizione;
    i.FormaCopia = EditorCondizioni::Forma::A;
    for (const RigaTabellaConteggi& r : d.Righe) i.Generi.push_back(GenereValori(r.Id));
    return i;
}

bool HaValore(const TabelleCondizioni& t, int id) {
    for (uint8_t s : t.StatiValori[static_cast<size_t>(id)])
        if (s != ValoreEscluso) return true;
    return false;
}

std::string TitoloCondizioniUno() {
    std::string t = "Condizioni uno:" + std::string(36, ' ');
    const int spazi[] = {8, 7, 8, 8, 9};
    for (int v = 0; v <= 5; ++v) {
        t += static_cast<char>('0' + v);
        if (v < 5) t += std::string(static_cast<size_t>(spazi[v]), ' ');
    }
    return t + std::string(67, ' ');
}

}  // namespace

const DescrizioneTabellaConteggi& TabellaCondizioniUno() {
    static const DescrizioneTabellaConteggi d = [] {
        DescrizioneTabellaConteggi x;
        x.Finestra = "Sequele1";
        x.Titolo = TitoloCondizioniUno();
        x.CodiceFinestra = CalcoloSequele1;
        x.SlotPosizione = 3;
        for (int r = 1; r <= NumRigheConteggio; ++r) x.Righe.push_back({IdRigaConteggio(r), DidascaliaRigaConteggio(r)});
        x.Statistica = [](const Programma& p) { return StatisticaConteggio(p.Sistema.StatoNumeri); };
        return x;
    }();
    return d;
}

EditoreConteggi::EditoreConteggi(Quintastella& finestra, const DescrizioneTabellaConteggi& d, QWidget* parent)
    : EditorCondizioni(finestra, ImpostazioneDi(d), parent), d_(d), statistica_(d.Statistica(p_)) {
    setObjectName(QString::fromStdString(d_.Finestra));
    setWindowTitle(QString::fromStdString(d_.Titolo));
    const int n = static_cast<int>(d_.Righe.size());

    griglia_ = new QTableWidget(n, 8, this);
    griglia_->setObjectName("MSFlFines2");
    griglia_->horizontalHeader()->hide();
    griglia_->verticalHeader()->hide();
    griglia_->horizontalHeader()->setMinimumSectionSize(1);
    griglia_->verticalHeader()->setMinimumSectionSize(1);
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia_->setSelectionMode(QAbstractItemView::NoSelection);
    griglia_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    griglia_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    griglia_->setMouseTracking(true);
    griglia_->viewport()->setMouseTracking(true);
    griglia_->setColumnWidth(0, DaTwip(LarghezzaDidascalie));
    for (int c = 1; c <= 6; ++c) griglia_->setColumnWidth(c, DaTwip(LarghezzaValore));
    griglia_->setColumnWidth(7, DaTwip(LarghezzaAttiva));
    for (int r = 0; r < n; ++r) {
        griglia_->setRowHeight(r, DaTwip(AltezzaRiga));
        for (int c = 0; c < 8; ++c) {
            auto* it = new QTableWidgetItem(c == 0 ? QString::fromStdString(d_.Righe[static_cast<size_t>(r)].Didascalia)
                                            : c <= 6 ? QString(" %1").arg(c - 1)
                                                     : QString());
            it->setTextAlignment(Qt::AlignCenter);
            griglia_->setItem(r, c, it);
        }
        griglia_->item(r, 0)->setBackground(r % 2 == 0 ? Rosa : Pesca);
    }
    // The captions whole, whatever the font.
    griglia_->resizeColumnToContents(0);
    griglia_->setColumnWidth(0, std::max(griglia_->columnWidth(0) + 8, DaTwip(LarghezzaDidascalie)));
    int larghezza = 2 * griglia_->frameWidth(), altezza = 2 * griglia_->frameWidth();
    for (int c = 0; c < 8; ++c) larghezza += griglia_->columnWidth(c);
    for (int r = 0; r < n; ++r) altezza += griglia_->rowHeight(r);
    griglia_->setFixedSize(larghezza, altezza);
    griglia_->installEventFilter(this);
    griglia_->viewport()->installEventFilter(this);
    connect(griglia_, &QTableWidget::currentCellChanged, this, [this](int riga) { RigaCorrente(riga); });

    // The level lists, one row of six beside each grid row.
    auto* liste = new QGridLayout;
    liste->setSpacing(0);
    liste->setContentsMargins(0, griglia_->frameWidth(), 0, 0);
    QStringList voci;
    for (int l = 0; l <= NumLivelli; ++l) voci << QString::fromStdString(VoceComboLivello(l));
    for (int r = 0; r < n; ++r)
        for (int v = 0; v <= 5; ++v) {
            auto* c = new QComboBox(this);
            c->setObjectName(QString("CombRec%1_%2").arg(r + 1).arg(v));
            c->addItems(voci);
            c->setFixedSize(DaTwip(670), DaTwip(AltezzaRiga));
            c->setStyleSheet(QString("QComboBox { background-color: %1; }").arg((r % 2 == 0 ? Pesca : Rosa).name()));
            c->setFocusPolicy(Qt::ClickFocus);
            liste->addWidget(c, r, v);
            combo_.push_back(c);
            connect(c, &QComboBox::activated, this, [this, r, v](int indice) {
                if (aggiornamentoCombo_) return;
                const size_t id = static_cast<size_t>(d_.Righe[static_cast<size_t>(r)].Id);
                ScegliLivelloConteggio(Tabelle().StatiValori[id][static_cast<size_t>(v)],
                                       Tabelle().LivelliValori[id][static_cast<size_t>(v)], indice);
                griglia_->setCurrentCell(r, v + 1);
                Colora(r);
                Modificato();
                VerificaRicalcolo();
            });
        }

    // Statistics panel.
    pannello_ = new PannelloStatistiche(f_, statistica_, this);
    pannello_->setObjectName("Frame1");
    pannello_->Griglia()->setObjectName("MSFlexGrid2");
    pannello_->Griglia()->setColumnHidden(ColPercento, true);
    pannello_->Comandi()->setVisible(false);
    pannello_->DopoRicerca = [this] { AggiornaPannello(); };
    annuale_ = new QGroupBox("Statistiche sulle colonne in archivio", this);
    annuale_->setObjectName("Frame3");
    anni_ = new QTableWidget(0, 7, annuale_);
    anni_->setObjectName("MSFlexGrid1");
    anni_->verticalHeader()->hide();
    anni_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList teste{""};
    for (int v = 0; v <= 5; ++v) teste << QString(" %1").arg(v);
    anni_->setHorizontalHeaderLabels(teste);
    for (int c = 0; c < 7; ++c) anni_->setColumnWidth(c, DaTwip(510));
    anni_->setColumnWidth(0, anni_->fontMetrics().horizontalAdvance("Media") + 12);
    anni_->setFixedWidth(DaTwip(510) * 6 + anni_->columnWidth(0) + 2 * anni_->frameWidth() + 20);
    anni_->setMinimumHeight(DaTwip(4000));
    connect(anni_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { OrdinaAnnuale(c); });
    (new QVBoxLayout(annuale_))->addWidget(anni_);

    auto* statistiche = new QPushButton("Statistiche", this);
    statistiche->setObjectName("Cancella_2");
    statistiche->setToolTip(" Statistiche sulle colonne vincenti ");
    statistiche->setAutoDefault(false);
    connect(statistiche, &QPushButton::clicked, this, [this] { MostraStatistiche(pannello_->isHidden()); });
    ricercaPulsante_ = new QPushButton("Ricerca", this);
    ricercaPulsante_->setObjectName("Cancella_6");
    ricercaPulsante_->setToolTip("  Impostazione di ricerca dell'archivio  ");
    ricercaPulsante_->setAutoDefault(false);
    connect(ricercaPulsante_, &QPushButton::clicked, this, [this] {
        if (!ricerca_) return;
        ricerca_();
        AggiornaPannello();
    });

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(ricercaPulsante_);
    pulsanti->addWidget(statistiche);
    auto* destra = new QVBoxLayout;
    destra->addWidget(pannello_);
    destra->addWidget(Pannello());
    destra->addLayout(pulsanti);
    destra->addWidget(PulsantiChiusura());
    destra->addWidget(annuale_);
    destra->addStretch();
    auto* principale = new QHBoxLayout(this);
    principale->setSizeConstraint(QLayout::SetFixedSize);
    principale->addWidget(griglia_, 0, Qt::AlignTop);
    principale->addLayout(liste);
    principale->addLayout(destra);
    if (auto* ok = PulsantiChiusura()->findChild<QPushButton*>("Cancella_1")) ok->setDefault(true);

    // Loading: the working copy of the in-force flags (an empty condition opens in force).
    for (int r = 0; r < n; ++r) {
        const size_t id = static_cast<size_t>(d_.Righe[static_cast<size_t>(r)].Id);
        copiaAttive_.push_back(Tabelle().CondAttiva[id]);
        attive_.push_back(HaValore(Tabelle(), static_cast<int>(id)) ? Tabelle().CondAttiva[id] : 1);
        Colora(r);
        for (int v = 0; v <= 5; ++v) ImpostaCombo(r, v);
        ColoraAttiva(r, false);
    }
    MostraStatistiche(false);
    griglia_->setCurrentCell(0, 1);
    griglia_->setFocus();
    if (p_.Sistema.TipoOrtogonale == 0 && p_.Varie.ModoFinestraCondizioni >= 1 && p_.Sistema.NumColonneInMemoria >= 1)
        MostraStatistiche(true);
}

void EditoreConteggi::Colora(int riga) {
    const size_t id = static_cast<size_t>(d_.Righe[static_cast<size_t>(riga)].Id);
    for (int v = 0; v <= 5; ++v) {
        const uint8_t s = Tabelle().StatiValori[id][static_cast<size_t>(v)];
        QTableWidgetItem* it = griglia_->item(riga, v + 1);
        if (s > ValoreRecupero) continue;
        it->setBackground(s == ValorePresenza ? Ciano : s == ValoreRecupero ? Rosso : Nero);
        it->setForeground(s == ValoreEscluso ? QColor(Qt::white) : QColor(Qt::black));
    }
}

void EditoreConteggi::ColoraAttiva(int riga, bool dopoCambio) {
    QTableWidgetItem* it = griglia_->item(riga, 7);
    const bool attiva = attive_[static_cast<size_t>(riga)] == 1;
    if (!dopoCambio) {
        it->setText(attiva ? "Attivo" : "Disattivo");
        if (attiva) it->setBackground(Grigio);
        return;
    }
    it->setText(attiva ? "Attiva" : "Disattiva");
    it->setBackground(attiva ? Grigio : Nero);
    it->setForeground(attiva ? QColor(Qt::black) : QColor(Qt::white));
}

void EditoreConteggi::ImpostaCombo(int riga, int valore) {
    const size_t id = static_cast<size_t>(d_.Righe[static_cast<size_t>(riga)].Id);
    const int32_t l = Tabelle().LivelliValori[id][static_cast<size_t>(valore)];
    aggiornamentoCombo_ = true;
    combo_[static_cast<size_t>(riga * 6 + valore)]->setCurrentIndex(l >= 0 && l <= NumLivelli ? l : 0);
    aggiornamentoCombo_ = false;
}

void EditoreConteggi::Gesto(int riga, int colonna, AzioneConteggio a) {
    if (riga < 0 || riga >= static_cast<int>(d_.Righe.size()) || colonna <= 0 || colonna > 7) return;
    Modificato();
    if (colonna == 7) {
        uint8_t& x = attive_[static_cast<size_t>(riga)];
        x = x == 1 ? 0 : 1;
        ColoraAttiva(riga, true);
        return;
    }
    const size_t id = static_cast<size_t>(d_.Righe[static_cast<size_t>(riga)].Id), v = static_cast<size_t>(colonna - 1);
    ApplicaAzioneConteggio(Tabelle().StatiValori[id][v], Tabelle().LivelliValori[id][v], a);
    if (a == AzioneConteggio::Commuta) ImpostaCombo(riga, static_cast<int>(v));
    Colora(riga);
}

void EditoreConteggi::Fine() { VerificaRicalcolo(); }

void EditoreConteggi::RigaCorrente(int riga) {
    if (riga < 0 || riga == rigaStatistiche_) return;
    rigaStatistiche_ = riga;
    AggiornaPannello();
}

void EditoreConteggi::AggiornaPannello() {
    if (pannello_->isHidden()) return;
    CalcolaAnnuale();
    pannello_->MostraDistribuzione(griglia_->currentRow() + 1);
}

void EditoreConteggi::CalcolaAnnuale() {
    const int riga = std::max(griglia_->currentRow(), 0);
    p_.Editori.TipoCondizione = riga + 1;
    pannello_->setTitle(QString::fromStdString(d_.Righe[static_cast<size_t>(riga)].Didascalia));
    statistica_ = d_.Statistica(p_);  // the forecast may have changed
    pannello_->Calcola(riga + 1);
    const auto righe = TabellaAnnualeArchivio(p_, statistica_, riga + 1, d_.LarghezzaMedia, false);
    anni_->setRowCount(0);
    if (!righe) return;
    anni_->setRowCount(static_cast<int>(righe->size()));
    for (int r = 0; r < static_cast<int>(righe->size()); ++r)
        for (int c = 0; c < 7; ++c) {
            auto* it = new QTableWidgetItem(QString::fromStdString((*righe)[static_cast<size_t>(r)][static_cast<size_t>(c)]));
            it->setTextAlignment(Qt::AlignCenter);
            anni_->setItem(r, c, it);
        }
    if (!righe->empty()) {
        anni_->scrollToItem(anni_->item(anni_->rowCount() - 1, 0), QAbstractItemView::PositionAtTop);
        anni_->setCurrentCell(anni_->rowCount() - 1, 0);
    }
}

void EditoreConteggi::OrdinaAnnuale(int colonna) {
    ordine_ = ordine_ < 4 ? 4 : 3;
    std::vector<RigaAnnuale> righe(static_cast<size_t>(anni_->rowCount()));
    for (int r = 0; r < anni_->rowCount(); ++r)
        for (int c = 0; c < 7; ++c)
            righe[static_cast<size_t>(r)][static_cast<size_t>(c)] =
                anni_->item(r, c) ? anni_->item(r, c)->text().toStdString() : std::string();
    OrdinaTabellaAnnuale(righe, colonna, ordine_ == 4);
    for (int r = 0; r < anni_->rowCount(); ++r)
        for (int c = 0; c < 7; ++c)
            anni_->item(r, c)->setText(QString::fromStdString(righe[static_cast<size_t>(r)][static_cast<size_t>(c)]));
    if (anni_->rowCount() > 0) anni_->setCurrentCell(anni_->rowCount() - 1, 0);
}

void EditoreConteggi::MostraStatistiche(bool mostra) {
    pannello_->setVisible(mostra);
    annuale_->setVisible(mostra);
    ricercaPulsante_->setVisible(mostra && ricerca_);
    if (mostra) {
        rigaStatistiche_ = griglia_->currentRow();
        AggiornaPannello();
    }
    adjustSize();
}

void EditoreConteggi::ScriviAttive(TabelleCondizioni& t) {
    for (size_t r = 0; r < d_.Righe.size(); ++r) {
        const int id = d_.Righe[r].Id;
        t.CondAttiva[static_cast<size_t>(id)] = HaValore(t, id) ? attive_[r] : 0;
    }
}

bool EditoreConteggi::InputValidoRicalcolo() {
    ScriviAttive(Tabelle());
    return true;
}

void EditoreConteggi::NormalizzaEditore(TabelleCondizioni& t) { ScriviAttive(t); }

void EditoreConteggi::MostraRecuperoSenzaLivello(int genere, int valore) { griglia_->setCurrentCell(genere, valore + 1); }

void EditoreConteggi::FuocoLivello(int genere, int valore) {
    const size_t i = static_cast<size_t>(genere * 6 + valore);
    if (i < combo_.size()) combo_[i]->setFocus();
}

void EditoreConteggi::DopoRicalcolo() {
    if (!pannello_->isHidden()) pannello_->MostraDistribuzione(griglia_->currentRow() + 1);
}

bool EditoreConteggi::eventFilter(QObject* o, QEvent* e) {
    if (o == griglia_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        const auto a = AzioneDiTasto(t.isEmpty() ? 0 : t.at(0).unicode(), k->key() == Qt::Key_Backspace);
        if (!a && t.isEmpty()) return false;  // arrows and the like move the cursor
        const int riga = griglia_->currentRow(), colonna = griglia_->currentColumn();
        if (a) Gesto(riga, colonna, *a);
        Fine();
        if (colonna < 7) griglia_->setCurrentCell(riga, colonna + 1);
        return true;
    }
    if (o != griglia_->viewport()) return false;
    if (e->type() == QEvent::MouseMove) {
        auto* m = static_cast<QMouseEvent*>(e);
        const QModelIndex i = griglia_->indexAt(m->position().toPoint());
        if (!i.isValid()) return false;
        griglia_->setCurrentCell(i.row(), i.column());
        const Qt::MouseButtons b = m->buttons();
        if (i.column() == 0 || i.column() == 7 || (b != Qt::LeftButton && b != Qt::RightButton)) {
            Fine();
            dipinto_ = false;
            return true;
        }
        const size_t id = static_cast<size_t>(d_.Righe[static_cast<size_t>(i.row())].Id),
                     v = static_cast<size_t>(i.column() - 1);
        if (TrascinaConteggio(Tabelle().StatiValori[id][v], Tabelle().LivelliValori[id][v], b == Qt::LeftButton)) {
            dipinto_ = true;
            ImpostaCombo(i.row(), static_cast<int>(v));
            Colora(i.row());
            Modificato();
        }
        return true;
    }
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        auto* m = static_cast<QMouseEvent*>(e);
        const QModelIndex i = griglia_->indexAt(m->position().toPoint());
        if (i.isValid()) griglia_->setCurrentCell(i.row(), i.column());
        griglia_->setFocus();
        return true;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        const QModelIndex i = griglia_->indexAt(m->position().toPoint());
        if (m->button() == Qt::LeftButton && i.isValid() && !dipinto_) Gesto(i.row(), i.column(), AzioneConteggio::Commuta);
        dipinto_ = false;
        Fine();
        return true;
    }
    return false;
}

void CollegaEditoriConteggi(Quintastella& f) {
    Registro(f).Registra("Sequele1", [&f] {
        EditoreConteggi e(f, TabellaCondizioniUno());
        if (f.HaComando("MenuArchivio_7")) e.ImpostaRicerca([&f] { f.Esegui("MenuArchivio_7"); });
        e.exec();
    });
    f.RegistraComando("Condizioni_8", [&f] { Registro(f).Apri("Sequele1", 0); });
}
