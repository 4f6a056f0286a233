#include "ProgramModule.h"
#include "PrinterModule.h"
#include "SoundOutput.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The modules are built beside the program, and so beside the tests.
TEST(ProgramModule, FindsTheEntryPointsOfTheModulesBesideTheProgram)
{
    struct Case
    {
        QString module;
        const char *entry;
        bool found;
    };
    const Case cases[] = {
        { kSoundModule, kNewSoundOutputEntry, true },
        { kPrintModule, kPrinterModuleEntry, true },
        { u"lorvane-ical"_s, "LorvaneCalendarCodec", true },
        { u"lorvane-nonexistent"_s, kPrinterModuleEntry, false },
        // Another module's entry point: a module exports its own only.
        { kPrintModule, kNewSoundOutputEntry, false },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ProgramModuleEntry(c.module, c.entry) != nullptr, c.found)
            << c.module.toStdString() << ' ' << c.entry;
}
