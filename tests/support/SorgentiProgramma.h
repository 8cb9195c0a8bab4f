// The program's sources as the checks that read them see them: comments and
// the bodies of literals blanked, every character and line where it was.
#pragma once

#include <cctype>
#include <map>
#include <string>

inline bool CarattereDiNome(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A quote inside a number (15'000) separates its digits.
inline bool SeparatoreCifre(const std::string& s, size_t i) {
    size_t inizio = i;
    while (inizio > 0 && (CarattereDiNome(s[inizio - 1]) || s[inizio - 1] == '\'')) --inizio;
    return inizio < i && std::isdigit(static_cast<unsigned char>(s[inizio]));
}

// The source with its comments and the bodies of its string and character
// literals (raw ones too) blanked; a digit separator (15'000) is no literal.
// When `letterali` is given, it receives each string literal's body by the
// place of its opening quote.
inline std::string SenzaCommenti(const std::string& t, std::map<size_t, std::string>* letterali = nullptr) {
    std::string s = t;
    auto sbianca = [&s](size_t da, size_t a) {
        for (size_t k = da; k < a && k < s.size(); ++k)
            if (s[k] != '\n') s[k] = ' ';
    };
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            const size_t fine = s.find('\n', i);
            sbianca(i, fine == std::string::npos ? s.size() : fine);
            i = fine == std::string::npos ? s.size() : fine;
        } else if (s[i] == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            const size_t fine = s.find("*/", i + 2);
            const size_t dopo = fine == std::string::npos ? s.size() : fine + 2;
            sbianca(i, dopo);
            i = dopo - 1;
        } else if (s[i] == '"' && i > 0 && s[i - 1] == 'R' &&
                   (i < 2 || !CarattereDiNome(s[i - 2]) || s[i - 2] == '8' || s[i - 2] == 'u' || s[i - 2] == 'U' ||
                    s[i - 2] == 'L')) {
            // R"delimiter( ... )delimiter"
            const size_t aperta = s.find('(', i);
            if (aperta == std::string::npos) break;
            const std::string chiusura = ")" + s.substr(i + 1, aperta - i - 1) + "\"";
            const size_t fine = s.find(chiusura, aperta);
            const size_t corpoFine = fine == std::string::npos ? s.size() : fine;
            if (letterali) (*letterali)[i] = t.substr(aperta + 1, corpoFine - aperta - 1);
            sbianca(i + 1, corpoFine + chiusura.size() - 1);
            i = corpoFine + chiusura.size() - 1;
        } else if (s[i] == '"' || (s[i] == '\'' && !SeparatoreCifre(s, i))) {
            const char fine = s[i];
            const size_t apertura = i++;
            std::string corpo;
            while (i < s.size() && s[i] != fine && s[i] != '\n') {
                if (s[i] == '\\' && i + 1 < s.size()) {
                    corpo += s[i];
                    s[i++] = ' ';
                }
                corpo += s[i];
                if (s[i] != '\n') s[i] = ' ';
                ++i;
            }
            if (letterali && fine == '"') (*letterali)[apertura] = corpo;
        }
    }
    return s;
}
