#pragma once

#include "FakeWindow.h"
#include "Game.h"
#include "TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zupel::test {

// gmock's HasSubstr takes no UTF-16 strings.
MATCHER_P(HasText, part, "")
{
    return arg.find(part) != std::u16string::npos;
}

// Joins lines with CR LF after each, as the word list is written.
std::string crlfLines(const std::vector<std::string>& lines);

// `count` entries: display line "w<i>", typing line `typing`.
std::vector<std::string> entries(int count, const std::string& typing);

// A loaded game with a fake window, a fake random generator and a word list
// in a temporary current directory.
class GameTest : public ::testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    void writeWordList(const std::vector<std::string>& lines) const;
    void writeWordListBytes(const std::string& bytes) const;
    void startNormal() { game.gnoml_Click(); }
    void startHard() { game.ghard_Click(); }
    // Presses the keys of `keys`, one character code each.
    void type(const std::string& keys);
    // Types the rest of the entry being played.
    void finishEntry();
    void tick(int count = 1);
    const GameState& st() const { return game.state(); }

    TempDir dir;
    // The game opens its list in the process's current directory.
    std::filesystem::path previousDirectory = std::filesystem::current_path();
    FakeWindow window;
    FakeRandom random;
    Game game{window, random};
};

} // namespace zupel::test
