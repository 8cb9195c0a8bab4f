// The first lines of a system file as the file lists read them: the header
// with the final column count as item 9, forecast, extra numbers, type text.
#pragma once

#include <string>

inline std::string TestataSistemaProva(int colonne, const std::string& tipo) {
    std::string intestazione;
    for (int i = 1; i <= 20; ++i) intestazione += " " + std::to_string(i == 9 ? colonne : 0) + " ";
    return intestazione + "\r\n 1  1 \r\n 0 \r\n" + tipo + "\r\n 0 \r\n";
}
