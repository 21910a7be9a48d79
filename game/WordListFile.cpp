#include "WordListFile.h"

#include "AnsiText.h"
#include "DecimalText.h"
#include "Rules.h"
#include "Texts.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace zupel {

namespace {

WordListFile refused(WordListProblem problem, std::int32_t line = 0)
{
    WordListFile file;
    file.problem = problem;
    file.problemLine = line;
    return file;
}

// Every typing line of an entry must hold something to type.
std::int32_t firstEmptyTypingLine(const std::vector<std::u16string>& lines)
{
    const std::size_t entries = lines.size() / 2;
    for (std::size_t k = 0; k < entries; ++k) {
        if (lines[2 * k + 1].empty()) return static_cast<std::int32_t>(2 * k + 2);
    }
    return 0;
}

std::u16string pathText(const std::filesystem::path& path)
{
    try {
        return path.u16string();
    } catch (const std::exception&) {
        // A name that is not valid in the system's encoding: show what can be shown.
        std::u16string text;
        for (const char c : path.string()) {
            const auto b = static_cast<unsigned char>(c);
            text.push_back(b < 0x80 ? static_cast<char16_t>(b) : u'\uFFFD');
        }
        return text;
    }
}

} // namespace

WordListFile readWordListFile(const std::filesystem::path& path)
{
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) return refused(WordListProblem::Missing);
    if (ec) return refused(WordListProblem::Unreadable);
    // A folder, a pipe or a device in its place would never give a word list.
    if (status.type() != std::filesystem::file_type::regular) return refused(WordListProblem::NotAFile);

    std::ifstream in(path, std::ios::binary);
    if (!in) return refused(WordListProblem::Unreadable);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return refused(WordListProblem::Unreadable);

    const std::vector<std::string_view> raw = splitLines(bytes);
    if (raw.size() < 2) return refused(WordListProblem::TooFewLines);
    if (raw.size() > kTableSize) return refused(WordListProblem::TooManyLines);

    WordListFile file;
    file.lines = decodeAnsiLines(raw);
    if (const std::int32_t line = firstEmptyTypingLine(file.lines)) {
        return refused(WordListProblem::EmptyTypingLine, line);
    }
    return file;
}

std::u16string wordListMessage(const WordListFile& file, const std::filesystem::path& path)
{
    std::u16string what;
    switch (file.problem) {
    case WordListProblem::None:
        return {};
    case WordListProblem::Missing:
        what = u"単語ファイルが見つかりません。";
        break;
    case WordListProblem::NotAFile:
        what = u"単語ファイルの場所に、ファイルでないもの（フォルダなど）があります。";
        break;
    case WordListProblem::Unreadable:
        what = u"単語ファイルを読めません。";
        break;
    case WordListProblem::TooFewLines:
        what = u"単語ファイルの行が足りません。表示する行と入力する行の2行が最低でも要ります。";
        break;
    case WordListProblem::TooManyLines:
        what = u"単語ファイルの行が多すぎます。" + decimalText(static_cast<std::int32_t>(kTableSize)) +
               u"行までです。";
        break;
    case WordListProblem::EmptyTypingLine:
        what = u"単語ファイルの" + decimalText(file.problemLine) + u"行目（入力する文字の行）が空です。";
        break;
    }
    return what + std::u16string(texts::kLineBreak) + pathText(path);
}

} // namespace zupel
