#include "GameFixture.h"

#include <gmock/gmock.h>

namespace zupel::test {
namespace {

using ::testing::ElementsAre;

class TimeBarTest : public GameTest {
protected:
    void startWithTyping(const std::string& typing)
    {
        writeWordList(entries(4, typing));
        startNormal();
    }

    // Ticks until the time-out box opens; the tick that opened it.
    int ticksToTimeOut()
    {
        const std::size_t before = window.boxes.size();
        for (int k = 1; k <= 1000; ++k) {
            tick();
            if (window.boxes.size() > before) return k;
        }
        return -1;
    }
};

struct TimeOutCase {
    int length;
    int tick;
};

// Double-precision rests decide whether the time-out falls on tick L or L + 1.
TEST_F(TimeBarTest, TimeOutTickByTypingLength)
{
    const TimeOutCase cases[] = {{1, 2}, {7, 8}, {12, 13}, {13, 13}, {21, 22}, {22, 22}, {25, 25}, {38, 39}};
    for (const TimeOutCase& c : cases) {
        startWithTyping(std::string(static_cast<std::size_t>(c.length), 'A'));
        EXPECT_EQ(ticksToTimeOut(), c.tick) << "length " << c.length;
        EXPECT_EQ(window.boxes.back().prompt, u"「時間ぎれやねん」");
        EXPECT_EQ(window.boxes.back().title, u"【ヌルモ】");
    }
}

TEST_F(TimeBarTest, BarAtTheLastTicksBeforeTheTimeOut)
{
    startWithTyping("A");
    EXPECT_EQ(st().timestep, 5415.0);
    tick();
    EXPECT_EQ(window.shape1, 0.0f);
    EXPECT_EQ(st().stopped, 0);

    startWithTyping(std::string(13, 'A'));
    EXPECT_EQ(window.shape1, 5415.0f);
    tick(12);
    const float twelfth = window.shape1;
    EXPECT_EQ(twelfth, static_cast<float>(5415.0 - 12 * (5415.0 / 13)));
    EXPECT_NEAR(twelfth, 416.54f, 0.01f);
    tick();
    EXPECT_EQ(window.shape1, twelfth) << "a time-out does not draw the time bar";

    startWithTyping(std::string(7, 'A'));
    EXPECT_EQ(st().timestep, 5415.0 / 7);
}

// A time-out draws the life bar from full life less the entry's cost, and
// keeps life, miss points and the texts of the given-up entry while its box shows.
TEST_F(TimeBarTest, TimeOutGivesTheEntryUp)
{
    for (const bool hard : {false, true}) {
        writeWordList(entries(10, "ABCDEFGHIJ"));
        hard ? startHard() : startNormal();
        // The zero draws leave the order as filled: position p holds entry w<p>.
        const std::int32_t wordno = st().wordno;
        const std::string shown = "w" + std::to_string(wordno);
        const std::string next = "w" + std::to_string(wordno + 2);
        type("ABXCX");
        const float life = st().life;
        const std::int32_t misspoints = st().misspoints;
        const std::int32_t score = st().score;
        window.onBox = [&](const FakeWindow::Box&) {
            EXPECT_EQ(window.label2, std::u16string(shown.begin(), shown.end()));
            EXPECT_EQ(window.label1, u"DEFGHIJ");
            EXPECT_EQ(window.shape2, hard ? 6015.0f - 40.0f : 6015.0f - 20.0f);
        };
        tick(11);
        window.onBox = nullptr;
        EXPECT_EQ(st().life, life);
        EXPECT_EQ(st().misspoints, misspoints);
        EXPECT_EQ(st().score, score + 3);
        EXPECT_EQ(st().hits, 0);
        EXPECT_EQ(st().typepos, 1);
        EXPECT_EQ(st().wordno, wordno + 2);
        EXPECT_EQ(window.label2, std::u16string(next.begin(), next.end()));
        EXPECT_EQ(window.label1, u"ABCDEFGHIJ");
        EXPECT_EQ(st().timeleft, 5415.0);

        // The next miss draws the bar from life again, and costs on from the earlier ones.
        type("X");
        EXPECT_EQ(st().life, life - static_cast<float>(st().lifecost * st().misspoints));
        EXPECT_EQ(window.shape2, st().life);
    }
}

TEST_F(TimeBarTest, ALongEntryMayDrawTheLifeBarBelowZero)
{
    startWithTyping(std::string(1600, 'A'));
    tick(1601);
    EXPECT_EQ(window.shape2, 6015.0f - 3200.0f);
    startHard();
    tick(1601);
    EXPECT_EQ(window.shape2, 6015.0f - 6400.0f);
    EXPECT_EQ(st().life, 6015.0f);
}

// No tick reaches the game while any of its boxes is open.
TEST_F(TimeBarTest, TicksAreDroppedWhileABoxIsOpen)
{
    writeWordList(entries(4, "AB"));
    window.onBox = [&](const FakeWindow::Box&) { tick(10); };
    startNormal();
    EXPECT_EQ(st().timeleft, 5415.0);
    tick(3);
    EXPECT_THAT(window.prompts(), ElementsAre(u"レベル1スタートや", u"「時間ぎれやねん」"));
    EXPECT_EQ(st().wordno, 2);

    game.gner_Click();
    EXPECT_EQ(st().timeleft, 5415.0);
    type("AB");
    EXPECT_EQ(window.prompts().size(), 4u);
    EXPECT_EQ(st().timeleft, 5415.0);
}

TEST_F(TimeBarTest, NextEntryDoesNotRedrawTheTimeBar)
{
    startWithTyping("ABCD");
    tick(2);
    EXPECT_EQ(window.shape1, 5415.0f / 2);
    type("ABCD");
    EXPECT_EQ(st().timeleft, 5415.0);
    EXPECT_EQ(window.shape1, 5415.0f / 2);
    tick();
    EXPECT_EQ(window.shape1, 5415.0f * 3 / 4);
}

} // namespace
} // namespace zupel::test
