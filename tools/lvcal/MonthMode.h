// lvcal [YYYY-MM]: one month's days with holidays, almanac line and moon age.
#pragma once

#include "LvcalMode.h"

extern const LvcalMode kMonthMode;
