// Records the message boxes a test causes and answers their questions.
#pragma once

#include "Userfunc.h"

#include <QList>

class MessageRecorder : public MessageSink
{
public:
    MessageRecorder() { SetMessageSink(this); }
    ~MessageRecorder() override { SetMessageSink(nullptr); }

    bool Show(const ShownMessage &message) override
    {
        Messages.append(message);
        // Only questions are answered; an error box before a question must not use up
        // the question's answer.
        if (message.kind != ShownMessage::Kind::Question)
            return false;
        return Answers.isEmpty() ? DefaultAnswer : Answers.takeFirst();
    }

    QList<ShownMessage> Messages;
    QList<bool> Answers; // answers to the next questions, in order
    bool DefaultAnswer = true; // when Answers is empty
};
