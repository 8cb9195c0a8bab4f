// The music files of the folder midi/ as the music panel lists them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct ElencoMidi {
    std::vector<std::string> Nomi;  // lower case, without ".mid", in name order
    int FileTotali = 0;             // every file of the folder (the list keeps a row for each, plus one)
};

// Lists the folder; a missing folder gives an empty list.
ElencoMidi LeggiElencoMidi(const std::filesystem::path& cartella);
// The relative path of a listed piece: "midi/<name>.mid" (the file's own case
// is looked up).
std::filesystem::path PercorsoMidi(const std::filesystem::path& cartellaProgramma, const std::string& nome);
