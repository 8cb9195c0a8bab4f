// A page printer of the slip tests whose pixels are slip page units (the
// slip scale maps one to one), and a replay that keeps what a page draws.
#pragma once

#include <string>
#include <vector>

#include "core/printing/cPrinterPreview.h"

struct StampanteSchedine : StampantePagine {
    std::vector<std::vector<int32_t>> lavori;
    MisureStampante Misure() override {
        MisureStampante m;
        m.LarghezzaMm = 200;
        m.AltezzaMm = 287;
        m.LarghezzaPixel = 20000;
        m.AltezzaPixel = 28700;
        m.DpiX = m.DpiY = 2540;
        m.CartaLarghezzaMm = 210;
        m.CartaAltezzaMm = 297;
        return m;
    }
    int16_t Orientamento() const override { return 1; }
    bool ImpostaOrientamento(int16_t) override { return true; }
    MetricheFont Metriche(const LogFont& f) override { return {f.Height / 2, f.Height, 0}; }
    void StampaPagine(const cPrinterPreview&, const std::vector<int32_t>& pagine) override { lavori.push_back(pagine); }
};

struct Disegnato {
    int32_t L, T, R, B;
    bool Pieno;
    int32_t Colore;  // fill colour, or text colour
    std::string Testo;
    LogFont Font;
};

// What one page draws: rectangles, texts and lines in slip units.
struct PaginaSchedina : DisegnatorePagina {
    std::vector<Disegnato> rettangoli, testi, linee;
    void Linea(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const StatoPagina& s) override {
        linee.push_back({x1, y1, x2, y2, false, s.Penna.Color, "", s.Font});
    }
    void Rettangolo(int32_t l, int32_t t, int32_t r, int32_t b, const StatoPagina& s) override {
        rettangoli.push_back({l, t, r, b, s.Pennello.Style == 0, s.Pennello.Color, "", s.Font});
    }
    void Ellisse(int32_t, int32_t, int32_t, int32_t, const StatoPagina&) override {}
    void TestoRiquadro(int32_t l, int32_t t, int32_t r, int32_t b, const TestoPagina& testo,
                       const StatoPagina& s) override {
        testi.push_back({l, t, r, b, false, s.ColoreTesto, testo.Testo, s.Font});
    }
    void TestoPunto(int32_t, int32_t, const std::string&, const StatoPagina&) override {}
    void Immagine(int32_t, int32_t, int32_t, int32_t, const ImmaginePagina&) override {}
    const Disegnato* Testo(const std::string& t) const {
        for (const Disegnato& d : testi)
            if (d.Testo == t) return &d;
        return nullptr;
    }
};

inline PaginaSchedina Riproduci(const cPrinterPreview& r, int32_t pagina) {
    PaginaSchedina p;
    RiproduciPagina(r.Pagina(pagina), p);
    return p;
}
