/*
 * Converts key combinations to their stored and displayed text and back, and builds the shortcut
 * editor's list from that text. Writing runs from ShortCutToText through KeyName to
 * ComposeShortCutText; reading strips the prefixes in TextToShortCut and leaves the rest to
 * KeyFromName, which calls KeyName to check names parsed by Qt. Both directions share the table
 * kNamedKeys, so a name changed there alters what is written and also which stored texts are still
 * understood. The functions keep no state of their own.
 */
#include "ShortCutText.h"

#include "SettingsKeys.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// One row serves both directions: KeyFromName searches by Name, KeyName by Key, and the first
// matching row wins.
struct NamedKey
{
    QStringView Name;
    Qt::Key Key;
};

// The named keys of the editor's list after A..Z, 0..9 and F1..F12, in its order.
// clang-format off
constexpr NamedKey kNamedKeys[] = {
    {u"Del",   Qt::Key_Delete},
    {u"Ins",   Qt::Key_Insert},
    {u"BkSp",  Qt::Key_Backspace},
    {u"PgUp",  Qt::Key_PageUp},
    {u"PgDn",  Qt::Key_PageDown},
    {u"Home",  Qt::Key_Home},
    {u"End",   Qt::Key_End},
    {u"Left",  Qt::Key_Left},
    {u"Up",    Qt::Key_Up},
    {u"Right", Qt::Key_Right},
    {u"Down",  Qt::Key_Down},
    {u"Tab",   Qt::Key_Tab},
    {u"Esc",   Qt::Key_Escape},
    {u"Enter", Qt::Key_Return},
    {u"Space", Qt::Key_Space},
};
// clang-format on
static_assert(26 + 10 + 12 + std::size(kNamedKeys) == kKeyNameCount);

constexpr int kLastFunctionKey = 35; // Qt::Key_F35

bool IsModifierKey(Qt::Key key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt
        || key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_Super_L
        || key == Qt::Key_Super_R || key == Qt::Key_Hyper_L || key == Qt::Key_Hyper_R;
}

// The key a name stands for; Qt::Key_unknown when none.
Qt::Key KeyFromName(QStringView name)
{
    if (name.size() == 1) {
        const char16_t c = QChar::toUpper(name.front().unicode());
        if (c >= u'A' && c <= u'Z')
            return Qt::Key(Qt::Key_A + (c - u'A'));
        if (c >= u'0' && c <= u'9')
            return Qt::Key(Qt::Key_0 + (c - u'0'));
    }
    // "F13" gives the digits "13" and Key_F1 + 13 - 1, which is Key_F13. "F05" and "F36" fail the
    // checks here and go on to the table and Qt's parser.
    if (name.size() >= 2 && name.size() <= 3 && (name.front() == u'F' || name.front() == u'f')) {
        const QStringView digits = name.mid(1);
        const bool plain = digits.front() != u'0'
            && std::all_of(digits.begin(), digits.end(),
                           [](QChar c) { return c >= u'0' && c <= u'9'; });
        const int number = plain ? digits.toInt() : 0;
        if (number >= 1 && number <= kLastFunctionKey)
            return Qt::Key(Qt::Key_F1 + number - 1);
    }
    for (const NamedKey &named : kNamedKeys) {
        if (named.Name.compare(name, Qt::CaseInsensitive) == 0)
            return named.Key;
    }
    // Any other key that some key's written name matches, as the writing names it.
    const QKeySequence sequence
        = QKeySequence::fromString(name.toString(), QKeySequence::PortableText);
    // A text that parses to several keys or to a key with modifiers is not a plain key name.
    if (sequence.count() == 1 && sequence[0].keyboardModifiers() == Qt::NoModifier) {
        const Qt::Key key = sequence[0].key();
        // Writing the key again must give the same name. Qt knows "Backspace", but KeyName writes
        // "BkSp" for that key, so the long form is refused.
        if (key != Qt::Key_unknown && KeyName(key).compare(name, Qt::CaseInsensitive) == 0)
            return key;
    }
    return Qt::Key_unknown;
}

bool TakePrefix(QStringView &text, QStringView prefix)
{
    if (!text.startsWith(prefix, Qt::CaseInsensitive))
        return false;
    text = text.mid(prefix.size());
    return true;
}

} // namespace

QStringList ShortCutKeyNames()
{
    QStringList names;
    names.reserve(kKeyNameCount);
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        names.append(QString(QChar(c)));
    for (char16_t c = u'0'; c <= u'9'; ++c)
        names.append(QString(QChar(c)));
    for (int f = 1; f <= 12; ++f)
        names.append(u'F' + QString::number(f));
    for (const NamedKey &named : kNamedKeys)
        names.append(named.Name.toString());
    return names;
}

QString KeyName(Qt::Key key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(u'A' + (key - Qt::Key_A)));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar(u'0' + (key - Qt::Key_0)));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return u'F' + QString::number(key - Qt::Key_F1 + 1);
    if (key == Qt::Key_Enter) // the numeric pad's Enter
        return u"Enter"_s;
    // Backtab has no row in the table; it takes Tab's name here, and ShortCutToText adds the Shift
    // that belongs to it.
    if (key == Qt::Key_Backtab)
        return u"Tab"_s;
    for (const NamedKey &named : kNamedKeys) {
        if (named.Key == key)
            return named.Name.toString();
    }
    if (key == Qt::Key_unknown || key == 0 || IsModifierKey(key))
        return QString();
    // PortableText is not translated, so a stored name does not depend on the user's language.
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

QString ShortCutToText(QKeyCombination key)
{
    const QString name = KeyName(key.key());
    // Without this, a modifier key alone would come out as a prefix with no key, such as "Ctrl+".
    if (name.isEmpty())
        return QString();
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
    // Qt reports Shift+Tab as Backtab.
    const bool shift = modifiers.testFlag(Qt::ShiftModifier) || key.key() == Qt::Key_Backtab;
    return ComposeShortCutText(shift, modifiers.testFlag(Qt::ControlModifier),
                               modifiers.testFlag(Qt::AltModifier), name);
}

QString ShortCutToText(const QKeySequence &shortCut)
{
    return shortCut.isEmpty() ? QString() : ShortCutToText(shortCut[0]);
}

// Each pass removes one prefix until none matches; a repeated prefix only sets its flag again. For
// "^shift+f5" the first pass takes "^" as Ctrl, the second takes "shift+", and "f5" goes to
// KeyFromName, which gives Ctrl+Shift+F5.
QKeySequence TextToShortCut(QStringView text)
{
    Qt::KeyboardModifiers modifiers;
    for (;;) {
        if (TakePrefix(text, u"Shift+"))
            modifiers |= Qt::ShiftModifier;
        else if (TakePrefix(text, u"Ctrl+") || TakePrefix(text, u"^"))
            modifiers |= Qt::ControlModifier;
        else if (TakePrefix(text, u"Alt+"))
            modifiers |= Qt::AltModifier;
        else
            break;
    }
    if (text.isEmpty())
        return QKeySequence();
    const Qt::Key key = KeyFromName(text);
    if (key == Qt::Key_unknown)
        return QKeySequence();
    return QKeySequence(QKeyCombination(modifiers, key));
}

QString ComposeShortCutText(bool shift, bool ctrl, bool alt, const QString &keyName)
{
    // The fixed order gives a combination one spelling, which matters because
    // UsrIniFile::WriteString compares whole lines exactly to decide whether anything changed.
    QString text;
    if (shift)
        text += u"Shift+"_s;
    if (ctrl)
        text += u"Ctrl+"_s;
    if (alt)
        text += u"Alt+"_s;
    return text + keyName;
}

// Expects the written form: prefixes match in exact case only, and "^" is not recognised.
// "Shift+Alt+F4" loses "Shift+", then "Alt+", and leaves "F4" as KeyName.
ShortCutTextParts SplitShortCutText(const QString &text)
{
    ShortCutTextParts parts;
    parts.KeyName = text;
    auto take = [&parts](QStringView prefix) {
        const qsizetype at = parts.KeyName.indexOf(prefix);
        if (at < 0)
            return false;
        parts.KeyName.remove(at, prefix.size());
        return true;
    };
    parts.Shift = take(u"Shift+");
    parts.Ctrl = take(u"Ctrl+");
    parts.Alt = take(u"Alt+");
    return parts;
}

QString ShortCutListLine(const QString &hint, const QKeySequence &shortCut)
{
    return hint + u'\t' + ShortCutToText(shortCut);
}

QString ShortCutLinePrefix(const QString &line)
{
    // The last tab is the separator, because a hint may contain tabs while the Tab key is written
    // as a word.
    const qsizetype tab = line.lastIndexOf(u'\t');
    return tab < 0 ? line : line.left(tab + 1);
}

ShortCutPage BuildShortCutPage(const QStringList &hints, const QStringList &categories,
                               const QList<QKeySequence> &shortCuts)
{
    ShortCutPage page;
    for (qsizetype i = 0; i < categories.size(); ++i) {
        // Stopping here instead of skipping keeps line i of the page equal to action i in all
        // three lists.
        if (categories[i] == kInternalCategory)
            break;
        page.Lines.append(ShortCutListLine(hints.value(i), shortCuts.value(i)));
        if (!page.Categories.contains(categories[i], Qt::CaseInsensitive))
            page.Categories.append(categories[i]);
    }
    return page;
}

qsizetype FindShortCutOwner(const QList<QKeySequence> &shortCuts, qsizetype except,
                            const QKeySequence &shortCut)
{
    for (qsizetype j = 0; j < shortCuts.size(); ++j) {
        // The index counts over all actions, so it can lie beyond the editor page's lines. An
        // except of -1 leaves no action out.
        if (j != except && shortCuts[j] == shortCut)
            return j;
    }
    return -1;
}

QKeySequence ReadShortCut(const UsrIniFile &ini, QStringView actionName,
                          const QKeySequence &present)
{
    QString text = ini.ReadString(Section::ShortCut, actionName, QString());
    // The present shortcut also passes through the text form, so it comes back normalised: the
    // numeric pad's Enter becomes "Enter" and returns as Key_Return. A stored text that is not
    // empty but names no key gives an empty sequence, not the present one.
    if (text.isEmpty())
        text = ShortCutToText(present);
    return TextToShortCut(text);
}

void WriteShortCut(UsrIniFile &ini, QStringView actionName, const QKeySequence &shortCut)
{
    ini.WriteString(Section::ShortCut, actionName, ShortCutToText(shortCut));
}
