#include "solar_terms.h"

#include "date_state.h"
#include "names.h"
#include "query_state.h"
#include "series.h"
#include "sun_days.h"
#include "year_cache.h"

#include <array>
#include <iterator>

namespace koyomi {

namespace {

struct TermDegree
{
    int Degree; // whole degrees of sun longitude
    int Index; // into kSekkiNames
};

// clang-format off
constexpr TermDegree kTermDegrees[] = {
    {  0,  4}, // 春分, reached only if a longitude started below 0
    { 15,  5}, // 清明
    { 27,  0}, // 土用 (spring)
    { 30,  6}, // 穀雨
    { 45,  7}, // 立夏
    { 60,  8}, // 小満
    { 75,  9}, // 芒種
    { 80, 25}, // 入梅
    { 90, 10}, // 夏至
    {100, 26}, // 半夏生
    {105, 11}, // 小暑
    {117,  0}, // 土用 (summer)
    {120, 12}, // 大暑
    {135, 13}, // 立秋
    {150, 14}, // 処暑
    {165, 15}, // 白露
    {180, 16}, // 秋分
    {195, 17}, // 寒露
    {207,  0}, // 土用 (autumn)
    {210, 18}, // 霜降
    {225, 19}, // 立冬
    {240, 20}, // 小雪
    {255, 21}, // 大雪
    {270, 22}, // 冬至
    {285, 23}, // 小寒
    {297,  0}, // 土用 (winter)
    {300, 24}, // 大寒
    {315,  1}, // 立春
    {330,  2}, // 雨水
    {345,  3}, // 啓蟄
    {360,  4}, // 春分: the unreduced longitude passes 360 before its mean part wraps
};
// clang-format on
static_assert(std::size(kTermDegrees) == 31);

constexpr int kMaxTermDaySteps = 400;

struct TermSearchStart
{
    int Month;
    int Day;
    double Target; // degrees
};

// clang-format off
constexpr TermSearchStart kTermSearchStarts[] = {
    { 2,  1, 315.0}, // 立春
    { 3, 18, 360.0}, // 春分
    { 9, 20, 180.0}, // 秋分
    { 6, 20,  90.0}, // 夏至
    {12, 21, 270.0}, // 冬至
};
// clang-format on
static_assert(std::size(kTermSearchStarts) == kTermSearchCount);

using TermDaysOfYear = std::array<TermDay, kTermSearchCount>;
struct CachedTermDays
{
    std::array<bool, kTermSearchCount> Found;
    TermDaysOfYear Days;
};
YearCache<CachedTermDays> TermDayCache;

double SunLongitudeAt(double c)
{
    return SunLongitudeSeries(EphemerisYears(c));
}

} // namespace

int TermIndexOfDegree(int degree)
{
    for (const TermDegree &row : kTermDegrees) {
        if (row.Degree == degree)
            return row.Index;
    }
    return -1;
}

TermOfDayResult TermOfDay(double c)
{
    const double l0 = EphemerisSunLongitude(State.Year, c);
    const double l1 = EphemerisSunLongitude(State.Year, c + 1.0);
    // When the mean part wraps between the midnights the end longitude drops by a turn;
    // compare against its continuation instead.
    const double end = l1 < l0 ? l1 + 360.0 : l1;
    const int i0 = static_cast<int>(WholePart(l0));
    const int i1 = static_cast<int>(WholePart(end));

    TermOfDayResult result { kNoTermIndex, 88.8, l1 };
    if (i0 != i1) {
        // The sun moves about a degree a day and terms are three or more degrees apart,
        // so at most one term's degree lies in i0 < g <= i1.
        result.Hour = 99.9;
        for (int g = i0 + 1; g <= i1; ++g) {
            const int index = TermIndexOfDegree(g);
            if (index >= 0) {
                result.Index = index;
                result.Hour = (g - l0) * 24.0 / (end - l0);
                break;
            }
        }
    }
    State.TermIndex = result.Index;
    State.TermHour = result.Hour;
    State.TermEndLongitude = result.EndOfDayLongitude;
    return result;
}

TermDay TermDayInMonth(int year, int month, int day, double target)
{
    double s = DateToDayCount(year, month, day).DayCount;
    double previous = 0.0;
    int d = day;
    double l = 0.0;
    // Every target is reached within days of its start date; a year and a month are enough
    // for any date, and the bound ends the search for dates where the series mean nothing.
    for (int step = 0; step < kMaxTermDaySteps; ++step) {
        l = SunLongitudeAt(s);
        if (l > 400.0)
            l = NormalizeDegrees(l);
        s += 1.0;
        ++d;
        if (l >= target)
            break;
        previous = l;
    }
    // The first midnight at or past the target ends the day two steps back.
    const TermDay found { d - 2, (target - previous) * 24.0 / (l - previous), s - 2.0 };
    State.TermDayHour = found.Hour;
    State.TermDayCount = found.DayCount;
    return found;
}

TermDay FindTermDay(int year, TermSearch search)
{
    const auto which = static_cast<std::size_t>(search);
    CachedTermDays entry {};
    if (const CachedTermDays *cached = TermDayCache.Find(year)) {
        entry = *cached;
        if (entry.Found[which]) {
            const TermDay &found = entry.Days[which];
            State.TermDayHour = found.Hour;
            State.TermDayCount = found.DayCount;
            return found;
        }
    }
    const TermSearchStart &start = kTermSearchStarts[which];
    const TermDay found = TermDayInMonth(year, start.Month, start.Day, start.Target);
    entry.Found[which] = true;
    entry.Days[which] = found;
    TermDayCache.Store(year, entry);
    return found;
}

int Kisetu(int type, double &hour)
{
    TermSearch search;
    switch (type) {
    case 1:
        search = TermSearch::SpringStart;
        break;
    case 2:
        search = TermSearch::SpringEquinox;
        break;
    case 3:
        search = TermSearch::AutumnEquinox;
        break;
    default:
        return 0;
    }
    const TermDay found = FindTermDay(State.Year, search);
    hour = found.Hour;
    return found.DayOfMonth;
}

char *Sekki(int &termIndex, double &hour, double &sunLongitude)
{
    const TermOfDayResult term = TermOfDay(State.DayCount);
    termIndex = term.Index;
    hour = term.Hour;
    sunLongitude = term.EndOfDayLongitude;
    return WriteText(NameAt(kSekkiNames, term.Index));
}

} // namespace koyomi
