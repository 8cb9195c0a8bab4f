// Where the ink of each text of a recorded page falls on the sheet: the page
// is replayed through the Qt drawer the printer and the preview use, one text
// at a time on a blank sheet at 10 pixels a millimetre, and the box of what it
// painted (its letters, and its background fill when it has one) is taken in
// millimetres from the sheet's corner.  The page's rectangles are given as
// recorded, in the same millimetres.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <functional>
#include <string>
#include <vector>

#include "core/printing/cPrinterPreview.h"
#include "gui/printing/Stampanti.h"

struct InchiostroTesto {
    std::string Testo;
    QRectF Mm;  // empty when the text painted nothing
};
struct InchiostroPagina {
    std::vector<InchiostroTesto> Testi;
    std::vector<QRectF> Rettangoli;
    double LarghezzaMm = 0, AltezzaMm = 0;  // the sheet
    // The ink of the first text that is `testo`; an empty box when there is none.
    QRectF Di(const std::string& testo) const {
        for (const InchiostroTesto& t : Testi)
            if (t.Testo == testo) return t.Mm;
        return {};
    }
};

namespace inchiostro_dettaglio {

constexpr double PixelPerMm = 10;

class Misuratore : public DisegnatorePagina {
public:
    Misuratore(const MisureStampante& m, InchiostroPagina& esito, std::function<bool(const std::string&)> quali)
        : m_(m),
          esito_(esito),
          quali_(std::move(quali)),
          foglio_(static_cast<int>(m.CartaLarghezzaMm * PixelPerMm), static_cast<int>(m.CartaAltezzaMm * PixelPerMm),
                  QImage::Format_RGB32) {}
    void Linea(int32_t, int32_t, int32_t, int32_t, const StatoPagina&) override {}
    void Ellisse(int32_t, int32_t, int32_t, int32_t, const StatoPagina&) override {}
    void Immagine(int32_t, int32_t, int32_t, int32_t, const ImmaginePagina&) override {}
    void Rettangolo(int32_t l, int32_t t, int32_t r, int32_t b, const StatoPagina&) override {
        esito_.Rettangoli.push_back(QRectF(Mm(l, t), Mm(r, b)).normalized());
    }
    void TestoRiquadro(int32_t l, int32_t t, int32_t r, int32_t b, const TestoPagina& testo,
                       const StatoPagina& s) override {
        Misura(testo.Testo, [&](DisegnatoreQt& d) { d.TestoRiquadro(l, t, r, b, testo, s); });
    }
    void TestoPunto(int32_t x, int32_t y, const std::string& testo, const StatoPagina& s) override {
        Misura(testo, [&](DisegnatoreQt& d) { d.TestoPunto(x, y, testo, s); });
    }

private:
    QPointF Mm(int32_t x, int32_t y) const {
        return {m_.OffsetXMm + x * 25.4 / m_.DpiX, m_.OffsetYMm + y * 25.4 / m_.DpiY};
    }
    template <class F>
    void Misura(const std::string& testo, F disegna) {
        if (quali_ && !quali_(testo)) return;
        foglio_.fill(Qt::white);
        {
            // In the printer's own pixels, as the printer draws it (fonts at its
            // sizes), shrunk onto the sheet by the painter, as the preview does.
            QPainter p(&foglio_);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(PixelPerMm * 25.4 / m_.DpiX, PixelPerMm * 25.4 / m_.DpiY);
            DisegnatoreQt d(p, 1.0, QPointF(m_.OffsetXMm / 25.4 * m_.DpiX, m_.OffsetYMm / 25.4 * m_.DpiY));
            disegna(d);
        }
        int x0 = foglio_.width(), y0 = foglio_.height(), x1 = -1, y1 = -1;
        for (int y = 0; y < foglio_.height(); ++y) {
            const auto* riga = reinterpret_cast<const QRgb*>(foglio_.constScanLine(y));
            for (int x = 0; x < foglio_.width(); ++x)
                if (qGray(riga[x]) < 250) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        }
        QRectF box;
        if (x1 >= 0)
            box = QRectF(x0 / PixelPerMm, y0 / PixelPerMm, (x1 - x0 + 1) / PixelPerMm, (y1 - y0 + 1) / PixelPerMm);
        esito_.Testi.push_back({testo, box});
    }
    const MisureStampante& m_;
    InchiostroPagina& esito_;
    std::function<bool(const std::string&)> quali_;
    QImage foglio_;
};

}  // namespace inchiostro_dettaglio

// Page `pagina` (1-based) of a document recorded on the Qt printer; with
// `quali`, only the texts it accepts are measured (each text costs a sheet).
inline InchiostroPagina MisuraInchiostro(const cPrinterPreview& documento, int32_t pagina,
                                         std::function<bool(const std::string&)> quali = {}) {
    InchiostroPagina esito;
    esito.LarghezzaMm = documento.Misure().CartaLarghezzaMm;
    esito.AltezzaMm = documento.Misure().CartaAltezzaMm;
    inchiostro_dettaglio::Misuratore m(documento.Misure(), esito, std::move(quali));
    RiproduciPagina(documento.Pagina(pagina), m);
    return esito;
}

// The nearest distance in mm from the box to an edge of the sheet.
inline double DistanzaDalBordo(const InchiostroPagina& p, const QRectF& box) {
    return std::min({box.left(), box.top(), p.LarghezzaMm - box.right(), p.AltezzaMm - box.bottom()});
}
