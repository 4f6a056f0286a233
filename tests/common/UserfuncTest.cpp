#include "Userfunc.h"
#include "MessageRecorder.h"
#include "Version.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Kind = ShownMessage::Kind;

struct MessageCase
{
    Kind ExpectedKind;
    QString DefaultCaption;
    std::function<bool(const QString &, const QString &)> Call;
};

std::vector<MessageCase> MessageCases()
{
    return {
        { Kind::Error, u"エラー"_s,
          [](const QString &t, const QString &c) {
              ShowErrorMessage(t, c);
              return false;
          } },
        { Kind::Warning, u"警告"_s,
          [](const QString &t, const QString &c) {
              ShowWarningMessage(t, c);
              return false;
          } },
        { Kind::Info, u"確認"_s,
          [](const QString &t, const QString &c) {
              ShowInfoMessage(t, c);
              return false;
          } },
        { Kind::Question, u"確認"_s,
          [](const QString &t, const QString &c) { return AskYesNo(t, c); } },
    };
}

struct SeenBox
{
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
};

// Looks at the modal box once it is up and presses one of its buttons.
void AnswerNextBox(SeenBox *seen, QMessageBox::StandardButton press)
{
    QTimer::singleShot(0, [seen, press]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *seen = { box->windowTitle(), box->text(), box->icon(), box->standardButtons() };
        box->button(press)->click();
    });
}

QStringList Items(const QComboBox &comboBox)
{
    QStringList items;
    for (int i = 0; i < comboBox.count(); ++i)
        items.append(comboBox.itemText(i));
    return items;
}

} // namespace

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
    recorder.Answers = { false, true };
    recorder.DefaultAnswer = false;
    EXPECT_FALSE(AskYesNo(u"閉じますか?"_s));
    EXPECT_TRUE(AskYesNo(u"閉じますか?"_s));
    EXPECT_FALSE(AskYesNo(u"閉じますか?"_s));
}

TEST(Messages, RealBoxesHaveTheirIconsAndButtons)
{
    struct Expected
    {
        QMessageBox::Icon Icon;
        QMessageBox::StandardButtons Buttons;
    };
    const Expected expected[] = {
        { QMessageBox::Critical, QMessageBox::Ok },
        { QMessageBox::Warning, QMessageBox::Ok },
        { QMessageBox::NoIcon, QMessageBox::Ok },
        { QMessageBox::Question, QMessageBox::Yes | QMessageBox::No },
    };
    const auto cases = MessageCases();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].DefaultCaption.toStdString());
        SeenBox seen;
        const bool question = cases[i].ExpectedKind == Kind::Question;
        AnswerNextBox(&seen, question ? QMessageBox::Yes : QMessageBox::Ok);
        const bool answer = cases[i].Call(u"本文"_s, {});
        EXPECT_EQ(seen.Title, cases[i].DefaultCaption);
        EXPECT_EQ(seen.Text, u"本文"_s);
        EXPECT_EQ(seen.Icon, expected[i].Icon);
        EXPECT_EQ(seen.Buttons, expected[i].Buttons);
        EXPECT_EQ(answer, question);
    }
    SeenBox seen;
    AnswerNextBox(&seen, QMessageBox::No);
    EXPECT_FALSE(AskYesNo(u"本文"_s, u"題"_s));
    EXPECT_EQ(seen.Title, u"題"_s);
}

TEST(CurrentDateTime, DebugTimeFixesTheMomentAndAnythingElseLeavesTheClock)
{
    InitCurrentDateTime(u"2025/02/06 21:00:00"_s);
    EXPECT_DOUBLE_EQ(CurrentDateTime(), *EncodeDateTime(2025, 2, 6, 21, 0));
    EXPECT_DOUBLE_EQ(CurrentDateTime(), *EncodeDateTime(2025, 2, 6, 21, 0));

    for (const QString &text : { u""_s, u"明日"_s, u"2025/02/30 9:00"_s }) {
        SCOPED_TRACE(text.toStdString());
        InitCurrentDateTime(text);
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

TEST(AddToHistory, MovesTheTextToTheFrontIgnoringCase)
{
    QComboBox comboBox;
    comboBox.setEditable(true);
    comboBox.addItems({ u"Foo"_s, u"bar"_s, u"Baz"_s, u"BAR"_s });

    AddToHistory(&comboBox, u"BAR"_s);
    EXPECT_EQ(Items(comboBox), (QStringList { u"BAR"_s, u"Foo"_s, u"Baz"_s, u"BAR"_s }));
    EXPECT_EQ(comboBox.currentText(), u"BAR"_s);

    AddToHistory(&comboBox, u"BAR"_s);
    EXPECT_EQ(comboBox.count(), 4);

    AddToHistory(&comboBox, u"新規"_s);
    EXPECT_EQ(Items(comboBox), (QStringList { u"新規"_s, u"BAR"_s, u"Foo"_s, u"Baz"_s, u"BAR"_s }));

    comboBox.setEditText(u"途中"_s);
    AddToHistory(&comboBox, {});
    EXPECT_EQ(comboBox.count(), 5);
    EXPECT_EQ(comboBox.currentText(), u"途中"_s);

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
