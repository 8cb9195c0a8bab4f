// The shares of a system's cost: the cost the shares window divides, the
// cost of one share as that window shows it ("###0.00", rounded) and as the
// decorated coupon prints it (two decimals cut, not rounded).  Money is in
// ten-thousandths.
#pragma once

#include <cstdint>
#include <string>

struct ImpostazioniVarie;
struct SistemaCorrente;

// The cost of the current system for the shares window: the integral
// development of `numeriInGioco` numbers, or the conditioned count when
// there is one, or the reduced count when there is one (each later one
// wins).  CostoSistemaTesto is written for the counts that are set.
int64_t CostoSistemaQuote(SistemaCorrente& s, const ImpostazioniVarie& v, int numeriInGioco);

// One share of `costo` shared by `quote`, as the shares window shows it:
// the share kept to four decimals, then "###0.00" with a comma ("26,25").
// Empty when there is no share to show (cost 0, shares 0 or below).
std::string TestoQuotaFinestra(int64_t costo, int64_t quote);

// The amount of a cost text as CalcolaCostoSistema writes it: its Italian
// form ("1.234,50") through the amount reader, and the plain form it keeps
// for the smallest and the largest costs (".05", "1500000000.5") as a plain
// number, never as an Italian one (".05" is five cents, not five euros).
int64_t ImportoCostoSistema(const std::string& testo);

// The share printed on the coupon: " 2,66" for 8,00 in 3 shares (a leading
// blank, the decimals after the second cut off, ",00" or "0" appended).
std::string TestoQuotaCedolina(int64_t costo, int64_t quote);

// The shares a window may store (the shares window refuses others).
inline constexpr int32_t MinQuote = 1;
inline constexpr int32_t MaxQuote = 9999;

// Whose shares a division changes: their count, and the mark of a change
// not yet saved that their owner keeps when the count is saved with it.
// Shares saved nowhere (the crossword's) mark nothing.
struct QuoteDi {
    int32_t& Quote;
    bool* Modificato = nullptr;
};
// The current system's shares: saved with the system and printed on its
// coupons, so a count other than the one held marks the system modified, and
// the exit and "Nuovo" ask to save it.
QuoteDi QuoteDelSistema(SistemaCorrente& s);

// The shares divided in (the window's bar and "OK"); only their owner is
// marked changed.  Shares never divided count one (QuoteAlmenoUna, no change
// of the user's).
void DividiInQuote(QuoteDi di, int32_t quote);
inline void DividiInQuote(SistemaCorrente& s, int32_t quote) { DividiInQuote(QuoteDelSistema(s), quote); }
void QuoteAlmenoUna(QuoteDi di);
