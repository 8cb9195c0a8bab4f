/*
 * Moves the columns of a system between the store in memory and plain text. Export builds the
 * whole text and then writes it in one call; parsing fills only a ColonneDiTesto, so a refused
 * text touches no system. Once parsed columns stand in the store, ConcludiSistemaColonnare marks
 * their numbers in the forecast, sets the counters and flags and saves. Refusals and failures come
 * back as notices for the caller to show.
 */
#include "core/system/TestoColonne.h"

#include <algorithm>

#include "core/app/TestoFile.h"
#include "core/system/FileSistema.h"
#include "core/system/SistemaCorrente.h"

namespace {

Messaggio TroppeColonne(int32_t maxColonne) {
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = "Troppe Colonne:";
    m.Righe[1] = "Max Colonne =  " + std::to_string(maxColonne);
    return m;
}

Messaggio NonIdoneo(const char* motivo) {
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = "Sistema non Idoneo:";
    m.Righe[1] = "Le colonne memorizzate non sono valide:";
    m.Righe[2] = motivo;
    m.Righe[3] = "Le colonne non possono essere caricate.";
    return m;
}

bool Cifra(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Messaggio AvvisoFileDiTesto(const std::filesystem::path& percorso, const std::string& motivo) {
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = "Errore:";
    m.Errore = true;
    m.Righe[1] = motivo;
    m.Righe[2] = percorso.string();
    return m;
}

EsitoFile EsportaColonneTesto(const SistemaCorrente& s, const std::filesystem::path& percorso) {
    EsitoFile esito;
    if (s.NumColonneInMemoria >= s.Colonne.MaxColonne()) {
        esito.Avviso = TroppeColonne(s.Colonne.MaxColonne());
        return esito;
    }
    std::string byte;
    // Seventeen bytes a row: five fields of three characters, then CR LF.
    byte.reserve(static_cast<size_t>(s.NumColonneInMemoria) * 17);
    for (int32_t r = 1; r <= s.NumColonneInMemoria; ++r) {
        const uint8_t* riga = s.Colonne.Riga(r);
        for (int k = 0; k < 5; ++k) {
            byte += static_cast<char>('0' + riga[k] / 10 % 10);
            byte += static_cast<char>('0' + riga[k] % 10);
            byte += ' ';
        }
        byte += "\r\n";
    }
    try {
        ScriviFileAtomico(percorso, byte);
    } catch (const std::exception& e) {
        esito.Avviso = AvvisoFileDiTesto(percorso, "Le colonne non sono state esportate:");
        esito.Avviso->Righe[3] = e.what();
        return esito;
    }
    esito.Riuscito = true;
    return esito;
}

std::optional<Messaggio> LeggiColonneDiTesto(std::string_view byte, int64_t posto, int32_t maxColonne,
                                             ColonneDiTesto& esito) {
    // Every line counts, empty or not: CR LF, LF or CR alone end one.
    std::vector<std::string_view> righe;
    // Lines are cut and counted before one is parsed, so a text with too many leaves `esito` as it
    // was.
    size_t inizio = 0;
    for (size_t i = 0; i < byte.size(); ++i) {
        if (byte[i] != '\r' && byte[i] != '\n') continue;
        righe.push_back(byte.substr(inizio, i - inizio));
        if (byte[i] == '\r' && i + 1 < byte.size() && byte[i + 1] == '\n') ++i;
        inizio = i + 1;
        // With `posto` 10 the ninth line refuses the text; testing here too ends the cut early on
        // a huge file.
        if (static_cast<int64_t>(righe.size()) > posto - 2) return TroppeColonne(maxColonne);
    }
    // A last line without a line end still counts, while a line end that closes the text adds no
    // empty line.
    if (inizio < byte.size()) righe.push_back(byte.substr(inizio));
    if (static_cast<int64_t>(righe.size()) > posto - 2) return TroppeColonne(maxColonne);

    esito.Colonne.clear();
    esito.Colonne.reserve(righe.size());
    esito.Numeri.fill(false);
    for (std::string_view riga : righe) {
        std::array<uint8_t, 5> colonna{};
        int trovati = 0;
        // The scan stops at the fifth number, so what follows it on the line is neither checked
        // nor marked in `Numeri`.
        for (size_t i = 0; i < riga.size() && trovati < 5;) {
            if (!Cifra(riga[i])) {
                ++i;
                continue;
            }
            int numero = riga[i] - '0';
            if (i + 1 < riga.size() && Cifra(riga[i + 1])) numero = numero * 10 + (riga[i + 1] - '0');
            i += 2;  // the character after a single digit is passed over
            // A zero is refused here too: "100" reads as 10 and then 0.
            if (numero < 1 || numero > 50) return NonIdoneo("(qualche numero è superiore a 50)");
            esito.Numeri[static_cast<size_t>(numero)] = true;
            colonna[static_cast<size_t>(trovati++)] = static_cast<uint8_t>(numero);
        }
        if (trovati < 5) continue;
        // Sorting puts equal numbers side by side, as adjacent_find needs, and gives the ascending
        // order the header promises.
        std::sort(colonna.begin(), colonna.end());
        if (std::adjacent_find(colonna.begin(), colonna.end()) != colonna.end())
            return NonIdoneo("(qualche numero è uguale nel valore)");
        esito.Colonne.push_back(colonna);
    }
    return std::nullopt;
}

EsitoFile ConcludiSistemaColonnare(SistemaCorrente& s, const TabelleCondizioni& condizioni,
                                   const ImpostazioniVarie& varie, const std::array<int32_t, 51>& ritardiAmbata,
                                   const std::filesystem::path& cartella, int32_t colonne,
                                   const std::array<bool, 51>& numeri) {
    // Only the numbers met change state; the others keep theirs. This comes before the fixed
    // numbers are counted, because a met number that was fixed is now merely in play.
    for (int n = 1; n <= 50; ++n)
        if (numeri[static_cast<size_t>(n)]) s.StatoNumeri[n] = NumeroInGioco;
    s.NumFisse = s.ContaNumeriFissi();
    // The counts all take the same value, as the columns were loaded as they are and no stage has
    // dropped one.
    s.NumColonneInMemoria = colonne;
    s.NumColonneFinali = colonne;
    s.NumColonneRidotte = colonne;
    s.NumColonneCondizionate = colonne;
    s.ColonneDaRielaborare = colonne;
    s.CodiceSistema = 5;
    s.ModoRielaborazione = 1;
    s.SistemaSviluppato = true;
    s.SviluppoEseguito = true;
    s.ColonneDaConservare = true;
    return SalvaSistema(s, condizioni, varie, ritardiAmbata, cartella);
}
