// The system listing of every column of 50 numbers: 2,118,760 columns listed
// as numbered slips after the prospect, at each font size (9, 12, 14 points),
// recorded on the page recorder as the listing window records it.  Reports
// the pages, the bytes the recorded pages hold and the peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "core/app/Avvisi.h"
#include "core/program/Programma.h"
#include "core/printing/Tabulato.h"
#include "core/printing/cPrinterPreview.h"
#include "StampaComune.h"

namespace {

// Adds up what the pages occupy, not what they use: capacities count instead of sizes, since a
// vector's spare room is memory too. Pages are numbered from 1.
std::size_t ByteRegistrati(const cPrinterPreview& r) {
    std::size_t byte = 0;
    for (int32_t n = 1; n <= r.Pages(); ++n) {
        const PaginaRegistrata& p = r.Pagina(n);
        byte += sizeof(PaginaRegistrata) + p.Operazioni.capacity() * sizeof(OperazionePagina) +
                p.Fonts.capacity() * sizeof(LogFont) + p.Testi.capacity() * sizeof(TestoPagina);
        // With libstdc++ a text of up to 15 characters sits inside the string object, already
        // counted by sizeof(TestoPagina). A longer one has its own block, capacity plus the
        // terminator: a capacity of 30 adds 31 bytes.
        for (const TestoPagina& t : p.Testi)
            if (t.Testo.capacity() > 15) byte += t.Testo.capacity() + 1;
    }
    return byte;
}

void TabulatoIntegrale(benchmark::State& stato) {
    constexpr int32_t Colonne = 2118760;
    Programma p(".", Colonne);
    p.Sistema.Colonne.Alloca(Colonne);
    // Incremented before use, because the rows of the store start at 1: 1-2-3-4-5 goes to row 1
    // and 46-47-48-49-50 to row 2,118,760, exactly the allocated size.
    int32_t k = 0;
    for (int a = 1; a <= 46; ++a)
        for (int b = a + 1; b <= 47; ++b)
            for (int c = b + 1; c <= 48; ++c)
                for (int d = c + 1; d <= 49; ++d)
                    for (int e = d + 1; e <= 50; ++e) {
                        uint8_t* riga = p.Sistema.Colonne.Riga(++k);
                        riga[0] = static_cast<uint8_t>(a), riga[1] = static_cast<uint8_t>(b);
                        riga[2] = static_cast<uint8_t>(c), riga[3] = static_cast<uint8_t>(d);
                        riga[4] = static_cast<uint8_t>(e);
                    }
    SistemaCorrente& s = p.Sistema;
    // The store was filled by hand, with no development run, so the counts have to be set by hand
    // as well.
    s.NumColonneInMemoria = s.NumColonneFinali = s.NumColonneCondizionate = Colonne;
    for (int n = 1; n <= 50; ++n) s.StatoNumeri[n] = NumeroInGioco;
    s.NomeSistema = "integrale";
    s.DescrizioneSistema = "Sistema Colonnare";
    CarattereTabulato carattere;
    CarattereDaIndice(static_cast<int>(stato.range(0)), carattere);
    Silenzio domande;
    StampanteMisurata stampante;
    int32_t pagine = 0;
    std::size_t byte = 0;
    for (auto _ : stato) {
        // A new recorder for each iteration: pages of an earlier run would otherwise add to the
        // count and the bytes.
        cPrinterPreview r(stampante, domande, p.Stampa);
        Tabulato t(p.Sistema, p.Stampa, p.Condizioni, p.Varie, p.Tabelle, r, carattere);
        t.Sezioni[0] = t.Sezioni[4] = true;
        t.ApriDocumento();
        t.CompilaTabulato(domande);
        r.EndDoc();
        // `p` outlives the recorder, so this field is emptied by hand before another run.
        p.Stampa.StampaInCorso.clear();
        pagine = r.Pages();
        byte = ByteRegistrati(r);
        benchmark::DoNotOptimize(pagine);
    }
    rusage uso{};
    // The peak belongs to the whole process and never falls: it includes the column store and
    // whatever ran before, so a later font size cannot show less than an earlier one.
    getrusage(RUSAGE_SELF, &uso);
    stato.counters["punti"] = carattere.Punti;
    stato.counters["pagine"] = pagine;
    stato.counters["MB_pagine"] = static_cast<double>(byte) / 1e6;
    // Linux gives ru_maxrss in units of 1,024 bytes, so this figure counts units of 1,048,576
    // bytes, while MB_pagine above counts units of 1,000,000.
    stato.counters["MB_picco"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
}
BENCHMARK(TabulatoIntegrale)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
