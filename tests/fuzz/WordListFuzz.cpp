// Any bytes at all: the splitter gives lines that rebuild the input byte for
// byte, the decoder gives one unit per character, and a word list loads all
// or nothing. Built as a libFuzzer target with clang; the test run replays
// the seed corpus through the same checks.
#include "AnsiText.h"
#include "LineCounter.h"
#include "Rules.h"
#include "TempDir.h"
#include "WordListFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool ok, const char* what)
{
    if (ok) return;
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
}

bool isLineEnd(std::string_view gap)
{
    return gap == "\r\n" || gap == "\r" || gap == "\n";
}

void checkSplitting(std::string_view input)
{
    const std::vector<std::string_view> lines = zupel::splitLines(input);
    // The lines lie in the input in order, each followed by exactly one line
    // end but perhaps the last: joined so, they rebuild the input.
    std::string rebuilt;
    std::size_t at = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        check(lines[i].find_first_of("\r\n") == std::string_view::npos, "a line holds a line end");
        const std::size_t start = static_cast<std::size_t>(lines[i].data() - input.data());
        check(start == at, "a byte between two lines is lost");
        rebuilt += lines[i];
        at = start + lines[i].size();
        std::size_t end = at;
        if (end < input.size() && input[end] == '\r') ++end;
        if (end < input.size() && input[end] == '\n') ++end;
        check(i + 1 == lines.size() || end > at, "two lines are not parted by a line end");
        check(isLineEnd(input.substr(at, end - at)) || end == at, "a line end is not CR, LF or CR LF");
        rebuilt += input.substr(at, end - at);
        at = end;
    }
    check(rebuilt == input, "the lines do not rebuild the input");

    // The counter agrees, however the input is cut.
    zupel::LineCounter counter;
    counter.feed(input.substr(0, input.size() / 3));
    counter.feed(input.substr(input.size() / 3));
    check(counter.lines() == lines.size(), "the counter disagrees with the splitter");

    const std::optional<std::vector<std::u16string>> decoded = zupel::decodeAnsiLines(lines);
    check(decoded.has_value(), "this system cannot decode word lists");
    const std::vector<std::u16string>& texts = *decoded;
    check(texts.size() == lines.size(), "decoding lost a line");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // One unit for each character of one or two bytes, or for each bad byte.
        check(texts[i].size() <= lines[i].size(), "a line decoded longer than its bytes");
        check(2 * texts[i].size() >= lines[i].size(), "a line decoded shorter than its characters");
    }
}

void checkLoading(std::string_view input)
{
    // One folder for the whole run, removed when the process ends.
    static const zupel::test::TempDir folder;
    const zupel::WordListFile file = zupel::readWordListFile(folder.write(zupel::kWordListFileName, std::string(input)));
    if (file.problem != zupel::WordListProblem::None) {
        check(file.lines.empty(), "a refused list left lines behind");
        return;
    }
    check(file.lines.size() >= 2 && file.lines.size() <= zupel::kTableSize, "a list outside 2 to 4097 lines loaded");
    check(file.lines == zupel::decodeAnsiLines(zupel::splitLines(input)), "loaded lines differ from the file's");
    for (std::size_t k = 1; k < file.lines.size(); k += 2) check(!file.lines[k].empty(), "an empty typing line loaded");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkSplitting(input);
    checkLoading(input);
    return 0;
}
