/*
 * Makes a file unreadable while the object lives. On Windows it holds the file open with share
 * mode 0; elsewhere it removes every permission. When that cannot work, stillReadable_ holds the
 * reason, and the destructor undoes only what the constructor did.
 */
#include "UnreadableFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace zupel::test {

#ifdef _WIN32

UnreadableFile::UnreadableFile(const std::filesystem::path& path) : path_(path)
{
    // Share mode 0 makes any later open of the file fail while the handle stays open.
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        stillReadable_ = "cannot hold the file open unshared, error " + std::to_string(GetLastError());
    } else {
        handle_ = handle;
    }
}

UnreadableFile::~UnreadableFile()
{
    if (handle_) CloseHandle(handle_);
}

#else

UnreadableFile::UnreadableFile(const std::filesystem::path& path) : path_(path)
{
    // Permissions do not stop root, so the file is left as it is and the reason is recorded.
    if (geteuid() == 0) {
        stillReadable_ = "root reads every file";
        return;
    }
    std::filesystem::permissions(path, std::filesystem::perms::none);
}

UnreadableFile::~UnreadableFile()
{
    std::error_code ec;
    // Only owner read and write are given back, and only when permissions were taken; ec keeps a
    // failure from throwing in the destructor.
    if (stillReadable_.empty()) std::filesystem::permissions(path_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
}

#endif

} // namespace zupel::test
