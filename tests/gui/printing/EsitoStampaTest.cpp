// What a slip print reports is what happened: for each way of printing the
// slips from its menu item and each outcome of the job, at most one message,
// naming the file or the printer, and the print counted (the coupon data
// marked printed, the played record written) only when it went out whole.
// A PDF on a full disk, from the slips and from a report, likewise.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <cups/cups.h>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <set>
#include <sys/mount.h>
#include <unistd.h>

#include "core/app/TestoFile.h"
#include "gui/analysis/Comfronto2.h"
#include "gui/statistics/AiutoStatistiche.h"
#include "support/BancoRicevitoria.h"
#include "support/DiscoPdfProva.h"
#include "support/QuandoModale.h"
#include "support/RispostaFile.h"
#include "support/StampantiProva.h"

namespace {

template <typename T = QWidget> T* Trova(QWidget* w, const QString& nome) {
    T* x = w->findChild<T*>(nome);
    EXPECT_NE(x, nullptr) << nome.toStdString();
    return x;
}

enum class Esito { PdfNonScrivibile, Annulla, StampanteFerma, StampanteRimossa, Riuscita, DiscoPieno };

const char* NomeEsito(Esito e) {
    switch (e) {
    case Esito::PdfNonScrivibile: return "PDF non scrivibile";
    case Esito::Annulla: return "Annulla";
    case Esito::StampanteFerma: return "stampante ferma";
    case Esito::StampanteRimossa: return "stampante rimossa";
    case Esito::Riuscita: return "riuscita";
    case Esito::DiscoPieno: return "disco pieno";
    }
    return "";
}

// The ticket office's main window with two test printers of 3.4 and 6.35 mm
// margins besides the PDF printer.
struct Banco : BancoRicevitoria {
    UsaStampantiProva stampanti;
    Banco() {
        f.AbilitaComandiColonne();
        stampanti.Aggiungi("Margini34", 3.4, c / "margini34.pdf");
        stampanti.Aggiungi("Margini635", 6.35, c / "margini635.pdf");
    }
    std::string Pdf() const { return (c / "stampa.pdf").string(); }
    std::string PdfImpossibile() const { return (c / "manca" / "stampa.pdf").string(); }
    int LavoriSu(const char* nome) { return stampanti.Sistema->Trova(nome)->Lavori; }
    std::filesystem::path disco = c / "disco";  // a folder on the full disk
    std::string PdfSulDisco() const { return (disco / "stampa.pdf").string(); }
};

// Sets the printers and the file answer of an outcome: the slip printer and
// the coupon printer are the same one.
void Prepara(Banco& t, Esito e) {
    std::string stampante = "Margini34";
    if (e == Esito::PdfNonScrivibile || e == Esito::Annulla || e == Esito::DiscoPieno) stampante = StampantePdf;
    if (e == Esito::StampanteFerma) {
        t.stampanti.Sistema->Trova("Margini34")->Stato = StampanteProva::Ferma;
        t.stampanti.Sistema->Trova("Margini34")->Motivo = "carta esaurita";
    }
    if (e == Esito::StampanteRimossa) stampante = "Margini635";
    ScegliStampante(t.p, "Margini34");
    t.p.Impostazioni.StampanteSchedine = t.p.Impostazioni.StampanteCedolina = stampante;
    // Chosen, then removed: the program still names it.
    if (e == Esito::StampanteRimossa) t.stampanti.Sistema->Rimuovi("Margini635");
}

void RispondiAlFile(Banco& t, Esito e) {
    if (e == Esito::PdfNonScrivibile) RispondiFile(t.PdfImpossibile());
    if (e == Esito::Annulla) AnnullaFile();
    if (e == Esito::DiscoPieno) RispondiFile(t.PdfSulDisco());
}

// One way of printing in the slip window "Stampa schedine:" (already open).
struct Modo {
    const char* Nome;
    bool DaiRidotti;  // opened by "Ridotti Immediati" (the played record) or by the menu item
    std::function<void(Banco&, QWidget*, Esito)> Stampa;
};

void StampaSchedine(Banco& t, QWidget* s, Esito e, int modo) {
    Trova<QAbstractButton>(s, QString("OpCedola_%1").arg(modo))->click();
    t.d.risposte.push_back(RispostaSi);  // the paper prompt
    RispondiAlFile(t, e);
    Trova<QPushButton>(s, "PulsStampa_0")->click();
}

const Modo Modi[] = {
    {"Schedine", false, [](Banco& t, QWidget* s, Esito e) { StampaSchedine(t, s, e, 0); }},
    {"Con Disegno", false, [](Banco& t, QWidget* s, Esito e) { StampaSchedine(t, s, e, 2); }},
    {"Stampa Tutto", false,
     [](Banco& t, QWidget* s, Esito e) {
         Trova<QAbstractButton>(s, "OpCedola_0")->click();
         QuandoAperta("frm_PrinterPreview", [&t, e](QWidget* anteprima) {
             RispondiAlFile(t, e);
             Trova<QAction>(anteprima, "StampaTutto")->trigger();
             qobject_cast<QDialog*>(anteprima)->reject();
         });
         Trova<QPushButton>(s, "PulsStampa_1")->click();
     }},
    {"Ridotti Immediati", true, [](Banco& t, QWidget* s, Esito e) { StampaSchedine(t, s, e, 0); }},
};

// The messages told (the paper prompt is a question, not a report).
std::vector<Messaggio> Avvisi(const Banco& t) {
    std::vector<Messaggio> v;
    for (const Messaggio& m : t.d.chieste)
        if (m.Titolo.rfind("Stampante in corso...", 0) != 0) v.push_back(m);
    return v;
}

std::string Testo(const Messaggio& m) {
    std::string t = m.Titolo;
    for (const std::string& r : m.Righe) t += "\n" + r;
    return t;
}

// What a print from the menu item left: whether the slip window opened, the
// coupon data's flag after the print and the paper prompt's title.
struct Uscita {
    bool Aperta = false;
    std::string Segnale, Prompt;
};

// Prints the slips one way from its menu item, the slip window's printer list
// showing `usata`.
Uscita StampaDalMenu(Banco& t, const Modo& modo, Esito e, const std::string& usata) {
    Uscita u;
    QuandoAperta("ImpostaStampa", [&](QWidget* s) {
        u.Aperta = true;
        EXPECT_EQ(Trova<QComboBox>(s, "Combo1")->currentText().toStdString(), usata);
        modo.Stampa(t, s, e);
        for (const Messaggio& m : t.d.chieste)
            if (m.Titolo.rfind("Stampante in corso...", 0) == 0) u.Prompt = m.Titolo;
        u.Segnale = t.p.Stampa.SegnaleFinestre;
        Trova<QPushButton>(s, "PulsanteGiu_1")->click();
    });
    if (modo.DaiRidotti) {
        QuandoAperta("GestRidotti", [&](QWidget* w) {
            Trova<QPushButton>(w, "CommApri_1")->click();
            Trova<QPushButton>(w, "CommApri_2")->click();
        });
        t.f.Esegui("Ricevitori_0");
    } else {
        t.f.Esegui("MenuStampa_2");
    }
    return u;
}

}  // namespace

TEST(EsitoStampa, OneMessageNamingWhatFailedAndThePrintCountedOnlyWhenItWentOutWhole) {
    for (const Modo& modo : Modi) {
        for (const Esito e : {Esito::PdfNonScrivibile, Esito::Annulla, Esito::StampanteFerma, Esito::StampanteRimossa,
                              Esito::Riuscita}) {
            SCOPED_TRACE(std::string(modo.Nome) + ", " + NomeEsito(e));
            Banco t;
            Prepara(t, e);
            // The list shows the printer the slips go to.
            const std::string usata = e == Esito::PdfNonScrivibile || e == Esito::Annulla ? "PDF" : "Margini34";
            const Uscita u = StampaDalMenu(t, modo, e, usata);
            ASSERT_TRUE(u.Aperta);
            const std::string& segnaleDopo = u.Segnale;
            const std::string& prompt = u.Prompt;

            const bool riuscita = e == Esito::Riuscita || e == Esito::StampanteRimossa;
            // Counted only when printed: the coupon data marked, the played record written.
            EXPECT_EQ(segnaleDopo == "Stampato", riuscita) << segnaleDopo;
            if (modo.DaiRidotti) {
                EXPECT_EQ(std::filesystem::exists(t.c / "giocate/c123.cna"), riuscita);
            }
            // The confirmation names the printer the slips went to.
            if (!prompt.empty() && e != Esito::PdfNonScrivibile && e != Esito::Annulla) {
                EXPECT_EQ(prompt, "Stampante in corso... Margini34");
            }

            // At most one message, naming the file or the printer.
            const std::vector<Messaggio> avvisi = Avvisi(t);
            EXPECT_TRUE(t.d.caselle.empty()) << t.d.caselle.front().Titolo << "\n" << t.d.caselle.front().Testo;
            const size_t attesi = e == Esito::Annulla || e == Esito::Riuscita ? 0 : 1;
            ASSERT_EQ(avvisi.size(), attesi) << (avvisi.empty() ? "" : Testo(avvisi.front()) + "\n" + Testo(avvisi.back()));
            const int lavori = modo.Nome == std::string("Con Disegno") ? 2 : 1;
            switch (e) {
            case Esito::PdfNonScrivibile:
                EXPECT_EQ(avvisi[0].Titolo, "Stampa non eseguita:");
                EXPECT_EQ(avvisi[0].Righe[1], t.PdfImpossibile());
                EXPECT_EQ(avvisi[0].Righe[2], "cartella inesistente.");
                EXPECT_FALSE(std::filesystem::exists(t.PdfImpossibile()));
                break;
            case Esito::Annulla:
                EXPECT_EQ(t.LavoriSu("Margini34"), 0);
                break;
            case Esito::StampanteFerma:
                // The queue's own reason too.
                EXPECT_EQ(Testo(avvisi[0]),
                          "Stampa non eseguita:\nLa stampante Margini34\n"
                          "non accetta stampe: è ferma o in errore.\n"
                          "Stato della stampante: carta esaurita\nNulla è stato stampato.");
                EXPECT_EQ(t.LavoriSu("Margini34"), 0);
                EXPECT_FALSE(std::filesystem::exists(t.c / "margini34.pdf"));
                break;
            case Esito::StampanteRimossa:
                EXPECT_EQ(Testo(avvisi[0]), "Stampante non trovata:\nLa stampante Margini635\nnon è più installata:\n"
                                            "si stampa su Margini34.\n");
                EXPECT_EQ(t.p.Impostazioni.StampanteSchedine, "Margini34");
                EXPECT_EQ(t.LavoriSu("Margini34"), lavori);
                break;
            case Esito::Riuscita:
                EXPECT_EQ(t.LavoriSu("Margini34"), lavori);
                EXPECT_EQ(PaginePdf((t.c / "margini34.pdf").string()), 1);
                break;
            case Esito::DiscoPieno:  // a test of its own, below
                break;
            }
        }
    }
}

// A queue that takes the job and loses it: the job's end is read, so the
// slips are not counted and the printer is named once.
TEST(EsitoStampa, AJobThePrinterDidNotEndIsNotCounted) {
    Banco t;
    ScegliStampante(t.p, "Margini34");
    t.p.Impostazioni.StampanteSchedine = t.p.Impostazioni.StampanteCedolina = "Margini34";
    t.stampanti.Sistema->Trova("Margini34")->Stato = StampanteProva::PerdeLavoro;
    QuandoAperta("GestRidotti", [&](QWidget* w) {
        QuandoAperta("ImpostaStampa", [&](QWidget* s) {
            StampaSchedine(t, s, Esito::Riuscita, 0);
            Trova<QPushButton>(s, "PulsanteGiu_1")->click();
        });
        Trova<QPushButton>(w, "CommApri_1")->click();
        Trova<QPushButton>(w, "CommApri_2")->click();
    });
    t.f.Esegui("Ricevitori_0");
    const std::vector<Messaggio> avvisi = Avvisi(t);
    ASSERT_EQ(avvisi.size(), 1u);
    EXPECT_EQ(Testo(avvisi[0]), "Stampa non eseguita:\nLa stampante Margini34\nnon ha portato a termine la stampa.\n\n"
                                "Nulla è stato stampato.");
    EXPECT_FALSE(std::filesystem::exists(t.c / "giocate/c123.cna"));
}

namespace {

// The system's own printers, as the program reaches them, but telling nothing
// of a refusing queue before the job: its refusal comes only as the server's
// answer to the job (a queue that began refusing jobs after the check).
struct RifiutoSoloAllaFine : SistemaStampanti {
    std::optional<GuastoStampante> Stato(const QString& nome) const override {
        const auto guasto = SistemaStampanti::Stato(nome);
        return guasto == GuastoStampante::RifiutaLavori ? std::nullopt : guasto;
    }
};

// The private print server the test runs with (tests/support/ConServerStampa.sh):
// the queues "Accetta", "Rifiuta" and "Ferma" on a socket of its own.
bool ServerDiStampaPrivato() {
    const char* server = std::getenv("CUPS_SERVER");
    if (!server || server[0] != '/') return false;
    const QStringList code = QPrinterInfo::availablePrinterNames();
    return code.contains("Accetta") && code.contains("Rifiuta") && code.contains("Ferma");
}

// The jobs the server holds for a queue, done or not.
int LavoriInCoda(const char* coda) {
    cups_job_t* lavori = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &lavori, coda, 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(n, lavori);
    return n;
}

}  // namespace

// A real queue that is idle but refuses jobs (the printer support shows it
// ready): told once, naming it and giving the queue's own reason, whether it
// is seen before the job or only in the server's answer to it; nothing
// counted. A stopped queue likewise gets nothing. A queue that takes the jobs
// gets them and the print counts.
TEST(EsitoStampa, AQueueRefusingJobsOnThePrintServerIsToldAndNothingCounted) {
    if (!ServerDiStampaPrivato()) GTEST_SKIP() << "no private print server (tests/support/ConServerStampa.sh)";
    struct Caso {
        const char* Coda;
        bool VistoPrima;     // the refusal read before the job, or only in the answer to it
        const char* Motivo;  // the message's reason line; none: the slips printed
        const char* Stato;   // the queue's own reason, set on the server
    };
    const char* rifiuta = "non accetta lavori: la sua coda li rifiuta.";
    const Caso casi[] = {
        {"Rifiuta", true, rifiuta, "in manutenzione"},
        {"Rifiuta", false, rifiuta, "in manutenzione"},
        {"Ferma", true, "non accetta stampe: è ferma o in errore.", "carta esaurita"},
        {"Accetta", true, nullptr, nullptr},
        {"Accetta", false, nullptr, nullptr},
    };
    for (const Caso& caso : casi) {
        for (const Modo& modo : Modi) {
            SCOPED_TRACE(std::string(modo.Nome) + ", " + caso.Coda + (caso.VistoPrima ? "" : ", answer only"));
            Banco t;
            UsaSistemaStampanti(caso.VistoPrima ? nullptr : std::make_shared<RifiutoSoloAllaFine>());
            ScegliStampante(t.p, caso.Coda);
            t.p.Impostazioni.StampanteSchedine = t.p.Impostazioni.StampanteCedolina = caso.Coda;
            const int prima = LavoriInCoda(caso.Coda);

            const Uscita u = StampaDalMenu(t, modo, Esito::Riuscita, caso.Coda);
            ASSERT_TRUE(u.Aperta);
            const bool stampato = caso.Motivo == nullptr;
            EXPECT_EQ(u.Segnale == "Stampato", stampato) << u.Segnale;
            if (modo.DaiRidotti) {
                EXPECT_EQ(std::filesystem::exists(t.c / "giocate/c123.cna"), stampato);
            }
            if (!u.Prompt.empty()) {
                EXPECT_EQ(u.Prompt, std::string("Stampante in corso... ") + caso.Coda);
            }
            EXPECT_TRUE(t.d.caselle.empty()) << t.d.caselle.front().Titolo << "\n" << t.d.caselle.front().Testo;
            const std::vector<Messaggio> avvisi = Avvisi(t);
            ASSERT_EQ(avvisi.size(), stampato ? 0u : 1u) << (avvisi.empty() ? "" : Testo(avvisi.front()));
            if (!stampato) {
                EXPECT_EQ(Testo(avvisi[0]), std::string("Stampa non eseguita:\nLa stampante ") + caso.Coda + "\n" +
                                                caso.Motivo + "\nStato della stampante: " + caso.Stato +
                                                "\nNulla è stato stampato.");
            }
            const int lavori = stampato ? (modo.Nome == std::string("Con Disegno") ? 2 : 1) : 0;
            EXPECT_EQ(LavoriInCoda(caso.Coda) - prima, lavori);
        }
    }
}

namespace {

// A real file system of one page, filled to the last byte, mounted on
// `cartella` while it lives (where the test may mount one).
struct FileSystemPieno {
    std::filesystem::path cartella;
    bool montato = false;
    explicit FileSystemPieno(std::filesystem::path c) : cartella(std::move(c)) {
        std::filesystem::create_directories(cartella);
        montato = ::mount("quintastella-prova", cartella.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                          "size=4k,mode=0700") == 0;
        if (!montato) return;
        const int f = ::open((cartella / "riempi").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string blocco(512, 'x');
        while (f >= 0 && ::write(f, blocco.data(), blocco.size()) > 0) {
        }
        if (f >= 0) ::close(f);
    }
    ~FileSystemPieno() {
        if (montato) ::umount2(cartella.c_str(), MNT_DETACH);
    }
    FileSystemPieno(const FileSystemPieno&) = delete;
    FileSystemPieno& operator=(const FileSystemPieno&) = delete;
};

// A report's print from its preview: the distribution of wins of the
// system's columns, once worked out, "Stampa" in its preview, every page into
// `pdf`.  Taken as the window opens, so that its run goes on under the wait.
void StampaRapporto(Banco& t, const std::string& pdf) {
    QuandoModale([pdf](QWidget* w) {
        auto* g = qobject_cast<Comfronto2*>(w);
        ASSERT_NE(g, nullptr);
        QElapsedTimer orologio;
        orologio.start();
        do QTest::qWait(5);
        while ((g->InCorso() || orologio.elapsed() < 50) && orologio.elapsed() < 10000);
        StampaDallAnteprima(pdf);
        Trova<QPushButton>(w, "ComandiF_3")->click();
        w->close();
    });
    t.f.Esegui("ColonneSistema_5");
}

// What a road to a PDF on a full disk left: one message naming the file and
// the reason, nothing counted, nothing in the disk's folder but what it held.
// `prepara` lays the disk out under the folder and gives what holds it there.
void StampeSulDiscoPieno(const std::function<std::shared_ptr<void>(Banco&)>& prepara, const std::string& motivo,
                         const std::set<std::string>& restano) {
    struct Strada {
        const char* Nome;
        const Modo* DaiSchedine;  // none: a report
    };
    std::vector<Strada> strade;
    for (const Modo& modo : Modi) strade.push_back({modo.Nome, &modo});
    strade.push_back({"rapporto", nullptr});
    for (const Strada& strada : strade) {
        SCOPED_TRACE(strada.Nome);
        Banco t;
        Prepara(t, Esito::DiscoPieno);
        ScegliStampante(t.p, StampantePdf);
        const std::shared_ptr<void> disco = prepara(t);
        ASSERT_TRUE(std::filesystem::is_directory(t.disco));
        if (strada.DaiSchedine) {
            const Uscita u = StampaDalMenu(t, *strada.DaiSchedine, Esito::DiscoPieno, "PDF");
            ASSERT_TRUE(u.Aperta);
            EXPECT_NE(u.Segnale, "Stampato");
            if (strada.DaiSchedine->DaiRidotti) {
                EXPECT_FALSE(std::filesystem::exists(t.c / "giocate/c123.cna"));
            }
        } else {
            StampaRapporto(t, t.PdfSulDisco());
        }
        EXPECT_TRUE(t.d.caselle.empty()) << t.d.caselle.front().Titolo << "\n" << t.d.caselle.front().Testo;
        const std::vector<Messaggio> avvisi = Avvisi(t);
        EXPECT_EQ(avvisi.size(), 1u) << (avvisi.empty() ? "" : Testo(avvisi.front()) + "\n" + Testo(avvisi.back()));
        if (avvisi.size() == 1) {
            EXPECT_EQ(Testo(avvisi[0]), "Stampa non eseguita:\nFile PDF non scritto:\n" + t.PdfSulDisco() + "\n" +
                                            motivo + "\nNulla è stato stampato.");
        }
        std::set<std::string> trovati;
        for (const auto& f : std::filesystem::directory_iterator(t.disco)) trovati.insert(f.path().filename().string());
        EXPECT_EQ(trovati, restano);
    }
}

}  // namespace

// The disk fills up before the PDF's first byte, half-way, or takes the end
// of the file and loses it with no word: on every road one message, the
// played record not written, and nothing under the chosen name.
TEST(EsitoStampa, APdfOnAFullDiskIsToldOnceAndLeavesNothing) {
    const struct {
        const char* Nome;
        qint64 Libero;
        bool Muto;
        const char* Motivo;
    } dischi[] = {
        {"pieno dall'inizio", 0, false, "disco pieno."},
        {"pieno a metà", 1500, false, "disco pieno."},
        {"fine persa", 1500, true, "errore di sistema 5."},
    };
    for (const auto& disco : dischi) {
        SCOPED_TRACE(disco.Nome);
        const UsaDisco usa(disco.Libero, disco.Muto);
        StampeSulDiscoPieno(
            [](Banco& t) {
                std::filesystem::create_directories(t.disco);
                return nullptr;
            },
            disco.Motivo, {});
    }
}

// The same on a real file system with no byte left: the file's own buffer,
// written only as it closes, fails there.
TEST(EsitoStampa, APdfOnAFullFileSystemIsToldOnceAndLeavesNothing) {
    {
        CartellaProva c;
        if (!FileSystemPieno(c / "disco").montato) GTEST_SKIP() << "no file system can be mounted here";
    }
    StampeSulDiscoPieno(
        [](Banco& t) {
            auto pieno = std::make_shared<FileSystemPieno>(t.disco);
            EXPECT_TRUE(pieno->montato);
            return pieno;
        },
        "disco pieno.", {"riempi"});
}
