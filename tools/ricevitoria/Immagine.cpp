/*
 * Draws shapes into a row-by-row grid of pixels and turns the finished grid into the bytes of a
 * GIF or BMP. Each shape ends in Punto, some by way of Triangolo, Cerchio or Rettangolo, so
 * clipping is decided there. Later drawing overwrites earlier drawing without blending, which
 * makes the order of calls matter. The two writers only read the picture and build the file as a
 * string, low byte first.
 */
#include "ricevitoria/Immagine.h"

#include <algorithm>
#include <array>
#include <cstdlib>

Immagine::Immagine(int larghezza, int altezza, Rgb sfondo)
    : w_(larghezza), h_(altezza), px_(static_cast<size_t>(larghezza) * altezza, sfondo) {}

void Immagine::Punto(int x, int y, Rgb c) {
    // Points outside the picture are dropped, so shapes may hang over an edge. The cast widens the
    // index before it is multiplied.
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[static_cast<size_t>(y) * w_ + x] = c;
}

void Immagine::Rettangolo(int x0, int y0, int x1, int y1, Rgb c) {
    // Both corners are included. Clamping here keeps a mostly hidden rectangle from looping over
    // invisible points.
    for (int y = std::max(0, y0); y <= std::min(h_ - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(w_ - 1, x1); ++x) Punto(x, y, c);
}

void Immagine::Cerchio(int cx, int cy, int r, Rgb c) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r) Punto(cx + x, cy + y, c);
}

void Immagine::Anello(int cx, int cy, int r, int s, Rgb c) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x) {
            const int d = x * x + y * y;
            // Comparing squares avoids a root: r = 10 and s = 3 paint where d is 49 to 100.
            if (d <= r * r && d >= (r - s) * (r - s)) Punto(cx + x, cy + y, c);
        }
}

namespace {
// Cross product whose sign tells on which side of the line a-b the point p lies; zero means on the
// line.
int64_t Lato(int ax, int ay, int bx, int by, int px, int py) {
    return static_cast<int64_t>(bx - ax) * (py - ay) - static_cast<int64_t>(by - ay) * (px - ax);
}
}  // namespace

void Immagine::Triangolo(int x0, int y0, int x1, int y1, int x2, int y2, Rgb c) {
    const int xa = std::min({x0, x1, x2}), xb = std::max({x0, x1, x2});
    const int ya = std::min({y0, y1, y2}), yb = std::max({y0, y1, y2});
    for (int y = ya; y <= yb; ++y)
        for (int x = xa; x <= xb; ++x) {
            const int64_t a = Lato(x0, y0, x1, y1, x, y), b = Lato(x1, y1, x2, y2, x, y), d = Lato(x2, y2, x0, y0, x, y);
            // Accepting either sign lets the corners come in clockwise or anticlockwise order.
            // Zero counts as inside, so neighbouring triangles leave no seam.
            if ((a >= 0 && b >= 0 && d >= 0) || (a <= 0 && b <= 0 && d <= 0)) Punto(x, y, c);
        }
}

void Immagine::Stella(int cx, int cy, int r, Rgb c) {
    // Five points from integer tables (cos, sin of k * 36 degrees, times 1000).
    static constexpr int cosx[10] = {0, 588, 951, 951, 588, 0, -588, -951, -951, -588};
    static constexpr int siny[10] = {-1000, -809, -309, 309, 809, 1000, 809, 309, -309, -809};
    int px[10], py[10];
    for (int k = 0; k < 10; ++k) {
        // Even k are the tips, odd k the notches at two fifths of the radius: r = 50 gives 20.
        const int rr = k % 2 == 0 ? r : r * 2 / 5;
        px[k] = cx + cosx[k] * rr / 1000;
        py[k] = cy + siny[k] * rr / 1000;
    }
    // A fan of triangles around the centre; % 10 joins the last point to the first.
    for (int k = 0; k < 10; ++k) Triangolo(cx, cy, px[k], py[k], px[(k + 1) % 10], py[(k + 1) % 10], c);
}

void Immagine::Cuore(int cx, int cy, int r, Rgb c) {
    Cerchio(cx - r / 2, cy - r / 3, r / 2 + 1, c);
    Cerchio(cx + r / 2, cy - r / 3, r / 2 + 1, c);
    Triangolo(cx - r, cy - r / 5, cx + r, cy - r / 5, cx, cy + r, c);
}

void Immagine::Linea(int x0, int y0, int x1, int y1, int s, Rgb c) {
    // One step per pixel of the longer axis leaves no gaps. It is 0 when both ends coincide, hence
    // the guards against dividing by zero below.
    const int passi = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= passi; ++i) {
        const int x = passi ? x0 + (x1 - x0) * i / passi : x0;
        const int y = passi ? y0 + (y1 - y0) * i / passi : y0;
        // The uneven halves keep the width exact for even s: 4 covers x - 2 to x + 1.
        Rettangolo(x - s / 2, y - s / 2, x + (s - 1) / 2, y + (s - 1) / 2, c);
    }
}

// Repaints every pixel, so it must come before any shape.
void Immagine::Sfumatura(Rgb a, Rgb b) {
    for (int y = 0; y < h_; ++y) {
        // Weight of b, from 0 on the top row to 255 on the bottom one; a single row takes colour
        // a.
        const int t = h_ > 1 ? y * 255 / (h_ - 1) : 0;
        const Rgb c{static_cast<uint8_t>((a.r * (255 - t) + b.r * t) / 255), static_cast<uint8_t>((a.g * (255 - t) + b.g * t) / 255),
                    static_cast<uint8_t>((a.b * (255 - t) + b.b * t) / 255)};
        for (int x = 0; x < w_; ++x) Punto(x, y, c);
    }
}

namespace {

void Parola(std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
void Doppia(std::string& s, uint32_t v) {
    Parola(s, v & 0xFFFF);
    Parola(s, v >> 16);
}

std::array<Rgb, 256> Tavolozza() {
    std::array<Rgb, 256> t{};
    int i = 0;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                t[i++] = {static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51), static_cast<uint8_t>(b * 51)};
    for (int k = 0; k < 40; ++k) {
        // Greys run from 3 (k = 0) to 254 (k = 39), filling the 40 entries left after the 216 of
        // the cube.
        const auto v = static_cast<uint8_t>(3 + k * 251 / 39);
        t[i++] = {v, v, v};
    }
    return t;
}

uint8_t Indice(const std::array<Rgb, 256>& t, Rgb c) {
    int migliore = 0;
    int64_t dist = INT64_MAX;
    for (int i = 0; i < 256; ++i) {
        const int dr = c.r - t[i].r, dg = c.g - t[i].g, db = c.b - t[i].b;
        const int64_t d = dr * dr + dg * dg + db * db;
        // Strictly less, so the lowest index wins a tie.
        if (d < dist) {
            dist = d;
            migliore = i;
        }
    }
    return static_cast<uint8_t>(migliore);
}

}  // namespace

std::string ByteGif(const Immagine& im) {
    static const std::array<Rgb, 256> t = Tavolozza();
    std::string s = "GIF89a";
    Parola(s, static_cast<unsigned>(im.Larghezza()));
    Parola(s, static_cast<unsigned>(im.Altezza()));
    s += static_cast<char>(0xF7);  // global table of 256 colours
    s += '\0';
    s += '\0';
    for (const Rgb& c : t) s += {static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b)};
    s += ',';
    Parola(s, 0);
    Parola(s, 0);
    Parola(s, static_cast<unsigned>(im.Larghezza()));
    Parola(s, static_cast<unsigned>(im.Altezza()));
    s += '\0';
    s += static_cast<char>(8);  // LZW minimum code size
    // 9-bit codes: clear (256), the pixels, a clear every 250 codes, end (257).
    std::string dati;
    uint32_t accumulo = 0;
    int bit = 0;
    auto codice = [&](unsigned c) {
        // Codes are packed from the lowest bit up. Fewer than 8 bits wait between calls: 256 emits
        // a zero byte and leaves one set bit.
        accumulo |= c << bit;
        bit += 9;
        while (bit >= 8) {
            dati += static_cast<char>(accumulo & 0xFF);
            accumulo >>= 8;
            bit -= 8;
        }
    };
    codice(256);
    int dallUltimo = 0;
    std::vector<uint8_t> cache;
    for (int y = 0; y < im.Altezza(); ++y)
        for (int x = 0; x < im.Larghezza(); ++x) {
            // A decoder adds an entry for each code after the first, so 250 pixels fill 258 to
            // 506, short of 512 where codes would widen to 10 bits.
            if (dallUltimo == 250) {
                codice(256);
                dallUltimo = 0;
            }
            codice(Indice(t, im.Pixel(x, y)));
            ++dallUltimo;
        }
    codice(257);
    // The last partial byte must be flushed or the end code would be cut.
    if (bit > 0) dati += static_cast<char>(accumulo & 0xFF);
    // Data goes in blocks of at most 255 bytes, each led by its length; the zero length after the
    // loop ends them.
    for (size_t i = 0; i < dati.size(); i += 255) {
        const size_t n = std::min<size_t>(255, dati.size() - i);
        s += static_cast<char>(n);
        s.append(dati, i, n);
    }
    s += '\0';
    s += ';';
    return s;
}

std::string ByteBmp(const Immagine& im) {
    // Rows are padded to a multiple of 4 bytes: width 5 needs 15 and takes 16.
    const int riga = (im.Larghezza() * 3 + 3) / 4 * 4;
    const uint32_t dati = static_cast<uint32_t>(riga * im.Altezza());
    std::string s = "BM";
    Doppia(s, 54 + dati);
    Doppia(s, 0);
    Doppia(s, 54);
    Doppia(s, 40);
    Doppia(s, static_cast<uint32_t>(im.Larghezza()));
    Doppia(s, static_cast<uint32_t>(im.Altezza()));
    Parola(s, 1);
    Parola(s, 24);
    Doppia(s, 0);
    Doppia(s, dati);
    Doppia(s, 2835);
    Doppia(s, 2835);
    Doppia(s, 0);
    Doppia(s, 0);
    // A positive height in the header means the bottom row is stored first.
    for (int y = im.Altezza() - 1; y >= 0; --y) {
        std::string r;
        for (int x = 0; x < im.Larghezza(); ++x) {
            const Rgb c = im.Pixel(x, y);
            r += {static_cast<char>(c.b), static_cast<char>(c.g), static_cast<char>(c.r)};
        }
        r.resize(static_cast<size_t>(riga), '\0');
        s += r;
    }
    return s;
}
