// lvcal --notes [FROM [TO]] [--days N] [--tsv] [--data FILE]: the notes of a date range
// from the data file, like a calendar's agenda.
#pragma once

#include "LvcalMode.h"

extern const LvcalMode kNotesMode;
