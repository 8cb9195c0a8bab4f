// The work files a development writes while it runs (the overflow file
// quv/quv.quv, the kept columns of the coverage reduction quv/quv2.quv) and
// the report of a run that one of them made fail.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/app/Avvisi.h"

// What a work file that failed was being made to do.
enum class OperazioneFile { Nessuna, Apertura, Scrittura, Sostituzione };

// A failure that ends a run: the error number, whether the disk is full and,
// when a work file failed, which one and in doing what.
struct GuastoSviluppo {
    int Numero;
    bool DiscoPieno;
    std::filesystem::path File{};
    OperazioneFile Operazione = OperazioneFile::Nessuna;
};

GuastoSviluppo GuastoDaErrno(int e, std::filesystem::path file = {},
                             OperazioneFile operazione = OperazioneFile::Nessuna);

// The message of a failed run: "Disco pieno:" for a full disk; for a work
// file that failed, the file, what failed and why (MotivoErrore); else
// "Errore:" with the error number and, when the program folder sets a support
// address (`cartella`, LeggiIndirizzi), the line that asks to write to it.
Messaggio MessaggioGuastoSviluppo(const GuastoSviluppo& g, const std::filesystem::path& cartella);
// The message of a work file that failed (g.File not empty, the disk not full).
Messaggio MessaggioFileDiLavoro(const GuastoSviluppo& g);

// A work file of columns being written: one column per line, each number with
// a leading and a trailing blank, CR LF.  Buffered; a failed write, flush or
// close throws GuastoSviluppo.
class UscitaEccedenza {
public:
    UscitaEccedenza() = default;
    UscitaEccedenza(const UscitaEccedenza&) = delete;
    UscitaEccedenza& operator=(const UscitaEccedenza&) = delete;
    ~UscitaEccedenza() {
        if (f_) std::fclose(f_);
    }
    // Creates the file empty (and its folder).  A failure names the file.
    void Apri(const std::filesystem::path& file);
    bool Aperta() const { return f_ != nullptr; }
    void Scrivi(const uint8_t* c) {
        for (int i = 0; i < 5; ++i) {
            buffer_.push_back(' ');
            if (c[i] >= 10) buffer_.push_back(char('0' + c[i] / 10));
            buffer_.push_back(char('0' + c[i] % 10));
            buffer_.push_back(' ');
        }
        buffer_.append("\r\n");
        if (buffer_.size() >= Capienza) Svuota();
    }
    // Writes what is pending and closes; a failure of either is a failure of the run.
    void Chiudi();
    // Closes without writing what is pending (the result is being thrown away).
    void Abbandona();

private:
    static constexpr size_t Capienza = 1 << 16;
    void Svuota();
    std::FILE* f_ = nullptr;
    std::filesystem::path file_;
    std::string buffer_;
};
