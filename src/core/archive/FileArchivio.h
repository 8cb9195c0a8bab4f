// The archive files: the master archive of every draw, the working archive
// that every statistic reads, the staging copy, and the archive seen as a
// column system.  Nothing keeps the archive in memory: each reader opens the
// file, reads it line by line and closes it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>


// File names, relative to the program folder.
inline constexpr const char* FileArchivioColonneVincenti = "nebu/archivio.cna";  // master, every draw
inline constexpr const char* FileArchivioInGioco = "nebu/archivio2.cna";         // working archive, columns 1-28
inline constexpr const char* FileArchivioCopia = "nebu/archivio.cnn";            // staging and working copy
inline constexpr const char* FileColonneArchivio = "quv/archivio.cna";           // archive as a column file
inline constexpr const char* FileSistemaArchivio = "quv/archivio.sse";           // archive as a system file
// Name of the archive seen as a system; the system writer never writes it.
inline constexpr const char* NomeSistemaArchivio = "archivio";

// A line of an archive file that could not be read as a draw.
struct RigaDanneggiata {
    int32_t Riga = 0;  // 1-based line number
    std::string Motivo;
    // The line it repeats (MotivoRigaRipetuta ends the reason), else 0.
    int32_t Ripete = 0;
};

// The damaged lines met by the last reading of an archive file: the file, how
// many there were, and the first MaxRigheRiportate of them.
struct AnomalieArchivio {
    static constexpr size_t MaxRigheRiportate = 100;
    std::string File;
    int32_t Totale = 0;
    std::vector<RigaDanneggiata> Righe;
    // The file is not a text the program reads (RigheArchivio): every line is
    // damaged, and the file holds RigheNelFile of them.
    bool NonTesto = false;
    int32_t RigheNelFile = 0;
    void Azzera(std::string file) {
        File = std::move(file);
        Totale = 0;
        Righe.clear();
        NonTesto = false;
        RigheNelFile = 0;
    }
    void Aggiungi(int32_t riga, std::string motivo, int32_t ripete = 0) {
        ++Totale;
        if (Righe.size() < MaxRigheRiportate) Righe.push_back({riga, std::move(motivo), ripete});
    }
};

// The message that tells the user which lines of an archive file are damaged
// (caption "Archivio danneggiato:"); Totale must be above 0.
struct Messaggio;
Messaggio MessaggioAnomalie(const AnomalieArchivio& a);

// The lines of an archive file's bytes as every reader of the archive takes
// them.  A text saved as UTF-16 (with or without its byte-order mark; a
// text the program writes holds no NUL byte) is not a text it reads:
// `nonTesto` is set, its lines are counted at its own line ends and each one
// reads as an empty line, so that it holds as many draws as lines, every
// field 0.  At most `max` lines.
std::vector<std::string> RigheArchivio(const std::string& byte, bool* nonTesto = nullptr,
                                       size_t max = std::numeric_limits<size_t>::max());
// The same from a file; false when it cannot be read (`righe` then empty).
bool LeggiRigheArchivio(const std::filesystem::path& file, std::vector<std::string>& righe, bool* nonTesto = nullptr,
                        size_t max = std::numeric_limits<size_t>::max());

// Bytes cut inside their last line (`righe` as RigheArchivio reads them):
// they end without a line end, and that line is shorter than the 28
// characters of numbers, EuroNumeri and date.
bool FineTroncata(const std::string& byte, const std::vector<std::string>& righe);
// The last line of a file so cut; "" when the file ends whole.
std::string UltimaRigaTroncata(const std::filesystem::path& file);

// The reason given for a line that holds one number twice.
inline constexpr const char* MotivoNumeriRipetuti = "numeri ripetuti";
// A line whose numbers, EuroNumeri and date (columns 1-28) are those of the
// line before it: the same draw written twice.  It is a whole draw, so it is
// only named (reason MotivoRigaRipetuta, the last of its reasons): which of
// the two is the stray one the file does not say, and every pass keeps both.
bool RipeteLaPrecedente(std::string_view precedente, std::string_view riga);
std::string MotivoRigaRipetuta(int32_t precedente);

// The five numbers of every line of an archive file (columns 1-14), each 1..50
// or 0 for a field that holds no number.  A line whose fields are not five
// different numbers 1..50, or the last line of a file cut inside it
// (FineTroncata), is kept (its good numbers count) and reported once in
// `anomalie`, as is a line that repeats the one before (RipeteLaPrecedente);
// it never stops the reading of the lines after it.  The lines
// are those of RigheArchivio.  False when the file cannot be read.
bool LeggiNumeriArchivio(const std::filesystem::path& file, std::vector<std::array<uint8_t, 5>>& numeri,
                         AnomalieArchivio* anomalie = nullptr);

// The lines of the master that its column-file copy holds.
inline constexpr size_t MaxRigheColonneArchivio = 1'000'000;
// The bytes of quv/archivio.cna for these master lines: the two characters at
// columns 1, 4, 7, 10 and 13 of each of the first 1,000,000 lines (blanks
// where a line is shorter), each followed by a blank.
std::string TestoColonneArchivio(const std::vector<std::string>& master);

// The bytes of quv/archivio.cna and quv/archivio.sse for these master lines,
// as ConvertiArchivioInSistema writes them.
struct ArchivioInSistema {
    std::string Colonne;
    std::string Sistema;
};
ArchivioInSistema TestoArchivioInSistema(const std::vector<std::string>& master);
// Replaces the two files with these bytes, together; false, with both as
// they were, when a file cannot be written.
bool ScriviArchivioInSistema(const std::filesystem::path& cartella, const ArchivioInSistema& t);

// Rewrites quv/archivio.cna (the five numbers of each master line, at most
// 1,000,000 lines) and quv/archivio.sse (a system file whose three column
// counters hold the line count, every number in play, description "Sistema
// Colonnare") from the master archive.  Both files are replaced atomically.
// False, with both files as they were, when the master cannot be read or a
// file cannot be written.
// `cartella` is the program folder.
bool ConvertiArchivioInSistema(const std::filesystem::path& cartella);
