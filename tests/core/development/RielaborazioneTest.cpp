// The re-working of a saved column system: the columns of quv/<name>.cna
// tested by the conditions in force and kept by the road of the set-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/program/ProcedureSistema.h"
#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "core/development/Motore.h"
#include "core/development/Preparazione.h"
#include "core/development/Rielaborazione.h"
#include "core/development/RiduzioneGaranzia.h"
#include "core/development/Sviluppo.h"
#include "core/development/Valutatore.h"
#include "core/system/FileColonne.h"
#include "core/system/Pronostico.h"
#include "support/CartellaProva.h"
#include "support/ColonnePronostico.h"
#include "support/ConfrontoStatistiche.h"
#include "support/GeneratoreCondizioni.h"

namespace {

using Colonna = std::array<uint8_t, 5>;

class DomandeRegistrate : public Domande {
public:
    int Avviso(const Messaggio& m) override {
        messaggi.push_back(m);
        return RispostaSi;
    }
    std::vector<Messaggio> messaggi;
};

int Condivisi(const Colonna& a, const Colonna& b) {
    return std::popcount(RiduttoreGaranzia::MascheraDi(a.data()) & RiduttoreGaranzia::MascheraDi(b.data()));
}

Colonna ACaso(std::mt19937& g, int massimo) {
    std::vector<int> n(massimo);
    for (int x = 1; x <= massimo; ++x) n[x - 1] = x;
    std::shuffle(n.begin(), n.end(), g);
    Colonna c{uint8_t(n[0]), uint8_t(n[1]), uint8_t(n[2]), uint8_t(n[3]), uint8_t(n[4])};
    std::sort(c.begin(), c.end());
    return c;
}

struct Rielaborazione : ::testing::Test {
    CartellaProva cartella;
    std::unique_ptr<Programma> programma = std::make_unique<Programma>(cartella.Percorso());
    Programma& p = *programma;
    DomandeRegistrate domande;
    OpzioniSviluppo opzioni;

    Rielaborazione() {
        p.Sistema.Colonne.Alloca(100000);
        p.Sistema.NomeSistema = "prova";
        p.Sistema.ModoRielaborazione = 1;
        opzioni.Messaggi = &domande;
    }
    void Pronostico(int da, int a) {
        for (int x = da; x <= a; ++x) p.Sistema.StatoNumeri[x] = NumeroInGioco;
    }
    // The column file as the program writes it, plus `coda` at its end.
    void Scrivi(const std::vector<Colonna>& colonne, const std::string& coda = "") {
        std::string testo;
        char riga[16] = {};
        for (const Colonna& c : colonne) {
            ScriviRigaColonna(c.data(), riga);
            testo.append(riga, 15);
            testo += "\r\n";
        }
        cartella.Scrivi("quv/prova.cna", testo + coda);
        p.Sistema.ColonneDaRielaborare = static_cast<int32_t>(colonne.size());
    }
    TestiSviluppo Rielabora() { return RielaboraSistema(p, opzioni); }
    std::vector<Colonna> Colonne() const {
        std::vector<Colonna> v;
        for (int32_t r = 1; r <= p.Sistema.NumColonneInMemoria; ++r) {
            const uint8_t* c = p.Sistema.Colonne.Riga(r);
            v.push_back({c[0], c[1], c[2], c[3], c[4]});
        }
        return v;
    }
    // What the evaluator accepts, column by column, each tested alone.
    std::vector<Colonna> Accettate(const std::vector<Colonna>& colonne) {
        ContestoProve c;
        PreparaContesto(p, c);
        ValutatoreCondizioni v(c);
        std::vector<Colonna> r;
        for (const Colonna& x : colonne)
            if (v.Accetta(x.data())) r.push_back(x);
        return r;
    }
};

}  // namespace

// The saved integral of the forecast, re-worked, keeps exactly what the
// development keeps, in the same order, with the same distributions: on the
// integral road and with a difference between columns, for random tables
// (links, point panels, levels, mixed levels, frames).
TEST_F(Rielaborazione, IntegraleSalvatoRielaboratoComeLoSviluppo) {
    std::mt19937 g(43);
    Generatore generatore(g, p);
    generatore.ConQuadriAndOr = true;
    auto sviluppate = std::make_unique<StatisticheSistema>();
    int tenuteTotali = 0, scartateTotali = 0;
    for (int prova = 0; prova < 60; ++prova) {
        generatore.Genera();
        const std::vector<Colonna> tutte = ColonneIntegrali(p.Sistema.StatoNumeri);
        Scrivi(tutte);
        for (int differenza : {0, 2, 3, 4}) {
            auto imposta = [&] {
                p.Sistema.TipoSviluppo = differenza ? 0 : SviluppoIntegrale;
                p.Sistema.CodiceSistema = differenza ? 20 + differenza : 0;
                p.Sistema.DifferenzaColonne = 0;
                p.Varie.ModoFinestraCondizioni = 1;
            };
            imposta();
            SviluppaCombinazioni(p, {});
            ASSERT_EQ(p.InterrompiSviluppo, 0);
            const std::vector<Colonna> attese = Colonne();
            const int32_t condizionate = p.Sistema.NumColonneCondizionate;
            const int32_t ridotte = p.Sistema.NumColonneRidotte;
            *sviluppate = p.Statistiche;

            imposta();
            const TestiSviluppo t = Rielabora();
            ASSERT_EQ(p.InterrompiSviluppo, 0) << prova;
            EXPECT_EQ(Colonne(), attese) << "prova " << prova << " differenza " << differenza;
            EXPECT_EQ(p.Sistema.NumColonneCondizionate, condizionate) << prova;
            EXPECT_EQ(p.Sistema.NumColonneRidotte, ridotte) << prova;
            EXPECT_EQ(p.Sistema.NumColonneFinali, int32_t(attese.size())) << prova;
            EXPECT_EQ(t.ColonneEliminate, TestoConSegno(int64_t(tutte.size()) - int64_t(attese.size())));
            ConfrontaStatistiche(*sviluppate, p.Statistiche, prova);
            if (differenza == 0) {
                tenuteTotali += static_cast<int>(attese.size());
                scartateTotali += static_cast<int>(tutte.size() - attese.size());
            }
        }
        ASSERT_TRUE(domande.messaggi.empty());
    }
    EXPECT_GT(tenuteTotali, scartateTotali / 20);
    EXPECT_GT(scartateTotali, tenuteTotali / 20);
}

// On a file of any columns in any order (repeated ones, blank lines) the
// integral road keeps exactly what the evaluator accepts, in file order.
TEST_F(Rielaborazione, FileQualsiasiTieneCioCheIlValutatoreAccetta) {
    std::mt19937 g(4343);
    Generatore generatore(g, p);
    generatore.ConQuadriAndOr = true;
    for (int prova = 0; prova < 40; ++prova) {
        generatore.Genera();
        p.Sistema.TipoSviluppo = SviluppoIntegrale;
        p.Sistema.CodiceSistema = 0;
        p.Sistema.DifferenzaColonne = 0;
        std::vector<Colonna> file;
        const std::vector<int>& numeri = generatore.NumeriPronostico();
        for (int i = 0; i < 600; ++i) {
            if (i > 0 && g() % 10 == 0) {
                file.push_back(file[g() % file.size()]);
            } else if (g() % 2) {
                std::vector<int> n = numeri;
                std::shuffle(n.begin(), n.end(), g);
                Colonna c{uint8_t(n[0]), uint8_t(n[1]), uint8_t(n[2]), uint8_t(n[3]), uint8_t(n[4])};
                std::sort(c.begin(), c.end());
                file.push_back(c);
            } else {
                file.push_back(ACaso(g, 50));
            }
        }
        Scrivi(file, "   \r\n\r\n");
        const std::vector<Colonna> attese = Accettate(file);
        Rielabora();
        ASSERT_EQ(p.InterrompiSviluppo, 0);
        EXPECT_EQ(Colonne(), attese) << prova;
        EXPECT_EQ(p.Sistema.NumColonneCondizionate, int32_t(attese.size()));
    }
}

// Guarantee 4..1: every accepted candidate shares the guaranteed numbers
// with a kept column, every kept column was accepted, batches of 2,001 rows
// included.
TEST_F(Rielaborazione, GaranziaCopreOgniCandidataAccettata) {
    std::mt19937 g(7);
    Generatore generatore(g, p);
    for (int tipo = 2; tipo <= 5; ++tipo) {
        for (bool condizioni : {false, true}) {
            p.Condizioni.AzzeraPerNuovoSistema();
            p.Sistema.StatoNumeri.fill(NumeroEscluso);
            if (condizioni) generatore.Genera();
            else Pronostico(1, 17);
            std::vector<Colonna> file = condizioni ? ColonneIntegrali(p.Sistema.StatoNumeri) : std::vector<Colonna>{};
            if (!condizioni)
                for (int i = 0; i < 6000; ++i) file.push_back(ACaso(g, 17));
            std::shuffle(file.begin(), file.end(), g);
            Scrivi(file);
            p.Sistema.TipoSviluppo = tipo;
            p.Sistema.CodiceSistema = 6 - tipo;
            p.Sistema.CoperturaPercento = 100;
            p.Varie.ModoFinestraCondizioni = 1;
            const std::vector<Colonna> accettate = Accettate(file);
            const TestiSviluppo t = Rielabora();
            ASSERT_EQ(p.InterrompiSviluppo, 0);
            const std::vector<Colonna> tenute = Colonne();
            EXPECT_EQ(p.Sistema.NumColonneCondizionate, int32_t(accettate.size()));
            EXPECT_EQ(p.Sistema.NumColonneRidotte, int32_t(tenute.size()));
            EXPECT_EQ(p.Sistema.NumColonneFinali, int32_t(tenute.size()));
            EXPECT_EQ(p.Sistema.NumColonneRappresentate, int32_t(accettate.size()));
            EXPECT_EQ(t.ColonneRappresentate, TestoConSegno(int64_t(accettate.size())));
            if (!accettate.empty()) { EXPECT_FALSE(tenute.empty()); }
            const int garanzia = 6 - tipo;
            for (const Colonna& a : accettate) {
                const bool coperta =
                    std::any_of(tenute.begin(), tenute.end(), [&](const Colonna& k) { return Condivisi(a, k) >= garanzia; });
                ASSERT_TRUE(coperta) << "tipo " << tipo;
            }
            for (const Colonna& k : tenute) ASSERT_NE(std::find(accettate.begin(), accettate.end(), k), accettate.end());
            // The distributions count the kept columns.
            int32_t contate = 0;
            for (int32_t v : p.Statistiche.DistribuzioneMisureSistema[4]) contate += v;
            EXPECT_EQ(contate, int32_t(tenute.size()));
        }
    }
}

// The set-ups and ends of a run.
TEST_F(Rielaborazione, FileVuotoZeroColonne) {
    Pronostico(1, 7);
    Scrivi({});
    const TestiSviluppo t = Rielabora();
    EXPECT_EQ(t.ColonneFinali, "Colonne finali =  0");
    EXPECT_EQ(p.Sistema.NumColonneFinali, 0);
    EXPECT_TRUE(p.Sistema.SistemaSviluppato);
    EXPECT_EQ(p.Sistema.DescrizioneSistema, "Sistema Rielaborato");
    EXPECT_EQ(p.Sistema.ColonneDaRielaborare, 1);  // the bar's 100 % is at least one column
    EXPECT_TRUE(domande.messaggi.empty());
}

TEST_F(Rielaborazione, DifferenzaTraColonne) {
    Pronostico(1, 8);
    p.Sistema.TipoSviluppo = 0;
    p.Sistema.CodiceSistema = 23;
    Scrivi({{1, 2, 3, 4, 5}, {1, 2, 3, 6, 7}, {1, 2, 6, 7, 8}, {3, 4, 6, 7, 8}});
    const TestiSviluppo t = Rielabora();
    EXPECT_EQ(p.Sistema.TipoSviluppo, SviluppoIntegrale);
    EXPECT_EQ(p.Sistema.DifferenzaColonne, 3);
    EXPECT_EQ(p.Sistema.DescrizioneSistema, "Differ. tra Colonne 3");
    EXPECT_EQ(Colonne(), (std::vector<Colonna>{{1, 2, 3, 4, 5}, {1, 2, 6, 7, 8}}));
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 4);
    EXPECT_EQ(p.Sistema.NumColonneRidotte, 2);
    EXPECT_EQ(t.ColonneFinali, "Colonne finali =  2");
    EXPECT_EQ(t.ColonneCondizionate, " 4");
    EXPECT_EQ(t.ColonneEliminate, " 2");
    EXPECT_EQ(t.ColonneRappresentate, " 4");
    EXPECT_EQ(t.FattoreRiduzione, FattoreRiduzioneMostrato(2.0f));

    // A second run keeps TipoSviluppo 1: the difference now comes from CodiceSistema.
    const TestiSviluppo u = Rielabora();
    EXPECT_EQ(u.ColonneFinali, "Colonne finali =  2");
}

// Columns beyond the store go to the overflow file, which the difference
// check does not look at.
TEST_F(Rielaborazione, EccedenzaOltreLaCapacita) {
    p.Sistema.Colonne.Alloca(2);
    Pronostico(1, 20);
    p.Sistema.CodiceSistema = 25;  // nothing in common with a kept column in the store
    Scrivi({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}, {12, 13, 14, 16, 17}, {1, 2, 13, 17, 18}});
    Rielabora();
    EXPECT_EQ(Colonne(), (std::vector<Colonna>{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}));
    EXPECT_EQ(cartella.Leggi("quv/quv.quv"), " 11  12  13  14  15 \r\n 12  13  14  16  17 \r\n");
    EXPECT_EQ(p.Sistema.NumColonneFinali, 4);
}

// Below full coverage every accepted column is stored for the coverage
// reduction; here without it (the run alone).
TEST_F(Rielaborazione, CoperturaParzialeConservaTutto) {
    Pronostico(1, 8);
    p.Sistema.TipoSviluppo = SviluppoGaranzia3;
    p.Sistema.CoperturaPercento = 80;
    Scrivi(ColonneIntegrali(p.Sistema.StatoNumeri));
    const TestiSviluppo t = Rielabora();
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 56);
    EXPECT_EQ(p.Sistema.NumColonneRidotte, 0);
    EXPECT_EQ(t.ColonneFinali, "Colonne finali =  56");
}

// The overflow file cannot be made (quv is a file): the run names it and
// says why, as the development does.
TEST_F(Rielaborazione, EccedenzaNonApribileDiceIlFileEIlMotivo) {
    Pronostico(1, 7);
    std::filesystem::remove_all(cartella / "quv");
    cartella.Scrivi("quv", "");
    const TestiSviluppo t = Rielabora();
    ASSERT_EQ(domande.messaggi.size(), 1u);
    EXPECT_EQ(domande.messaggi[0].Righe,
              (std::array<std::string, 4>{"Impossibile scrivere il file", (cartella / "quv/quv.quv").string() + ":",
                                          "cartella inesistente.", "Elaborazione interrotta."}));
    EXPECT_TRUE(domande.messaggi[0].Errore);
    EXPECT_EQ(t.ColonneFinali, "Colonne finali = 0");
}

TEST_F(Rielaborazione, FileMancante) {
    Pronostico(1, 7);
    p.Sistema.NumColonneInMemoria = 3;
    cartella.Scrivi("nebu/sito.txt", "https://esempio.it\r\nposta@esempio.it\r\n");
    const TestiSviluppo t = Rielabora();
    ASSERT_EQ(domande.messaggi.size(), 1u);
    const Messaggio& m = domande.messaggi[0];
    EXPECT_EQ(m.Titolo, "Errore!");
    EXPECT_EQ(m.Righe[0], "Errore  imprevisto  N° =  53");
    EXPECT_EQ(m.Righe[1], "Mandare un E-Mail a   posta@esempio.it");
    EXPECT_EQ(m.Righe[3], "della finestra dove si è verificato, grazie.");
    // Without a support address the request to write is left out whole.
    const Messaggio senza = MessaggioErroreRielaborazione(53, "");
    EXPECT_EQ(senza.Righe[0], "Errore  imprevisto  N° =  53");
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(senza.Righe[r], "") << r;
    EXPECT_EQ(p.InterrompiSviluppo, 1);
    EXPECT_EQ(p.StopRicalcolo, 200);
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 0);
    EXPECT_FALSE(p.Sistema.SistemaSviluppato);
    EXPECT_EQ(t.ColonneFinali, "Colonne finali = 0");
    EXPECT_EQ(t.ColonneCondizionate, "0");
}

// A line that is not five ascending numbers 1..50 ends the run with a message
// that names the file and the line; blank lines are skipped.
TEST_F(Rielaborazione, RigaGuastaFermaLaCorsa) {
    Pronostico(1, 20);
    const std::vector<std::pair<std::string, int>> casi = {
        {" 1  2  3  4  5\r\n\r\n 1  2  3\r\n 4  5  6  7  8\r\n", 3},  // no read across lines
        {" 1  2  3  4  5\r\n 5  4  3  3  1\r\n", 2},
        {" 1  2  3  4  51\r\n", 1},
        {" 0  2  3  4  5\r\n", 1},
        {"   \r\n 1  2  3  4  5  6\r\n", 2},
        {" 1  2  x  4  5\r\n", 1},
        {" 1  2  3  4  5\r\n 6  7  8  9  10\r\n 7  8  9  10  10\r\n", 3},  // after a column in the overflow file
    };
    p.Sistema.Colonne.Alloca(1);
    for (const auto& [testo, riga] : casi) {
        domande.messaggi.clear();
        cartella.Scrivi("quv/prova.cna", testo);
        Rielabora();
        ASSERT_EQ(domande.messaggi.size(), 1u) << testo;
        EXPECT_NE(domande.messaggi[0].Righe[0].find("quv/prova.cna"), std::string::npos);
        EXPECT_EQ(domande.messaggi[0].Righe[1], "la riga " + std::to_string(riga) + " non è una colonna di cinque numeri") << testo;
        EXPECT_EQ(domande.messaggi[0].Righe[2], "diversi da 1 a 50.");  // a line in any order is read
        EXPECT_EQ(p.InterrompiSviluppo, 1);
        EXPECT_EQ(p.Sistema.NumColonneInMemoria, 0);
        EXPECT_EQ(p.Sistema.NumColonneCondizionate, 0);
        EXPECT_EQ(cartella.Leggi("quv/quv.quv"), "");
    }
    domande.messaggi.clear();
    cartella.Scrivi("quv/prova.cna", "\r\n 1  2  3  4  5\n  \n\n 10  9  8  7  6");  // LF alone, no last line end, descending
    Rielabora();
    EXPECT_TRUE(domande.messaggi.empty());
    EXPECT_EQ(p.Sistema.NumColonneFinali, 2);
}

// A cancel: empty result, counters and texts at 0, the overflow file emptied.
TEST_F(Rielaborazione, AnnullamentoSvuotaIlRisultato) {
    p.Sistema.Colonne.Alloca(100);
    Pronostico(1, 20);
    Scrivi(ColonneIntegrali(p.Sistema.StatoNumeri));  // 15,504 columns: stopped at the third step, at 7,500
    std::vector<std::pair<int64_t, int64_t>> passi;
    opzioni.Progresso = [&](int64_t fatto, int64_t totale) {
        passi.emplace_back(fatto, totale);
        return passi.size() < 3;
    };
    std::vector<DisegnoAvanzamento> disegni;
    opzioni.Disegna = [&](const DisegnoAvanzamento& d) { disegni.push_back(d); };
    const TestiSviluppo t = Rielabora();
    ASSERT_EQ(passi.size(), 3u);
    EXPECT_EQ(passi[0], (std::pair<int64_t, int64_t>{2500, 15504}));
    EXPECT_EQ(passi[2], (std::pair<int64_t, int64_t>{7500, 15504}));
    EXPECT_EQ(p.InterrompiSviluppo, 1);
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 0);
    EXPECT_EQ(p.Sistema.NumColonneFinali, 0);
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 0);
    EXPECT_FALSE(p.Sistema.SistemaSviluppato);
    EXPECT_EQ(cartella.Leggi("quv/quv.quv"), "");  // 7,400 columns had gone there
    EXPECT_EQ(t.ColonneFinali, "Colonne finali = 0");
    EXPECT_EQ(t.ColonneRidotte, "0");
    EXPECT_EQ(t.ColonneEliminate, "0");
    EXPECT_EQ(t.Costo, " 0");
    EXPECT_TRUE(domande.messaggi.empty());
    // The set-up draws the narrow bar and the guarantee, the step its counters.
    ASSERT_GE(disegni.size(), 2u);
    EXPECT_EQ(disegni[0].AvanzamentoCalcolo, 30);
    EXPECT_EQ(disegni[0].Garanzia, " 5");
    EXPECT_EQ(disegni[0].ColoreRidotte, ColoreContatore::RosaChiaro);
    EXPECT_EQ(disegni[1].ColonneCondizionate, " 2500");
    EXPECT_EQ(disegni[1].ColonneEliminate, " 0");
}

// The progress drawing of a run, by the window that started it.
TEST(AvanzamentoRielaborazione, BarraEtichetteEGaranzia) {
    CartellaProva cartella;
    auto p = std::make_unique<Programma>(cartella.Percorso());
    SistemaCorrente& s = p->Sistema;
    s.NumColonneCondizionate = 300;
    DisegnoAvanzamento d = MostraAvanzamentoRielaborazione(*p, CalcoloPronostico, 5000, 10000);
    EXPECT_TRUE(d.Barra);
    EXPECT_EQ(d.AvanzamentoCalcolo, 2145);
    EXPECT_FALSE(d.Etichetta);
    EXPECT_EQ(d.ColonneCondizionate, " 300");
    EXPECT_EQ(d.ColonneEliminate, " 4700");
    s.NumColonneRidotte = 40;
    d = MostraAvanzamentoRielaborazione(*p, CalcoloColonneFiltroUguali, 5000, 10000);
    EXPECT_EQ(d.AvanzamentoCalcolo, 1200);
    EXPECT_TRUE(d.DueFinestre);
    EXPECT_EQ(d.LabSegno, "Sistema 40");
    EXPECT_EQ(d.ColonneEliminate, " 4960");
    d = MostraAvanzamentoRielaborazione(*p, CalcoloSenzaAvanzamento, 5000, 10000);
    EXPECT_TRUE(d.Disegna);
    EXPECT_FALSE(d.Barra);
    EXPECT_EQ(d.ColonneRidotte, " 40");
    EXPECT_FALSE(MostraAvanzamentoRielaborazione(*p, CalcoloPronostico, 0, 10000).Disegna);

    struct Caso {
        int tipo, differenza;
        const char* garanzia;
        ColoreContatore colore;
    };
    for (const Caso& c : {Caso{1, 0, " 5", ColoreContatore::RosaChiaro}, Caso{3, 0, "", ColoreContatore::CianoChiaro},
                          Caso{1, 3, "0", ColoreContatore::CianoChiaro}}) {
        s.TipoSviluppo = c.tipo;
        s.DifferenzaColonne = c.differenza;
        d = MostraAvanzamentoRielaborazione(*p, CalcoloPronostico, 1, 10);
        EXPECT_EQ(d.Garanzia, c.garanzia);
        EXPECT_EQ(d.ColoreRidotte, c.colore);
    }
}

// The batch reduction shared with the engine: the first of equal counts is
// chosen, a stale count is lowered before its row can win, a partial
// reduction leaves at most the residue, the final one empties the batch.
TEST(RiduttoreGaranzia, ScelteDelRiduttore) {
    std::vector<Colonna> scelte;
    auto conserva = [&](const uint8_t* c) { scelte.push_back({c[0], c[1], c[2], c[3], c[4]}); };
    // Guarantee 4: 1 2 3 4 5 and 1 2 3 4 6 cover each other (count 2 each,
    // the first wins); 1 2 3 4 5 and 1 2 3 6 7 do not.
    RiduttoreGaranzia r(4, 10, 5);
    for (const Colonna& c : std::vector<Colonna>{{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {20, 21, 22, 23, 24}}) r.Aggiungi(c.data());
    EXPECT_TRUE(r.Riduci(false, {}, conserva));
    EXPECT_EQ(scelte, (std::vector<Colonna>{{1, 2, 3, 4, 5}, {20, 21, 22, 23, 24}}));
    EXPECT_EQ(r.Dimensione(), 0u);
    scelte.clear();
    for (const Colonna& c : std::vector<Colonna>{{1, 2, 3, 4, 5}, {1, 2, 3, 6, 7}}) r.Aggiungi(c.data());
    r.Riduci(false, {}, conserva);
    EXPECT_EQ(scelte.size(), 2u);
    // 1 2 3 4 6 covers both of the others, which do not cover each other.
    scelte.clear();
    for (const Colonna& c : std::vector<Colonna>{{1, 2, 3, 6, 7}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}}) r.Aggiungi(c.data());
    r.Riduci(false, {}, conserva);
    EXPECT_EQ(scelte, (std::vector<Colonna>{{1, 2, 3, 4, 6}}));

    // Guarantee 1: everything sharing a number goes with the first chosen.
    scelte.clear();
    RiduttoreGaranzia uno(1, 10, 5);
    for (const Colonna& c : std::vector<Colonna>{{1, 2, 3, 4, 5}, {5, 6, 7, 8, 9}, {10, 11, 12, 13, 14}}) uno.Aggiungi(c.data());
    uno.Riduci(false, {}, conserva);
    EXPECT_EQ(scelte, (std::vector<Colonna>{{1, 2, 3, 4, 5}, {10, 11, 12, 13, 14}}));

    // The threshold and the residue.
    std::mt19937 g(1);
    RiduttoreGaranzia lotto(4, 20, 8);
    int oltre = 0;
    for (int i = 0; i < 21; ++i) oltre += lotto.Aggiungi(ACaso(g, 12).data());
    EXPECT_EQ(oltre, 1);
    scelte.clear();
    EXPECT_TRUE(lotto.Riduci(true, {}, conserva));
    EXPECT_LE(lotto.Dimensione(), 8u);
    EXPECT_FALSE(scelte.empty());

    // A stop during the count chooses nothing and keeps the batch.
    RiduttoreGaranzia fermo(4, 1000, 10);
    for (int i = 0; i < 300; ++i) fermo.Aggiungi(ACaso(g, 20).data());
    scelte.clear();
    EXPECT_FALSE(fermo.Riduci(false, [] { return false; }, conserva));
    EXPECT_TRUE(scelte.empty());
    EXPECT_EQ(fermo.Dimensione(), 300u);
}

// Measures of the figures of a candidate, through the run-long evaluator:
// admitting only the measured value keeps the column, excluding only it
// drops it.
TEST_F(Rielaborazione, MisureDellaCandidataNelValutatoreDiCorsa) {
    struct Caso {
        Colonna c;
        int id;
        int valore;
    };
    const std::vector<Caso> casi = {
        {{1, 2, 3, 4, 14}, 115, 13},   // extent
        {{1, 2, 3, 4, 14}, 117, 10},   // largest gap
        {{1, 2, 3, 4, 14}, 116, 1},    // smallest gap
        {{1, 2, 3, 4, 14}, 118, 3},    // mean distance 13 / 4
        {{1, 2, 3, 4, 15}, 118, 4},    // 3.5 to the even neighbour
        {{1, 2, 3, 4, 11}, 118, 2},    // 2.5 to the even neighbour
        {{3, 14, 25, 36, 50}, 128, 11},  // tens digits, 50 counting 5
        {{3, 14, 25, 36, 50}, 129, 18},
        {{3, 14, 25, 36, 50}, 62, 5},    // different unit digits
        {{3, 14, 25, 36, 50}, 45, 4},    // tens groups: 3 and 50 together
        {{3, 14, 25, 36, 50}, 134, 2},   // digit 3 written twice
        {{1, 11, 21, 31, 41}, 62, 1},
        {{1, 11, 21, 31, 41}, 45, 5},
        {{1, 11, 21, 31, 41}, 132, 6},
        {{7, 8, 9, 10, 50}, 45, 2},
        {{1, 2, 3, 20, 45}, 97, 5},      // unit digit of position 5
        {{1, 2, 3, 20, 45}, 96, 4},
        {{3, 7, 20, 21, 22}, 50, 3},     // neighbours in the forecast 3 7 8 20 21 22
        {{3, 7, 20, 21, 22}, 49, 1},
        {{3, 7, 20, 21, 22}, 48, 0},
        {{1, 3, 5, 7, 9}, 13, 4},        // bridges
        {{1, 3, 5, 7, 9}, 14, 2},        // separate bridges
    };
    for (int x : {3, 7, 8, 20, 21, 22}) p.Sistema.StatoNumeri[x] = NumeroInGioco;
    TabelleCondizioni& t = p.Condizioni;
    auto cella = [&](int id, int v) -> uint8_t& {
        if (id >= 115 && id <= 118) return t.StatiDistanza[id - 114][v];
        if (id >= 128 && id <= 130) return t.StatiSommaDecUnita[id - 128][v];
        if (id >= 131 && id <= 140) return t.StatiPresenzaCifra[id - 131][v];
        if (id >= 88 && id <= 97) return t.StatiPosizioneCifra[id - 88][v];
        return t.StatiValori[id][v];
    };
    for (const Caso& k : casi) {
        for (bool ammesso : {true, false}) {
            t.AzzeraPerNuovoSistema();
            t.CondAttiva[k.id] = 1;
            const int massimo = k.id >= 115 && k.id <= 118   ? 50
                                : k.id >= 128 && k.id <= 130 ? 59
                                : k.id >= 131 && k.id <= 140 ? 6
                                : k.id >= 88 && k.id <= 97   ? 9
                                                             : 5;
            for (int v = 0; v <= massimo; ++v) cella(k.id, v) = !ammesso;
            cella(k.id, k.valore) = ammesso;
            Scrivi({{1, 2, 3, 4, 6}, k.c});  // a column before it: the features are re-placed
            p.Sistema.TipoSviluppo = SviluppoIntegrale;
            Rielabora();
            const std::vector<Colonna> tenute = Colonne();
            const bool tenuta = std::find(tenute.begin(), tenute.end(), k.c) != tenute.end();
            EXPECT_EQ(tenuta, ammesso) << "id " << k.id << " valore " << k.valore << " colonna " << int(k.c[0]);
        }
    }
}

// A delay sum above 240 is measured as it is, not held to 240: with the
// cells the editor sets (0..240) it is excluded.
TEST_F(Rielaborazione, SommaRitardiOltre240Esclusa) {
    Pronostico(1, 10);
    for (int n = 1; n <= 50; ++n) p.Archivio.RitardiNumeri[n] = 49;  // five numbers: 245
    p.Condizioni.CondAttiva[CondSommaRitardi] = 1;
    p.Condizioni.StatiSomma[4][240] = ValorePresenza;
    Scrivi({{1, 2, 3, 4, 5}});
    Rielabora();
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 0);
    for (int n = 1; n <= 50; ++n) p.Archivio.RitardiNumeri[n] = 48;  // 240
    Rielabora();
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 1);
}

// Through the run command: the worker is registered at start-up, the command
// runs it for a system opened for re-working and shows its texts.
TEST_F(Rielaborazione, DalComandoDiSviluppo) {
    RegistraRielaborazioneSistema();
    Pronostico(1, 7);
    Scrivi(ColonneIntegrali(p.Sistema.StatoNumeri));
    std::optional<TestiSviluppo> fine;
    opzioni.MostraFine = [&](const TestiSviluppo& t) { fine = t; };
    ASSERT_TRUE(AvviaSviluppo(p, opzioni));
    RegistraRielaborazione({});
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->ColonneFinali, "Colonne finali =  21");
    EXPECT_EQ(fine->ColonneEliminate, " 0");
    EXPECT_EQ(p.Sistema.DescrizioneSistema, "Sistema Rielaborato");  // not renamed "Sistema Integrale"
    EXPECT_TRUE(domande.messaggi.empty());
}
