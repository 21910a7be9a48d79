#include "GameFixture.h"

#include <gmock/gmock.h>

namespace zupel::test {
namespace {

using ::testing::ElementsAre;

class KeyJudgingTest : public GameTest {
protected:
    KeyJudgingTest()
    {
        writeWordList(entries(10, "ABCDEFGHIJ"));
        startNormal();
        window.events.clear();
        window.boxes.clear();
    }
};

// Upper and lower case both hit; each hit shortens the lower line.
TEST_F(KeyJudgingTest, HitsAdvanceAndShortenTheLowerLine)
{
    type("aB");
    EXPECT_EQ(st().hits, 2);
    EXPECT_EQ(st().typepos, 3);
    EXPECT_EQ(window.label1, u"CDEFGHIJ");
    EXPECT_EQ(st().misspoints, 0);
}

TEST_F(KeyJudgingTest, KeysThatTypeNothingAreMisses)
{
    for (const std::int16_t key : {32, 8, 13, 27, 46, 95, -3}) game.Form_KeyPress(key);
    EXPECT_EQ(st().misspoints, 14);
    EXPECT_EQ(st().typepos, 1);
    EXPECT_EQ(window.label1, u"ABCDEFGHIJ");
}

struct PenaltyCase {
    bool hard;
    std::int32_t misspointsAfterThree;
};

// The k-th miss since the last clearing costs 4k life in either difficulty;
// a hit between misses does not lower the cost.
TEST_F(KeyJudgingTest, PenaltyGrowsWithEveryMiss)
{
    for (const PenaltyCase c : {PenaltyCase{false, 6}, PenaltyCase{true, 3}}) {
        c.hard ? startHard() : startNormal();
        std::vector<float> lost;
        float before = st().life;
        for (const char* keys : {"X", "AX", "X"}) {
            type(keys);
            lost.push_back(before - st().life);
            before = st().life;
        }
        EXPECT_THAT(lost, ElementsAre(4.0f, 8.0f, 12.0f)) << (c.hard ? "hard" : "normal");
        EXPECT_EQ(st().misspoints, c.misspointsAfterThree);
        EXPECT_EQ(window.shape2, 6015.0f - 24.0f);
    }
}

// From full life the 54th miss leaves 75 twips, the 55th ends the game; the
// picture changes before the box and the game stops only after it.
TEST_F(KeyJudgingTest, FiftyFifthMissIsGameOver)
{
    type("A");
    type(std::string(54, 'Z'));
    EXPECT_EQ(st().life, 75.0f);
    EXPECT_EQ(window.shape2, 75.0f);
    EXPECT_EQ(st().stopped, 0);

    bool checkedInBox = false;
    window.onBox = [&](const FakeWindow::Box& box) {
        EXPECT_EQ(box.prompt, u"GAME OVER");
        EXPECT_EQ(box.title, u"【ヌルモ】");
        EXPECT_EQ(window.picture, 7);
        EXPECT_EQ(window.shape2, 75.0f);
        EXPECT_EQ(st().stopped, 0);
        checkedInBox = true;
    };
    type("Z");
    EXPECT_TRUE(checkedInBox);
    window.onBox = nullptr;
    EXPECT_THAT(window.events, ElementsAre(u"picture:7", u"box:GAME OVER"));
    EXPECT_EQ(st().life, 0.0f);
    EXPECT_EQ(window.shape2, 0.0f);
    EXPECT_EQ(st().stopped, 1);
    EXPECT_EQ(window.label1, u"BCDEFGHIJ");

    // Stopped: keys and ticks change nothing.
    const GameState after = st();
    type("BCDZ");
    tick(30);
    EXPECT_EQ(st().typepos, after.typepos);
    EXPECT_EQ(st().misspoints, after.misspoints);
    EXPECT_EQ(st().timeleft, after.timeleft);
    EXPECT_EQ(window.boxes.size(), 1u);

    // The next game judges its first entry from the first character.
    startNormal();
    EXPECT_EQ(st().typepos, 1);
    EXPECT_EQ(st().hits, 0);
    EXPECT_EQ(st().life, 6015.0f);
    type("A");
    EXPECT_EQ(st().hits, 1);
}

TEST_F(GameTest, LifeOfExactlyZeroPlaysOn)
{
    window.shape2 = 24.0f;
    game.Form_Load();
    writeWordList(entries(2, "AB"));
    startNormal();
    type("XXX");
    EXPECT_EQ(st().life, 0.0f);
    EXPECT_EQ(window.shape2, 0.0f);
    EXPECT_EQ(st().stopped, 0);
    type("X");
    EXPECT_EQ(st().stopped, 1);
    EXPECT_EQ(window.boxes.back().prompt, u"GAME OVER");
}

TEST_F(GameTest, CharactersNoKeyTypesCanNeverBeHit)
{
    writeWordList({"w", "Ab .\xb1"}); // \xb1 is a half-width ｱ
    startNormal();
    type("A");
    for (const int key : {98, 66, 32, 46, static_cast<int>(u'ｱ')}) game.Form_KeyPress(static_cast<std::int16_t>(key));
    EXPECT_EQ(st().typepos, 2);
    EXPECT_EQ(st().misspoints, 10);
    EXPECT_EQ(st().targetlen, 5);
}

TEST_F(KeyJudgingTest, AMissAtTheLastCharacterDoesNotFinish)
{
    type("ABCDEFGHI");
    type("X");
    EXPECT_EQ(st().typepos, 10);
    EXPECT_EQ(window.label1, u"J");
    EXPECT_TRUE(window.boxes.empty());
}

} // namespace
} // namespace zupel::test
