// The slip tests record on a printer whose pixels are slip page units (the
// slip scale maps one to one) and replay a page keeping what it draws.
#pragma once

#include <string>
#include <vector>

#include "core/printing/Schedine.h"
#include "core/printing/cPrinterPreview.h"

using StampanteSchedine = StampanteUnitaSchedina;

struct Disegnato {
    int32_t L, T, R, B;
    bool Pieno;
    int32_t Colore;  // fill colour, or text colour
    std::string Testo;
    LogFont Font;
    int32_t Sfondo = 0;  // a text's background colour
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
        testi.push_back({l, t, r, b, false, s.ColoreTesto, testo.Testo, s.Font, s.ColoreSfondo});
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
