#include "gui/app/Aspetto.h"
#include "gui/program/Quintastella.h"
#include "gui/app/Geometria.h"
#include "gui/app/Aiuto.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "core/program/Attivazioni.h"
#include "core/program/AvvioUscita.h"
#include "core/program/CedolinaGiocata.h"
#include "core/program/ProcedureStatoProgramma.h"
#include "core/program/ProcedureSistema.h"
#include "core/system/EventiSistema.h"
#include "core/system/EuroNumeri.h"
#include "core/program/Azzeramenti.h"
#include "core/app/Produttore.h"
#include "core/app/TestoFile.h"
#include "core/system/Pronostico.h"
#include "core/archive/FileArchivio.h"
#include "core/archive/SelezioneArchivio.h"
#include "gui/program/CollegaFinestre.h"
#include "gui/crossword/Cruciverba.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/app/CollegamentoAgg.h"
#include "gui/app/Dialoghi.h"
#include "gui/app/Disegni.h"
#include "gui/app/DomandeQt.h"
#include "gui/app/Forum.h"
#include "gui/program/Sfondo.h"
#include "gui/app/Suoni.h"
#include "gui/app/PulsantiBarra.h"
#include "gui/app/VociMenu.h"
#include "gui/printing/ImpostaStampante.h"

namespace {

// The commands that need developed columns, switched together.
const char* const ComandiColonne[] = {
    "ElabCondiz_1", "CondProgramma_35", "MenuStampa_2", "MenuStampa_3", "MenuFile_8", "ElabCondiz_1",
    "MenuColSistema", "ColonneVideo", "Torta", "ConfrontoStema", "Probabilita", "DistVincite",
    "Spoglio", "StampaSchedine", "StampaTabulato",
    "CondProgramma_38",  // "Nati Stanchi" of "&Condizioni", as its twin ElabCondiz_1
};

// Commands that stay available while a development runs: they neither
// start a run nor touch the system.
bool PermessoDuranteSviluppo(const QString& nome) { return nome.startsWith("MenHelp_"); }

// Hourglass pointer for the length of a scope.
struct Clessidra {
    explicit Clessidra(bool attiva) : attiva_(attiva) {
        if (attiva_) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Clessidra() {
        if (attiva_) QApplication::restoreOverrideCursor();
    }
    bool attiva_;
};

}  // namespace

Quintastella::Quintastella(Programma& programma, Domande& domande, QWidget* parent)
    : QMainWindow(parent), p_(programma), domande_(domande), area_(new QMdiArea(this)) {
    Costruisci();
}

Quintastella::Quintastella(Programma& programma, QWidget* parent)
    : QMainWindow(parent),
      p_(programma),
      domandeProprie_(std::make_unique<DomandeQt>(this)),
      domande_(*domandeProprie_),
      area_(new QMdiArea(this)) {
    Costruisci();
}

Quintastella::~Quintastella() { p_.Rimuovi(this); }

void Quintastella::Costruisci() {
    setObjectName("Quintastella");
    TieniSulloSchermo(this);
    suoni_ = new SuoniProgramma(this);
    sfondo_ = std::make_unique<APartenza>(*this);
    setWindowIcon(QIcon(ImmagineProgramma(64)));
    area_->setObjectName("AreaMdi");
    // A child window that closes gives the activation back to the one active
    // before it, not to the first one opened.
    area_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(area_);
    CostruisciMenu();
    CostruisciBarra();
    CostruisciStato();
    CostruisciPopupAttivazione();
    ComandiColonneSecondoLeColonne();
    // F1 and the help pictures of every window open the one help window.
    new Aiuto(domande_, this);
    ImpostaSequenze();
    p_.Registra(this);
    CollegaComandi(*this);
    AggiornaComandi();
    MisuraIniziale(this, QSize(1024, 720));
    CapitoloNome();
}

// ---------------------------------------------------------------- building

void Quintastella::CostruisciMenu() {
    for (const MenuPrincipale& mp : MenuPrincipali()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(mp.Testo));
        const QString nomeMenu = QString::fromLatin1(mp.Nome);
        menu->setObjectName(nomeMenu);
        menu->menuAction()->setObjectName(nomeMenu);
        menu_[nomeMenu] = menu;
        azioni_[nomeMenu] = menu->menuAction();
        statoLogico_[nomeMenu] = !mp.Disabilitato;
        for (const VoceMenu& v : mp.Voci) {
            const QString nome = QString("%1_%2").arg(QString::fromLatin1(v.Vettore)).arg(v.Indice);
            QAction* a = QString::fromUtf8(v.Testo) == "-" ? menu->addSeparator()
                                                            : menu->addAction(QString::fromUtf8(v.Testo));
            a->setObjectName(nome);
            a->setVisible(!(v.Stato & VoceNascosta));
            if (*v.Tasto) a->setShortcut(QKeySequence(QString::fromLatin1(v.Tasto)));
            azioni_[nome] = a;
            if (a->isSeparator()) continue;
            statoLogico_[nome] = !(v.Stato & VoceDisabilitata);
            if (nomeMenu == "CondProgramm") {
                // The tick shows a condition in force; only the condition
                // state display sets it (SpuntaVoce), a click never does.
                connect(a, &QAction::triggered, this, [this, a, nome] {
                    if (a->isCheckable()) a->setChecked(true);
                    Esegui(nome);
                });
            } else {
                connect(a, &QAction::triggered, this, [this, nome] { Esegui(nome); });
            }
        }
    }
}

void Quintastella::CostruisciBarra() {
    barra_ = addToolBar("Bar");
    barra_->setObjectName("Bar");
    barra_->setIconSize(QSize(24, 24));
    barra_->setCursor(Qt::ArrowCursor);
    for (const ::PulsanteBarra& b : PulsantiBarra()) {
        if (!b.Chiave) {
            barra_->addSeparator();
            continue;
        }
        const QString chiave = QString::fromLatin1(b.Chiave);
        const QString suggerimento = QString::fromLatin1(b.Suggerimento);
        QAction* a = barra_->addAction(IconaDellaBarra(b.Chiave), suggerimento.trimmed());
        a->setObjectName(chiave);
        a->setToolTip(suggerimento);
        azioni_[chiave] = a;
        statoLogico_[chiave] = true;
        if (b.Gemello) gemelli_[chiave] = QString::fromLatin1(b.Gemello);
        connect(a, &QAction::triggered, this, [this, chiave] { Esegui(chiave); });
    }
    // The user's rearrangement is kept where the program always kept it,
    // and never read back: each start shows the toolbar as designed.
    connect(barra_, &QToolBar::topLevelChanged, this, [this] { SalvaDisposizioneBarra(); });
    connect(barra_, &QToolBar::orientationChanged, this, [this] { SalvaDisposizioneBarra(); });
    // Shown only with a development's conditions (AbilitaCondizioniSulSistema).
    statoLogico_["Statistiches"] = false;
}

void Quintastella::SalvaDisposizioneBarra() {
    QSettings impostazioni("Barquv", "Marbquv");
    impostazioni.setValue("BarraStrumenti", saveState());
}

void Quintastella::CostruisciStato() {
    QStatusBar* stato = statusBar();
    stato->setObjectName("StatusBar1");
    stato->setSizeGripEnabled(true);
    for (int i = 1; i <= 4; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QString("StatusBar1_%1").arg(i));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setMinimumWidth(40);
        stato->addWidget(l, 1);
        pannelli_[i] = l;
    }
    ScriviPannello(1, "Previsione Colonne =");
}

void Quintastella::ImpostaSequenze() {
    auto conComando = [this](const QString& nome) { return [this, nome] { return HaComando(nome); }; };

    sequenze_["MenuFile_1"] = [this] { NuovoSistema(false); };
    sequenze_["Nuovo"] = [this] { NuovoSistema(true); };
    for (const char* n : {"MenuFile_2", "MenuFile_3"}) {
        sequenze_[n] = [this, n] { ApriSistema(n); };
        requisiti_[n] = conComando(n);
    }
    // A system never saved has only its default name: "Salva" asks for one.
    sequenze_["MenuFile_4"] = [this] {
        if (SistemaSulDisco() || !Servizi.GestioneSalva) Servizi.SalvaSistema();
        else SalvaColNome();
    };
    requisiti_["MenuFile_4"] = [this] { return static_cast<bool>(Servizi.SalvaSistema); };
    sequenze_["MenuFile_5"] = [this] { SalvaColNome(); };
    requisiti_["MenuFile_5"] = [this] { return Servizi.SalvaSistema && Servizi.GestioneSalva; };
    sequenze_["MenuFile_11"] = [this] { close(); };

    for (const MenuPrincipale& mp : MenuPrincipali()) {
        if (QString(mp.Nome) != "CondProgramm") continue;
        for (const VoceMenu& v : mp.Voci) {
            const QString nome = QString("CondProgramma_%1").arg(v.Indice);
            sequenze_[nome] = [this, nome] {
                p_.StopRicalcolo = 0;
                ComandoRegistrato(nome);
            };
            requisiti_[nome] = conComando(nome);
        }
    }

    sequenze_["Condizioni_3"] = [this] { SviluppaColonne(); };
    requisiti_["Condizioni_3"] = [this] { return static_cast<bool>(Servizi.AvviaSviluppo); };
    sequenze_["SoloCalcolo"] = [this] { SviluppoBarra(true); };
    requisiti_["SoloCalcolo"] = requisiti_["Condizioni_3"];
    sequenze_["SviluppaLeColonne"] = [this] { SviluppoBarra(false); };
    requisiti_["SviluppaLeColonne"] = requisiti_["Condizioni_3"];

    sequenze_["MenuColVincenti_4"] = [this] { InserisciSfondo(); };
    sequenze_["MenuColVincenti_5"] = [this] { TogliSfondo(); };
    for (const char* n : {"MenuStampa_2", "StampaSchedine"}) {
        sequenze_[n] = [this] { StampaSchedine(); };
        requisiti_[n] = conComando("MenuStampa_2");
    }
    sequenze_["MenuStampa_4"] = [this] { ImpostaStampante(p_, domande_, this); };
    sequenze_["MenHelp_1"] = [this] { findChild<Aiuto*>(QString(), Qt::FindDirectChildrenOnly)->ApriInizio(); };
    sequenze_["MenHelp_3"] = [this] {
        CollegamentoAgg finestra(p_, domande_, this);
        finestra.exec();
    };
    sequenze_["MenHelp_4"] = [this] { ApriDocumento(this, QString::fromStdString(LeggiIndirizzi(p_.Cartella).Sito)); };
    requisiti_["MenHelp_4"] = [this] { return !LeggiIndirizzi(p_.Cartella).Sito.empty(); };
    sequenze_["MenHelp_6"] = [this] {
        Forum informazioni(p_, this);
        informazioni.exec();
    };

    sequenze_["Cruciverba"] = [this] {
        ComandoRegistrato(HaComando("Cruciverba") ? "Cruciverba" : "Condizioni_5");
        AbilitaComandiColonne();
    };
    requisiti_["Cruciverba"] = [this] { return HaComando("Cruciverba") || HaComando("Condizioni_5"); };
}

void Quintastella::CostruisciPopupAttivazione() {
    for (const PopupAttivazione& popup : PopupAttivazioni()) {
        auto* menu = new QMenu(QString::fromUtf8(popup.Testo), this);
        const QString nomeMenu = QString::fromLatin1(popup.Nome);
        menu->setObjectName(nomeMenu);
        // The activation pop-ups are the conditions overview's: F1 on one opens its page.
        ImpostaArgomentoAiuto(menu, ArgomentoAiutoCondizioniInGioco);
        menu_[nomeMenu] = menu;
        for (const VoceAttivazione& voce : popup.Voci) {
            QAction* a = menu->addAction(QString::fromUtf8(voce.Testo));
            a->setObjectName(QString("%1_%2").arg(QString::fromLatin1(popup.Vettore)).arg(voce.Indice));
            vociAttivazione_[a->objectName()] = a;
            const PopupAttivazione* pp = &popup;
            const VoceAttivazione* v = &voce;
            if (voce.Tipo == TipoVoceAttivazione::Singola) {
                a->setCheckable(true);
                connect(a, &QAction::triggered, this, [this, pp, v, a](bool spuntataDopo) {
                    const bool spuntata = !spuntataDopo;  // the tick before the click
                    a->setChecked(spuntata);
                    const auto slot = SlotVoce(*pp, *v, p_.ParametroComune);
                    if (!slot) return;
                    if (const auto nuova = CommutaVoce(p_.Condizioni, *pp, *slot, spuntata, p_.AttivazioniCambiate))
                        a->setChecked(*nuova);
                });
            } else {
                const uint8_t valore = voce.Tipo == TipoVoceAttivazione::TuttoAttivato ? 1 : 0;
                connect(a, &QAction::triggered, this, [this, pp, valore] {
                    ImpostaFamiglia(p_.Condizioni, *pp, p_.ParametroComune, valore, p_.AttivazioniCambiate);
                });
            }
        }
    }
}

void Quintastella::PreparaPopupAttivazione(const QString& nome) {
    const PopupAttivazione* popup = CercaPopupAttivazione(nome.toStdString());
    QMenu* menu = Menu(nome);
    if (!popup || !menu) return;
    const QList<QAction*> azioni = menu->actions();
    for (size_t i = 0; i < popup->Voci.size() && i < static_cast<size_t>(azioni.size()); ++i) {
        const VoceAttivazione& voce = popup->Voci[i];
        if (voce.Tipo != TipoVoceAttivazione::Singola) continue;
        const auto slot = SlotVoce(*popup, voce, p_.ParametroComune);
        azioni[i]->setEnabled(slot && HaValori(p_.Condizioni, *popup, *slot));
        azioni[i]->setChecked(slot && CellaAttivazione(p_.Condizioni, *popup, *slot) == 1);
    }
}

void Quintastella::MostraPopupAttivazione(const QString& nome, int base, const QPoint& dove) {
    QMenu* menu = Menu(nome);
    if (!menu) return;
    PassaParametro(p_, base);
    AttivazioniInvariate(p_);
    PreparaPopupAttivazione(nome);
    menu->exec(dove);
}

// ---------------------------------------------------------------- commands

QAction* Quintastella::Azione(const QString& nome) const {
    if (QAction* a = azioni_.value(nome, nullptr)) return a;
    return vociAttivazione_.value(nome, nullptr);
}
QMenu* Quintastella::Menu(const QString& nome) const { return menu_.value(nome, nullptr); }

QAction* Quintastella::PulsanteBarra(int indice) const {
    const auto pulsanti = PulsantiBarra();
    if (indice < 1 || indice > static_cast<int>(pulsanti.size())) return nullptr;
    const char* chiave = pulsanti[indice - 1].Chiave;
    if (!chiave) return barra_->actions().value(indice - 1);
    return Azione(QString::fromLatin1(chiave));
}

void Quintastella::RegistraComando(const QString& nome, std::function<void()> comando) {
    comandi_[nome] = std::move(comando);
    ApplicaStato(nome);
    for (auto it = gemelli_.cbegin(); it != gemelli_.cend(); ++it)
        if (it.value() == nome) ApplicaStato(it.key());
}

bool Quintastella::HaComando(const QString& nome) const { return comandi_.contains(nome); }

bool Quintastella::Disponibile(const QString& nome) const {
    if (sequenze_.contains(nome)) {
        const auto r = requisiti_.find(nome);
        return r == requisiti_.end() || r.value()();
    }
    if (comandi_.contains(nome)) return true;
    const auto g = gemelli_.find(nome);
    return g != gemelli_.end() && Disponibile(g.value());
}

void Quintastella::AbilitaVoce(const QString& nome, bool abilitata) {
    statoLogico_[nome] = abilitata;
    ApplicaStato(nome);
    if (QMenu* m = Menu(nome))
        for (QAction* a : m->actions())
            if (!a->isSeparator()) ApplicaStato(a->objectName());
}

void Quintastella::SpuntaVoce(const QString& nome, bool spuntata) {
    QAction* a = Azione(nome);
    if (!a || a->isSeparator()) return;
    // Only a ticked item is checkable: the others show no empty box.
    a->setCheckable(spuntata);
    a->setChecked(spuntata);
}

bool Quintastella::VoceAbilitata(const QString& nome) const { return statoLogico_.value(nome, true); }

bool Quintastella::StatoEffettivo(const QString& nome) const {
    if (menu_.contains(nome)) return VoceAbilitata(nome);
    const QAction* a = Azione(nome);
    bool abilitata = VoceAbilitata(nome) && Disponibile(nome);
    // An item of a disabled menu answers neither clicks nor its shortcut.
    for (QMenu* m : menu_)
        if (m->actions().contains(a) && !VoceAbilitata(m->objectName())) abilitata = false;
    return abilitata;
}

void Quintastella::ApplicaStato(const QString& nome) {
    QAction* a = Azione(nome);
    if (!a || a->isSeparator()) return;
    a->setEnabled(StatoEffettivo(nome));
}

void Quintastella::AggiornaComandi() {
    for (auto it = azioni_.cbegin(); it != azioni_.cend(); ++it) ApplicaStato(it.key());
}

void Quintastella::Esegui(const QString& nome) {
    // While the columns of a system are written the store is being read:
    // nothing may change or free it.  The exit is asked, and waits.
    if (p_.Sistema.CaricamentoInCorso && !p_.SviluppoInCorso && (nome == "MenuFile_11" || nome == "Chiudi")) {
        close();
        return;
    }
    if ((p_.SviluppoInCorso || p_.Sistema.CaricamentoInCorso) && !PermessoDuranteSviluppo(nome)) return;
    // A hidden item is disabled for Qt, yet the windows that call it (the
    // set-up's "I.S." opens the calibration editor) still run it: its own state decides.
    if (QAction* a = Azione(nome); a && !(a->isVisible() ? a->isEnabled() : StatoEffettivo(nome))) return;
    if (const auto s = sequenze_.find(nome); s != sequenze_.end()) {
        s.value()();
        return;
    }
    ComandoRegistrato(nome);
}

void Quintastella::ComandoRegistrato(const QString& nome) {
    if (const auto c = comandi_.find(nome); c != comandi_.end()) {
        const auto comando = c.value();  // a copy: the command may register others
        comando();
        return;
    }
    if (const auto g = gemelli_.find(nome); g != gemelli_.end()) Esegui(g.value());
}

void Quintastella::DisabilitaComandiColonne() {
    for (const char* n : ComandiColonne) AbilitaVoce(n, false);
}

void Quintastella::AbilitaComandiColonne() {
    if (p_.Sistema.NumColonneInMemoria < 1) return;
    for (const char* n : ComandiColonne) AbilitaVoce(n, true);
}

void Quintastella::ComandiColonneSecondoLeColonne() {
    if (p_.Sistema.NumColonneInMemoria < 1) DisabilitaComandiColonne();
    else AbilitaComandiColonne();
}

void Quintastella::AbilitaMenu(bool abilitati) { menuBar()->setEnabled(abilitati); }

void Quintastella::AbilitaBarra(bool abilitata) { barra_->setEnabled(abilitata); }

void Quintastella::AbilitaCondizioniSulSistema(bool abilitata) {
    AbilitaVoce("Condizioni_4", abilitata);
    AbilitaVoce("Statistiches", abilitata);
}

// ---------------------------------------------------------------- status bar

void Quintastella::ScriviPannello(int pannello, const QString& testo) {
    if (pannello >= 1 && pannello <= 4) pannelli_[pannello]->setText(testo);
}

QString Quintastella::TestoPannello(int pannello) const {
    return pannello >= 1 && pannello <= 4 ? pannelli_[pannello]->text() : QString();
}

void Quintastella::SviluppoAzzerato() {
    ScriviPannello(4, "Colonne finali = 0");
    DisabilitaComandiColonne();
}

void Quintastella::SistemaAzzerato() { ScriviPannello(1, "Previsione Colonne = 0"); }

// ---------------------------------------------------------------- windows

void Quintastella::MostraFiglia(QWidget* finestra) {
    QMdiSubWindow* sotto = nullptr;
    for (QMdiSubWindow* s : area_->subWindowList())
        if (s->widget() == finestra) sotto = s;
    if (!sotto) {
        sotto = area_->addSubWindow(finestra);
        PosaNellArea(sotto);
        // A child closes with its frame (ChiudiFinestra): the frame goes too.
        sotto->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (sotto->isMinimized() || sotto->isMaximized()) sotto->showNormal();
    sotto->show();
    area_->setActiveSubWindow(sotto);
    sotto->raise();
}

void Quintastella::CapitoloNome() {
    setWindowTitle(QString::fromStdString(CapitoloPrincipale(p_)));
    if (QWidget* pronostico = area_->findChild<QWidget*>("Pronostico"))
        pronostico->setWindowTitle(QString::fromStdString(CapitoloPronostico(p_)));
}

void Quintastella::ImpostaSfondo(const QImage& immagine) {
    area_->setBackground(immagine.isNull() ? QBrush(palette().color(QPalette::Dark)) : QBrush(immagine));
    // Only a background set can be taken away.
    AbilitaVoce("MenuColVincenti_5", !immagine.isNull());
}

void Quintastella::InserisciSfondo() {
    ScegliSfondo(p_, this);
    sfondo_->TileMDI();
}

void Quintastella::TogliSfondo() {
    try {
        ScrittoreTesto().Testo("").Salva(p_.Percorso("nebu/foto.txt"));
    } catch (const ErroreScrittura&) {
        // The picture goes all the same; only the next "Inserisci sfondo" may find the old name.
    }
    sfondo_->TileMDI();
    ImpostaSfondo(QImage());
}

// The slip printing: as many copies as shares, with the coupon data of the
// system written for the coupon window first.
void Quintastella::StampaSchedine() {
    // Refused before the coupon data are written: nothing of a play that cannot be played.
    if (!EuroNumeriPerGiocare(p_, domande_)) return;
    const int16_t copie = p_.CopieStampa;
    ImpostaCopieStampa(p_, static_cast<int16_t>(p_.Sistema.NumeroQuote));
    const QDateTime adesso = QDateTime::currentDateTime();
    const std::string errore = ScriviCedolinaGiocata(p_, adesso.date().toString("dd/MM/yyyy").toStdString(),
                                                     adesso.time().toString("HH:mm:ss").toStdString());
    if (!errore.empty()) AvvisoErrore(domande_, "Errore:", "Dati della cedolina non scritti:", errore);
    p_.Stampa.CedolinaInAttesa();
    ComandoRegistrato("MenuStampa_2");
    ImpostaCopieStampa(p_, copie);
}

// ---------------------------------------------------------------- start-up and exit

bool Quintastella::Avvia(const std::function<bool(int32_t)>& prova) {
    ImpostaAspettoProgramma();
    setEnabled(false);
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    if (!AvviaProgramma(p_, prova)) {
        AvvisoErrore(domande_, "Poca memoria:", "Memoria insufficiente per aprire", "l'applicazione.");
        return false;
    }
    ApriFinestreIniziali(*this);
    const int32_t modo = p_.Varie.ModoFinestraCondizioni;
    AbilitaCondizioniSulSistema(modo == 1 || modo == 3);
    CapitoloNome();
    setEnabled(true);
    // A folder that cannot be written is told once, before anything fails on it.
    if (p_.CartellaNonScrivibile != 0)
        domande_.Avviso(MessaggioCartellaNonScrivibile(p_.Cartella, p_.CartellaNonScrivibile));
    // A folder leading nowhere first: it explains a master or settings missing.
    for (const Messaggio& m : MessaggiCartelleAllAvvio(p_.CartellaDati)) domande_.Avviso(m);
    for (const Messaggio& m : MessaggiArchivioAllAvvio(p_.AvvioArchivio, p_.Archivio.ConcorsiInGioco))
        domande_.Avviso(m);
    // Damaged lines of the archive were skipped while its statistics were
    // built; the user hears of them once the program is ready, in the file
    // they were copied from (the one to mend).
    if (p_.Archivio.Anomalie.Totale > 0)
        domande_.Avviso(MessaggioAnomalie(AnomalieNellaFonte(p_.Archivio.Anomalie, p_.Cartella)));
    if (Messaggio m; MessaggioImpostazioniErrate(p_.VarieErrate, m)) domande_.Avviso(m);
    if (Messaggio m; MessaggioImpostazioniDanneggiate(p_.ImpostazioniDanneggiate, m, p_.ImpostazioniTroppoGrandi))
        domande_.Avviso(m);
    if (Messaggio m; MessaggioFileNonLetti(p_.FileNonLettiAllAvvio, m)) domande_.Avviso(m);
    return true;
}

bool Quintastella::event(QEvent* evento) {
    if (evento->type() == QEvent::WindowDeactivate) {
        attivaPrima_ = area_->activeSubWindow();
    } else if (evento->type() == QEvent::WindowActivate && attivaPrima_) {
        // After the window system's own pick, which may be another child.
        QTimer::singleShot(0, this, [this, attiva = attivaPrima_] {
            if (attiva && attiva->isVisible() && area_->activeSubWindow() != attiva) area_->setActiveSubWindow(attiva);
        });
    }
    return QMainWindow::event(evento);
}

void Quintastella::closeEvent(QCloseEvent* evento) {
    // Closing is refused while a development runs: it ends on its own first.
    if (p_.SviluppoInCorso) {
        evento->ignore();
        return;
    }
    // While columns are written the exit waits for the end of the writing
    // (the exit's own save included: its sequence goes on by itself).
    if (p_.Sistema.CaricamentoInCorso || inUscita_) {
        if (!inUscita_) uscitaInAttesa_ = true;
        evento->ignore();
        return;
    }
    const QList<QPointer<QWidget>> finestre = FinestreDelProgramma();
    // A window in the middle of its count (a load, an analysis) is asked to
    // stop; it closes once stopped, and the exit goes on by itself then.
    if (const QList<QPointer<QWidget>> occupate = FinestreOccupate(finestre); !occupate.isEmpty()) {
        for (const QPointer<QWidget>& w : occupate)
            if (w) ChiudiFinestra(w);
        AttendiFineCalcoli();
        evento->ignore();
        return;
    }
    // Every window that holds work is asked first, with its own question,
    // then the system (which the viewer's "Sì" may have just changed) and the
    // schema the crossword keeps; nothing closes until all have agreed, and
    // an "Annulla" anywhere leaves every window with its work.
    inUscita_ = true;
    const auto salva = [this] { return Servizi.SalvaSistema && Servizi.SalvaSistema(); };
    bool annullata = !AssensoDiTutte(finestre);
    if (!annullata) annullata = ChiediSalvataggio(p_, domande_, salva) || !SchemaLasciatoAllUscita(finestre);
    if (annullata) RitiraAssensi(finestre);
    inUscita_ = false;
    if (annullata) {
        evento->ignore();
        return;
    }
    if (!ScaricaTuttiIForm(finestre)) {
        RitiraAssensi(finestre);
        evento->ignore();
        return;
    }
    const std::string errore = ChiudiProgramma(p_);
    if (!errore.empty()) AvvisoErrore(domande_, "Errore:", "Impostazioni non salvate:", errore);
    evento->accept();
    emit ProgrammaChiuso();
}

void Quintastella::TrasferimentoTerminato() {
    if (!uscitaInAttesa_) return;
    uscitaInAttesa_ = false;
    // After the command that saved has returned.
    QTimer::singleShot(0, this, [this] { close(); });
}

QList<QPointer<QWidget>> Quintastella::FinestreDelProgramma() const {
    // The windows over this one first (those it owns, a dialog over another
    // too), then its children, the newest first: the forecast window and the
    // conditions overview, opened at the start, come last.
    QList<QPointer<QWidget>> finestre;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this || !w->isVisible()) continue;
        for (QWidget* su = w->parentWidget(); su; su = su->parentWidget())
            if (su == this) {
                finestre.append(w);
                break;
            }
    }
    const QList<QMdiSubWindow*> figlie = area_->subWindowList(QMdiArea::CreationOrder);
    for (auto s = figlie.crbegin(); s != figlie.crend(); ++s)
        if ((*s)->widget()) finestre.append((*s)->widget());
    return finestre;
}

bool Quintastella::SchemaLasciatoAllUscita(const QList<QPointer<QWidget>>& finestre) {
    // An open crossword editor has asked for the schema as its own work.
    for (const QPointer<QWidget>& w : finestre)
        if (qobject_cast<Cruciverba*>(w.data())) return true;
    return SchemaCruciverbaDaLasciare(p_, domande_, this);
}

void Quintastella::AttendiFineCalcoli() {
    if (!attesaCalcoli_) {
        attesaCalcoli_ = new QTimer(this);
        attesaCalcoli_->setInterval(50);
        connect(attesaCalcoli_, &QTimer::timeout, this, [this] {
            // The counts end in their own loops, below the one that asked.
            if (!FinestreOccupate(FinestreDelProgramma()).isEmpty()) return;
            attesaCalcoli_->stop();
            close();
        });
    }
    attesaCalcoli_->start();
}

bool Quintastella::ScaricaTuttiIForm(const QList<QPointer<QWidget>>& finestre) {
    const int32_t stopPrima = p_.StopRicalcolo;
    const int32_t parametroPrima = p_.ParametroComune;
    p_.StopRicalcolo = 100;
    PassaParametro(p_, 0);
    for (const QPointer<QWidget>& w : finestre) {
        if (!w || ChiudiFinestra(w)) continue;
        // A window that keeps itself open without a question of its own (a
        // print, a download under way) keeps the program open: said, and the
        // marks of the exit undone.
        p_.StopRicalcolo = stopPrima;
        PassaParametro(p_, parametroPrima);
        AvvisoSemplice(domande_, "Avviso:", "Il programma resta aperto:",
                       "la finestra " + w->windowTitle().trimmed().toStdString() + " non si chiude.");
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- sequences

bool Quintastella::SalvareIlFile() {
    return ::SalvareIlFile(p_, domande_, [this] { return Servizi.SalvaSistema && Servizi.SalvaSistema(); });
}

bool Quintastella::ConfermaSostituzione() { return ::ConfermaSostituzione(p_, domande_); }

void Quintastella::NuovoSistema(bool clessidra) {
    if (SalvareIlFile()) return;
    {
        Clessidra c(clessidra);
        CeilFileSi(p_);
        AzzeraSistema(p_);
        if (Servizi.AggiornaStatoCondizioni) Servizi.AggiornaStatoCondizioni();
    }
    CapitoloNome();
    if (Servizi.PronosticoNuovoSistema) Servizi.PronosticoNuovoSistema();
    RielaborazioneChiusa(p_.Sistema);
    ComandiColonneSecondoLeColonne();
}

void Quintastella::ApriSistema(const QString& nome) {
    // The current system stays until another is really opened: its overflow
    // file is kept, and "No" followed by no choice leaves it marked modified.
    int risposta = 0;
    const bool eraModificato = p_.Sistema.SistemaModificato;
    if (::SalvareIlFile(p_, domande_, [this] { return Servizi.SalvaSistema && Servizi.SalvaSistema(); }, false,
                        &risposta))
        return;
    SostituzioneSistema sostituzione(p_);
    ComandoRegistrato(nome);
    if (!sostituzione.Avvenuta() && risposta == RispostaNo) SistemaRimastoAperto(p_.Sistema, eraModificato);
}

bool Quintastella::SistemaSulDisco() const {
    std::error_code ec;
    return std::filesystem::exists(TrovaSenzaMaiuscole(p_.Percorso("quv"), p_.Sistema.NomeSistema + ".sse"), ec);
}

void Quintastella::SalvaColNome() {
    const SistemaCorrente& s = p_.Sistema;
    const std::string vecchio = s.NomeSistema;
    const std::string nome = Servizi.GestioneSalva(vecchio);
    if (nome == "archivio") {
        AvvisoSemplice(domande_, "Avviso:", "Non è possibile salvare un sistema col nome ''archivio''",
                       "Cambiare nome a questo sistema.. grazie!!", ModoAvvisoOkManomesso);
        return;
    }
    if (nome.empty()) return;
    if (nome == vecchio && !s.SistemaModificato && SistemaSulDisco()) return;
    // A save that failed (and said so) leaves the captions on the old name.
    if (SalvaSistemaConNome(
            p_.Sistema, nome, [this] { return ConfermaSostituzione(); }, [this] { return Servizi.SalvaSistema(); }))
        CapitoloNome();
}

void Quintastella::SviluppaColonne() {
    if (p_.Varie.ModoFinestraCondizioni > 0) AbilitaCondizioniSulSistema(true);
    if (!PronosticoSviluppabile(p_, domande_)) return;
    SviluppoBloccato();
    // "Condizioni sul sistema" shows the new result; a stopped run has none.
    if (CondizioniSulSistemaDaRicaricare(p_) && Servizi.RicaricaCondizioniSulSistema)
        Servizi.RicaricaCondizioniSulSistema();
}

void Quintastella::SviluppoBarra(bool soloCalcolo) {
    if (soloCalcolo) {
        SoloCalcoloIniziato(p_);
        AbilitaCondizioniSulSistema(false);
    } else if (p_.Varie.ModoFinestraCondizioni > 0) {
        AbilitaCondizioniSulSistema(true);
    }
    // A run refused for want of EuroNumeri (the service says so) has nothing new to show.
    if (p_.Sistema.ContaNumeriInGioco() >= 5 && SviluppoBloccato()) {
        if (CondizioniSulSistemaDaRicaricare(p_) && p_.SoloCalcoloInCorso == 0 && Servizi.RicaricaCondizioniSulSistema)
            Servizi.RicaricaCondizioniSulSistema();
    }
    SoloCalcoloFinito(p_);
}

// The run with the forecast, the conditions overview, the menus and the
// toolbar locked; the forecast is unlocked afterwards unless the user locked
// it.  False when the run service refused the run.
bool Quintastella::SviluppoBloccato() {
    QWidget* pronostico = area_->findChild<QWidget*>("Pronostico");
    QWidget* frame1 = pronostico ? pronostico->findChild<QWidget*>("Frame1") : nullptr;
    QWidget* condizioni = area_->findChild<QWidget*>("CondizioniInGioco");
    if (frame1) frame1->setEnabled(false);
    if (condizioni) condizioni->setEnabled(false);
    const bool avviato = Servizi.AvviaSviluppo();
    if (condizioni) condizioni->setEnabled(true);
    if (frame1 && !(Servizi.PronosticoBloccato && Servizi.PronosticoBloccato())) frame1->setEnabled(true);
    return avviato;
}
