// Windows maps five single bytes of code page 932 that Shift-JIS leaves
// unassigned. Wine refuses most of them by itself, so the decoder's own list
// is checked here, byte by byte, under each code page.
#include "AnsiTextWindows.h"

#include <gtest/gtest.h>

#include <set>

namespace zupel::test {
namespace {

TEST(AnsiTextWindows, RefusesExactlyTheBytesOnlyWindowsMapsInCodePage932)
{
    const std::set<unsigned> strayIn932 = {0x80, 0xA0, 0xFD, 0xFE, 0xFF};
    for (unsigned byte = 0; byte <= 0xFF; ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        EXPECT_EQ(isStrayCp932Byte(932, b), strayIn932.contains(byte)) << "byte " << std::hex << byte;
        EXPECT_FALSE(isStrayCp932Byte(1252, b)) << "byte " << std::hex << byte;
    }
}

} // namespace
} // namespace zupel::test
