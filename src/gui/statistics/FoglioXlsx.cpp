#include "gui/statistics/FoglioXlsx.h"

#include <xlsxwriter.h>

#include <map>
#include <system_error>
#include <utility>

#include "core/app/TestoFile.h"

namespace {

std::string FormatoNumero(int decimali) { return decimali <= 0 ? "0" : "0." + std::string(decimali, '0'); }

}  // namespace

std::string ScriviFoglioXlsx(const FoglioDescritto& foglio, const std::filesystem::path& file) {
    const std::filesystem::path provvisorio = PercorsoAccanto(file);
    std::error_code ec;
    std::filesystem::remove(provvisorio, ec);
    lxw_workbook* libro = workbook_new(provvisorio.c_str());
    if (!libro) return "Impossibile creare il file " + file.string();
    lxw_worksheet* foglio1 = workbook_add_worksheet(libro, nullptr);
    lxw_error errore = foglio1 ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;

    // One format for each style and number form the cells use.
    std::map<std::pair<int, int>, lxw_format*> formati;
    auto formato = [&](const CellaFoglio& c) -> lxw_format* {
        const int decimali = c.Numero ? c.Decimali : -1;
        if (c.Stile < 0 && decimali < 0) return nullptr;
        auto [it, nuovo] = formati.try_emplace({c.Stile, decimali}, nullptr);
        if (!nuovo) return it->second;
        lxw_format* f = workbook_add_format(libro);
        if (c.Stile >= 0 && static_cast<size_t>(c.Stile) < foglio.Stili.size()) {
            const StileCella& s = foglio.Stili[static_cast<size_t>(c.Stile)];
            if (!s.Font.empty()) format_set_font_name(f, s.Font.c_str());
            if (s.Punti > 0) format_set_font_size(f, s.Punti);
            if (s.Grassetto) format_set_bold(f);
            if (s.Sfondo) {
                format_set_pattern(f, LXW_PATTERN_SOLID);
                format_set_bg_color(f, static_cast<lxw_color_t>(*s.Sfondo));
            }
            if (s.Allineamento == AllineamentoCella::Centrato) format_set_align(f, LXW_ALIGN_CENTER);
        }
        if (decimali >= 0) format_set_num_format(f, FormatoNumero(decimali).c_str());
        return it->second = f;
    };

    for (size_t c = 0; errore == LXW_NO_ERROR && c < foglio.LarghezzeColonne.size(); ++c)
        if (foglio.LarghezzeColonne[c] > 0)
            errore = worksheet_set_column(foglio1, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                          foglio.LarghezzeColonne[c], nullptr);
    for (size_t r = 0; errore == LXW_NO_ERROR && r < foglio.AltezzeRighe.size(); ++r)
        if (foglio.AltezzeRighe[r] > 0)
            errore = worksheet_set_row(foglio1, static_cast<lxw_row_t>(r), foglio.AltezzeRighe[r], nullptr);
    for (size_t r = 0; errore == LXW_NO_ERROR && r < foglio.Celle.size(); ++r)
        for (size_t c = 0; errore == LXW_NO_ERROR && c < foglio.Celle[r].size(); ++c) {
            const CellaFoglio& cella = foglio.Celle[r][c];
            const auto riga = static_cast<lxw_row_t>(r);
            const auto colonna = static_cast<lxw_col_t>(c);
            if (cella.Numero)
                errore = worksheet_write_number(foglio1, riga, colonna, *cella.Numero, formato(cella));
            else if (!cella.Testo.empty())
                errore = worksheet_write_string(foglio1, riga, colonna, cella.Testo.c_str(), formato(cella));
            else if (lxw_format* f = formato(cella))
                errore = worksheet_write_blank(foglio1, riga, colonna, f);
        }
    const lxw_error chiusura = workbook_close(libro);
    if (errore == LXW_NO_ERROR) errore = chiusura;
    if (errore != LXW_NO_ERROR) {
        std::filesystem::remove(provvisorio, ec);
        return "Impossibile scrivere il file " + file.string() + ": " + lxw_strerror(errore);
    }
    std::filesystem::rename(provvisorio, file, ec);
    if (ec) {
        const std::string motivo = ec.message();
        std::filesystem::remove(provvisorio, ec);
        return "Impossibile sostituire il file " + file.string() + ": " + motivo;
    }
    return "";
}
