#include "MessageBoxes.h"
#include "Userfunc.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <vector>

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

} // namespace

TEST(Messages, RealBoxesHaveTheirIconsAndButtons)
{
    InstallMessageBoxes();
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
