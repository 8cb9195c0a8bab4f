#include <gtest/gtest.h>

#include "core/program/ProcedureSistema.h"
#include "core/program/Programma.h"
#include "core/system/AperturaSistemi.h"
#include "core/system/NomeFile.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"

TEST(NomeFile, CaratteriAmmessiEBlanchiEsterni) {
    EXPECT_EQ(CarattereNomeFile(U'A'), U'a');
    EXPECT_EQ(CarattereNomeFile(U'z'), U'z');
    EXPECT_EQ(CarattereNomeFile(U'7'), U'7');
    EXPECT_EQ(CarattereNomeFile(U' '), U' ');
    // What Windows-1252 holds is kept (lower-cased); what a file name may not
    // carry is refused with its reason.
    const std::pair<char32_t, char32_t> tenuti[] = {
        {U'è', U'è'}, {U'É', U'é'}, {U'€', U'€'}, {U'-', U'-'}, {U'.', U'.'}, {U'_', U'_'}, {U'Œ', U'œ'},
    };
    for (const auto& [c, atteso] : tenuti) {
        EXPECT_EQ(CarattereNomeFile(c), atteso) << static_cast<uint32_t>(c);
        EXPECT_EQ(MotivoCarattereRifiutato(c), "");
    }
    for (char32_t c : {U'/', U'\\', U':', U'*', U'?', U'"', U'<', U'>', U'|', U'\r', U'\x16', U'中', U'ł'}) {
        EXPECT_EQ(CarattereNomeFile(c), 0u) << static_cast<uint32_t>(c);
        EXPECT_NE(MotivoCarattereRifiutato(c), "") << static_cast<uint32_t>(c);
    }
    EXPECT_EQ(MotivoCarattereRifiutato(U'/'), "Il carattere  /  non è ammesso nel nome di un file.");
    EXPECT_EQ(NomeFileDigitato("  mio sistema  "), "mio sistema");
    EXPECT_EQ(NomeFileDigitato("   "), "");
}

TEST(ApriSistemaElencato, ModiDiApertura) {
    CartellaProva c;
    Programma p(c.Percorso(), 100);
    p.Varie.CostoColonna = 5000;  // 0,50
    std::vector<std::pair<std::string, int>> letture;
    bool fallisci = false;
    // Stands in for the system-file reader: the name's length is its column count.
    auto leggi = [&](Programma& q, const std::string& nome, uint8_t modo) {
        letture.emplace_back(nome, modo);
        EsitoFile e;
        if (fallisci) return e;
        e.Riuscito = true;
        q.Sistema.NomeSistema = nome;
        q.Sistema.ModoRielaborazione = modo;
        if (modo != 10) q.Sistema.NumColonneInMemoria = q.Sistema.NumColonneFinali = static_cast<int32_t>(nome.size());
        // The header's counts and the forecast come with the file, in every mode.
        q.Sistema.NumColonneCondizionate = static_cast<int32_t>(nome.size()) * 100;
        q.Sistema.NumColonneRidotte = static_cast<int32_t>(nome.size());
        q.Sistema.StatoEuroNumeri = {};
        for (int e : modo == 10 ? std::vector<int>{5} : std::vector<int>{3, 8, 11}) q.Sistema.StatoEuroNumeri[e] = 1;
        q.Sistema.StatoNumeri.fill(modo == 10 ? NumeroInGioco : NumeroEscluso);
        return e;
    };
    auto precedente = [&](Programma& q, const std::string& nome, uint8_t modo) {
        return leggi(q, "prec:" + nome, modo);
    };
    StatoApertura stato;
    using O = OpzioneRielaborazione;

    ApriSistemaElencato(p, "uno", 0, true, O::SenzaCondizioni, false, stato, leggi, precedente);
    EXPECT_EQ(letture.back(), (std::pair<std::string, int>{"uno", 0}));  // no columns: no re-working
    EXPECT_EQ(p.Sistema.ColonneDaRielaborare, 3);

    ApriSistemaElencato(p, "vecchio", 5, false, O::SenzaCondizioni, true, stato, leggi, precedente);
    EXPECT_EQ(letture.back().first, "prec:vecchio");

    p.Varie.CalcoloReale = 0;
    ApriSistemaElencato(p, "colonne", 5, true, O::ProprieCondizioni, true, stato, leggi, precedente);
    EXPECT_EQ(letture.back(), (std::pair<std::string, int>{"colonne", 0}));  // whole system, re-working wins
    EXPECT_EQ(p.Sistema.ModoRielaborazione, 1);
    EXPECT_EQ(p.Varie.CalcoloReale, 1);

    ApriSistemaElencato(p, "colonnare", 5, true, O::CondizioniAltrui, false, stato, leggi, precedente);
    EXPECT_TRUE(stato.AttesaCondizioni);
    EXPECT_EQ(letture.back(), (std::pair<std::string, int>{"colonnare", 1}));
    ApriSistemaElencato(p, "cond", 0, false, O::SenzaCondizioni, false, stato, leggi, precedente);
    EXPECT_EQ(letture.back(), (std::pair<std::string, int>{"cond", 10}));
    EXPECT_FALSE(stato.AttesaCondizioni);
    EXPECT_EQ(p.Sistema.NomeSistema, "colonnare");
    EXPECT_EQ(p.Sistema.NumColonneFinali, 9);
    // Every counter is the column system's, not the one whose conditions joined it.
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 900);
    EXPECT_EQ(p.Sistema.NumColonneRidotte, 9);
    EXPECT_EQ(p.Sistema.ModoRielaborazione, 1);
    EXPECT_EQ(p.Sistema.ColonneDaRielaborare, 9);
    // The other system brings its forecast; the columns keep their EuroNumeri
    // and cost what they are played with: 9 columns, 3 pairs.
    EXPECT_EQ(p.Sistema.StatoNumeri[50], NumeroInGioco);
    EXPECT_EQ(p.Sistema.StatoEuroNumeri[5], 0);
    for (int e : {3, 8, 11}) EXPECT_EQ(p.Sistema.StatoEuroNumeri[e], 1) << e;
    EXPECT_EQ(p.Varie.CoppieEuroNumeri, 3);
    EXPECT_EQ(p.Sistema.CostoSistemaTesto, "13,50");

    // A read that fails leaves the system, its name and its mode as they were.
    fallisci = true;
    EXPECT_FALSE(ApriSistemaElencato(p, "rotto", 5, true, O::CondizioniAltrui, false, stato, leggi, precedente).Riuscito);
    EXPECT_FALSE(stato.AttesaCondizioni);
    EXPECT_EQ(p.Sistema.NomeSistema, "colonnare");
    EXPECT_EQ(p.Sistema.ModoRielaborazione, 1);
}
