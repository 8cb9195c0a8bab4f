// The frame section: the twenty AND/OR frames as one block of text, block 31
// of the system file and the whole of andor/AndOr.txt (the copy the frames
// window keeps while it is open).
#pragma once

#include <string>

#include "core/app/TestoFile.h"
#include "core/misure/TabelleCondizioni.h"

class FlussoVoci;

// Writes or reads the section on an open stream.  Reading fails (ErroreLettura)
// on a column count above 1000, a column number above 50, a value outside its
// type or an end of file inside the section.
void SezioneQuadri(FlussoVoci& f, TabelleCondizioni& t);
void ScriviQuadri(ScrittoreTesto& s, const TabelleCondizioni& t);
void LeggiQuadri(LettoreTesto& l, TabelleCondizioni& t);

inline constexpr const char* FileQuadriAndOr = "andor/AndOr.txt";

// andor/AndOr.txt: the frames alone.  Each returns an empty text on success,
// else what went wrong; a damaged file leaves the frames as they were.
// `cartella` is the program folder.
std::string SalvaQuadriAndOr(const TabelleCondizioni& t, const std::filesystem::path& cartella);
std::string LeggiQuadriAndOr(TabelleCondizioni& t, const std::filesystem::path& cartella);
