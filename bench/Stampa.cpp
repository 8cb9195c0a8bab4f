// The print engines with a long document: 32,750 pages of 35 rectangles
// recorded by each engine, then one page replayed; and the longest slip
// print: 32,750 slips of model 1 (five columns, two EuroNumeri and the label
// each) recorded from the columns in memory, as a preview run records them.
#include <benchmark/benchmark.h>

#include "core/app/Avvisi.h"
#include "core/system/EuroNumeri.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureStampa.h"
#include "core/printing/DideVazer.h"
#include "core/printing/Schedine.h"
#include "core/printing/StatoStampa.h"
#include "core/printing/cPrinterPreview.h"
#include "StampaComune.h"

namespace {

constexpr int Pagine = 32750;
// Both engines space the shapes so that all 35 fit on the page: the last starts at 50 + 34 x 70 =
// 2430 of 2870 in one, and at 5 + 34 x 7.5 = 260 of 287 in the other.
constexpr int Rettangoli = 35;

// Receives a replayed page and adds one for each operation of whatever kind, so n tells how much
// the replay really drew.
struct Conta : DisegnatorePagina {
    int n = 0;
    void Linea(int32_t, int32_t, int32_t, int32_t, const StatoPagina&) override { ++n; }
    void Rettangolo(int32_t, int32_t, int32_t, int32_t, const StatoPagina&) override { ++n; }
    void Ellisse(int32_t, int32_t, int32_t, int32_t, const StatoPagina&) override { ++n; }
    void TestoRiquadro(int32_t, int32_t, int32_t, int32_t, const TestoPagina&, const StatoPagina&) override { ++n; }
    void TestoPunto(int32_t, int32_t, const std::string&, const StatoPagina&) override { ++n; }
    void Immagine(int32_t, int32_t, int32_t, int32_t, const ImmaginePagina&) override { ++n; }
};

// A surface that draws nothing and counts.
struct StampanteVuota : StampanteMotore {
    // Text, lines, boxes and arcs are counted; images and rotated text are accepted without being
    // counted.
    int disegni = 0;
    // The position is truly kept, because code that moves the cursor and reads it back must find
    // the value it set.
    float x = 0, y = 0;
    float CurrentX() const override { return x; }
    float CurrentY() const override { return y; }
    void ImpostaCurrentX(float v) override { x = v; }
    void ImpostaCurrentY(float v) override { y = v; }
    void Stampa(const std::string&) override { ++disegni; }
    // Text measures are fixed at 2 per byte in width and 5 in height, so the layout does not
    // depend on the fonts of the machine: "banco" is 10 wide.
    float TextWidth(const std::string& t) override { return 2.f * static_cast<float>(t.size()); }
    float TextHeight(const std::string&) override { return 5; }
    float ScaleWidth() const override { return 200; }
    float ScaleHeight() const override { return 287; }
    std::string FontName() const override { return "Arial"; }
    void ImpostaFontName(const std::string&) override {}
    float FontSize() const override { return 10; }
    void ImpostaFontSize(float) override {}
    bool FontBold() const override { return false; }
    void ImpostaFontBold(bool) override {}
    bool FontItalic() const override { return false; }
    void ImpostaFontItalic(bool) override {}
    bool FontUnderline() const override { return false; }
    void ImpostaFontUnderline(bool) override {}
    int32_t ForeColor() const override { return 0; }
    void ImpostaForeColor(int32_t) override {}
    int32_t DrawStyle() const override { return 0; }
    void ImpostaDrawStyle(int32_t) override {}
    int32_t DrawWidth() const override { return 1; }
    void ImpostaDrawWidth(int32_t) override {}
    void Linea(float, float, float, float, int32_t) override { ++disegni; }
    void Riquadro(float, float, float, float) override { ++disegni; }
    void Arco(float, float, float, float, float) override { ++disegni; }
    void DipingiImmagine(const SorgenteImmagine&, float, float, float, float) override {}
    void TestoRuotato(int, const std::string&) override {}
    void NuovaPagina() override {}
    void FineDocumento() override {}
    void AbbandonaDocumento() override {}
    float OffsetFisicoX() const override { return 4; }
    float OffsetFisicoY() const override { return 4; }
    int16_t FormatoCarta() const override { return 9; }
    bool ImpostaFormatoCarta(int16_t) override { return true; }
    int16_t Copie() const override { return 1; }
    // This and the other bool setters below report success but store nothing: the getters keep
    // giving their constants.
    bool ImpostaCopie(int16_t) override { return true; }
    int16_t Qualita() const override { return -4; }
    bool ImpostaQualita(int16_t) override { return true; }
    int16_t ModoColore() const override { return 1; }
    bool ImpostaModoColore(int16_t) override { return true; }
    int16_t Orientamento() const override { return 1; }
    bool ImpostaOrientamento(int16_t) override { return true; }
    std::string NomeDispositivo() const override { return "banco"; }
    std::vector<std::string> Fonts() const override { return {}; }
    std::vector<std::string> ElencoStampanti() const override { return {"banco"}; }
    bool ScegliStampante(const std::string&) override { return false; }
};

// The host that DideVazer hands the finished preview to: it measures the recorded pages, then has
// one of them drawn on the counting surface. MotoreComandi reads both results from here after
// EndDoc.
struct Anteprima : OspiteAnteprima {
    StampanteVuota picture;
    std::size_t byte = 0;
    int disegni = 0;
    void MostraAnteprima(DideVazer& m) override {
        // Capacity is used rather than size, so the space reserved by the vectors but not filled
        // counts too. Memory that a command itself points to is not included.
        for (const ClsPagina& p : m.Pagine()) byte += sizeof(ClsPagina) + p.Param.capacity() * sizeof(ClsComandi);
        // The surface must be in place before the page is shown, so that the drawing ends up in
        // picture and is counted.
        m.ImpostaSuperficieAnteprima(&picture);
        m.VisualizzaPaginaAnteprima(Pagine / 2, 100);
        disegni = picture.disegni;
    }
};

void RegistratorePagine(benchmark::State& stato) {
    StampanteMisurata stampante;
    Silenzio domande;
    StatoStampa s;
    std::size_t byte = 0;
    int disegni = 0;
    for (auto _ : stato) {
        // A new recorder at each pass, so every pass starts from an empty document and its release
        // is timed as well.
        cPrinterPreview r(stampante, domande, s);
        r.StartDoc();
        r.ScaleMode(0, 0, 2000, 2870);
        for (int p = 0; p < Pagine; ++p) {
            // Rectangle i goes from 50 + 70i to 110 + 70i, 60 high with a gap of 10 before the
            // next; the largest value, 2490, is well within int16_t. Even and odd rectangles
            // differ in the first argument.
            for (int i = 0; i < Rettangoli; ++i) r.DrawRect(i % 2 == 0, 100, static_cast<int16_t>(50 + i * 70), 1900, static_cast<int16_t>(110 + i * 70));
            // A new page is asked for only between pages; one more after the last would leave an
            // empty page at the end.
            if (p + 1 < Pagine) r.NewPage();
        }
        r.EndDoc();
        Conta conta;
        // One page from the middle, number 16,375, is replayed to check on the drawing without
        // going through the whole document.
        RiproduciPagina(r.Pagina(Pagine / 2), conta);
        disegni = conta.n;
        // Cleared at each pass, so the MB counter gives the size of one document and not the sum
        // over the passes.
        byte = 0;
        // Pages are numbered from 1, so the loop includes Pages() itself.
        for (int p = 1; p <= r.Pages(); ++p) {
            const auto& pagina = r.Pagina(p);
            byte += sizeof(PaginaRegistrata) + pagina.Operazioni.capacity() * sizeof(OperazionePagina);
        }
        benchmark::DoNotOptimize(disegni);
    }
    stato.counters["MB"] = static_cast<double>(byte) / 1e6;
    stato.counters["disegni"] = disegni;
}
BENCHMARK(RegistratorePagine)->Unit(benchmark::kMillisecond);

void MotoreComandi(benchmark::State& stato) {
    StampanteVuota stampante;
    Silenzio domande;
    StatoStampa s;
    Anteprima anteprima;
    for (auto _ : stato) {
        DideVazer m(stampante, domande, s, &anteprima);
        // Set before the first shape, so that the whole document goes to the preview host and not
        // to the printer surface.
        m.Anteprima(true);
        for (int p = 0; p < Pagine; ++p) {
            // Every third shape, 12 of the 35 (i = 0, 3, ... 33), gets 1 as its last argument and
            // the others 0, so pages mix two kinds of shape.
            for (int i = 0; i < Rettangoli; ++i) m.PrintShape(10, 5 + i * 7.5f, 190, 6, i % 3 == 0 ? 1.f : 0.f);
            if (p + 1 < Pagine) m.NewPage();
        }
        // MostraAnteprima adds to byte, so it has to be cleared before EndDoc for the figure to
        // cover this pass alone.
        anteprima.byte = 0;
        m.EndDoc();
        benchmark::DoNotOptimize(anteprima.disegni);
    }
    stato.counters["MB"] = static_cast<double>(anteprima.byte) / 1e6;
    stato.counters["disegni"] = anteprima.disegni;
}
BENCHMARK(MotoreComandi)->Unit(benchmark::kMillisecond);

void StampaSchedineModelloUno(benchmark::State& stato) {
    // With five columns a slip this makes 32,750 x 5 = 163,750 columns, more than 16 bits can
    // hold, hence the int32_t counts.
    constexpr int32_t Schedine = MassimoSchedine;
    Programma p(QS_CARTELLA_DATI, Schedine * 5);
    p.Sistema.Colonne.Alloca(Schedine * 5);
    p.Varie.ModelloSchedina = 1;
    // Must follow the assignment of ModelloSchedina, since the model is chosen from Varie.
    ScegliModelloSchedina(p.Varie, p.Cartella);
    for (int32_t k = 1; k <= Schedine * 5; ++k)
        for (int q = 1; q <= 5; ++q) p.Sistema.Colonne(k, q) = static_cast<uint8_t>((k * 7 + q * 9) % 50 + 1);
    p.Sistema.NumColonneInMemoria = Schedine * 5;
    p.Sistema.NomeSistema = "prova";
    p.Sistema.StatoEuroNumeri[3] = p.Sistema.StatoEuroNumeri[9] = 1;
    p.Varie.CostoColonna = 20000;
    LavoroSchedine l;
    l.StampaAlNumero = Schedine;
    l.ColonnePerSchedina = 5;
    l.Base.StampaNumeroSchedina = 1;
    l.Base.Taratura = {3150, 1100, 400, 389, 210, 1000, 1, 210};
    Silenzio domande;
    StampanteMisurata stampante;
    int32_t pagine = 0;
    for (auto _ : stato) {
        // The recorder works on the print state of the program, p.Stampa, the same one
        // EseguiStampaSchedine can reach through p; a separate StatoStampa, as in the other two
        // benchmarks, would split that state.
        cPrinterPreview r(stampante, domande, p.Stampa);
        ApriDocumentoSchedine(r);
        EseguiStampaSchedine(p, r, l, false, {});
        // The document is closed before its pages are counted, and the recorder must still be
        // alive for Pages().
        r.EndDoc();
        pagine = r.Pages();
        benchmark::DoNotOptimize(pagine);
    }
    stato.counters["pagine"] = pagine;
}

// A fixed count keeps the library from calling the function again and again to find a suitable
// number of passes, which would repeat the filling of all the columns.
BENCHMARK(StampaSchedineModelloUno)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
