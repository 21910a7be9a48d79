#include "Game.h"

#include "WordListFile.h"

#include <algorithm>
#include <utility>

namespace zupel {

std::u16string Game::readwordlist()
{
    // Opened relative to the current directory, so a path too long to write
    // out, or a folder removed under us, changes nothing about what is read.
    WordListFile file = readWordListFile(kWordListFileName);
    if (file.problem != WordListProblem::None) return wordListMessage(file, window_.currentDirectory());
    // Lines past the new count keep what an earlier, longer list left there.
    std::move(file.lines.begin(), file.lines.end(), s_.lines.begin());
    s_.linecount = static_cast<std::int32_t>(file.lines.size());
    return {};
}

void Game::buildorder()
{
    const std::int32_t n = s_.linecount / 2;
    for (std::int32_t p = 0; p < n; ++p) s_.order[p] = 2 * p;
    // N exchanges of two independently drawn positions; not an even shuffle, on purpose.
    for (std::int32_t i = 0; i < n; ++i) {
        const auto a = static_cast<std::int32_t>(n * random_.next());
        const auto b = static_cast<std::int32_t>(n * random_.next());
        std::swap(s_.order[a], s_.order[b]);
    }
}

void Game::nextword()
{
    // Past the last entry of the order a new round begins, so an entry of
    // the current list is always shown.
    if (s_.wordno >= s_.linecount / 2) {
        buildorder();
        s_.wordno = 0;
    }
    const std::int32_t e = s_.order[s_.wordno];
    window_.setCaption(TextLine::Label2, s_.lines[e]);
    window_.setCaption(TextLine::Label1, s_.lines[e + 1]);
    s_.target = s_.lines[e + 1];
    s_.targetlen = static_cast<std::int32_t>(s_.target.size());
    s_.timestep = static_cast<double>(s_.timemax) / s_.targetlen;
    s_.timeleft = s_.timemax;
}

} // namespace zupel
