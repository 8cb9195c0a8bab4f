/*
 * Compares draws with the winning columns that precede them, and supplies the rows shown for that
 * comparison. One path builds the set of numbers in a window of recent draws and stores it in the
 * condition tables; another slides such a window over the whole archive to measure every draw for
 * the statistics panel. The rest cuts the shown columns out of the archive's text lines and keeps
 * the number of rows to show in a small file, where a missing or empty file is no error.
 */
#include "core/conditions/ConfrontoVincenti.h"

#include <algorithm>

#include "core/app/TestoFile.h"
#include "core/archive/FileArchivio.h"
#include "core/archive/RigaArchivio.h"
#include "core/conditions/CondizioniConteggio.h"
#include "core/misure/Misure.h"
#include "core/conditions/StatisticheSistema.h"
#include "core/misure/TabelleCondizioni.h"
#include "core/system/Pronostico.h"

namespace {

constexpr int RigheMinime = 2, RigheMassime = 11, RighePredefinite = 3;

void Segna(std::array<int32_t, 52>& insieme, const NumeriEstrazione& e) {
    // Each number is stored at its own index, so repeats across draws change nothing, and a 0
    // field is left out.
    for (uint8_t n : e)
        if (n >= 1 && n <= 50) insieme[n] = n;
}

}  // namespace

// 0 stands for the default of 3; other values are brought into 1..10, so -4 gives 1 and 25 gives
// 10.
int ColonneConfrontoMostrate(int32_t n) { return n == 0 ? 3 : std::clamp<int32_t>(n, 1, 10); }

std::array<int32_t, 52> InsiemeConfronto(const std::vector<NumeriEstrazione>& estrazioni, int32_t ultima, int n) {
    std::array<int32_t, 52> insieme{};
    const int64_t fine = std::min<int64_t>(ultima, static_cast<int64_t>(estrazioni.size()));
    // Rows count from 1. With ultima 100 and n 3 the window is rows 98..100; if the archive has 99
    // draws, it is 98 and 99, not moved back to fill up. The 64-bit sums keep an extreme `ultima`
    // from overflowing.
    for (int64_t riga = std::max<int64_t>(int64_t{ultima} - n + 1, 1); riga <= fine; ++riga)
        Segna(insieme, estrazioni[static_cast<size_t>(riga - 1)]);
    return insieme;
}

std::optional<Messaggio> CompilaNumeriConfronto(const std::filesystem::path& cartella, TabelleCondizioni& t, int n,
                                                int32_t ultima) {
    std::vector<NumeriEstrazione> estrazioni;
    // The archive is read before `t` is touched, so after an error the tables still hold the
    // previous set, as the message says.
    if (!LeggiNumeriArchivio(cartella / FileArchivioInGioco, estrazioni))
        return NuovoErrore("Confronta colonne vincenti:",
                           {"L'archivio delle estrazioni non si può leggere:",
                            "le colonne vincenti da confrontare restano", "quelle di prima.", ""});
    t.NumColonneConfronto = static_cast<int16_t>(n);
    t.NumeriColonneConfronto = InsiemeConfronto(estrazioni, ultima, n);
    return std::nullopt;
}

std::vector<int32_t> MisureConfrontoArchivio(const std::vector<NumeriEstrazione>& estrazioni, int id, int m) {
    std::vector<int32_t> misure;
    misure.reserve(estrazioni.size());
    // How many of the last m draws hold each number; the set is the numbers held.
    std::array<int32_t, 52> volte{};
    // Counts rather than flags: a number may be in several draws of the window and must stay until
    // the last of them leaves.
    auto conta = [&volte](const NumeriEstrazione& e, int32_t d) {
        for (uint8_t n : e)
            if (n >= 1 && n <= 50) volte[n] += d;
    };
    for (size_t i = 0; i < estrazioni.size(); ++i) {
        const ColonnaNumeri c = EstrazioneOrdinata(estrazioni[i]);
        // An invalid draw gets -1 to keep the positions aligned; TabellaAnnuale counts such a
        // measure in no column. Its usable numbers still enter the window.
        if (!ColonnaValida(c)) misure.push_back(-1);
        else if (id == CondConfrontoColVincenti) misure.push_back(ConfrontoColVincenti(c, volte));
        else misure.push_back(ConfrontoColVincentiPiuMeno1(c, volte));
        // Added after the measure, so a draw is never compared with itself.
        conta(estrazioni[i], 1);
        // With m = 3, draw 0 leaves once draw 3 has entered, and draw 4 is measured against draws
        // 1, 2 and 3. With m = 0 the draw just added leaves at once and the window stays empty.
        if (m >= 0 && i >= static_cast<size_t>(m)) conta(estrazioni[i - static_cast<size_t>(m)], -1);
    }
    return misure;
}

DescrizioneStatistica StatisticaConfronto(int32_t da, int32_t a, int m) {
    // Taken for its value range and distribution. The empty forecast does no harm, because the
    // measure that would use it is replaced below.
    DescrizioneStatistica d = StatisticaConteggioIds({CondConfrontoColVincenti, CondConfrontoColVincentiPiuMeno1}, {});
    d.ValoreConUguale = true;
    d.AltezzaRiga = 420;
    d.ConIntervallo = true;
    d.IntervalloDa = da;
    d.IntervalloA = a;
    d.Misure = [m](const std::vector<NumeriEstrazione>& estrazioni, int genere) {
        return MisureConfrontoArchivio(estrazioni, genere == 2 ? CondConfrontoColVincentiPiuMeno1 : CondConfrontoColVincenti,
                                       m);
    };
    return d;
}

ColonneVincentiMostrate ColonneVincentiDa(const std::vector<std::string>& righeArchivio, int r, int32_t a) {
    ColonneVincentiMostrate c;
    c.Titolo = "Confronta colonne vincenti N°:" + TestoConSegno(r - 1);
    // The end is never before row r, so a full block of r rows is asked for even near the start: r
    // = 3 and a = 2 show rows 1..3.
    const int64_t ultima = std::max<int64_t>(a, r);
    const int64_t fine = std::min<int64_t>(ultima, static_cast<int64_t>(righeArchivio.size()));
    for (int64_t riga = std::max<int64_t>(ultima - r + 1, 1); riga <= fine; ++riga) {
        if (c.Righe.empty()) c.Prima = static_cast<int32_t>(riga);
        const std::string& testo = righeArchivio[static_cast<size_t>(riga - 1)];
        auto& celle = c.Righe.emplace_back();
        // The numbers are copied as text from two-character fields at columns 1, 4, 7, 10 and 13.
        for (int k = 0; k < 5; ++k) celle[static_cast<size_t>(k)] = std::string(Colonne(testo, 1 + 3 * k, 2));
    }
    return c;
}

ColonneVincentiMostrate ColonneVincentiArchivio(const std::filesystem::path& cartella, int32_t concorsi, int r, int32_t a) {
    std::vector<std::string> righe;
    const size_t n = static_cast<size_t>(std::max<int32_t>(concorsi, 0));
    // A failed read gives a title without rows, not an error.
    if (!LeggiRigheFile(cartella / FileArchivioInGioco, righe, n)) righe.clear();
    return ColonneVincentiDa(righe, r, a);
}

LetturaRigheColonneVincenti LeggiRigheColonneVincenti(const std::filesystem::path& cartella) {
    LetturaRigheColonneVincenti l;
    std::string byte;
    if (!LeggiByteFile(cartella / FileRigheColonneVincenti, byte)) return l;
    LettoreTesto in(std::move(byte), FileRigheColonneVincenti);
    try {
        if (in.Fine()) return l;
        // The full 64-bit range is accepted so that an odd count is corrected below instead of
        // being reported as damage.
        const int64_t v = in.Intero(INT64_MIN, INT64_MAX);
        // Below 1 gives 3, 1 gives 2, 2..11 stay, 40 gives 11. The limit is applied before the
        // cast to int, which could not hold every value read.
        l.Righe = v < 1 ? RighePredefinite : v == 1 ? RigheMinime : static_cast<int>(std::min<int64_t>(v, RigheMassime));
    } catch (const ErroreLettura& e) {
        l.Errore =
            NuovoErrore("Confronta colonne vincenti:",
                        {"Il file " + std::string(FileRigheColonneVincenti) + " è danneggiato:",
                         "riga " + std::to_string(e.Riga) + ": " + e.Motivo,
                         "Si mostrano 3 colonne vincenti; il file resta com'è", "finché non si conferma con OK."});
    }
    return l;
}

// Writes the number as it is; the limits are applied when the file is read.
std::string TestoRigheColonneVincenti(int righe) {
    ScrittoreTesto s;
    s.Numero(righe).FineRiga();
    return s.Byte();
}

std::optional<Messaggio> SalvaRigheColonneVincenti(const std::filesystem::path& cartella, int righe) {
    try {
        ScriviFileAtomico(cartella / FileRigheColonneVincenti, TestoRigheColonneVincenti(righe));
        // Only a write error becomes a message; another exception goes on to the caller.
        return std::nullopt;
    } catch (const ErroreScrittura& e) {
        return NuovoErrore("Confronta colonne vincenti:",
                           {"Il file " + std::string(FileRigheColonneVincenti) + " non si può scrivere:", e.what(),
                            "Il numero di colonne vincenti mostrate", "non è stato salvato."});
    }
}
