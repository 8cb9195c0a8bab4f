/*
 * Reads saved systems from the quv folder and writes a new one there as a pair of files: .sse
 * holds the header, the forecast and the description, .cna one column per line. Reading failures
 * surface as GuastoSorgente and writing failures as GuastoScrittura, though LeggiTestataSorgente
 * returns an outcome instead. ScritturaRisultato takes rows through Riga or Colonna and replaces
 * the old pair only in Concludi; if it is destroyed before that, the old files stay and the
 * partial ones are removed. PresenzeColonne remembers which columns were already met.
 */
#include "core/system/SistemaRisultato.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <system_error>
#include <unistd.h>

#include "core/app/IndiceSottoinsiemi.h"
#include "core/app/TestoFile.h"

namespace fs = std::filesystem;

namespace {

fs::path FileSorgente(const fs::path& cartella, const std::string& nome, const char* estensione) {
    return TrovaSenzaMaiuscole(cartella / "quv", nome + estensione);
}

std::string ByteSistema(const fs::path& cartella, const std::string& nome) {
    std::string byte;
    if (!LeggiByteFile(FileSorgente(cartella, nome, ".sse"), byte))
        throw GuastoSorgente{"il file " + nome + ".sse non si apre"};
    return byte;
}

// Five different numbers 1..50 separated by blanks, in any order; sorted.
bool NumeriInQualsiasiOrdine(std::string_view riga, uint8_t* c) {
    int letti = 0;
    size_t i = 0;
    while (i < riga.size()) {
        if (riga[i] == ' ' || riga[i] == '\t') {
            ++i;
            continue;
        }
        int v = 0, cifre = 0;
        // All digits are counted but only the first two enter v, so a long run cannot overflow it;
        // "05" is read as 5 and "007" is refused.
        for (; i < riga.size() && riga[i] >= '0' && riga[i] <= '9'; ++i)
            if (++cifre <= 2) v = v * 10 + (riga[i] - '0');
        // The test on `letti` also guards the write below, since c has room for five numbers.
        if (cifre == 0 || cifre > 2 || v < 1 || v > 50 || letti == 5) return false;
        // A number must end at a blank or at the end of the line, so "12,13" is refused.
        if (i < riga.size() && riga[i] != ' ' && riga[i] != '\t') return false;
        c[letti++] = static_cast<uint8_t>(v);
    }
    if (letti != 5) return false;
    std::sort(c, c + 5);
    for (int k = 1; k < 5; ++k)
        if (c[k] == c[k - 1]) return false;
    return true;
}

}  // namespace

TestataSorgente LeggiTestataSorgente(const fs::path& cartella, const std::string& nome, int32_t& colonne) {
    colonne = 0;
    std::string byte;
    if (!LeggiByteFile(FileSorgente(cartella, nome, ".sse"), byte)) return TestataSorgente::Guasta;
    if (byte.empty()) return TestataSorgente::Vuota;
    try {
        LettoreTesto l(std::move(byte), nome + ".sse");
        for (int i = 1; i <= 9; ++i) {
            const int64_t v = l.Intero(INT32_MIN, INT32_MAX);
            // The ninth header number is the column count; TestoSistemaCorto puts it in the same
            // place.
            if (i == 9) colonne = static_cast<int32_t>(v < 0 ? 0 : v);
        }
    } catch (const ErroreLettura&) {
        colonne = 0;
        return TestataSorgente::Guasta;
    }
    return TestataSorgente::Letta;
}

std::vector<int32_t> StatiSorgente(const fs::path& cartella, const std::string& nome) {
    std::vector<int32_t> stati;
    try {
        LettoreTesto l(ByteSistema(cartella, nome), nome + ".sse");
        if (l.FineAssoluta()) return stati;
        // The twenty header numbers are read only to get past them. A file with fewer than 50
        // states gives a shorter list, which UnisciPronostici allows for.
        for (int i = 1; i <= 20; ++i) l.Intero(INT32_MIN, INT32_MAX);
        while (stati.size() < 50 && !l.Fine()) stati.push_back(static_cast<int32_t>(l.Intero(INT32_MIN, INT32_MAX)));
    } catch (const ErroreLettura& e) {
        throw GuastoSorgente{e.what()};
    }
    return stati;
}

// Returns the second line of the file as it stands, less a final carriage return. The line is
// parsed only to prove that it holds exactly 50 integers; the values themselves are dropped.
std::string RigaPronosticoSorgente(const fs::path& cartella, const std::string& nome) {
    const std::string byte = ByteSistema(cartella, nome);
    const size_t inizio = byte.find('\n');
    if (inizio == std::string::npos) throw GuastoSorgente{nome + ".sse non ha il pronostico"};
    size_t fine = byte.find('\n', inizio + 1);
    if (fine == std::string::npos) fine = byte.size();
    std::string riga = byte.substr(inizio + 1, fine - inizio - 1);
    if (!riga.empty() && riga.back() == '\r') riga.pop_back();
    try {
        LettoreTesto l(riga, nome + ".sse");
        // Any state a system file holds is copied as it stands.
        for (int n = 1; n <= 50; ++n) l.Intero(INT32_MIN, INT32_MAX);
        if (!l.Fine()) throw GuastoSorgente{nome + ".sse: pronostico non valido"};
    } catch (const ErroreLettura& e) {
        throw GuastoSorgente{e.what()};
    }
    return riga;
}

std::array<int32_t, 51> UnisciPronostici(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    std::array<int32_t, 51> stati{};
    // Only the part that both forecasts have is joined, and the rest stays 0. The shorter list
    // must not exceed 50 states, a limit StatiSorgente keeps.
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // A number fixed in either system is fixed in the result, even when the other system
        // leaves it out.
        if (a[i] == 2 || b[i] == 2) stati[i + 1] = 2;
        else if (a[i] == 1 || b[i] == 1) stati[i + 1] = 1;
    }
    return stati;
}

std::string RigaStati(const std::array<int32_t, 51>& stati) {
    ScrittoreTesto s;
    for (int n = 1; n <= 50; ++n) s.Numero(stati[n]);
    return s.Byte();
}

std::string TestoSistemaCorto(int64_t colonne, std::string_view rigaPronostico, const std::string& descrizione) {
    ScrittoreTesto s;
    const int64_t testata[10] = {0, 0, 0, 0, 0, colonne, 0, colonne, colonne, 0};
    for (int64_t v : testata) s.Numero(v);
    // The rest of the header starts at the next print zone of 14 characters.
    const size_t usati = s.Byte().size();
    // A header of 37 bytes gets 5 blanks and reaches 42; one that already ends on a multiple of 14
    // gets 14 more, so at least one blank is added.
    s.Grezzo(std::string(14 - usati % 14, ' '));
    for (int i = 11; i <= 20; ++i) s.Numero(0);
    s.FineRiga();
    s.Grezzo(rigaPronostico).FineRiga();
    for (int e = 1; e <= 11; ++e) s.Numero(0);
    s.FineRiga();
    s.Testo(descrizione);
    return s.Byte();
}

std::string TestoSistemaColonnare(const std::array<int64_t, 20>& testata, const std::array<int32_t, 51>& stati) {
    ScrittoreTesto s;
    for (int64_t v : testata) s.Numero(v);
    s.FineRiga();
    for (int n = 1; n <= 50; ++n) s.Numero(stati[static_cast<size_t>(n)]);
    s.FineRiga();
    for (int e = 1; e <= 11; ++e) s.Numero(0);
    s.FineRiga();
    s.Testo("Sistema Colonnare");
    return s.Byte();
}

bool EsisteSistema(const fs::path& cartella, const std::string& nome) {
    std::error_code ec;
    return fs::exists(FileSorgente(cartella, nome, ".cna"), ec) || fs::exists(FileSorgente(cartella, nome, ".sse"), ec);
}

Messaggio AvvisoNomeArchivio(int modo) {
    return NuovoMessaggio(modo, "Avviso:",
                          {"", "Non è possibile salvare un sistema col nome ''archivio''", "Cambiare nome a questo sistema.. grazie!!", ""});
}

Messaggio DomandaSistemaEsistente(const std::string& nome, int modo, const std::string& domanda) {
    Messaggio m;
    m.Modo = modo;
    m.Titolo = "Nome sistema = " + nome + ".cna";
    m.Righe[1] = "File già esistente  = " + nome + ".cna";
    m.Righe[2] = domanda;
    m.FuocoSulRifiuto = true;
    return m;
}

LettoreSorgente::LettoreSorgente(const fs::path& cartella, const std::string& nome)
    : righe_(std::make_unique<LettoreRighe>(FileSorgente(cartella, nome, ".cna"))) {
    if (!righe_->Aperto()) throw GuastoSorgente{"il file " + nome + ".cna non si apre"};
}

bool LettoreSorgente::Riga(std::string_view& riga) {
    if (righe_->Prossima(riga)) return true;
    // Prossima returns false at the end and on a read error alike; without this test a broken read
    // would pass for a shorter file.
    if (righe_->Guasto()) throw GuastoSorgente{"errore di lettura del file delle colonne"};
    return false;
}

bool LettoreSorgente::Colonna(uint8_t* c) {
    // This is a reference to the member, so the last row read stays in ultima_ after the call.
    std::string_view& riga = ultima_;
    if (!Riga(riga)) return false;
    if (!LeggiRigaColonna(riga, c) && !(QualsiasiOrdine && NumeriInQualsiasiOrdine(riga, c))) throw GuastoSorgente{"una riga del file delle colonne non è una colonna"};
    return true;
}

// One bit per rank: 2118760 / 64 + 1 makes 33106 words, with room for ranks up to 2118783.
PresenzeColonne::PresenzeColonne() : bit_(2118760 / 64 + 1, 0) {}

bool PresenzeColonne::Contiene(const uint8_t* c) const {
    // Rank 200 is bit 8 of word 3. Metti must call Rango with the same second argument, or the two
    // would look at different bits.
    const uint32_t r = IndiceSottoinsiemi::Rango(c, 31);
    return bit_[r >> 6] >> (r & 63) & 1;
}

// Returns true when the column is new and false when it was already there, so one call both tests
// and records it.
bool PresenzeColonne::Metti(const uint8_t* c) {
    const uint32_t r = IndiceSottoinsiemi::Rango(c, 31);
    const uint64_t b = uint64_t{1} << (r & 63);
    if (bit_[r >> 6] & b) return false;
    bit_[r >> 6] |= b;
    return true;
}

ScritturaRisultato::ScritturaRisultato(const fs::path& cartella, const std::string& nome)
    : cna_(FileSorgente(cartella, nome, ".cna")), sse_(FileSorgente(cartella, nome, ".sse")) {
    cnaAParte_ = PercorsoAccanto(cna_);
    sseAParte_ = PercorsoAccanto(sse_);
    f_ = ApriFileNuovo(cnaAParte_);
    if (!f_) throw GuastoScrittura{MessaggioFileNonScritto(cna_, MotivoErrore(errno))};
    buffer_.reserve(1 << 16);
}

ScritturaRisultato::~ScritturaRisultato() {
    std::error_code ec;
    // f_ is still set only if Concludi did not get as far as its fclose. The error_code overload
    // of remove keeps the destructor from throwing.
    if (f_) {
        std::fclose(f_);
        fs::remove(cnaAParte_, ec);
    }
    if (!sseAParte_.empty()) fs::remove(sseAParte_, ec);
}

void ScritturaRisultato::Svuota() {
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), f_) != buffer_.size())
        throw GuastoScrittura{MessaggioFileNonScritto(cna_, MotivoErrore(errno))};
    buffer_.clear();
}

void ScritturaRisultato::Riga(std::string_view riga) {
    buffer_.append(riga);
    buffer_.append("\r\n");
    ++scritte_;
    if (buffer_.size() >= (1 << 16)) Svuota();
}

void ScritturaRisultato::Colonna(const uint8_t* c) {
    char riga[15];
    ScriviRigaColonna(c, riga);
    Riga(std::string_view(riga, 15));
}

void ScritturaRisultato::Concludi(std::string_view sse) {
    // The last rows are still in the buffer, because Riga empties it only from 65536 bytes on.
    Svuota();
    // Every step runs; the first that fails gives the reason.
    PrimoErrore errore;
    // fflush hands the buffered data to the system and fsync then forces it to disk; the other way
    // round, fsync would miss what stdio still held.
    errore(std::fflush(f_) == 0);
    errore(::fsync(fileno(f_)) == 0);
    errore(std::fclose(f_) == 0);
    // Keeps the destructor from closing the file a second time.
    f_ = nullptr;
    std::error_code ec;
    if (!errore.Nessuno()) {
        fs::remove(cnaAParte_, ec);
        throw GuastoScrittura{MessaggioFileNonScritto(cna_, MotivoErrore(errore.Codice()))};
    }
    try {
        ScriviAccanto(sse_, sse);
    } catch (const ErroreScrittura& e) {
        fs::remove(cnaAParte_, ec);
        throw GuastoScrittura{e.what()};
    }
    // The pair is replaced as one: a crash or a failure at any step leaves
    // the old pair or the new one, never a system over another's columns.
    try {
        SostituisciInsieme({{cnaAParte_, cna_}, {sseAParte_, sse_}});
    } catch (const ErroreScrittura& e) {
        sseAParte_.clear();  // removed by the replacement that gave up
        throw GuastoScrittura{e.what()};
    }
    sseAParte_.clear();
}

Messaggio AvvisoRisultatoNonSalvato(const std::string& nome, const std::string& motivo) {
    return NuovoErrore("Sistema non salvato:", {"Il sistema " + nome + " non è stato salvato:", motivo,
                                                 "I file di quel nome sono rimasti com'erano.", ""});
}

// Reads the digits after any leading blanks, up to the first other character: " 12a" gives 12,
// while an empty text or "-5" gives 0.
int64_t ValoreCasella(std::string_view testo) {
    size_t i = 0;
    while (i < testo.size() && testo[i] == ' ') ++i;
    int64_t v = 0;
    for (; i < testo.size() && testo[i] >= '0' && testo[i] <= '9'; ++i) {
        v = v * 10 + (testo[i] - '0');
        // Stopping at the first value above INT32_MAX also keeps v from overflowing on a long run
        // of digits.
        if (v > INT32_MAX) return INT32_MAX;
    }
    return v;
}
