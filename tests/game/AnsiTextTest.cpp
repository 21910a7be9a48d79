#include "AnsiText.h"
#include "CodePage.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zupel::test {
namespace {

struct DecodeCase {
    const char* what;
    std::string_view bytes;
    std::u16string_view cp932;
    std::u16string_view cp1252;
};

// A byte that forms no Shift-JIS character becomes one U+FFFD and the next
// byte is read afresh, alike on Debian and on a Japanese Windows.
TEST(AnsiText, ReplacesEachBadByteAndReadsOn)
{
    const DecodeCase cases[] = {
        {"bad trail byte", "\x83\x7f" "X", u"\uFFFD\u007FX", u"ƒ\u007FX"},
        {"unassigned pair", "\x85\x40", u"\uFFFD@", u"…@"},
        // The single bytes that only Windows maps, each on its own.
        {"0x80", "A\x80" "B", u"A\uFFFDB", u"A€B"},
        {"0xA0", "A\xa0" "B", u"A\uFFFDB", u"A\u00A0B"},
        {"0xFD", "A\xfd" "B", u"A\uFFFDB", u"AýB"},
        {"0xFE", "A\xfe" "B", u"A\uFFFDB", u"AþB"},
        {"0xFF", "A\xff" "B", u"A\uFFFDB", u"AÿB"},
        {"0x80 and 0xA0 as trail bytes", "\x81\x80\x82\xa0", u"÷あ", u"\u0081€‚\u00A0"},
        {"IBM rows and the user area", "\xed\x40\xfa\x40\xf0\x40", u"纊ⅰ\uE000", u"í@ú@ð@"},
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(decodeAnsiLines({c.bytes}), std::vector{decodedText(c.cp932, c.cp1252)}) << c.what;
    }
}

} // namespace
} // namespace zupel::test
