// Random notes through the whole way a note takes: the week view's stored form, the store,
// the close-time save, the next start's load and the lookup, in both encodings of the
// data file. What comes back is the documented mapping of the note, nothing else.
#include "DayText.h"
#include "EntryStore.h"
#include "MessageRecorder.h"
#include "TestFolder.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Characters Windows-31J holds: ASCII with its control codes, "=" and the escape's
// backslash and "n" often, the five single bytes Windows adds, half-width kana, kana,
// kanji, NEC and IBM extensions, and the look-alikes Linux input methods type.
const QString kHeld = u"=\\n=\\n\t\x01\x1A\x1C\x7F\u0080\uF8F0\uF8F1\uF8F2\uF8F3ｱﾝﾟ"
                      u"あをんアヴヶ表示会議資料予定記念日歯医者纊①Ⅰ㈱￢∵"
                      u"〜‖−¢£¬—"_s;
// Look-alikes and the twin Windows-31J holds for each.
const std::pair<char16_t, char16_t> kTwins[] = {
    { 0x301C, 0xFF5E }, { 0x2016, 0x2225 }, { 0x2212, 0xFF0D }, { 0x00A2, 0xFFE0 },
    { 0x00A3, 0xFFE1 }, { 0x00AC, 0xFFE2 }, { 0x2014, 0x2015 },
};

class NoteMaker
{
public:
    explicit NoteMaker(unsigned seed)
        : m_random(seed)
    { }

    int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }

    // A note as typed: line breaks of every kind; with `anyCharacter`, characters of every
    // plane, Windows-31J cannot hold most of them.
    QString Note(bool anyCharacter)
    {
        const int length = Pick(0, 9) == 0 ? Pick(1000, 5000) : Pick(1, 40);
        QString text;
        for (int i = 0; i < length; ++i) {
            const int kind = Pick(0, 19);
            if (kind < 8)
                text += QChar(char16_t(Pick(0x20, 0x7E)));
            else if (kind < 16)
                text += kHeld.at(Pick(0, int(kHeld.size()) - 1));
            else if (kind < 17)
                text += QStringList { u"\r\n"_s, u"\r"_s, u"\n"_s }.at(Pick(0, 2));
            else if (anyCharacter)
                text += AnyCharacter();
            else
                text += kHeld.at(Pick(0, int(kHeld.size()) - 1));
        }
        return text;
    }

private:
    // Any Unicode scalar value, from every plane, and the characters that decoders use as
    // markers.
    QString AnyCharacter()
    {
        static const char32_t kMarkers[] = { 0xFEFF, 0xFFFD, 0x00A5, 0x00E9, 0x20AC, 0x1F600 };
        char32_t c = 0;
        if (Pick(0, 4) == 0) {
            c = kMarkers[Pick(0, int(std::size(kMarkers)) - 1)];
        } else {
            do
                c = char32_t(Pick(1, 0x10FFFF));
            while (c >= 0xD800 && c <= 0xDFFF);
        }
        return QString::fromUcs4(&c, 1);
    }

    std::mt19937 m_random;
};

// The documented mapping: every line break comes back as LF, a typed backslash and "n" as
// a line break (the data file's escape), and in a Windows-31J file the look-alikes as their
// Windows twins.
QString Expected(const QString &typed, bool windows31J)
{
    QString text = typed;
    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u"\\n"_s, u"\n"_s);
    if (windows31J) {
        for (const auto &[lookAlike, twin] : kTwins)
            text.replace(QChar(lookAlike), QChar(twin));
    }
    return text;
}

struct Note
{
    int Category, Year, Month, Day;
    QString Typed;
};

} // namespace

TEST(RoundTripTest, RandomNotesComeBackAsDocumentedInBothEncodings)
{
    NoteMaker maker(20261217);
    MessageRecorder messages;
    int notes = 0;
    for (int file = 0; file < 300; ++file) {
        const bool saveUtf8 = file % 2 == 1;
        const bool anyCharacter = file % 4 >= 2;
        std::vector<Note> typed;
        std::set<QString> keys;
        while (typed.size() < 10) {
            Note note { maker.Pick(0, 2), maker.Pick(1900, 2100), maker.Pick(1, 12),
                        maker.Pick(1, 31), maker.Note(anyCharacter) };
            if (note.Category == kAnniversaryCategory)
                note.Year = 0;
            if (keys.insert(EntryKey(note.Category, note.Year, note.Month, note.Day)).second)
                typed.push_back(note);
        }
        TestFolder folder;
        EntryStore store;
        store.SetDataFile(folder.FilePath(u"LV_DATA.TXT"_s));
        ASSERT_TRUE(store.LoadEntryFile());
        for (const Note &n : typed)
            SetDayText(store.Entries(), n.Category, n.Year, n.Month, n.Day,
                       MemoTextToStored(n.Typed));
        store.SetEntriesModified();
        ASSERT_TRUE(store.FlushEntries({ saveUtf8, {} }, {}));

        const bool windows31J = !folder.Read(u"LV_DATA.TXT"_s).startsWith("\xEF\xBB\xBF");
        // Windows-31J holds every note of a file of held characters, and none other.
        EXPECT_EQ(windows31J, !saveUtf8 && !anyCharacter) << "file " << file;
        EntryStore next;
        next.SetDataFile(store.DataFile());
        ASSERT_TRUE(next.LoadEntryFile());
        for (const Note &n : typed) {
            const QString back
                = StoredToMemoText(GetDayText(n.Category, n.Year, n.Month, n.Day, next.Entries()));
            ASSERT_EQ(back, Expected(n.Typed, windows31J))
                << "file " << file << ", note "
                << EntryKey(n.Category, n.Year, n.Month, n.Day).toStdString();
            ++notes;
        }
    }
    EXPECT_EQ(notes, 3000);
    // The only messages: the fallback to UTF-8 for files Windows-31J cannot hold.
    for (const ShownMessage &message : messages.Messages)
        EXPECT_EQ(message.kind, ShownMessage::Kind::Info);
}
