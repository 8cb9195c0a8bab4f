// The sets of files the program replaces together (a system's pair, the
// viewer's save, the archive as a system, the archive editor's save with the
// working archive it selects) against a process killed at any
// point of a save, as a power cut would: the next start finds the old set or
// the new one whole, every column there, and no temporary file left.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/app/TestoFile.h"
#include "core/archive/EditorArchivio.h"
#include "core/archive/FileArchivio.h"
#include "core/printing/FileTaratura.h"
#include "core/archive/SelezioneArchivio.h"
#include "core/program/AvvioUscita.h"
#include "core/program/ProcedureArchivio.h"
#include "core/program/ProcedureFileSistema.h"
#include "core/program/ProcedureStampa.h"
#include "core/program/Programma.h"
#include "core/system/OperazioniColonne.h"
#include "core/system/UnioneSistemi.h"
#include "core/system/ElencoSistemi.h"
#include "core/viewer/ColonneVideo.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/SupportoArchivio.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t Capacita = 200;

// The two versions of a set differ in every column, in the number of columns
// and in the text, so that a mix of their files cannot read as either.
int32_t ColonneVersione(int v) { return v == 0 ? 40 : 65; }
std::vector<Colonna5> ColonneDi(int v) {
    std::vector<Colonna5> colonne;
    for (int i = 0; i < ColonneVersione(v); ++i) {
        const auto a = static_cast<uint8_t>((i * 3 + v * 17) % 46 + 1);
        colonne.push_back({a, static_cast<uint8_t>(a + 1), static_cast<uint8_t>(a + 2), static_cast<uint8_t>(a + 3),
                           static_cast<uint8_t>(a + 4)});
    }
    return colonne;
}
std::string DescrizioneVersione(int v) { return v == 0 ? "Versione uno" : "Versione due"; }

bool SalvaSistemaVersione(Programma& p, int v) {
    SistemaCorrente& s = p.Sistema;
    s.NomeSistema = "prova";
    s.DescrizioneSistema = DescrizioneVersione(v);
    const std::vector<Colonna5> colonne = ColonneDi(v);
    for (size_t r = 0; r < colonne.size(); ++r)
        std::copy_n(colonne[r].data(), 5, s.Colonne.Riga(static_cast<int32_t>(r + 1)));
    s.NumColonneInMemoria = s.NumColonneFinali = s.NumColonneCondizionate = ColonneVersione(v);
    s.SistemaSviluppato = true;
    return SalvaSistema(p).Riuscito;
}
int VersioneSistema(Programma& p) {
    const EsitoFile e = LeggiSistema(p, "prova", 0);
    if (!e.Riuscito || e.Avviso) return -1;
    const SistemaCorrente& s = p.Sistema;
    for (int v : {0, 1}) {
        const std::vector<Colonna5> colonne = ColonneDi(v);
        bool uguali = s.DescrizioneSistema == DescrizioneVersione(v) && s.NumColonneFinali == ColonneVersione(v) &&
                      s.NumColonneInMemoria == ColonneVersione(v);
        for (size_t r = 0; uguali && r < colonne.size(); ++r)
            uguali = std::equal(colonne[r].begin(), colonne[r].end(), s.Colonne.Riga(static_cast<int32_t>(r + 1)));
        if (uguali) return v;
    }
    return -1;
}

// The columns as the viewer reads them back: the version they are, or -1.
int VersioneNelVisore(Programma& p, const std::string& nome) {
    ColonneVideo w;
    const CaricamentoVideo e = CaricaColonneVideo(p, nome, w);
    if (e.Esito != EsitoCaricamentoVideo::Caricato || e.Avviso) return -1;
    for (int v : {0, 1})
        if (e.Dichiarate == ColonneVersione(v) && w.Colonne() == ColonneDi(v)) return v;
    return -1;
}

bool SalvaVideoVersione(Programma& p, int v) {
    ColonneVideo w;
    for (const Colonna5& c : ColonneDi(v)) w.Aggiungi(c);
    std::optional<Messaggio> avviso;
    return SalvaVideoSuFile(p, "video", w, false, avviso);
}
int VersioneVideo(Programma& p) { return VersioneNelVisore(p, "video"); }

bool SalvaArchivioVersione(Programma& p, int v) {
    std::vector<std::string> master;
    for (const Colonna5& c : ColonneDi(v)) master.push_back(RigaMasterProva({c[0], c[1], c[2], c[3], c[4]}));
    ScriviFileAtomico(p.Cartella / FileArchivioColonneVincenti, FileDaRighe(master));
    return ConvertiArchivioInSistema(p.Cartella);
}
int VersioneArchivio(Programma& p) { return VersioneNelVisore(p, "archivio"); }

// A merge's result and an operation's result under the name "prova": version
// v joins the columns of version v with those of version 0, so the two
// results differ in count and columns.
void SalvaSorgenti(Programma& p) {
    for (int v : {0, 1}) {
        if (fs::exists(p.Cartella / ("quv/sorgente" + std::to_string(v) + ".sse"))) continue;
        ASSERT_TRUE(SalvaSistemaVersione(p, v));
        for (const char* e : {".sse", ".cna"})
            fs::rename(p.Cartella / (std::string("quv/prova") + e),
                       p.Cartella / ("quv/sorgente" + std::to_string(v) + e));
    }
}
std::vector<Colonna5> ColonneRisultato(int v) {
    std::vector<Colonna5> colonne = ColonneDi(v);
    for (const Colonna5& c : ColonneDi(0)) colonne.push_back(c);
    return colonne;
}
bool SalvaUnioneVersione(Programma& p, int v) {
    SalvaSorgenti(p);
    DomandeProva d;
    SceltaUnione scelta;
    scelta.Primo = "sorgente" + std::to_string(v);
    scelta.Secondo = "sorgente0";
    scelta.Nome = "prova";
    scelta.EliminaUguali = false;
    return UnisciSistemi(p.Cartella, d, scelta).Fine == FineUnione::Completata;
}
bool SalvaOperazioneVersione(Programma& p, int v) {
    SalvaSorgenti(p);
    DomandeProva d;
    SceltaOperazione scelta;
    scelta.Operatore = "Somma Colonne";
    scelta.SistemaUno = "sorgente" + std::to_string(v);
    scelta.SistemaDue = "sorgente0";
    scelta.Destinazione = "prova";
    return EseguiOperazione(p.Sistema, p.Cartella, p, d, scelta).Fine == FineOperazione::Completata;
}
int VersioneRisultato(Programma& p) {
    const EsitoFile e = LeggiSistema(p, "prova", 0);
    if (!e.Riuscito || e.Avviso) return -1;
    for (int v : {0, 1}) {
        const std::vector<Colonna5> colonne = ColonneRisultato(v);
        bool uguali = p.Sistema.NumColonneInMemoria == static_cast<int32_t>(colonne.size());
        for (size_t r = 0; uguali && r < colonne.size(); ++r)
            uguali = std::equal(colonne[r].begin(), colonne[r].end(), p.Sistema.Colonne.Riga(static_cast<int32_t>(r + 1)));
        if (uguali) return v;
    }
    return -1;
}

// A system brought in from a drive (a folder beside the program's): the
// version's pair as a save wrote it, or, `senzaColonne`, version 1 as a
// system saved without its columns, over version 0's pair.
struct CoppiaSuUnita {
    std::string Sistema, Colonne;  // no column file when empty
};
const CoppiaSuUnita& CoppiaDaImportare(int v, bool senzaColonne) {
    static const auto coppie = [] {
        std::array<CoppiaSuUnita, 3> c;  // version 0, version 1, version 1 without columns
        CartellaProva cartella;
        auto p = std::make_unique<Programma>(cartella.Percorso(), Capacita);
        EXPECT_TRUE(AvviaProgramma(*p));
        for (int i = 0; i < 3; ++i) {
            p->Varie.SalvaColonneConSistema = i < 2 ? 1 : 0;
            fs::remove(cartella / "quv/prova.cna");
            EXPECT_TRUE(SalvaSistemaVersione(*p, i == 0 ? 0 : 1));
            c[i] = {cartella.Leggi("quv/prova.sse"), i < 2 ? cartella.Leggi("quv/prova.cna") : ""};
        }
        return c;
    }();
    return coppie[v == 0 ? 0 : senzaColonne ? 2 : 1];
}
bool ImportaVersione(Programma& p, int v, bool senzaColonne) {
    const fs::path unita = p.Cartella / "unita";
    fs::create_directories(unita);
    const CoppiaSuUnita& coppia = CoppiaDaImportare(v, senzaColonne);
    ScriviFileAtomico(unita / "prova.sse", coppia.Sistema);
    fs::remove(unita / "prova.cna");
    if (!coppia.Colonne.empty()) ScriviFileAtomico(unita / "prova.cna", coppia.Colonne);
    DomandeSi si;
    return CopiaVoce(p.Cartella, unita, {"Sistema", "prova", 0}, false, si).Riuscito;
}
bool ImportaCoppiaVersione(Programma& p, int v) { return ImportaVersione(p, v, false); }
bool ImportaSenzaColonneVersione(Programma& p, int v) { return ImportaVersione(p, v, true); }
// Version 0's pair, or version 1's system alone with no column file that
// holds a column beside it (none, or the empty one that stands in for the
// old file until the import ends).
int VersioneImportataSenzaColonne(Programma& p) {
    if (VersioneSistema(p) == 0) return 0;
    const EsitoFile e = LeggiSistema(p, "prova", 0);
    std::error_code ec;
    const auto colonne = fs::file_size(p.Cartella / "quv/prova.cna", ec);
    const bool senzaColonne = ec ? !fs::exists(p.Cartella / "quv/prova.cna") : colonne == 0;
    if (e.Riuscito && p.Sistema.DescrizioneSistema == DescrizioneVersione(1) && p.Sistema.NumColonneFinali == 0 &&
        senzaColonne)
        return 1;
    return -1;
}

// A calibration saved by its editor: the panel shape, the print options and
// the mark positions of the version.
struct FileTaraturaVersione {
    FormaTaratura Forma;
    OpzioniStampaSchedine Opzioni;
    ValoriTaratura Valori;
};
FileTaraturaVersione TaraturaDi(int v) {
    FileTaraturaVersione t;
    for (int r = 0; r < 16; ++r)
        for (int k = 0; k < 16; ++k) t.Forma.StatoCaselle[r][k] = (r * 16 + k + v * 7) % 51;
    t.Forma.NumeriNellaScheda = 40 + v;
    t.Forma.Verticale = v;
    t.Opzioni = {v, v + 1, 1 - v, 2 + v};
    t.Valori = {100 + v, 200 + v, 300 + v, 400 + v, 500 + v, 600 + v, 700 + v, 800 + v};
    return t;
}
bool SalvaTaraturaVersione(Programma& p, int v) {
    const FileTaraturaVersione t = TaraturaDi(v);
    try {
        SalvaTaratura(p.Cartella, "prova", {&t.Forma, &t.Opzioni, &t.Valori}, p.Impostazioni);
    } catch (const ErroreScrittura&) {
        return false;
    }
    return true;
}
int VersioneTaratura(Programma& p) {
    FileTaraturaVersione letta;
    bool valoriLetti = false;
    if (!LeggiStatoCaselle(p.Cartella, "prova", letta.Forma).empty() ||
        !LeggiOpzioniStampa(p.Cartella, letta.Opzioni).empty() ||
        !LeggiValoriTaratura(p.Cartella, "prova", letta.Valori, p.Impostazioni, &valoriLetti).empty() || !valoriLetti)
        return -1;
    for (int v : {0, 1}) {
        const FileTaraturaVersione t = TaraturaDi(v);
        const OpzioniStampaSchedine& o = letta.Opzioni;
        if (letta.Forma.StatoCaselle == t.Forma.StatoCaselle &&
            letta.Forma.NumeriNellaScheda == t.Forma.NumeriNellaScheda && letta.Forma.Verticale == t.Forma.Verticale &&
            letta.Valori == t.Valori && o.StampaNumeroSchedina == t.Opzioni.StampaNumeroSchedina &&
            o.ModoStampaSchedine == t.Opzioni.ModoStampaSchedine &&
            o.OrientamentoSchedina == t.Opzioni.OrientamentoSchedina &&
            o.ConsumoInchiostro == t.Opzioni.ConsumoInchiostro)
            return v;
    }
    return -1;
}

// The archive editor's save, from whatever master is there: version 0 holds
// 40 draws, version 1 the same with the newest deleted.  The saved search
// settings choose draws 5 to the last but February's, so that the working
// archive they select differs from the master's and from either version's.
int32_t ConcorsiEditor(int v) { return v == 0 ? 40 : 39; }
bool SalvaEditorVersione(Programma& p, int v) {
    if (!fs::exists(p.Percorso(FileImpostazioniRicerca))) {
        ImpostazioniRicerca imp;
        imp.TuttiIConcorsi = false;
        imp.Da = 5;
        imp.A = ConcorsiEditor(0);
        imp.Mesi[2] = false;
        EXPECT_EQ(SalvaImpostazioniRicerca(p.Cartella, imp), "");
    }
    const std::vector<std::string> voluto = ArchivioProva(ConcorsiEditor(v));
    ArchivioEditor a = CaricaArchivioEditor(p);
    while (a.Righe.size() > voluto.size()) a.Righe.pop_back();  // "Elimina"
    for (size_t i = a.Righe.size(); i < voluto.size(); ++i) {
        RigaEditor r;
        r.Originale = voluto[i];
        a.Righe.push_back(r);
    }
    DomandeProva d;
    return SalvaArchivio(p, d, a).empty();
}
// After the rest of the start road: the version the master is, with the
// working archive as the saved settings select it from that master and the
// archive's column copy made from it; else -1.
int VersioneEditor(Programma& p) {
    SeguiArchivioMasterAllAvvio(p);
    std::vector<std::string> master, inGioco;
    if (!LeggiArchivioMaster(p, master) || !LeggiRigheFile(p.Percorso(FileArchivioInGioco), inGioco)) return -1;
    ImpostazioniRicerca imp;
    if (!LeggiImpostazioniRicerca(p.Cartella, ConcorsiNellIntervallo(master.size()), imp).empty() ||
        inGioco != SelezionaRighe(master, imp))
        return -1;
    std::string copia;
    if (!LeggiByteFile(p.Percorso(FileColonneArchivio), copia) || copia != TestoColonneArchivio(master)) return -1;
    for (int v : {0, 1})
        if (master == ArchivioProva(ConcorsiEditor(v))) return v;
    return -1;
}

struct Insieme {
    const char* Nome;
    bool (*Salva)(Programma& p, int versione);  // true when the program says it saved
    int (*Versione)(Programma& p);              // the version read back whole, else -1
};

const Insieme Insiemi[] = {
    {"Sistema", SalvaSistemaVersione, VersioneSistema},
    {"Video", SalvaVideoVersione, VersioneVideo},
    {"Archivio", SalvaArchivioVersione, VersioneArchivio},
    {"Unione", SalvaUnioneVersione, VersioneRisultato},
    {"Operazione", SalvaOperazioneVersione, VersioneRisultato},
    {"Importa", ImportaCoppiaVersione, VersioneSistema},
    {"ImportaSenzaColonne", ImportaSenzaColonneVersione, VersioneImportataSenzaColonne},
    {"Taratura", SalvaTaraturaVersione, VersioneTaratura},
    // A child that ends after the save has died before the search settings
    // that follow it were confirmed.
    {"EditorArchivio", SalvaEditorVersione, VersioneEditor},
};

std::unique_ptr<Programma> Avviato(const CartellaProva& c) {
    auto p = std::make_unique<Programma>(c.Percorso(), Capacita);
    EXPECT_TRUE(AvviaProgramma(*p));
    p->Varie.SalvaColonneConSistema = 1;
    return p;
}

// The next start: the start-up clean-up (which finishes or undoes what a
// crash interrupted), then the set as the program reads it.
int VersioneDopoIlRiavvio(const CartellaProva& c, const Insieme& insieme) {
    Programma p(c.Percorso(), Capacita);
    p.Sistema.Colonne.Alloca(Capacita);
    EliminaFileTemporanei(p);
    return insieme.Versione(p);
}

// The program's own files left aside.  The drive of an import ("unita") is
// the user's folder, which the start leaves alone: what the test itself
// writes there, killed half-way, is not the program's to clean.
std::vector<std::string> FileTilde(const CartellaProva& c) {
    std::vector<std::string> trovati;
    for (const auto& f : fs::recursive_directory_iterator(c.Percorso())) {
        const std::string relativo = fs::relative(f.path(), c.Percorso()).generic_string();
        if (f.path().filename().string()[0] == '~' && !relativo.starts_with("unita/")) trovati.push_back(relativo);
    }
    return trovati;
}

// The steps are counted across every replacement the child makes, so that a
// save of more than one set is killed before each step of each.
int passoFatale = 0;
int passiVisti = 0;
int UccidiAlPasso(int) {
    if (++passiVisti == passoFatale) raise(SIGKILL);
    return 0;
}

// Runs `lavoro` in a child process whose replacement steps kill it before
// step `passo`.  True when it was killed there, false when it ran to its end.
bool UccisoAlPasso(int passo, const std::function<void()>& lavoro) {
    const pid_t figlio = fork();
    if (figlio == 0) {
        passoFatale = passo;
        passiVisti = 0;
        Sostituzione::PrimaDelPasso = UccidiAlPasso;
        lavoro();
        _exit(0);
    }
    int stato = 0;
    waitpid(figlio, &stato, 0);
    const bool ucciso = WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL;
    EXPECT_TRUE(ucciso || (WIFEXITED(stato) && WEXITSTATUS(stato) == 0)) << "stato " << stato;
    return ucciso;
}

// A program folder holding version 0 of the set, after a save of version 1
// killed before its step `passo`; `ucciso` false when the save had no such
// step and ended whole.
// quv/ and nebu/ moved to another disk and linked back, as users do when a
// disk fills: the program's folders reached through a link.
void CartelleSuUnAltroDisco(const CartellaProva& c) {
    fs::create_directories(c / "altro-disco");
    for (const std::string n : {"quv", "nebu"}) {
        fs::rename(c / n, c / ("altro-disco/" + n));
        fs::create_directory_symlink(c / ("altro-disco/" + n), c / n);
    }
}

struct Interrotto {
    CartellaProva c;
    bool ucciso = false;
    Interrotto(const Insieme& insieme, int passo, bool collegate = false) {
        if (collegate) CartelleSuUnAltroDisco(c);
        auto p = Avviato(c);
        EXPECT_TRUE(insieme.Salva(*p, 0));
        ucciso = UccisoAlPasso(passo, [&] { insieme.Salva(*p, 1); });
    }
};

// Names the set in the test's output.
void PrintTo(const Insieme& insieme, std::ostream* os) { *os << insieme.Nome; }

class InsiemeInterrotto : public ::testing::TestWithParam<Insieme> {};

}  // namespace

// The new files still aside made damaged (one byte more); false when there
// was none.
bool GuastaNuovi(const CartellaProva& c) {
    bool guastati = false;
    for (const char* cartella : {"quv", "nebu"}) {
        for (const auto& f : fs::directory_iterator(c / cartella)) {
            const std::string nome = f.path().filename().string();
            if (nome[0] == '~' && nome.ends_with(".nuovo")) {
                std::ofstream(f.path(), std::ios::app) << "x";
                guastati = true;
            }
        }
    }
    return guastati;
}

// For each step of a save of version 1 over version 0, counted across the
// save's replacements, the first step of the replacement it belongs to.
std::vector<int> InizioDelSuoInsieme(const Insieme& insieme) {
    CartellaProva c;
    auto p = Avviato(c);
    EXPECT_TRUE(insieme.Salva(*p, 0));
    static std::vector<int> passiDellInsieme;
    passiDellInsieme.clear();
    Sostituzione::PrimaDelPasso = [](int k) {
        passiDellInsieme.push_back(k);
        return 0;
    };
    EXPECT_TRUE(insieme.Salva(*p, 1));
    Sostituzione::PrimaDelPasso = nullptr;
    std::vector<int> inizio;
    for (size_t g = 0; g < passiDellInsieme.size(); ++g)
        inizio.push_back(passiDellInsieme[g] == 1 ? static_cast<int>(g + 1) : inizio.back());
    return inizio;
}

// Killed before each step of the replacement: the old set until the new one
// is committed, the new one from then on, never a mix, never nothing.  With
// the new files still aside damaged, the set comes back as it was before
// that replacement began (the old one, when the save replaces one set).
// Either way the same when the recovery itself is killed before each of its
// steps.
void UccisoPrimaDiOgniPasso(const Insieme& insieme, bool collegate) {
    const std::vector<int> inizio = InizioDelSuoInsieme(insieme);
    std::vector<int> versioni;  // after a kill before each step
    int versionePrima = 0;
    int passo = 1;
    for (;; ++passo) {
        ASSERT_LT(passo, 40) << "the replacement never ends";
        Interrotto i(insieme, passo, collegate);
        const int versione = VersioneDopoIlRiavvio(i.c, insieme);
        versioni.push_back(versione);
        EXPECT_TRUE(versione == 0 || versione == 1) << "passo " << passo;
        EXPECT_GE(versione, versionePrima) << "passo " << passo << ": the old set came back after the new one";
        EXPECT_EQ(FileTilde(i.c), std::vector<std::string>()) << "passo " << passo;
        versionePrima = versione;
        if (!i.ucciso) break;
        ASSERT_LE(static_cast<size_t>(passo), inizio.size());
        const int versioneSenzaQuestoInsieme = versioni[static_cast<size_t>(inizio[passo - 1] - 1)];

        for (const bool guasto : {false, true}) {
            for (int passoRecupero = 1;; ++passoRecupero) {
                ASSERT_LT(passoRecupero, 40) << "the recovery never ends";
                Interrotto r(insieme, passo, collegate);
                if (guasto && !GuastaNuovi(r.c)) break;
                const bool recuperoUcciso = UccisoAlPasso(passoRecupero, [&] {
                    Programma p(r.c.Percorso(), Capacita);
                    EliminaFileTemporanei(p);
                });
                const std::string dove = "passi " + std::to_string(passo) + ", " + std::to_string(passoRecupero) +
                                         (guasto ? ", new files damaged" : "");
                EXPECT_EQ(VersioneDopoIlRiavvio(r.c, insieme), guasto ? versioneSenzaQuestoInsieme : versione) << dove;
                EXPECT_EQ(FileTilde(r.c), std::vector<std::string>()) << dove;
                if (!recuperoUcciso) break;
            }
        }
    }
    EXPECT_EQ(versionePrima, 1);  // a save that ran to its end holds
    EXPECT_GT(passo, 4);          // the hook saw the steps
}

TEST_P(InsiemeInterrotto, UccisoPrimaDiOgniPasso) { UccisoPrimaDiOgniPasso(GetParam(), false); }

// The same with quv/ and nebu/ on another disk, linked back: the start
// recovers and cleans them as the real folders they stand for.
TEST_P(InsiemeInterrotto, UccisoPrimaDiOgniPassoInCartelleCollegate) { UccisoPrimaDiOgniPasso(GetParam(), true); }

// A child that saves the two versions in turn, killed at random moments
// (seeded) a hundred times: each time the next start finds one whole.
TEST_P(InsiemeInterrotto, UccisoACaso) {
    const Insieme& insieme = GetParam();
    CartellaProva c;
    auto p = Avviato(c);
    const auto inizio = std::chrono::steady_clock::now();
    for (int v : {1, 0, 1, 0}) ASSERT_TRUE(insieme.Salva(*p, v));
    const auto salvataggio = (std::chrono::steady_clock::now() - inizio) / 4;
    std::mt19937 g(89);
    std::uniform_int_distribution<int64_t> attesa(
        0, std::chrono::duration_cast<std::chrono::microseconds>(salvataggio).count() * 3);
    for (int volta = 0; volta < 100; ++volta) {
        const pid_t figlio = fork();
        if (figlio == 0) {
            for (int v = 1;; v ^= 1) insieme.Salva(*p, v);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(attesa(g)));
        kill(figlio, SIGKILL);
        waitpid(figlio, nullptr, 0);
        const int versione = VersioneDopoIlRiavvio(c, insieme);
        ASSERT_TRUE(versione == 0 || versione == 1) << "volta " << volta;
        ASSERT_EQ(FileTilde(c), std::vector<std::string>()) << "volta " << volta;
    }
}

// A step that fails (a rename refused, a file that cannot be removed): the
// save says what happened.  Not saved: the old set whole and nothing left
// aside.  Saved: the new set whole, and the next start leaves nothing aside.
TEST_P(InsiemeInterrotto, PassoCheFallisce) {
    const Insieme& insieme = GetParam();
    bool nonSalvato = false;
    for (int passo = 1;; ++passo) {
        ASSERT_LT(passo, 40) << "the replacement never ends";
        CartellaProva c;
        auto p = Avviato(c);
        ASSERT_TRUE(insieme.Salva(*p, 0));
        static int fallito;
        fallito = 0;
        passoFatale = passo;
        Sostituzione::PrimaDelPasso = [](int k) {
            if (k != passoFatale) return 0;
            fallito = k;
            return EACCES;
        };
        const bool salvato = insieme.Salva(*p, 1);
        Sostituzione::PrimaDelPasso = nullptr;
        nonSalvato = nonSalvato || !salvato;
        if (!salvato) {
            EXPECT_EQ(FileTilde(c), std::vector<std::string>()) << "passo " << passo;
        }
        EXPECT_EQ(VersioneDopoIlRiavvio(c, insieme), salvato ? 1 : 0) << "passo " << passo;
        EXPECT_EQ(FileTilde(c), std::vector<std::string>()) << "passo " << passo;
        if (fallito == 0) break;  // no such step: the save ran whole
    }
    EXPECT_TRUE(nonSalvato);
}

INSTANTIATE_TEST_SUITE_P(, InsiemeInterrotto, ::testing::ValuesIn(Insiemi),
                         [](const ::testing::TestParamInfo<Insieme>& i) { return std::string(i.param.Nome); });

// With quv/ and nebu/ on another disk, linked back, the start cleans them as
// the real folders: a user's own "~" names stay, in the root as in those
// folders; only what the program wrote aside of its own files goes.
TEST(RecuperoInsiemi, INomiTildeDellUtenteRestanoInCartelleCollegate) {
    CartellaProva c;
    CartelleSuUnAltroDisco(c);
    const char* dellUtente[] = {"~appunti.txt", "~foto.nuovo", "~conti.ods.vecchio"};
    const char* delProgramma[] = {"~prova.scrittura", "~archivio.cna.nuovo"};
    for (const char* cartella : {"", "quv/", "nebu/"}) {
        for (const char* f : dellUtente) c.Scrivi(std::string(cartella) + f, std::string("del'utente ") + f);
        for (const char* f : delProgramma) c.Scrivi(std::string(cartella) + f, "avanzo");
    }
    Avviato(c);  // the real start
    for (const char* cartella : {"", "quv/", "nebu/"}) {
        for (const char* f : dellUtente)
            EXPECT_EQ(c.Leggi(std::string(cartella) + f), std::string("del'utente ") + f) << cartella << f;
        for (const char* f : delProgramma)
            EXPECT_FALSE(fs::exists(c / (std::string(cartella) + f))) << cartella << f;
    }
}

// What an interrupted replacement of an earlier version of the program left
// (the old files moved aside as ~<name>.vecchio, the new ones written aside
// as ~<name>.nuovo, no journal): the start puts the old pair back while one
// of its files is missing, keeps the new pair once both are in place.
TEST(RecuperoInsiemi, AvanziDiUnaVersionePrecedente) {
    struct Caso {
        const char* dopo;
        std::vector<std::pair<const char*, int>> file;  // file of quv/ and the version it holds
        int attesa;
    };
    const Caso casi[] = {
        {"old sse aside",
         {{"~prova.sse.vecchio", 0}, {"prova.cna", 0}, {"~prova.sse.nuovo", 1}, {"~prova.cna.nuovo", 1}},
         0},
        {"both aside",
         {{"~prova.sse.vecchio", 0}, {"~prova.cna.vecchio", 0}, {"~prova.sse.nuovo", 1}, {"~prova.cna.nuovo", 1}},
         0},
        {"new sse placed",
         {{"prova.sse", 1}, {"~prova.sse.vecchio", 0}, {"~prova.cna.vecchio", 0}, {"~prova.cna.nuovo", 1}},
         0},
        {"both placed", {{"prova.sse", 1}, {"prova.cna", 1}, {"~prova.sse.vecchio", 0}, {"~prova.cna.vecchio", 0}}, 1},
        {"one removed", {{"prova.sse", 1}, {"prova.cna", 1}, {"~prova.cna.vecchio", 0}}, 1},
    };
    // The bytes of each version, as a save writes them.
    std::string byte[2][2];
    {
        CartellaProva c;
        auto p = Avviato(c);
        for (int v : {0, 1}) {
            ASSERT_TRUE(SalvaSistemaVersione(*p, v));
            byte[v][0] = c.Leggi("quv/prova.sse");
            byte[v][1] = c.Leggi("quv/prova.cna");
        }
    }
    for (const Caso& caso : casi) {
        CartellaProva c;
        for (const auto& [nome, v] : caso.file)
            c.Scrivi(std::string("quv/") + nome, byte[v][std::string(nome).find(".cna") == std::string::npos ? 0 : 1]);
        auto p = Avviato(c);  // the real start
        EXPECT_EQ(VersioneSistema(*p), caso.attesa) << caso.dopo;
        EXPECT_EQ(FileTilde(c), std::vector<std::string>()) << caso.dopo;
    }
}

// A merge's or an operation's result that cannot be put in place is told as
// what it is, a file not replaced, never as a damaged source system.
TEST(RecuperoInsiemi, RisultatoNonSalvatoDettoComE) {
    CartellaProva c;
    auto p = Avviato(c);
    SalvaSorgenti(*p);
    Sostituzione::PrimaDelPasso = [](int passo) { return passo == 2 ? ENOSPC : 0; };
    DomandeProva d;
    SceltaUnione unione;
    unione.Primo = "sorgente1";
    unione.Secondo = "sorgente0";
    unione.Nome = "prova";
    unione.EliminaUguali = false;
    EXPECT_EQ(UnisciSistemi(p->Cartella, d, unione).Fine, FineUnione::Fallita);
    SceltaOperazione operazione;
    operazione.Operatore = "Somma Colonne";
    operazione.SistemaUno = "sorgente1";
    operazione.SistemaDue = "sorgente0";
    operazione.Destinazione = "prova";
    EXPECT_EQ(EseguiOperazione(p->Sistema, p->Cartella, *p, d, operazione).Fine, FineOperazione::Fallita);
    Sostituzione::PrimaDelPasso = nullptr;
    ASSERT_EQ(d.chieste.size(), 2u);
    for (const Messaggio& m : d.chieste) {
        EXPECT_EQ(m.Titolo, "Sistema non salvato:");
        EXPECT_TRUE(m.Errore);
        EXPECT_EQ(m.Righe[0], "Il sistema prova non è stato salvato:");
        EXPECT_NE(m.Righe[1].find("disco pieno"), std::string::npos) << m.Righe[1];
    }
    EXPECT_FALSE(fs::exists(c / "quv/prova.sse"));
    EXPECT_FALSE(fs::exists(c / "quv/prova.cna"));
    EXPECT_EQ(FileTilde(c), std::vector<std::string>());
}

// An export to a drive killed before each step of its replacement: the drive
// is outside the program folder, so it is the program's next touch of the
// drive (the import list, an import from it, an export of another system to
// it) that makes its pair whole, the old one or the new one, before reading
// or writing there, and leaves nothing aside.
TEST(RecuperoInsiemi, EsportazioneUccisaRecuperataSullUnita) {
    const CoppiaSuUnita* versioni[] = {&CoppiaDaImportare(0, false), &CoppiaDaImportare(1, false)};
    auto versioneSullUnita = [&](const CartellaProva& c) {
        for (int v : {0, 1})
            if (c.Leggi("unita/prova.sse") == versioni[v]->Sistema &&
                c.Leggi("unita/prova.cna") == versioni[v]->Colonne)
                return v;
        return -1;
    };
    auto nienteAParte = [](const CartellaProva& c) {
        std::vector<std::string> trovati;
        for (const auto& f : fs::directory_iterator(c / "unita"))
            if (f.path().filename().string()[0] == '~') trovati.push_back(f.path().filename().string());
        return trovati;
    };
    const VoceElenco prova{"Sistema", "prova", 0};
    DomandeSi si;
    enum Tocco { Elenco, Importa, EsportaAltro };
    for (const Tocco tocco : {Elenco, Importa, EsportaAltro}) {
        int versionePrima = 0;
        for (int passo = 1;; ++passo) {
            ASSERT_LT(passo, 40) << "the replacement never ends";
            CartellaProva c;
            auto p = Avviato(c);
            fs::create_directories(c / "unita");
            auto nelProgramma = [&](int v) {
                ScriviFileAtomico(c / "quv/prova.sse", versioni[v]->Sistema);
                ScriviFileAtomico(c / "quv/prova.cna", versioni[v]->Colonne);
            };
            nelProgramma(0);
            ASSERT_TRUE(CopiaVoce(c.Percorso(), c / "unita", prova, true, si).Riuscito);
            nelProgramma(1);
            const bool ucciso = UccisoAlPasso(passo, [&] { CopiaVoce(c.Percorso(), c / "unita", prova, true, si); });
            const std::string dove = "tocco " + std::to_string(tocco) + ", passo " + std::to_string(passo);
            switch (tocco) {
            case Elenco: {
                const std::vector<VoceElenco> elenco = ElencaPerCopia(c.Percorso(), c / "unita", false);
                EXPECT_TRUE(std::any_of(elenco.begin(), elenco.end(), [](const VoceElenco& v) {
                    return v.Nome == "prova";
                })) << dove;
                break;
            }
            case Importa:
                fs::remove(c / "quv/prova.sse");
                fs::remove(c / "quv/prova.cna");
                EXPECT_TRUE(CopiaVoce(c.Percorso(), c / "unita", prova, false, si).Riuscito) << dove;
                EXPECT_EQ(VersioneSistema(*p), versioneSullUnita(c)) << dove;
                break;
            case EsportaAltro:
                c.Scrivi("quv/altro.sse", "altro");
                EXPECT_TRUE(CopiaVoce(c.Percorso(), c / "unita", {"Sistema", "altro", 0}, true, si).Riuscito) << dove;
                break;
            }
            const int versione = versioneSullUnita(c);
            EXPECT_TRUE(versione == 0 || versione == 1) << dove;
            EXPECT_GE(versione, versionePrima) << dove << ": the old pair came back after the new one";
            EXPECT_EQ(nienteAParte(c), std::vector<std::string>()) << dove;
            versionePrima = versione;
            if (!ucciso) break;
        }
        EXPECT_EQ(versionePrima, 1) << tocco;
    }
}

// The publication export killed before each step: the next export finds the
// previous pair or the new one whole, so the information text of the version
// file goes on, and nothing stays aside in the export folder.
TEST(RecuperoInsiemi, PubblicazioneUccisaRecuperataAllaSeguente) {
    for (int passo = 1;; ++passo) {
        ASSERT_LT(passo, 40) << "the replacement never ends";
        CartellaProva c;
        Programma p(c.Percorso(), Capacita);
        const fs::path cartella = c / "pubblicazione";
        c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(ArchivioProva(1990)));
        ASSERT_EQ(EsportaPubblicazione(p, cartella, "17-12-2026"), "");
        c.Scrivi("pubblicazione/versione.txt", "100\r\n1990\r\nBuona fortuna\r\n17-12-2026\r\n");
        c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(ArchivioProva(2000)));
        const bool ucciso = UccisoAlPasso(passo, [&] { EsportaPubblicazione(p, cartella, "18-12-2026"); });
        ASSERT_EQ(EsportaPubblicazione(p, cartella, "19-12-2026"), "") << "passo " << passo;
        EXPECT_EQ(c.Leggi("pubblicazione/versione.txt"), "100\r\n2000\r\nBuona fortuna\r\n19-12-2026\r\n")
            << "passo " << passo;
        for (const auto& f : fs::directory_iterator(cartella))
            EXPECT_NE(f.path().filename().string()[0], '~') << "passo " << passo << ": " << f.path();
        if (!ucciso) break;
    }
}
