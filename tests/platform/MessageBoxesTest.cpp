/*
 * Opens the real message boxes and checks their caption, text, icon, buttons and answer. A modal
 * box holds up its caller until it is closed, so AnswerNextBox has to be called before the box is
 * opened; its timer then fires in the box's own event loop, copies what is shown into a SeenBox
 * and presses a button.
 */
#include "MessageBoxes.h"
#include "Userfunc.h"

#include "MessageCases.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

using Kind = ShownMessage::Kind;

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
    // The pointer is used later, so the SeenBox must live until the box has closed.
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
    // Matched to MessageCases() by index, so both must keep the same order.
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
        // The empty caption makes the box use its default one.
        const bool answer = cases[i].Call(u"本文"_s, {});
        EXPECT_EQ(seen.Title, cases[i].DefaultCaption);
        EXPECT_EQ(seen.Text, u"本文"_s);
        EXPECT_EQ(seen.Icon, expected[i].Icon);
        EXPECT_EQ(seen.Buttons, expected[i].Buttons);
        // Only the question answers true, after Yes; the boxes with just OK return false.
        EXPECT_EQ(answer, question);
    }
    SeenBox seen;
    AnswerNextBox(&seen, QMessageBox::No);
    EXPECT_FALSE(AskYesNo(u"本文"_s, u"題"_s));
    EXPECT_EQ(seen.Title, u"題"_s);
}
