/*
 * Builds word list bytes and drives a loaded Game through its fake window: each test runs in a
 * temporary current directory, writes the list there, then starts a game and presses keys or ticks
 * the timer.
 */
#include "GameFixture.h"

#include "WordListFile.h"


namespace zupel::test {

std::string crlfLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    // CR LF follows every line, the last one included.
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

std::vector<std::string> entries(int count, const std::string& typing)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        // A display line then a typing line, so `count` entries make 2 × count lines.
        lines.push_back("w" + std::to_string(i));
        lines.push_back(typing);
    }
    return lines;
}

GameTest::GameTest()
{
    // The game opens its list in the current directory, so this must precede any start.
    std::filesystem::current_path(dir.path());
    window.directory = dir.path();
    game.Form_Load();
}

GameTest::~GameTest()
{
    // Back out first: Windows cannot remove the current folder.
    std::filesystem::current_path(previousDirectory);
}

void GameTest::writeWordList(const std::vector<std::string>& lines) const
{
    writeWordListBytes(crlfLines(lines));
}

void GameTest::writeWordListBytes(const std::string& bytes) const
{
    dir.write(kWordListFileName, bytes);
}

void GameTest::type(const std::string& keys)
{
    // Going through unsigned char keeps bytes above 0x7F as positive codes instead of negative
    // ones.
    for (const char c : keys) game.Form_KeyPress(static_cast<std::int16_t>(static_cast<unsigned char>(c)));
}

void GameTest::finishEntry()
{
    // typepos counts from 1, so typepos - 1 indexes the first character not yet typed.
    const std::u16string rest = st().target.substr(static_cast<std::size_t>(st().typepos - 1));
    for (const char16_t c : rest) game.Form_KeyPress(static_cast<std::int16_t>(c));
}

void GameTest::tick(int count)
{
    for (int i = 0; i < count; ++i) game.Timer1_Timer();
}

} // namespace zupel::test
