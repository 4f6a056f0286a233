// The notes of a printed day as runs of the chosen categories, each with its mark.
#pragma once

#include "PageCanvas.h"

struct PaperColors;
struct PrintDay;
struct PrintOptions;

// withNames: each run starts with the category's name ("予定1") instead of a mark.
QList<NoteRun> DayNoteRuns(const PrintDay &day, const PrintOptions &options,
                           const PaperColors &paper, bool withNames);
