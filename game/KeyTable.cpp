/*
 * Maps a key code to the character it types and folds a-z to A-Z, so a target character outside
 * this set can never be hit.
 */
#include "KeyTable.h"

namespace zupel {

std::optional<char16_t> keyChar(std::int16_t keyascii)
{
    const int code = keyascii;
    if (code >= 'A' && code <= 'Z') return static_cast<char16_t>(code);
    if (code >= 'a' && code <= 'z') return static_cast<char16_t>(code - ('a' - 'A'));
    if (code >= '0' && code <= '9') return static_cast<char16_t>(code);
    switch (code) {
    case '!':
    case '%':
    case '?':
    case '-':
        return static_cast<char16_t>(code);
    default:
        return std::nullopt;
    }
}

} // namespace zupel
