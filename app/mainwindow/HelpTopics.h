// The help file's topic numbers of the main window's parts; F1 opens the topic of the
// focused control's nearest owner that has one (property "HelpContext").
#pragma once

enum HelpTopic : int {
    kMainWindowHelp = 1,
    kCalendarHelp = 4,
    kWeekHelp = 5,
    kMemoHelp = 6,
    kFindHelp = 7,
    kOptionsHelp = 8,
    kDataOptionsHelp = 9,
    kColorOptionsHelp = 10,
    kFontOptionsHelp = 11,
    kNoticeOptionsHelp = 12,
    kOtherOptionsHelp = 13,
    kShortCutOptionsHelp = 14,
    kVersionHelp = 15,
};
