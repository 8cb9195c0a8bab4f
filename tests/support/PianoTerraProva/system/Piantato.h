// A system header that reaches up to the roof: the floor check must name it.
#pragma once

#include "core/app/Base.h"
#include "core/system/Vicino.h"
#include "core/program/Programma.h"
