#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "SupportoSistema.h"
#include "core/app/TestoFile.h"
#include "core/program/AvvioUscita.h"
#include "core/program/ProcedureFileSistema.h"
#include "core/system/ElencoSistemi.h"
#include "core/system/FileSistema.h"
#include "support/CartellaProva.h"

namespace fs = std::filesystem;

namespace {

// A started program whose folder holds the developed system `nome`, of six
// columns saved with it and the type text "Sistema Integrale".
std::unique_ptr<Programma> ConSistemaSalvato(const CartellaProva& c, const std::string& nome) {
    auto p = std::make_unique<Programma>(c.Percorso(), 100);
    EXPECT_TRUE(AvviaProgramma(*p));
    p->Varie.SalvaColonneConSistema = 1;
    RiempiColonne(*p, 6);
    p->Sistema.DescrizioneSistema = "Sistema Integrale";
    p->Sistema.NomeSistema = nome;
    p->Sistema.SistemaSviluppato = true;
    EXPECT_TRUE(SalvaSistema(*p).Riuscito);
    return p;
}

}  // namespace

TEST(ElencoSistemi, ElenchiDeiFile) {
    CartellaProva c;
    auto p = ConSistemaSalvato(c, "beta");
    fs::rename(c / "quv/beta.sse", c / "quv/Beta.SSE");
    c.Scrivi("quv/alfa.sse", "");
    c.Scrivi("quv/alfa.cna", "");
    c.Scrivi("quv/orfano.cna", "");
    c.Scrivi("quv/nota.txt", "x");
    const auto sistemi = ElencaSistemi(p->Cartella);
    ASSERT_EQ(sistemi.size(), 2u);
    EXPECT_EQ(sistemi[0].Nome, "alfa");
    EXPECT_EQ(sistemi[0].Tipo, "Sistema Sconosciuto");
    EXPECT_EQ(sistemi[0].Colonne, 0);
    EXPECT_EQ(sistemi[1].Nome, "beta");
    EXPECT_EQ(sistemi[1].Tipo, "Sistema Integrale");
    EXPECT_EQ(sistemi[1].Colonne, 6);

    // A name listed is a name that opens, whatever the case on disk.
    auto q = std::make_unique<Programma>(c.Percorso(), 100);
    ASSERT_TRUE(AvviaProgramma(*q));
    ASSERT_TRUE(LeggiSistema(*q, "beta", 0).Riuscito);
    EXPECT_EQ(q->Sistema.NumColonneInMemoria, 6);

    // The chooser: no orphan column file; the current system as its file
    // holds it, not as memory counts it.
    p->Sistema.DescrizioneSistema = "In memoria";
    p->Sistema.NumColonneFinali = 99;
    const auto colonnari = ElencaColonnari(p->Cartella);
    ASSERT_EQ(colonnari.size(), 2u);
    EXPECT_EQ(colonnari[0].Nome, "alfa");
    EXPECT_EQ(colonnari[1].Nome, "beta");
    EXPECT_EQ(colonnari[1].Tipo, "Sistema Integrale");
    EXPECT_EQ(colonnari[1].Colonne, 6);

    c.Scrivi("picchetto/Picchetto.txt", "");
    c.Scrivi("picchetto/SalvPicchetto.TXT", "");
    c.Scrivi("picchetto/mio.txt", "");
    const auto picchetti = ElencaPicchetti(p->Cartella);
    ASSERT_EQ(picchetti.size(), 1u);
    EXPECT_EQ(picchetti[0].Nome, "mio");
}

TEST(ElencoSistemi, EliminaConSchedaPartecipanti) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    for (const char* f : {"quv/uno.sse", "quv/uno.cna", "quv/due.sse", "quv/due.par"}) c.Scrivi(f, "x");
    c.Scrivi("quv/uno.par", "");
    DomandeProva d;
    d.risposte = {RispostaAnnulla};
    EXPECT_FALSE(EliminaSistema(p.Sistema, p.Cartella, d, "uno"));
    EXPECT_TRUE(fs::exists(c / "quv/uno.sse"));
    d.risposte = {RispostaSi};
    EXPECT_TRUE(EliminaSistema(p.Sistema, p.Cartella, d, "uno"));
    EXPECT_FALSE(fs::exists(c / "quv/uno.sse"));
    EXPECT_FALSE(fs::exists(c / "quv/uno.cna"));
    EXPECT_TRUE(fs::exists(c / "quv/uno.par"));  // empty sheet: no question
    EXPECT_EQ(d.chieste.size(), 2u);
    d.risposte = {RispostaSi, RispostaSi};
    EXPECT_TRUE(EliminaSistema(p.Sistema, p.Cartella, d, "due"));
    EXPECT_EQ(d.chieste.back().Titolo, "Scheda Partecipanti:");
    EXPECT_FALSE(fs::exists(c / "quv/due.par"));
    EXPECT_FALSE(EliminaSistema(p.Sistema, p.Cartella, d, ""));  // an emptied row asks nothing
    EXPECT_EQ(d.chieste[0].Righe[0], "");    // not the open system: no warning

    // The open system: the question warns, and the system is left to be saved.
    c.Scrivi("quv/Aperto.sse", "x");
    p.Sistema.NomeSistema = "aperto";
    p.Sistema.SistemaModificato = false;
    d.risposte = {RispostaSi};
    EXPECT_TRUE(EliminaSistema(p.Sistema, p.Cartella, d, "Aperto"));
    EXPECT_EQ(d.chieste.back().Righe[0], "Attenzione: è il sistema aperto!");
    EXPECT_TRUE(p.Sistema.SistemaModificato);
    EXPECT_FALSE(fs::exists(c / "quv/Aperto.sse"));
}

TEST(ElencoSistemi, CopiaSuUnaCartella) {
    CartellaProva c, unita;
    Programma p(c.Percorso(), 100);
    c.Scrivi("quv/uno.sse", "sistema");
    c.Scrivi("quv/uno.cna", "colonne");
    c.Scrivi("andor/schema.sck", "schema");
    DomandeProva d;  // no name of the other side is there: nothing is asked
    const auto elenco = ElencaPerCopia(p.Cartella, unita.Percorso(), true);
    ASSERT_EQ(elenco.size(), 2u);
    EXPECT_EQ(elenco[1].Tipo, "Cruciverba");
    EsitoFile e = CopiaVoce(p.Cartella, unita.Percorso(), elenco[0], true, d);
    ASSERT_TRUE(e.Riuscito);
    EXPECT_EQ(e.Avviso->Righe[2], "sull'unità con successo.");
    EXPECT_EQ(unita.Leggi("uno.cna"), "colonne");

    // Import: names without regard to case, the program's file replaced.
    unita.Scrivi("Pippo.SSE", "nuovo");
    const auto daUnita = ElencaPerCopia(p.Cartella, unita.Percorso(), false);
    ASSERT_EQ(daUnita.size(), 2u);
    EXPECT_EQ(daUnita[0].Nome, "pippo");
    e = CopiaVoce(p.Cartella, unita.Percorso(), daUnita[0], false, d);
    ASSERT_TRUE(e.Riuscito);
    EXPECT_EQ(c.Leggi("quv/pippo.sse"), "nuovo");

    // A copy that fails is reported, whatever the destination.
    e = CopiaVoce(p.Cartella, unita / "non/esiste", elenco[0], true, d);
    EXPECT_FALSE(e.Riuscito);
    ASSERT_TRUE(e.Avviso);
    EXPECT_EQ(e.Avviso->Titolo, " Errore Scrittura, lettura:");
    // An import whose system does not read (a folder at its name on the
    // drive): the reason comes first.
    unita.Scrivi("guasto.sse/dentro", "x");
    e = CopiaVoce(p.Cartella, unita.Percorso(), {"Sistema", "guasto", 0}, false, d);
    EXPECT_FALSE(e.Riuscito);
    ASSERT_TRUE(e.Avviso);
    EXPECT_EQ(e.Avviso->Righe[0],
              "Impossibile leggere il file " + (unita / "guasto.sse").string() + ": al suo posto c'è una cartella");
    EXPECT_EQ(e.Avviso->Righe[1], "Controllare il dischetto");
    EXPECT_FALSE(fs::exists(c / "quv/guasto.sse"));
    EXPECT_TRUE(d.caselle.empty());
}

// A link at a system's name: one that reads as a file is listed as the
// system it leads to; one dangling, or at a folder or a pipe, is not listed,
// and no link shows as an unknown system.
TEST(ElencoSistemi, UnCollegamentoAlNomeDiUnSistema) {
    CartellaProva c, altrove;
    auto p = ConSistemaSalvato(c, "vero");
    fs::copy_file(c / "quv/vero.sse", altrove / "suo.sse");
    fs::create_directories(altrove / "cartella");
    ASSERT_EQ(::mkfifo((altrove / "tubo").c_str(), 0600), 0);
    fs::create_symlink(altrove / "suo.sse", c / "quv/collegato.sse");
    fs::create_symlink(altrove / "manca.sse", c / "quv/pendente.sse");
    fs::create_symlink(altrove / "cartella", c / "quv/cartella.sse");
    fs::create_symlink(altrove / "tubo", c / "quv/tubo.sse");
    c.Scrivi("quv/vuoto.sse", "");

    std::vector<std::string> attesi = {"vero", "vuoto"};
    std::string byte;
    // Whether the opener follows a link the user made to a regular file.
    const bool segueICollegamenti = LeggiByteFile(c / "quv/collegato.sse", byte);
    if (segueICollegamenti) attesi.insert(attesi.begin(), "collegato");
    std::vector<std::string> nomi;
    for (const VoceElenco& v : ElencaSistemi(p->Cartella)) {
        nomi.push_back(v.Nome);
        if (v.Nome == "collegato" || v.Nome == "vero") {
            EXPECT_EQ(v.Tipo, "Sistema Integrale") << v.Nome;
            EXPECT_EQ(v.Colonne, 6) << v.Nome;
        }
    }
    EXPECT_EQ(nomi, attesi);
    EXPECT_EQ(LeggiByte(altrove / "suo.sse"), LeggiByte(c / "quv/vero.sse"));
}

namespace {

// The two sides of a copy of the system "prova": the program folder `c` and
// the drive `unita`; `da` and `a` lead to the system's folder on the source
// and on the destination.
struct DueLati {
    explicit DueLati(bool esporta)
        : esporta(esporta),
          origine(esporta ? c : unita),
          destinazione(esporta ? unita : c),
          da(esporta ? "quv/" : ""),
          a(esporta ? "" : "quv/") {}
    // The old pair is replaced when asked: these cases are of the copy itself.
    EsitoFile Copia() const {
        DomandeSi si;
        return CopiaVoce(c.Percorso(), unita.Percorso(), {"Sistema", "prova", 0}, esporta, si);
    }
    bool esporta;
    CartellaProva c, unita;
    const CartellaProva &origine, &destinazione;
    std::string da, a;
};

}  // namespace

// The pair is replaced together: a column file that cannot be read or
// written is told, with its reason, and the old pair stays on the other side.
TEST(ElencoSistemi, ColonneNonCopiateLascianoLaVecchiaCoppia) {
    struct Caso {
        const char* nome;
        bool esporta;
        const char* bloccato;  // of the source (the drive for an import) or of the destination
        bool nellaDestinazione;
    };
    const Caso casi[] = {
        {"import, the drive's column file unreadable", false, "prova.cna", false},
        {"import, the program's column file not written", false, "~prova.cna.nuovo", true},
        {"export, the drive's column file not written", true, "~prova.cna.nuovo", true},
    };
    for (const Caso& caso : casi) {
        const DueLati l(caso.esporta);
        const auto& [origine, destinazione, da, a] = std::tie(l.origine, l.destinazione, l.da, l.a);
        origine.Scrivi(da + "prova.sse", "nuovo sistema");
        origine.Scrivi(da + "prova.cna", "nuove colonne");
        destinazione.Scrivi(a + "prova.sse", "vecchio sistema");
        destinazione.Scrivi(a + "prova.cna", "vecchie colonne");
        // A folder where the file should be: it neither reads nor is written.
        const CartellaProva& dove = caso.nellaDestinazione ? destinazione : origine;
        const std::string bloccato = (caso.nellaDestinazione ? a : da) + caso.bloccato;
        fs::remove(dove / bloccato);
        dove.Scrivi(bloccato + "/dentro", "x");

        const EsitoFile e = l.Copia();
        EXPECT_FALSE(e.Riuscito) << caso.nome;
        ASSERT_TRUE(e.Avviso) << caso.nome;
        EXPECT_TRUE(e.Avviso->Errore) << caso.nome;
        EXPECT_EQ(e.Avviso->Righe[1], "il file delle colonne non è stato copiato") << caso.nome;
        EXPECT_NE(e.Avviso->Righe[2].find(": "), std::string::npos) << caso.nome << ": " << e.Avviso->Righe[2];
        EXPECT_EQ(destinazione.Leggi(a + "prova.sse"), "vecchio sistema") << caso.nome;
        EXPECT_EQ(destinazione.Leggi(a + "prova.cna"), "vecchie colonne") << caso.nome;
        EXPECT_FALSE(fs::exists(destinazione / (a + "~prova.sse.nuovo"))) << caso.nome;
    }
}

// A name already at the destination is the user's: it is asked for as "Salva
// col nome" asks; No or a closed box copies nothing and tells nothing, Sì
// replaces the pair as one set.  The system in use replaced in the program
// folder is told; one only exported, or another system, is not.
TEST(ElencoSistemi, SuUnNomeEsistenteChiedePrima) {
    for (const bool esporta : {true, false}) {
        SCOPED_TRACE(esporta ? "export" : "import");
        const DueLati l(esporta);
        const auto& [origine, destinazione, da, a] = std::tie(l.origine, l.destinazione, l.da, l.a);
        origine.Scrivi(da + "prova.sse", "nuovo sistema");
        origine.Scrivi(da + "prova.cna", "nuove colonne");
        destinazione.Scrivi(a + "prova.sse", "vecchio sistema");
        destinazione.Scrivi(a + "prova.cna", "vecchie colonne");
        auto copia = [&](DomandeProva& d, const std::string& inUso) {
            return CopiaVoce(l.c.Percorso(), l.unita.Percorso(), {"Sistema", "prova", 0}, esporta, d, inUso);
        };
        for (const int risposta : {RispostaNo, RispostaAnnulla}) {
            DomandeProva d;
            d.risposte = {risposta};
            const EsitoFile e = copia(d, "prova");
            EXPECT_TRUE(!e.Riuscito && e.Annullato && !e.Avviso) << risposta;
            ASSERT_EQ(d.caselle.size(), 1u);
            EXPECT_EQ(d.caselle[0].Titolo, "Nome sistema = prova.cna");
            EXPECT_EQ(d.caselle[0].Testo, "File già esistente  = prova.cna\nSostituire il file?");
            EXPECT_EQ(destinazione.Leggi(a + "prova.sse"), "vecchio sistema");
            EXPECT_EQ(destinazione.Leggi(a + "prova.cna"), "vecchie colonne");
            for (const auto& f : fs::directory_iterator(destinazione / a))
                EXPECT_NE(f.path().filename().string()[0], '~') << f.path();
        }
        DomandeProva d;
        d.risposte = {RispostaSi};
        EsitoFile e = copia(d, "Prova");
        ASSERT_TRUE(e.Riuscito && e.Avviso);
        EXPECT_EQ(destinazione.Leggi(a + "prova.sse"), "nuovo sistema");
        EXPECT_EQ(destinazione.Leggi(a + "prova.cna"), "nuove colonne");
        EXPECT_EQ(e.Avviso->Righe[0], esporta ? "" : "Attenzione: è il sistema in uso!");
        EXPECT_EQ(e.Avviso->Righe[3], esporta ? "" : "Sul video resta quello di prima; sul disco è sostituito.");

        // A column file alone at the name is asked for too; another system in use is not told.
        fs::remove(destinazione / (a + "prova.sse"));
        d.risposte = {RispostaSi};
        e = copia(d, "altro");
        ASSERT_TRUE(e.Riuscito && e.Avviso);
        EXPECT_EQ(d.caselle.size(), 2u);
        EXPECT_EQ(e.Avviso->Righe[0], "");
    }
    // A schema: asked for under its own name.
    CartellaProva c, unita;
    c.Scrivi("andor/schema.sck", "vecchio schema");
    unita.Scrivi("schema.sck", "nuovo schema");
    DomandeProva d;
    EXPECT_TRUE(CopiaVoce(c.Percorso(), unita.Percorso(), {"Cruciverba", "schema", 0}, false, d).Annullato);
    ASSERT_EQ(d.caselle.size(), 1u);
    EXPECT_EQ(d.caselle[0].Titolo, "Nome sistema = schema.sck");
    EXPECT_EQ(c.Leggi("andor/schema.sck"), "vecchio schema");
    d.risposte = {RispostaSi};
    EXPECT_TRUE(CopiaVoce(c.Percorso(), unita.Percorso(), {"Cruciverba", "schema", 0}, false, d).Riuscito);
    EXPECT_EQ(c.Leggi("andor/schema.sck"), "nuovo schema");
}

// A system brought without a column file finds no old one of the same name
// beside it, on either side.
TEST(ElencoSistemi, SistemaSenzaColonneNonTrovaQuelleVecchie) {
    for (const bool esporta : {false, true}) {
        const DueLati l(esporta);
        const auto& [origine, destinazione, da, a] = std::tie(l.origine, l.destinazione, l.da, l.a);
        origine.Scrivi(da + "prova.sse", "nuovo sistema");
        destinazione.Scrivi(a + "prova.sse", "vecchio sistema");
        destinazione.Scrivi(a + "Prova.CNA", "colonne di un altro sistema");
        const EsitoFile e = l.Copia();
        EXPECT_TRUE(e.Riuscito) << esporta;
        EXPECT_EQ(destinazione.Leggi(a + "prova.sse"), "nuovo sistema") << esporta;
        EXPECT_FALSE(fs::exists(destinazione / (a + "Prova.CNA"))) << esporta;
        EXPECT_FALSE(fs::exists(destinazione / (a + "prova.cna"))) << esporta;
    }
}

// A folder the user made where the copy's file goes (holding a photo) is no
// file to replace: the copy is refused, named, and nothing is renamed.
TEST(ElencoSistemi, CartellaAlPostoDelFileRifiutata) {
    for (const bool esporta : {false, true}) {
        const DueLati l(esporta);
        const std::string& a = l.a;
        for (const char* e : {"sse", "cna"}) l.origine.Scrivi(l.da + "prova." + e, "nuovo");
        l.destinazione.Scrivi(a + "prova.sse/foto.jpg", "foto");
        const EsitoFile e = l.Copia();
        ASSERT_TRUE(!e.Riuscito && e.Avviso && e.Avviso->Errore) << esporta;
        EXPECT_EQ(e.Avviso->Righe[0],
                  MessaggioFileNonScritto(l.destinazione / (a + "prova.sse"), "al suo posto c'è una cartella"))
            << esporta;
        EXPECT_EQ(l.destinazione.Leggi(a + "prova.sse/foto.jpg"), "foto") << esporta;
        for (const auto& f : fs::directory_iterator(l.destinazione / a))
            EXPECT_NE(f.path().filename().string()[0], '~') << esporta << ": " << f.path();
        EXPECT_FALSE(fs::exists(l.destinazione / (a + "prova.cna"))) << esporta;
    }
}
