// Where the program folder is and where the shipped data folder comes from.
#pragma once

#include <filesystem>

// The user's data folder (QStandardPaths::AppDataLocation, honouring XDG_DATA_HOME).
std::filesystem::path CartellaUtente();
// The shipped data folder for a program in `cartellaProgramma`: data/ beside it
// (a build), else the installed share/quintastella found from it, else the
// source tree's.  The program only reads it.
std::filesystem::path CartellaDatiSpediti(const std::filesystem::path& cartellaProgramma);
// The shipped data folder of this program.
std::filesystem::path CartellaDatiInstallati();
// The folder of the compiled help (quintastella.qhc, quintastella.qch) for a
// program in `cartellaProgramma`: aiuto/ beside it (a build), else the
// installed share/quintastella-aiuto found from it, else the build tree's.
std::filesystem::path CartellaAiuto(const std::filesystem::path& cartellaProgramma);
// The folder of the compiled help of this program.
std::filesystem::path CartellaAiuto();
