/*
 * Counts the extra numbers marked 1 in the system, turns them into pairs, and prices and prints
 * the cost of a set of columns. The cost uses the pair count held in the settings, so
 * CalcolaCoppieEuroNumeri has to run after the extra numbers change and before
 * CalcolaCostoSistema. Amounts stay integers in ten-thousandths until TestoCosto makes text of
 * them. The slip model loader works apart from this and fills the settings from a text file.
 */
#include "core/system/EuroNumeri.h"

#include <cerrno>
#include <system_error>

#include "core/app/Importi.h"
#include "core/app/Impostazioni.h"
#include "core/app/TestoFile.h"
#include "core/system/SistemaCorrente.h"

std::vector<std::string> VociEuroNumeri(const SistemaCorrente& s) {
    std::vector<std::string> voci;
    for (int e = 1; e <= 12; ++e)
        if (s.StatoEuroNumeri[e] == 1) voci.push_back(" " + std::to_string(e) + ",");
    return voci;
}

void ElencaEuroNumeri(const SistemaCorrente& s, std::string& testo, int& qualcuno) {
    for (const std::string& voce : VociEuroNumeri(s)) {
        testo += voce;
        qualcuno = 1;
    }
}

int ContaEuroNumeriScelti(const SistemaCorrente& s) {
    int n = 0;
    for (int e = 1; e <= 12; ++e) n += s.StatoEuroNumeri[e] == 1;
    return n;
}

void ContaEuroNumeriIndovinati(const SistemaCorrente& s, int& scelti, int& indovinati, const std::array<int16_t, 13>& estratti) {
    scelti = 0;
    indovinati = 0;
    for (int e = 1; e <= 12; ++e) {
        if (s.StatoEuroNumeri[e] != 1) continue;
        ++scelti;
        indovinati += estratti[e] == 1;
    }
}

// Five chosen numbers give 5 * 4 / 2 = 10 pairs; with none or one the factor is still 1, so it
// does not bring the cost to zero.
int32_t CoppieEuroNumeriPer(int k) { return k <= 2 ? 1 : k * (k - 1) / 2; }

void CalcolaCoppieEuroNumeri(ImpostazioniVarie& v, const SistemaCorrente& s) {
    v.CoppieEuroNumeri = CoppieEuroNumeriPer(ContaEuroNumeriScelti(s));
}

PunteggioCoppie ContaCoppiePerPunti(int& indovinati, int scelti) {
    PunteggioCoppie r;
    const int h = indovinati, n = scelti;
    auto c2 = [](int x) { return x * (x - 1) / 2; };
    // With n = 4 and h = 1 the six pairs split into c2(3) = 3 without a hit, 1 * 3 = 3 with one
    // and c2(1) = 0 with both. Counts that fit neither branch leave all three at zero.
    if (n >= 2 && n <= 12 && h >= 0 && h <= 2 && h <= n) {
        r.Nessuno = c2(n - h);
        r.Uno = h * (n - h);
        r.Due = c2(h);
    } else if (n == 1 && (h == 0 || h == 1)) {
        // The single chosen extra number counts as one pair that hits nothing.
        r.Nessuno = 1;
    }
    if (n >= 2 && n <= 12) indovinati = c2(n);
    return r;
}

std::string TestoCosto(int64_t importo) {
    const bool negativo = importo < 0;
    // Negating in unsigned arithmetic also covers the lowest int64_t, whose positive value does
    // not fit the signed type.
    const uint64_t a = negativo ? 0 - static_cast<uint64_t>(importo) : static_cast<uint64_t>(importo);
    const uint64_t intero = a / 10000;
    // Adding 10000 keeps the leading zeros: 900 gives 10900, then 0900, and 09 once the trailing
    // zeros go.
    std::string frazione = std::to_string(10000 + a % 10000).substr(1);
    while (!frazione.empty() && frazione.back() == '0') frazione.pop_back();
    std::string cifre = intero == 0 && !frazione.empty() ? "" : std::to_string(intero);
    std::string s = cifre + (frazione.empty() ? "" : "." + frazione);
    std::string due = frazione.substr(0, 2);
    while (due.size() < 2) due += '0';
    if (negativo) return "-" + s;  // a cost is never negative; shown plain
    // Up to 900 (.09) and from ten whole digits on, the plain form with a point stands. Otherwise
    // the decimals are cut, not rounded, to two: 12345678 becomes 1.234,56.
    if (a <= 900 || cifre.size() >= 10) return s;
    if (intero == 0) return "0," + due;
    return CifreConPuntiMigliaia(cifre) + "," + due;
}

void CalcolaCostoSistema(SistemaCorrente& s, const ImpostazioniVarie& v, int64_t colonne) {
    // The product is formed in 128 bits so that it can be compared with the limit before it is
    // narrowed.
    const __int128 importo = static_cast<__int128>(v.CostoColonna) * v.CoppieEuroNumeri * colonne;
    // Beyond the money range the text stays empty, as a failed product leaves it.
    constexpr __int128 limite = static_cast<__int128>(922337203685477LL) * 10000 + 5807;
    s.CostoSistemaTesto = (importo > limite || importo < -limite) ? "" : TestoCosto(static_cast<int64_t>(importo));
}

bool ScegliModelloSchedina(ImpostazioniVarie& v, const std::filesystem::path& cartella) {
    static const char* const Nomi[] = {"",         "FRANCIA",   "SVIZZERA", "LUXEMBOU", "AUTRICHI", "PORTUGAIS",
                                       "ESPAGNOL", "SVIZZERA",  "UK",       "PERSONAL1", "PERSONAL2"};
    // A model outside 1..10 keeps the name already set, and that name picks the file.
    if (v.ModelloSchedina >= 1 && v.ModelloSchedina <= 10) v.NomeTaratura = Nomi[v.ModelloSchedina];
    std::string byte;
    if (!LeggiByteFile(TrovaSenzaMaiuscole(cartella / "nebu", v.NomeTaratura + ".txr"), byte, MassimoImpostazioni))
        return errno == EFBIG;  // beyond the size of a slip model: damaged, and not read
    LettoreTesto in(byte, v.NomeTaratura + ".txr");
    // A short file ends the reading; an item that is no number ends it too,
    // and is damage.  The cells read so far are kept.
    try {
        // Line 1: the cells across a panel, then the cells down.
        if (in.Fine()) return false;
        v.ColonnePannello = in.Numero<int32_t>();
        if (in.Fine()) return false;
        v.RighePannello = in.Numero<int32_t>();
        for (int i = 1; i <= 16; ++i)
            for (int j = 1; j <= 16; ++j) {
                if (in.Fine()) return false;
                v.FormaPannello[i][j] = in.Numero<int32_t>();
                if (in.Fine()) return false;
                // Each cell takes two numbers in the file; the second is read only to reach the
                // next cell.
                in.Numero<int32_t>();
            }
    } catch (const ErroreLettura&) {
        return true;
    }
    return false;
}

void EliminaFileScelto(const std::string& percorso) {
    std::error_code ec;
    if (!percorso.empty()) std::filesystem::remove(percorso, ec);
}
