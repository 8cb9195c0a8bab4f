// The column file quv/<NomeSistema>.cna and the overflow file quv/quv.quv.
//
// The column file holds NumColonneFinali lines, one column each: first the
// overflow part (the lines of the overflow file), then the rows of the store
// in order, each written as five fields of three characters (" 5  12 23 34 45").
// A reader takes five ascending numbers 1..50 from a line, separated by blanks.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Avanzamento.h"
#include "core/app/Avvisi.h"
#include "core/app/TestoFile.h"

struct SistemaCorrente;

// How a transfer of a file ended, and what to tell the user about it.
struct EsitoFile {
    bool Riuscito = false;            // everything was written or read
    bool Annullato = false;           // stopped by the user; nothing is reported
    std::optional<Messaggio> Avviso;  // a message for the user, when there is one
};

// Shows the message of an outcome, when it has one.
inline void MostraEsito(Domande& d, const EsitoFile& e) {
    if (e.Avviso) d.Avviso(*e.Avviso);
}

// The notice of a save that did not happen ("Errore:"), with its reason.
// `precedente`: a file of that name stood there before, and is as it was.
Messaggio AvvisoNonSalvato(const std::string& nome, const std::string& motivo, bool precedente = true);

// The notice of a system saved without its columns, when it is opened.
Messaggio AvvisoColonneNonSalvate(const std::string& nome);

// The notice of a column file that holds more lines than its system file
// counts: both counts, the lines that are not a column, the columns read.
Messaggio AvvisoColonneDiscordi(const std::string& nome, int64_t colonne, int64_t testata, int64_t righe,
                                const std::vector<int64_t>& scartate);

// Lines of a transfer between two progress reports.
constexpr int64_t PassoAvanzamentoColonne = 1000;

// The 15 characters of a store row as the column file holds it (no line end).
void ScriviRigaColonna(const uint8_t* numeri, char* uscita);
// Five different numbers 1..50 separated by blanks (blanks at both ends
// allowed, nothing else), returned ascending; false when the line is not such
// a column.  `virgole`: commas separate too (the imports of a system's lines).
bool LeggiRigaColonna(std::string_view riga, uint8_t* numeri, bool virgole = false);

// The files below are named in the program folder `cartella`.

// Writes the column file of the current system to a temporary file beside
// quv/<NomeSistema>.cna and returns its path in `provvisorio`; nothing on disk
// or in memory changes otherwise.  A cancel or a failure removes the
// temporary file.  The overflow part is the first NumColonneFinali -
// NumColonneInMemoria lines of the overflow file.
EsitoFile PreparaColonneSistema(const SistemaCorrente& sistema, const std::filesystem::path& cartella,
                                const Avanzamento& avanzamento, std::filesystem::path& provvisorio);

// Writes quv/<NomeSistema>.cna whole and replaces the old file only when the
// new one is complete; then ColonneDaSalvare, SistemaSviluppato and
// SistemaModificato become 0.  A cancel or a failure keeps the columns in
// memory and the old file on disk.
EsitoFile SalvaColonneSistema(SistemaCorrente& sistema, const std::filesystem::path& cartella,
                              const Avanzamento& avanzamento = {});

// Reads quv/<NomeSistema>.cna into the overflow file and the store, split at
// the current MaxColonne, by the NumColonneFinali already set.  A missing,
// short or damaged file is reported and the system stays without columns;
// a cancel leaves it without columns too, silently.
EsitoFile LeggiColonneSistema(SistemaCorrente& sistema, const std::filesystem::path& cartella,
                              const Avanzamento& avanzamento = {});

// The lines of a file read a block at a time, so that a file of tens of
// megabytes is never held whole.
class LettoreRighe {
public:
    explicit LettoreRighe(const std::filesystem::path& percorso) : f_(ApriFileInLettura(percorso)) {}
    ~LettoreRighe() {
        if (f_) std::fclose(f_);
    }
    LettoreRighe(const LettoreRighe&) = delete;
    LettoreRighe& operator=(const LettoreRighe&) = delete;
    bool Aperto() const { return f_ != nullptr; }
    bool Guasto() const { return guasto_; }

    // Next line without its end (CR LF or LF); false at the end of the file.
    bool Prossima(std::string_view& riga) {
        for (;;) {
            const size_t fine = buf_.find('\n', pos_);
            if (fine != std::string::npos) {
                riga = Taglia(pos_, fine);
                pos_ = fine + 1;
                return true;
            }
            if (!Riempi()) {
                if (pos_ >= buf_.size()) return false;
                riga = Taglia(pos_, buf_.size());
                pos_ = buf_.size();
                return true;
            }
        }
    }

    // Appends to `righe` the next whole lines after those read, about a block
    // of them, one after another with their ends (the file's last line may
    // lack its end): the lines Prossima would give, for a reader that cuts
    // them itself.  False at the end of the file.
    bool ProssimeRighe(std::string& righe) {
        for (;;) {
            const size_t fine = buf_.rfind('\n');
            if (fine != std::string::npos && fine >= pos_) {
                righe.append(buf_, pos_, fine + 1 - pos_);
                pos_ = fine + 1;
                return true;
            }
            if (!Riempi()) {
                if (pos_ >= buf_.size()) return false;
                righe.append(buf_, pos_, std::string::npos);
                pos_ = buf_.size();
                return true;
            }
        }
    }

private:
    std::string_view Taglia(size_t da, size_t a) const {
        if (a > da && buf_[a - 1] == '\r') --a;
        return std::string_view(buf_).substr(da, a - da);
    }
    bool Riempi() {
        if (!f_ || fine_) return false;
        buf_.erase(0, pos_);
        pos_ = 0;
        const size_t vecchi = buf_.size();
        buf_.resize(vecchi + Blocco);
        const size_t letti = std::fread(buf_.data() + vecchi, 1, Blocco, f_);
        buf_.resize(vecchi + letti);
        if (letti < Blocco) {
            fine_ = true;
            guasto_ = std::ferror(f_) != 0;
        }
        return letti > 0;
    }
    static constexpr size_t Blocco = 1 << 20;
    FILE* f_;
    std::string buf_;
    size_t pos_ = 0;
    bool fine_ = false;
    bool guasto_ = false;
};

// Empties the overflow file of the program folder `cartella`, creating it
// when missing.
void SvuotaFileEccedenza(const std::filesystem::path& cartella);
