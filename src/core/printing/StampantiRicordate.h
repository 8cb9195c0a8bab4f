// The printers the settings remember by device name: the listing's (reports,
// lists, the page preview), the slips' and the decorated coupon's.  The
// windows change them only here.
#pragma once

#include <string>
#include <utility>

#include "core/app/Impostazioni.h"
#include "core/app/ValoreProvvisorio.h"
#include "core/printing/StatoStampa.h"

enum class StampanteRicordata { Tabulato, Schedine, Cedolina };

namespace dettaglio {
// The setting that holds the printer of a use (const or not, as `imp`).
template <class Impostazioni>
auto& PostoStampante(Impostazioni& imp, StampanteRicordata quale) {
    switch (quale) {
    case StampanteRicordata::Schedine: return imp.StampanteSchedine;
    case StampanteRicordata::Cedolina: return imp.StampanteCedolina;
    case StampanteRicordata::Tabulato: break;
    }
    return imp.StampanteTabulato;
}
}  // namespace dettaglio

inline const std::string& StampanteDi(const ImpostazioniShell& imp, StampanteRicordata quale) {
    return dettaglio::PostoStampante(imp, quale);
}

// The user chose a printer for that use.
inline void RicordaStampante(ImpostazioniShell& imp, StampanteRicordata quale, std::string nome) {
    dettaglio::PostoStampante(imp, quale) = std::move(nome);
}

// A printer is no longer installed: every choice that named it, each use's
// and the current printer, names `usata` instead, the printer its printouts
// go to, so that the removal is told once whichever road prints next.
inline void StampanteNonPiuInstallata(ImpostazioniShell& imp, StatoStampa& stampa, const std::string& rimossa,
                                      const std::string& usata) {
    for (const StampanteRicordata quale :
         {StampanteRicordata::Tabulato, StampanteRicordata::Schedine, StampanteRicordata::Cedolina})
        if (StampanteDi(imp, quale) == rimossa) RicordaStampante(imp, quale, usata);
    if (stampa.StampanteCorrente == rimossa) stampa.ImpostaStampanteCorrente(usata);
}

// Whether a choice names that printer: a use's or the current printer.
inline bool StampanteScelta(const ImpostazioniShell& imp, const StatoStampa& stampa, const std::string& nome) {
    for (const StampanteRicordata quale :
         {StampanteRicordata::Tabulato, StampanteRicordata::Schedine, StampanteRicordata::Cedolina})
        if (StampanteDi(imp, quale) == nome) return true;
    return stampa.StampanteCorrente == nome;
}

// A use with no printer chosen yet takes `prima` (the first of the window's list; none when empty).
inline void ProponiStampante(ImpostazioniShell& imp, StampanteRicordata quale, const std::string& prima) {
    if (StampanteDi(imp, quale).empty()) RicordaStampante(imp, quale, prima);
}

// Slips print on the slip printer, from the page preview too, which makes the
// listing printer current: for the time of one print the listing printer is
// the slip printer, and the one before it comes back afterwards.
class StampanteTabulatoPrestata : ValoreProvvisorio<std::string> {
public:
    explicit StampanteTabulatoPrestata(ImpostazioniShell& imp)
        : ValoreProvvisorio(imp.StampanteTabulato, imp.StampanteSchedine) {}
};
