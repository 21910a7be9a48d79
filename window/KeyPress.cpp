#include "KeyPress.h"

namespace zupel {

namespace {

// X11 reports Delete as this control character; it types nothing.
constexpr char16_t kDeleteCode = 0x7F;
// One code for a character beyond 16 bits: the key table maps it to none.
constexpr char16_t kBeyondBmpCode = 0xFFFD;
constexpr char16_t kFirstPrintable = 0x20;

bool isAltGr(Qt::KeyboardModifiers modifiers, AltGrReport altGr)
{
    return altGr == AltGrReport::CtrlAlt && modifiers.testFlags(Qt::ControlModifier | Qt::AltModifier);
}

} // namespace

std::optional<std::int16_t> gameKeyCode(const QString& text, Qt::KeyboardModifiers modifiers, AltGrReport altGr)
{
    if (text.isEmpty()) return std::nullopt;
    const char16_t first = text.front().unicode();
    if (first == kDeleteCode || modifiers.testFlag(Qt::MetaModifier)) return std::nullopt;
    if (!isAltGr(modifiers, altGr)) {
        if (modifiers.testFlag(Qt::AltModifier)) return std::nullopt;
        if (modifiers.testFlag(Qt::ControlModifier) && first >= kFirstPrintable) return std::nullopt;
    }
    if (QChar::isSurrogate(first)) return static_cast<std::int16_t>(kBeyondBmpCode);
    return static_cast<std::int16_t>(first);
}

} // namespace zupel
