/*
 * Makes a randomly named folder under the system's temporary directory, through which a test
 * writes and reads raw bytes, and deletes it with the object.
 */
#include "support/CartellaProva.h"

#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

CartellaProva::CartellaProva() {
    std::random_device rd;
    percorso_ = fs::temp_directory_path() / ("qs_prova_" + std::to_string(rd()) + std::to_string(rd()));
    for (const char* sotto : {"quv", "nebu", "andor", "ridotti", "piramide", "picchetto", "giocate", "immagini", "midi"})
        fs::create_directories(percorso_ / sotto);
}

CartellaProva::~CartellaProva() {
    // With an error code a failed removal is ignored; an exception leaving a destructor would end
    // the test program.
    std::error_code ec;
    fs::remove_all(percorso_, ec);
}

void CartellaProva::Scrivi(const std::string& relativo, const std::string& byte) const {
    fs::create_directories((percorso_ / relativo).parent_path());
    // Opening truncates, so a second write replaces the first; binary mode keeps line ends as
    // given.
    std::ofstream f(percorso_ / relativo, std::ios::binary);
    f << byte;
}

std::string LeggiByte(const fs::path& file) {
    std::ifstream f(file, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::string CartellaProva::Leggi(const std::string& relativo) const { return LeggiByte(percorso_ / relativo); }
