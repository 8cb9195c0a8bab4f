// A page-recorder printer of the tests: an A4 printable area of 2100 x 2970
// pixels at 254 dpi, ten pixels a millimetre, that prints nothing.  Pages in
// millimetres come out as they would on any printer.
#pragma once

#include "core/printing/cPrinterPreview.h"

struct StampanteDecimi : StampantePagine {
    bool Guasta = false;  // the printer cannot be measured
    MisureStampante Misure() override {
        if (Guasta) SollevaErrore(ErroreStampante);
        MisureStampante m;
        m.LarghezzaMm = 210;
        m.AltezzaMm = 297;
        m.LarghezzaPixel = 2100;
        m.AltezzaPixel = 2970;
        m.DpiX = m.DpiY = 254;
        m.CartaLarghezzaMm = 210;
        m.CartaAltezzaMm = 297;
        return m;
    }
    int16_t Orientamento() const override { return 1; }
    bool ImpostaOrientamento(int16_t) override { return true; }
    MetricheFont Metriche(const LogFont& f) override { return {f.Height / 2, f.Height, 0}; }
    bool StampaPagine(const cPrinterPreview&, const std::vector<int32_t>&) override { return true; }
};
