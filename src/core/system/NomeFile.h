// The rules of a file name typed in the name entry: lower-case letters a..z,
// digits and blanks, at most 70 characters, blanks at both ends dropped.
#pragma once

#include <string>
#include <string_view>

constexpr int LunghezzaMaxNomeFile = 70;

// A typed character as the name box keeps it: lower-cased, and kept only when
// it is a digit, a letter a..z or a blank; 0 when it is swallowed.
char CarattereNomeFile(char32_t carattere);
// The typed name as the dialog hands it back: blanks at both ends removed.
std::string NomeFileDigitato(std::string_view testo);
