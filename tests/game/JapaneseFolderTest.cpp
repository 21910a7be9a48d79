#include "GameFixture.h"
#include "WordListFile.h"

#include <gmock/gmock.h>

#include <fstream>

namespace zupel::test {
namespace {

// Makes a folder the process's current directory while it lives. The old one
// comes back before the folder is removed: Windows cannot remove the current
// directory.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::filesystem::path& folder) : previous_(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~CurrentDirectory()
    {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
    }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    std::filesystem::path previous_;
};

// A game starts from a folder named in Japanese, and a refused list's box
// names that folder exactly.
TEST_F(GameTest, AFolderNamedInJapanesePlaysAndIsNamedExactly)
{
    const std::filesystem::path folder = dir.path() / u8"ピルモナ単語①";
    std::filesystem::create_directory(folder);
    const CurrentDirectory inFolder(folder);
    window.directory = folder;
    const auto write = [&](const std::string& bytes) {
        std::ofstream(folder / kWordListFileName, std::ios::binary) << bytes;
    };

    write(crlfLines({"inu", "INU"}));
    startNormal();
    EXPECT_EQ(st().stopped, 0);
    EXPECT_EQ(window.label1, u"INU");

    write("only\r\n");
    startNormal();
    ASSERT_EQ(window.boxes.size(), 2u);
    const char16_t separator = std::filesystem::path::preferred_separator;
    EXPECT_THAT(window.boxes[1].prompt, HasText(dir.path().u16string() + separator + u"ピルモナ単語①" + separator + u"TypeQv.DAT"));
}

} // namespace
} // namespace zupel::test
