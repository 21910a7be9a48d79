/*
 * Loads the word list whole or not at all. A status check comes first; then readOnce reads the
 * file in chunks, refuses it early on size, byte-order mark or line count, and compares the file's
 * stamp before and after. A changed file is read once more; an unchanged snapshot is split,
 * decoded and checked for empty typing lines. wordListMessage turns any refusal into the player's
 * text.
 */
#include "WordListFile.h"

#include "AnsiText.h"
#include "DecimalText.h"
#include "InputFile.h"
#include "LineCounter.h"
#include "Rules.h"
#include "Texts.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace zupel {

namespace {

// At 64 KiB a piece, a file at the 16 MiB limit takes 256 reads.
constexpr std::size_t kReadChunk = 64 * 1024;
// A file that changes while it is read gets one more read before it is refused.
constexpr int kReadAttempts = 2;

constexpr std::array<std::string_view, 3> kByteOrderMarks = {"\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF"};

// Builds a refusal with no lines, which keeps the all-or-nothing rule of readWordListFile.
WordListFile refused(WordListProblem problem, std::int32_t line = 0)
{
    WordListFile file;
    file.problem = problem;
    file.problemLine = line;
    return file;
}

bool startsWithByteOrderMark(std::string_view bytes)
{
    return std::any_of(kByteOrderMarks.begin(), kByteOrderMarks.end(),
                       [bytes](std::string_view mark) { return bytes.starts_with(mark); });
}

struct Snapshot {
    WordListProblem problem = WordListProblem::None;
    std::string bytes;
    bool changed = false;
};

// Reads the file once, from open to end. Each return carries either a problem or all the bytes
// plus whether the file changed meanwhile. The descriptor closes when in leaves scope, on every
// path.
Snapshot readOnce(const std::filesystem::path& path, const AfterReadHook& afterRead)
{
    Snapshot snap;
    InputFile in;
    switch (in.open(path)) {
    case OpenResult::Opened:
        break;
    case OpenResult::Missing:
        snap.problem = WordListProblem::Missing;
        return snap;
    case OpenResult::Failed:
        snap.problem = WordListProblem::Unreadable;
        return snap;
    }
    // This stamp also catches a path that became a folder, or grew past the limit, after the
    // status check.
    const std::optional<FileStamp> before = in.stamp();
    if (!before) {
        snap.problem = WordListProblem::Unreadable;
    } else if (!before->regular) {
        // A folder, a pipe or a device would never give a word list.
        snap.problem = WordListProblem::NotAFile;
    } else if (before->size > kWordListMaxBytes) {
        snap.problem = WordListProblem::TooLarge;
    }
    if (snap.problem != WordListProblem::None) return snap;

    // The size is at most 16 MiB here, so the cast cannot truncate.
    snap.bytes.reserve(static_cast<std::size_t>(before->size));
    LineCounter counter;
    std::array<char, kReadChunk> chunk;
    for (;;) {
        const std::ptrdiff_t n = in.read(chunk.data(), chunk.size());
        if (n < 0) {
            snap.problem = WordListProblem::Unreadable;
            return snap;
        }
        if (n == 0) break;
        const std::string_view piece(chunk.data(), static_cast<std::size_t>(n));
        // Checked on each chunk as well, since the file may grow after it was stamped; the check
        // comes before appending, so the buffer never passes the limit.
        if (snap.bytes.size() + piece.size() > kWordListMaxBytes) {
            snap.problem = WordListProblem::TooLarge;
            return snap;
        }
        snap.bytes += piece;
        // Checked on the whole buffer, not the piece, so a mark split across two short reads is
        // still caught.
        if (startsWithByteOrderMark(snap.bytes)) {
            snap.problem = WordListProblem::NotShiftJis;
            return snap;
        }
        counter.feed(piece);
        // Stops as soon as a 4098th line begins, without reading the rest of a long file.
        if (counter.lines() > kTableSize) {
            snap.problem = WordListProblem::TooManyLines;
            return snap;
        }
        if (afterRead) afterRead();
    }
    // A stamp that can no longer be taken compares unequal to the earlier one, so it also counts
    // as a change.
    snap.changed = in.stamp() != before;
    return snap;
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

WordListFile parse(const std::string& bytes)
{
    const std::vector<std::string_view> raw = splitLines(bytes);
    if (raw.size() < 2) return refused(WordListProblem::TooFewLines);

    std::optional<std::vector<std::u16string>> decoded = decodeAnsiLines(raw);
    if (!decoded) return refused(WordListProblem::NoShiftJisDecoder);
    WordListFile file;
    file.lines = std::move(*decoded);
    if (const std::int32_t line = firstEmptyTypingLine(file.lines)) {
        return refused(WordListProblem::EmptyTypingLine, line);
    }
    return file;
}

std::u16string pathText(const std::filesystem::path& path)
{
    try {
        return path.u16string();
    } catch (const std::exception&) {
        // A name that is not valid in the system's encoding: show what can be shown.
        std::u16string text;
        // Each byte of 0x80 or above becomes its own U+FFFD, so a two-byte character shows as two.
        for (const char c : path.string()) {
            const auto b = static_cast<unsigned char>(c);
            text.push_back(b < 0x80 ? static_cast<char16_t>(b) : u'\uFFFD');
        }
        return text;
    }
}

std::u16string placeText(const std::filesystem::path& directory)
{
    if (directory.empty()) {
        const std::filesystem::path name(kWordListFileName);
        return std::u16string(texts::kUnnamedFolder) + pathText(name);
    }
    return pathText(directory / kWordListFileName);
}

} // namespace

WordListFile readWordListFile(const std::filesystem::path& path, const AfterReadHook& afterRead) noexcept
{
    try {
        std::error_code ec;
        // not_found is tested before ec, since a missing path may also set ec.
        const auto status = std::filesystem::status(path, ec);
        if (status.type() == std::filesystem::file_type::not_found) return refused(WordListProblem::Missing);
        if (ec) return refused(WordListProblem::Unreadable);
        if (status.type() != std::filesystem::file_type::regular) return refused(WordListProblem::NotAFile);

        // A read whose stamp changed is repeated once, and a second change gives Changing; any
        // other problem returns at once without a retry.
        for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
            Snapshot snap = readOnce(path, afterRead);
            if (snap.problem != WordListProblem::None) return refused(snap.problem);
            if (!snap.changed) return parse(snap.bytes);
        }
        return refused(WordListProblem::Changing);
    } catch (...) {
        // Out of memory, or anything else the system throws at us.
        return refused(WordListProblem::Unreadable);
    }
}

std::u16string wordListMessage(const WordListFile& file, const std::filesystem::path& directory)
{
    using namespace texts;
    std::u16string what;
    switch (file.problem) {
    // A playable list gets an empty message, which the caller can treat as success.
    case WordListProblem::None:
        return {};
    case WordListProblem::Missing:
        what = kListMissing;
        break;
    case WordListProblem::NotAFile:
        what = kListNotAFile;
        break;
    case WordListProblem::Unreadable:
        what = kListUnreadable;
        break;
    case WordListProblem::TooLarge:
        // kWordListMaxBytes >> 20 gives whole MiB: the 16777216-byte limit shows as 16.
        what = std::u16string(kListTooLargeBefore) + decimalText(static_cast<std::int32_t>(kWordListMaxBytes)) +
               std::u16string(kListTooLargeBytes) + decimalText(static_cast<std::int32_t>(kWordListMaxBytes >> 20)) +
               std::u16string(kListTooLargeAfter);
        break;
    case WordListProblem::Changing:
        what = kListChanging;
        break;
    case WordListProblem::NotShiftJis:
        what = kListNotShiftJis;
        break;
    case WordListProblem::NoShiftJisDecoder:
        what = kListNoShiftJisDecoder;
        break;
    case WordListProblem::TooFewLines:
        what = kListTooFewLines;
        break;
    case WordListProblem::TooManyLines:
        what = std::u16string(kListTooManyLinesBefore) + decimalText(static_cast<std::int32_t>(kTableSize)) +
               std::u16string(kListTooManyLinesAfter);
        break;
    case WordListProblem::EmptyTypingLine:
        what = std::u16string(kListEmptyTypingLineBefore) + decimalText(file.problemLine) +
               std::u16string(kListEmptyTypingLineAfter);
        break;
    }
    // Every message ends with CR LF and the place where the file was looked for; CR LF starts a
    // new line in the message box.
    return what + std::u16string(kLineBreak) + placeText(directory);
}

} // namespace zupel
