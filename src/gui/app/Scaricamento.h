// The one fetch of a text from the maker's site, shared by the update check
// and the archive download: synchronous on the window thread, at most
// AttesaScaricamento seconds in all, and an answer longer than the caller's
// cap is refused rather than read on.
#pragma once

#include <QByteArray>
#include <array>
#include <filesystem>
#include <QString>
#include <optional>
#include <string>

// Seconds a fetch may take in all before it counts as failed.
inline constexpr int AttesaScaricamento = 20;
// The error numbers of an answer longer than its cap and of a fetch that took too long.
int ErroreRispostaTroppoLunga();
int ErroreTempoScaduto();

// Fetches `indirizzo`; the bytes, or nothing with the error number in
// `errore` and, when `causa` is given, the cause in words ("connessione
// rifiutata", "risposta HTTP 404 Not Found", ...).
std::optional<QByteArray> ScaricaIndirizzo(const QString& indirizzo, qint64 massimo, int& errore,
                                           int attesaSecondi = AttesaScaricamento, std::string* causa = nullptr);

// Fetches `indirizzo` into `file` (written aside, then renamed), trying twice.
// True when the file holds the answer; otherwise lines 2..4 of `guasto` get
// the address tried, the cause in words and the error number, for the box
// that reports the failure (line 1 is the caller's).
bool ScaricaInFile(const std::string& indirizzo, qint64 massimo, const std::filesystem::path& file,
                   std::array<std::string, 4>& guasto, int attesaSecondi = AttesaScaricamento);
