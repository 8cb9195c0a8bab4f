/*
 * Turns counts and codes into the fixed-layout strings, bar heights, bar colours and table values
 * that a distribution window shows. Each function works from its arguments alone and shares no
 * state, so they can be called in any order. The spacing inside the literals is part of the
 * layout.
 */
#include "core/conditions/TestiDistribuzioni.h"

#include "core/system/Pronostico.h"

std::string TestoNumeroGriglia(int k, int64_t conteggio) {
    // A dash stands for any count that is not above zero, so a negative count would show one too.
    return std::to_string(k) + (conteggio > 0 ? " =" + TestoConSegno(conteggio) : " =  -");
}

std::string TestoSommaGriglia(int v, int64_t conteggio) {
    return TestoConSegno(v) + (conteggio > 0 ? " =" + TestoConSegno(conteggio) : " =  -");
}

std::string TestoConteggioGriglia(int v, int64_t conteggio) {
    return std::to_string(v) + " =" + TestoConSegno(conteggio);
}

std::string TestoValoreZero(int64_t conteggio) { return " 0 = " + TestoConSegno(conteggio); }

std::string TestoPuntaBarra(int valore, int64_t conteggio) {
    return "N° = " + TestoConSegno(valore) + " Quantita = " + TestoConSegno(conteggio);
}

std::string TestoSuggerimentoBarra(int64_t conteggio) { return TestoConSegno(conteggio) + " "; }

std::string TestoRighello() {
    std::string s = "     |";
    // Number 1 is the six-character start and each later number adds four, so 6 + 49 * 4 + 1 gives
    // 203 characters.
    for (int n = 2; n <= 50; ++n) s += n % 5 == 0 ? "   |" : "   '";
    return s + " ";
}

std::string TestoNumeriRighello() {
    return "   1              5               10               15              20              25              30"
           "               35              40              45               50";
}

double AltezzaBarra(int64_t conteggio, int64_t massimo) {
    // Without this guard an empty distribution would divide by zero.
    if (massimo <= 0) return 0;
    return static_cast<double>(conteggio) * 0.42 / static_cast<double>(massimo) * 100.0;
}

uint32_t ColoreBarra(int v) {
    static constexpr uint32_t Ciclo[15] = {0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000,
                                           0xFF00FF, 0xFFFF00, 0x808080, 0x0000FF, 0x00FF00,
                                           0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    // Adding 15 before the second remainder keeps the index within 0..14 for a negative v too: -1
    // gives 14, and 16 gives 1.
    return Ciclo[((v % 15) + 15) % 15];
}

int ValoreTabellaSomma(int s, int r, int c) {
    if (s < MassimoScorrimentoSomma) return s + r + 25 * c;
    if (r > 24) return -1;
    // The last position starts one value later, so row 24 of column 6 gives 65 + 24 + 1 + 150 =
    // 240, the largest sum of five different numbers up to 50.
    return s + r + 1 + 25 * c;
}

std::string TitoloSomma(int tipo) {
    switch (tipo) {
    case 1: return "  Somma pari  ";
    case 2: return "  Somma dispari  ";
    case 3: return "  Somma ritardi  ";
    default: return "  Somma totale  ";
    }
}

std::string TitoloCasella(int misura) {
    if (misura < 4 || misura > 8) return {};
    return "  " + std::to_string(misura - 3) + "° casella  ";
}

std::string TitoloDistanzaTraNumeri(int misura) {
    static constexpr const char* Coppie[10] = {"1 e il N°2", "1 e il N°3", "1 e il N°4", "1 e il N°5", "2 e il N°3",
                                               "2 e il N°4", "2 e il N°5", "3 e il N°4", "3 e il N°5", "4 e il N°5"};
    if (misura < 15 || misura > 24) return {};
    return std::string("   Distanza tra il N°") + Coppie[misura - 15] + " ";
}

std::string IntestazioneSchema(const std::array<uint8_t, 6>& schema, bool sequele) {
    std::string s;
    // Slot 0 is not read; the five codes sit in 1..5.
    for (int p = 1; p <= 5; ++p) {
        switch (schema[p]) {
        case 0: s += "D"; break;
        case 1: s += "P"; break;
        case 2: s += sequele ? " * " : " - "; break;
        case 3:
            if (sequele) s += " - ";
            break;
        default: break;
        }
    }
    const auto da = s.find_first_not_of(' ');
    // Happens when no code added text, as with five 3s in a parity pattern.
    if (da == std::string::npos) return {};
    return s.substr(da, s.find_last_not_of(' ') - da + 1);
}
