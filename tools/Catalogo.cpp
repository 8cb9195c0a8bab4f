// Prints every design the lookup answers, so that anyone can check the
// catalogue from outside the program.
//
//   qs_catalogo <program folder>
//
// For each key that a lookup answers with at least one row (built-in design
// or design file), in the order of the key's fields: the key, then the rows
// as numbers of the forecast 1..N (the f fixed numbers 1..f, the numbers in
// play f+1..f+nn), one row a line, and a blank line.
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/reduced/CodiceRidotto.h"
#include "core/reduced/RicercaRidotti.h"
#include "core/reduced/catalogue/IndiciRidotti.h"
#include "core/system/SistemaCorrente.h"

namespace {

bool QualcheIndiceRisponde(const std::string& chiave) {
    for (const auto& i : CatenaRidotti())
        if (i.Indice(chiave)) return true;
    if (chiave[0] == 'O') {
        for (const auto& i : CatenaOrtogonali())
            if (i.Indice(chiave)) return true;
        return QualcheIndiceRisponde("R" + chiave.substr(1));
    }
    return false;
}

class NessunaDomanda : public Domande {
public:
    int Avviso(const Messaggio&) override { return RispostaNo; }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s <cartella del programma>\n", argv[0]);
        return 2;
    }
    NessunaDomanda domande;
    const ContestoRicerca contesto{std::filesystem::path(argv[1]), 0, &domande};
    std::vector<std::string> chiavi = {std::string(CodiceNessunRidottoR), std::string(CodiceNessunRidottoO)};
    CampiCodice c;
    for (char tipo : {'R', 'O'})
        for (int k = 1; k <= 5; ++k)
            for (int nn = 0; nn <= 90; ++nn)
                for (int f = 0; f < k; ++f)
                    for (int g1 = 0; g1 <= 9; ++g1)
                        for (int g2 = g1; g2 <= 9; ++g2)
                            for (int v : {1, 2, 4, 8}) {
                                c = {tipo, k, nn, f, g1, g2, v};
                                const std::string chiave = ScriviCodice(c);
                                if (QualcheIndiceRisponde(chiave)) chiavi.push_back(chiave);
                            }
    StatoRidotti stato;
    for (const std::string& chiave : chiavi) {
        const auto campi = LeggiCodice(chiave);
        const int f = campi ? campi->F : 0, nn = campi ? campi->NN : 0;
        stato.NomeSelezionato = chiave;
        stato.NumFisseRidotto = f;
        const RigheTrovate t = CercaRigheRidotto(stato, contesto, chiave[0] == 'O', MaxRigheRidotto);
        if (t.Conteggio < 1 || t.Conteggio >= MaxRigheRidotto) continue;
        std::array<int32_t, 51> statoNumeri{};
        for (int n = 1; n <= std::min(f + nn, 50); ++n) statoNumeri[n] = n <= f ? NumeroCapogioco : NumeroInGioco;
        std::vector<std::vector<int>> righe;
        std::vector<int> indici;
        std::array<bool, 51> visto{};
        for (int32_t i = 1; i <= t.Conteggio; ++i) {
            std::vector<int> r;
            for (int j = 1; 2 * j - 1 <= static_cast<int>(t.Righe[i].size()); ++j)
                if (const int x = ValoreCella(t.Righe[i], j); x >= 1 && x <= 50) {
                    r.push_back(x);
                    if (!visto[x]) indici.push_back(x);
                    visto[x] = true;
                }
            righe.push_back(r);
        }
        const auto numero = NumeriDegliIndici(indici, statoNumeri);
        std::printf("%s\n", chiave.c_str());
        for (const auto& r : righe) {
            std::string linea;
            for (int x : r) linea += (linea.empty() ? "" : " ") + std::to_string(numero[x] ? numero[x] : x);
            std::printf("%s\n", linea.c_str());
        }
        std::printf("\n");
    }
    return 0;
}
