// The design files that ship in data/ridotti: one for every key an index can
// send to the loader, each proved over every choice of numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/app/TestoFile.h"
#include "core/reduced/GeneratoreRidotti.h"
#include "core/reduced/RicercaRidotti.h"
#include "core/system/SistemaCorrente.h"

namespace fs = std::filesystem;

namespace {

fs::path CartellaDati() { return fs::path(QS_DATI_SORGENTE); }

}  // namespace

TEST(FileRidotti, OgniChiaveDelCaricatoreHaIlSuoFile) {
    const auto chiavi = ChiaviFileRidotti();
    EXPECT_EQ(chiavi.size(), 224u);
    std::set<std::string> attesi;
    for (const std::string& chiave : chiavi) attesi.insert(chiave + ".cna");
    for (const auto& voce : fs::directory_iterator(CartellaDati() / "ridotti")) {
        const std::string nome = voce.path().filename().string();
        // The ticket office's win statistics live beside the design files.
        if (nome != ".gitkeep" && nome != "RidStat.txt") {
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

// The whole road with a shipped file: one fixed number and thirty in play,
// orthogonal 4 of 4, answered by the file of rows of four with 3 of 3.
TEST(FileRidotti, DalCodiceAlleColonne) {
    std::array<int32_t, 51> pronostico{};
    pronostico[50] = NumeroCapogioco;
    std::vector<int> inGioco;
    for (int n = 11; n <= 40; ++n) {
        pronostico[n] = NumeroInGioco;
        inGioco.push_back(n);
    }
    StatoRidotti stato;
    ContestoRicerca contesto{CartellaDati(), 0, nullptr};
    const RidottoSviluppato e = SviluppaRidotto(stato, contesto, pronostico, "O5N30F1G44");
    ASSERT_TRUE(e.Trovato) << e.ErroreFile;
    EXPECT_EQ(e.Codice, "O5N30F1G44V01");
    std::vector<RigaIndici> senzaFisso;
    for (const auto& c : e.Colonne) {
        ASSERT_TRUE(std::is_sorted(c.begin(), c.end()));
        ASSERT_EQ(c[4], 50);  // the fixed number in every column
        RigaIndici r;
        for (int i = 0; i < 4; ++i) r.push_back(c[i] - 10);
        senzaFisso.push_back(r);
    }
    EXPECT_TRUE(VerificaGaranzia(senzaFisso, 30, 3, 3).Valido);

    // A key of the loader whose file is not there: no design, and why.
    ContestoRicerca vuoto{fs::temp_directory_path() / "qs_nessuna_cartella", 0, nullptr};
    const RidottoSviluppato m = SviluppaRidotto(stato, vuoto, pronostico, "O5N30F1G44");
    EXPECT_FALSE(m.Trovato);
    EXPECT_EQ(m.Conteggio, 0);
    EXPECT_NE(m.ErroreFile.find("ridotti/O4N30F0G33V01.cna"), std::string::npos);
}
