// The development, the re-working and the filtering of a ready design on
// several threads give exactly the one-thread run: the store, the overflow file, every counter, the
// distributions, the progress steps and drawings and the saved system and
// column files, on random systems of every road; a cancelled parallel run
// leaves nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "core/app/TestoFile.h"
#include "core/program/ProcedureFileSistema.h"
#include "core/program/ProcedureSistema.h"
#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/development/LavoroParallelo.h"
#include "core/development/FiltroRidotto.h"
#include "core/development/Motore.h"
#include "core/development/RiduzioneCopertura.h"
#include "core/development/Rielaborazione.h"
#include "core/development/Sviluppo.h"
#include "core/misure/TabelleCondizioni.h"
#include "core/system/FileColonne.h"
#include "core/system/FileSistema.h"
#include "core/system/Pronostico.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/ColonnePronostico.h"
#include "support/ConfrontoStatistiche.h"
#include "support/GeneratoreCondizioni.h"

namespace {

// The bytes of a file, empty when it is missing.
std::string LeggiTutto(const std::filesystem::path& f) {
    std::string byte;
    if (!LeggiByteFile(f, byte)) byte.clear();
    return byte;
}

// The set-up of one case, put in place again before each run.
struct Impostazione {
    int TipoSviluppo = SviluppoIntegrale;
    int CodiceSistema = 0;
    int Copertura = 100;
    int TipoOrtogonale = 0;
    int32_t Capacita = 100000;
    int Statistiche = 0;
    int SoloCalcolo = 0;
    int Rielaborazione = 0;  // ModoRielaborazione: the columns of quv/prova.cna re-worked
};

struct Risultato {
    int Ritorno = 0;
    int32_t Interrotto = 0;
    std::vector<std::array<uint8_t, 5>> Memoria;
    std::string Eccedenza, Riduzione, FileSistema, FileColonne;
    int32_t Condizionate = 0, Ridotte = 0, InMemoria = 0, Finali = 0, Rappresentate = 0;
    std::string Costo, Descrizione, Fine;
    std::vector<int64_t> Passi;
    std::vector<std::string> Disegni;
    std::vector<std::string> Messaggi;  // title and lines of each message shown
    std::unique_ptr<StatisticheSistema> Statistiche = std::make_unique<StatisticheSistema>();
};

class SviluppoParallelo : public ::testing::Test {
protected:
    CartellaProva cartella;
    std::unique_ptr<Programma> programma = std::make_unique<Programma>(cartella.Percorso());
    Programma& p = *programma;

    void TearDown() override {
        ImpostaLavoratoriSviluppo(0);
        ImpostaRighePezzoRiduzione(0);
    }

    Risultato Sviluppa(const Impostazione& i, int lavoratori, int fermaAlPasso = 0) {
        ImpostaLavoratoriSviluppo(lavoratori);
        SistemaCorrente& s = p.Sistema;
        s.Colonne.Alloca(i.Capacita);
        s.TipoSviluppo = i.TipoSviluppo;
        s.CodiceSistema = i.CodiceSistema;
        s.DifferenzaColonne = 0;
        s.CoperturaPercento = i.Copertura;
        s.TipoOrtogonale = i.TipoOrtogonale;
        s.ModoRielaborazione = static_cast<uint8_t>(i.Rielaborazione);
        s.NomeSistema = "prova";
        p.Varie.ModoFinestraCondizioni = i.Statistiche;
        p.SoloCalcoloInCorso = i.SoloCalcolo;
        Risultato r;
        DomandeProva domande;
        OpzioniSviluppo o;
        o.Messaggi = &domande;
        o.Progresso = [&r, fermaAlPasso](int64_t fatto, int64_t) {
            r.Passi.push_back(fatto);
            return fermaAlPasso == 0 || static_cast<int>(r.Passi.size()) < fermaAlPasso;
        };
        o.MostraFine = [&r](const TestiSviluppo& t) {
            r.Fine = t.ColonneCondizionate + "|" + t.ColonneRidotte + "|" + t.ColonneEliminate + "|" +
                     t.ColonneRappresentate + "|" + t.FattoreRiduzione + "|" + t.ColonneFinali + "|" + t.Costo;
        };
        o.Disegna = [&r](const DisegnoAvanzamento& d) {
            r.Disegni.push_back(d.LabSegno + "|" + d.ColonneCondizionate + "|" + d.ColonneRidotte + "|" + d.ColonneEliminate);
        };
        r.Ritorno = AvviaSviluppo(p, o);
        for (const Messaggio& m : domande.chieste) {
            std::string testo = m.Titolo;
            for (const std::string& riga : m.Righe) testo += "|" + riga;
            r.Messaggi.push_back(testo);
        }
        r.Interrotto = p.InterrompiSviluppo;
        for (int32_t k = 1; k <= s.NumColonneInMemoria; ++k) {
            const uint8_t* c = s.Colonne.Riga(k);
            r.Memoria.push_back({c[0], c[1], c[2], c[3], c[4]});
        }
        r.Eccedenza = LeggiTutto(p.Percorso(FileEccedenza));
        r.Riduzione = LeggiTutto(p.Percorso(FileRiduzione));
        r.Condizionate = s.NumColonneCondizionate;
        r.Ridotte = s.NumColonneRidotte;
        r.InMemoria = s.NumColonneInMemoria;
        r.Finali = s.NumColonneFinali;
        r.Rappresentate = s.NumColonneRappresentate;
        r.Costo = s.CostoSistemaTesto;
        r.Descrizione = s.DescrizioneSistema;
        *r.Statistiche = p.Statistiche;
        r.FileSistema = TestoFileSistema(p);
        std::filesystem::path provvisorio;
        if (PreparaColonneSistema(p, {}, provvisorio).Riuscito) {
            r.FileColonne = LeggiTutto(provvisorio);
            std::filesystem::remove(provvisorio);
        }
        p.SoloCalcoloInCorso = 0;
        return r;
    }

    static void Confronta(const Risultato& a, const Risultato& b, int caso) {
        EXPECT_EQ(a.Ritorno, b.Ritorno) << caso;
        EXPECT_EQ(a.Interrotto, b.Interrotto) << caso;
        EXPECT_EQ(a.Memoria, b.Memoria) << caso;
        EXPECT_EQ(a.Eccedenza, b.Eccedenza) << caso;
        EXPECT_EQ(a.Riduzione, b.Riduzione) << caso;
        EXPECT_EQ(a.Condizionate, b.Condizionate) << caso;
        EXPECT_EQ(a.Ridotte, b.Ridotte) << caso;
        EXPECT_EQ(a.InMemoria, b.InMemoria) << caso;
        EXPECT_EQ(a.Finali, b.Finali) << caso;
        EXPECT_EQ(a.Rappresentate, b.Rappresentate) << caso;
        EXPECT_EQ(a.Costo, b.Costo) << caso;
        EXPECT_EQ(a.Descrizione, b.Descrizione) << caso;
        EXPECT_EQ(a.Fine, b.Fine) << caso;
        EXPECT_EQ(a.Passi, b.Passi) << caso;
        EXPECT_EQ(a.Disegni, b.Disegni) << caso;
        EXPECT_EQ(a.Messaggi, b.Messaggi) << caso;
        EXPECT_EQ(a.FileSistema, b.FileSistema) << caso;
        EXPECT_EQ(a.FileColonne, b.FileColonne) << caso;
        ConfrontaStatistiche(*a.Statistiche, *b.Statistiche, caso);
    }
};

// A random set-up: every road (integral, guarantee 4..1 at full and partial
// coverage, a difference between columns, the orthogonal types), sometimes
// the distributions, a count-only run, a small store that sends columns to the
// overflow file.
Impostazione ImpostazioneCasuale(std::mt19937& g) {
    auto intero = [&g](int da, int a) { return std::uniform_int_distribution<int>(da, a)(g); };
    Impostazione i;
    const int strada = intero(0, 4);
    if (strada == 1 || strada == 2 || strada == 4) {
        i.TipoSviluppo = intero(2, 5);
        i.CodiceSistema = 6 - i.TipoSviluppo;
    }
    if (strada == 2) i.Copertura = intero(50, 99);
    if (strada == 3) {
        i.TipoSviluppo = 0;
        i.CodiceSistema = 20 + intero(2, 4);
    }
    if (strada == 4) i.TipoOrtogonale = intero(1, 9);
    if (intero(0, 1) == 0) i.Capacita = intero(3, 300);
    i.Statistiche = intero(0, 1);
    i.SoloCalcolo = intero(0, 9) == 0;
    return i;
}

}  // namespace

int TuttiILavoratori() { return std::max(3, static_cast<int>(std::thread::hardware_concurrency())); }

TEST_F(SviluppoParallelo, DuePiuLavoratoriComeUno) {
    std::mt19937 g(75);
    Generatore generatore(g, p);
    const int tutti = TuttiILavoratori();
    int conColonne = 0, conEccedenza = 0;
    for (int caso = 0; caso < 200; ++caso) {
        generatore.ConQuadriAndOr = caso % 3 == 0;
        generatore.Genera();
        // Some forecasts wider than the generator's, so a run has many pieces.
        for (int extra = std::uniform_int_distribution<int>(0, 5)(g); extra > 0; --extra)
            p.Sistema.StatoNumeri[std::uniform_int_distribution<int>(1, 50)(g)] = NumeroInGioco;
        const Impostazione i = ImpostazioneCasuale(g);
        const Risultato uno = Sviluppa(i, 1);
        conColonne += uno.Interrotto == 0 && uno.Finali > 0;
        conEccedenza += !uno.Eccedenza.empty();
        for (int lavoratori : {2, tutti}) Confronta(uno, Sviluppa(i, lavoratori), caso);
    }
    EXPECT_GT(conColonne, 60);
    EXPECT_GT(conEccedenza, 10);
}

// The coverage reduction of random developed systems (every guarantee, any
// coverage below 100, fixed numbers now and then; stores from a few rows, so
// that the conditioned columns and the kept ones overflow, to thousands, so
// that the rows left to mark are indexed) on one thread in one piece, and on
// two and all threads with pieces of 300 store rows, so that the marking and
// its index are shared out.
TEST_F(SviluppoParallelo, RiduzionePiuLavoratoriComeUno) {
    std::mt19937 g(7578);
    Generatore generatore(g, p);
    const int tutti = TuttiILavoratori();
    int ridotti = 0, oltre = 0, indicizzati = 0;
    for (int caso = 0; caso < 110; ++caso) {
        generatore.ConQuadriAndOr = caso % 4 == 0;
        generatore.Genera();
        // The forecast widened to 14..24 numbers; two cases in three with the
        // generated conditions replaced by a wide range of the sum, so that
        // most of its columns are conditioned.
        const int numeri = std::uniform_int_distribution<int>(14, 24)(g);
        while (std::count_if(p.Sistema.StatoNumeri.begin() + 1, p.Sistema.StatoNumeri.end(), [](int32_t x) { return x > 0; }) < numeri)
            p.Sistema.StatoNumeri[std::uniform_int_distribution<int>(1, 50)(g)] = NumeroInGioco;
        if (caso % 3 != 0) {
            p.Condizioni.AzzeraPerNuovoSistema();
            p.Condizioni.CondAttiva[CondSommaTotale] = 1;
            const int da = std::uniform_int_distribution<int>(15, 90)(g);
            for (int v = da; v <= da + std::uniform_int_distribution<int>(40, 150)(g) && v <= 240; ++v)
                p.Condizioni.StatiSomma[1][v] = ValorePresenza;
        }
        Impostazione i;
        i.TipoSviluppo = std::uniform_int_distribution<int>(2, 5)(g);
        i.CodiceSistema = 6 - i.TipoSviluppo;
        i.Copertura = std::uniform_int_distribution<int>(caso % 2 ? 10 : 80, 99)(g);
        const int capienza = std::uniform_int_distribution<int>(0, 2)(g);
        i.Capacita = capienza == 0 ? std::uniform_int_distribution<int>(2, 12)(g)
                     : capienza == 1 ? std::uniform_int_distribution<int>(1000, 6000)(g)
                                     : 100000;
        i.Statistiche = std::uniform_int_distribution<int>(0, 1)(g);
        ImpostaRighePezzoRiduzione(0);
        const Risultato uno = Sviluppa(i, 1);
        ImpostaRighePezzoRiduzione(300);
        ridotti += uno.Interrotto == 0 && uno.Ridotte > 0;
        oltre += uno.Ridotte > uno.InMemoria;
        indicizzati += uno.Interrotto == 0 && std::min(uno.Condizionate, i.Capacita) > 2 * 2000;
        for (int lavoratori : {2, tutti}) Confronta(uno, Sviluppa(i, lavoratori), caso);
    }
    EXPECT_GT(ridotti, 80);
    EXPECT_GT(oltre, 8);
    EXPECT_GT(indicizzati, 8);
}

// Cancelled at its third progress step, a run on many threads leaves the store
// empty, every counter 0 and the overflow file empty, as on one.
TEST_F(SviluppoParallelo, AnnullatoNonLasciaNulla) {
    std::mt19937 g(7575);
    Generatore generatore(g, p);
    generatore.Genera();
    for (int x = 1; x <= 40; ++x) p.Sistema.StatoNumeri[x] = std::max(p.Sistema.StatoNumeri[x], int32_t{NumeroInGioco});
    Impostazione i;
    i.Capacita = 1000;
    i.Statistiche = 1;  // a progress step every 83,334 columns
    const Risultato uno = Sviluppa(i, 1, 3);
    const Risultato quattro = Sviluppa(i, 4, 3);
    Confronta(uno, quattro, 0);
    EXPECT_EQ(quattro.Interrotto, 1);
    EXPECT_LT(quattro.Passi.back(), 200000);
    EXPECT_TRUE(quattro.Memoria.empty());
    EXPECT_TRUE(quattro.Eccedenza.empty());
    EXPECT_EQ(quattro.Condizionate + quattro.Ridotte + quattro.InMemoria + quattro.Finali, 0);
    EXPECT_EQ(quattro.Fine, "0|0|0|||Colonne finali = 0|0");
}

// The re-working of a file of any columns (the forecast's integral shuffled,
// columns from outside it, repeated ones, blank lines, sometimes a damaged
// line) on every road but the orthogonal one.
TEST_F(SviluppoParallelo, RielaborazioneDuePiuLavoratoriComeUno) {
    RegistraRielaborazioneSistema();
    std::mt19937 g(7576);
    Generatore generatore(g, p);
    const int tutti = TuttiILavoratori();
    int conColonne = 0, guaste = 0;
    for (int caso = 0; caso < 120; ++caso) {
        generatore.ConQuadriAndOr = caso % 3 == 0;
        generatore.Genera();
        std::vector<std::array<uint8_t, 5>> file = ColonneIntegrali(p.Sistema.StatoNumeri);
        // Now and then more than one batch of the parallel reading (262,144).
        const int altre = caso % 40 == 7 ? 270000 : std::uniform_int_distribution<int>(0, 9000)(g);
        for (int k = 0; k < altre; ++k) {
            if (!file.empty() && g() % 3 == 0) {
                file.push_back(file[g() % file.size()]);
                continue;
            }
            std::array<uint8_t, 5> c{};
            for (int j = 0; j < 5; ++j) {
                do c[j] = static_cast<uint8_t>(1 + g() % 50);
                while (std::find(c.begin(), c.begin() + j, c[j]) != c.begin() + j);
            }
            std::sort(c.begin(), c.end());
            file.push_back(c);
        }
        std::shuffle(file.begin(), file.end(), g);
        std::string testo;
        char riga[16] = {};
        const bool guasta = g() % 8 == 0;
        const size_t dove = file.empty() ? 0 : g() % file.size();
        // Lines ended by CR LF or by LF alone; the last one now and then
        // without its end, or followed by a lone CR.
        const std::string fine = caso % 4 == 1 ? "\n" : "\r\n";
        for (size_t k = 0; k < file.size(); ++k) {
            ScriviRigaColonna(file[k].data(), riga);
            testo.append(riga, 15);
            testo += k % 97 == 3 ? fine + "   " + fine : fine;
            if (guasta && k == dove) testo += "01 02" + fine;
        }
        if (caso % 5 == 2 && !file.empty()) testo.resize(testo.size() - fine.size());
        if (caso % 5 == 3) testo += "\r";
        cartella.Scrivi("quv/prova.cna", testo);
        guaste += guasta;
        Impostazione i = ImpostazioneCasuale(g);
        i.TipoOrtogonale = 0;
        i.SoloCalcolo = 0;
        i.Rielaborazione = 1;
        p.Sistema.ColonneDaRielaborare = static_cast<int32_t>(file.size());
        const Risultato uno = Sviluppa(i, 1);
        conColonne += uno.Interrotto == 0 && uno.Finali > 0;
        for (int lavoratori : {2, tutti}) Confronta(uno, Sviluppa(i, lavoratori), caso);
    }
    EXPECT_GT(conColonne, 40);
    EXPECT_GT(guaste, 5);
}

// A design of the forecast's columns in shuffled order, filtered by random
// tables, sometimes into a store too small for its passing rows (the run ends
// with its failure).
TEST_F(SviluppoParallelo, FiltroDelRidottoDuePiuLavoratoriComeUno) {
    struct Filtrato {
        std::vector<std::array<uint8_t, 5>> Memoria;
        int32_t Condizionate = 0, Interrotto = 0, Messaggi = 0;
        std::vector<int64_t> Passi;
        bool operator==(const Filtrato&) const = default;
    };
    class Conta : public Domande {
    public:
        int Avviso(const Messaggio&) override { return ++avvisi, RispostaSi; }
        int avvisi = 0;
    };
    std::mt19937 g(7577);
    Generatore generatore(g, p);
    const int tutti = TuttiILavoratori();
    int piene = 0;
    for (int caso = 0; caso < 60; ++caso) {
        generatore.ConQuadriAndOr = caso % 3 == 0;
        generatore.Genera();
        for (int x = 1; x <= 50; ++x)
            if (g() % 6 == 0) p.Sistema.StatoNumeri[x] = std::max(p.Sistema.StatoNumeri[x], int32_t{NumeroInGioco});
        std::vector<std::array<uint8_t, 5>> disegno = ColonneIntegrali(p.Sistema.StatoNumeri);
        std::shuffle(disegno.begin(), disegno.end(), g);
        const int32_t capacita = g() % 3 == 0 ? static_cast<int32_t>(g() % 200 + 1) : 300000;
        auto filtra = [&](int lavoratori) {
            ImpostaLavoratoriSviluppo(lavoratori);
            p.Sistema.Colonne.Alloca(capacita);
            Filtrato f;
            Conta domande;
            OpzioniSviluppo o;
            o.Messaggi = &domande;
            o.Progresso = [&f](int64_t fatto, int64_t) {
                f.Passi.push_back(fatto);
                return true;
            };
            FiltraRidotto(p, o, disegno);
            for (int32_t k = 1; k <= p.Sistema.NumColonneInMemoria; ++k) {
                const uint8_t* c = p.Sistema.Colonne.Riga(k);
                f.Memoria.push_back({c[0], c[1], c[2], c[3], c[4]});
            }
            f.Condizionate = p.Sistema.NumColonneCondizionate;
            f.Interrotto = p.InterrompiSviluppo;
            f.Messaggi = domande.avvisi;
            return f;
        };
        const Filtrato uno = filtra(1);
        piene += uno.Interrotto;
        for (int lavoratori : {2, tutti}) EXPECT_TRUE(filtra(lavoratori) == uno) << caso;
    }
    EXPECT_GT(piene, 3);
}
