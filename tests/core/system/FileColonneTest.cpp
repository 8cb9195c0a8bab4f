#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>

#include "SupportoSistema.h"
#include "core/app/TestoFile.h"
#include "core/program/AvvioUscita.h"
#include "core/program/ProcedureFileSistema.h"
#include "core/system/FileColonne.h"
#include "core/system/FileSistema.h"
#include "support/CartellaProva.h"
#include "support/SolaLettura.h"

namespace fs = std::filesystem;

namespace {

std::unique_ptr<Programma> Avvia(const CartellaProva& c, int32_t capacita) {
    auto p = std::make_unique<Programma>(c.Percorso(), capacita);
    EXPECT_TRUE(AvviaProgramma(*p));
    p->Varie.SalvaColonneConSistema = 1;
    return p;
}

// A system of `totale` columns whose store (capacity `capacita`) is full and
// whose overflow file holds the rest, in the engine's line form.
void SistemaConEccedenza(const CartellaProva& c, Programma& p, int32_t totale) {
    const int32_t capacita = p.Sistema.Colonne.MaxColonne();
    auto tutto = std::make_unique<Programma>(c.Percorso(), totale);
    tutto->Sistema.Colonne.Alloca(totale);
    RiempiColonne(*tutto, totale);
    std::string eccedenza;
    for (int32_t r = capacita + 1; r <= totale; ++r) {
        for (int k = 0; k < 5; ++k) eccedenza += " " + std::to_string(tutto->Sistema.Colonne.Riga(r)[k]) + " ";
        eccedenza += "\r\n";
    }
    c.Scrivi("quv/quv.quv", eccedenza);
    for (int32_t r = 1; r <= capacita; ++r)
        std::copy_n(tutto->Sistema.Colonne.Riga(r), 5, p.Sistema.Colonne.Riga(r));
    p.Sistema.NumColonneInMemoria = capacita;
    p.Sistema.NumColonneFinali = totale;
    p.Sistema.SistemaSviluppato = true;
}

}  // namespace

TEST(FileColonne, FormaDellaRiga) {
    const uint8_t col[5] = {5, 12, 23, 34, 45};
    char riga[16] = {};
    ScriviRigaColonna(col, riga);
    EXPECT_STREQ(riga, " 5  12 23 34 45");
    const uint8_t sette[5] = {7, 8, 9, 10, 50};
    ScriviRigaColonna(sette, riga);
    EXPECT_STREQ(riga, " 7  8  9  10 50");

    uint8_t n[5];
    struct Caso {
        const char* riga;
        bool valida;
    };
    const Caso casi[] = {
        {" 5  12 23 34 45", true},   {"5 12 23 34 45", true},  {"  1  2  3  4  50  ", true},
        {"\t1 2 3 4 5", true},       {"1 2 3 4", false},       {"1 2 3 4 5 6", false},
        {"0 2 3 4 5", false},        {"1 2 3 4 51", false},    {"1 3 2 4 5", true},
        {"1 2 2 4 5", false},        {"1 2 3 4 005", true},    {"1,2,3,4,5", false},
        {"1 2 3 4 100", false},
        {"1 2 3 4 5x", false},       {"", false},
    };
    for (const Caso& caso : casi) EXPECT_EQ(LeggiRigaColonna(caso.riga, n), caso.valida) << caso.riga;
    ASSERT_TRUE(LeggiRigaColonna("  1  2  3  4  50  ", n));
    EXPECT_EQ(n[4], 50);
    ASSERT_TRUE(LeggiRigaColonna("50 4 3 2 1", n));  // read sorted
    EXPECT_EQ(n[0], 1);
    EXPECT_EQ(n[4], 50);
}

TEST(FileColonne, EccedenzaDivisaERicaricata) {
    CartellaProva c;
    auto p = Avvia(c, 10);
    SistemaConEccedenza(c, *p, 15);
    p->Sistema.NomeSistema = "grande";
    ASSERT_TRUE(SalvaSistema(*p).Riuscito);
    const auto righe = Righe(c.Leggi("quv/grande.cna"));
    ASSERT_EQ(righe.size(), 15u);
    EXPECT_EQ(righe[0], " 1  2  3  4  15 ");  // overflow part first, as the engine wrote it
    EXPECT_EQ(righe[5], " 1  2  3  4  5 ");   // then the store
    EXPECT_EQ(righe[14], " 1  2  3  4  14");

    // Same capacity: same split.
    auto q = Avvia(c, 10);
    ASSERT_TRUE(LeggiSistema(*q, "grande", 0).Riuscito);
    EXPECT_EQ(q->Sistema.NumColonneInMemoria, 10);
    EXPECT_EQ(q->Sistema.NumColonneFinali, 15);
    EXPECT_EQ(Righe(c.Leggi("quv/quv.quv")).size(), 5u);
    EXPECT_EQ(Righe(c.Leggi("quv/quv.quv"))[0], "1  2  3  4  15 ");

    // A smaller store: more of it in the overflow file, the order kept.
    auto piccolo = Avvia(c, 8);
    ASSERT_TRUE(LeggiSistema(*piccolo, "grande", 0).Riuscito);
    EXPECT_EQ(piccolo->Sistema.NumColonneInMemoria, 8);
    const auto eccedenza = Righe(c.Leggi("quv/quv.quv"));
    ASSERT_EQ(eccedenza.size(), 7u);
    EXPECT_EQ(eccedenza[5], "1  2  3  4  5 ");
    EXPECT_EQ(piccolo->Sistema.Colonne(8, 5), 14);

    // A larger one: everything in memory, the overflow file empty.
    auto largo = Avvia(c, 100);
    ASSERT_TRUE(LeggiSistema(*largo, "grande", 0).Riuscito);
    EXPECT_EQ(largo->Sistema.NumColonneInMemoria, 15);
    EXPECT_EQ(c.Leggi("quv/quv.quv"), "");
    EXPECT_EQ(largo->Sistema.Colonne(1, 5), 15);
    EXPECT_EQ(largo->Sistema.Colonne(6, 5), 5);
}

TEST(FileColonne, SalvataggioAnnullatoOFallitoTieneTutto) {
    CartellaProva c;
    auto p = Avvia(c, 5000);
    RiempiColonne(*p, 2500);
    p->Sistema.NomeSistema = "sis";
    p->Sistema.SistemaSviluppato = true;
    p->Sistema.SistemaModificato = true;
    c.Scrivi("quv/sis.cna", "vecchio");
    c.Scrivi("quv/sis.sse", "vecchio");
    int chiamate = 0;
    const EsitoFile e = SalvaSistema(*p, [&](int64_t fatto, int64_t totale) {
        ++chiamate;
        EXPECT_EQ(totale, 2500);
        return fatto < 2000;
    });
    EXPECT_TRUE(e.Annullato);
    EXPECT_FALSE(e.Riuscito);
    EXPECT_FALSE(e.Avviso);
    EXPECT_EQ(chiamate, 2);
    EXPECT_EQ(c.Leggi("quv/sis.cna"), "vecchio");
    EXPECT_EQ(c.Leggi("quv/sis.sse"), "vecchio");
    EXPECT_EQ(p->Sistema.NumColonneInMemoria, 2500);
    EXPECT_NE(p->Sistema.Colonne(2500, 5), 0);
    EXPECT_TRUE(p->Sistema.SistemaModificato);
    EXPECT_TRUE(p->Sistema.SistemaSviluppato);
    for (const auto& voce : fs::directory_iterator(c / "quv"))
        EXPECT_EQ(voce.path().filename().string().find('~'), std::string::npos) << voce.path();

    // The overflow file shorter than the counters say: a failure, reported.
    p->Sistema.NumColonneFinali = 2503;
    c.Scrivi("quv/quv.quv", " 1  2  3  4  5 \r\n");
    const EsitoFile f = SalvaSistema(*p);
    EXPECT_FALSE(f.Riuscito);
    ASSERT_TRUE(f.Avviso);
    EXPECT_EQ(f.Avviso->Titolo, "Errore:");
    EXPECT_EQ(c.Leggi("quv/sis.cna"), "vecchio");
    EXPECT_EQ(c.Leggi("quv/sis.sse"), "vecchio");
}

TEST(FileColonne, FileDiColonneGuastiSegnalati) {
    CartellaProva c;
    auto p = Avvia(c, 100);
    RiempiColonne(*p, 4);
    p->Sistema.NomeSistema = "base";
    p->Sistema.SistemaSviluppato = true;
    p->Condizioni.CondAttiva[111] = 1;
    ASSERT_TRUE(SalvaSistema(*p).Riuscito);
    const std::string buono = c.Leggi("quv/base.cna");
    // What a good file holds is loaded: a line that is not a column is left
    // out and named, a short file gives the columns it has.
    struct Caso {
        const char* nome;
        std::string cna;
        bool esiste;
        int32_t colonne;      // columns read
        const char* avviso;   // first line of the notice; empty: none
        const char* righe;    // the line of the notice naming the lines left out
    };
    const char* incompleto = "Il file delle colonne ( base.cna ) è incompleto:";
    const Caso casi[] = {
        {"mancante", "", false, 0, "Il file delle colonne ( base.cna ) Non esiste o è stato manomesso!", ""},
        {"vuoto", "", true, 0, "Il file delle colonne ( base.cna ) Non esiste o è stato manomesso!", ""},
        {"corto", buono.substr(0, 17 * 3), true, 3, incompleto, ""},
        {"numero oltre 50", buono.substr(0, 17) + " 1  2  3  4  51\r\n" + buono.substr(34), true, 3, incompleto,
         "1 riga non è una colonna: riga 2"},
        {"non crescente", buono.substr(0, 17) + " 5  4  3  2  1 \r\n" + buono.substr(34), true, 4, "", ""},
        {"tre cifre", buono.substr(0, 17) + "001 002 003 004 005\r\n" + buono.substr(34), true, 4, "", ""},
        {"quattro numeri e riga vuota", " 1  2  3  4\r\n\r\n" + buono.substr(34), true, 2, incompleto,
         "2 righe non sono una colonna: riga 1, 2"},
    };
    for (const Caso& caso : casi) {
        fs::remove(c / "quv/base.cna");
        if (caso.esiste) c.Scrivi("quv/base.cna", caso.cna);
        auto q = Avvia(c, 100);
        const EsitoFile e = LeggiSistema(*q, "base", 0);
        EXPECT_TRUE(e.Riuscito) << caso.nome;  // the system itself is loaded
        EXPECT_EQ(e.Avviso ? e.Avviso->Righe[0] : "", caso.avviso) << caso.nome;
        if (*caso.righe) { EXPECT_EQ(e.Avviso->Righe[2], caso.righe) << caso.nome; }
        EXPECT_EQ(q->Condizioni.CondAttiva[111], 1) << caso.nome;
        EXPECT_EQ(q->Sistema.NumColonneInMemoria, caso.colonne) << caso.nome;
        EXPECT_EQ(q->Sistema.NumColonneFinali, caso.colonne) << caso.nome;
        if (caso.colonne < 4) { EXPECT_EQ(q->Sistema.NumColonneCondizionate, caso.colonne) << caso.nome; }
        EXPECT_TRUE(q->Sistema.SviluppoEseguito) << caso.nome;  // a load ends so, whole or not
        for (int32_t r = 1; r <= caso.colonne; ++r)
            EXPECT_TRUE(std::is_sorted(q->Sistema.Colonne.Riga(r), q->Sistema.Colonne.Riga(r) + 5)) << caso.nome;
    }
    // Blank lines after the counted ones hold nothing: no notice.
    c.Scrivi("quv/base.cna", buono + "\r\n  \r\n");
    auto q = Avvia(c, 100);
    const EsitoFile e = LeggiSistema(*q, "base", 0);
    EXPECT_FALSE(e.Avviso);
    EXPECT_EQ(q->Sistema.NumColonneInMemoria, 4);
}

// A column file longer than the count of its system file is read as it
// stands, every line of it, and the notice names both counts once.
TEST(FileColonne, FilePiuLungoDelSistemaLettoTutto) {
    CartellaProva c;
    auto p = Avvia(c, 100);
    RiempiColonne(*p, 4);
    p->Sistema.NumColonneCondizionate = 4;
    p->Sistema.NomeSistema = "base";
    p->Sistema.SistemaSviluppato = true;
    ASSERT_TRUE(SalvaSistema(*p).Riuscito);
    const std::string buono = c.Leggi("quv/base.cna");
    const std::string seconda = buono.substr(17, 17);
    struct Caso {
        const char* nome;
        std::string cna;
        int32_t capacita;
        int32_t righeFile;  // the lines the file holds, up to its last one with anything on it
        int32_t colonne;    // columns read: the system's count after the load
        const char* righe;  // the line of the notice naming the lines that are not a column
    };
    const Caso casi[] = {
        // a line written twice: both copies stay, the last line is not lost
        {"riga doppia", buono.substr(0, 34) + seconda + buono.substr(34), 100, 5, 5, ""},
        {"righe in piu non colonne", buono + "\r\nrumore\r\n\r\n", 100, 6, 4,
         "2 righe non sono una colonna: riga 5, 6"},
        // the store is full: the first line goes to the overflow file
        {"riga doppia a magazzino pieno", buono.substr(0, 34) + seconda + buono.substr(34), 4, 5, 5, ""},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        c.Scrivi("quv/base.cna", caso.cna);
        auto q = Avvia(c, caso.capacita);
        const EsitoFile e = LeggiSistema(*q, "base", 0);
        EXPECT_TRUE(e.Riuscito);
        ASSERT_TRUE(e.Avviso);
        EXPECT_EQ(e.Avviso->Righe[0], "Il file delle colonne ( base.cna ) non concorda con il sistema:");
        EXPECT_EQ(e.Avviso->Righe[1],
                  "il sistema indica 4 colonne, il file ha " + std::to_string(caso.righeFile) + " righe.");
        EXPECT_EQ(e.Avviso->Righe[2], caso.righe);
        EXPECT_EQ(e.Avviso->Righe[3], "Sono state lette " + std::to_string(caso.colonne) + " colonne.");
        EXPECT_EQ(q->Sistema.NumColonneFinali, caso.colonne);
        EXPECT_EQ(q->Sistema.NumColonneCondizionate, caso.colonne);
        // The columns in file order, overflow part first.
        std::vector<std::string> lette = Righe(c.Leggi("quv/quv.quv"));
        for (int32_t r = 1; r <= q->Sistema.NumColonneInMemoria; ++r) {
            char riga[16] = {};
            ScriviRigaColonna(q->Sistema.Colonne.Riga(r), riga);
            lette.emplace_back(riga);
        }
        std::vector<std::string> attese;
        for (const std::string& r : Righe(caso.cna))
            if (uint8_t n[5]; LeggiRigaColonna(r, n)) attese.push_back(r);
        ASSERT_EQ(lette.size(), attese.size());
        for (size_t i = 0; i < attese.size(); ++i) {
            uint8_t a[5], b[5];
            ASSERT_TRUE(LeggiRigaColonna(lette[i], a));
            ASSERT_TRUE(LeggiRigaColonna(attese[i], b));
            EXPECT_TRUE(std::equal(a, a + 5, b)) << i;
        }
    }
}

TEST(FileColonne, CaricamentoAnnullatoLasciaSenzaColonne) {
    CartellaProva c;
    auto p = Avvia(c, 5000);
    RiempiColonne(*p, 3000);
    p->Sistema.NomeSistema = "lungo";
    p->Sistema.SistemaSviluppato = true;
    ASSERT_TRUE(SalvaSistema(*p).Riuscito);
    auto q = Avvia(c, 5000);
    const EsitoFile e = LeggiSistema(*q, "lungo", 0, [](int64_t fatto, int64_t) { return fatto < 2000; });
    EXPECT_TRUE(e.Riuscito);
    EXPECT_TRUE(e.Annullato);
    EXPECT_FALSE(e.Avviso);
    EXPECT_EQ(q->Sistema.NumColonneInMemoria, 0);
    EXPECT_EQ(q->Sistema.NumColonneFinali, 0);
}

TEST(FileColonne, SistemaSenzaColonne) {
    CartellaProva c;
    auto p = Avvia(c, 100);
    p->Sistema.NomeSistema = "zero";
    p->Sistema.SistemaSviluppato = true;
    ASSERT_TRUE(SalvaSistema(*p).Riuscito);
    EXPECT_TRUE(fs::exists(c / "quv/zero.cna"));
    EXPECT_EQ(c.Leggi("quv/zero.cna"), "");
    auto q = Avvia(c, 100);
    const EsitoFile e = LeggiSistema(*q, "zero", 0);
    EXPECT_TRUE(e.Riuscito);
    EXPECT_FALSE(e.Avviso);
    EXPECT_TRUE(q->Sistema.SviluppoEseguito);
}

// The two files of a system are replaced together or not at all.
TEST(FileColonne, CoppiaSostituitaInsiemeONonDelTutto) {
    CartellaProva c;
    c.Scrivi("quv/a.sse", "vecchio a");
    c.Scrivi("quv/a.cna", "vecchio c");
    const fs::path sse = c / "quv/a.sse", cna = c / "quv/a.cna";
    // The second new file is missing: the first is not left beside the old one.
    const fs::path nuovoSse = ScriviAccanto(sse, "nuovo a");
    EXPECT_THROW(SostituisciInsieme({{nuovoSse, sse}, {c / "quv/manca", cna}}), ErroreScrittura);
    EXPECT_EQ(c.Leggi("quv/a.sse"), "vecchio a");
    EXPECT_EQ(c.Leggi("quv/a.cna"), "vecchio c");
    EXPECT_FALSE(fs::exists(nuovoSse));
    // Both complete: both replaced, nothing left aside.
    SostituisciInsieme({{ScriviAccanto(sse, "nuovo a"), sse}, {ScriviAccanto(cna, "nuovo c"), cna}});
    EXPECT_EQ(c.Leggi("quv/a.sse"), "nuovo a");
    EXPECT_EQ(c.Leggi("quv/a.cna"), "nuovo c");
    int file = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(c / "quv")) ++file;
    EXPECT_EQ(file, 2);
}

// In a folder that cannot be written, a whole column file is read whole when
// its system fits in memory; one that needs the overflow file is told once as
// the folder that cannot be written; only a file really damaged is "manomesso".
TEST(FileColonne, CartellaNonScrivibileNonFaManomessoUnFileIntegro) {
    CartellaProva c;
    auto p = Avvia(c, 100);
    RiempiColonne(*p, 15);
    p->Sistema.NomeSistema = "prova";
    p->Sistema.SistemaSviluppato = true;
    ASSERT_TRUE(SalvaSistema(*p).Riuscito);
    const std::string buono = c.Leggi("quv/prova.cna");
    c.Scrivi("quv/rotto.sse", c.Leggi("quv/prova.sse"));
    c.Scrivi("quv/rotto.cna", "rumore\r\n");
    c.Scrivi("quv/quv.quv", " 1  2  3  4  9 \r\n");  // left by an earlier run
    struct Caso {
        const char* nome;
        const char* sistema;
        int32_t capacita;
        bool solaLettura;    // else the folder is writable and a folder stands where the overflow file goes
        int32_t colonne;     // columns opened
        std::string avviso;  // the notice's title and lines, joined; empty: none
        bool errore;         // the notice reports a failure
    };
    const std::string quv = (c / "quv").string();
    const std::string senza = "Errore:|Il sistema ( prova.cna ) è stato aperto senza le sue colonne:|";
    const std::string intatto = "|Il file delle colonne è rimasto com'era.";
    const Caso casi[] = {
        {"entra in memoria", "prova", 100, true, 15, "", false},
        {"entra appena", "prova", 15, true, 15, "", false},
        {"non entra", "prova", 10, true, 0,
         senza + "quelle oltre la memoria non si possono scrivere nella cartella|" + quv + ": permesso negato." +
             intatto,
         true},
        {"non entra, eccedenza impedita", "prova", 10, false, 0,
         senza + "quelle oltre la memoria non si possono scrivere:|Impossibile sostituire il file " + quv +
             "/quv.quv: al suo posto c'è una cartella" + intatto,
         true},
        {"guasto davvero", "rotto", 100, true, 0,
         "Avviso:|Il file delle colonne ( rotto.cna ) Non esiste o è stato manomesso!|Il file non ha colonne.|"
         "Il sistema è stato aperto senza le sue colonne.|",
         false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        std::unique_ptr<Programma> q;
        EsitoFile e;
        const auto apri = [&] {
            q = Avvia(c, k.capacita);
            e = LeggiSistema(*q, k.sistema, 0);
        };
        if (k.solaLettura) {
            CartellaSolaLettura sola(c / "quv");
            ASSERT_EQ(ProvaScrittura(c / "quv"), EACCES);  // the folder is really read-only
            apri();
        } else {
            fs::remove(c / "quv/quv.quv");
            c.Scrivi("quv/quv.quv/x", "");
            apri();
            fs::remove_all(c / "quv/quv.quv");
        }
        EXPECT_TRUE(e.Riuscito);
        std::string avviso;
        if (e.Avviso) {
            avviso = e.Avviso->Titolo;
            for (const std::string& riga : e.Avviso->Righe) avviso += "|" + riga;
        }
        EXPECT_EQ(e.Avviso && e.Avviso->Errore, k.errore);
        EXPECT_EQ(avviso, k.avviso);
        EXPECT_EQ(q->Sistema.NumColonneInMemoria, k.colonne);
        EXPECT_EQ(q->Sistema.NumColonneFinali, k.colonne);
        for (int32_t r = 1; r <= k.colonne; ++r) {
            char riga[16] = {};
            ScriviRigaColonna(q->Sistema.Colonne.Riga(r), riga);
            EXPECT_EQ(riga, buono.substr(17 * static_cast<size_t>(r - 1), 15)) << r;
        }
        EXPECT_EQ(c.Leggi("quv/prova.cna"), buono);
        for (const auto& voce : fs::directory_iterator(c / "quv"))
            EXPECT_NE(voce.path().filename().string()[0], '~') << voce.path();
    }
}
