#pragma once

#include <filesystem>
#include <string>

namespace zupel::test {

// A temporary folder that is removed again with the object; its name is
// random, so no two processes share one.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes `bytes` as they are to a file in the folder.
    std::filesystem::path write(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path path_;
};

} // namespace zupel::test
