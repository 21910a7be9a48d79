// The two costs a player can feel outside the window: reading a full word
// list, and a whole game start through the rules.
#include "FakeWindow.h"
#include "Game.h"
#include "Rules.h"
#include "TempDir.h"
#include "WordListFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A folder holding a word list of the most lines the game takes: the sample
// list's lines over and over, so the text is real Shift-JIS.
class FullWordList {
public:
    FullWordList()
    {
        std::ifstream sample(ZUPEL_SAMPLE_WORD_LIST, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(sample, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        if (lines.empty()) throw std::runtime_error("cannot read " ZUPEL_SAMPLE_WORD_LIST);

        std::string bytes;
        for (std::size_t i = 0; i < zupel::kTableSize; ++i) bytes += lines[i % lines.size()] + "\r\n";
        path_ = folder_.write(zupel::kWordListFileName, bytes);
    }

    const fs::path& dir() const { return folder_.path(); }
    const fs::path& path() const { return path_; }

private:
    zupel::test::TempDir folder_;
    fs::path path_;
};

void BM_ReadWordListFile(benchmark::State& state)
{
    const FullWordList list;
    // Each list is freed only once the next is read, as the game keeps the
    // previous list until a new one has been read whole.
    zupel::WordListFile file;
    for (auto _ : state) {
        file = zupel::readWordListFile(list.path());
        if (file.lines.size() != zupel::kTableSize) {
            state.SkipWithError("the word list was refused");
            break;
        }
        benchmark::DoNotOptimize(file);
    }
}
BENCHMARK(BM_ReadWordListFile)->Unit(benchmark::kMicrosecond);

// "ふつう": read the list, shuffle the order, show the level and the first entry.
void BM_GameStart(benchmark::State& state)
{
    const FullWordList list;
    const fs::path before = fs::current_path();
    // The game opens the list in the current directory; the window names it in messages.
    fs::current_path(list.dir());
    zupel::test::FakeWindow window;
    window.directory = list.dir();
    zupel::test::FakeRandom random({0.37, 0.81, 0.05, 0.66, 0.29});
    zupel::Game game(window, random);
    game.Form_Load();
    for (auto _ : state) {
        game.gnoml_Click();
        if (game.state().stopped != 0) {
            state.SkipWithError("the game did not start");
            break;
        }
        benchmark::DoNotOptimize(game.state().target);
        // The fake records every box and picture; keep it from growing.
        window.boxes.clear();
        window.events.clear();
    }
    fs::current_path(before);
}
BENCHMARK(BM_GameStart)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
