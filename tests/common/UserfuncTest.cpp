/*
 * Checks message captions, yes/no answers, the current time, the version number and the trimming
 * of blanks. The message tests create a MessageRecorder before they call anything, and read from
 * it what was shown or give it the answers to return. The time test changes a setting that
 * outlasts a single call, so the order of its steps matters, and it ends with the real clock back
 * in use.
 */
#include "Userfunc.h"
#include "MessageCases.h"
#include "MessageRecorder.h"
#include "Version.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Messages, EmptyCaptionsBecomeTheDefaultOnes)
{
    for (const MessageCase &c : MessageCases()) {
        MessageRecorder recorder;
        c.Call(u"本文"_s, {});
        c.Call(u"本文2"_s, u"題"_s);
        ASSERT_EQ(recorder.Messages.size(), 2);
        EXPECT_EQ(recorder.Messages[0].kind, c.ExpectedKind);
        EXPECT_EQ(recorder.Messages[0].text, u"本文"_s);
        EXPECT_EQ(recorder.Messages[0].caption, c.DefaultCaption);
        EXPECT_EQ(recorder.Messages[1].caption, u"題"_s);
    }
}

TEST(Messages, QuestionsTakeTheRecordersAnswers)
{
    MessageRecorder recorder;
    // The answers are used up in order; the third question finds none left and gets DefaultAnswer.
    recorder.Answers = { false, true };
    recorder.DefaultAnswer = false;
    EXPECT_FALSE(AskYesNo(u"閉じますか?"_s));
    EXPECT_TRUE(AskYesNo(u"閉じますか?"_s));
    EXPECT_FALSE(AskYesNo(u"閉じますか?"_s));
}

TEST(CurrentDateTime, DebugTimeFixesTheMomentAndAnythingElseLeavesTheClock)
{
    InitCurrentDateTime(u"2025/02/06 21:00:00"_s);
    EXPECT_DOUBLE_EQ(CurrentDateTime(), *EncodeDateTime(2025, 2, 6, 21, 0));
    EXPECT_DOUBLE_EQ(CurrentDateTime(), *EncodeDateTime(2025, 2, 6, 21, 0));

    // Empty text, text that is no date, and 30 February, which has the right form but does not
    // exist.
    for (const QString &text : { u""_s, u"明日"_s, u"2025/02/30 9:00"_s }) {
        SCOPED_TRACE(text.toStdString());
        InitCurrentDateTime(text);
        // The clock moves on between calls, so the result is held between two readings instead of
        // compared with one.
        const TDateTime before = ToDateTime(QDateTime::currentDateTime());
        const TDateTime now = CurrentDateTime();
        const TDateTime after = ToDateTime(QDateTime::currentDateTime());
        EXPECT_LE(before, now);
        EXPECT_LE(now, after);
    }

    SetTestMoment(12.5);
    EXPECT_DOUBLE_EQ(CurrentDateTime(), 12.5);
    SetTestMoment(std::nullopt);
    EXPECT_GT(CurrentDateTime(), 40000.0);
}

TEST(VersionNumber, JoinsTheVersionParts)
{
    // The version page shows it as major "." rest, so the parts are joined, not weighted.
    const int expected = QString::fromLatin1(LV_VERSION_TEXT).remove(u'.').toInt();
    EXPECT_EQ(VersionNumber(), expected);
    EXPECT_GT(VersionNumber(), 0);
}

// Line breaks are not blanks here, and blanks inside the text stay.
TEST(TrimBlanks, RemovesSpacesTabsAndIdeographicSpacesAtBothEnds)
{
    const std::pair<QString, QString> cases[] = {
        { u"　 \t予定　 "_s, u"予定"_s },
        { u"会議　の\t予定"_s, u"会議　の\t予定"_s },
        { u"\t　 "_s, u""_s },
        { u""_s, u""_s },
        { u"\n予定\r"_s, u"\n予定\r"_s },
    };
    for (const auto &[text, expected] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(TrimBlanks(text), expected);
    }
}
