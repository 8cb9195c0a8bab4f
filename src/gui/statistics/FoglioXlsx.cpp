/*
 * Turns a sheet description into workbook bytes in two passes. ScriviFoglioXlsx lets libxlsxwriter
 * build the workbook in a temporary folder and reads it back; RiscriviNumeri then walks the ZIP
 * container and replaces the sheet part with one whose numbers NumeriPiuBrevi has shortened. A
 * rewritten part changes length, so its checksum and sizes and the offsets of the parts are
 * patched along the way. A container that does not fit the walk is no failure: the library's own
 * bytes go out instead.
 */
#include "gui/statistics/FoglioXlsx.h"

#include <xlsxwriter.h>
#include <zlib.h>

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <charconv>
#include <map>
#include <system_error>
#include <utility>

#include "core/app/TestoFile.h"

namespace {

// Zero or fewer decimals give "0" without a point; 2 gives "0.00".
std::string FormatoNumero(int decimali) { return decimali <= 0 ? "0" : "0." + std::string(decimali, '0'); }

// Reads little-endian whatever the host's byte order: 50 4B 01 02 gives 0x02014b50. The casts to
// uint8_t keep a byte above 0x7F from spreading its sign. There is no bounds check, so the caller
// must know that i + 3 lies inside `b`.
uint32_t U32(const std::string& b, size_t i) {
    return static_cast<uint8_t>(b[i]) | static_cast<uint32_t>(static_cast<uint8_t>(b[i + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[i + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[i + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t i) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[i]) | static_cast<uint8_t>(b[i + 1]) << 8);
}
// Overwrites four bytes in place, lowest first, so the length of `b` and the offsets after it do
// not move.
void Poni32(std::string& b, size_t i, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[i + static_cast<size_t>(k)] = static_cast<char>(v >> (8 * k) & 0xFF);
}

// The negative window bits select raw deflate, the form ZIP stores, without a zlib header. The
// buffer has exactly the declared size and inflate runs once, so a stream that is longer, shorter
// or cut off gives false.
bool Espandi(const std::string& dati, size_t intero, std::string& testo) {
    testo.assign(intero, '\0');
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dati.data()));
    z.avail_in = static_cast<uInt>(dati.size());
    z.next_out = reinterpret_cast<Bytef*>(testo.data());
    z.avail_out = static_cast<uInt>(testo.size());
    const int esito = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    return esito == Z_STREAM_END && z.total_out == intero;
}

// deflateBound sizes the buffer for the worst case, which lets a single Z_FINISH call complete;
// the result is then cut to the bytes produced.
bool Comprimi(const std::string& testo, std::string& dati) {
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    dati.assign(deflateBound(&z, static_cast<uLong>(testo.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(testo.data()));
    z.avail_in = static_cast<uInt>(testo.size());
    z.next_out = reinterpret_cast<Bytef*>(dati.data());
    z.avail_out = static_cast<uInt>(dati.size());
    const int esito = deflate(&z, Z_FINISH);
    dati.resize(z.total_out);
    deflateEnd(&z);
    return esito == Z_STREAM_END;
}

// Zero-based row and column to a sheet address. The letters have no zero digit, hence the c - 1 in
// each step: column 25 gives "Z", and column 27 starts at c = 28, yields 'B', goes on with c = 1
// and yields 'A', so row 0 is "AB1".
std::string Indirizzo(size_t riga, size_t colonna) {
    std::string lettere;
    for (size_t c = colonna + 1; c > 0; c = (c - 1) / 26) lettere.insert(lettere.begin(), static_cast<char>('A' + (c - 1) % 26));
    return lettere + std::to_string(riga + 1);
}

// The sheet's number cells with the shortest text that reads back as their
// number ("0.07"), where the library writes 16 significant digits.
bool NumeriPiuBrevi(const FoglioDescritto& foglio, std::string& xml) {
    // Each search goes on from the last value replaced. This relies on the sheet part listing its
    // cells row by row, left to right, as the loops do.
    size_t da = 0;
    for (size_t r = 0; r < foglio.Celle.size(); ++r)
        for (size_t c = 0; c < foglio.Celle[r].size(); ++c) {
            const CellaFoglio& cella = foglio.Celle[r][c];
            if (!cella.Numero) continue;
            // The closing quote belongs to the search text: without it "A1" would also match
            // "A10".
            const size_t inizio = xml.find("<c r=\"" + Indirizzo(r, c) + "\"", da);
            if (inizio == std::string::npos) return false;
            const size_t v = xml.find("<v>", inizio), fine = xml.find("</v>", inizio);
            if (v == std::string::npos || fine == std::string::npos || fine < v) return false;
            char testo[32];
            // Without a format or precision, to_chars gives the shortest text that reads back as
            // the same double, with a point in any locale. For 0.07 the 16-digit form is
            // 0.07000000000000001.
            const auto scritto = std::to_chars(testo, testo + sizeof testo, *cella.Numero);
            if (scritto.ec != std::errc{}) return false;
            xml.replace(v + 3, fine - v - 3, testo, static_cast<size_t>(scritto.ptr - testo));
            da = v;
        }
    return true;
}

// The bytes of the workbook `zip` with its sheet part rewritten by
// NumeriPiuBrevi; every other part is copied as it stands.  False, leaving
// `uscita` empty, when the workbook is not laid out as expected.
bool RiscriviNumeri(const std::string& zip, const FoglioDescritto& foglio, std::string& uscita) {
    // The end record stands last in a ZIP, so it is searched from the back; its fixed part is 22
    // bytes.
    const size_t fineCentrale = zip.rfind(std::string("PK\x05\x06", 4));
    if (fineCentrale == std::string::npos || fineCentrale + 22 > zip.size()) return false;
    const uint16_t voci = U16(zip, fineCentrale + 10);
    size_t i = U32(zip, fineCentrale + 16);
    std::string centrale;
    uscita.clear();
    for (uint16_t k = 0; k < voci; ++k) {
        // `i` walks the central directory; the signature check stops the walk if it has lost its
        // step.
        if (i + 46 > zip.size() || U32(zip, i) != 0x02014b50) return false;
        const uint16_t metodo = U16(zip, i + 10);
        const uint32_t compresso = U32(zip, i + 20), intero = U32(zip, i + 24);
        // An entry is 46 fixed bytes plus name, extra field and comment: a 24-byte name alone
        // makes 70.
        const size_t lungoVoce = 46u + U16(zip, i + 28) + U16(zip, i + 30) + U16(zip, i + 32);
        const size_t locale = U32(zip, i + 42);
        if (i + lungoVoce > zip.size() || locale + 30 > zip.size() || U32(zip, locale) != 0x04034b50) return false;
        const std::string nome = zip.substr(i + 46, U16(zip, i + 28));
        std::string voce = zip.substr(i, lungoVoce);
        // The local header has name and extra lengths of its own, and its extra field may differ
        // from the central one, so the data's start is computed from here.
        const size_t lungoLocale = 30u + U16(zip, locale + 26) + U16(zip, locale + 28);
        // Flag bit 3 means that checksum and sizes follow the data in a separate record, which
        // this copy would not carry over.
        if (locale + lungoLocale + compresso > zip.size() || (U16(zip, locale + 6) & 8) != 0) return false;
        std::string testata = zip.substr(locale, lungoLocale);
        std::string dati = zip.substr(locale + lungoLocale, compresso);
        if (nome == "xl/worksheets/sheet1.xml") {
            std::string xml;
            if (metodo != 8 || !Espandi(dati, intero, xml) || !NumeriPiuBrevi(foglio, xml) || !Comprimi(xml, dati)) return false;
            // ZIP wants the checksum of the uncompressed bytes, so it is taken from `xml`, not
            // from `dati`.
            const auto crc = static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(xml.data()), static_cast<uInt>(xml.size())));
            const auto nuovoCompresso = static_cast<uint32_t>(dati.size()), nuovoIntero = static_cast<uint32_t>(xml.size());
            // Checksum and both sizes stand in the local header and again in the central entry, at
            // offsets two bytes apart; the two copies must agree.
            Poni32(testata, 14, crc), Poni32(testata, 18, nuovoCompresso), Poni32(testata, 22, nuovoIntero);
            Poni32(voce, 16, crc), Poni32(voce, 20, nuovoCompresso), Poni32(voce, 24, nuovoIntero);
        }
        // Taken before the part is appended, since the current length of `uscita` is where its
        // local header will start. If the sheet part shrinks by 100 bytes, the parts after it move
        // down by 100.
        Poni32(voce, 42, static_cast<uint32_t>(uscita.size()));
        uscita += testata + dati;
        centrale += voce;
        i += lungoVoce;
    }
    // The end record keeps its entry count and comment; only the directory's size and start
    // change. The start must be read before `centrale` is appended.
    std::string coda = zip.substr(fineCentrale, 22u + U16(zip, fineCentrale + 20));
    Poni32(coda, 12, static_cast<uint32_t>(centrale.size()));
    Poni32(coda, 16, static_cast<uint32_t>(uscita.size()));
    uscita += centrale + coda;
    return true;
}

}  // namespace

std::string ScriviFoglioXlsx(const FoglioDescritto& foglio, const std::filesystem::path& file) {
    // The library writes its file by name, following whatever stands there:
    // it builds the workbook in a folder of this run's own, and the bytes go
    // to `file` the way every other file is written.
    QTemporaryDir propria;
    if (!propria.isValid()) return MessaggioFileNonScritto(file, MotivoErrore(errno != 0 ? errno : EIO));
    const std::filesystem::path provvisorio = QFile::encodeName(propria.filePath("foglio.xlsx")).toStdString();
    // Cleared so that a code left by an earlier call is not reported as the reason.
    errno = 0;
    lxw_workbook* libro = workbook_new(provvisorio.c_str());
    if (!libro) return MessaggioFileNonScritto(file, errno != 0 ? MotivoErrore(errno) : "memoria insufficiente");
    lxw_worksheet* foglio1 = workbook_add_worksheet(libro, nullptr);
    // A missing sheet is carried as an error rather than returned at once: the loops below are
    // skipped, but workbook_close still runs and frees the workbook.
    lxw_error errore = foglio1 ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;

    // One format for each style and number form the cells use.
    std::map<std::pair<int, int>, lxw_format*> formati;
    // Null for a cell with neither style nor number form. Otherwise the key is style and decimals,
    // with -1 for a cell that is not a number: text and a one-decimal number of style 2 get the
    // formats (2, -1) and (2, 1), each created once.
    auto formato = [&](const CellaFoglio& c) -> lxw_format* {
        const int decimali = c.Numero ? c.Decimali : -1;
        if (c.Stile < 0 && decimali < 0) return nullptr;
        auto [it, nuovo] = formati.try_emplace({c.Stile, decimali}, nullptr);
        if (!nuovo) return it->second;
        lxw_format* f = workbook_add_format(libro);
        if (c.Stile >= 0 && static_cast<size_t>(c.Stile) < foglio.Stili.size()) {
            const StileCella& s = foglio.Stili[static_cast<size_t>(c.Stile)];
            if (!s.Font.empty()) format_set_font_name(f, s.Font.c_str());
            if (s.Punti > 0) format_set_font_size(f, s.Punti);
            if (s.Grassetto) format_set_bold(f);
            if (s.Sfondo) {
                format_set_pattern(f, LXW_PATTERN_SOLID);
                format_set_bg_color(f, static_cast<lxw_color_t>(*s.Sfondo));
            }
            if (s.Allineamento == AllineamentoCella::Centrato) format_set_align(f, LXW_ALIGN_CENTER);
        }
        if (decimali >= 0) format_set_num_format(f, FormatoNumero(decimali).c_str());
        return it->second = f;
    };

    for (size_t c = 0; errore == LXW_NO_ERROR && c < foglio.LarghezzeColonne.size(); ++c)
        if (foglio.LarghezzeColonne[c] > 0)
            errore = worksheet_set_column(foglio1, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                          foglio.LarghezzeColonne[c], nullptr);
    for (size_t r = 0; errore == LXW_NO_ERROR && r < foglio.AltezzeRighe.size(); ++r)
        if (foglio.AltezzeRighe[r] > 0)
            errore = worksheet_set_row(foglio1, static_cast<lxw_row_t>(r), foglio.AltezzeRighe[r], nullptr);
    // A number wins over a text in the same cell. An empty cell is written only if it has a
    // format, so that its background still shows. The first error ends both loops.
    for (size_t r = 0; errore == LXW_NO_ERROR && r < foglio.Celle.size(); ++r)
        for (size_t c = 0; errore == LXW_NO_ERROR && c < foglio.Celle[r].size(); ++c) {
            const CellaFoglio& cella = foglio.Celle[r][c];
            const auto riga = static_cast<lxw_row_t>(r);
            const auto colonna = static_cast<lxw_col_t>(c);
            if (cella.Numero)
                errore = worksheet_write_number(foglio1, riga, colonna, *cella.Numero, formato(cella));
            else if (!cella.Testo.empty())
                errore = worksheet_write_string(foglio1, riga, colonna, cella.Testo.c_str(), formato(cella));
            else if (lxw_format* f = formato(cella))
                errore = worksheet_write_blank(foglio1, riga, colonna, f);
        }
    errno = 0;
    const lxw_error chiusura = workbook_close(libro);
    // The library says only which step failed; the reason is the system's.
    const int codiceChiusura = errno;
    // An error from filling the sheet came first and is kept over that of closing.
    if (errore == LXW_NO_ERROR) errore = chiusura;
    std::string zip;
    // The bytes must be read here, while `propria` exists: its destructor removes the folder.
    if (errore == LXW_NO_ERROR && !LeggiByteFile(provvisorio, zip)) errore = LXW_ERROR_CREATING_TMPFILE;
    if (errore != LXW_NO_ERROR)
        return MessaggioFileNonScritto(file, errore == LXW_ERROR_MEMORY_MALLOC_FAILED
                                                 ? std::string("memoria insufficiente")
                                                 : MotivoErrore(codiceChiusura));
    // Should the sheet part not read as expected, the library's digits stand:
    // they read back as the same numbers.
    std::string riscritto;
    try {
        ScriviFileAtomico(file, RiscriviNumeri(zip, foglio, riscritto) ? riscritto : zip);
    } catch (const ErroreScrittura& e) {
        return e.what();
    }
    return "";
}
