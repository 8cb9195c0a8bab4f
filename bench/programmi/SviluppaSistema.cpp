// Develops one saved system as the program does and reports the figures:
//
//     qs_sviluppa_sistema [--lavoratori N] <program folder> <system name>
//
// loads quv/<name>.sse with its columns, develops it on N workers (every core
// when not given), saves the system and its columns, and prints one figure a
// line: colonne_condizionate, colonne_ridotte, colonne_in_memoria, lavoratori
// and secondi (the development alone).
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/program/AvvioUscita.h"
#include "core/app/Avvisi.h"
#include "core/program/ProcedureFileSistema.h"
#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/development/LavoroParallelo.h"
#include "core/development/Sviluppo.h"
#include "core/system/FileSistema.h"

namespace {

class DomandeTerminale : public Domande {
public:
    int Avviso(const Messaggio& m) override {
        std::fprintf(stderr, "%s", m.Titolo.c_str());
        for (const std::string& r : m.Righe)
            if (!r.empty()) std::fprintf(stderr, " %s", r.c_str());
        std::fprintf(stderr, "\n");
        return RispostaNo;
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<const char*> argomenti;
    int lavoratori = 0;  // every core
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--lavoratori") != 0) {
            argomenti.push_back(argv[i]);
            continue;
        }
        const char* n = i + 1 < argc ? argv[++i] : "";
        const char* fine = n + std::strlen(n);
        const auto [dove, errore] = std::from_chars(n, fine, lavoratori);
        if (errore != std::errc() || dove != fine || lavoratori < 1) {
            std::fprintf(stderr, "--lavoratori vuole un numero intero da 1 in su\n");
            return 2;
        }
    }
    if (argomenti.size() != 2) {
        std::fprintf(stderr, "uso: %s [--lavoratori N] <cartella del programma> <nome del sistema>\n", argv[0]);
        return 2;
    }
    ImpostaLavoratoriSviluppo(lavoratori);
    Programma p{std::filesystem::path(argomenti[0])};
    // The program as start-up prepares it: the store, the settings and the
    // archive statistics (pair delays) that some conditions test.
    if (!AvviaProgramma(p)) {
        std::fprintf(stderr, "Memoria insufficiente\n");
        return 1;
    }
    DomandeTerminale domande;
    const EsitoFile letto = LeggiSistema(p, argomenti[1], 0);
    if (!letto.Riuscito) {
        MostraEsito(domande, letto);
        return 1;
    }

    OpzioniSviluppo opzioni;
    opzioni.Messaggi = &domande;
    const auto inizio = std::chrono::steady_clock::now();
    AvviaSviluppo(p, opzioni);
    const std::chrono::duration<double> durata = std::chrono::steady_clock::now() - inizio;
    if (p.InterrompiSviluppo != 0) return 1;

    p.Varie.SalvaColonneConSistema = 1;
    const EsitoFile salvato = SalvaSistema(p);
    if (!salvato.Riuscito) {
        MostraEsito(domande, salvato);
        return 1;
    }
    std::printf("colonne_condizionate %d\n", p.Sistema.NumColonneCondizionate);
    std::printf("colonne_ridotte %d\n", p.Sistema.NumColonneRidotte);
    std::printf("colonne_in_memoria %d\n", p.Sistema.NumColonneInMemoria);
    std::printf("lavoratori %d\n", LavoratoriSviluppo());
    std::printf("secondi %.3f\n", durata.count());
    return 0;
}
