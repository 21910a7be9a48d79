#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zupel {

// The word list's fixed name, looked up in the current directory.
inline constexpr const char* kWordListFileName = "TypeQv.DAT";

// Larger files are refused unread: sixteen times the longest real list.
inline constexpr std::uint64_t kWordListMaxBytes = 16 * 1024 * 1024;

enum class WordListProblem {
    None,
    Missing,
    NotAFile,
    Unreadable,
    TooLarge,
    // Still changing after it was read a second time.
    Changing,
    // Starts with a UTF-16 or UTF-8 byte-order mark.
    NotShiftJis,
    // This system cannot decode Shift-JIS.
    NoShiftJisDecoder,
    TooFewLines,
    TooManyLines,
    EmptyTypingLine,
};

// A word list read whole, or the reason it cannot be played.
struct WordListFile {
    std::vector<std::u16string> lines;
    WordListProblem problem = WordListProblem::None;
    // Line the problem lies on, counted from 1; 0 where none applies.
    std::int32_t problemLine = 0;
};

// Runs after each piece of the file is read; tests change the file there.
using AfterReadHook = std::function<void()>;

// All or nothing: on a problem, `lines` is empty. Never throws: a failure
// of the system or of memory is reported as Unreadable.
WordListFile readWordListFile(const std::filesystem::path& path, const AfterReadHook& afterRead = {}) noexcept;

// What the player is told when a word list cannot be played. An empty
// `directory` is a current folder the system cannot name.
std::u16string wordListMessage(const WordListFile& file, const std::filesystem::path& directory);

} // namespace zupel
