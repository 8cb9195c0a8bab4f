// The coverage-percentage reduction: identity with a literal, slow reference
// (batches, lazy greedy choice, marks, buffer and its work file, overflow
// columns), the stop rules, the capacity of the store, cancel and errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/app/TestoFile.h"
#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "core/development/RiduzioneCopertura.h"
#include "core/system/Pronostico.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"

namespace {

using Col = std::array<uint8_t, 5>;

// The reduction exactly as described, row by row, without any index: the
// results of the program must be these.
struct Riferimento {
    // Input.
    std::vector<Col> store;  // rows 1..capacity (row 0 unused)
    int32_t inMemoria = 0;
    std::vector<Col> eccedenza;
    int32_t n = 0;
    int tipo = 2;
    double percento = 100;

    // Result.
    std::vector<Col> finali;      // overflow part then store, in order
    std::vector<Col> righeFile;   // lines of the work file
    std::vector<int64_t> contaDopoOgniTenuta;
    int64_t conta = 0;
    int32_t ridotte = 0;

    struct Riga {
        Col c;
        int32_t copertura;
    };
    std::vector<Riga> blocco = std::vector<Riga>(2002);
    int32_t nb = 0;
    std::vector<Col> tenute = std::vector<Col>(10001);
    int32_t pos = 0;
    bool piene = false;
    int64_t obiettivo = 0;
    int32_t limite = 0;
    bool leggi = false;
    size_t letta = 0;

    bool Rappresenta(const Col& k, const Col& c) const {
        int mancanti = 0;
        for (uint8_t x : k) {
            if (std::find(c.begin(), c.end(), x) == c.end()) ++mancanti;
            if (mancanti >= tipo) return false;
        }
        return true;
    }
    bool Obiettivo() const { return percento < 100 && conta >= obiettivo; }

    void Esegui() {
        if (n > inMemoria) {
            limite = inMemoria;
            leggi = true;
        } else {
            limite = n;
        }
        if (percento < 100) obiettivo = static_cast<int64_t>(std::nearbyint((n + 1.0) / 100.0 * percento));
        Riduci();
        // ConcludiRiduzione.
        std::vector<Col> tutte = righeFile;
        for (int32_t r = 1; r <= 10000 && static_cast<int32_t>(tutte.size()) < ridotte && tenute[r][0] != 0; ++r)
            tutte.push_back(tenute[r]);
        finali = tutte;
    }

    void Riduci() {
        int32_t i = 1;
        for (; i <= limite; ++i) {
            if (store[i][0] == 0) continue;
            blocco[++nb] = {store[i], 0};
            if (nb == 2000 && !Pieno(i + 1)) return;
        }
        if (leggi) {
            while (true) {
                if (letta == eccedenza.size()) {
                    leggi = false;
                    break;
                }
                const Col c = eccedenza[letta++];
                bool rappresentata = false;
                for (int32_t r = 1; r <= pos; ++r) rappresentata = rappresentata || Rappresenta(tenute[r], c);
                if (rappresentata) {
                    ++conta;
                    continue;
                }
                blocco[++nb] = {c, 0};
                if (nb == 2000 && !Pieno(i + 1)) return;
            }
            if (Obiettivo()) return;
        }
        limite = 0;
        if (nb > 0) Conta(1);
    }
    bool Pieno(int32_t prossima) {
        Conta(prossima);
        return !Obiettivo();
    }
    void Conta(int32_t prossima) {
        for (int32_t r = 1; r <= nb; ++r) blocco[r].copertura = 1;
        for (int32_t j = 1; j <= nb; ++j)
            for (int32_t k = j + 1; k <= nb; ++k)
                if (Rappresenta(blocco[j].c, blocco[k].c)) {
                    ++blocco[j].copertura;
                    ++blocco[k].copertura;
                }
        Scegli(prossima);
    }
    void Scegli(int32_t prossima) {
        while (true) {
            if (nb == 0) return;
            int32_t b = 1;
            for (int32_t r = 2; r <= nb; ++r)
                if (blocco[r].copertura > blocco[b].copertura) b = r;
            if (blocco[b].copertura == 0) return;
            const Col scelta = blocco[b].c;
            int32_t c = 0;
            for (int32_t r = 1; r <= nb; ++r) c += Rappresenta(scelta, blocco[r].c);
            if (c < blocco[b].copertura) {
                blocco[b].copertura = c;
                continue;
            }
            ++ridotte;
            if (++pos > 10000) {
                pos = 1;
                piene = true;
            }
            if (piene) righeFile.push_back(tenute[pos]);
            tenute[pos] = scelta;
            const int32_t inizio = nb;
            for (int32_t k = 1; k <= nb && k <= inizio;) {
                if (Rappresenta(scelta, blocco[k].c)) {
                    blocco[k] = blocco[nb];
                    --nb;
                    ++conta;
                } else {
                    ++k;
                }
            }
            for (int32_t r = prossima; r <= limite; ++r)
                if (store[r][0] != 0 && Rappresenta(scelta, store[r])) {
                    store[r][0] = 0;
                    ++conta;
                }
            contaDopoOgniTenuta.push_back(conta);
            if (Obiettivo()) return;
            if ((limite > 2000 || leggi) && nb <= 1000) return;
        }
    }
};

std::vector<Col> Tutte(int da, int a) {
    std::vector<Col> v;
    for (int i = da; i <= a; ++i)
        for (int j = i + 1; j <= a; ++j)
            for (int k = j + 1; k <= a; ++k)
                for (int l = k + 1; l <= a; ++l)
                    for (int m = l + 1; m <= a; ++m) v.push_back({uint8_t(i), uint8_t(j), uint8_t(k), uint8_t(l), uint8_t(m)});
    return v;
}

// Columns of 1..50 whose sum is a multiple of 50: two of them never share
// four numbers, so with guarantee 4 none represents another.
std::vector<Col> Sparse(size_t quante) {
    std::vector<Col> v;
    for (const Col& c : Tutte(1, 50)) {
        if ((c[0] + c[1] + c[2] + c[3] + c[4]) % 50 == 0) v.push_back(c);
        if (v.size() == quante) break;
    }
    return v;
}

std::string Righe(const std::vector<Col>& v) {
    std::string s;
    for (const Col& c : v) {
        for (uint8_t x : c) s += " " + std::to_string(x) + " ";
        s += "\r\n";
    }
    return s;
}

int Condivisi(const Col& a, const Col& b) {
    int n = 0;
    for (uint8_t x : a) n += std::find(b.begin(), b.end(), x) != b.end();
    return n;
}

struct Riduzione : ::testing::Test {
    CartellaProva cartella;
    Programma p{cartella.Percorso()};
    DomandeProva domande;
    OpzioniSviluppo opzioni;

    Riduzione() {
        opzioni.Messaggi = &domande;
        std::filesystem::create_directories(cartella / "quv");
    }

    // The conditioned columns: the first `capacita` in the store, the rest in the overflow file.
    void Carica(const std::vector<Col>& colonne, int32_t capacita, int tipo, float percento) {
        p.Sistema.Colonne.Alloca(capacita);
        const size_t dentro = std::min(colonne.size(), static_cast<size_t>(capacita));
        for (size_t r = 0; r < dentro; ++r) std::copy(colonne[r].begin(), colonne[r].end(), p.Sistema.Colonne.Riga(int32_t(r) + 1));
        p.Sistema.NumColonneInMemoria = static_cast<int32_t>(dentro);
        p.Sistema.NumColonneCondizionate = static_cast<int32_t>(colonne.size());
        p.Sistema.NumColonneFinali = p.Sistema.NumColonneCondizionate;
        p.Sistema.TipoSviluppo = tipo;
        p.Sistema.CoperturaPercento = percento;
        p.Sistema.SistemaSviluppato = true;
        cartella.Scrivi("quv/quv.quv", Righe(std::vector<Col>(colonne.begin() + dentro, colonne.end())));
    }
    Riferimento Atteso(const std::vector<Col>& colonne, int32_t capacita, int tipo, double percento) const {
        Riferimento r;
        const size_t dentro = std::min(colonne.size(), static_cast<size_t>(capacita));
        r.store.assign(capacita + 1, Col{});
        std::copy(colonne.begin(), colonne.begin() + dentro, r.store.begin() + 1);
        r.inMemoria = static_cast<int32_t>(dentro);
        r.eccedenza.assign(colonne.begin() + dentro, colonne.end());
        r.n = static_cast<int32_t>(colonne.size());
        r.tipo = tipo;
        r.percento = percento;
        r.Esegui();
        return r;
    }
    // The kept columns as the system now holds them: overflow part, then store.
    std::vector<Col> Sistema() const {
        const SistemaCorrente& s = p.Sistema;
        std::vector<Col> v;
        const int32_t fuori = s.NumColonneFinali - s.NumColonneInMemoria;
        if (fuori > 0) {
            const std::string e = cartella.Leggi("quv/quv.quv");
            size_t i = 0;
            for (int32_t r = 0; r < fuori; ++r) {
                Col c{};
                for (uint8_t& x : c) {
                    while (e[i] == ' ') ++i;
                    x = static_cast<uint8_t>(std::stoi(e.substr(i)));
                    while (e[i] != ' ') ++i;
                }
                i = e.find('\n', i) + 1;
                v.push_back(c);
            }
        }
        for (int32_t r = 1; r <= s.NumColonneInMemoria; ++r) {
            const uint8_t* c = s.Colonne.Riga(r);
            v.push_back({c[0], c[1], c[2], c[3], c[4]});
        }
        return v;
    }
    EsitoRiduzione Riduci() { return RiduciCopertura(p, opzioni); }

    void ConfrontaCon(const Riferimento& r, const EsitoRiduzione& e) {
        EXPECT_EQ(p.InterrompiSviluppo, 0);
        EXPECT_TRUE(domande.chieste.empty());
        EXPECT_EQ(p.Sistema.NumColonneRidotte, r.ridotte);
        EXPECT_EQ(p.Sistema.NumColonneFinali, r.ridotte);
        EXPECT_EQ(p.Sistema.NumColonneRappresentate, r.conta);
        EXPECT_EQ(e.ContaRappresentate, r.conta);
        EXPECT_EQ(cartella.Leggi("quv/quv2.quv"), Righe(r.righeFile));
        EXPECT_TRUE(Sistema() == r.finali);
        // Nothing stale past the kept columns.
        if (p.Sistema.NumColonneInMemoria < p.Sistema.Colonne.MaxColonne()) {
            EXPECT_EQ(p.Sistema.Colonne(p.Sistema.NumColonneInMemoria + 1, 1), 0);
        }
    }
};

}  // namespace

TEST_F(Riduzione, GaranziaQuattroUnNumeroDiDifferenza) {
    // Differ by one number: represented; by two: not.
    Carica({Col{1, 2, 3, 4, 5}, Col{1, 2, 3, 4, 6}}, 100, SviluppoGaranzia4, 100);
    Riduci();
    EXPECT_EQ(p.Sistema.NumColonneRidotte, 1);
    EXPECT_EQ(p.Sistema.NumColonneRappresentate, 2);
    Carica({Col{1, 2, 3, 4, 5}, Col{1, 2, 3, 6, 7}}, 100, SviluppoGaranzia4, 100);
    Riduci();
    EXPECT_EQ(p.Sistema.NumColonneRidotte, 2);
}

TEST_F(Riduzione, ParitaVinceLaRigaPiuBassa) {
    // A and C represent each other (count 2 each), B stands alone: the lower row of A and C is kept first.
    const Col a{1, 2, 3, 4, 5}, b{10, 11, 12, 13, 14}, c{1, 2, 3, 4, 6};
    Carica({a, b, c}, 10, SviluppoGaranzia4, 100);
    Riduci();
    EXPECT_EQ(Sistema(), (std::vector<Col>{a, b}));
    Carica({c, b, a}, 10, SviluppoGaranzia4, 100);
    Riduci();
    EXPECT_EQ(Sistema(), (std::vector<Col>{c, b}));
}

TEST_F(Riduzione, UgualeAlRiferimento) {
    // Small and medium cases, all in memory and with an overflow file, every guarantee.
    std::mt19937 g(7);
    struct Caso {
        int da, a;
        int32_t capacita;
        int tipo;
        float percento;
        bool mescola;
        int ripetute = 0;  // copies of random columns put in at random places
        int copieDellaPrima = 0;  // copies of the first column, likewise
    };
    const Caso casi[] = {
        {1, 12, 1000, SviluppoGaranzia4, 100, true},  {1, 12, 300, SviluppoGaranzia3, 60, true},
        {1, 16, 4368, SviluppoGaranzia4, 50, false},  {1, 16, 2500, SviluppoGaranzia4, 100, false},
        {1, 16, 1500, SviluppoGaranzia3, 90, true},   {1, 18, 5000, SviluppoGaranzia4, 80, false},
        {3, 20, 2001, SviluppoGaranzia4, 99, false},  {1, 20, 15504, SviluppoGaranzia2, 100, false},
        {1, 14, 2002, SviluppoGaranzia1, 100, true},  {1, 20, 9000, SviluppoGaranzia3, 100, false},
        // Repeated columns, in the store's part that the marks index and in
        // the overflow file; one column many times over.
        {1, 17, 9000, SviluppoGaranzia4, 70, true, 800},
        {1, 16, 3000, SviluppoGaranzia3, 95, true, 500, 300},
        {1, 18, 20000, SviluppoGaranzia4, 100, false, 3000, 40},
        {1, 15, 6000, SviluppoGaranzia2, 90, true, 200, 5},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.a << " numeri, capacita " << c.capacita << ", tipo " << c.tipo << ", " << c.percento
                                          << "%, ripetute " << c.ripetute + c.copieDellaPrima);
        std::vector<Col> colonne = Tutte(c.da, c.a);
        if (c.mescola) std::shuffle(colonne.begin(), colonne.end(), g);
        const Col prima = colonne[0];
        for (int k = 0; k < c.ripetute + c.copieDellaPrima; ++k) {
            const Col copia = k < c.ripetute ? colonne[g() % colonne.size()] : prima;
            colonne.insert(colonne.begin() + static_cast<std::ptrdiff_t>(g() % (colonne.size() + 1)), copia);
        }
        const Riferimento r = Atteso(colonne, c.capacita, c.tipo, c.percento);
        // The repeated ones also with the store's rows shared out to the
        // workers in small pieces, so that a column's rows lie in several.
        for (int32_t pezzo : {0, c.ripetute > 0 ? 97 : 0}) {
            ImpostaRighePezzoRiduzione(pezzo);
            Carica(colonne, c.capacita, c.tipo, c.percento);
            ConfrontaCon(r, Riduci());
            ImpostaRighePezzoRiduzione(0);
            if (c.ripetute == 0) break;
        }
    }
}

TEST_F(Riduzione, ObiettivoDi500Su999) {
    std::vector<Col> colonne = Tutte(1, 14);
    colonne.resize(999);
    const Riferimento r = Atteso(colonne, 5000, SviluppoGaranzia4, 50);
    ASSERT_EQ(r.obiettivo, 500);
    // The run ends at the first kept column after which 500 are represented.
    ASSERT_GE(r.contaDopoOgniTenuta.size(), 2u);
    EXPECT_GE(r.contaDopoOgniTenuta.back(), 500);
    EXPECT_LT(r.contaDopoOgniTenuta[r.contaDopoOgniTenuta.size() - 2], 500);
    Carica(colonne, 5000, SviluppoGaranzia4, 50);
    const EsitoRiduzione e = Riduci();
    ConfrontaCon(r, e);
    // The end display.
    const std::string k = TestoConSegno(r.ridotte);
    EXPECT_EQ(e.Testi.ColonneCondizionate, " 999");
    EXPECT_EQ(e.Testi.ColonneRidotte, k);
    EXPECT_EQ(e.Testi.ColonneFinali, "Colonne finali = " + k);
    EXPECT_EQ(e.Testi.ColonneRappresentate, TestoConSegno(r.conta));
    EXPECT_EQ(e.Testi.ColonneEliminate, TestoConSegno(r.conta - r.ridotte));
    EXPECT_EQ(e.Testi.FattoreRiduzione, TestoFattoreRiduzioneSviluppo(float(r.conta) / float(r.ridotte)));
    EXPECT_EQ(e.Testi.Costo, p.Sistema.CostoSistemaTesto);
}

TEST_F(Riduzione, MillecinquecentoColonneUnSoloBlocco) {
    std::vector<Col> colonne = Tutte(1, 15);
    colonne.resize(1500);
    std::vector<AggiornamentoRiduzione> mostrati;
    std::vector<DisegnoAvanzamento> disegni;
    opzioni.Disegna = [&](const DisegnoAvanzamento& d) { disegni.push_back(d); };
    int64_t chiamate = 0;
    opzioni.Progresso = [&](int64_t, int64_t totale) {
        EXPECT_EQ(totale, 1500);
        ++chiamate;
        return true;
    };
    const Riferimento r = Atteso(colonne, 2000, SviluppoGaranzia4, 100);
    Carica(colonne, 2000, SviluppoGaranzia4, 100);
    const EsitoRiduzione e = RiduciCopertura(p, opzioni, [&](const AggiornamentoRiduzione& a) { mostrati.push_back(a); });
    ConfrontaCon(r, e);
    EXPECT_EQ(r.conta, 1500);
    // No full batch: only the yields of the cover count (1500 / 201 = 7) and
    // the end; the forecast's bar reset at the start, then drawn once, full,
    // at the end.
    EXPECT_TRUE(mostrati.empty());
    EXPECT_EQ(chiamate, 7 + 1);
    ASSERT_EQ(disegni.size(), 2u);
    EXPECT_TRUE(disegni[0].Barra);
    EXPECT_DOUBLE_EQ(disegni[0].AvanzamentoCalcolo, 30.0);
    EXPECT_DOUBLE_EQ(disegni[1].AvanzamentoCalcolo, 4290.0);
    // Started by another window the forecast's bar is not reset.
    disegni.clear();
    opzioni.FinestraCalcolo = CalcoloStatComputer;
    Carica(colonne, 2000, SviluppoGaranzia4, 100);
    RiduciCopertura(p, opzioni);
    ASSERT_FALSE(disegni.empty());
    EXPECT_NE(disegni[0].AvanzamentoCalcolo, 30.0);
}

TEST_F(Riduzione, DiecimilaEDiecimilaEUnaTenute) {
    const std::vector<Col> sparse = Sparse(10001);
    for (size_t quante : {size_t{10000}, size_t{10001}}) {
        SCOPED_TRACE(quante);
        const std::vector<Col> colonne(sparse.begin(), sparse.begin() + quante);
        const Riferimento r = Atteso(colonne, 20000, SviluppoGaranzia4, 100);
        Carica(colonne, 20000, SviluppoGaranzia4, 100);
        ConfrontaCon(r, Riduci());
        EXPECT_EQ(p.Sistema.NumColonneRidotte, static_cast<int32_t>(quante));
        if (quante == 10000) {
            EXPECT_EQ(cartella.Leggi("quv/quv2.quv"), "");
        } else {
            // The first kept column is the only line and becomes row 1; then buffer rows 1..10,000.
            EXPECT_EQ(r.righeFile.size(), 1u);
            EXPECT_EQ(Sistema()[0], r.righeFile[0]);
            EXPECT_EQ(Sistema()[1], r.tenute[1]);
        }
    }
    EXPECT_EQ(Righe({Col{1, 2, 3, 4, 5}, Col{10, 20, 30, 40, 50}}), " 1  2  3  4  5 \r\n 10  20  30  40  50 \r\n");
}

TEST_F(Riduzione, EccedenzaRappresentataDalleTenute) {
    // 2,000 columns in the store (a full batch, 1,000 of them kept), then the
    // overflow file holds copies of the store: the copies of the kept ones are
    // counted without entering a batch.
    std::vector<Col> colonne = Sparse(2000);
    const std::vector<Col> copie(colonne.begin(), colonne.end());
    colonne.insert(colonne.end(), copie.begin(), copie.end());
    const Riferimento r = Atteso(colonne, 2000, SviluppoGaranzia4, 100);
    Carica(colonne, 2000, SviluppoGaranzia4, 100);
    std::vector<AggiornamentoRiduzione> mostrati;
    ConfrontaCon(r, RiduciCopertura(p, opzioni, [&](const AggiornamentoRiduzione& a) { mostrati.push_back(a); }));
    EXPECT_EQ(r.conta, 4000);
    // The first full batch keeps 1,000 columns; after the overflow columns
    // "Col. condizionate" shows the represented count.
    ASSERT_GE(mostrati.size(), 2u);
    EXPECT_EQ(mostrati[0].ColonneRidotte, " 1000");
    EXPECT_EQ(mostrati[0].ColonneFinali, "Colonne finali =  1000");
    EXPECT_EQ(mostrati[0].ColonneCondizionate, "");
    EXPECT_EQ(mostrati.back().ColonneCondizionate, TestoConSegno(mostrati.back().ContaRappresentate));
    EXPECT_EQ(p.Sistema.NumColonneRidotte, 2000);
}

TEST_F(Riduzione, EccedenzaDopoIlGiroDelleTenute) {
    // 11,000 columns in the store turn the buffer over; the overflow file then
    // holds copies of early and of late store columns and new ones: only the
    // columns kept since the turn-over count as representing them.
    const std::vector<Col> sparse = Sparse(13000);
    std::vector<Col> colonne(sparse.begin(), sparse.begin() + 11000);
    colonne.insert(colonne.end(), sparse.begin(), sparse.begin() + 2000);
    colonne.insert(colonne.end(), sparse.begin() + 11000, sparse.end());
    colonne.insert(colonne.end(), sparse.begin() + 9000, sparse.begin() + 11000);
    const Riferimento r = Atteso(colonne, 11000, SviluppoGaranzia4, 100);
    ASSERT_GT(r.righeFile.size(), 0u);
    Carica(colonne, 11000, SviluppoGaranzia4, 100);
    ConfrontaCon(r, Riduci());
}

TEST_F(Riduzione, OltreLaCapacita) {
    // 30 kept columns and a store of 10: the first 20 go to a new overflow file.
    const std::vector<Col> colonne = Sparse(30);
    const Riferimento r = Atteso(colonne, 10, SviluppoGaranzia4, 100);
    Carica(colonne, 10, SviluppoGaranzia4, 100);
    ConfrontaCon(r, Riduci());
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 10);
    EXPECT_EQ(p.Sistema.NumColonneFinali, 30);
    EXPECT_EQ(cartella.Leggi("quv/quv.quv"), Righe(std::vector<Col>(r.finali.begin(), r.finali.begin() + 20)));
    EXPECT_FALSE(std::filesystem::exists(cartella / "quv/~quv.quv.nuovo"));
}

// Links planted at the work file and at the overflow file's name aside (one
// to a letter outside the folder, one dangling) are never written through:
// the reduction ends as it would without them and nothing outside changes.
TEST_F(Riduzione, FileDiLavoroMaiAttraversoUnCollegamento) {
    namespace fs = std::filesystem;
    CartellaProva fuori;
    fuori.Scrivi("lettera.txt", "Cara Anna");
    fs::create_symlink(fuori / "lettera.txt", cartella / "quv/quv2.quv");
    fs::create_symlink(fuori / "colonne.txt", cartella / "quv/~quv.quv.nuovo");
    const std::vector<Col> colonne = Sparse(30);
    const Riferimento r = Atteso(colonne, 10, SviluppoGaranzia4, 100);
    Carica(colonne, 10, SviluppoGaranzia4, 100);
    ConfrontaCon(r, Riduci());
    EXPECT_EQ(fuori.Leggi("lettera.txt"), "Cara Anna");
    EXPECT_FALSE(fs::exists(fs::symlink_status(fuori / "colonne.txt")));
    for (const char* file : {"quv/quv2.quv", "quv/quv.quv"})
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(cartella / file))) << file;
    EXPECT_EQ(cartella.Leggi("quv/quv.quv"), Righe(std::vector<Col>(r.finali.begin(), r.finali.begin() + 20)));
}

TEST_F(Riduzione, RappresentanoDavveroLaQuotaChiesta) {
    // Brute force: the kept columns represent at least the target share of the conditioned ones.
    std::mt19937 g(11);
    for (int tipo : {SviluppoGaranzia4, SviluppoGaranzia3, SviluppoGaranzia2}) {
        for (float percento : {25.0f, 50.0f, 75.0f, 100.0f}) {
            std::vector<Col> colonne = Tutte(1, 11);
            std::shuffle(colonne.begin(), colonne.end(), g);
            colonne.resize(300);
            Carica(colonne, 200, tipo, percento);
            Riduci();
            const std::vector<Col> tenute = Sistema();
            ASSERT_EQ(static_cast<int32_t>(tenute.size()), p.Sistema.NumColonneRidotte);
            int64_t rappresentate = 0;
            for (const Col& c : colonne)
                rappresentate += std::any_of(tenute.begin(), tenute.end(), [&](const Col& k) { return Condivisi(c, k) >= 6 - tipo; });
            const int64_t obiettivo = percento < 100 ? std::llrint(301.0 / 100.0 * percento) : 300;
            EXPECT_GE(rappresentate, obiettivo) << tipo << " " << percento;
            EXPECT_GE(rappresentate, p.Sistema.NumColonneRappresentate);
        }
    }
}

TEST_F(Riduzione, AnnullataDuranteIlConteggio) {
    // Cancelled in the cover count of the second batch, after columns were
    // kept and counted in the statistics.
    p.Varie.ModoFinestraCondizioni = 1;
    const std::vector<Col> colonne = Tutte(1, 16);
    Carica(colonne, 3000, SviluppoGaranzia4, 100);
    int chiamate = 0;
    int32_t tenuteAllAnnullo = 0;
    opzioni.Progresso = [&](int64_t, int64_t) {
        if (++chiamate < 14) return true;
        tenuteAllAnnullo = p.Sistema.NumColonneRidotte;
        return false;
    };
    const EsitoRiduzione e = Riduci();
    EXPECT_GT(tenuteAllAnnullo, 0);
    EXPECT_EQ(p.InterrompiSviluppo, 1);
    EXPECT_TRUE(domande.chieste.empty());
    for (int32_t v : {p.Sistema.NumColonneRidotte, p.Sistema.NumColonneCondizionate, p.Sistema.NumColonneInMemoria,
                      p.Sistema.NumColonneFinali, p.Sistema.NumColonneRappresentate})
        EXPECT_EQ(v, 0);
    EXPECT_FALSE(p.Sistema.SistemaSviluppato);
    for (int32_t r = 0; r <= 3000; ++r) ASSERT_EQ(p.Sistema.Colonne(r, 1) | p.Sistema.Colonne(r, 5), 0) << r;
    EXPECT_EQ(cartella.Leggi("quv/quv.quv"), "");
    int64_t statistiche = 0;
    for (const auto& riga : p.Statistiche.DistribuzioneSomma)
        for (int32_t v : riga) statistiche += v;
    EXPECT_EQ(statistiche, 0);
    EXPECT_EQ(e.Testi.ColonneFinali, "Colonne finali = 0");
    for (const std::string& t : {e.Testi.ColonneCondizionate, e.Testi.ColonneRidotte, e.Testi.ColonneEliminate,
                                 e.Testi.ColonneRappresentate, e.Testi.FattoreRiduzione, e.Testi.Costo})
        EXPECT_EQ(t, "0");
}

TEST_F(Riduzione, StatisticheDelleTenute) {
    p.Varie.ModoFinestraCondizioni = 1;
    Carica(Tutte(1, 9), 200, SviluppoGaranzia3, 100);
    Riduci();
    int64_t somme = 0;
    for (int32_t v : p.Statistiche.DistribuzioneSomma[0]) somme += v;
    EXPECT_EQ(somme, p.Sistema.NumColonneRidotte);
}

TEST_F(Riduzione, DiscoPienoUnaVolta) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP();
    Carica(Sparse(10001), 10000, SviluppoGaranzia4, 100);
    // The reduction's work file on a disk that takes nothing.
    Sostituzione::ApriPerProva = [](const std::filesystem::path& f) -> std::FILE* {
        return f.filename() == "quv2.quv" ? std::fopen("/dev/full", "wb") : nullptr;
    };
    const EsitoRiduzione e = Riduci();
    Sostituzione::ApriPerProva = nullptr;
    ASSERT_EQ(domande.chieste.size(), 1u);
    EXPECT_EQ(domande.chieste[0].Titolo, "Disco pieno:");
    EXPECT_EQ(domande.chieste[0].Righe[2], "Spazio sul disco esaurito elaborazione interrotta");
    EXPECT_EQ(p.InterrompiSviluppo, 1);
    EXPECT_EQ(p.Sistema.NumColonneFinali, 0);
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 0);
    EXPECT_EQ(p.Sistema.Colonne(1, 1), 0);
    EXPECT_EQ(cartella.Leggi("quv/quv.quv"), "");
    EXPECT_EQ(e.Testi.ColonneFinali, "Colonne finali = 0");
}

TEST_F(Riduzione, FileDiLavoroIllegibili) {
    // A damaged overflow line, and a work file that cannot be created: the
    // cancelled state, no marked or stale row left, one message.
    std::vector<Col> colonne = Tutte(1, 12);
    Carica(colonne, 700, SviluppoGaranzia4, 100);
    cartella.Scrivi("quv/quv.quv", Righe({colonne[700]}) + " 1  2  x  4  5 \r\n");
    Riduci();
    ASSERT_EQ(domande.chieste.size(), 1u);
    EXPECT_EQ(domande.chieste[0].Titolo, "Errore:");
    EXPECT_NE(domande.chieste[0].Righe[1].find("riga 2"), std::string::npos);
    EXPECT_EQ(p.InterrompiSviluppo, 1);
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 0);
    for (int32_t r = 1; r <= 700; ++r) ASSERT_EQ(p.Sistema.Colonne(r, 2), 0);

    domande.chieste.clear();
    Carica(colonne, 700, SviluppoGaranzia4, 100);
    std::filesystem::remove(cartella / "quv/quv2.quv");
    std::filesystem::create_directory(cartella / "quv/quv2.quv");
    Riduci();
    ASSERT_EQ(domande.chieste.size(), 1u);
    EXPECT_EQ(domande.chieste[0].Titolo, "Errore:");
    EXPECT_EQ(p.Sistema.NumColonneCondizionate, 0);
    EXPECT_EQ(p.Sistema.Colonne(1, 2), 0);

    // A store row that is not five ascending numbers is refused, not used as an index.
    domande.chieste.clear();
    std::filesystem::remove(cartella / "quv/quv2.quv");
    colonne[3] = Col{9, 3, 4, 5, 60};
    Carica(colonne, 700, SviluppoGaranzia4, 100);
    Riduci();
    ASSERT_EQ(domande.chieste.size(), 1u);
    EXPECT_EQ(domande.chieste[0].Righe[0], "Colonne in memoria non valide:");
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, 0);
}

TEST_F(Riduzione, NessunaColonnaCondizionata) {
    Carica({}, 100, SviluppoGaranzia4, 50);
    const EsitoRiduzione e = Riduci();
    EXPECT_EQ(p.InterrompiSviluppo, 0);
    EXPECT_EQ(p.Sistema.NumColonneRidotte, 0);
    EXPECT_EQ(p.Sistema.NumColonneFinali, 0);
    EXPECT_EQ(p.Sistema.NumColonneRappresentate, 0);
    EXPECT_EQ(e.Testi.ColonneRappresentate, " 0");
    EXPECT_EQ(e.Testi.FattoreRiduzione, "");
    EXPECT_EQ(e.Testi.ColonneEliminate, "");
}

TEST(AvanzamentoRiduzione, BarraEtichettaEContatori) {
    Programma p{std::filesystem::temp_directory_path()};
    p.Sistema.NumColonneCondizionate = 1000;
    p.Sistema.TipoSviluppo = SviluppoGaranzia3;
    EXPECT_FALSE(MostraAvanzamentoRiduzione(p, CalcoloPronostico, 0).Disegna);
    const DisegnoAvanzamento pronostico = MostraAvanzamentoRiduzione(p, CalcoloPronostico, 500);
    EXPECT_DOUBLE_EQ(pronostico.AvanzamentoCalcolo, 2145.0);
    EXPECT_FALSE(pronostico.Etichetta);
    EXPECT_EQ(pronostico.ColonneEliminate, " 0");  // nothing kept yet: never a negative count
    p.Sistema.NumColonneRidotte = 3;
    const DisegnoAvanzamento editor = MostraAvanzamentoRiduzione(p, CalcoloCondizioneDue, 900);
    EXPECT_DOUBLE_EQ(editor.AvanzamentoCalcolo, 2160.0);
    EXPECT_EQ(editor.LabSegno, "Sistema 3");
    EXPECT_EQ(editor.ColonneEliminate, " 897");
    EXPECT_EQ(editor.ColonneCondizionate, " 1000");
    EXPECT_EQ(editor.ColonneRidotte, " 3");
    EXPECT_EQ(TestoFattoreRiduzioneSviluppo(900.0f / 3.0f), "300,00");
    p.Sistema.NumColonneCondizionate = 0;
    EXPECT_FALSE(MostraAvanzamentoRiduzione(p, CalcoloCondizioneDue, 900).Disegna);
}
