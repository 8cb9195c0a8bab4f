#include "core/program/AvvioUscita.h"

#include <fstream>
#include <system_error>
#include <vector>

#include "core/system/EuroNumeri.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureArchivio.h"
#include "core/app/TestoFile.h"
#include "core/archive/SelezioneArchivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/program/Azzeramenti.h"

namespace fs = std::filesystem;

void CopiaFileMancanti(const fs::path& origine, const fs::path& destinazione) {
    std::error_code ec;
    fs::create_directories(destinazione, ec);
    if (!fs::is_directory(origine, ec)) return;
    for (auto it = fs::recursive_directory_iterator(origine, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->path().filename() == ".gitkeep") continue;  // keeps empty folders in the repository
        const fs::path relativo = fs::relative(it->path(), origine, ec);
        const fs::path bersaglio = destinazione / relativo;
        if (it->is_directory(ec)) {
            fs::create_directories(bersaglio, ec);
        } else if (!fs::exists(bersaglio, ec)) {
            fs::copy_file(it->path(), bersaglio, ec);
        }
    }
}

bool AvviaProgramma(Programma& p, const std::function<bool(int32_t)>& prova) {
    SistemaCorrente& s = p.Sistema;
    s.CoperturaPercento = 100;
    p.CopieStampa = 1;
    const int32_t raggiunta = AllocaConRiduzione(
        p.MaxColonneRichiesto, prova ? prova : [&s](int32_t max) { return s.Colonne.Alloca(max); });
    if (raggiunta < p.MaxColonneRichiesto) return false;
    if (prova && !s.Colonne.Allocata()) s.Colonne.Alloca(raggiunta);
    s.TipoSviluppo = SviluppoIntegrale;
    // Before anything is read: a save a crash interrupted is made whole first.
    EliminaFileTemporanei(p);
    SeguiArchivioMasterAllAvvio(p);
    CalcolaStatisticheArchivio(p);
    LeggiImpostazioni(p.Cartella, p.Impostazioni);
    p.Condizioni.SchemiPredefiniti();
    CeilFileSi(p);
    p.VarieErrate = LeggiImpostazioniVarie(p.Cartella, p.Varie);
    ScegliModelloSchedina(p.Varie, p.Cartella);
    p.Tabelle.LettereLivello();
    p.Tabelle.CompilaTabellaIntegrali();
    CalcolaRitardiNumeri(p);
    ContaConcorsi(p);
    CalcolaCoppieEuroNumeri(p.Varie, p.Sistema);
    LeggiTaratura(p.Cartella, p.Varie.NomeTaratura, p.Impostazioni);
    p.CartellaNonScrivibile = ProvaScrittura(p.Cartella);
    return true;
}

Messaggio MessaggioCartellaNonScrivibile(const fs::path& cartella, int codiceErrno) {
    return NuovoErrore(
        "Cartella dei dati non scrivibile:",
        {"Impossibile scrivere nella cartella dei dati", cartella.string() + ":", MotivoErrore(codiceErrno) + ".",
         "Nulla potrà esservi salvato, né si potrà sviluppare un sistema."});
}

std::string ChiudiProgramma(Programma& p) {
    int32_t salta = 0;
    std::string errore = SalvaImpostazioni(p.Cartella, p.Impostazioni, salta);
    const std::string errVarie = SalvaImpostazioniVarie(p.Cartella, p.Varie);
    if (errore.empty()) errore = errVarie;
    p.Sistema.Colonne.Libera();
    EliminaFileEccedenza(p);
    return errore;
}

std::string CapitoloPrincipale(const Programma& p) {
    return "Programma del Quintastella   ...Nome sistema = " + p.Sistema.NomeSistema + ".cna";
}

std::string CapitoloPronostico(const Programma& p) {
    return "Pronostico   ...Nome sistema = " + p.Sistema.NomeSistema + ".cna";
}

void CeilFileSi(Programma& p) {
    for (int n = 0;; ++n) {
        const std::string nome = "quv" + std::to_string(n);
        std::ifstream f(TrovaSenzaMaiuscole(p.Percorso("quv"), nome + ".sse"));
        if (!f.is_open()) {
            p.Sistema.NomeSistema = nome;
            return;
        }
    }
}

void EliminaFileEccedenza(const Programma& p) {
    std::error_code ec;
    fs::remove(p.Percorso(FileEccedenza), ec);
}

void EliminaFileTemporanei(const Programma& p) {
    std::error_code ec;
    std::vector<fs::path> cartelle = {p.Cartella};
    for (auto it = fs::recursive_directory_iterator(p.Cartella, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec)) cartelle.push_back(it->path());
    for (const fs::path& cartella : cartelle) {
        RecuperaInsiemi(cartella);
        EliminaProvvisori(cartella);
    }
    // In the program folder itself every "~" file is the program's own; a
    // journal that could not be recovered yet stays for the next start.
    for (const auto& voce : fs::directory_iterator(p.Cartella, ec)) {
        const std::string nome = voce.path().filename().string();
        if (!nome.empty() && nome[0] == '~' && !nome.ends_with(".insieme") && !voce.is_directory(ec))
            fs::remove(voce.path(), ec);
    }
}

namespace {

Messaggio DomandaSalvataggio(const Programma& p) {
    Messaggio m;
    m.Modo = ModoAvvisoSiNoAnnulla;
    m.Titolo = "Nome sistema = " + p.Sistema.NomeSistema + ".cna";
    m.Righe[2] = "Salvare il sistema?  " + p.Sistema.NomeSistema + ".cna";
    return m;
}

}  // namespace

bool SalvareIlFile(Programma& p, Domande& d, const std::function<bool()>& salva, bool sistemaSostituito,
                   int* rispostaData) {
    if (rispostaData) *rispostaData = 0;
    if (p.Sistema.SistemaModificato) {
        const int risposta = d.Avviso(DomandaSalvataggio(p));
        if (rispostaData) *rispostaData = risposta;
        if (risposta == RispostaAnnulla) return true;
        if (risposta == RispostaSi) {
            // A save that did not happen stops the caller: the changes would be lost.
            if (!salva()) return true;
        } else if (risposta == RispostaNo && sistemaSostituito) {
            EliminaFileEccedenza(p);
        }
    }
    p.Sistema.SistemaModificato = false;
    return false;
}

bool ChiediSalvataggio(Programma& p, Domande& d, const std::function<bool()>& salva) {
    if (!p.Sistema.SistemaModificato) return false;
    const int risposta = d.Avviso(DomandaSalvataggio(p));
    if (risposta == RispostaAnnulla) return true;
    if (risposta == RispostaSi) return !salva();
    return false;
}

bool ConfermaSostituzione(const Programma& p, Domande& d) {
    // Names are looked up without regard to case: "pippo" replaces "Pippo".
    std::ifstream f(TrovaSenzaMaiuscole(p.Percorso("quv"), p.Sistema.NomeSistema + ".sse"));
    if (!f.is_open()) return true;
    Messaggio m;
    m.Modo = ModoAvvisoSiNo;
    m.Titolo = "Nome sistema = " + p.Sistema.NomeSistema + ".cna";
    m.Righe[1] = "File già esistente  = " + p.Sistema.NomeSistema + ".cna";
    m.Righe[2] = "Sostituire il file?";
    m.FuocoSulRifiuto = true;
    return d.Avviso(m) == RispostaSi;
}
