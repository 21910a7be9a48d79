/*
 * Gives tests the code page word lists decode in and picks the expected text for it, so a fixture
 * holding bytes above 0x7F passes under 932 or 1252.
 */
#include "CodePage.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace zupel::test {

unsigned wordListCodePage()
{
#ifdef _WIN32
    return GetACP();
#else
    return 932;
#endif
}

std::u16string decodedText(std::u16string_view cp932, std::u16string_view cp1252)
{
    switch (wordListCodePage()) {
    case 932:
        return std::u16string(cp932);
    case 1252:
        return std::u16string(cp1252);
    default:
        // Any other code page fails the test rather than comparing against text chosen for
        // neither.
        ADD_FAILURE() << "no expected text for code page " << wordListCodePage();
        return {};
    }
}

} // namespace zupel::test
