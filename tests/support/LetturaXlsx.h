// Reads back a workbook written by the program (tests only): the cells of its
// first sheet with their text and fill colour, from the zip's parts.
#pragma once

#include <zlib.h>

#include <QHash>
#include <QString>
#include <QXmlStreamReader>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// Unpacks a workbook's zip into its named parts, then walks three XML parts in turn: shared
// strings, styles and the first sheet. The order matters, because the sheet's cells hold only
// positions in the string and format lists built before it. LeggiXlsx drives it all: Parti finds
// the parts through the zip's central directory, with U16 and U32 reading its numbers. A file that
// can't be opened ends as an empty sheet, not an error.
struct CellaLetta {
    QString Testo;   // the shared string, or the number as written
    bool Numero = false;  // a number cell (not a string)
    QString Sfondo;  // ARGB of a solid fill ("FF00FFFF"), "" without one
    QString Font;
    double Punti = 0;
};

// Holds only what the sheet states: a row without its own height, or a column outside the listed
// ranges, has no entry.
struct FoglioLetto {
    QHash<QString, CellaLetta> Celle;       // by address "A1"
    std::map<int, double> LarghezzeColonne;  // 1-based column
    std::map<int, double> AltezzeRighe;      // 1-based row
};

namespace letturaxlsx {

// Little-endian: the bytes 50 4B 05 06 give 0x06054B50. The top byte is widened to unsigned before
// its shift, since 0x80 or more would not fit a signed int. The caller must keep i + 3 inside the
// string.
inline uint32_t U32(const std::string& b, size_t i) {
    return static_cast<uint8_t>(b[i]) | static_cast<uint8_t>(b[i + 1]) << 8 | static_cast<uint8_t>(b[i + 2]) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[i + 3])) << 24;
}
inline uint16_t U16(const std::string& b, size_t i) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[i]) | static_cast<uint8_t>(b[i + 1]) << 8);
}

// The parts of a zip file by name (stored or deflated).
inline std::map<std::string, std::string> Parti(const std::string& zip) {
    std::map<std::string, std::string> parti;
    // Searched from the end because this record closes the archive, after the parts' data. Without
    // it the map comes back empty.
    const size_t fine = zip.rfind(std::string("PK\x05\x06", 4));
    if (fine == std::string::npos) return parti;
    const uint16_t voci = U16(zip, fine + 10);
    size_t i = U32(zip, fine + 16);
    for (uint16_t v = 0; v < voci; ++v) {
        const uint16_t metodo = U16(zip, i + 10);
        // Sizes are taken from the central directory, as a local header may leave them at zero
        // when the writer streamed the data.
        const uint32_t compresso = U32(zip, i + 20), intero = U32(zip, i + 24);
        const uint16_t lNome = U16(zip, i + 28), lExtra = U16(zip, i + 30), lCommento = U16(zip, i + 32);
        const uint32_t locale = U32(zip, i + 42);
        const std::string nome = zip.substr(i + 46, lNome);
        // The local header has its own name and extra lengths, and its extra field may differ from
        // the central one, so both are read again. With a header at 100, a 24-byte name and no
        // extra field, the data starts at 154.
        const size_t dati = locale + 30 + U16(zip, locale + 26) + U16(zip, locale + 28);
        std::string contenuto(intero, '\0');
        if (metodo == 0) {
            contenuto = zip.substr(dati, compresso);
        } else {
            z_stream z{};
            // Negative window bits mean raw deflate: zip entries carry no zlib header or checksum.
            inflateInit2(&z, -15);
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.data() + dati));
            z.avail_in = compresso;
            z.next_out = reinterpret_cast<Bytef*>(contenuto.data());
            z.avail_out = intero;
            inflate(&z, Z_FINISH);
            inflateEnd(&z);
        }
        parti[nome] = contenuto;
        // The next entry follows the 46 fixed bytes and the three variable fields.
        i += 46 + lNome + lExtra + lCommento;
    }
    return parti;
}

}  // namespace letturaxlsx

inline FoglioLetto LeggiXlsx(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    auto parti = letturaxlsx::Parti(ss.str());
    FoglioLetto f;

    std::vector<QString> stringhe;
    {
        // A part the zip lacks reads as empty text, which ends the loop at once.
        QXmlStreamReader x(QByteArray::fromStdString(parti["xl/sharedStrings.xml"]));
        while (!x.atEnd())
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"t") stringhe.push_back(x.readElementText());
    }
    // Styles: fonts, fills and the cell formats that join them.
    struct Xf {
        // Zero-based positions in the font and fill lists below.
        int font = 0, fill = 0;
    };
    std::vector<std::pair<QString, double>> font;
    std::vector<QString> riempimenti;
    std::vector<Xf> xf;
    {
        QXmlStreamReader x(QByteArray::fromStdString(parti["xl/styles.xml"]));
        // The xf elements count only inside cellXfs: cellStyleXfs holds some too, and they would
        // shift the positions that cells refer to.
        bool inXf = false, inFont = false, inFill = false;
        while (!x.atEnd()) {
            const auto t = x.readNext();
            if (t == QXmlStreamReader::StartElement) {
                const auto a = x.attributes();
                if (x.name() == u"cellXfs") inXf = true;
                else if (x.name() == u"font") inFont = true, font.push_back({});
                else if (x.name() == u"fill") inFill = true, riempimenti.push_back({});
                else if (inXf && x.name() == u"xf") xf.push_back({a.value("fontId").toInt(), a.value("fillId").toInt()});
                else if (inFont && x.name() == u"name") font.back().first = a.value("val").toString();
                else if (inFont && x.name() == u"sz") font.back().second = a.value("val").toDouble();
                else if (inFill && x.name() == u"fgColor") riempimenti.back() = a.value("rgb").toString();
            } else if (t == QXmlStreamReader::EndElement) {
                if (x.name() == u"cellXfs") inXf = false;
                else if (x.name() == u"font") inFont = false;
                else if (x.name() == u"fill") inFill = false;
            }
        }
    }
    QXmlStreamReader x(QByteArray::fromStdString(parti["xl/worksheets/sheet1.xml"]));
    // Set at each c element and kept for the v element that follows inside it.
    QString indirizzo, tipo;
    int stile = 0;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        const auto a = x.attributes();
        if (x.name() == u"col") {
            // One col element can cover a range: min 2 and max 4 fill columns 2, 3 and 4 with the
            // same width.
            for (int c = a.value("min").toInt(); c <= a.value("max").toInt(); ++c)
                f.LarghezzeColonne[c] = a.value("width").toDouble();
        } else if (x.name() == u"row" && a.hasAttribute("ht")) {
            f.AltezzeRighe[a.value("r").toInt()] = a.value("ht").toDouble();
        } else if (x.name() == u"c") {
            indirizzo = a.value("r").toString();
            tipo = a.value("t").toString();
            stile = a.value("s").toInt();
            // Entered before any value is seen, so a cell with only a format still appears with
            // its fill and font.
            CellaLetta& c = f.Celle[indirizzo];
            // A cell without a style attribute gets 0, the first format.
            if (stile < static_cast<int>(xf.size())) {
                const Xf& s = xf[static_cast<size_t>(stile)];
                if (s.fill < static_cast<int>(riempimenti.size())) c.Sfondo = riempimenti[static_cast<size_t>(s.fill)];
                if (s.font < static_cast<int>(font.size())) {
                    c.Font = font[static_cast<size_t>(s.font)].first;
                    c.Punti = font[static_cast<size_t>(s.font)].second;
                }
            }
        } else if (x.name() == u"v") {
            const QString v = x.readElementText();
            // For type "s" the value is a position: 2 means the third shared string, and one past
            // the list throws.
            f.Celle[indirizzo].Testo = tipo == "s" ? stringhe.at(static_cast<size_t>(v.toInt())) : v;
            // A cell without a type is a number by default.
            f.Celle[indirizzo].Numero = tipo.isEmpty() || tipo == "n";
        }
    }
    return f;
}
