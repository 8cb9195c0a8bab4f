// The checking windows: "Spoglio:" after a check of a developed system, with
// its results grid and its chart, and "Confronta Sistema Archivio:" after a
// comparison with the sample archive.
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTableWidget>
#include <filesystem>
#include <fstream>

#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureArchivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "gui/checking/Confrontiamo.h"
#include "gui/checking/Spoglio.h"
#include "gui/app/CartellaProgramma.h"
#include "gui/program/Quintastella.h"
#include "gui/app/QuadranteNumeri.h"
#include "screenshot/Foto.h"

namespace {

// The 792 columns of the numbers 3..14, in the store.
void SistemaDiProva(Programma& p) {
    int32_t r = 0;
    const int32_t capacita = p.Sistema.Colonne.MaxColonne();
    for (int a = 3; a <= 14; ++a)
        for (int b = a + 1; b <= 14; ++b)
            for (int c = b + 1; c <= 14; ++c)
                for (int d = c + 1; d <= 14; ++d)
                    for (int e = d + 1; e <= 14 && r < capacita; ++e) {
                        uint8_t* x = p.Sistema.Colonne.Riga(++r);
                        x[0] = a, x[1] = b, x[2] = c, x[3] = d, x[4] = e;
                    }
    p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = r;
    p.Sistema.StatoNumeri.fill(0);
    for (int n = 3; n <= 14; ++n) p.Sistema.StatoNumeri[n] = NumeroInGioco;
    p.Sistema.StatoEuroNumeri.fill(0);
    p.Sistema.StatoEuroNumeri[2] = p.Sistema.StatoEuroNumeri[5] = p.Sistema.StatoEuroNumeri[9] = 1;
}

// "Confronta Sistema Archivio:" on the system of `p`, after its run.
void FotografaConfronto(ContestoFoto& c, Programma& p, const QString& nome) {
    CalcolaStatisticheArchivio(p);
    Confrontiamo finestra(p, c.principale.Messaggi(), &c.principale);
    finestra.show();
    finestra.Avvia();
    Salva(&finestra, nome);
    finestra.close();
}

// "Spoglia tutti i sistemi" in a program folder of its own, over two saved
// systems whose names are wider than the column's design.
void FotografaSpoglioTutti(ContestoFoto& c) {
    QTemporaryDir propria(QDir::tempPath() + "/qs_screenshot-XXXXXX");
    const std::filesystem::path cartella = propria.path().toStdString();
    CopiaFileMancanti(CartellaDatiInstallati(), cartella);
    Programma p(cartella, 1000);
    if (!AvviaProgramma(p)) return;
    SistemaDiProva(p);
    std::string testata, euro;  // two columns (field 9), no EuroNumero
    for (int i = 1; i <= 20; ++i) testata += i == 9 ? " 2 " : " 0 ";
    for (int e = 1; e <= 11; ++e) euro += " 0 ";
    for (const char* nome : {"q11combo35", "q12combo100"}) {
        std::ofstream(cartella / "quv" / (nome + std::string(".sse")), std::ios::binary) << testata << "\r\n 2 \r\n" << euro << "\r\n";
        std::ofstream(cartella / "quv" / (nome + std::string(".cna")), std::ios::binary) << " 4  7  9 12 30 \r\n 1  2  3  4  5 \r\n";
    }
    for (int n : {4, 7, 9, 12, 30}) p.NumeriVincenti[static_cast<size_t>(n)] = 1;
    Spoglio finestra(p, c.principale.Messaggi(), &c.principale);
    finestra.show();
    finestra.findChild<QPushButton*>("SpoglioVai_4")->click();
    Salva(&finestra, "Spoglio_tutti");
    finestra.findChild<QPushButton*>("SpoglioVai_3")->click();
}

void Fotografa(ContestoFoto& c) {
    Programma& p = c.programma;
    SistemaDiProva(p);
    p.Impostazioni.PannelliOrizzontali = 2;
    p.Impostazioni.PannelliVerticali = 5;
    {
        Spoglio finestra(p, c.principale.Messaggi(), &c.principale);
        finestra.show();
        finestra.findChild<QPushButton*>("CommArc_3")->click();  // the last draw of the sample archive
        finestra.findChild<QPushButton*>("SpoglioVai_0")->click();
        auto* numeri = finestra.findChild<QuadranteNumeri*>("MSFSpoglio");
        for (int n : {4, 7, 9, 12, 30}) emit numeri->Clic((n - 1) / 10, (n - 1) % 10, Qt::LeftButton);
        finestra.EseguiSpoglio();
        Salva(&finestra, "Spoglio");
        finestra.findChild<QPushButton*>("SpoglioVai_5")->click();
        Salva(&finestra, "Spoglio_grafico");
        finestra.findChild<QPushButton*>("SpoglioVai_3")->click();
    }
    FotografaConfronto(c, p, "Confrontiamo");
    FotografaSpoglioTutti(c);
}

// The widest totals: every column of the 50 numbers against 03-13-15-37-47,
// first without EuroNumeri, then with the system's and the draw's 03 and 08.
void FotografaIntegrale(ContestoFoto& c) {
    Programma p(c.cartella, ColonneSviluppate::CapacitaNormale);
    if (!AvviaProgramma(p)) return;
    ColonneDeiNumeri(p, 50, ColonneSviluppate::CapacitaNormale);
    for (int n = 1; n <= 50; ++n) p.Sistema.StatoNumeri[n] = NumeroInGioco;
    p.Sistema.StatoEuroNumeri.fill(0);
    p.Impostazioni.PannelliOrizzontali = 2;
    p.Impostazioni.PannelliVerticali = 5;
    for (const bool euro : {false, true}) {
        if (euro) p.Sistema.StatoEuroNumeri[3] = p.Sistema.StatoEuroNumeri[8] = 1;
        Spoglio finestra(p, c.principale.Messaggi(), &c.principale);
        finestra.show();
        finestra.findChild<QPushButton*>("SpoglioVai_0")->click();
        auto* numeri = finestra.findChild<QuadranteNumeri*>("MSFSpoglio");
        for (int n : {3, 13, 15, 37, 47}) emit numeri->Clic((n - 1) / 10, (n - 1) % 10, Qt::LeftButton);
        if (euro)
            for (int e : {3, 8}) emit finestra.findChild<QTableWidget*>("MSFlEuroNum")->cellClicked(0, e - 1);
        finestra.EseguiSpoglio();
        Salva(&finestra, euro ? "Spoglio_integrale_euro" : "Spoglio_integrale");
        finestra.findChild<QPushButton*>("SpoglioVai_3")->click();
    }
    // The widest year totals: the 50 numbers against the sample archive.
    FotografaConfronto(c, p, "Confrontiamo_integrale");
}

static RegistraFoto registra("checking", Fotografa);
static RegistraFoto registraIntegrale("checking-integrale", FotografaIntegrale);

}  // namespace
