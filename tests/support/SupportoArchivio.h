// Small archive fixtures for the archive tests.
#pragma once

#include <array>
#include <string>
#include <vector>

// A working-archive line (28 characters) of five numbers, with EuroNumeri 1
// and 2 and the date given.
std::string RigaProva(const std::array<int, 5>& n, const std::string& data = "01-01-2020");
// A master line: the working line, winners digit 0 and a 13-character prize pool.
std::string RigaMasterProva(const std::array<int, 5>& n, const std::string& data = "01-01-2020");
// Joins lines with CR LF, each line ended.
std::string FileDaRighe(const std::vector<std::string>& righe);
// Master line i (0-based) of a made-up archive: every key different for
// i < 2400, a valid date three days after the previous one.
std::string RigaMasterNumero(int i);
// The first n master lines of that archive.
std::vector<std::string> ArchivioProva(int n);
