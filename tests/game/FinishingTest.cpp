#include "GameFixture.h"

#include <gmock/gmock.h>

#include <map>

namespace zupel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A finished entry: progress, bar growth, rating, next entry, score.
TEST_F(GameTest, FinishingATenCharacterEntryAtLevelOne)
{
    writeWordList(entries(4, "ABCDEFGHIJ"));
    startNormal();
    bool sawRating = false;
    window.onBox = [&](const FakeWindow::Box& box) {
        EXPECT_EQ(box.prompt, u"「すごいなぁ」");
        EXPECT_EQ(box.title, u"【ヌルモ】");
        // The finished entry stays on screen, nothing left to type.
        EXPECT_EQ(window.label2, u"w0");
        EXPECT_EQ(window.label1, u"");
        EXPECT_EQ(window.shape3, 80.0f);
        EXPECT_EQ(st().wordscore, 30);
        sawRating = true;
    };
    finishEntry();
    EXPECT_TRUE(sawRating);
    EXPECT_EQ(st().progress, 10);
    EXPECT_EQ(st().wordno, 2);
    EXPECT_EQ(st().score, 10);
    EXPECT_EQ(st().hits, 0);
    EXPECT_EQ(st().typepos, 1);
    EXPECT_EQ(st().wordscore, 0);
    EXPECT_EQ(window.label2, u"w2");
    EXPECT_EQ(window.label1, u"ABCDEFGHIJ");
}

// Misses lower the rating and the progress but not the growth.
TEST_F(GameTest, MissesLowerRatingAndProgress)
{
    writeWordList(entries(4, "ABCDEFGHIJ"));
    for (const bool hard : {false, true}) {
        hard ? startHard() : startNormal();
        window.shape3 = 0.0f;
        type("AXBXCDEFGHIJ");
        EXPECT_EQ(window.boxes.back().prompt, hard ? u"「すごいなぁ」" : u"「すごいなぁ」");
        EXPECT_EQ(st().progress, hard ? 8 : 6);
        EXPECT_EQ(window.shape3, 80.0f);
        EXPECT_EQ(st().misspoints, 0);
    }
}

// Growth is 10 x (length - 2 x level), never below 0.
TEST_F(GameTest, BarGrowthByLevelAndLength)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 8; ++i) {
        lines.push_back("w");
        lines.push_back(i % 4 < 2 ? "ABCDEFGHIJ" : "ABCDEFGHIJKLMNOP");
    }
    writeWordList(lines);
    startNormal();
    std::map<std::int32_t, std::map<std::int32_t, float>> growth; // level -> length -> growth
    while (st().level <= 6) {
        const std::int32_t level = st().level;
        while (growth[level].size() < 2) {
            window.shape3 = 0.0f;
            const std::int32_t length = st().targetlen;
            finishEntry();
            growth[level][length] = window.shape3;
        }
        // A full bar clears the level with the next entry.
        window.shape3 = st().progmax;
        finishEntry();
        ASSERT_EQ(st().level, level + 1);
    }
    const std::map<std::int32_t, std::map<std::int32_t, float>> want{
        {1, {{10, 80.0f}, {16, 140.0f}}}, {2, {{10, 60.0f}, {16, 120.0f}}}, {3, {{10, 40.0f}, {16, 100.0f}}},
        {4, {{10, 20.0f}, {16, 80.0f}}},  {5, {{10, 0.0f}, {16, 60.0f}}},   {6, {{10, 0.0f}, {16, 40.0f}}},
    };
    EXPECT_EQ(growth, want);
}

TEST_F(GameTest, LevelOneWithTenCharacterEntriesClearsAtTheSeventySixth)
{
    writeWordList(entries(100, "ABCDEFGHIJ"));
    startNormal();
    for (int i = 0; i < 75; ++i) finishEntry();
    EXPECT_EQ(window.shape3, 6000.0f);
    EXPECT_EQ(st().level, 1);
    finishEntry();
    EXPECT_EQ(st().level, 2);
    EXPECT_EQ(window.shape3, 0.0f);
    EXPECT_EQ(window.picture, 1);
    EXPECT_THAT(std::vector<std::u16string>(window.events.end() - 3, window.events.end()),
                ElementsAre(u"box:「すごいなぁ」", u"box:レベルクリアや", u"picture:1"));
}

// With no progress the bar does not move and no level is cleared.
TEST_F(GameTest, NoProgressMovesNoBar)
{
    writeWordList(entries(4, "ABCDEFGHIJ"));
    startNormal();
    type("XXXXXABCDEFGHIJ"); // 10 miss points against 10 hits
    EXPECT_EQ(st().progress, 0);
    EXPECT_EQ(window.shape3, 0.0f);
    EXPECT_EQ(window.boxes.back().prompt, u"「ちゃうねん」");
    EXPECT_EQ(window.label2, u"w2");
}

// Progress above the full width fills the bar, so every entry clears a level.
TEST_F(GameTest, ProgressAboveFullClearsALevelWithEveryEntry)
{
    window.shape3 = 5.0f;
    game.Form_Load();
    writeWordList(entries(20, "AB")); // growth 0 at every level
    startNormal();
    std::vector<std::int32_t> levels;
    for (int i = 0; i < 8; ++i) {
        finishEntry();
        levels.push_back(st().level);
    }
    EXPECT_THAT(levels, ElementsAre(1, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(st().stopped, 1);
}

TEST_F(GameTest, ProgressEqualToFullTakesTheGrowthPathAndAFullBarClears)
{
    window.shape3 = 10.0f;
    game.Form_Load();
    writeWordList(entries(4, "ABCDEFGHIJ"));
    startNormal();
    float widthInRating = -1.0f;
    window.onBox = [&](const FakeWindow::Box&) {
        if (widthInRating < 0.0f) widthInRating = window.shape3;
    };
    finishEntry();
    EXPECT_EQ(widthInRating, 80.0f); // drawn wider than full while the rating shows
    EXPECT_EQ(st().level, 2);
}

TEST_F(GameTest, ABarReachingExactlyFullClearsTheLevel)
{
    writeWordList(entries(4, "ABCDEFGHIJ"));
    startNormal();
    window.shape3 = 5934.0f;
    finishEntry();
    EXPECT_EQ(st().level, 1);
    window.shape3 = 5935.0f;
    finishEntry();
    EXPECT_EQ(st().level, 2);
}

// A whole game typed without a miss: six levels, the game clear, the score.
TEST_F(GameTest, SixLevelsToTheGameClear)
{
    const std::string typing(29, 'Q');
    writeWordList(entries(200, typing));
    startNormal();
    float label1TopInBox = 0.0f;
    window.onBox = [&](const FakeWindow::Box& box) {
        if (box.prompt == u"GAME CLER") {
            label1TopInBox = window.label1Top;
            EXPECT_EQ(window.label2Top, 3600.0f);
            EXPECT_EQ(window.picture, 6);
        }
        if (box.prompt.rfind(u"得点は、", 0) == 0) {
            EXPECT_EQ(st().stopped, 0);
        }
    };
    int finished = 0;
    while (st().stopped == 0 && finished < 1000) {
        finishEntry();
        ++finished;
    }
    // 23, 25, 27, 29, 32 and 36 entries clear the six levels.
    EXPECT_EQ(finished, 172);
    EXPECT_EQ(label1TopInBox, 3600.0f);
    EXPECT_EQ(window.label1Top, 2880.0f);
    EXPECT_EQ(window.label2Top, 2460.0f);

    std::vector<std::u16string> milestones;
    for (const std::u16string& e : window.events) {
        if (e.rfind(u"box:「", 0) != 0) milestones.push_back(e);
    }
    const std::u16string level1 = u"box:レベル1スタートや";
    EXPECT_THAT(milestones,
                ElementsAre(level1, u"picture:0", u"box:レベルクリアや", u"picture:1", u"box:レベルクリアや",
                            u"picture:2", u"box:レベルクリアや", u"picture:3", u"box:レベルクリアや", u"picture:4",
                            u"box:レベルクリアや", u"picture:5", u"box:レベルクリアや", u"picture:6",
                            u"box:GAME CLER", u"box:得点は、4959点や"));
    // The last entry's hits come after the score box, and the next entry stands ready.
    EXPECT_EQ(st().score, 172 * 29);
    EXPECT_EQ(st().level, 7);
    EXPECT_EQ(window.label1, std::u16string(typing.begin(), typing.end()));

    const GameState after = st();
    type("QQQ");
    tick(40);
    EXPECT_EQ(st().typepos, after.typepos);
    EXPECT_EQ(st().timeleft, after.timeleft);

    // The next game announces level 1 again and keeps the score.
    startHard();
    EXPECT_THAT(std::vector<std::u16string>(window.events.end() - 2, window.events.end()),
                ElementsAre(level1, u"picture:0"));
    EXPECT_EQ(st().score, 172 * 29);
}

} // namespace
} // namespace zupel::test
