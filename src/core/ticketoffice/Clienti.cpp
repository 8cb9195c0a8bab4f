/*
 * Reads and writes line-based text files in which a record is a fixed number of lines, five for a
 * customer and four for a participant. Reading goes through Righe, which gathers the lines, and
 * then Record, which groups them; saving strips the line breaks from each field first, because one
 * extra line would shift all the records after it. The entry list and PercorsoScheda work as a
 * pair: an entry chosen from the list is turned into the path of its sheet. The coupon settings
 * are read from the same kind of lines, but by position, with a fallback for a short file.
 */
#include "core/ticketoffice/Clienti.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "core/app/TestoFile.h"

namespace {

// A file that cannot be read gives no lines. When a read fails midway, the lines gathered so far
// are still returned, so callers see a shorter file and not an error.
std::vector<std::string> Righe(const std::filesystem::path& file) {
    std::vector<std::string> r;
    std::string byte;
    if (!LeggiByteFile(file, byte)) return r;
    LettoreTesto l(std::move(byte), file.filename().string());
    try {
        while (!l.FineAssoluta()) r.push_back(l.Riga());
    } catch (const ErroreLettura&) {
    }
    return r;
}

template <size_t N> std::vector<std::array<std::string, N>> Record(const std::vector<std::string>& righe, size_t nome) {
    std::vector<std::array<std::string, N>> v;
    for (size_t i = 0; i < righe.size(); i += N) {
        std::array<std::string, N> r;
        for (size_t k = 0; k < N && i + k < righe.size(); ++k) r[k] = righe[i + k];
        if (!r[nome].empty()) v.push_back(r);
    }
    return v;
}

// Pads or cuts to n characters. The work is done in Cp1252, where a character is one byte; a
// resize of the UTF-8 text would count an accented letter twice and could cut it in half.
std::string Larghezza(std::string s, size_t n) {
    s = Utf8ACp1252(s);
    s.resize(n, ' ');
    return Cp1252AUtf8(s);
}

// A blank stands in the place of the sign: 5 gives " 5", -5 gives "-5".
std::string NumeroSemplice(int32_t v) { return (v >= 0 ? " " : "") + std::to_string(v); }

// An empty, unreadable or out-of-range text gives 0, so a bad colour line does not stop the
// reading of the others.
int32_t ColoreDaTesto(const std::string& t) {
    try {
        LettoreTesto l(t, "");
        if (l.Fine()) return 0;
        const double v = l.Decimale();
        // The limits lie half a unit beyond int32_t so that the rounded value still fits:
        // 2147483647.4 is accepted and becomes 2147483647. The negated test also refuses NaN.
        if (!(v > -2147483648.5 && v < 2147483647.5)) return 0;
        return static_cast<int32_t>(std::nearbyint(v));
    } catch (const ErroreLettura&) {
        return 0;
    }
}

}  // namespace

std::string CampoSenzaAcapo(const std::string& testo) {
    std::string s;
    for (char c : testo)
        if (c != '\r' && c != '\n') s += c;
    return s;
}

std::vector<Cliente> LeggiClienti(const std::filesystem::path& cartella) {
    return Record<5>(Righe(cartella / FileClienti), 1);
}

void SalvaClienti(const std::filesystem::path& cartella, const std::vector<Cliente>& clienti) {
    ScrittoreTesto t;
    for (const Cliente& c : clienti) {
        // The name is tested after its line breaks are dropped: a name made of line breaks alone
        // would be stored as an empty line, and the record lost on reading.
        if (CampoSenzaAcapo(c[1]).empty()) continue;
        for (const std::string& campo : c) t.Testo(CampoSenzaAcapo(campo));
    }
    t.Salva(cartella / FileClienti);
}

std::vector<Partecipante> LeggiScheda(const std::filesystem::path& file) { return Record<4>(Righe(file), 0); }

// An empty row still takes its four lines, which keeps the following rows aligned for Record<4>.
void SalvaScheda(const std::filesystem::path& file, const std::vector<Partecipante>& righe) {
    ScrittoreTesto t;
    for (const Partecipante& r : righe)
        for (const std::string& campo : r) t.Testo(CampoSenzaAcapo(campo));
    t.Salva(file);
}

std::vector<std::string> ElencaSistemiESchemi(const std::filesystem::path& cartella, const std::string& nomeSistema,
                                              int& selezionata) {
    std::vector<std::string> voci;
    for (const auto& [sotto, coda] : {std::pair{"quv", "sse"}, std::pair{"andor", "sck"}}) {
        std::vector<std::string> nomi;
        std::error_code ec;
        // A missing folder sets ec and the loop does not run, so that group simply stays empty.
        for (std::filesystem::directory_iterator it(cartella / sotto, ec), fine; !ec && it != fine; it.increment(ec)) {
            const std::string n = MinuscoloAscii(it->path().filename().string());
            if (n.size() >= 3 && n.compare(n.size() - 3, 3, coda) == 0) nomi.push_back(n);
        }
        // Sorted group by group, before joining, so that the systems stay ahead of the schemas.
        std::sort(nomi.begin(), nomi.end());
        voci.insert(voci.end(), nomi.begin(), nomi.end());
    }
    // Lower-cased like the listed names, otherwise the search below would miss "Prova.sse" against
    // "prova.sse".
    const std::string corrente = MinuscoloAscii(nomeSistema + ".sse");
    const auto it = std::find(voci.begin(), voci.end(), corrente);
    if (it != voci.end()) {
        selezionata = static_cast<int>(it - voci.begin());
    } else {
        // Added after the sorting, so a current system without a file stands last, even behind the
        // schemas.
        voci.push_back(corrente);
        selezionata = static_cast<int>(voci.size()) - 1;
    }
    return voci;
}

// Five characters are the shortest entry: one letter, the dot and a three-letter ending, as
// "a.sse", which gives "quv/a.par". A name holding a separator, or equal to "." or "..", gives an
// empty path, since the result must name a file directly in its folder.
std::string PercorsoScheda(const std::string& voce) {
    if (voce.size() < 5) return {};
    const std::string coda = voce.substr(voce.size() - 3);
    const std::string nome = voce.substr(0, voce.size() - 4);
    if (nome.find_first_of("/\\") != std::string::npos || nome == "." || nome == "..") return {};
    if (coda == "sse") return "quv/" + nome + ".par";
    if (coda == "sck") return "andor/" + nome + ".par";
    return {};
}

std::string RigaStampaClienti(const std::string& nome, const std::string& telefono, const std::string& indirizzo) {
    return "    " + Larghezza(nome, 29) + Larghezza(telefono, 19) + Larghezza(indirizzo, 29);
}

ImpostazioniCedolina ImpostazioniCedolinaIniziali() {
    // Colour values with red in the low byte, all from the coupon's palette.
    constexpr int32_t Blu = 0x800000, Azzurro = 0xFFC0C0, Marrone = 0x404080, Rosso = 0x0000C0, Verde = 0x008000,
                      Nero = 0x000001, Viola = 0x800080;
    ImpostazioniCedolina r;
    r.Colori = {Blu, Azzurro, Marrone, Blu, Rosso, Blu, Blu, Nero, Verde, Rosso, Verde, Viola, Marrone};
    r.Pubblicita = {"Spazio Pubblicitario:", "", ""};
    return r;
}

// NessunNumeroInGioco is not restored from the file: it keeps its default of false.
ImpostazioniCedolina LeggiImpostazioniCedolina(const std::filesystem::path& cartella) {
    const std::vector<std::string> righe = Righe(cartella / FileImpostazioniCedolina);
    if (righe.empty()) return ImpostazioniCedolinaIniziali();
    ImpostazioniCedolina r;
    std::string ultima;
    auto riga = [&](size_t i) -> std::string {
        if (i < righe.size()) ultima = righe[i];
        return ultima;
    };
    for (size_t i = 0; i < 13; ++i) {
        // One item: up to a comma.
        std::string t = riga(i);
        // Cuts the local copy only; `ultima` keeps the whole line for the calls that follow.
        t = t.substr(0, t.find(','));
        r.Colori[i] = ColoreDaTesto(t);
    }
    for (size_t i = 0; i < 3; ++i) r.Pubblicita[i] = riga(13 + i);
    return r;
}

// Writes 13 colour lines and then 3 text lines, the positions LeggiImpostazioniCedolina counts on.
// With NessunNumeroInGioco set, the first two colours are not stored and read back as 1.
void SalvaImpostazioniCedolina(const std::filesystem::path& cartella, const ImpostazioniCedolina& imp) {
    ScrittoreTesto t;
    for (size_t i = 0; i < 13; ++i)
        t.Testo(i < 2 && imp.NessunNumeroInGioco ? std::string("1") : NumeroSemplice(imp.Colori[i]));
    for (const std::string& p : imp.Pubblicita) t.Testo(CampoSenzaAcapo(p));
    t.Salva(cartella / FileImpostazioniCedolina);
}
