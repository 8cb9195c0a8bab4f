// The archive windows' one way of showing a message with its four lines.
#pragma once

#include <array>
#include <string>

#include "core/app/Avvisi.h"

inline int MostraAvviso(Domande& d, int modo, const std::string& titolo, std::array<std::string, 4> righe) {
    Messaggio m;
    m.Modo = modo;
    m.Titolo = titolo;
    m.Righe = std::move(righe);
    return d.Avviso(m);
}
