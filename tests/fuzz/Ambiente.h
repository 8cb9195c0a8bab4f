// The program folder every fuzz harness reads its input from: made once per
// process in the temporary folder, with a started program state over it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"

namespace fuzz {

struct Ambiente {
    std::filesystem::path Cartella;
    std::unique_ptr<Programma> P;

    // A small store, so that the column readers split between store and
    // overflow file on short inputs too.
    static Ambiente& Uno() {
        static Ambiente a;
        return a;
    }

    void Scrivi(std::string_view relativo, const uint8_t* dati, size_t n) const {
        std::ofstream f(Cartella / relativo, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(dati), static_cast<std::streamsize>(n));
    }

private:
    Ambiente() {
        Cartella = std::filesystem::temp_directory_path() / ("qs_fuzz_" + std::to_string(::getpid()));
        std::filesystem::remove_all(Cartella);
        for (const char* sotto : {"quv", "nebu", "andor", "ridotti", "piramide", "picchetto", "giocate", "immagini", "midi"})
            std::filesystem::create_directories(Cartella / sotto);
        P = std::make_unique<Programma>(Cartella, 200);
        AvviaProgramma(*P);
    }
    ~Ambiente() {
        P.reset();
        std::error_code ec;
        std::filesystem::remove_all(Cartella, ec);
    }
};

inline std::string Testo(const uint8_t* dati, size_t n) { return std::string(reinterpret_cast<const char*>(dati), n); }

}  // namespace fuzz
