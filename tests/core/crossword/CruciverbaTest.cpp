#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/app/TestoFile.h"
#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureStampa.h"
#include "core/crossword/CedolinaCruciverba.h"
#include "core/ticketoffice/Immagini.h"
#include "core/crossword/Cruciverba.h"
#include "core/crossword/ProspettoCruciverba.h"
#include "core/crossword/SpoglioCruciverba.h"
#include "core/crossword/SviluppoCruciverba.h"
#include "core/printing/cPrinterPreview.h"
#include "core/system/SistemaCorrente.h"
#include "core/ticketoffice/Quote.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/StampanteDecimi.h"

namespace {

std::unique_ptr<Programma> Avvia(const CartellaProva& c, int32_t capacita = 5000) {
    auto p = std::make_unique<Programma>(c.Percorso(), capacita);
    EXPECT_TRUE(AvviaProgramma(*p));
    return p;
}

// A grid of `righe` x `colonne` numbered row by row from 1 (51 is 1 again).
void Numera(StatoCruciverba& s, int righe, int colonne) {
    NuovoSchema(s, righe, colonne);
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c) s.CaselleSchema[r][c] = static_cast<int16_t>((r * colonne + c) % 50 + 1);
}

int ContaSecondarie(StatoCruciverba& s) {
    int n = 0;
    for (const LineaGriglia& l : LineeGriglia(s))
        if (l.Blocco >= 5 && l.Celle.size() >= 5) ++n;
    return n;
}

}  // namespace

TEST(SchemaCruciverba, DiagonaliSecondarieEMisureDiStampa) {
    StatoCruciverba s;
    struct Caso {
        int righe, colonne, diagonali;
    };
    for (const Caso& k : {Caso{5, 6, 4}, Caso{5, 5, 0}, Caso{7, 7, 8}, Caso{6, 9, 12}}) {
        Numera(s, k.righe, k.colonne);
        s.DiagonaliSecondarie = 1;
        EXPECT_EQ(ContaSecondarie(s), k.diagonali) << k.righe << "x" << k.colonne;
        EXPECT_EQ(ContaDiagonaliSecondarie(k.righe, k.colonne), k.diagonali);
    }
    struct Dimensione {
        int righe, colonne, punti;
    };
    for (const Dimensione& d : {Dimensione{5, 5, 26}, Dimensione{12, 10, 18}, Dimensione{5, 11, 18}, Dimensione{17, 17, 14},
                                Dimensione{18, 16, 16}, Dimensione{14, 16, 14}, Dimensione{25, 25, 10}, Dimensione{25, 5, 10}})
        EXPECT_EQ(DimensioneNumeriPerGriglia(d.righe, d.colonne), d.punti) << d.righe << "x" << d.colonne;
}

TEST(SchemaCruciverba, ContaSistemiDiLineaConChiuseFisseERipetuti) {
    CartellaProva c;
    auto p = Avvia(c);
    StatoCruciverba& s = p->Cruciverba;
    CompilaColonneSistemaLinea(*p, s);
    Numera(s, 5, 6);
    s.CaselleSchema[0][5] += SchemaChiuso;  // row 0 keeps a run of 5, column 5 one of 4
    s.CaselleSchema[2][2] += SchemaFisso;   // 15 fixed
    s.CaselleSchema[4][0] = 26;              // 26 twice in row 4: five distinct numbers
    ContaSistemiSchema(s);
    EXPECT_EQ(s.ContaSistemiLinea[TipoVerticale][5][0], 4);
    EXPECT_EQ(s.ContaSistemiLinea[TipoVerticale][5][1], 1);
    EXPECT_EQ(s.ContaSistemiLinea[TipoOrizzontale][5][0], 2);  // row 0 and row 4
    EXPECT_EQ(s.ContaSistemiLinea[TipoOrizzontale][6][0], 2);
    EXPECT_EQ(s.ContaSistemiLinea[TipoOrizzontale][6][1], 1);
    EXPECT_EQ(s.GaranziaPerTipoLinea[0], 10);
    // Integral: 4 + C(4,4) + 2 + 2 * 6 + C(5,4).
    EXPECT_EQ(s.ColonneSchema, 4 + 1 + 2 + 12 + 5);
    EXPECT_EQ(s.NumeriInSchema, 28);  // 25 is gone from row 4; 30 counts, closed
    // An empty cell stops every count of line systems.
    s.CaselleSchema[3][3] = 0;
    ContaSistemiSchema(s);
    EXPECT_EQ(s.GaranziaPerTipoLinea[0], 0);
    EXPECT_EQ(s.ColonneSchema, 0);
    EXPECT_EQ(s.PresenzeNumeriSchema[0], 1);
}

TEST(SchemaCruciverba, SviluppoScriveLElencoDelleLineeCheCopreLeColonne) {
    CartellaProva c;
    auto p = Avvia(c);
    StatoCruciverba& s = p->Cruciverba;
    CompilaColonneSistemaLinea(*p, s);
    Numera(s, 5, 6);
    s.CaselleSchema[0][5] += SchemaChiuso;
    ContaSistemiSchema(s);
    const EsitoSviluppoSchema e = SviluppaSchema(*p, s);
    ASSERT_TRUE(e.Riuscito);
    EXPECT_EQ(e.Colonne, 30);
    EXPECT_EQ(e.Colonne, s.ColonneSchema);
    const std::string t1 = "Sistema Integrale 5 Numeri 0 Fisse 1 Colonne\r\n";
    const std::string t6 = "Sistema Integrale 6 Numeri 0 Fisse 6 Colonne\r\n";
    const std::string atteso = " 1000  0 \r\n 1  2 \r\n" + t1 + " 2  3 \r\n" + t1 + " 3  4 \r\n" + t1 + " 4  5 \r\n" + t1 +
                               " 5  6 \r\n" + t1 + " 2000  0 \r\n 1  7 \r\n" + t1 + " 2  13 \r\n" + t6 + " 3  19 \r\n" + t6 +
                               " 4  25 \r\n" + t6 + " 5  31 \r\n" + t6 + " 3000  0 \r\n 4000  0 \r\n 5000  0 \r\n";
    EXPECT_EQ(c.Leggi(FileLineeCruciverba), atteso);
    p->Sistema.NumColonneInMemoria = p->Sistema.NumColonneFinali = e.Colonne;
    EXPECT_FALSE(ElencoNonValido(LeggiSistemiCruciverba(c.Percorso()), e.Colonne));
    // Row 2 of the store is column 2's only column: 2 8 14 20 26.
    const uint8_t* r2 = p->Sistema.Colonne.Riga(2);
    EXPECT_EQ((std::array<int, 5>{r2[0], r2[1], r2[2], r2[3], r2[4]}), (std::array<int, 5>{2, 8, 14, 20, 26}));
}

TEST(SchemaCruciverba, ColonneUgualiEliminateERidottiDelCatalogo) {
    CartellaProva c;
    auto p = Avvia(c, 20000);
    StatoCruciverba& s = p->Cruciverba;
    CompilaColonneSistemaLinea(*p, s);
    // A design smaller than the integral system stands for the 3-of-5 guarantee of 10 numbers.
    ASSERT_LT(s.ColonneSistemaLinea[10][Garanzia3Su5][0], 252);
    EXPECT_EQ(s.ColonneSistemaLinea[10][GaranziaIntegrale][0], 252);
    EXPECT_EQ(s.ColonneSistemaLinea[10][GaranziaIntegrale][2], 56);  // C(8, 3)
    EXPECT_EQ(s.ColonneSistemaLinea[4][GaranziaIntegrale][0], 0);

    // Two equal rows of 10: the second adds nothing and has no record.
    NuovoSchema(s, 5, 10);
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 10; ++k) s.CaselleSchema[r][k] = static_cast<int16_t>(r == 1 ? k + 1 : r * 10 + k + 1);
    s.GaranziaPerTipoLinea[TipoGlobale] = Garanzia3Su5;
    s.EliminaColonneUguali = 1;
    ContaSistemiSchema(s);
    const EsitoSviluppoSchema e = SviluppaSchema(*p, s);
    ASSERT_TRUE(e.Riuscito);
    const int32_t riga = s.ColonneSistemaLinea[10][Garanzia3Su5][0];
    // The columns repeat a number, so only the rows are line systems.
    EXPECT_EQ(e.Uguali, riga);
    EXPECT_EQ(e.Colonne, 4 * riga);
    EXPECT_EQ(s.ColonneUgualiEliminate, riga);
    const ElencoLinee elenco = LeggiSistemiCruciverba(c.Percorso());
    std::vector<int32_t> linee;
    for (const auto& [primo, secondo] : elenco.Record)
        if (primo < 1000) linee.push_back(primo);
    EXPECT_EQ(linee, (std::vector<int32_t>{1, 3, 4, 5}));
    ASSERT_EQ(elenco.Testi.size(), 4u);
    EXPECT_EQ(elenco.Testi[0], "Sistema Ridotto Garanzia 3 su 5 Numeri 10 Numeri 0 Fisse " + std::to_string(riga) + " Colonne");
}

namespace {

void Colonna(Programma& p, int32_t riga, std::array<uint8_t, 5> c) { std::copy(c.begin(), c.end(), p.Sistema.Colonne.Riga(riga)); }

// Three columns: 1..5, 6..10 (grid line 1 of block 1) and 1 2 3 11 12 (line 1 of block 2).
ElencoLinee Fissa(Programma& p) {
    Colonna(p, 1, {1, 2, 3, 4, 5});
    Colonna(p, 2, {6, 7, 8, 9, 10});
    Colonna(p, 3, {1, 2, 3, 11, 12});
    p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = 3;
    ElencoLinee e;
    e.Record = {{1000, 0}, {1, 3}, {2000, 0}, {1, 4}};
    e.Testi = {"a", "b"};
    return e;
}

}  // namespace

TEST(SchemaCruciverba, SpoglioPerCategorieEPerLinea) {
    CartellaProva c;
    auto p = Avvia(c);
    const ElencoLinee elenco = Fissa(*p);
    std::array<int32_t, 51> vincenti{};
    for (int n = 1; n <= 5; ++n) vincenti[n] = 1;
    struct Caso {
        std::vector<int> inGioco, vincenti;
        int64_t zero, cinque, tre;  // what columns 2, 1 and 3 add (category 0, 13 + e, 7 + e)
        int e5, e3;                 // the EuroNumeri category offset of columns 1 and 3
    };
    const Caso casi[] = {
        {{3, 7}, {}, 1, 1, 1, 0, 0},            // two in play, none winning
        {{3, 7}, {3, 7}, 1, 1, 1, 2, 2},        // both winning: one pair, in both grids
        {{1, 2, 3, 4}, {}, 1, 1, 1, 0, 0},      // four in play, none winning: every column once
        {{}, {}, 1, 1, 1, 0, 0},                // none in play
    };
    for (const Caso& k : casi) {
        std::array<int16_t, 13> inGioco{}, euro{};
        for (int e : k.inGioco) inGioco[e] = 1;
        for (int e : k.vincenti) euro[e] = 1;
        SpoglioCruciverba sp(elenco, vincenti, inGioco, euro);
        EXPECT_FALSE(sp.Avanza(p->Sistema, 2));
        EXPECT_TRUE(sp.Avanza(p->Sistema, 51));
        EXPECT_EQ(sp.Totali()[0], k.zero);
        EXPECT_EQ(sp.Totali()[13 + k.e5], k.cinque);
        EXPECT_EQ(sp.Totali()[7 + k.e3], k.tre);
        ASSERT_EQ(sp.Righe().size(), 2u);
        EXPECT_EQ(sp.Righe()[0].Punti[0], k.zero);  // category 0 alike in both grids
        EXPECT_EQ(sp.Righe()[0].Punti[13 + k.e5], k.cinque);
        EXPECT_EQ(sp.Righe()[0].Linea, 1);
        EXPECT_EQ(sp.Righe()[0].Blocco, 1);
        EXPECT_EQ(sp.Righe()[1].Punti[7 + k.e3], k.tre);
        EXPECT_EQ(sp.Righe()[1].Blocco, 2);
    }
    // Four in play, one winning: 3 pairs without it, 3 with it.
    std::array<int16_t, 13> inGioco{}, euro{};
    for (int e : {1, 2, 3, 4}) inGioco[e] = 1;
    euro[2] = euro[9] = 1;
    SpoglioCruciverba sp(elenco, vincenti, inGioco, euro);
    sp.Avanza(p->Sistema, 10);
    EXPECT_EQ(sp.Totali()[0], 6);
    EXPECT_EQ(sp.Totali()[7], 3);
    EXPECT_EQ(sp.Totali()[8], 3);
    EXPECT_EQ(sp.Righe()[0].Punti[0], 6);
}

TEST(SchemaCruciverba, ElencoDelleLineeMancanteCortoOVecchio) {
    CartellaProva c;
    auto p = Avvia(c);
    ElencoLinee e = Fissa(*p);
    EXPECT_FALSE(ElencoNonValido(e, 3));
    EXPECT_TRUE(ElencoNonValido(e, 4));  // stale: the store changed since
    EXPECT_TRUE(ElencoNonValido(ElencoLinee{}, 3));
    e.Record[3].second = 3;  // not growing
    EXPECT_TRUE(ElencoNonValido(e, 2));
    const auto m = ElencoNonValido(LeggiSistemiCruciverba(c.Percorso()), 3);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Righe[3], "Sviluppa di nuovo lo schema, poi ripeti lo spoglio.");
    c.Scrivi(FileLineeCruciverba, " 1000  0 \r\n 1  3 \r\nuno\r\n 2000  0 \r\n 1  x \r\n");
    EXPECT_EQ(LeggiSistemiCruciverba(c.Percorso()).Record.size(), 3u);
}

TEST(SchemaCruciverba, TestiDellaCedolina) {
    struct Quota {
        int64_t colonne, costo;
        int32_t coppie, quote;
        const char* testo;
    };
    for (const Quota& q : {Quota{120, 10000, 1, 3, "€  40,00"}, Quota{40, 10000, 1, 3, "€  13,33"},
                           Quota{25, 10000, 2, 4, "€  12,50"}, Quota{0, 10000, 1, 3, "€ "}, Quota{7, 10000, 1, 1, "€ 7,00"}})
        EXPECT_EQ(TestoCostoQuota(q.colonne, q.costo, q.coppie, q.quote, "7,00"), q.testo);
    EXPECT_EQ(TestoDimensioniCedolina(10, 12), " 10  X  12");
    EXPECT_EQ(TestoImportoQuota(120, 10000, 1, 3), " 40,00");

    CartellaProva c;
    auto p = Avvia(c);
    StatoCruciverba& s = p->Cruciverba;
    Numera(s, 5, 6);
    s.CaselleSchema[0][0] = 112;  // 12 fixed here, plain further on
    s.ModoImpostazioneSchema = ModoNormale;
    s.GaranziaPerTipoLinea[TipoOrizzontale] = Garanzia3Su5;
    ContaSistemiSchema(s);
    ValoriCedolinaCruciverba v = CompilaCedolinaCruciverba(p->Sistema, p->Varie, s);
    EXPECT_EQ(v.Euronumeri, "Euronumeri =");
    EXPECT_EQ(v.NumeriSchema[12], 1);  // the later plain cell wins, column by column
    EXPECT_EQ(v.NumeriInGioco, "Numeri in Gioco 29");
    EXPECT_EQ(v.Sviluppo, "Normale");
    EXPECT_EQ(v.Tipi[TipoOrizzontale].substr(0, 14), "5  - Colonne 0");
    EXPECT_EQ(v.Tipi[TipoOrizzontale].substr(16), "    Garanzia 3 punti  su 5 Numeri");
    p->Sistema.StatoEuroNumeri[3] = p->Sistema.StatoEuroNumeri[7] = 1;
    s.ModoImpostazioneSchema = 0;
    v = CompilaCedolinaCruciverba(p->Sistema, p->Varie, s);
    EXPECT_EQ(v.Euronumeri, "Euronumeri = 3, 7,");
    EXPECT_EQ(v.Sviluppo, "Sviluppo");
    EXPECT_EQ(v.Tipi[1], "----");
}

TEST(SchemaCruciverba, ColoriDellaCedolina) {
    CartellaProva c;
    ColoriCedolina colori = LeggiColoriCedolina(c.Percorso());
    EXPECT_EQ(colori, ColoriCedolina{});
    SalvaColoriCedolina(c.Percorso(), colori);
    EXPECT_EQ(c.Leggi(FileColoriCedolina), "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n 0\r\n");
    // The palette's red (row 1, column 2) for the numbers' cells.
    colori[1] = PaletteCedolina[1][2];
    colori[10] = 65280;
    SalvaColoriCedolina(c.Percorso(), colori);
    EXPECT_EQ(c.Leggi(FileColoriCedolina).substr(0, 8), "0\r\n255\r\n");
    EXPECT_EQ(LeggiColoriCedolina(c.Percorso()), colori);
    // A short file repeats its last value; a NUL reads as a blank, text as 0.
    c.Scrivi(FileColoriCedolina, std::string("1\r\n\0 7x\r\nabc\r\n", 13) + "44\r\n");
    colori = LeggiColoriCedolina(c.Percorso());
    EXPECT_EQ(colori[1], 7);
    EXPECT_EQ(colori[2], 0);
    EXPECT_EQ(colori[3], 44);
    EXPECT_EQ(colori[10], 44);
    double numeri = -1, diagonali = -1;
    LeggiColoriSchema(c.Percorso(), numeri, diagonali);
    EXPECT_EQ(numeri, 0);
    EXPECT_EQ(diagonali, 44);
}

TEST(SchemaCruciverba, FileSchemaAndataERitorno) {
    CartellaProva c;
    StatoCruciverba s;
    Numera(s, 7, 9);
    s.NomeSchema = "prova";
    s.CaselleSchema[1][1] = 222;
    s.CaselleSchema[3][3] = 140;
    s.DiagonaliSecondarie = 1;
    s.ModoImpostazioneSchema = ModoAvanzato;
    s.GaranziaPerLinea[GruppoLinea(7, 1)] = Garanzia2Su2;
    s.GaranziaPerTipoLinea[TipoVerticale] = Garanzia4Su5;
    s.EliminaColonneUguali = 1;
    SalvaSchema(c.Percorso(), s);
    StatoCruciverba letto;
    const auto errore = ApriSchema(c.Percorso(), "prova", letto);
    ASSERT_FALSE(errore) << errore->Righe[1];
    EXPECT_EQ(letto.CaselleSchema, s.CaselleSchema);
    EXPECT_EQ(letto.RigheGriglia, 7);
    EXPECT_EQ(letto.ColonneGriglia, 9);
    EXPECT_EQ(letto.DiagonaliSecondarie, 1);
    EXPECT_EQ(letto.ModoImpostazioneSchema, ModoAvanzato);
    EXPECT_EQ(letto.GaranziaPerLinea, s.GaranziaPerLinea);
    EXPECT_EQ(letto.GaranziaPerTipoLinea[TipoVerticale], Garanzia4Su5);
    EXPECT_EQ(letto.EliminaColonneUguali, 1);
    EXPECT_EQ(ElencaSchemi(c.Percorso()), std::vector<std::string>{"prova"});

    // A damaged file is refused whole and the schema in use stays.
    c.Scrivi("andor/rotto.sck", " 1  7  9 \r\n 1  2  3 \r\n");
    const auto m = ApriSchema(c.Percorso(), "rotto", letto);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Titolo, "Errore:");
    EXPECT_EQ(letto.NomeSchema, "prova");
    EXPECT_EQ(letto.CaselleSchema, s.CaselleSchema);
}

namespace {

struct Registro {
    StampanteDecimi stampante;
    DomandeProva domande;
    std::unique_ptr<cPrinterPreview> r;
    explicit Registro(Programma& p) : r(std::make_unique<cPrinterPreview>(stampante, domande, p.Stampa)) {}
    const PaginaRegistrata& Pagina(int n) const { return r->Pagina(n); }
};

std::vector<const OperazionePagina*> Operazioni(const PaginaRegistrata& pg, OpPagina tipo) {
    std::vector<const OperazionePagina*> v;
    for (const auto& op : pg.Operazioni)
        if (op.Tipo == tipo) v.push_back(&op);
    return v;
}

}  // namespace

TEST(SchemaCruciverba, ProspettoGrigliaSegniEPagineDelleCondizioni) {
    CartellaProva c;
    auto p = Avvia(c);
    StatoCruciverba& s = p->Cruciverba;
    Numera(s, 25, 25);
    s.CaselleSchema[0][1] = 205;
    {
        Registro reg(*p);
        DisegnaProspettoCruciverba(*reg.r, p->Sistema, p->Varie, s, {});
        const PaginaRegistrata& pg = reg.Pagina(1);
        // Cells of 47.2 units, corners taken cell by cell to whole numbers.
        bool primo = false, secondo = false;
        for (const auto* op : Operazioni(pg, OpPagina::Rettangolo)) {
            primo |= op->A == 100 && op->B == 750 && op->C == 147 && op->D == 797;
            secondo |= op->A == 147 && op->B == 750 && op->C == 194 && op->D == 797;
        }
        EXPECT_TRUE(primo);
        EXPECT_TRUE(secondo);
        // The closed cell 205 is black and shows 5.
        int32_t sfondo = -1;
        bool trovato = false;
        for (const auto& op : pg.Operazioni) {
            if (op.Tipo == OpPagina::ColoreSfondo) sfondo = op.A;
            if (op.Tipo == OpPagina::TestoRiquadro && pg.Testi[op.Indice].Testo == "5" && op.B < 800 && op.A < 200) {
                EXPECT_EQ(sfondo, 0);
                trovato = true;
            }
        }
        EXPECT_TRUE(trovato);
    }
    {
        Numera(s, 5, 6);
        s.DiagonaliSecondarie = 1;
        Registro reg(*p);
        DisegnaProspettoCruciverba(*reg.r, p->Sistema, p->Varie, s, {});
        EXPECT_EQ(Operazioni(reg.Pagina(1), OpPagina::LineaA).size(), 20u);  // four diagonals of five cells
    }
    {
        // 28 groups in the advanced mode: 25 on page 1, the 26th at y 30 of page 2.
        Numera(s, 5, 5);
        s.ModoImpostazioneSchema = ModoAvanzato;
        for (int L = 5; L <= 11; ++L)
            for (int f = 0; f <= 3; ++f) s.SistemiPerLunghezza[L][f] = 1;
        Registro reg(*p);
        DisegnaProspettoCruciverba(*reg.r, p->Sistema, p->Varie, s, {});
        ASSERT_EQ(reg.r->Pages(), 2);
        const PaginaRegistrata& pg2 = reg.Pagina(2);
        const auto testi = Operazioni(pg2, OpPagina::TestoRiquadro);
        ASSERT_FALSE(testi.empty());
        EXPECT_EQ(testi[0]->B, 30);
        EXPECT_EQ(pg2.Testi[testi[0]->Indice].Testo.substr(0, 26), " 1 Sistemi di Lunghezza 11");
        bool cornice = false;
        for (const auto* op : Operazioni(reg.Pagina(1), OpPagina::Rettangolo))
            cornice |= op->A == 1300 && op->B == 750 && op->C == 2000 && op->D == 2820;
        EXPECT_TRUE(cornice);
    }
}

TEST(SchemaCruciverba, LeCaselleCambianoSecondoIlLoroStato) {
    StatoCruciverba s;
    NuovoSchema(s, 5, 5);
    const auto casella = [&](int r, int c) { return s.CaselleSchema[static_cast<size_t>(r)][static_cast<size_t>(c)]; };
    // Outside the grid in use, a number beyond 50 or a closed cell: nothing is written.
    EXPECT_FALSE(ScriviCasellaSchema(s, 5, 0, 7));
    EXPECT_FALSE(ScriviCasellaSchema(s, 0, 0, 51));
    EXPECT_TRUE(ScriviCasellaSchema(s, 0, 0, 7));
    // A fixed cell keeps its fixing for a new number and loses it when emptied.
    EXPECT_TRUE(FissaCasellaSchema(s, 0, 0));
    EXPECT_EQ(casella(0, 0), 7 + SchemaFisso);
    EXPECT_TRUE(ScriviCasellaSchema(s, 0, 0, 9));
    EXPECT_EQ(casella(0, 0), 9 + SchemaFisso);
    EXPECT_TRUE(ScriviCasellaSchema(s, 0, 0, 0));
    EXPECT_EQ(casella(0, 0), 0);
    // At most three fixed cells: a fourth is refused and stays as it is; an
    // empty cell is no fixed cell.
    for (int c = 0; c < 4; ++c) ScriviCasellaSchema(s, 1, c, c + 1);
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(FissaCasellaSchema(s, 1, c));
    EXPECT_FALSE(FissaCasellaSchema(s, 1, 3));
    EXPECT_EQ(casella(1, 3), 4);
    EXPECT_TRUE(FissaCasellaSchema(s, 2, 0));
    EXPECT_EQ(casella(2, 0), 0);
    // Freeing a fixed cell is allowed at the limit.
    EXPECT_TRUE(FissaCasellaSchema(s, 1, 0));
    EXPECT_EQ(casella(1, 0), 1);
    // A closed cell refuses numbers and opens again with what it held.
    ChiudiCasellaSchema(s, 1, 1);
    EXPECT_FALSE(ScriviCasellaSchema(s, 1, 1, 5));
    ChiudiCasellaSchema(s, 1, 1);
    EXPECT_EQ(casella(1, 1), 2 + SchemaFisso);
    SvuotaCasellaSchema(s, 1, 1);
    EXPECT_EQ(casella(1, 1), 0);
}

TEST(SchemaCruciverba, UnSalvataggioFallitoRendeIlVecchioNome) {
    CartellaProva c;
    StatoCruciverba s;
    NuovoSchema(s, 5, 5);
    s.NomeSchema = "primo";
    // A file where the schemas' folder should be: nothing can be written.
    std::filesystem::remove_all(c.Percorso() / CartellaSchemi);
    ScriviFileAtomico(c.Percorso() / CartellaSchemi, "");
    EXPECT_ANY_THROW(SalvaSchemaConNome(c.Percorso(), s, "secondo"));
    EXPECT_EQ(s.NomeSchema, "primo");
    std::filesystem::remove(c.Percorso() / CartellaSchemi);
    SalvaSchemaConNome(c.Percorso(), s, "secondo");
    EXPECT_EQ(s.NomeSchema, "secondo");
    EXPECT_TRUE(std::filesystem::exists(PercorsoSchema(c.Percorso(), "secondo")));
}

// The schema's shares are its own: divided, they mark nothing; the system in
// use takes them only while it is the schema's last development (then as a
// change of its own), and the system the schema becomes takes them.
TEST(SchemaCruciverba, LeQuoteSonoDelloSchema) {
    SistemaCorrente sistema;
    sistema.NomeSistema = "banco";
    sistema.NumeroQuote = 1;
    sistema.NumColonneInMemoria = 21;
    StatoCruciverba s;
    s.NomeSchema = "cinque";
    DividiInQuote(QuoteDi{s.Quote}, 3);
    EXPECT_EQ(s.Quote, 3);
    QuoteSchemaDivise(sistema, s);
    EXPECT_EQ(sistema.NumeroQuote, 1);
    EXPECT_FALSE(sistema.SistemaModificato);

    // The schema's development in use.
    s.SchemaCambiato = false;
    s.ColonneUltimoSviluppo = 21;
    sistema.NomeSistema = "cinque";
    QuoteSchemaDivise(sistema, s);
    EXPECT_EQ(sistema.NumeroQuote, 3);
    EXPECT_TRUE(sistema.SistemaModificato);
    // Changed since: the system in use is no longer the schema's.
    s.SchemaCambiato = true;
    sistema.SistemaModificato = false;
    s.Quote = 5;
    QuoteSchemaDivise(sistema, s);
    EXPECT_EQ(sistema.NumeroQuote, 3);
    EXPECT_FALSE(sistema.SistemaModificato);
}
