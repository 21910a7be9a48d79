#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zupel {

// The word list's fixed name, looked up in the current directory.
inline constexpr const char* kWordListFileName = "TypeQv.DAT";

enum class WordListProblem {
    None,
    Missing,
    NotAFile,
    Unreadable,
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

// All or nothing: on a problem, `lines` is empty.
WordListFile readWordListFile(const std::filesystem::path& path);

// What the player is told when a word list cannot be played.
std::u16string wordListMessage(const WordListFile& file, const std::filesystem::path& path);

} // namespace zupel
