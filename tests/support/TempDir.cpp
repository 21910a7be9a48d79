#include "TempDir.h"

#include <fstream>
#include <random>
#include <system_error>

namespace zupel::test {

TempDir::TempDir()
{
    // A random name, made anew until it is free: test processes run side by
    // side, and under wine each of them has the same addresses.
    std::random_device random;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    do {
        path_ = base / ("zupel-test-" + std::to_string(random()) + "-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::write(const std::string& name, const std::string& bytes) const
{
    const auto file = path_ / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

} // namespace zupel::test
