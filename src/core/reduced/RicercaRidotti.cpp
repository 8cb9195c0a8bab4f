/*
 * Turns a design key into rows of relative indices, those into a flag matrix, and the matrix into
 * columns of forecast numbers. RicercaR and RicercaO ask their chain of indexes through
 * ChiediCatena, and CompletaRicerca adds the fixed numbers and builds the matrix; ApplicaRidotto
 * then rewrites that matrix in place, so it needs a fresh lookup before each run. StatoRidotti
 * carries the key, the matrix and the file error between these steps. The row count is passed by
 * reference, and its preset value surviving a lookup is the sign that no index knew the key.
 */
#include "core/reduced/RicercaRidotti.h"

#include <algorithm>
#include <span>
#include <system_error>

#include "core/app/StatoNumero.h"
#include "core/app/TestoFile.h"
#include "core/reduced/catalogue/IndiciRidotti.h"
#include "core/reduced/catalogue/RidottiIncorporati.h"

namespace fs = std::filesystem;

namespace {

// A design file of 200,000 rows of five two-digit cells with CR LF is 2.4 MB;
// anything much larger is not a design file and is not read into memory.
constexpr std::uintmax_t MaxByteFileRidotto = 4'000'000;

// Asks the indexes of a chain in order.  The first that knows the key runs its
// design (or the loader) with the count, and the key becomes "OK".  A key
// whose built-in design the catalogue does not hold yet is passed on as a key
// the index does not know.
bool ChiediCatena(std::span<const IndiceNominato> catena, std::string& chiave, int32_t& conteggio,
                  RigheRidotto& righe, StatoRidotti& stato, const fs::path& cartella) {
    for (const IndiceNominato& indice : catena) {
        const std::optional<RispostaIndice> risposta = indice.Indice(chiave);
        if (!risposta) continue;
        // A file that cannot be loaded still ends the chain: the count becomes 0 and the result is
        // true, so RicercaO does not go on to the R form. The loader works on
        // stato.NomeSelezionato and may rewrite it.
        if (risposta->DaFile)
            conteggio = CaricaRidottoDaFile(cartella, stato.NomeSelezionato, righe, stato.ErroreFile);
        else if (!ScriviRidottoIncorporato(risposta->Ridotto, righe, conteggio))
            continue;
        chiave = "OK";
        return true;
    }
    return false;
}

// Puts the fixed numbers in front of rows 1..count and builds the matrix.
// With six fixed numbers or more no column can hold them: the user is told,
// the count becomes 0 and the matrix is left alone.
void CompletaRicerca(StatoRidotti& stato, const ContestoRicerca& contesto, RigheRidotto& righe, int32_t& conteggio,
                     bool ortogonale, RigheRidotto* copia) {
    const int32_t f = stato.NumFisseRidotto;
    if (f > 0 && conteggio >= 1) {
        if (f >= 6) {
            Messaggio m;
            m.Modo = ModoAvvisoOk;
            m.Titolo = "Ridotto non compatibile:";
            m.Righe[1] = ortogonale ? "Ridotto non compatibile " : "Ridotto non compatibile al";
            m.Righe[2] = ortogonale ? "al pronostico inserito!" : "pronostico inserito!";
            if (contesto.D) contesto.D->Avviso(m);
            conteggio = 0;
            return;
        }
        // Row 0 is unused, so a table of size 8 ends at row 7; the bound keeps the loop inside the
        // table whatever the count says.
        const int32_t ultima = std::min<int32_t>(conteggio, static_cast<int32_t>(righe.size()) - 1);
        for (int32_t i = 1; i <= ultima; ++i) righe[i] = PrefissoFisse(righe[i], f);
    }
    if (copia) *copia = righe;
    CompilaMatriceRidotto(stato.Matrice, righe, conteggio, contesto.ParametroComune);
}

void RicercaR(StatoRidotti& stato, const ContestoRicerca& contesto, int32_t& conteggio, RigheRidotto* copia) {
    RigheRidotto righe(1);
    std::string chiave = CodiceCompleto(stato.NomeSelezionato);
    // An empty key leaves the count as the caller preset it.
    if (stato.NomeSelezionato.empty()) return;
    stato.ErroreFile.clear();
    if (!ChiediCatena(CatenaRidotti(), chiave, conteggio, righe, stato, contesto.Cartella)) return;
    CompletaRicerca(stato, contesto, righe, conteggio, false, copia);
}

void RicercaO(StatoRidotti& stato, const ContestoRicerca& contesto, int32_t& conteggio, RigheRidotto* copia) {
    RigheRidotto righe(1);
    // A key of 10 characters becomes one of 13. The longer name stays in stato, where the loader
    // and the fallback below read it.
    if (stato.NomeSelezionato.size() < 11) stato.NomeSelezionato += "V01";
    std::string chiave = stato.NomeSelezionato.substr(0, 13);
    stato.ErroreFile.clear();
    if (!ChiediCatena(CatenaOrtogonali(), chiave, conteggio, righe, stato, contesto.Cartella)) {
        // The R form of the key differs from it only in its first letter.
        stato.NomeSelezionato = "R" + stato.NomeSelezionato.substr(1, 25);
        RicercaR(stato, contesto, conteggio, copia);
        return;
    }
    CompletaRicerca(stato, contesto, righe, conteggio, true, copia);
}

}  // namespace

int32_t CaricaRidottoDaFile(const fs::path& cartella, std::string& nomeSelezionato, RigheRidotto& righe,
                            std::string& errore) {
    errore.clear();
    NormalizzaNomeRidotto(nomeSelezionato);
    const std::string chiave = CodiceFileRidotto(nomeSelezionato);
    // The length is tested first because the characters read below need it. Character 1 is the
    // number of cells per row, 1 to 5.
    if (chiave.size() != 13 || chiave[1] < '1' || chiave[1] > '5') {
        errore = "Nome ridotto non valido: " + nomeSelezionato;
        return 0;
    }
    const int celle = chiave[1] - '0';
    // Characters 3 and 4 give the highest index allowed: '1' and '2' make 12, so a cell of 13 is
    // refused.
    const int nn = std::clamp((chiave[3] - '0') * 10 + (chiave[4] - '0'), 1, 50);
    const std::string relativo = "ridotti/" + chiave + ".cna";
    const fs::path file = cartella / relativo;

    std::error_code ec;
    // The overload with an error code does not throw. Any failure here is reported as a missing
    // file, a case AvvisaRidottoInutilizzabile passes over in silence.
    const std::uintmax_t dimensione = fs::file_size(file, ec);
    if (ec) {
        errore = PrefissoRidottoMancante + relativo;
        return 0;
    }
    if (dimensione > MaxByteFileRidotto) {
        errore = "File del ridotto troppo grande: " + relativo;
        return 0;
    }
    std::string byte;
    if (!LeggiByteFile(file, byte)) {
        errore = "File del ridotto illeggibile: " + relativo;
        return 0;
    }

    // Read into a table of our own; the caller's rows change only when the
    // whole file is good.
    RigheRidotto nuove(1);
    try {
        LettoreTesto lettore(std::move(byte), relativo);
        while (!lettore.FineAssoluta()) {
            if (static_cast<int32_t>(nuove.size()) - 1 >= MaxRigheRidotto) {
                errore = relativo + ": più di 200000 righe";
                return 0;
            }
            std::string riga = lettore.Testo();
            // Element 0 is a placeholder, so the size before the push is the 1-based number of the
            // row just read.
            const int righeLette = static_cast<int>(nuove.size());
            if (riga.size() > static_cast<size_t>(2 * celle)) {
                errore = relativo + ", riga " + std::to_string(righeLette) + ": troppi numeri";
                return 0;
            }
            // The count of cells rounds up, so 5 characters are checked as 3 cells, the last of a
            // single character. A row with fewer cells than the key announces is accepted.
            for (int j = 1; j <= static_cast<int>((riga.size() + 1) / 2); ++j) {
                const int r = ValoreCella(riga, j);
                const std::string_view cella = std::string_view(riga).substr(2 * j - 2, 2);
                const bool soloCifre = std::all_of(cella.begin(), cella.end(),
                                                   [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
                if (!soloCifre || r < 1 || r > nn) {
                    errore = relativo + ", riga " + std::to_string(righeLette) + ": numero non valido";
                    return 0;
                }
            }
            nuove.push_back(std::move(riga));
        }
    } catch (const ErroreLettura& e) {
        errore = e.what();
        return 0;
    }
    const int32_t n = static_cast<int32_t>(nuove.size()) - 1;
    if (n < 1) {
        errore = "File del ridotto vuoto: " + relativo;
        return 0;
    }
    // The caller's table only grows. Rows past n keep what they held, so the returned count is
    // what tells which rows belong to the design.
    if (righe.size() < nuove.size()) righe.resize(nuove.size());
    for (int32_t i = 1; i <= n; ++i) righe[i] = std::move(nuove[i]);
    return n;
}

void ApriRidProgramma(StatoRidotti& stato, const ContestoRicerca& contesto, int32_t& conteggio) {
    RicercaR(stato, contesto, conteggio, nullptr);
}

void ApriRidProgramma2(StatoRidotti& stato, const ContestoRicerca& contesto, int32_t& conteggio) {
    RicercaO(stato, contesto, conteggio, nullptr);
}



RigheTrovate CercaRigheRidotto(StatoRidotti& stato, const ContestoRicerca& contesto, bool ortogonale,
                               int32_t conteggioIniziale) {
    RigheTrovate t;
    t.Conteggio = conteggioIniziale;
    if (ortogonale)
        RicercaO(stato, contesto, t.Conteggio, &t.Righe);
    else
        RicercaR(stato, contesto, t.Conteggio, &t.Righe);
    return t;
}

void AvvisaRidottoInutilizzabile(const StatoRidotti& stato, Domande* d) {
    // The rfind from position 0 is a starts-with test: a missing file returns here, while an
    // empty, oversized or malformed one is reported.
    if (!d || stato.ErroreFile.empty() || stato.ErroreFile.rfind(PrefissoRidottoMancante, 0) == 0) return;
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = "Ridotto danneggiato:";
    m.Errore = true;
    m.Righe = {"Il file del ridotto non si può usare:", stato.ErroreFile, "Il sistema viene sviluppato", "senza il ridotto."};
    d->Avviso(m);
}

Messaggio MessaggioRidottoManomesso(const std::string& nomeRidotto) {
    Messaggio m;
    m.Modo = ModoAvvisoOkManomesso;
    m.Titolo = "Ridotto manomesso:";
    m.Righe = {"Ridotto manomesso, o valore cambiato con un numero non valido,",
               "Comunicare alla QUV-Marbelon il nome del ridotto,", "Ho provare a reinstallare il programma.",
               "Nome ridotto = " + nomeRidotto};
    return m;
}

// Works in three passes, each taking numbers out of libero so that no number is given twice. With
// 7 fixed, 3, 20 and 45 also in play and indices 1, 2, 3, 4 in use, index 1 becomes 7, index 3
// stays 3, then 2 becomes 20 and 4 becomes 45.
std::array<int, 51> NumeriDegliIndici(const std::vector<int>& indici, const std::array<int32_t, 51>& statoNumeri) {
    std::array<bool, 51> libero{};
    std::vector<int> fisse;
    for (int n = 1; n <= 50; ++n) {
        libero[n] = statoNumeri[n] > 0;
        if (statoNumeri[n] == NumeroCapogioco) fisse.push_back(n);
    }
    std::array<bool, 51> usato{};
    for (int r : indici)
        if (r >= 1 && r <= 50) usato[r] = true;
    // Fixed numbers first, then the free numbers equal to an index, then the
    // rest in order of first use.
    std::array<int, 51> numero{};
    // The i-th fixed number belongs to index i + 1. If no row uses that index, the number stays
    // free and a later pass may hand it out.
    for (size_t i = 0; i < fisse.size(); ++i)
        if (usato[i + 1]) {
            numero[i + 1] = fisse[i];
            libero[fisse[i]] = false;
        }
    for (int j = 1; j <= 50; ++j)
        if (libero[j] && usato[j] && numero[j] == 0) {
            numero[j] = j;
            libero[j] = false;
        }
    // The cursor never goes back, since a number once taken is not freed again. When the numbers
    // run out, the remaining indices keep 0, which ApplicaRidotto refuses.
    int prossimo = 1;
    for (int r : indici) {
        if (r < 1 || r > 50 || numero[r] != 0) continue;
        while (prossimo <= 50 && !libero[prossimo]) ++prossimo;
        if (prossimo > 50) break;
        numero[r] = prossimo;
        libero[prossimo] = false;
    }
    return numero;
}

bool ApplicaRidotto(MatriceRidotto& matrice, int32_t conteggio, const std::array<int32_t, 51>& statoNumeri,
                    bool rigaSingolaComeLeAltre) {
    if (conteggio < 1 || conteggio > matrice.UltimaRiga() || matrice.Colonne() < 5) return false;
    auto ordina = [](uint8_t* c) { std::sort(c, c + 5); };

    if (conteggio == 1 && !rigaSingolaComeLeAltre) {
        // The single column: the fixed numbers, then the lowest numbers in play.
        uint8_t* c = matrice.Riga(1);
        int scritte = 0;
        for (int stato : {NumeroCapogioco, NumeroInGioco})
            for (int n = 1; n <= 50 && scritte < 5; ++n)
                if (statoNumeri[n] == stato) c[scritte++] = static_cast<uint8_t>(n);
        if (scritte < 5) return false;
        ordina(c);
        return true;
    }

    // Compact each row: its indices in ascending order in cells 1..5 (a row
    // naming fewer than five leaves 0 in the rest, which the check refuses).
    for (int32_t i = 1; i <= conteggio; ++i) {
        uint8_t* c = matrice.Riga(i);
        // The indices are gathered aside because cells 1..5 are themselves flags still to be read.
        // Flags in columns 2, 5, 9, 11 and 12 leave those five values in the cells.
        std::array<uint8_t, 5> indici{};
        int k = 0;
        for (int r = 1; r <= std::min(matrice.Colonne(), 50) && k < 5; ++r)
            if (c[r - 1] == 1) indici[k++] = static_cast<uint8_t>(r);
        std::copy(indici.begin(), indici.end(), c);
    }
    std::vector<int> indici;
    std::array<bool, 51> visto{};
    // The scan order matters: it decides which index gets the lowest number left in the last pass
    // of NumeriDegliIndici.
    for (int32_t i = 1; i <= conteggio; ++i)
        for (int p = 0; p < 5; ++p)
            if (const int r = matrice.Riga(i)[p]; r != 0 && !visto[r]) {
                visto[r] = true;
                indici.push_back(r);
            }
    const std::array<int, 51> numero = NumeriDegliIndici(indici, statoNumeri);
    // Every position must end as a forecast number before any row changes.
    for (int32_t i = 1; i <= conteggio; ++i)
        for (int p = 0; p < 5; ++p) {
            const int r = matrice.Riga(i)[p];
            if (r == 0 || numero[r] == 0) return false;
        }
    // Each cell is read as an index and overwritten with its number, so this can run only once per
    // row, and the sort has to wait until all five are replaced.
    for (int32_t i = 1; i <= conteggio; ++i) {
        uint8_t* c = matrice.Riga(i);
        for (int p = 0; p < 5; ++p) c[p] = static_cast<uint8_t>(numero[c[p]]);
        ordina(c);
    }
    return true;
}

RidottoSviluppato SviluppaRidotto(StatoRidotti& stato, const ContestoRicerca& contesto,
                                  const std::array<int32_t, 51>& statoNumeri, const std::string& codice) {
    RidottoSviluppato esito;
    stato.NomeSelezionato = codice;
    stato.NumFisseRidotto = static_cast<int32_t>(std::count(statoNumeri.begin() + 1, statoNumeri.end(), NumeroCapogioco));
    // The preset lies outside the range of usable counts, so an unknown key still shows it
    // afterwards. A count of 0 means a file without usable rows or too many fixed numbers.
    int32_t conteggio = MaxRigheRidotto;
    if (!codice.empty() && codice[0] == 'O')
        ApriRidProgramma2(stato, contesto, conteggio);
    else
        ApriRidProgramma(stato, contesto, conteggio);
    esito.Conteggio = conteggio;
    // Taken after the lookup, this can differ from codice: an O key that fell back shows its R
    // form.
    esito.Codice = stato.NomeSelezionato;
    esito.ErroreFile = stato.ErroreFile;
    if (conteggio < 1 || conteggio >= MaxRigheRidotto) return esito;
    // On failure the matrix holds bare indices instead of flags, so the result is marked Manomesso
    // and Colonne stays empty.
    if (!ApplicaRidotto(stato.Matrice, conteggio, statoNumeri)) {
        esito.Manomesso = true;
        esito.Errore = MessaggioRidottoManomesso(stato.NomeSelezionato);
        return esito;
    }
    esito.Colonne.resize(conteggio);
    // Matrix rows count from 1 and Colonne from 0, hence the shift.
    for (int32_t i = 1; i <= conteggio; ++i) std::copy_n(stato.Matrice.Riga(i), 5, esito.Colonne[i - 1].begin());
    esito.Trovato = true;
    return esito;
}
