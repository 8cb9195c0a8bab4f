// Develops one saved system as the program does and reports the figures:
//
//     qs_sviluppa_sistema <program folder> <system name>
//
// loads quv/<name>.sse with its columns, develops it, saves the system and its
// columns, and prints one figure a line: colonne_condizionate, colonne_ridotte,
// colonne_in_memoria and secondi (the development alone).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/program/AvvioUscita.h"
#include "core/app/Avvisi.h"
#include "core/program/Programma.h"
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
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s <cartella del programma> <nome del sistema>\n", argv[0]);
        return 2;
    }
    Programma p{std::filesystem::path(argv[1])};
    // The program as start-up prepares it: the store, the settings and the
    // archive statistics (pair delays) that some conditions test.
    if (!AvviaProgramma(p)) {
        std::fprintf(stderr, "Memoria insufficiente\n");
        return 1;
    }
    DomandeTerminale domande;
    const EsitoFile letto = LeggiSistema(p, argv[2], 0);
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
    std::printf("secondi %.3f\n", durata.count());
    return 0;
}
