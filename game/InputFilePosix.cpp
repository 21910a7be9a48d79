/*
 * Implements InputFile for POSIX systems alone. open makes a nonblocking, close-on-exec
 * descriptor, and stamp comes from fstat with a nanosecond change time. read is retried across
 * signal interruptions, and the destructor closes the descriptor if one was opened.
 */
#include "InputFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zupel {

InputFile::~InputFile()
{
    if (fd_ >= 0) ::close(fd_);
}

OpenResult InputFile::open(const std::filesystem::path& path) noexcept
{
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd_ >= 0) return OpenResult::Opened;
    // ENOENT or ENOTDIR means nothing exists at the path, reported as Missing; every other errno
    // is Failed.
    return errno == ENOENT || errno == ENOTDIR ? OpenResult::Missing : OpenResult::Failed;
}

std::optional<FileStamp> InputFile::stamp() const noexcept
{
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return std::nullopt;
    const std::int64_t modified =
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return FileStamp{S_ISREG(st.st_mode), static_cast<std::uint64_t>(st.st_size), modified};
}

std::ptrdiff_t InputFile::read(char* buffer, std::size_t size) noexcept
{
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, size);
        if (n >= 0 || errno != EINTR) return n;
    }
}

} // namespace zupel
