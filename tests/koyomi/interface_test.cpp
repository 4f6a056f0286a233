// The C boundary: the nine exports from C, the shared text buffer, the Shift-JIS bytes, and
// the library exporting nothing else.
#include "c_boundary.h"
#include "koyomi_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <dlfcn.h>
#include <set>
#include <sstream>
#include <string>

namespace {

using koyomi_test::Utf8;

// The date is the day of 立春, so solar month 1 has begun while the lunar month is still 12; the two
// month fields must differ.
TEST(CBoundaryTest, AllExportsAnswerFromC)
{
    CAlmanac a {};
    ReadAlmanacFromC(2024, 2, 4, &a);
    EXPECT_EQ(a.Weekday, 0);
    EXPECT_EQ(a.SolarMonth, 1);
    EXPECT_EQ(a.LunarMonth, 12);
    EXPECT_EQ(a.LunarDay, 25);
    EXPECT_EQ(Utf8(a.Rokuyo), "赤口");
    // The name and both indices belong to the day: counting from 0, 戊 is stem 4 and 戌 is branch
    // 10.
    EXPECT_EQ(Utf8(a.Eto), "戊戌");
    EXPECT_EQ(a.Stem, 4);
    EXPECT_EQ(a.Branch, 10);
    EXPECT_EQ(Utf8(a.Kyusei), "八白土星");
    EXPECT_EQ(a.Star, 7);
    EXPECT_EQ(Utf8(a.Sekki), "立春");
    EXPECT_EQ(a.TermIndex, 1);
    EXPECT_NEAR(a.TermHour, 17.44, 0.01);
    EXPECT_EQ(a.KisetuDay, 4);
    // The term search and the day's own look-up must find the same moment, hence a tolerance far
    // tighter than 0.01 h.
    EXPECT_NEAR(a.KisetuHour, a.TermHour, 1e-9);
    EXPECT_GT(a.MoonAge, 23.0);
    EXPECT_LT(a.MoonAge, 25.0);
    // 80.0 is no hour of a day but a marker, so it is compared exactly.
    EXPECT_EQ(a.PhaseHour, 80.0);
    EXPECT_EQ(a.MoonConverged, 1);
    EXPECT_GT(a.SunriseHour, 6.0);
    EXPECT_LT(a.SunriseHour, 7.0);
}

TEST(TextBufferTest, TextsAreShiftJisBytesInOneBuffer)
{
    koyomi_test::SetDate({ 2024, 2, 10 });
    int month = 0;
    int day = 0;
    int index = 0;
    const char *rokuyo = RokuyoDll(&month, &day, &index);
    EXPECT_EQ(std::string(rokuyo), "\x90\xE6\x8F\x9F"); // 先勝
    int stem = 0;
    int branch = 0;
    const char *eto = EtoDll(1, &stem, &branch);
    // Both sides are char pointers, so this compares addresses, not text. The bytes of rokuyo had
    // to be checked before EtoDll replaced them.
    EXPECT_EQ(eto, rokuyo);
    EXPECT_EQ(std::string(eto), "\x8D\x62\x92\x43"); // 甲辰
    int star = 0;
    EXPECT_EQ(KyuseiDll(1, &star), eto); // the name of the year overwrites it
    EXPECT_EQ(Utf8(eto), "三碧木星");
    double hour = 0.0;
    double longitude = 0.0;
    EXPECT_EQ(SekkiDll(&index, &hour, &longitude), eto);
}

TEST(TextBufferTest, ObserverChangesNoDateNameOrTerm)
{
    const auto names = [](double latitude, double longitude) {
        int solarMonth = 0;
        const int weekday = SetdataDll(latitude, longitude, 250.0, 2023, 3, 22, &solarMonth);
        int a = 0, b = 0, c = 0;
        double h = 0.0, l = 0.0;
        std::ostringstream out;
        // Since C++17 the operands of << run from left to right: a and b are printed after
        // RokuyoDll writes them and before EtoDll reuses them, and Utf8 copies each text before
        // the next call overwrites the buffer.
        out << weekday << ' ' << solarMonth << ' ' << Utf8(RokuyoDll(&a, &b, &c)) << a << b << ' '
            << Utf8(EtoDll(3, &a, &b)) << ' ' << Utf8(KyuseiDll(3, &a)) << ' '
            << Utf8(SekkiDll(&a, &h, &l)) << h;
        return out.str();
    };
    EXPECT_EQ(names(43.06, 141.35), names(26.21, 127.68));
}

// The dynamic symbol table holds the nine exports and nothing of the C++ inside.
TEST(ExportsTest, LibraryExportsTheNineFunctionsOnly)
{
    // dladdr gives the path of the file that holds SetdataDll, so nm reads the library this
    // process has loaded.
    Dl_info info {};
    ASSERT_NE(dladdr(reinterpret_cast<void *>(&SetdataDll), &info), 0);
    const std::string command
        = std::string("nm -D --defined-only '") + info.dli_fname + "' 2>/dev/null";
    FILE *pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::set<std::string> names;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream fields(line);
        std::string address, kind, name;
        if (fields >> address >> kind >> name)
            names.insert(name);
    }
    // pclose comes first in the condition, so the pipe is closed on both paths. A failing nm or an
    // empty list skips the test instead of failing it.
    if (pclose(pipe) != 0 || names.empty())
        GTEST_SKIP() << "nm is not available";
    const std::set<std::string> expected
        = { "SetdataDll", "MoonageDll", "MoonDll",  "SunDll",   "EtoDll",
            "KyuseiDll",  "RokuyoDll",  "SekkiDll", "KisetuDll" };
    EXPECT_EQ(names, expected);
}

} // namespace
