// The rules of a file name typed in the name entry: any character that the
// program's text files (Windows-1252) can hold and a file name may carry,
// lower-cased, at most 70 characters, blanks at both ends dropped.
#pragma once

#include <string>
#include <string_view>

constexpr int LunghezzaMaxNomeFile = 70;

// A typed character as the name box keeps it: lower-cased; 0 when refused.
char32_t CarattereNomeFile(char32_t carattere);
// Why the name box refuses a character, in Italian; empty when it keeps it.
std::string MotivoCarattereRifiutato(char32_t carattere);
// Why the name box takes no more characters: the name is at its longest.
std::string MotivoNomeTroppoLungo();
// The typed name as the dialog hands it back: blanks at both ends removed.
std::string NomeFileDigitato(std::string_view testo);
