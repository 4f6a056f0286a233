// Windows-31J (CP932) as Windows maps it, through two tables built once from ICU's
// converter: one character per single byte or lead/trail pair when decoding, one code per
// character when encoding. Control codes stay as they are (ICU swaps 0x1A, 0x1C and 0x7F);
// 0x80, 0xA0 and 0xFD-0xFF are U+0080 and U+F8F0-U+F8F3 (ICU rejects them).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace Windows31J {

// Appends the text of the bytes. A lead byte without its trail (a truncated last character
// included) and an unassigned pair each become one U+FFFD.
void AppendDecoded(QString &out, QByteArrayView bytes);
// The same into a buffer of at least bytes.size() units; returns the end of what it wrote.
char16_t *Decode(char16_t *out, QByteArrayView bytes);

// Appends the bytes of the text; false, with `out` partly written, at the first character
// that Windows-31J cannot hold so that it reads back unchanged. The seven JIS look-alikes
// that Linux input methods type (〜 ‖ − ¢ £ ¬ —) are written as their Windows twins.
bool AppendEncoded(QByteArray &out, QStringView text);

} // namespace Windows31J
