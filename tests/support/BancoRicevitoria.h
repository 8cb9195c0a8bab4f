// The main window of a ticket office's tests: the numbers 1..12 in play and
// three columns of the user's own in the store ("mio", two shares), the
// shipped design names and win statistics, slip model 1 and contest 123.
#pragma once

#include <filesystem>

#include "gui/app/CartellaProgramma.h"
#include "support/FinestraProva.h"

struct BancoRicevitoria : FinestraProva {
    BancoRicevitoria() : FinestraProva(5000, 12) {
        for (const char* f : {"nebu/nomir.rid", "ridotti/RidStat.txt", "nebu/FRANCIA.txx", "nebu/FRANCIA.txr"})
            std::filesystem::copy_file(CartellaDatiInstallati() / f, c / f, std::filesystem::copy_options::overwrite_existing);
        p.Varie.ModelloSchedina = 1;
        p.Varie.NomeTaratura = "FRANCIA";
        p.Varie.CostoColonna = 5000;
        p.Varie.NumeroConcorso = 123;
        SistemaCorrente& s = p.Sistema;
        s.NomeSistema = "mio";
        s.NumeroQuote = 2;
        for (int r = 1; r <= 3; ++r)
            for (int k = 1; k <= 5; ++k) s.Colonne(r, k) = static_cast<uint8_t>(r + k);
        s.NumColonneInMemoria = s.NumColonneFinali = s.NumColonneCondizionate = 3;
    }
    // The user's system is as it was before a design was worked on.
    void SistemaDiPrima() {
        const SistemaCorrente& s = p.Sistema;
        EXPECT_EQ(s.NomeSistema, "mio");
        EXPECT_EQ(s.NumColonneInMemoria, 3);
        EXPECT_EQ(s.NumColonneCondizionate, 3);
        EXPECT_EQ(s.Colonne(3, 5), 8);
        EXPECT_EQ(s.StatoNumeri[12], NumeroInGioco);
        EXPECT_EQ(s.NumeroQuote, 2);
    }
};
