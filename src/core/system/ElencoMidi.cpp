/*
 * Builds the sorted list of music names from a folder and turns a listed name back into a path,
 * looking up the capitals that the list dropped.
 */
#include "core/system/ElencoMidi.h"

#include <algorithm>
#include <system_error>

#include "core/app/TestoFile.h"

namespace fs = std::filesystem;

ElencoMidi LeggiElencoMidi(const fs::path& cartella) {
    ElencoMidi e;
    std::vector<std::string> file;
    std::error_code ec;
    for (const auto& voce : fs::directory_iterator(cartella, ec))
        if (voce.is_regular_file(ec)) file.push_back(voce.path().filename().string());
    std::sort(file.begin(), file.end(),
              [](const std::string& a, const std::string& b) { return MinuscoloAscii(a) < MinuscoloAscii(b); });
    // Counted before the extension filter: a.mid, b.MID and c.txt give a FileTotali of 3 while
    // Nomi holds only a and b.
    e.FileTotali = static_cast<int>(file.size());
    for (const std::string& f : file) {
        const std::string minuscolo = MinuscoloAscii(f);
        if (minuscolo.size() > 4 && minuscolo.ends_with(".mid")) e.Nomi.push_back(minuscolo.substr(0, minuscolo.size() - 4));
    }
    return e;
}

fs::path PercorsoMidi(const fs::path& cartellaProgramma, const std::string& nome) {
    return TrovaSenzaMaiuscole(cartellaProgramma / "midi", nome + ".mid");
}
