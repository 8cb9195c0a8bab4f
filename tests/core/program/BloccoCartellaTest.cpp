// The data folder's lock, across processes: the system's lock is per open
// file, so a second program is a forked child here.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "core/program/BloccoCartella.h"
#include "support/CartellaProva.h"

namespace fs = std::filesystem;

namespace {

// What a lock taken in a child process gets (-1 when the child failed).
int EsitoInUnFiglio(const fs::path& cartella) {
    const pid_t figlio = fork();
    if (figlio == 0) {
        const BloccoCartella b(cartella);
        _exit(static_cast<int>(b.Stato()));
    }
    int stato = 0;
    if (figlio < 0 || waitpid(figlio, &stato, 0) != figlio || !WIFEXITED(stato)) return -1;
    return WEXITSTATUS(stato);
}

constexpr int Preso = static_cast<int>(BloccoCartella::Esito::Preso);
constexpr int InUso = static_cast<int>(BloccoCartella::Esito::InUso);

}  // namespace

TEST(BloccoCartella, UnaSecondaPresaSullaCartellaBloccataVieneRifiutata) {
    CartellaProva c;
    {
        const BloccoCartella primo(c.Percorso());
        ASSERT_EQ(primo.Stato(), BloccoCartella::Esito::Preso);
        EXPECT_EQ(EsitoInUnFiglio(c.Percorso()), InUso);
        // Within one process too: the window tests rely on it.
        EXPECT_EQ(BloccoCartella(c.Percorso()).Stato(), BloccoCartella::Esito::InUso);
        // Another folder is free.
        CartellaProva altra;
        EXPECT_EQ(EsitoInUnFiglio(altra.Percorso()), Preso);
    }
    // Released with its owner.
    EXPECT_EQ(EsitoInUnFiglio(c.Percorso()), Preso);
    EXPECT_TRUE(fs::is_regular_file(c / FileBlocco));
}

TEST(BloccoCartella, IlFileDiUnProgrammaUccisoVienePresoInCarico) {
    CartellaProva c;
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const pid_t figlio = fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        const BloccoCartella b(c.Percorso());
        const char preso = b.Stato() == BloccoCartella::Esito::Preso ? 's' : 'n';
        if (write(tubo[1], &preso, 1) != 1) _exit(1);
        for (;;) pause();
    }
    close(tubo[1]);
    char preso = 0;
    ASSERT_EQ(read(tubo[0], &preso, 1), 1);
    close(tubo[0]);
    EXPECT_EQ(preso, 's');
    EXPECT_EQ(BloccoCartella(c.Percorso()).Stato(), BloccoCartella::Esito::InUso);

    kill(figlio, SIGKILL);
    int stato = 0;
    ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(fs::is_regular_file(c / FileBlocco));  // left behind by the killed program
    EXPECT_EQ(BloccoCartella(c.Percorso()).Stato(), BloccoCartella::Esito::Preso);
}

TEST(BloccoCartella, NonSegueUnCollegamentoSimbolico) {
    CartellaProva c;
    CartellaProva fuori;
    fuori.Scrivi("altrui.txt", "dati altrui");
    // A dangling link and a link to someone's file: neither is followed, the
    // link alone goes and a plain file takes its place.
    for (const fs::path& bersaglio : {fuori / "creato", fuori / "altrui.txt"}) {
        fs::remove(c / FileBlocco);
        fs::create_symlink(bersaglio, c / FileBlocco);
        {
            const BloccoCartella b(c.Percorso());
            EXPECT_EQ(b.Stato(), BloccoCartella::Esito::Preso) << bersaglio;
            EXPECT_EQ(EsitoInUnFiglio(c.Percorso()), InUso) << bersaglio;
        }
        EXPECT_FALSE(fs::is_symlink(c / FileBlocco)) << bersaglio;
        EXPECT_TRUE(fs::is_regular_file(c / FileBlocco)) << bersaglio;
    }
    EXPECT_FALSE(fs::exists(fuori / "creato"));
    EXPECT_EQ(fuori.Leggi("altrui.txt"), "dati altrui");
}

TEST(BloccoCartella, LaCartellaInUsoVieneNominata) {
    const Messaggio m = MessaggioCartellaInUso("/home/utente/.local/share/quintastella");
    EXPECT_EQ(m.Modo, ModoAvvisoOk);
    EXPECT_EQ(m.Modo, ModoAvvisoOk);  // a notice: it asks nothing
    EXPECT_EQ(m.Titolo, "Cartella dei dati in uso:");
    EXPECT_EQ(m.Righe[1], "/home/utente/.local/share/quintastella");
    EXPECT_NE(m.Righe[2].find("già"), std::string::npos);
}

// A lock that cannot be had for another reason than another program is
// told with its reason in the user's words, naming the lock file.
TEST(BloccoCartella, UnBloccoMancatoVieneSpiegato) {
    CartellaProva c;
    fs::create_directory(c / FileBlocco);
    const BloccoCartella b(c.Percorso());
    ASSERT_EQ(b.Stato(), BloccoCartella::Esito::SenzaBlocco);
    const struct {
        int codice;
        const char* motivo;
    } casi[] = {{b.Errore(), "al suo posto c'è una cartella."},
                {EINVAL, "al suo posto c'è qualcosa che non è un file."},
                {ENOLCK, "il disco non permette di riservare i file."},
                {EACCES, "permesso negato."}};
    for (const auto& caso : casi) {
        const Messaggio m = MessaggioCartellaNonRiservata(c.Percorso(), caso.codice);
        EXPECT_EQ(m.Titolo, "Cartella dei dati non riservata:");
        EXPECT_EQ(m.Righe[1], (c / FileBlocco).string());
        EXPECT_EQ(m.Righe[2], caso.motivo) << caso.codice;
    }
}
