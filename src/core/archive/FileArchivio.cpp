#include "core/archive/FileArchivio.h"

#include <algorithm>

#include "core/app/Avvisi.h"
#include "core/app/TestoFile.h"
#include "core/archive/RigaArchivio.h"
#include "core/system/SistemaRisultato.h"

namespace fs = std::filesystem;

Messaggio MessaggioAnomalie(const AnomalieArchivio& a) {
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = "Archivio danneggiato:";
    m.Errore = true;
    if (a.NonTesto) {
        m.Righe[0] = "Il file " + a.File + " non è un testo che il programma legge";
        m.Righe[1] =
            "(è salvato in UTF-16 o contiene byte nulli): righe nel file: " + std::to_string(a.RigheNelFile) + ".";
        m.Righe[2] = "Nessuna riga è stata letta: ognuna conta come un'estrazione danneggiata.";
        m.Righe[3] = "Salvarlo di nuovo come testo semplice, un byte per carattere.";
        return m;
    }
    m.Righe[0] = "Righe danneggiate in " + a.File + ": " + std::to_string(a.Totale);
    if (!a.Righe.empty()) m.Righe[1] = "Riga " + std::to_string(a.Righe[0].Riga) + ": " + a.Righe[0].Motivo;
    if (a.Righe.size() > 1) m.Righe[2] = "Riga " + std::to_string(a.Righe[1].Riga) + ": " + a.Righe[1].Motivo;
    // Told only of a file that has lines besides the damaged ones.
    m.Righe[3] = a.RigheNelFile > 0 && a.Totale >= a.RigheNelFile ? "Nessuna riga del file è un'estrazione intera."
                                                                   : "Le altre righe sono state lette.";
    return m;
}

namespace {

// Bytes of a text saved as UTF-16: its byte-order mark, or NUL bytes in at
// least a quarter of its places and all at even or all at odd ones, as the
// characters of the ASCII range leave them.  `lf` receives the place of the
// LF byte within a character (1 for big-endian) and `inizio` the first
// character past the mark.  A stray NUL in a text does not make it UTF-16.
bool Utf16(std::string_view byte, size_t& lf, size_t& inizio) {
    auto b = [&byte](size_t i) { return static_cast<unsigned char>(byte[i]); };
    lf = inizio = 0;
    if (byte.size() >= 2 && ((b(0) == 0xFF && b(1) == 0xFE) || (b(0) == 0xFE && b(1) == 0xFF))) {
        lf = b(0) == 0xFE ? 1 : 0;
        inizio = 2;
        return true;
    }
    if (byte.size() % 2 != 0) return false;
    size_t nul[2] = {0, 0};
    for (size_t i = 0; i < byte.size(); ++i)
        if (byte[i] == '\0') ++nul[i % 2];
    if ((nul[0] == 0) == (nul[1] == 0) || (nul[0] + nul[1]) * 4 < byte.size()) return false;
    lf = nul[0] > 0 ? 1 : 0;
    return true;
}

// The lines of UTF-16 bytes, as RigheGrezze counts them: a last line without
// its line end counts.
size_t RigheUtf16(std::string_view byte, size_t lf, size_t inizio, size_t max) {
    size_t righe = 0;
    bool aperta = false;  // a line has begun since the last line end
    for (size_t i = inizio; i + 2 <= byte.size() && righe < max; i += 2) {
        aperta = !(byte[i + lf] == '\n' && byte[i + 1 - lf] == '\0');
        if (!aperta) ++righe;
    }
    return aperta && righe < max ? righe + 1 : righe;
}

}  // namespace

std::vector<std::string> RigheArchivio(const std::string& byte, bool* nonTesto, size_t max) {
    size_t lf = 0, inizio = 0;
    const bool utf16 = Utf16(byte, lf, inizio);
    if (nonTesto) *nonTesto = utf16;
    if (utf16) return std::vector<std::string>(RigheUtf16(byte, lf, inizio, max));
    std::vector<std::string> righe;
    LettoreTesto l(byte, FileArchivioColonneVincenti);
    while (righe.size() < max && !l.FineAssoluta()) righe.push_back(l.Riga());
    return righe;
}

bool FineTroncata(const std::string& byte, const std::vector<std::string>& righe) {
    return !righe.empty() && !byte.empty() && byte.back() != '\n' && byte.back() != '\r' &&
           !MotivoRigaCorta(righe.back()).empty();
}

std::string UltimaRigaTroncata(const fs::path& file) {
    std::string byte;
    if (!LeggiByteFile(file, byte)) return "";
    bool nonTesto = false;
    const std::vector<std::string> righe = RigheArchivio(byte, &nonTesto);
    return !nonTesto && FineTroncata(byte, righe) ? righe.back() : "";
}

bool LeggiRigheArchivio(const fs::path& file, std::vector<std::string>& righe, bool* nonTesto, size_t max) {
    righe.clear();
    if (nonTesto) *nonTesto = false;
    std::string byte;
    if (!LeggiByteFile(file, byte)) return false;
    righe = RigheArchivio(byte, nonTesto, max);
    return true;
}

bool RipeteLaPrecedente(std::string_view precedente, std::string_view riga) {
    const std::string_view questa = Colonne(riga, 1, LunghezzaRigaInGioco);
    // Blank lines are damaged lines of their own, not a draw written twice.
    return !SenzaSpaziEsterni(questa).empty() && questa == Colonne(precedente, 1, LunghezzaRigaInGioco);
}

std::string MotivoRigaRipetuta(int32_t precedente) {
    return "ripete la riga " + std::to_string(precedente) + " (stessi numeri, EuroNumeri e data)";
}

bool LeggiNumeriArchivio(const fs::path& file, std::vector<std::array<uint8_t, 5>>& numeri, AnomalieArchivio* anomalie) {
    numeri.clear();
    if (anomalie) anomalie->Azzera(file.filename().string());
    std::string byte;
    if (!LeggiByteFile(file, byte)) return false;
    bool nonTesto = false;
    const std::vector<std::string> righe = RigheArchivio(byte, &nonTesto);
    const bool troncata = !nonTesto && FineTroncata(byte, righe);
    if (anomalie) {
        anomalie->NonTesto = nonTesto;
        anomalie->RigheNelFile = static_cast<int32_t>(righe.size());
    }
    numeri.reserve(righe.size());
    for (size_t n = 1; n <= righe.size(); ++n) {
        const std::string& riga = righe[n - 1];
        std::array<uint8_t, 5>& letti = numeri.emplace_back();
        const int fuori = NumeriRiga(riga, letti);
        if (!anomalie) continue;
        // A number written twice is one exit of its draw, but the line is
        // named all the same: the passes that take a draw as a column leave
        // it out.
        std::array<bool, 51> visto{};
        bool ripetuto = false;
        for (uint8_t x : letti) {
            ripetuto = ripetuto || (x != 0 && visto[x]);
            visto[x] = true;
        }
        // A file cut inside its last line after the numbers (inside the
        // EuroNumeri or the date) names that line as well: its draw is not
        // whole.
        const std::string corta = troncata && n == righe.size() ? MotivoRigaCorta(riga) : "";
        const bool doppia = n > 1 && RipeteLaPrecedente(righe[n - 2], riga);
        if (fuori == 0 && !ripetuto && corta.empty() && !doppia) continue;
        std::string motivo;
        if (fuori <= 2) {
            for (int k = 0; k < 5; ++k) {
                if (letti[k] != 0) continue;
                if (!motivo.empty()) motivo += "; ";
                motivo += "il " + std::to_string(k + 1) + "° numero (" +
                          CitazioneBreve(Colonne(riga, ColonneNumeri[k], 2)) + ") non è tra 1 e 50";
            }
        } else {
            // A line with hardly a number in it (random bytes, another
            // file's text) is quoted once, briefly, and the fields named
            // together: the notice keeps one short line.
            std::string campi;
            int detti = 0;
            for (int k = 0; k < 5; ++k) {
                if (letti[k] != 0) continue;
                ++detti;
                campi += (detti == 1 ? "" : detti == fuori ? " e " : ", ") + std::to_string(k + 1) + "°";
            }
            motivo = "i numeri " + campi + " non sono tra 1 e 50 (la riga: " + CitazioneBreve(riga) + ")";
        }
        if (ripetuto) motivo += (motivo.empty() ? "" : "; ") + std::string(MotivoNumeriRipetuti);
        if (!corta.empty()) motivo += (motivo.empty() ? "" : "; ") + corta;
        const auto precedente = static_cast<int32_t>(doppia ? n - 1 : 0);
        if (doppia) motivo += (motivo.empty() ? "" : "; ") + MotivoRigaRipetuta(precedente);
        anomalie->Aggiungi(static_cast<int32_t>(n), std::move(motivo), precedente);
    }
    return true;
}

std::string TestoColonneArchivio(const std::vector<std::string>& master) {
    ScrittoreTesto colonne;
    const size_t n = std::min(master.size(), MaxRigheColonneArchivio);
    std::string testo;
    for (size_t i = 0; i < n; ++i) {
        testo.clear();
        for (int colonna : ColonneNumeri) {
            std::string_view campo = Colonne(master[i], colonna, 2);
            testo += campo;
            testo.append(2 - campo.size(), ' ');
            testo += ' ';
        }
        colonne.Testo(testo);
    }
    return colonne.Byte();
}

ArchivioInSistema TestoArchivioInSistema(const std::vector<std::string>& master) {
    ArchivioInSistema t;
    t.Colonne = TestoColonneArchivio(master);
    const auto n = static_cast<int64_t>(std::min(master.size(), MaxRigheColonneArchivio));
    // CodiceSistema, NumColonneFiltro, TipoSviluppo, NumeroQuote, NumColonneRidotte,
    // NumColonneCondizionate, 0, NumColonneInMemoria, NumColonneFinali, then zeros.
    const std::array<int64_t, 20> testata = {0, 0, 0, 0, 0, n, 0, n, n, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::array<int32_t, 51> stati{};
    stati.fill(1);
    t.Sistema = TestoSistemaColonnare(testata, stati);
    return t;
}

bool ScriviArchivioInSistema(const fs::path& cartella, const ArchivioInSistema& t) {
    // The two files of the system replace the old pair together.
    std::filesystem::path colonneAParte;
    try {
        colonneAParte = ScriviAccanto(cartella / FileColonneArchivio, t.Colonne);
        SostituisciInsieme(
            {{colonneAParte, cartella / FileColonneArchivio},
             {ScriviAccanto(cartella / FileSistemaArchivio, t.Sistema), cartella / FileSistemaArchivio}});
    } catch (const ErroreScrittura&) {
        std::error_code ec;
        if (!colonneAParte.empty()) std::filesystem::remove(colonneAParte, ec);
        return false;
    }
    return true;
}

bool ConvertiArchivioInSistema(const fs::path& cartella) {
    std::vector<std::string> master;
    if (!LeggiRigheArchivio(cartella / FileArchivioColonneVincenti, master, nullptr, MaxRigheColonneArchivio))
        return false;
    return ScriviArchivioInSistema(cartella, TestoArchivioInSistema(master));
}
