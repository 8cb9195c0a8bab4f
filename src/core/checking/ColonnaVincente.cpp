/*
 * Fills and edits the marks of a winning column, which can come from the saved file, single clicks
 * or keys, an archive draw or a random generator. The functions keep no state of their own: the
 * caller passes in the arrays, whose index 0 stands for no number. A mark of 2 never uses up one
 * of the five places, because only 1s are counted. CaricaArchivioSpoglio has to fill the list of
 * draws before DataColonnaVincente can find a date in it.
 */
#include "core/checking/ColonnaVincente.h"

#include <algorithm>

#include "core/app/TestoFile.h"
#include "core/archive/FileArchivio.h"
#include "core/archive/RigaArchivio.h"
#include "core/system/SistemaCorrente.h"

int ContaVincenti(const MarcheNumeri& m) { return static_cast<int>(std::count(m.begin() + 1, m.end(), 1)); }
int ContaEuroVincenti(const EuroVincenti& e) { return static_cast<int>(std::count(e.begin() + 1, e.end(), 1)); }

std::optional<Messaggio> LeggiColonnaVincente(const std::filesystem::path& cartella, MarcheNumeri& marche) {
    std::string byte;
    if (!LeggiByteFile(cartella / FileColonnaVincente, byte, MassimoImpostazioni)) return std::nullopt;
    LettoreTesto in(std::move(byte), FileColonnaVincente);
    std::optional<Messaggio> errore;
    try {
        for (int n = 1; n <= 50 && !in.Fine(); ++n) {
            const int64_t v = in.Intero(INT64_MIN, INT64_MAX);
            // The range is tested on the 64-bit value, so a huge number becomes 0 before the cast
            // could cut it down to a valid mark.
            marche[n] = v >= 0 && v <= 2 ? static_cast<int32_t>(v) : 0;
        }
    } catch (const ErroreLettura& e) {
        Messaggio m;
        m.Titolo = "Colonna vincente:";
        m.Errore = true;
        m.Righe = {"Il file " + std::string(FileColonnaVincente) + " è danneggiato:",
                   "riga " + std::to_string(e.Riga) + ": " + e.Motivo, "I segni seguenti restano come erano.", ""};
        errore = m;
    }
    // Runs after a damaged or short file too, since new marks followed by older ones can hold more
    // than five 1s. The lowest five numbers keep theirs.
    int drawn = 0;
    for (int n = 1; n <= 50; ++n)
        if (marche[n] == 1 && ++drawn > MaxNumeriVincenti) marche[n] = 0;
    return errore;
}

bool SalvaColonnaVincente(const std::filesystem::path& cartella, const MarcheNumeri& marche) {
    ScrittoreTesto s;
    for (int n = 1; n <= 50; ++n) s.Numero(marche[n]).FineRiga();
    try {
        s.Salva(cartella / FileColonnaVincente);
        return true;
    } catch (const ErroreScrittura&) {
        return false;
    }
}

bool SegnaNumeroVincente(MarcheNumeri& marche, int numero, ModoSegno modo) {
    if (numero < 1 || numero > 50) return false;
    int32_t& m = marche[numero];
    const int32_t prima = m;
    // Counted before any change, so it includes this number when it is already marked 1.
    const bool pieno = ContaVincenti(marche) >= MaxNumeriVincenti;
    switch (modo) {
    case ModoSegno::Commuta:
        // A yellow mark is cleared first, then the number toggles.
        if (m == 2) m = 0;
        // Tests the mark as it was on entry: a 2, cleared just above, goes on to become 1, or
        // stays 0 when five are already drawn.
        if (prima == 1) m = 0;
        else if (!pieno) m = 1;
        break;
    case ModoSegno::Segna:
        if (m != 1 && !pieno) m = 1;
        break;
    case ModoSegno::Cancella: m = 0; break;
    }
    return m != prima;
}

bool CommutaEuroVincente(EuroVincenti& e, int euro) {
    if (euro < 1 || euro > 12) return false;
    // Clearing comes before the limit test; otherwise neither mark could be removed once two are
    // set.
    if (e[euro] == 1) {
        e[euro] = 0;
        return true;
    }
    if (ContaEuroVincenti(e) >= MaxEuroVincenti) return false;
    e[euro] = 1;
    return true;
}

bool CaricaArchivioSpoglio(const std::filesystem::path& cartella, std::vector<std::string>& righe) {
    righe.clear();
    std::vector<std::string> tutte;
    const bool ok = LeggiRigheFile(cartella / FileArchivioColonneVincenti, tutte, 100'000);
    // With 5,200 lines read, da is 200 and the newest 5,000 are kept. The size test keeps the
    // unsigned subtraction from wrapping on a short archive.
    const size_t da = tutte.size() > MaxDrawSpoglio ? tutte.size() - MaxDrawSpoglio : 0;
    for (size_t i = da; i < tutte.size(); ++i) righe.push_back(tutte[i].substr(0, 29));
    return ok;
}

void ColonnaDaArchivio(const std::string& riga, MarcheNumeri& marche, EuroVincenti& euro) {
    marche.fill(0);
    euro.fill(0);
    std::array<uint8_t, 5> numeri{};
    NumeriRiga(riga, numeri);
    for (uint8_t n : numeri)
        if (n >= 1 && n <= 50) marche[n] = 1;
    for (uint8_t e : EuroNumeriRiga(riga))
        if (e >= 1 && e <= 12) euro[e] = 1;
}

std::string DataSpoglio(const std::string& riga) { return "Del " + std::string(Colonne(riga, ColonnaData, 10)); }

std::string DataColonnaVincente(const std::vector<std::string>& righe, const MarcheNumeri& marche) {
    if (ContaVincenti(marche) != MaxNumeriVincenti) return {};
    // The list is oldest first, so walking it backwards gives the newest matching draw.
    for (auto r = righe.rbegin(); r != righe.rend(); ++r) {
        std::array<uint8_t, 5> numeri{};
        NumeriRiga(*r, numeri);
        std::sort(numeri.begin(), numeri.end());
        // Five different numbers, each marked: the five marked.
        const bool stessi = std::adjacent_find(numeri.begin(), numeri.end()) == numeri.end() &&
                            std::all_of(numeri.begin(), numeri.end(), [&](uint8_t n) { return n >= 1 && marche[n] == 1; });
        if (stessi) return DataSpoglio(*r);
    }
    return {};
}

int ColonnaCasuale(const SistemaCorrente& sistema, int estratti, bool conFisse, std::mt19937& generatore, MarcheNumeri& marche,
                   EuroVincenti& euro) {
    const auto& stato = sistema.StatoNumeri;
    marche.fill(0);
    int inGioco = 0;
    for (int n = 1; n <= 50; ++n) inGioco += stato[n] >= 1;
    int m = std::min({inGioco, MaxNumeriVincenti, std::max(estratti, 0)});
    int segnati = 0;
    // Fixed numbers are limited by the five places, not by m: with estratti 2 and four fixed
    // numbers all four are marked, m ends at -2 and nothing more is drawn.
    if (conFisse)
        for (int n = 1; n <= 50 && segnati < MaxNumeriVincenti; ++n)
            if (stato[n] == NumeroCapogioco) {
                marche[n] = 1;
                ++segnati;
                --m;
            }
    std::uniform_int_distribution<int> numero(1, 50);
    for (; m > 0; --m) {
        int n;
        // Draws again until an unmarked number in play comes up. This ends because m starts no
        // higher than the count of numbers in play and drops by one with each mark.
        do n = numero(generatore);
        while (stato[n] < 1 || marche[n] != 0);
        marche[n] = 1;
        ++segnati;
    }
    euro.fill(0);
    // A repeated draw sets the same mark again and leaves the count unchanged, so the loop runs
    // until two different EuroNumeri are marked.
    std::uniform_int_distribution<int> euroNumero(1, 12);
    while (ContaEuroVincenti(euro) < MaxEuroVincenti) euro[euroNumero(generatore)] = 1;
    return segnati;
}
