// The automatic wheel: N relative indices laid out in rows of k, in the order
// of a fixed permutation of 1..N.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/reduced/MatriceRidotto.h"

// Writes P_N(1..N) into elements 1..N; other elements, and any N outside
// 1..50, leave the array unchanged.
void PermutazioneRidotto(int n, std::array<int32_t, 51>& permutazione);

// Reads k (character 2) and N (characters 4 and 5) from the key, lays out
// P_N(1..M) in rows 1.. of k cells (M = N while the orthogonal lookup retries
// a key as a reduced design, else N + 1 - k), completes a last short row with
// the first entries and returns the number of rows written.
int32_t CreaRidottoAutomatico(const std::string& nomeSelezionato, bool tentativoRidotto, RigheRidotto& righe);
