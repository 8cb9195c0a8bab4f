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
// columns, keep the run responsive instead.  Every frame column in turn.
int32_t VerificaQuadri(const ContestoProve& c, uint64_t maschera);

// The same test for the column under test, with the same result, on the
// frames compiled by CompilaPianiQuadri: the work of the column's first four
// numbers is shared by every column that starts with them.  Without compiled
// frames, or for a column that is not five ascending numbers of 1..50, it
// tests the frame columns in turn.
int32_t VerificaQuadri(const ContestoProve& c, const ColonnaInProva& colonna);

// Compiles c.Quadri (and nothing else) for the test above; the run
// preparation calls it after listing the enabled frames.  Whoever changes
// c.Quadri afterwards compiles them again.
void CompilaPianiQuadri(ContestoProve& c);

// The whole decision: levels and links, then the frames when any is enabled.
bool DecidiColonna(ProvaColonna& p);
