// The start as the program makes it, for the tests of start states.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"
#include "support/DomandeProva.h"

// The clean-up, the data folder looked at once and filled with the shipped
// files of `spediti` (the questions answered by `d`), then the start's steps.
inline void AvviaComeIlProgramma(Programma& p, const std::filesystem::path& spediti, DomandeProva& d) {
    EliminaFileTemporanei(p);
    PreparaCartellaDati(p, spediti, d);
    ASSERT_TRUE(AvviaProgramma(p));
}
inline void AvviaComeIlProgramma(Programma& p, const std::filesystem::path& spediti) {
    DomandeProva d;
    AvviaComeIlProgramma(p, spediti, d);
}
