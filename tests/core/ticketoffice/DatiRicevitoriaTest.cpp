// The shipped names and win statistics agree with the catalogue.
#include <gtest/gtest.h>

#include <map>

#include "support/CartellaProva.h"

#include "core/app/TestoFile.h"
#include "core/reduced/RicercaRidotti.h"
#include "core/ticketoffice/Clienti.h"
#include "core/system/SistemaCorrente.h"
#include "core/ticketoffice/Immagini.h"
#include "core/ticketoffice/RidottiImmediati.h"

namespace {
// Source of the shipped data. The tests that save something do it in a CartellaProva and compare,
// leaving this folder as it is.
const std::filesystem::path Dati(QS_DATI_SORGENTE);
// Answers no to each message, so the search for reduced systems can run without anyone to reply.
struct Silenzio : Domande {
    int Avviso(const Messaggio&) override { return RispostaNo; }
};
}  // namespace

TEST(DatiRicevitoria, OgniNomeSiRisolveConIlSuoNumeroDiRighe) {
    const std::vector<std::string> nomi = LeggiNomiRidotti(Dati);
    ASSERT_GT(nomi.size(), 100u);
    Silenzio d;
    const ContestoRicerca contesto{Dati, 0, &d};
    std::map<std::string, int> visti;
    for (const std::string& nome : nomi) {
        // The row count starts at character 14, so a shorter name would leave nothing to convert.
        ASSERT_GE(nome.size(), 15u) << nome;
        // The first 13 characters must identify a name; the count after them does not make two
        // names different.
        EXPECT_EQ(++visti[nome.substr(0, 13)], 1) << nome;
        // Character 6 is the number of fixed ones, characters 3 and 4 the variable ones. With 2
        // and 10, numbers 1 and 2 become NumeroCapogioco and 3 to 12 NumeroInGioco.
        const int f = nome[6] - '0', nn = std::stoi(nome.substr(3, 2));
        std::array<int32_t, 51> stati{};
        for (int n = 1; n <= f + nn; ++n) stati[n] = n <= f ? NumeroCapogioco : NumeroInGioco;
        StatoRidotti stato;
        stato.NomeSelezionato = nome;
        stato.NumFisseRidotto = f;
        // Goes in as the maximum and must come out as the number of rows stated in the name.
        int32_t righe = MaxRigheRidotto;
        if (nome[0] == 'O') ApriRidProgramma2(stato, contesto, righe);
        else ApriRidProgramma(stato, contesto, righe);
        ASSERT_EQ(righe, std::stoi(nome.substr(14))) << nome;
        EXPECT_TRUE(ApplicaRidotto(stato.Matrice, righe, stati, true)) << nome;
    }
}

TEST(DatiRicevitoria, OgniRecordDelleStatisticheSiLegge) {
    const std::vector<std::string> nomi = LeggiNomiRidotti(Dati);
    // A sample of every seventh name, looked up by its first 22 characters.
    for (size_t i = 0; i < nomi.size(); i += 7) {
        const StatisticheRidotto s = LeggiStatisticheRidotto(Dati, nomi[i].substr(0, 22));
        ASSERT_TRUE(s.Trovato) << nomi[i];
        // Conteggio is one more than the rows returned.
        EXPECT_EQ(static_cast<int>(s.Righe.size()), s.Conteggio - 1) << nomi[i];
        EXPECT_LE(s.Righe.size(), 100u);
        int separatori = 0;
        for (const std::string& r : s.Righe) {
            if (r == SeparatoreRecordStatistiche) ++separatori;
            else EXPECT_EQ(std::count(r.begin(), r.end(), 'w'), 7) << nomi[i] << ": " << r;
        }
        EXPECT_GE(separatori, 1);
        EXPECT_EQ(s.Righe.front(), SeparatoreRecordStatistiche);
    }
}

TEST(DatiRicevitoria, ImmaginiInOgniCategoria) {
    for (const char* c : CategorieImmagini) {
        const auto immagini = ElencaImmaginiCartella(Dati / "immagini" / c);
        EXPECT_GE(immagini.size(), 3u) << c;
    }
    for (const char* f : {"nebu/Na_line2.gif", "nebu/Na_line20.gif", "nebu/Ln_snail3.gif"})
        EXPECT_TRUE(std::filesystem::exists(Dati / f)) << f;
}

// The coupon's shipped settings are a file of the program's own making, and a
// missing one gives the same values; every coloured element stands out from
// its light background (no text colour above a third of full brightness).
TEST(DatiRicevitoria, ImpostazioniDellaCedolinaSpediteComeLeScriveIlProgramma) {
    CartellaProva c;
    SalvaImpostazioniCedolina(c.Percorso(), ImpostazioniCedolinaIniziali());
    std::string spedito;
    ASSERT_TRUE(LeggiByteFile(Dati / FileImpostazioniCedolina, spedito));
    EXPECT_EQ(spedito, c.Leggi(FileImpostazioniCedolina));
    // Adds the three colour bytes, from 0 to 765. Pure red, 0x0000FF, gives 255 and just passes
    // the limit of 0x100 for text, while the cells must reach 3 x 0xC0 = 576.
    auto luminosita = [](int32_t colore) { return (colore & 0xFF) + (colore >> 8 & 0xFF) + (colore >> 16 & 0xFF); };
    const auto& colori = ImpostazioniCedolinaIniziali().Colori;
    EXPECT_GE(luminosita(colori[1]), 3 * 0xC0);  // the cells of the numbers in play
    // Index 1 is the light fill behind the numbers, so the darkness limit does not apply to it.
    for (size_t k = 0; k < colori.size(); ++k)
        if (k != 1) {
            EXPECT_LE(luminosita(colori[k]), 0x100) << "riga " << k + 1;
        }
    EXPECT_EQ(LeggiCartellaImmagini(Dati), CategoriaImmaginiIniziale);
    ScriviCartellaImmagini(c.Percorso(), CategoriaImmaginiIniziale);
    std::string cartella;
    ASSERT_TRUE(LeggiByteFile(Dati / FileCartellaImmagini, cartella));
    EXPECT_EQ(cartella, c.Leggi(FileCartellaImmagini));
}
