#include "CodePage.h"
#include "GameFixture.h"
#include "UnreadableFile.h"
#include "WordListFile.h"

#include <gmock/gmock.h>

#include <fstream>
#include <new>

#ifndef _WIN32
#include <sys/stat.h>
#endif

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

std::string manyLines(int count)
{
    return crlfLines(std::vector<std::string>(static_cast<std::size_t>(count), "A"));
}

TEST(WordListFileRead, RefusesListsThatCannotBePlayed)
{
    const RefusedCase cases[] = {
        {"empty file", "", WordListProblem::TooFewLines, 0},
        {"one line", "only\r\n", WordListProblem::TooFewLines, 0},
        {"first typing line empty", "a\r\n\r\nb\r\nB\r\n", WordListProblem::EmptyTypingLine, 2},
        {"empty line shifts the pairs", "a\r\nA\r\n\r\nb\r\nB\r\n\r\n", WordListProblem::EmptyTypingLine, 6},
        {"4098 lines", manyLines(4098), WordListProblem::TooManyLines, 0},
        {"a 4098th line without its line end", manyLines(4097) + "A", WordListProblem::TooManyLines, 0},
        // What editors write when told to save as "Unicode" or UTF-8.
        {"UTF-16 little-endian", std::string("\xFF\xFE" "a\0\r\0\n\0A\0\r\0\n\0", 14), WordListProblem::NotShiftJis, 0},
        {"UTF-16 big-endian", std::string("\xFE\xFF\0a\0\r\0\n\0A\0\r\0\n", 14), WordListProblem::NotShiftJis, 0},
        {"UTF-8 with its mark", "\xEF\xBB\xBF\xE7\x8A\xAC\r\nINU\r\n", WordListProblem::NotShiftJis, 0},
    };
    TempDir dir;
    for (const RefusedCase& c : cases) {
        const WordListFile file = readBytes(dir, c.bytes);
        EXPECT_EQ(file.problem, c.problem) << c.name;
        EXPECT_EQ(file.problemLine, c.line) << c.name;
        EXPECT_THAT(file.lines, IsEmpty()) << c.name;
    }
    // Only a whole mark at the very start refuses a list.
    EXPECT_EQ(readBytes(dir, "\xEF\xBB\r\nA\r\n").problem, WordListProblem::None);
    EXPECT_EQ(readBytes(dir, "a\r\nA\xFF\xFE\r\n").problem, WordListProblem::None);
}

// The size is judged before a byte is read: 16 MiB plays, one byte more does not.
TEST(WordListFileRead, RefusesFilesOver16MiBUnread)
{
    TempDir dir;
    const auto path = dir.write(kWordListFileName, "a\r\nA\r\n");
    int reads = 0;
    const auto countReads = [&reads] { ++reads; };

    std::filesystem::resize_file(path, kWordListMaxBytes + 1);
    const WordListFile tooLarge = readWordListFile(path, countReads);
    EXPECT_EQ(tooLarge.problem, WordListProblem::TooLarge);
    EXPECT_EQ(reads, 0);

    // The zeros make a long odd last line, which is never typed.
    std::filesystem::resize_file(path, kWordListMaxBytes);
    const WordListFile full = readWordListFile(path);
    ASSERT_EQ(full.problem, WordListProblem::None);
    ASSERT_EQ(full.lines.size(), 3u);
    EXPECT_EQ(full.lines[2].size(), kWordListMaxBytes - 6);
}

TEST(WordListFileRead, StopsAtTheFirstByteOfOneLineTooMany)
{
    TempDir dir;
    const auto path = dir.write(kWordListFileName, manyLines(4097) + std::string(8 * 1024 * 1024, 'x'));
    int reads = 0;
    EXPECT_EQ(readWordListFile(path, [&reads] { ++reads; }).problem, WordListProblem::TooManyLines);
    EXPECT_LT(reads, 2);
}

// The file is checked after the read: a change means one more read, a second change a refusal.
TEST(WordListFileRead, RereadsAFileThatChangesAndRefusesOneThatKeepsChanging)
{
    TempDir dir;
    const std::string big = crlfLines(entries(100, "OLDLINE"));
    const auto path = dir.write(kWordListFileName, big);
    int rewrites = 0;
    const WordListFile settled = readWordListFile(path, [&] {
        if (rewrites++ == 0) dir.write(kWordListFileName, "new\r\nNEW\r\n");
    });
    EXPECT_EQ(settled.problem, WordListProblem::None);
    EXPECT_THAT(settled.lines, ElementsAre(u"new", u"NEW"));

    dir.write(kWordListFileName, big);
    bool grow = false;
    const WordListFile restless = readWordListFile(path, [&] {
        grow = !grow;
        dir.write(kWordListFileName, grow ? big + "x\r\n" : big);
    });
    EXPECT_EQ(restless.problem, WordListProblem::Changing);
    EXPECT_THAT(restless.lines, IsEmpty());

    // Growing past the limit while it is read is the same as being too large.
    dir.write(kWordListFileName, big);
    bool grown = false;
    const WordListFile tooLarge = readWordListFile(path, [&] {
        if (!grown) std::ofstream(path, std::ios::binary | std::ios::app) << std::string(kWordListMaxBytes, 'x');
        grown = true;
    });
    EXPECT_EQ(tooLarge.problem, WordListProblem::TooLarge);
}

// Errors of the system and of memory end in a refusal, never in an exception.
TEST(WordListFileRead, ReportsReadErrorsAsUnreadable)
{
    TempDir dir;
    const auto path = dir.write(kWordListFileName, "a\r\nA\r\n");
    const WordListFile outOfMemory = readWordListFile(path, [] { throw std::bad_alloc(); });
    EXPECT_EQ(outOfMemory.problem, WordListProblem::Unreadable);
    EXPECT_THAT(outOfMemory.lines, IsEmpty());

#ifdef _WIN32
    // Under wine "/proc/self/mem" is the host's file, and Windows links need rights a test lacks.
    GTEST_SKIP() << "no /proc/self/mem on Windows to fail a read with EIO";
#else
    if (!std::filesystem::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc/self/mem to fail a read with EIO";
    std::filesystem::remove(path);
    std::filesystem::create_symlink("/proc/self/mem", path);
    EXPECT_EQ(readWordListFile(path).problem, WordListProblem::Unreadable);
#endif
}

TEST(WordListFileRead, RefusesWhatIsNoReadableFile)
{
    TempDir dir;
    EXPECT_EQ(readWordListFile(dir.path() / kWordListFileName).problem, WordListProblem::Missing);
    std::filesystem::create_directory(dir.path() / kWordListFileName);
    EXPECT_EQ(readWordListFile(dir.path() / kWordListFileName).problem, WordListProblem::NotAFile);
#ifndef _WIN32
    // A pipe with no writer would block a plain open for ever.
    const auto pipe = dir.path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(readWordListFile(pipe).problem, WordListProblem::NotAFile);
#endif
}

TEST(WordListFileRead, RefusesAFileItMayNotRead)
{
    TempDir dir;
    const auto path = dir.write(kWordListFileName, "a\r\nA\r\n");
    const UnreadableFile unreadable(path);
    if (!unreadable.stillReadable().empty()) GTEST_SKIP() << unreadable.stillReadable();
    EXPECT_EQ(readWordListFile(path).problem, WordListProblem::Unreadable);
}

TEST(WordListFileMessage, NamesTheFullPathTheLineAndTheLimit)
{
    const std::filesystem::path directory = std::filesystem::path(u8"/games/ピルモナ");
    const std::u16string shown = (directory / kWordListFileName).u16string();
    WordListFile file;
    file.problem = WordListProblem::EmptyTypingLine;
    file.problemLine = 12;
    const std::u16string text = wordListMessage(file, directory);
    EXPECT_THAT(text, HasText(u"12行目"));
    EXPECT_THAT(text, HasText(shown));

    file.problem = WordListProblem::TooLarge;
    EXPECT_THAT(wordListMessage(file, directory), HasText(u"16777216バイト"));

    for (const auto problem : {WordListProblem::Missing, WordListProblem::NotAFile, WordListProblem::Unreadable,
                               WordListProblem::Changing, WordListProblem::NotShiftJis, WordListProblem::NoShiftJisDecoder,
                               WordListProblem::TooFewLines,
                               WordListProblem::TooManyLines}) {
        file.problem = problem;
        const std::u16string message = wordListMessage(file, directory);
        EXPECT_THAT(message, HasText(shown));
        // One line saying what is wrong, one naming the file.
        EXPECT_EQ(message.find(u"\r\n"), message.rfind(u"\r\n"));
    }
}

// A current folder that was removed, or whose path the system cannot give.
TEST(WordListFileMessage, SaysWhenTheFolderCannotBeNamed)
{
    WordListFile file;
    file.problem = WordListProblem::Missing;
    EXPECT_EQ(wordListMessage(file, {}), u"単語ファイルが見つかりません。\r\n現在のフォルダ（名前を調べられません）のTypeQv.DAT");
}

} // namespace
} // namespace zupel::test
