#pragma once

#include <cstdint>
#include <optional>

namespace zupel {

// The character a key code types, or none: A-Z (a-z fold to upper case),
// 0-9, "!", "%", "?" and "-". Every other code, negative ones too, types none.
std::optional<char16_t> keyChar(std::int16_t keyascii);

} // namespace zupel
