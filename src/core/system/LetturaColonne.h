// Reading the developed columns back: a work file of one column a line (the
// overflow file, the reduction's work file), and the columns of the current
// system in their order, store first and then the overflow file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/app/Avvisi.h"
#include "core/system/FileColonne.h"

struct SistemaCorrente;

// A column file that cannot be read, or a store row that is not a column:
// what and why (the first two lines of the message).
struct ErroreColonne {
    std::string Cosa;
    std::string Motivo;
};

// "Il file <file> non si puo leggere:" and the reason.
ErroreColonne ErroreFileColonne(const std::string& file, std::string motivo);

// Reads one column a line (five ascending numbers 1..50) from the file `nome`
// of the program folder `cartella`; throws ErroreColonne when the file cannot
// be opened or read or a line is not a column.
class LetturaColonne {
public:
    LetturaColonne(const std::filesystem::path& cartella, const char* nome);
    // False at the end of the file.
    bool Prossima(uint8_t* c);

private:
    std::string nome_;
    LettoreRighe righe_;
    int64_t numero_ = 0;
};

// The columns 1..NumColonneFinali of the current system in their order: the
// store rows 1..NumColonneInMemoria, then the lines of the overflow file of
// the program folder `cartella`.
// The overflow file is opened only when the store does not hold them all,
// and read once from its start.  A file that ends early ends the source
// there (Mancanti() tells how many columns were missing); a file that cannot
// be read throws ErroreColonne.
class FonteColonne {
public:
    FonteColonne(const SistemaCorrente& sistema, const std::filesystem::path& cartella);
    int64_t Totale() const { return totale_; }
    int64_t Lette() const { return lette_; }
    int64_t Mancanti() const { return finita_ ? totale_ - lette_ : 0; }
    // The next column (five bytes) or nullptr at the end.  The pointer stays
    // valid until the next call.
    const uint8_t* Prossima();

private:
    const SistemaCorrente& s_;
    int64_t totale_ = 0;
    int64_t inMemoria_ = 0;
    int64_t lette_ = 0;
    bool finita_ = false;
    std::unique_ptr<LetturaColonne> eccedenza_;
    uint8_t colonna_[5] = {};
};
