// The decision after the two passes of the condition tests: the levels, the
// mixed levels, the links and the point panels, then the AND/OR frames.
#pragma once

#include <cstdint>

#include "core/development/Protocollo.h"

// Result of the frame test that rejects the column.
constexpr int32_t QuadroRifiutato = 1111;
// An upper limit of a frame window that stands for "no limit" during a run.
constexpr int32_t QuadroSenzaLimite = 10000;

// Levels, mixed levels, links and point panels, in this order.  Stopping at
// the first rejection it returns false at the first failed test; in the
// "evaluate everything" mode it runs every test, marks the failed ones in
// p.Registro and returns whether all held.
bool DecidiLivelliLink(ProvaColonna& p);

// The AND/OR frame test of the column `maschera` (bit x for each number):
// QuadroRifiutato when it fails, else the number of OR frames that hold.
// It does not pump messages: the run's progress steps, weighted by the frame
// columns, keep the run responsive instead.
int32_t VerificaQuadri(const ContestoProve& c, uint64_t maschera);

// The whole decision: levels and links, then the frames when any is enabled.
bool DecidiColonna(ProvaColonna& p);
