// The journal of an interrupted replacement of a set of files (the input),
// recovered in a folder of its own that holds a few files of a set: whatever
// it says, nothing outside that folder is touched.
#include <filesystem>
#include <fstream>

#include "Ambiente.h"
#include "core/app/TestoFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    namespace fs = std::filesystem;
    auto& a = fuzz::Ambiente::Uno();
    const fs::path cartella = a.Cartella / "insiemi";
    const fs::path sentinella = a.Cartella / "sentinella.sse";
    std::error_code ec;
    fs::remove_all(cartella, ec);
    fs::create_directories(cartella, ec);
    std::ofstream(sentinella) << "x";
    for (const char* file : {"prova.sse", "prova.cna", "~prova.sse.nuovo", "~prova.cna.nuovo", "~prova.sse.vecchio"})
        std::ofstream(cartella / file) << "x";
    a.Scrivi("insiemi/~prova.sse.insieme", dati, n);
    RecuperaInsiemi(cartella);
    EliminaProvvisori(cartella);
    if (!fs::exists(sentinella)) __builtin_trap();
    return 0;
}
