/*
 * Decides which typed characters a file name may hold, lower-cases them and trims the finished
 * name. CarattereNomeFile accepts a character exactly when MotivoCarattereRifiutato has no reason
 * against it, so box and message cannot disagree.
 */
#include "core/system/NomeFile.h"

#include "core/app/TestoFile.h"

namespace {

// Splits the code point into six-bit groups behind a length marker: 0xE8 becomes the bytes C3 A8.
std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

bool VietatoNeiNomi(char32_t c) {
    // The literal ends with a zero that the loop also visits; the `v &&` test keeps it from
    // counting as a forbidden character.
    for (char32_t v : U"\\/:*?\"<>|")
        if (v && c == v) return true;
    return false;
}

// Windows-1252 holds it: the converter gives '?' for what it cannot hold.
bool InWindows1252(char32_t c) { return c == U'?' || Utf8ACp1252(Utf8(c)) != "?"; }

// 0xD7 is the multiplication sign, which has no lower case. The four characters in the switch do
// not follow the 0x20 offset.
char32_t Minuscolo(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    switch (c) {
    case 0x160: return 0x161;  // Š
    case 0x152: return 0x153;  // Œ
    case 0x17D: return 0x17E;  // Ž
    case 0x178: return 0xFF;   // Ÿ
    default: return c;
    }
}

}  // namespace

std::string MotivoCarattereRifiutato(char32_t c) {
    // Tested first, so that control characters get their own message instead of being printed
    // inside one of the others.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0 && !InWindows1252(c)))
        return "Il nome non può contenere caratteri di controllo.";
    if (VietatoNeiNomi(c)) return "Il carattere  " + Utf8(c) + "  non è ammesso nel nome di un file.";
    if (!InWindows1252(c)) return "Il carattere  " + Utf8(c) + "  non si può scrivere nei file del programma.";
    return {};
}

std::string MotivoNomeTroppoLungo() {
    return "Il nome può avere al più " + std::to_string(LunghezzaMaxNomeFile) + " caratteri.";
}

char32_t CarattereNomeFile(char32_t c) { return MotivoCarattereRifiutato(c).empty() ? Minuscolo(c) : 0; }

std::string NomeFileDigitato(std::string_view testo) {
    const size_t inizio = testo.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return {};
    const size_t fine = testo.find_last_not_of(' ');
    return std::string(testo.substr(inizio, fine - inizio + 1));
}
