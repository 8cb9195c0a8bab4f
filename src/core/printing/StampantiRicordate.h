// The printers the settings remember by device name: the listing's (reports,
// lists, the page preview) and the slips'.  The windows change them only here.
#pragma once

#include <string>
#include <utility>

#include "core/app/Impostazioni.h"
#include "core/app/ValoreProvvisorio.h"

enum class StampanteRicordata { Tabulato, Schedine };

inline const std::string& StampanteDi(const ImpostazioniShell& imp, StampanteRicordata quale) {
    return quale == StampanteRicordata::Tabulato ? imp.StampanteTabulato : imp.StampanteSchedine;
}

// The user chose a printer for that use.
inline void RicordaStampante(ImpostazioniShell& imp, StampanteRicordata quale, std::string nome) {
    (quale == StampanteRicordata::Tabulato ? imp.StampanteTabulato : imp.StampanteSchedine) = std::move(nome);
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
