/*
 * Checks how a start behaves: the order of bar reset, announcement and first entry, what a
 * difficulty command does mid-game, what score and position carry over, and how a list that cannot
 * be played is refused without starting or, mid-game, by ending the game.
 */
#include "CodePage.h"
#include "GameFixture.h"
#include "WordListFile.h"

#include <gmock/gmock.h>

namespace zupel::test {
namespace {

using ::testing::ElementsAre;

// While the level-start box is open the bars are already reset, the
// pointer is the hourglass, and picture and texts are still the old ones.
TEST_F(GameTest, StartResetsTheBarsThenAnnouncesLevelOneThenPresents)
{
    // The display lines are Shift-JIS bytes, so what label2 shows depends on the code page.
    writeWordList({"\x82\xa2\x82\xca", "INU", "\x82\xcb\x82\xb1", "NEKO"}); // いぬ, ねこ
    window.shape1 = 10.0f;
    window.shape2 = 20.0f;
    window.shape3 = 30.0f;
    bool checked = false;
    window.onBox = [&](const FakeWindow::Box& box) {
        EXPECT_EQ(box.prompt, u"レベル1スタートや");
        EXPECT_EQ(box.title, u"【ヌルモ】");
        // The callback runs while the box is open, so these widths are already reset before the
        // first entry appears.
        EXPECT_EQ(window.shape1, 5415.0f);
        EXPECT_EQ(window.shape2, 6015.0f);
        EXPECT_EQ(window.shape3, 0.0f);
        EXPECT_EQ(window.picture, -1);
        EXPECT_EQ(window.label1, u"Click to GAME");
        EXPECT_EQ(window.pointer, Pointer::Hourglass);
        EXPECT_EQ(st().stopped, 0);
        checked = true;
    };
    startNormal();
    EXPECT_TRUE(checked);
    EXPECT_THAT(window.events, ElementsAre(u"box:レベル1スタートや", u"picture:0"));
    // decodedText supplies the text those same bytes give under the running code page.
    EXPECT_EQ(window.label2, decodedText(u"いぬ", u"‚¢‚Ê"));
    EXPECT_EQ(window.label1, u"INU");
    EXPECT_EQ(st().target, u"INU");
    EXPECT_EQ(st().targetlen, 3);
    // timestep is shape1's width, 5415, split over the 3 characters of "INU".
    EXPECT_EQ(st().timestep, 5415.0 / 3);
    EXPECT_EQ(st().lifecost, 2);
    EXPECT_EQ(st().missstep, 2);
    EXPECT_EQ(st().life, 6015.0f);
    EXPECT_EQ(st().stopped, 0);
    EXPECT_EQ(window.pointer, Pointer::Default);
    EXPECT_EQ(window.focusCount, 1);
}

// A new game mid-entry: new difficulty, same position, the interrupted hits lost.
TEST_F(GameTest, ADifficultyCommandMidGameStartsAfresh)
{
    writeWordList(entries(10, "ABCDEFGHIJ"));
    startNormal();
    finishEntry();
    // Three hits and two misses in the second entry, all dropped by the hard start below; score 10
    // is the first entry's alone.
    type("ABCXX");
    startHard();
    EXPECT_EQ(st().lifecost, 4);
    EXPECT_EQ(st().missstep, 1);
    EXPECT_EQ(st().typepos, 1);
    EXPECT_EQ(st().hits, 0);
    EXPECT_EQ(st().misspoints, 0);
    EXPECT_EQ(st().progress, 0);
    EXPECT_EQ(st().level, 1);
    EXPECT_EQ(st().life, 6015.0f);
    EXPECT_EQ(st().score, 10);
    EXPECT_EQ(st().wordno, 2);
    EXPECT_EQ(window.label2, u"w2");
}

TEST_F(GameTest, ScoreAndPositionRunOnOverGames)
{
    writeWordList(entries(20, "ABC"));
    startNormal();
    finishEntry();
    finishEntry();
    startNormal();
    finishEntry();
    // Three finished entries of 3 characters make 9; positions run 0, 2, 4, and the second game's
    // first finish moves to 6.
    EXPECT_EQ(st().score, 9);
    EXPECT_EQ(st().wordno, 6);
}

struct RefusedStart {
    const char* name;
    // An empty `bytes` writes no file, so the list is missing.
    std::string bytes; // empty: no file at all
    std::u16string says;
};

// A list that cannot be played is refused with a clear box and no game starts.
TEST_F(GameTest, AListThatCannotBePlayedStartsNoGame)
{
    // 2049 entries make 4098 lines, too many; in the third case the fourth line, a typing line, is
    // empty.
    const RefusedStart cases[] = {
        {"missing", "", u"見つかりません"},
        {"one line", "only\r\n", u"行が足りません"},
        {"empty typing line", "a\r\nA\r\nb\r\n\r\n", u"4行目"},
        {"too many lines", crlfLines(entries(2049, "A")), u"行が多すぎます"},
    };
    for (const RefusedStart& c : cases) {
        // Removing first keeps one case's file from reaching the next.
        std::filesystem::remove(dir.path() / kWordListFileName);
        if (!c.bytes.empty()) writeWordListBytes(c.bytes);
        window.boxes.clear();
        // The box is shown after the pointer is restored and the game is stopped.
        window.onBox = [&](const FakeWindow::Box&) {
            EXPECT_EQ(window.pointer, Pointer::Default) << c.name;
            EXPECT_EQ(st().stopped, 1) << c.name;
        };
        startNormal();
        ASSERT_EQ(window.boxes.size(), 1u) << c.name;
        EXPECT_THAT(window.boxes[0].prompt, HasText(c.says)) << c.name;
        // The box names the list by its full path in the temporary folder.
        EXPECT_THAT(window.boxes[0].prompt, HasText((dir.path() / "TypeQv.DAT").u16string())) << c.name;
        EXPECT_EQ(window.boxes[0].title, u"【ヌルモ】");
        EXPECT_EQ(st().stopped, 1);
        EXPECT_EQ(st().linecount, 0);
        EXPECT_EQ(window.label1, u"Click to GAME");
        // shape3 keeps 6015, where a start that goes ahead sets it to 0.
        EXPECT_EQ(window.shape3, 6015.0f);
        // No draws: the order was never shuffled.
        EXPECT_EQ(random.drawn, 0u);
    }
}

TEST_F(GameTest, AFolderInPlaceOfTheListStartsNoGame)
{
    // A directory under the list's name reaches the reader instead of a file.
    std::filesystem::create_directory(dir.path() / kWordListFileName);
    startNormal();
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_THAT(window.boxes[0].prompt, HasText(u"フォルダ"));
    EXPECT_EQ(st().stopped, 1);
}

// A refused start during a game ends that game and keeps the list it had.
TEST_F(GameTest, ARefusedStartDuringAGameEndsItAndKeepsTheOldList)
{
    writeWordList(entries(3, "AB"));
    startNormal();
    const auto lines = st().lines;
    writeWordListBytes("broken\r\n");
    startHard();
    EXPECT_EQ(st().stopped, 1);
    EXPECT_EQ(st().lines, lines);
    // 3 entries of 2 lines each: the old list stays loaded.
    EXPECT_EQ(st().linecount, 6);
    EXPECT_EQ(window.label1, u"AB");
    type("AB");
    tick(5);
    EXPECT_EQ(st().hits, 0);
    // Stopped, so neither keys nor ticks move the entry or its time.
    EXPECT_EQ(st().timeleft, 5415.0);
}

} // namespace
} // namespace zupel::test
