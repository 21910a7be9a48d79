/*
 * Wraps a read-only descriptor on Windows. open sets fd_; stamp reports whether the open file is
 * regular, with its size and its last-write time; read pulls bytes from it. The destructor closes
 * fd_ whenever it is non-negative.
 */
#include "InputFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace zupel {

InputFile::~InputFile()
{
    if (fd_ >= 0) ::_close(fd_);
}

OpenResult InputFile::open(const std::filesystem::path& path) noexcept
{
    // _O_BINARY keeps CR LF bytes unchanged, so the line splitting sees the file's own line ends.
    fd_ = ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd_ >= 0) return OpenResult::Opened;
    return errno == ENOENT || errno == ENOTDIR ? OpenResult::Missing : OpenResult::Failed;
}

std::optional<FileStamp> InputFile::stamp() const noexcept
{
    struct _stat64 st {};
    if (::_fstat64(fd_, &st) != 0) return std::nullopt;
    // _fstat64 keeps whole seconds; the handle's own time counts 100 ns.
    FILETIME written{};
    if (!GetFileTime(reinterpret_cast<HANDLE>(::_get_osfhandle(fd_)), nullptr, nullptr, &written)) return std::nullopt;
    const auto modified = static_cast<std::int64_t>((std::uint64_t{written.dwHighDateTime} << 32) | written.dwLowDateTime);
    return FileStamp{(st.st_mode & _S_IFMT) == _S_IFREG, static_cast<std::uint64_t>(st.st_size), modified};
}

std::ptrdiff_t InputFile::read(char* buffer, std::size_t size) noexcept
{
    // _read takes an unsigned count but returns an int, so the request is capped at INT_MAX to
    // keep the result from overflowing.
    const auto count = static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX));
    return ::_read(fd_, buffer, count);
}

} // namespace zupel
