// What the print benchmarks share: a message dialog that answers nothing
// and a 600-dpi printer of the page recorder that prints nothing.
#pragma once

#include "core/app/Avvisi.h"
#include "core/printing/cPrinterPreview.h"

struct Silenzio : Domande {
    int Avviso(const Messaggio& m) override { return m.Modo; }
    int MostraCasella(const Casella&) override { return RispostaSi; }
};

struct StampanteMisurata : StampantePagine {
    MisureStampante Misure() override {
        MisureStampante m;
        m.LarghezzaMm = 200;
        m.AltezzaMm = 287;
        m.LarghezzaPixel = 4724;
        m.AltezzaPixel = 6780;
        m.DpiX = m.DpiY = 600;
        return m;
    }
    int16_t Orientamento() const override { return 1; }
    bool ImpostaOrientamento(int16_t) override { return true; }
    MetricheFont Metriche(const LogFont& f) override { return {f.Height / 2, f.Height, 0}; }
    bool StampaPagine(const cPrinterPreview&, const std::vector<int32_t>&) override { return true; }
};
