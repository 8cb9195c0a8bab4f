/*
 * Checks the two resets of a program's current system, AzzeraSviluppo and AzzeraSistema, against
 * one table of expected values. Each test builds two identically filled fixtures, resets one and
 * reads both back as text through a single lookup by name. A table entry gives either the text
 * expected after a reset or a null, and a null means the value must equal that of the fixture left
 * alone. A listener registered on each fixture counts the notices the resets send.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"
#include "core/program/Azzeramenti.h"
#include "support/CartellaProva.h"

namespace {

// Member order matters: the folder exists before the program that takes its path and outlives it,
// and the listener, though declared last, is already built when the constructor's body registers
// it.
struct Prova {
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    Prova() {
        // The start comes before the assignments, so nothing it sets can replace the values the
        // tests rely on.
        AvviaProgramma(p);
        // Every value the resets may touch, away from its reset value.
        SistemaCorrente& s = p.Sistema;
        s.StatoNumeri[7] = NumeroCapogioco;
        s.StatoNumeri[9] = NumeroInGioco;
        s.NumFisse = 1;
        s.StatoEuroNumeri[3] = 1;
        s.TipoSviluppo = SviluppoGaranzia3;
        s.CodiceSistema = 3;
        s.CoperturaPercento = 80;
        s.DifferenzaColonne = 3;
        s.DifferenzaAttiva = 1;
        s.TipoOrtogonale = 2;
        s.NumeroQuote = 4;
        s.CostoSistemaTesto = "12,00";
        s.NomeSistema = "mio";
        s.DescrizioneSistema = "Sistema Condizionato";
        s.SistemaModificato = true;
        s.ModoRielaborazione = 1;
        s.SistemaSviluppato = true;
        s.SviluppoEseguito = true;
        s.ColonneDaSalvare = true;
        s.ColonneDaConservare = true;
        s.CondizioniModificate = true;
        // Two table rows read this one statement: both counts start at 8 and must read "0" after
        // either reset.
        s.NumColonneInMemoria = s.NumColonneFinali = 8;
        s.NumColonneCondizionate = 792;
        s.NumColonneRidotte = 8;
        s.NumColonneRappresentate = 700;
        s.Colonne(1, 1) = 5;
        p.Condizioni.CondAttiva[12] = 1;
        p.Condizioni.PuntiUgualiMax[2] = 3;
        p.Statistiche.DistribuzioneSomma[1][20] = 6;
        // Registered after the start and the filling, so the counters hold only what comes later,
        // which in the tests is the reset.
        p.Registra(&ascolto);
    }
    // The program is told to drop the listener while both still exist, since members are destroyed
    // only after this body has run.
    ~Prova() { p.Rimuovi(&ascolto); }
    struct Ascolto : AscoltatoreSistema {
        int sviluppo = 0, sistema = 0;
        void SviluppoAzzerato() override { ++sviluppo; }
        void SistemaAzzerato() override { ++sistema; }
    } ascolto;
};

// A value of the current system as text, for one table of what a reset
// changes and what it leaves.
std::string Valore(const Programma& p, const std::string& nome) {
    const SistemaCorrente& s = p.Sistema;
    const TabelleCondizioni& t = p.Condizioni;
    // Two cells are joined into one text, so the "00" in the table means that entries 7 and 9 are
    // both 0.
    if (nome == "StatoNumeri") return std::to_string(s.StatoNumeri[7]) + std::to_string(s.StatoNumeri[9]);
    if (nome == "NumFisse") return std::to_string(s.NumFisse);
    if (nome == "StatoEuroNumeri") return std::to_string(s.StatoEuroNumeri[3]);
    if (nome == "TipoSviluppo") return std::to_string(s.TipoSviluppo);
    if (nome == "CodiceSistema") return std::to_string(s.CodiceSistema);
    // The cast drops any fraction, so 80 reads as "80" and can be compared with a whole number
    // such as the table's "100".
    if (nome == "CoperturaPercento") return std::to_string(static_cast<int>(s.CoperturaPercento));
    if (nome == "DifferenzaColonne") return std::to_string(s.DifferenzaColonne);
    if (nome == "DifferenzaAttiva") return std::to_string(s.DifferenzaAttiva);
    if (nome == "TipoOrtogonale") return std::to_string(s.TipoOrtogonale);
    if (nome == "NumeroQuote") return std::to_string(s.NumeroQuote);
    if (nome == "CostoSistemaTesto") return s.CostoSistemaTesto;
    if (nome == "NomeSistema") return s.NomeSistema;
    if (nome == "DescrizioneSistema") return s.DescrizioneSistema;
    if (nome == "SistemaModificato") return std::to_string(s.SistemaModificato);
    if (nome == "ModoRielaborazione") return std::to_string(s.ModoRielaborazione);
    if (nome == "SistemaSviluppato") return std::to_string(s.SistemaSviluppato);
    if (nome == "SviluppoEseguito") return std::to_string(s.SviluppoEseguito);
    if (nome == "ColonneDaSalvare") return std::to_string(s.ColonneDaSalvare);
    if (nome == "ColonneDaConservare") return std::to_string(s.ColonneDaConservare);
    if (nome == "CondizioniModificate") return std::to_string(s.CondizioniModificate);
    if (nome == "NumColonneInMemoria") return std::to_string(s.NumColonneInMemoria);
    if (nome == "NumColonneFinali") return std::to_string(s.NumColonneFinali);
    if (nome == "NumColonneCondizionate") return std::to_string(s.NumColonneCondizionate);
    if (nome == "NumColonneRidotte") return std::to_string(s.NumColonneRidotte);
    if (nome == "NumColonneRappresentate") return std::to_string(s.NumColonneRappresentate);
    if (nome == "Colonne") return std::to_string(s.Colonne(1, 1));
    if (nome == "CondAttiva") return std::to_string(t.CondAttiva[12]);
    if (nome == "PuntiUgualiMax") return std::to_string(t.PuntiUgualiMax[2]);
    if (nome == "SchemiSequele") return std::to_string(t.SchemiSequele[4][0]) + std::to_string(t.SchemiSequele[4][5]);
    if (nome == "Statistiche") return std::to_string(p.Statistiche.DistribuzioneSomma[1][20]);
    // Without this failure a misspelt name in a null row would pass unnoticed, because both
    // fixtures would return the same empty text.
    ADD_FAILURE() << nome;
    return {};
}

// An empty string is not a null here: CostoSistemaTesto must become "" after both resets, while
// NomeSistema, null in both columns, must still read "mio". NumColonneRappresentate shows the
// columns differing: it stays 700 after AzzeraSviluppo and becomes 0 after AzzeraSistema.
struct Atteso {
    const char* nome;
    const char* dopoSviluppo;  // nullptr: unchanged
    const char* dopoSistema;   // nullptr: unchanged
};

// What each reset sets, and (nullptr) what it must leave.
const Atteso Tabella[] = {
    {"StatoNumeri", nullptr, "00"},           {"NumFisse", nullptr, "0"},
    {"StatoEuroNumeri", nullptr, nullptr},    {"TipoSviluppo", nullptr, "1"},
    {"CodiceSistema", nullptr, "0"},          {"CoperturaPercento", nullptr, "100"},
    {"DifferenzaColonne", nullptr, "0"},      {"DifferenzaAttiva", nullptr, nullptr},
    {"TipoOrtogonale", nullptr, "0"},         {"NumeroQuote", nullptr, "0"},
    {"CostoSistemaTesto", "", ""},            {"NomeSistema", nullptr, nullptr},
    {"DescrizioneSistema", nullptr, ""},      {"SistemaModificato", nullptr, "0"},
    {"ModoRielaborazione", nullptr, nullptr}, {"SistemaSviluppato", "0", nullptr},
    {"SviluppoEseguito", "0", "0"},           {"ColonneDaSalvare", "0", nullptr},
    {"ColonneDaConservare", "0", "0"},        {"CondizioniModificate", "0", "0"},
    {"NumColonneInMemoria", "0", "0"},        {"NumColonneFinali", "0", "0"},
    {"NumColonneCondizionate", "0", "0"},     {"NumColonneRidotte", "0", "0"},
    {"NumColonneRappresentate", nullptr, "0"}, {"Colonne", "0", "0"},
    {"CondAttiva", nullptr, "0"},             {"PuntiUgualiMax", nullptr, "11111"},
    {"SchemiSequele", nullptr, "03"},         {"Statistiche", "0", "0"},
};

}  // namespace

TEST(Azzeramenti, AzzeraSviluppoCambiaSoloIlRisultato) {
    // prima is never reset and supplies the expected text for the null rows, so those rows need no
    // copy of the values set in the constructor.
    Prova prima, t;
    AzzeraSviluppo(t.p);
    for (const Atteso& a : Tabella)
        EXPECT_EQ(Valore(t.p, a.nome), a.dopoSviluppo ? a.dopoSviluppo : Valore(prima.p, a.nome)) << a.nome;
    // The windows and the subsystems that keep results of their own hear of it.
    EXPECT_EQ(t.ascolto.sviluppo, 1);
    // Clearing the results must not be announced as a new system.
    EXPECT_EQ(t.ascolto.sistema, 0);
}

TEST(Azzeramenti, AzzeraSistemaFaUnSistemaNuovo) {
    // SistemaSviluppato and ColonneDaSalvare are null in this column, so AzzeraSistema has to
    // leave both at 1, although AzzeraSviluppo clears them.
    Prova prima, t;
    AzzeraSistema(t.p);
    for (const Atteso& a : Tabella)
        EXPECT_EQ(Valore(t.p, a.nome), a.dopoSistema ? a.dopoSistema : Valore(prima.p, a.nome)) << a.nome;
    // Exactly one notice is expected, so a reset that announced itself twice would fail too.
    EXPECT_EQ(t.ascolto.sistema, 1);
}
