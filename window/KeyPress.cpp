#include "KeyPress.h"

namespace zupel {

namespace {

// X11 reports Delete as this control character; it types nothing.
constexpr char16_t kDeleteCode = 0x7F;
// One code for a character beyond 16 bits: the key table maps it to none.
constexpr char16_t kBeyondBmpCode = 0xFFFD;
constexpr char16_t kFirstPrintable = 0x20;

bool isAltGr([[maybe_unused]] Qt::KeyboardModifiers modifiers)
{
#ifdef Q_OS_WIN
    // Windows reports AltGr as Ctrl+Alt; what it types is an ordinary character.
    return modifiers.testFlags(Qt::ControlModifier | Qt::AltModifier);
#else
    // Elsewhere AltGr is a modifier of its own.
    return false;
#endif
}

} // namespace

std::optional<std::int16_t> gameKeyCode(const QString& text, Qt::KeyboardModifiers modifiers)
{
    if (text.isEmpty()) return std::nullopt;
    const char16_t first = text.front().unicode();
    if (first == kDeleteCode || modifiers.testFlag(Qt::MetaModifier)) return std::nullopt;
    if (!isAltGr(modifiers)) {
        if (modifiers.testFlag(Qt::AltModifier)) return std::nullopt;
        if (modifiers.testFlag(Qt::ControlModifier) && first >= kFirstPrintable) return std::nullopt;
    }
    if (QChar::isSurrogate(first)) return static_cast<std::int16_t>(kBeyondBmpCode);
    return static_cast<std::int16_t>(first);
}

} // namespace zupel
