// Every road that puts a play or a system's cost on paper refuses fewer than
// two EuroNumeri with the one message of a refused print, once, and no slip
// or listing window, preview, PDF page, coupon text or played record.  The roads of each family of
// windows run from a fresh ticket office, each with a watch that closes any
// print window that opens, so that a road that does not refuse is seen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/app/TestoFile.h"
#include "core/crossword/Cruciverba.h"
#include "core/program/ProcedureFileSistema.h"
#include "core/program/Programma.h"
#include "core/ticketoffice/TestoCedolina.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"
#include "support/BancoRicevitoria.h"
#include "support/QuandoModale.h"

namespace {

// Closes every print window (and a PDF's file choice) that opens while it lives, and names it.
struct Sorveglianza {
    std::vector<std::string> aperte;
    QTimer timer;
    Sorveglianza() {
        const std::set<QString> stampa = {"ImpostaStampa", "F_Anteprima", "frm_PrinterPreview", "InposCedolina",
                                          "Frm_P2", "StampaTab"};
        QObject::connect(&timer, &QTimer::timeout, [this, stampa] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !(stampa.count(w->objectName()) || qobject_cast<QFileDialog*>(w))) return;
            aperte.push_back(w->objectName().toStdString());
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        });
        timer.start(10);
    }
};

struct Strada {
    const char* nome;
    int euro;  // EuroNumeri left chosen
    std::function<void(BancoRicevitoria&)> percorri;
};

std::vector<std::filesystem::path> Pdf(const std::filesystem::path& cartella) {
    std::vector<std::filesystem::path> trovati;
    for (const auto& f : std::filesystem::recursive_directory_iterator(cartella))
        if (f.path().extension() == ".pdf") trovati.push_back(f.path());
    return trovati;
}

// Each road from a fresh ticket office with every printer the PDF one: the
// one refusal of a print, nothing on paper, nothing written.
void Percorri(const std::vector<Strada>& strade) {
    for (const Strada& s : strade) {
        SCOPED_TRACE(s.nome);
        BancoRicevitoria t;
        Programma& p = t.p;
        p.Sistema.StatoEuroNumeri.fill(0);
        for (int e = 1; e <= s.euro; ++e) p.Sistema.StatoEuroNumeri[e] = 1;
        p.Sistema.SistemaModificato = false;
        p.Stampa.StampanteCorrente = p.Impostazioni.StampanteSchedine = p.Impostazioni.StampanteCedolina =
            p.Impostazioni.StampanteTabulato = "PDF";
        std::string cedolina, dopo;
        LeggiByteFile(t.c / "giocate/cedolina.txt", cedolina);
        t.d.risposte.assign(4, RispostaSi);  // a paper prompt, were one shown, would go on
        Sorveglianza sorveglia;
        s.percorri(t);
        QApplication::processEvents();
        EXPECT_EQ(sorveglia.aperte, std::vector<std::string>{});
        int rifiuti = 0;
        for (const Messaggio& m : t.d.chieste) {
            EXPECT_NE(m.Titolo, "Sviluppo:");  // nothing is developed on a print road
            if (m.Titolo == "Stampa:") {
                ++rifiuti;
                EXPECT_EQ(m.Righe[0], "per poter stampare");
                EXPECT_EQ(m.Righe[1], "scegliere almeno 2 EuroNumeri (ora " + std::to_string(s.euro) + ")");
            }
        }
        EXPECT_EQ(rifiuti, 1);
        EXPECT_EQ(Pdf(t.c.Percorso()), std::vector<std::filesystem::path>{});
        LeggiByteFile(t.c / "giocate/cedolina.txt", dopo);
        EXPECT_EQ(dopo, cedolina);  // no coupon text written (a window may leave it empty)
        EXPECT_FALSE(std::filesystem::exists(t.c / FileGiocate(p.Varie.NumeroConcorso)));
    }
}

void F8(BancoRicevitoria& t) { QTest::keyClick(TrovaPronostico(t.f), Qt::Key_F8); }

template <class T = QWidget>
T* Trova(QWidget* w, const QString& nome) {
    T* x = w->findChild<T*>(nome);
    EXPECT_NE(x, nullptr) << nome.toStdString();
    return x;
}

void Azione(QWidget* w, const char* nome) {
    QAction* a = Trova<QAction>(w, nome);
    ASSERT_TRUE(a && a->isEnabled()) << nome;
    a->trigger();
}

// Runs `dentro` on the modal window `nome` that `apri` opens, then closes it.
void Dentro(const QString& nome, const std::function<void(QWidget*)>& dentro, const std::function<void()>& apri) {
    bool vista = false;
    QuandoAperta(nome, [&](QWidget* w) {
        vista = true;
        dentro(w);
        if (w->isVisible()) qobject_cast<QDialog*>(w)->reject();
    });
    apri();
    EXPECT_TRUE(vista) << nome.toStdString();
}

}  // namespace

// The main window's slip print (F8): on a system saved without EuroNumeri and
// opened again, and on the columns a ready-made design adapted to the forecast
// left with one EuroNumero.
TEST(GiocataSenzaEuroNumeri, StampaSchedineDallaFinestraPrincipale) {
    Percorri({
        {"sistema salvato senza EuroNumeri e riaperto", 0,
         [](BancoRicevitoria& t) {
             t.p.Sistema.SistemaSviluppato = true;
             t.p.Varie.SalvaColonneConSistema = 1;
             ASSERT_TRUE(SalvaSistema(t.p).Riuscito);
             t.p.Impostazioni.PosizioniFinestre[21] = 1;
             QuandoModale([](QWidget* w) {
                 auto* griglia = Trova<QTableWidget>(w, "MSFGestioneS");
                 for (int r = 0; r < griglia->rowCount(); ++r)
                     if (griglia->item(r, 1)->text() == "mio") griglia->setCurrentCell(r, 1);
                 Trova<QPushButton>(w, "CommApri")->click();
             });
             t.f.Esegui("MenuFile_2");
             ASSERT_EQ(t.p.Sistema.NumColonneInMemoria, 3);
             F8(t);
         }},
        {"Ridotti Immediati, adattato al pronostico", 1,
         [](BancoRicevitoria& t) {
             Dentro(
                 "GestRidotti", [](QWidget* w) { Trova<QPushButton>(w, "CommApri_0")->click(); },
                 [&] { t.f.Esegui("Ricevitori_0"); });
             ASSERT_GT(t.p.Sistema.NumColonneInMemoria, 0);
             F8(t);
         }},
    });
}

// The crossword editor: "Sviluppa" leaves the schema's columns for the check
// and the prospect, but F8 does not print them; "Schedine" and "Prospetto"
// (the schema's cost) refuse before they develop anything.
TEST(GiocataSenzaEuroNumeri, Cruciverba) {
    auto schema = [](StatoCruciverba& s) {
        NuovoSchema(s, 5, 5);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) s.CaselleSchema[r][c] = static_cast<int16_t>(r * 5 + c + 1);
        s.NomeSchema = "cinque";
    };
    Percorri({
        {"Sviluppa, poi F8", 0,
         [&](BancoRicevitoria& t) {
             schema(t.p.Cruciverba);
             Dentro(
                 "Cruciverba", [](QWidget* w) { Azione(w, "Sviluppa"); }, [&] { t.f.Esegui("Condizioni_5"); });
             ASSERT_EQ(t.p.Sistema.NomeSistema, "cinque");
             F8(t);
         }},
        {"Schedine", 1,
         [&](BancoRicevitoria& t) {
             schema(t.p.Cruciverba);
             Dentro(
                 "Cruciverba", [](QWidget* w) { Azione(w, "StampaSchedine"); }, [&] { t.f.Esegui("Condizioni_5"); });
             EXPECT_EQ(t.p.Sistema.NomeSistema, "mio");  // nothing developed for slips that cannot be played
         }},
        {"Prospetto", 1,
         [&](BancoRicevitoria& t) {
             schema(t.p.Cruciverba);
             Dentro(
                 "Cruciverba", [](QWidget* w) { Azione(w, "AnteprimaProspetto"); },
                 [&] { t.f.Esegui("Condizioni_5"); });
             EXPECT_EQ(t.p.Sistema.NomeSistema, "mio");
         }},
    });
}

// The pyramid window: its slips and its coupon.
TEST(GiocataSenzaEuroNumeri, Piramide) {
    // A shape of eight cells, seven numbers in play and one fixed, the one
    // design that fits, inserted: every command of the system enabled.
    auto pronta = [](QWidget* f) {
        for (int k : {4, 5, 6, 13, 14, 15, 22, 23})
            QTest::mouseClick(Trova(f, QString("LabNumeri_%1").arg(k)), Qt::LeftButton);
        auto* g = Trova<QTableWidget>(f, "MsCasuale");
        for (int n : {3, 9, 14, 20, 26, 33, 41, 17}) {
            const QRect r = g->visualRect(g->model()->index((n - 1) / 10, (n - 1) % 10));
            QTest::mouseClick(g->viewport(), n == 17 ? Qt::RightButton : Qt::LeftButton, {}, r.center());
        }
        auto* elenco = Trova<QComboBox>(f, "CombRid");
        elenco->setCurrentIndex(1);
        emit elenco->activated(1);
        QTest::mouseClick(Trova<QPushButton>(f, "commInserisci"), Qt::LeftButton);
    };
    auto piramide = [&](const char* comando) {
        return [&pronta, comando](BancoRicevitoria& t) {
            t.c.Scrivi("nebu/nomir.rid", "R5N08F0G35V01 2\r\nR5N07F1G45V01 4\r\n");
            Dentro(
                "CedolinaConDisegno",
                [&](QWidget* f) {
                    pronta(f);
                    Azione(f, comando);
                },
                [&] { t.f.Esegui("Ricevitori_3"); });
        };
    };
    Percorri({{"schedine", 0, piramide("StampaSchedine")}, {"cedolina", 1, piramide("StampaCedolina")}});
}

// The listing of the menu and of the toolbar prints the system's cost: it does
// not open for a system without its EuroNumeri.
TEST(GiocataSenzaEuroNumeri, Tabulato) {
    // The columns in the store stand for a developed system: the item is enabled.
    auto tabulato = [](BancoRicevitoria& t) {
        t.f.AbilitaVoce("MenuStampa_3", true);
        t.f.Esegui("MenuStampa_3");
    };
    Percorri({{"nessun EuroNumero", 0, tabulato}, {"un EuroNumero", 1, tabulato}});
}
