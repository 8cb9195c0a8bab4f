// A working archive of random draws in a temporary program folder, for the
// benchmarks of the statistics panels; removed with the object.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "core/archive/FileArchivio.h"

struct ArchivioCasuale {
    std::filesystem::path percorso;
    // `righe` draws, `perAnno` a year from `primoAnno`, numbers from `seme`.
    ArchivioCasuale(const std::string& nome, int righe, unsigned seme, int primoAnno = 2000, int perAnno = 336)
        : percorso(std::filesystem::temp_directory_path() / nome) {
        std::filesystem::create_directories(percorso / "nebu");
        std::mt19937 g(seme);
        std::ofstream f(percorso / FileArchivioInGioco, std::ios::binary);
        for (int i = 0; i < righe; ++i) {
            std::set<int> n;
            while (n.size() < 5) n.insert(int(1 + g() % 50));
            auto it = n.begin();
            char buf[40];
            const int a = *it++, b = *it++, c = *it++, d = *it++, e = *it;
            std::snprintf(buf, sizeof buf, "%02d-%02d-%02d-%02d-%02d0307%02d-%02d-%04d", a, b, c, d, e, 1 + i % 28,
                          1 + (i / 28) % 12, primoAnno + i / perAnno);
            f << buf << "\r\n";
        }
    }
    ~ArchivioCasuale() { std::filesystem::remove_all(percorso); }
};
