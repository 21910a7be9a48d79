/*
 * Opens, inspects and reads a file through C runtime descriptors, with one branch for Windows and
 * one for POSIX systems. open stores the descriptor, and stamp reports whether it is a regular
 * file with its size and last change time. read pulls bytes, and the destructor closes the
 * descriptor. An open failure because the path names no file counts as Missing; any other failure
 * counts as Failed.
 */
#include "InputFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace zupel {

namespace {

OpenResult openFailure()
{
    return errno == ENOENT || errno == ENOTDIR ? OpenResult::Missing : OpenResult::Failed;
}

} // namespace

#ifdef _WIN32

InputFile::~InputFile()
{
    if (fd_ >= 0) ::_close(fd_);
}

OpenResult InputFile::open(const std::filesystem::path& path) noexcept
{
    // _O_NOINHERIT keeps the descriptor out of child processes, and _O_BINARY leaves CR LF bytes
    // untranslated.
    fd_ = ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    return fd_ >= 0 ? OpenResult::Opened : openFailure();
}

std::optional<FileStamp> InputFile::stamp() const noexcept
{
    struct _stat64 st {};
    if (::_fstat64(fd_, &st) != 0) return std::nullopt;
    // _fstat64 keeps whole seconds; the handle's own time counts 100 ns.
    FILETIME written{};
    if (!GetFileTime(reinterpret_cast<HANDLE>(::_get_osfhandle(fd_)), nullptr, nullptr, &written)) return std::nullopt;
    // FILETIME splits a 64-bit count of 100 ns ticks into two 32-bit halves, joined here high then
    // low.
    const auto modified = static_cast<std::int64_t>((std::uint64_t{written.dwHighDateTime} << 32) | written.dwLowDateTime);
    return FileStamp{(st.st_mode & _S_IFMT) == _S_IFREG, static_cast<std::uint64_t>(st.st_size), modified};
}

std::ptrdiff_t InputFile::read(char* buffer, std::size_t size) noexcept
{
    // _read takes an unsigned int count and returns an int, so each call is capped at INT_MAX
    // bytes and larger reads take several calls.
    const auto count = static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX));
    return ::_read(fd_, buffer, count);
}

#else

InputFile::~InputFile()
{
    if (fd_ >= 0) ::close(fd_);
}

OpenResult InputFile::open(const std::filesystem::path& path) noexcept
{
    // O_NONBLOCK lets opening a FIFO return at once without a writer, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    return fd_ >= 0 ? OpenResult::Opened : openFailure();
}

std::optional<FileStamp> InputFile::stamp() const noexcept
{
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return std::nullopt;
    // Seconds and nanoseconds fold into one count, e.g. 2 s and 5 ns give 2000000005.
    const std::int64_t modified =
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return FileStamp{S_ISREG(st.st_mode), static_cast<std::uint64_t>(st.st_size), modified};
}

std::ptrdiff_t InputFile::read(char* buffer, std::size_t size) noexcept
{
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, size);
        // A read interrupted by a signal is retried; any other error returns -1 with errno set.
        if (n >= 0 || errno != EINTR) return n;
    }
}

#endif

} // namespace zupel
