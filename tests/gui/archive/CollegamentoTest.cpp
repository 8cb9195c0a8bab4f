#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/app/Programma.h"
#include "core/archive/AggiornamentoArchivio.h"
#include "core/archive/FileArchivio.h"
#include "gui/app/Quintastella.h"
#include "gui/archive/Collegamento.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"
#include "support/ServerProva.h"
#include "support/SupportoArchivio.h"

namespace fs = std::filesystem;

namespace {

// The server's archive text: draws da..a (1-based, inclusive) of the made-up archive.
QByteArray Testo(int da, int a) {
    std::vector<std::string> r;
    for (int i = da; i <= a; ++i) r.push_back(RigaMasterNumero(i - 1));
    return QByteArray::fromStdString(FileDaRighe(r));
}

struct Ambiente {
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    DomandeProva d;
    ServerProva server{"100\r\n1\r\nNuove estrazioni\r\n"};
    std::string master = FileDaRighe(ArchivioProva(2000));
    explicit Ambiente(bool conSito = true) {
        c.Scrivi(FileArchivioColonneVincenti, master);
        c.Scrivi(FileArchivioInGioco, FileDaRighe({ArchivioProva(1)[0].substr(0, 28)}));
        if (conSito) c.Scrivi("nebu/sito.txt", server.Sito() + "\r\n");
    }
    void Archivio(QByteArray testo) { server.Pagina("/archivi/prelquint2/archivio.txt", std::move(testo)); }
    QString Stato(Collegamento& f) { return f.findChild<QLabel*>("Label2")->text(); }
};

}  // namespace

TEST(Collegamento, UnioneDalMenuEApreLaRicerca) {
    Ambiente a;
    a.Archivio(Testo(1971, 2010));
    Quintastella principale(a.p, a.d);
    QString ricerca;
    QuandoModale([&](QWidget* w) {
        auto* f = qobject_cast<Collegamento*>(w);
        ASSERT_NE(f, nullptr);
        QTest::mouseClick(f->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        EXPECT_EQ(a.Stato(*f), "Archivio scaricato regolarmente.");
        EXPECT_EQ(f->findChild<QLabel*>("TextInf")->text(), "Nuove estrazioni");
        EXPECT_TRUE(fs::exists(a.c / FileArchivioScaricato));
        // The master is touched only when the window closes.
        EXPECT_EQ(a.c.Leggi(FileArchivioColonneVincenti), a.master);
        QuandoModale([&](QWidget* r) {
            ricerca = r->objectName();
            r->close();
        });
        f->close();
    });
    principale.Esegui("MenuArchivio_2");
    EXPECT_EQ(ricerca, "Ricerca");
    std::vector<std::string> attese = ArchivioProva(1970);
    for (int i = 1971; i <= 2010; ++i) attese.push_back(RigaMasterNumero(i - 1));
    EXPECT_EQ(a.c.Leggi(FileArchivioColonneVincenti), FileDaRighe(attese));
    EXPECT_FALSE(fs::exists(a.c / FileArchivioScaricato));
    EXPECT_FALSE(fs::exists(a.c / FileVersioneScaricata));
    EXPECT_TRUE(a.d.chieste.empty());
}

TEST(Collegamento, TestiRifiutatiLascianoIlMaster) {
    struct Caso {
        const char* nome;
        QByteArray testo;
        std::string titolo;
    };
    std::string danneggiato = Testo(1971, 2010).toStdString();
    danneggiato.replace(danneggiato.find("\r\n") + 2, 2, "xx");
    const Caso casi[] = {
        {"stessa ultima estrazione", Testo(1971, 2000), "Aggiornamento non disponibile."},
        {"ultima estrazione assente", Testo(2001, 2010), "Aggiornamento archivio rifiutato:"},
        {"riga danneggiata", QByteArray::fromStdString(danneggiato), "Aggiornamento archivio rifiutato:"},
        {"risposta troppo lunga", QByteArray(int(MassimoTestoScaricato) + 10, '1'), "Aggiornamento archivio fallito."},
    };
    for (const Caso& caso : casi) {
        Ambiente a;
        a.Archivio(caso.testo);
        Collegamento f(a.p, a.d);
        ASSERT_TRUE(f.Aperta());
        f.show();
        f.Scarica();
        ASSERT_FALSE(a.d.chieste.empty()) << caso.nome;
        EXPECT_EQ(a.d.chieste.back().Titolo, caso.titolo) << caso.nome;
        EXPECT_NE(a.Stato(f).toStdString().find("Archivio non scaricato."), std::string::npos) << caso.nome;
        if (caso.titolo == "Aggiornamento archivio rifiutato:") { EXPECT_FALSE(a.d.chieste.back().Righe[1].empty()); }
        f.close();
        EXPECT_EQ(a.c.Leggi(FileArchivioColonneVincenti), a.master) << caso.nome;
        EXPECT_EQ(a.d.chieste.back().Titolo, caso.titolo) << caso.nome;  // no search settings opened
    }
}

TEST(Collegamento, SitoIrraggiungibileONonImpostato) {
    {
        Ambiente a;
        a.c.Scrivi("nebu/sito.txt", "http://127.0.0.1:1\r\n");
        Collegamento f(a.p, a.d);
        f.show();
        f.Scarica();
        ASSERT_EQ(a.d.chieste.size(), 2u);  // the version text, then the archive
        EXPECT_EQ(a.d.chieste[0].Titolo, "Aggiornamento fallito");
        EXPECT_EQ(a.d.chieste[1].Titolo, "Aggiornamento archivio fallito.");
        f.close();
        EXPECT_EQ(a.c.Leggi(FileArchivioColonneVincenti), a.master);
    }
    Ambiente senza(false);
    Collegamento g(senza.p, senza.d);
    g.show();
    EXPECT_FALSE(g.findChild<QPushButton*>("Command2")->isEnabled());
    EXPECT_NE(senza.Stato(g).toStdString().find("non disponibile"), std::string::npos);
}

TEST(Collegamento, NessunaChiusuraDuranteloScaricamento) {
    Ambiente a;
    a.Archivio(Testo(1971, 2010));
    a.server.Ritardo(300);
    Collegamento f(a.p, a.d);
    f.show();
    bool chiusa = true;
    QTimer::singleShot(100, &f, [&] {
        EXPECT_TRUE(f.InCorso());
        chiusa = f.close();
    });
    f.Scarica();
    EXPECT_FALSE(chiusa);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.StatoAggiornamento(), AggiornamentoUnito);
    QuandoModale([](QWidget* r) { r->close(); });
    EXPECT_TRUE(f.close());
}

TEST(Collegamento, ArchivioSenzaUltimaEstrazioneNonSiApre) {
    Ambiente a;
    a.c.Scrivi(FileArchivioColonneVincenti, "");
    ApriCollegamento(a.p, a.d, nullptr);
    ASSERT_EQ(a.d.chieste.size(), 1u);
    EXPECT_EQ(a.d.chieste[0].Righe[0], "Troppe colonne mancanti in Archivio");
    EXPECT_EQ(a.c.Leggi(FileArchivioColonneVincenti), "");
}
