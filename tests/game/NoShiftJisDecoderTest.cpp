// Some systems ship iconv's extra code pages separately. Without a CP932
// converter a list in Shift-JIS is refused with a box saying why, rather
// than played as U+FFFD; a list in plain ASCII still reads right.
#include "GameFixture.h"
#include "Texts.h"
#include "WordListFile.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <string_view>

#include <dlfcn.h>
#include <iconv.h>

namespace {

bool refuseCp932 = false;

} // namespace

// Stands in for the C library's iconv_open, so a test can make the
// converter from CP932 missing as it is on such a system.
extern "C" iconv_t iconv_open(const char* tocode, const char* fromcode)
{
    using Open = iconv_t (*)(const char*, const char*);
    static const auto systemOpen = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "iconv_open"));
    if (refuseCp932 && std::string_view(fromcode) == "CP932") {
        errno = EINVAL;
        return reinterpret_cast<iconv_t>(-1);
    }
    return systemOpen(tocode, fromcode);
}

namespace zupel::test {
namespace {

class NoShiftJisDecoderTest : public GameTest {
protected:
    NoShiftJisDecoderTest() { refuseCp932 = true; }
    ~NoShiftJisDecoderTest() override { refuseCp932 = false; }
};

TEST_F(NoShiftJisDecoderTest, AShiftJisListIsRefusedWithTheCause)
{
    writeWordList({"\x82\xa2\x82\xca", "INU"}); // いぬ
    startNormal();
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].prompt, std::u16string(texts::kListNoShiftJisDecoder) + u"\r\n" +
                                          (dir.path() / kWordListFileName).u16string());
    EXPECT_EQ(st().stopped, 1);
    EXPECT_EQ(st().linecount, 0);
    EXPECT_EQ(window.label1, u"Click to GAME");

    // The same list reads once the converter is there.
    refuseCp932 = false;
    EXPECT_THAT(readWordListFile(dir.path() / kWordListFileName).lines, ::testing::ElementsAre(u"いぬ", u"INU"));
}

TEST_F(NoShiftJisDecoderTest, AnAsciiListStillPlays)
{
    writeWordList({"dog", "INU"});
    startNormal();
    EXPECT_EQ(st().stopped, 0);
    EXPECT_EQ(window.label2, u"dog");
    EXPECT_EQ(window.label1, u"INU");
}

} // namespace
} // namespace zupel::test
