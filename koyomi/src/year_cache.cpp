/*
 * One switch shared by all YearCache instances; turning it off leaves stored entries in place.
 */
#include "year_cache.h"

namespace koyomi {

namespace {

bool Enabled = true;

} // namespace

bool YearCacheEnabled()
{
    return Enabled;
}

void SetYearCacheEnabled(bool enabled)
{
    Enabled = enabled;
}

} // namespace koyomi
