// Shared helpers of the program: messages to the user, the program's clock, the version
// number and small text helpers.
#pragma once

#include "DateTime.h"

#include <QString>

// The application's modal message boxes. An empty caption becomes "エラー", "警告",
// "確認" and "確認" respectively. AskYesNo is true only for Yes.
void ShowErrorMessage(const QString &text, const QString &caption = {});
void ShowWarningMessage(const QString &text, const QString &caption = {});
void ShowInfoMessage(const QString &text, const QString &caption = {});
bool AskYesNo(const QString &text, const QString &caption = {});

// What a message box shows; one seam lets tests see it and answer it.
struct ShownMessage
{
    enum class Kind { Error, Warning, Info, Question };
    Kind kind;
    QString text;
    QString caption; // after the empty-caption rule
};

class MessageSink
{
public:
    virtual ~MessageSink() = default;
    // Returns the answer to a question; ignored for the other kinds.
    virtual bool Show(const ShownMessage &message) = 0;
};

// Replaces the message boxes by a sink; nullptr restores the presenter. Not owned.
void SetMessageSink(MessageSink *sink);

// What shows a message when no sink is set: the window layer installs its message boxes
// (InstallMessageBoxes). Without one a message goes to the log and a question is answered
// No. Not owned.
void SetMessagePresenter(MessageSink *presenter);

// The moment the program treats as now. InitCurrentDateTime is called once at start with
// the DebugTime setting: a text that parses as a date and time fixes the moment, anything
// else leaves the system clock.
void InitCurrentDateTime(const QString &debugTime);
TDateTime CurrentDateTime();
// Test seam: a fixed moment, or nullopt for the system clock.
void SetTestMoment(std::optional<TDateTime> moment);

// Major, minor and build number of the product version, each in decimal, joined and read
// as an integer: 1.6.8 gives 168.
int VersionNumber();

// Removes runs of space, tab and ideographic space U+3000 from both ends.
QString TrimBlanks(const QString &text);
