// Every text the program shows carries its accents ("è stato", "già", "può",
// "più"...).  The test reads the string literals of the program's sources (core
// and windows), joins the pieces the compiler joins, and looks for the Italian
// words written without their accent.  Texts that are file content keep their
// bytes: they are the few exceptions listed below, each with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/CartellaProva.h"

namespace fs = std::filesystem;

namespace {

struct Letterale {
    int Riga;           // line of the first piece
    std::string Testo;  // the pieces joined, escapes decoded (UTF-8 bytes)
};

bool Identificatore(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The body of an ordinary literal from just after its opening quote; `i`
// ends after the closing quote.
std::string Corpo(const std::string& t, size_t& i, int& riga) {
    std::string s;
    while (i < t.size() && t[i] != '"') {
        if (t[i] == '\n') ++riga;  // an unterminated literal: the compiler would refuse it
        if (t[i] != '\\' || i + 1 >= t.size()) {
            s += t[i++];
            continue;
        }
        const char e = t[i + 1];
        i += 2;
        if (e == 'n') s += '\n';
        else if (e == 't') s += '\t';
        else if (e == 'x') {
            int v = 0;
            while (i < t.size() && std::isxdigit(static_cast<unsigned char>(t[i])))
                v = v * 16 + std::stoi(std::string(1, t[i++]), nullptr, 16);
            s += static_cast<char>(v);
        } else if (e >= '0' && e <= '7') {
            int v = e - '0';
            for (int k = 0; k < 2 && i < t.size() && t[i] >= '0' && t[i] <= '7'; ++k) v = v * 8 + (t[i++] - '0');
            s += static_cast<char>(v);
        } else if (e == '\n') {
            ++riga;  // a line continued
        } else {
            s += e;  // \" \\ \' and the rest stand for themselves here
        }
    }
    ++i;
    return s;
}

// The string literals of a C++ source, comments and character literals
// skipped, adjacent literals joined as the compiler joins them.
std::vector<Letterale> Letterali(const std::string& t) {
    std::vector<Letterale> out;
    bool unisci = false;  // only blanks and comments since the last literal
    int riga = 1;
    for (size_t i = 0; i < t.size();) {
        const char c = t[i];
        if (c == '\n') {
            ++riga;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (t.compare(i, 2, "//") == 0) {
            i = std::min(t.find('\n', i), t.size());
        } else if (t.compare(i, 2, "/*") == 0) {
            const size_t fine = std::min(t.find("*/", i + 2), t.size() - 2) + 2;
            riga += static_cast<int>(std::count(t.begin() + static_cast<long>(i), t.begin() + static_cast<long>(fine), '\n'));
            i = fine;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            // A number, with its digit separators (1'000) and suffixes.
            while (i < t.size() && (Identificatore(t[i]) || t[i] == '.' || t[i] == '\'')) ++i;
            unisci = false;
        } else if (Identificatore(c) || c == '"') {
            size_t j = i;
            while (j < t.size() && Identificatore(t[j])) ++j;
            const std::string prefisso = t.substr(i, j - i);
            if (j >= t.size() || t[j] != '"' ||
                !(prefisso.empty() || prefisso == "u8" || prefisso == "u" || prefisso == "U" || prefisso == "L" ||
                  (!prefisso.empty() && prefisso.back() == 'R'))) {
                i = j;
                unisci = false;
                continue;
            }
            const int inizio = riga;
            std::string s;
            if (!prefisso.empty() && prefisso.back() == 'R') {
                const size_t aperta = t.find('(', j);
                const std::string chiusura = ")" + t.substr(j + 1, aperta - j - 1) + "\"";
                const size_t fine = t.find(chiusura, aperta);
                s = t.substr(aperta + 1, fine - aperta - 1);
                riga += static_cast<int>(std::count(s.begin(), s.end(), '\n'));
                i = fine + chiusura.size();
            } else {
                i = j + 1;
                s = Corpo(t, i, riga);
            }
            if (unisci) out.back().Testo += s;
            else out.push_back({inizio, s});
            unisci = true;
        } else if (c == '\'') {
            for (++i; i < t.size() && t[i] != '\''; ++i)
                if (t[i] == '\\') ++i;
            ++i;
            unisci = false;
        } else {
            ++i;
            unisci = false;
        }
    }
    return out;
}

// The Italian words that need an accent, written without it.  Only forms that
// cannot be read otherwise: "e" alone is "and", so "e" is looked at only where
// a verb must follow it.
const std::regex& FormeSenzaAccento() {
    static const std::regex r(
        "\\b(non|si|cio) e\\b"
        "|\\be (stat[oa]|gia|possibile|impossibile|disponibile|presente|necessari[oa]|valid[oa]|troppo|fuori|"
        "superiore|inferiore|minore|maggiore|uguale|quello|danneggiat|guast|protett|riservat|cambiat|rimast|"
        "incomplet|esaurit|inserit|sviluppat|uscit|un sistema|il sistema|in linea|in corso)"
        "|\\b(gia|puo|piu|perche|poiche|finche|affinche|benche|nonche|sicche|cioe|pero|percio|cosi|"
        "sara|potra|verra|dovra|avra|fara|andra|usera|ridurra)\\b"
        "|\\b(e|gia|puo|piu|perche|cosi|pero|cio)'",
        std::regex::icase | std::regex::ECMAScript);
    return r;
}

struct Trovato {
    std::string File;
    int Riga;
    std::string Testo;
};

std::vector<Trovato> CercaInTesto(const std::string& file, const std::string& sorgente) {
    std::vector<Trovato> out;
    for (const Letterale& l : Letterali(sorgente))
        if (std::regex_search(l.Testo, FormeSenzaAccento())) out.push_back({file, l.Riga, l.Testo});
    return out;
}

// Literals that are file content (a format's words, a text compared with what a
// file holds) keep their bytes even where the test takes them for a message:
// each with its file, a piece of it and why.  None has such a form today.
struct Eccezione {
    std::string File;  // relative to src/
    std::string Pezzo;
    std::string Perche;
};
const std::vector<Eccezione> Eccezioni = {};

}  // namespace

TEST(TestiAccentati, IlControlloTrovaOgniFormaSenzaAccentoENonLaCongiunzione) {
    struct Caso {
        const char* Sorgente;
        bool Trovato;
    };
    const Caso casi[] = {
        {R"(m.Righe[0] = "Il sistema non e stato salvato:";)", true},
        {R"(Avviso("La scheda " + nome + " e stata letta");)", true},
        {R"(x = "File gia esistente  = " + nome;)", true},
        {R"(x = "Il file non si puo leggere.";)", true},
        {R"(x = "il file non esiste piu";)", true},
        {R"(x = "ha piu' di tre caselle";)", true},
        {R"(x = "E' stato superato";)", true},
        {R"(x = "il controllo si potra fare " "quando sara impostato";)", true},
        // The pieces the compiler joins are one text, comments between them too.
        {"x = \"Il valore Min. e\" /* a capo */\n      \" superiore a quello Max.\";", true},
        {R"(x = "riga 1\nnon e una colonna";)", true},
        {R"x(x = R"(Perche no)";)x", true},
        // Accents, the conjunction, comments and names are not faults.
        {R"(x = "Il sistema non è stato salvato: già, può, più, perché";)", false},
        {R"(x = "Unit\xc3\xa0 e Decine, Pari e dispari, Nome e Cognome";)", false},
        {"// il file non e stato salvato\nx = 1'000; /* non e */ y = 'e';", false},
        {R"(setObjectName("LabPiu"); z = "PaginaPiu";)", false},
    };
    for (const Caso& c : casi) EXPECT_EQ(!CercaInTesto("prova.cpp", c.Sorgente).empty(), c.Trovato) << c.Sorgente;
    const auto righe = CercaInTesto("prova.cpp", "a = 1;\n\nb = \"riga \"\n    \"non e\";");
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0].Riga, 3);
    EXPECT_EQ(righe[0].Testo, "riga non e");
}

TEST(TestiAccentati, OgniTestoDelProgrammaHaISuoiAccenti) {
    const fs::path radice = QS_SORGENTE_PROGRAMMA;
    std::vector<Trovato> trovati;
    int file = 0;
    for (const char* parte : {"core", "gui"})
        for (const auto& voce : fs::recursive_directory_iterator(radice / parte)) {
            const std::string est = voce.path().extension().string();
            if (est != ".cpp" && est != ".h") continue;
            ++file;
            for (Trovato& t :
                 CercaInTesto(voce.path().lexically_relative(radice).generic_string(), LeggiByte(voce.path())))
                trovati.push_back(std::move(t));
        }
    ASSERT_GT(file, 100) << radice;

    std::vector<bool> usata(Eccezioni.size(), false);
    std::string errori;
    for (const Trovato& t : trovati) {
        bool eccezione = false;
        for (size_t k = 0; k < Eccezioni.size(); ++k)
            if (t.File == Eccezioni[k].File && t.Testo.find(Eccezioni[k].Pezzo) != std::string::npos)
                eccezione = usata[k] = true;
        if (!eccezione) errori += t.File + ":" + std::to_string(t.Riga) + ": \"" + t.Testo + "\"\n";
    }
    EXPECT_TRUE(errori.empty()) << "Texts without their accents:\n" << errori;
    for (size_t k = 0; k < Eccezioni.size(); ++k)
        EXPECT_TRUE(usata[k]) << "exception no longer needed: " << Eccezioni[k].File << " \"" << Eccezioni[k].Pezzo << "\"";
}
