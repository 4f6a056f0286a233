// The four message functions as a table: the kind of box each shows and its default caption.
#pragma once

#include "Userfunc.h"

#include <functional>
#include <vector>

// One row per message function; the shared signature of Call lets a loop treat all four alike.
struct MessageCase
{
    ShownMessage::Kind ExpectedKind;
    QString DefaultCaption;
    // Only the Question row passes on a real answer, from AskYesNo; the other three return a fixed
    // false.
    std::function<bool(const QString &, const QString &)> Call;
};

// Info and Question share the caption 確認, so ExpectedKind, not the caption, tells those rows
// apart.
inline std::vector<MessageCase> MessageCases()
{
    using namespace Qt::StringLiterals;
    using Kind = ShownMessage::Kind;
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
