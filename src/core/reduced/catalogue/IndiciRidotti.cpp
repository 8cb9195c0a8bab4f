// The index tables, written as rules over the key's fields.  LeggiCodice only
// parses the exact upper-case 13-character layout, so each rule accepts
// exactly the keys that spell its fields, as a list of constants would.
#include "core/reduced/catalogue/IndiciRidotti.h"

#include <array>

#include "core/reduced/CodiceRidotto.h"

namespace {

std::string Due(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// Name of a design: "Ridotto" + type + k + "N" + nn + "G" + g1 g2.
std::string Nome(char tipo, int k, int nn, int g1, int g2) {
    return "Ridotto" + std::string(1, tipo) + std::to_string(k) + "N" + Due(nn) + "G" + std::to_string(g1) +
           std::to_string(g2);
}

std::optional<RispostaIndice> Ridotto(std::string nome) { return RispostaIndice{std::move(nome), false}; }
std::optional<RispostaIndice> DaFile() { return RispostaIndice{{}, true}; }

bool Tra(int v, int da, int a) { return v >= da && v <= a; }

}  // namespace

// Rows of five: R5 F0 with guarantee g1 of 5, and three variants of 3 of 5.
std::optional<RispostaIndice> IndiceRidottoCinque(std::string_view chiave) {
    if (CodiceNessunRidotto(chiave)) return Ridotto("RidottoR5N05G05");
    if (chiave == "R5N15F0G35V08") return Ridotto("RidottoR5N15G35V08");
    if (chiave == "R5N17F0G35V04") return Ridotto("RidottoR5N17G35V04");
    if (chiave == "R5N18F0G35V02") return Ridotto("RidottoR5N18G35V02");
    const auto c = LeggiCodice(chiave);
    if (!c || c->Tipo != 'R' || c->K != 5 || c->F != 0 || c->G2 != 5 || c->Variante != 1) return std::nullopt;
    const int nn = c->NN, g = c->G1;
    if (!Tra(nn, 5, 50) || !Tra(g, 0, 4)) return std::nullopt;
    if (g == 0 || nn <= 10 - g) return Ridotto("RidottoR5N05G05");
    switch (g) {
        case 1: return Ridotto(Nome('R', 5, 5 * (nn / 5), 1, 5));
        case 2: return Ridotto(Nome('R', 5, nn, 2, 5));
        case 3:
            if (nn == 8) return Ridotto("RidottoO5N08G23");
            return nn <= 42 ? Ridotto(Nome('R', 5, nn, 3, 5)) : DaFile();
        default: return nn <= 19 ? Ridotto(Nome('R', 5, nn, 4, 5)) : DaFile();
    }
}

// Rows of four: R4 F0 with g of 4, and R5 F1 with (g + 1) of 5.
std::optional<RispostaIndice> IndiceRidottoQuattro(std::string_view chiave) {
    if (CodiceNessunRidotto(chiave)) return Ridotto("RidottoO4N04G33");
    const auto c = LeggiCodice(chiave);
    if (!c || c->Tipo != 'R' || c->Variante != 1 || c->KRidotto() != 4 || c->G2Ridotto() != 4) return std::nullopt;
    if (!(c->K == 4 && c->F == 0) && !(c->K == 5 && c->F == 1)) return std::nullopt;
    const int nn = c->NN, g = c->G1Ridotto();
    if (!Tra(nn, 4, 50) || !Tra(g, 0, 3) || (g == 0 && c->F != 0)) return std::nullopt;
    if (g == 0 || nn <= 8 - g) return Ridotto("RidottoO4N04G33");
    switch (g) {
        case 1: return Ridotto(Nome('R', 4, 4 * (nn / 4), 1, 4));
        case 2: return Ridotto(Nome('R', 4, nn, 2, 4));
        default: return nn <= 26 ? Ridotto(Nome('R', 4, nn, 3, 4)) : DaFile();
    }
}

// Rows of three: R3 F0 with g of 3, R4 F1 and R5 F2 with g of 3 after the fixed numbers.
std::optional<RispostaIndice> IndiceRidottoTre(std::string_view chiave) {
    if (CodiceNessunRidotto(chiave)) return Ridotto("RidottoO3N03G22");
    const auto c = LeggiCodice(chiave);
    if (!c || c->Tipo != 'R' || c->Variante != 1 || c->KRidotto() != 3 || c->G2Ridotto() != 3) return std::nullopt;
    if (!(c->K == 3 && c->F == 0) && !(c->K == 4 && c->F == 1) && !(c->K == 5 && c->F == 2)) return std::nullopt;
    const int nn = c->NN, g = c->G1Ridotto();
    if (!Tra(nn, 3, 50) || !Tra(g, 0, 2) || (g == 0 && c->F != 0)) return std::nullopt;
    if (g == 0 || nn <= 6 - g) return Ridotto("RidottoO3N03G22");
    if (g == 1) return Ridotto(Nome('R', 3, 3 * (nn / 3), 1, 3));
    return Ridotto(Nome('R', 3, nn, 2, 3));
}

// Rows of two: R2 F0 G02 and G12, and the keys that leave two places and ask
// for one of them: R3 F1 G23, R4 F2 G34, R5 F3 G45.
std::optional<RispostaIndice> IndiceRidottoDue(std::string_view chiave) {
    if (CodiceNessunRidotto(chiave)) return Ridotto("RidottoR2N02G12");
    const auto c = LeggiCodice(chiave);
    if (!c || c->Tipo != 'R' || c->Variante != 1 || !Tra(c->NN, 2, 50)) return std::nullopt;
    if (c->K == 2 && c->F == 0 && c->G1 == 0 && c->G2 == 2) return Ridotto("RidottoR2N02G12");
    if (c->K - c->F != 2 || c->K < 2 || c->K > 5 || c->G1 != c->K - 1 || c->G2 != c->K) return std::nullopt;
    const int m = 2 * (c->NN / 2);
    return Ridotto(m == 2 ? "RidottoR2N02G12" : Nome('R', 2, m, 1, 2));
}

// Rows of one: R1 F0 G01 and G11 for nn 01 to 90, one row of five cells.
std::optional<RispostaIndice> IndiceRidottoUno(std::string_view chiave) {
    const auto c = LeggiCodice(chiave);
    if (!c || c->Tipo != 'R' || c->K != 1 || c->F != 0 || c->Variante != 1 || !Tra(c->NN, 1, 90)) return std::nullopt;
    if (c->G2 != 1 || (c->G1 != 0 && c->G1 != 1)) return std::nullopt;
    return Ridotto("RidottoR1N01G01");
}

// Orthogonal rows of five.
std::optional<RispostaIndice> IndiceOrtogonaleCinque(std::string_view chiave) {
    if (CodiceNessunRidotto(chiave)) return Ridotto("RidottoR5N05G05");
    // The one row of five leaves the fifth number without the fixed one.
    if (chiave == "O5N05F1G22V01") return Ridotto("RidottoO4N05G11");
    const auto c = LeggiCodice(chiave);
    if (!c || c->Tipo != 'O' || c->K != 5 || c->F != 0 || c->Variante != 1) return std::nullopt;
    const int nn = c->NN, g = c->G1 * 10 + c->G2;
    const auto proprio = [&] { return Ridotto(Nome('O', 5, nn, c->G1, c->G2)); };
    switch (g) {
        case 22: return Tra(nn, 6, 50) ? proprio() : std::nullopt;
        case 23: return Tra(nn, 7, 50) ? proprio() : std::nullopt;
        case 24:
            if (nn == 9) return Ridotto("RidottoO5N08G24");
            return Tra(nn, 8, 50) ? proprio() : std::nullopt;
        case 33:
            if (!Tra(nn, 6, 50)) return std::nullopt;
            return nn <= 26 ? proprio() : DaFile();
        case 34:
            if (!Tra(nn, 7, 50)) return std::nullopt;
            return nn <= 33 ? proprio() : DaFile();
        case 44:
            if (!Tra(nn, 6, 50)) return std::nullopt;
            return nn <= 15 ? proprio() : DaFile();
        default: return std::nullopt;
    }
}

// Orthogonal rows of four, and rows of five with one fixed number answered by
// the design of four of the same nn.
std::optional<RispostaIndice> IndiceOrtogonaleQuattro(std::string_view chiave) {
    if (CodiceNessunRidotto(chiave)) return Ridotto("RidottoO4N04G33");
    const auto c = LeggiCodice(chiave);
    if (!c || c->Tipo != 'O' || c->Variante != 1) return std::nullopt;
    const int nn = c->NN, g = c->G1 * 10 + c->G2;
    const std::optional<RispostaIndice> unaRiga = Ridotto("RidottoO4N04G33");
    if (c->K == 4) {
        switch (c->F * 100 + g) {
            case 333:  // F3 G33
            case 322:  // F3 G22
                return Tra(nn, 4, 25) ? unaRiga : std::nullopt;
            case 222: return Tra(nn, 5, 25) ? unaRiga : std::nullopt;
            // Behind one fixed number the row of four keeps three places for
            // the four numbers: every one of them in a row, or every pair;
            // behind two fixed numbers, two places for every one of them.
            // One row of four would leave numbers past its cells.
            case 122: return nn == 4 ? Ridotto("RidottoO3N04G11") : std::nullopt;
            case 133: return nn == 4 ? Ridotto("RidottoO3N04G22") : std::nullopt;
            case 233: return nn == 4 ? Ridotto("RidottoO2N04G11") : std::nullopt;
            case 22:
                if (nn == 4) return unaRiga;
                return Tra(nn, 5, 50) ? Ridotto(Nome('O', 4, nn, 2, 2)) : std::nullopt;
            case 33:
                if (!Tra(nn, 4, 50)) return std::nullopt;
                if (nn == 4) return unaRiga;
                return nn <= 20 ? Ridotto(Nome('O', 4, nn, 3, 3)) : DaFile();
            case 23: return Tra(nn, 6, 50) && nn != 19 ? Ridotto(Nome('O', 4, nn, 2, 3)) : std::nullopt;
            case 35:
                if (!Tra(nn, 12, 50) || nn == 16) return std::nullopt;
                return nn <= 32 ? Ridotto(Nome('O', 4, nn, 3, 5)) : DaFile();
            default: return std::nullopt;
        }
    }
    if (c->K == 5 && c->F == 1) {
        switch (g) {
            case 33: return Tra(nn, 5, 50) ? Ridotto(Nome('O', 4, nn, 2, 2)) : std::nullopt;
            case 34: return Tra(nn, 6, 50) && nn != 19 ? Ridotto(Nome('O', 4, nn, 2, 3)) : std::nullopt;
            case 44:
                if (!Tra(nn, 5, 50)) return std::nullopt;
                return nn <= 20 ? Ridotto(Nome('O', 4, nn, 3, 3)) : DaFile();
            case 46:
                if (!Tra(nn, 12, 50) || nn == 16) return std::nullopt;
                return nn <= 32 ? Ridotto(Nome('O', 4, nn, 3, 5)) : DaFile();
            default: return std::nullopt;
        }
    }
    return std::nullopt;
}

// Orthogonal rows of three, and rows of four and five with one and two fixed
// numbers answered as the base key of three.
std::optional<RispostaIndice> IndiceOrtogonaleTre(std::string_view chiave) {
    if (CodiceNessunRidotto(chiave)) return Ridotto("RidottoO3N03G22");
    if (chiave == "O2N00F0G11V01") return Ridotto("RidottoO2N00G11");
    if (chiave == "O3N02F0G22V01") return Ridotto("RidottoO3N02G22");
    // The old answer, the one row of three, leaves the fourth number without
    // the fixed one; two rows of two meet the guarantee.
    if (chiave == "O3N04F1G22V01") return Ridotto("RidottoO2N04G11");
    // Behind the fixed number the row of three keeps two places for three numbers.
    if (chiave == "O3N03F1G22V01") return Ridotto("RidottoO2N03G11");
    const auto c = LeggiCodice(chiave);
    if (!c || c->Tipo != 'O' || c->Variante != 1) return std::nullopt;
    const int nn = c->NN;
    if (c->K == 3 && (c->F == 2 || c->F == 3) && c->G1 == 2 && c->G2 == 2)
        return Tra(nn, 3, 25) ? Ridotto("RidottoO3N03G22") : std::nullopt;
    // Base key O3 F0, derived keys O4 F1 and O5 F2 with both digits raised.
    if (c->KRidotto() != 3 || c->F > 2 || c->K != 3 + c->F) return std::nullopt;
    const int g = c->G1Ridotto() * 10 + c->G2Ridotto();
    switch (g) {
        case 22:
            if (!Tra(nn, c->F == 0 ? 3 : 4, 50)) return std::nullopt;
            if (nn == 3) return Ridotto("RidottoO3N03G22");
            return nn <= 42 ? Ridotto(Nome('O', 3, nn, 2, 2)) : DaFile();
        case 25:
            if (!Tra(nn, 7, 50)) return std::nullopt;
            return Ridotto(Nome('O', 3, nn == 10 ? 9 : nn, 2, 5));
        case 35:
            if (!Tra(nn, 6, 8) && !Tra(nn, 14, 50)) return std::nullopt;
            return nn <= 21 ? Ridotto(Nome('O', 3, nn, 3, 5)) : DaFile();
        default: return std::nullopt;
    }
}

std::span<const IndiceNominato> CatenaRidotti() {
    static constexpr std::array<IndiceNominato, 5> catena = {{
        {"CercaRidottoCinque", IndiceRidottoCinque},
        {"CercaRidottoQuattro", IndiceRidottoQuattro},
        {"CercaRidottoTre", IndiceRidottoTre},
        {"CercaRidottoDue", IndiceRidottoDue},
        {"CercaRidottoUno", IndiceRidottoUno},
    }};
    return catena;
}

std::span<const IndiceNominato> CatenaOrtogonali() {
    static constexpr std::array<IndiceNominato, 3> catena = {{
        {"CercaOrtogonaleCinque", IndiceOrtogonaleCinque},
        {"CercaOrtogonaleQuattro", IndiceOrtogonaleQuattro},
        {"CercaOrtogonaleTre", IndiceOrtogonaleTre},
    }};
    return catena;
}
