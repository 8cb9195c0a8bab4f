// A ground-floor header that includes only its own floor.
#pragma once

#include "core/app/Altro.h"
