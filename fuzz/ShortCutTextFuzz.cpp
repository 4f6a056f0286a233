// Shortcut texts from the settings file: any text reads without fault, and a shortcut
// written back reads as the same shortcut.
#include "FuzzSupport.h"
#include "ShortCutText.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    InitFuzzEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QKeySequence shortCut = TextToShortCut(text);
    if (!shortCut.isEmpty()) {
        const QString written = ShortCutToText(shortCut);
        FuzzCheck(TextToShortCut(written) == shortCut, "a written shortcut reads back");
    }
    const ShortCutTextParts parts = SplitShortCutText(text);
    ComposeShortCutText(parts.Shift, parts.Ctrl, parts.Alt, parts.KeyName);
    ShortCutLinePrefix(text);
    return 0;
}
