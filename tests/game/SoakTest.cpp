// Random play with fixed seeds: keys over the whole code range, ticks, starts,
// boxes and word lists swapped between starts. After every event the rules'
// invariants must hold; whatever happens while the game is stopped or a box
// is open changes nothing.
#include "CodePage.h"
#include "GameFixture.h"
#include "WordListFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace zupel::test {
namespace {

constexpr int kEventsPerSeed = 100'000;
constexpr char kTypable[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!%?-";

// Gives the game a reproducible random source. seedFromClock does nothing, so a seed from the
// clock cannot change the sequence, and next draws uniformly from [0, 1).
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    void seedFromClock() override {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

// A word list as bytes, and what its entries read as once loaded.
struct SoakList {
    std::string bytes;
    // Display line to typing line; empty for a list that must be refused.
    std::map<std::u16string, std::u16string> entries;
};

// Everything a player could see or the rules could keep, but the tables.
struct Snapshot {
    std::u16string target;
    std::int32_t targetlen, typepos, hits, misspoints, wordscore, score, progress, level, stopped, lifecost,
        missstep, linecount, wordno;
    float life;
    double timestep, timeleft;
    std::u16string label1, label2;
    float shape1, shape2, shape3, label1Top, label2Top;
    int picture;

    bool operator==(const Snapshot&) const = default;
};

class Soak {
public:
    // The game's source is seeded with seed + 1, so its draws follow a stream apart from rng_.
    // previous_ is set during member initialisation, before the body moves the current path into
    // the temporary folder where the game looks for its list; the destructor goes back to it.
    explicit Soak(std::uint64_t seed) : rng_(seed), shuffle_(seed + 1)
    {
        std::filesystem::current_path(dir_.path());
        window_.directory = dir_.path();
        // Each box the game opens runs insideBox before it closes, so counts and the open-box
        // check happen while it shows.
        window_.onBox = [this](const FakeWindow::Box& box) { insideBox(box); };
        game_.Form_Load();
        // Four lists that must play: one entry with and without an odd last line, 2048 entries
        // plus an odd line (2048 * 2 + 1 = 4097 lines, the limit), and 300 entries without one.
        good_ = {makeList(1, false), makeList(1, true), makeList(2048, true), makeList(300, false)};
    }
    ~Soak() { std::filesystem::current_path(previous_); }

    void run(int events)
    {
        // Stops at the first failed expectation, so one broken rule does not repeat for the
        // remaining events.
        for (int i = 0; i < events && !::testing::Test::HasFailure(); ++i) step();
    }

    // Filled by insideBox and start; the test requires a refused start, a time-out, a game clear
    // and a game over.
    int gameClears = 0, gameOvers = 0, timeOuts = 0, levelClears = 0, refusedStarts = 0, starts = 0;

private:
    SoakList makeList(int count, bool oddLine)
    {
        SoakList list;
        for (int i = 0; i < count; ++i) {
            // Now and then an entry that cannot be typed and must time out.
            const bool untypable = chance(0.05);
            std::string typing;
            // rng_() % 29 is 0 to 28, so typing lines are 1 to 29 characters long.
            const int length = 1 + static_cast<int>(rng_() % 29);
            // sizeof kTypable - 1 leaves out the terminating null, so each index picks one of the
            // 40 characters.
            for (int k = 0; k < length; ++k) typing += kTypable[rng_() % (sizeof kTypable - 1)];
            // One random position becomes a lower-case letter or a space, neither of which is in
            // kTypable.
            if (untypable) typing[rng_() % typing.size()] = chance(0.5) ? 'a' : ' ';
            const std::string display = "w" + std::to_string(i);
            // いぬ before every display line: decoded text, not bytes, is what shows.
            list.bytes += "\x82\xa2\x82\xca" + display + "\r\n" + typing + "\r\n";
            // Keyed by the display line as label2 shows it after loading, so checkInvariants can
            // look up the shown entry and compare its typing line with the target.
            list.entries[decodedText(u"いぬ", u"‚¢‚Ê") + std::u16string(display.begin(), display.end())] =
                std::u16string(typing.begin(), typing.end());
        }
        // Written without a line end, so it stays an unpaired last line.
        if (oddLine) list.bytes += "odd line, never shown";
        return list;
    }

    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p; }

    // Compared with the defaulted ==, so any changed field fails, float bar widths included.
    Snapshot snapshot() const
    {
        const GameState& s = game_.state();
        return {s.target,    s.targetlen,      s.typepos,        s.hits,           s.misspoints,
                s.wordscore, s.score,          s.progress,       s.level,          s.stopped,
                s.lifecost,  s.missstep,       s.linecount,      s.wordno,         s.life,
                s.timestep,  s.timeleft,       window_.label1,   window_.label2,   window_.shape1,
                window_.shape2, window_.shape3, window_.label1Top, window_.label2Top, window_.picture};
    }

    std::int16_t randomKey()
    {
        const GameState& s = game_.state();
        // typepos is 1-based; at 0 the cast wraps to the largest size_t, and the bounds test below
        // then fails.
        const auto at = static_cast<std::size_t>(s.typepos - 1);
        // With probability skill_ the wanted character is typed; otherwise a random key.
        if (chance(skill_) && at < s.target.size()) {
            const char16_t want = s.target[at];
            // Lower case types the same letter.
            if (want >= u'A' && want <= u'Z' && chance(0.3)) return static_cast<std::int16_t>(want + 32);
            return static_cast<std::int16_t>(want);
        }
        // Takes all 16 bits as signed, so negative keys and zero come up as well.
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(rng_()));
    }

    void fireKeyOrTick()
    {
        if (chance(tickShare_)) {
            game_.Timer1_Timer();
        } else {
            game_.Form_KeyPress(randomKey());
        }
    }

    void insideBox(const FakeWindow::Box& box)
    {
        if (box.prompt == u"GAME CLER") ++gameClears;
        if (box.prompt == u"GAME OVER") ++gameOvers;
        if (box.prompt == u"「時間ぎれやねん」") ++timeOuts;
        if (box.prompt == u"レベルクリアや") ++levelClears;
        // On 30% of boxes three keys or ticks are fired while the box shows, and none may change
        // the snapshot.
        if (!chance(0.3)) return;
        const Snapshot before = snapshot();
        for (int i = 0; i < 3; ++i) fireKeyOrTick();
        EXPECT_TRUE(snapshot() == before) << "an event changed the game while the box \"" << narrow(box.prompt)
                                          << "\" was open";
    }

    // Enough to tell a box or a line in a failure message.
    static std::string narrow(const std::u16string& text)
    {
        std::string ascii;
        for (const char16_t c : text) ascii += c < 0x80 ? static_cast<char>(c) : '?';
        return ascii;
    }

    void putList()
    {
        std::error_code ec;
        // remove_all also clears a directory left by an earlier kind, and the error code swallows
        // a missing path.
        std::filesystem::remove_all(dir_.path() / kWordListFileName, ec);
        // Good lists half the time, each refused kind now and then.
        const int kind = chance(0.5) ? static_cast<int>(rng_() % 4) : 4 + static_cast<int>(rng_() % 7);
        if (kind < 4) {
            // pending_ tells start which list the next start loads; nullptr marks a file that must
            // be refused.
            pending_ = &good_[static_cast<std::size_t>(kind)];
            dir_.write(kWordListFileName, pending_->bytes);
            return;
        }
        pending_ = nullptr;
        switch (kind) {
        case 4: // missing
            break;
        case 5:
            // A directory under the word list's name.
            std::filesystem::create_directory(dir_.path() / kWordListFileName);
            break;
        case 6:
            dir_.write(kWordListFileName, "only one line\r\n");
            break;
        case 7:
            dir_.write(kWordListFileName, "a\r\nA\r\nb\r\n\r\n");
            break;
        case 8:
            dir_.write(kWordListFileName, std::string("\xFF\xFE" "a\0\r\0\n\0A\0", 10));
            break;
        case 9:
            // 4098 lines, one over the limit.
            dir_.write(kWordListFileName, crlfLines(std::vector<std::string>(4098, "A")));
            break;
        default:
            dir_.write(kWordListFileName, "a\r\nA\r\n");
            // One byte over kWordListMaxBytes.
            std::filesystem::resize_file(dir_.path() / kWordListFileName, kWordListMaxBytes + 1);
            break;
        }
    }

    void start()
    {
        // From hopeless to flawless: games end in game over, time-outs and game clears.
        skill_ = std::vector<double>{0.0, 0.7, 0.97, 1.0, 1.0}[rng_() % 5];
        tickShare_ = std::vector<double>{0.002, 0.05, 0.3}[rng_() % 3];
        // A list already on disk stays for 70% of later starts; after a refused file a new one is
        // always written.
        if (pending_ == nullptr || chance(0.3)) putList();
        // Copies the lines so a refused start can be checked to leave each of them unchanged.
        const std::vector<std::u16string> linesBefore(game_.state().lines.begin(), game_.state().lines.end());
        const Snapshot before = snapshot();
        ++starts;
        if (chance(0.5)) {
            game_.gnoml_Click();
        } else {
            game_.ghard_Click();
        }
        // A refused start must leave the game stopped with its line count, labels and lines as
        // before, and current_ keeps the earlier list.
        if (pending_ == nullptr) {
            ++refusedStarts;
            EXPECT_EQ(game_.state().stopped, 1);
            EXPECT_EQ(game_.state().linecount, before.linecount);
            EXPECT_EQ(window_.label1, before.label1);
            EXPECT_EQ(window_.label2, before.label2);
            EXPECT_TRUE(std::equal(linesBefore.begin(), linesBefore.end(), game_.state().lines.begin()))
                << "a refused start changed a line";
        } else {
            current_ = pending_;
        }
    }

    void step()
    {
        const GameState& s = game_.state();
        const double r = std::uniform_real_distribution<double>(0.0, 1.0)(rng_);
        // Starts come at 0.02% per event while a game runs and 5% while stopped. A stopped game
        // never reaches the information boxes, since 0.0005 < 0.05.
        if (r < 0.0002 || (s.stopped != 0 && r < 0.05)) {
            start();
        } else if (r < 0.0005) {
            if (chance(0.5)) {
                game_.gner_Click();
            } else {
                game_.gruru_Click();
            }
        } else if (s.stopped != 0) {
            const Snapshot before = snapshot();
            fireKeyOrTick();
            EXPECT_TRUE(snapshot() == before) << "a key or tick changed a stopped game";
        } else {
            fireKeyOrTick();
        }
        // Only this step's boxes and events are kept.
        window_.boxes.clear();
        window_.events.clear();
        checkInvariants();
    }

    void checkInvariants()
    {
        const GameState& s = game_.state();
        EXPECT_GE(s.life, 0.0f);
        EXPECT_LE(s.life, s.lifemax);
        for (const float width : {window_.shape1, window_.shape2, window_.shape3}) EXPECT_TRUE(std::isfinite(width));
        EXPECT_TRUE(std::isfinite(s.timeleft));
        // wordno only moves by two through the lines.
        EXPECT_EQ(s.wordno % 2, 0);
        // Before any accepted start there is no list to match the labels against.
        if (current_ == nullptr) return;

        // For 4097 lines linecount / 2 is 2048, so an even wordno is at most 2046.
        EXPECT_LT(s.wordno, s.linecount / 2);
        EXPECT_GE(s.typepos, 1);
        // After the last character, typepos is targetlen + 1.
        EXPECT_LE(s.typepos, s.targetlen + 1);
        EXPECT_EQ(s.targetlen, static_cast<std::int32_t>(s.target.size()));
        // Both lines show one entry of the list now loaded.
        const auto entry = current_->entries.find(window_.label2);
        // ASSERT returns from the method, so entry is never dereferenced when the lookup fails.
        ASSERT_TRUE(entry != current_->entries.end()) << "upper line " << narrow(window_.label2) << " is no entry";
        EXPECT_EQ(entry->second, s.target);
        // label1 is the rest still to type: target "ABCD" with typepos 3 shows "CD".
        EXPECT_EQ(window_.label1, s.target.substr(static_cast<std::size_t>(s.typepos - 1)));
    }

    TempDir dir_;
    std::filesystem::path previous_ = std::filesystem::current_path();
    std::mt19937_64 rng_;
    SeededRandom shuffle_;
    FakeWindow window_;
    // window_ and shuffle_ are declared earlier, so both exist before game_ takes them.
    Game game_{window_, shuffle_};
    std::vector<SoakList> good_;
    // current_ is the list of the game last started; pending_ is the list on disk for the next
    // start.
    const SoakList* current_ = nullptr;
    const SoakList* pending_ = nullptr;
    double skill_ = 1.0;
    double tickShare_ = 0.05;
};

class SoakTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(SoakTest, RandomPlayKeepsEveryInvariant)
{
    Soak soak(GetParam());
    soak.run(kEventsPerSeed);
    RecordProperty("starts", soak.starts);
    std::cout << "starts " << soak.starts << ", refused " << soak.refusedStarts << ", time-outs " << soak.timeOuts
              << ", level clears " << soak.levelClears << ", game clears " << soak.gameClears << ", game overs "
              << soak.gameOvers << "\n";
    // The run must have reached every end a game can take.
    EXPECT_GT(soak.refusedStarts, 0);
    EXPECT_GT(soak.timeOuts, 0);
    EXPECT_GT(soak.gameClears, 0);
    EXPECT_GT(soak.gameOvers, 0);
}

// Three fixed seeds, each run as its own test.
INSTANTIATE_TEST_SUITE_P(FixedSeeds, SoakTest, ::testing::Values(1u, 2u, 3u));

} // namespace
} // namespace zupel::test
