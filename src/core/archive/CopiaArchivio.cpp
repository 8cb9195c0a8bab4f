/*
 * Copies the master archive out to a chosen folder and brings such a copy back. Both directions
 * work on whole files held in memory as bytes. The check of a copy is shared: one entry point only
 * reports its outcome, while the restore runs it and goes on to replace the master only when the
 * outcome is CopiaValida. Failures come back as text for the user, not as exceptions.
 */
#include "core/archive/SelezioneArchivio.h"
#include "core/archive/CopiaArchivio.h"

#include <vector>

#include "core/app/TestoFile.h"
#include "core/archive/FileArchivio.h"
#include "core/archive/RigaArchivio.h"

namespace fs = std::filesystem;

fs::path FileCopiaArchivio(const fs::path& cartella) { return TrovaSenzaMaiuscole(cartella, NomeCopiaArchivio); }

std::string CopiaDiRiservaArchivio(const fs::path& cartellaProgramma, const fs::path& cartella) {
    std::string byte;
    if (!LeggiByteFile(cartellaProgramma / FileArchivioColonneVincenti, byte))
        return "Impossibile leggere l'archivio " + std::string(FileArchivioColonneVincenti) + ".";
    try {
        ScriviFileAtomico(FileCopiaArchivio(cartella), byte);
    } catch (const ErroreScrittura& e) {
        return e.what();
    }
    return "";
}

namespace {

ControlloCopia ControllaByte(const std::string& byte) {
    ControlloCopia c;
    // Only a file of zero bytes counts as empty. One holding just blank lines loses them all below
    // and is refused for a first line of 0 characters.
    if (byte.empty()) {
        c.Esito = CopiaVuota;
        c.Motivo = "Il file è vuoto.";
        return c;
    }
    // The lines as the file holds them, one byte a character (Windows-1252):
    // the first line's length is counted in characters, "€" or "à" as one.
    std::vector<std::string> righe = RigheGrezze(byte);
    while (!righe.empty() && SenzaSpaziEsterni(righe.back()).empty()) righe.pop_back();
    // Set ahead of the tests, so that each early return below reports an invalid copy; only
    // reaching the end changes it.
    c.Esito = CopiaNonValida;
    const size_t lunghezza = righe.empty() ? 0 : SenzaSpaziEsterni(righe.front()).size();
    if (lunghezza != LunghezzaPrimaRigaArchivio) {
        c.Motivo = "L'archivio in questione non è del Quintastella.";
        // What was found, so that the user can see what to mend.
        c.Dettaglio = "Riga 1: " + std::to_string(lunghezza) + (lunghezza == 1 ? " carattere" : " caratteri") +
                      ", ne servono " + std::to_string(LunghezzaPrimaRigaArchivio) + ".";
        return c;
    }
    // Stops at the first bad line and names it counting from 1. Blank lines at the end are already
    // gone, but one in the middle is checked like the rest.
    for (size_t i = 0; i < righe.size(); ++i) {
        const std::string motivo = ControllaRigaArchivio(righe[i], true);
        if (!motivo.empty()) {
            c.Motivo = "Riga " + std::to_string(i + 1) + ": " + motivo + ".";
            return c;
        }
    }
    c.Esito = CopiaValida;
    return c;
}

}  // namespace

ControlloCopia ControllaCopiaArchivio(const fs::path& file) {
    std::string byte;
    if (!LeggiByteFile(file, byte)) return {CopiaNonRiuscita, "Impossibile leggere " + file.string() + ".", ""};
    return ControllaByte(byte);
}

ControlloCopia RipristinaArchivio(const fs::path& cartellaProgramma, Domande& d, const fs::path& cartella) {
    const fs::path sorgente = FileCopiaArchivio(cartella);
    std::string byte;
    if (!LeggiByteFile(sorgente, byte)) return {CopiaNonRiuscita, "Impossibile leggere " + sorgente.string() + ".", ""};
    // The bytes checked are the bytes written: the file cannot change between.
    ControlloCopia c = ControllaByte(byte);
    if (c.Esito != CopiaValida) return c;
    // An empty text means the master was replaced, and leaves Esito at CopiaValida.
    c.Motivo = SostituisciArchivioMaster(cartellaProgramma, d, byte);
    if (!c.Motivo.empty()) c.Esito = CopiaNonRiuscita;
    return c;
}
