/*
 * Checks that AddToHistory puts a text at the front of a combo box's list and takes out one
 * earlier entry that matches it without regard to case. The calls in a test build on each other:
 * each expected list follows from the one before, so their order matters.
 */
#include "ComboBoxHistory.h"

#include <gtest/gtest.h>

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace {

QStringList Items(const QComboBox &comboBox)
{
    QStringList items;
    for (int i = 0; i < comboBox.count(); ++i)
        items.append(comboBox.itemText(i));
    return items;
}

} // namespace

TEST(AddToHistory, MovesTheTextToTheFrontIgnoringCase)
{
    QComboBox comboBox;
    comboBox.setEditable(true);
    comboBox.addItems({ u"Foo"_s, u"bar"_s, u"Baz"_s, u"BAR"_s });

    AddToHistory(&comboBox, u"BAR"_s);
    // Only the first match goes, here "bar" at index 1; the "BAR" at the end stays.
    EXPECT_EQ(Items(comboBox), (QStringList { u"BAR"_s, u"Foo"_s, u"Baz"_s, u"BAR"_s }));
    EXPECT_EQ(comboBox.currentText(), u"BAR"_s);

    AddToHistory(&comboBox, u"BAR"_s);
    EXPECT_EQ(comboBox.count(), 4);

    AddToHistory(&comboBox, u"新規"_s);
    EXPECT_EQ(Items(comboBox), (QStringList { u"新規"_s, u"BAR"_s, u"Foo"_s, u"Baz"_s, u"BAR"_s }));

    comboBox.setEditText(u"途中"_s);
    // An empty text adds no entry and leaves a half-typed text in the edit field.
    AddToHistory(&comboBox, {});
    EXPECT_EQ(comboBox.count(), 5);
    EXPECT_EQ(comboBox.currentText(), u"途中"_s);

    // Matches "BAR" at index 1, so the count stays 5 and the new spelling is kept.
    AddToHistory(&comboBox, u"bar"_s);
    EXPECT_EQ(Items(comboBox), (QStringList { u"bar"_s, u"新規"_s, u"Foo"_s, u"Baz"_s, u"BAR"_s }));

    // A different spelling of the first item takes its place.
    AddToHistory(&comboBox, u"Bar"_s);
    EXPECT_EQ(Items(comboBox), (QStringList { u"Bar"_s, u"新規"_s, u"Foo"_s, u"Baz"_s, u"BAR"_s }));
    EXPECT_EQ(comboBox.currentText(), u"Bar"_s);
}

TEST(AddToHistory, WorksOnAnEmptyBox)
{
    QComboBox comboBox;
    comboBox.setEditable(true);
    AddToHistory(&comboBox, u"ａｂｃ"_s);
    AddToHistory(&comboBox, u"ＡＢＣ"_s); // full-width letters also match without case
    EXPECT_EQ(Items(comboBox), QStringList { u"ＡＢＣ"_s });
    EXPECT_EQ(comboBox.currentText(), u"ＡＢＣ"_s);
}
