// Helpers of the statistics output tests: the lines of a text file and a
// report recorded on a print engine without a printer.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/printing/DideVazer.h"
#include "core/printing/FintaStampante.h"
#include "core/printing/StatoStampa.h"
#include "support/DomandeProva.h"

// The lines of a CR LF text, each required to end with CR LF.
inline std::vector<std::string> RigheCrLf(const std::string& byte) {
    std::vector<std::string> r;
    size_t i = 0, j;
    while ((j = byte.find("\r\n", i)) != std::string::npos) {
        r.push_back(byte.substr(i, j - i));
        i = j + 2;
    }
    EXPECT_EQ(i, byte.size()) << "every line ends with CR LF";
    return r;
}

struct StampaRegistrata : ::testing::Test {
    FintaStampante stampante;
    DomandeProva domande;
    StatoStampa stato;
    DideVazer m{stampante, domande, stato};

    // The PrintLeft commands of page `p`: (Y, text).
    std::vector<std::pair<float, std::string>> Testi(size_t p) const {
        std::vector<std::pair<float, std::string>> v;
        for (const ClsComandi& c : m.Pagine().at(p).Param)
            if (c.Comando == ComandoStampa::PrintLeft)
                v.push_back({std::get<float>(c.P[1]), std::get<std::string>(c.P[2])});
        return v;
    }
};
