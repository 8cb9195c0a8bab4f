#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "SupportoSistema.h"
#include "core/program/AvvioUscita.h"
#include "core/program/Azzeramenti.h"
#include "core/program/ProcedureFileSistema.h"
#include "core/program/ProcedureSistema.h"
#include "core/program/ProcedureSviluppo.h"
#include "core/system/FileQuadri.h"
#include "core/system/FileSistema.h"
#include "core/system/SistemaRisultato.h"
#include "core/development/Sviluppo.h"
#include "core/app/TestoFile.h"
#include "support/DomandeProva.h"
#include "support/CartellaProva.h"

namespace fs = std::filesystem;

namespace {

struct Ambiente {
    CartellaProva c;
    std::unique_ptr<Programma> p;
    explicit Ambiente(int32_t capacita = 100) : p(std::make_unique<Programma>(c.Percorso(), capacita)) {
        EXPECT_TRUE(AvviaProgramma(*p));
        p->Varie.SalvaColonneConSistema = 1;
    }
    std::string Sse(const std::string& nome) const { return c.Leggi("quv/" + nome + ".sse"); }
};

// The system file of `p` saved under `nome`, as text.
std::string Salvato(Programma& p, const std::string& nome) {
    p.Sistema.NomeSistema = nome;
    const EsitoFile e = SalvaSistema(p);
    EXPECT_TRUE(e.Riuscito) << (e.Avviso ? e.Avviso->Righe[1] : "");
    std::string byte;
    LeggiByteFile(p.Percorso("quv/" + nome + ".sse"), byte);
    return byte;
}

std::string UnisciRighe(const std::vector<std::string>& righe) {
    std::string byte;
    for (const auto& r : righe) byte += r + "\r\n";
    return byte;
}

}  // namespace

TEST(FileSistema, SistemaNuovoScriveLeRigheAttese) {
    Ambiente a;
    const std::string byte = Salvato(*a.p, "vuoto");
    const auto righe = Righe(byte);
    EXPECT_EQ(righe.size(), 4204u);
    EXPECT_EQ(righe[0], " 0  0  1  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 ");
    EXPECT_EQ(righe[105], "100");  // coverage
    // No filter column: block 27 is row 0 and its fillers, then block 28.
    EXPECT_EQ(righe[573], std::string(50 * 3, ' ').replace(0, 150, [] {
                  std::string s;
                  for (int i = 0; i < 50; ++i) s += " 0 ";
                  return s;
              }()) + " 51  51  51  51 ");
    EXPECT_EQ(righe[574], " 51  51  51  51 ");
    EXPECT_EQ(righe.back(), " 0  0 ");
    EXPECT_EQ(byte.substr(byte.size() - 2), "\r\n");
}

TEST(FileSistema, SalvaLeggiSalvaIdentico) {
    Ambiente a;
    RiempiSistema(*a.p, 7, 3);
    RiempiColonne(*a.p, 5);  // the counts of the header come back with the columns they count
    a.p->Sistema.SistemaSviluppato = true;
    a.p->Varie.SalvaColonneConSistema = 1;
    const std::string primo = Salvato(*a.p, "pieno");
    // 4162 + 10 n + 61 R + frames.
    size_t righeQuadri = 22;
    for (int q = 1; q <= 20; ++q) righeQuadri += 1 + 2 * static_cast<size_t>(a.p->Condizioni.NumColonneQuadri[q]);
    EXPECT_EQ(Righe(primo).size(), 4162 + 70 + 183 + righeQuadri);

    Ambiente b;
    const EsitoFile e = LeggiSistema(*b.p, "pieno", 0);
    ASSERT_FALSE(e.Riuscito);  // a different folder: the file is not there
    b.c.Scrivi("quv/pieno.sse", primo);
    b.c.Scrivi("quv/pieno.cna", a.c.Leggi("quv/pieno.cna"));
    const EsitoFile letto = LeggiSistema(*b.p, "pieno", 0);
    ASSERT_TRUE(letto.Riuscito);
    EXPECT_FALSE(letto.Avviso);
    EXPECT_EQ(b.p->Sistema.NumColonneCondizionate, 9);
    EXPECT_EQ(b.p->Sistema.NomeSistema, "pieno");
    EXPECT_EQ(b.p->Condizioni.IntervalliRitardiVari[2][3], 125000);
    EXPECT_EQ(b.p->Archivio.RitardiAmbata, a.p->Archivio.RitardiAmbata);
    EXPECT_FLOAT_EQ(b.p->Sistema.CoperturaPercento, 87.3f);
    EXPECT_EQ(b.p->Condizioni.NumColonneFiltro, 7);
    EXPECT_EQ(b.p->Condizioni.NumeriColonneFiltro.size(), 9u);
    EXPECT_EQ(b.p->Condizioni.NumeriQuadro[1][1][50], 1);
    const std::string secondo = Salvato(*b.p, "pieno");
    const auto r1 = Righe(primo), r2 = Righe(secondo);
    ASSERT_EQ(r1.size(), r2.size());
    for (size_t i = 0; i < r1.size(); ++i) ASSERT_EQ(r1[i], r2[i]) << "riga " << i + 1;
    EXPECT_TRUE(primo == secondo);
}

TEST(FileSistema, ValoriParticolariDelFile) {
    Ambiente a;
    TabelleCondizioni& t = a.p->Condizioni;
    t.IntervalliRitardiVari[0][1] = 125000;  // 12.5 -> 1250
    t.IntervalliRitardiVari[0][2] = 123456;  // 12.3456 -> 1235, rounded
    a.p->Sistema.CoperturaPercento = 250;
    std::vector<std::string> r = Righe(Salvato(*a.p, "val"));
    EXPECT_EQ(r[105], "100");
    // Block 52 follows a fixed number of lines from the end: 2500 filler, 10 pair distances.
    const size_t blocco52 = r.size() - 2500 - 10 - 54;
    EXPECT_EQ(r[blocco52], " 1250 ");
    EXPECT_EQ(r[blocco52 + 1], " 1235 ");

    // Coverage "0" reads as 100; a 0 upper bound of the equal points as no limit.
    r[105] = "0";
    const size_t blocco41 = 573 + 2 + 42 + 88 + 10 + 1 + 1 + 40 + 180 + 50 + 1 + 1;
    EXPECT_EQ(r[blocco41], " 0  11111  0  11111 ");
    r[blocco41] = " 0  0  2  0 ";
    a.c.Scrivi("quv/val.sse", UnisciRighe(r));
    a.p->Sistema.CoperturaPercento = 50;
    ASSERT_TRUE(LeggiSistema(*a.p, "val", 0).Riuscito);
    EXPECT_FLOAT_EQ(a.p->Sistema.CoperturaPercento, 100);
    EXPECT_EQ(a.p->Condizioni.PuntiUgualiMax[0], UgualiSenzaLimite);
    EXPECT_EQ(a.p->Condizioni.ConsecutiviUgualiMin[0], 2);
    EXPECT_EQ(a.p->Condizioni.ConsecutiviUgualiMax[0], UgualiSenzaLimite);
    EXPECT_EQ(a.p->Condizioni.IntervalliRitardiVari[0][1], 125000);
    EXPECT_EQ(a.p->Condizioni.IntervalliRitardiVari[0][2], 123500);

    // A fractional coverage comes back whole.
    a.p->Sistema.CoperturaPercento = 33.3f;
    r = Righe(Salvato(*a.p, "val"));
    EXPECT_EQ(r[105], "33.3");
    a.p->Sistema.CoperturaPercento = 1;
    ASSERT_TRUE(LeggiSistema(*a.p, "val", 0).Riuscito);
    EXPECT_EQ(a.p->Sistema.CoperturaPercento, 33.3f);
}

TEST(FileSistema, NomeArchivioRifiutato) {
    Ambiente a;
    a.p->Sistema.NomeSistema = "archivio";
    a.p->Sistema.SistemaModificato = true;
    const EsitoFile e = SalvaSistema(*a.p);
    EXPECT_FALSE(e.Riuscito);
    ASSERT_TRUE(e.Avviso);
    EXPECT_EQ(e.Avviso->Modo, ModoAvvisoOkManomesso);
    EXPECT_EQ(e.Avviso->Righe[0], "Non è possibile salvare un sistema col nome ''archivio''");
    EXPECT_FALSE(fs::exists(a.c / "quv/archivio.sse"));
    EXPECT_TRUE(a.p->Sistema.SistemaModificato);
    a.p->Sistema.NomeSistema = "Archivio";
    EXPECT_TRUE(SalvaSistema(*a.p).Riuscito);
    EXPECT_FALSE(a.p->Sistema.SistemaModificato);
}

TEST(FileSistema, ColonneSalvateSoloConLOpzione) {
    Ambiente a;
    RiempiColonne(*a.p, 12);
    a.p->Sistema.NumColonneRidotte = 12;
    a.p->Sistema.NumColonneCondizionate = 12;
    a.p->Sistema.SistemaSviluppato = true;
    a.p->Sistema.ColonneDaSalvare = true;
    a.p->Varie.SalvaColonneConSistema = 0;
    auto r = Righe(Salvato(*a.p, "senza"));
    EXPECT_EQ(r[0].substr(0, 30), " 0  0  1  0  0  12  0  0  0  0");
    EXPECT_FALSE(fs::exists(a.c / "quv/senza.cna"));
    EXPECT_TRUE(a.p->Sistema.SistemaSviluppato);
    // Reopened, it shows no count of columns it does not have, and says why.
    const EsitoFile senza = LeggiSistema(*a.p, "senza", 0);
    ASSERT_TRUE(senza.Riuscito);
    EXPECT_EQ(a.p->Sistema.NumColonneInMemoria, 0);
    EXPECT_EQ(a.p->Sistema.NumColonneCondizionate, 0);
    EXPECT_EQ(a.p->Sistema.NumColonneRidotte, 0);
    ASSERT_TRUE(senza.Avviso);
    EXPECT_EQ(senza.Avviso->Righe[0], "Il sistema ( senza ) è stato salvato senza le sue colonne:");

    // Columns no development gives back (a text import, a personal design,
    // a column file read) are saved whatever the option says.
    RiempiColonne(*a.p, 12);
    a.p->Sistema.NumColonneCondizionate = 12;
    a.p->Sistema.SistemaSviluppato = true;
    a.p->Sistema.ColonneDaConservare = true;
    r = Righe(Salvato(*a.p, "importato"));
    EXPECT_EQ(r[0].substr(0, 30), " 0  0  1  0  0  12  0  12  12 ");
    EXPECT_EQ(Righe(a.c.Leggi("quv/importato.cna")).size(), 12u);
    AzzeraSistema(*a.p);
    ASSERT_TRUE(LeggiSistema(*a.p, "importato", 0).Riuscito);
    EXPECT_EQ(a.p->Sistema.NumColonneFinali, 12);
    EXPECT_TRUE(a.p->Sistema.ColonneDaConservare);

    RiempiColonne(*a.p, 12);
    a.p->Sistema.SistemaSviluppato = true;
    a.p->Sistema.ColonneDaSalvare = true;
    a.p->Varie.SalvaColonneConSistema = 1;
    r = Righe(Salvato(*a.p, "con"));
    EXPECT_EQ(Righe(a.c.Leggi("quv/con.cna")).size(), 12u);
    EXPECT_FALSE(a.p->Sistema.SistemaSviluppato);
    EXPECT_FALSE(a.p->Sistema.ColonneDaSalvare);
    AzzeraSistema(*a.p);
    ASSERT_TRUE(LeggiSistema(*a.p, "con", 0).Riuscito);
    EXPECT_EQ(a.p->Sistema.NumColonneInMemoria, 12);
    EXPECT_EQ(a.p->Sistema.NumColonneFinali, 12);
    EXPECT_TRUE(a.p->Sistema.SviluppoEseguito);
    EXPECT_EQ(a.p->Sistema.Colonne(12, 5), 16);
}

TEST(FileSistema, FileCortiSecondoLeRegole) {
    Ambiente a;
    RiempiSistema(*a.p, 2, 1);
    const auto righe = Righe(Salvato(*a.p, "intero"));
    struct Caso {
        const char* nome;
        size_t righe;          // lines kept
        std::string coda;      // bytes added after them
        bool riesce;
        bool statiValori;      // StatiValori kept from the file
        bool intestazione;     // set-up and counters kept
    };
    const Caso casi[] = {
        {"dopo il blocco 3", 3, "", true, false, true},  // filter columns dropped with their tables
        {"dopo il blocco 4", 4, "", true, false, true},
        {"dopo il blocco 5", 5, "", true, false, false},
        {"dopo una riga intera del blocco 6", 6, "", true, false, false},
        {"a meta di una riga del blocco 6", 6, " 1  2 ", false, false, false},
        {"dentro il blocco 7 e oltre", 106, "", false, false, false},
        {"dentro la sezione dei quadri", 600, "", false, false, false},
        {"senza il riempitivo", righe.size() - 2500, "", true, true, true},
        {"senza il blocco 53", righe.size() - 2510, "", false, false, false},
    };
    for (const Caso& caso : casi) {
        Ambiente b;
        b.p->Sistema.StatoEuroNumeri[5] = 1;
        b.p->Sistema.DescrizioneSistema = "prima";
        b.p->Condizioni.CondAttiva[7] = 1;
        std::vector<std::string> parte(righe.begin(), righe.begin() + static_cast<long>(caso.righe));
        b.c.Scrivi("quv/corto.sse", UnisciRighe(parte) + caso.coda);
        const EsitoFile e = LeggiSistema(*b.p, "corto", 0);
        EXPECT_EQ(e.Riuscito, caso.riesce) << caso.nome;
        const SistemaCorrente& s = b.p->Sistema;
        if (!caso.riesce) {
            ASSERT_TRUE(e.Avviso) << caso.nome;
            EXPECT_EQ(e.Avviso->Righe[0], "Il sistema ( corto.cna ) Non esiste o è stato manomesso!");
            // Nothing of the current system changed.
            EXPECT_EQ(s.DescrizioneSistema, "prima") << caso.nome;
            EXPECT_EQ(b.p->Condizioni.CondAttiva[7], 1) << caso.nome;
            EXPECT_NE(s.NomeSistema, "corto");
            continue;
        }
        EXPECT_EQ(s.NomeSistema, "corto");
        EXPECT_EQ(s.StatoNumeri, a.p->Sistema.StatoNumeri) << caso.nome;
        EXPECT_EQ(s.TipoSviluppo, caso.intestazione ? SviluppoGaranzia3 : 0) << caso.nome;
        EXPECT_EQ(s.NumeroQuote, caso.intestazione ? 4 : 0) << caso.nome;
        EXPECT_EQ(s.DescrizioneSistema, caso.righe >= 4 ? "Sistema Condizionato" : "prima") << caso.nome;
        EXPECT_EQ(b.p->Condizioni.StatiValori[1] == a.p->Condizioni.StatiValori[1], caso.statiValori) << caso.nome;
        EXPECT_EQ(b.p->Condizioni.NumColonneFiltro, caso.statiValori ? 2 : 0) << caso.nome;
        EXPECT_EQ(b.p->Condizioni.CondAttiva[7], caso.statiValori ? a.p->Condizioni.CondAttiva[7] : 0) << caso.nome;
    }
}

TEST(FileSistema, FileVuotoEInesistente) {
    Ambiente a;
    a.p->Condizioni.CondAttiva[3] = 1;
    a.c.Scrivi("quv/vuoto.sse", "");
    EsitoFile e = LeggiSistema(*a.p, "vuoto", 0);
    EXPECT_TRUE(e.Riuscito);
    EXPECT_FALSE(e.Avviso);
    EXPECT_EQ(a.p->Condizioni.CondAttiva[3], 0);
    e = LeggiSistema(*a.p, "manca", 0);
    EXPECT_FALSE(e.Riuscito);
    ASSERT_TRUE(e.Avviso);
    EXPECT_EQ(e.Avviso->Titolo, "Avviso:");
    EXPECT_EQ(e.Avviso->Righe[3], "sia stata aggiunta qualche altra condizione.");
    EXPECT_EQ(a.p->Sistema.NomeSistema, "vuoto");
}

TEST(FileSistema, FileDanneggiatiRifiutatiSenzaCambiareNulla) {
    Ambiente a;
    RiempiSistema(*a.p, 2, 1);
    const auto righe = Righe(Salvato(*a.p, "base"));
    // Line numbers (0-based) of a few blocks of this system: n = 2, R = 1.
    const size_t riga27 = 573, riga31 = 573 + 3 + 1 + 14 + 4;
    struct Caso {
        const char* nome;
        std::function<void(std::vector<std::string>&)> guasta;
    };
    const Caso casi[] = {
        {"byte oltre 255", [](auto& r) { r[5] = " 300  0  0  0  0  0 "; }},
        {"testo al posto di un numero", [](auto& r) { r[6] = " x  0  0  0  0  0 "; }},
        {"10001 colonne filtro", [](auto& r) { r[0] = " 0  10001 " + r[0].substr(6); }},
        {"colonne filtro negative", [](auto& r) { r[0] = " 0 -1 " + r[0].substr(6); }},
        {"1001 colonne in un quadro", [=](auto& r) { r[riga31 + 22] = " 1001 "; }},
        {"livello oltre il tipo", [=](auto& r) { r[riga27 + 3 + 1 + 14] = " 256  0  0  0  0  0 "; }},
        {"tipo di sviluppo oltre il tipo", [](auto& r) { r[0] = " 0  2  2147483648 " + r[0].substr(9); }},
        {"file estraneo", [](auto& r) { r = {"<html>", "<body>ciao</body>"}; }},
        {"una riga di 300000 sette", [](auto& r) { r[6] = std::string(300'000, '7'); }},
    };
    for (const Caso& caso : casi) {
        auto r = righe;
        caso.guasta(r);
        a.c.Scrivi("quv/guasto.sse", UnisciRighe(r));
        Ambiente b;
        b.p->Sistema.NomeSistema = "corrente";
        b.p->Sistema.DescrizioneSistema = "mio";
        b.p->Condizioni.CondAttiva[111] = 1;
        b.p->Condizioni.StatiSomma[1][90] = 1;
        b.c.Scrivi("quv/guasto.sse", UnisciRighe(r));
        const EsitoFile e = LeggiSistema(*b.p, "guasto", 0);
        EXPECT_FALSE(e.Riuscito) << caso.nome;
        ASSERT_TRUE(e.Avviso) << caso.nome;
        EXPECT_EQ(e.Avviso->Modo, ModoAvvisoOkManomesso);
        // The notice says where the file is broken.
        EXPECT_EQ(e.Avviso->Righe[1].rfind("Riga ", 0), 0u) << caso.nome << ": " << e.Avviso->Righe[1];
        // A bad value is quoted briefly, so the notice stays one short line.
        EXPECT_LE(e.Avviso->Righe[1].size(), 100u) << caso.nome << ": " << e.Avviso->Righe[1].substr(0, 200);
        EXPECT_EQ(b.p->Sistema.NomeSistema, "corrente") << caso.nome;
        EXPECT_EQ(b.p->Sistema.DescrizioneSistema, "mio") << caso.nome;
        EXPECT_EQ(b.p->Condizioni.CondAttiva[111], 1) << caso.nome;
        EXPECT_EQ(b.p->Condizioni.StatiSomma[1][90], 1) << caso.nome;
    }
}

// Values that fit their type but not their meaning (a level above 40, a link
// id above 200, a development type outside 0..5, EuroNumeri -1) are what a
// good file holds: the system opens, saves back byte for byte, and develops
// as the engine reads them.  A frame number above 50 is left out.
TEST(FileSistema, ValoriOltreIlLoroSignificatoSiApronoESiRiscrivono) {
    Ambiente a;
    SistemaCorrente& s = a.p->Sistema;
    TabelleCondizioni& t = a.p->Condizioni;
    for (int x = 1; x <= 10; ++x) s.StatoNumeri[x] = NumeroInGioco;
    s.StatoNumeri[50] = 3;
    s.StatoEuroNumeri[1] = -1;
    s.StatoEuroNumeri[2] = s.StatoEuroNumeri[3] = 1;
    s.StatoEuroNumeri[12] = 32767;
    s.TipoSviluppo = 9;
    s.TipoOrtogonale = -1;
    s.CodiceSistema = -3;
    t.CondizioniLink[1][5] = 250;
    t.LinkDellaCondizione[5] = 255;
    t.CondizioniQuadroPunti[1][7] = -32768;
    t.CondizioneInQuadroPunti[7] = 255;
    t.CondAttiva[23] = 1;
    t.StatiValori[23].fill(ValoreRecupero);
    t.LivelliValori[23][0] = 41;
    t.LivelliValori[23][1] = 2147483647;
    t.SchemiSequele[1][0] = 255;
    t.SchemiSequele[1][1] = 255;
    t.CondAttiva[51] = 1;
    t.StatiValori[51].fill(ValorePresenza);
    t.SchemiPariDispari[1][1] = 255;
    t.CondAttiva[CondSommaTotale] = 1;
    t.StatiSomma[1].fill(ValoreRecupero);
    t.LivelliCondizioni[CondSommaTotale - 100] = -1;
    t.CondAttiva[46] = 1;
    t.StatiValori[46].fill(ValorePresenza);
    t.NumeriColonneConfronto[3] = 51;
    t.LivelliNumeroCifre[0] = 2147483647;
    t.LivelliPosizioneCifra[0][0] = -32768;
    t.LivelliDecineUnitaDiff[0] = 255;
    t.LivelliRitardoAmbo[0] = 99;
    t.LivelliRitardiVari[0] = -5;
    const std::string primo = Salvato(*a.p, "bordi");

    Ambiente b;
    b.c.Scrivi("quv/bordi.sse", primo);
    const EsitoFile e = LeggiSistema(*b.p, "bordi", 0);
    ASSERT_TRUE(e.Riuscito) << (e.Avviso ? e.Avviso->Righe[1] : "");
    EXPECT_EQ(b.p->Sistema.TipoSviluppo, 9);
    EXPECT_EQ(b.p->Sistema.StatoEuroNumeri[1], -1);
    EXPECT_EQ(b.p->Sistema.StatoNumeri[50], 3);
    EXPECT_EQ(b.p->Condizioni.CondizioniLink[1][5], 250);
    EXPECT_EQ(b.p->Condizioni.LivelliValori[23][0], 41);
    const std::string secondo = Salvato(*b.p, "bordi");
    EXPECT_TRUE(primo == secondo);
    // The operations on two systems copy such a forecast as it stands.
    EXPECT_EQ(RigaPronosticoSorgente(*b.p, "bordi"), Righe(primo)[1]);

    // The engine reads a level outside 1..40 as no level and the other
    // values as it always does: the run completes with ascending columns.
    OpzioniSviluppo o;
    ASSERT_TRUE(AvviaSviluppo(*b.p, o));
    EXPECT_EQ(b.p->InterrompiSviluppo, 0);
    ASSERT_GT(b.p->Sistema.NumColonneInMemoria, 0);
    for (int32_t r = 1; r <= b.p->Sistema.NumColonneInMemoria; ++r) {
        const uint8_t* c = b.p->Sistema.Colonne.Riga(r);
        EXPECT_TRUE(c[0] >= 1 && c[0] < c[1] && c[1] < c[2] && c[2] < c[3] && c[3] < c[4] && c[4] <= 50);
    }

    // A frame number above 50 is no number of the game: the frame keeps the others.
    auto righe = Righe(primo);
    const size_t riga31 = 573 + 1 + 1;
    ASSERT_EQ(righe[riga31 + 22], " 0 ");
    righe[riga31 + 22] = " 1 ";
    righe.insert(righe.begin() + static_cast<std::ptrdiff_t>(riga31 + 23), {" 7  51  9  0 ", " 0  0  0  0  0  0 "});
    Ambiente q;
    q.c.Scrivi("quv/quadro.sse", UnisciRighe(righe));
    ASSERT_TRUE(LeggiSistema(*q.p, "quadro", 0).Riuscito);
    ASSERT_EQ(q.p->Condizioni.NumColonneQuadri[1], 1);
    EXPECT_EQ(q.p->Condizioni.NumeriQuadro[1][1][7], 1);
    EXPECT_EQ(q.p->Condizioni.NumeriQuadro[1][1][9], 1);
}

// "Apri sistemi versione precedente" on a system of the current layout opens
// it as current: the same tables, and saved again the same bytes.  A file
// that fits neither layout is refused and the system in memory stays.
TEST(FileSistema, VersionePrecedenteDiUnFileCorrente) {
    Ambiente a;
    RiempiSistema(*a.p, 7, 3);
    a.p->Condizioni.CondAttiva[141] = 1;
    a.p->Archivio.RitardiAmbata[5] = 17;
    const std::string corrente = Salvato(*a.p, "t3");
    Ambiente b;
    b.c.Scrivi("quv/t3.sse", corrente);
    ASSERT_TRUE(LeggiSistemaVersionePrecedente(*b.p, "t3", 0).Riuscito);
    EXPECT_EQ(b.p->Condizioni.CondAttiva[141], 1);
    EXPECT_EQ(b.p->Archivio.RitardiAmbata, a.p->Archivio.RitardiAmbata);
    Ambiente c;
    c.c.Scrivi("quv/t3.sse", corrente);
    ASSERT_TRUE(LeggiSistema(*c.p, "t3", 0).Riuscito);
    EXPECT_EQ(Salvato(*b.p, "t3") == Salvato(*c.p, "t3"), true);

    // Cut in the middle: neither layout reads it whole.
    b.c.Scrivi("quv/rotto.sse", corrente.substr(0, corrente.size() / 3));
    const auto pronostico = b.p->Sistema.StatoNumeri;
    const EsitoFile e = LeggiSistemaVersionePrecedente(*b.p, "rotto", 0);
    EXPECT_FALSE(e.Riuscito);
    ASSERT_TRUE(e.Avviso);
    EXPECT_EQ(e.Avviso->Titolo, "Avviso:");
    EXPECT_EQ(b.p->Sistema.NomeSistema, "t3");
    EXPECT_EQ(b.p->Sistema.StatoNumeri, pronostico);
    EXPECT_EQ(b.p->Condizioni.CondAttiva[141], 1);
}

TEST(FileSistema, VersionePrecedente) {
    Ambiente a;
    RiempiSistema(*a.p, 0, 0);
    for (int q = 1; q <= 20; ++q) a.p->Condizioni.NumColonneQuadri[q] = 0;
    const auto righe = Righe(Salvato(*a.p, "nuovo"));
    // The previous layout: links, panels and their flags for ids 1..140,
    // conditions 100..150 only, no pair distances.
    auto primi = [](const std::string& riga, int voci) {
        size_t pos = 0;
        for (int i = 0; i < voci; ++i) {
            pos = riga.find_first_not_of(' ', pos);
            pos = riga.find(' ', pos);
        }
        return riga.substr(0, pos + 1);
    };
    std::vector<std::string> vecchio;
    for (size_t i = 0; i < righe.size() - 2510; ++i) {
        if ((i >= 106 + 140 && i < 306) || (i >= 310 + 140 && i < 510)) continue;
        if (i == 309 || i == 513) vecchio.push_back(primi(righe[i], 140));
        else if (i == 715) vecchio.push_back(primi(righe[i], 102));
        else vecchio.push_back(righe[i]);
    }
    vecchio.push_back(" 7  7 ");  // whatever follows block 52 is ignored
    Ambiente b;
    b.c.Scrivi("quv/vecchio.sse", UnisciRighe(vecchio));
    ASSERT_TRUE(LeggiSistemaVersionePrecedente(*b.p, "vecchio", 0).Riuscito);
    const TabelleCondizioni& at = a.p->Condizioni;
    const TabelleCondizioni& bt = b.p->Condizioni;
    EXPECT_EQ(bt.CondizioniLink[3][140], at.CondizioniLink[3][140]);
    for (int id = 141; id <= 200; ++id) {
        for (int l = 1; l <= 15; ++l) {
            EXPECT_EQ(bt.CondizioniLink[l][id], 0);
            EXPECT_EQ(bt.CondizioniQuadroPunti[l][id], 0);
        }
        EXPECT_EQ(bt.LinkDellaCondizione[id], 0);
        EXPECT_EQ(bt.CondizioneInQuadroPunti[id], 0);
    }
    EXPECT_EQ(bt.CondAttiva[150], at.CondAttiva[150]);
    EXPECT_EQ(bt.LivelliCondizioni[50], at.LivelliCondizioni[50]);
    for (int id = 151; id <= 200; ++id) EXPECT_EQ(bt.CondAttiva[id], 0);
    for (int c = 1; c <= 10; ++c)
        for (int v = 0; v <= 50; ++v) EXPECT_EQ(bt.StatiDistanzaTraNumeri[c][v], 0);
    EXPECT_EQ(bt.LivelliMescolati, at.LivelliMescolati);
    EXPECT_EQ(bt.IntervalliRitardiVari, at.IntervalliRitardiVari);
    EXPECT_EQ(b.p->Archivio.RitardiAmbata, a.p->Archivio.RitardiAmbata);

    // Saved again it is an ordinary system that reads back the same.
    const std::string risalvato = Salvato(*b.p, "vecchio");
    Ambiente c;
    c.c.Scrivi("quv/vecchio.sse", risalvato);
    ASSERT_TRUE(LeggiSistema(*c.p, "vecchio", 0).Riuscito);
    EXPECT_EQ(Salvato(*c.p, "vecchio"), risalvato);
}

TEST(FileSistema, ModiDiRielaborazione) {
    Ambiente a;
    RiempiSistema(*a.p, 1, 0);
    RiempiColonne(*a.p, 4);
    a.p->Sistema.SistemaSviluppato = true;
    Salvato(*a.p, "col");

    // Mode 1: forecast, description and columns; the set-up is dropped.
    Ambiente b;
    b.c.Scrivi("quv/col.sse", a.Sse("col"));
    b.c.Scrivi("quv/col.cna", a.c.Leggi("quv/col.cna"));
    ASSERT_TRUE(LeggiSistema(*b.p, "col", 1).Riuscito);
    EXPECT_EQ(b.p->Sistema.ModoRielaborazione, 1);
    EXPECT_EQ(b.p->Sistema.NumeroQuote, 1);
    EXPECT_EQ(b.p->Sistema.TipoSviluppo, 0);
    EXPECT_EQ(b.p->Sistema.StatoNumeri, a.p->Sistema.StatoNumeri);
    EXPECT_EQ(b.p->Condizioni.CondAttiva, (std::array<uint8_t, 201>{}));
    EXPECT_EQ(b.p->Sistema.NumColonneInMemoria, 4);

    // Mode 10: the tables over the current ones, no reset, no columns.
    b.p->Condizioni.CondAttiva[98] = 1;
    ASSERT_TRUE(LeggiSistema(*b.p, "col", 10).Riuscito);
    EXPECT_EQ(b.p->Condizioni.CondAttiva[98], 1);  // not in the file: kept
    EXPECT_EQ(b.p->Condizioni.CondAttiva[111], a.p->Condizioni.CondAttiva[111]);
    EXPECT_EQ(b.p->Sistema.Colonne(4, 5), 8);  // store untouched
}

TEST(FileSistema, SezioneQuadriESuoFile) {
    Ambiente a;
    TabelleCondizioni& t = a.p->Condizioni;
    t.NumColonneQuadri[1] = 2;
    t.NumeriQuadro[1].assign(3, RigaNumeri{});
    t.NumeriQuadro[1][1].fill(1);
    t.NumeriQuadro[1][1][0] = 0;
    t.PresenzeQuadri[1][1][5] = 1;
    t.PresenzeQuadri[1][2][0] = 1;
    t.QuadriInOrDaIndovinare[0] = 1;
    ScrittoreTesto s;
    ScriviQuadri(s, t);
    const auto r = Righe(s.Byte());
    EXPECT_EQ(r.size(), 22u + 20 + 4);
    EXPECT_EQ(r[1].substr(0, 3), " 1 ");
    EXPECT_EQ(r[22], " 2 ");
    EXPECT_EQ(r[23].size(), 50 * 3 + 12 * 0 + 41 + 3);  // 1..9 take 3 chars, 10..50 four, then " 0 "
    EXPECT_EQ(r[24], " 0  0  0  0  0  1 ");
    EXPECT_EQ(r[25], " 0 ");  // an empty column
    EXPECT_EQ(r[27], " 0 ");  // frame B: no columns

    // Numbers in any order, repeats ignored; a frame without columns keeps its rows.
    auto righe = r;
    righe[25] = " 7  3  7  0 ";
    std::string testo = UnisciRighe(righe);
    a.c.Scrivi(FileQuadriAndOr, testo);
    t.NumeriQuadro[2].assign(4, RigaNumeri{});
    t.NumeriQuadro[2][3][9] = 1;
    EXPECT_EQ(LeggiQuadriAndOr(a.p->Condizioni, a.p->Cartella), "");
    EXPECT_EQ(t.NumeriQuadro[1][2][3], 1);
    EXPECT_EQ(t.NumeriQuadro[1][2][7], 1);
    EXPECT_EQ(t.NumeriQuadro[1][1][50], 1);
    EXPECT_EQ(t.NumeriQuadro[2][3][9], 1);

    // A damaged copy leaves the frames as they were.
    a.c.Scrivi(FileQuadriAndOr, testo.substr(0, testo.size() / 2));
    t.QuadriAttivi[4] = 1;
    EXPECT_NE(LeggiQuadriAndOr(a.p->Condizioni, a.p->Cartella), "");
    EXPECT_EQ(t.QuadriAttivi[4], 1);
    EXPECT_EQ(t.NumeriQuadro[1][2][7], 1);
    EXPECT_EQ(SalvaQuadriAndOr(a.p->Condizioni, a.p->Cartella), "");
    EXPECT_EQ(LeggiQuadriAndOr(a.p->Condizioni, a.p->Cartella), "");
    EXPECT_EQ(t.QuadriAttivi[4], 1);
}

// A name that differs only in case is the same system: saving replaces the
// file and its columns, the overwrite question is asked, and the default
// name of a new system passes it by.
TEST(FileSistema, NomiCheDifferisconoSoloPerLeMaiuscole) {
    Ambiente a;
    a.c.Scrivi("quv/Pippo.sse", "vecchio");
    a.c.Scrivi("quv/Pippo.cna", "vecchio");
    a.c.Scrivi("quv/QUV0.sse", "altro");
    RiempiColonne(*a.p, 3);
    a.p->Sistema.SistemaSviluppato = true;
    a.p->Sistema.NomeSistema = "pippo";
    DomandeProva d;
    d.risposte = {RispostaSi};
    EXPECT_TRUE(ConfermaSostituzione(*a.p, d));
    EXPECT_EQ(d.chieste.size(), 1u);
    ASSERT_TRUE(SalvaSistema(*a.p).Riuscito);
    int file = 0;
    for (const auto& e : fs::directory_iterator(a.c / "quv"))
        file += MinuscoloAscii(e.path().filename().string()).rfind("pippo.", 0) == 0;
    EXPECT_EQ(file, 2);
    EXPECT_NE(a.c.Leggi("quv/Pippo.sse"), "vecchio");
    EXPECT_EQ(Righe(a.c.Leggi("quv/Pippo.cna")).size(), 3u);
    CeilFileSi(*a.p);
    EXPECT_EQ(a.p->Sistema.NomeSistema, "quv1");
}

// A save under a new name that cannot write its columns names the file it
// was making, not the work file aside, and claims no earlier file that was
// never there; over an old pair it says the old pair stands.
TEST(FileSistema, SalvataggioNonRiuscitoDiceIlVero) {
    Ambiente a;
    a.p->Varie.SalvaColonneConSistema = 1;
    Sostituzione::ApriPerProva = [](const fs::path& f) -> std::FILE* {
        return f.filename() == "~altro.cna.nuovo" ? std::fopen("/dev/full", "wb") : nullptr;
    };
    for (const bool precedente : {false, true}) {
        SCOPED_TRACE(precedente);
        if (precedente) a.c.Scrivi("quv/altro.sse", "vecchio");
        RiempiColonne(*a.p, 12);
        a.p->Sistema.NumColonneCondizionate = 12;
        a.p->Sistema.SistemaSviluppato = true;
        a.p->Sistema.ColonneDaSalvare = true;
        a.p->Sistema.NomeSistema = "altro";
        const EsitoFile e = SalvaSistema(*a.p);
        EXPECT_FALSE(e.Riuscito);
        ASSERT_TRUE(e.Avviso);
        EXPECT_EQ(e.Avviso->Righe[1], MessaggioFileNonScritto(a.c / "quv/altro.cna", "disco pieno"));
        EXPECT_EQ(e.Avviso->Righe[2],
                  precedente ? "Il file precedente è rimasto com'era." : "Nessun file è stato scritto.");
        EXPECT_EQ(fs::exists(a.c / "quv/altro.sse"), precedente);
        EXPECT_FALSE(fs::exists(a.c / "quv/~altro.cna.nuovo"));
    }
    Sostituzione::ApriPerProva = nullptr;
}
