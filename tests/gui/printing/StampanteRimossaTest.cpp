// A printer chosen by name and then removed from the system: whichever road
// prints, the removal is told once, naming the printer the job went to
// instead, the job goes out whole there, and a printer list of the window
// that printed shows that printer and no longer the removed one.
#include <gtest/gtest.h>

#include <cups/cups.h>
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

#include "core/printing/TestoStampa.h"
#include "gui/app/Avviso.h"
#include "gui/printing/AnteprimaPagine.h"
#include "gui/printing/F_Anteprima.h"
#include "gui/printing/ImpostaStampa.h"
#include "gui/printing/StampaTab.h"
#include "support/AnteprimaProva.h"
#include "support/BancoRicevitoria.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"
#include "support/StampantiProva.h"

namespace {

// The ticket office with two test printers: "Ufficio", the system's default,
// and "Sala", the one chosen for every use and made current.
struct Banco : BancoRicevitoria {
    UsaStampantiProva stampanti;
    Banco() {
        stampanti.Aggiungi("Ufficio", 3.4, c / "ufficio.pdf");
        stampanti.Aggiungi("Sala", 6.35, c / "sala.pdf");
        ImpostazioniShell& imp = p.Impostazioni;
        imp.StampanteTabulato = imp.StampanteSchedine = imp.StampanteCedolina = "Sala";
        EXPECT_TRUE(ScegliStampante(p, "Sala"));
    }
    void RimuoviSala() { stampanti.Sistema->Rimuovi("Sala"); }
};

// A window's printer list as it stood after the print: its entries and the one shown.
struct Elenco {
    QStringList Voci;
    QString Mostrata;
    bool Visto = false;
};
Elenco Leggi(QWidget* finestra, const char* nome) {
    auto* c = finestra->findChild<QComboBox*>(nome);
    EXPECT_NE(c, nullptr) << nome;
    Elenco e;
    if (!c) return e;
    for (int i = 0; i < c->count(); ++i) e.Voci << c->itemText(i);
    e.Mostrata = c->currentText();
    e.Visto = true;
    return e;
}

void Premi(QWidget* w, const char* chiave) {
    QAction* a = w->findChild<QAction*>(chiave);
    ASSERT_NE(a, nullptr) << chiave;
    a->trigger();
}

// A report of one page on the current printer: previewed (printing the page
// shown from the preview), or straight on the printer.
Elenco Report(Banco& t, bool anteprima, bool rimossaConAnteprimaAperta) {
    Elenco e;
    MotoreReport report(t.p, t.d, &t.f);
    DideVazer& m = report.Motore();
    m.Anteprima(anteprima);
    // Straight on the printer the job opens with the first line drawn.
    if (!anteprima) t.RimuoviSala();
    m.PrintLeft(20, 20, "Riga");
    report.Ospite().Preparata = [&](F_Anteprima& a) {
        if (rimossaConAnteprimaAperta) t.RimuoviSala();
        Premi(&a, "PaginaCorrente");
        e = Leggi(&a, "CmbPrinter");
        QTimer::singleShot(0, &a, &QDialog::reject);  // once it is shown
    };
    if (anteprima && !rimossaConAnteprimaAperta) t.RimuoviSala();
    m.EndDoc();
    return e;
}

struct Strada {
    const char* Nome;
    std::function<Elenco(Banco&)> Stampa;  // prints once; the list of its window, if it has one
};

const Strada Strade[] = {
    {"anteprima del report, stampante rimossa a finestra aperta", [](Banco& t) { return Report(t, true, true); }},
    {"anteprima del report, stampante rimossa prima", [](Banco& t) { return Report(t, true, false); }},
    {"report stampato senza anteprima", [](Banco& t) { return Report(t, false, false); }},
    {"anteprima delle pagine, Stampa Tutto",
     [](Banco& t) {
         AnteprimaPagine finestra(t.p, t.d, false, &t.f);
         cPrinterPreview& r = finestra.Preview();
         r.StartDoc();
         r.DrawRect(false, 10, 10, 50, 50);
         r.EndDoc();
         r.ShowReport();
         finestra.show();
         t.RimuoviSala();
         Premi(&finestra, "StampaTutto");
         return Leggi(&finestra, "Combo1");
     }},
    {"finestra delle schedine",
     [](Banco& t) {
         ImpostaStampa finestra(t.p, t.d, &t.f);
         EXPECT_TRUE(finestra.Aperta());
         finestra.show();
         t.RimuoviSala();
         finestra.findChild<QAbstractButton*>("OpCedola_0")->click();
         t.d.risposte = {ModoAvvisoOk, RispostaSi};  // the notice, then the paper prompt
         finestra.findChild<QPushButton*>("PulsStampa_0")->click();
         return Leggi(&finestra, "Combo1");
     }},
    {"finestra del tabulato",
     [](Banco& t) {
         StampaTab finestra(t.p, t.d, &t.f);
         finestra.show();
         t.RimuoviSala();
         finestra.findChild<QAbstractButton*>("ChStampa_0")->click();
         t.d.risposte = {ModoAvvisoOk, RispostaSi};  // the notice, then the paper prompt
         finestra.findChild<QPushButton*>("PulsanteGiu_0")->click();
         const Elenco e = Leggi(&finestra, "Combo1");
         finestra.close();
         return e;
     }},
};

std::string Testo(const Messaggio& m) {
    std::string t = m.Titolo;
    for (const std::string& r : m.Righe) t += "\n" + r;
    return t;
}

}  // namespace

TEST(StampanteRimossa, EveryPrintRoadTellsItOnceAndShowsThePrinterUsed) {
    for (const Strada& s : Strade) {
        SCOPED_TRACE(s.Nome);
        Banco t;
        const Elenco elenco = s.Stampa(t);

        // Told once (a paper prompt is a question, and names the printer used).
        std::vector<std::string> avvisi;
        for (const Messaggio& m : t.d.chieste) {
            if (m.Titolo.rfind("Stampante in corso...", 0) == 0)
                EXPECT_EQ(m.Titolo, "Stampante in corso... Ufficio");
            else
                avvisi.push_back(Testo(m));
        }
        EXPECT_EQ(avvisi, std::vector<std::string>{"Stampante non trovata:\nLa stampante Sala\nnon è più installata:\n"
                                                   "si stampa su Ufficio.\n"});
        EXPECT_TRUE(t.d.caselle.empty()) << t.d.caselle.front().Titolo << ": " << t.d.caselle.front().Testo;

        // The job went out whole on the printer named, which every choice now names.
        EXPECT_EQ(t.stampanti.Sistema->Trova("Ufficio")->Lavori, 1);
        EXPECT_EQ(t.p.Stampa.StampanteCorrente, "Ufficio");
        for (const std::string* scelta : {&t.p.Impostazioni.StampanteTabulato, &t.p.Impostazioni.StampanteSchedine,
                                          &t.p.Impostazioni.StampanteCedolina})
            EXPECT_EQ(*scelta, "Ufficio");

        // The window's list left the removed printer at once and shows the one used.
        if (elenco.Visto) {
            EXPECT_FALSE(elenco.Voci.contains("Sala")) << elenco.Voci.join(", ").toStdString();
            EXPECT_EQ(elenco.Mostrata, "Ufficio");
        }
    }
}

namespace {

// Adds a queue taking jobs into /dev/null to the private print server of
// tests/support/ConServerStampa.sh, or deletes one; true when the server did it.
bool CambiaCoda(ipp_op_t operazione, const char* nome) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s", nome);
    ipp_t* domanda = ippNewRequest(operazione);
    ippAddString(domanda, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    if (operazione == IPP_OP_CUPS_ADD_MODIFY_PRINTER) {
        ippAddString(domanda, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, "file:/dev/null");
        ippAddBoolean(domanda, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
        ippAddInteger(domanda, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
    }
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, domanda, "/admin/"));
    return cupsLastError() < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

std::vector<std::string> Avvisi(const DomandeProva& d) {
    std::vector<std::string> avvisi;
    for (const Messaggio& m : d.chieste) avvisi.push_back(Testo(m));
    return avvisi;
}

}  // namespace

// A queue taken off the print server while a report preview shows it: the
// toolbar's list leaves it at once, with no print tried, and the removal is
// told once, naming the printer used; a print then tells nothing again.
TEST(StampanteRimossa, UnaCodaToltaDalServerLasciaSubitoLAnteprimaAperta) {
    const char* server = std::getenv("CUPS_SERVER");
    if (!server || server[0] != '/' || !QPrinterInfo::availablePrinterNames().contains("Margini10"))
        GTEST_SKIP() << "no private print server (tests/support/ConServerStampa.sh)";
    ASSERT_TRUE(CambiaCoda(IPP_OP_CUPS_ADD_MODIFY_PRINTER, "Sparita")) << cupsLastErrorString();
    ASSERT_TRUE(QTest::qWaitFor([] { return QPrinterInfo::availablePrinterNames().contains("Sparita"); }, 20000));
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    DomandeProva d;
    QWidget finestra;
    ASSERT_TRUE(ScegliStampante(p, "Sparita"));
    Elenco prima, dopo;
    bool tolta = false, lasciata = false;
    std::vector<std::string> avvisiAllaTolta;
    SullAnteprimaDiUnaRiga(p, d, &finestra, [&](F_Anteprima& a) {
        prima = Leggi(&a, "CmbPrinter");
        tolta = CambiaCoda(IPP_OP_CUPS_DELETE_PRINTER, "Sparita");
        auto* elenco = a.findChild<QComboBox*>("CmbPrinter");
        lasciata = QTest::qWaitFor([&] { return elenco->findText("Sparita") < 0; }, 20000);
        dopo = Leggi(&a, "CmbPrinter");
        avvisiAllaTolta = Avvisi(d);
        Premi(&a, "PaginaCorrente");
    });

    EXPECT_EQ(prima.Mostrata.toStdString(), "Sparita");
    ASSERT_TRUE(tolta) << cupsLastErrorString();
    EXPECT_TRUE(lasciata) << dopo.Voci.join(", ").toStdString();
    EXPECT_EQ(dopo.Mostrata.toStdString(), "Margini10");
    const std::vector<std::string> detto{
        "Stampante non trovata:\nLa stampante Sparita\nnon è più installata:\n"
        "si stampa su Margini10.\n"};
    EXPECT_EQ(avvisiAllaTolta, detto);
    EXPECT_EQ(Avvisi(d), detto);
    EXPECT_EQ(p.Stampa.StampanteCorrente, "Margini10");
}

// The page choice of a report preview, opened after the current printer was
// removed: the removal is told before its list shows the printer used.
TEST(StampanteRimossa, LaSceltaDellePagineLaDicePrimaDiMostrareLaSostituta) {
    Banco t;
    struct Guarda : DomandeProva {
        QStringList mostrate;  // what the page choice's list showed at each notice
        int Avviso(const Messaggio& m) override {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "F_SelPagine") mostrate << w->findChild<QComboBox*>("Combo1")->currentText();
            return DomandeProva::Avviso(m);
        }
    } d;
    Elenco scelta;
    SullAnteprimaDiUnaRiga(t.p, d, &t.f, [&](F_Anteprima& a) {
        t.RimuoviSala();
        QuandoAperta("F_SelPagine", [&](QWidget* w) {
            scelta = Leggi(w, "Combo1");
            qobject_cast<QDialog*>(w)->reject();
        });
        Premi(&a, "Stampa");
    });

    EXPECT_EQ(Avvisi(d), std::vector<std::string>{"Stampante non trovata:\nLa stampante Sala\nnon è più installata:\n"
                                                  "si stampa su Ufficio.\n"});
    EXPECT_EQ(d.mostrate.join(", ").toStdString(), "");
    EXPECT_FALSE(scelta.Voci.contains("Sala"));
    EXPECT_EQ(scelta.Mostrata.toStdString(), "Ufficio");
}

// The notice of a removed printer asks nothing: it shows the exclamation mark
// of a notice, not the question mark of its mode; the next message its mode's own.
TEST(StampanteRimossa, LAvvisoMostraLImmagineDiUnAvvisoNonLaDomanda) {
    Avviso a;
    auto visibili = [&a] {
        std::string v;
        for (int i = 0; i < 3; ++i) v += a.findChild<QLabel*>(QString("ImagAvv_%1").arg(i))->isVisible() ? '1' : '0';
        return v;
    };
    a.Prepara(MessaggioStampanteAssente("Sala", "Ufficio"));
    a.show();
    EXPECT_EQ(visibili(), "010");
    a.close();
    a.Prepara(NuovoMessaggio(ModoAvvisoSiNo, "Avviso:", {"", "riga", "", ""}));
    a.show();
    EXPECT_EQ(visibili(), "100");
    a.close();
}

namespace {

// A print server that answers the printer watch only when the test lets it (a
// slow or unreachable one), and counts the questions asked on the test's own
// thread, the window thread.
class ServerLento : public SistemaStampanti {
public:
    QStringList Installate() const override {
        std::unique_lock<std::mutex> fermo(m_);
        if (std::this_thread::get_id() == finestre_) {
            ++sullaFinestra_;
            return nomi_;
        }
        ++altrove_;
        // Never for ever: a test that fails does not leave a thread behind for good.
        libero_.wait_for(fermo, std::chrono::seconds(20), [this] { return risponde_; });
        return nomi_;
    }
    QString Predefinita() const override { return "Altra"; }
    int SullaFinestra() const {
        const std::lock_guard<std::mutex> fermo(m_);
        return sullaFinestra_;
    }
    int Altrove() const {
        const std::lock_guard<std::mutex> fermo(m_);
        return altrove_;
    }
    // The server loses a printer, then answers again.
    void RimuoviERispondi(const QString& nome) {
        {
            const std::lock_guard<std::mutex> fermo(m_);
            nomi_.removeAll(nome);
            risponde_ = true;
        }
        libero_.notify_all();
    }

private:
    mutable std::mutex m_;
    mutable std::condition_variable libero_;
    QStringList nomi_{"Lenta", "Altra"};
    bool risponde_ = false;
    mutable int sullaFinestra_ = 0, altrove_ = 0;
    const std::thread::id finestre_ = std::this_thread::get_id();
};

}  // namespace

// The watch asks the print server off the window thread: a server that does
// not answer holds no window, and once it answers a printer it lost is told
// once, as before.
TEST(StampanteRimossa, LaSorveglianzaNonChiedeAlServerSulThreadDelleFinestre) {
    auto server = std::make_shared<ServerLento>();
    UsaSistemaStampanti(server);
    struct Ripristina {
        ~Ripristina() { UsaSistemaStampanti(nullptr); }
    } ripristina;
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    DomandeProva d;
    ASSERT_TRUE(ScegliStampante(p, "Lenta"));
    int aggiornamenti = 0;
    const int allInizio = server->SullaFinestra();
    {
        // The watch starts from the printers the list was filled with: it asks nothing there.
        AscoltoStampanti ascolto(p, d, [&] { ++aggiornamenti; });
        // The question is asked and left unanswered; the window thread goes on
        // handling its events meanwhile (the wait itself turns them).
        ASSERT_TRUE(QTest::qWaitFor([&] { return server->Altrove() > 0; }, 10000));
        bool girato = false;
        QTimer::singleShot(0, [&] { girato = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return girato; }, 10000));
        EXPECT_TRUE(d.chieste.empty());
        EXPECT_EQ(server->SullaFinestra(), allInizio);
        server->RimuoviERispondi("Lenta");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !d.chieste.empty(); }, 10000));
        EXPECT_EQ(p.Stampa.StampanteCorrente, "Altra");
        EXPECT_GT(aggiornamenti, 0);
        // The next looks find nothing new to tell, and none of them is the window thread's.
        const int chieste = server->Altrove(), dopoAvviso = server->SullaFinestra();
        ASSERT_TRUE(QTest::qWaitFor([&] { return server->Altrove() > chieste + 1; }, 10000));
        EXPECT_EQ(d.chieste.size(), 1u);
        EXPECT_EQ(server->SullaFinestra(), dopoAvviso);
    }
}
