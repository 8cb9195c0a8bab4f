// The windows change the program state only through core procedures: no
// source under src/gui assigns into a member of `Programma`, directly, through
// a reference to a member or by clearing or filling one.  The stop flags are
// the exception: a window raises them to stop a run and the run polls them.
// The test reads the windows' sources; the names that stand for the state are
// those a file declares as `Programma&` or `Programma*`, the windows' `Stato()`
// and the references such a file takes to a member.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/CartellaProva.h"
#include "support/SorgentiProgramma.h"

namespace fs = std::filesystem;

namespace {

struct Assegnazione {
    int Riga;
    std::string Testo;
};

const std::set<std::string> BandiereDiArresto{"InterrompiSviluppo", "StopRicalcolo"};

// The path that follows a name of the state: members, arrows and indices.
const std::string Cammino = R"(((?:\s*(?:\.|->)\s*\w+|\s*\[[^\]]*\])*))";
const std::string Operatore =
    R"(\s*(?:=(?!=)|\+=|-=|\*=|/=|%=|\|=|&=|\^=|<<=|>>=|\+\+|--|\.\s*(?:clear|fill|assign|swap|resize|push_back|emplace_back|pop_back|insert|emplace|erase)\s*\())";

// The names that stand for the state: those declared `Programma&` or
// `Programma*` (a member, a parameter, a local), a function returning it as a
// call.  Each is a pattern of the name where an assignment starts, and one
// where an operator or a call comes before it.
struct NomiStato {
    std::set<std::string> Dopo, Nudi;
};

void AggiungiNomi(const std::string& testo, NomiStato& n) {
    static const std::regex dichiarazione(R"(\bProgramma\s*(?:const\s*)?[&*]\s*(\w+)\s*(\(\s*\))?)");
    for (auto it = std::sregex_iterator(testo.begin(), testo.end(), dichiarazione); it != std::sregex_iterator();
         ++it) {
        // A function is called on its object (`f.Stato()`); a variable stands alone.
        const bool funzione = (*it)[2].matched;
        const std::string nome = (*it)[1].str() + (funzione ? R"(\s*\(\s*\))" : R"(\b)");
        n.Dopo.insert((funzione ? R"(\b)" : R"((?:^|[^\w.>]))") + nome);
        n.Nudi.insert(R"(\b)" + nome);
    }
}

std::vector<Assegnazione> CercaAssegnazioni(const std::string& sorgente, const NomiStato& n) {
    const std::string testo = SenzaCommenti(sorgente);
    const std::set<std::string>& stato = n.Dopo;
    const std::set<std::string>& nudi = n.Nudi;
    std::string nomi, nomiDopoOperatore;
    for (const std::string& n : stato) nomi += (nomi.empty() ? "" : "|") + n;
    for (const std::string& n : nudi) nomiDopoOperatore += (nomiDopoOperatore.empty() ? "" : "|") + n;
    const std::string membro = R"(\s*(?:\.|->)\s*([A-Z]\w*))";
    const std::string radice = "(?:" + nomi + ")" + membro;

    // References taken to a member (`auto& s = p_.Sistema;`) stand for the state
    // too; a const one cannot change it.
    std::set<std::string> alias;
    const std::regex riferimento(R"((\bconst\s+[\w:<>]+\s*)?&\s*(\w+)\s*=\s*)" + radice + Cammino + R"(\s*;)");
    for (auto it = std::sregex_iterator(testo.begin(), testo.end(), riferimento); it != std::sregex_iterator(); ++it)
        if (!(*it)[1].matched && !BandiereDiArresto.count((*it)[3].str())) alias.insert((*it)[2].str());

    const std::regex diretta(radice + Cammino + Operatore);
    const std::regex prefisso(R"((?:\+\+|--)\s*(?:)" + nomiDopoOperatore + ")" + membro);
    const std::regex riempie(R"(\bstd::fill(?:_n)?\s*\(\s*(?:)" + nomiDopoOperatore + ")" + membro);
    std::string nomiAlias;
    for (const std::string& a : alias) nomiAlias += (nomiAlias.empty() ? "" : "|") + a;
    const std::regex perAlias(R"((?:^|[^\w.>&\s])\s*(?:)" + nomiAlias + R"()\b)" + Cammino + Operatore);

    std::vector<Assegnazione> trovate;
    std::istringstream righe(testo), originali(sorgente);
    std::string riga, originale;
    for (int n = 1; std::getline(righe, riga) && std::getline(originali, originale); ++n) {
        bool trovata = false;
        for (const std::regex* r : {&diretta, &prefisso, &riempie})
            for (auto it = std::sregex_iterator(riga.begin(), riga.end(), *r); it != std::sregex_iterator(); ++it)
                if (!BandiereDiArresto.count((*it)[1].str())) trovata = true;
        if (!alias.empty() && std::regex_search(riga, perAlias)) trovata = true;
        if (trovata) trovate.push_back({n, originale});
    }
    return trovate;
}

}  // namespace

TEST(StatoSoloDaProcedure, IlControlloTrovaOgniFormaDiAssegnazione) {
    const std::string testa = "void F(Programma& p_, Altro& a) {\n";
    struct Caso {
        const char* Riga;
        bool Trovata;
    };
    const Caso casi[] = {
        {"p_.Sistema.NumeroQuote = 3;", true},
        {"if (x) p_.Sistema.StatoNumeri[n + 1] = 0;", true},
        {"p_.Stampa.Impostazioni.Copie += 2;", true},
        {"++p_.ParametroComune;", true},
        {"p_.AttivazioniCambiate++;", true},
        {"p_.PercorsoScelto.clear();", true},
        {"p_.NumeriVincenti.fill(0);", true},
        {"std::fill(p_.NumeriVincenti.begin(), p_.NumeriVincenti.end(), 0);", true},
        {"f.Stato().Editori.TipoCondizione = 89;", true},
        {"principale_.Stato().ParametroComune = 2;", true},
        {"auto& s = p_.Sistema; s.NomeSistema = \"x\";", true},
        {"SistemaCorrente& s = p_.Sistema;", false},
        {"const auto& s = p_.Sistema; int x = s.NomeSistema;", false},
        {"p_.InterrompiSviluppo = 1;", false},
        {"p_.StopRicalcolo = 0;", false},
        {"if (p_.Sistema.NumeroQuote == 0) return;", false},
        {"if (p_.Sistema.NumeroQuote <= 1 || p_.Varie.A != 2 || p_.Varie.B >= 3) return;", false},
        {"const int q = p_.Sistema.NumeroQuote;", false},
        {"a.Sistema.NumeroQuote = 3;", false},
        {"altro_p_.Sistema.NumeroQuote = 3;", false},
        {"x = p_.Sistema.NumeroQuote;", false},
        {"// p_.Sistema.NumeroQuote = 3;", false},
        {"Scrivi(\"p_.Sistema.NumeroQuote = 3\");", false},
        {"PronosticoCambiato(p_);", false},
        {"p_.Registra(this);", false},
    };
    NomiStato nomi;
    AggiungiNomi(testa + "virtual Programma& Stato() = 0;\n", nomi);
    for (const Caso& c : casi)
        EXPECT_EQ(!CercaAssegnazioni(testa + c.Riga + "\n}\n", nomi).empty(), c.Trovata) << c.Riga;
    const auto trovate =
        CercaAssegnazioni(testa + "int a = 1;\n/* p_.Sistema.X = 1;\n*/\n  p_.Varie.Y = 2;\n}\n", nomi);
    ASSERT_EQ(trovate.size(), 1u);
    EXPECT_EQ(trovate[0].Riga, 5);
    EXPECT_EQ(trovate[0].Testo, "  p_.Varie.Y = 2;");
}

TEST(StatoSoloDaProcedure, NessunaFinestraAssegnaAlloStato) {
    const fs::path radice = QS_SORGENTE_PROGRAMMA;
    std::vector<fs::path> sorgenti;
    for (const auto& voce : fs::recursive_directory_iterator(radice / "gui")) {
        const std::string est = voce.path().extension().string();
        if (est == ".cpp" || est == ".h") sorgenti.push_back(voce.path());
    }
    NomiStato nomi;
    for (const fs::path& f : sorgenti) AggiungiNomi(SenzaCommenti(LeggiByte(f)), nomi);
    std::string errori;
    const size_t file = sorgenti.size();
    for (const fs::path& f : sorgenti)
        for (const Assegnazione& a : CercaAssegnazioni(LeggiByte(f), nomi))
            errori +=
                f.lexically_relative(radice).generic_string() + ":" + std::to_string(a.Riga) + ": " + a.Testo + "\n";
    ASSERT_GT(file, 100u) << radice;
    EXPECT_TRUE(errori.empty()) << "Windows that change the program state without a core procedure:\n" << errori;
}
