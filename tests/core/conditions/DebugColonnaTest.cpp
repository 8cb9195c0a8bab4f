// The debug column: the 82 values of the worked columns, the marks and their
// file, the text export and the printed page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/conditions/DebugColonna.h"
#include "support/CartellaProva.h"

namespace {

// Each number n gets delay n in one table and 2n in the other, so a sum read from the wrong table
// shows: for 1 2 3 4 5 the first gives 15, the second 30, the value expected in row 64.
std::array<int64_t, NumValoriDebug> Valori(const ColonnaNumeri& c) {
    std::array<int32_t, 51> ritardi{}, ambata{};
    for (int n = 1; n <= 50; ++n) {
        ritardi[static_cast<size_t>(n)] = n;
        ambata[static_cast<size_t>(n)] = 2 * n;
    }
    return ValoriColonnaDebug(c, ritardi, ambata);
}

// Rows da..a of the values.
std::vector<int64_t> Righe(const std::array<int64_t, NumValoriDebug>& v, int da, int a) {
    // Rows count from 1 and both ends are included: da 1 and a 22 take indexes 0 to 21. Needs 1 <=
    // da <= a <= 82.
    return {v.begin() + da - 1, v.begin() + a};
}

}  // namespace

TEST(DebugColonna, ValoriDelleColonneDiEsempio) {
    const auto v = Valori({1, 2, 3, 4, 5});
    EXPECT_EQ(Righe(v, 1, 22),
              (std::vector<int64_t>{2, 1, 3, 1, 2, 3, 4, 2, 2, 0, 2, 1, 0, 0, 4, 2, 2, 4, 0, 4, 0, 5}));
    EXPECT_EQ(Righe(v, 23, 30), (std::vector<int64_t>{4, 3, 2, 3, 0, 0, 0, 0}));
    // Row 31 adds rows 32 and 33, here 5 distinct units and 1 distinct tens digit. Row 37 counts
    // distinct digits: 3 17 25 33 48 uses 1 2 3 4 5 7 8, so 7.
    EXPECT_EQ(Righe(v, 31, 37), (std::vector<int64_t>{6, 5, 1, 15, 0, 15, 5}));
    // Rows 38 to 47 count the digits 0 to 9. A leading zero does not count, while a repeated digit
    // counts each time: 3 and 33 put 3 in row 41.
    EXPECT_EQ(Righe(v, 38, 47), (std::vector<int64_t>{0, 1, 1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(Righe(v, 48, 58), (std::vector<int64_t>{15, 6, 9, 15, 3, 3, 3, 4, 1, 1, 1}));
    EXPECT_EQ(Righe(v, 59, 64), (std::vector<int64_t>{1, 2, 3, 4, 5, 30}));
    EXPECT_EQ(Righe(v, 65, 72), (std::vector<int64_t>{1, 0, 3, 0, 3, 1, 7, 6}));
    // The ten distances between pairs, in the order 1-2, 1-3, 1-4, 1-5, 2-3 and so on to 4-5.
    EXPECT_EQ(Righe(v, 73, 82), (std::vector<int64_t>{1, 2, 3, 4, 1, 2, 3, 1, 2, 1}));

    struct Caso {
        ColonnaNumeri Colonna;
        std::vector<std::pair<int, int64_t>> Righe;  // row, value
    };
    // Two roundings meet here. Row 54, the mean of the odd numbers, is cut: 78 / 4 = 19.5 gives
    // 19, and 0 when there are none. Row 58 rounds, with ties going to the even value: 3.5 gives 4
    // but 2.5 gives 2.
    const std::vector<Caso> casi = {
        {{10, 20, 30, 40, 50}, {{33, 5}, {32, 1}, {31, 6}, {35, 15}, {37, 6}, {38, 5}, {54, 0}, {58, 10}, {23, 3}, {24, 4}}},
        {{3, 17, 25, 33, 48}, {{12, 3}, {53, 48}, {54, 19}, {58, 11}, {37, 7}, {41, 3}}},
        {{1, 3, 5, 7, 9}, {{13, 4}, {14, 2}, {3, 5}, {4, 5}, {15, 0}, {22, 1}}},
        {{2, 4, 5, 6, 30}, {{2, 2}, {16, 1}, {17, 1}, {18, 2}, {21, 2}, {22, 1}, {8, 1}, {27, 2}, {29, 1}}},
        // "Distanza Media" is the engine's (N5 - N1) / 4: a span of 14 shows 4.
        {{1, 2, 3, 4, 15}, {{58, 4}}},
        {{1, 2, 3, 4, 11}, {{58, 2}}},
    };
    for (const Caso& k : casi) {
        const auto w = Valori(k.Colonna);
        for (const auto& [riga, valore] : k.Righe)
            EXPECT_EQ(w[static_cast<size_t>(riga - 1)], valore) << NomiValoriDebug()[static_cast<size_t>(riga - 1)]
                                                                << " su " << int(k.Colonna[0]);
    }
}

TEST(DebugColonna, SegniEFileDellaColonna) {
    ColonnaDebug c;
    for (int n : {3, 17, 25, 33, 48}) c.Applica(n, ColonnaDebug::Azione::Commuta);
    EXPECT_TRUE(c.Completa());
    c.Applica(49, ColonnaDebug::Azione::Commuta);  // a sixth is never marked
    c.Applica(50, ColonnaDebug::Azione::Segna);
    EXPECT_EQ(c.Segni[49] + c.Segni[50], 0);
    EXPECT_EQ(c.Numeri(), (ColonnaNumeri{3, 17, 25, 33, 48}));
    c.Applica(17, ColonnaDebug::Azione::Commuta);
    c.Applica(25, ColonnaDebug::Azione::Togli);
    // Number 30 was not marked, so this changes nothing: five marks less 17 and 25 leave three.
    c.Applica(30, ColonnaDebug::Azione::Togli);
    EXPECT_EQ(c.Segnati(), 3);
    c.Applica(3, ColonnaDebug::Azione::Segna);  // marking a marked number keeps it
    EXPECT_EQ(c.Segni[3], 1);

    CartellaProva cartella;
    const std::filesystem::path file = cartella / FileColonnaDebug;
    ASSERT_EQ(SalvaColonnaDebug(file, c), "");
    const std::string byte = cartella.Leggi(FileColonnaDebug);
    // Fifty records of five bytes, one per number, so number n starts at byte (n - 1) * 5.
    EXPECT_EQ(byte.size(), 250u);
    EXPECT_EQ(byte.substr(0, 15), " 0 \r\n 0 \r\n 1 \r\n");
    EXPECT_EQ(LeggiColonnaDebug(file).Segni, c.Segni);

    // A value other than 1 marks nothing; a missing file marks nothing.
    std::string altro = byte;
    altro.replace(0, 3, " 7 ");
    cartella.Scrivi(FileColonnaDebug, altro);
    EXPECT_EQ(LeggiColonnaDebug(file).Segni[1], 0);
    std::filesystem::remove(file);
    EXPECT_EQ(LeggiColonnaDebug(file).Segnati(), 0);

    // A file that cannot be written is told, and the old one stays.
    cartella.Scrivi(FileColonnaDebug, byte);
    std::filesystem::create_directories(cartella / "nebu/cartella.txt");
    EXPECT_NE(SalvaColonnaDebug(cartella / "nebu/cartella.txt", c), "");
    EXPECT_NE(SalvaEsportazioneDebug(cartella / "nebu/cartella.txt", Valori({1, 2, 3, 4, 5})), "");
}

TEST(DebugColonna, EsportazioneEPagina) {
    ColonnaDebug c;
    for (int n : {3, 17, 25, 33, 48}) c.Applica(n, ColonnaDebug::Azione::Segna);
    const auto v = Valori(c.Numeri());
    const std::string testo = TestoEsportazioneDebug(v);
    // A record is 45 bytes: the name padded to 35, the value padded to 8, then CR LF.
    ASSERT_EQ(testo.size(), 82u * 45u);
    for (size_t r = 0; r < 82; ++r) EXPECT_EQ(testo.substr(r * 45 + 43, 2), "\r\n") << r;
    EXPECT_EQ(testo.substr(0, 45), std::string("Segni Pari") + std::string(25, ' ') + "1       \r\n");
    // Here "à" is the single byte E0. As two UTF-8 bytes it would shift the value and break the
    // fixed width.
    EXPECT_EQ(testo.substr(45 * 31, 45), "Unit\xe0 Differenti" + std::string(19, ' ') + "4       \r\n");

    const std::vector<std::string> pagina = RighePaginaDebug(c, v);
    ASSERT_EQ(pagina.size(), 33u);
    EXPECT_EQ(pagina[1], std::string(35, ' ') + "DEBUG");
    EXPECT_EQ(pagina[3], std::string(24, ' ') + "-3 -17 -25 -33 -48 -");
    EXPECT_EQ(pagina[5].substr(0, 31), "Segni Pari                1    ");
    // Every one of the 82 rows, each value after a blank even when the name
    // fills its 25 characters.
    std::string tutto;
    for (const std::string& r : pagina) tutto += r + "\n";
    const auto& nomi = NomiValoriDebug();
    for (size_t r = 0; r < NumValoriDebug; ++r) {
        // Cutting at 25 bytes can split an accented letter; dropping the orphaned lead byte leaves
        // a valid prefix to search for.
        std::string nome(nomi[r]);
        while (nome.size() > 25 || (nome.size() > 0 && (static_cast<unsigned char>(nome.back()) & 0xC0) == 0xC0)) nome.pop_back();
        EXPECT_NE(tutto.find(nome), std::string::npos) << nome;
    }
    EXPECT_NE(pagina[30].find("Distanza tra caselle 4 5"), std::string::npos);
    const size_t unitaDecine = static_cast<size_t>(std::find(nomi.begin(), nomi.end(), "Somma Unita+Decine Differenti") - nomi.begin());
    ASSERT_LT(unitaDecine, NumValoriDebug);
    EXPECT_NE(tutto.find("Somma Unita+Decine Differ " + std::to_string(v[unitaDecine])), std::string::npos);
    // Counts characters by skipping UTF-8 continuation bytes (10xxxxxx).
    auto caratteri = [](const std::string& r) {
        return std::count_if(r.begin(), r.end(), [](char b) { return (static_cast<unsigned char>(b) & 0xC0) != 0x80; });
    };
    for (size_t i = 5; i < 31; ++i) EXPECT_EQ(caratteri(pagina[i]), 93) << i;
    for (size_t i = 31; i < 33; ++i) EXPECT_EQ(caratteri(pagina[i]), 62) << i;
}
