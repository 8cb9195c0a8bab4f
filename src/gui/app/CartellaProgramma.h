// Where the program folder is and where the shipped data folder comes from.
#pragma once

#include <filesystem>

// The user's data folder (QStandardPaths::AppDataLocation, honouring XDG_DATA_HOME).
std::filesystem::path CartellaUtente();
// The data folder installed beside the program (or the source tree's, in a build).
std::filesystem::path CartellaDatiInstallati();
// Program folder ready for use: missing folders and files copied from the shipped data.
std::filesystem::path PreparaCartellaProgramma();
