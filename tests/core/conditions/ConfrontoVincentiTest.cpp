// The comparison with the last winning columns: the compare set the engine
// filters with, the windowed measures of the editor's statistics over a
// range, the grid of the winning columns shown and nebu/DistInVert.txt.
#include <gtest/gtest.h>

#include "core/program/Programma.h"
#include "core/program/ProcedureProgramma.h"
#include "core/archive/FileArchivio.h"
#include "core/conditions/CelleConteggio.h"
#include "core/conditions/ConfrontoVincenti.h"
#include "core/misure/Misure.h"
#include "core/misure/TabelleCondizioni.h"
#include "support/CartellaProva.h"
#include "support/SupportoArchivio.h"

namespace {

using Cinque = std::array<int, 5>;

NumeriEstrazione E(const Cinque& n) {
    NumeriEstrazione e{};
    for (size_t i = 0; i < 5; ++i) e[i] = static_cast<uint8_t>(n[i]);
    return e;
}

ColonnaNumeri C(const Cinque& n) { return E(n); }

std::vector<int> Numeri(const std::array<int32_t, 52>& s) {
    std::vector<int> v;
    for (int x = 0; x <= 51; ++x)
        if (s[static_cast<size_t>(x)] != 0) {
            EXPECT_EQ(s[static_cast<size_t>(x)], x);
            v.push_back(x);
        }
    return v;
}

struct Archivio {
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    explicit Archivio(const std::vector<std::string>& righe) {
        c.Scrivi(FileArchivioInGioco, FileDaRighe(righe));
        p.Archivio.ConcorsiInGioco = static_cast<int32_t>(righe.size());
    }
};

}  // namespace

// The set of the last N draws and the two measures of the engine on it.
TEST(ConfrontoVincenti, InsiemeEMisureDelMotore) {
    const std::vector<NumeriEstrazione> e = {E({1, 2, 3, 4, 5}), E({3, 10, 25, 33, 47}), E({11, 18, 25, 39, 44})};
    const auto s = InsiemeConfronto(e, 3, 2);
    EXPECT_EQ(Numeri(s), (std::vector<int>{3, 10, 11, 18, 25, 33, 39, 44, 47}));
    struct Caso {
        Cinque colonna;
        std::vector<int> insieme;
        int uguali, vicini;
    };
    for (const Caso& k : {Caso{{3, 9, 12, 26, 40}, Numeri(s), 1, 4},
                          Caso{{1, 2, 3, 4, 5}, {2, 4}, 2, 3},
                          Caso{{10, 20, 30, 40, 50}, {49}, 0, 1},
                          Caso{{10, 20, 30, 40, 50}, {1}, 0, 0},
                          Caso{{2, 20, 30, 40, 49}, {1, 50}, 0, 2}}) {
        std::array<int32_t, 52> t{};
        for (int x : k.insieme) t[static_cast<size_t>(x)] = x;
        ContestoMisure x;
        x.NumeriColonneConfronto = t;
        EXPECT_EQ(MisuraConteggio(46, C(k.colonna), x), k.uguali) << k.colonna[0];
        EXPECT_EQ(MisuraConteggio(47, C(k.colonna), x), k.vicini) << k.colonna[0];
    }
    // N = 1: the latest draw only; N past the archive: every draw; no draws: nothing.
    EXPECT_EQ(Numeri(InsiemeConfronto(e, 3, 1)), (std::vector<int>{11, 18, 25, 39, 44}));
    EXPECT_EQ(Numeri(InsiemeConfronto(e, 3, 10)).size(), 13u);
    EXPECT_TRUE(Numeri(InsiemeConfronto({}, 0, 3)).empty());
    // The window ends at the line of the opening, whatever came after it.
    EXPECT_EQ(Numeri(InsiemeConfronto(e, 1, 3)), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ColonneConfrontoMostrate(0), 3);
    EXPECT_EQ(ColonneConfrontoMostrate(1), 1);
    EXPECT_EQ(ColonneConfrontoMostrate(40), 10);
}

// The set from the file: a damaged line gives its good numbers; an archive
// that can't be read keeps the set and N and says so.
TEST(ConfrontoVincenti, CompilaDalFileOTieneIlPrecedente) {
    Archivio a({RigaProva({1, 2, 3, 4, 5}), "xx-07-08-09-10010201-01-2020", RigaProva({20, 21, 22, 23, 24})});
    TabelleCondizioni t;
    EXPECT_FALSE(CompilaNumeriConfronto(a.p.Cartella, t, 2, 3));
    EXPECT_EQ(t.NumColonneConfronto, 2);
    EXPECT_EQ(Numeri(t.NumeriColonneConfronto), (std::vector<int>{7, 8, 9, 10, 20, 21, 22, 23, 24}));

    std::filesystem::remove(a.c / FileArchivioInGioco);
    const auto prima = t.NumeriColonneConfronto;
    const auto m = CompilaNumeriConfronto(a.p.Cartella, t, 5, 3);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Righe[0], "L'archivio delle estrazioni non si può leggere:");
    EXPECT_EQ(t.NumColonneConfronto, 2);
    EXPECT_EQ(t.NumeriColonneConfronto, prima);
}

// Each draw against the m before it: draw 1 against none, the window slides,
// a damaged draw counts for no value but lends its good numbers.
TEST(ConfrontoVincenti, MisureAFinestra) {
    const std::vector<NumeriEstrazione> e = {E({1, 2, 3, 4, 5}), E({5, 6, 7, 8, 9}), E({0, 5, 12, 13, 14}),
                                             E({2, 12, 30, 40, 50})};
    EXPECT_EQ(MisureConfrontoArchivio(e, 46, 1), (std::vector<int32_t>{0, 1, -1, 1}));
    EXPECT_EQ(MisureConfrontoArchivio(e, 46, 3), (std::vector<int32_t>{0, 1, -1, 2}));
    // 47: 12 has 13 in draw 3; 2 has 1 in draw 1, outside a window of 1.
    EXPECT_EQ(MisureConfrontoArchivio(e, 47, 1), (std::vector<int32_t>{0, 2, -1, 1}));
    EXPECT_EQ(MisureConfrontoArchivio(e, 47, 3), (std::vector<int32_t>{0, 2, -1, 2}));
}

// The panel over a range: D is the range's length (Da 0 counts as 1), a draw
// before Da is measured against but not counted, the years only of the range.
TEST(ConfrontoVincenti, StatisticheDellIntervallo) {
    Archivio a({RigaProva({1, 2, 3, 4, 5}, "01-01-2004"), RigaProva({1, 2, 3, 4, 6}, "01-01-2004"),
                RigaProva({10, 11, 12, 13, 14}, "01-01-2005"), RigaProva({1, 11, 20, 21, 22}, "01-01-2006")});
    struct Caso {
        int32_t da, a;
        int m;
        std::vector<std::string> usciti;  // values 0..5 of id 46
        std::string percento4;            // "%" of the value 4
        size_t anni;                      // per-year rows (Media included)
    };
    for (const Caso& k : {Caso{2, 2, 1, {" 0", " 0", " 0", " 0", " 1", " 0"}, "100,", 2},
                          Caso{0, 4, 1, {" 2", " 1", " 0", " 0", " 1", " 0"}, "25,0", 4},
                          Caso{1, 4, 2, {" 2", " 0", " 1", " 0", " 1", " 0"}, "25,0", 4},
                          Caso{3, 4, 3, {" 1", " 0", " 1", " 0", " 0", " 0"}, "0,00", 3}}) {
        const DescrizioneStatistica d = StatisticaConfronto(k.da, k.a, k.m);
        const auto righe = CalcolaStatisticheValori(a.p, d, 1);
        ASSERT_TRUE(righe);
        for (int v = 0; v <= 5; ++v) EXPECT_EQ((*righe)[static_cast<size_t>(v)].Testi[ColUsciti], k.usciti[static_cast<size_t>(v)]) << k.da << "-" << k.a << " v" << v;
        EXPECT_EQ((*righe)[4].Testi[ColPercento], k.percento4) << k.da << "-" << k.a;
        EXPECT_EQ((*righe)[0].Testi[ColValore], "0 =");
        const auto anni = TabellaAnnualeArchivio(a.p.Cartella, a.p.Archivio.ConcorsiInGioco, d, 1, 5, false);
        ASSERT_TRUE(anni);
        EXPECT_EQ(anni->size(), k.anni) << k.da << "-" << k.a;
    }
    // A value never seen in a range of 1 has the delay 1, not the archive's length.
    const auto uno = CalcolaStatisticheValori(a.p, StatisticaConfronto(2, 2, 1), 1);
    EXPECT_EQ((*uno)[0].Testi[ColRitardo], " 1");
    // The second kind is id 47.
    const auto vicini = CalcolaStatisticheValori(a.p, StatisticaConfronto(2, 2, 1), 2);
    EXPECT_EQ((*vicini)[5].Testi[ColUsciti], " 1");  // 1..4 and 6 each next to a number of draw 1
}

// The grid: lines max(A, R) - R + 1 .. max(A, R), as they stand; the caption
// counts R - 1; M is the rows shown less one.
TEST(ConfrontoVincenti, GrigliaDelleColonneVincenti) {
    std::vector<std::string> righe;
    for (int i = 1; i <= 6; ++i) righe.push_back(RigaProva({i, 10 + i, 20 + i, 30 + i, 40 + i}));
    ColonneVincentiMostrate c = ColonneVincentiDa(righe, 4, 6);
    EXPECT_EQ(c.Titolo, "Confronta colonne vincenti N°: 3");
    EXPECT_EQ(c.Prima, 3);
    ASSERT_EQ(c.Righe.size(), 4u);
    EXPECT_EQ(c.Righe[0][0], "03");
    EXPECT_EQ(c.Righe[3][4], "46");
    EXPECT_EQ(c.Confrontate(), 3);
    c = ColonneVincentiDa(righe, 4, 2);  // "A:" below the rows: the first four draws
    EXPECT_EQ(c.Prima, 1);
    EXPECT_EQ(c.Righe.size(), 4u);
    c = ColonneVincentiDa(righe, 11, 6);  // a short archive: what there is
    EXPECT_EQ(c.Titolo, "Confronta colonne vincenti N°: 10");
    EXPECT_EQ(c.Righe.size(), 6u);
    EXPECT_EQ(c.Confrontate(), 5);
    EXPECT_EQ(ColonneVincentiDa({}, 3, 0).Confrontate(), 0);
}

// nebu/DistInVert.txt: the bytes of 4, the limits on reading, and a damaged
// file told and left as it is.
TEST(ConfrontoVincenti, FileRigheColonneVincenti) {
    CartellaProva c;
    EXPECT_EQ(TestoRigheColonneVincenti(4), std::string("\x20\x34\x20\x0D\x0A"));
    EXPECT_EQ(LeggiRigheColonneVincenti(c.Percorso()).Righe, 3);  // missing
    EXPECT_FALSE(std::filesystem::exists(c / FileRigheColonneVincenti));
    struct Caso {
        const char* byte;
        int righe;
        bool errore;
    };
    for (const Caso& k : {Caso{"", 3, false}, Caso{" 12 \r\n", 11, false}, Caso{" 0 \r\n", 3, false},
                          Caso{"-4 \r\n", 3, false}, Caso{" 1 \r\n", 2, false}, Caso{"7", 7, false},
                          Caso{"sette\r\n", 3, true}, Caso{"99999999999999999999999", 3, true}}) {
        c.Scrivi(FileRigheColonneVincenti, k.byte);
        const LetturaRigheColonneVincenti l = LeggiRigheColonneVincenti(c.Percorso());
        EXPECT_EQ(l.Righe, k.righe) << k.byte;
        EXPECT_EQ(l.Errore.has_value(), k.errore) << k.byte;
        EXPECT_EQ(c.Leggi(FileRigheColonneVincenti), k.byte);  // reading never rewrites it
    }
    EXPECT_FALSE(SalvaRigheColonneVincenti(c.Percorso(), 9));
    EXPECT_EQ(c.Leggi(FileRigheColonneVincenti), " 9 \r\n");
    EXPECT_EQ(LeggiRigheColonneVincenti(c.Percorso()).Righe, 9);
    // A folder in the file's place: the write fails and says so.
    std::filesystem::remove(c / FileRigheColonneVincenti);
    std::filesystem::create_directories(c / FileRigheColonneVincenti / "x");
    EXPECT_TRUE(SalvaRigheColonneVincenti(c.Percorso(), 4));
}
