// The stored notes of one day, the three categories in their order.
#pragma once

#include "EntryList.h"

#include <QString>

#include <array>

// Schedule 1 and 2 of the date and the anniversary of its month and day (stored with
// year 0), escapes unconverted.
std::array<QString, 3> StoredDayTexts(const EntryList &entries, int year, int month, int day);
