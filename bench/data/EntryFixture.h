// A data file of years of notes, made up the same way on every run: the fixture of the
// entry-store benchmark.
#pragma once

#include <QStringList>

// `count` entry lines (at most about 118,000), sorted as a saved data file is: distinct
// keys drawn from both schedule lists of 1870-2030 and the anniversaries, Japanese and
// ASCII texts of one to eight words, some with a stored line break.
QStringList GenerateEntryLines(int count, unsigned seed = 20240305);
