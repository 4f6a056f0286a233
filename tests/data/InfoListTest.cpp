// The calendar information file: loaded whole at start-up, first line dropped when chosen.
#include "InfoList.h"

#include "QtPrinters.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Loads small information files and looks their lines up by a date key padded with zeros.
// LoadInfoFile keeps every line and leaves the list empty when the file is missing. ChooseInfoFile
// drops a first line that does not begin with 0 and leaves the list as it was when the file is
// missing.
TEST(InfoListTest, StartUpLoadsEveryLineAndLooksUpByPaddedDate)
{
    TestFolder folder;
    const QString path = folder.Write(u"info.txt"_s,
                                      "2024/01/01=\x8C\xB3\r\n2024/1/7=x\r\n"
                                      "2024/01/07=a\\nb\r\n2024/01/07=second\r\n");
    InfoList list;
    ASSERT_TRUE(LoadInfoFile(list, path));
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(InfoText(list, 2024, 1, 1), u"\u5143"_s); // Windows-31J bytes read as such
    EXPECT_EQ(InfoText(list, 2024, 1, 7), u"a\\nb"_s); // first line of the date; 2024/1/7 never
    EXPECT_EQ(InfoText(list, 2024, 1, 2), QString());
    EXPECT_EQ(InfoKey(987, 3, 4), u"0987/03/04"_s);
}

TEST(InfoListTest, ChosenFileDropsAFirstLineNotBeginningWithZero)
{
    TestFolder folder;
    InfoList list;
    ASSERT_TRUE(ChooseInfoFile(
        list, folder.Write(u"a.txt"_s, "2024/01/01=gantan\r\n2024/01/07=nanakusa\r\n")));
    // The first line begins with 2, so it was dropped although it is a proper date line, and its
    // date finds nothing.
    EXPECT_EQ(InfoText(list, 2024, 1, 1), QString());
    EXPECT_EQ(InfoText(list, 2024, 1, 7), u"nanakusa"_s);

    ASSERT_TRUE(ChooseInfoFile(list, folder.Write(u"b.txt"_s, "0 heading\r\n2024/01/01=x\r\n")));
    EXPECT_EQ(list.Lines(), (QStringList { u"0 heading"_s, u"2024/01/01=x"_s }));

    // A file that is not there changes nothing.
    EXPECT_FALSE(ChooseInfoFile(list, folder.FilePath(u"missing.txt"_s)));
    EXPECT_EQ(list.Count(), 2);
}

TEST(InfoListTest, MissingFileAtStartUpLeavesTheListEmpty)
{
    TestFolder folder;
    // Filled beforehand, so that the empty list at the end shows that a failed load clears it.
    InfoList list(QStringList { u"2024/01/01=x"_s });
    EXPECT_FALSE(LoadInfoFile(list, folder.FilePath(u"missing.txt"_s)));
    EXPECT_FALSE(LoadInfoFile(list, QString()));
    EXPECT_TRUE(list.IsEmpty());
}
