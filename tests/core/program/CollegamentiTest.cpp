// Every file the program writes in its folder, work files and files written
// aside among them, is made anew at its name: a link planted there (to a
// file outside the folder, or dangling) is never written through, and the
// start never takes a link for a file of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/app/Impostazioni.h"
#include "core/app/TestoFile.h"
#include "core/development/FileLavoro.h"
#include "core/development/RiduzioneCopertura.h"
#include "core/program/AvvioUscita.h"
#include "core/program/ProcedureFileSistema.h"
#include "core/program/Programma.h"
#include "core/system/FileColonne.h"
#include "support/CartellaProva.h"
#include "support/SorgentiProgramma.h"

namespace fs = std::filesystem;

namespace {

bool FileVero(const fs::path& f) { return fs::is_regular_file(fs::symlink_status(f)); }

// ---- The source check: every opening of a file for writing, by function ----

// A stretch of a source that belongs to one function: its head (the
// signature, a constructor's initialisers) and its body.
struct Funzione {
    size_t Inizio, Fine;
    std::string Nome;  // qualified by the classes it is defined in: "FilePdf::Apri"
};

// A source as the check reads it: comments, literals and the preprocessor's
// includes and conditions blanked, one stream whose places keep their lines.
struct Sorgente {
    std::string Testo;
    std::map<size_t, std::string> Letterali;  // a string literal's body by its opening quote
    std::vector<Funzione> Funzioni;
    std::vector<size_t> InizioRiga;
    bool Bilanciato = true;

    int Riga(size_t p) const {
        return static_cast<int>(std::upper_bound(InizioRiga.begin(), InizioRiga.end(), p) - InizioRiga.begin());
    }
    // The function a place belongs to, "" outside every function.
    std::string FunzioneDi(size_t p) const {
        for (const Funzione& f : Funzioni)
            if (p >= f.Inizio && p <= f.Fine) return f.Nome;
        return "";
    }
};

std::string Rifilato(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

// A declaration's head without what only precedes it: a template's
// parameters, attributes, access labels and Qt's class macros.
std::string SenzaPremesse(std::string h) {
    static const std::regex etichetta(
        R"(^(?:public|private|protected|signals|Q_SIGNALS|Q_SLOTS|(?:public|private|protected)\s+(?:slots|Q_SLOTS))\s*:(?!:))");
    static const std::regex macro(R"(^Q_[A-Z_]+\b)");
    for (bool tolto = true; tolto;) {
        tolto = false;
        h = Rifilato(h);
        std::smatch m;
        if (h.rfind("template", 0) == 0 && h.size() > 8 && !CarattereDiNome(h[8])) {
            int angoli = 0;
            size_t i = h.find('<');
            for (; i != std::string::npos && i < h.size(); ++i) {
                if (h[i] == '<') ++angoli;
                if (h[i] == '>' && --angoli == 0) break;
            }
            if (i == std::string::npos || i >= h.size()) return h;
            h.erase(0, i + 1);
            tolto = true;
        } else if (h.rfind("[[", 0) == 0 && h.find("]]") != std::string::npos) {
            h.erase(0, h.find("]]") + 2);
            tolto = true;
        } else if (std::regex_search(h, m, etichetta) || std::regex_search(h, m, macro)) {
            size_t fine = static_cast<size_t>(m.length(0));
            const size_t dopo = h.find_first_not_of(" \t\r\n", fine);
            if (h[0] == 'Q' && dopo != std::string::npos && h[dopo] == '(')
                fine = std::min(h.size(), h.find(')', dopo) + 1);
            h.erase(0, fine);
            tolto = true;
        }
    }
    return h;
}

enum class Ambito { File, Spazio, Classe, Funzione, Blocco };

// What a "{" at a declaration's level opens, given the head before it; the
// name of a class or of a function.
std::pair<Ambito, std::string> CheApre(const std::string& testa) {
    const std::string h = SenzaPremesse(testa);
    std::smatch m;
    static const std::regex classe(R"(^(?:struct|class|union)\s+(?:alignas\s*\([^)]*\)\s*)?(\w+))");
    static const std::regex spazio(R"(^(?:inline\s+)?namespace\b|^extern\s*")");
    if (std::regex_search(h, m, classe)) return {Ambito::Classe, m[1]};
    if (std::regex_search(h, spazio)) return {Ambito::Spazio, ""};
    if (h.rfind("enum", 0) == 0 || h.rfind("struct", 0) == 0 || h.rfind("class", 0) == 0 || h.rfind("union", 0) == 0)
        return {Ambito::Blocco, ""};
    // A variable's initialiser, or a lambda kept in a variable.
    int tonde = 0;
    for (size_t i = 0; i < h.size() && h.find("operator") == std::string::npos; ++i) {
        if (h[i] == '(') ++tonde;
        if (h[i] == ')') --tonde;
        const bool uguale = h[i] == '=' && tonde == 0 && (i + 1 >= h.size() || h[i + 1] != '=') &&
                            (i == 0 || std::string("=!<>+-*/%&|^").find(h[i - 1]) == std::string::npos);
        if (!uguale) continue;
        std::smatch v;
        const std::string prima = h.substr(0, i);
        static const std::regex nome(R"((\w+)\s*(?:\[[^\]]*\]\s*)?$)");
        const std::string chi = std::regex_search(prima, v, nome) ? v[1].str() : "";
        return {h.find('[', i) != std::string::npos ? Ambito::Funzione : Ambito::Blocco, chi};
    }
    // The name stands before the parameters' "(", the first outside a
    // template's arguments (a return type std::function<bool(int)>).
    static const std::regex operatore(R"(\b((?:\w+\s*::\s*)*operator\s*(?:\(\s*\)|[^\s\w(]+|\w[\w\s:*&<>]*?))\s*\()");
    static const std::regex ultimoNome(R"(((?:\w+\s*::\s*)*(?:~\s*)?\w+)\s*$)");
    std::string n;
    if (std::regex_search(h, m, operatore)) {
        n = m[1];
    } else {
        int angoli = 0;
        size_t aperta = 0;
        while (aperta < h.size() && (h[aperta] != '(' || angoli > 0)) {
            if (h[aperta] == '<') ++angoli;
            if (h[aperta] == '>' && angoli > 0) --angoli;
            ++aperta;
        }
        const std::string prima = h.substr(0, aperta);
        if (aperta == h.size() || !std::regex_search(prima, m, ultimoNome)) return {Ambito::Blocco, ""};
        n = m[1];
    }
    n.erase(std::remove_if(n.begin(), n.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
            n.end());
    return {Ambito::Funzione, n};
}

Sorgente LeggiSorgente(const std::string& byte) {
    Sorgente s;
    s.Testo = SenzaCommenti(byte, &s.Letterali);
    std::string& t = s.Testo;
    // The preprocessor's lines but a macro's definition hold no code.
    static const std::regex direttiva(
        R"(^[ \t]*#[ \t]*(include|pragma|if|ifdef|ifndef|elif|else|endif|undef|error|warning|line)\b.*)");
    s.InizioRiga.push_back(0);
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == '\n') s.InizioRiga.push_back(i + 1);
    for (size_t r = 0; r < s.InizioRiga.size(); ++r) {
        const size_t a = s.InizioRiga[r];
        const size_t b = r + 1 < s.InizioRiga.size() ? s.InizioRiga[r + 1] - 1 : t.size();
        const size_t primo = t.find_first_not_of(" \t", a);
        if (primo < b && t[primo] == '#' && std::regex_match(t.substr(a, b - a), direttiva))
            std::fill(t.begin() + a, t.begin() + b, ' ');
    }

    struct Aperto {
        Ambito Tipo;
        std::string Nome;
        size_t Inizio;
        bool Segmento;  // closing it ends a declaration
    };
    std::vector<Aperto> pila{{Ambito::File, "", 0, false}};
    size_t segmento = 0;
    int tonde = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        const Ambito cima = pila.back().Tipo;
        const bool dichiarazioni = cima == Ambito::File || cima == Ambito::Spazio || cima == Ambito::Classe;
        if (c == '{') {
            if (!dichiarazioni || tonde > 0) {
                pila.push_back({Ambito::Blocco, "", i, false});
                continue;
            }
            auto [tipo, nome] = CheApre(t.substr(segmento, i - segmento));
            if (tipo == Ambito::Funzione && nome.find("::") == std::string::npos) {
                std::string classi;
                for (const Aperto& a : pila)
                    if (a.Tipo == Ambito::Classe) classi += a.Nome + "::";
                nome = classi + nome;
            }
            pila.push_back({tipo, nome, segmento, true});
            segmento = i + 1;
        } else if (c == '}') {
            if (pila.size() == 1) {
                s.Bilanciato = false;
                continue;
            }
            const Aperto chiuso = pila.back();
            pila.pop_back();
            if (chiuso.Tipo == Ambito::Funzione) s.Funzioni.push_back({chiuso.Inizio, i, chiuso.Nome});
            if (chiuso.Segmento) segmento = i + 1;
        } else if (dichiarazioni) {
            if (c == '(') ++tonde;
            if (c == ')' && tonde > 0) --tonde;
            if (c == ';' && tonde == 0) segmento = i + 1;
        }
    }
    if (pila.size() != 1 || tonde != 0) s.Bilanciato = false;
    return s;
}

// The arguments of the call whose "(" stands at `aperta`, each trimmed, and
// where each begins.
std::vector<std::string> Argomenti(const std::string& t, size_t aperta, std::vector<size_t>* inizi = nullptr) {
    std::vector<std::string> arg;
    int livello = 0;
    size_t da = aperta + 1;
    for (size_t i = aperta; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '(' || c == '[' || c == '{') {
            ++livello;
            continue;
        }
        const bool chiude = c == ')' || c == ']' || c == '}';
        if (chiude) --livello;
        if ((c == ',' && livello == 1) || (chiude && livello == 0)) {
            const size_t primo = t.find_first_not_of(" \t\r\n", da);
            arg.push_back(Rifilato(t.substr(da, i - da)));
            if (inizi) inizi->push_back(std::min(primo, i));
            da = i + 1;
        }
        if (livello == 0) break;
    }
    if (arg.size() == 1 && arg[0].empty()) arg.clear();
    return arg;
}

// True when a flags or mode argument is made only of the given constants
// (joined by "|", a choice between them too), `necessaria` among them.
bool SoloCostanti(const std::string& arg, const std::regex& costante, const char* necessaria) {
    static const std::regex qualifica(R"(\b\w+\s*::\s*)");
    static const std::regex separatore(R"([\s|?:()]+)");
    // A choice's condition is no flag: "segui ? 0 : O_NOFOLLOW".
    static const std::regex condizione(R"((?:!\s*)?[\w.]+(?:\(\s*\))?\s*\?)");
    const std::string nudo = std::regex_replace(std::regex_replace(arg, qualifica, ""), condizione, "?");
    bool vista = false;
    for (auto it = std::sregex_token_iterator(nudo.begin(), nudo.end(), separatore, -1);
         it != std::sregex_token_iterator(); ++it) {
        const std::string c = *it;
        if (c.empty() || c == "0") continue;
        if (!std::regex_match(c, costante)) return false;
        if (c.find(necessaria) != std::string::npos) vista = true;
    }
    return vista;
}

struct Scrittura {
    std::string File;
    int Riga;
    std::string Funzione;
    std::string Forma;
};

// The openings for writing a source makes, and the ways of writing a file by
// name that no opener of the program's can stand between.
std::vector<Scrittura> ScrittureDi(const std::string& nome, const std::string& byte) {
    const Sorgente s = LeggiSorgente(byte);
    const std::string& t = s.Testo;
    std::vector<std::pair<size_t, std::string>> trovate;
    if (!s.Bilanciato) trovate.push_back({0, "braces that do not balance: writers cannot be told apart"});

    std::set<std::string> nomiFs;  // the names std::filesystem goes by here
    bool copiaNuda = false;
    {
        static const std::regex alias(R"(\bnamespace\s+(\w+)\s*=\s*(?:::)?\s*std\s*::\s*filesystem\s*;)");
        static const std::regex usa(
            R"(\busing\s+(?:namespace\s+(?:::)?\s*std\s*::\s*filesystem|(?:::)?\s*std\s*::\s*filesystem\s*::\s*copy)\s*;)");
        for (auto it = std::sregex_iterator(t.begin(), t.end(), alias); it != std::sregex_iterator(); ++it)
            nomiFs.insert((*it)[1]);
        nomiFs.insert("filesystem");
        copiaNuda = std::regex_search(t, usa);
    }
    // The names that always write: by themselves or given a file's name.
    static const std::set<std::string> sempre = {
        // the system's
        "freopen", "resize_file", "copy_file", "copy_symlink", "mkstemp", "mkostemp", "mkstemps", "mkostemps",
        // flags of an open for writing, wherever they are kept
        "O_WRONLY", "O_RDWR", "O_CREAT", "O_APPEND", "O_TRUNC", "O_TMPFILE",
        // the library's streams for writing
        "ofstream", "wofstream", "basic_ofstream", "fstream", "wfstream", "basic_fstream", "filebuf", "wfilebuf",
        "basic_filebuf",
        // Qt's writers by name
        "QSaveFile", "QSettings", "QTemporaryFile", "QLockFile", "QImageWriter", "QTextDocumentWriter", "QSvgGenerator",
        "setOutputFileName", "setStandardOutputFile", "setStandardErrorFile",
        // the workbook library
        "workbook_new", "workbook_new_opt"};
    static const std::set<std::string> modiQt = {"WriteOnly", "ReadWrite", "Append", "Truncate", "NewOnly"};
    static const std::set<std::string> chiamateC = {"open", "open64", "openat", "creat", "truncate"};
    static const std::set<std::string> dichiarano = {"return", "else", "throw", "co_return", "co_yield", "case"};
    static const std::regex soloLetturaC(
        R"(O_(RDONLY|NOFOLLOW|NONBLOCK|CLOEXEC|DIRECTORY|NOCTTY|NOATIME|PATH|LARGEFILE|SYNC|DSYNC|RSYNC|DIRECT))");
    static const std::regex soloLetturaQt(R"(ReadOnly|Text|Unbuffered|ExistingOnly)");

    auto dopo = [&t](size_t p) {
        const size_t q = t.find_first_not_of(" \t\r\n", p);
        return q == std::string::npos ? t.size() : q;
    };
    auto prima = [&t](size_t p) -> size_t {  // the last non-blank before p, or npos
        while (p > 0) {
            --p;
            if (!std::isspace(static_cast<unsigned char>(t[p]))) return p;
        }
        return std::string::npos;
    };
    auto parolaPrima = [&t, &prima](size_t p) {  // the word ending at the last non-blank before p
        const size_t q = prima(p);
        if (q == std::string::npos || !CarattereDiNome(t[q])) return std::string();
        size_t a = q;
        while (a > 0 && CarattereDiNome(t[a - 1])) --a;
        return t.substr(a, q - a + 1);
    };
    auto qualificatore = [&](size_t p) -> std::string {  // "X" of "X::name", "::" alone, "" unqualified
        const size_t q = prima(p);
        if (q == std::string::npos || q < 1 || t[q] != ':' || t[q - 1] != ':') return "";
        if (q < 2 || !CarattereDiNome(t[q - 2])) return "::";
        return parolaPrima(q - 1);
    };
    auto membro = [&](size_t p) {
        const size_t q = prima(p);
        return q != std::string::npos && (t[q] == '.' || (t[q] == '>' && q > 0 && t[q - 1] == '-'));
    };
    auto letturaC = [&](const std::string& modo, size_t inizio) {
        const auto l = s.Letterali.find(inizio);
        if (modo.size() < 2 || modo.front() != '"' || modo.back() != '"' || l == s.Letterali.end()) return false;
        return l->second.find('r') != std::string::npos && l->second.find_first_of("wa+") == std::string::npos;
    };

    for (size_t i = 0; i < t.size();) {
        if (!CarattereDiNome(t[i]) || (i > 0 && CarattereDiNome(t[i - 1]))) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < t.size() && CarattereDiNome(t[j])) ++j;
        const std::string w = t.substr(i, j - i);
        const size_t n = dopo(j);
        const bool chiamata = n < t.size() && t[n] == '(';
        std::string forma;
        if (std::isdigit(static_cast<unsigned char>(w[0]))) {
        } else if (sempre.count(w)) {
            forma = w;
        } else if (modiQt.count(w) && !chiamata && !membro(i)) {
            forma = "opened for " + w;
        } else if ((w == "out" || w == "app" || w == "trunc") &&
                   (qualificatore(i) == "ios" || qualificatore(i) == "ios_base")) {
            forma = "ios::" + w;
        } else if (w == "QPdfWriter") {
            // Made, not only named as a base or a pointer's type.
            const bool fatto =
                chiamata || (n < t.size() && t[n] == '>') || (n < t.size() && CarattereDiNome(t[n]) && [&] {
                    size_t k = n;
                    while (k < t.size() && CarattereDiNome(t[k])) ++k;
                    const size_t d = dopo(k);
                    return d < t.size() && (t[d] == '(' || t[d] == '{');
                }());
            if (fatto) forma = "QPdfWriter";
        } else if (w == "copy" && chiamata) {
            const std::string q = qualificatore(i);
            if (q == "QFile" || nomiFs.count(q) || (copiaNuda && q.empty() && !membro(i))) forma = "copy";
        } else if (w == "resize" && qualificatore(i) == "QFile") {
            forma = "QFile::resize";
        } else if (w == "save" && chiamata && membro(i) && t[dopo(n + 1)] != ')') {
            forma = "save to a file";
        } else if ((w == "fopen" || w == "fopen64" || w == "fdopen") && chiamata) {
            std::vector<size_t> inizi;
            const auto arg = Argomenti(t, n, &inizi);
            if (arg.size() < 2 || !letturaC(arg[1], inizi[1])) forma = w;
        } else if (chiamateC.count(w) && chiamata && !membro(i)) {
            const std::string q = qualificatore(i);
            const std::string p = parolaPrima(i);
            const size_t c = prima(i);
            const bool dichiarazione =
                q.empty() && ((!p.empty() && !dichiarano.count(p)) ||
                              (c != std::string::npos && (t[c] == '*' || t[c] == '&') && (c == 0 || t[c - 1] != '&')));
            if ((q.empty() || q == "::") && !dichiarazione) {
                const auto arg = Argomenti(t, n);
                const size_t bandiere = w == "openat" ? 2 : 1;
                if (w == "creat" || w == "truncate")
                    forma = w;
                else if (arg.size() == 1)
                    forma = SoloCostanti(arg[0], soloLetturaQt, "ReadOnly") ? "" : "open with a mode not read-only";
                else
                    forma = arg.size() > bandiere && SoloCostanti(arg[bandiere], soloLetturaC, "O_RDONLY")
                                ? ""
                                : "open with flags not read-only";
            }
        }
        if (!forma.empty()) trovate.push_back({i, forma});
        i = j;
    }

    std::vector<Scrittura> scritture;
    for (const auto& [p, forma] : trovate) {
        const int riga = s.Riga(p);
        if (!scritture.empty() && scritture.back().Riga == riga) {
            scritture.back().Forma += ", " + forma;
            continue;
        }
        scritture.push_back({nome, riga, s.FunzioneDi(p), forma});
    }
    return scritture;
}

// A function allowed to open files some other way, with its reason.
struct Ammesso {
    const char* File;
    const char* Funzione;
    const char* Motivo;
};

struct Verifica {
    std::vector<Scrittura> NonAmmesse;
    std::vector<std::string> AmmessiInutili;  // "file in function" of an allowance that allowed nothing
    size_t Letti = 0;
};

// The writings of the sources under `radice` that no allowance covers, and
// the allowances that covered none, so that the table stays true to the code.
Verifica VerificaScritture(const fs::path& radice, const std::vector<Ammesso>& ammessi) {
    Verifica v;
    std::set<std::pair<std::string, std::string>> usati;
    std::vector<fs::path> file;
    for (const auto& voce : fs::recursive_directory_iterator(radice)) {
        const std::string est = voce.path().extension().string();
        static const std::set<std::string> sorgenti = {".cpp", ".cxx", ".cc", ".c++", ".c",  ".h",
                                                       ".hpp", ".hxx", ".hh", ".inl", ".ipp"};
        if (sorgenti.count(est)) file.push_back(voce.path());
    }
    std::sort(file.begin(), file.end());
    v.Letti = file.size();
    for (const fs::path& f : file) {
        const std::string nome = f.lexically_relative(radice).generic_string();
        for (Scrittura& s : ScrittureDi(nome, LeggiByte(f))) {
            const auto a = std::find_if(ammessi.begin(), ammessi.end(),
                                        [&](const Ammesso& m) { return m.File == nome && m.Funzione == s.Funzione; });
            if (a == ammessi.end())
                v.NonAmmesse.push_back(std::move(s));
            else
                usati.insert({a->File, a->Funzione});
        }
    }
    for (const Ammesso& a : ammessi)
        if (!usati.count({a.File, a.Funzione})) v.AmmessiInutili.push_back(std::string(a.File) + " in " + a.Funzione);
    return v;
}

std::string Descrivi(const Verifica& v) {
    std::string d;
    for (const Scrittura& s : v.NonAmmesse)
        d += s.File + ":" + std::to_string(s.Riga) + " in " + (s.Funzione.empty() ? "(no function)" : s.Funzione) +
             ": " + s.Forma + "\n";
    for (const std::string& a : v.AmmessiInutili) d += a + ": allowed, but opens nothing for writing\n";
    return d;
}

void ScriviColonne(const fs::path& file) {
    UscitaEccedenza u;
    u.Apri(file);
    const uint8_t c[5] = {1, 2, 3, 4, 5};
    u.Scrivi(c);
    u.Chiudi();
}

}  // namespace

TEST(Collegamenti, NessunoScrittoreLiAttraversa) {
    struct Scrittore {
        const char* nome;
        std::vector<const char*> file;  // where the links are planted, the first the one written
        std::function<void(Programma&)> scrivi;
    };
    const Scrittore scrittori[] = {
        {"overflow file", {"quv/quv.quv"}, [](Programma& p) { ScriviColonne(p.Percorso(FileEccedenza)); }},
        {"reduction's work file", {"quv/quv2.quv"}, [](Programma& p) { ScriviColonne(p.Percorso(FileRiduzione)); }},
        {"reduction's file aside",
         {"quv/~quv.quv.nuovo"},
         [](Programma& p) { ScriviColonne(PercorsoAccanto(p.Percorso(FileEccedenza))); }},
        {"emptied overflow file", {"quv/quv.quv"}, [](Programma& p) { SvuotaFileEccedenza(p.Cartella); }},
        {"settings file",
         {"nebu/varie.csv", "nebu/~varie.csv.nuovo"},
         [](Programma& p) { EXPECT_EQ(SalvaImpostazioniVarie(p.Cartella, p.Varie), ""); }},
        {"system and columns",
         {"quv/prova.sse", "quv/~prova.sse.nuovo", "quv/~prova.cna.nuovo", "quv/~~prova.cna.insieme.nuovo"},
         [](Programma& p) {
             p.Sistema.NomeSistema = "prova";
             p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = 1;
             const uint8_t c[5] = {1, 2, 3, 4, 5};
             std::copy_n(c, 5, p.Sistema.Colonne.Riga(1));
             p.Sistema.SistemaSviluppato = true;
             p.Varie.SalvaColonneConSistema = 1;
             EXPECT_TRUE(SalvaSistema(p).Riuscito);
         }},
    };
    for (const Scrittore& s : scrittori)
        for (const bool pendente : {false, true}) {
            CartellaProva c;
            CartellaProva fuori;
            fs::create_directories(c / "quv");
            fs::create_directories(c / "nebu");
            Programma p(c.Percorso(), 10);
            p.Sistema.Colonne.Alloca(10);
            for (size_t i = 0; i < s.file.size(); ++i) {
                const std::string bersaglio = "bersaglio" + std::to_string(i);
                if (!pendente) fuori.Scrivi(bersaglio, "suo");
                fs::create_symlink(fuori / bersaglio, c / s.file[i]);
            }
            s.scrivi(p);
            const std::string caso = std::string(s.nome) + (pendente ? ", dangling" : "");
            EXPECT_TRUE(FileVero(c / s.file[0])) << caso;
            for (size_t i = 0; i < s.file.size(); ++i) {
                const fs::path bersaglio = fuori / ("bersaglio" + std::to_string(i));
                if (pendente)
                    EXPECT_FALSE(fs::exists(fs::symlink_status(bersaglio))) << caso << " " << s.file[i];
                else
                    EXPECT_EQ(LeggiByte(bersaglio), "suo") << caso << " " << s.file[i];
            }
        }
}

// An old file aside that is a link is never put back over its destination,
// whether a journal names it or not, and a journal that is a link is named
// at start by its own name, not by where it points.
TEST(Collegamenti, LAvvioNonPrendeUnCollegamentoPerUnFileSuo) {
    CartellaProva fuori;
    fuori.Scrivi("vecchio.cna", "di fuori");
    // A journal whose new files are not whole: the old set is put back.
    const std::string giornale = "insieme 1\r\n1\r\nprova.cna\r\n~prova.cna.nuovo\r\n1 9 9\r\nfine\r\n";
    for (const bool conGiornale : {true, false}) {
        CartellaProva c;
        c.Scrivi("quv/prova.sse", "sistema");
        c.Scrivi("quv/prova.cna", "colonne vere");
        if (conGiornale) c.Scrivi("quv/~prova.cna.insieme", giornale);
        fs::create_symlink(fuori / "vecchio.cna", c / "quv/~prova.cna.vecchio");
        // Without a journal a missing file of the set would call its old one back.
        if (!conGiornale) fs::remove(c / "quv/prova.cna");
        Programma p(c.Percorso(), 100);
        ASSERT_TRUE(AvviaProgramma(p));
        if (conGiornale) {
            EXPECT_EQ(c.Leggi("quv/prova.cna"), "colonne vere");
        }
        EXPECT_TRUE(!fs::exists(fs::symlink_status(c / "quv/prova.cna")) || FileVero(c / "quv/prova.cna"))
            << conGiornale;
        EXPECT_EQ(LeggiByte(fuori / "vecchio.cna"), "di fuori");
        EXPECT_TRUE(p.FileNonLettiAllAvvio.empty()) << conGiornale;
        // Without a journal that still needs it, the link at a name of the
        // program's own is a leftover entry: it goes, what it points to stays.
        if (!conGiornale) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(c / "quv/~prova.cna.vecchio")));
        }
    }

    // A link planted at the reduction's file aside, dangling or not, is gone
    // after the start; its target, and a user's link at a "~" name of no file
    // of the program's, stay.
    for (const bool pendente : {false, true}) {
        CartellaProva c, altrove;
        if (!pendente) altrove.Scrivi("lettera.txt", "sua");
        fs::create_directories(c / "quv");
        fs::create_symlink(altrove / "lettera.txt", c / "quv/~quv.quv.nuovo");
        fs::create_symlink(altrove / "lettera.txt", c / "quv/~foto.jpg.nuovo");
        Programma p(c.Percorso(), 100);
        ASSERT_TRUE(AvviaProgramma(p));
        EXPECT_FALSE(fs::exists(fs::symlink_status(c / "quv/~quv.quv.nuovo"))) << pendente;
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(c / "quv/~foto.jpg.nuovo"))) << pendente;
        if (!pendente) {
            EXPECT_EQ(altrove.Leggi("lettera.txt"), "sua");
        }
    }

    CartellaProva c;
    fuori.Scrivi("giornale.txt", giornale);
    fs::create_directories(c / "quv");
    fs::create_symlink(fuori / "giornale.txt", c / "quv/~prova.cna.insieme");
    Programma p(c.Percorso(), 100);
    ASSERT_TRUE(AvviaProgramma(p));
    EXPECT_EQ(p.FileNonLettiAllAvvio, std::vector<std::string>{"quv/~prova.cna.insieme"});
    EXPECT_TRUE(fs::is_symlink(c / "quv/~prova.cna.insieme"));
    EXPECT_EQ(LeggiByte(fuori / "giornale.txt"), giornale);
}

namespace {

// The functions allowed to open a file for writing other than through
// ApriFileNuovo, each with its reason; a reader needs no allowance.
const std::vector<Ammesso> AmmessiNelProgramma = {
    {"core/app/TestoFile.cpp", "ApriFileNuovo", "the one opener for writing itself"},
    {"core/app/TestoFile.cpp", "Flusso", "makes the stream of a descriptor an opener opened, in the mode it asks"},
    {"core/program/BloccoCartella.cpp", "ApriFileBlocco", "the lock, opened without following a link, never written"},
    {"gui/printing/FilePdf.cpp", "FilePdf::Apri", "opens itself and the file that ApriFileNuovo made"},
    {"gui/printing/Stampanti.cpp", "PdfSuFile::PdfSuFile", "the PDF writer is given a FilePdf, never a name"},
    {"gui/statistics/FoglioXlsx.cpp", "ScriviFoglioXlsx", "the library writes in a temporary folder of this run's own"},
    {"gui/app/Aiuto.cpp", "FinestraAiuto::Prepara", "copies the help into a temporary folder of its own"},
    {"gui/program/Quintastella.cpp", "Quintastella::SalvaDisposizioneBarra",
     "the toolbar's layout goes to the user's settings store, outside the data folder"},
};

}  // namespace

// No source opens a file for writing but through ApriFileNuovo, save the few
// functions that cannot follow a link by their nature.
TEST(Collegamenti, SoloLAperturaComune) {
    const Verifica v = VerificaScritture(QS_SORGENTE_PROGRAMMA, AmmessiNelProgramma);
    ASSERT_GT(v.Letti, 200u) << QS_SORGENTE_PROGRAMMA;
    EXPECT_EQ(Descrivi(v), "") << "Files opened for writing without ApriFileNuovo:\n" << Descrivi(v);
}

// The check itself, on sources of its own: every way of writing a file by
// name is named by file and line (the lines marked "scrive" below), the
// readers are not, and an allowance covers its function only.
TEST(Collegamenti, LaVerificaNominaOgniScrittore) {
    const std::pair<const char*, const char*> sorgenti[] = {
        {"core/ModiQt.cpp",
         "#include <QFile>\n"
         "void A(QFile& f) { f.open(QIODeviceBase::WriteOnly); }  // scrive\n"
         "void B(QFile& f) { f.open(QIODevice::WriteOnly | QIODevice::Text); }  // scrive\n"
         "void C(QFile& f) { f.open(QIODevice::ReadWrite); }  // scrive\n"
         "void D(QFile& f) { f.open(QFile::Append); }  // scrive\n"
         "void E(QFile& f) { f.open(QIODevice::ReadOnly | QIODevice::Truncate); }  // scrive\n"
         "void F(QFile& f, int fd) { f.open(fd, QIODevice::ReadOnly | QIODevice::Text); }\n"},
        {"gui/Immagini.cpp",
         "void A(const QImage& i, const QString& p) { i.save(p); }  // scrive\n"
         "void B(const QPixmap& i, const QString& p) { i.save(p, \"PNG\"); }  // scrive\n"
         "void C(QPicture* i) { i->save(\n"  // scrive
         "    QStringLiteral(\"x.pic\")); }\n"
         "void D(QPainter& p) { p.save(); p.restore(); }\n"},
        {"core/Copie.cpp",
         "#include <filesystem>\n"
         "namespace fs = std::filesystem;\n"
         "void A(const fs::path& a, const fs::path& b) { fs::copy(a, b, fs::copy_options::overwrite_existing); }  // "
         "scrive\n"
         "void B(const fs::path& a, const fs::path& b) {\n"
         "    std::filesystem::copy_file(a, b, fs::copy_options::overwrite_existing);  // scrive\n"
         "}\n"
         "void C(const fs::path& a, const fs::path& c) { fs::copy_file(a, c / \"nebu\" / \"archivio.cna\"); }  // "
         "scrive\n"
         "void D(const QString& a, const QString& b) { QFile::copy(a, b); }  // scrive\n"
         "void E(const int* a, int* b) { std::copy(a, a + 3, b); }\n"},
        {"core/ModiInVariabili.cpp",
         "std::FILE* A(const char* p, const char* modo) { return std::fopen(p, modo); }  // scrive\n"
         "int B(const char* p, int bandiere) { return ::open(p, bandiere, 0644); }  // scrive\n"
         "int C(const char* p) {\n"
         "    const int bandiere = O_RDONLY | O_NOFOLLOW;\n"
         "    return ::open(p, bandiere);  // scrive\n"
         "}\n"},
        {"core/OpenSenzaQualifica.cpp",
         "int A(const char* p) { return open(p, O_WRONLY | O_CREAT, 0644); }  // scrive\n"
         "int B(const char* p, int f) { return open(p, f); }  // scrive\n"
         "int C(const char* p) { return open(p, O_RDONLY | O_CLOEXEC); }\n"},
        {"core/DueRighe.cpp",
         "std::FILE* A(const std::string& p) {\n"
         "    return std::fopen(  // scrive\n"
         "        p.c_str(),\n"
         "        \"w\");\n"
         "}\n"
         "int B(const char* p) {\n"
         "    return ::open(p,  // scrive\n"
         "                  O_RDONLY |\n"
         "                      O_TRUNC);  // scrive\n"
         "}\n"},
        {"gui/Pdf.cpp",
         "#include <QPdfWriter>\n"
         "void A(const QString& nome) { QPdfWriter pdf(nome); }  // scrive\n"
         "void B(const QString& nome) { auto pdf = std::make_unique<QPdfWriter>(nome); }  // scrive\n"
         "void C(const QString& nome) { delete new QPdfWriter(nome); }  // scrive\n"
         "void D(QPrinter& s, const QString& nome) { s.setOutputFileName(nome); }  // scrive\n"
         "void E(QPdfWriter& pdf) { pdf.newPage(); }\n"},
        {"core/Flussi.cpp",
         "#include <fstream>\n"
         "void A(const std::string& p) { std::basic_ofstream<char> o(p); }  // scrive\n"
         "void B(const std::string& p) { std::ofstream o(p); }  // scrive\n"
         "void C(const std::string& p) { std::fstream o(p); }  // scrive\n"
         "void D(const std::string& p) {\n"
         "    std::ifstream i;\n"
         "    i.open(p, std::ios::in | std::ios::out);  // scrive\n"
         "}\n"
         "void E(const std::string& p) { std::ifstream i(p, std::ios::binary); }\n"},
        {"core/Accorcia.cpp",
         "void A(const std::filesystem::path& p) { std::filesystem::resize_file(p, 0); }  // scrive\n"
         "void B(const char* p) { ::truncate(p, 0); }  // scrive\n"
         "void C(QString& s) { s.truncate(3); }\n"},
        {"core/Riapre.cpp", "void A(const char* p) { std::freopen(p, \"r\", stdout); }  // scrive\n"},
        {"core/AltraEstensione.cxx", "void A(const char* p) { std::fopen(p, \"w\"); }  // scrive\n"},
        // Readers, and writers that are only text.
        {"core/Lettori.cpp",
         "#include <fstream>\n"
         "// std::fopen(p, \"wb\") in a comment\n"
         "const char* Testo = \"std::ofstream o(p); fopen(p, \\\"w\\\")\";\n"
         "const char* Grezzo = R\"x(QIODevice::WriteOnly \" fopen(p, \"w\"))x\";\n"
         "const int Tanti = 15'000;\n"
         "std::FILE* A(const char* p) { return std::fopen(p, \"rb\"); }\n"
         "int B(const char* p) { return ::open(p, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC); }\n"
         "int D(const char* p, bool segui) { return ::open(p, O_RDONLY | O_CLOEXEC | (segui ? 0 : O_NOFOLLOW)); }\n"
         "bool C(QFile& f) { return f.open(QIODevice::ReadOnly | QIODevice::Text); }\n"
         "struct Dispositivo : QIODevice {\n"
         "    bool open(OpenMode modo) override;\n"
         "};\n"},
        // An allowed file: its allowed functions, one of them a class's, and
        // writers outside them.
        {"core/Apertura.cpp",
         "static std::FILE* Registro = std::fopen(\"registro.txt\", \"a\");  // scrive\n"
         "std::FILE* ApriFileNuovo(const char* p) {\n"
         "    const int d = ::open(p, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);\n"
         "    return ::fdopen(d, \"wb\");\n"
         "}\n"
         "void Annota(const char* p) {\n"
         "    std::fclose(std::fopen(p, \"a\"));  // scrive\n"
         "}\n"
         "class Disco : public QIODevice {\n"
         "public:\n"
         "    bool Apri() { return open(QIODevice::WriteOnly); }\n"
         "    bool Riapri() { return open(QIODevice::WriteOnly); }  // scrive\n"
         "};\n"},
    };
    CartellaProva c;
    std::set<std::string> attese;
    for (const auto& [nome, testo] : sorgenti) {
        c.Scrivi(nome, testo);
        std::istringstream righe(testo);
        std::string riga;
        for (int n = 1; std::getline(righe, riga); ++n)
            if (riga.find("// scrive") != std::string::npos) attese.insert(std::string(nome) + ":" + std::to_string(n));
    }
    // The split picture save is marked in this file, not in its own.
    attese.insert("gui/Immagini.cpp:3");
    const Verifica v = VerificaScritture(c.Percorso(), {{"core/Apertura.cpp", "ApriFileNuovo", "the opener"},
                                                        {"core/Apertura.cpp", "Disco::Apri", "its own device"},
                                                        {"core/Lettori.cpp", "A", "reads only"}});
    std::set<std::string> nominate;
    for (const Scrittura& s : v.NonAmmesse) nominate.insert(s.File + ":" + std::to_string(s.Riga));
    EXPECT_EQ(nominate, attese) << Descrivi(v);
    EXPECT_EQ(v.NonAmmesse.size(), attese.size()) << Descrivi(v);
    for (const Scrittura& s : v.NonAmmesse)
        if (s.File == "core/Apertura.cpp") {
            EXPECT_EQ(s.Funzione, s.Riga == 1 ? "" : s.Riga == 7 ? "Annota" : "Disco::Riapri") << s.Riga;
        }
    EXPECT_EQ(v.AmmessiInutili, std::vector<std::string>{"core/Lettori.cpp in A"});
}
