/*
 * Brings a downloaded archive text into the master archive by way of a working copy.
 * ApriAggiornamento fills the copy from the master and hands out the key of its last line;
 * UnisciAggiornamento uses that key to check that the text overlaps the master and writes the
 * merged lines to the copy; CopiaAggiornamento then writes the copy over the master. The calls
 * must come in that order, and they share no state but the files and the key the caller carries
 * between them. Write failures come back as message text, not as ErroreScrittura.
 */
#include "core/archive/SelezioneArchivio.h"
#include "core/archive/AggiornamentoArchivio.h"

#include <system_error>
#include <unordered_map>

#include "core/app/TestoFile.h"
#include "core/archive/FileArchivio.h"
#include "core/archive/RigaArchivio.h"

namespace fs = std::filesystem;

std::string ApriAggiornamento(const fs::path& cartella, std::string& chiaveLocale) {
    chiaveLocale.clear();
    const fs::path master = cartella / FileArchivioColonneVincenti;
    // Only a name that holds nothing gets the empty master: a link to a
    // master that is not there now (a disk not mounted) stays, and reads as
    // a master that cannot be read.
    if (CheVocePropria(master) == VoceFile::Mancante) {
        try {
            ScriviFileAtomico(master, "");
        } catch (const ErroreScrittura& e) {
            return e.what();
        }
    }
    std::string byte;
    if (!LeggiByteFile(master, byte)) return "Impossibile leggere l'archivio " + std::string(FileArchivioColonneVincenti) + ".";
    std::vector<std::string> righe;
    LeggiRigheFile(master, righe);
    const std::string chiave = righe.empty() ? "" : std::string(ChiaveEstrazione(righe.back()));
    // Also the way out for a master just created above: no lines, so no key. Trimming serves this
    // test only; the key is handed on untrimmed because the merge compares it exactly.
    if (SenzaSpaziEsterni(chiave).empty())
        return "Troppe colonne mancanti in Archivio";
    try {
        ScriviFileAtomico(cartella / FileArchivioCopia, byte);
    } catch (const ErroreScrittura& e) {
        return e.what();
    }
    // Set only once the copy is written, so after any failure the caller holds an empty key.
    chiaveLocale = chiave;
    return "";
}

EsitoAggiornamento UnisciTestoScaricato(const std::vector<std::string>& master, const std::string& chiaveLocale,
                                        const std::string& scaricato) {
    EsitoAggiornamento esito;
    auto rifiuta = [&esito](std::string motivo) {
        esito.Stato = AggiornamentoFallito;
        esito.Motivo = std::move(motivo);
        return esito;
    };
    std::vector<std::string> testo;
    LettoreTesto l(scaricato, FileArchivioScaricato);
    while (!l.FineAssoluta()) testo.push_back(l.Riga());
    // A text may end with empty lines; they are no draws.
    while (!testo.empty() && SenzaSpaziEsterni(testo.back()).empty()) testo.pop_back();
    if (testo.empty()) return rifiuta("Il testo scaricato non contiene estrazioni.");

    // Tested before the lines are checked: a text ending on the local last draw leaves Stato at
    // AggiornamentoNessuno, even if an earlier line is faulty.
    if (ChiaveEstrazione(testo.back()) == chiaveLocale) {
        esito.Motivo = "Aggiornamento non disponibile.";
        return esito;
    }
    // The keys are views, so testo must not change while this map is in use.
    std::unordered_map<std::string_view, size_t> viste;
    size_t trovata = 0;  // 1-based line of the local last draw in the text
    for (size_t i = 0; i < testo.size(); ++i) {
        const std::string motivo = ControllaRigaArchivio(testo[i]);
        if (!motivo.empty())
            return rifiuta("Riga " + std::to_string(i + 1) + " del testo scaricato: " + motivo + ".");
        const std::string_view chiave = ChiaveEstrazione(testo[i]);
        const auto [dove, nuova] = viste.emplace(chiave, i + 1);
        if (!nuova)
            return rifiuta("Riga " + std::to_string(i + 1) + " del testo scaricato: la stessa estrazione è già alla riga " +
                           std::to_string(dove->second) + ".");
        if (chiave == chiaveLocale) trovata = i + 1;
    }
    // Without the local last draw in the text, nothing shows that the two archives join up, and
    // draws between them could be lost.
    if (trovata == 0)
        return rifiuta("L'ultima estrazione dell'archivio non si trova nel testo scaricato: archivio non aggiornato.");

    // The local lines past the limit give way to the text: 2000 master lines and a text of 100
    // give 1970 + 100 = 2070. The minimum keeps the range inside a shorter master.
    const size_t tenute = std::min(master.size(), RigheLocaliConservate);
    esito.Righe.assign(master.begin(), master.begin() + static_cast<std::ptrdiff_t>(tenute));
    esito.Righe.insert(esito.Righe.end(), testo.begin(), testo.end());
    esito.Stato = AggiornamentoUnito;
    return esito;
}

EsitoAggiornamento UnisciAggiornamento(const fs::path& cartella, const std::string& chiaveLocale) {
    EsitoAggiornamento esito;
    std::string scaricato;
    std::vector<std::string> master;
    if (!LeggiByteFile(cartella / FileArchivioScaricato, scaricato)) {
        esito.Stato = AggiornamentoFallito;
        esito.Motivo = "Impossibile leggere il testo scaricato.";
        return esito;
    }
    if (!LeggiRigheFile(cartella / FileArchivioColonneVincenti, master)) {
        esito.Stato = AggiornamentoFallito;
        esito.Motivo = "Impossibile leggere l'archivio " + std::string(FileArchivioColonneVincenti) + ".";
        return esito;
    }
    esito = UnisciTestoScaricato(master, chiaveLocale, scaricato);
    // Nothing is written here, so the copy keeps what it held before.
    if (esito.Stato != AggiornamentoUnito) return esito;
    const std::string errore = ScriviRigheFile(cartella / FileArchivioCopia, esito.Righe);
    if (!errore.empty()) {
        // Righe stays filled after a failed write, so callers must go by Stato.
        esito.Stato = AggiornamentoFallito;
        esito.Motivo = errore;
    }
    return esito;
}

std::string RapportoAggiornamento(bool archivio, bool programma, const EsitoAggiornamento& esito) {
    std::string testo;
    if (archivio) {
        if (esito.Stato == AggiornamentoUnito) {
            testo += "Archivio scaricato regolarmente.\r\n";
        } else {
            testo += "Archivio non scaricato.\r\n";
            // "Aggiornamento non disponibile." has had its own box: the
            // report gives only the reason of a refused text.
            if (esito.Stato == AggiornamentoFallito && !esito.Motivo.empty()) testo += esito.Motivo + "\r\n";
        }
    }
    if (programma) testo += "Controllo aggiornamento programma non disponibile.\r\n";
    return testo;
}

std::string LeggiVersione(const fs::path& cartella) {
    std::string byte;
    if (!LeggiByteFile(cartella / FileVersioneScaricata, byte)) return "";
    LettoreTesto l(std::move(byte), FileVersioneScaricata);
    try {
        // Two items are stepped over; a text that ends too early throws and yields "". Riga then
        // takes the line whole, where Testo would stop at a comma.
        l.Testo();
        l.Testo();
        if (l.FineAssoluta()) return "";
        return std::string(SenzaSpaziEsterni(l.Riga()));
    } catch (const ErroreLettura&) {
        return "";
    }
}

void EliminaFileScaricati(const fs::path& cartella) {
    std::error_code ec;
    fs::remove(cartella / FileArchivioScaricato, ec);
    fs::remove(cartella / FileVersioneScaricata, ec);
}

std::string CopiaAggiornamento(const fs::path& cartella, Domande& d) {
    std::string byte;
    if (!LeggiByteFile(cartella / FileArchivioCopia, byte))
        return "Impossibile leggere la copia " + std::string(FileArchivioCopia) + ": archivio non aggiornato.";
    // Counted before the write, since afterwards the master already holds the new lines.
    const int32_t concorsiPrima = ConcorsiMaster(cartella);
    CollegamentiSostituiti collegamenti;
    try {
        collegamenti = ScriviFileAtomico(cartella / FileArchivioColonneVincenti, byte);
    } catch (const ErroreScrittura& e) {
        return e.what();
    }
    ArchivioMasterSostituito(cartella, concorsiPrima);
    DiCollegamentiSostituiti(d, cartella, collegamenti);
    return "";
}
