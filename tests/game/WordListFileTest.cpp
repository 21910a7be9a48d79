#include "CodePage.h"
#include "GameFixture.h"
#include "UnreadableFile.h"
#include "WordListFile.h"

#include <gmock/gmock.h>

namespace zupel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

WordListFile readBytes(const TempDir& dir, const std::string& bytes)
{
    return readWordListFile(dir.write(kWordListFileName, bytes));
}

// Every way a line can end gives the same lines; a final line end starts no further line.
TEST(WordListFileRead, LineEndsOfEveryKindGiveTheSameLines)
{
    TempDir dir;
    for (const std::string bytes : {"A\r\nB\r\n\r\nD\r\n", "A\r\nB\r\n\r\nD", "A\nB\n\nD\n", "A\rB\r\rD", "A\r\nB\n\rD\r"}) {
        const WordListFile file = readBytes(dir, bytes);
        EXPECT_EQ(file.problem, WordListProblem::None);
        EXPECT_THAT(file.lines, ElementsAre(u"A", u"B", u"", u"D")) << bytes;
    }
}

TEST(WordListFileRead, KeepsTheOddLastLineAndTheLimitOf4097Lines)
{
    TempDir dir;
    EXPECT_THAT(readBytes(dir, "x\r\nX\r\n").lines, ElementsAre(u"x", u"X"));
    EXPECT_THAT(readBytes(dir, "x\r\nX\r\nlast").lines, ElementsAre(u"x", u"X", u"last"));
    // The odd last line is never typed, so it may be empty: "x\r\nX\r\n\r\n" ends in one.
    EXPECT_THAT(readBytes(dir, "x\r\nX\r\n\r\n").lines, ElementsAre(u"x", u"X", u""));

    std::vector<std::string> lines = entries(2048, "AB");
    lines.push_back("odd");
    const WordListFile full = readBytes(dir, crlfLines(lines));
    EXPECT_EQ(full.problem, WordListProblem::None);
    EXPECT_EQ(full.lines.size(), 4097u);
    EXPECT_EQ(full.lines.back(), u"odd");

    lines.push_back("one too many");
    EXPECT_EQ(readBytes(dir, crlfLines(lines)).problem, WordListProblem::TooManyLines);
}

// Kana, kanji, the NEC row and the backslash of code page 932; bad bytes
// become U+FFFD. Code page 1252 reads the same bytes as Western text.
TEST(WordListFileRead, DecodesShiftJisAndReplacesBadBytes)
{
    TempDir dir;
    const std::string bytes = "\x83\x73\x83\x8b\x83\x82\x83\x69\x8a\xbf\x8e\x9a\r\n"  // ピルモナ漢字
                              "KANJI\r\n"
                              "\x87\x40\x5c\x7e\xb1\r\n"                               // ①\~ｱ
                              "A\x80" "B\x83\r\n";                                      // bad byte, cut-off lead byte
    const WordListFile file = readBytes(dir, bytes);
    ASSERT_EQ(file.problem, WordListProblem::None);
    EXPECT_THAT(file.lines, ElementsAre(decodedText(u"ピルモナ漢字", u"ƒsƒ‹ƒ‚ƒiŠ¿Žš"), u"KANJI",
                                        decodedText(u"①\\~ｱ", u"‡@\\~±"), decodedText(u"A\uFFFDB\uFFFD", u"A€Bƒ")));
}

struct RefusedCase {
    const char* name;
    std::string bytes;
    WordListProblem problem;
    std::int32_t line;
};

TEST(WordListFileRead, RefusesListsThatCannotBePlayed)
{
    const RefusedCase cases[] = {
        {"empty file", "", WordListProblem::TooFewLines, 0},
        {"one line", "only\r\n", WordListProblem::TooFewLines, 0},
        {"first typing line empty", "a\r\n\r\nb\r\nB\r\n", WordListProblem::EmptyTypingLine, 2},
        {"empty line shifts the pairs", "a\r\nA\r\n\r\nb\r\nB\r\n\r\n", WordListProblem::EmptyTypingLine, 6},
    };
    TempDir dir;
    for (const RefusedCase& c : cases) {
        const WordListFile file = readBytes(dir, c.bytes);
        EXPECT_EQ(file.problem, c.problem) << c.name;
        EXPECT_EQ(file.problemLine, c.line) << c.name;
        EXPECT_THAT(file.lines, IsEmpty()) << c.name;
    }
}

TEST(WordListFileRead, RefusesWhatIsNoReadableFile)
{
    TempDir dir;
    EXPECT_EQ(readWordListFile(dir.path() / kWordListFileName).problem, WordListProblem::Missing);
    std::filesystem::create_directory(dir.path() / kWordListFileName);
    EXPECT_EQ(readWordListFile(dir.path() / kWordListFileName).problem, WordListProblem::NotAFile);
}

TEST(WordListFileRead, RefusesAFileItMayNotRead)
{
    TempDir dir;
    const auto path = dir.write(kWordListFileName, "a\r\nA\r\n");
    const UnreadableFile unreadable(path);
    if (!unreadable.stillReadable().empty()) GTEST_SKIP() << unreadable.stillReadable();
    EXPECT_EQ(readWordListFile(path).problem, WordListProblem::Unreadable);
}

TEST(WordListFileMessage, NamesTheFullPathAndTheLine)
{
    const std::filesystem::path path = u8"/games/ピルモナ/TypeQv.DAT";
    WordListFile file;
    file.problem = WordListProblem::EmptyTypingLine;
    file.problemLine = 12;
    const std::u16string text = wordListMessage(file, path);
    EXPECT_THAT(text, HasText(u"12行目"));
    EXPECT_THAT(text, HasText(u"/games/ピルモナ/TypeQv.DAT"));

    for (const auto problem : {WordListProblem::Missing, WordListProblem::NotAFile, WordListProblem::Unreadable,
                               WordListProblem::TooFewLines, WordListProblem::TooManyLines}) {
        file.problem = problem;
        EXPECT_THAT(wordListMessage(file, path), HasText(u"/games/ピルモナ/TypeQv.DAT"));
    }
}

} // namespace
} // namespace zupel::test
