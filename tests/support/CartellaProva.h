// A temporary program folder for one test, with the folders the program ships.
#pragma once

#include <filesystem>
#include <string>

class CartellaProva {
public:
    CartellaProva();
    ~CartellaProva();
    CartellaProva(const CartellaProva&) = delete;
    CartellaProva& operator=(const CartellaProva&) = delete;

    const std::filesystem::path& Percorso() const { return percorso_; }
    std::filesystem::path operator/(const std::string& relativo) const { return percorso_ / relativo; }
    // Writes raw bytes to a file of the folder (creating its folder).
    void Scrivi(const std::string& relativo, const std::string& byte) const;
    std::string Leggi(const std::string& relativo) const;

private:
    std::filesystem::path percorso_;
};

// The bytes of a file ("" when it cannot be read).
std::string LeggiByte(const std::filesystem::path& file);
