#include "gui/printing/ImpostaStampa.h"
#include "gui/printing/InposCedolina.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <optional>

#include "core/app/Produttore.h"
#include "core/app/TestoFile.h"
#include "core/printing/Cedolina.h"
#include "core/printing/cPrinterPreview.h"
#include "core/program/ProcedureSistema.h"
#include "core/program/ProcedureStampa.h"
#include "core/program/Programma.h"
#include "gui/app/Disegni.h"
#include "gui/app/Figlio.h"
#include "gui/app/Geometria.h"
#include "gui/app/TastiCifre.h"
#include "gui/printing/AnteprimaPagine.h"
#include "gui/printing/PannelloCreazone.h"
#include "gui/printing/ProprietaStampante.h"
#include "gui/printing/StampaTab.h"
#include "gui/printing/Stampanti.h"

namespace {

QString ConSegno(int64_t v) { return (v < 0 ? "" : " ") + QString::number(v); }

constexpr int SlotPosizione = 17;

}  // namespace

std::string NomeTaraturaInUso(const Programma& p) {
    return p.Varie.NomeTaratura.empty() ? std::string("Prova") : p.Varie.NomeTaratura;
}

ImpostaStampa::ImpostaStampa(Programma& p, Domande& domande, QWidget* parent, const SchemaCedolina* schema)
    : QDialog(parent), p_(p), domande_(domande), schema_(schema) {
    setObjectName("ImpostaStampa");
    setWindowTitle("Stampa schedine:");
    setModal(true);
    Costruisci();
    // A slip printer removed leaves the list as soon as it is told, whichever road told it.
    ascolto_ = std::make_unique<AscoltoStampanti>(p_, domande_, [this] {
        RiempiElencoStampanti(*combo1_, QString::fromStdString(p_.Impostazioni.StampanteSchedine));
    });
    const StatoStampa& st = p_.Stampa;
    p_.Stampa.StampaARiposo();
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
    // The store is full: columns beyond it lie in the overflow file, which no slip prints.
    if (p_.Sistema.NumColonneInMemoria >= p_.Sistema.Colonne.MaxColonne()) {
        domande_.Avviso(NuovoMessaggio(ModoAvvisoOk, "Colonne N°= " + ConSegno(p_.Sistema.NumColonneFinali).toStdString(),
                                       {"", "Troppe colonne!",
                                        "Max colonne." + ConSegno(p_.Sistema.NumColonneInMemoria).toStdString(), ""}));
        return;
    }
    LeggiImpostazioniStampa();
    ProponiStampante(p_.Impostazioni, StampanteRicordata::Schedine, ElencoStampanti().constFirst().toStdString());
    ascolto_->Aggiorna();
    if (st.SegnaleFinestre == "Piramide") {
        ScegliModo(0);
        opCedola_[2]->setEnabled(false);
    }
    if (!ContaSchedine(p_, domande_, conto_)) return;
    // A slip printer no longer installed is told once; the list shows the one used.
    VerificaStampanteScelta(p_, domande_, StampanteRicordata::Schedine);
    MostraConteggio();
    aperta_ = true;
}

ImpostaStampa::~ImpostaStampa() = default;

void ImpostaStampa::Costruisci() {
    setFixedSize(470, 372);
    frames_[8] = Figlio(new QGroupBox("Stampa:", this), "Frames_8", {10, 8, 210, 112});
    const char* modi[] = {"Solo Schedine", "Con Cedolina", "Con Disegno"};
    for (int i = 0; i < 3; ++i) {
        opCedola_[i] = Figlio(new QRadioButton(modi[i], frames_[8]), QString("OpCedola_%1").arg(i), {12, 22 + 26 * i, 180, 22});
        connect(opCedola_[i], &QRadioButton::clicked, this, [this, i] { ScegliModo(i); });
    }
    pulsanteGiu_[0] = Figlio(new QPushButton("Anteprima e Stampa Cedolina", this), "PulsanteGiu_0", {230, 14, 230, 28});
    pulsanteGiu_[0]->hide();
    connect(pulsanteGiu_[0], &QPushButton::clicked, this, [this] {
        ApriInposCedolina(p_, domande_, this, false);
        SelezionaStampante(p_, domande_, StampanteRicordata::Schedine);
    });

    frames_[0] = Figlio(new QGroupBox(this), "Frames_0", {10, 126, 210, 96});
    for (int k : {5, 6}) {
        const int y = k == 5 ? 10 : 52;
        Figlio(new QLabel(k == 5 ? "Stampa dal  N°" : "al N°", frames_[0]), QString("LabelLettere_%1").arg(k), {10, y, 110, 18});
        textboxx_[k] = Figlio(new QLineEdit(frames_[0]), QString("Textboxx_%1").arg(k), {130, y - 2, 70, 22});
        textboxx_[k]->setAlignment(Qt::AlignRight);
        // A slip number typed sets its end of the range on Enter or on leaving the box.
        textboxx_[k]->installEventFilter(this);
        connect(textboxx_[k], &QLineEdit::editingFinished, this, [this, k] { FissaEstremo(k); });
        scroll_[k] = Figlio(new QScrollBar(Qt::Horizontal, frames_[0]), QString("HScrollOrizz_%1").arg(k), {10, y + 22, 190, 16});
        scroll_[k]->setRange(1, 1);
        scroll_[k]->setFocusPolicy(Qt::StrongFocus);
        scroll_[k]->installEventFilter(this);
        connect(scroll_[k], &QScrollBar::valueChanged, this, [this, k](int v) { textboxx_[k]->setText(ConSegno(v)); });
    }

    frames_[2] = Figlio(new QGroupBox("Stampante", this), "Frames_2", {230, 126, 230, 96});
    combo1_ = Figlio(new QComboBox(frames_[2]), "Combo1", {10, 24, 210, 26});
    connect(combo1_, &QComboBox::activated, this,
            [this] { ScegliStampantePer(p_, domande_, StampanteRicordata::Schedine, combo1_->currentText()); });
    auto* proprieta = Figlio(new QPushButton("Propietà.", frames_[2]), "ComPropieta", {10, 58, 100, 28});
    connect(proprieta, &QPushButton::clicked, this, [this] {
        const QString nome = QString::fromStdString(p_.Impostazioni.StampanteSchedine).trimmed();
        if (!nome.isEmpty()) ApriProprietaStampante(p_, domande_, this, nome.toStdString());
    });

    frames_[3] = Figlio(new QGroupBox(this), "Frames_3", {230, 50, 230, 70});
    pulsStampa_[0] = Figlio(new QPushButton(frames_[3]), "PulsStampa_0", {10, 14, 90, 46});
    pulsStampa_[0]->setIcon(IconaDellaBarra("StampaSchedine"));
    pulsStampa_[0]->setIconSize(QSize(28, 28));
    pulsStampa_[0]->setToolTip(" Stampa schedine ");
    pulsStampa_[1] = Figlio(new QPushButton("Anteprima..", frames_[3]), "PulsStampa_1", {110, 14, 110, 46});
    pulsStampa_[1]->setToolTip(" Anteprima di stampa ");
    connect(pulsStampa_[0], &QPushButton::clicked, this, [this] { StampaOAnteprima(2); });
    connect(pulsStampa_[1], &QPushButton::clicked, this, [this] { StampaOAnteprima(1); });

    frames_[6] = Figlio(new QGroupBox(this), "Frames_6", {10, 228, 210, 44});
    numProgressivo_ = Figlio(new QCheckBox("Stampa N° Schedina:", frames_[6]), "NumProgressivo", {10, 12, 190, 24});
    connect(numProgressivo_, &QCheckBox::toggled, this, [this](bool on) { opzioni_.StampaNumeroSchedina = on ? 1 : 0; });

    conteggio_ = Figlio(new QLabel(this), "LabConteggio", {230, 232, 230, 36});
    conteggio_->setWordWrap(true);

    // Every slip model is calibrated here: models 1 to 8 too have their
    // position on the sheet, mark size and panel shape in their files.
    pulsanteGiu_[4] = Figlio(new QPushButton("Taratura Stampante", this), "PulsanteGiu_4", {10, 282, 150, 30});
    connect(pulsanteGiu_[4], &QPushButton::clicked, this, [this] { ApriTaratura(); });
    auto* tabulato = Figlio(new QPushButton("Tabulato", this), "ComStampaTab", {170, 282, 90, 30});
    connect(tabulato, &QPushButton::clicked, this, [this] { ApriTabulatoColonne(p_, domande_, this); });
    pulsanteGiu_[1] = Figlio(new QPushButton("Chiudi", this), "PulsanteGiu_1", {370, 282, 90, 30});
    connect(pulsanteGiu_[1], &QPushButton::clicked, this, [this] {
        if (SalvaImpostazioniStampa()) accept();
    });

    // The progress panel of a run, over the lower part of the window.
    frames_[4] = Figlio(new QGroupBox(this), "Frames_4", {10, 228, 450, 134});
    frames_[4]->setAutoFillBackground(true);
    lab_[0] = Figlio(new QLabel("Stampa del sistema,", frames_[4]), "Lab_0", {10, 10, 200, 20});
    lab_[1] = Figlio(new QLabel(frames_[4]), "Lab_1", {10, 32, 430, 20});
    lab_[2] = Figlio(new QLabel("N° Schedine", frames_[4]), "Lab_2", {10, 62, 100, 20});
    textSched_[0] = Figlio(new QLineEdit(frames_[4]), "TextSched_0", {120, 60, 80, 22});
    textSched_[1] = Figlio(new QLineEdit(frames_[4]), "TextSched_1", {210, 60, 80, 22});
    for (QLineEdit* t : textSched_) {
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignRight);
    }
    pulsanteGiu_[3] = Figlio(new QPushButton("Annulla Stampa ", frames_[4]), "PulsanteGiu_3", {10, 94, 160, 30});
    connect(pulsanteGiu_[3], &QPushButton::clicked, this, [this] { p_.Stampa.FermaDopoLaPagina(); });
    frames_[4]->hide();
}

void ImpostaStampa::LeggiImpostazioniStampa() {
    std::string errore = LeggiOpzioniStampa(p_.Cartella, opzioni_);
    const std::string nome = NomeTaraturaInUso(p_);
    const std::string erroreTaratura = LeggiValoriTaratura(p_.Cartella, nome, taratura_, p_.Impostazioni, &taraturaLetta_);
    if (errore.empty()) errore = erroreTaratura;
    if (!errore.empty())
        domande_.Avviso(NuovoErrore("File manomesso o inesistente:", {"", "Impostazioni di stampa danneggiate:", errore,
                                                                      "Restano i valori letti prima."}));
    const std::string& segnale = p_.Stampa.SegnaleFinestre;
    const bool disegno = segnale == "Cedolina" || segnale == "Stampato";
    int modo = std::clamp(opzioni_.ModoStampaSchedine, 0, 2);
    if (!disegno && modo == 2) modo = 1;
    opCedola_[2]->setEnabled(disegno);
    ScegliModo(modo);
    numProgressivo_->setChecked(opzioni_.StampaNumeroSchedina == 1);
}

bool ImpostaStampa::SalvaImpostazioniStampa() {
    try {
        // A calibration never read is never written: a missing file stays
        // missing instead of becoming one of zeros.
        SalvaTaratura(p_.Cartella, NomeTaraturaInUso(p_), {nullptr, &opzioni_, taraturaLetta_ ? &taratura_ : nullptr},
                      p_.Impostazioni);
    } catch (const ErroreScrittura& e) {
        domande_.Avviso(NuovoErrore("Errore:", {"", "Impostazioni di stampa non salvate:", e.what(), ""}));
        return false;
    }
    return true;
}

void ImpostaStampa::MostraConteggio() {
    for (int k : {5, 6}) {
        QSignalBlocker b(scroll_[k]);
        scroll_[k]->setRange(1, std::max(1, conto_.NumeroSchedine));
    }
    scroll_[6]->setValue(conto_.NumeroSchedine);
    scroll_[5]->setValue(1);
    textboxx_[5]->setText(ConSegno(scroll_[5]->value()));
    textboxx_[6]->setText(ConSegno(scroll_[6]->value()));
    conteggio_->setText(QString("Colonne: %1\nSchedine: %2 (%3 %4 a schedina)")
                            .arg(conto_.ColonneDaStampare)
                            .arg(conto_.NumeroSchedine)
                            .arg(conto_.ColonnePerSchedina)
                            .arg(conto_.ColonnePerSchedina == 1 ? "colonna" : "colonne"));
}

void ImpostaStampa::ScegliModo(int modo) {
    opzioni_.ModoStampaSchedine = modo;
    opCedola_[modo]->setChecked(true);
    pulsanteGiu_[0]->setVisible(modo == 2);
}

void ImpostaStampa::FissaEstremo(int k) {
    // A number outside the slips gives way to the bar's value.
    const int n = textboxx_[k]->text().trimmed().toInt();
    if (n >= scroll_[k]->minimum() && n <= scroll_[k]->maximum()) scroll_[k]->setValue(n);
    textboxx_[k]->setText(ConSegno(scroll_[k]->value()));
    // Leaving one end of the range brings the other end along.
    if (scroll_[6]->value() < scroll_[5]->value()) {
        if (k == 5)
            scroll_[6]->setValue(scroll_[5]->value());
        else
            scroll_[5]->setValue(scroll_[6]->value());
    }
}

bool ImpostaStampa::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusOut && (o == scroll_[5] || o == scroll_[6])) FissaEstremo(o == scroll_[5] ? 5 : 6);
    if (e->type() == QEvent::KeyPress && (o == textboxx_[5] || o == textboxx_[6])) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            FissaEstremo(o == textboxx_[5] ? 5 : 6);
            return true;  // Enter sets the range; it starts nothing
        }
        const QString t = k->text();
        // Only digits among the keys that type.
        if (!TastoDiModifica(k) && !t.isEmpty() && !(t.size() == 1 && t[0].isDigit() && t[0].unicode() < 128)) return true;
    }
    return QDialog::eventFilter(o, e);
}

void ImpostaStampa::InCorso(bool inCorso, int azione) {
    for (int i : {0, 2, 3, 6}) frames_[i]->setEnabled(!inCorso);
    pulsanteGiu_[1]->setEnabled(!inCorso);
    pulsanteGiu_[4]->setEnabled(!inCorso);
    if (inCorso) {
        lab_[1]->setText(QString::fromStdString(p_.Sistema.NomeSistema));
        textSched_[0]->setText(ConSegno(scroll_[6]->value()));
        textSched_[1]->clear();
        lab_[0]->setText(azione == 1 ? "Anteprima di stampa" : "Stampa del sistema");
        pulsanteGiu_[3]->setText(azione == 1 ? "Annulla Anteprima" : "Annulla stampa");
        frames_[4]->show();
        frames_[4]->raise();
        if (!clessidra_) QApplication::setOverrideCursor(Qt::WaitCursor);
        clessidra_ = true;
    } else {
        frames_[4]->hide();
        if (clessidra_) QApplication::restoreOverrideCursor();
        clessidra_ = false;
    }
}

bool ImpostaStampa::Registra(cPrinterPreview& r, int azione) {
    ApriDocumentoSchedine(r);
    if (p_.Stampa.StampaAnnullata) return false;  // the printer could not be measured: its message was shown
    LavoroSchedine l;
    l.StampaDalNumero = scroll_[5]->value();
    l.StampaAlNumero = scroll_[6]->value();
    l.ColonnePerSchedina = conto_.ColonnePerSchedina;
    l.Base.StampaNumeroSchedina = opzioni_.StampaNumeroSchedina;
    l.Base.Taratura = taratura_;
    l.Base.ConsumoInchiostro = opzioni_.ConsumoInchiostro;
    bool cedolina = false;
    if (l.StampaDalNumero <= 1) cedolina = DisegnaCedolina(p_, r, opzioni_.ModoStampaSchedine, opzioni_.OrientamentoSchedina, schema_);
    InCorso(true, azione);
    QElapsedTimer orologio;
    orologio.start();
    try {
        EseguiStampaSchedine(p_, r, l, cedolina, [&](int32_t n) {
            // The counter and the stop button every 30 ms: a long run stays responsive.
            if (orologio.elapsed() >= 30) {
                textSched_[1]->setText(ConSegno(l.StampaDalNumero - 1 + n));
                QApplication::processEvents();
                orologio.restart();
            }
            return p_.Stampa.StatoStampa != 0;
        });
    } catch (const ErroreStampa& e) {
        InCorso(false, azione);
        SegnalaErroreStampa(domande_, e.Numero, LeggiIndirizzi(p_.Cartella).Posta);
    } catch (const std::exception&) {
        InCorso(false, azione);
        SegnalaErroreStampa(domande_, 0, LeggiIndirizzi(p_.Cartella).Posta);
    }
    InCorso(false, azione);
    r.EndDoc();
    r.ShowReport();
    return r.Pages() > 0;
}

void ImpostaStampa::StampaOAnteprima(int azione) {
    if (!TaraturaPronta()) return;
    // The range the boxes show, whatever was typed last.
    for (int k : {5, 6}) FissaEstremo(k);
    // A coupon that goes with the slips and would give each share 0,00 is asked for first.
    const bool conCedolina =
        opzioni_.ModoStampaSchedine == 2 || (opzioni_.ModoStampaSchedine == 1 && scroll_[5]->value() <= 1);
    if (const auto quota = QuotaSottoIlCentesimo(p_.Sistema.NumColonneInMemoria, p_.Varie.CostoColonna,
                                                 p_.Varie.CoppieEuroNumeri, p_.Sistema.NumeroQuote);
        conCedolina && quota && domande_.Avviso(*quota) != RispostaSi)
        return;
    AnteprimaPagine finestra(p_, domande_, false, this);
    cPrinterPreview& r = finestra.Preview();
    // A slip printer removed while the window was open is told here, once.
    VerificaStampanteScelta(p_, domande_, StampanteRicordata::Schedine);
    // Slips print on the slip printer, from the preview too (the preview makes
    // the listing printer current when it opens); restored at the end.
    const StampanteTabulatoPrestata prestito(p_.Impostazioni);
    if (azione == 2) {
        const bool conDisegno = opzioni_.ModoStampaSchedine == 2;
        if (conDisegno) ScegliModo(0);
        const QString stampante = SelezionaStampante(p_, domande_, StampanteRicordata::Schedine);
        if (!ConfermaStampaSchedine(domande_, stampante.toStdString())) return;
        // The coupon data count as printed only once every job of the run ended whole.
        if (StampaSchedine(r, conDisegno)) p_.Stampa.CedolinaStampata();
    } else if (Registra(r, azione) && !p_.Stampa.StampaAnnullata) {
        if (opzioni_.ModoStampaSchedine == 2)
            if (QAction* pagina = finestra.Bar()->findChild<QAction*>("StampaPagina")) pagina->setEnabled(false);
        finestra.exec();
    }
}

bool ImpostaStampa::StampaSchedine(cPrinterPreview& r, bool conDisegno) {
    // Coupon and slips both on the PDF printer make one file, the coupon first.
    std::optional<PdfUnico> unico;
    if (conDisegno) {
        unico.emplace();
        // The decorated coupon first, straight on the coupon printer; a coupon
        // not printed (its failure told, or its file not chosen) ends the run.
        p_.Stampa.AzzeraAnnullamento();
        const bool cedolina = ApriInposCedolina(p_, domande_, this, true);
        SelezionaStampante(p_, domande_, StampanteRicordata::Schedine);
        if (!cedolina) return false;
    }
    // Every recorded slip in one print job: a stopped run prints what it drew.
    if (!Registra(r, 2) || !r.PrintReport()) return false;  // the one PDF goes too: no coupon alone
    if (!unico) return true;
    try {
        return unico->Fine();
    } catch (const ErroreLavoro& e) {
        SegnalaLavoro(domande_, e);
        p_.Stampa.AnnullaStampa();
        return false;
    }
}

bool ImpostaStampa::TaraturaPronta() {
    // Without its calibration a model prints slips with no mark: nothing is
    // printed, and the calibration is offered instead.
    const std::string nome = NomeTaraturaInUso(p_);
    const std::vector<std::string> mancanti = FileTaraturaMancanti(p_.Cartella, nome);
    if (mancanti.empty()) return true;
    if (ProponiTaratura(domande_, nome, mancanti)) ApriTaratura();
    return false;
}

void ImpostaStampa::ApriTaratura() {
    if (!SalvaImpostazioniStampa()) return;
    {
        PannelloCreazone editor(p_, domande_, this);
        editor.exec();
    }
    LeggiImpostazioniStampa();
    if (ContaSchedine(p_, domande_, conto_)) MostraConteggio();
}

void ImpostaStampa::done(int r) {
    // No way out while slips are being recorded.
    if (!p_.Stampa.StampaInCorso.empty()) return;
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    p_.Stampa.StampaARiposo();
    QDialog::done(r);
}

void ImpostaStampa::closeEvent(QCloseEvent* e) {
    if (!p_.Stampa.StampaInCorso.empty()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void ApriImpostaStampa(Programma& p, Domande& domande, QWidget* parent, const SchemaCedolina* schema) {
    ImpostaStampa finestra(p, domande, parent, schema);
    if (finestra.Aperta()) finestra.exec();
}

void ApriStampaGiocata(Programma& p, Domande& domande, QWidget* parent, const SchemaCedolina* schema) {
    if (!EuroNumeriPerGiocare(p, domande)) return;
    ApriImpostaStampa(p, domande, parent, schema);
}
