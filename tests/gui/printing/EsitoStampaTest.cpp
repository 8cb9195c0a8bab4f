// What a slip print reports is what happened: for each way of printing the
// slips from its menu item and each outcome of the job, at most one message,
// naming the file or the printer, and the print counted (the coupon data
// marked printed, the played record written) only when it went out whole.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTableWidget>
#include <cstdlib>
#include <cups/cups.h>
#include <filesystem>
#include <functional>

#include "core/app/TestoFile.h"
#include "support/BancoRicevitoria.h"
#include "support/QuandoModale.h"
#include "support/RispostaFile.h"
#include "support/StampantiProva.h"

namespace {

template <typename T = QWidget> T* Trova(QWidget* w, const QString& nome) {
    T* x = w->findChild<T*>(nome);
    EXPECT_NE(x, nullptr) << nome.toStdString();
    return x;
}

enum class Esito { PdfNonScrivibile, Annulla, StampanteFerma, StampanteRimossa, Riuscita };

const char* NomeEsito(Esito e) {
    switch (e) {
    case Esito::PdfNonScrivibile: return "PDF non scrivibile";
    case Esito::Annulla: return "Annulla";
    case Esito::StampanteFerma: return "stampante ferma";
    case Esito::StampanteRimossa: return "stampante rimossa";
    case Esito::Riuscita: return "riuscita";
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
};

// Sets the printers and the file answer of an outcome: the slip printer and
// the coupon printer are the same one.
void Prepara(Banco& t, Esito e) {
    std::string stampante = "Margini34";
    if (e == Esito::PdfNonScrivibile || e == Esito::Annulla) stampante = StampantePdf;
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
            if (modo.DaiRidotti) EXPECT_EQ(std::filesystem::exists(t.c / "giocate/c123.cna"), riuscita);
            // The confirmation names the printer the slips went to.
            if (!prompt.empty() && e != Esito::PdfNonScrivibile && e != Esito::Annulla)
                EXPECT_EQ(prompt, "Stampante in corso... Margini34");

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
