#include "KeyTable.h"
#include "WordListFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zupel {
namespace {

// The most characters the lower text line shows whole.
constexpr std::size_t kLongestTypingLine = 29;

std::string utf8ish(const std::u16string& text)
{
    std::string out;
    for (const char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

class SampleWordList : public ::testing::Test {
protected:
    const WordListFile file = readWordListFile(ZUPEL_SAMPLE_WORD_LIST);
};

TEST_F(SampleWordList, ReadsWholeAndDecodesCleanly)
{
    ASSERT_EQ(file.problem, WordListProblem::None);
    EXPECT_EQ(file.lines.size() % 2, 0u);
    EXPECT_GE(file.lines.size() / 2, 300u);
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        EXPECT_FALSE(file.lines[i].empty()) << "line " << i + 1;
        EXPECT_EQ(file.lines[i].find(u'\uFFFD'), std::u16string::npos) << "line " << i + 1;
    }
}

// Every typing line can be typed to its end, and fits the lower line.
TEST_F(SampleWordList, EveryTypingLineIsTypable)
{
    for (std::size_t i = 1; i < file.lines.size(); i += 2) {
        const std::u16string& typing = file.lines[i];
        EXPECT_LE(typing.size(), kLongestTypingLine) << "line " << i + 1;
        for (const char16_t c : typing) {
            EXPECT_EQ(keyChar(static_cast<std::int16_t>(c)), c) << "line " << i + 1 << ": " << utf8ish(typing);
        }
    }
}

// At level L only entries longer than 2 x L move the progress bar: every
// level needs plenty of them.
TEST_F(SampleWordList, LengthsReachEveryLevel)
{
    for (int level = 1; level <= 6; ++level) {
        const auto longer = std::count_if(file.lines.begin(), file.lines.end(), [&, i = 0](const std::u16string& line) mutable {
            return (i++ % 2 == 1) && line.size() > static_cast<std::size_t>(2 * level);
        });
        EXPECT_GE(longer, 100) << "level " << level;
    }
}

} // namespace
} // namespace zupel
