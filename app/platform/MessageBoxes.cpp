/*
 * Shows the program's messages as modal boxes. InstallMessageBoxes registers one presenter, whose
 * Show looks up the icon and buttons for the message kind and waits for the user's answer.
 */
#include "MessageBoxes.h"

#include "Userfunc.h"

#include <QApplication>
#include <QMessageBox>

namespace {

struct BoxForm
{
    ShownMessage::Kind Kind;
    QMessageBox::Icon Icon;
    QMessageBox::StandardButtons Buttons;
};

// clang-format off
constexpr BoxForm kBoxForms[] = {
    {ShownMessage::Kind::Error,    QMessageBox::Critical, QMessageBox::Ok},
    {ShownMessage::Kind::Warning,  QMessageBox::Warning,  QMessageBox::Ok},
    {ShownMessage::Kind::Info,     QMessageBox::NoIcon,   QMessageBox::Ok},
    {ShownMessage::Kind::Question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
};
// clang-format on

const BoxForm &FormOf(ShownMessage::Kind kind)
{
    for (const BoxForm &form : kBoxForms) {
        if (form.Kind == kind)
            return form;
    }
    // A kind without a row gets the error form, so the message still appears.
    return kBoxForms[0];
}

class MessageBoxPresenter : public MessageSink
{
public:
    bool Show(const ShownMessage &message) override
    {
        const BoxForm &form = FormOf(message.kind);
        QMessageBox box(form.Icon, message.caption, message.text, form.Buttons,
                        QApplication::activeWindow());
        // A message may hold an address or a path the user wants to copy.
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        if (message.kind == ShownMessage::Kind::Question) {
            // Enter answers Yes; Escape or closing the box answers No.
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::No);
        }
        // Only Yes gives true, so a box with just an OK button returns false.
        return box.exec() == QMessageBox::Yes;
    }
};

} // namespace

void InstallMessageBoxes()
{
    // Static, because the pointer handed over must stay valid after this function returns.
    static MessageBoxPresenter presenter;
    SetMessagePresenter(&presenter);
}
