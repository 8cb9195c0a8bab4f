// The look every window shares: Qt's own dialogs in Italian and the
// program's font.
#pragma once

#include <QString>

// The family of the program's font: metric-compatible with the sans-serif
// font the window sizes were drawn for, so that every caption fits.
inline constexpr const char* FamigliaCaratteri = "Liberation Sans";

// Installs Qt's Italian translations (file dialogs, print dialogs, standard
// buttons) and the program's font on the application; once is enough.
// False when the translations are not installed (the dialogs stay English).
bool ImpostaAspettoProgramma();
