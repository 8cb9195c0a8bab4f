// What the operations on two saved systems share: reading the sources (the
// column count and the forecast of a system file, the lines and columns of a
// column file) and writing the result, a column file and a short system file
// of four lines (header, forecast, extra numbers, description) that the
// system reader opens as a system without conditions.
//
// A result never damages the pair of files it replaces: both files are
// written beside their final names and renamed over them only when the
// operation has completed; otherwise the temporary files are removed.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Avanzamento.h"
#include "core/app/Avvisi.h"
#include "core/system/FileColonne.h"


// A source that cannot be used: a missing or damaged file, a line that is not
// a column, a column file shorter than needed.
struct GuastoSorgente {
    std::string Motivo;
};

// The result could not be written (its files made, written, flushed or put
// in place): the old files of its name are as they were.  `Motivo` is the
// whole Italian sentence (MessaggioFileNonScritto or the replacement's own).
struct GuastoScrittura {
    std::string Motivo;
};
// The notice of a result that was not saved, naming it and why.
Messaggio AvvisoRisultatoNonSalvato(const std::string& nome, const std::string& motivo);

// How a system file's header read.
enum class TestataSorgente {
    Letta,   // the final column count (header item 9) is in `colonne`
    Vuota,   // the file is empty: a system without data
    Guasta,  // missing, or a header that does not read as numbers
};
TestataSorgente LeggiTestataSorgente(const std::filesystem::path& cartella, const std::string& nome, int32_t& colonne);

// The forecast of quv/<nome>.sse: the states that follow its 20 header
// numbers, at most 50 (fewer when the file ends first).  Throws GuastoSorgente.
std::vector<int32_t> StatiSorgente(const std::filesystem::path& cartella, const std::string& nome);
// The second line of quv/<nome>.sse as it stands (without its line end), when
// it reads as 50 states 0..2.  Throws GuastoSorgente.
std::string RigaPronosticoSorgente(const std::filesystem::path& cartella, const std::string& nome);
// Two forecasts merged number by number: fixed in either wins over in play in
// either, which wins over out; numbers past the end of either are out.
std::array<int32_t, 51> UnisciPronostici(const std::vector<int32_t>& a, const std::vector<int32_t>& b);
// The 50 states as the system file writes them (" 0  1  2 ...").
std::string RigaStati(const std::array<int32_t, 51>& stati);

// The bytes of a short system file: the header with `colonne` as the
// conditioned, in-memory and final counts (a zone step of 14 characters after
// its tenth number), the forecast line as given, eleven extra numbers out,
// and the description.
std::string TestoSistemaCorto(int64_t colonne, std::string_view rigaPronostico, const std::string& descrizione);
// The bytes of a column system file ("Sistema Colonnare") of four lines: the
// 20 header numbers, the 50 forecast states, eleven extra numbers out and the
// type text.  The one writer of that file for the viewer's saves and the
// archive turned into a system.
std::string TestoSistemaColonnare(const std::array<int64_t, 20>& testata, const std::array<int32_t, 51>& stati);

// True when quv/<nome>.cna or quv/<nome>.sse exists (in any letter case).
bool EsisteSistema(const std::filesystem::path& cartella, const std::string& nome);
// The refusal of the reserved result name "archivio".
Messaggio AvvisoNomeArchivio(int modo);

// The question before a result replaces the system `nome`: the caption and
// line 2 name its column file, line 3 is `domanda`.
Messaggio DomandaSistemaEsistente(const std::string& nome, int modo, const std::string& domanda);

// The column file of a saved system, read a line at a time.
class LettoreSorgente {
public:
    // Throws GuastoSorgente when quv/<nome>.cna of the program folder
    // `cartella` does not open.
    LettoreSorgente(const std::filesystem::path& cartella, const std::string& nome);
    // The next line as it stands; false at the end of the file.
    bool Riga(std::string_view& riga);
    // The next line as a column; false at the end of the file.  Throws
    // GuastoSorgente when the line is not five ascending numbers 1..50 (or,
    // with QualsiasiOrdine, five different numbers 1..50, then sorted).
    bool Colonna(uint8_t* c);
    bool QualsiasiOrdine = false;
    // The line the last Colonna read, as it stands.
    std::string_view UltimaRiga() const { return ultima_; }
    // The next column, which must be there.
    void ColonnaDovuta(uint8_t* c) {
        if (!Colonna(c)) throw GuastoSorgente{"file delle colonne più corto del previsto"};
    }

private:
    std::unique_ptr<LettoreRighe> righe_;
    std::string_view ultima_;
};

// Which columns a system holds: one bit per column rank, 0..C(50,5) - 1.
class PresenzeColonne {
public:
    PresenzeColonne();
    bool Contiene(const uint8_t* c) const;
    // False when the column was there already.
    bool Metti(const uint8_t* c);

private:
    std::vector<uint64_t> bit_;
};

// The result's column file, written beside quv/<nome>.cna, and at the end
// its system file; Concludi puts both in place.  Destroyed before Concludi,
// it removes what it wrote and leaves the old files as they were.
class ScritturaRisultato {
public:
    // Throws GuastoScrittura when the temporary file cannot be created in the
    // quv folder of the program folder `cartella`.
    ScritturaRisultato(const std::filesystem::path& cartella, const std::string& nome);
    ~ScritturaRisultato();
    ScritturaRisultato(const ScritturaRisultato&) = delete;
    ScritturaRisultato& operator=(const ScritturaRisultato&) = delete;

    // A line as it was read, and its line end.
    void Riga(std::string_view riga);
    // A column in the column file's 15-character form, and its line end.
    void Colonna(const uint8_t* c);
    int64_t Scritte() const { return scritte_; }
    // Completes the column file, writes the system file `sse` beside its
    // name and replaces the old pair by the new one as a set.  Throws
    // GuastoScrittura (the old pair then stands).
    void Concludi(std::string_view sse);

private:
    void Svuota();
    std::filesystem::path cna_, sse_, cnaAParte_, sseAParte_;
    std::FILE* f_ = nullptr;
    std::string buffer_;
    int64_t scritte_ = 0;
};

// The whole number at the start of a box's text, as the boxes read it:
// blanks skipped, then the digits; no digit reads 0.
int64_t ValoreCasella(std::string_view testo);
