// A ground-floor header of the windows that includes only its own floor.
#pragma once

#include "gui/app/Altro.h"
