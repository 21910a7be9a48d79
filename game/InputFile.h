#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace zupel {

// What tells two looks at an open file apart.
struct FileStamp {
    bool regular = false;
    std::uint64_t size = 0;
    // Last change, as finely as the system keeps it.
    std::int64_t modified = 0;

    bool operator==(const FileStamp&) const = default;
};

enum class OpenResult { Opened, Missing, Failed };

// A file opened for reading and closed with the object. Every failure is
// reported by the call's result; nothing throws.
class InputFile {
public:
    InputFile() = default;
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Opening never blocks, even where a pipe stands in place of the file.
    OpenResult open(const std::filesystem::path& path) noexcept;
    std::optional<FileStamp> stamp() const noexcept;
    // Bytes read into `buffer`: 0 at the end, -1 on an error.
    std::ptrdiff_t read(char* buffer, std::size_t size) noexcept;

private:
    int fd_ = -1;
};

} // namespace zupel
