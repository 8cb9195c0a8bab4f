/*
 * Turns the line systems of a schema into columns of five in the system's store and records where
 * the columns of each grid line end. CompilaColonneSistemaLinea has to come first: it caches the
 * designs, as positions rather than numbers, in StatoCruciverba beside the column counts.
 * ColonneSistema then maps those positions onto a line's own numbers, or enumerates in full when
 * no design is cached. SviluppaSchema drives these steps, refuses through SchemaNonSviluppabile
 * before writing a row, and on completion leaves in the state the marks that SchemaNelSistemaInUso
 * compares.
 */
#include "core/crossword/SviluppoCruciverba.h"

#include <algorithm>

#include "core/app/Binomiali.h"
#include "core/app/TestoFile.h"
#include "core/system/SistemaCorrente.h"
#include "core/crossword/CedolinaCruciverba.h"
#include "core/system/TestoColonne.h"
#include "core/app/IndiceSottoinsiemi.h"
#include "core/reduced/CodiceRidotto.h"
#include "core/reduced/RicercaRidotti.h"
#include "core/ticketoffice/Quote.h"

namespace {

// Every column of five of `numeri` that holds its first `fisse` numbers.
void Integrale(const std::vector<int>& numeri, int fisse, std::vector<std::array<uint8_t, 5>>& colonne) {
    const int L = static_cast<int>(numeri.size()), k = 5 - fisse;
    if (L < 5 || k < 0 || fisse > L) return;
    // Holds k rising indexes into `numeri`, starting just past the fixed ones. With 7 numbers and
    // 2 fixed it runs from {2,3,4} to {4,5,6}, which gives C(5,3) = 10 columns.
    std::array<int, 5> scelti{};
    for (int i = 0; i < k; ++i) scelti[static_cast<size_t>(i)] = fisse + i;
    while (true) {
        std::array<uint8_t, 5> c{};
        for (int i = 0; i < fisse; ++i) c[static_cast<size_t>(i)] = static_cast<uint8_t>(numeri[static_cast<size_t>(i)]);
        for (int i = 0; i < k; ++i)
            c[static_cast<size_t>(fisse + i)] = static_cast<uint8_t>(numeri[static_cast<size_t>(scelti[static_cast<size_t>(i)])]);
        std::sort(c.begin(), c.end());
        colonne.push_back(c);
        // Finds the rightmost index that can still grow; those after it restart right behind it.
        // With five fixed numbers k is 0, so i starts at -1 and the single column ends the run.
        int i = k - 1;
        while (i >= 0 && scelti[static_cast<size_t>(i)] == L - k + i) --i;
        if (i < 0) return;
        ++scelti[static_cast<size_t>(i)];
        for (int j = i + 1; j < k; ++j) scelti[static_cast<size_t>(j)] = scelti[static_cast<size_t>(j - 1)] + 1;
    }
}

// The number of columns Integrale produces, C(L - f, 5 - f), without building them; 0 below five
// numbers.
int64_t Integrali(int L, int f) {
    if (L < 5 || f > 5) return 0;
    int64_t c = 1;
    const int n = L - f, k = 5 - f;
    // Multiplying before dividing keeps each division exact, since c is a binomial after every
    // step: for L = 7, f = 2 it goes 5, 20 / 2 = 10, 30 / 3 = 10.
    for (int i = 0; i < k; ++i) c = c * (n - i) / (i + 1);
    return c;
}

Messaggio Avviso(const std::string& titolo, const std::string& r1, const std::string& r2 = {}, const std::string& r3 = {}) {
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = titolo;
    m.Righe[0] = r1;
    m.Righe[1] = r2;
    m.Righe[2] = r3;
    return m;
}

}  // namespace

std::string CodiceSistemaLinea(int lunghezza, int fisse, int codice) {
    // Indexed by `codice`; row 0 only keeps the index aligned, as code 0 returns before it is
    // read.
    static const int G[7][2] = {{0, 0}, {4, 5}, {3, 5}, {2, 5}, {4, 4}, {3, 3}, {2, 2}};
    if (codice < 1 || codice > 6) return {};
    return CodiceCompleto(ComponiCodiceRidotto(codice <= 3 ? 'R' : 'O', 5, lunghezza - fisse, fisse, G[codice][0], G[codice][1]));
}

std::string TestoSistemaLinea(int codice) {
    static const char* const Testi[] = {"Sistema Integrale",
                                        "Sistema Ridotto Garanzia 4 su 5 Numeri",
                                        "Sistema Ridotto Garanzia 3 su 5 Numeri",
                                        "Sistema Ridotto Garanzia 2 su 5 Numeri",
                                        "Sistema Ortogonale Garanzia 4 su 4 Numeri",
                                        "Sistema Ortogonale Garanzia 3 su 3 Numeri",
                                        "Sistema Ortogonale Garanzia 2 su 2 Numeri"};
    return codice >= 0 && codice <= 6 ? Testi[codice] : Testi[0];
}

void CompilaColonneSistemaLinea(const std::filesystem::path& cartella, StatoCruciverba& s) {
    // The designs depend on the length, the fixed count and the code, not on the schema's numbers,
    // so one pass serves later schemas too.
    if (s.ColonneCompilate) return;
    s.Disegni.clear();
    ContestoRicerca contesto;
    contesto.Cartella = cartella;
    StatoRidotti stato;  // a lookup of its own: the program's matrix stays as it is
    for (int L = 2; L <= 25; ++L)
        for (int f = 0; f <= 3; ++f) {
            const int64_t integrale = Integrali(L, f);
            for (int codice = 0; codice <= 6; ++codice) {
                int64_t n = integrale;
                if (codice > 0 && L >= 5 && f < L) {
                    std::array<int32_t, 51> numeri{};
                    for (int i = 1; i <= L; ++i) numeri[static_cast<size_t>(i)] = i <= f ? NumeroCapogioco : NumeroInGioco;
                    RidottoSviluppato r = SviluppaRidotto(stato, contesto, numeri, CodiceSistemaLinea(L, f, codice));
                    // A design is used only when it saves columns: a design no
                    // smaller than the integral system is the integral system.
                    if (r.Trovato && !r.Colonne.empty() && static_cast<int64_t>(r.Colonne.size()) < integrale) {
                        // The size is taken before the move on the next line empties r.Colonne.
                        n = static_cast<int64_t>(r.Colonne.size());
                        s.Disegni[{L, codice, f}] = std::move(r.Colonne);
                    }
                }
                s.ColonneSistemaLinea[L][codice][f] = static_cast<int32_t>(n);
            }
        }
    s.ColonneCompilate = true;
    ContaSistemiSchema(s);
}

std::vector<std::array<uint8_t, 5>> ColonneSistema(const StatoCruciverba& s, const SistemaLinea& sl, int codice,
                                                   bool* integrale) {
    std::vector<std::array<uint8_t, 5>> colonne;
    // A missing key means integral: code 0 is never stored, nor is a design that saves nothing.
    // The key order is length, code, fixed count, as in CompilaColonneSistemaLinea.
    const auto it = s.Disegni.find({sl.Lunghezza(), codice, sl.Fisse});
    if (integrale) *integrale = it == s.Disegni.end();
    if (it == s.Disegni.end()) {
        Integrale(sl.Numeri, sl.Fisse, colonne);
        return colonne;
    }
    colonne.reserve(it->second.size());
    for (const auto& relativa : it->second) {
        std::array<uint8_t, 5> c{};
        // Positions count from 1, hence the - 1. The fixed numbers must stand first in sl.Numeri,
        // because positions 1..f are the fixed ones of the design.
        for (int k = 0; k < 5; ++k) c[static_cast<size_t>(k)] = static_cast<uint8_t>(sl.Numeri[relativa[static_cast<size_t>(k)] - 1u]);
        // Rising positions need not give rising numbers, as a fixed number may be larger than the
        // others.
        std::sort(c.begin(), c.end());
        colonne.push_back(c);
    }
    return colonne;
}

std::optional<Messaggio> SchemaNonSviluppabile(const SistemaCorrente& sistema, const StatoCruciverba& s) {
    if (s.PresenzeNumeriSchema[0] > 0)
        return Avviso("Cruciverba:", "Ci sono caselle vuote nello schema:",
                      "scrivi un numero in ogni casella o chiudila.");
    if (s.GaranziaPerTipoLinea[0] == 0 || s.ColonneSchema == 0)
        return Avviso("Cruciverba:", "Lo schema non ha sistemi di linea:",
                      "servono almeno cinque numeri diversi di seguito.");
    // Tested before equal columns are removed, so their removal cannot make room for a schema over
    // the limit.
    if (s.ColonneSchema > sistema.Colonne.MaxColonne())
        return Avviso("Memoria Insufficiente:", "Le colonne dello schema sono troppe:",
                      "Colonne = " + std::to_string(s.ColonneSchema),
                      "Max Colonne = " + std::to_string(sistema.Colonne.MaxColonne()));
    return std::nullopt;
}

bool SchemaNelSistemaInUso(const SistemaCorrente& sistema, const StatoCruciverba& s) {
    return !s.SchemaCambiato && sistema.NumColonneInMemoria == s.ColonneUltimoSviluppo &&
           sistema.NomeSistema == NomeSistemaSchema(s);
}

void QuoteSchemaDivise(SistemaCorrente& sistema, const StatoCruciverba& s) {
    if (SchemaNelSistemaInUso(sistema, s)) DividiInQuote(sistema, s.Quote);
}

EsitoSviluppoSchema SviluppaSchema(SistemaCorrente& sistema, const std::filesystem::path& cartella, StatoCruciverba& s,
                                   const Avanzamento& avanzamento) {
    EsitoSviluppoSchema esito;
    CompilaColonneSistemaLinea(cartella, s);
    // Repeated here because the compilation returns at once on later runs, while the refusal below
    // relies on the schema's current counts.
    ContaSistemiSchema(s);
    if (auto rifiuto = SchemaNonSviluppabile(sistema, s)) {
        esito.Avviso = rifiuto;
        return esito;
    }
    const std::vector<LineaGriglia> linee = LineeGriglia(s);
    const int64_t totaleSistemi = s.GaranziaPerTipoLinea[0];
    int64_t fatti = 0;
    std::vector<uint64_t> presenti;
    const bool senzaUguali = s.EliminaColonneUguali == 1;
    // One bit for each possible column of five out of 50: 2,118,760 bits, rounded up to 33,106
    // words.
    if (senzaUguali) presenti.assign((static_cast<size_t>(BinomialiCinque.c[50][5]) + 63) / 64, 0);

    ColonneSviluppate& store = sistema.Colonne;
    int32_t riga = 0;
    ScrittoreTesto elenco;
    int bloccoScritto = 0;
    // Writes the headers still due up to `blocco`, so a block without lines keeps its own: going
    // from 1 to 3 writes 2000 and 3000. This needs the lines in ascending block order.
    auto intestazione = [&](int blocco) {
        for (; bloccoScritto < blocco; ++bloccoScritto) elenco.Numero((bloccoScritto + 1) * 1000).Numero(0).FineRiga();
    };
    for (const LineaGriglia& linea : linee) {
        // Headers 1000..5000 always stand; 6000..8000 only with the secondary diagonals.
        intestazione(linea.Blocco);
        const int32_t prima = riga;
        std::string testo;
        for (const SistemaLinea& sl : SistemiDellaLinea(s, linea)) {
            if (sl.Lunghezza() > 25) continue;
            const int codice = CodiceGaranzia(s, sl.Tipo, sl.Lunghezza(), sl.Fisse);
            bool integrale = true;
            const auto colonne = ColonneSistema(s, sl, codice, &integrale);
            int32_t aggiunte = 0;
            for (const auto& c : colonne) {
                if (senzaUguali) {
                    const uint32_t rango = IndiceSottoinsiemi::Rango(c.data(), 31);
                    uint64_t& parola = presenti[rango / 64];
                    const uint64_t bit = uint64_t{1} << (rango % 64);
                    // The first occurrence stays, so a repeated column belongs to the earliest
                    // grid line that produced it.
                    if (parola & bit) {
                        ++esito.Uguali;
                        continue;
                    }
                    parola |= bit;
                }
                std::copy(c.begin(), c.end(), store.Riga(++riga));
                ++aggiunte;
            }
            for (int n : sl.Numeri) esito.Numeri[static_cast<size_t>(n)] = true;
            for (int i = 0; i < sl.Fisse; ++i) esito.Fissi[static_cast<size_t>(sl.Numeri[static_cast<size_t>(i)])] = true;
            if (!testo.empty()) testo += " - ";
            // Names the system actually used: a code without a design reads as integral, and the
            // count leaves out the equal columns dropped.
            testo += (integrale ? TestoSistemaLinea(0) : TestoSistemaLinea(codice)) + " " + std::to_string(sl.Lunghezza()) +
                     " Numeri " + std::to_string(sl.Fisse) + " Fisse " + std::to_string(aggiunte) + " Colonne";
            ++fatti;
            if (!Prosegui(avanzamento, fatti, totaleSistemi)) {
                // A stopped run leaves its rows in the store but writes no line list and does not
                // update the state's development marks.
                esito.Interrotto = true;
                esito.Colonne = riga;
                return esito;
            }
        }
        // A line whose columns were all duplicates gets no record, which keeps the second numbers
        // strictly growing.
        if (riga > prima) {
            // The second number is the first row after the line: 21 columns and then 6 give 22 and
            // 28.
            elenco.Numero(linea.Numero).Numero(static_cast<int64_t>(riga) + 1).FineRiga();
            elenco.Testo(testo);
        }
    }
    intestazione(s.DiagonaliSecondarie == 1 ? 8 : 5);
    try {
        elenco.Salva(cartella / FileLineeCruciverba);
    } catch (const std::exception& e) {
        // A failed save does not undo the development: Riuscito still becomes true, so a filled
        // Avviso alone does not mean a refusal.
        esito.Avviso = Avviso("Errore:", "L'elenco delle linee non è stato scritto:", e.what(),
                              "Lo spoglio del cruciverba non sarà possibile.");
        esito.Avviso->Errore = true;
    }
    esito.Colonne = riga;
    esito.Riuscito = true;
    s.ColonneUgualiEliminate = esito.Uguali;
    s.SchemaCambiato = false;
    // SchemaNelSistemaInUso compares this with NumColonneInMemoria, which, like NomeSistema, is
    // not set here.
    s.ColonneUltimoSviluppo = riga;
    return esito;
}
