/*
 * Loads and saves the per-printer page table as text under the given folder. Load and save handle
 * the fields in the same order and must change together.
 */
#include "core/printing/PagineStampanti.h"

#include "core/app/TestoFile.h"

namespace fs = std::filesystem;

namespace {
fs::path FilePagine(const fs::path& cartella) { return cartella / "nebu" / "pagine.txt"; }
}  // namespace

PagineStampanti LeggiPagineStampanti(const fs::path& cartella) {
    PagineStampanti pagine;
    std::string byte;
    if (!LeggiByteFile(FilePagine(cartella), byte, MassimoImpostazioni)) return pagine;
    LettoreTesto in(byte, "nebu/pagine.txt");
    try {
        while (!in.Fine()) {
            const std::string nome = in.Riga();
            PaginaStampante p;
            p.FormatoCarta = in.Numero<int16_t>();
            p.Sinistra = in.Decimale();
            p.Alto = in.Decimale();
            p.Destra = in.Decimale();
            p.Basso = in.Decimale();
            // Reached only once all five values are read, so a cut entry adds nothing. A nameless
            // entry is dropped after its numbers are consumed; a repeated name takes the later
            // values.
            if (!nome.empty()) pagine[nome] = p;
        }
    } catch (const ErroreLettura&) {
        // A damaged entry: the printers read before it keep their set-up.
    }
    return pagine;
}

void ScriviPagineStampanti(const fs::path& cartella, const PagineStampanti& pagine) {
    ScrittoreTesto w;
    for (const auto& [nome, p] : pagine)
        w.Testo(nome).Numero(p.FormatoCarta).Decimale(p.Sinistra).Decimale(p.Alto).Decimale(p.Destra).Decimale(p.Basso).FineRiga();
    w.Salva(FilePagine(cartella));
}
