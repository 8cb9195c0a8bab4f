// The indexes of the catalogue: each maps the keys it knows to the design that
// answers them, a built-in design by name or the design file.
//
// The R chain asks Cinque, Quattro, Tre, Due, Uno in this order; the O chain
// asks OrtogonaleCinque, OrtogonaleQuattro, OrtogonaleTre and then hands the
// key, with "R" in front, to the R chain.  A key is compared whole, letter case
// included; a key an index does not know gets no answer.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

struct RispostaIndice {
    std::string Ridotto;  // name of the built-in design; empty when DaFile
    bool DaFile = false;  // the design file of the key's F0 form answers
};

using IndiceRidotti = std::optional<RispostaIndice> (*)(std::string_view chiave);

std::optional<RispostaIndice> IndiceRidottoCinque(std::string_view chiave);
std::optional<RispostaIndice> IndiceRidottoQuattro(std::string_view chiave);
std::optional<RispostaIndice> IndiceRidottoTre(std::string_view chiave);
std::optional<RispostaIndice> IndiceRidottoDue(std::string_view chiave);
std::optional<RispostaIndice> IndiceRidottoUno(std::string_view chiave);
std::optional<RispostaIndice> IndiceOrtogonaleCinque(std::string_view chiave);
std::optional<RispostaIndice> IndiceOrtogonaleQuattro(std::string_view chiave);
std::optional<RispostaIndice> IndiceOrtogonaleTre(std::string_view chiave);

struct IndiceNominato {
    std::string_view Nome;
    IndiceRidotti Indice;
};

// The two chains in the order they are asked.
std::span<const IndiceNominato> CatenaRidotti();
std::span<const IndiceNominato> CatenaOrtogonali();
