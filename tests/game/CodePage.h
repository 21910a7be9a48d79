#pragma once

#include <string>
#include <string_view>

namespace zupel::test {

// The code page word lists are decoded in: the system's ANSI code page on
// Windows (the Windows tests run under 932 and 1252), 932 everywhere else.
unsigned wordListCodePage();

// The text that fixture bytes above 0x7F decode to: `cp932` where word lists
// are Shift-JIS, `cp1252` on a Western Windows system. A test whose fixture
// holds such bytes takes its expected text from here or, where its point
// needs Shift-JIS, starts with
//   if (wordListCodePage() != 932) GTEST_SKIP() << "<why it needs Shift-JIS>";
std::u16string decodedText(std::u16string_view cp932, std::u16string_view cp1252);

} // namespace zupel::test
