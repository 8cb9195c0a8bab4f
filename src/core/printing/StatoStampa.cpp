/*
 * Guards the printer settings, where a refused value leaves the old one standing, and loads the
 * per-printer page set-ups once, at whichever comes first, a read or a page to keep.
 */
#include "core/printing/StatoStampa.h"

bool ImpostazioniStampante::ImpostaCopie(int16_t copie) {
    if (copie < 1) return false;
    Copie = copie;
    return true;
}

bool ImpostazioniStampante::ImpostaQualita(int16_t qualita) {
    if (qualita == 0 || qualita < -4 || qualita > 2400) return false;
    Qualita = qualita;
    return true;
}

bool ImpostazioniStampante::ImpostaModoColore(int16_t modo) {
    if (modo != 1 && modo != 2) return false;
    ModoColore = modo;
    return true;
}

bool ImpostazioniStampante::ImpostaOrientamento(int16_t orientamento) {
    if (orientamento != 1 && orientamento != 2) return false;
    Orientamento = orientamento;
    return true;
}

const PagineStampanti& StatoStampa::PagineTenute(const std::filesystem::path& cartella) const {
    if (!Pagine) Pagine = LeggiPagineStampanti(cartella);
    return *Pagine;
}

void StatoStampa::TieniPagina(const std::filesystem::path& cartella, const std::string& stampante,
                              const PaginaStampante& pagina) {
    // Load before changing: the file is rewritten from this whole map, so other printers' pages
    // must already be in it.
    if (!Pagine) Pagine = LeggiPagineStampanti(cartella);
    (*Pagine)[stampante] = pagina;
    ScriviPagineStampanti(cartella, *Pagine);
}
