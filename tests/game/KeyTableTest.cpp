/*
 * Checks keyChar over every 16-bit key code against a rule built here: letters fold to upper case,
 * digits and four signs pass, everything else gives nothing.
 */
#include "KeyTable.h"

#include <gtest/gtest.h>

#include <optional>

namespace zupel {
namespace {

// The key table: 40 typable characters, lower case folding to upper case.
TEST(KeyTable, MapsEveryCodeAsTheGameTypesIt)
{
    // Every int16 value, so no code outside the 40 characters slips through.
    for (int code = -32768; code <= 32767; ++code) {
        std::optional<char16_t> want;
        if (code >= 'A' && code <= 'Z') want = static_cast<char16_t>(code);
        if (code >= 'a' && code <= 'z') want = static_cast<char16_t>(code - 32);
        if (code >= '0' && code <= '9') want = static_cast<char16_t>(code);
        if (code == '!' || code == '%' || code == '?' || code == '-') want = static_cast<char16_t>(code);
        EXPECT_EQ(keyChar(static_cast<std::int16_t>(code)), want) << "code " << code;
    }
}

TEST(KeyTable, CommonNonTypingKeysGiveNoCharacter)
{
    // Spot checks of keys a player presses that type nothing, including negative codes.
    for (const std::int16_t code : {8, 13, 27, 32, 46, 47, 95, 34, 64, 91, 96, 123, 127, -1, -32768}) {
        EXPECT_FALSE(keyChar(code).has_value()) << "code " << code;
    }
}

} // namespace
} // namespace zupel
