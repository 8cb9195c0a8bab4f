// The range rows of "Ritardo Ambi" and "Ritardi Vari": the keys, the commit
// of a typed number with its cap, and the two checks at "OK".
#include <gtest/gtest.h>

#include "core/conditions/RigheIntervalli.h"
#include "core/misure/TabelleCondizioni.h"
#include "support/DomandeProva.h"

TEST(RigheIntervalli, ConfermaConIlTetto) {
    const FormaRigheIntervalli& ambo = FormaRitardoAmbo();
    const FormaRigheIntervalli& vari = FormaRitardiVari();
    struct Caso {
        const FormaRigheIntervalli* forma;
        const char* testo;
        const char* mostrato;
        int64_t valore;
    };
    for (const Caso& c : {Caso{&ambo, "10000", "10000", 10000}, Caso{&ambo, "12345", "9999", 9999},
                          Caso{&ambo, "00", "0", 0}, Caso{&vari, "12345,67", "12345,6", 123456000},
                          Caso{&vari, "100000", "100000", 1000000000}, Caso{&vari, "100001", "99999", 999990000},
                          Caso{&vari, ",", "0", 0}, Caso{&vari, ",5", "0,5", 5000}, Caso{&vari, "3.456", "3,45", 34500},
                          Caso{&vari, "007", "7", 70000}, Caso{&vari, "", "0", 0}}) {
        const LimiteDigitato l = ConfermaTesto(*c.forma, c.testo);
        EXPECT_EQ(l.Testo, c.mostrato) << c.testo;
        EXPECT_EQ(l.Valore, c.valore) << c.testo;
    }
    EXPECT_EQ(TestoLimite(vari, 1, 125000), "12,50");
    EXPECT_EQ(TestoLimite(vari, 0, 400000), "40");
    EXPECT_EQ(TestoLimite(ambo, 3, -2), "0");
}

TEST(RigheIntervalli, TastiAmmessi) {
    const FormaRigheIntervalli& vari = FormaRitardiVari();
    EXPECT_EQ(FiltraTasto(vari, 0, "12", ','), EsitoTasto::Rifiutato);  // "Usciti" is whole
    EXPECT_EQ(FiltraTasto(vari, 1, "12", ','), EsitoTasto::Accettato);
    EXPECT_EQ(FiltraTasto(vari, 1, "1,2", ','), EsitoTasto::Rifiutato);  // a second comma
    EXPECT_EQ(FiltraTasto(vari, 2, "", '7'), EsitoTasto::Accettato);
    EXPECT_EQ(FiltraTasto(vari, 2, "7", '\b'), EsitoTasto::Accettato);
    EXPECT_EQ(FiltraTasto(vari, 2, "7", '.'), EsitoTasto::Rifiutato);
    EXPECT_EQ(FiltraTasto(vari, 2, "7", '\r'), EsitoTasto::Chiudi);
    EXPECT_EQ(FiltraTasto(FormaRitardoAmbo(), 4, "7", ','), EsitoTasto::Rifiutato);
}

namespace {
std::vector<LimitiRiga> Righe(std::initializer_list<LimitiRiga> r) { return r; }
}  // namespace

TEST(RigheIntervalli, ControlliAllaChiusura) {
    DomandeProva d;
    // Min 0..Max 5 and 5..5 pass both; 7..5 is refused at "OK".
    EXPECT_TRUE(ControllaMinMax(Righe({{0, 0, 5, 5, 5}}), d));
    EXPECT_FALSE(ControllaMinMax(Righe({{0, 0, 0}, {0, 0, 0, 7, 5}}), d));
    ASSERT_EQ(d.caselle.size(), 1u);
    EXPECT_EQ(d.caselle[0].Titolo, "Errore:");
    EXPECT_EQ(d.caselle[0].Testo.substr(0, 22), "Errore di intervalli..");

    // A Min alone passes "OK" but is refused at closing, naming its grid row.
    const auto soloMin = Righe({{0}, {0, 5, 0}});
    EXPECT_TRUE(ControllaMinMax(soloMin, d));
    std::vector<int32_t> livelli(2, 3);
    int riga = -1;
    EXPECT_FALSE(VerificaIntervalli(soloMin, livelli, d, [&](int r) { riga = r; }, {}));
    EXPECT_EQ(riga, 1);
    EXPECT_EQ(d.caselle.back().Titolo, "Il valore Max. è Minore del valore Min:");
    EXPECT_EQ(d.caselle.back().Testo.substr(0, d.caselle.back().Testo.find('\n')), "Nella colonna N\xc2\xb0 2");

    // Recovery ranges without a level ask once each; an empty one clears its level.
    d.caselle.clear();
    const auto recuperi = Righe({{0, 0, 0, 0, 0, 0, 0, 1, 9}, {0, 0, 9}, {0, 0, 0, 0, 0, 0, 0, 2, 8}});
    livelli = {0, 5, 0};
    d.risposte = {RispostaNo, RispostaSi};
    std::vector<int> domandate;
    EXPECT_FALSE(VerificaIntervalli(recuperi, livelli, d, {}, [&](int r) { domandate.push_back(r); }));
    EXPECT_EQ(domandate, (std::vector<int>{0, 2}));
    EXPECT_EQ(livelli, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(d.caselle.back().Titolo, "inserito Recupero Senza Livello:");
    d.risposte = {RispostaNo, RispostaNo};
    EXPECT_TRUE(VerificaIntervalli(recuperi, livelli, d, {}, {}));
}
