// The binding to the calendar library koyomi, loaded at run time by file name, and the
// almanac line of a date built from its answers.
#pragma once

// By its path: on a case-blind file system "koyomi.h" would find this header.
#include "koyomi.h"

#include <QLibrary>
#include <QString>

class KoyomiUnit
{
public:
    // Loads the library from programFolder first, then from the library folder of an
    // installation the program belongs to, then by the system's search order.
    // Never throws: a failure leaves Ready false and the message in LoadError.
    explicit KoyomiUnit(const QString &programFolder);
    ~KoyomiUnit();
    KoyomiUnit(const KoyomiUnit &) = delete;
    KoyomiUnit &operator=(const KoyomiUnit &) = delete;

    bool Ready = false;
    QString LoadError; // empty, "DLLが読み込めません" or "koyomi.dllの初期化に失敗しました"
    double Latitude = 35.68;
    double Longitude = 139.75;

    decltype(&::SetdataDll) SetdataDll = nullptr;
    decltype(&::RokuyoDll) RokuyoDll = nullptr;
    decltype(&::EtoDll) EtoDll = nullptr;
    decltype(&::SekkiDll) SekkiDll = nullptr;
    decltype(&::KisetuDll) KisetuDll = nullptr;

private:
    QString Load(const QString &programFolder);

    QLibrary LibraryHandle;
};

// The almanac line of a civil date, such as " 2月 6日 戊寅 先勝 春社日" or
// "閏2月 1日 己卯 友引"; empty when the unit is not ready or the year is outside 1975–2050.
QString AlmanacText(KoyomiUnit &unit, int year, int month, int day);
