// The design files that ship in data/ridotti: one for every key an index can
// send to the loader, each proved over every choice of numbers.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/app/TestoFile.h"
#include "core/reduced/GeneratoreRidotti.h"
#include "core/reduced/RicercaRidotti.h"

namespace fs = std::filesystem;

namespace {

fs::path CartellaDati() { return fs::path(__FILE__).parent_path() / ".." / ".." / ".." / "data"; }

}  // namespace

TEST(FileRidotti, OgniChiaveDelCaricatoreHaIlSuoFile) {
    const auto chiavi = ChiaviFileRidotti();
    EXPECT_EQ(chiavi.size(), 224u);
    std::set<std::string> attesi;
    for (const std::string& chiave : chiavi) attesi.insert(chiave + ".cna");
    for (const auto& voce : fs::directory_iterator(CartellaDati() / "ridotti")) {
        const std::string nome = voce.path().filename().string();
        if (nome != ".gitkeep") {
            EXPECT_TRUE(attesi.count(nome)) << "file in piu': " << nome;
        }
    }
    for (const std::string& chiave : chiavi) {
        std::string nome = chiave;
        RigheRidotto righe(1);
        std::string errore;
        const int32_t n = CaricaRidottoDaFile(CartellaDati(), nome, righe, errore);
        EXPECT_GT(n, 0) << chiave << ": " << errore;
        EXPECT_LT(n, MaxRigheRidotto) << chiave;
    }
}

TEST(FileRidotti, OgniFileDaLaSuaGaranzia) {
    for (const std::string& chiave : ChiaviFileRidotti()) {
        std::string testo;
        ASSERT_TRUE(LeggiByteFile(CartellaDati() / "ridotti" / (chiave + ".cna"), testo)) << chiave;
        bool valido = false;
        const auto righe = LeggiTestoFileRidotto(testo, valido);
        ASSERT_TRUE(valido) << chiave;
        const RequisitiFile q = RequisitiDelFile(chiave);
        for (const RigaIndici& r : righe) {
            ASSERT_EQ(r.size(), static_cast<size_t>(q.K)) << chiave;
            ASSERT_EQ(std::set<int>(r.begin(), r.end()).size(), r.size()) << chiave;
        }
        const EsitoVerifica esito = VerificaGaranzia(righe, q.NN, q.G1, q.G2);
        EXPECT_TRUE(esito.Valido) << chiave << ": " << esito.Motivo;
    }
}

TEST(GeneratoreRidotti, IlVerificatoreTrovaLeRigheMancanti) {
    OpzioniGeneratore o;
    o.Tentativi = 1;
    o.SecondiMassimi = 0.2;
    auto righe = GeneraRidotto(12, 5, 3, 5, o);
    ASSERT_TRUE(VerificaGaranzia(righe, 12, 3, 5).Valido);
    // Taking any row away from the pruned design breaks it.
    for (size_t i = 0; i < righe.size(); ++i) {
        auto meno = righe;
        meno.erase(meno.begin() + static_cast<long>(i));
        const EsitoVerifica e = VerificaGaranzia(meno, 12, 3, 5);
        EXPECT_FALSE(e.Valido);
        EXPECT_EQ(e.Controesempio.size(), 5u);
    }
    // A covering of the pairs of 7 numbers by triples is the Fano plane.
    EXPECT_EQ(GeneraRidotto(7, 3, 2, 2, o).size(), 7u);
    EXPECT_EQ(LimiteSchoenheim(7, 3, 2), 7);
    EXPECT_EQ(LimiteSchoenheim(50, 5, 4), 47040);
}
