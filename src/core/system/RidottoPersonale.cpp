/*
 * Writes and reads reduced designs under ridotti/ and inserts one into the current system as its
 * developed result. There are two readers: LeggiRidottoPersonale takes each row by fixed character
 * positions and reports the line at fault, while InserisciRidottoPersonale reads the rows as plain
 * numbers and checks the design against the forecast. The insertion passes its rows through
 * MappaRidottoSulPronostico, which swaps the design's values for forecast numbers, and only then
 * fills the column store and the counters. TestiDopoRidotto reads those counters, so it belongs
 * after a successful insertion.
 */
#include "core/system/RidottoPersonale.h"

#include <algorithm>
#include <system_error>

#include "core/app/Impostazioni.h"
#include "core/app/TestoFile.h"
#include "core/system/Azzeramenti.h"
#include "core/system/EuroNumeri.h"
#include "core/system/Pronostico.h"
#include "core/system/SistemaCorrente.h"

namespace fs = std::filesystem;

std::string RigaFileRidotto(const RigaRidotto& riga) {
    std::string s;
    // Each field is three characters wide: 5 becomes " 5 " and 12 becomes " 12".
    // LeggiRidottoPersonale cuts field k at offset 3 * k and depends on this width.
    for (uint8_t n : riga) s += n < 10 ? " " + std::to_string(n) + " " : " " + std::to_string(n);
    return s;
}

std::string ScriviRidottoPersonale(const fs::path& cartella, const std::string& nome, const RidottoPersonale& r) {
    if (nome.empty()) return "Nome del ridotto mancante";
    ScrittoreTesto s;
    s.Numero(static_cast<int64_t>(r.Righe.size())).FineRiga();
    s.Numero(r.NumeriInGioco).FineRiga();
    s.Numero(r.NumeriFissi).FineRiga();
    s.Numero(r.Garanzia).FineRiga();
    s.Testo("*");
    for (const RigaRidotto& riga : r.Righe) s.Testo(RigaFileRidotto(riga));
    try {
        s.Salva(cartella / "ridotti" / (nome + ".rid"));
    } catch (const ErroreScrittura& e) {
        return e.what();
    }
    return "";
}

namespace {

// Skips text items up to and including the one that is "*" once trimmed.
void SaltaFinoAsterisco(LettoreTesto& in, int massimo) {
    // Running out of items or reaching `massimo` is no error: the caller goes on reading from
    // wherever this stopped.
    for (int i = 0; i < massimo && !in.Fine(); ++i) {
        std::string t = in.Testo();
        const auto a = t.find_first_not_of(' ');
        const auto b = t.find_last_not_of(' ');
        if (a != std::string::npos && t.substr(a, b - a + 1) == "*") return;
    }
}

}  // namespace

LetturaRidotto LeggiRidottoPersonale(const fs::path& file, RidottoPersonale& r, int* rigaErrore) {
    r = RidottoPersonale{};
    std::string byte;
    if (!LeggiByteFile(file, byte)) return LetturaRidotto::Mancante;
    LettoreTesto in(byte, file.filename().string());
    auto rifiuta = [&](LetturaRidotto esito, int riga) {
        // The line is written only on a refusal that comes through here; after Letto or Mancante
        // the caller's variable keeps its old value.
        if (rigaErrore) *rigaErrore = riga;
        return esito;
    };
    try {
        if (in.Fine()) return LetturaRidotto::Letto;
        const int32_t c = in.Numero<int32_t>();
        if (c > MaxRigheRidottoEditor) return rifiuta(LetturaRidotto::TroppeRighe, 1);
        r.NumeriInGioco = ValoreMonetario(in.Testo()) / 10000;
        r.NumeriFissi = ValoreMonetario(in.Testo()) / 10000;
        const int rigaGaranzia = in.RigaCorrente();
        r.Garanzia = in.Numero<int32_t>();
        if (r.Garanzia < 2 || r.Garanzia > 4) return rifiuta(LetturaRidotto::GaranziaNonValida, rigaGaranzia);
        SaltaFinoAsterisco(in, 5000);
        for (int32_t i = 0; i < c; ++i) {
            if (in.FineAssoluta()) return rifiuta(LetturaRidotto::Incompleto, in.RigaCorrente());
            // Taken before Riga() moves on, so that a refusal points at the damaged row and not at
            // the one after it.
            const int numeroRiga = in.RigaCorrente();
            const std::string riga = in.Riga();
            RigaRidotto v{};
            for (int k = 0; k < 5; ++k) {
                // substr would throw for a start past the end of the line, so a short line gives
                // an empty field instead.
                const std::string campo = riga.size() > size_t(3 * k) ? riga.substr(3 * k, 3) : "";
                const int64_t n = ValoreMonetario(campo) / 10000;
                // Five different numbers 1..50 in ascending order, or the line is damaged.
                if (n < 1 || n > 50 || (k > 0 && n <= v[k - 1])) return rifiuta(LetturaRidotto::Incompleto, numeroRiga);
                v[k] = static_cast<uint8_t>(n);
            }
            r.Righe.push_back(v);
        }
    } catch (const ErroreLettura& e) {
        return rifiuta(LetturaRidotto::Incompleto, e.Riga);
    }
    return LetturaRidotto::Letto;
}

std::string NuovoNomeRidotto(const fs::path& cartella) {
    for (int n = 0;; ++n) {
        const std::string nome = "rquv" + std::to_string(n);
        std::error_code ec;
        // This overload does not throw: a path that cannot be examined counts as absent, and the
        // loop ends with that name. The name is returned without .rid, which
        // ScriviRidottoPersonale adds itself.
        if (!fs::exists(cartella / "ridotti" / (nome + ".rid"), ec)) return nome;
    }
}

// The offset of 100 keeps the passes apart: when design value 4 becomes forecast number 8 its cell
// holds 108, so a design value 8 still waiting is not confused with it. `righe` is rewritten only
// at the end, row by row, so after a refusal the caller must discard it, as
// InserisciRidottoPersonale does with its local rows. A design without rows passes unchanged.
EsitoRidotto MappaRidottoSulPronostico(std::vector<RigaRidotto>& righe, const std::array<int32_t, 51>& stato) {
    // Work on wider cells: a mapped cell holds 100 + its forecast number.
    std::vector<std::array<int, 5>> c(righe.size());
    for (size_t r = 0; r < righe.size(); ++r)
        for (int k = 0; k < 5; ++k) {
            const int v = righe[r][k];
            // 0 and 51..99 are never mapped: no forecast number fits them
            // ("inesistente", below).  From 100 on a value would pass for a
            // cell already mapped: the design has been tampered with.
            if (v >= 100) return EsitoRidotto::Manomesso;
            c[r][k] = v;
        }
    std::array<bool, 51> libero{};
    std::array<int, 51> fisso{};  // F_1 < F_2 < ... (at most five taken), 0 beyond
    int numFissi = 0;
    for (int n = 1; n <= 50; ++n) {
        libero[n] = stato[n] > 0;
        if (stato[n] == 2 && numFissi < 5) fisso[++numFissi] = n;
    }
    auto conta = [&](int v) {
        int k = 0;
        for (const auto& riga : c) k += static_cast<int>(std::count(riga.begin(), riga.end(), v));
        return k;
    };
    // The result tells whether the design used the value at all; the second pass needs it, so that
    // a number in play is spent only when some cell took it.
    auto sostituisci = [&](int da, int a) {
        bool trovato = false;
        for (auto& riga : c)
            for (int& x : riga)
                if (x == da) x = a, trovato = true;
        return trovato;
    };
    // Values present in every row take the fixed numbers in order.
    int k = 0;
    const int righeTotali = static_cast<int>(c.size());
    for (int f = 1; f <= 50 && righeTotali > 0; ++f) {
        // This counts cells, not rows. A value doubled in one row and absent from another can
        // reach the same total, but the duplicate test at the end then refuses the design.
        if (conta(f) != righeTotali) continue;
        ++k;
        // With more such values than fixed numbers, fk is 0 and the cells become 100; the final
        // check turns them into 0 and answers Manomesso.
        const int fk = k <= 50 ? fisso[k] : 0;
        sostituisci(f, fk + 100);
        if (fk > 0) libero[fk] = false;
    }
    // Values that are numbers in play keep them.
    for (int g = 1; g <= 50; ++g)
        if (libero[g] && sostituisci(g, g + 100)) libero[g] = false;
    // The rest take the remaining numbers in order of first appearance.
    for (int j = 1; j <= 50; ++j) {
        if (!libero[j]) continue;
        int u = 0;
        // Example: with 8 and 20 still free, and 4 then 2 the first unmapped values met row by
        // row, 4 becomes 108 and 2 becomes 120.
        for (const auto& riga : c) {
            for (int x : riga)
                if (x >= 1 && x <= 50) {
                    u = x;
                    break;
                }
            if (u) break;
        }
        // No value is left to map; the numbers in play that the design does not need stay unused.
        if (!u) break;
        sostituisci(u, j + 100);
        libero[j] = false;
    }
    for (auto& riga : c)
        for (int& x : riga) {
            if (x < 100) return EsitoRidotto::Inesistente;  // no forecast number for it
            x -= 100;
            if (x < 1 || x > 50) return EsitoRidotto::Manomesso;
        }
    for (size_t r = 0; r < c.size(); ++r) {
        std::sort(c[r].begin(), c[r].end());
        if (std::adjacent_find(c[r].begin(), c[r].end()) != c[r].end()) return EsitoRidotto::Manomesso;
        for (int q = 0; q < 5; ++q) righe[r][q] = static_cast<uint8_t>(c[r][q]);
    }
    return EsitoRidotto::Inserito;
}

namespace {

EsitoRidotto Rifiuta(EsitoRidotto esito, const std::string& nome, Domande& d) {
    Messaggio m;
    if (esito == EsitoRidotto::Inesistente) {
        m.Modo = ModoAvvisoOk;
        m.Titolo = "Ridotto inesistente:";
        m.Righe = {"Evidenziare nella finestra ''Pronostico''", "gli stessi valori del Ridotto che si vuole inserire.",
                   "", ""};
    } else {
        m.Modo = ModoAvvisoOkManomesso;
        m.Titolo = "Ridotto manomesso:";
        m.Righe = {"Ridotto manomesso, o valore cambiato con un numero non valido,",
                   "Comunicare alla QUV-Marbelon il nome del ridotto,", "Ho provare a reinstallare il programma.",
                   "Nome ridotto = " + nome};
    }
    d.Avviso(m);
    return esito;
}

}  // namespace

EsitoRidotto InserisciRidottoPersonale(SistemaCorrente& s, Azzeramenti& azzera, const fs::path& cartella,
                                       const std::string& nome, int numeriMostrati, Domande& d) {
    // Everything is read and mapped aside; the system changes only when the
    // whole design fits the forecast.
    std::string byte;
    // The order of the tests counts: an empty name, or one with a path separator, is turned away
    // before the file is looked up.
    if (nome.empty() || nome.find('/') != std::string::npos || nome.find('\\') != std::string::npos ||
        !LeggiByteFile(TrovaSenzaMaiuscole(cartella / "ridotti", nome), byte))
        return Rifiuta(EsitoRidotto::Inesistente, nome, d);
    LettoreTesto in(byte, nome);
    int32_t righe = 0, garanzia = 0;
    std::vector<RigaRidotto> colonne;
    try {
        righe = in.Numero<int32_t>();
        const int32_t numeri = in.Numero<int32_t>();
        const int32_t fissi = in.Numero<int32_t>();
        garanzia = in.Numero<int32_t>();
        // A negative count must stop here, since `righe` becomes the size of the vector below.
        if (numeri != numeriMostrati || fissi != s.NumFisse || righe < 0) return Rifiuta(EsitoRidotto::Inesistente, nome, d);
        if (righe > MaxRigheRidottoInserito || righe > s.Colonne.MaxColonne())
            return Rifiuta(EsitoRidotto::Manomesso, nome, d);
        SaltaFinoAsterisco(in, 20'000);
        colonne.resize(static_cast<size_t>(righe));
        for (RigaRidotto& r : colonne)
            for (uint8_t& x : r) x = in.Numero<uint8_t>();
    } catch (const ErroreLettura&) {
        return Rifiuta(EsitoRidotto::Inesistente, nome, d);
    }
    const EsitoRidotto esito = MappaRidottoSulPronostico(colonne, s.StatoNumeri);
    if (esito != EsitoRidotto::Inserito) return Rifiuta(esito, nome, d);

    s.DifferenzaAttiva = 0;
    s.DifferenzaColonne = 0;
    s.CoperturaPercento = 100;
    azzera.AzzeraStatisticheSistema();
    if (!s.Colonne.Ricrea()) return Rifiuta(EsitoRidotto::Inesistente, nome, d);
    // The store counts its rows from 1, the design from 0.
    for (int32_t r = 0; r < righe; ++r) std::copy(colonne[r].begin(), colonne[r].end(), s.Colonne.Riga(r + 1));
    s.NumColonneInMemoria = righe;
    s.NumColonneFinali = righe;
    s.NumColonneRidotte = righe;
    s.NumColonneCondizionate = 0;
    s.CodiceSistema = garanzia;
    s.SistemaModificato = true;
    s.ColonneDaSalvare = true;
    s.TipoOrtogonale = 0;
    // The guarantee is turned into a development code: 4 gives 2 (SviluppoGaranzia4), 3 gives 3
    // and 2 gives 4. 5 gives 1, which is SviluppoIntegrale, the same code as for a guarantee
    // outside 2..5.
    s.TipoSviluppo = garanzia >= 2 && garanzia <= 5 ? 6 - garanzia : SviluppoIntegrale;
    s.SviluppoEseguito = true;
    s.SistemaSviluppato = true;
    s.DescrizioneSistema = "Ridotto Personale";
    s.ColonneDaConservare = true;
    s.ModoRielaborazione = 0;
    return EsitoRidotto::Inserito;
}

std::vector<std::pair<int, std::string>> TestiDopoRidotto(SistemaCorrente& s, const ImpostazioniVarie& v) {
    // Must come before the list is built, because the list copies the cost text.
    CalcolaCostoSistema(s, v, s.NumColonneFinali);
    return {{2, s.CostoSistemaTesto},         {7, TestoConSegno(s.CodiceSistema)}, {10, "5"},
            {3, TestoConSegno(s.NumColonneRidotte)}, {5, "0"},                      {4, "0"}};
}
