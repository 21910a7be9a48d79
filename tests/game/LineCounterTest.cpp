#include "AnsiText.h"
#include "LineCounter.h"

#include <gtest/gtest.h>

#include <string>

namespace zupel::test {
namespace {

// However the bytes arrive, the count is the number of lines splitLines makes,
// so a reader stops at exactly the line the splitter would refuse.
TEST(LineCounter, CountsWhatSplitLinesSplitsInPiecesOfAnySize)
{
    for (const std::string bytes : {"", "a", "\r", "\n", "\r\n", "\n\r", "a\r\nb", "a\r\nb\r\n", "\r\r\n\n",
                                     "a\rb\nc\r\n\r\nd", "x\r\n\r\n\r\n", "\r\n\r"}) {
        const std::size_t expected = splitLines(bytes).size();
        for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
            LineCounter counter;
            counter.feed(std::string_view(bytes).substr(0, cut));
            counter.feed(std::string_view(bytes).substr(cut));
            EXPECT_EQ(counter.lines(), expected) << "cut at " << cut << " of " << testing::PrintToString(bytes);
        }
    }
}

} // namespace
} // namespace zupel::test
