/*
 * Lists the saved pyramid systems beside a preview board, and lets the user open or delete one.
 * The list read from the folder is kept in voci_ in the same order as the grid rows, so a row
 * number serves as index for both; whatever changes one must change the other. Moving to another
 * row refreshes the name field and the preview. Opening records the name and accepts the dialog,
 * and each way of ending passes through done.
 */
#include "gui/ticketoffice/CedolinaConDisApri.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidgetItem>

#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "gui/app/Figlio.h"
#include "gui/app/Geometria.h"
#include "gui/printing/Stampanti.h"
#include "gui/app/GrigliaElenco.h"

namespace {

constexpr int SlotPiramidi = 103;
constexpr int SinistraColonne[] = {360, 1050, 1750, 2450, 3150, 3840, 4560, 5250, 5950};

// PostoCella must give a place from 1 to 9, as the table has nine left edges in twips; place 1
// gives 360.
int SinistraCasa(int k) { return SinistraColonne[PostoCella(k) - 1]; }

void ColoraTesto(QLabel* l, uint32_t colore) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, ColoreQt(static_cast<int32_t>(colore)));
    l->setPalette(pal);
}

}  // namespace

CedolinaConDisApri::CedolinaConDisApri(Programma& p, Domande& d, QWidget* parent)
    : QDialog(parent),
      p_(p),
      d_(d),
      griglia_(new GrigliaElenco({1200, 1500, 1000}, {Qt::AlignCenter, Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter},
                                 this)),
      testo_(new QLineEdit(this)) {
    setObjectName("CedolinaConDisApri");
    setWindowTitle("Apri Sistema");
    setFixedSize(DaTwip(11400), DaTwip(6300));

    auto* elenco = Figlio(new QGroupBox(this), "Frame1", QRect(DaTwip(120), DaTwip(120), DaTwip(4245), DaTwip(5220)));
    griglia_->setObjectName("MSFGestioneS");
    griglia_->setParent(elenco);
    griglia_->setGeometry(DaTwip(80), DaTwip(200), DaTwip(4100), DaTwip(4400));
    PreparaTestoNome(testo_);
    testo_->setParent(elenco);
    testo_->setObjectName("Text1");
    testo_->setGeometry(DaTwip(80), DaTwip(4680), DaTwip(4100), DaTwip(400));

    auto* tavola = Figlio(new QGroupBox(this), "Frame2", QRect(DaTwip(4560), DaTwip(120), DaTwip(6675), DaTwip(4860)));
    // Cells outside a shape are white on the window colour: not seen.
    tavola->setAutoFillBackground(true);
    QPalette sfondo = tavola->palette();
    sfondo.setColor(QPalette::Window, Qt::white);
    tavola->setPalette(sfondo);
    QFont carattere = font();
    carattere.setBold(true);
    carattere.setPointSize(11);
    // Cells are numbered from 1, so celle_[0] is not set here. Rows are 480 twips apart starting
    // at 240, which puts row 2 at 720. MostraSistema repeats the same formula when it moves the
    // cells, so the two must stay in step.
    for (int k = 1; k <= CellePiramide; ++k) {
        auto* l = new QLabel("0", tavola);
        l->setObjectName(QString("LabNumeri_%1").arg(k));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(carattere);
        l->setGeometry(DaTwip(SinistraCasa(k)), DaTwip(240 + 480 * (RigaCella(k) - 1)), DaTwip(540), DaTwip(555));
        ColoraTesto(l, ColoreValore(255, 255, 255));
        celle_[k] = l;
    }

    QPushButton* elimina = PulsanteElimina(this, " Elimina Sistema Evidenziato ");
    QPushButton* apri = PulsanteApri(this);
    auto* chiudi = new QPushButton("Annulla", this);
    chiudi->setObjectName("ComChiudi");
    chiudi->setAutoDefault(false);
    elimina->setGeometry(DaTwip(360), DaTwip(5520), DaTwip(1200), DaTwip(600));
    apri->setGeometry(DaTwip(1680), DaTwip(5520), DaTwip(1200), DaTwip(600));
    chiudi->setGeometry(DaTwip(3000), DaTwip(5520), DaTwip(1200), DaTwip(600));

    // Connected before Riempi, which also sets the text and the preview itself and so does not
    // depend on the grid announcing a first row.
    connect(griglia_, &GrigliaElenco::RigaCambiata, this, [this] {
        testo_->setText(QString::fromStdString(griglia_->VoceCorrente().Nome));
        MostraSistema();
    });
    connect(griglia_, &GrigliaElenco::Apri, this, &CedolinaConDisApri::ApriCorrente);
    // In this list every key opens the current row, Delete included: a
    // pyramid is deleted by its button only.
    connect(griglia_, &GrigliaElenco::Elimina, this, &CedolinaConDisApri::ApriCorrente);
    connect(apri, &QPushButton::clicked, this, &CedolinaConDisApri::ApriCorrente);
    connect(elimina, &QPushButton::clicked, this, &CedolinaConDisApri::EliminaCorrente);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);

    Riempi();
    PrendiPosizione(this, p_.Impostazioni, SlotPiramidi);
}

// voci_ is replaced before the grid is filled, because a row change reads it by row number. The
// third column takes the counts text, reusing the cell if the grid has made one; otherwise a new
// item is handed to the grid, which owns it.
void CedolinaConDisApri::Riempi() {
    voci_ = ElencaSistemiPiramide(p_.Cartella);
    std::vector<VoceElenco> righe;
    for (const SistemaPiramide& s : voci_) righe.push_back({"Schema Piramidi", s.Nome, 0});
    griglia_->Riempi(righe);
    for (size_t r = 0; r < voci_.size(); ++r) {
        if (QTableWidgetItem* cella = griglia_->item(static_cast<int>(r), 2))
            cella->setText(QString::fromStdString(voci_[r].Conteggi));
        else
            griglia_->setItem(static_cast<int>(r), 2, new QTableWidgetItem(QString::fromStdString(voci_[r].Conteggi)));
    }
    testo_->setText(QString::fromStdString(griglia_->VoceCorrente().Nome));
    MostraSistema();
}

// Does nothing without a current row or with a blank entry, such as the one left when the last
// system is deleted.
void CedolinaConDisApri::MostraSistema() {
    const int r = griglia_->currentRow();
    if (r < 0 || r >= static_cast<int>(voci_.size()) || voci_[r].Nome.empty()) return;
    // The preview shows a whole file only: a damaged one leaves the board as it was.
    Piramide letta;
    try {
        LeggiPiramide(voci_[r].File, letta);
    } catch (const ErroreLettura&) {
        return;
    }
    for (int k = 1; k <= CellePiramide; ++k) {
        const CasellaPiramide& c = letta.Celle[k];
        ColoraTesto(celle_[k], c.Stato == CasellaFuori   ? ColoreValore(255, 255, 255)
                               : c.Stato == CasellaForma ? letta.ColoreNumeri
                                                         : ColoreNumeroFisso);
        celle_[k]->setText(QString::fromStdString(c.Testo));
    }
    for (int riga = 1; riga <= RighePiramide; ++riga) {
        // First cell of the row, with nine cells to a row: row 3 starts at 19 and ends at 27.
        const int f = 9 * (riga - 1) + 1;
        const double sinistra = letta.Celle[f].Sinistra;
        // The left edge stored for the first cell decides for the whole row: 180, or less than 4,
        // moves it 150 twips left, so place 1 goes from 360 to 210. Positions are computed from
        // the table each time, so shifts do not add up from one preview to the next.
        const int spostamento = sinistra == 180 || sinistra < 4 ? -150 : 0;
        for (int k = f; k < f + 9; ++k)
            celle_[k]->move(DaTwip(SinistraCasa(k) + spostamento), DaTwip(240 + 480 * (riga - 1)));
    }
    setWindowTitle(QString::fromStdString("Apri Sistema   = " + voci_[r].Nome + ".psc"));
}

// The name is stored before accept, which ends the exec loop in Scegli.
void CedolinaConDisApri::ApriCorrente() {
    scelto_ = griglia_->VoceCorrente().Nome;
    accept();
}

// Removes the file first, and the entry and its row after that has succeeded, so a refusal or a
// failure leaves the list unchanged.
void CedolinaConDisApri::EliminaCorrente() {
    const int r = griglia_->currentRow();
    if (r < 0 || r >= static_cast<int>(voci_.size())) return;
    const SistemaPiramide voce = voci_[r];
    if (voce.Nome.empty()) return;
    Casella domanda;
    domanda.Icona = IconaCasella::Esclamazione;
    domanda.Pulsanti = PulsantiCasella::SiNo;
    domanda.Titolo = "Eliminare il sistema  = " + voce.Nome;
    domanda.Testo = "Eliminare questo sistema = " + voce.Nome;
    domanda.FuocoSulRifiuto = true;
    if (d_.MostraCasella(domanda) != RispostaSi) return;
    SuonaCestino(this);
    std::error_code ec;
    // With an error code the call reports failure without throwing. A file that had already gone
    // gives no error and is no longer found, so its row is removed as well.
    std::filesystem::remove(voce.File, ec);
    if (ec || std::filesystem::exists(voce.File)) {
        // The file is still there: its row stays and the user is told why.
        AvvisoErrore(d_,
                     "Errore:", "Il sistema " + voce.Nome + " non è stato eliminato:", "il file è protetto o in uso.");
        return;
    }
    // voci_ changes before the grid does, because a row change caused by the removal looks up the
    // new numbering: after deleting row 2, the former entry 3 is at index 2. A sole entry is
    // blanked, not erased, so index 0 stays valid and the blank name stops preview and deletion.
    if (voci_.size() > 1)
        voci_.erase(voci_.begin() + r);
    else
        voci_[0] = {};
    griglia_->TogliRigaCorrente();
    testo_->setText(QString::fromStdString(griglia_->VoceCorrente().Nome));
    MostraSistema();
}

// accept and reject both end here, so the position is saved on either path. Clearing the name on
// anything but acceptance keeps a cancelled dialog from passing on a choice.
void CedolinaConDisApri::done(int risultato) {
    SalvaPosizione(this, p_.Impostazioni, SlotPiramidi);
    if (risultato != QDialog::Accepted) scelto_.clear();
    QDialog::done(risultato);
}

// The dialog lives on the stack and exec blocks until it ends, so the name is read while the
// window still exists.
std::string CedolinaConDisApri::Scegli(Programma& p, Domande& d, QWidget* parent) {
    CedolinaConDisApri finestra(p, d, parent);
    finestra.exec();
    return finestra.NomeSelezionato();
}
