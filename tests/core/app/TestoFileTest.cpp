#include <gtest/gtest.h>

#include "core/app/TestoFile.h"
#include "support/CartellaProva.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>
#include <vector>

TEST(TestoFile, NumeriConSegnoEBlankFinale) {
    ScrittoreTesto s;
    s.Numero(0).Numero(1).Numero(2).FineRiga().Numero(-3).Numero(1200).FineRiga().Testo("Sistema, con virgola");
    EXPECT_EQ(s.Byte(), " 0  1  2 \r\n-3  1200 \r\nSistema, con virgola\r\n");
}

TEST(TestoFile, LetturaElencoSegueLeRegoleDelleVoci) {
    // Numbers end at a blank, comma or line end; line ends mean nothing between numbers;
    // LF alone is accepted; a text item runs up to a comma or the line end; quotes removed.
    LettoreTesto in(" 0  1  2 \r\n-3 ,7\n\n 44\r\n  prima parte, \"seconda, quotata\"\r\n\r\nultima", "prova");
    EXPECT_EQ(in.Numero<int32_t>(), 0);
    EXPECT_EQ(in.Numero<int32_t>(), 1);
    EXPECT_EQ(in.Numero<int32_t>(), 2);
    EXPECT_EQ(in.Numero<int16_t>(), -3);
    EXPECT_EQ(in.Numero<uint8_t>(), 7);
    EXPECT_EQ(in.Numero<int32_t>(), 44);
    EXPECT_EQ(in.Testo(), "prima parte");
    EXPECT_EQ(in.Testo(), "seconda, quotata");
    EXPECT_EQ(in.Testo(), "");  // an empty line is an empty text
    EXPECT_EQ(in.Testo(), "ultima");
    EXPECT_TRUE(in.Fine());
}

TEST(TestoFile, ValoreFuoriTipoOTestoFallisceConRiga) {
    struct Caso { const char* byte; };
    for (const Caso c : {Caso{" 1 \r\n 300 "}, Caso{" 1 \r\n abc "}, Caso{" 1 \r\n-1 "}, Caso{" 1 \r\n 300\r\n 5 \r\n"}}) {
        LettoreTesto in(c.byte, "nebu/varie.csv");
        EXPECT_EQ(in.Numero<uint8_t>(), 1);
        try {
            in.Numero<uint8_t>();
            FAIL() << c.byte;
        } catch (const ErroreLettura& e) {
            EXPECT_EQ(e.Riga, 2);
            EXPECT_EQ(e.File, "nebu/varie.csv");
        }
    }
    LettoreTesto vuoto("   \r\n", "x");
    EXPECT_THROW(vuoto.Numero<int32_t>(), ErroreLettura);
}

// A bad value in a message: quoted whole when short, cut after a few
// characters with "…" when long, and every character that does not read on
// screen (a control, a byte that is no UTF-8) shown as "?".
TEST(TestoFile, UnValoreSiCitaInBreve) {
    const struct {
        std::string testo;
        const char* citato;
    } casi[] = {
        {"x", "\"x\""},
        {"", "\"\""},
        {"città", "\"città\""},
        {std::string(300'000, '7'), "\"7777777777777777…\""},
        {"a\tb\x01\x7F", "\"a?b??\""},
        {"\xC2\x81" "z", "\"?z\""},                // a C1 control
        {"\xC3", "\"?\""},                      // a character cut in half
        {"\xFF\xFE" "ab", "\"??ab\""},            // bytes that are no UTF-8
        {"0123456789abcdef", "\"0123456789abcdef\""},  // exactly as many as shown
    };
    for (const auto& c : casi) EXPECT_EQ(CitazioneBreve(c.testo), c.citato) << c.testo.substr(0, 20);
    EXPECT_EQ(CitazioneBreve("abcdef", 2), "\"ab…\"");
    LettoreTesto l(std::string(300'000, '7') + "x", "quv/sette.sse");
    try {
        l.Intero(0, 10);
        FAIL();
    } catch (const ErroreLettura& e) {
        EXPECT_EQ(e.Motivo, "valore non numerico \"7777777777777777…\"");
    }
}

TEST(TestoFile, Windows1252AndataERitorno) {
    const std::string utf8 = "Perché € è così";
    const std::string cp = Utf8ACp1252(utf8);
    EXPECT_EQ(cp, "Perch\xE9 \x80 \xE8 cos\xEC");
    EXPECT_EQ(Cp1252AUtf8(cp), utf8);
    EXPECT_EQ(Utf8ACp1252("\xE4\xB8\xAD"), "?");  // not in the code page
}

TEST(TestoFile, SostituzioneAtomicaLasciaIntattoIlVecchioSeFallisce) {
    CartellaProva c;
    ScrittoreTesto s;
    s.Numero(5).FineRiga();
    s.Salva(c / "nebu/a.txt");
    EXPECT_EQ(c.Leggi("nebu/a.txt"), " 5 \r\n");
    EXPECT_THROW(ScriviFileAtomico(c / "manca/a.txt", "x"), ErroreScrittura);
    std::filesystem::permissions(c / "nebu", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::geteuid() != 0) {  // root ignores permissions
        EXPECT_THROW(ScriviFileAtomico(c / "nebu/a.txt", "nuovo"), ErroreScrittura);
        EXPECT_EQ(c.Leggi("nebu/a.txt"), " 5 \r\n");
    }
    std::filesystem::permissions(c / "nebu", std::filesystem::perms::owner_all);
}

TEST(TestoFile, MotiviDegliErroriInItaliano) {
    const std::pair<int, const char*> casi[] = {
        {EACCES, "permesso negato"},      {EPERM, "permesso negato"},   {EROFS, "permesso negato"},
        {ENOENT, "cartella inesistente"}, {ENOTDIR, "cartella inesistente"},
        {ENOSPC, "disco pieno"},          {EDQUOT, "disco pieno"},      {EIO, "errore di sistema 5"},
        {EISDIR, "al suo posto c'è una cartella"}, {ELOOP, "al suo posto c'è un collegamento"},
    };
    for (const auto& [codice, motivo] : casi) {
        EXPECT_EQ(MotivoErrore(codice), motivo) << codice;
        EXPECT_EQ(MotivoErrore(std::error_code(codice, std::generic_category())), motivo) << codice;
    }
    // The message of a failed write names the file and the reason, never the system's English text.
    CartellaProva c;
    try {
        ScriviFileAtomico(c / "manca/a.txt", "x");
        FAIL();
    } catch (const ErroreScrittura& e) {
        EXPECT_EQ(std::string(e.what()), "Impossibile scrivere il file " + (c / "manca/a.txt").string() +
                                             ": cartella inesistente");
    }
}

// Whether a folder can be written is tried by making a file there, which
// holds for the super-user too; the trial leaves nothing behind.
TEST(TestoFile, ProvaScritturaCreaUnFileENonLasciaNulla) {
    CartellaProva c;
    c.Scrivi("file", "x");
    std::filesystem::create_directories(c / "sola");
    std::filesystem::permissions(c / "sola", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    struct Caso {
        std::string cartella;
        int errore;
    };
    const Caso casi[] = {{"quv", 0}, {"manca", ENOENT}, {"file", ENOTDIR}, {"file/dati", ENOTDIR}, {"sola", EACCES}};
    for (const Caso& k : casi) {
        if (k.cartella == "sola" && ::geteuid() == 0) continue;  // root ignores permissions
        EXPECT_EQ(ProvaScrittura(c / k.cartella), k.errore) << k.cartella;
    }
    std::filesystem::permissions(c / "sola", std::filesystem::perms::owner_all);
    EXPECT_TRUE(std::filesystem::is_empty(c / "quv"));
}

TEST(TestoFile, NomiCercatiSenzaMaiuscole) {
    CartellaProva c;
    c.Scrivi("quv/Mio Sistema.sse", "x");
    EXPECT_EQ(TrovaSenzaMaiuscole(c / "quv", "mio sistema.sse").filename(), "Mio Sistema.sse");
    EXPECT_EQ(TrovaSenzaMaiuscole(c / "quv", "altro.sse").filename(), "altro.sse");
}

// A replacement whose journal is left behind (its removal refused, as after
// a crash at the last step) is read back and finished by the recovery, and
// the journal holds names with a blank, an accent, '%' and a line end.
TEST(TestoFile, GiornaleConNomiInsolitiRecuperato) {
    namespace fs = std::filesystem;
    CartellaProva c;
    const std::string nome = "quv/50% \xC3\xA0\nb";
    c.Scrivi(nome + ".sse", "vecchio s");
    c.Scrivi(nome + ".cna", "vecchio c");
    const fs::path sse = c / (nome + ".sse"), cna = c / (nome + ".cna");
    // Two old files: the journal, two aside, two in place, two removed, then the journal's own removal.
    Sostituzione::PrimaDelPasso = [](int passo) { return passo == 8 ? EACCES : 0; };
    SostituisciInsieme({{ScriviAccanto(sse, "nuovo s"), sse}, {ScriviAccanto(cna, "nuovo c"), cna}});
    Sostituzione::PrimaDelPasso = nullptr;
    const fs::path giornale = c / ("quv/~50% \xC3\xA0\nb.sse.insieme");
    ASSERT_TRUE(fs::exists(giornale));
    RecuperaInsiemi(c / "quv");
    EXPECT_FALSE(fs::exists(giornale));
    EXPECT_EQ(c.Leggi(nome + ".sse"), "nuovo s");
    EXPECT_EQ(c.Leggi(nome + ".cna"), "nuovo c");
}

// A link planted at the name a new file is written aside to (dangling, or to
// a file elsewhere) is never written through: the link goes, the file is
// made anew in its place, and nothing outside the folder changes.
TEST(TestoFile, FileAccantoMaiAttraversoUnCollegamento) {
    namespace fs = std::filesystem;
    CartellaProva c;
    CartellaProva fuori;
    fuori.Scrivi("esistente.txt", "suo");
    const fs::path bersagli[] = {fuori / "mancante.txt", fuori / "esistente.txt"};
    for (const fs::path& bersaglio : bersagli) {
        fs::create_directories(c / "quv");
        fs::remove(c / "quv/~x.sse.nuovo");
        fs::create_symlink(bersaglio, c / "quv/~x.sse.nuovo");
        ScriviFileAtomico(c / "quv/x.sse", "nuovo");
        EXPECT_EQ(c.Leggi("quv/x.sse"), "nuovo") << bersaglio;
        EXPECT_FALSE(fs::is_symlink(fs::symlink_status(c / "quv/x.sse"))) << bersaglio;
        EXPECT_FALSE(fs::exists(fs::symlink_status(c / "quv/~x.sse.nuovo"))) << bersaglio;
    }
    EXPECT_FALSE(fs::exists(fuori / "mancante.txt"));
    EXPECT_EQ(fuori.Leggi("esistente.txt"), "suo");
    // The same for a file written in pieces by the program (a work file).
    fs::create_symlink(fuori / "mancante.txt", c / "quv/~y.cna.nuovo");
    std::FILE* f = ApriFileNuovo(c / "quv/~y.cna.nuovo");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_FALSE(fs::exists(fuori / "mancante.txt"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c / "quv/~y.cna.nuovo")));
}

// Something other than a file at a destination of a set (a folder the user
// made there, holding a photo; a named pipe) refuses the whole set before
// anything is renamed: the error names it, every old file stays as it was,
// the thing in the way is untouched, and neither a journal nor a new file is
// left.  A link there is a stale entry: it goes, what it points to stays, and
// the set is saved.
TEST(TestoFile, InsiemeConUnaCartellaAlPostoDiUnFileRifiutato) {
    namespace fs = std::filesystem;
    enum class Cosa { Cartella, Tubo, Collegamento };
    struct Caso {
        const char* nome;
        const char* bloccato;  // the destination that is not a file
        Cosa cosa;
        const char* motivo;  // empty: the set is saved
    };
    const Caso casi[] = {
        {"folder at the first file", "prova.sse", Cosa::Cartella, "al suo posto c'è una cartella"},
        {"folder at the second file", "prova.cna", Cosa::Cartella, "al suo posto c'è una cartella"},
        {"pipe at the second file", "prova.cna", Cosa::Tubo, "al suo posto c'è un file speciale"},
        {"link at the second file", "prova.cna", Cosa::Collegamento, ""},
    };
    for (const Caso& k : casi) {
        CartellaProva c, fuori;
        fuori.Scrivi("suo.txt", "suo");
        for (const char* f : {"quv/prova.sse", "quv/prova.cna"}) c.Scrivi(f, "vecchio");
        const fs::path bloccato = c / (std::string("quv/") + k.bloccato);
        fs::remove(bloccato);
        if (k.cosa == Cosa::Collegamento)
            fs::create_symlink(fuori / "suo.txt", bloccato);
        else if (k.cosa == Cosa::Tubo)
            ASSERT_EQ(::mkfifo(bloccato.c_str(), 0644), 0);
        else
            c.Scrivi(std::string("quv/") + k.bloccato + "/foto.jpg", "foto");
        const fs::path sse = c / "quv/prova.sse", cna = c / "quv/prova.cna";
        const bool salvato = !*k.motivo;
        try {
            SostituisciInsieme({{ScriviAccanto(sse, "nuovo"), sse}, {ScriviAccanto(cna, "nuovo"), cna}});
            if (!salvato) ADD_FAILURE() << k.nome << ": replaced";
        } catch (const ErroreScrittura& e) {
            EXPECT_EQ(std::string(e.what()), salvato ? "" : MessaggioFileNonScritto(bloccato, k.motivo)) << k.nome;
        }
        std::vector<std::string> nomi;
        for (const auto& f : fs::directory_iterator(c / "quv")) nomi.push_back(f.path().filename().string());
        std::sort(nomi.begin(), nomi.end());
        EXPECT_EQ(nomi, (std::vector<std::string>{"prova.cna", "prova.sse"})) << k.nome;
        for (const char* f : {"quv/prova.sse", "quv/prova.cna"})
            if (salvato)
                EXPECT_EQ(c.Leggi(f), "nuovo") << k.nome;
            else if (bloccato != c / f) {
                EXPECT_EQ(c.Leggi(f), "vecchio") << k.nome;
            }
        switch (k.cosa) {
        case Cosa::Collegamento:
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(bloccato))) << k.nome;
            EXPECT_EQ(fuori.Leggi("suo.txt"), "suo") << k.nome;
            break;
        case Cosa::Tubo: EXPECT_TRUE(fs::is_fifo(fs::symlink_status(bloccato))) << k.nome; break;
        case Cosa::Cartella:
            EXPECT_EQ(c.Leggi(std::string("quv/") + k.bloccato + "/foto.jpg"), "foto") << k.nome;
            break;
        }
    }
}

// Every reader opens only a regular file, or a link to one: a folder, a pipe
// without a writer or a device, at the name or at the end of a link, and a
// dangling link, are refused at once, with the reason, and left as they are.
// The opener of the program's own files never goes through a link.
TEST(TestoFile, SiLeggeSoloUnFileNormale) {
    namespace fs = std::filesystem;
    CartellaProva c;
    c.Scrivi("vero.txt", "dentro");
    fs::create_directory(c / "cartella");
    ASSERT_EQ(::mkfifo((c / "tubo").c_str(), 0644), 0);
    fs::create_symlink(c / "cartella", c / "a-cartella");
    fs::create_symlink(c / "tubo", c / "a-tubo");
    fs::create_symlink("/dev/zero", c / "a-zero");
    fs::create_symlink(c / "mancante", c / "pendente");
    const struct {
        fs::path file;
        int motivo;
    } casi[] = {{c / "cartella", EISDIR}, {c / "tubo", EINVAL},   {"/dev/zero", EINVAL}, {c / "a-cartella", EISDIR},
                {c / "a-tubo", EINVAL},   {c / "a-zero", EINVAL}, {c / "pendente", ENOENT}};
    for (const auto& caso : casi) {
        for (auto* apri : {&ApriFileInLettura, &ApriFileProprioInLettura}) {
            errno = 0;
            EXPECT_EQ(apri(caso.file), nullptr) << caso.file;
            const bool collegamento = fs::is_symlink(fs::symlink_status(caso.file));
            EXPECT_EQ(errno, collegamento && apri == &ApriFileProprioInLettura ? ELOOP : caso.motivo) << caso.file;
        }
        std::string byte = "prima";
        EXPECT_FALSE(LeggiByteFile(caso.file, byte)) << caso.file;
        EXPECT_EQ(byte, "prima") << caso.file;
        EXPECT_EQ(CheVoce(caso.file), VoceFile::Altro) << caso.file;
        EXPECT_EQ(CheVocePropria(caso.file), VoceFile::Altro) << caso.file;
    }
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(c / "tubo")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(c / "a-tubo")));

    // A link the user made to a file reads as the file; the program's own
    // files are never read through it.
    fs::create_symlink(c / "vero.txt", c / "collegamento");
    for (const char* nome : {"vero.txt", "collegamento"}) {
        std::string byte;
        EXPECT_TRUE(LeggiByteFile(c / nome, byte)) << nome;
        EXPECT_EQ(byte, "dentro") << nome;
        EXPECT_EQ(CheVoce(c / nome), VoceFile::Regolare) << nome;
        // Read as any file, without the opening's wait-free mode.
        std::FILE* f = ApriFileInLettura(c / nome);
        ASSERT_NE(f, nullptr) << nome;
        EXPECT_EQ(::fcntl(::fileno(f), F_GETFL) & O_NONBLOCK, 0) << nome;
        std::fclose(f);
    }
    errno = 0;
    EXPECT_EQ(ApriFileProprioInLettura(c / "collegamento"), nullptr);
    EXPECT_EQ(errno, ELOOP);
    EXPECT_EQ(CheVocePropria(c / "collegamento"), VoceFile::Altro);
    EXPECT_EQ(CheVocePropria(c / "vero.txt"), VoceFile::Regolare);
    EXPECT_EQ(CheVoce(c / "mancante"), VoceFile::Mancante);
    EXPECT_EQ(CheVocePropria(c / "mancante"), VoceFile::Mancante);
    int32_t righe = -1;
    EXPECT_FALSE(ContaRigheFile(c / "tubo", righe));
    EXPECT_EQ(righe, 0);
}

// A file beyond the cap its reader gives is not read, with its own reason;
// one of exactly that size is, and so is any file without a cap.
TEST(TestoFile, UnFileOltreIlMassimoNonSiLegge) {
    namespace fs = std::filesystem;
    CartellaProva c;
    c.Scrivi("cinque.txt", "12345");
    std::string byte = "prima";
    errno = 0;
    EXPECT_FALSE(LeggiByteFile(c / "cinque.txt", byte, 4));
    EXPECT_EQ(errno, EFBIG);
    EXPECT_EQ(MotivoErrore(errno), "file troppo grande");
    EXPECT_EQ(byte, "prima");
    EXPECT_TRUE(LeggiByteFile(c / "cinque.txt", byte, 5));
    EXPECT_EQ(byte, "12345");
    // A sparse file of a gigabyte is refused by its size alone.
    c.Scrivi("rado.csv", "1");
    fs::resize_file(c / "rado.csv", uintmax_t{1} << 30);
    EXPECT_FALSE(LeggiByteFile(c / "rado.csv", byte, MassimoImpostazioni));
    EXPECT_EQ(errno, EFBIG);
    EXPECT_EQ(byte, "12345");
}
