/*
 * Builds archive lines as fixed-width text, either from five numbers the caller picks, written in
 * the order given and not sorted, or from an index alone, so the same index gives the same line.
 */
#include "support/SupportoArchivio.h"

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

#include <chrono>

std::string RigaMasterNumero(int i) {
    using namespace std::chrono;
    const year_month_day d{sys_days{year{2000} / January / 1} + days{3 * i}};
    char buf[96];
    // The index is split into mixed-radix digits over separate ranges (1..40, 41..45, 46, 47..48,
    // 50), so the numbers ascend without a sort: i = 445 gives 06-42-46-47-50, then 02 and 07.
    std::snprintf(buf, sizeof buf, "%02d-%02d-46-%02d-50%02d%02d%02u-%02u-%04d   0   12.345.678,90", 1 + i % 40,
                  41 + (i / 40) % 5, 47 + (i / 200) % 2, 1 + (i / 400) % 6, 7 + (i / 2400) % 6,
                  static_cast<unsigned>(d.day()), static_cast<unsigned>(d.month()), static_cast<int>(d.year()));
    return buf;
}

std::vector<std::string> ArchivioProva(int n) {
    std::vector<std::string> r;
    for (int i = 0; i < n; ++i) r.push_back(RigaMasterNumero(i));
    return r;
}
