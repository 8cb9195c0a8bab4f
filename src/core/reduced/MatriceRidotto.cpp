/*
 * Decodes and encodes two-character design cells and turns design rows into a byte matrix of
 * flags. CompilaMatriceRidotto sizes and zeroes the matrix, then reads cells through ValoreCella,
 * whose 0 stops the filling. PrefissoFisse reads them the same way but lets a 0 through and writes
 * back with TestoCella.
 */
#include "core/reduced/MatriceRidotto.h"

#include <algorithm>

int ValoreCella(std::string_view riga, int cella) {
    // Cell 0 wraps to a huge offset here, so the test on cella below must precede substr.
    const size_t inizio = static_cast<size_t>(cella) * 2 - 2;
    if (cella < 1 || inizio >= riga.size()) return 0;
    const std::string_view t = riga.substr(inizio, 2);
    // Blanks are ignored, as the old numeric conversion did; the digits that
    // follow make the value.
    int valore = 0;
    bool cifre = false;
    for (char c : t) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') break;
        valore = valore * 10 + (c - '0');
        cifre = true;
    }
    return cifre ? valore : 0;
}

std::string TestoCella(int indice) {
    std::string t = std::to_string(indice);
    if (t.size() < 2) t += ' ';
    return t;
}

std::string PrefissoFisse(std::string_view riga, int f) {
    static constexpr std::string_view Prefissi[] = {"", "1 ", "1 2 ", "1 2 3 ", "1 2 3 4 ", "1 2 3 4 5 "};
    if (f <= 0) return std::string(riga);
    std::string nuova(Prefissi[std::min(f, 5)]);
    // With f = 2, "1 3 1117" becomes "1 2 3 5 13": the fourth cell is dropped.
    for (int j = 1; j <= 5 - f; ++j) nuova += TestoCella(ValoreCella(riga, j) + f);
    return nuova;
}

void MatriceRidotto::Dimensiona(int32_t ultimaRiga) { Dimensiona(ultimaRiga, Indici); }

void MatriceRidotto::Dimensiona(int32_t ultimaRiga, int ultimaColonna) {
    righe_ = std::max<int32_t>(ultimaRiga, 0) + 1;
    colonne_ = std::max(ultimaColonna, 1);
    celle_.assign(static_cast<size_t>(righe_) * (colonne_ + 1), 0);
}

bool CompilaMatriceRidotto(MatriceRidotto& matrice, const RigheRidotto& righe, int32_t conteggio,
                           int32_t parametroComune) {
    conteggio = std::clamp<int32_t>(conteggio, 0, MaxRigheRidotto);
    matrice.Dimensiona(conteggio + RigheRiservaMatrice + std::max<int32_t>(parametroComune, 0));
    for (int32_t i = 1; i <= conteggio && i < static_cast<int32_t>(righe.size()); ++i) {
        const std::string& riga = righe[i];
        // Rounds up for a missing last blank: 7 characters make 4 cells.
        const int celle = static_cast<int>((riga.size() + 1) / 2);
        for (int j = 1; j <= celle; ++j) {
            const int r = ValoreCella(riga, j);
            // Index 51 would land in column 0 of the next row.
            if (r < 1 || r > MatriceRidotto::Indici) return false;
            matrice(i, r) = 1;
        }
    }
    return true;
}
