// lvcal --tsv FROM TO: one TSV record a day with holiday, almanac line and moon.
#pragma once

#include "LvcalMode.h"

extern const LvcalMode kTsvMode;
