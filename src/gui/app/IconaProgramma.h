// The program's icon, the same pictures the menu entry shows.
#pragma once

#include <QIcon>

// At 48, 128 and 256 pixels.
QIcon IconaProgramma();
