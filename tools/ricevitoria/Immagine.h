// A small picture in memory (RGB, 8 bits a channel) with the few drawing
// operations the ticket office's shipped pictures need, and our own writers
// of the two formats the coupons load: GIF (256 colours, LZW in its simplest
// valid form: 9-bit codes with a clear code often enough that the code width
// never grows) and 24-bit BMP.  Everything is integer arithmetic, so a run
// writes the same bytes on every machine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

class Immagine {
public:
    Immagine(int larghezza, int altezza, Rgb sfondo);
    int Larghezza() const { return w_; }
    int Altezza() const { return h_; }
    Rgb Pixel(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
    void Punto(int x, int y, Rgb c);
    void Rettangolo(int x0, int y0, int x1, int y1, Rgb c);
    void Cerchio(int cx, int cy, int raggio, Rgb c);
    void Anello(int cx, int cy, int raggio, int spessore, Rgb c);
    void Stella(int cx, int cy, int raggio, Rgb c);
    void Cuore(int cx, int cy, int raggio, Rgb c);
    void Triangolo(int x0, int y0, int x1, int y1, int x2, int y2, Rgb c);
    void Linea(int x0, int y0, int x1, int y1, int spessore, Rgb c);
    void Sfumatura(Rgb alto, Rgb basso);

private:
    int w_, h_;
    std::vector<Rgb> px_;
};

// The bytes of a GIF89a file of the picture (colours mapped to a fixed
// palette of 6 x 6 x 6 levels and 40 greys).
std::string ByteGif(const Immagine& im);
// The bytes of a 24-bit BMP file.
std::string ByteBmp(const Immagine& im);
