// A printer of the tests: a surface that logs what is drawn on it, with
// fixed text measures (every character `Carattere` mm wide, lines `Riga` mm;
// with `Proporzionale` a character is `Carattere` mm wide at 10 points and
// follows the font size, as a fixed-pitch font does).
#pragma once

#include <string>
#include <vector>

#include "core/printing/DideVazer.h"
#include "core/printing/TestoStampa.h"

// X and Y are the pen position at the moment of the call, before Stampa moves it on. Size and
// weight are copied too, so a later font change does not alter a text already recorded.
struct TestoDisegnato {
    float X, Y;
    std::string Testo;
    float FontSize;
    bool Bold;
};

// The state lies in open fields: the code under test goes through the virtual accessors, while a
// test sets or reads the fields directly. Printed texts go to testi and the other operations to
// log, so the order between a text and a line is not recorded.
struct FintaStampante : StampanteMotore {
    float Carattere = 2, Riga = 5;
    bool Proporzionale = false;
    float Larghezza = 203.2f, Altezza = 290, OffsetX = 3.4f, OffsetY = 2;
    float x = 0, y = 0;
    std::string font = "Arial";
    float size = 10;
    bool bold = false, italic = false, underline = false;
    int32_t colore = 0, stile = 0, spessore = 1;
    int pagine = 1, documenti = 0;
    bool guasta = false;  // every drawing fails as a printer error
    std::vector<TestoDisegnato> testi;
    std::vector<std::string> log;

    float CurrentX() const override { return x; }
    float CurrentY() const override { return y; }
    void ImpostaCurrentX(float v) override { x = v; }
    void ImpostaCurrentY(float v) override { y = v; }
    void Stampa(const std::string& t) override {
        // Checked before anything is recorded, so an error raised here leaves testi and the pen as
        // they were.
        if (guasta) SollevaErrore(ErroreStampante);
        testi.push_back({x, y, t, size, bold});
        // As after a printed line, the pen goes back to the left edge and down by Riga, whatever
        // the font size: a text at 10, 20 leaves it at 0, 25.
        x = 0;
        y += Riga;
    }
    float TextWidth(const std::string& t) override {
        // Three plain letters measure 2 * 3 = 6 mm; with Proporzionale at 15 points, 2 * 1.5 * 3 =
        // 9 mm. The count comes from CaratteriTesto, not from the bytes of the string.
        return Carattere * (Proporzionale ? size / 10 : 1.0f) * static_cast<float>(CaratteriTesto(t).size());
    }
    float TextHeight(const std::string&) override { return Riga; }
    float ScaleWidth() const override { return Larghezza; }
    float ScaleHeight() const override { return Altezza; }
    std::string FontName() const override { return font; }
    void ImpostaFontName(const std::string& n) override { font = n; }
    float FontSize() const override { return size; }
    void ImpostaFontSize(float v) override { size = v; }
    bool FontBold() const override { return bold; }
    void ImpostaFontBold(bool v) override { bold = v; }
    bool FontItalic() const override { return italic; }
    void ImpostaFontItalic(bool v) override { italic = v; }
    bool FontUnderline() const override { return underline; }
    void ImpostaFontUnderline(bool v) override { underline = v; }
    int32_t ForeColor() const override { return colore; }
    void ImpostaForeColor(int32_t c) override { colore = c; }
    int32_t DrawStyle() const override { return stile; }
    void ImpostaDrawStyle(int32_t s) override { stile = s; }
    int32_t DrawWidth() const override { return spessore; }
    void ImpostaDrawWidth(int32_t w) override { spessore = w; }
    void Linea(float x1, float y1, float x2, float y2, int32_t c) override {
        if (guasta) SollevaErrore(ErroreStampante);
        // The entry carries the DrawStyle in force at the call. A negative colour means none was
        // given and leaves the colour part out.
        log.push_back("linea " + N(x1) + " " + N(y1) + " " + N(x2) + " " + N(y2) + " stile " + std::to_string(stile) +
                      (c >= 0 ? " colore " + std::to_string(c) : ""));
        // The pen ends on the second point, so a following line can go on from there; Riquadro
        // leaves the pen alone.
        x = x2;
        y = y2;
    }
    void Riquadro(float x1, float y1, float x2, float y2) override {
        if (guasta) SollevaErrore(ErroreStampante);
        log.push_back("riquadro " + N(x1) + " " + N(y1) + " " + N(x2) + " " + N(y2));
    }
    void Arco(float, float, float r, float, float) override { log.push_back("arco " + N(r)); }
    void DipingiImmagine(const SorgenteImmagine&, float px, float py, float w, float h) override {
        log.push_back("immagine " + N(px) + " " + N(py) + " " + N(w) + " " + N(h));
    }
    void TestoRuotato(int gradi, const std::string& t) override {
        // Rotated text goes to log, not to testi, with the pen position it starts from; the pen
        // stays put.
        log.push_back("ruotato " + std::to_string(gradi) + " " + t + " " + N(x) + " " + N(y));
    }
    int32_t Pagina() const override { return pagine; }
    void NuovaPagina() override {
        // Pages count from 1. The pen is not moved to the top here.
        ++pagine;
        log.push_back("nuova pagina");
    }
    void FineDocumento() override {
        ++documenti;
        log.push_back("fine documento");
    }
    void AbbandonaDocumento() override { log.push_back("abbandona"); }
    float OffsetFisicoX() const override { return OffsetX; }
    float OffsetFisicoY() const override { return OffsetY; }
    int16_t carta = 9, copie = 1, qualita = -4, modo = 1, orientamento = 1;
    int16_t FormatoCarta() const override { return carta; }
    bool ImpostaFormatoCarta(int16_t c) override {
        // The one setter that can refuse: a refused format returns false and leaves carta
        // unchanged.
        if (c != 9 && c != 8) return false;
        carta = c;
        return true;
    }
    int16_t Copie() const override { return copie; }
    bool ImpostaCopie(int16_t c) override { return copie = c, true; }
    int16_t Qualita() const override { return qualita; }
    bool ImpostaQualita(int16_t q) override { return qualita = q, true; }
    int16_t ModoColore() const override { return modo; }
    bool ImpostaModoColore(int16_t m) override { return modo = m, true; }
    int16_t Orientamento() const override { return orientamento; }
    bool ImpostaOrientamento(int16_t o) override { return orientamento = o, true; }
    std::string NomeDispositivo() const override { return "Prova"; }
    std::vector<std::string> Fonts() const override { return {"Arial", "Courier New"}; }
    std::vector<std::string> ElencoStampanti() const override { return {"Altra", "Prova"}; }
    bool ScegliStampante(const std::string&) override { return false; }

    // Formats with %g, six significant digits and no trailing zeros, so 203.2f reads "203.2" and 5
    // reads "5". Expected log lines can then be written by hand without float noise.
    static std::string N(float v) {
        char b[32];
        std::snprintf(b, sizeof b, "%g", static_cast<double>(v));
        return b;
    }
};
