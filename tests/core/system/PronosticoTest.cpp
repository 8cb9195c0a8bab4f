#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/program/AvvioUscita.h"
#include "core/program/ProcedureSistema.h"
#include "core/system/EuroNumeri.h"
#include "core/program/Programma.h"
#include "core/program/CopiePronostico.h"
#include "core/system/Pronostico.h"
#include "core/system/PronosticoStatistico.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"

namespace {

struct ProgrammaProva {
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    ProgrammaProva() { AvviaProgramma(p); }
};

}  // namespace

TEST(Pronostico, ModiDellaCellaConIlLimiteDiQuattroFissi) {
    SistemaCorrente s;
    // Toggling to fixed works while fewer than four are fixed.
    for (int n : {1, 2, 3, 4}) EXPECT_TRUE(ApplicaModoCella(s, n, CellaCommutaCapogioco));
    EXPECT_EQ(s.NumFisse, 4);
    EXPECT_FALSE(ApplicaModoCella(s, 5, CellaCommutaCapogioco));  // stays out
    EXPECT_EQ(s.StatoNumeri[5], NumeroEscluso);
    EXPECT_FALSE(ApplicaModoCella(s, 5, CellaCapogioco));
    // A fixed number toggled goes out, not in play.
    EXPECT_TRUE(ApplicaModoCella(s, 1, CellaCommutaInGioco));
    EXPECT_EQ(s.StatoNumeri[1], NumeroEscluso);
    EXPECT_EQ(s.NumFisse, 3);
    EXPECT_TRUE(ApplicaModoCella(s, 5, CellaCapogioco));
    EXPECT_TRUE(ApplicaModoCella(s, 6, CellaCommutaInGioco));
    EXPECT_EQ(s.StatoNumeri[6], NumeroInGioco);
    EXPECT_TRUE(ApplicaModoCella(s, 6, CellaCommutaCapogioco));  // in play -> out
    EXPECT_EQ(s.StatoNumeri[6], NumeroEscluso);
    EXPECT_FALSE(ApplicaModoCella(s, 7, CellaNessuna));
    EXPECT_FALSE(ApplicaModoCella(s, 7, CellaGiaApplicata));
}

TEST(Pronostico, TastiDellaGriglia) {
    for (int c : {8, int('-'), int('C'), int('c')}) EXPECT_EQ(ModoDelTasto(c), CellaEsclusa);
    for (int c : {int(' '), int('+'), int('S'), int('s')}) EXPECT_EQ(ModoDelTasto(c), CellaInGioco);
    for (int c : {'F', 'f'}) EXPECT_EQ(ModoDelTasto(c), CellaCapogioco);
    EXPECT_FALSE(ModoDelTasto('x').has_value());
    EXPECT_EQ(NumeroSuccessivo(10), 11);
    EXPECT_EQ(NumeroSuccessivo(50), 1);
}

TEST(Pronostico, DoppioClicInSospesoAnnullaLaModifica) {
    ProgrammaProva t;
    t.p.ParametroComune = DoppioClicElenco;
    EXPECT_FALSE(ApplicaModificaCella(t.p, 3, CellaCommutaInGioco, false));
    EXPECT_EQ(t.p.Sistema.StatoNumeri[3], NumeroEscluso);
    EXPECT_EQ(t.p.ParametroComune, 0);
    EXPECT_FALSE(t.p.Sistema.SistemaModificato);
    EXPECT_TRUE(ApplicaModificaCella(t.p, 3, CellaCommutaInGioco, false));
    EXPECT_EQ(t.p.Sistema.StatoNumeri[3], NumeroInGioco);
    EXPECT_TRUE(t.p.Sistema.SistemaModificato);
}

TEST(Pronostico, LaModificaTogliIlRisultatoSviluppato) {
    ProgrammaProva t;
    SistemaCorrente& s = t.p.Sistema;
    s.SviluppoEseguito = true;
    s.NumColonneInMemoria = s.NumColonneFinali = s.NumColonneCondizionate = 6;
    // The click that ends a drag changes no number but drops the result.
    EXPECT_TRUE(ApplicaModificaCella(t.p, 3, CellaNessuna, true));
    EXPECT_EQ(s.NumColonneInMemoria, 0);
    EXPECT_FALSE(s.SviluppoEseguito);
    EXPECT_TRUE(s.SistemaModificato);
    EXPECT_EQ(s.StatoNumeri[3], NumeroEscluso);

    // During a development (a live recount) the store belongs to the run: the
    // change leaves it, and the recount stops the run, which empties itself.
    s.SviluppoEseguito = true;
    s.NumColonneInMemoria = s.NumColonneFinali = 6;
    uint8_t* riga = s.Colonne.Riga(1);
    t.p.SviluppoInCorso = true;
    EXPECT_TRUE(ApplicaModificaCella(t.p, 4, CellaCommutaInGioco, true));
    EXPECT_EQ(s.StatoNumeri[4], NumeroInGioco);
    EXPECT_EQ(s.NumColonneInMemoria, 6);
    EXPECT_EQ(s.Colonne.Riga(1), riga);
}

TEST(Pronostico, ContatoriDiUnPronosticoVuoto) {
    ProgrammaProva t;
    const TestiContatori c = TestiPronostico(t.p);
    EXPECT_EQ(c.Labba[0], " 0");
    EXPECT_EQ(c.Labba[6], "0");
    EXPECT_EQ(c.Labba[1], " 0");  // no column below five numbers, though the table keeps 1
    EXPECT_EQ(c.Labba[7], "5");
    EXPECT_EQ(c.Labba[10], "5");
    EXPECT_EQ(c.Labba[5], "0");
    EXPECT_EQ(c.Labba[8], "0");
    EXPECT_EQ(c.Labba[9], "0");
    EXPECT_EQ(c.ColonneFinali, "Colonne finali =  0");
}

// Every column holds the fixed numbers: 7 in play with f fixed give
// C(7 - f, 5 - f) integral columns, and the cost of those.
TEST(Pronostico, ColonneIntegraliConINumeriFissi) {
    const struct { int fisse; const char* colonne; const char* costo; } casi[] = {
        {0, " 21", "10,50"}, {1, " 15", "7,50"}, {2, " 10", "5,00"}, {3, " 6", "3,00"}, {4, " 3", "1,50"},
    };
    for (const auto& k : casi) {
        ProgrammaProva t;
        for (int n = 1; n <= 7; ++n) t.p.Sistema.StatoNumeri[n] = n <= k.fisse ? NumeroCapogioco : NumeroInGioco;
        t.p.Sistema.StatoEuroNumeri[3] = t.p.Sistema.StatoEuroNumeri[11] = 1;
        CalcolaCoppieEuroNumeri(t.p.Varie, t.p.Sistema);
        const TestiContatori c = TestiPronostico(t.p);
        EXPECT_EQ(c.Labba[1], k.colonne) << k.fisse;
        EXPECT_EQ(ContaPronostico(t.p), 7);
        EXPECT_EQ(t.p.Sistema.CostoSistemaTesto, k.costo) << k.fisse;
    }
}

// Every window that rewrites the forecast drops the result of the old one and
// counts the new one: no held count, no "Colonne finali" of the old columns,
// the integral's cost.
TEST(Pronostico, UnPronosticoRiscrittoDaAltreFinestreRiconta) {
    const struct {
        const char* nome;
        void (*scrivi)(Programma&);
    } scrittori[] = {
        {"frequenze", [](Programma& p) {
             std::vector<std::string> righe;
             for (int n = 1; n <= 50; ++n) righe.push_back(std::to_string(n));
             EsportaRigheSulPronostico(p, righe, 1, 8, false);
         }},
        {"ritardatari", [](Programma& p) { CopiaRitardatariNelPronostico(p, {1, 2, 3, 4, 5, 6, 7, 8}); }},
        {"casuale", [](Programma& p) {
             int n = 0;
             PronosticoCasuale(p, 8, [&n] { return ++n; });
         }},
    };
    for (const auto& w : scrittori) {
        SCOPED_TRACE(w.nome);
        ProgrammaProva t;
        SistemaCorrente& s = t.p.Sistema;
        for (int n = 11; n <= 20; ++n) s.StatoNumeri[n] = NumeroInGioco;
        s.StatoEuroNumeri[3] = s.StatoEuroNumeri[11] = 1;
        s.NumColonneFinali = s.NumColonneCondizionate = s.NumColonneInMemoria = 252;
        s.SviluppoEseguito = true;
        w.scrivi(t.p);
        const TestiContatori c = TestiPronostico(t.p);
        EXPECT_EQ(c.Labba[0], " 8");
        EXPECT_EQ(c.Labba[1], " 56");
        EXPECT_EQ(c.Labba[4], " 0");
        EXPECT_EQ(c.Labba[2], "28,00");
        EXPECT_EQ(c.ColonneFinali, "Colonne finali =  0");
        EXPECT_FALSE(HaRisultato(s));
        EXPECT_TRUE(s.SistemaModificato);
    }
}

// "Col. Eliminate" of a system shown again (after an open) is the run's: a
// reduction below full coverage counts the columns it represented, any other
// result the columns examined, which are the integral shown (fixed numbers in
// every column) or the columns of the system opened for re-working.
TEST(Pronostico, ColonneEliminateComeDalloSviluppo) {
    const struct Caso {
        const char* nome;
        int numeri, fisse;
        float copertura;
        uint8_t modo;
        int32_t daRielaborare, condizionate, ridotte, rappresentate;
        const char* eliminate;
    } casi[] = {
        // g4 at 90 % on 50 numbers with "Somma totale" 99..154.
        {"copertura 90", 50, 0, 90, 0, 0, 1320873, 18366, 1188787, " 1170421"},
        {"copertura 100", 50, 0, 100, 0, 0, 1320873, 18366, 1320873, " 2100394"},
        {"integrale, un fisso", 7, 1, 100, 0, 0, 15, 0, 0, " 0"},
        {"condizioni, un fisso", 7, 1, 100, 0, 0, 9, 0, 0, " 6"},
        // The column system opened for re-working, before and after the run.
        {"da rielaborare", 50, 0, 90, 1, 213, 213, 0, 0, " 0"},
        {"rielaborato", 50, 0, 100, 1, 213, 150, 0, 0, " 63"},
        {"rielaborato e ridotto al 90 %", 50, 0, 90, 1, 213, 150, 12, 140, " 128"},
        {"nessun risultato", 50, 0, 90, 0, 0, 0, 0, 0, "0"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        ProgrammaProva t;
        SistemaCorrente& s = t.p.Sistema;
        for (int n = 1; n <= k.numeri; ++n) s.StatoNumeri[n] = n <= k.fisse ? NumeroCapogioco : NumeroInGioco;
        s.TipoSviluppo = SviluppoGaranzia4;
        s.CoperturaPercento = k.copertura;
        s.ModoRielaborazione = k.modo;
        s.ColonneDaRielaborare = k.daRielaborare;
        s.NumColonneCondizionate = k.condizionate;
        s.NumColonneRidotte = k.ridotte;
        s.NumColonneFinali = k.ridotte > 0 ? k.ridotte : k.condizionate;
        s.NumColonneRappresentate = k.rappresentate;
        EXPECT_EQ(TestiPronostico(t.p).Labba[5], k.eliminate);
    }
}

TEST(Pronostico, ContatoriDopoUnoSviluppo) {
    ProgrammaProva t;
    SistemaCorrente& s = t.p.Sistema;
    for (int n = 1; n <= 10; ++n) s.StatoNumeri[n] = NumeroInGioco;
    s.StatoNumeri[1] = NumeroCapogioco;
    s.NumColonneFinali = 252;
    s.NumColonneCondizionate = 252;
    TestiContatori c = TestiPronostico(t.p);
    EXPECT_EQ(c.Labba[0], " 10");
    EXPECT_EQ(c.Labba[6], "1");
    EXPECT_EQ(c.Labba[1], " 126");  // the columns of nine numbers that hold the fixed one
    EXPECT_EQ(c.ColonneFinali, "Colonne finali =  252");
    EXPECT_TRUE(s.ColonneDaSalvare);
    // After a reduction the reduced count shows.
    s.NumColonneRidotte = 3;
    s.NumColonneRappresentate = 900;
    c = TestiPronostico(t.p);
    EXPECT_EQ(c.ColonneFinali, "Colonne finali =  3");
    EXPECT_EQ(c.Labba[9], " 900");
    EXPECT_EQ(c.Labba[8], "300,00");
    s.NumColonneRappresentate = 0;
    c = TestiPronostico(t.p);
    EXPECT_EQ(c.Labba[9], " 0");
    EXPECT_EQ(c.Labba[8], "0");
}

TEST(Pronostico, TestiDelFattoreDiRiduzione) {
    const std::vector<std::pair<float, std::string>> casi = {
        {1.2345f, "1,23"}, {12.3456f, "12,34"}, {123.456f, "123,45"}, {1234.5f, "1234,50"},
        {2.0f, "2,00"},    {0.5f, "0,50"},      {300.0f, "300,00"},   {166.83f, "166,83"},
        {99.0f, "99,00"},  {3406.3f, "3406,30"}, {2118760.0f, "2118760,00"},
    };
    for (const auto& [r, atteso] : casi) EXPECT_EQ(FattoreRiduzioneMostrato(r), atteso) << r;
}

TEST(Pronostico, EtichetteGaranziaESu) {
    // An orthogonal type shows its design's points and numbers drawn, as the
    // set-up dialog writes them: "3 Punti con 4 estratti" is Gar. 3 Su. 4.
    const std::vector<std::tuple<int32_t, std::string, std::string>> orto = {
        {0, "5", "5"}, {1, " 4", "4"}, {2, " 3", "3"}, {3, " 2", "2"}, {4, " 3", "4"},
        {5, " 2", "4"}, {6, " 1", "4"}, {7, " 2", "3"}, {8, " 1", "3"}, {9, " 1", "2"},
    };
    for (const auto& [tipo, gar, su] : orto) {
        EXPECT_EQ(TestoSu(tipo), su) << tipo;
        EXPECT_EQ(TestoGaranzia(tipo ? 3 : 0, tipo), gar) << tipo;
    }
    EXPECT_EQ(TestoGaranzia(0, 0), "5");
    EXPECT_EQ(TestoGaranzia(20, 0), "5");
    EXPECT_EQ(TestoGaranzia(23, 0), "0");
    EXPECT_EQ(TestoGaranzia(3, 0), " 3");
}

TEST(Pronostico, UnaModificaDuranteIlRicalcoloLoRiavviaUnaVolta) {
    ProgrammaProva t;
    Programma& p = t.p;
    DomandeProva d;
    p.Varie.CalcoloImmediato = 1;
    std::vector<int> sviluppi;
    int cambi = 0;
    // The development: starts by clearing the stop flag, and while it runs a
    // change arrives (the first time only) which calls the loop again.
    std::function<void()> sviluppa = [&] {
        p.InterrompiSviluppo = 0;
        sviluppi.push_back(p.Sistema.StatoNumeri[7]);
        if (cambi++ == 0) {
            p.Sistema.StatoNumeri[7] = NumeroInGioco;
            RicalcoloImmediato(p, d, sviluppa);  // the inner call only stops the run
            EXPECT_EQ(p.InterrompiSviluppo, 1);
        }
    };
    RicalcoloImmediato(p, d, sviluppa);
    ASSERT_EQ(sviluppi.size(), 2u);
    EXPECT_EQ(sviluppi[1], NumeroInGioco);  // the second run sees the newer forecast
    EXPECT_EQ(p.Varie.CalcoloImmediato, 1);
    EXPECT_FALSE(p.RicalcoloInCorso);

    // The stop button ends the loop after the current run.
    sviluppi.clear();
    RicalcoloImmediato(p, d, [&] {
        p.InterrompiSviluppo = 0;
        sviluppi.push_back(0);
        p.StopRicalcolo = StopRicalcoloUtente;
        p.InterrompiSviluppo = 1;
    });
    EXPECT_EQ(sviluppi.size(), 1u);
    EXPECT_EQ(p.StopRicalcolo, 0);

    // Without the immediate calculation nothing runs.
    p.Varie.CalcoloImmediato = 0;
    RicalcoloImmediato(p, d, [&] { sviluppi.push_back(1); });
    EXPECT_EQ(sviluppi.size(), 1u);
}

// A development that throws leaves no recount marked as running and the
// immediate calculation on: a flag left set would hold every window that
// waits for the recount to end (a condition editor's close among them).
TEST(Pronostico, UnRicalcoloInterrottoDaUnEccezioneNonRestaInCorso) {
    ProgrammaProva t;
    DomandeProva d;
    t.p.Varie.CalcoloImmediato = 1;
    EXPECT_THROW(RicalcoloImmediato(t.p, d, [] { throw std::runtime_error("sviluppo"); }), std::runtime_error);
    EXPECT_FALSE(t.p.RicalcoloInCorso);
    EXPECT_EQ(t.p.Varie.CalcoloImmediato, 1);
}

// The live recount refuses as the develop button: five numbers or more and
// fewer than two EuroNumeri ask for them and develop nothing; under five
// numbers nothing is said (the development itself does nothing then).
TEST(Pronostico, IlRicalcoloSenzaDueEuroNumeriRifiutaComeLoSviluppo) {
    struct Caso {
        int numeri, euro;
        int sviluppi;
        const char* riga;  // the second line asked, or none
    };
    for (const Caso k : {Caso{10, 0, 0, "scegliere almeno 2 EuroNumeri (ora 0)"},
                         Caso{5, 1, 0, "scegliere almeno 2 EuroNumeri (ora 1)"}, Caso{10, 2, 1, nullptr},
                         Caso{4, 0, 1, nullptr}}) {
        SCOPED_TRACE(std::to_string(k.numeri) + " " + std::to_string(k.euro));
        ProgrammaProva t;
        DomandeProva d;
        t.p.Varie.CalcoloImmediato = 1;
        for (int n = 1; n <= k.numeri; ++n) t.p.Sistema.StatoNumeri[n] = NumeroInGioco;
        for (int e = 1; e <= k.euro; ++e) t.p.Sistema.StatoEuroNumeri[e] = 1;
        int sviluppi = 0;
        RicalcoloImmediato(t.p, d, [&] {
            t.p.InterrompiSviluppo = 0;
            ++sviluppi;
        });
        EXPECT_EQ(sviluppi, k.sviluppi);
        ASSERT_EQ(d.chieste.size(), k.riga ? 1u : 0u);
        if (!k.riga) continue;
        EXPECT_EQ(d.chieste[0].Titolo, "Sviluppo:");
        EXPECT_EQ(d.chieste[0].Righe[0], "per poter andare allo sviluppo");
        EXPECT_EQ(d.chieste[0].Righe[1], k.riga);
        EXPECT_EQ(d.chieste[0].Righe[2], "");
        EXPECT_EQ(t.p.Varie.CalcoloImmediato, 1);
    }
}

// The run command's check and the one of a print road: the develop button's
// message with only the EuroNumeri line, or nothing at all where the run
// command is silent (under five numbers); a print refused speaks of printing.
TEST(Pronostico, IlComandoDiSviluppoEUnaGiocataRifiutanoSenzaDueEuroNumeri) {
    struct Caso {
        int numeri, euro;
        bool sviluppo;     // SviluppoAmmesso
        const char* riga;  // its message's second line, or none
        bool giocata;      // EuroNumeriPerGiocare, whose refusal always speaks, of printing
    };
    for (const Caso k :
         {Caso{10, 0, false, "scegliere almeno 2 EuroNumeri (ora 0)", false},
          Caso{5, 1, false, "scegliere almeno 2 EuroNumeri (ora 1)", false}, Caso{4, 0, false, nullptr, false},
          Caso{5, 2, true, nullptr, true}, Caso{0, 12, false, nullptr, true}}) {
        SCOPED_TRACE(std::to_string(k.numeri) + " " + std::to_string(k.euro));
        SistemaCorrente s;
        for (int n = 1; n <= k.numeri; ++n) s.StatoNumeri[n] = n <= 2 ? NumeroCapogioco : NumeroInGioco;
        for (int e = 1; e <= k.euro; ++e) s.StatoEuroNumeri[e] = 1;
        DomandeProva d;
        EXPECT_EQ(SviluppoAmmesso(s, d), k.sviluppo);
        EXPECT_EQ(SviluppoPossibile(s), k.sviluppo);
        ASSERT_EQ(d.chieste.size(), k.riga ? 1u : 0u);
        if (k.riga) {
            EXPECT_EQ(d.chieste[0].Titolo, "Sviluppo:");
            EXPECT_EQ(d.chieste[0].Righe[0], "per poter andare allo sviluppo");
            EXPECT_EQ(d.chieste[0].Righe[1], k.riga);
            EXPECT_EQ(d.chieste[0].Righe[2], "");
        }
        DomandeProva g;
        EXPECT_EQ(EuroNumeriPerGiocare(s, g), k.giocata);
        ASSERT_EQ(g.chieste.size(), k.giocata ? 0u : 1u);
        if (!k.giocata) {
            EXPECT_EQ(g.chieste[0].Modo, ModoAvvisoOkManomesso);
            EXPECT_EQ(g.chieste[0].Titolo, "Stampa:");
            EXPECT_EQ(g.chieste[0].Righe[0], "per poter stampare");
            EXPECT_EQ(g.chieste[0].Righe[1], "scegliere almeno 2 EuroNumeri (ora " + std::to_string(k.euro) + ")");
            EXPECT_EQ(g.chieste[0].Righe[2], "");
        }
    }
}

// Every way of changing the forecast drops the result it no longer matches,
// and a result read back shows the columns the integral lost.
TEST(Pronostico, UnCambioDelPronosticoAzzeraIlRisultato) {
    ProgrammaProva t;
    SistemaCorrente& s = t.p.Sistema;
    for (int n = 1; n <= 15; ++n) s.StatoNumeri[n] = NumeroInGioco;
    auto risultato = [&] {
        s.NumColonneCondizionate = 3003;
        s.NumColonneRidotte = 18;
        s.NumColonneFinali = s.NumColonneInMemoria = 18;
        s.NumColonneRappresentate = 2754;
        s.SviluppoEseguito = false;  // a reopened system: counters without the flag
    };
    risultato();
    TestiContatori c = TestiPronostico(t.p);
    EXPECT_EQ(c.Labba[5], " 2985");
    EXPECT_EQ(c.Labba[8], "153,00");

    t.p.SviluppoInCorso = true;  // a running recount keeps its store
    PronosticoCambiato(t.p);
    EXPECT_EQ(s.NumColonneFinali, 18);
    t.p.SviluppoInCorso = false;
    PronosticoCambiato(t.p);
    EXPECT_TRUE(s.SistemaModificato);
    c = TestiPronostico(t.p);
    for (int i : {3, 4, 5, 8, 9}) EXPECT_EQ(c.Labba[i].find_first_not_of(" 0"), std::string::npos) << i;
    EXPECT_EQ(c.ColonneFinali, "Colonne finali =  0");
}

// The counts the forecast window goes by are those its counters show: the
// number a counter text reads as, and only counters 0 and 4 are kept.
TEST(Pronostico, IContatoriMostratiSonoIlNumeroDelTesto) {
    const std::vector<std::pair<std::string, int64_t>> casi = {
        {" 5", 5}, {"-3", -3}, {"0", 0}, {"", 0}, {"  12 \t", 12}, {"+7", 7}, {"-", 0}, {"1,23", 0},
        {"11.904,00", 0}, {"5 6", 0}, {"9223372036854775807", INT64_MAX}, {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", 0}, {"-9223372036854775809", 0}, {"Sistema 5", 0}};
    for (const auto& [testo, atteso] : casi) EXPECT_EQ(ValoreContatore(testo), atteso) << '"' << testo << '"';

    SistemaCorrente s;
    ContatoreMostrato(s, 4, " 792");
    ContatoreMostrato(s, 0, " 12");
    ContatoreMostrato(s, 3, " 40");  // another counter changes neither
    EXPECT_EQ(s.CondizionateMostrate, 792);
    EXPECT_EQ(s.NumeriInGiocoMostrati, 12);
    // "Numeri in gioco" is read as a 32-bit count: beyond it, 0.
    ContatoreMostrato(s, 0, " 4294967296");
    EXPECT_EQ(s.NumeriInGiocoMostrati, 0);
    ContatoreMostrato(s, 4, " 4294967296");
    EXPECT_EQ(s.CondizionateMostrate, 4294967296);
}
