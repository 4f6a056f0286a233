#include "Koyomi.h"

#include "TextFile.h"

#include <QDate>
#include <QDir>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSoVersion = 1; // libkoyomi.so.1
constexpr int kFirstYear = 1975;
constexpr int kLastYear = 2050;
constexpr int kDayType = 3; // EtoDll: the day's name
constexpr int kStemBoshin = 4; // 戊, the stem of the 社日
enum KisetuType : int { kRisshun = 1, kShunbun = 2, kShubun = 3 };

// The library's texts are Shift-JIS in its one static buffer: convert at once. Always
// Shift-JIS, so nothing is guessed from the bytes (a short text can look like UTF-8).
QString FromLibrary(const char *text)
{
    return text ? DecodeWindows31J(text) : QString();
}

QString SeasonalText(const QString &term, int month)
{
    if (term == u"－－")
        return {};
    if (term == u"土用") {
        switch (month) {
        case 1:
            return u"冬土用"_s;
        case 4:
            return u"春土用"_s;
        case 7:
            return u"夏土用"_s;
        case 10:
            return u"秋土用"_s;
        default:
            break;
        }
    }
    return term;
}

} // namespace

KoyomiUnit::KoyomiUnit(const QString &programFolder)
{
    LoadError = Load(programFolder);
    Ready = LoadError.isEmpty();
}

KoyomiUnit::~KoyomiUnit()
{
    if (LibraryHandle.isLoaded())
        LibraryHandle.unload();
}

QString KoyomiUnit::Load(const QString &programFolder)
{
    // The copy beside the program first (build tree, portable copy), so another koyomi on
    // the system cannot stand in; then the installed one, found relative to the program so a
    // staging folder works too; then the system's search. The installed forms go by their
    // soname, since the unversioned libkoyomi.so is only a link for building against it.
    const QDir folder(programFolder);
    LibraryHandle.setFileName(folder.filePath(u"koyomi"_s));
    if (!LibraryHandle.load()) {
        LibraryHandle.setFileNameAndVersion(
            folder.filePath(QStringLiteral(LV_LIBDIR_FROM_BINDIR "/koyomi")), kSoVersion);
        if (!LibraryHandle.load()) {
            LibraryHandle.setFileNameAndVersion(u"koyomi"_s, kSoVersion);
            if (!LibraryHandle.load())
                return u"DLLが読み込めません"_s;
        }
    }
    SetdataDll = reinterpret_cast<decltype(SetdataDll)>(LibraryHandle.resolve("SetdataDll"));
    RokuyoDll = reinterpret_cast<decltype(RokuyoDll)>(LibraryHandle.resolve("RokuyoDll"));
    EtoDll = reinterpret_cast<decltype(EtoDll)>(LibraryHandle.resolve("EtoDll"));
    SekkiDll = reinterpret_cast<decltype(SekkiDll)>(LibraryHandle.resolve("SekkiDll"));
    KisetuDll = reinterpret_cast<decltype(KisetuDll)>(LibraryHandle.resolve("KisetuDll"));
    if (!SetdataDll || !RokuyoDll || !EtoDll || !SekkiDll || !KisetuDll)
        return u"koyomi.dllの初期化に失敗しました"_s;
    Latitude = 35.68;
    Longitude = 139.75;
    return {};
}

QString AlmanacText(KoyomiUnit &unit, int year, int month, int day)
{
    if (!unit.Ready || year < kFirstYear || year > kLastYear)
        return {};
    const QDate date(year, month, day);
    int scratch = 0;
    unit.SetdataDll(unit.Latitude, unit.Longitude, 0, year, month, day, &scratch);

    int lunarMonth = 0;
    int lunarDay = 0;
    int rokuyoIndex = 0;
    const QString rokuyo = FromLibrary(unit.RokuyoDll(&lunarMonth, &lunarDay, &rokuyoIndex));
    QString text = lunarMonth < 0 ? u"閏%1月"_s.arg(-lunarMonth) : u"%1月"_s.arg(lunarMonth, 2);
    text += u"%1日"_s.arg(lunarDay, 2);

    int stem = 0;
    int branch = 0;
    text += u' ' + FromLibrary(unit.EtoDll(kDayType, &stem, &branch)) + u' ' + rokuyo;

    int termIndex = 0;
    double hour = 0;
    double sunLongitude = 0;
    QString seasonal
        = SeasonalText(FromLibrary(unit.SekkiDll(&termIndex, &hour, &sunLongitude)), month);

    const QDate risshun(year, 2, unit.KisetuDll(kRisshun, &hour));
    if (date == risshun.addDays(-1))
        seasonal = u"節分"_s;
    else if (date == risshun.addDays(87))
        seasonal = u"八十八夜"_s;
    else if (date == risshun.addDays(209))
        seasonal = u"二百十日"_s;

    if (month == 3 || month == 9) {
        const bool spring = month == 3;
        const int equinoxDay = unit.KisetuDll(spring ? kShunbun : kShubun, &hour);
        const QDate equinox(year, month, equinoxDay);
        if (date == equinox.addDays(-3))
            seasonal = spring ? u"春彼岸入"_s : u"秋彼岸入"_s;
        else if (date == equinox.addDays(3))
            seasonal = spring ? u"春彼岸明"_s : u"秋彼岸明"_s;
        // 社日: the 戊 day nearest the equinox, the earlier one when it is a 癸 day. This
        // leaves the library on the equinox; the next call sets its own date first.
        unit.SetdataDll(unit.Latitude, unit.Longitude, 0, year, month, equinoxDay, &scratch);
        unit.EtoDll(kDayType, &stem, &branch);
        if (day == kStemBoshin - stem + equinoxDay) {
            if (!seasonal.isEmpty())
                seasonal += u' ';
            seasonal += spring ? u"春社日"_s : u"秋社日"_s;
        }
    }

    if (!seasonal.isEmpty())
        text += u' ' + seasonal;
    return text;
}
