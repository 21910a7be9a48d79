#pragma once

#include <filesystem>
#include <string>

namespace zupel::test {

// Keeps a file from being read by this process while it lives, in the way
// the system allows: no read permission on Debian, and on Windows (where
// permissions only set the read-only attribute) an open handle that shares
// nothing, as another program holding the file may have.
class UnreadableFile {
public:
    explicit UnreadableFile(const std::filesystem::path& path);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

    // Why the file could not be made unreadable; empty when it is.
    const std::string& stillReadable() const { return stillReadable_; }

private:
    std::filesystem::path path_;
    std::string stillReadable_;
    void* handle_ = nullptr;
};

} // namespace zupel::test
