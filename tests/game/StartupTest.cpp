/*
 * Checks what loading sets up before any game is started: start values, full bar widths read from
 * the window, and a stopped game. Keys and ticks before a start must change nothing. The two
 * information boxes are captioned with the window title, and exit closes the window with no box.
 */
#include "GameFixture.h"

#include <gmock/gmock.h>

namespace zupel::test {
namespace {

using ::testing::IsEmpty;

// Loading takes the bars' full widths from the window and leaves the game stopped.
TEST_F(GameTest, LoadSetsStartValuesAndTakesFullWidthsFromTheBars)
{
    // Loading seeds the random source once.
    EXPECT_EQ(random.seeds, 1);
    EXPECT_EQ(st().msgtitle, u"【ヌルモ】");
    EXPECT_EQ(st().progmax, 6015.0f);
    EXPECT_EQ(st().lifemax, 6015.0f);
    EXPECT_EQ(st().timemax, 5415.0f);
    EXPECT_EQ(st().timeleft, 5415.0);
    EXPECT_EQ(st().stopped, 1);
    EXPECT_EQ(st().level, 1);
    EXPECT_EQ(st().typepos, 1);
    EXPECT_THAT(st().target, IsEmpty());
    EXPECT_EQ(st().score, 0);
    EXPECT_EQ(st().wordno, 0);
    EXPECT_EQ(st().linecount, 0);
    // Lines and order are sized for 4097 lines, the limit of a word list.
    EXPECT_EQ(st().lines.size(), 4097u);
    EXPECT_EQ(st().order.size(), 4097u);
    // Loading shows nothing and reads no file.
    EXPECT_THAT(window.events, IsEmpty());
    EXPECT_EQ(window.label1, u"Click to GAME");
}

TEST(GameLoad, FullWidthsAreWhateverTheBarsHoldAtLoad)
{
    FakeWindow window;
    window.shape1 = 100.0f;
    window.shape2 = 200.5f;
    window.shape3 = 300.25f;
    FakeRandom random;
    Game game(window, random);
    game.Form_Load();
    EXPECT_EQ(game.state().timemax, 100.0f);
    EXPECT_EQ(game.state().lifemax, 200.5f);
    EXPECT_EQ(game.state().progmax, 300.25f);
    // The time left starts at the time bar's full width.
    EXPECT_EQ(game.state().timeleft, 100.0);
}

// Keys and ticks while no game runs change nothing at all.
TEST_F(GameTest, KeysAndTicksBeforeAnyGameChangeNothing)
{
    // Includes a negative key and zero alongside letters, space and Enter.
    for (const std::int16_t key : {65, 97, 32, 13, -5, 0}) game.Form_KeyPress(key);
    tick(20);
    EXPECT_EQ(st().misspoints, 0);
    EXPECT_EQ(st().hits, 0);
    EXPECT_EQ(st().timeleft, 5415.0);
    // Life is still zero before a game, while the life bar shows its full width.
    EXPECT_EQ(st().life, 0.0f);
    EXPECT_EQ(window.shape1, 5415.0f);
    EXPECT_EQ(window.shape2, 6015.0f);
    EXPECT_EQ(window.shape3, 6015.0f);
    EXPECT_EQ(window.label1, u"Click to GAME");
    EXPECT_THAT(window.events, IsEmpty());
}

TEST_F(GameTest, InformationBoxesBearTheWindowCaptionAndChangeNothing)
{
    game.gner_Click();
    game.gruru_Click();
    ASSERT_EQ(window.boxes.size(), 2u);
    EXPECT_EQ(window.boxes[0].prompt, u"ピルモナ\u3000ｆｏｒ\u3000Ｗｉｎ\r\nver1.2");
    EXPECT_EQ(window.boxes[0].title, u"ピルモナ");
    EXPECT_EQ(window.boxes[1].title, u"ピルモナ");
    // Only the shape is checked: a line break with text before and after it.
    const std::u16string& home = window.boxes[1].prompt;
    const auto br = home.find(u"\r\n");
    ASSERT_NE(br, std::u16string::npos);
    EXPECT_GT(br, 0u);
    EXPECT_GT(home.size(), br + 2);
    EXPECT_EQ(st().stopped, 1);
    EXPECT_FALSE(window.closed);
}

TEST_F(GameTest, ExitClosesTheWindowAskingNothing)
{
    game.gend_Click();
    EXPECT_TRUE(window.closed);
    EXPECT_THAT(window.boxes, IsEmpty());
}

} // namespace
} // namespace zupel::test
