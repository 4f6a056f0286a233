#include "Windows31J.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace Windows31J {
namespace {

constexpr char16_t kReplacement = 0xFFFD;
// ICU's substitute for a byte sequence it cannot map.
constexpr char16_t kIcuSubstitute = 0x1A;
const char *const kCodecName = "windows-31j";

// Single bytes that ICU's table maps differently from Windows: three control codes that it
// swaps among themselves, and five bytes that Windows maps and ICU rejects.
struct SingleByte
{
    unsigned char Byte;
    char16_t Unicode;
};

// clang-format off
constexpr SingleByte kSingleBytes[] = {
    {0x1A, 0x001A},
    {0x1C, 0x001C},
    {0x7F, 0x007F},
    {0x80, 0x0080},
    {0xA0, 0xF8F0},
    {0xFD, 0xF8F1},
    {0xFE, 0xF8F2},
    {0xFF, 0xF8F3},
};

// What Linux input methods type, and the character Windows-31J holds for it.
struct JisTwin
{
    char16_t Typed;
    char16_t Held;
};

constexpr JisTwin kJisTwins[] = {
    {0x301C, 0xFF5E}, // WAVE DASH → FULLWIDTH TILDE
    {0x2016, 0x2225}, // DOUBLE VERTICAL LINE → PARALLEL TO
    {0x2212, 0xFF0D}, // MINUS SIGN → FULLWIDTH HYPHEN-MINUS
    {0x00A2, 0xFFE0}, // CENT SIGN → FULLWIDTH CENT SIGN
    {0x00A3, 0xFFE1}, // POUND SIGN → FULLWIDTH POUND SIGN
    {0x00AC, 0xFFE2}, // NOT SIGN → FULLWIDTH NOT SIGN
    {0x2014, 0x2015}, // EM DASH → HORIZONTAL BAR
};
// clang-format on

bool IsLeadByte(unsigned byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsTrailByte(unsigned byte)
{
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

struct DecodeTables
{
    // The character of each single byte that is not a lead byte (0 for lead bytes).
    std::array<char16_t, 256> Single {};
    // The character of lead × trail, 0 where the second byte is no trail byte. Indexed by
    // lead - 0x80.
    std::array<std::array<char16_t, 256>, 128> Pair {};

    char16_t DecodeCode(quint16 code) const
    {
        return code < 0x100 ? Single[code] : Pair[(code >> 8) - 0x80][code & 0xFF];
    }
};

// The code of each BMP character: a single byte below 0x100, a pair above; 0 when
// Windows-31J cannot hold it so that it reads back unchanged.
using CodeTable = std::array<quint16, 0x10000>;

QString IcuDecode(QByteArrayView bytes)
{
    QStringDecoder decoder(kCodecName, QStringConverter::Flag::Stateless);
    return decoder(bytes);
}

QByteArray IcuEncode(QStringView text)
{
    QStringEncoder encoder(kCodecName, QStringConverter::Flag::Stateless);
    return encoder(text);
}

void FillSingles(DecodeTables &t)
{
    for (unsigned b = 0; b < 0x80; ++b)
        t.Single[b] = char16_t(b);
    for (unsigned b = 0xA1; b <= 0xDF; ++b) {
        const QString text = IcuDecode(QByteArray(1, char(b)));
        t.Single[b] = text.size() == 1 ? text[0].unicode() : kReplacement;
    }
    for (const SingleByte &single : kSingleBytes)
        t.Single[single.Byte] = single.Unicode;
}

// One ICU call per lead byte; a row that does not come out one character per pair is
// decoded pair by pair.
void FillPairs(DecodeTables &t)
{
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLeadByte(lead))
            continue;
        std::vector<unsigned> trails;
        QByteArray row;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            if (IsTrailByte(trail)) {
                trails.push_back(trail);
                row.append(char(lead));
                row.append(char(trail));
            }
        }
        QString text = IcuDecode(row);
        if (text.size() != qsizetype(trails.size())) {
            text.clear();
            for (qsizetype i = 0; i < row.size(); i += 2) {
                const QString one = IcuDecode(QByteArrayView(row).sliced(i, 2));
                text += one.size() == 1 ? one[0] : QChar(kReplacement);
            }
        }
        for (size_t i = 0; i < trails.size(); ++i) {
            const char16_t c = text[qsizetype(i)].unicode();
            t.Pair[lead - 0x80][trails[i]] = c == kIcuSubstitute ? kReplacement : c;
        }
    }
}

// ICU chooses the code of a character that has two (NEC and IBM rows); its choice is kept,
// and only where the code reads back as the same character.
void FillCodes(CodeTable &code, const DecodeTables &t)
{
    for (unsigned b = 1; b < 0x100; ++b) {
        if (!IsLeadByte(b) && t.Single[b] != kReplacement)
            code[t.Single[b]] = quint16(b);
    }
    std::vector<bool> seen(0x10000);
    QString characters;
    for (const auto &row : t.Pair) {
        for (const char16_t c : row) {
            if (c != 0 && c != kReplacement && !seen[c] && code[c] == 0) {
                seen[c] = true;
                characters.append(QChar(c));
            }
        }
    }
    const QByteArray bytes = IcuEncode(characters);
    qsizetype at = 0;
    for (const QChar c : characters) {
        if (at >= bytes.size())
            break;
        quint16 held = quint8(bytes[at++]);
        if (IsLeadByte(held) && at < bytes.size())
            held = quint16(held << 8 | quint8(bytes[at++]));
        if (t.DecodeCode(held) == c.unicode())
            code[c.unicode()] = held;
    }
    for (const JisTwin &twin : kJisTwins)
        code[twin.Typed] = code[twin.Held];
}

const DecodeTables &TheDecodeTables()
{
    static const std::unique_ptr<DecodeTables> tables = [] {
        auto t = std::make_unique<DecodeTables>();
        FillSingles(*t);
        FillPairs(*t);
        return t;
    }();
    return *tables;
}

// Built on the first encoding only: a reader that never writes does not pay for it.
const CodeTable &TheCodeTable()
{
    static const std::unique_ptr<CodeTable> codes = [] {
        auto code = std::make_unique<CodeTable>();
        FillCodes(*code, TheDecodeTables());
        return code;
    }();
    return *codes;
}

} // namespace

void AppendDecoded(QString &out, QByteArrayView bytes)
{
    const qsizetype start = out.size();
    out.resize(start + bytes.size()); // never more characters than bytes
    char16_t *begin = reinterpret_cast<char16_t *>(out.data());
    out.truncate(Decode(begin + start, bytes) - begin);
}

char16_t *Decode(char16_t *out, QByteArrayView bytes)
{
    const DecodeTables &t = TheDecodeTables();
    char16_t *dst = out;
    const auto *src = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = src + bytes.size();
    while (src < end) {
        // ASCII eight bytes at a time: the keys and much of a note's text.
        if (end - src >= 8) {
            quint64 word;
            std::memcpy(&word, src, 8);
            if ((word & 0x8080808080808080ULL) == 0) {
                for (int i = 0; i < 8; ++i)
                    dst[i] = char16_t(src[i]);
                src += 8;
                dst += 8;
                continue;
            }
        }
        const unsigned byte = *src++;
        if (byte < 0x80) {
            *dst++ = char16_t(byte);
        } else if (!IsLeadByte(byte)) {
            *dst++ = t.Single[byte];
        } else if (src < end && t.Pair[byte - 0x80][*src] != 0) {
            *dst++ = t.Pair[byte - 0x80][*src++];
        } else {
            *dst++ = kReplacement; // a lead byte without its trail
        }
    }
    return dst;
}

bool AppendEncoded(QByteArray &out, QStringView text)
{
    const CodeTable &codes = TheCodeTable();
    const qsizetype start = out.size();
    out.resize(start + 2 * text.size());
    char *dst = out.data() + start;
    bool held = true;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c < 0x80) {
            *dst++ = char(c);
            continue;
        }
        const quint16 code = codes[c];
        if (code == 0) {
            held = false;
            break;
        }
        if (code >= 0x100)
            *dst++ = char(code >> 8);
        *dst++ = char(code & 0xFF);
    }
    out.truncate(dst - out.constData());
    return held;
}

} // namespace Windows31J
