/*
 * Checks the conversion between shortcut text and QKeySequence, and the editor helpers built on
 * it. Text is read loosely, with prefixes in any order or case and a caret for Ctrl, but is
 * written in one form: Shift, Ctrl, Alt, then the key name. Text that names no key becomes an
 * empty shortcut, and an empty shortcut becomes empty text. The later cases use these two
 * conversions to prepare data for list lines, duplicate search and the settings section.
 */
#include "ShortCutText.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ReadFormCase
{
    const char *name;
    const char16_t *stored;
    const char16_t *written; // what the close writes back
};
void PrintTo(const ReadFormCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReadFormTest : public ::testing::TestWithParam<ReadFormCase>
{
};

// Goes from text to key sequence and back, so a row covers both directions; an empty result means
// the text was not accepted as a shortcut.
TEST_P(ReadFormTest, ReadsAndWritesBackInWrittenForm)
{
    const ReadFormCase &c = GetParam();
    EXPECT_EQ(ShortCutToText(TextToShortCut(QStringView(c.stored))), QString::fromUtf16(c.written));
}

// Prefixes are taken off first and the rest must be exactly one key name. "Ctrl+ A" leaves " A"
// with its blank, and "A+B" leaves no known name, so both give nothing. A prefix given twice
// counts once.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadFormTest,
    ::testing::Values(ReadFormCase { "LowerCaseCtrlFirst", u"ctrl+shift+f1", u"Shift+Ctrl+F1" },
                      ReadFormCase { "CaretIsCtrl", u"^N", u"Ctrl+N" },
                      ReadFormCase { "AllThreeAnyOrder", u"alt+^shift+del", u"Shift+Ctrl+Alt+Del" },
                      ReadFormCase { "RepeatedPrefix", u"Ctrl+Ctrl+A", u"Ctrl+A" },
                      ReadFormCase { "KeyNameAnyCase", u"PGDN", u"PgDn" },
                      ReadFormCase { "Enter", u"Shift+enter", u"Shift+Enter" },
                      ReadFormCase { "Digit", u"Alt+7", u"Alt+7" },
                      ReadFormCase { "BeyondF12", u"F13", u"F13" },
                      ReadFormCase { "PrefixOnly", u"Ctrl+", u"" },
                      ReadFormCase { "CaretOnly", u"^", u"" },
                      ReadFormCase { "UnknownName", u"Ctrl+Foo", u"" },
                      ReadFormCase { "ModifierIsNoKey", u"Ctrl+Shift", u"" },
                      ReadFormCase { "NoLeadingZeroFunctionKey", u"F01", u"" },
                      ReadFormCase { "NoSuchFunctionKey", u"F99", u"" },
                      ReadFormCase { "BlankNotTrimmed", u"Ctrl+ A", u"" },
                      ReadFormCase { "TwoKeys", u"A+B", u"" }, ReadFormCase { "Empty", u"", u"" }),
    [](const auto &p) { return std::string(p.param.name); });

// The order is fixed by position: letters at 0 to 25, digits at 26 to 35, F1 to F12 at 36 to 47,
// then the 15 named keys, 63 in all.
TEST(ShortCutText, EditorKeyNamesRoundTripInOrder)
{
    const QStringList names = ShortCutKeyNames();
    ASSERT_EQ(names.size(), kKeyNameCount);
    EXPECT_EQ(names.first(), u"A"_s);
    EXPECT_EQ(names[26], u"0"_s);
    EXPECT_EQ(names[36], u"F1"_s);
    EXPECT_EQ(names[47], u"F12"_s);
    EXPECT_EQ(names.mid(48),
              (QStringList { u"Del"_s, u"Ins"_s, u"BkSp"_s, u"PgUp"_s, u"PgDn"_s, u"Home"_s,
                             u"End"_s, u"Left"_s, u"Up"_s, u"Right"_s, u"Down"_s, u"Tab"_s,
                             u"Esc"_s, u"Enter"_s, u"Space"_s }));
    QList<QKeySequence> seen;
    for (const QString &name : names) {
        const QKeySequence shortCut = TextToShortCut(u"Ctrl+"_s + name);
        // An unknown name would read as an empty shortcut, so this stops before the comparisons
        // below lose their meaning.
        ASSERT_FALSE(shortCut.isEmpty()) << name.toStdString();
        EXPECT_EQ(ShortCutToText(shortCut), u"Ctrl+"_s + name);
        EXPECT_FALSE(seen.contains(shortCut)) << name.toStdString() << " names a key twice";
        seen.append(shortCut);
    }
}

TEST(ShortCutText, ReadFormIsTheQtKeyCombination)
{
    EXPECT_EQ(TextToShortCut(u"Shift+Ctrl+F1"), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F1));
    EXPECT_EQ(TextToShortCut(u"Enter"), QKeySequence(Qt::Key_Return));
    EXPECT_EQ(TextToShortCut(u"BkSp"), QKeySequence(Qt::Key_Backspace));
    EXPECT_EQ(TextToShortCut(u"Alt+Space"), QKeySequence(Qt::ALT | Qt::Key_Space));
}

TEST(ShortCutText, NumericPadAndQtSpellingsWriteTheSharedName)
{
    // The keypad flag is not written, so keypad 5 and main 5 share one text and the difference is
    // lost after a round trip.
    const QKeySequence pad5(Qt::KeypadModifier | Qt::Key_5);
    EXPECT_EQ(ShortCutToText(pad5), u"5"_s);
    EXPECT_EQ(TextToShortCut(ShortCutToText(pad5)), QKeySequence(Qt::Key_5))
        << "reads back as the main-keyboard digit";
    EXPECT_EQ(ShortCutToText(QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)), u"Enter"_s);
    // Qt reports Shift+Tab as Key_Backtab, with or without the Shift flag, and both must give the
    // same text.
    EXPECT_EQ(ShortCutToText(QKeySequence(Qt::SHIFT | Qt::Key_Backtab)), u"Shift+Tab"_s);
    EXPECT_EQ(ShortCutToText(QKeySequence(Qt::Key_Backtab)), u"Shift+Tab"_s);
    EXPECT_EQ(ShortCutToText(QKeySequence()), QString());
    // Ctrl pressed alone arrives as a key of its own; it names no shortcut key, so the text is
    // empty.
    EXPECT_EQ(ShortCutToText(QKeySequence(Qt::CTRL | Qt::Key_Control)), QString());
}

// The editor's list ends its function keys at F12 and lacks these names, yet a shortcut that uses
// one must survive being written and read. The exact spelling is left open.
TEST(ShortCutText, KeysOutsideTheEditorListRoundTrip)
{
    for (const Qt::Key key : { Qt::Key_F24, Qt::Key_Print, Qt::Key_Pause, Qt::Key_Comma }) {
        const QString text = ShortCutToText(QKeySequence(Qt::CTRL | key));
        ASSERT_FALSE(text.isEmpty());
        EXPECT_EQ(TextToShortCut(text), QKeySequence(Qt::CTRL | key)) << text.toStdString();
    }
}

TEST(ShortCutText, EditorSplitComposeAndListLines)
{
    const ShortCutTextParts parts = SplitShortCutText(u"Shift+Ctrl+F1"_s);
    EXPECT_TRUE(parts.Shift);
    EXPECT_TRUE(parts.Ctrl);
    EXPECT_FALSE(parts.Alt);
    EXPECT_EQ(parts.KeyName, u"F1"_s);
    EXPECT_EQ(SplitShortCutText(QString()).KeyName, QString());
    EXPECT_EQ(ComposeShortCutText(true, false, true, u"N"_s), u"Shift+Alt+N"_s);
    // Without a key name the prefixes remain, and TextToShortCut reads such text as no shortcut.
    EXPECT_EQ(ComposeShortCutText(false, true, false, QString()), u"Ctrl+"_s);

    const QString line = ShortCutListLine(u"次の日に移動"_s, TextToShortCut(u"^N"));
    EXPECT_EQ(line, u"次の日に移動\tCtrl+N"_s);
    EXPECT_EQ(ShortCutLinePrefix(line), u"次の日に移動\t"_s);
    EXPECT_EQ(ShortCutListLine(u"ヘルプ"_s, {}), u"ヘルプ\t"_s);
    // The prefix runs through the last tab, so a caption may itself contain one. Cutting there
    // lets the shortcut part be replaced while the caption stays.
    EXPECT_EQ(ShortCutLinePrefix(u"a\tb\tc"_s), u"a\tb\t"_s);
    EXPECT_EQ(ShortCutLinePrefix(u"no tab"_s), u"no tab"_s);
}

// The row with category 内部 ends the page: it and everything after it are left out, even その他, which
// is a different category. Categories are listed once, in order of first appearance, so the second
// 移動 adds nothing.
TEST(ShortCutText, EditorPageStopsAtTheFirstInternalAction)
{
    const QStringList hints { u"今日の位置"_s, u"予定1に切り換え"_s, u"ヘルプ"_s, u"検索開始"_s,
                              u"後"_s };
    const QStringList categories { u"移動"_s, u"切り換え"_s, u"移動"_s, u"内部"_s, u"その他"_s };
    // One entry fewer than the hints; the last hint lies beyond the stopping row.
    const QList<QKeySequence> shortCuts { TextToShortCut(u"F5"), {}, {}, TextToShortCut(u"F9") };
    const ShortCutPage page = BuildShortCutPage(hints, categories, shortCuts);
    EXPECT_EQ(page.Lines,
              (QStringList { u"今日の位置\tF5"_s, u"予定1に切り換え\t"_s, u"ヘルプ\t"_s }));
    EXPECT_EQ(page.Categories, (QStringList { u"移動"_s, u"切り換え"_s }));
}

// The search compares key sequences and skips the index passed in, so an action never conflicts
// with itself. "^n" equals Ctrl+N and gives owner 0; -1 means no other action has it.
TEST(ShortCutText, DuplicatesAreFoundBetweenShortCutsNotTexts)
{
    const QList<QKeySequence> actions { TextToShortCut(u"Ctrl+N"), QKeySequence(),
                                        TextToShortCut(u"F2") };
    EXPECT_EQ(FindShortCutOwner(actions, 1, TextToShortCut(u"^n")), 0);
    EXPECT_EQ(FindShortCutOwner(actions, 0, TextToShortCut(u"Ctrl+N")), -1) << "itself";
    EXPECT_EQ(FindShortCutOwner(actions, 0, TextToShortCut(u"Ctrl+")), 1)
        << "no key reads as no shortcut, which another action already has";
    // Action 1 is the only one without a shortcut, and it is the one skipped.
    EXPECT_EQ(FindShortCutOwner(actions, 1, QKeySequence()), -1);
}

TEST(ShortCutText, SettingsSectionReadAndWrite)
{
    TestFolder folder;
    UsrIniFile ini(folder.FilePath(u"s.ini"_s));
    ini.WriteString(u"ShortCut", u"TodayMsgAction", u"ctrl+shift+f1"_s);
    // A value that cannot be read gives an empty shortcut, while a missing key gives the shortcut
    // passed as default.
    ini.WriteString(u"ShortCut", u"CloseAction", u"nonsense"_s);
    EXPECT_EQ(ReadShortCut(ini, u"TodayMsgAction"),
              QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F1));
    EXPECT_TRUE(ReadShortCut(ini, u"CloseAction").isEmpty());
    EXPECT_EQ(ReadShortCut(ini, u"HelpAction", QKeySequence(Qt::Key_F1)), QKeySequence(Qt::Key_F1))
        << "an empty value keeps the present shortcut";

    // Writing back normalises the order and case of the first value and replaces the unreadable
    // second one with an empty value.
    WriteShortCut(ini, u"TodayMsgAction", ReadShortCut(ini, u"TodayMsgAction"));
    WriteShortCut(ini, u"CloseAction", ReadShortCut(ini, u"CloseAction"));
    EXPECT_EQ(ini.Sections().first().Lines,
              (QStringList { u"TodayMsgAction=Shift+Ctrl+F1"_s, u"CloseAction="_s }));
}

} // namespace
