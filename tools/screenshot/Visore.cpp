// The column viewer "Colonne sul video:" on a system of the numbers 3..14
// with one number common to all columns: the grid, the win chart, the
// distribution of the numbers, the on-screen check and the guaranteed wins.
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>

#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"
#include "gui/program/Quintastella.h"
#include "gui/viewer/ColonneSulVideo.h"
#include "screenshot/Foto.h"

namespace {

// The columns of 3..14 that hold 3: C(11, 4) = 330.
void SistemaDiProva(Programma& p) {
    int32_t r = 0;
    for (int b = 4; b <= 14; ++b)
        for (int c = b + 1; c <= 14; ++c)
            for (int d = c + 1; d <= 14; ++d)
                for (int e = d + 1; e <= 14; ++e) {
                    uint8_t* x = p.Sistema.Colonne.Riga(++r);
                    x[0] = 3, x[1] = static_cast<uint8_t>(b), x[2] = static_cast<uint8_t>(c), x[3] = static_cast<uint8_t>(d),
                    x[4] = static_cast<uint8_t>(e);
                }
    p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = p.Sistema.NumColonneCondizionate = r;
    p.Sistema.StatoNumeri.fill(0);
    for (int n = 3; n <= 14; ++n) p.Sistema.StatoNumeri[n] = NumeroInGioco;
    p.Sistema.StatoNumeri[3] = NumeroCapogioco;
}

void Fotografa(ContestoFoto& c) {
    Programma& p = c.programma;
    SistemaDiProva(p);
    ColonneSulVideo w(p, c.principale.Messaggi(), &c.principale);
    w.show();
    QApplication::processEvents();
    QApplication::processEvents();
    auto tasto = [&w](int i) { w.findChild<QPushButton*>(QString("TastiColViveo_%1").arg(i))->click(); };
    Salva(&w, "ColonneSulVideo");
    // At its least height the chart keeps its scale and its points whole.
    auto bassa = [&w](const QString& nome) {
        const int alta = w.height();
        w.resize(w.width(), w.minimumHeight());
        QApplication::processEvents();
        Salva(&w, nome);
        w.resize(w.width(), alta);
        QApplication::processEvents();
    };
    tasto(3);
    Salva(&w, "ColonneSulVideo_grafico");
    bassa("ColonneSulVideo_grafico_bassa");
    tasto(4);
    Salva(&w, "ColonneSulVideo_distribuzione");
    p.NumeriVincenti.fill(0);
    for (int n : {3, 5, 8, 11, 20}) p.NumeriVincenti[static_cast<size_t>(n)] = 1;
    tasto(9);
    Salva(&w, "ColonneSulVideo_spoglio");
    bassa("ColonneSulVideo_spoglio_bassa");
    tasto(10);
    Salva(&w, "ColonneSulVideo_vincite");
    tasto(0);
    Salva(&w, "ColonneSulVideo_modifica");
    w.findChild<QPushButton*>("Pron_2")->click();
    p.NumeriVincenti.fill(0);
}

// The widest row numbers and chart counts: the first 100,000 columns of the 50 numbers.
void FotografaGrande(ContestoFoto& c) {
    Programma p(c.cartella, 100'000);
    if (!AvviaProgramma(p)) return;
    ColonneDeiNumeri(p, 50, 100'000);
    for (int n = 1; n <= 50; ++n) p.Sistema.StatoNumeri[n] = NumeroInGioco;
    ColonneSulVideo w(p, c.principale.Messaggi(), &c.principale);
    w.show();
    QApplication::processEvents();
    QApplication::processEvents();
    Salva(&w, "ColonneSulVideo_100000");
    w.findChild<QPushButton*>("TastiColViveo_3")->click();
    Salva(&w, "ColonneSulVideo_100000_grafico");
    w.findChild<QPushButton*>("TastiColViveo_4")->click();
    Salva(&w, "ColonneSulVideo_100000_distribuzione");
    w.findChild<QPushButton*>("Pron_2")->click();
}

static RegistraFoto registra("visore", Fotografa);
static RegistraFoto registraGrande("visore-grande", FotografaGrande);

}  // namespace
