/*
 * Builds the whole notice window in its constructor: four read-only memos stacked above an OK
 * button. The memos start empty, and their texts are set from outside through InfMemos.
 */
#include "Unit2.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TTodayMsgForm::TTodayMsgForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"TodayMsgForm"_s);
    setWindowTitle(u"本日のお知らせ"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setMinimumSize(160, 200);
    resize(256, 344);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    for (int i = 0; i < 4; ++i) {
        auto *memo = new QPlainTextEdit(this);
        memo->setObjectName(u"Inf%1Memo"_s.arg(i + 1));
        memo->setReadOnly(true);
        memo->setFrameShape(QFrame::NoFrame);
        // Without focus the memos leave the keyboard to the button and the dialog.
        memo->setFocusPolicy(Qt::NoFocus);
        // Spare height is shared 1:1:1:2, so the fourth memo gets two fifths of it.
        layout->addWidget(memo, i == 3 ? 2 : 1);
        InfMemos[i] = memo;
    }
    auto *okButton = new QPushButton(u"OK"_s, this);
    okButton->setObjectName(u"OkSpeedButton"_s);
    okButton->setFixedSize(60, 34);
    // As default button it answers Enter, while Esc goes through QDialog's own reject.
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(okButton, 0, Qt::AlignHCenter);
}
