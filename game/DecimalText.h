#pragma once

#include <cstdint>
#include <string>

namespace zupel {

// Plain decimal digits, as numbers stand inside the game's texts.
inline std::u16string decimalText(std::int32_t n)
{
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

} // namespace zupel
