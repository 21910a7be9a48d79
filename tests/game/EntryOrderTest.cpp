#include "GameFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace zupel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::vector<std::int32_t> firstPositions(const GameState& st, std::size_t count)
{
    return {st.order.begin(), st.order.begin() + static_cast<std::ptrdiff_t>(count)};
}

// N exchanges of positions floor(N*r1) and floor(N*r2), two draws each.
TEST_F(GameTest, ShuffleMakesNExchangesOfTwoDrawnPositions)
{
    random = FakeRandom({0.5, 0.9, 0.0, 0.4, 0.7, 0.1, 0.99});
    writeWordList(entries(3, "A"));
    startNormal();
    EXPECT_EQ(random.drawn, 6u);
    // [0,2,4] -> swap 1,2 -> [0,4,2] -> swap 0,1 -> [4,0,2] -> swap 2,0 -> [2,0,4]
    EXPECT_THAT(firstPositions(st(), 3), ElementsAre(2, 0, 4));
    EXPECT_EQ(window.label2, u"w1");
}

TEST_F(GameTest, OrderHoldsEveryEntryOnceAndLeavesLaterPositionsAlone)
{
    ClockRandom clock;
    clock.seedFromClock();
    Game game2(window, clock);
    game2.Form_Load();
    writeWordList(entries(50, "A"));
    game2.gnoml_Click();
    std::vector<std::int32_t> got = firstPositions(game2.state(), 50);
    std::sort(got.begin(), got.end());
    std::vector<std::int32_t> want;
    for (int p = 0; p < 50; ++p) want.push_back(2 * p);
    EXPECT_EQ(got, want);

    // A shorter list refills and shuffles only its own positions.
    const auto before = game2.state().order;
    writeWordList(entries(7, "A"));
    game2.gnoml_Click();
    EXPECT_TRUE(std::equal(before.begin() + 7, before.end(), game2.state().order.begin() + 7));
    got = firstPositions(game2.state(), 7);
    std::sort(got.begin(), got.end());
    EXPECT_THAT(got, ElementsAre(0, 2, 4, 6, 8, 10, 12));
}

// Each start fills the order afresh before shuffling it.
TEST_F(GameTest, EveryStartRefillsTheOrderBeforeShuffling)
{
    random = FakeRandom({0.0, 0.9, 0.0});
    writeWordList(entries(4, "A"));
    startNormal();
    EXPECT_THAT(firstPositions(st(), 4), ElementsAre(6, 2, 4, 0));
    const auto lines = st().lines;
    startNormal();
    EXPECT_THAT(firstPositions(st(), 4), ElementsAre(0, 2, 4, 6));
    EXPECT_EQ(st().lines, lines);
    EXPECT_EQ(st().linecount, 8);
}

TEST_F(GameTest, TwoLinesMakeOneEntryAndThreeLinesIgnoreTheLast)
{
    writeWordList({"one", "ONE"});
    startNormal();
    EXPECT_EQ(st().linecount, 2);
    EXPECT_EQ(random.drawn, 2u);
    EXPECT_EQ(window.label2, u"one");
    EXPECT_EQ(window.label1, u"ONE");

    writeWordList({"one", "ONE", "never shown"});
    startNormal();
    EXPECT_EQ(st().linecount, 3);
    for (int i = 0; i < 5; ++i) {
        finishEntry();
        EXPECT_EQ(window.label2, u"one");
    }
}

// Only every second entry of the order is played, and at the end of the
// order a new round is shuffled, so only entries of the list are shown.
TEST_F(GameTest, PlaysEverySecondEntryThenStartsANewRound)
{
    writeWordList(entries(5, "AB"));
    startNormal();
    std::vector<std::u16string> shown{window.label2};
    for (int i = 0; i < 6; ++i) {
        finishEntry();
        shown.push_back(window.label2);
        EXPECT_LT(st().wordno, 5);
        EXPECT_EQ(st().wordno % 2, 0);
    }
    // Order untouched by the zero draws: positions 0, 2, 4, then a new round.
    EXPECT_THAT(shown, ElementsAre(u"w0", u"w2", u"w4", u"w0", u"w2", u"w4", u"w0"));
    EXPECT_EQ(random.drawn, 3 * 10u);
}

TEST_F(GameTest, AShorterListAfterALongerOneShowsOnlyItsOwnEntries)
{
    std::vector<std::string> longer;
    for (int i = 0; i < 40; ++i) {
        longer.push_back("old" + std::to_string(i));
        longer.push_back("AB");
    }
    writeWordList(longer);
    startNormal();
    for (int i = 0; i < 12; ++i) finishEntry();
    ASSERT_EQ(st().wordno, 24);

    writeWordList(entries(3, "AB"));
    startNormal();
    const std::set<std::u16string> allowed{u"w0", u"w1", u"w2"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(allowed.count(window.label2)) << "entry " << i;
        EXPECT_EQ(window.label1, u"AB");
        finishEntry();
    }
}

} // namespace
} // namespace zupel::test
