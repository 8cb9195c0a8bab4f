// What the program's objects call to open, write, rename or remove a file by
// name, or to run a command: only the openers and writers of the program
// (core/app/TestoFile.cpp) and a few places named here, each by its object,
// the symbol and the function that calls it.  The objects are read as the
// linker sees them, so no spelling in the source escapes; the check of the
// sources' text (Collegamenti.SoloLAperturaComune) names the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/ChiamateOggetti.h"

namespace {

// The symbols of opening, writing, renaming and removing a file by name, and
// of running a command, as they read demangled: the C library's by name, the
// others by the start every one of them has (a quick test before the
// pattern) and a pattern.
const std::set<std::string> VietatiC = {
    "open", "open64", "openat", "openat64", "__open_2", "__open64_2", "__openat_2", "__openat64_2", "creat", "creat64",
    "fopen", "fopen64", "freopen", "freopen64", "rename", "renameat", "renameat2", "unlink", "unlinkat", "remove",
    "rmdir", "truncate", "truncate64", "link", "linkat", "symlink", "symlinkat", "mkfifo", "mknod", "mkstemp",
    "mkstemp64", "mkostemp", "mkostemp64", "mkstemps", "mkostemps", "tmpfile", "tmpfile64", "popen", "system", "execl",
    "execlp", "execle", "execv", "execvp", "execvpe", "execve", "fexecve", "posix_spawn", "posix_spawnp",
    // the libraries' own openers by name
    "fluid_player_add", "fluid_synth_sfload", "workbook_new", "workbook_new_opt"};

const std::vector<std::pair<std::string, std::regex>>& Vietati() {
    static const std::vector<std::pair<std::string, std::regex>> v = {
        {"std::", std::regex(R"(^std::(experimental::)?filesystem::(copy|copy_file|copy_symlink|rename|remove|)"
                             R"(remove_all|create_hard_link|create_symlink|create_directory_symlink|resize_file)\()")},
        {"std::basic_", std::regex(R"(^std::basic_(i|o)?fstream<.*>::(open|basic_(i|o)?fstream)\((?!\)))")},
        {"std::basic_filebuf", std::regex(R"(^std::basic_filebuf<.*>::open\()")},
        {"QFile::", std::regex(R"(^QFile::(open|copy|rename|remove|link|resize|moveToTrash|setFileName)\()")},
        {"QFile::QFile(", std::regex(R"(^QFile::QFile\((?!\)|QObject\*\)))")},
        {"QSaveFile::", std::regex(R"(^QSaveFile::)")},
        {"QDir::", std::regex(R"(^QDir::(rename|remove|removeRecursively|rmdir|rmpath)\()")},
        {"QTemporaryFile::", std::regex(R"(^QTemporaryFile::(open|createNativeFile|QTemporaryFile\(QString))")},
        {"QSettings::QSettings(", std::regex(R"(^QSettings::QSettings\((?!\)|QObject\*\)))")},
        {"QLockFile::QLockFile(", std::regex(R"(^QLockFile::QLockFile\()")},
        {"QImageWriter::", std::regex(R"(^QImageWriter::(setFileName|QImageWriter\((?!\))))")},
        {"Q", std::regex(R"(^Q(Image|Pixmap|Picture)::save\(QString)")},
        {"QPdfWriter::QPdfWriter(", std::regex(R"(^QPdfWriter::QPdfWriter\(QString)")},
        {"QPrinter::setOutputFileName(", std::regex(R"(^QPrinter::setOutputFileName\()")},
        {"QTextDocumentWriter::", std::regex(R"(^QTextDocumentWriter::)")},
        {"QProcess::", std::regex(R"(^QProcess::(start|startDetached|startCommand|execute)\()")},
    };
    return v;
}

// A name as it reads without the library's spelling of its standard types.
std::string Normale(std::string n) {
    static const std::pair<std::regex, const char*> sostituzioni[] = {
        {std::regex(R"(std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >)"),
         "std::string"},
        {std::regex(R"(std::basic_string_view<char, std::char_traits<char> >)"), "std::string_view"},
        {std::regex(R"(std::filesystem::__cxx11::)"), "std::filesystem::"},
        {std::regex(R"(\[abi:cxx11\])"), ""},
        {std::regex(R"(, std::allocator<[^<>]*(<[^<>]*(<[^<>]*>)?[^<>]*>)?[^<>]*> >)"), ">"},
        {std::regex(R"(\s+>)"), ">"},
    };
    for (const auto& [da, a] : sostituzioni) n = std::regex_replace(n, da, a);
    return n;
}

bool Vietato(const std::string& simbolo) {
    static std::map<std::string, bool> noti;  // many objects call the same symbols
    const auto it = noti.find(simbolo);
    if (it != noti.end()) return it->second;
    bool vietato = VietatiC.count(simbolo) > 0;
    for (const auto& [inizio, r] : Vietati())
        vietato = vietato || (simbolo.starts_with(inizio) && std::regex_search(simbolo, r));
    return noti[simbolo] = vietato;
}

// A place allowed to call one of those symbols: the object, the symbol (its
// name, any overload), the functions of the object that may call it (their
// lambdas too) and why.
struct ChiamataAmmessa {
    std::string Oggetto;
    std::string Simbolo;
    std::vector<std::string> Funzioni;
    const char* Motivo;
};

struct Oggetto {
    std::string Nome;  // "core/app/TestoFile.cpp"
    std::filesystem::path File;
};

// The objects a list made by the build names: one a line, "<prefix>\t<file>".
std::vector<Oggetto> OggettiElencati(const char* elenco) {
    std::vector<Oggetto> o;
    std::ifstream in(elenco);
    std::string riga;
    while (std::getline(in, riga)) {
        const size_t tab = riga.find('\t');
        if (tab == std::string::npos) continue;
        const std::string file = riga.substr(tab + 1);
        const size_t dir = file.find(".dir/");
        std::string nome = file.substr(dir == std::string::npos ? 0 : dir + 5);
        if (nome.size() > 2 && nome.ends_with(".o")) nome.resize(nome.size() - 2);
        o.push_back(
            {riga.substr(0, tab) + "/" + std::filesystem::path(nome).lexically_normal().generic_string(), file});
    }
    return o;
}

struct VerificaChiamate {
    std::vector<std::string> NonAmmesse;      // "object: function -> symbol"
    std::vector<std::string> AmmessiInutili;  // "object: symbol" of an allowance no function calls
    std::vector<std::string> NonLetti;
    size_t Letti = 0;
};

VerificaChiamate Verifica(const std::vector<Oggetto>& oggetti, const std::vector<ChiamataAmmessa>& ammesse) {
    VerificaChiamate v;
    std::set<size_t> usate;
    for (const Oggetto& o : oggetti) {
        std::vector<Chiamata> chiamate;
        std::string errore;
        if (!LeggiChiamate(o.File, chiamate, errore)) {
            v.NonLetti.push_back(o.Nome + ": " + errore);
            continue;
        }
        ++v.Letti;
        std::set<std::string> nominate;
        for (const Chiamata& c : chiamate) {
            if (!Vietato(c.Simbolo)) continue;
            const std::string simbolo = Normale(c.Simbolo), funzione = Normale(c.Funzione);
            bool ammessa = false;
            for (size_t i = 0; i < ammesse.size() && !ammessa; ++i) {
                const ChiamataAmmessa& a = ammesse[i];
                if (a.Oggetto != o.Nome || (simbolo != a.Simbolo && !simbolo.starts_with(a.Simbolo + "("))) continue;
                for (const std::string& f : a.Funzioni)
                    if (funzione == f || funzione.starts_with(f + "::")) ammessa = true;
                if (ammessa) usate.insert(i);
            }
            if (!ammessa) nominate.insert(o.Nome + ": " + funzione + " -> " + simbolo);
        }
        v.NonAmmesse.insert(v.NonAmmesse.end(), nominate.begin(), nominate.end());
    }
    for (size_t i = 0; i < ammesse.size(); ++i)
        if (!usate.count(i)) v.AmmessiInutili.push_back(ammesse[i].Oggetto + ": " + ammesse[i].Simbolo);
    return v;
}

std::string Descrivi(const VerificaChiamate& v) {
    std::string d;
    for (const std::string& n : v.NonLetti) d += "not read: " + n + "\n";
    for (const std::string& n : v.NonAmmesse) d += n + "\n";
    for (const std::string& a : v.AmmessiInutili) d += a + ": allowed, but no function calls it\n";
    return d;
}

const std::string Percorso = "std::filesystem::path const&";
const std::string Rimuove = "std::filesystem::remove";
const std::string Rinomina = "std::filesystem::rename";
const std::string Avanzamento = "std::function<bool (long, long)> const&";

// The places allowed today, each function by its whole signature.  A helper
// the compiler may put inline is listed with the functions that call it.
const std::vector<ChiamataAmmessa>& AmmesseNelProgramma() {
    const std::string eliminaProvvisori =
        "EliminaProvvisori(" + Percorso + ", std::function<bool (std::string const&)> const&)";
    const std::string disfa = "(anonymous namespace)::Disfa(std::vector<(anonymous namespace)::VoceInsieme> const&, " +
                              Percorso + ", (anonymous namespace)::Passi&)";
    const std::string sostituisci = "SostituisciInsieme(std::vector<FileAccanto> const&)";
    const std::string atomico = "ScriviFileAtomico(" + Percorso + ", std::string_view)";
    static const std::vector<ChiamataAmmessa> a = {
        {"core/app/TestoFile.cpp",
         "open",
         {"(anonymous namespace)::ApriRegolare(" + Percorso + ", bool)", "ApriFileInLettura(" + Percorso + ")",
          "ApriFileProprioInLettura(" + Percorso + ")", "ApriFileNuovo(" + Percorso + ")",
          "(anonymous namespace)::SincronizzaCartella(" + Percorso + ")", atomico, sostituisci,
          "RecuperaInsiemi(" + Percorso + ")"},
         "the openers themselves, and a folder opened to flush it"},
        {"core/app/TestoFile.cpp",
         Rimuove,
         {"ApriFileNuovo(" + Percorso + ")", "ProvaScrittura(" + Percorso + ")",
          "ScriviAccanto(" + Percorso + ", std::string_view)", atomico, sostituisci,
          "SalvaInsieme(std::vector<std::pair<std::filesystem::path, std::string>> const&)",
          "(anonymous namespace)::Passi::Rimuovi(" + Percorso + ")", disfa, "RecuperaInsiemi(" + Percorso + ")",
          eliminaProvvisori},
         "the writers themselves: a stale entry, a file written aside, a set's old files"},
        {"core/app/TestoFile.cpp",
         Rinomina,
         {atomico, sostituisci, disfa, "RecuperaInsiemi(" + Percorso + ")", eliminaProvvisori},
         "the writers themselves: a file written aside renamed into place, a set put back"},
        {"core/app/TestoFile.cpp",
         "std::filesystem::create_symlink",
         {sostituisci},
         "a set that fails puts back the user's link its new file had replaced"},
        {"core/program/BloccoCartella.cpp",
         "open",
         {"(anonymous namespace)::ApriFileBlocco(" + Percorso + ")",
          "BloccoCartella::BloccoCartella(" + Percorso + ")"},
         "the lock, opened without following a link, never written"},
        {"core/program/BloccoCartella.cpp",
         "unlink",
         {"BloccoCartella::BloccoCartella(" + Percorso + ")"},
         "the lock's own file"},
        // Files written aside through ApriFileNuovo, piece by piece, then renamed into place.
        {"core/development/RiduzioneCopertura.cpp",
         Rinomina,
         {"(anonymous namespace)::Riduzione::Esegui()"},
         "the reduction's work file"},
        {"core/statistics/CombinazioniCapoGioco.cpp",
         Rinomina,
         {"EsportaTutteCombinazioni(EstrazioniStatistiche const&, int, bool, char, " + Percorso +
          ", StatoEsportazione&, " + Avanzamento + ")"},
         "the exported list"},
        {"core/system/FileColonne.cpp",
         Rinomina,
         {"SalvaColonneSistema(SistemaCorrente&, " + Percorso + ", " + Avanzamento + ")"},
         "a system's columns"},
        {"gui/printing/FilePdf.cpp", Rinomina, {"FilePdf::Chiudi()"}, "the PDF file"},
        {"gui/printing/FilePdf.cpp", "QFile::open", {"FilePdf::Apri()"}, "the stream ApriFileNuovo made"},
        // A file removed: one of the program's own written aside, or one the user asked to delete.
        {"core/archive/AggiornamentoArchivio.cpp", Rimuove, {"EliminaFileScaricati(" + Percorso + ")"}, "removes"},
        {"core/archive/ArchiviPersonali.cpp",
         Rimuove,
         {"EliminaArchivioPersonale(" + Percorso + ", Domande&, std::string const&)"},
         "removes"},
        {"core/archive/FileArchivio.cpp",
         Rimuove,
         {"ScriviArchivioInSistema(" + Percorso + ", ArchivioInSistema const&)"},
         "removes"},
        {"core/conditions/ElencoColonneFiltro.cpp",
         Rimuove,
         {"EliminaFonteFiltro(" + Percorso + ", std::string const&, FonteFiltro const&)"},
         "removes"},
        {"core/conditions/SchedeCondizioni.cpp",
         Rimuove,
         {"EliminaScheda(" + Percorso + ", std::string const&)"},
         "removes"},
        {"core/crossword/Cruciverba.cpp", Rimuove, {"EliminaSchema(" + Percorso + ", std::string const&)"}, "removes"},
        {"core/development/RiduzioneCopertura.cpp", Rimuove, {"(anonymous namespace)::Riduzione::Esegui()"}, "removes"},
        {"core/printing/EditorTaratura.cpp",
         Rimuove,
         {"EliminaTaratura(" + Percorso + ", std::string const&)"},
         "removes"},
        {"core/program/AvvioUscita.cpp", Rimuove, {"EliminaFileEccedenza(Programma const&)"}, "removes"},
        {"core/statistics/CombinazioniCapoGioco.cpp",
         Rimuove,
         {"EsportaTutteCombinazioni(EstrazioniStatistiche const&, int, bool, char, " + Percorso +
          ", StatoEsportazione&, " + Avanzamento + ")"},
         "removes"},
        {"core/system/EditorRidotti.cpp",
         Rimuove,
         {"EditorRidotto::Salva()", "EliminaRidottoPersonale(" + Percorso + ", std::string const&)"},
         "removes"},
        {"core/system/ElencoSistemi.cpp",
         Rimuove,
         {"CopiaVoce(" + Percorso + ", " + Percorso + ", VoceElenco const&, bool, Domande&, std::string const&)",
          "EliminaColonnare(" + Percorso + ", Domande&, std::string const&, bool)",
          "EliminaSistema(SistemaCorrente&, " + Percorso + ", Domande&, std::string const&)"},
         "removes"},
        {"core/system/EuroNumeri.cpp", Rimuove, {"EliminaFileScelto(std::string const&)"}, "removes"},
        {"core/system/FileColonne.cpp",
         Rimuove,
         {"PreparaColonneSistema(SistemaCorrente const&, " + Percorso + ", " + Avanzamento +
              ", std::filesystem::path&)",
          "SalvaColonneSistema(SistemaCorrente&, " + Percorso + ", " + Avanzamento + ")"},
         "removes"},
        {"core/system/FileSistema.cpp",
         Rimuove,
         {"SalvaSistema(SistemaCorrente&, TabelleCondizioni const&, ImpostazioniVarie const&, std::array<int, 51ul> "
          "const&, " +
          Percorso + ", " + Avanzamento + ")"},
         "removes"},
        {"core/system/SistemaRisultato.cpp",
         Rimuove,
         {"ScritturaRisultato::Concludi(std::string_view)", "ScritturaRisultato::~ScritturaRisultato()"},
         "removes"},
        {"core/viewer/ColonneVideo.cpp",
         Rimuove,
         {"SalvaVideoSuFile(" + Percorso +
          ", std::string const&, ColonneVideo const&, bool, std::optional<Messaggio>&)"},
         "removes"},
        {"gui/printing/FilePdf.cpp", Rimuove, {"FilePdf::Abbandona()"}, "removes"},
        {"gui/printing/FilePdf.cpp", "QFile::remove", {"FilePdf::Chiudi()"}, "removes"},
        {"gui/ticketoffice/CedolinaConDisApri.cpp", Rimuove, {"CedolinaConDisApri::EliminaCorrente()"}, "removes"},
        // Writers into places of their own, outside the data folder.
        {"gui/app/Aiuto.cpp", "QFile::QFile", {"FinestraAiuto::Prepara()"}, "copies the help into a temporary folder"},
        {"gui/app/Aiuto.cpp", "QFile::copy", {"FinestraAiuto::Prepara()"}, "copies the help into a temporary folder"},
        {"gui/statistics/FoglioXlsx.cpp",
         "workbook_new",
         {"ScriviFoglioXlsx(FoglioDescritto const&, " + Percorso + ")"},
         "the library writes in a temporary folder of this run's own"},
        {"gui/program/Quintastella.cpp",
         "QSettings::QSettings",
         {"Quintastella::SalvaDisposizioneBarra()"},
         "the toolbar's layout goes to the user's settings store"},
        {"gui/system/PronosticoMusica.cpp",
         "fluid_synth_sfload",
         {"LettoreMidi::Prepara()"},
         "the system's sound font, outside the data folder, taken only when it is a regular file"},
    };
    return a;
}

}  // namespace

// No object of qs_core and qs_gui calls an opener, a writer, a rename or a
// removal of a file by name, or runs a command, but the openers and writers
// themselves and the places named above.
TEST(ChiamateDeiFile, SoloGliApritoriAprono) {
    const std::vector<Oggetto> oggetti = OggettiElencati(QS_OGGETTI_PROGRAMMA);
    ASSERT_GT(oggetti.size(), 250u) << QS_OGGETTI_PROGRAMMA;
    const VerificaChiamate v = Verifica(oggetti, AmmesseNelProgramma());
    EXPECT_EQ(v.Letti, oggetti.size());
    EXPECT_EQ(Descrivi(v), "") << "Objects calling a file's opener or writer of their own:\n" << Descrivi(v);
}

// The check itself, on objects built for it alone (never linked): every
// writer the check of the sources' text misses is named by its function, the
// reader through the opener is not, and an allowance covers its function
// alone, not an overload of it in the same object.
TEST(ChiamateDeiFile, LaVerificaNominaOgniForma) {
    const std::vector<Oggetto> oggetti = OggettiElencati(QS_OGGETTI_PIANTATI);
    ASSERT_EQ(oggetti.size(), 3u);
    const VerificaChiamate v = Verifica(
        oggetti, {{"prova/Apertura.cpp", "open", {"ApriFileNuovo(" + Percorso + ")"}, "the opener"},
                  {"prova/Apertura.cpp", "fopen", {"ApriFileNuovo(" + Percorso + ")"}, "never called: named unused"}});
    EXPECT_EQ(v.Letti, 3u) << Descrivi(v);
    std::set<std::string> nominate;
    for (const std::string& n : v.NonAmmesse) nominate.insert(n.substr(0, n.find('(')));
    const std::set<std::string> attese = {
        "prova/Apertura.cpp: ApriFileNuovo",
        "prova/Forma.cxx: ScriveInUnCxx",
        "prova/Forme.cpp: Collega",
        "prova/Forme.cpp: Comando",
        "prova/Forme.cpp: CopiaSenzaQualifica",
        "prova/Forme.cpp: FlussoInEOut",
        "prova/Forme.cpp: ModoQtInUnNumero",
        "prova/Forme.cpp: ModoSpezzato",
        "prova/Forme.cpp: RimuoviTutto",
        "prova/Forme.cpp: RinominaC",
        "prova/Forme.cpp: RinominaFs",
        "prova/Forme.cpp: RinominaQDir",
        "prova/Forme.cpp: RinominaQFile",
        "prova/Forme.cpp: Sistema",
    };
    EXPECT_EQ(nominate, attese) << Descrivi(v);
    // The overload is named, the allowed opener is not.
    EXPECT_NE(
        std::find(v.NonAmmesse.begin(), v.NonAmmesse.end(), "prova/Apertura.cpp: ApriFileNuovo(char const*) -> open"),
        v.NonAmmesse.end())
        << Descrivi(v);
    EXPECT_EQ(v.AmmessiInutili, std::vector<std::string>{"prova/Apertura.cpp: fopen"});
}
