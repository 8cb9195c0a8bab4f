#include "core/system/NomeFile.h"

char CarattereNomeFile(char32_t c) {
    if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
    if ((c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') || c == U' ') return static_cast<char>(c);
    return 0;
}

std::string NomeFileDigitato(std::string_view testo) {
    const size_t inizio = testo.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return {};
    const size_t fine = testo.find_last_not_of(' ');
    return std::string(testo.substr(inizio, fine - inizio + 1));
}
