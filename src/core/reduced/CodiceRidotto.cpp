/*
 * Reads, writes and completes design keys by character position. LeggiCodice accepts the exact
 * layout only, while ComponiCodiceRidotto writes the part before the variant. CodiceCompleto and
 * NormalizzaNomeRidotto append that variant, and CodiceFileRidotto turns a full key into the name
 * of a design file.
 */
#include "core/reduced/CodiceRidotto.h"

namespace {

bool Cifra(char c) { return c >= '0' && c <= '9'; }

std::string DueCifre(int v) {
    std::string t = std::to_string(v);
    return v < 10 && v >= 0 ? "0" + t : t;
}

}  // namespace

std::optional<CampiCodice> LeggiCodice(std::string_view s) {
    if (s.size() != 13) return std::nullopt;
    if (s[0] != 'R' && s[0] != 'O') return std::nullopt;
    if (s[2] != 'N' || s[5] != 'F' || s[7] != 'G' || s[10] != 'V') return std::nullopt;
    // The letters are in place, so the other eight positions must be digits; past this test each
    // subtraction of '0' below gives 0 to 9.
    for (int p : {1, 3, 4, 6, 8, 9, 11, 12})
        if (!Cifra(s[p])) return std::nullopt;
    CampiCodice c;
    c.Tipo = s[0];
    c.K = s[1] - '0';
    c.NN = (s[3] - '0') * 10 + (s[4] - '0');
    c.F = s[6] - '0';
    c.G1 = s[8] - '0';
    c.G2 = s[9] - '0';
    c.Variante = (s[11] - '0') * 10 + (s[12] - '0');
    return c;
}

std::string ScriviCodice(const CampiCodice& c) {
    std::string t;
    t += c.Tipo;
    t += static_cast<char>('0' + c.K);
    t += 'N';
    t += DueCifre(c.NN);
    t += 'F';
    t += static_cast<char>('0' + c.F);
    t += 'G';
    t += static_cast<char>('0' + c.G1);
    t += static_cast<char>('0' + c.G2);
    t += 'V';
    t += DueCifre(c.Variante);
    return t;
}

std::string ComponiCodiceRidotto(char tipo, int k, int numeriInGioco, int numeriFissi, int g1, int g2) {
    std::string t;
    t += tipo;
    t += std::to_string(k);
    t += 'N';
    t += DueCifre(numeriInGioco);
    t += 'F';
    t += std::to_string(numeriFissi);
    t += 'G';
    t += std::to_string(g1);
    t += std::to_string(g2);
    return t;
}

std::string CodiceCompleto(std::string_view nome) {
    std::string chiave(nome.substr(0, 13));
    // The ten characters "R5N12F0G35" become "R5N12F0G35V01"; a name of 11 or 12 characters stays
    // as it is.
    if (chiave.size() < 11) chiave += "V01";
    return chiave;
}

void NormalizzaNomeRidotto(std::string& nome) {
    if (nome.size() < 13)
        nome += "V01";
    else if (nome.size() > 13)
        nome.resize(13);
}

std::string CodiceFileRidotto(std::string_view s) {
    if (s.size() < 13 || !Cifra(s[1])) return {};
    int k = s[1] - '0';
    int g1 = Cifra(s[8]) ? s[8] - '0' : 0;
    int g2 = Cifra(s[9]) ? s[9] - '0' : 0;
    // Fixed numbers count only from 1 to 4; any other character here leaves k, g1 and g2 as read,
    // and the key still gets "0G" below.
    if (s[6] >= '1' && s[6] <= '4') {
        const int f = s[6] - '0';
        k -= f;
        g1 -= f;
        g2 -= f;
    }
    std::string chiave;
    chiave += s[0];
    chiave += std::to_string(k);
    chiave += s.substr(2, 4);
    chiave += "0G";
    chiave += std::to_string(g1);
    chiave += std::to_string(g2);
    chiave += s.substr(10, 3);
    // A negative guarantee adds a minus sign: "R3N10F2G13V01" builds "R1N10F0G-11V01", 14
    // characters, cut here to "R1N10F0G-11V0".
    chiave.resize(std::min<size_t>(chiave.size(), 13));
    // The key becomes a file name: only letters, digits and the minus sign of
    // a negative guarantee may reach the path.
    for (char c : chiave) {
        const bool lettera = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!lettera && !Cifra(c) && c != '-') return {};
    }
    return chiave;
}
