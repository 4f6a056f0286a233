// The settings file reader: any file reads without fault, every typed read stays in range,
// and a forced save reads back as the same sections.
#include "FuzzSupport.h"
#include "UsrIniFile.h"

#include <QFont>

#include <cstddef>
#include <cstdint>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // libFuzzer calls this once before the first input, so the application exists by the time
    // ReadFont runs.
    InitFuzzEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString path = WriteScratchFile(u"Lorvane.INI"_s, bytes);
    UsrIniFile ini(path);

    for (const IniSection &section : ini.Sections()) {
        for (const QString &line : section.Lines) {
            // A line without an equals sign has no key to ask for; one that begins with it is
            // still tried, with an empty key.
            const qsizetype eq = line.indexOf(u'=');
            if (eq < 0)
                continue;
            const QStringView key = QStringView(line).left(eq);
            // The same value is read as text, number and truth value whatever it holds; the
            // results are dropped.
            ini.ReadString(section.Name, key, u"default"_s);
            ini.ReadInteger(section.Name, key, 7);
            ini.ReadBool(section.Name, key, true);
        }
        int charset = 0;
        ini.ReadFont(section.Name, nullptr, &charset);
        ini.ReadItems(u"List"_s, section.Name, 20);
    }
    WindowPlacement window;
    ini.ReadWindowPlacement(window, 800, 600, QRect(0, 0, 1280, 800), 1);
    // The second rectangle lies at negative x, as a screen to the left of the main one does.
    ini.ReadWindowPlacement(window, 0, 0, QRect(-1280, 0, 1280, 800), 2);

    // Copied before the save, so a change that saving made to the sections would show up as a
    // difference.
    const QList<IniSection> before = ini.Sections();
    // Forced because nothing was edited: if no write took place, the second reader would just
    // parse the fuzz bytes again.
    FuzzCheck(ini.Save(true), "forced save succeeds");
    UsrIniFile again(path);
    const QList<IniSection> after = again.Sections();
    bool same = before.size() == after.size();
    // Testing same first stops at the first difference and, when the counts differ, keeps after[i]
    // from being read out of range.
    for (qsizetype i = 0; same && i < before.size(); ++i)
        same = before[i].Name == after[i].Name && before[i].Lines == after[i].Lines;
    FuzzCheck(same, "a saved settings file reads back as the same sections");
    return 0;
}
