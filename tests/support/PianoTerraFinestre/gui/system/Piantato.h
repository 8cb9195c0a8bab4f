// A window header that reaches up to the main window: the floor check must name it.
#pragma once

#include "gui/app/Base.h"
#include "gui/program/VociMenu.h"
#include "gui/system/Vicino.h"
