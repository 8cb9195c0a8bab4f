/*
 * Builds archive text for tests: five zero-padded numbers, a fixed 01 and 02 and the given date in
 * each row, and CRLF after every row, the last included.
 */
#include "SupportoArchivio.h"

#include <cstdio>

std::string RigaProva(const std::array<int, 5>& n, const std::string& data) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%02d-%02d-%02d0102", n[0], n[1], n[2], n[3], n[4]);
    return buf + data;
}

std::string RigaMasterProva(const std::array<int, 5>& n, const std::string& data) {
    return RigaProva(n, data) + "   0   12.345.678,90";
}

std::string FileDaRighe(const std::vector<std::string>& righe) {
    std::string s;
    for (const auto& r : righe) s += r + "\r\n";
    return s;
}
